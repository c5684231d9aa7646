// The placeholder and proxy grids.
//
// NullGridCalculator is the calculator of the family bases that compute
// nothing themselves: it keeps no measurements, stores no points and answers
// every lookup with zero or the origin.
//
// Proxy_calculator and Proxy_sketch draw the proxy picture of a grid: a fixed
// 500 by 700 frame hanging below the grid's base point with two lines of
// text. The entity stores it as its proxy graphics, so that a drawing opened
// without the plug-in shows a placeholder.
#pragma once

#include "baseskirt_calculator.h"
#include "grid_calculator.h"
#include "grid_sketch.h"
#include "zcgi.h"

class NullGridCalculator : public GridCalculator {
 public:
  NullGridCalculator() = default;

  // Does nothing.
  void calculate() override;
  ~NullGridCalculator() override;
  // Discards the set: the calculator's own set stays empty.
  void setMeasurements(Measurements set) override;
  // Leaves out unchanged.
  void measurementsInto(Measurements& out) const override;
  // Stores nothing, calculates nothing.
  void setMeasurementValue(CString name, double value) override;
  double measurementValue(CString name) const override;
  // The origin; never calculates.
  ZcGePoint3d point(CString name) override;
  double measurement(CString name) const override;
  double distance(CString a, CString b) override;
  // Leaves out unchanged.
  void namedPoints(NamedPoints& out) override;
  // Appends nothing.
  void gripPoints(ZcGePoint3dArray& out) override;
  void setNamedPoints(const NamedPoints& points) override;
  // The point is not stored.
  void setBasePoint(const ZcGePoint3d& point) override;
  // The origin.
  ZcGePoint3d basePoint() const override;
};

// The calculator of the proxy picture: holds the measurement set and the base
// point it is given; its construction does nothing.
class Proxy_calculator : public BaseSkirt_calculator {
 public:
  Proxy_calculator() = default;
  ~Proxy_calculator() override;
  void calculate() override;

  // Added after the operations of GridCalculator, in this order.
  // The frame's width (500) and height (700).
  virtual double gridWidth();
  virtual double gridHeight();
};

// Draws the proxy picture over a world draw, in layer 1; the other layers and
// the point labels are empty.
class Proxy_sketch : public DynamicGrid_sketch {
 public:
  explicit Proxy_sketch(ZcGiWorldDraw* worldDraw);
  ~Proxy_sketch() override;

  // The frame from the base point O: O to O + (W, 0), O to O + (0, -H), then
  // the right and the bottom edge; the first text at O + (10, -H/2), the
  // second 10 below it, both of height 10.
  void drawLayer1() override;
  void drawLayer2() override;
  void drawLayer3() override;
  void drawPointNames() override;

  // The two text lines of the picture.
  static ZcString firstLine();
  static ZcString secondLine();
};
