/*
 * Passes the tops' shared drawing steps on to the back-end and the sketch helpers, holding no
 * state of its own here.
 */
#include "top_sketch.h"

#include "arc_tools.h"
#include "grid_calculator.h"
#include "sketch_context.h"

// The order matters: the calculator is tested for null before its measurements are asked for.
bool TopSketchBase::drawsGrid() const { return context() && calculator() && calculator()->hasMeasurements(); }

void TopSketchBase::useColorIndex(Adesk::UInt16 index) {
  if (Grid_sketch_context* backEnd = context()) backEnd->setColorIndex(index);
}

void TopSketchBase::drawCurve(const FitCurve& curve) {
  sketchSpline(*this, curve.fitPoints.points(), curve.startTangent, curve.endTangent);
}

void TopSketchBase::drawTurnedPart(const ZcGeMatrix3d& turn, const ZcGePoint3d& pivot, ZcGePoint3d edge,
                                   ZcGePoint3d corner, ZcGePoint3d centre, const ZcGePoint3d& end) {
  // Edge, corner and centre are by-value copies, so the caller's points stay unturned.
  edge.transformBy(turn);
  corner.transformBy(turn);
  centre.transformBy(turn);
  drawLine(pivot, edge);
  drawLine(pivot, corner);
  drawLine(end, corner);
  sketchArcBulge(*this, centre, edge, end);
}
