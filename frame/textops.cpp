#include "textops.h"

#include <cwctype>

#include "zccrt.h"
#include "zced.h"

namespace {

bool isNumberCharacter(wchar_t c) { return c != L'\0' && std::wcschr(kNumberCharacters, c) != nullptr; }

// The pieces of text between separator characters, none of them empty.
template <typename Add>
void forEachPiece(const CString& text, const CString& separators, bool trim, Add add) {
  const std::wstring& s = text.str();
  const std::wstring& seps = separators.str();
  std::size_t pos = 0;
  while (pos < s.size()) {
    const std::size_t start = s.find_first_not_of(seps, pos);
    if (start == std::wstring::npos) break;
    const std::size_t end = std::min(s.find_first_of(seps, start), s.size());
    CString piece(s.substr(start, end - start));
    if (trim) piece.Trim(kTrimCharacters);
    add(piece);
    pos = end;
  }
}

// A format with exactly one conversion of a double and nothing that would
// read another argument.
bool isRealFormat(const std::wstring& f) {
  int conversions = 0;
  for (std::size_t i = 0; i < f.size(); ++i) {
    if (f[i] != L'%') continue;
    if (++i >= f.size()) return false;
    if (f[i] == L'%') continue;
    while (i < f.size() && std::wcschr(L"-+ #0", f[i]) && f[i] != L'\0') ++i;
    while (i < f.size() && std::iswdigit(f[i])) ++i;
    if (i < f.size() && f[i] == L'.') {
      ++i;
      while (i < f.size() && std::iswdigit(f[i])) ++i;
    }
    if (i < f.size() && f[i] == L'l') ++i;
    if (i >= f.size() || f[i] == L'\0' || !std::wcschr(L"eEfFgGaA", f[i])) return false;
    ++conversions;
  }
  return conversions == 1;
}

}  // namespace

void splitToArray(CString text, CString separators, CStringArray& out, bool trim) {
  if (separators.IsEmpty()) {
    out.Add(text);
    return;
  }
  out.RemoveAll();
  forEachPiece(text, separators, trim, [&](const CString& piece) { out.Add(piece); });
}

void splitToVector(CString text, CString separators, std::vector<CString>& out, bool trim) {
  if (separators.IsEmpty()) {
    out.push_back(text);
    return;
  }
  out.clear();
  forEachPiece(text, separators, trim, [&](const CString& piece) { out.push_back(piece); });
}

void splitNumberRuns(CString text, CStringArray& out) {
  const std::wstring& s = text.str();
  std::size_t pos = 0;
  while (pos < s.size()) {
    const bool number = isNumberCharacter(s[pos]);
    std::size_t end = pos;
    while (end < s.size() && isNumberCharacter(s[end]) == number) ++end;
    out.Add(CString(s.substr(pos, end - pos)));
    pos = end;
  }
}

void splitFixedWidth(CString text, int width, CStringArray& out) {
  if (width < 1) return;
  for (int pos = 0; pos < text.GetLength(); pos += width) out.Add(text.Mid(pos, width));
}

bool startsLikeNumber(CString text) { return text.IsEmpty() || isNumberCharacter(text[0]); }

bool parseInt(const CString& text, int& out) {
  CString copy(text);
  copy.Trim();
  if (!startsLikeNumber(copy)) return false;
  out = _wtoi(copy);
  return true;
}

bool parseReal(CString& text, double& out) {
  if (!startsLikeNumber(text)) return false;
  text.Replace(L',', L'.');
  out = _wtof(text);
  return true;
}

CString formatReal(double x) {
  CString format = L"%0.";
  format += intToText(4);
  format += L"f";
  CString text;
  text.Format(format, x);
  return text;
}

CString formatRealWith(double x, CString format) {
  if (!isRealFormat(format.str())) return formatReal(x);
  CString text;
  text.Format(format, x);
  return text;
}

CString intToText(int n) {
  CString text;
  text.Format(L"%i", n);
  return text;
}

void formatIntInto(CString& out, int n) { out.Format(L"%d", n); }

CString chooseText(bool flag, CString a, CString b) { return flag ? a : b; }

bool textEquals(CString a, CString b) { return a.str() == b.str(); }

bool textContains(CString a, CString b) { return a.str().find(b.str()) != std::wstring::npos; }

void removeFirst(CString& text, CString part) {
  if (part.IsEmpty()) return;
  const std::size_t at = text.str().find(part.str());
  if (at != std::wstring::npos) text.Delete(static_cast<int>(at), part.GetLength());
}

CString& reverseText(CString& text) { return text.MakeReverse(); }

bool wildcardMatch(CString text, CString pattern) { return zcutWcMatchEx(text, pattern, true) == RTNORM; }

CString textBetween(CString text, CString startMarker, CString endMarker) {
  const std::wstring& s = text.str();
  const std::size_t start = s.find(startMarker.str());
  if (start == std::wstring::npos) return CString();
  const std::size_t from = start + startMarker.str().size();
  const std::size_t end = s.find(endMarker.str(), from);
  if (end == std::wstring::npos) return CString();
  return CString(s.substr(from, end - from));
}
