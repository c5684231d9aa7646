// Shared helpers of the host tests: readable values in failure messages and
// point comparison with an explicit tolerance.
#pragma once

#include <gtest/gtest.h>

#include <ostream>

#include "zcge.h"
#include "zcstring.h"

inline void PrintTo(const CString& s, std::ostream* os) { *os << '"' << s.utf8() << '"'; }
inline void PrintTo(const ZcGePoint2d& p, std::ostream* os) { *os << '(' << p.x << ", " << p.y << ')'; }
inline void PrintTo(const ZcGeVector2d& v, std::ostream* os) { *os << '(' << v.x << ", " << v.y << ')'; }
inline void PrintTo(const ZcGePoint3d& p, std::ostream* os) { *os << '(' << p.x << ", " << p.y << ", " << p.z << ')'; }
inline void PrintTo(const ZcGeVector3d& v, std::ostream* os) { *os << '(' << v.x << ", " << v.y << ", " << v.z << ')'; }

template <typename T>
testing::AssertionResult Near(const T& actual, const T& expected, double tol = 1e-9) {
  const double d = (actual - expected).length();
  if (d <= tol) return testing::AssertionSuccess();
  return testing::AssertionFailure() << testing::PrintToString(actual) << " is " << d << " from "
                                     << testing::PrintToString(expected);
}
