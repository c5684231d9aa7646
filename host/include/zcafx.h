// MFC's application object and module state, and its OLE support as far as
// an in-process server built on MFC uses it.
//
// Module state: each module that runs framework code keeps a state of its
// own (its instance and resource handles, its application object, the count
// of its live OLE objects). The thread's current state is the host
// program's until a module switches to its own (AFX_MANAGE_STATE, restored
// at the end of the scope). A module defines its state once, in one of its
// sources, with AFX_DEFINE_STATIC_MODULE_STATE(); the module is built with
// hidden symbols, so that every module's AfxGetStaticModuleState stays its
// own. A module's handles are found from its own address on first use.
//
// A regular library's entry: AFX_DEFINE_DLL_ENTRY(theApp) after the
// application object runs the application's InitInstance when the library is
// loaded (under the module's state) and ExitInstance when it is unloaded.
#pragma once

#include "zcoleauto.h"
#include "zcwin.h"

class CWinApp;

struct AFX_MODULE_STATE {
  HINSTANCE m_hCurrentInstanceHandle = nullptr;
  HINSTANCE m_hCurrentResourceHandle = nullptr;
  CWinApp* m_pCurrentWinApp = nullptr;
  long m_nObjectCount = 0;  // live OLE objects and locks of the module
  BOOL m_bDLL = FALSE;
  // Where the module's handles are found from (an address of the module);
  // null for the host program's state.
  const void* m_pModuleAddress = nullptr;
  // How often this state was switched in (for tests).
  long m_nSwitches = 0;
};

// The thread's current state; the host program's when no module switched.
AFX_MODULE_STATE* AfxGetModuleState();
// The host program's state.
AFX_MODULE_STATE* AfxGetAppModuleState();
// Makes the state current and returns the one it replaces.
AFX_MODULE_STATE* AfxSetModuleState(AFX_MODULE_STATE* state);
// The state of the calling module: defined by each module (see above).
AFX_MODULE_STATE* AfxGetStaticModuleState();

// Switches to a state for the life of the object.
class AFX_MAINTAIN_STATE2 {
 public:
  explicit AFX_MAINTAIN_STATE2(AFX_MODULE_STATE* state);
  ~AFX_MAINTAIN_STATE2();
  AFX_MAINTAIN_STATE2(const AFX_MAINTAIN_STATE2&) = delete;
  AFX_MAINTAIN_STATE2& operator=(const AFX_MAINTAIN_STATE2&) = delete;

 private:
  AFX_MODULE_STATE* previous_;
};
#define AFX_MANAGE_STATE(p) AFX_MAINTAIN_STATE2 _ctlState(p)

namespace zchost {
// Fills a module state's handles from its address once the module is known.
void resolveModuleState(AFX_MODULE_STATE* state);
}  // namespace zchost

#define AFX_DEFINE_STATIC_MODULE_STATE()                                           \
  AFX_MODULE_STATE* AfxGetStaticModuleState() {                                     \
    static AFX_MODULE_STATE state{nullptr, nullptr, nullptr, 0, TRUE, nullptr, 0}; \
    state.m_pModuleAddress = reinterpret_cast<const void*>(&AfxGetStaticModuleState); \
    zchost::resolveModuleState(&state);                                             \
    return &state;                                                                  \
  }

// The current state's instance handle (the host program's for its state).
HINSTANCE AfxGetInstanceHandle();

// The application object of a module (one per module); the module's entry
// (AfxDllEntry) makes it the application of the module's state.
class CWinApp {
 public:
  explicit CWinApp(const wchar_t* appName = nullptr);
  virtual ~CWinApp();
  CWinApp(const CWinApp&) = delete;
  CWinApp& operator=(const CWinApp&) = delete;

  // TRUE: the base has nothing to set up.
  virtual BOOL InitInstance();
  virtual int ExitInstance();

  const wchar_t* m_pszAppName = nullptr;
  HINSTANCE m_hInstance = nullptr;
  // How often InitInstance of the base ran (for tests).
  int m_nInitCalls = 0;
};
// The current state's application object.
CWinApp* AfxGetApp();

// A library's entry: runs the application's InitInstance at load and its
// ExitInstance at unload, under the module's state.
class AfxDllEntry {
 public:
  AfxDllEntry(AFX_MODULE_STATE* state, CWinApp& app);
  ~AfxDllEntry();
  AfxDllEntry(const AfxDllEntry&) = delete;
  AfxDllEntry& operator=(const AfxDllEntry&) = delete;

 private:
  AFX_MODULE_STATE* state_;
  CWinApp& app_;
};
#define AFX_DEFINE_DLL_ENTRY(app) \
  namespace {                     \
  AfxDllEntry afxDllEntry_(AfxGetStaticModuleState(), app); \
  }

// OLE objects of the current module.
void AfxOleLockApp();
void AfxOleUnlockApp();
// TRUE when the current module holds no live object.
BOOL AfxOleCanExit();

// The framework's own class objects. A module here has none: every class id
// is CLASS_E_CLASSNOTAVAILABLE, and registering or updating all of them
// succeeds with nothing to do.
HRESULT AfxDllGetClassObject(REFCLSID clsid, REFIID iid, LPVOID* object);
// S_OK when the current module holds no live object, else S_FALSE.
HRESULT AfxDllCanUnloadNow();
class COleObjectFactory {
 public:
  static BOOL RegisterAll();
  static void RevokeAll();
  static BOOL UpdateRegistryAll(BOOL registering = TRUE);
};

// Registers the type library of the module (its TYPELIB 1 resource, or the
// file given) under the library id it must have; with per-user registration
// on (AtlSetPerUserRegistration) it is registered for the current user
// only, as the ATL registration does, so that nothing lands machine-wide.
// FALSE when the library does not load, has another id, or registration fails.
BOOL AfxOleRegisterTypeLib(HINSTANCE instance, REFGUID libid, LPCWSTR fileName = nullptr, LPCWSTR helpDir = nullptr);
// Removes the registration of that library version (per user or
// machine-wide, as above). A version that is not registered (any more) has
// nothing to remove: TRUE.
BOOL AfxOleUnregisterTypeLib(REFGUID libid, WORD majorVersion = 0, WORD minorVersion = 0, LCID locale = 0);
