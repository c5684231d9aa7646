// The straight base skirt drafted by the Apuzo method: the back and the front
// of the half skirt as two panels side by side on one waist line, the back
// (centre-back line through the base point, back dart, back pleat) in layer 3,
// the front (centre-front line on the right, front dart) in layer 2 and the
// construction lines in layer 1.
#pragma once

#include "baseskirt_calculator.h"
#include "grid_sketch.h"

class BaseSkirt_Apuzo_calculator : public BaseSkirt_calculator {
 public:
  ~BaseSkirt_Apuzo_calculator() override;
  void calculate() override;
};

class BaseSkirt_Apuzo_sketch : public DynamicGrid_sketch {
 public:
  explicit BaseSkirt_Apuzo_sketch(ZcDbVoidPtrArray& entitySet);
  explicit BaseSkirt_Apuzo_sketch(ZcGiWorldDraw* worldDraw);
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
