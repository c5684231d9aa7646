// The jeans' wrapper (the plug-in's Jeans): its thirteen measurements ("dk"
// passes the key "DK" and stands between "SN" and "a", as the garment files
// it), its base point and normal, and the flag and colour of its three
// layers.
#pragma once

#include "garment_wrapper.h"

// {8D1F3A60-2C4B-4E5D-9A71-3B6E5F000110}
inline constexpr CLSID CLSID_TrousersJeansEntity{
    0x8D1F3A60, 0x2C4B, 0x4E5D, {0x9A, 0x71, 0x3B, 0x6E, 0x5F, 0x00, 0x01, 0x10}};
// {8D1F3A60-2C4B-4E5D-9A71-3B6E5F000210}
inline constexpr IID IID_ITrousersJeansEntity{
    0x8D1F3A60, 0x2C4B, 0x4E5D, {0x9A, 0x71, 0x3B, 0x6E, 0x5F, 0x00, 0x02, 0x10}};

// kind, name, DISPID, key, scale, access, slot, category, help of the get, help of the put
#define VELMORA_TROUSERS_JEANS_ROWS(ROW)                                                                              \
  ROW(kBase, Base, 1, nullptr, 1.0, kGetPut, kNone, 1, L"Get base.", L"Get base.")                                    \
  ROW(kNormal, Normal, 2, nullptr, 1.0, kGetPut, kNone, 1, L"Get normal .", L"Get normal.")                           \
  ROW(kMeasurement, ZWo, 3, L"ZWo", 1.0, kGetPut, kNone, 2, L"wzrost", L"wzrost")                                     \
  ROW(kMeasurement, ot, 4, L"ot", 1.0, kGetPut, kNone, 2, L"obwód talii.", L"obwód talii.")                           \
  ROW(kMeasurement, obt, 5, L"obt", 1.0, kGetPut, kNone, 2, L"obwód bioder.", L"obwód bioder.")                       \
  ROW(kMeasurement, ZTv, 6, L"ZTv", 1.0, kGetPut, kNone, 2, L"wysokość talii - zewnętrzna długość nogi.",             \
      L"wysokość talii - zewnętrzna długość nogi.")                                                                   \
  ROW(kMeasurement, ZUo, 7, L"ZUo", 1.0, kGetPut, kNone, 2, L"wyskość krocza - wewnętrzna długość nogi.",             \
      L"wyskość krocza - wewnętrzna długość nogi.")                                                                   \
  ROW(kMeasurement, ZKo, 8, L"ZKo", 1.0, kGetPut, kNone, 2, L"wysokość kolana (mierzona od podstawy).",               \
      L"wysokość kolana (mierzona od podstawy).")                                                                     \
  ROW(kMeasurement, SN, 9, L"SN", 1.0, kGetPut, kNone, 2, L"szerokość nogawki dołem.", L"szerokość nogawki dołem.")   \
  ROW(kMeasurement, dk, 10, L"DK", 1.0, kGetPut, kNone, 2, L"wielkość wcięcia środka tyłu.",                          \
      L"wielkość wcięcia środka tyłu.")                                                                               \
  ROW(kMeasurement, a, 11, L"a", 1.0, kGetPut, kNone, 2, L"szerokość nogawki na linii kolan",                         \
      L"szerokość nogawki na linii kolan")                                                                            \
  ROW(kMeasurement, SKT, 12, L"SKT", 1.0, kGetPut, kNone, 2, L"szerokość kieszeni tyłu.",                             \
      L"szerokość kieszeni tyłu.")                                                                                    \
  ROW(kMeasurement, PKT, 13, L"PKT", 1.0, kGetPut, kNone, 2, L"położenie kieszeni tyłu.",                             \
      L"położenie kieszeni tyłu.")                                                                                    \
  ROW(kMeasurement, SKP, 14, L"SKP", 1.0, kGetPut, kNone, 2, L"szerokość kieszeni przodu",                            \
      L"szerokość kieszeni przodu")                                                                                   \
  ROW(kMeasurement, GKP, 15, L"GKP", 1.0, kGetPut, kNone, 2, L"głębokość kieszeni przodu.",                           \
      L"głębokość kieszeni przodu.")                                                                                  \
  ROW(kVisibility, VisConstruction, 101, nullptr, 1.0, kGetPut, kLayer1, 4, L"Włącz/Wyłącz konstrukcję ",             \
      L"Włącz/Wyłącz konstrukcję ")                                                                                   \
  ROW(kVisibility, VisFront, 102, nullptr, 1.0, kGetPut, kLayer2, 4, L"Włącz/Wyłącz przód ", L"Włącz/Wyłącz przód ")  \
  ROW(kVisibility, VisBack, 103, nullptr, 1.0, kGetPut, kLayer3, 4, L"Włącz/Wyłącz tył ", L"Włącz/Wyłącz tył ")       \
  ROW(kColor, ConstructionColor, 111, nullptr, 1.0, kGetPut, kLayer1, 4, L"Kolor konstrukcji .",                      \
      L"Kolor konstrukcji .")                                                                                         \
  ROW(kColor, FrontColor, 112, nullptr, 1.0, kGetPut, kLayer2, 4, L"Kolor przodu .", L"Kolor przodu .")               \
  ROW(kColor, BackColor, 113, nullptr, 1.0, kGetPut, kLayer3, 4, L"Kolor tyłu.", L"Kolor tyłu.")

VELMORA_WRAPPER_INTERFACE(ITrousersJeansEntity, VELMORA_TROUSERS_JEANS_ROWS)

class CTrousersJeansEntity
    : public velmora::com::CCoEntityTemplate<CTrousersJeansEntity, &CLSID_TrousersJeansEntity, ITrousersJeansEntity,
                                             &IID_ITrousersJeansEntity, &LIBID_VelmoraDBCom> {
 public:
  static constexpr velmora::com::WrapperIdentity kIdentity{
      L"CTrousersJeansEntity", L"TrousersJeansEntity", L"ITrousersJeansEntity", &CLSID_TrousersJeansEntity,
      &IID_ITrousersJeansEntity, L"Jeans.Entity.1", L"Jeans.Entity", L"Jeans.Entity Class",
      L"TrousersJeansEntity class", 2016, L"Jeans", L"Failed to create Jeans.",
      velmora::com::OwnerAppend::kInCreation};
};
