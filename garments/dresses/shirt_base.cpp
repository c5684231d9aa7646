/*
 * Drafts a shirt with front, back, sleeve, cuff and collar from named measurements and draws it.
 * The calculator stores points by name in one long sequence, the body first, because the sleeve is
 * sized from the armhole curves and the collar from the neckline lengths. Many small value methods
 * read measurements or distances between stored points, so a caller must have stored those points
 * before. The sketch takes its splines, tangents and arc centres from the calculator that also
 * measures them, which keeps drawn and measured lengths in step.
 */
#include "shirt_base.h"

#include <cmath>
#include <optional>

#include "appdata.h"
#include "arc_tools.h"
#include "geometry.h"
#include "uige.h"
#include "zcgearrays.h"
#include "zcgecurves.h"

namespace {

// The measurement keys in filing order; the first twenty-three are listed.
const wchar_t* const kKeys[] = {
    L"ZWo",   L"opx",   L"ot",    L"obt",   L"DB",    L"DR",    L"Slz",   L"SR",    L"dKot",  L"dKobt", L"dKopx",
    L"dK5",   L"dK6",   L"ZG1",   L"ZD1",   L"ZG2",   L"ZD2",   L"Kws",   L"Kwk",   L"Kmk",   L"Mw",    L"Mor",
    L"Mz",    L"_dt1",  L"_dt2",  L"_dt3",  L"_dt4",  L"_dt5",  L"_dt6",  L"_dt7",  L"_dt8",  L"_dt9",  L"_dt10",
    L"_dt11", L"_dt12", L"_dt13", L"_dt14", L"_dt15", L"_dt16", L"_dt17", L"_dt18", L"_dt19", L"_dt20", L"_dt21",
    L"_dt22", L"_dt23", L"_dt24", L"_dt25", L"_dt26", L"_dt27", L"_dt28", L"_dt29", L"_dt30", L"_dt31", L"_dt32",
    L"_dt33", L"_dt34", L"_dt35", L"_dt36", L"_dt37", L"_dt38", L"_dt39", L"_dt40", L"_dt41", L"_dt42", L"_dt43",
    L"_dt44", L"_dt45",
};
// The count is tied to the order of kKeys: a new listed key has to go in before "_dt1" and raise
// the 23, or "Mz" drops out of the listing.
const std::span<const wchar_t* const> kListedKeys(kKeys, 23);

const ZcGeVector3d kRight(1.0, 0.0, 0.0);
const ZcGeVector3d kUp(0.0, 1.0, 0.0);

// The length of the tangent arc that leaves a along the line a q and ends at
// e, as the drawing shows it (the shorter way round its circle).
double tangentArcLength(const ZcGePoint3d& a, const ZcGePoint3d& e, const ZcGePoint3d& q) {
  return drawnArcLength(ArcCalculator::fromStartEndTangent(a, e, q), a, e);
}

// The length of the shorter arc from a to b on the circle through both that
// is tangent at a to the line a q, measured from the first given point.
double shorterArcLength(const ZcGePoint3d& a, const ZcGePoint3d& b, const ZcGePoint3d& q, bool fromB) {
  // The two ends alone would leave both ways round the circle open; a third point inside the
  // wanted arc settles it. The arc is built to begin at the point the length is measured from.
  const ZcGePoint3d mid = arcMidPoint(a, b, q);
  const ZcGeCircArc2d arc = fromB ? ZcGeCircArc2d(xy(b), xy(mid), xy(a)) : ZcGeCircArc2d(xy(a), xy(mid), xy(b));
  return fromB ? curveLengthBetween(arc, b, a) : curveLengthBetween(arc, a, b);
}

}  // namespace

// ------------------------------------------------------------- entity

VELMORA_GARMENT_DEFINE(ShirtBase, L"ShirtBase", L"SHIRTBASE", L"ShirtBase.Entity", makeShirtBase,
                       {.keys = kKeys,
                        .defaults = &garmentDefaults<ShirtBase_Measurements>,
                        .nameString = L"ShirtBase",
                        .listedKeys = kListedKeys})

ShirtBase::~ShirtBase() = default;

// ------------------------------------------------------------- value rules

ShirtBase_calculator::~ShirtBase_calculator() = default;

// With "opx" 1000, "ZWo" 1760 and the "_dt" values 0, the depths below "S" are 100 for "P", 440
// for "T" and 540 for "B". The last is reckoned from depthST, so "_dt2" moves "T" and "B"
// together.
double ShirtBase_calculator::depthSP() const { return 0.1 * m(L"opx") + m(L"_dt34") + m(L"_dt1"); }
double ShirtBase_calculator::depthST() const { return 0.25 * m(L"ZWo") + m(L"_dt2"); }
double ShirtBase_calculator::depthSB() const { return 0.1 * m(L"opx") + m(L"_dt3") + depthST(); }
double ShirtBase_calculator::twentiethOpxPlusDt11() const { return 0.05 * m(L"opx") + m(L"_dt11"); }
double ShirtBase_calculator::twentiethOpxPlusDt11DK6() const { return twentiethOpxPlusDt11() + m(L"dK6"); }
double ShirtBase_calculator::twentiethOpxPlusDt11Dt15() const { return twentiethOpxPlusDt11() + m(L"_dt15"); }
// This width and the next three set off "P2", "P3", "P5" and "P6" in turn. With "opx" 960 and the
// additions 0 they are 120, 80, 40 and 240, together 480 or half of "opx". The "dKopx" factors
// 0.222, 0.445 (split two thirds to one third) and 0.333 add up to 1, so "dKopx" enters the whole
// width exactly once; changing one factor alone breaks that.
double ShirtBase_calculator::eighthOpxPlusDt5() const {
  return 0.125 * m(L"opx") + m(L"_dt5") + 0.222 * m(L"dKopx");
}
double ShirtBase_calculator::twoThirdsEighthOpxPlusDt6() const {
  return (0.125 * m(L"opx") + m(L"_dt6") + 0.445 * m(L"dKopx")) * 0.6666666666666666;
}
double ShirtBase_calculator::thirdEighthOpxPlusDt8() const {
  return (0.125 * m(L"opx") + m(L"_dt8") + 0.445 * m(L"dKopx")) / 3;
}
double ShirtBase_calculator::quarterOpxPlusDt9() const {
  return 0.25 * m(L"opx") + m(L"_dt9") + 0.333 * m(L"dKopx");
}
double ShirtBase_calculator::tenthOpxPlusDt10() const { return 0.1 * m(L"opx") + m(L"_dt10"); }
double ShirtBase_calculator::quarterOpxPlusDt16() const { return 0.25 * m(L"opx") + m(L"_dt16"); }
double ShirtBase_calculator::quarterEighthOpxPlusDt20() const { return (0.125 * m(L"opx") + m(L"_dt20")) * 0.25; }
double ShirtBase_calculator::fifthEighthOpxPlusDt27() const { return (0.125 * m(L"opx") + m(L"_dt27")) * 0.2; }
// "_dt32" is added before the quarter is taken and "_dt40" after it, so the first counts by a
// quarter and the second in full. With "opx" 960 and both 0 the result is 30.
double ShirtBase_calculator::quarterEighthOpxPlusDt32Dt40() const {
  return (0.125 * m(L"opx") + m(L"_dt32")) * 0.25 + m(L"_dt40");
}
// A third of the width "P1" - "P2", so "T12" stands one third along that width from "T1", shifted
// by "_dt24".
double ShirtBase_calculator::thirdEighthOpxPlusDt5Dt24() const {
  return eighthOpxPlusDt5() * 0.3333333333333333 + m(L"_dt24");
}
double ShirtBase_calculator::quarterOtPlusDt22() const { return 0.25 * m(L"ot") + m(L"_dt22"); }
double ShirtBase_calculator::quarterOtPlusDt22Dt23() const { return quarterOtPlusDt22() + m(L"_dt23"); }
// What the back still has to supply on this line once the front has taken "T4" to "T8". With "ot"
// 800, "dKot" 20 and 240 between those points it is 180. "T4" and "T8" must be stored first, and
// likewise "B4" and "B8" for the next method.
double ShirtBase_calculator::halfOtMinusT4T8() { return 0.5 * m(L"ot") + m(L"dKot") - distT4T8(); }
double ShirtBase_calculator::halfObtMinusB4B8() { return 0.5 * m(L"obt") + m(L"dKobt") - distB4B8(); }

// "opx" 1010 gives (101 - 81) / 40 = 0.5, which is already on a step, hence (4 + 0.5) * 10 = 45.
// Steps of 0.5 become steps of 5 in the result.
double ShirtBase_calculator::stepByOpx() const {
  return (4 + roundToStep((0.1 * m(L"opx") - 81) / 40, 0.5, true)) * 10;
}

// The extra counts from 1000 but starts only above 1010: "opx" 1010 adds nothing, 1020 adds 2.
double ShirtBase_calculator::frontHeightAboveWaist() const {
  const double opx = m(L"opx");
  const double height = depthST() + stepByOpx();
  return opx > 1010 ? height + (opx - 1000) * 0.1 : height;
}

// The distance methods look their points up at each call, so a result holds for the moment of the
// call. distP2R, for one, needs "R", which hangs from "S1", which in turn is set off by distPP2.
double ShirtBase_calculator::distPP2() { return inPlace().distance(L"P", L"P2"); }
double ShirtBase_calculator::distP2R() { return inPlace().distance(L"P2", L"R"); }
double ShirtBase_calculator::distP2RPlusDt14() { return distP2R() + m(L"_dt14"); }
double ShirtBase_calculator::distS3R2() { return inPlace().distance(L"S3", L"R2"); }
double ShirtBase_calculator::distS3R2PlusDt17() { return distS3R2() + m(L"_dt17"); }
double ShirtBase_calculator::distT6T8() { return inPlace().distance(L"T6", L"T8"); }
double ShirtBase_calculator::distT4T8() { return inPlace().distance(L"T4", L"T8"); }
double ShirtBase_calculator::distT1T9() { return inPlace().distance(L"T1", L"T9"); }
double ShirtBase_calculator::distB6B8() { return inPlace().distance(L"B6", L"B8"); }
double ShirtBase_calculator::distB4B8() { return inPlace().distance(L"B4", L"B8"); }
double ShirtBase_calculator::distP13R2pp() { return inPlace().distance(L"P13", L"R2pp"); }
double ShirtBase_calculator::distP5R3p() { return inPlace().distance(L"P5", L"R3p"); }
double ShirtBase_calculator::distP5ppP15() { return inPlace().distance(L"P5pp", L"P15"); }
double ShirtBase_calculator::halfP5ppP15PlusDt33() { return distP5ppP15() * 0.5 + m(L"_dt33"); }
double ShirtBase_calculator::halfP5ppN1PlusDt29() { return inPlace().distance(L"P5pp", L"N1") * 0.5 + m(L"_dt29"); }
double ShirtBase_calculator::distR7R8() { return inPlace().distance(L"R7", L"R8"); }
double ShirtBase_calculator::halfR7R8PlusDt31() { return distR7R8() * 0.5 + m(L"_dt31"); }

// ------------------------------------------------------------- neckline, dart, tangents

ZcGePoint3d ShirtBase_calculator::tangentPointAtS8() { return polarPointXY(lookUpPoint(L"S8"), degToRad(10.0), 10.0); }

// The quarter turn of the radius at "S7" is the first arc's own tangent there, so the second arc
// carries on without a corner. "S8" and "S7" must be stored, because the centre is worked out anew
// from them.
ZcGePoint3d ShirtBase_calculator::tangentPointAtS7() {
  const ZcGePoint3d S7 = lookUpPoint(L"S7");
  return S7 + vectorBetween(centreArcS8S7(), S7).perpVector();
}

// Uses the same leaving point as drawLayer2 does for this arc; a different one would make the
// collar fit a neckline that is not drawn.
double ShirtBase_calculator::arcS8S7() {
  return tangentArcLength(lookUpPoint(L"S8"), lookUpPoint(L"S7"), tangentPointAtS8());
}
double ShirtBase_calculator::arcS7S6p() {
  return tangentArcLength(lookUpPoint(L"S7"), lookUpPoint(L"S6p"), tangentPointAtS7());
}

// C++ leaves the order of the operands of + open; the local makes the arc at "S8" the first to be
// measured.
double ShirtBase_calculator::frontNecklineLength() {
  const double first = arcS8S7();
  return first + arcS7S6p();
}

double ShirtBase_calculator::backNecklineLength() { return backNecklineCurve().length(); }

// The spline leaves "S" square to the centre line "D1" - "S" and ends in the direction from "S3"
// to "S3a". The collar length and the drawing both come from this one curve.
FitCurve ShirtBase_calculator::backNecklineCurve() {
  const ZcGePoint3d S = lookUpPoint(L"S");
  const ZcGePoint3d S3 = lookUpPoint(L"S3");
  const ZcGePoint3d S3a = lookUpPoint(L"S3a");
  return {{S, S3, S3a}, vectorBetween(lookUpPoint(L"D1"), S).perpVector(), S3a - S3};
}

// Starts along "R3" to "R3p", square to the shoulder line, and reaches "P12" going straight down.
// Its length enters the sleeve width, so a change of shape here also moves "R8".
FitCurve ShirtBase_calculator::frontArmholeCurve() {
  const ZcGePoint3d R3p = lookUpPoint(L"R3p");
  return {{R3p, lookUpPoint(L"R5"), lookUpPoint(L"P11"), lookUpPoint(L"P12")},
          R3p - lookUpPoint(L"R3"),
          ZcGeVector3d(0.0, -1.0, 0.0)};
}

// The turn about "Cp" that brings the dart leg through "Ca" to the one through "Cb". "R2pp" and
// the drawn turned part share it, so they agree.
ZcGeMatrix3d ShirtBase_calculator::dartRotation() {
  return turnAbout(lookUpPoint(L"Cp"), lookUpPoint(L"Ca"), lookUpPoint(L"Cb"));
}

// ------------------------------------------------------------- curve lengths and centres

// Measured on the arc the back draws from "Ca" to "R2p" (the shorter one
// about the centre): on the full circle the parameter of "R2p" may lie a
// turn before that of "Ca", and the length would then run the other way
// round the circle.
double ShirtBase_calculator::arcCaR2p() {
  const ZcGePoint3d c = centreArcP10R2p();
  const ZcGePoint3d Ca = lookUpPoint(L"Ca");
  const ZcGePoint3d R2p = lookUpPoint(L"R2p");
  // For a centre at (0, 0), "Ca" at (10, 0) and "R2p" at (0, 10) the middle of the chord is (5, 5)
  // and the bulge (7.07, 7.07). The arc is then the quarter turn of length 15.7, not the other
  // three quarters of 47.1.
  const ZcGePoint3d bulge = pointTowards(c, ::midPoint(Ca, R2p), c.distanceTo(R2p));
  return curveLengthBetween(ZcGeCircArc2d(xy(Ca), xy(bulge), xy(R2p)), Ca, R2p);
}

// The lower front armhole, level at "P4". computeP17 gives the sleeve's under curve this same
// length, so the two edges match.
double ShirtBase_calculator::arcP4P12() {
  const ZcGePoint3d P4 = lookUpPoint(L"P4");
  return shorterArcLength(P4, lookUpPoint(L"P12"), P4 - kRight, /*fromB=*/true);
}

// Two arcs that join at "P10". The first is given a point to the left of "P3" while the drawing
// uses one to the right; both name the same level tangent line and therefore the same circle. The
// second arc touches the line "P10" - "C" and stops at the lower end of the dart.
double ShirtBase_calculator::arcP3P10Cb() {
  const ZcGePoint3d P3 = lookUpPoint(L"P3");
  const ZcGePoint3d P10 = lookUpPoint(L"P10");
  const double lower = shorterArcLength(P3, P10, P3 - kRight, /*fromB=*/false);
  return lower + shorterArcLength(P10, lookUpPoint(L"Cb"), lookUpPoint(L"C"), /*fromB=*/false);
}

double ShirtBase_calculator::splineR3pP12() { return frontArmholeCurve().length(); }

// The armhole without its dart: the back is measured up to "Cb" and again from "Ca", so the gap
// between them is not counted. computeR8 puts half of the sum into the sleeve.
double ShirtBase_calculator::sumCurveLengths() {
  const double spline = splineR3pP12();
  const double front = arcP4P12();
  const double back = arcP3P10Cb();
  return spline + front + back + arcCaR2p();
}

// Rests on "P10", "R2p" and "C" alone, which lets computeCaCb call it before "Ca" and "Cb" exist.
// The circle touches the line "P10" - "C" at "P10".
ZcGePoint3d ShirtBase_calculator::centreArcP10R2p() {
  return ArcCalculator::fromStartEndTangent(lookUpPoint(L"P10"), lookUpPoint(L"R2p"), pointC()).centre();
}

ZcGePoint3d ShirtBase_calculator::centreArcS8S7() {
  return ArcCalculator::fromStartEndTangent(lookUpPoint(L"S8"), lookUpPoint(L"S7"), tangentPointAtS8()).centre();
}

ZcGePoint3d ShirtBase_calculator::pointC() { return lookUpPoint(L"C"); }

// ------------------------------------------------------------- single points

ZcGePoint3d ShirtBase_calculator::offsetByDt45(const wchar_t* a, const wchar_t* b, const wchar_t* c) {
  // The order of a and b decides the side of the offset. The calls for the back shoulder name "R"
  // before "S3" throughout, so "R2p" and the parallel used for "S3a" fall on the same side.
  return perpendicularOffsetPoint(a, b, c, m(L"_dt45"));
}

ZcGePoint3d ShirtBase_calculator::computeR2p() { return offsetByDt45(L"R", L"S3", L"R2"); }

ZcGePoint3d ShirtBase_calculator::computeR2pp() {
  // transformBy changes the point it is called on, so the turn works on a local copy and the
  // stored "R2p" stays where it was.
  ZcGePoint3d turned = lookUpPoint(L"R2p");
  return turned.transformBy(dartRotation());
}

ZcGePoint3d ShirtBase_calculator::computeR3() {
  // "R1" stands straight above "P5" at this same distance and so lies on the first circle; "R3" is
  // reached from it by a chord of 0.05 * "opx", which is 50 for "opx" 1000. "S" decides between
  // the two crossings.
  return inPlace().pointByDistancesByName(L"P5", distP2RPlusDt14(), L"R1", 0.05 * m(L"opx"), L"S");
}

ZcGePoint3d ShirtBase_calculator::computeR3p() {
  const ZcGePoint3d R3 = lookUpPoint(L"R3");
  ZcGeVector3d w = vectorBetween(R3, lookUpPoint(L"S10")).perpVector();
  // Brought to length 1 so that "_dt45" is the true distance from the shoulder line, however long
  // "R3" - "S10" is.
  w.normalize(ZcGeContext::gTol);
  return R3 + m(L"_dt45") * w;
}

ZcGePoint3d ShirtBase_calculator::computeS3a() {
  const ZcGePoint3d a = offsetByDt45(L"R", L"S3", L"S3");
  const ZcGePoint3d b = offsetByDt45(L"R", L"S3", L"R");
  const ZcGePoint3d S3 = lookUpPoint(L"S3");
  // The short end edge leans 20 degrees from the square offset a. With "_dt45" 10, "S3a" lies 10 /
  // cos 20 = 10.64 from "S3" and 3.64 along the parallel from a.
  const ZcGePoint3d q = polarPointXY(S3, angleXY(S3, a) + degToRad(20.0), 1.0);
  ZcGePoint2d meeting;
  // Lines that do not meet (no direction left) give "S3" itself.
  if (!lineThrough(a, b).intersectWith(lineThrough(S3, q), meeting)) return S3;
  return pointFromXY(meeting);
}

ZcGePoint3d ShirtBase_calculator::computeS9() {
  // The radius about "T7" goes without the extra that raises "S4" above "opx" 1010. The radius
  // about "R3" is the back shoulder "S3" - "R2" plus "_dt17", which ties the front shoulder to the
  // back one.
  return inPlace().pointByDistancesByName(L"T7", depthST() + stepByOpx(), L"R3", distS3R2PlusDt17(), L"S4");
}

ZcGePoint3d ShirtBase_calculator::computeS10p() {
  // a and b serve only to carry the parallel to "R3" - "S10" at the distance "_dt45"; "S10p" is
  // where the dart leg through "S10" and "P8" meets it.
  const ZcGePoint3d a = offsetByDt45(L"R3", L"S10", L"S10");
  const ZcGePoint3d b = offsetByDt45(L"R3", L"S10", L"R3");
  return inPlace().lineIntersectionNamesPoints(L"S10", L"P8", a, b);
}

ZcGePoint3d ShirtBase_calculator::computeS11p() {
  // The counterpart of "S10p" on the other side of the front dart: the leg runs along "S4" - "P8"
  // and the parallel belongs to "S11" - "S6".
  const ZcGePoint3d a = offsetByDt45(L"S11", L"S6", L"S11");
  const ZcGePoint3d b = offsetByDt45(L"S11", L"S6", L"S6");
  return inPlace().lineIntersectionNamesPoints(L"S4", L"P8", a, b);
}

ZcGePoint3d ShirtBase_calculator::computeS6p() {
  const ZcGePoint3d a = offsetByDt45(L"S11", L"S6", L"S11");
  const ZcGePoint3d b = offsetByDt45(L"S11", L"S6", L"S6");
  // The arc is laid to "S6" and then cut by the parallel, so "S6p" stays on that circle, and the
  // arc later drawn and measured from "S7" to "S6p" is part of the same one. "S6" decides which
  // crossing is taken.
  const ArcCalculator arc =
      ArcCalculator::fromStartEndTangent(lookUpPoint(L"S7"), lookUpPoint(L"S6"), tangentPointAtS7());
  return inPlace().arcLineIntersectionByName(circleAbout(arc.centre(), arc.radius()), lineThrough(a, b), L"S6");
}

ZcGePoint3d ShirtBase_calculator::computeCp() {
  return pointByOffsets(L"C", ZcGeVector2d(1.0, 0.0), L"S3p", ZcGeVector2d(0.0, 1.0));
}

ZcGePoint3d ShirtBase_calculator::computeB12p() {
  const ZcGePoint3d D1 = lookUpPoint(L"D1");
  // A quarter turn from the direction "D1" to "S" makes the hem leave the centre line at a right
  // angle even where "_dt4" slants it. The 100 just fixes a second point on the hem; its size does
  // not move "B12p".
  const ZcGePoint3d q = polarPointXY(D1, angleXY(D1, lookUpPoint(L"S")) + 1.5707963267948966, 100.0);
  const ZcGePoint3d B12 = lookUpPoint(L"B12");
  return lineIntersection(B12, B12 + kUp, D1, q);
}

ZcGePoint3d ShirtBase_calculator::computeB13p() {
  // Takes its level from "B12p", so back and front hem end at the same height at the side. "B12p"
  // has to be stored first.
  const ZcGePoint3d B13 = lookUpPoint(L"B13");
  const ZcGePoint3d B12p = lookUpPoint(L"B12p");
  return lineIntersection(B13, B13 + kUp, B12p, B12p + kRight);
}

ZcGePoint3d ShirtBase_calculator::computeT2p() { return lookUpPoint(L"T2") + ZcGeVector3d(0.0, m(L"_dt37"), 0.0); }
ZcGePoint3d ShirtBase_calculator::computeT2a() {
  // Calls computeT2p instead of looking "T2p" up, because calculate stores that point only after
  // "T2a" and "T2b".
  return computeT2p() - ZcGeVector3d(0.15 * distT1T9(), 0.0, 0.0);
}
ZcGePoint3d ShirtBase_calculator::computeT2b() {
  // The width "T1" - "T9" is taken out at the waist in shares: 0.15 on either side of "T2p", 0.15
  // at "T3a", 0.15 at "T4a" and 0.4 between "T12" and "T13", together 1. A width of 100 gives 15,
  // 15, 15, 15 and 40. A changed share has to be balanced by another.
  return computeT2p() + ZcGeVector3d(0.15 * distT1T9(), 0.0, 0.0);
}
ZcGePoint3d ShirtBase_calculator::computeT3a() {
  return lookUpPoint(L"T3") + ZcGeVector3d(0.0, m(L"_dt38"), 0.0) + ZcGeVector3d(0.15 * distT1T9(), 0.0, 0.0);
}
ZcGePoint3d ShirtBase_calculator::computeT4a() {
  return lookUpPoint(L"T4") + ZcGeVector3d(0.0, m(L"_dt39"), 0.0) - ZcGeVector3d(0.15 * distT1T9(), 0.0, 0.0);
}

void ShirtBase_calculator::computeCaCb() {
  const ZcGePoint3d c = centreArcP10R2p();
  // The dart ends are sought on the circle of the back armhole, with centre c and the distance to
  // "P10" as radius, so the dart opens exactly on the curve.
  const std::optional<DartEnds> dart =
      dartEnds(c, c.distanceTo(lookUpPoint(L"P10")), lookUpPoint(L"C"), lookUpPoint(L"Cp"), m(L"_dt43"));
  // Without dart ends neither point is stored, and since calculate has cleared the store there are
  // no older ones either.
  if (!dart) return;
  setPoint(L"Ca", dart->upper);
  setPoint(L"Cb", dart->lower);
}

// ------------------------------------------------------------- the construction

void ShirtBase_calculator::calculate() {
  // Done before the test for measurements, so points of an earlier run never outlive a call that
  // cannot compute new ones.
  clearPoints();
  if (!hasMeasurements()) return;
  // If a step throws, the steps after it do not run and the points stored up to then remain.
  guarded([&] {
    setPoint(L"S", origin());
    setPoint(L"P", pointBelow(L"S", depthSP()));
    setPoint(L"T", pointBelow(L"S", depthST()));
    setPoint(L"B", pointBelow(L"S", depthSB()));
    setPoint(L"D", pointBelow(L"S", m(L"DB")));
    // "_dt4" slants the centre back: "D1", "T1" and "P1" are cut from the line "S" - "B1" at the
    // levels of "D", "T" and "P". With "_dt4" 0 they coincide with those points.
    setPoint(L"B1", pointLeftOf(L"B", m(L"_dt4")));
    setPoint(L"D1", inPlace().lineIntersectionNamesPoint(L"S", L"B1", L"D", storedPoint(L"D") + kRight));
    setPoint(L"T1", inPlace().lineIntersectionNamesPoint(L"S", L"B1", L"T", storedPoint(L"T") + kRight));
    setPoint(L"P1", inPlace().lineIntersectionNamesPoint(L"S", L"B1", L"P", storedPoint(L"P") + kRight));
    setPoint(L"S2", pointLeftOf(L"S", twentiethOpxPlusDt11()));
    setPoint(L"S3", pointAbove(L"S2", m(L"_dt12")));
    setPoint(L"P2", pointLeftOf(L"P1", eighthOpxPlusDt5()));
    // The distance is taken from "P", not from "P1", so "S1", "T2" and "B2" stand on one vertical
    // with "P2" although "P2" was set off from the slanted line.
    setPoint(L"S1", pointLeftOf(L"S", distPP2()));
    setPoint(L"T2", pointLeftOf(L"T", distPP2()));
    setPoint(L"B2", pointLeftOf(L"B", distPP2()));
    setPoint(L"P3", pointLeftOf(L"P2", twoThirdsEighthOpxPlusDt6()));
    setPoint(L"T3", pointLeftOf(L"T2", twoThirdsEighthOpxPlusDt6()));
    setPoint(L"B3", pointLeftOf(L"B2", twoThirdsEighthOpxPlusDt6()));
    setPoint(L"P4", pointLeftOf(L"P3", m(L"_dt7")));
    setPoint(L"T4", pointLeftOf(L"T3", m(L"_dt7")));
    setPoint(L"B4", pointLeftOf(L"B3", m(L"_dt7")));
    setPoint(L"P5", pointLeftOf(L"P4", thirdEighthOpxPlusDt8()));
    setPoint(L"T5", pointLeftOf(L"T4", thirdEighthOpxPlusDt8()));
    setPoint(L"B5", pointLeftOf(L"B4", thirdEighthOpxPlusDt8()));
    setPoint(L"P6", pointLeftOf(L"P5", quarterOpxPlusDt9()));
    setPoint(L"T6", pointLeftOf(L"T5", quarterOpxPlusDt9()));
    setPoint(L"B6", pointLeftOf(L"B5", quarterOpxPlusDt9()));
    setPoint(L"P7", pointRightOf(L"P6", tenthOpxPlusDt10()));
    setPoint(L"T7", pointRightOf(L"T6", tenthOpxPlusDt10()));
    setPoint(L"B7", pointRightOf(L"B6", tenthOpxPlusDt10()));
    setPoint(L"D7", pointLeftOf(L"D", inPlace().distance(L"B", L"B7")));
    setPoint(L"D2", pointLeftOf(L"D", inPlace().distance(L"P", L"P6")));
    setPoint(L"D3", pointLeftOf(L"D2", m(L"Slz")));
    setPoint(L"R", pointBelow(L"S1", m(L"_dt13")));
    setPoint(L"S3p", inPlace().pointAlongNames(L"S3", L"R", m(L"_dt21")));
    setPoint(L"S3a", computeS3a());
    // Runs past "R" by "dK5", so a positive value lengthens the back shoulder and, through
    // distS3R2, the front one as well.
    setPoint(L"R2", inPlace().pointAlongNames(L"S3", L"R", inPlace().distance(L"S3", L"R") + m(L"dK5")));
    setPoint(L"R2p", computeR2p());
    // A quarter of the height "P2" - "R": 200 gives 50. "P11" on the front uses the same quarter,
    // and "C" stands at half the height.
    setPoint(L"P9", pointAbove(L"P2", distP2R() * 0.5 * 0.5));
    setPoint(L"P10", pointLeftOf(L"P9", m(L"_dt18")));
    setPoint(L"C", pointAbove(L"P2", distP2R() * 0.5));
    setPoint(L"Cp", computeCp());
    // Has to come after "Cp", "P10" and "R2p", and before "R2pp", whose rotation is formed from
    // "Ca" and "Cb".
    computeCaCb();
    setPoint(L"R2pp", computeR2pp());
    setPoint(L"P13", inPlace().lineIntersectionNamesPoint(L"P2", L"P3", L"R2pp", storedPoint(L"R2pp") + kUp));
    setPoint(L"S4", pointAbove(L"T7", frontHeightAboveWaist()));
    setPoint(L"S5", pointAbove(L"T6", frontHeightAboveWaist()));
    setPoint(L"S6", pointRightOf(L"S5", twentiethOpxPlusDt11()));
    setPoint(L"S7", inPlace().pointAlongNames(L"S5", L"P5", twentiethOpxPlusDt11DK6()));
    setPoint(L"S8", pointBelow(L"S5", twentiethOpxPlusDt11Dt15()));
    setPoint(L"S8p", pointLeftOf(L"S8", m(L"Slz")));
    setPoint(L"P8", pointBelow(L"S4", quarterOpxPlusDt16()));
    setPoint(L"R1", pointAbove(L"P5", distP2RPlusDt14()));
    setPoint(L"R3", computeR3());
    setPoint(L"S9", computeS9());
    // Repeats the distance "S4" - "S6" along the slanted shoulder, so the neck piece keeps its
    // width there.
    setPoint(L"S10", inPlace().pointAlongNames(L"S9", L"R3", inPlace().distance(L"S4", L"S6")));
    setPoint(L"R3p", computeR3p());
    setPoint(L"S10p", computeS10p());
    setPoint(L"P11", pointAbove(L"P5", distP2R() * 0.5 * 0.5));
    setPoint(L"R4", ::midPoint(storedPoint(L"R3"), storedPoint(L"P11")));
    const ZcGePoint3d R4 = storedPoint(L"R4");
    const ZcGeVector3d across = vectorBetween(R4, storedPoint(L"R3")).perpVector();
    setPoint(L"R5", R4 + m(L"_dt19") * across);
    setPoint(L"P12", pointAbove(L"P5", quarterEighthOpxPlusDt20()));
    // As far from "P8" as "S10" is, which gives the two legs of the front dart equal length.
    setPoint(L"S11", pointAbove(L"P8", inPlace().distance(L"P8", L"S10")));
    setPoint(L"S11p", computeS11p());
    setPoint(L"S6p", computeS6p());
    setPoint(L"T8", pointLeftOf(L"T5", quarterOtPlusDt22()));
    // The front's surplus at the waist, "T6" to "T8", goes into a dart about "T7", half to either
    // side: 40 gives 20 and 20.
    setPoint(L"T10", pointRightOf(L"T7", distT6T8() * 0.5));
    setPoint(L"T11", pointLeftOf(L"T7", distT6T8() * 0.5));
    setPoint(L"T9", pointRightOf(L"T3", halfOtMinusT4T8()));
    setPoint(L"T12", pointLeftOf(L"T1", thirdEighthOpxPlusDt5Dt24()));
    setPoint(L"T13", pointLeftOf(L"T12", distT1T9() * 0.4));
    setPoint(L"T14", pointLeftOf(L"T12", distT1T9() * 0.4 * 0.5));
    setPoint(L"T4a", computeT4a());
    setPoint(L"T2a", computeT2a());
    setPoint(L"T2b", computeT2b());
    setPoint(L"T3a", computeT3a());
    setPoint(L"B8", pointLeftOf(L"B5", quarterOtPlusDt22Dt23()));
    setPoint(L"B10", pointRightOf(L"B7", distB6B8() * 0.5));
    setPoint(L"B11", pointLeftOf(L"B7", distB6B8() * 0.5));
    setPoint(L"B9", pointRightOf(L"B3", halfObtMinusB4B8()));
    // Half of the distance "B1" - "B9" goes to the back side seam here and half to the front one
    // at "B13"; 30 gives 15 each.
    setPoint(L"B12", pointLeftOf(L"B3", inPlace().distance(L"B1", L"B9") * 0.5));
    setPoint(L"B13", pointRightOf(L"B4", inPlace().distance(L"B1", L"B9") * 0.5));
    // The same halves as on the "B" line, so the dart edges run straight down from "B10" and "B11"
    // to the hem.
    setPoint(L"D10", pointRightOf(L"D7", distB6B8() * 0.5));
    setPoint(L"D11", pointLeftOf(L"D7", distB6B8() * 0.5));
    setPoint(L"B12p", computeB12p());
    setPoint(L"B13p", computeB13p());
    setPoint(L"T2p", computeT2p());
    setPoint(L"T17", pointAbove(L"T14", m(L"ZG1")));
    setPoint(L"T18", pointBelow(L"T14", m(L"ZD1")));
    setPoint(L"T19", pointAbove(L"T2p", m(L"ZG2")));
    setPoint(L"T20", pointBelow(L"T2p", m(L"ZD2")));
    setPoint(L"S3pa", inPlace().lineIntersectionNames(L"S3a", L"R2p", L"Cp", L"S3p"));
    // The sleeve needs the finished armhole, "R2pp" included, and the collar needs the neckline up
    // to "S6p", so both come after the body. Neither uses points of the other.
    computeSleevePoints();
    computeCollarPoints();
  });
}

// ------------------------------------------------------------- the sleeve and cuff

ZcGePoint3d ShirtBase_calculator::computeR8() {
  const ZcGePoint3d P14 = lookUpPoint(L"P14");
  // The radius is half the armhole plus "_dt30": a sum of 520 with "_dt30" 5 gives 265. The last
  // point, 100 to the right, selects the right-hand crossing with the level of "R7".
  return circleMeetsHorizontal(*this, P14, 0.5 * sumCurveLengths() + m(L"_dt30"), lookUpPoint(L"R7"),
                               P14 + ZcGeVector3d(100.0, 0.0, 0.0));
}

ZcGePoint3d ShirtBase_calculator::computeP17() {
  const ZcGePoint3d P14 = lookUpPoint(L"P14");
  // A is the foot of "P14" on the level where the arc has to end, "_dt35" above "P5". The end is
  // sought along that level until the arc is as long as the front one from "P4" to "P12".
  const ZcGePoint3d A(P14.x, lookUpPoint(L"P5").y + m(L"_dt35"), 0.0);
  // Without a long enough trial the first trial's end, h right of the foot
  // of "P14" on the level, stands for the point.
  return tangentArcEndByLength(P14, A, A + kRight, arcP4P12()).end;
}

ZcGePoint3d ShirtBase_calculator::computeN2() {
  const ZcGePoint3d N = lookUpPoint(L"N");
  // The wrist width "SR" is measured along the slant from "N1" down to the level of "N". With "SR"
  // 250 and "_dt28" 70, "N2" is 240 to the right of "N", since 70, 240 and 250 form a right
  // triangle.
  return circleMeetsHorizontal(*this, lookUpPoint(L"N1"), m(L"SR"), N, N + ZcGeVector3d(100.0, 0.0, 0.0));
}

void ShirtBase_calculator::computeSleevePoints() {
  setPoint(L"P5pp", pointRightOf(L"P", inPlace().measurement(L"_dt42")));
  // The mean of the back and front armhole heights: 200 and 180 set "R6" 190 above "P5pp". The
  // back height is taken after the dart turn, at "R2pp".
  setPoint(L"R6", pointAbove(L"P5pp", 0.5 * (distP13R2pp() + distP5R3p())));
  setPoint(L"R7", pointBelow(L"R6", fifthEighthOpxPlusDt27()));
  // Repeats the height of "P12" above "P5", so the sleeve and the front armhole meet at equal
  // height.
  setPoint(L"P14", pointAbove(L"P5pp", inPlace().distance(L"P5", L"P12")));
  setPoint(L"R8", computeR8());
  setPoint(L"R9", pointRightOf(L"R7", halfR7R8PlusDt31()));
  setPoint(L"R10", ::midPoint(storedPoint(L"R7"), storedPoint(L"R9")));
  setPoint(L"R11", ::midPoint(storedPoint(L"P14"), storedPoint(L"R10")));
  setPoint(L"R12", pointBelow(L"R8", quarterEighthOpxPlusDt32Dt40()));
  setPoint(L"R12p", inPlace().pointAlongNames(L"R12", L"R9", m(L"_dt36")));
  setPoint(L"P15", pointRightOf(L"P5pp", distR7R8()));
  setPoint(L"P16", pointLeftOf(L"P15", halfP5ppP15PlusDt33()));
  setPoint(L"P17", computeP17());
  setPoint(L"N", pointBelow(L"R7", m(L"DR")));
  setPoint(L"N1", pointAbove(L"N", m(L"_dt28")));
  setPoint(L"N2", computeN2());
  // The sleeve proper stops "Mw" above "N1"; the cuff is given the same height "Mw" and makes up
  // the difference.
  setPoint(L"N3", pointAbove(L"N1", m(L"Mw")));
  const ZcGePoint3d N3 = lookUpPoint(L"N3");
  // "N3" plus the vector from "N1" to "N2" is a second point on a line parallel to the slanted
  // wrist line, and "N3p" is where that parallel meets the side "R8" - "P15".
  setPoint(L"N3p",
           inPlace().lineIntersectionNamesPoint(L"R8", L"P15", L"N3", N3 + (lookUpPoint(L"N2") - lookUpPoint(L"N1"))));
  setPoint(L"Np", inPlace().lineIntersectionNamesPoint(L"N", L"N2", L"R8", lookUpPoint(L"R8") + kUp));
  setPoint(L"P17p", inPlace().lineIntersectionNamesPoint(L"N3", L"N3p", L"P17", lookUpPoint(L"P17") + kUp));
  setPoint(L"T15", pointBelow(L"P5pp", halfP5ppN1PlusDt29()));
  setPoint(L"T16", pointRightOf(L"T15", distR7R8()));
  // Comes last because the cuff hangs from "P17p".
  computeCuffPoints();
}

void ShirtBase_calculator::computeCuffPoints() {
  setPoint(L"M1", pointBelow(L"P17p", m(L"_dt44")));
  setPoint(L"M2", pointRightOf(L"M1", m(L"Mor")));
  // "Mz" is added beyond both ends of "Mor", so "Mor" 240 and "Mz" 15 make a cuff 270 wide between
  // "M3" and "M4".
  setPoint(L"M3", pointLeftOf(L"M1", m(L"Mz")));
  setPoint(L"M4", pointRightOf(L"M2", m(L"Mz")));
  setPoint(L"M5", pointAbove(L"M1", m(L"Mw")));
  setPoint(L"M2p", pointAbove(L"M2", m(L"Mw")));
  setPoint(L"M3p", pointAbove(L"M3", m(L"Mw")));
  setPoint(L"M4p", pointAbove(L"M4", m(L"Mw")));
}

// ------------------------------------------------------------- the collar

ZcGePoint3d ShirtBase_calculator::centreArcKK2() {
  const ZcGePoint3d K = lookUpPoint(L"K");
  const ZcGePoint3d K2 = lookUpPoint(L"K2");
  const ZcGePoint3d towards = K + ZcGeVector3d(-10.0, 0.0, 0.0);
  // "K2" on the horizontal through "K": no circle is tangent there, and "K"
  // itself stands for the centre (the collar's points stay on its base line).
  if (circleCentreFrom3Points(K, K2, towards) == K) return {K.x, K.y, 0.0};
  const ZcGePoint3d centre = makeArcThreePoints(K, K2, towards).centre.toPoint3d();
  return {centre.x, centre.y, 0.0};
}

ZcGeVector3d ShirtBase_calculator::tangentAtK2() {
  // The radius at "K2" turned by a quarter and brought to length 1, so "Slz" is a true distance.
  // "K8" and "K8p" use the same direction, which lengthens both edges of the stand equally and in
  // parallel.
  ZcGeVector3d tangent = vectorBetween(lookUpPoint(L"K2"), centreArcKK2()).perpVector();
  return tangent.normalize(ZcGeContext::gTol);
}

// Moves along the radius by "Kws", the same amount that separates "K" from "K4", so the stand is
// equally high at both ends.
ZcGePoint3d ShirtBase_calculator::computeK2p() { return pointTowards(lookUpPoint(L"K2"), centreArcKK2(), m(L"Kws")); }
ZcGePoint3d ShirtBase_calculator::computeK8() { return lookUpPoint(L"K2") + m(L"Slz") * tangentAtK2(); }
ZcGePoint3d ShirtBase_calculator::computeK8p() { return lookUpPoint(L"K2p") + m(L"Slz") * tangentAtK2(); }

void ShirtBase_calculator::computeCollarPoints() {
  setPoint(L"K", pointAbove(L"S", m(L"_dt41")));
  const double front = frontNecklineLength();
  // The collar's base is as long as the front and back necklines together: 120 and 80 put "K1" 200
  // to the left of "K".
  setPoint(L"K1", pointLeftOf(L"K", front + backNecklineLength()));
  setPoint(L"K2", pointAbove(L"K1", m(L"_dt25")));
  setPoint(L"K4", pointAbove(L"K", m(L"Kws")));
  setPoint(L"K5", pointAbove(L"K4", m(L"_dt26")));
  setPoint(L"K6", pointAbove(L"K5", m(L"Kwk")));
  // Copies the full height over "K" to the other end. With "Kws" 30, "_dt26" 15 and "Kwk" 45, "K3"
  // is 90 above "K1".
  setPoint(L"K3", pointAbove(L"K1", inPlace().distance(L"K", L"K6")));
  setPoint(L"K7", pointLeftOf(L"K3", m(L"Kmk")));
  setPoint(L"K2p", computeK2p());
  setPoint(L"K8", computeK8());
  setPoint(L"K8p", computeK8p());
}

// ------------------------------------------------------------- drawing

namespace {

// The pairs are point names looked up when the layer is drawn, so they have to match the names the
// calculator stores.
const TopLine kLayer1Lines[] = {
    {L"S", L"D"},     {L"D", L"D3"},    {L"S5", L"D2"},    {L"B6", L"B9"},     {L"T", L"T6"},     {L"P", L"P6"},
    {L"S", L"S1"},    {L"S2", L"S3"},   {L"S3", L"R2"},    {L"S1", L"B2"},     {L"P3", L"B3"},    {L"P4", L"B4"},
    {L"R3", L"P11"},  {L"R4", L"R5"},   {L"S10", L"P8"},   {L"S4", L"B7"},     {L"S4", L"S5"},    {L"S5", L"S7"},
    {L"S5", L"P5"},   {L"P11", L"P9"},  {L"P13", L"R2pp"}, {L"S9", L"R3"},     {L"S6", L"S11"},   {L"R1", L"B5"},
    {L"S", L"K"},     {L"K", L"K1"},    {L"K", L"K6"},     {L"K1", L"K3"},     {L"K2", L"K2p"},   {L"R6", L"N"},
    {L"R7", L"R8"},   {L"R10", L"P14"}, {L"R9", L"R11"},   {L"R9", L"R12"},    {L"R12p", L"P16"}, {L"P5pp", L"P15"},
    {L"R8", L"Np"},   {L"T15", L"T16"}, {L"N", L"Np"},     {L"N1", L"N2"},     {L"M1", L"M5"},    {L"M2", L"M2p"},
    {L"M3", L"M3p"},  {L"M4", L"M4p"},  {L"M3p", L"M4p"},  {L"T17", L"T18"},
};

const TopLine kFrontLines[] = {
    {L"P4", L"T4a"},   {L"T4a", L"B13"},  {L"D10", L"D3"},  {L"D3", L"S8p"},  {L"S8", L"S8p"},  {L"S6p", L"S11p"},
    {L"S11p", L"P8"},  {L"P8", L"S10p"},  {L"S10p", L"R3p"}, {L"P8", L"T11"},  {L"P8", L"T10"},  {L"T11", L"B11"},
    {L"B11", L"D11"},  {L"T10", L"B10"},  {L"B10", L"D10"}, {L"B13p", L"D10"}, {L"B13", L"B13p"},
};

const TopLine kBackLines[] = {
    {L"S", L"D1"},    {L"B12", L"T3a"}, {L"T3a", L"P3"},  {L"Cp", L"Ca"},   {L"Cp", L"Cb"},   {L"S3a", L"R2p"},
    {L"T17", L"T12"}, {L"T17", L"T13"}, {L"T18", L"T12"}, {L"T18", L"T13"}, {L"T19", L"T2a"}, {L"T19", L"T2b"},
    {L"T20", L"T2a"}, {L"T20", L"T2b"}, {L"D1", L"B12p"}, {L"B12p", L"B12"},
};

const TopLine kSleeveLines[] = {{L"R12", L"N3p"}, {L"N3", L"N3p"}, {L"P17", L"P17p"}, {L"P14", L"N3"}};

const TopLine kCollarLines[] = {
    {L"K", L"K4"}, {L"K2", L"K8"}, {L"K2p", L"K8p"}, {L"K8", L"K8p"}, {L"K2p", L"K7"}, {L"K7", L"K6"}, {L"K5", L"K6"},
};

const TopLine kCuffLines[] = {{L"M3", L"M3p"}, {L"M3", L"M4"}, {L"M4", L"M4p"}, {L"M3p", L"M4p"}};

const wchar_t* const kLabels[] = {
    L"S",    L"P",    L"T",    L"B",    L"D",    L"B1",   L"D1",   L"T1",   L"P1",   L"S2",   L"S3",   L"P2",
    L"S1",   L"T2",   L"B2",   L"P3",   L"T3",   L"B3",   L"P4",   L"T4",   L"B4",   L"P5",   L"T5",   L"B5",
    L"P6",   L"T6",   L"B6",   L"P7",   L"T7",   L"B7",   L"D7",   L"D2",   L"D3",   L"R",    L"S3p",  L"S3a",
    L"R2",   L"R2p",  L"C",    L"P9",   L"P10",  L"Cp",   L"Ca",   L"Cb",   L"R2pp", L"P13",  L"S5",   L"S6",
    L"S7",   L"S8",   L"S8p",  L"S4",   L"S9",   L"R3",   L"S10",  L"R3p",  L"S10p", L"R1",   L"P11",  L"R4",
    L"R5",   L"P12",  L"P8",   L"S11",  L"S11p", L"S6p",  L"T8",   L"T10",  L"T11",  L"T9",   L"T12",  L"T13",
    L"T4a",  L"T2a",  L"T2b",  L"T3a",  L"B8",   L"B10",  L"B11",  L"B9",   L"B12",  L"B13",  L"D10",  L"D11",
    L"P5pp", L"R6",   L"R7",   L"P14",  L"R8",   L"R9",   L"R10",  L"R11",  L"R12",  L"P15",  L"P16",  L"P17",
    L"N",    L"N1",   L"N2",   L"N3",   L"N3p",  L"Np",   L"P17p", L"T14",  L"K",    L"K1",   L"K2",   L"K4",
    L"K5",   L"K6",   L"K3",   L"K7",   L"K8",   L"K2p",  L"K8p",  L"M1",   L"M2",   L"M3",   L"M4",   L"M5",
    L"M3p",  L"M4p",  L"M2p",  L"T15",  L"T16",  L"T17",  L"T18",  L"T19",  L"T20",
};

// The sleeve, collar and cuff each set their own index before drawing, so their order does not
// affect their colours.
constexpr Adesk::UInt16 kSleeveColorIndex = 11;
constexpr Adesk::UInt16 kCollarColorIndex = 110;
constexpr Adesk::UInt16 kCuffColorIndex = 30;

const ZcGeVector3d kLeftward(-1.0, 0.0, 0.0);
const ZcGeVector3d kRightward(1.0, 0.0, 0.0);

}  // namespace

ShirtBase_sketch::~ShirtBase_sketch() = default;

void ShirtBase_sketch::makeCalculator() { installCalculator<ShirtBase_calculator>(); }

void ShirtBase_sketch::draw() {
  DynamicGrid_sketch::draw();
  // With the grid not drawn, the three extra parts are left out too. Each has its own guarded
  // block, so a failure in one does not keep the next from being drawn.
  if (!drawsGrid()) return;
  drawSleeve();
  drawCollar();
  drawCuff();
}

void ShirtBase_sketch::drawLayer1() {
  guarded([&] { drawLinesBetween(kLayer1Lines); });
}

void ShirtBase_sketch::drawLayer2() {
  guarded([&] {
    DynamicGrid_sketch::drawLayer2();
    drawLinesBetween(kFrontLines);
    ShirtBase_calculator* calc = garmentCalculator();
    // Ends just the guarded block: the straight lines are already drawn, while the curves below
    // need the calculator.
    if (!calc) return;
    drawCurve(calc->frontArmholeCurve());
    const ZcGePoint3d P4 = point(L"P4");
    sketchTangentArc(*this, P4, point(L"P12"), P4 + kLeftward);
    sketchTangentArc(*this, point(L"S8"), point(L"S7"), calc->tangentPointAtS8());
    sketchTangentArc(*this, point(L"S7"), point(L"S6p"), calc->tangentPointAtS7());
  });
}

void ShirtBase_sketch::drawLayer3() {
  guarded([&] {
    DynamicGrid_sketch::drawLayer3();
    drawLinesBetween(kBackLines);
    const ZcGePoint3d P3 = point(L"P3");
    sketchTangentArc(*this, P3, point(L"P10"), P3 + kRightward);
    ShirtBase_calculator* calc = garmentCalculator();
    if (!calc) return;
    // The upper back armhole is two pieces of one circle, "P10" to "Cb" here and "Ca" to "R2p"
    // next, with the dart left open between them.
    sketchArcBulge(*this, calc->centreArcP10R2p(), point(L"P10"), point(L"Cb"));
    drawArcCaR2p();
    drawBackNeckline();
    drawRotatedPart();
  });
}

void ShirtBase_sketch::drawArcCaR2p() {
  ShirtBase_calculator* calc = garmentCalculator();
  if (!calc) return;
  sketchArcBulge(*this, calc->centreArcP10R2p(), point(L"Ca"), point(L"R2p"));
}

void ShirtBase_sketch::drawBackNeckline() {
  if (ShirtBase_calculator* calc = garmentCalculator()) drawCurve(calc->backNecklineCurve());
}

void ShirtBase_sketch::drawRotatedPart() {
  ShirtBase_calculator* calc = garmentCalculator();
  if (!calc) return;
  const ZcGePoint3d X = calc->centreArcP10R2p();
  // "R2pp" is stored already turned, whereas "Cp", "Ca" and "S3pa" are passed at their unturned
  // places together with the rotation.
  drawTurnedPart(calc->dartRotation(), point(L"Cp"), point(L"Ca"), point(L"S3pa"), X, point(L"R2pp"));
}

void ShirtBase_sketch::drawSleeve() {
  guarded([&] {
    useColorIndex(kSleeveColorIndex);
    drawLinesBetween(kSleeveLines);
    // "R11" is halfway between "P14" and "R10", so this line already points at "R10" and the arc
    // that follows leaves "R11" without a corner.
    drawLine(point(L"P14"), point(L"R11"));
    sketchTangentArc(*this, point(L"R11"), point(L"R9"), point(L"R10"));
    sketchTangentArc(*this, point(L"R9"), point(L"R12"), point(L"R8"));
    const ZcGePoint3d P17 = point(L"P17");
    sketchTangentArc(*this, P17, point(L"P14"), P17 + kLeftward);
    sketchTangentArc(*this, P17, point(L"P14"), P17 + kLeftward);
    const ZcGePoint3d P16 = point(L"P16");
    const ZcGePoint3d R12p = point(L"R12p");
    const double d = P16.distanceTo(R12p);
    const ZcGeVector3d u = unitVector(P16, R12p);
    // Only the second quarter of "P16" - "R12p" is drawn straight: for a length of 120, Q lies 30
    // and H 60 from "P16". Arcs take over on both sides.
    const ZcGePoint3d Q = pointTowards(P16, R12p, 0.25 * d);
    const ZcGePoint3d H = ::midPoint(P16, R12p);
    sketchTangentArc(*this, P17, Q, P17 + kRightward);
    drawLine(Q, H);
    // Leaving H along u, the direction of the straight piece, keeps the join smooth.
    sketchTangentArc(*this, H, point(L"R12"), H + u);
  });
}

void ShirtBase_sketch::drawCollar() {
  guarded([&] {
    useColorIndex(kCollarColorIndex);
    drawLinesBetween(kCollarLines);
    const ZcGePoint3d K = point(L"K");
    // This arc and the two below start level, at a right angle to the upright "K" - "K6".
    sketchTangentArc(*this, K, point(L"K2"), K + kLeftward);
    const ZcGePoint3d K4 = point(L"K4");
    sketchTangentArc(*this, K4, point(L"K2p"), K4 + kLeftward);
    const ZcGePoint3d K5 = point(L"K5");
    sketchTangentArc(*this, K5, point(L"K2p"), K5 + kLeftward);
  });
}

void ShirtBase_sketch::drawCuff() {
  guarded([&] {
    useColorIndex(kCuffColorIndex);
    drawLinesBetween(kCuffLines);
  });
}

void ShirtBase_sketch::drawPointNames() { drawPointNamesOf(kLabels); }
