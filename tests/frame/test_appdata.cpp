// Application-data folder, Windows version, text helpers, numeric helpers
// and the pseudo-random codes.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <cstdlib>
#include <limits>
#include <string>

#include "appdata.h"

namespace {

// Sets an environment variable for the life of the object.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    // The old value is copied into a string at once, because setenv may invalidate the pointer
    // that getenv returned. The comma keeps both assignments under the condition.
    if (const char* old = std::getenv(name)) old_ = old, had_ = true;
    if (value) setenv(name, value, 1);
    else unsetenv(name);
  }
  ~ScopedEnv() {
    // had_ tells a variable that was absent from one that was set but empty: the first is unset
    // again, the second gets its empty text back.
    if (had_) setenv(name_.c_str(), old_.c_str(), 1);
    else unsetenv(name_.c_str());
  }

 private:
  std::string name_, old_;
  bool had_ = false;
};

TEST(AppData, FolderFromTheEnvironment) {
  {
    ScopedEnv env("APPDATA", "C:\\Users\\ala\\AppData\\Roaming");
    EXPECT_EQ(appDataFolder(), L"C:\\Users\\ala\\AppData\\Roaming");
  }
  {
    ScopedEnv env("APPDATA", nullptr);
    // With the variable unset, the expected result is the unexpanded name itself, not an empty
    // text.
    EXPECT_EQ(appDataFolder(), L"%APPDATA%");
  }
  // A folder that does not fit the 260 characters is returned whole, not cut or garbled.
  std::string longFolder = "C:\\" + std::string(300, 'd');
  // The folder has 303 characters: 3 for the drive and 300 letters.
  ScopedEnv env("APPDATA", longFolder.c_str());
  EXPECT_EQ(appDataFolder(), CString(longFolder.c_str()));
}

TEST(AppData, WindowsVersionFillsTheExtendedRecord) {
  // The record is global, so it is zeroed first; the values checked below must then come from
  // constructing the WindowsVersion object.
  std::memset(static_cast<void*>(&windowsVersionRecord), 0, sizeof(windowsVersionRecord));
  WindowsVersion version;
  EXPECT_EQ(windowsVersionRecord.dwOSVersionInfoSize, sizeof(OSVERSIONINFOEXW));
  EXPECT_EQ(windowsVersionRecord.wProductType, VER_NT_WORKSTATION);
  EXPECT_EQ(version.majorVersion(), 10u);
  EXPECT_EQ(version.minorVersion(), 0u);
  EXPECT_TRUE(version.isAtLeastMajor5());
  EXPECT_TRUE(version.isAtLeastMajor6());
  // 10.0 is none of 6.0, 6.1 and 6.2: both numbers must match.
  EXPECT_FALSE(version.versionTestMinor0());
  EXPECT_FALSE(version.versionTestMinor1());
  EXPECT_FALSE(version.versionTestMinor2());
  // The object is not rebuilt here. Its answers must follow the global record at the time of the
  // call, so 6.1 now matches only the minor 1 test.
  windowsVersionRecord.dwMajorVersion = 6;
  windowsVersionRecord.dwMinorVersion = 1;
  EXPECT_FALSE(version.versionTestMinor0());
  EXPECT_TRUE(version.versionTestMinor1());
  EXPECT_TRUE(version.isAtLeastMajor6());
}

TEST(AppData, Texts) {
  CStringArray parts;
  EXPECT_EQ(joinStrings(parts, L", "), L"");
  parts.Add(L"a");
  EXPECT_EQ(joinStrings(parts, L", "), L"a");
  parts.Add(L"b");
  parts.Add(L"c");
  EXPECT_EQ(joinStrings(parts, L", "), L"a, b, c");
  EXPECT_EQ(joinStrings(parts, L""), L"abc");
  EXPECT_EQ(appendWideToCString(L"left", L" right"), L"left right");
  EXPECT_EQ(appendWideToCString(L"left", nullptr), L"left");
  EXPECT_EQ(toWideString("plain"), L"plain");
  CString target = L"old";
  assignNarrow(target, "new");
  EXPECT_EQ(target, L"new");
}

TEST(AppData, Rounding) {
  // Up means towards positive infinity, not away from zero: between -7.5 and -7.0, the value -7.3
  // goes up to -7.0 and down to -7.5. A tiny or negative step is expected to give 7.3 back.
  struct Case {
    double a, step;
    bool up;
    double expected;
  } steps[] = {
      {7.3, 0.5, true, 7.5}, {7.3, 0.5, false, 7.0}, {7.3, 0.00005, true, 7.3},
      {7.3, -1.0, true, 7.3}, {-7.3, 0.5, true, -7.0}, {-7.3, 0.5, false, -7.5},
  };
  for (const Case& c : steps) EXPECT_DOUBLE_EQ(roundToStep(c.a, c.step, c.up), c.expected) << c.a << " " << c.step;
  // Exact halves move away from zero, so -2.5 gives -3 where adding 0.5 and taking the floor would
  // give -2.
  struct Half {
    double x, expected;
  } halves[] = {{2.5, 3}, {-2.5, -3}, {-0.5, -1}, {0.49, 0}, {-0.49, 0}, {1.4999, 1}};
  for (const Half& h : halves) EXPECT_EQ(roundHalfAwayFromZero(h.x), h.expected) << h.x;
  EXPECT_EQ(absoluteValue(-3.5), 3.5);
}

TEST(AppData, TruncatedRemainder) {
  EXPECT_DOUBLE_EQ(truncatedRemainder(7.5, 2), 1.5);
  // The remainder takes the sign of the dividend: -7.5 / 2 is -3.75, truncated to -3, and -7.5 + 6
  // leaves -1.5.
  EXPECT_DOUBLE_EQ(truncatedRemainder(-7.5, 2), -1.5);
  EXPECT_DOUBLE_EQ(truncatedRemainder(7.5, -2), 1.5);
  // A quotient beyond 32 bits is truncated as a real (no overflowing conversion).
  EXPECT_DOUBLE_EQ(truncatedRemainder(1e12 + 0.5, 1), 0.5);
  EXPECT_TRUE(std::isnan(truncatedRemainder(1, 0)));
  EXPECT_TRUE(std::isnan(truncatedRemainder(std::numeric_limits<double>::quiet_NaN(), 1)));
}

TEST(AppData, AnglesSignsAndLogarithms) {
  EXPECT_EQ(degToRad(180), kPi);
  EXPECT_EQ(radToDeg(kPi), 180.0);
  // The comparison is exact, so the expected value is computed in this order; multiplying before
  // dividing could differ in the last bit.
  EXPECT_EQ(degToRad(90), 90.0 / 180.0 * kPi);
  EXPECT_EQ(signOf(3), 1.0);
  EXPECT_EQ(signOf(0.0), 0.0);
  EXPECT_EQ(signOf(-0.0), 0.0);
  EXPECT_EQ(signOf(-1e-300), -1.0);
  // NaN is neither above nor equal to zero, and is expected to fall through to the negative
  // answer.
  EXPECT_EQ(signOf(std::numeric_limits<double>::quiet_NaN()), -1.0);
  double out = 42;
  EXPECT_FALSE(signedLog10(0, out));
  // Zero has no logarithm; the call reports false and must leave the caller's value alone.
  EXPECT_EQ(out, 42);
  ASSERT_TRUE(signedLog10(-100, out));
  // The logarithm is taken of the magnitude and then given the sign of the input: 100 gives 2, so
  // -100 gives -2.
  EXPECT_DOUBLE_EQ(out, -2);
  ASSERT_TRUE(signedLog10(1000, out));
  EXPECT_DOUBLE_EQ(out, 3);
  double a = 1, b = 2;
  EXPECT_TRUE(lessThan(&a, &b));
  EXPECT_FALSE(lessThan(&b, &a));
  // The comparison is strict: equal values are not less than each other, as a sorting predicate
  // requires.
  EXPECT_FALSE(lessThan(&a, &a));
}

class RandomCodes : public testing::Test {
 protected:
  // The frozen tick count is shared by the whole process, so it is released here even when an
  // assertion ends the test early.
  void TearDown() override { zchost::resumeTickCount(); }
};

TEST_F(RandomCodes, SeededFromTheTickCount) {
  zchost::freezeTickCount(777);
  int first = seededRandomBelow(1000000);
  EXPECT_EQ(seededRandomBelow(1000000), first);  // the same millisecond gives the same number
  EXPECT_EQ(randomHexBelow(4096), randomHexBelow(4096));
  EXPECT_EQ(seededRandomBelow(0), 0);
  EXPECT_EQ(seededRandomBelow(-5), 0);
}

TEST_F(RandomCodes, RangesAndHexadecimalWidths) {
  zchost::freezeTickCount(12345);
  RandomSource source;
  for (int i = 0; i < 200; ++i) {
    int v = source.between(-3, 4);
    EXPECT_GE(v, -3);
    EXPECT_LT(v, 4);
    EXPECT_LT(source.below(5), 5);
    CString code = source.hexCode();
    EXPECT_GE(code.GetLength(), 3);
    // SpanIncluding returns the leading run of the listed characters, so it equals the whole code
    // only if every character is an upper-case hexadecimal digit.
    EXPECT_EQ(code.SpanIncluding(L"0123456789ABCDEF"), code);
    EXPECT_LE(std::wcstol(code, nullptr, 16), 0xFFE);
    CString hex = randomHexBelow(4096);
    EXPECT_EQ(hex.GetLength(), 3) << hex.utf8();
    EXPECT_EQ(randomHexBelow(9).GetLength(), 1);  // width 0: no leading zeros
  }
  // Empty ranges give their lower end instead of dividing by zero.
  EXPECT_EQ(source.between(5, 5), 5);
  EXPECT_EQ(source.between(5, 1), 5);
  EXPECT_EQ(source.below(0), 0);
  EXPECT_EQ(randomHexBelow(0), L"0");
  // The width of this range is 4294967295, which does not fit an int; the result must still stay
  // below the upper end.
  int wide = source.between(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
  EXPECT_LT(wide, std::numeric_limits<int>::max());
}

}  // namespace
