// A small in-process server for the activation tests: one class whose
// objects count their references, served through DllGetClassObject and
// unloadable (DllCanUnloadNow) when no object and no lock is left. It is
// built on the COM core alone, as a server of another vendor would be.
#include <atomic>

#include "zcom.h"

namespace {

// {6A1C0E52-1B7D-4C39-9E40-7D2F00000001}
constexpr CLSID kCounterClass{0x6A1C0E52, 0x1B7D, 0x4C39, {0x9E, 0x40, 0x7D, 0x2F, 0x00, 0x00, 0x00, 0x01}};

std::atomic<long> g_objects{0};
std::atomic<long> g_locks{0};

class Counter final : public IUnknown {
 public:
  Counter() {
    ++g_objects;
    zchost::countComObject(+1);
  }
  STDMETHOD(QueryInterface)(REFIID iid, void** object) override {
    if (!object) return E_POINTER;
    if (iid != IID_IUnknown) {
      *object = nullptr;
      return E_NOINTERFACE;
    }
    *object = this;
    AddRef();
    return S_OK;
  }
  STDMETHOD_(ULONG, AddRef)() override { return ++refs_; }
  STDMETHOD_(ULONG, Release)() override {
    const ULONG left = --refs_;
    if (left == 0) delete this;
    return left;
  }

 private:
  ~Counter() {
    --g_objects;
    zchost::countComObject(-1);
  }
  std::atomic<ULONG> refs_{0};
};

class Factory final : public IClassFactory {
 public:
  STDMETHOD(QueryInterface)(REFIID iid, void** object) override {
    if (!object) return E_POINTER;
    if (iid != IID_IUnknown && iid != IID_IClassFactory) {
      *object = nullptr;
      return E_NOINTERFACE;
    }
    *object = static_cast<IClassFactory*>(this);
    return S_OK;
  }
  // The factory is static: its references do not keep the server.
  STDMETHOD_(ULONG, AddRef)() override { return 2; }
  STDMETHOD_(ULONG, Release)() override { return 1; }
  STDMETHOD(CreateInstance)(IUnknown* outer, REFIID iid, void** object) override {
    if (!object) return E_POINTER;
    *object = nullptr;
    if (outer) return CLASS_E_NOAGGREGATION;
    auto* counter = new Counter;
    counter->AddRef();
    HRESULT hr = counter->QueryInterface(iid, object);
    counter->Release();
    return hr;
  }
  STDMETHOD(LockServer)(BOOL lock) override {
    g_locks += lock ? 1 : -1;
    return S_OK;
  }
};

Factory g_factory;

}  // namespace

extern "C" __attribute__((visibility("default"))) HRESULT DllGetClassObject(REFCLSID clsid, REFIID iid,
                                                                            LPVOID* object) {
  if (!object) return E_POINTER;
  *object = nullptr;
  if (clsid != kCounterClass) return CLASS_E_CLASSNOTAVAILABLE;
  return g_factory.QueryInterface(iid, object);
}

extern "C" __attribute__((visibility("default"))) HRESULT DllCanUnloadNow() {
  return g_objects == 0 && g_locks == 0 ? S_OK : S_FALSE;
}

// Resources: a registry script in code page 1250 ("Włącz" as 57 B3 B9 63 7A),
// one string of the string table and a type library of one interface.
#include "win_resource.h"
#include "zcoleauto.h"

namespace {

const zchost::TypeLibraryData& library() {
  static const zchost::TypeLibraryData data = [] {
    zchost::TypeLibraryData d;
    d.name = L"ShapeLib";
    d.guid = GUID{0x0D5C1F00, 0x3B2A, 0x4E77, {0xA1, 0xD4, 0x6E, 0x0C, 0x00, 0x00, 0x00, 0x01}};
    d.majorVersion = 1;
    zchost::TypeLibType shape;
    shape.name = L"IShape";
    shape.guid = GUID{0x0D5C1F00, 0x3B2A, 0x4E77, {0xA1, 0xD4, 0x6E, 0x0C, 0x00, 0x00, 0x00, 0x02}};
    shape.flags = TYPEFLAG_FDUAL | TYPEFLAG_FOLEAUTOMATION;
    shape.baseSlots = 7;
    d.types.push_back(shape);
    return d;
  }();
  return data;
}

constexpr char kScript[] = "HKCR\r\n{\r\n\tTest.Counter = s 'W\xB3\xB9" "cz'\r\n}\r\n";
constexpr wchar_t kString[] = L"seven";
const zchost::ModuleResource kResources[] = {
    {L"REGISTRY", 101, LANG_POLISH, kScript, sizeof(kScript) - 1},
    {RT_STRING, 7, LANG_ENGLISH_US, kString, sizeof(kString) - sizeof(wchar_t)},
    {L"TYPELIB", 1, LANG_ENGLISH_US, &library(), sizeof(zchost::TypeLibraryData)},
};
const zchost::ModuleResourceTable kTable{kResources, 3};
const zchost::ModuleResourceTable* resources() { return &kTable; }

}  // namespace

ZCHOST_MODULE_RESOURCES(resources)
