// Arc construction, the arc ending on a tangent line, curve lengths, the
// sketch drawing functions and the spline holder.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "arc_tools.h"
#include "geometry.h"

namespace {

constexpr double kPi = 3.141592653589793;

void expectNear(const ZcGePoint3d& actual, const ZcGePoint3d& expected, double tol = 1e-9) {
  EXPECT_NEAR(actual.distanceTo(expected), 0.0, tol) << "(" << actual.x << ", " << actual.y << ", " << actual.z << ")";
}

// ---------------------------------------------------------------- ArcCalculator

TEST(ArcCalculator, DefaultsAreCentreOriginNormalZAndZeroes) {
  const ArcCalculator arc;
  EXPECT_EQ(arc.centre(), ZcGePoint3d::kOrigin);
  EXPECT_EQ(arc.normal(), ZcGeVector3d::kZAxis);
  EXPECT_EQ(arc.radius(), 0.0);
  EXPECT_EQ(arc.startAngle(), 0.0);
  EXPECT_EQ(arc.endAngle(), 0.0);
  EXPECT_FALSE(arc.isClockWise());
}

TEST(ArcCalculator, FromStartEndTangentRunsCounterClockwiseFromStartToEnd) {
  struct Case {
    ZcGePoint3d start, end, tangent;
    double startAngle, endAngle, midAngle;
  };
  const Case cases[] = {
      {{10, 0, 0}, {0, 10, 0}, {10, 10, 0}, 0.0, kPi / 2, kPi / 4},
      // the same circle the other way: the long way round
      {{0, 10, 0}, {10, 0, 0}, {10, 10, 0}, kPi / 2, 0.0, 5 * kPi / 4},
      // the tangent pointing the other way gives the same arc
      {{10, 0, 0}, {0, 10, 0}, {10, -10, 0}, 0.0, kPi / 2, kPi / 4},
  };
  for (const Case& c : cases) {
    const ArcCalculator arc = ArcCalculator::fromStartEndTangent(c.start, c.end, c.tangent, ZcGeVector3d::kZAxis);
    expectNear(arc.centre(), ZcGePoint3d(0, 0, 0));
    EXPECT_NEAR(arc.radius(), 10.0, 1e-12);
    EXPECT_NEAR(arc.startAngle(), c.startAngle, 1e-12);
    EXPECT_NEAR(arc.endAngle(), c.endAngle, 1e-12);
    EXPECT_NEAR(arc.midAngle(), c.midAngle, 1e-12);
    expectNear(arc.midPoint(), ZcGePoint3d(10 * std::cos(c.midAngle), 10 * std::sin(c.midAngle), 0));
    expectNear(arc.startPoint(), c.start);
    expectNear(arc.endPoint(), c.end);
  }
}

// The end and the tangent point count at the start's height: the arc lies in
// the XY plane through the start.
TEST(ArcCalculator, FromStartEndTangentBuildsTheArcAtTheHeightOfTheStart) {
  const ArcCalculator arc =
      ArcCalculator::fromStartEndTangent(ZcGePoint3d(10, 0, 7.5), ZcGePoint3d(0, 10, 0), ZcGePoint3d(10, 10, -2));
  expectNear(arc.centre(), ZcGePoint3d(0, 0, 7.5));
  EXPECT_NEAR(arc.radius(), 10.0, 1e-12);
  EXPECT_NEAR(arc.startAngle(), 0.0, 1e-12);
  EXPECT_NEAR(arc.endAngle(), kPi / 2, 1e-12);
}

TEST(ArcCalculator, FromStartEndTangentThrowsStatusThreeWithoutACentre) {
  const ZcGePoint3d s(0, 0, 0), e(10, 0, 0);
  for (const ZcGePoint3d& t : {ZcGePoint3d(5, 0, 0), ZcGePoint3d(-3, 0, 0), s}) {
    try {
      (void)ArcCalculator::fromStartEndTangent(s, e, t);
      ADD_FAILURE() << "no exception";
    } catch (Zcad::ErrorStatus status) {
      EXPECT_EQ(static_cast<int>(status), 3);
    }
  }
  EXPECT_THROW((void)ArcCalculator::fromStartEndTangent(s, s, ZcGePoint3d(0, 5, 0)), Zcad::ErrorStatus);
}

TEST(ArcCalculator, MidAngleOfEqualAnglesIsAFullSweep) {
  ArcCalculator arc = ArcCalculator::fromCentreRadiusAngles(ZcGePoint3d(1, 2, 3), 4.0, 0.5, 0.5);
  EXPECT_NEAR(arc.midAngle(), 0.5 + kPi, 1e-12);
  expectNear(arc.centre(), ZcGePoint3d(1, 2, 0));  // the host 2D arc has no z
  EXPECT_NEAR(arc.endAngleTimesRadius(), (0.5 + 2 * kPi) * 4.0, 1e-12);
}

TEST(ArcCalculator, AnglesAreMirroredWhenTheNormalIsNotZ) {
  ArcCalculator arc;
  EXPECT_TRUE(arc.setStartAngle(kPi / 4));
  EXPECT_DOUBLE_EQ(arc.startAngle(), kPi / 4);
  arc.setNormal(ZcGeVector3d(0, 0, -1));
  EXPECT_FALSE(arc.setStartAngle(kPi / 4));
  EXPECT_NEAR(arc.startAngle(), 3 * kPi / 4, 1e-15);
  EXPECT_FALSE(arc.setStartAngle(3 * kPi / 2));
  EXPECT_NEAR(arc.startAngle(), 3 * kPi / 2, 1e-15);
  EXPECT_FALSE(arc.setEndAngle(kPi));  // pi is not below pi: 3 pi - pi
  EXPECT_NEAR(arc.endAngle(), 2 * kPi, 1e-15);
  EXPECT_NEAR(arc.orientedAngle(0.0), kPi, 1e-15);
}

TEST(ArcCalculator, FromThreePointsFollowsTheNormalsConvention) {
  const ZcGePoint3d start(10, 0, 0), end(-10, 0, 0), through(0, 10, 0);
  const ArcCalculator up = ArcCalculator::fromThreePoints(start, end, through);
  expectNear(up.centre(), ZcGePoint3d(0, 0, 0));
  EXPECT_NEAR(up.radius(), 10.0, 1e-9);
  EXPECT_NEAR(up.startAngle(), 0.0, 1e-9);
  EXPECT_NEAR(up.endAngle(), kPi, 1e-9);
  const ArcCalculator down = ArcCalculator::fromThreePoints(start, end, through, ZcGeVector3d(0, 0, -1));
  EXPECT_EQ(down.normal(), ZcGeVector3d(0, 0, -1));
  EXPECT_NEAR(down.startAngle(), 2 * kPi, 1e-9);  // mirror(pi)
  EXPECT_NEAR(down.endAngle(), kPi, 1e-9);        // mirror(0)
}

TEST(ArcCalculator, FromCentreRadiusPointsAndTheSetters) {
  ArcCalculator arc = ArcCalculator::fromCentreRadiusPoints(ZcGePoint3d(0, 0, 0), 5.0, ZcGePoint3d(0, 3, 0),
                                                            ZcGePoint3d(-2, 0, 0));
  EXPECT_NEAR(arc.startAngle(), kPi / 2, 1e-12);
  EXPECT_NEAR(arc.endAngle(), kPi, 1e-12);
  EXPECT_NEAR(arc.unwrappedEndAngle(), kPi, 1e-12);
  expectNear(arc.endPoint(), ZcGePoint3d(-5, 0, 0));
  arc.setCentreXY(ZcGePoint2d(1, 1));
  EXPECT_NEAR(arc.setEndAngleTowards(ZcGePoint3d(1, -4, 7)), 3 * kPi / 2, 1e-12);
  EXPECT_NEAR(arc.setStartAngleTowards(ZcGePoint3d(6, 1, 0)), 0.0, 1e-12);
  EXPECT_NEAR(arc.midAngle(), 3 * kPi / 4, 1e-12);
}

TEST(ArcCalculator, FromStartLengthAndLineSearchesABoundedRangeOfRadii) {
  const ZcGePoint3d S(0, 10, 0), A(0, 0, 0), B(100, 0, 0);
  // Long enough: an arc of the wanted length that ends on the line.
  const ArcCalculator found = ArcCalculator::fromStartLengthAndLine(S, 30.0, A, B);
  EXPECT_GT(found.radius(), 0.0);
  EXPECT_GE((found.startAngle() - found.endAngle()) * found.radius(), 30.0 - 1e-5);
  EXPECT_NEAR(found.endPoint().y, 0.0, 1e-9);
  expectNear(found.startPoint(), S);
  // Not longer than a quarter circle onto the line, unreachable, no line, or
  // a start on the line (no arc for any radius): the default arc, no exception.
  for (const ArcCalculator& none : {ArcCalculator::fromStartLengthAndLine(S, 15.0, A, B),
                                    ArcCalculator::fromStartLengthAndLine(S, 1e9, A, B),
                                    ArcCalculator::fromStartLengthAndLine(S, 30.0, A, A),
                                    ArcCalculator::fromStartLengthAndLine(ZcGePoint3d(5, 0, 0), 30.0, A, B)}) {
    EXPECT_EQ(none.radius(), 0.0);
    EXPECT_EQ(none.centre(), ZcGePoint3d::kOrigin);
    EXPECT_EQ(none.startAngle(), 0.0);
    EXPECT_EQ(none.endAngle(), 0.0);
  }
}

// ---------------------------------------------------------------- arc by length

TEST(ArcEndingPoint, FirstRadiusLongEnoughGivesTheTouchingPoint) {
  ArcEndingPointByStartLengthAndTangent search;
  search.start = ZcGePoint3d(0, 10, 0);
  search.lineA = ZcGePoint3d(0, 0, 0);
  search.lineB = ZcGePoint3d(100, 0, 0);
  search.length = 15.0;  // the first candidate's quarter circle is 15.7...
  expectNear(search.endPoint(), ZcGePoint3d(10, 0, 0));
  search.length = 20.0;  // a larger radius is needed
  const ZcGePoint3d further = search.endPoint();
  EXPECT_GT(further.x, 10.0);
  EXPECT_NEAR(further.y, 0.0, 1e-12);
  // Without an answer the start stands for the end: what is built on it
  // stays where the garment is. No radius up to 100000 suffices for 1e9, and
  // a length that is not a number, or endless, is never reached either.
  for (double length : {1e9, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
    search.length = length;
    EXPECT_EQ(search.endPoint(), search.start) << length;
  }
}

TEST(ArcEndingPoint, CandidateWithoutAngleIsPassedOver) {
  // The start on the line: the first radius is 0, whose angle is undefined.
  const ArcEndingPointByStartLengthAndTangent search(ZcGePoint3d(0, 0, 0), 0.1, ZcGePoint3d(0, 0, 0),
                                                     ZcGePoint3d(100, 0, 0));
  expectNear(search.endPoint(), ZcGePoint3d(0.5, 0, 0));
}

// ---------------------------------------------------------------- free functions

TEST(CurveLength, BetweenTwoPointsOfAnArc) {
  const ZcGeCircArc2d circle(ZcGePoint2d(0, 0), 10.0);
  EXPECT_NEAR(curveLengthBetweenPoints(circle, ZcGePoint3d(10, 0, 0), ZcGePoint3d(0, 10, 5)), 5 * kPi, 1e-9);
  EXPECT_NEAR(curveLengthBetween(circle, ZcGePoint2d(0, 10), ZcGePoint2d(-10, 0)), 5 * kPi, 1e-9);
  EXPECT_EQ(pointFromXY(ZcGePoint2d(3, 4)), ZcGePoint3d(3, 4, 0));
}

// ---------------------------------------------------------------- sketch drawing

// A back-end that records the figures it is asked for.
class RecordingContext : public Grid_sketch_context {
 public:
  struct Arc {
    ZcGePoint3d start, middle, end;
  };
  bool polyline(ZcGePoint3dArray&) override { return true; }
  bool text(ZcString, const ZcGePoint3d&, int) override { return true; }
  void setColor(const ZcCmEntityColor&) override {}
  bool arc(const ZcGePoint3d& start, const ZcGePoint3d& middle, const ZcGePoint3d& end) override {
    arcs.push_back({start, middle, end});
    return true;
  }
  bool spline(ZcGePoint3dArray fitPoints, const ZcGeVector3d& startTangent, const ZcGeVector3d& endTangent) override {
    splinePoints = fitPoints;
    tangents = {startTangent, endTangent};
    return true;
  }
  bool ellipticalArc(const ZcGePoint3d& centre, double startAngle, double endAngle, double minorRadius,
                     double majorRadius) override {
    ellipseArgs = {centre.x, centre.y, startAngle, endAngle, minorRadius, majorRadius};
    return true;
  }
  bool ellipse(const ZcGePoint3d&, const ZcGeVector3d&, const ZcGeVector3d&, double, double, double) override {
    return true;
  }
  bool circle(const ZcGePoint3d&, double) override { return true; }

  std::vector<Arc> arcs;
  ZcGePoint3dArray splinePoints;
  std::vector<ZcGeVector3d> tangents;
  std::vector<double> ellipseArgs;
};

TEST(SketchDrawing, ArcsPassTheirThreePointsToTheBackEnd) {
  RecordingContext context;
  const double s = std::sqrt(0.5) * 10.0;
  EXPECT_TRUE(sketchArc3Points(&context, {1, 0, 0}, {0, 1, 0}, {-1, 0, 0}));
  EXPECT_TRUE(sketchArcBulge(&context, {0, 0, 0}, {10, 0, 0}, {0, 10, 0}));
  EXPECT_TRUE(sketchArcStartTangent(&context, {10, 0, 0}, {0, 10, 0}, {10, 10, 0}));
  EXPECT_TRUE(sketchTangentArc(&context, {10, 0, 0}, {0, 10, 0}, {10, 10, 0}));
  EXPECT_TRUE(sketchArcThroughPoint(&context, {10, 0, 0}, {0, 10, 0}, {10, 10, 0}));
  ASSERT_EQ(context.arcs.size(), 5u);
  expectNear(context.arcs[0].middle, ZcGePoint3d(0, 1, 0));
  // The bulge: the point |c p2| from c toward the chord's middle.
  expectNear(context.arcs[1].start, ZcGePoint3d(10, 0, 0));
  expectNear(context.arcs[1].middle, ZcGePoint3d(s, s, 0));
  expectNear(context.arcs[1].end, ZcGePoint3d(0, 10, 0));
  // Leaving (10, 0) upward toward (10, 10): the quarter about the origin.
  for (int i = 2; i < 5; ++i) {
    expectNear(context.arcs[i].start, ZcGePoint3d(10, 0, 0));
    expectNear(context.arcs[i].middle, ZcGePoint3d(s, s, 0));
    expectNear(context.arcs[i].end, ZcGePoint3d(0, 10, 0));
  }
}

TEST(SketchDrawing, EllipseArcAndSplineArguments) {
  RecordingContext context;
  EXPECT_TRUE(sketchEllipseArc(&context, {0, 0, 0}, {20, 0, 0}, {0, 10, 0}));
  ASSERT_EQ(context.ellipseArgs.size(), 6u);
  EXPECT_NEAR(context.ellipseArgs[2], 0.0, 1e-15);
  EXPECT_NEAR(context.ellipseArgs[3], kPi / 2, 1e-15);
  EXPECT_NEAR(context.ellipseArgs[4], 10.0, 1e-15);  // minor: |c p3|
  EXPECT_NEAR(context.ellipseArgs[5], 20.0, 1e-15);  // major: |c p2|

  ZcGePoint3dArray fit;
  fit.append(ZcGePoint3d(0, 0, 0));
  fit.append(ZcGePoint3d(5, 5, 0));
  EXPECT_TRUE(sketchSpline(&context, fit, ZcGeVector3d(1, 0, 0), ZcGeVector3d(0, 1, 0)));
  EXPECT_EQ(context.splinePoints, fit);
  ASSERT_EQ(context.tangents.size(), 2u);
  EXPECT_EQ(context.tangents[1], ZcGeVector3d(0, 1, 0));

  // Without a back-end nothing is drawn.
  EXPECT_FALSE(sketchArc3Points(static_cast<Grid_sketch_context*>(nullptr), {1, 0, 0}, {0, 1, 0}, {-1, 0, 0}));
  EXPECT_FALSE(sketchEllipseArc(static_cast<Grid_sketch_context*>(nullptr), {0, 0, 0}, {2, 0, 0}, {0, 1, 0}));
  EXPECT_FALSE(sketchSpline(static_cast<Grid_sketch_context*>(nullptr), fit, ZcGeVector3d(), ZcGeVector3d()));
}

// ---------------------------------------------------------------- SplineHolder

TEST(SplineHolder, WithoutFitPointsItHoldsNothing) {
  const SplineHolder empty(ZcGePoint3dArray(), ZcGeVector3d(1, 0, 0), ZcGeVector3d(1, 0, 0));
  EXPECT_FALSE(empty.hasSpline());
  EXPECT_EQ(empty.length(), 0.0);
  EXPECT_EQ(empty.pointAtParam(1.0), ZcGePoint3d::kOrigin);
  EXPECT_EQ(empty.tangentAt(ZcGePoint3d(1, 1, 0)), ZcGeVector3d::kIdentity);
}

TEST(SplineHolder, MeasuresAndSamplesItsSpline) {
  ZcGePoint3dArray fit;
  fit.append(ZcGePoint3d(0, 0, 0));
  fit.append(ZcGePoint3d(5, 0, 0));
  fit.append(ZcGePoint3d(10, 0, 0));
  SplineHolder holder = makeFitSpline(fit, ZcGeVector3d(2, 0, 0), ZcGeVector3d(1, 0, 0));
  ASSERT_TRUE(holder.hasSpline());
  EXPECT_NEAR(holder.length(), 10.0, 1e-6);
  expectNear(holder.pointAtParam(5.0), ZcGePoint3d(5, 0, 0), 1e-6);
  const ZcGeVector3d tangent = holder.tangentAt(ZcGePoint3d(3, 1, 0));
  EXPECT_NEAR(tangent.length(), 1.0, 1e-12);
  EXPECT_NEAR(tangent.x, 1.0, 1e-6);
  EXPECT_EQ(holder.pointAtParam(1e6), ZcGePoint3d::kOrigin);  // the host refuses the parameter

  SplineHolder moved(std::move(holder));
  EXPECT_FALSE(holder.hasSpline());
  EXPECT_NEAR(moved.length(), 10.0, 1e-6);
  moved.releaseHeldEntity();
  EXPECT_FALSE(moved.hasSpline());
  EXPECT_EQ(moved.length(), 0.0);
}

}  // namespace

TEST(SplineHolder, TangentAtADistanceIsTheTangentAtThePointThere) {
  ZcGePoint3dArray fit;
  fit.append(ZcGePoint3d(0, 0, 0));
  fit.append(ZcGePoint3d(40, 25, 0));
  fit.append(ZcGePoint3d(100, 10, 0));
  const SplineHolder holder(fit, ZcGeVector3d(1, 1, 0), ZcGeVector3d(1, -1, 0));
  for (double d : {0.0, 17.5, 60.0, holder.length(), -5.0, holder.length() + 50.0}) {
    SCOPED_TRACE(d);
    const ZcGeVector3d byDistance = holder.tangentAtDistance(d);
    const ZcGeVector3d byPoint = holder.tangentAt(holder.pointAtDistance(d));
    EXPECT_NEAR(byDistance.x, byPoint.x, 1e-6);
    EXPECT_NEAR(byDistance.y, byPoint.y, 1e-6);
    EXPECT_NEAR(byDistance.length(), 1.0, 1e-12);
  }
  const SplineHolder empty(ZcGePoint3dArray(), ZcGeVector3d::kXAxis, ZcGeVector3d::kXAxis);
  EXPECT_TRUE(empty.tangentAtDistance(1.0).isEqualTo(ZcGeVector3d::kIdentity));
}

// ---------------------------------------------------------------- tangent arc end by length

namespace {

// The search tried step by step, as the constructions describe it: the
// first radius h, h + 0.5, ... (up to the bound) whose arc is long enough.
TangentArcEnd steppedReference(const ZcGePoint3d& P, const ZcGePoint3d& A, const ZcGePoint3d& B, double target) {
  TangentArcEnd answer;
  const double h = distanceToLine(P, A, B);
  answer.distance = h;
  if (!std::isfinite(target) || !(target - 1.5707963267948966 * h > 1e-5)) return answer;
  const ZcGePoint3d F = perpendicularFoot(P, A, B);
  const ZcGeVector3d u = unitVector(A, B);
  for (long k = 0; h + 0.5 * static_cast<double>(k) <= 100000.0; ++k) {
    const ZcGePoint3d E = F + (h + 0.5 * static_cast<double>(k)) * u;
    ArcCalculator arc;
    try {
      arc = ArcCalculator::fromStartEndTangent(E, P, E + u);
    } catch (Zcad::ErrorStatus) {
      answer.outcome = TangentArcEnd::Outcome::kFailed;
      return answer;
    }
    const ZcGeCircArc2d measured(P.convert2d(), arc.shorterMidPoint().convert2d(), E.convert2d());
    const double L = curveLengthBetween(measured, E, P);
    if (!(target - L > 1e-5)) {
      answer.outcome = TangentArcEnd::Outcome::kFound;
      answer.end = E;
      answer.length = L;
      return answer;
    }
  }
  return answer;
}

}  // namespace

TEST(TangentArcEndByLength, FindsTheFirstLongEnoughStepAsTheSteppedSearchDoes) {
  const ZcGePoint3d A(0, 0, 0);
  const ZcGePoint3d B(1, 0, 0);
  const struct {
    ZcGePoint3d fixed;
    double target;
  } kCases[] = {
      {{0, -10.7, 0}, 50.0},  {{0, -10.7, 0}, 16.9},  {{5, -3, 0}, 1000.0}, {{0, 12, 0}, 30.0},
      {{0, -0.5, 0}, 7.25},   {{-3, -40, 0}, 64.0},   {{0, -10, 0}, 5000.0},
  };
  for (const auto& c : kCases) {
    const TangentArcEnd expected = steppedReference(c.fixed, A, B, c.target);
    const TangentArcEnd found = tangentArcEndByLength(c.fixed, A, B, c.target);
    ASSERT_EQ(found.outcome, expected.outcome) << c.target;
    if (found.outcome != TangentArcEnd::Outcome::kFound) continue;
    EXPECT_NEAR(found.end.x, expected.end.x, 1e-9) << c.target;
    EXPECT_NEAR(found.end.y, expected.end.y, 1e-9);
    EXPECT_NEAR(found.length, expected.length, 1e-9);
    EXPECT_FALSE(c.target - found.length > 1e-5);
  }
}

// The arc from E to P is measured the way round that a drawing of it shows,
// the shorter one, whichever side of the line P lies on. Worked by hand for
// P at height 12 above or below the X axis: the circle through E = (r, 0)
// tangent to the axis there has the radius c = (r^2 + 144) / 24, and the
// shorter arc to P the length 2 c asin(|E P| / 2c): 29.9858 at r = 26.5 and
// 30.4258 at r = 27, the first trial to reach 30. Counter-clockwise from E,
// the arc to P above the axis would run the long way round, through the
// circle's zero direction: 56.5487 (three quarters of the circle) already
// at the first trial, r = 12.
TEST(TangentArcEndByLength, MeasuresTheShorterArcOnEitherSideOfTheLine) {
  const ZcGePoint3d A(0, 0, 0);
  const ZcGePoint3d B(1, 0, 0);
  for (const ZcGePoint3d P : {ZcGePoint3d(0, 12, 0), ZcGePoint3d(0, -12, 0)}) {
    const TangentArcEnd found = tangentArcEndByLength(P, A, B, 30.0);
    ASSERT_EQ(found.outcome, TangentArcEnd::Outcome::kFound) << P.y;
    EXPECT_NEAR(found.end.x, 27.0, 1e-9) << P.y;
    EXPECT_NEAR(found.end.y, 0.0, 1e-9) << P.y;
    EXPECT_NEAR(found.length, 30.4258, 1e-4) << P.y;
  }
}

TEST(ArcCalculatorShorterMidPoint, IsTheMiddleOfTheShorterWayRound) {
  constexpr double kDegree = 3.141592653589793 / 180.0;
  const ZcGePoint3d centre(1, 2, 0);
  const ZcGeTol tight(1e-9, 1e-9);
  // Counter-clockwise from 350 to 10 degrees: the shorter way, through 0.
  const ArcCalculator across = ArcCalculator::fromCentreRadiusAngles(centre, 5.0, 350.0 * kDegree, 10.0 * kDegree);
  EXPECT_TRUE(across.shorterMidPoint().isEqualTo(ZcGePoint3d(6, 2, 0), tight));
  // Counter-clockwise from 10 to 350 degrees is the long way: the middle of
  // the shorter one lies opposite its middle, at 0 degrees again.
  const ArcCalculator around = ArcCalculator::fromCentreRadiusAngles(centre, 5.0, 10.0 * kDegree, 350.0 * kDegree);
  EXPECT_TRUE(around.midPoint().isEqualTo(ZcGePoint3d(-4, 2, 0), tight));
  EXPECT_TRUE(around.shorterMidPoint().isEqualTo(ZcGePoint3d(6, 2, 0), tight));
}

TEST(TangentArcEndByLength, MakesNoTrialForTheQuarterCircleANonFiniteTargetOrBeyondTheBound) {
  const ZcGePoint3d A(0, 0, 0);
  const ZcGePoint3d B(1, 0, 0);
  const ZcGePoint3d P(0, -10, 0);
  for (const double target : {15.7, 1.0, std::numeric_limits<double>::quiet_NaN(),
                              std::numeric_limits<double>::infinity()}) {
    const TangentArcEnd found = tangentArcEndByLength(P, A, B, target);
    EXPECT_EQ(found.outcome, TangentArcEnd::Outcome::kNoTrial) << target;
    EXPECT_EQ(found.end, ZcGePoint3d(10, 0, 0)) << "the first trial's end, h along the line from the foot";
    EXPECT_DOUBLE_EQ(found.distance, 10.0);
  }
  // A target no radius up to the bound reaches.
  EXPECT_EQ(tangentArcEndByLength(ZcGePoint3d(0, -40000, 0), A, B, 1e12).outcome, TangentArcEnd::Outcome::kNoTrial);
  // Far out the arc of a near point has no centre any more: the search stops there.
  EXPECT_EQ(tangentArcEndByLength(P, A, B, 1e12).outcome,
            steppedReference(P, A, B, 1e12).outcome);
  // The fixed point on the line: no arc can be built.
  EXPECT_EQ(tangentArcEndByLength(ZcGePoint3d(2, 0, 0), A, B, 50.0).outcome, TangentArcEnd::Outcome::kFailed);
  EXPECT_EQ(tangentArcEndByLength(P, A, A, 50.0).outcome, TangentArcEnd::Outcome::kNoTrial);
}
