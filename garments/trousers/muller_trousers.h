// The base pattern of trousers drafted by the Muller method: the horizontal
// construction lines (waist, hip, crotch, knee, hem and floor) on the
// vertical through the base point "1", the front leg to the right of it with
// its crease line, crotch extension, waist, dart and knee and hem widths, and
// the back leg laid over the front with its own crease line, hip line,
// centre seam, waist, dart and inside leg seam. 58 named points.
#pragma once

#include "base_trousers.h"
#include "garment.h"

VELMORA_GARMENT_MEASUREMENTS(BaseTrousers_Muller_Measurements, L"BaseTrousers-Muller")

class BaseTrousers_Muller_calculator : public GridCalculator {
 public:
  ~BaseTrousers_Muller_calculator() override;
  void calculate() override;

  // The values of the construction, from the measurements and the points
  // stored so far, evaluated at each call.
  double frontHalfHemWidth() const;   // ND * 0.25 - 10
  double frontWaistWidth() const;     // ot * 0.25 + GZP + DT
  double backLegHipWidth() const;     // obt
  double backWaistWidth() const;      // ot * 0.25 + GZT + DT
  double seatToHipRise() const;       // ob. * 0.05 + 30
  double creaseDistance();            // half the distance "7" - "9"
  double frontHipWidth() const;       // ob. * 0.25 - 10
  double frontCrotchWidth() const;    // ob. * 0.05 + DK1
  double frontCrotchCurveRise();      // half the distance "8a" - "17"

  // Stores "28" and "29": the triangle "26", Q, "7" (Q = "26" moved by the
  // offset of "7" from its foot on the line "26"-"27") scaled about "26" so
  // that the back hip line "28"-"29" is obt long and parallel to "26"-"27".
  // When "7" stands on the perpendicular to that line through "26" there is
  // no triangle to scale: both points fall on "26".
  void backHipLinePoints();
  // The top of the back centre seam: the circle about "13" through "35",
  // shortened by DK4, meets the line "26"-"28"; of two meetings the one
  // nearer "28" (the first on equal distances); "28" itself when they do
  // not meet (or the radius is not a number).
  ZcGePoint3d backCentreTopPoint();

 private:
  // The horizontal through the named point meets the line a-b.
  ZcGePoint3d horizontalMeets(const wchar_t* through, const wchar_t* a, const wchar_t* b) const;
};

// Layer 1 the construction grid (33 lines); layer 2 the front: its dart, the
// waist, the crotch curve, inside leg seam, hem and side seam; layer 3 the
// back alike. The curves are splines.
class BaseTrousers_Muller_sketch : public TrousersSketch<BaseTrousers_Muller_calculator> {
 public:
  using GarmentSketch::GarmentSketch;

  void drawLayer1() override;
  void drawLayer2() override;
  void drawLayer3() override;
  void drawLayer2Extra() override;
  void drawLayer3Extra() override;
  // 51 of the 58 points; the dart legs, "3a", "dt1" and "25'" get no label.
  void drawPointNames() override;

  void drawFrontCrotchCurve();
  void drawBackCrotchCurve();
};

// Only ever made by its pseudo-constructor: it has no constructor from another
// grid and no assignment.
class BaseTrousers_Muller
    : public TrousersGarment<BaseTrousers_Muller, BaseTrousers_Muller_calculator, BaseTrousers_Muller_sketch> {
  VELMORA_GARMENT(BaseTrousers_Muller)
};

ZcRxObject* makeBaseTrousersMuller();
