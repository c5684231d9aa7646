#include "grid_sketch.h"

#include "grid_calculator.h"

namespace {
constexpr int kLabelHeight = 10;
}  // namespace

DynamicGrid_sketch::DynamicGrid_sketch(ZcDbVoidPtrArray& entitySet) : context_(new Grid_sketch_entity(entitySet)) {
  layer1Color_.setColorIndex(0);
  layer2Color_.setColorIndex(0);
  layer3Color_.setColorIndex(0);
}

DynamicGrid_sketch::DynamicGrid_sketch(ZcGiWorldDraw* worldDraw)
    : context_(worldDraw ? new Grid_sketch_wordlDraw(worldDraw) : nullptr) {
  layer1Color_.setColorIndex(0);
  layer2Color_.setColorIndex(0);
  layer3Color_.setColorIndex(0);
}

DynamicGrid_sketch::~DynamicGrid_sketch() {
  delete calculator_;
  calculator_ = nullptr;
  delete context_;
  context_ = nullptr;
}

void DynamicGrid_sketch::setCalculator(GridCalculator* calculator) {
  if (calculator_ == calculator) return;
  delete calculator_;
  calculator_ = calculator;
}

void DynamicGrid_sketch::drawLineBetween(ZcString a, ZcString b) {
  const ZcGePoint3d pa = point(a);
  const ZcGePoint3d pb = point(b);
  drawLine(pa, pb);
}

void DynamicGrid_sketch::drawLine(const ZcGePoint3d& p1, const ZcGePoint3d& p2) {
  if (!context_) return;
  ZcGePoint3dArray points(2);  // room for both vertices: one allocation per line, not two
  points.append(p1);
  points.append(p2);
  context_->polyline(points);
}

void DynamicGrid_sketch::setBasePoint(const ZcGePoint3d& point) { basePoint_ = point; }

void DynamicGrid_sketch::setNamedPoints(NamedPoints points) {
  if (calculator_) calculator_->setNamedPoints(points);
}

void DynamicGrid_sketch::draw() {
  if (startDrawing()) drawLayers();
}

bool DynamicGrid_sketch::startDrawing() {
  if (!context_) return false;
  if (!calculator_ || !calculator_->hasMeasurements()) return false;
  calculator_->setBasePoint(basePoint_);
  return true;
}

void DynamicGrid_sketch::drawLayers() {
  if (!context_) return;
  // Each layer's whole colour goes to the back-end. Handing over only its
  // colour index (setColorIndex) would turn a true colour chosen for a layer
  // into the nearest palette entry; for index colours both paths are equal.
  if (layer1Visible() == 1) {
    context_->setColor(layer1Color().entityColor());
    drawLayer1();
  }
  if (layer2Visible() == 1) {
    context_->setColor(layer2Color().entityColor());
    drawLayer2();
  }
  if (layer3Visible() == 1) {
    context_->setColor(layer3Color().entityColor());
    drawLayer3();
  }
}

void DynamicGrid_sketch::setMeasurements(Measurements set) {
  if (calculator_) calculator_->setMeasurements(std::move(set));
}

int DynamicGrid_sketch::layer3Visible() { return layer3Visible_; }
void DynamicGrid_sketch::setLayer3Visible(int visible) { layer3Visible_ = visible; }
int DynamicGrid_sketch::layer2Visible() { return layer2Visible_; }
void DynamicGrid_sketch::setLayer2Visible(int visible) { layer2Visible_ = visible; }
int DynamicGrid_sketch::layer1Visible() { return layer1Visible_; }
void DynamicGrid_sketch::setLayer1Visible(int visible) { layer1Visible_ = visible; }

void DynamicGrid_sketch::setLayer1Color(ZcCmColor colour) { layer1Color_ = colour; }
void DynamicGrid_sketch::setLayer2Color(ZcCmColor colour) { layer2Color_ = colour; }
void DynamicGrid_sketch::setLayer3Color(ZcCmColor colour) { layer3Color_ = colour; }
ZcCmColor DynamicGrid_sketch::layer1Color() { return layer1Color_; }
ZcCmColor DynamicGrid_sketch::layer2Color() { return layer2Color_; }
ZcCmColor DynamicGrid_sketch::layer3Color() { return layer3Color_; }

void DynamicGrid_sketch::drawLayer2() { drawLayer2Extra(); }
void DynamicGrid_sketch::drawLayer3() { drawLayer3Extra(); }

void DynamicGrid_sketch::drawPointNames() {
  if (!calculator_) return;
  NamedPoints points;
  calculator_->namedPoints(points);
  for (const auto& [name, at] : points) drawLabel(name, at);
}

void DynamicGrid_sketch::drawLayer2Extra() {}
void DynamicGrid_sketch::drawLayer3Extra() {}

ZcGePoint3d DynamicGrid_sketch::point(ZcString name) {
  return calculator_ ? calculator_->point(std::move(name)) : ZcGePoint3d::kOrigin;
}

void DynamicGrid_sketch::drawPointName(ZcString name) {
  const ZcGePoint3d at = point(name);
  drawLabel(std::move(name), at);
}

void DynamicGrid_sketch::drawLabel(ZcString name, const ZcGePoint3d& point) {
  if (context_) context_->text(std::move(name), point, kLabelHeight);
}
