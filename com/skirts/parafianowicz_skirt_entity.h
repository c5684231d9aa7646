// The wrapper of the base skirt by the Parafianowicz method (the plug-in's
// BaseSkirt_Parafianowicz): eight of its nine measurements ("dkB" has no
// property), each under its own name, the base point and normal in the
// host's category, and the three layers.
#pragma once

#include "family_rows.h"

// {8D1F3A60-2C4B-4E5D-9A71-3B6E5F000103}
inline constexpr CLSID CLSID_BaseSkirtParafianowiczEntity{
    0x8D1F3A60, 0x2C4B, 0x4E5D, {0x9A, 0x71, 0x3B, 0x6E, 0x5F, 0x00, 0x01, 0x03}};
// {8D1F3A60-2C4B-4E5D-9A71-3B6E5F000203}
inline constexpr IID IID_IBaseSkirtParafianowiczEntity{
    0x8D1F3A60, 0x2C4B, 0x4E5D, {0x9A, 0x71, 0x3B, 0x6E, 0x5F, 0x00, 0x02, 0x03}};

#define VELMORA_PARAFIANOWICZ_SKIRT_ROWS(ROW)                                                           \
  VELMORA_POINT_ROWS(ROW, -25)                                                                          \
  ROW(kMeasurement, ZWo, 3, L"ZWo", 1.0, kGetPut, kNone, 2, L"Wzrost", L"Wzrost.")                      \
  VELMORA_MEASUREMENT_ROW(ROW, ot, 4, L"ot", L"obwód pasa.")                                            \
  VELMORA_MEASUREMENT_ROW(ROW, obt, 5, L"obt", L"obwód bioder z uwzględnieniem wypukłości brzucha")     \
  VELMORA_MEASUREMENT_ROW(ROW, TD, 6, L"TD", L"długość wyrobu odzieżowego")                             \
  VELMORA_MEASUREMENT_ROW(ROW, dzp, 7, L"dzp", L"Długość zaszewki w przodzie")                          \
  VELMORA_MEASUREMENT_ROW(ROW, dzt, 8, L"dzt", L"Długość zaszewki w tyle")                              \
  VELMORA_MEASUREMENT_ROW(ROW, dk1, 9, L"dk1",                                                          \
                          L"dodatek konstrukcyjny do obwodu talii przeznaczony na luz odzieżowy")       \
  VELMORA_MEASUREMENT_ROW(ROW, dt1, 10, L"dt1",                                                         \
                          L"dodatek technologiczny do obwodu talii, przeznaczony na skurcz podczas "    \
                          L"wszywania paska")                                                           \
  VELMORA_THREE_LAYER_ROWS(ROW)

VELMORA_WRAPPER_INTERFACE(IBaseSkirtParafianowiczEntity, VELMORA_PARAFIANOWICZ_SKIRT_ROWS)

class CBaseSkirtParafianowiczEntity
    : public VELMORA_ENTITY_TEMPLATE(CBaseSkirtParafianowiczEntity, BaseSkirtParafianowiczEntity,
                                     IBaseSkirtParafianowiczEntity) {
 public:
  VELMORA_WRAPPER_IDENTITY(CBaseSkirtParafianowiczEntity, BaseSkirtParafianowiczEntity,
                           IBaseSkirtParafianowiczEntity, L"BaseSkirt_Parafianowicz.Entity.1",
                           L"BaseSkirt_Parafianowicz.Entity", L"BaseSkirt_Parafianowicz Class",
                           L"BaseSkirtParafianowiczEntity class", 2003, L"BaseSkirt_Parafianowicz",
                           L"Failed to create skirt.");
};
