// DXF drawing files: writer and reader.
//
// The writer emits the smallest complete release-2000 drawing: a header
// with the version and the handle seed, one CLASS record per custom entity
// class that model space uses, the symbol tables with their standard
// records, the model and paper space blocks, the entities of model space
// and a root dictionary. Symbol-table records, blocks and dictionaries take
// the handles the database keeps for them (given once, from its handle
// seed), so every handle in the file is unique, the handle seed lies above
// all of them, and every save of a drawing gives a record the same handle.
//
// The reader takes the header (version, handle seed), the CLASSES section
// (DXF name -> class name, and each CLASS record as it stands), the handles
// of the records of the TABLES, BLOCKS and OBJECTS sections, and the
// ENTITIES section. Each entity record becomes one entity of the class
// registered for its DXF name, filled through its own dxfInFields, under
// the record's handle; a record of a class no application defines, or that
// its class refuses as written by a newer version, becomes a proxy; a
// record that cannot be read is reported and left out, and the rest still
// loads.

#include "zcdxfdoc.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <cmath>
#include <fstream>
#include <istream>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <sstream>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "zcdbproxy.h"
#include "zceditor.h"
#include "zcproxygraphics.h"
#include "zcrx.h"
#include "zcsafefile.h"

namespace zchost {

namespace {

// The shortest text that reads back as the value, with a decimal point kept
// in integral values, as DXF writers do; "0.0" for a value that is not
// finite. Appended to out.
void appendDxfReal(std::string& out, double value) {
  if (!std::isfinite(value)) {
    out += "0.0";
    return;
  }
  char buf[64];
  const auto res = std::to_chars(buf, buf + sizeof(buf), value);
  out.append(buf, res.ptr);
  if (std::find_if(buf, res.ptr, [](char c) { return c == '.' || c == 'e' || c == 'E'; }) == res.ptr) out += ".0";
}

}  // namespace

std::string formatDxfReal(double value) {
  std::string s;
  appendDxfReal(s, value);
  return s;
}

namespace {

// ---------------------------------------------------------------- text

// \U+ and the value in upper-case hex digits, at least four.
void appendEscape(std::string& out, unsigned long value) {
  static const char kDigits[] = "0123456789ABCDEF";
  char buf[16];
  int n = 0;
  do {
    buf[n++] = kDigits[value & 0xF];
    value >>= 4;
  } while (value != 0 || n < 4);
  out += "\\U+";
  while (n > 0) out += buf[--n];
}

// Non-ASCII characters are written as \U+XXXX, the DXF escape. Appended to
// out.
void appendEncodedText(std::string& out, std::wstring_view text) {
  const std::size_t n = text.size();
  for (std::size_t i = 0; i < n;) {
    // A run of plain ASCII (nearly every text) goes in at once.
    std::size_t j = i;
    while (j < n && static_cast<unsigned long>(text[j]) < 0x80 && text[j] != L'\r' && text[j] != L'\n') ++j;
    if (j > i) {
      const std::size_t at = out.size();
      out.resize(at + (j - i));
      for (std::size_t k = i; k < j; ++k) out[at + (k - i)] = static_cast<char>(text[k]);
      i = j;
      continue;
    }
    auto c = static_cast<unsigned long>(text[i++]);
    if (c == '\r' || c == '\n') {
      out += ' ';  // a line break would end the value
    } else if (c <= 0xFFFF) {
      appendEscape(out, c);
    } else {
      // Outside the basic plane: a UTF-16 surrogate pair, as the escape
      // names 16-bit units.
      unsigned long v = c - 0x10000;
      appendEscape(out, 0xD800 + (v >> 10));
      appendEscape(out, 0xDC00 + (v & 0x3FF));
    }
  }
}

std::string encodeText(std::wstring_view text) {
  std::string out;
  appendEncodedText(out, text);
  return out;
}

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// True when every byte is ASCII and none a backslash; sixteen (or eight)
// bytes at a time.
bool isPlainText(std::string_view text) {
  const char* in = text.data();
  std::size_t i = 0;
#if defined(__SSE2__)
  const __m128i backslashes = _mm_set1_epi8('\\');
  for (; i + 16 <= text.size(); i += 16) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i));
    if (_mm_movemask_epi8(_mm_or_si128(v, _mm_cmpeq_epi8(v, backslashes))) != 0) return false;
  }
#endif
  constexpr std::uint64_t kHigh = 0x8080808080808080ull, kOnes = 0x0101010101010101ull;
  constexpr std::uint64_t kBackslashes = 0x5C5C5C5C5C5C5C5Cull;
  for (; i + 8 <= text.size(); i += 8) {
    std::uint64_t w = 0;
    std::memcpy(&w, in + i, 8);
    const std::uint64_t b = w ^ kBackslashes;  // a zero byte where a backslash was
    if (((w & kHigh) | ((b - kOnes) & ~b & kHigh)) != 0) return false;
  }
  for (; i < text.size(); ++i) {
    if (static_cast<unsigned char>(in[i]) >= 0x80 || in[i] == '\\') return false;
  }
  return true;
}

// Plain ASCII widened, character for character, into out.
void widenPlain(std::string_view text, wchar_t* out) {
  const char* in = text.data();
  std::size_t i = 0;
#if defined(__SSE2__)
  static_assert(sizeof(wchar_t) == 4);
  const __m128i zero = _mm_setzero_si128();
  for (; i + 16 <= text.size(); i += 16) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i));
    const __m128i lo = _mm_unpacklo_epi8(v, zero), hi = _mm_unpackhi_epi8(v, zero);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_unpacklo_epi16(lo, zero));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i + 4), _mm_unpackhi_epi16(lo, zero));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i + 8), _mm_unpacklo_epi16(hi, zero));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i + 12), _mm_unpackhi_epi16(hi, zero));
  }
#endif
  for (; i < text.size(); ++i) out[i] = static_cast<wchar_t>(in[i]);
}

std::wstring decodeText(std::string_view text) {
  // Plain ASCII without escapes (nearly every value) reads as it stands.
  if (isPlainText(text)) {
    std::wstring wide(text.size(), L'\0');
    widenPlain(text, wide.data());
    return wide;
  }
  std::wstring raw = fromUtf8(text);
  std::wstring out;
  for (std::size_t i = 0; i < raw.size(); ++i) {
    if (raw[i] == L'\\' && i + 6 < raw.size() && (raw[i + 1] == L'U' || raw[i + 1] == L'u') && raw[i + 2] == L'+') {
      unsigned v = 0;
      bool ok = true;
      for (int k = 0; k < 4; ++k) {
        wchar_t h = raw[i + 3 + k];
        int d = h < 128 ? hexValue(static_cast<char>(h)) : -1;
        if (d < 0) { ok = false; break; }
        v = v * 16 + static_cast<unsigned>(d);
      }
      if (ok) {
        out += static_cast<wchar_t>(v);
        i += 6;
        continue;
      }
    }
    out += raw[i];
  }
  // Join surrogate pairs that the escapes produced.
  std::wstring joined;
  for (std::size_t i = 0; i < out.size(); ++i) {
    auto c = static_cast<unsigned long>(out[i]);
    if (c >= 0xD800 && c < 0xDC00 && i + 1 < out.size()) {
      auto d = static_cast<unsigned long>(out[i + 1]);
      if (d >= 0xDC00 && d < 0xE000) {
        joined += static_cast<wchar_t>(0x10000 + ((c - 0xD800) << 10) + (d - 0xDC00));
        ++i;
        continue;
      }
    }
    joined += out[i];
  }
  return joined;
}

// Group codes whose value is a point: x under the code, y under code + 10,
// z under code + 20.
bool isPointCode(int code) {
  return (code >= 10 && code <= 18) || (code >= 110 && code <= 112) || code == 210 || (code >= 1010 && code <= 1013);
}

// The handle in upper-case hex digits, as "%llX" writes it.
std::string hexHandle(Adesk::UInt64 h) {
  char buf[32];
  const auto res = std::to_chars(buf, buf + sizeof(buf), static_cast<unsigned long long>(h), 16);
  for (char* c = buf; c != res.ptr; ++c) {
    if (*c >= 'a' && *c <= 'f') *c = static_cast<char>(*c - 'a' + 'A');
  }
  return std::string(buf, res.ptr);
}

std::wstring upperAscii(std::wstring s) {
  for (wchar_t& c : s)
    if (c >= L'a' && c <= L'z') c = static_cast<wchar_t>(c - L'a' + L'A');
  return s;
}

// The name the database keeps a file record's handle under: its type and
// its name ("LAYER/0", "TABLE/LAYER", "BLOCK/*MODEL_SPACE").
std::wstring fileRecordName(const std::wstring& type, const std::wstring& name) {
  return upperAscii(type) + L"/" + upperAscii(name);
}

using DxfGroups = ZcDbProxyEntity::DxfGroups;

// ---------------------------------------------------------------- writer

// Writes the pairs into one text, each a group code right-aligned in three
// places, then its value, each on its own line.
class Writer {
 public:
  Writer(std::string& out, ZcDbDatabase* db) : out_(out), db_(db) {}

  void pair(int code, std::string_view value) {
    groupCode(code);
    out_.append(value);
    out_ += '\n';
  }
  void pair(int code, const char* value) { pair(code, std::string_view(value)); }
  void pair(int code, int value) { integer(code, value); }
  void real(int code, double value) {
    groupCode(code);
    appendDxfReal(out_, value);
    out_ += '\n';
  }
  void text(int code, std::wstring_view value) {
    groupCode(code);
    appendEncodedText(out_, value);
    out_ += '\n';
  }
  template <typename Int>
  void integer(int code, Int value) {
    groupCode(code);
    appendInteger(value);
    out_ += '\n';
  }
  void groups(const DxfGroups& groups) {
    for (const auto& g : groups) pair(g.code, g.value);
  }
  // The handle of one of the file's own records: the same one at every save.
  std::string handleOf(const std::wstring& type, const std::wstring& name) {
    return db_ ? hexHandle(db_->fileRecordHandle(fileRecordName(type, name)).value()) : "0";
  }
  // The start of a record: its type, its handle and its owner's handle.
  void record(std::string_view type, std::string_view handle, std::string_view owner) {
    pair(0, type);
    pair(5, handle);
    pair(330, owner);
  }
  void section(const char* name) {
    pair(0, "SECTION");
    pair(2, name);
  }
  // Proxy graphics: the size in group 92, the bytes as hex text in groups
  // 310 of at most kProxyGraphicsChunkBytes bytes each.
  void proxyGraphics(const ProxyGraphics& graphics) {
    integer(92, static_cast<Adesk::Int32>(graphics.size()));
    for (std::size_t at = 0; at < graphics.size(); at += kProxyGraphicsChunkBytes) {
      groupCode(310);
      appendProxyGraphicsHex(out_, graphics.data() + at, std::min(kProxyGraphicsChunkBytes, graphics.size() - at));
      out_ += '\n';
    }
  }

  void item(const ZcDbDxfItem& item) {
    const int code = item.code;
    std::visit(
        [&](const auto& v) {
          using T = std::decay_t<decltype(v)>;
          if constexpr (std::is_same_v<T, std::monostate>) {
            pair(code, "");
          } else if constexpr (std::is_same_v<T, double>) {
            real(code, v);
          } else if constexpr (std::is_same_v<T, ZcGePoint3d>) {
            if (isPointCode(code)) {
              real(code, v.x);
              real(code + 10, v.y);
              real(code + 20, v.z);
            } else {
              real(code, v.x);
            }
          } else if constexpr (std::is_same_v<T, ZcString>) {
            text(code, v.str());
          } else {
            integer(code, v);
          }
        },
        item.value);
  }

 private:
  // The code as "%3d" writes it.
  void groupCode(int code) {
    if (code >= 0 && code < 1000) {
      // Every code but the extended data's: three places and the line end.
      char buf[4] = {' ', ' ', ' ', '\n'};
      int place = 2;
      do {
        buf[place--] = static_cast<char>('0' + code % 10);
        code /= 10;
      } while (code != 0);
      out_.append(buf, 4);
      return;
    }
    char buf[16];
    const auto res = std::to_chars(buf, buf + sizeof(buf), code);
    for (auto width = res.ptr - buf; width < 3; ++width) out_ += ' ';
    out_.append(buf, res.ptr);
    out_ += '\n';
  }
  template <typename Int>
  void appendInteger(Int value) {
    char buf[32];
    const auto res = std::to_chars(buf, buf + sizeof(buf), value);
    out_.append(buf, res.ptr);
  }
  std::string& out_;
  ZcDbDatabase* db_;
};

struct ModelEntity {
  ZcDbObjectId id;
  ZcString dxfName;
};

// The CLASS record of an application's class.
DxfGroups classRecordOf(const ZcRxClass* cls) {
  return {{1, encodeText(cls->dxfName())}, {2, encodeText(cls->name())},          {3, encodeText(cls->appName())},
          {90, std::to_string(cls->proxyFlags())}, {280, "0"}, {281, "1"}};
}

void writeTable(Writer& w, const char* name, int count,
                const std::vector<std::function<void(const std::string&)>>& records, const char* subclass = nullptr) {
  std::string th = w.handleOf(L"TABLE", fromUtf8(name));
  w.pair(0, "TABLE");
  w.pair(2, name);
  w.pair(5, th);
  w.pair(330, "0");
  w.pair(100, "AcDbSymbolTable");
  w.pair(70, count);
  if (subclass) w.pair(100, subclass);
  for (const auto& r : records) r(th);
  w.pair(0, "ENDTAB");
}

std::function<void(const std::string&)> symbolRecord(Writer& w, const char* kind, const char* subclass,
                                                     const char* name,
                                                     std::vector<std::pair<int, std::string>> extra = {},
                                                     int handleCode = 5) {
  return [&w, kind, subclass, name, extra, handleCode](const std::string& owner) {
    w.pair(0, kind);
    w.pair(handleCode, w.handleOf(fromUtf8(kind), fromUtf8(name)));
    w.pair(330, owner);
    w.pair(100, "AcDbSymbolTableRecord");
    w.pair(100, subclass);
    w.pair(2, name);
    w.pair(70, 0);
    for (const auto& [c, v] : extra) w.pair(c, v);
  };
}

// The entity's proxy graphics go into its common part, where the DXF
// reference places them: after the layer and colour index, before the true
// colour and the next subclass. The index of the item they go before; none
// when the items have no common part (nowhere a reader looks).
std::optional<std::size_t> proxyGraphicsPlace(const std::vector<ZcDbDxfItem>& items) {
  auto at = std::find_if(items.begin(), items.end(), [](const ZcDbDxfItem& item) {
    const auto* s = std::get_if<ZcString>(&item.value);
    return item.code == ZcDb::kDxfSubclass && s && *s == L"AcDbEntity";
  });
  if (at == items.end()) return std::nullopt;
  at = std::find_if(at + 1, items.end(), [](const ZcDbDxfItem& item) {
    return item.code == ZcDb::kDxfSubclass || item.code == 420 || item.code == 430 || item.code == 440 ||
           item.code == 390 || item.code == 284;
  });
  return static_cast<std::size_t>(at - items.begin());
}

// The drawing's text: the header, then the body (everything after it).
Zcad::ErrorStatus writeDxfText(ZcDbDatabase* db, std::string& header, std::string& body, int* skipped);

}  // namespace

Zcad::ErrorStatus writeDxfDrawing(ZcDbDatabase* db, std::ostream& out, int* skipped) {
  std::string header, body;
  const Zcad::ErrorStatus es = writeDxfText(db, header, body, skipped);
  if (es != Zcad::eOk) return es;
  out.write(header.data(), static_cast<std::streamsize>(header.size()));
  out.write(body.data(), static_cast<std::streamsize>(body.size()));
  return out ? Zcad::eOk : Zcad::eFilerError;
}

namespace {

Zcad::ErrorStatus writeDxfText(ZcDbDatabase* db, std::string& text, std::string& body, int* skipped) {
  if (!db) return Zcad::eNullObjectId;
  if (skipped) *skipped = 0;

  ZcDbBlockTable* table = nullptr;
  Zcad::ErrorStatus es = db->getBlockTable(table, ZcDb::kForRead);
  if (es != Zcad::eOk) return es;
  ZcDbObjectId tableId = table->objectId();
  ZcDbObjectId modelId, paperId;
  table->getAt(ZCDB_MODEL_SPACE, modelId);
  table->getAt(ZCDB_PAPER_SPACE, paperId);
  table->close();
  if (modelId.isNull()) return Zcad::eKeyNotFound;

  // What model space holds, and the CLASS records it needs: an
  // application's class as registered, a proxy's as the drawing gave it;
  // one per DXF name, in the order of first use.
  std::vector<ModelEntity> entities;
  std::vector<DxfGroups> classRecords;
  {
    ZcDbBlockTableRecord* model = nullptr;
    es = zcdbOpenObject(model, modelId, ZcDb::kForRead);
    if (es != Zcad::eOk) return es;
    ZcDbObjectIdArray ids = model->entityIds();
    model->close();
    std::set<std::string> seen;
    std::set<const ZcRxClass*> seenClasses;
    auto needClass = [&](DxfGroups record) {
      const auto name = std::find_if(record.begin(), record.end(), [](const auto& g) { return g.code == 1; });
      if (name != record.end() && seen.insert(name->value).second) classRecords.push_back(std::move(record));
    };
    for (const ZcDbObjectId& id : ids) {
      ZcDbEntity* ent = nullptr;
      if (zcdbOpenObject(ent, id, ZcDb::kForRead) != Zcad::eOk) continue;
      ZcRxClass* cls = ent->isA();
      if (const ZcDbProxyEntity* proxy = ZcDbProxyEntity::cast(ent)) {
        entities.push_back({id, fromUtf8(proxy->recordType())});
        needClass(proxy->classRecord());
      } else if (!cls || !cls->dxfName() || !*cls->dxfName()) {
        if (skipped) ++*skipped;
      } else {
        entities.push_back({id, cls->dxfName()});
        // Classes registered by an application (not the host's own) are custom.
        // A class met before has its record (or its DXF name's) already.
        if (isApplicationClass(cls) && seenClasses.insert(cls).second) needClass(classRecordOf(cls));
      }
      ent->close();
    }
  }

  // The file's own records keep their handles from save to save.
  body.clear();
  body.reserve(16384 + 2048 * entities.size());
  Writer w(body, db);
  const std::string bt = hexHandle(tableId.handle().value());
  const std::string ms = hexHandle(modelId.handle().value());
  const std::string ps = paperId.isNull() ? w.handleOf(L"BLOCK_RECORD", ZCDB_PAPER_SPACE)
                                          : hexHandle(paperId.handle().value());

  // Classes.
  w.section("CLASSES");
  for (const DxfGroups& record : classRecords) {
    w.pair(0, "CLASS");
    w.groups(record);
  }
  w.pair(0, "ENDSEC");

  // Tables.
  w.section("TABLES");
  writeTable(w, "VPORT", 1,
             {symbolRecord(w, "VPORT", "AcDbViewportTableRecord", "*Active",
                           {{10, "0.0"},
                            {20, "0.0"},
                            {11, "1.0"},
                            {21, "1.0"},
                            {12, "0.0"},
                            {22, "0.0"},
                            {40, "1000.0"},
                            {41, "1.5"}})});
  writeTable(
      w, "LTYPE", 3,
      {symbolRecord(w, "LTYPE", "AcDbLinetypeTableRecord", "ByBlock", {{3, ""}, {72, "65"}, {73, "0"}, {40, "0.0"}}),
       symbolRecord(w, "LTYPE", "AcDbLinetypeTableRecord", "ByLayer", {{3, ""}, {72, "65"}, {73, "0"}, {40, "0.0"}}),
       symbolRecord(w, "LTYPE", "AcDbLinetypeTableRecord", "Continuous",
                    {{3, "Solid line"}, {72, "65"}, {73, "0"}, {40, "0.0"}})});
  writeTable(w, "LAYER", 1,
             {symbolRecord(w, "LAYER", "AcDbLayerTableRecord", "0", {{62, "7"}, {6, "Continuous"}})});
  writeTable(w, "STYLE", 1,
             {symbolRecord(w, "STYLE", "AcDbTextStyleTableRecord", "Standard",
                           {{40, "0.0"}, {41, "1.0"}, {50, "0.0"}, {71, "0"}, {42, "2.5"}, {3, "txt"}, {4, ""}})});
  writeTable(w, "VIEW", 0, {});
  writeTable(w, "UCS", 0, {});
  writeTable(w, "APPID", 1, {symbolRecord(w, "APPID", "AcDbRegAppTableRecord", "ACAD")});
  writeTable(w, "DIMSTYLE", 1, {symbolRecord(w, "DIMSTYLE", "AcDbDimStyleTableRecord", "Standard", {}, 105)},
             "AcDbDimStyleTable");
  w.pair(0, "TABLE");
  w.pair(2, "BLOCK_RECORD");
  w.pair(5, bt);
  w.pair(330, "0");
  w.pair(100, "AcDbSymbolTable");
  w.pair(70, 2);
  for (const auto& [h, n] : {std::pair{ms, "*Model_Space"}, std::pair{ps, "*Paper_Space"}}) {
    w.record("BLOCK_RECORD", h, bt);
    w.pair(100, "AcDbSymbolTableRecord");
    w.pair(100, "AcDbBlockTableRecord");
    w.pair(2, n);
  }
  w.pair(0, "ENDTAB");
  w.pair(0, "ENDSEC");

  // Blocks.
  w.section("BLOCKS");
  for (const auto& [h, n] : {std::pair{ms, "*Model_Space"}, std::pair{ps, "*Paper_Space"}}) {
    w.record("BLOCK", w.handleOf(L"BLOCK", fromUtf8(n)), h);
    w.pair(100, "AcDbEntity");
    w.pair(8, "0");
    w.pair(100, "AcDbBlockBegin");
    w.pair(2, n);
    w.pair(70, 0);
    w.real(10, 0.0);
    w.real(20, 0.0);
    w.real(30, 0.0);
    w.pair(3, n);
    w.pair(1, "");
    w.record("ENDBLK", w.handleOf(L"ENDBLK", fromUtf8(n)), h);
    w.pair(100, "AcDbEntity");
    w.pair(8, "0");
    w.pair(100, "AcDbBlockEnd");
  }
  w.pair(0, "ENDSEC");

  // Entities. A custom entity carries its proxy graphics; a proxy is
  // written as the drawing gave it.
  w.section("ENTITIES");
  // One filer, one recorder and one picture serve every entity in turn.
  ZcDbDxfFiler filer;
  filer.setFilerType(ZcDb::kFileFiler);
  ZcGiRecordingWorldDraw draw(kZcGiSaveWorldDrawForProxy);
  ProxyGraphics graphics;
  for (const ModelEntity& me : entities) {
    ZcDbEntity* ent = nullptr;
    if (zcdbOpenObject(ent, me.id, ZcDb::kForRead) != Zcad::eOk) continue;
    const std::string handle = hexHandle(me.id.handle().value());
    if (const ZcDbProxyEntity* proxy = ZcDbProxyEntity::cast(ent)) {
      w.record(proxy->recordType(), handle, ms);
      w.groups(proxy->record());
      ent->close();
      continue;
    }
    filer.items().clear();
    filer.rewind();
    Zcad::ErrorStatus fes = ent->dxfOutFields(&filer);
    std::optional<std::size_t> graphicsAt;
    graphics.clear();
    if (fes == Zcad::eOk && isApplicationClass(ent->isA())) {
      proxyGraphicsOf(ent, draw, graphics);
      if (!graphics.empty()) graphicsAt = proxyGraphicsPlace(filer.items());
    }
    ent->close();
    if (fes != Zcad::eOk) {
      if (skipped) ++*skipped;
      continue;
    }
    w.record(encodeText(me.dxfName.str()), handle, ms);
    const std::vector<ZcDbDxfItem>& items = filer.items();
    for (std::size_t k = 0; k < items.size(); ++k) {
      if (graphicsAt == k) w.proxyGraphics(graphics);
      w.item(items[k]);
    }
    if (graphicsAt == items.size()) w.proxyGraphics(graphics);
  }
  w.pair(0, "ENDSEC");

  // Objects.
  w.section("OBJECTS");
  const std::string root = w.handleOf(L"DICTIONARY", L"");
  const std::string groups = w.handleOf(L"DICTIONARY", L"ACAD_GROUP");
  w.record("DICTIONARY", root, "0");
  w.pair(100, "AcDbDictionary");
  w.pair(281, 1);
  w.pair(3, "ACAD_GROUP");
  w.pair(350, groups);
  w.record("DICTIONARY", groups, root);
  w.pair(100, "AcDbDictionary");
  w.pair(281, 1);
  w.pair(0, "ENDSEC");
  w.pair(0, "EOF");

  // The header comes last to be written, first in the file: its handle
  // seed lies above every handle used.
  text.clear();
  Writer header(text, nullptr);
  header.section("HEADER");
  header.pair(9, "$ACADVER");
  header.pair(1, "AC1015");
  header.pair(9, "$DWGCODEPAGE");
  header.pair(3, "ANSI_1252");
  header.pair(9, "$INSUNITS");
  header.pair(70, 4);
  header.pair(9, "$HANDSEED");
  header.pair(5, hexHandle(db->handseed().value()));
  header.pair(0, "ENDSEC");
  return Zcad::eOk;
}

}  // namespace

Zcad::ErrorStatus writeDxfFile(ZcDbDatabase* db, const std::string& path, int* skipped, int* fileError) {
  if (fileError) *fileError = 0;
  std::string text, body;
  Zcad::ErrorStatus es = writeDxfText(db, text, body, skipped);
  if (es != Zcad::eOk) return es;
  text.reserve(text.size() + body.size());
  text += body;
  // The drawing on disk is replaced only by a whole new one.
  const int error = replaceFileContents(path, text);
  if (fileError) *fileError = error;
  switch (error) {
    case 0: return Zcad::eOk;
    case ENOENT: case ENOTDIR: case EACCES: case EPERM: case EISDIR: case EROFS:
    case kNotRegularFile: case kDanglingLink: case kNameHoldsNul: return Zcad::eFileNotFound;
    default: return Zcad::eFilerError;
  }
}

// ---------------------------------------------------------------- reader

namespace {

// A group-code/value pair of the text; the value lies in the drawing's
// text, which outlives the pairs.
struct Pair {
  int code;
  std::string_view value;
  int line;
};

std::string_view trimmed(std::string_view s) {
  std::size_t b = 0, e = s.size();
  while (b < e && (s[b] == ' ' || s[b] == '\t' || s[b] == '\r')) ++b;
  while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t' || s[e - 1] == '\r')) --e;
  return s.substr(b, e - b);
}

bool parseInt(std::string_view s, long long& out) {
  const std::string_view t = trimmed(s);
  if (t.empty()) return false;
  auto res = std::from_chars(t.data(), t.data() + t.size(), out);
  return res.ec == std::errc() && res.ptr == t.data() + t.size();
}

bool parseReal(std::string_view s, double& out) {
  std::string_view t = trimmed(s);
  if (!t.empty() && t[0] == '+') t.remove_prefix(1);
  if (t.empty()) return false;
  auto res = std::from_chars(t.data(), t.data() + t.size(), out);
  return res.ec == std::errc() && res.ptr == t.data() + t.size() && std::isfinite(out);
}

// A handle of the file: hex digits of a value a database can hold (handles
// at the very top of the range would leave no room above them). Null when
// the text is not one.
ZcDbHandle parseHandle(std::string_view s) {
  const std::string_view t = trimmed(s);
  unsigned long long value = 0;
  auto res = std::from_chars(t.data(), t.data() + t.size(), value, 16);
  if (t.empty() || res.ec != std::errc() || res.ptr != t.data() + t.size() || value >= (1ull << 62)) return {};
  return ZcDbHandle(value);
}

// The whole text of the stream (read at once where the stream knows its
// size).
std::string readAll(std::istream& in) {
  std::string text;
  if (std::streambuf* buffer = in.rdbuf()) {
    const std::streampos here = buffer->pubseekoff(0, std::ios::cur, std::ios::in);
    if (here != std::streampos(-1)) {
      const std::streampos end = buffer->pubseekoff(0, std::ios::end, std::ios::in);
      buffer->pubseekpos(here, std::ios::in);
      if (end != std::streampos(-1) && end > here) {
        text.resize(static_cast<std::size_t>(end - here));
        in.read(text.data(), static_cast<std::streamsize>(text.size()));
        text.resize(static_cast<std::size_t>(in.gcount()));
      }
    }
  }
  char buf[1 << 16];
  while (in.read(buf, sizeof buf) || in.gcount() > 0) text.append(buf, static_cast<std::size_t>(in.gcount()));
  return text;
}

// Reads group-code/value pairs from the text, line by line as getline
// gives them. Stops at a malformed group code (reported) or at the end of
// the text.
std::vector<Pair> readPairs(std::string_view text, DxfReadReport& report, bool& truncated) {
  std::vector<Pair> pairs;
  // The next line (without its '\n'); false at the end of the text.
  std::size_t at = 0;
  auto getline = [&](std::string_view& line) {
    if (at >= text.size()) return false;
    const std::size_t end = text.find('\n', at);
    const std::size_t stop = end == std::string_view::npos ? text.size() : end;
    line = text.substr(at, stop - at);
    at = end == std::string_view::npos ? text.size() : end + 1;
    return true;
  };
  std::string_view codeLine, valueLine;
  int line = 0;
  truncated = false;
  while (getline(codeLine)) {
    ++line;
    long long code = 0;
    if (!parseInt(codeLine, code) || code < 0 || code > 1071) {
      report.errors.push_back(L"line " + std::to_wstring(line) + L": not a group code");
      truncated = true;
      break;
    }
    if (!getline(valueLine)) {
      report.errors.push_back(L"line " + std::to_wstring(line) + L": group code without a value");
      truncated = true;
      break;
    }
    ++line;
    if (!valueLine.empty() && valueLine.back() == '\r') valueLine.remove_suffix(1);
    pairs.push_back({static_cast<int>(code), valueLine, line});
    if (code == 0 && trimmed(valueLine) == "EOF") break;
  }
  return pairs;
}

// Turns one record's pairs (after its type, handle and owner) into filer
// items. False when a value does not fit its group code.
bool toItems(const std::vector<Pair>& pairs, std::size_t begin, std::size_t end, std::vector<ZcDbDxfItem>& items,
             std::wstring& problem) {
  // Says what is wrong on the pair's line; false for the caller to return.
  auto fail = [&problem](const Pair& at, const std::wstring& what) {
    problem = L"line " + std::to_wstring(at.line) + L": " + what;
    return false;
  };
  const auto forGroup = [](const Pair& at) { return L" for group " + std::to_wstring(at.code); };
  const std::wstring kBadCoordinate = L"bad coordinate";
  for (std::size_t i = begin; i < end; ++i) {
    const Pair& p = pairs[i];
    ZcDbDxfItem item;
    item.code = p.code;
    if (isPointCode(p.code)) {
      // x, then y (code + 10) and z (code + 20) where they follow in turn.
      double xyz[3] = {0.0, 0.0, 0.0};
      if (!parseReal(p.value, xyz[0])) return fail(p, kBadCoordinate);
      for (int k = 1; k < 3 && i + 1 < end && pairs[i + 1].code == p.code + 10 * k; ++k) {
        if (!parseReal(pairs[i + 1].value, xyz[k])) return fail(pairs[i + 1], kBadCoordinate);
        ++i;
      }
      item.value = ZcGePoint3d(xyz[0], xyz[1], xyz[2]);
      items.push_back(std::move(item));
      continue;
    }
    switch (zcdbDxfKindOf(p.code)) {
      case ZcDbDxfKind::kReal: {
        double v = 0;
        if (!parseReal(p.value, v)) return fail(p, L"bad number" + forGroup(p));
        item.value = v;
        break;
      }
      case ZcDbDxfKind::kInt16:
      case ZcDbDxfKind::kInt32:
      case ZcDbDxfKind::kBool: {
        long long v = 0;
        if (!parseInt(p.value, v) || v < INT32_MIN || v > INT32_MAX) return fail(p, L"bad integer" + forGroup(p));
        item.value = static_cast<Adesk::Int32>(v);
        break;
      }
      case ZcDbDxfKind::kInt64: {
        long long v = 0;
        if (!parseInt(p.value, v)) return fail(p, L"bad integer" + forGroup(p));
        item.value = static_cast<Adesk::Int64>(v);
        break;
      }
      case ZcDbDxfKind::kPoint: {
        // A coordinate without its point start (y or z alone): a real.
        double v = 0;
        if (!parseReal(p.value, v)) return fail(p, kBadCoordinate);
        item.value = v;
        break;
      }
      default:
        item.value = ZcString(decodeText(p.value));
        break;
    }
    items.push_back(std::move(item));
  }
  return true;
}

bool sawEofIn(const std::vector<Pair>& pairs) {
  return !pairs.empty() && pairs.back().code == 0 && trimmed(pairs.back().value) == "EOF";
}

// The CLASS records of the drawing, by DXF name.
struct ClassRecord {
  std::wstring className;
  DxfGroups groups;
};
using ClassRecords = std::map<std::wstring, ClassRecord>;

ZcRxClass* classForDxfName(const std::wstring& dxfName, const ClassRecords& custom) {
  auto it = custom.find(dxfName);
  if (it != custom.end()) {
    if (ZcRxClass* cls = zcrxFindZcRxClass(it->second.className.c_str())) return cls;
  }
  for (ZcRxClass* cls : zcrxRegisteredClasses()) {
    if (cls->dxfName() && dxfName == cls->dxfName() && cls->constructor()) return cls;
  }
  return nullptr;
}

DxfGroups groupsOf(const std::vector<Pair>& pairs) {
  DxfGroups groups;
  groups.reserve(pairs.size());
  for (const Pair& p : pairs) groups.push_back({p.code, std::string(p.value)});
  return groups;
}

// What the reader knows while it reads the entities.
struct EntityReading {
  ZcDbDatabase* db;
  ZcDbObjectId modelId;
  const ClassRecords& custom;
  DxfReadReport& report;
  // Entities kept as proxies because no application defines their class,
  // by DXF name in the order first met (and where each name is in it).
  std::vector<std::pair<std::wstring, int>> proxies;
  std::map<std::wstring, std::size_t> proxyIndex;
};

// Adds the entity to model space under its handle in the file (a fresh one
// when the file's is missing or taken). False (the entity deleted and the
// problem reported) when it cannot be added.
bool addToModelSpace(EntityReading& r, ZcDbEntity* ent, ZcDbHandle handle, const std::wstring& where) {
  ZcDbBlockTableRecord* model = nullptr;
  if (zcdbOpenObject(model, r.modelId, ZcDb::kForWrite) != Zcad::eOk) {
    delete ent;
    ++r.report.entitiesSkipped;
    return false;
  }
  ZcDbObjectId id;
  Zcad::ErrorStatus es = model->appendZcDbEntity(id, ent, handle);
  if (es == Zcad::eDuplicateKey) es = model->appendZcDbEntity(id, ent);
  model->close();
  if (es != Zcad::eOk) {
    delete ent;
    r.report.errors.push_back(where + L": could not be added to model space; left out");
    ++r.report.entitiesSkipped;
    return false;
  }
  ent->close();
  ++r.report.entitiesRead;
  return true;
}

// A proxy of the record: its type, its class's CLASS record (as the file
// gives it, or the registered class's own), its groups as read and the
// common properties of its common part.
ZcDbProxyEntity* makeProxy(const std::string& type, const DxfGroups& classRecord, const std::vector<Pair>& data,
                           std::vector<ZcDbDxfItem> items) {
  auto* proxy = new ZcDbProxyEntity(type, classRecord, groupsOf(data));
  ZcDbDxfFiler filer(std::move(items));
  filer.setFilerType(ZcDb::kFileFiler);
  proxy->dxfInFields(&filer);  // a record without a common part keeps the defaults
  return proxy;
}

void readEntity(EntityReading& r, const std::vector<Pair>& pairs, std::size_t begin, std::size_t end) {
  const std::string rawType(trimmed(pairs[begin].value));
  const std::wstring type = decodeText(rawType);
  const std::wstring where = L"line " + std::to_wstring(pairs[begin].line) + L": " + type;
  const auto classRecord = r.custom.find(type);
  ZcRxClass* cls = classForDxfName(type, r.custom);
  if (!cls && classRecord == r.custom.end()) {
    r.report.errors.push_back(where + L": no application defines this entity; left out");
    ++r.report.entitiesSkipped;
    return;
  }
  // The file's own bookkeeping (handle, owner, reactor groups) is not
  // entity data.
  std::vector<Pair> data;
  ZcDbHandle handle;
  int braces = 0;
  for (std::size_t i = begin + 1; i < end; ++i) {
    const Pair& p = pairs[i];
    if (p.code == 102) {
      const std::string_view v = trimmed(p.value);
      if (!v.empty() && v[0] == '{') ++braces;
      else if (v == "}" && braces > 0) --braces;
      continue;
    }
    if (braces > 0) continue;
    if (p.code == 5 && handle.isNull()) handle = parseHandle(p.value);
    if (p.code == 5 || p.code == 330 || p.code == 360) continue;
    data.push_back(p);
  }
  std::vector<ZcDbDxfItem> items;
  std::wstring problem;
  if (!toItems(data, 0, data.size(), items, problem)) {
    r.report.errors.push_back(where + L": " + problem + L"; left out");
    ++r.report.entitiesSkipped;
    return;
  }
  if (!cls) {
    // A class no loaded application defines: the drawing keeps the entity.
    if (!addToModelSpace(r, makeProxy(rawType, classRecord->second.groups, data, std::move(items)), handle, where))
      return;
    const auto [at, added] = r.proxyIndex.emplace(type, r.proxies.size());
    if (added) r.proxies.emplace_back(type, 0);
    ++r.proxies[at->second].second;
    return;
  }
  ZcRxObject* obj = cls->create();
  ZcDbEntity* ent = ZcDbEntity::cast(obj);
  if (!ent) {
    delete obj;
    r.report.errors.push_back(where + L": not an entity class; left out");
    ++r.report.entitiesSkipped;
    return;
  }
  // The filer takes the items (its readers only read them) and gives them
  // back for a proxy.
  ZcDbDxfFiler filer(std::move(items));
  filer.setFilerType(ZcDb::kFileFiler);
  Zcad::ErrorStatus es = ent->dxfInFields(&filer);
  if (es == Zcad::eMakeMeProxy) {
    // Written by a newer version of its application: kept as it is.
    delete ent;
    const DxfGroups record = classRecord != r.custom.end() ? classRecord->second.groups : classRecordOf(cls);
    if (addToModelSpace(r, makeProxy(rawType, record, data, std::move(filer.items())), handle, where)) {
      r.report.errors.push_back(where + L": the entity refused its data (status " +
                                std::to_wstring(static_cast<int>(es)) +
                                L", written by a newer version); kept as a proxy");
    }
    return;
  }
  if (es != Zcad::eOk) {
    delete ent;
    r.report.errors.push_back(where + L": the entity refused its data (status " +
                              std::to_wstring(static_cast<int>(es)) + L"); left out");
    ++r.report.entitiesSkipped;
    return;
  }
  addToModelSpace(r, ent, handle, where);
}

// The handles of the file's own records (symbol tables and their records,
// blocks, dictionaries), by the names the writer gives them.
void collectFileRecords(const std::vector<Pair>& pairs, std::size_t begin, std::size_t end, const std::string& section,
                        std::vector<std::pair<std::wstring, ZcDbHandle>>& out) {
  std::wstring lastBlock;
  bool root = section == "OBJECTS";
  for (std::size_t k = begin; k < end; ++k) {
    if (pairs[k].code != 0) continue;
    const std::wstring type = decodeText(trimmed(pairs[k].value));
    std::wstring name;
    ZcDbHandle handle;
    std::vector<std::pair<std::wstring, ZcDbHandle>> entries;  // of the root dictionary
    std::wstring entry;
    for (std::size_t m = k + 1; m < end && pairs[m].code != 0; ++m) {
      const Pair& p = pairs[m];
      if ((p.code == 5 || p.code == 105) && handle.isNull()) handle = parseHandle(p.value);
      if (p.code == 2 && name.empty()) name = decodeText(trimmed(p.value));
      if (p.code == 3) entry = decodeText(trimmed(p.value));
      if ((p.code == 350 || p.code == 360) && !entry.empty()) entries.emplace_back(entry, parseHandle(p.value));
    }
    if (type == L"ENDTAB" || type == L"ENDSEC") continue;
    if (section == "BLOCKS") {
      if (type == L"BLOCK") lastBlock = name;
      if (type == L"ENDBLK") name = lastBlock;
    }
    if (section == "OBJECTS") {
      if (!root) continue;
      // The root dictionary, and the objects it names.
      root = false;
      if (type != L"DICTIONARY") continue;
      out.emplace_back(fileRecordName(type, L""), handle);
      for (const auto& [n, h] : entries) out.emplace_back(fileRecordName(type, n), h);
      continue;
    }
    out.emplace_back(fileRecordName(type, name), handle);
  }
}

// Gives the database's own block table and spaces the file's handles, and
// keeps the handles of the file's other records.
void keepFileRecords(ZcDbDatabase* db, const std::vector<std::pair<std::wstring, ZcDbHandle>>& records,
                     bool spaces) {
  ZcDbObjectId paperId;
  if (spaces) {
    ZcDbBlockTable* table = nullptr;
    if (db->getBlockTable(table, ZcDb::kForRead) == Zcad::eOk) {
      table->getAt(ZCDB_PAPER_SPACE, paperId);
      table->close();
    }
  }
  const std::pair<std::wstring, ZcDbObjectId> own[] = {
      {fileRecordName(L"TABLE", L"BLOCK_RECORD"), db->blockTableId()},
      {fileRecordName(L"BLOCK_RECORD", ZCDB_MODEL_SPACE), db->modelSpaceId()},
      {fileRecordName(L"BLOCK_RECORD", ZCDB_PAPER_SPACE), paperId},
  };
  for (const auto& record : records) {
    const std::wstring& name = record.first;
    const ZcDbHandle handle = record.second;
    const auto mine = std::find_if(std::begin(own), std::end(own), [&](const auto& o) { return o.first == name; });
    if (mine == std::end(own)) {
      if (!spaces) db->keepFileRecordHandle(name, handle);
    } else if (spaces && !handle.isNull() && !mine->second.isNull()) {
      db->setObjectHandle(mine->second, handle);  // a file whose handles clash keeps the database's
    }
  }
}

std::wstring proxyNote(const std::wstring& dxfName, int count) {
  return std::to_wstring(count) + (count == 1 ? L" entity" : L" entities") + L" of class " + dxfName +
         (count == 1 ? L" kept as a proxy" : L" kept as proxies") + L": no application defines it";
}

}  // namespace

std::unique_ptr<ZcDbDatabase> readDxfDrawing(std::istream& in, DxfReadReport& report) {
  bool truncated = false;
  const std::string text = readAll(in);
  std::vector<Pair> pairs = readPairs(text, report, truncated);
  // A DXF drawing starts with a section (comments, group 999, may come first).
  std::size_t first = 0;
  while (first < pairs.size() && pairs[first].code == 999) ++first;
  if (first >= pairs.size() || pairs[first].code != 0 || trimmed(pairs[first].value) != "SECTION") {
    report.errors.push_back(L"not a DXF drawing");
    return nullptr;
  }

  // The sections, in the order the file gives them: [name, body begin, end).
  struct Section {
    std::string name;
    std::size_t begin, end;
  };
  std::vector<Section> sections;
  bool sawEof = false;
  for (std::size_t i = first; i < pairs.size();) {
    if (pairs[i].code != 0) { ++i; continue; }
    const std::string_view token = trimmed(pairs[i].value);
    if (token == "EOF") { sawEof = true; break; }
    if (token != "SECTION") { ++i; continue; }
    std::string name(i + 1 < pairs.size() && pairs[i + 1].code == 2 ? trimmed(pairs[i + 1].value) : "");
    std::size_t end = i + 1;
    while (end < pairs.size() && !(pairs[end].code == 0 && trimmed(pairs[end].value) == "ENDSEC")) ++end;
    if (end >= pairs.size()) report.errors.push_back(L"section " + fromUtf8(name) + L" has no end");
    sections.push_back({name, std::min(i + 2, end), end});
    i = end + 1;
  }

  auto db = std::make_unique<ZcDbDatabase>(true);
  const DxfInNotice readingFile(db.get());  // the objects' readers run while it lives
  ClassRecords custom;
  std::wstring version;
  std::vector<std::pair<std::wstring, ZcDbHandle>> fileRecords;
  for (const Section& s : sections) {
    if (s.name == "HEADER") {
      for (std::size_t k = s.begin; k + 1 < s.end; ++k) {
        if (pairs[k].code == 9 && trimmed(pairs[k].value) == "$ACADVER")
          version = fromUtf8(trimmed(pairs[k + 1].value));
        if (pairs[k].code == 9 && trimmed(pairs[k].value) == "$HANDSEED") {
          if (ZcDbHandle seed = parseHandle(pairs[k + 1].value); !seed.isNull()) db->setHandseed(seed.value());
        }
      }
    } else if (s.name == "CLASSES") {
      for (std::size_t k = s.begin; k < s.end; ++k) {
        if (pairs[k].code != 0 || trimmed(pairs[k].value) != "CLASS") continue;
        std::wstring dxf, cls;
        std::vector<Pair> groups;
        for (std::size_t m = k + 1; m < s.end && pairs[m].code != 0; ++m) {
          if (pairs[m].code == 1) dxf = decodeText(trimmed(pairs[m].value));
          if (pairs[m].code == 2) cls = decodeText(trimmed(pairs[m].value));
          groups.push_back(pairs[m]);
        }
        if (!dxf.empty() && !cls.empty()) custom.emplace(dxf, ClassRecord{cls, groupsOf(groups)});
      }
    } else if (s.name == "TABLES" || s.name == "BLOCKS" || s.name == "OBJECTS") {
      collectFileRecords(pairs, s.begin, s.end, s.name, fileRecords);
    }
  }

  // The block table and the spaces take the file's handles before any
  // entity takes one; the other records' handles are kept after the
  // entities', so that a file whose handles clash keeps its entities'.
  keepFileRecords(db.get(), fileRecords, true);
  EntityReading reading{db.get(), db->modelSpaceId(), custom, report, {}, {}};
  for (const Section& s : sections) {
    if (s.name != "ENTITIES") continue;
    std::size_t k = s.begin;
    while (k < s.end) {
      if (pairs[k].code != 0) { ++k; continue; }
      std::size_t recEnd = k + 1;
      while (recEnd < s.end && pairs[recEnd].code != 0) ++recEnd;
      if (recEnd >= pairs.size() && (truncated || !sawEofIn(pairs))) {
        // The text breaks off inside this entity: what there is of it is
        // not the entity the file meant.
        report.errors.push_back(L"line " + std::to_wstring(pairs[k].line) + L": " +
                                decodeText(trimmed(pairs[k].value)) + L": the drawing breaks off inside it; left out");
        ++report.entitiesSkipped;
        break;
      }
      readEntity(reading, pairs, k, recEnd);
      k = recEnd;
    }
  }
  keepFileRecords(db.get(), fileRecords, false);
  for (const auto& [dxfName, count] : reading.proxies) {
    report.notes.push_back(proxyNote(dxfName, count));
    report.entitiesKeptAsProxies += count;
  }
  if (!version.empty() && version > L"AC1032")
    report.errors.push_back(L"drawing version " + version + L" is newer than this reader");
  if (!sawEof && !truncated) report.errors.push_back(L"the drawing ends early (no EOF)");
  return db;
}

std::unique_ptr<ZcDbDatabase> readDxfFile(const std::string& path, DxfReadReport& report) {
  // Only a regular file, and no more of it than it holds (see zcsafefile.h).
  RegularFileStream in(path);
  if (in.error()) {
    report.errors.push_back(L"cannot open " + fromUtf8(path) + L": " + fromUtf8(fileErrorText(in.error())));
    return nullptr;
  }
  std::unique_ptr<ZcDbDatabase> db = readDxfDrawing(in, report);
  if (in.error()) {
    report.errors.assign(1, L"cannot read " + fromUtf8(path) + L": " + fromUtf8(fileErrorText(in.error())));
    return nullptr;
  }
  return db;
}

}  // namespace zchost
