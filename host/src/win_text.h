// Name comparison of the Windows stand-in's sources (not part of the public
// interface): names compare without regard to case, as Windows compares
// key, value, module and environment names.
#pragma once

#include <string>

#include "zcstring.h"

namespace zchost::detail {

// The upper-case form of a name, the key it is compared by.
inline std::wstring foldCase(const std::wstring& text) {
  CString folded(text);
  folded.MakeUpper();
  return folded.str();
}

inline bool equalNoCase(const std::wstring& a, const std::wstring& b) {
  return a.size() == b.size() && CString(a).CompareNoCase(b.c_str()) == 0;
}

// The default string value of HKEY_CLASSES_ROOT\<path>; false when the key
// is absent or its default value is not a string.
bool classesDefaultString(const std::wstring& path, std::wstring& text);

}  // namespace zchost::detail
