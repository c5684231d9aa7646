#include "uige_circle.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "finite_numbers.h"
#include "geometry.h"
#include "zcutil.h"

namespace {

constexpr double kOutlineStep = 0.06283185307179587;  // 2 pi / 100
constexpr int kOutlinePoints = 101;
// Centres closer than this are one centre; a line this near the circle touches it.
constexpr double kTouch = 1e-9;

bool isFinite(const UIGe_Circle& c) { return isFinite(c.centre) && std::isfinite(c.radius); }
bool isFinite(const UIGe_Segment& s) { return isFinite(s.start) && isFinite(s.end); }

// The intersections of A with B: none, one (touching) or two points.
struct CircleHits {
  int count = 0;
  ZcGePoint3d first;
  ZcGePoint3d second;
};

CircleHits circleHits(const UIGe_Circle& A, const UIGe_Circle& B) {
  CircleHits hits;
  if (!isFinite(A) || !isFinite(B) || A.radius < 0.0 || B.radius < 0.0) return hits;
  const double rA = A.radius;
  const double rB = B.radius;
  const ZcGePoint3d& cA = A.centre;
  const ZcGePoint3d& cB = B.centre;
  const double d = cA.distanceTo(cB);
  if (d < kTouch) return hits;      // concentric
  if (d > rA + rB) return hits;     // apart
  const double a = (rA * rA - rB * rB + d * d) / (2.0 * d);
  const ZcGePoint3d P0 = pointTowards(cA, cB, a);
  if (d == rA + rB) {
    hits.count = 1;
    hits.first.set(P0.x, P0.y, cB.z);
    return hits;
  }
  const double h2 = rA * rA - a * a;
  if (h2 <= 0.0) {
    // One circle inside the other: no common point, unless they touch (from
    // inside), where rounding may leave the square a little below 0.
    if (h2 < 0.0 && std::fabs(d - std::fabs(rA - rB)) >= kTouch) return hits;
    hits.count = 1;
    hits.first.set(P0.x, P0.y, cB.z);
    return hits;
  }
  const double h = std::sqrt(h2);
  const double dx = cB.x - cA.x;
  const double dy = cB.y - cA.y;
  hits.count = 2;
  hits.first.set(P0.x + h * dy / d, P0.y - h * dx / d, cB.z);
  hits.second.set(P0.x - h * dy / d, P0.y + h * dx / d, cB.z);
  return hits;
}

// The segment moved by d toward P; none when P gives no side (on the line).
std::optional<UIGe_Segment> offsetLine(const UIGe_Segment& line, double d, const ZcGePoint3d& P) {
  if (!isFinite(line) || !isFinite(P) || !std::isfinite(d)) return std::nullopt;
  UIGe_Segment out;
  if (!offsetTowards(line, d, P, out) || !isFinite(out)) return std::nullopt;
  return out;
}

// The outer tangent of two circles of equal radius: the centre line moved by
// the radius to its left (and its mirror image to the right).
UIGe_Segment shiftedCentreLine(const ZcGePoint3d& from, const ZcGePoint3d& to, double shift) {
  ZcGeVector3d n = (to - from).perpVector();
  n.normalize(ZcGeContext::gTol);
  return UIGe_Segment{from + shift * n, to + shift * n};
}

}  // namespace

// ---------------------------------------------------------------- the record

UIGe_Circle::UIGe_Circle() : radius(-1.0), centre(0.0, 0.0, 0.0) {}
UIGe_Circle::UIGe_Circle(const ZcGePoint3d& centre_, double radius_) : radius(radius_), centre(centre_) {}
UIGe_Circle::UIGe_Circle(UIGe_Point point, double radius_) : radius(radius_), centre(point.x, point.y, point.z) {}
UIGe_Circle::UIGe_Circle(const UIGe_Circle& other) = default;
UIGe_Circle& UIGe_Circle::operator=(const UIGe_Circle& other) = default;
UIGe_Circle::~UIGe_Circle() = default;

bool UIGe_Circle::intersect(const UIGe_Circle& other, ZcGePoint3d*& point1, ZcGePoint3d*& point2) const {
  const CircleHits hits = circleHits(*this, other);
  if (hits.count == 0) return false;
  point1 = new ZcGePoint3d(hits.first);
  if (hits.count == 2) point2 = new ZcGePoint3d(hits.second);
  return true;
}

bool UIGe_Circle::intersectInto(const UIGe_Circle& other, ZcGePoint3d& point1, ZcGePoint3d& point2) const {
  return intersectionsInto(other, point1, point2) != 0;
}

int UIGe_Circle::intersectionsInto(const UIGe_Circle& other, ZcGePoint3d& point1, ZcGePoint3d& point2) const {
  const CircleHits hits = circleHits(*this, other);
  if (hits.count == 0) return 0;
  point1 = hits.first;
  if (hits.count == 2) point2 = hits.second;
  return hits.count;
}

bool UIGe_Circle::fitBetweenLines(const UIGe_Segment& lineA, const UIGe_Segment& lineB, const ZcGePoint3d& sidePoint) {
  const std::optional<UIGe_Segment> a = offsetLine(lineA, radius, sidePoint);
  const std::optional<UIGe_Segment> b = offsetLine(lineB, radius, sidePoint);
  if (!a || !b) return false;
  const std::optional<ZcGePoint3d> meet = intersectLines(*a, *b);
  if (!meet || !isFinite(*meet)) return false;
  centre = *meet;
  return true;
}

bool UIGe_Circle::fitLineAndCircle(const UIGe_Segment& lineA, UIGe_Circle circle, double r,
                                   const ZcGePoint3d& sidePoint) {
  const std::optional<UIGe_Segment> a = offsetLine(lineA, r, sidePoint);
  if (!a) return false;
  const UIGe_Circle grown(circle.centre, circle.radius + r);
  ZcGePoint3d found;
  if (!lineCircleIntersectionInto(*a, grown, &found, sidePoint)) return false;
  centre = found;
  radius = r;
  return true;
}

bool UIGe_Circle::fitLineThroughPoint(const UIGe_Segment& lineA, const ZcGePoint3d& point, double r,
                                      const ZcGePoint3d& reference) {
  radius = r;
  // Without a solution the circle is centred on the point it was to pass
  // through (when that is a finite point), not at the drawing's origin.
  ZcGePoint3d found = isFinite(point) ? point : ZcGePoint3d(0.0, 0.0, 0.0);
  bool ok = false;
  if (const std::optional<UIGe_Segment> a = offsetLine(lineA, r, point)) {
    ok = lineCircleIntersectionInto(*a, UIGe_Circle(point, r), &found, reference);
  }
  centre = found;
  return ok;
}

void UIGe_Circle::appendOutline(ZcArray<ZcGePoint2d>& points) const {
  double t = 0.0;
  for (int i = 0; i < kOutlinePoints; ++i) {
    points.append(ZcGePoint2d(centre.x + radius * std::cos(t), centre.y + radius * std::sin(t)));
    t += kOutlineStep;
  }
}

// ---------------------------------------------------------------- free constructions

bool lineCircleIntersectionInto(const UIGe_Segment& line, UIGe_Circle circle, ZcGePoint3d* out,
                                const ZcGePoint3d& reference) {
  if (!out) return false;
  if (!isFinite(line) || !isFinite(circle) || !isFinite(reference)) return false;
  if (line.start.isEqualTo(line.end, ZcGeContext::gTol)) return false;  // no line
  const ZcGePoint3d& S = line.start;
  const ZcGePoint3d& c = circle.centre;
  const double r = circle.radius;
  const ZcGePoint3d F = perpendicularFoot(c, S, line.end);
  const double e = F.distanceTo(c);
  if (e > r) return false;
  if (std::fabs(e - r) < kTouch) {
    *out = F;
    return true;
  }
  const double m = std::sqrt(r * r - e * e);
  const double o = S.distanceTo(F);
  const ZcGePoint3d& T = S.isEqualTo(F, ZcGeContext::gTol) ? line.end : F;
  const ZcGePoint3d X1 = pointTowards(S, T, o + m);
  const ZcGePoint3d X2 = pointTowards(S, T, o - m);
  *out = reference.distanceTo(X1) < reference.distanceTo(X2) ? X1 : X2;
  return true;
}

bool lineCircleIntersection(const UIGe_Segment& line, UIGe_Circle circle, ZcGePoint3d& out,
                            const ZcGePoint3d& reference) {
  return lineCircleIntersectionInto(line, circle, &out, reference);
}

bool tangentFromPoint(UIGe_Segment& out, const UIGe_Circle& circle, const ZcGePoint3d& point,
                      const ZcGePoint3d& reference) {
  if (!isFinite(circle) || !isFinite(point) || !isFinite(reference) || circle.radius < 0.0) return false;
  const ZcGePoint3d& P = point;
  const double r = circle.radius;
  const double a = P.distanceTo(circle.centre);
  if (a < r) return false;  // inside the circle: no tangent
  const double t = std::sqrt(std::fabs(a * a - r * r));
  // a = r = 0 (a point on a circle of no size) makes no opening.
  const double alpha = a > 0.0 ? std::asin(std::min(1.0, r / a)) : 0.0;
  const ZcGePoint3d flatP(P.x, P.y, 0.0);
  const ZcGePoint3d flatC(circle.centre.x, circle.centre.y, 0.0);
  const double theta = zcutAngle(asDblArray(flatP), asDblArray(flatC));
  const ZcGePoint3d T1(P.x + t * std::cos(theta + alpha), P.y + t * std::sin(theta + alpha), P.z);
  const ZcGePoint3d T2(P.x + t * std::cos(theta - alpha), P.y + t * std::sin(theta - alpha), P.z);
  out.start = P;
  out.end = reference.distanceTo(T2) > reference.distanceTo(T1) ? T1 : T2;
  return true;
}

bool externalTangent(UIGe_Segment& out, UIGe_Circle circle1, UIGe_Circle circle2, const ZcGePoint3d& reference) {
  const bool firstSmaller = circle2.radius > circle1.radius;
  const UIGe_Circle& S = firstSmaller ? circle1 : circle2;
  const UIGe_Circle& L = firstSmaller ? circle2 : circle1;
  const double rs = S.radius;
  const double rl = L.radius;
  const ZcGePoint3d& Sc = S.centre;
  const ZcGePoint3d& Lc = L.centre;
  const UIGe_Segment none{ZcGePoint3d(0.0, 0.0, 0.0), ZcGePoint3d(0.0, 0.0, 0.0)};
  if (!isFinite(S) || !isFinite(L) || !isFinite(reference) || rs < 0.0) {
    out = none;
    return false;
  }
  if (Sc.distanceTo(Lc) <= rl - rs) {
    // One circle inside the other, or touching it from inside: no tangent.
    // The line of the centres stands for it, so that what is built on it
    // stays where the circles are.
    out = UIGe_Segment{Sc, Lc};
    return false;
  }

  UIGe_Segment O;
  UIGe_Segment M;
  const double gap = rl - rs;
  UIGe_Segment T;
  if (gap > 0.0 && tangentFromPoint(T, UIGe_Circle(Lc, gap), Sc, reference) &&
      T.end.distanceTo(Lc) > kTouch) {
    // O: the tangent from the smaller centre to the circle of radius rl - rs
    // about the larger centre, moved by rs away from the larger centre.
    if (!offsetTowards(T, -rs, Lc, O) || !isFinite(O)) {
      // The larger centre lies too near the line T for the foot to tell the
      // side (a small gap): the side away from it is the radius at T.end.
      const ZcGeVector3d away = unitVector(Lc, T.end);
      O = UIGe_Segment{T.start + rs * away, T.end + rs * away};
    }
    // M: O mirrored in the line of the centres.
    const ZcGePoint3d F1 = perpendicularFoot(O.start, Sc, Lc);
    const ZcGePoint3d F2 = perpendicularFoot(O.end, Sc, Lc);
    M.start = F1 + (F1 - O.start);
    M.end = F2 + (F2 - O.end);
  } else {
    // Equal radii: the centre line moved by the radius to either side.
    O = shiftedCentreLine(Sc, Lc, rs);
    M = shiftedCentreLine(Sc, Lc, -rs);
  }
  out = reference.distanceTo(M.start) > reference.distanceTo(O.start) ? O : M;
  return true;
}

std::pair<ZcGePoint3d, ZcGePoint3d> externalTangentPoints(const UIGe_Circle& circle1, const UIGe_Circle& circle2,
                                                          const ZcGePoint3d& reference) {
  UIGe_Segment tangent;
  externalTangent(tangent, circle1, circle2, reference);
  return {tangent.start, tangent.end};
}

void enlargedCircle(const UIGe_Circle& circle, double x, UIGe_Circle& out) {
  out = UIGe_Circle(circle.centre, circle.radius + x);
}

void pointOnCircleToward(const UIGe_Circle& circle, const ZcGePoint3d& point, ZcGePoint3d& out) {
  out = pointTowards(circle.centre, point, circle.radius);
}
