// The placeholder calculator and the proxy picture.
#include <gtest/gtest.h>

#include <memory>

#include "proxy_grid.h"
#include "test_garment.h"
#include "zcgi.h"

namespace {

using Kind = ZcGiRecordedPrimitive::Kind;

void expectPoint(const ZcGePoint3d& actual, double x, double y, double z = 0.0) {
  EXPECT_NEAR(actual.x, x, 1e-9);
  EXPECT_NEAR(actual.y, y, 1e-9);
  EXPECT_NEAR(actual.z, z, 1e-9);
}

// A sketch over the placeholder calculator, drawing a line in every layer.
class NullSketch : public DynamicGrid_sketch {
 public:
  explicit NullSketch(ZcGiWorldDraw* worldDraw) : DynamicGrid_sketch(worldDraw) {
    installCalculator<NullGridCalculator>();
  }
  void drawLayer1() override { drawLine({0, 0, 0}, {1, 1, 0}); }
};

}  // namespace

TEST(NullGridCalculator, KeepsNothingAndAnswersZeroOrTheOrigin) {
  NullGridCalculator calc;
  // Values are offered in three ways, singly, as a set and as a replacement, and the queries below
  // must find none of them.
  calc.setMeasurementValue(L"a", 5.0);
  Measurements set;
  set.set(L"b", 2.0);
  calc.setMeasurements(set);
  calc.replaceMeasurements(set);
  EXPECT_FALSE(calc.hasMeasurements());
  EXPECT_EQ(calc.measurementValue(L"a"), 0.0);
  EXPECT_EQ(calc.measurement(L"b"), 0.0);
  EXPECT_EQ(calc.distance(L"a", L"b"), 0.0);

  Measurements out;
  // The set is filled beforehand, so the check shows that the call neither adds to the caller's
  // values nor clears them.
  out.set(L"kept", 1.0);
  calc.measurementsInto(out);
  EXPECT_EQ(out.get(L"kept"), 1.0);

  calc.setBasePoint({5, 6, 7});
  expectPoint(calc.basePoint(), 0, 0, 0);
  expectPoint(calc.point(L"A"), 0, 0, 0);

  NamedPoints points;
  points.setPoint(L"P", {1, 2, 3});
  calc.setNamedPoints(points);
  NamedPoints outPoints;
  // Q is there before the call and P was only given to the calculator. One point named Q
  // afterwards means that nothing was copied out and nothing was removed.
  outPoints.setPoint(L"Q", {4, 5, 6});
  calc.namedPoints(outPoints);
  EXPECT_EQ(outPoints.size(), 1u);
  EXPECT_TRUE(outPoints.contains(L"Q"));

  ZcGePoint3dArray grips{{9, 9, 9}};
  calc.gripPoints(grips);
  EXPECT_EQ(grips.length(), 1);
}

TEST(NullGridCalculator, ASketchOverItDrawsNothing) {
  ZcGiRecordingWorldDraw draw;
  NullSketch sketch(&draw);
  Measurements set;
  set.set(L"a", 1.0);
  // The set is not empty, but the calculator drops it. The sketch therefore finds no measurements
  // when it draws and stops before its layers.
  sketch.setMeasurements(set);
  sketch.draw();
  EXPECT_TRUE(draw.primitives().empty());
}

TEST(ProxyCalculator, HasTheFixedFrameAndKeepsWhatItIsGiven) {
  Proxy_calculator calc;
  EXPECT_EQ(calc.gridWidth(), 500.0);
  EXPECT_EQ(calc.gridHeight(), 700.0);
  calc.setMeasurementValue(L"a", 3.0);
  calc.setBasePoint({1, 2, 3});
  EXPECT_EQ(calc.measurementValue(L"a"), 3.0);
  expectPoint(calc.basePoint(), 1, 2, 3);
  ZcGePoint3dArray grips;
  calc.gripPoints(grips);
  EXPECT_TRUE(grips.isEmpty());  // its construction stores nothing
}

TEST(ProxyPicture, FrameAndTextsHangBelowTheBasePoint) {
  TestGarment grid;
  // One measurement is enough to get a picture. Its value does not show up in any of the figures
  // checked below.
  grid.setMeasurement(L"w", 1.0);
  grid.setBasePoint({100, 200, 0});
  ZcGiRecordingWorldDraw draw(kZcGiSaveWorldDrawForProxy);
  EXPECT_FALSE(grid.worldDraw(&draw));
  const auto& p = draw.primitives();
  ASSERT_EQ(p.size(), 6u);
  // Top, left, right and bottom edge, in drawing order. From the base point (100, 200) the frame
  // runs 500 to the right, to x = 600, and 700 down, to y = -500.
  const double lines[4][4] = {{100, 200, 600, 200}, {100, 200, 100, -500}, {600, 200, 600, -500},
                              {100, -500, 600, -500}};
  for (int i = 0; i < 4; ++i) {
    ASSERT_EQ(p[i].kind, Kind::kPolyline);
    ASSERT_EQ(p[i].points.length(), 2);
    expectPoint(p[i].points[0], lines[i][0], lines[i][1]);
    expectPoint(p[i].points[1], lines[i][2], lines[i][3]);
    EXPECT_EQ(p[i].color.colorIndex(), 0);  // layer 1 with the sketch's default colour
  }
  ASSERT_EQ(p[4].kind, Kind::kText);
  ASSERT_EQ(p[5].kind, Kind::kText);
  EXPECT_EQ(p[4].text, L"WevantaIDS_Grids_Descripion: IDS_NoModuleToDisplay");
  EXPECT_EQ(p[5].text, ZcString(gridWebAddress()));
  // Two empty strings would pass the comparison above, so the address is also checked for content.
  EXPECT_FALSE(p[5].text.isEmpty());
  EXPECT_DOUBLE_EQ(p[4].height, 10.0);
  EXPECT_DOUBLE_EQ(p[5].height, 10.0);
  // The first text starts 10 inside the left edge and half the frame height down: 200 - 350 =
  // -150. The second stands one text height of 10 lower.
  expectPoint(p[4].points[0], 110, -150);
  expectPoint(p[5].points[0], 110, -160);
}

TEST(ProxyPicture, NothingForAnEmptyMeasurementSet) {
  TestGarment grid;
  // A base point alone does not count as content; without measurements even the frame is left out.
  grid.setBasePoint({100, 200, 0});
  ZcGiRecordingWorldDraw draw(kZcGiSaveWorldDrawForProxy);
  EXPECT_FALSE(grid.worldDraw(&draw));
  EXPECT_TRUE(draw.primitives().empty());
  EXPECT_FALSE(grid.drawGrid(nullptr));
}
