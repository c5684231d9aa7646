// The Aldrich trousers' wrapper (the plug-in's BaseTrousers_Aldrich): its six
// measurements ("ob" passes the key "ob."), its base point and normal, and
// the flag and colour of its three layers.
#pragma once

#include "family_rows.h"

// Defines the ids, the property list and the interface, then a class whose own body holds just its
// identity. The id byte 0x0E is 14, from script 2014. Other behaviour comes from the family
// template, which receives the class itself as its first argument.
VELMORA_WRAPPER_GUIDS(TrousersAldrichEntity, ITrousersAldrichEntity, 0x0E);

// DISPIDs belong to this list alone: WS is 6 here but 11 in the Muller list, so a number must not
// be carried from one wrapper to another. Commas inside a help literal do not split the macro's
// arguments.
#define VELMORA_TROUSERS_ALDRICH_ROWS(ROW)                                                                       \
  VELMORA_POINT_ROWS(ROW, 1)                                                                                     \
  VELMORA_MEASUREMENT_ROW(ROW, ot, 3, L"ot", L"obwód talii.")                                                    \
  VELMORA_MEASUREMENT_ROW(ROW, ob, 4, L"ob.", L"obwód bioder.")                                                  \
  VELMORA_MEASUREMENT_ROW(ROW, WB, 5, L"WB", L"wysokość linii bioder (mierzona od linii talii)")                 \
  VELMORA_MEASUREMENT_ROW(ROW, WS, 6, L"WS",                                                                     \
                          L"wysokość siedzenia (mierzona od linii talii do podstawy, na siedząco, lub z tabeli " \
                          L"wymiarów wg W. Aldrich)")                                                            \
  VELMORA_MEASUREMENT_ROW(ROW, ZTv, 7, L"ZTv", L"zewnętrzna długość nogawki")                                    \
  VELMORA_MEASUREMENT_ROW(ROW, SN, 8, L"SN", L"szerokość dołu nogawki")                                          \
  VELMORA_THREE_LAYER_ROWS(ROW)

// Comes after the list for reading order, but before the class by need, since the class uses
// ITrousersAldrichEntity as a template argument.
VELMORA_WRAPPER_INTERFACE(ITrousersAldrichEntity, VELMORA_TROUSERS_ALDRICH_ROWS)

VELMORA_WRAPPER_CLASS(CTrousersAldrichEntity, TrousersAldrichEntity, ITrousersAldrichEntity,
                      L"BaseTrousers_Aldrich.Entity.1", L"BaseTrousers_Aldrich.Entity",
                      L"BaseTrousers_Aldrich.Entity Class", L"TrousersAldrichEntity class", 2014,
                      L"BaseTrousers_Aldrich", L"Failed to create Base Trousers.");
