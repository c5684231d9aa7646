// What the tops share of the garment pattern (core/garment.h): the family
// base Blouse, the sketch base TopSketch with the drawing helpers of the
// tops, and the guard of their constructions and drawing operations.
//
// A top is written as any garment, with Blouse as its family:
//
//   VELMORA_GARMENT_MEASUREMENTS(Top_Demo_Measurements, L"Top-Demo")
//   class Top_Demo_calculator : public GridCalculator { ... };
//   class Top_Demo_sketch : public TopSketch<Top_Demo_calculator> { ... };
//   class Top_Demo : public TopGarment<Top_Demo, Top_Demo_calculator, Top_Demo_sketch> {
//     VELMORA_GARMENT(Top_Demo)
//   };
//
// A top with extra parts in fixed colours (a sleeve, pattern figures) draws
// them in drawExtraParts, after the three layers, whatever the layer flags
// say, and only when the layers' drawing went ahead: a top without
// measurements draws and explodes into nothing.
#pragma once

#include <span>

#include "blouse.h"
#include "garment.h"
#include "grid_calculator.h"
#include "grid_sketch.h"
#include "printer.h"
#include "zcge.h"

// The entity of a top: a garment of the Blouse family.
template <class C, class Calculator, class Sketch>
using TopGarment = Garment<C, Blouse, Calculator, Sketch>;

// Runs the operation; any exception it raises ends it there: "true" goes to
// the host's command line and the caller goes on. What the operation stored
// or drew before the exception stays.
template <class Operation>
void runGuarded(Operation&& operation) {
  try {
    operation();
  } catch (...) {
    printBool(true);
  }
}

// A line of a top's drawing: between the points of two names, drawn from the
// first to the second.
struct TopLine {
  const wchar_t* from;
  const wchar_t* to;
};

// The sketch base of a top: both back-end constructors with a fresh
// calculator of the top, the drawing helpers of the tops and the extra parts.
template <class Calculator>
class TopSketch : public GarmentSketch<DynamicGrid_sketch, Calculator> {
 public:
  using GarmentSketch<DynamicGrid_sketch, Calculator>::GarmentSketch;

  // The three layers (DynamicGrid_sketch::draw); then, when that drawing went
  // ahead (a back-end and a calculator with measurements), the extra parts.
  void draw() override {
    const GridCalculator* calculator = this->calculator();
    const bool goesAhead = this->context() && calculator && calculator->hasMeasurements();
    DynamicGrid_sketch::draw();
    if (goesAhead) drawExtraParts();
  }

  // Deletes the calculator held and installs a fresh one of the top (no
  // measurements, no points, base point at the origin). Returns the sketch.
  TopSketch& createCalculator() {
    this->template installCalculator<Calculator>();
    return *this;
  }

  // drawLineBetween for each line, in the given order.
  void drawLines(std::span<const TopLine> lines) {
    for (const TopLine& line : lines) this->drawLineBetween(line.from, line.to);
  }
  // drawPointName for each name, in the given order.
  void drawPointNamesOf(std::span<const wchar_t* const> names) {
    for (const wchar_t* name : names) this->drawPointName(name);
  }

 protected:
  // The parts a top draws after its layers in colours of their own; none in the base.
  virtual void drawExtraParts() {}
};
