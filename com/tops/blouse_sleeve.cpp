#include "blouse_sleeve.h"

#include "blouse.h"

namespace velmora::com {

namespace {

// The entity opened for the sleeve pair is a base or a simple blouse (the
// typed open required the garment's own class): a top with a fourth layer.
using SleeveTop = FourthLayerGrid<Blouse>;
const SleeveTop& top(const DynamicGridEnt& entity) { return static_cast<const SleeveTop&>(entity); }
SleeveTop& top(DynamicGridEnt& entity) { return static_cast<SleeveTop&>(entity); }

}  // namespace

int sleeveVisible(const DynamicGridEnt& entity, EntitySlot) { return top(entity).layer4Visible(); }
void setSleeveVisible(DynamicGridEnt& entity, EntitySlot, int flag) { top(entity).setLayer4Visible(flag); }
ZcCmColor sleeveColor(const DynamicGridEnt& entity, EntitySlot) { return top(entity).layer4Color(); }
void setSleeveColor(DynamicGridEnt& entity, EntitySlot, const ZcCmColor& color) { top(entity).setLayer4Color(color); }

}  // namespace velmora::com
