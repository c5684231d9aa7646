// Text helpers shared by the Windows stand-in's sources (not part of the
// public interface): case folding for names and strict UTF-8 conversion.
#pragma once

#include <string>

namespace zchost::detail {

// Upper-case form used to compare names without regard to case: ASCII,
// Latin-1, Latin Extended-A (Polish letters included), Greek and Cyrillic.
wchar_t foldChar(wchar_t ch);
std::wstring foldCase(const std::wstring& text);
bool equalNoCase(const std::wstring& a, const std::wstring& b);

// UTF-8 form of wide text; units that are no Unicode scalar value become U+FFFD.
std::string toUtf8(const std::wstring& text);
// Strict UTF-8 decoding: false for any malformed sequence.
bool fromUtf8(const std::string& bytes, std::wstring& out);
// Lenient decoding: malformed bytes become U+FFFD.
std::wstring fromUtf8Lenient(const std::string& bytes);

}  // namespace zchost::detail
