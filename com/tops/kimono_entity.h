// The kimono's wrapper (the plug-in's Kimono): its twelve measurements (no
// "ot": the kimono has none), its base point and normal, and the flag and
// colour of its three layers; no sleeve flag or colour.
#pragma once

#include "garment_wrapper.h"

// {8D1F3A60-2C4B-4E5D-9A71-3B6E5F000115}
inline constexpr CLSID CLSID_KimonoEntity{
    0x8D1F3A60, 0x2C4B, 0x4E5D, {0x9A, 0x71, 0x3B, 0x6E, 0x5F, 0x00, 0x01, 0x15}};
// {8D1F3A60-2C4B-4E5D-9A71-3B6E5F000215}
inline constexpr IID IID_IKimonoEntity{
    0x8D1F3A60, 0x2C4B, 0x4E5D, {0x9A, 0x71, 0x3B, 0x6E, 0x5F, 0x00, 0x02, 0x15}};

// kind, name, DISPID, key, scale, access, slot, category, help of the get, help of the put
#define VELMORA_KIMONO_ROWS(ROW)                                                                                      \
  ROW(kBase, Base, 1, nullptr, 1.0, kGetPut, kNone, 1, L"Get base.", L"Get base.")                                    \
  ROW(kNormal, Normal, 2, nullptr, 1.0, kGetPut, kNone, 1, L"Get normal .", L"Get normal.")                           \
  ROW(kMeasurement, ZWo, 3, L"ZWo", 1.0, kGetPut, kNone, 2, L"wzrost", L"wzrost")                                     \
  ROW(kMeasurement, opx, 4, L"opx", 1.0, kGetPut, kNone, 2, L"obwód klatki piersiowej", L"obwód klatki piersiowej")   \
  ROW(kMeasurement, os, 5, L"os", 1.0, kGetPut, kNone, 2, L"obwód szyi", L"obwód szyi")                               \
  ROW(kMeasurement, SyTy, 6, L"SyTy", 1.0, kGetPut, kNone, 2, L"łuk długości pleców do talii",                        \
      L"łuk długości pleców do talii")                                                                                \
  ROW(kMeasurement, RvRv, 7, L"RvRv", 1.0, kGetPut, kNone, 2, L"łuk szerokości barków", L"łuk szerokości barków")     \
  ROW(kMeasurement, RvNv, 8, L"RvNv", 1.0, kGetPut, kNone, 2, L"długość ręki", L"długość ręki")                       \
  ROW(kMeasurement, LB, 9, L"LB", 1.0, kGetPut, kNone, 2, L"obniżenie linii barków", L"obniżenie linii barków")       \
  ROW(kMeasurement, SR, 10, L"SR", 1.0, kGetPut, kNone, 2, L"szerokość rękawa na linii dołu",                         \
      L"szerokość rękawa na linii dołu")                                                                              \
  ROW(kMeasurement, KNR, 11, L"KNR", 1.0, kGetPut, kNone, 2, L"kąt nachylenia rękawa", L"kąt nachylenia rękawa")      \
  ROW(kMeasurement, PP, 12, L"PP", 1.0, kGetPut, kNone, 2, L"pogłębienie podkroju kimona",                            \
      L"pogłębienie podkroju kimona")                                                                                 \
  ROW(kMeasurement, SL, 13, L"SL", 1.0, kGetPut, kNone, 2, L"poszerzenie podkroju szyi typu 'łódka'",                 \
      L"poszerzenie podkroju szyi typu 'łódka'")                                                                      \
  ROW(kMeasurement, GL, 14, L"GL", 1.0, kGetPut, kNone, 2, L"głębokość podkroju szyi typu 'łódka'",                   \
      L"głębokość podkroju szyi typu 'łódka'")                                                                        \
  ROW(kVisibility, VisConstruction, 101, nullptr, 1.0, kGetPut, kLayer1, 4, L"Włącz/Wyłącz konstrukcję ",             \
      L"Włącz/Wyłącz konstrukcję ")                                                                                   \
  ROW(kVisibility, VisFront, 102, nullptr, 1.0, kGetPut, kLayer2, 4, L"Włącz/Wyłącz przód ", L"Włącz/Wyłącz przód ")  \
  ROW(kVisibility, VisBack, 103, nullptr, 1.0, kGetPut, kLayer3, 4, L"Włącz/Wyłącz tył ", L"Włącz/Wyłącz tył ")       \
  ROW(kColor, ConstructionColor, 111, nullptr, 1.0, kGetPut, kLayer1, 4, L"Kolor konstrukcji .",                      \
      L"Kolor konstrukcji .")                                                                                         \
  ROW(kColor, FrontColor, 112, nullptr, 1.0, kGetPut, kLayer2, 4, L"Kolor przodu .", L"Kolor przodu .")               \
  ROW(kColor, BackColor, 113, nullptr, 1.0, kGetPut, kLayer3, 4, L"Kolor tyłu.", L"Kolor tyłu.")

VELMORA_WRAPPER_INTERFACE(IKimonoEntity, VELMORA_KIMONO_ROWS)

class CKimonoEntity
    : public velmora::com::CCoEntityTemplate<CKimonoEntity, &CLSID_KimonoEntity, IKimonoEntity,
                                             &IID_IKimonoEntity, &LIBID_VelmoraDBCom> {
 public:
  static constexpr velmora::com::WrapperIdentity kIdentity{
      L"CKimonoEntity", L"KimonoEntity", L"IKimonoEntity", &CLSID_KimonoEntity, &IID_IKimonoEntity,
      L"Kimono.Entity.1", L"Kimono.Entity", L"Kimono.Entity Class", L"KimonoEntity class", 2021, L"Kimono",
      L"Failed to create Kimono.", velmora::com::OwnerAppend::kInCreation};
};
