// The binary (DWG) and group-code (DXF) filers, and result buffers.
#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <unordered_set>

#include "zcdb.h"
#include "zcresbuf.h"


namespace {

// Text kinds: the buffer owns a string for these restypes.
bool ownsString(int restype) {
  if (restype == RTSTR) return true;
  ZcDbDxfKind kind = zcdbDxfKindOf(restype);
  return kind == ZcDbDxfKind::kText || kind == ZcDbDxfKind::kHandle;
}

// Must run while restype still describes the stored value, since restype alone tells whether there
// is a string to free. The pointer is cleared afterwards, so a second call deletes null, which
// does nothing. The string must come from new wchar_t[], as copyString() makes it.
void releaseString(resbuf* rb) {
  if (ownsString(rb->restype)) delete[] rb->resval.rstring;
  rb->resval.rstring = nullptr;
}

// The extra element carries the terminating null. The caller owns the array; once it is in a
// resbuf, releaseString() frees it.
wchar_t* copyString(const ZcString& s) {
  auto* out = new wchar_t[s.length() + 1];
  std::wmemcpy(out, s.kwszPtr(), s.length() + 1);
  return out;
}

}  // namespace

// ------------------------------------------------------------- resbuf

resbuf* zcutNewRb(int type) {
  // The caller owns the buffer and gives it back with zcutRelRb(), which uses delete to match this
  // new.
  auto* rb = new resbuf();
  rb->restype = static_cast<short>(type);
  return rb;
}

int zcutRelRb(resbuf* rb) {
  // A list that loops back on itself is freed once, not forever.
  std::unordered_set<resbuf*> seen;
  while (rb && seen.insert(rb).second) {
    // The link has to be read before the node is deleted. The set keeps only addresses, so
    // checking a node already freed does not touch its memory.
    resbuf* next = rb->rbnext;
    releaseString(rb);
    delete rb;
    rb = next;
  }
  return RTNORM;
}

// ------------------------------------------------------------- DWG filer

template <typename T>
Zcad::ErrorStatus ZcDbDwgFiler::take(T* out) {
  // A null target is the caller's mistake, not a bad read: the filer status and the cursor stay as
  // they were.
  if (!out) return Zcad::eInvalidInput;
  // Once a read has failed, everything after it is suspect: later reads fail too.
  if (status_ != Zcad::eOk) return status_;
  // The type must match exactly, with no conversion: a value written with writeInt32() cannot be
  // read with readUInt32(), nor a point as a vector. A mismatch is reported as eEndOfFile, just
  // like running out of values, and the cursor stays on the value that did not fit.
  if (cursor_ >= values_.size() || !std::holds_alternative<T>(values_[cursor_])) {
    status_ = Zcad::eEndOfFile;
    return status_;
  }
  *out = std::get<T>(values_[cursor_++]);
  return Zcad::eOk;
}

Zcad::ErrorStatus ZcDbDwgFiler::readDouble(double* value) { return take(value); }
Zcad::ErrorStatus ZcDbDwgFiler::readPoint3d(ZcGePoint3d* value) { return take(value); }
Zcad::ErrorStatus ZcDbDwgFiler::readPoint2d(ZcGePoint2d* value) { return take(value); }
Zcad::ErrorStatus ZcDbDwgFiler::readVector3d(ZcGeVector3d* value) { return take(value); }
Zcad::ErrorStatus ZcDbDwgFiler::readString(ZcString& value) { return take(&value); }
Zcad::ErrorStatus ZcDbDwgFiler::readInt32(Adesk::Int32* value) { return take(value); }
Zcad::ErrorStatus ZcDbDwgFiler::readInt16(Adesk::Int16* value) { return take(value); }
Zcad::ErrorStatus ZcDbDwgFiler::readUInt32(Adesk::UInt32* value) { return take(value); }
Zcad::ErrorStatus ZcDbDwgFiler::readBool(bool* value) { return take(value); }

// Stores the value; past the filer's capacity nothing is stored and the
// write fails (as a full disk would), which also shows in the filer status.
template <typename T>
Zcad::ErrorStatus ZcDbDwgFiler::put(const T& value) {
  // The limit counts values, not bytes: with a capacity of 3, the fourth write fails whatever its
  // type.
  if (values_.size() >= capacity_) {
    setFilerStatus(Zcad::eFilerError);
    return Zcad::eFilerError;
  }
  values_.emplace_back(value);
  return Zcad::eOk;
}

Zcad::ErrorStatus ZcDbDwgFiler::writeDouble(double value) { return put(value); }
Zcad::ErrorStatus ZcDbDwgFiler::writePoint3d(const ZcGePoint3d& value) { return put(value); }
Zcad::ErrorStatus ZcDbDwgFiler::writePoint2d(const ZcGePoint2d& value) { return put(value); }
Zcad::ErrorStatus ZcDbDwgFiler::writeVector3d(const ZcGeVector3d& value) { return put(value); }
Zcad::ErrorStatus ZcDbDwgFiler::writeString(const ZcString& value) { return put(value); }
Zcad::ErrorStatus ZcDbDwgFiler::writeInt32(Adesk::Int32 value) { return put(value); }
Zcad::ErrorStatus ZcDbDwgFiler::writeInt16(Adesk::Int16 value) { return put(value); }
Zcad::ErrorStatus ZcDbDwgFiler::writeUInt32(Adesk::UInt32 value) { return put(value); }
Zcad::ErrorStatus ZcDbDwgFiler::writeBool(bool value) { return put(value); }

// The byte form: one tag byte per value (its index in the value variant,
// plus one), then its payload in little-endian order. Reals are IEEE
// doubles; a string is a 32-bit count of UTF-16 code units followed by the
// units.
namespace {

// Appends to a vector owned by the caller, which must outlive the writer. The wider integers all
// go through u8(), lowest byte first, so the result does not depend on the byte order of the
// machine: u16(0x1234) appends 34 then 12.
class ByteWriter {
 public:
  explicit ByteWriter(std::vector<unsigned char>& out) : out_(out) {}
  void u8(unsigned v) { out_.push_back(static_cast<unsigned char>(v)); }
  void u16(std::uint16_t v) { for (int i = 0; i < 2; ++i) u8((v >> (8 * i)) & 0xFF); }
  void u32(std::uint32_t v) { for (int i = 0; i < 4; ++i) u8((v >> (8 * i)) & 0xFF); }
  void u64(std::uint64_t v) { for (int i = 0; i < 8; ++i) u8(static_cast<unsigned>((v >> (8 * i)) & 0xFF)); }
  void real(double v) {
    std::uint64_t bits;
    // Copies the bit pattern instead of converting the number, so negative zero and NaN come back
    // unchanged through ByteReader::real().
    std::memcpy(&bits, &v, sizeof bits);
    u64(bits);
  }
  void text(const ZcString& s) {
    std::vector<std::uint16_t> units;
    for (wchar_t ch : s.str()) {
      // Characters above 0xFFFF become two units. For 0x1F600 the remainder is 0xF600; its upper
      // bits give 0xD800 + 0x3D = 0xD83D and its lower ten bits give 0xDC00 + 0x200 = 0xDE00.
      auto cp = static_cast<std::uint32_t>(ch);
      if (cp >= 0x10000 && cp <= 0x10FFFF) {
        cp -= 0x10000;
        units.push_back(static_cast<std::uint16_t>(0xD800 + (cp >> 10)));
        units.push_back(static_cast<std::uint16_t>(0xDC00 + (cp & 0x3FF)));
      } else if (cp > 0x10FFFF) {
        units.push_back(0xFFFD);  // not a character: stored as the replacement character
      } else {
        units.push_back(static_cast<std::uint16_t>(cp));
      }
    }
    // The units are collected first because their count goes in front of them, and it can be
    // larger than the number of characters: a single 0x1F600 is stored with a count of 2.
    u32(static_cast<std::uint32_t>(units.size()));
    for (std::uint16_t u : units) u16(u);
  }

 private:
  std::vector<unsigned char>& out_;
};

// Reads what ByteWriter produces. Each method returns false when the input is too short or
// malformed; bytes consumed before a failure are not given back, so the caller has to drop the
// whole parse, as fromBytes() does.
class ByteReader {
 public:
  explicit ByteReader(const std::vector<unsigned char>& in) : in_(in) {}
  bool atEnd() const { return pos_ >= in_.size(); }
  // Cannot wrap below zero, because pos_ only advances after a check that enough bytes are left.
  std::size_t remaining() const { return in_.size() - pos_; }
  bool u8(unsigned& v) {
    if (remaining() < 1) return false;
    v = in_[pos_++];
    return true;
  }
  // Reads an unsigned little-endian number of 1 to 8 bytes. When too few are left, v and the
  // position stay untouched. The widening before the shift is needed: an int could not hold a byte
  // shifted by 32 or more.
  bool u64(std::uint64_t& v, int bytes) {
    if (remaining() < static_cast<std::size_t>(bytes)) return false;
    v = 0;
    for (int i = 0; i < bytes; ++i) v |= std::uint64_t(in_[pos_++]) << (8 * i);
    return true;
  }
  bool real(double& v) {
    std::uint64_t bits;
    if (!u64(bits, 8)) return false;
    std::memcpy(&v, &bits, sizeof v);
    return true;
  }
  bool text(ZcString& s) {
    std::uint64_t count;
    // The count is checked against the bytes really present before anything is reserved, so a
    // damaged count cannot ask for a huge allocation. With 5 bytes left, at most 2 units are
    // accepted.
    if (!u64(count, 4) || count > remaining() / 2) return false;
    std::wstring out;
    out.reserve(static_cast<std::size_t>(count));
    for (std::uint64_t i = 0; i < count; ++i) {
      std::uint64_t u = 0;
      if (!u64(u, 2)) return false;
      if (u >= 0xD800 && u <= 0xDBFF) {
        std::uint64_t low;
        // The low half uses up one of the counted units, hence the extra ++i. A high half that is
        // the last counted unit fails even if more bytes follow, since those belong to the next
        // value.
        if (++i >= count || !u64(low, 2) || low < 0xDC00 || low > 0xDFFF) return false;
        // Reverses the split made by ByteWriter::text(): 0xD83D and 0xDE00 give 0x10000 + (0x3D <<
        // 10) + 0x200 = 0x1F600.
        out += static_cast<wchar_t>(0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00));
      } else if (u >= 0xDC00 && u <= 0xDFFF) {
        return false;  // a low surrogate without its high one
      } else {
        out += static_cast<wchar_t>(u);
      }
    }
    // Assigned only after every unit was read, so a failed call leaves s as it was.
    s = ZcString(std::move(out));
    return true;
  }

 private:
  const std::vector<unsigned char>& in_;
  std::size_t pos_ = 0;
};

}  // namespace

// Writes all the values, whatever the read cursor stands at; neither the cursor nor the status is
// part of the bytes.
std::vector<unsigned char> ZcDbDwgFiler::toBytes() const {
  std::vector<unsigned char> bytes;
  ByteWriter w(bytes);
  for (const Value& value : values_) {
    // The tag ties the format to the order of the alternatives in Value. Moving one would change
    // the meaning of stored bytes and break the match with the cases in fromBytes(); a new type
    // needs a branch here and a case there.
    w.u8(static_cast<unsigned>(value.index() + 1));
    std::visit(
        [&w](const auto& v) {
          using T = std::decay_t<decltype(v)>;
          if constexpr (std::is_same_v<T, double>) {
            w.real(v);
          } else if constexpr (std::is_same_v<T, ZcGePoint3d> || std::is_same_v<T, ZcGeVector3d>) {
            w.real(v.x);
            w.real(v.y);
            w.real(v.z);
          } else if constexpr (std::is_same_v<T, ZcGePoint2d>) {
            w.real(v.x);
            w.real(v.y);
          } else if constexpr (std::is_same_v<T, ZcString>) {
            w.text(v);
          } else if constexpr (std::is_same_v<T, Adesk::Int16>) {
            w.u16(static_cast<std::uint16_t>(v));
          } else if constexpr (std::is_same_v<T, bool>) {
            w.u8(v ? 1 : 0);
          } else {
            // Int32 and UInt32 share this payload and differ only in their tag. A negative number
            // is written as its two's complement: -1 becomes four FF bytes.
            w.u32(static_cast<std::uint32_t>(v));
          }
        },
        value);
  }
  return bytes;
}

// Replaces the contents with the values parsed from the bytes. It is all or nothing: one unknown
// tag or short payload leaves the filer empty and returns false. Empty input is valid and gives no
// values.
bool ZcDbDwgFiler::fromBytes(const std::vector<unsigned char>& bytes) {
  std::vector<Value> parsed;
  ByteReader r(bytes);
  bool ok = true;
  while (ok && !r.atEnd()) {
    unsigned tag = 0;
    // The result needs no check: the loop condition has just made sure that a byte is left.
    r.u8(tag);
    double a = 0, b = 0, c = 0;
    std::uint64_t n = 0;
    switch (tag) {
      case 1: ok = r.real(a); if (ok) parsed.emplace_back(a); break;
      case 2: ok = r.real(a) && r.real(b) && r.real(c); if (ok) parsed.emplace_back(ZcGePoint3d(a, b, c)); break;
      case 3: ok = r.real(a) && r.real(b); if (ok) parsed.emplace_back(ZcGePoint2d(a, b)); break;
      case 4: ok = r.real(a) && r.real(b) && r.real(c); if (ok) parsed.emplace_back(ZcGeVector3d(a, b, c)); break;
      case 5: {
        ZcString s;
        ok = r.text(s);
        if (ok) parsed.emplace_back(std::move(s));
        break;
      }
      case 6:
        ok = r.u64(n, 4);
        if (ok) parsed.emplace_back(static_cast<Adesk::Int32>(static_cast<std::uint32_t>(n)));
        break;
      case 7:
        ok = r.u64(n, 2);
        // The cast to 16 bits before the signed one restores the sign: bytes FE FF give 65534,
        // which becomes -2.
        if (ok) parsed.emplace_back(static_cast<Adesk::Int16>(static_cast<std::uint16_t>(n)));
        break;
      case 8: ok = r.u64(n, 4); if (ok) parsed.emplace_back(static_cast<Adesk::UInt32>(n)); break;
      // Only 0 and 1 are accepted for a bool; any other byte fails the whole parse.
      case 9: ok = r.u64(n, 1) && n <= 1; if (ok) parsed.emplace_back(n == 1); break;
      default: ok = false; break;
    }
  }
  // Done on failure as well, so reading starts over at the first value and an earlier read error
  // no longer blocks take().
  cursor_ = 0;
  resetFilerStatus();
  if (!ok) {
    values_.clear();
    return false;
  }
  values_ = std::move(parsed);
  return true;
}

// ------------------------------------------------------------- DXF group codes

ZcDbDxfKind zcdbDxfKindOf(int code) {
  struct Range {
    int first, last;
    ZcDbDxfKind kind;
  };
  using K = ZcDbDxfKind;
  // Both ends of a range are included, and codes in the gaps, such as 80 to 89, stay kUnknown. A
  // range reaching past kCodes would be cut off when the table is filled, so a higher code needs a
  // larger kCodes too.
  static constexpr Range ranges[] = {
      {0, 4, K::kText},       {5, 5, K::kHandle},     {6, 9, K::kText},       {10, 18, K::kPoint},
      {19, 59, K::kReal},     {60, 79, K::kInt16},    {90, 99, K::kInt32},    {100, 102, K::kText},
      {105, 105, K::kHandle}, {110, 112, K::kPoint},  {113, 149, K::kReal},   {160, 169, K::kInt64},
      {170, 179, K::kInt16},  {210, 210, K::kPoint},  {211, 239, K::kReal},   {270, 289, K::kInt16},
      {290, 299, K::kBool},   {300, 319, K::kText},   {320, 369, K::kHandle}, {370, 389, K::kInt16},
      {390, 399, K::kHandle}, {400, 409, K::kInt16},  {410, 419, K::kText},   {420, 429, K::kInt32},
      {430, 439, K::kText},   {440, 459, K::kInt32},  {460, 469, K::kReal},   {470, 479, K::kText},
      {480, 481, K::kHandle}, {999, 999, K::kText},   {1000, 1009, K::kText}, {1010, 1013, K::kPoint},
      {1014, 1059, K::kReal}, {1060, 1070, K::kInt16}, {1071, 1071, K::kInt32},
  };
  constexpr int kCodes = 1072;  // 0 to 1071, every code a drawing can hold
  // The kind of every code, looked up once.
  static const auto kinds = [] {
    std::array<K, kCodes> table;
    table.fill(K::kUnknown);
    for (const Range& r : ranges)
      for (int c = r.first; c <= r.last && c < kCodes; ++c) table[static_cast<std::size_t>(c)] = r.kind;
    return table;
  }();
  // The bounds check comes first because callers pass any restype, including negative ones and
  // those past the table.
  if (code >= 0 && code < kCodes) return kinds[static_cast<std::size_t>(code)];
  return K::kUnknown;
}

// ------------------------------------------------------------- DXF filer

namespace {

using Kind = ZcDbDxfKind;

// Bool codes count as integers, so flags are written with writeInt16() or writeInt32().
bool isInteger(Kind k) { return k == Kind::kInt16 || k == Kind::kInt32 || k == Kind::kInt64 || k == Kind::kBool; }

// The numeric value of a stored item, whatever its stored kind; text is
// parsed the way a DXF file spells numbers.
double numberOf(const ZcDbDxfItem::Value& v) {
  if (auto* d = std::get_if<double>(&v)) return *d;
  if (auto* i = std::get_if<Adesk::Int32>(&v)) return *i;
  if (auto* l = std::get_if<Adesk::Int64>(&v)) return static_cast<double>(*l);
  if (auto* p = std::get_if<ZcGePoint3d>(&v)) return p->x;
  if (auto* s = std::get_if<ZcString>(&v)) return zchost::parseReal(s->kwszPtr());
  return 0.0;
}

template <typename T>
T integerOf(const ZcDbDxfItem::Value& v) {
  long long value;
  if (auto* i = std::get_if<Adesk::Int32>(&v)) value = *i;
  else if (auto* l = std::get_if<Adesk::Int64>(&v)) value = *l;
  else if (auto* s = std::get_if<ZcString>(&v)) value = zchost::parseInteger(s->kwszPtr());
  else {
    double d = numberOf(v);
    // NaN and the infinities become 0. Other reals lose their fraction toward zero, so -3.9 gives
    // -3.
    if (!std::isfinite(d)) return 0;
    d = std::trunc(d);
    // The limits are tested before the cast because converting an out-of-range double to an
    // integer is undefined. The >= in the next test matters for 64 bits: the largest Int64 rounds
    // up to 2^63 as a double, which no longer fits.
    if (d <= static_cast<double>(std::numeric_limits<T>::min())) return std::numeric_limits<T>::min();
    if (d >= static_cast<double>(std::numeric_limits<T>::max())) return std::numeric_limits<T>::max();
    return static_cast<T>(d);
  }
  if (value < static_cast<long long>(std::numeric_limits<T>::min())) return std::numeric_limits<T>::min();
  if (value > static_cast<long long>(std::numeric_limits<T>::max())) return std::numeric_limits<T>::max();
  return static_cast<T>(value);
}

ZcString textOf(const ZcDbDxfItem::Value& v) {
  if (auto* s = std::get_if<ZcString>(&v)) return *s;
  if (auto* i = std::get_if<Adesk::Int32>(&v)) return ZcString(std::to_wstring(*i));
  if (auto* l = std::get_if<Adesk::Int64>(&v)) return ZcString(std::to_wstring(*l));
  // Seventeen significant digits are enough to get the same double back when the text is parsed,
  // at the price of longer text: 0.1 becomes 0.10000000000000001.
  if (auto* d = std::get_if<double>(&v)) return ZcString(zchost::formatWideArgs(L"%.17g", *d));
  if (auto* p = std::get_if<ZcGePoint3d>(&v))
    return ZcString(zchost::formatWideArgs(L"%.17g,%.17g,%.17g", p->x, p->y, p->z));
  return ZcString();
}

ZcGePoint3d pointOf(const ZcDbDxfItem::Value& v) {
  if (auto* p = std::get_if<ZcGePoint3d>(&v)) return *p;
  if (std::holds_alternative<std::monostate>(v)) return ZcGePoint3d(0, 0, 0);
  // A lone number is taken as the x of the point, the counterpart of numberOf(), which returns the
  // x.
  return ZcGePoint3d(numberOf(v), 0, 0);
}

}  // namespace

// Lets the group code decide how the int is stored: code 40 is a real, so 5 is kept as 5.0. Text,
// point and unknown codes end up in writeInt32(), which refuses them.
Zcad::ErrorStatus ZcDbDxfFiler::writeItem(int code, int value) {
  Kind kind = zcdbDxfKindOf(code);
  if (kind == Kind::kReal) return writeDouble(code, value);
  if (kind == Kind::kInt64) {
    items_.push_back({code, Adesk::Int64(value)});
    return Zcad::eOk;
  }
  return writeInt32(code, value);
}

// The kind of restype selects which member of resval is read, so the caller must have filled that
// member. A null string is written as an empty one.
Zcad::ErrorStatus ZcDbDxfFiler::writeItem(const resbuf& rb) {
  const ads_u_val& v = rb.resval;
  switch (zcdbDxfKindOf(rb.restype)) {
    case Kind::kText:
    case Kind::kHandle: return writeString(rb.restype, v.rstring ? v.rstring : L"");
    case Kind::kPoint: return writePoint3d(rb.restype, ZcGePoint3d(v.rpoint[0], v.rpoint[1], v.rpoint[2]));
    case Kind::kReal: return writeDouble(rb.restype, v.rreal);
    case Kind::kInt16:
    case Kind::kBool: return writeInt16(rb.restype, v.rint);
    case Kind::kInt32: return writeInt32(rb.restype, v.rlong);
    case Kind::kInt64: items_.push_back({rb.restype, v.mnInt64}); return Zcad::eOk;
    case Kind::kUnknown: break;
  }
  // Keeps the first error: a later one does not replace a status that is already set.
  if (status_ == Zcad::eOk) status_ = Zcad::eInvalidInput;
  return Zcad::eInvalidInput;
}

namespace {
// A value of the wrong kind for its group code is refused, and the filer
// remembers it so that the object's filing reports the failure.
Zcad::ErrorStatus refuse(ZcDbFiler& filer) {
  // Goes through the status only when it is still eOk, so the first failure is the one reported.
  // The refused value is not stored, and later writes are still accepted.
  if (filer.filerStatus() == Zcad::eOk) filer.setFilerStatus(Zcad::eInvalidInput);
  return Zcad::eInvalidInput;
}
}  // namespace

// The unnamed last parameter, the precision, is ignored: the double is stored in full.
Zcad::ErrorStatus ZcDbDxfFiler::writeDouble(int code, double value, int) {
  if (zcdbDxfKindOf(code) != Kind::kReal) return refuse(*this);
  items_.push_back({code, value});
  return Zcad::eOk;
}

Zcad::ErrorStatus ZcDbDxfFiler::writePoint3d(int code, const ZcGePoint3d& value, int) {
  if (zcdbDxfKindOf(code) != Kind::kPoint) return refuse(*this);
  items_.push_back({code, value});
  return Zcad::eOk;
}

Zcad::ErrorStatus ZcDbDxfFiler::writePoint2d(int code, const ZcGePoint2d& value, int precision) {
  // Stored as a 3D point with z 0, so a reader cannot tell it from a point written with
  // writePoint3d(). The same goes for vectors below.
  return writePoint3d(code, ZcGePoint3d(value.x, value.y, 0.0), precision);
}

Zcad::ErrorStatus ZcDbDxfFiler::writeVector3d(int code, const ZcGeVector3d& value, int precision) {
  return writePoint3d(code, ZcGePoint3d(value.x, value.y, value.z), precision);
}

Zcad::ErrorStatus ZcDbDxfFiler::writeString(int code, const ZcString& value) {
  Kind kind = zcdbDxfKindOf(code);
  if (kind != Kind::kText && kind != Kind::kHandle) return refuse(*this);
  items_.push_back({code, value});
  return Zcad::eOk;
}

Zcad::ErrorStatus ZcDbDxfFiler::writeInt16(int code, Adesk::Int16 value) {
  if (!isInteger(zcdbDxfKindOf(code))) return refuse(*this);
  // Widened to Int32, one of the two integer types that numberOf(), integerOf() and textOf() look
  // for.
  items_.push_back({code, Adesk::Int32(value)});
  return Zcad::eOk;
}

Zcad::ErrorStatus ZcDbDxfFiler::writeInt32(int code, Adesk::Int32 value) {
  Kind kind = zcdbDxfKindOf(code);
  if (!isInteger(kind)) return refuse(*this);
  // Codes for 64-bit integers get the wide type. For 16-bit codes the value is not narrowed here;
  // readItem(resbuf*) clamps it when it fills rint.
  if (kind == Kind::kInt64) items_.push_back({code, Adesk::Int64(value)});
  else items_.push_back({code, value});
  return Zcad::eOk;
}

Zcad::ErrorStatus ZcDbDxfFiler::readItem(ZcDbDxfItem& item) {
  // Copies the item found by the pointer overload, so the result stays valid when the filer
  // changes. At the end of the items the caller's item is left alone.
  const ZcDbDxfItem* at = nullptr;
  const Zcad::ErrorStatus es = readItem(at);
  if (es == Zcad::eOk) item = *at;
  return es;
}

Zcad::ErrorStatus ZcDbDxfFiler::readItem(const ZcDbDxfItem*& item) {
  if (cursor_ >= items_.size()) {
    // lastRead_ is not touched here, so the last item can still be pushed back after the end was
    // reached.
    setFilerStatus(Zcad::eEndOfObject);
    return Zcad::eEndOfObject;
  }
  lastRead_ = cursor_;
  // The caller gets a pointer to the filer's own item, not a copy; it should be used before more
  // items are written, as growing the list may move them.
  item = &items_[cursor_++];
  return Zcad::eOk;
}

// Fills a buffer that may be reused from call to call. The string placed in it belongs to the
// buffer, and is freed by the next successful read or by zcutRelRb().
Zcad::ErrorStatus ZcDbDxfFiler::readItem(resbuf* rb) {
  if (!rb) return Zcad::eInvalidInput;
  ZcDbDxfItem item;
  if (Zcad::ErrorStatus es = readItem(item); es != Zcad::eOk) return es;
  Kind kind = zcdbDxfKindOf(item.code);
  if (kind == Kind::kUnknown) return Zcad::eInvalidInput;  // consumed: the caller moves on past it
  // The buffer may hold the string of an earlier read.
  releaseString(rb);
  // The order matters: releaseString() needs the old restype and the old pointer, so both are
  // overwritten only after it ran.
  rb->resval = ads_u_val{};
  rb->restype = static_cast<short>(item.code);
  ads_u_val& v = rb->resval;
  switch (kind) {
    case Kind::kText:
    case Kind::kHandle: v.rstring = copyString(textOf(item.value)); break;
    case Kind::kPoint: {
      ZcGePoint3d p = pointOf(item.value);
      v.rpoint[0] = p.x;
      v.rpoint[1] = p.y;
      v.rpoint[2] = p.z;
      break;
    }
    case Kind::kReal: v.rreal = numberOf(item.value); break;
    case Kind::kInt16:
    case Kind::kBool: v.rint = integerOf<short>(item.value); break;
    case Kind::kInt32: v.rlong = integerOf<Adesk::Int32>(item.value); break;
    case Kind::kInt64: v.mnInt64 = integerOf<Adesk::Int64>(item.value); break;
    case Kind::kUnknown: break;
  }
  return Zcad::eOk;
}

// Steps back by one item only. After reading item 3 the cursor is 4 and goes back to 3; a second
// call without a read in between is refused, because lastRead_ is then npos.
Zcad::ErrorStatus ZcDbDxfFiler::pushBackItem() {
  if (lastRead_ == npos) return Zcad::eInvalidInput;
  cursor_ = lastRead_;
  lastRead_ = npos;
  // The item is there to be read again: an end of object reached after it
  // no longer stands.
  if (status_ == Zcad::eEndOfObject) resetFilerStatus();
  return Zcad::eOk;
}

// Tests the next item without consuming it unless it is the marker with this very name. On false
// neither the cursor nor the status changes, so the caller can try another name or read the item
// normally.
bool ZcDbDxfFiler::atSubclassData(const wchar_t* subClassName) {
  if (!subClassName || cursor_ >= items_.size()) return false;
  const ZcDbDxfItem& item = items_[cursor_];
  if (item.code != ZcDb::kDxfSubclass) return false;
  auto* name = std::get_if<ZcString>(&item.value);
  if (!name || *name != subClassName) return false;
  // Recorded as a read, so pushBackItem() can put the marker back.
  lastRead_ = cursor_++;
  return true;
}

// Stops on the marker without consuming it, ready for atSubclassData(). If the cursor is already
// on a marker it does not move; without a further marker it stops at the end, leaving the status
// alone.
void ZcDbDxfFiler::skipToNextSubclass() {
  while (cursor_ < items_.size() && items_[cursor_].code != ZcDb::kDxfSubclass) ++cursor_;
  // The item read before the skip is no longer the previous one, so pushing back is disabled until
  // the next read.
  lastRead_ = npos;
}
