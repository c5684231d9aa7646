// The Kowalczyk skirt: its construction from the worked example and its
// drawing per layer (what every skirt does alike is in test_skirt_family.cpp).
#include <gtest/gtest.h>

#include <map>
#include <span>
#include <utility>
#include <vector>

#include "kowalczyk_skirt.h"
#include "garment_test_support.h"
#include "zcgi.h"

using garmenttest::ExpectedPoint;

namespace {

Measurements workedExample() {
  return garmenttest::setOf({{L"ZW", 1680.0}, {L"ot", 700.0}, {L"ob", 1000.0}, {L"dk1", 40.0}});
}

// The worked example: a = 210, L = 670, W = 510, P = 245, Q3 = 265 / 3,
// e = 42.5, f = 65; base point at the origin.
const ExpectedPoint kWorkedExample[] = {
    {L"Ty", 0, 0},
    {L"By", 0, -210},
    {L"Dy", 0, -670},
    {L"Bx", -510, -210},
    {L"Tx", -510, 0},
    {L"Dx", -510, -670},
    {L"B", -245, -210},
    {L"D", -245, -670},
    {L"T", -245, 10},
    {L"B1", -245.0 / 3, -210},
    {L"Ty'", -245.0 / 3, 0},
    {L"Dy'", -245.0 / 3, -670},
    {L"B2", -510 + 265.0 / 3, -210},
    {L"Tx'", -510 + 265.0 / 3, 0},
    {L"Dx'", -510 + 265.0 / 3, -670},
    {L"Tx''", -510 + 265.0 / 3, -70},
    {L"Ty''", -245.0 / 3, -140},
    {L"Txx", -287.5, 10},
    {L"Tyy", -202.5, 10},
    {L"Tx'x", -510 + 265.0 / 3 - 65.0 / 6, 0},
    {L"Tx'y", -510 + 265.0 / 3 + 65.0 / 6, 0},
    {L"Ty'x", -245.0 / 3 - 65.0 / 3, 0},
    {L"Ty'y", -245.0 / 3 + 65.0 / 3, 0},
};

using KowalczykConstruction = garmenttest::Construction<BaseSkirt_Kowalczyk_calculator>;

}  // namespace

TEST_F(KowalczykConstruction, WorkedExampleGivesEveryPointRelativeToTheBasePoint) {
  for (const ZcGePoint3d base : {ZcGePoint3d(0, 0, 0), ZcGePoint3d(120.5, -33.25, 4)}) {
    calculate(workedExample(), base);
    EXPECT_EQ(calculator.storedPoint(L"Ty"), base);
    EXPECT_EQ(points().size(), std::size(kWorkedExample));
    garmenttest::expectPointsAt(calculator, kWorkedExample, base);
  }
}

TEST_F(KowalczykConstruction, WithoutAllowanceTheHemLiesThreeHipDepthsBelowTheWaist) {
  Measurements set = workedExample();
  set.set(L"dk1", 0.0);
  calculate(set);
  EXPECT_NEAR(at(L"Dy").y, 3 * at(L"By").y, 1e-9);
  EXPECT_NEAR(at(L"Dy").y, -630.0, 1e-9);
}

TEST_F(KowalczykConstruction, IntakesOfSideAndDartsAddUpToTheWaistIntake) {
  // d = ob / 2 - ot / 2; side 2e, front dart f3, back dart f23.
  for (const auto& [ot, ob] : {std::pair{700.0, 1000.0}, std::pair{640.0, 920.0}, std::pair{780.0, 1010.0}}) {
    Measurements set = workedExample();
    set.set(L"ot", ot);
    set.set(L"ob", ob);
    calculate(set);
    const double side = at(L"Tyy").x - at(L"Txx").x;
    const double front = at(L"Tx'y").x - at(L"Tx'x").x;
    const double back = at(L"Ty'y").x - at(L"Ty'x").x;
    EXPECT_NEAR(side + front + back, (ob - ot) / 2, 1e-9) << ot << " " << ob;
    EXPECT_NEAR(back, 2 * front, 1e-9);
  }
}

TEST_F(KowalczykConstruction, DartsCloseAtFortyAndSwapTheirLegsBelow) {
  Measurements set = workedExample();
  set.set(L"ot", 960.0);  // ob - ot = 40: f = 0, the whole intake 20 goes to the side
  calculate(set);
  EXPECT_EQ(at(L"Tx'x"), at(L"Tx'"));
  EXPECT_EQ(at(L"Tx'y"), at(L"Tx'"));
  EXPECT_EQ(at(L"Ty'x"), at(L"Ty'"));
  EXPECT_EQ(at(L"Ty'y"), at(L"Ty'"));
  EXPECT_NEAR(at(L"Tyy").x - at(L"Txx").x, 20.0, 1e-9);

  set.set(L"ot", 980.0);  // f < 0
  calculate(set);
  EXPECT_GT(at(L"Tx'x").x, at(L"Tx'y").x);
  EXPECT_GT(at(L"Ty'x").x, at(L"Ty'y").x);
}

TEST_F(KowalczykConstruction, AbsentKeysReadAsZero) {
  Measurements set;
  set.set(L"ob", 1000.0);
  calculate(set, ZcGePoint3d(5, 5, 0));
  EXPECT_EQ(at(L"Dy"), ZcGePoint3d(5, 5, 0));  // no height, no length
  EXPECT_NEAR(at(L"Bx").x, 5 - 510.0, 1e-9);
}

// ------------------------------------------------------------- drawing

TEST(KowalczykDrawing, FrontAndBackAreClosedOutlinesSharingTheSideSeam) {
  const auto front = garmenttest::sketched<BaseSkirt_Kowalczyk_sketch>(workedExample(), garmenttest::onlyLayer(2));
  const auto back = garmenttest::sketched<BaseSkirt_Kowalczyk_sketch>(workedExample(), garmenttest::onlyLayer(3));
  ASSERT_EQ(front.size(), 8u);
  ASSERT_EQ(back.size(), 8u);
  // Each part first draws its two dart legs from the tip (front Tx'', back
  // Ty''), then its outline, which closes.
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(front[i].points[0], ZcGePoint3d(-510 + 265.0 / 3, -70, 0));
    EXPECT_EQ(back[i].points[0], ZcGePoint3d(-245.0 / 3, -140, 0));
  }
  EXPECT_TRUE(garmenttest::closesUp(std::span(front).subspan(2)));
  EXPECT_TRUE(garmenttest::closesUp(std::span(back).subspan(2)));
  // The lower side seam B - D is in both parts.
  const auto hasLowerSeam = [](const std::vector<ZcGiRecordedPrimitive>& lines) {
    for (const auto& l : lines) {
      const bool bd = l.points[0] == ZcGePoint3d(-245, -210, 0) && l.points[1] == ZcGePoint3d(-245, -670, 0);
      const bool db = l.points[1] == ZcGePoint3d(-245, -210, 0) && l.points[0] == ZcGePoint3d(-245, -670, 0);
      if (bd || db) return true;
    }
    return false;
  };
  EXPECT_TRUE(hasLowerSeam(front));
  EXPECT_TRUE(hasLowerSeam(back));
}

TEST(KowalczykDrawing, PointNamesLabelTenPoints) {
  garmenttest::expectPointLabels<BaseSkirt_Kowalczyk_sketch>(
      workedExample(), {L"T", L"Tx", L"Ty", L"B", L"B1", L"B2", L"Bx", L"By", L"Dx", L"Dy"});
}

TEST(KowalczykEntity, DrawsEachLayerInItsColourAndExplodesTheVisibleOnes) {
  auto skirt = garmenttest::garmentWith<BaseSkirt_Kowalczyk>({{L"ZW", 1680.25}, {L"ot", 700.5}, {L"ob", 1000.75}},
                                                         {12.5, -3.0, 0.25});
  EXPECT_EQ(garmenttest::primitivesPerLayerColour(*skirt), (std::map<int, int>{{1, 9}, {2, 8}, {3, 8}}));

  // Exploding yields the same figures as host entities, only of the visible layers.
  EXPECT_EQ(garmenttest::explodedBy(*skirt), (garmenttest::Counts{.lines = 25}));
  skirt->setLayer2Visible(0);
  EXPECT_EQ(garmenttest::explodedBy(*skirt), (garmenttest::Counts{.lines = 17}));
}
