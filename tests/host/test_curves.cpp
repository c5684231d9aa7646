// Curves: intersection order and tangency of arcs and lines, bounded
// filtering, parameters and lengths on arcs, three-point arcs, 2D and 3D
// line intersections and the 3D arc.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "host_test_util.h"
#include "zcgecurves.h"

namespace {

constexpr double kPi = std::numbers::pi;
using P2 = ZcGePoint2d;
using P3 = ZcGePoint3d;

// What an intersection reports, compared to what is expected.
template <typename Point, typename A, typename B>
void expectHits(const A& a, const B& b, const std::vector<Point>& expected, double tol = 1e-9) {
  // The count starts at -1 so that a call which forgets to write it, even for no hits, is noticed.
  int n = -1;
  Point p1, p2;
  const bool ok = a.intersectWith(b, n, p1, p2);
  // The result and the count must agree: true exactly when there is a hit. The assertion that
  // follows stops the helper before it could index past the expected points.
  EXPECT_EQ(ok, !expected.empty());
  ASSERT_EQ(n, static_cast<int>(expected.size()));
  if (n > 0) {
    EXPECT_TRUE(Near(p1, expected[0], tol));
  }
  // The points are compared by position, so the order in which they are reported is part of what
  // is tested. Points beyond the count are not looked at.
  if (n > 1) {
    EXPECT_TRUE(Near(p2, expected[1], tol));
  }
}

struct ArcArcCase {
  const char* name;
  ZcGeCircArc2d a, b;
  std::vector<P2> hits;
};

// Two circles of radius 5 with centres 8 apart meet 4 along the line of centres and sqrt(25 - 16)
// = 3 to either side. Going along +X the right-hand side is -Y, so (4, -3) comes before (4, 3),
// and swapping the circles swaps the points.
TEST(CurveArcArc, OrderTangencyAndContainment) {
  // The tolerance lies between the tried values: a gap of 5e-11 still touches and 1e-9 does not;
  // an arc end 1e-12 short keeps its point and 1e-6 loses it. An arc whose end is below its start
  // wraps through zero: from 270 to 45 degrees it covers both hits, at about -37 and 37 degrees.
  const ArcArcCase cases[] = {
      // First point right of the direction from a's centre to b's centre.
      {"crossing along +X", {P2(0, 0), 5}, {P2(8, 0), 5}, {P2(4, -3), P2(4, 3)}},
      {"crossing along -X", {P2(8, 0), 5}, {P2(0, 0), 5}, {P2(4, 3), P2(4, -3)}},
      {"crossing along +Y", {P2(0, 0), 5}, {P2(0, 8), 5}, {P2(3, 4), P2(-3, 4)}},
      {"touching outside", {P2(0, 0), 4}, {P2(8, 0), 4}, {P2(4, 0)}},
      {"touching within tolerance", {P2(0, 0), 4}, {P2(8 + 5e-11, 0), 4}, {P2(4, 0)}},
      {"apart beyond tolerance", {P2(0, 0), 4}, {P2(8 + 1e-9, 0), 4}, {}},
      {"touching inside", {P2(0, 0), 5}, {P2(2, 0), 3}, {P2(5, 0)}},
      {"touching inside, small first", {P2(2, 0), 3}, {P2(0, 0), 5}, {P2(5, 0)}},
      {"one inside the other", {P2(0, 0), 5}, {P2(1, 0), 1}, {}},
      {"coincident", {P2(1, 1), 5}, {P2(1, 1), 5}, {}},
      {"concentric", {P2(1, 1), 5}, {P2(1, 1), 3}, {}},
      {"negative radius", {P2(0, 0), 5}, {P2(8, 0), -5}, {}},
      // Bounded arcs keep only their own points, the end within tolerance.
      {"upper half arc", {P2(0, 0), 5, 0, kPi}, {P2(8, 0), 5}, {P2(4, 3)}},
      {"other is the lower half", {P2(0, 0), 5}, {P2(8, 0), 5, kPi, 2 * kPi}, {P2(4, -3)}},
      {"arc ends just short of the point", {P2(0, 0), 5, 0, std::atan2(3, 4) - 1e-12}, {P2(8, 0), 5}, {P2(4, 3)}},
      {"arc ends clearly short", {P2(0, 0), 5, 0, std::atan2(3, 4) - 1e-6}, {P2(8, 0), 5}, {}},
      {"arc with end below start", {P2(0, 0), 5, 3 * kPi / 2, kPi / 4}, {P2(8, 0), 5}, {P2(4, -3), P2(4, 3)}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    expectHits(c.a, c.b, c.hits);
  }
}

struct ArcLineCase {
  const char* name;
  ZcGeCircArc2d arc;
  // A reference to the common base lets one table hold lines, rays and segments without slicing
  // off their bounds. The entities must outlive the table, which is why the test names them first.
  const ZcGeLinearEnt2d& line;
  std::vector<P2> hits;
};

TEST(CurveArcLine, OrderAlongTheLineTangencyAndBounds) {
  const ZcGeCircArc2d circle(P2(0, 0), 5);
  // The same line in both directions: hits are reported in the order they are met along the line,
  // so reversing it reverses them.
  const ZcGeLine2d xAxis(P2(-10, 0), P2(10, 0)), xAxisBack(P2(10, 0), P2(-10, 0));
  // Tangency compares the distance from the centre with the radius of 5: 5e-11 too far still
  // touches, while 1e-9 too far, in the next line, misses.
  const ZcGeLine2d tangent(P2(-3, 5), P2(3, 5)), nearTangent(P2(-3, 5 + 5e-11), P2(3, 5 + 5e-11));
  const ZcGeLine2d missing(P2(-3, 5 + 1e-9), P2(3, 5 + 1e-9)), vertical(P2(0, -10), P2(0, 10));
  const ZcGeLineSeg2d halfSeg(P2(0, 0), P2(10, 0)), shortSeg(P2(0, 0), P2(4, 0));
  // This end is 1e-11 inside the circle, which the tolerance accepts, whereas the segment that
  // ends at x = 4 clearly stops short.
  const ZcGeLineSeg2d almostSeg(P2(0, 0), P2(5 - 1e-11, 0));
  const ZcGeRay2d rayRight(P2(0, 0), ZcGeVector2d(1, 0)), rayLeft(P2(0, 0), ZcGeVector2d(-1, 0));
  const ZcGeLine2d noDirection(P2(0, 0), ZcGeVector2d(0, 0));
  // Both ends belong to an arc, so the upper half keeps (-5, 0) and (5, 0) on the X axis. The
  // lower half keeps only (0, -5) of the vertical line and rejects the tangent point at the top.
  const ZcGeCircArc2d upper(P2(0, 0), 5, 0, kPi), lower(P2(0, 0), 5, kPi, 2 * kPi);
  const ArcLineCase cases[] = {
      {"along +X", circle, xAxis, {P2(-5, 0), P2(5, 0)}},
      {"along -X", circle, xAxisBack, {P2(5, 0), P2(-5, 0)}},
      {"the X axis constant", circle, ZcGeLine2d::kXAxis, {P2(-5, 0), P2(5, 0)}},
      {"tangent", circle, tangent, {P2(0, 5)}},
      {"tangent within tolerance", circle, nearTangent, {P2(0, 5 + 5e-11)}},
      {"missing beyond tolerance", circle, missing, {}},
      {"segment from the centre", circle, halfSeg, {P2(5, 0)}},
      {"segment too short", circle, shortSeg, {}},
      {"segment short by less than the tolerance", circle, almostSeg, {P2(5, 0)}},
      {"ray to the right", circle, rayRight, {P2(5, 0)}},
      {"ray to the left", circle, rayLeft, {P2(-5, 0)}},
      {"line without direction", circle, noDirection, {}},
      {"upper half arc keeps both ends", upper, xAxis, {P2(-5, 0), P2(5, 0)}},
      {"lower half arc", lower, vertical, {P2(0, -5)}},
      {"upper half arc, tangent at top", upper, tangent, {P2(0, 5)}},
      {"lower half arc, tangent at top", lower, tangent, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    expectHits(c.arc, c.line, c.hits);
  }
}

TEST(CurveArc, ParametersPointsAndLengths) {
  const ZcGeCircArc2d circle(P2(1, 1), 2);
  EXPECT_EQ(circle.startAng(), 0.0);
  EXPECT_EQ(circle.endAng(), 2 * kPi);
  EXPECT_TRUE(circle.isClosed());
  EXPECT_NEAR(circle.paramOf(P2(1, 3)), kPi / 2, 1e-15);
  // Straight below the centre is 3 pi / 2 and not -pi / 2, because the parameters of a full circle
  // run from 0.
  EXPECT_NEAR(circle.paramOf(P2(1, -1)), 3 * kPi / 2, 1e-15);
  EXPECT_TRUE(Near(circle.evalPoint(kPi), P2(-1, 1), 1e-15));
  // The length is the radius times the sweep: 2 * pi.
  EXPECT_DOUBLE_EQ(circle.length(0, kPi), 2 * kPi);
  EXPECT_DOUBLE_EQ(circle.length(kPi, 0), 2 * kPi);  // never negative
  // A point just short of the start within the tolerance is the start.
  EXPECT_EQ(circle.paramOf(P2(1 + 2 * std::cos(-1e-12), 1 + 2 * std::sin(-1e-12))), 0.0);
  // A step of 1e-6 is more than the tolerance, so the angle is not taken for the start but wraps
  // to just under a full turn.
  EXPECT_NEAR(circle.paramOf(P2(1 + 2 * std::cos(-1e-6), 1 + 2 * std::sin(-1e-6))), 2 * kPi - 1e-6, 1e-12);

  const ZcGeCircArc2d arc(P2(0, 0), 2, kPi / 2, kPi);
  EXPECT_FALSE(arc.isClosed());
  EXPECT_NEAR(arc.paramOf(P2(-2, 0)), kPi, 1e-15);
  // This arc starts at pi / 2, so the point at angle 0 is given as 2 pi. That lies past the arc's
  // end at pi, which is why isOn rejects the same point below.
  EXPECT_NEAR(arc.paramOf(P2(2, 0)), 2 * kPi, 1e-15);  // in [start, start + 2 pi)
  EXPECT_TRUE(arc.isOn(P2(-std::sqrt(2.0), std::sqrt(2.0))));
  EXPECT_FALSE(arc.isOn(P2(2, 0)));
  // The direction is within the arc but the distance is 1 and not 2, so both the angle and the
  // radius count.
  EXPECT_FALSE(arc.isOn(P2(-1, 0)));
  EXPECT_TRUE(Near(arc.startPoint(), P2(0, 2), 1e-15));
  EXPECT_TRUE(Near(arc.endPoint(), P2(-2, 0), 1e-15));
  const double tA = arc.paramOf(P2(0, 2)), tB = arc.paramOf(P2(-2, 0));
  EXPECT_DOUBLE_EQ(arc.length(tA, tB), kPi);

  // Reference vector and sense.
  const ZcGeCircArc2d fromY(P2(0, 0), 2, 0, kPi / 2, ZcGeVector2d(0, 3));
  EXPECT_TRUE(Near(fromY.startPoint(), P2(0, 2), 1e-15));
  EXPECT_TRUE(Near(fromY.endPoint(), P2(-2, 0), 1e-15));
  // The last argument turns the arc clockwise. Parameters still grow from 0 to pi / 2, but the end
  // is now below the X axis.
  const ZcGeCircArc2d cw(P2(0, 0), 2, 0, kPi / 2, ZcGeVector2d::kXAxis, true);
  EXPECT_TRUE(Near(cw.endPoint(), P2(0, -2), 1e-15));
  EXPECT_NEAR(cw.paramOf(P2(0, -2)), kPi / 2, 1e-15);

  // Linear entities: parameters along the direction as constructed.
  const ZcGeLineSeg2d seg(P2(0, 0), P2(10, 0));
  // A segment's parameter is 0 at its start and 1 at its end. The point (5, 3) counts by its
  // projection (5, 0), which is halfway.
  EXPECT_DOUBLE_EQ(seg.paramOf(P2(5, 3)), 0.5);
  EXPECT_DOUBLE_EQ(seg.length(0, 0.5), 5.0);
  // The order of the two parameters does not matter: half of a segment 10 long is 5 either way.
  EXPECT_DOUBLE_EQ(seg.length(1, 0.5), 5.0);
  EXPECT_TRUE(seg.isOn(P2(10, 0)));
  EXPECT_FALSE(seg.isOn(P2(11, 0)));
  // The point that is off the segment is on the line through the same two points, since a line has
  // no ends. A ray is bounded at its start alone.
  EXPECT_TRUE(ZcGeLine2d(P2(0, 0), P2(10, 0)).isOn(P2(11, 0)));
  EXPECT_FALSE(ZcGeRay2d(P2(0, 0), P2(10, 0)).isOn(P2(-1, 0)));
}

struct ThreePointCase {
  const char* name;
  P2 start, mid, end;
  P2 center;
  double radius, startAng, endAng;
  bool clockWise;
};

TEST(CurveArc, ThroughThreePoints) {
  // The end angle is kept above the start, beyond 2 pi where needed: from (0, -5) at 3 pi / 2
  // through (5, 0) to (0, 5) at 5 pi / 2. Clockwise arcs measure their angles clockwise, so there
  // (0, 10) is at 3 pi / 2.
  const ThreePointCase cases[] = {
      {"ccw upper half", {5, 0}, {0, 5}, {-5, 0}, {0, 0}, 5, 0, kPi, false},
      {"ccw across the X axis", {0, -5}, {5, 0}, {0, 5}, {0, 0}, 5, 3 * kPi / 2, 5 * kPi / 2, false},
      {"ccw three quarters", {11, 1}, {1, 11}, {1, -9}, {1, 1}, 10, 0, 3 * kPi / 2, false},
      {"cw upper half", {-5, 0}, {0, 5}, {5, 0}, {0, 0}, 5, kPi, 2 * kPi, true},
      {"cw right half", {0, 10}, {10, 0}, {0, -10}, {0, 0}, 10, 3 * kPi / 2, 5 * kPi / 2, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const ZcGeCircArc2d arc(c.start, c.mid, c.end);
    EXPECT_FALSE(arc.isDegenerate());
    EXPECT_TRUE(Near(arc.center(), c.center, 1e-12));
    EXPECT_NEAR(arc.radius(), c.radius, 1e-12);
    EXPECT_EQ(arc.isClockWise(), c.clockWise);
    // The reference vector stays on the X axis wherever the arc begins, so the start angle has to
    // carry the start point. The 3D arc further down does the opposite.
    EXPECT_TRUE(Near(arc.refVec(), ZcGeVector2d::kXAxis, 0.0));
    EXPECT_NEAR(arc.startAng(), c.startAng, 1e-12);
    EXPECT_NEAR(arc.endAng(), c.endAng, 1e-12);
    EXPECT_TRUE(Near(arc.startPoint(), c.start, 1e-12));
    EXPECT_TRUE(Near(arc.endPoint(), c.end, 1e-12));
    EXPECT_TRUE(arc.isOn(c.mid));
    const double t = arc.paramOf(c.mid);
    // The middle point must fall strictly between the two angles; an arc that took the other way
    // round would fail here.
    EXPECT_GT(t, arc.startAng());
    EXPECT_LT(t, arc.endAng());
    EXPECT_NEAR(arc.length(arc.startAng(), arc.endAng()), c.radius * (c.endAng - c.startAng), 1e-12);
  }
}

TEST(CurveArc, CollinearOrCoincidentPointsAreDegenerate) {
  // Three ways to have no circle: points on one line, two equal points, and a middle point only
  // 1e-11 off the line, which the tolerance treats as on it.
  const P2 sets[][3] = {{{0, 0}, {1, 1}, {2, 2}}, {{1, 1}, {1, 1}, {3, 3}}, {{2, 0}, {5, 1e-11}, {8, 0}}};
  for (const auto& s : sets) {
    const ZcGeCircArc2d arc(s[0], s[1], s[2]);
    EXPECT_TRUE(arc.isDegenerate());
    // A degenerate arc has radius 0 and sits at its first point, so its accessors still give
    // defined values.
    EXPECT_EQ(arc.radius(), 0.0);
    EXPECT_TRUE(Near(arc.center(), s[0], 0.0));
    int n = -1;
    P2 p1, p2;
    // The first and third sets have their centre on the X axis, yet a degenerate arc reports no
    // hit, whether it is the caller or the argument.
    EXPECT_FALSE(arc.intersectWith(ZcGeLine2d::kXAxis, n, p1, p2));
    EXPECT_EQ(n, 0);
    EXPECT_FALSE(ZcGeCircArc2d(P2(0, 0), 10).intersectWith(arc, n, p1, p2));
  }
  EXPECT_FALSE(ZcGeCircArc2d(P2(0, 0), 5).isDegenerate());
}

TEST(CurveLine2d, IntersectionWithinBounds) {
  // The value 99 marks the point as unwritten; none of the intersections here lies there.
  P2 p(99, 99);
  const ZcGeLineSeg2d horizontal(P2(0, 0), P2(10, 0)), vertical(P2(5, -5), P2(5, 5)), shortSeg(P2(0, 0), P2(4, 0));
  EXPECT_TRUE(horizontal.intersectWith(vertical, p));
  EXPECT_TRUE(Near(p, P2(5, 0), 1e-15));
  p = P2(99, 99);
  EXPECT_FALSE(shortSeg.intersectWith(vertical, p));
  EXPECT_TRUE(Near(p, P2(99, 99), 0.0));  // untouched
  // The same two points that bound shortSeg now define an unbounded line, which reaches x = 5.
  EXPECT_TRUE(ZcGeLine2d(P2(0, 0), P2(4, 0)).intersectWith(vertical, p));
  EXPECT_TRUE(Near(p, P2(5, 0), 1e-15));
  // The second point only gives the direction: from 6 towards 7 leads away from x = 5, while from
  // 6 towards 4 leads to it.
  EXPECT_FALSE(ZcGeRay2d(P2(6, 0), P2(7, 0)).intersectWith(vertical, p));
  EXPECT_TRUE(ZcGeRay2d(P2(6, 0), P2(4, 0)).intersectWith(vertical, p));

  // The last line lies on the first but runs the other way. Opposite directions still count as
  // parallel, and coincident lines have no single point to report.
  const ZcGeLine2d a(P2(0, 0), P2(10, 0)), parallel(P2(0, 1), P2(5, 1)), same(P2(3, 0), P2(-4, 0));
  EXPECT_TRUE(a.isParallelTo(parallel));
  EXPECT_TRUE(a.isParallelTo(same));
  EXPECT_FALSE(a.isParallelTo(vertical));
  EXPECT_FALSE(a.intersectWith(parallel, p));
  EXPECT_FALSE(a.intersectWith(same, p));
}

TEST(CurveLine3d, IntersectionAndClosestPoint) {
  P3 p(99, 99, 99);
  const ZcGeLine3d xLine(P3(0, 0, 0), P3(10, 0, 0));
  EXPECT_TRUE(xLine.intersectWith(ZcGeLine3d(P3(5, -5, 0), P3(5, 5, 0)), p));
  EXPECT_TRUE(Near(p, P3(5, 0, 0), 1e-15));
  // These are two diagonals of the unit cube, which cross at its middle.
  EXPECT_TRUE(ZcGeLine3d(P3(0, 0, 0), P3(1, 1, 1)).intersectWith(ZcGeLine3d(P3(1, 0, 0), P3(0, 1, 1)), p));
  EXPECT_TRUE(Near(p, P3(0.5, 0.5, 0.5), 1e-15));

  // Passing within the tolerance still meets; the point is on this line.
  EXPECT_TRUE(xLine.intersectWith(ZcGeLine3d(P3(5, -5, 5e-11), P3(5, 5, 5e-11)), p));
  EXPECT_EQ(p.z, 0.0);
  // Nearly parallel lines of one plane meet far away (here at x = 1e4).
  EXPECT_TRUE(xLine.intersectWith(ZcGeLine3d(P3(0, -3e-3, 0), P3(10, -3e-3 + 3e-6, 0)), p));
  // The bound is looser here because so small a slope magnifies rounding errors along x.
  EXPECT_NEAR(p.x, 1e4, 1e-5);
  EXPECT_NEAR(p.y, 0.0, 1e-9);
  // The mark is set again before the failing calls and checked once after the last, so each of
  // them has to leave the point alone.
  p = P3(99, 99, 99);
  EXPECT_FALSE(xLine.intersectWith(ZcGeLine3d(P3(5, -5, 1), P3(5, 5, 1)), p));  // skew
  EXPECT_FALSE(xLine.intersectWith(ZcGeLine3d(P3(0, 1, 0), P3(3, 1, 0)), p));   // parallel
  EXPECT_FALSE(xLine.intersectWith(ZcGeLine3d(P3(0, 0, 0), P3(-3, 0, 0)), p));  // the same line
  EXPECT_FALSE(xLine.intersectWith(ZcGeLine3d(P3(5, 5, 0), P3(5, 5, 0)), p));   // no direction
  EXPECT_TRUE(Near(p, P3(99, 99, 99), 0.0));

  EXPECT_TRUE(Near(xLine.closestPointTo(P3(3, 4, 7)), P3(3, 0, 0), 1e-15));
  // With a zero direction there is nothing to project onto, so the line's own point is the closest
  // one.
  EXPECT_TRUE(Near(ZcGeLine3d(P3(1, 2, 3), ZcGeVector3d()).closestPointTo(P3(5, 5, 5)), P3(1, 2, 3), 0.0));
}

struct Arc3dCase {
  const char* name;
  P3 p1, p2, p3;
  P3 center;
  double radius;
  ZcGeVector3d normal;
  double endAng;
};

TEST(CurveArc3d, ThroughThreePoints) {
  // The normal is chosen so that the way from the first point through the second to the third is
  // counterclockwise about it. That is why the clockwise half in XY has the normal -Z and still a
  // positive end angle.
  const Arc3dCase cases[] = {
      {"ccw in XY", {10, 0, 0}, {0, 10, 0}, {-10, 0, 0}, {0, 0, 0}, 10, {0, 0, 1}, kPi},
      {"cw in XY", {-10, 0, 0}, {0, 10, 0}, {10, 0, 0}, {0, 0, 0}, 10, {0, 0, -1}, kPi},
      {"three quarters", {12, 2, 5}, {2, 12, 5}, {2, -8, 5}, {2, 2, 5}, 10, {0, 0, 1}, 3 * kPi / 2},
      {"in the YZ plane", {0, 0, 10}, {0, 10, 0}, {0, 0, -10}, {0, 0, 0}, 10, {-1, 0, 0}, kPi},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const ZcGeCircArc3d arc(c.p1, c.p2, c.p3);
    EXPECT_FALSE(arc.isDegenerate());
    EXPECT_TRUE(Near(arc.center(), c.center, 1e-12));
    EXPECT_NEAR(arc.radius(), c.radius, 1e-12);
    EXPECT_TRUE(Near(arc.normal(), c.normal, 1e-15));
    // The reference vector points at the first point, so the start angle is 0 and the end angle is
    // the whole sweep.
    EXPECT_TRUE(Near(arc.refVec(), (c.p1 - c.center) / c.radius, 1e-12));
    EXPECT_EQ(arc.startAng(), 0.0);
    EXPECT_NEAR(arc.endAng(), c.endAng, 1e-12);
    EXPECT_TRUE(Near(arc.startPoint(), c.p1, 1e-12));
    EXPECT_TRUE(Near(arc.endPoint(), c.p3, 1e-12));
    EXPECT_TRUE(arc.isOn(c.p2));
  }
  const ZcGeCircArc3d line(P3(0, 0, 0), P3(1, 2, 3), P3(2, 4, 6));
  EXPECT_TRUE(line.isDegenerate());
  EXPECT_EQ(line.radius(), 0.0);
  EXPECT_TRUE(Near(line.center(), P3(0, 0, 0), 0.0));
}

TEST(CurveArc3d, IntersectionsInThePlane) {
  // The 2D crossing lifted to z = 2: centres 8 apart and radii of 5 give points at x = 4 and y =
  // -3 or 3.
  const ZcGeCircArc3d a(P3(0, 0, 2), ZcGeVector3d::kZAxis, 5), b(P3(8, 0, 2), ZcGeVector3d::kZAxis, 5);
  expectHits<P3>(a, b, {P3(4, -3, 2), P3(4, 3, 2)});
  expectHits<P3>(b, a, {P3(4, 3, 2), P3(4, -3, 2)});
  // Turning over the second circle's normal does not change the order of the hits.
  expectHits<P3>(a, ZcGeCircArc3d(P3(8, 0, 2), ZcGeVector3d(0, 0, -1), 5), {P3(4, -3, 2), P3(4, 3, 2)});
  expectHits<P3>(a, ZcGeCircArc3d(P3(8, 0, 2), ZcGeVector3d::kZAxis, 3), {P3(5, 0, 2)});  // touching
  expectHits<P3>(a, ZcGeCircArc3d(P3(8, 0, 3), ZcGeVector3d::kZAxis, 5), {});  // another plane
  expectHits<P3>(a, ZcGeCircArc3d(P3(0, 0, 2), ZcGeVector3d::kZAxis, 5), {});  // coincident
  // The arc through these three points is the upper half of the circle, so the hit at (4, -3) is
  // dropped.
  expectHits<P3>(ZcGeCircArc3d(P3(5, 0, 2), P3(0, 5, 2), P3(-5, 0, 2)), b, {P3(4, 3, 2)});  // bounded

  expectHits<P3>(a, ZcGeLine3d(P3(-10, 0, 2), P3(10, 0, 2)), {P3(-5, 0, 2), P3(5, 0, 2)});
  expectHits<P3>(a, ZcGeLine3d(P3(10, 0, 2), P3(-10, 0, 2)), {P3(5, 0, 2), P3(-5, 0, 2)});
  expectHits<P3>(a, ZcGeLine3d(P3(-1, 5, 2), P3(1, 5, 2)), {P3(0, 5, 2)});  // tangent
  expectHits<P3>(a, ZcGeLine3d(P3(-10, 0, 3), P3(10, 0, 3)), {});          // above the plane
  // A line that crosses the plane meets it in one point, which is a hit only when it lies on the
  // circle: (5, 0, 2) is 5 from the centre, while the line along the axis crosses at distance 0.
  expectHits<P3>(a, ZcGeLine3d(P3(5, 0, 0), P3(5, 0, 1)), {P3(5, 0, 2)});  // piercing the circle
  expectHits<P3>(a, ZcGeLine3d(P3(0, 0, 0), P3(0, 0, 1)), {});             // piercing the centre
}

}  // namespace
