// The simple blouse's wrapper (the plug-in's BlouseSimple): its twelve
// measurements ("dk1" and "dk2" pass the keys "dK1" and "dK2", "DK3" and
// "DK4" pass "dK3" and "dK4"), its base point and normal, the flag and
// colour of its three layers, and its sleeve flag and colour (VisSleeve,
// SleeveColor): the fourth layer, reached through the garment's own class.
#pragma once

#include "blouse_sleeve.h"

VELMORA_WRAPPER_GUIDS(BlouseSimpleEntity, IBlouseSimpleEntity, 0x11);

#define VELMORA_BLOUSE_SIMPLE_ROWS(ROW)                                                                    \
  VELMORA_POINT_ROWS(ROW, 1)                                                                               \
  VELMORA_MEASUREMENT_ROW(ROW, ZWo, 3, L"ZWo", L"wzrost")                                                  \
  VELMORA_MEASUREMENT_ROW(ROW, opx, 4, L"opx", L"obwód obwód klatki piersiowej.")                          \
  VELMORA_MEASUREMENT_ROW(ROW, ot, 5, L"ot", L"obwód talii.")                                              \
  VELMORA_MEASUREMENT_ROW(ROW, obt, 6, L"obt", L"obwód bioder.")                                           \
  VELMORA_MEASUREMENT_ROW(ROW, RvRv, 7, L"RvRv", L"szerokość ramion.")                                     \
  VELMORA_MEASUREMENT_ROW(ROW, dk1, 8, L"dK1", L"obniżenie szwu barkowego tyłu.")                          \
  VELMORA_MEASUREMENT_ROW(ROW, dk2, 9, L"dK2", L"umiejscowienie zaszewki w szwie barkowym.")               \
  VELMORA_MEASUREMENT_ROW(ROW, DK3, 10, L"dK3", L"wyznaczenie linii dołu bluzki (pomiar od linii talii.")  \
  VELMORA_MEASUREMENT_ROW(ROW, DK4, 11, L"dK4", L"odległość szwu rękawa od linii środka")                  \
  VELMORA_MEASUREMENT_ROW(ROW, RX1, 12, L"RX1",                                                            \
                          L"promień okręgu dla punktu szczytu piersiwego, określający skrócenie zaszewki") \
  VELMORA_MEASUREMENT_ROW(ROW, RvN, 13, L"RvN", L"długość rękawa")                                         \
  VELMORA_MEASUREMENT_ROW(ROW, SDR, 14, L"SDR", L"szerokość dołu rękawa")                                  \
  VELMORA_SLEEVE_LAYER_ROWS(ROW)

VELMORA_WRAPPER_INTERFACE(IBlouseSimpleEntity, VELMORA_BLOUSE_SIMPLE_ROWS)

VELMORA_SLEEVE_WRAPPER_CLASS(CBlouseSimpleEntity, BlouseSimpleEntity, IBlouseSimpleEntity, L"BlouseSimple.Entity.1",
                             L"BlouseSimple.Entity", L"BlouseSimple.Entity Class", L"BlouseSimpleEntity class", 2017,
                             L"BlouseSimple", L"Failed to create Simple Blouse.");
