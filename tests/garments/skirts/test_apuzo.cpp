// The Apuzo skirt: its construction from the worked example, its drawing per
// layer (lines and tangent arcs), and the entity's copies and explode (what
// every skirt does alike is in test_skirt_family.cpp).
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

#include "apuzo_skirt.h"
#include "garment_test_support.h"
#include "zcgi.h"

using garmenttest::ExpectedPoint;

namespace {

using Kind = ZcGiRecordedPrimitive::Kind;

Measurements workedExample() {
  return garmenttest::setOf({{L"AB", 200.0}, {L"AC", 600.0}, {L"ot", 700.0}, {L"ob", 1000.0}, {L"DD1", 140.0},
                           {L"CF", 40.0}, {L"FF1", 150.0}, {L"D'D1'", 90.0}});
}

// Every point of the worked example, base point at the origin.
const ExpectedPoint kWorkedExample[] = {
    {L"A", 0, 0},        {L"B", 0, -200},       {L"C", 0, -600},      {L"A1", 195, 0},     {L"A2", 195, 10},
    {L"B1", 240, -200},  {L"C1", 240, -600},    {L"D", 97.5, 0},      {L"D1", 97.5, -140}, {L"E", 82.5, 0},
    {L"E1", 112.5, 0},   {L"F", -40, -600},     {L"F1", -40, -450},   {L"F1x", 0, -450},   {L"A'", 720, 0},
    {L"B'", 720, -200},  {L"C'", 720, -600},    {L"A3", 515, 0},      {L"A4", 515, 10},    {L"B2", 460, -200},
    {L"C2", 460, -600},  {L"D'", 630, 0},       {L"D1'", 630, -90},   {L"E'", 620, 0},     {L"E1'", 640, 0},
};

using ApuzoConstruction = garmenttest::Construction<BaseSkirt_Apuzo_calculator>;

}  // namespace

TEST_F(ApuzoConstruction, WorkedExampleGivesEveryPointRelativeToTheBasePoint) {
  for (const ZcGePoint3d base : {ZcGePoint3d(0, 0, 0), ZcGePoint3d(-75.5, 310.25, 2)}) {
    calculate(workedExample(), base);
    EXPECT_EQ(points().size(), std::size(kWorkedExample));
    garmenttest::expectPointsAt(calculator, kWorkedExample, base);
  }
}

TEST_F(ApuzoConstruction, PanelDistanceDependsOnTheHipsOnly) {
  for (const double ot : {560.0, 700.0, 880.0}) {
    Measurements set = workedExample();
    set.set(L"ot", ot);
    calculate(set);
    EXPECT_NEAR(at(L"A'").x - at(L"A").x, 3 * (1000.0 * 0.25 - 10), 1e-9) << ot;
  }
}

TEST_F(ApuzoConstruction, PleatTopLiesOnTheCentreBackLineAlsoAboveTheWaist) {
  Measurements set = workedExample();
  set.set(L"FF1", 750.0);  // higher than the skirt is long
  calculate(set, ZcGePoint3d(10, 20, 0));
  EXPECT_NEAR(at(L"F1x").x, 10.0, 1e-9);
  EXPECT_NEAR(at(L"F1x").y, 20.0 - 600 + 750, 1e-9);
  EXPECT_NEAR(at(L"F1").y, at(L"F1x").y, 1e-9);
}

TEST_F(ApuzoConstruction, WithoutMeasurementsEveryPointIsBuiltFromZeroValues) {
  Measurements set;
  set.set(L"CF", 1.0);  // a set that is not empty; every other key reads 0
  calculate(set, ZcGePoint3d(5, 5, 0));
  EXPECT_EQ(at(L"C"), ZcGePoint3d(5, 5, 0));
  // "F1x" goes from C toward A, which coincide: it stays at C.
  EXPECT_EQ(at(L"F1x"), ZcGePoint3d(5, 5, 0));
  EXPECT_NEAR(at(L"A'").x, 5 - 30.0, 1e-9);  // 3 × (0 - 10)
}

// ------------------------------------------------------------- drawing

namespace {

std::vector<ZcGiRecordedPrimitive> drawn(int onlyLayer) {
  return garmenttest::sketched<BaseSkirt_Apuzo_sketch>(workedExample(), garmenttest::onlyLayer(onlyLayer));
}

}  // namespace

TEST(ApuzoDrawing, ArcsRunBetweenTheirPointsLeavingTheStartInTheGivenDirection) {
  const struct {
    int layer;
    ZcGePoint3d start, end;
    ZcGeVector3d direction;
  } cases[] = {
      {2, {460, -200, 0}, {515, 10, 0}, {0, 1, 0}},   // front side seam B2 - A4
      {2, {620, 0, 0}, {515, 10, 0}, {-1, 0, 0}},     // front waist E' - A4
      {3, {240, -200, 0}, {195, 10, 0}, {0, 1, 0}},   // back side seam B1 - A2
      {3, {112.5, 0, 0}, {195, 10, 0}, {1, 0, 0}},    // back waist E1 - A2
  };
  std::vector<ZcGiRecordedPrimitive> arcs[4];
  for (int layer : {2, 3}) {
    for (const auto& p : drawn(layer)) {
      if (p.kind == Kind::kArc3Points) arcs[layer].push_back(p);
    }
  }
  int index[4] = {0, 0, 0, 0};
  for (const auto& c : cases) {
    ASSERT_LT(static_cast<std::size_t>(index[c.layer]), arcs[c.layer].size());
    const auto& arc = arcs[c.layer][static_cast<std::size_t>(index[c.layer]++)];
    ASSERT_EQ(arc.points.length(), 3);
    EXPECT_EQ(arc.points[0], c.start);
    EXPECT_EQ(arc.points[2], c.end);
    // Tangent at the start: the centre lies on the normal through the start,
    // and the arc sets off toward the direction, not away from it.
    const ZcGePoint3d centre = garmenttest::circumcentre(arc.points[0], arc.points[1], arc.points[2]);
    EXPECT_NEAR((centre - c.start).dotProduct(c.direction), 0.0, 1e-6);
    EXPECT_GT((arc.points[1] - c.start).dotProduct(c.direction), 0.0);
  }
}

TEST(ApuzoDrawing, DartLegsComeFirstInTheirPanel) {
  const auto front = drawn(2);
  const auto back = drawn(3);
  ASSERT_GE(front.size(), 2u);
  ASSERT_GE(back.size(), 2u);
  EXPECT_EQ(front[0].points[0], ZcGePoint3d(620, 0, 0));    // E' - D1'
  EXPECT_EQ(front[1].points[0], ZcGePoint3d(640, 0, 0));    // E1' - D1'
  EXPECT_EQ(front[0].points[1], ZcGePoint3d(630, -90, 0));
  EXPECT_EQ(back[0].points[0], ZcGePoint3d(82.5, 0, 0));    // E - D1
  EXPECT_EQ(back[1].points[0], ZcGePoint3d(112.5, 0, 0));   // E1 - D1
  EXPECT_EQ(back[1].points[1], ZcGePoint3d(97.5, -140, 0));
}

// Every point but the pleat top "F1x", in name order.
TEST(ApuzoDrawing, PointNamesLabelEveryPointButThePleatTop) {
  garmenttest::expectPointLabels<BaseSkirt_Apuzo_sketch>(
      workedExample(), {L"A",  L"A'", L"A1", L"A2", L"A3",  L"A4", L"B",  L"B'", L"B1", L"B2",  L"C",  L"C'",
                        L"C1", L"C2", L"D",  L"D'", L"D1",  L"D1'", L"E", L"E'", L"E1", L"E1'", L"F",  L"F1"});
}

// ------------------------------------------------------------- entity

namespace {

// A value of each key, each distinct.
const garmenttest::KeyValue kFiled[] = {{L"AB", 200.25},   {L"AC", 600.5},  {L"ot", 700.75}, {L"ob", 1000.125},
                                      {L"DD1", 140.5},   {L"CF", 40.25},  {L"FF1", 150.75}, {L"D'D1'", 90.5}};

std::unique_ptr<BaseSkirt_Apuzo> filedSkirt() {
  return garmenttest::garmentWith<BaseSkirt_Apuzo>(kFiled, {12.5, -3.0, 0.25});
}

}  // namespace

TEST(ApuzoEntity, DrawsEachLayerInItsColourAndExplodesTheVisibleOnes) {
  auto skirt = filedSkirt();
  EXPECT_EQ(garmenttest::primitivesPerLayerColour(*skirt), (std::map<int, int>{{1, 8}, {2, 8}, {3, 10}}));

  // Exploding yields the same figures as host entities, only of the visible layers.
  EXPECT_EQ(garmenttest::explodedBy(*skirt), (garmenttest::Counts{.lines = 22, .arcs = 4}));
  skirt->setLayer2Visible(0);
  EXPECT_EQ(garmenttest::explodedBy(*skirt), (garmenttest::Counts{.lines = 16, .arcs = 2}));
}

TEST(ApuzoEntity, CopyFromAnotherGridTakesTheMeasurementsButNotTheBasePoint) {
  auto source = filedSkirt();
  for (const bool asGrid : {true, false}) {
    auto copy = asGrid ? std::make_unique<BaseSkirt_Apuzo>(static_cast<const DynamicGridEnt&>(*source))
                       : std::make_unique<BaseSkirt_Apuzo>(*source);
    EXPECT_EQ(copy->name(), L"BaseSkirtApuzo");
    EXPECT_NE(copy->calculator(), source->calculator());
    EXPECT_EQ(copy->basePoint(), ZcGePoint3d::kOrigin);
    for (const auto& [key, value] : kFiled) EXPECT_EQ(copy->measurementValue(key), value) << CString(key).str();
    // The points are those of the copied measurements at the origin.
    EXPECT_EQ(copy->calculator()->point(L"A"), ZcGePoint3d::kOrigin);
    EXPECT_EQ(copy->calculator()->point(L"B"), ZcGePoint3d(0, -200.25, 0));
  }
}

TEST(ApuzoEntity, AssignmentReplacesTheMeasurementsAndKeepsBasePointFlagsAndColours) {
  auto source = filedSkirt();
  BaseSkirt_Apuzo target;
  target.setBasePoint({5, 5, 0});
  target.setLayer2Visible(0);
  target.setMeasurement(L"AB", 1.0);
  target.setMeasurement(L"extra", 3.0);  // not in the source: gone after the assignment
  target = static_cast<const DynamicGridEnt&>(*source);
  EXPECT_EQ(target.basePoint(), ZcGePoint3d(5, 5, 0));
  EXPECT_EQ(target.layer2Visible(), 0);
  EXPECT_EQ(target.name(), L"BaseSkirtApuzo");
  for (const auto& [key, value] : kFiled) EXPECT_EQ(target.measurementValue(key), value) << CString(key).str();
  EXPECT_EQ(target.measurementValue(L"extra"), 0.0);
  EXPECT_EQ(target.calculator()->point(L"B"), ZcGePoint3d(5, 5 - 200.25, 0));

  // Assigning the skirt to itself changes nothing.
  GridCalculator* before = target.calculator();
  target = target;
  EXPECT_EQ(target.calculator(), before);
  EXPECT_EQ(target.measurementValue(L"AB"), 200.25);
}
