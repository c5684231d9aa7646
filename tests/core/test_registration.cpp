// The registration pattern and the class-id binding, through the entity base
// and the test garment.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "dynamic_grid.h"
#include "grid_class.h"
#include "test_garment.h"
#include "zchost_testing.h"
#include "zcrx.h"

namespace {

// Every test starts and ends with neither class registered.
class Registration : public ::testing::Test {
 protected:
  void SetUp() override { unregister(); }
  void TearDown() override {
    unregister();
    // Empty hooks take out the functions a test may have installed, so that no later lookup
    // reaches them.
    setComBindingHooks({});
  }
  static void unregister() {
    // The class is looked up by name and not through desc(), so a foreign class registered under
    // this name is removed too. The derived class goes before its base. If the name is not
    // registered, the lookup gives null and there is nothing to delete.
    deleteZcRxClass(zcrxFindZcRxClass(L"TestGarment"));
    deleteZcRxClass(zcrxFindZcRxClass(L"DynamicGridEnt"));
  }
};

const std::wstring kApplicationText =
    L"VelmoraDB|Product: Wevanta |Company: Kalvorn |Website: " + std::wstring(gridWebAddress());

// Only the address of this function matters: the test checks that rxInit() passes it on to the
// descriptor.
void noCallback(const ZcRxClass*, wchar_t*&, int) {}

}  // namespace

TEST_F(Registration, RegistersWithTheSharedValues) {
  // The base is registered first, so the garment can take its parent's name from a live
  // descriptor.
  ZcRxClass* base = DynamicGridEnt::rxInit();
  ZcRxClass* garment = TestGarment::rxInit(&noCallback);
  ASSERT_NE(base, nullptr);
  ASSERT_NE(garment, nullptr);

  EXPECT_STREQ(base->name(), L"DynamicGridEnt");
  EXPECT_STREQ(base->parentName(), ZcDbEntity::desc()->name());
  EXPECT_STREQ(base->dxfName(), L"DYNAMICGRID");
  EXPECT_EQ(base->appNameCallback(), nullptr);
  EXPECT_STREQ(garment->name(), L"TestGarment");
  EXPECT_STREQ(garment->parentName(), L"DynamicGridEnt");
  EXPECT_STREQ(garment->dxfName(), L"TESTGARMENT");
  EXPECT_EQ(garment->appNameCallback(), &noCallback);
  for (const ZcRxClass* cls : {base, garment}) {
    EXPECT_EQ(cls->dwgVersion(), 33);
    EXPECT_EQ(cls->maintenanceVersion(), 248);
    EXPECT_EQ(cls->proxyFlags(), 14);
    EXPECT_EQ(cls->appName(), kApplicationText);
  }
  EXPECT_EQ(DynamicGridEnt::desc(), base);
  EXPECT_EQ(TestGarment::desc(), garment);
  EXPECT_TRUE(garment->isDerivedFrom(base));
  EXPECT_TRUE(base->isDerivedFrom(ZcDbEntity::desc()));

  // The pseudo-constructors make entities of their classes.
  std::unique_ptr<ZcRxObject> made(garment->create());
  // The caller owns what create() returns, which is why both objects are held in a unique_ptr.
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->isA(), garment);
  auto* madeGarment = TestGarment::cast(made.get());
  ASSERT_NE(madeGarment, nullptr);
  EXPECT_EQ(madeGarment->name(), L"TestGarment");
  std::unique_ptr<ZcRxObject> plain(base->create());
  auto* plainGrid = DynamicGridEnt::cast(plain.get());
  ASSERT_NE(plainGrid, nullptr);
  // An entity of the base class comes without a calculator, so code that works on any grid has to
  // expect null here.
  EXPECT_EQ(plainGrid->calculator(), nullptr);
  EXPECT_EQ(TestGarment::cast(plain.get()), nullptr);
}

TEST_F(Registration, SecondRegistrationReturnsTheSameDescriptor) {
  ZcRxClass* first = TestGarment::rxInit();
  // The count is taken after the first registration, so an unchanged number shows that the second
  // call added no class.
  const std::size_t classes = zcrxRegisteredClasses().size();
  EXPECT_EQ(TestGarment::rxInit(), first);
  EXPECT_EQ(zcrxRegisteredClasses().size(), classes);
}

TEST_F(Registration, ParentNameFallsBackToTheLiteral) {
  // This is the precondition of the test: with no base descriptor to ask, the parent's name can
  // only come from the literal.
  ASSERT_EQ(DynamicGridEnt::desc(), nullptr);
  ZcRxClass* garment = TestGarment::rxInit();
  ASSERT_NE(garment, nullptr);
  EXPECT_STREQ(garment->parentName(), L"DynamicGridEnt");
}

TEST_F(Registration, ForeignClassOfTheSameNameStopsWithClassMismatch) {
  TestGarment::rxInit();
  // Deleting the garment's own class frees the name, which the foreign class then takes.
  deleteZcRxClass(TestGarment::desc());
  ZcRxClass* foreign = newZcRxClass(L"TestGarment", L"AcDbEntity");
  ASSERT_NE(foreign, nullptr);
  {
    // While the catcher lives, a host abort arrives as an exception, so the test can read the
    // message and go on.
    ZcRxAbortCatcher catcher;
    try {
      TestGarment::rxInit();
      ADD_FAILURE() << "no abort";
    } catch (const ZcRxAbortException& abort) {
      EXPECT_NE(abort.message.find(L"Class mismatch"), std::wstring::npos);
    }
  }
  // The failed registration must leave the foreign class in place.
  EXPECT_EQ(zcrxFindZcRxClass(L"TestGarment"), foreign);
}

TEST_F(Registration, DescNeverHandsOutADeletedClassAndRegistrationStartsAnew) {
  ZcRxClass* first = TestGarment::rxInit();
  ASSERT_NE(first, nullptr);
  deleteZcRxClass(TestGarment::desc());  // unload
  EXPECT_EQ(TestGarment::desc(), nullptr);
  // The entity is made while its class is not registered. Its isA() gives null now and the new
  // descriptor later, so it must ask for the current class each time instead of keeping a pointer
  // from construction.
  TestGarment grid;
  EXPECT_EQ(grid.isA(), nullptr);
  deleteZcRxClass(TestGarment::desc());  // a second unload deletes nothing
  ZcRxClass* again = TestGarment::rxInit();
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(TestGarment::desc(), again);
  EXPECT_EQ(grid.isA(), again);
}

// ------------------------------------------------------------- class ids

namespace {

// The hooks are plain function pointers with no room for an object, so the fake keeps its state in
// static members. install() resets the counters and flags, and each test that uses the fake has to
// call it first.
struct FakeCom {
  static inline int lookups = 0;
  static inline int serverLoads = 0;
  static inline bool registered = false;        // the ProgID is registered
  static inline bool serverRegisters = false;   // setting the server up registers it
  static inline std::wstring lastProgId;

  static constexpr CLSID kId{0x12345678, 0x9abc, 0xdef0, {1, 2, 3, 4, 5, 6, 7, 8}};

  static std::int32_t clsidFromProgId(const wchar_t* progId, CLSID* clsid) {
    ++lookups;
    lastProgId = progId;
    // The cast turns the value into a negative number, which COM reads as failure. The caller's id
    // is not written in this case.
    if (!registered) return static_cast<std::int32_t>(0x800401F3u);
    *clsid = kId;
    return 0;
  }
  static bool loadComServer() {
    ++serverLoads;
    if (serverRegisters) registered = true;
    // Loading reports success even when it registers nothing, so only a second lookup can tell
    // whether the ProgID is there now.
    return true;
  }
  static void install(bool isRegistered, bool registersOnLoad) {
    lookups = 0;
    serverLoads = 0;
    registered = isRegistered;
    serverRegisters = registersOnLoad;
    setComBindingHooks({&clsidFromProgId, &loadComServer});
  }
};

}  // namespace

TEST_F(Registration, ClassIdLookupLoadsTheServerOnlyWhenTheProgIdIsMissing) {
  struct Case {
    bool registered;
    bool serverRegisters;
    int lookups;
    int serverLoads;
    bool found;
  };
  const Case cases[] = {
      {true, false, 1, 0, true},    // registered: the server is not touched
      {false, true, 2, 1, true},    // the server's set-up registers it: found at the second try
      {false, false, 2, 1, false},  // never registered
  };
  for (const Case& c : cases) {
    // In the second case the first lookup fails, the server load sets the registered flag and the
    // next lookup succeeds: two lookups and one load. The last case follows two successful ones,
    // so an id kept from them would show up as a wrong result.
    FakeCom::install(c.registered, c.serverRegisters);
    EXPECT_EQ(TestGarment::lookupComClassId(), c.found);
    EXPECT_EQ(FakeCom::lookups, c.lookups);
    EXPECT_EQ(FakeCom::serverLoads, c.serverLoads);
    EXPECT_EQ(FakeCom::lastProgId, L"TestGarment.Entity");

    // The entity is asked only after the counters have been checked, so lookups of its own cannot
    // disturb them.
    TestGarment grid;
    CLSID out{0xFFFFFFFF, 0, 0, {}};
    if (c.found) {
      EXPECT_EQ(grid.getClassID(&out), Zcad::eOk);
      EXPECT_EQ(out, FakeCom::kId);
    } else {
      EXPECT_EQ(grid.getClassID(&out), Zcad::eNotImplementedYet);
      EXPECT_EQ(out.Data1, 0xFFFFFFFFu);  // untouched
    }
  }
}

TEST_F(Registration, EntityBaseHasNoClassId) {
  // The fake would find any ProgID now, so a count of zero lookups means that the base class does
  // not even ask.
  FakeCom::install(true, true);
  EXPECT_FALSE(DynamicGridEnt::lookupComClassId());
  EXPECT_EQ(FakeCom::lookups, 0);
  DynamicGridEnt grid;
  CLSID out{};
  EXPECT_EQ(grid.getClassID(&out), Zcad::eNotImplementedYet);
}

TEST_F(Registration, WithoutTheFrameNothingIsFound) {
  setComBindingHooks({});
  EXPECT_FALSE(TestGarment::lookupComClassId());
  TestGarment grid;
  CLSID out{};
  EXPECT_EQ(grid.getClassID(&out), Zcad::eNotImplementedYet);
}
