// The leggings' wrapper (the plug-in's Leggins): its fourteen measurements
// ("ob" passes the key "ob.", "dk1", "dk2" and "DK3" pass "dK1", "dK2" and
// "dK3", "DT" passes "dT"), its base point and normal, and the flag and
// colour of its first two layers only (the garment draws nothing on its
// third). "Shrink" is shown in percent: the entity keeps a fraction, so the
// client's value is the entity's times 100.
#pragma once

#include "family_rows.h"

VELMORA_WRAPPER_GUIDS(TrousersLegginsEntity, ITrousersLegginsEntity, 0x0F);

#define VELMORA_TROUSERS_LEGGINS_ROWS(ROW)                                                                            \
  VELMORA_POINT_ROWS(ROW, 1)                                                                                          \
  VELMORA_MEASUREMENT_ROW(ROW, ot, 3, L"ot", L"obwód talii.")                                                         \
  VELMORA_MEASUREMENT_ROW(ROW, ob, 4, L"ob.", L"obwód bioder.")                                                       \
  VELMORA_MEASUREMENT_ROW(ROW, ol, 5, L"ol", L"obwód łydki.")                                                         \
  VELMORA_MEASUREMENT_ROW(ROW, oh, 6, L"oh", L"obwód kostki.")                                                        \
  VELMORA_MEASUREMENT_ROW(ROW, ZTv, 7, L"ZTv", L"zewnętrzna długość nogi.")                                           \
  VELMORA_MEASUREMENT_ROW(ROW, ZUo, 8, L"ZUo", L"wewnętrzna długość nogi.")                                           \
  VELMORA_MEASUREMENT_ROW(ROW, WS, 9, L"WS",                                                                          \
                          L"wysokość siedzenia (wymiar od linii talii do podstawy na siedząco, lub z listy wymiarów " \
                          L"wg Mullera).")                                                                            \
  VELMORA_MEASUREMENT_ROW(ROW, WL, 10, L"WL",                                                                         \
                          L"wysokość łydki (mierzona od linii kolan; miejsce nawiększego obwodu).")                   \
  VELMORA_MEASUREMENT_ROW(ROW, WD, 11, L"WD", L"wysokość dołu nogawki (mierzona od podstawy).")                       \
  VELMORA_MEASUREMENT_ROW(ROW, dk1, 12, L"dK1", L"dodatek konstrukcyjny do szerokości podkroju przodu.")              \
  VELMORA_MEASUREMENT_ROW(ROW, dk2, 13, L"dK2", L"szczyt podkroju tyłu na linii talii.")                              \
  VELMORA_MEASUREMENT_ROW(ROW, DK3, 14, L"dK3", L"podyższenie łuku biodrowego.")                                      \
  VELMORA_MEASUREMENT_ROW(ROW, DT, 15, L"dT", L"dodatek technologiczny na wyskość gumy w talii.")                     \
  VELMORA_SCALED_MEASUREMENT_ROW(ROW, Shrink, 16, L"Shrink", 100.0, L"wykurcz na elastyczność podaj wartość w % .")   \
  VELMORA_TWO_LAYER_ROWS(ROW)

VELMORA_WRAPPER_INTERFACE(ITrousersLegginsEntity, VELMORA_TROUSERS_LEGGINS_ROWS)

VELMORA_WRAPPER_CLASS(CTrousersLegginsEntity, TrousersLegginsEntity, ITrousersLegginsEntity, L"Leggins.Entity.1",
                      L"Leggins.Entity", L"Leggins.Entity Class", L"TrousersLegginsEntity class", 2015, L"Leggins",
                      L"Failed to create Leggins.");
