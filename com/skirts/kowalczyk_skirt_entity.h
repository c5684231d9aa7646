// The wrapper of the base skirt by the Kowalczyk method (the plug-in's
// BaseSkirt_Kowalczyk): its four measurements ("ZW" for the height), eight
// get-only values, the base point and normal in the host's category, and
// the three layers. Six of the get-only values read the entity's
// measurement under their own names, which the garment neither files nor
// derives (0.0 unless set); HTy and HTx pass an empty name, so they read
// 0.0.
#pragma once

#include "family_rows.h"

VELMORA_WRAPPER_GUIDS(BaseSkirtKowalczykEntity, IBaseSkirtKowalczykEntity, 0x05);

#define VELMORA_KOWALCZYK_SKIRT_ROWS(ROW)                                                                  \
  VELMORA_POINT_ROWS(ROW, -25)                                                                             \
  VELMORA_HEIGHT_ROW(ROW, ZW)                           \
  VELMORA_MEASUREMENT_ROW(ROW, ot, 4, L"ot", L"obwód pasa.")                                               \
  VELMORA_MEASUREMENT_ROW(ROW, ob, 5, L"ob", L"obwód obwód bioder.")                                       \
  VELMORA_MEASUREMENT_ROW(ROW, dk1, 6, L"dk1",                                                             \
                          L"dodatek konstrukcyjny długości spódnicy, gdzie wartość 0mm odpowiada "         \
                          L"wysokości linii dołu spódnicy na linii kolan")                                 \
  VELMORA_GET_ONLY_MEASUREMENT_ROW(ROW, TB, 7, L"TB", L"wysokość linii bioder")                            \
  VELMORA_GET_ONLY_MEASUREMENT_ROW(ROW, TD, 8, L"TD", L"długość spódnicy")                                 \
  VELMORA_GET_ONLY_MEASUREMENT_ROW(ROW, ByBx, 9, L"ByBx", L"szerokość spódnicy na linii bioder")           \
  VELMORA_GET_ONLY_MEASUREMENT_ROW(ROW, ByB, 10, L"ByB", L"szerokość tyłu spódnicy na linii bioder")       \
  VELMORA_GET_ONLY_MEASUREMENT_ROW(ROW, ByB1, 11, L"ByB1", L"umiejcowienie zaszewki tyłu")                 \
  VELMORA_GET_ONLY_MEASUREMENT_ROW(ROW, ByB2, 12, L"ByB2", L"umiejcowienie zaszewki przodu")               \
  VELMORA_GET_ONLY_MEASUREMENT_ROW(ROW, HTy, 13, L"", L"długość zaszewki w tyle")                          \
  VELMORA_GET_ONLY_MEASUREMENT_ROW(ROW, HTx, 14, L"", L"długość zaszewki w przodzie")                      \
  VELMORA_THREE_LAYER_ROWS(ROW)

VELMORA_WRAPPER_INTERFACE(IBaseSkirtKowalczykEntity, VELMORA_KOWALCZYK_SKIRT_ROWS)

VELMORA_WRAPPER_CLASS(CBaseSkirtKowalczykEntity, BaseSkirtKowalczykEntity, IBaseSkirtKowalczykEntity,
                      L"BaseSkirt_Kowalczyk.Entity.1", L"BaseSkirt_Kowalczyk.Entity",
                      L"BaseSkirt_Kowalczyk Class", L"BaseSkirtKowalczykEntity class", 2005,
                      L"BaseSkirt_Kowalczyk", L"Failed to create skirt.");
