// The base blouse's wrapper (the plug-in's BlouseBase): its twenty-three
// measurements ("dk1" passes the key "dK1", "szp", "szt" and "swb" pass
// "SZP", "SZT" and "SWB", "DK3" and "DK4" pass "dK3" and "dK4"), its base
// point and normal, the flag and colour of its three layers, and its sleeve
// flag and colour (VisSleeve, SleeveColor): the fourth layer, reached
// through the garment's own class.
#pragma once

#include "blouse_sleeve.h"
#include "garment_wrapper.h"

// {8D1F3A60-2C4B-4E5D-9A71-3B6E5F000112}
inline constexpr CLSID CLSID_BlouseBaseEntity{
    0x8D1F3A60, 0x2C4B, 0x4E5D, {0x9A, 0x71, 0x3B, 0x6E, 0x5F, 0x00, 0x01, 0x12}};
// {8D1F3A60-2C4B-4E5D-9A71-3B6E5F000212}
inline constexpr IID IID_IBlouseBaseEntity{
    0x8D1F3A60, 0x2C4B, 0x4E5D, {0x9A, 0x71, 0x3B, 0x6E, 0x5F, 0x00, 0x02, 0x12}};

// kind, name, DISPID, key, scale, access, slot, category, help of the get, help of the put
#define VELMORA_BLOUSE_BASE_ROWS(ROW)                                                                                 \
  ROW(kBase, Base, 1, nullptr, 1.0, kGetPut, kNone, 1, L"Get base.", L"Get base.")                                    \
  ROW(kNormal, Normal, 2, nullptr, 1.0, kGetPut, kNone, 1, L"Get normal .", L"Get normal.")                           \
  ROW(kMeasurement, ZWo, 3, L"ZWo", 1.0, kGetPut, kNone, 2, L"wzrost", L"wzrost")                                     \
  ROW(kMeasurement, opx, 4, L"opx", 1.0, kGetPut, kNone, 2, L"obwód klatki piersiowej", L"obwód klatki piersiowej")   \
  ROW(kMeasurement, dKopx, 5, L"dKopx", 1.0, kGetPut, kNone, 2,                                                       \
      L"dodatek konstrukcyjny do obwodu klatki piersiowej przeznaczony na luz odzieżowy",                             \
      L"dodatek konstrukcyjny do obwodu klatki piersiowej przeznaczony na luz odzieżowy")                             \
  ROW(kMeasurement, ot, 6, L"ot", 1.0, kGetPut, kNone, 2, L"obwód talii.", L"obwód talii.")                           \
  ROW(kMeasurement, obt, 7, L"obt", 1.0, kGetPut, kNone, 2, L"obwód bioder z uwzględnieniem wypukłości brzucha",      \
      L"obwód bioder z uwzględnieniem wypukłości brzucha")                                                            \
  ROW(kMeasurement, dKobt, 8, L"dKobt", 1.0, kGetPut, kNone, 2,                                                       \
      L"dodatek konstrukcyjny do obwodu bioder przeznaczony na luz odzieżowy",                                        \
      L"dodatek konstrukcyjny do obwodu bioder przeznaczony na luz odzieżowy")                                        \
  ROW(kMeasurement, SyTy, 9, L"SyTy", 1.0, kGetPut, kNone, 2, L"łuk długości pleców", L"łuk długości pleców")         \
  ROW(kMeasurement, SySvXp, 10, L"SySvXp", 1.0, kGetPut, kNone, 2, L"łuk długości przodu do piersi",                  \
      L"łuk długości przodu do piersi")                                                                               \
  ROW(kMeasurement, SySvXpTp, 11, L"SySvXpTp", 1.0, kGetPut, kNone, 2, L"łuk długości przodu przez piersi",           \
      L"łuk długości przodu przez piersi")                                                                            \
  ROW(kMeasurement, os, 12, L"os", 1.0, kGetPut, kNone, 2, L"obwód szyi", L"obwód szyi")                              \
  ROW(kMeasurement, dk1, 13, L"dK1", 1.0, kGetPut, kNone, 2,                                                          \
      L"dodatek konstrukcyjny do szerokości międzypiersiowej",                                                        \
      L"dodatek konstrukcyjny do szerokości międzypiersiowej")                                                        \
  ROW(kMeasurement, dKpp, 14, L"dKpp", 1.0, kGetPut, kNone, 2, L"dodatek konstrukcyjny na pogłębienie pachy",         \
      L"dodatek konstrukcyjny na pogłębienie pachy")                                                                  \
  ROW(kMeasurement, DB, 15, L"DB", 1.0, kGetPut, kNone, 2, L"długość wyrobu odzieżowego",                             \
      L"długość wyrobu odzieżowego")                                                                                  \
  ROW(kMeasurement, szp, 16, L"SZP", 1.0, kGetPut, kNone, 2, L"szerokość zszewki w przodzie na linii talii",          \
      L"szerokość zszewki w przodzie na linii talii")                                                                 \
  ROW(kMeasurement, szt, 17, L"SZT", 1.0, kGetPut, kNone, 2, L"szerokość zszewki w tyle na linii talii",              \
      L"szerokość zszewki w tyle na linii talii")                                                                     \
  ROW(kMeasurement, swb, 18, L"SWB", 1.0, kGetPut, kNone, 2, L"szerokość wcięcia bocznego na linii talii",            \
      L"szerokość wcięcia bocznego na linii talii")                                                                   \
  ROW(kMeasurement, ZPD, 19, L"ZPD", 1.0, kGetPut, kNone, 2, L"regulacja długości zaszewki przodu w dół",             \
      L"regulacja długości zaszewki przodu w dół")                                                                    \
  ROW(kMeasurement, ZTG, 20, L"ZTG", 1.0, kGetPut, kNone, 2, L"regulacja długości zaszewki tyłu w górę",              \
      L"regulacja długości zaszewki tyłu w górę")                                                                     \
  ROW(kMeasurement, ZTD, 21, L"ZTD", 1.0, kGetPut, kNone, 2, L"regulacja długości zaszewki tyłu w dół",               \
      L"regulacja długości zaszewki tyłu w dół")                                                                      \
  ROW(kMeasurement, RvNv, 22, L"RvNv", 1.0, kGetPut, kNone, 2, L"długość ręki", L"długość ręki")                      \
  ROW(kMeasurement, DK3, 23, L"dK3", 1.0, kGetPut, kNone, 2, L"dodatek konstrukcyjny do długości rękawa",             \
      L"dodatek konstrukcyjny do długości rękawa")                                                                    \
  ROW(kMeasurement, DK4, 24, L"dK4", 1.0, kGetPut, kNone, 2, L"dodatek konstrukcyjny do szerokości rękawa",           \
      L"dodatek konstrukcyjny do szerokości rękawa")                                                                  \
  ROW(kMeasurement, dK5, 25, L"dK5", 1.0, kGetPut, kNone, 2,                                                          \
      L"wielkość zwęźająca szerokość rękawa na linii dołu, względem szerokości na linii łokcia",                      \
      L"wielkość zwęźająca szerokość rękawa na linii dołu, względem szerokości na linii łokcia")                      \
  ROW(kVisibility, VisConstruction, 101, nullptr, 1.0, kGetPut, kLayer1, 4, L"Włącz/Wyłącz konstrukcję ",             \
      L"Włącz/Wyłącz konstrukcję ")                                                                                   \
  ROW(kVisibility, VisFront, 102, nullptr, 1.0, kGetPut, kLayer2, 4, L"Włącz/Wyłącz przód ", L"Włącz/Wyłącz przód ")  \
  ROW(kVisibility, VisBack, 103, nullptr, 1.0, kGetPut, kLayer3, 4, L"Włącz/Wyłącz tył ", L"Włącz/Wyłącz tył ")       \
  ROW(kVisibility, VisSleeve, 104, nullptr, 1.0, kGetPut, kGarment1, 4, L"Włącz/Wyłącz rękaw ",                         \
      L"Włącz/Wyłącz rękaw ")                                                                                         \
  ROW(kColor, ConstructionColor, 111, nullptr, 1.0, kGetPut, kLayer1, 4, L"Kolor konstrukcji .",                      \
      L"Kolor konstrukcji .")                                                                                         \
  ROW(kColor, FrontColor, 112, nullptr, 1.0, kGetPut, kLayer2, 4, L"Kolor przodu .", L"Kolor przodu .")               \
  ROW(kColor, BackColor, 113, nullptr, 1.0, kGetPut, kLayer3, 4, L"Kolor tyłu.", L"Kolor tyłu.")                      \
  ROW(kColor, SleeveColor, 114, nullptr, 1.0, kGetPut, kGarment1, 4, L"Kolor rękawa.", L"Kolor rękawa.")

VELMORA_WRAPPER_INTERFACE(IBlouseBaseEntity, VELMORA_BLOUSE_BASE_ROWS)

class CBlouseBaseEntity
    : public velmora::com::CCoEntityTemplate<CBlouseBaseEntity, &CLSID_BlouseBaseEntity, IBlouseBaseEntity,
                                             &IID_IBlouseBaseEntity, &LIBID_VelmoraDBCom> {
  using Template = velmora::com::CCoEntityTemplate<CBlouseBaseEntity, &CLSID_BlouseBaseEntity, IBlouseBaseEntity,
                                                           &IID_IBlouseBaseEntity, &LIBID_VelmoraDBCom>;

 public:
  static constexpr velmora::com::WrapperIdentity kIdentity{
      L"CBlouseBaseEntity", L"BlouseBaseEntity", L"IBlouseBaseEntity", &CLSID_BlouseBaseEntity,
      &IID_IBlouseBaseEntity, L"BlouseBase.Entity.1", L"BlouseBase.Entity", L"BlouseBase.Entity Class",
      L"BlouseBaseEntity class", 2018, L"BlouseBase", L"Failed to create Base blouse.",
      velmora::com::OwnerAppend::kInCreation};

  VELMORA_SLEEVE_MEMBERS(CBlouseBaseEntity)
};
