// Modules (the module table, names, file names, loading), class-id
// look-ups and GUID texts.
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <unistd.h>

#include <string>

#include "zcwin.h"

namespace {

// The path of the C library, a real module with plain (unmangled) exports.
std::wstring systemLibraryPath() {
  // dladdr tells which loaded file holds the address of getpid. A failure gives an empty path,
  // which the calling test checks before using it.
  Dl_info info{};
  if (!dladdr(reinterpret_cast<void*>(&getpid), &info) || !info.dli_fname) return L"";
  std::string narrow(info.dli_fname);
  // Widens byte by byte, which is enough for a path in ASCII.
  return std::wstring(narrow.begin(), narrow.end());
}

TEST(Modules, HostProgramIsTheNullName) {
  HMODULE host = GetModuleHandleW(nullptr);
  ASSERT_NE(host, nullptr);
  wchar_t path[1024];
  DWORD length = GetModuleFileNameW(nullptr, path, 1024);
  ASSERT_GT(length, 0u);
  // The name has 10 characters, so finding it at length - 10 means that the path ends with it and
  // that length leaves out the terminator.
  EXPECT_EQ(std::wstring(path).find(L"host_tests"), length - 10);
  EXPECT_EQ(GetModuleFileNameW(host, path, 1024), length);
}

TEST(Modules, RegisteredModulesAreFoundByFileNameWithoutCase) {
  static int anchor = 0;
  void* handle = &anchor;  // any distinct value: the table never dereferences it
  const std::wstring path = L"C:\\Program Files\\Velmora\\VelmoraDB.zrx";
  zchost::registerLoadedModule(path.c_str(), handle);
  EXPECT_EQ(GetModuleHandleW(L"VelmoraDB.zrx"), static_cast<HMODULE>(handle));
  EXPECT_EQ(GetModuleHandleW(L"velmoradb.ZRX"), static_cast<HMODULE>(handle));
  // A full path matches as well, with slashes for backslashes and in another case.
  EXPECT_EQ(GetModuleHandleW(L"c:/program files/velmora/VELMORADB.zrx"), static_cast<HMODULE>(handle));
  // Cleared so that the code read afterwards must come from the look-up itself.
  SetLastError(0);
  EXPECT_EQ(GetModuleHandleW(L"VelmoraDB"), nullptr);  // no extension means ".dll"
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_MOD_NOT_FOUND));

  wchar_t buffer[MAX_PATH];
  EXPECT_EQ(GetModuleFileNameW(static_cast<HMODULE>(handle), buffer, MAX_PATH), path.size());
  EXPECT_EQ(std::wstring(buffer), path);
  // Truncated as Windows truncates: size - 1 characters, terminator, size returned.
  SetLastError(0);
  EXPECT_EQ(GetModuleFileNameW(static_cast<HMODULE>(handle), buffer, 6), 6u);
  EXPECT_EQ(std::wstring(buffer), L"C:\\Pr");
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
  // The returned size equals that of a full copy, so the return value alone does not show the
  // truncation; the text, one character short, does.
  EXPECT_EQ(GetModuleFileNameW(static_cast<HMODULE>(handle), buffer, static_cast<DWORD>(path.size())),
            path.size());  // no room for the terminator is truncation too
  EXPECT_EQ(std::wstring(buffer), path.substr(0, path.size() - 1));

  // The module table outlives the test, so the entry is taken out again. Its handle then no longer
  // yields a file name either.
  zchost::unregisterLoadedModule(handle);
  EXPECT_EQ(GetModuleHandleW(L"VelmoraDB.zrx"), nullptr);
  EXPECT_EQ(GetModuleFileNameW(static_cast<HMODULE>(handle), buffer, MAX_PATH), 0u);
}

TEST(Modules, LoadLibraryFindsExportsAndFrees) {
  std::wstring path = systemLibraryPath();
  ASSERT_FALSE(path.empty());
  std::wstring windowsStyle = path;
  // Loading has to accept Windows separators, while the file name for the look-up is cut from the
  // original path.
  for (wchar_t& ch : windowsStyle) {
    if (ch == L'/') ch = L'\\';
  }
  HMODULE module = LoadLibraryW(windowsStyle.c_str());
  ASSERT_NE(module, nullptr);
  std::wstring file = path.substr(path.rfind(L'/') + 1);
  EXPECT_EQ(GetModuleHandleW(file.c_str()), module);
  FARPROC proc = GetProcAddress(module, "getpid");
  ASSERT_NE(proc, nullptr);
  // A FARPROC has to be cast to the function's real signature before the call. The equal process
  // id shows that the export found is the real getpid.
  EXPECT_EQ(reinterpret_cast<pid_t (*)()>(proc)(), getpid());
  SetLastError(0);
  EXPECT_EQ(GetProcAddress(module, "NoSuchExport"), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PROC_NOT_FOUND));
  EXPECT_TRUE(FreeLibrary(module));
  // The handle's only load has been freed, so the table forgets the module, even though the C
  // library itself stays in the process.
  EXPECT_EQ(GetModuleHandleW(file.c_str()), nullptr);
  EXPECT_FALSE(FreeLibrary(module));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
  EXPECT_EQ(GetProcAddress(module, "getpid"), nullptr);  // a freed module is no handle

  EXPECT_EQ(LoadLibraryW(L"C:\\nowhere\\VelmoraDBCom.dll"), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_MOD_NOT_FOUND));
}

TEST(ClassIds, GuidTextsRoundTrip) {
  CLSID id;
  ASSERT_EQ(CLSIDFromString(L"{0a1B2c3D-4e5F-6789-abCD-ef0123456789}", &id), S_OK);
  EXPECT_EQ(id.Data1, 0x0A1B2C3Du);
  EXPECT_EQ(id.Data2, 0x4E5F);
  EXPECT_EQ(id.Data3, 0x6789);
  EXPECT_EQ(id.Data4[0], 0xAB);
  // The last eight bytes stand in the order of the text, from AB to 89.
  EXPECT_EQ(id.Data4[7], 0x89);
  wchar_t text[39];
  // The text has 38 characters with its braces and dashes, and the terminator makes 39. A buffer
  // of 38 is refused with 0, and the count returned on success includes the terminator.
  EXPECT_EQ(StringFromGUID2(id, text, 38), 0);
  ASSERT_EQ(StringFromGUID2(id, text, 39), 39);
  EXPECT_EQ(std::wstring(text), L"{0A1B2C3D-4E5F-6789-ABCD-EF0123456789}");
  // In turn: empty, without braces, a digit short, a digit too many, a blank for a dash, a G among
  // the hex digits, a leading blank, and a ProgID.
  const wchar_t* malformed[] = {
      L"", L"0A1B2C3D-4E5F-6789-ABCD-EF0123456789", L"{0A1B2C3D-4E5F-6789-ABCD-EF012345678}",
      L"{0A1B2C3D-4E5F-6789-ABCD-EF01234567890}", L"{0A1B2C3D 4E5F-6789-ABCD-EF0123456789}",
      L"{0A1B2C3G-4E5F-6789-ABCD-EF0123456789}", L" {0A1B2C3D-4E5F-6789-ABCD-EF0123456789}", L"Velmora.Entity",
  };
  for (const wchar_t* bad : malformed) {
    EXPECT_EQ(CLSIDFromString(bad, &id), CO_E_CLASSSTRING) << CString(bad).utf8();
    // A failure clears the id. On the first pass it still holds the GUID parsed above, so the
    // check cannot succeed by chance.
    EXPECT_EQ(id, GUID_NULL);
  }
}

class ProgIds : public testing::Test {
 protected:
  void SetUp() override { zchost::registryReset(); }
  void TearDown() override { zchost::registryReset(); }
  static void setDefault(HKEY root, const wchar_t* path, const wchar_t* text) {
    HKEY key = nullptr;
    // A failing ASSERT leaves this helper only; the calling test goes on.
    ASSERT_EQ(RegCreateKeyExW(root, path, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr), ERROR_SUCCESS);
    std::wstring t(text);
    // The null name addresses the key's default value. The size is in bytes and includes the
    // terminator: "LoopB" counts as 6 characters.
    RegSetValueExW(key, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(t.c_str()),
                   static_cast<DWORD>((t.size() + 1) * sizeof(wchar_t)));
    RegCloseKey(key);
  }
};

TEST_F(ProgIds, ClassIdComesFromTheMergedClassesView) {
  const wchar_t* kId = L"{11111111-2222-3333-4444-555555555555}";
  // Only the versioned name has a CLSID. The plain name leads to it through CurVer, so the first
  // look-up needs both keys.
  setDefault(HKEY_CURRENT_USER, L"Software\\Classes\\BaseSkirt.Entity.1\\CLSID", kId);
  setDefault(HKEY_CURRENT_USER, L"Software\\Classes\\BaseSkirt.Entity\\CurVer", L"BaseSkirt.Entity.1");
  CLSID id;
  ASSERT_EQ(CLSIDFromProgID(L"BaseSkirt.Entity", &id), S_OK);  // through CurVer
  EXPECT_EQ(id.Data1, 0x11111111u);
  ASSERT_EQ(CLSIDFromProgID(L"baseskirt.entity.1", &id), S_OK);
  EXPECT_EQ(id.Data3, 0x3333);

  setDefault(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Classes\\Broken.Entity\\CLSID", L"not a guid");
  setDefault(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Classes\\NoClass.Entity", L"described only");
  // These two names point at each other, so a look-up that followed CurVer without end would hang
  // the test.
  setDefault(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Classes\\LoopA\\CurVer", L"LoopB");
  setDefault(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Classes\\LoopB\\CurVer", L"LoopA");
  struct Case {
    const wchar_t* progId;
    HRESULT expected;
  } cases[] = {
      {L"Missing.Entity", CO_E_CLASSSTRING},  {L"Broken.Entity", CO_E_CLASSSTRING},
      {L"NoClass.Entity", REGDB_E_CLASSNOTREG}, {L"LoopA", REGDB_E_CLASSNOTREG},
      {L"", CO_E_CLASSSTRING},                {L"BaseSkirt.Entity\\CurVer", CO_E_CLASSSTRING},
  };
  // A name without a key, or with a CLSID that does not parse, is a bad class string; a key that
  // leads to no CLSID is an unregistered class. The last name is refused although a key exists at
  // that path.
  for (const Case& c : cases) {
    // Makes the id differ from GUID_NULL, so that each failing look-up has to clear it.
    id.Data1 = 7;
    EXPECT_EQ(CLSIDFromProgID(c.progId, &id), c.expected) << CString(c.progId).utf8();
    EXPECT_EQ(id, GUID_NULL);
  }
  EXPECT_EQ(CLSIDFromProgID(nullptr, &id), E_INVALIDARG);
  EXPECT_EQ(CLSIDFromProgID(L"BaseSkirt.Entity", nullptr), E_INVALIDARG);
  // Failed look-ups, too, must close the keys they opened.
  EXPECT_EQ(zchost::registryOpenHandleCount(), 0);
}

}  // namespace
