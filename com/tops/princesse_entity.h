// The princess-line blouse's wrapper (the plug-in's Princesse): its five
// measurements ("opx2" before "opx", as the garment files them), its base
// point and normal, and the flag and colour of its three layers. Its
// creation appends the new garment through the separate owner step.
#pragma once

#include "family_rows.h"

VELMORA_WRAPPER_GUIDS(PrincesseEntity, IPrincesseEntity, 0x19);

#define VELMORA_PRINCESSE_ROWS(ROW)                                                           \
  VELMORA_POINT_ROWS(ROW, 1)                                                                  \
  VELMORA_MEASUREMENT_ROW(ROW, ZWo, 3, L"ZWo", L"wzrost")                                     \
  VELMORA_MEASUREMENT_ROW(ROW, opx2, 4, L"opx2", L"obwód klatki piersiowej nad piersiami")    \
  VELMORA_MEASUREMENT_ROW(ROW, opx, 5, L"opx", L"obwód gorsu/klatki piersiowej przez piersi") \
  VELMORA_MEASUREMENT_ROW(ROW, ot, 6, L"ot", L"obwód talii")                                  \
  VELMORA_MEASUREMENT_ROW(ROW, ob, 7, L"ob", L"obwód bioder")                                 \
  VELMORA_THREE_LAYER_ROWS(ROW)

VELMORA_WRAPPER_INTERFACE(IPrincesseEntity, VELMORA_PRINCESSE_ROWS)

VELMORA_WRAPPER_CLASS_APPENDING(kSeparateStep, CPrincesseEntity, PrincesseEntity, IPrincesseEntity,
                                L"Princesse.Entity.1", L"Princesse.Entity", L"Princesse.Entity Class",
                                L"PrincesseEntity class", 2025, L"Princesse", L"Failed to create blouse princesse.");
