// The Parafianowicz trousers: the worked example, the darts and the back
// waist in their edge cases, the drawing per layer with its crotch curves,
// and the copy and assignment (what every trouser does alike is in
// test_trousers_family.cpp).
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "garment_test_support.h"
#include "muller_trousers.h"
#include "parafianowicz_trousers.h"

using garmenttest::Counts;
using garmenttest::ExpectedPoint;

namespace {

// The worked example is printed to two decimals.
constexpr double kTol = 5e-3;

const garmenttest::KeyValue kWorkedInput[] = {
    {L"ot", 700}, {L"obt", 1000}, {L"ZTv", 1050}, {L"ZUo", 780}, {L"ZKo", 500}, {L"SN", 220},
    {L"SP", 40},  {L"a", 20},     {L"ZP", 80},    {L"ZT", 140},  {L"DK", 20},
};

Measurements workedSet() { return garmenttest::setOf(kWorkedInput); }

const ExpectedPoint kWorkedPoints[] = {
    {L"T5", -30, -40},         {L"U", 0, -270},           {L"B", 0, -220},          {L"B2", -300, -220},
    {L"B6", -212.5, -220},     {L"B7", 37.5, -220},       {L"B8", -337.5, -220},    {L"D2", -40, -1050},
    {L"K2", -20, -550},        {L"K3", -280, -550},       {L"K6", -25, -550},       {L"T6", 71.59, -40},
    {L"T7", 41.59, -40},       {L"T8", -212.5, -40},      {L"T9", -85.45, -40},     {L"T9'", -85.45, -180},
    {L"U1", -296.97, -270},    {L"U1''", -328.79, -270},  {L"U3", -328.15, -273.65}, {L"T3a", -160, -40},
    {L"T3b", -140, -40},       {L"T9a", -127.5, -40},     {L"T9b", -43.41, -40},
};

class ParafianowiczTrousersConstruction : public garmenttest::Construction<BaseTrousers_Parafianowicz_calculator> {
 protected:
  void calculateWith(std::initializer_list<garmenttest::KeyValue> changes, const ZcGePoint3d& base = {}) {
    Measurements set = workedSet();
    for (const auto& [key, value] : changes) set.set(key, value);
    calculate(set, base);
  }
};

std::unique_ptr<BaseTrousers_Parafianowicz> workedTrousers(const ZcGePoint3d& base = {}) {
  return garmenttest::garmentWith<BaseTrousers_Parafianowicz>(kWorkedInput, base);
}

}  // namespace

// ------------------------------------------------------------- construction

TEST_F(ParafianowiczTrousersConstruction, PlacesThePointsOfTheWorkedExampleAtAnyBasePoint) {
  for (const ZcGePoint3d& base : {ZcGePoint3d(0, 0, 0), ZcGePoint3d(2500, -2500, -3)}) {
    calculate(workedSet(), base);
    EXPECT_EQ(points().size(), 44u);
    garmenttest::expectPointsAt(calculator, kWorkedPoints, base, kTol);
    EXPECT_NEAR(calculator.creaseOffset(), 150, kTol);
    EXPECT_NEAR(calculator.dartIntake(), 104.09, kTol);
  }
}

// With no measurement every point falls on "T": the moves are 0, coinciding
// lines meet at their shared end, and a direction between coinciding points
// moves nothing.
TEST_F(ParafianowiczTrousersConstruction, WithoutMeasurementsEveryPointIsTheBasePoint) {
  const ZcGePoint3d base(30, 40, 5);
  calculate(Measurements(), base);
  EXPECT_EQ(points().size(), 44u);
  for (const auto& [name, p] : points()) EXPECT_EQ(p, base) << name.kwszPtr();
}

// The back dart takes what the front dart's 20 leaves of the intake: an
// intake below 20 crosses its legs over, one of exactly 20 closes them.
TEST_F(ParafianowiczTrousersConstruction, BackDartLegsFollowTheIntakeLeftByTheFrontDart) {
  calculateWith({{L"DK", 0}});
  const double wide = calculator.dartIntake();  // 124.09
  calculateWith({{L"DK", wide - 20}});
  EXPECT_NEAR(calculator.dartIntake(), 20, 1e-9);
  EXPECT_TRUE(at(L"T9a").isEqualTo(at(L"T9"), ZcGeTol(1e-9, 1e-9)));
  EXPECT_TRUE(at(L"T9b").isEqualTo(at(L"T9"), ZcGeTol(1e-9, 1e-9)));
  calculateWith({{L"DK", wide - 10}});  // intake 10: each leg 5 to the wrong side
  EXPECT_NEAR(at(L"T9a").x, at(L"T9").x + 5, 1e-9);  // towards "T7"
  EXPECT_NEAR(at(L"T9b").x, at(L"T9").x - 5, 1e-9);  // towards "T8"
}

TEST_F(ParafianowiczTrousersConstruction, BackWaistRunsParallelToTheTiltLineAndSquareToTheBackCentre) {
  // "U2" level with "B6": the back waist is level and "T8" stands above "B6".
  calculateWith({{L"dt1", 15}, {L"dt7", -15}});
  EXPECT_NEAR(at(L"T8").x, at(L"B6").x, 1e-9);
  EXPECT_NEAR(at(L"T8").y, at(L"T7").y, 1e-9);
  // A tilted one: "T7"-"T8" parallel to "U2"-"B6", "B6"-"T8" square to it.
  calculateWith({{L"dt7", 30}});
  const ZcGeVector3d waist = at(L"T8") - at(L"T7");
  const ZcGeVector3d tilt = at(L"B6") - at(L"U2");
  EXPECT_NEAR(waist.x * tilt.y - waist.y * tilt.x, 0.0, 1e-6);
  EXPECT_NEAR((at(L"T8") - at(L"B6")).dotProduct(tilt), 0.0, 1e-6);
  EXPECT_GT(at(L"T8").y, at(L"T7").y);
}

// "K6"-"B7" level with the waist line: no meeting, "T6" is "K6", the first
// line's point, wherever the base point stands, and "T7" lies "T1"-"T5" to
// its left.
TEST_F(ParafianowiczTrousersConstruction, ParallelSideLineGivesTheSideLinesOwnPoint) {
  calculateWith({{L"ZKo", 830}}, {100, -2500, 0});  // the knee line on the line of "B"
  EXPECT_EQ(at(L"T6"), at(L"K6"));
  EXPECT_EQ(at(L"T7"), at(L"K6") + ZcGeVector3d(-30, 0, 0));
}

// ------------------------------------------------------------- drawing

// Each layer alone and in its colour: 20 construction lines; the front's
// dart and seven outline lines with its crotch curve; the back alike.
TEST(ParafianowiczTrousersDrawing, EachLayerDrawsItsLinesAndCrotchCurveInItsColour) {
  garmenttest::expectLayerContents(
      [] { return workedTrousers(); },
      {Counts{.lines = 20}, Counts{.lines = 10, .splines = 1}, Counts{.lines = 10, .splines = 1}});
}

// After its dart, each panel's lines and curve close into one outline: every
// end is shared by two of them.
TEST(ParafianowiczTrousersDrawing, FrontAndBackOutlinesCloseAfterTheirDarts) {
  for (int layer : {2, 3}) {
    const auto drawn =
        garmenttest::sketched<BaseTrousers_Parafianowicz_sketch>(workedSet(), garmenttest::onlyLayer(layer));
    ASSERT_EQ(drawn.size(), 11u);
    // The end points of each figure, to a micrometre (a spline's drawn ends
    // are its fit points up to rounding).
    const auto rounded = [](const ZcGePoint3d& p) {
      return ZcGePoint3d(std::round(p.x * 1e3) / 1e3, std::round(p.y * 1e3) / 1e3, 0.0);
    };
    std::vector<ZcGiRecordedPrimitive> ends;
    for (std::size_t i = 3; i < drawn.size(); ++i) {
      ZcGiRecordedPrimitive e;
      e.points = {rounded(drawn[i].points.first()), rounded(drawn[i].points.last())};
      ends.push_back(e);
    }
    EXPECT_TRUE(garmenttest::closesUp(ends)) << layer;
  }
}

TEST(ParafianowiczTrousersDrawing, CrotchCurvesRunFromTheWaistToTheCrotchPoints) {
  auto trousers = workedTrousers();
  trousers->setLayer1Visible(0);
  trousers->setLayer3Visible(0);
  const auto front = garmenttest::splinesExplodedBy(*trousers);
  ASSERT_EQ(front.size(), 1u);
  // "T4", halfway to "B4", "B4", 2 beyond it, half "U1"-"U1'" from "U1" at
  // 15 degrees, "U1".
  const double frontCurve[][2] = {{-250, -40},      {-250, -130},     {-250, -220},
                                  {-250, -222},     {-274.29, -263.92}, {-296.97, -270}};
  ASSERT_EQ(front[0].fitPoints.size(), 6u);
  for (int i = 0; i < 6; ++i)
    garmenttest::expectNearXY(front[0].fitPoints[i], frontCurve[i][0], frontCurve[i][1], kTol, "front");
  EXPECT_EQ(front[0].startTangent, ZcGeVector3d(0, -1, 0));
  EXPECT_EQ(front[0].endTangent, ZcGeVector3d(-1, 0, 0));

  trousers->setLayer2Visible(0);
  trousers->setLayer3Visible(1);
  const auto back = garmenttest::splinesExplodedBy(*trousers);
  ASSERT_EQ(back.size(), 1u);
  // "T8", halfway to "B6", 0.8 of the way, the point between "U1" and "U3"
  // a quarter of the way up from "U3", "U3"; "B6" itself is not a fit point.
  const double backCurve[][2] = {{-212.5, -40}, {-212.5, -130}, {-212.5, -184}, {-312.56, -272.74}, {-328.15, -273.65}};
  ASSERT_EQ(back[0].fitPoints.size(), 5u);
  for (int i = 0; i < 5; ++i)
    garmenttest::expectNearXY(back[0].fitPoints[i], backCurve[i][0], backCurve[i][1], kTol, "back");
  EXPECT_EQ(back[0].startTangent, ZcGeVector3d(0, -1, 0));
  EXPECT_EQ(back[0].endTangent, ZcGeVector3d(-1, 0, 0));
}

// "ZWo" is filed and listed but drawn by nothing.
TEST(ParafianowiczTrousersDrawing, BodyHeightChangesNothingDrawn) {
  Measurements tall = workedSet();
  tall.set(L"ZWo", 1900);
  Measurements small = workedSet();
  small.set(L"ZWo", 1500);
  const auto a = garmenttest::sketched<BaseTrousers_Parafianowicz_sketch>(tall);
  const auto b = garmenttest::sketched<BaseTrousers_Parafianowicz_sketch>(small);
  ASSERT_EQ(a.size(), b.size());
  for (std::size_t i = 0; i < a.size(); ++i) EXPECT_EQ(a[i].points, b[i].points) << i;
}

TEST(ParafianowiczTrousersDrawing, LabelsThirtyEightOfTheFortyFourPoints) {
  garmenttest::expectPointLabels<BaseTrousers_Parafianowicz_sketch>(
      workedSet(), {L"T",  L"T1", L"T2", L"T4", L"T5", L"U",  L"B",   L"B1", L"B2", L"B3", L"B4", L"B5", L"B6",
                    L"B7", L"B8", L"T3", L"T3'", L"U2", L"D",  L"D1", L"D2", L"D3", L"D4", L"D5", L"K",  L"K1",
                    L"K2", L"K3", L"K4", L"K5", L"K6", L"T6", L"T7", L"T8", L"T9", L"T9'", L"U1", L"U3"});
}

// ------------------------------------------------------------- copy and assignment

// A copy takes the source's base point and measurements, and its calculator
// works at that base point, so grips and snaps lie on the drawn grid; flags
// and colours keep their defaults.
TEST(ParafianowiczTrousersEntity, ACopyCalculatesAtTheSourcesBasePoint) {
  auto source = workedTrousers({100, 50, 0});
  source->setLayer2Visible(0);
  const BaseTrousers_Parafianowicz copy(*source);
  EXPECT_EQ(copy.basePoint(), ZcGePoint3d(100, 50, 0));
  EXPECT_EQ(copy.layer2Visible(), 1);
  GridCalculator& calc = *copy.calculator();
  EXPECT_NE(&calc, source->calculator());
  EXPECT_EQ(calc.basePoint(), ZcGePoint3d(100, 50, 0));
  garmenttest::expectPointsAt(calc, kWorkedPoints, {100, 50, 0}, kTol);

  // From another garment's grid: its set and base point.
  auto muller = garmenttest::garmentWith<BaseTrousers_Muller>({{L"ot", 700}, {L"DK1", 10}}, {-5, 5, 0});
  const BaseTrousers_Parafianowicz fromMuller(static_cast<const DynamicGridEnt&>(*muller));
  EXPECT_EQ(fromMuller.measurementValue(L"DK1"), 10.0);
  EXPECT_EQ(fromMuller.calculator()->point(L"T"), ZcGePoint3d(-5, 5, 0));
}

// An assignment gives a fresh calculator the source's measurements at this
// garment's own base point; assigning a garment to itself changes nothing.
TEST(ParafianowiczTrousersEntity, AnAssignmentCalculatesAtItsOwnBasePoint) {
  auto source = workedTrousers({100, 50, 0});
  auto target = garmenttest::garmentWith<BaseTrousers_Parafianowicz>({{L"obt", 900}, {L"ZP", 70}}, {7, 8, 0});
  const GridCalculator* before = target->calculator();
  *target = *source;
  EXPECT_NE(target->calculator(), before);
  EXPECT_EQ(target->basePoint(), ZcGePoint3d(7, 8, 0));
  EXPECT_EQ(target->measurementValue(L"obt"), 1000.0);
  garmenttest::expectPointsAt(*target->calculator(), kWorkedPoints, {7, 8, 0}, kTol);
  ZcGePoint3dArray snaps;
  ZcDbIntArray ids;
  const ZcGePoint3d nearT(7.5, 8.5, 0);
  ASSERT_EQ(target->getOsnapPoints(ZcDb::kOsModeEnd, 0, nearT, nearT, ZcGeMatrix3d::kIdentity, snaps, ids), Zcad::eOk);
  ASSERT_EQ(snaps.length(), 1);
  EXPECT_EQ(snaps[0], ZcGePoint3d(7, 8, 0));

  const GridCalculator* own = target->calculator();
  BaseTrousers_Parafianowicz& self = *target;
  *target = self;
  EXPECT_EQ(target->calculator(), own);
  EXPECT_EQ(target->measurementValue(L"obt"), 1000.0);
}
