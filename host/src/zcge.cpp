// Geometry value types: constants, vector operations and the 3D matrix.
#include "zcge.h"

#include "zcgecurves.h"
#include "zcgeplanar.h"

namespace {

using zcge_detail::wrapTwoPi;

// The unsigned angle between two vectors from their cross-product length
// and dot product; stable near 0 and pi, and 0 for a zero vector.
double unsignedAngle(double crossLength, double dot) { return std::atan2(std::fabs(crossLength), dot); }

// Rotation about a unit axis: v cos a + (k x v) sin a + k (k . v)(1 - cos a).
ZcGeVector3d rodrigues(const ZcGeVector3d& v, double angle, const ZcGeVector3d& k) {
  // The formula holds only for a unit k, so both callers divide the axis by its length first. With
  // v = X, k = Z and a quarter turn, c is 0 and s is 1, which leaves k x v = Y: a positive angle
  // turns counterclockwise seen from the tip of the axis.
  const double c = std::cos(angle), s = std::sin(angle);
  return v * c + k.crossProduct(v) * s + k * (k.dotProduct(v) * (1.0 - c));
}

}  // namespace

// constinit forces these values to be set before any dynamic initialiser runs, so static objects
// in other translation units can use them. gTol is the one that is not const: a change to it
// reaches the code that reads it afterwards, such as the three-point arc constructors.
constinit ZcGeTol ZcGeContext::gTol{1e-10, 1e-12};

constinit const ZcGeVector2d ZcGeVector2d::kIdentity{0.0, 0.0};
constinit const ZcGeVector2d ZcGeVector2d::kXAxis{1.0, 0.0};
constinit const ZcGeVector2d ZcGeVector2d::kYAxis{0.0, 1.0};
constinit const ZcGePoint2d ZcGePoint2d::kOrigin{0.0, 0.0};
constinit const ZcGeVector3d ZcGeVector3d::kIdentity{0.0, 0.0, 0.0};
constinit const ZcGeVector3d ZcGeVector3d::kXAxis{1.0, 0.0, 0.0};
constinit const ZcGeVector3d ZcGeVector3d::kYAxis{0.0, 1.0, 0.0};
constinit const ZcGeVector3d ZcGeVector3d::kZAxis{0.0, 0.0, 1.0};
constinit const ZcGePoint3d ZcGePoint3d::kOrigin{0.0, 0.0, 0.0};
constinit const ZcGeMatrix3d ZcGeMatrix3d::kIdentity{};

// ---------------------------------------------------------------- 2D

double ZcGeVector2d::angle() const { return (x == 0.0 && y == 0.0) ? 0.0 : wrapTwoPi(std::atan2(y, x)); }

// The sign of the cross product is dropped, so the order of the vectors does not matter: X to Y
// and Y to X both give pi / 2.
double ZcGeVector2d::angleTo(const ZcGeVector2d& v) const { return unsignedAngle(crossProduct(v), dotProduct(v)); }

ZcGeVector2d& ZcGeVector2d::normalize(const ZcGeTol& tol) {
  const double len = length();
  // A vector no longer than the tolerance is left as it is, not set to zero, so a caller can't
  // take unit length for granted afterwards.
  if (len > tol.equalVector()) {
    x /= len;
    y /= len;
  }
  return *this;
}

ZcGeVector2d& ZcGeVector2d::rotateBy(double angle) {
  const double c = std::cos(angle), s = std::sin(angle);
  // Both arguments are worked out before set() stores anything, so the new y still uses the old x.
  // Assigning x first and then computing y from it would give a wrong result.
  return set(x * c - y * s, x * s + y * c);
}

// ---------------------------------------------------------------- 3D

double ZcGeVector3d::angleTo(const ZcGeVector3d& v) const {
  return unsignedAngle(crossProduct(v).length(), dotProduct(v));
}

bool ZcGeVector3d::isParallelTo(const ZcGeVector3d& v, const ZcGeTol& tol) const {
  const double la = length(), lb = v.length();
  // A vector of no usable length is parallel to nothing, not even to itself; this also keeps the
  // divisions below away from zero.
  if (la <= tol.equalVector() || lb <= tol.equalVector()) return false;
  // For unit vectors the cross product's length is the sine of the angle between them, so the
  // tolerance limits the angle whatever the lengths. Opposite vectors count as parallel.
  return ((*this / la).crossProduct(v / lb)).length() <= tol.equalVector();
}

ZcGeVector3d& ZcGeVector3d::normalize(const ZcGeTol& tol) {
  const double len = length();
  if (len > tol.equalVector()) *this /= len;
  return *this;
}

ZcGeVector3d ZcGeVector3d::perpVector() const {
  // Along Z the general form below would give a zero vector, so another one is used: (0, 0, 5)
  // gives (0, -5, 0). The result is not scaled to unit length.
  if (x == 0.0 && y == 0.0) return {0.0, -z, y};
  return {-y, x, 0.0};
}

ZcGeVector3d& ZcGeVector3d::rotateBy(double angle, const ZcGeVector3d& axis) {
  const double len = axis.length();
  if (len <= 0.0) return *this;
  *this = rodrigues(*this, angle, axis / len);
  return *this;
}

ZcGeVector3d& ZcGeVector3d::transformBy(const ZcGeMatrix3d& m) {
  *this = m * *this;
  return *this;
}

ZcGeVector3d operator*(const ZcGeMatrix3d& m, const ZcGeVector3d& v) {
  // Only the upper left 3 x 3 part is used: a translation does not move a direction.
  // setLinearAbout depends on this.
  const auto& e = m.entry;
  return {e[0][0] * v.x + e[0][1] * v.y + e[0][2] * v.z, e[1][0] * v.x + e[1][1] * v.y + e[1][2] * v.z,
          e[2][0] * v.x + e[2][1] * v.y + e[2][2] * v.z};
}

ZcGePoint3d operator*(const ZcGeMatrix3d& m, const ZcGePoint3d& p) {
  const auto& e = m.entry;
  ZcGePoint3d r(e[0][0] * p.x + e[0][1] * p.y + e[0][2] * p.z + e[0][3],
                e[1][0] * p.x + e[1][1] * p.y + e[1][2] * p.z + e[1][3],
                e[2][0] * p.x + e[2][1] * p.y + e[2][2] * p.z + e[2][3]);
  // A projective bottom row divides through; an affine one (0 0 0 1) changes nothing.
  const double w = e[3][0] * p.x + e[3][1] * p.y + e[3][2] * p.z + e[3][3];
  // With w of 0 there is no finite image, and the undivided coordinates are returned.
  if (w != 1.0 && w != 0.0) r.set(r.x / w, r.y / w, r.z / w);
  return r;
}

ZcGePoint3d& ZcGePoint3d::transformBy(const ZcGeMatrix3d& m) {
  *this = m * *this;
  return *this;
}

ZcGePoint3d& ZcGePoint3d::rotateBy(double angle, const ZcGeVector3d& axis, const ZcGePoint3d& wrtPoint) {
  const ZcGePoint3d center = wrtPoint;  // wrtPoint may be this point itself
  ZcGeVector3d v = *this - center;
  v.rotateBy(angle, axis);
  *this = center + v;
  return *this;
}

// ---------------------------------------------------------------- matrix

ZcGeMatrix3d& ZcGeMatrix3d::setToIdentity() {
  *this = ZcGeMatrix3d();
  return *this;
}

ZcGeMatrix3d& ZcGeMatrix3d::setTranslation(const ZcGeVector3d& v) {
  entry[0][3] = v.x;
  entry[1][3] = v.y;
  entry[2][3] = v.z;
  return *this;
}

ZcGeMatrix3d& ZcGeMatrix3d::setToTranslation(const ZcGeVector3d& v) { return setToIdentity().setTranslation(v); }

namespace {

// Fills the linear part with the columns' images of X, Y, Z and sets the
// translation so that center stays fixed.
void setLinearAbout(ZcGeMatrix3d& m, const ZcGeVector3d& ex, const ZcGeVector3d& ey, const ZcGeVector3d& ez,
                    const ZcGePoint3d& center) {
  // The reset also restores the bottom row and clears an old translation, neither of which the
  // loops below touch.
  m.setToIdentity();
  const ZcGeVector3d cols[3] = {ex, ey, ez};
  for (int c = 0; c < 3; ++c)
    for (int r = 0; r < 3; ++r) m.entry[r][c] = cols[c][r];
  const ZcGeVector3d cv = center.asVector();
  // cv is a vector, so m * cv applies the linear part L alone. With the translation c - L c, the
  // centre maps to L c + c - L c = c. Scaling by -1 about (1, 0, 0) gives the translation (2, 0,
  // 0), and (3, 0, 0) goes to (-1, 0, 0).
  m.setTranslation(cv - m * cv);
}

}  // namespace

ZcGeMatrix3d& ZcGeMatrix3d::setToRotation(double angle, const ZcGeVector3d& axis, const ZcGePoint3d& center) {
  const double len = axis.length();
  if (len <= 0.0) return setToIdentity();
  const ZcGeVector3d k = axis / len;
  setLinearAbout(*this, rodrigues(ZcGeVector3d::kXAxis, angle, k), rodrigues(ZcGeVector3d::kYAxis, angle, k),
                 rodrigues(ZcGeVector3d::kZAxis, angle, k), center);
  return *this;
}

ZcGeMatrix3d& ZcGeMatrix3d::setToScaling(double scale, const ZcGePoint3d& center) {
  setLinearAbout(*this, {scale, 0, 0}, {0, scale, 0}, {0, 0, scale}, center);
  return *this;
}

ZcGeMatrix3d& ZcGeMatrix3d::setToMirroring(const ZcGePoint3d& point) { return setToScaling(-1.0, point); }

ZcGeMatrix3d& ZcGeMatrix3d::setToMirroring(const ZcGeLine3d& line) {
  const ZcGeVector3d direction = line.direction();
  const double len = direction.length();
  // A line without direction has no axis to mirror about; the result is then the identity, as for
  // a rotation about a zero axis.
  if (len <= 0.0) return setToIdentity();
  const ZcGeVector3d d = direction / len;
  // 2 d d^T - I about a point of the line: the part along the line stays,
  // the part across it turns round.
  auto image = [&d](const ZcGeVector3d& e) { return d * (2.0 * d.dotProduct(e)) - e; };
  setLinearAbout(*this, image(ZcGeVector3d::kXAxis), image(ZcGeVector3d::kYAxis), image(ZcGeVector3d::kZAxis),
                 line.pointOnLine());
  return *this;
}

ZcGeMatrix3d ZcGeMatrix3d::mirroring(const ZcGeLine3d& line) { return ZcGeMatrix3d().setToMirroring(line); }

ZcGeMatrix3d ZcGeMatrix3d::operator*(const ZcGeMatrix3d& m) const {
  // The product is built in a separate matrix, so either operand may also be the target of the
  // assignment. In A * B the right-hand matrix acts on a point first.
  ZcGeMatrix3d r;
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) {
      double s = 0.0;
      for (int k = 0; k < 4; ++k) s += entry[i][k] * m.entry[k][j];
      r.entry[i][j] = s;
    }
  return r;
}

bool ZcGeMatrix3d::isEqualTo(const ZcGeMatrix3d& m, const ZcGeTol& tol) const {
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) {
      // The first three entries of the last column are a translation, a length, and use the point
      // tolerance; the rest use the vector tolerance.
      const double limit = (j == 3 && i < 3) ? tol.equalPoint() : tol.equalVector();
      if (std::fabs(entry[i][j] - m.entry[i][j]) > limit) return false;
    }
  return true;
}
