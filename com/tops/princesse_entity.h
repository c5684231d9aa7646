// The princess-line blouse's wrapper (the plug-in's Princesse): its five
// measurements ("opx2" before "opx", as the garment files them), its base
// point and normal, and the flag and colour of its three layers. Its
// creation appends the new garment through the separate owner step.
#pragma once

#include "garment_wrapper.h"

// {8D1F3A60-2C4B-4E5D-9A71-3B6E5F000119}
inline constexpr CLSID CLSID_PrincesseEntity{
    0x8D1F3A60, 0x2C4B, 0x4E5D, {0x9A, 0x71, 0x3B, 0x6E, 0x5F, 0x00, 0x01, 0x19}};
// {8D1F3A60-2C4B-4E5D-9A71-3B6E5F000219}
inline constexpr IID IID_IPrincesseEntity{
    0x8D1F3A60, 0x2C4B, 0x4E5D, {0x9A, 0x71, 0x3B, 0x6E, 0x5F, 0x00, 0x02, 0x19}};

// kind, name, DISPID, key, scale, access, slot, category, help of the get, help of the put
#define VELMORA_PRINCESSE_ROWS(ROW)                                                                                   \
  ROW(kBase, Base, 1, nullptr, 1.0, kGetPut, kNone, 1, L"Get base.", L"Get base.")                                    \
  ROW(kNormal, Normal, 2, nullptr, 1.0, kGetPut, kNone, 1, L"Get normal .", L"Get normal.")                           \
  ROW(kMeasurement, ZWo, 3, L"ZWo", 1.0, kGetPut, kNone, 2, L"wzrost", L"wzrost")                                     \
  ROW(kMeasurement, opx2, 4, L"opx2", 1.0, kGetPut, kNone, 2, L"obwód klatki piersiowej nad piersiami",               \
      L"obwód klatki piersiowej nad piersiami")                                                                       \
  ROW(kMeasurement, opx, 5, L"opx", 1.0, kGetPut, kNone, 2, L"obwód gorsu/klatki piersiowej przez piersi",            \
      L"obwód gorsu/klatki piersiowej przez piersi")                                                                  \
  ROW(kMeasurement, ot, 6, L"ot", 1.0, kGetPut, kNone, 2, L"obwód talii", L"obwód talii")                             \
  ROW(kMeasurement, ob, 7, L"ob", 1.0, kGetPut, kNone, 2, L"obwód bioder", L"obwód bioder")                           \
  ROW(kVisibility, VisConstruction, 101, nullptr, 1.0, kGetPut, kLayer1, 4, L"Włącz/Wyłącz konstrukcję ",             \
      L"Włącz/Wyłącz konstrukcję ")                                                                                   \
  ROW(kVisibility, VisFront, 102, nullptr, 1.0, kGetPut, kLayer2, 4, L"Włącz/Wyłącz przód ", L"Włącz/Wyłącz przód ")  \
  ROW(kVisibility, VisBack, 103, nullptr, 1.0, kGetPut, kLayer3, 4, L"Włącz/Wyłącz tył ", L"Włącz/Wyłącz tył ")       \
  ROW(kColor, ConstructionColor, 111, nullptr, 1.0, kGetPut, kLayer1, 4, L"Kolor konstrukcji .",                      \
      L"Kolor konstrukcji .")                                                                                         \
  ROW(kColor, FrontColor, 112, nullptr, 1.0, kGetPut, kLayer2, 4, L"Kolor przodu .", L"Kolor przodu .")               \
  ROW(kColor, BackColor, 113, nullptr, 1.0, kGetPut, kLayer3, 4, L"Kolor tyłu.", L"Kolor tyłu.")

VELMORA_WRAPPER_INTERFACE(IPrincesseEntity, VELMORA_PRINCESSE_ROWS)

class CPrincesseEntity
    : public velmora::com::CCoEntityTemplate<CPrincesseEntity, &CLSID_PrincesseEntity, IPrincesseEntity,
                                             &IID_IPrincesseEntity, &LIBID_VelmoraDBCom> {
 public:
  static constexpr velmora::com::WrapperIdentity kIdentity{
      L"CPrincesseEntity", L"PrincesseEntity", L"IPrincesseEntity", &CLSID_PrincesseEntity, &IID_IPrincesseEntity,
      L"Princesse.Entity.1", L"Princesse.Entity", L"Princesse.Entity Class", L"PrincesseEntity class", 2025,
      L"Princesse", L"Failed to create blouse princesse.", velmora::com::OwnerAppend::kSeparateStep};
};
