// The banana skirt: its construction from the worked example, the balance
// mark on the second seam, its default set, its drawing per layer and its
// explode (what every skirt does alike is in test_skirt_family.cpp).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "arc_tools.h"
#include "banana_skirt.h"
#include "garment_test_support.h"
#include "zcdbents.h"
#include "zcgi.h"

using garmenttest::ExpectedPoint;

namespace {

using Kind = ZcGiRecordedPrimitive::Kind;

Measurements workedExample() {
  return garmenttest::setOf({{L"ZWo", 1680}, {L"ot", 700}, {L"obt", 1000}, {L"obt2", 900}, {L"DS.", 600},
                           {L"_dt1", 40}, {L"_dt2", 10}, {L"_dt3", 5}, {L"_dt4", 3}});
}

// S = 600: frame side 456, hip depth 208, r = 138; base point at the origin.
const ExpectedPoint kWorkedExample[] = {
    {L"T", 0, 0},          {L"D", 0, -456},          {L"D1", -456, -456},   {L"D2", -456, 0},
    {L"B", 0, -208},       {L"B1", -135, -208},      {L"B2", 0, -104},      {L"B3", -117.5, -104},
    {L"T1", -58.75, 0},    {L"T2", -104, 0},         {L"T3", -13.5, 0},     {L"K1", -456, -180},
    {L"K2", -456, -318},   {L"K4", -318, -318},      {L"K3", -318, -180},   {L"L", -318, -456},
    {L"K5", -348, -180},
};

class BananaConstruction : public garmenttest::Construction<Skirt_Banana_calculator> {
 protected:
  // A seam rebuilt from the stored points, as the construction builds it.
  SplineHolder seam(std::initializer_list<const wchar_t*> names, const ZcGeVector3d& endTangent) const {
    ZcGePoint3dArray points;
    for (const wchar_t* name : names) points.append(at(name));
    const ZcGeVector3d start = (points[1] - points[0]).normal();
    return SplineHolder(points, start, endTangent);
  }
  SplineHolder seamA() const {
    const double a = 105.0 / 180.0 * 3.141592653589793;
    return seam({L"T2", L"B3", L"B1", L"L2", L"L4", L"K5"}, ZcGeVector3d(std::cos(a), std::sin(a), 0));
  }
  SplineHolder seamB() const { return seam({L"T3", L"B2", L"B", L"L1", L"L"}, ZcGeVector3d(-1, 0, 0)); }
  // The distance along the spline from its start to a point on it.
  static double distanceAlong(const SplineHolder& spline, const ZcGePoint3d& point) {
    double param = 0.0;
    double dist = -1.0;
    EXPECT_EQ(spline.spline()->getParamAtPoint(point, param), Zcad::eOk);
    EXPECT_EQ(spline.spline()->getDistAtParam(param, dist), Zcad::eOk);
    return dist;
  }
};

}  // namespace

TEST_F(BananaConstruction, WorkedExampleGivesEveryPointRelativeToTheBasePoint) {
  for (const ZcGePoint3d base : {ZcGePoint3d(0, 0, 0), ZcGePoint3d(120.5, -33.25, 4)}) {
    calculate(workedExample(), base);
    garmenttest::expectPointsAt(calculator, kWorkedExample, base);
    EXPECT_NEAR(calculator.distance(L"K4", L"K2"), 138.0, 1e-4);
    EXPECT_EQ(points().size(), 24u);  // the 22 labelled points and the two ends of the mark
  }
}

TEST_F(BananaConstruction, DiagonalPointsLieAtTheirShareOfTheSkirtLength) {
  calculate(workedExample());
  const double s = 600.0;
  const ZcGeVector3d up = ZcGeVector3d(-1, 1, 0).normal();    // D toward D2
  const ZcGeVector3d down = ZcGeVector3d(-1, -1, 0).normal();  // K4 toward D1
  const struct {
    const wchar_t* name;
    ZcGePoint3d expected;
  } cases[] = {
      {L"L1", at(L"D") + up * (0.22 * s)},
      {L"L2", at(L"D") + up * (0.41 * s)},
      {L"L3", at(L"K4") + down * (0.23 * s)},
      {L"L4", at(L"L3") + (at(L"T") - at(L"L3")).normal() * (0.3 * s)},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(at(c.name).distanceTo(c.expected), 0.0, 1e-4) << CString(c.name).str();
  }
}

// The balance mark is where the first seam's length is reached along the
// second seam: measured by arc length (not taken as a spline parameter), and
// at the second seam's end when the first seam is the longer one.
TEST_F(BananaConstruction, BalanceMarkLiesAtTheFirstSeamsLengthAlongTheSecond) {
  Measurements longFirstSeam = workedExample();
  longFirstSeam.set(L"obt", 3000.0);  // B1 far out: the first seam outgrows the second
  bool sawShorter = false;
  bool sawLonger = false;
  for (const Measurements& set : {workedExample(), longFirstSeam}) {
    calculate(set);
    const SplineHolder a = seamA();
    const SplineHolder b = seamB();
    const double lengthA = a.length();
    const double lengthB = b.length();
    ASSERT_GT(lengthA, 0.0);
    ASSERT_GT(lengthB, 0.0);
    sawShorter |= lengthA < lengthB;
    sawLonger |= lengthA > lengthB;
    const ZcGePoint3d mark = at(L"L5");
    ZcGePoint3d onB;
    ASSERT_EQ(b.spline()->getClosestPointTo(mark, onB), Zcad::eOk);
    EXPECT_NEAR(mark.distanceTo(onB), 0.0, 1e-6);
    EXPECT_NEAR(distanceAlong(b, mark), std::min(lengthA, lengthB), 1e-4);
    if (lengthA > lengthB) {
      EXPECT_NEAR(mark.distanceTo(at(L"L")), 0.0, 1e-6);
    }
  }
  EXPECT_TRUE(sawShorter);
  EXPECT_TRUE(sawLonger);
}

TEST_F(BananaConstruction, MarkEndsLieTenEitherSideAlongTheSecondSeam) {
  calculate(workedExample());
  const ZcGePoint3d mark = at(L"L5");
  const ZcGeVector3d tangent = seamB().tangentAt(mark);
  ASSERT_NEAR(tangent.length(), 1.0, 1e-9);
  EXPECT_NEAR(at(L"L5a").distanceTo(mark + tangent * 10.0), 0.0, 1e-6);
  EXPECT_NEAR(at(L"L5b").distanceTo(mark - tangent * 10.0), 0.0, 1e-6);
  EXPECT_NEAR(at(L"L5a").distanceTo(at(L"L5b")), 20.0, 1e-6);
}

TEST_F(BananaConstruction, NoSkirtLengthCollapsesTheFrameWithoutNaN) {
  Measurements set = workedExample();
  set.set(L"DS.", 0.0);
  calculate(set, ZcGePoint3d(10, 20, 0));
  for (const auto& [name, p] : points()) {
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z)) << name.str();
  }
  for (const wchar_t* name : {L"D", L"D1", L"D2", L"K1", L"K2", L"K4", L"L"}) {
    EXPECT_EQ(at(name), ZcGePoint3d(10, 20, 0)) << CString(name).str();
  }
}

// ------------------------------------------------------------- default set

TEST(BananaDefaults, BuiltInAllowancesStayAndTheSectionAddsTheRest) {
  const garmenttest::ScopedSectionDefaults section(
      kSkirtBananaSection, garmenttest::setOf({{L"_dt1", 50.0}, {L"ZWo", 1700.0}, {L"DS.", 650.0}}));
  const Skirt_Banana_Measurements set;
  EXPECT_EQ(set.get(L"_dt1"), 40.0);
  EXPECT_EQ(set.get(L"_dt2"), 10.0);
  EXPECT_EQ(set.get(L"_dt3"), 5.0);
  EXPECT_EQ(set.get(L"_dt4"), 3.0);
  EXPECT_EQ(set.get(L"ZWo"), 1700.0);
  EXPECT_EQ(set.get(L"DS."), 650.0);
  EXPECT_EQ(set.size(), 6u);
}

TEST(BananaDefaults, WithoutASectionOnlyTheAllowancesAreHeld) {
  const Skirt_Banana_Measurements set;
  EXPECT_EQ(set.size(), 4u);
  EXPECT_EQ(set.get(L"ot"), 0.0);
}

// ------------------------------------------------------------- drawing

namespace {

// What the sketch draws into a recording world draw with the given layers visible.
std::vector<ZcGiRecordedPrimitive> drawn(bool layer1, bool layer2, bool layer3) {
  return garmenttest::sketched<Skirt_Banana_sketch>(workedExample(), {layer1, layer2, layer3});
}

bool isLine(const ZcGiRecordedPrimitive& p) { return p.kind == Kind::kPolyline && p.points.length() == 2; }
// A spline reaches the world draw as a polyline of many sampled points.
bool isSpline(const ZcGiRecordedPrimitive& p) { return p.kind == Kind::kPolyline && p.points.length() > 2; }

}  // namespace

TEST(BananaDrawing, ConstructionLayerDrawsElevenLines) {
  const auto primitives = drawn(true, false, false);
  ASSERT_EQ(primitives.size(), 11u);
  for (const auto& p : primitives) EXPECT_TRUE(isLine(p));
  // The frame's first line runs from T straight down to D.
  EXPECT_EQ(primitives[0].points[0], ZcGePoint3d(0, 0, 0));
  EXPECT_NEAR(primitives[0].points[1].distanceTo(ZcGePoint3d(0, -456, 0)), 0.0, 1e-9);
}

TEST(BananaDrawing, PatternLayerDrawsBothSeamsTheHalfCircleAndTheMark) {
  const auto primitives = drawn(false, true, false);
  ASSERT_EQ(primitives.size(), 5u);
  // Curve B (from T3 to L), then curve A (from T2 to K5).
  EXPECT_TRUE(isSpline(primitives[0]));
  EXPECT_TRUE(isSpline(primitives[1]));
  EXPECT_NEAR(primitives[0].points[0].distanceTo(ZcGePoint3d(-13.5, 0, 0)), 0.0, 1e-6);
  EXPECT_NEAR(primitives[0].points.last().distanceTo(ZcGePoint3d(-318, -456, 0)), 0.0, 1e-6);
  EXPECT_NEAR(primitives[1].points[0].distanceTo(ZcGePoint3d(-104, 0, 0)), 0.0, 1e-6);
  EXPECT_NEAR(primitives[1].points.last().distanceTo(ZcGePoint3d(-348, -180, 0)), 0.0, 1e-6);
  // The half circle of radius 138 about K4: K3 over K2 to L, in two arcs.
  const ZcGePoint3d k4(-318, -318, 0);
  for (int i : {2, 3}) {
    ASSERT_EQ(primitives[i].kind, Kind::kArc3Points);
    for (const ZcGePoint3d& p : primitives[i].points) EXPECT_NEAR(p.distanceTo(k4), 138.0, 1e-6);
  }
  EXPECT_NEAR(primitives[2].points[0].distanceTo(ZcGePoint3d(-318, -180, 0)), 0.0, 1e-6);
  EXPECT_NEAR(primitives[3].points[2].distanceTo(ZcGePoint3d(-318, -456, 0)), 0.0, 1e-6);
  // The balance mark is 20 long.
  ASSERT_TRUE(isLine(primitives[4]));
  EXPECT_NEAR(primitives[4].points[0].distanceTo(primitives[4].points[1]), 20.0, 1e-6);
}

TEST(BananaDrawing, BackLayerStaysEmpty) {
  EXPECT_TRUE(drawn(false, false, true).empty());
  EXPECT_EQ(drawn(true, true, true).size(), 16u);
}

TEST(BananaDrawing, PointNamesLabelTwentyTwoPointsButNotTheMarkEnds) {
  garmenttest::expectPointLabels<Skirt_Banana_sketch>(
      workedExample(), {L"T", L"T1", L"T2", L"T3", L"B",  L"B1", L"B2", L"B3", L"D",  L"D1", L"D2",
                        L"L", L"L1", L"L2", L"L3", L"L4", L"L5", L"K1", L"K2", L"K3", L"K4", L"K5"});
}

// ------------------------------------------------------------- entity

namespace {

struct Exploded {
  ~Exploded() {
    for (void* entity : entities) delete static_cast<ZcDbEntity*>(entity);
  }
  int count(ZcRxClass* cls) const {
    int n = 0;
    for (void* entity : entities) n += static_cast<ZcDbEntity*>(entity)->isKindOf(cls) ? 1 : 0;
    return n;
  }
  ZcDbVoidPtrArray entities;
};

}  // namespace

TEST(BananaEntity, ExplodeGivesTheVisibleLayersAsEntities) {
  Skirt_Banana skirt;
  for (const wchar_t* key : Skirt_Banana::filingKeys()) skirt.setMeasurement(key, workedExample().get(key));
  Exploded exploded;
  ASSERT_EQ(skirt.explode(exploded.entities), Zcad::eOk);
  EXPECT_EQ(exploded.count(ZcDbPolyline::desc()), 12);  // 11 construction lines and the mark
  EXPECT_EQ(exploded.count(ZcDbSpline::desc()), 2);
  EXPECT_EQ(exploded.count(ZcDbArc::desc()), 2);
  EXPECT_EQ(exploded.entities.length(), 16);

  Exploded patternOnly;
  skirt.setLayer1Visible(0);
  ASSERT_EQ(skirt.explode(patternOnly.entities), Zcad::eOk);
  EXPECT_EQ(patternOnly.entities.length(), 5);
}
