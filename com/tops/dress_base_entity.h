// The dress base's wrapper (the plug-in's DressBase): its twenty
// measurements ("dk1", "dt1", "dk2", "DK3" and "DK4" pass the keys "dK1",
// "dT1", "dK2", "dK3" and "dK4"), its base point and normal, and the flag
// and colour of its three layers.
#pragma once

#include "family_rows.h"

// Describes the dress base to COM automation as a row list, from which the interface is built, and
// closes with the plain wrapper class shared with three of the skirts. There is no sleeve layer
// here, so the class needs no garmentSlots table or accessors of its own, although some
// measurements do shape a sleeve. The last argument, 0x1A, is 26 and agrees with the 2026 given to
// the class; the other wrappers pair their numbers the same way (0x12 with 2018), so keep the two
// in step and unique to each garment.
VELMORA_WRAPPER_GUIDS(DressBaseEntity, IDressBaseEntity, 0x1A);

// DISPIDs are local to this interface: ot is 5 here but 6 on the base blouse, and dKopx is 14 here
// but 5 there, so rows cannot be copied between garments without renumbering. Bracketed ranges
// such as [1 - 3] are part of the description text, and the row has no field for limits. The comma
// in [1,3-1,5] does not split the macro's arguments because it sits inside a string literal. Every
// line but the last must end in its backslash, and a // comment inside the list would swallow the
// rows after it.
#define VELMORA_DRESS_BASE_ROWS(ROW)                                                                                 \
  VELMORA_POINT_ROWS(ROW, 1)                                                                                         \
  VELMORA_MEASUREMENT_ROW(ROW, ZWo, 3, L"ZWo", L"wzrost")                                                            \
  VELMORA_MEASUREMENT_ROW(ROW, opx, 4, L"opx", L"obwód klatki piersiowej.")                                          \
  VELMORA_MEASUREMENT_ROW(ROW, ot, 5, L"ot", L"obwód talii.")                                                        \
  VELMORA_MEASUREMENT_ROW(ROW, obt, 6, L"obt", L"obwód bioder z uwzględnieniem wypukłości brzucha")                  \
  VELMORA_MEASUREMENT_ROW(ROW, RvNv, 7, L"RvNv", L"długość ręki")                                                    \
  VELMORA_MEASUREMENT_ROW(ROW, SR, 8, L"SR", L"szerokość rękawa na linii dołu")                                      \
  VELMORA_MEASUREMENT_ROW(ROW, SD, 9, L"SD", L"długość sukni")                                                       \
  VELMORA_MEASUREMENT_ROW(ROW, DD, 10, L"DD", L"dowolny dodatek na przerwę pomiędzy tyłem i przodem")                \
  VELMORA_MEASUREMENT_ROW(ROW, dk1, 11, L"dK1", L"dodatek konstrukcyjny do szwu barkowego tyłu")                     \
  VELMORA_MEASUREMENT_ROW(ROW, dt1, 12, L"dT1", L"dodatek technologiczny do szwu barkowego tyłu na wdanie")          \
  VELMORA_MEASUREMENT_ROW(ROW, dk2, 13, L"dK2", L"dodatek konstrukcyjny do podkroju pachy tyłu -> zakres [1,3-1,5]") \
  VELMORA_MEASUREMENT_ROW(ROW, dKopx, 14, L"dKopx", L"dodatek konstrukcyjny do obwodu w klatce piersiowej")          \
  VELMORA_MEASUREMENT_ROW(ROW, dKot, 15, L"dKot", L"dodatek konstrukcyjny do obwodu talii [1 - 3]")                  \
  VELMORA_MEASUREMENT_ROW(ROW, dKobt, 16, L"dKobt", L"dodatek konstrukcyjny do obwodu bioder [1 - 2]")               \
  VELMORA_MEASUREMENT_ROW(ROW, ZG1, 17, L"ZG1", L"regulacja długości 1 zaszewki tyłu w górę")                        \
  VELMORA_MEASUREMENT_ROW(ROW, ZD1, 18, L"ZD1", L"regulacja długości 1 zaszewki tyłu w dół")                         \
  VELMORA_MEASUREMENT_ROW(ROW, ZG2, 19, L"ZG2", L"regulacja długości 2 zaszewki tyłu w górę")                        \
  VELMORA_MEASUREMENT_ROW(ROW, ZD2, 20, L"ZD2", L"regulacja długości 2 zaszewki tyłu w dół")                         \
  VELMORA_MEASUREMENT_ROW(ROW, DK3, 21, L"dK3", L"regulacja szerokości rękawa na linii łokcia - przód [1 - 1,5]")    \
  VELMORA_MEASUREMENT_ROW(ROW, DK4, 22, L"dK4", L"regulacja szerokości rękawa na linii łokcia - tył [1 - 1,5] ")     \
  VELMORA_THREE_LAYER_ROWS(ROW)

// Adding, renaming or removing a row above changes this interface, so callers compiled against it
// have to be rebuilt with it.
VELMORA_WRAPPER_INTERFACE(IDressBaseEntity, VELMORA_DRESS_BASE_ROWS)

VELMORA_WRAPPER_CLASS(CDressBaseEntity, DressBaseEntity, IDressBaseEntity, L"DressBase.Entity.1", L"DressBase.Entity",
                      L"DressBase.Entity Class", L"DressBaseEntity class", 2026, L"DressBase",
                      L"Failed to create Base dress.");
