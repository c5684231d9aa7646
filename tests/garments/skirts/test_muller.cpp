// The Muller skirt: its construction, the calculator's intake rules, its
// drawing per layer, filing, copying and assignment.
#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "muller_skirt.h"
#include "garment_test_support.h"

using garmenttest::Counts;
using garmenttest::ExpectedPoint;
using garmenttest::Format;
using garmenttest::garmentWith;

namespace {

constexpr double kTol = 1e-4;

// Measurements set one by one, in an order that lets the intake rules run:
// W = 510, t = 150; "swb" = 100 gives "szt" = 50, then "szp" = 20 leaves the
// back dart 150 - 100 - 20 = 30.
const garmenttest::KeyValue kWorkedInput[] = {
    {L"obt", 1000.0}, {L"dk1", 10.0}, {L"ot", 700.0},   {L"TB", 200.0},  {L"TD", 600.0},  {L"dzp", 70.0},
    {L"uzp", 70.0},   {L"dzt", 140.0}, {L"ZWo", 1680.0}, {L"swb", 100.0}, {L"szp", 20.0},
};

std::unique_ptr<BaseSkirt_Muller> workedSkirt(const ZcGePoint3d& base = {100, 50, 0}) {
  return garmentWith<BaseSkirt_Muller>(kWorkedInput, base);
}

// Relative to the base point.
const ExpectedPoint kWorkedPoints[] = {
    {L"T", 0, 0},       {L"B", 0, -200},     {L"D", 0, -600},     {L"T1", 510, 0},     {L"B1", 510, -200},
    {L"D1", 510, -600}, {L"T2", 255, 0},     {L"B2", 255, -200},  {L"D2", 255, -600},  {L"T2'", 255, 10},
    {L"T3", 300, 10},   {L"T4", 200, 10},    {L"T5", 405, 5},     {L"T7", 405, -135},  {L"T5'", 420, 5},
    {L"T5''", 390, 5},  {L"T6", 130, 5},     {L"T8", 130, -65},   {L"T6'", 140, 5},    {L"T6''", 120, 5},
    {L"B3", 405, -195}, {L"B4", 130, -195},
};

double value(const BaseSkirt_Muller& skirt, const wchar_t* key) { return skirt.measurementValue(key); }

}  // namespace

// ------------------------------------------------------------- construction

TEST(MullerConstruction, PlacesEveryPointOfTheWorkedExample) {
  auto skirt = workedSkirt();
  EXPECT_EQ(garmenttest::pointsOf(*skirt->calculator()).size(), std::size(kWorkedPoints));
  garmenttest::expectPointsAt(*skirt->calculator(), kWorkedPoints, {100, 50, 0}, kTol);
  EXPECT_NEAR(value(*skirt, L"BB1"), 510, kTol);
  EXPECT_NEAR(value(*skirt, L"t"), 150, kTol);
}

TEST(MullerConstruction, SideIntakeLiesTenMoreToTheFrontAndTheDartsFollowTheSide) {
  auto skirt = garmentWith<BaseSkirt_Muller>({{L"obt", 1000.0}, {L"dk1", 10.0}, {L"swb", 0.0}});
  GridCalculator& calc = *skirt->calculator();
  EXPECT_NEAR(calc.point(L"T3").x, calc.point(L"T2'").x - 5, kTol);
  EXPECT_NEAR(calc.point(L"T4").x, calc.point(L"T2'").x - 5, kTol);
  // T6 takes T5's height: halfway between the waist and the raised side.
  EXPECT_NEAR(calc.point(L"T5").y, 5, kTol);
  EXPECT_NEAR(calc.point(L"T6").y, 5, kTol);
}

// ------------------------------------------------------------- intake rules

TEST(MullerIntake, NewWaistOrHipGivesTheWholeIntakeToTheSideSeam) {
  auto skirt = garmentWith<BaseSkirt_Muller>({{L"obt", 1000.0}, {L"dk1", 10.0}, {L"szt", 40.0}, {L"ot", 700.0}});
  EXPECT_NEAR(value(*skirt, L"swb"), 150, kTol);
  EXPECT_NEAR(value(*skirt, L"szt"), 0, kTol);
  EXPECT_NEAR(value(*skirt, L"szp"), 0, kTol);
  skirt->setMeasurement(L"obt", 1020.0);  // t = 520 - 360
  EXPECT_NEAR(value(*skirt, L"swb"), 160, kTol);
  EXPECT_NEAR(value(*skirt, L"szt") + value(*skirt, L"szp"), 0, kTol);
  EXPECT_NEAR(value(*skirt, L"t"), 160, kTol);
}

TEST(MullerIntake, NewSideSeamGivesTheRestToTheBackDart) {
  auto skirt = garmentWith<BaseSkirt_Muller>({{L"obt", 1000.0}, {L"dk1", 10.0}, {L"ot", 700.0}, {L"swb", 100.0}});
  EXPECT_NEAR(value(*skirt, L"szt"), 50, kTol);
  EXPECT_NEAR(value(*skirt, L"szp"), 0, kTol);
}

// A new dart width leaves the other dart t - "swb" - x, so the three widths
// stay summing to the intake (and stay non-negative while they fit).
TEST(MullerIntake, NewDartWidthLeavesTheOtherDartTheRestOfTheIntake) {
  struct Case {
    const wchar_t* key;
    const wchar_t* other;
    double width, expectedOther;
  };
  for (const Case& c : {Case{L"szt", L"szp", 30, 20}, Case{L"szp", L"szt", 35, 15}, Case{L"SZT", L"szp", 50, 0}}) {
    auto skirt = garmentWith<BaseSkirt_Muller>(
        {{L"obt", 1000.0}, {L"dk1", 10.0}, {L"ot", 700.0}, {L"swb", 100.0}, {c.key, c.width}});
    EXPECT_NEAR(value(*skirt, c.other), c.expectedOther, kTol) << c.key;
    EXPECT_GE(value(*skirt, c.other), 0.0) << c.key;
    EXPECT_NEAR(value(*skirt, L"swb") + c.width + value(*skirt, c.other), 150, kTol) << c.key;
  }
}

TEST(MullerIntake, KeysAdjustWithoutRegardToCaseButStoreAsPassed) {
  auto skirt = garmentWith<BaseSkirt_Muller>({{L"obt", 1000.0}, {L"dk1", 10.0}, {L"OT", 700.0}});
  EXPECT_NEAR(value(*skirt, L"swb"), 150, kTol);
  EXPECT_EQ(value(*skirt, L"OT"), 700.0);
  EXPECT_EQ(value(*skirt, L"ot"), 0.0);
}

TEST(MullerIntake, ChangingTheEaseDoesNotRebalanceTheIntakes) {
  auto skirt = workedSkirt();
  skirt->setMeasurement(L"dk1", 30.0);
  EXPECT_EQ(value(*skirt, L"swb"), 100.0);
  EXPECT_EQ(value(*skirt, L"szt"), 30.0);
  EXPECT_EQ(value(*skirt, L"szp"), 20.0);
  // The derived values follow the calculation all the same.
  EXPECT_NEAR(value(*skirt, L"BB1"), 530, kTol);
  EXPECT_NEAR(value(*skirt, L"t"), 170, kTol);
}

TEST(MullerIntake, HandingOverAWholeSetAdjustsNothing) {
  BaseSkirt_Muller_calculator calc;
  calc.setMeasurements(garmenttest::setOf({{L"obt", 1000.0}, {L"ot", 700.0}, {L"swb", 20.0}}));
  EXPECT_EQ(calc.measurementValue(L"swb"), 20.0);
  EXPECT_EQ(calc.measurementValue(L"szt"), 0.0);
}

// ------------------------------------------------------------- drawing

TEST(MullerDrawing, EachLayerDrawsItsLinesAndWaistCurves) {
  struct Case {
    int layer;
    Counts expected;
  };
  for (const Case& c : {Case{1, {.lines = 8}}, Case{2, {.lines = 6, .arcs = 3}}, Case{3, {.lines = 6, .arcs = 3}}}) {
    auto skirt = workedSkirt();
    skirt->setLayer1Visible(c.layer == 1);
    skirt->setLayer2Visible(c.layer == 2);
    skirt->setLayer3Visible(c.layer == 3);
    EXPECT_EQ(garmenttest::drawnBy(*skirt), c.expected) << "layer " << c.layer;
  }
  // All three layers; the point labels are not drawn. Explode gives the same figures.
  auto skirt = workedSkirt();
  const Counts all{.lines = 20, .arcs = 6};
  EXPECT_EQ(garmenttest::drawnBy(*skirt), all);
  Zcad::ErrorStatus status = Zcad::eNotApplicable;
  EXPECT_EQ(garmenttest::explodedBy(*skirt, &status), all);
  EXPECT_EQ(status, Zcad::eOk);
}

TEST(MullerDrawing, WaistCurvesLeaveTheirStartAlongTheGivenDirection) {
  auto skirt = workedSkirt({0, 0, 0});
  skirt->setLayer1Visible(0);
  skirt->setLayer3Visible(0);
  ZcGiRecordingWorldDraw draw;
  ASSERT_TRUE(skirt->worldDraw(&draw));
  int arcs = 0;
  for (const ZcGiRecordedPrimitive& p : draw.primitives()) {
    if (p.kind != ZcGiRecordedPrimitive::Kind::kArc3Points) continue;
    ++arcs;
    // Arc "T" to "T6''" leaves T horizontally: its middle lies below the chord's rise.
    if (p.points[0].isEqualTo(ZcGePoint3d(0, 0, 0))) {
      EXPECT_NEAR(p.points[2].x, 120, kTol);
      EXPECT_NEAR(p.points[2].y, 5, kTol);
      EXPECT_LT(p.points[1].y, 2.5);
    }
  }
  EXPECT_EQ(arcs, 3);
}

TEST(MullerDrawing, PointLabelsAreDefinedButNotDrawn) {
  auto skirt = workedSkirt();
  EXPECT_EQ(garmenttest::drawnBy(*skirt).texts, 0);
  ZcGiRecordingWorldDraw draw;
  BaseSkirt_Muller_sketch sketch(&draw);
  Measurements set;
  skirt->calculator()->measurementsInto(set);
  sketch.setMeasurements(set);
  sketch.drawPointNames();
  EXPECT_EQ(garmenttest::countsOf(draw).texts, 15);
}

// ------------------------------------------------------------- entity

// Beside the entity base's name string ("DynamicGridEnt", as the family test
// shows) the skirt keeps a name string of its own.
TEST(MullerEntity, KeepsItsOwnNameString) {
  BaseSkirt_Muller skirt;
  EXPECT_EQ(skirt.className(), ZcString(L"BaseSkirtMuller_className"));
  std::unique_ptr<ZcRxObject> made(makeBaseSkirtMuller());
  ASSERT_NE(dynamic_cast<BaseSkirt_Muller*>(made.get()), nullptr);
  EXPECT_EQ(static_cast<BaseSkirt_Muller*>(made.get())->className(), ZcString(L"BaseSkirtMuller_className"));
}

TEST(MullerEntity, FilingRecomputesTheDerivedValues) {
  for (Format format : {Format::kDwg, Format::kDxf}) {
    SCOPED_TRACE(garmenttest::formatName(format));
    auto source = workedSkirt();
    BaseSkirt_Muller copy;
    ASSERT_EQ(garmenttest::fileInto(format, *source, copy), Zcad::eOk);
    EXPECT_NEAR(value(copy, L"BB1"), 510, kTol);
    EXPECT_NEAR(value(copy, L"t"), 150, kTol);
    EXPECT_NEAR(copy.calculator()->point(L"T6").x, 230, kTol);
  }
}

TEST(MullerEntity, CopyTakesTheBasePointAndTheMeasurements) {
  auto source = workedSkirt({7, 8, 0});
  source->setLayer2Visible(0);
  BaseSkirt_Muller copy(*source);
  EXPECT_NE(copy.calculator(), source->calculator());
  EXPECT_EQ(copy.basePoint(), source->basePoint());
  EXPECT_EQ(copy.layer2Visible(), 1);
  EXPECT_EQ(copy.className(), ZcString(L"BaseSkirtMuller_className"));
  for (const wchar_t* key : BaseSkirt_Muller::filingKeys()) EXPECT_EQ(value(copy, key), value(*source, key)) << key;
  EXPECT_NEAR(copy.calculator()->point(L"T1").x, 7 + 510, kTol);
}

// The assignment installs a fresh calculator and deletes the one it replaces
// (the sanitizer build reports a leak otherwise); the base point stays.
TEST(MullerEntity, AssignmentReplacesTheCalculatorAndKeepsThePlacement) {
  auto source = workedSkirt({7, 8, 0});
  BaseSkirt_Muller target;
  target.setBasePoint({-50, 0, 0});
  target.setMeasurement(L"obt", 400.0);
  const GridCalculator* before = target.calculator();
  target = *source;
  EXPECT_NE(target.calculator(), before);
  EXPECT_NE(target.calculator(), source->calculator());
  EXPECT_EQ(target.basePoint(), ZcGePoint3d(-50, 0, 0));
  EXPECT_EQ(value(target, L"obt"), 1000.0);
  EXPECT_NEAR(target.calculator()->point(L"T1").x, -50 + 510, kTol);

  const GridCalculator* current = target.calculator();
  const BaseSkirt_Muller& same = target;
  target = same;
  EXPECT_EQ(target.calculator(), current);
}
