// Entity colours and the colour-index palette.
#include "zccolor.h"

#include <array>
#include <cmath>

namespace {

struct Rgb {
  std::uint8_t r, g, b;
};

std::uint8_t channel(double v) { return static_cast<std::uint8_t>(std::lround(std::fmin(1.0, std::fmax(0.0, v)) * 255.0)); }

// Hue in degrees, saturation and value in [0, 1].
Rgb fromHsv(double hue, double sat, double val) {
  const double c = val * sat;
  const double h = hue / 60.0;
  const double x = c * (1.0 - std::fabs(std::fmod(h, 2.0) - 1.0));
  double r = 0, g = 0, b = 0;
  switch (static_cast<int>(h) % 6) {
    case 0: r = c; g = x; break;
    case 1: r = x; g = c; break;
    case 2: g = c; b = x; break;
    case 3: g = x; b = c; break;
    case 4: r = x; b = c; break;
    default: r = c; b = x; break;
  }
  const double m = val - c;
  return {channel(r + m), channel(g + m), channel(b + m)};
}

// The 256 palette entries (see the header for the scheme).
const std::array<Rgb, 256>& palette() {
  static const std::array<Rgb, 256> table = [] {
    std::array<Rgb, 256> t{};
    const Rgb fixed[10] = {{255, 255, 255}, {255, 0, 0},   {255, 255, 0},   {0, 255, 0},     {0, 255, 255},
                           {0, 0, 255},     {255, 0, 255}, {255, 255, 255}, {128, 128, 128}, {192, 192, 192}};
    for (int i = 0; i < 10; ++i) t[i] = fixed[i];
    constexpr double kShade[5] = {1.0, 0.65, 0.5, 0.3, 0.15};
    for (int i = 10; i < 250; ++i) {
      const double hue = (i / 10 - 1) * 15.0;
      const double sat = (i % 2) ? 0.5 : 1.0;
      t[i] = fromHsv(hue, sat, kShade[(i % 10) / 2]);
    }
    constexpr std::uint8_t kGrey[6] = {51, 91, 132, 173, 214, 255};
    for (int i = 250; i < 256; ++i) t[i] = {kGrey[i - 250], kGrey[i - 250], kGrey[i - 250]};
    return t;
  }();
  return table;
}

constexpr Adesk::UInt32 kRgbMask = 0x00FFFFFF;

Adesk::UInt32 packRgb(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  return (Adesk::UInt32(r) << 16) | (Adesk::UInt32(g) << 8) | Adesk::UInt32(b);
}

// The fixed index of a method that has one, else -1.
int fixedIndexOf(ZcCmEntityColor::ColorMethod m) {
  switch (m) {
    case ZcCmEntityColor::kByLayer: return ZcCmEntityColor::kACIbyLayer;
    case ZcCmEntityColor::kByBlock: return ZcCmEntityColor::kACIbyBlock;
    case ZcCmEntityColor::kNone: return ZcCmEntityColor::kACInone;
    case ZcCmEntityColor::kForeground: return ZcCmEntityColor::kACIforeground;
    default: return -1;
  }
}

bool isKnownMethod(unsigned m) {
  switch (m) {
    case ZcCmEntityColor::kByLayer:
    case ZcCmEntityColor::kByBlock:
    case ZcCmEntityColor::kByColor:
    case ZcCmEntityColor::kByACI:
    case ZcCmEntityColor::kForeground:
    case ZcCmEntityColor::kNone: return true;
    default: return false;
  }
}

}  // namespace

void ZcCmEntityColor::lookUpRGB(Adesk::UInt16 index, std::uint8_t& red, std::uint8_t& green, std::uint8_t& blue) {
  const Rgb c = index < 256 ? palette()[index] : Rgb{255, 255, 255};
  red = c.r;
  green = c.g;
  blue = c.b;
}

Adesk::UInt16 ZcCmEntityColor::lookUpACI(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
  Adesk::UInt16 best = 1;
  long bestDist = -1;
  for (int i = 1; i < 256; ++i) {
    const Rgb c = palette()[i];
    const long dr = long(c.r) - red, dg = long(c.g) - green, db = long(c.b) - blue;
    const long dist = dr * dr + dg * dg + db * db;
    if (bestDist < 0 || dist < bestDist) {  // ties keep the lower index
      bestDist = dist;
      best = static_cast<Adesk::UInt16>(i);
    }
  }
  return best;
}

Zcad::ErrorStatus ZcCmEntityColor::setColorMethod(ColorMethod m) {
  if (!isKnownMethod(m)) return Zcad::eInvalidInput;
  if (m == method_) return Zcad::eOk;
  const int fixed = fixedIndexOf(m);
  if (fixed >= 0) {
    value_ = static_cast<Adesk::UInt32>(fixed);
  } else if (m == kByColor) {
    value_ = packRgb(red(), green(), blue());
  } else {  // kByACI
    value_ = colorIndex();
    if (value_ < 1 || value_ > 255) value_ = kACIforeground;
  }
  method_ = m;
  return Zcad::eOk;
}

Zcad::ErrorStatus ZcCmEntityColor::setColorIndex(Adesk::UInt16 index) {
  switch (index) {
    case kACIbyBlock: method_ = kByBlock; break;
    case kACIbyLayer: method_ = kByLayer; break;
    case kACInone: method_ = kNone; break;
    default:
      if (index > 255) return Zcad::eInvalidInput;
      method_ = kByACI;
      break;
  }
  value_ = index;
  return Zcad::eOk;
}

Adesk::UInt16 ZcCmEntityColor::colorIndex() const {
  if (method_ == kByColor) return lookUpACI(red(), green(), blue());
  const int fixed = fixedIndexOf(method_);
  return static_cast<Adesk::UInt16>(fixed >= 0 ? fixed : value_);
}

Zcad::ErrorStatus ZcCmEntityColor::setRGB(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
  method_ = kByColor;
  value_ = packRgb(red, green, blue);
  return Zcad::eOk;
}

std::uint8_t ZcCmEntityColor::red() const {
  if (method_ == kByColor) return static_cast<std::uint8_t>(value_ >> 16);
  std::uint8_t r, g, b;
  lookUpRGB(colorIndex(), r, g, b);
  return r;
}

std::uint8_t ZcCmEntityColor::green() const {
  if (method_ == kByColor) return static_cast<std::uint8_t>(value_ >> 8);
  std::uint8_t r, g, b;
  lookUpRGB(colorIndex(), r, g, b);
  return g;
}

std::uint8_t ZcCmEntityColor::blue() const {
  if (method_ == kByColor) return static_cast<std::uint8_t>(value_);
  std::uint8_t r, g, b;
  lookUpRGB(colorIndex(), r, g, b);
  return b;
}

Adesk::UInt32 ZcCmEntityColor::color() const {
  const Adesk::UInt32 low = method_ == kByColor ? (value_ & kRgbMask) : (value_ & 0xFFFF);
  return (Adesk::UInt32(method_) << 24) | low;
}

Zcad::ErrorStatus ZcCmEntityColor::setColor(Adesk::UInt32 packed) {
  const unsigned m = packed >> 24;
  if (!isKnownMethod(m)) return Zcad::eInvalidInput;
  const auto method = static_cast<ColorMethod>(m);
  if (method == kByColor) return setRGB(std::uint8_t(packed >> 16), std::uint8_t(packed >> 8), std::uint8_t(packed));
  if (packed & 0x00FF0000) return Zcad::eInvalidInput;  // an index uses only the low 16 bits
  const Adesk::UInt32 index = packed & 0xFFFF;
  const int fixed = fixedIndexOf(method);
  if (fixed >= 0 ? index != static_cast<Adesk::UInt32>(fixed) : (index < 1 || index > 255)) return Zcad::eInvalidInput;
  method_ = method;
  value_ = index;
  return Zcad::eOk;
}
