// Proxy graphics: the binary form of what an entity draws for a host that
// does not know it, written and drawn again.

#include <gtest/gtest.h>

#include <cstring>

#include "host_test_util.h"
#include "zcproxygraphics.h"

namespace {

using Kind = ZcGiRecordedPrimitive::Kind;

// One of every primitive the host writes, in three colours.
std::vector<ZcGiRecordedPrimitive> everyPrimitive() {
  ZcGiRecordingWorldDraw draw;
  ZcGiWorldDraw& wd = draw;
  ZcCmEntityColor red(255, 0, 0);
  wd.subEntityTraits().setTrueColor(red);
  // 1/3 has no finite binary form, so it comes back equal only if all eight bytes of the double
  // are kept.
  const ZcGePoint3d zigzag[] = {{0, 0, 0}, {10.5, 1.0 / 3.0, 0}, {20, -7.25, 2}};
  wd.geometry().polyline(3, zigzag);
  wd.geometry().circle(ZcGePoint3d(5, 6, 0), 2.5, ZcGeVector3d::kZAxis);
  wd.subEntityTraits().setColor(41);
  // The downward normal, the Y start vector and the chord type differ from the usual values, so a
  // field that was dropped and filled with a default would show.
  wd.geometry().circularArc(ZcGePoint3d(1, 2, 0), 3.0, ZcGeVector3d(0, 0, -1), ZcGeVector3d(0, 1, 0), 1.25,
                            kZcGiArcChord);
  wd.geometry().circularArc(ZcGePoint3d(0, 0, 0), ZcGePoint3d(1, 1, 0), ZcGePoint3d(2, 0, 0));
  wd.subEntityTraits().setColor(ZcCmEntityColor::kACIbyLayer);
  wd.geometry().text(ZcGePoint3d(110, -150, 0), ZcGeVector3d::kZAxis, ZcGeVector3d::kXAxis, 10, 1, 0, L"Grid 30'");
  // The last character lies beyond U+FFFF and takes two units in UTF-16, so the text covers more
  // than one character width.
  wd.geometry().text(ZcGePoint3d(110, -160, 0), ZcGeVector3d::kZAxis, ZcGeVector3d(0, 1, 0), 2.5, 1, 0,
                     L"Spódnica \U0001F457");
  return draw.primitives();
}

// Returns what was drawn even if the data proves damaged; the damage cases count those primitives.
// Whether the data was read in full goes to sound, when the caller passes one.
std::vector<ZcGiRecordedPrimitive> drawn(const zchost::ProxyGraphics& data, bool* sound = nullptr) {
  ZcGiRecordingWorldDraw draw;
  const bool ok = zchost::drawProxyGraphics(data, &draw);
  if (sound) *sound = ok;
  return draw.primitives();
}

std::uint32_t u32At(const zchost::ProxyGraphics& data, std::size_t at) {
  std::uint32_t v = 0;
  // Lowest byte first, whatever the byte order of the machine: 0C 00 00 00 reads as 12. The caller
  // must see to it that four bytes exist at this offset.
  for (int k = 0; k < 4; ++k) v |= std::uint32_t(data[at + k]) << (8 * k);
  return v;
}

void putU32(zchost::ProxyGraphics& data, std::size_t at, std::uint32_t v) {
  // The inverse of u32At. It overwrites four bytes that are already there and never grows the
  // data.
  for (int k = 0; k < 4; ++k) data[at + k] = static_cast<std::uint8_t>(v >> (8 * k));
}

}  // namespace

TEST(ProxyGraphics, EveryPrimitiveComesBackWithItsColour) {
  const std::vector<ZcGiRecordedPrimitive> original = everyPrimitive();
  ASSERT_EQ(original.size(), 6u);
  bool sound = false;
  // The flag starts out false, so only the call can make it true; the damage cases start it at
  // true for the same reason.
  const std::vector<ZcGiRecordedPrimitive> back = drawn(zchost::encodeProxyGraphics(original), &sound);
  EXPECT_TRUE(sound);
  ASSERT_EQ(back.size(), original.size());
  for (std::size_t k = 0; k < back.size(); ++k) {
    SCOPED_TRACE(k);
    const ZcGiRecordedPrimitive &a = original[k], &b = back[k];
    EXPECT_EQ(b.kind, a.kind);
    // The lengths must agree before the points are compared index by index.
    ASSERT_EQ(b.points.length(), a.points.length());
    for (int i = 0; i < a.points.length(); ++i) EXPECT_EQ(b.points[i], a.points[i]);
    EXPECT_EQ(b.color, a.color);
    if (a.kind == Kind::kPolyline) continue;  // no normal of its own
    EXPECT_EQ(b.normal, a.normal);
    EXPECT_EQ(b.radius, a.radius);
    EXPECT_EQ(b.vector, a.vector);
    EXPECT_EQ(b.sweep, a.sweep);
    EXPECT_EQ(b.height, a.height);
    EXPECT_EQ(b.text, a.text);
    EXPECT_EQ(b.arcType, a.arcType);
  }
}

TEST(ProxyGraphics, TheLayoutIsTheDrawingFilesOne) {
  // A line in colour 1: header (size, count), a colour command (12 bytes:
  // size, type 14, index) and a polyline command (8 + 4 + 2 x 24 bytes).
  ZcGiRecordedPrimitive line;
  line.kind = Kind::kPolyline;
  line.points.append(ZcGePoint3d(1, 2, 3));
  line.points.append(ZcGePoint3d(4, 5, 6));
  line.color.setColorIndex(1);
  const zchost::ProxyGraphics data = zchost::encodeProxyGraphics({line});
  ASSERT_EQ(data.size(), 8u + 12u + 60u);
  // The total includes the header itself: 8 + 12 + 60 = 80.
  EXPECT_EQ(u32At(data, 0), data.size());
  // Counts commands, not primitives: the colour is one and the polyline the other.
  EXPECT_EQ(u32At(data, 4), 2u);
  EXPECT_EQ(u32At(data, 8), 12u);
  EXPECT_EQ(u32At(data, 12), 14u);
  EXPECT_EQ(u32At(data, 16), 1u);
  EXPECT_EQ(u32At(data, 20), 60u);
  EXPECT_EQ(u32At(data, 24), 6u);
  EXPECT_EQ(u32At(data, 28), 2u);
  double x = 0;
  std::memcpy(&x, &data[32], 8);
  EXPECT_EQ(x, 1.0);
  // The coordinates start at 32, so the sixth double, z of the second point, is at 32 + 5 * 8 =
  // 72.
  std::memcpy(&x, &data[32 + 40], 8);
  EXPECT_EQ(x, 6.0);

  // No primitives give no bytes at all, not a header with a count of 0, and reading such empty
  // data counts as sound.
  EXPECT_TRUE(zchost::encodeProxyGraphics({}).empty());
  bool sound = false;
  EXPECT_TRUE(drawn({}, &sound).empty());
  EXPECT_TRUE(sound);
}

TEST(ProxyGraphics, DamagedDataDrawsWhatCameBeforeTheDamage) {
  const zchost::ProxyGraphics good = zchost::encodeProxyGraphics(everyPrimitive());
  // Each command begins with its own size, so adding it to the offset leads to the next one. These
  // two offsets mark the polyline and the circle, where the damage is placed.
  const std::size_t first = 8 + u32At(good, 8);  // after the colour command
  const std::size_t second = first + u32At(good, first);  // after the polyline
  struct Case {
    const char* what;
    zchost::ProxyGraphics data;
    std::size_t primitives;  // drawn before the damage
  };
  std::vector<Case> cases;
  cases.push_back({"cut inside the circle", {good.begin(), good.begin() + second + 20}, 1});
  cases.push_back({"only a header", {good.begin(), good.begin() + 8}, 0});
  cases.push_back({"half a header", {good.begin(), good.begin() + 5}, 0});
  zchost::ProxyGraphics zeroSize = good;
  // A reader that advanced by this size would stay on the same command for ever.
  putU32(zeroSize, second, 0);
  cases.push_back({"a command of size 0", zeroSize, 1});
  zchost::ProxyGraphics tooLong = good;
  putU32(tooLong, second, 0x7FFFFFFF);
  cases.push_back({"a command larger than the data", tooLong, 1});
  zchost::ProxyGraphics manyVertices = good;
  // The vertex count follows the size and type words. At 24 bytes a vertex, this count overflows
  // 32 bits when multiplied, so it has to be held against the bytes left. The polyline itself is
  // hit, so nothing is drawn.
  putU32(manyVertices, first + 8, 0xFFFFFFFF);
  cases.push_back({"a vertex count beyond the data", manyVertices, 0});
  zchost::ProxyGraphics openText = good;
  openText.resize(openText.size() - 4);  // the last text loses its terminator
  // The header is made to agree with the shortened data, so that the text is the only thing wrong.
  putU32(openText, 0, static_cast<std::uint32_t>(openText.size()));
  // Walks from size to size; when the end is reached, last holds the start of the final command.
  const std::size_t lastText = [&] {
    std::size_t at = 8, last = 8;
    while (at < openText.size()) {
      last = at;
      at += u32At(openText, at);
    }
    return last;
  }();
  // Without this the command would claim more bytes than remain and repeat the earlier case of one
  // too large. Now it fits exactly and only its terminator is lacking, so the five primitives
  // before it are drawn.
  putU32(openText, lastText, static_cast<std::uint32_t>(openText.size() - lastText));
  cases.push_back({"a text without its end", openText, 5});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    bool sound = true;
    EXPECT_EQ(drawn(c.data, &sound).size(), c.primitives);
    EXPECT_FALSE(sound);
  }

  // A command this host does not know is passed over by its size.
  zchost::ProxyGraphics unknown(good.begin(), good.begin() + first);
  // Size 56 = 8 + 48, type 1, and 48 zero bytes as the body.
  const std::uint8_t extents[8 + 48] = {56, 0, 0, 0, 1, 0, 0, 0};
  unknown.insert(unknown.end(), std::begin(extents), std::end(extents));
  unknown.insert(unknown.end(), good.begin() + first, good.end());
  // Only the total size is brought up to date. The command count still leaves out the inserted
  // one, yet all six primitives are expected, so reading has to go by the sizes.
  putU32(unknown, 0, static_cast<std::uint32_t>(unknown.size()));
  bool sound = false;
  EXPECT_EQ(drawn(unknown, &sound).size(), 6u);
  EXPECT_TRUE(sound);
}

TEST(ProxyGraphics, DxfChunksAreHexOfAtMost127Bytes) {
  zchost::ProxyGraphics data(300);
  // The cast keeps the low byte, so values wrap: 37 * 7 = 259 is stored as 3. The first four bytes
  // are 0, 7, 14 and 21, or 00070E15 in hex.
  for (std::size_t i = 0; i < data.size(); ++i) data[i] = static_cast<std::uint8_t>(i * 7);
  const std::vector<std::string> chunks = zchost::proxyGraphicsChunks(data);
  // 300 bytes split into 127 + 127 + 46, at two digits a byte: 254, 254 and 92 characters.
  ASSERT_EQ(chunks.size(), 3u);
  EXPECT_EQ(chunks[0].size(), 254u);
  EXPECT_EQ(chunks[2].size(), 2u * (300 - 254));
  EXPECT_EQ(chunks[0].substr(0, 8), "00070E15");
  zchost::ProxyGraphics back;
  for (const std::string& c : chunks) ASSERT_TRUE(zchost::appendProxyGraphicsChunk(c, back));
  EXPECT_EQ(back, data);
  EXPECT_TRUE(zchost::appendProxyGraphicsChunk("a0ff", back));  // lower case is hex too
  // An odd number of digits, a letter outside hex, and a space within an even length.
  for (const char* bad : {"ABC", "0G", "12 4"}) EXPECT_FALSE(zchost::appendProxyGraphicsChunk(bad, back)) << bad;
  // The 300 bytes plus the two of a0ff. A refused chunk adds nothing, not even the valid pair at
  // the start of "12 4".
  EXPECT_EQ(back.size(), 302u);
}
