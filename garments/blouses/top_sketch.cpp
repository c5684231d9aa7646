#include "top_sketch.h"

#include "grid_calculator.h"
#include "sketch_context.h"

void TopSketchBase::drawLinesBetween(std::span<const TopLine> lines) {
  for (const TopLine& line : lines) drawLineBetween(line.from, line.to);
}

void TopSketchBase::drawPointNamesOf(std::span<const wchar_t* const> names) {
  for (const wchar_t* name : names) drawPointName(name);
}

bool TopSketchBase::drawsGrid() const { return context() && calculator() && calculator()->hasMeasurements(); }

void TopSketchBase::useColorIndex(Adesk::UInt16 index) {
  if (Grid_sketch_context* backEnd = context()) backEnd->setColorIndex(index);
}
