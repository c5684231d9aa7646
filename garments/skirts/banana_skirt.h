// The banana skirt: a panel bounded by two curved seams, bent like a banana
// and closed at its lower end by a half circle, drafted inside a square frame
// whose side is 0.76 of the skirt length "DS.". Both seams are fit splines;
// the length of the first seam is marked on the second by a short cross line
// (the balance mark "L5"). Layer 1 holds the construction lines, layer 2 the
// pattern; layer 3 stays empty.
#pragma once

#include <span>

#include "grid_calculator.h"
#include "measurements.h"
#include "skirt_garment.h"

// The settings-file section of the banana skirt.
inline constexpr const wchar_t* kSkirtBananaSection = L"Skirt-Banana";

// The default set: the four built-in allowances ("_dt1" 40, "_dt2" 10, "_dt3"
// 5, "_dt4" 3), then every other key of the settings section. The built-in
// allowances win over the section's.
class Skirt_Banana_Measurements : public Measurements {
 public:
  Skirt_Banana_Measurements();
  ~Skirt_Banana_Measurements() override;
};

class Skirt_Banana_calculator : public GridCalculator {
 public:
  ~Skirt_Banana_calculator() override;
  // The named points from "T" (the base point) to the balance mark.
  void calculate() override;

  // The proportions of the construction (absent keys read 0.0).
  double skirtLength() const;      // "DS."
  double frameSide() const;        // the side of the square frame
  double hipDepth() const;         // below the waist
  double halfHipDepth() const;
  double hipEighth() const;        // places B1
  double upperHipEighth() const;   // places B3 and T1
  double waistEighth() const;      // the distance between T2 and T3
  double k1Height() const;
  double k2Height() const;
  double l1Distance() const;
  double l2Extra() const;
  double k5Offset() const;
  double l4Distance() const;
  // The point left of "T" by half the upper-hip eighth.
  ZcGePoint3d pointT1() const;
  // Builds both seams, measures the first and stores "L5" (the point at that
  // length along the second), "L5a" and "L5b" (10 either way along the
  // second seam's tangent at "L5").
  void addCurvePoints();
};

class Skirt_Banana_sketch : public SkirtSketch<Skirt_Banana_calculator> {
 public:
  using GarmentSketch::GarmentSketch;
  ~Skirt_Banana_sketch() override;

  // The frame with its diagonals, the half-circle construction and the hip lines.
  void drawLayer1() override;
  // The two seams, the half circle about K4 and the balance mark.
  void drawLayer2() override;
  void drawPointNames() override;
};

// The entity: registered as "Skirt_Banana" (DXF "SKIRTBANANA", ProgID
// "Banana_Skirt.Entity"); its listing prints "ZWo", "ot", "obt", "obt2" and
// "DS.".
class Skirt_Banana : public SkirtGarment<Skirt_Banana, Skirt_Banana_calculator, Skirt_Banana_sketch> {
  VELMORA_GARMENT(Skirt_Banana)
};

ZcRxObject* makeSkirtBanana();
