// Name comparison of the Windows stand-in's sources (not part of the public
// interface): names compare without regard to case, as Windows compares
// key, value, module and environment names.
#pragma once

#include <string>

#include "zcstring.h"
#include "zcwin.h"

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

// The predefined root of a registry name ("HKEY_CLASSES_ROOT" or "HKCR", and
// so for HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE and HKEY_USERS; without
// regard to case) and its full name; false for any other name.
bool registryRootOf(const std::wstring& name, HKEY& root, std::wstring* fullName = nullptr);

}  // namespace zchost::detail
