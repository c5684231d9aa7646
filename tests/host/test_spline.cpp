// The fit-point spline: interpolation, end tangents, arc length and its
// inverse, derivatives, and clear errors (never NaN) for degenerate input.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <variant>
#include <vector>

#include "host_test_util.h"
#include "zcdbents.h"
#include "zcgi.h"

namespace {

// Exercises a cubic curve through fit points by comparing each answer with one found another way:
// parameters with summed chord lengths, derivatives with difference quotients, arc length with a
// fine polygon, and the exported B-spline with a separate de Boor evaluation. The fixture's curve
// serves the basic queries, while the later tests build their own splines for special shapes,
// redrawing, NURBS data and DXF records. One table of fit cases feeds both the NURBS test and the
// DXF round trip, so a row added there is checked by both. Failed queries must return an error and
// leave the caller's output as it was.
constexpr double kPi = 3.141592653589793;

// A seam-like curve: five fit points with a start and an end tangent that
// are not of unit length.
class SplineTest : public testing::Test {
 protected:
  // The chords measure about 12.81, 15.13, 17 and 19.72, so the fit points lie at parameters 0,
  // 12.81, 27.94, 44.94 and 64.66. The sample parameters in the tests below are chosen against
  // these spans, so changing a point moves which span each sample falls in.
  ZcGePoint3dArray fit{{0, 0, 0}, {10, 8, 0}, {25, 10, 0}, {40, 2, 0}, {50, -15, 0}};
  // Built from fit, so fit must stay declared before it: members are initialised in the order of
  // their declaration.
  ZcDbSpline spline{fit, ZcGeVector3d(3, 3, 0), ZcGeVector3d(0, -5, 0)};

  // Uses EXPECT because gtest's ASSERT macros can only return from a void function. On failure the
  // value handed back is still -1, which no curve has as its end.
  double endParam() const {
    double t = -1;
    EXPECT_EQ(spline.getEndParam(t), Zcad::eOk);
    return t;
  }
  // Reports a failed query as a test failure but carries on with whatever p holds, so a caller may
  // show a second, follow-on failure.
  ZcGePoint3d at(double t) const {
    ZcGePoint3d p;
    EXPECT_EQ(spline.getPointAtParam(t, p), Zcad::eOk);
    return p;
  }
};

TEST_F(SplineTest, PassesThroughTheFitPointsAtTheirChordLengthParameters) {
  EXPECT_EQ(spline.numFitPoints(), 5);
  EXPECT_EQ(spline.degree(), 3);
  double start = -1, chord = 0;
  ASSERT_EQ(spline.getStartParam(start), Zcad::eOk);
  EXPECT_EQ(start, 0.0);
  for (int i = 0; i < fit.length(); ++i) {
    // Adds up the straight distances between neighbours; the running sum is the expected parameter
    // of point i, for example 12.81 + 15.13 = 27.94 for i = 2.
    if (i > 0) chord += fit[i - 1].distanceTo(fit[i]);
    EXPECT_TRUE(Near(at(chord), fit[i], 1e-9)) << "fit point " << i;
    double t = -1;
    // The inverse query goes through a search for a point instead of a plain evaluation, so its
    // result is compared with a wider tolerance than the point itself.
    ASSERT_EQ(spline.getParamAtPoint(fit[i], t), Zcad::eOk);
    EXPECT_NEAR(t, chord, 1e-7);
  }
  EXPECT_NEAR(endParam(), chord, 1e-12);
}

// The fixture's tangents have lengths of about 4.24 and 5, yet the derivatives must have length 1:
// (3, 3, 0) becomes (0.7071, 0.7071, 0) and (0, -5, 0) becomes (0, -1, 0). Only the direction of a
// given tangent counts.
TEST_F(SplineTest, EndDerivativesAreTheUnitTangents) {
  ZcGeVector3d d0, d1;
  ASSERT_EQ(spline.getFirstDeriv(0.0, d0), Zcad::eOk);
  ASSERT_EQ(spline.getFirstDeriv(endParam(), d1), Zcad::eOk);
  EXPECT_TRUE(Near(d0, ZcGeVector3d(std::sqrt(0.5), std::sqrt(0.5), 0), 1e-12));
  EXPECT_TRUE(Near(d1, ZcGeVector3d(0, -1, 0), 1e-12));
}

TEST_F(SplineTest, DerivativeMatchesTheCurveAndIsTakenAtTheClosestPoint) {
  const double h = 1e-6;
  // One parameter in each of the four spans, all further than h from both ends, so that t - h and
  // t + h stay on the curve.
  for (double t : {0.5, 13.0, 31.7, 55.0}) {
    ZcGeVector3d d;
    ASSERT_EQ(spline.getFirstDeriv(t, d), Zcad::eOk);
    // A central difference: its error shrinks with the square of h, while rounding grows as h gets
    // smaller. The tolerance of 1e-6 leaves room for both.
    ZcGeVector3d numeric = (at(t + h) - at(t - h)) / (2 * h);
    EXPECT_TRUE(Near(d, numeric, 1e-6)) << "t = " << t;
    ZcGeVector3d byPoint;
    // Steps 0.01 sideways from the curve, at a right angle to the tangent, so the nearest curve
    // point is still the one at t. The overload taking a point must project it first; the looser
    // 1e-4 allows for the error of that projection.
    ASSERT_EQ(spline.getFirstDeriv(at(t) + d.perpVector().normal() * 0.01, byPoint), Zcad::eOk);
    EXPECT_TRUE(Near(byPoint, d, 1e-4)) << "t = " << t;
  }
}

TEST_F(SplineTest, DistanceAtTheEndIsTheCurveLength) {
  // The length of a fine polygon inscribed in the curve.
  const int n = 20000;
  double polygon = 0;
  // Chords of an inscribed polygon are never longer than the arcs they span, so the sum comes
  // close to the length from below. With 20000 pieces each covers only about 0.003 of the
  // parameter range.
  for (int i = 0; i < n; ++i) polygon += at(endParam() * i / n).distanceTo(at(endParam() * (i + 1) / n));
  double length = -1;
  ASSERT_EQ(spline.getDistAtParam(endParam(), length), Zcad::eOk);
  EXPECT_NEAR(length, polygon, 1e-6);
  // The end parameter is the sum of the four chords, about 64.66, and a curve that bends between
  // its fit points must be longer than that.
  EXPECT_GT(length, endParam());  // longer than the chords
  double zero = -1;
  ASSERT_EQ(spline.getDistAtParam(0.0, zero), Zcad::eOk);
  EXPECT_EQ(zero, 0.0);
}

TEST_F(SplineTest, PointAtDistanceInvertsDistanceAtParameter) {
  // Includes the start itself and 12.8, just short of the second fit point at 12.806, where an
  // inverse that picks the wrong span would show.
  for (double t : {0.0, 0.25, 9.9, 12.8, 30.0, 47.3}) {
    double d = -1;
    ASSERT_EQ(spline.getDistAtParam(t, d), Zcad::eOk);
    ZcGePoint3d p;
    ASSERT_EQ(spline.getPointAtDist(d, p), Zcad::eOk);
    EXPECT_TRUE(Near(p, at(t), 1e-9)) << "t = " << t;
  }
  double length = 0;
  // The status is not looked at here, but a failure would leave length at 0 and the next check
  // would then get the first fit point instead of the last.
  spline.getDistAtParam(endParam(), length);
  ZcGePoint3d end;
  ASSERT_EQ(spline.getPointAtDist(length, end), Zcad::eOk);
  EXPECT_TRUE(Near(end, fit.last(), 1e-9));
}

TEST_F(SplineTest, ValuesOutsideTheCurveAreRefusedAndValuesJustOutsideAreItsEnds) {
  // The values 99 mark the point as untouched: every refused query below that takes p must leave
  // them there.
  ZcGePoint3d p(99, 99, 99);
  ZcGeVector3d v;
  double d = 0;
  EXPECT_EQ(spline.getPointAtParam(-1.0, p), Zcad::eInvalidInput);
  EXPECT_EQ(spline.getPointAtParam(endParam() + 1.0, p), Zcad::eInvalidInput);
  // NaN compares false with everything, so a range test written only as "below start or above end"
  // would let it through.
  EXPECT_EQ(spline.getPointAtParam(NAN, p), Zcad::eInvalidInput);
  EXPECT_EQ(spline.getDistAtParam(INFINITY, d), Zcad::eInvalidInput);
  EXPECT_EQ(spline.getFirstDeriv(-0.5, v), Zcad::eInvalidInput);
  EXPECT_EQ(spline.getPointAtDist(-1.0, p), Zcad::eInvalidInput);
  EXPECT_TRUE(Near(p, ZcGePoint3d(99, 99, 99)));
  // A tiny overshoot such as rounding produces is not an error: -1e-12 is accepted and answered
  // with the start point, whereas -1.0 above is refused.
  EXPECT_EQ(spline.getPointAtParam(-1e-12, p), Zcad::eOk);
  EXPECT_TRUE(Near(p, fit.first()));
  double t = 0;
  // The point lies 20 above the fit point (25, 10, 0). Asking for a parameter needs a point on the
  // curve, unlike the closest-point query that follows.
  EXPECT_EQ(spline.getParamAtPoint(ZcGePoint3d(25, 30, 0), t), Zcad::eInvalidInput);  // not on the curve
  ZcGePoint3d closest;
  // The point is 10 to the right of the last fit point, where the curve runs straight down, so the
  // nearest place is the end itself.
  ASSERT_EQ(spline.getClosestPointTo(ZcGePoint3d(60, -15, 0), closest), Zcad::eOk);
  EXPECT_TRUE(Near(closest, fit.last(), 1e-9));
}

TEST(SplineShapeTest, ArcThroughFitPointsHasTheArcsLength) {
  // Nine points on a half circle of radius 10 with the circle's end tangents.
  ZcGePoint3dArray fit;
  // The points are 22.5 degrees apart, from (10, 0) over (0, 10) at i = 4 to (-10, 0).
  for (int i = 0; i <= 8; ++i) fit.append(ZcGePoint3d(10 * std::cos(kPi * i / 8), 10 * std::sin(kPi * i / 8), 0));
  ZcDbSpline arc(fit, ZcGeVector3d(0, 1, 0), ZcGeVector3d(0, -1, 0));
  double end = 0, length = 0;
  ASSERT_EQ(arc.getEndParam(end), Zcad::eOk);
  ASSERT_EQ(arc.getDistAtParam(end, length), Zcad::eOk);
  // The half circle measures 31.416 and the eight chords together only 31.214, so the tolerance of
  // 0.003 cannot be met by a length that merely adds up the chords.
  EXPECT_NEAR(length, 10 * kPi, 3e-3);  // a cubic through points of the circle, not the circle itself
  ZcGePoint3d mid;
  ASSERT_EQ(arc.getPointAtDist(length / 2, mid), Zcad::eOk);
  EXPECT_TRUE(Near(mid, ZcGePoint3d(0, 10, 0), 1e-9));  // symmetric: the middle is the middle fit point
}

TEST(SplineShapeTest, NaturalEndsThroughCollinearPointsGiveTheLine) {
  // Zero vectors as tangents leave the ends free. The chords are 5 and 10 long and have the same
  // direction, so the curve must be the straight segment of length 15, and half of it, 7.5 along
  // (0.6, 0.8), is (4.5, 6).
  ZcDbSpline line(ZcGePoint3dArray{{0, 0, 0}, {3, 4, 0}, {9, 12, 0}}, ZcGeVector3d(), ZcGeVector3d());
  double length = 0, end = 0;
  line.getEndParam(end);
  ASSERT_EQ(line.getDistAtParam(end, length), Zcad::eOk);
  EXPECT_NEAR(length, 15.0, 1e-12);
  ZcGePoint3d p;
  ASSERT_EQ(line.getPointAtDist(7.5, p), Zcad::eOk);
  EXPECT_TRUE(Near(p, ZcGePoint3d(4.5, 6, 0), 1e-9));
}

TEST(SplineShapeTest, RepeatedFitPointsAddNothingAndGiveNoNaN) {
  // The second and the last point are each given twice in a row. Such a pair has a chord of length
  // zero, and dividing by it would yield infinity or NaN.
  ZcGePoint3dArray fit{{0, 0, 0}, {10, 5, 0}, {10, 5, 0}, {20, 0, 0}, {20, 0, 0}};
  ZcDbSpline seam(fit, ZcGeVector3d(1, 0, 0), ZcGeVector3d(0, -1, 0));
  ZcDbSpline plain(ZcGePoint3dArray{{0, 0, 0}, {10, 5, 0}, {20, 0, 0}}, ZcGeVector3d(1, 0, 0), ZcGeVector3d(0, -1, 0));
  // The count is of the points as given, repeats included, although the curve equals the one
  // through three points.
  EXPECT_EQ(seam.numFitPoints(), 5);
  double a = 0, b = 0, ea = 0, eb = 0;
  seam.getEndParam(ea);
  plain.getEndParam(eb);
  EXPECT_DOUBLE_EQ(ea, eb);
  ASSERT_EQ(seam.getDistAtParam(ea, a), Zcad::eOk);
  ASSERT_EQ(plain.getDistAtParam(eb, b), Zcad::eOk);
  EXPECT_FALSE(std::isnan(a));
  EXPECT_DOUBLE_EQ(a, b);
  ZcGeVector3d d;
  // Asked exactly at the repeated point, where a direction taken from the zero-length chord would
  // be undefined.
  ASSERT_EQ(seam.getFirstDeriv(ZcGePoint3d(10, 5, 0), d), Zcad::eOk);
  EXPECT_FALSE(std::isnan(d.x) || std::isnan(d.y));
}

TEST(SplineShapeTest, WithoutFitPointsEveryQueryFailsAndOnePointIsAPoint) {
  ZcDbSpline empty(ZcGePoint3dArray(), ZcGeVector3d(1, 0, 0), ZcGeVector3d(1, 0, 0));
  // The sevens are markers: after the failed queries below, t, d and p must still hold them.
  double t = 7, d = 7;
  ZcGePoint3d p(7, 7, 7);
  ZcGeVector3d v(7, 7, 7);
  EXPECT_EQ(empty.getEndParam(t), Zcad::eInvalidInput);
  EXPECT_EQ(empty.getDistAtParam(0.0, d), Zcad::eInvalidInput);
  EXPECT_EQ(empty.getPointAtParam(0.0, p), Zcad::eInvalidInput);
  EXPECT_EQ(empty.getPointAtDist(0.0, p), Zcad::eInvalidInput);
  EXPECT_EQ(empty.getFirstDeriv(ZcGePoint3d(), v), Zcad::eInvalidInput);
  EXPECT_EQ(t, 7.0);
  EXPECT_EQ(d, 7.0);
  EXPECT_TRUE(Near(p, ZcGePoint3d(7, 7, 7)));

  // Two equal points are one place, so this curve has length 0 and 0 is its only valid parameter
  // and distance. Tangents are given, yet they do not make it a curve.
  ZcDbSpline single(ZcGePoint3dArray{{4, 5, 6}, {4, 5, 6}}, ZcGeVector3d(1, 0, 0), ZcGeVector3d(0, 1, 0));
  ASSERT_EQ(single.getEndParam(t), Zcad::eOk);
  EXPECT_EQ(t, 0.0);
  ASSERT_EQ(single.getDistAtParam(0.0, d), Zcad::eOk);
  EXPECT_EQ(d, 0.0);
  ASSERT_EQ(single.getPointAtParam(0.0, p), Zcad::eOk);
  EXPECT_TRUE(Near(p, ZcGePoint3d(4, 5, 6)));
  ASSERT_EQ(single.getPointAtDist(0.0, p), Zcad::eOk);
  EXPECT_TRUE(Near(p, ZcGePoint3d(4, 5, 6)));
  EXPECT_EQ(single.getFirstDeriv(0.0, v), Zcad::eInvalidInput);  // a point has no direction
  EXPECT_EQ(single.getPointAtDist(1.0, p), Zcad::eInvalidInput);
}

// What a spline draws, drawn again and after its fit data change: each
// drawing is the one a new spline of the same fit data draws.
TEST(SplineDrawingTest, ADrawingIsTheOneOfANewSplineOfTheSameFitData) {
  // Draws into a fresh recorder and returns the points of the recorded primitive in order. The
  // lambda returns a value, so it can only use EXPECT, and the loop copes with any number of
  // primitives.
  const auto drawing = [](ZcDbSpline& spline) {
    ZcGiRecordingWorldDraw draw;
    EXPECT_TRUE(spline.worldDraw(&draw));
    EXPECT_EQ(draw.primitives().size(), 1u);
    std::vector<ZcGePoint3d> points;
    for (const ZcGiRecordedPrimitive& prim : draw.primitives()) {
      for (int i = 0; i < prim.points.length(); ++i) points.push_back(prim.points[i]);
    }
    return points;
  };
  const auto same = [](const std::vector<ZcGePoint3d>& a, const std::vector<ZcGePoint3d>& b) {
    // Compares the bytes instead of using a tolerance, so even a difference in the last bit, or
    // 0.0 against -0.0, counts. Sizes are compared first because memcmp reads a.size() points from
    // both.
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(ZcGePoint3d)) == 0;
  };
  const ZcGePoint3dArray first{{0, 0, 0}, {10, 8, 0}, {25, 10, 0}};
  const ZcGePoint3dArray second{{0, 0, 0}, {12, 3, 0}, {20, 9, 0}, {31, -4, 0}};
  const ZcGeVector3d start(1, 1, 0), end(0, -1, 0);
  ZcDbSpline spline(first, start, end);
  const std::vector<ZcGePoint3d> once = drawing(spline);
  EXPECT_TRUE(same(drawing(spline), once));
  // Changes the spline after it has drawn twice, so anything it keeps from the first fit data must
  // no longer influence the next drawing.
  ASSERT_EQ(spline.setFitData(second, start, end, 0.0), Zcad::eOk);
  ZcDbSpline fresh(second, start, end);
  EXPECT_TRUE(same(drawing(spline), drawing(fresh)));
  // Shows that the two sets of fit data really draw differently. Without this, the comparison with
  // the fresh spline would also pass for a drawing that had not changed.
  EXPECT_FALSE(same(drawing(spline), once));
}

// ---------------------------------------------------------------- the B-spline of the curve

// The B-spline's point at t by de Boor's algorithm (degree 3, clamped knots).
ZcGePoint3d deBoor(const ZcGePoint3dArray& control, const ZcGeDoubleArray& knots, double t) {
  // Span 3 is the first with a full set of four control points in clamped knots. The search stops
  // at the last span even when t equals the end parameter, so the end is evaluated there and no
  // index runs past the control points.
  int span = 3;
  while (span + 1 < knots.length() - 4 && t >= knots[span + 1]) ++span;
  std::vector<ZcGePoint3d> d;
  // Only four control points affect a cubic on one span: with span 3 they are 0 to 3, with span 4
  // they are 1 to 4.
  for (int j = 0; j < 4; ++j) d.push_back(control[span - 3 + j]);
  for (int r = 1; r <= 3; ++r) {
    // Runs downwards because d[j - 1] must still hold the value of the previous round when d[j] is
    // computed; counting up would mix two rounds.
    for (int j = 3; j >= r; --j) {
      const int i = span - 3 + j;
      const double den = knots[i + 4 - r] - knots[i];
      // The width is zero only if the span is empty, and then alpha is 0 instead of the NaN of
      // 0/0. At the end of the last span alpha is 1 in each round, which yields the last control
      // point.
      const double alpha = den > 0.0 ? (t - knots[i]) / den : 0.0;
      d[j] = d[j - 1] + (d[j] - d[j - 1]) * alpha;
    }
  }
  return d[3];
}

// One curve by its fit data; a zero start or end vector means that this end is free. The name
// appears in the trace of a failing case.
struct FitCase {
  const char* name;
  ZcGePoint3dArray fit;
  ZcGeVector3d start, end;
};

// The rows vary the number of points, which ends are free, the distance from the origin and
// repeats. The last row is also the only one with a point off the plane z = 0, which the DXF test
// needs for its planar flag.
const FitCase kFitCases[] = {
    {"seam with both tangents", {{0, 0, 0}, {10, 8, 0}, {25, 10, 0}, {40, 2, 0}, {50, -15, 0}}, {3, 3, 0}, {0, -5, 0}},
    {"free ends", {{0, 0, 0}, {10, 8, 0}, {25, 10, 0}, {40, 2, 0}}, {0, 0, 0}, {0, 0, 0}},
    {"one free end, far from the origin", {{1000, 1000, 0}, {1010, 1030, 0}, {1045, 1032, 0}}, {0, 0, 0}, {1, 0, 0}},
    {"two points", {{0, 0, 0}, {10, 5, 0}}, {1, 0, 0}, {0, 1, 0}},
    {"two points, free ends", {{0, 0, 0}, {10, 5, 0}}, {0, 0, 0}, {0, 0, 0}},
    {"three points on one line, free ends", {{0, 0, 0}, {3, 4, 0}, {9, 12, 0}}, {0, 0, 0}, {0, 0, 0}},
    {"repeated points", {{0, 0, 0}, {0, 0, 0}, {10, 5, 0}, {10, 5, 0}, {20, 0, 3}}, {1, 0, 0}, {0, -1, 0}},
};

// The knots and control points the spline gives are the curve it draws and
// measures: the B-spline at each parameter is the curve's point there.
TEST(SplineNurbsTest, TheBSplineIsTheCurve) {
  for (const FitCase& c : kFitCases) {
    SCOPED_TRACE(c.name);
    const ZcDbSpline spline(c.fit, c.start, c.end);
    int degree = 0;
    // Set to true beforehand, so the check for false passes only if the call really writes them.
    Adesk::Boolean rational = true, closed = true, periodic = true;
    ZcGePoint3dArray control;
    ZcGeDoubleArray knots, weights;
    double controlTol = 0.0, knotTol = 0.0;
    ASSERT_EQ(spline.getNurbsData(degree, rational, closed, periodic, control, knots, weights, controlTol, knotTol),
              Zcad::eOk);
    EXPECT_EQ(degree, 3);
    EXPECT_FALSE(rational || closed || periodic);
    EXPECT_TRUE(weights.isEmpty());
    EXPECT_GT(controlTol, 0.0);
    EXPECT_GT(knotTol, 0.0);
    // A B-spline has as many knots as control points plus degree plus one, here 3 + 1 = 4.
    ASSERT_EQ(knots.length(), control.length() + 4);
    double endParam = 0.0;
    ASSERT_EQ(spline.getEndParam(endParam), Zcad::eOk);
    // Clamped ends: the first four knots are 0 and the last four the end parameter, exactly. This
    // makes the B-spline start and end on its outer control points, and deBoor above depends on
    // it.
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(knots[i], 0.0);
      EXPECT_EQ(knots[knots.length() - 1 - i], endParam);
    }
    for (int i = 1; i < knots.length(); ++i) EXPECT_LE(knots[i - 1], knots[i]);
    for (int i = 0; i <= 200; ++i) {
      const double t = endParam * i / 200;
      ZcGePoint3d p;
      ASSERT_EQ(spline.getPointAtParam(t, p), Zcad::eOk);
      // The allowed error grows with the size of the curve: for the two points 11.18 apart it is
      // about 1.2e-8.
      EXPECT_LT(deBoor(control, knots, t).distanceTo(p), 1e-9 * (1.0 + endParam)) << "t = " << t;
    }
  }
  // A spline through one point is that point; one without fit points has none.
  const ZcDbSpline single(ZcGePoint3dArray{{4, 5, 6}, {4, 5, 6}}, ZcGeVector3d(), ZcGeVector3d());
  int degree = 0;
  Adesk::Boolean rational, closed, periodic;
  ZcGePoint3dArray control;
  ZcGeDoubleArray knots, weights;
  double controlTol, knotTol;
  ASSERT_EQ(single.getNurbsData(degree, rational, closed, periodic, control, knots, weights, controlTol, knotTol),
            Zcad::eOk);
  // A cubic cannot have fewer than four control points, so a single point is given as the same
  // point four times.
  ASSERT_EQ(control.length(), 4);
  for (const ZcGePoint3d& p : control) EXPECT_EQ(p, ZcGePoint3d(4, 5, 6));
  const ZcDbSpline empty(ZcGePoint3dArray{}, ZcGeVector3d(), ZcGeVector3d());
  EXPECT_EQ(empty.getNurbsData(degree, rational, closed, periodic, control, knots, weights, controlTol, knotTol),
            Zcad::eInvalidInput);
}

// The DXF record: the B-spline (degree 71, knot count 72 and knots 40,
// control point count 73 and points 10, the planar flag of 70) beside the fit
// data (count 74, points 11, tangents 12 and 13 where not zero). Reading takes
// the fit data, with or without the B-spline beside it.
TEST(SplineNurbsTest, DxfRecordFilesTheBSplineBesideTheFitData) {
  for (const FitCase& c : kFitCases) {
    SCOPED_TRACE(c.name);
    const ZcDbSpline spline(c.fit, c.start, c.end);
    ZcDbDxfFiler filer;
    ASSERT_EQ(spline.dxfOutFields(&filer), Zcad::eOk);
    std::vector<ZcDbDxfItem> own;  // the items after the spline's subclass marker
    bool inSpline = false;
    for (const ZcDbDxfItem& item : filer.items()) {
      // Each code 100 item switches collecting on or off, so items under another subclass marker
      // are not counted, and the marker itself is not kept either. Group codes can mean something
      // else in another section.
      if (item.code == 100) inSpline = std::get<ZcString>(item.value) == ZcString(L"AcDbSpline");
      else if (inSpline) own.push_back(item);
    }
    const auto count = [&own](int code) {
      return static_cast<int>(std::count_if(own.begin(), own.end(), [code](const auto& i) { return i.code == code; }));
    };
    // Gives the first item of that code, or -1 if there is none. std::get throws if the value is
    // held as another type, so the stored type is checked as well.
    const auto int16 = [&own](int code) {
      for (const ZcDbDxfItem& item : own)
        if (item.code == code) return static_cast<int>(std::get<Adesk::Int32>(item.value));
      return -1;
    };
    int degree = 0;
    Adesk::Boolean rational, closed, periodic;
    ZcGePoint3dArray control;
    ZcGeDoubleArray knots, weights;
    double controlTol, knotTol;
    spline.getNurbsData(degree, rational, closed, periodic, control, knots, weights, controlTol, knotTol);
    EXPECT_EQ(int16(71), 3);
    EXPECT_EQ(int16(72), knots.length());
    EXPECT_EQ(count(40), knots.length());
    EXPECT_EQ(int16(73), control.length());
    EXPECT_EQ(count(10), control.length());
    EXPECT_EQ(int16(74), c.fit.length());
    EXPECT_EQ(count(11), c.fit.length());
    // Among the cases only the one with repeated points, ending at z = 3, is not flat; it must
    // come without the flag.
    const bool flat = std::all_of(c.fit.begin(), c.fit.end(), [](const ZcGePoint3d& p) { return p.z == 0.0; });
    EXPECT_EQ(int16(70) & 8, flat ? 8 : 0);
    // A free end files no tangent at all instead of a zero vector: the case with one free end has
    // no code 12 but one code 13.
    EXPECT_EQ(count(12), c.start.isZeroLength() ? 0 : 1);
    EXPECT_EQ(count(13), c.end.isZeroLength() ? 0 : 1);
    // Separate positions in the knots and control points, which must appear in the record in the
    // order of their arrays. The values are compared exactly, as the filer holds doubles and not
    // text.
    int k = 0, p = 0;
    for (const ZcDbDxfItem& item : own) {
      if (item.code == 40) {
        EXPECT_EQ(std::get<double>(item.value), knots[k++]);
      } else if (item.code == 10) {
        EXPECT_EQ(std::get<ZcGePoint3d>(item.value), control[p++]);
      }
    }

    // Read back as it is, and with the fit data only: the same curve.
    std::vector<ZcDbDxfItem> fitOnly = filer.items();
    // Also drops the counts 72 and 73, so the shortened record does not announce knots and control
    // points it lacks. The fit points, their count and the tangents stay.
    std::erase_if(fitOnly, [](const ZcDbDxfItem& i) { return i.code == 40 || i.code == 10 || i.code == 72 || i.code == 73; });
    // The loop variable is a copy because the elements of an initializer list are const; the copy
    // can then be moved into the filer.
    for (std::vector<ZcDbDxfItem> items : {filer.items(), fitOnly}) {
      ZcDbDxfFiler in(std::move(items));
      // Starts without any fit points, so whatever the spline answers after reading comes from the
      // record.
      ZcDbSpline read(ZcGePoint3dArray{}, ZcGeVector3d(), ZcGeVector3d());
      ASSERT_EQ(read.dxfInFields(&in), Zcad::eOk);
      EXPECT_EQ(read.numFitPoints(), c.fit.length());
      double endParam = 0.0, readEnd = -1.0;
      spline.getEndParam(endParam);
      read.getEndParam(readEnd);
      EXPECT_EQ(readEnd, endParam);
      // Both ends and two places between. The points must be equal to the last bit, since both
      // curves are computed from the same fit data.
      for (double share : {0.0, 0.3, 0.71, 1.0}) {
        ZcGePoint3d want, got;
        spline.getPointAtParam(share * endParam, want);
        read.getPointAtParam(share * endParam, got);
        EXPECT_EQ(got, want);
      }
    }
  }
}

// Fit points so far out that the B-spline overflows: the record files the
// fit data alone, finite numbers only, and reads back as the same curve.
TEST(SplineNurbsTest, DxfRecordOfAnOverflowingBSplineHoldsTheFitDataOnly) {
  // The coordinates themselves are finite, but the square of 1e300 is far beyond the largest
  // double, about 1.8e308, so products of them become infinite.
  const ZcDbSpline spline(ZcGePoint3dArray{{0, 0, 0}, {1e300, 5e299, 0}, {2e300, 0, 0}}, ZcGeVector3d(1, 0, 0),
                          ZcGeVector3d(0, -1, 0));
  ZcDbDxfFiler filer;
  ASSERT_EQ(spline.dxfOutFields(&filer), Zcad::eOk);
  int fitPoints = 0;
  for (const ZcDbDxfItem& item : filer.items()) {
    // get_if gives a null pointer for an item of another type, so every item can be tried as a
    // number and then as a point.
    if (const auto* real = std::get_if<double>(&item.value)) {
      EXPECT_TRUE(std::isfinite(*real)) << item.code;
    }
    if (const auto* p = std::get_if<ZcGePoint3d>(&item.value)) {
      EXPECT_TRUE(std::isfinite(p->x) && std::isfinite(p->y) && std::isfinite(p->z)) << item.code;
    }
    EXPECT_NE(item.code, 40);
    fitPoints += item.code == 11 ? 1 : 0;
  }
  EXPECT_EQ(fitPoints, 3);
  ZcDbDxfFiler in(filer.items());
  ZcDbSpline read(ZcGePoint3dArray{}, ZcGeVector3d(), ZcGeVector3d());
  ASSERT_EQ(read.dxfInFields(&in), Zcad::eOk);
  EXPECT_EQ(read.numFitPoints(), 3);
}

}  // namespace
