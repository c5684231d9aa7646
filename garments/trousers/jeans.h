// Women's jeans: a front leg laid out from its side seam on the vertical
// through the base point "T" towards the left, and a back leg over it with a
// wider crotch and inside leg; the back's top band with a dart whose intake
// is closed by turning the band's centre-back part about the dart point; a
// front pocket with a quarter-circle opening and a five-sided back pocket.
#pragma once

#include "base_trousers.h"

// The defaults of the section "Jeans" over fifteen built-in construction
// parameters ("_dt1" to "_dt12", "_bw", "_bpo", "_bps0"), which the section
// cannot change.
class Jeans_Measurements : public Measurements {
 public:
  static constexpr const wchar_t* kSection = L"Jeans";
  Jeans_Measurements();
  ~Jeans_Measurements() override;
};

class Jeans_calculator : public GridCalculator {
 public:
  ~Jeans_calculator() override;
  // The 50 named points, from "T" at the base point.
  void calculate() override;

  // The proportions of the construction (absent keys read 0.0).
  double crotchDepth() const;           // "ZTv" - "ZUo"
  double hipLineRise() const;           // "obt" / 20 + "_dt1"
  double frontHipWidth() const;         // "obt" / 4 + "_dt3"
  double frontCrotchExtension() const;  // "obt" / 20 + "_dt4"
  double sideWaistShift() const;        // ("obt" - "ot") / 10 + "_dt6"
  double halfHemWidth() const;          // "SN" / 2 + "_dt7"
  double halfKneeWidth() const;         // halfHemWidth + "a"
  double backTiltRise() const;          // "obt" / 20 + "_dt8"
  double backHipWidth() const;          // "obt" / 4 + "_dt9"
  double hipLineExtension() const;      // "obt" / 4 - "_dt10" - frontCrotchExtension
  double extensionGap() const;          // from "B2" left to "B5"
  double inseamShift() const;           // (extensionGap - "_dt11") / 2
  double creaseOffset() const;          // (frontHipWidth + frontCrotchExtension) / 2
  // From the points stored so far: what the front and back waist exceed half
  // the waist plus 15 by, and the turn about "T7'" that closes a dart of that
  // intake (clockwise for a positive intake).
  double dartIntake();
  double dartAngle();
};

// Layer 1 the construction grid; layer 2 the front with its crotch curve and
// pocket; layer 3 the back: the open dart, the outline, the band with the
// dart closed, the crotch curve and the back pocket. The labels are not drawn
// by draw.
class Jeans_sketch : public TrousersSketch<Jeans_calculator> {
 public:
  using GarmentSketch::GarmentSketch;
  ~Jeans_sketch() override;

  void drawLayer1() override;
  void drawLayer2() override;
  void drawLayer3() override;
  void drawPointNames() override;
  void drawLayer3Extra() override;

  void drawBackPocket();
  void drawFrontPocket();
};

class Jeans : public TrousersGarment<Jeans, Jeans_calculator, Jeans_sketch> {
  VELMORA_GARMENT(Jeans)

 public:
  Jeans() = default;
  // A fresh garment with the source's base point and a copy of its
  // measurement set; the assignment gives it a fresh calculator with a copy
  // of the source's set (base point, flags and colours stay).
  VELMORA_GARMENT_COPYABLE(Jeans)
  ~Jeans() override;
};

ZcRxObject* makeJeans();
