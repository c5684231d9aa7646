// The registry key object and the free registry functions.
#include <gtest/gtest.h>

#include <string>

#include "registry.h"

namespace {

// Exercises the RegistryKey object and the free registry functions on a registry that is reset
// around each test. The fixture's helpers write values through the plain registry calls, which
// allows types, sizes and lengths that the tested functions would not produce. After each test the
// number of open handles must be zero, so a key object has to release its handle when it goes out
// of scope. Most tests share this path.
const wchar_t* const kPath = L"Software\\Velmora\\Test";

class RegistryKeyTest : public testing::Test {
 protected:
  void SetUp() override {
    zchost::registryReset();
    zchost::clearMessageBoxes();
  }
  void TearDown() override {
    // Key objects are locals of the test body and are gone by now, so a handle still open here was
    // lost.
    EXPECT_EQ(zchost::registryOpenHandleCount(), 0);
    zchost::registryReset();
    zchost::clearMessageBoxes();
  }
  // A value written directly, with any type and bytes.
  static void setRaw(HKEY root, const wchar_t* path, const wchar_t* name, DWORD type, const void* data, DWORD size) {
    HKEY key = nullptr;
    // Creates the key if it is absent, so a test can place a value without preparing the path
    // first.
    ASSERT_EQ(RegCreateKeyExW(root, path, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr), ERROR_SUCCESS);
    ASSERT_EQ(RegSetValueExW(key, name, 0, type, static_cast<const BYTE*>(data), size), ERROR_SUCCESS);
    RegCloseKey(key);
  }
  static void setText(HKEY root, const wchar_t* path, const wchar_t* name, const std::wstring& text,
                      DWORD type = REG_SZ) {
    // The size is counted in bytes and includes the terminating zero.
    setRaw(root, path, name, type, text.c_str(), static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t)));
  }
  static DWORD typeOf(HKEY root, const wchar_t* path, const wchar_t* name) {
    HKEY key = nullptr;
    DWORD type = REG_NONE;
    if (RegOpenKeyExW(root, path, 0, KEY_READ, &key) != ERROR_SUCCESS) return REG_NONE;
    // With no data buffer and no size the call asks for the type alone.
    RegQueryValueExW(key, name, nullptr, &type, nullptr, nullptr);
    RegCloseKey(key);
    return type;
  }
};

TEST_F(RegistryKeyTest, ValuesRoundTripThroughAnOpenKey) {
  RegistryKey key(HKEY_CURRENT_USER, KEY_ALL_ACCESS);
  ASSERT_TRUE(key.create(kPath));
  EXPECT_TRUE(key.writeString(L"name", L"Żaneta"));
  // The top bit is set, which covers numbers beyond the range of a signed 32-bit integer.
  EXPECT_TRUE(key.writeDword(L"count", 0xDEADBEEF));
  // Written as "name" and read as "NAME": value names match without regard to case.
  EXPECT_EQ(key.readString(L"NAME"), L"Żaneta");
  EXPECT_EQ(key.readDword(L"count"), 0xDEADBEEFu);
  EXPECT_TRUE(key.deleteValue(L"name"));
  // The value is already gone, so deleting it again reports failure.
  EXPECT_FALSE(key.deleteValue(L"name"));
  EXPECT_EQ(key.readString(L"name"), L"");
  EXPECT_EQ(key.readDword(L"absent"), 0u);  // a failed read gives 0
  key.close();
  EXPECT_FALSE(key.isOpen());
  EXPECT_EQ(key.readString(L"count"), L"");  // no key open
  EXPECT_EQ(zchost::messageBoxCount(), 0u);  // show errors is off by default
}

TEST_F(RegistryKeyTest, FailuresShowTheSystemTextOnlyWhenAsked) {
  struct Case {
    RegistryKey::Edition edition;
    const wchar_t* caption;
  } cases[] = {
      {RegistryKey::Edition::kEnglish, L"registry operation failed"},
      {RegistryKey::Edition::kPolish, L"Błąd podczas operacji na rejestrach"},
  };
  for (const Case& c : cases) {
    zchost::clearMessageBoxes();
    RegistryKey key(HKEY_LOCAL_MACHINE, KEY_READ, c.edition);
    // The first attempt fails without a message box, because showErrors is still false.
    EXPECT_FALSE(key.open(L"SOFTWARE\\Missing"));
    EXPECT_EQ(zchost::messageBoxCount(), 0u);
    key.showErrors = true;
    EXPECT_FALSE(key.open(L"SOFTWARE\\Missing"));
    ASSERT_EQ(zchost::messageBoxCount(), 1u);
    // The text is the system's own in both editions; only the caption follows the edition.
    EXPECT_EQ(zchost::messageBoxAt(0).text, L"The system cannot find the file specified.\r\n");
    EXPECT_EQ(zchost::messageBoxAt(0).caption, c.caption);
    EXPECT_EQ(zchost::messageBoxAt(0).type, MB_ICONERROR);
    EXPECT_TRUE(key.check(ERROR_SUCCESS));
    EXPECT_FALSE(key.check(ERROR_ACCESS_DENIED));
    // This is box number 1, directly after box 0, so the successful check in between showed none.
    EXPECT_EQ(zchost::messageBoxAt(1).text, L"Access is denied.\r\n");
  }
}

TEST_F(RegistryKeyTest, OpenRefusesWhileAKeyIsOpenAndCreateClosesTheOldOne) {
  setText(HKEY_LOCAL_MACHINE, L"SOFTWARE\\A", L"v", L"a");
  setText(HKEY_LOCAL_MACHINE, L"SOFTWARE\\B", L"v", L"b");
  RegistryKey key(HKEY_LOCAL_MACHINE, KEY_ALL_ACCESS);
  key.showErrors = true;
  ASSERT_TRUE(key.open(L"SOFTWARE\\A"));
  EXPECT_FALSE(key.open(L"SOFTWARE\\B"));
  ASSERT_EQ(zchost::messageBoxCount(), 1u);
  EXPECT_EQ(zchost::messageBoxAt(0).text, L"Przed otwarciem nowego klucza, zamknij klucz otwarty wczesniej");
  EXPECT_EQ(zchost::messageBoxAt(0).caption, L"Błąd otwarcia klucza");
  EXPECT_EQ(zchost::messageBoxAt(0).type, MB_OK);
  EXPECT_EQ(key.readString(L"v"), L"a");  // the first key stays open
  // Asking about other paths must not disturb the open key; the read after these two calls still
  // gives the value from A.
  EXPECT_TRUE(key.keyExists(L"SOFTWARE\\B"));
  EXPECT_FALSE(key.keyExists(L"SOFTWARE\\C"));
  EXPECT_EQ(key.readString(L"v"), L"a");
  // Unlike open, create succeeds here although a key is open, and the reads move on to B.
  ASSERT_TRUE(key.create(L"SOFTWARE\\B"));
  EXPECT_EQ(key.readString(L"v"), L"b");
  EXPECT_EQ(zchost::registryOpenHandleCount(), 1);  // the handle of A was closed, not lost
}

TEST_F(RegistryKeyTest, ReadStringFitsFiveHundredElevenCharacters) {
  // With the terminating zero, 511 characters take 512 places; 512 characters need one more and no
  // longer fit.
  setText(HKEY_LOCAL_MACHINE, kPath, L"fits", std::wstring(511, L'x'));
  setText(HKEY_LOCAL_MACHINE, kPath, L"long", std::wstring(512, L'x'));
  const std::wstring unterminated(L"abc");
  // Stores three characters without a terminating zero, so the reader has to end the text by the
  // size returned.
  setRaw(HKEY_LOCAL_MACHINE, kPath, L"raw", REG_SZ, unterminated.data(), 3 * sizeof(wchar_t));
  // A default key object works under HKEY_LOCAL_MACHINE, where the values above were written.
  RegistryKey key;
  ASSERT_TRUE(key.open(kPath));
  EXPECT_EQ(key.readString(L"fits"), CString(std::wstring(511, L'x')));
  EXPECT_EQ(key.readString(L"long"), L"");  // more data than the buffer: the read fails
  EXPECT_EQ(key.readString(L"raw"), L"abc");  // never beyond the bytes returned
  EXPECT_EQ(readRegistryString(kPath, L"absent"), L"");
  EXPECT_EQ(readRegistryString(kPath, L"fits").GetLength(), 511);
  EXPECT_EQ(readRegistryString(L"SOFTWARE\\Missing", L"fits"), L"");
  EXPECT_EQ(zchost::messageBoxCount(), 0u);
}

TEST_F(RegistryKeyTest, ListingKeepsNamesOfTheMaximumLength) {
  // 255 characters is the longest name a registry key may have, so a listing buffer needs 256
  // places with the terminating zero.
  const std::wstring longest(255, L'n');
  for (const std::wstring& name : {std::wstring(L"b"), longest, std::wstring(L"a")}) {
    setText(HKEY_LOCAL_MACHINE, (std::wstring(kPath) + L"\\" + name).c_str(), L"v", L"x");
  }
  // 16383 characters is the limit for the name of a value, far above the limit for keys.
  const std::wstring longValue(16383, L'v');
  setText(HKEY_LOCAL_MACHINE, kPath, L"first", L"1");
  setText(HKEY_LOCAL_MACHINE, kPath, longValue.c_str(), L"2");

  CStringArray names;
  names.Add(L"kept");
  listRegistrySubkeys(kPath, names);
  // One entry was there before and three subkeys were added. They arrive sorted, not in the order
  // b, n..., a in which they were created.
  ASSERT_EQ(names.GetSize(), 4);
  EXPECT_EQ(names[0], L"kept");  // appended, not emptied first
  EXPECT_EQ(names[1], L"a");
  EXPECT_EQ(names[2], L"b");
  EXPECT_EQ(names[3], CString(longest));
  listRegistrySubkeys(L"SOFTWARE\\Missing", names);
  // A missing key adds nothing and leaves the earlier entries in place.
  EXPECT_EQ(names.GetSize(), 4);

  RegistryKey key;
  ASSERT_TRUE(key.open(kPath));
  CStringArray keys, values;
  EXPECT_TRUE(key.listSubkeysAndValues(keys, &values));
  EXPECT_EQ(keys.GetSize(), 3);
  ASSERT_EQ(values.GetSize(), 2);
  EXPECT_EQ(values[0], L"first");
  EXPECT_EQ(values[1], CString(longValue));
}

TEST_F(RegistryKeyTest, ListingAnEmptyKeyOrNoKey) {
  setText(HKEY_LOCAL_MACHINE, kPath, L"v", L"x");
  RegistryKey key(HKEY_LOCAL_MACHINE, KEY_ALL_ACCESS);
  ASSERT_TRUE(key.create(L"SOFTWARE\\Empty"));
  CStringArray keys, values;
  EXPECT_TRUE(key.listSubkeysAndValues(keys, &values));
  // The second list is optional; null means that value names are not wanted.
  EXPECT_TRUE(key.listSubkeysAndValues(keys, nullptr));
  EXPECT_EQ(keys.GetSize() + values.GetSize(), 0);
  key.close();
  key.showErrors = true;
  EXPECT_FALSE(key.listSubkeysAndValues(keys, &values));
  // Without an open key the listing fails and reports it, where the empty key above counted as
  // success.
  EXPECT_EQ(zchost::messageBoxCount(), 1u);
  key.listSubkeys(keys);
  EXPECT_EQ(keys.GetSize(), 0);
}

TEST_F(RegistryKeyTest, WriteAtNeedsAnExistingKey) {
  EXPECT_FALSE(writeRegistryStringAt(kPath, L"v", L"x", HKEY_CURRENT_USER));
  RegistryKey probe(HKEY_CURRENT_USER, KEY_READ);
  EXPECT_FALSE(probe.keyExists(kPath));  // nothing created
  setText(HKEY_CURRENT_USER, kPath, L"other", L"o");
  EXPECT_TRUE(writeRegistryStringAt(kPath, L"v", L"x", HKEY_CURRENT_USER));
  // Checked directly after the write, because the next open replaces the recorded access.
  EXPECT_EQ(zchost::registryLastOpenAccess(), KEY_WRITE);
  EXPECT_EQ(readRegistryStringAt(kPath, L"v", HKEY_CURRENT_USER), L"x");
  // The two roots are separate, so the value written for the user is not found under the machine.
  EXPECT_EQ(readRegistryStringAt(kPath, L"v", HKEY_LOCAL_MACHINE), L"");
}

TEST_F(RegistryKeyTest, AppendKeepsTheWholeValue) {
  const std::wstring longText(2000, L'p');  // longer than the key object's read buffer
  setText(HKEY_CURRENT_USER, kPath, L"long", longText);
  setText(HKEY_CURRENT_USER, kPath, L"expand", L"%APPDATA%", REG_EXPAND_SZ);
  const DWORD number = 7;
  setRaw(HKEY_CURRENT_USER, kPath, L"number", REG_DWORD, &number, sizeof(number));

  EXPECT_TRUE(appendRegistryStringAt(kPath, L"long", L";end", HKEY_CURRENT_USER));
  // Appending reads the old value and writes the new one through the same open, so it asks for
  // both rights.
  EXPECT_EQ(zchost::registryLastOpenAccess(), KEY_QUERY_VALUE | KEY_SET_VALUE);
  RegistryKey key(HKEY_CURRENT_USER, KEY_READ);
  ASSERT_TRUE(key.open(kPath));
  // The plain call is used for reading back, since readString fails for more than 511 characters.
  HKEY raw = key.handle();
  // 2100 places are enough for the 2000 characters, the 4 appended ones and the terminating zero.
  std::wstring back(2100, L'\0');
  DWORD size = static_cast<DWORD>(back.size() * sizeof(wchar_t));
  ASSERT_EQ(RegQueryValueExW(raw, L"long", nullptr, nullptr, reinterpret_cast<LPBYTE>(back.data()), &size),
            ERROR_SUCCESS);
  // Taking the text through c_str() ends it at the first zero and leaves out the unused rest of
  // the buffer.
  EXPECT_EQ(std::wstring(back.c_str()), longText + L";end");
  key.close();

  // A value that does not exist counts as empty, so the appended text becomes the whole value.
  EXPECT_TRUE(appendRegistryStringAt(kPath, L"fresh", L"only", HKEY_CURRENT_USER));
  EXPECT_EQ(readRegistryStringAt(kPath, L"fresh", HKEY_CURRENT_USER), L"only");
  EXPECT_TRUE(appendRegistryStringAt(kPath, L"expand", L"\\x", HKEY_CURRENT_USER));
  // The variable is not expanded on the way: the text keeps %APPDATA% and the value keeps its
  // type.
  EXPECT_EQ(readRegistryStringAt(kPath, L"expand", HKEY_CURRENT_USER), L"%APPDATA%\\x");
  EXPECT_EQ(typeOf(HKEY_CURRENT_USER, kPath, L"expand"), REG_EXPAND_SZ);
  // A value that is no string is left as it is.
  EXPECT_FALSE(appendRegistryStringAt(kPath, L"number", L"x", HKEY_CURRENT_USER));
  EXPECT_EQ(typeOf(HKEY_CURRENT_USER, kPath, L"number"), REG_DWORD);
  // The key itself must exist; only the value may be absent.
  EXPECT_FALSE(appendRegistryStringAt(L"Software\\Missing", L"v", L"x", HKEY_CURRENT_USER));
  EXPECT_EQ(zchost::messageBoxCount(), 0u);
}

}  // namespace
