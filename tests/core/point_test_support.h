// What the point tests share: pi, the comparison of two points to a tolerance
// that names both points when they differ, and a table of such comparisons.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <span>

#include "zcge.h"

namespace pointtest {

inline constexpr double kPi = 3.14159265358979323846;

inline ::testing::AssertionResult samePoint(const ZcGePoint3d& actual, const ZcGePoint3d& expected,
                                            double tol = 1e-9) {
  if (std::abs(actual.x - expected.x) <= tol && std::abs(actual.y - expected.y) <= tol &&
      std::abs(actual.z - expected.z) <= tol) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") != ("
                                       << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

// A computed point and the point it should be, named in the failure message.
struct PointCase {
  const char* name;
  ZcGePoint3d actual;
  ZcGePoint3d expected;
};

inline void expectSamePoints(std::span<const PointCase> cases, double tol = 1e-9) {
  for (const PointCase& c : cases) EXPECT_TRUE(samePoint(c.actual, c.expected, tol)) << c.name;
}

}  // namespace pointtest
