// Geometry value types: constants, normalisation, perpendiculars, angles,
// rotations, the 3D matrix and the point-array utilities.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "host_test_util.h"
#include "zcge.h"
#include "zcgecurves.h"
#include "zcutil.h"

namespace {

// Rounded to a double, so a quarter turn built from it has a cosine near 6e-17 and not 0. Rotated
// results are therefore compared within 1e-12 or 1e-15, while cases that only add or swap small
// whole numbers can ask for 0.0.
constexpr double kPi = std::numbers::pi;

TEST(GeConstants, ValuesAndTolerance) {
  // EXPECT_EQ compares doubles exactly: the tolerances have to be these very literals. Later cases
  // lean on them, such as the 1e-13 vector that must fall below equalVector.
  EXPECT_EQ(ZcGeContext::gTol.equalPoint(), 1e-10);
  EXPECT_EQ(ZcGeContext::gTol.equalVector(), 1e-12);
  EXPECT_EQ(ZcGeVector3d::kIdentity.length(), 0.0);  // the zero vector
  EXPECT_EQ(ZcGeVector2d::kIdentity.length(), 0.0);
  EXPECT_EQ(ZcGeVector3d::kXAxis.x, 1.0);
  EXPECT_EQ(ZcGeVector3d::kYAxis.y, 1.0);
  EXPECT_EQ(ZcGeVector3d::kZAxis.z, 1.0);
  EXPECT_EQ(ZcGeVector2d::kYAxis.y, 1.0);
  EXPECT_EQ(ZcGePoint3d::kOrigin.asVector().length(), 0.0);
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) EXPECT_EQ(ZcGeMatrix3d::kIdentity(r, c), r == c ? 1.0 : 0.0);
}

TEST(GeVector, NormalizeKeepsShortVectorsUnchanged) {
  ZcGeVector3d zero;
  zero.normalize();
  EXPECT_EQ(zero.x, 0.0);
  EXPECT_EQ(zero.y, 0.0);
  EXPECT_EQ(zero.z, 0.0);
  // Dividing by a length of 0 would give NaN. NaN is unequal even to itself, so isnan states the
  // rule directly.
  EXPECT_FALSE(std::isnan(ZcGeVector3d::kIdentity.normal().x));

  ZcGeVector3d tiny(1e-13, 0, 0);  // not longer than the equal-vector value
  tiny.normalize();
  EXPECT_EQ(tiny.x, 1e-13);

  // Length 5, so the result is (3/5, 0, 4/5).
  ZcGeVector3d v(3, 0, 4);
  v.normalize();
  EXPECT_TRUE(Near(v, ZcGeVector3d(0.6, 0, 0.8), 1e-15));
  EXPECT_TRUE(Near(ZcGeVector2d(0, -5).normal(), ZcGeVector2d(0, -1), 1e-15));
  ZcGeVector2d zero2;
  EXPECT_EQ(zero2.normalize().length(), 0.0);
}

TEST(GeVector, PerpVector) {
  struct Case {
    ZcGeVector3d in, out;
  };
  // With x or y present the result is (-y, x, 0): (2, -1, 7) gives (1, 2, 0) and z is dropped. A
  // vector along Z would give zero that way, so it has its own rule, (0, -z, 0): z = 5 gives y =
  // -5.
  const Case cases[] = {
      {{1, 0, 0}, {0, 1, 0}},   {{3, 4, 0}, {-4, 3, 0}}, {{2, -1, 7}, {1, 2, 0}},
      {{0, 0, 5}, {0, -5, 0}},  {{0, 0, -2}, {0, 2, 0}}, {{0, 0, 0}, {0, 0, 0}},
  };
  // The length is not brought to 1: (3, 4, 0) gives (-4, 3, 0), still 5 long. Only swaps and signs
  // are involved, hence the tolerance of 0.0.
  for (const auto& c : cases) EXPECT_TRUE(Near(c.in.perpVector(), c.out, 0.0)) << testing::PrintToString(c.in);
  // In the drawing plane a positive offset along the perpendicular lies to the left.
  EXPECT_GT(ZcGeVector3d(10, 0, 0).crossProduct(ZcGeVector3d(10, 0, 0).perpVector()).z, 0.0);
}

TEST(GeVector, AngleRange) {
  struct Case {
    ZcGeVector2d v;
    double angle;
  };
  // Angles run counter-clockwise from the X axis. For (1, -1) an arctangent gives -pi/4, and
  // adding 2 pi makes it 7 pi/4. The zero vector has no direction and counts as 0.
  const Case cases[] = {{{1, 0}, 0.0},          {{0, 1}, kPi / 2},       {{-1, 0}, kPi},
                        {{0, -1}, 3 * kPi / 2}, {{1, -1}, 7 * kPi / 4}, {{0, 0}, 0.0}};
  for (const auto& c : cases) EXPECT_NEAR(c.v.angle(), c.angle, 1e-15) << testing::PrintToString(c.v);
  // Just below the X axis: inside [0, 2 pi), never 2 pi itself.
  const double a = ZcGeVector2d(1, -1e-300).angle();
  EXPECT_GE(a, 0.0);
  // The raw angle is about -1e-300, and -1e-300 + 2 pi rounds to 2 pi itself, so wrapping by
  // addition alone would leave the range.
  EXPECT_LT(a, 2 * kPi);
}

TEST(GeVector, AnglesBetweenAndParallel) {
  EXPECT_NEAR(ZcGeVector3d(1, 0, 0).angleTo(ZcGeVector3d(0, 0, 3)), kPi / 2, 1e-15);
  EXPECT_NEAR(ZcGeVector3d(1, 0, 0).angleTo(ZcGeVector3d(-2, 0, 0)), kPi, 1e-15);
  // A cosine taken as 2 / (sqrt 2 * sqrt 2) can round to just below 1, and its arccosine is then
  // about 2e-8. The bound of 1e-15 rules out that way of computing the angle.
  EXPECT_NEAR(ZcGeVector3d(1, 1, 0).angleTo(ZcGeVector3d(1, 1, 0)), 0.0, 1e-15);
  EXPECT_EQ(ZcGeVector3d().angleTo(ZcGeVector3d(1, 0, 0)), 0.0);
  // The angle between two vectors is unsigned: pi/2 here, although angle() of (0, -1) alone is 3
  // pi/2.
  EXPECT_NEAR(ZcGeVector2d(1, 0).angleTo(ZcGeVector2d(0, -1)), kPi / 2, 1e-15);

  // Opposite directions count as parallel; the factor here is -2.
  EXPECT_TRUE(ZcGeVector3d(1, 2, 3).isParallelTo(ZcGeVector3d(-2, -4, -6)));
  EXPECT_FALSE(ZcGeVector3d(1, 2, 3).isParallelTo(ZcGeVector3d(1, 2, 3.001)));
  // The cross product with a zero vector is zero as well, so a test of that product alone would
  // call this pair parallel.
  EXPECT_FALSE(ZcGeVector3d().isParallelTo(ZcGeVector3d(1, 0, 0)));
}

TEST(GeVector, RotateByIsRightHanded) {
  struct Case {
    ZcGeVector3d v;
    double angle;
    ZcGeVector3d axis, out;
  };
  // Each expected vector follows the right-hand rule. A third of a turn about (1, 1, 1) carries X
  // to Y, Y to Z and Z to X, so (2, 0, 0) becomes (0, 2, 0).
  const Case cases[] = {
      {{1, 0, 0}, kPi / 2, {0, 0, 1}, {0, 1, 0}},
      {{1, 0, 0}, kPi / 2, {0, 0, 7}, {0, 1, 0}},  // the axis is normalised
      {{1, 0, 0}, -kPi / 2, {0, 0, 1}, {0, -1, 0}},
      {{0, 1, 0}, kPi / 2, {1, 0, 0}, {0, 0, 1}},
      {{2, 0, 0}, 2 * kPi / 3, {1, 1, 1}, {0, 2, 0}},
      {{1, 2, 3}, 1.0, {0, 0, 0}, {1, 2, 3}},  // no axis: unchanged
  };
  for (const auto& c : cases) {
    // The cases are const and rotateBy turns the vector it is called on, so it works on a copy.
    ZcGeVector3d v = c.v;
    EXPECT_TRUE(Near(v.rotateBy(c.angle, c.axis), c.out, 1e-12)) << testing::PrintToString(c.axis);
  }
  ZcGeVector2d v2(1, 0);
  EXPECT_TRUE(Near(v2.rotateBy(kPi / 2), ZcGeVector2d(0, 1), 1e-15));

  ZcGePoint3d p(110, 10, 5);
  // Relative to the centre the point is (100, 0, 5); the quarter turn makes that (0, 100, 5), and
  // adding (10, 10, 0) back gives (10, 110, 5).
  EXPECT_TRUE(Near(p.rotateBy(kPi / 2, ZcGeVector3d::kZAxis, ZcGePoint3d(10, 10, 0)), ZcGePoint3d(10, 110, 5), 1e-12));
}

TEST(GeMatrix, RotationTranslationScalingMirroring) {
  // A quarter turn about the origin moves (100,0,0) to (0,100,0).
  EXPECT_TRUE(Near(ZcGeMatrix3d::rotation(kPi / 2, ZcGeVector3d::kZAxis) * ZcGePoint3d(100, 0, 0),
                   ZcGePoint3d(0, 100, 0), 1e-12));
  ZcGePoint3d q(20, 10, 3);
  q.transformBy(ZcGeMatrix3d::rotation(kPi, ZcGeVector3d::kZAxis, ZcGePoint3d(10, 10, 0)));
  EXPECT_TRUE(Near(q, ZcGePoint3d(0, 10, 3), 1e-12));

  const ZcGeMatrix3d move = ZcGeMatrix3d::translation({5, -2, 1});
  ZcGePoint3d p(1, 1, 1);
  ZcGeVector3d v(1, 1, 1);
  EXPECT_TRUE(Near(p.transformBy(move), ZcGePoint3d(6, -1, 2), 0.0));
  EXPECT_TRUE(Near(v.transformBy(move), ZcGeVector3d(1, 1, 1), 0.0));  // a vector does not move

  // The centre stays fixed: (3, 0, 0) lies (2, -1, 0) from it, doubled to (4, -2, 0), which ends
  // at (5, -1, 0). The vector on the next line ignores the centre and is just doubled.
  EXPECT_TRUE(Near(ZcGeMatrix3d::scaling(2.0, ZcGePoint3d(1, 1, 0)) * ZcGePoint3d(3, 0, 0), ZcGePoint3d(5, -1, 0)));
  EXPECT_TRUE(Near(ZcGeMatrix3d::scaling(2.0, ZcGePoint3d(1, 1, 0)) * ZcGeVector3d(3, 0, 0), ZcGeVector3d(6, 0, 0)));
  // Mirroring in a point gives twice the centre minus the point.
  EXPECT_TRUE(Near(ZcGeMatrix3d::mirroring(ZcGePoint3d(1, 2, 3)) * ZcGePoint3d(0, 0, 0), ZcGePoint3d(2, 4, 6)));
  // In a line: across it at the same distance, along it unchanged; a
  // direction of any length, and none gives the identity.
  const ZcGeMatrix3d inLine = ZcGeMatrix3d::mirroring(ZcGeLine3d(ZcGePoint3d(0, 2, 1), ZcGeVector3d(3, 0, 0)));
  EXPECT_TRUE(Near(inLine * ZcGePoint3d(7, 5, 1), ZcGePoint3d(7, -1, 1), 0.0));
  EXPECT_TRUE(Near(inLine * ZcGePoint3d(7, 5, 4), ZcGePoint3d(7, -1, -2), 0.0));
  EXPECT_TRUE(Near(inLine * ZcGeVector3d(1, 1, 0), ZcGeVector3d(1, -1, 0), 0.0));
  // Built from two points this time, with direction (1, 1, 0). Mirroring in y = x - 1 sends (x, y)
  // to (y + 1, x - 1), so (1, 2) lands on (3, 0).
  const ZcGeMatrix3d diagonal = ZcGeMatrix3d::mirroring(ZcGeLine3d(ZcGePoint3d(1, 0, 0), ZcGePoint3d(2, 1, 0)));
  EXPECT_TRUE(Near(diagonal * ZcGePoint3d(1, 2, 0), ZcGePoint3d(3, 0, 0)));
  EXPECT_TRUE(Near(diagonal * ZcGePoint3d(3, 2, 0), ZcGePoint3d(3, 2, 0)));  // on the line
  const ZcGeLine3d noDirection(ZcGePoint3d(1, 1, 1), ZcGeVector3d());
  EXPECT_TRUE(ZcGeMatrix3d::mirroring(noDirection).isEqualTo(ZcGeMatrix3d::kIdentity));
  EXPECT_TRUE(ZcGeMatrix3d::rotation(1.0, ZcGeVector3d()).isEqualTo(ZcGeMatrix3d::kIdentity));

  ZcGeMatrix3d m = ZcGeMatrix3d::scaling(3.0);
  // Only the translation is replaced and the scale stays: 3 * 1 + 1 = 4, then 5 and 6.
  m.setTranslation({1, 2, 3});
  EXPECT_TRUE(Near(m * ZcGePoint3d(1, 1, 1), ZcGePoint3d(4, 5, 6)));
}

TEST(GeMatrix, ProductAppliesRightFactorFirst) {
  const ZcGeMatrix3d rot = ZcGeMatrix3d::rotation(kPi / 2, ZcGeVector3d::kZAxis);
  const ZcGeMatrix3d move = ZcGeMatrix3d::translation({10, 0, 0});
  const ZcGePoint3d p(1, 0, 0);
  // The turn comes first, (1, 0, 0) to (0, 1, 0), then the move. In the other order the point
  // reaches (11, 0, 0) and is then turned to (0, 11, 0).
  EXPECT_TRUE(Near((move * rot) * p, ZcGePoint3d(10, 1, 0), 1e-12));
  EXPECT_TRUE(Near((rot * move) * p, ZcGePoint3d(0, 11, 0), 1e-12));
  ZcGeMatrix3d pre = rot;
  // preMultBy puts its argument on the left, so that it acts last; postMultBy puts it on the
  // right. Both change the matrix they are called on, hence the copies of rot.
  EXPECT_TRUE(pre.preMultBy(move).isEqualTo(move * rot));
  ZcGeMatrix3d post = rot;
  EXPECT_TRUE(post.postMultBy(move).isEqualTo(rot * move));
  EXPECT_FALSE((move * rot).isEqualTo(rot * move));
  // Four quarter turns give the identity back.
  EXPECT_TRUE((rot * rot * rot * rot).isEqualTo(ZcGeMatrix3d::kIdentity, ZcGeTol(1e-12, 1e-12)));
}

TEST(GeUtil, PolarAngleDistance) {
  ads_point a = {1, 2, 7}, r;
  zcutPolar(a, kPi / 2, 10, r);
  EXPECT_NEAR(r[X], 1, 1e-14);
  EXPECT_NEAR(r[Y], 12, 1e-14);
  EXPECT_EQ(r[Z], 7);  // z kept
  // The same array is both start and result, so writing r must not disturb a coordinate still to
  // be read.
  zcutPolar(a, kPi, 1, a);  // in place
  EXPECT_NEAR(a[X], 0, 1e-14);

  struct Case {
    double x, y, angle;
  };
  const Case cases[] = {{1, 0, 0}, {0, 1, kPi / 2}, {-1, 0, kPi}, {0, -1, 3 * kPi / 2}, {0, 0, 0}};
  const ads_point o = {0, 0, 0};
  for (const auto& c : cases) {
    const ads_point p = {c.x, c.y, 5};  // z plays no part
    EXPECT_NEAR(zcutAngle(o, p), c.angle, 1e-15);
  }
  const ads_point p1 = {1, 2, 3}, p2 = {4, 6, 15};
  // Unlike the angle, the distance counts z: differences of 3, 4 and 12 give 13.
  EXPECT_DOUBLE_EQ(zcutDistance(p1, p2), 13.0);
}

}  // namespace
