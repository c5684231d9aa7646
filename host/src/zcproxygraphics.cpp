// Proxy graphics: the recorded primitives in the binary form and back.
#include "zcproxygraphics.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <optional>

#include "zccrt.h"
#include "zcdb.h"

namespace zchost {

namespace {

using Command = ProxyGraphicsCommand;

// Turns recorded drawing primitives into a little-endian byte stream, draws such a stream again,
// and carries it as hexadecimal text in chunks. The stream starts with its whole size and its
// command count; each command then has its own size and type in front of its data. Encoder writes
// commands between command() and end(), with finish() last, while drawProxyGraphics walks them by
// size and gives each a Decoder limited to its own bytes. Colour is a state in the stream: a
// colour command applies to the primitives after it.
constexpr std::size_t kHeaderSize = 8;  // whole size, command count

// ---------------------------------------------------------------- writing

// Writes the commands into out after room for the header, which finish()
// fills in. The first used_ bytes of out are written; out grows ahead of
// them, twice as large at a time.
class Encoder {
 public:
  // Keeps a reference to out, which must outlive the encoder. Earlier content is discarded.
  explicit Encoder(ProxyGraphics& out) : out_(out) {
    out_.clear();
    room(kHeaderSize);
  }
  void command(Command type) {
    // Kept as an offset, not a pointer, because later writes may move the buffer. Only one start
    // is remembered, so commands cannot be nested.
    start_ = used_;
    std::uint8_t* at = room(8);
    put(at, std::uint32_t{0});  // the size, filled in by end()
    put(at + 4, static_cast<std::uint32_t>(type));
  }
  void end() {
    // The size counts the command's own 8 bytes too. A circle takes 8 + 24 + 8 + 24 = 64.
    putAt(start_, static_cast<std::uint32_t>(used_ - start_));
    ++count_;
  }
  void u32(std::uint32_t v) { put(room(4), v); }
  void real(double v) { put(room(8), v); }
  void point(const ZcGePoint3d& p) {
    std::uint8_t* at = room(24);
    put(at, p.x);
    put(at + 8, p.y);
    put(at + 16, p.z);
  }
  // The points one after the other.
  void points(const ZcGePoint3d* p, std::size_t n) {
    // One request covers all points, so the pointer stays valid through the loop; the next room()
    // call may invalidate it.
    std::uint8_t* at = room(24 * n);
    for (std::size_t i = 0; i < n; ++i, at += 24) {
      put(at, p[i].x);
      put(at + 8, p[i].y);
      put(at + 16, p[i].z);
    }
  }
  void vector(const ZcGeVector3d& v) {
    std::uint8_t* at = room(24);
    put(at, v.x);
    put(at + 8, v.y);
    put(at + 16, v.z);
  }
  // UTF-16LE with a terminating NUL, padded to four bytes.
  void unicodeText(const std::wstring& text) {
    std::size_t count = 0;
    // Counts the units first, as the space must be reserved before writing.
    forEachUtf16Unit(text, [&count](std::uint32_t) { ++count; });
    const std::size_t bytes = 2 * count + 2;  // with the NUL
    // Alignment is measured from the start of the data. At an aligned position "AB" needs 6 bytes
    // and gets 2 of padding, while "ABC" needs 8 and gets none.
    const std::size_t padding = (4 - (used_ + bytes) % 4) % 4;
    std::uint8_t* at = room(bytes + padding);
    forEachUtf16Unit(text, [&at](std::uint32_t u) {
      *at++ = static_cast<std::uint8_t>(u & 0xFF);
      *at++ = static_cast<std::uint8_t>((u >> 8) & 0xFF);
    });
    // The lambda has moved at past the last unit, so this writes the NUL and the padding.
    std::memset(at, 0, 2 + padding);
  }

  // The header in front of the commands; no data at all without commands.
  void finish() {
    if (count_ == 0) {
      out_.clear();
      return;
    }
    // Cuts off the space grown ahead, so the size in the header equals the length of the data,
    // which drawProxyGraphics compares.
    out_.resize(used_);
    putAt(0, static_cast<std::uint32_t>(used_));
    putAt(4, count_);
  }

 private:
  // n more bytes at the end, to be written.
  std::uint8_t* room(std::size_t n) {
    // Doubling keeps repeated small writes cheap, and the maximum covers a single large one. With
    // 16 bytes all used, a request for 24 grows to max(32, 40) = 40.
    if (used_ + n > out_.size()) out_.resize(std::max(2 * out_.size(), used_ + n));
    std::uint8_t* at = out_.data() + used_;
    used_ += n;
    return at;
  }
  static void put(std::uint8_t* at, std::uint32_t v) {
    // Shifting fixes the byte order whatever the processor: 0x01020304 is stored as 04 03 02 01.
    for (int k = 0; k < 4; ++k) at[k] = static_cast<std::uint8_t>(v >> (8 * k));
  }
  static void put(std::uint8_t* at, double v) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &v, sizeof bits);
    for (int k = 0; k < 8; ++k) at[k] = static_cast<std::uint8_t>(bits >> (8 * k));
  }
  void putAt(std::size_t at, std::uint32_t v) { put(out_.data() + at, v); }
  ProxyGraphics& out_;
  std::size_t used_ = 0;
  std::size_t start_ = 0;
  std::uint32_t count_ = 0;
};

// Writes a complete command of 12 bytes, so it must be called between primitives, not inside an
// open command.
void encodeColor(Encoder& e, const ZcCmEntityColor& color) {
  if (color.isByColor()) {
    e.command(Command::kTrueColor);
    e.u32(color.color());
  } else {
    e.command(Command::kColor);
    e.u32(color.colorIndex());
  }
  e.end();
}

// ---------------------------------------------------------------- reading

class Decoder {
 public:
  // Borrows the bytes without copying them; they must outlive the decoder.
  Decoder(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  bool u32(std::uint32_t& v) {
    // pos_ never passes size_, so the unsigned subtraction cannot wrap. A short read leaves both v
    // and the position unchanged.
    if (size_ - pos_ < 4) return false;
    v = 0;
    for (int k = 0; k < 4; ++k) v |= static_cast<std::uint32_t>(data_[pos_ + k]) << (8 * k);
    pos_ += 4;
    return true;
  }
  bool real(double& v) {
    if (size_ - pos_ < 8) return false;
    std::uint64_t bits = 0;
    for (int k = 0; k < 8; ++k) bits |= static_cast<std::uint64_t>(data_[pos_ + k]) << (8 * k);
    std::memcpy(&v, &bits, sizeof v);
    pos_ += 8;
    // NaN and infinity are refused here, which covers every coordinate, radius and angle read
    // through this class.
    return std::isfinite(v);
  }
  bool point(ZcGePoint3d& p) { return real(p.x) && real(p.y) && real(p.z); }
  bool vector(ZcGeVector3d& v) { return real(v.x) && real(v.y) && real(v.z); }
  // A NUL-terminated text of bytes (the drawing's code page, read as Latin-1).
  bool narrowText(std::wstring& text) {
    // The search stays within this command's data; a text without its NUL fails.
    for (std::size_t i = pos_; i < size_; ++i) {
      if (data_[i] == 0) {
        text.assign(data_ + pos_, data_ + i);
        pos_ = i + 1;
        return true;
      }
    }
    return false;
  }
  bool unicodeText(std::wstring& text) {
    // Steps by whole units. "A" is stored as 41 00 00 00: the pair at 0 is the letter and the pair
    // at 2 the end, while a search byte by byte would stop inside the letter.
    for (std::size_t i = pos_; i + 1 < size_; i += 2) {
      if (data_[i] == 0 && data_[i + 1] == 0) {
        text = decodeText(std::string_view(reinterpret_cast<const char*>(data_ + pos_), i - pos_),
                          TextEncoding::kUtf16le);
        pos_ = i + 2;
        return true;
      }
    }
    return false;
  }
  std::size_t left() const { return size_ - pos_; }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t pos_ = 0;
};

ZcGiArcType arcTypeOf(std::uint32_t value) {
  // An unknown value becomes a simple arc instead of an enumerator that does not exist.
  return value <= kZcGiArcChord ? static_cast<ZcGiArcType>(value) : kZcGiArcSimple;
}

// Draws one command; false when its data is cut short or not finite.
bool drawCommand(std::uint32_t type, Decoder& d, ZcGiWorldDraw* wd) {
  ZcGiWorldGeometry& g = wd->geometry();
  switch (static_cast<Command>(type)) {
    case Command::kPolyline: {
      std::uint32_t n = 0;
      // Checked before the vector is allocated, so a false count cannot ask for more memory than
      // the data backs. With 50 bytes left, at most 2 points pass.
      if (!d.u32(n) || n > d.left() / 24) return false;
      std::vector<ZcGePoint3d> points(n);
      for (ZcGePoint3d& p : points)
        if (!d.point(p)) return false;
      if (n > 0) g.polyline(n, points.data());
      return true;
    }
    case Command::kCircle: {
      ZcGePoint3d centre;
      double radius = 0;
      ZcGeVector3d normal;
      if (!d.point(centre) || !d.real(radius) || !d.vector(normal)) return false;
      g.circle(centre, radius, normal);
      return true;
    }
    case Command::kCircularArc: {
      ZcGePoint3d centre;
      double radius = 0, sweep = 0;
      ZcGeVector3d normal, start;
      std::uint32_t arcType = 0;
      if (!d.point(centre) || !d.real(radius) || !d.vector(normal) || !d.vector(start) || !d.real(sweep)) return false;
      d.u32(arcType);  // some writers leave it out
      g.circularArc(centre, radius, normal, start, sweep, arcTypeOf(arcType));
      return true;
    }
    case Command::kCircularArc3Points: {
      ZcGePoint3d a, b, c;
      std::uint32_t arcType = 0;
      if (!d.point(a) || !d.point(b) || !d.point(c)) return false;
      // As with the other arc, a missing type leaves the 0 set above.
      d.u32(arcType);
      g.circularArc(a, b, c, arcTypeOf(arcType));
      return true;
    }
    case Command::kText:
    case Command::kUnicodeText: {
      ZcGePoint3d position;
      ZcGeVector3d normal, direction;
      double height = 0, width = 0, oblique = 0;
      std::wstring text;
      if (!d.point(position) || !d.vector(normal) || !d.vector(direction) || !d.real(height) || !d.real(width) ||
          !d.real(oblique))
        return false;
      const bool unicode = static_cast<Command>(type) == Command::kUnicodeText;
      if (!(unicode ? d.unicodeText(text) : d.narrowText(text))) return false;
      g.text(position, normal, direction, height, width, oblique, text.c_str());
      return true;
    }
    case Command::kColor: {
      std::uint32_t index = 0;
      if (!d.u32(index)) return false;
      // An index beyond the range is ignored, the current colour stays, and the picture continues.
      if (index <= ZcCmEntityColor::kACInone) wd->subEntityTraits().setColor(static_cast<Adesk::UInt16>(index));
      return true;
    }
    case Command::kTrueColor: {
      std::uint32_t packed = 0;
      if (!d.u32(packed)) return false;
      ZcCmEntityColor color;
      if (color.setColor(packed) == Zcad::eOk) wd->subEntityTraits().setTrueColor(color);
      return true;
    }
  }
  return true;  // a command this host does not draw
}

// Accepts both letter cases and gives -1 for anything else.
int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

}  // namespace

ProxyGraphics encodeProxyGraphics(const std::vector<ZcGiRecordedPrimitive>& primitives) {
  ProxyGraphics data;
  encodeProxyGraphics(primitives, data);
  return data;
}

void encodeProxyGraphics(const std::vector<ZcGiRecordedPrimitive>& primitives, ProxyGraphics& out) {
  using Kind = ZcGiRecordedPrimitive::Kind;
  Encoder e(out);
  std::optional<ZcCmEntityColor> color;
  for (const ZcGiRecordedPrimitive& p : primitives) {
    // An arc through three points needs all of them, the other kinds at least one. A primitive
    // with fewer is skipped before its colour is written.
    const int needed = p.kind == Kind::kArc3Points ? 3 : 1;
    if (p.points.length() < needed) continue;
    // The empty optional differs from every colour, so the first primitive written gets a colour
    // command; later ones get it only on a change. Two red circles and a blue one make 5 commands:
    // red, circle, circle, blue, circle.
    if (color != p.color) {
      encodeColor(e, p.color);
      color = p.color;
    }
    switch (p.kind) {
      case Kind::kPolyline:
        e.command(Command::kPolyline);
        e.u32(static_cast<std::uint32_t>(p.points.length()));
        e.points(p.points.asArrayPtr(), static_cast<std::size_t>(p.points.length()));
        break;
      case Kind::kCircle:
        e.command(Command::kCircle);
        e.point(p.points[0]);
        e.real(p.radius);
        e.vector(p.normal);
        break;
      case Kind::kArcCenter:
        e.command(Command::kCircularArc);
        e.point(p.points[0]);
        e.real(p.radius);
        e.vector(p.normal);
        e.vector(p.vector);
        e.real(p.sweep);
        e.u32(static_cast<std::uint32_t>(p.arcType));
        break;
      case Kind::kArc3Points:
        e.command(Command::kCircularArc3Points);
        for (int k = 0; k < 3; ++k) e.point(p.points[k]);
        e.u32(static_cast<std::uint32_t>(p.arcType));
        break;
      case Kind::kText:
        e.command(Command::kUnicodeText);
        e.point(p.points[0]);
        e.vector(p.normal);
        e.vector(p.vector);
        e.real(p.height);
        e.real(1.0);  // width factor
        e.real(0.0);  // oblique angle
        // Must stay last in the command, because the reader takes the fixed fields first and then
        // looks for the NUL.
        e.unicodeText(p.text.str());
        break;
    }
    e.end();
  }
  e.finish();
}

ProxyGraphics proxyGraphicsOf(const ZcDbEntity* entity) {
  if (!entity) return {};
  ZcGiRecordingWorldDraw draw(kZcGiSaveWorldDrawForProxy);
  // The cast is needed because worldDraw is called here on an entity that was passed as const.
  const_cast<ZcDbEntity*>(entity)->worldDraw(&draw);
  return encodeProxyGraphics(draw.primitives());
}

// Works in the caller's recorder and buffer, so a run over many entities can reuse them. Both are
// reset first to keep one entity's primitives and traits out of the next.
void proxyGraphicsOf(const ZcDbEntity* entity, ZcGiRecordingWorldDraw& draw, ProxyGraphics& out) {
  out.clear();
  if (!entity) return;
  draw.clear();
  draw.resetTraits();
  draw.setRegenType(kZcGiSaveWorldDrawForProxy);
  const_cast<ZcDbEntity*>(entity)->worldDraw(&draw);
  encodeProxyGraphics(draw.primitives(), out);
}

bool drawProxyGraphics(const ProxyGraphics& data, ZcGiWorldDraw* worldDraw) {
  if (data.empty()) return true;
  if (!worldDraw) return false;
  Decoder header(data.data(), data.size());
  std::uint32_t total = 0, count = 0;
  if (!header.u32(total) || !header.u32(count)) return false;
  // A wrong total does not stop the drawing, but makes the result false. If the header says 100
  // and 80 bytes are there, the commands within the 80 are still drawn.
  bool sound = total == data.size();
  // The commands run to the end of the data (the count is not needed to
  // find them); a size that leaves the data ends the picture.
  const std::size_t end = std::min<std::size_t>(std::max<std::size_t>(total, kHeaderSize), data.size());
  std::size_t pos = kHeaderSize;
  while (pos < end) {
    Decoder at(data.data() + pos, end - pos);
    std::uint32_t size = 0, type = 0;
    // The lower limit covers the command's own size and type, and also guarantees that pos
    // advances. The upper one keeps the body inside the data.
    if (!at.u32(size) || !at.u32(type) || size < kHeaderSize || size > end - pos) return false;
    Decoder body(data.data() + pos + kHeaderSize, size - kHeaderSize);
    // Whatever was drawn before the failure stays drawn; false does not mean that nothing reached
    // worldDraw.
    if (!drawCommand(type, body, worldDraw)) return false;
    pos += size;
  }
  return sound;
}

void appendProxyGraphicsHex(std::string& out, const std::uint8_t* data, std::size_t size) {
  // The two digits of every byte value.
  static const auto kPairs = [] {
    const char digits[] = "0123456789ABCDEF";
    std::array<char, 512> pairs{};
    for (std::size_t b = 0; b < 256; ++b) {
      // Byte 0x3C is 60, so its digits '3' and 'C' stand at 120 and 121. The table is built once,
      // on the first call.
      pairs[2 * b] = digits[b >> 4];
      pairs[2 * b + 1] = digits[b & 0xF];
    }
    return pairs;
  }();
  char hex[2 * kProxyGraphicsChunkBytes];
  while (size > 0) {
    const std::size_t n = std::min(size, kProxyGraphicsChunkBytes);
    // Works through a fixed buffer one chunk at a time, so any size can be appended without a
    // large temporary.
    for (std::size_t i = 0; i < n; ++i) std::memcpy(hex + 2 * i, kPairs.data() + 2 * data[i], 2);
    out.append(hex, 2 * n);
    data += n;
    size -= n;
  }
}

std::vector<std::string> proxyGraphicsChunks(const ProxyGraphics& data) {
  std::vector<std::string> chunks;
  // Each chunk but the last covers kProxyGraphicsChunkBytes bytes, with two digits for each. Empty
  // data gives no chunks.
  for (std::size_t at = 0; at < data.size(); at += kProxyGraphicsChunkBytes) {
    std::string hex;
    appendProxyGraphicsHex(hex, data.data() + at, std::min(data.size() - at, kProxyGraphicsChunkBytes));
    chunks.push_back(std::move(hex));
  }
  return chunks;
}

bool appendProxyGraphicsChunk(const std::string& hex, ProxyGraphics& data) {
  if (hex.size() % 2 != 0) return false;
  // Decoded into a separate buffer first, so a bad digit leaves data as it was. "4F" becomes 4 *
  // 16 + 15 = 79. Chunks must be appended in their original order.
  ProxyGraphics bytes;
  bytes.reserve(hex.size() / 2);
  for (std::size_t i = 0; i < hex.size(); i += 2) {
    const int hi = hexDigit(hex[i]), lo = hexDigit(hex[i + 1]);
    if (hi < 0 || lo < 0) return false;
    bytes.push_back(static_cast<std::uint8_t>(hi * 16 + lo));
  }
  data.insert(data.end(), bytes.begin(), bytes.end());
  return true;
}

}  // namespace zchost
