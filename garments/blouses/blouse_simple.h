// The simple blouse drafted by the Kowalczyk method: a back hanging below the
// base point "Sy" (the top of the back centre line), the front laid out to
// its left and a sleeve 200 to the right of the chest-level point "P", drawn
// in four layers: the construction grid, the front, the back and the sleeve.
//
// The entity is a top with a fourth (sleeve) layer whose flag (1) and colour
// (the host's default) are held for the automation side only: neither is
// copied, filed or handed to the sketch, which draws the sleeve in colour
// index 11 whenever the grid is drawn.
#pragma once

#include "blouse.h"
#include "garment.h"
#include "top_sketch.h"

VELMORA_GARMENT_MEASUREMENTS(BlouseSimple_Measurements, L"BlouseSimple-Kowalczyk")

// The construction: 87 named points in three stages, the back, the front and
// the sleeve. Lines that do not meet, a line that misses its circle (A2) and
// circles that do not meet (Rvpp) give the origin and the construction goes
// on. Where the sleeve cap cannot be built (an armhole arc whose tangent runs
// along its chord, or a cap line that misses the armhole circle) the
// construction stops: the points stored so far stay, the others are absent,
// and stopped() says so until the next construction. Nothing leaves the
// calculator as an exception.
class BlouseSimple_calculator : public GridCalculator {
 public:
  ~BlouseSimple_calculator() override;
  // Clears the points; with measurements, the back, the front and the sleeve.
  void calculate() override;

  // Added after the operations of GridCalculator, in this order.
  virtual void calculateFront();
  virtual void calculateBack();
  virtual void calculateSleeve();

  // The last construction stopped before its end.
  bool stopped() const { return stopped_; }

  // The construction values, each computed afresh from the measurements and
  // the points stored at the moment of the call.
  double hipDepth();
  double chestDepth();
  double waistDepth();
  double neckWidth();
  double backWidth();
  double armholeWidth();
  double frontWidth();
  double bustPointOffset();
  double frontLength();
  double frontNeckDepth();
  double quarterWaist();
  double elbowDepth();
  double backNeckWidth();
  double sideShift();
  double backWidthShift();
  double shoulderHeight();
  double frontShoulderHeight();
  double frontShoulderLength();
  // backNeckWidth + 20 above a chest of 1200, + 10 above 1000.
  double frontNeckWidth();
  double capWidth();
  double capOffset();
  double capStep();
  // d(Pl, Rvpp) + the distance of Rv, turned about L1 from the direction of
  // Lc onto that of L3, from the chest line P-Px.
  double capHeightBase();
  // The four armhole arcs: the front upper and lower, the back lower (each
  // leaving its start along a direction, measured the shorter way round its
  // circle as a tangent arc is drawn) and the back upper through three points
  // (measured along the drawn arc through them). Throws the host's status 3
  // where a tangent runs along its chord.
  double armholeLength();

 private:
  ZcGePoint3d pointA2();
  ZcGePoint3d pointRvpp();
  // Throws the host's status 3 when the cap line misses the circle.
  ZcGePoint3d pointG1();

  bool stopped_ = false;
};

// Layer 1 the construction grid (39 lines and the circle of radius "RX1"
// about the bust point), layer 2 the front (7 lines, 3 arcs), layer 3 the
// back (4 lines, 3 arcs, a spline) and, whenever the layers are drawn
// (whatever their flags), the sleeve in colour index 11 (7 lines, 2
// splines). A construction that stopped draws nothing. The labels are not
// drawn by draw.
class BlouseSimple_sketch : public TopSketch<BlouseSimple_calculator> {
 public:
  using GarmentSketch::GarmentSketch;
  ~BlouseSimple_sketch() override;

  void draw() override;
  void drawLayer1() override;
  void drawLayer2() override;
  void drawLayer3() override;
  void drawPointNames() override;

  // Added after the operations of DynamicGrid_sketch.
  virtual void drawSleeve();
};

class BlouseSimple
    : public Garment<BlouseSimple, FourthLayerGrid<Blouse>, BlouseSimple_calculator, BlouseSimple_sketch> {
  VELMORA_GARMENT(BlouseSimple)

 public:
  // No measurements; the fourth flag 1 and the host's default colour.
  BlouseSimple() = default;
  // A copy, or one made from another grid entity, takes the source's base
  // point and a copy of its measurement set; the fourth flag and colour keep
  // their defaults. An assignment gives a fresh calculator (the one it
  // replaces is deleted) with a copy of the source's measurement set; base
  // point, flags and colours stay.
  VELMORA_GARMENT_COPYABLE(BlouseSimple)
  ~BlouseSimple() override;
};

ZcRxObject* makeBlouseSimple();
