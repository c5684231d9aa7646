// ATL's error reporting and type-library registration: see atl_registrar.h.
#include "atl_registrar.h"
#include "zcoleauto.h"

namespace {

std::wstring moduleFile(HINSTANCE module) {
  wchar_t path[MAX_PATH * 4];
  const DWORD length = GetModuleFileNameW(module, path, MAX_PATH * 4);
  return length > 0 && length < MAX_PATH * 4 ? std::wstring(path, length) : std::wstring();
}

// The per-user function of OLE Automation, looked up by name in its library.
template <class Func>
Func perUserFunction(const char* name) {
  HMODULE library = GetModuleHandleW(kOleAutomationModule);
  return library ? reinterpret_cast<Func>(GetProcAddress(library, name)) : nullptr;
}

}  // namespace

HRESULT AtlReportError(REFCLSID clsid, LPCOLESTR description, REFIID iid, HRESULT code) {
  ICreateErrorInfo* create = nullptr;
  if (SUCCEEDED(CreateErrorInfo(&create))) {
    create->SetGUID(iid);
    LPOLESTR progId = nullptr;
    if (SUCCEEDED(ProgIDFromCLSID(clsid, &progId))) {
      create->SetSource(progId);
      CoTaskMemFree(progId);
    }
    create->SetDescription(const_cast<LPOLESTR>(description));
    IErrorInfo* info = nullptr;
    if (SUCCEEDED(create->QueryInterface(IID_IErrorInfo, reinterpret_cast<void**>(&info)))) {
      SetErrorInfo(0, info);
      info->Release();
    }
    create->Release();
  }
  return code == 0 ? DISP_E_EXCEPTION : code;
}

HRESULT AtlRegisterTypeLib(HINSTANCE module, LPCOLESTR) {
  std::wstring path = moduleFile(module);
  if (path.empty()) return E_UNEXPECTED;
  ITypeLib* library = nullptr;
  HRESULT hr = LoadTypeLib(path.c_str(), &library);
  if (FAILED(hr)) return hr;
  const std::size_t cut = path.find_last_of(L"\\/");
  std::wstring folder = cut == std::wstring::npos ? std::wstring() : path.substr(0, cut);
  bool perUser = false;
  AtlGetPerUserRegistration(&perUser);
  auto forUser = perUser ? perUserFunction<RegisterTypeLibForUserFunc>("RegisterTypeLibForUser") : nullptr;
  hr = forUser ? forUser(library, path.data(), folder.data()) : RegisterTypeLib(library, path.c_str(), folder.c_str());
  library->Release();
  return hr;
}

HRESULT AtlUnRegisterTypeLib(HINSTANCE module, LPCOLESTR) {
  const std::wstring path = moduleFile(module);
  if (path.empty()) return E_UNEXPECTED;
  ITypeLib* library = nullptr;
  HRESULT hr = LoadTypeLib(path.c_str(), &library);
  if (FAILED(hr)) return hr;
  TLIBATTR* a = nullptr;
  hr = library->GetLibAttr(&a);
  if (SUCCEEDED(hr)) {
    bool perUser = false;
    AtlGetPerUserRegistration(&perUser);
    auto forUser = perUser ? perUserFunction<UnRegisterTypeLibForUserFunc>("UnRegisterTypeLibForUser") : nullptr;
    hr = forUser ? forUser(a->guid, a->wMajorVerNum, a->wMinorVerNum, a->lcid, a->syskind)
                 : UnRegisterTypeLib(a->guid, a->wMajorVerNum, a->wMinorVerNum, a->lcid, a->syskind);
    library->ReleaseTLibAttr(a);
  }
  library->Release();
  return hr;
}
