/*
 * Supplies a calculator whose answers are fixed, and the sketch that draws the proxy picture. The
 * sketch installs its own calculator on construction, and drawLayer1 later fetches it back to
 * learn the frame's size. The whole picture is then laid out from the base point, so moving that
 * point moves frame and text together.
 */
#include "proxy_grid.h"

#include "grid_class.h"

// ------------------------------------------------------------- NullGridCalculator

void NullGridCalculator::calculate() {}
NullGridCalculator::~NullGridCalculator() = default;
void NullGridCalculator::setMeasurements(Measurements) {}
void NullGridCalculator::measurementsInto(Measurements&) const {}
void NullGridCalculator::setMeasurementValue(CString, double) {}
// Known and unknown names alike give zero, so the value does not tell a caller that nothing is
// stored.
double NullGridCalculator::measurementValue(CString) const { return 0.0; }
ZcGePoint3d NullGridCalculator::point(CString) { return ZcGePoint3d::kOrigin; }
double NullGridCalculator::measurement(CString) const { return 0.0; }
double NullGridCalculator::distance(CString, CString) { return 0.0; }
void NullGridCalculator::namedPoints(NamedPoints&) {}
void NullGridCalculator::gripPoints(ZcGePoint3dArray&) {}
void NullGridCalculator::setNamedPoints(const NamedPoints&) {}
void NullGridCalculator::setBasePoint(const ZcGePoint3d&) {}
ZcGePoint3d NullGridCalculator::basePoint() const { return ZcGePoint3d::kOrigin; }

// ------------------------------------------------------------- Proxy_calculator

Proxy_calculator::~Proxy_calculator() = default;
// The frame's size does not depend on the measurements, so there is nothing to work out.
void Proxy_calculator::calculate() {}
double Proxy_calculator::gridWidth() { return 500.0; }
double Proxy_calculator::gridHeight() { return 700.0; }

// ------------------------------------------------------------- Proxy_sketch

Proxy_sketch::Proxy_sketch(ZcGiWorldDraw* worldDraw) : DynamicGrid_sketch(worldDraw) {
  // drawLayer1 relies on this type: with a calculator of an unrelated type it would draw nothing.
  installCalculator<Proxy_calculator>();
}

Proxy_sketch::~Proxy_sketch() = default;

ZcString Proxy_sketch::firstLine() {
  // The product family's name, then the description and the note that the
  // module is missing, joined as they stand.
  ZcString text = L"Wevanta";
  text += L"IDS_Grids_Descripion";
  text += L": ";
  text += L"IDS_NoModuleToDisplay";
  return text;
}

ZcString Proxy_sketch::secondLine() { return gridWebAddress(); }

void Proxy_sketch::drawLayer1() {
  // The width and height are not part of the general calculator interface, hence the cast. A null
  // calculator also gives null here and ends the drawing.
  auto* calculator = dynamic_cast<Proxy_calculator*>(this->calculator());
  if (!calculator) return;
  const ZcGePoint3d o = basePoint();
  const double w = calculator->gridWidth();
  const double h = calculator->gridHeight();
  // The corners are top right, bottom left and bottom right; heights are subtracted because the
  // frame hangs below the base point. From a base point at (0, 0) they are (500, 0), (0, -700) and
  // (500, -700).
  const ZcGePoint3d r = o + ZcGeVector3d(w, 0.0, 0.0);
  const ZcGePoint3d l = o + ZcGeVector3d(0.0, -h, 0.0);
  const ZcGePoint3d q = o + ZcGeVector3d(w, -h, 0.0);
  drawLine(o, r);
  drawLine(o, l);
  drawLine(r, q);
  drawLine(l, q);
  // With a height of 700 the two lines start at (10, -350) and (10, -360) relative to the base
  // point, just inside the left edge at mid-height.
  drawLabel(firstLine(), o + ZcGeVector3d(10.0, -h / 2.0, 0.0));
  drawLabel(secondLine(), o + ZcGeVector3d(10.0, -h / 2.0 - 10.0, 0.0));
}

void Proxy_sketch::drawLayer2() {}
void Proxy_sketch::drawLayer3() {}
void Proxy_sketch::drawPointNames() {}
