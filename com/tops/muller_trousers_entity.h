// The Muller trousers' wrapper (the plug-in's BaseTrousers_Muller): its
// twenty-seven measurements ("ob" passes the key "ob.", "dk1" passes "DK1"),
// its base point and normal, and the flag and colour of its three layers.
#pragma once

#include "garment_wrapper.h"

// {8D1F3A60-2C4B-4E5D-9A71-3B6E5F00010C}
inline constexpr CLSID CLSID_MullerTrousersEntity{
    0x8D1F3A60, 0x2C4B, 0x4E5D, {0x9A, 0x71, 0x3B, 0x6E, 0x5F, 0x00, 0x01, 0x0C}};
// {8D1F3A60-2C4B-4E5D-9A71-3B6E5F00020C}
inline constexpr IID IID_IMullerTrousersEntity{
    0x8D1F3A60, 0x2C4B, 0x4E5D, {0x9A, 0x71, 0x3B, 0x6E, 0x5F, 0x00, 0x02, 0x0C}};

// kind, name, DISPID, key, scale, access, slot, category, help of the get, help of the put
#define VELMORA_MULLER_TROUSERS_ROWS(ROW)                                                                             \
  ROW(kBase, Base, 1, nullptr, 1.0, kGetPut, kNone, 1, L"Get base.", L"Get base.")                                    \
  ROW(kNormal, Normal, 2, nullptr, 1.0, kGetPut, kNone, 1, L"Get normal .", L"Get normal.")                           \
  ROW(kMeasurement, ot, 3, L"ot", 1.0, kGetPut, kNone, 2, L"obwód talii.", L"obwód talii.")                           \
  ROW(kMeasurement, ob, 4, L"ob.", 1.0, kGetPut, kNone, 2, L"obwód bioder.", L"obwód bioder.")                        \
  ROW(kMeasurement, obp, 5, L"obp", 1.0, kGetPut, kNone, 2, L"szerokość bioder dla przedniej nogawki.",               \
      L"szerokość bioder dla przedniej nogawki.")                                                                     \
  ROW(kMeasurement, obt, 6, L"obt", 1.0, kGetPut, kNone, 2, L"szerokość biodr dla tylnej nogawki.",                   \
      L"szerokość biodr dla tylnej nogawki.")                                                                         \
  ROW(kMeasurement, ZTv, 7, L"ZTv", 1.0, kGetPut, kNone, 2, L"zewnętrzna długość nogi.",                              \
      L"zewnętrzna długość nogi.")                                                                                    \
  ROW(kMeasurement, ZUo, 8, L"ZUo", 1.0, kGetPut, kNone, 2, L"wewnętrzna długość nogi.",                              \
      L"wewnętrzna długość nogi.")                                                                                    \
  ROW(kMeasurement, ND, 9, L"ND", 1.0, kGetPut, kNone, 2, L"obwód dołu nogawki.", L"obwód dołu nogawki.")             \
  ROW(kMeasurement, WT, 10, L"WT", 1.0, kGetPut, kNone, 2, L"wysokość linii talii.", L"wysokość linii talii.")        \
  ROW(kMeasurement, WS, 11, L"WS", 1.0, kGetPut, kNone, 2,                                                            \
      L"wysokość siedzenia (wymiar od linii talii do podstawy na siedząco, lub wg tabeli wymiarów Mullera).",         \
      L"wysokość siedzenia (wymiar od linii talii do podstawy na siedząco, lub wg tabeli wymiarów Mullera).")         \
  ROW(kMeasurement, WD, 12, L"WD", 1.0, kGetPut, kNone, 2, L"wysokość linii dołu.", L"wysokość linii dołu.")          \
  ROW(kMeasurement, dk1, 13, L"DK1", 1.0, kGetPut, kNone, 2,                                                          \
      L"dodatek konstrukcyjny do szerokości podkroju przodu.",                                                        \
      L"dodatek konstrukcyjny do szerokości podkroju przodu.")                                                        \
  ROW(kMeasurement, WPD, 14, L"WPD", 1.0, kGetPut, kNone, 2,                                                          \
      L"wysokość prostopadłości nogawek na dole (kąt prosty od linii dołu).",                                         \
      L"wysokość prostopadłości nogawek na dole (kąt prosty od linii dołu).")                                         \
  ROW(kMeasurement, MPP1, 15, L"MPP1", 1.0, kGetPut, kNone, 2,                                                        \
      L"modelowanie podkroju przodu na wysokości linii talii (odchylenie środka przodu spodni).",                     \
      L"modelowanie podkroju przodu na wysokości linii talii (odchylenie środka przodu spodni).")                     \
  ROW(kMeasurement, MPP2, 16, L"MPP2", 1.0, kGetPut, kNone, 2,                                                        \
      L"modelowanie podkroju przodu na wysokości linii talii (podwyższenie środka przodu spodni).",                   \
      L"modelowanie podkroju przodu na wysokości linii talii (podwyższenie środka przodu spodni).")                   \
  ROW(kMeasurement, MLT, 17, L"MLT", 1.0, kGetPut, kNone, 2, L"modelowanie linii talii.",                             \
      L"modelowanie linii talii.")                                                                                    \
  ROW(kMeasurement, GZP, 18, L"GZP", 1.0, kGetPut, kNone, 2, L"głębokość zaszewki przodu.",                           \
      L"głębokość zaszewki przodu.")                                                                                  \
  ROW(kMeasurement, DT, 19, L"DT", 1.0, kGetPut, kNone, 2,                                                            \
      L"dodatek technologiczny dla wdawania podczas wszywania paska.",                                                \
      L"dodatek technologiczny dla wdawania podczas wszywania paska.")                                                \
  ROW(kMeasurement, DK3, 20, L"DK3", 1.0, kGetPut, kNone, 2,                                                          \
      L"dodatek konstrukcyjny do podwyższenia łuku biodrowego na linii talii.",                                       \
      L"dodatek konstrukcyjny do podwyższenia łuku biodrowego na linii talii.")                                       \
  ROW(kMeasurement, MLK, 21, L"MLK", 1.0, kGetPut, kNone, 2, L"modelowanie nogawki na linii kolan.",                  \
      L"modelowanie nogawki na linii kolan.")                                                                         \
  ROW(kMeasurement, ZP, 22, L"ZP", 1.0, kGetPut, kNone, 2, L"długość zaszewki przodu.", L"długość zaszewki przodu.")  \
  ROW(kMeasurement, LZT, 23, L"LZT", 1.0, kGetPut, kNone, 2,                                                          \
      L"odchylenie linii środka tyłu - liia zaprasowania (kant).",                                                    \
      L"odchylenie linii środka tyłu - liia zaprasowania (kant).")                                                    \
  ROW(kMeasurement, LBT, 24, L"LBT", 1.0, kGetPut, kNone, 2, L"wyznaznie pozycji linii bioder na tylnej nogawce.",    \
      L"wyznaznie pozycji linii bioder na tylnej nogawce.")                                                           \
  ROW(kMeasurement, DK4, 25, L"DK4", 1.0, kGetPut, kNone, 2,                                                          \
      L"dodatek konstrukcyjny do wysokości szczytu podkroju tylnej części nogawki (w zalezności od kształtu "         \
      L"pośladków).",                                                                                                 \
      L"dodatek konstrukcyjny do wysokości szczytu podkroju tylnej części nogawki (w zalezności od kształtu "         \
      L"pośladków).")                                                                                                 \
  ROW(kMeasurement, MPT, 26, L"MPT", 1.0, kGetPut, kNone, 2, L"modelowanie podkroju tyłu na wysokości linii talii.",  \
      L"modelowanie podkroju tyłu na wysokości linii talii.")                                                         \
  ROW(kMeasurement, GZT, 27, L"GZT", 1.0, kGetPut, kNone, 2, L"głębokość zaszewki tyłu.",                             \
      L"głębokość zaszewki tyłu.")                                                                                    \
  ROW(kMeasurement, ZT, 28, L"ZT", 1.0, kGetPut, kNone, 2, L"długość zaszewki tyłu.", L"długość zaszewki tyłu.")      \
  ROW(kMeasurement, DK6, 29, L"DK6", 1.0, kGetPut, kNone, 2,                                                          \
      L"dodatek konstrukcyjny długości wewnętrznej linii nogawki tyłu.",                                              \
      L"dodatek konstrukcyjny długości wewnętrznej linii nogawki tyłu.")                                              \
  ROW(kVisibility, VisConstruction, 101, nullptr, 1.0, kGetPut, kLayer1, 4, L"Włącz/Wyłącz konstrukcję ",             \
      L"Włącz/Wyłącz konstrukcję ")                                                                                   \
  ROW(kVisibility, VisFront, 102, nullptr, 1.0, kGetPut, kLayer2, 4, L"Włącz/Wyłącz przód", L"Włącz/Wyłącz przód")    \
  ROW(kVisibility, VisBack, 103, nullptr, 1.0, kGetPut, kLayer3, 4, L"Włącz/Wyłącz tył", L"Włącz/Wyłącz tył")         \
  ROW(kColor, ConstructionColor, 111, nullptr, 1.0, kGetPut, kLayer1, 4, L"Kolor konstrukcji.",                       \
      L"Kolor konstrukcji.")                                                                                          \
  ROW(kColor, FrontColor, 112, nullptr, 1.0, kGetPut, kLayer2, 4, L"Kolor przodu.", L"Kolor przodu.")                 \
  ROW(kColor, BackColor, 113, nullptr, 1.0, kGetPut, kLayer3, 4, L"Kolor tyłu.", L"Kolor tyłu.")

VELMORA_WRAPPER_INTERFACE(IMullerTrousersEntity, VELMORA_MULLER_TROUSERS_ROWS)

class CMullerTrousersEntity
    : public velmora::com::CCoEntityTemplate<CMullerTrousersEntity, &CLSID_MullerTrousersEntity,
                                             IMullerTrousersEntity, &IID_IMullerTrousersEntity,
                                             &LIBID_VelmoraDBCom> {
 public:
  static constexpr velmora::com::WrapperIdentity kIdentity{
      L"CMullerTrousersEntity", L"MullerTrousersEntity", L"IMullerTrousersEntity", &CLSID_MullerTrousersEntity,
      &IID_IMullerTrousersEntity, L"BaseTrousers_Muller.Entity.1", L"BaseTrousers_Muller.Entity",
      L"BaseTrousers_Muller.Entity Class", L"MullerTrousersEntity class", 2012, L"BaseTrousers_Muller",
      L"Failed to create Base Trousers.", velmora::com::OwnerAppend::kInCreation};
};
