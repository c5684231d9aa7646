/*
 * Computes the named points of a dress grid from its measurements and sketches them as
 * construction lines, a front, a back and a sleeve. The calculator stores the points in dependency
 * order; its value rules and point helpers read the measurements and the points stored so far, so
 * many of them work only from a certain step on. The sleeve stage comes last because its width is
 * taken from the lengths of the finished armhole curves. The sketch reads the stored points and
 * asks the same calculator for tangents, arc centres and the dart rotation, which keeps the drawn
 * curves equal to the measured ones.
 */
#include "dress_base.h"

#include <cmath>
#include <optional>

#include "arc_tools.h"
#include "geometry.h"
#include "uige.h"
#include "zcgearrays.h"
#include "zcgecurves.h"

namespace {

// The measurement keys in filing order; the first twenty are listed.
const wchar_t* const kKeys[] = {
    L"ZWo",   L"opx",   L"ot",    L"obt",   L"RvNv",  L"SR",    L"SD",    L"DD",    L"dK1",   L"dT1",   L"dK2",
    L"dKopx", L"dKot",  L"dKobt", L"ZG1",   L"ZD1",   L"ZG2",   L"ZD2",   L"dK3",   L"dK4",   L"_dt1",  L"_dt2",
    L"_dt3",  L"_dt4",  L"_dt5",  L"_dt6",  L"_dt7",  L"_dt8",  L"_dt9",  L"_dt10", L"_dt11", L"_dt12", L"_dt13",
    L"_dt14", L"_dt15", L"_dt16", L"_dt17", L"_dt18", L"_dt19", L"_dt20", L"_dt21", L"_dt22", L"_dt23", L"_dt24",
    L"_dt25", L"_dt26", L"_dt27", L"_dt28", L"_dt29", L"_dt30", L"_dt31", L"_dt32", L"_dt33", L"_dt34", L"_dt35",
    L"_doff", L"_dt36", L"_dt37", L"_dt38", L"_dt39", L"_dt40", L"_dt41", L"_dt42",
};
// A view of the front of kKeys, ending at "dK4", so the "_dt" allowances stay out of the list. The
// cut is by position: a key inserted or moved among the first twenty changes what is listed.
const std::span<const wchar_t* const> kListedKeys(kKeys, 20);

constexpr double kHalfPi = 1.5707963267948966;

// Unit steps. Added to a point they give the second point of a horizontal or vertical line, or a
// point that fixes a horizontal tangent.
const ZcGeVector3d kRight(1.0, 0.0, 0.0);
const ZcGeVector3d kUp(0.0, 1.0, 0.0);

}  // namespace

// ------------------------------------------------------------- entity

VELMORA_GARMENT_DEFINE(DressBase, L"DressBase", L"DRESSBASE", L"DressBase.Entity", makeDressBase,
                       {.keys = kKeys,
                        .defaults = &garmentDefaults<DressBase_Measurements>,
                        .nameString = L"DressBase",
                        .listedKeys = kListedKeys})

DressBase::~DressBase() = default;

// ------------------------------------------------------------- value rules

DressBase_calculator::~DressBase_calculator() = default;

double DressBase_calculator::depthSP() const { return 0.1 * m(L"opx") + m(L"_dt29") + m(L"_dt1"); }
double DressBase_calculator::depthST() const { return 0.25 * m(L"ZWo") + m(L"_dt2"); }
// Not the sum of depthSP and depthST: it shares their opx and ZWo parts but has its own allowances
// "_dt3" and "_dt4". With opx 900, ZWo 1600 and zero allowances the three depths are 90, 400 and
// 490.
double DressBase_calculator::depthSB() const {
  return 0.1 * m(L"opx") + m(L"_dt3") + 0.25 * m(L"ZWo") + m(L"_dt4");
}
// First of three shares that lay out the chest line from "P1" to "P4". Their factors add up to
// half of opx and the whole of dKopx, so changing one factor alone alters the total width. With
// opx 900, dKopx 100 and the allowances and DD zero: 126.5 + 155.5 + 268 = 550, which is 450 +
// 100.
double DressBase_calculator::eighthOpxPlusDt6() const {
  return 0.125 * m(L"opx") + m(L"_dt6") + 0.14 * m(L"dKopx");
}
double DressBase_calculator::eighthOpxPlusDt7DD() const {
  return 0.125 * m(L"opx") + m(L"_dt7") + 0.43 * m(L"dKopx") + m(L"DD");
}
double DressBase_calculator::quarterOpxPlusDt8() const {
  return 0.25 * m(L"opx") + m(L"_dt8") + 0.43 * m(L"dKopx");
}
// With thirdOverDD this splits the middle chest share, less DD, in two. "P5" is set off from "P2"
// by the two thirds and "P6" from "P3" by the third, so what remains between "P5" and "P6" is
// exactly DD.
double DressBase_calculator::twoThirdsOverDD() const {
  return (eighthOpxPlusDt7DD() - m(L"DD")) * 0.6666666666666666;
}
double DressBase_calculator::thirdOverDD() const { return (eighthOpxPlusDt7DD() - m(L"DD")) / 3; }
double DressBase_calculator::twentiethOpxPlusDt9Dt10() const {
  return 0.05 * m(L"opx") + m(L"_dt9") + m(L"_dt10");
}

double DressBase_calculator::baseLengthByOpx() const {
  static constexpr struct {
    double upTo;
    double length;
  } kSteps[] = {{800, 118},  {840, 120},  {880, 122},  {920, 124},  {960, 126},  {1000, 128},
                {1040, 130}, {1100, 133}, {1160, 136}, {1220, 139}, {1280, 142}, {1340, 145}};
  const double opx = m(L"opx");
  // The bounds ascend and are inclusive, and the first one not below opx wins: 920 gives 124, 921
  // gives 126. The table must stay sorted for this to work.
  for (const auto& step : kSteps) {
    if (opx <= step.upTo) return step.length;
  }
  return 148;
}

double DressBase_calculator::lengthS3R1() const { return baseLengthByOpx() + m(L"dK1") + m(L"dT1"); }
// The shoulder length without dT1. The back shoulder "S3" - "R1" includes dT1, while the front
// shoulder "S9" - "R3" is built on this shorter length.
double DressBase_calculator::minusDT1() const { return lengthS3R1() - m(L"dT1"); }
double DressBase_calculator::depthSPMinusDt12() const { return depthSP() - m(L"_dt12"); }
double DressBase_calculator::tenthOpxPlusDt13() const { return 0.1 * m(L"opx") + m(L"_dt13"); }
double DressBase_calculator::quarterZWoPlusDt14Dt15() const {
  return 0.25 * m(L"ZWo") + m(L"_dt14") + m(L"_dt15");
}
double DressBase_calculator::quarterOpxPlusDt16() const { return 0.25 * m(L"opx") + m(L"_dt16"); }
double DressBase_calculator::distRP2PlusDt19() { return inPlace().distance(L"P2", L"R") + m(L"_dt19"); }
double DressBase_calculator::distS4P9() { return inPlace().distance(L"P9", L"S4"); }
double DressBase_calculator::quarterOtPlusDt20() const { return 0.25 * m(L"ot") + m(L"_dt20"); }
double DressBase_calculator::quarterOtPlusDt21() const { return quarterOtPlusDt20() + m(L"_dt21"); }
double DressBase_calculator::distB5B6() { return inPlace().distance(L"B6", L"B5"); }
// What is left for the back hip once the front part "B5" - "B6" is taken from half of obt plus
// dKobt. Needs "B5" and "B6" stored, so it can be used only after the front hip points.
double DressBase_calculator::halfObtMinusB5B6() { return 0.5 * m(L"obt") + m(L"dKobt") - distB5B6(); }
double DressBase_calculator::distPP2() { return inPlace().distance(L"P", L"P2"); }
double DressBase_calculator::halfPP2PlusDt22() { return 0.5 * inPlace().distance(L"P", L"P2") + m(L"_dt22"); }
// The back's share of the waist: the front already takes a quarter of ot from "T2" to "T7" and the
// third from "T2" to "T5". With ot 700, dKot 40, "_dt20" zero and a third of 40 this is 390 - 215
// = 175.
double DressBase_calculator::halfOtMinusShares() const {
  return 0.5 * m(L"ot") + m(L"dKot") - (quarterOtPlusDt20() + thirdOverDD());
}
double DressBase_calculator::distT1T8() { return inPlace().distance(L"T1", L"T8"); }
// One quarter of the waist surplus "T1" - "T8", adjusted by "_dt30". It is used three times, for
// "T4p", "T5p" and the full width of the dart at "T10"; the dart at "T9" takes the fourth quarter
// through quarterDt31. A surplus of 100 with zero allowances gives 25 at each place. A new use
// would take out more than the surplus.
double DressBase_calculator::quarterDt30() { return 0.25 * distT1T8() + m(L"_dt30"); }
double DressBase_calculator::quarterDt31() { return 0.25 * distT1T8() + m(L"_dt31"); }
double DressBase_calculator::distB1B7() { return inPlace().distance(L"B1", L"B7"); }

// ------------------------------------------------------------- points

ZcGePoint3d DressBase_calculator::computeR3() {
  // The first radius equals the height of "R2" above "P3", because "R" - "P2" measures
  // depthSPMinusDt12. "R3" is therefore "R2" swung about "P3" by a chord of 0.05 opx, 45 for opx
  // 900, and keeps its distance from "P3".
  return inPlace().arcArcIntersectionByName(circleAbout(lookUpPoint(L"P3"), distRP2PlusDt19()),
                                  circleAbout(lookUpPoint(L"R2"), 0.05 * m(L"opx")), L"R");
}

// "S9" lies as far from "P9" as "S4" does, which gives the dart with its tip at "P9" two equal
// legs. The second circle fixes the front shoulder length from "R3".
ZcGePoint3d DressBase_calculator::computeS9() {
  return inPlace().arcArcIntersectionByName(circleAbout(lookUpPoint(L"P9"), distS4P9()),
                                            circleAbout(lookUpPoint(L"R3"), minusDT1()), L"S4");
}

ZcGePoint3d DressBase_calculator::computeT4p() {
  const ZcGePoint3d moved = pointRightOf(L"T4", quarterDt30());
  return {moved.x, moved.y + m(L"_dt32"), moved.z};
}

ZcGePoint3d DressBase_calculator::computeT5p() {
  const ZcGePoint3d moved = pointLeftOf(L"T5", quarterDt30());
  return {moved.x, moved.y + m(L"_dt33"), moved.z};
}

// Carries the distance "P9" - "S10" over to the vertical leg through "P9", so that "S10" and "S11"
// match when the two legs are laid together.
ZcGePoint3d DressBase_calculator::computeS11() { return pointAbove(L"P9", inPlace().distance(L"P9", L"S10")); }
ZcGePoint3d DressBase_calculator::computeS3p() {
  return inPlace().perpendicularOffsetPoint(L"R1", L"S3", L"S3", m(L"_doff"));
}
ZcGePoint3d DressBase_calculator::computeR1p() {
  return inPlace().perpendicularOffsetPoint(L"R1", L"S3", L"R1", m(L"_doff"));
}
ZcGePoint3d DressBase_calculator::computeR3p() { return offsetAtR3(); }

// The shoulder line "R3" - "S10" is shifted by "_doff", and the dart leg from "P9" is cut by the
// shifted line. Taking the plain offset at "S10" instead would leave the dart leg. computeS11p
// does the same for the other leg with the line "S11" - "S6".
ZcGePoint3d DressBase_calculator::computeS10p() {
  const ZcGePoint3d atS10 = offsetAtS10();
  const ZcGePoint3d atR3 = offsetAtR3();
  return inPlace().lineIntersectionNamesPoints(L"P9", L"S10", atS10, atR3);
}

ZcGePoint3d DressBase_calculator::computeS11p() {
  const ZcGePoint3d atS6 = offsetAtS6();
  const ZcGePoint3d atS11 = offsetAtS11();
  return inPlace().lineIntersectionNamesPoints(L"S4", L"P9", atS6, atS11);
}

// Cuts the upper neck arc "S8" - "S6" with the shifted shoulder line. The arc is rebuilt in the
// plane from three points, its middle one fixing which way round it runs. As "S6p" stays on the
// same circle, the front layer can draw "S8" - "S6p" with the same tangent at "S8".
ZcGePoint3d DressBase_calculator::computeS6p() {
  const ZcGePoint3d S8 = lookUpPoint(L"S8");
  const ZcGePoint3d S6 = lookUpPoint(L"S6");
  const ArcCalculator arc = ArcCalculator::fromStartEndTangent(S8, S6, tangentPointAtS8());
  const ZcGeCircArc2d bounded(xy(S8), xy(arc.midPoint()), xy(S6));
  const ZcGePoint3d atS6 = offsetAtS6();
  const ZcGePoint3d atS11 = offsetAtS11();
  return inPlace().arcLineIntersectionByName(bounded, lineThrough(atS6, atS11), L"S8");
}

// Where the vertical through "C1" meets the shifted back shoulder line, so both "S3p" and "R1p"
// must be stored first.
ZcGePoint3d DressBase_calculator::computeC1p() {
  return inPlace().lineIntersectionNamesPoint(L"S3p", L"R1p", L"C1", lookUpPoint(L"C1") + kUp);
}

// Turns a local copy, so the stored "R1p" keeps its place for the arc centre and the armhole
// lengths that still read it.
ZcGePoint3d DressBase_calculator::computeR1pt() {
  ZcGePoint3d turned = lookUpPoint(L"R1p");
  return turned.transformBy(dartRotation());
}

// Moves the midpoint "R3a" off the chord "P10" - "R3" at right angles by "_dt35", which gives the
// front armhole its hollow. A negative allowance puts the point on the other side of the chord.
ZcGePoint3d DressBase_calculator::computeR3b() {
  return lookUpPoint(L"R3a") + m(L"_dt35") * unitVector(lookUpPoint(L"P10"), lookUpPoint(L"R3")).perpVector();
}

void DressBase_calculator::computeIntermediatePoints() {
  const ZcGePoint3d O = centreArcP11R1p();
  const std::optional<DartEnds> dart =
      dartEnds(O, O.distanceTo(lookUpPoint(L"P11")), lookUpPoint(L"C"), lookUpPoint(L"C1"), m(L"_dt34"));
  // Without dart ends neither name is stored, and none is left over from an earlier run because
  // calculate clears the points first. The rotation, "R1pt" and the back armhole lengths all look
  // these two points up.
  if (!dart) return;
  setPoint(L"Ca", dart->lower);
  setPoint(L"Cb", dart->upper);
}

ZcGePoint3d DressBase_calculator::offsetAtR3() {
  return inPlace().perpendicularOffsetPoint(L"R3", L"S10", L"R3", m(L"_doff"));
}
ZcGePoint3d DressBase_calculator::offsetAtS10() {
  return inPlace().perpendicularOffsetPoint(L"R3", L"S10", L"S10", m(L"_doff"));
}
ZcGePoint3d DressBase_calculator::offsetAtS11() {
  return inPlace().perpendicularOffsetPoint(L"S11", L"S6", L"S11", m(L"_doff"));
}
ZcGePoint3d DressBase_calculator::offsetAtS6() {
  return inPlace().perpendicularOffsetPoint(L"S11", L"S6", L"S6", m(L"_doff"));
}
ZcGePoint3d DressBase_calculator::pointC() { return lookUpPoint(L"C"); }

ZcGePoint3d DressBase_calculator::centreArcP11R1p() {
  return ArcCalculator::fromStartEndTangent(lookUpPoint(L"P11"), lookUpPoint(L"R1p"), pointC()).centre();
}

ZcGePoint3d DressBase_calculator::centreArcS7S8() {
  return ArcCalculator::fromStartEndTangent(lookUpPoint(L"S7"), lookUpPoint(L"S8"), tangentPointAtS7()).centre();
}

ZcGePoint3d DressBase_calculator::tangentPointAtS7() { return lookUpPoint(L"S7") + kRight; }

// The tangent stands at right angles to the radius of the arc "S7" - "S8" at "S8". The upper neck
// arc built on it shares that tangent line, so the two arcs join without a corner.
ZcGePoint3d DressBase_calculator::tangentPointAtS8() {
  const ZcGePoint3d S8 = lookUpPoint(L"S8");
  return S8 + (S8 - centreArcS7S8()).perpVector();
}

// The direction is perpendicular to the side line "P6" - "T5p", so the front armhole arc meets
// that line at a right angle. "T5p" has to be stored first.
ZcGePoint3d DressBase_calculator::tangentPointAtP6() {
  const ZcGePoint3d P6 = lookUpPoint(L"P6");
  return P6 + unitVector(P6, lookUpPoint(L"T5p")).perpVector();
}

ZcGeMatrix3d DressBase_calculator::dartRotation() {
  return turnAbout(lookUpPoint(L"C1"), lookUpPoint(L"Cb"), lookUpPoint(L"Ca"));
}

FitCurve DressBase_calculator::frontArmholeCurve() {
  const ZcGePoint3d R3p = lookUpPoint(L"R3p");
  return {{R3p, lookUpPoint(L"R3b"), lookUpPoint(L"P10"), lookUpPoint(L"P12")},
          R3p - lookUpPoint(L"R3"),
          ZcGeVector3d(0.0, -1.0, 0.0)};
}

// ------------------------------------------------------------- armhole lengths

// Each armhole arc is measured along the arc the drawing shows (the back's
// bulge arcs about centreArcP11R1p, the front's and the underarm's tangent
// arcs): the shorter way round its circle between its two points. Measured
// counter-clockwise from the first point to the second, an arc drawn
// clockwise would count the long way round: the front arc "P6" - "P12" of
// the standard size five times its drawn length, and the sleeve cap, built on
// half the armhole, far too wide.
double DressBase_calculator::arcCbR1p() {
  // The centre belongs to the whole arc "P11" - "R1p", and "Cb" and "Ca" are found on that same
  // circle. This piece and arcP11Ca together leave out the dart opening between "Ca" and "Cb",
  // which is not part of the closed armhole.
  const ZcGePoint3d O = centreArcP11R1p();
  const ZcGePoint3d Cb = lookUpPoint(L"Cb");
  const ZcGePoint3d R1p = lookUpPoint(L"R1p");
  return drawnArcLength(ArcCalculator::fromCentreRadiusPoints(O, O.distanceTo(R1p), Cb, R1p), Cb, R1p);
}

double DressBase_calculator::arcP11Ca() {
  const ZcGePoint3d O = centreArcP11R1p();
  const ZcGePoint3d P11 = lookUpPoint(L"P11");
  const ZcGePoint3d Ca = lookUpPoint(L"Ca");
  return drawnArcLength(ArcCalculator::fromCentreRadiusPoints(O, O.distanceTo(P11), P11, Ca), P11, Ca);
}

double DressBase_calculator::ccwArcP6P12() {
  const ZcGePoint3d P6 = lookUpPoint(L"P6");
  const ZcGePoint3d P12 = lookUpPoint(L"P12");
  return drawnArcLength(ArcCalculator::fromStartEndTangent(P6, P12, tangentPointAtP6()), P6, P12);
}

double DressBase_calculator::arcP5P11() {
  const ZcGePoint3d P5 = lookUpPoint(L"P5");
  const ZcGePoint3d P11 = lookUpPoint(L"P11");
  return drawnArcLength(ArcCalculator::fromStartEndTangent(P5, P11, P5 + kRight), P5, P11);
}

double DressBase_calculator::arcP6P12() {
  const ZcGePoint3d P6 = lookUpPoint(L"P6");
  const ZcGePoint3d P12 = lookUpPoint(L"P12");
  // The arc is rebuilt through its middle point and measured from "P12" back to "P6". The middle
  // point fixes which of the two ways round the circle is meant.
  const ZcGePoint3d M = arcMidPoint(P6, P12, tangentPointAtP6());
  return inPlace().curveLengthBetweenNames(ZcGeCircArc2d(xy(P12), xy(M), xy(P6)), L"P12", L"P6");
}

double DressBase_calculator::splineR3pP12() { return frontArmholeCurve().length(); }

// ------------------------------------------------------------- the construction

void DressBase_calculator::calculate() {
  // Cleared before the check, so a calculator without measurements ends up with no points instead
  // of those of a previous run.
  clearPoints();
  if (!hasMeasurements()) return;
  guarded([&] {
    setPoint(L"S", origin());
    setPoint(L"D", pointBelow(L"S", m(L"SD")));
    setPoint(L"P", pointBelow(L"S", depthSP()));
    setPoint(L"T", pointBelow(L"S", depthST()));
    setPoint(L"B", pointBelow(L"S", depthSB()));
    setPoint(L"T1", pointLeftOf(L"T", m(L"_dt5")));
    setPoint(L"B1", pointLeftOf(L"B", m(L"_dt5")));
    setPoint(L"D1", pointLeftOf(L"D", m(L"_dt5")));
    // The centre back line "S" - "T1" slants by "_dt5" over the waist depth, and "P1" is where it
    // crosses the chest level. With depths of 200 and 400 and "_dt5" 20, "P1" lies 10 left of "P".
    // The chest shares that follow start here, not at "P".
    setPoint(L"P1", inPlace().lineIntersectionNamesPoint(L"S", L"T1", L"P", storedPoint(L"P") + kRight));
    setPoint(L"P2", pointLeftOf(L"P1", eighthOpxPlusDt6()));
    setPoint(L"P3", pointLeftOf(L"P2", eighthOpxPlusDt7DD()));
    setPoint(L"P4", pointLeftOf(L"P3", quarterOpxPlusDt8()));
    // "P", "T", "B" and "D" lie on one vertical, so setting off a distance from "P" on another
    // level puts the new point straight below the old one. The same step is used for many points
    // further on. It relies on the measured point lying left of "P", as a distance carries no
    // sign.
    const double widthPP4 = inPlace().distance(L"P", L"P4");
    setPoint(L"T3", pointLeftOf(L"T", widthPP4));
    setPoint(L"B3", pointLeftOf(L"B", widthPP4));
    setPoint(L"D2", pointLeftOf(L"D", widthPP4));
    setPoint(L"P5", pointLeftOf(L"P2", twoThirdsOverDD()));
    setPoint(L"P6", pointRightOf(L"P3", thirdOverDD()));
    setPoint(L"S1", pointLeftOf(L"S", inPlace().distance(L"P", L"P2")));
    setPoint(L"S2", pointLeftOf(L"S", twentiethOpxPlusDt9Dt10()));
    setPoint(L"S3", pointAbove(L"S2", m(L"_dt11")));
    setPoint(L"R", pointBelow(L"S1", m(L"_dt12")));
    setPoint(L"R1", inPlace().pointAlongNames(L"S3", L"R", lengthS3R1()));
    // "R" stands depthSPMinusDt12 above "P2", so "C" is halfway up that height and "P7" a quarter.
    // With a depth of 200 and "_dt12" 20 they are 90 and 45 above "P2".
    setPoint(L"C", pointAbove(L"P2", 0.5 * depthSPMinusDt12()));
    setPoint(L"P7", pointAbove(L"P2", 0.25 * depthSPMinusDt12()));
    setPoint(L"P8", pointRightOf(L"P4", tenthOpxPlusDt13()));
    setPoint(L"T6", pointLeftOf(L"T", inPlace().distance(L"P", L"P8")));
    setPoint(L"S4", pointAbove(L"T6", quarterZWoPlusDt14Dt15()));
    setPoint(L"P9", pointBelow(L"S4", quarterOpxPlusDt16()));
    // "P4" and "P8" are on one level and "S4" is straight above "P8", so this height brings "S5"
    // level with "S4".
    setPoint(L"S5", pointAbove(L"P4", inPlace().distance(L"P8", L"S4")));
    setPoint(L"S6", pointRightOf(L"S5", twentiethOpxPlusDt9Dt10()));
    setPoint(L"S7", pointBelow(L"S5", twentiethOpxPlusDt9Dt10() + m(L"_dt17")));
    setPoint(L"S8", inPlace().pointAlongNames(L"S5", L"P3", twentiethOpxPlusDt9Dt10() + m(L"_dt18")));
    setPoint(L"R2", pointAbove(L"P3", depthSPMinusDt12() + m(L"_dt19")));
    setPoint(L"R3", computeR3());
    setPoint(L"S9", computeS9());
    // The length set off is the distance between "S6" and "S4", which lie tenthOpxPlusDt13 and
    // twentiethOpxPlusDt9Dt10 from the vertical through "P4". With opx 900 and zero allowances it
    // is 90 - 45 = 45. Both sides of the dart thus carry the same piece of shoulder.
    setPoint(L"S10", inPlace().pointAlongNames(L"S9", L"R3", tenthOpxPlusDt13() - twentiethOpxPlusDt9Dt10()));
    setPoint(L"P12", pointAbove(L"P3", 0.25 * (twoThirdsOverDD() + thirdOverDD())));
    setPoint(L"T2", pointLeftOf(L"T", inPlace().distance(L"P", L"P3")));
    setPoint(L"T7", pointLeftOf(L"T2", quarterOtPlusDt20()));
    // Half the width by which the front's chest share exceeds its waist share, set off to each
    // side of "T6". Shares of 240 and 200 give 20 on each side, a dart 40 wide. The hip dart at
    // "B8" follows the same rule.
    const double waistDart = 0.5 * (quarterOpxPlusDt8() - quarterOtPlusDt20());
    setPoint(L"T6p", pointLeftOf(L"T6", waistDart));
    setPoint(L"T6pp", pointRightOf(L"T6", waistDart));
    setPoint(L"B2", pointLeftOf(L"B", inPlace().distance(L"P", L"P3")));
    setPoint(L"B4", pointLeftOf(L"B", inPlace().distance(L"P", L"P5")));
    setPoint(L"B5", pointLeftOf(L"B", inPlace().distance(L"P", L"P6")));
    setPoint(L"B6", pointLeftOf(L"B2", quarterOtPlusDt21()));
    setPoint(L"B7", pointRightOf(L"B4", halfObtMinusB5B6()));
    setPoint(L"B8", pointLeftOf(L"B", inPlace().distance(L"P", L"P8")));
    const double hipDart = 0.5 * (quarterOpxPlusDt8() - quarterOtPlusDt21());
    setPoint(L"B8p", pointLeftOf(L"B8", hipDart));
    setPoint(L"B8pp", pointRightOf(L"B8", hipDart));
    setPoint(L"T4", pointLeftOf(L"T", inPlace().distance(L"P", L"P5")));
    setPoint(L"T8", pointRightOf(L"T4", halfOtMinusShares()));
    setPoint(L"C1", pointRightOf(L"C", halfPP2PlusDt22()));
    setPoint(L"T4p", computeT4p());
    setPoint(L"T5", pointLeftOf(L"T", inPlace().distance(L"P", L"P6")));
    setPoint(L"T5p", computeT5p());
    // Puts "T9" straight below "C1". With "P" - "P2" 160 and "_dt22" 10, "C1" is 90 right of "C"
    // and "T9" 70 left of "T", both 70 left of "S".
    setPoint(L"T9", pointLeftOf(L"T", distPP2() - halfPP2PlusDt22()));
    setPoint(L"T9a", pointLeftOf(L"T9", 0.5 * quarterDt31()));
    setPoint(L"T9b", pointRightOf(L"T9", 0.5 * quarterDt31()));
    setPoint(L"T10", pointLeftOf(L"T", inPlace().distance(L"P", L"P2")));
    setPoint(L"T10a", pointLeftOf(L"T10", 0.5 * quarterDt30()));
    setPoint(L"T10b", pointRightOf(L"T10", 0.5 * quarterDt30()));
    // The distance "B1" - "B7" is shared equally between back and front: 30 moves "B9" 15 to the
    // left of "B4" and "B10" 15 to the right of "B5". The hem points "D9" and "D10" are then set
    // straight below them.
    setPoint(L"B9", pointLeftOf(L"B4", 0.5 * distB1B7()));
    setPoint(L"D9", pointLeftOf(L"D", inPlace().distance(L"B", L"B9")));
    setPoint(L"B10", pointRightOf(L"B5", 0.5 * distB1B7()));
    setPoint(L"D10", pointLeftOf(L"D", inPlace().distance(L"B", L"B10")));
    setPoint(L"D8", pointLeftOf(L"D", inPlace().distance(L"B", L"B8")));
    // "S11" has to come before "S6p" and "S11p", since the shifted shoulder line of both runs
    // through its offset.
    setPoint(L"S11", computeS11());
    setPoint(L"S3p", computeS3p());
    setPoint(L"R1p", computeR1p());
    setPoint(L"R3p", computeR3p());
    setPoint(L"S10p", computeS10p());
    setPoint(L"S6p", computeS6p());
    setPoint(L"S11p", computeS11p());
    setPoint(L"C1p", computeC1p());
    setPoint(L"P11", pointLeftOf(L"P7", m(L"dK2")));
    // Needs "P11", "R1p", "C" and "C1", and has to precede "R1pt", whose rotation is defined by
    // "Ca" and "Cb".
    computeIntermediatePoints();
    setPoint(L"R1pt", computeR1pt());
    // Drops "R1pt" straight down to the chest line. The height between the two is the back armhole
    // depth used for the sleeve cap, measured with the dart closed.
    setPoint(L"P2p", inPlace().lineIntersectionNamesPoint(L"P1", L"P2", L"R1pt", storedPoint(L"R1pt") + kUp));
    setPoint(L"T11", pointAbove(L"T9", m(L"ZG1")));
    setPoint(L"T12", pointBelow(L"T9", m(L"ZD1")));
    setPoint(L"T13", pointAbove(L"T10", m(L"ZG2")));
    setPoint(L"T14", pointBelow(L"T10", m(L"ZD2")));
    setPoint(L"B12", pointLeftOf(L"B", inPlace().distance(L"T", L"T9")));
    setPoint(L"B14", pointLeftOf(L"B", inPlace().distance(L"T", L"T10")));
    setPoint(L"D8p", pointLeftOf(L"D", inPlace().distance(L"B", L"B8p")));
    setPoint(L"D8pp", pointLeftOf(L"D", inPlace().distance(L"B", L"B8pp")));
    setPoint(L"P10", inPlace().lineIntersectionNamesPoint(L"P3", L"R2", L"P7", storedPoint(L"P7") + kRight));
    setPoint(L"R3a", ::midPoint(storedPoint(L"R3"), storedPoint(L"P10")));
    setPoint(L"R3b", computeR3b());
    // Last in the run, because the sleeve measures armhole curves that need "R3b", "P10", "Ca",
    // "Cb" and "R1p". If it throws, the bodice and skirt points are already stored.
    computeDoublePrimePoints();
  });
}

// ------------------------------------------------------------- the sleeve stage

double DressBase_calculator::distP3R3p() { return inPlace().distance(L"R3p", L"P3"); }
double DressBase_calculator::distP2pR1pt() { return inPlace().distance(L"R1pt", L"P2p"); }
double DressBase_calculator::fifthShareDt23() const {
  return 0.2 * (twoThirdsOverDD() + thirdOverDD()) + m(L"_dt23");
}
double DressBase_calculator::halfN1PppPlusDt25() { return 0.5 * inPlace().distance(L"Ppp", L"N1") + m(L"_dt25"); }
double DressBase_calculator::quarterShareDt26() const {
  return 0.25 * (twoThirdsOverDD() + thirdOverDD()) + m(L"_dt26");
}
double DressBase_calculator::halfR1ppR2ppPlusDt27() { return 0.5 * inPlace().distance(L"R1pp", L"R2pp") + m(L"_dt27"); }
double DressBase_calculator::valueP2ppPppDt28() { return 0.5 * inPlace().distance(L"Ppp", L"P2pp") + m(L"_dt28"); }

double DressBase_calculator::halfSumPlusDt42() {
  // Five pieces make up the armhole from the front shoulder to the back one; the gap DD between
  // "P5" and "P6" and the dart opening are not counted. Pieces of 150, 100, 60, 90 and 80 add up
  // to 480 and give a radius of 240 plus "_dt42".
  const double spline = splineR3pP12();
  const double front = ccwArcP6P12();
  const double underarm = arcP5P11();
  const double backLower = arcP11Ca();
  const double backUpper = arcCbR1p();
  return 0.5 * (spline + front + underarm + backLower + backUpper) + m(L"_dt42");
}

// "R1pp" is straight above "P1pp", so the circle crosses its level at equal distances to the left
// and right. The last point, 200 right of "Ppp", marks the right-hand side. A radius of 250 with
// "R1pp" 70 above "P1pp" gives a sleeve width of 240. If the radius is shorter than that height
// the two do not meet.
ZcGePoint3d DressBase_calculator::computeR2pp() {
  const ZcGePoint3d R1pp = lookUpPoint(L"R1pp");
  return circleMeetsHorizontal(*this, lookUpPoint(L"P1pp"), halfSumPlusDt42(), R1pp,
                               lookUpPoint(L"Ppp") + ZcGeVector3d(200.0, 0.0, 0.0));
}

// Keeps the slanted hem piece "N2" - "N3" at the length SR while "N3" stays on the level of "N".
// With SR 145 and "N2" 17 above that level, "N3" is 144 to the side.
ZcGePoint3d DressBase_calculator::computeN3() {
  const ZcGePoint3d N = lookUpPoint(L"N");
  return circleMeetsHorizontal(*this, lookUpPoint(L"N2"), m(L"SR"), N, N + ZcGeVector3d(100.0, 0.0, 0.0));
}

ZcGePoint3d DressBase_calculator::computeP6pp() {
  const ZcGePoint3d P1pp = lookUpPoint(L"P1pp");
  const ZcGePoint3d A(P1pp.x, lookUpPoint(L"Ppp").y + m(L"_dt37"), 0.0);
  const double arcLengthP6P12 = arcP6P12();
  // The search aims 10 short of the armhole arc, and the difference between that arc and the one
  // found is added as a straight piece on the level. For an armhole arc of 120 and a found arc of
  // 112, the end moves 8 to the right, so arc and straight piece together make 120.
  const TangentArcEnd search = tangentArcEndByLength(P1pp, A, A + kRight, arcLengthP6P12 - 10.0);
  if (search.outcome == TangentArcEnd::Outcome::kFound) {
    return search.end + (arcLengthP6P12 - search.length) * kRight;
  }
  // Without a long enough trial: the first trial's end (h right of the foot
  // of "P1pp" on the level) moved right by what the quarter circle of radius
  // h leaves of the length: a point on the level, where the construction
  // expects it.
  return search.end + (arcLengthP6P12 - kHalfPi * search.distance) * kRight;
}

ZcGePoint3d DressBase_calculator::computeN4() {
  const ZcGePoint3d T4pp = lookUpPoint(L"T4pp");
  return inPlace().lineIntersectionNamesPoints(L"N2", L"N3", T4pp, T4pp + kUp);
}

ZcGePoint3d DressBase_calculator::computeP6x() { return lookUpPoint(L"P6pp") - m(L"_dt40") * kRight; }

void DressBase_calculator::computeDoublePrimePoints() {
  setPoint(L"Ppp", pointRightOf(L"P", m(L"_dt36")));
  // The mean of the front and back armhole depths. Depths of 190 and 210 place "Rpp" 200 above
  // "Ppp"; "R1pp" is then lowered from there by the fifth share.
  setPoint(L"Rpp", pointAbove(L"Ppp", 0.5 * (distP3R3p() + distP2pR1pt())));
  setPoint(L"R1pp", pointBelow(L"Rpp", fifthShareDt23()));
  setPoint(L"N", pointBelow(L"R1pp", m(L"RvNv")));
  setPoint(L"N1", pointAbove(L"N", m(L"_dt24")));
  setPoint(L"Tpp", pointBelow(L"Ppp", halfN1PppPlusDt25()));
  setPoint(L"P1pp", pointAbove(L"Ppp", 0.25 * (twoThirdsOverDD() + thirdOverDD())));
  setPoint(L"R2pp", computeR2pp());
  setPoint(L"R3pp", pointBelow(L"R2pp", quarterShareDt26()));
  setPoint(L"T2pp", pointRightOf(L"Tpp", m(L"dK3")));
  setPoint(L"N2", pointRightOf(L"N1", m(L"dK3")));
  // The width set by the armhole length is carried down to the waist and chest levels, which keeps
  // "T1pp" and "P2pp" straight below "R2pp".
  const double sleeveWidth = inPlace().distance(L"R1pp", L"R2pp");
  setPoint(L"T1pp", pointRightOf(L"Tpp", sleeveWidth));
  setPoint(L"P2pp", pointRightOf(L"Ppp", sleeveWidth));
  setPoint(L"T3pp", pointLeftOf(L"T1pp", m(L"dK4")));
  setPoint(L"N3", computeN3());
  setPoint(L"R4", pointRightOf(L"R1pp", halfR1ppR2ppPlusDt27()));
  setPoint(L"R5", ::midPoint(storedPoint(L"R1pp"), storedPoint(L"R4")));
  setPoint(L"R6", ::midPoint(storedPoint(L"P1pp"), storedPoint(L"R5")));
  setPoint(L"P3pp", pointLeftOf(L"P2pp", valueP2ppPppDt28()));
  setPoint(L"Pppa", pointAbove(L"Ppp", m(L"_dt37")));
  setPoint(L"P6pp", computeP6pp());
  // Shifts the inner line at the waist by the same amount as "P6pp" on its level. "N4" depends on
  // it, being cut from the hem by the vertical through "T4pp".
  setPoint(L"T4pp", pointRightOf(L"T2pp", inPlace().distance(L"Pppa", L"P6pp")));
  setPoint(L"N4", computeN4());
  setPoint(L"R7", inPlace().perpendicularFromMidpoint(L"R6", L"R4", m(L"_dt38")));
  setPoint(L"R8", inPlace().perpendicularFromMidpoint(L"R4", L"R3pp", m(L"_dt39")));
  setPoint(L"R9", inPlace().pointAlongNames(L"R3pp", L"R4", m(L"_dt41")));
  const double towardsR9 = inPlace().distance(L"P3pp", L"R9");
  // Both points lie on the line "P3pp" - "R9", so the piece "R10" - "R11" is straight and points
  // at "R9". drawSleeve uses that direction for the curve that follows.
  setPoint(L"R10", inPlace().pointAlongNames(L"P3pp", L"R9", 0.25 * towardsR9));
  setPoint(L"R11", inPlace().pointAlongNames(L"P3pp", L"R9", 0.5 * towardsR9));
  setPoint(L"P6x", computeP6x());
}

// ------------------------------------------------------------- drawing

namespace {

const TopLine kLayer1Lines[] = {
    {L"S", L"D"},       {L"D", L"D2"},    {L"B7", L"B3"},    {L"T", L"T3"},     {L"P", L"P4"},    {L"S", L"S1"},
    {L"S2", L"S3"},     {L"R1", L"S3"},   {L"D2", L"S5"},    {L"S4", L"S5"},    {L"S4", L"D8"},   {L"R2", L"B2"},
    {L"P6", L"B5"},     {L"P5", L"B4"},   {L"C1p", L"B12"},  {L"S1", L"B14"},   {L"S4", L"D8"},   {L"P9", L"S10"},
    {L"S9", L"R3"},     {L"P10", L"R3"},  {L"S6", L"S11"},   {L"P10", L"P7"},   {L"Rpp", L"N"},   {L"N", L"N3"},
    {L"N3", L"T3pp"},   {L"N1", L"N2"},   {L"N2", L"N3"},    {L"Tpp", L"T1pp"}, {L"Ppp", L"P2pp"}, {L"P1pp", L"R5"},
    {L"R1pp", L"R2pp"}, {L"R2pp", L"T1pp"},
};

const TopLine kFrontDartLines[] = {
    {L"P9", L"T6p"}, {L"P9", L"T6pp"}, {L"B8p", L"T6p"}, {L"B8pp", L"T6pp"}, {L"B8p", L"D8p"}, {L"B8pp", L"D8pp"},
};

// The front outline goes down to "P9" and up again along the shifted points "S11p" and "S10p",
// leaving the dart open. The curved pieces at neck and armhole are added by drawLayer2.
const TopLine kFrontLines[] = {
    {L"S7", L"D2"},  {L"D2", L"D10"},  {L"B10", L"D10"}, {L"B10", L"T5p"}, {L"P6", L"T5p"},
    {L"S10p", L"R3p"}, {L"S6p", L"S11p"}, {L"S11p", L"P9"}, {L"P9", L"S10p"},
};

const TopLine kBackDartLines[] = {
    {L"T11", L"T9a"},  {L"T11", L"T9b"},  {L"T12", L"T9a"},  {L"T12", L"T9b"},
    {L"T13", L"T10a"}, {L"T13", L"T10b"}, {L"T14", L"T10a"}, {L"T14", L"T10b"},
};

const TopLine kBackLines[] = {
    {L"S", L"T1"}, {L"T1", L"D1"}, {L"D1", L"D9"}, {L"D9", L"B9"}, {L"B9", L"T4p"}, {L"T4p", L"P5"}, {L"R1p", L"S3p"},
};

const TopLine kSleeveLines[] = {
    {L"R3pp", L"T3pp"}, {L"T3pp", L"N3"}, {L"N3", L"N2"},  {L"T4pp", L"N4"}, {L"T4pp", L"P6pp"},
    {L"N2", L"T2pp"},   {L"Pppa", L"T2pp"}, {L"P1pp", L"R6"}, {L"R10", L"R11"}, {L"P6x", L"P6pp"},
};

const wchar_t* const kLabels[] = {
    L"S",    L"D",    L"P",    L"T",    L"B",    L"T1",   L"B1",   L"D1",   L"P1",   L"P2",   L"P3",   L"P4",
    L"P5",   L"P6",   L"T3",   L"B3",   L"D2",   L"S1",   L"S2",   L"S3",   L"R",    L"R1",   L"C",    L"P7",
    L"P8",   L"T6",   L"S4",   L"P9",   L"S5",   L"S6",   L"S7",   L"S8",   L"R2",   L"R3",   L"S9",   L"S10",
    L"P12",  L"T2",   L"T7",   L"T6p",  L"T6pp", L"B2",   L"B4",   L"B5",   L"B6",   L"B7",   L"B8",   L"B8p",
    L"B8pp", L"D8",   L"T4",   L"T8",   L"C1",   L"Ca",   L"Cb",   L"R1p",  L"R1pt", L"P2p",  L"T4p",  L"T5",
    L"T5p",  L"T9",   L"T9a",  L"T9b",  L"T10",  L"T10a", L"T10b", L"B9",   L"B10",  L"B12",  L"B14",  L"C1p",
    L"T11",  L"T12",  L"T13",  L"T14",  L"D9",   L"D10",  L"B9",   L"B10",  L"D8",   L"D8p",  L"D8pp", L"P10",
    L"P11",  L"R3a",  L"R3b",  L"S3p",  L"R3p",  L"S10p", L"S6p",  L"S11",  L"S11p", L"Ppp",  L"Rpp",  L"N",
    L"N1",   L"N2",   L"N3",   L"N4",   L"Tpp",  L"P1pp", L"P2pp", L"P3pp", L"P6pp", L"P6x",  L"R1pp", L"R2pp",
    L"R3pp", L"R4",   L"R5",   L"R6",   L"R7",   L"R8",   L"R9",   L"R10",  L"R11",
};

constexpr Adesk::UInt16 kSleeveColorIndex = 11;

}  // namespace

DressBase_sketch::~DressBase_sketch() = default;

void DressBase_sketch::makeCalculator() { installCalculator<DressBase_calculator>(); }

void DressBase_sketch::draw() {
  DynamicGrid_sketch::draw();
  // Drawn after the layers, so the colour set for the sleeve does not carry over into them.
  if (drawsGrid()) drawSleeve();
}

void DressBase_sketch::drawLayer1() {
  guarded([&] { drawLinesBetween(kLayer1Lines); });
}

void DressBase_sketch::drawLayer2Extra() {
  guarded([&] { drawLinesBetween(kFrontDartLines); });
}

void DressBase_sketch::drawLayer2() {
  guarded([&] {
    DynamicGrid_sketch::drawLayer2();
    drawLinesBetween(kFrontLines);
    DressBase_calculator* calc = garmentCalculator();
    // The straight lines need only stored points and are drawn by now; the curves need the
    // calculator's tangents. The return leaves just the lambda.
    if (!calc) return;
    sketchTangentArc(*this, point(L"S7"), point(L"S8"), calc->tangentPointAtS7());
    sketchTangentArc(*this, point(L"S8"), point(L"S6p"), calc->tangentPointAtS8());
    sketchTangentArc(*this, point(L"P6"), point(L"P12"), calc->tangentPointAtP6());
    drawCurve(calc->frontArmholeCurve());
  });
}

void DressBase_sketch::drawLayer3Extra() {
  guarded([&] { drawLinesBetween(kBackDartLines); });
}

void DressBase_sketch::drawLayer3() {
  guarded([&] {
    DynamicGrid_sketch::drawLayer3();
    drawLinesBetween(kBackLines);
    DressBase_calculator* calc = garmentCalculator();
    if (!calc) return;
    const ZcGePoint3d S3 = point(L"S3");
    const ZcGePoint3d S3p = point(L"S3p");
    const ZcGePoint3d fit[] = {point(L"S"), S3, S3p};
    // The back neck curve leaves "S" horizontally and ends along the offset at "S3", which is
    // perpendicular to the shoulder line, so neck and shoulder meet at a right angle.
    sketchSpline(*this, fit, ZcGeVector3d(-1.0, 0.0, 0.0), S3p - S3);
    const ZcGePoint3d P5 = point(L"P5");
    sketchTangentArc(*this, P5, point(L"P11"), P5 + ZcGeVector3d(1.0, 0.0, 0.0));
    // Two arcs about one centre, with the dart opening left between "Ca" and "Cb". They are the
    // pieces that arcP11Ca and arcCbR1p measure, so a change here has to be made there too.
    sketchArcBulge(*this, calc->centreArcP11R1p(), point(L"P11"), point(L"Ca"));
    sketchArcBulge(*this, calc->centreArcP11R1p(), point(L"Cb"), point(L"R1p"));
    drawLineBetween(L"Ca", L"C1");
    drawLineBetween(L"Cb", L"C1");
    drawRotatedPart();
  });
}

void DressBase_sketch::drawRotatedPart() {
  DressBase_calculator* calc = garmentCalculator();
  if (!calc) return;
  const ZcGePoint3d X = calc->centreArcP11R1p();
  // "R1pt" is passed in its turned position, while "Cb" and "C1p" are the stored points before
  // turning.
  drawTurnedPart(calc->dartRotation(), point(L"C1"), point(L"Cb"), point(L"C1p"), X, point(L"R1pt"));
}

void DressBase_sketch::drawSleeve() {
  guarded([&] {
    useColorIndex(kSleeveColorIndex);
    drawLinesBetween(kSleeveLines);
    const ZcGePoint3d P6x = point(L"P6x");
    sketchTangentArc(*this, P6x, point(L"P1pp"), P6x - ZcGeVector3d(1.0, 0.0, 0.0));
    const ZcGePoint3d P6pp = point(L"P6pp");
    sketchTangentArc(*this, P6pp, point(L"R10"), P6pp + ZcGeVector3d(1.0, 0.0, 0.0));
    // "R9" serves as the tangent point: "R11" lies on the line towards it, so the curve continues
    // "R10" - "R11" without a corner.
    sketchTangentArc(*this, point(L"R11"), point(L"R3pp"), point(L"R9"));
    const ZcGePoint3d R6 = point(L"R6");
    const ZcGePoint3d fit[] = {R6, point(L"R7"), point(L"R4")};
    // "R6" is the midpoint of "P1pp" and "R5", so starting towards "R5" continues the line "P1pp"
    // - "R6" smoothly. The horizontal end direction makes the cap level at "R4".
    sketchSpline(*this, fit, point(L"R5") - R6, ZcGeVector3d(1.0, 0.0, 0.0));
    sketchArc3Points(*this, point(L"R4"), point(L"R8"), point(L"R3pp"));
  });
}

void DressBase_sketch::drawPointNames() {
  guarded([&] { drawPointNamesOf(kLabels); });
}
