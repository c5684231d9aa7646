// The sleeve pair of the base and the simple blouse (VisSleeve 104,
// SleeveColor 114): the flag and colour of the fourth layer that these two
// tops add after DynamicGridEnt's operations (FourthLayerGrid in
// dynamic_grid.h). They are the wrapper's own slot kGarment1: the entity is
// opened for them as the garment's own class, the flag is read under the
// document lock, and their property-map rows name the category's text.
#pragma once

#include "family_rows.h"

namespace velmora::com {

// The fourth layer's operations on an entity opened as a base or simple
// blouse, in the form GarmentSlots takes them.
int sleeveVisible(const DynamicGridEnt& entity, EntitySlot slot);
void setSleeveVisible(DynamicGridEnt& entity, EntitySlot slot, int flag);
ZcCmColor sleeveColor(const DynamicGridEnt& entity, EntitySlot slot);
void setSleeveColor(DynamicGridEnt& entity, EntitySlot slot, const ZcCmColor& color);

}  // namespace velmora::com

// In the body of a blouse wrapper CLASS (after its identity): the sleeve
// slot, the property map's category text for it, and the sleeve accessors,
// which the class declares itself in this order after
// InterfaceSupportsErrorInfo; the interface's members for DISPIDs 104 and
// 114 are these.
#define VELMORA_SLEEVE_MEMBERS(CLASS)                                                                           \
  static constexpr UINT kOwnSlotsCategoryText = ::velmora::com::kLayersCategoryText;                           \
  static const ::velmora::com::GarmentSlots* garmentSlots() {                                                  \
    static constexpr ::velmora::com::GarmentSlots kSleeve{&CLASS::getGridClass, &::velmora::com::sleeveVisible, \
                                                          &::velmora::com::setSleeveVisible,                    \
                                                          &::velmora::com::sleeveColor,                         \
                                                          &::velmora::com::setSleeveColor};                     \
    return &kSleeve;                                                                                           \
  }                                                                                                            \
  STDMETHOD(InterfaceSupportsErrorInfo)(REFIID iid) override {                                                 \
    return CCoEntityTemplate::InterfaceSupportsErrorInfo(iid);                                                 \
  }                                                                                                            \
  STDMETHOD(get_VisSleeve)(VARIANT_BOOL * value) override { return getProperty(104, value); }                  \
  STDMETHOD(put_VisSleeve)(VARIANT_BOOL value) override { return putProperty(104, value); }                    \
  STDMETHOD(get_SleeveColor)(IZcadZcCmColor * *value) override { return getProperty(114, value); }             \
  STDMETHOD(put_SleeveColor)(IZcadZcCmColor * value) override { return putProperty(114, value); }

// The layers' rows of a blouse with the sleeve: the three layers' flags and
// the sleeve flag, then their colours and the sleeve colour.
#define VELMORA_SLEEVE_LAYER_ROWS(ROW)                                                    \
  VELMORA_THREE_VISIBILITY_ROWS(ROW)                                                      \
  VELMORA_VISIBILITY_ROW(ROW, VisSleeve, 104, kGarment1, L"Włącz/Wyłącz rękaw ")         \
  VELMORA_THREE_COLOR_ROWS(ROW)                                                           \
  VELMORA_COLOR_ROW(ROW, SleeveColor, 114, kGarment1, L"Kolor rękawa.")

// A blouse wrapper with the sleeve: its class on the family template, its
// identity (VELMORA_WRAPPER_IDENTITY) and the sleeve members.
#define VELMORA_SLEEVE_WRAPPER_CLASS(C, CO, I, ...)    \
  class C : public VELMORA_ENTITY_TEMPLATE(C, CO, I) { \
   public:                                             \
    VELMORA_WRAPPER_IDENTITY(C, CO, I, __VA_ARGS__);   \
    VELMORA_SLEEVE_MEMBERS(C)                          \
  }
