// The wrapper of the base skirt by the Parafianowicz method (the plug-in's
// BaseSkirt_Parafianowicz): eight of its nine measurements ("dkB" has no
// property), each under its own name, the base point and normal in the
// host's category, and the three layers.
#pragma once

#include "family_rows.h"

VELMORA_WRAPPER_GUIDS(BaseSkirtParafianowiczEntity, IBaseSkirtParafianowiczEntity, 0x03);

#define VELMORA_PARAFIANOWICZ_SKIRT_ROWS(ROW)                                                           \
  VELMORA_POINT_ROWS(ROW, -25)                                                                          \
  VELMORA_HEIGHT_ROW(ROW, ZWo)                      \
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

VELMORA_WRAPPER_CLASS(CBaseSkirtParafianowiczEntity, BaseSkirtParafianowiczEntity, IBaseSkirtParafianowiczEntity,
                      L"BaseSkirt_Parafianowicz.Entity.1", L"BaseSkirt_Parafianowicz.Entity",
                      L"BaseSkirt_Parafianowicz Class", L"BaseSkirtParafianowiczEntity class", 2003,
                      L"BaseSkirt_Parafianowicz", L"Failed to create skirt.");
