/*
 * Drafts a kimono from named measurements and draws it. The calculator empties its store of points
 * and refills it in one fixed sequence, where later points are found from earlier ones by name, so
 * the order of the steps is part of the method. The sketch reads the points back under the same
 * names and joins them with lines, tangent arcs and one elliptical arc, layer by layer. The names
 * are the link between the two halves: a name changed in one has to change in the other.
 */
#include "kimono.h"

#include "arc_tools.h"
#include "geometry.h"

namespace {

// The calculator asks for its measurements by these same strings, so a key changed here has to
// change in its look-ups too.
const wchar_t* const kKeys[] = {L"ZWo", L"opx", L"os",  L"SyTy", L"RvRv", L"RvNv", L"LB",
                                L"SR",  L"KNR", L"PP",  L"SL",   L"GL",   L"_dt1", L"_dt2",
                                L"_dt3", L"_dt4", L"_dt5", L"_dt6", L"_dt7"};
// The body measurements, listed with their keys padded to four characters.
const wchar_t* const kListed[] = {L"ZWo", L"opx", L"os", L"SyTy", L"RvRv", L"RvNv",
                                  L"LB",  L"SR",  L"KNR", L"PP",  L"SL",   L"GL"};
// Paired by position with kListed: a key added or moved there needs its label at the same place
// here.
const wchar_t* const kLabels[] = {L"ZWo",  L"opx ", L"os  ", L"SyTy", L"RvRv", L"RvNv",
                                  L"LB  ", L"SR  ", L"KNR ", L"PP  ", L"SL  ", L"GL  "};

const ZcGeVector3d kAlongX(1.0, 0.0, 0.0);
const ZcGeVector3d kAlongY(0.0, 1.0, 0.0);

}  // namespace

VELMORA_GARMENT_DEFINE(Kimono, L"Kimono", L"KIMONO", L"Kimono.Entity", makeKimono,
                       {.keys = kKeys,
                        .defaults = &garmentDefaults<Kimono_Measurements>,
                        .nameString = L"Kimono",
                        .listedKeys = kListed,
                        .listedLabels = kLabels,
                        .dxfStart = GarmentFiling::Start::kCurrentSet})

// ------------------------------------------------------------- calculator

Kimono_calculator::~Kimono_calculator() = default;

// With "ZWo" 1680, "opx" 920 and "_dt1" 0 this gives 112 + 92 = 204.
double Kimono_calculator::depthFromZWoAndOpx() const {
  return lookUpMeasurement(L"ZWo") / 15.0 + lookUpMeasurement(L"opx") * 0.1 + lookUpMeasurement(L"_dt1");
}

double Kimono_calculator::tenthZWoPlusDt2() const {
  return lookUpMeasurement(L"ZWo") * 0.1 + lookUpMeasurement(L"_dt2");
}

double Kimono_calculator::quarterOpxPlusDt3() const {
  return lookUpMeasurement(L"opx") * 0.25 + lookUpMeasurement(L"_dt3");
}

double Kimono_calculator::halfRvRvPlusDt5() const {
  return lookUpMeasurement(L"RvRv") * 0.5 + lookUpMeasurement(L"_dt5");
}

ZcGePoint3d Kimono_calculator::pointR1() {
  // The reference 50 below "R" selects the lower of the two places where the circles cross. "R"
  // lies on the circle about "Sp", because build sets it off with the same halfRvRvPlusDt5, so
  // "Sp" and "R" must be stored first.
  const ZcGePoint3d reference = pointBelow(L"R", 50.0);
  return inPlace().pointByDistances(L"Sp", halfRvRvPlusDt5(), L"R", lookUpMeasurement(L"LB"), reference);
}

// The parallels run at the distance d along the quarter turn of each line's
// direction (a zero-length line has no direction: its parallel is itself).
ZcGePoint3d Kimono_calculator::parallelCorner(double d) {
  const ZcGePoint3d s2 = lookUpPoint(L"S2");
  const ZcGePoint3d r1 = lookUpPoint(L"R1");
  const ZcGePoint3d n1 = lookUpPoint(L"N1");
  // Both lines move by the same signed d, so the corner keeps one distance from each; d = 0 gives
  // "R1" itself as long as the two lines differ in direction.
  const ZcGeVector3d alongShoulder = unitVector(s2, r1).perpVector() * d;
  const ZcGeVector3d alongWrist = unitVector(r1, n1).perpVector() * d;
  return lineIntersection(s2 + alongShoulder, r1 + alongShoulder, n1 + alongWrist, r1 + alongWrist);
}

void Kimono_calculator::calculate() {
  // Clearing comes before the test, so a calculator without measurements ends empty and does not
  // keep the points of an earlier run.
  clearPoints();
  if (!hasMeasurements()) return;
  guarded([this] { build(); });
}

void Kimono_calculator::build() {
  const double side = quarterOpxPlusDt3();
  const double neck = lookUpMeasurement(L"os") * 0.2;
  const double dt4 = lookUpMeasurement(L"_dt4");
  const double dt6 = lookUpMeasurement(L"_dt6");

  setPoint(L"S", origin());
  setPoint(L"P", pointBelow(L"S", depthFromZWoAndOpx()));
  setPoint(L"T", pointBelow(L"S", lookUpMeasurement(L"SyTy")));
  setPoint(L"B", pointBelow(L"T", tenthZWoPlusDt2()));
  setPoint(L"D", pointBelow(L"S", lookUpMeasurement(L"ZWo") * 0.5));
  // One width for the four points keeps the side line vertical; "opx" 920 with "_dt3" 0 sets it
  // 230 to the right.
  setPoint(L"P1", pointRightOf(L"P", side));
  setPoint(L"T1", pointRightOf(L"T", side));
  setPoint(L"B1", pointRightOf(L"B", side));
  setPoint(L"D1", pointRightOf(L"D", side));
  setPoint(L"S1", pointRightOf(L"S", neck));
  setPoint(L"S2", pointAbove(L"S1", dt4));
  setPoint(L"S3", pointBelow(L"S", neck));
  // Measured up from "S3", not down from "S": with "os" 380 and "GL" 20, "S3" lies 76 and "S4" 56
  // below "S".
  setPoint(L"S4", pointAbove(L"S3", lookUpMeasurement(L"GL")));
  // The same rise as "S2", so "Sp", "S2" and "R" are level.
  setPoint(L"Sp", pointAbove(L"S", dt4));
  setPoint(L"R", pointRightOf(L"Sp", halfRvRvPlusDt5()));
  setPoint(L"R1", pointR1());
  // The negative distance leads from "R1" away from "S2", which puts "N" on the extension of the
  // shoulder line.
  setPoint(L"N", inPlace().pointAlongNames(L"R1", L"S2", -lookUpMeasurement(L"RvNv")));
  setPoint(L"N1", inPlace().perpendicularOffsetPoint(L"N", L"R1", L"N", lookUpMeasurement(L"KNR")));
  // Away from "N" again: with "KNR" 20 and "SR" 100, "N2" is 120 from "N".
  setPoint(L"N2", inPlace().pointAlongNames(L"N1", L"N", -lookUpMeasurement(L"SR")));
  setPoint(L"T2", pointBelow(L"T1", lookUpMeasurement(L"PP")));
  setPoint(L"R2", inPlace().pointAlongNames(L"S2", L"R1", lookUpMeasurement(L"SL")));
  // The "a" and "b" points take one "_dt6" with opposite signs, as a square offset at the ends and
  // as the corner of the parallels at "R1". A different distance at one of them would tilt the
  // drawn pieces.
  setPoint(L"N1a", inPlace().perpendicularOffsetPoint(L"R1", L"N1", L"N1", dt6));
  setPoint(L"N1b", inPlace().perpendicularOffsetPoint(L"R1", L"N1", L"N1", -dt6));
  setPoint(L"S2a", inPlace().perpendicularOffsetPoint(L"S2", L"R1", L"S2", dt6));
  setPoint(L"S2b", inPlace().perpendicularOffsetPoint(L"S2", L"R1", L"S2", -dt6));
  setPoint(L"R1a", parallelCorner(dt6));
  setPoint(L"R1b", parallelCorner(-dt6));
  setPoint(L"R2a", inPlace().perpendicularOffsetPoint(L"S2", L"R2", L"R2", dt6));
  setPoint(L"R2b", inPlace().perpendicularOffsetPoint(L"S2", L"R2", L"R2", -dt6));
}

// ------------------------------------------------------------- sketch

namespace {

const TopLine kConstruction[] = {{L"Sp", L"D"}, {L"P", L"P1"}, {L"T", L"T1"},  {L"B", L"B1"},
                                 {L"D", L"D1"}, {L"P1", L"D1"}, {L"Sp", L"R"}, {L"S2", L"R1"},
                                 {L"R1", L"N"}, {L"N", L"N1"},  {L"N1", L"N2"}, {L"R1", L"N1"}};
const TopLine kLowerShoulder[] = {{L"S2b", L"R1b"}, {L"R1b", L"N1b"}};
const TopLine kSideAndHem[] = {{L"S4", L"D"}, {L"D", L"D1"}, {L"D1", L"T2"}};
const TopLine kUpperSideAndHem[] = {{L"S", L"D"}, {L"D", L"D1"}, {L"D1", L"T2"}};
const TopLine kUpperShoulder[] = {{L"N2", L"N1a"}, {L"N1a", L"R1a"}, {L"R1a", L"S2a"}};
const wchar_t* const kPointLabels[] = {L"S",   L"P",   L"T",   L"D",   L"B",   L"P1",  L"T1",  L"T2",
                                       L"D1",  L"B1",  L"S1",  L"S2",  L"S3",  L"S4",  L"Sp",  L"R",
                                       L"R1",  L"R2",  L"N",   L"N1",  L"N2",  L"S2a", L"S2b", L"R1a",
                                       L"R1b", L"N1a", L"N1b", L"R2a", L"R2b"};

}  // namespace

Kimono_sketch::~Kimono_sketch() = default;

ZcGeVector3d Kimono_sketch::vectorR1N1() { return vectorBetween(point(L"R1"), point(L"N1")); }

void Kimono_sketch::drawCurveN2T2() {
  const ZcGePoint3d n2 = point(L"N2");
  const ZcGePoint3d t2 = point(L"T2");
  // The last point gives only the direction in which the arc leaves "N2". The three layers share
  // this method, so their underarm curves coincide.
  sketchTangentArc(*this, n2, t2, n2 - vectorR1N1());
}

void Kimono_sketch::drawLayer1() {
  guarded([this] {
    drawLinesBetween(kConstruction);
    drawCurveN2T2();
  });
}

void Kimono_sketch::drawLayer2() {
  DynamicGrid_sketch::drawLayer2();
  drawLinesBetween(kLowerShoulder);
  const ZcGePoint3d s2b = point(L"S2b");
  // This arc leaves "S2b" straight down; the one from "S4" leaves level, at a right angle to the
  // centre line.
  sketchTangentArc(*this, s2b, point(L"S3"), s2b - kAlongY);
  const ZcGePoint3d s4 = point(L"S4");
  sketchTangentArc(*this, s4, point(L"R2b"), s4 + kAlongX);
  drawLinesBetween(kSideAndHem);
  drawCurveN2T2();
  // Closes the wrist between the end of the lower shoulder line and the start of the underarm
  // curve.
  drawLineBetween(L"N2", L"N1b");
}

// The neckline is the quarter ellipse about the foot F of "S2a" on the centre
// line from "S" up to "S2a": its radius along X is |F "S2a"|, along Y |F "S"|
// (a zero radius draws nothing; a Y radius above the X radius is drawn with
// the axes swapped by the back-end).
void Kimono_sketch::drawLayer3() {
  DynamicGrid_sketch::drawLayer3();
  drawLinesBetween(kUpperSideAndHem);
  drawCurveN2T2();
  drawLinesBetween(kUpperShoulder);
  const ZcGePoint3d s = point(L"S");
  const ZcGePoint3d s2a = point(L"S2a");
  // With "os" 380, "_dt4" 20 and "_dt6" 0, "S2a" is 76 to the right of "S" and 20 above it. The
  // foot is then 20 above "S", and the arc runs from straight down to straight right with radii 20
  // and 76.
  const ZcGePoint3d foot = perpendicularFoot(s2a, s, point(L"Sp"));
  sketchTangentArc(*this, s, point(L"R2a"), s + kAlongX);
  // The ellipse goes straight to the back-end, so a missing context is tested here and leaves out
  // just this arc.
  if (Grid_sketch_context* backEnd = context()) {
    backEnd->ellipticalArc(foot, angleXY(foot, s), angleXY(foot, s2a), foot.distanceTo(s), foot.distanceTo(s2a));
  }
}

void Kimono_sketch::drawPointNames() { drawPointNamesOf(kPointLabels); }
