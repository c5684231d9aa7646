// What the server's tests share: the server loaded as a host loads it and
// registered for the current user, the plug-in's classes registered by the
// test itself, a drawing, the plug-in's demand-load record (so the palette
// finds the language pack beside it), calls by name through IDispatch, and
// the live counts checked when the server is gone again.
#pragma once

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <filesystem>
#include <string>
#include <vector>

#include "aldrich_trousers.h"
#include "apuzo_skirt.h"
#include "atl_registrar.h"
#include "banana_skirt.h"
#include "base_skirt.h"
#include "base_trousers.h"
#include "bell_skirt.h"
#include "blouse.h"
#include "blouse_base.h"
#include "blouse_notuck.h"
#include "blouse_simple.h"
#include "circle_skirts.h"
#include "dress_base.h"
#include "dynamic_grid.h"
#include "ignatowski_skirt.h"
#include "jeans.h"
#include "kimono.h"
#include "kowalczyk_skirt.h"
#include "leggins.h"
#include "muller_skirt.h"
#include "muller_trousers.h"
#include "parafianowicz_skirt.h"
#include "parafianowicz_trousers.h"
#include "princesse.h"
#include "shirt_base.h"
#include "win_resource.h"
#include "zcax.h"
#include "zcopm.h"
#include "zcrxrt.h"

namespace comtest {

inline std::wstring serverPath() { return zchost::fromUtf8(VELMORA_COM_SERVER_PATH); }
// The folder of the server, the language pack and the plug-in module.
inline std::wstring binFolder() {
  const std::wstring pack = zchost::fromUtf8(VELMORA_LANGUAGE_PACK_PATH);
  return pack.substr(0, pack.find_last_of(L'/') + 1);
}

inline std::wstring guidText(REFGUID guid) {
  wchar_t text[40];
  StringFromGUID2(guid, text, 40);
  return text;
}

inline std::vector<std::wstring> listing(const std::wstring& key) {
  std::vector<std::wstring> lines;
  if (!zchost::registryListing(key, lines)) lines.push_back(L"<absent>");
  return lines;
}

// Writes the plug-in's demand-load record with this module path.
inline void writePluginRecord(const std::wstring& modulePath) {
  ZcadAppInfo record;
  record.setAppName(L"VelmoraGridsDB");
  record.setModuleName(modulePath.c_str());
  record.setAppDesc(L"Wevanta Dynamic grids DB");
  record.setLoadReason(static_cast<ZcadApp::LoadReasons>(9));
  record.writeToRegistry();
}

// The live counts when constructed; expectNoneLeft checks they are back.
struct LiveCounts {
  long bstrs = zchost::liveBstrCount();
  long blocks = zchost::liveTaskMemoryCount();
  long arrays = zchost::liveSafeArrayCount();
  long objects = zchost::liveComObjectCount();
  std::size_t heap = zcHeapLiveBlocks();
  void expectNoneLeft(bool heapToo = true) const {
    EXPECT_EQ(zchost::liveBstrCount(), bstrs) << "strings";
    EXPECT_EQ(zchost::liveTaskMemoryCount(), blocks) << "task memory";
    EXPECT_EQ(zchost::liveSafeArrayCount(), arrays) << "arrays";
    EXPECT_EQ(zchost::liveComObjectCount(), objects) << "objects";
    if (heapToo) {
      EXPECT_EQ(zcHeapLiveBlocks(), heap) << "host heap";
    }
  }
};

// Registers the plug-in's grid entity, its family bases and its garment
// classes as its start-up does (a class still registered stays as it is).
inline void registerGarmentClasses() {
  DynamicGridEnt::rxInit();
  BaseSkirt::rxInit();
  BaseSkirt_Muller::rxInit();
  BaseSkirt_Parafianowicz::rxInit();
  BaseSkirt_Kowalczyk::rxInit();
  BaseSkirt_Ignatowski::rxInit();
  BaseSkirt_Apuzo::rxInit();
  FullCircle_Skirt::rxInit();
  HalfCircle_Skirt::rxInit();
  QuarterCircle_Skirt::rxInit();
  Skirt_Banana::rxInit();
  Skirt_Bell::rxInit();
  BaseTrousers::rxInit();
  BaseTrousers_Muller::rxInit();
  BaseTrousers_Parafianowicz::rxInit();
  BaseTrousers_Aldrich::rxInit();
  Leggins::rxInit();
  Jeans::rxInit();
  Blouse::rxInit();
  BlouseBase::rxInit();
  BlouseSimple::rxInit();
  Kimono::rxInit();
  ShirtBase::rxInit();
  BlouseNoTuck::rxInit();
  Princesse::rxInit();
  DressBase::rxInit();
  zcrxBuildClassHierarchy();
}

// The server loaded and set up as the plug-in does (per user), with the
// plug-in's classes and a drawing.
class ServerTest : public testing::Test {
 protected:
  void SetUp() override {
    zchost::registryReset();
    AtlSetPerUserRegistration(false);
    registerGarmentClasses();
    writePluginRecord(binFolder() + L"VelmoraDB.zrx");
    db_ = new ZcDbDatabase(true);
    zcdbHostApplicationServices()->setWorkingDatabase(db_);
    counts_ = LiveCounts();
    server_ = LoadLibraryW(serverPath().c_str());
    ASSERT_NE(server_, nullptr);
    ASSERT_EQ(exported<DllRegisterServerFunc>("SetUp")(), S_OK);
  }
  void TearDown() override {
    CoUninitialize();
    if (server_) {
      EXPECT_EQ(exported<DllCanUnloadNowFunc>("DllCanUnloadNow")(), S_OK);
      FreeLibrary(server_);
    }
    EXPECT_EQ(GetModuleHandleW(serverPath().c_str()), nullptr) << "the server is unloaded";
    // ... by the system too, its objects gone with it.
    void* still = dlopen(VELMORA_COM_SERVER_PATH, RTLD_NOW | RTLD_NOLOAD);
    EXPECT_EQ(still, nullptr) << "the server's file is still mapped";
    if (still) dlclose(still);
    EXPECT_EQ(zchost::documentLocksHeld(), 0);
    zcdbHostApplicationServices()->setWorkingDatabase(nullptr);
    delete db_;
    counts_.expectNoneLeft(false);
    zchost::setDocumentLockStatus(Zcad::eOk);
    zchost::setAppendFailure(Zcad::eOk);
    zchost::setHostHeapFailing(false);
    zchost::setColorObjectFailure(S_OK);
    zchost::setPointConversionFailure(S_OK);
    AtlSetPerUserRegistration(false);
    zchost::registryReset();
  }

  template <class Func>
  Func exported(const char* name) const {
    return reinterpret_cast<Func>(GetProcAddress(server_, name));
  }

  // A new wrapper of the class (not attached).
  template <class I>
  I* newWrapper(REFCLSID clsid, REFIID iid) const {
    I* object = nullptr;
    EXPECT_EQ(CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, iid, reinterpret_cast<void**>(&object)), S_OK);
    return object;
  }

  ZcDbObjectIdArray modelSpace() const {
    ZcDbBlockTableRecord* model = nullptr;
    ZcDbObjectIdArray ids;
    if (zcdbOpenObject(model, db_->modelSpaceId(), ZcDb::kForRead) != Zcad::eOk) return ids;
    ids = model->entityIds();
    model->close();
    return ids;
  }

  // A garment created in model space through a new wrapper of the class, as
  // an automation client creates one: the creation's result and the id the
  // wrapper was left attached to.
  std::pair<HRESULT, ZcDbObjectId> createThrough(REFCLSID clsid) const {
    IZcadBaseObject* base = newWrapper<IZcadBaseObject>(clsid, IID_IZcadBaseObject);
    ZcDbObjectId made;
    const HRESULT hr = base->SetObjectId(made, db_->modelSpaceId(), nullptr);
    ZcDbObjectId attached;
    base->GetObjectId(&attached);
    base->Release();
    return {hr, attached};
  }
  // A creation that fails with the message, naming the interface, and
  // leaves nothing behind: no entity in model space, no block of the host
  // heap.
  void expectCreationFailure(REFCLSID clsid, REFIID iid, const wchar_t* message) const;

  // The entry of an interface in the type library the server carries (its
  // resource TYPELIB 1, help strings as stored); null when there is none.
  const zchost::TypeLibType* typeLibraryInterface(const std::wstring& name) const {
    HRSRC resource = FindResourceW(server_, MAKEINTRESOURCEW(1), L"TYPELIB");
    if (!resource) return nullptr;
    const auto* data = static_cast<const zchost::TypeLibraryData*>(LockResource(LoadResource(server_, resource)));
    for (const zchost::TypeLibType& type : data->types) {
      if (type.kind == TKIND_INTERFACE && type.name == name) return &type;
    }
    return nullptr;
  }

  ZcDbDatabase* db_ = nullptr;
  HMODULE server_ = nullptr;
  LiveCounts counts_;
};

// Calls by name, as an automation client calls.
inline DISPID dispidOf(IDispatch* object, const wchar_t* name, HRESULT* result = nullptr) {
  LPOLESTR names[] = {const_cast<LPOLESTR>(name)};
  DISPID id = DISPID_UNKNOWN;
  HRESULT hr = object->GetIDsOfNames(GUID_NULL, names, 1, LOCALE_USER_DEFAULT, &id);
  if (result) *result = hr;
  return id;
}

// The outcome of a call through IDispatch: its code and, on failure, what
// the exception said.
struct Outcome {
  HRESULT hr = S_OK;
  HRESULT scode = S_OK;
  std::wstring description;
  std::wstring source;
};

inline Outcome takeException(HRESULT hr, EXCEPINFO& e) {
  Outcome o{hr, e.scode, e.bstrDescription ? e.bstrDescription : L"", e.bstrSource ? e.bstrSource : L""};
  SysFreeString(e.bstrDescription);
  SysFreeString(e.bstrSource);
  SysFreeString(e.bstrHelpFile);
  return o;
}

inline Outcome putByName(IDispatch* object, const wchar_t* name, VARIANT value) {
  DISPID named = DISPID_PROPERTYPUT;
  DISPPARAMS params{&value, &named, 1, 1};
  EXCEPINFO e;
  HRESULT hr = object->Invoke(dispidOf(object, name), GUID_NULL, LOCALE_USER_DEFAULT, DISPATCH_PROPERTYPUT, &params,
                              nullptr, &e, nullptr);
  return takeException(hr, e);
}

inline Outcome getByName(IDispatch* object, const wchar_t* name, VARIANT* result) {
  DISPPARAMS none{};
  EXCEPINFO e;
  VariantInit(result);
  HRESULT hr = object->Invoke(dispidOf(object, name), GUID_NULL, LOCALE_USER_DEFAULT, DISPATCH_PROPERTYGET, &none,
                              result, &e, nullptr);
  return takeException(hr, e);
}

inline VARIANT real(double value) {
  VARIANT v;
  VariantInit(&v);
  v.vt = VT_R8;
  v.dblVal = value;
  return v;
}

// The thread's error information: its description and interface (empty
// when there is none), taken.
struct ErrorInfo {
  bool present = false;
  std::wstring description;
  std::wstring source;
  GUID iid{};
};
inline ErrorInfo takeErrorInfo() {
  ErrorInfo out;
  IErrorInfo* info = nullptr;
  if (GetErrorInfo(0, &info) != S_OK) return out;
  out.present = true;
  BSTR description = nullptr, source = nullptr;
  info->GetDescription(&description);
  info->GetSource(&source);
  info->GetGUID(&out.iid);
  out.description = description ? description : L"";
  out.source = source ? source : L"";
  SysFreeString(description);
  SysFreeString(source);
  info->Release();
  return out;
}

inline void ServerTest::expectCreationFailure(REFCLSID clsid, REFIID iid, const wchar_t* message) const {
  const std::size_t heap = zcHeapLiveBlocks();
  const int entities = modelSpace().length();
  const auto [hr, attached] = createThrough(clsid);
  EXPECT_EQ(hr, E_FAIL);
  EXPECT_TRUE(attached.isNull());
  const ErrorInfo info = takeErrorInfo();
  EXPECT_EQ(info.description, message);
  EXPECT_EQ(info.iid, iid);
  EXPECT_EQ(modelSpace().length(), entities);
  EXPECT_EQ(zcHeapLiveBlocks(), heap);
}

}  // namespace comtest
