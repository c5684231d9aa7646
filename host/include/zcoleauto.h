// Type libraries of OLE Automation, kept as data: the description of a
// library's interfaces, coclasses, enumerations and aliases, the type
// information (ITypeLib, ITypeInfo) read from it, dispatch through it
// (ITypeInfo::Invoke), and the library's registration.
//
// A module carries its library as the resource TYPELIB 1, whose data is a
// zchost::TypeLibraryData record; LoadTypeLib copies it out of the module
// (the module need not stay loaded). ITypeInfo::Invoke calls the method of
// a member at its place in the interface's table of virtual operations, the
// place the library records (inherited methods counted), so a library that
// disagrees with its interface reaches the wrong method: they must agree.
//
// Simplifications: a member's type is one of VT_R8, VT_BOOL, VT_VARIANT or
// VT_DISPATCH (a pointer to an automation interface, whose IID the library
// records); properties only (a get with one out and retval parameter, a put
// with one in parameter); help strings are stored in code page 1250.
#pragma once

#include <string>
#include <vector>

#include "zcom.h"

enum TYPEKIND {
  TKIND_ENUM = 0,
  TKIND_RECORD,
  TKIND_MODULE,
  TKIND_INTERFACE,
  TKIND_DISPATCH,
  TKIND_COCLASS,
  TKIND_ALIAS,
  TKIND_UNION
};
enum SYSKIND { SYS_WIN16 = 0, SYS_WIN32 = 1, SYS_MAC = 2, SYS_WIN64 = 3 };
enum INVOKEKIND { INVOKE_FUNC = 1, INVOKE_PROPERTYGET = 2, INVOKE_PROPERTYPUT = 4, INVOKE_PROPERTYPUTREF = 8 };
enum FUNCKIND { FUNC_VIRTUAL = 0, FUNC_PUREVIRTUAL = 1, FUNC_NONVIRTUAL = 2, FUNC_STATIC = 3, FUNC_DISPATCH = 4 };
enum CALLCONV { CC_CDECL = 1, CC_STDCALL = 4 };
enum VARKIND { VAR_PERINSTANCE = 0, VAR_STATIC = 1, VAR_CONST = 2, VAR_DISPATCH = 3 };

constexpr WORD TYPEFLAG_FCANCREATE = 0x2;
constexpr WORD TYPEFLAG_FDUAL = 0x40;
constexpr WORD TYPEFLAG_FNONEXTENSIBLE = 0x80;
constexpr WORD TYPEFLAG_FOLEAUTOMATION = 0x100;
constexpr WORD TYPEFLAG_FDISPATCHABLE = 0x1000;
constexpr int IMPLTYPEFLAG_FDEFAULT = 0x1;
constexpr int IMPLTYPEFLAG_FSOURCE = 0x2;
constexpr USHORT PARAMFLAG_FIN = 0x1;
constexpr USHORT PARAMFLAG_FOUT = 0x2;
constexpr USHORT PARAMFLAG_FRETVAL = 0x8;
constexpr MEMBERID MEMBERID_NIL = -1;

struct TYPEDESC {
  VARTYPE vt = VT_EMPTY;
  // VT_PTR: the pointed-to type; VT_USERDEFINED: the type's reference.
  TYPEDESC* lptdesc = nullptr;
  HREFTYPE hreftype = 0;
};
struct PARAMDESC {
  USHORT wParamFlags = 0;
};
struct ELEMDESC {
  TYPEDESC tdesc;
  PARAMDESC paramdesc;
};
struct FUNCDESC {
  MEMBERID memid = 0;
  FUNCKIND funckind = FUNC_PUREVIRTUAL;
  INVOKEKIND invkind = INVOKE_FUNC;
  CALLCONV callconv = CC_STDCALL;
  SHORT cParams = 0;
  SHORT cParamsOpt = 0;
  SHORT oVft = 0;  // byte offset of the method in the interface's table
  ELEMDESC elemdescFunc;  // the result: HRESULT
  ELEMDESC* lprgelemdescParam = nullptr;
  WORD wFuncFlags = 0;
};
struct VARDESC {
  MEMBERID memid = 0;
  VARIANT* lpvarValue = nullptr;
  ELEMDESC elemdescVar;
  VARKIND varkind = VAR_CONST;
};
struct TYPEATTR {
  GUID guid;
  LCID lcid = 0;
  TYPEKIND typekind = TKIND_INTERFACE;
  WORD cFuncs = 0;
  WORD cVars = 0;
  WORD cImplTypes = 0;
  WORD cbSizeVft = 0;  // bytes of the interface's table, inherited methods included
  WORD wTypeFlags = 0;
  WORD wMajorVerNum = 0;
  WORD wMinorVerNum = 0;
  TYPEDESC tdescAlias;  // TKIND_ALIAS: the aliased type
};
struct TLIBATTR {
  GUID guid;
  LCID lcid = 0;
  SYSKIND syskind = SYS_WIN64;
  WORD wMajorVerNum = 0;
  WORD wMinorVerNum = 0;
  WORD wLibFlags = 0;
};

struct ITypeLib;

struct ITypeInfo : IUnknown {
  STDMETHOD(GetTypeAttr)(TYPEATTR** attributes) = 0;
  STDMETHOD(GetTypeComp)(void** comp) = 0;  // not used here: E_NOTIMPL
  STDMETHOD(GetFuncDesc)(UINT index, FUNCDESC** description) = 0;
  STDMETHOD(GetVarDesc)(UINT index, VARDESC** description) = 0;
  STDMETHOD(GetNames)(MEMBERID member, BSTR* names, UINT maxNames, UINT* count) = 0;
  STDMETHOD(GetRefTypeOfImplType)(UINT index, HREFTYPE* reference) = 0;
  STDMETHOD(GetImplTypeFlags)(UINT index, INT* flags) = 0;
  // Names compare without regard to case; DISP_E_UNKNOWNNAME (with
  // MEMBERID_NIL) for a name the type does not have.
  STDMETHOD(GetIDsOfNames)(LPOLESTR* names, UINT count, MEMBERID* members) = 0;
  // Calls the member on the instance (a pointer to the interface this type
  // describes): DISP_E_MEMBERNOTFOUND when the type has no member of that id
  // and kind (a put of a property that has only a get), DISP_E_BADPARAMCOUNT
  // or DISP_E_PARAMNOTFOUND for wrong arguments, the conversion's code for an
  // argument that does not convert to the member's type (with its index in
  // argumentError). When the method fails, its error information (if the
  // object supports it for this interface) and its code go to the exception
  // and DISP_E_EXCEPTION is answered; without an exception record the
  // method's code is.
  STDMETHOD(Invoke)(void* instance, MEMBERID member, WORD flags, DISPPARAMS* params, VARIANT* result,
                    EXCEPINFO* exception, UINT* argumentError) = 0;
  // MEMBERID_NIL: the type's own name and help string.
  STDMETHOD(GetDocumentation)(MEMBERID member, BSTR* name, BSTR* doc, DWORD* helpContext, BSTR* helpFile) = 0;
  STDMETHOD(GetDllEntry)(MEMBERID, INVOKEKIND, BSTR*, BSTR*, WORD*) = 0;  // E_NOTIMPL
  STDMETHOD(GetRefTypeInfo)(HREFTYPE reference, ITypeInfo** info) = 0;
  STDMETHOD(AddressOfMember)(MEMBERID, INVOKEKIND, void**) = 0;  // E_NOTIMPL
  STDMETHOD(CreateInstance)(IUnknown*, REFIID, void**) = 0;       // E_NOTIMPL
  STDMETHOD(GetMops)(MEMBERID, BSTR*) = 0;                        // E_NOTIMPL
  STDMETHOD(GetContainingTypeLib)(ITypeLib** library, UINT* index) = 0;
  STDMETHOD_(void, ReleaseTypeAttr)(TYPEATTR* attributes) = 0;
  STDMETHOD_(void, ReleaseFuncDesc)(FUNCDESC* description) = 0;
  STDMETHOD_(void, ReleaseVarDesc)(VARDESC* description) = 0;

 protected:
  ~ITypeInfo() = default;
};

struct ITypeLib : IUnknown {
  STDMETHOD_(UINT, GetTypeInfoCount)() = 0;
  STDMETHOD(GetTypeInfo)(UINT index, ITypeInfo** info) = 0;
  STDMETHOD(GetTypeInfoType)(UINT index, TYPEKIND* kind) = 0;
  STDMETHOD(GetTypeInfoOfGuid)(REFGUID guid, ITypeInfo** info) = 0;
  STDMETHOD(GetLibAttr)(TLIBATTR** attributes) = 0;
  STDMETHOD(GetTypeComp)(void** comp) = 0;  // E_NOTIMPL
  // index -1: the library's own name and help string.
  STDMETHOD(GetDocumentation)(INT index, BSTR* name, BSTR* doc, DWORD* helpContext, BSTR* helpFile) = 0;
  // Whether a type or a member of a type has the name (without regard to case).
  STDMETHOD(IsName)(LPOLESTR name, ULONG hash, BOOL* found) = 0;
  STDMETHOD_(void, ReleaseTLibAttr)(TLIBATTR* attributes) = 0;

 protected:
  ~ITypeLib() = default;
};

namespace zchost {

// One property method of an interface.
struct TypeLibFunction {
  std::wstring name;
  MEMBERID member = 0;
  INVOKEKIND kind = INVOKE_PROPERTYGET;
  int slot = 0;  // its place in the interface's table, counted from 0 (QueryInterface)
  VARTYPE type = VT_R8;  // VT_R8, VT_BOOL, VT_VARIANT or VT_DISPATCH
  IID interfaceId{};  // VT_DISPATCH: the interface the pointer is of
  std::wstring interfaceName;
  std::string help;  // code page 1250
};

struct TypeLibConstant {
  std::wstring name;
  LONG value = 0;
};

struct TypeLibType {
  TYPEKIND kind = TKIND_INTERFACE;
  std::wstring name;  // empty for a type without a name of its own
  GUID guid{};
  WORD flags = 0;
  WORD majorVersion = 0;
  WORD minorVersion = 0;
  std::string help;
  // Interfaces: the base interface (imported) and how many methods it has.
  std::wstring baseName;
  GUID baseGuid{};
  int baseSlots = 0;
  std::vector<TypeLibFunction> functions;
  // Coclasses: the implemented interfaces (names of this library) and their flags.
  std::vector<std::pair<std::wstring, int>> implemented;
  // Enumerations.
  std::vector<TypeLibConstant> constants;
  // Aliases: the index of the aliased type in this library.
  int aliasOf = -1;
};

struct TypeLibImport {
  std::wstring file;
  GUID guid{};
  WORD majorVersion = 0;
  WORD minorVersion = 0;
};

struct TypeLibraryData {
  std::wstring name;
  GUID guid{};
  WORD majorVersion = 0;
  WORD minorVersion = 0;
  LCID locale = 0;
  LCID nameHashLocale = 0x409;
  SYSKIND system = SYS_WIN64;
  WORD flags = 0;
  std::string help;
  std::vector<TypeLibImport> imports;
  std::vector<TypeLibType> types;
};

// The system library of OLE Automation answers GetModuleHandleW under this
// name; switched off, it is not found (as on a system without it).
void setOleAutomationModuleRegistered(bool registered);

}  // namespace zchost

// A library over a copy of the data.
HRESULT CreateTypeLibFromData(const zchost::TypeLibraryData& data, ITypeLib** library);
// The library the module file carries (resource TYPELIB 1);
// TYPE_E_CANTLOADLIBRARY when the file does not load or carries none.
HRESULT LoadTypeLib(LPCOLESTR file, ITypeLib** library);
// The library registered under HKEY_CLASSES_ROOT\TypeLib\{guid}\<major>.<minor>
// (its path for the locale, or for locale 0); TYPE_E_LIBNOTREGISTERED when none is.
HRESULT LoadRegTypeLib(REFGUID guid, WORD majorVersion, WORD minorVersion, LCID locale, ITypeLib** library);

// Registers the library: TypeLib\{guid}\<major>.<minor> (its name, FLAGS,
// HELPDIR and <locale>\win64 = the path) and Interface\{iid} of every
// automation interface (proxy-stub class and TypeLib with Version) under
// the classes root, machine-wide (the merged view's new keys) or, with the
// ForUser forms, under the current user's classes key.
extern "C" {
HRESULT RegisterTypeLib(ITypeLib* library, LPCOLESTR fullPath, LPCOLESTR helpDir);
HRESULT RegisterTypeLibForUser(ITypeLib* library, OLECHAR* fullPath, OLECHAR* helpDir);
// Removes what registration wrote; TYPE_E_LIBNOTREGISTERED when the version
// is not registered there.
HRESULT UnRegisterTypeLib(REFGUID guid, WORD majorVersion, WORD minorVersion, LCID locale, SYSKIND system);
HRESULT UnRegisterTypeLibForUser(REFGUID guid, WORD majorVersion, WORD minorVersion, LCID locale, SYSKIND system);
}
using RegisterTypeLibForUserFunc = HRESULT (*)(ITypeLib*, OLECHAR*, OLECHAR*);
using UnRegisterTypeLibForUserFunc = HRESULT (*)(REFGUID, WORD, WORD, LCID, SYSKIND);
inline constexpr const wchar_t* kOleAutomationModule = L"OLEAUT32.DLL";
