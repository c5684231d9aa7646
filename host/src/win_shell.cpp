// Class-id look-ups, ShellExecuteW, the folder browser's items, the shell's
// allocator and the system icon indexes: see win_shell.h.
#include "win_shell.h"

#include <sys/stat.h>

#include <atomic>
#include <map>
#include <mutex>
#include <string>

#include "win_dialogs.h"
#include "zcom.h"
#include "win_text.h"
#include "zccrt.h"
#include "zcfile.h"

struct ITEMIDLIST {
  std::wstring path;         // empty for a virtual folder
  std::wstring displayName;
  bool fileSystem = false;
};

namespace zchost::detail {

bool classesDefaultString(const std::wstring& path, std::wstring& text) {
  HKEY key = nullptr;
  if (RegOpenKeyExW(HKEY_CLASSES_ROOT, path.c_str(), 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS) return false;
  DWORD type = 0, size = 0;
  bool ok = RegQueryValueExW(key, nullptr, nullptr, &type, nullptr, &size) == ERROR_SUCCESS &&
            (type == REG_SZ || type == REG_EXPAND_SZ);
  std::wstring units;
  if (ok) {
    units.resize(size / sizeof(wchar_t) + 1, L'\0');
    DWORD capacity = static_cast<DWORD>(units.size() * sizeof(wchar_t));
    ok = RegQueryValueExW(key, nullptr, nullptr, &type, reinterpret_cast<LPBYTE>(units.data()), &capacity) ==
         ERROR_SUCCESS;
    if (ok) units.resize(capacity / sizeof(wchar_t));
  }
  RegCloseKey(key);
  if (!ok) return false;
  std::size_t end = units.find(L'\0');
  text = end == std::wstring::npos ? units : units.substr(0, end);
  return true;
}

}  // namespace zchost::detail

namespace {

using zchost::detail::classesDefaultString;

bool classesKeyExists(const std::wstring& path) {
  HKEY key = nullptr;
  if (RegOpenKeyExW(HKEY_CLASSES_ROOT, path.c_str(), 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS) return false;
  RegCloseKey(key);
  return true;
}

int hexDigit(wchar_t ch) {
  if (ch >= L'0' && ch <= L'9') return ch - L'0';
  if (ch >= L'a' && ch <= L'f') return ch - L'a' + 10;
  if (ch >= L'A' && ch <= L'F') return ch - L'A' + 10;
  return -1;
}

}  // namespace

HRESULT CLSIDFromString(LPCOLESTR text, LPCLSID clsid) {
  if (!clsid) return E_INVALIDARG;
  *clsid = GUID_NULL;
  if (!text) return CO_E_CLASSSTRING;
  std::wstring s(text);
  // {xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx}
  if (s.size() != 38 || s[0] != L'{' || s[37] != L'}' || s[9] != L'-' || s[14] != L'-' || s[19] != L'-' ||
      s[24] != L'-') {
    return CO_E_CLASSSTRING;
  }
  std::uint64_t digits[32];
  int n = 0;
  for (std::size_t i = 1; i < 37; ++i) {
    if (i == 9 || i == 14 || i == 19 || i == 24) continue;
    int d = hexDigit(s[i]);
    if (d < 0) return CO_E_CLASSSTRING;
    digits[n++] = static_cast<std::uint64_t>(d);
  }
  auto take = [&](int from, int count) {
    std::uint64_t v = 0;
    for (int k = 0; k < count; ++k) v = v << 4 | digits[from + k];
    return v;
  };
  GUID g;
  g.Data1 = static_cast<std::uint32_t>(take(0, 8));
  g.Data2 = static_cast<std::uint16_t>(take(8, 4));
  g.Data3 = static_cast<std::uint16_t>(take(12, 4));
  for (int k = 0; k < 8; ++k) g.Data4[k] = static_cast<std::uint8_t>(take(16 + 2 * k, 2));
  *clsid = g;
  return S_OK;
}

int StringFromGUID2(REFGUID guid, LPOLESTR buffer, int size) {
  if (!buffer || size < 39) return 0;
  CString text;
  text.Format(L"{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}", static_cast<unsigned>(guid.Data1),
              static_cast<unsigned>(guid.Data2), static_cast<unsigned>(guid.Data3), guid.Data4[0], guid.Data4[1],
              guid.Data4[2], guid.Data4[3], guid.Data4[4], guid.Data4[5], guid.Data4[6], guid.Data4[7]);
  std::copy(text.str().begin(), text.str().end(), buffer);
  buffer[38] = L'\0';
  return 39;
}

HRESULT CLSIDFromProgID(LPCOLESTR progId, LPCLSID clsid) {
  if (!clsid) return E_INVALIDARG;
  *clsid = GUID_NULL;
  if (!progId) return E_INVALIDARG;
  std::wstring name(progId);
  // A ProgID is one key name; the CurVer chain is followed a bounded number of steps.
  constexpr int kMaxCurVerSteps = 8;
  for (int step = 0; step <= kMaxCurVerSteps; ++step) {
    if (name.empty() || name.find(L'\\') != std::wstring::npos || !classesKeyExists(name)) return CO_E_CLASSSTRING;
    std::wstring text;
    if (classesDefaultString(name + L"\\CLSID", text)) return CLSIDFromString(text.c_str(), clsid);
    std::wstring next;
    if (!classesDefaultString(name + L"\\CurVer", next) || next.empty() ||
        zchost::detail::equalNoCase(next, name)) {
      return REGDB_E_CLASSNOTREG;
    }
    name = next;
  }
  return REGDB_E_CLASSNOTREG;
}

// ---------------------------------------------------------------------------

namespace {

struct ShellLog {
  std::mutex mutex;
  std::vector<zchost::ShellExecuteRecord> records;
};

ShellLog& shellLog() {
  static ShellLog instance;
  return instance;
}

}  // namespace

HINSTANCE ShellExecuteW(HWND owner, LPCWSTR verb, LPCWSTR file, LPCWSTR parameters, LPCWSTR directory, int show) {
  ShellLog& log = shellLog();
  std::lock_guard<std::mutex> lock(log.mutex);
  log.records.push_back(
      zchost::ShellExecuteRecord{CString(verb), CString(file), CString(parameters), CString(directory), show,
                                 parameters != nullptr});
  return reinterpret_cast<HINSTANCE>(static_cast<INT_PTR>(42));
}

namespace zchost {

std::vector<ShellExecuteRecord> shellExecuteRecords() {
  ShellLog& log = shellLog();
  std::lock_guard<std::mutex> lock(log.mutex);
  return log.records;
}

void clearShellExecuteRecords() {
  ShellLog& log = shellLog();
  std::lock_guard<std::mutex> lock(log.mutex);
  log.records.clear();
}

}  // namespace zchost

// ---------------------------------------------------------------------------

namespace {

std::atomic<int> liveItems{0};
std::atomic<long> liveTaskBlocks{0};
std::atomic<bool> allocatorAvailable{true};

// The shell's task allocator: frees shell items and plain blocks it gave out.
class ShellAllocator : public IMalloc {
 public:
  void* Alloc(SIZE_T bytes) override { return LocalAlloc(LMEM_ZEROINIT, bytes); }
  void Free(void* memory) override {
    if (!memory) return;
    std::lock_guard<std::mutex> lock(mutex_);
    if (items_.erase(memory)) {
      delete static_cast<ITEMIDLIST*>(memory);
      --liveItems;
      return;
    }
    if (blocks_.erase(memory)) --liveTaskBlocks;
    LocalFree(memory);
  }
  // A counted block of task memory.
  void* allocateBlock(SIZE_T bytes) {
    void* block = LocalAlloc(LMEM_ZEROINIT, bytes ? bytes : 1);
    if (!block) return nullptr;
    std::lock_guard<std::mutex> lock(mutex_);
    blocks_.emplace(block, true);
    ++liveTaskBlocks;
    return block;
  }
  ULONG AddRef() override { return ++refs_; }
  ULONG Release() override { return refs_ > 1 ? --refs_ : 1; }  // the allocator lives as long as the process

  ITEMIDLIST* newItem() {
    auto* item = new ITEMIDLIST;
    std::lock_guard<std::mutex> lock(mutex_);
    items_.emplace(item, true);
    ++liveItems;
    return item;
  }
  bool owns(const void* item) {
    std::lock_guard<std::mutex> lock(mutex_);
    return items_.count(const_cast<void*>(item)) != 0;
  }

 private:
  std::mutex mutex_;
  std::map<void*, bool> items_;
  std::map<void*, bool> blocks_;
  std::atomic<ULONG> refs_{1};
};

ShellAllocator& shellAllocator() {
  static ShellAllocator instance;
  return instance;
}

}  // namespace

PIDLIST_ABSOLUTE SHBrowseForFolderW(LPBROWSEINFOW info) {
  if (!info) return nullptr;
  zchost::recordFolderBrowser(zchost::FolderBrowserRecord{CString(info->lpszTitle), info->ulFlags,
                                                          info->hwndOwner != nullptr, info->pidlRoot != nullptr,
                                                          info->lpfn != nullptr});
  zchost::DialogAnswer answer;
  if (!zchost::takeDialogAnswer(answer) || answer.kind == zchost::DialogAnswer::kCancel) return nullptr;
  ITEMIDLIST* item = shellAllocator().newItem();
  item->fileSystem = answer.kind == zchost::DialogAnswer::kPath;
  if (item->fileSystem) {
    item->path = answer.text.str();
    std::size_t cut = item->path.find_last_of(L"\\/");
    item->displayName = cut == std::wstring::npos ? item->path : item->path.substr(cut + 1);
  } else {
    item->displayName = answer.text.str();
  }
  if (info->pszDisplayName) {
    std::wstring shown = item->displayName.substr(0, MAX_PATH - 1);
    std::copy(shown.begin(), shown.end(), info->pszDisplayName);
    info->pszDisplayName[shown.size()] = L'\0';
  }
  return item;
}

BOOL SHGetPathFromIDListW(PCIDLIST_ABSOLUTE item, LPWSTR path) {
  if (!path) return FALSE;
  path[0] = L'\0';
  if (!item || !shellAllocator().owns(item) || !item->fileSystem || item->path.size() >= MAX_PATH) return FALSE;
  std::copy(item->path.begin(), item->path.end(), path);
  path[item->path.size()] = L'\0';
  return TRUE;
}

HRESULT SHGetMalloc(LPMALLOC* malloc) {
  if (!malloc) return E_INVALIDARG;
  if (!allocatorAvailable) {
    *malloc = nullptr;
    return E_FAIL;
  }
  shellAllocator().AddRef();
  *malloc = &shellAllocator();
  return S_OK;
}

void CoTaskMemFree(LPVOID memory) { shellAllocator().Free(memory); }
LPVOID CoTaskMemAlloc(SIZE_T bytes) { return shellAllocator().allocateBlock(bytes); }

namespace zchost {

long liveTaskMemoryCount() { return liveTaskBlocks; }

int liveShellItemCount() { return liveItems; }
void setShellAllocatorAvailable(bool available) { allocatorAvailable = available; }

}  // namespace zchost

// ---------------------------------------------------------------------------

namespace {

IMAGELIST largeIcons{zchost::kLargeIconSize};
IMAGELIST smallIcons{zchost::kSmallIconSize};

struct ExtensionIcons {
  std::mutex mutex;
  std::map<std::wstring, int> indexes;
  int next = 100;
  int indexOf(const std::wstring& extension) {
    std::lock_guard<std::mutex> lock(mutex);
    auto it = indexes.find(zchost::detail::foldCase(extension));
    if (it != indexes.end()) return it->second;
    int index = next++;
    indexes.emplace(zchost::detail::foldCase(extension), index);
    return index;
  }
};

ExtensionIcons& extensionIcons() {
  static ExtensionIcons instance;
  return instance;
}

bool isDriveRoot(const std::wstring& path) {
  bool letter = path.size() >= 2 && ((path[0] >= L'A' && path[0] <= L'Z') || (path[0] >= L'a' && path[0] <= L'z')) &&
                path[1] == L':';
  return letter && (path.size() == 2 || (path.size() == 3 && (path[2] == L'\\' || path[2] == L'/')));
}

int fileIconIndex(const std::wstring& path) {
  std::size_t cut = path.find_last_of(L"\\/");
  std::wstring name = cut == std::wstring::npos ? path : path.substr(cut + 1);
  std::size_t dot = name.rfind(L'.');
  if (dot == std::wstring::npos || dot + 1 == name.size()) return 0;
  return extensionIcons().indexOf(name.substr(dot + 1));
}

}  // namespace

DWORD_PTR SHGetFileInfoW(LPCWSTR path, DWORD fileAttributes, SHFILEINFOW* info, UINT infoSize, UINT flags) {
  if (!path || !info || infoSize < sizeof(SHFILEINFOW)) return 0;
  std::wstring text(path);
  int index = 0;
  if (isDriveRoot(text)) {
    index = zchost::kDriveIconIndex;
  } else if (flags & SHGFI_USEFILEATTRIBUTES) {
    index = (fileAttributes & FILE_ATTRIBUTE_DIRECTORY) ? zchost::kFolderIconIndex : fileIconIndex(text);
  } else {
    struct stat st {};
    if (text.empty() || stat(zchost::diskPath(text).c_str(), &st) != 0) return 0;
    index = S_ISDIR(st.st_mode) ? zchost::kFolderIconIndex : fileIconIndex(text);
  }
  if (!(flags & SHGFI_SYSICONINDEX)) return 1;
  info->iIcon = index;
  return reinterpret_cast<DWORD_PTR>((flags & SHGFI_SMALLICON) ? &smallIcons : &largeIcons);
}

namespace zchost {

COLORREF systemIconColor(int index) {
  // A spread of distinct, never black colours.
  auto h = static_cast<std::uint32_t>(index) * 2654435761u;
  return RGB(static_cast<BYTE>(64 + (h >> 8) % 192), static_cast<BYTE>(64 + (h >> 16) % 192),
             static_cast<BYTE>(64 + (h >> 24) % 192));
}

}  // namespace zchost
