// The Aldrich trousers' wrapper (the plug-in's BaseTrousers_Aldrich): its six
// measurements ("ob" passes the key "ob."), its base point and normal, and
// the flag and colour of its three layers.
#pragma once

#include "garment_wrapper.h"

// {8D1F3A60-2C4B-4E5D-9A71-3B6E5F00010E}
inline constexpr CLSID CLSID_TrousersAldrichEntity{
    0x8D1F3A60, 0x2C4B, 0x4E5D, {0x9A, 0x71, 0x3B, 0x6E, 0x5F, 0x00, 0x01, 0x0E}};
// {8D1F3A60-2C4B-4E5D-9A71-3B6E5F00020E}
inline constexpr IID IID_ITrousersAldrichEntity{
    0x8D1F3A60, 0x2C4B, 0x4E5D, {0x9A, 0x71, 0x3B, 0x6E, 0x5F, 0x00, 0x02, 0x0E}};

// kind, name, DISPID, key, scale, access, slot, category, help of the get, help of the put
#define VELMORA_TROUSERS_ALDRICH_ROWS(ROW)                                                                            \
  ROW(kBase, Base, 1, nullptr, 1.0, kGetPut, kNone, 1, L"Get base.", L"Get base.")                                    \
  ROW(kNormal, Normal, 2, nullptr, 1.0, kGetPut, kNone, 1, L"Get normal .", L"Get normal.")                           \
  ROW(kMeasurement, ot, 3, L"ot", 1.0, kGetPut, kNone, 2, L"obwód talii.", L"obwód talii.")                           \
  ROW(kMeasurement, ob, 4, L"ob.", 1.0, kGetPut, kNone, 2, L"obwód bioder.", L"obwód bioder.")                        \
  ROW(kMeasurement, WB, 5, L"WB", 1.0, kGetPut, kNone, 2, L"wysokość linii bioder (mierzona od linii talii)",         \
      L"wysokość linii bioder (mierzona od linii talii)")                                                             \
  ROW(kMeasurement, WS, 6, L"WS", 1.0, kGetPut, kNone, 2,                                                             \
      L"wysokość siedzenia (mierzona od linii talii do podstawy, na siedząco, lub z tabeli wymiarów wg W. Aldrich)",  \
      L"wysokość siedzenia (mierzona od linii talii do podstawy, na siedząco, lub z tabeli wymiarów wg W. Aldrich)")  \
  ROW(kMeasurement, ZTv, 7, L"ZTv", 1.0, kGetPut, kNone, 2, L"zewnętrzna długość nogawki",                            \
      L"zewnętrzna długość nogawki")                                                                                  \
  ROW(kMeasurement, SN, 8, L"SN", 1.0, kGetPut, kNone, 2, L"szerokość dołu nogawki", L"szerokość dołu nogawki")       \
  ROW(kVisibility, VisConstruction, 101, nullptr, 1.0, kGetPut, kLayer1, 4, L"Włącz/Wyłącz konstrukcję ",             \
      L"Włącz/Wyłącz konstrukcję ")                                                                                   \
  ROW(kVisibility, VisFront, 102, nullptr, 1.0, kGetPut, kLayer2, 4, L"Włącz/Wyłącz przód ", L"Włącz/Wyłącz przód ")  \
  ROW(kVisibility, VisBack, 103, nullptr, 1.0, kGetPut, kLayer3, 4, L"Włącz/Wyłącz tył ", L"Włącz/Wyłącz tył ")       \
  ROW(kColor, ConstructionColor, 111, nullptr, 1.0, kGetPut, kLayer1, 4, L"Kolor konstrukcji .",                      \
      L"Kolor konstrukcji .")                                                                                         \
  ROW(kColor, FrontColor, 112, nullptr, 1.0, kGetPut, kLayer2, 4, L"Kolor przodu .", L"Kolor przodu .")               \
  ROW(kColor, BackColor, 113, nullptr, 1.0, kGetPut, kLayer3, 4, L"Kolor tyłu.", L"Kolor tyłu.")

VELMORA_WRAPPER_INTERFACE(ITrousersAldrichEntity, VELMORA_TROUSERS_ALDRICH_ROWS)

class CTrousersAldrichEntity
    : public velmora::com::CCoEntityTemplate<CTrousersAldrichEntity, &CLSID_TrousersAldrichEntity,
                                             ITrousersAldrichEntity, &IID_ITrousersAldrichEntity,
                                             &LIBID_VelmoraDBCom> {
 public:
  static constexpr velmora::com::WrapperIdentity kIdentity{
      L"CTrousersAldrichEntity", L"TrousersAldrichEntity", L"ITrousersAldrichEntity", &CLSID_TrousersAldrichEntity,
      &IID_ITrousersAldrichEntity, L"BaseTrousers_Aldrich.Entity.1", L"BaseTrousers_Aldrich.Entity",
      L"BaseTrousers_Aldrich.Entity Class", L"TrousersAldrichEntity class", 2014, L"BaseTrousers_Aldrich",
      L"Failed to create Base Trousers.", velmora::com::OwnerAppend::kInCreation};
};
