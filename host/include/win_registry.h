// The registry stand-in: an in-memory tree of keys and typed values under
// the roots HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE and HKEY_USERS, with
// HKEY_CLASSES_ROOT as the merged view of the per-user and the machine
// "Software\Classes" keys. Key and value names compare without regard to
// case; sub-keys enumerate in name order, values in the order they were
// first set. Handles carry the access rights they were opened with, and
// every operation checks them.
//
// String data is stored as the caller's wchar_t units (with the terminator
// the caller includes), so byte counts are multiples of sizeof(wchar_t).
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "zcwin.h"

struct HKEY__;
using HKEY = HKEY__*;
using PHKEY = HKEY*;
using REGSAM = DWORD;
using LSTATUS = LONG;

#define HKEY_CLASSES_ROOT (reinterpret_cast<HKEY>(static_cast<ULONG_PTR>(0x80000000u)))
#define HKEY_CURRENT_USER (reinterpret_cast<HKEY>(static_cast<ULONG_PTR>(0x80000001u)))
#define HKEY_LOCAL_MACHINE (reinterpret_cast<HKEY>(static_cast<ULONG_PTR>(0x80000002u)))
#define HKEY_USERS (reinterpret_cast<HKEY>(static_cast<ULONG_PTR>(0x80000003u)))

// Access rights.
constexpr REGSAM KEY_QUERY_VALUE = 0x0001;
constexpr REGSAM KEY_SET_VALUE = 0x0002;
constexpr REGSAM KEY_CREATE_SUB_KEY = 0x0004;
constexpr REGSAM KEY_ENUMERATE_SUB_KEYS = 0x0008;
constexpr REGSAM KEY_NOTIFY = 0x0010;
constexpr REGSAM KEY_CREATE_LINK = 0x0020;
constexpr REGSAM KEY_WOW64_64KEY = 0x0100;
constexpr REGSAM KEY_WOW64_32KEY = 0x0200;
constexpr REGSAM DELETE = 0x00010000;
constexpr REGSAM READ_CONTROL = 0x00020000;
constexpr REGSAM STANDARD_RIGHTS_READ = READ_CONTROL;
constexpr REGSAM STANDARD_RIGHTS_WRITE = READ_CONTROL;
constexpr REGSAM STANDARD_RIGHTS_ALL = 0x001F0000;
constexpr REGSAM KEY_READ = 0x00020019;
constexpr REGSAM KEY_EXECUTE = KEY_READ;
constexpr REGSAM KEY_WRITE = 0x00020006;
constexpr REGSAM KEY_ALL_ACCESS = 0x000F003F;

// Value types.
constexpr DWORD REG_NONE = 0;
constexpr DWORD REG_SZ = 1;
constexpr DWORD REG_EXPAND_SZ = 2;
constexpr DWORD REG_BINARY = 3;
constexpr DWORD REG_DWORD = 4;
constexpr DWORD REG_MULTI_SZ = 7;
constexpr DWORD REG_QWORD = 11;

constexpr DWORD REG_OPTION_NON_VOLATILE = 0;
constexpr DWORD REG_OPTION_VOLATILE = 1;
constexpr DWORD REG_CREATED_NEW_KEY = 1;
constexpr DWORD REG_OPENED_EXISTING_KEY = 2;

// Name limits, in characters without the terminator.
constexpr DWORD REG_MAX_KEY_NAME = 255;
constexpr DWORD REG_MAX_VALUE_NAME = 16383;

struct SECURITY_ATTRIBUTES {
  DWORD nLength = 0;
  LPVOID lpSecurityDescriptor = nullptr;
  BOOL bInheritHandle = FALSE;
};
using LPSECURITY_ATTRIBUTES = SECURITY_ATTRIBUTES*;
struct FILETIME {
  DWORD dwLowDateTime = 0;
  DWORD dwHighDateTime = 0;
};
using PFILETIME = FILETIME*;

LSTATUS RegOpenKeyExW(HKEY key, LPCWSTR subKey, DWORD options, REGSAM access, PHKEY result);
LSTATUS RegCreateKeyExW(HKEY key, LPCWSTR subKey, DWORD reserved, LPWSTR keyClass, DWORD options, REGSAM access,
                        const SECURITY_ATTRIBUTES* security, PHKEY result, LPDWORD disposition);
LSTATUS RegCloseKey(HKEY key);
// Sizes are in bytes. A null data pointer asks only for the size; a buffer
// smaller than the value gives ERROR_MORE_DATA with the needed size.
LSTATUS RegQueryValueExW(HKEY key, LPCWSTR valueName, LPDWORD reserved, LPDWORD type, LPBYTE data, LPDWORD dataSize);
LSTATUS RegSetValueExW(HKEY key, LPCWSTR valueName, DWORD reserved, DWORD type, const BYTE* data, DWORD dataSize);
LSTATUS RegDeleteValueW(HKEY key, LPCWSTR valueName);
// Deletes a key without sub-keys (ERROR_ACCESS_DENIED when it has some).
LSTATUS RegDeleteKeyW(HKEY key, LPCWSTR subKey);
// Deletes a key with all its sub-keys and values; a null sub-key empties the key itself.
LSTATUS RegDeleteTreeW(HKEY key, LPCWSTR subKey);
// nameLength: in, the buffer's size in characters with the terminator;
// out, the name's length without it. ERROR_MORE_DATA when it does not fit.
LSTATUS RegEnumKeyExW(HKEY key, DWORD index, LPWSTR name, LPDWORD nameLength, LPDWORD reserved, LPWSTR keyClass,
                      LPDWORD classLength, PFILETIME lastWriteTime);
LSTATUS RegEnumValueW(HKEY key, DWORD index, LPWSTR valueName, LPDWORD valueNameLength, LPDWORD reserved, LPDWORD type,
                      LPBYTE data, LPDWORD dataSize);
LSTATUS RegQueryInfoKeyW(HKEY key, LPWSTR keyClass, LPDWORD classLength, LPDWORD reserved, LPDWORD subKeys,
                         LPDWORD maxSubKeyLength, LPDWORD maxClassLength, LPDWORD values, LPDWORD maxValueNameLength,
                         LPDWORD maxValueLength, LPDWORD securityDescriptor, PFILETIME lastWriteTime);

namespace zchost {
// Empties the registry: only the roots and the two "Software\Classes" keys remain.
void registryReset();
// What loading a registry file found.
struct RegistryFileReport {
  bool missing = false;  // there is no file of that name
  std::string error;     // why the file was not loaded; empty when it was
  struct Line {
    std::size_t number;  // from 1, the header being line 1
    std::string reason;  // what is wrong with it
  };
  // The lines that could not be read. Each is kept as it stands, with the
  // key it came under, and the next save writes it back there.
  std::vector<Line> unreadLines;
};
// Replaces the registry's content by what the registry file at the disk
// path (no path mapping) holds. Only a regular file whose first line is
// the registry header ("velmora-registry 2", or 1 of older files) is read,
// and an empty file (as an empty registry); false, with the registry
// unchanged and report.error saying why, for any other file, for one that
// is missing or cannot be read.
bool registryLoadFile(const std::string& path, RegistryFileReport& report);
// Writes the whole registry to the file at the disk path, which is
// replaced only by a whole new one (see zcsafefile.h): 0, or the failure
// as zcsafefile.h gives it. The text is written as it is made, and takes
// room in proportion to the registry, however deep its keys.
int registrySaveFile(const std::string& path);
// The same at a Windows-style path (see zchost::diskPath). skippedLines,
// when given, counts the lines that could not be read.
bool registryLoad(const wchar_t* path, int* skippedLines = nullptr);
bool registrySave(const wchar_t* path);
// The key and everything under it as text lines, for listings: for every
// key (the key first, then its subkeys, each in name order) one line per
// value, "<key path>\<value name or (default)> = <data>", in name order, or
// the key path alone when it has no value. The path starts with the root's
// name (HKEY_CLASSES_ROOT, HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE,
// HKEY_USERS, or HKCR, HKCU, HKLM, HKU) and gives the key names as stored.
// Texts are shown as they stand, numbers in decimal, other data as
// hexadecimal bytes. False when the key does not exist.
bool registryListing(const std::wstring& keyPath, std::vector<std::wstring>& lines);
// The number of open key handles (predefined roots not counted), for tests.
int registryOpenHandleCount();
// The access rights asked for by the latest successful RegOpenKeyExW or
// RegCreateKeyExW, for tests.
REGSAM registryLastOpenAccess();
}  // namespace zchost
