#include "geometry.h"

#include <algorithm>
#include <cmath>

#include "zcutil.h"

// ---------------------------------------------------------------- copies

ZcGePoint3d& copyPoint3d(ZcGePoint3d& destination, const ZcGePoint3d& source) {
  destination.set(source.x, source.y, source.z);
  return destination;
}

ZcGeVector3d& copyVector3d(ZcGeVector3d& destination, const ZcGeVector3d& source) {
  destination.set(source.x, source.y, source.z);
  return destination;
}

ZcGePoint3d& copyConstructPoint3d(ZcGePoint3d& destination, const ZcGePoint3d& source) {
  const ZcGePoint3d copy = source;  // the source may be the destination itself
  destination.set(0.0, 0.0, 0.0);
  return copyPoint3d(destination, copy);
}

ZcGePoint3d& assignPoint3d(ZcGePoint3d& destination, const ZcGePoint3d& source) { return copyPoint3d(destination, source); }

ZcGePoint3d& copyPoint3dInto(const ZcGePoint3d& source, ZcGePoint3d& destination) { return copyPoint3d(destination, source); }

ZcGePoint2d& toPoint2d(const ZcGePoint3d& source, ZcGePoint2d& destination) { return destination.set(source.x, source.y); }

ZcGePoint2d& copyPoint2d(const ZcGePoint2d& source, ZcGePoint2d& destination) { return destination.set(source.x, source.y); }

ZcGePoint2d& copyPoint2d(const ZcGePoint3d& source, ZcGePoint2d& destination) { return destination.set(source.x, source.y); }

void makePoint3d(ZcGePoint3d& point, double x, double y, double z) { point.set(x, y, z); }

void destroyPoint3d(ZcGePoint3d&) {}

// ---------------------------------------------------------------- arithmetic and directions

ZcGePoint3d& addVectorToPoint(const ZcGePoint3d& P, ZcGePoint3d& out, const ZcGeVector3d& v) {
  out = ZcGePoint3d(P.x + v.x, P.y + v.y, P.z + v.z);
  return out;
}

ZcGePoint3d& pointDifference(const ZcGePoint3d& P, ZcGePoint3d& out, const ZcGePoint3d& Q) {
  out = ZcGePoint3d(P.x - Q.x, P.y - Q.y, P.z - Q.z);
  return out;
}

ZcGeVector3d vectorBetween(const ZcGePoint3d& A, const ZcGePoint3d& B) { return {B.x - A.x, B.y - A.y, B.z - A.z}; }

ZcGeVector3d& vectorBetween(ZcGeVector3d& out, const ZcGePoint3d& A, const ZcGePoint3d& B) {
  out = vectorBetween(A, B);
  return out;
}

ZcGeVector3d unitVector(const ZcGePoint3d& A, const ZcGePoint3d& B) {
  ZcGeVector3d v = vectorBetween(A, B);
  return normaliseInPlace(v);
}

ZcGeVector3d& unitVector(ZcGeVector3d& out, const ZcGePoint3d& A, const ZcGePoint3d& B) {
  out = unitVector(A, B);
  return out;
}

ZcGeVector3d& normaliseInPlace(ZcGeVector3d& v) {
  const double length = v.length();
  // A zero length (or one that underflows to zero) has no direction: the
  // zero vector, never a division by zero.
  if (length > 0.0 && std::isfinite(length)) {
    v /= length;
  } else {
    v.set(0.0, 0.0, 0.0);
  }
  return v;
}

ZcGePoint3d pointTowards(const ZcGePoint3d& F, const ZcGePoint3d& T, double d) {
  if (d == 0.0) return F;
  return F + unitVector(F, T) * d;
}

ZcGePoint3d& pointTowards(ZcGePoint3d& out, const ZcGePoint3d& F, const ZcGePoint3d& T, double d) {
  out = pointTowards(F, T, d);
  return out;
}

ZcGePoint3d midPoint(const ZcGePoint3d& A, const ZcGePoint3d& B) { return pointTowards(A, B, A.distanceTo(B) * 0.5); }

ZcGePoint3d& midPoint(ZcGePoint3d& out, const ZcGePoint3d& A, const ZcGePoint3d& B) {
  out = midPoint(A, B);
  return out;
}

ZcGePoint3d polarPointXY(const ZcGePoint3d& P, double angle, double d) {
  return {P.x + d * std::cos(angle), P.y + d * std::sin(angle), P.z};
}

ZcGePoint3d& polarPointXY(const ZcGePoint3d& P, ZcGePoint3d& out, double angle, double d) {
  out = polarPointXY(P, angle, d);
  return out;
}

double angleXY(const ZcGePoint3d& A, const ZcGePoint3d& B) {
  const ads_point a = {A.x, A.y, 0.0};
  const ads_point b = {B.x, B.y, 0.0};
  return zcutAngle(a, b);
}

// ---------------------------------------------------------------- measures and choices

double distanceToLine(const ZcGePoint3d& P, const ZcGePoint3d& A, const ZcGePoint3d& B) {
  const double a = P.distanceTo(A);
  const double b = P.distanceTo(B);
  const double c = A.distanceTo(B);
  if (c == 0.0) return 0.0;
  const double x = std::abs((c * c + a * a - b * b) / (2.0 * c));  // projected length of A P on the line
  if (!(std::abs(a - x) > 1e-5)) return 0.0;
  // Rounding can push x past a on far-away points; the height is then 0.
  return std::sqrt(std::max(0.0, a * a - x * x));
}

double distanceToLine2d(const ZcGePoint3d& P, const ZcGePoint2d& A, const ZcGePoint2d& B) {
  return distanceToLine(P, ZcGePoint3d(A.x, A.y, 0.0), ZcGePoint3d(B.x, B.y, 0.0));
}

ZcGePoint3d perpendicularFoot(const ZcGePoint3d& P, const ZcGePoint3d& A, const ZcGePoint3d& B) {
  const double h = distanceToLine(P, A, B);
  if (h <= 1e-7) return P;
  const double pa = P.distanceTo(A);
  const double e = std::sqrt(std::max(0.0, pa * pa - h * h));  // from A to the foot along the line
  ZcGePoint3d foot = pointTowards(A, B, e);
  // Sought from A toward B; when that point is too far from P the foot lies
  // on the other side of A.
  if (P.distanceTo(foot) > h * 1.000001) foot = pointTowards(B, A, A.distanceTo(B) + e);
  return foot;
}

ZcGePoint3d& perpendicularFoot(const ZcGePoint3d& P, ZcGePoint3d& out, const ZcGePoint3d& A, const ZcGePoint3d& B) {
  out = perpendicularFoot(P, A, B);
  return out;
}

namespace {

// The common shape of nearerPoint and fartherPoint: keeps A when it beats B
// strictly, so equal distances give B.
template <typename Beats>
bool chooseCandidate(const ZcGePoint3d& P, ZcGePoint3d& out, const ZcGePoint3d* A, const ZcGePoint3d* B, Beats beats) {
  if (!A && !B) return false;
  if (!A) {
    out = *B;
  } else if (!B) {
    out = *A;
  } else {
    out = beats(P.distanceTo(*A), P.distanceTo(*B)) ? *A : *B;
  }
  return true;
}

// The common shape of greaterOnAnyAxis and lessOnAnyAxis.
template <typename Compare>
bool anyAxis(const ZcGePoint3d& a, const ZcGePoint3d& b, bool useX, bool useY, bool useZ, Compare compare) {
  return (useX && compare(b.x, a.x)) || (useY && compare(b.y, a.y)) || (useZ && compare(b.z, a.z));
}

}  // namespace

bool nearerPoint(const ZcGePoint3d& P, ZcGePoint3d& out, const ZcGePoint3d* A, const ZcGePoint3d* B) {
  return chooseCandidate(P, out, A, B, [](double da, double db) { return da < db; });
}

bool fartherPoint(const ZcGePoint3d& P, ZcGePoint3d& out, const ZcGePoint3d* A, const ZcGePoint3d* B) {
  return chooseCandidate(P, out, A, B, [](double da, double db) { return da > db; });
}

bool isWithinSpan(const ZcGePoint3d& P, const ZcGePoint3d& A, const ZcGePoint3d& B) {
  const double ab = A.distanceTo(B);
  return !(ab < P.distanceTo(A)) && !(ab < P.distanceTo(B));
}

bool greaterOnAnyAxis(const ZcGePoint3d& a, const ZcGePoint3d& b, bool useX, bool useY, bool useZ) {
  return anyAxis(a, b, useX, useY, useZ, [](double vb, double va) { return vb > va; });
}

bool lessOnAnyAxis(const ZcGePoint3d& a, const ZcGePoint3d& b, bool useX, bool useY, bool useZ) {
  return anyAxis(a, b, useX, useY, useZ, [](double vb, double va) { return vb < va; });
}

ZcGeVector3d& nearZeroMask(const ZcGeVector3d& v, ZcGeVector3d& out) {
  out = ZcGeVector3d(v.x < 1e-5 ? 1.0 : 0.0, v.y < 1e-5 ? 1.0 : 0.0, v.z < 1e-5 ? 1.0 : 0.0);
  return out;
}

ZcGePoint3d& snapToSteps(ZcGePoint3d& P, const ZcGeVector3d& steps, bool up) {
  for (int axis = 0; axis < 3; ++axis) {
    const double step = steps[axis];
    if (!(step >= 0.0001)) continue;  // too small a step (or none): unchanged
    const double count = P[axis] / step;
    P[axis] = (up ? std::ceil(count) : std::floor(count)) * step;
  }
  return P;
}

CString& formatPointSeparated(const ZcGePoint3d& P, CString& out, const CString& separator) {
  const CString sep = separator;  // the separator may be the out text itself
  out.Format(L"%.4f%s%.4f%s%.4f", P.x, sep.GetString(), P.y, sep.GetString(), P.z);
  return out;
}
