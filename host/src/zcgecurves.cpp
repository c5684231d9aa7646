// 2D linear entities and circular arcs, the 3D line and the 3D arc.
#include "zcgecurves.h"

#include <algorithm>

#include "zcgeplanar.h"

using zcge_detail::Hits;
using zcge_detail::kTwoPi;
using zcge_detail::wrapTwoPi;

const ZcGeLine2d ZcGeLine2d::kXAxis(ZcGePoint2d(0.0, 0.0), ZcGeVector2d(1.0, 0.0));
const ZcGeLine2d ZcGeLine2d::kYAxis(ZcGePoint2d(0.0, 0.0), ZcGeVector2d(0.0, 1.0));

namespace {

bool isParallel2d(const ZcGeVector2d& a, const ZcGeVector2d& b, const ZcGeTol& tol) {
  const double la = a.length(), lb = b.length();
  if (la <= tol.equalVector() || lb <= tol.equalVector()) return false;
  // This is the sine of the angle between the directions, so lines running opposite ways are
  // parallel too.
  return std::fabs((a / la).crossProduct(b / lb)) <= tol.equalVector();
}

}  // namespace

// ---------------------------------------------------------------- 2D linear

bool ZcGeLinearEnt2d::isParallelTo(const ZcGeLinearEnt2d& other, const ZcGeTol& tol) const {
  return isParallel2d(direction_, other.direction_, tol);
}

// Parameter 0 is the origin and 1 is the origin plus the direction vector, which is the far end of
// a segment. paramTol is in parameter units, so callers divide a distance by the direction's
// length: 0.01 on a segment of length 10 becomes 0.001.
bool ZcGeLinearEnt2d::containsParam(double t, double paramTol) const {
  switch (kind_) {
    case Kind::kRay: return t >= -paramTol;
    case Kind::kSegment: return t >= -paramTol && t <= 1.0 + paramTol;
    case Kind::kLine: break;
  }
  return true;
}

bool ZcGeLinearEnt2d::intersectWith(const ZcGeLinearEnt2d& other, ZcGePoint2d& point, const ZcGeTol& tol) const {
  const double l1 = direction_.length(), l2 = other.direction_.length();
  // Parallel entities give no point, even when they lie on the same line and overlap. The test
  // also keeps den away from zero.
  if (l1 <= tol.equalVector() || l2 <= tol.equalVector() || isParallelTo(other, tol)) return false;
  const double den = direction_.crossProduct(other.direction_);
  const ZcGeVector2d w = other.origin_ - origin_;
  // Crossing o1 + t d1 = o2 + s d2 with d2 removes s, and crossing it with d1 removes t. For o1 =
  // (0, 0), d1 = (2, 0), o2 = (1, -1), d2 = (0, 2): den is 4, both numerators are 2, so t = s =
  // 0.5 and the point is (1, 0).
  const double t = w.crossProduct(other.direction_) / den;
  const double s = w.crossProduct(direction_) / den;
  // Each parameter gets the same distance tolerance, scaled by its own direction's length. The
  // caller's point is written only after both entities accept the hit.
  if (!containsParam(t, tol.equalPoint() / l1) || !other.containsParam(s, tol.equalPoint() / l2)) return false;
  point = evalPoint(t);
  return true;
}

double ZcGeLinearEnt2d::paramOf(const ZcGePoint2d& point, const ZcGeTol&) const {
  const double dd = direction_.lengthSqrd();
  // The projection is not clamped, so a point beyond the end of a segment gives a parameter
  // outside 0 to 1; containsParam decides whether that counts. A zero direction gives 0.
  return dd > 0.0 ? (point - origin_).dotProduct(direction_) / dd : 0.0;
}

double ZcGeLinearEnt2d::length(double fromParam, double toParam, double) const {
  return direction_.length() * std::fabs(toParam - fromParam);
}

bool ZcGeLinearEnt2d::isOn(const ZcGePoint2d& point, const ZcGeTol& tol) const {
  const double len = direction_.length();
  // An entity without length is treated as the single point at its origin.
  if (len <= tol.equalVector()) return point.isEqualTo(origin_, tol);
  const double t = paramOf(point, tol);
  // The first test limits the position along the entity; the second compares the point with its
  // foot on the line and so limits the distance across it.
  return containsParam(t, tol.equalPoint() / len) && evalPoint(t).isEqualTo(point, tol);
}

// ---------------------------------------------------------------- 2D arc

ZcGeCircArc2d::ZcGeCircArc2d(const ZcGePoint2d& center, double radius) { set(center, radius); }

ZcGeCircArc2d::ZcGeCircArc2d(const ZcGePoint2d& center, double radius, double startAngle, double endAngle,
                             const ZcGeVector2d& refVec, bool isClockWise)
    : center_(center), radius_(radius), startAng_(startAngle), endAng_(endAngle), clockWise_(isClockWise) {
  // evalPoint and paramOf need a unit reference vector, so it is scaled here, with X standing in
  // for a zero one. The angles are kept as given and read later through arcSweep.
  refVec_ = refVec.length() > 0.0 ? refVec / refVec.length() : ZcGeVector2d::kXAxis;
}

ZcGeCircArc2d::ZcGeCircArc2d(const ZcGePoint2d& startPoint, const ZcGePoint2d& point, const ZcGePoint2d& endPoint) {
  const ZcGeTol& tol = ZcGeContext::gTol;
  const ZcGeVector2d b = point - startPoint, c = endPoint - startPoint;
  const double cross = b.crossProduct(c);
  // The || below checks for coincident points first, so the division by c.length() is not reached
  // when start and end are the same. |cross| / |c| is the distance of the middle point from the
  // chord's line.
  const bool coincident = startPoint.isEqualTo(point, tol) || point.isEqualTo(endPoint, tol) ||
                          startPoint.isEqualTo(endPoint, tol);
  // Collinear: the middle point lies within the tolerance of the chord's line.
  if (coincident || std::fabs(cross) / c.length() <= tol.equalPoint()) {
    // No circle passes through such points, so the arc becomes a zero-radius point at the start.
    // The flag makes both intersectWith overloads return false.
    center_ = startPoint;
    radius_ = 0.0;
    startAng_ = endAng_ = 0.0;
    degenerate_ = true;
    return;
  }
  const double den = 2.0 * cross;
  // u is the circumcentre relative to the start point. For (1, 0), (0, 1), (-1, 0): b = (-1, 1), c
  // = (-2, 0), cross = 2 and den = 4, so u = (-1, 0), the centre is (0, 0) and the radius 1.
  const ZcGeVector2d u((c.y * b.lengthSqrd() - b.y * c.lengthSqrd()) / den,
                       (b.x * c.lengthSqrd() - c.x * b.lengthSqrd()) / den);
  center_ = startPoint + u;
  radius_ = u.length();
  // The path start, middle, end turns right when cross is negative. Going from (-1, 0) over (0, 1)
  // to (1, 0) gives -2, a clockwise arc.
  clockWise_ = cross < 0.0;
  // Angles from X in the arc's own sense (clockwise ones measured clockwise).
  auto senseAngle = [this](const ZcGePoint2d& p) {
    const double a = (p - center_).angle();
    return clockWise_ ? wrapTwoPi(-a) : a;
  };
  startAng_ = senseAngle(startPoint);
  // The end is stored as start plus a wrapped difference, so it is not below the start even when
  // the arc passes X. The clockwise half circle from (-1, 0) to (1, 0) starts at pi and ends at 2
  // pi, not at 0.
  endAng_ = startAng_ + wrapTwoPi(senseAngle(endPoint) - startAng_);
}

bool ZcGeCircArc2d::isClosed(const ZcGeTol& tol) const {
  // The angle missing from a full turn is measured as a length along the circle, so a larger
  // radius needs a smaller angular gap to close. An arc of radius 0 counts as closed.
  return std::fabs(radius_) * (kTwoPi - zcge_detail::arcSweep(startAng_, endAng_)) <= tol.equalPoint();
}

ZcGeCircArc2d& ZcGeCircArc2d::setAngles(double startAngle, double endAngle) {
  // The angles are not normalised. arcSweep reads an end below the start as one turn further on: 6
  // to 1 spans 1 - 6 + 2 pi, about 1.28.
  startAng_ = startAngle;
  endAng_ = endAngle;
  return *this;
}

ZcGeCircArc2d& ZcGeCircArc2d::set(const ZcGePoint2d& center, double radius) {
  center_ = center;
  radius_ = radius;
  // paramOnArc recognises a whole circle by exactly these two values, 0 and kTwoPi, so its
  // shortcut depends on them.
  startAng_ = 0.0;
  endAng_ = kTwoPi;
  refVec_ = ZcGeVector2d::kXAxis;
  clockWise_ = false;
  // Without this, an object that came from three collinear points would go on refusing
  // intersections after being given a real circle.
  degenerate_ = false;
  return *this;
}

ZcGePoint2d ZcGeCircArc2d::evalPoint(double param) const {
  // Reversing the side vector makes parameters grow in the arc's own sense, clockwise or not;
  // paramOf negates its angle to match. The two must change together.
  const ZcGeVector2d side = clockWise_ ? -refVec_.perpVector() : refVec_.perpVector();
  return center_ + (refVec_ * std::cos(param) + side * std::sin(param)) * radius_;
}

double ZcGeCircArc2d::paramOf(const ZcGePoint2d& point, const ZcGeTol& tol) const {
  const ZcGeVector2d v = point - center_;
  // The centre has no direction from itself, so it is given the start parameter.
  if (v.x == 0.0 && v.y == 0.0) return startAng_;
  double a = std::atan2(refVec_.crossProduct(v), refVec_.dotProduct(v));
  if (clockWise_) a = -a;
  // The result lies in the turn that begins at the start angle, not in 0 to 2 pi, and may be past
  // the end. With a start of 3 pi / 2, a point along the reference vector has angle 0 and gets 2
  // pi.
  return zcge_detail::paramFromAngle(a, startAng_, radius_, tol.equalPoint());
}

double ZcGeCircArc2d::length(double fromParam, double toParam, double) const {
  return std::fabs(radius_) * std::fabs(toParam - fromParam);
}

bool ZcGeCircArc2d::paramOnArc(const ZcGePoint2d& point, const ZcGeTol& tol) const {
  if (startAng_ == 0.0 && endAng_ == kTwoPi) {
    // A whole circle: every parameter paramOf gives lies in [0, 2 pi), on
    // it; only a direction that is not a number (paramOf's atan2 of a NaN)
    // lies nowhere, so the angle itself is not needed.
    const ZcGeVector2d v = point - center_;
    if (v.x == 0.0 && v.y == 0.0) return true;
    return !std::isnan(refVec_.crossProduct(v)) && !std::isnan(refVec_.dotProduct(v));
  }
  // The same tolerance goes into both calls: paramOf snaps a point just before the start on to it,
  // and paramWithinSweep allows the slack at the end.
  return zcge_detail::paramWithinSweep(paramOf(point, tol), startAng_, endAng_, radius_, tol.equalPoint());
}

bool ZcGeCircArc2d::isOn(const ZcGePoint2d& point, const ZcGeTol& tol) const {
  return std::fabs(point.distanceTo(center_) - radius_) <= tol.equalPoint() && paramOnArc(point, tol);
}

namespace {

// Keeps, in order, the hits that pass the filter.
template <typename Keep>
int filterHits(const Hits& hits, Keep keep, ZcGePoint2d& p1, ZcGePoint2d& p2) {
  // Accepted points are packed from p1 on: if only the second hit passes, it lands in p1. Outputs
  // beyond the returned count keep their old values.
  ZcGePoint2d* out[2] = {&p1, &p2};
  int n = 0;
  for (int i = 0; i < hits.count; ++i)
    if (keep(hits.point[i])) *out[n++] = hits.point[i];
  return n;
}

}  // namespace

bool ZcGeCircArc2d::intersectWith(const ZcGeCircArc2d& other, int& numInt, ZcGePoint2d& p1, ZcGePoint2d& p2,
                                  const ZcGeTol& tol) const {
  // The count is cleared before any early return, so it agrees with a false result.
  numInt = 0;
  if (degenerate_ || other.degenerate_) return false;
  const Hits hits = zcge_detail::intersectCircles(center_, radius_, other.center_, other.radius_, tol.equalPoint());
  numInt = filterHits(
      hits, [&](const ZcGePoint2d& p) { return paramOnArc(p, tol) && other.paramOnArc(p, tol); }, p1, p2);
  return numInt > 0;
}

bool ZcGeCircArc2d::intersectWith(const ZcGeLinearEnt2d& line, int& numInt, ZcGePoint2d& p1, ZcGePoint2d& p2,
                                  const ZcGeTol& tol) const {
  numInt = 0;
  const double len = line.direction().length();
  if (degenerate_ || len <= tol.equalVector()) return false;
  // The entity is first cut as an unbounded line. The filter then drops hits outside a ray or
  // segment, and those outside the arc. Two hits come in the order of the line's direction.
  const Hits hits =
      zcge_detail::intersectCircleLine(center_, radius_, line.pointOnLine(), line.direction(), tol.equalPoint());
  const double paramTol = tol.equalPoint() / len;
  numInt = filterHits(
      hits,
      [&](const ZcGePoint2d& p) { return paramOnArc(p, tol) && line.containsParam(line.paramOf(p, tol), paramTol); },
      p1, p2);
  return numInt > 0;
}

// ---------------------------------------------------------------- 3D line

bool ZcGeLinearEnt3d::isParallelTo(const ZcGeLinearEnt3d& other, const ZcGeTol& tol) const {
  return direction_.isParallelTo(other.direction_, tol);
}

bool ZcGeLinearEnt3d::intersectWith(const ZcGeLinearEnt3d& other, ZcGePoint3d& point, const ZcGeTol& tol) const {
  const ZcGeVector3d& d1 = direction_;
  const ZcGeVector3d& d2 = other.direction_;
  if (d1.isZeroLength(tol) || d2.isZeroLength(tol) || isParallelTo(other, tol)) return false;
  // The lines meet when the distance between them along their common normal
  // n is within the tolerance; the point is then o1 + s d1 with
  // s = ((o2 - o1) x d2) . n / |n|^2. Both are measured with n itself, not
  // through the two closest points, whose rounding grows with the distance
  // of the meeting point: nearly parallel lines in one plane meet however far
  // away.
  const ZcGeVector3d n = d1.crossProduct(d2);
  const double nn = n.lengthSqrd();
  // Written as a negation so that a NaN also stops here; the divisions below need a positive
  // value.
  if (!(nn > 0.0)) return false;
  const ZcGeVector3d w = other.origin_ - origin_;
  if (std::fabs(w.dotProduct(n)) / std::sqrt(nn) > tol.equalPoint()) return false;
  // With o1 = (0, 0, 0), d1 = X, o2 = (3, -1, 0) and d2 = Y, n is Z, w x d2 is (0, 0, 3) and nn is
  // 1, so s = 3 and the point is (3, 0, 0).
  point = origin_ + d1 * (w.crossProduct(d2).dotProduct(n) / nn);
  return true;
}

ZcGePoint3d ZcGeLinearEnt3d::closestPointTo(const ZcGePoint3d& point) const {
  const double dd = direction_.lengthSqrd();
  // Without a direction the origin is the only candidate. Otherwise the foot of the perpendicular
  // is returned with no limit on its parameter.
  if (dd <= 0.0) return origin_;
  return origin_ + direction_ * ((point - origin_).dotProduct(direction_) / dd);
}

// ---------------------------------------------------------------- 3D arc

ZcGeCircArc3d::ZcGeCircArc3d(const ZcGePoint3d& center, const ZcGeVector3d& normal, double radius)
    : center_(center), radius_(radius) {
  const double len = normal.length();
  normal_ = len > 0.0 ? normal / len : ZcGeVector3d::kZAxis;
  // Z x normal vanishes when the normal runs along Z, either way up, so X is used there. For other
  // normals the reference lies in the arc's plane and is perpendicular to Z: a normal along X
  // gives Y.
  if (normal_.isParallelTo(ZcGeVector3d::kZAxis))
    refVec_ = ZcGeVector3d::kXAxis;
  else
    refVec_ = ZcGeVector3d::kZAxis.crossProduct(normal_).normal();
}

ZcGeCircArc3d::ZcGeCircArc3d(const ZcGePoint3d& p1, const ZcGePoint3d& p2, const ZcGePoint3d& p3) {
  const ZcGeTol& tol = ZcGeContext::gTol;
  const ZcGeVector3d a = p2 - p1, b = p3 - p1;
  const ZcGeVector3d n = a.crossProduct(p3 - p2);  // equals a x b
  const bool coincident = p1.isEqualTo(p2, tol) || p2.isEqualTo(p3, tol) || p1.isEqualTo(p3, tol);
  // |n| / |b| is the distance of p2 from the line through p1 and p3, the same collinearity test as
  // in 2D. Coincident points are tested first, so b is not zero when it divides.
  if (coincident || n.length() / b.length() <= tol.equalPoint()) {
    center_ = p1;
    radius_ = 0.0;
    startAng_ = endAng_ = 0.0;
    degenerate_ = true;
    return;
  }
  // The circumcentre p1 + (|a|^2 (b x n) + |b|^2 (n x a)) / (2 |n|^2).
  const ZcGeVector3d u =
      (b.crossProduct(n) * a.lengthSqrd() + n.crossProduct(a) * b.lengthSqrd()) / (2.0 * n.lengthSqrd());
  center_ = p1 + u;
  radius_ = u.length();
  // With n taken from the order of the points, the arc runs counterclockwise about its normal, so
  // no clockwise flag is needed.
  normal_ = n.normal();
  // The reference points at p1, which makes parameter 0 the start.
  refVec_ = (p1 - center_).normal();
  startAng_ = 0.0;
  const ZcGeVector3d v = p3 - center_;
  // The end angle is measured about the normal from p1. For (1, 0, 0), (0, 1, 0), (-1, 0, 0) the
  // normal is Z, the reference X and the end pi.
  endAng_ = wrapTwoPi(std::atan2(refVec_.crossProduct(v).dotProduct(normal_), refVec_.dotProduct(v)));
}

ZcGePoint3d ZcGeCircArc3d::evalPoint(double param) const {
  const ZcGeVector3d side = normal_.crossProduct(refVec_);
  return center_ + (refVec_ * std::cos(param) + side * std::sin(param)) * radius_;
}

namespace {

// The arc's plane as 2D coordinates: X along the reference vector, Y along
// normal x reference, the origin at the centre.
struct PlaneFrame {
  // The coordinates are true lengths only while ex and ey are perpendicular unit vectors, which
  // rests on the arc's normal and reference vector being so.
  ZcGePoint3d origin;
  ZcGeVector3d ex, ey, n;
  ZcGePoint2d toPlane(const ZcGePoint3d& p) const {
    const ZcGeVector3d v = p - origin;
    return {v.dotProduct(ex), v.dotProduct(ey)};
  }
  // A direction is projected without subtracting the origin; using the point overload for one
  // would shift it by the centre.
  ZcGeVector2d toPlane(const ZcGeVector3d& v) const { return {v.dotProduct(ex), v.dotProduct(ey)}; }
  ZcGePoint3d fromPlane(const ZcGePoint2d& p) const { return origin + ex * p.x + ey * p.y; }
  double height(const ZcGePoint3d& p) const { return (p - origin).dotProduct(n); }
};

PlaneFrame frameOf(const ZcGeCircArc3d& arc) {
  return {arc.center(), arc.refVec(), arc.normal().crossProduct(arc.refVec()), arc.normal()};
}

}  // namespace


double ZcGeCircArc3d::paramOf(const ZcGePoint3d& point, const ZcGeTol& tol) const {
  // A point off the plane gets the parameter of its projection, so paramOnArc alone does not prove
  // that it lies on the arc. isOn checks the height as well.
  const ZcGePoint2d q = frameOf(*this).toPlane(point);
  if (q.x == 0.0 && q.y == 0.0) return startAng_;
  return zcge_detail::paramFromAngle(std::atan2(q.y, q.x), startAng_, radius_, tol.equalPoint());
}

bool ZcGeCircArc3d::paramOnArc(const ZcGePoint3d& point, const ZcGeTol& tol) const {
  return zcge_detail::paramWithinSweep(paramOf(point, tol), startAng_, endAng_, radius_, tol.equalPoint());
}

bool ZcGeCircArc3d::isOn(const ZcGePoint3d& point, const ZcGeTol& tol) const {
  const PlaneFrame f = frameOf(*this);
  return std::fabs(f.height(point)) <= tol.equalPoint() &&
         std::fabs(f.toPlane(point).distanceTo(ZcGePoint2d::kOrigin) - radius_) <= tol.equalPoint() &&
         paramOnArc(point, tol);
}

namespace {

template <typename Keep>
int keepHits3d(const Hits& hits, const PlaneFrame& f, Keep keep, ZcGePoint3d& p1, ZcGePoint3d& p2) {
  ZcGePoint3d* out[2] = {&p1, &p2};
  int n = 0;
  for (int i = 0; i < hits.count; ++i) {
    // Hits are lifted back to 3D before the filter, because each arc measures parameters in its
    // own frame and the other arc's frame may differ.
    const ZcGePoint3d p = f.fromPlane(hits.point[i]);
    if (keep(p)) *out[n++] = p;
  }
  return n;
}

}  // namespace

bool ZcGeCircArc3d::intersectWith(const ZcGeCircArc3d& other, int& numInt, ZcGePoint3d& p1, ZcGePoint3d& p2,
                                  const ZcGeTol& tol) const {
  numInt = 0;
  if (degenerate_ || other.degenerate_) return false;
  const PlaneFrame f = frameOf(*this);
  // Only arcs in one plane are intersected; planes that cross give no hits here. Opposite normals
  // are accepted, since they still describe the same plane.
  if (!normal_.isParallelTo(other.normal_, tol) || std::fabs(f.height(other.center_)) > tol.equalPoint()) return false;
  const Hits hits = zcge_detail::intersectCircles(ZcGePoint2d::kOrigin, radius_, f.toPlane(other.center_),
                                                  other.radius_, tol.equalPoint());
  numInt = keepHits3d(
      hits, f, [&](const ZcGePoint3d& p) { return paramOnArc(p, tol) && other.paramOnArc(p, tol); }, p1, p2);
  return numInt > 0;
}

bool ZcGeCircArc3d::intersectWith(const ZcGeLinearEnt3d& line, int& numInt, ZcGePoint3d& p1, ZcGePoint3d& p2,
                                  const ZcGeTol& tol) const {
  numInt = 0;
  const ZcGeVector3d d = line.direction();
  if (degenerate_ || radius_ < 0.0 || d.isZeroLength(tol)) return false;
  const PlaneFrame f = frameOf(*this);
  // For a unit direction and a unit normal this is the sine of the angle between line and plane,
  // so the tolerance below does not depend on the length of d.
  const double across = d.normal().dotProduct(normal_);
  Hits hits;
  if (std::fabs(across) <= tol.equalVector()) {
    // The line runs along the plane: it meets the circle only when it lies in it.
    if (std::fabs(f.height(line.pointOnLine())) > tol.equalPoint()) return false;
    hits = zcge_detail::intersectCircleLine(ZcGePoint2d::kOrigin, radius_, f.toPlane(line.pointOnLine()), f.toPlane(d),
                                            tol.equalPoint());
  } else {
    // The line pierces the plane in one point.
    const ZcGePoint3d q =
        line.pointOnLine() + d * ((center_ - line.pointOnLine()).dotProduct(normal_) / d.dotProduct(normal_));
    // The piercing point lies in the plane by construction, so only its distance from the centre
    // has to match the radius. This branch adds at most one hit.
    const ZcGePoint2d qp = f.toPlane(q);
    if (std::fabs(qp.distanceTo(ZcGePoint2d::kOrigin) - radius_) <= tol.equalPoint()) hits.add(qp);
  }
  // Only the arc's sweep filters the hits; the line counts as unbounded in both directions.
  numInt = keepHits3d(hits, f, [&](const ZcGePoint3d& p) { return paramOnArc(p, tol); }, p1, p2);
  return numInt > 0;
}
