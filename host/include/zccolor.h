// Colours of the host: the entity colour (a method and a value) and the
// colour object with the same content and a colour and book name.
//
// The palette of the 256 colour indices: 0 (by block) and 7 show white,
// 1..6 red, yellow, green, cyan, blue, magenta, 8 (128,128,128), 9
// (192,192,192); 10..249 a hue wheel of 24 hues (hue (i / 10 - 1) x 15
// degrees) with 5 shades each (value 1.0, 0.65, 0.5, 0.3, 0.15 for
// (i % 10) / 2 = 0..4), the even index at full saturation, the odd one at
// half (channels rounded to the nearest integer); 250..255 a grey ramp 51,
// 91, 132, 173, 214, 255. By layer, none and anything beyond 257 show white
// too.
#pragma once

#include <cstdint>
#include <string>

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
  // Changes the method and keeps the value meaningful: by layer, by block,
  // none and foreground take their fixed index; a true colour turns into
  // its nearest index for kByACI and an index into its palette colour for
  // kByColor; by layer, by block or none turned to kByACI give index 7. An
  // unknown method is refused (eInvalidInput).
  Zcad::ErrorStatus setColorMethod(ColorMethod m);
  // 0 by block, 256 by layer, 257 none, 1..255 an index (kByACI); any other
  // value is refused (eInvalidInput) and the colour stays.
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
  // The inverse of color(); a value whose method byte or index is not one
  // color() can give is refused (eInvalidInput) and the colour stays.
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
  // The colour's name and the name of its colour book (both empty by default).
  Zcad::ErrorStatus setNames(const wchar_t* colorName, const wchar_t* bookName = nullptr) {
    colorName_ = colorName ? colorName : L"";
    bookName_ = bookName ? bookName : L"";
    return Zcad::eOk;
  }
  const wchar_t* colorName() const { return colorName_.c_str(); }
  const wchar_t* bookName() const { return bookName_.c_str(); }

  bool operator==(const ZcCmColor& other) const {
    return color_ == other.color_ && colorName_ == other.colorName_ && bookName_ == other.bookName_;
  }
  bool operator!=(const ZcCmColor& other) const { return !(*this == other); }

 private:
  ZcCmEntityColor color_;
  std::wstring colorName_;
  std::wstring bookName_;
};
