/*
 * Drafts front and back trouser legs on a shared grid that hangs from the base point and extends
 * to the left. calculate places the crotch, hip, hem and knee levels first, then the back waist
 * from the slant of the back side seam, and finally the crotch ends and darts, which are measured
 * on what is already there. Stored distances carry sizes from front to back, so the seams match in
 * length. The sketch reads the finished points and joins them, the grid on layer 1, the front on
 * layer 2 and the back on layer 3.
 */
#include "parafianowicz_trousers.h"

#include <cmath>
#include <span>

#include "arc_tools.h"
#include "geometry.h"

namespace {
// Filing order; the listing prints the first 12 (all but "dt1" to "dt10").
const wchar_t* const kKeys[] = {L"ZWo", L"ot",  L"obt", L"ZTv", L"ZUo", L"ZKo", L"SN",  L"SP",
                                L"a",   L"ZP",  L"ZT",  L"DK",  L"dt1", L"dt2", L"dt3", L"dt4",
                                L"dt5", L"dt6", L"dt7", L"dt8", L"dt9", L"dt10"};
// A prefix length of kKeys: keys that are to be listed must stay ahead of "dt1", and the number
// must follow when one is added there.
constexpr std::size_t kListedKeys = 12;
}  // namespace

VELMORA_GARMENT_DEFINE(BaseTrousers_Parafianowicz, L"BaseTrousers_Parafianowicz", L"BASETROUSERPARAFIANOWICZ",
                       L"BaseTrousers_Parafianowicz.Entity", makeBaseTrousersParafianowicz,
                       {.keys = kKeys,
                        .defaults = &garmentDefaults<BaseTrousers_Parafianowicz_Measurements>,
                        .nameString = L"BaseTrousersParafianowicz",
                        .listedKeys = std::span<const wchar_t* const>(kKeys).first(kListedKeys)})

BaseTrousers_Parafianowicz::~BaseTrousers_Parafianowicz() = default;

// ------------------------------------------------------------- calculator

BaseTrousers_Parafianowicz_calculator::~BaseTrousers_Parafianowicz_calculator() = default;

double BaseTrousers_Parafianowicz_calculator::quarterHip() const { return lookUpMeasurement(L"obt") * 0.25; }
double BaseTrousers_Parafianowicz_calculator::backHipWidth() const {
  return lookUpMeasurement(L"obt") * 0.25 + lookUpMeasurement(L"dt8");
}
// How far "B2" lies beyond "B1". With obt = 1000 and dt2 = 10 it is 60, on top of a quarterHip of
// 250.
double BaseTrousers_Parafianowicz_calculator::frontCrotchExtension() const {
  return lookUpMeasurement(L"obt") * 0.05 + lookUpMeasurement(L"dt2");
}
// Needs "B2". With "B2" 310 to the left of "B" the crease lies 155 from the vertical through "T";
// "B3", "T3", "D1" and "K1" all use this offset and so stand below one another.
double BaseTrousers_Parafianowicz_calculator::creaseOffset() { return inPlace().distance(L"B", L"B2") * 0.5; }
double BaseTrousers_Parafianowicz_calculator::halfHemWidth() const {
  return lookUpMeasurement(L"SN") * 0.5 - lookUpMeasurement(L"dt5");
}
double BaseTrousers_Parafianowicz_calculator::hemFlare() const { return lookUpMeasurement(L"dt9"); }
// Takes the hem width from the points, so "D1" and "D3" must be stored before the knee is placed.
// The knee is then wider than the hem by "a" on each side.
double BaseTrousers_Parafianowicz_calculator::halfKneeWidth() {
  return inPlace().distance(L"D1", L"D3") + lookUpMeasurement(L"a");
}
double BaseTrousers_Parafianowicz_calculator::kneeShift() const {
  return lookUpMeasurement(L"obt") * 0.125 + lookUpMeasurement(L"dt10");
}
double BaseTrousers_Parafianowicz_calculator::kneeFlare() const { return lookUpMeasurement(L"dt9"); }
// A tenth of the difference between hip and waist: obt = 1000 and ot = 720 move the side waist
// point in by 28.
double BaseTrousers_Parafianowicz_calculator::sideWaistShift() const {
  return (lookUpMeasurement(L"obt") - lookUpMeasurement(L"ot")) * 0.1;
}
double BaseTrousers_Parafianowicz_calculator::hipLineRise() const {
  return lookUpMeasurement(L"obt") * 0.05 + lookUpMeasurement(L"dt1");
}
// Together with hipLineRise this sets the slant of the back waist: "U2" ends up dt1 + dt7 below
// "B", and the line from there to "B6" rises by that amount. If the two add up to zero, it is
// level.
double BaseTrousers_Parafianowicz_calculator::backTiltRise() const {
  return lookUpMeasurement(L"obt") * 0.05 - lookUpMeasurement(L"dt7");
}
// Needs all four waist points. With lengths of 210 and 220, ot = 720 and DK = 10, it is 430 - 370
// = 60, of which the front dart takes 20 and the back dart 40.
double BaseTrousers_Parafianowicz_calculator::dartIntake() {
  return inPlace().distance(L"T4", L"T5") + inPlace().distance(L"T7", L"T8") -
         (lookUpMeasurement(L"ot") * 0.5 + lookUpMeasurement(L"DK"));
}

// Gives the back waist and the centre seam a right angle at "T8". Needs "T7", "U2" and "B6".
ZcGePoint3d BaseTrousers_Parafianowicz_calculator::backCentreWaistPoint() {
  // The length 10 has no effect on the result; the point only fixes the direction of the
  // perpendicular through "B6".
  const ZcGePoint3d across = inPlace().perpendicularOffsetPoint(L"U2", L"B6", L"B6", 10.0);
  const ZcGePoint3d waist = lookUpPoint(L"T7");
  const ZcGePoint3d parallel = waist + vectorBetween(lookUpPoint(L"U2"), lookUpPoint(L"B6"));
  return lineIntersection(waist, parallel, lookUpPoint(L"B6"), across);
}

// Each step reads points stored by earlier ones, so lines cannot be reordered freely; the helpers
// that measure distances have the same need.
void BaseTrousers_Parafianowicz_calculator::calculate() {
  clearPoints();

  // Waistband and waist line.
  setPoint(L"T", origin());
  setPoint(L"T1", pointBelow(L"T", m(L"SP")));
  setPoint(L"T2", pointLeftOf(L"T1", quarterHip()));
  setPoint(L"T4", pointRightOf(L"T2", m(L"dt4")));
  setPoint(L"T5", pointLeftOf(L"T1", sideWaistShift()));

  // Lines of "U" and "B", front and back widths.
  setPoint(L"U", pointBelow(L"T", m(L"ZTv") - m(L"ZUo")));
  setPoint(L"B", pointAbove(L"U", hipLineRise()));
  setPoint(L"B1", pointLeftOf(L"B", quarterHip()));
  setPoint(L"B2", pointLeftOf(L"B1", frontCrotchExtension()));
  setPoint(L"B3", pointLeftOf(L"B", creaseOffset()));
  setPoint(L"B4", pointLeftOf(L"B1", m(L"dt3")));
  setPoint(L"B5", pointLeftOf(L"B3", m(L"dt6")));
  setPoint(L"B6", pointLeftOf(L"B5", m(L"obt") * 0.0625));
  setPoint(L"B7", pointRightOf(L"B6", backHipWidth()));
  // Mirrors "B7" in "B5", which makes "B5" the middle of the back width. With obt = 1000 and dt8 =
  // 20, "B6" is 62.5 to the left of "B5", "B7" 207.5 to the right and "B8" 207.5 to the left.
  setPoint(L"B8", pointLeftOf(L"B5", inPlace().distance(L"B5", L"B7")));
  setPoint(L"T3", pointLeftOf(L"T1", creaseOffset()));
  setPoint(L"T3'", pointBelow(L"T3", m(L"ZP")));
  setPoint(L"U1'", pointLeftOf(L"U", quarterHip()));
  setPoint(L"U2", pointAbove(L"U", backTiltRise()));

  // Hem and knee lines.
  setPoint(L"D", pointBelow(L"T", m(L"ZTv")));
  setPoint(L"D1", pointLeftOf(L"D", creaseOffset()));
  setPoint(L"D2", pointRightOf(L"D1", halfHemWidth()));
  setPoint(L"D3", pointLeftOf(L"D1", halfHemWidth()));
  setPoint(L"D4", pointRightOf(L"D2", hemFlare()));
  setPoint(L"D5", pointLeftOf(L"D3", hemFlare()));
  setPoint(L"K", pointAbove(L"D", m(L"ZKo")));
  setPoint(L"K1", pointLeftOf(L"K", creaseOffset()));
  setPoint(L"K2", pointRightOf(L"K1", halfKneeWidth()));
  setPoint(L"K3", pointLeftOf(L"K1", halfKneeWidth()));
  setPoint(L"K4", pointRightOf(L"K2", kneeFlare()));
  setPoint(L"K5", pointLeftOf(L"K3", kneeFlare()));
  setPoint(L"K6", pointRightOf(L"K1", kneeShift()));

  // Back waist line and back dart axis.
  setPoint(L"T6", inPlace().lineIntersectionNames(L"K6", L"B7", L"T1", L"T2"));
  // Repeats the front's side waist shift on the back by measuring it.
  setPoint(L"T7", pointLeftOf(L"T6", inPlace().distance(L"T1", L"T5")));
  setPoint(L"T8", backCentreWaistPoint());
  setPoint(L"T9", pointBetweenNames(L"T7", L"T8"));
  setPoint(L"T9'", inPlace().perpendicularOffsetPoint(L"T7", L"T8", L"T9", m(L"ZT")));

  // Crotch level on the inside leg seams.
  const ZcGePoint3d u = storedPoint(L"U");
  // Any second point at the height of "U" would do; it only makes the line horizontal.
  const ZcGePoint3d uRight = u + ZcGeVector3d(1.0, 0.0, 0.0);
  setPoint(L"U1", lineIntersection(u, uRight, storedPoint(L"B2"), storedPoint(L"K3")));
  setPoint(L"U1''", lineIntersection(u, uRight, storedPoint(L"B8"), storedPoint(L"K5")));
  // Gives the back inside leg seam the same length between knee and crotch as the front one. As
  // the back seam slants differently, "U3" need not lie on the level of "U".
  setPoint(L"U3", inPlace().pointAlongNames(L"K5", L"B8", inPlace().distance(L"U1", L"K3")));

  // Darts: the front one 20 wide, the back one the rest of the intake.
  setPoint(L"T3a", inPlace().pointAlongNames(L"T3", L"T4", 10.0));
  setPoint(L"T3b", inPlace().pointAlongNames(L"T3", L"T1", 10.0));
  // Half of what the front dart leaves over, on each side of "T9". An intake of 60 gives (60 - 20)
  // / 2 = 20 per side.
  setPoint(L"T9a", inPlace().pointAlongNames(L"T9", L"T8", (dartIntake() - 20.0) * 0.5));
  setPoint(L"T9b", inPlace().pointAlongNames(L"T9", L"T7", (dartIntake() - 20.0) * 0.5));
}

// ------------------------------------------------------------- sketch

namespace {

const ZcGeVector3d kLeft(-1.0, 0.0, 0.0);

const TrouserLine kGrid[] = {{L"T", L"D"},   {L"T2", L"T6"}, {L"T7", L"T8"}, {L"T8", L"B6"},  {L"T2", L"U1'"},
                             {L"T3", L"D1"}, {L"D", L"D5"},  {L"D2", L"K2"}, {L"D4", L"K4"},  {L"D3", L"K3"},
                             {L"D5", L"K5"}, {L"K5", L"K6"}, {L"B", L"K2"},  {L"T6", L"K6"},  {L"T4", L"B4"},
                             {L"B7", L"B8"}, {L"U2", L"B6"}, {L"U", L"U1''"}, {L"B2", L"K3"}, {L"B8", L"K5"}};
const TrouserLine kFrontDart[] = {{L"T3", L"T3'"}, {L"T3'", L"T3a"}, {L"T3'", L"T3b"}};
// Runs from the waist down the side seam, then the hem and the inside leg seam. The gap from "T4"
// to "U1" is closed by the crotch curve.
const TrouserLine kFront[] = {{L"T4", L"T5"}, {L"T5", L"B"},  {L"B", L"K2"}, {L"K2", L"D2"},
                              {L"D3", L"D2"}, {L"U1", L"K3"}, {L"K3", L"D3"}};
const TrouserLine kBackDart[] = {{L"T9", L"T9'"}, {L"T9'", L"T9a"}, {L"T9'", L"T9b"}};
// Leaves the gap from "T8" to "U3" for the back crotch curve.
const TrouserLine kBack[] = {{L"T8", L"T7"}, {L"T7", L"B7"}, {L"B7", L"K4"}, {L"K4", L"D4"},
                             {L"D4", L"D5"}, {L"U3", L"K5"}, {L"K5", L"D5"}};
const wchar_t* const kLabels[] = {L"T",  L"T1", L"T2", L"T4", L"T5", L"U",  L"B",   L"B1", L"B2", L"B3",
                                  L"B4", L"B5", L"B6", L"B7", L"B8", L"T3", L"T3'", L"U2", L"D",  L"D1",
                                  L"D2", L"D3", L"D4", L"D5", L"K",  L"K1", L"K2",  L"K3", L"K4", L"K5",
                                  L"K6", L"T6", L"T7", L"T8", L"T9", L"T9'", L"U1", L"U3"};

// In radians, as the polar point needs it.
constexpr double kFifteenDegrees = 15.0 / 180.0 * 3.141592653589793;

}  // namespace

void BaseTrousers_Parafianowicz_sketch::drawLayer1() { drawLinesBetween(kGrid); }
void BaseTrousers_Parafianowicz_sketch::drawLayer2Extra() { drawLinesBetween(kFrontDart); }
void BaseTrousers_Parafianowicz_sketch::drawLayer3Extra() { drawLinesBetween(kBackDart); }

void BaseTrousers_Parafianowicz_sketch::drawLayer2() {
  DynamicGrid_sketch::drawLayer2();
  drawLinesBetween(kFront);
  drawFrontCrotchCurve();
}

void BaseTrousers_Parafianowicz_sketch::drawLayer3() {
  DynamicGrid_sketch::drawLayer3();
  drawLinesBetween(kBack);
  drawBackCrotchCurve();
}

// Straight from "T4" to "B4", then bent to reach "U1" level and heading left.
void BaseTrousers_Parafianowicz_sketch::drawFrontCrotchCurve() {
  const ZcGePoint3d waist = point(L"T4");
  const ZcGePoint3d b4 = point(L"B4");
  const ZcGePoint3d crotch = point(L"U1");
  const ZcGeVector3d down = unitVector(waist, b4);
  // Half of the crotch extension at the level of "U". If it is 60, the guide point lies 30 from
  // "U1" at 15 degrees, about 29 to the right and 7.8 up, which keeps the end of the curve flat.
  const double reach = crotch.distanceTo(point(L"U1'")) * 0.5;
  // The extra point 2 beyond "B4" holds the straight direction a little past it, so the bend
  // starts below "B4".
  drawSplineThrough({waist, ::midPoint(waist, b4), b4, b4 + down * 2.0, polarPointXY(crotch, kFifteenDegrees, reach),
                     crotch},
                    down, kLeft);
}

void BaseTrousers_Parafianowicz_sketch::drawBackCrotchCurve() {
  const ZcGePoint3d waist = point(L"T8");
  const ZcGePoint3d b6 = point(L"B6");
  const ZcGeVector3d down = unitVector(waist, b6);
  // The straight part ends at 80 percent of the way, before "B6": on a seam of 250 the bend begins
  // 200 below "T8", and the curve need not pass through "B6".
  drawSplineThrough({waist, ::midPoint(waist, b6), waist + down * (0.8 * waist.distanceTo(b6)), backCrotchCurvePoint(),
                     point(L"U3")},
                    down, kLeft);
}

// Takes the horizontal middle between the two crotch ends but only a quarter of their height
// difference. If "U1" is 20 above "U3", the point lies 5 above "U3", so the back curve runs in
// low.
ZcGePoint3d BaseTrousers_Parafianowicz_sketch::backCrotchCurvePoint() {
  const ZcGePoint3d u3 = point(L"U3");
  const ZcGePoint3d middle = ::midPoint(u3, point(L"U1"));
  const ZcGePoint3d level(middle.x, u3.y, middle.z);
  return ::midPoint(middle, level);
}

void BaseTrousers_Parafianowicz_sketch::drawPointNames() { drawPointNamesOf(kLabels); }
