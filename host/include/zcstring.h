// Wide strings: the platform string CString and the host string ZcString.
//
// One class serves both. Text is a sequence of wchar_t code units;
// comparison and ordering are case-sensitive, code unit by code unit
// ("Z" < "a", "ob" < "ob."). Formatting follows the Windows wide printf
// rules: %s and %c take wide arguments, %S and %C narrow ones, %I64d a
// 64-bit integer. Number formatting and parsing never depend on the
// process locale (they always use the "C" conventions).
#pragma once

#include <cstdarg>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

using WCHAR = wchar_t;
using LPCWSTR = const wchar_t*;
using LPWSTR = wchar_t*;
using LPCTSTR = const wchar_t*;
using LPTSTR = wchar_t*;
using TCHAR = wchar_t;

#ifndef _T
#define _T(x) L##x
#endif

class CString {
 public:
  CString() = default;
  CString(const wchar_t* text) : s_(text ? text : L"") {}
  CString(const wchar_t* text, int length) : s_(text ? std::wstring(text, length > 0 ? length : 0) : std::wstring()) {}
  CString(wchar_t ch, int repeat = 1) : s_(repeat > 0 ? repeat : 0, ch) {}
  CString(const std::wstring& text) : s_(text) {}
  CString(std::wstring&& text) : s_(std::move(text)) {}
  CString(std::wstring_view text) : s_(text) {}
  // Narrow text is taken as UTF-8.
  explicit CString(const char* utf8);

  // MFC-style interface.
  int GetLength() const { return static_cast<int>(s_.size()); }
  bool IsEmpty() const { return s_.empty(); }
  void Empty() { s_.clear(); }
  const wchar_t* GetString() const { return s_.c_str(); }
  operator const wchar_t*() const { return s_.c_str(); }
  wchar_t GetAt(int i) const { return s_.at(i); }
  void SetAt(int i, wchar_t ch) { s_.at(i) = ch; }
  wchar_t operator[](int i) const { return s_.at(i); }

  // -1, 0 or 1. CompareNoCase folds letters to lower case by the Unicode
  // tables, independent of the process locale.
  int Compare(const wchar_t* other) const;
  int CompareNoCase(const wchar_t* other) const;

  // Positions and counts out of range are clamped (as MFC does); Find with a
  // start outside the text finds nothing.

  CString Left(int count) const;
  CString Right(int count) const;
  CString Mid(int first) const;
  CString Mid(int first, int count) const;
  int Find(wchar_t ch, int start = 0) const;
  int Find(const wchar_t* sub, int start = 0) const;
  int ReverseFind(wchar_t ch) const;
  int FindOneOf(const wchar_t* chars) const;
  int Replace(wchar_t from, wchar_t to);
  int Replace(const wchar_t* from, const wchar_t* to);
  int Remove(wchar_t ch);
  int Insert(int index, wchar_t ch);
  int Insert(int index, const wchar_t* text);
  int Delete(int index, int count = 1);
  CString& Trim();
  CString& Trim(wchar_t ch);
  CString& Trim(const wchar_t* chars);
  CString& TrimLeft();
  CString& TrimLeft(wchar_t ch);
  CString& TrimLeft(const wchar_t* chars);
  CString& TrimRight();
  CString& TrimRight(wchar_t ch);
  CString& TrimRight(const wchar_t* chars);
  CString& MakeUpper();
  CString& MakeLower();
  CString& MakeReverse();
  // The next token at or after start: leading delimiters are skipped, start
  // moves past the token's delimiter; at the end the result is empty and
  // start becomes -1. Without delimiters the rest of the text is the one
  // token (start then moves to the end, so a loop ends).
  CString Tokenize(const wchar_t* delimiters, int& start) const;
  CString SpanIncluding(const wchar_t* chars) const;
  CString SpanExcluding(const wchar_t* chars) const;
  void Append(const wchar_t* text) { if (text) s_ += text; }
  void AppendChar(wchar_t ch) { s_ += ch; }
  void Format(const wchar_t* format, ...);
  void AppendFormat(const wchar_t* format, ...);
  void FormatV(const wchar_t* format, va_list args);
  void AppendFormatV(const wchar_t* format, va_list args);
  // Buffer access: the buffer holds at least minLength code units plus a
  // terminator; ReleaseBuffer cuts the string at the first terminator (or
  // at newLength when given).
  wchar_t* GetBuffer(int minLength = 0);
  wchar_t* GetBufferSetLength(int length);
  void ReleaseBuffer(int newLength = -1);

  // Host-string interface (ZcString).
  const wchar_t* kwszPtr() const { return s_.c_str(); }
  const wchar_t* constPtr() const { return s_.c_str(); }
  unsigned length() const { return static_cast<unsigned>(s_.size()); }
  unsigned tcharLength() const { return length(); }
  bool isEmpty() const { return s_.empty(); }
  CString& setEmpty() { s_.clear(); return *this; }
  int compare(const wchar_t* other) const { return Compare(other); }
  int compareNoCase(const wchar_t* other) const { return CompareNoCase(other); }
  CString& format(const wchar_t* format, ...);
  CString substr(int start, int count = -1) const { return count < 0 ? Mid(start) : Mid(start, count); }
  int find(wchar_t ch) const { return Find(ch); }
  int find(const wchar_t* sub) const { return Find(sub); }
  // UTF-8 form, for file names and narrow outputs.
  std::string utf8() const;

  // Both.
  const std::wstring& str() const { return s_; }
  CString& operator+=(const CString& other) { s_ += other.s_; return *this; }
  CString& operator+=(const wchar_t* other) { if (other) s_ += other; return *this; }
  CString& operator+=(wchar_t ch) { s_ += ch; return *this; }
  friend CString operator+(const CString& a, const CString& b) { return CString(a.s_ + b.s_); }
  friend CString operator+(const CString& a, const wchar_t* b) { CString r(a); r += b; return r; }
  friend CString operator+(const wchar_t* a, const CString& b) { CString r(a); r += b; return r; }
  friend CString operator+(const CString& a, wchar_t b) { CString r(a); r += b; return r; }
  friend CString operator+(wchar_t a, const CString& b) { CString r(a); r += b; return r; }

  friend bool operator==(const CString& a, const CString& b) { return a.s_ == b.s_; }
  friend bool operator==(const CString& a, const wchar_t* b) { return a.s_ == (b ? b : L""); }
  friend bool operator==(const wchar_t* a, const CString& b) { return b == a; }
  friend bool operator!=(const CString& a, const CString& b) { return !(a == b); }
  friend bool operator!=(const CString& a, const wchar_t* b) { return !(a == b); }
  friend bool operator!=(const wchar_t* a, const CString& b) { return !(b == a); }
  friend bool operator<(const CString& a, const CString& b) { return a.s_ < b.s_; }
  friend bool operator>(const CString& a, const CString& b) { return b.s_ < a.s_; }
  friend bool operator<=(const CString& a, const CString& b) { return !(b.s_ < a.s_); }
  friend bool operator>=(const CString& a, const CString& b) { return !(a.s_ < b.s_); }
  friend bool operator<(const CString& a, const wchar_t* b) { return a.Compare(b) < 0; }
  friend bool operator<(const wchar_t* a, const CString& b) { return b.Compare(a) > 0; }
  friend bool operator>(const CString& a, const wchar_t* b) { return a.Compare(b) > 0; }
  friend bool operator>(const wchar_t* a, const CString& b) { return b.Compare(a) < 0; }

 private:
  std::wstring s_;
};

using CStringW = CString;
using ZcString = CString;

template <>
struct std::hash<CString> {
  std::size_t operator()(const CString& s) const noexcept { return std::hash<std::wstring>()(s.str()); }
};

namespace zchost {
// Windows wide-printf formatting in the "C" locale: %s, %c (and %ls, %ws,
// %lc, %wc) wide; %S, %C (and %hs, %hc) narrow, UTF-8; %I64d, %I64u, %I64x
// 64-bit, %I32d 32-bit, %Id pointer-sized; %% a percent sign; the rest as C
// printf. A null string prints "(null)"; %n writes nothing.
std::wstring formatWide(const wchar_t* format, va_list args);
std::wstring formatWideArgs(const wchar_t* format, ...);
// Conversions between UTF-8 and wide text. Invalid UTF-8 (and lone
// surrogates or values beyond U+10FFFF in wide text) become U+FFFD; a
// UTF-16 surrogate pair in wide text is written as one character.
std::string toUtf8(std::wstring_view text);
std::wstring fromUtf8(std::string_view text);
// Locale-independent number parsing: the longest valid prefix, 0 when none.
double parseReal(const wchar_t* text);
long long parseInteger(const wchar_t* text);
}  // namespace zchost
