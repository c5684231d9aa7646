// The user's application-data folder, the Windows version, text joining and
// conversion, the numeric helpers of the garment calculators and a
// pseudo-random source for short random codes.
#pragma once

#include <string>

#include "zccollections.h"
#include "zcstring.h"
#include "zcwin.h"

// The current user's roaming application-data folder ("%APPDATA%" expanded);
// "%APPDATA%" itself when the variable is not set, "" when it cannot be expanded.
CString appDataFolder();

// The module-wide version record, all zero until a WindowsVersion is made.
extern OSVERSIONINFOEXW windowsVersionRecord;

class WindowsVersion {
 public:
  // Fills the module-wide record (the plain record first, then the
  // extended one on an NT system after version 4).
  WindowsVersion();
  DWORD majorVersion() const;
  DWORD minorVersion() const;
  bool isAtLeastMajor5() const { return majorVersion() >= 5; }
  bool isAtLeastMajor6() const { return majorVersion() >= 6; }
  // Version 6.0, 6.1 and 6.2 exactly (both numbers must match).
  bool versionTestMinor0() const { return isVersion6(0); }
  bool versionTestMinor1() const { return isVersion6(1); }
  bool versionTestMinor2() const { return isVersion6(2); }

 private:
  bool isVersion6(DWORD minor) const { return majorVersion() == 6 && minorVersion() == minor; }
};

// left followed by right; a null right adds nothing.
CString appendWideToCString(CString left, const wchar_t* right);
// The narrow text as a platform string (the narrow-text constructor).
CString toWideString(std::string narrow);
void assignNarrow(CString& target, const std::string& narrow);
// The parts with the separator between neighbours; "" for no parts.
CString joinStrings(const CStringArray& parts, CString separator);

double absoluteValue(double x);
// Halves away from zero: 2.5 gives 3, -2.5 gives -3.
double roundHalfAwayFromZero(double x);
// a rounded up or down to a multiple of step; a unchanged for a step below 1e-4.
double roundToStep(double a, double step, bool up);
// a - t * b with t = a / b truncated toward zero (7.5, 2 gives 1.5; -7.5, 2 gives -1.5).
double truncatedRemainder(double a, double b);
inline constexpr double kPi = 3.141592653589793;
inline double degToRad(double x) { return x / 180.0 * kPi; }
inline double radToDeg(double x) { return x * 180.0 / kPi; }
// 1, 0 (also for -0.0) or -1 (also for a NaN).
double signOf(double x);
// out = log10(|x|) with the sign of x; false (out untouched) for 0.
bool signedLog10(double x, double& out);
bool lessThan(const double* a, const double* b);

// The runtime library's generator, seeded with the tick count.
class RandomSource {
 public:
  RandomSource();
  // low <= result < high; low when the range is empty.
  int between(int low, int high) const;
  // 0 <= result < n; 0 for n below 1.
  int below(int n) const;
  // Three upper-case hexadecimal digits at least, 000 to FFE.
  CString hexCode() const;
};

// Seeds the generator with the tick count, then a number below n (0 for n below 1).
int seededRandomBelow(int n);
// Seeds the generator with the tick count, then a number below n in upper-case
// hexadecimal, zero-padded to the integer part of log10(n) digits ("0" for n below 1).
CString randomHexBelow(int n);
