// Close-fitting stretch leggings: front and back in one piece joined at the
// side, the vertical through the base point "1" on the waist line being the
// side line, the back to its left and the front to its right. The girths and
// the seat height are reduced by the stretch fraction "Shrink" before
// anything is placed; lengths along the leg and the allowances are not.
#pragma once

#include "base_trousers.h"

// The defaults of the section "Leggins" over five built-in design parameters
// ("_dt1" to "_dt5"), which the section cannot change.
class Leggins_Measurements : public Measurements {
 public:
  static constexpr const wchar_t* kSection = L"Leggins";
  Leggins_Measurements();
  ~Leggins_Measurements() override;
};

class Leggins_calculator : public GridCalculator {
 public:
  ~Leggins_calculator() override;
  // The 34 named points, from "1" at the base point.
  void calculate() override;

  // The proportions of the construction (absent keys read 0.0; a missing
  // "Shrink" reduces nothing).
  double stretchFactor() const;         // 1 - "Shrink"
  double reducedHipGirth() const;       // "ob." x stretchFactor
  double reducedCalfGirth() const;      // "ol" x stretchFactor
  double reducedAnkleGirth() const;     // "oh" x stretchFactor
  double reducedSeatHeight() const;     // "WS" x stretchFactor
  double kneeDepth() const;             // "ZUo" x 0.4
  double hipLineHeight() const;         // reducedHipGirth / 20 + "_dt4"
  double quarterHip() const;            // reducedHipGirth / 4
  double halfCalf() const;              // reducedCalfGirth / 2
  double halfAnkle() const;             // reducedAnkleGirth / 2
  double frontCrotchExtension() const;  // reducedHipGirth / 20 + "dK1"
  double backCrotchExtension() const;   // reducedHipGirth / 10
  double halfFrontCrotch();             // half of "8"-"12"

 private:
  // "18'": the point "dT" down the centre-front seam from "18", mirrored in
  // the horizontal through "18".
  ZcGePoint3d frontWaistbandPoint();
};

// Layer 1 the construction lines; layer 2 the outline: the waist and the
// casing, the centre seams with the crotch curves, the hem and the inside leg
// seams. Layer 3 stays empty. The labels are not drawn by draw.
class Leggins_sketch : public TrousersSketch<Leggins_calculator> {
 public:
  using GarmentSketch::GarmentSketch;
  ~Leggins_sketch() override;

  void drawLayer1() override;
  void drawLayer2() override;
  void drawPointNames() override;

  void drawBackCrotch();
  void drawFrontCrotch();
};

class Leggins : public TrousersGarment<Leggins, Leggins_calculator, Leggins_sketch> {
  VELMORA_GARMENT(Leggins)

 public:
  Leggins() = default;
  // A fresh garment with the source's base point and a copy of its
  // measurement set; the assignment gives it a fresh calculator with a copy
  // of the source's set (base point, flags and colours stay).
  VELMORA_GARMENT_COPYABLE(Leggins)
  ~Leggins() override;
};

ZcRxObject* makeLeggins();
