// The ATL and MFC stand-ins: object lifetimes and the module's lock, the
// interface map, aggregation, class objects from the class list,
// connection points, the smart types, and the module-state switch.
#include <gtest/gtest.h>

#include "afx_extension.h"
#include "com_test_support.h"
#include "zcatl.h"

AFX_DEFINE_STATIC_MODULE_STATE()

namespace {

using comtest::LiveCounts;

// {3E8B0A00-55C1-4F0A-9B61-0C7A00000001} and on.
constexpr CLSID kThingClass{0x3E8B0A00, 0x55C1, 0x4F0A, {0x9B, 0x61, 0x0C, 0x7A, 0x00, 0x00, 0x00, 0x01}};
constexpr CLSID kOtherClass{0x3E8B0A00, 0x55C1, 0x4F0A, {0x9B, 0x61, 0x0C, 0x7A, 0x00, 0x00, 0x00, 0x02}};
constexpr IID IID_IThing{0x3E8B0A00, 0x55C1, 0x4F0A, {0x9B, 0x61, 0x0C, 0x7A, 0x00, 0x00, 0x00, 0x03}};

struct IThing : IUnknown {
  STDMETHOD(Poke)() = 0;
};

class TestModule : public CAtlMfcModuleT<TestModule> {};

class CThing : public CComObjectRootEx<CComSingleThreadModel>,
               public IThing,
               public ISupportErrorInfo,
               public CComCoClass<CThing, &kThingClass> {
 public:
  BEGIN_COM_MAP(CThing)
  COM_INTERFACE_ENTRY(IThing)
  COM_INTERFACE_ENTRY(ISupportErrorInfo)
  END_COM_MAP()

  static HRESULT UpdateRegistry(BOOL) { return S_OK; }
  STDMETHOD(Poke)() override {
    ++pokes;
    return S_OK;
  }
  STDMETHOD(InterfaceSupportsErrorInfo)(REFIID iid) override { return iid == IID_IThing ? S_OK : S_FALSE; }
  int pokes = 0;
};

class Atl : public testing::Test {
 protected:
  void SetUp() override {
    entries_[0] = OBJECT_ENTRY(kThingClass, CThing);
    pointers_[0] = &entries_[0];
    module_.m_objectMap = pointers_;
  }
  void TearDown() override {
    EXPECT_EQ(module_.GetLockCount(), 0);
    for (_ATL_OBJMAP_ENTRY& e : entries_) {
      if (e.pCF) e.pCF->Release();
      e.pCF = nullptr;
    }
    counts_.expectNoneLeft();
  }
  LiveCounts counts_;
  _ATL_OBJMAP_ENTRY entries_[1];
  _ATL_OBJMAP_ENTRY* pointers_[1];
  TestModule module_;
};

TEST_F(Atl, ObjectsLockTheModuleWhileTheyLive) {
  CComObject<CThing>* thing = nullptr;
  ASSERT_EQ(CComObject<CThing>::CreateInstance(&thing), S_OK);
  thing->AddRef();
  EXPECT_EQ(module_.GetLockCount(), 1);
  EXPECT_EQ(module_.DllCanUnloadNow(), S_FALSE);
  // The module's lock is its MFC state's object count.
  EXPECT_EQ(AfxGetStaticModuleState()->m_nObjectCount, 1);
  IThing* asThing = nullptr;
  ISupportErrorInfo* support = nullptr;
  IUnknown* unknown = nullptr;
  ASSERT_EQ(thing->QueryInterface(IID_IThing, reinterpret_cast<void**>(&asThing)), S_OK);
  ASSERT_EQ(thing->QueryInterface(IID_ISupportErrorInfo, reinterpret_cast<void**>(&support)), S_OK);
  ASSERT_EQ(support->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(&unknown)), S_OK);
  EXPECT_EQ(unknown, static_cast<IUnknown*>(asThing));  // the first entry answers IUnknown
  void* none = reinterpret_cast<void*>(1);
  EXPECT_EQ(thing->QueryInterface(IID_IDispatch, &none), E_NOINTERFACE);
  EXPECT_EQ(none, nullptr);
  EXPECT_EQ(thing->m_dwRef, 4);
  unknown->Release();
  support->Release();
  asThing->Release();
  EXPECT_EQ(thing->Release(), 0u);
  EXPECT_EQ(module_.DllCanUnloadNow(), S_OK);
}

TEST_F(Atl, ClassObjectsComeFromTheClassListAndAreCachedWithoutLocking) {
  IClassFactory* first = nullptr;
  IClassFactory* second = nullptr;
  ASSERT_EQ(module_.DllGetClassObject(kThingClass, IID_IClassFactory, reinterpret_cast<void**>(&first)), S_OK);
  ASSERT_EQ(module_.DllGetClassObject(kThingClass, IID_IClassFactory, reinterpret_cast<void**>(&second)), S_OK);
  EXPECT_EQ(first, second);
  EXPECT_EQ(module_.GetLockCount(), 1);  // the caller's references lock; the cache's does not
  void* none = nullptr;
  EXPECT_EQ(module_.DllGetClassObject(kOtherClass, IID_IClassFactory, &none), CLASS_E_CLASSNOTAVAILABLE);
  IThing* thing = nullptr;
  ASSERT_EQ(first->CreateInstance(nullptr, IID_IThing, reinterpret_cast<void**>(&thing)), S_OK);
  thing->Poke();
  comtest::CountedObject outer;
  EXPECT_EQ(first->CreateInstance(&outer, IID_IThing, &none), CLASS_E_NOAGGREGATION);
  first->LockServer(TRUE);
  first->Release();
  second->Release();
  EXPECT_EQ(module_.GetLockCount(), 2);  // the object and the server lock
  thing->Release();
  first->LockServer(FALSE);
  EXPECT_EQ(module_.GetLockCount(), 0);
}

// An outer object aggregating a thing: the thing's interfaces count on the outer.
TEST_F(Atl, AnAggregatedObjectDelegatesToItsOuterObject) {
  comtest::CountedObject outer;
  IClassFactory* factory = nullptr;
  ASSERT_EQ(module_.DllGetClassObject(kThingClass, IID_IClassFactory, reinterpret_cast<void**>(&factory)), S_OK);
  IUnknown* inner = nullptr;
  ASSERT_EQ(factory->CreateInstance(&outer, IID_IUnknown, reinterpret_cast<void**>(&inner)), S_OK);
  factory->Release();
  IThing* thing = nullptr;
  ASSERT_EQ(inner->QueryInterface(IID_IThing, reinterpret_cast<void**>(&thing)), S_OK);
  EXPECT_EQ(outer.refs, 1u);  // the reference went to the outer object
  IUnknown* viaThing = nullptr;
  thing->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(&viaThing));  // asked of the outer object
  EXPECT_EQ(viaThing, static_cast<IDispatch*>(&outer));
  viaThing->Release();
  thing->Release();
  EXPECT_EQ(outer.refs, 0u);
  EXPECT_EQ(module_.GetLockCount(), 1);
  inner->Release();
}

// A sink of the property notifications.
class Sink : public IPropertyNotifySink {
 public:
  STDMETHOD(QueryInterface)(REFIID iid, void** out) override {
    if (iid == IID_IUnknown || iid == IID_IPropertyNotifySink) {
      *out = static_cast<IPropertyNotifySink*>(this);
      AddRef();
      return S_OK;
    }
    *out = nullptr;
    return E_NOINTERFACE;
  }
  STDMETHOD_(ULONG, AddRef)() override { return ++refs; }
  STDMETHOD_(ULONG, Release)() override { return --refs; }
  STDMETHOD(OnChanged)(DISPID member) override {
    changed.push_back(member);
    return S_OK;
  }
  STDMETHOD(OnRequestEdit)(DISPID) override { return S_OK; }
  ULONG refs = 0;
  std::vector<DISPID> changed;
};

template <class T>
class CNotifier : public IConnectionPointImpl<T, &IID_IPropertyNotifySink> {
 public:
  void fire(DISPID member) {
    this->connectionPoint()->template forEachSink<IPropertyNotifySink>(
        [member](IPropertyNotifySink* sink) { sink->OnChanged(member); });
  }
};

class CSource : public CComObjectRootEx<CComSingleThreadModel>,
                public IConnectionPointContainerImpl<CSource>,
                public CNotifier<CSource> {
 public:
  BEGIN_COM_MAP(CSource)
  COM_INTERFACE_ENTRY(IConnectionPointContainer)
  END_COM_MAP()
  CComConnectionPoint* connectionPointFor(REFIID iid) {
    return iid == IID_IPropertyNotifySink ? connectionPoint() : nullptr;
  }
};

TEST_F(Atl, ConnectionPointsTellTheirSinksUntilUnadvised) {
  CComObject<CSource>* source = nullptr;
  ASSERT_EQ(CComObject<CSource>::CreateInstance(&source), S_OK);
  source->AddRef();
  IConnectionPoint* point = nullptr;
  EXPECT_EQ(source->FindConnectionPoint(IID_IDispatch, &point), CONNECT_E_NOCONNECTION);
  ASSERT_EQ(source->FindConnectionPoint(IID_IPropertyNotifySink, &point), S_OK);
  EXPECT_EQ(source->m_dwRef, 2);  // the point counts on its object
  Sink sink;
  DWORD cookie = 0;
  comtest::CountedObject notASink;
  EXPECT_EQ(point->Advise(&notASink, &cookie), CONNECT_E_CANNOTCONNECT);
  ASSERT_EQ(point->Advise(&sink, &cookie), S_OK);
  source->fire(7);
  ASSERT_EQ(point->Unadvise(cookie), S_OK);
  EXPECT_EQ(point->Unadvise(cookie), CONNECT_E_NOCONNECTION);
  source->fire(8);
  EXPECT_EQ(sink.changed, std::vector<DISPID>{7});
  EXPECT_EQ(sink.refs, 0u);
  ASSERT_EQ(point->Advise(&sink, &cookie), S_OK);  // a sink still connected is let go with its object
  point->Release();
  source->Release();
  EXPECT_EQ(sink.refs, 0u);
}

TEST_F(Atl, SmartTypesFreeWhatTheyHold) {
  {
    CComBSTR text(L"ZWo");
    CComBSTR copy = text;
    EXPECT_EQ(copy.Length(), 3u);
    BSTR out = nullptr;
    text.CopyTo(&out);
    SysFreeString(out);
    CComVariant number(12.5);
    CComVariant word(L"12.5");
    ASSERT_EQ(word.ChangeType(VT_R8), S_OK);
    EXPECT_EQ(word.dblVal, number.dblVal);
    CComPtr<IThing> thing;
    CComObject<CThing>* made = nullptr;
    CComObject<CThing>::CreateInstance(&made);
    thing = static_cast<IThing*>(made);
    CComPtr<IThing> other = thing;
    EXPECT_EQ(made->m_dwRef, 2);
  }
  EXPECT_EQ(module_.GetLockCount(), 0);
}

TEST_F(Atl, ErrorsAreReportedWithTheClassesRegisteredProgId) {
  zchost::registryReset();
  EXPECT_EQ(CThing::Error(L"Failed to open object.", IID_IThing, E_FAIL), E_FAIL);
  IErrorInfo* info = nullptr;
  ASSERT_EQ(GetErrorInfo(0, &info), S_OK);
  BSTR source = reinterpret_cast<BSTR>(1);
  info->GetSource(&source);
  EXPECT_EQ(source, nullptr);  // no ProgID under the class id
  info->Release();
  comtest::setClassesValue(L"CLSID\\" + comtest::guidText(kThingClass) + L"\\ProgID", L"Thing.1");
  EXPECT_EQ(CThing::Error(L"none", IID_IThing, 0), DISP_E_EXCEPTION);
  ASSERT_EQ(GetErrorInfo(0, &info), S_OK);
  info->GetSource(&source);
  EXPECT_EQ(std::wstring(source), L"Thing.1");
  SysFreeString(source);
  info->Release();
  zchost::registryReset();
}

TEST(ModuleState, AModulesStateIsCurrentForTheScopeOfTheSwitch) {
  AFX_MODULE_STATE* own = AfxGetStaticModuleState();
  EXPECT_EQ(AfxGetModuleState(), AfxGetAppModuleState());
  const HINSTANCE hostResources = AfxGetResourceHandle();
  const long switches = own->m_nSwitches;
  {
    AFX_MANAGE_STATE(own);
    EXPECT_EQ(AfxGetModuleState(), own);
    AfxSetResourceHandle(reinterpret_cast<HINSTANCE>(0x1234));
    EXPECT_EQ(AfxGetResourceHandle(), reinterpret_cast<HINSTANCE>(0x1234));
    {
      AFX_MANAGE_STATE(AfxGetAppModuleState());
      EXPECT_EQ(AfxGetResourceHandle(), hostResources);
    }
    EXPECT_EQ(AfxGetModuleState(), own);
  }
  EXPECT_EQ(AfxGetModuleState(), AfxGetAppModuleState());
  EXPECT_EQ(AfxGetResourceHandle(), hostResources);
  EXPECT_EQ(own->m_nSwitches, switches + 1);
  own->m_hCurrentResourceHandle = nullptr;
}

}  // namespace
