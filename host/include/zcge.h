// Geometry value types of the host: tolerances, 2D and 3D points and
// vectors, and the 3D transformation matrix.
#pragma once

#include <cmath>

#include "zcadstd.h"

class ZcGeLine3d;
class ZcGeMatrix3d;
class ZcGeVector3d;

class ZcGeTol {
 public:
  constexpr ZcGeTol() = default;
  constexpr ZcGeTol(double point, double vector) : equalPoint_(point), equalVector_(vector) {}
  double equalPoint() const { return equalPoint_; }
  double equalVector() const { return equalVector_; }
  void setEqualPoint(double v) { equalPoint_ = v; }
  void setEqualVector(double v) { equalVector_ = v; }

 private:
  double equalPoint_ = 1e-10;
  double equalVector_ = 1e-12;
};

struct ZcGeContext {
  // The global tolerance every geometric query defaults to.
  static ZcGeTol gTol;
};

// ---------------------------------------------------------------- 2D

class ZcGeVector2d {
 public:
  ZcGeVector2d() = default;
  constexpr ZcGeVector2d(double x_, double y_) : x(x_), y(y_) {}

  double length() const { return std::hypot(x, y); }
  double lengthSqrd() const { return x * x + y * y; }
  double dotProduct(const ZcGeVector2d& v) const { return x * v.x + y * v.y; }
  // The z of the 3D cross product of (x, y, 0) and (v.x, v.y, 0).
  double crossProduct(const ZcGeVector2d& v) const { return x * v.y - y * v.x; }
  // Angle from the X axis, in [0, 2 pi); 0 for the zero vector.
  double angle() const;
  // The unsigned angle between the two vectors, in [0, pi] (0 when either is zero).
  double angleTo(const ZcGeVector2d& v) const;
  bool isZeroLength(const ZcGeTol& tol = ZcGeContext::gTol) const { return length() <= tol.equalVector(); }
  bool isEqualTo(const ZcGeVector2d& v, const ZcGeTol& tol = ZcGeContext::gTol) const {
    return std::hypot(x - v.x, y - v.y) <= tol.equalVector();
  }
  // Divides by the length; a vector shorter than the tolerance is left as it is.
  ZcGeVector2d& normalize(const ZcGeTol& tol = ZcGeContext::gTol);
  ZcGeVector2d normal(const ZcGeTol& tol = ZcGeContext::gTol) const { ZcGeVector2d v(*this); return v.normalize(tol); }
  ZcGeVector2d perpVector() const { return {-y, x}; }
  // Counter-clockwise rotation.
  ZcGeVector2d& rotateBy(double angle);
  ZcGeVector2d& set(double x_, double y_) { x = x_; y = y_; return *this; }
  ZcGeVector2d& negate() { x = -x; y = -y; return *this; }

  ZcGeVector2d operator-() const { return {-x, -y}; }
  ZcGeVector2d operator+(const ZcGeVector2d& v) const { return {x + v.x, y + v.y}; }
  ZcGeVector2d operator-(const ZcGeVector2d& v) const { return {x - v.x, y - v.y}; }
  ZcGeVector2d operator*(double s) const { return {x * s, y * s}; }
  ZcGeVector2d operator/(double s) const { return {x / s, y / s}; }
  ZcGeVector2d& operator+=(const ZcGeVector2d& v) { x += v.x; y += v.y; return *this; }
  ZcGeVector2d& operator-=(const ZcGeVector2d& v) { x -= v.x; y -= v.y; return *this; }
  ZcGeVector2d& operator*=(double s) { x *= s; y *= s; return *this; }
  bool operator==(const ZcGeVector2d& v) const { return isEqualTo(v); }
  bool operator!=(const ZcGeVector2d& v) const { return !isEqualTo(v); }
  friend ZcGeVector2d operator*(double s, const ZcGeVector2d& v) { return v * s; }

  static const ZcGeVector2d kIdentity;  // the zero vector, the additive identity
  static const ZcGeVector2d kXAxis;
  static const ZcGeVector2d kYAxis;

  double x = 0.0;
  double y = 0.0;
};

class ZcGePoint2d {
 public:
  ZcGePoint2d() = default;
  constexpr ZcGePoint2d(double x_, double y_) : x(x_), y(y_) {}

  double distanceTo(const ZcGePoint2d& p) const { return std::hypot(x - p.x, y - p.y); }
  bool isEqualTo(const ZcGePoint2d& p, const ZcGeTol& tol = ZcGeContext::gTol) const { return distanceTo(p) <= tol.equalPoint(); }
  ZcGePoint2d& set(double x_, double y_) { x = x_; y = y_; return *this; }
  ZcGeVector2d asVector() const { return {x, y}; }

  ZcGePoint2d operator+(const ZcGeVector2d& v) const { return {x + v.x, y + v.y}; }
  ZcGePoint2d operator-(const ZcGeVector2d& v) const { return {x - v.x, y - v.y}; }
  ZcGeVector2d operator-(const ZcGePoint2d& p) const { return {x - p.x, y - p.y}; }
  ZcGePoint2d& operator+=(const ZcGeVector2d& v) { x += v.x; y += v.y; return *this; }
  ZcGePoint2d& operator-=(const ZcGeVector2d& v) { x -= v.x; y -= v.y; return *this; }
  bool operator==(const ZcGePoint2d& p) const { return isEqualTo(p); }
  bool operator!=(const ZcGePoint2d& p) const { return !isEqualTo(p); }

  static const ZcGePoint2d kOrigin;

  double x = 0.0;
  double y = 0.0;
};

// ---------------------------------------------------------------- 3D

class ZcGeVector3d {
 public:
  ZcGeVector3d() = default;
  constexpr ZcGeVector3d(double x_, double y_, double z_) : x(x_), y(y_), z(z_) {}

  double length() const { return std::sqrt(x * x + y * y + z * z); }
  double lengthSqrd() const { return x * x + y * y + z * z; }
  double dotProduct(const ZcGeVector3d& v) const { return x * v.x + y * v.y + z * v.z; }
  ZcGeVector3d crossProduct(const ZcGeVector3d& v) const { return {y * v.z - z * v.y, z * v.x - x * v.z, x * v.y - y * v.x}; }
  // The angle between the two vectors, in [0, pi] (0 when either is zero).
  double angleTo(const ZcGeVector3d& v) const;
  bool isZeroLength(const ZcGeTol& tol = ZcGeContext::gTol) const { return length() <= tol.equalVector(); }
  bool isEqualTo(const ZcGeVector3d& v, const ZcGeTol& tol = ZcGeContext::gTol) const {
    return ZcGeVector3d(x - v.x, y - v.y, z - v.z).length() <= tol.equalVector();
  }
  // Same or opposite direction: the cross product of the two unit vectors is
  // not longer than the equal-vector value. A zero vector is parallel to nothing.
  bool isParallelTo(const ZcGeVector3d& v, const ZcGeTol& tol = ZcGeContext::gTol) const;
  // Divides by the length; a vector not longer than the tolerance's
  // equal-vector value (the zero vector above all) is left as it is.
  ZcGeVector3d& normalize(const ZcGeTol& tol = ZcGeContext::gTol);
  ZcGeVector3d normal(const ZcGeTol& tol = ZcGeContext::gTol) const { ZcGeVector3d v(*this); return v.normalize(tol); }
  // A perpendicular of the same length in the XY plane: the vector turned a
  // quarter turn counter-clockwise about Z, (x, y, z) -> (-y, x, 0). A vector
  // along Z (x = y = 0) gives the X axis crossed with it, (0, -z, y).
  ZcGeVector3d perpVector() const;
  // Rotation about an axis through the origin, right-handed (the axis is
  // normalised; a zero axis leaves the vector as it is).
  ZcGeVector3d& rotateBy(double angle, const ZcGeVector3d& axis);
  // Applies the matrix's linear part: a vector is not moved by a translation.
  ZcGeVector3d& transformBy(const ZcGeMatrix3d& m);
  ZcGeVector3d& set(double x_, double y_, double z_) { x = x_; y = y_; z = z_; return *this; }
  ZcGeVector3d& negate() { x = -x; y = -y; z = -z; return *this; }
  ZcGeVector2d convert2d() const { return {x, y}; }

  double operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }
  double& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }
  ZcGeVector3d operator-() const { return {-x, -y, -z}; }
  ZcGeVector3d operator+(const ZcGeVector3d& v) const { return {x + v.x, y + v.y, z + v.z}; }
  ZcGeVector3d operator-(const ZcGeVector3d& v) const { return {x - v.x, y - v.y, z - v.z}; }
  ZcGeVector3d operator*(double s) const { return {x * s, y * s, z * s}; }
  ZcGeVector3d operator/(double s) const { return {x / s, y / s, z / s}; }
  ZcGeVector3d& operator+=(const ZcGeVector3d& v) { x += v.x; y += v.y; z += v.z; return *this; }
  ZcGeVector3d& operator-=(const ZcGeVector3d& v) { x -= v.x; y -= v.y; z -= v.z; return *this; }
  ZcGeVector3d& operator*=(double s) { x *= s; y *= s; z *= s; return *this; }
  ZcGeVector3d& operator/=(double s) { x /= s; y /= s; z /= s; return *this; }
  bool operator==(const ZcGeVector3d& v) const { return isEqualTo(v); }
  bool operator!=(const ZcGeVector3d& v) const { return !isEqualTo(v); }
  friend ZcGeVector3d operator*(double s, const ZcGeVector3d& v) { return v * s; }
  friend ZcGeVector3d operator*(const ZcGeMatrix3d& m, const ZcGeVector3d& v);

  static const ZcGeVector3d kIdentity;  // the zero vector, the additive identity
  static const ZcGeVector3d kXAxis;
  static const ZcGeVector3d kYAxis;
  static const ZcGeVector3d kZAxis;

  double x = 0.0;
  double y = 0.0;
  double z = 0.0;
};

class ZcGePoint3d {
 public:
  ZcGePoint3d() = default;
  constexpr ZcGePoint3d(double x_, double y_, double z_) : x(x_), y(y_), z(z_) {}

  double distanceTo(const ZcGePoint3d& p) const { return std::sqrt((x - p.x) * (x - p.x) + (y - p.y) * (y - p.y) + (z - p.z) * (z - p.z)); }
  bool isEqualTo(const ZcGePoint3d& p, const ZcGeTol& tol = ZcGeContext::gTol) const { return distanceTo(p) <= tol.equalPoint(); }
  ZcGePoint3d& set(double x_, double y_, double z_) { x = x_; y = y_; z = z_; return *this; }
  // Applies the whole matrix, translation included.
  ZcGePoint3d& transformBy(const ZcGeMatrix3d& m);
  // Rotation about the axis through wrtPoint, right-handed.
  ZcGePoint3d& rotateBy(double angle, const ZcGeVector3d& axis, const ZcGePoint3d& wrtPoint = ZcGePoint3d::kOrigin);
  ZcGeVector3d asVector() const { return {x, y, z}; }
  ZcGePoint2d convert2d() const { return {x, y}; }

  double operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }
  double& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }
  ZcGePoint3d operator+(const ZcGeVector3d& v) const { return {x + v.x, y + v.y, z + v.z}; }
  ZcGePoint3d operator-(const ZcGeVector3d& v) const { return {x - v.x, y - v.y, z - v.z}; }
  ZcGeVector3d operator-(const ZcGePoint3d& p) const { return {x - p.x, y - p.y, z - p.z}; }
  ZcGePoint3d& operator+=(const ZcGeVector3d& v) { x += v.x; y += v.y; z += v.z; return *this; }
  ZcGePoint3d& operator-=(const ZcGeVector3d& v) { x -= v.x; y -= v.y; z -= v.z; return *this; }
  // Tolerant comparison, as the host's points compare.
  bool operator==(const ZcGePoint3d& p) const { return isEqualTo(p); }
  bool operator!=(const ZcGePoint3d& p) const { return !isEqualTo(p); }
  friend ZcGePoint3d operator*(const ZcGeMatrix3d& m, const ZcGePoint3d& p);

  static const ZcGePoint3d kOrigin;

  double x = 0.0;
  double y = 0.0;
  double z = 0.0;
};

// A 4 by 4 affine transformation acting on column vectors (p' = M p).
class ZcGeMatrix3d {
 public:
  constexpr ZcGeMatrix3d() : entry{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}} {}  // identity

  ZcGeMatrix3d& setToIdentity();
  ZcGeMatrix3d& setToTranslation(const ZcGeVector3d& v);
  // Replaces only the translation part, the rest of the matrix stays.
  ZcGeMatrix3d& setTranslation(const ZcGeVector3d& v);
  // Rotation about the axis through center, right-handed (a zero axis gives the identity).
  ZcGeMatrix3d& setToRotation(double angle, const ZcGeVector3d& axis, const ZcGePoint3d& center = ZcGePoint3d::kOrigin);
  ZcGeMatrix3d& setToScaling(double scale, const ZcGePoint3d& center = ZcGePoint3d::kOrigin);
  // Reflection through a point.
  ZcGeMatrix3d& setToMirroring(const ZcGePoint3d& point);
  // Reflection in a line (zcgecurves.h): every point goes to the point across
  // the line at the same distance, a half turn about it. A line without a
  // direction gives the identity.
  ZcGeMatrix3d& setToMirroring(const ZcGeLine3d& line);

  static ZcGeMatrix3d translation(const ZcGeVector3d& v) { return ZcGeMatrix3d().setToTranslation(v); }
  static ZcGeMatrix3d rotation(double angle, const ZcGeVector3d& axis, const ZcGePoint3d& center = ZcGePoint3d::kOrigin) {
    return ZcGeMatrix3d().setToRotation(angle, axis, center);
  }
  static ZcGeMatrix3d scaling(double scale, const ZcGePoint3d& center = ZcGePoint3d::kOrigin) { return ZcGeMatrix3d().setToScaling(scale, center); }
  static ZcGeMatrix3d mirroring(const ZcGePoint3d& point) { return ZcGeMatrix3d().setToMirroring(point); }
  static ZcGeMatrix3d mirroring(const ZcGeLine3d& line);

  ZcGeMatrix3d operator*(const ZcGeMatrix3d& m) const;
  ZcGeMatrix3d& preMultBy(const ZcGeMatrix3d& left) { *this = left * *this; return *this; }
  ZcGeMatrix3d& postMultBy(const ZcGeMatrix3d& right) { *this = *this * right; return *this; }
  // Entry by entry: the translation column within the equal-point value,
  // the other entries within the equal-vector value.
  bool isEqualTo(const ZcGeMatrix3d& m, const ZcGeTol& tol = ZcGeContext::gTol) const;
  double operator()(int row, int column) const { return entry[row][column]; }
  double& operator()(int row, int column) { return entry[row][column]; }

  static const ZcGeMatrix3d kIdentity;

  double entry[4][4];
};
