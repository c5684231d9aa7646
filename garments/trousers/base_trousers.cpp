#include "base_trousers.h"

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
