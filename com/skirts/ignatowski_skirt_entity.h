// The wrapper of the base skirt by the Ignatowski method (the plug-in's
// BaseSkirt_Ignatowski): its three measurements, the base point and normal
// in the host's category, and the three layers.
#pragma once

#include "family_rows.h"

VELMORA_WRAPPER_GUIDS(BaseSkirtIgnatowskiEntity, IBaseSkirtIgnatowskiEntity, 0x04);

#define VELMORA_IGNATOWSKI_SKIRT_ROWS(ROW)                           \
  VELMORA_POINT_ROWS(ROW, -25)                                       \
  VELMORA_MEASUREMENT_ROW(ROW, ZWo, 3, L"ZWo", L"wzrost")            \
  VELMORA_MEASUREMENT_ROW(ROW, ot, 4, L"ot", L"obwód talii.")        \
  VELMORA_MEASUREMENT_ROW(ROW, ob, 5, L"ob", L"obwód bioder.")       \
  VELMORA_THREE_LAYER_ROWS(ROW)

VELMORA_WRAPPER_INTERFACE(IBaseSkirtIgnatowskiEntity, VELMORA_IGNATOWSKI_SKIRT_ROWS)

VELMORA_WRAPPER_CLASS(CBaseSkirtIgnatowskiEntity, BaseSkirtIgnatowskiEntity, IBaseSkirtIgnatowskiEntity,
                      L"BaseSkirt_Ignatowski.Entity.1", L"BaseSkirt_Ignatowski.Entity",
                      L"BaseSkirt_Ignatowski Class", L"BaseSkirtIgnatowskiEntity class", 2004,
                      L"BaseSkirt_Ignatowski", L"Failed to create skirt.");
