/*
 * Turns the points held by a calculator into lines and labels sent to a back-end, layer by layer.
 * The owner sets flags, colours, measurements and base point, then draw checks that there is
 * something to draw, passes the base point to the calculator and runs the layer hooks. Those hooks
 * ask for points by name, which the calculator answers, and the results go out through context_. A
 * null context_ or calculator_ is a valid state: the methods that use them test first, so output
 * is skipped or the origin is returned.
 */
#include "grid_sketch.h"

#include <typeinfo>

#include "grid_calculator.h"

namespace {
constexpr int kLabelHeight = 10;
}  // namespace

// The back-ends live in the sketch's own room.
static_assert(sizeof(Grid_sketch_entity) <= 4 * sizeof(void*) && sizeof(Grid_sketch_wordlDraw) <= 4 * sizeof(void*));

DynamicGrid_sketch::DynamicGrid_sketch(ZcDbVoidPtrArray& entitySet)
    : context_(::new (contextRoom_) Grid_sketch_entity(entitySet)) {
  // drawLayers sends a colour before each visible layer, so index 0 is what a layer uses until its
  // colour setter is called.
  layer1Color_.setColorIndex(0);
  layer2Color_.setColorIndex(0);
  layer3Color_.setColorIndex(0);
}

DynamicGrid_sketch::DynamicGrid_sketch(ZcGiWorldDraw* worldDraw)
    : context_(worldDraw ? ::new (contextRoom_) Grid_sketch_wordlDraw(worldDraw) : nullptr) {
  layer1Color_.setColorIndex(0);
  layer2Color_.setColorIndex(0);
  layer3Color_.setColorIndex(0);
}

DynamicGrid_sketch::~DynamicGrid_sketch() {
  dropCalculator();
  // The back-end was placed in contextRoom_, not on the heap, so its destructor is called
  // directly; delete would try to free part of the sketch.
  if (context_) context_->~Grid_sketch_context();
  context_ = nullptr;
}

void DynamicGrid_sketch::dropCalculator() {
  if (!calculator_) return;
  // The storage must go back while the calculator still exists. Clearing storage_ afterwards keeps
  // a later calculator, perhaps of another class, from returning its storage to the wrong place.
  if (storage_) calculator_->giveStorage(storage_->measurements, storage_->points);
  storage_ = nullptr;
  // A calculator inside calculatorRoom_ only has its destructor run; any other is owned from the
  // heap. Resetting the flag below makes the next one count as a heap object unless
  // installCalculator sets it again.
  if (calculatorInside_) {
    calculator_->~GridCalculator();
  } else {
    delete calculator_;
  }
  calculator_ = nullptr;
  calculatorInside_ = false;
}

void DynamicGrid_sketch::setCalculator(GridCalculator* calculator) {
  // Without this test, passing the calculator already held would destroy it and then store the
  // dangling pointer.
  if (calculator_ == calculator) return;
  dropCalculator();
  calculator_ = calculator;
}

void DynamicGrid_sketch::adoptStorage(CalculatorStorage& kept) {
  // storage_ is set only when the calculator accepts the storage, so after a refusal
  // dropCalculator gives nothing back.
  if (calculator_ && calculator_->takeStorage(kept.measurements, kept.points)) storage_ = &kept;
}

void DynamicGrid_sketch::drawLineBetween(ZcString a, ZcString b) {
  const ZcGePoint3d pa = point(a);
  const ZcGePoint3d pb = point(b);
  drawLine(pa, pb);
}

void DynamicGrid_sketch::drawLineBetween(const wchar_t* a, const wchar_t* b) {
  // A class that may override these operations must be reached through the virtual ZcString form,
  // at the cost of building two strings.
  if (!baseOperations_) {
    drawLineBetween(ZcString(a), ZcString(b));
    return;
  }
  const ZcGePoint3d pa = point(a);
  const ZcGePoint3d pb = point(b);
  drawLine(pa, pb);
}

void DynamicGrid_sketch::drawLine(const ZcGePoint3d& p1, const ZcGePoint3d& p2) {
  if (!context_) return;
  // Exactly the world draw's back-end takes the two vertices as they stand;
  // any other gets them in one array that keeps its room from line to line
  // (sketches draw on the host's thread only).
  if (typeid(*context_) == typeid(Grid_sketch_wordlDraw)) {
    const ZcGePoint3d vertices[2] = {p1, p2};
    static_cast<Grid_sketch_wordlDraw*>(context_)->drawPolyline(vertices, 2);
    return;
  }
  static ZcGePoint3dArray points(2);
  // The array is static and still holds the previous line; without this reset the second line
  // would go out with four vertices instead of two.
  points.setLogicalLength(0);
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
  // Only the back-end is tested here; measurements and base point are startDrawing's job, so it
  // has to run first.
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
  // The loop walks a local set with the positions already in it, so point() is not called for each
  // label.
  for (const auto& [name, at] : points) drawLabel(name, at);
}

void DynamicGrid_sketch::drawLayer2Extra() {}
void DynamicGrid_sketch::drawLayer3Extra() {}

ZcGePoint3d DynamicGrid_sketch::point(ZcString name) {
  return calculator_ ? calculator_->point(std::move(name)) : ZcGePoint3d::kOrigin;
}

ZcGePoint3d DynamicGrid_sketch::point(const wchar_t* name) {
  if (!baseOperations_) return point(ZcString(name));
  return calculator_ ? calculator_->lookUpPoint(name) : ZcGePoint3d::kOrigin;
}

void DynamicGrid_sketch::drawPointName(ZcString name) {
  // The lookup is a separate step because name is moved below; within one call the move could come
  // first and leave an emptied name to look up.
  const ZcGePoint3d at = point(name);
  drawLabel(std::move(name), at);
}

void DynamicGrid_sketch::drawLabel(ZcString name, const ZcGePoint3d& point) {
  if (context_) context_->text(std::move(name), point, kLabelHeight);
}
