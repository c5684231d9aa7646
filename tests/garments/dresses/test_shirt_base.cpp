// The shirt base: points worked by hand from the construction steps for the
// standard size, the value rules' bounds, the guarded construction (no error
// leaves any entry point of the entity), the layers and the extra parts with
// their colours and the explode (hostile sets and the bounded sleeve search
// are in test_dresses_robustness.cpp).
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "dresses_test_support.h"
#include "garment_test_support.h"
#include "shirt_base.h"
#include "zced.h"

using garmenttest::ExpectedPoint;

namespace {

using ShirtConstruction = garmenttest::Construction<ShirtBase_calculator>;

// Worked by hand from the steps for the standard size: chest depth 0.1 x 920
// + 10 + 120, back width 115 + 52 + 0.222 x 80, the centre back slanting by
// 10 at the hip, front height above the waist 420 + 45.
const ExpectedPoint kStandardPoints[] = {
    {L"S", 0, 0},
    {L"P", 0.0000, -222.0000},     {L"T", 0.0000, -420.0000},     {L"B", 0.0000, -620.0000},
    {L"D", 0.0000, -780.0000},     {L"B1", -10.0000, -620.0000},  {L"D1", -12.5806, -780.0000},
    {L"T1", -6.7742, -420.0000},   {L"P1", -3.5806, -222.0000},   {L"S3", -71.0000, 20.0000},
    {L"P2", -188.3406, -222.0000}, {L"S1", -188.3406, 0.0000},    {L"P3", -288.7406, -222.0000},
    {L"P4", -288.7406, -222.0000}, {L"P5", -338.9406, -222.0000}, {L"T5", -338.9406, -420.0000},
    {L"P6", -555.5806, -222.0000}, {L"P7", -463.5806, -222.0000}, {L"T7", -463.5806, -420.0000},
    {L"D3", -575.5806, -780.0000}, {L"R", -188.3406, -20.0000},   {L"S4", -463.5806, 45.0000},
    {L"S5", -555.5806, 45.0000},   {L"S8", -555.5806, -36.0000},  {L"P8", -463.5806, -185.0000},
    {L"P9", -188.3406, -171.5000}, {L"C", -188.3406, -121.0000},  {L"P11", -338.9406, -171.5000},
    {L"P12", -338.9406, -193.2500}, {L"K", 0.0000, 150.0000},     {L"K4", 0.0000, 180.0000},
    {L"K6", 0.0000, 245.0000},
};

Measurements standard() { return dressestest::setOf(dressestest::kStandardShirt); }

Measurements standardWith(std::initializer_list<garmenttest::KeyValue> changes) {
  return garmenttest::setOf(dressestest::kStandardShirt, changes);
}

}  // namespace

TEST_F(ShirtConstruction, StandardSizeGivesThePointsWorkedByHandAtAnyBasePoint) {
  for (const ZcGePoint3d base : {ZcGePoint3d(0, 0, 0), ZcGePoint3d(5500, -8500, 0)}) {
    calculate(standard(), base);
    garmenttest::expectPointsAt(calculator, kStandardPoints, base);
    EXPECT_TRUE(points().contains(L"Ca"));
    EXPECT_TRUE(points().contains(L"K8p"));
    EXPECT_TRUE(points().contains(L"M4p"));
  }
}

TEST_F(ShirtConstruction, SleeveCuffAndCollarFollowTheirSteps) {
  calculate(standard());
  // The sleeve's width line reaches half the armhole plus "_dt30" from "P14".
  EXPECT_NEAR(at(L"R8").distanceTo(at(L"P14")), 0.5 * calculator.sumCurveLengths() + 10.0, 1e-9);
  EXPECT_NEAR(at(L"R8").y, at(L"R7").y, 1e-9);
  // The armhole arc behind the dart is the short one about its centre.
  const ZcGePoint3d c = calculator.centreArcP10R2p();
  const double radius = c.distanceTo(at(L"R2p"));
  EXPECT_NEAR(calculator.arcCaR2p(), radius * (at(L"Ca") - c).angleTo(at(L"R2p") - c), 1e-6);
  // "P17" on the level "_dt35" above the chest line, right of "P14".
  EXPECT_NEAR(at(L"P17").y, at(L"P5").y + 40.0, 1e-9);
  EXPECT_GT(at(L"P17").x, at(L"P14").x);
  // The cuff: "_dt44" below "P17p", "Mor" wide, "Mz" overlaps, "Mw" high.
  EXPECT_NEAR(at(L"P17p").y - at(L"M1").y, 150.0, 1e-9);
  EXPECT_NEAR(at(L"M2").x - at(L"M1").x, 230.0, 1e-9);
  EXPECT_NEAR(at(L"M1").x - at(L"M3").x, 20.0, 1e-9);
  EXPECT_NEAR(at(L"M4p").y - at(L"M4").y, 60.0, 1e-9);
  // The collar is as long as both necklines; "K2p" lies "Kws" towards the centre of the arc at "K".
  EXPECT_NEAR(at(L"K").x - at(L"K1").x, calculator.frontNecklineLength() + calculator.backNecklineLength(), 1e-9);
  EXPECT_NEAR(at(L"K2").distanceTo(at(L"K2p")), 30.0, 1e-9);
  EXPECT_NEAR(at(L"K8").distanceTo(at(L"K2")), 20.0, 1e-9);
}

// The collar is as long as the neckline, and each neckline arc is measured
// along the arc the drawing shows. With the front neck 30 deeper ("_dt15"
// 40) the arc from "S7" to "S6p" turns clockwise: counter-clockwise from
// "S7" it would pass the circle's zero direction and count the long way
// round, ten times its drawn length, and the collar with it.
TEST_F(ShirtConstruction, TheNecklineIsMeasuredAlongTheArcsTheDrawingShows) {
  for (const double dt15 : {10.0, 40.0}) {
    SCOPED_TRACE(dt15);
    calculate(standardWith({{L"_dt15", dt15}}));
    auto shirt = garmenttest::garmentWith<ShirtBase>(dressestest::kStandardShirt);
    shirt->setMeasurement(L"_dt15", dt15);
    const std::vector<std::unique_ptr<ZcDbEntity>> exploded = garmenttest::explodedEntities(*shirt);
    EXPECT_NEAR(calculator.arcS8S7(), garmenttest::arcLengthBetween(exploded, at(L"S8"), at(L"S7")), 1e-6);
    EXPECT_NEAR(calculator.arcS7S6p(), garmenttest::arcLengthBetween(exploded, at(L"S7"), at(L"S6p")), 1e-6);
    EXPECT_LT(calculator.arcS7S6p(), 100.0);
    EXPECT_NEAR(at(L"K").x - at(L"K1").x,
                calculator.arcS8S7() + calculator.arcS7S6p() + calculator.backNecklineLength(), 1e-9);
  }
}

TEST_F(ShirtConstruction, ValueRulesAtTheirBounds) {
  const struct {
    double opx;
    double step;
  } kSteps[] = {{610.1, 40}, {810, 40}, {810.1, 45}, {1010, 45}, {1010.1, 50}, {1210.1, 55}};
  for (const auto& c : kSteps) {
    calculator.replaceMeasurements(garmenttest::setOf({{L"opx", c.opx}, {L"ZWo", 1680}}));
    EXPECT_EQ(calculator.stepByOpx(), c.step) << c.opx;
  }
  calculator.replaceMeasurements(garmenttest::setOf({{L"opx", 1000}, {L"ZWo", 1680}}));
  const double at1000 = calculator.frontHeightAboveWaist();
  calculator.replaceMeasurements(garmenttest::setOf({{L"opx", 1010}, {L"ZWo", 1680}}));
  EXPECT_EQ(calculator.frontHeightAboveWaist(), at1000);
  EXPECT_EQ(at1000, 420 + 45);
  calculator.replaceMeasurements(garmenttest::setOf({{L"opx", 1010.1}, {L"ZWo", 1680}}));
  EXPECT_NEAR(calculator.frontHeightAboveWaist(), 420 + 50 + 1.01, 1e-9);

  // The tangent point at "S8" is 10 away at 10 degrees, whatever the measurements.
  for (const Measurements& set : {standard(), garmenttest::setOf({{L"ot", 1}})}) {
    calculate(set);
    const ZcGeVector3d towards = calculator.tangentPointAtS8() - at(L"S8");
    EXPECT_NEAR(towards.length(), 10.0, 1e-9);
    EXPECT_NEAR(std::atan2(towards.y, towards.x), 10.0 / 180.0 * 3.141592653589793, 1e-12);
  }
  // "_dt19" 0 puts "R5" on "R4"; "_dt4" 0 makes the centre back vertical.
  calculate(standardWith({{L"_dt19", 0}, {L"_dt4", 0}}));
  EXPECT_TRUE(at(L"R5").isEqualTo(at(L"R4")));
  EXPECT_TRUE(at(L"D1").isEqualTo(at(L"D")));
  EXPECT_TRUE(at(L"P1").isEqualTo(at(L"P")));
}

// When the quarter circle already reaches the target no trial is made and
// "P17" is the origin.
// Without a trial (the quarter circle already long enough) "P17" is the
// first trial's end: on the level "_dt35" above "P5", its distance h from
// "P14" to the right of the foot of "P14".
TEST_F(ShirtConstruction, TheSleeveSearchWithoutTrialGivesTheFirstTrialsEnd) {
  for (const double dt35 : {1000.0, 80.0, -20.0}) {
    const ZcGePoint3d base(1000, 1000, 0);
    calculate(standardWith({{L"_dt35", dt35}}), base);
    const double level = at(L"P5").y + dt35;
    const double h = std::abs(at(L"P14").y - level);
    EXPECT_NEAR(at(L"P17").y, level, 1e-9) << dt35;
    EXPECT_NEAR(at(L"P17").x, at(L"P14").x + h, 1e-9) << dt35;
    EXPECT_TRUE(points().contains(L"M4p"));
  }
}

// The construction's errors (a tangent arc without centre: with one
// measurement every point coincides; with "dK5" 0 the shoulder end "R2" is
// "R" and the arc of the back armhole loses its centre) end the run with
// "true" and never leave an entry point of the entity.
TEST(ShirtBaseErrors, NoConstructionErrorLeavesTheEntity) {
  std::vector<std::vector<garmenttest::KeyValue>> sets = {{{L"opx", 920}}, {{L"ot", 700}}, {{L"dK5", 0}}};
  std::vector<garmenttest::KeyValue> withoutDK5 = dressestest::kStandardShirt;
  for (auto& [key, value] : withoutDK5) {
    if (CString(key) == L"dK5") value = 0.0;
  }
  sets.push_back(withoutDK5);
  for (const auto& values : sets) {
    zchost::clearConsole();
    ShirtBase shirt;
    EXPECT_NO_THROW(for (const auto& [key, value] : values) shirt.setMeasurement(key, value));
    EXPECT_NO_THROW(shirt.setBasePoint({1, 2, 0}));
    ZcGePoint3dArray grips;
    ZcDbIntArray modes;
    ZcDbIntArray ids;
    EXPECT_NO_THROW(shirt.getGripPoints(grips, modes, ids));
    EXPECT_NO_THROW(garmenttest::drawsAndExplodesOnlyFinite(shirt));
    ZcDbDxfFiler filer;
    EXPECT_NO_THROW(shirt.dxfOutFields(&filer));
    filer.rewind();
    ShirtBase read;
    EXPECT_NO_THROW(read.dxfInFields(&filer));
    if (values.size() == 1) {
      EXPECT_NE(zchost::consoleText().find(L"true"), std::wstring::npos);
    }
  }
}

// ------------------------------------------------------------- drawing

TEST(ShirtBaseDrawing, LayersAndExtraPartsInTheirColoursAndTheExplodeOfEachPart) {
  auto shirt = garmenttest::garmentWith<ShirtBase>(dressestest::kStandardShirt);
  const std::map<int, int> byColour = garmenttest::primitivesPerLayerColour(*shirt);
  EXPECT_EQ(byColour.at(1), 46);
  EXPECT_EQ(byColour.at(2), 21);
  EXPECT_EQ(byColour.at(3), 24);
  EXPECT_EQ(byColour.at(11), 12);
  EXPECT_EQ(byColour.at(110), 10);
  EXPECT_EQ(byColour.at(30), 4);
  EXPECT_EQ(byColour.size(), 6u);

  EXPECT_EQ(garmenttest::explodedBy(*shirt).total(), 46 + 21 + 24 + 12 + 10 + 4);
  shirt->setLayer1Visible(0);
  shirt->setLayer2Visible(0);
  shirt->setLayer3Visible(0);
  // The sleeve's 6 lines and 6 arcs ("P17" to "P14" twice), the collar's 7
  // lines and 3 arcs, the cuff's 4 lines.
  EXPECT_EQ(garmenttest::explodedBy(*shirt), (garmenttest::Counts{.lines = 17, .arcs = 9}));
}

TEST(ShirtBaseDrawing, LabelsItsListOfPoints) {
  std::vector<std::wstring> names;
  for (const wchar_t* name :
       {L"S",    L"P",    L"T",    L"B",   L"D",    L"B1",   L"D1",   L"T1",   L"P1",   L"S2",  L"S3",  L"P2",  L"S1",
        L"T2",   L"B2",   L"P3",   L"T3",  L"B3",   L"P4",   L"T4",   L"B4",   L"P5",   L"T5",  L"B5",  L"P6",  L"T6",
        L"B6",   L"P7",   L"T7",   L"B7",  L"D7",   L"D2",   L"D3",   L"R",    L"S3p",  L"S3a", L"R2",  L"R2p", L"C",
        L"P9",   L"P10",  L"Cp",   L"Ca",  L"Cb",   L"R2pp", L"P13",  L"S5",   L"S6",   L"S7",  L"S8",  L"S8p", L"S4",
        L"S9",   L"R3",   L"S10",  L"R3p", L"S10p", L"R1",   L"P11",  L"R4",   L"R5",   L"P12", L"P8",  L"S11", L"S11p",
        L"S6p",  L"T8",   L"T10",  L"T11", L"T9",   L"T12",  L"T13",  L"T4a",  L"T2a",  L"T2b", L"T3a", L"B8",  L"B10",
        L"B11",  L"B9",   L"B12",  L"B13", L"D10",  L"D11",  L"P5pp", L"R6",   L"R7",   L"P14", L"R8",  L"R9",  L"R10",
        L"R11",  L"R12",  L"P15",  L"P16", L"P17",  L"N",    L"N1",   L"N2",   L"N3",   L"N3p", L"Np",  L"P17p", L"T14",
        L"K",    L"K1",   L"K2",   L"K4",  L"K5",   L"K6",   L"K3",   L"K7",   L"K8",   L"K2p", L"K8p", L"M1",  L"M2",
        L"M3",   L"M4",   L"M5",   L"M3p", L"M4p",  L"M2p",  L"T15",  L"T16",  L"T17",  L"T18", L"T19", L"T20"}) {
    names.emplace_back(name);
  }
  ASSERT_EQ(names.size(), 129u);
  garmenttest::expectPointLabels<ShirtBase_sketch>(standard(), names);
}

TEST(ShirtBaseEntity, ListsItsFirstTwentyThreeKeysAsTheyStand) {
  auto shirt = garmenttest::garmentWith<ShirtBase>({{L"DB", 780}});
  zchost::clearConsole();
  shirt->list();
  const std::wstring console = zchost::consoleText();
  EXPECT_NE(console.find(L"\nDB: 780.00"), std::wstring::npos);
  EXPECT_NE(console.find(L"\nZWo: 0.00"), std::wstring::npos);
  EXPECT_TRUE(console.ends_with(L"\nMz: 0.00")) << console;
}
