/*
 * Implements the shared parent of the trouser garments and its two spline helpers, which hand
 * their points and end tangents to sketchSpline. Only the default constructor brings the
 * placeholder calculator and sets the family name; the other one just takes over a garment's own
 * calculator.
 */
#include "base_trousers.h"

#include "arc_tools.h"
#include "point_list.h"
#include "geometry.h"
#include "proxy_grid.h"

VELMORA_GRID_CLASS_DEFINE(BaseTrousers, DynamicGridEnt, L"DynamicGridEnt", L"BaseTrousers", L"BASETROUSERS", nullptr,
                          &makeBaseTrousers)

ZcRxObject* makeBaseTrousers() { return makeGridEntity<BaseTrousers>(); }

BaseTrousers::BaseTrousers() : DynamicGridEnt(new NullGridCalculator()) { setName(kFamilyName); }
BaseTrousers::BaseTrousers(GridCalculator* calculator) : DynamicGridEnt(calculator) {}
BaseTrousers::~BaseTrousers() = default;

Zcad::ErrorStatus BaseTrousers::subExplode(ZcDbVoidPtrArray&) const {
  assertReadEnabled();
  return Zcad::eNotApplicable;
}

// ------------------------------------------------------------- sketch base

BaseTrousers_sketch::~BaseTrousers_sketch() = default;

void BaseTrousers_sketch::drawSplineThrough(std::initializer_list<ZcGePoint3d> fitPoints,
                                            const ZcGeVector3d& startTangent, const ZcGeVector3d& endTangent) {
  sketchSpline(*this, std::span<const ZcGePoint3d>(fitPoints.begin(), fitPoints.size()), startTangent, endTangent);
}

// Needs at least two names: the start tangent is read from the first two points, so their order
// decides how the seam leaves.
void BaseTrousers_sketch::drawSeamDown(std::initializer_list<const wchar_t*> names) {
  PointList points;
  for (const wchar_t* name : names) points.append(point(name));
  sketchSpline(*this, points.points(), unitVector(points[0], points[1]), ZcGeVector3d(0.0, -1.0, 0.0));
}
