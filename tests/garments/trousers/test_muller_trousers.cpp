// The Muller trousers: the worked example, the back hip line and the top of
// the back centre seam in their edge cases, the drawing per layer with its
// curves, and what the entity does not have (what every trouser does alike
// is in test_trousers_family.cpp).
#include <gtest/gtest.h>

#include <cmath>
#include <type_traits>
#include <vector>

#include "garment_test_support.h"
#include "muller_trousers.h"

using garmenttest::Counts;
using garmenttest::ExpectedPoint;

namespace {

// The worked example is printed to three decimals.
constexpr double kTol = 5e-4;

const garmenttest::KeyValue kWorkedInput[] = {
    {L"ot", 700},  {L"ob.", 980}, {L"obt", 255}, {L"ZTv", 1050}, {L"ZUo", 780}, {L"ND", 440},  {L"WT", 40},
    {L"WS", 270},  {L"WD", 20},   {L"DK1", 10},  {L"MPP1", 10},  {L"MPP2", 5},  {L"MLT", 5},   {L"GZP", 20},
    {L"DT", 10},   {L"DK3", 10},  {L"MLK", 5},   {L"ZP", 90},    {L"LZT", 20},  {L"LBT", 60},  {L"DK4", 20},
    {L"MPT", 20},  {L"GZT", 30},  {L"ZT", 130},  {L"DK6", 10},   {L"Dt1", 10},  {L"Dt2", 10},  {L"Dt3", 5},
};

Measurements workedSet() { return garmenttest::setOf(kWorkedInput); }

const ExpectedPoint kWorkedPoints[] = {
    {L"7", 0.000, -191.000},     {L"9", 294.000, -191.000},   {L"17", 289.548, -270.000},
    {L"18", 22.035, -582.000},   {L"19", 271.965, -582.000},  {L"22''", 78.500, -125.000},
    {L"26", 230.750, -191.000},  {L"28", 229.027, -170.074},  {L"29", -25.113, -191.000},
    {L"30", 359.113, -191.000},  {L"35", -41.390, -40.000},   {L"36", 217.718, -32.726},
    {L"38", -17.190, -39.321},   {L"39", 339.227, -285.654},  {L"37''", 93.916, -166.253},
    {L"3a", 4.452, -270.000},    {L"25'", 175.035, -33.925},
};

class MullerTrousersConstruction : public garmenttest::Construction<BaseTrousers_Muller_calculator> {
 protected:
  // The worked example with some values changed.
  void calculateWith(std::initializer_list<garmenttest::KeyValue> changes, const ZcGePoint3d& base = {}) {
    Measurements set = workedSet();
    for (const auto& [key, value] : changes) set.set(key, value);
    calculate(set, base);
  }
  static double cross(const ZcGeVector3d& a, const ZcGeVector3d& b) { return a.x * b.y - a.y * b.x; }
};

std::unique_ptr<BaseTrousers_Muller> workedTrousers(const ZcGePoint3d& base = {}) {
  return garmenttest::garmentWith<BaseTrousers_Muller>(kWorkedInput, base);
}

}  // namespace

// ------------------------------------------------------------- construction

TEST_F(MullerTrousersConstruction, PlacesThePointsOfTheWorkedExampleAtAnyBasePoint) {
  for (const ZcGePoint3d& base : {ZcGePoint3d(0, 0, 0), ZcGePoint3d(-1200, -2500, 7)}) {
    calculate(workedSet(), base);
    EXPECT_EQ(points().size(), 58u);
    garmenttest::expectPointsAt(calculator, kWorkedPoints, base, kTol);
    EXPECT_EQ(at(L"1"), base);
  }
}

// "28" on the perpendicular to "26"-"27" through "26", "29" on the line from
// "26" through "7", the hip line between them obt long and parallel to
// "26"-"27"; with obt 0 both on "26".
TEST_F(MullerTrousersConstruction, BackHipLineIsObtLongAndParallelToTheLineOf26And27) {
  struct Case {
    double obt, lbt;
  };
  for (const Case& c : {Case{255, 60}, Case{120, 150}, Case{300, -40}}) {
    calculateWith({{L"obt", c.obt}, {L"LBT", c.lbt}});
    const ZcGeVector3d line = at(L"27") - at(L"26");
    const ZcGeVector3d hip = at(L"29") - at(L"28");
    EXPECT_NEAR(hip.length(), c.obt, 1e-9) << c.lbt;
    EXPECT_NEAR(cross(hip, line), 0.0, 1e-6) << c.lbt;
    EXPECT_NEAR((at(L"28") - at(L"26")).dotProduct(line), 0.0, 1e-6) << c.lbt;
    EXPECT_NEAR(cross(at(L"29") - at(L"26"), at(L"7") - at(L"26")), 0.0, 1e-6) << c.lbt;
  }
  calculateWith({{L"obt", 0}});
  EXPECT_EQ(at(L"28"), at(L"26"));
  EXPECT_EQ(at(L"29"), at(L"26"));
}

// "7" on "26" (the back crease moved back onto the side seam) leaves no
// triangle to scale: both points fall on "26", finite, instead of 0 / 0.
TEST_F(MullerTrousersConstruction, HipPointOnTheBackHipLineStartGivesBothPointsThere) {
  // crease distance (235 + 59) / 2 = 147, obt / 4 = 63.75.
  calculateWith({{L"LZT", -210.75}});
  ASSERT_EQ(at(L"26"), at(L"7"));
  EXPECT_EQ(at(L"28"), at(L"26"));
  EXPECT_EQ(at(L"29"), at(L"26"));
  for (const auto& [name, p] : points()) {
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y)) << name.kwszPtr();
  }
}

// The circle about "13" misses the line "26"-"28" (a radius below 0, or no
// line at all with obt 0): "36" is the reference point "28", so that the
// back waist follows from a point of the garment wherever it stands.
TEST_F(MullerTrousersConstruction, BackCentreTopIsPoint28WhenTheCircleMissesTheLine) {
  const ZcGePoint3d base(500, -2500, 0);
  for (const double dk4 : {2000.0, 20.0}) {
    calculateWith({{L"DK4", dk4}, {L"obt", dk4 > 1000 ? 255.0 : 0.0}}, base);
    const ZcGePoint3d p36 = at(L"28");
    EXPECT_EQ(at(L"36"), p36) << dk4;
    EXPECT_NEAR(at(L"37").distanceTo(p36), 20.0, 1e-9) << dk4;
    EXPECT_NEAR(at(L"37").distanceTo(at(L"35")) + 20.0, at(L"35").distanceTo(p36), 1e-6) << dk4;
  }
}

TEST_F(MullerTrousersConstruction, DesignParametersMoveTheirPointsOnly) {
  // No rise of the inner hem points, no widening of the back leg.
  calculateWith({{L"Dt3", 0}, {L"Dt2", 0}});
  for (const auto& [raised, hem] : {std::pair{L"15a", L"15"}, {L"16a", L"16"}, {L"33a", L"33"}, {L"34a", L"34"}}) {
    EXPECT_EQ(at(raised), at(hem)) << raised;
  }
  for (const auto& [back, front] : {std::pair{L"31", L"24"}, {L"32", L"23"}, {L"33", L"15"}, {L"34", L"16"}}) {
    EXPECT_EQ(at(back), at(front)) << back;
  }
  // The front dart point stands 5 left of the point ZP below "22'".
  for (const double zp : {90.0, 0.0, 140.0}) {
    calculateWith({{L"ZP", zp}});
    EXPECT_NEAR(at(L"22''").x, at(L"22'").x - 5, 1e-9);
    EXPECT_NEAR(at(L"22''").y, at(L"22'").y - zp, 1e-9);
  }
  // A back inside leg ease longer than the front seam puts "39" beyond "31".
  calculateWith({{L"DK6", 1000}});
  const double front = at(L"17").distanceTo(at(L"24"));
  EXPECT_NEAR(at(L"39").distanceTo(at(L"31")), 1000 - front, 1e-6);
  EXPECT_GT(at(L"39").distanceTo(at(L"30")), at(L"31").distanceTo(at(L"30")));
}

// ------------------------------------------------------------- drawing

// "obp" and "WPD" are filed and listed but drawn by nothing; the eases are.
TEST(MullerTrousersDrawing, OnlyTheKeysTheConstructionReadsChangeTheDrawing) {
  const auto drawing = [](const wchar_t* key, double value) {
    Measurements set = workedSet();
    set.set(key, value);
    std::vector<ZcGePoint3d> all;
    for (const auto& p : garmenttest::sketched<BaseTrousers_Muller_sketch>(set)) {
      for (const ZcGePoint3d& q : p.points) all.push_back(q);
    }
    return all;
  };
  const std::vector<ZcGePoint3d> reference = drawing(L"obp", 0);
  for (const wchar_t* key : {L"obp", L"WPD"}) EXPECT_EQ(drawing(key, 400), reference) << key;
  for (const wchar_t* key : {L"DK1", L"DK3", L"DK4", L"DK6"}) EXPECT_NE(drawing(key, 35), reference) << key;
}

// Each layer alone and in its colour: 33 lines of the construction grid; the
// front's dart, waist and hem lines and its three seams; the back's alike
// with one waist line. Exploding gives one polyline per line and one spline
// per seam.
TEST(MullerTrousersDrawing, EachLayerDrawsItsLinesAndSeamsInItsColour) {
  garmenttest::expectLayerContents(
      [] { return workedTrousers(); },
      {Counts{.lines = 33}, Counts{.lines = 7, .splines = 3}, Counts{.lines = 5, .splines = 3}});
}

// The construction lines in their order; three of them end at points the
// sketch intersects: the back centre seam on the crotch line, the front dart
// axis on the back hip line, the centre front on the crotch guide line.
TEST(MullerTrousersDrawing, ConstructionLinesRunInOrderToTheirIntersections) {
  const auto lines = garmenttest::sketched<BaseTrousers_Muller_sketch>(workedSet(), garmenttest::onlyLayer(1));
  ASSERT_EQ(lines.size(), 33u);
  const auto ends = [&](std::size_t i) { return std::pair{lines[i].points[0], lines[i].points[1]}; };
  garmenttest::expectNearXY(ends(0).first, 0, 0, kTol, "1");
  garmenttest::expectNearXY(ends(0).second, 0, -1050, kTol, "5");
  garmenttest::expectNearXY(ends(1).first, -41.390, -40.000, kTol, "35");
  garmenttest::expectNearXY(ends(2).first, 217.718, -32.726, kTol, "36");
  garmenttest::expectNearXY(ends(2).second, 237.255, -270.000, kTol, "36-28 on 3-17");
  garmenttest::expectNearXY(ends(3).second, 339.227, -285.654, kTol, "39");
  garmenttest::expectNearXY(ends(31).first, 83.500, -35.000, kTol, "22'");
  garmenttest::expectNearXY(ends(31).second, 83.500, -191.000, kTol, "below 22' on 29-30");
  garmenttest::expectNearXY(ends(32).first, 225.000, -35.000, kTol, "20'");
  garmenttest::expectNearXY(ends(32).second, 252.771, -251.611, kTol, "20'-dt1 on 8b-17");
}

TEST(MullerTrousersDrawing, SeamsAreSplinesThroughTheirPointsLeavingAlongTheirFirstChord) {
  const auto fitOf = [](const garmenttest::ExplodedSpline& s) { return s.fitPoints; };
  auto trousers = workedTrousers();
  GridCalculator& calc = *trousers->calculator();
  const auto named = [&](std::initializer_list<const wchar_t*> names) {
    std::vector<ZcGePoint3d> points;
    for (const wchar_t* name : names) points.push_back(calc.point(name));
    return points;
  };
  const ZcGeVector3d down(0, -1, 0);

  trousers->setLayer1Visible(0);
  trousers->setLayer3Visible(0);
  const auto front = garmenttest::splinesExplodedBy(*trousers);
  ASSERT_EQ(front.size(), 3u);
  // The front crotch curve: "20'", halfway to "dt1", "dt1", halfway between
  // "8b" and the middle of "dt1"-"17", "17".
  const double frontCurve[][2] = {{225, -35}, {235, -113}, {245, -191}, {251.137, -236.613}, {289.548, -270}};
  ASSERT_EQ(front[0].fitPoints.size(), 5u);
  for (int i = 0; i < 5; ++i)
    garmenttest::expectNearXY(front[0].fitPoints[i], frontCurve[i][0], frontCurve[i][1], kTol, "front crotch");
  EXPECT_TRUE(front[0].startTangent.isEqualTo((calc.point(L"dt1") - calc.point(L"20'")).normal()));
  EXPECT_TRUE(front[0].endTangent.isEqualTo(ZcGeVector3d(2, -1, 0).normal()));
  EXPECT_EQ(fitOf(front[1]), named({L"17", L"24", L"16a", L"16"}));
  EXPECT_EQ(fitOf(front[2]), named({L"22", L"7", L"3a", L"23", L"15a", L"15"}));
  for (int i : {1, 2}) {
    EXPECT_TRUE(front[i].startTangent.isEqualTo((front[i].fitPoints[1] - front[i].fitPoints[0]).normal()));
    EXPECT_EQ(front[i].endTangent, down);
  }

  trousers->setLayer2Visible(0);
  trousers->setLayer3Visible(1);
  const auto back = garmenttest::splinesExplodedBy(*trousers);
  ASSERT_EQ(back.size(), 3u);
  // The back crotch curve: "37", halfway to "28", "28", halfway between "8"
  // and the meeting of "36"-"28" with "10"-"8", halfway between "8a" and
  // "39", "39"; it ends level.
  const double backCurve[][2] = {{197.726, -33.288},  {213.376, -101.681}, {229.027, -170.074},
                                 {235.000, -216.808}, {287.113, -277.827}, {339.227, -285.654}};
  ASSERT_EQ(back[0].fitPoints.size(), 6u);
  for (int i = 0; i < 6; ++i)
    garmenttest::expectNearXY(back[0].fitPoints[i], backCurve[i][0], backCurve[i][1], kTol, "back crotch");
  EXPECT_TRUE(back[0].startTangent.isEqualTo((calc.point(L"28") - calc.point(L"37")).normal()));
  EXPECT_EQ(back[0].endTangent, ZcGeVector3d(1, 0, 0));
  EXPECT_EQ(fitOf(back[1]), named({L"39", L"31", L"34a", L"34"}));
  EXPECT_EQ(fitOf(back[2]), named({L"38", L"29", L"32", L"33a", L"33"}));
}

TEST(MullerTrousersDrawing, LabelsFiftyOneOfTheFiftyEightPoints) {
  garmenttest::expectPointLabels<BaseTrousers_Muller_sketch>(
      workedSet(), {L"1",   L"2",   L"3",   L"4",    L"5",   L"6",   L"7",   L"8",   L"8a",  L"8b",  L"9",
                    L"10",  L"11",  L"12",  L"13",   L"14",  L"14'", L"15",  L"15a", L"16",  L"16a", L"17",
                    L"18",  L"19",  L"20",  L"20'",  L"21",  L"22",  L"22'", L"22''", L"23", L"24",  L"25",
                    L"26",  L"27",  L"28",  L"29",   L"30",  L"31",  L"32",  L"33",  L"33a", L"34",  L"34a",
                    L"35",  L"36",  L"37",  L"37'",  L"37''", L"38", L"39"});
}

// ------------------------------------------------------------- entity

// Made only by its pseudo-constructor: no constructor from another grid, no
// copy and no assignment.
static_assert(!std::is_constructible_v<BaseTrousers_Muller, const DynamicGridEnt&>);
static_assert(!std::is_copy_constructible_v<BaseTrousers_Muller>);
static_assert(!std::is_copy_assignable_v<BaseTrousers_Muller>);
static_assert(!std::is_assignable_v<BaseTrousers_Muller&, const DynamicGridEnt&>);

// Every draw computes afresh in the sketch's own calculator: the entity's
// points stay as they were, and a moved base point moves the whole drawing.
TEST(MullerTrousersEntity, DrawingMovesWithTheBasePointAndLeavesTheEntityAlone) {
  auto trousers = workedTrousers();
  NamedPoints before;
  trousers->calculator()->namedPoints(before);
  ZcGiRecordingWorldDraw first;
  ASSERT_TRUE(trousers->worldDraw(&first));
  NamedPoints after;
  trousers->calculator()->namedPoints(after);
  EXPECT_EQ(after.size(), before.size());
  for (const auto& [name, p] : before) EXPECT_EQ(after.point(name), p) << name.kwszPtr();

  const ZcGeVector3d offset(40, -2500, 0);
  trousers->setBasePoint(ZcGePoint3d::kOrigin + offset);
  ZcGiRecordingWorldDraw moved;
  ASSERT_TRUE(trousers->worldDraw(&moved));
  ASSERT_EQ(moved.primitives().size(), first.primitives().size());
  for (std::size_t i = 0; i < first.primitives().size(); ++i) {
    const ZcGePoint3dArray& a = first.primitives()[i].points;
    const ZcGePoint3dArray& b = moved.primitives()[i].points;
    ASSERT_EQ(a.length(), b.length());
    for (int k = 0; k < a.length(); ++k) EXPECT_TRUE(b[k].isEqualTo(a[k] + offset, ZcGeTol(1e-9, 1e-6))) << i;
  }
}
