// The wrapper of the blouse without tucks (the plug-in's BlouseNoTuck): its
// ten measurements ("dKopx" passes the key "DKopx", "SP" passes "Sp"), its
// base point and normal, and the flag and colour of its three layers.
#pragma once

#include "garment_wrapper.h"

// {8D1F3A60-2C4B-4E5D-9A71-3B6E5F000118}
inline constexpr CLSID CLSID_NoTuckEntity{
    0x8D1F3A60, 0x2C4B, 0x4E5D, {0x9A, 0x71, 0x3B, 0x6E, 0x5F, 0x00, 0x01, 0x18}};
// {8D1F3A60-2C4B-4E5D-9A71-3B6E5F000218}
inline constexpr IID IID_INoTuckEntity{
    0x8D1F3A60, 0x2C4B, 0x4E5D, {0x9A, 0x71, 0x3B, 0x6E, 0x5F, 0x00, 0x02, 0x18}};

// kind, name, DISPID, key, scale, access, slot, category, help of the get, help of the put
#define VELMORA_NOTUCK_ROWS(ROW)                                                                                      \
  ROW(kBase, Base, 1, nullptr, 1.0, kGetPut, kNone, 1, L"Get base.", L"Get base.")                                    \
  ROW(kNormal, Normal, 2, nullptr, 1.0, kGetPut, kNone, 1, L"Get normal .", L"Get normal.")                           \
  ROW(kMeasurement, ZWo, 3, L"ZWo", 1.0, kGetPut, kNone, 2, L"wzrost", L"wzrost")                                     \
  ROW(kMeasurement, opx, 4, L"opx", 1.0, kGetPut, kNone, 2, L"obwód klatki piersiowej", L"obwód klatki piersiowej")   \
  ROW(kMeasurement, ot, 5, L"ot", 1.0, kGetPut, kNone, 2, L"obwód talii", L"obwód talii")                             \
  ROW(kMeasurement, obt, 6, L"obt", 1.0, kGetPut, kNone, 2, L"obwód bioder", L"obwód bioder")                         \
  ROW(kMeasurement, dKopx, 7, L"DKopx", 1.0, kGetPut, kNone, 2,                                                       \
      L"dodatek konstrukcyjny do obwodu klatki piersiowej",                                                           \
      L"dodatek konstrukcyjny do obwodu klatki piersiowej")                                                           \
  ROW(kMeasurement, Rv1, 8, L"Rv1", 1.0, kGetPut, kNone, 2, L"obniżenie linii barku tyłu",                            \
      L"obniżenie linii barku tyłu")                                                                                  \
  ROW(kMeasurement, Rv2, 9, L"Rv2", 1.0, kGetPut, kNone, 2, L"wydłużenie linii barku w tyle",                         \
      L"wydłużenie linii barku w tyle")                                                                               \
  ROW(kMeasurement, SP, 10, L"Sp", 1.0, kGetPut, kNone, 2, L"pogłębienie podkroju szyi w przodzie",                   \
      L"pogłębienie podkroju szyi w przodzie")                                                                        \
  ROW(kMeasurement, Rvh, 11, L"Rvh", 1.0, kGetPut, kNone, 2, L"regulacja wysokości główki rękawa",                    \
      L"regulacja wysokości główki rękawa")                                                                           \
  ROW(kMeasurement, DKr, 12, L"DKr", 1.0, kGetPut, kNone, 2,                                                          \
      L"dodatek konstrukcyjny regulujący wysokość kuli rękawa",                                                       \
      L"dodatek konstrukcyjny regulujący wysokość kuli rękawa")                                                       \
  ROW(kVisibility, VisConstruction, 101, nullptr, 1.0, kGetPut, kLayer1, 4, L"Włącz/Wyłącz konstrukcję ",             \
      L"Włącz/Wyłącz konstrukcję ")                                                                                   \
  ROW(kVisibility, VisFront, 102, nullptr, 1.0, kGetPut, kLayer2, 4, L"Włącz/Wyłącz przód ", L"Włącz/Wyłącz przód ")  \
  ROW(kVisibility, VisBack, 103, nullptr, 1.0, kGetPut, kLayer3, 4, L"Włącz/Wyłącz tył ", L"Włącz/Wyłącz tył ")       \
  ROW(kColor, ConstructionColor, 111, nullptr, 1.0, kGetPut, kLayer1, 4, L"Kolor konstrukcji .",                      \
      L"Kolor konstrukcji .")                                                                                         \
  ROW(kColor, FrontColor, 112, nullptr, 1.0, kGetPut, kLayer2, 4, L"Kolor przodu .", L"Kolor przodu .")               \
  ROW(kColor, BackColor, 113, nullptr, 1.0, kGetPut, kLayer3, 4, L"Kolor tyłu.", L"Kolor tyłu.")

VELMORA_WRAPPER_INTERFACE(INoTuckEntity, VELMORA_NOTUCK_ROWS)

class CNoTuckEntity
    : public velmora::com::CCoEntityTemplate<CNoTuckEntity, &CLSID_NoTuckEntity, INoTuckEntity,
                                             &IID_INoTuckEntity, &LIBID_VelmoraDBCom> {
 public:
  static constexpr velmora::com::WrapperIdentity kIdentity{
      L"CNoTuckEntity", L"NoTuckEntity", L"INoTuckEntity", &CLSID_NoTuckEntity, &IID_INoTuckEntity,
      L"NoTuck.Entity.1", L"NoTuck.Entity", L"NoTuck.Entity Class", L"NoTuckEntity class", 2024, L"BlouseNoTuck",
      L"Failed to create NoTuck blouse.", velmora::com::OwnerAppend::kInCreation};
};
