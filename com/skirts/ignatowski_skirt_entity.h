// The wrapper of the base skirt by the Ignatowski method (the plug-in's
// BaseSkirt_Ignatowski): its three measurements, the base point and normal
// in the host's category, and the three layers.
#pragma once

#include "family_rows.h"

// {8D1F3A60-2C4B-4E5D-9A71-3B6E5F000104}
inline constexpr CLSID CLSID_BaseSkirtIgnatowskiEntity{
    0x8D1F3A60, 0x2C4B, 0x4E5D, {0x9A, 0x71, 0x3B, 0x6E, 0x5F, 0x00, 0x01, 0x04}};
// {8D1F3A60-2C4B-4E5D-9A71-3B6E5F000204}
inline constexpr IID IID_IBaseSkirtIgnatowskiEntity{
    0x8D1F3A60, 0x2C4B, 0x4E5D, {0x9A, 0x71, 0x3B, 0x6E, 0x5F, 0x00, 0x02, 0x04}};

#define VELMORA_IGNATOWSKI_SKIRT_ROWS(ROW)                           \
  VELMORA_POINT_ROWS(ROW, -25)                                       \
  VELMORA_MEASUREMENT_ROW(ROW, ZWo, 3, L"ZWo", L"wzrost")            \
  VELMORA_MEASUREMENT_ROW(ROW, ot, 4, L"ot", L"obwód talii.")        \
  VELMORA_MEASUREMENT_ROW(ROW, ob, 5, L"ob", L"obwód bioder.")       \
  VELMORA_THREE_LAYER_ROWS(ROW)

VELMORA_WRAPPER_INTERFACE(IBaseSkirtIgnatowskiEntity, VELMORA_IGNATOWSKI_SKIRT_ROWS)

class CBaseSkirtIgnatowskiEntity
    : public VELMORA_ENTITY_TEMPLATE(CBaseSkirtIgnatowskiEntity, BaseSkirtIgnatowskiEntity,
                                     IBaseSkirtIgnatowskiEntity) {
 public:
  VELMORA_WRAPPER_IDENTITY(CBaseSkirtIgnatowskiEntity, BaseSkirtIgnatowskiEntity, IBaseSkirtIgnatowskiEntity,
                           L"BaseSkirt_Ignatowski.Entity.1", L"BaseSkirt_Ignatowski.Entity",
                           L"BaseSkirt_Ignatowski Class", L"BaseSkirtIgnatowskiEntity class", 2004,
                           L"BaseSkirt_Ignatowski", L"Failed to create skirt.");
};
