// The bell skirt's wrapper: its own colours (see bell_skirt_entity.h).
#include "bell_skirt_entity.h"

#include "bell_skirt.h"

namespace {

using velmora::com::EntitySlot;

// The entity opened for a wedge colour is a Skirt_Bell (the typed open
// required its class).
const Skirt_Bell& bell(const DynamicGridEnt& entity) { return static_cast<const Skirt_Bell&>(entity); }
Skirt_Bell& bell(DynamicGridEnt& entity) { return static_cast<Skirt_Bell&>(entity); }

ZcCmColor wedgeColor(const DynamicGridEnt& entity, EntitySlot slot) {
  return slot == EntitySlot::kGarment1 ? bell(entity).wedge2Color() : bell(entity).wedge4Color();
}

void setWedgeColor(DynamicGridEnt& entity, EntitySlot slot, const ZcCmColor& color) {
  if (slot == EntitySlot::kGarment1) {
    bell(entity).setWedge2Color(color);
  } else {
    bell(entity).setWedge4Color(color);
  }
}

constexpr velmora::com::GarmentSlots kWedges{&CBellSkirtEntity::getGridClass, nullptr, nullptr, &wedgeColor,
                                             &setWedgeColor};

}  // namespace

const velmora::com::GarmentSlots* CBellSkirtEntity::garmentSlots() { return &kWedges; }
