/*
 * Computes a bodice and two further figures, R and S, from a few measurements as named points, and
 * draws them. The bodice points come first, the later ones building on the earlier; figure R is
 * placed from point "3", and S starts as a shifted copy of part of R. Where two curves must join
 * without a corner, the calculator derives the tangent from the centre of an arc already fixed,
 * and the sketch asks for such tangents again when it draws. The construction runs in one guarded
 * block, in which a failing step leaves out the steps after it.
 */
#include "princesse.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "appdata.h"
#include "arc_tools.h"
#include "geometry.h"

namespace {

const wchar_t* const kKeys[] = {L"ZWo", L"opx2", L"opx", L"ot", L"ob", L"_dt1", L"_dt2", L"_dt3", L"_dt4"};
// Written out separately from kKeys, so a new body measurement has to be entered in both tables;
// the four "_dt" keys are left out here.
const wchar_t* const kListed[] = {L"ZWo", L"opx2", L"opx", L"ot", L"ob"};

const ZcGeVector3d kAlongX(1.0, 0.0, 0.0);
const ZcGeVector3d kAlongY(0.0, 1.0, 0.0);

// Where the figures stand: R 300 right of "3", S another 500 right of R.
constexpr double kFigureR = 300.0;
// Figure R reaches 1.62 half widths right of "R3" and figure S 0.38 left of "S3", so the gap
// between them is 500 - 0.41 * opx2: 131 for an "opx2" of 900, and none from about 1219 upwards.
constexpr double kFigureS = 500.0;

}  // namespace

VELMORA_GARMENT_DEFINE(Princesse, L"Princesse", L"PRINCESSE", L"Princesse.Entity", makePrincesse,
                       {.keys = kKeys,
                        .defaults = &garmentDefaults<Princesse_Measurements>,
                        .nameString = L"Princesse",
                        .listedKeys = kListed,
                        .dxfStart = GarmentFiling::Start::kCurrentSet})

// ------------------------------------------------------------- calculator: values

Princesse_calculator::~Princesse_calculator() = default;

// With "opx2" 900 and "ZWo" 1700 this is 0.16 * (900 + 408) = 209.28. Many other heights of the
// bodice are shares of this depth.
double Princesse_calculator::depth1To3() const {
  return 0.16 * (lookUpMeasurement(L"opx2") + 0.24 * lookUpMeasurement(L"ZWo"));
}

// The three terms are the steps from "3" to "5", "6" and "7" in buildPoints1To32() and must stay
// equal to them. With "opx2" and "opx" both 900 they are 198 + 121.5 + 198 = 517.5.
double Princesse_calculator::width3To7() const {
  const double opx2 = lookUpMeasurement(L"opx2");
  return 0.22 * opx2 + 0.135 * opx2 + 0.22 * lookUpMeasurement(L"opx");
}

// A share of 1 is the half width of the figures, 0.205 * opx2. With "opx2" 1000 that is 205, and a
// share of 0.38 gives 77.9.
double Princesse_calculator::figureWidth(double share) const {
  return 0.5 * lookUpMeasurement(L"opx2") * 0.41 * share;
}

// Distributes what the bodice is wider than half of "ot". With a width of 517.5 and "ot" 700 there
// are 167.5 to take in, and a share of 0.27 takes 45.225. The result turns negative when half of
// "ot" exceeds the width.
double Princesse_calculator::waistShare(double share, double width) const {
  return share * (width - 0.5 * lookUpMeasurement(L"ot"));
}

// ------------------------------------------------------------- calculator: arcs

ZcGePoint3d Princesse_calculator::arcCentre(const ZcGePoint3d& start, const ZcGePoint3d& end,
                                            const ZcGeVector3d& tangent) {
  // The tangent is handed over as a second point beside the start, so it must not be a zero
  // vector.
  return ArcCalculator::fromStartEndTangent(start, end, start + tangent).centre();
}

ZcGePoint3d Princesse_calculator::centreArc18To17() {
  return arcCentre(lookUpPoint(L"18"), lookUpPoint(L"17"), kAlongX);
}

ZcGeVector3d Princesse_calculator::tangentArc18To17At17() {
  // A tangent stands square to the radius, so the vector from the centre to "17" is turned by a
  // quarter. The arc from "17" to "15" starts with it and therefore continues the arc from "18"
  // without a corner.
  return vectorBetween(centreArc18To17(), lookUpPoint(L"17")).perpVector();
}

ZcGePoint3d Princesse_calculator::centreArc17To15() {
  const ZcGeVector3d tangent = tangentArc18To17At17();
  return arcCentre(lookUpPoint(L"17"), lookUpPoint(L"15"), tangent);
}

ZcGeCircArc2d Princesse_calculator::circleArc17To15() {
  const ZcGePoint3d centre = centreArc17To15();
  // This is the whole circle, not just the piece between "17" and "15", so that a crossing can be
  // found beyond the ends of the arc.
  return ZcGeCircArc2d(centre.convert2d(), centre.distanceTo(lookUpPoint(L"17")));
}

ZcGePoint3d Princesse_calculator::centreArc21To22() {
  return arcCentre(lookUpPoint(L"21"), lookUpPoint(L"22"), kAlongY);
}

ZcGeVector3d Princesse_calculator::tangentArc21To22At22() {
  return vectorBetween(centreArc21To22(), lookUpPoint(L"22")).perpVector();
}

ZcGePoint3d Princesse_calculator::centreArc22ToBelow14() {
  const ZcGeVector3d tangent = tangentArc21To22At22();
  // The arc aims at a helper point a third of the depth below "14", which is not stored: with a
  // depth of 209.28 it lies 69.7 lower. The arc's crossing with the circle through "17" and "15"
  // becomes "23".
  return arcCentre(lookUpPoint(L"22"), pointBelow(L"14", 0.333 * depth1To3()), tangent);
}

ZcGeVector3d Princesse_calculator::tangentArc22ToBelow14At22() {
  return vectorBetween(centreArc22ToBelow14(), lookUpPoint(L"22")).perpVector();
}

ZcGePoint3d Princesse_calculator::centreArc22ToBelow23() {
  const ZcGeVector3d tangent = tangentArc21To22At22();
  // Starts from "22" with the same tangent as the arc before, but aims "_dt1" below "23". It can
  // be called only after "23" has been stored.
  return arcCentre(lookUpPoint(L"22"), pointBelow(L"23", lookUpMeasurement(L"_dt1")), tangent);
}

ZcGePoint3d Princesse_calculator::centreArc55To53() {
  return arcCentre(lookUpPoint(L"55"), lookUpPoint(L"53"), kAlongX);
}

ZcGePoint3d Princesse_calculator::meetingNear14(const ZcGePoint3d& centre) {
  // The radius is taken from "22", so the centre passed in must belong to an arc that runs through
  // "22". Of the crossings of the two circles, "14" is the reference point for the one wanted.
  const ZcGeCircArc2d other(centre.convert2d(), centre.distanceTo(lookUpPoint(L"22")));
  return arcArcIntersection(circleArc17To15(), other, lookUpPoint(L"14"));
}

// The middle of the arc from "45" to "44" that leaves "45" vertically.
ZcGePoint3d Princesse_calculator::point47() {
  const ZcGePoint3d from = lookUpPoint(L"45");
  const ZcGePoint3d to = lookUpPoint(L"44");
  const ZcGePoint3d centre = arcCentre(from, to, kAlongY);
  // Goes from the centre through the middle of the chord as far as the radius reaches. With a
  // radius of 100 and the chord's middle 80 from the centre, the point lies 20 beyond the chord.
  return pointTowards(centre, ::midPoint(to, from), centre.distanceTo(to));
}

// Extends the vertical "50"-"50p" to the curved hem, the circle of the arc from "55" to "53".
// Needs "50p", "53" and "55", which is why it is the last point of its stage.
ZcGePoint3d Princesse_calculator::point50r() {
  const ZcGePoint3d centre = centreArc55To53();
  const ZcGeCircArc2d circle(centre.convert2d(), centre.distanceTo(lookUpPoint(L"55")));
  const ZcGeLine2d line(lookUpPoint(L"50").convert2d(), lookUpPoint(L"50p").convert2d());
  return arcLineIntersection(circle, line, lookUpPoint(L"50p"));
}

// ------------------------------------------------------------- calculator: construction

void Princesse_calculator::calculate() {
  clearPoints();
  if (!hasMeasurements()) return;
  // The stages depend on each other in this order: "33" onwards use points below "33", R starts
  // from "3", and S copies from R. An exception ends the whole block, so the points stored until
  // then remain and the later stages are not begun.
  guarded([this] {
    buildPoints1To32();
    buildPoints33To57();
    buildPointsR();
    buildPointsS();
  });
}

Princesse_calculator::Girths Princesse_calculator::girths() const {
  // The callers unpack this by position, as zwo, opx2, opx, ot and depth, so the order of the
  // values must match their bindings.
  return {lookUpMeasurement(L"ZWo"), lookUpMeasurement(L"opx2"), lookUpMeasurement(L"opx"), lookUpMeasurement(L"ot"),
          depth1To3()};
}

void Princesse_calculator::buildPoints1To32() {
  const auto [zwo, opx2, opx, ot, depth] = girths();
  const double width = width3To7();

  setPoint(L"1", origin());
  setPoint(L"2", pointBelow(L"1", 0.24 * zwo));
  setPoint(L"3", pointBelow(L"1", depth));
  setPoint(L"4", pointBelow(L"2", 0.12 * zwo));
  setPoint(L"5", pointLeftOf(L"3", 0.22 * opx2));
  setPoint(L"6", pointLeftOf(L"5", 0.135 * opx2));
  setPoint(L"7", pointLeftOf(L"6", 0.22 * opx));
  // Measured back from the stored points and used three times, which puts "8", "9" and "10" on one
  // vertical with "7".
  const double distance3To7 = inPlace().distance(L"3", L"7");
  setPoint(L"8", pointLeftOf(L"1", distance3To7));
  setPoint(L"9", pointLeftOf(L"2", distance3To7));
  setPoint(L"10", pointLeftOf(L"4", distance3To7));
  setPoint(L"11", pointLeftOf(L"1", 0.22 * opx2));
  setPoint(L"12", pointLeftOf(L"1", 0.076 * opx2));
  setPoint(L"13", pointAbove(L"12", 0.076 * opx2 * 0.333));
  setPoint(L"14", pointBelow(L"11", 0.03 * depth));
  // "15" is found by a length along the line "13"-"14", not by a share of it: for a "ZWo" of 1700
  // it lies 408 * 0.365 = 148.92 from "13".
  setPoint(L"15", inPlace().pointAlongNames(L"13", L"14", 0.24 * zwo * 0.365));
  setPoint(L"16", pointAbove(L"5", 0.2 * depth));
  setPoint(L"17", pointLeftOf(L"16", 0.22 * opx2 * 0.05));
  setPoint(L"18", pointLeftOf(L"5", 0.135 * opx2 * 0.5));
  setPoint(L"19", inPlace().lineIntersectionNamesPoint(L"2", L"9", L"18", storedPoint(L"18") + kAlongY));
  setPoint(L"20", inPlace().lineIntersectionNamesPoint(L"4", L"10", L"18", storedPoint(L"18") + kAlongY));
  setPoint(L"21", pointLeftOf(L"2", 0.092 * ot));
  setPoint(L"22", pointLeftOf(L"3", 0.1 * opx2));
  // "23" must come before "24", whose arc aims at a point below "23". Both lie on the circle
  // through "17" and "15".
  setPoint(L"23", meetingNear14(centreArc22ToBelow14()));
  setPoint(L"24", meetingNear14(centreArc22ToBelow23()));
  const double offset25 = waistShare(0.27, width);
  setPoint(L"25", pointLeftOf(L"21", offset25));
  // Half the offset of "25" puts "26" midway between "21" and "25", so that "27" below it marks
  // the middle of the seam at the lower level.
  setPoint(L"26", pointLeftOf(L"21", 0.5 * offset25));
  setPoint(L"27", inPlace().lineIntersectionNamesPoint(L"4", L"10", L"26", storedPoint(L"26") + kAlongY));
  // "28" goes left and "29" right of "27", while "21" lies right and "25" left of "26". The seam
  // lines "21"-"28" and "25"-"29" therefore cross, and the pieces overlap by 0.012 * ZWo at the
  // bottom, 20.4 for a "ZWo" of 1700.
  setPoint(L"28", pointLeftOf(L"27", 0.12 * zwo * 0.05));
  setPoint(L"29", pointRightOf(L"27", 0.12 * zwo * 0.05));
  setPoint(L"30", pointRightOf(L"19", waistShare(0.135, width)));
  setPoint(L"31", pointLeftOf(L"20", 0.12 * zwo * 0.05));
  setPoint(L"32", pointRightOf(L"30", waistShare(0.04, width)));
}

void Princesse_calculator::buildPoints33To57() {
  const auto [zwo, opx2, opx, ot, depth] = girths();
  // The sum in brackets is the height from "6" up to "39", since "39" stands 0.22 * opx * 0.14
  // above the line "1"-"8". With a depth of 209.28 and "opx" 900 that is 209.28 + 27.72 = 237, and
  // the offset is 42.66.
  const double offset41 = 0.18 * (depth + 0.22 * opx * 0.14);

  setPoint(L"33", pointRightOf(L"8", 0.076 * opx2));
  setPoint(L"34", pointAbove(L"33", 0.22 * opx * 0.14));
  setPoint(L"35", pointBelow(L"34", 0.08 * opx2));
  setPoint(L"36", inPlace().lineIntersectionNamesPoint(L"8", L"7", L"35", storedPoint(L"35") + kAlongX));
  // An angle of 135 degrees points up and to the left from "35", into the corner of the neck, and
  // gives the neck arc its middle point between "36" and "34".
  setPoint(L"37", polarPoint(L"35", degToRad(135.0), 0.08 * opx2 * 0.4));
  setPoint(L"38", inPlace().lineIntersectionNamesPoint(L"1", L"8", L"6", storedPoint(L"6") + kAlongY));
  setPoint(L"39", inPlace().lineIntersectionNamesPoint(L"6", L"38", L"34", storedPoint(L"34") + kAlongX));
  setPoint(L"40", pointBelow(L"39", offset41));
  setPoint(L"39p", pointBelow(L"39", 0.15 * depth));
  setPoint(L"41", inPlace().pointAlongNames(L"34", L"39p", offset41));
  // "39p" must exist first, because it sets the slope of the shoulder. The same offset places "40"
  // straight below "39" and "41" along the slope from "34".
  setPoint(L"42", pointRightOf(L"7", 0.1 * opx));
  setPoint(L"43", inPlace().pointAlongNames(L"41", L"39p", 0.22 * opx * 0.3));
  // The length is 0.63 of what the shoulder span keeps after the neck width: with "opx" and "opx2"
  // both 900 that is 0.63 * (198 - 68.4) = 81.65, measured from "43" towards "40".
  setPoint(L"44", inPlace().pointAlongNames(L"43", L"40", 0.63 * (0.22 * opx - 0.076 * opx2)));
  setPoint(L"45", pointAbove(L"6", 0.2 * depth));
  setPoint(L"46", pointRightOf(L"9", 0.092 * ot));
  setPoint(L"47", point47());
  setPoint(L"48", inPlace().pointAlongNames(L"42", L"46", 0.3 * inPlace().distance(L"7", L"9")));
  setPoint(L"49", pointRightOf(L"46", waistShare(0.27, inPlace().distance(L"3", L"7"))));
  setPoint(L"50", ::midPoint(lookUpPoint(L"46"), lookUpPoint(L"49")));
  setPoint(L"50p", inPlace().lineIntersectionNamesPoint(L"4", L"10", L"50", storedPoint(L"50") + kAlongY));
  const double distance2To9 = inPlace().distance(L"2", L"9");
  // Mirrors "30" on the other side of "19". The width is measured at "2"-"9" here, which equals
  // "3"-"7" because "9" was placed with that distance.
  setPoint(L"52", pointLeftOf(L"19", waistShare(0.135, distance2To9)));
  setPoint(L"53", pointRightOf(L"20", 0.12 * zwo * 0.05));
  setPoint(L"54", pointLeftOf(L"52", waistShare(0.04, distance2To9)));
  setPoint(L"55", pointBelow(L"10", 0.22 * opx * 0.1));
  setPoint(L"56", pointLeftOf(L"55", lookUpMeasurement(L"_dt2")));
  setPoint(L"57", pointLeftOf(L"36", lookUpMeasurement(L"_dt2")));
  setPoint(L"50r", point50r());
}

void Princesse_calculator::buildPointsR() {
  const double opx2 = lookUpMeasurement(L"opx2");
  const double half = 0.5 * opx2 * 0.41;

  setPoint(L"R3", pointRightOf(L"3", kFigureR));
  setPoint(L"R1", pointAbove(L"R3", 0.165 * opx2));
  // The factor 0.36 is the sum of the 0.24 and 0.12 that lead from "1" to "4", so the figure is as
  // tall as the bodice from "1" to "4".
  setPoint(L"R2", pointBelow(L"R1", 0.36 * lookUpMeasurement(L"ZWo")));
  setPoint(L"R4", pointBetweenNames(L"R3", L"R2"));
  setPoint(L"R5", pointRightOf(L"R1", half));
  setPoint(L"R6", pointRightOf(L"R3", half));
  setPoint(L"R7", pointRightOf(L"R4", half));
  setPoint(L"R8", pointRightOf(L"R2", half));
  setPoint(L"R9", pointAbove(L"R3", 0.165 * opx2 * 0.33));
  setPoint(L"R10", pointRightOf(L"R1", figureWidth(0.46)));
  setPoint(L"R11", pointBetweenNames(L"R1", L"R10"));
  setPoint(L"R12", pointBetweenNames(L"R11", L"R9"));
  setPoint(L"R13", pointBelow(L"R5", 0.165 * opx2 * 0.25));
  setPoint(L"R14", pointBetweenNames(L"R10", L"R13"));
  setPoint(L"R15", inPlace().perpendicularOffsetPoint(L"R10", L"R13", L"R14", figureWidth(0.05)));
  // "R16" lies 0.38 of a half width left of "R3", and "R18" 1.62 to the right of it. Together the
  // figure is two half widths wide, 0.41 * opx2.
  setPoint(L"R16", pointLeftOf(L"R3", figureWidth(0.38)));
  setPoint(L"R17", pointLeftOf(L"R2", figureWidth(0.38)));
  setPoint(L"R18", pointRightOf(L"R6", figureWidth(0.62)));
  setPoint(L"R19", pointRightOf(L"R8", figureWidth(0.62)));
  setPoint(L"R20", pointRightOf(L"R3", figureWidth(0.38)));
  setPoint(L"R20p", pointRightOf(L"R2", figureWidth(0.38)));
  // "R21" and "R22" divide the line "R13"-"R20" into thirds, counted from either end, and "R24"
  // and "R25" below do the same for "R13"-"R18". The perpendicular offsets then give the curves
  // their bulge.
  const double thirdR13ToR20 = inPlace().distance(L"R13", L"R20") / 3.0;
  setPoint(L"R21", inPlace().pointAlongNames(L"R20", L"R13", thirdR13ToR20));
  setPoint(L"R22", inPlace().pointAlongNames(L"R13", L"R20", thirdR13ToR20));
  setPoint(L"R23", inPlace().perpendicularOffsetPoint(L"R21", L"R20", L"R21", figureWidth(0.05)));
  const double thirdR13ToR18 = inPlace().distance(L"R13", L"R18") / 3.0;
  setPoint(L"R24", inPlace().pointAlongNames(L"R18", L"R13", thirdR13ToR18));
  setPoint(L"R25", inPlace().pointAlongNames(L"R13", L"R18", thirdR13ToR18));
  // The bulge is a tenth of the width from "R6" to "R18": with "opx2" 1000 it is 12.71.
  setPoint(L"R26", inPlace().perpendicularOffsetPoint(L"R24", L"R25", L"R24", 0.1 * figureWidth(0.62)));
  setPoint(L"R27", pointBelow(L"R8", figureWidth(0.15)));
}

void Princesse_calculator::buildPointsS() {
  // Each pair copies a point of R, shifted right by kFigureS. The pairs read only R points, so
  // their order is free, but buildPointsR() has to have run. From "S16" on the numbers no longer
  // match those of R.
  static const wchar_t* const kRepeated[][2] = {
      {L"S3", L"R3"},   {L"S1", L"R1"},   {L"S2", L"R2"},   {L"S4", L"R4"},   {L"S5", L"R5"},
      {L"S6", L"R6"},   {L"S7", L"R7"},   {L"S8", L"R8"},   {L"S9", L"R9"},   {L"S10", L"R10"},
      {L"S11", L"R11"}, {L"S12", L"R12"}, {L"S13", L"R13"}, {L"S14", L"R14"}, {L"S15", L"R15"}};
  for (const auto& [name, from] : kRepeated) setPoint(name, pointRightOf(from, kFigureS));

  const double offsetS29 = figureWidth(0.13);
  setPoint(L"S16", pointRightOf(L"S3", figureWidth(0.38)));
  setPoint(L"S17", pointRightOf(L"S2", figureWidth(0.38)));
  setPoint(L"S18", pointLeftOf(L"S3", figureWidth(0.38)));
  setPoint(L"S19", pointLeftOf(L"S2", figureWidth(0.22)));
  // The shift is 0.22 here against 0.38 at "S18", so the left edge "S18"-"S19" slants; "S20" is
  // where it passes the line "S4"-"S7".
  setPoint(L"S20", inPlace().lineIntersectionNames(L"S18", L"S19", L"S4", L"S7"));
  setPoint(L"S21", pointRightOf(L"S6", figureWidth(0.62)));
  setPoint(L"S22", pointRightOf(L"S8", figureWidth(0.3)));
  setPoint(L"S23", inPlace().pointAlongNames(L"S22", L"S21", lookUpMeasurement(L"_dt3")));
  setPoint(L"S24", inPlace().lineIntersectionNames(L"S21", L"S22", L"S4", L"S7"));
  setPoint(L"S25", pointRightOf(L"S19", figureWidth(0.3)));
  setPoint(L"S26", pointLeftOf(L"S22", figureWidth(0.43)));
  setPoint(L"S27", inPlace().pointAlongNames(L"S26", L"S6", figureWidth(0.15)));
  setPoint(L"S28", inPlace().lineIntersectionNames(L"S6", L"S26", L"S4", L"S7"));
  // "S29" and "S30" lie the same distance from "S27", towards "S25" and "S23", and the outline
  // joins both to "S28". This cuts a small wedge at the end of the line "S6"-"S26", so "S27" and
  // "S23" must be set before.
  setPoint(L"S29", inPlace().pointAlongNames(L"S27", L"S25", offsetS29));
  setPoint(L"S30", inPlace().pointAlongNames(L"S27", L"S23", offsetS29));
  setPoint(L"S31", inPlace().lineIntersectionNames(L"S25", L"S27", L"S16", L"S17"));
  setPoint(L"S32", pointRightOf(L"S20", lookUpMeasurement(L"_dt4")));
}

// ------------------------------------------------------------- sketch

namespace {

const TopLine kBodiceConstruction[] = {
    {L"1", L"4"},   {L"1", L"8"},   {L"3", L"7"},   {L"2", L"9"},   {L"4", L"10"},  {L"8", L"10"},   {L"12", L"13"},
    {L"5", L"11"},  {L"35", L"36"}, {L"35", L"34"}, {L"35", L"37"}, {L"34", L"39"}, {L"6", L"39"},   {L"34", L"39p"},
    {L"44", L"45"}, {L"43", L"44"}, {L"50", L"50p"}, {L"50p", L"50r"}, {L"52", L"53"}, {L"10", L"55"}};
const TopLine kFigureRConstruction[] = {
    {L"R1", L"R2"},   {L"R1", L"R5"},   {L"R4", L"R7"},   {L"R9", L"R11"},  {L"R10", L"R12"},
    {L"R10", L"R13"}, {L"R14", L"R15"}, {L"R16", L"R18"}, {L"R17", L"R19"}, {L"R20", L"R20p"},
    {L"R20", L"R13"}, {L"R13", L"R23"}, {L"R21", L"R23"}, {L"R13", L"R18"}, {L"R5", L"R27"}};
const TopLine kFigureSConstruction[] = {{L"S1", L"S2"},   {L"S1", L"S5"},   {L"S9", L"S11"}, {L"S12", L"S10"},
                                        {L"S10", L"S13"}, {L"S14", L"S15"}, {L"S18", L"S19"}, {L"S19", L"S22"},
                                        {L"S18", L"S21"}, {L"S21", L"S23"}, {L"S3", L"S25"}};
// Kept apart from kFigureSConstruction because the arc from "S16" to "S9" is drawn between the two
// tables.
const TopLine kFigureSConstructionEnd[] = {{L"S25", L"S27"}, {L"S23", L"S27"}, {L"S27", L"S6"},
                                           {L"S20", L"S24"}, {L"S16", L"S31"}, {L"S5", L"S8"}};
// Two pairs of lines meet in a point and form wedges: "41"-"42"-"43" at the shoulder and
// "46"-"50p"-"49" at the waist.
const TopLine kFrontLines[] = {{L"34", L"41"}, {L"41", L"42"}, {L"42", L"43"},  {L"43", L"44"},
                               {L"42", L"46"}, {L"48", L"49"}, {L"46", L"50p"}, {L"49", L"50p"}};
const TopLine kFrontHem[] = {{L"36", L"57"}, {L"56", L"57"}, {L"55", L"56"}};
const TopLine kBackLines[] = {{L"1", L"4"},  {L"4", L"28"},  {L"28", L"21"},
                              {L"13", L"15"}, {L"25", L"29"}, {L"29", L"31"}};
const TopLine kFigureRSides[] = {{L"R16", L"R17"}, {L"R17", L"R2"}, {L"R18", L"R19"}, {L"R13", L"R25"}};
const TopLine kFigureRHem[] = {{L"R2", L"R27"}, {L"R27", L"R19"}};
const TopLine kFigureSOutline[] = {{L"S13", L"S21"}, {L"S21", L"S23"}, {L"S19", L"S25"},
                                   {L"S25", L"S29"}, {L"S29", L"S28"}, {L"S28", L"S30"},
                                   {L"S30", L"S23"}, {L"S18", L"S32"}, {L"S32", L"S19"}};

constexpr Adesk::UInt16 kOutlineColour = 11;

// The labels "<prefix>1" ... "<prefix>count" with each extra name after the
// number it follows.
std::vector<std::wstring> numberedNames(const wchar_t* prefix, int count,
                                        std::initializer_list<std::pair<int, const wchar_t*>> after = {},
                                        std::initializer_list<int> skipped = {}) {
  std::vector<std::wstring> names;
  for (int i = 1; i <= count; ++i) {
    // Skipping leaves out only the number itself; an extra name tied to it is still added below.
    // The bodice list runs "50", "50p", "50r", "52", since no point "51" is constructed.
    if (std::find(skipped.begin(), skipped.end(), i) == skipped.end()) names.push_back(prefix + std::to_wstring(i));
    for (const auto& [number, name] : after) {
      if (number == i) names.emplace_back(name);
    }
  }
  return names;
}

void labelAll(DynamicGrid_sketch& sketch, const std::vector<std::wstring>& names) {
  for (const std::wstring& name : names) sketch.drawPointName(name.c_str());
}

}  // namespace

Princesse_sketch::~Princesse_sketch() = default;

void Princesse_sketch::drawArcLeaving(const wchar_t* start, const wchar_t* end, const ZcGeVector3d& direction) {
  const ZcGePoint3d from = point(start);
  // The direction counts from the start point, so callers pass a vector such as a difference of
  // two points, not a position.
  sketchTangentArc(*this, from, point(end), from + direction);
}

void Princesse_sketch::drawLayer1() {
  guarded([this] {
    drawLinesBetween(kBodiceConstruction);
    drawFigureRConstruction();
    drawFigureSConstruction();
  });
}

void Princesse_sketch::drawFigureRConstruction() {
  drawLinesBetween(kFigureRConstruction);
  drawArcLeaving(L"R23", L"R20", vectorBetween(point(L"R13"), point(L"R23")));
  drawArcLeaving(L"R20", L"R9", -kAlongX);
}

void Princesse_sketch::drawFigureSConstruction() {
  drawLinesBetween(kFigureSConstruction);
  drawArcLeaving(L"S16", L"S9", -kAlongX);
  drawLinesBetween(kFigureSConstructionEnd);
}

void Princesse_sketch::drawLayer2() {
  DynamicGrid_sketch::drawLayer2();
  sketchArc3Points(*this, point(L"36"), point(L"37"), point(L"34"));
  drawLinesBetween(kFrontLines);
  const ZcGePoint3d at18 = point(L"18");
  // "45" stands straight above "6", so the first point passed lies above "18" and level with "45".
  // The three points form a right-angled corner, whose height is 0.2 of the depth, 41.86 for a
  // depth of 209.28.
  sketchEllipseArc(*this, at18 + vectorBetween(point(L"6"), point(L"45")), point(L"45"), at18);
  drawArcLeaving(L"45", L"44", kAlongY);
  drawArcLeaving(L"42", L"47", vectorBetween(point(L"42"), point(L"43")));
  drawArcLeaving(L"18", L"54", -kAlongY);
  drawArcLeaving(L"55", L"53", kAlongX);
  drawArcLeaving(L"53", L"54", vectorBetween(point(L"53"), point(L"52")));
  drawLinesBetween(kFrontHem);
}

void Princesse_sketch::drawLayer3() {
  DynamicGrid_sketch::drawLayer3();
  drawLinesBetween(kBackLines);
  drawArcLeaving(L"18", L"32", -kAlongY);
  const ZcGePoint3d at31 = point(L"31");
  // The middle point is the middle of the straight line "31"-"30", so the arc starts close to that
  // line and bends away from it to end at "32" instead of "30".
  sketchArc3Points(*this, at31, ::midPoint(at31, point(L"30")), point(L"32"));
  drawArcLeaving(L"18", L"17", kAlongX);
  const ZcGePoint3d at1 = point(L"1");
  sketchEllipseArc(*this, at1 + vectorBetween(point(L"12"), point(L"13")), point(L"13"), at1);
  Princesse_calculator* calculator = garmentCalculator();
  if (!calculator) return;
  // The joint tangents need the arcs' centres, which the same measurements
  // that stopped the construction leave without one: guarded.
  guarded([this, calculator] {
    drawArcLeaving(L"21", L"22", kAlongY);
    drawArcLeaving(L"22", L"23", calculator->tangentArc21To22At22());
    drawArcLeaving(L"22", L"24", calculator->tangentArc22ToBelow14At22());
    drawArcLeaving(L"22", L"25", -kAlongY);
    // Uses the same tangent the calculator used to find the circle for "23" and "24", so the drawn
    // arc lies on the circle on which those points were constructed.
    drawArcLeaving(L"17", L"15", calculator->tangentArc18To17At17());
  });
}

void Princesse_sketch::draw() {
  DynamicGrid_sketch::draw();
  // The two outlines belong to no numbered layer; they follow after the base drawing and depend
  // only on drawsGrid().
  if (!drawsGrid()) return;
  drawFigureROutline();
  drawFigureSOutline();
}

void Princesse_sketch::drawFigureROutline() {
  guarded([this] {
    // Each outline sets the colour itself, so it does not depend on what was drawn before it. The
    // pieces run from "R16" over "R9", "R10", "R13" and "R18" and back along the hem, and together
    // close the outline.
    useColorIndex(kOutlineColour);
    drawArcLeaving(L"R16", L"R9", kAlongX);
    drawLineBetween(L"R9", L"R12");
    drawArcLeaving(L"R12", L"R10", vectorBetween(point(L"R12"), point(L"R11")));
    sketchArc3Points(*this, point(L"R10"), point(L"R15"), point(L"R13"));
    drawLinesBetween(kFigureRSides);
    sketchArc3Points(*this, point(L"R25"), point(L"R26"), point(L"R18"));
    drawLinesBetween(kFigureRHem);
  });
}

void Princesse_sketch::drawFigureSOutline() {
  guarded([this] {
    useColorIndex(kOutlineColour);
    drawLineBetween(L"S9", L"S12");
    // Here the left edge starts at "S18", which takes the place that "R16" has in figure R; the
    // numbers above 15 differ between the figures.
    drawArcLeaving(L"S18", L"S9", kAlongX);
    drawArcLeaving(L"S12", L"S10", vectorBetween(point(L"S12"), point(L"S11")));
    sketchArc3Points(*this, point(L"S10"), point(L"S15"), point(L"S13"));
    drawLinesBetween(kFigureSOutline);
  });
}

void Princesse_sketch::drawPointNames() {
  static const std::vector<std::wstring> kBodice =
      numberedNames(L"", 57, {{39, L"39p"}, {50, L"50p"}, {50, L"50r"}}, {51});
  labelAll(*this, kBodice);
  drawFigureRPointNames();
  drawFigureSPointNames();
}

void Princesse_sketch::drawFigureRPointNames() {
  static const std::vector<std::wstring> kNames = numberedNames(L"R", 27, {{20, L"R20p"}});
  labelAll(*this, kNames);
}

void Princesse_sketch::drawFigureSPointNames() {
  static const std::vector<std::wstring> kNames = numberedNames(L"S", 32);
  labelAll(*this, kNames);
}
