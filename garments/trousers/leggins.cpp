/*
 * Drafts leggings with each leg in one piece, without a side seam: the back lies left of the
 * vertical through "1", the front right of it. Girths and the seat height are first reduced by the
 * stretch fraction, while the leg lengths stay as measured. calculate clears the point table and
 * builds it up step by step, so a point must be stored before others are measured from it. The
 * sketch joins the stored points by straight lines, two crotch arcs and two splines down the
 * inside leg.
 */
#include "leggins.h"

#include "arc_tools.h"
#include "geometry.h"
#include "zcgecurves.h"

namespace {
// Filing order: body measurements, allowances and the stretch fraction,
// design parameters. Every key is listed.
const wchar_t* const kKeys[] = {L"ot",  L"ob.", L"ol",  L"oh",     L"ZTv",  L"ZUo",  L"WS",
                                L"WL",  L"WD",  L"dK1", L"dK2",    L"dK3",  L"dT",   L"Shrink",
                                L"_dt1", L"_dt2", L"_dt3", L"_dt4", L"_dt5"};
}  // namespace

VELMORA_GARMENT_DEFINE(Leggins, L"Leggins", L"LEGGINS", L"Leggins.Entity", makeLeggins,
                       {.keys = kKeys,
                        .defaults = &garmentDefaults<Leggins_Measurements>,
                        .nameString = L"Leggins",
                        .listedKeys = kKeys})

Leggins_Measurements::Leggins_Measurements() {
  set(L"_dt1", 30.0);
  set(L"_dt2", 10.0);
  set(L"_dt3", 20.0);
  set(L"_dt4", 30.0);
  set(L"_dt5", 10.0);
  addAll(sectionDefaults(kSection));
}

Leggins_Measurements::~Leggins_Measurements() = default;

Leggins::~Leggins() = default;

// ------------------------------------------------------------- calculator

Leggins_calculator::~Leggins_calculator() = default;

// "Shrink" is a fraction, not a percentage: 0.1 gives a factor of 0.9 and turns an "ob." of 1000
// into 900. At 0 the measurements stay unreduced.
double Leggins_calculator::stretchFactor() const { return 1.0 - lookUpMeasurement(L"Shrink"); }
double Leggins_calculator::reducedHipGirth() const { return lookUpMeasurement(L"ob.") * stretchFactor(); }
double Leggins_calculator::reducedCalfGirth() const { return lookUpMeasurement(L"ol") * stretchFactor(); }
double Leggins_calculator::reducedAnkleGirth() const { return lookUpMeasurement(L"oh") * stretchFactor(); }
double Leggins_calculator::reducedSeatHeight() const { return lookUpMeasurement(L"WS") * stretchFactor(); }
double Leggins_calculator::kneeDepth() const { return lookUpMeasurement(L"ZUo") * 0.4; }
// For a reduced hip girth of 900 the hip line lies 45 + 30 = 75 above the crotch line through "2".
double Leggins_calculator::hipLineHeight() const { return reducedHipGirth() / 20.0 + lookUpMeasurement(L"_dt4"); }
double Leggins_calculator::quarterHip() const { return reducedHipGirth() * 0.25; }
double Leggins_calculator::halfCalf() const { return reducedCalfGirth() * 0.5; }
double Leggins_calculator::halfAnkle() const { return reducedAnkleGirth() * 0.5; }
double Leggins_calculator::frontCrotchExtension() const {
  return reducedHipGirth() / 20.0 + lookUpMeasurement(L"dK1");
}
double Leggins_calculator::backCrotchExtension() const { return reducedHipGirth() * 0.1; }
// Measures between stored points, so "8" and "12" must be set first.
double Leggins_calculator::halfFrontCrotch() { return inPlace().distance(L"8", L"12") * 0.5; }

// The casing above the waist continues the seam's slant mirrored, not its
// straight extension.
ZcGePoint3d Leggins_calculator::frontWaistbandPoint() {
  // Folded over at the horizontal through "18", the casing's edge lands on the seam "18"-"7''". If
  // the seam moves out by 10 over a drop of 200, a "dT" of 40 puts the point about 2 to the right
  // of "18" and 40 above it; a straight extension would put it 2 to the left.
  const ZcGePoint3d waist = lookUpPoint(L"18");
  const ZcGeLine3d waistLine(waist, waist + ZcGeVector3d::kXAxis);
  return inPlace().pointAlongNames(L"18", L"7''", lookUpMeasurement(L"dT"))
      .transformBy(ZcGeMatrix3d::mirroring(waistLine));
}

void Leggins_calculator::calculate() {
  clearPoints();

  // Vertical frame on the side line.
  setPoint(L"1", origin());
  setPoint(L"2", pointBelow(L"1", reducedSeatHeight()));
  setPoint(L"3", pointBelow(L"2", kneeDepth()));
  setPoint(L"4", pointBelow(L"2", m(L"ZUo")));
  // Counted upwards from "4", so a larger "WD" shortens the leg.
  setPoint(L"5", pointAbove(L"4", m(L"WD")));
  setPoint(L"6", pointBelow(L"3", m(L"WL")));
  setPoint(L"7", pointAbove(L"2", hipLineHeight()));

  // Widths; those used more than once are taken once.
  const double quarter = quarterHip();
  const double calf = halfCalf();
  const double ankle = halfAnkle();
  const double widening = m(L"_dt5");
  // "7'" to "7''" spans two quarters, half the hip girth, because each leg carries one half. Calf
  // and ankle are laid off with their whole girth.
  setPoint(L"7'", pointLeftOf(L"7", quarter));
  setPoint(L"7''", pointRightOf(L"7", quarter));
  setPoint(L"8", pointRightOf(L"2", quarter));
  setPoint(L"9", pointLeftOf(L"2", quarter));
  setPoint(L"10", pointLeftOf(L"1", quarter));
  setPoint(L"11", pointRightOf(L"1", quarter));
  setPoint(L"12", pointRightOf(L"8", frontCrotchExtension()));
  setPoint(L"13", pointLeftOf(L"9", backCrotchExtension()));
  setPoint(L"14", pointLeftOf(L"6", calf));
  setPoint(L"15", pointRightOf(L"6", calf));
  setPoint(L"16", pointLeftOf(L"5", ankle));
  // The hem is wider than the ankle line by "_dt5" on each side: a reduced ankle girth of 225
  // gives 245.
  setPoint(L"16'", pointLeftOf(L"16", widening));
  setPoint(L"17", pointRightOf(L"5", ankle));
  setPoint(L"17'", pointRightOf(L"17", widening));
  setPoint(L"18", pointLeftOf(L"11", m(L"_dt2")));
  setPoint(L"18'", frontWaistbandPoint());
  setPoint(L"19", pointRightOf(L"10", m(L"_dt1")));

  // Knee points on the inside leg seams, centre back and waist.
  const ZcGePoint3d knee = lookUpPoint(L"3");
  // A second point on the horizontal through "3"; only the direction it gives matters.
  const ZcGePoint3d kneeLine = knee + ZcGeVector3d(1.0, 0.0, 0.0);
  setPoint(L"K18", lineIntersection(knee, kneeLine, lookUpPoint(L"13"), lookUpPoint(L"14")));
  const double narrowing = m(L"_dt3");
  // Moved inwards, towards the side line; "K19'" does the same from the other side, so the knee
  // loses twice "_dt3", 40 in all.
  setPoint(L"K18'", pointRightOf(L"K18", narrowing));
  setPoint(L"K19", lineIntersection(knee, kneeLine, lookUpPoint(L"12"), lookUpPoint(L"15")));
  setPoint(L"K19'", pointLeftOf(L"K19", narrowing));
  // Lengthening the distance from "7'" puts "20" beyond "19" on the same slant. The back casing
  // goes on straight from there, unlike the mirrored one at "18'".
  setPoint(L"20", inPlace().pointAlongNames(L"7'", L"19", inPlace().distance(L"7'", L"19") + m(L"dK2")));
  const double casing = m(L"dT");
  // The direction is read from "19" and "20", so "dK2" must be positive for the casing to run
  // upwards.
  setPoint(L"20'", inPlace().pointAlongNames(L"19", L"20", inPlace().distance(L"19", L"20") + casing));
  setPoint(L"8a", pointAbove(L"8", halfFrontCrotch()));
  setPoint(L"21", pointAbove(L"1", m(L"dK3")));
  setPoint(L"21'", pointAbove(L"21", casing));
  // As far above "13" as the back crotch extension is wide: 90 for a reduced hip girth of 900.
  setPoint(L"t13", pointAbove(L"13", inPlace().distance(L"13", L"9")));
}

// ------------------------------------------------------------- sketch

namespace {
const TrouserLine kConstruction[] = {{L"7'", L"20"},  {L"20", L"21"},  {L"21", L"18"},  {L"10", L"11"},
                                     {L"21'", L"4"},  {L"7'", L"7''"}, {L"13", L"12"},  {L"9", L"10"},
                                     {L"11", L"8"},   {L"8a", L"12"},  {L"18", L"19"},  {L"14", L"15"},
                                     {L"16", L"17"},  {L"13", L"14"},  {L"12", L"15"},  {L"14", L"16"},
                                     {L"15", L"17"}};
// The centre back edge is not in this table; drawBackCrotch draws it.
const TrouserLine kOutline[] = {{L"20'", L"21'"}, {L"21'", L"18'"}, {L"20", L"21"},   {L"21", L"18"},
                                {L"18'", L"18"},  {L"18", L"7''"},  {L"16'", L"17'"}};
// The helper points "8a" and "t13" and the hem points "16'" and "17'" carry no label.
const wchar_t* const kLabels[] = {L"1",  L"2",  L"3",   L"4",   L"5",   L"6",    L"7",   L"7'",  L"7''", L"8",
                                  L"9",  L"10", L"11",  L"12",  L"13",  L"14",   L"15",  L"16",  L"17",  L"18",
                                  L"18'", L"19", L"K18", L"K18'", L"K19", L"K19'", L"20", L"20'", L"21",  L"21'"};
const ZcGeVector3d kFree(0.0, 0.0, 0.0);
}  // namespace

Leggins_sketch::~Leggins_sketch() = default;

void Leggins_sketch::drawLayer1() { drawLinesBetween(kConstruction); }

// The inside leg seams run through the narrowed knee points, both ends free.
void Leggins_sketch::drawLayer2() {
  drawLinesBetween(kOutline);
  drawBackCrotch();
  drawFrontCrotch();
  const ZcGePoint3d p14 = point(L"14");
  const ZcGePoint3d p15 = point(L"15");
  // Below the calf the seam passes through the middle of the straight line "14"-"16" and then runs
  // out to the widened hem point.
  drawSplineThrough({point(L"13"), point(L"K18'"), p14, ::midPoint(p14, point(L"16")), point(L"16'")}, kFree, kFree);
  drawSplineThrough({point(L"12"), point(L"K19'"), p15, ::midPoint(p15, point(L"17")), point(L"17'")}, kFree, kFree);
}

void Leggins_sketch::drawPointNames() { drawPointNamesOf(kLabels); }

// The back crotch curve: about "t13", straight above "13", to the hip line.
void Leggins_sketch::drawBackCrotch() {
  // One line is enough for the centre back and its casing, as "19" and "20" lie on it.
  drawLineBetween(L"20'", L"7'");
  sketchArcBulge(*this, point(L"t13"), point(L"13"), point(L"7'"));
}

// The front crotch curve: about the point where the hip line meets the front
// inside leg, from the hip point to the crotch point.
void Leggins_sketch::drawFrontCrotch() {
  // The centre is not a named point, so it is worked out at each drawing. "12"-"15" has to be
  // extended upwards beyond "12" to reach the hip line.
  const ZcGePoint3d centre = calculator()->lineIntersectionNames(L"7", L"7'", L"12", L"15");
  sketchArcBulge(*this, centre, point(L"7''"), point(L"12"));
  drawLineBetween(L"18", L"7''");
}
