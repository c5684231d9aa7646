// The registrar's script language (keys, values, marks, replacements),
// per-user registration, scripts carried as module resources, and the
// registry listing the tests read the results with.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "atl_registrar.h"
#include "com_test_support.h"
#include "win_resource.h"

namespace {

std::vector<std::wstring> listing(const std::wstring& key) {
  std::vector<std::wstring> lines;
  if (!zchost::registryListing(key, lines)) lines.push_back(L"<absent>");
  return lines;
}

using Lines = std::vector<std::wstring>;

class Registrar : public testing::Test {
 protected:
  void SetUp() override {
    zchost::registryReset();
    AtlSetPerUserRegistration(false);
  }
  void TearDown() override {
    AtlSetPerUserRegistration(false);
    EXPECT_EQ(zchost::registryOpenHandleCount(), 0);
    zchost::registryReset();
  }
  CRegObject registrar;
};

// The shape of a class script: nested keys, default and named values, the
// two marks and the replacements.
constexpr const wchar_t* kClassScript =
    L"HKCR\r\n"
    L"{\r\n"
    L"\tTest.Thing.1 = s 'Test.Thing Class'\r\n"
    L"\t{\r\n"
    L"\t\tCLSID = s '{11111111-2222-3333-4444-555555555555}'\r\n"
    L"\t}\r\n"
    L"\tNoRemove CLSID\r\n"
    L"\t{\r\n"
    L"\t\tForceRemove {11111111-2222-3333-4444-555555555555} = s 'Thing class'\r\n"
    L"\t\t{\r\n"
    L"\t\t\tForceRemove Programmable\r\n"
    L"\t\t\tInprocServer32 = s '%MODULE%'\r\n"
    L"\t\t\t{\r\n"
    L"\t\t\t\tval ThreadingModel = s 'Apartment'\r\n"
    L"\t\t\t}\r\n"
    L"\t\t\tFlags = d '0x10'\r\n"
    L"\t\t}\r\n"
    L"\t}\r\n"
    L"}\r\n";

TEST_F(Registrar, ScriptsRegisterKeysAndValuesAndUnregisterAllButNoRemoveKeys) {
  registrar.AddReplacement(L"Module", L"/opt/velmora/thing.dll");  // %MODULE%: names without case
  ASSERT_EQ(registrar.StringRegister(kClassScript), S_OK);
  EXPECT_EQ(listing(L"HKCR\\test.thing.1"), (Lines{L"HKEY_CLASSES_ROOT\\Test.Thing.1\\(default) = Test.Thing Class",
                                                 L"HKEY_CLASSES_ROOT\\Test.Thing.1\\CLSID\\(default) = "
                                                 L"{11111111-2222-3333-4444-555555555555}"}));
  const std::wstring cls = L"HKEY_CLASSES_ROOT\\CLSID\\{11111111-2222-3333-4444-555555555555}";
  EXPECT_EQ(listing(cls), (Lines{cls + L"\\(default) = Thing class", cls + L"\\Flags\\(default) = 16",
                                 cls + L"\\InprocServer32\\(default) = /opt/velmora/thing.dll",
                                 cls + L"\\InprocServer32\\ThreadingModel = Apartment", cls + L"\\Programmable"}));
  // Without per-user registration the classes root writes to the machine.
  EXPECT_EQ(listing(L"HKLM\\SOFTWARE\\Classes\\Test.Thing.1").size(), 2u);
  EXPECT_EQ(listing(L"HKCU\\Software\\Classes\\Test.Thing.1"), Lines{L"<absent>"});

  ASSERT_EQ(registrar.StringUnregister(kClassScript), S_OK);
  EXPECT_EQ(listing(L"HKCR\\Test.Thing.1"), Lines{L"<absent>"});
  EXPECT_EQ(listing(cls), Lines{L"<absent>"});
  EXPECT_EQ(listing(L"HKCR\\CLSID"), Lines{L"HKEY_CLASSES_ROOT\\CLSID"});  // NoRemove: it stays
}

TEST_F(Registrar, ForceRemoveReplacesAKeyWholesale) {
  registrar.AddReplacement(L"MODULE", L"/opt/velmora/thing.dll");
  ASSERT_EQ(registrar.StringRegister(kClassScript), S_OK);
  const std::wstring cls = L"CLSID\\{11111111-2222-3333-4444-555555555555}";
  comtest::setClassesValue(cls + L"\\Stray", L"left over");
  comtest::setClassesValue(cls + L"\\Programmable\\Stray", L"left over");
  comtest::setClassesValue(cls, L"left over", L"StrayValue");
  ASSERT_EQ(registrar.StringRegister(kClassScript), S_OK);
  for (const std::wstring& line : listing(L"HKCR\\" + cls)) EXPECT_EQ(line.find(L"Stray"), std::wstring::npos) << line;
}

TEST_F(Registrar, PerUserRegistrationWritesOnlyTheUsersClasses) {
  AtlSetPerUserRegistration(true);
  bool perUser = false;
  ASSERT_EQ(AtlGetPerUserRegistration(&perUser), S_OK);
  EXPECT_TRUE(perUser);
  registrar.AddReplacement(L"Module", L"/opt/velmora/thing.dll");
  ASSERT_EQ(registrar.StringRegister(kClassScript), S_OK);
  EXPECT_EQ(listing(L"HKCU\\Software\\Classes\\Test.Thing.1").size(), 2u);
  EXPECT_EQ(listing(L"HKLM\\SOFTWARE\\Classes\\Test.Thing.1"), Lines{L"<absent>"});
  EXPECT_EQ(listing(L"HKLM\\SOFTWARE\\Classes\\CLSID"), Lines{L"<absent>"});
  EXPECT_EQ(listing(L"HKCR\\Test.Thing.1").size(), 2u);  // the merged view shows the user's classes
  ASSERT_EQ(registrar.StringUnregister(kClassScript), S_OK);
  EXPECT_EQ(listing(L"HKCU\\Software\\Classes\\Test.Thing.1"), Lines{L"<absent>"});
  EXPECT_EQ(listing(L"HKCU\\Software\\Classes\\CLSID"), Lines{L"HKEY_CURRENT_USER\\Software\\Classes\\CLSID"});
}

TEST_F(Registrar, ReplacementsAreDataNeverScript) {
  // A quote, braces and a replacement reference in a replaced text stay text.
  registrar.AddReplacement(L"APPID", L"it's } { %APPID% 100%");
  const wchar_t* script =
      L"HKCR { NoRemove AppID { '%APPID%' = s 'Server' %APPID%Name { val AppID = s '%APPID%' } "
      L"Percent = s '%%' } }";
  ASSERT_EQ(registrar.StringRegister(script), S_OK);
  const std::wstring text = L"it's } { %APPID% 100%";
  EXPECT_EQ(listing(L"HKCR\\AppID"),
            (Lines{L"HKEY_CLASSES_ROOT\\AppID", L"HKEY_CLASSES_ROOT\\AppID\\" + text + L"\\(default) = Server",
                   L"HKEY_CLASSES_ROOT\\AppID\\" + text + L"Name\\AppID = " + text,
                   L"HKEY_CLASSES_ROOT\\AppID\\Percent\\(default) = %"}));
  ASSERT_EQ(registrar.StringUnregister(script), S_OK);
  EXPECT_EQ(listing(L"HKCR\\AppID"), Lines{L"HKEY_CLASSES_ROOT\\AppID"});
}

TEST_F(Registrar, AScriptThatDoesNotParseWritesNothing) {
  registrar.AddReplacement(L"Module", L"m.dll");
  const wchar_t* broken[] = {
      L"HKCR { First = s 'one' Second = s 'two' ",                // the closing brace is missing
      L"HKCR { First = s 'one' Second = s 'unterminated }",      // a quote is not closed
      L"HKCR { First = s 'one' Second = s '%UNKNOWN%' }",        // no such replacement
      L"HKCR { First = s 'one' Second = x 'what' }",             // no such value type
      L"HKXX { First = s 'one' }",                               // no such root
      L"HKCR { First = s 'one' } }",                             // a brace too many
  };
  for (const wchar_t* script : broken) {
    SCOPED_TRACE(zchost::toUtf8(script));
    EXPECT_EQ(registrar.StringRegister(script), DISP_E_EXCEPTION);
    EXPECT_EQ(listing(L"HKCR\\First"), Lines{L"<absent>"});
  }
}

}  // namespace

namespace {

TEST_F(Registrar, ModulesCarryTheirScriptsAndStringsAsResources) {
  const std::wstring server = zchost::fromUtf8(ZCHOST_TEST_INPROC_SERVER_PATH);
  ASSERT_EQ(registrar.ResourceRegister(server.c_str(), 101, L"registry"), S_OK);
  EXPECT_EQ(listing(L"HKCR\\Test.Counter"), Lines{L"HKEY_CLASSES_ROOT\\Test.Counter\\(default) = Włącz"});
  EXPECT_EQ(registrar.ResourceRegister(server.c_str(), 102, L"REGISTRY"), HRESULT_FROM_WIN32(ERROR_RESOURCE_NOT_FOUND));
  EXPECT_EQ(registrar.ResourceUnregister(server.c_str(), 101, L"REGISTRY"), S_OK);
  EXPECT_EQ(listing(L"HKCR\\Test.Counter"), Lines{L"<absent>"});

  HMODULE module = LoadLibraryW(server.c_str());
  ASSERT_NE(module, nullptr);
  wchar_t text[4];
  EXPECT_EQ(LoadStringW(module, 7, text, 4), 3);  // truncated to fit
  EXPECT_EQ(std::wstring(text), L"sev");
  EXPECT_EQ(LoadStringW(module, 8, text, 4), 0);
  EXPECT_EQ(FindResourceW(module, MAKEINTRESOURCEW(101), RT_STRING), nullptr);
  FreeLibrary(module);
  EXPECT_EQ(zchost::toCodePage1250(L"Włącz/Wyłącz €"), "W\xB3\xB9" "cz/Wy\xB3\xB9" "cz \x80");
  EXPECT_EQ(zchost::toCodePage1250(L"日"), "?");
}

}  // namespace
