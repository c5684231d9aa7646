// The skirt family base: the entity BaseSkirt, the calculator base
// BaseSkirt_calculator (declared by the core, which builds the proxy
// picture's calculator on it) and the sketch base BaseSkirt_sketch.
//
// BaseSkirt is a concrete entity of its own (registered as "BaseSkirt", the
// grid the command places): its calculator is the placeholder, so it computes
// and draws nothing. It files the skirt family's part of every skirt's data:
//   DWG: the host entity's fields, the version 1.0, the base point;
//   DXF: the host entity's items, 100 "BaseSkirt", 40 the version, 10 the base
//        point.
// Every skirt garment derives from it through the garment pattern (garment.h,
// with the skirts' share in skirt_garment.h).
#pragma once

#include <span>

#include "baseskirt_calculator.h"
#include "dynamic_grid.h"
#include "grid_sketch.h"
#include "proxy_grid.h"
#include "table_sketch.h"

class BaseSkirt : public DynamicGridEnt {
  VELMORA_GRID_CLASS(BaseSkirt)

 public:
  // With the placeholder calculator.
  BaseSkirt();
  // With the given calculator, which the entity owns from now on.
  explicit BaseSkirt(GridCalculator* calculator);
  // A copy would hold no calculator: garments that copy say how (copyGrid).
  BaseSkirt(const BaseSkirt&) = delete;
  BaseSkirt& operator=(const BaseSkirt&) = delete;
  ~BaseSkirt() override;

  // The DXF subclass marker of the skirt family's part.
  static constexpr const wchar_t* kDxfMarker = L"BaseSkirt";
  // The family's choices in the garment pattern: the parent name of every
  // skirt, and each skirt files its own version before its measurements in DWG.
  static constexpr const wchar_t* kFamilyName = L"BaseSkirt";
  static constexpr bool kGarmentDwgVersion = true;

  Zcad::ErrorStatus dwgOutFields(ZcDbDwgFiler* filer) const override;
  // The host entity's items; the marker "BaseSkirt" (else 52); the version, a
  // group 40 item not above 1.0 (else 301); then, while the items carry group
  // 10 (the base point), 62 (the entity's colour index) or 210 (a normal,
  // ignored), those; the first other item is given back for the garment.
  Zcad::ErrorStatus dxfInFields(ZcDbDxfFiler* filer) override;
  Zcad::ErrorStatus dxfOutFields(ZcDbDxfFiler* filer) const override;

  // Sets the measurement (the calculator recalculates) and records the
  // graphics change.
  void setMeasurement(CString name, double value) override;

 protected:
  // The host's listing, then the base point:
  // "%12scenter point, X=%9.16q0  Y=%9.16q0  Z=%9.16q0\n".
  void subList() const override;
  // Skirts offer no snap points (status 0).
  Zcad::ErrorStatus subGetOsnapPoints(ZcDb::OsnapMode osnapMode, ZcGsMarker gsSelectionMark,
                                      const ZcGePoint3d& pickPoint, const ZcGePoint3d& lastPoint,
                                      const ZcGeMatrix3d& viewXform, ZcGePoint3dArray& snapPoints,
                                      ZcDbIntArray& geomIds) const override;
  // A plain BaseSkirt explodes into nothing, with status 0.
  Zcad::ErrorStatus subExplode(ZcDbVoidPtrArray& entitySet) const override;
  // Whichever grips are dragged, the base point (and with it the whole grid)
  // moves by the offset. Status 0.
  Zcad::ErrorStatus subMoveGripPointsAt(const ZcDbIntArray& indices, const ZcGeVector3d& offset) override;
};

// The pseudo-constructor of BaseSkirt: null when the allocation fails.
ZcRxObject* makeBaseSkirt();

// Stores the value under the key in the calculator's measurement set
// (inserting or overwriting) without calculating: for the values a
// calculation derives and keeps in the set, and for the values a calculator
// adjusts before it stores the one it was given.
void storeSkirtMeasurement(GridCalculator& calculator, GridName key, double value);
// The same for a value a calculation derives from the measurements (a grid
// width, an intake) and keeps beside them, the value of this run replacing
// the one kept before. Nothing is kept while the set holds no measurement, so
// a garment that has none stays empty and draws nothing.
void storeDerivedMeasurement(GridCalculator& calculator, GridName key, double value);

// A line of a skirt's drawing: between the points of two names, drawn from
// the first to the second.
using SkirtLine = GridLine;

// An arc of a skirt's drawing: from the point of start to the point of end,
// leaving start along the direction.
struct SkirtArc {
  const wchar_t* start;
  const wchar_t* end;
  ZcGeVector3d leaving;
};

// The sketch base of every skirt; its first layer stays to be drawn by each
// garment.
class BaseSkirt_sketch : public TableSketch {
 public:
  explicit BaseSkirt_sketch(ZcDbVoidPtrArray& entitySet);
  explicit BaseSkirt_sketch(ZcGiWorldDraw* worldDraw);
  ~BaseSkirt_sketch() override;

  // Each arc, in the given order: the arc from start to end whose tangent at
  // start runs along its direction (sketchArcStartTangent).
  void drawArcsLeaving(std::span<const SkirtArc> arcs);
};
