// The banana skirt's wrapper (the plug-in's Skirt_Banana): its five
// measurements ("DS" passes the key "DS."), its base point and normal, and
// the flag and colour of its first two layers.
#pragma once

#include "family_rows.h"

VELMORA_WRAPPER_GUIDS(BananaSkirtEntity, IBananaSkirtEntity, 0x0A);

#define VELMORA_BANANA_SKIRT_ROWS(ROW)                                                                              \
  VELMORA_POINT_ROWS(ROW, 1)                                                                                        \
  VELMORA_MEASUREMENT_ROW(ROW, ZWo, 3, L"ZWo", L"wzrost")                                                           \
  VELMORA_MEASUREMENT_ROW(ROW, ot, 4, L"ot", L"obwód talii.")                                                       \
  VELMORA_MEASUREMENT_ROW(ROW, obt, 5, L"obt", L"obwód bioder.")                                                    \
  VELMORA_MEASUREMENT_ROW(ROW, obt2, 6, L"obt2",                                                                    \
                          L"obwód nad biodrami (obwód mierzyć pomiędzy obwodem talii a obwodem bioder właściwym).") \
  VELMORA_MEASUREMENT_ROW(ROW, DS, 7, L"DS.", L"długość spódnicy.")                                                 \
  VELMORA_TWO_LAYER_ROWS(ROW)

VELMORA_WRAPPER_INTERFACE(IBananaSkirtEntity, VELMORA_BANANA_SKIRT_ROWS)

VELMORA_WRAPPER_CLASS(CBananaSkirtEntity, BananaSkirtEntity, IBananaSkirtEntity, L"Banana_Skirt.Entity.1",
                      L"Banana_Skirt.Entity", L"Banana_Skirt.Entity Class", L"BananaSkirtEntity class", 2010,
                      L"Skirt_Banana", L"Failed to create skirt.");
