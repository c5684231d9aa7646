// The base blouse drafted by the Piskorska-Parafianowicz method: a basic
// bodice hanging below the base point "S" (the back along the vertical
// through S, the front to its left) and a one-piece sleeve laid out to the
// right, drawn in four layers: the construction grid, the front, the back
// and the sleeve.
//
// The entity is a top with a fourth (sleeve) layer. A new base blouse has
// the fourth flag 1 and the fourth colour of index 11; its copies take both.
// The sketch gets the fourth colour and draws the sleeve in it whenever the
// grid is drawn: the fourth flag does not hide it.
#pragma once

#include "blouse.h"
#include "garment.h"
#include "top_sketch.h"

VELMORA_GARMENT_MEASUREMENTS(BlouseBase_Measurements, L"BlouseBase-PiskorskaParafianowicz")

// The construction: 83 named points, the bodice first, then the sleeve
// (computeExtraPoints). The waist girth "ot" is filed but never read. Lines
// that do not meet, circles that do not meet and a missing external tangent
// give a point of the garment's own for their points (a line's own point,
// the first circle's centre, the circles' centres), and the construction
// goes on where the garment is.
class BlouseBase_calculator : public GridCalculator {
 public:
  ~BlouseBase_calculator() override;
  void calculate() override;

  // The sleeve stage, run last by calculate.
  void computeExtraPoints();

  // The construction values, each computed afresh from the measurements and
  // the points stored at the moment of the call.
  double dropSP();           // "ZWo" / 15 + 0.1 "opx" + "_dt1"
  double dropTB();           // 0.1 "ZWo" + "_dt2"
  double stepP1P2();         // 0.125 "opx" + "_dt4" + 0.25 "dKopx"
  double stepP2P3();         // 0.125 "opx" + "_dt5" + 0.5 "dKopx"
  double stepP3P4();         // 0.25 "opx" + "_dt6" + 0.25 "dKopx"
  double bustShift();        // 0.1 "opx" + "dK1"
  double stepSS2();          // 0.2 "os" + "_dt7"
  double riseP3R1();         // |R P2| + "_dt10"
  double extensionR2();      // (960 - "opx") / 40 + 10
  double riseP9P11();        // 0.25 |R P9| + "_dt14"
  double riseP10P13();       // |P9 P11| + "_dt15"
  double stepP10P16();       // 0.5 |P9 P10| + "_dt16"
  double stepT1T10();        // |P1 P2| / 3 + "_dt17"
  double hipExcess();        // (|B1 B4| - (0.5 "obt" + "dKobt")) / 2
  double capHeight();        // 0.45 (|R2 P9| + |R3 P10|) + "_dt18"
  double halfNP10ppPlusDt20();
  double distP2P3PlusDK4();  // |P2 P3| + "dK4"
  double halfR4R5PlusDt23();
  double halfR4R5PlusDt24();
  // The central angle, in degrees, of the circular arc from P13 to P16 that
  // touches the line P9-P16 at P16; 0 when there is none.
  double valueP13P16();
  // The end of the sleeve-cap arc: the search for the arc from P14 that ends
  // tangent to the line P10pp-P15, with valueP13P16 (the number of degrees)
  // as its wanted length; the start P14 below 0.0001 degrees or without an
  // end.
  ZcGePoint3d pointP16pp();
};

// Layer 1 the construction grid (34 lines), layer 2 the front (13 lines, 3
// arcs), layer 3 the back (11 lines, an arc, the elliptical back neckline)
// and, whenever the layers are drawn (whatever their flags), the sleeve in
// the sleeve colour (7 lines, 3 arcs, a spline). Every arc leaves its start
// along a given direction. The labels are not drawn by draw.
class BlouseBase_sketch : public TopSketch<BlouseBase_calculator> {
 public:
  // The sleeve colour starts at colour index 11.
  explicit BlouseBase_sketch(ZcDbVoidPtrArray& entitySet);
  explicit BlouseBase_sketch(ZcGiWorldDraw* worldDraw);
  ~BlouseBase_sketch() override;

  void draw() override;
  void drawLayer1() override;
  void drawLayer2() override;
  void drawLayer3() override;
  void drawPointNames() override;

  // Added after the operations of DynamicGrid_sketch, in this order.
  // The sleeve, its colour handed to the back-end whole (a true colour stays one).
  virtual void drawSleeve();
  virtual ZcCmColor layer4Color() const;
  virtual void setLayer4Color(ZcCmColor colour);

 private:
  ZcCmColor layer4Color_;
};

class BlouseBase
    : public Garment<BlouseBase, FourthLayerGrid<Blouse>, BlouseBase_calculator, BlouseBase_sketch> {
  VELMORA_GARMENT(BlouseBase)

 public:
  // No measurements; the fourth flag 1 and the fourth colour of index 11.
  BlouseBase();
  // A fresh base blouse with the source's base point, a copy of its
  // measurement set and its fourth flag and colour.
  BlouseBase(const BlouseBase& source);
  ~BlouseBase() override;
  // A fresh calculator (the one it replaces is deleted) with a copy of the
  // source's measurement set, and the source's fourth flag and colour; the
  // base point and the first three layers' flags and colours stay.
  BlouseBase& operator=(const BlouseBase& source);

  // The sketch gets the fourth colour (not the flag).
  void prepareSketch(BlouseBase_sketch& sketch) const;
};

ZcRxObject* makeBlouseBase();
