// The component object model as far as this system uses it: the basic
// interfaces (IUnknown, IClassFactory, IDispatch), error information,
// connection points, task memory, one-dimensional arrays of reals, the
// class-id and ProgID look-ups and in-process activation through the
// registry.
//
// Interfaces are abstract structs whose virtual operations stand in their
// declaration order, so that a pointer to an interface reaches an operation
// by its place, as a client of the platform does. They have no virtual
// destructor (an object is freed by its last Release, never by delete on an
// interface).
//
// In-process activation: CoGetClassObject finds the class first among the
// class objects registered in this process (CoRegisterClassObject), then in
// the registry: HKEY_CLASSES_ROOT\CLSID\{clsid}\InprocServer32 names the
// server's file, which is loaded (once, and kept) and asked through its
// export DllGetClassObject. CoFreeUnusedLibraries frees every server whose
// DllCanUnloadNow answers S_OK.
//
// Live counts (strings, task memory, arrays and objects) let tests prove
// that nothing leaks.
#pragma once

#include "win_variant.h"
#include "win_shell.h"

#define STDMETHODCALLTYPE
#define STDMETHOD(method) virtual HRESULT method
#define STDMETHOD_(type, method) virtual type method
#define STDMETHODIMP HRESULT
#define STDMETHODIMP_(type) type

using REFIID = const IID&;
using DISPID = LONG;
using MEMBERID = DISPID;
using LCID = DWORD;
using SCODE = LONG;
using HREFTYPE = DWORD;

// ---------------------------------------------------------------------------
// Result codes.

constexpr HRESULT CLASS_E_NOAGGREGATION = static_cast<HRESULT>(0x80040110u);
constexpr HRESULT CO_E_DLLNOTFOUND = static_cast<HRESULT>(0x800401F8u);
constexpr HRESULT CO_E_ERRORINDLL = static_cast<HRESULT>(0x800401F9u);
constexpr HRESULT CONNECT_E_NOCONNECTION = static_cast<HRESULT>(0x80040200u);
constexpr HRESULT CONNECT_E_CANNOTCONNECT = static_cast<HRESULT>(0x80040202u);
constexpr HRESULT SELFREG_E_TYPELIB = static_cast<HRESULT>(0x80040200u);
constexpr HRESULT SELFREG_E_CLASS = static_cast<HRESULT>(0x80040201u);
constexpr HRESULT DISP_E_UNKNOWNINTERFACE = static_cast<HRESULT>(0x80020001u);
constexpr HRESULT DISP_E_MEMBERNOTFOUND = static_cast<HRESULT>(0x80020003u);
constexpr HRESULT DISP_E_PARAMNOTFOUND = static_cast<HRESULT>(0x80020004u);
constexpr HRESULT DISP_E_UNKNOWNNAME = static_cast<HRESULT>(0x80020006u);
constexpr HRESULT DISP_E_NONAMEDARGS = static_cast<HRESULT>(0x80020007u);
constexpr HRESULT DISP_E_BADVARTYPE = static_cast<HRESULT>(0x80020008u);
constexpr HRESULT DISP_E_EXCEPTION = static_cast<HRESULT>(0x80020009u);
constexpr HRESULT DISP_E_BADINDEX = static_cast<HRESULT>(0x8002000Bu);
constexpr HRESULT DISP_E_BADPARAMCOUNT = static_cast<HRESULT>(0x8002000Eu);
constexpr HRESULT TYPE_E_ELEMENTNOTFOUND = static_cast<HRESULT>(0x8002802Bu);
constexpr HRESULT TYPE_E_LIBNOTREGISTERED = static_cast<HRESULT>(0x8002801Du);
constexpr HRESULT TYPE_E_CANTLOADLIBRARY = static_cast<HRESULT>(0x80029C4Au);
constexpr HRESULT TYPE_E_REGISTRYACCESS = static_cast<HRESULT>(0x8002801Cu);

// ---------------------------------------------------------------------------
// The basic interfaces.

inline constexpr IID IID_IUnknown{0x00000000, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
inline constexpr IID IID_IClassFactory{0x00000001, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
inline constexpr IID IID_IDispatch{0x00020400, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
inline constexpr IID IID_IErrorInfo{0x1CF2B120, 0x547D, 0x101B, {0x8E, 0x65, 0x08, 0x00, 0x2B, 0x2B, 0xD1, 0x19}};
inline constexpr IID IID_ICreateErrorInfo{0x22F03340, 0x547D, 0x101B, {0x8E, 0x65, 0x08, 0x00, 0x2B, 0x2B, 0xD1, 0x19}};
inline constexpr IID IID_ISupportErrorInfo{
    0xDF0B3D60, 0x548F, 0x101B, {0x8E, 0x65, 0x08, 0x00, 0x2B, 0x2B, 0xD1, 0x19}};
inline constexpr IID IID_IConnectionPointContainer{
    0xB196B284, 0xBAB4, 0x101A, {0xB6, 0x9C, 0x00, 0xAA, 0x00, 0x34, 0x1D, 0x07}};
inline constexpr IID IID_IConnectionPoint{0xB196B286, 0xBAB4, 0x101A, {0xB6, 0x9C, 0x00, 0xAA, 0x00, 0x34, 0x1D, 0x07}};
inline constexpr IID IID_IPropertyNotifySink{
    0x9BFBBC02, 0xEFF1, 0x101A, {0x84, 0xED, 0x00, 0xAA, 0x00, 0x34, 0x1D, 0x07}};

struct IUnknown {
  STDMETHOD(QueryInterface)(REFIID iid, void** object) = 0;
  STDMETHOD_(ULONG, AddRef)() = 0;
  STDMETHOD_(ULONG, Release)() = 0;

 protected:
  ~IUnknown() = default;
};
using LPUNKNOWN = IUnknown*;

struct IClassFactory : IUnknown {
  STDMETHOD(CreateInstance)(IUnknown* outer, REFIID iid, void** object) = 0;
  STDMETHOD(LockServer)(BOOL lock) = 0;

 protected:
  ~IClassFactory() = default;
};

struct ITypeInfo;

// Dispatch: calls by DISPID with the arguments in VARIANTs, last argument
// first.
constexpr DISPID DISPID_UNKNOWN = -1;
constexpr DISPID DISPID_VALUE = 0;
constexpr DISPID DISPID_PROPERTYPUT = -3;
constexpr WORD DISPATCH_METHOD = 0x1;
constexpr WORD DISPATCH_PROPERTYGET = 0x2;
constexpr WORD DISPATCH_PROPERTYPUT = 0x4;
constexpr WORD DISPATCH_PROPERTYPUTREF = 0x8;
constexpr LCID LOCALE_USER_DEFAULT = 0x0400;
constexpr LCID LOCALE_SYSTEM_DEFAULT = 0x0800;

struct DISPPARAMS {
  VARIANTARG* rgvarg = nullptr;
  DISPID* rgdispidNamedArgs = nullptr;
  UINT cArgs = 0;
  UINT cNamedArgs = 0;
};

// What a failed call tells its caller; the strings belong to the caller.
struct EXCEPINFO {
  WORD wCode = 0;
  WORD wReserved = 0;
  BSTR bstrSource = nullptr;
  BSTR bstrDescription = nullptr;
  BSTR bstrHelpFile = nullptr;
  DWORD dwHelpContext = 0;
  void* pvReserved = nullptr;
  HRESULT (*pfnDeferredFillIn)(EXCEPINFO*) = nullptr;
  SCODE scode = 0;
};

struct IDispatch : IUnknown {
  STDMETHOD(GetTypeInfoCount)(UINT* count) = 0;
  STDMETHOD(GetTypeInfo)(UINT index, LCID locale, ITypeInfo** info) = 0;
  STDMETHOD(GetIDsOfNames)(REFIID reserved, LPOLESTR* names, UINT count, LCID locale, DISPID* ids) = 0;
  STDMETHOD(Invoke)(DISPID member, REFIID reserved, LCID locale, WORD flags, DISPPARAMS* params, VARIANT* result,
                    EXCEPINFO* exception, UINT* argumentError) = 0;

 protected:
  ~IDispatch() = default;
};

// ---------------------------------------------------------------------------
// Error information: a failing call may leave a description of the failure
// for its thread; the caller takes it with GetErrorInfo.

struct IErrorInfo : IUnknown {
  STDMETHOD(GetGUID)(GUID* guid) = 0;
  STDMETHOD(GetSource)(BSTR* source) = 0;
  STDMETHOD(GetDescription)(BSTR* description) = 0;
  STDMETHOD(GetHelpFile)(BSTR* helpFile) = 0;
  STDMETHOD(GetHelpContext)(DWORD* helpContext) = 0;

 protected:
  ~IErrorInfo() = default;
};

struct ICreateErrorInfo : IUnknown {
  STDMETHOD(SetGUID)(REFGUID guid) = 0;
  STDMETHOD(SetSource)(LPOLESTR source) = 0;
  STDMETHOD(SetDescription)(LPOLESTR description) = 0;
  STDMETHOD(SetHelpFile)(LPOLESTR helpFile) = 0;
  STDMETHOD(SetHelpContext)(DWORD helpContext) = 0;

 protected:
  ~ICreateErrorInfo() = default;
};

struct ISupportErrorInfo : IUnknown {
  // S_OK when the interface's failures leave error information, else S_FALSE.
  STDMETHOD(InterfaceSupportsErrorInfo)(REFIID iid) = 0;

 protected:
  ~ISupportErrorInfo() = default;
};

// A new, empty error-information object (one reference).
HRESULT CreateErrorInfo(ICreateErrorInfo** info);
// Replaces the thread's error information (null clears it); reserved must be 0.
HRESULT SetErrorInfo(ULONG reserved, IErrorInfo* info);
// Hands the thread's error information to the caller and clears it; S_FALSE
// and null when there is none.
HRESULT GetErrorInfo(ULONG reserved, IErrorInfo** info);

// ---------------------------------------------------------------------------
// Connection points: an object offers outgoing interfaces; a client connects
// a sink of one (Advise) and is told through it until Unadvise.

struct IConnectionPointContainer;
struct IEnumConnections;
struct IEnumConnectionPoints;

struct IConnectionPoint : IUnknown {
  STDMETHOD(GetConnectionInterface)(IID* iid) = 0;
  STDMETHOD(GetConnectionPointContainer)(IConnectionPointContainer** container) = 0;
  STDMETHOD(Advise)(IUnknown* sink, DWORD* cookie) = 0;
  STDMETHOD(Unadvise)(DWORD cookie) = 0;
  // Not used by this system: answers E_NOTIMPL.
  STDMETHOD(EnumConnections)(IEnumConnections** connections) = 0;

 protected:
  ~IConnectionPoint() = default;
};

struct IConnectionPointContainer : IUnknown {
  // Not used by this system: answers E_NOTIMPL.
  STDMETHOD(EnumConnectionPoints)(IEnumConnectionPoints** points) = 0;
  STDMETHOD(FindConnectionPoint)(REFIID iid, IConnectionPoint** point) = 0;

 protected:
  ~IConnectionPointContainer() = default;
};

struct IPropertyNotifySink : IUnknown {
  STDMETHOD(OnChanged)(DISPID member) = 0;
  STDMETHOD(OnRequestEdit)(DISPID member) = 0;

 protected:
  ~IPropertyNotifySink() = default;
};

// ---------------------------------------------------------------------------
// Task memory: blocks that cross between caller and callee (the caller frees
// them with CoTaskMemFree).

LPVOID CoTaskMemAlloc(SIZE_T bytes);

// ---------------------------------------------------------------------------
// One-dimensional arrays. Only arrays of reals (VT_R8) are made here.

struct SAFEARRAYBOUND {
  ULONG cElements = 0;
  LONG lLbound = 0;
};
struct SAFEARRAY {
  USHORT cDims = 0;
  USHORT fFeatures = 0;
  ULONG cbElements = 0;
  ULONG cLocks = 0;
  void* pvData = nullptr;
  SAFEARRAYBOUND rgsabound[1];
};
using LPSAFEARRAY = SAFEARRAY*;

// A new array of count elements from lowerBound; null for any type but VT_R8.
SAFEARRAY* SafeArrayCreateVector(VARTYPE type, LONG lowerBound, ULONG count);
// E_INVALIDARG for null; DISP_E_ARRAYISLOCKED while data is accessed.
constexpr HRESULT DISP_E_ARRAYISLOCKED = static_cast<HRESULT>(0x8002000Du);
HRESULT SafeArrayDestroy(SAFEARRAY* array);
HRESULT SafeArrayCopy(SAFEARRAY* array, SAFEARRAY** copy);
UINT SafeArrayGetDim(SAFEARRAY* array);
HRESULT SafeArrayGetVartype(SAFEARRAY* array, VARTYPE* type);
// dimension counts from 1.
HRESULT SafeArrayGetLBound(SAFEARRAY* array, UINT dimension, LONG* bound);
HRESULT SafeArrayGetUBound(SAFEARRAY* array, UINT dimension, LONG* bound);
// DISP_E_BADINDEX outside the bounds.
HRESULT SafeArrayGetElement(SAFEARRAY* array, LONG* indices, void* value);
HRESULT SafeArrayPutElement(SAFEARRAY* array, LONG* indices, void* value);
HRESULT SafeArrayAccessData(SAFEARRAY* array, void** data);
HRESULT SafeArrayUnaccessData(SAFEARRAY* array);

// ---------------------------------------------------------------------------
// Class ids, ProgIDs and activation.

enum CLSCTX : DWORD {
  CLSCTX_INPROC_SERVER = 0x1,
  CLSCTX_INPROC_HANDLER = 0x2,
  CLSCTX_LOCAL_SERVER = 0x4,
  CLSCTX_REMOTE_SERVER = 0x10,
  CLSCTX_INPROC = 0x3,
  CLSCTX_SERVER = 0x15,
  CLSCTX_ALL = 0x17,
};
constexpr DWORD REGCLS_MULTIPLEUSE = 1;

// The braced text of a class id in task memory (the caller frees it).
HRESULT StringFromCLSID(REFCLSID clsid, LPOLESTR* text);
// The ProgID under HKEY_CLASSES_ROOT\CLSID\{clsid}\ProgID, in task memory;
// REGDB_E_CLASSNOTREG when the class or its ProgID key is not registered.
HRESULT ProgIDFromCLSID(REFCLSID clsid, LPOLESTR* progId);

// The class object of an in-process class: REGDB_E_CLASSNOTREG when the
// class is neither registered in the process nor has an InprocServer32 key
// (or the context asks for no in-process server), CO_E_DLLNOTFOUND when the
// server file does not load, CO_E_ERRORINDLL when it lacks DllGetClassObject;
// otherwise what the server's DllGetClassObject answers.
HRESULT CoGetClassObject(REFCLSID clsid, DWORD context, void* reserved, REFIID iid, void** object);
// The class object's CreateInstance, the class object released again.
HRESULT CoCreateInstance(REFCLSID clsid, IUnknown* outer, DWORD context, REFIID iid, void** object);
// Registers a class object of this process (one reference kept until revoked).
HRESULT CoRegisterClassObject(REFCLSID clsid, IUnknown* classObject, DWORD context, DWORD flags, DWORD* cookie);
HRESULT CoRevokeClassObject(DWORD cookie);
// Frees every loaded server whose DllCanUnloadNow answers S_OK.
void CoFreeUnusedLibraries();
// Nothing to prepare here: S_OK.
HRESULT CoInitialize(LPVOID reserved);
// Frees every server library activation holds, asked or not (the caller has
// released its objects).
void CoUninitialize();

// What an in-process server exports.
using DllGetClassObjectFunc = HRESULT (*)(REFCLSID clsid, REFIID iid, LPVOID* object);
using DllCanUnloadNowFunc = HRESULT (*)();
using DllRegisterServerFunc = HRESULT (*)();

namespace zchost {
// Live objects: BSTRs, task-memory blocks, arrays, and COM objects (of the
// host and of every module built on the ATL stand-in).
long liveBstrCount();
long liveTaskMemoryCount();
long liveSafeArrayCount();
long liveComObjectCount();
// Objects count themselves in and out.
void countComObject(int delta);
// The number of server files activation holds loaded.
std::size_t loadedComServerCount();
}  // namespace zchost
