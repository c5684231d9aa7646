// The straight base skirt drafted by the Apuzo method: the back and the front
// of the half skirt as two panels side by side on one waist line, the back
// (centre-back line through the base point, back dart, back pleat) in layer 3,
// the front (centre-front line on the right, front dart) in layer 2 and the
// construction lines in layer 1.
#pragma once

#include "skirt_garment.h"

VELMORA_SKIRT_MEASUREMENTS(BaseSkirt_Apuzo_Measurements, L"BaseSkirt-Apuzo")

class BaseSkirt_Apuzo_calculator : public BaseSkirt_calculator {
 public:
  ~BaseSkirt_Apuzo_calculator() override;
  void calculate() override;
};

class BaseSkirt_Apuzo_sketch : public SkirtSketch<BaseSkirt_Apuzo_calculator> {
 public:
  using SkirtSketch::SkirtSketch;
  ~BaseSkirt_Apuzo_sketch() override;

  // Waist, hip and dart centre lines and the raise of both side waists.
  void drawLayer1() override;
  // The front panel: its dart, then its outline.
  void drawLayer2() override;
  void drawLayer2Extra() override;
  // The back panel: its dart, then its outline and the pleat.
  void drawLayer3() override;
  void drawLayer3Extra() override;
  void drawPointNames() override;

 private:
  // The arc from start to end that leaves start in the given direction.
  void arcLeaving(const wchar_t* start, const wchar_t* end, const ZcGeVector3d& direction);
};

// The entity: filed as the skirt base's part, then "AB", "AC", "ot", "ob",
// "DD1", "CF", "FF1", "D'D1'"; listed with the skirt base's base-point line.
class BaseSkirt_Apuzo : public SkirtGarment<BaseSkirt_Apuzo, BaseSkirt_Apuzo_calculator, BaseSkirt_Apuzo_sketch> {
  VELMORA_SKIRT_GARMENT(BaseSkirt_Apuzo)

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
