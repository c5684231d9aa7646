#include "arc_tools.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <typeinfo>

#include "finite_numbers.h"
#include "geometry.h"
#include "grid_sketch.h"
#include "spline_cache.h"
#include "uige.h"
#include "zcdbents.h"
#include "zcutil.h"

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kTwoPi = 6.283185307179586;
constexpr double kThreePi = 9.42477796076938;
constexpr double kHalfPi = kPi / 2.0;

// The stepped searches try radii from their first one up to this bound.
constexpr double kLargestRadius = 100000.0;
constexpr double kRadiusStep = 0.5;

// pi - x brought into the range above 0.
double mirror(double x) { return x < kPi ? kPi - x : kThreePi - x; }

ZcGePoint3d flat(const ZcGePoint3d& p) { return {p.x, p.y, 0.0}; }

// The angle of the direction from a to b in the XY plane.
double angleFromTo(const ZcGePoint3d& a, const ZcGePoint3d& b) {
  const ZcGePoint3d fa = flat(a);
  const ZcGePoint3d fb = flat(b);
  return zcutAngle(asDblArray(fa), asDblArray(fb));
}

}  // namespace

// ---------------------------------------------------------------- ArcCalculator

ArcCalculator::ArcCalculator() = default;
ArcCalculator::~ArcCalculator() = default;

bool ArcCalculator::normalIsZ() const { return normal_.isEqualTo(ZcGeVector3d::kZAxis); }

double ArcCalculator::orientedAngle(double angle) const { return normalIsZ() ? angle : mirror(angle); }

ArcCalculator ArcCalculator::fromThreePoints(const ZcGePoint3d& start, const ZcGePoint3d& end,
                                             const ZcGePoint3d& through, const ZcGeVector3d& normal) {
  const ZcGeCircArc3d hostArc(start, through, end);
  ArcCalculator arc;
  arc.centre_ = hostArc.center();
  arc.radius_ = hostArc.radius();
  arc.normal_ = normal;
  const double f = angleFromTo(arc.centre_, hostArc.startPoint());
  const double h = angleFromTo(arc.centre_, hostArc.endPoint());
  if (arc.normalIsZ()) {
    arc.startAngle_ = f;
    arc.endAngle_ = h;
  } else {
    arc.startAngle_ = mirror(h);
    arc.endAngle_ = mirror(f);
  }
  return arc;
}

std::optional<ArcCalculator> ArcCalculator::tryStartEndTangent(const ZcGePoint3d& start, const ZcGePoint3d& rawEnd,
                                                               const ZcGePoint3d& rawTangentPoint) {
  // The arc lies in the XY plane through the start: the end and the tangent
  // point are taken at the start's height (points at another z, such as
  // those of 2D intersections at z 0 under a raised base point, would
  // otherwise give lines that pass each other without meeting).
  const ZcGePoint3d end(rawEnd.x, rawEnd.y, start.z);
  const ZcGePoint3d tangentPoint(rawTangentPoint.x, rawTangentPoint.y, start.z);
  const ZcGeVector3d n1 = (tangentPoint - start).perpVector();
  const ZcGeVector3d n2 = (end - start).perpVector();
  const ZcGePoint3d m = ::midPoint(start, end);
  const ZcGeLine3d normalAtStart(start, start + n1);
  const ZcGeLine3d bisector(m, m + n2);
  ZcGePoint3d centre;
  if (!normalAtStart.intersectWith(bisector, centre, ZcGeContext::gTol)) return std::nullopt;
  ArcCalculator arc;
  arc.centre_ = centre;
  arc.radius_ = centre.distanceTo(start);
  arc.startAngle_ = angleFromTo(centre, start);
  arc.endAngle_ = angleFromTo(centre, end);
  return arc;
}

ArcCalculator ArcCalculator::fromStartEndTangent(const ZcGePoint3d& start, const ZcGePoint3d& end,
                                                 const ZcGePoint3d& tangentPoint, const ZcGeVector3d&) {
  std::optional<ArcCalculator> arc = tryStartEndTangent(start, end, tangentPoint);
  if (!arc) throw Zcad::eInvalidInput;
  return *arc;
}

ArcCalculator ArcCalculator::fromCentreRadiusPoints(const ZcGePoint3d& centre, double radius,
                                                    const ZcGePoint3d& startPoint, const ZcGePoint3d& endPoint) {
  ArcCalculator arc;
  arc.centre_ = centre;
  arc.radius_ = radius;
  arc.startAngle_ = angleFromTo(centre, startPoint);
  arc.endAngle_ = angleFromTo(centre, endPoint);
  return arc;
}

ArcCalculator ArcCalculator::fromCentreRadiusAngles(const ZcGePoint3d& centre, double radius, double startAngle,
                                                    double endAngle) {
  const ZcGeCircArc2d hostArc(ZcGePoint2d(centre.x, centre.y), radius, startAngle, endAngle, ZcGeVector2d::kXAxis,
                              false);
  ArcCalculator arc;
  arc.centre_.set(hostArc.center().x, hostArc.center().y, 0.0);
  arc.radius_ = hostArc.radius();
  arc.startAngle_ = hostArc.startAng();
  arc.endAngle_ = hostArc.endAng();
  return arc;
}

ArcCalculator ArcCalculator::fromStartLengthAndLine(const ZcGePoint3d& start, double length, const ZcGePoint3d& lineA,
                                                    const ZcGePoint3d& lineB) {
  const ArcCalculator none;  // the answer when there is none
  if (!isFinite(start) || !isFinite(lineA) || !isFinite(lineB) || !std::isfinite(length)) return none;
  if (lineA.isEqualTo(lineB)) return none;  // no line, no direction to end along
  double r = distanceToLine(start, lineA, lineB);
  const ZcGeVector3d u = unitVector(lineA, lineB);
  const ZcGePoint3d foot = perpendicularFoot(start, lineA, lineB);
  if (!(length - r * kHalfPi > 1e-5)) return none;
  // The search grows the radius until the arc is long enough; it gives up
  // (the default arc) once the radius passes the bound.
  for (; r <= kLargestRadius; r += kRadiusStep) {
    const ZcGePoint3d endPoint = foot + r * u;
    const std::optional<ArcCalculator> candidate = tryStartEndTangent(start, endPoint, endPoint + u);
    if (!candidate) continue;  // no arc for this radius (its end in line with the start): try the next one
    if (!(length - (candidate->startAngle_ - candidate->endAngle_) * candidate->radius_ > 1e-5)) return *candidate;
  }
  return none;
}

double ArcCalculator::midAngle() const {
  const double sweep = startAngle_ < endAngle_ ? endAngle_ - startAngle_ : kTwoPi - startAngle_ + endAngle_;
  return orientedAngle(startAngle_ + sweep / 2.0);
}

ZcGePoint3d ArcCalculator::midPoint() const {
  const double m = midAngle();
  return {centre_.x + radius_ * std::cos(m), centre_.y + radius_ * std::sin(m), centre_.z};
}

ZcGePoint3d ArcCalculator::shorterMidPoint() const {
  const ZcGePoint3d m = midPoint();
  const double sweep = startAngle_ < endAngle_ ? endAngle_ - startAngle_ : kTwoPi - startAngle_ + endAngle_;
  if (!(sweep > kPi)) return m;
  return {2.0 * centre_.x - m.x, 2.0 * centre_.y - m.y, m.z};
}

ZcGePoint3d ArcCalculator::startPoint() const {
  return {centre_.x + radius_ * std::cos(startAngle_), centre_.y + radius_ * std::sin(startAngle_), centre_.z};
}

ZcGePoint3d ArcCalculator::endPoint() const {
  return {centre_.x + radius_ * std::cos(endAngle_), centre_.y + radius_ * std::sin(endAngle_), centre_.z};
}

double ArcCalculator::unwrappedEndAngle() const {
  return orientedAngle(endAngle_ > startAngle_ ? endAngle_ : endAngle_ + kTwoPi);
}

double ArcCalculator::endAngleTimesRadius() const { return unwrappedEndAngle() * radius_; }

bool ArcCalculator::setStartAngle(double angle) {
  startAngle_ = orientedAngle(angle);
  return normalIsZ();
}

bool ArcCalculator::setEndAngle(double angle) {
  endAngle_ = orientedAngle(angle);
  return normalIsZ();
}

double ArcCalculator::setStartAngleTowards(const ZcGePoint3d& point) {
  startAngle_ = angleFromTo(centre_, point);
  return startAngle_;
}

double ArcCalculator::setEndAngleTowards(const ZcGePoint3d& point) {
  endAngle_ = angleFromTo(centre_, point);
  return endAngle_;
}

bool ArcCalculator::isClockWise() const {
  const ZcGeCircArc2d hostArc(ZcGePoint2d(centre_.x, centre_.y), radius_, startAngle_, endAngle_,
                              ZcGeVector2d::kXAxis, false);
  return hostArc.isClockWise();
}

// ---------------------------------------------------------------- arc by length

ZcGePoint3d ArcEndingPointByStartLengthAndTangent::endPoint() const {
  const ZcGePoint3d& S = start;
  const double r0 = distanceToLine(S, lineA, lineB);
  const ZcGeVector3d t = unitVector(lineA, lineB);
  ZcGeVector3d n = t;
  n.rotateBy(kHalfPi, ZcGeVector3d::kZAxis);
  const ZcGePoint3d F = perpendicularFoot(S, lineA, lineB);
  // A length that is not a number (or is endless) is never exceeded: no
  // trial. Without an answer the arc's own start stands for its end, so
  // that what is built on it stays where the garment is.
  if (!std::isfinite(length) || !std::isfinite(r0) || !isFinite(F)) return S;
  // With the foot on B "toward B" has no direction; the line's own one serves.
  const bool footOnB = F.isEqualTo(lineB);
  for (double r = r0;; ) {
    const ZcGePoint3d R = footOnB ? F + r * t : pointTowards(F, lineB, r);
    const ZcGePoint3d C = R + r * n;
    const ZcGeVector3d toS = S - C;
    const ZcGeVector3d toR = R - C;
    const double lengths = toS.length() * toR.length();
    if (lengths > 0.0) {
      // Rounding may carry the cosine just past +-1.
      const double cosine = std::clamp(toS.dotProduct(toR) / lengths, -1.0, 1.0);
      if (r * std::acos(cosine) > length) return R;
    }
    r += kRadiusStep;
    if (r > kLargestRadius) return S;
  }
}

// ---------------------------------------------------------------- tangent arc end by length

TangentArcEnd tangentArcEndByLength(const ZcGePoint3d& fixed, const ZcGePoint3d& lineA, const ZcGePoint3d& lineB,
                                    double target) {
  TangentArcEnd answer;
  const double h = distanceToLine(fixed, lineA, lineB);
  answer.distance = h;
  if (!std::isfinite(h) || !isFinite(fixed)) return answer;
  const ZcGePoint3d foot = perpendicularFoot(fixed, lineA, lineB);
  const ZcGeVector3d u = unitVector(lineA, lineB);
  if (!isFinite(foot)) return answer;
  // Unless a trial answers, the first trial's end stands for E: on the line,
  // where the construction expects it.
  if (const ZcGePoint3d firstEnd = foot + h * u; isFinite(firstEnd)) answer.end = firstEnd;
  if (!std::isfinite(target) || lineA.isEqualTo(lineB)) return answer;
  if (!(target - kHalfPi * h > 1e-5)) return answer;
  if (h > kLargestRadius) return answer;
  // The trials are numbered from 0 (radius h) to the last one within the
  // bound. The stepped search stops at the first trial that is long enough or
  // whose arc cannot be built (far out the two lines of the arc's centre turn
  // parallel); both only grow more likely with the radius, so that first trial
  // is found by growing the step and then halving the range.
  const long last = static_cast<long>((kLargestRadius - h) / kRadiusStep);
  struct Trial {
    bool stops = false;  // long enough, or not built
    bool built = false;
    ZcGePoint3d end;
    double length = 0.0;
  };
  const auto trial = [&](long k) {
    Trial t;
    t.end = foot + (h + kRadiusStep * static_cast<double>(k)) * u;
    try {
      const ArcCalculator arc = ArcCalculator::fromStartEndTangent(t.end, fixed, t.end + u);
      const ZcGeCircArc2d measured(fixed.convert2d(), arc.shorterMidPoint().convert2d(), t.end.convert2d());
      t.length = curveLengthBetween(measured, t.end, fixed);
      t.built = true;
      t.stops = !(target - t.length > 1e-5);
    } catch (Zcad::ErrorStatus) {
      t.stops = true;
    }
    return t;
  };
  Trial first = trial(0);
  if (!first.stops) {
    long going = 0;    // a trial that does not stop
    long stopped = -1;  // a trial that stops
    for (long step = 1; stopped < 0; step *= 2) {
      const long k = std::min(going + step, last);
      Trial t = trial(k);
      if (t.stops) {
        stopped = k;
        first = t;
      } else if (k == last) {
        return answer;  // none stops within the bound
      } else {
        going = k;
      }
    }
    while (stopped - going > 1) {
      const long k = going + (stopped - going) / 2;
      Trial t = trial(k);
      if (t.stops) {
        stopped = k;
        first = t;
      } else {
        going = k;
      }
    }
  }
  if (!first.built) {
    answer.outcome = TangentArcEnd::Outcome::kFailed;
    return answer;
  }
  answer.outcome = TangentArcEnd::Outcome::kFound;
  answer.end = first.end;
  answer.length = first.length;
  return answer;
}

// ---------------------------------------------------------------- free functions

double curveLengthBetween(const ZcGeCurve2d& curve, const ZcGePoint2d& p1, const ZcGePoint2d& p2) {
  const double from = curve.paramOf(p1, ZcGeContext::gTol);
  const double to = curve.paramOf(p2, ZcGeContext::gTol);
  return curve.length(from, to, ZcGeContext::gTol.equalPoint());
}

double curveLengthBetween(const ZcGeCurve2d& curve, const ZcGePoint3d& p1, const ZcGePoint3d& p2) {
  return curveLengthBetween(curve, p1.convert2d(), p2.convert2d());
}

double curveLengthBetweenPoints(ZcGeCircArc2d arc, const ZcGePoint3d& p1, const ZcGePoint3d& p2) {
  return curveLengthBetween(arc, p1, p2);
}

ZcGePoint3d pointFromXY(const ZcGePoint2d& point) { return {point.x, point.y, 0.0}; }

// ---------------------------------------------------------------- sketch drawing

DrawContextRef::DrawContextRef(const DynamicGrid_sketch& sketch) : context(sketch.context()) {}

bool sketchArc3Points(DrawContextRef ref, const ZcGePoint3d& p1, const ZcGePoint3d& p2, const ZcGePoint3d& p3) {
  return ref.context ? ref.context->arc(p1, p2, p3) : false;
}

bool sketchArcBulge(DrawContextRef ref, const ZcGePoint3d& c, const ZcGePoint3d& p2, const ZcGePoint3d& p3) {
  const ZcGePoint3d q = pointTowards(c, midPoint(p2, p3), c.distanceTo(p2));
  return sketchArc3Points(ref, p2, q, p3);
}

bool sketchArcStartTangent(DrawContextRef ref, const ZcGePoint3d& p1, const ZcGePoint3d& p2, const ZcGePoint3d& p3) {
  return sketchArc3Points(ref, p1, arcMidPoint(p1, p2, p3), p2);
}

bool sketchTangentArc(DrawContextRef ref, const ZcGePoint3d& start, const ZcGePoint3d& end,
                      const ZcGePoint3d& directionPoint) {
  return sketchArcStartTangent(ref, start, end, directionPoint);
}

bool sketchArcThroughPoint(DrawContextRef ref, const ZcGePoint3d& start, const ZcGePoint3d& end,
                           const ZcGePoint3d& directionPoint) {
  return sketchArcStartTangent(ref, start, end, directionPoint);
}

bool sketchEllipseArc(DrawContextRef ref, const ZcGePoint3d& c, const ZcGePoint3d& p2, const ZcGePoint3d& p3) {
  if (!ref.context) return false;
  const double startAngle = zcutAngle(asDblArray(c), asDblArray(p2));
  const double endAngle = zcutAngle(asDblArray(c), asDblArray(p3));
  return ref.context->ellipticalArc(c, startAngle, endAngle, c.distanceTo(p3), c.distanceTo(p2));
}

bool sketchSpline(DrawContextRef ref, ZcGePoint3dArray fitPoints, const ZcGeVector3d& startTangent,
                  const ZcGeVector3d& endTangent) {
  // The back-end takes the copy of the caller's points this function holds.
  const bool drawn = ref.context ? ref.context->spline(std::move(fitPoints), startTangent, endTangent) : false;
  fitPoints.removeAll();
  return drawn;
}

bool sketchSpline(DrawContextRef ref, std::span<const ZcGePoint3d> fitPoints, const ZcGeVector3d& startTangent,
                  const ZcGeVector3d& endTangent) {
  if (!ref.context) return false;
  // Exactly the world draw's back-end draws a kept spline as its own spline
  // would draw; any other back-end gets the fit points in an array.
  if (typeid(*ref.context) == typeid(Grid_sketch_wordlDraw)) {
    return static_cast<Grid_sketch_wordlDraw*>(ref.context)->drawSpline(fitPoints, startTangent, endTangent);
  }
  ZcGePoint3dArray points(static_cast<int>(fitPoints.size()));
  for (const ZcGePoint3d& p : fitPoints) points.append(p);
  return sketchSpline(ref, std::move(points), startTangent, endTangent);
}

// ---------------------------------------------------------------- SplineHolder

SplineHolder::SplineHolder(ZcGePoint3dArray fitPoints, const ZcGeVector3d& startTangent,
                           const ZcGeVector3d& endTangent) {
  hold(std::span<const ZcGePoint3d>(fitPoints.asArrayPtr(), static_cast<std::size_t>(fitPoints.length())),
       startTangent, endTangent);
  fitPoints.removeAll();
}

SplineHolder::SplineHolder(std::span<const ZcGePoint3d> fitPoints, const ZcGeVector3d& startTangent,
                           const ZcGeVector3d& endTangent) {
  hold(fitPoints, startTangent, endTangent);
}

void SplineHolder::hold(std::span<const ZcGePoint3d> fitPoints, const ZcGeVector3d& startTangent,
                        const ZcGeVector3d& endTangent) {
  if (fitPoints.empty()) return;
  kept_ = splinecache::fittedForCalculation(fitPoints, startTangent, endTangent);
  if (kept_) {
    splinecache::pin(kept_);
    spline_ = splinecache::splineOf(kept_);
    return;
  }
  ZcGePoint3dArray points(static_cast<int>(fitPoints.size()));
  for (const ZcGePoint3d& p : fitPoints) points.append(p);
  spline_ = new ZcDbSpline(points, startTangent, endTangent, 4, 0.0);
}

SplineHolder::SplineHolder(SplineHolder&& other) noexcept
    : spline_(std::exchange(other.spline_, nullptr)), kept_(std::exchange(other.kept_, nullptr)) {}

SplineHolder& SplineHolder::operator=(SplineHolder&& other) noexcept {
  if (this != &other) {
    releaseHeldEntity();
    spline_ = std::exchange(other.spline_, nullptr);
    kept_ = std::exchange(other.kept_, nullptr);
  }
  return *this;
}

SplineHolder::~SplineHolder() { releaseHeldEntity(); }

void SplineHolder::releaseHeldEntity() {
  if (kept_) {
    splinecache::unpin(kept_);
  } else {
    delete spline_;
  }
  spline_ = nullptr;
  kept_ = nullptr;
}

ZcGeVector3d SplineHolder::tangentAt(const ZcGePoint3d& point) const {
  if (!spline_) return ZcGeVector3d::kIdentity;
  ZcGeVector3d derivative;
  if (spline_->getFirstDeriv(point, derivative) != Zcad::eOk) return ZcGeVector3d::kIdentity;
  return derivative.normalize(ZcGeContext::gTol);
}

ZcGePoint3d SplineHolder::startPoint() const {
  ZcGePoint3d point = ZcGePoint3d::kOrigin;
  if (spline_ && spline_->getStartPoint(point) != Zcad::eOk) point = ZcGePoint3d::kOrigin;
  return point;
}

ZcGePoint3d SplineHolder::pointAtParam(double t) const {
  ZcGePoint3d point;
  if (!spline_ || spline_->getPointAtParam(t, point) != Zcad::eOk) return startPoint();
  return point;
}

ZcGePoint3d SplineHolder::pointAtDistance(double d) const {
  if (!spline_) return startPoint();
  const double total = length();
  // NaN and negative distances go to the start, those past the end to the end.
  const double along = d > 0.0 ? (d < total ? d : total) : 0.0;
  ZcGePoint3d point;
  if (spline_->getPointAtDist(along, point) != Zcad::eOk) return startPoint();
  return point;
}

ZcGeVector3d SplineHolder::tangentAtDistance(double d) const {
  if (!spline_) return ZcGeVector3d::kIdentity;
  const double total = length();
  const double along = d > 0.0 ? (d < total ? d : total) : 0.0;
  double param = 0.0;
  ZcGeVector3d derivative;
  if (spline_->getParamAtDist(along, param) != Zcad::eOk || spline_->getFirstDeriv(param, derivative) != Zcad::eOk) {
    return ZcGeVector3d::kIdentity;
  }
  return derivative.normalize(ZcGeContext::gTol);
}

void SplineHolder::pointAndTangentAtDistance(double d, ZcGePoint3d& point, ZcGeVector3d& tangent) const {
  point = startPoint();
  tangent = ZcGeVector3d::kIdentity;
  if (!spline_) return;
  const double total = length();
  const double along = d > 0.0 ? (d < total ? d : total) : 0.0;
  double param = 0.0;
  if (spline_->getParamAtDist(along, param) != Zcad::eOk) return;
  // The point at the distance is the point at its parameter.
  ZcGePoint3d at;
  if (spline_->getPointAtParam(param, at) == Zcad::eOk) point = at;
  ZcGeVector3d derivative;
  if (spline_->getFirstDeriv(param, derivative) == Zcad::eOk) tangent = derivative.normalize(ZcGeContext::gTol);
}

double SplineHolder::length() const {
  if (!spline_) return 0.0;
  double endParam = 0.0;
  if (spline_->getEndParam(endParam) != Zcad::eOk) return 0.0;
  double distance = 0.0;
  if (spline_->getDistAtParam(endParam, distance) != Zcad::eOk) return 0.0;
  return distance;
}

SplineHolder makeFitSpline(ZcGePoint3dArray fitPoints, const ZcGeVector3d& startTangent,
                           const ZcGeVector3d& endTangent) {
  return SplineHolder(std::move(fitPoints), startTangent, endTangent);
}
