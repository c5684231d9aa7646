// The wrapper of the blouse without tucks (the plug-in's BlouseNoTuck): its
// ten measurements ("dKopx" passes the key "DKopx", "SP" passes "Sp"), its
// base point and normal, and the flag and colour of its three layers.
#pragma once

#include "family_rows.h"

VELMORA_WRAPPER_GUIDS(NoTuckEntity, INoTuckEntity, 0x18);

#define VELMORA_NOTUCK_ROWS(ROW)                                                                          \
  VELMORA_POINT_ROWS(ROW, 1)                                                                              \
  VELMORA_MEASUREMENT_ROW(ROW, ZWo, 3, L"ZWo", L"wzrost")                                                 \
  VELMORA_MEASUREMENT_ROW(ROW, opx, 4, L"opx", L"obwód klatki piersiowej")                                \
  VELMORA_MEASUREMENT_ROW(ROW, ot, 5, L"ot", L"obwód talii")                                              \
  VELMORA_MEASUREMENT_ROW(ROW, obt, 6, L"obt", L"obwód bioder")                                           \
  VELMORA_MEASUREMENT_ROW(ROW, dKopx, 7, L"DKopx", L"dodatek konstrukcyjny do obwodu klatki piersiowej")  \
  VELMORA_MEASUREMENT_ROW(ROW, Rv1, 8, L"Rv1", L"obniżenie linii barku tyłu")                             \
  VELMORA_MEASUREMENT_ROW(ROW, Rv2, 9, L"Rv2", L"wydłużenie linii barku w tyle")                          \
  VELMORA_MEASUREMENT_ROW(ROW, SP, 10, L"Sp", L"pogłębienie podkroju szyi w przodzie")                    \
  VELMORA_MEASUREMENT_ROW(ROW, Rvh, 11, L"Rvh", L"regulacja wysokości główki rękawa")                     \
  VELMORA_MEASUREMENT_ROW(ROW, DKr, 12, L"DKr", L"dodatek konstrukcyjny regulujący wysokość kuli rękawa") \
  VELMORA_THREE_LAYER_ROWS(ROW)

VELMORA_WRAPPER_INTERFACE(INoTuckEntity, VELMORA_NOTUCK_ROWS)

VELMORA_WRAPPER_CLASS(CNoTuckEntity, NoTuckEntity, INoTuckEntity, L"NoTuck.Entity.1", L"NoTuck.Entity",
                      L"NoTuck.Entity Class", L"NoTuckEntity class", 2024, L"BlouseNoTuck",
                      L"Failed to create NoTuck blouse.");
