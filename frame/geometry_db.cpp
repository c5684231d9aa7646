// The geometry records' own ways into the drawing: a segment as a line in
// the current space, a circle as a circle entity in model space.

#include "dbops.h"
#include "uige.h"
#include "uige_circle.h"
#include "zcdbents.h"

Zcad::ErrorStatus addSegmentToCurrentSpace(const UIGe_Segment& segment, ZcDbObjectId& id) {
  return createLine(segment.start, segment.end, id, ZcDbObjectId::kNull);
}

Zcad::ErrorStatus UIGe_Circle::addToModelSpace(ZcDbObjectId& id) const {
  auto* circle = new ZcDbCircle(centre, ZcGeVector3d::kZAxis, radius);
  const Zcad::ErrorStatus es = appendToRecord(circle, nullptr);
  if (es != Zcad::eOk) {
    // Not in any drawing: nobody else would free it.
    delete circle;
    return es;
  }
  id = circle->objectId();
  return circle->close();
}
