// What the members' headers share: rows that the members' row lists have
// word for word (names, DISPIDs, slots and help strings, blanks included),
// for use inside a member's row list (each takes the list's ROW), and the
// GUIDs, identity and class of a member, so that a member's header is its
// identity and its property table.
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
  VELMORA_SCALED_MEASUREMENT_ROW(ROW, NAME, DISPID, KEY, 1.0, HELP)
// The same with the client's value the entity's times SCALE.
#define VELMORA_SCALED_MEASUREMENT_ROW(ROW, NAME, DISPID, KEY, SCALE, HELP) \
  ROW(kMeasurement, NAME, DISPID, KEY, SCALE, kGetPut, kNone, 2, HELP, HELP)
// The same, get-only.
#define VELMORA_GET_ONLY_MEASUREMENT_ROW(ROW, NAME, DISPID, KEY, HELP) \
  ROW(kMeasurement, NAME, DISPID, KEY, 1.0, kGetOnly, kNone, 2, HELP, HELP)
// The height (DISPID 3) under its own name as the base skirts have it: its
// get's help "Wzrost", its put's "Wzrost.".
#define VELMORA_HEIGHT_ROW(ROW, NAME) \
  ROW(kMeasurement, NAME, 3, L"" #NAME, 1.0, kGetPut, kNone, 2, L"Wzrost", L"Wzrost.")

// A visibility or colour row of a layer (category 4), one help string.
#define VELMORA_VISIBILITY_ROW(ROW, NAME, DISPID, SLOT, HELP) \
  ROW(kVisibility, NAME, DISPID, nullptr, 1.0, kGetPut, SLOT, 4, HELP, HELP)
#define VELMORA_COLOR_ROW(ROW, NAME, DISPID, SLOT, HELP) \
  ROW(kColor, NAME, DISPID, nullptr, 1.0, kGetPut, SLOT, 4, HELP, HELP)

// The first layer's flag and colour as every member with layers has them.
#define VELMORA_VIS_CONSTRUCTION_ROW(ROW) \
  VELMORA_VISIBILITY_ROW(ROW, VisConstruction, 101, kLayer1, L"Włącz/Wyłącz konstrukcję ")
#define VELMORA_CONSTRUCTION_COLOR_ROW(ROW) \
  VELMORA_COLOR_ROW(ROW, ConstructionColor, 111, kLayer1, L"Kolor konstrukcji .")

// The first two layers' flags and colours (construction, and front or
// pattern), with the help strings of the second layer's flag and colour.
#define VELMORA_TWO_LAYER_ROWS_WITH(ROW, VIS_FRONT_HELP, FRONT_COLOR_HELP) \
  VELMORA_VIS_CONSTRUCTION_ROW(ROW)                                       \
  VELMORA_VISIBILITY_ROW(ROW, VisFront, 102, kLayer2, VIS_FRONT_HELP)     \
  VELMORA_CONSTRUCTION_COLOR_ROW(ROW)                                     \
  VELMORA_COLOR_ROW(ROW, FrontColor, 112, kLayer2, FRONT_COLOR_HELP)
// ... as the members with two layers of construction and front have them.
#define VELMORA_TWO_LAYER_ROWS(ROW) VELMORA_TWO_LAYER_ROWS_WITH(ROW, L"Włącz/Wyłącz przód ", L"Kolor przodu .")

// The three layers' flags (construction, front, back) as most members have them.
#define VELMORA_THREE_VISIBILITY_ROWS(ROW)                                          \
  VELMORA_VIS_CONSTRUCTION_ROW(ROW)                                                 \
  VELMORA_VISIBILITY_ROW(ROW, VisFront, 102, kLayer2, L"Włącz/Wyłącz przód ")      \
  VELMORA_VISIBILITY_ROW(ROW, VisBack, 103, kLayer3, L"Włącz/Wyłącz tył ")
// ... and their colours.
#define VELMORA_THREE_COLOR_ROWS(ROW)                                      \
  VELMORA_CONSTRUCTION_COLOR_ROW(ROW)                                      \
  VELMORA_COLOR_ROW(ROW, FrontColor, 112, kLayer2, L"Kolor przodu .")      \
  VELMORA_COLOR_ROW(ROW, BackColor, 113, kLayer3, L"Kolor tyłu.")
// Both.
#define VELMORA_THREE_LAYER_ROWS(ROW) \
  VELMORA_THREE_VISIBILITY_ROWS(ROW)  \
  VELMORA_THREE_COLOR_ROWS(ROW)

// The three layers' flags and colours as the Muller and Parafianowicz
// trousers have them: no blank at the end of the front's and back's flags
// nor before the stop of the construction's and front's colours.
#define VELMORA_THREE_TIGHT_LAYER_ROWS(ROW)                                         \
  VELMORA_VIS_CONSTRUCTION_ROW(ROW)                                                 \
  VELMORA_VISIBILITY_ROW(ROW, VisFront, 102, kLayer2, L"Włącz/Wyłącz przód")       \
  VELMORA_VISIBILITY_ROW(ROW, VisBack, 103, kLayer3, L"Włącz/Wyłącz tył")          \
  VELMORA_COLOR_ROW(ROW, ConstructionColor, 111, kLayer1, L"Kolor konstrukcji.")   \
  VELMORA_COLOR_ROW(ROW, FrontColor, 112, kLayer2, L"Kolor przodu.")               \
  VELMORA_COLOR_ROW(ROW, BackColor, 113, kLayer3, L"Kolor tyłu.")

// The class id of the coclass CO and the interface id of its dual interface
// I: {8D1F3A60-2C4B-4E5D-9A71-3B6E5F0001nn} and {8D1F3A60-2C4B-4E5D-9A71-3B6E5F0002nn},
// nn the last two digits of the class's registry script (in hexadecimal).
#define VELMORA_WRAPPER_GUIDS(CO, I, NN)                                                                          \
  inline constexpr CLSID CLSID_##CO{0x8D1F3A60, 0x2C4B, 0x4E5D, {0x9A, 0x71, 0x3B, 0x6E, 0x5F, 0x00, 0x01, NN}}; \
  inline constexpr IID IID_##I{0x8D1F3A60, 0x2C4B, 0x4E5D, {0x9A, 0x71, 0x3B, 0x6E, 0x5F, 0x00, 0x02, NN}}

// The identity of a member C, its coclass CO and dual interface I (their
// class names as texts), from its registration data (garment_wrapper.h),
// with the owner step APPEND of its creation's description (OwnerAppend).
#define VELMORA_WRAPPER_IDENTITY_APPENDING(APPEND, C, CO, I, PROGID, INDEPENDENT, PROGID_DESCRIPTION,           \
                                           CLSID_DESCRIPTION, SCRIPT, RUNTIME_CLASS, MESSAGE)                   \
  static constexpr ::velmora::com::WrapperIdentity kIdentity {                                                  \
    L"" #C, L"" #CO, L"" #I, &CLSID_##CO, &IID_##I, PROGID, INDEPENDENT, PROGID_DESCRIPTION, CLSID_DESCRIPTION, \
        SCRIPT, RUNTIME_CLASS, MESSAGE, ::velmora::com::OwnerAppend::APPEND                                     \
  }
// ... as most members describe it: the append in the creation itself.
#define VELMORA_WRAPPER_IDENTITY(...) VELMORA_WRAPPER_IDENTITY_APPENDING(kInCreation, __VA_ARGS__)

// The family template over C, its coclass CO and dual interface I.
#define VELMORA_ENTITY_TEMPLATE(C, CO, I) \
  ::velmora::com::CCoEntityTemplate<C, &CLSID_##CO, I, &IID_##I, &LIBID_VelmoraDBCom>

// A member that is its identity and its rows alone: its class on the family
// template, with the identity's registration data
// (VELMORA_WRAPPER_IDENTITY_APPENDING).
#define VELMORA_WRAPPER_CLASS_APPENDING(APPEND, C, CO, I, ...) \
  class C : public VELMORA_ENTITY_TEMPLATE(C, CO, I) {         \
   public:                                                     \
    VELMORA_WRAPPER_IDENTITY_APPENDING(APPEND, C, CO, I, __VA_ARGS__); \
  }
#define VELMORA_WRAPPER_CLASS(...) VELMORA_WRAPPER_CLASS_APPENDING(kInCreation, __VA_ARGS__)
