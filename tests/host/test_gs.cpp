// The kept graphics: a regeneration draws every entity of model space into
// storage kept from the pass before, and what it holds is what one fresh
// recording of the whole space holds.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "zcdb.h"
#include "zcdbents.h"
#include "zcgi.h"
#include "zcgs.h"

namespace {

// Every field of two primitives, in one message when they differ.
std::string differences(const ZcGiRecordedPrimitive& a, const ZcGiRecordedPrimitive& b) {
  std::string d;
  if (a.kind != b.kind) d += " kind";
  if (!(a.points == b.points)) d += " points";
  if (!(a.normal == b.normal)) d += " normal";
  if (!(a.vector == b.vector)) d += " vector";
  if (a.radius != b.radius || a.sweep != b.sweep || a.height != b.height) d += " numbers";
  if (a.text != b.text) d += " text";
  if (a.arcType != b.arcType || a.marker != b.marker || a.fillType != b.fillType) d += " flags";
  if (!(a.color == b.color)) d += " colour";
  return d;
}

void expectSame(const std::vector<ZcGiRecordedPrimitive>& got, const std::vector<ZcGiRecordedPrimitive>& expected) {
  ASSERT_EQ(got.size(), expected.size());
  for (std::size_t i = 0; i < got.size(); ++i) EXPECT_EQ(differences(got[i], expected[i]), "") << "primitive " << i;
}

// An entity that draws a text, sets the traits' colour and fill, then draws
// a polyline: what it leaves in the traits reaches the entity after it.
class TraitsEntity : public ZcDbEntity {
 protected:
  bool subWorldDraw(ZcGiWorldDraw* wd) override {
    wd->geometry().text(ZcGePoint3d(1, 2, 0), ZcGeVector3d::kZAxis, ZcGeVector3d::kXAxis, 2.5, 1.0, 0.0,
                        L"a label longer than a short string");
    wd->subEntityTraits().setTrueColor(ZcCmEntityColor(1, 2, 3));
    wd->subEntityTraits().setFillType(kZcGiFillNever);
    const ZcGePoint3d pts[] = {{0, 0, 0}, {5, 0, 0}};
    return wd->geometry().polyline(2, pts, nullptr, 7);
  }
};

class GraphicsStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ZcDbBlockTableRecord* model = nullptr;
    ASSERT_EQ(zcdbOpenObject(model, db_.modelSpaceId(), ZcDb::kForWrite), Zcad::eOk);
    add(model, new ZcDbCircle(ZcGePoint3d(0, 0, 0), ZcGeVector3d::kZAxis, 3.0));
    add(model, new TraitsEntity());
    add(model, new ZcDbLine(ZcGePoint3d(0, 0, 0), ZcGePoint3d(10, 10, 0)));
    add(model, new ZcDbCircle(ZcGePoint3d(4, 4, 0), ZcGeVector3d::kZAxis, 1.0));
    model->close();
  }
  void add(ZcDbBlockTableRecord* model, ZcDbEntity* entity) {
    ZcDbObjectId id;
    ASSERT_EQ(model->appendZcDbEntity(id, entity), Zcad::eOk);
    entity->close();
    ids_.push_back(id);
  }
  // One recording of the whole space, entity after entity.
  std::vector<ZcGiRecordedPrimitive> drawnAtOnce() {
    ZcGiRecordingWorldDraw wd;
    for (const ZcDbObjectId& id : ids_) {
      ZcDbEntity* entity = nullptr;
      if (zcdbOpenObject(entity, id, ZcDb::kForRead) != Zcad::eOk) continue;
      entity->worldDraw(&wd);
      entity->close();
    }
    return wd.primitives();
  }

  ZcDbDatabase db_{true};
  std::vector<ZcDbObjectId> ids_;
};

TEST_F(GraphicsStoreTest, EveryPassHoldsWhatOneRecordingOfTheSpaceHolds) {
  zchost::GraphicsStore store;
  for (int pass = 0; pass < 3; ++pass) {
    ASSERT_TRUE(store.regenerate(db_));
    ASSERT_EQ(store.entityCount(), ids_.size());
    for (std::size_t k = 0; k < ids_.size(); ++k) EXPECT_EQ(store.entityAt(k), ids_[k]);
    EXPECT_EQ(store.graphicsAt(1).size(), 2u);
    expectSame(store.allPrimitives(), drawnAtOnce());
  }
  // The line after the traits entity is drawn in the colour and fill it left.
  EXPECT_EQ(store.graphicsAt(2).front().color, ZcCmEntityColor(1, 2, 3));
  EXPECT_EQ(store.graphicsAt(0).front().fillType, kZcGiFillAlways);
}

TEST_F(GraphicsStoreTest, ErasedEntitiesLeaveTheNextPass) {
  zchost::GraphicsStore store;
  ASSERT_TRUE(store.regenerate(db_));
  ZcDbEntity* traits = nullptr;
  ASSERT_EQ(zcdbOpenObject(traits, ids_[1], ZcDb::kForWrite), Zcad::eOk);
  traits->erase();
  traits->close();
  ASSERT_TRUE(store.regenerate(db_));
  ASSERT_EQ(store.entityCount(), 3u);
  EXPECT_EQ(store.entityAt(1), ids_[2]);
  ids_.erase(ids_.begin() + 1);
  expectSame(store.allPrimitives(), drawnAtOnce());
  EXPECT_EQ(store.primitiveCount(), 3u);
  store.clear();
  EXPECT_EQ(store.entityCount(), 0u);
}

// Primitives recorded into the storage of others (a text's for a polyline,
// say) carry nothing of what was there before: every pass of a kept
// recorder holds what a fresh one records of the same figures.
TEST(RecordingWorldDraw, RecordingAgainIntoKeptStorageGivesWhatAFreshRecorderGives) {
  TraitsEntity traitsEntity;
  const auto figures = [](ZcGiWorldDraw& wd) {
    const ZcGePoint3d pts[] = {{9, 9, 0}, {8, 8, 0}, {7, 7, 0}};
    wd.geometry().polyline(3, pts, &ZcGeVector3d::kXAxis);
    wd.geometry().circularArc(ZcGePoint3d(0, 0, 0), 2.0, ZcGeVector3d::kZAxis, ZcGeVector3d::kXAxis, 1.5,
                              kZcGiArcChord);
    wd.geometry().text(ZcGePoint3d(0, 0, 0), ZcGeVector3d::kZAxis, ZcGeVector3d::kYAxis, 1.0, 1.0, 0.0, L"b");
  };
  const auto circle = [](ZcGiWorldDraw& wd) { wd.geometry().circle(ZcGePoint3d(3, 3, 0), 4.0, ZcGeVector3d::kZAxis); };
  const std::function<void(ZcGiWorldDraw&)> passes[] = {[&](ZcGiWorldDraw& wd) { traitsEntity.worldDraw(&wd); },
                                                        figures,
                                                        [&](ZcGiWorldDraw& wd) { traitsEntity.worldDraw(&wd); },
                                                        circle,
                                                        figures,
                                                        [&](ZcGiWorldDraw& wd) { traitsEntity.worldDraw(&wd); },
                                                        circle};
  ZcGiRecordingWorldDraw kept;
  for (const auto& pass : passes) {
    kept.clear();
    kept.resetTraits();
    pass(kept);
    ZcGiRecordingWorldDraw fresh;
    pass(fresh);
    expectSame(kept.primitives(), fresh.primitives());
  }
}

}  // namespace
