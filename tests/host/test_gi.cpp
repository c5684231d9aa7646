// The recording world draw.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <numbers>

#include "zcgi.h"

namespace {

using Kind = ZcGiRecordedPrimitive::Kind;
// Comparisons such as NaN <= 0 are false, so a check that only rejects radii of 0 or less would
// let NaN through. Infinity passes such a check too, which is why both appear among the bad
// inputs.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
const ZcGeVector3d kZ(0, 0, 1);
const ZcGeVector3d kX(1, 0, 0);

}  // namespace

TEST(RecordingWorldDraw, PrimitivesCarryTheTraitsCurrentWhenDrawn) {
  ZcGiRecordingWorldDraw wd;
  // The same object seen through the interface that entities draw on; wd itself is kept for
  // reading back what was recorded.
  ZcGiWorldDraw& draw = wd;
  EXPECT_EQ(draw.regenType(), kZcGiStandardDisplay);
  ZcGiSubEntityTraits& traits = draw.subEntityTraits();
  ZcGiWorldGeometry& geo = draw.geometry();

  traits.setTrueColor(ZcCmEntityColor(10, 20, 30));
  traits.setFillType(kZcGiFillNever);
  ZcGePoint3d pts[] = {{0, 0, 0}, {10, 0, 0}, {10, 5, 0}};
  EXPECT_TRUE(geo.polyline(3, pts, &kZ, 7));
  // Replaces the true colour for what is drawn from here on. The polyline already recorded keeps
  // its own copy of the earlier traits, and the fill type is untouched.
  traits.setColor(41);
  EXPECT_TRUE(geo.circle(ZcGePoint3d(1, 2, 0), 3.0, kZ));
  // Start, a point on the way, and end; the next call gives centre, radius, normal, start vector
  // and sweep instead.
  EXPECT_TRUE(geo.circularArc(ZcGePoint3d(10, 0, 0), ZcGePoint3d(0, 10, 0), ZcGePoint3d(-10, 0, 0)));
  EXPECT_TRUE(geo.circularArc(ZcGePoint3d(0, 0, 0), 2.0, kZ, kX, std::numbers::pi / 2, kZcGiArcSector));
  EXPECT_TRUE(geo.text(ZcGePoint3d(5, 5, 0), kZ, kX, 2.5, 1.0, 0.0, L"A1"));

  const auto& prims = wd.primitives();
  // ASSERT stops the test on a wrong count, before the indexing below could run past the end.
  ASSERT_EQ(prims.size(), 5u);
  EXPECT_EQ(prims[0].kind, Kind::kPolyline);
  ASSERT_EQ(prims[0].points.length(), 3);
  EXPECT_EQ(prims[0].points[2].y, 5.0);
  EXPECT_EQ(prims[0].marker, 7);
  EXPECT_EQ(prims[0].color, ZcCmEntityColor(10, 20, 30));
  EXPECT_EQ(prims[0].fillType, kZcGiFillNever);

  EXPECT_EQ(prims[1].kind, Kind::kCircle);
  EXPECT_EQ(prims[1].radius, 3.0);
  // A circle keeps its centre as its first point.
  EXPECT_EQ(prims[1].points[0].y, 2.0);
  EXPECT_EQ(prims[1].color.colorIndex(), 41);
  EXPECT_EQ(prims[1].fillType, kZcGiFillNever);  // traits persist

  EXPECT_EQ(prims[2].kind, Kind::kArc3Points);
  ASSERT_EQ(prims[2].points.length(), 3);
  EXPECT_EQ(prims[2].points[1].y, 10.0);
  // The call named no arc type, so this is the default.
  EXPECT_EQ(prims[2].arcType, kZcGiArcSimple);

  EXPECT_EQ(prims[3].kind, Kind::kArcCenter);
  EXPECT_EQ(prims[3].sweep, std::numbers::pi / 2);
  EXPECT_EQ(prims[3].vector.x, 1.0);
  EXPECT_EQ(prims[3].arcType, kZcGiArcSector);

  EXPECT_EQ(prims[4].kind, Kind::kText);
  EXPECT_EQ(prims[4].text, L"A1");
  EXPECT_EQ(prims[4].height, 2.5);

  EXPECT_EQ(traits.fillType(), kZcGiFillNever);
  EXPECT_EQ(traits.color(), 41);
  // These count calls of the setters, not primitives: one fill setting serves all five, and
  // setColor(41) does not add to the true colour count.
  EXPECT_EQ(wd.fillTypeSets(), 1);
  EXPECT_EQ(wd.trueColorSets(), 1);
  wd.clear();
  EXPECT_TRUE(wd.primitives().empty());
}

TEST(RecordingWorldDraw, UnusableInputDrawsNothing) {
  ZcGiRecordingWorldDraw wd;
  ZcGiWorldGeometry& geo = wd.geometry();
  const ZcGePoint3d o(0, 0, 0);
  // Only the second vertex is bad, so checking the first alone would not be enough. The same array
  // serves the case with a count of 0.
  ZcGePoint3d bad[] = {{0, 0, 0}, {kNaN, 1, 0}};
  struct Case {
    const char* what;
    // Lets calls with different arguments share one table. The lambdas capture the locals by
    // reference and nothing is drawn until the loop runs them.
    std::function<bool()> draw;
  };
  const Case cases[] = {
      {"polyline with a NaN vertex", [&] { return geo.polyline(2, bad); }},
      {"polyline of no points", [&] { return geo.polyline(0, bad); }},
      {"polyline without a vertex list", [&] { return geo.polyline(2, nullptr); }},
      {"circle of radius 0", [&] { return geo.circle(o, 0.0, kZ); }},
      {"circle of negative radius", [&] { return geo.circle(o, -1.0, kZ); }},
      {"circle of NaN radius", [&] { return geo.circle(o, kNaN, kZ); }},
      {"circle of infinite radius", [&] { return geo.circle(o, kInf, kZ); }},
      {"circle at infinity", [&] { return geo.circle(ZcGePoint3d(kInf, 0, 0), 1.0, kZ); }},
      {"circle with a zero normal", [&] { return geo.circle(o, 1.0, ZcGeVector3d(0, 0, 0)); }},
      {"three-point arc through NaN", [&] { return geo.circularArc(o, ZcGePoint3d(1, kNaN, 0), ZcGePoint3d(2, 0, 0)); }},
      {"centre arc of radius 0", [&] { return geo.circularArc(o, 0.0, kZ, kX, 1.0); }},
      {"centre arc of NaN sweep", [&] { return geo.circularArc(o, 1.0, kZ, kX, kNaN); }},
      {"centre arc of infinite start vector", [&] { return geo.circularArc(o, 1.0, kZ, ZcGeVector3d(kInf, 0, 0), 1.0); }},
      {"text of NaN height", [&] { return geo.text(o, kZ, kX, kNaN, 1.0, 0.0, L"x"); }},
      {"text without a message", [&] { return geo.text(o, kZ, kX, 1.0, 1.0, 0.0, nullptr); }},
  };
  for (const Case& c : cases) EXPECT_FALSE(c.draw()) << c.what;
  // Returning false is not enough: a refused call must leave nothing in the recording either.
  EXPECT_TRUE(wd.primitives().empty());
}
