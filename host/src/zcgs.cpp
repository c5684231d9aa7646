// The kept graphics of model space: one recording per entity drawn, emptied
// and drawn into again by every regeneration.
#include "zcgs.h"

namespace zchost {

bool GraphicsStore::regenerate(ZcDbDatabase& database, ZcGiRegenType type) {
  ZcDbBlockTableRecord* model = nullptr;
  if (zcdbOpenObject(model, database.modelSpaceId(), ZcDb::kForRead) != Zcad::eOk) {
    count_ = 0;
    return false;
  }
  std::size_t drawn = 0;
  model->forEachEntityId([&](const ZcDbObjectId& id) {
    ZcDbEntity* entity = nullptr;
    if (zcdbOpenObject(entity, id, ZcDb::kForRead) != Zcad::eOk) return;
    if (drawn == slots_.size()) slots_.push_back(std::make_unique<Slot>());
    Slot& slot = *slots_[drawn];
    slot.id = id;
    slot.graphics.clear();
    slot.graphics.setRegenType(type);
    // The traits run on from entity to entity, as in one recording of the
    // whole space; every pass starts from fresh ones.
    if (drawn == 0) slot.graphics.resetTraits();
    else slot.graphics.takeTraitsOf(slots_[drawn - 1]->graphics);
    ++drawn;
    entity->worldDraw(&slot.graphics);
    entity->close();
  });
  model->close();
  // The slots beyond keep their storage (and forget their entity).
  for (std::size_t k = drawn; k < count_; ++k) {
    slots_[k]->id = ZcDbObjectId::kNull;
    slots_[k]->graphics.clear();
  }
  count_ = drawn;
  return true;
}

std::size_t GraphicsStore::primitiveCount() const {
  std::size_t n = 0;
  for (std::size_t k = 0; k < count_; ++k) n += slots_[k]->graphics.primitives().size();
  return n;
}

std::vector<ZcGiRecordedPrimitive> GraphicsStore::allPrimitives() const {
  std::vector<ZcGiRecordedPrimitive> all;
  all.reserve(primitiveCount());
  for (std::size_t k = 0; k < count_; ++k) {
    const auto& drawn = slots_[k]->graphics.primitives();
    all.insert(all.end(), drawn.begin(), drawn.end());
  }
  return all;
}

void GraphicsStore::clear() {
  slots_.clear();
  count_ = 0;
}

}  // namespace zchost
