// The straight base skirt drafted by the Apuzo method: the back and the front
// of the half skirt as two panels side by side on one waist line, the back
// (centre-back line through the base point, back dart, back pleat) in layer 3,
// the front (centre-front line on the right, front dart) in layer 2 and the
// construction lines in layer 1.
#pragma once

#include "skirt_garment.h"

VELMORA_GARMENT_MEASUREMENTS(BaseSkirt_Apuzo_Measurements, L"BaseSkirt-Apuzo")

class BaseSkirt_Apuzo_calculator : public BaseSkirt_calculator {
 public:
  ~BaseSkirt_Apuzo_calculator() override;
  void calculate() override;
};

// Layer 1 the waist, hip and dart centre lines and the raise of both side
// waists; layer 2 the front panel: its dart, then its outline; layer 3 the
// back panel: its dart, then its outline and the pleat.
class BaseSkirt_Apuzo_sketch : public TwoPanelSkirtSketch<BaseSkirt_Apuzo_sketch, BaseSkirt_Apuzo_calculator> {
 public:
  using TwoPanelSkirtSketch::TwoPanelSkirtSketch;
  static const TwoPanelSkirtDrawing& drawing();
};

// The entity: filed as the skirt base's part, then "AB", "AC", "ot", "ob",
// "DD1", "CF", "FF1", "D'D1'"; listed with the skirt base's base-point line.
class BaseSkirt_Apuzo : public SkirtGarment<BaseSkirt_Apuzo, BaseSkirt_Apuzo_calculator, BaseSkirt_Apuzo_sketch> {
  VELMORA_GARMENT(BaseSkirt_Apuzo)

 public:
  BaseSkirt_Apuzo() = default;
  // A fresh Apuzo skirt with a copy of the source's measurement set; the
  // base point is not copied and stays at the origin.
  explicit BaseSkirt_Apuzo(const DynamicGridEnt& source);
  BaseSkirt_Apuzo(const BaseSkirt_Apuzo& source);
  ~BaseSkirt_Apuzo() override;
  // A fresh calculator (the one it replaces is deleted) with a copy of the
  // source's measurement set; base point, flags and colours stay.
  BaseSkirt_Apuzo& operator=(const DynamicGridEnt& source);
  BaseSkirt_Apuzo& operator=(const BaseSkirt_Apuzo& source);
};

ZcRxObject* makeBaseSkirtApuzo();
