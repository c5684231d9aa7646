// Colours: the index methods, true colours, the palette and the packed value.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <tuple>

#include "zccolor.h"

namespace {

using Rgb = std::tuple<int, int, int>;

// The channels are widened to int so that a failed comparison prints numbers, not characters, and
// the tuple gives the ordering that std::set needs below.
Rgb paletteRgb(int index) {
  std::uint8_t r, g, b;
  ZcCmEntityColor::lookUpRGB(static_cast<Adesk::UInt16>(index), r, g, b);
  return {r, g, b};
}

// Works for index colours too: red(), green() and blue() then give the palette entry.
Rgb shown(const ZcCmEntityColor& c) { return {c.red(), c.green(), c.blue()}; }

TEST(Color, IndexSetsTheMethod) {
  struct Case {
    Adesk::UInt16 index;
    ZcCmEntityColor::ColorMethod method;
  };
  // 0, 256 and 257 are not palette entries but select a method of their own; 1 to 255 are palette
  // indices, with both ends of that range tested.
  const Case cases[] = {{0, ZcCmEntityColor::kByBlock}, {256, ZcCmEntityColor::kByLayer}, {257, ZcCmEntityColor::kNone},
                        {1, ZcCmEntityColor::kByACI},   {7, ZcCmEntityColor::kByACI},     {41, ZcCmEntityColor::kByACI},
                        {142, ZcCmEntityColor::kByACI}, {255, ZcCmEntityColor::kByACI}};
  for (const auto& c : cases) {
    ZcCmColor color;
    ASSERT_EQ(color.setColorIndex(c.index), Zcad::eOk);
    EXPECT_EQ(color.colorMethod(), c.method) << c.index;
    EXPECT_EQ(color.colorIndex(), c.index);
    ZcCmColor copy;
    // The packed value must carry the method as well as the index, or the special colours would
    // not come back equal.
    ASSERT_EQ(copy.setColor(color.color()), Zcad::eOk);
    EXPECT_EQ(copy, color) << c.index;
  }
  ZcCmEntityColor c;
  EXPECT_TRUE(c.isByLayer());  // the default
  EXPECT_EQ(c.colorIndex(), 256);
  c.setColorIndex(3);
  // 258 is the first value above the accepted range.
  EXPECT_EQ(c.setColorIndex(258), Zcad::eInvalidInput);
  EXPECT_EQ(c.colorIndex(), 3);  // unchanged
}

TEST(Color, TrueColour) {
  ZcCmEntityColor c;
  ASSERT_EQ(c.setRGB(10, 200, 30), Zcad::eOk);
  EXPECT_TRUE(c.isByColor());
  EXPECT_EQ(shown(c), Rgb(10, 200, 30));
  // The top byte is the method and the rest are the channels: 0xC2, then 10 = 0x0A, 200 = 0xC8 and
  // 30 = 0x1E.
  EXPECT_EQ(c.color(), 0xC20AC81Eu);
  EXPECT_EQ(c.colorIndex(), ZcCmEntityColor::lookUpACI(10, 200, 30));
  EXPECT_EQ(ZcCmEntityColor(255, 0, 0).colorIndex(), 1);
  EXPECT_EQ(ZcCmEntityColor(250, 5, 3).colorIndex(), 1);  // nearest
  // Both 7 and 255 are white in the palette, and the lower index wins.
  EXPECT_EQ(ZcCmEntityColor(255, 255, 255).colorIndex(), 7);

  ZcCmEntityColor back;
  ASSERT_EQ(back.setColor(c.color()), Zcad::eOk);
  EXPECT_EQ(back, c);
  // An index colour shows its palette entry.
  back.setColorIndex(5);
  EXPECT_EQ(shown(back), Rgb(0, 0, 255));
}

TEST(Color, PackedValueRejectsWhatColorCannotGive) {
  ZcCmEntityColor c;
  c.setColorIndex(41);
  // An index colour packs its index in the low bits under the method byte 0xC3, and 41 is 0x29.
  // The default, by layer, packs 256 = 0x100 under 0xC0.
  EXPECT_EQ(c.color(), 0xC3000029u);
  EXPECT_EQ(ZcCmEntityColor().color(), 0xC0000100u);
  // In order: an unknown method byte, the indices 0 and 256 that the palette method may not hold,
  // a stray bit above the index, and two special methods with a value that is not theirs.
  const Adesk::UInt32 bad[] = {0x12000001u, 0xC3000000u, 0xC3000100u, 0xC3010001u, 0xC0000005u, 0xC1000007u};
  for (Adesk::UInt32 v : bad) {
    EXPECT_EQ(c.setColor(v), Zcad::eInvalidInput) << std::hex << v;
    EXPECT_EQ(c.colorIndex(), 41);
  }
}

TEST(Color, MethodChangeKeepsTheValueMeaningful) {
  ZcCmEntityColor c(0, 255, 255);
  // Cyan is exactly palette entry 4, so the change to an index and back to a true colour loses
  // nothing here.
  ASSERT_EQ(c.setColorMethod(ZcCmEntityColor::kByACI), Zcad::eOk);
  EXPECT_EQ(c.colorIndex(), 4);
  ASSERT_EQ(c.setColorMethod(ZcCmEntityColor::kByColor), Zcad::eOk);
  EXPECT_EQ(shown(c), Rgb(0, 255, 255));
  ASSERT_EQ(c.setColorMethod(ZcCmEntityColor::kByLayer), Zcad::eOk);
  ZcCmEntityColor byLayer;
  EXPECT_EQ(c, byLayer);
  EXPECT_EQ(c.setColorMethod(static_cast<ZcCmEntityColor::ColorMethod>(0x42)), Zcad::eInvalidInput);
  EXPECT_TRUE(c.isByLayer());
}

TEST(Color, Palette) {
  const std::pair<int, Rgb> fixed[] = {
      {1, {255, 0, 0}},     {2, {255, 255, 0}},   {3, {0, 255, 0}},     {4, {0, 255, 255}},
      {5, {0, 0, 255}},     {6, {255, 0, 255}},   {7, {255, 255, 255}}, {8, {128, 128, 128}},
      {9, {192, 192, 192}}, {10, {255, 0, 0}},    {11, {255, 128, 128}}, {12, {166, 0, 0}},
      {50, {255, 255, 0}},  {90, {0, 255, 0}},    {130, {0, 255, 255}}, {170, {0, 0, 255}},
      {210, {255, 0, 255}}, {250, {51, 51, 51}},  {251, {91, 91, 91}},  {255, {255, 255, 255}},
  };
  for (const auto& [index, rgb] : fixed) EXPECT_EQ(paletteRgb(index), rgb) << index;

  // The hue wheel: within each hue the shades darken, and the odd index is
  // the paler (less saturated) variant of the even one.
  auto maxOf = [](const Rgb& c) { return std::max({std::get<0>(c), std::get<1>(c), std::get<2>(c)}); };
  auto minOf = [](const Rgb& c) { return std::min({std::get<0>(c), std::get<1>(c), std::get<2>(c)}); };
  // The wheel has 24 hues of ten indices each, starting at 10, 20 and so on to 240. Indices from
  // 250 up lie outside it.
  for (int hue = 10; hue < 250; hue += 10) {
    for (int k = 0; k < 10; k += 2) {
      const Rgb full = paletteRgb(hue + k), pale = paletteRgb(hue + k + 1);
      // For hue 10, index 10 is (255, 0, 0) and 11 is (255, 128, 128): the same largest channel,
      // but only the even index has a channel at zero.
      EXPECT_EQ(maxOf(full), maxOf(pale)) << hue + k;
      EXPECT_EQ(minOf(full), 0) << hue + k;
      EXPECT_GT(minOf(pale), 0) << hue + k;
      // The first shade has no brighter one before it. Index 12, with a maximum of 166, is checked
      // against index 10 with 255.
      if (k > 0) {
        EXPECT_LT(maxOf(full), maxOf(paletteRgb(hue + k - 2))) << hue + k;
      }
    }
  }

  // Every index's colour finds an index with exactly that colour, itself
  // unless a lower index shows the same.
  std::set<Rgb> seen;
  for (int i = 1; i < 256; ++i) {
    const Rgb rgb = paletteRgb(i);
    const int found = ZcCmEntityColor::lookUpACI(std::get<0>(rgb), std::get<1>(rgb), std::get<2>(rgb));
    EXPECT_EQ(paletteRgb(found), rgb) << i;
    // The insert tells whether this colour is new. Index 10 repeats the red of index 1, so its
    // search must end at 1.
    if (seen.insert(rgb).second) {
      EXPECT_EQ(found, i);
    } else {
      EXPECT_LT(found, i);
    }
  }
  // An index beyond the palette reads as white instead of failing.
  EXPECT_EQ(paletteRgb(300), Rgb(255, 255, 255));
}

TEST(Color, ColourObjectNames) {
  ZcCmColor a;
  a.setColorIndex(142);
  ZcCmColor b = a;
  EXPECT_EQ(a, b);
  // Names take part in equality, so the same index with other names is a different colour. Null
  // pointers clear both names, after which the two are equal again.
  b.setNames(L"Sea", L"Book");
  EXPECT_STREQ(b.colorName(), L"Sea");
  EXPECT_STREQ(b.bookName(), L"Book");
  EXPECT_NE(a, b);
  b.setNames(nullptr, nullptr);
  EXPECT_EQ(a, b);
  EXPECT_EQ(b.entityColor().colorIndex(), 142);
}

}  // namespace
