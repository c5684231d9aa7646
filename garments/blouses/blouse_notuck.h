// The blouse without tucks: the bodice grid to the left of the base point "1"
// (the back next to it, its centre line running down from "1"; the front
// further left, its centre line through "20", "12" and "13") and the sleeve
// to the right, built from "3R", which stands "_dt24" right of the chest line
// point "2".
//
// Layer 1 holds the construction lines of bodice and sleeve and the front
// neck arc, layer 2 the front outline, layer 3 the back outline; the sleeve
// is drawn after them in colour index 11, whatever the layer flags say.
#pragma once

#include "arc_tools.h"
#include "blouse.h"
#include "garment.h"
#include "top_sketch.h"
#include "zcge.h"

VELMORA_GARMENT_MEASUREMENTS(BlouseNoTuck_Measurements, L"Blouse-NoTuck")

class BlouseNoTuck_calculator : public GridCalculator {
 public:
  ~BlouseNoTuck_calculator() override;
  // The 59 points from the base point. Nothing without measurements; an
  // exception (an arc whose centre cannot be found) ends the construction
  // quietly (the calculator reports nothing), the points stored before it
  // kept.
  void calculate() override;

  // ---- Lengths from the measurements and the points stored so far.
  double depth1To2() const;
  double depth1To3() const;
  double depth1To4() const;
  double width7To8() const;
  double width8To9() const;
  double width9To10() const;
  double width10To11() const;
  double width2To11();
  double width2To8();
  // "opx" * 0.05 plus the neck allowance of the chest girth (26 up to 760,
  // one less per step of the table, 11 above 1460).
  double neckWidth() const;
  double neckWidthPlusDt11() const;
  double neckWidthPlusSp() const;
  double halfDistance8To17();
  double quarterDistance8To17();
  double height10To19() const;
  // depth1To3 + 10 times the front rise factor of the chest girth.
  double height12To20() const;
  double height10To24() const;
  double frontShoulderLength();
  // The front armhole "23p" - "24" - "9" and the back armhole "9" - "25" -
  // "18" - "18p", each part measured along the arc the drawing shows.
  double armholeLength();
  double armholeHeightsSum();
  double sleeveCapHeight() const;
  double sleeveCapRadius();
  double sleeveWidth();
  double halfSleeveWidthPlusDt16();
  double halfSleeveWidthPlusDt17();
  double quarterArmholeWidthPlusDt18() const;

  // ---- Arc centres (the tangent arcs' circles through two points).
  // From "21" to "22", vertical at "21" (the front neckline).
  ZcGePoint3d arcCentre21To22();
  // From "9" to "24", horizontal at "9" (the lower front armhole).
  ZcGePoint3d arcCentre9To24();
  // From "24" to "23", continuing the arc about arcCentre9To24 at "24".
  ZcGePoint3d arcCentre24To23();
  // From "9" to "25", horizontal at "9" (the lower back armhole).
  ZcGePoint3d arcCentre9To25();

  // "_dtoff" along the quarter turn of the direction "18" -> "15".
  ZcGeVector3d backShoulderOffset();
  // "_dtoff" along the quarter turn of the direction "23" -> "21".
  ZcGeVector2d frontShoulderOffset();
  // The turn that lowers the copy of "9" on the sleeve by "_dt30" below the
  // height of "9" under "24" (radians; arc-sine arguments clamped to [-1, 1],
  // 0 for "9" at "24").
  double sleeveRotationAngle();
  // The turn by sleeveRotationAngle about the Z axis through "24g".
  ZcGeMatrix3d sleeveRotation();

 private:
  void build();
  void buildSleeve();
  ZcGePoint3d point23();
  ZcGePoint3d point28();
  // The front shoulder line "21" - "23" moved by frontShoulderOffset,
  // intersected with the circle about the centre through the named point;
  // the intersection nearer to the reference.
  ZcGePoint3d onMovedFrontShoulder(const ZcGePoint3d& centre, const wchar_t* through, const wchar_t* reference);
  ZcGePoint3d point5R();
  ZcGePoint3d point9g();
  ZcGePoint3d point7Rr();
};

class BlouseNoTuck_sketch : public TopSketch<BlouseNoTuck_calculator> {
 public:
  using GarmentSketch::GarmentSketch;
  ~BlouseNoTuck_sketch() override;

  // The three layers; then, when their drawing went ahead (a back-end and
  // measurements), the sleeve whatever the layer flags say.
  void draw() override;

  // Each layer body ends at an exception with "true" on the command line.
  void drawLayer1() override;
  void drawLayer2() override;
  void drawLayer3() override;
  // 55 points in their fixed order ("17p", "8pp", "4Rp" and "7Rp" get none).
  void drawPointNames() override;

  // Deletes the calculator held and installs a fresh, empty one of the
  // blouse. Returns the sketch.
  BlouseNoTuck_sketch& createCalculator();
  // The sleeve in colour index 11; an exception ends it with "true".
  void drawSleeve();

 private:
  // The front armhole arc "9" - "24" carried onto the sleeve: its centre moved
  // by "24g" - "24" and turned by the sleeve rotation, from "9g" to "24g".
  void drawSleeveCapArc();
};

// Registered as "BlouseNoTuck" (DXF "BLOUSENOTUCK", ProgID "NoTuck.Entity"),
// below "Blouse". Its DXF reader starts from its current measurements; its
// listing gives the ten body measurements and allowances.
class BlouseNoTuck : public Garment<BlouseNoTuck, Blouse, BlouseNoTuck_calculator, BlouseNoTuck_sketch> {
  VELMORA_GARMENT(BlouseNoTuck)

 public:
  BlouseNoTuck() = default;
  // A copy, or one made from another grid entity, takes the source's
  // measurement set (and, when constructed, its base point); flags and
  // colours keep their own.
  VELMORA_GARMENT_COPYABLE(BlouseNoTuck)
};

ZcRxObject* makeBlouseNoTuck();
