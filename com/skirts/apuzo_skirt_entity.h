// The wrapper of the base skirt by the Apuzo method (the plug-in's
// BaseSkirt_Apuzo, whose ProgID stem is "ApuzoSkirt"): its eight
// measurements in the order it files them, DpD1p passing "D'D1'" (two
// apostrophes), the base point and normal, and the three layers.
#pragma once

#include "family_rows.h"

VELMORA_WRAPPER_GUIDS(ApuzoSkirtEntity, IApuzoSkirtEntity, 0x06);

#define VELMORA_APUZO_SKIRT_ROWS(ROW)                                                                   \
  VELMORA_POINT_ROWS(ROW, 1)                                                                            \
  VELMORA_MEASUREMENT_ROW(ROW, AB, 3, L"AB", L"wysokość linii bioder od linii talii D'D1' - długość zaszewki przodu") \
  VELMORA_MEASUREMENT_ROW(ROW, AC, 4, L"AC", L"Długość spódnicy")                                       \
  VELMORA_MEASUREMENT_ROW(ROW, ot, 5, L"ot", L"obwód talii")                                            \
  VELMORA_MEASUREMENT_ROW(ROW, ob, 6, L"ob", L"obwód bioder")                                           \
  VELMORA_MEASUREMENT_ROW(ROW, DD1, 7, L"DD1", L"długość zaszewki tyłu")                                \
  VELMORA_MEASUREMENT_ROW(ROW, CF, 8, L"CF", L"szerokość zakładki tyłu")                                \
  VELMORA_MEASUREMENT_ROW(ROW, FF1, 9, L"FF1", L"długość zakładki tyłu")                                \
  VELMORA_MEASUREMENT_ROW(ROW, DpD1p, 10, L"D'D1'", L"długość zaszewki przodu")                         \
  VELMORA_THREE_LAYER_ROWS(ROW)

VELMORA_WRAPPER_INTERFACE(IApuzoSkirtEntity, VELMORA_APUZO_SKIRT_ROWS)

VELMORA_WRAPPER_CLASS(CApuzoSkirtEntity, ApuzoSkirtEntity, IApuzoSkirtEntity,
                      L"ApuzoSkirt.Entity.1", L"ApuzoSkirt.Entity", L"ApuzoSkirt.Entity Class",
                      L"ApuzoSkirtEntity class", 2006, L"BaseSkirt_Apuzo", L"Failed to create skirt.");
