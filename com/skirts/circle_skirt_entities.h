// The wrappers of the three circle skirts (the plug-in's FullCircle_Skirt,
// HalfCircle_Skirt and QuarterCircle_Skirt): the same three measurements,
// the base point and normal (in the host's category for the full circle
// skirt), and the layers: two (the construction and the pattern, "forma")
// for the full and the half circle skirt, three for the quarter.
#pragma once

#include "family_rows.h"

VELMORA_WRAPPER_GUIDS(FullCircleSkirtEntity, IFullCircleSkirtEntity, 0x07);
VELMORA_WRAPPER_GUIDS(HalfCircleSkirtEntity, IHalfCircleSkirtEntity, 0x08);
VELMORA_WRAPPER_GUIDS(QuarterCircleSkirtEntity, IQuarterCircleSkirtEntity, 0x09);

// Base, Normal and the three measurements every circle skirt has.
#define VELMORA_CIRCLE_SKIRT_MEASUREMENT_ROWS(ROW, POINT_CATEGORY)                 \
  VELMORA_POINT_ROWS(ROW, POINT_CATEGORY)                                          \
  VELMORA_MEASUREMENT_ROW(ROW, ot, 3, L"ot", L"obwód talii.")                      \
  VELMORA_MEASUREMENT_ROW(ROW, DS, 4, L"DS", L"długość spódnicy.")                 \
  VELMORA_MEASUREMENT_ROW(ROW, dk, 5, L"dk", L"dodatek konstrukcyjny do obwodu talii")

// A two-layer circle skirt: the construction and the pattern.
#define VELMORA_PATTERN_CIRCLE_SKIRT_ROWS(ROW, POINT_CATEGORY, PATTERN_VISIBILITY_HELP) \
  VELMORA_CIRCLE_SKIRT_MEASUREMENT_ROWS(ROW, POINT_CATEGORY)                            \
  VELMORA_TWO_LAYER_ROWS_WITH(ROW, PATTERN_VISIBILITY_HELP, L"Kolor formy.")

#define VELMORA_FULL_CIRCLE_SKIRT_ROWS(ROW) VELMORA_PATTERN_CIRCLE_SKIRT_ROWS(ROW, -25, L"Włącz/Wyłącz formę ")
#define VELMORA_HALF_CIRCLE_SKIRT_ROWS(ROW) VELMORA_PATTERN_CIRCLE_SKIRT_ROWS(ROW, 1, L"Włącz/Wyłącz formę")
#define VELMORA_QUARTER_CIRCLE_SKIRT_ROWS(ROW) \
  VELMORA_CIRCLE_SKIRT_MEASUREMENT_ROWS(ROW, 1) \
  VELMORA_THREE_LAYER_ROWS(ROW)

VELMORA_WRAPPER_INTERFACE(IFullCircleSkirtEntity, VELMORA_FULL_CIRCLE_SKIRT_ROWS)
VELMORA_WRAPPER_INTERFACE(IHalfCircleSkirtEntity, VELMORA_HALF_CIRCLE_SKIRT_ROWS)
VELMORA_WRAPPER_INTERFACE(IQuarterCircleSkirtEntity, VELMORA_QUARTER_CIRCLE_SKIRT_ROWS)

VELMORA_WRAPPER_CLASS(CFullCircleSkirtEntity, FullCircleSkirtEntity, IFullCircleSkirtEntity,
                      L"FullCircle_Skirt.Entity.1", L"FullCircle_Skirt.Entity",
                      L"FullCircle_Skirt.Entity Class", L"FullCircleSkirtEntity class", 2007,
                      L"FullCircle_Skirt", L"Failed to create skirt.");

VELMORA_WRAPPER_CLASS(CHalfCircleSkirtEntity, HalfCircleSkirtEntity, IHalfCircleSkirtEntity,
                      L"HalfCircle_Skirt.Entity.1", L"HalfCircle_Skirt.Entity",
                      L"HalfCircle_Skirt.Entity Class", L"HalfCircleSkirtEntity class", 2008,
                      L"HalfCircle_Skirt", L"Failed to create skirt.");

VELMORA_WRAPPER_CLASS(CQuarterCircleSkirtEntity, QuarterCircleSkirtEntity, IQuarterCircleSkirtEntity,
                      L"QuarterCircle_Skirt.Entity.1", L"QuarterCircle_Skirt.Entity",
                      L"QuarterCircle_Skirt.Entity Class", L"QuarterCircleSkirtEntity class", 2009,
                      L"QuarterCircle_Skirt", L"Failed to create skirt.");
