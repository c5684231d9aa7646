// The banana skirt's wrapper (the plug-in's Skirt_Banana): its five
// measurements ("DS" passes the key "DS."), its base point and normal, and
// the flag and colour of its first two layers.
#pragma once

#include "garment_wrapper.h"

// {8D1F3A60-2C4B-4E5D-9A71-3B6E5F00010A}
inline constexpr CLSID CLSID_BananaSkirtEntity{
    0x8D1F3A60, 0x2C4B, 0x4E5D, {0x9A, 0x71, 0x3B, 0x6E, 0x5F, 0x00, 0x01, 0x0A}};
// {8D1F3A60-2C4B-4E5D-9A71-3B6E5F00020A}
inline constexpr IID IID_IBananaSkirtEntity{
    0x8D1F3A60, 0x2C4B, 0x4E5D, {0x9A, 0x71, 0x3B, 0x6E, 0x5F, 0x00, 0x02, 0x0A}};

// kind, name, DISPID, key, scale, access, slot, category, help of the get, help of the put
#define VELMORA_BANANA_SKIRT_ROWS(ROW)                                                                         \
  ROW(kBase, Base, 1, nullptr, 1.0, kGetPut, kNone, 1, L"Get base.", L"Get base.")                              \
  ROW(kNormal, Normal, 2, nullptr, 1.0, kGetPut, kNone, 1, L"Get normal .", L"Get normal.")                     \
  ROW(kMeasurement, ZWo, 3, L"ZWo", 1.0, kGetPut, kNone, 2, L"wzrost", L"wzrost")                               \
  ROW(kMeasurement, ot, 4, L"ot", 1.0, kGetPut, kNone, 2, L"obwód talii.", L"obwód talii.")                     \
  ROW(kMeasurement, obt, 5, L"obt", 1.0, kGetPut, kNone, 2, L"obwód bioder.", L"obwód bioder.")                 \
  ROW(kMeasurement, obt2, 6, L"obt2", 1.0, kGetPut, kNone, 2,                                                   \
      L"obwód nad biodrami (obwód mierzyć pomiędzy obwodem talii a obwodem bioder właściwym).",                 \
      L"obwód nad biodrami (obwód mierzyć pomiędzy obwodem talii a obwodem bioder właściwym).")                 \
  ROW(kMeasurement, DS, 7, L"DS.", 1.0, kGetPut, kNone, 2, L"długość spódnicy.", L"długość spódnicy.")          \
  ROW(kVisibility, VisConstruction, 101, nullptr, 1.0, kGetPut, kLayer1, 4, L"Włącz/Wyłącz konstrukcję ",      \
      L"Włącz/Wyłącz konstrukcję ")                                                                              \
  ROW(kVisibility, VisFront, 102, nullptr, 1.0, kGetPut, kLayer2, 4, L"Włącz/Wyłącz przód ",                    \
      L"Włącz/Wyłącz przód ")                                                                                    \
  ROW(kColor, ConstructionColor, 111, nullptr, 1.0, kGetPut, kLayer1, 4, L"Kolor konstrukcji .",                \
      L"Kolor konstrukcji .")                                                                                    \
  ROW(kColor, FrontColor, 112, nullptr, 1.0, kGetPut, kLayer2, 4, L"Kolor przodu .", L"Kolor przodu .")

VELMORA_WRAPPER_INTERFACE(IBananaSkirtEntity, VELMORA_BANANA_SKIRT_ROWS)

class CBananaSkirtEntity
    : public velmora::com::CCoEntityTemplate<CBananaSkirtEntity, &CLSID_BananaSkirtEntity, IBananaSkirtEntity,
                                             &IID_IBananaSkirtEntity, &LIBID_VelmoraDBCom> {
 public:
  static constexpr velmora::com::WrapperIdentity kIdentity{
      L"CBananaSkirtEntity",        L"BananaSkirtEntity",         L"IBananaSkirtEntity",
      &CLSID_BananaSkirtEntity,     &IID_IBananaSkirtEntity,      L"Banana_Skirt.Entity.1",
      L"Banana_Skirt.Entity",       L"Banana_Skirt.Entity Class", L"BananaSkirtEntity class",
      2010,                         L"Skirt_Banana",              L"Failed to create skirt.",
      velmora::com::OwnerAppend::kInCreation};
};
