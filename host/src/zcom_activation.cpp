// In-process activation through the registry, the class objects registered
// in the process, and the class-id texts (see zcom.h).
#include <cwchar>
#include <mutex>
#include <string>
#include <vector>

#include "win_text.h"
#include "zcom.h"

namespace {

// Answers activation requests from one mutex-guarded table: a class object registered in the
// process comes first, then the DLL named by the class's registry entry. CoCreateInstance takes
// its factory from CoGetClassObject, so both follow the same search. Loaded modules stay in the
// table until CoFreeUnusedLibraries or CoUninitialize takes them out. Loading a DLL, querying
// interfaces and the final release of class objects happen outside the mutex, because such code
// may call back into these functions.
struct LoadedServer {
  std::wstring folded;  // the file's path, compared without regard to case
  HMODULE module = nullptr;
};

// Holds one reference to the class object, taken at registration and given back when the cookie is
// revoked.
struct RegisteredClass {
  CLSID clsid;
  IUnknown* classObject = nullptr;
  DWORD cookie = 0;
};

struct Activation {
  std::mutex mutex;
  std::vector<LoadedServer> servers;
  std::vector<RegisteredClass> classes;
  DWORD nextCookie = 1;
};

Activation& activation() {
  static Activation instance;
  return instance;
}

std::wstring clsidText(REFCLSID clsid) {
  // A GUID in braces takes 38 characters, 39 with the NUL, so the conversion fits.
  wchar_t text[40];
  StringFromGUID2(clsid, text, 40);
  return text;
}

// The copy comes from CoTaskMemAlloc, so the receiver frees it with CoTaskMemFree. On failure out
// is not written, which is why the callers set it to null first.
HRESULT taskString(const std::wstring& text, LPOLESTR* out) {
  auto* copy = static_cast<wchar_t*>(CoTaskMemAlloc((text.size() + 1) * sizeof(wchar_t)));
  if (!copy) return E_OUTOFMEMORY;
  std::wmemcpy(copy, text.c_str(), text.size() + 1);
  *out = copy;
  return S_OK;
}

// The module of the server file, loaded on first use and kept.
HMODULE serverModule(const std::wstring& path) {
  Activation& a = activation();
  const std::wstring folded = zchost::detail::foldCase(path);
  {
    std::lock_guard<std::mutex> lock(a.mutex);
    for (const LoadedServer& s : a.servers) {
      if (s.folded == folded) return s.module;
    }
  }
  // Loaded without the lock: DllMain runs inside this call, and the mutex is not recursive.
  HMODULE module = LoadLibraryW(path.c_str());
  if (!module) return nullptr;
  std::lock_guard<std::mutex> lock(a.mutex);
  // Another thread may have loaded the same file since the first search. The extra FreeLibrary
  // then drops only this call's count, so the table keeps one load per path.
  for (const LoadedServer& s : a.servers) {
    if (s.folded == folded) {
      FreeLibrary(module);
      return s.module;
    }
  }
  a.servers.push_back(LoadedServer{folded, module});
  return module;
}

}  // namespace

HRESULT StringFromCLSID(REFCLSID clsid, LPOLESTR* text) {
  if (!text) return E_INVALIDARG;
  *text = nullptr;
  return taskString(clsidText(clsid), text);
}

HRESULT ProgIDFromCLSID(REFCLSID clsid, LPOLESTR* progId) {
  if (!progId) return E_INVALIDARG;
  *progId = nullptr;
  std::wstring text;
  if (!zchost::detail::classesDefaultString(L"CLSID\\" + clsidText(clsid) + L"\\ProgID", text) || text.empty()) {
    return REGDB_E_CLASSNOTREG;
  }
  return taskString(text, progId);
}

HRESULT CoGetClassObject(REFCLSID clsid, DWORD context, void* reserved, REFIID iid, void** object) {
  if (!object) return E_INVALIDARG;
  *object = nullptr;
  Activation& a = activation();
  {
    std::unique_lock<std::mutex> lock(a.mutex);
    for (const RegisteredClass& c : a.classes) {
      if (c.clsid == clsid) {
        IUnknown* classObject = c.classObject;
        // Taken under the lock, this reference keeps the object alive if another thread revokes
        // the class before QueryInterface returns.
        classObject->AddRef();
        lock.unlock();
        HRESULT hr = classObject->QueryInterface(iid, object);
        classObject->Release();
        return hr;
      }
    }
  }
  // The context only decides whether a DLL may be used; a registered class object has already been
  // returned whatever it says.
  if (!(context & CLSCTX_INPROC_SERVER)) return REGDB_E_CLASSNOTREG;
  std::wstring path;
  const std::wstring key = L"CLSID\\" + clsidText(clsid) + L"\\InprocServer32";
  if (!zchost::detail::classesDefaultString(key, path) || path.empty()) return REGDB_E_CLASSNOTREG;
  HMODULE module = serverModule(path);
  if (!module) return CO_E_DLLNOTFOUND;
  FARPROC proc = GetProcAddress(module, "DllGetClassObject");
  if (!proc) return CO_E_ERRORINDLL;
  return reinterpret_cast<DllGetClassObjectFunc>(proc)(clsid, iid, object);
}

HRESULT CoCreateInstance(REFCLSID clsid, IUnknown* outer, DWORD context, REFIID iid, void** object) {
  if (!object) return E_INVALIDARG;
  *object = nullptr;
  IClassFactory* factory = nullptr;
  HRESULT hr = CoGetClassObject(clsid, context, nullptr, IID_IClassFactory, reinterpret_cast<void**>(&factory));
  if (FAILED(hr)) return hr;
  hr = factory->CreateInstance(outer, iid, object);
  // The factory goes whether or not the creation succeeded; a created object holds its own
  // reference.
  factory->Release();
  return hr;
}

// The same class may be registered more than once. The search then finds the earliest entry until
// that one is revoked.
HRESULT CoRegisterClassObject(REFCLSID clsid, IUnknown* classObject, DWORD context, DWORD flags, DWORD* cookie) {
  if (!classObject || !cookie) return E_INVALIDARG;
  Activation& a = activation();
  std::lock_guard<std::mutex> lock(a.mutex);
  classObject->AddRef();
  *cookie = a.nextCookie++;
  a.classes.push_back(RegisteredClass{clsid, classObject, *cookie});
  return S_OK;
}

HRESULT CoRevokeClassObject(DWORD cookie) {
  IUnknown* revoked = nullptr;
  {
    Activation& a = activation();
    std::lock_guard<std::mutex> lock(a.mutex);
    for (auto it = a.classes.begin(); it != a.classes.end(); ++it) {
      if (it->cookie == cookie) {
        revoked = it->classObject;
        a.classes.erase(it);
        break;
      }
    }
  }
  if (!revoked) return E_INVALIDARG;
  // Released after the lock ends, since this may be the last reference and run the object's
  // destructor.
  revoked->Release();
  return S_OK;
}

void CoFreeUnusedLibraries() {
  Activation& a = activation();
  // Iterating over a copy lets the loop erase from the shared table and call each DLL without the
  // lock.
  std::vector<LoadedServer> servers;
  {
    std::lock_guard<std::mutex> lock(a.mutex);
    servers = a.servers;
  }
  for (const LoadedServer& s : servers) {
    FARPROC proc = GetProcAddress(s.module, "DllCanUnloadNow");
    // A server without the export cannot say it is unused: it stays.
    if (!proc || reinterpret_cast<DllCanUnloadNowFunc>(proc)() != S_OK) continue;
    {
      std::lock_guard<std::mutex> lock(a.mutex);
      std::erase_if(a.servers, [&](const LoadedServer& kept) { return kept.module == s.module; });
    }
    FreeLibrary(s.module);
  }
}

HRESULT CoInitialize(LPVOID) { return S_OK; }

void CoUninitialize() {
  // The swap empties the table in one step. DllCanUnloadNow is not asked here, so objects from
  // these servers must be released beforehand.
  std::vector<LoadedServer> servers;
  {
    Activation& a = activation();
    std::lock_guard<std::mutex> lock(a.mutex);
    servers.swap(a.servers);
  }
  for (const LoadedServer& s : servers) FreeLibrary(s.module);
}

std::size_t zchost::loadedComServerCount() {
  Activation& a = activation();
  std::lock_guard<std::mutex> lock(a.mutex);
  return a.servers.size();
}
