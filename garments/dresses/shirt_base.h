// The shirt base: the bodice grid of a shirt with its button stand, a back
// dart closed by turning the shoulder part about its tip, a one-piece sleeve
// with its cuff, and a collar with its stand.
//
// The grid starts at the back neck point "S" (the base point) and grows down
// and to the left: the chest, waist, hip and hem lines run left from "P",
// "T", "B" and "D" below "S"; the back lies on the right, the front on the
// left. The first layer draws the construction lines, the second the front,
// the third the back; the sleeve, the collar and the cuff are drawn after
// them in colour indices 11, 110 and 30.
#pragma once

#include "blouse.h"
#include "garment.h"
#include "grid_calculator.h"
#include "top_geometry.h"
#include "top_sketch.h"
#include "zcge.h"

VELMORA_GARMENT_MEASUREMENTS(ShirtBase_Measurements, L"ShirtBase-Muller")

class ShirtBase_calculator : public GridCalculator {
 public:
  ~ShirtBase_calculator() override;
  // Every point of the bodice, then the sleeve (with the cuff) and the
  // collar, as one guarded step: an exception (a tangent arc without centre
  // among them) ends the run keeping the points stored so far.
  void calculate() override;

  // ---- value rules (measurements and the points stored so far) ----------
  double depthSP() const;
  double depthST() const;
  double depthSB() const;
  double twentiethOpxPlusDt11() const;
  double twentiethOpxPlusDt11DK6() const;
  double twentiethOpxPlusDt11Dt15() const;
  double eighthOpxPlusDt5() const;
  double twoThirdsEighthOpxPlusDt6() const;
  double thirdEighthOpxPlusDt8() const;
  double quarterOpxPlusDt9() const;
  double tenthOpxPlusDt10() const;
  double quarterOpxPlusDt16() const;
  double quarterEighthOpxPlusDt20() const;
  double fifthEighthOpxPlusDt27() const;
  double quarterEighthOpxPlusDt32Dt40() const;
  double thirdEighthOpxPlusDt5Dt24() const;
  double quarterOtPlusDt22() const;
  double quarterOtPlusDt22Dt23() const;
  double halfOtMinusT4T8();
  double halfObtMinusB4B8();
  // 10 x (4 + "opx" / 10 - 81 over 40, rounded up to a half): 40 above 610
  // up to 810, 45 up to 1010, 5 more for every further 200.
  double stepByOpx() const;
  double frontHeightAboveWaist() const;
  double distPP2();
  double distP2R();
  double distP2RPlusDt14();
  double distS3R2();
  double distS3R2PlusDt17();
  double distT6T8();
  double distT4T8();
  double distT1T9();
  double distB6B8();
  double distB4B8();
  double distP13R2pp();
  double distP5R3p();
  double distP5ppP15();
  double halfP5ppP15PlusDt33();
  double halfP5ppN1PlusDt29();
  double distR7R8();
  double halfR7R8PlusDt31();

  // ---- neckline, dart and tangent points --------------------------------
  ZcGePoint3d tangentPointAtS8();
  ZcGePoint3d tangentPointAtS7();
  // The neckline arcs "S8" - "S7" and "S7" - "S6p", each the length of the
  // tangent arc the drawing shows (the shorter way round its circle), and
  // their sum.
  double arcS8S7();
  double arcS7S6p();
  double frontNecklineLength();
  double backNecklineLength();
  // The rotation about "Cp" that turns the direction to "Ca" into that to "Cb".
  ZcGeMatrix3d dartRotation();
  // The back neckline from "S" through "S3" to "S3a", square to the back
  // centre line "D1"-"S" at "S" and leaving along "S3a" - "S3": measured by
  // backNecklineLength, drawn by the back layer.
  FitCurve backNecklineCurve();
  // The front armhole curve from "R3p" through "R5" and "P11" to "P12",
  // leaving "R3p" along "R3p" - "R3" and ending straight down: measured by
  // splineR3pP12, drawn by the front layer.
  FitCurve frontArmholeCurve();

  // ---- curve lengths and arc centres -------------------------------------
  double arcCaR2p();
  double arcP4P12();
  double arcP3P10Cb();
  double splineR3pP12();
  double sumCurveLengths();
  // Arc centres (status 3 thrown when the arc has none).
  ZcGePoint3d centreArcP10R2p();
  ZcGePoint3d centreArcS8S7();
  ZcGePoint3d pointC();

  // ---- single points -------------------------------------------------------
  ZcGePoint3d computeR2p();
  ZcGePoint3d computeR2pp();
  ZcGePoint3d computeR3();
  ZcGePoint3d computeR3p();
  ZcGePoint3d computeS3a();
  ZcGePoint3d computeS9();
  ZcGePoint3d computeS10p();
  ZcGePoint3d computeS11p();
  ZcGePoint3d computeS6p();
  ZcGePoint3d computeCp();
  ZcGePoint3d computeB12p();
  ZcGePoint3d computeB13p();
  ZcGePoint3d computeT2p();
  ZcGePoint3d computeT2a();
  ZcGePoint3d computeT2b();
  ZcGePoint3d computeT3a();
  ZcGePoint3d computeT4a();
  // Stores "Ca" and "Cb" (both or neither).
  void computeCaCb();

  // ---- the sleeve, cuff and collar stages ------------------------------------
  void computeSleevePoints();
  ZcGePoint3d computeR8();
  // The stepped search of the sleeve's hem-side cap point: radii from the
  // distance h of "P14" from the level up to 100000 are tried; without a
  // trial (the quarter circle of radius h already long enough, a target that
  // is not a finite number, or no radius up to the bound long enough) and
  // when an arc cannot be built the result is the origin.
  ZcGePoint3d computeP17();
  ZcGePoint3d computeN2();
  void computeCuffPoints();
  void computeCollarPoints();
  // The centre of the circle through "K" and "K2" tangent at "K" to -X; "K"
  // itself when "K2" lies on the horizontal through "K" (no such circle).
  ZcGePoint3d centreArcKK2();
  ZcGeVector3d tangentAtK2();
  ZcGePoint3d computeK2p();
  ZcGePoint3d computeK8();
  ZcGePoint3d computeK8p();

 private:
  // The offset of the named point c along a -> b by "_dt45".
  ZcGePoint3d offsetByDt45(const wchar_t* a, const wchar_t* b, const wchar_t* c);
};

class ShirtBase_sketch : public TopSketch<ShirtBase_calculator> {
 public:
  using GarmentSketch::GarmentSketch;
  ~ShirtBase_sketch() override;

  // The three layers (when the calculator holds measurements), then the
  // sleeve, the collar and the cuff.
  void draw() override;
  void drawLayer1() override;
  void drawLayer2() override;
  void drawLayer3() override;
  void drawPointNames() override;

  // ---- operations added after the sketch base's ---------------------------
  virtual void makeCalculator();
  virtual void drawSleeve();
  virtual void drawCollar();
  virtual void drawCuff();
  virtual void drawBackNeckline();
  virtual void drawArcCaR2p();
  virtual void drawRotatedPart();
};

// The entity: registered as "ShirtBase" (DXF "SHIRTBASE", ProgID
// "ShirtBase.Entity"), below "Blouse". Its readers start from the defaults of
// the section "ShirtBase-Muller"; it lists its first twenty-three keys, each
// labelled by the key itself.
class ShirtBase : public Garment<ShirtBase, Blouse, ShirtBase_calculator, ShirtBase_sketch> {
  VELMORA_GARMENT(ShirtBase)

 public:
  ShirtBase() = default;
  // A copy, or one made from another grid entity, takes the source's
  // measurements and base point (flags and colours are the defaults); an
  // assignment takes the source's measurements (base point, flags and
  // colours stay).
  VELMORA_GARMENT_COPYABLE(ShirtBase)
  ~ShirtBase() override;
};

ZcRxObject* makeShirtBase();
