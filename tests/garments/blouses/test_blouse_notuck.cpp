// The blouse without tucks: its 59 points worked by hand from the steps, the
// allowance tables, the degenerate sets, the armhole measured along the arcs
// the drawing shows, a construction error caught in the calculator, what each
// layer and the sleeve draw in which colour, its explode and its labels (what
// every garment does alike, an empty one drawing nothing, not even its
// sleeve, among it, is in test_tops_a_family.cpp).
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "blouse_notuck.h"
#include "garment_test_support.h"
#include "zcdbents.h"
#include "zced.h"
#include "zcgi.h"

using garmenttest::ExpectedPoint;

namespace {

using Kind = ZcGiRecordedPrimitive::Kind;

// A set whose points are worked by hand from the steps (chest 800, height
// 1600, every allowance and design value not given 0).
Measurements handSet() {
  return garmenttest::setOf({{L"ZWo", 1600},   {L"opx", 800},    {L"DKopx", 40},   {L"Rv1", 20},     {L"Rv2", 10},
                             {L"Sp", 5},       {L"DKr", 10},     {L"_dt1", 100},   {L"_dt3", 20},    {L"_dt4", 30},
                             {L"_dt5", -20},   {L"_dt6", -20},   {L"_dt12", 20},   {L"_dt14", 500},  {L"_dt19", 10},
                             {L"_dt20", 15},   {L"_dt21", 10},   {L"_dt22", 10},   {L"_dt23", 10},   {L"_dtoff", 10},
                             {L"_dt24", 100},  {L"_dt25", 20},   {L"_dt26", 10},   {L"_dt27", 5},    {L"_dt28", 20},
                             {L"_dt29", 20},   {L"_dt30", 5}});
}

// The 59 points of handSet, in the order they are set.
const ExpectedPoint kHandPoints[] = {
    {L"1", 0.0000, 0.0000},        {L"2", 0.0000, -180.0000},     {L"3", 0.0000, -400.0000},
    {L"4", 0.0000, -600.0000},     {L"5", -10.0000, -600.0000},   {L"6", -6.6667, -400.0000},
    {L"7", -3.0000, -180.0000},    {L"8", -143.0000, -180.0000},  {L"9", -207.5333, -180.0000},
    {L"10", -239.8000, -180.0000}, {L"11", -453.0000, -180.0000}, {L"12", -453.0000, -400.0000},
    {L"13", -453.0000, -600.0000}, {L"14", -65.0000, 0.0000},     {L"15", -65.0000, 15.0000},
    {L"16", -143.0000, 0.0000},    {L"17", -143.0000, -20.0000},  {L"17p", -143.0000, -100.0000},
    {L"18", -152.1236, -24.0939},  {L"19", -239.8000, -20.0000},  {L"20", -453.0000, 40.0000},
    {L"21", -388.0000, 40.0000},   {L"22", -453.0000, -30.0000},  {L"23", -296.4039, -30.3471},
    {L"24", -239.8000, -150.8000}, {L"8p", -143.0000, -140.0000}, {L"25", -163.0000, -140.0000},
    {L"9p", -207.5333, -400.0000}, {L"9pa", -217.5333, -400.0000}, {L"9pb", -197.5333, -400.0000},
    {L"13p", -453.0000, -610.0000}, {L"28", -207.5333, -596.7078}, {L"28p", -207.5333, -600.0000},
    {L"15p", -69.0939, 24.1236},   {L"18p", -156.2175, -14.9703}, {L"21p", -389.0053, 28.1631},
    {L"23p", -270.3260, -62.9841}, {L"8pp", -156.2175, -180.0000}, {L"3R", 100.0000, -180.0000},
    {L"1R", 100.0000, -37.0191},   {L"2R", 100.0000, -66.3791},   {L"4R", 100.0000, -680.0000},
    {L"24g", 100.0000, -155.8000}, {L"5R", 243.4190, -66.3791},   {L"6R", 243.4190, -180.0000},
    {L"7R", 243.4190, -680.0000},  {L"8R", 171.7095, -66.3791},   {L"9R", 135.8548, -66.3791},
    {L"10R", 171.7095, -180.0000}, {L"11R", 243.4190, -90.5791},  {L"11Rp", 224.4690, -84.1840},
    {L"12R", 117.9274, -111.0896}, {L"10Rp", 198.0893, -132.0920}, {L"8Rr", 138.4257, -81.0445},
    {L"8Rs", 209.1630, -73.7416},  {L"4Rp", 120.0000, -680.0000}, {L"7Rp", 223.4190, -680.0000},
    {L"9g", 136.1682, -180.0000},  {L"7Rr", 155.2449, -680.0000},
};

// The armhole of handSet: "23p" - "24" (about (-438.5771, -170.6841)), "24" -
// "9" (about (-207.5333, -147.5723)), "9" - "25" and "25" - "18" - "18p".
constexpr double kHandArmhole = 338.0243;

class NoTuckConstruction : public garmenttest::Construction<BlouseNoTuck_calculator> {};


// The length of the arc from a through m to b.
double arcLength(const ZcGePoint3d& a, const ZcGePoint3d& m, const ZcGePoint3d& b) {
  const ZcGePoint3d c = garmenttest::circumcentre(a, m, b);
  const double r = c.distanceTo(a);
  const double turn = (m.x - a.x) * (b.y - a.y) - (m.y - a.y) * (b.x - a.x);
  const double from = std::atan2(a.y - c.y, a.x - c.x);
  const double to = std::atan2(b.y - c.y, b.x - c.x);
  double sweep = turn > 0 ? to - from : from - to;
  while (sweep < 0) sweep += 2.0 * 3.141592653589793;
  return r * sweep;
}

}  // namespace

// ------------------------------------------------------------- construction

TEST_F(NoTuckConstruction, PointsWorkedByHandFromTheSteps) {
  for (const ZcGePoint3d base : {ZcGePoint3d(0, 0, 0), ZcGePoint3d(-250.5, 80.25, 0)}) {
    calculate(handSet(), base);
    garmenttest::expectPointsAt(calculator, kHandPoints, base);
    EXPECT_EQ(points().size(), 59u);
    EXPECT_NEAR(calculator.armholeLength(), kHandArmhole, 1e-4);
  }
}

TEST_F(NoTuckConstruction, NoMeasurementsNoPoints) {
  calculate(Measurements(), ZcGePoint3d(5, 5, 0));
  EXPECT_TRUE(points().isEmpty());
}

TEST_F(NoTuckConstruction, WithoutSlantShoulderOffsetAndLengtheningThePointsCoincide) {
  Measurements set = handSet();
  for (const wchar_t* key : {L"_dt19", L"_dtoff", L"Rv2"}) set.set(key, 0.0);
  calculate(set);
  EXPECT_EQ(at(L"15p"), at(L"15"));
  EXPECT_EQ(at(L"18p"), at(L"18"));
  EXPECT_EQ(at(L"5"), at(L"4"));
  EXPECT_EQ(at(L"18"), at(L"17"));
  for (const auto& [name, p] : points()) EXPECT_TRUE(garmenttest::isFinite(p)) << name.str().size();
}

// The neck allowance is the first row whose bound the chest girth does not
// pass; the front rise factor's bounds are exclusive.
TEST_F(NoTuckConstruction, AllowanceTablesByChestGirth) {
  const struct {
    double opx;
    double neck;  // opx * 0.05 + the allowance
  } necks[] = {{700, 35 + 26}, {760, 38 + 26}, {760.5, 38.025 + 25}, {1000, 50 + 20},
               {1460, 73 + 12}, {1460.5, 73.025 + 11}};
  for (const auto& n : necks) {
    calculate(garmenttest::setOf({{L"opx", n.opx}}));
    EXPECT_NEAR(calculator.neckWidth(), n.neck, 1e-9) << n.opx;
  }
  const struct {
    double opx;
    double rise;  // 10 times the factor
  } rises[] = {{899.5, 40}, {900, 45}, {1050, 50}, {1100, 60}, {1150, 65}, {1250, 80}, {1300, 90}};
  for (const auto& r : rises) {
    calculate(garmenttest::setOf({{L"opx", r.opx}, {L"ZWo", 1600}}));
    EXPECT_NEAR(calculator.height12To20() - calculator.depth1To3(), r.rise, 1e-9) << r.opx;
  }
}

// "23" is "19" carried along the circle about "10" until it is the front
// shoulder length away from "21".
TEST_F(NoTuckConstruction, FrontShoulderPointLiesOnBothCircles) {
  calculate(handSet());
  EXPECT_NEAR(at(L"23").distanceTo(at(L"10")), calculator.height10To19(), 1e-9);
  EXPECT_NEAR(at(L"23").distanceTo(at(L"21")), calculator.frontShoulderLength(), 1e-9);
}

// The copy of "9" on the sleeve keeps its distance from "24" about "24g";
// without "_dt30" it is not turned.
TEST_F(NoTuckConstruction, SleeveCopyOfTheUnderarmKeepsItsDistance) {
  calculate(handSet());
  const double reach = at(L"9").distanceTo(at(L"24"));
  EXPECT_NEAR(at(L"9g").distanceTo(at(L"24g")), reach, 1e-9);
  Measurements set = handSet();
  set.set(L"_dt30", 0.0);
  calculate(set);
  EXPECT_EQ(calculator.sleeveRotationAngle(), 0.0);
  EXPECT_NEAR(at(L"9g").distanceTo(at(L"24g") + (at(L"9") - at(L"24"))), 0.0, 1e-9);
  // A lowering beyond the reach clamps the arc-sine: a finite turn.
  set.set(L"_dt30", 1e6);
  calculate(set);
  EXPECT_TRUE(std::isfinite(calculator.sleeveRotationAngle()));
  EXPECT_TRUE(garmenttest::isFinite(at(L"9g")));
}

// The armhole is the sum of the four arcs the front and back layers draw
// (measured around their full circles from the first point's parameter to the
// second's, the back armhole's top would run the long way round).
TEST_F(NoTuckConstruction, ArmholeIsTheLengthOfTheDrawnArmholeArcs) {
  const auto front = garmenttest::sketched<BlouseNoTuck_sketch>(handSet(), garmenttest::onlyLayer(2));
  const auto back = garmenttest::sketched<BlouseNoTuck_sketch>(handSet(), garmenttest::onlyLayer(3));
  ASSERT_EQ(front.size(), 8u + 10u);  // the layer, then the sleeve
  ASSERT_EQ(back.size(), 8u + 10u);
  double drawn = 0.0;
  for (const ZcGiRecordedPrimitive* arc : {&front[5], &front[6], &back[5], &back[6]}) {
    ASSERT_EQ(arc->kind, Kind::kArc3Points);
    drawn += arcLength(arc->points[0], arc->points[1], arc->points[2]);
  }
  EXPECT_NEAR(drawn, kHandArmhole, 1e-4);
}

// "21" on "22" (no neck width, no neck depth) leaves the front neck arc
// without a centre: the construction stops there without a word, keeping the
// 35 points before "21p"; the drawing goes on.
TEST_F(NoTuckConstruction, AnArcWithoutCentreStopsTheConstructionInsideTheCalculator) {
  Measurements set = handSet();
  set.set(L"_dt11", -65.0);  // the neck width of a chest of 800 is 65
  set.set(L"Sp", -65.0);
  zchost::clearConsole();
  EXPECT_NO_THROW(calculate(set));
  EXPECT_EQ(points().size(), 35u);
  EXPECT_TRUE(points().contains(L"18p"));
  EXPECT_FALSE(points().contains(L"21p"));
  EXPECT_EQ(zchost::consoleText(), L"") << "the calculator reports nothing";

  auto blouse = garmenttest::garmentWith<BlouseNoTuck>({{L"opx", 800}, {L"_dt11", -65}, {L"Sp", -65}});
  ZcGiRecordingWorldDraw draw;
  EXPECT_NO_THROW(EXPECT_TRUE(blouse->worldDraw(&draw)));
  EXPECT_FALSE(draw.primitives().empty());
}

// ------------------------------------------------------------- drawing

namespace {

std::unique_ptr<BlouseNoTuck> handBlouse() { return garmenttest::garmentWith<BlouseNoTuck>(handSet()); }

const std::string kSleeve = "LLLLLAAAAA";

}  // namespace

TEST(NoTuckDrawing, EachLayerThenTheSleeveDrawItsFiguresInOrder) {
  const struct {
    int layer;
    std::string figures;
  } layers[] = {
      {1, std::string(16, 'L') + "A" + std::string(9, 'L')},  // bodice lines, front neck arc, sleeve lines
      {2, "LLLLAAAA"},                                        // side, hem line, shoulder; neck, armhole, hem arcs
      {3, "LLLLLAAC"},                                        // centre, side, shoulder; armhole arcs, neck spline
  };
  for (const auto& l : layers) {
    const auto drawn = garmenttest::sketched<BlouseNoTuck_sketch>(handSet(), garmenttest::onlyLayer(l.layer));
    EXPECT_EQ(garmenttest::figuresOf(drawn), l.figures + kSleeve) << l.layer;
  }
}

// The layers in their colours, the sleeve in colour index 11; with every
// layer hidden the sleeve alone.
TEST(NoTuckDrawing, TheSleeveArrivesInColourElevenWhateverTheLayers) {
  auto blouse = handBlouse();
  EXPECT_EQ(garmenttest::primitivesPerLayerColour(*blouse), (std::map<int, int>{{1, 26}, {2, 8}, {3, 8}, {11, 10}}));
  blouse->setLayer1Visible(0);
  blouse->setLayer2Visible(0);
  blouse->setLayer3Visible(0);
  EXPECT_EQ(garmenttest::primitivesPerLayerColour(*blouse), (std::map<int, int>{{11, 10}}));
  EXPECT_EQ(garmenttest::explodedBy(*blouse), (garmenttest::Counts{.lines = 5, .arcs = 5}));
}

// The front hem leaves "13p" and the back armhole leaves "9" horizontally:
// their circles' centres stand straight above or below those points.
TEST(NoTuckDrawing, HemAndBackArmholeLeaveHorizontally) {
  const auto front = garmenttest::sketched<BlouseNoTuck_sketch>(handSet(), garmenttest::onlyLayer(2));
  const auto back = garmenttest::sketched<BlouseNoTuck_sketch>(handSet(), garmenttest::onlyLayer(3));
  const ZcGiRecordedPrimitive& hem = front[7];
  EXPECT_NEAR(hem.points[0].distanceTo(ZcGePoint3d(-453, -610, 0)), 0.0, 1e-4);
  EXPECT_NEAR(hem.points[2].distanceTo(ZcGePoint3d(-207.5333, -596.7078, 0)), 0.0, 1e-4);
  EXPECT_NEAR(garmenttest::circumcentre(hem.points[0], hem.points[1], hem.points[2]).x, -453.0, 1e-6);
  const ZcGiRecordedPrimitive& armhole = back[5];
  EXPECT_NEAR(armhole.points[0].distanceTo(ZcGePoint3d(-207.5333, -180, 0)), 0.0, 1e-4);
  EXPECT_NEAR(garmenttest::circumcentre(armhole.points[0], armhole.points[1], armhole.points[2]).x, -207.5333, 1e-4);
}

// The sleeve cap's front arc is the front armhole arc "9" - "24" carried onto
// the sleeve: from "9g" to "24g" on a circle of the same radius.
TEST(NoTuckDrawing, SleeveCapCarriesTheFrontArmholeArc) {
  const auto drawn = garmenttest::sketched<BlouseNoTuck_sketch>(handSet(), garmenttest::Layers{false, false, false});
  ASSERT_EQ(garmenttest::figuresOf(drawn), kSleeve);
  const ZcGiRecordedPrimitive& cap = drawn[8];
  EXPECT_NEAR(cap.points[0].distanceTo(ZcGePoint3d(136.1682, -180, 0)), 0.0, 1e-4);
  EXPECT_NEAR(cap.points[2].distanceTo(ZcGePoint3d(100, -155.8, 0)), 0.0, 1e-4);
  const ZcGePoint3d centre = garmenttest::circumcentre(cap.points[0], cap.points[1], cap.points[2]);
  // The front armhole's circle: about (-207.5333, -147.5723) through "9".
  EXPECT_NEAR(centre.distanceTo(cap.points[0]), 32.4277, 1e-4);
}

// The back neckline is the spline through "1", "15" and "15p", leaving "1"
// to the left and ending along "15" -> "15p".
TEST(NoTuckDrawing, BackNecklineSplineLeavesTheCentreToTheLeft) {
  const auto entities = garmenttest::SketchedEntities::of<BlouseNoTuck_sketch>(handSet(), garmenttest::onlyLayer(3));
  const ZcDbSpline* spline = entities.first<ZcDbSpline>();
  ASSERT_NE(spline, nullptr);
  ZcGeVector3d start;
  ZcGeVector3d end;
  ASSERT_EQ(spline->getFitTangents(start, end), Zcad::eOk);
  EXPECT_TRUE(start.normal().isEqualTo(ZcGeVector3d(-1, 0, 0)));
  EXPECT_TRUE(end.normal().isEqualTo(ZcGeVector3d(-4.0939, 9.1236, 0).normal(), ZcGeTol(1e-4, 1e-4)));
  garmenttest::expectRunsFromTo(*spline, ZcGePoint3d(0, 0, 0), ZcGePoint3d(-69.0939, 24.1236, 0));
}

// The sketch's calculator factory replaces the calculator held by a fresh,
// empty one of the blouse: the sketch then draws nothing until it is given
// measurements again.
TEST(NoTuckDrawing, CreateCalculatorInstallsAFreshEmptyCalculator) {
  ZcGiRecordingWorldDraw draw;
  BlouseNoTuck_sketch sketch(&draw);
  sketch.setMeasurements(handSet());
  EXPECT_EQ(&sketch.createCalculator(), &sketch);
  ASSERT_NE(sketch.garmentCalculator(), nullptr);
  EXPECT_FALSE(sketch.calculator()->hasMeasurements());
  sketch.draw();
  EXPECT_TRUE(draw.primitives().empty());
  sketch.setMeasurements(handSet());
  sketch.draw();
  EXPECT_EQ(draw.primitives().size(), 26u + 8u + 8u + 10u);
}

TEST(NoTuckDrawing, PointNamesLabelFiftyFivePoints) {
  garmenttest::expectPointLabels<BlouseNoTuck_sketch>(
      handSet(), {L"1",   L"2",   L"3",   L"4",   L"5",    L"6",   L"7",    L"8",   L"8p",  L"9",   L"9p",
                  L"9pa", L"9pb", L"10",  L"11",  L"12",   L"13",  L"14",   L"15",  L"16",  L"17",  L"18",
                  L"19",  L"20",  L"21",  L"22",  L"23",   L"24",  L"25",   L"28",  L"28p", L"13p", L"15p",
                  L"18p", L"21p", L"23p", L"1R",  L"2R",   L"3R",  L"4R",   L"5R",  L"6R",  L"7R",  L"24g",
                  L"8R",  L"9R",  L"10R", L"10Rp", L"11R", L"11Rp", L"12R", L"8Rr", L"8Rs", L"9g",  L"7Rr"});
}

// ------------------------------------------------------------- entity

// Only "DKopx" and "Sp" reach the construction: "dKopx" and "SP" are other keys.
TEST(NoTuckEntity, KeysAreCaseSensitive) {
  auto blouse = handBlouse();
  const ZcGePoint3d neck = blouse->calculator()->point(L"22");
  const ZcGePoint3d back = blouse->calculator()->point(L"8");
  blouse->setMeasurement(L"dKopx", 400);
  blouse->setMeasurement(L"SP", 400);
  EXPECT_EQ(blouse->calculator()->point(L"22"), neck);
  EXPECT_EQ(blouse->calculator()->point(L"8"), back);
  blouse->setMeasurement(L"Sp", 25);
  blouse->setMeasurement(L"DKopx", 80);
  EXPECT_NEAR(blouse->calculator()->point(L"22").y, neck.y - 20, 1e-9);
  EXPECT_NEAR(blouse->calculator()->point(L"8").x, back.x - 10, 1e-9);
}
