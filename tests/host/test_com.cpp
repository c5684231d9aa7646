// The COM core: what VARIANTs own and how they convert, arrays of reals,
// task memory, error information, and in-process activation through the
// registry.
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <unistd.h>

#include <cmath>
#include <string>

#include "com_test_support.h"
#include "zcom.h"

namespace {

using comtest::CountedObject;
using comtest::LiveCounts;
using comtest::Variant;

// The path of the C library: a real module without the server's exports.
std::wstring systemLibraryPath() {
  // The address of getpid stands for the C library: dladdr finds the module that holds an address
  // and gives its file name.
  Dl_info info{};
  if (!dladdr(reinterpret_cast<void*>(&getpid), &info) || !info.dli_fname) return L"";
  return zchost::fromUtf8(info.dli_fname);
}

TEST(ComValues, VariantsOwnStringsInterfacesAndArrays) {
  // The counts are taken first so that later checks are relative and do not depend on what else is
  // alive in the process.
  LiveCounts before;
  // This object must outlive the Variants, which release it when the inner block ends. Its count
  // starts at 0, so refs is the number of holders.
  CountedObject object;
  {
    Variant text, held, copy, array;
    text.vt = VT_BSTR;
    text.bstrVal = SysAllocString(L"ot");
    EXPECT_EQ(zchost::liveBstrCount(), before.bstrs + 1);
    held.vt = VT_DISPATCH;
    held.pdispVal = &object;
    // Assigning the pointer takes no reference, but the Variant will release one when it is
    // cleared, so one is added by hand.
    object.AddRef();
    ASSERT_EQ(VariantCopy(&copy, &held), S_OK);
    EXPECT_EQ(object.refs, 2u);
    ASSERT_EQ(VariantCopy(&copy, &text), S_OK);  // the destination's reference goes first
    EXPECT_EQ(object.refs, 1u);
    EXPECT_EQ(std::wstring(copy.bstrVal), L"ot");
    // Each Variant frees its own string. If both held the same pointer, it would be freed twice.
    EXPECT_NE(copy.bstrVal, text.bstrVal);
    array.vt = VT_ARRAY | VT_R8;
    array.parray = SafeArrayCreateVector(VT_R8, 0, 3);
    ASSERT_EQ(VariantCopy(&copy, &array), S_OK);
    EXPECT_NE(copy.parray, array.parray);
    // The source and its copy each own an array, hence two more than at the start.
    EXPECT_EQ(zchost::liveSafeArrayCount(), before.arrays + 2);
  }
  EXPECT_EQ(object.refs, 0u);
  before.expectNoneLeft();
}

// One conversion to try. The source type decides whether number or text is read; the other field
// is a filler. A single expected real serves each target type because the result is converted once
// more before it is compared.
struct Conversion {
  const char* what;
  VARTYPE from;
  double number;  // for number sources
  const wchar_t* text;  // for text sources
  VARTYPE to;
  HRESULT result;
  double expected;  // as a real, when it succeeds
};

TEST(ComValues, ChangeTypeConvertsNumbersTextsAndBooleansOnly) {
  // True is -1 in a VARIANT, so booleans read back as -1. The value 2.5 becomes 2, as a half goes
  // to the even neighbour, and 1e10 overflows since a 32-bit integer ends at 2147483647. Text that
  // is too large is an overflow whatever the target, while text that is too small quietly becomes
  // 0.
  const Conversion cases[] = {
      {"text to real", VT_BSTR, 0, L"12.5", VT_R8, S_OK, 12.5},
      {"text with trailing blanks", VT_BSTR, 0, L"-3 ", VT_R8, S_OK, -3},
      {"text that is no number", VT_BSTR, 0, L"12 cm", VT_R8, DISP_E_TYPEMISMATCH, 0},
      {"empty text", VT_BSTR, 0, L"", VT_R8, DISP_E_TYPEMISMATCH, 0},
      {"boolean text", VT_BSTR, 0, L"True", VT_BOOL, S_OK, -1},
      {"real to boolean", VT_R8, 0.5, nullptr, VT_BOOL, S_OK, -1},
      {"boolean to real", VT_BOOL, -1, nullptr, VT_R8, S_OK, -1},
      {"real to integer rounds", VT_R8, 2.5, nullptr, VT_I4, S_OK, 2},
      {"real too large for an integer", VT_R8, 1e10, nullptr, VT_I4, DISP_E_OVERFLOW, 0},
      {"real to an interface", VT_R8, 1, nullptr, VT_DISPATCH, DISP_E_TYPEMISMATCH, 0},
      // Only decimal numbers in range are numbers, as on the platform.
      {"text with an exponent", VT_BSTR, 0, L" 1.5e3", VT_R8, S_OK, 1500},
      {"text without digits", VT_BSTR, 0, L"-.e5", VT_R8, DISP_E_TYPEMISMATCH, 0},
      {"not-a-number text", VT_BSTR, 0, L"nan", VT_R8, DISP_E_TYPEMISMATCH, 0},
      {"infinite text", VT_BSTR, 0, L"-inf", VT_R8, DISP_E_TYPEMISMATCH, 0},
      {"infinity spelled out", VT_BSTR, 0, L"Infinity", VT_R8, DISP_E_TYPEMISMATCH, 0},
      {"hexadecimal text", VT_BSTR, 0, L"0x10", VT_R8, DISP_E_TYPEMISMATCH, 0},
      {"text beyond the range of a real", VT_BSTR, 0, L"1e999", VT_R8, DISP_E_OVERFLOW, 0},
      {"negative text beyond the range", VT_BSTR, 0, L"-2e308", VT_R8, DISP_E_OVERFLOW, 0},
      {"text beyond the range to an integer", VT_BSTR, 0, L"1e999", VT_I4, DISP_E_OVERFLOW, 0},
      {"text too small to tell from zero", VT_BSTR, 0, L"1e-999", VT_R8, S_OK, 0},
      {"real beyond single precision", VT_R8, 1e300, nullptr, VT_R4, DISP_E_OVERFLOW, 0},
      {"real within single precision", VT_R8, 0.5, nullptr, VT_R4, S_OK, 0.5},
      {"infinite real to an integer", VT_R8, HUGE_VAL, nullptr, VT_I4, DISP_E_OVERFLOW, 0},
      {"not-a-number real to an integer", VT_R8, NAN, nullptr, VT_I2, DISP_E_OVERFLOW, 0},
      {"real far beyond an unsigned integer", VT_R8, -1e300, nullptr, VT_UI4, DISP_E_OVERFLOW, 0},
      {"null to real", VT_NULL, 0, nullptr, VT_R8, DISP_E_TYPEMISMATCH, 0},
  };
  for (const Conversion& c : cases) {
    SCOPED_TRACE(c.what);
    Variant source, result;
    // The VT_NULL row needs the type alone, so none of the value lines below apply to it.
    source.vt = c.from;
    if (c.from == VT_BSTR) source.bstrVal = SysAllocString(c.text);
    if (c.from == VT_R8) source.dblVal = c.number;
    if (c.from == VT_BOOL) source.boolVal = static_cast<VARIANT_BOOL>(c.number);
    result.vt = VT_I2;  // what was there stays on failure
    result.iVal = 77;
    ASSERT_EQ(VariantChangeType(&result, &source, 0, c.to), c.result);
    // A failed conversion may not touch the destination: the old type and the value 77 must both
    // survive.
    if (FAILED(c.result)) {
      EXPECT_EQ(result.vt, VT_I2);
      EXPECT_EQ(result.iVal, 77);
      continue;
    }
    ASSERT_EQ(result.vt, c.to);
    // Reading the result back as a real lets one comparison cover integers, booleans and reals: an
    // integer 2 becomes 2.0.
    Variant real;
    ASSERT_EQ(VariantChangeType(&real, &result, 0, VT_R8), S_OK);
    EXPECT_EQ(real.dblVal, c.expected);
  }
}

TEST(ComValues, InterfacesAndArraysConvertOnlyToTheirOwnKinds) {
  LiveCounts before;
  CountedObject object;
  {
    Variant held, result, array;
    held.vt = VT_DISPATCH;
    held.pdispVal = &object;
    object.AddRef();
    EXPECT_EQ(VariantChangeType(&result, &held, 0, VT_R8), DISP_E_TYPEMISMATCH);
    EXPECT_EQ(VariantChangeType(&result, &held, 0, VT_BSTR), DISP_E_TYPEMISMATCH);
    // The same object comes back under the other interface type with a reference of its own, so
    // the count is 2: one for held and one for result.
    ASSERT_EQ(VariantChangeType(&result, &held, 0, VT_UNKNOWN), S_OK);
    EXPECT_EQ(result.vt, VT_UNKNOWN);
    EXPECT_EQ(object.refs, 2u);
    array.vt = VT_ARRAY | VT_R8;
    array.parray = SafeArrayCreateVector(VT_R8, 0, 3);
    EXPECT_EQ(VariantChangeType(&result, &array, 0, VT_R8), DISP_E_TYPEMISMATCH);
    // Converting to its own type copies the array. The result held the interface until now, and
    // that reference has to be released or the count after the block would not reach 0.
    EXPECT_EQ(VariantChangeType(&result, &array, 0, VT_ARRAY | VT_R8), S_OK);
  }
  EXPECT_EQ(object.refs, 0u);
  before.expectNoneLeft();
}

TEST(ComValues, ArraysOfRealsKeepTheirBounds) {
  LiveCounts before;
  EXPECT_EQ(SafeArrayCreateVector(VT_BSTR, 0, 3), nullptr);  // only reals are made here
  // Three elements from lower bound 1 give the valid indices 1 to 3. A bound other than 0 tells
  // calls that take an index from those that take an offset.
  SAFEARRAY* array = SafeArrayCreateVector(VT_R8, 1, 3);
  ASSERT_NE(array, nullptr);
  VARTYPE type = VT_EMPTY;
  LONG low = 0, high = 0;
  EXPECT_EQ(SafeArrayGetVartype(array, &type), S_OK);
  EXPECT_EQ(type, VT_R8);
  EXPECT_EQ(SafeArrayGetDim(array), 1u);
  EXPECT_EQ(SafeArrayGetLBound(array, 1, &low), S_OK);
  EXPECT_EQ(SafeArrayGetUBound(array, 1, &high), S_OK);
  EXPECT_EQ(low, 1);
  EXPECT_EQ(high, 3);
  // Dimensions are numbered from 1, so 2 is past the only one a vector has.
  EXPECT_EQ(SafeArrayGetUBound(array, 2, &high), DISP_E_BADINDEX);
  for (LONG i = 1; i <= 3; ++i) {
    double value = 10.0 * i;
    EXPECT_EQ(SafeArrayPutElement(array, &i, &value), S_OK);
  }
  // The two indices tried are just outside the bounds, 4 above and 0 below.
  LONG outside = 4;
  double value = 0;
  EXPECT_EQ(SafeArrayGetElement(array, &outside, &value), DISP_E_BADINDEX);
  outside = 0;
  EXPECT_EQ(SafeArrayPutElement(array, &outside, &value), DISP_E_BADINDEX);
  void* data = nullptr;
  ASSERT_EQ(SafeArrayAccessData(array, &data), S_OK);
  // The raw data starts at offset 0 whatever the lower bound is, so offset 2 is the element with
  // index 3, which holds 10 * 3.
  EXPECT_EQ(static_cast<double*>(data)[2], 30.0);
  // Access locks the array, because destroying it now would leave the data pointer dangling. The
  // refused call changes nothing, and the same call succeeds after the unlock.
  EXPECT_EQ(SafeArrayDestroy(array), DISP_E_ARRAYISLOCKED);
  EXPECT_EQ(SafeArrayUnaccessData(array), S_OK);
  EXPECT_EQ(SafeArrayDestroy(array), S_OK);
  before.expectNoneLeft();
}

TEST(ComValues, TaskMemoryIsCountedUntilFreed) {
  const long before = zchost::liveTaskMemoryCount();
  void* block = CoTaskMemAlloc(24);
  ASSERT_NE(block, nullptr);
  LPOLESTR text = nullptr;
  // The text comes from the task allocator as well, which makes it the second counted block and
  // leaves the caller to free it.
  ASSERT_EQ(StringFromCLSID(IID_IDispatch, &text), S_OK);
  EXPECT_EQ(std::wstring(text), L"{00020400-0000-0000-C000-000000000046}");
  EXPECT_EQ(zchost::liveTaskMemoryCount(), before + 2);
  CoTaskMemFree(block);
  CoTaskMemFree(text);
  // Freeing null is allowed and must not lower the count.
  CoTaskMemFree(nullptr);
  EXPECT_EQ(zchost::liveTaskMemoryCount(), before);
}

TEST(ComErrorInfo, TheThreadsErrorInformationIsHandedOverOnce) {
  LiveCounts before;
  ICreateErrorInfo* create = nullptr;
  ASSERT_EQ(CreateErrorInfo(&create), S_OK);
  create->SetGUID(IID_IDispatch);
  create->SetDescription(const_cast<LPOLESTR>(L"Failed to open object."));
  IErrorInfo* info = nullptr;
  // The object is filled through ICreateErrorInfo but handed to the thread as IErrorInfo, so the
  // second interface has to be queried for.
  ASSERT_EQ(create->QueryInterface(IID_IErrorInfo, reinterpret_cast<void**>(&info)), S_OK);
  create->Release();
  ASSERT_EQ(SetErrorInfo(0, info), S_OK);
  // The thread keeps a reference of its own. Both of the test's references are gone here, yet the
  // object must still be there to fetch.
  info->Release();

  IErrorInfo* taken = nullptr;
  ASSERT_EQ(GetErrorInfo(0, &taken), S_OK);
  GUID guid{};
  // source starts as a value no call would return, so finding null later proves that GetSource
  // wrote to it.
  BSTR description = nullptr, source = reinterpret_cast<BSTR>(1);
  taken->GetGUID(&guid);
  taken->GetDescription(&description);
  taken->GetSource(&source);
  EXPECT_EQ(guid, IID_IDispatch);
  EXPECT_EQ(std::wstring(description), L"Failed to open object.");
  EXPECT_EQ(source, nullptr);  // never set: a null string
  SysFreeString(description);
  taken->Release();
  // The first fetch emptied the thread's slot and passed its reference to the caller, so nothing
  // is left for a second one.
  EXPECT_EQ(GetErrorInfo(0, &taken), S_FALSE);
  EXPECT_EQ(taken, nullptr);
  before.expectNoneLeft();
}

// Activation through the registry, with the small test server.
class Activation : public testing::Test {
 protected:
  // {6A1C0E52-1B7D-4C39-9E40-7D2F00000001}, the test server's class.
  static constexpr CLSID kCounter{0x6A1C0E52, 0x1B7D, 0x4C39, {0x9E, 0x40, 0x7D, 0x2F, 0x00, 0x00, 0x00, 0x01}};
  // Each test starts with an empty registry and finds only what it registers itself.
  void SetUp() override { zchost::registryReset(); }
  void TearDown() override {
    // COM is shut down and the registry emptied before the counts are compared, so that nothing
    // they still hold is taken for a leak.
    CoUninitialize();
    zchost::registryReset();
    counts_.expectNoneLeft();
  }
  static void registerServer(const std::wstring& file) {
    // InprocServer32 under the class id is the key where activation looks for the server's file.
    // Calling this again replaces the path, which lets one test go through several servers.
    comtest::setClassesValue(L"CLSID\\" + comtest::guidText(kCounter) + L"\\InprocServer32", file);
  }
  static std::wstring path(const char* narrow) { return zchost::fromUtf8(narrow); }
  static std::size_t loadedServers() { return zchost::loadedComServerCount(); }
  // Taken when the fixture is built, which is before SetUp and the test body, so TearDown compares
  // with the state before the test.
  LiveCounts counts_;
};

TEST_F(Activation, AServerIsLoadedFromItsRegisteredFileAndFreedWhenUnused) {
  registerServer(path(ZCHOST_TEST_INPROC_SERVER_PATH));
  IUnknown* first = nullptr;
  IUnknown* second = nullptr;
  ASSERT_EQ(CoCreateInstance(kCounter, nullptr, CLSCTX_INPROC_SERVER, IID_IUnknown, reinterpret_cast<void**>(&first)),
            S_OK);
  ASSERT_EQ(CoCreateInstance(kCounter, nullptr, CLSCTX_ALL, IID_IUnknown, reinterpret_cast<void**>(&second)), S_OK);
  EXPECT_EQ(loadedServers(), 1u);  // loaded once
  // Only the two created objects may remain; a class object used on the way must have been
  // released.
  EXPECT_EQ(zchost::liveComObjectCount(), counts_.objects + 2);
  first->Release();
  CoFreeUnusedLibraries();  // an object is still alive: the server stays
  EXPECT_EQ(loadedServers(), 1u);
  second->Release();
  // With both objects gone the server agrees to be unloaded, and only then is it removed.
  CoFreeUnusedLibraries();
  EXPECT_EQ(loadedServers(), 0u);
}

TEST_F(Activation, FailuresNameWhatIsMissing) {
  // A start value other than null makes the check below meaningful: a failed activation has to
  // clear the pointer.
  void* object = reinterpret_cast<void*>(1);
  EXPECT_EQ(CoCreateInstance(kCounter, nullptr, CLSCTX_ALL, IID_IUnknown, &object), REGDB_E_CLASSNOTREG);
  EXPECT_EQ(object, nullptr);
  // The class is now registered but its file does not exist, which is reported differently from a
  // class that is not registered.
  registerServer(L"/nowhere/VelmoraDBCom.dll");
  EXPECT_EQ(CoCreateInstance(kCounter, nullptr, CLSCTX_ALL, IID_IUnknown, &object), CO_E_DLLNOTFOUND);
  registerServer(systemLibraryPath());  // a library without DllGetClassObject
  EXPECT_EQ(CoCreateInstance(kCounter, nullptr, CLSCTX_ALL, IID_IUnknown, &object), CO_E_ERRORINDLL);
  CoFreeUnusedLibraries();  // nor DllCanUnloadNow: it stays until the end of the process
  EXPECT_EQ(loadedServers(), 1u);
  registerServer(path(ZCHOST_TEST_INPROC_SERVER_PATH));
  // The class is registered as an in-process server only, so a request limited to local servers
  // does not find it.
  EXPECT_EQ(CoCreateInstance(kCounter, nullptr, CLSCTX_LOCAL_SERVER, IID_IUnknown, &object), REGDB_E_CLASSNOTREG);
  EXPECT_EQ(CoCreateInstance(kCounter, nullptr, CLSCTX_ALL, IID_IDispatch, &object), E_NOINTERFACE);
  // Passing an outer object asks for aggregation, which the test server refuses.
  CountedObject outer;
  EXPECT_EQ(CoCreateInstance(kCounter, &outer, CLSCTX_ALL, IID_IUnknown, &object), CLASS_E_NOAGGREGATION);
}

TEST_F(Activation, ClassObjectsOfTheProcessComeFirst) {
  // The registered file is missing on purpose: the lookup below can succeed only through the class
  // object registered in the process.
  registerServer(L"/nowhere/VelmoraDBCom.dll");
  CountedObject classObject;
  DWORD cookie = 0;
  ASSERT_EQ(CoRegisterClassObject(kCounter, &classObject, CLSCTX_INPROC_SERVER, REGCLS_MULTIPLEUSE, &cookie), S_OK);
  IDispatch* found = nullptr;
  ASSERT_EQ(CoGetClassObject(kCounter, CLSCTX_ALL, nullptr, IID_IDispatch, reinterpret_cast<void**>(&found)), S_OK);
  EXPECT_EQ(found, &classObject);
  found->Release();
  EXPECT_EQ(CoRevokeClassObject(cookie), S_OK);
  // The test has released what it was given, and revoking drops the reference held by the
  // registration, so none remain. The cookie is then used up, and a second revoke fails.
  EXPECT_EQ(classObject.refs, 0u);
  EXPECT_EQ(CoRevokeClassObject(cookie), E_INVALIDARG);
}

TEST_F(Activation, ProgIdsOfAClassComeFromItsProgIdKey) {
  LPOLESTR progId = reinterpret_cast<LPOLESTR>(1);
  EXPECT_EQ(ProgIDFromCLSID(kCounter, &progId), REGDB_E_CLASSNOTREG);
  EXPECT_EQ(progId, nullptr);
  comtest::setClassesValue(L"CLSID\\" + comtest::guidText(kCounter) + L"\\ProgID", L"Test.Counter.1");
  ASSERT_EQ(ProgIDFromCLSID(kCounter, &progId), S_OK);
  EXPECT_EQ(std::wstring(progId), L"Test.Counter.1");
  // The text was allocated for the caller, and the fixture's final count would show it if it were
  // not freed.
  CoTaskMemFree(progId);
}

}  // namespace
