// The Ignatowski skirt: its construction from the worked example and its
// proportions, and its drawing per layer (what every skirt does alike is in
// test_skirt_family.cpp).
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "ignatowski_skirt.h"
#include "garment_test_support.h"
#include "zcgi.h"

using garmenttest::ExpectedPoint;

namespace {

Measurements workedExample() { return garmenttest::setOf({{L"ZWo", 1680.0}, {L"ot", 700.0}, {L"ob", 1000.0}}); }

// The worked example (difference of hip and waist 300), base point at the origin.
const ExpectedPoint kWorkedExample[] = {
    {L"1", 0, 0},           {L"2", 0, -705.6},       {L"3", 0, -201.6},       {L"4", -510, -201.6},
    {L"5", -510, 0},        {L"6", -510, -705.6},    {L"7", -240, -201.6},    {L"8", -240, 0},
    {L"9", -240, -705.6},   {L"10", -199.5, 0},      {L"12", -87.5, 0},       {L"13", -87.5, -201.6},
    {L"14", -87.5, -161.28}, {L"15", -63.5, 0},      {L"16", -111.5, 0},      {L"19", -280.5, 0},
    {L"21", -405, 0},       {L"22", -405, -201.6},   {L"23", -405, -110.88},  {L"24", -394.5, 0},
    {L"25", -415.5, 0},
};

// The names "1" to "27".
std::vector<std::wstring> numberedNames() {
  std::vector<std::wstring> names;
  for (int i = 1; i <= 27; ++i) names.push_back(std::to_wstring(i));
  return names;
}

using IgnatowskiConstruction = garmenttest::Construction<BaseSkirt_Ignatowski_calculator>;

}  // namespace

TEST_F(IgnatowskiConstruction, WorkedExampleGivesEveryPointRelativeToTheBasePoint) {
  for (const ZcGePoint3d base : {ZcGePoint3d(0, 0, 0), ZcGePoint3d(250, 125.5, -3)}) {
    calculate(workedExample(), base);
    const NamedPoints all = points();
    EXPECT_EQ(all.size(), 27u);
    for (const std::wstring& name : numberedNames()) EXPECT_TRUE(all.contains(name)) << name;
    garmenttest::expectPointsAt(all, kWorkedExample, base);
  }
  EXPECT_DOUBLE_EQ(calculator.hipWaistDifference(), 300.0);
}

TEST_F(IgnatowskiConstruction, ExtendedPointsLieOnTheirLinesBeyondTheOpenings) {
  calculate(workedExample());
  const struct {
    const wchar_t *from, *through, *result;
    double extension;  // share of the hip-waist difference 300
  } cases[] = {
      {L"7", L"10", L"11", 0.04 * 300}, {L"7", L"19", L"20", 0.04 * 300},  {L"14", L"16", L"17", 0.02 * 300},
      {L"14", L"15", L"18", 0.02 * 300}, {L"23", L"25", L"26", 0.02 * 300}, {L"23", L"24", L"27", 0.02 * 300},
  };
  for (const auto& c : cases) {
    const ZcGePoint3d from = at(c.from);
    const ZcGePoint3d through = at(c.through);
    const ZcGePoint3d result = at(c.result);
    EXPECT_NEAR(through.distanceTo(result), c.extension, 1e-9) << CString(c.result).str();
    EXPECT_NEAR(from.distanceTo(result), from.distanceTo(through) + c.extension, 1e-9) << CString(c.result).str();
    EXPECT_GT(result.y, 0.0) << CString(c.result).str();  // above the waist line
  }
  // Each pair lies symmetric about its centre line, at one height.
  const struct {
    const wchar_t *a, *b;
    double axis;
  } pairs[] = {{L"11", L"20", -240}, {L"17", L"18", -87.5}, {L"26", L"27", -405}};
  for (const auto& p : pairs) {
    EXPECT_NEAR(at(p.a).x + at(p.b).x, 2 * p.axis, 1e-9) << CString(p.a).str();
    EXPECT_NEAR(at(p.a).y, at(p.b).y, 1e-9) << CString(p.a).str();
  }
}

TEST_F(IgnatowskiConstruction, EqualHipAndWaistCloseTheSideIntakeAndTheDarts) {
  Measurements set = workedExample();
  set.set(L"ot", 1000.0);
  calculate(set);
  for (const wchar_t* name : {L"10", L"19", L"11", L"20"}) EXPECT_EQ(at(name), at(L"8")) << CString(name).str();
  for (const wchar_t* name : {L"15", L"16", L"17", L"18"}) EXPECT_EQ(at(name), at(L"12")) << CString(name).str();
  for (const wchar_t* name : {L"24", L"25", L"26", L"27"}) EXPECT_EQ(at(name), at(L"21")) << CString(name).str();
}

// ------------------------------------------------------------- drawing

TEST(IgnatowskiDrawing, EachHalfIsAClosedOutlineWithItsDartDrawnFirst) {
  const auto front = garmenttest::sketched<BaseSkirt_Ignatowski_sketch>(workedExample(), garmenttest::onlyLayer(2));
  const auto back = garmenttest::sketched<BaseSkirt_Ignatowski_sketch>(workedExample(), garmenttest::onlyLayer(3));
  ASSERT_EQ(front.size(), 8u);
  ASSERT_EQ(back.size(), 8u);
  EXPECT_TRUE(garmenttest::closesUp(front));
  EXPECT_TRUE(garmenttest::closesUp(back));
  for (int i = 0; i < 2; ++i) {
    EXPECT_NEAR(front[i].points[0].x, -405.0, 1e-9);  // the front dart tip "23"
    EXPECT_NEAR(front[i].points[0].y, -110.88, 1e-9);
    EXPECT_NEAR(back[i].points[0].x, -87.5, 1e-9);  // the back dart tip "14"
    EXPECT_NEAR(back[i].points[0].y, -161.28, 1e-9);
  }
}

TEST(IgnatowskiDrawing, PointNamesLabelOneToTwentySevenInNumericOrder) {
  garmenttest::expectPointLabels<BaseSkirt_Ignatowski_sketch>(workedExample(), numberedNames());
}

TEST(IgnatowskiEntity, DrawsEachLayerInItsColourAndExplodesTheVisibleOnes) {
  auto skirt = garmenttest::garmentWith<BaseSkirt_Ignatowski>({{L"ZWo", 1680.25}, {L"ot", 700.5}, {L"ob", 1000.75}},
                                                          {12.5, -3.0, 0.25});
  EXPECT_EQ(garmenttest::primitivesPerLayerColour(*skirt), (std::map<int, int>{{1, 11}, {2, 8}, {3, 8}}));

  // Exploding yields the same figures as host entities, only of the visible layers.
  EXPECT_EQ(garmenttest::explodedBy(*skirt), (garmenttest::Counts{.lines = 27}));
  skirt->setLayer2Visible(0);
  EXPECT_EQ(garmenttest::explodedBy(*skirt), (garmenttest::Counts{.lines = 19}));
}
