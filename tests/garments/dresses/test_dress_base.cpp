// The dress base: points worked by hand from the construction steps for the
// standard size, the value rules' edge cases, the layers and the sleeve with
// their colours, the explode and the guarded construction (what every
// garment does alike is in test_dresses_family.cpp; hostile sets and the
// bounded search of the sleeve in test_dresses_robustness.cpp).
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <vector>

#include "dress_base.h"
#include "dresses_test_support.h"
#include "garment_test_support.h"
#include "geometry.h"
#include "zcdbents.h"
#include "zced.h"

using garmenttest::ExpectedPoint;

namespace {

using DressConstruction = garmenttest::Construction<DressBase_calculator>;

// Worked by hand from the steps for the standard size: chest depth 0.1 x 920
// + 105, back width 115 + 55 + 0.14 x 40, armhole 115 - 15 + 0.43 x 40,
// front width 230 - 40 + 0.43 x 40; the centre back slants by 10 at the waist.
const ExpectedPoint kStandardPoints[] = {
    {L"S", 0, 0},
    {L"P", 0.0000, -197.0000},      {L"T", 0.0000, -420.0000},      {L"B", 0.0000, -612.0000},
    {L"D", 0.0000, -1000.0000},     {L"T1", -10.0000, -420.0000},   {L"P1", -4.6905, -197.0000},
    {L"P2", -180.2905, -197.0000},  {L"P3", -297.4905, -197.0000},  {L"P4", -504.6905, -197.0000},
    {L"P5", -258.4238, -197.0000},  {L"P6", -258.4238, -197.0000},  {L"S1", -180.2905, 0.0000},
    {L"S3", -71.0000, 20.0000},     {L"R", -180.2905, -15.0000},    {L"R1", -198.6157, -20.8686},
    {L"C", -180.2905, -106.0000},   {L"P7", -180.2905, -151.5000},  {L"P8", -412.6905, -197.0000},
    {L"S4", -412.6905, 20.0000},    {L"P9", -412.6905, -210.0000},  {L"S5", -504.6905, 20.0000},
    {L"S6", -433.6905, 20.0000},    {L"S7", -504.6905, -61.0000},   {L"S8", -452.2059, -34.9670},
    {L"R2", -297.4905, -15.0000},   {L"P12", -297.4905, -167.7000}, {L"T7", -472.4905, -420.0000},
    {L"Ppp", 300.0000, -197.0000},  {L"P1pp", 300.0000, -167.7000}, {L"Pppa", 300.0000, -157.0000},
};

Measurements standard() { return dressestest::setOf(dressestest::kStandardDress); }

Measurements standardWith(std::initializer_list<garmenttest::KeyValue> changes) {
  return garmenttest::setOf(dressestest::kStandardDress, changes);
}

}  // namespace

TEST_F(DressConstruction, StandardSizeGivesThePointsWorkedByHandAtAnyBasePoint) {
  for (const ZcGePoint3d base : {ZcGePoint3d(0, 0, 0), ZcGePoint3d(3000, -8500, 0)}) {
    calculate(standard(), base);
    garmenttest::expectPointsAt(calculator, kStandardPoints, base);
    // Every point of the bodice, the skirt and the sleeve, "Ca" and "Cb" among them.
    EXPECT_EQ(points().size(), 119u);
    EXPECT_TRUE(points().contains(L"Ca"));
    EXPECT_TRUE(points().contains(L"P6x"));
  }
}

TEST_F(DressConstruction, TheSleevePointsFollowTheirSteps) {
  calculate(standard());
  // "T1pp" and "P2pp" lie the sleeve width right of "Tpp" and "Ppp"; "T3pp"
  // "dK4" left of "T1pp"; "T2pp" and "N2" "dK3" right of "Tpp" and "N1".
  const double width = at(L"R1pp").distanceTo(at(L"R2pp"));
  EXPECT_GT(width, 100.0);
  EXPECT_NEAR(at(L"T1pp").x - at(L"Tpp").x, width, 1e-9);
  EXPECT_NEAR(at(L"P2pp").x - at(L"Ppp").x, width, 1e-9);
  EXPECT_NEAR(at(L"T1pp").x - at(L"T3pp").x, 20.0, 1e-9);
  EXPECT_NEAR(at(L"T2pp").x - at(L"Tpp").x, 20.0, 1e-9);
  EXPECT_NEAR(at(L"N2").x - at(L"N1").x, 20.0, 1e-9);
  // "R2pp" is half the armhole plus "_dt42" from "P1pp"; "N3" "SR" from "N2".
  EXPECT_NEAR(at(L"R2pp").distanceTo(at(L"P1pp")), calculator.halfSumPlusDt42(), 1e-9);
  EXPECT_NEAR(at(L"N3").distanceTo(at(L"N2")), 250.0, 1e-9);
  // "R5", "R6" midpoints; "R10", "R11" a quarter and a half from "P3pp" to "R9".
  EXPECT_TRUE(at(L"R5").isEqualTo(::midPoint(at(L"R1pp"), at(L"R4"))));
  EXPECT_TRUE(at(L"R6").isEqualTo(::midPoint(at(L"P1pp"), at(L"R5"))));
  const double toR9 = at(L"P3pp").distanceTo(at(L"R9"));
  EXPECT_NEAR(at(L"P3pp").distanceTo(at(L"R10")), 0.25 * toR9, 1e-9);
  EXPECT_NEAR(at(L"P3pp").distanceTo(at(L"R11")), 0.5 * toR9, 1e-9);
  // "P6pp" lies on the level of "Pppa", right of "P1pp"; "P6x" "_dt40" left of it.
  EXPECT_NEAR(at(L"P6pp").y, at(L"Pppa").y, 1e-9);
  EXPECT_GT(at(L"P6pp").x, at(L"P1pp").x);
  EXPECT_NEAR(at(L"P6pp").x - at(L"P6x").x, 10.0, 1e-9);
}

// The sleeve is built on half the armhole, and each armhole arc is measured
// along the arc the drawing shows: the front arc from "P6" to "P12" (worked
// by hand for the standard size: radius 48.3729 about the point on the
// normal at "P6", chord 48.8331, length 2 x 48.3729 x asin(48.8331 / 96.7458)
// = 51.1885) runs clockwise, so that counter-clockwise it would pass the
// circle's zero direction and count the long way round, 252.7473. Every arc
// length equals that of the arc the explode creates between the two points.
TEST_F(DressConstruction, TheArmholeIsMeasuredAlongTheArcsTheDrawingShows) {
  calculate(standard());
  EXPECT_NEAR(calculator.ccwArcP6P12(), 51.1885, 1e-4);
  EXPECT_NEAR(calculator.arcP6P12(), calculator.ccwArcP6P12(), 1e-9);

  auto dress = garmenttest::garmentWith<DressBase>(dressestest::kStandardDress);
  const std::vector<std::unique_ptr<ZcDbEntity>> exploded = garmenttest::explodedEntities(*dress);
  const auto drawnLength = [&](const wchar_t* a, const wchar_t* b) {
    return garmenttest::arcLengthBetween(exploded, at(a), at(b));
  };
  EXPECT_NEAR(calculator.ccwArcP6P12(), drawnLength(L"P6", L"P12"), 1e-6);
  EXPECT_NEAR(calculator.arcP5P11(), drawnLength(L"P5", L"P11"), 1e-6);
  EXPECT_NEAR(calculator.arcP11Ca(), drawnLength(L"P11", L"Ca"), 1e-6);
  EXPECT_NEAR(calculator.arcCbR1p(), drawnLength(L"Cb", L"R1p"), 1e-6);
  // Half of the five lengths and "_dt42" 20: the sleeve's cap line.
  const double armhole = calculator.splineR3pP12() + calculator.ccwArcP6P12() + calculator.arcP5P11() +
                         calculator.arcP11Ca() + calculator.arcCbR1p();
  EXPECT_NEAR(at(L"R2pp").distanceTo(at(L"P1pp")), 0.5 * armhole + 20.0, 1e-9);
}

TEST_F(DressConstruction, ValueRulesAtTheirBounds) {
  const struct {
    double opx;
    double length;
  } kBaseLengths[] = {{800, 118}, {800.5, 120}, {920, 124}, {1340, 145}, {1340.1, 148},
                      {std::numeric_limits<double>::quiet_NaN(), 148}};
  for (const auto& c : kBaseLengths) {
    calculator.replaceMeasurements(garmenttest::setOf({{L"opx", c.opx}}));
    EXPECT_EQ(calculator.baseLengthByOpx(), c.length) << c.opx;
  }

  // Without "_dt5" the centre back is vertical: "P1" is "P".
  calculate(standardWith({{L"_dt5", 0}}));
  EXPECT_TRUE(at(L"P1").isEqualTo(at(L"P")));
  EXPECT_TRUE(at(L"T1").isEqualTo(at(L"T")));
  // Without "_doff" the parallels lie on their lines; without "_dt35" "R3b" is "R3a".
  calculate(standardWith({{L"_doff", 0}, {L"_dt35", 0}}));
  for (const auto& [offset, line] : {std::pair{L"S3p", L"S3"}, {L"R1p", L"R1"}, {L"R3p", L"R3"}, {L"R3b", L"R3a"}}) {
    EXPECT_TRUE(at(offset).isEqualTo(at(line))) << CString(offset).str();
  }
  // "DD" moves "P3" and what is built on it, not the shares beside it.
  calculate(standard());
  const double p2p5 = at(L"P2").distanceTo(at(L"P5"));
  const double p3p6 = at(L"P3").distanceTo(at(L"P6"));
  calculate(standardWith({{L"DD", 25}}));
  EXPECT_NEAR(at(L"P2").distanceTo(at(L"P5")), p2p5, 1e-9);
  EXPECT_NEAR(at(L"P3").distanceTo(at(L"P6")), p3p6, 1e-9);
  EXPECT_NEAR(at(L"P3").x, -297.4905 - 25, 1e-4);
}

// A construction whose tangent arc has no centre ends the run with "true" on
// the command line; the points stored before stay.
TEST_F(DressConstruction, AFailedArcEndsTheRunKeepingItsPoints) {
  zchost::clearConsole();
  EXPECT_NO_THROW(calculate(garmenttest::setOf({{L"ot", 700}})));
  EXPECT_NE(zchost::consoleText().find(L"true"), std::wstring::npos);
  // Every point coincides: the neck arc of "S6p" (row 72) is the first without a centre.
  EXPECT_TRUE(points().contains(L"S10p"));
  EXPECT_FALSE(points().contains(L"S6p"));
  EXPECT_FALSE(points().contains(L"P6x"));
}

// ------------------------------------------------------------- drawing

TEST(DressBaseDrawing, LayersAndSleeveInTheirColoursAndTheExplodeOfEachPart) {
  auto dress = garmenttest::garmentWith<DressBase>(dressestest::kStandardDress);
  // World draw: each layer in its colour, the sleeve in index 11 whatever they are.
  const std::map<int, int> byColour = garmenttest::primitivesPerLayerColour(*dress);
  EXPECT_EQ(byColour.at(1), 32);
  EXPECT_EQ(byColour.at(2), 19);
  EXPECT_EQ(byColour.at(3), 25);
  EXPECT_EQ(byColour.at(11), 15);
  EXPECT_EQ(byColour.size(), 4u);

  // Explode: one entity per operation; with every layer hidden the sleeve alone.
  EXPECT_EQ(garmenttest::explodedBy(*dress).total(), 32 + 19 + 25 + 15);
  dress->setLayer1Visible(0);
  dress->setLayer2Visible(0);
  dress->setLayer3Visible(0);
  const garmenttest::Counts sleeve = garmenttest::explodedBy(*dress);
  EXPECT_EQ(sleeve, (garmenttest::Counts{.lines = 10, .arcs = 4, .splines = 1}));
  EXPECT_EQ(garmenttest::drawnBy(*dress).total(), 15);
}

TEST(DressBaseDrawing, SecondAndThirdLayersDrawTheirDartsFirst) {
  const auto layer2 = garmenttest::sketched<DressBase_sketch>(standard(), garmenttest::onlyLayer(2));
  const auto layer3 = garmenttest::sketched<DressBase_sketch>(standard(), garmenttest::onlyLayer(3));
  DressBase_calculator calc;
  calc.replaceMeasurements(standard());
  calc.setBasePoint(ZcGePoint3d::kOrigin);
  ASSERT_GE(layer2.size(), 6u);
  EXPECT_EQ(layer2[0].points[0], calc.storedPoint(L"P9"));
  EXPECT_EQ(layer2[0].points[1], calc.storedPoint(L"T6p"));
  EXPECT_EQ(layer2[5].points[1], calc.storedPoint(L"D8pp"));
  ASSERT_GE(layer3.size(), 8u);
  EXPECT_EQ(layer3[0].points[0], calc.storedPoint(L"T11"));
  EXPECT_EQ(layer3[7].points[1], calc.storedPoint(L"T10b"));
}

TEST(DressBaseDrawing, LabelsItsListOfPoints) {
  std::vector<std::wstring> names;
  for (const wchar_t* name :
       {L"S",    L"D",    L"P",    L"T",    L"B",    L"T1",   L"B1",   L"D1",   L"P1",   L"P2",   L"P3",   L"P4",
        L"P5",   L"P6",   L"T3",   L"B3",   L"D2",   L"S1",   L"S2",   L"S3",   L"R",    L"R1",   L"C",    L"P7",
        L"P8",   L"T6",   L"S4",   L"P9",   L"S5",   L"S6",   L"S7",   L"S8",   L"R2",   L"R3",   L"S9",   L"S10",
        L"P12",  L"T2",   L"T7",   L"T6p",  L"T6pp", L"B2",   L"B4",   L"B5",   L"B6",   L"B7",   L"B8",   L"B8p",
        L"B8pp", L"D8",   L"T4",   L"T8",   L"C1",   L"Ca",   L"Cb",   L"R1p",  L"R1pt", L"P2p",  L"T4p",  L"T5",
        L"T5p",  L"T9",   L"T9a",  L"T9b",  L"T10",  L"T10a", L"T10b", L"B9",   L"B10",  L"B12",  L"B14",  L"C1p",
        L"T11",  L"T12",  L"T13",  L"T14",  L"D9",   L"D10",  L"B9",   L"B10",  L"D8",   L"D8p",  L"D8pp", L"P10",
        L"P11",  L"R3a",  L"R3b",  L"S3p",  L"R3p",  L"S10p", L"S6p",  L"S11",  L"S11p", L"Ppp",  L"Rpp",  L"N",
        L"N1",   L"N2",   L"N3",   L"N4",   L"Tpp",  L"P1pp", L"P2pp", L"P3pp", L"P6pp", L"P6x",  L"R1pp", L"R2pp",
        L"R3pp", L"R4",   L"R5",   L"R6",   L"R7",   L"R8",   L"R9",   L"R10",  L"R11"}) {
    names.emplace_back(name);
  }
  ASSERT_EQ(names.size(), 117u);
  garmenttest::expectPointLabels<DressBase_sketch>(standard(), names);
}

// ------------------------------------------------------------- entity

TEST(DressBaseEntity, ListsItsFirstTwentyKeysAsTheyStand) {
  auto dress = garmenttest::garmentWith<DressBase>({{L"opx", 960}});
  zchost::clearConsole();
  dress->list();
  const std::wstring console = zchost::consoleText();
  EXPECT_NE(console.find(L"\nopx: 960.00"), std::wstring::npos);
  EXPECT_NE(console.find(L"\nZWo: 0.00"), std::wstring::npos);
  EXPECT_TRUE(console.ends_with(L"\ndK4: 0.00")) << console;
}

TEST(DressBaseEntity, CopiesTakeTheMeasurementsAndBasePoint) {
  auto source = garmenttest::garmentWith<DressBase>(dressestest::kStandardDress, {5, 6, 0});
  const DressBase copy(*source);
  EXPECT_EQ(copy.DynamicGrid::basePoint(), ZcGePoint3d(5, 6, 0));
  EXPECT_EQ(copy.measurementValue(L"opx"), 920.0);
  DressBase assigned;
  assigned = *source;
  EXPECT_EQ(assigned.measurementValue(L"_dt42"), 20.0);
  EXPECT_EQ(assigned.DynamicGrid::basePoint(), ZcGePoint3d::kOrigin);
}
