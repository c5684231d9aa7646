// The wrapper of the bell skirt (the plug-in's Skirt_Bell), cut from four
// wedges: its five measurements ("ZW" for the height), the base point and
// normal, the three layers' flags and five colours: the construction, the
// layer colours of wedges 1 (front, DISPID 112) and 3 (back, 114), and the
// bell skirt's own colours of wedges 2 (113) and 4 (115), which the entity
// is opened for as a bell skirt.
#pragma once

#include "family_rows.h"

VELMORA_WRAPPER_GUIDS(BellSkirtEntity, IBellSkirtEntity, 0x0B);

#define VELMORA_BELL_SKIRT_ROWS(ROW)                                                         \
  VELMORA_POINT_ROWS(ROW, 1)                                                                 \
  VELMORA_MEASUREMENT_ROW(ROW, ZW, 3, L"ZW", L"wzrost")                                      \
  VELMORA_MEASUREMENT_ROW(ROW, ot, 4, L"ot", L"")                                            \
  VELMORA_MEASUREMENT_ROW(ROW, ob, 5, L"ob", L"obwód bioder.")                               \
  VELMORA_MEASUREMENT_ROW(ROW, dk1, 6, L"dk1", L"dodatek konst. do długości spódnicy.")      \
  VELMORA_MEASUREMENT_ROW(ROW, dk2, 7, L"dk2", L"poszerzenie klinów na dole spódnicy.")      \
  VELMORA_THREE_VISIBILITY_ROWS(ROW)                                                         \
  VELMORA_CONSTRUCTION_COLOR_ROW(ROW)                                                        \
  VELMORA_COLOR_ROW(ROW, FrontColor, 112, kLayer2, L"Kolor klina 1.")                        \
  VELMORA_COLOR_ROW(ROW, Wedge2Color, 113, kGarment1, L"Kolor klina 2 .")                    \
  VELMORA_COLOR_ROW(ROW, BackColor, 114, kLayer3, L"Kolor klina 3 .")                        \
  VELMORA_COLOR_ROW(ROW, Wedge4Color, 115, kGarment2, L"Kolor klina 4.")

VELMORA_WRAPPER_INTERFACE(IBellSkirtEntity, VELMORA_BELL_SKIRT_ROWS)

class CBellSkirtEntity : public VELMORA_ENTITY_TEMPLATE(CBellSkirtEntity, BellSkirtEntity, IBellSkirtEntity) {
 public:
  VELMORA_WRAPPER_IDENTITY(CBellSkirtEntity, BellSkirtEntity, IBellSkirtEntity, L"Bell_Skirt.Entity.1",
                           L"Bell_Skirt.Entity", L"Bell_Skirt.Entity Class", L"BellSkirtEntity class", 2011,
                           L"Skirt_Bell", L"Failed to create skirt.");

  // The wedge colours: Skirt_Bell's wedge2Color and wedge4Color (its own
  // operations after DynamicGridEnt's), with the entity opened as a
  // "Skirt_Bell" (getGridClass).
  static const velmora::com::GarmentSlots* garmentSlots();
};
