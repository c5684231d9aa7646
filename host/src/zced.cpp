// The host's editor and console: the captured command line, the scripted
// prompt answers, object snap, coordinate conversion, status texts and
// wildcard matching.
#include "zced.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cwchar>
#include <deque>
#include <locale>
#include <mutex>

#include "zcdb.h"
#include "zcdbents.h"
#include "zcstring.h"

namespace {

// ------------------------------------------------------------- console

struct Console {
  // Guards both text and echo; every function here that touches either one locks it first.
  std::mutex mutex;
  std::wstring text;
  bool echo = false;
};

Console& console() {
  static Console* c = new Console;  // never destroyed: printing may happen during shutdown
  return *c;
}

// Writes to stdout while still holding the lock, so pieces from several threads are echoed in the
// same order as they are stored. The lock is not recursive, so nothing called from here may print
// through the console again.
void appendToConsole(const std::wstring& text) {
  Console& c = console();
  std::lock_guard lock(c.mutex);
  c.text += text;
  if (c.echo) {
    std::string utf8 = zchost::toUtf8(text);
    std::fwrite(utf8.data(), 1, utf8.size(), stdout);
    std::fflush(stdout);
  }
}

// The format with every host real conversion (%...q<m>) turned into the
// fixed conversion with the same flags, width and precision (%...f); the
// arguments stay as they are, a q taking a double as f does.
std::wstring withFixedForQ(const wchar_t* format) {
  // Copies the format piece by piece in the order a conversion is written: flags, width,
  // precision, length prefix, conversion letter. For example, "%-8.3q2" becomes "%-8.3f", while
  // "%d" comes out unchanged. No conversion is added or dropped, which is what lets the caller's
  // argument list still fit the result.
  std::wstring out;
  const wchar_t* p = format;
  while (*p) {
    if (*p != L'%') {
      out += *p++;
      continue;
    }
    out += *p++;
    // "%%" is copied as a pair. Otherwise its second percent sign would be taken as the start of a
    // new conversion.
    if (*p == L'%') {
      out += *p++;
      continue;
    }
    while (*p && std::wcschr(L"-+ #0", *p)) out += *p++;
    // A star stays in the output because it takes an int argument of its own; replacing it would
    // shift every later argument.
    if (*p == L'*') out += *p++;
    while (*p >= L'0' && *p <= L'9') out += *p++;
    if (*p == L'.') {
      out += *p++;
      if (*p == L'*') out += *p++;
      while (*p >= L'0' && *p <= L'9') out += *p++;
    }
    // Longer prefixes must stand before their own beginnings, "I64" before "I" and "hh" before
    // "h", because the first hit ends the search. With "I" first, "%I64d" would leave "6" to be
    // taken as the conversion letter.
    for (const wchar_t* length : {L"I64", L"I32", L"hh", L"ll", L"I", L"h", L"l", L"L", L"w", L"z", L"j", L"t"}) {
      std::size_t n = std::wcslen(length);
      if (std::wcsncmp(p, length, n) == 0) {
        out.append(p, n);
        p += n;
        break;
      }
    }
    if (*p == L'q') {
      out += L'f';
      ++p;
      // One digit directly after q is always swallowed, so "%q2" gives "%f" with no "2" printed
      // after the number.
      if (*p >= L'0' && *p <= L'9') ++p;  // the mode digit
    } else if (*p) {
      out += *p++;
    }
  }
  return out;
}

// ------------------------------------------------------------- editor

struct Answer {
  // When set, the point is ignored and the prompt returns RTCAN.
  bool cancel = false;
  ZcGePoint3d point;
};

// Answers are used up from the front, one per prompt, while the log only grows until clearAnswers
// empties both.
struct Editor {
  std::mutex mutex;
  std::deque<Answer> answers;
  std::vector<zchost::PromptRecord> log;
};

// Allocated once and never freed, so prompts still work while other static objects are being
// destroyed.
Editor& editor() {
  static Editor* e = new Editor;
  return *e;
}

// Shared by the point and corner prompts, which differ only in the recorded kind. The prompt is
// printed before the editor lock is taken, so the console and editor locks are never held
// together.
int askPoint(zchost::PromptRecord::Kind kind, const ads_point base, const wchar_t* prompt, ads_point result) {
  if (prompt) appendToConsole(prompt);
  Editor& e = editor();
  std::lock_guard lock(e.mutex);
  zchost::PromptRecord record;
  record.kind = kind;
  record.prompt = prompt ? prompt : L"";
  record.hasBase = base != nullptr;
  if (base) record.base = ZcGePoint3d(base[X], base[Y], base[Z]);
  // Logged before the queue is looked at, so a prompt that finds no answer or is cancelled still
  // appears in the log.
  e.log.push_back(record);
  if (e.answers.empty()) return RTERROR;
  Answer answer = e.answers.front();
  e.answers.pop_front();
  // The answer has already left the queue here. A cancel, or a null result pointer, therefore
  // still uses one up, and the next prompt gets the next answer.
  if (answer.cancel) return RTCAN;
  if (!result) return RTERROR;
  result[X] = answer.point.x;
  result[Y] = answer.point.y;
  result[Z] = answer.point.z;
  return RTNORM;
}

// ------------------------------------------------------------- coordinate systems

struct Ucs {
  // Covers the origin and axes as one unit; readers copy all four under it so that they never see
  // half of a change. The axes start as the world axes, and setUcs, the only writer, keeps them
  // unit length and perpendicular.
  std::mutex mutex;
  ZcGePoint3d origin;
  ZcGeVector3d x = ZcGeVector3d::kXAxis, y = ZcGeVector3d::kYAxis, z = ZcGeVector3d::kZAxis;
};

Ucs& ucs() {
  static Ucs* u = new Ucs;
  return *u;
}

// A coordinate system as an origin and three unit axes, in world terms.
struct Frame {
  ZcGePoint3d origin;
  ZcGeVector3d x = ZcGeVector3d::kXAxis, y = ZcGeVector3d::kYAxis, z = ZcGeVector3d::kZAxis;
};

// The frame of a coordinate-system code: 0 world, 1 the user system, or a
// 3D point giving the normal of an entity's own system.
bool frameOf(const resbuf* code, Frame& frame) {
  if (!code) return false;
  if (code->restype == RTSHORT) {
    if (code->resval.rint == 0) {
      frame = Frame();
      return true;
    }
    if (code->resval.rint == 1) {
      // Copies the user system out under the lock, so the arithmetic that follows runs without
      // holding it.
      Ucs& u = ucs();
      std::lock_guard lock(u.mutex);
      frame = Frame{u.origin, u.x, u.y, u.z};
      return true;
    }
    return false;
  }
  if (code->restype == RT3DPOINT) {
    ZcGeVector3d n(code->resval.rpoint[X], code->resval.rpoint[Y], code->resval.rpoint[Z]);
    double len = n.length();
    // Written as a negated comparison so that a NaN length is refused as well as a zero one; the
    // second test refuses infinity.
    if (!(len > 1e-12) || !std::isfinite(len)) return false;
    // The reset puts the origin at the world origin: an entity system given by a normal is only
    // rotated, never shifted.
    frame = Frame();
    frame.z = n / len;
    zchost::ocsAxes(frame.z, frame.x, frame.y);
    return true;
  }
  return false;
}

// With disp set, the point is a displacement and the frame's origin is left out. For an origin of
// (10,0,0) with world axes, (1,2,3) becomes (11,2,3) as a point but stays (1,2,3) as a
// displacement.
ZcGePoint3d toWorld(const Frame& f, const ZcGePoint3d& p, bool disp) {
  ZcGeVector3d v = f.x * p.x + f.y * p.y + f.z * p.z;
  return disp ? ZcGePoint3d::kOrigin + v : f.origin + v;
}

// Undoes toWorld by projecting on each axis. Plain dot products are the inverse only because the
// axes are unit length and perpendicular.
ZcGePoint3d fromWorld(const Frame& f, const ZcGePoint3d& p, bool disp) {
  ZcGeVector3d v = disp ? p.asVector() : p - f.origin;
  return {v.dotProduct(f.x), v.dotProduct(f.y), v.dotProduct(f.z)};
}

void store(const ZcGePoint3d& p, ads_point out) {
  out[X] = p.x;
  out[Y] = p.y;
  out[Z] = p.z;
}

bool userToWorld(const ads_point p, ads_point q, bool vec) {
  resbuf from, to;
  from.restype = to.restype = RTSHORT;
  from.resval.rint = 1;
  to.resval.rint = 0;
  return zcedTrans(p, &from, &to, vec ? 1 : 0, q) == RTNORM;
}

// ------------------------------------------------------------- object snap

// The snap modes named in the text (comma-separated).
std::vector<ZcDb::OsnapMode> snapModes(const wchar_t* text) {
  static const struct { const wchar_t* name; ZcDb::OsnapMode mode; } kModes[] = {
      {L"end", ZcDb::kOsModeEnd},  {L"mid", ZcDb::kOsModeMid},   {L"cen", ZcDb::kOsModeCen},
      {L"nod", ZcDb::kOsModeNode}, {L"qua", ZcDb::kOsModeQuad},  {L"ins", ZcDb::kOsModeIns},
      {L"per", ZcDb::kOsModePerp}, {L"tan", ZcDb::kOsModeTan},   {L"nea", ZcDb::kOsModeNear},
  };
  std::vector<ZcDb::OsnapMode> modes;
  if (!text) return modes;
  std::wstring all(text);
  std::size_t at = 0;
  // The bound includes size() so that the last word, even an empty one, gets its turn; setting the
  // position to size() + 1 ends the loop. For "end,mid" the position goes 0, 4, 8.
  while (at <= all.size()) {
    std::size_t comma = all.find(L',', at);
    std::wstring word = all.substr(at, comma == std::wstring::npos ? std::wstring::npos : comma - at);
    at = comma == std::wstring::npos ? all.size() + 1 : comma + 1;
    // Blanks, leading underscores and letter case are removed before the comparison, so " _END"
    // counts as "end".
    CString w(word);
    w.Trim();
    w.TrimLeft(L'_');
    w.MakeLower();
    // Only the first three letters decide, so "endpoint" and "end" select the same mode. Shorter
    // or unknown words are skipped without an error, and a list with no known word gives an empty
    // result.
    if (w.GetLength() < 3) continue;
    for (const auto& m : kModes)
      if (std::wcsncmp(w.GetString(), m.name, 3) == 0) modes.push_back(m.mode);
  }
  return modes;
}

// ------------------------------------------------------------- wildcards

const std::ctype<wchar_t>& wideClasses() {
  // Classification by the Unicode tables when the system has them, without
  // touching the process locale.
  static const std::ctype<wchar_t>* facet = [] {
    static std::locale loc = [] {
      try {
        return std::locale("C.UTF-8");
      } catch (...) {
        return std::locale::classic();
      }
    }();
    // The facet belongs to the locale, so the locale is static too; a temporary one could take the
    // facet with it and leave this pointer dangling.
    return &std::use_facet<std::ctype<wchar_t>>(loc);
  }();
  return *facet;
}

bool isDigitChar(wchar_t c) { return c >= L'0' && c <= L'9'; }
bool isLetterChar(wchar_t c) { return wideClasses().is(std::ctype_base::alpha, c); }
wchar_t foldCase(wchar_t c) { return wideClasses().tolower(c); }

// Each token stands for exactly one character, except kStar, which stands for any run, including
// none. The ch field matters only for kLiteral, and negated and ranges only for kSet.
struct Token {
  enum Kind { kLiteral, kDigit, kLetter, kOther, kAny, kStar, kSet } kind = kLiteral;
  wchar_t ch = 0;
  bool negated = false;
  std::vector<std::pair<wchar_t, wchar_t>> ranges;  // for sets
};

// One alternative of a pattern (no top-level commas) as tokens.
std::vector<Token> tokenize(const std::wstring& pat) {
  std::vector<Token> tokens;
  for (std::size_t i = 0; i < pat.size(); ++i) {
    wchar_t c = pat[i];
    Token t;
    switch (c) {
      case L'#': t.kind = Token::kDigit; break;
      case L'@': t.kind = Token::kLetter; break;
      case L'.': t.kind = Token::kOther; break;
      case L'?': t.kind = Token::kAny; break;
      case L'*': t.kind = Token::kStar; break;
      case L'`':
        // The backquote makes the next character literal, so "`*" matches a real star. At the very
        // end of the pattern it stands for itself.
        t.ch = i + 1 < pat.size() ? pat[++i] : L'`';
        break;
      case L'[': {
        // Find the closing bracket; a lone '[' is an ordinary character.
        std::size_t j = i + 1;
        bool negated = j < pat.size() && pat[j] == L'~';
        if (negated) ++j;
        std::size_t first = j;
        std::vector<wchar_t> chars;
        bool closed = false;
        for (; j < pat.size(); ++j) {
          // A bracket in first position is a member, not the end, so "[]a]" is the set of "]" and
          // "a".
          if (pat[j] == L']' && j > first) {
            closed = true;
            break;
          }
          if (pat[j] == L'`' && j + 1 < pat.size()) ++j;
          chars.push_back(pat[j]);
        }
        if (!closed) {
          t.ch = c;
          break;
        }
        t.kind = Token::kSet;
        t.negated = negated;
        for (std::size_t k = 0; k < chars.size(); ++k) {
          // A hyphen makes a range only with a character on both sides. "a-f" gives one range from
          // a to f, while "a-" gives two single characters, a and the hyphen.
          if (k + 2 < chars.size() && chars[k + 1] == L'-') {
            t.ranges.emplace_back(chars[k], chars[k + 2]);
            k += 2;
          } else {
            t.ranges.emplace_back(chars[k], chars[k]);
          }
        }
        // Leaves the index on the closing bracket; the loop's own increment then steps past it.
        i = j;
        break;
      }
      default: t.ch = c; break;
    }
    tokens.push_back(std::move(t));
  }
  return tokens;
}

bool tokenMatches(const Token& t, wchar_t c, bool ignoreCase) {
  switch (t.kind) {
    case Token::kLiteral: return c == t.ch || (ignoreCase && foldCase(c) == foldCase(t.ch));
    case Token::kDigit: return isDigitChar(c);
    case Token::kLetter: return isLetterChar(c);
    case Token::kOther: return !isDigitChar(c) && !isLetterChar(c);
    case Token::kAny: return true;
    case Token::kStar: return true;
    case Token::kSet: {
      bool in = false;
      for (const auto& [lo, hi] : t.ranges) {
        // Folding both ends is not enough when a range mixes letters and signs. With "[A-_]",
        // codes 65 to 95, the folded range runs from 97 to 95 and is empty, so "b" (98) matches
        // only through its capital "B" (66).
        if ((c >= lo && c <= hi) ||
            (ignoreCase && ((foldCase(c) >= foldCase(lo) && foldCase(c) <= foldCase(hi)) ||
                            (wideClasses().toupper(c) >= lo && wideClasses().toupper(c) <= hi)))) {
          in = true;
          break;
        }
      }
      return in != t.negated;
    }
  }
  return false;
}

// Single-character tokens with stars: the greedy match that goes back to
// the last star, which takes at most length(s) * length(tokens) steps.
bool matchTokens(const std::wstring& s, const std::vector<Token>& tokens, bool ignoreCase) {
  // starJ is the last star seen and starI the first character not yet given to it; npos means
  // there has been no star to go back to.
  std::size_t i = 0, j = 0, starJ = std::wstring::npos, starI = 0;
  while (i < s.size()) {
    if (j < tokens.size() && tokens[j].kind == Token::kStar) {
      starJ = j++;
      starI = i;
    } else if (j < tokens.size() && tokenMatches(tokens[j], s[i], ignoreCase)) {
      ++i;
      ++j;
    } else if (starJ != std::wstring::npos) {
      // Gives the star one more character and retries the tokens after it. With "*ab" on "abab",
      // the first "ab" uses up the tokens too early, so the star grows to one and then two
      // characters, and the second "ab" ends the match.
      j = starJ + 1;
      i = ++starI;
    } else {
      return false;
    }
  }
  while (j < tokens.size() && tokens[j].kind == Token::kStar) ++j;
  // The text is used up, so the pattern matches only if nothing but stars was left; an empty text
  // thus matches "" and "*".
  return j == tokens.size();
}

// The alternatives of a pattern: split at commas outside sets and not escaped.
std::vector<std::wstring> alternatives(const std::wstring& pattern) {
  // Starts with one empty alternative, so an empty pattern still yields one, and "a," yields "a"
  // and "".
  std::vector<std::wstring> out(1);
  bool inSet = false;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    wchar_t c = pattern[i];
    // The backquote is kept along with its character because tokenize interprets the escape later;
    // dropping it here would turn an escaped star back into a wildcard.
    if (c == L'`' && i + 1 < pattern.size()) {
      out.back() += c;
      out.back() += pattern[++i];
      continue;
    }
    if (inSet) {
      if (c == L']') inSet = false;
    } else if (c == L'[' && pattern.find(L']', i + 1) != std::wstring::npos) {
      inSet = true;
      // A ']' right after '[' or '[~' belongs to the set.
      std::size_t k = i + 1;
      if (k < pattern.size() && pattern[k] == L'~') ++k;
      if (k < pattern.size() && pattern[k] == L']') {
        out.back().append(pattern, i, k + 1 - i);
        i = k;
        continue;
      }
    } else if (c == L',') {
      out.emplace_back();
      continue;
    }
    out.back() += c;
  }
  return out;
}

}  // namespace

// ============================================================= console

int zcutPrintf(const wchar_t* format, ...) {
  if (!format) return 0;
  std::wstring fmt = withFixedForQ(format);
  va_list args;
  // The arguments are read with the rewritten format, which works because the rewriting keeps
  // their number, order and types.
  va_start(args, format);
  std::wstring text = zchost::formatWide(fmt.c_str(), args);
  va_end(args);
  appendToConsole(text);
  // The count is in wide characters, not in the UTF-8 bytes that an echo writes.
  return static_cast<int>(text.size());
}

namespace zchost {

std::wstring consoleText() {
  Console& c = console();
  std::lock_guard lock(c.mutex);
  return c.text;
}

void clearConsole() {
  Console& c = console();
  std::lock_guard lock(c.mutex);
  c.text.clear();
}

void setConsoleEcho(bool echo) {
  Console& c = console();
  std::lock_guard lock(c.mutex);
  c.echo = echo;
}

bool consoleEcho() {
  Console& c = console();
  std::lock_guard lock(c.mutex);
  return c.echo;
}

// ============================================================= editor answers

void pushPointAnswer(const ZcGePoint3d& point) {
  Editor& e = editor();
  std::lock_guard lock(e.mutex);
  e.answers.push_back(Answer{false, point});
}

void pushCancelAnswer() {
  Editor& e = editor();
  std::lock_guard lock(e.mutex);
  e.answers.push_back(Answer{true, ZcGePoint3d()});
}

std::size_t pendingAnswers() {
  Editor& e = editor();
  std::lock_guard lock(e.mutex);
  return e.answers.size();
}

// Returns a copy, so the caller can walk through it while further prompts are logged.
std::vector<PromptRecord> promptLog() {
  Editor& e = editor();
  std::lock_guard lock(e.mutex);
  return e.log;
}

void clearAnswers() {
  Editor& e = editor();
  std::lock_guard lock(e.mutex);
  e.answers.clear();
  e.log.clear();
}

// ============================================================= user coordinate system

bool setUcs(const ZcGePoint3d& origin, const ZcGeVector3d& xAxis, const ZcGeVector3d& yAxis) {
  double xl = xAxis.length();
  if (!(xl > 1e-12) || !std::isfinite(xl) || !std::isfinite(origin.x + origin.y + origin.z)) return false;
  ZcGeVector3d x = xAxis / xl;
  // Removes the part of yAxis that runs along x, so the given axes need not be perpendicular. With
  // xAxis (2,0,0) and yAxis (3,4,0), x is (1,0,0), what remains is (0,4,0), and y becomes (0,1,0).
  ZcGeVector3d y = yAxis - x * yAxis.dotProduct(x);
  double yl = y.length();
  // The limit grows with the length of yAxis, because rounding in the subtraction leaves a larger
  // remainder for long vectors that are really parallel.
  if (!(yl > 1e-12 * std::max(1.0, yAxis.length())) || !std::isfinite(yl)) return false;
  y = y / yl;
  Ucs& u = ucs();
  std::lock_guard lock(u.mutex);
  u.origin = origin;
  u.x = x;
  u.y = y;
  // The cross product of two perpendicular unit vectors is itself a unit vector, so z needs no
  // scaling, and the system is right-handed.
  u.z = x.crossProduct(y);
  return true;
}

void resetUcs() { setUcs(ZcGePoint3d::kOrigin, ZcGeVector3d::kXAxis, ZcGeVector3d::kYAxis); }

ZcGeMatrix3d ucsToWorld() {
  Ucs& u = ucs();
  std::lock_guard lock(u.mutex);
  ZcGeMatrix3d m;
  // The axes become the first three columns and the origin the fourth, so multiplying a user point
  // by the matrix gives the same world point as toWorld.
  const ZcGeVector3d* axes[3] = {&u.x, &u.y, &u.z};
  for (int c = 0; c < 3; ++c)
    for (int r = 0; r < 3; ++r) m(r, c) = (*axes[c])[r];
  for (int r = 0; r < 3; ++r) m(r, 3) = u.origin[r];
  return m;
}

}  // namespace zchost

// ============================================================= editor

int zcedGetPoint(const ads_point base, const wchar_t* prompt, ads_point result) {
  return askPoint(zchost::PromptRecord::Kind::kPoint, base, prompt, result);
}

int zcedGetCorner(const ads_point base, const wchar_t* prompt, ads_point result) {
  return askPoint(zchost::PromptRecord::Kind::kCorner, base, prompt, result);
}

// Goes through world coordinates, so any two kinds of system can be combined. Everything is
// checked before the result is written, and pt is read in full first, so both may be the same
// array and a failure leaves result unchanged.
int zcedTrans(const ads_point pt, const resbuf* from, const resbuf* to, int disp, ads_point result) {
  Frame source, target;
  if (!pt || !result || !frameOf(from, source) || !frameOf(to, target)) return RTERROR;
  const bool vec = disp != 0;
  ZcGePoint3d world = toWorld(source, ZcGePoint3d(pt[X], pt[Y], pt[Z]), vec);
  store(fromWorld(target, world, vec), result);
  return RTNORM;
}

bool zcdbUcs2Wcs(const ads_point p, ads_point q, bool vec) { return userToWorld(p, q, vec); }

bool zcdbWcs2Ucs(const ads_point p, ads_point q, bool vec) {
  resbuf from, to;
  from.restype = to.restype = RTSHORT;
  from.resval.rint = 0;
  to.resval.rint = 1;
  return zcedTrans(p, &from, &to, vec ? 1 : 0, q) == RTNORM;
}

// Takes and returns user coordinates but searches in world coordinates, over the entities of model
// space in the working database. Returns RTERROR when no known mode is named or no snap point is
// near enough.
int zcedOsnap(const ads_point pt, const wchar_t* mode, ads_point result) {
  constexpr double kAperture = 10.0;
  if (!pt || !result) return RTERROR;
  const std::vector<ZcDb::OsnapMode> modes = snapModes(mode);
  ZcDbDatabase* db = zcdbHostApplicationServices()->workingDatabase();
  if (modes.empty() || !db) return RTERROR;
  ads_point worldPick;
  if (!userToWorld(pt, worldPick, false)) return RTERROR;
  const ZcGePoint3d pick(worldPick[X], worldPick[Y], worldPick[Z]);

  ZcDbBlockTableRecord* space = nullptr;
  if (zcdbOpenObject(space, db->modelSpaceId(), ZcDb::kForRead) != Zcad::eOk) return RTERROR;
  // The ids are gathered first so that the block record can be closed before any entity is opened.
  const ZcDbObjectIdArray ids = space->entityIds();
  space->close();

  bool found = false;
  ZcGePoint3d best;
  // Starting at the aperture makes one comparison do both jobs: a point 10.5 units away is
  // refused, one at exactly 10 is accepted. On equal distances the later point wins.
  double bestDist = kAperture;
  for (const ZcDbObjectId& id : ids) {
    ZcDbEntity* entity = nullptr;
    if (zcdbOpenObject(entity, id, ZcDb::kForRead) != Zcad::eOk) continue;  // open elsewhere: not offered
    for (ZcDb::OsnapMode m : modes) {
      ZcGePoint3dArray snaps;
      ZcDbIntArray geomIds;
      // This only skips to the next mode, so the entity is still closed after the loop.
      if (entity->getOsnapPoints(m, 0, pick, pick, ZcGeMatrix3d::kIdentity, snaps, geomIds) != Zcad::eOk) continue;
      for (const ZcGePoint3d& s : snaps) {
        double d = s.distanceTo(pick);
        if (d <= bestDist) {
          bestDist = d;
          best = s;
          found = true;
        }
      }
    }
    entity->close();
  }
  if (!found) return RTERROR;
  ads_point worldBest = {best.x, best.y, best.z};
  return zcdbWcs2Ucs(worldBest, result, false) ? RTNORM : RTERROR;
}

// ============================================================= status texts

const wchar_t* zcadErrorStatusText(Zcad::ErrorStatus status) {
  static const struct { Zcad::ErrorStatus status; const wchar_t* text; } kNames[] = {
#define ZC_STATUS(name) {Zcad::name, L"" #name}
      ZC_STATUS(eOk),
      ZC_STATUS(eNotImplementedYet),
      ZC_STATUS(eNotApplicable),
      ZC_STATUS(eInvalidInput),
      ZC_STATUS(eOutOfMemory),
      ZC_STATUS(eInvalidOpenState),
      ZC_STATUS(eNullObjectId),
      ZC_STATUS(eNullEntityPointer),
      ZC_STATUS(eInvalidIndex),
      ZC_STATUS(eEndOfObject),
      ZC_STATUS(eEndOfFile),
      ZC_STATUS(eBadDxfSequence),
      ZC_STATUS(eFileNotFound),
      ZC_STATUS(eWrongObjectType),
      ZC_STATUS(eFilerError),
      ZC_STATUS(eKeyNotFound),
      ZC_STATUS(eDuplicateKey),
      ZC_STATUS(eWasOpenForRead),
      ZC_STATUS(eWasOpenForWrite),
      ZC_STATUS(eNotOpenForRead),
      ZC_STATUS(eNotOpenForWrite),
      ZC_STATUS(eWasErased),
      ZC_STATUS(eMakeMeProxy),
#undef ZC_STATUS
  };
  // The returned text is a string literal, so callers may keep the pointer and must not free it. A
  // status outside the table gets the general text below.
  for (const auto& n : kNames)
    if (n.status == status) return n.text;
  return L"Unknown error status";
}

// ============================================================= wildcards

int zcutWcMatchEx(const wchar_t* string, const wchar_t* pattern, bool ignoreCase) {
  // Null arguments give the same RTERROR as a failed match, so callers cannot tell the two apart.
  if (!string || !pattern) return RTERROR;
  const std::wstring s(string);
  for (std::wstring alt : alternatives(pattern)) {
    // A leading tilde negates only its own alternative, and one success is enough. With "~A*,AB",
    // the text "AB" fails the first alternative but matches the second, so the result is RTNORM.
    bool negate = !alt.empty() && alt[0] == L'~';
    if (negate) alt.erase(0, 1);
    if (matchTokens(s, tokenize(alt), ignoreCase) != negate) return RTNORM;
  }
  return RTERROR;
}
