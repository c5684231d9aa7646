// The base skirt drafted by the Parafianowicz method: a half pattern to the
// left of the base point (back at the base point, front beyond the side
// line), its hip depth derived from the body height "ZWo", a side intake from
// the difference of hip and waist, and a back and a front dart sharing the
// remaining waist intake two thirds to one third.
#pragma once

#include "skirt_garment.h"

VELMORA_GARMENT_MEASUREMENTS(BaseSkirt_Parafianowicz_Measurements, L"BaseSkirt-Parafianowicz")

class BaseSkirt_Parafianowicz_calculator : public BaseSkirt_calculator {
 public:
  ~BaseSkirt_Parafianowicz_calculator() override;
  // Also keeps the grid width "bb1" and the dart intake "t" of this run in
  // the measurement set.
  void calculate() override;
};

// Layer 1 the frame, the side line, the side intake and the dart centre
// lines; layer 2 the front, layer 3 the back, each its dart, then its
// outline. The labels of the main points are not drawn by draw.
class BaseSkirt_Parafianowicz_sketch
    : public TwoPanelSkirtSketch<BaseSkirt_Parafianowicz_sketch, BaseSkirt_Parafianowicz_calculator> {
 public:
  using TwoPanelSkirtSketch::TwoPanelSkirtSketch;
  static const TwoPanelSkirtDrawing& drawing();
};

class BaseSkirt_Parafianowicz
    : public SkirtGarment<BaseSkirt_Parafianowicz, BaseSkirt_Parafianowicz_calculator, BaseSkirt_Parafianowicz_sketch> {
  VELMORA_GARMENT(BaseSkirt_Parafianowicz)
};

ZcRxObject* makeBaseSkirtParafianowicz();
