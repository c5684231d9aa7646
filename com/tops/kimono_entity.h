// The kimono's wrapper (the plug-in's Kimono): its twelve measurements (no
// "ot": the kimono has none), its base point and normal, and the flag and
// colour of its three layers; no sleeve flag or colour.
#pragma once

#include "family_rows.h"

VELMORA_WRAPPER_GUIDS(KimonoEntity, IKimonoEntity, 0x15);

#define VELMORA_KIMONO_ROWS(ROW)                                                         \
  VELMORA_POINT_ROWS(ROW, 1)                                                             \
  VELMORA_MEASUREMENT_ROW(ROW, ZWo, 3, L"ZWo", L"wzrost")                                \
  VELMORA_MEASUREMENT_ROW(ROW, opx, 4, L"opx", L"obwód klatki piersiowej")               \
  VELMORA_MEASUREMENT_ROW(ROW, os, 5, L"os", L"obwód szyi")                              \
  VELMORA_MEASUREMENT_ROW(ROW, SyTy, 6, L"SyTy", L"łuk długości pleców do talii")        \
  VELMORA_MEASUREMENT_ROW(ROW, RvRv, 7, L"RvRv", L"łuk szerokości barków")               \
  VELMORA_MEASUREMENT_ROW(ROW, RvNv, 8, L"RvNv", L"długość ręki")                        \
  VELMORA_MEASUREMENT_ROW(ROW, LB, 9, L"LB", L"obniżenie linii barków")                  \
  VELMORA_MEASUREMENT_ROW(ROW, SR, 10, L"SR", L"szerokość rękawa na linii dołu")         \
  VELMORA_MEASUREMENT_ROW(ROW, KNR, 11, L"KNR", L"kąt nachylenia rękawa")                \
  VELMORA_MEASUREMENT_ROW(ROW, PP, 12, L"PP", L"pogłębienie podkroju kimona")            \
  VELMORA_MEASUREMENT_ROW(ROW, SL, 13, L"SL", L"poszerzenie podkroju szyi typu 'łódka'") \
  VELMORA_MEASUREMENT_ROW(ROW, GL, 14, L"GL", L"głębokość podkroju szyi typu 'łódka'")   \
  VELMORA_THREE_LAYER_ROWS(ROW)

VELMORA_WRAPPER_INTERFACE(IKimonoEntity, VELMORA_KIMONO_ROWS)

VELMORA_WRAPPER_CLASS(CKimonoEntity, KimonoEntity, IKimonoEntity, L"Kimono.Entity.1", L"Kimono.Entity",
                      L"Kimono.Entity Class", L"KimonoEntity class", 2021, L"Kimono", L"Failed to create Kimono.");
