// The host's kept graphics: what every entity of a drawing's model space drew
// in the last regeneration, as the host's display holds it between passes.
//
// Each entity drawn has its own recording, kept from one regeneration to the
// next: a regeneration opens every entity of model space for read, in the
// order of the space, empties its recording (keeping the storage) and lets
// the entity draw into it again. Drawing an unchanged drawing once more thus
// re-records into the storage of the pass before and allocates nothing.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "zcdb.h"
#include "zcgi.h"

namespace zchost {

class GraphicsStore {
 public:
  GraphicsStore() = default;
  GraphicsStore(const GraphicsStore&) = delete;
  GraphicsStore& operator=(const GraphicsStore&) = delete;

  // Draws every entity of the database's model space (erased ones left out)
  // with the regeneration type into the kept recordings. An entity that
  // cannot be opened for read keeps no graphics. Answers how many entities
  // drew; false when model space cannot be opened.
  bool regenerate(ZcDbDatabase& database, ZcGiRegenType type = kZcGiStandardDisplay);

  // The entities drawn by the last regeneration, in drawing order, and what
  // each drew.
  std::size_t entityCount() const { return count_; }
  ZcDbObjectId entityAt(std::size_t index) const { return slots_[index]->id; }
  const std::vector<ZcGiRecordedPrimitive>& graphicsAt(std::size_t index) const {
    return slots_[index]->graphics.primitives();
  }
  // Every primitive of the last regeneration, in drawing order.
  std::size_t primitiveCount() const;
  std::vector<ZcGiRecordedPrimitive> allPrimitives() const;

  // Forgets every entity's graphics (and their storage): a new drawing.
  void clear();

 private:
  struct Slot {
    ZcDbObjectId id;
    ZcGiRecordingWorldDraw graphics;
  };
  // One slot per entity drawn, in drawing order; slots beyond count_ keep
  // their storage for a drawing that grows again.
  std::vector<std::unique_ptr<Slot>> slots_;
  std::size_t count_ = 0;
};

}  // namespace zchost
