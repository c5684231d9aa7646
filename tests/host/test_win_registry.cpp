// The registry stand-in: values and their types, access rights, buffer
// sizes, names, the merged classes view, deletion, and persistence.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "zcwin.h"

namespace {

class Registry : public testing::Test {
 protected:
  void SetUp() override { zchost::registryReset(); }
  void TearDown() override {
    for (HKEY k : opened_) RegCloseKey(k);
    EXPECT_EQ(zchost::registryOpenHandleCount(), 0);
    zchost::registryReset();
  }
  HKEY create(HKEY root, const wchar_t* path, REGSAM access = KEY_ALL_ACCESS) {
    HKEY key = nullptr;
    EXPECT_EQ(RegCreateKeyExW(root, path, 0, nullptr, 0, access, nullptr, &key, nullptr), ERROR_SUCCESS) << path;
    opened_.push_back(key);
    return key;
  }
  HKEY open(HKEY root, const wchar_t* path, REGSAM access, LONG expected = ERROR_SUCCESS) {
    HKEY key = nullptr;
    EXPECT_EQ(RegOpenKeyExW(root, path, 0, access, &key), expected) << path;
    if (key) opened_.push_back(key);
    return key;
  }
  static void setString(HKEY key, const wchar_t* name, const std::wstring& text, DWORD type = REG_SZ) {
    ASSERT_EQ(RegSetValueExW(key, name, 0, type, reinterpret_cast<const BYTE*>(text.c_str()),
                             static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t))),
              ERROR_SUCCESS);
  }
  static std::wstring getString(HKEY key, const wchar_t* name) {
    wchar_t buffer[256] = {};
    DWORD size = sizeof(buffer);
    if (RegQueryValueExW(key, name, nullptr, nullptr, reinterpret_cast<LPBYTE>(buffer), &size) != ERROR_SUCCESS) {
      return L"<failed>";
    }
    return buffer;
  }
  static std::vector<std::wstring> subKeys(HKEY key) {
    std::vector<std::wstring> names;
    for (DWORD i = 0; i < 100; ++i) {
      wchar_t name[256];
      DWORD length = 256;
      if (RegEnumKeyExW(key, i, name, &length, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS) break;
      names.emplace_back(name, length);
    }
    return names;
  }

  std::vector<HKEY> opened_;
};

TEST_F(Registry, ValuesKeepTheirTypeAndBytes) {
  HKEY key = create(HKEY_CURRENT_USER, L"Software\\Velmora\\Test");
  struct Case {
    const wchar_t* name;
    DWORD type;
    std::vector<BYTE> bytes;
  };
  const DWORD answer = 0x2A;
  const std::wstring multi(L"a\0bc\0\0", 6);
  const Case cases[] = {
      {L"dword", REG_DWORD, {reinterpret_cast<const BYTE*>(&answer), reinterpret_cast<const BYTE*>(&answer) + 4}},
      {L"binary", REG_BINARY, {0, 1, 2, 255}},
      {L"empty", REG_BINARY, {}},
      {L"multi", REG_MULTI_SZ,
       {reinterpret_cast<const BYTE*>(multi.data()), reinterpret_cast<const BYTE*>(multi.data() + multi.size())}},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(RegSetValueExW(key, c.name, 0, c.type, c.bytes.data(), static_cast<DWORD>(c.bytes.size())),
              ERROR_SUCCESS);
  }
  setString(key, L"", L"default");
  setString(key, L"path", L"%APPDATA%\\x", REG_EXPAND_SZ);
  for (const Case& c : cases) {
    DWORD type = 0, size = 64;
    std::vector<BYTE> data(64);
    ASSERT_EQ(RegQueryValueExW(key, c.name, nullptr, &type, data.data(), &size), ERROR_SUCCESS) << c.name;
    EXPECT_EQ(type, c.type);
    data.resize(size);
    EXPECT_EQ(data, c.bytes) << c.name;
  }
  EXPECT_EQ(getString(key, nullptr), L"default");  // null and "" both name the default value
  EXPECT_EQ(getString(key, L"PATH"), L"%APPDATA%\\x");
  DWORD type = 0;
  ASSERT_EQ(RegQueryValueExW(key, L"path", nullptr, &type, nullptr, nullptr), ERROR_SUCCESS);
  EXPECT_EQ(type, REG_EXPAND_SZ);
  EXPECT_EQ(RegQueryValueExW(key, L"absent", nullptr, nullptr, nullptr, nullptr), ERROR_FILE_NOT_FOUND);
}

TEST_F(Registry, TooSmallBufferGivesMoreDataAndTheSize) {
  HKEY key = create(HKEY_CURRENT_USER, L"Software\\Velmora");
  setString(key, L"text", L"twelve chars");
  const DWORD needed = 13 * sizeof(wchar_t);
  DWORD size = 0;
  EXPECT_EQ(RegQueryValueExW(key, L"text", nullptr, nullptr, nullptr, &size), ERROR_SUCCESS);
  EXPECT_EQ(size, needed);
  std::vector<wchar_t> buffer(13, L'#');
  size = needed - 1;
  EXPECT_EQ(RegQueryValueExW(key, L"text", nullptr, nullptr, reinterpret_cast<LPBYTE>(buffer.data()), &size),
            ERROR_MORE_DATA);
  EXPECT_EQ(size, needed);
  EXPECT_EQ(buffer[0], L'#');  // nothing written
  EXPECT_EQ(RegQueryValueExW(key, L"text", nullptr, nullptr, reinterpret_cast<LPBYTE>(buffer.data()), &size),
            ERROR_SUCCESS);
  EXPECT_EQ(std::wstring(buffer.data()), L"twelve chars");
  EXPECT_EQ(RegQueryValueExW(key, L"text", nullptr, nullptr, reinterpret_cast<LPBYTE>(buffer.data()), nullptr),
            ERROR_INVALID_PARAMETER);
}

TEST_F(Registry, AccessRightsAreHonoured) {
  create(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Velmora\\Sub");
  HKEY read = open(HKEY_LOCAL_MACHINE, L"software\\VELMORA", KEY_READ);
  const DWORD one = 1;
  EXPECT_EQ(RegSetValueExW(read, L"v", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&one), 4), ERROR_ACCESS_DENIED);
  EXPECT_EQ(RegDeleteValueW(read, L"v"), ERROR_ACCESS_DENIED);
  HKEY child = nullptr;
  EXPECT_EQ(RegCreateKeyExW(read, L"New", 0, nullptr, 0, KEY_READ, nullptr, &child, nullptr), ERROR_ACCESS_DENIED);
  EXPECT_EQ(child, nullptr);
  // Opening an existing key through a read-only parent is allowed.
  DWORD disposition = 0;
  ASSERT_EQ(RegCreateKeyExW(read, L"Sub", 0, nullptr, 0, KEY_READ, nullptr, &child, &disposition), ERROR_SUCCESS);
  opened_.push_back(child);
  EXPECT_EQ(disposition, REG_OPENED_EXISTING_KEY);

  HKEY write = open(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Velmora", KEY_WRITE);
  EXPECT_EQ(RegSetValueExW(write, L"v", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&one), 4), ERROR_SUCCESS);
  EXPECT_EQ(RegQueryValueExW(write, L"v", nullptr, nullptr, nullptr, nullptr), ERROR_ACCESS_DENIED);
  wchar_t name[16];
  DWORD length = 16;
  EXPECT_EQ(RegEnumKeyExW(write, 0, name, &length, nullptr, nullptr, nullptr, nullptr), ERROR_ACCESS_DENIED);
  HKEY queryOnly = open(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Velmora", KEY_QUERY_VALUE);
  EXPECT_EQ(RegEnumKeyExW(queryOnly, 0, name, &length, nullptr, nullptr, nullptr, nullptr), ERROR_ACCESS_DENIED);
  EXPECT_EQ(RegQueryValueExW(queryOnly, L"v", nullptr, nullptr, nullptr, nullptr), ERROR_SUCCESS);
}

TEST_F(Registry, NamesCompareWithoutCaseAndKeepTheirSpelling) {
  HKEY key = create(HKEY_CURRENT_USER, L"Software\\Velmora");
  create(key, L"beta");
  create(key, L"Alpha");
  create(key, L"ŁÓDŹ");
  open(HKEY_CURRENT_USER, L"SOFTWARE\\velmora\\łódź", KEY_READ);
  EXPECT_EQ(subKeys(key), (std::vector<std::wstring>{L"Alpha", L"beta", L"ŁÓDŹ"}));
  setString(key, L"Name", L"first");
  setString(key, L"NAME", L"second");  // the same value
  DWORD values = 0;
  ASSERT_EQ(RegQueryInfoKeyW(key, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &values, nullptr, nullptr,
                             nullptr, nullptr),
            ERROR_SUCCESS);
  EXPECT_EQ(values, 1u);
  EXPECT_EQ(getString(key, L"name"), L"second");
}

TEST_F(Registry, KeyNamesOfTheMaximumLengthNeedTheTerminatorsRoom) {
  HKEY key = create(HKEY_CURRENT_USER, L"Software\\Velmora");
  const std::wstring longest(255, L'k');
  create(key, longest.c_str());
  HKEY tooLong = nullptr;
  EXPECT_EQ(RegCreateKeyExW(key, std::wstring(256, L'k').c_str(), 0, nullptr, 0, KEY_READ, nullptr, &tooLong, nullptr),
            ERROR_INVALID_PARAMETER);
  std::vector<wchar_t> name(256);
  DWORD length = 255;
  EXPECT_EQ(RegEnumKeyExW(key, 0, name.data(), &length, nullptr, nullptr, nullptr, nullptr), ERROR_MORE_DATA);
  length = 256;
  ASSERT_EQ(RegEnumKeyExW(key, 0, name.data(), &length, nullptr, nullptr, nullptr, nullptr), ERROR_SUCCESS);
  EXPECT_EQ(length, 255u);
  EXPECT_EQ(std::wstring(name.data()), longest);
  EXPECT_EQ(RegEnumKeyExW(key, 1, name.data(), &length, nullptr, nullptr, nullptr, nullptr), ERROR_NO_MORE_ITEMS);
  DWORD keys = 0, longestKey = 0;
  ASSERT_EQ(RegQueryInfoKeyW(key, nullptr, nullptr, nullptr, &keys, &longestKey, nullptr, nullptr, nullptr, nullptr,
                             nullptr, nullptr),
            ERROR_SUCCESS);
  EXPECT_EQ(keys, 1u);
  EXPECT_EQ(longestKey, 255u);
  HKEY bad = nullptr;
  EXPECT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, L"Software\\\\Velmora", 0, KEY_READ, &bad), ERROR_BAD_PATHNAME);
}

TEST_F(Registry, ClassesRootMergesUserClassesOverMachineClasses) {
  HKEY machine = create(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Classes\\Velmora.Entity");
  setString(machine, L"", L"machine");
  setString(machine, L"onlyMachine", L"m");
  create(machine, L"MachineSub");
  HKEY user = create(HKEY_CURRENT_USER, L"Software\\Classes\\Velmora.Entity");
  setString(user, L"", L"user");
  create(user, L"UserSub");

  HKEY merged = open(HKEY_CLASSES_ROOT, L"velmora.entity", KEY_ALL_ACCESS);
  EXPECT_EQ(getString(merged, nullptr), L"user");
  EXPECT_EQ(getString(merged, L"onlyMachine"), L"m");
  EXPECT_EQ(subKeys(merged), (std::vector<std::wstring>{L"MachineSub", L"UserSub"}));
  // Values go to the per-user key, which exists; a new key to the machine's classes.
  setString(merged, L"written", L"w");
  EXPECT_EQ(getString(user, L"written"), L"w");
  create(merged, L"Fresh");
  EXPECT_EQ(subKeys(machine), (std::vector<std::wstring>{L"Fresh", L"MachineSub"}));
  // Only per-user: reachable through the merged view as well.
  create(HKEY_CURRENT_USER, L"Software\\Classes\\UserOnly.Entity\\CLSID");
  open(HKEY_CLASSES_ROOT, L"UserOnly.Entity\\CLSID", KEY_READ);
  open(HKEY_CLASSES_ROOT, L"Nowhere.Entity", KEY_READ, ERROR_FILE_NOT_FOUND);
}

TEST_F(Registry, DeletingKeys) {
  HKEY key = create(HKEY_CURRENT_USER, L"Software\\Velmora\\A\\B");
  HKEY parent = create(HKEY_CURRENT_USER, L"Software\\Velmora");
  EXPECT_EQ(RegDeleteKeyW(parent, L"A"), ERROR_ACCESS_DENIED);  // it has a sub-key
  EXPECT_EQ(RegDeleteKeyW(parent, L"A\\B"), ERROR_SUCCESS);
  EXPECT_EQ(RegSetValueExW(key, L"v", 0, REG_BINARY, nullptr, 0), ERROR_KEY_DELETED);
  EXPECT_EQ(RegDeleteKeyW(parent, L"A\\B"), ERROR_FILE_NOT_FOUND);
  create(parent, L"A\\C\\D");
  EXPECT_EQ(RegDeleteTreeW(parent, L"a"), ERROR_SUCCESS);
  EXPECT_TRUE(subKeys(parent).empty());
  EXPECT_EQ(RegCloseKey(reinterpret_cast<HKEY>(static_cast<ULONG_PTR>(0x7777))), ERROR_INVALID_HANDLE);
  EXPECT_EQ(RegCloseKey(HKEY_LOCAL_MACHINE), ERROR_SUCCESS);  // predefined keys need no closing
}

TEST_F(Registry, SaveAndLoadKeepEverything) {
  HKEY key = create(HKEY_CURRENT_USER, L"Software\\Velmora \"quoted\" ŻÓŁW");
  const std::wstring odd(L"line\nbreak\ttab \\ back \"q\" \x01 end");
  setString(key, L"odd \"name\"", odd);
  const BYTE bytes[] = {0, 0x7F, 0x80, 0xFF};
  ASSERT_EQ(RegSetValueExW(key, L"bin", 0, REG_BINARY, bytes, 4), ERROR_SUCCESS);
  HKEY machine = create(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Classes\\X.Entity\\CLSID");
  setString(machine, nullptr, L"{00000000-0000-0000-0000-000000000001}");
  const std::string file = testing::TempDir() + "registry_roundtrip_" + std::to_string(::getpid()) + ".txt";
  const std::wstring wfile(file.begin(), file.end());
  ASSERT_TRUE(zchost::registrySave(wfile.c_str()));
  for (HKEY k : opened_) RegCloseKey(k);
  opened_.clear();
  zchost::registryReset();
  int skipped = -1;
  ASSERT_TRUE(zchost::registryLoad(wfile.c_str(), &skipped));
  EXPECT_EQ(skipped, 0);
  HKEY back = open(HKEY_CURRENT_USER, L"Software\\velmora \"QUOTED\" żółw", KEY_READ);
  wchar_t text[64] = {};
  DWORD size = sizeof(text);
  ASSERT_EQ(RegQueryValueExW(back, L"odd \"name\"", nullptr, nullptr, reinterpret_cast<LPBYTE>(text), &size),
            ERROR_SUCCESS);
  EXPECT_EQ(std::wstring(text), odd);
  BYTE readBytes[8] = {};
  size = sizeof(readBytes);
  ASSERT_EQ(RegQueryValueExW(back, L"bin", nullptr, nullptr, readBytes, &size), ERROR_SUCCESS);
  EXPECT_EQ(size, 4u);
  EXPECT_EQ(std::vector<BYTE>(readBytes, readBytes + 4), std::vector<BYTE>(bytes, bytes + 4));
  HKEY classes = open(HKEY_CLASSES_ROOT, L"X.Entity\\CLSID", KEY_READ);
  EXPECT_EQ(getString(classes, nullptr), L"{00000000-0000-0000-0000-000000000001}");
  std::remove(file.c_str());
}

TEST_F(Registry, MalformedFileLoadsWhatItCan) {
  const std::string file = testing::TempDir() + "registry_malformed_" + std::to_string(::getpid()) + ".txt";
  {
    std::ofstream out(file, std::ios::binary);
    out << "velmora-registry 1\n"
           "value \"orphan\" 1 text \"no key yet\"\n"
           "key HKEY_CURRENT_USER \"Software\" \"Good\"\n"
           "value \"ok\" 4 hex 2a000000\n"
           "value \"odd hex\" 3 hex 2a0\n"
           "value \"bad hex\" 3 hex zz\n"
           "value \"unterminated 1 text \"x\n"
           "value \"bad escape\" 1 text \"\\q\"\n"
           "value \"huge type\" 99999999999 hex 00\n"
           "value \"bad utf8\" 1 text \"\xff\xfe\"\n"  // loads, as U+FFFD
           "value \"bad code\" 1 text \"\\u{zz}\"\n"
           "key HKEY_NOWHERE \"x\"\n"
           "value \"lost\" 4 hex 01000000\n"
           "key HKEY_CURRENT_USER \"\"\n"
           "garbage line\n"
           "key HKEY_CURRENT_USER \"Software\" \"Good\"\n"
           "value \"after\" 1 text \"fine\\u{0}\"\n"
           "\xff\xff\xff\n";
  }
  const std::wstring wfile(file.begin(), file.end());
  int skipped = 0;
  ASSERT_TRUE(zchost::registryLoad(wfile.c_str(), &skipped));
  EXPECT_EQ(skipped, 12);
  HKEY good = open(HKEY_CURRENT_USER, L"Software\\Good", KEY_READ);
  DWORD value = 0, size = 4;
  EXPECT_EQ(RegQueryValueExW(good, L"ok", nullptr, nullptr, reinterpret_cast<LPBYTE>(&value), &size), ERROR_SUCCESS);
  EXPECT_EQ(value, 42u);
  EXPECT_EQ(getString(good, L"after"), L"fine");
  DWORD values = 0;
  RegQueryInfoKeyW(good, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &values, nullptr, nullptr, nullptr,
                   nullptr);
  EXPECT_EQ(values, 3u);
  std::remove(file.c_str());
  // A missing file changes nothing.
  EXPECT_FALSE(zchost::registryLoad(L"/nonexistent/dir/registry.txt"));
  open(HKEY_CURRENT_USER, L"Software\\Good", KEY_READ);
}

}  // namespace
