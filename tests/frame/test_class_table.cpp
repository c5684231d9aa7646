// The plug-in module's own code: the class table, the binding to the COM
// classes, the module's file locations, start-up and unload, the entry
// point, the command "TPat" and the extension-module record.
//
// The module code is linked into this program; a module file is simulated
// by telling the host's module table about a path (the file itself need not
// exist). The COM server is a small test library (VelmoraDBCom.dll) whose
// SetUp registers every ProgID and counts its calls in the registry.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base_skirt.h"
#include "class_table.h"
#include "garment_filing.h"
#include "muller_skirt.h"
#include "velmora_module.h"
#include "win_registry.h"
#include "zcdb.h"
#include "zced.h"
#include "zcrxrt.h"
#include "zcwin.h"

namespace fs = std::filesystem;

namespace {

// The test server writes its call count and the state it saw under this key. Both sides spell the
// path out for themselves, so a change here needs the same change in the server.
constexpr const wchar_t* kServerStateKey = L"Software\\VelmoraTest\\ComServer";

std::wstring wide(const std::string& s) { return zchost::fromUtf8(s); }

// The host's module table knows this path as a loaded module file.
class FakeModule {
 public:
  // The path is registered under the one handle that all objects of this class share, so only one
  // of them should be alive at a time.
  explicit FakeModule(std::wstring path) : path_(std::move(path)) {
    zchost::registerLoadedModule(path_.c_str(), handle());
  }
  ~FakeModule() { zchost::unregisterLoadedModule(handle()); }
  // A copy would unregister the shared handle a second time, and too early for the object still in
  // use.
  FakeModule(const FakeModule&) = delete;
  FakeModule& operator=(const FakeModule&) = delete;
  static void* handle() {
    // The address of a static variable serves as a handle that is unique in the process and never
    // null; what it points to does not matter.
    static int anchor = 0;
    return &anchor;
  }
  const std::wstring& path() const { return path_; }

 private:
  std::wstring path_;
};

// A fresh folder (with the given sub-path inside it), removed at the end.
class TempFolder {
 public:
  explicit TempFolder(const std::string& inside = "") {
    static int counter = 0;
    // The process id keeps parallel test programs apart and the counter keeps the folders of one
    // program apart.
    root_ = fs::temp_directory_path() /
            ("velmora_module_" + std::to_string(::getpid()) + "_" + std::to_string(++counter));
    path_ = inside.empty() ? root_ : root_ / inside;
    fs::create_directories(path_);
  }
  ~TempFolder() {
    std::error_code ec;
    // The overload with an error code is used so that a failed removal does not throw out of the
    // destructor.
    fs::remove_all(root_, ec);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const fs::path& path() const { return path_; }
  std::wstring file(const std::string& name) const { return wide((path_ / name).string()); }

 private:
  fs::path root_, path_;
};

void copyServer(const char* from, const fs::path& folder) {
  // Whichever test library is copied, it gets the one file name the tests expect the module to
  // load.
  fs::copy_file(from, folder / "VelmoraDBCom.dll", fs::copy_options::overwrite_existing);
}

DWORD serverValue(const wchar_t* name) {
  HKEY key = nullptr;
  // A missing key, like a missing value further down, reads as 0, so a server that never ran and a
  // call count of zero look the same.
  if (RegOpenKeyExW(HKEY_CURRENT_USER, kServerStateKey, 0, KEY_READ, &key) != ERROR_SUCCESS) return 0;
  DWORD value = 0;
  DWORD size = sizeof(value);
  if (RegQueryValueExW(key, name, nullptr, nullptr, reinterpret_cast<BYTE*>(&value), &size) != ERROR_SUCCESS) value = 0;
  RegCloseKey(key);
  return value;
}

// The class id the test server gives the ProgID at that position (from 1)
// among the table's ProgIDs.
CLSID serverClassId(int position) {
  // This is the binary form of the text the server writes, {5E1A0000-0000-4000-8000-...}, with the
  // position in the last bytes: position 23 is 0x17, giving Data4[7] = 0x17 and Data4[6] = 0.
  CLSID id{};
  id.Data1 = 0x5E1A0000;
  id.Data3 = 0x4000;
  id.Data4[0] = 0x80;
  id.Data4[7] = static_cast<std::uint8_t>(position);
  id.Data4[6] = static_cast<std::uint8_t>(position >> 8);
  return id;
}

// Registers the ProgID for the current user with the class id.
void registerProgId(const wchar_t* progId, const CLSID& id) {
  wchar_t text[64];
  // A class id in text form has 38 characters, braces included, and the terminator makes 39. A
  // failed ASSERT leaves only this helper; the calling test goes on.
  ASSERT_EQ(StringFromGUID2(id, text, 64), 39);
  HKEY key = nullptr;
  const std::wstring path = std::wstring(L"Software\\Classes\\") + progId + L"\\CLSID";
  ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, 0, KEY_WRITE, nullptr, &key, nullptr),
            ERROR_SUCCESS);
  RegSetValueExW(key, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(text), 39 * sizeof(wchar_t));
  RegCloseKey(key);
}

std::vector<const GridClassRow*> builtRows(bool withProgIdOnly) {
  std::vector<const GridClassRow*> rows;
  for (const GridClassRow& row : gridClassTable()) {
    // The addresses of the table's own rows are kept, which relies on the table outliving the call
    // that returned it.
    if (row.ops.built() && (!withProgIdOnly || row.progId)) rows.push_back(&row);
  }
  return rows;
}

// The class id a new entity of the class reports: its status and the id.
std::pair<Zcad::ErrorStatus, CLSID> classIdOf(const wchar_t* className) {
  ZcRxClass* cls = zcrxFindZcRxClass(className);
  // An unregistered class, or one that does not create an entity, gives a status that the callers'
  // checks reject, so the test fails instead of using a null pointer.
  if (!cls) return {Zcad::eNotApplicable, CLSID{}};
  ZcDbEntity* entity = ZcDbEntity::cast(cls->create());
  if (!entity) return {Zcad::eNotApplicable, CLSID{}};
  CLSID id{};
  const Zcad::ErrorStatus es = entity->getClassID(&id);
  // The entity was never added to a database, so it still belongs to this function and is deleted,
  // not closed.
  delete entity;
  return {es, id};
}

// The registries, the console text and the module's stored paths are process-wide, so the fixture
// clears them around each test. Tests should use startUp() and shutDown() rather than the module's
// functions, so that started_ stays right.
class ModuleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    zchost::resetSystemRegistry();
    zchost::registryReset();
    zchost::clearConsole();
    // The load statistics keep counting through the whole program; the tests look only at the
    // difference from this snapshot.
    before_ = comServerLoadStats();
  }
  void TearDown() override {
    // This covers tests that end while the module is still started, including those left early by
    // a failed ASSERT. It comes before the resets, while the objects that start-up registered are
    // still in place.
    if (started_) VelmoraShutDown();
    moduleFolder() = ZcString();
    moduleDefaultsPath() = ZcString();
    zchost::resetSystemRegistry();
    zchost::registryReset();
    zchost::clearConsole();
  }
  void startUp() {
    VelmoraStartUp();
    started_ = true;
  }
  void shutDown() {
    VelmoraShutDown();
    started_ = false;
  }
  int loadAttempts() const { return comServerLoadStats().attempts - before_.attempts; }
  int setUpCalls() const { return comServerLoadStats().setUpCalls - before_.setUpCalls; }

  ComServerLoadStats before_;
  bool started_ = false;
};

// ------------------------------------------------------------- the table

TEST(ClassTable, HoldsTheTwentySixClassesParentsFirst) {
  const auto table = gridClassTable();
  ASSERT_EQ(table.size(), 26u);
  EXPECT_STREQ(table[0].className, L"DynamicGridEnt");
  EXPECT_STREQ(table[0].parentName, L"AcDbEntity");
  int withProgId = 0;
  for (std::size_t k = 0; k < table.size(); ++k) {
    const GridClassRow& row = table[k];
    if (row.progId) {
      ++withProgId;
      EXPECT_TRUE(std::wstring(row.progId).ends_with(L".Entity")) << row.className;
    }
    // The first row has no earlier row to look for: its parent is the host's entity class.
    if (k == 0) continue;
    // The parent is an earlier row, built whenever the child is.
    bool parentEarlier = false;
    for (std::size_t p = 0; p < k; ++p) {
      // Searching only the rows before k proves the order: a parent that came later, or a misspelt
      // parent name, leaves parentEarlier false.
      if (std::wstring(table[p].className) == row.parentName) {
        parentEarlier = true;
        if (row.ops.built()) {
          EXPECT_TRUE(table[p].ops.built()) << row.className;
        }
      }
    }
    EXPECT_TRUE(parentEarlier) << row.className;
  }
  // Three of the 26 classes have no ProgID. The other 23 match the number of names the test server
  // registers.
  EXPECT_EQ(withProgId, 23);
  // Every class of the table is in this build.
  for (const GridClassRow& row : table) EXPECT_TRUE(row.ops.built()) << row.className;
}

TEST_F(ModuleTest, RegistrationFollowsTheTableAndDeletionTakesEveryClass) {
  // The host's own classes are in this list too, so deletion is judged by the count returning to
  // this number, not to zero.
  const std::size_t classesBefore = zcrxRegisteredClasses().size();
  initAllGridClasses();
  zcrxBuildClassHierarchy();
  const auto rows = builtRows(false);
  for (const GridClassRow* row : rows) {
    ZcRxClass* cls = zcrxFindZcRxClass(row->className);
    ASSERT_NE(cls, nullptr) << row->className;
    EXPECT_EQ(cls, row->ops.desc());
    EXPECT_STREQ(cls->dxfName(), row->dxfName);
    ASSERT_NE(cls->myParent(), nullptr) << row->className;
    // The table names the first row's parent "AcDbEntity", so that row is compared with the name
    // the host's class itself reports.
    EXPECT_STREQ(cls->myParent()->name(), row == rows.front() ? ZcDbEntity::desc()->name() : row->parentName);
    EXPECT_EQ(cls->dwgVersion(), 33);
    EXPECT_EQ(cls->maintenanceVersion(), 248);
    EXPECT_EQ(cls->proxyFlags(), 14);
  }
  EXPECT_EQ(zcrxFindZcRxClass(L"DynamicGridEnt")->myParent(), ZcDbEntity::desc());
  // Registered in table order.
  std::vector<std::wstring> order;
  for (ZcRxClass* cls : zcrxRegisteredClasses()) {
    for (const GridClassRow* row : rows) {
      // The host's list is filtered down to the table's classes while its sequence is kept, so
      // order holds the sequence of registration.
      if (std::wstring(cls->name()) == row->className) order.push_back(cls->name());
    }
  }
  ASSERT_EQ(order.size(), rows.size());
  for (std::size_t k = 0; k < rows.size(); ++k) EXPECT_EQ(order[k], rows[k]->className);

  deleteAllGridClasses();
  for (const GridClassRow* row : rows) EXPECT_EQ(zcrxFindZcRxClass(row->className), nullptr) << row->className;
  EXPECT_EQ(zcrxRegisteredClasses().size(), classesBefore);
}

TEST_F(ModuleTest, EveryClassLooksUpItsOwnProgId) {
  // Each row's ProgID gets a class id of its own; each class must report
  // the id of its row, so the table and the classes agree on the ProgIDs.
  int position = 0;
  for (const GridClassRow& row : gridClassTable()) {
    // Only rows with a ProgID advance the position; the checking loop below counts in the same
    // way, so each row meets its own id again.
    if (row.progId) registerProgId(row.progId, serverClassId(++position));
  }
  // This test goes without the module's start-up, so the real lookup and loading functions are
  // hooked in by hand before the class ids are looked up.
  setComBindingHooks({&CLSIDFromProgID, &loadComServer});
  initAllGridClasses();
  lookupEntityClsids();
  position = 0;
  for (const GridClassRow& row : gridClassTable()) {
    if (!row.progId) continue;
    ++position;
    // The position has already been advanced, so passing over a class that is not built does not
    // shift the ids of the rows after it.
    if (!row.ops.built()) continue;
    const auto [es, id] = classIdOf(row.className);
    EXPECT_EQ(es, Zcad::eOk) << row.className;
    EXPECT_EQ(id, serverClassId(position)) << row.className;
  }
  // Every ProgID was found in the registry, so the loader must not have been tried even once.
  EXPECT_EQ(loadAttempts(), 0);
  deleteAllGridClasses();
  // The hooks are process-wide and this test never calls the module's shut-down, so they are
  // emptied here.
  setComBindingHooks({});
}

// ------------------------------------------------------------- binding at start-up

TEST_F(ModuleTest, NoServerLoadWhenEveryProgIdResolves) {
  TempFolder folder;
  // A working server is put in place on purpose: no load attempt then means that none was needed,
  // not that there was nothing to load.
  copyServer(VELMORA_TEST_COMSERVER, folder.path());
  FakeModule module(folder.file("VelmoraDB.zrx"));
  int position = 0;
  for (const GridClassRow& row : gridClassTable()) {
    if (row.progId) registerProgId(row.progId, serverClassId(++position));
  }
  startUp();
  EXPECT_EQ(loadAttempts(), 0);
  EXPECT_EQ(serverValue(L"SetUpCalls"), 0u);
  for (const GridClassRow* row : builtRows(true)) EXPECT_EQ(classIdOf(row->className).first, Zcad::eOk);
}

TEST_F(ModuleTest, OneServerSetUpWhenNoProgIdIsRegistered) {
  TempFolder folder;
  copyServer(VELMORA_TEST_COMSERVER, folder.path());
  FakeModule module(folder.file("VelmoraDB.zrx"));
  startUp();
  // The first class sets the server up; every later one finds its id at once.
  EXPECT_EQ(loadAttempts(), 1);
  EXPECT_EQ(setUpCalls(), 1);
  // This count comes from the server through the registry, independently of the module's own
  // statistics checked before it.
  EXPECT_EQ(serverValue(L"SetUpCalls"), 1u);
  for (const GridClassRow* row : builtRows(true)) EXPECT_EQ(classIdOf(row->className).first, Zcad::eOk);
  // The module is released again after the set-up.
  EXPECT_EQ(GetModuleHandleW(L"VelmoraDBCom.dll"), nullptr);
  // When the server ran, the classes, their hierarchy, the service and the
  // demand-load record were there, and the command was not yet.
  EXPECT_EQ(serverValue(L"StateAtSetUp"), 1u | 2u | 4u | 8u);
}

TEST_F(ModuleTest, EveryClassTriesOnceWithoutServerAndStaysWithoutClassId) {
  struct Case {
    const char* name;
    const char* server;  // copied beside the module, or null
    int setUpCalls;      // per attempt
  };
  const Case cases[] = {
      {"no server file", nullptr, 0},
      {"server without SetUp", VELMORA_TEST_COMSERVER_NOSETUP, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    if (c.server) copyServer(c.server, folder.path());
    FakeModule module(folder.file("VelmoraDB.zrx"));
    // The snapshot is taken anew for each case; otherwise the second case would also count the
    // attempts of the first.
    before_ = comServerLoadStats();
    startUp();
    const auto rows = builtRows(true);
    // A failed attempt is not remembered for the next class: each class with a ProgID tries again,
    // which makes one attempt per row.
    EXPECT_EQ(loadAttempts(), static_cast<int>(rows.size()));  // 23 with every family built
    EXPECT_EQ(setUpCalls(), 0);
    for (const GridClassRow* row : rows) {
      const auto [es, id] = classIdOf(row->className);
      EXPECT_EQ(es, Zcad::eNotImplementedYet) << row->className;  // status 1
      // On failure the id must stay all zero, so that no caller takes a leftover value for a class
      // id.
      EXPECT_EQ(id, CLSID{});
    }
    EXPECT_FALSE(loadComServer());
    // The classes must be gone before the next case starts the module up again with another
    // folder.
    shutDown();
  }
}

// ------------------------------------------------------------- finding the module file

TEST_F(ModuleTest, NothingIsDerivedFromTheHostProgramWhenTheModuleIsNotFound) {
  // A server beside the test program: the module must never load it.
  wchar_t program[4096];
  ASSERT_GT(GetModuleFileNameW(nullptr, program, 4096), 0u);
  // Without this file the test would prove nothing, because a loader that wrongly searched the
  // program's folder would find no server there either.
  ASSERT_TRUE(fs::exists(fs::path(zchost::toUtf8(program)).parent_path() / "VelmoraDBCom.dll"));

  const std::wstring tooLong = L"/" + std::wstring(kMaxModulePath + 100, L'a') + L"/VelmoraDB.zrx";
  struct Case {
    const char* name;
    const wchar_t* modulePath;  // registered as the module, or null
  };
  const Case cases[] = {
      {"no module of that name", nullptr},
      {"module path longer than the system allows", tooLong.c_str()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A pointer lets the first case run with no module registered at all, while the second
    // registers one for the length of its pass.
    std::unique_ptr<FakeModule> module;
    if (c.modulePath) module = std::make_unique<FakeModule>(c.modulePath);
    EXPECT_EQ(moduleFilePath(), ZcString());
    EXPECT_EQ(getModuleFolder(), ZcString());
    const AppFilesRepo files;
    EXPECT_EQ(files.configFolder(), ZcString());
    EXPECT_EQ(files.defaultsIniPath(), ZcString());
    EXPECT_EQ(files.moduleFile(), ZcString());
    before_ = comServerLoadStats();
    EXPECT_FALSE(loadComServer());
    // The attempt is counted even though there is no path to load from; only the set-up count
    // tells whether a server ran.
    EXPECT_EQ(loadAttempts(), 1);
    EXPECT_EQ(setUpCalls(), 0);
    EXPECT_EQ(serverValue(L"SetUpCalls"), 0u);
    // The demand-load record names no module file rather than a wrong one.
    writeAppInfoToRegistry();
    ZcadAppInfo record;
    record.setAppName(L"VelmoraGridsDB");
    ASSERT_EQ(record.readFromRegistry(), ZcadApp::eOk);
    EXPECT_STREQ(record.appDesc(), L"Wevanta Dynamic grids DB");
    EXPECT_STREQ(record.moduleName(), L"");
    // The record is removed so that the next case cannot read this one's and pass by mistake.
    record.delFromRegistry();
  }
}

TEST_F(ModuleTest, TheHostProgramIsNeverTakenForTheModule) {
  wchar_t program[4096];
  const DWORD length = GetModuleFileNameW(nullptr, program, 4096);
  ASSERT_GT(length, 0u);
  // The program now carries the module's own file name, so a search by name alone would match it.
  zchost::setHostProgramPath(L"/opt/cad/VelmoraDB.zrx");
  EXPECT_EQ(moduleFilePath(), ZcString());
  EXPECT_FALSE(loadComServer());
  // The fixture does not restore the program path, so the real one, read at the start, is put back
  // here for the tests that follow.
  zchost::setHostProgramPath(program);
}

TEST_F(ModuleTest, LongModulePathsAreUsedWhole) {
  // A folder far longer than the classic 260-character limit.
  TempFolder folder(std::string(120, 'x') + "/" + std::string(120, 'y') + "/" + std::string(120, 'z'));
  copyServer(VELMORA_TEST_COMSERVER, folder.path());
  const std::wstring path = folder.file("VelmoraDB.zrx");
  // The three sub-folders and their separators alone make 362 characters. The check guards the
  // premise of the test, as the rest depends on the system's temporary folder.
  ASSERT_GT(path.size(), 400u);
  FakeModule module(path);
  EXPECT_EQ(moduleFilePath(), ZcString(path.c_str()));
  // The 13 characters cut off are "VelmoraDB.zrx"; the slash before them stays, since the module
  // folder is kept with its trailing separator.
  EXPECT_EQ(getModuleFolder(), ZcString(path.substr(0, path.size() - 13).c_str()));
  EXPECT_TRUE(loadComServer());
  EXPECT_EQ(serverValue(L"SetUpCalls"), 1u);
  writeAppInfoToRegistry();
  ZcadAppInfo record;
  record.setAppName(L"VelmoraGridsDB");
  ASSERT_EQ(record.readFromRegistry(), ZcadApp::eOk);
  EXPECT_EQ(std::wstring(record.moduleName()), path);
}

TEST_F(ModuleTest, FileLocationsDeriveFromTheModuleFolder) {
  struct Case {
    const wchar_t* module;
    const wchar_t* folder;
  };
  const Case cases[] = {
      {L"C:\\Apps\\Grids\\VelmoraDB.zrx", L"C:/Apps/Grids/"},
      {L"C:\\Apps\\Grids\\velmoradb.ZRX", L"C:/Apps/Grids/"},
      {L"/opt/velmora/VelmoraDB.zrx", L"/opt/velmora/"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(zchost::toUtf8(c.module));
    FakeModule module(c.module);
    // The module is found whatever the letter case of its name, and the backslashes of its path
    // come back as forward slashes.
    EXPECT_EQ(getModuleFolder(), ZcString(c.folder));
    const AppFilesRepo files;
    const IAppFilesRepo& repo = files;
    // The sub-folder is added with a backslash to a folder written with forward slashes, so the
    // mixed separators are the expected text.
    EXPECT_EQ(repo.configFolder(), ZcString(c.folder) + L"Config\\");
    EXPECT_EQ(repo.defaultsIniPath(), ZcString(c.folder) + L"Config\\VelmoraDefaults.ini");
    // The file name is a fixed text, not the registered one: a module loaded as "velmoradb.ZRX" is
    // still reported as "VelmoraDb.zrx".
    EXPECT_EQ(repo.moduleFile(), ZcString(c.folder) + L"VelmoraDb.zrx");
  }
}

// ------------------------------------------------------------- start-up and unload

TEST_F(ModuleTest, StartUpRegistersEverythingAndUnloadTakesItBack) {
  // The folder holds no server, so this also shows that start-up registers everything else when no
  // class id can be found.
  TempFolder folder;
  FakeModule module(folder.file("VelmoraDB.zrx"));
  const HINSTANCE resourceBefore = AfxGetResourceHandle();
  startUp();

  const std::wstring folderText = wide(folder.path().string()) + L"/";
  EXPECT_EQ(moduleFolder(), ZcString(folderText.c_str()));
  EXPECT_EQ(moduleDefaultsPath(), ZcString((folderText + L"Config\\VelmoraDefaults.ini").c_str()));
  for (const GridClassRow* row : builtRows(false)) EXPECT_NE(zcrxFindZcRxClass(row->className), nullptr);
  EXPECT_EQ(zcrxFindZcRxClass(L"BaseSkirt")->myParent(), zcrxFindZcRxClass(L"DynamicGridEnt"));
  EXPECT_TRUE(zcrxServiceIsRegistered(L"BASESKIRTDB_SERVICE"));

  auto* commands = ZcEdCommandStack::cast(zcrxSysRegistry()->at(L"ZCAD_REGISTERED_COMMANDS"));
  ASSERT_NE(commands, nullptr);
  const auto group = commands->commandsOf(L"VELMORA");
  ASSERT_EQ(group.size(), 1u);
  EXPECT_STREQ(group[0]->globalName(), L"TPat");
  EXPECT_STREQ(group[0]->localName(), L"TPat");
  EXPECT_EQ(group[0]->commandFlags(), 0);
  EXPECT_EQ(group[0]->functionCode(), -1);
  EXPECT_EQ(group[0]->UIContext(), nullptr);
  EXPECT_EQ(group[0]->functionAddr(), &createTestSkirtCommand);
  EXPECT_EQ(group[0]->resourceHandle(), extensionModuleRecord().moduleResource);
  // Start-up may switch the resource handle while it works, but the host must get its own back
  // afterwards.
  EXPECT_EQ(AfxGetResourceHandle(), resourceBefore);

  ZcadAppInfo record;
  record.setAppName(L"VelmoraGridsDB");
  ASSERT_EQ(record.readFromRegistry(), ZcadApp::eOk);
  EXPECT_STREQ(record.appDesc(), L"Wevanta Dynamic grids DB");
  EXPECT_EQ(static_cast<int>(record.loadReason()), 9);
  EXPECT_EQ(std::wstring(record.moduleName()), module.path());
  EXPECT_EQ(zchost::consoleText(), L"");  // start-up prints nothing

  shutDown();
  for (const GridClassRow* row : builtRows(false)) EXPECT_EQ(zcrxFindZcRxClass(row->className), nullptr);
  EXPECT_FALSE(zcrxServiceIsRegistered(L"BASESKIRTDB_SERVICE"));
  // The command stack was taken from the host's system registry and outlives the module's unload,
  // so the pointer can still be used here.
  EXPECT_FALSE(commands->hasGroup(L"VELMORA"));
  ZcadAppInfo after;
  after.setAppName(L"VelmoraGridsDB");
  EXPECT_EQ(after.readFromRegistry(), ZcadApp::eOk);  // the record stays
  // The grid core's hooks are gone with the module.
  EXPECT_EQ(comBindingHooks().clsidFromProgId, nullptr);
  EXPECT_EQ(comBindingHooks().loadComServer, nullptr);
}

TEST_F(ModuleTest, StepsWithoutTheirHostObjectAreSkipped) {
  // A system registry whose entries are of other classes: start-up and
  // unload pass over the steps that need them.
  delete zcrxSysRegistry()->atPut(L"ZCAD_REGISTERED_COMMANDS", new ZcRxService(L"not a command stack"));
  // atPut hands back the entry it replaces, and remove the one it takes out; the test owns these
  // objects and deletes them.
  delete zcrxSysRegistry()->atPut(L"ServiceDictionary", new ZcRxService(L"not a dictionary"));
  delete zcrxSysRegistry()->remove(L"DynamicLinker");
  // The entry point is called directly, so started_ stays false and the test must send the unload
  // message itself.
  EXPECT_EQ(zcrxEntryPoint(ZcRx::kInitAppMsg, nullptr), ZcRx::kRetOK);
  EXPECT_NE(zcrxFindZcRxClass(L"BaseSkirt"), nullptr);
  EXPECT_EQ(zcrxEntryPoint(ZcRx::kUnloadAppMsg, nullptr), ZcRx::kRetOK);
  EXPECT_EQ(zcrxFindZcRxClass(L"BaseSkirt"), nullptr);
}

TEST_F(ModuleTest, EntryPointHandsThePacketToTheLinkerThenStartsAndUnloads) {
  auto* linker = ZcRxDynamicLinker::cast(zcrxSysRegistry()->at(L"DynamicLinker"));
  ASSERT_NE(linker, nullptr);
  // The packet is only compared for identity, so any address that is not null will do.
  void* packet = FakeModule::handle();
  EXPECT_EQ(zcrxEntryPoint(ZcRx::kInitAppMsg, packet), ZcRx::kRetOK);
  // The order matters as well as the number: the application is unlocked first and then registered
  // as MDI-aware.
  ASSERT_EQ(linker->calls().size(), 2u);
  EXPECT_EQ(linker->calls()[0].operation, L"unlockApplication");
  EXPECT_EQ(linker->calls()[1].operation, L"registerAppMDIAware");
  EXPECT_EQ(linker->calls()[0].appId, packet);
  EXPECT_EQ(linker->calls()[1].appId, packet);
  EXPECT_NE(zcrxFindZcRxClass(L"DynamicGridEnt"), nullptr);

  // Every other message is answered with 0 and changes nothing.
  for (int message = 0; message <= 16; ++message) {
    // These two messages are left out because they would start the module a second time or unload
    // it in the middle of the test.
    if (message == ZcRx::kInitAppMsg || message == ZcRx::kUnloadAppMsg) continue;
    EXPECT_EQ(zcrxEntryPoint(static_cast<ZcRx::AppMsgCode>(message), packet), ZcRx::kRetOK);
  }
  EXPECT_EQ(linker->calls().size(), 2u);
  EXPECT_NE(zcrxFindZcRxClass(L"DynamicGridEnt"), nullptr);

  EXPECT_EQ(zcrxEntryPoint(ZcRx::kUnloadAppMsg, packet), ZcRx::kRetOK);
  EXPECT_EQ(zcrxFindZcRxClass(L"DynamicGridEnt"), nullptr);
  EXPECT_EQ(zcrxGetApiVersion(), 0x07E9000Au);
}

// ------------------------------------------------------------- settings defaults

TEST_F(ModuleTest, GarmentDefaultsComeFromTheSettingsFileBesideTheModule) {
  TempFolder folder;
  fs::create_directories(folder.path() / "Config");
  // The temporary stream is closed at the end of the statement, so the file is complete before the
  // module reads it. The text tests a trailing comment, a decimal comma and a second section that
  // repeats the key "ot".
  std::ofstream(folder.path() / "Config" / "VelmoraDefaults.ini")
      << "[BaseSkirt-Muller]\not=700\nobt=960 ; hips\nextra=3,5\n[Other]\not=1\n";
  FakeModule module(folder.file("VelmoraDB.zrx"));
  startUp();

  // The section is asked for in another letter case than the file uses and must still be found. A
  // value of 1 for "ot" would mean that the other section had leaked in.
  const Measurements defaults = sectionDefaults(L"baseskirt-MULLER");
  EXPECT_DOUBLE_EQ(defaults.get(L"ot"), 700.0);
  EXPECT_DOUBLE_EQ(defaults.get(L"obt"), 960.0);
  EXPECT_DOUBLE_EQ(defaults.get(L"extra"), 3.5);
  EXPECT_TRUE(sectionDefaults(L"NoSuchSection").isEmpty());

  // Reading a garment starts from those defaults: a key the drawing does
  // not file keeps the settings file's value.
  BaseSkirt_Muller source;
  source.setMeasurement(L"ot", 712.25);
  ZcDbDwgFiler filer;
  ASSERT_EQ(source.dwgOutFields(&filer), Zcad::eOk);
  BaseSkirt_Muller copy;
  // The same filer is written and then read, so it must go back to its first field before reading.
  filer.rewind();
  ASSERT_EQ(copy.dwgInFields(&filer), Zcad::eOk);
  EXPECT_DOUBLE_EQ(copy.measurementValue(L"ot"), 712.25);
  EXPECT_DOUBLE_EQ(copy.measurementValue(L"extra"), 3.5);
  EXPECT_EQ(zchost::consoleText(), L"");
}

TEST_F(ModuleTest, MissingSettingsAreReportedAndGiveNoDefaults) {
  {
    TempFolder folder;
    FakeModule module(folder.file("VelmoraDB.zrx"));
    startUp();
    EXPECT_TRUE(sectionDefaults(L"BaseSkirt-Muller").isEmpty());
    const std::wstring expected = wide(folder.path().string()) + L"/Config\\VelmoraDefaults.ini! \n es: " +
                                  zcadErrorStatusText(Zcad::eFileNotFound) + L"\n";
    // The whole console text is compared, so the message must appear exactly once for the start-up
    // and the lookup together.
    EXPECT_EQ(zchost::consoleText(), expected);
    // The module is shut down while its folder and registered path still exist; both end with this
    // block, and the next start-up needs a clean state.
    shutDown();
  }
  // A module that cannot find itself reads nothing from anywhere else.
  zchost::clearConsole();
  // No module is registered any more, so the settings path is empty and the message names the bare
  // file.
  startUp();
  EXPECT_EQ(moduleDefaultsPath(), ZcString());
  EXPECT_TRUE(sectionDefaults(L"BaseSkirt-Muller").isEmpty());
  EXPECT_EQ(zchost::consoleText(),
            std::wstring(L"VelmoraDefaults.ini! \n es: ") + zcadErrorStatusText(Zcad::eFileNotFound) + L"\n");
}

// ------------------------------------------------------------- the command

TEST_F(ModuleTest, TPatAppendsOneBaseSkirtToModelSpaceEachTime) {
  startUp();
  ZcDbDatabase db(true);
  // The command gets no argument; it finds its drawing through the host's working database.
  zcdbHostApplicationServices()->setWorkingDatabase(&db);
  zchost::clearConsole();
  for (int run = 1; run <= 2; ++run) {
    ASSERT_EQ(zchost::runCommand(L"TPat"), Zcad::eOk);
    ZcDbBlockTableRecord* model = nullptr;
    ASSERT_EQ(zcdbOpenObject(model, db.modelSpaceId(), ZcDb::kForRead), Zcad::eOk);
    const ZcDbObjectIdArray ids = model->entityIds();
    model->close();
    // The run number is also the expected count: one entity after the first run and two after the
    // second, so no run replaces the earlier skirt.
    ASSERT_EQ(ids.length(), run);
    ZcDbEntity* entity = nullptr;
    ASSERT_EQ(zcdbOpenObject(entity, ids.last(), ZcDb::kForRead), Zcad::eOk);
    EXPECT_STREQ(entity->isA()->name(), L"BaseSkirt");
    entity->close();
  }
  EXPECT_EQ(zchost::consoleText(), L"");
  // The database is a local object, so the host must let go of it before it is destroyed at the
  // end of the test.
  zcdbHostApplicationServices()->setWorkingDatabase(nullptr);
}

TEST_F(ModuleTest, TPatWithoutModelSpaceLeavesNothingBehind) {
  startUp();
  // The count is taken after start-up, so that only blocks left by the command itself can change
  // it.
  const std::size_t blocks = zcHeapLiveBlocks();
  zcdbHostApplicationServices()->setWorkingDatabase(nullptr);
  createTestSkirtCommand();
  EXPECT_EQ(zcHeapLiveBlocks(), blocks);
  {
    ZcDbDatabase empty(false);  // no block table at all
    zcdbHostApplicationServices()->setWorkingDatabase(&empty);
    // The empty database has allocations of its own, so a second count is taken while it exists.
    const std::size_t withDb = zcHeapLiveBlocks();
    createTestSkirtCommand();
    EXPECT_EQ(zcHeapLiveBlocks(), withDb);
    zcdbHostApplicationServices()->setWorkingDatabase(nullptr);
  }
  EXPECT_EQ(zchost::consoleText(), L"");
}

// ------------------------------------------------------------- extension module

TEST(ExtensionModule, AttachesOnceDetachesAndAlwaysAnswersOne) {
  ExtensionModuleRecord& record = extensionModuleRecord();
  // The record is process-wide and this test has no fixture to reset it, so it must begin
  // detached.
  ASSERT_EQ(record.attached, 0);
  static int anchor = 0;
  const auto instance = reinterpret_cast<HINSTANCE>(&anchor);
  const HINSTANCE platformResource = AfxGetResourceHandle();

  // Reason 1 is the process attach of a Windows library entry point, and reason 0, further down,
  // the process detach.
  EXPECT_EQ(extensionModuleDispatch(instance, 1), 1);
  EXPECT_EQ(record.attached, 1);
  EXPECT_EQ(record.moduleResource, instance);
  EXPECT_EQ(record.defaultResource, platformResource);
  EXPECT_EQ(record.extension.hModule, instance);
  EXPECT_EQ(record.extension.hResource, instance);
  ASSERT_FALSE(zchost::extensionLibraryChain().empty());
  EXPECT_EQ(zchost::extensionLibraryChain().front(), instance);
  EXPECT_EQ(initExtensionModule(instance, instance), 0);  // attached already: nothing changes
  EXPECT_EQ(zchost::extensionLibraryChain().size(), 1u);

  {
    // The override lasts as long as this object: the module's resources are current inside the
    // block and the platform's again after it.
    ResourceOverride resources;
    EXPECT_EQ(AfxGetResourceHandle(), instance);
  }
  EXPECT_EQ(AfxGetResourceHandle(), platformResource);

  // Reasons 2 and 3 are the thread notifications and 7 is no defined reason; each must be answered
  // without touching the attached state.
  for (DWORD reason : {2u, 3u, 7u}) EXPECT_EQ(extensionModuleDispatch(instance, reason), 1);
  EXPECT_EQ(record.attached, 1);

  EXPECT_EQ(extensionModuleDispatch(instance, 0), 1);
  EXPECT_EQ(record.attached, 0);
  EXPECT_EQ(record.moduleResource, nullptr);
  EXPECT_EQ(record.defaultResource, nullptr);
  EXPECT_TRUE(zchost::extensionLibraryChain().empty());
  EXPECT_EQ(extensionModuleDispatch(instance, 0), 1);  // detaching twice does nothing

  // A failed attach still answers 1.
  EXPECT_EQ(extensionModuleDispatch(nullptr, 1), 1);
  // The answer does not tell success from failure, so the record has to be checked: a null
  // instance leaves it detached.
  EXPECT_EQ(record.attached, 0);
}

}  // namespace
