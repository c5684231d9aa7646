// What the tops' sketches and constructions share beyond the family base:
// guarded steps, drawing tables of named lines, the curves and turned parts
// of their drawings (with the plane geometry of top_geometry.h) and the extra
// parts a top draws after its layers.
//
// Guarded steps. A top's construction and most of its drawing operations
// (a layer, an extra part) run as one guarded step: an exception raised in
// the step ends it, "true" is printed on the command line, and what the step
// stored or drew before stays; the construction or the drawing goes on with
// the next step. Nothing of it ever leaves the entity. The construction of
// the blouse without tucks ends the same way but prints nothing.
//
// Extra parts (a sleeve, a collar, a cuff) are drawn after the layers in
// fixed colours whatever the layer flags say, but only when the drawing went
// ahead: a top without measurements draws and explodes into nothing.
//
//   class Demo_sketch : public TopSketch<Demo_calculator> {
//    public:
//     using GarmentSketch::GarmentSketch;
//     void draw() override {
//       DynamicGrid_sketch::draw();
//       if (drawsGrid()) guarded([&] { drawSleeve(); });
//     }
//   };
#pragma once

#include <utility>

#include "garment.h"
#include "grid_sketch.h"
#include "printer.h"
#include "table_sketch.h"
#include "top_geometry.h"

// Runs the step; an exception it raises ends it with "true" on the command line.
template <class Step>
void guarded(Step&& step) {
  try {
    std::forward<Step>(step)();
  } catch (...) {
    printBool(true);
  }
}

// A line of a top's drawing: from the point of one name to that of another.
using TopLine = GridLine;

// The sketch base of a top with drawing tables (TableSketch) and extra parts.
class TopSketchBase : public TableSketch {
 public:
  using TableSketch::TableSketch;

  // Whether the layer loop of draw goes ahead: the sketch has a back-end and
  // its calculator holds measurements. A top's extra parts are drawn only then.
  bool drawsGrid() const;
  // Sets the colour index on the back-end for what is drawn after it.
  void useColorIndex(Adesk::UInt16 index);
  // The fit-point spline of the curve (sketchSpline).
  void drawCurve(const FitCurve& curve);
  // The part beside a dart turned by the turn that closes it: the lines from
  // the pivot to the turned dart edge and to the turned corner, the line from
  // the end to the turned corner, and the arc about the turned centre from the
  // turned edge to the end (sketchArcBulge).
  void drawTurnedPart(const ZcGeMatrix3d& turn, const ZcGePoint3d& pivot, ZcGePoint3d edge, ZcGePoint3d corner,
                      ZcGePoint3d centre, const ZcGePoint3d& end);
};

// The sketch of a top: both back-end constructors, each with a fresh
// calculator of the garment owned by the sketch.
template <class Calculator>
using TopSketch = GarmentSketch<TopSketchBase, Calculator>;
