// The base skirt drafted by the Kowalczyk method: four values (body height
// "ZW", waist "ot", hips "ob" and the length allowance "dk1") give a half
// pattern to the left of the base point, the back at the base point and the
// front beyond the side line.
#pragma once

#include "skirt_garment.h"

VELMORA_GARMENT_MEASUREMENTS(BaseSkirt_Kowalczyk_Measurements, L"BaseSkirt-Kowalczyk")

class BaseSkirt_Kowalczyk_calculator : public BaseSkirt_calculator {
 public:
  ~BaseSkirt_Kowalczyk_calculator() override;
  void calculate() override;
};

// Layer 1 the construction grid: waist, hip and hem lines, the centre, side
// and dart lines, the side intake; layer 2 the front, layer 3 the back, each
// its dart, then its outline.
class BaseSkirt_Kowalczyk_sketch
    : public TwoPanelSkirtSketch<BaseSkirt_Kowalczyk_sketch, BaseSkirt_Kowalczyk_calculator> {
 public:
  using TwoPanelSkirtSketch::TwoPanelSkirtSketch;
  static const TwoPanelSkirtDrawing& drawing();
};

// The entity: filed as the skirt base's part, then "ZW", "ot", "ob", "dk1";
// listed with the skirt base's base-point line.
class BaseSkirt_Kowalczyk
    : public SkirtGarment<BaseSkirt_Kowalczyk, BaseSkirt_Kowalczyk_calculator, BaseSkirt_Kowalczyk_sketch> {
  VELMORA_GARMENT(BaseSkirt_Kowalczyk)
};

ZcRxObject* makeBaseSkirtKowalczyk();
