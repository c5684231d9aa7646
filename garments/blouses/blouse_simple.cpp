/*
 * Builds the pattern of a blouse from body measurements as a set of named points, then joins those
 * points with lines, arcs and splines. calculate() runs the back, the front and the sleeve in that
 * order; each stage reads points stored before it, so steps cannot be moved freely. The small
 * value functions hold the drafting formulas and read measurements, stored points or both. The
 * sketch looks the points up by name and adds curve directions and a few helper points of its own.
 */
#include "blouse_simple.h"

#include <cmath>
#include <utility>

#include "arc_tools.h"
#include "geometry.h"
#include "uige_circle.h"

namespace {

// The order of the entries matters: kListed takes the first twelve by position, so a new listed
// key goes in before "_dt1" and the span length grows with it, while further "_dt" keys can be
// appended at the end.
const wchar_t* const kKeys[] = {
    L"ZWo",   L"opx",   L"ot",    L"obt",   L"RvRv",  L"RX1",   L"RvN",   L"SDR",   L"dK1",   L"dK2",   L"dK3",
    L"dK4",   L"_dt1",  L"_dt2",  L"_dt3",  L"_dt4",  L"_dt5",  L"_dt6",  L"_dt7",  L"_dt8",  L"_dt9",  L"_dt10",
    L"_dt11", L"_dt12", L"_dt13", L"_dt14", L"_dt15", L"_dt16", L"_dt17", L"_dt18", L"_dt19", L"_dt20", L"_dt21",
    L"_dt22", L"_dt23", L"_dt24", L"_dt25", L"_dt26", L"_dt27", L"_dt28", L"_dt29", L"_dt30"};
// The body and garment measurements and the design parameters "dK": the first twelve keys.
const std::span<const wchar_t* const> kListed(kKeys, 12);

constexpr double kPi = 3.141592653589793;
constexpr double kTwoPi = 6.283185307179586;
constexpr Adesk::UInt16 kSleeveColorIndex = 11;

const ZcGeVector3d kAlongX(1.0, 0.0, 0.0);
const ZcGeVector3d kAlongY(0.0, 1.0, 0.0);

// Each armhole arc is measured along the arc the drawing shows. A tangent
// arc is drawn the shorter way round its circle: the sweep between its two
// angles, brought within a half turn (the plain difference of the angles
// runs negative, or the long way round, whenever the circle's zero direction
// lies between its ends).
double shorterSweep(double angleDifference) {
  // Both angles must lie within one turn, so that their difference stays within two pi. Angles of
  // 6.2 and 0.1 differ by 6.1, more than a half turn, and give 6.283 - 6.1 = 0.183. The order of
  // the two angles does not matter.
  const double sweep = std::fabs(angleDifference);
  return sweep > kPi ? kTwoPi - sweep : sweep;
}

// The sweep of the arc drawn from a through m to b on the arc's circle: the
// counter-clockwise sweep from its start angle to its end angle (through the
// zero direction when the end angle is the smaller), the rest of the turn
// for an arc drawn clockwise.
double sweepThrough(const ArcCalculator& arc, const ZcGePoint3d& a, const ZcGePoint3d& m, const ZcGePoint3d& b) {
  const double start = arc.startAngle();
  const double end = arc.endAngle();
  // With start 5.5 and end 0.5 the arc passes the zero direction and measures 6.283 - 5.5 + 0.5 =
  // 1.283. Equal angles take the second branch and count as a full turn.
  const double counterClockwise = start < end ? end - start : kTwoPi - start + end;
  // The z of the cross product is negative when the way from a by m to b turns clockwise. Three
  // points in line give 0 and keep the counter-clockwise sweep.
  return (m - a).crossProduct(b - a).z < 0.0 ? kTwoPi - counterClockwise : counterClockwise;
}

}  // namespace

VELMORA_GARMENT_DEFINE(BlouseSimple, L"BlouseSimple", L"BLOUSESIMPLE", L"BlouseSimple.Entity", makeBlouseSimple,
                       {.keys = kKeys, .defaults = &garmentDefaults<BlouseSimple_Measurements>,
                        .nameString = L"BlouseSimple", .listedKeys = kListed})

// ------------------------------------------------------------- entity

BlouseSimple::~BlouseSimple() = default;

// ------------------------------------------------------------- calculator: values

BlouseSimple_calculator::~BlouseSimple_calculator() = default;

// The two shares add up to 0.375: a "ZWo" of 1600 gives 400 + 200 = 600, to which "_dt1" is added.
double BlouseSimple_calculator::hipDepth() { return m(L"ZWo") * 0.25 + m(L"_dt1") + m(L"ZWo") * 0.125; }
double BlouseSimple_calculator::chestDepth() { return m(L"opx") * 0.1 + m(L"ZWo") * 0.05 + m(L"_dt2"); }
double BlouseSimple_calculator::waistDepth() { return m(L"ZWo") * 0.25 + m(L"_dt3"); }
double BlouseSimple_calculator::neckWidth() { return m(L"opx") * 0.05 + m(L"_dt5"); }
double BlouseSimple_calculator::backWidth() { return m(L"opx") * 0.2 + m(L"_dt7"); }
double BlouseSimple_calculator::armholeWidth() { return m(L"opx") * 0.1 + m(L"_dt8"); }
double BlouseSimple_calculator::frontWidth() { return m(L"opx") * 0.2 + m(L"_dt13"); }
double BlouseSimple_calculator::bustPointOffset() { return m(L"opx") * 0.1 + m(L"_dt14"); }
// "Tx" lies level with "T", so this extra twentieth of "opx" lifts "Ax" above the level of "Sy":
// by 45 for an "opx" of 900.
double BlouseSimple_calculator::frontLength() { return waistDepth() + m(L"opx") * 0.05; }
double BlouseSimple_calculator::frontNeckDepth() { return m(L"_dt15") + neckWidth(); }
double BlouseSimple_calculator::quarterWaist() { return m(L"ot") * 0.25 + m(L"_dt19"); }
double BlouseSimple_calculator::elbowDepth() { return m(L"RvN") * 0.5 + m(L"_dt22"); }
// Values measured between stored points hold only once both ends have been set. A distance carries
// no sign, so a point moved to the other side by a negative allowance still gives a positive
// value.
double BlouseSimple_calculator::backNeckWidth() { return inPlace().distance(L"Sy", L"S"); }
double BlouseSimple_calculator::sideShift() { return inPlace().distance(L"P", L"P1"); }
double BlouseSimple_calculator::backWidthShift() { return inPlace().distance(L"P", L"Pc"); }
double BlouseSimple_calculator::shoulderHeight() { return inPlace().distance(L"Pc", L"A"); }
double BlouseSimple_calculator::frontShoulderHeight() { return m(L"_dt16") + shoulderHeight(); }
double BlouseSimple_calculator::frontShoulderLength() { return inPlace().distance(L"Svp", L"Rv") + m(L"_dt17"); }
double BlouseSimple_calculator::frontNeckWidth() {
  const double opx = m(L"opx");
  // The limits are strict: an "opx" of exactly 1200 adds 10, and one of exactly 1000 adds nothing.
  return backNeckWidth() + (opx > 1200.0 ? 20.0 : opx > 1000.0 ? 10.0 : 0.0);
}
// Needs "G1", which is why calculateSleeve() sets that point before the ones placed with this
// width or with capOffset().
double BlouseSimple_calculator::capWidth() { return inPlace().distance(L"R", L"G1"); }
double BlouseSimple_calculator::capOffset() { return capWidth() * 0.5 + m(L"_dt23"); }
double BlouseSimple_calculator::capStep() { return inPlace().distance(L"G", L"G4") * 0.5 + m(L"_dt24"); }

double BlouseSimple_calculator::capHeightBase() {
  const ZcGePoint3d l1 = storedPoint(L"L1");
  // The turn is the angle at "L1" between the directions to "Lc" and to "L3". Only a local copy of
  // "Rv" is rotated; the stored point, which the armhole and the drawing use, stays where it was.
  const double turn = angleXY(l1, storedPoint(L"L3")) - angleXY(l1, storedPoint(L"Lc"));
  ZcGePoint3d rv = storedPoint(L"Rv");
  rv.transformBy(ZcGeMatrix3d::rotation(turn, ZcGeVector3d::kZAxis, l1));
  return inPlace().distance(L"Pl", L"Rvpp") + distanceToLine(rv, storedPoint(L"P"), storedPoint(L"Px"));
}

// Adds radius times sweep for each arc: a radius of 100 with a sweep of 1.2 contributes 120. An
// exception from an arc that cannot be built passes through pointG1() and calculateSleeve() and is
// caught in calculate().
double BlouseSimple_calculator::armholeLength() {
  const ZcGePoint3d lp = storedPoint(L"Lp");
  const ZcGePoint3d p1 = storedPoint(L"P1");
  const ZcGePoint3d c1 = storedPoint(L"C1");
  const ZcGePoint3d rv = storedPoint(L"Rv");
  const ArcCalculator frontUpper = ArcCalculator::fromStartEndTangent(lp, storedPoint(L"Rvpp"), lp + kAlongY);
  const ArcCalculator frontLower = ArcCalculator::fromStartEndTangent(lp, storedPoint(L"P1pp"), lp - kAlongY);
  const ArcCalculator backLower = ArcCalculator::fromStartEndTangent(p1, c1, p1 + kAlongX);
  // The back upper arc bows toward the back centre line: its sweep usually
  // runs through the direction +X seen from its centre.
  const ZcGePoint3d bow = ::midPoint(c1, rv) + kAlongX * (inPlace().distance(L"Rv", L"A") * 0.9);
  // The bow of 0.9 times the distance "Rv"-"A" is repeated in drawLayer3(). The two have to change
  // together, or the sleeve would be fitted to a length other than that of the drawn arc.
  const ArcCalculator backUpper = ArcCalculator::fromThreePoints(c1, rv, bow);
  return shorterSweep(frontUpper.startAngle() - frontUpper.endAngle()) * frontUpper.radius() +
         shorterSweep(frontLower.endAngle() - frontLower.startAngle()) * frontLower.radius() +
         shorterSweep(backLower.endAngle() - backLower.startAngle()) * backLower.radius() +
         sweepThrough(backUpper, c1, bow, rv) * backUpper.radius();
}

// ------------------------------------------------------------- calculator: points

ZcGePoint3d BlouseSimple_calculator::pointA2() {
  // The circle about "X1" runs through "App", so "A2" keeps the distance of "App" from the bust
  // point. As the vertical stands frontNeckWidth() to the left of "Pl", "Al", placed the same
  // distance right of "A2", comes back above "Pl".
  const ZcGePoint3d x = pointLeftOf(L"Pl", frontNeckWidth());
  const UIGe_Circle circle(storedPoint(L"X1"), inPlace().distance(L"X1", L"App"));
  // A vertical that misses the circle gives the reference point "App".
  const ZcGePoint3d app = storedPoint(L"App");
  ZcGePoint3d a2 = app;
  if (!lineCircleIntersection(UIGe_Segment{x, x + kAlongY}, circle, a2, app)) return app;
  return a2;
}

// Finds the shoulder end from two lengths, one measured from "A2" and one from "Pl". "A1" stands
// straight above "Pl" on the second circle, so the meeting point nearer to it is the one wanted;
// at equal distances b is returned.
ZcGePoint3d BlouseSimple_calculator::pointRvpp() {
  const UIGe_Circle shoulder(storedPoint(L"A2"), frontShoulderLength());
  const UIGe_Circle height(storedPoint(L"Pl"), frontShoulderHeight());
  ZcGePoint3d a;
  ZcGePoint3d b;
  const int count = shoulder.intersectionsInto(height, a, b);
  const ZcGePoint3d a1 = storedPoint(L"A1");
  if (count == 0) return a1;  // circles that miss: the reference point
  if (count == 1) return a;   // circles that touch: their one point
  return a.distanceTo(a1) < b.distanceTo(a1) ? a : b;
}

ZcGePoint3d BlouseSimple_calculator::pointG1() {
  // The radius is half the armhole: a length of 440 puts "G1" 220 from "RL", on the horizontal
  // through "R". The point 100 right of "R" is the reference point for the intersection.
  const UIGe_Circle circle(storedPoint(L"RL"), armholeLength() * 0.5);
  const ZcGePoint3d r = storedPoint(L"R");
  ZcGePoint3d g1;
  if (!lineCircleIntersection(UIGe_Segment{r, r + kAlongX}, circle, g1, pointRightOf(L"R", 100.0))) {
    throw Zcad::eInvalidInput;
  }
  return g1;
}

void BlouseSimple_calculator::calculate() {
  // The old points and the old stop flag go first, even without measurements: the calculator is
  // then empty but does not count as stopped.
  clearPoints();
  stopped_ = false;
  if (!hasMeasurements()) return;
  // A sleeve cap that cannot be built stops the construction here, keeping
  // the points stored before it: the host never sees the failure.
  try {
    // The front hangs on back points such as "P1", "T1" and "D1", and the sleeve needs the armhole
    // points of both, so this order is fixed.
    calculateBack();
    calculateFront();
    calculateSleeve();
  } catch (...) {
    stopped_ = true;
  }
}

void BlouseSimple_calculator::calculateBack() {
  // The line X-Y with the horizontal through Z.
  const auto withHorizontal = [this](const wchar_t* x, const wchar_t* y, const wchar_t* z) {
    return lineIntersectionNamesPoint(x, y, z, pointLeftOf(z, 1.0));
  };
  setPoint(L"Sy", origin());
  setPoint(L"B", pointBelow(L"Sy", hipDepth()));
  setPoint(L"L", pointBelow(L"Sy", m(L"ZWo") * 0.05));
  setPoint(L"P", pointBelow(L"Sy", chestDepth()));
  setPoint(L"T", pointBelow(L"Sy", waistDepth()));
  // Tilts the back centre line. "Ly", "Py" and "Ty" take a share of "_dt4" in proportion to their
  // depth: with "B" 600 and "P" 200 below "Sy" and "_dt4" at 30, "Py" lies 10 left of "P".
  setPoint(L"By", pointLeftOf(L"B", m(L"_dt4")));
  setPoint(L"Ly", withHorizontal(L"By", L"Sy", L"L"));
  setPoint(L"Py", withHorizontal(L"By", L"Sy", L"P"));
  setPoint(L"Ty", withHorizontal(L"By", L"Sy", L"T"));
  setPoint(L"S", pointLeftOf(L"Sy", neckWidth()));
  setPoint(L"Sv", pointAbove(L"S", m(L"_dt6")));
  setPoint(L"Svp", pointBelow(L"Sv", m(L"_dt29")));
  setPoint(L"L2", pointLeftOf(L"S", m(L"dK2")));
  setPoint(L"Pc", pointLeftOf(L"Py", backWidth()));
  setPoint(L"PL", pointLeftOf(L"Pc", armholeWidth()));
  // The back takes two thirds of the armhole width and calculateFront() gives "Pl" the remaining
  // third beyond "P1pp". A width of 150 splits into 100 and 50, with "_dt12" as the gap between
  // the pieces.
  setPoint(L"P1", pointLeftOf(L"Pc", armholeWidth() * 2.0 / 3.0));
  const ZcGePoint3d t1 = pointLeftOf(L"T", sideShift());
  setPoint(L"T1", ZcGePoint3d(t1.x, t1.y + m(L"_dt30"), t1.z));
  setPoint(L"B1", pointLeftOf(L"B", sideShift()));
  // "Lc", "Ac", "Tc" and "Bc" share the distance "P"-"Pc" and so stand on one vertical through
  // "Pc", which must be stored before them.
  setPoint(L"Lc", pointLeftOf(L"L", backWidthShift()));
  setPoint(L"Ac", pointLeftOf(L"Sy", backWidthShift()));
  setPoint(L"Tc", pointLeftOf(L"T", backWidthShift()));
  setPoint(L"Bc", pointLeftOf(L"B", backWidthShift()));
  setPoint(L"L1", pointLeftOf(L"Ly", inPlace().distance(L"Ly", L"Lc") * 0.5));
  setPoint(L"A", pointBelow(L"Ac", m(L"dK1")));
  setPoint(L"Rv", pointLeftOf(L"A", m(L"_dt9")));
  // "Ac"-"Sy" is horizontal, so "Rvp" is where the shoulder line passes the level of "Sy". The
  // drawing changes there from the straight shoulder to an arc.
  setPoint(L"Rvp", inPlace().lineIntersectionNames(L"Ac", L"Sy", L"Rv", L"Svp"));
  setPoint(L"C", pointAbove(L"Pc", shoulderHeight() * 0.25));
  setPoint(L"C1", pointLeftOf(L"C", m(L"_dt10")));
  setPoint(L"L3", pointBelow(L"Lc", m(L"_dt11")));
  setPoint(L"T1p", pointLeftOf(L"T1", m(L"_dt28")));
  setPoint(L"Dy", inPlace().pointAlongNames(L"Ty", L"By", m(L"dK3")));
  // The hem line: the perpendicular to the back centre line at Dy.
  const ZcGePoint3d dy = storedPoint(L"Dy");
  // The hem takes its direction from the vector "Ty"-"Dy", so "dK3" has to be non-zero.
  const ZcGePoint3d acrossDy = dy + (dy - storedPoint(L"Ty")).perpVector();
  setPoint(L"D1", inPlace().lineIntersectionNamesPoints(L"P1", L"T1", dy, acrossDy));
  setPoint(L"Dyp", inPlace().lineIntersectionNamesPoints(L"P1", L"T1p", dy, acrossDy));
  setPoint(L"Byp", inPlace().lineIntersectionNames(L"B", L"By", L"P1", L"T1p"));
}

void BlouseSimple_calculator::calculateFront() {
  setPoint(L"P1pp", pointLeftOf(L"P1", m(L"_dt12")));
  setPoint(L"P2", pointBelow(L"P1pp", m(L"_dt21")));
  setPoint(L"Pl", pointLeftOf(L"P1pp", armholeWidth() / 3.0));
  // "Tl" and "Bl" repeat the distance "P"-"Pl" at their own levels, which keeps all three on one
  // vertical. "T1pp" starts from "T1" instead and so takes over its shift by "_dt30".
  setPoint(L"Tl", pointLeftOf(L"T", inPlace().distance(L"P", L"Pl")));
  setPoint(L"T1pp", pointLeftOf(L"T1", inPlace().distance(L"P1", L"P1pp")));
  setPoint(L"Bl", pointLeftOf(L"B", inPlace().distance(L"P", L"Pl")));
  setPoint(L"B1pp", pointLeftOf(L"B", inPlace().distance(L"P", L"P1pp")));
  setPoint(L"Px", pointLeftOf(L"Pl", frontWidth()));
  setPoint(L"X", pointRightOf(L"Px", bustPointOffset()));
  setPoint(L"X1", pointBelow(L"X", m(L"_dt18")));
  setPoint(L"Tx", pointLeftOf(L"Tl", frontWidth()));
  setPoint(L"Bx", pointLeftOf(L"Bl", frontWidth()));
  setPoint(L"Ax", pointAbove(L"Tx", frontLength()));
  setPoint(L"Sx", pointBelow(L"Ax", frontNeckDepth()));
  setPoint(L"Svpp", pointRightOf(L"Ax", backNeckWidth()));
  setPoint(L"App", pointAbove(L"X", inPlace().distance(L"Px", L"Ax")));
  setPoint(L"A1", pointAbove(L"Pl", frontShoulderHeight()));
  setPoint(L"A2", pointA2());
  setPoint(L"Al", pointRightOf(L"A2", frontNeckWidth()));
  setPoint(L"Rvpp", pointRvpp());
  // "A3" lies as far from "A2" as "App" does from "Svpp", and "A4" as far from "X1" as "A3" does.
  // The dart legs "A3"-"X1" and "X1"-"A4" are therefore equally long.
  setPoint(L"A3", inPlace().pointAlongNames(L"A2", L"Rvpp", inPlace().distance(L"Svpp", L"App")));
  setPoint(L"A4", pointAbove(L"X1", inPlace().distance(L"X1", L"A3")));
  setPoint(L"Lp", pointAbove(L"Pl", shoulderHeight() * 0.25));
  setPoint(L"To", pointLeftOf(L"Tl", quarterWaist()));
  setPoint(L"Tv", pointRightOf(L"Tx", bustPointOffset()));
  setPoint(L"Bv", pointRightOf(L"Bx", bustPointOffset()));
  // The front takes its length below "Tx" from the back side line "T1"-"D1", so the back hem must
  // exist by now.
  setPoint(L"Dx", pointBelow(L"Tx", inPlace().distance(L"T1", L"D1") + m(L"_dt20")));
  setPoint(L"Txpp", pointRightOf(L"T1pp", m(L"_dt28")));
  const ZcGePoint3d d1 = storedPoint(L"D1");
  setPoint(L"D1pp", inPlace().lineIntersectionNamesPoint(L"P1pp", L"T1pp", L"D1", d1 + kAlongX));
  setPoint(L"Dxp", inPlace().lineIntersectionNames(L"Dx", L"D1pp", L"P1pp", L"Txpp"));
  setPoint(L"Bxp", inPlace().lineIntersectionNames(L"Bx", L"B", L"P1pp", L"Txpp"));
  setPoint(L"Sxp", storedPoint(L"Sx") + (storedPoint(L"Svpp") - storedPoint(L"Ax")));
}

void BlouseSimple_calculator::calculateSleeve() {
  // The vertical through Z.
  const auto vertical = [this](const wchar_t* z) {
    const ZcGePoint3d p = storedPoint(z);
    return std::make_pair(p, p + kAlongY);
  };
  setPoint(L"G", pointRightOf(L"P", 200.0));
  // Kept in a local because the value is used twice. "R" goes 0.4 of it above "G": a base of 400
  // gives 200 - 40 = 160.
  const double cap = capHeightBase();
  setPoint(L"R", pointAbove(L"G", cap * 0.5 - cap * 0.1));
  setPoint(L"N", pointBelow(L"R", m(L"RvN")));
  setPoint(L"N1", pointBelow(L"N", m(L"_dt27")));
  setPoint(L"E", pointBelow(L"R", elbowDepth()));
  setPoint(L"E2", pointRightOf(L"E", m(L"_dt25")));
  setPoint(L"RL", pointAbove(L"G", armholeWidth() * 0.2));
  setPoint(L"G1", pointG1());
  setPoint(L"E1", pointRightOf(L"E", capWidth()));
  setPoint(L"E3", pointLeftOf(L"E1", m(L"_dt26")));
  setPoint(L"P1p", pointRightOf(L"G", m(L"dK4")));
  const auto [p1p, aboveP1p] = vertical(L"P1p");
  setPoint(L"E4", inPlace().lineIntersectionNamesPoints(L"E", L"E2", p1p, aboveP1p));
  setPoint(L"G2", pointRightOf(L"R", capOffset()));
  setPoint(L"G3", pointRightOf(L"R", capOffset() * 0.5));
  setPoint(L"G4", pointRightOf(L"G", capWidth()));
  setPoint(L"GL", pointBetweenNames(L"RL", L"G3"));
  setPoint(L"G5", pointBelow(L"G1", inPlace().distance(L"G4", L"G1") * 0.25));
  setPoint(L"G6", pointRightOf(L"G", capStep()));
  // d(N, N2) is the hem width "SDR"; a hem narrower than the drop N-N1 has no
  // such point: the radicand stops at 0 and N2 is N1.
  const double sdr = m(L"SDR");
  const double drop = inPlace().distance(L"N", L"N1");
  const double radicand = sdr * sdr - drop * drop;
  // With "SDR" 250 and a drop of 70 the radicand is 62500 - 4900 = 57600, and "N2" lies 240 right
  // of "N1". The slanted hem "N"-"N2" then measures 250.
  setPoint(L"N2", pointRightOf(L"N1", radicand > 0.0 ? std::sqrt(radicand) : 0.0));
  setPoint(L"N3", inPlace().lineIntersectionNamesPoints(L"N", L"N2", p1p, aboveP1p));
  setPoint(L"G2p", pointBelow(L"G2", inPlace().distance(L"G", L"R")));
}

// ------------------------------------------------------------- sketch

namespace {

// The tables hold names that are looked up while drawing. A point renamed in setPoint() has to be
// renamed here too, since the compiler cannot notice a mismatch.
const TopLine kGridLines[] = {
    {L"Sy", L"B"},    {L"Sy", L"By"},   {L"Sy", L"Ac"},   {L"S", L"Sv"},      {L"L1", L"L2"},   {L"Svp", L"Rv"},
    {L"Ac", L"Bc"},   {L"L", L"Lc"},    {L"L1", L"L3"},   {L"C", L"C1"},      {L"P", L"Px"},    {L"P2", L"X1"},
    {L"Al", L"Bl"},   {L"B", L"Bx"},    {L"Ax", L"Bx"},   {L"Ax", L"App"},    {L"Sx", L"Sxp"},  {L"Svpp", L"Sxp"},
    {L"App", L"Bv"},  {L"Tx", L"T"},    {L"T1", L"T1pp"}, {L"P1", L"B1"},     {L"P1pp", L"B1pp"}, {L"P1", L"Byp"},
    {L"P1pp", L"Bxp"}, {L"Al", L"A2"},  {L"A2", L"Rvpp"}, {L"R", L"N1"},      {L"R", L"G1"},    {L"G1", L"E1"},
    {L"RL", L"G3"},   {L"RL", L"G1"},   {L"G", L"G4"},    {L"G6", L"G5"},     {L"G5", L"G2"},   {L"G2", L"G2p"},
    {L"E", L"E1"},    {L"N1", L"N2"},   {L"N", L"N3"}};

// These lines leave the outline open from "P1pp" round to "Sx"; the armhole arcs, the dart and the
// neck arc in drawLayer2() close it.
const TopLine kFrontLines[] = {{L"Sx", L"Dx"}, {L"Dx", L"Dxp"}, {L"P1pp", L"Dxp"}};
// The shoulder dart to the bust point.
const TopLine kFrontDart[] = {{L"Rvpp", L"A3"}, {L"A3", L"X1"}, {L"X1", L"A4"}, {L"A4", L"Svpp"}};
const TopLine kBackLines[] = {{L"Sy", L"Dy"}, {L"Dy", L"Dyp"}, {L"P1", L"Dyp"}};
const TopLine kSleeveLines[] = {{L"RL", L"E2"}, {L"E2", L"N"},  {L"N", L"N2"},   {L"N2", L"E3"},
                                {L"N3", L"E4"}, {L"P1p", L"E4"}, {L"E3", L"G5"}};

// Helper points such as "Lp", "Rvp" and "G2p" are constructed but carry no label.
const wchar_t* const kLabels[] = {
    L"Sy",  L"P",  L"L",    L"T",   L"B",   L"Py",   L"Ty",  L"Dy",  L"By",  L"Pc",  L"Tc",  L"Bc",  L"T1",
    L"T1p", L"D1", L"B1",   L"P1",  L"T1pp", L"D1pp", L"B1pp", L"P1pp", L"Bl", L"Bv",  L"Bx",  L"Dx",  L"Tl",
    L"Tv",  L"Tx", L"To",   L"PL",  L"Pl",  L"P2",   L"Px",  L"X",   L"X1",  L"Al",  L"A1",  L"A2",  L"A3",
    L"A4",  L"Ax", L"App",  L"Svpp", L"Sx", L"Rvpp", L"S",   L"Sv",  L"A",   L"Ac",  L"L1",  L"L2",  L"L3",
    L"Ly",  L"Lc", L"Rv",   L"C",   L"C1",  L"R",    L"G",   L"GL",  L"G1",  L"G2",  L"G3",  L"G4",  L"G5",
    L"G6",  L"RL", L"E",    L"E1",  L"E2",  L"E3",   L"E4",  L"N",   L"N1",  L"N2",  L"N3"};

// The fifth fit point of the sleeve's under-arm curve lies at this share of
// the way from G6 to G5 (after the points at 0.3 and 0.5).
constexpr double kFifthFitShare = 0.75;

}  // namespace

BlouseSimple_sketch::~BlouseSimple_sketch() = default;

void BlouseSimple_sketch::draw() {
  // startDrawing() is asked first, and when it returns false the calculator is not touched. The
  // stop is tested before anything is drawn, so that no half-built pattern appears.
  if (!startDrawing() || garmentCalculator()->stopped()) return;
  drawLayers();
  drawSleeve();
}

void BlouseSimple_sketch::drawLayer1() {
  drawLinesBetween(kGridLines);
  // The circle that shortens the shoulder dart at the bust point.
  drawCircle(*this, point(L"X1"), calculator()->measurementValue(L"RX1"));
}

void BlouseSimple_sketch::drawLayer2() {
  DynamicGrid_sketch::drawLayer2();
  drawLinesBetween(kFrontLines);
  const ZcGePoint3d p1pp = point(L"P1pp");
  const ZcGePoint3d lp = point(L"Lp");
  sketchArcThroughPoint(*this, p1pp, lp, p1pp + kAlongX);
  sketchArcThroughPoint(*this, lp, point(L"Rvpp"), lp + kAlongY);
  drawLinesBetween(kFrontDart);
  const ZcGePoint3d sx = point(L"Sx");
  sketchArcThroughPoint(*this, sx, point(L"Svpp"), sx + kAlongX);
}

void BlouseSimple_sketch::drawLayer3() {
  DynamicGrid_sketch::drawLayer3();
  drawLinesBetween(kBackLines);
  const ZcGePoint3d p1 = point(L"P1");
  const ZcGePoint3d c1 = point(L"C1");
  const ZcGePoint3d rv = point(L"Rv");
  sketchArcThroughPoint(*this, p1, c1, p1 + kAlongX);
  const double bow = calculator()->distance(L"Rv", L"A") * 0.9;
  sketchArc3Points(*this, c1, ::midPoint(c1, rv) + kAlongX * bow, rv);
  drawLineBetween(L"Rv", L"Rvp");
  // "Rv", "Rvp" and "Svp" lie on one line, so an arc leaving "Rvp" towards "Svp" continues the
  // straight shoulder without a corner and ends at "Sv".
  sketchArcThroughPoint(*this, point(L"Rvp"), point(L"Sv"), point(L"Svp"));
  // The back neckline, square to the back centre line at Sy and to the
  // shoulder line at Sv.
  const ZcGePoint3d fit[] = {point(L"Sy"), point(L"Sv")};
  sketchSpline(*this, fit, (point(L"Sy") - point(L"Py")).perpVector(), (point(L"Svp") - rv).perpVector());
}

void BlouseSimple_sketch::drawSleeve() {
  useColorIndex(kSleeveColorIndex);
  drawLinesBetween(kSleeveLines);
  const ZcGePoint3d rl = point(L"RL");
  const ZcGePoint3d gl = point(L"GL");
  const ZcGePoint3d g2 = point(L"G2");
  const ZcGePoint3d g5 = point(L"G5");
  const ZcGePoint3d g6 = point(L"G6");
  // The extra point halfway between "RL" and "GL", together with the start tangent along the same
  // direction, holds the beginning of the cap close to that straight line.
  const ZcGePoint3d cap[] = {rl, ::midPoint(rl, gl), gl, g2, g5};
  sketchSpline(*this, cap, gl - rl, g5 - g2);
  // The under-arm curve: from RL through P1p, then along G6-G5 to G5.
  GridCalculator& calc = *calculator();
  const double g6g5 = calc.distance(L"G6", L"G5");
  // For a distance "G6"-"G5" of 100 the three middle points lie 30, 50 and 75 from "G6". With the
  // end tangent along the same line, the curve runs into "G5" in the direction of "G6"-"G5".
  const ZcGePoint3d underArm[] = {rl,
                                  point(L"P1p"),
                                  calc.pointAlong(g6, g5, 0.3 * g6g5),
                                  calc.pointAlong(g6, g5, 0.5 * g6g5),
                                  calc.pointAlong(g6, g5, kFifthFitShare * g6g5),
                                  g5};
  sketchSpline(*this, underArm, (rl - point(L"G1")).perpVector(), g5 - g6);
}

void BlouseSimple_sketch::drawPointNames() { drawPointNamesOf(kLabels); }
