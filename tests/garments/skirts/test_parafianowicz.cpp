// The Parafianowicz skirt: its construction, the darts following the waist,
// its drawing per layer and its filing.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <utility>

#include "parafianowicz_skirt.h"
#include "garment_test_support.h"

using garmenttest::Counts;
using garmenttest::ExpectedPoint;
using garmenttest::Format;

namespace {

constexpr double kTol = 1e-4;

const garmenttest::KeyValue kWorkedInput[] = {
    {L"ZWo", 1680.0}, {L"ot", 700.0}, {L"obt", 1000.0}, {L"TD", 600.0}, {L"dzp", 100.0},
    {L"dzt", 140.0},  {L"dk1", 10.0}, {L"dt1", 10.0},   {L"dkB", 10.0},
};

// W = 510, H = 255, s = 45, hip depth 208; the waist lines T-T4 and T1-T5
// are each sqrt(210^2 + 10^2) long, so t = 2 * 210.2379604 - 370.
std::unique_ptr<BaseSkirt_Parafianowicz> workedSkirt(const ZcGePoint3d& base = {0, 0, 0}) {
  return garmenttest::garmentWith<BaseSkirt_Parafianowicz>(kWorkedInput, base);
}

const ExpectedPoint kWorkedPoints[] = {
    {L"T", 0, 0},
    {L"D", 0, -600},
    {L"B", 0, -208},
    {L"B1", -510, -208},
    {L"T1", -510, 0},
    {L"D1", -510, -600},
    {L"B2", -255, -208},
    {L"T2", -255, 0},
    {L"D2", -255, -600},
    {L"T3", -255, 10},
    {L"T4", -210, 10},
    {L"T5", -300, 10},
    {L"T6", -105, 5},
    {L"T7", -385.0226372455, 5.9513029883},
    {L"B3", -105, -208},
    {L"B4", -385.0226372455, -208},
    {L"T9", -385.0226372455, -94.0486970117},
    {L"T8", -105, -135},
    {L"T8a", -88.1937369860, 4.1997017612},
    {L"T8b", -121.8062630140, 5.8002982388},
    {L"T9a", -393.4257687525, 5.5511538689},
    {L"T9b", -376.6195057385, 6.3514521077},
};

constexpr double kWorkedIntake = 50.4759208326;

double value(const BaseSkirt_Parafianowicz& skirt, const wchar_t* key) { return skirt.measurementValue(key); }

}  // namespace

// ------------------------------------------------------------- construction

TEST(ParafianowiczConstruction, PlacesEveryPointOfTheWorkedExample) {
  const ZcGePoint3d base(-20, 30, 0);
  auto skirt = workedSkirt(base);
  EXPECT_EQ(garmenttest::pointsOf(*skirt->calculator()).size(), std::size(kWorkedPoints));
  garmenttest::expectPointsAt(*skirt->calculator(), kWorkedPoints, base, kTol);
  EXPECT_NEAR(value(*skirt, L"bb1"), 510, kTol);
  EXPECT_NEAR(value(*skirt, L"t"), kWorkedIntake, kTol);
}

TEST(ParafianowiczConstruction, SideIntakeVanishesWhenHipsExceedTheWaistBySeventyFive) {
  BaseSkirt_Parafianowicz skirt;
  skirt.setMeasurement(L"obt", 1000.0);
  skirt.setMeasurement(L"ot", 925.0);
  GridCalculator& calc = *skirt.calculator();
  EXPECT_TRUE(calc.point(L"T4").isEqualTo(calc.point(L"T3")));
  EXPECT_TRUE(calc.point(L"T5").isEqualTo(calc.point(L"T3")));
}

// Each dart takes its share of t at the waist: 2t/3 at the back, t/3 at the front.
TEST(ParafianowiczConstruction, TheDartsTogetherTakeTheWholeIntake) {
  auto skirt = workedSkirt();
  GridCalculator& calc = *skirt->calculator();
  const double t = value(*skirt, L"t");
  const double back = calc.distance(L"T6", L"T8a") + calc.distance(L"T6", L"T8b");
  const double front = calc.distance(L"T7", L"T9a") + calc.distance(L"T7", L"T9b");
  EXPECT_NEAR(back, 2 * t / 3, kTol);
  EXPECT_NEAR(front, 2 * t / 6, kTol);
  EXPECT_NEAR(back + front, t, kTol);
}

// The grid width and the intake of every calculation are the ones used and
// kept, so a changed waist moves the darts at once, in the entity and in
// every drawing (whose calculator starts from a copy of the entity's set).
TEST(ParafianowiczConstruction, DerivedValuesAndDartsFollowEveryChange) {
  auto skirt = workedSkirt();
  skirt->setMeasurement(L"ot", 680.0);  // s = 49: T4 at -206, T5 at -304
  const double t = std::hypot(206.0, 10.0) + std::hypot(206.0, 10.0) - (340 + 20);
  EXPECT_NEAR(value(*skirt, L"t"), t, kTol);
  GridCalculator& calc = *skirt->calculator();
  EXPECT_NEAR(calc.distance(L"T6", L"T8a"), t / 3, kTol);
  skirt->setMeasurement(L"obt", 1100.0);
  EXPECT_NEAR(value(*skirt, L"bb1"), 560, kTol);
  const double t2 = value(*skirt, L"t");
  EXPECT_GT(std::abs(t2 - t), 1.0);
  EXPECT_NEAR(calc.distance(L"T7", L"T9a"), t2 / 6, kTol);

  // The drawn back dart: its first line runs from T8 to T8a of the new intake.
  skirt->setLayer1Visible(0);
  skirt->setLayer2Visible(0);
  ZcGiRecordingWorldDraw draw;
  ASSERT_TRUE(skirt->worldDraw(&draw));
  ASSERT_FALSE(draw.primitives().empty());
  const ZcGePoint3dArray& first = draw.primitives().front().points;
  ASSERT_EQ(first.length(), 2);
  EXPECT_TRUE(first[0].isEqualTo(calc.point(L"T8")));
  EXPECT_TRUE(first[1].isEqualTo(calc.point(L"T8a")));
}

// ------------------------------------------------------------- drawing

TEST(ParafianowiczDrawing, EveryLayerIsStraightLines) {
  struct Case {
    int layer;
    int lines;
  };
  for (const Case& c : {Case{1, 8}, Case{2, 7}, Case{3, 7}}) {
    auto skirt = workedSkirt();
    skirt->setLayer1Visible(c.layer == 1);
    skirt->setLayer2Visible(c.layer == 2);
    skirt->setLayer3Visible(c.layer == 3);
    EXPECT_EQ(garmenttest::drawnBy(*skirt), Counts{.lines = c.lines}) << "layer " << c.layer;
  }
  auto skirt = workedSkirt();
  EXPECT_EQ(garmenttest::drawnBy(*skirt), Counts{.lines = 22});
  EXPECT_EQ(garmenttest::explodedBy(*skirt), Counts{.lines = 22});

  ZcGiRecordingWorldDraw labels;
  BaseSkirt_Parafianowicz_sketch sketch(&labels);
  Measurements set;
  skirt->calculator()->measurementsInto(set);
  sketch.setMeasurements(set);
  sketch.drawPointNames();
  EXPECT_EQ(garmenttest::countsOf(labels).texts, 14);
}

// ------------------------------------------------------------- entity

TEST(ParafianowiczEntity, FilingRecomputesTheDerivedValues) {
  for (Format format : {Format::kDwg, Format::kDxf}) {
    SCOPED_TRACE(garmenttest::formatName(format));
    auto source = workedSkirt({3, 4, 0});
    BaseSkirt_Parafianowicz copy;
    ASSERT_EQ(garmenttest::fileInto(format, *source, copy), Zcad::eOk);
    EXPECT_NEAR(value(copy, L"bb1"), 510, kTol);
    EXPECT_NEAR(value(copy, L"t"), kWorkedIntake, kTol);
    EXPECT_NEAR(copy.calculator()->point(L"T1").x, 3 - 510, kTol);
  }
}
