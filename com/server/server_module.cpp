// The server module "VelmoraDBCom.dll": its application object, its ATL
// module with the class list, and its exports.
#include <vector>

#include "class_list.h"
#include "server_data.h"

AFX_DEFINE_STATIC_MODULE_STATE()

namespace {

// The entries of the built wrapper classes, in list order; made while the
// module object is made, so they outlive it.
const std::vector<_ATL_OBJMAP_ENTRY*>& classEntries() {
  static const std::vector<_ATL_OBJMAP_ENTRY*> entries = [] {
    std::vector<_ATL_OBJMAP_ENTRY*> list;
    for (velmora::com::WrapperClass* w : velmora::com::wrapperClasses()) list.push_back(&w->entry);
    return list;
  }();
  return entries;
}

// The ATL module: the class list, the library id and the application id.
class CVelmoraDBComModule : public CAtlMfcModuleT<CVelmoraDBComModule> {
 public:
  CVelmoraDBComModule() { m_objectMap = classEntries(); }
  // "APPID" besides the module's own replacements.
  HRESULT AddCommonRGSReplacements(CRegObject* registrar) override {
    HRESULT hr = CAtlMfcModuleT<CVelmoraDBComModule>::AddCommonRGSReplacements(registrar);
    if (SUCCEEDED(hr)) hr = registrar->AddReplacement(L"APPID", velmora::com::guidText(APPID_VelmoraDBCom).c_str());
    return hr;
  }
  // Runs the application-id script.
  HRESULT UpdateRegistryAppId(BOOL registering) { return UpdateRegistryFromResource(kAppIdScript, registering); }

  static constexpr const GUID& m_libid = LIBID_VelmoraDBCom;
};

CVelmoraDBComModule _AtlModule;

// The application object: nothing of its own but its start.
class CVelmoraDBComApp : public CWinApp {
 public:
  BOOL InitInstance() override {
    CWinApp::InitInstance();
    COleObjectFactory::RegisterAll();
    return TRUE;
  }
};

CVelmoraDBComApp theApp;

}  // namespace

AFX_DEFINE_DLL_ENTRY(theApp)

#define VELMORA_COM_EXPORT extern "C" __attribute__((visibility("default")))

VELMORA_COM_EXPORT HRESULT DllGetClassObject(REFCLSID clsid, REFIID iid, LPVOID* object) {
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  const HRESULT hr = _AtlModule.DllGetClassObject(clsid, iid, object);
  if (hr == S_OK) return S_OK;
  return AfxDllGetClassObject(clsid, iid, object);
}

VELMORA_COM_EXPORT HRESULT DllCanUnloadNow() {
  if (_AtlModule.GetLockCount() > 0) return S_FALSE;
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  return AfxDllCanUnloadNow();
}

VELMORA_COM_EXPORT HRESULT DllRegisterServer() {
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  _AtlModule.UpdateRegistryAppId(TRUE);  // its result does not count
  HRESULT hr = _AtlModule.DllRegisterServer(TRUE);
  if (hr != S_OK) return hr;
  if (!AfxOleRegisterTypeLib(AfxGetInstanceHandle(), LIBID_VelmoraDBCom)) return SELFREG_E_TYPELIB;
  if (!COleObjectFactory::UpdateRegistryAll(TRUE)) return SELFREG_E_CLASS;
  return S_OK;
}

VELMORA_COM_EXPORT HRESULT DllUnregisterServer() {
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  _AtlModule.UpdateRegistryAppId(FALSE);
  HRESULT hr = _AtlModule.DllUnregisterServer(TRUE);
  if (hr != S_OK) return hr;
  if (!AfxOleUnregisterTypeLib(LIBID_VelmoraDBCom, 1, 0, 0)) return SELFREG_E_TYPELIB;
  if (!COleObjectFactory::UpdateRegistryAll(FALSE)) return SELFREG_E_CLASS;
  return S_OK;
}

// The plug-in's way of registering the server: for the current user, for
// the rest of the process.
VELMORA_COM_EXPORT HRESULT SetUp() {
  AtlSetPerUserRegistration(true);
  return DllRegisterServer();
}
