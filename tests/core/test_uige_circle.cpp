// The circle record: intersections, tangents, fitted circles and the outline.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <utility>

#include "uige_circle.h"

namespace {

void expectNear(const ZcGePoint3d& actual, const ZcGePoint3d& expected, double tol = 1e-9) {
  EXPECT_NEAR(actual.distanceTo(expected), 0.0, tol) << "(" << actual.x << ", " << actual.y << ", " << actual.z << ")";
}

UIGe_Circle circle(double x, double y, double z, double r) { return UIGe_Circle(ZcGePoint3d(x, y, z), r); }

bool finite(const ZcGePoint3d& p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); }

// ---------------------------------------------------------------- record

TEST(UIGeCircle, ConstructionAndCopies) {
  const UIGe_Circle none;
  EXPECT_EQ(none.radius, -1.0);
  EXPECT_EQ(none.centre, ZcGePoint3d::kOrigin);
  const UIGe_Circle fromPoint(UIGe_Point(1, 2, 3), 4.0);
  EXPECT_EQ(fromPoint.centre, ZcGePoint3d(1, 2, 3));
  UIGe_Circle copy(fromPoint);
  EXPECT_EQ(copy.radius, 4.0);
  copy = none;
  EXPECT_EQ(copy.radius, -1.0);
  UIGe_Circle grown;
  enlargedCircle(fromPoint, 1.5, grown);
  EXPECT_EQ(grown.radius, 5.5);
  EXPECT_EQ(grown.centre, ZcGePoint3d(1, 2, 3));
  ZcGePoint3d on;
  pointOnCircleToward(UIGe_Circle(ZcGePoint3d(0, 0, 0), 5.0), ZcGePoint3d(0, 20, 0), on);
  expectNear(on, ZcGePoint3d(0, 5, 0));
}

// ---------------------------------------------------------------- circle with circle

TEST(UIGeCircle, IntersectionsOfTwoCircles) {
  struct Case {
    UIGe_Circle a, b;
    int points;  // 0: false
    ZcGePoint3d first, second;
  };
  const Case cases[] = {
      // touching: the midpoint of the centres, through the first pointer only
      {circle(0, 0, 0, 5), circle(10, 0, 0, 5), 1, {5, 0, 0}, {}},
      // the first to the right of the direction A -> B, with B's z
      {circle(0, 0, 2, 5), circle(4, 0, 2, 3), 2, {4, -3, 2}, {4, 3, 2}},
      // concentric, apart, one inside the other, no circle yet
      {circle(0, 0, 0, 5), circle(0, 0, 1e-10, 5), 0, {}, {}},
      {circle(0, 0, 0, 1), circle(10, 0, 0, 1), 0, {}, {}},
      {circle(0, 0, 0, 5), circle(1, 0, 0, 1), 0, {}, {}},
      {circle(0, 0, 0, 5), UIGe_Circle(), 0, {}, {}},
      // touching from inside
      {circle(0, 0, 0, 5), circle(2, 0, 0, 3), 1, {5, 0, 0}, {}},
  };
  for (const Case& c : cases) {
    ZcGePoint3d* p1 = nullptr;
    ZcGePoint3d* p2 = nullptr;
    const bool found = c.a.intersect(c.b, p1, p2);
    std::unique_ptr<ZcGePoint3d> own1(p1), own2(p2);
    ASSERT_EQ(found, c.points > 0) << c.b.centre.x << " " << c.b.radius;
    EXPECT_EQ(p1 != nullptr, c.points >= 1);
    EXPECT_EQ(p2 != nullptr, c.points == 2);
    if (p1) expectNear(*p1, c.first);
    if (p2) expectNear(*p2, c.second);

    ZcGePoint3d q1(-7, -7, -7), q2(-7, -7, -7);
    EXPECT_EQ(c.a.intersectInto(c.b, q1, q2), found);
    expectNear(q1, c.points >= 1 ? c.first : ZcGePoint3d(-7, -7, -7));
    expectNear(q2, c.points == 2 ? c.second : ZcGePoint3d(-7, -7, -7));
  }
}

TEST(UIGeCircle, IntersectionsIntoCountThePointsWritten) {
  const struct {
    UIGe_Circle a, b;
    int points;
  } cases[] = {
      {circle(0, 0, 0, 5), circle(10, 0, 0, 5), 1},
      {circle(0, 0, 2, 5), circle(4, 0, 2, 3), 2},
      {circle(0, 0, 0, 1), circle(10, 0, 0, 1), 0},
      {circle(0, 0, 0, 5), circle(2, 0, 0, 3), 1},
  };
  for (const auto& c : cases) {
    ZcGePoint3d q1(-7, -7, -7), q2(-7, -7, -7);
    ZcGePoint3d r1(-7, -7, -7), r2(-7, -7, -7);
    EXPECT_EQ(c.a.intersectionsInto(c.b, q1, q2), c.points);
    c.a.intersectInto(c.b, r1, r2);
    for (const auto& [q, r] : {std::pair(q1, r1), std::pair(q2, r2)}) {
      EXPECT_TRUE(q.x == r.x && q.y == r.y && q.z == r.z);  // the same points, exactly
    }
  }
}

// ---------------------------------------------------------------- line with circle

TEST(UIGeCircle, LineCircleIntersection) {
  const UIGe_Circle circle(ZcGePoint3d(0, 0, 0), 5.0);
  const UIGe_Segment horizontal{{-20, 3, 0}, {-10, 3, 0}};
  ZcGePoint3d out;
  ASSERT_TRUE(lineCircleIntersection(horizontal, circle, out, ZcGePoint3d(10, 3, 0)));
  expectNear(out, ZcGePoint3d(4, 3, 0));
  ASSERT_TRUE(lineCircleIntersection(horizontal, circle, out, ZcGePoint3d(-10, 3, 0)));
  expectNear(out, ZcGePoint3d(-4, 3, 0));
  // Equally far from both: the one at o - m from the start toward the foot.
  ASSERT_TRUE(lineCircleIntersection(horizontal, circle, out, ZcGePoint3d(0, 10, 0)));
  expectNear(out, ZcGePoint3d(-4, 3, 0));
  // Touching within 1e-9: the foot of the perpendicular.
  ASSERT_TRUE(lineCircleIntersection(UIGe_Segment{{-1, 5 - 1e-10, 0}, {1, 5 - 1e-10, 0}}, circle, out,
                                     ZcGePoint3d(9, 9, 0)));
  expectNear(out, ZcGePoint3d(0, 5 - 1e-10, 0), 1e-12);
  // Missing the circle, or no line at all: false, out untouched.
  out.set(7, 7, 7);
  EXPECT_FALSE(lineCircleIntersection(UIGe_Segment{{-1, 6, 0}, {1, 6, 0}}, circle, out, ZcGePoint3d()));
  EXPECT_FALSE(lineCircleIntersection(UIGe_Segment{{1, 1, 0}, {1, 1, 0}}, circle, out, ZcGePoint3d()));
  EXPECT_EQ(out, ZcGePoint3d(7, 7, 7));
  EXPECT_FALSE(lineCircleIntersectionInto(horizontal, circle, nullptr, ZcGePoint3d()));
  // The line's start at the foot: the direction comes from its end.
  ASSERT_TRUE(lineCircleIntersectionInto(UIGe_Segment{{0, 3, 0}, {10, 3, 0}}, circle, &out, ZcGePoint3d(10, 3, 0)));
  expectNear(out, ZcGePoint3d(4, 3, 0));
}

// ---------------------------------------------------------------- tangents

TEST(UIGeCircle, TangentFromAPointOutsideTouchesTheCircle) {
  const UIGe_Circle circle(ZcGePoint3d(0, 0, 0), 5.0);
  const ZcGePoint3d P(10, 0, 0);
  for (const double side : {1.0, -1.0}) {
    UIGe_Segment tangent;
    ASSERT_TRUE(tangentFromPoint(tangent, circle, P, ZcGePoint3d(0, 10 * side, 0)));
    EXPECT_EQ(tangent.start, P);
    EXPECT_NEAR(tangent.end.distanceTo(circle.centre), 5.0, 1e-9);
    EXPECT_NEAR((tangent.end - circle.centre).dotProduct(tangent.end - P), 0.0, 1e-9);
    EXPECT_GT(tangent.end.y * side, 0.0);
  }
  UIGe_Segment tie;
  ASSERT_TRUE(tangentFromPoint(tie, circle, P, ZcGePoint3d(20, 0, 0)));
  EXPECT_GT(tie.end.y, 0.0);  // equal distances: the second, at theta - alpha (theta = pi)
}

TEST(UIGeCircle, NoTangentFromInsideTheCircle) {
  const UIGe_Circle circle(ZcGePoint3d(0, 0, 0), 5.0);
  UIGe_Segment tangent{{1, 1, 1}, {2, 2, 2}};
  EXPECT_FALSE(tangentFromPoint(tangent, circle, ZcGePoint3d(1, 0, 0), ZcGePoint3d(0, 10, 0)));
  EXPECT_FALSE(tangentFromPoint(tangent, circle, ZcGePoint3d(0, 0, 0), ZcGePoint3d(0, 10, 0)));
  EXPECT_EQ(tangent.start, ZcGePoint3d(1, 1, 1));
  EXPECT_EQ(tangent.end, ZcGePoint3d(2, 2, 2));
  // On the circle: the point itself.
  ASSERT_TRUE(tangentFromPoint(tangent, circle, ZcGePoint3d(5, 0, 0), ZcGePoint3d(0, 10, 0)));
  expectNear(tangent.end, ZcGePoint3d(5, 0, 0));
}

// Checks that the segment touches both circles from the same side.
void expectOuterTangent(const UIGe_Segment& t, const UIGe_Circle& smaller, const UIGe_Circle& larger) {
  ASSERT_TRUE(finite(t.start) && finite(t.end));
  EXPECT_NEAR(t.start.distanceTo(smaller.centre), smaller.radius, 1e-6);
  EXPECT_NEAR(t.end.distanceTo(larger.centre), larger.radius, 1e-6);
  const ZcGeVector3d along = t.end - t.start;
  EXPECT_NEAR((t.start - smaller.centre).dotProduct(along), 0.0, 1e-6);
  EXPECT_NEAR((t.end - larger.centre).dotProduct(along), 0.0, 1e-6);
}

TEST(UIGeCircle, OuterTangentOnTheReferenceSide) {
  const UIGe_Circle small(ZcGePoint3d(0, 0, 0), 1.0);
  const UIGe_Circle large(ZcGePoint3d(10, 0, 0), 3.0);
  for (const double side : {1.0, -1.0}) {
    UIGe_Segment t;
    ASSERT_TRUE(externalTangent(t, small, large, ZcGePoint3d(0, 5 * side, 0)));
    expectOuterTangent(t, small, large);
    EXPECT_GT(t.start.y * side, 0.0);
    // The smaller circle is found whichever order they come in.
    UIGe_Segment swapped;
    ASSERT_TRUE(externalTangent(swapped, large, small, ZcGePoint3d(0, 5 * side, 0)));
    expectNear(swapped.start, t.start);
    expectNear(swapped.end, t.end);
    const auto points = externalTangentPoints(small, large, ZcGePoint3d(0, 5 * side, 0));
    expectNear(points.first, t.start);
    expectNear(points.second, t.end);
  }
}

TEST(UIGeCircle, OuterTangentOfEqualOrNearlyEqualCircles) {
  const UIGe_Circle first(ZcGePoint3d(0, 0, 0), 2.0);
  const UIGe_Circle second(ZcGePoint3d(10, 0, 0), 2.0);
  UIGe_Segment t;
  // Equal radii: circle 2 is the smaller one; the centre line moved by 2.
  ASSERT_TRUE(externalTangent(t, first, second, ZcGePoint3d(5, 10, 0)));
  expectNear(t.start, ZcGePoint3d(10, 2, 0));
  expectNear(t.end, ZcGePoint3d(0, 2, 0));
  ASSERT_TRUE(externalTangent(t, first, second, ZcGePoint3d(5, -10, 0)));
  expectNear(t.start, ZcGePoint3d(10, -2, 0));
  expectNear(t.end, ZcGePoint3d(0, -2, 0));
  // Equal distances give the mirrored one: the side to the right of 2 -> 1.
  ASSERT_TRUE(externalTangent(t, first, second, ZcGePoint3d(5, 0, 0)));
  expectNear(t.start, ZcGePoint3d(10, 2, 0));
  // Radii a hair apart stay finite and touch both circles.
  for (const double gap : {1e-12, 1e-6, 1e-3}) {
    const UIGe_Circle larger(ZcGePoint3d(10, 0, 0), 2.0 + gap);
    ASSERT_TRUE(externalTangent(t, first, larger, ZcGePoint3d(5, 10, 0)));
    expectOuterTangent(t, first, larger);
    EXPECT_GT(t.start.y, 0.0);
  }
}

TEST(UIGeCircle, OuterTangentOfNestedCirclesIsTheLineOfTheCentres) {
  UIGe_Segment t{{1, 1, 1}, {2, 2, 2}};
  EXPECT_FALSE(externalTangent(t, UIGe_Circle(ZcGePoint3d(0, 0, 0), 5.0), UIGe_Circle(ZcGePoint3d(1, 0, 0), 1.0),
                               ZcGePoint3d(0, 9, 0)));
  EXPECT_EQ(t.start, ZcGePoint3d(1, 0, 0));  // the smaller circle's centre
  EXPECT_EQ(t.end, ZcGePoint3d(0, 0, 0));
  // Touching from inside, and the same circle twice.
  EXPECT_FALSE(externalTangent(t, UIGe_Circle(ZcGePoint3d(0, 0, 0), 5.0), UIGe_Circle(ZcGePoint3d(2, 0, 0), 3.0),
                               ZcGePoint3d(0, 9, 0)));
  EXPECT_FALSE(externalTangent(t, UIGe_Circle(ZcGePoint3d(0, 0, 0), 5.0), UIGe_Circle(ZcGePoint3d(0, 0, 0), 5.0),
                               ZcGePoint3d(0, 9, 0)));
}

// ---------------------------------------------------------------- fitted circles

TEST(UIGeCircle, FitBetweenLines) {
  const UIGe_Segment xAxis{{0, 0, 0}, {10, 0, 0}};
  const UIGe_Segment yAxis{{0, 0, 0}, {0, 10, 0}};
  UIGe_Circle circle(ZcGePoint3d(9, 9, 9), 2.0);
  ASSERT_TRUE(circle.fitBetweenLines(xAxis, yAxis, ZcGePoint3d(5, 5, 0)));
  expectNear(circle.centre, ZcGePoint3d(2, 2, 0));
  ASSERT_TRUE(circle.fitBetweenLines(xAxis, yAxis, ZcGePoint3d(-5, 5, 0)));
  expectNear(circle.centre, ZcGePoint3d(-2, 2, 0));
  // Parallel lines, or a side point on one of the lines: unchanged.
  circle.centre.set(9, 9, 9);
  EXPECT_FALSE(circle.fitBetweenLines(xAxis, UIGe_Segment{{0, 5, 0}, {10, 5, 0}}, ZcGePoint3d(5, 2, 0)));
  EXPECT_FALSE(circle.fitBetweenLines(xAxis, yAxis, ZcGePoint3d(5, 0, 0)));
  EXPECT_EQ(circle.centre, ZcGePoint3d(9, 9, 9));
}

TEST(UIGeCircle, FitLineAndCircle) {
  const UIGe_Segment xAxis{{0, 0, 0}, {10, 0, 0}};
  UIGe_Circle circle;
  // Touch y = 0 from above and the circle of radius 1 about (0, 4) from outside.
  ASSERT_TRUE(circle.fitLineAndCircle(xAxis, UIGe_Circle(ZcGePoint3d(0, 4, 0), 1.0), 2.0, ZcGePoint3d(1, 1, 0)));
  EXPECT_EQ(circle.radius, 2.0);
  expectNear(circle.centre, ZcGePoint3d(std::sqrt(5.0), 2, 0));
  EXPECT_NEAR(circle.centre.distanceTo(ZcGePoint3d(0, 4, 0)), 3.0, 1e-9);
  // Out of reach: unchanged.
  const UIGe_Circle before = circle;
  EXPECT_FALSE(circle.fitLineAndCircle(xAxis, UIGe_Circle(ZcGePoint3d(0, 20, 0), 1.0), 2.0, ZcGePoint3d(1, 1, 0)));
  EXPECT_EQ(circle.radius, before.radius);
  EXPECT_EQ(circle.centre, before.centre);
}

TEST(UIGeCircle, FitLineThroughPoint) {
  const UIGe_Segment xAxis{{0, 0, 0}, {10, 0, 0}};
  UIGe_Circle circle;
  ASSERT_TRUE(circle.fitLineThroughPoint(xAxis, ZcGePoint3d(0, 1, 0), 2.0, ZcGePoint3d(5, 0, 0)));
  EXPECT_EQ(circle.radius, 2.0);
  expectNear(circle.centre, ZcGePoint3d(std::sqrt(3.0), 2, 0));
  // No such circle, or the point on the line: radius set, centre the point.
  circle.centre.set(9, 9, 9);
  EXPECT_FALSE(circle.fitLineThroughPoint(xAxis, ZcGePoint3d(0, 5, 0), 1.0, ZcGePoint3d(5, 0, 0)));
  EXPECT_EQ(circle.radius, 1.0);
  EXPECT_EQ(circle.centre, ZcGePoint3d(0, 5, 0));
  circle.centre.set(9, 9, 9);
  EXPECT_FALSE(circle.fitLineThroughPoint(xAxis, ZcGePoint3d(3, 0, 0), 1.0, ZcGePoint3d(5, 0, 0)));
  EXPECT_EQ(circle.centre, ZcGePoint3d(3, 0, 0));
}

TEST(UIGeCircle, OutlineHasOneHundredAndOnePoints) {
  const UIGe_Circle circle(ZcGePoint3d(1, 2, 0), 3.0);
  ZcArray<ZcGePoint2d> points;
  points.append(ZcGePoint2d(-1, -1));
  circle.appendOutline(points);
  ASSERT_EQ(points.length(), 102);
  EXPECT_EQ(points[0], ZcGePoint2d(-1, -1));  // appended after what was there
  EXPECT_NEAR(points[1].distanceTo(ZcGePoint2d(4, 2)), 0.0, 1e-12);
  EXPECT_NEAR(points[26].distanceTo(ZcGePoint2d(1, 5)), 0.0, 1e-9);  // a quarter turn
  EXPECT_NEAR(points[101].distanceTo(points[1]), 0.0, 1e-9);
  for (int i = 1; i < points.length(); ++i) EXPECT_NEAR(points[i].distanceTo(ZcGePoint2d(1, 2)), 3.0, 1e-12);
}

}  // namespace
