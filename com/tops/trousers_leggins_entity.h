// The leggings' wrapper (the plug-in's Leggins): its fourteen measurements
// ("ob" passes the key "ob.", "dk1", "dk2" and "DK3" pass "dK1", "dK2" and
// "dK3", "DT" passes "dT"), its base point and normal, and the flag and
// colour of its first two layers only (the garment draws nothing on its
// third). "Shrink" is shown in percent: the entity keeps a fraction, so the
// client's value is the entity's times 100.
#pragma once

#include "garment_wrapper.h"

// {8D1F3A60-2C4B-4E5D-9A71-3B6E5F00010F}
inline constexpr CLSID CLSID_TrousersLegginsEntity{
    0x8D1F3A60, 0x2C4B, 0x4E5D, {0x9A, 0x71, 0x3B, 0x6E, 0x5F, 0x00, 0x01, 0x0F}};
// {8D1F3A60-2C4B-4E5D-9A71-3B6E5F00020F}
inline constexpr IID IID_ITrousersLegginsEntity{
    0x8D1F3A60, 0x2C4B, 0x4E5D, {0x9A, 0x71, 0x3B, 0x6E, 0x5F, 0x00, 0x02, 0x0F}};

// kind, name, DISPID, key, scale, access, slot, category, help of the get, help of the put
#define VELMORA_TROUSERS_LEGGINS_ROWS(ROW)                                                                            \
  ROW(kBase, Base, 1, nullptr, 1.0, kGetPut, kNone, 1, L"Get base.", L"Get base.")                                    \
  ROW(kNormal, Normal, 2, nullptr, 1.0, kGetPut, kNone, 1, L"Get normal .", L"Get normal.")                           \
  ROW(kMeasurement, ot, 3, L"ot", 1.0, kGetPut, kNone, 2, L"obwód talii.", L"obwód talii.")                           \
  ROW(kMeasurement, ob, 4, L"ob.", 1.0, kGetPut, kNone, 2, L"obwód bioder.", L"obwód bioder.")                        \
  ROW(kMeasurement, ol, 5, L"ol", 1.0, kGetPut, kNone, 2, L"obwód łydki.", L"obwód łydki.")                           \
  ROW(kMeasurement, oh, 6, L"oh", 1.0, kGetPut, kNone, 2, L"obwód kostki.", L"obwód kostki.")                         \
  ROW(kMeasurement, ZTv, 7, L"ZTv", 1.0, kGetPut, kNone, 2, L"zewnętrzna długość nogi.",                              \
      L"zewnętrzna długość nogi.")                                                                                    \
  ROW(kMeasurement, ZUo, 8, L"ZUo", 1.0, kGetPut, kNone, 2, L"wewnętrzna długość nogi.",                              \
      L"wewnętrzna długość nogi.")                                                                                    \
  ROW(kMeasurement, WS, 9, L"WS", 1.0, kGetPut, kNone, 2,                                                             \
      L"wysokość siedzenia (wymiar od linii talii do podstawy na siedząco, lub z listy wymiarów wg Mullera).",        \
      L"wysokość siedzenia (wymiar od linii talii do podstawy na siedząco, lub z listy wymiarów wg Mullera).")        \
  ROW(kMeasurement, WL, 10, L"WL", 1.0, kGetPut, kNone, 2,                                                            \
      L"wysokość łydki (mierzona od linii kolan; miejsce nawiększego obwodu).",                                       \
      L"wysokość łydki (mierzona od linii kolan; miejsce nawiększego obwodu).")                                       \
  ROW(kMeasurement, WD, 11, L"WD", 1.0, kGetPut, kNone, 2, L"wysokość dołu nogawki (mierzona od podstawy).",          \
      L"wysokość dołu nogawki (mierzona od podstawy).")                                                               \
  ROW(kMeasurement, dk1, 12, L"dK1", 1.0, kGetPut, kNone, 2,                                                          \
      L"dodatek konstrukcyjny do szerokości podkroju przodu.",                                                        \
      L"dodatek konstrukcyjny do szerokości podkroju przodu.")                                                        \
  ROW(kMeasurement, dk2, 13, L"dK2", 1.0, kGetPut, kNone, 2, L"szczyt podkroju tyłu na linii talii.",                 \
      L"szczyt podkroju tyłu na linii talii.")                                                                        \
  ROW(kMeasurement, DK3, 14, L"dK3", 1.0, kGetPut, kNone, 2, L"podyższenie łuku biodrowego.",                         \
      L"podyższenie łuku biodrowego.")                                                                                \
  ROW(kMeasurement, DT, 15, L"dT", 1.0, kGetPut, kNone, 2, L"dodatek technologiczny na wyskość gumy w talii.",        \
      L"dodatek technologiczny na wyskość gumy w talii.")                                                             \
  ROW(kMeasurement, Shrink, 16, L"Shrink", 100.0, kGetPut, kNone, 2, L"wykurcz na elastyczność podaj wartość w % .",  \
      L"wykurcz na elastyczność podaj wartość w % .")                                                                 \
  ROW(kVisibility, VisConstruction, 101, nullptr, 1.0, kGetPut, kLayer1, 4, L"Włącz/Wyłącz konstrukcję ",             \
      L"Włącz/Wyłącz konstrukcję ")                                                                                   \
  ROW(kVisibility, VisFront, 102, nullptr, 1.0, kGetPut, kLayer2, 4, L"Włącz/Wyłącz przód ", L"Włącz/Wyłącz przód ")  \
  ROW(kColor, ConstructionColor, 111, nullptr, 1.0, kGetPut, kLayer1, 4, L"Kolor konstrukcji .",                      \
      L"Kolor konstrukcji .")                                                                                         \
  ROW(kColor, FrontColor, 112, nullptr, 1.0, kGetPut, kLayer2, 4, L"Kolor przodu .", L"Kolor przodu .")

VELMORA_WRAPPER_INTERFACE(ITrousersLegginsEntity, VELMORA_TROUSERS_LEGGINS_ROWS)

class CTrousersLegginsEntity
    : public velmora::com::CCoEntityTemplate<CTrousersLegginsEntity, &CLSID_TrousersLegginsEntity,
                                             ITrousersLegginsEntity, &IID_ITrousersLegginsEntity,
                                             &LIBID_VelmoraDBCom> {
 public:
  static constexpr velmora::com::WrapperIdentity kIdentity{
      L"CTrousersLegginsEntity", L"TrousersLegginsEntity", L"ITrousersLegginsEntity", &CLSID_TrousersLegginsEntity,
      &IID_ITrousersLegginsEntity, L"Leggins.Entity.1", L"Leggins.Entity", L"Leggins.Entity Class",
      L"TrousersLegginsEntity class", 2015, L"Leggins", L"Failed to create Leggins.",
      velmora::com::OwnerAppend::kInCreation};
};
