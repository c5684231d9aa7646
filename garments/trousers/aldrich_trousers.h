// The women's trouser block by the Aldrich method: front and back leg drawn
// over each other on one crease line, the vertical through the base point
// "0" at the waist. The centre front and the crotch lie to the left of the
// crease, the side seams to the right; the back leg is the front widened at
// the hip, the crotch and the leg, with two waist darts.
#pragma once

#include "base_trousers.h"

VELMORA_GARMENT_MEASUREMENTS(BaseTrousers_Aldrich_Measurements, L"BaseTrousers-Aldrich")

class BaseTrousers_Aldrich_calculator : public GridCalculator {
 public:
  ~BaseTrousers_Aldrich_calculator() override;
  // The 51 named points, from "0" at the base point.
  void calculate() override;

  // The proportions of the construction (absent keys read 0.0); those that
  // measure between points read the points stored so far.
  double hipGirth() const;               // "ob."
  double kneeAllowance() const;          // 13, 15 or 17 by the class of "ob."
  double crotchToKnee();                 // half of "1"-"3" less "_dt2"
  double frontCentreOffset() const;      // "ob." / 12 + "_dt3"
  double frontHipWidth() const;          // "ob." / 4 + "_dt4"
  double frontCrotchExtension() const;   // "ob." / 16 + "_dt5"
  double frontWaistWidth() const;        // "ot" / 4 + "_dt7"
  double halfHemWidth() const;           // "SN" / 2 - "_dt8"
  double halfKneeWidth();                // "3"-"12" + kneeAllowance
  double backHipWidth() const;           // "ob." / 4 + "_dt12"

 private:
  // The value for the class of "ob.": below 900, below 1020, below 1150, or above.
  double byHipClass(double below900, double below1020, double below1150, double above) const;
  // "22": on the horizontal through "20", a quarter waist plus 42.5 from "21".
  ZcGePoint3d backWaistSidePoint();
  // "5'" and "16'": from the point at 135 degrees by the length of the hip class.
  ZcGePoint3d frontCrotchCurvePoint();
  ZcGePoint3d backCrotchCurvePoint();
  // "8'": the front side line "13"-"8" on the crotch line, moved by "_dt24".
  ZcGePoint3d frontSideCrotchPoint() const;
  // "25''": the back side line "25"-"27" on the crotch line.
  ZcGePoint3d backSideCrotchPoint() const;
  // The midpoint of P and Q moved by d along the perpendicular of P -> Q.
  ZcGePoint3d curvePoint(const wchar_t* p, const wchar_t* q, const wchar_t* key);
};

// Layer 1 the construction grid; layer 2 the front leg (its dart, the waist,
// the hem and three curves: side seam, inside leg, crotch); layer 3 the back
// leg (its two darts, the waist and four curves: side seam, inside leg, hem,
// crotch). The labels are not drawn by draw.
class BaseTrousers_Aldrich_sketch : public TrousersSketch<BaseTrousers_Aldrich_calculator> {
 public:
  using GarmentSketch::GarmentSketch;
  ~BaseTrousers_Aldrich_sketch() override;

  void drawLayer1() override;
  void drawLayer2() override;
  void drawLayer3() override;
  void drawPointNames() override;
  void drawLayer2Extra() override;
  void drawLayer3Extra() override;

  void drawFrontSideSeam();
  void drawFrontInseam();
  void drawFrontCrotch();
  void drawBackSideSeam();
  void drawBackInseam();
  void drawBackHem();
  void drawBackCrotch();
};

class BaseTrousers_Aldrich
    : public TrousersGarment<BaseTrousers_Aldrich, BaseTrousers_Aldrich_calculator, BaseTrousers_Aldrich_sketch> {
  VELMORA_GARMENT(BaseTrousers_Aldrich)

 public:
  BaseTrousers_Aldrich() = default;
  // A fresh garment with the source's base point and a copy of its
  // measurement set; the assignment gives it a fresh calculator with a copy
  // of the source's set (base point, flags and colours stay).
  VELMORA_GARMENT_COPYABLE(BaseTrousers_Aldrich)
  ~BaseTrousers_Aldrich() override;

 protected:
  // The garment's own snap operation: the nearest named point in every mode,
  // as the entity base offers it.
  Zcad::ErrorStatus subGetOsnapPoints(ZcDb::OsnapMode osnapMode, ZcGsMarker gsSelectionMark,
                                      const ZcGePoint3d& pickPoint, const ZcGePoint3d& lastPoint,
                                      const ZcGeMatrix3d& viewXform, ZcGePoint3dArray& snapPoints,
                                      ZcDbIntArray& geomIds) const override;
};

ZcRxObject* makeBaseTrousersAldrich();
