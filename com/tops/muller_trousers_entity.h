// The Muller trousers' wrapper (the plug-in's BaseTrousers_Muller): its
// twenty-seven measurements ("ob" passes the key "ob.", "dk1" passes "DK1"),
// its base point and normal, and the flag and colour of its three layers.
#pragma once

#include "family_rows.h"

// Describes one COM wrapper almost wholly as data: two GUIDs, a macro list of properties, an
// interface built from that list, and a class that adds the registration data. The last GUID byte
// follows the registry script: 2012 ends in 12, which is 0x0C, so the class id ends in 00010C and
// the interface id in 00020C. The order of the parts matters, because the class takes the
// addresses of both GUIDs and the interface type as template arguments. VELMORA_WRAPPER_CLASS also
// fixes the owner step of the creation as kInCreation.
VELMORA_WRAPPER_GUIDS(MullerTrousersEntity, IMullerTrousersEntity, 0x0C);

// Each row reaches ROW as ten columns: ob becomes ROW(kMeasurement, ob, 4, L"ob.", 1.0, kGetPut,
// kNone, 2, help, help), and the scale 1.0 leaves the entity's number unchanged. Measurements fill
// DISPIDs 3 to 29 and layers start at 101, so 30 to 100 are unused here. Automation clients may
// keep a DISPID, so a new row needs an unused number and existing rows must keep theirs. Long help
// texts are adjacent literals that the compiler joins, hence the blank before a first piece's
// closing quote. The tight layer rows differ from VELMORA_THREE_LAYER_ROWS only in help text.
#define VELMORA_MULLER_TROUSERS_ROWS(ROW)                                                                             \
  VELMORA_POINT_ROWS(ROW, 1)                                                                                          \
  VELMORA_MEASUREMENT_ROW(ROW, ot, 3, L"ot", L"obwód talii.")                                                         \
  VELMORA_MEASUREMENT_ROW(ROW, ob, 4, L"ob.", L"obwód bioder.")                                                       \
  VELMORA_MEASUREMENT_ROW(ROW, obp, 5, L"obp", L"szerokość bioder dla przedniej nogawki.")                            \
  VELMORA_MEASUREMENT_ROW(ROW, obt, 6, L"obt", L"szerokość biodr dla tylnej nogawki.")                                \
  VELMORA_MEASUREMENT_ROW(ROW, ZTv, 7, L"ZTv", L"zewnętrzna długość nogi.")                                           \
  VELMORA_MEASUREMENT_ROW(ROW, ZUo, 8, L"ZUo", L"wewnętrzna długość nogi.")                                           \
  VELMORA_MEASUREMENT_ROW(ROW, ND, 9, L"ND", L"obwód dołu nogawki.")                                                  \
  VELMORA_MEASUREMENT_ROW(ROW, WT, 10, L"WT", L"wysokość linii talii.")                                               \
  VELMORA_MEASUREMENT_ROW(ROW, WS, 11, L"WS",                                                                         \
                          L"wysokość siedzenia (wymiar od linii talii do podstawy na siedząco, lub wg tabeli "        \
                          L"wymiarów Mullera).")                                                                      \
  VELMORA_MEASUREMENT_ROW(ROW, WD, 12, L"WD", L"wysokość linii dołu.")                                                \
  VELMORA_MEASUREMENT_ROW(ROW, dk1, 13, L"DK1", L"dodatek konstrukcyjny do szerokości podkroju przodu.")              \
  VELMORA_MEASUREMENT_ROW(ROW, WPD, 14, L"WPD",                                                                       \
                          L"wysokość prostopadłości nogawek na dole (kąt prosty od linii dołu).")                     \
  VELMORA_MEASUREMENT_ROW(ROW, MPP1, 15, L"MPP1",                                                                     \
                          L"modelowanie podkroju przodu na wysokości linii talii (odchylenie środka przodu spodni).") \
  VELMORA_MEASUREMENT_ROW(ROW, MPP2, 16, L"MPP2",                                                                     \
                          L"modelowanie podkroju przodu na wysokości linii talii (podwyższenie środka przodu "        \
                          L"spodni).")                                                                                \
  VELMORA_MEASUREMENT_ROW(ROW, MLT, 17, L"MLT", L"modelowanie linii talii.")                                          \
  VELMORA_MEASUREMENT_ROW(ROW, GZP, 18, L"GZP", L"głębokość zaszewki przodu.")                                        \
  VELMORA_MEASUREMENT_ROW(ROW, DT, 19, L"DT", L"dodatek technologiczny dla wdawania podczas wszywania paska.")        \
  VELMORA_MEASUREMENT_ROW(ROW, DK3, 20, L"DK3",                                                                       \
                          L"dodatek konstrukcyjny do podwyższenia łuku biodrowego na linii talii.")                   \
  VELMORA_MEASUREMENT_ROW(ROW, MLK, 21, L"MLK", L"modelowanie nogawki na linii kolan.")                               \
  VELMORA_MEASUREMENT_ROW(ROW, ZP, 22, L"ZP", L"długość zaszewki przodu.")                                            \
  VELMORA_MEASUREMENT_ROW(ROW, LZT, 23, L"LZT", L"odchylenie linii środka tyłu - liia zaprasowania (kant).")          \
  VELMORA_MEASUREMENT_ROW(ROW, LBT, 24, L"LBT", L"wyznaznie pozycji linii bioder na tylnej nogawce.")                 \
  VELMORA_MEASUREMENT_ROW(ROW, DK4, 25, L"DK4",                                                                       \
                          L"dodatek konstrukcyjny do wysokości szczytu podkroju tylnej części nogawki (w zalezności " \
                          L"od kształtu pośladków).")                                                                 \
  VELMORA_MEASUREMENT_ROW(ROW, MPT, 26, L"MPT", L"modelowanie podkroju tyłu na wysokości linii talii.")               \
  VELMORA_MEASUREMENT_ROW(ROW, GZT, 27, L"GZT", L"głębokość zaszewki tyłu.")                                          \
  VELMORA_MEASUREMENT_ROW(ROW, ZT, 28, L"ZT", L"długość zaszewki tyłu.")                                              \
  VELMORA_MEASUREMENT_ROW(ROW, DK6, 29, L"DK6", L"dodatek konstrukcyjny długości wewnętrznej linii nogawki tyłu.")    \
  VELMORA_THREE_TIGHT_LAYER_ROWS(ROW)

// The list is passed by its bare name: a function-like macro is not expanded until parentheses
// follow it, so the receiving macro can apply it with a ROW of its own. A property added to the
// list therefore needs no second edit here. This line has to stay above the class, which names
// IMullerTrousersEntity as a template argument.
VELMORA_WRAPPER_INTERFACE(IMullerTrousersEntity, VELMORA_MULLER_TROUSERS_ROWS)

VELMORA_WRAPPER_CLASS(CMullerTrousersEntity, MullerTrousersEntity, IMullerTrousersEntity,
                      L"BaseTrousers_Muller.Entity.1", L"BaseTrousers_Muller.Entity",
                      L"BaseTrousers_Muller.Entity Class", L"MullerTrousersEntity class", 2012, L"BaseTrousers_Muller",
                      L"Failed to create Base Trousers.");
