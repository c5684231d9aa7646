// The point and vector helpers and the point, segment and arc records.
#include <gtest/gtest.h>

#include <cmath>

#include "geometry.h"
#include "point_test_support.h"
#include "uige.h"

namespace {

using pointtest::expectSamePoints;
using pointtest::kPi;
using pointtest::PointCase;
using pointtest::samePoint;

bool isZero(const ZcGeVector3d& v) { return v.x == 0.0 && v.y == 0.0 && v.z == 0.0; }

// ---------------------------------------------------------------- copies

TEST(PointCopies, CopyIntoOrFromTheSamePoint) {
  ZcGePoint3d p(1, 2, 3);
  EXPECT_TRUE(samePoint(copyConstructPoint3d(p, p), {1, 2, 3}));
  ZcGePoint3d q;
  // The source comes first and the destination second, the reverse of assignPoint3d on the next
  // line.
  EXPECT_TRUE(samePoint(copyPoint3dInto(p, q), {1, 2, 3}));
  EXPECT_TRUE(samePoint(assignPoint3d(q, ZcGePoint3d(4, 5, 6)), {4, 5, 6}));
  makePoint3d(q, 7, 8, 9);
  EXPECT_TRUE(samePoint(q, {7, 8, 9}));
  ZcGePoint2d flat;
  // Only x and y are carried over; the z of 9 is dropped.
  toPoint2d(q, flat);
  EXPECT_EQ(flat.x, 7.0);
  EXPECT_EQ(flat.y, 8.0);
  ZcGeVector3d v;
  copyVector3d(v, ZcGeVector3d(1, -1, 2));
  EXPECT_EQ(v.z, 2.0);
}

// ---------------------------------------------------------------- directions

TEST(Directions, UnitVectorsOfCoincidentPointsAreZeroNotNaN) {
  const ZcGePoint3d a(1, 2, 3);
  EXPECT_TRUE(isZero(unitVector(a, a)));
  // Starts at 9 on each axis so that a result left unwritten would show.
  ZcGeVector3d out(9, 9, 9);
  EXPECT_TRUE(isZero(unitVector(out, a, a)));
  ZcGeVector3d zero;
  EXPECT_TRUE(isZero(normaliseInPlace(zero)));
  // The square of 1e-170 is 1e-340, below the smallest positive double (about 4.9e-324), so the
  // sum of squares is 0 although two components are not. A check for zero components alone would
  // miss this case.
  ZcGeVector3d tiny(1e-170, 1e-170, 0);  // its length underflows to zero
  EXPECT_TRUE(isZero(normaliseInPlace(tiny)));

  // The length is 5, so the components are 3/5 and 4/5.
  const ZcGeVector3d u = unitVector(ZcGePoint3d(0, 0, 0), ZcGePoint3d(0, 3, 4));
  EXPECT_DOUBLE_EQ(u.y, 0.6);
  EXPECT_DOUBLE_EQ(u.z, 0.8);
  // The second point minus the first, not normalised: (1, 2, 3).
  const ZcGeVector3d between = vectorBetween(ZcGePoint3d(1, 1, 1), ZcGePoint3d(2, 3, 4));
  EXPECT_EQ(between.x, 1.0);
  EXPECT_EQ(between.z, 3.0);
}

TEST(Directions, PointTowardsAndMidPoint) {
  const ZcGePoint3d f(1, 1, 1);
  // The last argument of pointTowards is a distance in drawing units, not a fraction: 4 on a line
  // of length 10 ends at x = 4. The polar rows add distance times cosine and sine to x and y, so a
  // quarter turn with 10 takes (1, 2) to (1, 12).
  const PointCase cases[] = {
      {"toward", pointTowards({0, 0, 0}, {10, 0, 0}, 4), {4, 0, 0}},
      {"negative goes behind F", pointTowards({0, 0, 0}, {10, 0, 0}, -4), {-4, 0, 0}},
      {"zero distance is F", pointTowards(f, {10, 0, 0}, 0), f},
      {"zero distance to itself", pointTowards(f, f, 0), f},
      {"coincident points stay at F", pointTowards(f, f, 5), f},
      {"midPoint", midPoint({0, 0, 0}, {10, 4, 2}), {5, 2, 1}},
      {"midPoint of equal points", midPoint(f, f), f},
      {"polarPointXY keeps z", polarPointXY({1, 2, 3}, kPi / 2, 10), {1, 12, 3}},
      {"polarPointXY backwards", polarPointXY({1, 2, 3}, kPi, 2), {-1, 2, 3}},
  };
  expectSamePoints(cases);
  // Coincident points have no direction, and dividing by their zero distance would give NaN; this
  // loop reports that failure under its own row name.
  for (const PointCase& test : cases) {
    EXPECT_FALSE(std::isnan(test.actual.x) || std::isnan(test.actual.y) || std::isnan(test.actual.z)) << test.name;
  }
  // Each call reads the point it overwrites, so the results build on one another: (0, 0, 0) to (0,
  // 2, 0), then halfway to (0, 6, 0) at (0, 4, 0), then one unit along X to (1, 4, 0).
  ZcGePoint3d out;
  EXPECT_TRUE(samePoint(pointTowards(out, out, ZcGePoint3d(0, 5, 0), 2), {0, 2, 0}));  // out is also F
  EXPECT_TRUE(samePoint(midPoint(out, out, ZcGePoint3d(0, 6, 0)), {0, 4, 0}));
  EXPECT_TRUE(samePoint(polarPointXY(out, out, 0.0, 1), {1, 4, 0}));
  // The different z values play no part: the XY step is (1, 1), hence 45 degrees.
  EXPECT_NEAR(angleXY({0, 0, 5}, {1, 1, -3}), kPi / 4, 1e-12);
  // Straight down reads as three quarters of a turn, not as minus a quarter.
  EXPECT_NEAR(angleXY({0, 0, 0}, {0, -1, 0}), 3 * kPi / 2, 1e-12);
}

// ---------------------------------------------------------------- measures

TEST(Measures, DistanceToLineFollowsItsTolerance) {
  struct Case {
    const char* name;
    ZcGePoint3d p, a, b;
    double expected;
  };
  // The two rows near the tolerance differ only in height. At 50 along the line, a height of 0.04
  // makes |PA| exceed the projection by about 0.04 * 0.04 / 100 = 1.6e-5, above 1e-5, so the real
  // distance comes back; 0.03 gives 9e-6 and reads as 0. Distances are to the endless line, so a
  // point beyond B still measures 4.
  const Case cases[] = {
      {"off the line", {5, 3, 0}, {0, 0, 0}, {10, 0, 0}, 3},
      {"beyond the end", {20, -4, 0}, {0, 0, 0}, {10, 0, 0}, 4},
      {"on the line", {5, 0, 0}, {0, 0, 0}, {10, 0, 0}, 0},
      // |PA| - projection = 9e-6 is not above 1e-5: read as on the line.
      {"within 1e-5 of its projection", {50, 0.03, 0}, {0, 0, 0}, {100, 0, 0}, 0},
      {"just beyond 1e-5", {50, 0.04, 0}, {0, 0, 0}, {100, 0, 0}, 0.04},
      {"coincident A and B", {5, 3, 0}, {1, 1, 1}, {1, 1, 1}, 0},
      {"in space", {0, 0, 7}, {-1, 0, 0}, {1, 0, 0}, 7},
  };
  for (const Case& test : cases) EXPECT_NEAR(distanceToLine(test.p, test.a, test.b), test.expected, 1e-9) << test.name;
  // The line lies at z = 0 and P is 2 away in y and 4 in z, so the distance is the root of 4 + 16.
  EXPECT_NEAR(distanceToLine2d({0, 2, 4}, {-1, 0}, {1, 0}), std::sqrt(20.0), 1e-9);  // P keeps its z
}

// The foot may lie on either side of A, and a foot placed on the wrong side is recognised by its
// distance from P being larger than the height.
TEST(Measures, PerpendicularFootOnEitherSideOfA) {
  struct Case {
    const char* name;
    ZcGePoint3d p;
    ZcGePoint3d expected;
  };
  const ZcGePoint3d a(0, 0, 0), b(10, 0, 0);
  // For P = (-1, 10) the mirrored foot (1, 0) is about 10.198 from P, a factor of 1.0198 over the
  // height 10, so the foot moves to (-1, 0). For P = (-0.001, 10) the factor is only about
  // 1.00000002, under 1.000001, so the mirrored foot stays. In the last row P counts as being on
  // the line, and P itself comes back with its 0.003 still in y.
  const Case cases[] = {
      {"between A and B", {4, 3, 0}, {4, 0, 0}},
      {"beyond B", {15, -3, 0}, {15, 0, 0}},
      {"beyond A", {-5, 3, 0}, {-5, 0, 0}},
      {"just beyond A, far from the line", {-1, 10, 0}, {-1, 0, 0}},
      // The mirrored foot lies within the factor 1.000001 of the height: kept.
      {"within the factor of the height", {-0.001, 10, 0}, {0.001, 0, 0}},
      {"on the line", {7, 0, 0}, {7, 0, 0}},
      {"at A", {0, 0, 0}, {0, 0, 0}},
      {"within the 1e-5 rule", {50, 0.003, 0}, {50, 0.003, 0}},
  };
  for (const Case& test : cases) {
    EXPECT_TRUE(samePoint(perpendicularFoot(test.p, a, b), test.expected, 1e-7)) << test.name;
  }
  // Slanted line: the foot of (0, 10) on y = x is (5, 5).
  EXPECT_TRUE(samePoint(perpendicularFoot({0, 10, 0}, {1, 1, 0}, {2, 2, 0}), {5, 5, 0}, 1e-7));
  // Another pair of points on the same line gives the same foot, here and above beyond B.
  EXPECT_TRUE(samePoint(perpendicularFoot({0, 10, 0}, {2, 2, 0}, {3, 3, 0}), {5, 5, 0}, 1e-7));
  // With A equal to B there is no direction to project on, and P comes back unchanged.
  EXPECT_TRUE(samePoint(perpendicularFoot({3, 4, 0}, {1, 1, 0}, {1, 1, 0}), {3, 4, 0}));  // no line
  ZcGePoint3d p(4, 3, 0);
  // The output is also P, so P must be read in full before the foot is written.
  EXPECT_TRUE(samePoint(perpendicularFoot(p, p, a, b), {4, 0, 0}));
}

// A null pointer stands for a candidate that does not exist. The choice falls on the one that
// does, and on the second when both are equally far.
TEST(Measures, NearerAndFartherCandidates) {
  const ZcGePoint3d p(0, 0, 0), a(3, 0, 0), b(0, 4, 0), c(0, -3, 0);
  struct Case {
    const char* name;
    bool (*choose)(const ZcGePoint3d&, ZcGePoint3d&, const ZcGePoint3d*, const ZcGePoint3d*);
    const ZcGePoint3d* first;
    const ZcGePoint3d* second;
    ZcGePoint3d expected;
  };
  // a and c are both 3 from p and b is 4 away; the tie rows therefore expect whichever of a and c
  // is passed second.
  const Case cases[] = {
      {"nearer", nearerPoint, &a, &b, a},
      {"nearer, second", nearerPoint, &b, &a, a},
      {"nearer, equal: the second", nearerPoint, &a, &c, c},
      {"nearer, only the second", nearerPoint, nullptr, &b, b},
      {"nearer, only the first", nearerPoint, &b, nullptr, b},
      {"farther", fartherPoint, &a, &b, b},
      {"farther, equal: the second", fartherPoint, &c, &a, a},
      {"farther, only the first", fartherPoint, &a, nullptr, a},
  };
  for (const Case& test : cases) {
    ZcGePoint3d out(9, 9, 9);
    EXPECT_TRUE(test.choose(p, out, test.first, test.second)) << test.name;
    EXPECT_TRUE(samePoint(out, test.expected)) << test.name;
  }
  // With no candidate the functions return false and leave the output alone, so the 9s must
  // survive both calls.
  ZcGePoint3d out(9, 9, 9);
  EXPECT_FALSE(nearerPoint(p, out, nullptr, nullptr));
  EXPECT_FALSE(fartherPoint(p, out, nullptr, nullptr));
  EXPECT_TRUE(samePoint(out, {9, 9, 9}));
}

// A point is within the span when neither end is farther from it than the ends are from each
// other. (5, 8) is about 9.43 from both ends of a span of 10 and passes; (11, 0) is 11 from the
// first end and fails. The ends themselves count as within.
TEST(Measures, SpansAxesAndMasks) {
  EXPECT_TRUE(isWithinSpan({5, 0, 0}, {0, 0, 0}, {10, 0, 0}));
  EXPECT_TRUE(isWithinSpan({10, 0, 0}, {0, 0, 0}, {10, 0, 0}));
  EXPECT_FALSE(isWithinSpan({11, 0, 0}, {0, 0, 0}, {10, 0, 0}));
  EXPECT_TRUE(isWithinSpan({5, 8, 0}, {0, 0, 0}, {10, 0, 0}));  // the span is by distances, not by the segment

  // The question is about the second point against the first: b is greater than a on x, less on y
  // and equal on z. The flags choose the axes that are looked at, so with none chosen the answer
  // is false.
  const ZcGePoint3d a(1, 1, 1), b(2, 0, 1);
  EXPECT_TRUE(greaterOnAnyAxis(a, b, true, false, false));
  EXPECT_FALSE(greaterOnAnyAxis(a, b, false, true, true));
  EXPECT_TRUE(lessOnAnyAxis(a, b, false, true, false));
  EXPECT_FALSE(lessOnAnyAxis(a, b, true, false, true));
  EXPECT_FALSE(lessOnAnyAxis(a, b, false, false, false));

  ZcGeVector3d mask;
  // The mask does not go by magnitude: -1 gives 1 just as 1e-6 does, while 0.5 gives 0.
  nearZeroMask(ZcGeVector3d(-1, 0.5, 1e-6), mask);
  EXPECT_EQ(mask.x, 1.0);
  EXPECT_EQ(mask.y, 0.0);
  EXPECT_EQ(mask.z, 1.0);
}

TEST(Measures, SnapToSteps) {
  struct Case {
    const char* name;
    ZcGePoint3d p;
    ZcGeVector3d steps;
    bool up;
    ZcGePoint3d expected;
  };
  // Up and down follow the number line, not the distance from zero: with step 5, -12.3 goes up to
  // -10 and down to -15. A value already on a step stays, as 7 does with 0.5.
  const Case cases[] = {
      {"up", {12.3, 12.3, 12.3}, {5, 0, 0.00005}, true, {15, 12.3, 12.3}},
      {"down", {12.3, -12.3, 7}, {5, 5, 0.5}, false, {10, -15, 7}},
      {"negative up", {-12.3, 0, 0}, {5, 1, 1}, true, {-10, 0, 0}},
      {"step 0.0001 applies", {0.00015, 0, 0}, {0.0001, 0, 0}, true, {0.0002, 0, 0}},
  };
  for (const Case& test : cases) {
    // Snapping changes the point in place, so each row works on a copy.
    ZcGePoint3d p = test.p;
    snapToSteps(p, test.steps, test.up);
    EXPECT_TRUE(samePoint(p, test.expected, 1e-12)) << test.name;
  }
}

TEST(Measures, FormatPointSeparated) {
  // The old text must be replaced, not added to.
  CString text = L"old";
  formatPointSeparated({1.5, -2.25, 0}, text, L", ");
  EXPECT_EQ(text, CString(L"1.5000, -2.2500, 0.0000"));
  // A value that rounds to zero keeps its sign, so -0.00004 is written as -0.0000.
  formatPointSeparated({-0.00004, 1234.56789, 3}, text, L";");
  EXPECT_EQ(text, CString(L"-0.0000;1234.5679;3.0000"));
}

// ---------------------------------------------------------------- UIGe_Point

TEST(UIGePoint, SetCopyAndAssign) {
  UIGe_Point p(1, 2, 3);
  UIGe_Point q(p);
  EXPECT_EQ(q.z, 3.0);
  q.set(4, 5, 6);
  p = q;
  EXPECT_EQ(p.x, 4.0);
  p = p;  // assigning a point to itself changes nothing
  EXPECT_EQ(p.y, 5.0);
  UIGe_Point r;
  r.assignCoordinates(p);
  EXPECT_TRUE(samePoint(r.toPoint3d(), {4, 5, 6}));
}

// ---------------------------------------------------------------- UIGe_Segment

TEST(UIGeSegment, BuildingAndMeasuring) {
  UIGe_Segment s;
  makeSegment(s, {1, 2, 0}, {4, 6, 0});
  EXPECT_DOUBLE_EQ(segmentLength(s), 5.0);
  // Both ends must be read before either is written: setting start first and then copying it to
  // end would leave (4, 6, 0) in both.
  makeSegment(s, s.end, s.start);  // from its own points
  EXPECT_TRUE(samePoint(s.start, {4, 6, 0}));
  EXPECT_TRUE(samePoint(s.end, {1, 2, 0}));
  UIGe_Segment t;
  assignPointPair(t, s);
  // Copying a segment onto itself must keep both ends.
  assignPointPair(t, t);
  EXPECT_TRUE(samePoint(t.start, {4, 6, 0}));
  setEndZ(t, 5);
  setStartX(t, -1);
  EXPECT_EQ(t.end.z, 5.0);
  EXPECT_EQ(t.start.x, -1.0);
  EXPECT_TRUE(setSegment(t, {0, 0, 0}, {1, 1, 1}));
  clearPointPair(t);
  EXPECT_TRUE(samePoint(t.end, {0, 0, 0}));

  // The 9s show that both outputs are written.
  double slope = 9, intercept = 9;
  // The return value is the intercept as well: through (1, 1) and (3, 5) runs y = 2x - 1.
  EXPECT_DOUBLE_EQ(slopeIntercept(UIGe_Segment{{1, 1, 0}, {3, 5, 0}}, slope, intercept), -1.0);
  EXPECT_DOUBLE_EQ(slope, 2.0);
  // A vertical line has no slope, so the slope is set to 0 and the y of the start point, 7, stands
  // in as the intercept.
  EXPECT_DOUBLE_EQ(slopeIntercept(UIGe_Segment{{2, 7, 0}, {2, 9, 0}}, slope, intercept), 7.0);  // vertical
  EXPECT_EQ(slope, 0.0);
  EXPECT_EQ(intercept, 7.0);
}

// The start of the first segment is tried before its end, so two segments running back and forth
// between the same points share the first one's start.
TEST(UIGeSegment, SharedEndsComeFromTheFirstSegmentInOrder) {
  const ZcGePoint3d a(0, 0, 0), b(10, 0, 0), c(10, 5, 0), d(0, 5, 0);
  struct Case {
    const char* name;
    UIGe_Segment s1, s2;
    bool shared;
    ZcGePoint3d expected;
  };
  // In the tolerance row the ends are 5e-12 apart, inside 1e-11. The point in the last row is
  // never read, since nothing is found.
  const Case cases[] = {
      {"start with start", {a, b}, {a, c}, true, a},
      {"start with end", {a, b}, {c, a}, true, a},
      {"end with start", {a, b}, {b, c}, true, b},
      {"end with end", {a, b}, {d, b}, true, b},
      {"start wins over end", {a, b}, {b, a}, true, a},
      {"within 1e-11", {a, b}, {{10 + 5e-12, 0, 0}, c}, true, b},
      {"none", {a, b}, {c, d}, false, {}},
  };
  for (const Case& test : cases) {
    const std::optional<ZcGePoint3d> found = sharedEndPoint(test.s1, test.s2);
    // A mismatch ends the whole test here, not just this row.
    ASSERT_EQ(found.has_value(), test.shared) << test.name;
    if (found) {
      EXPECT_TRUE(samePoint(*found, test.expected)) << test.name;
    }
  }
}

TEST(UIGeSegment, IntersectLines) {
  // A shared end answers even for parallel lines or one and the same line.
  std::optional<ZcGePoint3d> p = intersectLines({{0, 0, 0}, {10, 0, 0}}, {{20, 0, 0}, {10, 0, 0}});
  ASSERT_TRUE(p);
  EXPECT_TRUE(samePoint(*p, {10, 0, 0}));
  // Parallel lines without a common end have no intersection.
  EXPECT_FALSE(intersectLines({{0, 0, 0}, {10, 0, 0}}, {{0, 1, 0}, {10, 1, 0}}));
  // Lines that cross in the XY projection meet at a z on the first line.
  p = intersectLines({{0, 0, 0}, {10, 10, 20}}, {{0, 10, -7}, {10, 0, -7}});
  ASSERT_TRUE(p);
  // The crossing at (5, 5) is halfway along the first line, whose z runs from 0 to 20, hence 10;
  // the second line's -7 is ignored.
  EXPECT_TRUE(samePoint(*p, {5, 5, 10}));

  // The heap forms: a new point for the caller; the pointer untouched without one.
  ZcGePoint3d* point = nullptr;
  // On success the caller owns the new point and deletes it.
  ASSERT_TRUE(intersectLines({{0, 0, 0}, {10, 0, 0}}, {{5, -5, 0}, {5, 5, 0}}, point));
  ASSERT_NE(point, nullptr);
  EXPECT_TRUE(samePoint(*point, {5, 0, 0}));
  delete point;
  point = nullptr;
  ASSERT_TRUE(intersectLinesCopy({{0, 0, 0}, {10, 0, 0}}, {{5, -5, 0}, {5, 5, 0}}, point));
  EXPECT_TRUE(samePoint(*point, {5, 0, 0}));
  delete point;
  ZcGePoint3d sentinel;
  // Points at a local object, so a failing call that set the pointer to null or to a new point
  // would be noticed. It must not be deleted; the later successful call replaces it with a heap
  // point before the last delete.
  point = &sentinel;
  EXPECT_FALSE(intersectLines({{0, 0, 0}, {10, 0, 0}}, {{0, 1, 0}, {10, 1, 0}}, point));
  EXPECT_FALSE(intersectLinesCopy({{0, 0, 0}, {10, 0, 0}}, {{0, 1, 0}, {10, 1, 0}}, point));
  EXPECT_FALSE(sharedEndPoint({{0, 0, 0}, {10, 0, 0}}, {{0, 1, 0}, {10, 1, 0}}, point));
  EXPECT_EQ(point, &sentinel);
  ASSERT_TRUE(sharedEndPoint({{0, 0, 0}, {10, 0, 0}}, {{10, 0, 0}, {10, 1, 0}}, point));
  EXPECT_TRUE(samePoint(*point, {10, 0, 0}));
  delete point;
}

TEST(UIGeSegment, PerpendicularsAndOffsets) {
  const UIGe_Segment s{{0, 0, 0}, {10, 0, 0}};
  UIGe_Segment out;
  EXPECT_TRUE(perpendicularBisector(s, out));
  EXPECT_TRUE(samePoint(out.start, {5, 0, 0}));
  EXPECT_TRUE(samePoint(out.end, {5, 1, 0}));  // a quarter turn to the left
  // The perpendicular passes through the given point, which need not lie on the segment: (2, 3)
  // plus one unit to the left gives (2, 4).
  EXPECT_TRUE(perpendicularAt(s, {2, 3, 0}, out));
  EXPECT_TRUE(samePoint(out.end, {2, 4, 0}));
  offsetBy(s, 0.5, out);  // the perpendicular is not normalised: 0.5 times (0, 10)
  EXPECT_TRUE(samePoint(out.start, {0, 5, 0}));
  EXPECT_TRUE(samePoint(out.end, {10, 5, 0}));

  // The side point only chooses the side: (3, -8) is below the line, so the segment moves down by
  // 2, not by 8. A negative distance moves it the other way.
  EXPECT_TRUE(offsetTowards(s, 2, {3, -8, 0}, out));
  EXPECT_TRUE(samePoint(out.start, {0, -2, 0}));
  EXPECT_TRUE(samePoint(out.end, {10, -2, 0}));
  EXPECT_TRUE(offsetTowards(s, -2, {3, -8, 0}, out));
  EXPECT_TRUE(samePoint(out.start, {0, 2, 0}));
  UIGe_Segment moved = s;
  EXPECT_TRUE(offsetTowards(moved, 1, {0, 9, 0}, moved));  // out may be the segment itself
  EXPECT_TRUE(samePoint(moved.end, {10, 1, 0}));

  // A side point on the line gives no side: the segment stays where it is.
  EXPECT_FALSE(offsetTowards(s, 2, {20, 0, 0}, out));
  // The output is written although the call returned false: it now holds the unmoved segment in
  // place of the result from before.
  EXPECT_TRUE(samePoint(out.start, s.start));
  EXPECT_TRUE(samePoint(out.end, s.end));

  ZcGePoint3d foot;
  footOnLine(s, {-3, 4, 0}, foot);
  EXPECT_TRUE(samePoint(foot, {-3, 0, 0}, 1e-7));
  // isOnLine takes the endless line, so x = 30 counts although the segment stops at 10. The span
  // check goes by distances to the ends instead: (3, 1) passes though it is off the line, and (-3,
  // 0) fails because it is 13 from the far end.
  EXPECT_TRUE(isOnLine({30, 0, 0}, s));
  EXPECT_FALSE(isOnLine({3, 0.1, 0}, s));
  EXPECT_TRUE(isWithinSegmentSpan(s, {3, 1, 0}));
  EXPECT_FALSE(isWithinSegmentSpan(s, {-3, 0, 0}));
}

// ---------------------------------------------------------------- UIGe_Arc and the tangent-circle constructions

TEST(UIGeArc, ThroughThreePoints) {
  // The middle argument fixes the circle and is not one of the ends: the arc runs from the first
  // point to the third.
  const UIGe_Arc arc({10, 0, 0}, {0, 10, 0}, {-10, 0, 0});
  EXPECT_TRUE(samePoint(arc.centre.toPoint3d(), {0, 0, 0}));
  EXPECT_TRUE(samePoint(arc.start.toPoint3d(), {10, 0, 0}));
  EXPECT_TRUE(samePoint(arc.end.toPoint3d(), {-10, 0, 0}));
  EXPECT_DOUBLE_EQ(arc.radius(), 10.0);

  const UIGe_Arc line({0, 0, 0}, {1, 1, 0}, {2, 2, 0});  // no centre: all at the origin
  EXPECT_TRUE(samePoint(line.centre.toPoint3d(), {0, 0, 0}));
  EXPECT_TRUE(samePoint(line.start.toPoint3d(), {0, 0, 0}));
  EXPECT_TRUE(samePoint(line.end.toPoint3d(), {0, 0, 0}));
  const UIGe_Arc copy(arc);
  EXPECT_DOUBLE_EQ(copy.radius(), 10.0);
}

TEST(UIGeArc, TangentCircleCentreAndArcMiddle) {
  // Through A = (0, 0) and B = (5, 5), tangent at A to +Y: centre (5, 0), radius 5.
  const ZcGePoint3d a(0, 0, 0), b(5, 5, 0), up(0, 5, 0);
  // The third argument gives the tangent direction at A and is not on the circle. The centre lies
  // on the perpendicular to it at A, at (x, 0), and is equally far from A and B: x * x = (5 - x) *
  // (5 - x) + 25 gives x = 5.
  EXPECT_TRUE(samePoint(circleCentreFrom3Points(a, b, up), {5, 0, 0}));
  EXPECT_TRUE(samePoint(tangentCircleCentre(a, b, up), {5, 0, 0}));
  // The middle lies 5 from the centre along the diagonal, so each coordinate differs from the
  // centre by 5 / sqrt(2), about 3.54, giving roughly (1.46, 3.54).
  const double r = 5.0 / std::sqrt(2.0);
  EXPECT_TRUE(samePoint(arcMidPoint(a, b, up), {5 - r, r, 0}));  // on the chord's side of the centre

  const UIGe_Arc arc = makeArcThreePoints(a, b, up);
  EXPECT_TRUE(samePoint(arc.centre.toPoint3d(), {5, 0, 0}, 1e-9));
  EXPECT_TRUE(samePoint(arc.start.toPoint3d(), a));
  EXPECT_TRUE(samePoint(arc.end.toPoint3d(), b));

  // No centre: C on the line A B, or C at A.
  EXPECT_TRUE(samePoint(circleCentreFrom3Points(a, b, {10, 10, 0}), a));
  // Without a centre the answer is A itself, and the arc middle falls back to A in the same way.
  EXPECT_TRUE(samePoint(circleCentreFrom3Points(a, b, a), a));
  EXPECT_TRUE(samePoint(arcMidPoint(a, b, a), a));

  ZcGePoint3d out;
  EXPECT_TRUE(samePoint(circleCentreFrom3Points(out, a, b, up), {5, 0, 0}));
}

// A half circle has its centre on the chord, so the chord's side gives no
// direction: the middle is taken on the half that leaves A toward C.
TEST(UIGeArc, HalfCircleMiddleFollowsTheTangent) {
  const ZcGePoint3d a(0, 0, 0), b(10, 0, 0);
  EXPECT_TRUE(samePoint(arcMidPoint(a, b, {0, 5, 0}), {5, 5, 0}));
  // Only the direction of C counts, not its distance from A: a tangent point 1 below still gives
  // the middle 5 below, at the full radius.
  EXPECT_TRUE(samePoint(arcMidPoint(a, b, {0, -1, 0}), {5, -5, 0}));
  const UIGe_Arc arc = makeArcThreePoints(a, b, {0, 5, 0});
  EXPECT_TRUE(samePoint(arc.centre.toPoint3d(), {5, 0, 0}));
  EXPECT_DOUBLE_EQ(arc.radius(), 5.0);
}

}  // namespace
