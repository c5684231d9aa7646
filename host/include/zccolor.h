// Colours of the host: the entity colour (a method and a value) and the
// colour object with the same content.
#pragma once

#include <cstdint>

#include "zcadstd.h"

class ZcCmEntityColor {
 public:
  enum ColorMethod : std::uint8_t {
    kByLayer = 0xC0,
    kByBlock = 0xC1,
    kByColor = 0xC2,  // true colour (red, green, blue)
    kByACI = 0xC3,    // colour index 1..255 (and 0, 256, 257 for the special ones)
    kForeground = 0xC5,
    kNone = 0xC8,
  };
  enum : Adesk::UInt16 { kACIbyBlock = 0, kACIforeground = 7, kACIbyLayer = 256, kACInone = 257 };

  ZcCmEntityColor() = default;
  ZcCmEntityColor(std::uint8_t red, std::uint8_t green, std::uint8_t blue) { setRGB(red, green, blue); }

  ColorMethod colorMethod() const { return method_; }
  Zcad::ErrorStatus setColorMethod(ColorMethod m) { method_ = m; return Zcad::eOk; }
  Zcad::ErrorStatus setColorIndex(Adesk::UInt16 index);
  // The colour index; for a true colour the nearest index; 256 by layer, 0 by block.
  Adesk::UInt16 colorIndex() const;
  Zcad::ErrorStatus setRGB(std::uint8_t red, std::uint8_t green, std::uint8_t blue);
  // The red, green and blue the colour shows (an index is looked up in the
  // host's palette).
  std::uint8_t red() const;
  std::uint8_t green() const;
  std::uint8_t blue() const;
  bool isByLayer() const { return method_ == kByLayer; }
  bool isByBlock() const { return method_ == kByBlock; }
  bool isByColor() const { return method_ == kByColor; }
  bool isByACI() const { return method_ == kByACI; }
  // The packed value: method in the top byte, then red, green and blue, or
  // the index in the low 16 bits.
  Adesk::UInt32 color() const;
  Zcad::ErrorStatus setColor(Adesk::UInt32 packed);

  bool operator==(const ZcCmEntityColor& other) const { return method_ == other.method_ && value_ == other.value_; }
  bool operator!=(const ZcCmEntityColor& other) const { return !(*this == other); }

  // The red, green and blue of a colour index in the host's palette.
  static void lookUpRGB(Adesk::UInt16 index, std::uint8_t& red, std::uint8_t& green, std::uint8_t& blue);
  // The palette index nearest to a true colour (1..255).
  static Adesk::UInt16 lookUpACI(std::uint8_t red, std::uint8_t green, std::uint8_t blue);

 private:
  ColorMethod method_ = kByLayer;
  Adesk::UInt32 value_ = kACIbyLayer;  // index, or 0x00RRGGBB
};

class ZcCmColor {
 public:
  ZcCmColor() = default;
  ZcCmColor(const ZcCmColor&) = default;
  ZcCmColor& operator=(const ZcCmColor&) = default;
  virtual ~ZcCmColor() = default;

  ZcCmEntityColor::ColorMethod colorMethod() const { return color_.colorMethod(); }
  Zcad::ErrorStatus setColorMethod(ZcCmEntityColor::ColorMethod m) { return color_.setColorMethod(m); }
  Zcad::ErrorStatus setColorIndex(Adesk::UInt16 index) { return color_.setColorIndex(index); }
  Adesk::UInt16 colorIndex() const { return color_.colorIndex(); }
  Zcad::ErrorStatus setRGB(std::uint8_t red, std::uint8_t green, std::uint8_t blue) { return color_.setRGB(red, green, blue); }
  std::uint8_t red() const { return color_.red(); }
  std::uint8_t green() const { return color_.green(); }
  std::uint8_t blue() const { return color_.blue(); }
  bool isByLayer() const { return color_.isByLayer(); }
  bool isByBlock() const { return color_.isByBlock(); }
  bool isByColor() const { return color_.isByColor(); }
  bool isByACI() const { return color_.isByACI(); }
  Adesk::UInt32 color() const { return color_.color(); }
  Zcad::ErrorStatus setColor(Adesk::UInt32 packed) { return color_.setColor(packed); }
  ZcCmEntityColor entityColor() const { return color_; }
  Zcad::ErrorStatus setByEntityColor(const ZcCmEntityColor& c) { color_ = c; return Zcad::eOk; }

  bool operator==(const ZcCmColor& other) const { return color_ == other.color_; }
  bool operator!=(const ZcCmColor& other) const { return !(*this == other); }

 private:
  ZcCmEntityColor color_;
};
