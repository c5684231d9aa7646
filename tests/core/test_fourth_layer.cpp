// The fourth (sleeve) layer of the tops that draw one: where its four virtual
// operations sit in the entity's interface, what a new grid holds, and the
// open protocol and graphics record of each operation.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "dynamic_grid.h"
#include "slot_test_support.h"
#include "zcdb.h"
#include "zchost_testing.h"
#include "zcrx.h"

namespace {

using SleeveGrid = FourthLayerGrid<DynamicGridEnt>;

}  // namespace

#ifdef VELMORA_SLOT_TESTS
// The COM server calls the operations by their position.
TEST(FourthLayerLayout, FourOperationsFollowEverythingTheEntityBaseDeclaresInTheirOrder) {
  using E = DynamicGridEnt;
  // Every virtual operation the entity base adds to the host's entity, its
  // own ones and the grid interface's that it gives again.
  const std::vector<std::ptrdiff_t> base = {
      slotOf(&E::setMeasurement),   slotOf(&E::layer3Visible),      slotOf(&E::setLayer3Visible),
      slotOf(&E::layer2Visible),    slotOf(&E::setLayer2Visible),   slotOf(&E::layer1Visible),
      slotOf(&E::setLayer1Visible), slotOf(&E::layer1Color),        slotOf(&E::setLayer1Color),
      slotOf(&E::layer2Color),      slotOf(&E::setLayer2Color),     slotOf(&E::layer3Color),
      slotOf(&E::setLayer3Color),   slotOf(&E::drawGrid),           slotOf(&E::setMeasurementValue),
      slotOf(&E::setMeasurements),  slotOf(&E::measurementValue),   slotOf(&E::basePoint),
      slotOf(&E::setBasePoint)};
  std::ptrdiff_t last = 0;
  for (std::ptrdiff_t slot : base) last = std::max(last, slot);
  EXPECT_EQ(slotOf(&SleeveGrid::layer4Color), last + 1);
  EXPECT_EQ(slotOf(&SleeveGrid::setLayer4Color), last + 2);
  EXPECT_EQ(slotOf(&SleeveGrid::layer4Visible), last + 3);
  EXPECT_EQ(slotOf(&SleeveGrid::setLayer4Visible), last + 4);
}
#endif

// Called through the layer base in their declared order: colour get, colour
// set, flag get, flag set. A new grid holds the flag 1 and the host's default
// colour (by layer); each setter stores any value and records one graphics
// change.
TEST(FourthLayer, OperationsStoreAndRecordInTheirOrder) {
  SleeveGrid grid;
  SleeveGrid& layer = grid;
  EXPECT_TRUE(layer.layer4Color().isByLayer());
  ZcCmColor colour;
  colour.setRGB(12, 34, 56);
  int before = grid.graphicsModifiedCount();
  layer.setLayer4Color(colour);
  EXPECT_EQ(layer.layer4Color(), colour);
  EXPECT_EQ(grid.graphicsModifiedCount(), before + 1);
  EXPECT_EQ(layer.layer4Visible(), 1);
  for (int value : {0, 7, -1}) {
    before = grid.graphicsModifiedCount();
    layer.setLayer4Visible(value);
    EXPECT_EQ(layer.layer4Visible(), value);
    EXPECT_EQ(grid.graphicsModifiedCount(), before + 1);
  }
  // The three layers of the entity base are not touched.
  EXPECT_EQ(grid.layer1Visible(), 1);
  EXPECT_EQ(grid.layer3Color().colorIndex(), 142);
}

// Reading asks for read access, setting for write access.
TEST(FourthLayer, OperationsKeepTheOpenProtocol) {
  ZcRxAbortCatcher catcher;
  DynamicGridEnt::rxInit();  // an entity of a registered class opens as one
  ZcDbDatabase db;
  ZcDbBlockTableRecord* space = nullptr;
  ASSERT_EQ(zcdbOpenObject(space, db.modelSpaceId(), ZcDb::kForWrite), Zcad::eOk);
  ZcDbObjectId id;
  auto* grid = new SleeveGrid();
  ASSERT_EQ(space->appendZcDbEntity(id, grid), Zcad::eOk);
  grid->close();
  space->close();

  ZcDbEntity* entity = nullptr;
  ASSERT_EQ(zcdbOpenZcDbEntity(entity, id, ZcDb::kForRead), Zcad::eOk);
  auto* read = dynamic_cast<SleeveGrid*>(entity);
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->layer4Visible(), 1);
  EXPECT_THROW(read->setLayer4Visible(0), ZcRxAbortException);
  EXPECT_THROW(read->setLayer4Color(ZcCmColor()), ZcRxAbortException);
  EXPECT_EQ(read->layer4Visible(), 1);
  read->close();
  EXPECT_THROW(read->layer4Visible(), ZcRxAbortException);
  EXPECT_THROW(read->layer4Color(), ZcRxAbortException);
  deleteZcRxClass(DynamicGridEnt::desc());
}
