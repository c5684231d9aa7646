// Registry access: see registry.h.
#include "registry.h"

#include <vector>

namespace {

constexpr DWORD kFormatFlags = FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS |
                               FORMAT_MESSAGE_ALLOCATE_BUFFER;  // 0x1300

bool isStringType(DWORD type) { return type == REG_SZ || type == REG_EXPAND_SZ; }

// The text of a string value read into units: up to the first null unit,
// never beyond the bytes the registry returned.
CString textOfUnits(const wchar_t* units, DWORD bytes) {
  DWORD count = bytes / static_cast<DWORD>(sizeof(wchar_t));
  DWORD length = 0;
  while (length < count && units[length] != L'\0') ++length;
  return CString(units, static_cast<int>(length));
}

// Reads a value whole, however long: asks for the size and reads again
// while the value grows between the two calls (a few times at most).
LONG readWholeValue(HKEY key, const CString& name, DWORD& type, std::vector<wchar_t>& units, DWORD& bytes) {
  LONG status = ERROR_MORE_DATA;
  bytes = 0;
  for (int attempt = 0; attempt < 4 && status == ERROR_MORE_DATA; ++attempt) {
    status = RegQueryValueExW(key, name, nullptr, &type, nullptr, &bytes);
    if (status != ERROR_SUCCESS) return status;
    units.assign(bytes / sizeof(wchar_t) + 1, L'\0');
    DWORD capacity = static_cast<DWORD>(units.size() * sizeof(wchar_t));
    status = RegQueryValueExW(key, name, nullptr, &type, reinterpret_cast<LPBYTE>(units.data()), &capacity);
    bytes = capacity;
  }
  return status;
}

}  // namespace

RegistryKey::~RegistryKey() { close(); }

const wchar_t* RegistryKey::failureCaption() const {
  return edition_ == Edition::kEnglish ? L"registry operation failed" : L"Błąd podczas operacji na rejestrach";
}

void RegistryKey::reportFailure(LONG status) const {
  if (!showErrors) return;
  wchar_t* text = nullptr;
  FormatMessageW(kFormatFlags, nullptr, static_cast<DWORD>(status), MAKELANGID(LANG_NEUTRAL, SUBLANG_DEFAULT),
                 reinterpret_cast<LPWSTR>(&text), 0, nullptr);
  CString shown;
  if (text) {
    shown = text;
  } else {
    shown.Format(L"Error %d", static_cast<int>(status));
  }
  MessageBoxW(nullptr, shown, failureCaption(), MB_ICONERROR);
  if (text) LocalFree(text);
}

bool RegistryKey::check(LONG status) const {
  if (status != ERROR_SUCCESS) reportFailure(status);
  return status == ERROR_SUCCESS;
}

bool RegistryKey::open(const CString& path) {
  if (key_) {
    if (showErrors) {
      MessageBoxW(nullptr, L"Przed otwarciem nowego klucza, zamknij klucz otwarty wczesniej", L"Błąd otwarcia klucza",
                  MB_OK);
    }
    return false;
  }
  HKEY opened = nullptr;
  LONG status = RegOpenKeyExW(root_, path, 0, access_, &opened);
  if (status == ERROR_SUCCESS) {
    key_ = opened;
    return true;
  }
  reportFailure(status);
  return false;
}

bool RegistryKey::create(const CString& path) {
  HKEY created = nullptr;
  LONG status = RegCreateKeyExW(root_, path, 0, nullptr, REG_OPTION_NON_VOLATILE, access_, nullptr, &created, nullptr);
  if (status != ERROR_SUCCESS) {
    reportFailure(status);
    return false;
  }
  // The new key replaces the open one; the old handle is closed, not lost.
  if (key_) RegCloseKey(key_);
  key_ = created;
  return true;
}

void RegistryKey::close() {
  if (!key_) return;
  LONG status = RegCloseKey(key_);
  if (status == ERROR_SUCCESS) {
    key_ = nullptr;
  } else {
    reportFailure(status);
  }
}

bool RegistryKey::keyExists(const CString& path) const {
  HKEY probe = nullptr;
  if (RegOpenKeyExW(root_, path, 0, access_, &probe) != ERROR_SUCCESS) return false;
  RegCloseKey(probe);
  return true;
}

CString RegistryKey::readString(const CString& name) const {
  if (!key_) return CString();
  wchar_t buffer[kStringBufferUnits] = {};
  DWORD bytes = sizeof(buffer);
  LONG status = RegQueryValueExW(key_, name, nullptr, nullptr, reinterpret_cast<LPBYTE>(buffer), &bytes);
  if (status != ERROR_SUCCESS) {
    reportFailure(status);
    return CString();
  }
  return textOfUnits(buffer, bytes);
}

DWORD RegistryKey::readDword(const CString& name) const {
  DWORD value = 0;
  DWORD bytes = sizeof(value);
  LONG status = RegQueryValueExW(key_, name, nullptr, nullptr, reinterpret_cast<LPBYTE>(&value), &bytes);
  if (status != ERROR_SUCCESS) {
    reportFailure(status);
    return 0;
  }
  return value;
}

bool RegistryKey::writeDword(const CString& name, DWORD value) const {
  return check(RegSetValueExW(key_, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof(value)));
}

bool RegistryKey::writeString(const CString& name, const CString& text) const {
  auto bytes = static_cast<DWORD>((text.GetLength() + 1) * sizeof(wchar_t));
  return RegSetValueExW(key_, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(text.GetString()), bytes) ==
         ERROR_SUCCESS;
}

bool RegistryKey::deleteValue(const CString& name) const { return check(RegDeleteValueW(key_, name)); }

void RegistryKey::listSubkeys(CStringArray& names) const {
  DWORD count = 0;
  if (RegQueryInfoKeyW(key_, nullptr, nullptr, nullptr, &count, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                       nullptr) != ERROR_SUCCESS) {
    return;
  }
  CStringArray found;
  for (DWORD i = 0; i < count; ++i) {
    wchar_t name[kKeyNameBufferUnits];
    DWORD length = kKeyNameBufferUnits;
    if (RegEnumKeyExW(key_, i, name, &length, nullptr, nullptr, nullptr, nullptr) == ERROR_SUCCESS) {
      found.Add(CString(name, static_cast<int>(length)));
    }
  }
  names.Append(found);
}

bool RegistryKey::listSubkeysAndValues(CStringArray& names, CStringArray* valueNames) const {
  DWORD keyCount = 0, valueCount = 0;
  LONG status = RegQueryInfoKeyW(key_, nullptr, nullptr, nullptr, &keyCount, nullptr, nullptr, &valueCount, nullptr,
                                 nullptr, nullptr, nullptr);
  if (status == ERROR_SUCCESS) {
    for (DWORD i = 0; i < keyCount; ++i) {
      wchar_t name[kKeyNameBufferUnits];
      DWORD length = kKeyNameBufferUnits;
      status = RegEnumKeyExW(key_, i, name, &length, nullptr, nullptr, nullptr, nullptr);
      if (status == ERROR_SUCCESS) names.Add(CString(name, static_cast<int>(length)));
    }
  }
  if (status != ERROR_SUCCESS) reportFailure(status);
  if (!valueNames) return status == ERROR_SUCCESS;
  std::vector<wchar_t> name(kValueNameBufferUnits);
  for (DWORD i = 0; i < valueCount; ++i) {
    DWORD length = kValueNameBufferUnits;
    status = RegEnumValueW(key_, i, name.data(), &length, nullptr, nullptr, nullptr, nullptr);
    if (status == ERROR_SUCCESS) valueNames->Add(CString(name.data(), static_cast<int>(length)));
  }
  return status == ERROR_SUCCESS;
}

namespace {

CString readWithEdition(const CString& path, const CString& name, HKEY root, RegistryKey::Edition edition) {
  RegistryKey key(root, KEY_READ, edition);
  if (!key.open(path)) return CString();
  CString text = key.readString(name);
  key.close();
  return text;
}

}  // namespace

CString readRegistryString(const CString& path, const CString& name) {
  return readWithEdition(path, name, HKEY_LOCAL_MACHINE, RegistryKey::Edition::kEnglish);
}

void listRegistrySubkeys(const CString& path, CStringArray& names) {
  RegistryKey key(HKEY_LOCAL_MACHINE, KEY_READ, RegistryKey::Edition::kEnglish);
  if (!key.open(path)) return;
  key.listSubkeys(names);
  key.close();
}

CString readRegistryStringAt(const CString& path, const CString& name, HKEY root) {
  return readWithEdition(path, name, root, RegistryKey::Edition::kPolish);
}

bool writeRegistryStringAt(const CString& path, const CString& name, const CString& text, HKEY root) {
  RegistryKey key(root, KEY_WRITE);
  if (!key.open(path)) return false;
  bool written = key.writeString(name, text);
  key.close();
  return written;
}

bool appendRegistryStringAt(const CString& path, const CString& name, const CString& suffix, HKEY root) {
  // Only what is used: reading the value and setting it.
  RegistryKey key(root, KEY_QUERY_VALUE | KEY_SET_VALUE);
  if (!key.open(path)) return false;
  DWORD type = REG_SZ;
  std::vector<wchar_t> units;
  DWORD bytes = 0;
  LONG status = readWholeValue(key.handle(), name, type, units, bytes);
  CString text;
  if (status == ERROR_FILE_NOT_FOUND) {
    type = REG_SZ;  // absent: created with the suffix alone
  } else if (status == ERROR_SUCCESS && isStringType(type)) {
    text = textOfUnits(units.data(), bytes);
  } else {
    // Unreadable, or no string: writing would lose the value.
    key.close();
    return false;
  }
  text += suffix;
  auto size = static_cast<DWORD>((text.GetLength() + 1) * sizeof(wchar_t));
  bool written =
      RegSetValueExW(key.handle(), name, 0, type, reinterpret_cast<const BYTE*>(text.GetString()), size) ==
      ERROR_SUCCESS;
  key.close();
  return written;
}
