// The kimono: its construction from the worked example and from points worked
// by hand from the steps, the degenerate sets (no shoulder, no parallels, the
// shoulder circles apart), what each layer draws in which colour, its
// elliptical neckline, its explode, its labels and its copies (what every
// garment does alike is in test_tops_a_family.cpp).
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "garment_test_support.h"
#include "kimono.h"
#include "zcdbents.h"
#include "zcgi.h"

using garmenttest::ExpectedPoint;

namespace {

using Kind = ZcGiRecordedPrimitive::Kind;

// The worked example: "ZWo" 60, "opx" 90, "_dt1" 1, every other value 0
// (so "RvRv" = "os" = 0: no shoulder, every direction along it of zero length).
Measurements workedExample() { return garmenttest::setOf({{L"ZWo", 60}, {L"opx", 90}, {L"_dt1", 1}}); }

// A set whose points are worked by hand from the steps: the neck point "S2"
// at the base point ("os" = "_dt4" = 0), "R" 100 to its right, "R1" on the
// circle about "Sp" 100 from "R" (the equilateral corner (50, -86.6025)), the
// sleeve continued 100 beyond it, the wrist 20 square to it, the parallels 4
// either side.
Measurements handSet() {
  return garmenttest::setOf({{L"ZWo", 60}, {L"opx", 100}, {L"SyTy", 40}, {L"RvRv", 200}, {L"RvNv", 100},
                             {L"LB", 100}, {L"SR", 10}, {L"KNR", 20}, {L"PP", 5}, {L"SL", 50}, {L"GL", 3},
                             {L"_dt6", 4}});
}

const ExpectedPoint kHandPoints[] = {
    {L"S", 0, 0},           {L"P", 0, -14},          {L"T", 0, -40},          {L"B", 0, -46},
    {L"D", 0, -30},         {L"P1", 25, -14},        {L"T1", 25, -40},        {L"B1", 25, -46},
    {L"D1", 25, -30},       {L"S1", 0, 0},           {L"S2", 0, 0},           {L"S3", 0, 0},
    {L"S4", 0, 3},          {L"Sp", 0, 0},           {L"R", 100, 0},          {L"R1", 50, -86.6025},
    {L"N", 100, -173.2051}, {L"N1", 82.6795, -183.2051}, {L"N2", 74.0192, -188.2051}, {L"T2", 25, -45},
    {L"R2", 25, -43.3013},  {L"N1a", 86.4686, -181.9233}, {L"N1b", 78.8904, -184.4869}, {L"S2a", 3.4641, 2},
    {L"S2b", -3.4641, -2},  {L"R1a", 53.6621, -84.9456}, {L"R1b", 46.3379, -88.2595}, {L"R2a", 28.4641, -41.3013},
    {L"R2b", 21.5359, -45.3013},
};

// The standard size of the shipped settings.
Measurements standardSize() {
  return garmenttest::setOf({{L"ZWo", 1680}, {L"opx", 920}, {L"os", 360}, {L"SyTy", 420}, {L"RvRv", 420},
                             {L"RvNv", 550}, {L"LB", 50}, {L"SR", 60}, {L"KNR", 140}, {L"PP", 20},
                             {L"SL", 150}, {L"GL", 20}, {L"_dt1", 20}, {L"_dt3", 20}, {L"_dt4", 20},
                             {L"_dt6", 10}});
}

class KimonoConstruction : public garmenttest::Construction<Kimono_calculator> {};

}  // namespace

// ------------------------------------------------------------- construction

TEST_F(KimonoConstruction, WorkedExampleGivesItsPointsRelativeToTheBasePoint) {
  const ExpectedPoint expected[] = {{L"P", 0, -14}, {L"P1", 22.5, -14}, {L"D", 0, -30}};
  for (const ZcGePoint3d base : {ZcGePoint3d(0, 0, 0), ZcGePoint3d(120.5, -33.25, 0)}) {
    calculate(workedExample(), base);
    garmenttest::expectPointsAt(calculator, expected, base);
    EXPECT_EQ(points().size(), 29u);
  }
}

// "RvRv" = "os" = 0 puts "S2", "Sp" and "R" on one point: the shoulder
// circles about it do not meet, and "R1" is their reference 50 below "R";
// no point turns into NaN.
TEST_F(KimonoConstruction, WorkedExampleWithoutShoulderGivesFinitePoints) {
  Measurements set = workedExample();
  set.set(L"RvNv", 120);
  set.set(L"KNR", 30);
  set.set(L"SR", 15);
  set.set(L"_dt6", 5);
  calculate(set);
  for (const auto& [name, p] : points()) EXPECT_TRUE(garmenttest::isFinite(p)) << name.str().size();
  EXPECT_EQ(at(L"R"), at(L"Sp"));
  EXPECT_EQ(at(L"R1"), at(L"R") + ZcGeVector3d(0, -50, 0));
}

TEST_F(KimonoConstruction, PointsWorkedByHandFromTheSteps) {
  for (const ZcGePoint3d base : {ZcGePoint3d(0, 0, 0), ZcGePoint3d(-40, 65.5, 0)}) {
    calculate(handSet(), base);
    garmenttest::expectPointsAt(calculator, kHandPoints, base);
  }
}

TEST_F(KimonoConstruction, NeckWidthAndShoulderRiseFromTheirKeys) {
  calculate(garmenttest::setOf({{L"os", 35}, {L"_dt4", 2}}), ZcGePoint3d(10, 20, 0));
  const ExpectedPoint expected[] = {{L"S1", 7, 0}, {L"S3", 0, -7}, {L"S2", 7, 2}, {L"Sp", 0, 2}};
  garmenttest::expectPointsAt(calculator, expected, ZcGePoint3d(10, 20, 0));
}

TEST_F(KimonoConstruction, WithoutParallelDistanceEveryParallelPointIsOnTheShoulderLine) {
  Measurements set = handSet();
  set.set(L"_dt6", 0);
  calculate(set);
  const struct {
    const wchar_t* name;
    const wchar_t* on;
  } same[] = {{L"N1a", L"N1"}, {L"N1b", L"N1"}, {L"S2a", L"S2"}, {L"S2b", L"S2"}, {L"R2a", L"R2"},
              {L"R2b", L"R2"}, {L"R1a", L"R1"}, {L"R1b", L"R1"}};
  for (const auto& s : same) EXPECT_NEAR(at(s.name).distanceTo(at(s.on)), 0.0, 1e-9) << CString(s.name).str().size();
}

// "LB" beyond the diameter of the circle about "Sp": the circles are apart,
// and "R1" is their reference 50 below "R", wherever the base point stands.
TEST_F(KimonoConstruction, ShoulderCirclesApartPutTheShoulderBelowR) {
  Measurements set = handSet();
  set.set(L"LB", 201);
  calculate(set, ZcGePoint3d(30, 40, 0));
  EXPECT_EQ(at(L"R1"), at(L"R") + ZcGeVector3d(0, -50, 0));
  for (const auto& [name, p] : points()) EXPECT_TRUE(garmenttest::isFinite(p)) << name.str().size();
}

TEST_F(KimonoConstruction, NoMeasurementsNoPoints) {
  calculate(Measurements(), ZcGePoint3d(5, 5, 0));
  EXPECT_TRUE(points().isEmpty());
  EXPECT_EQ(calculator.point(L"S"), ZcGePoint3d(5, 5, 0));  // absent: the base point
}

// ------------------------------------------------------------- drawing

namespace {

std::unique_ptr<Kimono> standardKimono() { return garmenttest::garmentWith<Kimono>(standardSize()); }

}  // namespace

TEST(KimonoDrawing, EachLayerDrawsItsFiguresInOrder) {
  const struct {
    int layer;
    const char* figures;
  } layers[] = {
      {1, "LLLLLLLLLLLLA"},  // 12 construction lines, the underarm curve
      {2, "LLAALLLAL"},      // lower shoulder, two neck arcs, centre, hem, side, curve, wrist
      {3, "LLLALLLAC"},      // centre, hem, side, curve, upper shoulder, neck arc, neck ellipse
  };
  for (const auto& l : layers) {
    const auto drawn = garmenttest::sketched<Kimono_sketch>(standardSize(), garmenttest::onlyLayer(l.layer));
    EXPECT_EQ(garmenttest::figuresOf(drawn), l.figures) << l.layer;
  }
}

TEST(KimonoDrawing, EveryLayerArrivesInItsColour) {
  auto kimono = standardKimono();
  EXPECT_EQ(garmenttest::primitivesPerLayerColour(*kimono), (std::map<int, int>{{1, 13}, {2, 9}, {3, 9}}));
}

// The underarm curve leaves "N2" along "R1" -> "N1" turned back: its circle's
// centre lies on the perpendicular to that direction at "N2".
TEST(KimonoDrawing, UnderarmCurveLeavesTheWristAlongTheSleeve) {
  const auto drawn = garmenttest::sketched<Kimono_sketch>(handSet(), garmenttest::onlyLayer(1));
  ASSERT_EQ(drawn.size(), 13u);
  const ZcGiRecordedPrimitive& curve = drawn.back();
  ASSERT_EQ(curve.kind, Kind::kArc3Points);
  const ZcGePoint3d n2(74.0192, -188.2051, 0);
  const ZcGePoint3d t2(25, -45, 0);
  EXPECT_NEAR(curve.points[0].distanceTo(n2), 0.0, 1e-4);
  EXPECT_NEAR(curve.points[2].distanceTo(t2), 0.0, 1e-4);
  const ZcGePoint3d centre = garmenttest::circumcentre(curve.points[0], curve.points[1], curve.points[2]);
  const ZcGeVector3d sleeve(82.6795 - 50, -183.2051 + 86.6025, 0);  // "N1" - "R1"
  EXPECT_NEAR((centre - curve.points[0]).normal().dotProduct(sleeve.normal()), 0.0, 1e-5);
}

namespace {

// The neckline of an explode of the third layer (null when there is none).
struct ExplodedNeckline {
  explicit ExplodedNeckline(Measurements set)
      : entities(garmenttest::SketchedEntities::of<Kimono_sketch>(std::move(set), garmenttest::onlyLayer(3))),
        ellipse(entities.first<ZcDbEllipse>()) {}
  garmenttest::SketchedEntities entities;
  const ZcDbEllipse* ellipse;
};

}  // namespace

// The neckline runs a quarter ellipse about the foot F of "S2a" on the centre
// line from "S" to "S2a": |F "S2a"| along X, |F "S"| along Y.
TEST(KimonoDrawing, NecklineIsTheQuarterEllipseFromTheNeckToTheUpperParallel) {
  Measurements set = handSet();
  set.set(L"_dt4", 1);  // "S2" and "Sp" (0, 1): "S2a" (3.4641, 3), F (0, 3)
  const ExplodedNeckline exploded(set);
  ASSERT_NE(exploded.ellipse, nullptr);
  const ZcDbEllipse& e = *exploded.ellipse;
  EXPECT_NEAR(e.center().distanceTo(ZcGePoint3d(0, 3, 0)), 0.0, 1e-4);
  garmenttest::expectRunsFromTo(e, ZcGePoint3d(0, 0, 0), ZcGePoint3d(3.4641, 3, 0));
  EXPECT_NEAR(e.majorRadius(), 3.4641, 1e-4);
  EXPECT_NEAR(e.minorRadius(), 3.0, 1e-4);
}

// A neckline deeper than wide (a radius ratio above 1) is the same quarter
// ellipse with the axes swapped; a neckline without width draws nothing.
TEST(KimonoDrawing, NecklineFollowsTheEllipseRule) {
  Measurements deep = handSet();
  deep.set(L"_dt4", 10);  // "S2" (0, 10), "S2a" (3.4641, 12), F (0, 12)
  const ExplodedNeckline swapped(deep);
  ASSERT_NE(swapped.ellipse, nullptr);
  const ZcDbEllipse& e = *swapped.ellipse;
  EXPECT_LE(e.radiusRatio(), 1.0);
  EXPECT_NEAR(e.majorRadius(), 12.0, 1e-4);
  EXPECT_NEAR(e.minorRadius(), 3.4641, 1e-4);
  EXPECT_NEAR(std::fabs(e.majorAxis().normal().y), 1.0, 1e-9);
  garmenttest::expectRunsFromTo(e, ZcGePoint3d(0, 0, 0), ZcGePoint3d(3.4641, 12, 0));

  // Without "_dt4" the centre line "S" - "Sp" has no length: the foot of
  // "S2a" is "S2a" itself, the radius along X 0.
  EXPECT_EQ(ExplodedNeckline(handSet()).ellipse, nullptr);
}

TEST(KimonoDrawing, PointNamesLabelTheTwentyNinePointsInOrder) {
  garmenttest::expectPointLabels<Kimono_sketch>(
      handSet(), {L"S",  L"P",  L"T",   L"D",   L"B",   L"P1",  L"T1",  L"T2",  L"D1",  L"B1",
                  L"S1", L"S2", L"S3",  L"S4",  L"Sp",  L"R",   L"R1",  L"R2",  L"N",   L"N1",
                  L"N2", L"S2a", L"S2b", L"R1a", L"R1b", L"N1a", L"N1b", L"R2a", L"R2b"});
}

// ------------------------------------------------------------- entity

TEST(KimonoEntity, ExplodeOfTheFirstLayerGivesTwelveLinesAndAnArc) {
  auto kimono = standardKimono();
  kimono->setLayer2Visible(0);
  kimono->setLayer3Visible(0);
  EXPECT_EQ(garmenttest::explodedBy(*kimono), (garmenttest::Counts{.lines = 12, .arcs = 1}));
  kimono->setLayer1Visible(0);
  Zcad::ErrorStatus status = Zcad::eNotApplicable;
  EXPECT_EQ(garmenttest::explodedBy(*kimono, &status).total(), 0);
  EXPECT_EQ(status, Zcad::eOk);
}

// A kimono made from another garment, or assigned one, takes its measurement
// set (the constructor also its base point), not its flags or colours.
TEST(KimonoEntity, CopiesTakeTheMeasurementsButNotTheLayers) {
  auto source = standardKimono();
  source->setBasePoint({5, 6, 0});
  source->setLayer2Visible(0);
  const Kimono copy(*source);
  EXPECT_EQ(copy.measurementValue(L"opx"), 920.0);
  EXPECT_EQ(copy.basePoint(), ZcGePoint3d(5, 6, 0));
  EXPECT_EQ(copy.layer2Visible(), 1);
  EXPECT_NE(copy.calculator(), source->calculator());

  Kimono assigned;
  assigned.setBasePoint({1, 1, 0});
  assigned.setLayer3Visible(0);
  assigned = *source;
  EXPECT_EQ(assigned.measurementValue(L"ZWo"), 1680.0);
  EXPECT_EQ(assigned.basePoint(), ZcGePoint3d(1, 1, 0));
  EXPECT_EQ(assigned.layer2Visible(), 1);
  EXPECT_EQ(assigned.layer3Visible(), 0);
  EXPECT_EQ(garmenttest::drawnBy(assigned).total(), 13 + 9);
}
