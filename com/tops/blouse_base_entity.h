// The base blouse's wrapper (the plug-in's BlouseBase): its twenty-three
// measurements ("dk1" passes the key "dK1", "szp", "szt" and "swb" pass
// "SZP", "SZT" and "SWB", "DK3" and "DK4" pass "dK3" and "dK4"), its base
// point and normal, the flag and colour of its three layers, and its sleeve
// flag and colour (VisSleeve, SleeveColor): the fourth layer, reached
// through the garment's own class.
#pragma once

#include "blouse_sleeve.h"

// Exposes the base blouse to COM automation: one row list yields the interface, and the class
// macro after it adds the identity and the sleeve accessors. A read of VisSleeve calls
// getProperty(104), whose slot in the class's garmentSlots table is sleeveVisible, which casts the
// entity to the four-layer blouse type. That static_cast makes no run-time check, so it relies on
// the entity being opened as the garment's own class, which the table names through getGridClass.
// The list must be defined before the interface, and the interface before the class that overrides
// its members.
VELMORA_WRAPPER_GUIDS(BlouseBaseEntity, IBlouseBaseEntity, 0x12);

// A measurement row holds the property name, its DISPID, the key passed for the value and the
// description. Name and key are separate because they can differ in case: DISPID 13 is the
// property dk1 over the key dK1. The measurements fill 3 to 25 without a gap. Give a new one an
// unused number instead of shifting the others, since automation clients can bind to the number
// itself. The sleeve rows must stay, because the class marks its four sleeve accessors override
// and would not compile against an interface that lacks them.
#define VELMORA_BLOUSE_BASE_ROWS(ROW)                                                                                \
  VELMORA_POINT_ROWS(ROW, 1)                                                                                         \
  VELMORA_MEASUREMENT_ROW(ROW, ZWo, 3, L"ZWo", L"wzrost")                                                            \
  VELMORA_MEASUREMENT_ROW(ROW, opx, 4, L"opx", L"obwód klatki piersiowej")                                           \
  VELMORA_MEASUREMENT_ROW(ROW, dKopx, 5, L"dKopx",                                                                   \
                          L"dodatek konstrukcyjny do obwodu klatki piersiowej przeznaczony na luz odzieżowy")        \
  VELMORA_MEASUREMENT_ROW(ROW, ot, 6, L"ot", L"obwód talii.")                                                        \
  VELMORA_MEASUREMENT_ROW(ROW, obt, 7, L"obt", L"obwód bioder z uwzględnieniem wypukłości brzucha")                  \
  VELMORA_MEASUREMENT_ROW(ROW, dKobt, 8, L"dKobt",                                                                   \
                          L"dodatek konstrukcyjny do obwodu bioder przeznaczony na luz odzieżowy")                   \
  VELMORA_MEASUREMENT_ROW(ROW, SyTy, 9, L"SyTy", L"łuk długości pleców")                                             \
  VELMORA_MEASUREMENT_ROW(ROW, SySvXp, 10, L"SySvXp", L"łuk długości przodu do piersi")                              \
  VELMORA_MEASUREMENT_ROW(ROW, SySvXpTp, 11, L"SySvXpTp", L"łuk długości przodu przez piersi")                       \
  VELMORA_MEASUREMENT_ROW(ROW, os, 12, L"os", L"obwód szyi")                                                         \
  VELMORA_MEASUREMENT_ROW(ROW, dk1, 13, L"dK1", L"dodatek konstrukcyjny do szerokości międzypiersiowej")             \
  VELMORA_MEASUREMENT_ROW(ROW, dKpp, 14, L"dKpp", L"dodatek konstrukcyjny na pogłębienie pachy")                     \
  VELMORA_MEASUREMENT_ROW(ROW, DB, 15, L"DB", L"długość wyrobu odzieżowego")                                         \
  VELMORA_MEASUREMENT_ROW(ROW, szp, 16, L"SZP", L"szerokość zszewki w przodzie na linii talii")                      \
  VELMORA_MEASUREMENT_ROW(ROW, szt, 17, L"SZT", L"szerokość zszewki w tyle na linii talii")                          \
  VELMORA_MEASUREMENT_ROW(ROW, swb, 18, L"SWB", L"szerokość wcięcia bocznego na linii talii")                        \
  VELMORA_MEASUREMENT_ROW(ROW, ZPD, 19, L"ZPD", L"regulacja długości zaszewki przodu w dół")                         \
  VELMORA_MEASUREMENT_ROW(ROW, ZTG, 20, L"ZTG", L"regulacja długości zaszewki tyłu w górę")                          \
  VELMORA_MEASUREMENT_ROW(ROW, ZTD, 21, L"ZTD", L"regulacja długości zaszewki tyłu w dół")                           \
  VELMORA_MEASUREMENT_ROW(ROW, RvNv, 22, L"RvNv", L"długość ręki")                                                   \
  VELMORA_MEASUREMENT_ROW(ROW, DK3, 23, L"dK3", L"dodatek konstrukcyjny do długości rękawa")                         \
  VELMORA_MEASUREMENT_ROW(ROW, DK4, 24, L"dK4", L"dodatek konstrukcyjny do szerokości rękawa")                       \
  VELMORA_MEASUREMENT_ROW(ROW, dK5, 25, L"dK5",                                                                      \
                          L"wielkość zwęźająca szerokość rękawa na linii dołu, względem szerokości na linii łokcia") \
  VELMORA_SLEEVE_LAYER_ROWS(ROW)

// The list is passed by name alone: a function-like macro is not expanded until parentheses follow
// it, so the interface macro can supply its own ROW.
VELMORA_WRAPPER_INTERFACE(IBlouseBaseEntity, VELMORA_BLOUSE_BASE_ROWS)

VELMORA_SLEEVE_WRAPPER_CLASS(CBlouseBaseEntity, BlouseBaseEntity, IBlouseBaseEntity, L"BlouseBase.Entity.1",
                             L"BlouseBase.Entity", L"BlouseBase.Entity Class", L"BlouseBaseEntity class", 2018,
                             L"BlouseBase", L"Failed to create Base blouse.");
