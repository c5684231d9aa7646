// The family base of every top (the blouses, the dress base, the shirt base
// and the kimono): the entity Blouse, registered as "Blouse".
//
// Blouse adds nothing to the grid entity: its calculator is the placeholder
// (it computes and draws nothing), it has no measurement set and no COM
// class, and it files, snaps and moves its grips as the entity base does. Its
// listing is the host's common listing alone, its explode refuses with
// status 2, and its world draw is the entity base's step that every top runs
// before drawing its own grid (false during the proxy-graphics regeneration,
// after the proxy picture).
//
// Every top derives from it through the garment pattern (garment.h), built
// with its own calculator, so that an entity never holds a second one; its
// data is the entity base's part (marker: the top's own name string)
// followed by its measurements, with no version of its own.
#pragma once

#include "dynamic_grid.h"
#include "grid_calculator.h"
#include "grid_sketch.h"
#include "zcge.h"

class Blouse : public DynamicGridEnt {
  VELMORA_GRID_CLASS(Blouse)

 public:
  // The family's choices in the garment pattern: the parent name of every
  // top; a top files no version of its own in DWG.
  static constexpr const wchar_t* kFamilyName = L"Blouse";
  static constexpr bool kGarmentDwgVersion = false;

  // With the placeholder calculator, the base point at the origin and the
  // name string "Blouse".
  Blouse();
  // With the given calculator (a top's own), which the entity owns from now on.
  explicit Blouse(GridCalculator* calculator);
  // A copy would hold no calculator: tops that copy say how (copyGrid).
  Blouse(const Blouse&) = delete;
  Blouse& operator=(const Blouse&) = delete;
  ~Blouse() override;

 protected:
  // The entity base's world draw: the draw traits, and during the
  // proxy-graphics regeneration the proxy picture and false; else true with
  // nothing drawn.
  bool subWorldDraw(ZcGiWorldDraw* worldDraw) override;
  // The host's common listing only.
  void subList() const override;
  // A plain Blouse explodes into nothing, with status 2.
  Zcad::ErrorStatus subExplode(ZcDbVoidPtrArray& entitySet) const override;
};

// The pseudo-constructor of Blouse: null when the allocation fails.
ZcRxObject* makeBlouse();

// Draws the circle of the radius about the centre through the sketch's
// back-end (nothing without one).
void drawCircle(DynamicGrid_sketch& sketch, const ZcGePoint3d& centre, double radius);
