// The simple blouse's wrapper (the plug-in's BlouseSimple): its twelve
// measurements ("dk1" and "dk2" pass the keys "dK1" and "dK2", "DK3" and
// "DK4" pass "dK3" and "dK4"), its base point and normal, the flag and
// colour of its three layers, and its sleeve flag and colour (VisSleeve,
// SleeveColor): the fourth layer, reached through the garment's own class.
#pragma once

#include "blouse_sleeve.h"
#include "garment_wrapper.h"

// {8D1F3A60-2C4B-4E5D-9A71-3B6E5F000111}
inline constexpr CLSID CLSID_BlouseSimpleEntity{
    0x8D1F3A60, 0x2C4B, 0x4E5D, {0x9A, 0x71, 0x3B, 0x6E, 0x5F, 0x00, 0x01, 0x11}};
// {8D1F3A60-2C4B-4E5D-9A71-3B6E5F000211}
inline constexpr IID IID_IBlouseSimpleEntity{
    0x8D1F3A60, 0x2C4B, 0x4E5D, {0x9A, 0x71, 0x3B, 0x6E, 0x5F, 0x00, 0x02, 0x11}};

// kind, name, DISPID, key, scale, access, slot, category, help of the get, help of the put
#define VELMORA_BLOUSE_SIMPLE_ROWS(ROW)                                                                               \
  ROW(kBase, Base, 1, nullptr, 1.0, kGetPut, kNone, 1, L"Get base.", L"Get base.")                                    \
  ROW(kNormal, Normal, 2, nullptr, 1.0, kGetPut, kNone, 1, L"Get normal .", L"Get normal.")                           \
  ROW(kMeasurement, ZWo, 3, L"ZWo", 1.0, kGetPut, kNone, 2, L"wzrost", L"wzrost")                                     \
  ROW(kMeasurement, opx, 4, L"opx", 1.0, kGetPut, kNone, 2, L"obwód obwód klatki piersiowej.",                        \
      L"obwód obwód klatki piersiowej.")                                                                              \
  ROW(kMeasurement, ot, 5, L"ot", 1.0, kGetPut, kNone, 2, L"obwód talii.", L"obwód talii.")                           \
  ROW(kMeasurement, obt, 6, L"obt", 1.0, kGetPut, kNone, 2, L"obwód bioder.", L"obwód bioder.")                       \
  ROW(kMeasurement, RvRv, 7, L"RvRv", 1.0, kGetPut, kNone, 2, L"szerokość ramion.", L"szerokość ramion.")             \
  ROW(kMeasurement, dk1, 8, L"dK1", 1.0, kGetPut, kNone, 2, L"obniżenie szwu barkowego tyłu.",                        \
      L"obniżenie szwu barkowego tyłu.")                                                                              \
  ROW(kMeasurement, dk2, 9, L"dK2", 1.0, kGetPut, kNone, 2, L"umiejscowienie zaszewki w szwie barkowym.",             \
      L"umiejscowienie zaszewki w szwie barkowym.")                                                                   \
  ROW(kMeasurement, DK3, 10, L"dK3", 1.0, kGetPut, kNone, 2,                                                          \
      L"wyznaczenie linii dołu bluzki (pomiar od linii talii.",                                                       \
      L"wyznaczenie linii dołu bluzki (pomiar od linii talii.")                                                       \
  ROW(kMeasurement, DK4, 11, L"dK4", 1.0, kGetPut, kNone, 2, L"odległość szwu rękawa od linii środka",                \
      L"odległość szwu rękawa od linii środka")                                                                       \
  ROW(kMeasurement, RX1, 12, L"RX1", 1.0, kGetPut, kNone, 2,                                                          \
      L"promień okręgu dla punktu szczytu piersiwego, określający skrócenie zaszewki",                                \
      L"promień okręgu dla punktu szczytu piersiwego, określający skrócenie zaszewki")                                \
  ROW(kMeasurement, RvN, 13, L"RvN", 1.0, kGetPut, kNone, 2, L"długość rękawa", L"długość rękawa")                    \
  ROW(kMeasurement, SDR, 14, L"SDR", 1.0, kGetPut, kNone, 2, L"szerokość dołu rękawa", L"szerokość dołu rękawa")      \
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

VELMORA_WRAPPER_INTERFACE(IBlouseSimpleEntity, VELMORA_BLOUSE_SIMPLE_ROWS)

class CBlouseSimpleEntity
    : public velmora::com::CCoEntityTemplate<CBlouseSimpleEntity, &CLSID_BlouseSimpleEntity, IBlouseSimpleEntity,
                                             &IID_IBlouseSimpleEntity, &LIBID_VelmoraDBCom> {
  using Template = velmora::com::CCoEntityTemplate<CBlouseSimpleEntity, &CLSID_BlouseSimpleEntity, IBlouseSimpleEntity,
                                                           &IID_IBlouseSimpleEntity, &LIBID_VelmoraDBCom>;

 public:
  static constexpr velmora::com::WrapperIdentity kIdentity{
      L"CBlouseSimpleEntity", L"BlouseSimpleEntity", L"IBlouseSimpleEntity", &CLSID_BlouseSimpleEntity,
      &IID_IBlouseSimpleEntity, L"BlouseSimple.Entity.1", L"BlouseSimple.Entity", L"BlouseSimple.Entity Class",
      L"BlouseSimpleEntity class", 2017, L"BlouseSimple", L"Failed to create Simple Blouse.",
      velmora::com::OwnerAppend::kInCreation};

  VELMORA_SLEEVE_MEMBERS(CBlouseSimpleEntity)
};
