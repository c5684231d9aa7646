// The base skirt drafted by the Ignatowski method from body height "ZWo",
// waist "ot" and hips "ob": every length is a fixed proportion of them. The
// grid is one rectangle of the half skirt to the left of the base point,
// divided at the side: the back at the base point, the front beyond.
#pragma once

#include "skirt_garment.h"

VELMORA_GARMENT_MEASUREMENTS(BaseSkirt_Ignatowski_Measurements, L"BaseSkirt-Ignatowski")

class BaseSkirt_Ignatowski_calculator : public GridCalculator {
 public:
  ~BaseSkirt_Ignatowski_calculator() override;
  void calculate() override;

  // "ob" - "ot": every intake of the construction is a share of it.
  double hipWaistDifference() const;
};

// Layer 1 the frame, the hip and side lines, the dart centre lines and
// openings and the side intake; layer 2 the front half, layer 3 the back
// half, each its dart, then its outline.
class BaseSkirt_Ignatowski_sketch
    : public TwoPanelSkirtSketch<BaseSkirt_Ignatowski_sketch, BaseSkirt_Ignatowski_calculator> {
 public:
  using TwoPanelSkirtSketch::TwoPanelSkirtSketch;
  static const TwoPanelSkirtDrawing& drawing();
  // The points "1" to "27" in numeric order.
  void drawPointNames() override;
};

// The entity: filed as the skirt base's part, then "ZWo", "ot", "ob"; its
// listing gives those three keys and no base point.
class BaseSkirt_Ignatowski
    : public SkirtGarment<BaseSkirt_Ignatowski, BaseSkirt_Ignatowski_calculator, BaseSkirt_Ignatowski_sketch> {
  VELMORA_GARMENT(BaseSkirt_Ignatowski)
};

ZcRxObject* makeBaseSkirtIgnatowski();
