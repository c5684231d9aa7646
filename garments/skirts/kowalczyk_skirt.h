// The base skirt drafted by the Kowalczyk method: four values (body height
// "ZW", waist "ot", hips "ob" and the length allowance "dk1") give a half
// pattern to the left of the base point, the back at the base point and the
// front beyond the side line.
#pragma once

#include "skirt_garment.h"

VELMORA_SKIRT_MEASUREMENTS(BaseSkirt_Kowalczyk_Measurements, L"BaseSkirt-Kowalczyk")

class BaseSkirt_Kowalczyk_calculator : public BaseSkirt_calculator {
 public:
  ~BaseSkirt_Kowalczyk_calculator() override;
  void calculate() override;
};

class BaseSkirt_Kowalczyk_sketch : public SkirtSketch<BaseSkirt_Kowalczyk_calculator> {
 public:
  using SkirtSketch::SkirtSketch;
  ~BaseSkirt_Kowalczyk_sketch() override;

  // The construction grid: waist, hip and hem lines, the centre, side and
  // dart lines, the side intake.
  void drawLayer1() override;
  // The front: its dart, then its outline.
  void drawLayer2() override;
  void drawLayer2Extra() override;
  // The back: its dart, then its outline.
  void drawLayer3() override;
  void drawLayer3Extra() override;
  void drawPointNames() override;
};

// The entity: filed as the skirt base's part, then "ZW", "ot", "ob", "dk1";
// listed with the skirt base's base-point line.
class BaseSkirt_Kowalczyk
    : public SkirtGarment<BaseSkirt_Kowalczyk, BaseSkirt_Kowalczyk_calculator, BaseSkirt_Kowalczyk_sketch> {
  VELMORA_SKIRT_GARMENT(BaseSkirt_Kowalczyk)
};

ZcRxObject* makeBaseSkirtKowalczyk();
