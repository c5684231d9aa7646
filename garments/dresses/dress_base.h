// The dress base: the bodice and skirt grid of a fitted dress, with the
// front (two back darts, a dart closed by turning the shoulder part about its
// tip) and a one-piece sleeve built on the armhole.
//
// The grid starts at the back neck point "S" (the base point) and grows down
// and to the left: the chest, waist, hip and hem lines run left from "P",
// "T", "B" and "D" below "S". The first layer draws the construction lines,
// the second the front, the third the back; the sleeve ("_dt36" to the right
// of "P") is drawn after them in colour index 11.
#pragma once

#include "blouse.h"
#include "garment.h"
#include "grid_calculator.h"
#include "top_geometry.h"
#include "top_sketch.h"
#include "zcge.h"

VELMORA_GARMENT_MEASUREMENTS(DressBase_Measurements, L"DressBase-Muller")

class DressBase_calculator : public GridCalculator {
 public:
  ~DressBase_calculator() override;
  // Every point of the bodice and skirt, then the sleeve stage, as one
  // guarded step: an exception ends the run keeping the points stored so far.
  void calculate() override;

  // ---- value rules (measurements and the points stored so far) ----------
  double depthSP() const;
  double depthST() const;
  double depthSB() const;
  double eighthOpxPlusDt6() const;
  double eighthOpxPlusDt7DD() const;
  double quarterOpxPlusDt8() const;
  double twoThirdsOverDD() const;
  double thirdOverDD() const;
  double twentiethOpxPlusDt9Dt10() const;
  // By "opx": 118 up to 800, then 120, 122, ... in steps of the table; 148
  // above 1340 (and for a value that compares with nothing).
  double baseLengthByOpx() const;
  double lengthS3R1() const;
  double minusDT1() const;
  double depthSPMinusDt12() const;
  double tenthOpxPlusDt13() const;
  double quarterZWoPlusDt14Dt15() const;
  double quarterOpxPlusDt16() const;
  double distRP2PlusDt19();
  double distS4P9();
  double quarterOtPlusDt20() const;
  double quarterOtPlusDt21() const;
  double distB5B6();
  double halfObtMinusB5B6();
  double distPP2();
  double halfPP2PlusDt22();
  double halfOtMinusShares() const;
  double distT1T8();
  double quarterDt30();
  double quarterDt31();
  double distB1B7();

  // ---- points ------------------------------------------------------------
  ZcGePoint3d computeR3();
  ZcGePoint3d computeS9();
  ZcGePoint3d computeT4p();
  ZcGePoint3d computeT5p();
  ZcGePoint3d computeS11();
  ZcGePoint3d computeS3p();
  ZcGePoint3d computeR1p();
  ZcGePoint3d computeR3p();
  ZcGePoint3d computeS10p();
  ZcGePoint3d computeS11p();
  ZcGePoint3d computeS6p();
  ZcGePoint3d computeC1p();
  ZcGePoint3d computeR1pt();
  ZcGePoint3d computeR3b();
  // Stores "Ca" and "Cb" (both or neither).
  void computeIntermediatePoints();

  ZcGePoint3d offsetAtR3();
  ZcGePoint3d offsetAtS10();
  ZcGePoint3d offsetAtS11();
  ZcGePoint3d offsetAtS6();
  ZcGePoint3d pointC();
  // Arc centres (status 3 thrown when the arc has none).
  ZcGePoint3d centreArcP11R1p();
  ZcGePoint3d centreArcS7S8();
  ZcGePoint3d tangentPointAtS7();
  ZcGePoint3d tangentPointAtS8();
  ZcGePoint3d tangentPointAtP6();
  // The rotation about "C1" that turns the direction to "Cb" into that to "Ca".
  ZcGeMatrix3d dartRotation();
  // The front armhole curve from "R3p" through "R3b" and "P10" to "P12",
  // leaving "R3p" along "R3p" - "R3" and ending straight down: measured by
  // splineR3pP12, drawn by the front layer.
  FitCurve frontArmholeCurve();

  // ---- armhole lengths for the sleeve ------------------------------------
  // Each the length of the arc the drawing shows between its two points (the
  // shorter way round its circle): the back arcs "Cb" - "R1p" and "P11" -
  // "Ca" about centreArcP11R1p, the front arc "P6" - "P12" leaving "P6"
  // along tangentPointAtP6 (ccwArcP6P12 and arcP6P12 measure it alike), the
  // underarm arc "P5" - "P11" leaving "P5" horizontally; the front armhole
  // curve (frontArmholeCurve).
  double arcCbR1p();
  double arcP11Ca();
  double ccwArcP6P12();
  double arcP5P11();
  double arcP6P12();
  double splineR3pP12();

  // ---- the sleeve stage ----------------------------------------------------
  void computeDoublePrimePoints();
  double distP3R3p();
  double distP2pR1pt();
  double fifthShareDt23() const;
  double halfN1PppPlusDt25();
  double quarterShareDt26() const;
  double halfR1ppR2ppPlusDt27();
  double valueP2ppPppDt28();
  double halfSumPlusDt42();
  ZcGePoint3d computeR2pp();
  ZcGePoint3d computeN3();
  // The stepped search of the under-sleeve point on the level of "Pppa".
  // Radii from the distance h of "P1pp" from the level up to 100000 are
  // tried; without a trial (the quarter circle of radius h already long
  // enough, a target that is not a finite number, or no radius up to the
  // bound long enough) the result is the origin moved right by the arc
  // length less a quarter circle of radius h.
  ZcGePoint3d computeP6pp();
  ZcGePoint3d computeN4();
  ZcGePoint3d computeP6x();
};

class DressBase_sketch : public TopSketch<DressBase_calculator> {
 public:
  using GarmentSketch::GarmentSketch;
  ~DressBase_sketch() override;

  // The three layers (when the calculator holds measurements), then the sleeve.
  void draw() override;
  // The construction lines of the bodice, the skirt and the sleeve.
  void drawLayer1() override;
  // The front: its dart lines, its outline, the neck and armhole curves.
  void drawLayer2() override;
  // The back: its two darts, its outline, the neck curve, the shoulder dart
  // and the part turned about its tip.
  void drawLayer3() override;
  void drawPointNames() override;
  void drawLayer2Extra() override;
  void drawLayer3Extra() override;

  // ---- operations added after the sketch base's ---------------------------
  // Replaces the sketch's calculator by a fresh one.
  virtual void makeCalculator();
  // The sleeve in colour index 11.
  virtual void drawSleeve();

  // The shoulder part beside the dart turned about "C1" so that the dart closes.
  void drawRotatedPart();
};

// The entity: registered as "DressBase" (DXF "DRESSBASE", ProgID
// "DressBase.Entity"), below "Blouse". Its readers start from the defaults of
// the section "DressBase-Muller"; it lists its first twenty keys, each
// labelled by the key itself.
class DressBase : public Garment<DressBase, Blouse, DressBase_calculator, DressBase_sketch> {
  VELMORA_GARMENT(DressBase)

 public:
  DressBase() = default;
  // A copy, or one made from another grid entity, takes the source's
  // measurements and base point (flags and colours are the defaults); an
  // assignment takes the source's measurements (base point, flags and
  // colours stay).
  VELMORA_GARMENT_COPYABLE(DressBase)
  ~DressBase() override;
};

ZcRxObject* makeDressBase();
