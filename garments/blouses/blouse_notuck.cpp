/*
 * Drafts a blouse as named points worked out from the measurements, then draws lines, arcs and a
 * spline between them. The calculator stores the points in a fixed order, bodice before sleeve,
 * because most lengths and arc centres are worked out afresh from points already stored. The
 * sleeve takes its size from the finished armhole, so a change to a bodice step also moves the
 * sleeve. The sketch asks the same calculator for the arc centres, which keeps the drawn curves
 * the same as the measured ones.
 */
#include "blouse_notuck.h"

#include <algorithm>
#include <cmath>

#include "geometry.h"

namespace {

// Filing order: no "_dt8" and no "_dt10"; "_dtoff" between "_dt23" and "_dt24".
const wchar_t* const kKeys[] = {
    L"ZWo",   L"opx",   L"ot",    L"obt",   L"DKopx", L"Rv1",   L"Rv2",   L"Sp",    L"Rvh",   L"DKr",
    L"_dt1",  L"_dt2",  L"_dt3",  L"_dt4",  L"_dt5",  L"_dt6",  L"_dt7",  L"_dt9",  L"_dt11", L"_dt12",
    L"_dt13", L"_dt14", L"_dt15", L"_dt16", L"_dt17", L"_dt18", L"_dt19", L"_dt20", L"_dt21", L"_dt22",
    L"_dt23", L"_dtoff", L"_dt24", L"_dt25", L"_dt26", L"_dt27", L"_dt28", L"_dt29", L"_dt30"};
// The first ten keys of kKeys in the same order; the "_dt" corrections and "_dtoff" are filed but
// not listed.
const wchar_t* const kListed[] = {L"ZWo", L"opx", L"ot", L"obt", L"DKopx", L"Rv1", L"Rv2", L"Sp", L"Rvh", L"DKr"};

const ZcGeVector3d kAlongX(1.0, 0.0, 0.0);
const ZcGeVector3d kAlongY(0.0, 1.0, 0.0);

constexpr double kTwoThirds = 2.0 / 3.0;
constexpr double kOneThird = 1.0 / 3.0;

// The neck allowance: the first row whose bound is at least the chest girth.
struct NeckRow {
  double upTo;
  double allowance;
};
// Rows must stay in ascending order of their bound, since the search stops at the first match. A
// bound belongs to its own row: 880 gives 23, 881 gives 22.
constexpr NeckRow kNeckAllowances[] = {{760, 26},  {800, 25},  {840, 24},  {880, 23},  {920, 22},  {960, 21},
                                       {1000, 20}, {1040, 19}, {1100, 18}, {1160, 17}, {1220, 16}, {1280, 15},
                                       {1340, 14}, {1400, 13}, {1460, 12}};
constexpr double kNeckAllowanceAbove = 11;

double neckAllowance(double opx) {
  for (const NeckRow& row : kNeckAllowances) {
    if (opx <= row.upTo) return row.allowance;
  }
  return kNeckAllowanceAbove;
}

// The front rise factor (bounds exclusive).
double frontRiseFactor(double opx) {
  if (opx < 900) return 4.0;
  if (opx < 1000) return 4.5;
  // Each graded band counts from 1000, not from its own lower bound, so the factor steps up by 0.5
  // at 1100, 1200 and 1300: 1050 gives 5.0, just below 1100 gives almost 5.5, and 1100 itself
  // gives 6.0.
  if (opx < 1100) return 4.5 + (opx - 1000) * 0.01;
  if (opx < 1200) return 5.0 + (opx - 1000) * 0.01;
  if (opx < 1300) return 5.5 + (opx - 1000) * 0.01;
  return 9.0;
}

// The full 2D circle about the centre through the point.
ZcGeCircArc2d circleThrough(const ZcGePoint3d& centre, const ZcGePoint3d& through) {
  return ZcGeCircArc2d(centre.convert2d(), centre.distanceTo(through));
}

// The clamp keeps a quotient outside [-1, 1] from turning into NaN, which would spread through the
// rotation matrix to the points of the sleeve. sleeveRotationAngle can produce one when "_dt30" is
// large or negative.
double arcSine(double x) { return std::asin(std::clamp(x, -1.0, 1.0)); }

// The length of the shorter arc from a to b about the centre (its radius the
// distance to a): the radius times the angle between the two radii.
double shorterArcLength(const ZcGePoint3d& centre, const ZcGePoint3d& a, const ZcGePoint3d& b) {
  const ZcGeVector2d toA(a.x - centre.x, a.y - centre.y);
  const ZcGeVector2d toB(b.x - centre.x, b.y - centre.y);
  // With the absolute cross product, atan2 yields 0 to pi whatever the order of a and b, so the
  // result cannot be the long way round. For radii (10, 0) and (0, 10) the cross product is 100
  // and the dot product 0: a quarter turn, length 15.7.
  return toA.length() * std::atan2(std::fabs(toA.crossProduct(toB)), toA.dotProduct(toB));
}

// The length of the arc from a through m to b; the chord a b where the three
// points make no arc (two coincide, or they lie on one line).
double arcLengthThrough(const ZcGePoint3d& a, const ZcGePoint3d& m, const ZcGePoint3d& b) {
  const ZcGeCircArc2d arc(a.convert2d(), m.convert2d(), b.convert2d());
  // The case arises in ordinary use: with "_dtoff" 0 the points "18" and "18p" coincide. The
  // negated comparison also sends a NaN radius to the chord.
  if (!(arc.radius() > 0.0)) return a.distanceTo(b);
  return arc.radius() * (arc.endAng() - arc.startAng());
}

}  // namespace

VELMORA_GARMENT_DEFINE(BlouseNoTuck, L"BlouseNoTuck", L"BLOUSENOTUCK", L"NoTuck.Entity", makeBlouseNoTuck,
                       {.keys = kKeys,
                        .defaults = &garmentDefaults<BlouseNoTuck_Measurements>,
                        .nameString = L"BlouseNoTuck",
                        .listedKeys = kListed,
                        .dxfStart = GarmentFiling::Start::kCurrentSet})

// ------------------------------------------------------------- calculator: lengths

BlouseNoTuck_calculator::~BlouseNoTuck_calculator() = default;

double BlouseNoTuck_calculator::depth1To2() const {
  return lookUpMeasurement(L"opx") * 0.1 + lookUpMeasurement(L"_dt1");
}

double BlouseNoTuck_calculator::depth1To3() const {
  return lookUpMeasurement(L"ZWo") * 0.25 + lookUpMeasurement(L"_dt2");
}

// Repeats the terms of depth1To2 and adds a quarter of "ZWo" with its own "_dt3". "_dt1" therefore
// shifts both "2" and "4", while "_dt2" shifts "3" alone. With "ZWo" 1680, "opx" 880 and zero
// corrections, "2", "3" and "4" lie 88, 420 and 508 below "1".
double BlouseNoTuck_calculator::depth1To4() const {
  return lookUpMeasurement(L"opx") * 0.1 + lookUpMeasurement(L"_dt1") + lookUpMeasurement(L"ZWo") * 0.25 +
         lookUpMeasurement(L"_dt3");
}

double BlouseNoTuck_calculator::width7To8() const {
  return lookUpMeasurement(L"opx") * 0.125 + lookUpMeasurement(L"_dt4") + lookUpMeasurement(L"DKopx") * 0.25;
}

// Shares one armhole width with width9To10 at two to one. With "opx" 880, "DKopx" 100 and zero
// corrections the whole is 110 + 42 = 152, split into 101.3 and 50.7. "_dt5" counts only by two
// thirds and "_dt6" by one third.
double BlouseNoTuck_calculator::width8To9() const {
  return kTwoThirds *
         (lookUpMeasurement(L"opx") * 0.125 + lookUpMeasurement(L"_dt5") + lookUpMeasurement(L"DKopx") * 0.42);
}

double BlouseNoTuck_calculator::width9To10() const {
  return kOneThird *
         (lookUpMeasurement(L"opx") * 0.125 + lookUpMeasurement(L"_dt6") + lookUpMeasurement(L"DKopx") * 0.42);
}

double BlouseNoTuck_calculator::width10To11() const {
  return lookUpMeasurement(L"opx") * 0.25 + lookUpMeasurement(L"_dt7") + lookUpMeasurement(L"DKopx") * 0.33;
}

// Needs "2" and "11" stored. Both lie on the chest level, so the distance is purely horizontal,
// and using it from "3" and "4" puts "12" and "13" straight below "11".
double BlouseNoTuck_calculator::width2To11() { return inPlace().distance(L"2", L"11"); }

double BlouseNoTuck_calculator::width2To8() { return inPlace().distance(L"2", L"8"); }

// For "opx" 880 this is 44 + 23 = 67. It serves the back neck as it is, and the front neck with
// "_dt11" for the width and "Sp" for the depth.
double BlouseNoTuck_calculator::neckWidth() const {
  const double opx = lookUpMeasurement(L"opx");
  return opx * 0.5 * 0.1 + neckAllowance(opx);
}

double BlouseNoTuck_calculator::neckWidthPlusDt11() const { return neckWidth() + lookUpMeasurement(L"_dt11"); }

double BlouseNoTuck_calculator::neckWidthPlusSp() const { return neckWidth() + lookUpMeasurement(L"Sp"); }

// "17" stands vertically over "8", because "16" was set off from "1" by width2To8. Half and a
// quarter of this distance are therefore plain heights above "8".
double BlouseNoTuck_calculator::halfDistance8To17() { return 0.5 * inPlace().distance(L"17", L"8"); }

double BlouseNoTuck_calculator::quarterDistance8To17() { return 0.25 * inPlace().distance(L"17", L"8"); }

// "17" lies "Rv1" below the level of "1", so the first two terms are its height over the chest
// line; "19" takes that height, corrected by "_dt9".
double BlouseNoTuck_calculator::height10To19() const {
  return depth1To2() - lookUpMeasurement(L"Rv1") + lookUpMeasurement(L"_dt9");
}

// "12" is depth1To3 below the level of "1", so "20" ends up above that level by the second term
// alone: 40 for "opx" 880, 50 for 1050.
double BlouseNoTuck_calculator::height12To20() const {
  return depth1To3() + 10.0 * frontRiseFactor(lookUpMeasurement(L"opx"));
}

double BlouseNoTuck_calculator::height10To24() const {
  return 0.25 * (lookUpMeasurement(L"opx") * 0.125 + lookUpMeasurement(L"_dt13") + lookUpMeasurement(L"DKopx") * 0.42);
}

double BlouseNoTuck_calculator::frontShoulderLength() {
  return inPlace().distance(L"15", L"18") + lookUpMeasurement(L"_dt12");
}

// Each part is measured along the arc the drawing shows: the shorter arc
// about its centre between its two points ("23p" - "24", "24" - "9", "9" -
// "25"), and the arc from "25" through "18" to "18p". (On the full circle,
// from the first point's parameter to the second's, a part would run the
// long way round whenever the circle's zero direction lies between them.)
double BlouseNoTuck_calculator::armholeLength() {
  // The centre is found from "24" and "23", yet the part is measured to "23p". That holds because
  // "23p" was placed on this very circle.
  const ZcGePoint3d c24To23 = arcCentre24To23();
  const ZcGePoint3d c9To24 = arcCentre9To24();
  const ZcGePoint3d c9To25 = arcCentre9To25();
  return shorterArcLength(c24To23, lookUpPoint(L"23p"), lookUpPoint(L"24")) +
         shorterArcLength(c9To24, lookUpPoint(L"24"), lookUpPoint(L"9")) +
         shorterArcLength(c9To25, lookUpPoint(L"9"), lookUpPoint(L"25")) +
         arcLengthThrough(lookUpPoint(L"25"), lookUpPoint(L"18"), lookUpPoint(L"18p"));
}

// Reads "23p", "18p" and "8pp", the last bodice points to be stored, so it has a meaning only once
// they are in place.
double BlouseNoTuck_calculator::armholeHeightsSum() {
  return inPlace().distance(L"10", L"23p") + inPlace().distance(L"8pp", L"18p");
}

double BlouseNoTuck_calculator::sleeveCapHeight() const {
  return 0.2 * (width8To9() + width9To10()) + lookUpMeasurement(L"DKr");
}

double BlouseNoTuck_calculator::sleeveCapRadius() { return 0.5 * armholeLength() + lookUpMeasurement(L"_dt15"); }

double BlouseNoTuck_calculator::sleeveWidth() { return inPlace().distance(L"2R", L"5R"); }

double BlouseNoTuck_calculator::halfSleeveWidthPlusDt16() { return 0.5 * sleeveWidth() + lookUpMeasurement(L"_dt16"); }

double BlouseNoTuck_calculator::halfSleeveWidthPlusDt17() { return 0.5 * sleeveWidth() + lookUpMeasurement(L"_dt17"); }

double BlouseNoTuck_calculator::quarterArmholeWidthPlusDt18() const {
  return 0.25 * (width8To9() + width9To10()) + lookUpMeasurement(L"_dt18");
}

// ------------------------------------------------------------- calculator: arcs, offsets, rotation

ZcGePoint3d BlouseNoTuck_calculator::arcCentre21To22() {
  const ZcGePoint3d start = lookUpPoint(L"21");
  return ArcCalculator::fromStartEndTangent(start, lookUpPoint(L"22"), start + kAlongY).centre();
}

ZcGePoint3d BlouseNoTuck_calculator::arcCentre9To24() {
  const ZcGePoint3d start = lookUpPoint(L"9");
  return ArcCalculator::fromStartEndTangent(start, lookUpPoint(L"24"), start + kAlongX).centre();
}

// The perpendicular to the radius at "24" is the tangent of the lower arc there, so the two arcs
// join without a corner. The end is "23", not "23p": "23p" is itself found on this circle.
ZcGePoint3d BlouseNoTuck_calculator::arcCentre24To23() {
  const ZcGePoint3d start = lookUpPoint(L"24");
  const ZcGeVector3d tangent = vectorBetween(arcCentre9To24(), start).perpVector();
  return ArcCalculator::fromStartEndTangent(start, lookUpPoint(L"23"), start + tangent).centre();
}

ZcGePoint3d BlouseNoTuck_calculator::arcCentre9To25() {
  const ZcGePoint3d start = lookUpPoint(L"9");
  return ArcCalculator::fromStartEndTangent(start, lookUpPoint(L"25"), start + kAlongX).centre();
}

// This shift and frontShoulderOffset use the same "_dtoff" and the same quarter turn, but start
// from directions that normally run opposite ways, to the right here and to the left on the front.
// One shoulder line then rises as the other drops. With "_dtoff" 0 the shifted points fall on the
// unshifted ones.
ZcGeVector3d BlouseNoTuck_calculator::backShoulderOffset() {
  return unitVector(lookUpPoint(L"18"), lookUpPoint(L"15")).perpVector() * lookUpMeasurement(L"_dtoff");
}

ZcGeVector2d BlouseNoTuck_calculator::frontShoulderOffset() {
  const ZcGeVector3d offset =
      unitVector(lookUpPoint(L"23"), lookUpPoint(L"21")).perpVector() * lookUpMeasurement(L"_dtoff");
  return {offset.x, offset.y};
}

// Compares the slope of "24" - "9" with the slope it would have if the drop were h - "_dt30" at
// the same length. For a vector (40, -30) and "_dt30" 2, the angle is asin(0.6) - asin(0.56),
// about 2.8 degrees, and the turned vector drops 28 instead of 30. With "_dt30" 0 nothing turns.
double BlouseNoTuck_calculator::sleeveRotationAngle() {
  const ZcGeVector3d v = vectorBetween(lookUpPoint(L"24"), lookUpPoint(L"9"));
  const double length = v.length();
  // Guards the divisions below when "9" and "24" coincide.
  if (!(length > 0.0)) return 0.0;
  const double h = std::fabs(v.y);
  return arcSine(h / length) - arcSine((h - lookUpMeasurement(L"_dt30")) / length);
}

ZcGeMatrix3d BlouseNoTuck_calculator::sleeveRotation() {
  const double angle = sleeveRotationAngle();
  return ZcGeMatrix3d::rotation(angle, ZcGeVector3d::kZAxis, lookUpPoint(L"24g"));
}

// ------------------------------------------------------------- calculator: construction

void BlouseNoTuck_calculator::calculate() {
  // Clearing comes before the measurement check, so a calculator without measurements keeps no
  // points from an earlier run.
  clearPoints();
  if (!hasMeasurements()) return;
  // A step that fails ends the run; what it stored before stays. The
  // calculator has no error path of its own, so nothing is printed.
  try {
    build();
  } catch (...) {
  }
}

// "23" is the shoulder length away from "21" and as far from "10" as "19" is: in effect "19" swung
// about "10" until the front shoulder fits the back one plus "_dt12". "19" serves as the reference
// between the two circle intersections.
ZcGePoint3d BlouseNoTuck_calculator::point23() {
  return inPlace().pointByDistancesByName(L"21", frontShoulderLength(), L"10", height10To19(), L"19");
}

// The hem leaves the slanted back centre line "1" - "5" at a right angle and stops at the vertical
// through "9". "9p" must be stored first.
ZcGePoint3d BlouseNoTuck_calculator::point28() {
  const ZcGePoint3d five = storedPoint(L"5");
  const ZcGeVector3d square = vectorBetween(five, storedPoint(L"1")).perpVector();
  return inPlace().lineIntersectionNamesPoint(L"9", L"9p", L"5", five + square);
}

// Moving the shoulder would leave a gap or an overlap at the curve's end. Intersecting with the
// curve's own circle lengthens or shortens the curve without changing its shape.
ZcGePoint3d BlouseNoTuck_calculator::onMovedFrontShoulder(const ZcGePoint3d& centre, const wchar_t* through,
                                                          const wchar_t* reference) {
  const ZcGeVector2d offset = frontShoulderOffset();
  const ZcGeLine2d shoulder(lookUpPoint(L"21").convert2d() + offset, lookUpPoint(L"23").convert2d() + offset);
  return inPlace().arcLineIntersectionByName(circleThrough(centre, point(through)), shoulder, reference);
}

// "24g" stands on the same vertical as "2R", so the two intersections lie equally far to its left
// and right; the reference 200 to the right selects the right one. With radius 250 and "24g" 70
// above "2R", "5R" comes 240 to the right, and that is the sleeve width.
ZcGePoint3d BlouseNoTuck_calculator::point5R() {
  const ZcGePoint3d at2R = lookUpPoint(L"2R");
  const ZcGeCircArc2d cap(lookUpPoint(L"24g").convert2d(), sleeveCapRadius());
  const ZcGeLine2d biceps(at2R.convert2d(), at2R.convert2d() + ZcGeVector2d(100.0, 0.0));
  return arcLineIntersection(cap, biceps, at2R + ZcGeVector3d(200.0, 0.0, 0.0));
}

ZcGePoint3d BlouseNoTuck_calculator::point9g() {
  ZcGePoint3d carried = lookUpPoint(L"24g") + vectorBetween(lookUpPoint(L"24"), lookUpPoint(L"9"));
  return carried.transformBy(sleeveRotation());
}

// A line through "9g" parallel to "24g" - "4Rp", cut off at the sleeve's lower edge "4R" - "7R".
ZcGePoint3d BlouseNoTuck_calculator::point7Rr() {
  const ZcGePoint3d at9g = lookUpPoint(L"9g");
  const ZcGeVector3d along = vectorBetween(lookUpPoint(L"24g"), lookUpPoint(L"4Rp"));
  return lineIntersection(lookUpPoint(L"4R"), lookUpPoint(L"7R"), at9g, at9g + along);
}

// The order is binding: a step may read only points stored above it, and the length methods read
// them too. Widths from "8" to "11" are counted from "7" on the slanted back centre line, not from
// "2".
void BlouseNoTuck_calculator::build() {
  setPoint(L"1", origin());
  setPoint(L"2", pointBelow(L"1", depth1To2()));
  setPoint(L"3", pointBelow(L"1", depth1To3()));
  setPoint(L"4", pointBelow(L"1", depth1To4()));
  setPoint(L"5", pointLeftOf(L"4", lookUpMeasurement(L"_dt19")));
  setPoint(L"6", inPlace().lineIntersectionNamesPoint(L"1", L"5", L"3", storedPoint(L"3") + kAlongX));
  setPoint(L"7", inPlace().lineIntersectionNamesPoint(L"1", L"5", L"2", storedPoint(L"2") + kAlongX));
  setPoint(L"8", pointLeftOf(L"7", width7To8()));
  setPoint(L"9", pointLeftOf(L"8", width8To9()));
  setPoint(L"10", pointLeftOf(L"9", width9To10()));
  setPoint(L"11", pointLeftOf(L"10", width10To11()));
  setPoint(L"12", pointLeftOf(L"3", width2To11()));
  setPoint(L"13", pointLeftOf(L"4", width2To11()));
  setPoint(L"14", pointLeftOf(L"1", neckWidth()));
  setPoint(L"15", pointAbove(L"14", lookUpMeasurement(L"_dt20")));
  setPoint(L"16", pointLeftOf(L"1", width2To8()));
  setPoint(L"17", pointBelow(L"16", lookUpMeasurement(L"Rv1")));
  setPoint(L"17p", pointAbove(L"8", halfDistance8To17()));
  // The negative distance goes from "17" away from "15", so the shoulder line is lengthened past
  // "17" by "Rv2".
  setPoint(L"18", inPlace().pointAlongNames(L"17", L"15", -lookUpMeasurement(L"Rv2")));
  setPoint(L"19", pointAbove(L"10", height10To19()));
  setPoint(L"20", pointAbove(L"12", height12To20()));
  setPoint(L"21", pointRightOf(L"20", neckWidthPlusDt11()));
  setPoint(L"22", pointBelow(L"20", neckWidthPlusSp()));
  setPoint(L"23", point23());
  setPoint(L"24", pointAbove(L"10", height10To24()));
  setPoint(L"8p", pointAbove(L"8", quarterDistance8To17()));
  setPoint(L"25", pointLeftOf(L"8p", 20.0));
  setPoint(L"9p", inPlace().lineIntersectionNamesPoint(L"3", L"12", L"9", storedPoint(L"9") + kAlongY));
  setPoint(L"9pa", pointLeftOf(L"9p", lookUpMeasurement(L"_dt21")));
  setPoint(L"9pb", pointRightOf(L"9p", lookUpMeasurement(L"_dt22")));
  setPoint(L"13p", pointBelow(L"13", lookUpMeasurement(L"_dt23")));
  setPoint(L"28", point28());
  setPoint(L"28p", inPlace().lineIntersectionNamesPoint(L"4", L"13", L"9", storedPoint(L"9") + kAlongY));
  setPoint(L"15p", lookUpPoint(L"15") + backShoulderOffset());
  setPoint(L"18p", lookUpPoint(L"18") + backShoulderOffset());
  // Both shoulder ends have to be settled before the sleeve, whose height and width depend on
  // "23p" and "18p".
  setPoint(L"21p", onMovedFrontShoulder(arcCentre21To22(), L"21", L"21"));
  setPoint(L"23p", onMovedFrontShoulder(arcCentre24To23(), L"24", L"23"));
  setPoint(L"8pp", inPlace().lineIntersectionNamesPoint(L"2", L"8", L"18p", storedPoint(L"18p") + kAlongY));
  buildSleeve();
}

// Works from the finished armhole. "5R" must precede "6R", "7R" and the half widths, since
// sleeveWidth is the distance "2R" - "5R"; "24g", "24" and "9" must precede "9g".
void BlouseNoTuck_calculator::buildSleeve() {
  const double armholeWidth = width8To9() + width9To10();
  // "3R" sits on the chest level, so with equal "_dt5", "_dt6" and "_dt13" the point "24g" comes
  // out at the same height as "24".
  setPoint(L"3R", pointRightOf(L"2", lookUpMeasurement(L"_dt24")));
  setPoint(L"1R", pointAbove(L"3R", 0.5 * armholeHeightsSum()));
  setPoint(L"2R", pointBelow(L"1R", sleeveCapHeight()));
  setPoint(L"4R", pointBelow(L"3R", lookUpMeasurement(L"_dt14")));
  setPoint(L"24g", pointAbove(L"3R", 0.25 * armholeWidth));
  setPoint(L"5R", point5R());
  setPoint(L"6R", pointRightOf(L"3R", sleeveWidth()));
  setPoint(L"7R", pointRightOf(L"4R", sleeveWidth()));
  setPoint(L"8R", pointRightOf(L"2R", halfSleeveWidthPlusDt16()));
  // Half the distance to "8R", so half of "_dt16" enters as well: a width of 240 and "_dt16" 10
  // put "8R" at 130 and "9R" at 65.
  setPoint(L"9R", pointRightOf(L"2R", 0.5 * inPlace().distance(L"2R", L"8R")));
  setPoint(L"10R", pointLeftOf(L"6R", halfSleeveWidthPlusDt17()));
  setPoint(L"11R", pointBelow(L"5R", quarterArmholeWidthPlusDt18()));
  setPoint(L"11Rp", inPlace().pointAlongNames(L"11R", L"8R", lookUpMeasurement(L"_dt25")));
  setPoint(L"12R", pointBetweenNames(L"24g", L"9R"));
  setPoint(L"10Rp", pointBetweenNames(L"10R", L"11Rp"));
  // "8Rr" and "8Rs" are the middle points of the two upper cap arcs; "_dt26" and "_dt27" set how
  // far each arc stands off its chord.
  setPoint(L"8Rr", inPlace().perpendicularFromMidpoint(L"12R", L"8R", lookUpMeasurement(L"_dt26")));
  setPoint(L"8Rs", inPlace().perpendicularFromMidpoint(L"8R", L"11R", lookUpMeasurement(L"_dt27")));
  setPoint(L"4Rp", pointRightOf(L"4R", lookUpMeasurement(L"_dt28")));
  setPoint(L"7Rp", pointLeftOf(L"7R", lookUpMeasurement(L"_dt29")));
  setPoint(L"9g", point9g());
  setPoint(L"7Rr", point7Rr());
}

// ------------------------------------------------------------- sketch

namespace {

const TopLine kConstruction[] = {{L"1", L"4"},   {L"2", L"11"},  {L"3", L"12"},   {L"4", L"13"},
                                 {L"14", L"15"}, {L"1", L"16"},  {L"8", L"16"},   {L"15", L"18"},
                                 {L"13", L"20"}, {L"20", L"21"}, {L"10", L"19"},  {L"10", L"20"},
                                 {L"21", L"23"}, {L"9", L"28p"}, {L"10", L"23p"}, {L"8pp", L"18p"}};
const TopLine kSleeveConstruction[] = {{L"1R", L"4R"}, {L"2R", L"5R"}, {L"24g", L"9R"},
                                       {L"5R", L"7R"}, {L"12R", L"8R"}, {L"8R", L"11R"},
                                       {L"3R", L"6R"}, {L"4R", L"7R"},  {L"10R", L"11Rp"}};
// Together with the arcs of drawLayer2 these lines close the front outline: "9", "9pa", "28",
// "13p", "22", "21p", "23p", "24" and back to "9". A renamed or removed end point opens it.
const TopLine kFront[] = {{L"9", L"9pa"}, {L"28", L"9pa"}, {L"13p", L"22"}, {L"21p", L"23p"}};
const TopLine kBack[] = {{L"1", L"5"}, {L"5", L"28"}, {L"28", L"9pb"}, {L"9pb", L"9"}, {L"15p", L"18p"}};
// Two curves link "24g" with "11R": one over "12R" and "8R", the other through "9g" and "10Rp".
// The lines supply the straight edges.
const TopLine kSleeve[] = {{L"24g", L"12R"}, {L"24g", L"4Rp"}, {L"7Rp", L"4Rp"}, {L"7Rp", L"11R"}, {L"9g", L"7Rr"}};
const wchar_t* const kPointLabels[] = {
    L"1",   L"2",   L"3",   L"4",   L"5",   L"6",   L"7",   L"8",   L"8p",  L"9",   L"9p",  L"9pa", L"9pb", L"10",
    L"11",  L"12",  L"13",  L"14",  L"15",  L"16",  L"17",  L"18",  L"19",  L"20",  L"21",  L"22",  L"23",  L"24",
    L"25",  L"28",  L"28p", L"13p", L"15p", L"18p", L"21p", L"23p", L"1R",  L"2R",  L"3R",  L"4R",  L"5R",  L"6R",
    L"7R",  L"24g", L"8R",  L"9R",  L"10R", L"10Rp", L"11R", L"11Rp", L"12R", L"8Rr", L"8Rs", L"9g",  L"7Rr"};

constexpr Adesk::UInt16 kSleeveColour = 11;

}  // namespace

BlouseNoTuck_sketch::~BlouseNoTuck_sketch() = default;

BlouseNoTuck_sketch& BlouseNoTuck_sketch::createCalculator() {
  installCalculator<BlouseNoTuck_calculator>();
  return *this;
}

void BlouseNoTuck_sketch::draw() {
  DynamicGrid_sketch::draw();
  // The sleeve comes last because it switches the drawing colour itself.
  if (drawsGrid()) drawSleeve();
}

// Unlike layers 2 and 3, this one does not call the DynamicGrid_sketch version.
void BlouseNoTuck_sketch::drawLayer1() {
  guarded([this] {
    drawLinesBetween(kConstruction);
    BlouseNoTuck_calculator* calculator = garmentCalculator();
    if (!calculator) return;
    // Ends at "21", on the unmoved shoulder; layer 2 draws the same circle to "21p".
    sketchArcBulge(*this, calculator->arcCentre21To22(), point(L"22"), point(L"21"));
    drawLinesBetween(kSleeveConstruction);
  });
}

void BlouseNoTuck_sketch::drawLayer2() {
  guarded([this] {
    DynamicGrid_sketch::drawLayer2();
    drawLinesBetween(kFront);
    BlouseNoTuck_calculator* calculator = garmentCalculator();
    if (!calculator) return;
    sketchArcBulge(*this, calculator->arcCentre21To22(), point(L"22"), point(L"21p"));
    sketchArcBulge(*this, calculator->arcCentre9To24(), point(L"9"), point(L"24"));
    sketchArcBulge(*this, calculator->arcCentre24To23(), point(L"24"), point(L"23p"));
    // "13p" - "22" is vertical, so the horizontal start makes the hem meet the front centre line
    // at a right angle.
    const ZcGePoint3d hem = point(L"13p");
    sketchTangentArc(*this, hem, point(L"28"), hem + kAlongX);
  });
}

void BlouseNoTuck_sketch::drawLayer3() {
  guarded([this] {
    DynamicGrid_sketch::drawLayer3();
    drawLinesBetween(kBack);
    if (!garmentCalculator()) return;
    // The front arc "9" - "24" is horizontal at "9" too, so the two armhole halves run into each
    // other smoothly there.
    const ZcGePoint3d underarm = point(L"9");
    sketchTangentArc(*this, underarm, point(L"25"), underarm + kAlongX);
    sketchArc3Points(*this, point(L"25"), point(L"18"), point(L"18p"));
    const ZcGePoint3d neckline[] = {point(L"1"), point(L"15"), point(L"15p")};
    // The back neckline leaves "1" horizontally to the left and reaches "15p" in the direction of
    // the shoulder shift.
    sketchSpline(*this, neckline, -kAlongX, vectorBetween(point(L"15"), point(L"15p")));
  });
}

void BlouseNoTuck_sketch::drawSleeve() {
  guarded([this] {
    useColorIndex(kSleeveColour);
    drawLinesBetween(kSleeve);
    sketchArc3Points(*this, point(L"12R"), point(L"8Rr"), point(L"8R"));
    sketchArc3Points(*this, point(L"8R"), point(L"8Rs"), point(L"11R"));
    // "10Rp" lies between "10R" and "11Rp", so the two arcs starting here leave in opposite
    // directions along one line and form a smooth curve.
    const ZcGePoint3d underarm = point(L"10Rp");
    sketchTangentArc(*this, underarm, point(L"11R"), point(L"11Rp"));
    drawSleeveCapArc();
    sketchTangentArc(*this, underarm, point(L"9g"), point(L"10R"));
  });
}

void BlouseNoTuck_sketch::drawSleeveCapArc() {
  BlouseNoTuck_calculator* calculator = garmentCalculator();
  if (!calculator) return;
  ZcGePoint3d centre = calculator->arcCentre9To24();
  // Shift first, then turn, as in point9g: the turn is about "24g", where the shift has just
  // brought "24". Since "9g" went through the same two moves, both ends are equally far from the
  // moved centre.
  centre.transformBy(ZcGeMatrix3d::translation(vectorBetween(point(L"24"), point(L"24g"))));
  centre.transformBy(calculator->sleeveRotation());
  sketchArcBulge(*this, centre, point(L"9g"), point(L"24g"));
}

void BlouseNoTuck_sketch::drawPointNames() { drawPointNamesOf(kPointLabels); }
