// The real module file loaded into the host's session in this process: what
// it leaves in the host between load and unload, seen through the host's
// own registries.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <sstream>
#include <vector>

#include "afx_extension.h"
#include "script.h"
#include "win_registry.h"
#include "zcdb.h"
#include "zced.h"
#include "zcrxrt.h"
#include "zcsvg.h"

namespace {

// The skirt family and the entity base: the classes of this build.
const wchar_t* const kClasses[] = {
    L"DynamicGridEnt",      L"BaseSkirt",           L"BaseSkirt_Muller", L"BaseSkirt_Parafianowicz",
    L"BaseSkirt_Kowalczyk", L"BaseSkirt_Ignatowski", L"BaseSkirt_Apuzo", L"FullCircle_Skirt",
    L"HalfCircle_Skirt",    L"QuarterCircle_Skirt",  L"Skirt_Banana",    L"Skirt_Bell",
};

std::wstring modulePath() { return zchost::fromUtf8(std::filesystem::canonical(VELMORA_MODULE_PATH).string()); }

ZcEdCommandStack* commandStack() {
  return ZcEdCommandStack::cast(zcrxSysRegistry()->at(L"ZCAD_REGISTERED_COMMANDS"));
}

class SessionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    zchost::resetSystemRegistry();
    zchost::registryReset();
  }
  void TearDown() override {
    zchost::registryReset();
    zchost::clearConsole();
  }
  std::ostringstream out_, err_;
};

TEST_F(SessionTest, LoadRegistersAndUnloadRemovesAllButTheRecord) {
  {
    cadhost::Session session(out_, err_);
    ASSERT_TRUE(session.loadApplication(modulePath())) << err_.str();
    EXPECT_EQ(zchost::applicationApiVersion(modulePath().c_str()), 0x07E9000Au);
    for (const wchar_t* name : kClasses) {
      ZcRxClass* cls = zcrxFindZcRxClass(name);
      ASSERT_NE(cls, nullptr) << zchost::toUtf8(name);
      EXPECT_NE(cls->myParent(), nullptr) << zchost::toUtf8(name);
    }
    EXPECT_EQ(zcrxFindZcRxClass(L"Skirt_Bell")->myParent(), zcrxFindZcRxClass(L"BaseSkirt"));
    EXPECT_EQ(zcrxFindZcRxClass(L"DynamicGridEnt")->myParent(), ZcDbEntity::desc());
    EXPECT_TRUE(zcrxServiceIsRegistered(L"BASESKIRTDB_SERVICE"));
    ASSERT_NE(commandStack(), nullptr);
    const ZcEdCommand* tpat = commandStack()->lookupCmd(L"TPat", true);
    ASSERT_NE(tpat, nullptr);
    // The library entry attached the module as an extension module under
    // its own handle, which is also the command's resource handle.
    const auto handle = static_cast<HINSTANCE>(zchost::applicationHandle(modulePath().c_str()));
    ASSERT_NE(handle, nullptr);
    EXPECT_EQ(zchost::extensionLibraryChain(), std::vector<HMODULE>{handle});
    EXPECT_EQ(tpat->resourceHandle(), handle);
    // The module exports the entity base's descriptor and nothing else of its own.
    EXPECT_NE(zchost::applicationSymbol(modulePath().c_str(), "_ZN14DynamicGridEnt4descEv"), nullptr);
    EXPECT_EQ(zchost::applicationSymbol(modulePath().c_str(), "_Z11loadComServerv"), nullptr);
    EXPECT_EQ(zchost::applicationSymbol(modulePath().c_str(), "_Z14VelmoraStartUpv"), nullptr);

    session.unloadAll();
    for (const wchar_t* name : kClasses) EXPECT_EQ(zcrxFindZcRxClass(name), nullptr) << zchost::toUtf8(name);
    EXPECT_FALSE(zcrxServiceIsRegistered(L"BASESKIRTDB_SERVICE"));
    EXPECT_FALSE(commandStack()->hasGroup(L"VELMORA"));
    EXPECT_TRUE(zchost::extensionLibraryChain().empty());  // detached when the file was unmapped
  }
  ZcadAppInfo record;
  record.setAppName(L"VelmoraGridsDB");
  ASSERT_EQ(record.readFromRegistry(), ZcadApp::eOk);
  EXPECT_EQ(std::wstring(record.moduleName()), modulePath());
  EXPECT_EQ(static_cast<int>(record.loadReason()), 9);
}

TEST_F(SessionTest, TPatPlacesOneBaseSkirtInModelSpacePerRun) {
  cadhost::Session session(out_, err_);
  ASSERT_TRUE(session.loadApplication(modulePath())) << err_.str();
  for (int run = 1; run <= 3; ++run) {
    ASSERT_TRUE(session.runLine(L"TPat")) << err_.str();
    ZcDbBlockTableRecord* model = nullptr;
    ASSERT_EQ(zcdbOpenObject(model, session.database()->modelSpaceId(), ZcDb::kForRead), Zcad::eOk);
    const ZcDbObjectIdArray ids = model->entityIds();
    model->close();
    ASSERT_EQ(ids.length(), run);
    EXPECT_EQ(session.currentEntity(), ids.last());
    ZcDbEntity* entity = nullptr;
    ASSERT_EQ(zcdbOpenObject(entity, ids.last(), ZcDb::kForRead), Zcad::eOk);
    EXPECT_STREQ(entity->isA()->name(), L"BaseSkirt");
    entity->close();
  }
  EXPECT_EQ(out_.str(), "");  // the command prints nothing
  EXPECT_EQ(err_.str(), "");
}

// ARRANGE lays out what draws in rows by its drawn extents, with the gap
// between neighbours and between rows, and leaves what draws nothing alone.
TEST_F(SessionTest, ArrangePlacesEachEntityByItsExtentsWithoutOverlap) {
  cadhost::Session session(out_, err_);
  ASSERT_TRUE(session.loadApplication(modulePath())) << err_.str();
  for (const wchar_t* line : {L"NEW FullCircle_Skirt", L"SET ot 700", L"SET DS 600", L"NEW QuarterCircle_Skirt",
                              L"SET ot 700", L"SET DS 300", L"TPat", L"NEW HalfCircle_Skirt", L"SET ot 400",
                              L"SET DS 900"}) {
    ASSERT_TRUE(session.runLine(line)) << zchost::toUtf8(line) << err_.str();
  }
  EXPECT_FALSE(session.runLine(L"ARRANGE 0"));
  EXPECT_FALSE(session.runLine(L"ARRANGE 2 -5"));
  ASSERT_TRUE(session.runLine(L"ARRANGE 2 50")) << err_.str();

  ZcDbBlockTableRecord* model = nullptr;
  ASSERT_EQ(zcdbOpenObject(model, session.database()->modelSpaceId(), ZcDb::kForRead), Zcad::eOk);
  const ZcDbObjectIdArray ids = model->entityIds();
  model->close();
  std::vector<zchost::Extents> placed;
  for (const ZcDbObjectId& id : ids) {
    ZcDbEntity* entity = nullptr;
    ASSERT_EQ(zcdbOpenObject(entity, id, ZcDb::kForRead), Zcad::eOk);
    ZcGiRecordingWorldDraw draw;
    entity->worldDraw(&draw);
    if (const zchost::Extents e = zchost::extentsOf(draw.primitives()); !e.empty) placed.push_back(e);
    entity->close();
  }
  ASSERT_EQ(placed.size(), 3u);
  // The first row: the first two side by side, the first one's top-left at the origin.
  EXPECT_NEAR(placed[0].minX, 0.0, 1e-6);
  EXPECT_NEAR(placed[0].maxY, 0.0, 1e-6);
  EXPECT_NEAR(placed[1].minX, placed[0].maxX + 50.0, 1e-6);
  EXPECT_NEAR(placed[1].maxY, 0.0, 1e-6);
  // The second row starts below the taller of the two.
  EXPECT_NEAR(placed[2].minX, 0.0, 1e-6);
  EXPECT_NEAR(placed[2].maxY, std::min(placed[0].minY, placed[1].minY) - 50.0, 1e-6);
}

// A move that would take a garment beyond the range of numbers is refused
// with an error line, by MOVE and by ARRANGE alike, and the garment stays
// where it was; a later sound move still reaches it.
TEST_F(SessionTest, MovesBeyondTheRangeOfNumbersAreRefused) {
  cadhost::Session session(out_, err_);
  ASSERT_TRUE(session.loadApplication(modulePath())) << err_.str();
  for (const wchar_t* line : {L"NEW FullCircle_Skirt", L"SET ot 700", L"SET DS 600", L"NEW FullCircle_Skirt",
                              L"SET ot 700", L"SET DS 600", L"MOVE -1e308 0 0"}) {
    ASSERT_TRUE(session.runLine(line)) << zchost::toUtf8(line) << err_.str();
  }
  auto extentsOfCurrent = [&] {
    ZcDbEntity* entity = nullptr;
    EXPECT_EQ(zcdbOpenObject(entity, session.currentEntity(), ZcDb::kForRead), Zcad::eOk);
    ZcGiRecordingWorldDraw draw;
    entity->worldDraw(&draw);
    entity->close();
    return zchost::extentsOf(draw.primitives());
  };
  const zchost::Extents far = extentsOfCurrent();
  ASSERT_FALSE(far.empty);
  ASSERT_LT(far.minX, -9e307);

  EXPECT_FALSE(session.runLine(L"MOVE -1e308 0 0"));
  // The second place of the row lies beyond the range, 1.7e308 to the right.
  EXPECT_FALSE(session.runLine(L"ARRANGE 2 1.7e308"));
  EXPECT_EQ(err_.str(),
            "error: MOVE: the entity would leave the range of numbers\n"
            "error: ARRANGE: some entities could not be moved\n");
  const zchost::Extents stayed = extentsOfCurrent();
  EXPECT_EQ(stayed.minX, far.minX);
  EXPECT_EQ(stayed.maxY, far.maxY);

  // Back near the origin (within the rounding of a figure as large as 1e308).
  ASSERT_TRUE(session.runLine(L"ARRANGE 2")) << err_.str();
  EXPECT_LT(std::fabs(extentsOfCurrent().minX), 1e4);
}

}  // namespace
