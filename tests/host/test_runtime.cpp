// The application runtime: system registry, dictionaries, services, the
// command stack, demand-load records, the dynamic linker and the loader.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

#include "host_test_util.h"
#include "zced.h"
#include "zcrxrt.h"
#include "zcwin.h"

namespace {

// Counts its own destruction, to see who deletes dictionary entries.
struct Counted : ZcRxObject {
  explicit Counted(int* deaths) : deaths_(deaths) {}
  ~Counted() override { ++*deaths_; }
  int* deaths_;
};

int g_runs = 0;
void countingCommand() { ++g_runs; }
void otherCommand() { g_runs += 100; }

ZcEdCommandStack* commandStack() {
  return ZcEdCommandStack::cast(zcrxSysRegistry()->at(L"ZCAD_REGISTERED_COMMANDS"));
}
ZcRxDynamicLinker* linker() { return ZcRxDynamicLinker::cast(zcrxSysRegistry()->at(L"DynamicLinker")); }

class RuntimeTest : public testing::Test {
 protected:
  void SetUp() override { zchost::resetSystemRegistry(); }
  void TearDown() override { zchost::resetSystemRegistry(); }
};

}  // namespace

TEST_F(RuntimeTest, SystemRegistryHoldsTheThreeHostObjectsOfTheirClasses) {
  ZcRxDictionary* sys = zcrxSysRegistry();
  ASSERT_NE(sys, nullptr);
  EXPECT_TRUE(sys->at(L"DynamicLinker")->isKindOf(ZcRxDynamicLinker::desc()));
  EXPECT_TRUE(sys->at(L"ZCAD_REGISTERED_COMMANDS")->isKindOf(ZcEdCommandStack::desc()));
  EXPECT_TRUE(sys->at(L"ServiceDictionary")->isKindOf(ZcRxDictionary::desc()));
  // The linker is not a command stack: a lookup by class tells them apart.
  EXPECT_EQ(ZcEdCommandStack::cast(sys->at(L"DynamicLinker")), nullptr);
  EXPECT_STREQ(ZcRxDynamicLinker::desc()->name(), L"AcRxDynamicLinker");
  EXPECT_EQ(ZcRxDynamicLinker::desc()->myParent(), ZcRxObject::desc());
}

TEST_F(RuntimeTest, DictionaryHandsReplacedAndRemovedObjectsToTheCallerAndDeletesTheRest) {
  int deaths = 0;
  {
    ZcRxDictionary dict;
    auto* a = new Counted(&deaths);
    auto* b = new Counted(&deaths);
    EXPECT_EQ(dict.atPut(L"k", a), nullptr);
    EXPECT_EQ(dict.atPut(L"k", a), nullptr) << "putting the same object again replaces nothing";
    EXPECT_EQ(dict.atPut(L"k", b), a);
    delete a;
    EXPECT_EQ(dict.atPut(nullptr, b), nullptr);
    EXPECT_EQ(dict.atPut(L"x", nullptr), nullptr);
    EXPECT_FALSE(dict.has(L"x"));
    EXPECT_FALSE(dict.has(L"K")) << "keys are case-sensitive";
    dict.atPut(L"b", new Counted(&deaths));
    dict.atPut(L"a", new Counted(&deaths));
    ZcRxObject* removed = dict.remove(L"b");
    ASSERT_NE(removed, nullptr);
    delete removed;
    EXPECT_EQ(dict.remove(L"b"), nullptr);
    EXPECT_EQ(dict.numEntries(), 2u);

    std::vector<std::wstring> seen;
    std::unique_ptr<ZcRxDictionaryIterator> it(dict.newIterator());
    for (; !it->done(); it->next()) seen.push_back(it->key());
    EXPECT_EQ(seen, (std::vector<std::wstring>{L"a", L"k"}));
    EXPECT_EQ(deaths, 2);
  }
  EXPECT_EQ(deaths, 4) << "entries left in a dictionary go with it";
}

TEST_F(RuntimeTest, ServicesAreRegisteredOnceAndRemovableByTheirOwner) {
  EXPECT_EQ(zcrxRegisterService(nullptr), nullptr);
  EXPECT_EQ(zcrxRegisterService(L""), nullptr);
  ZcRxObject* service = zcrxRegisterService(L"MY_SERVICE");
  ASSERT_NE(service, nullptr);
  EXPECT_TRUE(service->isKindOf(ZcRxService::desc()));
  EXPECT_STREQ(ZcRxService::cast(service)->name(), L"MY_SERVICE");
  EXPECT_EQ(zcrxRegisterService(L"MY_SERVICE"), service);
  EXPECT_TRUE(zcrxServiceIsRegistered(L"MY_SERVICE"));
  EXPECT_EQ(zcrxServiceDictionary()->at(L"MY_SERVICE"), service);

  delete zcrxServiceDictionary()->remove(L"MY_SERVICE");
  EXPECT_FALSE(zcrxServiceIsRegistered(L"MY_SERVICE"));
  // Without a service dictionary nothing can be registered, and nothing breaks.
  delete zcrxSysRegistry()->remove(L"ServiceDictionary");
  EXPECT_EQ(zcrxRegisterService(L"MY_SERVICE"), nullptr);
  EXPECT_FALSE(zcrxServiceIsRegistered(L"MY_SERVICE"));
}

TEST_F(RuntimeTest, CommandStackAddsLooksUpRunsAndRemoves) {
  ZcEdCommandStack* stack = commandStack();
  ASSERT_NE(stack, nullptr);
  g_runs = 0;
  ZcEdCommand* created = nullptr;
  int ui = 0;
  HINSTANCE resource = reinterpret_cast<HINSTANCE>(&ui);
  ASSERT_EQ(stack->addCommand(L"VELMORA", L"TPat", L"TPat", 0, &countingCommand, nullptr, -1, resource, &created),
            Zcad::eOk);
  ASSERT_NE(created, nullptr);
  EXPECT_STREQ(created->groupName(), L"VELMORA");
  EXPECT_EQ(created->functionCode(), -1);
  EXPECT_EQ(created->resourceHandle(), resource);
  EXPECT_EQ(stack->lookupGlobalCmd(L"tpat"), created) << "command names ignore letter case";
  EXPECT_EQ(stack->lookupLocalCmd(L"TPAT"), created);

  struct BadAdd {
    const wchar_t* group;
    const wchar_t* name;
    ZcRxFunctionPtr fn;
    Zcad::ErrorStatus expected;
  };
  const BadAdd bad[] = {
      {nullptr, L"X", &countingCommand, Zcad::eInvalidInput},
      {L"G", L"", &countingCommand, Zcad::eInvalidInput},
      {L"G", L"X", nullptr, Zcad::eInvalidInput},
      {L"velmora", L"TPAT", &countingCommand, Zcad::eDuplicateKey},
  };
  for (const BadAdd& b : bad) {
    ZcEdCommand* out = created;
    EXPECT_EQ(stack->addCommand(b.group, b.name, b.name, 0, b.fn, nullptr, -1, nullptr, &out), b.expected);
    EXPECT_EQ(out, nullptr);
  }

  // The same name in a later group is found first and runs instead.
  ASSERT_EQ(stack->addCommand(L"OTHER", L"TPat", L"TPat", 0, &otherCommand), Zcad::eOk);
  EXPECT_EQ(stack->invokeCommand(L"tpat"), Zcad::eOk);
  EXPECT_EQ(g_runs, 100);
  EXPECT_EQ(stack->removeGroup(L"OTHER"), Zcad::eOk);
  EXPECT_EQ(zchost::runCommand(L"TPat"), Zcad::eOk);
  EXPECT_EQ(g_runs, 101);

  EXPECT_EQ(stack->removeCmd(L"VELMORA", L"nothere"), Zcad::eKeyNotFound);
  EXPECT_EQ(stack->removeGroup(L"VELMORA"), Zcad::eOk);
  EXPECT_EQ(stack->removeGroup(L"VELMORA"), Zcad::eKeyNotFound);
  EXPECT_EQ(stack->lookupGlobalCmd(L"TPat"), nullptr);
  EXPECT_EQ(zchost::runCommand(L"TPat"), Zcad::eKeyNotFound);
  EXPECT_EQ(g_runs, 101);
}

TEST_F(RuntimeTest, AppInfoRoundTripsThroughTheRegistry) {
  zchost::registryReset();
  {
    ZcadAppInfo info;
    info.setAppName(L"VelmoraGridsDB");
    info.setModuleName(L"C:\\Apps\\VelmoraDB.zrx");
    info.setAppDesc(L"Wevanta Dynamic grids DB");
    info.setLoadReason(static_cast<ZcadApp::LoadReasons>(9));
    ASSERT_EQ(info.writeToRegistry(), ZcadApp::eOk);
  }
  ZcadAppInfo back;
  back.setAppName(L"VelmoraGridsDB");
  ASSERT_EQ(back.readFromRegistry(), ZcadApp::eOk);
  EXPECT_STREQ(back.moduleName(), L"C:\\Apps\\VelmoraDB.zrx");
  EXPECT_STREQ(back.appDesc(), L"Wevanta Dynamic grids DB");
  EXPECT_EQ(back.loadReason(), 9);

  // A record written without a module name keeps the one stored before.
  ZcadAppInfo again;
  again.setAppName(L"VelmoraGridsDB");
  again.setAppDesc(L"new text");
  ASSERT_EQ(again.writeToRegistry(), ZcadApp::eOk);
  ASSERT_EQ(back.readFromRegistry(), ZcadApp::eOk);
  EXPECT_STREQ(back.moduleName(), L"C:\\Apps\\VelmoraDB.zrx");
  EXPECT_STREQ(back.appDesc(), L"new text");

  HKEY key = nullptr;
  ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, L"Software\\CadHost\\Applications\\VelmoraGridsDB", 0, KEY_READ, &key),
            ERROR_SUCCESS);
  RegCloseKey(key);

  ZcadAppInfo nameless, missing, nested;
  EXPECT_EQ(nameless.writeToRegistry(), ZcadApp::eInvalidKey);
  missing.setAppName(L"NoSuchApp");
  EXPECT_EQ(missing.readFromRegistry(), ZcadApp::eKeyNotFound);
  nested.setAppName(L"a\\b");
  EXPECT_EQ(nested.writeToRegistry(), ZcadApp::eInvalidKey);
  EXPECT_EQ(zchost::registryOpenHandleCount(), 0);
  zchost::registryReset();
}

#if defined(__GNUC__) && (defined(__x86_64__) || defined(__aarch64__))
// The plug-in reaches two linker operations by their place in the interface:
// with the destructor as the first operation (two table slots in this ABI)
// operation n (n >= 2) lies in slot n.
TEST(DynamicLinkerInterface, UnlockAndMdiAwareAreTheTwentiethAndTwentySecondOperations) {
  auto slotOf = [](auto member) {
    struct {
      std::uintptr_t ptr;
      std::ptrdiff_t adj;
    } rep;
    static_assert(sizeof(member) == sizeof(rep));
    std::memcpy(&rep, &member, sizeof rep);
    return (rep.ptr - 1) / sizeof(void*);
  };
  EXPECT_EQ(slotOf(&ZcRxObject::isA), 2u);
  EXPECT_EQ(slotOf(&ZcRxDynamicLinker::loadModule), 3u);
  EXPECT_EQ(slotOf(&ZcRxDynamicLinker::unlockApplication), 20u);
  EXPECT_EQ(slotOf(&ZcRxDynamicLinker::registerAppMDIAware), 22u);
}
#endif

// ------------------------------------------------------------ the loader

namespace {

class LoaderTest : public RuntimeTest {
 protected:
  const wchar_t* app() const { return path_.GetString(); }
  void SetUp() override {
    RuntimeTest::SetUp();
    ::unsetenv("TESTAPP_FAIL_INIT");
    ::unsetenv("TESTAPP_NO_CLEANUP");
    linker()->clearCalls();
    zchost::clearConsole();
  }
  void TearDown() override {
    while (!zchost::loadedApplications().empty()) zchost::unloadApplication(zchost::loadedApplications().back());
    ::unsetenv("TESTAPP_FAIL_INIT");
    ::unsetenv("TESTAPP_NO_CLEANUP");
    RuntimeTest::TearDown();
  }
  std::vector<int> messages() const {
    auto fn = reinterpret_cast<const std::vector<int>* (*)()>(zchost::applicationSymbol(app(), "testAppMessages"));
    return fn ? *fn() : std::vector<int>{};
  }
  CString path_ = CString(ZCHOST_TESTAPP_PATH);
};

}  // namespace

TEST_F(LoaderTest, LoadStartsTheApplicationWithItsPacketAndUnloadStopsIt) {
  CString message;
  ASSERT_EQ(zchost::loadApplication(app(), &message), Zcad::eOk) << message.utf8();
  void* packet = zchost::applicationHandle(app());
  ASSERT_NE(packet, nullptr);
  EXPECT_EQ(messages(), std::vector<int>{ZcRx::kInitAppMsg});
  EXPECT_EQ(zchost::applicationApiVersion(app()), 0x07E9000Au);

  // Start-up handed the packet to the linker's two operations, in order.
  const auto& calls = linker()->calls();
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].operation, L"unlockApplication");
  EXPECT_EQ(calls[1].operation, L"registerAppMDIAware");
  EXPECT_EQ(calls[0].appId, packet);
  EXPECT_EQ(calls[1].appId, packet);
  EXPECT_FALSE(linker()->isApplicationLocked(packet));
  EXPECT_TRUE(linker()->isAppMDIAware(packet));

  // The module found itself by its file name while starting.
  auto seen = reinterpret_cast<const wchar_t* (*)()>(zchost::applicationSymbol(app(), "testAppPathSeenAtInit"));
  ASSERT_NE(seen, nullptr);
  EXPECT_EQ(std::filesystem::path(seen()), std::filesystem::canonical(ZCHOST_TESTAPP_PATH));
  EXPECT_NE(GetModuleHandleW(L"testapp.ZRX"), nullptr);

  EXPECT_EQ(zchost::runCommand(L"HELLO"), Zcad::eOk);
  EXPECT_EQ(zchost::consoleText(), L"hello from the test application");
  EXPECT_TRUE(zcrxServiceIsRegistered(L"TESTAPP_SERVICE"));
  EXPECT_EQ(zchost::sendApplicationMessage(app(), ZcRx::kLoadDwgMsg), ZcRx::kRetOK);
  EXPECT_EQ(zchost::loadApplication(app()), Zcad::eOk) << "loading twice starts it once";
  EXPECT_EQ(messages(), (std::vector<int>{ZcRx::kInitAppMsg, ZcRx::kLoadDwgMsg}));

  ASSERT_EQ(zchost::unloadApplication(app()), Zcad::eOk);
  EXPECT_FALSE(zchost::isApplicationLoaded(app()));
  EXPECT_EQ(GetModuleHandleW(L"TestApp.zrx"), nullptr);
  EXPECT_FALSE(commandStack()->hasGroup(L"TESTAPP"));
  EXPECT_FALSE(zcrxServiceIsRegistered(L"TESTAPP_SERVICE"));
  EXPECT_EQ(zchost::unloadApplication(app()), Zcad::eKeyNotFound);
}

TEST_F(LoaderTest, LinkerRefusesToUnloadALockedApplication) {
  ASSERT_TRUE(linker()->loadModule(app()));
  void* packet = linker()->applicationOf(app());
  EXPECT_EQ(linker()->moduleOf(packet), CString(std::filesystem::canonical(ZCHOST_TESTAPP_PATH).c_str()));
  ASSERT_TRUE(linker()->lockApplication(packet));
  EXPECT_FALSE(linker()->unloadModule(L"TestApp.zrx", true));
  EXPECT_NE(linker()->lastMessage().Find(L"locked"), -1);
  EXPECT_NE(zchost::consoleText().find(L"locked"), std::wstring::npos);
  EXPECT_TRUE(linker()->isModuleLoaded(app()));
  ASSERT_TRUE(linker()->unlockApplication(packet));
  EXPECT_TRUE(linker()->unloadModule(L"TestApp.zrx"));
  EXPECT_EQ(linker()->loadedModuleCount(), 0);
  EXPECT_FALSE(linker()->unlockApplication(packet)) << "an unknown packet is refused";
}

TEST_F(LoaderTest, FailuresComeBackAsStatusAndMessageWithNothingLoaded) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "zchost_loader_test";
  std::filesystem::create_directories(dir);
  const std::filesystem::path text = dir / "notamodule.zrx";
  std::ofstream(text) << "plain text";
  struct Case {
    CString path;
    Zcad::ErrorStatus expected;
  };
  const Case cases[] = {
      {CString(), Zcad::eInvalidInput},
      {CString((dir / "missing.zrx").c_str()), Zcad::eFileNotFound},
      {CString(dir.c_str()), Zcad::eFileNotFound},
      {CString(text.c_str()), Zcad::eInvalidInput},
      {CString(ZCHOST_TESTLIB_PATH), Zcad::eNotApplicable},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path.utf8());
    CString message;
    EXPECT_EQ(zchost::loadApplication(c.path.IsEmpty() ? nullptr : c.path.GetString(), &message), c.expected);
    EXPECT_FALSE(message.IsEmpty());
  }
  EXPECT_TRUE(zchost::loadedApplications().empty());
  EXPECT_EQ(GetModuleHandleW(L"TestLib.so"), nullptr);
  std::filesystem::remove_all(dir);
}

TEST_F(LoaderTest, FailedStartUpIsUndoneAndTheModuleClosed) {
  ::setenv("TESTAPP_FAIL_INIT", "1", 1);
  CString message;
  EXPECT_EQ(zchost::loadApplication(app(), &message), Zcad::eNotApplicable);
  EXPECT_NE(message.Find(L"initialisation"), -1);
  EXPECT_FALSE(zchost::isApplicationLoaded(app()));
  EXPECT_FALSE(commandStack()->hasGroup(L"TESTAPP")) << "the unload message put its command back";
  EXPECT_FALSE(zcrxServiceIsRegistered(L"TESTAPP_SERVICE"));
}

TEST_F(LoaderTest, CommandsLeftBehindByAnUnloadedModuleGoWithIt) {
  ::setenv("TESTAPP_NO_CLEANUP", "1", 1);
  ASSERT_EQ(zchost::loadApplication(app()), Zcad::eOk);
  ASSERT_NE(commandStack()->lookupGlobalCmd(L"Hello"), nullptr);
  ASSERT_EQ(zchost::unloadApplication(app()), Zcad::eOk);
  EXPECT_EQ(commandStack()->lookupGlobalCmd(L"Hello"), nullptr);
  EXPECT_EQ(zchost::runCommand(L"Hello"), Zcad::eKeyNotFound) << "its code is gone; running it must not jump there";
  // The service object belongs to the host and stays valid.
  EXPECT_TRUE(zcrxServiceIsRegistered(L"TESTAPP_SERVICE"));
}
