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
#pragma once

#include "dynamic_grid.h"
#include "grid_calculator.h"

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
