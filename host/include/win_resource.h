// Resources of a module: data a module carries besides its code (registry
// scripts, a type library, a string table, a version block, a manifest).
//
// A module here has no resource section: it lists its resources in one
// table that it exports under the name kModuleResourcesExport (with C
// linkage; ZCHOST_MODULE_RESOURCES defines the export). The look-ups below
// find a resource in that table by type and id, as the platform's find it in
// a module's resource section; the data stays valid while the module is
// loaded.
#pragma once

#include <cstddef>

#include "zcwin.h"

// A resource name or type given by number.
#define MAKEINTRESOURCEW(i) (reinterpret_cast<LPCWSTR>(static_cast<ULONG_PTR>(static_cast<WORD>(i))))
#define IS_INTRESOURCE(p) ((reinterpret_cast<ULONG_PTR>(p) >> 16) == 0)
#define RT_STRING MAKEINTRESOURCEW(6)
#define RT_VERSION MAKEINTRESOURCEW(16)
#define RT_MANIFEST MAKEINTRESOURCEW(24)

constexpr WORD LANG_ENGLISH_US = 1033;
constexpr WORD LANG_POLISH = 1045;

namespace zchost {

// One resource: its type (a number made with MAKEINTRESOURCEW, or a name
// such as L"REGISTRY"), its number, its language and its bytes. A string of
// the string table has the type RT_STRING, the string's id as its number and
// its wide characters (without a terminator) as its data.
struct ModuleResource {
  LPCWSTR type;
  UINT id;
  WORD language;
  const void* data;
  DWORD size;
};
struct ModuleResourceTable {
  const ModuleResource* resources = nullptr;
  std::size_t count = 0;
};
using ModuleResourcesFunc = const ModuleResourceTable* (*)();
inline constexpr const char* kModuleResourcesExport = "zchostModuleResources";

}  // namespace zchost

// Defines the export that hands out the module's table; TABLE_FN is a
// function of the module returning const zchost::ModuleResourceTable*.
#define ZCHOST_MODULE_RESOURCES(TABLE_FN)                                                           \
  extern "C" __attribute__((visibility("default"))) const zchost::ModuleResourceTable* zchostModuleResources() { \
    return TABLE_FN();                                                                              \
  }

struct HRSRC__;
using HRSRC = HRSRC__*;
using HGLOBAL = void*;

// The resource of that type and name (a name made with MAKEINTRESOURCEW)
// in the module (null: the host program), of any language; null when the
// module has no such resource or lists none.
HRSRC FindResourceW(HMODULE module, LPCWSTR name, LPCWSTR type);
HGLOBAL LoadResource(HMODULE module, HRSRC resource);
LPVOID LockResource(HGLOBAL data);
DWORD SizeofResource(HMODULE module, HRSRC resource);
// Copies the string of the module's string table into the buffer (size in
// characters, terminator included; truncated to fit); the characters copied,
// 0 when there is no such string. With size 0 the buffer receives a pointer
// to the string itself (read-only, not terminated) and the string's length
// is returned.
int LoadStringW(HINSTANCE module, UINT id, LPWSTR buffer, int size);
