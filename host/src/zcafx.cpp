// MFC's module state, application object and OLE support: see zcafx.h.
#include "zcafx.h"

#include "atl_registrar.h"

namespace {

AFX_MODULE_STATE& appState() {
  static AFX_MODULE_STATE state;
  return state;
}

thread_local AFX_MODULE_STATE* currentState = nullptr;

std::wstring moduleFile(HINSTANCE instance) {
  wchar_t path[MAX_PATH * 4];
  const DWORD length = GetModuleFileNameW(instance, path, MAX_PATH * 4);
  if (length == 0 || length >= MAX_PATH * 4) return L"";
  return std::wstring(path, length);
}

}  // namespace

AFX_MODULE_STATE* AfxGetAppModuleState() { return &appState(); }
AFX_MODULE_STATE* AfxGetModuleState() { return currentState ? currentState : &appState(); }

AFX_MODULE_STATE* AfxSetModuleState(AFX_MODULE_STATE* state) {
  AFX_MODULE_STATE* previous = AfxGetModuleState();
  currentState = state;
  if (state) ++state->m_nSwitches;
  return previous;
}

AFX_MAINTAIN_STATE2::AFX_MAINTAIN_STATE2(AFX_MODULE_STATE* state) : previous_(AfxSetModuleState(state)) {}
AFX_MAINTAIN_STATE2::~AFX_MAINTAIN_STATE2() { currentState = previous_ == &appState() ? nullptr : previous_; }

void zchost::resolveModuleState(AFX_MODULE_STATE* state) {
  if (!state || state->m_hCurrentInstanceHandle || !state->m_pModuleAddress) return;
  HMODULE module = nullptr;
  if (GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                         static_cast<LPCWSTR>(state->m_pModuleAddress), &module)) {
    state->m_hCurrentInstanceHandle = module;
    if (!state->m_hCurrentResourceHandle) state->m_hCurrentResourceHandle = module;
  }
}

HINSTANCE AfxGetInstanceHandle() {
  AFX_MODULE_STATE* state = AfxGetModuleState();
  return state == &appState() ? GetModuleHandleW(nullptr) : state->m_hCurrentInstanceHandle;
}

CWinApp::CWinApp(const wchar_t* appName) : m_pszAppName(appName) {}
CWinApp::~CWinApp() = default;
BOOL CWinApp::InitInstance() {
  ++m_nInitCalls;
  return TRUE;
}
int CWinApp::ExitInstance() { return 0; }

CWinApp* AfxGetApp() { return AfxGetModuleState()->m_pCurrentWinApp; }

AfxDllEntry::AfxDllEntry(AFX_MODULE_STATE* state, CWinApp& app) : state_(state), app_(app) {
  AFX_MANAGE_STATE(state_);
  state_->m_pCurrentWinApp = &app_;
  app_.m_hInstance = state_->m_hCurrentInstanceHandle;
  app_.InitInstance();
}

AfxDllEntry::~AfxDllEntry() {
  AFX_MANAGE_STATE(state_);
  app_.ExitInstance();
  state_->m_pCurrentWinApp = nullptr;
}

void AfxOleLockApp() { ++AfxGetModuleState()->m_nObjectCount; }
void AfxOleUnlockApp() { --AfxGetModuleState()->m_nObjectCount; }
BOOL AfxOleCanExit() { return AfxGetModuleState()->m_nObjectCount <= 0; }

HRESULT AfxDllGetClassObject(REFCLSID, REFIID, LPVOID* object) {
  if (object) *object = nullptr;
  return CLASS_E_CLASSNOTAVAILABLE;
}

HRESULT AfxDllCanUnloadNow() { return AfxOleCanExit() ? S_OK : S_FALSE; }

BOOL COleObjectFactory::RegisterAll() { return TRUE; }
void COleObjectFactory::RevokeAll() {}
BOOL COleObjectFactory::UpdateRegistryAll(BOOL) { return TRUE; }

BOOL AfxOleRegisterTypeLib(HINSTANCE instance, REFGUID libid, LPCWSTR fileName, LPCWSTR helpDir) {
  const std::wstring path = fileName ? std::wstring(fileName) : moduleFile(instance);
  if (path.empty()) return FALSE;
  ITypeLib* library = nullptr;
  if (FAILED(LoadTypeLib(path.c_str(), &library))) return FALSE;
  TLIBATTR* attributes = nullptr;
  bool ok = SUCCEEDED(library->GetLibAttr(&attributes)) && attributes->guid == libid;
  if (attributes) library->ReleaseTLibAttr(attributes);
  bool perUser = false;
  AtlGetPerUserRegistration(&perUser);
  std::wstring file = path, folder = helpDir ? std::wstring(helpDir) : std::wstring();
  if (ok) {
    ok = SUCCEEDED(perUser ? RegisterTypeLibForUser(library, file.data(), helpDir ? folder.data() : nullptr)
                           : RegisterTypeLib(library, file.c_str(), helpDir));
  }
  library->Release();
  return ok ? TRUE : FALSE;
}

BOOL AfxOleUnregisterTypeLib(REFGUID libid, WORD majorVersion, WORD minorVersion, LCID locale) {
  bool perUser = false;
  AtlGetPerUserRegistration(&perUser);
  const HRESULT hr = perUser ? UnRegisterTypeLibForUser(libid, majorVersion, minorVersion, locale, SYS_WIN64)
                             : UnRegisterTypeLib(libid, majorVersion, minorVersion, locale, SYS_WIN64);
  return SUCCEEDED(hr) || hr == TYPE_E_LIBNOTREGISTERED ? TRUE : FALSE;
}
