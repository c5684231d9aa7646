// Type libraries as data: what the type information tells, dispatch
// through it (names, coercion, get-only members, error information), and
// registration machine-wide and per user.
#include <gtest/gtest.h>

#include <string>

#include "atl_registrar.h"
#include "com_test_support.h"
#include "zcax.h"
#include "zcoleauto.h"

// Two steps are needed because ## pastes its argument unexpanded. ZCHOST_WIDEN lets the path macro
// expand to its string literal first, and ZCHOST_WIDEN2 then puts the L before it; one step alone
// would paste L onto the macro's name.
#define ZCHOST_WIDEN2(x) L##x
#define ZCHOST_WIDEN(x) ZCHOST_WIDEN2(x)
#define ZCHOST_TESTLIB_PATH_W ZCHOST_WIDEN(ZCHOST_TESTLIB_PATH)

namespace {

using comtest::LiveCounts;
using comtest::Variant;

// {0D5C1F00-3B2A-4E77-A1D4-6E0C00000001} and on.
constexpr GUID kLibrary{0x0D5C1F00, 0x3B2A, 0x4E77, {0xA1, 0xD4, 0x6E, 0x0C, 0x00, 0x00, 0x00, 0x01}};
constexpr IID kShapeInterface{0x0D5C1F00, 0x3B2A, 0x4E77, {0xA1, 0xD4, 0x6E, 0x0C, 0x00, 0x00, 0x00, 0x02}};
constexpr CLSID kShapeClass{0x0D5C1F00, 0x3B2A, 0x4E77, {0xA1, 0xD4, 0x6E, 0x0C, 0x00, 0x00, 0x00, 0x03}};

// A dual interface of four properties, one of them get-only, after the
// seven methods of IDispatch.
struct IShape : IDispatch {
  STDMETHOD(get_Length)(double* value) = 0;
  STDMETHOD(put_Length)(double value) = 0;
  STDMETHOD(get_Shown)(VARIANT_BOOL* value) = 0;
  STDMETHOD(put_Shown)(VARIANT_BOOL value) = 0;
  STDMETHOD(get_Where)(VARIANT* value) = 0;
  STDMETHOD(put_Where)(VARIANT value) = 0;
  STDMETHOD(get_Width)(double* value) = 0;
  STDMETHOD(get_Paint)(IZcadZcCmColor** value) = 0;
  STDMETHOD(put_Paint)(IZcadZcCmColor* value) = 0;
};

// What the library says of IShape: its methods at their places.
zchost::TypeLibraryData shapeLibrary() {
  zchost::TypeLibraryData data;
  data.name = L"ShapeLib";
  data.guid = kLibrary;
  data.majorVersion = 1;
  data.imports.push_back({L"stdole2.tlb", GUID{}, 2, 0});
  zchost::TypeLibType alias;
  alias.kind = TKIND_ALIAS;
  alias.name = L"visibiliy";
  // The zero-based place of choices in data.types, so it has to follow when that list is
  // reordered.
  alias.aliasOf = 1;
  zchost::TypeLibType choices;
  choices.kind = TKIND_ENUM;
  choices.constants = {{L"Visible", 0}, {L"Hidden", 1}};
  zchost::TypeLibType shape;
  shape.kind = TKIND_INTERFACE;
  shape.name = L"IShape";
  shape.guid = kShapeInterface;
  shape.flags = TYPEFLAG_FDUAL | TYPEFLAG_FNONEXTENSIBLE | TYPEFLAG_FOLEAUTOMATION | TYPEFLAG_FDISPATCHABLE;
  shape.baseName = L"IDispatch";
  shape.baseGuid = IID_IDispatch;
  // Three methods of IUnknown and four of IDispatch come first, so the first method of IShape
  // itself sits at slot 7.
  shape.baseSlots = 7;
  // Appends one function to shape and takes its slot from the number already there. The calls
  // below must therefore keep the order in which IShape declares its methods: the ninth, the put
  // of Paint, gets 7 + 8 = 15. A call out of order would make Invoke reach the wrong method.
  auto add = [&](const wchar_t* name, MEMBERID id, INVOKEKIND kind, VARTYPE type, const char* help) {
    zchost::TypeLibFunction f;
    f.name = name;
    f.member = id;
    f.kind = kind;
    f.slot = 7 + static_cast<int>(shape.functions.size());
    f.type = type;
    f.help = help;
    // VT_DISPATCH alone does not tell which interface the method's pointer has, so the function
    // also carries its id.
    if (type == VT_DISPATCH) f.interfaceId = IID_IZcadZcCmColor;
    shape.functions.push_back(f);
  };
  // The get and the put of a property share one member id, and the invoke kind tells them apart.
  add(L"Length", 3, INVOKE_PROPERTYGET, VT_R8, "d\xB3ugo\x9C\xE6");  // "długość" in code page 1250
  add(L"Length", 3, INVOKE_PROPERTYPUT, VT_R8, "d\xB3ugo\x9C\xE6");
  add(L"Shown", 101, INVOKE_PROPERTYGET, VT_BOOL, "");
  add(L"Shown", 101, INVOKE_PROPERTYPUT, VT_BOOL, "");
  add(L"Where", 1, INVOKE_PROPERTYGET, VT_VARIANT, "");
  add(L"Where", 1, INVOKE_PROPERTYPUT, VT_VARIANT, "");
  // No put follows: the tests use Width as the member that can be read but not written.
  add(L"Width", 4, INVOKE_PROPERTYGET, VT_R8, "");
  add(L"Paint", 111, INVOKE_PROPERTYGET, VT_DISPATCH, "");
  add(L"Paint", 111, INVOKE_PROPERTYPUT, VT_DISPATCH, "");
  zchost::TypeLibType coclass;
  coclass.kind = TKIND_COCLASS;
  coclass.name = L"Shape";
  coclass.guid = kShapeClass;
  coclass.flags = TYPEFLAG_FCANCREATE;
  coclass.implemented = {{L"IShape", IMPLTYPEFLAG_FDEFAULT}};
  data.types = {alias, choices, shape, coclass};
  return data;
}

// A plain object of IShape that reports its failures with error information.
class Shape final : public IShape, public ISupportErrorInfo {
 public:
  STDMETHOD(QueryInterface)(REFIID iid, void** out) override {
    // The three ids answer with the same IShape pointer. ISupportErrorInfo is a second base with
    // its own method table, so it needs its own cast; handing out the IShape pointer for it would
    // call the wrong methods.
    if (iid == IID_IUnknown || iid == IID_IDispatch || iid == kShapeInterface) {
      *out = static_cast<IShape*>(this);
    } else if (iid == IID_ISupportErrorInfo && supportsErrorInfo) {
      *out = static_cast<ISupportErrorInfo*>(this);
    } else {
      *out = nullptr;
      return E_NOINTERFACE;
    }
    return S_OK;  // lives on the test's stack: no counting
  }
  STDMETHOD_(ULONG, AddRef)() override { return 1; }
  STDMETHOD_(ULONG, Release)() override { return 1; }
  // The IDispatch methods stay unimplemented on purpose of the tests: calls go through
  // ITypeInfo::Invoke, which has to reach the property methods by their slots. A call routed
  // through the object's own Invoke would show up as E_NOTIMPL.
  STDMETHOD(GetTypeInfoCount)(UINT*) override { return E_NOTIMPL; }
  STDMETHOD(GetTypeInfo)(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
  STDMETHOD(GetIDsOfNames)(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
  STDMETHOD(Invoke)(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override {
    return E_NOTIMPL;
  }
  STDMETHOD(InterfaceSupportsErrorInfo)(REFIID iid) override { return iid == kShapeInterface ? S_OK : S_FALSE; }

  STDMETHOD(get_Length)(double* value) override {
    *value = length;
    return S_OK;
  }
  STDMETHOD(put_Length)(double value) override {
    // Records the error object for the thread and returns E_INVALIDARG. It comes before the
    // assignment, so a refused value leaves length as it was.
    if (value < 0) return AtlReportError(kShapeClass, L"Invalid argument.", kShapeInterface, E_INVALIDARG);
    length = value;
    return S_OK;
  }
  STDMETHOD(get_Shown)(VARIANT_BOOL* value) override {
    *value = shown;
    return S_OK;
  }
  STDMETHOD(put_Shown)(VARIANT_BOOL value) override {
    shown = value;
    return S_OK;
  }
  STDMETHOD(get_Where)(VARIANT* value) override { return ZcAxPoint3d(where).setVariant(value); }
  STDMETHOD(put_Where)(VARIANT value) override {
    // Converts into a local point first, so that a variant which is no point leaves where
    // unchanged.
    ZcAxPoint3d point;
    HRESULT hr = point.fromVariant(value);
    if (SUCCEEDED(hr)) where = point;
    return hr;
  }
  STDMETHOD(get_Width)(double* value) override {
    *value = 4.0;
    return S_OK;
  }
  STDMETHOD(get_Paint)(IZcadZcCmColor** value) override {
    if (!value) return E_POINTER;
    // Each call creates a new colour object whose reference passes to the caller. A colour set on
    // it reaches this Shape only when the object is put back.
    return CoCreateInstance(CLSID_ZcadZcCmColor, nullptr, CLSCTX_ALL, IID_IZcadZcCmColor,
                            reinterpret_cast<void**>(value));
  }
  STDMETHOD(put_Paint)(IZcadZcCmColor* value) override {
    if (!value) return E_POINTER;
    // Only the index is read out. No reference to the colour object is kept, so none has to be
    // released later.
    return value->get_ColorIndex(&paintIndex);
  }

  double length = 0;
  VARIANT_BOOL shown = VARIANT_FALSE;
  ZcGePoint3d where;
  // Stays at -1 until put_Paint has read an index.
  LONG paintIndex = -1;
  // Switched off by a test to make QueryInterface refuse ISupportErrorInfo.
  bool supportsErrorInfo = true;
};

// Builds the library from shapeLibrary for each test and keeps the type information of IShape,
// through which put and get call the methods of shape_.
class TypeLibrary : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(CreateTypeLibFromData(shapeLibrary(), &library_), S_OK);
    ASSERT_EQ(library_->GetTypeInfoOfGuid(kShapeInterface, &info_), S_OK);
  }
  void TearDown() override {
    info_->Release();
    library_->Release();
    // Comes after both releases, as the fixture's own references would otherwise still be held.
    // The tests' local variants and pointers are gone by then, since TearDown runs after the test
    // body.
    counts_.expectNoneLeft();
  }
  // A put through the type information with the argument as given.
  HRESULT put(MEMBERID member, VARIANT& argument, EXCEPINFO* exception = nullptr, UINT* error = nullptr) {
    // Automation expects the new value of a property put as a named argument with this id; the two
    // ones in params are the argument count and the named count.
    DISPID named = DISPID_PROPERTYPUT;
    DISPPARAMS params{&argument, &named, 1, 1};
    return info_->Invoke(static_cast<IShape*>(&shape_), member, DISPATCH_PROPERTYPUT, &params, nullptr, exception,
                         error);
  }
  HRESULT get(MEMBERID member, VARIANT& result) {
    DISPPARAMS none{};
    return info_->Invoke(static_cast<IShape*>(&shape_), member, DISPATCH_PROPERTYGET, &none, &result, nullptr,
                         nullptr);
  }
  LiveCounts counts_;
  ITypeLib* library_ = nullptr;
  ITypeInfo* info_ = nullptr;
  Shape shape_;
};

TEST_F(TypeLibrary, DescribesItsTypesAndTheirPlaces) {
  // The alias, the enumeration, the interface and the coclass.
  EXPECT_EQ(library_->GetTypeInfoCount(), 4u);
  BOOL found = FALSE;
  library_->IsName(const_cast<LPOLESTR>(L"visibiliy"), 0, &found);
  EXPECT_TRUE(found);
  // Names match as the library spells them, so the usual spelling is not found.
  library_->IsName(const_cast<LPOLESTR>(L"visibility"), 0, &found);
  EXPECT_FALSE(found);

  TYPEATTR* a = nullptr;
  ASSERT_EQ(info_->GetTypeAttr(&a), S_OK);
  // Gets and puts count separately: four pairs, and the lone get of Width.
  EXPECT_EQ(a->cFuncs, 9);
  EXPECT_EQ(a->cbSizeVft, 16 * sizeof(void*));  // 7 inherited, 9 own
  EXPECT_TRUE(a->wTypeFlags & TYPEFLAG_FDUAL);
  // The description belongs to the type information and goes back to it rather than being freed
  // here; the same holds for the FUNCDESC below.
  info_->ReleaseTypeAttr(a);
  FUNCDESC* f = nullptr;
  ASSERT_EQ(info_->GetFuncDesc(1, &f), S_OK);
  EXPECT_EQ(f->memid, 3);
  EXPECT_EQ(f->invkind, INVOKE_PROPERTYPUT);
  // An offset in bytes, not a slot number. Function 1 has slot 7 + 1 = 8, which is 64 bytes into
  // the table with pointers of 8 bytes.
  EXPECT_EQ(f->oVft, 8 * static_cast<SHORT>(sizeof(void*)));
  EXPECT_EQ(f->lprgelemdescParam[0].tdesc.vt, VT_R8);
  info_->ReleaseFuncDesc(f);

  BSTR name = nullptr, doc = nullptr;
  // Looked up by member id 3, not by function index. Both strings come back as BSTRs that the
  // caller frees.
  ASSERT_EQ(info_->GetDocumentation(3, &name, &doc, nullptr, nullptr), S_OK);
  EXPECT_EQ(std::wstring(name), L"Length");
  EXPECT_EQ(std::wstring(doc), L"długość");  // stored in code page 1250
  SysFreeString(name);
  SysFreeString(doc);

  ITypeInfo* coclass = nullptr;
  ASSERT_EQ(library_->GetTypeInfoOfGuid(kShapeClass, &coclass), S_OK);
  HREFTYPE reference = 0;
  INT flags = 0;
  // The coclass names its interface only by a reference. GetRefTypeInfo turns that into type
  // information with a reference count of its own, and the GUID then proves that the name IShape
  // was resolved to the right type.
  ASSERT_EQ(coclass->GetRefTypeOfImplType(0, &reference), S_OK);
  coclass->GetImplTypeFlags(0, &flags);
  EXPECT_EQ(flags, IMPLTYPEFLAG_FDEFAULT);
  ITypeInfo* implemented = nullptr;
  ASSERT_EQ(coclass->GetRefTypeInfo(reference, &implemented), S_OK);
  ASSERT_EQ(implemented->GetTypeAttr(&a), S_OK);
  EXPECT_EQ(a->guid, kShapeInterface);
  implemented->ReleaseTypeAttr(a);
  implemented->Release();
  coclass->Release();
}

TEST_F(TypeLibrary, NamesAndCallsReachTheMethodsAtTheirPlaces) {
  LPOLESTR names[] = {const_cast<LPOLESTR>(L"length")};
  MEMBERID id = 0;
  ASSERT_EQ(info_->GetIDsOfNames(names, 1, &id), S_OK);  // without regard to case
  EXPECT_EQ(id, 3);
  names[0] = const_cast<LPOLESTR>(L"Height");
  EXPECT_EQ(info_->GetIDsOfNames(names, 1, &id), DISP_E_UNKNOWNNAME);
  // The failed look-up overwrites the 3 left by the one before.
  EXPECT_EQ(id, MEMBERID_NIL);

  Variant text;
  text.vt = VT_BSTR;
  text.bstrVal = SysAllocString(L"12.5");
  ASSERT_EQ(put(3, text), S_OK);  // coerced to the member's real
  EXPECT_EQ(shape_.length, 12.5);
  Variant length;
  ASSERT_EQ(get(3, length), S_OK);
  EXPECT_EQ(length.vt, VT_R8);
  EXPECT_EQ(length.dblVal, 12.5);

  Variant truth;
  truth.vt = VT_R8;
  // A Boolean true is VARIANT_TRUE, which is -1. Merely converting the number 1 to a 16-bit
  // integer would store 1 and fail the comparison below.
  truth.dblVal = 1;
  ASSERT_EQ(put(101, truth), S_OK);
  EXPECT_EQ(shape_.shown, VARIANT_TRUE);

  Variant point;
  ZcAxPoint3d(1, 2, 3).setVariant(&point);
  ASSERT_EQ(put(1, point), S_OK);
  EXPECT_EQ(shape_.where, ZcGePoint3d(1, 2, 3));
  Variant where;
  ASSERT_EQ(get(1, where), S_OK);
  ZcAxPoint3d back;
  ASSERT_EQ(back.fromVariant(where), S_OK);
  EXPECT_EQ(back, ZcGePoint3d(1, 2, 3));

  Variant paint;
  ASSERT_EQ(get(111, paint), S_OK);
  ASSERT_EQ(paint.vt, VT_DISPATCH);
  CComPtr<IZcadZcCmColor> color;
  ASSERT_EQ(paint.pdispVal->QueryInterface(IID_IZcadZcCmColor, reinterpret_cast<void**>(&color)), S_OK);
  // color and paint refer to the same object, so the index set here travels with paint into
  // put_Paint, which reads 41 from it.
  color->put_ColorIndex(41);
  ASSERT_EQ(put(111, paint), S_OK);
  EXPECT_EQ(shape_.paintIndex, 41);
}

TEST_F(TypeLibrary, WrongCallsAreRefusedBeforeTheMethodRuns) {
  Variant value;
  value.vt = VT_R8;
  value.dblVal = 2;
  EXPECT_EQ(put(4, value), DISP_E_MEMBERNOTFOUND);  // Width has a get only
  EXPECT_EQ(put(77, value), DISP_E_MEMBERNOTFOUND);
  Variant word;
  word.vt = VT_BSTR;
  word.bstrVal = SysAllocString(L"long");
  // Preset to a value that is no argument index here, so that the 0 below proves that Invoke wrote
  // the place of the argument it could not convert.
  UINT error = 9;
  EXPECT_EQ(put(3, word, nullptr, &error), DISP_E_TYPEMISMATCH);
  EXPECT_EQ(error, 0u);
  EXPECT_EQ(put(111, value), DISP_E_TYPEMISMATCH);  // a number is no colour object
  EXPECT_EQ(put(1, value), DISP_E_TYPEMISMATCH);     // nor a point
  // Still the initial value: the text that could not become a number never reached length.
  EXPECT_EQ(shape_.length, 0.0);
  // One unnamed argument for a get that takes none.
  DISPPARAMS two{&value, nullptr, 1, 0};
  Variant result;
  EXPECT_EQ(info_->Invoke(static_cast<IShape*>(&shape_), 3, DISPATCH_PROPERTYGET, &two, &result, nullptr, nullptr),
            DISP_E_BADPARAMCOUNT);
}

TEST_F(TypeLibrary, AFailingMethodsErrorInformationReachesTheException) {
  // The error information names its source by ProgID. It has to be registered under the class id
  // before the failing call, or the source expected below could not be found.
  comtest::setClassesValue(L"CLSID\\" + comtest::guidText(kShapeClass) + L"\\ProgID", L"Shape.1");
  Variant negative;
  negative.vt = VT_R8;
  negative.dblVal = -1;
  EXCEPINFO exception;
  ASSERT_EQ(put(3, negative, &exception), DISP_E_EXCEPTION);
  EXPECT_EQ(exception.scode, E_INVALIDARG);
  EXPECT_EQ(std::wstring(exception.bstrDescription), L"Invalid argument.");
  EXPECT_EQ(std::wstring(exception.bstrSource), L"Shape.1");
  // The strings of a filled exception record belong to the caller.
  SysFreeString(exception.bstrDescription);
  SysFreeString(exception.bstrSource);
  EXPECT_EQ(put(3, negative), E_INVALIDARG);  // without an exception record: the code itself

  // An object without error information leaves none, also none of an earlier failure.
  AtlReportError(kShapeClass, L"stale", kShapeInterface, E_FAIL);
  // QueryInterface now refuses ISupportErrorInfo, so Invoke may not take the pending error object
  // for this method's. The exception keeps the code but has no description, neither the stale one
  // nor the method's.
  shape_.supportsErrorInfo = false;
  ASSERT_EQ(put(3, negative, &exception), DISP_E_EXCEPTION);
  EXPECT_EQ(exception.scode, E_INVALIDARG);
  EXPECT_EQ(exception.bstrDescription, nullptr);
  IErrorInfo* left = nullptr;
  // Taking the error object also clears it for the thread, so it does not linger into later tests.
  EXPECT_EQ(GetErrorInfo(0, &left), S_OK);  // the method's own, not taken by Invoke
  if (left) left->Release();
  // Removes the ProgID written above, as this fixture's TearDown leaves the registry alone.
  zchost::registryReset();
}

class TypeLibraryRegistration : public testing::Test {
 protected:
  void SetUp() override {
    zchost::registryReset();
    // The per-user switch and the registry outlast a single test, so both are set before and after
    // each one.
    AtlSetPerUserRegistration(false);
  }
  void TearDown() override {
    AtlSetPerUserRegistration(false);
    // Restored here rather than in the test that turns it off, since a failed ASSERT leaves that
    // test early.
    zchost::setOleAutomationModuleRegistered(true);
    zchost::registryReset();
    counts_.expectNoneLeft();
  }
  static std::vector<std::wstring> listing(const std::wstring& key) {
    std::vector<std::wstring> lines;
    // The marker tells a missing key from an empty one, which lists its own path.
    if (!zchost::registryListing(key, lines)) lines.push_back(L"<absent>");
    return lines;
  }
  // The test server carries a library with one interface.
  static std::wstring server() { return zchost::fromUtf8(ZCHOST_TEST_INPROC_SERVER_PATH); }
  LiveCounts counts_;
};

TEST_F(TypeLibraryRegistration, RegisteredLibrariesLoadByTheirIdAndUnregisterCleanly) {
  ITypeLib* library = nullptr;
  EXPECT_EQ(LoadTypeLib(L"/nowhere/lib.dll", &library), TYPE_E_CANTLOADLIBRARY);
  EXPECT_EQ(LoadTypeLib(ZCHOST_TESTLIB_PATH_W, &library), TYPE_E_CANTLOADLIBRARY);  // a module without one
  ASSERT_EQ(LoadTypeLib(server().c_str(), &library), S_OK);
  ASSERT_EQ(RegisterTypeLib(library, server().c_str(), nullptr), S_OK);
  library->Release();
  const std::wstring key = L"HKEY_CLASSES_ROOT\\TypeLib\\" + comtest::guidText(kLibrary) + L"\\1.0";
  // No help directory is given on registration, so HELPDIR is expected to hold the folder of the
  // library's file.
  const std::wstring folder = server().substr(0, server().rfind(L'/'));
  // A key without a value of its own is listed by its bare path, as the one ending in 0 is here.
  EXPECT_EQ(listing(key), (std::vector<std::wstring>{key + L"\\(default) = ShapeLib", key + L"\\0",
                                                     key + L"\\0\\win64\\(default) = " + server(),
                                                     key + L"\\FLAGS\\(default) = 0",
                                                     key + L"\\HELPDIR\\(default) = " + folder}));
  const std::wstring shapeKey = L"HKEY_CLASSES_ROOT\\Interface\\" + comtest::guidText(kShapeInterface);
  EXPECT_EQ(listing(shapeKey).size(), 5u);
  // The five lines of the shape's key and one for the Interface key itself. The count shows that
  // no other interface was registered, and the path that the entries went machine-wide.
  EXPECT_EQ(listing(L"HKLM\\SOFTWARE\\Classes\\Interface").size(), 6u);

  ASSERT_EQ(LoadRegTypeLib(kLibrary, 1, 0, 0, &library), S_OK);
  library->Release();
  // A registered 1.0 does not answer for major version 2.
  EXPECT_EQ(LoadRegTypeLib(kLibrary, 2, 0, 0, &library), TYPE_E_LIBNOTREGISTERED);

  EXPECT_EQ(UnRegisterTypeLib(kLibrary, 1, 0, 0, SYS_WIN64), S_OK);
  // The key of the library's GUID is gone too, not just its version 1.0.
  EXPECT_EQ(listing(L"HKCR\\TypeLib\\" + comtest::guidText(kLibrary)), std::vector<std::wstring>{L"<absent>"});
  EXPECT_EQ(listing(shapeKey), std::vector<std::wstring>{L"<absent>"});
  EXPECT_EQ(UnRegisterTypeLib(kLibrary, 1, 0, 0, SYS_WIN64), TYPE_E_LIBNOTREGISTERED);
}

TEST_F(TypeLibraryRegistration, PerUserRegistrationFindsTheUserFunctionByNameOrFallsBack) {
  AtlSetPerUserRegistration(true);
  HMODULE module = LoadLibraryW(server().c_str());
  ASSERT_NE(module, nullptr);
  ASSERT_EQ(AtlRegisterTypeLib(module, nullptr), S_OK);
  // The five lines of a registered version, as listed in the test above, plus one for the GUID's
  // key and one for TypeLib itself.
  EXPECT_EQ(listing(L"HKCU\\Software\\Classes\\TypeLib").size(), 7u);
  EXPECT_EQ(listing(L"HKLM\\SOFTWARE\\Classes\\TypeLib"), std::vector<std::wstring>{L"<absent>"});
  ASSERT_EQ(AtlUnRegisterTypeLib(module, nullptr), S_OK);
  // TypeLib remains as an empty key, so the listing is its own path and not the absent marker.
  EXPECT_EQ(listing(L"HKCU\\Software\\Classes\\TypeLib"),
            std::vector<std::wstring>{L"HKEY_CURRENT_USER\\Software\\Classes\\TypeLib"});

  // Without the per-user function the library goes machine-wide.
  zchost::setOleAutomationModuleRegistered(false);
  // The per-user switch is still on, yet the same seven lines now appear under HKLM. They are not
  // unregistered here; the registry reset in TearDown removes them.
  ASSERT_EQ(AtlRegisterTypeLib(module, nullptr), S_OK);
  EXPECT_EQ(listing(L"HKLM\\SOFTWARE\\Classes\\TypeLib").size(), 7u);
  FreeLibrary(module);
}

}  // namespace
