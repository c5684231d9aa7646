// The wrapper of the base skirt by the Apuzo method (the plug-in's
// BaseSkirt_Apuzo, whose ProgID stem is "ApuzoSkirt"): its eight
// measurements in the order it files them, DpD1p passing "D'D1'" (two
// apostrophes), the base point and normal, and the three layers.
#pragma once

#include "family_rows.h"

// {8D1F3A60-2C4B-4E5D-9A71-3B6E5F000106}
inline constexpr CLSID CLSID_ApuzoSkirtEntity{
    0x8D1F3A60, 0x2C4B, 0x4E5D, {0x9A, 0x71, 0x3B, 0x6E, 0x5F, 0x00, 0x01, 0x06}};
// {8D1F3A60-2C4B-4E5D-9A71-3B6E5F000206}
inline constexpr IID IID_IApuzoSkirtEntity{
    0x8D1F3A60, 0x2C4B, 0x4E5D, {0x9A, 0x71, 0x3B, 0x6E, 0x5F, 0x00, 0x02, 0x06}};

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

class CApuzoSkirtEntity : public VELMORA_ENTITY_TEMPLATE(CApuzoSkirtEntity, ApuzoSkirtEntity, IApuzoSkirtEntity) {
 public:
  VELMORA_WRAPPER_IDENTITY(CApuzoSkirtEntity, ApuzoSkirtEntity, IApuzoSkirtEntity, L"ApuzoSkirt.Entity.1",
                           L"ApuzoSkirt.Entity", L"ApuzoSkirt.Entity Class", L"ApuzoSkirtEntity class", 2006,
                           L"BaseSkirt_Apuzo", L"Failed to create skirt.");
};
