// The kimono: a bodice with the sleeve cut in one piece, drafted to the right
// of the base point "S" (the neck point at the centre line). The centre line
// runs down from "S" through the chest "P", waist "T" and hip "B" lines to the
// hem "D"; the side line stands "opx" / 4 + "_dt3" to the right. The shoulder
// and sleeve line runs from the neck point "S2" over the shoulder "R1" to the
// wrist "N", the wrist line from "N" square to it through "N1" to "N2", and
// the underarm curve from "N2" down to the side at "T2". Points marked "a"
// and "b" run parallel to the shoulder line "S2" - "R1" - "N1" at the
// distance "_dt6" above and below it.
//
// Layer 1 holds the construction lines, layer 2 the outline through the lower
// parallels, layer 3 the outline through the upper parallels with its
// elliptical neckline.
#pragma once

#include "blouse.h"
#include "garment.h"
#include "top_sketch.h"

VELMORA_GARMENT_MEASUREMENTS(Kimono_Measurements, L"Kimono")

class Kimono_calculator : public GridCalculator {
 public:
  ~Kimono_calculator() override;
  // The 29 points from the base point. Nothing without measurements; an
  // exception ends the construction with "true" on the command line, the
  // points stored before it kept.
  void calculate() override;

  // "ZWo" / 15 + "opx" * 0.1 + "_dt1": the depth of "P" below "S".
  double depthFromZWoAndOpx() const;
  // "ZWo" * 0.1 + "_dt2": the depth of "B" below "T".
  double tenthZWoPlusDt2() const;
  // "opx" * 0.25 + "_dt3": the width of the side line.
  double quarterOpxPlusDt3() const;
  // "RvRv" * 0.5 + "_dt5": the distance of "R" from "Sp".
  double halfRvRvPlusDt5() const;

 private:
  void build();
  // "R1": "R" carried down along the circle about "Sp" by the chord "LB".
  ZcGePoint3d pointR1();
  // The corner of the parallels at the distance d to "S2" - "R1" and "R1" - "N1".
  ZcGePoint3d parallelCorner(double d);
};

class Kimono_sketch : public TopSketch<Kimono_calculator> {
 public:
  using GarmentSketch::GarmentSketch;
  ~Kimono_sketch() override;

  // Construction lines and the underarm curve; an exception ends the layer
  // with "true" on the command line.
  void drawLayer1() override;
  // The outline through the lower parallels.
  void drawLayer2() override;
  // The outline through the upper parallels with its elliptical neckline.
  void drawLayer3() override;
  // The 29 points in their fixed order; draw does not call it.
  void drawPointNames() override;

  // The underarm curve: the arc from "N2" to "T2" leaving "N2" along "R1" - "N1"
  // turned back ("N2" - ("N1" - "R1")).
  void drawCurveN2T2();
  // "N1" - "R1".
  ZcGeVector3d vectorR1N1();
};

// Registered as "Kimono" (DXF "KIMONO", ProgID "Kimono.Entity"), below
// "Blouse". Its DXF reader starts from its current measurements; its listing
// gives the twelve body measurements, labelled with the keys padded to four
// characters ("ZWo" as it stands).
class Kimono : public Garment<Kimono, Blouse, Kimono_calculator, Kimono_sketch> {
  VELMORA_GARMENT(Kimono)

 public:
  Kimono() = default;
  // A copy, or one made from another grid entity, takes the source's
  // measurement set (and, when constructed, its base point); flags and
  // colours keep their own.
  VELMORA_GARMENT_COPYABLE(Kimono)
};

ZcRxObject* makeKimono();
