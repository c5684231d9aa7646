// The server module: its exports, its registration (per user through SetUp,
// machine-wide through DllRegisterServer), what its scripts register and
// unregister, its class objects and its unloading, and the resources it
// carries (type library, scripts, string table).
#include <gtest/gtest.h>

#include <algorithm>

#include "banana_skirt_entity.h"
#include "com_server_support.h"
#include "win_resource.h"
#include "wrapper_table.h"

namespace {

using comtest::listing;
using Lines = std::vector<std::wstring>;

// A class's registration as the class table of the type library and the
// registry scripts give it (the wrapper table's, typed there, not taken
// from the server).
const std::wstring kBananaClsid = comtest::guidText(CLSID_BananaSkirtEntity);
// Wrappers share one type library, so the same id stands at the end of each class's expected
// TypeLib line.
const std::wstring kLibid = comtest::guidText(LIBID_VelmoraDBCom);

// Builds the whole listing expected below one class key. The root is a parameter so that the same
// list serves the current user's hive and the machine's. Callers compare complete vectors, so the
// order of the lines counts and an additional key or value fails the test. A key without a value
// of its own, such as Programmable, stands as its bare path.
Lines classKeys(const std::wstring& root, const comtest::WrapperCase& c) {
  const std::wstring cls = root + L"\\CLSID\\" + comtest::guidText(*c.clsid);
  return {cls + L"\\(default) = " + c.clsidDescription,
          cls + L"\\InprocServer32\\(default) = " + comtest::serverPath(),
          cls + L"\\InprocServer32\\ThreadingModel = Apartment", cls + L"\\Programmable",
          cls + L"\\TypeLib\\(default) = " + kLibid, cls + L"\\Version\\(default) = 1.0"};
}

Lines bananaClassKeys(const std::wstring& root) {
  for (const comtest::WrapperCase* c : comtest::allWrapperCases()) {
    // The row is found by the address of the id constant, not by its value, so the table has to
    // point at this very object.
    if (c->clsid == &CLSID_BananaSkirtEntity) return classKeys(root, *c);
  }
  // An empty list matches neither a key that exists nor a missing one, for which listing gives
  // "<absent>", so a lost table row makes the comparing test fail.
  return {};
}

class Server : public comtest::ServerTest {};

// The parameter is a pointer into the wrapper table. Only the pointer is copied, so the table's
// rows must stay in place while the tests run.
class ServerClass : public comtest::ServerTest, public testing::WithParamInterface<const comtest::WrapperCase*> {};

// Every class's ProgIDs, class key and interface, for the current user only.
TEST_P(ServerClass, SetUpRegistersTheClassForTheCurrentUser) {
  const comtest::WrapperCase& c = *GetParam();
  const std::wstring user = L"HKEY_CURRENT_USER\\Software\\Classes";
  const std::wstring clsid = comtest::guidText(*c.clsid);
  const std::wstring progId = user + L"\\" + c.progId, independent = user + L"\\" + c.independentProgId;
  EXPECT_EQ(listing(progId), (Lines{progId + L"\\(default) = " + c.progIdDescription,
                                   progId + L"\\CLSID\\(default) = " + clsid}));
  EXPECT_EQ(listing(independent), (Lines{independent + L"\\(default) = " + c.progIdDescription,
                                        independent + L"\\CurVer\\(default) = " + c.progId}));
  EXPECT_EQ(listing(user + L"\\CLSID\\" + clsid), classKeys(user, c));
  EXPECT_EQ(listing(user + L"\\Interface\\" + comtest::guidText(*c.iid)).size(), 5u);
  // The version-independent ProgID has just been shown to hold no CLSID key, only CurVer, so this
  // lookup succeeds only by going on to the versioned ProgID.
  CLSID found{};
  ASSERT_EQ(CLSIDFromProgID(c.independentProgId, &found), S_OK);  // through CurVer
  EXPECT_EQ(found, *c.clsid);
  // Its script is a resource of the module, its class object a factory.
  HRSRC script = FindResourceW(server_, MAKEINTRESOURCEW(c.script), L"REGISTRY");
  ASSERT_NE(script, nullptr);
  // A resource is raw bytes with no terminating zero, so the text takes its length from
  // SizeofResource.
  const std::string text(static_cast<const char*>(LockResource(LoadResource(server_, script))),
                         SizeofResource(server_, script));
  // rfind with position 0 can match only at the very start, so 0 means the script opens with this
  // ProgID. Tabs and CRLF line ends are part of the match.
  EXPECT_EQ(text.rfind("HKCR\r\n{\r\n\t" + zchost::toUtf8(c.progId) + " = s '" +
                           zchost::toUtf8(c.progIdDescription) + "'\r\n",
                       0),
            0u);
  // The class object comes back with a reference that belongs to the caller, hence the Release
  // after the check.
  IClassFactory* factory = nullptr;
  ASSERT_EQ(exported<DllGetClassObjectFunc>("DllGetClassObject")(*c.clsid, IID_IClassFactory,
                                                                 reinterpret_cast<void**>(&factory)),
            S_OK);
  factory->Release();
}

// The label becomes part of the test's name, so it must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Wrappers, ServerClass, testing::ValuesIn(comtest::allWrapperCases()),
                         [](const testing::TestParamInfo<const comtest::WrapperCase*>& info) {
                           return std::string(info.param->label);
                         });

TEST_F(Server, SetUpRegistersForTheCurrentUserOnly) {
  const std::wstring user = L"HKEY_CURRENT_USER\\Software\\Classes";
  EXPECT_EQ(listing(user + L"\\Banana_Skirt.Entity.1"),
            (Lines{user + L"\\Banana_Skirt.Entity.1\\(default) = Banana_Skirt.Entity Class",
                   user + L"\\Banana_Skirt.Entity.1\\CLSID\\(default) = " + kBananaClsid}));
  EXPECT_EQ(listing(user + L"\\Banana_Skirt.Entity"),
            (Lines{user + L"\\Banana_Skirt.Entity\\(default) = Banana_Skirt.Entity Class",
                   user + L"\\Banana_Skirt.Entity\\CurVer\\(default) = Banana_Skirt.Entity.1"}));
  EXPECT_EQ(listing(user + L"\\CLSID\\" + kBananaClsid), bananaClassKeys(user));
  const std::wstring appId = comtest::guidText(APPID_VelmoraDBCom);
  // The key named after the DLL holds a value that is itself called AppID and leads to the key of
  // that id, which carries the readable name.
  EXPECT_EQ(listing(user + L"\\AppID"),
            (Lines{user + L"\\AppID", user + L"\\AppID\\VelmoraDBCom.DLL\\AppID = " + appId,
                   user + L"\\AppID\\" + appId + L"\\(default) = VelmoraDBCom"}));
  EXPECT_EQ(listing(user + L"\\TypeLib\\" + kLibid + L"\\1.0\\0\\win64"),
            Lines{user + L"\\TypeLib\\" + kLibid + L"\\1.0\\0\\win64\\(default) = " + comtest::serverPath()});
  EXPECT_EQ(listing(user + L"\\Interface\\" + comtest::guidText(IID_IBananaSkirtEntity)).size(), 5u);
  // Nothing lands machine-wide, the framework's type-library step included.
  EXPECT_EQ(listing(L"HKLM\\SOFTWARE\\Classes"), Lines{L"HKEY_LOCAL_MACHINE\\SOFTWARE\\Classes"});

  CLSID clsid{};
  ASSERT_EQ(CLSIDFromProgID(L"Banana_Skirt.Entity", &clsid), S_OK);  // through CurVer
  EXPECT_EQ(clsid, CLSID_BananaSkirtEntity);
  EXPECT_EQ(CLSIDFromProgID(L"Velvet_Skirt.Entity", &clsid), CO_E_CLASSSTRING);  // no such class
}

TEST_F(Server, PerUserModeStaysAndUnregistrationRemovesWhatRegistrationWrote) {
  const std::wstring user = L"HKEY_CURRENT_USER\\Software\\Classes";
  // A later registration in the same process is per user too.
  ASSERT_EQ(exported<DllRegisterServerFunc>("DllRegisterServer")(), S_OK);
  EXPECT_EQ(listing(L"HKLM\\SOFTWARE\\Classes"), Lines{L"HKEY_LOCAL_MACHINE\\SOFTWARE\\Classes"});
  // DllUnregisterServer takes no arguments and returns an HRESULT like DllRegisterServer, so one
  // function type serves for both.
  ASSERT_EQ(exported<DllRegisterServerFunc>("DllUnregisterServer")(), S_OK);
  // listing tells a missing key, "<absent>", from an empty one, which gives its own path. The
  // ProgIDs must be gone, while the shared parents below must remain and be empty.
  EXPECT_EQ(listing(user + L"\\Banana_Skirt.Entity.1"), Lines{L"<absent>"});
  EXPECT_EQ(listing(user + L"\\Banana_Skirt.Entity"), Lines{L"<absent>"});
  EXPECT_EQ(listing(user + L"\\TypeLib"), Lines{user + L"\\TypeLib"});
  EXPECT_EQ(listing(user + L"\\Interface"), Lines{user + L"\\Interface"});
  // "CLSID" and "AppID" themselves stay.
  EXPECT_EQ(listing(user + L"\\CLSID"), Lines{user + L"\\CLSID"});
  EXPECT_EQ(listing(user + L"\\AppID"), Lines{user + L"\\AppID"});
}

// Two stray keys are planted, one directly under the class key and one a level deeper under
// Programmable. The script marks the class key ForceRemove, so registering again has to delete the
// whole tree first. Merely overwriting the known values would leave both strays in the listing.
TEST_F(Server, RegistrationReplacesTheClassKeyWholesale) {
  const std::wstring cls = L"Software\\Classes\\CLSID\\" + kBananaClsid;
  HKEY key = nullptr;
  ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, (cls + L"\\Stray").c_str(), 0, nullptr, 0, KEY_WRITE, nullptr, &key,
                            nullptr),
            ERROR_SUCCESS);
  RegCloseKey(key);
  ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, (cls + L"\\Programmable\\Stray").c_str(), 0, nullptr, 0, KEY_WRITE,
                            nullptr, &key, nullptr),
            ERROR_SUCCESS);
  RegCloseKey(key);
  ASSERT_EQ(exported<DllRegisterServerFunc>("SetUp")(), S_OK);
  EXPECT_EQ(listing(L"HKCU\\" + cls), bananaClassKeys(L"HKEY_CURRENT_USER\\Software\\Classes"));
}

TEST_F(Server, WithoutPerUserModeRegistrationIsMachineWide) {
  // The fixture has already registered for the current user. Without this reset the check below
  // that the user's hive is empty would fail.
  zchost::registryReset();
  AtlSetPerUserRegistration(false);
  ASSERT_EQ(exported<DllRegisterServerFunc>("DllRegisterServer")(), S_OK);
  EXPECT_EQ(listing(L"HKLM\\SOFTWARE\\Classes\\CLSID\\" + kBananaClsid),
            bananaClassKeys(L"HKEY_LOCAL_MACHINE\\SOFTWARE\\Classes"));
  EXPECT_EQ(listing(L"HKCU\\Software\\Classes"), Lines{L"HKEY_CURRENT_USER\\Software\\Classes"});
  ASSERT_EQ(exported<DllRegisterServerFunc>("DllUnregisterServer")(), S_OK);
  EXPECT_EQ(listing(L"HKLM\\SOFTWARE\\Classes\\TypeLib"), Lines{L"HKEY_LOCAL_MACHINE\\SOFTWARE\\Classes\\TypeLib"});
}

TEST_F(Server, ClassObjectsAreCachedAndTheServerUnloadsWithItsLastObject) {
  auto getClassObject = exported<DllGetClassObjectFunc>("DllGetClassObject");
  auto canUnloadNow = exported<DllCanUnloadNowFunc>("DllCanUnloadNow");
  IClassFactory* first = nullptr;
  IClassFactory* second = nullptr;
  ASSERT_EQ(getClassObject(CLSID_BananaSkirtEntity, IID_IClassFactory, reinterpret_cast<void**>(&first)), S_OK);
  ASSERT_EQ(getClassObject(CLSID_BananaSkirtEntity, IID_IClassFactory, reinterpret_cast<void**>(&second)), S_OK);
  EXPECT_EQ(first, second);
  // Starts as a non-null value, so the null check below proves that the failing call cleared the
  // pointer.
  void* none = reinterpret_cast<void*>(1);
  // An interface id serves here as a class id that the server has no class for.
  EXPECT_EQ(getClassObject(IID_IDispatch, IID_IClassFactory, &none), CLASS_E_CLASSNOTAVAILABLE);
  EXPECT_EQ(none, nullptr);
  IUnknown* wrapper = nullptr;
  ASSERT_EQ(first->CreateInstance(nullptr, IID_IUnknown, reinterpret_cast<void**>(&wrapper)), S_OK);
  // Both class object references go before the question is asked, so the S_FALSE that follows is
  // owed to the wrapper alone.
  first->Release();
  second->Release();
  EXPECT_EQ(canUnloadNow(), S_FALSE);  // a wrapper lives
  wrapper->Release();
  EXPECT_EQ(canUnloadNow(), S_OK);
}

TEST_F(Server, TheTypeLibraryListsTheTypesInTheirOrderAfterTheHostsMethods) {
  ITypeLib* library = nullptr;
  ASSERT_EQ(LoadTypeLib(comtest::serverPath().c_str(), &library), S_OK);
  TLIBATTR* attributes = nullptr;
  library->GetLibAttr(&attributes);
  EXPECT_EQ(attributes->guid, LIBID_VelmoraDBCom);
  EXPECT_EQ(attributes->wMajorVerNum, 1);
  EXPECT_EQ(attributes->wMinorVerNum, 0);
  EXPECT_EQ(attributes->lcid, 0u);
  EXPECT_EQ(attributes->syskind, SYS_WIN64);
  library->ReleaseTLibAttr(attributes);
  // The alias, its enumeration, then the interfaces and then the coclasses
  // of every wrapper in the library's order (the coclass is the interface's
  // name without its "I").
  std::vector<std::pair<TYPEKIND, std::wstring>> expected{{TKIND_ALIAS, L"visibiliy"}, {TKIND_ENUM, L""}};
  for (const wchar_t* name : comtest::typeLibraryInterfaceOrder()) expected.emplace_back(TKIND_INTERFACE, name);
  for (const wchar_t* name : comtest::typeLibraryInterfaceOrder()) expected.emplace_back(TKIND_COCLASS, name + 1);
  // An ASSERT, because the loop below indexes the expected list and asks the library for the same
  // positions.
  ASSERT_EQ(library->GetTypeInfoCount(), expected.size());
  for (UINT i = 0; i < expected.size(); ++i) {
    TYPEKIND kind{};
    BSTR name = nullptr;
    library->GetTypeInfoType(i, &kind);
    library->GetDocumentation(static_cast<INT>(i), &name, nullptr, nullptr, nullptr);
    EXPECT_EQ(kind, expected[i].first);
    // The enumeration has no name, so a null string counts as an empty one.
    EXPECT_EQ(name ? std::wstring(name) : L"", expected[i].second);
    SysFreeString(name);
  }
  // The alias is stored as "visibiliy", so this other spelling must not be found. found starts as
  // TRUE so that only an answer really written by IsName passes.
  BOOL found = TRUE;
  library->IsName(const_cast<LPOLESTR>(L"visibility"), 0, &found);
  EXPECT_FALSE(found);

  ITypeInfo* info = nullptr;
  ASSERT_EQ(library->GetTypeInfoOfGuid(IID_IBananaSkirtEntity, &info), S_OK);
  TYPEATTR* t = nullptr;
  info->GetTypeAttr(&t);
  EXPECT_EQ(t->cFuncs, 22);  // eleven properties, each with a get and a put
  // The mask limits the check to these three flags; others may be set as well.
  EXPECT_EQ(t->wTypeFlags & (TYPEFLAG_FDUAL | TYPEFLAG_FNONEXTENSIBLE | TYPEFLAG_FOLEAUTOMATION),
            TYPEFLAG_FDUAL | TYPEFLAG_FNONEXTENSIBLE | TYPEFLAG_FOLEAUTOMATION);
  EXPECT_EQ(t->wMajorVerNum, 0);
  info->ReleaseTypeAttr(t);
  FUNCDESC* f = nullptr;
  ASSERT_EQ(info->GetFuncDesc(0, &f), S_OK);  // the get of Base follows IZcadEntity's 57 methods
  EXPECT_EQ(f->memid, 1);
  EXPECT_EQ(f->invkind, INVOKE_PROPERTYGET);
  // oVft is a byte offset into the method table: 57 methods of 8 bytes each put the first own
  // method at 456 in a 64-bit build.
  EXPECT_EQ(f->oVft, 57 * static_cast<SHORT>(sizeof(void*)));
  info->ReleaseFuncDesc(f);
  BSTR doc = nullptr;
  info->GetDocumentation(2, nullptr, &doc, nullptr, nullptr);
  EXPECT_EQ(std::wstring(doc), L"Get normal .");  // the get's help string
  SysFreeString(doc);
  info->Release();
  library->Release();

  // The help strings are stored in code page 1250.
  const zchost::TypeLibType* banana = typeLibraryInterface(L"IBananaSkirtEntity");
  ASSERT_NE(banana, nullptr);
  // Get and put share the member id 101; find_if stops at the first of them.
  const auto vis = std::find_if(banana->functions.begin(), banana->functions.end(),
                                [](const zchost::TypeLibFunction& fn) { return fn.member == 101; });
  ASSERT_NE(vis, banana->functions.end());
  // The literal is split after \xB9 because a hex escape takes in every hex digit that follows,
  // and the "c" of "cz" is one.
  EXPECT_EQ(vis->help, "W\xB3\xB9" "cz/Wy\xB3\xB9" "cz konstrukcj\xEA ");
}

TEST_F(Server, ScriptsAndStringsAreResourcesOfTheModule) {
  HRSRC script = FindResourceW(server_, MAKEINTRESOURCEW(2010), L"REGISTRY");
  ASSERT_NE(script, nullptr);
  const std::string text(static_cast<const char*>(LockResource(LoadResource(server_, script))),
                         SizeofResource(server_, script));
  EXPECT_EQ(text.rfind("HKCR\r\n{\r\n\tBanana_Skirt.Entity.1 = s 'Banana_Skirt.Entity Class'\r\n", 0), 0u);
  EXPECT_NE(text.find("\t\tForceRemove " + zchost::toUtf8(kBananaClsid) + " = s 'BananaSkirtEntity class'\r\n"),
            std::string::npos);
  EXPECT_NE(FindResourceW(server_, MAKEINTRESOURCEW(2000), L"REGISTRY"), nullptr);
  EXPECT_EQ(FindResourceW(server_, MAKEINTRESOURCEW(2019), L"REGISTRY"), nullptr);
  wchar_t buffer[64];
  // LoadStringW returns the number of characters copied, so 0 means there is no such string.
  ASSERT_GT(LoadStringW(server_, 21000, buffer, 64), 0);
  EXPECT_EQ(std::wstring(buffer), L"Geometria");
  ASSERT_GT(LoadStringW(server_, 21001, buffer, 64), 0);
  // The last letter lies outside ASCII, so this also shows that the string table's encoding
  // survives.
  EXPECT_EQ(std::wstring(buffer), L"Gdzie wstawić");
  EXPECT_NE(FindResourceW(server_, MAKEINTRESOURCEW(1), RT_VERSION), nullptr);
  EXPECT_NE(FindResourceW(server_, MAKEINTRESOURCEW(2), RT_MANIFEST), nullptr);
}

}  // namespace
