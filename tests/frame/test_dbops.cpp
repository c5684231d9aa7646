// Drawing-database operations: spaces, appending, creating and copying.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "dbops.h"
#include "zced.h"

namespace {

// A working drawing for each test. At the end every block the operations
// took from the host heap has gone back (with the drawing).
class DbOpsTest : public testing::Test {
 protected:
  void SetUp() override {
    heapAtStart_ = zcHeapLiveBlocks();
    db_ = std::make_unique<ZcDbDatabase>();
    zcdbHostApplicationServices()->setWorkingDatabase(db_.get());
    zchost::clearConsole();
  }
  void TearDown() override {
    db_.reset();
    EXPECT_EQ(zcHeapLiveBlocks(), heapAtStart_) << "host heap blocks left behind";
  }

  ZcDbObjectId spaceId(const wchar_t* name) const {
    ZcDbBlockTable* table = nullptr;
    EXPECT_EQ(db_->getBlockTable(table, ZcDb::kForRead), Zcad::eOk);
    ZcDbObjectId id;
    table->getAt(name, id);
    table->close();
    return id;
  }
  int countIn(const wchar_t* name) const {
    ZcDbBlockTableRecord* record = nullptr;
    EXPECT_EQ(zcdbOpenObject(record, spaceId(name), ZcDb::kForRead), Zcad::eOk);
    const int n = record->entityIds().length();
    record->close();
    return n;
  }
  // Opens the entity for read; the caller's check runs, then it is closed.
  template <typename T, typename Check>
  void inspect(ZcDbObjectId id, Check check) const {
    T* entity = nullptr;
    ASSERT_EQ(zcdbOpenObject(entity, id, ZcDb::kForRead), Zcad::eOk);
    check(*entity);
    entity->close();
  }

  std::size_t heapAtStart_ = 0;
  std::unique_ptr<ZcDbDatabase> db_;
};

}  // namespace

TEST_F(DbOpsTest, SpacesAreFoundAndLeftClosed) {
  ZcDbBlockTableRecord* ms = modelSpaceForWrite();
  ASSERT_NE(ms, nullptr);
  EXPECT_TRUE(ms->isWriteEnabled());
  EXPECT_STREQ(ms->getName(), ZCDB_MODEL_SPACE);
  ms->close();
  EXPECT_EQ(modelSpaceId(), spaceId(ZCDB_MODEL_SPACE));

  ZcDbBlockTable* table = nullptr;
  ASSERT_EQ(db_->getBlockTable(table, ZcDb::kForRead), Zcad::eOk);
  ZcDbBlockTableRecord* record = reinterpret_cast<ZcDbBlockTableRecord*>(this);
  EXPECT_EQ(openModelSpaceForWrite(table, db_.get(), record), Zcad::eOk);
  ASSERT_NE(record, nullptr);
  record->close();
  ZcDbObjectId id;
  EXPECT_EQ(modelSpaceIdOf(table, nullptr, id), Zcad::eOk);
  EXPECT_EQ(id, spaceId(ZCDB_MODEL_SPACE));
  table->close();
  EXPECT_EQ(openModelSpaceForWrite(nullptr, nullptr, record), kDbNoModelSpace);
  EXPECT_EQ(record, nullptr);

  zcdbHostApplicationServices()->setWorkingDatabase(nullptr);
  EXPECT_EQ(modelSpaceForWrite(), nullptr);
  EXPECT_TRUE(modelSpaceId().isNull());
}

TEST_F(DbOpsTest, NullEntitiesAreRefusedAndOnlyTheRecordRouteSaysSo) {
  EXPECT_EQ(appendToOwner(nullptr, spaceId(ZCDB_MODEL_SPACE)), kDbNullEntity);
  EXPECT_EQ(zchost::consoleText(), L"");
  EXPECT_EQ(appendToRecord(nullptr, nullptr), kDbNullEntity);
  EXPECT_EQ(zchost::consoleText(), L"true");
}

TEST_F(DbOpsTest, TheNullOwnerMeansTheCurrentSpaceAndNoRecordMeansModelSpace) {
  ZcDbObjectId line, circle;
  ASSERT_EQ(createLine({0, 0, 0}, {1, 1, 0}, line), Zcad::eOk);
  EXPECT_EQ(countIn(ZCDB_MODEL_SPACE), 1);

  db_->setCurrentSpaceId(spaceId(ZCDB_PAPER_SPACE));
  ASSERT_EQ(createLine({0, 0, 0}, {2, 2, 0}, line), Zcad::eOk);
  EXPECT_EQ(countIn(ZCDB_PAPER_SPACE), 1) << "a layout is current: the line goes to paper space";
  ASSERT_EQ(createCircle({5, 5, 0}, 2.5, circle), Zcad::eOk);
  EXPECT_EQ(countIn(ZCDB_MODEL_SPACE), 2) << "no record: the circle goes to model space";
  inspect<ZcDbCircle>(circle, [](const ZcDbCircle& c) {
    EXPECT_EQ(c.center(), ZcGePoint3d(5, 5, 0));
    EXPECT_DOUBLE_EQ(c.radius(), 2.5);
  });
  inspect<ZcDbLine>(line, [](const ZcDbLine& l) { EXPECT_EQ(l.endPoint(), ZcGePoint3d(2, 2, 0)); });
}

TEST_F(DbOpsTest, OwnersThatAreNotBlockRecordsOrCannotBeReachedLeaveNothingBehind) {
  ZcDbObjectId id;
  EXPECT_EQ(createLine({0, 0, 0}, {1, 0, 0}, id, db_->blockTableId()), kDbOwnerNotBlockRecord);
  EXPECT_TRUE(id.isNull());
  EXPECT_EQ(createPointIn({0, 0, 0}, id, db_->blockTableId()), kDbOwnerNotBlockRecord);

  // A record held open for read cannot be opened for write as well.
  ZcDbBlockTableRecord* readOnly = nullptr;
  ASSERT_EQ(zcdbOpenObject(readOnly, spaceId(ZCDB_MODEL_SPACE), ZcDb::kForRead), Zcad::eOk);
  EXPECT_NE(createCircle({0, 0, 0}, 1, id, readOnly), Zcad::eOk);
  readOnly->close();
  // A closed record is opened again for write.
  EXPECT_EQ(createPoint({1, 2, 3}, id, readOnly), Zcad::eOk);
  EXPECT_EQ(countIn(ZCDB_MODEL_SPACE), 1);

  zcdbHostApplicationServices()->setWorkingDatabase(nullptr);
  EXPECT_EQ(createCircle({0, 0, 0}, 1, id), kDbNoModelSpace);
  EXPECT_EQ(createLine({0, 0, 0}, {1, 0, 0}, id), Zcad::eNullObjectId);
  EXPECT_EQ(createText(L"t", {0, 0, 0}, 2.5, id), kDbNoModelSpace);
}

TEST_F(DbOpsTest, TextsPointsAndArcsGetTheirProperties) {
  ZcDbObjectId text, mtext, arc, point2d;
  ASSERT_EQ(createText(L"P10", {1, 2, 0}, 3.5, text), Zcad::eOk);
  ASSERT_EQ(createMTextIn(L"T5a", {4, 5, 0}, 2.0, mtext), Zcad::eOk);
  ASSERT_EQ(createArc({0, 0, 0}, 10, 0.0, M_PI / 2, arc), Zcad::eOk);
  ASSERT_EQ(createPoint2d({7, 8}, point2d), Zcad::eOk);
  inspect<ZcDbText>(text, [](const ZcDbText& t) {
    EXPECT_EQ(t.textString(), L"P10");
    EXPECT_DOUBLE_EQ(t.height(), 3.5);
    EXPECT_EQ(t.position(), ZcGePoint3d(1, 2, 0));
  });
  inspect<ZcDbMText>(mtext, [](const ZcDbMText& t) {
    EXPECT_EQ(t.contents(), L"T5a");
    EXPECT_DOUBLE_EQ(t.textHeight(), 2.0);
    EXPECT_EQ(t.location(), ZcGePoint3d(4, 5, 0));
  });
  inspect<ZcDbArc>(arc, [](const ZcDbArc& a) {
    EXPECT_DOUBLE_EQ(a.radius(), 10);
    EXPECT_DOUBLE_EQ(a.endAngle(), M_PI / 2);
  });
  inspect<ZcDbPoint>(point2d, [](const ZcDbPoint& p) { EXPECT_EQ(p.position(), ZcGePoint3d(7, 8, 0)); });

  ZcGePoint3dArray points{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}};
  ZcDbObjectIdArray ids;
  ASSERT_EQ(createPoints(points, ids), Zcad::eOk);
  EXPECT_EQ(ids.length(), 3);
  EXPECT_EQ(countIn(ZCDB_MODEL_SPACE), 7);
}

TEST_F(DbOpsTest, PolylinesNeedPointsAndTakeOneBulgePerVertex) {
  ZcDbObjectId id;
  EXPECT_EQ(createPolyline(ZcGePoint2dArray(), id), kDbNothingToCreate);
  EXPECT_EQ(countIn(ZCDB_MODEL_SPACE), 0);

  const ZcGePoint2dArray points{{0, 0}, {10, 0}, {10, 10}};
  ASSERT_EQ(createPolylineWithBulges(points, ZcGeDoubleArray{0.5}, id), Zcad::eOk);
  inspect<ZcDbPolyline>(id, [](const ZcDbPolyline& p) {
    ASSERT_EQ(p.numVerts(), 3u);
    const double expected[] = {0.5, 0.0, 0.0};
    for (unsigned i = 0; i < 3; ++i) {
      double bulge = -1;
      p.getBulgeAt(i, bulge);
      EXPECT_DOUBLE_EQ(bulge, expected[i]) << i;
    }
  });
  // More bulges than vertices: the extra ones have nowhere to go.
  ASSERT_EQ(createPolylineWithBulges(points, ZcGeDoubleArray{1, 2, 3, 4, 5}, id), Zcad::eOk);
  inspect<ZcDbPolyline>(id, [](const ZcDbPolyline& p) {
    double bulge = 0;
    p.getBulgeAt(2, bulge);
    EXPECT_DOUBLE_EQ(bulge, 3);
  });
}

TEST_F(DbOpsTest, AlignedDimensionLineLiesBesideTheMidpoint) {
  ZcDbObjectId id;
  ASSERT_EQ(createAlignedDimension({0, 0, 0}, {10, 0, 0}, id), Zcad::eOk);
  const ZcGePoint3d expected = ZcGePoint3d(5, 0, 0) + ZcGeVector3d(1, 0, 0).perpVector();
  inspect<ZcDbAlignedDimension>(id, [&](const ZcDbAlignedDimension& d) {
    EXPECT_EQ(d.xLine1Point(), ZcGePoint3d(0, 0, 0));
    EXPECT_EQ(d.xLine2Point(), ZcGePoint3d(10, 0, 0));
    EXPECT_TRUE(d.dimLinePoint().isEqualTo(expected));
  });
  // A failed append still closes (and so ends) the new dimension.
  ZcDbObjectId failed = id;
  EXPECT_EQ(createAlignedDimensionAt({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, failed, db_->blockTableId()),
            kDbOwnerNotBlockRecord);
  EXPECT_TRUE(failed.isNull());
}

TEST_F(DbOpsTest, AppendingExistingEntitiesStopsAtTheFirstFailureAndPrintsIt) {
  auto* a = new ZcDbLine({0, 0, 0}, {1, 0, 0});
  auto* b = new ZcDbLine({0, 0, 0}, {2, 0, 0});
  ZcDbBlockTable notAnEntity;
  ZcDbVoidPtrArray entities{a, static_cast<ZcRxObject*>(&notAnEntity), b};
  ZcDbObjectIdArray ids;
  EXPECT_EQ(appendEntities(entities, ids), kDbNullEntity);
  EXPECT_EQ(ids.length(), 1);
  EXPECT_EQ(zchost::consoleText(), std::wstring(L"\n es: ") + zcadErrorStatusText(kDbNullEntity) + L"\n");
  delete b;  // never appended: still the caller's
}

TEST_F(DbOpsTest, CloningCopiesEachValidEntityAndMarksTheRest) {
  ZcDbObjectId line, circle;
  ASSERT_EQ(createLine({0, 0, 0}, {3, 4, 0}, line), Zcad::eOk);
  ASSERT_EQ(createCircle({1, 1, 0}, 2, circle), Zcad::eOk);
  ZcDbObjectIdArray sources{line, ZcDbObjectId::kNull, circle};
  ZcDbObjectIdArray copies;
  EXPECT_EQ(cloneEntities(sources, copies, spaceId(ZCDB_PAPER_SPACE)), Zcad::eOk);
  ASSERT_EQ(copies.length(), 3);
  EXPECT_FALSE(copies[0].isNull());
  EXPECT_TRUE(copies[1].isNull());
  EXPECT_FALSE(copies[2].isNull());
  EXPECT_NE(copies[0], line);
  EXPECT_EQ(countIn(ZCDB_PAPER_SPACE), 2);
  inspect<ZcDbLine>(copies[0], [](const ZcDbLine& l) { EXPECT_EQ(l.endPoint(), ZcGePoint3d(3, 4, 0)); });

  ZcDbObjectId copy;
  EXPECT_EQ(cloneEntity(ZcDbObjectId::kNull, copy), Zcad::eNullObjectId);
  EXPECT_EQ(cloneEntity(line, copy, db_->blockTableId()), kDbOwnerNotBlockRecord) << "the copy is not kept";
}
