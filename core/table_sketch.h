// The drawing tables of the garments' sketches: a garment draws most of its
// lines from a table of named lines and labels its points from a table of
// names. TableSketch is the sketch base of every family's sketch base
// (skirts, trousers, tops) with the two table operations:
//
//   const GridLine kFront[] = {{L"T", L"B"}, {L"B", L"D"}};
//   void Demo_sketch::drawLayer2() { drawLinesBetween(kFront); }
#pragma once

#include <span>

#include "grid_sketch.h"

// A line of a drawing table: between the points of two names, drawn from the
// first to the second.
struct GridLine {
  const wchar_t* from;
  const wchar_t* to;
};

class TableSketch : public DynamicGrid_sketch {
 public:
  using DynamicGrid_sketch::DynamicGrid_sketch;

  // drawLineBetween for each line, in the given order.
  void drawLinesBetween(std::span<const GridLine> lines);
  // drawPointName for each name, in the given order.
  void drawPointNamesOf(std::span<const wchar_t* const> names);
};
