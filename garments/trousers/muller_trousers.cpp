/*
 * Drafts the front and back trouser legs as named points and draws them as a grid and two
 * outlines. calculate works top down, because each point is placed from points already stored, and
 * several widths are distances measured between such points. The front leg is finished first as
 * far as the knee, and the back leg is then built on its crease, knee and hem. The sketch methods
 * only connect stored points and a few intersections worked out while drawing, so they need a
 * finished calculation. The front goes on layer 2 and the back on layer 3.
 */
#include "muller_trousers.h"

#include <cmath>
#include <span>

#include "arc_tools.h"
#include "geometry.h"

namespace {
// Filing order; the listing prints the first 27 (all but "Dt1" to "Dt3").
const wchar_t* const kKeys[] = {L"ot",  L"ob.", L"obp", L"obt",  L"ZTv",  L"ZUo", L"ND",  L"WT",  L"WS",  L"WD",
                                L"DK1", L"WPD", L"MPP1", L"MPP2", L"MLT",  L"GZP", L"DT",  L"DK3", L"MLK", L"ZP",
                                L"LZT", L"LBT", L"DK4", L"MPT",  L"GZT",  L"ZT",  L"DK6", L"Dt1", L"Dt2", L"Dt3"};
// Counts a prefix of kKeys, so a key that is to be listed must stand before "Dt1" and this number
// must grow with it. It may not exceed the length of the array, since first() requires that.
constexpr std::size_t kListedKeys = 27;
}  // namespace

VELMORA_GARMENT_DEFINE(BaseTrousers_Muller, L"BaseTrousers_Muller", L"BASETROUSERSMULLER",
                       L"BaseTrousers_Muller.Entity", makeBaseTrousersMuller,
                       {.keys = kKeys,
                        .defaults = &garmentDefaults<BaseTrousers_Muller_Measurements>,
                        .nameString = L"BaseTrousersMuller",
                        .listedKeys = std::span<const wchar_t* const>(kKeys).first(kListedKeys)})

// ------------------------------------------------------------- calculator

BaseTrousers_Muller_calculator::~BaseTrousers_Muller_calculator() = default;

// Half of the front hem, laid off to both sides of the crease point "12". With ND = 440 it is 110
// - 10 = 100, so "15" to "16" measures 200.
double BaseTrousers_Muller_calculator::frontHalfHemWidth() const { return lookUpMeasurement(L"ND") * 0.25 - 10.0; }
// The dart intake GZP is part of the width because the dart takes it out again. With ot = 720, GZP
// = 20 and DT = 5 the line is 205 wide and 185 remain once the dart is closed.
double BaseTrousers_Muller_calculator::frontWaistWidth() const {
  return lookUpMeasurement(L"ot") * 0.25 + lookUpMeasurement(L"GZP") + lookUpMeasurement(L"DT");
}
double BaseTrousers_Muller_calculator::backLegHipWidth() const { return lookUpMeasurement(L"obt"); }
double BaseTrousers_Muller_calculator::backWaistWidth() const {
  return lookUpMeasurement(L"ot") * 0.25 + lookUpMeasurement(L"GZT") + lookUpMeasurement(L"DT");
}
double BaseTrousers_Muller_calculator::seatToHipRise() const { return lookUpMeasurement(L"ob.") * 0.05 + 30.0; }
// Needs "7" and "9" in place. As "9" lies frontHipWidth plus frontCrotchWidth to the right of "7",
// ob. = 1000 and DK1 = 10 give 240 + 60 = 300, and the crease runs 150 to the right of the base
// vertical.
double BaseTrousers_Muller_calculator::creaseDistance() { return inPlace().distance(L"7", L"9") * 0.5; }
double BaseTrousers_Muller_calculator::frontHipWidth() const { return lookUpMeasurement(L"ob.") * 0.25 - 10.0; }
double BaseTrousers_Muller_calculator::frontCrotchWidth() const {
  return lookUpMeasurement(L"ob.") * 0.05 + lookUpMeasurement(L"DK1");
}
// Needs "17", so it can be used only after the front seam has been cut at the crotch line. A
// crotch extension of 60 raises "8b" by 30.
double BaseTrousers_Muller_calculator::frontCrotchCurveRise() { return inPlace().distance(L"8a", L"17") * 0.5; }

// The second point, one unit to the right, only gives the line its direction; the meeting point
// may lie at any distance from it.
ZcGePoint3d BaseTrousers_Muller_calculator::horizontalMeets(const wchar_t* through, const wchar_t* a,
                                                            const wchar_t* b) const {
  const ZcGePoint3d p = storedPoint(through);
  return lineIntersection(p, p + ZcGeVector3d(1.0, 0.0, 0.0), storedPoint(a), storedPoint(b));
}

// Works on similar triangles. Q stands square to "26"-"27" at "26", so the side from Q to "7" is
// parallel to that line, and stretching the triangle from "26" keeps it parallel. Needs "7", "26"
// and "27", and also fixes "29", on which "30" and "35" depend.
void BaseTrousers_Muller_calculator::backHipLinePoints() {
  const ZcGePoint3d p7 = lookUpPoint(L"7");
  const ZcGePoint3d p26 = lookUpPoint(L"26");
  const ZcGePoint3d p27 = lookUpPoint(L"27");
  const ZcGePoint3d foot = perpendicularFoot(p7, p26, p27);
  const ZcGePoint3d q = p26 + vectorBetween(foot, p7);
  const double a = p7.distanceTo(p26);
  const double b = p7.distanceTo(q);
  const double c = p26.distanceTo(q);
  const double width = backLegHipWidth();
  // Both sides that start at "26" grow by width / b. With a = 125, b = 100, c = 75 and a width of
  // 200 the factor is 2, giving 150 to "28" and 250 to "29"; the third side is then exactly 200.
  double to28 = width * c / b;
  double to29 = a * width / b;
  if (!std::isfinite(to28) || !std::isfinite(to29)) to28 = to29 = 0.0;  // b is 0: nothing to scale
  setPoint(L"28", pointAlong(p26, q, to28));
  setPoint(L"29", pointAlong(p26, p7, to29));
}

// Needs "13", "26", "28" and "35". Measuring from the knee point "13" ties the height of the back
// centre to that of "35": at a distance of 800 and DK4 = 10, "36" lies 790 from "13".
ZcGePoint3d BaseTrousers_Muller_calculator::backCentreTopPoint() {
  const double radius = inPlace().distance(L"13", L"35") - lookUpMeasurement(L"DK4");
  const ZcGePoint3d p28 = lookUpPoint(L"28");
  // No circle, or a circle that misses the line: the reference point "28".
  if (!std::isfinite(radius)) return p28;
  const ZcGeCircArc3d circle(lookUpPoint(L"13"), ZcGeVector3d::kZAxis, radius);
  const ZcGeLine3d line(lookUpPoint(L"26"), p28);
  int count = 0;
  ZcGePoint3d first;
  ZcGePoint3d second;
  if (!circle.intersectWith(line, count, first, second)) return p28;
  if (count == 1) return first;
  // The line can cut the circle above and below the knee point; the meeting nearer to "28" is the
  // one at the waist end. The strict comparison keeps the first point on a tie.
  return p28.distanceTo(second) < p28.distanceTo(first) ? second : first;
}

// The order of the calls is part of the construction: a point may be moved up only if everything
// it reads, including the distances inside the helper methods, is stored before it.
void BaseTrousers_Muller_calculator::calculate() {
  clearPoints();

  // Horizontal construction lines on the vertical through the base point.
  setPoint(L"1", origin());
  setPoint(L"2", pointBelow(L"1", m(L"WT")));        // waist line
  setPoint(L"3", pointBelow(L"1", m(L"WS")));        // crotch line
  setPoint(L"4", pointBelow(L"3", m(L"ZUo") * 0.4));  // knee line
  setPoint(L"5", pointBelow(L"1", m(L"ZTv")));       // floor line
  setPoint(L"6", pointAbove(L"5", m(L"WD")));        // hem line
  setPoint(L"7", pointAbove(L"3", seatToHipRise()));  // hip line

  // Front widths, crease line and hem.
  setPoint(L"8", pointRightOf(L"7", frontHipWidth()));
  setPoint(L"8a", pointRightOf(L"3", frontHipWidth()));
  setPoint(L"9", pointRightOf(L"8", frontCrotchWidth()));
  setPoint(L"10", pointRightOf(L"2", frontHipWidth()));
  // The first use of creaseDistance, possible only now that "9" exists. "11" to "14" share this
  // offset and so form one vertical, the front crease.
  setPoint(L"11", pointRightOf(L"7", creaseDistance()));
  setPoint(L"12", pointRightOf(L"6", creaseDistance()));
  setPoint(L"13", pointRightOf(L"4", creaseDistance()));
  setPoint(L"14", pointRightOf(L"2", creaseDistance()));
  setPoint(L"14'", pointRightOf(L"14", m(L"MLT")));
  setPoint(L"15", pointLeftOf(L"12", frontHalfHemWidth()));
  setPoint(L"16", pointRightOf(L"12", frontHalfHemWidth()));
  setPoint(L"15a", pointAbove(L"15", m(L"Dt3")));
  setPoint(L"16a", pointAbove(L"16", m(L"Dt3")));

  // Front seams on the crotch and knee lines.
  setPoint(L"17", horizontalMeets(L"3", L"9", L"16a"));
  // "18" and "19" are where straight seams from the hip line to the hem would cross the knee line.
  // They are only references; the shaped knee points "23" and "24" are measured from them.
  setPoint(L"18", horizontalMeets(L"4", L"7", L"15a"));
  setPoint(L"19", horizontalMeets(L"4", L"9", L"16a"));

  // Front waist and front dart.
  setPoint(L"20", pointLeftOf(L"10", m(L"MPP1")));
  setPoint(L"20'", pointAbove(L"20", m(L"MPP2")));
  // "21" is measured from "20", not from "10", so shifting the centre front by MPP1 moves the
  // whole waist and does not shorten it.
  setPoint(L"21", pointLeftOf(L"20", frontWaistWidth()));
  setPoint(L"22", pointAbove(L"21", m(L"DK3")));
  setPoint(L"22'", pointBetweenNames(L"14", L"22"));
  ZcGePoint3d dartPoint = pointBelow(L"22'", m(L"ZP"));
  // Tilts the dart: its tip lies 5 to the left of the vertical through "22'".
  dartPoint.x -= 5.0;
  setPoint(L"22''", dartPoint);
  // Each leg takes half of GZP, so the dart opens evenly about "22'" along the line "22"-"14".
  setPoint(L"22'l", inPlace().pointAlongNames(L"22'", L"22", m(L"GZP") * 0.5));
  setPoint(L"22'p", inPlace().pointAlongNames(L"22'", L"14", m(L"GZP") * 0.5));

  // Knee shaping, back crease and back hip line.
  setPoint(L"23", pointRightOf(L"18", m(L"MLK")));
  // Both knee points move towards the crease by MLK, which narrows the front knee by twice that
  // amount against the straight seams.
  setPoint(L"24", pointLeftOf(L"19", m(L"MLK")));
  setPoint(L"25", pointRightOf(L"11", m(L"LZT")));
  setPoint(L"26", pointRightOf(L"25", m(L"obt") * 0.25));
  setPoint(L"27", pointAbove(L"3", m(L"LBT")));
  backHipLinePoints();
  setPoint(L"30", pointRightOf(L"25", inPlace().distance(L"25", L"29")));

  // Back leg widths at the knee and the hem.
  const double widening = m(L"Dt2");
  // The back is wider than the front by the same amount on each side. With Dt2 = 20 and a front
  // hem of 200, "33" to "34" measures 240.
  setPoint(L"31", pointRightOf(L"24", widening));
  setPoint(L"32", pointLeftOf(L"23", widening));
  setPoint(L"33", pointLeftOf(L"15", widening));
  setPoint(L"33a", pointLeftOf(L"15a", widening));
  setPoint(L"34", pointRightOf(L"16", widening));
  setPoint(L"34a", pointRightOf(L"16a", widening));

  // Back waist, back dart and back inside leg seam.
  setPoint(L"35", horizontalMeets(L"2", L"29", L"32"));
  setPoint(L"36", backCentreTopPoint());
  setPoint(L"37", inPlace().pointAlongNames(L"36", L"35", m(L"MPT")));
  setPoint(L"38", inPlace().pointAlongNames(L"37", L"35", backWaistWidth()));
  // Makes the back inside leg seam above the knee shorter than the front one by DK6. If "17" to
  // "24" is 300 and DK6 is 5, "39" lies 295 from "31". It needs the final knee points, not "19".
  setPoint(L"39", inPlace().pointAlongNames(L"31", L"30", inPlace().distance(L"17", L"24") - m(L"DK6")));
  setPoint(L"37'", inPlace().pointAlongNames(L"37", L"35", backWaistWidth() * 0.5));
  // The dart runs square to the slanted back waist line, not straight down, and starts from the
  // middle of "37"-"38".
  setPoint(L"37''", inPlace().perpendicularOffsetPoint(L"36", L"35", L"37'", m(L"ZT")));
  setPoint(L"37'l", inPlace().pointAlongNames(L"37'", L"38", m(L"GZT") * 0.5));
  setPoint(L"37'p", inPlace().pointAlongNames(L"37'", L"37", m(L"GZT") * 0.5));

  // Finishing points.
  setPoint(L"3a", inPlace().lineIntersectionNames(L"3", L"17", L"7", L"15a"));
  setPoint(L"8b", pointAbove(L"8a", frontCrotchCurveRise()));
  setPoint(L"dt1", pointRightOf(L"8", m(L"Dt1")));
  setPoint(L"25'", inPlace().lineIntersectionNames(L"13", L"25", L"35", L"36"));
}

// ------------------------------------------------------------- sketch

namespace {

const ZcGeVector3d kRight(1.0, 0.0, 0.0);

// Layer 1 in its order; lines 3, 32 and 33 end at computed points.
const TrouserLine kGridBeforeBackCentre[] = {{L"1", L"5"}, {L"35", L"36"}};
const TrouserLine kGrid[] = {{L"8a", L"39"}, {L"35", L"32"},  {L"32", L"33a"}, {L"33a", L"33"}, {L"6", L"34"},
                             {L"34", L"34a"}, {L"34a", L"31"}, {L"31", L"30"},   {L"10", L"35"},  {L"28", L"29"},
                             {L"29", L"30"},  {L"26", L"27"},  {L"3", L"17"},    {L"4", L"31"},   {L"12", L"14"},
                             {L"13", L"25'"}, {L"13", L"35"},  {L"13", L"36"},   {L"22", L"7"},   {L"7", L"15a"},
                             {L"15a", L"15"}, {L"16", L"16a"}, {L"16a", L"9"},   {L"17", L"8b"},  {L"8a", L"10"},
                             {L"21", L"22"},  {L"22", L"14"},  {L"14'", L"20'"}};
const TrouserLine kFrontDart[] = {{L"22'", L"22''"}, {L"22''", L"22'l"}, {L"22''", L"22'p"}};
const TrouserLine kFrontWaist[] = {{L"22", L"14"}, {L"14", L"14'"}, {L"14'", L"20'"}};
const TrouserLine kBackDart[] = {{L"37'", L"37''"}, {L"37''", L"37'l"}, {L"37''", L"37'p"}};
const wchar_t* const kLabels[] = {
    L"1",  L"2",  L"3",  L"4",   L"5",   L"6",   L"7",  L"8",  L"8a", L"8b",  L"9",   L"10",  L"11",
    L"12", L"13", L"14", L"14'", L"15",  L"15a", L"16", L"16a", L"17", L"18",  L"19",  L"20",  L"20'",
    L"21", L"22", L"22'", L"22''", L"23", L"24", L"25", L"26", L"27", L"28",  L"29",  L"30",  L"31",
    L"32", L"33", L"33a", L"34",  L"34a", L"35", L"36", L"37", L"37'", L"37''", L"38", L"39"};

}  // namespace

void BaseTrousers_Muller_sketch::drawLayer1() {
  BaseTrousers_Muller_calculator& calc = *garmentCalculator();
  // The grid is split into two tables only so that the computed centre seam can be drawn third.
  drawLinesBetween(kGridBeforeBackCentre);
  // The back centre seam carried down to the crotch line.
  drawLine(point(L"36"), calc.lineIntersectionNames(L"36", L"28", L"3", L"17"));
  drawLinesBetween(kGrid);
  // The front dart's axis carried straight down to the back hip line.
  const ZcGePoint3d dart = point(L"22'");
  // The point one unit below "22'" makes the second line vertical, so this grid line does not
  // follow the tilt of the dart itself.
  drawLine(dart, calc.lineIntersectionNamesPoint(L"29", L"30", L"22'", dart - ZcGeVector3d(0.0, 1.0, 0.0)));
  // The centre front carried down to the crotch guide line.
  drawLine(point(L"20'"), calc.lineIntersectionNames(L"20'", L"dt1", L"8b", L"17"));
}

void BaseTrousers_Muller_sketch::drawLayer2Extra() { drawLinesBetween(kFrontDart); }
void BaseTrousers_Muller_sketch::drawLayer3Extra() { drawLinesBetween(kBackDart); }

// The pieces share their end points and close the outline: waist from "22" to "20'", curve to
// "17", inside leg to "16", hem to "15", and the side seam from "22" down to "15".
void BaseTrousers_Muller_sketch::drawLayer2() {
  DynamicGrid_sketch::drawLayer2();
  drawLinesBetween(kFrontWaist);
  drawFrontCrotchCurve();
  drawSeamDown({L"17", L"24", L"16a", L"16"});  // inside leg seam
  drawLineBetween(L"16", L"15");                            // hem
  drawSeamDown({L"22", L"7", L"3a", L"23", L"15a", L"15"});  // side seam
}

// Closes the back in the same way, between "37", "39", "34", "33" and "38".
void BaseTrousers_Muller_sketch::drawLayer3() {
  DynamicGrid_sketch::drawLayer3();
  drawLineBetween(L"37", L"38");  // waist
  drawBackCrotchCurve();
  drawSeamDown({L"39", L"31", L"34a", L"34"});  // inside leg seam
  drawLineBetween(L"34", L"33");                           // hem
  drawSeamDown({L"38", L"29", L"32", L"33a", L"33"});  // side seam
}

void BaseTrousers_Muller_sketch::drawFrontCrotchCurve() {
  const ZcGePoint3d top = point(L"20'");
  const ZcGePoint3d dt1 = point(L"dt1");
  const ZcGePoint3d guide = point(L"8b");
  const ZcGePoint3d crotch = point(L"17");
  // The second point and the start tangent hold the upper part straight down to "dt1". The fourth
  // pulls the bend halfway towards "8b": with "8a" as zero, "dt1" at (0, 80), "8b" at (0, 30) and
  // "17" at (60, 0), it is the middle of (0, 30) and (30, 40), which is (15, 35).
  drawSplineThrough({top, ::midPoint(top, dt1), dt1, ::midPoint(guide, ::midPoint(dt1, crotch)), crotch},
                    unitVector(top, dt1), unitVector(guide, crotch));
}

void BaseTrousers_Muller_sketch::drawBackCrotchCurve() {
  const ZcGePoint3d top = point(L"37");
  const ZcGePoint3d hip = point(L"28");
  const ZcGePoint3d end = point(L"39");
  // Where the back centre seam crosses the vertical through "8" and "10"; with "8" it gives a
  // point that guides the curve below the hip.
  const ZcGePoint3d x = garmentCalculator()->lineIntersectionNames(L"36", L"28", L"10", L"8");
  // The end tangent makes the curve arrive level at "39", heading right towards the inside leg
  // seam.
  drawSplineThrough({top, ::midPoint(top, hip), hip, ::midPoint(point(L"8"), x), ::midPoint(point(L"8a"), end), end},
                    unitVector(top, hip), kRight);
}

void BaseTrousers_Muller_sketch::drawPointNames() { drawPointNamesOf(kLabels); }
