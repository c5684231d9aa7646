// The component-object-model look-ups and the shell: class ids of ProgIDs,
// GUID texts, ShellExecuteW (recorded, never run), the folder browser with
// scripted answers, shell items, the shell's allocator and the system
// icon index of files.
#pragma once

#include <cstddef>
#include <vector>

#include "zcwin.h"

// ---------------------------------------------------------------------------
// Class ids.

using REFGUID = const GUID&;
inline constexpr GUID GUID_NULL{};
inline constexpr CLSID CLSID_NULL{};

// The class id of a ProgID: the default value of HKEY_CLASSES_ROOT\<ProgID>\CLSID,
// or, when the ProgID has no CLSID key, that of the ProgID named by the
// default value of its "CurVer" key (followed a few steps at most).
// CO_E_CLASSSTRING when the ProgID is not registered or its class-id text
// is malformed, REGDB_E_CLASSNOTREG when it is registered without a class
// id, E_INVALIDARG for null arguments. On failure *clsid is GUID_NULL.
HRESULT CLSIDFromProgID(LPCOLESTR progId, LPCLSID clsid);
// Parses "{xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx}" (hex digits of either
// case, nothing before or after); CO_E_CLASSSTRING otherwise.
HRESULT CLSIDFromString(LPCOLESTR text, LPCLSID clsid);
// Writes the braced upper-case form; returns the characters written with
// the terminator (39), or 0 when the buffer is smaller than that.
int StringFromGUID2(REFGUID guid, LPOLESTR buffer, int size);

// ---------------------------------------------------------------------------
// Running files through the shell.

constexpr int SW_HIDE = 0;
constexpr int SW_SHOWNORMAL = 1;
constexpr int SW_SHOW = 5;
// Records the request and returns a value above 32 (success); nothing runs.
HINSTANCE ShellExecuteW(HWND owner, LPCWSTR verb, LPCWSTR file, LPCWSTR parameters, LPCWSTR directory, int show);

namespace zchost {
struct ShellExecuteRecord {
  CString verb;
  CString file;
  CString parameters;
  CString directory;
  int show = 0;
  bool hasParameters = false;  // false when parameters was null
};
std::vector<ShellExecuteRecord> shellExecuteRecords();
void clearShellExecuteRecords();
}  // namespace zchost

// ---------------------------------------------------------------------------
// Shell items and the folder browser.

// A shell item: a folder with a file-system path, or a virtual folder
// (such as the printers folder) that has none.
struct ITEMIDLIST;
using LPITEMIDLIST = ITEMIDLIST*;
using LPCITEMIDLIST = const ITEMIDLIST*;
using PIDLIST_ABSOLUTE = ITEMIDLIST*;
using PCIDLIST_ABSOLUTE = const ITEMIDLIST*;
using LPARAM = LONG_PTR;
using BFFCALLBACK = int (*)(HWND, UINT, LPARAM, LPARAM);

struct BROWSEINFOW {
  HWND hwndOwner = nullptr;
  PCIDLIST_ABSOLUTE pidlRoot = nullptr;
  LPWSTR pszDisplayName = nullptr;  // at least MAX_PATH characters when given
  LPCWSTR lpszTitle = nullptr;
  UINT ulFlags = 0;
  BFFCALLBACK lpfn = nullptr;
  LPARAM lParam = 0;
  int iImage = 0;
};
using LPBROWSEINFOW = BROWSEINFOW*;

// Shows the folder browser: the next scripted answer decides (see
// zchost::pushFileDialogAnswer and the others). Cancel, or no scripted
// answer, gives null; otherwise a new item, to be freed with the shell's
// allocator. The display name goes to pszDisplayName when given.
PIDLIST_ABSOLUTE SHBrowseForFolderW(LPBROWSEINFOW info);
// Writes the item's file-system path into a buffer of MAX_PATH characters;
// FALSE (and an empty buffer) when the item has none or it does not fit.
BOOL SHGetPathFromIDListW(PCIDLIST_ABSOLUTE item, LPWSTR path);

// The shell's allocator, as far as the plug-in uses it.
struct IMalloc {
  virtual ~IMalloc() = default;
  virtual void* Alloc(SIZE_T bytes) = 0;
  virtual void Free(void* memory) = 0;
  virtual ULONG AddRef() = 0;
  virtual ULONG Release() = 0;
};
using LPMALLOC = IMalloc*;
// S_OK and the allocator (released with Release); E_FAIL when
// zchost::setShellAllocatorAvailable(false) was called.
HRESULT SHGetMalloc(LPMALLOC* malloc);

// Frees memory of the task allocator (shell items included); null does nothing.
void CoTaskMemFree(LPVOID memory);

namespace zchost {
// The number of shell items handed out and not yet freed, for tests.
int liveShellItemCount();
void setShellAllocatorAvailable(bool available);
}  // namespace zchost

// ---------------------------------------------------------------------------
// File information and the system image list.

struct IMAGELIST {
  int iconSize = 32;  // width and height of its icons
};
using HIMAGELIST = IMAGELIST*;

struct SHFILEINFOW {
  HICON hIcon = nullptr;
  int iIcon = 0;
  DWORD dwAttributes = 0;
  WCHAR szDisplayName[MAX_PATH] = {};
  WCHAR szTypeName[80] = {};
};

constexpr UINT SHGFI_LARGEICON = 0x000000000;
constexpr UINT SHGFI_SMALLICON = 0x000000001;
constexpr UINT SHGFI_SYSICONINDEX = 0x000004000;
constexpr UINT SHGFI_USEFILEATTRIBUTES = 0x000000010;

// With SHGFI_SYSICONINDEX: sets info->iIcon to the system icon index of the
// path and returns the system image list (large or small icons). With
// SHGFI_USEFILEATTRIBUTES the index follows from the name and the given
// attributes alone; without it the shell looks at the file or folder, and
// for a path that does not exist it returns 0 and leaves info unchanged.
// The indexes: 3 for a folder, 8 for a drive root ("C:\"), 0 for a file
// without an extension, and one index of its own (from 100 on) for each
// extension, compared without regard to case.
DWORD_PTR SHGetFileInfoW(LPCWSTR path, DWORD fileAttributes, SHFILEINFOW* info, UINT infoSize, UINT flags);

namespace zchost {
constexpr int kFolderIconIndex = 3;
constexpr int kDriveIconIndex = 8;
constexpr int kLargeIconSize = 32;
constexpr int kSmallIconSize = 16;
// The colour that every pixel of an icon of the system image list has (its
// picture is one flat colour, different for each index).
COLORREF systemIconColor(int index);
}  // namespace zchost
