// Points from the editor: prompts answered from the host's script queue,
// conversions between world and user coordinates, and object snap.
#include <gtest/gtest.h>

#include "point_input.h"
#include "zcdb.h"
#include "zcdbents.h"
#include "zced.h"

namespace {

// Comparing by distance allows for the rounding of the coordinate changes, up to 1e-9. A distance
// alone would not tell which coordinate is off, so a failure prints the actual point as well.
void expectNear(const ZcGePoint3d& actual, const ZcGePoint3d& expected) {
  EXPECT_NEAR(actual.distanceTo(expected), 0.0, 1e-9) << "(" << actual.x << ", " << actual.y << ", " << actual.z << ")";
}

class PointInputTest : public ::testing::Test {
 protected:
  // Queued answers and the user system belong to the host, not to the fixture. They are cleared on
  // both sides of a test so that a leftover answer cannot be taken by the next test's prompt.
  void SetUp() override {
    zchost::clearAnswers();
    zchost::resetUcs();
  }
  void TearDown() override {
    zchost::clearAnswers();
    zchost::resetUcs();
  }
  // A user system shifted by (100, 0, 0) and turned a quarter: user x along world y.
  static void turnedUcs() {
    // User y is world (-1, 0, 0), which keeps the system right-handed: x cross y gives (0, 0, 1).
    ASSERT_TRUE(zchost::setUcs(ZcGePoint3d(100, 0, 0), ZcGeVector3d(0, 1, 0), ZcGeVector3d(-1, 0, 0)));
  }
};

TEST_F(PointInputTest, ConversionsBetweenWorldAndUserCoordinates) {
  turnedUcs();
  ZcGePoint3d user, world;
  // Relative to the origin (100, 0, 0) the point is (0, 5, 0), which is 5 along user x and 0 along
  // user y.
  toUcs(ZcGePoint3d(100, 5, 0), user);
  expectNear(user, ZcGePoint3d(5, 0, 0));
  // Three steps along user y go three steps back along world x: 100 - 3 = 97.
  toWcs(ZcGePoint3d(0, 3, 0), world);
  expectNear(world, ZcGePoint3d(97, 0, 0));
}

TEST_F(PointInputTest, PromptShowsTheTextAndGivesThePick) {
  zchost::pushPointAnswer(ZcGePoint3d(1, 2, 3));
  ZcGePoint3d out(9, 9, 9);
  EXPECT_EQ(promptPoint(out, L"Base point"), RTNORM);
  expectNear(out, ZcGePoint3d(1, 2, 3));
  const auto log = zchost::promptLog();
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0].prompt, L"\nBase point: ");
  EXPECT_FALSE(log[0].hasBase);
}

TEST_F(PointInputTest, BasePointGoesToTheEditorInUserCoordinatesAndThePickBackToWorld) {
  turnedUcs();
  // The same pick is queued once for each prompt, so the two results differ only through the last
  // argument: true converts the pick to world coordinates, false leaves it in user ones.
  zchost::pushPointAnswer(ZcGePoint3d(0, 3, 0));
  zchost::pushPointAnswer(ZcGePoint3d(0, 3, 0));
  const ZcGePoint3d base(100, 5, 0);
  ZcGePoint3d inWorld, inUser;
  EXPECT_EQ(promptCorner(inWorld, L"Corner", &base, true), RTNORM);
  EXPECT_EQ(promptPoint(inUser, L"Point", &base, false), RTNORM);
  expectNear(inWorld, ZcGePoint3d(97, 0, 0));
  expectNear(inUser, ZcGePoint3d(0, 3, 0));
  const auto log = zchost::promptLog();
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0].kind, zchost::PromptRecord::Kind::kCorner);
  ASSERT_TRUE(log[0].hasBase);
  expectNear(log[0].base, ZcGePoint3d(5, 0, 0));
}

TEST_F(PointInputTest, CancelOrNoAnswerGivesErrorAndLeavesThePoint) {
  zchost::pushCancelAnswer();
  ZcGePoint3d out(7, 8, 9);
  EXPECT_EQ(promptPoint(out, L"Point"), RTERROR);
  // The first prompt has used up the cancel, so this one finds the queue empty. The single check
  // of the point below covers both failures.
  EXPECT_EQ(promptCorner(out, L"Corner"), RTERROR);  // nothing queued
  EXPECT_EQ(out, ZcGePoint3d(7, 8, 9));
}

TEST_F(PointInputTest, ObjectSnapGivesTheSnappedPointOrLeavesTheOutPoint) {
  ZcGePoint3d out(7, 8, 9);
  ZcDbHostApplicationServices* services = zcdbHostApplicationServices();
  ZcDbDatabase* previous = services->workingDatabase();
  services->setWorkingDatabase(nullptr);
  EXPECT_FALSE(objectSnapPoint(ZcGePoint3d(0, 0, 0), L"_end", out));
  EXPECT_EQ(out, ZcGePoint3d(7, 8, 9));

  {
    ZcDbDatabase db;
    services->setWorkingDatabase(&db);
    ZcDbBlockTable* table = nullptr;
    ASSERT_EQ(db.getBlockTable(table, ZcDb::kForRead), Zcad::eOk);
    ZcDbBlockTableRecord* space = nullptr;
    ASSERT_EQ(table->getAt(ZCDB_MODEL_SPACE, space, ZcDb::kForWrite), Zcad::eOk);
    table->close();
    auto* line = new ZcDbLine(ZcGePoint3d(10, 10, 0), ZcGePoint3d(30, 10, 0));
    ASSERT_EQ(space->appendZcDbEntity(line), Zcad::eOk);
    // The database holds the line once it is appended, so the line is closed here and not deleted.
    line->close();
    space->close();

    // The cursor is about 1.4 from the end (30, 10, 0) and about 19 from the other end.
    EXPECT_TRUE(objectSnapPoint(ZcGePoint3d(29, 11, 0), L"_end", out));
    expectNear(out, ZcGePoint3d(30, 10, 0));
    out.set(7, 8, 9);
    EXPECT_FALSE(objectSnapPoint(ZcGePoint3d(500, 500, 0), L"_end", out));
    EXPECT_EQ(out, ZcGePoint3d(7, 8, 9));
  }
  // The local database is gone with its block, so the host must not keep pointing at it.
  services->setWorkingDatabase(previous);
}

}  // namespace
