// The base skirt drafted by the Kowalczyk method: four values (body height
// "ZW", waist "ot", hips "ob" and the length allowance "dk1") give a half
// pattern to the left of the base point, the back at the base point and the
// front beyond the side line.
#pragma once

#include "baseskirt_calculator.h"
#include "grid_sketch.h"

class BaseSkirt_Kowalczyk_calculator : public BaseSkirt_calculator {
 public:
  ~BaseSkirt_Kowalczyk_calculator() override;
  void calculate() override;
};

class BaseSkirt_Kowalczyk_sketch : public DynamicGrid_sketch {
 public:
  explicit BaseSkirt_Kowalczyk_sketch(ZcDbVoidPtrArray& entitySet);
  explicit BaseSkirt_Kowalczyk_sketch(ZcGiWorldDraw* worldDraw);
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
