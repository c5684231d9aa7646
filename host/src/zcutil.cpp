// Utility functions on the host's point arrays.
#include "zcutil.h"

#include <cmath>

#include "zcgeplanar.h"

void zcutPolar(const ads_point pt, double angle, double dist, ads_point result) {
  // result may be pt itself.
  const double x = pt[X] + dist * std::cos(angle);
  // All three are computed before the first write, so that writing to pt itself does no harm.
  const double y = pt[Y] + dist * std::sin(angle);
  const double z = pt[Z];
  result[X] = x;
  result[Y] = y;
  result[Z] = z;
}

double zcutAngle(const ads_point pt1, const ads_point pt2) {
  const double dx = pt2[X] - pt1[X], dy = pt2[Y] - pt1[Y];
  // Coinciding points give 0 even where a difference is -0.0, for which atan2 could return pi. Z
  // plays no part.
  if (dx == 0.0 && dy == 0.0) return 0.0;
  return zcge_detail::wrapTwoPi(std::atan2(dy, dx));
}

// Unlike zcutAngle, this counts Z.
double zcutDistance(const ads_point pt1, const ads_point pt2) {
  const double dx = pt2[X] - pt1[X], dy = pt2[Y] - pt1[Y], dz = pt2[Z] - pt1[Z];
  return std::sqrt(dx * dx + dy * dy + dz * dz);
}
