// The registry stand-in: values and their types, access rights, buffer
// sizes, names, the merged classes view, deletion, and persistence.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "zcsafefile.h"
#include "zcwin.h"

namespace {

class Registry : public testing::Test {
 protected:
  void SetUp() override { zchost::registryReset(); }
  // The order matters: the noted handles are closed first, so that the count shows only those a
  // test obtained and forgot. A key handle that is neither closed nor put in opened_ fails the
  // test here, even if its own checks passed.
  void TearDown() override {
    for (HKEY k : opened_) RegCloseKey(k);
    EXPECT_EQ(zchost::registryOpenHandleCount(), 0);
    zchost::registryReset();
  }
  // Creates the key or opens it if it exists, with the missing keys along the path, so tests also
  // call it to get a second handle to a known key. The path is relative to root, which may be a
  // predefined key or a handle created earlier.
  HKEY create(HKEY root, const wchar_t* path, REGSAM access = KEY_ALL_ACCESS) {
    HKEY key = nullptr;
    EXPECT_EQ(RegCreateKeyExW(root, path, 0, nullptr, 0, access, nullptr, &key, nullptr), ERROR_SUCCESS) << path;
    opened_.push_back(key);
    return key;
  }
  // Pass the expected error to check that an open fails. The key then stays null and nothing is
  // noted for closing, so the result must not be used.
  HKEY open(HKEY root, const wchar_t* path, REGSAM access, LONG expected = ERROR_SUCCESS) {
    HKEY key = nullptr;
    EXPECT_EQ(RegOpenKeyExW(root, path, 0, access, &key), expected) << path;
    if (key) opened_.push_back(key);
    return key;
  }
  // The size is in bytes and counts the terminator, so L"1" is stored as two characters. ASSERT_EQ
  // returns only from this helper, which therefore has to be void; a failure here marks the test
  // failed but does not stop it.
  static void setString(HKEY key, const wchar_t* name, const std::wstring& text, DWORD type = REG_SZ) {
    ASSERT_EQ(RegSetValueExW(key, name, 0, type, reinterpret_cast<const BYTE*>(text.c_str()),
                             static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t))),
              ERROR_SUCCESS);
  }
  // Gives the text up to the first null character, from a value of at most 256 characters with its
  // terminator. Any failure comes back as L"<failed>", so a comparison with the expected text
  // fails visibly instead of matching an empty string.
  static std::wstring getString(HKEY key, const wchar_t* name) {
    wchar_t buffer[256] = {};
    // In bytes, not characters: RegQueryValueExW measures data in bytes, whereas RegEnumKeyExW
    // below measures names in characters.
    DWORD size = sizeof(buffer);
    if (RegQueryValueExW(key, name, nullptr, nullptr, reinterpret_cast<LPBYTE>(buffer), &size) != ERROR_SUCCESS) {
      return L"<failed>";
    }
    return buffer;
  }
  // Lists the names in the order of the enumeration, which the tests compare as well. It stops at
  // the first error, so a key that may not be enumerated looks empty, and it gives at most 100
  // names; larger keys need a loop of their own.
  static std::vector<std::wstring> subKeys(HKEY key) {
    std::vector<std::wstring> names;
    for (DWORD i = 0; i < 100; ++i) {
      wchar_t name[256];
      // Set again for every index, because the call replaces the room available with the length of
      // the name it found.
      DWORD length = 256;
      if (RegEnumKeyExW(key, i, name, &length, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS) break;
      names.emplace_back(name, length);
    }
    return names;
  }

  // Handles that TearDown closes. A test that closes them earlier must also clear this list, or
  // they would be closed a second time.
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
  // The explicit length of 6 keeps the inner nulls: a, null, b, c, null, null. Without it the
  // string would end after the first letter.
  const std::wstring multi(L"a\0bc\0\0", 6);
  const Case cases[] = {
      {L"dword", REG_DWORD, {reinterpret_cast<const BYTE*>(&answer), reinterpret_cast<const BYTE*>(&answer) + 4}},
      {L"binary", REG_BINARY, {0, 1, 2, 255}},
      {L"empty", REG_BINARY, {}},
      {L"multi", REG_MULTI_SZ,
       {reinterpret_cast<const BYTE*>(multi.data()), reinterpret_cast<const BYTE*>(multi.data() + multi.size())}},
  };
  // The values are all written before the first is read back, so a value that disturbed another
  // would show. The one without bytes checks that a size of zero still makes a value that exists
  // and has a type.
  for (const Case& c : cases) {
    ASSERT_EQ(RegSetValueExW(key, c.name, 0, c.type, c.bytes.data(), static_cast<DWORD>(c.bytes.size())),
              ERROR_SUCCESS);
  }
  setString(key, L"", L"default");
  setString(key, L"path", L"%APPDATA%\\x", REG_EXPAND_SZ);
  for (const Case& c : cases) {
    // The size goes in as the room in the buffer and comes out as the bytes stored, so it starts
    // at 64 again for each case.
    DWORD type = 0, size = 64;
    std::vector<BYTE> data(64);
    ASSERT_EQ(RegQueryValueExW(key, c.name, nullptr, &type, data.data(), &size), ERROR_SUCCESS) << c.name;
    EXPECT_EQ(type, c.type);
    // Cut to the reported size, so that the comparison covers the length too: {0, 1, 2, 255} must
    // come back as 4 bytes, not as 64.
    data.resize(size);
    EXPECT_EQ(data, c.bytes) << c.name;
  }
  EXPECT_EQ(getString(key, nullptr), L"default");  // null and "" both name the default value
  // Stored as "path" and read as "PATH". The text still holds %APPDATA%, since a query returns
  // REG_EXPAND_SZ text unexpanded.
  EXPECT_EQ(getString(key, L"PATH"), L"%APPDATA%\\x");
  DWORD type = 0;
  // With neither a buffer nor a size, the query still reports the type; the last query below uses
  // the same form just to learn whether a value exists.
  ASSERT_EQ(RegQueryValueExW(key, L"path", nullptr, &type, nullptr, nullptr), ERROR_SUCCESS);
  EXPECT_EQ(type, REG_EXPAND_SZ);
  EXPECT_EQ(RegQueryValueExW(key, L"absent", nullptr, nullptr, nullptr, nullptr), ERROR_FILE_NOT_FOUND);
}

TEST_F(Registry, TooSmallBufferGivesMoreDataAndTheSize) {
  HKEY key = create(HKEY_CURRENT_USER, L"Software\\Velmora");
  setString(key, L"text", L"twelve chars");
  // Twelve characters and the terminator, counted in bytes.
  const DWORD needed = 13 * sizeof(wchar_t);
  DWORD size = 0;
  // A null buffer with a size asks only how much room is needed, and that is a success, not
  // ERROR_MORE_DATA.
  EXPECT_EQ(RegQueryValueExW(key, L"text", nullptr, nullptr, nullptr, &size), ERROR_SUCCESS);
  EXPECT_EQ(size, needed);
  std::vector<wchar_t> buffer(13, L'#');
  // One byte short is already too little. The failed call raises size to the full need, which is
  // why the next call can pass the same variable without setting it again.
  size = needed - 1;
  EXPECT_EQ(RegQueryValueExW(key, L"text", nullptr, nullptr, reinterpret_cast<LPBYTE>(buffer.data()), &size),
            ERROR_MORE_DATA);
  EXPECT_EQ(size, needed);
  EXPECT_EQ(buffer[0], L'#');  // nothing written
  EXPECT_EQ(RegQueryValueExW(key, L"text", nullptr, nullptr, reinterpret_cast<LPBYTE>(buffer.data()), &size),
            ERROR_SUCCESS);
  EXPECT_EQ(std::wstring(buffer.data()), L"twelve chars");
  // A buffer without a size is refused, as the call could not know how much it may write.
  EXPECT_EQ(RegQueryValueExW(key, L"text", nullptr, nullptr, reinterpret_cast<LPBYTE>(buffer.data()), nullptr),
            ERROR_INVALID_PARAMETER);
}

TEST_F(Registry, AccessRightsAreHonoured) {
  create(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Velmora\\Sub");
  HKEY read = open(HKEY_LOCAL_MACHINE, L"software\\VELMORA", KEY_READ);
  const DWORD one = 1;
  // The rights come from the handle, not from the key: this one was opened with KEY_READ although
  // the same key was created with full access.
  EXPECT_EQ(RegSetValueExW(read, L"v", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&one), 4), ERROR_ACCESS_DENIED);
  // There is no value "v" yet, but the answer is access denied and not file not found: the rights
  // are checked before the name is looked up.
  EXPECT_EQ(RegDeleteValueW(read, L"v"), ERROR_ACCESS_DENIED);
  HKEY child = nullptr;
  EXPECT_EQ(RegCreateKeyExW(read, L"New", 0, nullptr, 0, KEY_READ, nullptr, &child, nullptr), ERROR_ACCESS_DENIED);
  EXPECT_EQ(child, nullptr);
  // Opening an existing key through a read-only parent is allowed.
  DWORD disposition = 0;
  ASSERT_EQ(RegCreateKeyExW(read, L"Sub", 0, nullptr, 0, KEY_READ, nullptr, &child, &disposition), ERROR_SUCCESS);
  // Obtained by a direct call, so it has to be noted here for TearDown to close.
  opened_.push_back(child);
  EXPECT_EQ(disposition, REG_OPENED_EXISTING_KEY);

  HKEY write = open(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Velmora", KEY_WRITE);
  EXPECT_EQ(RegSetValueExW(write, L"v", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&one), 4), ERROR_SUCCESS);
  // KEY_WRITE does not include reading. The value exists by now, so the refusal can only come from
  // the handle's rights.
  EXPECT_EQ(RegQueryValueExW(write, L"v", nullptr, nullptr, nullptr, nullptr), ERROR_ACCESS_DENIED);
  wchar_t name[16];
  DWORD length = 16;
  EXPECT_EQ(RegEnumKeyExW(write, 0, name, &length, nullptr, nullptr, nullptr, nullptr), ERROR_ACCESS_DENIED);
  // Querying values and enumerating sub-keys are separate rights: this handle has the first alone,
  // so the enumeration fails and the query succeeds.
  HKEY queryOnly = open(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Velmora", KEY_QUERY_VALUE);
  EXPECT_EQ(RegEnumKeyExW(queryOnly, 0, name, &length, nullptr, nullptr, nullptr, nullptr), ERROR_ACCESS_DENIED);
  EXPECT_EQ(RegQueryValueExW(queryOnly, L"v", nullptr, nullptr, nullptr, nullptr), ERROR_SUCCESS);
}

TEST_F(Registry, NamesCompareWithoutCaseAndKeepTheirSpelling) {
  HKEY key = create(HKEY_CURRENT_USER, L"Software\\Velmora");
  // Created out of order on purpose: the enumeration below gives Alpha before beta, by name and
  // not by time of creation.
  create(key, L"beta");
  create(key, L"Alpha");
  create(key, L"ŁÓDŹ");
  // Letters outside ASCII are matched without case too, so łódź finds the key created as ŁÓDŹ.
  open(HKEY_CURRENT_USER, L"SOFTWARE\\velmora\\łódź", KEY_READ);
  EXPECT_EQ(subKeys(key), (std::vector<std::wstring>{L"Alpha", L"beta", L"ŁÓDŹ"}));
  setString(key, L"Name", L"first");
  setString(key, L"NAME", L"second");  // the same value
  DWORD values = 0;
  ASSERT_EQ(RegQueryInfoKeyW(key, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &values, nullptr, nullptr,
                             nullptr, nullptr),
            ERROR_SUCCESS);
  // The second spelling replaced the data of the first instead of adding a value beside it.
  EXPECT_EQ(values, 1u);
  EXPECT_EQ(getString(key, L"name"), L"second");
}

TEST_F(Registry, KeyNamesOfTheMaximumLengthNeedTheTerminatorsRoom) {
  HKEY key = create(HKEY_CURRENT_USER, L"Software\\Velmora");
  // 255 characters is the longest name a key may have, the terminator not counted; 256 is refused
  // below.
  const std::wstring longest(255, L'k');
  create(key, longest.c_str());
  HKEY tooLong = nullptr;
  EXPECT_EQ(RegCreateKeyExW(key, std::wstring(256, L'k').c_str(), 0, nullptr, 0, KEY_READ, nullptr, &tooLong, nullptr),
            ERROR_INVALID_PARAMETER);
  std::vector<wchar_t> name(256);
  // Room for the name but not for its terminator. The length passed in counts the terminator, the
  // one that comes back does not, so 256 must go in for 255 to come out.
  DWORD length = 255;
  EXPECT_EQ(RegEnumKeyExW(key, 0, name.data(), &length, nullptr, nullptr, nullptr, nullptr), ERROR_MORE_DATA);
  length = 256;
  ASSERT_EQ(RegEnumKeyExW(key, 0, name.data(), &length, nullptr, nullptr, nullptr, nullptr), ERROR_SUCCESS);
  EXPECT_EQ(length, 255u);
  EXPECT_EQ(std::wstring(name.data()), longest);
  // The length is 255 again after the success above, too little for the name, but index 1 is past
  // the last key and that is what gets reported.
  EXPECT_EQ(RegEnumKeyExW(key, 1, name.data(), &length, nullptr, nullptr, nullptr, nullptr), ERROR_NO_MORE_ITEMS);
  DWORD keys = 0, longestKey = 0;
  ASSERT_EQ(RegQueryInfoKeyW(key, nullptr, nullptr, nullptr, &keys, &longestKey, nullptr, nullptr, nullptr, nullptr,
                             nullptr, nullptr),
            ERROR_SUCCESS);
  EXPECT_EQ(keys, 1u);
  // Counted in characters without the terminator; a caller sizing a buffer from it has to add one.
  EXPECT_EQ(longestKey, 255u);
  HKEY bad = nullptr;
  // Two separators in a row leave an empty name in the middle of the path. That is a bad path, not
  // a key that was not found.
  EXPECT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, L"Software\\\\Velmora", 0, KEY_READ, &bad), ERROR_BAD_PATHNAME);
}

TEST_F(Registry, ClassesRootMergesUserClassesOverMachineClasses) {
  // The same class is set up on both sides with the default value in conflict, while the other
  // value and the sub-keys exist on one side only. That tells apart overriding, falling back and
  // merging.
  HKEY machine = create(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Classes\\Velmora.Entity");
  setString(machine, L"", L"machine");
  setString(machine, L"onlyMachine", L"m");
  create(machine, L"MachineSub");
  HKEY user = create(HKEY_CURRENT_USER, L"Software\\Classes\\Velmora.Entity");
  setString(user, L"", L"user");
  create(user, L"UserSub");

  HKEY merged = open(HKEY_CLASSES_ROOT, L"velmora.entity", KEY_ALL_ACCESS);
  // Where both sides have a value the user's wins; where only the machine has it, the machine's
  // shows through. Sub-keys are the union of both sides, in one sorted list.
  EXPECT_EQ(getString(merged, nullptr), L"user");
  EXPECT_EQ(getString(merged, L"onlyMachine"), L"m");
  EXPECT_EQ(subKeys(merged), (std::vector<std::wstring>{L"MachineSub", L"UserSub"}));
  // Values go to the per-user key, which exists; a new key to the machine's classes.
  setString(merged, L"written", L"w");
  // Read through the user handle, to see where the write through the merged view really landed.
  EXPECT_EQ(getString(user, L"written"), L"w");
  create(merged, L"Fresh");
  // UserSub is absent here: the merged view combines the two sides when read and copies nothing
  // between them.
  EXPECT_EQ(subKeys(machine), (std::vector<std::wstring>{L"Fresh", L"MachineSub"}));
  // Only per-user: reachable through the merged view as well.
  create(HKEY_CURRENT_USER, L"Software\\Classes\\UserOnly.Entity\\CLSID");
  open(HKEY_CLASSES_ROOT, L"UserOnly.Entity\\CLSID", KEY_READ);
  open(HKEY_CLASSES_ROOT, L"Nowhere.Entity", KEY_READ, ERROR_FILE_NOT_FOUND);
}

TEST_F(Registry, DeletingKeys) {
  // This handle to B stays open while B is deleted through the parent. Deletion does not wait for
  // it, and its later use reports ERROR_KEY_DELETED instead of reaching a new or old key.
  HKEY key = create(HKEY_CURRENT_USER, L"Software\\Velmora\\A\\B");
  HKEY parent = create(HKEY_CURRENT_USER, L"Software\\Velmora");
  EXPECT_EQ(RegDeleteKeyW(parent, L"A"), ERROR_ACCESS_DENIED);  // it has a sub-key
  EXPECT_EQ(RegDeleteKeyW(parent, L"A\\B"), ERROR_SUCCESS);
  EXPECT_EQ(RegSetValueExW(key, L"v", 0, REG_BINARY, nullptr, 0), ERROR_KEY_DELETED);
  EXPECT_EQ(RegDeleteKeyW(parent, L"A\\B"), ERROR_FILE_NOT_FOUND);
  create(parent, L"A\\C\\D");
  // Unlike RegDeleteKeyW it takes sub-keys along, and it removes the named key itself as well: A,
  // C and D all go, so the parent ends up empty.
  EXPECT_EQ(RegDeleteTreeW(parent, L"a"), ERROR_SUCCESS);
  EXPECT_TRUE(subKeys(parent).empty());
  // A made-up number that no call handed out is recognised and refused.
  EXPECT_EQ(RegCloseKey(reinterpret_cast<HKEY>(static_cast<ULONG_PTR>(0x7777))), ERROR_INVALID_HANDLE);
  EXPECT_EQ(RegCloseKey(HKEY_LOCAL_MACHINE), ERROR_SUCCESS);  // predefined keys need no closing
}

TEST_F(Registry, SaveAndLoadKeepEverything) {
  HKEY key = create(HKEY_CURRENT_USER, L"Software\\Velmora \"quoted\" ŻÓŁW");
  // Covers what a line-based text file has to escape: line break, tab, backslash, quotes and a
  // control character. The space after \x01 is needed, since the e of "end" would otherwise be
  // read as another hex digit.
  const std::wstring odd(L"line\nbreak\ttab \\ back \"q\" \x01 end");
  setString(key, L"odd \"name\"", odd);
  const BYTE bytes[] = {0, 0x7F, 0x80, 0xFF};
  ASSERT_EQ(RegSetValueExW(key, L"bin", 0, REG_BINARY, bytes, 4), ERROR_SUCCESS);
  HKEY machine = create(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Classes\\X.Entity\\CLSID");
  setString(machine, nullptr, L"{00000000-0000-0000-0000-000000000001}");
  // The process number keeps test programs running side by side from writing to the same file.
  const std::string file = testing::TempDir() + "registry_roundtrip_" + std::to_string(::getpid()) + ".txt";
  // Widened character by character, which suits an ASCII path.
  const std::wstring wfile(file.begin(), file.end());
  ASSERT_TRUE(zchost::registrySave(wfile.c_str()));
  // Closed and forgotten before the reset, so that what follows can come only from the file and
  // TearDown does not close these handles again.
  for (HKEY k : opened_) RegCloseKey(k);
  opened_.clear();
  zchost::registryReset();
  // Starts at -1, so that the 0 expected below shows the load really set it.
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
  // The buffer holds 8 bytes, so the 4 shows that the exact length was restored.
  EXPECT_EQ(size, 4u);
  EXPECT_EQ(std::vector<BYTE>(readBytes, readBytes + 4), std::vector<BYTE>(bytes, bytes + 4));
  // Saved under the machine's classes and found through the merged view, which must therefore work
  // on loaded keys too.
  HKEY classes = open(HKEY_CLASSES_ROOT, L"X.Entity\\CLSID", KEY_READ);
  EXPECT_EQ(getString(classes, nullptr), L"{00000000-0000-0000-0000-000000000001}");
  std::remove(file.c_str());
}

// The loader goes on after a line it cannot read. A value belongs to the last key line, and if
// that key could not be read its values are skipped with it instead of landing in the key before.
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
  // The orphan, the odd and the bad hex, the unterminated name, the bad escape, the huge type, the
  // bad code, the unknown root, its value, the empty key name, the garbage and the last line of
  // bad bytes.
  EXPECT_EQ(skipped, 12);
  HKEY good = open(HKEY_CURRENT_USER, L"Software\\Good", KEY_READ);
  DWORD value = 0, size = 4;
  EXPECT_EQ(RegQueryValueExW(good, L"ok", nullptr, nullptr, reinterpret_cast<LPBYTE>(&value), &size), ERROR_SUCCESS);
  // The hex digits are the bytes as stored, lowest first: 2a000000 is 0x2A, or 42.
  EXPECT_EQ(value, 42u);
  EXPECT_EQ(getString(good, L"after"), L"fine");
  DWORD values = 0;
  RegQueryInfoKeyW(good, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &values, nullptr, nullptr, nullptr,
                   nullptr);
  // "ok", "bad utf8" and "after". Naming the key a second time continued it and did not drop its
  // first values.
  EXPECT_EQ(values, 3u);
  std::remove(file.c_str());
  // A missing file changes nothing.
  EXPECT_FALSE(zchost::registryLoad(L"/nonexistent/dir/registry.txt"));
  open(HKEY_CURRENT_USER, L"Software\\Good", KEY_READ);
}


// ------------------------------------------------------------ the registry file

namespace {

// The name must differ for each file a test uses; the process number keeps apart only separate
// runs.
std::string tempFile(const std::string& name) {
  return testing::TempDir() + "registry_" + name + "_" + std::to_string(::getpid()) + ".txt";
}

// Binary mode, so the bytes come back unchanged. A file that cannot be opened gives an empty
// string.
std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The stream is a temporary, so the file is written out and closed by the end of the statement and
// can be loaded at once.
void writeFile(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

}  // namespace

TEST_F(Registry, AFileWithoutTheHeaderIsRefusedAndLeftAsItIs) {
  HKEY key = create(HKEY_CURRENT_USER, L"Software\\Before");
  setString(key, L"v", L"kept");
  std::string binary;
  // 37 is odd, so k * 37 % 256 takes each of the 256 byte values once in every 256 steps: 0, 37,
  // 74, 111 and so on, 16 rounds in all.
  for (int k = 0; k < 4096; ++k) binary += static_cast<char>(k * 37 % 256);
  // Also a version number that is not known, and a header on the second line: only the first line
  // counts.
  const std::vector<std::string> contents = {
      "  0\nSECTION\n  2\nHEADER\n  0\nENDSEC\n  0\nEOF\n",  // a drawing
      binary,
      "key HKEY_CURRENT_USER \"Software\"\n",  // records without the header
      "velmora-registry 3\nkey HKEY_CURRENT_USER\n",
      "\nvelmora-registry 1\n",
      std::string(100000, 'v'),  // one long line: only its start is read
  };
  const std::string file = tempFile("refused");
  for (const std::string& bytes : contents) {
    SCOPED_TRACE(bytes.substr(0, 20));
    writeFile(file, bytes);
    // The handle in key stays open through these loads. That works because a refused file leaves
    // the registry untouched, and the query below proves it.
    zchost::RegistryFileReport report;
    EXPECT_FALSE(zchost::registryLoadFile(file, report));
    EXPECT_FALSE(report.missing);
    EXPECT_NE(report.error.find("not a registry file"), std::string::npos) << report.error;
    EXPECT_EQ(readFile(file), bytes);
    EXPECT_EQ(getString(key, L"v"), L"kept");  // the registry as it was
  }
  std::remove(file.c_str());
  // A missing file, a folder: not loaded, the registry as it was.
  zchost::RegistryFileReport report;
  EXPECT_FALSE(zchost::registryLoadFile(tempFile("missing"), report));
  EXPECT_TRUE(report.missing);
  EXPECT_FALSE(zchost::registryLoadFile(testing::TempDir(), report));
  EXPECT_FALSE(report.missing);
  EXPECT_FALSE(report.error.empty());
  EXPECT_EQ(getString(key, L"v"), L"kept");
}

TEST_F(Registry, AnEmptyFileIsAnEmptyRegistry) {
  create(HKEY_CURRENT_USER, L"Software\\Gone");
  const std::string file = tempFile("empty");
  writeFile(file, "");
  for (HKEY k : opened_) RegCloseKey(k);
  opened_.clear();
  zchost::RegistryFileReport report;
  // A load replaces what was there and does not add to it: Gone is not in the file, so it is no
  // longer in the registry.
  EXPECT_TRUE(zchost::registryLoadFile(file, report)) << report.error;
  EXPECT_TRUE(report.unreadLines.empty());
  open(HKEY_CURRENT_USER, L"Software\\Gone", KEY_READ, ERROR_FILE_NOT_FOUND);
  // The base keys exist without being in the file.
  open(HKEY_CURRENT_USER, L"Software\\Classes", KEY_READ);
  std::remove(file.c_str());
}

TEST_F(Registry, LinesThatCannotBeReadAreReportedAndSavedAgain) {
  const std::string file = tempFile("unread");
  const std::string text =
      "velmora-registry 1\n"                          // 1
      "value \"orphan\" 1 text \"no key yet\"\n"      // 2: no key
      "# a comment\n"                                 // 3: kept, not reported
      "key HKEY_CURRENT_USER \"Software\" \"A\"\n"    // 4
      "value \"odd\" 3 hex 2a0\n"                     // 5: odd number of digits
      "value \"ok\" 4 hex 2a000000\n"                 // 6
      "key HKEY_NOWHERE \"x\"\n"                      // 7: no such root
      "value \"lost\" 4 hex 01000000\n"               // 8: its key could not be read
      "key HKEY_CURRENT_USER \"Software\" \"A\" \"B\"\n"  // 9
      "value \"deep\" 1 text \"fine\\u{0}\"\n"         // 10
      "sub 9 \"too deep\"\n";                          // 11: deeper than the keys above
  writeFile(file, text);
  zchost::RegistryFileReport report;
  ASSERT_TRUE(zchost::registryLoadFile(file, report)) << report.error;
  std::vector<std::size_t> numbers;
  for (const auto& line : report.unreadLines) {
    numbers.push_back(line.number);
    EXPECT_FALSE(line.reason.empty());
  }
  EXPECT_EQ(numbers, (std::vector<std::size_t>{2, 5, 7, 8, 11}));
  ASSERT_EQ(report.unreadLines.size(), 5u);
  EXPECT_NE(report.unreadLines[1].reason.find("odd number"), std::string::npos) << report.unreadLines[1].reason;
  HKEY a = open(HKEY_CURRENT_USER, L"Software\\A", KEY_READ);
  DWORD value = 0, size = 4;
  EXPECT_EQ(RegQueryValueExW(a, L"ok", nullptr, nullptr, reinterpret_cast<LPBYTE>(&value), &size), ERROR_SUCCESS);
  EXPECT_EQ(value, 42u);
  // Opened for writing as well, so that the save below has to combine a change of the session with
  // the unread lines.
  HKEY b = open(HKEY_CURRENT_USER, L"Software\\A\\B", KEY_ALL_ACCESS);
  EXPECT_EQ(getString(b, L"deep"), L"fine");
  setString(b, L"added", L"by the session");

  // Saved: every line that could not be read is there as it stood, and
  // loading the saved file finds the same lines, the same keys and values.
  const std::string saved = tempFile("unread_saved");
  ASSERT_EQ(zchost::registrySaveFile(saved), 0);
  const std::string again = readFile(saved);
  // The unknown key and its value are searched for as one piece: apart from its key line, "lost"
  // would be read as a value of some other key.
  for (const char* line : {"value \"orphan\" 1 text \"no key yet\"\n", "# a comment\n", "value \"odd\" 3 hex 2a0\n",
                           "key HKEY_NOWHERE \"x\"\nvalue \"lost\" 4 hex 01000000\n", "sub 9 \"too deep\"\n"}) {
    EXPECT_NE(again.find(line), std::string::npos) << line << "\n--- saved:\n" << again;
  }
  for (HKEY k : opened_) RegCloseKey(k);
  opened_.clear();
  zchost::registryReset();
  zchost::RegistryFileReport second;
  ASSERT_TRUE(zchost::registryLoadFile(saved, second)) << second.error;
  // An ASSERT, as the loop below indexes five entries in both reports.
  ASSERT_EQ(second.unreadLines.size(), 5u);
  // The reasons are compared and not the numbers, since a save may put the lines at other places
  // in the file.
  for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(second.unreadLines[i].reason, report.unreadLines[i].reason);
  b = open(HKEY_CURRENT_USER, L"Software\\A\\B", KEY_READ);
  EXPECT_EQ(getString(b, L"deep"), L"fine");
  EXPECT_EQ(getString(b, L"added"), L"by the session");
  // Saved once more, the file is the same.
  ASSERT_EQ(zchost::registrySaveFile(saved), 0);
  // Saving settles: unread lines are not doubled and nothing moves when a saved file is loaded and
  // saved again.
  EXPECT_EQ(readFile(saved), again);
  std::remove(file.c_str());
  std::remove(saved.c_str());
}

TEST_F(Registry, AFailedSaveIsReportedAndLeavesTheFile) {
  create(HKEY_CURRENT_USER, L"Software\\Velmora");
  // The result is 0 or an errno value, while registrySave only tells success from failure.
  EXPECT_EQ(zchost::registrySaveFile("/nonexistent/folder/registry.txt"), ENOENT);
  EXPECT_FALSE(zchost::registrySave(L"/nonexistent/folder/registry.txt"));
  // File systems commonly limit one name to 255 bytes, and 300 letters exceed that.
  EXPECT_EQ(zchost::registrySaveFile(testing::TempDir() + std::string(300, 'r') + ".txt"), ENAMETOOLONG);
  const std::string fifo = tempFile("fifo");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
  // A pipe is refused with a code of its own. Opening one for reading normally waits for a writer,
  // so a load without that care would hang the test here.
  EXPECT_EQ(zchost::registrySaveFile(fifo), zchost::kNotRegularFile);
  zchost::RegistryFileReport report;
  EXPECT_FALSE(zchost::registryLoadFile(fifo, report));  // without waiting for a writer
  EXPECT_FALSE(report.missing);
  // The word struct is needed, because the function stat hides the type of the same name.
  struct stat st;
  ASSERT_EQ(::lstat(fifo.c_str(), &st), 0);
  // Still a pipe: the save did not put a regular file in its place.
  EXPECT_TRUE(S_ISFIFO(st.st_mode));
  std::remove(fifo.c_str());
}

TEST_F(Registry, AKeyNestedDeepTakesALineOfItsNameAndLoadsBack) {
  // Deep enough to show a cost that grows with the square of the depth. Full paths at about 8
  // bytes a level would average 40 KB a line, some 400 MB for 10000 keys.
  constexpr int kDepth = 10000;
  {
    HKEY key = create(HKEY_CURRENT_USER, L"Software\\Deep");
    for (int level = 0; level < kDepth; ++level) {
      HKEY child = nullptr;
      ASSERT_EQ(RegCreateKeyExW(key, L"level", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &child, nullptr),
                ERROR_SUCCESS);
      if (level + 1 == kDepth) setString(child, L"bottom", L"reached");
      // The first key, Deep, is in opened_ and is closed later with that list; the handles below
      // it are closed here as soon as their child is open. At level 0 nothing is closed, at level
      // 1 the first "level" key is. The deepest handle is left to the call after the loop.
      if (key != opened_.back()) RegCloseKey(key);
      key = child;
    }
    RegCloseKey(key);
  }
  const std::string file = tempFile("deep");
  ASSERT_EQ(zchost::registrySaveFile(file), 0);
  // A line a key, of its level and name: in proportion to the depth.
  const std::uintmax_t bytes = std::filesystem::file_size(file);
  // The deepest line, sub 10002 "level", takes 18 bytes with its line end, well below the 30
  // allowed per key.
  EXPECT_LT(bytes, 30u * kDepth) << bytes;
  for (HKEY k : opened_) RegCloseKey(k);
  opened_.clear();
  zchost::registryReset();
  zchost::RegistryFileReport report;
  ASSERT_TRUE(zchost::registryLoadFile(file, report)) << report.error;
  EXPECT_TRUE(report.unreadLines.empty());
  std::wstring path = L"Software\\Deep";
  // About 60000 characters in one path: the limit of 255 applies to a single name, not to the
  // whole.
  for (int level = 0; level < kDepth; ++level) path += L"\\level";
  HKEY bottom = open(HKEY_CURRENT_USER, path.c_str(), KEY_READ);
  EXPECT_EQ(getString(bottom, L"bottom"), L"reached");
  std::remove(file.c_str());
}

TEST_F(Registry, FilesOfTheFirstVersionStillLoad) {
  const std::string file = tempFile("version1");
  writeFile(file,
            "velmora-registry 1\r\n"
            "key HKEY_LOCAL_MACHINE\r\n"
            "key HKEY_LOCAL_MACHINE \"SOFTWARE\" \"Classes\" \"X.Entity\" \"CLSID\"\r\n"
            "value \"\" 1 text \"{00000000-0000-0000-0000-000000000001}\\0\"\r\n"
            "key HKEY_CURRENT_USER \"Software\" \"V\"\r\n"
            "value \"n\" 4 hex 07000000\r\n");
  zchost::RegistryFileReport report;
  ASSERT_TRUE(zchost::registryLoadFile(file, report)) << report.error;
  // The text after << is evaluated only when the check fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(report.unreadLines.empty()) << report.unreadLines.front().number;
  HKEY classes = open(HKEY_CLASSES_ROOT, L"X.Entity\\CLSID", KEY_READ);
  EXPECT_EQ(getString(classes, nullptr), L"{00000000-0000-0000-0000-000000000001}");
  HKEY v = open(HKEY_CURRENT_USER, L"Software\\V", KEY_READ);
  DWORD value = 0, size = 4;
  EXPECT_EQ(RegQueryValueExW(v, L"n", nullptr, nullptr, reinterpret_cast<LPBYTE>(&value), &size), ERROR_SUCCESS);
  EXPECT_EQ(value, 7u);
  std::remove(file.c_str());
}

// (Their speed is measured in bench/bench_registry.cpp.)
TEST_F(Registry, ManySiblingsAndValuesLoadEnumerateAndSaveInOrder) {
  constexpr int kKeys = 10000, kValues = 20000;
  std::string text = "velmora-registry 2\nkey HKEY_CURRENT_USER\nsub 1 \"Software\"\nsub 2 \"Many\"\n";
  for (int k = 0; k < kValues; ++k) text += "value \"v" + std::to_string(k) + "\" 4 hex 01000000\n";
  // Starting at 100000 gives the names the same number of digits, so their order as text is their
  // order as numbers.
  for (int k = 0; k < kKeys; ++k) text += "sub 3 \"k" + std::to_string(100000 + k) + "\"\n";
  const std::string file = tempFile("many");
  writeFile(file, text);
  zchost::RegistryFileReport report;
  ASSERT_TRUE(zchost::registryLoadFile(file, report)) << report.error;
  EXPECT_TRUE(report.unreadLines.empty());
  HKEY many = open(HKEY_CURRENT_USER, L"Software\\Many", KEY_READ);
  int keys = 0;
  // Not subKeys, which would stop at 100 names.
  for (DWORD i = 0;; ++i) {
    wchar_t name[256];
    DWORD length = 256;
    if (RegEnumKeyExW(many, i, name, &length, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS) break;
    EXPECT_EQ(std::wstring(name, length), L"k" + std::to_wstring(100000 + keys));
    ++keys;
  }
  EXPECT_EQ(keys, kKeys);
  int values = 0;
  for (DWORD i = 0;; ++i) {
    wchar_t name[256];
    DWORD length = 256, type = 0;
    if (RegEnumValueW(many, i, name, &length, nullptr, &type, nullptr, nullptr) != ERROR_SUCCESS) break;
    // Values come in the order they were added, not by name: sorted as text, v10 would come before
    // v2.
    EXPECT_EQ(std::wstring(name, length), L"v" + std::to_wstring(values));
    ++values;
  }
  EXPECT_EQ(values, kValues);
  const std::string saved = tempFile("many_saved");
  ASSERT_EQ(zchost::registrySaveFile(saved), 0);
  const std::string back = readFile(saved);
  // Fixes the layout of the file: a key's values follow its line at once, before its first
  // sub-key. After a sub-key's line they would belong to that sub-key.
  EXPECT_NE(back.find("sub 2 \"Many\"\nvalue \"v0\" 4 hex 01000000\n"), std::string::npos);
  EXPECT_NE(back.find("value \"v19999\" 4 hex 01000000\nsub 3 \"k100000\"\n"), std::string::npos);
  EXPECT_NE(back.find("sub 3 \"k109999\"\n"), std::string::npos);
  std::remove(file.c_str());
  std::remove(saved.c_str());
}

// An index refers to the state at the time of the call, not to a list taken when the enumeration
// began. A caller that deletes while counting up would therefore skip entries.
TEST_F(Registry, AnEnumerationSeesTheChangesMadeBetweenItsSteps) {
  HKEY parent = create(HKEY_CURRENT_USER, L"Software\\Changing");
  create(parent, L"b");
  EXPECT_EQ(subKeys(parent), (std::vector<std::wstring>{L"b"}));
  // Added later but sorted first, so b moves from index 0 to index 1.
  create(parent, L"a");
  EXPECT_EQ(subKeys(parent), (std::vector<std::wstring>{L"a", L"b"}));
  ASSERT_EQ(RegDeleteKeyW(parent, L"b"), ERROR_SUCCESS);
  EXPECT_EQ(subKeys(parent), (std::vector<std::wstring>{L"a"}));
  setString(parent, L"one", L"1");
  setString(parent, L"two", L"2");
  wchar_t name[16];
  DWORD length = 16;
  ASSERT_EQ(RegEnumValueW(parent, 1, name, &length, nullptr, nullptr, nullptr, nullptr), ERROR_SUCCESS);
  EXPECT_EQ(std::wstring(name, length), L"two");
  // Removing index 0 moves "two" down from 1 to 0, so index 1 is now past the end.
  ASSERT_EQ(RegDeleteValueW(parent, L"one"), ERROR_SUCCESS);
  // The successful call above left 3 here, the length of "two", which has no room for the
  // terminator.
  length = 16;
  EXPECT_EQ(RegEnumValueW(parent, 1, name, &length, nullptr, nullptr, nullptr, nullptr), ERROR_NO_MORE_ITEMS);
  length = 16;
  ASSERT_EQ(RegEnumValueW(parent, 0, name, &length, nullptr, nullptr, nullptr, nullptr), ERROR_SUCCESS);
  EXPECT_EQ(std::wstring(name, length), L"two");
  // Through the merged classes view too.
  HKEY classes = create(HKEY_CLASSES_ROOT, L"Merged.Thing");
  // The classes handle is already open when the per-user key appears, and still shows its sub-key:
  // the two sides are looked up at each call, not fixed when the handle is opened.
  create(HKEY_CURRENT_USER, L"Software\\Classes\\Merged.Thing\\User");
  create(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Classes\\Merged.Thing\\Machine");
  EXPECT_EQ(subKeys(classes), (std::vector<std::wstring>{L"Machine", L"User"}));
}

}  // namespace
