/*
 * Gives the tops a parent entity that draws only what the grid entity's own step draws and whose
 * listing goes straight to the host's, past the grid entity.
 */
#include "blouse.h"

#include "proxy_grid.h"
#include "sketch_context.h"

VELMORA_GRID_CLASS_DEFINE(Blouse, DynamicGridEnt, L"DynamicGridEnt", L"Blouse", L"BLOUSE", nullptr, &makeBlouse)

ZcRxObject* makeBlouse() { return makeGridEntity<Blouse>(); }

// Only this constructor sets the family name; the one below leaves naming to the class that passes
// the calculator.
Blouse::Blouse() : DynamicGridEnt(new NullGridCalculator()) { setName(kFamilyName); }
Blouse::Blouse(GridCalculator* calculator) : DynamicGridEnt(calculator) {}
Blouse::~Blouse() = default;

bool Blouse::subWorldDraw(ZcGiWorldDraw* worldDraw) {
  assertReadEnabled();
  return DynamicGridEnt::subWorldDraw(worldDraw);
}

void Blouse::subList() const {
  assertReadEnabled();
  ZcDbEntity::subList();
}

Zcad::ErrorStatus Blouse::subExplode(ZcDbVoidPtrArray&) const {
  assertReadEnabled();
  return Zcad::eNotApplicable;
}

void drawCircle(DynamicGrid_sketch& sketch, const ZcGePoint3d& centre, double radius) {
  if (Grid_sketch_context* context = sketch.context()) context->circle(ZcGePoint3d(centre), radius);
}
