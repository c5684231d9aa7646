// Application-data paths and small helpers: see appdata.h.
#include "appdata.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <vector>

OSVERSIONINFOEXW windowsVersionRecord{};

CString appDataFolder() {
  wchar_t buffer[MAX_PATH];
  DWORD needed = ExpandEnvironmentStringsW(L"%APPDATA%", buffer, MAX_PATH);
  if (needed == 0) return CString();
  if (needed <= MAX_PATH) return CString(buffer);
  // A folder longer than the buffer: expanded again into one that fits
  // (the short buffer holds nothing usable then).
  std::vector<wchar_t> large(needed);
  DWORD again = ExpandEnvironmentStringsW(L"%APPDATA%", large.data(), needed);
  if (again == 0 || again > needed) return CString();
  return CString(large.data());
}

WindowsVersion::WindowsVersion() {
  std::memset(static_cast<void*>(&windowsVersionRecord), 0, sizeof(windowsVersionRecord));
  windowsVersionRecord.dwOSVersionInfoSize = sizeof(OSVERSIONINFOW);
  if (GetVersionExW(&windowsVersionRecord) && windowsVersionRecord.dwPlatformId == VER_PLATFORM_WIN32_NT &&
      windowsVersionRecord.dwMajorVersion > 4) {
    std::memset(static_cast<void*>(&windowsVersionRecord), 0, sizeof(windowsVersionRecord));
    windowsVersionRecord.dwOSVersionInfoSize = sizeof(OSVERSIONINFOEXW);
    GetVersionExW(&windowsVersionRecord);
  }
}

DWORD WindowsVersion::majorVersion() const { return windowsVersionRecord.dwMajorVersion; }
DWORD WindowsVersion::minorVersion() const { return windowsVersionRecord.dwMinorVersion; }

CString appendWideToCString(CString left, const wchar_t* right) {
  if (right) left += right;
  return left;
}

CString toWideString(std::string narrow) { return CString(narrow.c_str()); }

void assignNarrow(CString& target, const std::string& narrow) { target = toWideString(narrow); }

CString joinStrings(const CStringArray& parts, CString separator) {
  CString joined;
  for (std::intptr_t i = 0; i < parts.GetSize(); ++i) {
    if (i > 0) joined += separator;
    joined += parts.GetAt(i);
  }
  return joined;
}

double absoluteValue(double x) { return std::fabs(x); }

double roundHalfAwayFromZero(double x) { return x < 0 ? std::ceil(x - 0.5) : std::floor(x + 0.5); }

double roundToStep(double a, double step, bool up) {
  if (step < 0.0001) return a;
  return (up ? std::ceil(a / step) : std::floor(a / step)) * step;
}

double truncatedRemainder(double a, double b) {
  double q = a / b;
  // The quotient is cut to a 32-bit integer; one beyond that range (or a
  // division by zero) is truncated as a real instead of overflowing.
  constexpr double kLow = static_cast<double>(std::numeric_limits<std::int32_t>::min());
  constexpr double kHigh = static_cast<double>(std::numeric_limits<std::int32_t>::max());
  double t = std::isfinite(q) && q > kLow - 1.0 && q < kHigh + 1.0 ? static_cast<double>(static_cast<std::int32_t>(q))
                                                                  : std::trunc(q);
  return a - t * b;
}

double signOf(double x) {
  if (x > 0) return 1.0;
  if (x == 0) return 0.0;
  return -1.0;
}

bool signedLog10(double x, double& out) {
  if (x == 0) return false;
  out = std::log10(std::fabs(x)) * (x > 0 ? 1.0 : -1.0);
  return true;
}

bool lessThan(const double* a, const double* b) { return *a < *b; }

namespace {

// rand() mod n; 0 for n below 1.
int randomBelow(int n) { return n < 1 ? 0 : std::rand() % n; }

// rand() mod n in upper-case hexadecimal with at least the integer part of
// log10(n) digits; the format is built from "%0", that width and "X".
CString hexBelow(int n) {
  int width = n < 1 ? 0 : static_cast<int>(std::log10(static_cast<double>(n)));
  CString format;
  format.Format(L"%%0%dX", width);
  CString text;
  text.Format(format, static_cast<unsigned>(randomBelow(n)));
  return text;
}

}  // namespace

RandomSource::RandomSource() { std::srand(GetTickCount()); }

int RandomSource::between(int low, int high) const {
  if (high <= low) return low;
  auto span = static_cast<long long>(high) - low;
  return static_cast<int>(low + std::rand() % span);
}

int RandomSource::below(int n) const { return randomBelow(n); }

CString RandomSource::hexCode() const { return hexBelow(4095); }

int seededRandomBelow(int n) {
  std::srand(GetTickCount());
  return randomBelow(n);
}

CString randomHexBelow(int n) {
  std::srand(GetTickCount());
  return hexBelow(n);
}
