// The shirt base's wrapper (the plug-in's ShirtBase): its twenty-three
// measurements ("DK6" passes the key "dK6"), its base point and normal, and
// the flag and colour of its three layers. The additions "dKopx", "dKot"
// and "dKobt" take the DISPIDs 11 to 13 in that order, which is not the
// order in which the garment files them ("dKot", "dKobt", "dKopx").
#pragma once

#include "garment_wrapper.h"

// {8D1F3A60-2C4B-4E5D-9A71-3B6E5F000116}
inline constexpr CLSID CLSID_ShirtBaseEntity{
    0x8D1F3A60, 0x2C4B, 0x4E5D, {0x9A, 0x71, 0x3B, 0x6E, 0x5F, 0x00, 0x01, 0x16}};
// {8D1F3A60-2C4B-4E5D-9A71-3B6E5F000216}
inline constexpr IID IID_IShirtBaseEntity{
    0x8D1F3A60, 0x2C4B, 0x4E5D, {0x9A, 0x71, 0x3B, 0x6E, 0x5F, 0x00, 0x02, 0x16}};

// kind, name, DISPID, key, scale, access, slot, category, help of the get, help of the put
#define VELMORA_SHIRT_BASE_ROWS(ROW)                                                                                  \
  ROW(kBase, Base, 1, nullptr, 1.0, kGetPut, kNone, 1, L"Get base.", L"Get base.")                                    \
  ROW(kNormal, Normal, 2, nullptr, 1.0, kGetPut, kNone, 1, L"Get normal .", L"Get normal.")                           \
  ROW(kMeasurement, ZWo, 3, L"ZWo", 1.0, kGetPut, kNone, 2, L"wzrost", L"wzrost")                                     \
  ROW(kMeasurement, opx, 4, L"opx", 1.0, kGetPut, kNone, 2, L"obwód klatki piersiowej.",                              \
      L"obwód klatki piersiowej.")                                                                                    \
  ROW(kMeasurement, ot, 5, L"ot", 1.0, kGetPut, kNone, 2, L"obwód talii.", L"obwód talii.")                           \
  ROW(kMeasurement, obt, 6, L"obt", 1.0, kGetPut, kNone, 2, L"obwód bioder z uwzględnieniem wypukłości brzucha.",     \
      L"obwód bioder z uwzględnieniem wypukłości brzucha.")                                                           \
  ROW(kMeasurement, DB, 7, L"DB", 1.0, kGetPut, kNone, 2, L"długość bluzki.", L"długość bluzki.")                     \
  ROW(kMeasurement, DR, 8, L"DR", 1.0, kGetPut, kNone, 2, L"długość rękawa.", L"długość rękawa.")                     \
  ROW(kMeasurement, Slz, 9, L"Slz", 1.0, kGetPut, kNone, 2, L"szerokość listwy zapięcia.",                            \
      L"szerokość listwy zapięcia.")                                                                                  \
  ROW(kMeasurement, SR, 10, L"SR", 1.0, kGetPut, kNone, 2, L"szerokość dołu rękawa.", L"szerokość dołu rękawa.")      \
  ROW(kMeasurement, dKopx, 11, L"dKopx", 1.0, kGetPut, kNone, 2,                                                      \
      L"dodatek konstrukcyjny do połowy obwodu klatki piersiowej.",                                                   \
      L"dodatek konstrukcyjny do połowy obwodu klatki piersiowej.")                                                   \
  ROW(kMeasurement, dKot, 12, L"dKot", 1.0, kGetPut, kNone, 2, L"dodatek konstrukcyjny do połowy obwodu talii.",      \
      L"dodatek konstrukcyjny do połowy obwodu talii.")                                                               \
  ROW(kMeasurement, dKobt, 13, L"dKobt", 1.0, kGetPut, kNone, 2, L"dodatek konstrukcyjny do połowy obwodu bioder.",   \
      L"dodatek konstrukcyjny do połowy obwodu bioder.")                                                              \
  ROW(kMeasurement, dK5, 14, L"dK5", 1.0, kGetPut, kNone, 2,                                                          \
      L"dodatek konstrukcyjny do długości szwu ramieniowego tyłu [1 - 1,5].",                                         \
      L"dodatek konstrukcyjny do długości szwu ramieniowego tyłu [1 - 1,5].")                                         \
  ROW(kMeasurement, DK6, 15, L"dK6", 1.0, kGetPut, kNone, 2,                                                          \
      L"dodatek konstrukcyjny do łuku podkroju szyi w przodzie [0 - 0,3].",                                           \
      L"dodatek konstrukcyjny do łuku podkroju szyi w przodzie [0 - 0,3].")                                           \
  ROW(kMeasurement, ZG1, 16, L"ZG1", 1.0, kGetPut, kNone, 2, L"regulacja długości 1 zaszewki tyłu w górę.",           \
      L"regulacja długości 1 zaszewki tyłu w górę.")                                                                  \
  ROW(kMeasurement, ZD1, 17, L"ZD1", 1.0, kGetPut, kNone, 2, L"regulacja długości 1 zaszewki tyłu w dół.",            \
      L"regulacja długości 1 zaszewki tyłu w dół.")                                                                   \
  ROW(kMeasurement, ZG2, 18, L"ZG2", 1.0, kGetPut, kNone, 2, L"regulacja długości 2 zaszewki tyłu w górę.",           \
      L"regulacja długości 2 zaszewki tyłu w górę.")                                                                  \
  ROW(kMeasurement, ZD2, 19, L"ZD2", 1.0, kGetPut, kNone, 2, L"regulacja długości 2 zaszewki tyłu w dół.",            \
      L"regulacja długości 2 zaszewki tyłu w dół.")                                                                   \
  ROW(kMeasurement, Kws, 20, L"Kws", 1.0, kGetPut, kNone, 2, L"kołnierz - wysokość stójki.",                          \
      L"kołnierz - wysokość stójki.")                                                                                 \
  ROW(kMeasurement, Kwk, 21, L"Kwk", 1.0, kGetPut, kNone, 2, L"kołnierz - wysokość.", L"kołnierz - wysokość.")        \
  ROW(kMeasurement, Kmk, 22, L"Kmk", 1.0, kGetPut, kNone, 2, L"kołnierz - kształt kąta.",                             \
      L"kołnierz - kształt kąta.")                                                                                    \
  ROW(kMeasurement, Mw, 23, L"Mw", 1.0, kGetPut, kNone, 2, L"mankiet - wysokość.", L"mankiet - wysokość.")            \
  ROW(kMeasurement, Mor, 24, L"Mor", 1.0, kGetPut, kNone, 2, L"mankiet - obwód.", L"mankiet - obwód.")                \
  ROW(kMeasurement, Mz, 25, L"Mz", 1.0, kGetPut, kNone, 2, L"mankiet - zapięcie.", L"mankiet - zapięcie.")            \
  ROW(kVisibility, VisConstruction, 101, nullptr, 1.0, kGetPut, kLayer1, 4, L"Włącz/Wyłącz konstrukcję ",             \
      L"Włącz/Wyłącz konstrukcję ")                                                                                   \
  ROW(kVisibility, VisFront, 102, nullptr, 1.0, kGetPut, kLayer2, 4, L"Włącz/Wyłącz przód ", L"Włącz/Wyłącz przód ")  \
  ROW(kVisibility, VisBack, 103, nullptr, 1.0, kGetPut, kLayer3, 4, L"Włącz/Wyłącz tył ", L"Włącz/Wyłącz tył ")       \
  ROW(kColor, ConstructionColor, 111, nullptr, 1.0, kGetPut, kLayer1, 4, L"Kolor konstrukcji .",                      \
      L"Kolor konstrukcji .")                                                                                         \
  ROW(kColor, FrontColor, 112, nullptr, 1.0, kGetPut, kLayer2, 4, L"Kolor przodu .", L"Kolor przodu .")               \
  ROW(kColor, BackColor, 113, nullptr, 1.0, kGetPut, kLayer3, 4, L"Kolor tyłu.", L"Kolor tyłu.")

VELMORA_WRAPPER_INTERFACE(IShirtBaseEntity, VELMORA_SHIRT_BASE_ROWS)

class CShirtBaseEntity
    : public velmora::com::CCoEntityTemplate<CShirtBaseEntity, &CLSID_ShirtBaseEntity, IShirtBaseEntity,
                                             &IID_IShirtBaseEntity, &LIBID_VelmoraDBCom> {
 public:
  static constexpr velmora::com::WrapperIdentity kIdentity{
      L"CShirtBaseEntity", L"ShirtBaseEntity", L"IShirtBaseEntity", &CLSID_ShirtBaseEntity, &IID_IShirtBaseEntity,
      L"ShirtBase.Entity.1", L"ShirtBase.Entity", L"ShirtBase.Entity Class", L"ShirtBaseEntity class", 2022,
      L"ShirtBase", L"Failed to create Shirt base.", velmora::com::OwnerAppend::kInCreation};
};
