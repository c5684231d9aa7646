// The Parafianowicz trousers' wrapper (the plug-in's
// BaseTrousers_Parafianowicz): its twelve measurements ("dk" passes the key
// "DK"), its base point and normal, and the flag and colour of its three
// layers.
#pragma once

#include "garment_wrapper.h"

// {8D1F3A60-2C4B-4E5D-9A71-3B6E5F00010D}
inline constexpr CLSID CLSID_TrousersParafianowiczEntity{
    0x8D1F3A60, 0x2C4B, 0x4E5D, {0x9A, 0x71, 0x3B, 0x6E, 0x5F, 0x00, 0x01, 0x0D}};
// {8D1F3A60-2C4B-4E5D-9A71-3B6E5F00020D}
inline constexpr IID IID_ITrousersParafianowiczEntity{
    0x8D1F3A60, 0x2C4B, 0x4E5D, {0x9A, 0x71, 0x3B, 0x6E, 0x5F, 0x00, 0x02, 0x0D}};

// kind, name, DISPID, key, scale, access, slot, category, help of the get, help of the put
#define VELMORA_TROUSERS_PARAFIANOWICZ_ROWS(ROW)                                                                      \
  ROW(kBase, Base, 1, nullptr, 1.0, kGetPut, kNone, 1, L"Get base.", L"Get base.")                                    \
  ROW(kNormal, Normal, 2, nullptr, 1.0, kGetPut, kNone, 1, L"Get normal .", L"Get normal.")                           \
  ROW(kMeasurement, ZWo, 3, L"ZWo", 1.0, kGetPut, kNone, 2, L"wzrost.", L"wzrost.")                                   \
  ROW(kMeasurement, ot, 4, L"ot", 1.0, kGetPut, kNone, 2, L"obwód talii.", L"obwód talii.")                           \
  ROW(kMeasurement, obt, 5, L"obt", 1.0, kGetPut, kNone, 2, L"obwód bioder z uwzględnieniem wypukłości brzucha.",     \
      L"obwód bioder z uwzględnieniem wypukłości brzucha.")                                                           \
  ROW(kMeasurement, ZTv, 6, L"ZTv", 1.0, kGetPut, kNone, 2, L"wysokość talii - zewnętrzna długość nogi.",             \
      L"wysokość talii - zewnętrzna długość nogi.")                                                                   \
  ROW(kMeasurement, ZUo, 7, L"ZUo", 1.0, kGetPut, kNone, 2, L"wyskość krocza - wewnętrzna długość nogi.",             \
      L"wyskość krocza - wewnętrzna długość nogi.")                                                                   \
  ROW(kMeasurement, ZKo, 8, L"ZKo", 1.0, kGetPut, kNone, 2, L"wysokość kolana (mierzona od podstawy).",               \
      L"wysokość kolana (mierzona od podstawy).")                                                                     \
  ROW(kMeasurement, SN, 9, L"SN", 1.0, kGetPut, kNone, 2, L"szerokość nogawki dołem.", L"szerokość nogawki dołem.")   \
  ROW(kMeasurement, SP, 10, L"SP", 1.0, kGetPut, kNone, 2, L"szerokość paska.", L"szerokość paska.")                  \
  ROW(kMeasurement, a, 11, L"a", 1.0, kGetPut, kNone, 2, L"szerokość nogawki na linii kolan.",                        \
      L"szerokość nogawki na linii kolan.")                                                                           \
  ROW(kMeasurement, ZP, 12, L"ZP", 1.0, kGetPut, kNone, 2, L"długość zaszewki przodu.", L"długość zaszewki przodu.")  \
  ROW(kMeasurement, ZT, 13, L"ZT", 1.0, kGetPut, kNone, 2, L"długość zaszewki tyłu.", L"długość zaszewki tyłu.")      \
  ROW(kMeasurement, dk, 14, L"DK", 1.0, kGetPut, kNone, 2,                                                            \
      L"dodatek konstrukcyjne do wyliczenia zebrania w zaszewkach, na który składa się: wyrównanie linii "            \
      L"podkroju talii + luz w obwodzi talii + dodatek technologczny do wszywania paska.",                            \
      L"dodatek konstrukcyjne do wyliczenia zebrania w zaszewkach, na który składa się: wyrównanie linii "            \
      L"podkroju talii + luz w obwodzi talii + dodatek technologczny do wszywania paska.")                            \
  ROW(kVisibility, VisConstruction, 101, nullptr, 1.0, kGetPut, kLayer1, 4, L"Włącz/Wyłącz konstrukcję ",             \
      L"Włącz/Wyłącz konstrukcję ")                                                                                   \
  ROW(kVisibility, VisFront, 102, nullptr, 1.0, kGetPut, kLayer2, 4, L"Włącz/Wyłącz przód", L"Włącz/Wyłącz przód")    \
  ROW(kVisibility, VisBack, 103, nullptr, 1.0, kGetPut, kLayer3, 4, L"Włącz/Wyłącz tył", L"Włącz/Wyłącz tył")         \
  ROW(kColor, ConstructionColor, 111, nullptr, 1.0, kGetPut, kLayer1, 4, L"Kolor konstrukcji.",                       \
      L"Kolor konstrukcji.")                                                                                          \
  ROW(kColor, FrontColor, 112, nullptr, 1.0, kGetPut, kLayer2, 4, L"Kolor przodu.", L"Kolor przodu.")                 \
  ROW(kColor, BackColor, 113, nullptr, 1.0, kGetPut, kLayer3, 4, L"Kolor tyłu.", L"Kolor tyłu.")

VELMORA_WRAPPER_INTERFACE(ITrousersParafianowiczEntity, VELMORA_TROUSERS_PARAFIANOWICZ_ROWS)

class CTrousersParafianowiczEntity
    : public velmora::com::CCoEntityTemplate<CTrousersParafianowiczEntity, &CLSID_TrousersParafianowiczEntity,
                                             ITrousersParafianowiczEntity, &IID_ITrousersParafianowiczEntity,
                                             &LIBID_VelmoraDBCom> {
 public:
  static constexpr velmora::com::WrapperIdentity kIdentity{
      L"CTrousersParafianowiczEntity", L"TrousersParafianowiczEntity", L"ITrousersParafianowiczEntity",
      &CLSID_TrousersParafianowiczEntity, &IID_ITrousersParafianowiczEntity, L"BaseTrousers_Parafianowicz.Entity.1",
      L"BaseTrousers_Parafianowicz.Entity", L"BaseTrousers_Parafianowicz.Entity Class",
      L"TrousersParafianowiczEntity class", 2013, L"BaseTrousers_Parafianowicz", L"Failed to create Base Trousers.",
      velmora::com::OwnerAppend::kInCreation};
};
