// The Parafianowicz trousers' wrapper (the plug-in's
// BaseTrousers_Parafianowicz): its twelve measurements ("dk" passes the key
// "DK"), its base point and normal, and the flag and colour of its three
// layers.
#pragma once

#include "family_rows.h"

// Builds a wrapper from ids, rows, an interface and an identity, each step using names from the
// ones before. Script 2013 gives the id byte 13, or 0x0D. The class line turns its class, coclass
// and interface names into wide texts with L"" #C and the like, so renaming a type also changes
// the text in kIdentity.
VELMORA_WRAPPER_GUIDS(TrousersParafianowiczEntity, ITrousersParafianowiczEntity, 0x0D);

// Names are bare tokens passed on through further macros, so a macro already defined under a short
// name such as SP would be replaced before reaching ROW, while the quoted key would stay as
// written. The three pieces of the help for dk join into one string, used for both get and put.
// DISPIDs run from 3 to 14 before the layers' 101.
#define VELMORA_TROUSERS_PARAFIANOWICZ_ROWS(ROW)                                                               \
  VELMORA_POINT_ROWS(ROW, 1)                                                                                   \
  VELMORA_MEASUREMENT_ROW(ROW, ZWo, 3, L"ZWo", L"wzrost.")                                                     \
  VELMORA_MEASUREMENT_ROW(ROW, ot, 4, L"ot", L"obwód talii.")                                                  \
  VELMORA_MEASUREMENT_ROW(ROW, obt, 5, L"obt", L"obwód bioder z uwzględnieniem wypukłości brzucha.")           \
  VELMORA_MEASUREMENT_ROW(ROW, ZTv, 6, L"ZTv", L"wysokość talii - zewnętrzna długość nogi.")                   \
  VELMORA_MEASUREMENT_ROW(ROW, ZUo, 7, L"ZUo", L"wyskość krocza - wewnętrzna długość nogi.")                   \
  VELMORA_MEASUREMENT_ROW(ROW, ZKo, 8, L"ZKo", L"wysokość kolana (mierzona od podstawy).")                     \
  VELMORA_MEASUREMENT_ROW(ROW, SN, 9, L"SN", L"szerokość nogawki dołem.")                                      \
  VELMORA_MEASUREMENT_ROW(ROW, SP, 10, L"SP", L"szerokość paska.")                                             \
  VELMORA_MEASUREMENT_ROW(ROW, a, 11, L"a", L"szerokość nogawki na linii kolan.")                              \
  VELMORA_MEASUREMENT_ROW(ROW, ZP, 12, L"ZP", L"długość zaszewki przodu.")                                     \
  VELMORA_MEASUREMENT_ROW(ROW, ZT, 13, L"ZT", L"długość zaszewki tyłu.")                                       \
  VELMORA_MEASUREMENT_ROW(ROW, dk, 14, L"DK",                                                                  \
                          L"dodatek konstrukcyjne do wyliczenia zebrania w zaszewkach, na który składa się: "  \
                          L"wyrównanie linii podkroju talii + luz w obwodzi talii + dodatek technologczny do " \
                          L"wszywania paska.")                                                                 \
  VELMORA_THREE_TIGHT_LAYER_ROWS(ROW)

// Only the list's name is given, without (ROW); with parentheses it would expand here instead of
// inside the interface macro.
VELMORA_WRAPPER_INTERFACE(ITrousersParafianowiczEntity, VELMORA_TROUSERS_PARAFIANOWICZ_ROWS)

VELMORA_WRAPPER_CLASS(CTrousersParafianowiczEntity, TrousersParafianowiczEntity, ITrousersParafianowiczEntity,
                      L"BaseTrousers_Parafianowicz.Entity.1", L"BaseTrousers_Parafianowicz.Entity",
                      L"BaseTrousers_Parafianowicz.Entity Class", L"TrousersParafianowiczEntity class", 2013,
                      L"BaseTrousers_Parafianowicz", L"Failed to create Base Trousers.");
