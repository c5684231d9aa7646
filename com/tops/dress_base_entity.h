// The dress base's wrapper (the plug-in's DressBase): its twenty
// measurements ("dk1", "dt1", "dk2", "DK3" and "DK4" pass the keys "dK1",
// "dT1", "dK2", "dK3" and "dK4"), its base point and normal, and the flag
// and colour of its three layers.
#pragma once

#include "garment_wrapper.h"

// {8D1F3A60-2C4B-4E5D-9A71-3B6E5F00011A}
inline constexpr CLSID CLSID_DressBaseEntity{
    0x8D1F3A60, 0x2C4B, 0x4E5D, {0x9A, 0x71, 0x3B, 0x6E, 0x5F, 0x00, 0x01, 0x1A}};
// {8D1F3A60-2C4B-4E5D-9A71-3B6E5F00021A}
inline constexpr IID IID_IDressBaseEntity{
    0x8D1F3A60, 0x2C4B, 0x4E5D, {0x9A, 0x71, 0x3B, 0x6E, 0x5F, 0x00, 0x02, 0x1A}};

// kind, name, DISPID, key, scale, access, slot, category, help of the get, help of the put
#define VELMORA_DRESS_BASE_ROWS(ROW)                                                                                  \
  ROW(kBase, Base, 1, nullptr, 1.0, kGetPut, kNone, 1, L"Get base.", L"Get base.")                                    \
  ROW(kNormal, Normal, 2, nullptr, 1.0, kGetPut, kNone, 1, L"Get normal .", L"Get normal.")                           \
  ROW(kMeasurement, ZWo, 3, L"ZWo", 1.0, kGetPut, kNone, 2, L"wzrost", L"wzrost")                                     \
  ROW(kMeasurement, opx, 4, L"opx", 1.0, kGetPut, kNone, 2, L"obwód klatki piersiowej.",                              \
      L"obwód klatki piersiowej.")                                                                                    \
  ROW(kMeasurement, ot, 5, L"ot", 1.0, kGetPut, kNone, 2, L"obwód talii.", L"obwód talii.")                           \
  ROW(kMeasurement, obt, 6, L"obt", 1.0, kGetPut, kNone, 2, L"obwód bioder z uwzględnieniem wypukłości brzucha",      \
      L"obwód bioder z uwzględnieniem wypukłości brzucha")                                                            \
  ROW(kMeasurement, RvNv, 7, L"RvNv", 1.0, kGetPut, kNone, 2, L"długość ręki", L"długość ręki")                       \
  ROW(kMeasurement, SR, 8, L"SR", 1.0, kGetPut, kNone, 2, L"szerokość rękawa na linii dołu",                          \
      L"szerokość rękawa na linii dołu")                                                                              \
  ROW(kMeasurement, SD, 9, L"SD", 1.0, kGetPut, kNone, 2, L"długość sukni", L"długość sukni")                         \
  ROW(kMeasurement, DD, 10, L"DD", 1.0, kGetPut, kNone, 2, L"dowolny dodatek na przerwę pomiędzy tyłem i przodem",    \
      L"dowolny dodatek na przerwę pomiędzy tyłem i przodem")                                                         \
  ROW(kMeasurement, dk1, 11, L"dK1", 1.0, kGetPut, kNone, 2, L"dodatek konstrukcyjny do szwu barkowego tyłu",         \
      L"dodatek konstrukcyjny do szwu barkowego tyłu")                                                                \
  ROW(kMeasurement, dt1, 12, L"dT1", 1.0, kGetPut, kNone, 2,                                                          \
      L"dodatek technologiczny do szwu barkowego tyłu na wdanie",                                                     \
      L"dodatek technologiczny do szwu barkowego tyłu na wdanie")                                                     \
  ROW(kMeasurement, dk2, 13, L"dK2", 1.0, kGetPut, kNone, 2,                                                          \
      L"dodatek konstrukcyjny do podkroju pachy tyłu -> zakres [1,3-1,5]",                                            \
      L"dodatek konstrukcyjny do podkroju pachy tyłu -> zakres [1,3-1,5]")                                            \
  ROW(kMeasurement, dKopx, 14, L"dKopx", 1.0, kGetPut, kNone, 2,                                                      \
      L"dodatek konstrukcyjny do obwodu w klatce piersiowej",                                                         \
      L"dodatek konstrukcyjny do obwodu w klatce piersiowej")                                                         \
  ROW(kMeasurement, dKot, 15, L"dKot", 1.0, kGetPut, kNone, 2, L"dodatek konstrukcyjny do obwodu talii [1 - 3]",      \
      L"dodatek konstrukcyjny do obwodu talii [1 - 3]")                                                               \
  ROW(kMeasurement, dKobt, 16, L"dKobt", 1.0, kGetPut, kNone, 2, L"dodatek konstrukcyjny do obwodu bioder [1 - 2]",   \
      L"dodatek konstrukcyjny do obwodu bioder [1 - 2]")                                                              \
  ROW(kMeasurement, ZG1, 17, L"ZG1", 1.0, kGetPut, kNone, 2, L"regulacja długości 1 zaszewki tyłu w górę",            \
      L"regulacja długości 1 zaszewki tyłu w górę")                                                                   \
  ROW(kMeasurement, ZD1, 18, L"ZD1", 1.0, kGetPut, kNone, 2, L"regulacja długości 1 zaszewki tyłu w dół",             \
      L"regulacja długości 1 zaszewki tyłu w dół")                                                                    \
  ROW(kMeasurement, ZG2, 19, L"ZG2", 1.0, kGetPut, kNone, 2, L"regulacja długości 2 zaszewki tyłu w górę",            \
      L"regulacja długości 2 zaszewki tyłu w górę")                                                                   \
  ROW(kMeasurement, ZD2, 20, L"ZD2", 1.0, kGetPut, kNone, 2, L"regulacja długości 2 zaszewki tyłu w dół",             \
      L"regulacja długości 2 zaszewki tyłu w dół")                                                                    \
  ROW(kMeasurement, DK3, 21, L"dK3", 1.0, kGetPut, kNone, 2,                                                          \
      L"regulacja szerokości rękawa na linii łokcia - przód [1 - 1,5]",                                               \
      L"regulacja szerokości rękawa na linii łokcia - przód [1 - 1,5]")                                               \
  ROW(kMeasurement, DK4, 22, L"dK4", 1.0, kGetPut, kNone, 2,                                                          \
      L"regulacja szerokości rękawa na linii łokcia - tył [1 - 1,5] ",                                                \
      L"regulacja szerokości rękawa na linii łokcia - tył [1 - 1,5] ")                                                \
  ROW(kVisibility, VisConstruction, 101, nullptr, 1.0, kGetPut, kLayer1, 4, L"Włącz/Wyłącz konstrukcję ",             \
      L"Włącz/Wyłącz konstrukcję ")                                                                                   \
  ROW(kVisibility, VisFront, 102, nullptr, 1.0, kGetPut, kLayer2, 4, L"Włącz/Wyłącz przód ", L"Włącz/Wyłącz przód ")  \
  ROW(kVisibility, VisBack, 103, nullptr, 1.0, kGetPut, kLayer3, 4, L"Włącz/Wyłącz tył ", L"Włącz/Wyłącz tył ")       \
  ROW(kColor, ConstructionColor, 111, nullptr, 1.0, kGetPut, kLayer1, 4, L"Kolor konstrukcji .",                      \
      L"Kolor konstrukcji .")                                                                                         \
  ROW(kColor, FrontColor, 112, nullptr, 1.0, kGetPut, kLayer2, 4, L"Kolor przodu .", L"Kolor przodu .")               \
  ROW(kColor, BackColor, 113, nullptr, 1.0, kGetPut, kLayer3, 4, L"Kolor tyłu.", L"Kolor tyłu.")

VELMORA_WRAPPER_INTERFACE(IDressBaseEntity, VELMORA_DRESS_BASE_ROWS)

class CDressBaseEntity
    : public velmora::com::CCoEntityTemplate<CDressBaseEntity, &CLSID_DressBaseEntity, IDressBaseEntity,
                                             &IID_IDressBaseEntity, &LIBID_VelmoraDBCom> {
 public:
  static constexpr velmora::com::WrapperIdentity kIdentity{
      L"CDressBaseEntity", L"DressBaseEntity", L"IDressBaseEntity", &CLSID_DressBaseEntity, &IID_IDressBaseEntity,
      L"DressBase.Entity.1", L"DressBase.Entity", L"DressBase.Entity Class", L"DressBaseEntity class", 2026,
      L"DressBase", L"Failed to create Base dress.", velmora::com::OwnerAppend::kInCreation};
};
