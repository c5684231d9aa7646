/*
 * Drafts trousers with a front and a back leg on one grid, from six body measurements and 25
 * numbered allowances. The calculator places numbered points in stages: the front frame, the back
 * frame built on it, the darts, then the points that shape the curves. Several helpers measure
 * distances between points already set, so the order within calculate is binding. The sketch then
 * fetches the points by name and joins them with lines and splines; in each leg, waist, side seam,
 * hem, inside leg and crotch meet at shared end points and close the outline.
 */
#include "aldrich_trousers.h"

#include <algorithm>
#include <cmath>

#include "appdata.h"
#include "arc_tools.h"
#include "geometry.h"

namespace {
// Filing order: the six body measurements, then "_dt1" to "_dt25".
const wchar_t* const kKeys[] = {L"ot",    L"ob.",   L"WB",    L"WS",    L"ZTv",   L"SN",    L"_dt1",  L"_dt2",
                                L"_dt3",  L"_dt4",  L"_dt5",  L"_dt6",  L"_dt7",  L"_dt8",  L"_dt9",  L"_dt10",
                                L"_dt11", L"_dt12", L"_dt13", L"_dt14", L"_dt15", L"_dt16", L"_dt17", L"_dt18",
                                L"_dt19", L"_dt20", L"_dt21", L"_dt22", L"_dt23", L"_dt24", L"_dt25"};
// The listing shows the body measurements; the "_dt" allowances are filed with the entity but not
// listed.
const wchar_t* const kListed[] = {L"ot", L"ob.", L"WB", L"WS", L"ZTv", L"SN"};
}  // namespace

VELMORA_GARMENT_DEFINE(BaseTrousers_Aldrich, L"BaseTrousers_Aldrich", L"BASETROUSERSALDRICH",
                       L"BaseTrousers_Aldrich.Entity", makeBaseTrousersAldrich,
                       {.keys = kKeys,
                        .defaults = &garmentDefaults<BaseTrousers_Aldrich_Measurements>,
                        .nameString = L"BaseTrousersAldrich",
                        .listedKeys = kListed})

// ------------------------------------------------------------- entity

BaseTrousers_Aldrich::~BaseTrousers_Aldrich() = default;

Zcad::ErrorStatus BaseTrousers_Aldrich::subGetOsnapPoints(ZcDb::OsnapMode osnapMode, ZcGsMarker gsSelectionMark,
                                                          const ZcGePoint3d& pickPoint, const ZcGePoint3d& lastPoint,
                                                          const ZcGeMatrix3d& viewXform, ZcGePoint3dArray& snapPoints,
                                                          ZcDbIntArray& geomIds) const {
  // The qualified call goes straight to DynamicGridEnt, passing by any override of a class in
  // between, and returns its status unchanged.
  return DynamicGridEnt::subGetOsnapPoints(osnapMode, gsSelectionMark, pickPoint, lastPoint, viewXform, snapPoints,
                                           geomIds);
}

// ------------------------------------------------------------- calculator

BaseTrousers_Aldrich_calculator::~BaseTrousers_Aldrich_calculator() = default;

// The key ends in a dot here and in both key tables; "ob" without it would be a different key.
double BaseTrousers_Aldrich_calculator::hipGirth() const { return lookUpMeasurement(L"ob."); }

// The size classes compare strictly: a girth equal to a bound is in the next
// class. Each test reads the girth afresh.
double BaseTrousers_Aldrich_calculator::byHipClass(double below900, double below1020, double below1150,
                                                   double above) const {
  // A girth of 899 takes the first value, 900 the second, 1020 the third and 1150 the last.
  if (hipGirth() < 900.0) return below900;
  if (hipGirth() < 1020.0) return below1020;
  if (hipGirth() < 1150.0) return below1150;
  return above;
}

double BaseTrousers_Aldrich_calculator::kneeAllowance() const { return byHipClass(13.0, 13.0, 15.0, 17.0); }

// Needs "1" and "3" in place. If they are 780 apart and "_dt2" is 50, the knee line lies 390 - 50
// = 340 below "1".
double BaseTrousers_Aldrich_calculator::crotchToKnee() {
  return inPlace().distance(L"1", L"3") * 0.5 - lookUpMeasurement(L"_dt2");
}

// A girth of 960 gives 80 plus "_dt3".
double BaseTrousers_Aldrich_calculator::frontCentreOffset() const {
  return hipGirth() / 12.0 + lookUpMeasurement(L"_dt3");
}

double BaseTrousers_Aldrich_calculator::frontHipWidth() const { return hipGirth() * 0.25 + lookUpMeasurement(L"_dt4"); }

double BaseTrousers_Aldrich_calculator::frontCrotchExtension() const {
  return hipGirth() / 16.0 + lookUpMeasurement(L"_dt5");
}

double BaseTrousers_Aldrich_calculator::frontWaistWidth() const {
  return lookUpMeasurement(L"ot") * 0.25 + lookUpMeasurement(L"_dt7");
}

// Laid off to both sides of "3", so "_dt8" narrows the front hem by twice its value: "SN" = 220
// and "_dt8" = 5 give 105 a side, 210 in all.
double BaseTrousers_Aldrich_calculator::halfHemWidth() const {
  return lookUpMeasurement(L"SN") * 0.5 - lookUpMeasurement(L"_dt8");
}

// Measures the half hem back from the drawing, so "12" must be set first. A half hem of 105 at a
// girth of 960 gives 105 + 13 = 118.
double BaseTrousers_Aldrich_calculator::halfKneeWidth() { return inPlace().distance(L"3", L"12") + kneeAllowance(); }

double BaseTrousers_Aldrich_calculator::backHipWidth() const { return hipGirth() * 0.25 + lookUpMeasurement(L"_dt12"); }

// A back waist raise longer than W leaves no point at distance W on the
// horizontal: the square root of the negative clamps at 0 and "22" stays on
// "20", the nearest place to "21" the horizontal offers.
ZcGePoint3d BaseTrousers_Aldrich_calculator::backWaistSidePoint() {
  // The slanted back waist "21" to "22" has to be w long. It is the hypotenuse of a right triangle
  // with h as its upright side, so the horizontal side follows by Pythagoras: "ot" = 700 gives w =
  // 217.5, and with h = 20 the offset is about 216.6.
  const double w = lookUpMeasurement(L"ot") * 0.25 + 42.5;
  const double h = inPlace().distance(L"20", L"21");
  return pointRightOf(L"20", std::sqrt(std::max(0.0, w * w - h * h)));
}

// Lies up and to the left of "5", in the corner between the crotch line and the centre line. A
// girth of 960 takes the distance 30, about 21.2 along each axis.
ZcGePoint3d BaseTrousers_Aldrich_calculator::frontCrotchCurvePoint() {
  return polarPointXY(lookUpPoint(L"5"), degToRad(135.0), byHipClass(27.5, 30.0, 32.5, 35.0));
}

// Built like the front point but from "16" and with longer distances, so the back crotch is
// hollowed further from its corner: 42.5 instead of 30 at a girth of 960.
ZcGePoint3d BaseTrousers_Aldrich_calculator::backCrotchCurvePoint() {
  return polarPointXY(lookUpPoint(L"16"), degToRad(135.0), byHipClass(40.0, 42.5, 45.0, 47.5));
}

ZcGePoint3d BaseTrousers_Aldrich_calculator::frontSideCrotchPoint() const {
  // Where the straight line from hip "8" to knee "13" crosses the crotch line. "_dt24" then moves
  // the point sideways, so it stays at crotch height.
  const ZcGePoint3d p = lineIntersectionNames(L"5", L"1", L"13", L"8");
  return {p.x + lookUpMeasurement(L"_dt24"), p.y, p.z};
}

ZcGePoint3d BaseTrousers_Aldrich_calculator::backSideCrotchPoint() const {
  return lineIntersectionNames(L"25", L"27", L"1", L"5");
}

// Two coinciding points give no direction (unitVector answers the zero
// vector): the curve point is then their midpoint.
ZcGePoint3d BaseTrousers_Aldrich_calculator::curvePoint(const wchar_t* p, const wchar_t* q, const wchar_t* key) {
  const ZcGePoint3d P = point(p);
  const ZcGePoint3d Q = point(q);
  // The stored value is the height of the bow over the middle of the chord. Its sign chooses the
  // side, and so does the order of p and q: swapping them turns the bow over.
  return ::midPoint(P, Q) + unitVector(P, Q).perpVector() * lookUpMeasurement(key);
}

void BaseTrousers_Aldrich_calculator::calculate() {
  clearPoints();

  // Front leg frame. Values used more than once are taken once.
  setPoint(L"0", origin());
  setPoint(L"1", pointBelow(L"0", m(L"WS")));
  setPoint(L"2", pointBelow(L"0", m(L"WB")));
  setPoint(L"3", pointBelow(L"0", m(L"ZTv")));
  // Comes after "3", because crotchToKnee measures from "1" to "3".
  setPoint(L"4", pointBelow(L"1", crotchToKnee()));
  // One offset serves "5", "6" and "7", which keeps the front centre line vertical.
  const double centreOffset = frontCentreOffset();
  setPoint(L"5", pointLeftOf(L"1", centreOffset));
  setPoint(L"6", pointLeftOf(L"2", centreOffset));
  setPoint(L"7", pointLeftOf(L"0", centreOffset));
  setPoint(L"8", pointRightOf(L"6", frontHipWidth()));
  setPoint(L"9", pointLeftOf(L"5", frontCrotchExtension()));
  setPoint(L"10", pointRightOf(L"7", m(L"_dt6")));
  setPoint(L"11", pointRightOf(L"10", frontWaistWidth()));
  const double halfHem = halfHemWidth();
  setPoint(L"12", pointRightOf(L"3", halfHem));
  // Has to follow "12", from which the half knee is measured.
  const double halfKnee = halfKneeWidth();
  setPoint(L"13", pointRightOf(L"4", halfKnee));
  setPoint(L"14", pointLeftOf(L"3", halfHem));
  setPoint(L"15", pointLeftOf(L"4", halfKnee));

  // Back leg frame.
  setPoint(L"16", pointRightOf(L"5", inPlace().distance(L"1", L"5") * 0.25));
  // Used again for "17" and "18", so the back centre points stand in one vertical above "16". A
  // centre offset of 90 gives a shift of 22.5.
  const double backShift = inPlace().distance(L"5", L"16");
  setPoint(L"17", pointRightOf(L"6", backShift));
  setPoint(L"18", pointRightOf(L"7", backShift));
  setPoint(L"19", pointAbove(L"16", inPlace().distance(L"16", L"18") * 0.5));
  setPoint(L"20", pointRightOf(L"18", m(L"_dt9")));
  setPoint(L"21", pointAbove(L"20", m(L"_dt10")));
  setPoint(L"22", backWaistSidePoint());
  // Extends the back crotch beyond the front by half the front extension: 60 between "5" and "9"
  // puts "23" another 30 to the left.
  setPoint(L"23", pointLeftOf(L"9", inPlace().distance(L"5", L"9") * 0.5));
  setPoint(L"24", pointBelow(L"23", m(L"_dt11")));
  setPoint(L"25", pointRightOf(L"17", backHipWidth()));
  // "26" to "29" widen the front leg by the same "_dt13" on both sides at hem and knee, so the
  // back leg stays centred on the line from "0" to "3".
  setPoint(L"26", pointRightOf(L"12", m(L"_dt13")));
  setPoint(L"27", pointRightOf(L"13", m(L"_dt13")));
  setPoint(L"28", pointLeftOf(L"14", m(L"_dt13")));
  setPoint(L"29", pointLeftOf(L"15", m(L"_dt13")));

  // Darts: two on the back waist at its thirds, one on the crease at the front.
  const double backWaist = inPlace().distance(L"21", L"22");
  setPoint(L"30", inPlace().pointAlongNames(L"21", L"22", backWaist / 3.0));
  // Both back darts name the waist line in the same order, "22" then "21", so that their tips fall
  // on the same side of it.
  setPoint(L"30'", inPlace().perpendicularOffsetPoint(L"22", L"21", L"30", m(L"_dt14")));
  // Half the dart width goes to each side of the centre, measured along the slanted waist, so
  // "_dt15" is the full width.
  setPoint(L"30l", inPlace().pointAlongNames(L"30", L"21", m(L"_dt15") * 0.5));
  setPoint(L"30p", inPlace().pointAlongNames(L"30", L"22", m(L"_dt15") * 0.5));
  setPoint(L"31", inPlace().pointAlongNames(L"21", L"22", backWaist * 2.0 / 3.0));
  setPoint(L"31'", inPlace().perpendicularOffsetPoint(L"22", L"21", L"31", m(L"_dt16")));
  setPoint(L"31l", inPlace().pointAlongNames(L"31", L"21", m(L"_dt17") * 0.5));
  setPoint(L"31p", inPlace().pointAlongNames(L"31", L"22", m(L"_dt17") * 0.5));
  setPoint(L"0'", pointBelow(L"0", m(L"_dt18")));
  setPoint(L"0l", pointLeftOf(L"0", m(L"_dt19") * 0.5));
  setPoint(L"0p", pointRightOf(L"0", m(L"_dt19") * 0.5));

  // Hem and curve control points.
  setPoint(L"3'", pointBelow(L"3", m(L"_dt1")));
  // The points from here on shape curves and are taken from finished frame points, so any change
  // to the frame has to come before them.
  setPoint(L"5'", frontCrotchCurvePoint());
  setPoint(L"8'", frontSideCrotchPoint());
  setPoint(L"9'", curvePoint(L"9", L"15", L"_dt25"));
  setPoint(L"11'", curvePoint(L"11", L"8", L"_dt23"));
  setPoint(L"16'", backCrotchCurvePoint());
  setPoint(L"22'", curvePoint(L"22", L"25", L"_dt20"));
  setPoint(L"24'", curvePoint(L"24", L"29", L"_dt21"));
  setPoint(L"25'", curvePoint(L"25", L"27", L"_dt22"));
  // Also the right-hand end of the construction line that starts at "23".
  setPoint(L"25''", backSideCrotchPoint());
}

// ------------------------------------------------------------- sketch

namespace {
const ZcGeVector3d kLeft(-1.0, 0.0, 0.0);

// These names must match the points calculate sets, including the primes: "25" and "25''" are
// different points.
const TrouserLine kConstruction[] = {{L"0", L"3"},   {L"7", L"22"},    {L"21", L"22"}, {L"5", L"7"},  {L"6", L"10"},
                                     {L"16", L"18"}, {L"22", L"25"},   {L"6", L"25"},  {L"23", L"25''"},
                                     {L"23", L"24"}, {L"24", L"29"},   {L"25", L"27"}, {L"28", L"26"},
                                     {L"27", L"29"}};
const TrouserLine kFrontDart[] = {{L"0", L"0'"}, {L"0'", L"0l"}, {L"0'", L"0p"}};
// The other sides of the front are splines; waist and hem are straight.
const TrouserLine kFrontLines[] = {{L"10", L"11"}, {L"12", L"14"}};
const TrouserLine kBackDarts[] = {{L"30", L"30'"}, {L"30'", L"30l"}, {L"30'", L"30p"},
                                  {L"31", L"31'"}, {L"31'", L"31l"}, {L"31'", L"31p"}};
const TrouserLine kBackLines[] = {{L"21", L"22"}};
// The upper ends of the dart legs, such as "30l" and "30p", carry no label.
const wchar_t* const kLabels[] = {L"0",   L"1",   L"2",   L"3",   L"4",   L"5",   L"6",   L"7",   L"8",
                                  L"9",   L"10",  L"11",  L"12",  L"13",  L"14",  L"15",  L"16",  L"17",
                                  L"18",  L"19",  L"20",  L"21",  L"22",  L"23",  L"24",  L"25",  L"26",
                                  L"27",  L"28",  L"29",  L"30",  L"31",  L"30'", L"31'", L"0'",  L"3'",
                                  L"5'",  L"8'",  L"9'",  L"11'", L"16'", L"22'", L"24'", L"25'", L"25''"};
}  // namespace

BaseTrousers_Aldrich_sketch::~BaseTrousers_Aldrich_sketch() = default;

void BaseTrousers_Aldrich_sketch::drawLayer1() { drawLinesBetween(kConstruction); }

void BaseTrousers_Aldrich_sketch::drawLayer2() {
  BaseTrousers_sketch::drawLayer2();
  drawLinesBetween(kFrontLines);
  drawFrontSideSeam();
  drawFrontInseam();
  drawFrontCrotch();
}

void BaseTrousers_Aldrich_sketch::drawLayer2Extra() { drawLinesBetween(kFrontDart); }

void BaseTrousers_Aldrich_sketch::drawLayer3() {
  BaseTrousers_sketch::drawLayer3();
  drawLinesBetween(kBackLines);
  drawBackSideSeam();
  drawBackInseam();
  drawBackHem();
  drawBackCrotch();
}

void BaseTrousers_Aldrich_sketch::drawLayer3Extra() { drawLinesBetween(kBackDarts); }

void BaseTrousers_Aldrich_sketch::drawPointNames() { drawPointNamesOf(kLabels); }

// Lists the seam from waist to hem, with the shaping points "11'" and "8'" each between the frame
// points they belong to.
void BaseTrousers_Aldrich_sketch::drawFrontSideSeam() { drawSeamDown({L"11", L"11'", L"8", L"8'", L"13", L"12"}); }

void BaseTrousers_Aldrich_sketch::drawFrontInseam() { drawSeamDown({L"9", L"9'", L"15", L"14"}); }

// The crotch curve meets the inside leg at a right angle.
void BaseTrousers_Aldrich_sketch::drawFrontCrotch() {
  const ZcGePoint3d p10 = point(L"10");
  const ZcGePoint3d p6 = point(L"6");
  const ZcGePoint3d p9 = point(L"9");
  drawSplineThrough({p10, ::midPoint(p10, p6), pointTowards(p10, p6, 0.8 * p10.distanceTo(p6)), p6, point(L"5'"), p9},
                    unitVector(p10, p6), unitVector(point(L"9'"), p9).perpVector());
}

void BaseTrousers_Aldrich_sketch::drawBackSideSeam() { drawSeamDown({L"22", L"22'", L"25", L"25'", L"27", L"26"}); }

void BaseTrousers_Aldrich_sketch::drawBackInseam() { drawSeamDown({L"24", L"24'", L"29", L"28"}); }

// The back hem hangs through "3'", below the hem line.
void BaseTrousers_Aldrich_sketch::drawBackHem() {
  const ZcGePoint3d p28 = point(L"28");
  const ZcGePoint3d p3 = point(L"3'");
  const ZcGePoint3d p26 = point(L"26");
  // The end tangents follow the two chords. With "_dt1" = 0 the three points lie in one line and
  // the hem is straight.
  drawSplineThrough({p28, p3, p26}, unitVector(p28, p3), unitVector(p3, p26));
}

void BaseTrousers_Aldrich_sketch::drawBackCrotch() {
  const ZcGePoint3d p21 = point(L"21");
  const ZcGePoint3d p19 = point(L"19");
  // The spline starts along the line from "21" to "19", held to it by their midpoint, then bends
  // through "16'". The end tangent kLeft makes it arrive at "24" horizontally.
  drawSplineThrough({p21, ::midPoint(p21, p19), p19, ::midPoint(point(L"6"), point(L"17")), point(L"16'"),
                     ::midPoint(point(L"5"), point(L"23")), point(L"24")},
                    unitVector(p21, p19), kLeft);
}
