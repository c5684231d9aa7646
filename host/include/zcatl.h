// ATL as far as an in-process server built on it uses it: the object root
// and interface maps, the live object kinds (CComObject, the cached class
// object, the aggregatable object), the creators, the standard class
// factory, the coclass base, the module with its ordered class list and
// registration from scripts, dispatch through the type library
// (IDispatchImpl), connection points, error reporting, and the smart types
// CComPtr, CComBSTR and CComVariant.
//
// Every module has its own ATL module (the global _pAtlModule, set by the
// module object's constructor): a module built on this header is built with
// hidden symbols so that its globals stay its own. Every live object and
// class object counts itself (zchost::liveComObjectCount).
#pragma once

#include <mutex>
#include <new>
#include <span>
#include <utility>

#include "atl_registrar.h"
#include "zcafx.h"
#include "zcoleauto.h"

// ---------------------------------------------------------------------------
// The module.

using _ATL_CREATORFUNC = HRESULT (*)(void* outer, REFIID iid, void** object);
using _ATL_CLASSOBJECTFUNC = HRESULT (*)(_ATL_CREATORFUNC instanceCreator, REFIID iid, void** object);
struct _ATL_CATMAP_ENTRY {
  int iType;
  const GUID* pcatid;
};

// One entry of the module's class list.
struct _ATL_OBJMAP_ENTRY {
  const CLSID* pclsid;
  HRESULT (*pfnUpdateRegistry)(BOOL registering);
  _ATL_CLASSOBJECTFUNC pfnGetClassObject;  // makes the class object
  _ATL_CREATORFUNC pfnCreateInstance;      // what the class object makes
  IUnknown* pCF;                           // the class object, once made
  DWORD dwRegister;
  const wchar_t* (*pfnGetObjectDescription)();
  const _ATL_CATMAP_ENTRY* (*pfnGetCategoryMap)();
  void (*pfnObjectMain)(bool starting);
};
// The entry of a class (a braced initializer of _ATL_OBJMAP_ENTRY).
#define OBJECT_ENTRY(clsid, Class)                                                                   \
  {&(clsid), &Class::UpdateRegistry, &Class::_ClassFactoryCreatorClass::CreateClassObject,            \
   &Class::_CreatorClass::CreateInstance, nullptr, 0, &Class::GetObjectDescription,                  \
   &Class::GetCategoryMap, &Class::ObjectMain}

class CAtlModule;
inline CAtlModule* _pAtlModule = nullptr;

// The module: its lock count, its registry-script replacements and its
// class list (set by the module object).
class CAtlModule {
 public:
  CAtlModule() { _pAtlModule = this; }
  virtual ~CAtlModule() {
    if (_pAtlModule == this) _pAtlModule = nullptr;
  }
  CAtlModule(const CAtlModule&) = delete;
  CAtlModule& operator=(const CAtlModule&) = delete;

  virtual LONG Lock() { return ++m_nLockCnt; }
  virtual LONG Unlock() { return --m_nLockCnt; }
  virtual LONG GetLockCount() { return m_nLockCnt; }
  // "Module": the module file's full path. Modules add their own.
  virtual HRESULT AddCommonRGSReplacements(CRegObject* registrar) {
    return registrar->AddReplacement(L"Module", moduleFile().c_str());
  }
  // The module's handle, found from the module object's own address.
  HINSTANCE GetModuleInstance() const {
    HMODULE module = nullptr;
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       reinterpret_cast<LPCWSTR>(&_pAtlModule), &module);
    return module;
  }
  std::wstring moduleFile() const {
    wchar_t path[MAX_PATH * 4];
    const DWORD length = GetModuleFileNameW(GetModuleInstance(), path, MAX_PATH * 4);
    return length > 0 && length < MAX_PATH * 4 ? std::wstring(path, length) : std::wstring();
  }
  // Runs the module's registry script resource for registration or not.
  HRESULT UpdateRegistryFromResource(UINT id, BOOL registering) {
    CRegObject registrar;
    HRESULT hr = AddCommonRGSReplacements(&registrar);
    if (FAILED(hr)) return hr;
    const std::wstring file = moduleFile();
    if (file.empty()) return E_UNEXPECTED;
    return registering ? registrar.ResourceRegister(file.c_str(), id, L"REGISTRY")
                       : registrar.ResourceUnregister(file.c_str(), id, L"REGISTRY");
  }

  // The class list, in registration order.
  std::span<_ATL_OBJMAP_ENTRY* const> m_objectMap;
  std::mutex m_csObjMap;

 protected:
  LONG m_nLockCnt = 0;
};

// The module of an in-process server: class objects from the class list,
// unloading by the lock count, registration of every class and the type
// library.
template <class T>
class CAtlDllModuleT : public CAtlModule {
 public:
  // The first entry of the class id makes its class object on the first
  // request (under the module's lock) and keeps it; CLASS_E_CLASSNOTAVAILABLE
  // for a class id that no entry has.
  HRESULT DllGetClassObject(REFCLSID clsid, REFIID iid, LPVOID* object) {
    if (!object) return E_POINTER;
    *object = nullptr;
    for (_ATL_OBJMAP_ENTRY* entry : m_objectMap) {
      if (!(*entry->pclsid == clsid)) continue;
      {
        std::lock_guard<std::mutex> lock(m_csObjMap);
        if (!entry->pCF) {
          HRESULT hr = entry->pfnGetClassObject(entry->pfnCreateInstance, IID_IUnknown,
                                                reinterpret_cast<void**>(&entry->pCF));
          if (FAILED(hr)) return hr;
        }
      }
      return entry->pCF->QueryInterface(iid, object);
    }
    return CLASS_E_CLASSNOTAVAILABLE;
  }
  HRESULT DllCanUnloadNow() { return GetLockCount() > 0 ? S_FALSE : S_OK; }
  HRESULT DllRegisterServer(BOOL registerTypeLib = TRUE) {
    return static_cast<T*>(this)->RegisterServer(registerTypeLib);
  }
  HRESULT DllUnregisterServer(BOOL unregisterTypeLib = TRUE) {
    return static_cast<T*>(this)->UnregisterServer(unregisterTypeLib);
  }
  // Every class's registration in list order (stopping at the first
  // failure), then the type library.
  HRESULT RegisterServer(BOOL registerTypeLib) {
    for (_ATL_OBJMAP_ENTRY* entry : m_objectMap) {
      HRESULT hr = entry->pfnUpdateRegistry(TRUE);
      if (FAILED(hr)) return hr;
    }
    return registerTypeLib ? AtlRegisterTypeLib(GetModuleInstance(), nullptr) : S_OK;
  }
  HRESULT UnregisterServer(BOOL unregisterTypeLib) {
    for (_ATL_OBJMAP_ENTRY* entry : m_objectMap) {
      HRESULT hr = entry->pfnUpdateRegistry(FALSE);
      if (FAILED(hr)) return hr;
    }
    return unregisterTypeLib ? AtlUnRegisterTypeLib(GetModuleInstance(), nullptr) : S_OK;
  }
  ~CAtlDllModuleT() override {
    // The cached class objects go with the module.
    for (_ATL_OBJMAP_ENTRY* entry : m_objectMap) {
      if (entry->pCF) entry->pCF->Release();
      entry->pCF = nullptr;
    }
  }
};

// A module whose lock count is its MFC state's object count, so that one
// count decides whether the library may be unloaded.
template <class T>
class CAtlMfcModuleT : public CAtlDllModuleT<T> {
 public:
  LONG Lock() override {
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    AfxOleLockApp();
    return AfxGetModuleState()->m_nObjectCount;
  }
  LONG Unlock() override {
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    AfxOleUnlockApp();
    return AfxGetModuleState()->m_nObjectCount;
  }
  LONG GetLockCount() override {
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    return AfxGetModuleState()->m_nObjectCount;
  }
};

// ---------------------------------------------------------------------------
// Objects.

class CComSingleThreadModel {
 public:
  static ULONG Increment(LONG* p) { return static_cast<ULONG>(++*p); }
  static ULONG Decrement(LONG* p) { return static_cast<ULONG>(--*p); }
};

// One interface of a class's interface map: its id and how the object's
// pointer of that interface is found.
struct _ATL_INTMAP_ENTRY {
  const IID* piid;
  IUnknown* (*get)(void* object);
};

class CComObjectRootBase {
 public:
  HRESULT FinalConstruct() { return S_OK; }
  void FinalRelease() {}
  void SetVoid(void*) {}
  // The first entry answers IUnknown.
  static HRESULT InternalQueryInterface(void* object, const _ATL_INTMAP_ENTRY* entries, REFIID iid, void** out) {
    if (!out) return E_POINTER;
    *out = nullptr;
    for (const _ATL_INTMAP_ENTRY* e = entries; e->piid; ++e) {
      if (iid == *e->piid || (iid == IID_IUnknown && e == entries)) {
        IUnknown* found = e->get(object);
        found->AddRef();
        *out = found;
        return S_OK;
      }
    }
    return E_NOINTERFACE;
  }
  ULONG OuterAddRef() { return m_pOuterUnknown->AddRef(); }
  ULONG OuterRelease() { return m_pOuterUnknown->Release(); }
  HRESULT OuterQueryInterface(REFIID iid, void** out) { return m_pOuterUnknown->QueryInterface(iid, out); }

  LONG m_dwRef = 0;
  IUnknown* m_pOuterUnknown = nullptr;
};

template <class ThreadModel>
class CComObjectRootEx : public CComObjectRootBase {
 public:
  ULONG InternalAddRef() { return ThreadModel::Increment(&m_dwRef); }
  ULONG InternalRelease() { return ThreadModel::Decrement(&m_dwRef); }
  void Lock() {}
  void Unlock() {}
};

// The interface map: BEGIN_COM_MAP(Class), one COM_INTERFACE_ENTRY per
// interface (in lookup order; the first answers IUnknown), END_COM_MAP().
#define BEGIN_COM_MAP(x)                                                                  \
 public:                                                                                  \
  using _ComMapClass = x;                                                                 \
  HRESULT _InternalQueryInterface(REFIID iid, void** out) {                               \
    return InternalQueryInterface(this, _GetEntries(), iid, out);                         \
  }                                                                                       \
  IUnknown* GetUnknown() { return _GetEntries()[0].get(this); }                           \
  static const _ATL_INTMAP_ENTRY* _GetEntries() {                                         \
    static const _ATL_INTMAP_ENTRY entries[] = {
// An interface I with the id IID_I.
#define COM_INTERFACE_ENTRY(I) COM_INTERFACE_ENTRY_IID(IID_##I, I)
#define COM_INTERFACE_ENTRY_IID(iid, I)                                                        \
  {&(iid), [](void* p) -> IUnknown* { return static_cast<I*>(static_cast<_ComMapClass*>(p)); }},
// The interface I reached through the base Via (for an interface two bases share).
#define COM_INTERFACE_ENTRY2(I, Via)                                                   \
  {&IID_##I, [](void* p) -> IUnknown* {                                                \
     return static_cast<I*>(static_cast<Via*>(static_cast<_ComMapClass*>(p)));         \
   }},
#define COM_INTERFACE_ENTRY2_IID(iid, I, Via)                                          \
  {&(iid), [](void* p) -> IUnknown* {                                                  \
     return static_cast<I*>(static_cast<Via*>(static_cast<_ComMapClass*>(p)));         \
   }},
#define END_COM_MAP()     \
  {nullptr, nullptr}      \
  }                       \
  ;                       \
  return entries;         \
  }

// A live object: locks the module while it lives.
template <class Base>
class CComObject : public Base {
 public:
  explicit CComObject(void* = nullptr) {
    if (_pAtlModule) _pAtlModule->Lock();
    zchost::countComObject(+1);
  }
  virtual ~CComObject() {
    this->m_dwRef = -(1 << 24);
    this->FinalRelease();
    zchost::countComObject(-1);
    if (_pAtlModule) _pAtlModule->Unlock();
  }
  STDMETHOD_(ULONG, AddRef)() override { return this->InternalAddRef(); }
  STDMETHOD_(ULONG, Release)() override {
    const ULONG left = this->InternalRelease();
    if (left == 0) delete this;
    return left;
  }
  STDMETHOD(QueryInterface)(REFIID iid, void** out) override { return this->_InternalQueryInterface(iid, out); }
  // A new object with no reference yet.
  static HRESULT CreateInstance(CComObject<Base>** out) {
    if (!out) return E_POINTER;
    *out = new (std::nothrow) CComObject<Base>();
    if (!*out) return E_OUTOFMEMORY;
    HRESULT hr = (*out)->FinalConstruct();
    if (FAILED(hr)) {
      delete *out;
      *out = nullptr;
    }
    return hr;
  }
};

// A class object kept by the module: only references beyond the module's
// own lock the module.
template <class Base>
class CComObjectCached : public Base {
 public:
  explicit CComObjectCached(void* = nullptr) { zchost::countComObject(+1); }
  virtual ~CComObjectCached() {
    this->m_dwRef = -(1 << 24);
    this->FinalRelease();
    zchost::countComObject(-1);
  }
  STDMETHOD_(ULONG, AddRef)() override {
    const ULONG count = this->InternalAddRef();
    if (count == 2 && _pAtlModule) _pAtlModule->Lock();
    return count;
  }
  STDMETHOD_(ULONG, Release)() override {
    const ULONG count = this->InternalRelease();
    if (count == 0) delete this;
    else if (count == 1 && _pAtlModule) _pAtlModule->Unlock();
    return count;
  }
  STDMETHOD(QueryInterface)(REFIID iid, void** out) override { return this->_InternalQueryInterface(iid, out); }
};

// The inner object of an aggregate: its IUnknown is the outer object's.
template <class Base>
class CComContainedObject : public Base {
 public:
  explicit CComContainedObject(void* outer) { this->m_pOuterUnknown = static_cast<IUnknown*>(outer); }
  STDMETHOD_(ULONG, AddRef)() override { return this->OuterAddRef(); }
  STDMETHOD_(ULONG, Release)() override { return this->OuterRelease(); }
  STDMETHOD(QueryInterface)(REFIID iid, void** out) override { return this->OuterQueryInterface(iid, out); }
  IUnknown* GetControllingUnknown() { return this->m_pOuterUnknown; }
};

// An object aggregated by an outer object: its own IUnknown (the inner,
// non-delegating one) answers the interfaces of the contained class.
template <class Contained>
class CComAggObject : public IUnknown, public CComObjectRootEx<CComSingleThreadModel> {
 public:
  explicit CComAggObject(void* outer) : m_contained(outer) {
    if (_pAtlModule) _pAtlModule->Lock();
    zchost::countComObject(+1);
  }
  virtual ~CComAggObject() {
    m_dwRef = -(1 << 24);
    m_contained.FinalRelease();
    zchost::countComObject(-1);
    if (_pAtlModule) _pAtlModule->Unlock();
  }
  CComAggObject(const CComAggObject&) = delete;
  CComAggObject& operator=(const CComAggObject&) = delete;
  HRESULT FinalConstruct() { return m_contained.FinalConstruct(); }
  void SetVoid(void*) {}
  STDMETHOD_(ULONG, AddRef)() override { return InternalAddRef(); }
  STDMETHOD_(ULONG, Release)() override {
    const ULONG left = InternalRelease();
    if (left == 0) delete this;
    return left;
  }
  STDMETHOD(QueryInterface)(REFIID iid, void** out) override {
    if (!out) return E_POINTER;
    if (iid == IID_IUnknown) {
      *out = static_cast<IUnknown*>(this);
      AddRef();
      return S_OK;
    }
    return m_contained._InternalQueryInterface(iid, out);
  }

  CComContainedObject<Contained> m_contained;
};

// Makes an object of the kind T (a CComObject, CComAggObject or the like).
template <class T>
class CComCreator {
 public:
  static HRESULT CreateInstance(void* outer, REFIID iid, void** out) {
    if (!out) return E_POINTER;
    *out = nullptr;
    T* object = new (std::nothrow) T(outer);
    if (!object) return E_OUTOFMEMORY;
    object->SetVoid(outer);
    HRESULT hr = object->FinalConstruct();
    if (SUCCEEDED(hr)) hr = object->QueryInterface(iid, out);
    if (FAILED(hr)) delete object;
    return hr;
  }
};
// The plain kind without an outer object, the aggregatable one with.
template <class T1, class T2>
class CComCreator2 {
 public:
  static HRESULT CreateInstance(void* outer, REFIID iid, void** out) {
    return outer ? T2::CreateInstance(outer, iid, out) : T1::CreateInstance(outer, iid, out);
  }
};

// The standard class factory: makes objects with the creator it is given.
class CComClassFactory : public IClassFactory, public CComObjectRootEx<CComSingleThreadModel> {
 public:
  BEGIN_COM_MAP(CComClassFactory)
  COM_INTERFACE_ENTRY(IClassFactory)
  END_COM_MAP()

  STDMETHOD(CreateInstance)(IUnknown* outer, REFIID iid, void** out) override {
    if (!out) return E_POINTER;
    *out = nullptr;
    // An aggregate's inner object is asked for its IUnknown only.
    if (outer && !(iid == IID_IUnknown)) return CLASS_E_NOAGGREGATION;
    return creator_ ? creator_(outer, iid, out) : E_UNEXPECTED;
  }
  STDMETHOD(LockServer)(BOOL lock) override {
    if (_pAtlModule) {
      if (lock) _pAtlModule->Lock();
      else _pAtlModule->Unlock();
    }
    return S_OK;
  }
  void setCreator(_ATL_CREATORFUNC creator) { creator_ = creator; }

 private:
  _ATL_CREATORFUNC creator_ = nullptr;
};

// Makes the cached class object of a class from its instance creator.
template <class Factory>
class CComClassObjectCreator {
 public:
  static HRESULT CreateClassObject(_ATL_CREATORFUNC instanceCreator, REFIID iid, void** out) {
    if (!out) return E_POINTER;
    *out = nullptr;
    auto* factory = new (std::nothrow) CComObjectCached<Factory>();
    if (!factory) return E_OUTOFMEMORY;
    factory->setCreator(instanceCreator);
    HRESULT hr = factory->QueryInterface(iid, out);
    if (FAILED(hr)) delete factory;
    return hr;
  }
};

// A creatable class with its class id.
template <class T, const CLSID* pclsid>
class CComCoClass {
 public:
  using _ClassFactoryCreatorClass = CComClassObjectCreator<CComClassFactory>;
  using _CreatorClass = CComCreator2<CComCreator<CComObject<T>>, CComCreator<CComAggObject<T>>>;
  static const CLSID& GetObjectCLSID() { return *pclsid; }
  static const wchar_t* GetObjectDescription() { return nullptr; }
  static const _ATL_CATMAP_ENTRY* GetCategoryMap() { return nullptr; }
  static void ObjectMain(bool) {}
  static HRESULT Error(LPCOLESTR description, REFIID iid, HRESULT code) {
    return AtlReportError(*pclsid, description, iid, code);
  }
};

// A class whose registry script is the module's REGISTRY resource id.
#define DECLARE_REGISTRY_RESOURCEID(id)                                           \
  static HRESULT UpdateRegistry(BOOL registering) {                               \
    return _pAtlModule ? _pAtlModule->UpdateRegistryFromResource(id, registering) \
                       : E_UNEXPECTED;                                            \
  }

// ---------------------------------------------------------------------------
// Smart types.

template <class T>
class CComPtr {
 public:
  CComPtr() = default;
  CComPtr(T* p) : p(p) {  // NOLINT: takes a reference of its own, as ATL's does
    if (p) p->AddRef();
  }
  CComPtr(const CComPtr& other) : CComPtr(other.p) {}
  CComPtr& operator=(const CComPtr& other) {
    if (other.p) other.p->AddRef();
    Release();
    p = other.p;
    return *this;
  }
  ~CComPtr() { Release(); }
  void Release() {
    if (p) {
      T* old = p;
      p = nullptr;
      old->Release();
    }
  }
  T* operator->() const { return p; }
  operator T*() const { return p; }
  T** operator&() { return &p; }
  void Attach(T* other) {
    Release();
    p = other;
  }
  T* Detach() { return std::exchange(p, nullptr); }
  HRESULT CopyTo(T** out) const {
    if (!out) return E_POINTER;
    *out = p;
    if (p) p->AddRef();
    return S_OK;
  }
  template <class Q>
  HRESULT QueryInterface(const IID& iid, Q** out) const {
    return p ? p->QueryInterface(iid, reinterpret_cast<void**>(out)) : E_POINTER;
  }

  T* p = nullptr;
};

class CComBSTR {
 public:
  CComBSTR() = default;
  CComBSTR(LPCOLESTR text) : m_str(text ? SysAllocString(text) : nullptr) {}  // NOLINT
  CComBSTR(const CComBSTR& other) : m_str(other.Copy()) {}
  CComBSTR& operator=(const CComBSTR& other) {
    if (this != &other) {
      Empty();
      m_str = other.Copy();
    }
    return *this;
  }
  ~CComBSTR() { Empty(); }
  void Empty() {
    SysFreeString(m_str);
    m_str = nullptr;
  }
  BSTR Copy() const { return m_str ? SysAllocStringLen(m_str, SysStringLen(m_str)) : nullptr; }
  BSTR Detach() { return std::exchange(m_str, nullptr); }
  void Attach(BSTR text) {
    Empty();
    m_str = text;
  }
  HRESULT CopyTo(BSTR* out) const {
    if (!out) return E_POINTER;
    *out = Copy();
    return S_OK;
  }
  BSTR* operator&() { return &m_str; }
  operator BSTR() const { return m_str; }
  UINT Length() const { return SysStringLen(m_str); }

  BSTR m_str = nullptr;
};

class CComVariant : public VARIANT {
 public:
  CComVariant() { VariantInit(this); }
  CComVariant(double value) : CComVariant() {  // NOLINT
    vt = VT_R8;
    dblVal = value;
  }
  CComVariant(int value) : CComVariant() {  // NOLINT
    vt = VT_I4;
    lVal = value;
  }
  CComVariant(bool value) : CComVariant() {  // NOLINT
    vt = VT_BOOL;
    boolVal = value ? VARIANT_TRUE : VARIANT_FALSE;
  }
  CComVariant(LPCOLESTR text) : CComVariant() {  // NOLINT
    vt = VT_BSTR;
    bstrVal = SysAllocString(text ? text : L"");
  }
  CComVariant(const VARIANT& other) : CComVariant() { VariantCopy(this, &other); }  // NOLINT
  CComVariant(const CComVariant& other) : CComVariant(static_cast<const VARIANT&>(other)) {}
  CComVariant& operator=(const CComVariant& other) {
    VariantCopy(this, &other);
    return *this;
  }
  ~CComVariant() { VariantClear(this); }
  HRESULT Clear() { return VariantClear(this); }
  HRESULT Copy(const VARIANT* source) { return VariantCopy(this, source); }
  HRESULT ChangeType(VARTYPE type, const VARIANT* source = nullptr) {
    return VariantChangeType(this, source ? source : this, 0, type);
  }
  // Moves the value into the caller's (uninitialised) VARIANT.
  HRESULT Detach(VARIANT* out) {
    if (!out) return E_POINTER;
    *out = *this;
    VariantInit(this);
    return S_OK;
  }
};

// ---------------------------------------------------------------------------
// Dispatch through the type library.

// The type information of one interface, loaded on first use: from the
// registered library, or from the library the module carries when none is
// registered. Kept until the module goes.
class CComTypeInfoHolder {
 public:
  CComTypeInfoHolder(const IID* piid, const GUID* plibid, WORD major, WORD minor)
      : piid_(piid), plibid_(plibid), major_(major), minor_(minor) {}
  ~CComTypeInfoHolder() {
    if (info_) info_->Release();
  }
  CComTypeInfoHolder(const CComTypeInfoHolder&) = delete;
  CComTypeInfoHolder& operator=(const CComTypeInfoHolder&) = delete;

  HRESULT GetTI(LCID locale, ITypeInfo** out) {
    if (!out) return E_POINTER;
    *out = nullptr;
    if (!info_) {
      ITypeLib* library = nullptr;
      HRESULT hr = LoadRegTypeLib(*plibid_, major_, minor_, locale, &library);
      if (FAILED(hr) && _pAtlModule) hr = LoadTypeLib(_pAtlModule->moduleFile().c_str(), &library);
      if (FAILED(hr)) return hr;
      hr = library->GetTypeInfoOfGuid(*piid_, &info_);
      library->Release();
      if (FAILED(hr)) return hr;
    }
    info_->AddRef();
    *out = info_;
    return S_OK;
  }
  HRESULT GetIDsOfNames(LPOLESTR* names, UINT count, LCID locale, DISPID* ids) {
    ITypeInfo* info = nullptr;
    HRESULT hr = GetTI(locale, &info);
    if (FAILED(hr)) return hr;
    hr = info->GetIDsOfNames(names, count, ids);
    info->Release();
    return hr;
  }
  HRESULT Invoke(IDispatch* instance, DISPID member, LCID locale, WORD flags, DISPPARAMS* params, VARIANT* result,
                 EXCEPINFO* exception, UINT* argumentError) {
    ITypeInfo* info = nullptr;
    HRESULT hr = GetTI(locale, &info);
    if (FAILED(hr)) return hr;
    hr = info->Invoke(instance, member, flags, params, result, exception, argumentError);
    info->Release();
    return hr;
  }

 private:
  const IID* piid_;
  const GUID* plibid_;
  WORD major_, minor_;
  ITypeInfo* info_ = nullptr;
};

// IDispatch of the dual interface T through its type information.
template <class T, const IID* piid, const GUID* plibid, WORD wMajor = 1, WORD wMinor = 0>
class IDispatchImpl : public T {
 public:
  STDMETHOD(GetTypeInfoCount)(UINT* count) override {
    if (!count) return E_POINTER;
    *count = 1;
    return S_OK;
  }
  STDMETHOD(GetTypeInfo)(UINT index, LCID locale, ITypeInfo** info) override {
    if (!info) return E_POINTER;
    *info = nullptr;
    if (index != 0) return DISP_E_BADINDEX;
    return _tih.GetTI(locale, info);
  }
  STDMETHOD(GetIDsOfNames)(REFIID, LPOLESTR* names, UINT count, LCID locale, DISPID* ids) override {
    return _tih.GetIDsOfNames(names, count, locale, ids);
  }
  STDMETHOD(Invoke)(DISPID member, REFIID, LCID locale, WORD flags, DISPPARAMS* params, VARIANT* result,
                    EXCEPINFO* exception, UINT* argumentError) override {
    return _tih.Invoke(static_cast<T*>(this), member, locale, flags, params, result, exception, argumentError);
  }

 protected:
  static inline CComTypeInfoHolder _tih{piid, plibid, wMajor, wMinor};
};

// ---------------------------------------------------------------------------
// Connection points.

// One connection point of an object: its sinks of one outgoing interface.
// It lives inside its object and counts references on the object.
class CComConnectionPoint final : public IConnectionPoint {
 public:
  explicit CComConnectionPoint(const IID& iid) : iid_(iid) {}
  ~CComConnectionPoint() {
    for (auto& sink : sinks_) sink.second->Release();
  }
  CComConnectionPoint(const CComConnectionPoint&) = delete;
  CComConnectionPoint& operator=(const CComConnectionPoint&) = delete;

  void setOwner(IUnknown* owner) { owner_ = owner; }

  STDMETHOD(QueryInterface)(REFIID iid, void** out) override {
    if (!out) return E_POINTER;
    if (iid == IID_IUnknown || iid == IID_IConnectionPoint) {
      *out = static_cast<IConnectionPoint*>(this);
      AddRef();
      return S_OK;
    }
    *out = nullptr;
    return E_NOINTERFACE;
  }
  STDMETHOD_(ULONG, AddRef)() override { return owner_->AddRef(); }
  STDMETHOD_(ULONG, Release)() override { return owner_->Release(); }
  STDMETHOD(GetConnectionInterface)(IID* iid) override {
    if (!iid) return E_POINTER;
    *iid = iid_;
    return S_OK;
  }
  STDMETHOD(GetConnectionPointContainer)(IConnectionPointContainer** container) override {
    if (!container) return E_POINTER;
    return owner_->QueryInterface(IID_IConnectionPointContainer, reinterpret_cast<void**>(container));
  }
  STDMETHOD(Advise)(IUnknown* sink, DWORD* cookie) override {
    if (!sink || !cookie) return E_POINTER;
    *cookie = 0;
    IUnknown* typed = nullptr;
    if (FAILED(sink->QueryInterface(iid_, reinterpret_cast<void**>(&typed)))) return CONNECT_E_CANNOTCONNECT;
    *cookie = ++lastCookie_;
    sinks_.emplace_back(*cookie, typed);
    return S_OK;
  }
  STDMETHOD(Unadvise)(DWORD cookie) override {
    for (auto it = sinks_.begin(); it != sinks_.end(); ++it) {
      if (it->first == cookie) {
        IUnknown* sink = it->second;
        sinks_.erase(it);
        sink->Release();
        return S_OK;
      }
    }
    return CONNECT_E_NOCONNECTION;
  }
  STDMETHOD(EnumConnections)(IEnumConnections**) override { return E_NOTIMPL; }

  // Calls fn(sink) for every sink connected now (as the interface of the point).
  template <class Sink, class Fn>
  void forEachSink(Fn fn) {
    std::vector<IUnknown*> now;
    for (auto& sink : sinks_) {
      sink.second->AddRef();
      now.push_back(sink.second);
    }
    for (IUnknown* sink : now) {
      fn(static_cast<Sink*>(sink));
      sink->Release();
    }
  }

 private:
  IID iid_;
  IUnknown* owner_ = nullptr;
  std::vector<std::pair<DWORD, IUnknown*>> sinks_;
  DWORD lastCookie_ = 0;
};

// A connection point of the object T for the interface *piid; the proxies
// that fire events derive from it.
template <class T, const IID* piid>
class IConnectionPointImpl {
 public:
  CComConnectionPoint* connectionPoint() {
    point_.setOwner(static_cast<T*>(this)->GetUnknown());
    return &point_;
  }

 private:
  CComConnectionPoint point_{*piid};
};

// The container: T answers connectionPointFor(iid) (null when it has none).
template <class T>
class IConnectionPointContainerImpl : public IConnectionPointContainer {
 public:
  STDMETHOD(EnumConnectionPoints)(IEnumConnectionPoints**) override { return E_NOTIMPL; }
  STDMETHOD(FindConnectionPoint)(REFIID iid, IConnectionPoint** point) override {
    if (!point) return E_POINTER;
    *point = nullptr;
    CComConnectionPoint* found = static_cast<T*>(this)->connectionPointFor(iid);
    if (!found) return CONNECT_E_NOCONNECTION;
    found->AddRef();
    *point = found;
    return S_OK;
  }
};
