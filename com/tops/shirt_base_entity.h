// The shirt base's wrapper (the plug-in's ShirtBase): its twenty-three
// measurements ("DK6" passes the key "dK6"), its base point and normal, and
// the flag and colour of its three layers. The additions "dKopx", "dKot"
// and "dKobt" take the DISPIDs 11 to 13 in that order, which is not the
// order in which the garment files them ("dKot", "dKobt", "dKopx").
#pragma once

#include "family_rows.h"

// Ties the shirt base's ids, property list, interface and class together, with the property list
// as the one place where a measurement is described. The coclass name is pasted into
// CLSID_ShirtBaseEntity and the interface name into IID_IShirtBaseEntity, and the class line
// pastes the same names again, so a rename has to reach all of these lines. The id byte is the
// script's last two digits turned into hexadecimal: 2022 gives 22, which is 0x16 and not 0x22.
VELMORA_WRAPPER_GUIDS(ShirtBaseEntity, IShirtBaseEntity, 0x16);

// A measurement is addressed by its key with slot kNone, while a layer row has a null key and is
// addressed by its slot: the third layer is kLayer3, with DISPID 103 for its flag and 113 for its
// colour. Measurements end at DISPID 25. The bracketed ranges, such as [1 - 1,5] for dK5, are help
// text only, as a row has no column for limits. By their help, dKopx, dKot and dKobt are additions
// to half a girth, not to the whole.
#define VELMORA_SHIRT_BASE_ROWS(ROW)                                                                                  \
  VELMORA_POINT_ROWS(ROW, 1)                                                                                          \
  VELMORA_MEASUREMENT_ROW(ROW, ZWo, 3, L"ZWo", L"wzrost")                                                             \
  VELMORA_MEASUREMENT_ROW(ROW, opx, 4, L"opx", L"obwód klatki piersiowej.")                                           \
  VELMORA_MEASUREMENT_ROW(ROW, ot, 5, L"ot", L"obwód talii.")                                                         \
  VELMORA_MEASUREMENT_ROW(ROW, obt, 6, L"obt", L"obwód bioder z uwzględnieniem wypukłości brzucha.")                  \
  VELMORA_MEASUREMENT_ROW(ROW, DB, 7, L"DB", L"długość bluzki.")                                                      \
  VELMORA_MEASUREMENT_ROW(ROW, DR, 8, L"DR", L"długość rękawa.")                                                      \
  VELMORA_MEASUREMENT_ROW(ROW, Slz, 9, L"Slz", L"szerokość listwy zapięcia.")                                         \
  VELMORA_MEASUREMENT_ROW(ROW, SR, 10, L"SR", L"szerokość dołu rękawa.")                                              \
  VELMORA_MEASUREMENT_ROW(ROW, dKopx, 11, L"dKopx", L"dodatek konstrukcyjny do połowy obwodu klatki piersiowej.")     \
  VELMORA_MEASUREMENT_ROW(ROW, dKot, 12, L"dKot", L"dodatek konstrukcyjny do połowy obwodu talii.")                   \
  VELMORA_MEASUREMENT_ROW(ROW, dKobt, 13, L"dKobt", L"dodatek konstrukcyjny do połowy obwodu bioder.")                \
  VELMORA_MEASUREMENT_ROW(ROW, dK5, 14, L"dK5",                                                                       \
                          L"dodatek konstrukcyjny do długości szwu ramieniowego tyłu [1 - 1,5].")                     \
  VELMORA_MEASUREMENT_ROW(ROW, DK6, 15, L"dK6", L"dodatek konstrukcyjny do łuku podkroju szyi w przodzie [0 - 0,3].") \
  VELMORA_MEASUREMENT_ROW(ROW, ZG1, 16, L"ZG1", L"regulacja długości 1 zaszewki tyłu w górę.")                        \
  VELMORA_MEASUREMENT_ROW(ROW, ZD1, 17, L"ZD1", L"regulacja długości 1 zaszewki tyłu w dół.")                         \
  VELMORA_MEASUREMENT_ROW(ROW, ZG2, 18, L"ZG2", L"regulacja długości 2 zaszewki tyłu w górę.")                        \
  VELMORA_MEASUREMENT_ROW(ROW, ZD2, 19, L"ZD2", L"regulacja długości 2 zaszewki tyłu w dół.")                         \
  VELMORA_MEASUREMENT_ROW(ROW, Kws, 20, L"Kws", L"kołnierz - wysokość stójki.")                                       \
  VELMORA_MEASUREMENT_ROW(ROW, Kwk, 21, L"Kwk", L"kołnierz - wysokość.")                                              \
  VELMORA_MEASUREMENT_ROW(ROW, Kmk, 22, L"Kmk", L"kołnierz - kształt kąta.")                                          \
  VELMORA_MEASUREMENT_ROW(ROW, Mw, 23, L"Mw", L"mankiet - wysokość.")                                                 \
  VELMORA_MEASUREMENT_ROW(ROW, Mor, 24, L"Mor", L"mankiet - obwód.")                                                  \
  VELMORA_MEASUREMENT_ROW(ROW, Mz, 25, L"Mz", L"mankiet - zapięcie.")                                                 \
  VELMORA_THREE_LAYER_ROWS(ROW)

// Hands over the list unexpanded, so names, DISPIDs and help strings come from the rows above. The
// interface name must match the one given to VELMORA_WRAPPER_GUIDS, from which
// IID_IShirtBaseEntity is made.
VELMORA_WRAPPER_INTERFACE(IShirtBaseEntity, VELMORA_SHIRT_BASE_ROWS)

VELMORA_WRAPPER_CLASS(CShirtBaseEntity, ShirtBaseEntity, IShirtBaseEntity, L"ShirtBase.Entity.1", L"ShirtBase.Entity",
                      L"ShirtBase.Entity Class", L"ShirtBaseEntity class", 2022, L"ShirtBase",
                      L"Failed to create Shirt base.");
