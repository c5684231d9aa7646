// The base skirt drafted by the Muller method: a rectangle of half the hip
// circumference plus ease by the skirt length, to the right of the base
// point, divided at the side into front (left) and back (right); the waist is
// reduced by a side intake "swb", a front dart "szp" and a back dart "szt",
// whose widths the calculator keeps summing to the waist intake t.
#pragma once

#include "skirt_garment.h"

VELMORA_GARMENT_MEASUREMENTS(BaseSkirt_Muller_Measurements, L"BaseSkirt-Muller")

class BaseSkirt_Muller_calculator : public BaseSkirt_calculator {
 public:
  ~BaseSkirt_Muller_calculator() override;
  void calculate() override;

  // Keys compared without regard to case: a new "ot" or "obt" gives the whole
  // intake to the side seam; a new "swb" gives the rest to the back dart; a
  // new "szt" or "szp" gives the other dart what the side seam and this dart
  // leave of the intake. Then the value is stored under the key as passed
  // and the construction recalculates.
  void setMeasurementValue(CString name, double value) override;

  // Added after the operations of GridCalculator, in this order.
  // "obt" * 0.5 + "dk1".
  virtual double halfWidth();
  virtual void applyWaist(double ot);
  virtual void applyHip(double obt);
  virtual void applySideSeam(double swb);
  virtual void applySzt(double szt);
  virtual void applySzp(double szp);

  // halfWidth - (ot * 0.5 + 10).
  double waistIntakeFor(double ot);
  // waistIntakeFor of the stored "ot".
  double waistIntake();
  // The side seam's share of an intake: all of it.
  double sideSeamShare(double intake) const { return intake; }
  double remainderShare(double a, double b) const { return a - b; }

 private:
  // Stores without calculating.
  void store(const wchar_t* key, double value);
};

// Layer 1 the waist and hip lines, the side line, the dart centre lines and
// the side intake; layer 2 the front: its dart, then the centre front, hem,
// waist curves and side seam; layer 3 the back: its dart, then the hem,
// centre back, waist curves and side seam. The labels of the main points are
// not drawn by draw.
class BaseSkirt_Muller_sketch : public TwoPanelSkirtSketch<BaseSkirt_Muller_sketch, BaseSkirt_Muller_calculator> {
 public:
  using TwoPanelSkirtSketch::TwoPanelSkirtSketch;
  static const TwoPanelSkirtDrawing& drawing();
};

class BaseSkirt_Muller : public SkirtGarment<BaseSkirt_Muller, BaseSkirt_Muller_calculator, BaseSkirt_Muller_sketch> {
  VELMORA_GARMENT(BaseSkirt_Muller)

 public:
  BaseSkirt_Muller();
  // A fresh Muller skirt with the source's base point and a copy of its
  // measurement set.
  explicit BaseSkirt_Muller(const DynamicGridEnt& source);
  BaseSkirt_Muller(const BaseSkirt_Muller& source);
  ~BaseSkirt_Muller() override;
  // A fresh calculator (the one it replaces is deleted) with a copy of the
  // source's measurement set; base point, flags and colours stay.
  BaseSkirt_Muller& operator=(const DynamicGridEnt& source);
  BaseSkirt_Muller& operator=(const BaseSkirt_Muller& source);

  // The skirt's own name string, "BaseSkirtMuller_className" (the entity
  // base's name string stays "DynamicGridEnt").
  const ZcString& className() const { return className_; }

 private:
  ZcString className_;
};

ZcRxObject* makeBaseSkirtMuller();
