// Plane geometry shared by the 2D arcs and the 3D arcs (which work in their
// own plane): circle intersections with their fixed point order, and the
// arc parameter conventions.
#pragma once

#include <cmath>
#include <numbers>

#include "zcge.h"

namespace zcge_detail {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

inline double wrapTwoPi(double a) {
  a = std::fmod(a, kTwoPi);
  if (a < 0.0) a += kTwoPi;
  return a >= kTwoPi ? 0.0 : a;
}

// The parameter span an arc covers: the angles as stored, an end below the
// start taken one turn on, anything beyond a full turn as the full turn.
inline double arcSweep(double startAng, double endAng) {
  double s = endAng - startAng;
  if (s < 0.0) s = wrapTwoPi(s);
  return s > kTwoPi ? kTwoPi : s;
}

// A direction angle (measured from the arc's reference vector in its own
// sense) as a parameter in [startAng, startAng + 2 pi); a direction just
// short of the start, within the tolerance along the arc, is the start.
inline double paramFromAngle(double angle, double startAng, double radius, double equalPoint) {
  double t = wrapTwoPi(angle - startAng);
  if (std::fabs(radius) * (kTwoPi - t) <= equalPoint) t = 0.0;
  return startAng + t;
}

// Whether a parameter from paramFromAngle lies on the arc; the end is
// tolerant by the equal-point value along the arc.
inline bool paramWithinSweep(double t, double startAng, double endAng, double radius, double equalPoint) {
  const double slack = radius > 0.0 ? equalPoint / radius : 0.0;
  return t - startAng <= arcSweep(startAng, endAng) + slack;
}

struct Hits {
  int count = 0;
  ZcGePoint2d point[2];
  void add(const ZcGePoint2d& p) { point[count++] = p; }
};

// Two circles. Touching within the equal-point value (outside or inside)
// gives one point: the foot on the line of centres. Otherwise two points,
// the first right of the direction c1 -> c2, the second left. Concentric
// circles (coincident ones too), separate ones, nested ones and negative
// radii give none.
inline Hits intersectCircles(const ZcGePoint2d& c1, double r1, const ZcGePoint2d& c2, double r2, double equalPoint) {
  Hits hits;
  if (r1 < 0.0 || r2 < 0.0) return hits;
  const ZcGeVector2d d = c2 - c1;
  const double dist = d.length();
  if (dist <= equalPoint) return hits;
  if (dist > r1 + r2 + equalPoint || dist < std::fabs(r1 - r2) - equalPoint) return hits;
  const ZcGeVector2d u = d / dist;
  const double a = (dist * dist + r1 * r1 - r2 * r2) / (2.0 * dist);
  const ZcGePoint2d foot = c1 + u * a;
  const double h = std::sqrt(std::fmax(0.0, r1 * r1 - a * a));
  const bool touching = std::fabs(dist - (r1 + r2)) <= equalPoint || std::fabs(dist - std::fabs(r1 - r2)) <= equalPoint;
  if (touching || 2.0 * h <= equalPoint) {
    hits.add(foot);
    return hits;
  }
  const ZcGeVector2d left = u.perpVector();
  hits.add(foot - left * h);
  hits.add(foot + left * h);
  return hits;
}

// A circle and the unbounded line origin + t direction (direction not
// zero). Touching within the equal-point value gives one point, the foot of
// the centre on the line; otherwise two in the order of t.
inline Hits intersectCircleLine(const ZcGePoint2d& c, double r, const ZcGePoint2d& origin, const ZcGeVector2d& direction,
                                double equalPoint) {
  Hits hits;
  const double len = direction.length();
  if (r < 0.0 || len <= 0.0) return hits;
  const ZcGeVector2d u = direction / len;
  const ZcGePoint2d foot = origin + u * (c - origin).dotProduct(u);
  const double dist = foot.distanceTo(c);
  if (dist > r + equalPoint) return hits;
  const double h = std::sqrt(std::fmax(0.0, r * r - dist * dist));
  if (std::fabs(dist - r) <= equalPoint || 2.0 * h <= equalPoint) {
    hits.add(foot);
    return hits;
  }
  hits.add(foot - u * h);
  hits.add(foot + u * h);
  return hits;
}

}  // namespace zcge_detail
