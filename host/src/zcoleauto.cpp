// Type libraries as data, their type information, dispatch and
// registration: see zcoleauto.h.
#include "zcoleauto.h"

#include <dlfcn.h>

#include <atomic>
#include <cstring>
#include <memory>

#include "atl_registrar.h"
#include "win_resource.h"
#include "win_text.h"
#include "zcom_object.h"

namespace {

using zchost::TypeLibFunction;
using zchost::TypeLibraryData;
using zchost::TypeLibType;
using zchost::detail::equalNoCase;

BSTR bstrOf(const std::wstring& text) { return SysAllocString(text.c_str()); }

// An imported base interface is referred to by this flag and its place in
// the type that names it.
constexpr HREFTYPE kImportedBase = 0x80000000u;

class TypeLib;

// The two object kinds answer their own interface and IUnknown.
template <class Interface>
class Counted : public zchost::detail::HostComObject<Interface> {
 protected:
  HRESULT answerOwn(REFIID iid, const IID& own, void** object) {
    if (!object) return E_POINTER;
    if (iid == IID_IUnknown || iid == own) return this->answer(static_cast<Interface*>(this), object);
    return this->refuse(object);
  }
};

inline constexpr IID IID_ITypeInfo{0x00020401, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
inline constexpr IID IID_ITypeLib{0x00020402, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};

class TypeInfo final : public Counted<ITypeInfo> {
 public:
  // index: the type in the library; a negative index is the imported base of
  // the type -index - 1, which this library knows only by name and size.
  TypeInfo(TypeLib* library, int index);
  STDMETHOD(QueryInterface)(REFIID iid, void** object) override { return answerOwn(iid, IID_ITypeInfo, object); }

  STDMETHOD(GetTypeAttr)(TYPEATTR** attributes) override;
  STDMETHOD(GetTypeComp)(void**) override { return E_NOTIMPL; }
  STDMETHOD(GetFuncDesc)(UINT index, FUNCDESC** description) override;
  STDMETHOD(GetVarDesc)(UINT index, VARDESC** description) override;
  STDMETHOD(GetNames)(MEMBERID member, BSTR* names, UINT maxNames, UINT* count) override;
  STDMETHOD(GetRefTypeOfImplType)(UINT index, HREFTYPE* reference) override;
  STDMETHOD(GetImplTypeFlags)(UINT index, INT* flags) override;
  STDMETHOD(GetIDsOfNames)(LPOLESTR* names, UINT count, MEMBERID* members) override;
  STDMETHOD(Invoke)(void* instance, MEMBERID member, WORD flags, DISPPARAMS* params, VARIANT* result,
                    EXCEPINFO* exception, UINT* argumentError) override;
  STDMETHOD(GetDocumentation)(MEMBERID member, BSTR* name, BSTR* doc, DWORD* helpContext, BSTR* helpFile) override;
  STDMETHOD(GetDllEntry)(MEMBERID, INVOKEKIND, BSTR*, BSTR*, WORD*) override { return E_NOTIMPL; }
  STDMETHOD(GetRefTypeInfo)(HREFTYPE reference, ITypeInfo** info) override;
  STDMETHOD(AddressOfMember)(MEMBERID, INVOKEKIND, void**) override { return E_NOTIMPL; }
  STDMETHOD(CreateInstance)(IUnknown*, REFIID, void**) override { return E_NOTIMPL; }
  STDMETHOD(GetMops)(MEMBERID, BSTR*) override { return E_NOTIMPL; }
  STDMETHOD(GetContainingTypeLib)(ITypeLib** library, UINT* index) override;
  STDMETHOD_(void, ReleaseTypeAttr)(TYPEATTR* attributes) override { delete attributes; }
  STDMETHOD_(void, ReleaseFuncDesc)(FUNCDESC* description) override;
  STDMETHOD_(void, ReleaseVarDesc)(VARDESC* description) override;

 private:
  ~TypeInfo() override;
  const TypeLibType* type() const;
  const TypeLibFunction* find(MEMBERID member, INVOKEKIND kind) const;
  HRESULT call(void* instance, const TypeLibFunction& f, VARIANT* argument, VARIANT* result) const;

  TypeLib* library_;
  int index_;
};

class TypeLib final : public Counted<ITypeLib> {
 public:
  explicit TypeLib(const TypeLibraryData& data) : data_(data) {}
  STDMETHOD(QueryInterface)(REFIID iid, void** object) override { return answerOwn(iid, IID_ITypeLib, object); }

  STDMETHOD_(UINT, GetTypeInfoCount)() override { return static_cast<UINT>(data_.types.size()); }
  STDMETHOD(GetTypeInfo)(UINT index, ITypeInfo** info) override {
    if (!info) return E_INVALIDARG;
    *info = nullptr;
    if (index >= data_.types.size()) return TYPE_E_ELEMENTNOTFOUND;
    *info = new TypeInfo(this, static_cast<int>(index));
    return S_OK;
  }
  STDMETHOD(GetTypeInfoType)(UINT index, TYPEKIND* kind) override {
    if (!kind) return E_INVALIDARG;
    if (index >= data_.types.size()) return TYPE_E_ELEMENTNOTFOUND;
    *kind = data_.types[index].kind;
    return S_OK;
  }
  STDMETHOD(GetTypeInfoOfGuid)(REFGUID guid, ITypeInfo** info) override {
    if (!info) return E_INVALIDARG;
    *info = nullptr;
    for (std::size_t i = 0; i < data_.types.size(); ++i) {
      if (data_.types[i].guid == guid && !(guid == GUID_NULL)) return GetTypeInfo(static_cast<UINT>(i), info);
    }
    return TYPE_E_ELEMENTNOTFOUND;
  }
  STDMETHOD(GetLibAttr)(TLIBATTR** attributes) override {
    if (!attributes) return E_INVALIDARG;
    *attributes = new TLIBATTR{data_.guid, data_.locale, data_.system, data_.majorVersion, data_.minorVersion,
                               data_.flags};
    return S_OK;
  }
  STDMETHOD(GetTypeComp)(void**) override { return E_NOTIMPL; }
  STDMETHOD(GetDocumentation)(INT index, BSTR* name, BSTR* doc, DWORD* helpContext, BSTR* helpFile) override {
    const std::wstring* typeName = &data_.name;
    const std::string* help = &data_.help;
    if (index >= 0) {
      if (static_cast<std::size_t>(index) >= data_.types.size()) return TYPE_E_ELEMENTNOTFOUND;
      typeName = &data_.types[static_cast<std::size_t>(index)].name;
      help = &data_.types[static_cast<std::size_t>(index)].help;
    }
    if (name) *name = typeName->empty() ? nullptr : bstrOf(*typeName);
    if (doc) *doc = help->empty() ? nullptr : bstrOf(zchost::fromCodePage1250(*help));
    if (helpContext) *helpContext = 0;
    if (helpFile) *helpFile = nullptr;
    return S_OK;
  }
  STDMETHOD(IsName)(LPOLESTR name, ULONG, BOOL* found) override {
    if (!name || !found) return E_INVALIDARG;
    *found = FALSE;
    for (const TypeLibType& t : data_.types) {
      if (!t.name.empty() && equalNoCase(t.name, name)) *found = TRUE;
      for (const TypeLibFunction& f : t.functions) {
        if (equalNoCase(f.name, name)) *found = TRUE;
      }
      for (const zchost::TypeLibConstant& c : t.constants) {
        if (equalNoCase(c.name, name)) *found = TRUE;
      }
    }
    return S_OK;
  }
  STDMETHOD_(void, ReleaseTLibAttr)(TLIBATTR* attributes) override { delete attributes; }

  const TypeLibraryData& data() const { return data_; }

 private:
  TypeLibraryData data_;
};

TypeInfo::TypeInfo(TypeLib* library, int index) : library_(library), index_(index) { library_->AddRef(); }
TypeInfo::~TypeInfo() { library_->Release(); }

const TypeLibType* TypeInfo::type() const { return index_ >= 0 ? &library_->data().types[index_] : nullptr; }

const TypeLibFunction* TypeInfo::find(MEMBERID member, INVOKEKIND kind) const {
  const TypeLibType* t = type();
  if (!t) return nullptr;
  for (const TypeLibFunction& f : t->functions) {
    if (f.member == member && f.kind == kind) return &f;
  }
  return nullptr;
}

HRESULT TypeInfo::GetTypeAttr(TYPEATTR** attributes) {
  if (!attributes) return E_INVALIDARG;
  auto* a = new TYPEATTR;
  const TypeLibType* t = type();
  if (!t) {
    // An imported base: its name, identity and size only.
    const TypeLibType& naming = library_->data().types[static_cast<std::size_t>(-index_ - 1)];
    a->guid = naming.baseGuid;
    a->typekind = TKIND_INTERFACE;
    a->cbSizeVft = static_cast<WORD>(naming.baseSlots * sizeof(void*));
    *attributes = a;
    return S_OK;
  }
  a->guid = t->guid;
  a->lcid = library_->data().locale;
  a->typekind = t->kind;
  a->cFuncs = static_cast<WORD>(t->functions.size());
  a->cVars = static_cast<WORD>(t->constants.size());
  a->wTypeFlags = t->flags;
  a->wMajorVerNum = t->majorVersion;
  a->wMinorVerNum = t->minorVersion;
  if (t->kind == TKIND_INTERFACE) {
    a->cImplTypes = 1;
    a->cbSizeVft = static_cast<WORD>((t->baseSlots + static_cast<int>(t->functions.size())) * sizeof(void*));
  } else if (t->kind == TKIND_COCLASS) {
    a->cImplTypes = static_cast<WORD>(t->implemented.size());
  } else if (t->kind == TKIND_ALIAS) {
    a->tdescAlias.vt = VT_USERDEFINED;
    a->tdescAlias.hreftype = static_cast<HREFTYPE>(t->aliasOf);
  }
  *attributes = a;
  return S_OK;
}

HRESULT TypeInfo::GetFuncDesc(UINT index, FUNCDESC** description) {
  if (!description) return E_INVALIDARG;
  *description = nullptr;
  const TypeLibType* t = type();
  if (!t || index >= t->functions.size()) return TYPE_E_ELEMENTNOTFOUND;
  const TypeLibFunction& f = t->functions[index];
  auto* d = new FUNCDESC;
  d->memid = f.member;
  d->invkind = f.kind;
  d->cParams = 1;
  d->oVft = static_cast<SHORT>(f.slot * static_cast<int>(sizeof(void*)));
  d->elemdescFunc.tdesc.vt = VT_HRESULT;
  d->lprgelemdescParam = new ELEMDESC[1];
  ELEMDESC& p = d->lprgelemdescParam[0];
  if (f.kind == INVOKE_PROPERTYGET) {
    p.tdesc.vt = VT_PTR;
    p.tdesc.lptdesc = new TYPEDESC{f.type, nullptr, 0};
    p.paramdesc.wParamFlags = PARAMFLAG_FOUT | PARAMFLAG_FRETVAL;
  } else {
    p.tdesc.vt = f.type;
    p.paramdesc.wParamFlags = PARAMFLAG_FIN;
  }
  *description = d;
  return S_OK;
}

void TypeInfo::ReleaseFuncDesc(FUNCDESC* description) {
  if (!description) return;
  if (description->lprgelemdescParam) delete description->lprgelemdescParam[0].tdesc.lptdesc;
  delete[] description->lprgelemdescParam;
  delete description;
}

HRESULT TypeInfo::GetVarDesc(UINT index, VARDESC** description) {
  if (!description) return E_INVALIDARG;
  *description = nullptr;
  const TypeLibType* t = type();
  if (!t || index >= t->constants.size()) return TYPE_E_ELEMENTNOTFOUND;
  auto* d = new VARDESC;
  d->memid = static_cast<MEMBERID>(0x40000000 + index);
  d->lpvarValue = new VARIANT;
  VariantInit(d->lpvarValue);
  d->lpvarValue->vt = VT_I4;
  d->lpvarValue->lVal = t->constants[index].value;
  d->elemdescVar.tdesc.vt = VT_I4;
  *description = d;
  return S_OK;
}

void TypeInfo::ReleaseVarDesc(VARDESC* description) {
  if (!description) return;
  delete description->lpvarValue;
  delete description;
}

HRESULT TypeInfo::GetNames(MEMBERID member, BSTR* names, UINT maxNames, UINT* count) {
  if (!names || !count) return E_INVALIDARG;
  *count = 0;
  const TypeLibType* t = type();
  if (!t) return TYPE_E_ELEMENTNOTFOUND;
  for (const TypeLibFunction& f : t->functions) {
    if (f.member != member) continue;
    if (maxNames > 0) {
      names[0] = bstrOf(f.name);
      *count = 1;
    }
    return S_OK;
  }
  for (std::size_t i = 0; i < t->constants.size(); ++i) {
    if (static_cast<MEMBERID>(0x40000000 + i) != member) continue;
    if (maxNames > 0) {
      names[0] = bstrOf(t->constants[i].name);
      *count = 1;
    }
    return S_OK;
  }
  return TYPE_E_ELEMENTNOTFOUND;
}

HRESULT TypeInfo::GetRefTypeOfImplType(UINT index, HREFTYPE* reference) {
  if (!reference) return E_INVALIDARG;
  const TypeLibType* t = type();
  if (t && t->kind == TKIND_INTERFACE && index == 0) {
    *reference = kImportedBase | static_cast<HREFTYPE>(index_);
    return S_OK;
  }
  if (!t || t->kind != TKIND_COCLASS || index >= t->implemented.size()) return TYPE_E_ELEMENTNOTFOUND;
  const auto& types = library_->data().types;
  for (std::size_t i = 0; i < types.size(); ++i) {
    if (types[i].name == t->implemented[index].first) {
      *reference = static_cast<HREFTYPE>(i);
      return S_OK;
    }
  }
  return TYPE_E_ELEMENTNOTFOUND;
}

HRESULT TypeInfo::GetImplTypeFlags(UINT index, INT* flags) {
  if (!flags) return E_INVALIDARG;
  const TypeLibType* t = type();
  if (t && t->kind == TKIND_INTERFACE && index == 0) {
    *flags = 0;
    return S_OK;
  }
  if (!t || t->kind != TKIND_COCLASS || index >= t->implemented.size()) return TYPE_E_ELEMENTNOTFOUND;
  *flags = t->implemented[index].second;
  return S_OK;
}

HRESULT TypeInfo::GetRefTypeInfo(HREFTYPE reference, ITypeInfo** info) {
  if (!info) return E_INVALIDARG;
  *info = nullptr;
  const auto& types = library_->data().types;
  if (reference & kImportedBase) {
    const HREFTYPE naming = reference & ~kImportedBase;
    if (naming >= types.size() || types[naming].kind != TKIND_INTERFACE) return TYPE_E_ELEMENTNOTFOUND;
    *info = new TypeInfo(library_, -static_cast<int>(naming) - 1);
    return S_OK;
  }
  return library_->GetTypeInfo(reference, info);
}

HRESULT TypeInfo::GetIDsOfNames(LPOLESTR* names, UINT count, MEMBERID* members) {
  if (!names || !members || count == 0) return E_INVALIDARG;
  for (UINT i = 0; i < count; ++i) members[i] = MEMBERID_NIL;
  const TypeLibType* t = type();
  if (!t || !names[0]) return DISP_E_UNKNOWNNAME;
  for (const TypeLibFunction& f : t->functions) {
    if (equalNoCase(f.name, names[0])) {
      members[0] = f.member;
      // Properties have no named parameters.
      return count == 1 ? S_OK : DISP_E_UNKNOWNNAME;
    }
  }
  return DISP_E_UNKNOWNNAME;
}

HRESULT TypeInfo::GetDocumentation(MEMBERID member, BSTR* name, BSTR* doc, DWORD* helpContext, BSTR* helpFile) {
  if (helpContext) *helpContext = 0;
  if (helpFile) *helpFile = nullptr;
  const TypeLibType* t = type();
  if (!t) return TYPE_E_ELEMENTNOTFOUND;
  const std::wstring* found = nullptr;
  const std::string* help = nullptr;
  if (member == MEMBERID_NIL) {
    found = &t->name;
    help = &t->help;
  } else {
    for (const TypeLibFunction& f : t->functions) {
      if (f.member == member) {
        found = &f.name;
        help = &f.help;
        break;
      }
    }
  }
  if (!found) return TYPE_E_ELEMENTNOTFOUND;
  if (name) *name = bstrOf(*found);
  if (doc) *doc = help->empty() ? nullptr : bstrOf(zchost::fromCodePage1250(*help));
  return S_OK;
}

HRESULT TypeInfo::GetContainingTypeLib(ITypeLib** library, UINT* index) {
  if (!library) return E_INVALIDARG;
  library_->AddRef();
  *library = library_;
  if (index) *index = index_ >= 0 ? static_cast<UINT>(index_) : 0;
  return S_OK;
}

// Calls the method at its place in the instance's table: a member function
// takes the instance as its first argument, so a method is reached as a
// plain function of the instance and its one parameter.
template <typename Parameter>
HRESULT callSlot(void* instance, int slot, Parameter parameter) {
  void** table = *static_cast<void***>(instance);
  using Method = HRESULT (*)(void*, Parameter);
  Method method = nullptr;
  std::memcpy(&method, &table[slot], sizeof(method));
  return method(instance, parameter);
}

HRESULT TypeInfo::call(void* instance, const TypeLibFunction& f, VARIANT* argument, VARIANT* result) const {
  const bool get = f.kind == INVOKE_PROPERTYGET;
  VARIANT value;
  VariantInit(&value);
  HRESULT hr = S_OK;
  switch (f.type) {
    case VT_R8:
      if (get) hr = callSlot(instance, f.slot, &value.dblVal);
      else hr = callSlot(instance, f.slot, argument->dblVal);
      break;
    case VT_BOOL:
      if (get) hr = callSlot(instance, f.slot, &value.boolVal);
      else hr = callSlot(instance, f.slot, argument->boolVal);
      break;
    case VT_VARIANT:
      if (get) hr = callSlot(instance, f.slot, &value);
      else hr = callSlot(instance, f.slot, *argument);
      break;
    case VT_DISPATCH:
      value.pdispVal = nullptr;
      if (get) hr = callSlot(instance, f.slot, reinterpret_cast<void**>(&value.pdispVal));
      else hr = callSlot(instance, f.slot, static_cast<void*>(argument->punkVal));
      break;
    default:
      return DISP_E_BADVARTYPE;
  }
  if (FAILED(hr) || !get) {
    VariantClear(&value);
    return hr;
  }
  if (f.type != VT_VARIANT) value.vt = f.type;
  if (result) {
    VariantClear(result);
    *result = value;
  } else {
    VariantClear(&value);
  }
  return hr;
}

HRESULT TypeInfo::Invoke(void* instance, MEMBERID member, WORD flags, DISPPARAMS* params, VARIANT* result,
                         EXCEPINFO* exception, UINT* argumentError) {
  if (!instance || !params) return E_INVALIDARG;
  const TypeLibType* t = type();
  if (!t || t->kind != TKIND_INTERFACE) return E_UNEXPECTED;
  const bool put = flags & (DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF);
  const TypeLibFunction* f = find(member, put ? INVOKE_PROPERTYPUT : INVOKE_PROPERTYGET);
  if (!f) return DISP_E_MEMBERNOTFOUND;
  VARIANT argument;
  VariantInit(&argument);
  if (put) {
    if (params->cArgs != 1) return DISP_E_BADPARAMCOUNT;
    if (params->cNamedArgs > 1 || (params->cNamedArgs == 1 && params->rgdispidNamedArgs[0] != DISPID_PROPERTYPUT)) {
      return DISP_E_PARAMNOTFOUND;
    }
    const VARIANT& given = params->rgvarg[0];
    HRESULT hr = S_OK;
    if (f->type == VT_VARIANT) {
      hr = VariantCopy(&argument, &given);
    } else if (f->type == VT_DISPATCH) {
      if (given.vt == VT_EMPTY || ((given.vt == VT_DISPATCH || given.vt == VT_UNKNOWN) && !given.punkVal)) {
        argument.vt = VT_UNKNOWN;  // a null pointer
      } else if ((given.vt == VT_DISPATCH || given.vt == VT_UNKNOWN) && given.punkVal) {
        void* wanted = nullptr;
        hr = given.punkVal->QueryInterface(f->interfaceId, &wanted) == S_OK ? S_OK : DISP_E_TYPEMISMATCH;
        argument.vt = VT_UNKNOWN;
        argument.punkVal = static_cast<IUnknown*>(wanted);
      } else {
        hr = DISP_E_TYPEMISMATCH;
      }
    } else {
      hr = VariantChangeType(&argument, &given, 0, f->type);
    }
    if (FAILED(hr)) {
      VariantClear(&argument);
      if (argumentError) *argumentError = 0;
      return hr;
    }
  } else if (params->cArgs != 0) {
    return DISP_E_BADPARAMCOUNT;
  }
  // A failure must not be described by what an earlier call left behind.
  SetErrorInfo(0, nullptr);
  HRESULT hr = call(instance, *f, put ? &argument : nullptr, result);
  VariantClear(&argument);
  if (SUCCEEDED(hr)) return hr;
  if (!exception) return hr;
  *exception = EXCEPINFO{};
  exception->scode = hr;
  ISupportErrorInfo* support = nullptr;
  if (static_cast<IUnknown*>(instance)->QueryInterface(IID_ISupportErrorInfo, reinterpret_cast<void**>(&support)) ==
      S_OK) {
    if (support->InterfaceSupportsErrorInfo(t->guid) == S_OK) {
      IErrorInfo* info = nullptr;
      if (GetErrorInfo(0, &info) == S_OK) {
        info->GetSource(&exception->bstrSource);
        info->GetDescription(&exception->bstrDescription);
        info->GetHelpFile(&exception->bstrHelpFile);
        info->GetHelpContext(&exception->dwHelpContext);
        info->Release();
      }
    }
    support->Release();
  }
  return DISP_E_EXCEPTION;
}

// ---------------------------------------------------------------------------
// Registration.

std::wstring guidText(REFGUID guid) {
  wchar_t text[40];
  StringFromGUID2(guid, text, 40);
  return text;
}

std::wstring hexText(unsigned value) {
  wchar_t text[16];
  swprintf(text, 16, L"%x", value);
  return text;
}

std::wstring versionText(WORD major, WORD minor) { return hexText(major) + L"." + hexText(minor); }

// The root that registration writes to: the merged classes view (new keys
// go to the machine) or the current user's classes key.
class ClassesRoot {
 public:
  explicit ClassesRoot(bool perUser) {
    if (perUser) {
      status_ = RegCreateKeyExW(HKEY_CURRENT_USER, L"Software\\Classes", 0, nullptr, REG_OPTION_NON_VOLATILE,
                                KEY_ALL_ACCESS, nullptr, &owned_, nullptr);
    }
  }
  ~ClassesRoot() {
    if (owned_) RegCloseKey(owned_);
  }
  ClassesRoot(const ClassesRoot&) = delete;
  ClassesRoot& operator=(const ClassesRoot&) = delete;
  bool ok() const { return status_ == ERROR_SUCCESS; }
  HKEY key() const { return owned_ ? owned_ : HKEY_CLASSES_ROOT; }

 private:
  HKEY owned_ = nullptr;
  LSTATUS status_ = ERROR_SUCCESS;
};

LSTATUS setDefault(HKEY root, const std::wstring& path, const std::wstring& text, const wchar_t* name = nullptr) {
  HKEY key = nullptr;
  LSTATUS status =
      RegCreateKeyExW(root, path.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_WRITE, nullptr, &key, nullptr);
  if (status != ERROR_SUCCESS) return status;
  status = RegSetValueExW(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                          static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t)));
  RegCloseKey(key);
  return status;
}

std::wstring defaultOf(HKEY root, const std::wstring& path) {
  HKEY key = nullptr;
  if (RegOpenKeyExW(root, path.c_str(), 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS) return L"";
  wchar_t text[128] = {};
  DWORD size = sizeof(text) - sizeof(wchar_t);
  DWORD type = 0;
  const bool ok = RegQueryValueExW(key, nullptr, nullptr, &type, reinterpret_cast<BYTE*>(text), &size) ==
                  ERROR_SUCCESS && type == REG_SZ;
  RegCloseKey(key);
  return ok ? std::wstring(text) : std::wstring();
}

// The proxy-stub class of automation interfaces.
const wchar_t* const kAutomationProxy = L"{00020424-0000-0000-C000-000000000046}";

HRESULT registerLibrary(ITypeLib* library, const wchar_t* fullPath, const wchar_t* helpDir, bool perUser) {
  if (!library || !fullPath) return E_INVALIDARG;
  TLIBATTR* attributes = nullptr;
  HRESULT hr = library->GetLibAttr(&attributes);
  if (FAILED(hr)) return hr;
  const TLIBATTR a = *attributes;
  library->ReleaseTLibAttr(attributes);
  BSTR name = nullptr;
  library->GetDocumentation(-1, &name, nullptr, nullptr, nullptr);
  const std::wstring libraryName = name ? name : L"";
  SysFreeString(name);
  ClassesRoot root(perUser);
  if (!root.ok()) return TYPE_E_REGISTRYACCESS;
  const std::wstring libraryKey = L"TypeLib\\" + guidText(a.guid);
  const std::wstring versionKey = libraryKey + L"\\" + versionText(a.wMajorVerNum, a.wMinorVerNum);
  std::wstring folder = helpDir ? std::wstring(helpDir) : std::wstring(fullPath);
  if (!helpDir) {
    const std::size_t cut = folder.find_last_of(L"\\/");
    folder = cut == std::wstring::npos ? std::wstring() : folder.substr(0, cut);
  }
  LSTATUS status = setDefault(root.key(), versionKey, libraryName);
  if (status == ERROR_SUCCESS) status = setDefault(root.key(), versionKey + L"\\FLAGS", std::to_wstring(a.wLibFlags));
  if (status == ERROR_SUCCESS) status = setDefault(root.key(), versionKey + L"\\HELPDIR", folder);
  if (status == ERROR_SUCCESS) {
    status = setDefault(root.key(), versionKey + L"\\" + hexText(a.lcid) + L"\\win64", fullPath);
  }
  const UINT count = library->GetTypeInfoCount();
  for (UINT i = 0; i < count && status == ERROR_SUCCESS; ++i) {
    ITypeInfo* info = nullptr;
    if (FAILED(library->GetTypeInfo(i, &info))) continue;
    TYPEATTR* t = nullptr;
    info->GetTypeAttr(&t);
    BSTR typeName = nullptr;
    info->GetDocumentation(MEMBERID_NIL, &typeName, nullptr, nullptr, nullptr);
    if (t->typekind == TKIND_INTERFACE && (t->wTypeFlags & (TYPEFLAG_FOLEAUTOMATION | TYPEFLAG_FDUAL))) {
      const std::wstring key = L"Interface\\" + guidText(t->guid);
      status = setDefault(root.key(), key, typeName ? typeName : L"");
      if (status == ERROR_SUCCESS) status = setDefault(root.key(), key + L"\\ProxyStubClsid", kAutomationProxy);
      if (status == ERROR_SUCCESS) status = setDefault(root.key(), key + L"\\ProxyStubClsid32", kAutomationProxy);
      if (status == ERROR_SUCCESS) status = setDefault(root.key(), key + L"\\TypeLib", guidText(a.guid));
      if (status == ERROR_SUCCESS) {
        status = setDefault(root.key(), key + L"\\TypeLib", versionText(a.wMajorVerNum, a.wMinorVerNum), L"Version");
      }
    }
    SysFreeString(typeName);
    info->ReleaseTypeAttr(t);
    info->Release();
  }
  return status == ERROR_SUCCESS ? S_OK : TYPE_E_REGISTRYACCESS;
}

HRESULT unregisterLibrary(REFGUID guid, WORD major, WORD minor, bool perUser) {
  ClassesRoot root(perUser);
  if (!root.ok()) return TYPE_E_REGISTRYACCESS;
  const std::wstring libraryKey = L"TypeLib\\" + guidText(guid);
  const std::wstring version = versionText(major, minor);
  HKEY key = nullptr;
  if (RegOpenKeyExW(root.key(), (libraryKey + L"\\" + version).c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) {
    return TYPE_E_LIBNOTREGISTERED;
  }
  RegCloseKey(key);
  // The interfaces that name this library and version.
  std::vector<std::wstring> interfaces;
  if (RegOpenKeyExW(root.key(), L"Interface", 0, KEY_READ, &key) == ERROR_SUCCESS) {
    for (DWORD i = 0;; ++i) {
      wchar_t name[REG_MAX_KEY_NAME + 1];
      DWORD length = REG_MAX_KEY_NAME + 1;
      if (RegEnumKeyExW(key, i, name, &length, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS) break;
      const std::wstring typeLibKey = std::wstring(L"Interface\\") + name + L"\\TypeLib";
      if (equalNoCase(defaultOf(root.key(), typeLibKey), guidText(guid))) interfaces.emplace_back(name);
    }
    RegCloseKey(key);
  }
  for (const std::wstring& name : interfaces) RegDeleteTreeW(root.key(), (L"Interface\\" + name).c_str());
  RegDeleteTreeW(root.key(), (libraryKey + L"\\" + version).c_str());
  // The library's key goes when no other version is left.
  if (RegOpenKeyExW(root.key(), libraryKey.c_str(), 0, KEY_READ, &key) == ERROR_SUCCESS) {
    DWORD subKeys = 0;
    RegQueryInfoKeyW(key, nullptr, nullptr, nullptr, &subKeys, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                     nullptr);
    RegCloseKey(key);
    if (subKeys == 0) RegDeleteTreeW(root.key(), libraryKey.c_str());
  }
  return S_OK;
}

// The host library itself answers as the system library of OLE Automation,
// so that its per-user registration functions are found by name there.
void* hostLibraryHandle() {
  static void* handle = [] {
    Dl_info info{};
    if (!dladdr(reinterpret_cast<void*>(&RegisterTypeLibForUser), &info) || !info.dli_fname)
      return static_cast<void*>(nullptr);
    return dlopen(info.dli_fname, RTLD_NOW | RTLD_NOLOAD);
  }();
  return handle;
}

const bool oleAutomationRegistered = [] {
  zchost::setOleAutomationModuleRegistered(true);
  return true;
}();

}  // namespace

void zchost::setOleAutomationModuleRegistered(bool registered) {
  void* handle = hostLibraryHandle();
  if (!handle) return;
  if (registered) zchost::registerLoadedModule(kOleAutomationModule, handle);
  else zchost::unregisterLoadedModule(handle);
}

HRESULT CreateTypeLibFromData(const zchost::TypeLibraryData& data, ITypeLib** library) {
  if (!library) return E_INVALIDARG;
  *library = new TypeLib(data);
  return S_OK;
}

HRESULT LoadTypeLib(LPCOLESTR file, ITypeLib** library) {
  if (!library) return E_INVALIDARG;
  *library = nullptr;
  if (!file) return E_INVALIDARG;
  HMODULE module = LoadLibraryW(file);
  if (!module) return TYPE_E_CANTLOADLIBRARY;
  HRESULT hr = TYPE_E_CANTLOADLIBRARY;
  HRSRC resource = FindResourceW(module, MAKEINTRESOURCEW(1), L"TYPELIB");
  if (resource && SizeofResource(module, resource) == sizeof(TypeLibraryData)) {
    const auto* data = static_cast<const TypeLibraryData*>(LockResource(LoadResource(module, resource)));
    hr = CreateTypeLibFromData(*data, library);
  }
  FreeLibrary(module);
  return hr;
}

HRESULT LoadRegTypeLib(REFGUID guid, WORD majorVersion, WORD minorVersion, LCID locale, ITypeLib** library) {
  if (!library) return E_INVALIDARG;
  *library = nullptr;
  const std::wstring versionKey =
      L"TypeLib\\" + guidText(guid) + L"\\" + versionText(majorVersion, minorVersion) + L"\\";
  std::wstring path = defaultOf(HKEY_CLASSES_ROOT, versionKey + hexText(locale) + L"\\win64");
  if (path.empty()) path = defaultOf(HKEY_CLASSES_ROOT, versionKey + L"0\\win64");
  if (path.empty()) return TYPE_E_LIBNOTREGISTERED;
  return LoadTypeLib(path.c_str(), library);
}

extern "C" {

HRESULT RegisterTypeLib(ITypeLib* library, LPCOLESTR fullPath, LPCOLESTR helpDir) {
  return registerLibrary(library, fullPath, helpDir, false);
}

HRESULT RegisterTypeLibForUser(ITypeLib* library, OLECHAR* fullPath, OLECHAR* helpDir) {
  return registerLibrary(library, fullPath, helpDir, true);
}

HRESULT UnRegisterTypeLib(REFGUID guid, WORD majorVersion, WORD minorVersion, LCID, SYSKIND) {
  return unregisterLibrary(guid, majorVersion, minorVersion, false);
}

HRESULT UnRegisterTypeLibForUser(REFGUID guid, WORD majorVersion, WORD minorVersion, LCID, SYSKIND) {
  return unregisterLibrary(guid, majorVersion, minorVersion, true);
}

}  // extern "C"
