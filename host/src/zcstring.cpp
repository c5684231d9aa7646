// The wide string, Windows-style formatting, locale-independent number
// parsing and UTF-8 conversion.
#include "zcstring.h"

#include <clocale>
#include <cwchar>
#include <cwctype>
#include <locale.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

// The locale all formatting and parsing runs in: "C" conventions for
// numbers, UTF-8 for the character tables when the system has it.
locale_t neutralLocale() {
  // The handle is made once, on the first call, and is never freed, so every thread can keep using
  // it. It is null only when neither locale can be created; the callers below test for that.
  static const locale_t loc = [] {
    locale_t l = newlocale(LC_ALL_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
    if (!l) l = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return l;
  }();
  return loc;
}

// Switches the calling thread to the neutral locale for its lifetime.
class NeutralLocaleScope {
 public:
  // uselocale changes the calling thread only and returns the locale that was in force. Without a
  // neutral locale nothing is switched, previous_ stays null and the destructor leaves the thread
  // alone.
  NeutralLocaleScope() : previous_(neutralLocale() ? uselocale(neutralLocale()) : static_cast<locale_t>(nullptr)) {}
  ~NeutralLocaleScope() {
    if (previous_) uselocale(previous_);
  }
  // A copy would restore the previous locale a second time, possibly while another scope still
  // relies on the neutral one.
  NeutralLocaleScope(const NeutralLocaleScope&) = delete;
  NeutralLocaleScope& operator=(const NeutralLocaleScope&) = delete;

 private:
  locale_t previous_;
};

// The locale is handed over explicitly, so this works without a NeutralLocaleScope. Without a
// locale only A to Z are folded. One character gives exactly one character, so folding never
// changes the length of a string.
wchar_t foldLower(wchar_t ch) {
  locale_t loc = neutralLocale();
  return loc ? static_cast<wchar_t>(towlower_l(static_cast<wint_t>(ch), loc))
             : (ch >= L'A' && ch <= L'Z' ? static_cast<wchar_t>(ch - L'A' + L'a') : ch);
}

wchar_t foldUpper(wchar_t ch) {
  locale_t loc = neutralLocale();
  return loc ? static_cast<wchar_t>(towupper_l(static_cast<wint_t>(ch), loc))
             : (ch >= L'a' && ch <= L'z' ? static_cast<wchar_t>(ch - L'a' + L'A') : ch);
}

// The standard comparison promises only the sign of its result, not its size; this reduces it to
// -1, 0 or 1.
int sign(int v) { return v < 0 ? -1 : (v > 0 ? 1 : 0); }

constexpr const wchar_t* kWhitespace = L" \t\n\v\f\r";

// A null or empty set matches nothing, so trimming with one leaves the string as it is.
bool inSet(wchar_t ch, const wchar_t* set) { return set && *set && std::wcschr(set, ch) != nullptr; }

constexpr char32_t kReplacement = 0xFFFD;

// The caller must pass a valid code point: no surrogate and nothing above 0x10FFFF, since neither
// is checked here. U+20AC takes the three-byte branch: 0xE0|0x2, 0x80|0x02, 0x80|0x2C, giving E2
// 82 AC.
void appendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// ------------------------------------------------------------ formatting
//
// The format is walked one conversion at a time. Each conversion is
// rewritten to glibc's wide-printf conventions and formatted on its own
// with its argument already fetched, so that narrow text is converted from
// UTF-8 here (never by the C library, whose failure on invalid bytes could
// not be told from a short buffer) and every buffer has a known bound.

struct Spec {
  std::wstring flags;
  // In both fields -1 means "not given" and keeps the number out of the rebuilt format. A
  // precision of 0 is different: it is written out and has its own meaning, as in %.0f.
  int width = -1;
  int precision = -1;
};

// Formats one conversion; fmt holds the glibc form of it. The buffer grows
// until the text fits; a conversion that cannot fit in the largest buffer
// allowed is dropped.
template <typename... Args>
void appendPiece(std::wstring& out, const std::wstring& fmt, Args... args) {
  constexpr std::size_t kMaxPiece = std::size_t(1) << 24;
  // The size goes up fourfold from 128, so the last one tried within the limit is 8388608
  // characters, terminator included.
  std::vector<wchar_t> buffer(128);
  while (buffer.size() <= kMaxPiece) {
    // Unlike snprintf, swprintf reports a short buffer with a negative result and not with the
    // length needed, so the only way on is to retry with more room. The arguments are plain
    // values, not a va_list, and can be passed again on each attempt.
    int n = std::swprintf(buffer.data(), buffer.size(), fmt.c_str(), args...);
    if (n >= 0 && static_cast<std::size_t>(n) < buffer.size()) {
      // The length comes from the return value and not from a search for the terminator, so a NUL
      // character written by a %c conversion is kept.
      out.append(buffer.data(), static_cast<std::size_t>(n));
      return;
    }
    buffer.resize(buffer.size() * 4);
  }
}

// Rebuilds the start of a conversion; the caller adds the length prefix and the letter. Flags "-",
// width 8 and precision 3 give "%-8.3". The width must not be negative here: the parser has
// already turned a negative one into the "-" flag.
std::wstring specPrefix(const Spec& spec) {
  std::wstring f = L"%" + spec.flags;
  if (spec.width >= 0) f += std::to_wstring(spec.width);
  if (spec.precision >= 0) f += L"." + std::to_wstring(spec.precision);
  return f;
}

void appendWideText(std::wstring& out, const Spec& spec, const wchar_t* text) {
  Spec s = spec;
  // Only "-" has a defined meaning for text; the C standard leaves flags such as "0" or "#"
  // undefined with %s, so they are dropped.
  s.flags.erase(std::remove_if(s.flags.begin(), s.flags.end(), [](wchar_t c) { return c != L'-'; }), s.flags.end());
  appendPiece(out, specPrefix(s) + L"ls", text ? text : L"(null)");
}

void appendNarrowText(std::wstring& out, const Spec& spec, const char* text) {
  // A null pointer must leave before its length is measured; the wide version prints the
  // placeholder for it.
  if (!text) return appendWideText(out, spec, nullptr);
  // The precision counts narrow characters and bounds the read.
  std::size_t n = spec.precision >= 0 ? strnlen(text, static_cast<std::size_t>(spec.precision)) : std::strlen(text);
  // The cut is made in bytes and may split a character: C3 A9 with a precision of 1 leaves C3
  // alone, which decodes to one U+FFFD.
  std::wstring wide = zchost::fromUtf8(std::string_view(text, n));
  Spec s = spec;
  // The precision has been spent on the bytes above. The width stays, and so counts characters
  // after decoding.
  s.precision = -1;
  appendWideText(out, s, wide.c_str());
}

void appendChar(std::wstring& out, const Spec& spec, wchar_t ch) {
  Spec s = spec;
  // A precision has no defined meaning for a single character, so it is removed along with all
  // flags but "-".
  s.precision = -1;
  s.flags.erase(std::remove_if(s.flags.begin(), s.flags.end(), [](wchar_t c) { return c != L'-'; }), s.flags.end());
  appendPiece(out, specPrefix(s) + L"lc", static_cast<wint_t>(ch));
}

enum class Length { kNone, kChar, kShort, kLong, kLongLong, kInt32, kSize, kIntMax, kPtrDiff, kLongDouble, kWide, kNarrow };

// Reads the arguments strictly in the order of the format, so each va_arg type must match what the
// caller passed; a mismatch spoils that value and may spoil those after it. The va_list is used up
// on return, which is why formatWide hands in a copy. A null format gives an empty string.
std::wstring formatWindows(const wchar_t* fmt, va_list args) {
  std::wstring out;
  if (!fmt) return out;
  NeutralLocaleScope neutral;
  const wchar_t* p = fmt;
  while (*p) {
    if (*p != L'%') {
      // Ordinary text is copied in one run up to the next percent sign or the end.
      const wchar_t* next = std::wcschr(p, L'%');
      std::size_t n = next ? static_cast<std::size_t>(next - p) : std::wcslen(p);
      out.append(p, n);
      p += n;
      continue;
    }
    // start stays on the percent sign, so that an unfinished or unknown conversion can be copied
    // exactly as written.
    const wchar_t* start = p++;
    // Only a directly doubled sign is an escape. Something like "%5%" goes on through the parser
    // and ends in the default case as plain text.
    if (*p == L'%') {
      out += L'%';
      ++p;
      continue;
    }
    Spec spec;
    while (*p && std::wcschr(L"-+ #0", *p)) spec.flags += *p++;
    if (*p == L'*') {
      // A star takes its int from the arguments before the value itself is fetched: width first,
      // then precision, then value.
      int w = va_arg(args, int);
      if (w < 0) {
        // A negative width from an argument means left alignment: -8 becomes the flag "-" and
        // width 8. INT_MIN has no positive counterpart in an int, so it becomes INT_MAX.
        spec.flags += L'-';
        w = w == INT_MIN ? INT_MAX : -w;
      }
      spec.width = w;
      ++p;
    } else {
      long long w = 0;
      bool any = false;
      while (*p >= L'0' && *p <= L'9') {
        // Capping at every digit keeps the product far inside long long however many digits
        // follow, while all of them are still consumed.
        w = std::min<long long>(w * 10 + (*p++ - L'0'), INT_MAX);
        any = true;
      }
      if (any) spec.width = static_cast<int>(w);
    }
    if (*p == L'.') {
      ++p;
      if (*p == L'*') {
        int prec = va_arg(args, int);
        // By the C rules a negative precision from an argument counts as none at all.
        spec.precision = prec < 0 ? -1 : prec;
        ++p;
      } else {
        // A dot with no digits after it leaves 0, so "%.f" means the same as "%.0f".
        long long prec = 0;
        while (*p >= L'0' && *p <= L'9') prec = std::min<long long>(prec * 10 + (*p++ - L'0'), INT_MAX);
        spec.precision = static_cast<int>(prec);
      }
    }
    Length len = Length::kNone;
    if (p[0] == L'I' && p[1] == L'6' && p[2] == L'4') {
      len = Length::kLongLong;
      p += 3;
    } else if (p[0] == L'I' && p[1] == L'3' && p[2] == L'2') {
      len = Length::kInt32;
      p += 3;
    } else if (*p == L'I') {
      len = Length::kSize;
      ++p;
    } else if (p[0] == L'h' && p[1] == L'h') {
      len = Length::kChar;
      p += 2;
    } else if (p[0] == L'l' && p[1] == L'l') {
      len = Length::kLongLong;
      p += 2;
    } else if (*p == L'h') {
      len = Length::kShort;
      ++p;
    } else if (*p == L'l') {
      len = Length::kLong;
      ++p;
    } else if (*p == L'L') {
      len = Length::kLongDouble;
      ++p;
    } else if (*p == L'w') {
      len = Length::kWide;
      ++p;
    } else if (*p == L'z') {
      len = Length::kSize;
      ++p;
    } else if (*p == L'j') {
      len = Length::kIntMax;
      ++p;
    } else if (*p == L't') {
      len = Length::kPtrDiff;
      ++p;
    }
    const wchar_t conv = *p;
    if (!conv) {
      out.append(start);  // an unfinished conversion at the end stays as text
      break;
    }
    ++p;
    switch (conv) {
      case L'd':
      case L'i': {
        // Small integers arrive promoted to int, so the cast restores their real range: 200 under
        // %hhd prints as -56. Prefixes without a case of their own, I32 among them, read a plain
        // int.
        long long v = 0;
        switch (len) {
          case Length::kChar: v = static_cast<signed char>(va_arg(args, int)); break;
          case Length::kShort: v = static_cast<short>(va_arg(args, int)); break;
          // long has the size of the host's own long, which is 64 bits on 64-bit Linux but 32 on
          // Windows; the argument has to be a real long.
          case Length::kLong: v = va_arg(args, long); break;
          case Length::kLongLong:
          case Length::kLongDouble: v = va_arg(args, long long); break;
          case Length::kSize: v = static_cast<long long>(va_arg(args, std::ptrdiff_t)); break;
          case Length::kIntMax: v = static_cast<long long>(va_arg(args, std::intmax_t)); break;
          case Length::kPtrDiff: v = static_cast<long long>(va_arg(args, std::ptrdiff_t)); break;
          default: v = va_arg(args, int); break;
        }
        // Every signed size has been widened by now, so one glibc form serves them all.
        appendPiece(out, specPrefix(spec) + L"lld", v);
        break;
      }
      case L'u':
      case L'o':
      case L'x':
      case L'X': {
        unsigned long long v = 0;
        switch (len) {
          // Narrowing before widening keeps the sign bits out: -1 under %hhx prints "ff" and not
          // sixteen digits.
          case Length::kChar: v = static_cast<unsigned char>(va_arg(args, unsigned)); break;
          case Length::kShort: v = static_cast<unsigned short>(va_arg(args, unsigned)); break;
          case Length::kLong: v = va_arg(args, unsigned long); break;
          case Length::kLongLong:
          case Length::kLongDouble: v = va_arg(args, unsigned long long); break;
          case Length::kSize: v = va_arg(args, std::size_t); break;
          case Length::kIntMax: v = static_cast<unsigned long long>(va_arg(args, std::uintmax_t)); break;
          case Length::kPtrDiff: v = static_cast<unsigned long long>(va_arg(args, std::ptrdiff_t)); break;
          default: v = va_arg(args, unsigned); break;
        }
        // The letter is passed on unchanged, so that u, o, x and X keep their base and letter
        // case.
        appendPiece(out, specPrefix(spec) + L"ll" + conv, v);
        break;
      }
      case L'f':
      case L'F':
      case L'e':
      case L'E':
      case L'g':
      case L'G':
      case L'a':
      case L'A':
        // double and long double are passed differently, so the type fetched has to follow the
        // prefix; only L selects long double.
        if (len == Length::kLongDouble)
          appendPiece(out, specPrefix(spec) + L"L" + conv, va_arg(args, long double));
        else
          appendPiece(out, specPrefix(spec) + conv, va_arg(args, double));
        break;
      case L'c':
      case L'C': {
        // Windows rule: %c is wide in a wide format, %C narrow; h and l/w force narrow and wide.
        bool narrow = len == Length::kShort || (conv == L'C' && len != Length::kLong && len != Length::kWide);
        int v = va_arg(args, int);
        // A byte from 0x80 up is only a fragment in UTF-8 and cannot stand for a character alone,
        // so 0xE9 becomes U+FFFD.
        wchar_t ch = narrow ? (static_cast<unsigned char>(v) < 0x80 ? static_cast<wchar_t>(v & 0x7F)
                                                                    : static_cast<wchar_t>(kReplacement))
                            : static_cast<wchar_t>(v);
        appendChar(out, spec, ch);
        break;
      }
      case L's':
      case L'S': {
        // The same rule as for characters, but here it decides the type of the pointer: %s, %ls,
        // %ws and %lS read wide text, %hs and %S read UTF-8 bytes. Passing the other kind makes
        // the read go through memory of the wrong width.
        bool narrow = len == Length::kShort || (conv == L'S' && len != Length::kLong && len != Length::kWide);
        if (narrow)
          appendNarrowText(out, spec, va_arg(args, const char*));
        else
          appendWideText(out, spec, va_arg(args, const wchar_t*));
        break;
      }
      case L'p':
        appendPiece(out, specPrefix(spec) + L"p", va_arg(args, void*));
        break;
      // The pointer is still fetched, so that the conversions after it get their own arguments.
      case L'n':
        (void)va_arg(args, void*);  // writing through an argument is never done
        break;
      default:
        out.append(start, p);  // not a conversion: kept as text, no argument used
        break;
    }
  }
  return out;
}

}  // namespace

// ------------------------------------------------------------ zchost

namespace zchost {

std::wstring formatWide(const wchar_t* fmt, va_list args) {
  va_list copy;
  // Formatting advances the va_list it is given. Working on a copy leaves the caller's list where
  // it was, so the caller can use it again and still has to end it.
  va_copy(copy, args);
  std::wstring out = formatWindows(fmt, copy);
  va_end(copy);
  return out;
}

std::wstring formatWideArgs(const wchar_t* fmt, ...) {
  va_list args;
  va_start(args, fmt);
  std::wstring out = formatWindows(fmt, args);
  va_end(args);
  return out;
}

// Accepts UTF-32 as well as UTF-16 surrogate pairs stored one unit per wchar_t. Never fails:
// whatever is not a valid character becomes U+FFFD. NUL characters are converted like others,
// since the view carries its length.
std::string toUtf8(std::wstring_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    auto u = static_cast<std::uint32_t>(text[i]);
    char32_t cp = kReplacement;
    if (u >= 0xD800 && u <= 0xDBFF) {
      if (i + 1 < text.size()) {
        auto lo = static_cast<std::uint32_t>(text[i + 1]);
        if (lo >= 0xDC00 && lo <= 0xDFFF) {
          // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. The extra step of i skips
          // the low half; without a matching low half i stays, and the next unit is judged on its
          // own.
          cp = 0x10000 + ((u - 0xD800) << 10) + (lo - 0xDC00);
          ++i;
        }
      }
    } else if (u < 0xD800 || (u > 0xDFFF && u <= 0x10FFFF)) {
      // A lone low surrogate or a value above 0x10FFFF fails the test and keeps the replacement
      // set at the start.
      cp = u;
    }
    appendUtf8(out, cp);
  }
  return out;
}

// Strict decoding that never fails: each byte either belongs to a valid character or is covered by
// a replacement character. Every character yields one wchar_t, so the result has at most as many
// elements as the input has bytes.
std::wstring fromUtf8(std::string_view text) {
  std::wstring out;
  out.reserve(text.size());
  const auto* s = reinterpret_cast<const unsigned char*>(text.data());
  const std::size_t n = text.size();
  std::size_t i = 0;
  while (i < n) {
    unsigned char b = s[i];
    if (b < 0x80) {
      out += static_cast<wchar_t>(b);
      ++i;
      continue;
    }
    int extra = 0;
    char32_t cp = 0;
    unsigned char lo = 0x80, hi = 0xBF;  // the allowed range of the second byte
    // C0 and C1 are left out because they could only start overlong forms. They reach the last
    // branch, as do stray continuation bytes and F5 to FF.
    if (b >= 0xC2 && b <= 0xDF) {
      extra = 1;
      cp = b & 0x1F;
    } else if (b >= 0xE0 && b <= 0xEF) {
      extra = 2;
      cp = b & 0x0F;
      if (b == 0xE0) lo = 0xA0;  // no overlong forms
      if (b == 0xED) hi = 0x9F;  // no surrogates
    } else if (b >= 0xF0 && b <= 0xF4) {
      extra = 3;
      cp = b & 0x07;
      // F0 90 80 80 is U+10000, the first character that needs four bytes; a smaller second byte
      // would be an overlong form.
      if (b == 0xF0) lo = 0x90;
      if (b == 0xF4) hi = 0x8F;  // nothing beyond U+10FFFF
    } else {
      out += static_cast<wchar_t>(kReplacement);
      ++i;
      continue;
    }
    // A maximal invalid prefix of a sequence becomes one replacement character.
    std::size_t j = i + 1;
    bool ok = true;
    for (int k = 0; k < extra; ++k, ++j) {
      // The zero only avoids reading past the end; the test of j below rejects the cut-off
      // sequence.
      unsigned char c = j < n ? s[j] : 0;
      unsigned char min = k == 0 ? lo : 0x80, max = k == 0 ? hi : 0xBF;
      if (j >= n || c < min || c > max) {
        ok = false;
        break;
      }
      cp = (cp << 6) | (c & 0x3F);
    }
    out += static_cast<wchar_t>(ok ? cp : kReplacement);
    // j rests on the byte that broke the sequence, which is then decoded afresh: E2 82 41 gives
    // one U+FFFD and then "A". As j starts at i + 1, every round moves forward.
    i = j;
  }
  return out;
}

// Reads the longest number at the start, after any white space, and ignores what follows:
// "12.5abc" gives 12.5, and "1,5" gives 1 because only the point is a decimal sign. Null or text
// without a number gives 0, which cannot be told from a real zero.
double parseReal(const wchar_t* text) {
  if (!text) return 0.0;
  NeutralLocaleScope neutral;
  wchar_t* end = nullptr;
  double v = std::wcstod(text, &end);
  return end == text ? 0.0 : v;
}

long long parseInteger(const wchar_t* text) {
  if (!text) return 0;
  NeutralLocaleScope neutral;
  wchar_t* end = nullptr;
  // With base 10 fixed, "010" is 10 and "0x1F" stops after the 0. A value out of range is held at
  // the limit of long long.
  long long v = std::wcstoll(text, &end, 10);
  return end == text ? 0 : v;
}

}  // namespace zchost

// ------------------------------------------------------------ CString

CString::CString(const char* utf8) : s_(utf8 ? zchost::fromUtf8(utf8) : std::wstring()) {}

int CString::Compare(const wchar_t* other) const { return sign(s_.compare(other ? other : L"")); }

int CString::CompareNoCase(const wchar_t* other) const {
  const std::wstring_view b(other ? other : L"");
  const std::size_t n = std::min(s_.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    // Folding to lower case also settles the order against signs between the two alphabets: "_"
    // (0x5F) sorts before every letter from A to Z, as these compare from 0x61 up.
    wchar_t ca = foldLower(s_[i]), cb = foldLower(b[i]);
    if (ca != cb) return ca < cb ? -1 : 1;
  }
  // With the common part equal, the shorter string comes first: "ABC" against "abcd" gives -1.
  return s_.size() == b.size() ? 0 : (s_.size() < b.size() ? -1 : 1);
}

CString CString::Left(int count) const {
  // Clamping makes every count valid: a negative one gives an empty string, one that is too large
  // the whole string.
  return CString(s_.substr(0, static_cast<std::size_t>(std::clamp(count, 0, GetLength()))));
}

CString CString::Right(int count) const {
  int n = std::clamp(count, 0, GetLength());
  return CString(s_.substr(s_.size() - static_cast<std::size_t>(n)));
}

CString CString::Mid(int first) const { return Mid(first, GetLength()); }

CString CString::Mid(int first, int count) const {
  int f = std::clamp(first, 0, GetLength());
  // The count is held against what remains after the start, which avoids adding two numbers that
  // could overflow. With five characters, Mid(3, 10) takes f = 3 and c = 2.
  int c = std::clamp(count, 0, GetLength() - f);
  return CString(s_.substr(static_cast<std::size_t>(f), static_cast<std::size_t>(c)));
}

int CString::Find(wchar_t ch, int start) const {
  if (start < 0 || start >= GetLength()) return -1;
  std::size_t pos = s_.find(ch, static_cast<std::size_t>(start));
  return pos == std::wstring::npos ? -1 : static_cast<int>(pos);
}

int CString::Find(const wchar_t* sub, int start) const {
  // A start equal to the length is allowed here, unlike in the search for one character, because
  // an empty text can still be found at the very end.
  if (!sub || start < 0 || start > GetLength()) return -1;
  std::size_t pos = s_.find(sub, static_cast<std::size_t>(start));
  return pos == std::wstring::npos ? -1 : static_cast<int>(pos);
}

int CString::ReverseFind(wchar_t ch) const {
  std::size_t pos = s_.rfind(ch);
  return pos == std::wstring::npos ? -1 : static_cast<int>(pos);
}

int CString::FindOneOf(const wchar_t* chars) const {
  if (!chars || !*chars) return -1;
  std::size_t pos = s_.find_first_of(chars);
  return pos == std::wstring::npos ? -1 : static_cast<int>(pos);
}

int CString::Replace(wchar_t from, wchar_t to) {
  int n = 0;
  for (wchar_t& c : s_)
    if (c == from) {
      c = to;
      ++n;
    }
  return n;
}

int CString::Replace(const wchar_t* from, const wchar_t* to) {
  // An empty search text would match at every position without moving pos, and the loop below
  // would never end.
  if (!from || !*from) return 0;
  const std::wstring f(from), t(to ? to : L"");
  std::wstring out;
  int n = 0;
  std::size_t pos = 0;
  // The search goes on behind each hit in the old text, so inserted text is never searched:
  // replacing "aa" by "b" in "aaa" gives "ba" and a count of 1.
  for (std::size_t hit; (hit = s_.find(f, pos)) != std::wstring::npos; pos = hit + f.size(), ++n) {
    out.append(s_, pos, hit - pos);
    out += t;
  }
  // Without a hit the string is left untouched; otherwise the rest behind the last hit still has
  // to be added.
  if (n) {
    out.append(s_, pos, std::wstring::npos);
    s_ = std::move(out);
  }
  return n;
}

int CString::Remove(wchar_t ch) {
  auto it = std::remove(s_.begin(), s_.end(), ch);
  // std::remove only moves the kept characters to the front, so the count has to be taken before
  // the erase shortens the string.
  int n = static_cast<int>(s_.end() - it);
  s_.erase(it, s_.end());
  return n;
}

int CString::Insert(int index, wchar_t ch) {
  s_.insert(static_cast<std::size_t>(std::clamp(index, 0, GetLength())), 1, ch);
  return GetLength();
}

int CString::Insert(int index, const wchar_t* text) {
  // An index outside the string is pulled to the nearer end. Null text inserts nothing, and the
  // length is returned either way.
  if (text) s_.insert(static_cast<std::size_t>(std::clamp(index, 0, GetLength())), text);
  return GetLength();
}

int CString::Delete(int index, int count) {
  int i = std::clamp(index, 0, GetLength());
  int c = std::clamp(count, 0, GetLength() - i);
  s_.erase(static_cast<std::size_t>(i), static_cast<std::size_t>(c));
  return GetLength();
}

CString& CString::Trim() { return TrimRight().TrimLeft(); }
CString& CString::Trim(wchar_t ch) { return TrimRight(ch).TrimLeft(ch); }
CString& CString::Trim(const wchar_t* chars) { return TrimRight(chars).TrimLeft(chars); }
CString& CString::TrimLeft() { return TrimLeft(kWhitespace); }
CString& CString::TrimRight() { return TrimRight(kWhitespace); }

CString& CString::TrimLeft(wchar_t ch) {
  // Makes a one-character set for the general version. A NUL character gives an empty set, so
  // nothing is trimmed.
  const wchar_t set[2] = {ch, L'\0'};
  return TrimLeft(set);
}

CString& CString::TrimRight(wchar_t ch) {
  const wchar_t set[2] = {ch, L'\0'};
  return TrimRight(set);
}

CString& CString::TrimLeft(const wchar_t* chars) {
  std::size_t i = 0;
  while (i < s_.size() && inSet(s_[i], chars)) ++i;
  s_.erase(0, i);
  return *this;
}

CString& CString::TrimRight(const wchar_t* chars) {
  std::size_t n = s_.size();
  while (n > 0 && inSet(s_[n - 1], chars)) --n;
  s_.resize(n);
  return *this;
}

CString& CString::MakeUpper() {
  for (wchar_t& c : s_) c = foldUpper(c);
  return *this;
}

CString& CString::MakeLower() {
  for (wchar_t& c : s_) c = foldLower(c);
  return *this;
}

CString& CString::MakeReverse() {
  std::reverse(s_.begin(), s_.end());
  return *this;
}

// start is the caller's cursor: begin with 0 and call until it becomes -1. Runs of delimiters
// count as one, so no empty token is returned before the end. For "a,,b" with "," the calls give
// "a" (start 2), "b" (start 5), then an empty string and -1.
CString CString::Tokenize(const wchar_t* delimiters, int& start) const {
  if (start < 0 || start >= GetLength()) {
    start = -1;
    return CString();
  }
  if (!delimiters || !*delimiters) {
    CString rest = Mid(start);
    // The cursor is put at the end, so that the next call reports that nothing is left.
    start = GetLength();
    return rest;
  }
  std::size_t from = s_.find_first_not_of(delimiters, static_cast<std::size_t>(start));
  if (from == std::wstring::npos) {
    start = -1;
    return CString();
  }
  std::size_t to = s_.find_first_of(delimiters, from);
  if (to == std::wstring::npos) to = s_.size();
  // Steps over the delimiter that ended the token. After the last token this is one past the
  // length, which the range test at the top of the next call catches.
  start = static_cast<int>(to) + 1;
  return CString(s_.substr(from, to - from));
}

CString CString::SpanIncluding(const wchar_t* chars) const {
  if (!chars || !*chars) return CString();
  std::size_t n = s_.find_first_not_of(chars);
  return Left(n == std::wstring::npos ? GetLength() : static_cast<int>(n));
}

CString CString::SpanExcluding(const wchar_t* chars) const {
  // With nothing to exclude the whole string qualifies, whereas SpanIncluding gives an empty
  // string for an empty set.
  if (!chars || !*chars) return *this;
  std::size_t n = s_.find_first_of(chars);
  return Left(n == std::wstring::npos ? GetLength() : static_cast<int>(n));
}

void CString::Format(const wchar_t* fmt, ...) {
  va_list args;
  va_start(args, fmt);
  // The new text is complete before s_ is replaced, so an argument may point into this string's
  // own characters.
  s_ = formatWindows(fmt, args);
  va_end(args);
}

void CString::AppendFormat(const wchar_t* fmt, ...) {
  va_list args;
  va_start(args, fmt);
  s_ += formatWindows(fmt, args);
  va_end(args);
}

void CString::FormatV(const wchar_t* fmt, va_list args) { s_ = zchost::formatWide(fmt, args); }

void CString::AppendFormatV(const wchar_t* fmt, va_list args) { s_ += zchost::formatWide(fmt, args); }

CString& CString::format(const wchar_t* fmt, ...) {
  va_list args;
  va_start(args, fmt);
  s_ = formatWindows(fmt, args);
  va_end(args);
  return *this;
}

// Gives direct access to the characters. Growing fills with NUL characters, and the string keeps
// that larger length until ReleaseBuffer sets the real one; a smaller minLength never shortens it.
// The pointer holds only until the next call that changes the string.
wchar_t* CString::GetBuffer(int minLength) {
  if (minLength > GetLength()) s_.resize(static_cast<std::size_t>(minLength));
  return s_.data();
}

wchar_t* CString::GetBufferSetLength(int length) {
  // Sets the length exactly, unlike GetBuffer: longer text is cut, and a negative length counts as
  // 0.
  s_.resize(static_cast<std::size_t>(std::max(length, 0)));
  return s_.data();
}

void CString::ReleaseBuffer(int newLength) {
  // A negative length means "up to the first NUL", searched only within the string. After
  // GetBuffer(260) and writing "abc", the string shrinks back to 3. A given length can shorten the
  // string but never extend it.
  std::size_t n = newLength < 0 ? wcsnlen(s_.data(), s_.size())
                                : std::min(static_cast<std::size_t>(newLength), s_.size());
  s_.resize(n);
}

std::string CString::utf8() const { return zchost::toUtf8(s_); }
