// The jeans' wrapper (the plug-in's Jeans): its thirteen measurements ("dk"
// passes the key "DK" and stands between "SN" and "a", as the garment files
// it), its base point and normal, and the flag and colour of its three
// layers.
#pragma once

#include "family_rows.h"

VELMORA_WRAPPER_GUIDS(TrousersJeansEntity, ITrousersJeansEntity, 0x10);

#define VELMORA_TROUSERS_JEANS_ROWS(ROW)                                                     \
  VELMORA_POINT_ROWS(ROW, 1)                                                                 \
  VELMORA_MEASUREMENT_ROW(ROW, ZWo, 3, L"ZWo", L"wzrost")                                    \
  VELMORA_MEASUREMENT_ROW(ROW, ot, 4, L"ot", L"obwód talii.")                                \
  VELMORA_MEASUREMENT_ROW(ROW, obt, 5, L"obt", L"obwód bioder.")                             \
  VELMORA_MEASUREMENT_ROW(ROW, ZTv, 6, L"ZTv", L"wysokość talii - zewnętrzna długość nogi.") \
  VELMORA_MEASUREMENT_ROW(ROW, ZUo, 7, L"ZUo", L"wyskość krocza - wewnętrzna długość nogi.") \
  VELMORA_MEASUREMENT_ROW(ROW, ZKo, 8, L"ZKo", L"wysokość kolana (mierzona od podstawy).")   \
  VELMORA_MEASUREMENT_ROW(ROW, SN, 9, L"SN", L"szerokość nogawki dołem.")                    \
  VELMORA_MEASUREMENT_ROW(ROW, dk, 10, L"DK", L"wielkość wcięcia środka tyłu.")              \
  VELMORA_MEASUREMENT_ROW(ROW, a, 11, L"a", L"szerokość nogawki na linii kolan")             \
  VELMORA_MEASUREMENT_ROW(ROW, SKT, 12, L"SKT", L"szerokość kieszeni tyłu.")                 \
  VELMORA_MEASUREMENT_ROW(ROW, PKT, 13, L"PKT", L"położenie kieszeni tyłu.")                 \
  VELMORA_MEASUREMENT_ROW(ROW, SKP, 14, L"SKP", L"szerokość kieszeni przodu")                \
  VELMORA_MEASUREMENT_ROW(ROW, GKP, 15, L"GKP", L"głębokość kieszeni przodu.")               \
  VELMORA_THREE_LAYER_ROWS(ROW)

VELMORA_WRAPPER_INTERFACE(ITrousersJeansEntity, VELMORA_TROUSERS_JEANS_ROWS)

VELMORA_WRAPPER_CLASS(CTrousersJeansEntity, TrousersJeansEntity, ITrousersJeansEntity, L"Jeans.Entity.1",
                      L"Jeans.Entity", L"Jeans.Entity Class", L"TrousersJeansEntity class", 2016, L"Jeans",
                      L"Failed to create Jeans.");
