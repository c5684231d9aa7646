// Listings of registry keys: see zchost::registryListing in win_registry.h.
#include <algorithm>
#include <string>
#include <vector>

#include "win_registry.h"
#include "win_text.h"

namespace {

using zchost::detail::equalNoCase;
using zchost::detail::foldCase;

std::vector<std::wstring> subKeyNames(HKEY key) {
  std::vector<std::wstring> names;
  for (DWORD i = 0;; ++i) {
    wchar_t name[REG_MAX_KEY_NAME + 1];
    DWORD length = REG_MAX_KEY_NAME + 1;
    if (RegEnumKeyExW(key, i, name, &length, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS) break;
    names.emplace_back(name, length);
  }
  return names;
}

std::wstring dataText(DWORD type, const std::vector<BYTE>& data) {
  if (type == REG_SZ || type == REG_EXPAND_SZ || type == REG_MULTI_SZ) {
    std::wstring text(data.size() / sizeof(wchar_t), L'\0');
    std::copy_n(data.data(), text.size() * sizeof(wchar_t), reinterpret_cast<BYTE*>(text.data()));
    while (!text.empty() && text.back() == L'\0') text.pop_back();
    return text;
  }
  if (type == REG_DWORD && data.size() == sizeof(DWORD)) {
    DWORD number = 0;
    std::copy_n(data.data(), sizeof(DWORD), reinterpret_cast<BYTE*>(&number));
    return std::to_wstring(number);
  }
  static const wchar_t* digits = L"0123456789abcdef";
  std::wstring hex;
  for (BYTE b : data) {
    hex += digits[b >> 4];
    hex += digits[b & 0xF];
  }
  return hex;
}

void listKey(HKEY key, const std::wstring& path, std::vector<std::wstring>& lines) {
  struct Entry {
    std::wstring name;
    std::wstring text;
  };
  std::vector<Entry> values;
  for (DWORD i = 0;; ++i) {
    std::vector<wchar_t> name(REG_MAX_VALUE_NAME + 1);
    DWORD nameLength = static_cast<DWORD>(name.size());
    DWORD type = 0, size = 0;
    if (RegEnumValueW(key, i, name.data(), &nameLength, nullptr, &type, nullptr, &size) != ERROR_SUCCESS) break;
    std::vector<BYTE> data(size);
    nameLength = static_cast<DWORD>(name.size());
    if (RegEnumValueW(key, i, name.data(), &nameLength, nullptr, &type, data.data(), &size) != ERROR_SUCCESS) break;
    data.resize(size);
    values.push_back(Entry{std::wstring(name.data(), nameLength), dataText(type, data)});
  }
  std::sort(values.begin(), values.end(),
            [](const Entry& a, const Entry& b) { return foldCase(a.name) < foldCase(b.name); });
  for (const Entry& v : values)
    lines.push_back(path + L"\\" + (v.name.empty() ? L"(default)" : v.name) + L" = " + v.text);
  if (values.empty()) lines.push_back(path);
  for (const std::wstring& sub : subKeyNames(key)) {
    HKEY child = nullptr;
    if (RegOpenKeyExW(key, sub.c_str(), 0, KEY_READ, &child) != ERROR_SUCCESS) continue;
    listKey(child, path + L"\\" + sub, lines);
    RegCloseKey(child);
  }
}

}  // namespace

bool zchost::detail::registryRootOf(const std::wstring& name, HKEY& root, std::wstring* fullName) {
  struct RootName {
    const wchar_t* longName;
    const wchar_t* shortName;
    HKEY key;
  };
  const RootName roots[] = {{L"HKEY_CLASSES_ROOT", L"HKCR", HKEY_CLASSES_ROOT},
                            {L"HKEY_CURRENT_USER", L"HKCU", HKEY_CURRENT_USER},
                            {L"HKEY_LOCAL_MACHINE", L"HKLM", HKEY_LOCAL_MACHINE},
                            {L"HKEY_USERS", L"HKU", HKEY_USERS}};
  for (const RootName& r : roots) {
    if (equalNoCase(name, r.longName) || equalNoCase(name, r.shortName)) {
      root = r.key;
      if (fullName) *fullName = r.longName;
      return true;
    }
  }
  return false;
}

bool zchost::registryListing(const std::wstring& keyPath, std::vector<std::wstring>& lines) {
  std::vector<std::wstring> parts;
  std::size_t start = 0;
  while (start <= keyPath.size()) {
    const std::size_t end = keyPath.find(L'\\', start);
    const std::wstring part = keyPath.substr(start, end == std::wstring::npos ? std::wstring::npos : end - start);
    if (!part.empty()) parts.push_back(part);
    if (end == std::wstring::npos) break;
    start = end + 1;
  }
  if (parts.empty()) return false;
  HKEY root = nullptr;
  std::wstring path;
  if (!detail::registryRootOf(parts[0], root, &path)) return false;
  // Walks down by the stored names, so the listing shows them as stored.
  HKEY key = root;
  bool found = true;
  for (std::size_t i = 1; i < parts.size() && found; ++i) {
    found = false;
    for (const std::wstring& sub : subKeyNames(key)) {
      if (!equalNoCase(sub, parts[i])) continue;
      HKEY child = nullptr;
      if (RegOpenKeyExW(key, sub.c_str(), 0, KEY_READ, &child) == ERROR_SUCCESS) {
        if (key != root) RegCloseKey(key);
        key = child;
        path += L"\\" + sub;
        found = true;
      }
      break;
    }
  }
  if (found) listKey(key, path, lines);
  if (key != root) RegCloseKey(key);
  return found;
}
