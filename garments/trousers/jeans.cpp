/*
 * Drafts a jeans block from body measurements and draws it in layers. calculate empties the point
 * table and fills it again from the base point; later steps read points stored by earlier ones, so
 * the order of the setPoint calls matters. The proportion methods turn measurements into lengths,
 * while dartIntake and dartAngle measure between stored points and work only once the back waist
 * is laid out. The sketch joins the named points through tables of name pairs and adds the arcs.
 */
#include "jeans.h"

#include <cmath>

#include "arc_tools.h"
#include "geometry.h"

namespace {
// Filing order: the body measurements and named parameters, then the
// construction parameters.
const wchar_t* const kKeys[] = {L"ZWo",  L"ot",   L"obt",  L"ZTv",  L"ZUo",   L"ZKo",   L"SN",
                                L"DK",   L"a",    L"SKT",  L"PKT",  L"SKP",   L"GKP",   L"_dt1",
                                L"_dt2", L"_dt3", L"_dt4", L"_dt5", L"_dt6",  L"_dt7",  L"_dt8",
                                L"_dt9", L"_dt10", L"_dt11", L"_dt12", L"_bw", L"_bpo", L"_bps0"};
// The first thirteen keys of kKeys; the construction parameters are filed but not listed.
const wchar_t* const kListed[] = {L"ZWo", L"ot", L"obt", L"ZTv", L"ZUo", L"ZKo", L"SN",
                                  L"DK",  L"a",  L"SKT", L"PKT", L"SKP", L"GKP"};

// The construction parameters' built-in values, which the section cannot change.
struct BuiltIn {
  const wchar_t* key;
  double value;
};
// "_dt3" and "_dt9" balance each other: with "obt" 1000 the front hip width is 240 and the back
// one 260, together still half of "obt".
constexpr BuiltIn kBuiltIn[] = {{L"_dt1", 30},  {L"_dt2", 30},  {L"_dt3", -10}, {L"_dt4", 10}, {L"_dt5", 15},
                                {L"_dt6", -5},  {L"_dt7", -10}, {L"_dt8", -20}, {L"_dt9", 10}, {L"_dt10", 90},
                                {L"_dt11", 40}, {L"_dt12", 15}, {L"_bw", 40},   {L"_bpo", 10}, {L"_bps0", 150}};
}  // namespace

VELMORA_GARMENT_DEFINE(Jeans, L"Jeans", L"JEANS", L"Jeans.Entity", makeJeans,
                       {.keys = kKeys,
                        .defaults = &garmentDefaults<Jeans_Measurements>,
                        .nameString = L"Jeans",
                        .listedKeys = kListed})

Jeans_Measurements::Jeans_Measurements() {
  for (const BuiltIn& b : kBuiltIn) set(b.key, b.value);
  addAll(sectionDefaults(kSection));
}

Jeans_Measurements::~Jeans_Measurements() = default;

Jeans::~Jeans() = default;

// ------------------------------------------------------------- calculator

Jeans_calculator::~Jeans_calculator() = default;

// Leaves "U" exactly "ZUo" above "D": with "ZTv" 1050 and "ZUo" 800 it lies 250 below "T".
double Jeans_calculator::crotchDepth() const { return lookUpMeasurement(L"ZTv") - lookUpMeasurement(L"ZUo"); }
double Jeans_calculator::hipLineRise() const { return lookUpMeasurement(L"obt") * 0.05 + lookUpMeasurement(L"_dt1"); }
double Jeans_calculator::frontHipWidth() const { return lookUpMeasurement(L"obt") * 0.25 + lookUpMeasurement(L"_dt3"); }
double Jeans_calculator::frontCrotchExtension() const {
  return lookUpMeasurement(L"obt") * 0.05 + lookUpMeasurement(L"_dt4");
}
// With "obt" 1000 and "ot" 700 the shift is 300 / 10 - 5 = 25. It turns negative once the two
// girths differ by less than 50.
double Jeans_calculator::sideWaistShift() const {
  return (lookUpMeasurement(L"obt") - lookUpMeasurement(L"ot")) * 0.1 + lookUpMeasurement(L"_dt6");
}
double Jeans_calculator::halfHemWidth() const { return lookUpMeasurement(L"SN") * 0.5 + lookUpMeasurement(L"_dt7"); }
double Jeans_calculator::halfKneeWidth() const { return halfHemWidth() + lookUpMeasurement(L"a"); }
double Jeans_calculator::backTiltRise() const { return lookUpMeasurement(L"obt") * 0.05 + lookUpMeasurement(L"_dt8"); }
double Jeans_calculator::backHipWidth() const { return lookUpMeasurement(L"obt") * 0.25 + lookUpMeasurement(L"_dt9"); }
// With "obt" 1000 the front extension is 60, so this is 250 - 90 - 60 = 100, and "B5" lies 260 +
// 100 = 360 left of "B".
double Jeans_calculator::hipLineExtension() const {
  return lookUpMeasurement(L"obt") * 0.25 - lookUpMeasurement(L"_dt10") - frontCrotchExtension();
}
// Both widths are counted from "B", so with "obt" 1000 the gap is 360 - 300 = 60.
double Jeans_calculator::extensionGap() const {
  return (backHipWidth() + hipLineExtension()) - (frontHipWidth() + frontCrotchExtension());
}
// Splits what the gap has beyond "_dt11" evenly: (60 - 40) / 2 = 10 moves "B2" left to "B6" and
// "B5" right to "B7", which leaves them 40 apart. A gap below "_dt11" makes the shift negative;
// the two then move apart to the same distance.
double Jeans_calculator::inseamShift() const { return (extensionGap() - lookUpMeasurement(L"_dt11")) * 0.5; }
double Jeans_calculator::creaseOffset() const { return (frontHipWidth() + frontCrotchExtension()) * 0.5; }

// Needs "T3", "T4" and "T6". With "ot" 700, a front waist of 200 and a back waist of 190 the
// intake is 390 - 365 = 25; it is negative when the drawn waist is shorter than the target.
double Jeans_calculator::dartIntake() {
  return inPlace().distance(L"T4", L"T3") + inPlace().distance(L"T6", L"T4") - (lookUpMeasurement(L"ot") * 0.5 + 15.0);
}

// -2 atan(intake / 2 / depth); a dart without depth takes the limit, a
// half turn towards the side of its intake (none without intake).
double Jeans_calculator::dartAngle() {
  // atan2 takes the depth as its own argument, so a depth of 0 causes no division. An intake of 25
  // over a depth of 40 gives -2 atan(12.5 / 40), about -34.7 degrees.
  return -2.0 * std::atan2(dartIntake() * 0.5, inPlace().distance(L"T7", L"T7'"));
}

void Jeans_calculator::calculate() {
  // Drops the points of the previous run, so that none outlives a change of the measurements.
  clearPoints();
  const ZcGeVector3d alongX(1.0, 0.0, 0.0);

  // The horizontal lines on the side line.
  setPoint(L"T", origin());
  setPoint(L"D", pointBelow(L"T", m(L"ZTv")));
  setPoint(L"U", pointBelow(L"T", crotchDepth()));
  setPoint(L"B", pointAbove(L"U", hipLineRise()));
  setPoint(L"K", pointAbove(L"D", m(L"ZKo")));
  setPoint(L"T1", pointBelow(L"T", m(L"_dt2")));

  // The front. The values of the measurements alone are taken once.
  const double frontHip = frontHipWidth();
  const double crease = creaseOffset();
  const double halfHem = halfHemWidth();
  const double halfKnee = halfKneeWidth();
  setPoint(L"B1", pointLeftOf(L"B", frontHip));
  setPoint(L"T2", pointLeftOf(L"T1", frontHip));
  setPoint(L"U1", pointLeftOf(L"U", frontHip));
  setPoint(L"B2", pointLeftOf(L"B1", frontCrotchExtension()));
  // The crease halves the front from "B" to "B2", (240 + 60) / 2 = 150 left of the side line with
  // "obt" 1000. Knee and hem are then laid off evenly to both sides of it.
  setPoint(L"B3", pointLeftOf(L"B", crease));
  setPoint(L"K1", pointLeftOf(L"K", crease));
  setPoint(L"D1", pointLeftOf(L"D", crease));
  setPoint(L"T3", pointRightOf(L"T2", m(L"_dt5")));
  setPoint(L"T4", pointLeftOf(L"T1", sideWaistShift()));
  setPoint(L"D2", pointRightOf(L"D1", halfHem));
  setPoint(L"D3", pointLeftOf(L"D1", halfHem));
  setPoint(L"K2", pointRightOf(L"K1", halfKnee));
  setPoint(L"K3", pointLeftOf(L"K1", halfKnee));

  // The back widths and the inside leg lines.
  setPoint(L"U2", pointAbove(L"U", backTiltRise()));
  setPoint(L"B4", pointLeftOf(L"B", backHipWidth()));
  setPoint(L"B5", pointLeftOf(L"B4", hipLineExtension()));
  // "D4" and "K4" use the same "_dt11" that separates "B6" from "B7", so the lines "B6"-"K3" and
  // "B7"-"K4" run parallel.
  setPoint(L"D4", pointLeftOf(L"D3", m(L"_dt11")));
  setPoint(L"K4", pointLeftOf(L"K3", m(L"_dt11")));
  const double inseam = inseamShift();
  setPoint(L"B6", pointLeftOf(L"B2", inseam));
  setPoint(L"B7", pointRightOf(L"B5", inseam));

  // The band's lower line (the horizontal through P), the back waist line
  // (parallel to "U2" -> "B4", square to the back centre at "T5") and the
  // back crease.
  const ZcGePoint3d P = pointBelow(L"T4", m(L"_bw"));
  setPoint(L"T4'", inPlace().lineIntersectionNamesPoints(L"T4", L"B", P, P + alongX));
  const ZcGePoint3d T4 = lookUpPoint(L"T4");
  // The vector from the foot on "U2"-"B4" up to "T4" is carried over to "B4", so "T4", "T5", "B4"
  // and the foot form a rectangle. That yields the parallel and the right angle in one step.
  setPoint(L"T5",
           lookUpPoint(L"B4") + vectorBetween(perpendicularFoot(T4, lookUpPoint(L"U2"), lookUpPoint(L"B4")), T4));
  // Takes "DK" off the back waist at its centre-back end, which slants the seam "B4"-"T6".
  setPoint(L"T6", inPlace().pointAlongNames(L"T5", L"T4", m(L"DK")));
  setPoint(L"T7", pointBetweenNames(L"T6", L"T4"));
  setPoint(L"T6'", inPlace().lineIntersectionNamesPoints(L"T6", L"B4", P, P + alongX));
  // Lies half of "_dt11", here 20, left of the front crease at knee and hem alike, so the back
  // crease stays vertical.
  setPoint(L"K1'", pointBetweenNames(L"K4", L"K2"));
  setPoint(L"D1'", pointBetweenNames(L"D4", L"D2"));

  // The band's dart, square on the back waist line, and its closing.
  const ZcGePoint3d Q = inPlace().perpendicularOffsetPoint(L"T6", L"T4", L"T7", 2.0);
  setPoint(L"T7'", lineIntersection(lookUpPoint(L"T7"), Q, P, P + alongX));
  // Half goes to each side of "T7", so both dart legs are equally long and the turn by dartAngle
  // brings "T7l" onto "T7p".
  const double halfIntake = dartIntake() * 0.5;
  setPoint(L"T7l", inPlace().pointAlongNames(L"T7", L"T6", halfIntake));
  setPoint(L"T7p", inPlace().pointAlongNames(L"T7", L"T4", halfIntake));
  const double angle = dartAngle();
  const ZcGePoint3d dartPoint = lookUpPoint(L"T7'");
  // Only the outer ends of the centre-back part are turned; together with "T7p" and the fixed
  // "T7'" they outline the closed part.
  setPoint(L"T6r", lookUpPoint(L"T6").rotateBy(angle, ZcGeVector3d::kZAxis, dartPoint));
  setPoint(L"T6'r", lookUpPoint(L"T6'").rotateBy(angle, ZcGeVector3d::kZAxis, dartPoint));

  // Crotch points and the top of the front crease.
  setPoint(L"U3", inPlace().lineIntersectionNames(L"U", L"U1", L"B7", L"K4"));
  setPoint(L"U4", inPlace().lineIntersectionNames(L"U", L"U1", L"B6", L"K3"));
  // The crease is carried up to the back waist line, not to the front one "T4"-"T3".
  setPoint(L"Tx", inPlace().lineIntersectionNames(L"T4", L"T5", L"B3", L"D1"));

  // The front pocket.
  setPoint(L"FP1", pointLeftOf(L"T4", m(L"SKP")));
  setPoint(L"FPc", pointRightOf(L"FP1", m(L"GKP")));
  // "FP1" and "FP2" both lie "GKP" from "FPc", one to the left and one below, which lets a single
  // arc join them.
  setPoint(L"FP2", pointBelow(L"FPc", m(L"GKP")));
  const ZcGePoint3d FP2 = lookUpPoint(L"FP2");
  setPoint(L"FP3", inPlace().lineIntersectionNamesPoint(L"T4", L"B", L"FP2", FP2 + alongX));

  // The back pocket: a template in a frame 150 wide, scaled by "SKT" / 150
  // about the origin and moved to "BP1".
  setPoint(L"BP1", pointLeftOf(L"T1", m(L"PKT")) - ZcGeVector3d(0.0, m(L"_bw") + m(L"_bpo"), 0.0));
  ZcGeMatrix3d place;
  place.setToScaling(m(L"SKT") / 150.0);
  // Set after the scaling, which overwrites the whole matrix; the offset itself is not scaled.
  // With "SKT" 165 the factor is 1.1: "BP2" lies 165 left of "BP1", and "BP5" 82.5 left and 165
  // below.
  place.setTranslation(lookUpPoint(L"BP1").asVector());
  const double top = m(L"_bps0");
  setPoint(L"BP2", ZcGePoint3d(-top, 0.0, 0.0).transformBy(place));
  setPoint(L"BP3", ZcGePoint3d(-10.0, -130.0, 0.0).transformBy(place));
  setPoint(L"BP4", ZcGePoint3d(-140.0, -130.0, 0.0).transformBy(place));
  setPoint(L"BP5", ZcGePoint3d(-top * 0.5, -150.0, 0.0).transformBy(place));
}

// ------------------------------------------------------------- sketch

namespace {
const TrouserLine kConstruction[] = {{L"T", L"D"},   {L"T1", L"T2"},  {L"T4", L"T5"},  {L"T5", L"B4"},
                                     {L"B", L"B5"},  {L"B4", L"U2"},  {L"K", L"K4"},   {L"B7", L"K4"},
                                     {L"K4", L"D4"}, {L"D", L"D4"},   {L"D1'", L"K1'"}, {L"D3", L"K3"},
                                     {L"K3", L"B6"}, {L"U1", L"T2"},  {L"T4'", L"T6'"}, {L"U", L"U3"},
                                     {L"Tx", L"D1"}};
// The outline stays open between "B1" and "U4", where drawLayer2 puts the crotch curve.
const TrouserLine kFront[] = {{L"T4", L"B"},  {L"T4", L"T3"}, {L"T3", L"B1"}, {L"B", L"K2"},
                              {L"K2", L"D2"}, {L"D2", L"D3"}, {L"D3", L"K3"}, {L"K3", L"U4"}};
const TrouserLine kOpenDart[] = {{L"T7l", L"T7'"}, {L"T7p", L"T7'"}, {L"T7", L"T7'"}};
// Holds the band twice, uncut up to "T6"-"T6'" and closed up to "T6r"-"T6'r". The crotch curve
// fills the open stretch from "B4" to "U3".
const TrouserLine kBack[] = {{L"T4", L"T6"},    {L"T4'", L"T6'"},  {L"T4", L"B"},      {L"B", L"K2"},
                             {L"K2", L"D2"},    {L"D2", L"D4"},    {L"D4", L"K4"},     {L"K4", L"U3"},
                             {L"T6", L"B4"},    {L"T7p", L"T7'"},  {L"T6'r", L"T7'"},  {L"T6r", L"T6'r"},
                             {L"T6r", L"T7p"}};
const TrouserLine kBackPocket[] = {
    {L"BP1", L"BP2"}, {L"BP1", L"BP3"}, {L"BP2", L"BP4"}, {L"BP3", L"BP5"}, {L"BP4", L"BP5"}};
// "Tx" carries no label, though the grid draws the crease up to it.
const wchar_t* const kLabels[] = {L"T",   L"T1",  L"T2",  L"T3",  L"T4",  L"T4'", L"T5",  L"T6",  L"T6r", L"T6'",
                                  L"T6'r", L"T7", L"T7'", L"T7l", L"T7p", L"B",   L"B1",  L"B2",  L"B3",  L"B4",
                                  L"B5",  L"B6",  L"B7",  L"U",   L"U1",  L"U2",  L"U3",  L"U4",  L"K",   L"K1",
                                  L"K1'", L"K2",  L"K3",  L"K4",  L"D",   L"D1",  L"D1'", L"D2",  L"D3",  L"D4",
                                  L"BP1", L"BP2", L"BP3", L"BP4", L"BP5", L"FP1", L"FP2", L"FP3", L"FPc"};
}  // namespace

Jeans_sketch::~Jeans_sketch() = default;

void Jeans_sketch::drawLayer1() { drawLinesBetween(kConstruction); }

// The front crotch curve leaves "B1" towards "T3" and ends at "U4".
void Jeans_sketch::drawLayer2() {
  BaseTrousers_sketch::drawLayer2();
  drawLinesBetween(kFront);
  sketchArcThroughPoint(*this, point(L"B1"), point(L"U4"), point(L"T3"));
  drawFrontPocket();
}

// The back crotch curve leaves "B4" towards "T6" and ends at "U3".
void Jeans_sketch::drawLayer3() {
  BaseTrousers_sketch::drawLayer3();
  drawLinesBetween(kBack);
  sketchArcThroughPoint(*this, point(L"B4"), point(L"U3"), point(L"T6"));
  drawBackPocket();
}

// Shows the dart before closing, with both legs and the centre line meeting at "T7'".
void Jeans_sketch::drawLayer3Extra() { drawLinesBetween(kOpenDart); }

void Jeans_sketch::drawPointNames() { drawPointNamesOf(kLabels); }

void Jeans_sketch::drawBackPocket() { drawLinesBetween(kBackPocket); }

// The opening: the quarter circle about "FPc" from "FP1" to "FP2".
void Jeans_sketch::drawFrontPocket() {
  // Runs level, as "FP3" was set at the height of "FP2", and joins the opening to the side seam.
  drawLineBetween(L"FP2", L"FP3");
  sketchArcBulge(*this, point(L"FPc"), point(L"FP1"), point(L"FP2"));
}
