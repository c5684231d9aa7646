// The trouser family base: the entity BaseTrousers, registered as
// "BaseTrousers", the parent of every trouser garment.
//
// BaseTrousers adds nothing to the grid entity: its calculator is the
// placeholder (it computes and draws nothing), it has no measurement set and
// no COM class, and it files, lists, snaps and draws as the entity base does.
// Only its explode differs: a plain BaseTrousers refuses with status 2.
//
// Every trouser garment derives from it through the garment pattern
// (garment.h): its data is the entity base's part (marker: the garment's own
// name string) followed by its measurements, with no version of its own.
//
// The trousers' share of the pattern (below): TrousersGarment, the sketch
// base BaseTrousers_sketch with the drawing helpers the trouser drawings are
// written in, and TrousersSketch, that sketch base with a garment's own
// calculator:
//
//   class Demo_Trousers : public TrousersGarment<Demo_Trousers, Demo_calculator, Demo_sketch> {
//     VELMORA_GARMENT(Demo_Trousers)
//   };
#pragma once

#include <initializer_list>

#include "dynamic_grid.h"
#include "garment.h"
#include "grid_calculator.h"
#include "grid_sketch.h"
#include "table_sketch.h"
#include "zcge.h"

class BaseTrousers : public DynamicGridEnt {
  VELMORA_GRID_CLASS(BaseTrousers)

 public:
  // The family's choices in the garment pattern: the parent name of every
  // trouser garment; a trouser files no version of its own in DWG.
  static constexpr const wchar_t* kFamilyName = L"BaseTrousers";
  static constexpr bool kGarmentDwgVersion = false;

  // With the placeholder calculator and the name string "BaseTrousers".
  BaseTrousers();
  // With the given calculator (a garment's own), which the entity owns from now on.
  explicit BaseTrousers(GridCalculator* calculator);
  // A copy would hold no calculator: garments that copy say how (copyGrid).
  BaseTrousers(const BaseTrousers&) = delete;
  BaseTrousers& operator=(const BaseTrousers&) = delete;
  ~BaseTrousers() override;

 protected:
  // A plain BaseTrousers explodes into nothing, with status 2.
  Zcad::ErrorStatus subExplode(ZcDbVoidPtrArray& entitySet) const override;
};

// The pseudo-constructor of BaseTrousers: null when the allocation fails.
ZcRxObject* makeBaseTrousers();

// A line of a trouser drawing: between the points of two names, drawn from
// the first to the second.
using TrouserLine = GridLine;

// The sketch base of every trouser garment (with the drawing tables of
// TableSketch); its first layer stays to be drawn by each garment.
class BaseTrousers_sketch : public TableSketch {
 public:
  using TableSketch::TableSketch;
  ~BaseTrousers_sketch() override;

  // The fit-point spline through the points, in their order, with the two
  // end tangents (a zero tangent leaves that end free), through sketchSpline.
  void drawSplineThrough(std::initializer_list<ZcGePoint3d> fitPoints, const ZcGeVector3d& startTangent,
                         const ZcGeVector3d& endTangent);
  // The spline through the points of the names (a seam), leaving the first
  // towards the second and ending straight down.
  void drawSeamDown(std::initializer_list<const wchar_t*> names);
};

// The entity of a trouser garment: a garment of the trouser family.
template <class C, class Calculator, class Sketch>
using TrousersGarment = Garment<C, BaseTrousers, Calculator, Sketch>;

// The sketch of a trouser garment: the trouser sketch base with the garment's
// own calculator.
template <class Calculator>
using TrousersSketch = GarmentSketch<BaseTrousers_sketch, Calculator>;
