// The sketch base: the layer loop, lines between named points, labels, the
// layer colours on the world draw and the ownership of calculator and
// back-end.
#include <gtest/gtest.h>

#include <vector>

#include "arc_tools.h"
#include "grid_calculator.h"
#include "grid_sketch.h"
#include "zcdbents.h"
#include "zcgi.h"

namespace {

using Kind = ZcGiRecordedPrimitive::Kind;

// Stores "B" before "A" so that name order and storing order differ.
class PairCalculator : public GridCalculator {
 public:
  // The calculator lives inside a sketch, so the tests follow its lifetime through this count.
  ~PairCalculator() override { ++destroyed; }
  void calculate() override {
    ++runs;
    // Clearing first keeps points of an earlier run from surviving into this one.
    clearPoints();
    // Both points hang on the base point, so moving it moves them: with (100, 200, 0), B is at
    // (110, 205, 0) and A at (101, 202, 0).
    setPoint(L"B", basePoint() + ZcGeVector3d(10.0, 5.0, 0.0));
    setPoint(L"A", basePoint() + ZcGeVector3d(1.0, 2.0, 0.0));
  }
  // The counters are static because they have to be readable when the calculator is already
  // destroyed.
  static int runs;
  static int destroyed;
};
int PairCalculator::runs = 0;
int PairCalculator::destroyed = 0;

// Layer 1: the line A-B; layer 2: a line from the origin to (1, 1); layer 3:
// the label of A. Each counts its calls.
class PairSketch : public DynamicGrid_sketch {
 public:
  // The argument decides the back-end: a world draw gets primitives, an array gets entities. The
  // calculator is the same for both.
  explicit PairSketch(ZcGiWorldDraw* worldDraw) : DynamicGrid_sketch(worldDraw) { installCalculator<PairCalculator>(); }
  explicit PairSketch(ZcDbVoidPtrArray& entitySet) : DynamicGrid_sketch(entitySet) {
    installCalculator<PairCalculator>();
  }
  void drawLayer1() override {
    layers.push_back(1);
    drawLineBetween(L"A", L"B");
  }
  void drawLayer2Extra() override {
    layers.push_back(2);
    drawLine(ZcGePoint3d(0, 0, 0), ZcGePoint3d(1, 1, 0));
  }
  void drawLayer3Extra() override {
    layers.push_back(3);
    drawPointName(L"A");
  }
  std::vector<int> layers;
};

// A sketch that never installs a calculator.
class BareSketch : public DynamicGrid_sketch {
 public:
  explicit BareSketch(ZcGiWorldDraw* worldDraw) : DynamicGrid_sketch(worldDraw) {}
  void drawLayer1() override { ++drawn; }
  int drawn = 0;
};

// One value makes the set non-empty, which is what draw() asks for. PairCalculator does not read
// it.
Measurements someMeasurements() {
  Measurements set;
  set.set(L"w", 1.0);
  return set;
}

class SketchTest : public ::testing::Test {
 protected:
  // Static counters carry over from test to test, so they start again from zero here.
  void SetUp() override {
    PairCalculator::runs = 0;
    PairCalculator::destroyed = 0;
  }
  // As a member of the fixture it outlives the sketches in the test bodies, which draw into it
  // through a pointer.
  ZcGiRecordingWorldDraw worldDraw;
};

TEST_F(SketchTest, EmptyMeasurementSetDrawsNothingAndDoesNotCalculate) {
  PairSketch sketch(&worldDraw);
  sketch.draw();
  EXPECT_TRUE(worldDraw.primitives().empty());
  EXPECT_TRUE(sketch.layers.empty());
  EXPECT_EQ(PairCalculator::runs, 0);
}

TEST_F(SketchTest, OnlyLayersWhoseFlagIsExactlyOneAreDrawn) {
  struct Case {
    int flag1, flag2, flag3;
    std::vector<int> layers;
  };
  const Case cases[] = {
      {1, 1, 1, {1, 2, 3}},
      {0, 0, 0, {}},
      {2, 1, -1, {2}},
      {1, 0, 1, {1, 3}},
  };
  for (const Case& c : cases) {
    PairCalculator::runs = 0;
    // A new sketch for each case starts with an empty list of layers. In the case {2, 1, -1} only
    // layer 2 is drawn, so the flag is compared with 1 and not merely tested for being non-zero.
    PairSketch sketch(&worldDraw);
    sketch.setMeasurements(someMeasurements());
    sketch.setLayer1Visible(c.flag1);
    sketch.setLayer2Visible(c.flag2);
    sketch.setLayer3Visible(c.flag3);
    sketch.draw();
    EXPECT_EQ(sketch.layers, c.layers) << c.flag1 << c.flag2 << c.flag3;
    // The calculation runs (the base point is handed over) even when every layer is hidden.
    EXPECT_EQ(PairCalculator::runs, 1);
  }
}

TEST_F(SketchTest, LineBetweenNamesIsOneTwoVertexPolylineAbsentNameAtTheBasePoint) {
  PairSketch sketch(&worldDraw);
  sketch.setMeasurements(someMeasurements());
  sketch.setBasePoint(ZcGePoint3d(100.0, 200.0, 0.0));
  // With layers 2 and 3 hidden, draw() leaves one line, and the line asked for directly becomes
  // the second.
  sketch.setLayer2Visible(0);
  sketch.setLayer3Visible(0);
  sketch.draw();
  // This call uses the points that draw() has calculated. A name that is not among them does not
  // suppress the line; it ends at the base point instead.
  sketch.drawLineBetween(L"A", L"missing");
  const auto& drawn = worldDraw.primitives();
  ASSERT_EQ(drawn.size(), 2u);
  for (const auto& p : drawn) {
    EXPECT_EQ(p.kind, Kind::kPolyline);
    ASSERT_EQ(p.points.length(), 2);
  }
  EXPECT_EQ(drawn[0].points[0], ZcGePoint3d(101.0, 202.0, 0.0));
  EXPECT_EQ(drawn[0].points[1], ZcGePoint3d(110.0, 205.0, 0.0));
  EXPECT_EQ(drawn[1].points[1], ZcGePoint3d(100.0, 200.0, 0.0));  // the base point
}

TEST_F(SketchTest, PointNamesAreLabelledInNameOrderWithHeightTen) {
  PairSketch sketch(&worldDraw);
  // The names are labelled without draw() and without any measurement, so the rule that an empty
  // set draws nothing holds for the layer loop and not for this call.
  sketch.drawPointNames();  // calculates: the points were empty
  EXPECT_EQ(PairCalculator::runs, 1);
  const auto& drawn = worldDraw.primitives();
  ASSERT_EQ(drawn.size(), 2u);
  EXPECT_EQ(drawn[0].kind, Kind::kText);
  // The calculator stored B first, so A in front shows that the order comes from the names.
  EXPECT_EQ(drawn[0].text, ZcString(L"A"));
  EXPECT_EQ(drawn[0].points[0], ZcGePoint3d(1.0, 2.0, 0.0));
  EXPECT_DOUBLE_EQ(drawn[0].height, 10.0);
  EXPECT_EQ(drawn[1].text, ZcString(L"B"));
  EXPECT_EQ(drawn[1].points[0], ZcGePoint3d(10.0, 5.0, 0.0));
}

TEST_F(SketchTest, EachLayerIsDrawnInItsColourIndex) {
  PairSketch sketch(&worldDraw);
  sketch.setMeasurements(someMeasurements());
  ZcCmColor c41, c142;
  c41.setColorIndex(41);
  c142.setColorIndex(142);
  sketch.setLayer2Color(c41);
  sketch.setLayer3Color(c142);
  // Layer 1 is given no colour on purpose, so its line shows what a sketch uses when nobody sets
  // one.
  sketch.draw();
  const auto& drawn = worldDraw.primitives();
  ASSERT_EQ(drawn.size(), 3u);
  EXPECT_EQ(drawn[0].color.colorIndex(), 0);  // layer 1: the default colour index 0
  EXPECT_TRUE(drawn[1].color.isByACI());
  EXPECT_EQ(drawn[1].color.colorIndex(), 41);
  EXPECT_TRUE(drawn[2].color.isByACI());
  EXPECT_EQ(drawn[2].color.colorIndex(), 142);
}

TEST_F(SketchTest, TrueColourOfALayerReachesTheWorldDrawWhole) {
  PairSketch sketch(&worldDraw);
  sketch.setMeasurements(someMeasurements());
  ZcCmColor trueColour;
  trueColour.setRGB(12, 200, 34);
  sketch.setLayer2Color(trueColour);
  // With the other layers hidden, the only primitive is the line of layer 2. Its three components
  // must arrive unchanged and not as a nearby colour index.
  sketch.setLayer1Visible(0);
  sketch.setLayer3Visible(0);
  sketch.draw();
  const auto& drawn = worldDraw.primitives();
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_TRUE(drawn[0].color.isByColor());
  EXPECT_EQ(drawn[0].color.red(), 12);
  EXPECT_EQ(drawn[0].color.green(), 200);
  EXPECT_EQ(drawn[0].color.blue(), 34);
}

TEST_F(SketchTest, DestroyingFreesCalculatorButNotTheExplodedEntities) {
  ZcDbVoidPtrArray entities;
  {
    auto sketch = DynamicGrid_sketch::constructForEntities<PairSketch>(entities);
    sketch->setMeasurements(someMeasurements());
    sketch->draw();
    // The calculator lives exactly as long as its sketch: it is still there at this point and gone
    // after the closing brace.
    EXPECT_EQ(PairCalculator::destroyed, 0);
  }
  EXPECT_EQ(PairCalculator::destroyed, 1);
  ASSERT_EQ(entities.length(), 3);  // a line, a line and a label
  auto* line = static_cast<ZcDbEntity*>(entities[0]);
  EXPECT_TRUE(line->isKindOf(ZcDbPolyline::desc()));
  EXPECT_TRUE(static_cast<ZcDbEntity*>(entities[2])->isKindOf(ZcDbMText::desc()));
  // The sketch leaves the entities to the owner of the array, so the test deletes them. The array
  // holds untyped pointers, and the cast is needed for the right destructor to run.
  for (void* entity : entities) delete static_cast<ZcDbEntity*>(entity);
}

TEST_F(SketchTest, DrawingFunctionsReachTheSketchsBackEnd) {
  ZcDbVoidPtrArray entities;
  {
    PairSketch sketch(entities);
    // The drawing functions take this reference type, so a sketch can be passed to them directly
    // and they draw through its back-end.
    EXPECT_EQ(DrawContextRef(sketch).context, sketch.context());
    // The half circle of radius 1 about the origin is drawn without draw(), so neither
    // measurements nor visible layers are needed.
    EXPECT_TRUE(sketchArc3Points(sketch, ZcGePoint3d(1, 0, 0), ZcGePoint3d(0, 1, 0), ZcGePoint3d(-1, 0, 0)));
  }
  ASSERT_EQ(entities.length(), 1);
  auto* arc = static_cast<ZcDbEntity*>(entities[0]);
  EXPECT_TRUE(arc->isKindOf(ZcDbArc::desc()));
  delete arc;
}

TEST_F(SketchTest, InstallingACalculatorReplacesTheOneHeld) {
  {
    PairSketch sketch(&worldDraw);
    EXPECT_EQ(PairCalculator::destroyed, 0);
  }
  EXPECT_EQ(PairCalculator::destroyed, 1);
}

TEST_F(SketchTest, MeasurementsMergeAndNamedPointsPassToTheCalculator) {
  auto sketch = DynamicGrid_sketch::constructForWorldDraw<PairSketch>(&worldDraw);
  Measurements first, second;
  first.set(L"a", 1.0);
  second.set(L"a", 2.0);
  second.set(L"b", 3.0);
  sketch->setMeasurements(first);
  sketch->setMeasurements(second);
  // When sets are merged, a value already present wins: a stays 1.0 although the second set says
  // 2.0, and b is added as 3.0.
  EXPECT_DOUBLE_EQ(sketch->calculator()->measurementValue(L"a"), 1.0);
  EXPECT_DOUBLE_EQ(sketch->calculator()->measurementValue(L"b"), 3.0);

  NamedPoints points;
  points.setPoint(L"X", ZcGePoint3d(7.0, 8.0, 9.0));
  sketch->setNamedPoints(points);
  EXPECT_EQ(sketch->point(L"X"), ZcGePoint3d(7.0, 8.0, 9.0));
  EXPECT_EQ(PairCalculator::runs, 0);  // the points were not empty: no calculation
}

TEST_F(SketchTest, WithoutCalculatorOrBackEndNothingIsDrawn) {
  // Measurements and named points are kept by the calculator. Without one, both setters have
  // nowhere to store what they get, draw() stops before the first layer and any name gives the
  // origin.
  BareSketch bare(&worldDraw);
  bare.setMeasurements(someMeasurements());
  NamedPoints points;
  points.setPoint(L"X", ZcGePoint3d(1.0, 1.0, 0.0));
  bare.setNamedPoints(points);
  bare.draw();
  EXPECT_EQ(bare.drawn, 0);
  EXPECT_EQ(bare.point(L"X"), ZcGePoint3d::kOrigin);

  PairSketch noWorldDraw(static_cast<ZcGiWorldDraw*>(nullptr));
  EXPECT_EQ(noWorldDraw.context(), nullptr);
  noWorldDraw.setMeasurements(someMeasurements());
  // The calculator is present here and only the back-end is missing. Each of the three calls has
  // to check for that itself, because the last two do not go through draw().
  noWorldDraw.draw();
  noWorldDraw.drawLine(ZcGePoint3d(0, 0, 0), ZcGePoint3d(1, 0, 0));
  noWorldDraw.drawPointNames();
  EXPECT_TRUE(noWorldDraw.layers.empty());
}

}  // namespace
