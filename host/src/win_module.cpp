// Modules and the thread's last error: the module table over the dynamic
// loader, and GetModuleHandleW / GetModuleFileNameW / LoadLibraryW /
// GetProcAddress / FreeLibrary.
#include <dlfcn.h>
#include <unistd.h>

#include <cstring>
#include <mutex>
#include <string>
#include <vector>

#include "win_text.h"
#include "zcwin.h"

namespace {

// One code per thread, so a failure on one thread does not overwrite what another is about to
// read. The functions below set it only when they fail, so after a success it still holds the
// earlier code.
thread_local DWORD lastError = 0;

// One entry per loader handle. Two independent claims keep it in the table, the registration and
// the LoadLibraryW count, and it is erased once both are gone.
struct Module {
  std::wstring path;
  void* handle = nullptr;
  int libraryRefs = 0;      // LoadLibraryW calls not yet freed
  bool registered = false;  // announced by the host's application loader
};

// The state shared by the functions below. Hold the mutex while using modules, hostPath or a
// pointer from find: adding or erasing an entry can move the others, so such a pointer must not
// outlive the lock. The host program is kept apart from modules, so find does not return it and
// callers compare with hostHandle themselves.
struct ModuleTable {
  std::mutex mutex;
  std::vector<Module> modules;
  std::wstring hostPath;
  void* hostHandle = nullptr;

  ModuleTable() {
    hostHandle = dlopen(nullptr, RTLD_NOW);
    char buffer[4096];
    // readlink adds no terminator, so the string is built from the returned length. If it fails,
    // hostPath stays empty until setHostProgramPath gives one.
    ssize_t n = readlink("/proc/self/exe", buffer, sizeof(buffer) - 1);
    if (n > 0) hostPath = zchost::fromUtf8(std::string(buffer, static_cast<std::size_t>(n)));
  }
  Module* find(void* handle) {
    for (Module& m : modules) {
      if (m.handle == handle) return &m;
    }
    return nullptr;
  }
};

ModuleTable& table() {
  // Built on first use, so it is ready even for a call made while other static objects are still
  // being constructed; the language makes this initialisation thread-safe.
  static ModuleTable instance;
  return instance;
}

std::wstring withBackslashes(std::wstring text) {
  for (wchar_t& ch : text) {
    if (ch == L'/') ch = L'\\';
  }
  return text;
}

std::wstring lastComponent(const std::wstring& path) {
  // Accepts both kinds of separator; a path that ends in one yields an empty name.
  std::size_t cut = path.find_last_of(L"\\/");
  return cut == std::wstring::npos ? path : path.substr(cut + 1);
}

// Whether a module of this path answers to the name GetModuleHandleW was
// given: the full path when the name has a separator, else the file name;
// a name without an extension means ".dll", as on Windows.
bool answersTo(const std::wstring& modulePath, std::wstring name) {
  using zchost::detail::equalNoCase;
  // The extension is looked for in the last component only, so a dot in a folder name does not
  // count: "v1.2/foo" becomes "v1.2/foo.dll".
  std::wstring file = lastComponent(name);
  if (file.find(L'.') == std::wstring::npos) name += L".dll";
  else if (!file.empty() && file.back() == L'.') name.pop_back();  // "name." means: no extension
  if (name.find_first_of(L"\\/") != std::wstring::npos) {
    return equalNoCase(withBackslashes(modulePath), withBackslashes(name));
  }
  return equalNoCase(lastComponent(modulePath), name);
}

HMODULE toModule(void* handle) { return static_cast<HMODULE>(handle); }

}  // namespace

DWORD GetLastError() { return lastError; }
void SetLastError(DWORD code) { lastError = code; }

HMODULE GetModuleHandleW(LPCWSTR moduleName) {
  ModuleTable& t = table();
  // The mutex is not recursive, so no function that locks the table may be called while it is
  // held; SetLastError does not lock.
  std::lock_guard<std::mutex> lock(t.mutex);
  if (!moduleName) return toModule(t.hostHandle);
  std::wstring name(moduleName);
  // An empty name must not reach answersTo, which would turn it into ".dll".
  if (!name.empty()) {
    for (const Module& m : t.modules) {
      // Loaded modules are tried before the host program, in the order they were added. No
      // reference is taken, so the handle is good only while something else keeps the module
      // loaded.
      if ((m.registered || m.libraryRefs > 0) && answersTo(m.path, name)) return toModule(m.handle);
    }
    if (!t.hostPath.empty() && answersTo(t.hostPath, name)) return toModule(t.hostHandle);
  }
  SetLastError(static_cast<DWORD>(ERROR_MOD_NOT_FOUND));
  return nullptr;
}

BOOL GetModuleHandleExW(DWORD flags, LPCWSTR moduleName, HMODULE* module) {
  if (!module) {
    SetLastError(static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    return FALSE;
  }
  *module = nullptr;
  // Without the flag the lookup is by name, and GetModuleHandleW sets the error. It takes the lock
  // itself, so it has to run before this function does.
  if (!(flags & GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS)) {
    *module = GetModuleHandleW(moduleName);
    return *module != nullptr;
  }
  Dl_info info{};
  void* handle = nullptr;
  // With the flag, moduleName is not text but an address inside some module.
  if (moduleName && dladdr(moduleName, &info) && info.dli_fname) {
    // The loader's handle of the object that holds the address.
    handle = dlopen(info.dli_fname, RTLD_NOW | RTLD_NOLOAD);
    // RTLD_NOLOAD loads nothing but still adds a reference, which is given back at once. The
    // handle is used afterwards only as a key to look up.
    if (handle) dlclose(handle);
  }
  ModuleTable& t = table();
  std::lock_guard<std::mutex> lock(t.mutex);
  // An object the loader knows but the table does not, such as a system library nobody announced,
  // is reported as not found.
  if (handle && (handle == t.hostHandle || t.find(handle))) {
    *module = toModule(handle);
    return TRUE;
  }
  SetLastError(static_cast<DWORD>(ERROR_MOD_NOT_FOUND));
  return FALSE;
}

DWORD GetModuleFileNameW(HMODULE module, LPWSTR fileName, DWORD size) {
  std::wstring path;
  {
    // The path is copied under the lock, so the caller's buffer is filled after the lock is
    // released.
    ModuleTable& t = table();
    std::lock_guard<std::mutex> lock(t.mutex);
    if (!module || module == toModule(t.hostHandle)) {
      path = t.hostPath;
    } else if (const Module* m = t.find(module)) {
      path = m->path;
    } else {
      SetLastError(static_cast<DWORD>(ERROR_MOD_NOT_FOUND));
      return 0;
    }
  }
  if (size == 0 || !fileName) {
    SetLastError(static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
    return 0;
  }
  // A path of exactly size characters is cut too, because the terminator needs a place: 10
  // characters into a buffer of 10 store 9 and return 10. A full copy returns the length without
  // the terminator, which is always below size.
  if (path.size() >= size) {
    // Truncated as Windows truncates: size - 1 characters and a terminator.
    std::copy(path.begin(), path.begin() + (size - 1), fileName);
    fileName[size - 1] = L'\0';
    SetLastError(static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
    return size;
  }
  std::copy(path.begin(), path.end(), fileName);
  fileName[path.size()] = L'\0';
  return static_cast<DWORD>(path.size());
}

HMODULE LoadLibraryW(LPCWSTR fileName) {
  if (!fileName || !*fileName) {
    SetLastError(static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    return nullptr;
  }
  std::wstring path(fileName);
  // The loader knows only forward slashes as separators. The converted path is also the one stored
  // in the table.
  for (wchar_t& ch : path) {
    if (ch == L'\\') ch = L'/';
  }
  // Runs before the lock is taken: the library's initialisers run inside dlopen and may call the
  // functions here, which would then block on the mutex. RTLD_NOW makes an unresolved symbol fail
  // here and not at a later call.
  void* handle = dlopen(zchost::toUtf8(path).c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    SetLastError(static_cast<DWORD>(ERROR_MOD_NOT_FOUND));
    return nullptr;
  }
  ModuleTable& t = table();
  std::lock_guard<std::mutex> lock(t.mutex);
  if (handle == t.hostHandle) {
    // Gives back the reference just taken, since FreeLibrary does nothing for the host program.
    dlclose(handle);
    return toModule(t.hostHandle);
  }
  // dlopen returns the same handle for a library that is already loaded, so repeated loads, and
  // modules the application loader announced, share one entry. Each load adds one to libraryRefs,
  // to match the dlclose in FreeLibrary.
  Module* m = t.find(handle);
  if (!m) {
    t.modules.push_back(Module{path, handle, 0, false});
    m = &t.modules.back();
  }
  ++m->libraryRefs;
  return toModule(handle);
}

FARPROC GetProcAddress(HMODULE module, LPCSTR procName) {
  void* handle = nullptr;
  {
    ModuleTable& t = table();
    std::lock_guard<std::mutex> lock(t.mutex);
    // Only handles the table knows go on to dlsym, which cannot be relied on to reject an
    // arbitrary pointer. The lock ends before the lookup, so the caller must keep the module
    // loaded meanwhile.
    if (module && (module == toModule(t.hostHandle) || t.find(module))) handle = module;
  }
  if (!handle) {
    SetLastError(static_cast<DWORD>(ERROR_INVALID_HANDLE));
    return nullptr;
  }
  // Exports by ordinal (a "name" below 65536) are not supported.
  if (!procName || reinterpret_cast<ULONG_PTR>(procName) < 0x10000u) {
    SetLastError(static_cast<DWORD>(ERROR_PROC_NOT_FOUND));
    return nullptr;
  }
  void* symbol = dlsym(handle, procName);
  if (!symbol) {
    SetLastError(static_cast<DWORD>(ERROR_PROC_NOT_FOUND));
    return nullptr;
  }
  FARPROC proc = nullptr;
  static_assert(sizeof(proc) == sizeof(symbol));
  // Copies the bits, because C++ does not guarantee a cast from an object pointer to a function
  // pointer; the assertion above makes sure the sizes match.
  std::memcpy(&proc, &symbol, sizeof(proc));
  return proc;
}

BOOL FreeLibrary(HMODULE module) {
  ModuleTable& t = table();
  std::lock_guard<std::mutex> lock(t.mutex);
  if (module && module == toModule(t.hostHandle)) return TRUE;
  Module* m = module ? t.find(module) : nullptr;
  if (!m) {
    SetLastError(static_cast<DWORD>(ERROR_INVALID_HANDLE));
    return FALSE;
  }
  // A module the application loader owns stays loaded; only references
  // taken through LoadLibraryW are released.
  if (m->libraryRefs == 0) return TRUE;
  --m->libraryRefs;
  dlclose(m->handle);
  // Comes last because m points into the vector and is invalid after the erase. A registered
  // module keeps its entry even at zero references.
  if (m->libraryRefs == 0 && !m->registered) t.modules.erase(t.modules.begin() + (m - t.modules.data()));
  return TRUE;
}

namespace zchost {

// Takes no loader reference: the caller goes on owning the handle and has to unregister it. If
// LoadLibraryW already made an entry, its count is kept and only the path and the flag change.
void registerLoadedModule(const wchar_t* path, void* handle) {
  if (!handle) return;
  ModuleTable& t = table();
  std::lock_guard<std::mutex> lock(t.mutex);
  Module* m = t.find(handle);
  if (!m) {
    t.modules.push_back(Module{});
    m = &t.modules.back();
    m->handle = handle;
  }
  m->path = path ? path : L"";
  m->registered = true;
}

void unregisterLoadedModule(void* handle) {
  ModuleTable& t = table();
  std::lock_guard<std::mutex> lock(t.mutex);
  Module* m = t.find(handle);
  if (!m) return;
  m->registered = false;
  // If LoadLibraryW references remain, the entry stays, and the FreeLibrary call that drops the
  // last one erases it.
  if (m->libraryRefs == 0) t.modules.erase(t.modules.begin() + (m - t.modules.data()));
}

void setHostProgramPath(const wchar_t* path) {
  ModuleTable& t = table();
  std::lock_guard<std::mutex> lock(t.mutex);
  // A null path clears the name, after which GetModuleHandleW finds the host program only by a
  // null name.
  t.hostPath = path ? path : L"";
}

}  // namespace zchost
