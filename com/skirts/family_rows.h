// Rows that the members' row lists share word for word (names, DISPIDs,
// slots and help strings, blanks included), for use inside a member's row
// list: each takes the list's ROW.
//
// Columns as in garment_wrapper.h: kind, name, DISPID, key, scale, access,
// slot, category, help of the get, help of the put.
#pragma once

#include "garment_wrapper.h"

// Base and Normal in the given palette category (1, or the host's -25).
#define VELMORA_POINT_ROWS(ROW, CATEGORY)                                                  \
  ROW(kBase, Base, 1, nullptr, 1.0, kGetPut, kNone, CATEGORY, L"Get base.", L"Get base.") \
  ROW(kNormal, Normal, 2, nullptr, 1.0, kGetPut, kNone, CATEGORY, L"Get normal .", L"Get normal.")

// A measurement in category 2 with one help string for its get and put,
// passing the key unscaled.
#define VELMORA_MEASUREMENT_ROW(ROW, NAME, DISPID, KEY, HELP) \
  ROW(kMeasurement, NAME, DISPID, KEY, 1.0, kGetPut, kNone, 2, HELP, HELP)
// The same, get-only.
#define VELMORA_GET_ONLY_MEASUREMENT_ROW(ROW, NAME, DISPID, KEY, HELP) \
  ROW(kMeasurement, NAME, DISPID, KEY, 1.0, kGetOnly, kNone, 2, HELP, HELP)

// A visibility or colour row of a layer (category 4), one help string.
#define VELMORA_VISIBILITY_ROW(ROW, NAME, DISPID, SLOT, HELP) \
  ROW(kVisibility, NAME, DISPID, nullptr, 1.0, kGetPut, SLOT, 4, HELP, HELP)
#define VELMORA_COLOR_ROW(ROW, NAME, DISPID, SLOT, HELP) ROW(kColor, NAME, DISPID, nullptr, 1.0, kGetPut, SLOT, 4, HELP, HELP)

// The first layer's flag and colour as most members have them.
#define VELMORA_VIS_CONSTRUCTION_ROW(ROW) \
  VELMORA_VISIBILITY_ROW(ROW, VisConstruction, 101, kLayer1, L"Włącz/Wyłącz konstrukcję ")
#define VELMORA_CONSTRUCTION_COLOR_ROW(ROW) \
  VELMORA_COLOR_ROW(ROW, ConstructionColor, 111, kLayer1, L"Kolor konstrukcji .")

// The three layers' flags (construction, front, back) as most members have them.
#define VELMORA_THREE_VISIBILITY_ROWS(ROW)                                          \
  VELMORA_VIS_CONSTRUCTION_ROW(ROW)                                                 \
  VELMORA_VISIBILITY_ROW(ROW, VisFront, 102, kLayer2, L"Włącz/Wyłącz przód ")      \
  VELMORA_VISIBILITY_ROW(ROW, VisBack, 103, kLayer3, L"Włącz/Wyłącz tył ")

// ... and their flags and colours.
#define VELMORA_THREE_LAYER_ROWS(ROW)                                      \
  VELMORA_THREE_VISIBILITY_ROWS(ROW)                                       \
  VELMORA_CONSTRUCTION_COLOR_ROW(ROW)                                      \
  VELMORA_COLOR_ROW(ROW, FrontColor, 112, kLayer2, L"Kolor przodu .")      \
  VELMORA_COLOR_ROW(ROW, BackColor, 113, kLayer3, L"Kolor tyłu.")

// The class id of the coclass CO and the interface id of its dual interface
// I: {8D1F3A60-2C4B-4E5D-9A71-3B6E5F0001nn} and {8D1F3A60-2C4B-4E5D-9A71-3B6E5F0002nn},
// nn the last two digits of the class's registry script (in hexadecimal).
#define VELMORA_WRAPPER_GUIDS(CO, I, NN)                                                                          \
  inline constexpr CLSID CLSID_##CO{0x8D1F3A60, 0x2C4B, 0x4E5D, {0x9A, 0x71, 0x3B, 0x6E, 0x5F, 0x00, 0x01, NN}}; \
  inline constexpr IID IID_##I{0x8D1F3A60, 0x2C4B, 0x4E5D, {0x9A, 0x71, 0x3B, 0x6E, 0x5F, 0x00, 0x02, NN}}

// The identity of a member C, its coclass CO and dual interface I (their
// class names as texts), from its registration data (garment_wrapper.h).
#define VELMORA_WRAPPER_IDENTITY(C, CO, I, PROGID, INDEPENDENT, PROGID_DESCRIPTION, CLSID_DESCRIPTION, SCRIPT, \
                                 RUNTIME_CLASS, MESSAGE)                                                        \
  static constexpr ::velmora::com::WrapperIdentity kIdentity {                                                  \
    L"" #C, L"" #CO, L"" #I, &CLSID_##CO, &IID_##I, PROGID, INDEPENDENT, PROGID_DESCRIPTION, CLSID_DESCRIPTION, \
        SCRIPT, RUNTIME_CLASS, MESSAGE, ::velmora::com::OwnerAppend::kInCreation                                \
  }

// The family template over C, its coclass CO and dual interface I.
#define VELMORA_ENTITY_TEMPLATE(C, CO, I) \
  ::velmora::com::CCoEntityTemplate<C, &CLSID_##CO, I, &IID_##I, &LIBID_VelmoraDBCom>

// A member that is its identity and its rows alone: its class on the family
// template, with the identity's registration data (VELMORA_WRAPPER_IDENTITY).
#define VELMORA_WRAPPER_CLASS(C, CO, I, ...)           \
  class C : public VELMORA_ENTITY_TEMPLATE(C, CO, I) { \
   public:                                             \
    VELMORA_WRAPPER_IDENTITY(C, CO, I, __VA_ARGS__);   \
  }
