// The base pattern of trousers drafted by the Parafianowicz method: front and
// back on one grid hanging from the waistband line below the base point "T",
// with the lines of "B" and "U" (crotch level), the knee and hem lines, a
// front dart 20 wide and a back dart taking the rest of the waist intake.
// 44 named points.
#pragma once

#include "base_trousers.h"
#include "garment.h"

VELMORA_GARMENT_MEASUREMENTS(BaseTrousers_Parafianowicz_Measurements, L"BaseTrousers-Parafianowicz")

class BaseTrousers_Parafianowicz_calculator : public GridCalculator {
 public:
  ~BaseTrousers_Parafianowicz_calculator() override;
  void calculate() override;

  // The values of the construction, from the measurements and the points
  // stored so far, evaluated at each call.
  double quarterHip() const;            // obt * 0.25
  double backHipWidth() const;          // obt * 0.25 + dt8
  double frontCrotchExtension() const;  // obt * 0.05 + dt2
  double creaseOffset();                // half the distance "B" - "B2"
  double halfHemWidth() const;          // SN * 0.5 - dt5
  double hemFlare() const;              // dt9
  double halfKneeWidth();               // distance "D1" - "D3" + a
  double kneeShift() const;             // obt * 0.125 + dt10
  double kneeFlare() const;             // dt9
  double sideWaistShift() const;        // (obt - ot) * 0.1
  double hipLineRise() const;           // obt * 0.05 + dt1
  double backTiltRise() const;          // obt * 0.05 - dt7
  // "T4"-"T5" + "T7"-"T8" - (ot * 0.5 + DK): what the back dart and the
  // front dart's 20 take in together.
  double dartIntake();
  // "T8": the foot of the perpendicular from "B6" on the line through "T7"
  // parallel to "U2" -> "B6" (the back waist line).
  ZcGePoint3d backCentreWaistPoint();
};

// Layer 1 the construction grid (20 lines); layer 2 the front: its dart, the
// waist, side seam, hem and inside leg seam lines and the crotch curve;
// layer 3 the back alike. The crotch curves are splines.
class BaseTrousers_Parafianowicz_sketch
    : public TrousersSketch<BaseTrousers_Parafianowicz_calculator> {
 public:
  using GarmentSketch::GarmentSketch;

  void drawLayer1() override;
  void drawLayer2() override;
  void drawLayer3() override;
  void drawLayer2Extra() override;
  void drawLayer3Extra() override;
  // 38 of the 44 points; "U1'", "U1''" and the dart legs get no label.
  void drawPointNames() override;

  void drawFrontCrotchCurve();
  void drawBackCrotchCurve();
  // Halfway between the middle of "U3"-"U1" and that middle brought down to
  // the height of "U3".
  ZcGePoint3d backCrotchCurvePoint();
};

class BaseTrousers_Parafianowicz
    : public TrousersGarment<BaseTrousers_Parafianowicz, BaseTrousers_Parafianowicz_calculator,
                             BaseTrousers_Parafianowicz_sketch> {
  VELMORA_GARMENT(BaseTrousers_Parafianowicz)

 public:
  BaseTrousers_Parafianowicz() = default;
  // A copy, or one made from another grid entity, is a fresh garment with the
  // source's base point and a copy of its measurement set; an assignment
  // gives a fresh calculator with a copy of the source's measurement set
  // (base point, flags and colours stay).
  VELMORA_GARMENT_COPYABLE(BaseTrousers_Parafianowicz)
  ~BaseTrousers_Parafianowicz() override;
};

ZcRxObject* makeBaseTrousersParafianowicz();
