#include "class_table.h"

#include <array>

#include "aldrich_trousers.h"
#include "apuzo_skirt.h"
#include "banana_skirt.h"
#include "base_skirt.h"
#include "base_trousers.h"
#include "bell_skirt.h"
#include "blouse.h"
#include "blouse_base.h"
#include "blouse_simple.h"
#include "blouse_notuck.h"
#include "circle_skirts.h"
#include "dress_base.h"
#include "dynamic_grid.h"
#include "ignatowski_skirt.h"
#include "jeans.h"
#include "kimono.h"
#include "kowalczyk_skirt.h"
#include "leggins.h"
#include "muller_skirt.h"
#include "muller_trousers.h"
#include "parafianowicz_skirt.h"
#include "parafianowicz_trousers.h"
#include "princesse.h"
#include "shirt_base.h"

namespace {

// The operations of a class C of this build.
template <class C>
constexpr GridClassOps ops() {
  return GridClassOps{static_cast<ZcRxClass* (*)()>(&C::rxInit), &C::desc, &C::lookupComClassId};
}

// Registration order: parents before children. The names are the classes'
// own, exceptions included: "SKIRTIGNATOWSKI", "SKIRTBANANA", "SKIRTBELL" and
// "BASETROUSERPARAFIANOWICZ" as DXF names; "ApuzoSkirt", "Banana_Skirt",
// "Bell_Skirt" and "NoTuck" in the ProgIDs.
const std::array<GridClassRow, 26> kGridClasses{{
    {L"DynamicGridEnt", L"AcDbEntity", L"DYNAMICGRID", nullptr, ops<DynamicGridEnt>()},
    // Skirts.
    {L"BaseSkirt", L"DynamicGridEnt", L"BASESKIRT", L"BaseSkirt.Entity", ops<BaseSkirt>()},
    {L"BaseSkirt_Muller", L"BaseSkirt", L"BASESKIRTMULLER", L"BaseSkirt_Muller.Entity", ops<BaseSkirt_Muller>()},
    {L"BaseSkirt_Parafianowicz", L"BaseSkirt", L"BASESKIRTPARAFIANOWICZ", L"BaseSkirt_Parafianowicz.Entity",
     ops<BaseSkirt_Parafianowicz>()},
    {L"BaseSkirt_Kowalczyk", L"BaseSkirt", L"BASESKIRTKOWALCZYK", L"BaseSkirt_Kowalczyk.Entity",
     ops<BaseSkirt_Kowalczyk>()},
    {L"BaseSkirt_Ignatowski", L"BaseSkirt", L"SKIRTIGNATOWSKI", L"BaseSkirt_Ignatowski.Entity",
     ops<BaseSkirt_Ignatowski>()},
    {L"BaseSkirt_Apuzo", L"BaseSkirt", L"BASESKIRTAPUZO", L"ApuzoSkirt.Entity", ops<BaseSkirt_Apuzo>()},
    {L"FullCircle_Skirt", L"BaseSkirt", L"FULLCIRCLESKIRT", L"FullCircle_Skirt.Entity", ops<FullCircle_Skirt>()},
    {L"HalfCircle_Skirt", L"BaseSkirt", L"HALFCIRCLESKIRT", L"HalfCircle_Skirt.Entity", ops<HalfCircle_Skirt>()},
    {L"QuarterCircle_Skirt", L"BaseSkirt", L"QUARTERCIRCLESKIRT", L"QuarterCircle_Skirt.Entity",
     ops<QuarterCircle_Skirt>()},
    {L"Skirt_Banana", L"BaseSkirt", L"SKIRTBANANA", L"Banana_Skirt.Entity", ops<Skirt_Banana>()},
    {L"Skirt_Bell", L"BaseSkirt", L"SKIRTBELL", L"Bell_Skirt.Entity", ops<Skirt_Bell>()},
    // Trousers.
    {L"BaseTrousers", L"DynamicGridEnt", L"BASETROUSERS", nullptr, ops<BaseTrousers>()},
    {L"BaseTrousers_Muller", L"BaseTrousers", L"BASETROUSERSMULLER", L"BaseTrousers_Muller.Entity",
     ops<BaseTrousers_Muller>()},
    {L"BaseTrousers_Parafianowicz", L"BaseTrousers", L"BASETROUSERPARAFIANOWICZ",
     L"BaseTrousers_Parafianowicz.Entity", ops<BaseTrousers_Parafianowicz>()},
    {L"BaseTrousers_Aldrich", L"BaseTrousers", L"BASETROUSERSALDRICH", L"BaseTrousers_Aldrich.Entity",
     ops<BaseTrousers_Aldrich>()},
    {L"Jeans", L"BaseTrousers", L"JEANS", L"Jeans.Entity", ops<Jeans>()},
    {L"Leggins", L"BaseTrousers", L"LEGGINS", L"Leggins.Entity", ops<Leggins>()},
    // Blouses, dress, shirt and kimono.
    {L"Blouse", L"DynamicGridEnt", L"BLOUSE", nullptr, ops<Blouse>()},
    {L"BlouseSimple", L"Blouse", L"BLOUSESIMPLE", L"BlouseSimple.Entity", ops<BlouseSimple>()},
    {L"BlouseBase", L"Blouse", L"BLOUSEBASE", L"BlouseBase.Entity", ops<BlouseBase>()},
    {L"Kimono", L"Blouse", L"KIMONO", L"Kimono.Entity", ops<Kimono>()},
    {L"ShirtBase", L"Blouse", L"SHIRTBASE", L"ShirtBase.Entity", ops<ShirtBase>()},
    {L"BlouseNoTuck", L"Blouse", L"BLOUSENOTUCK", L"NoTuck.Entity", ops<BlouseNoTuck>()},
    {L"Princesse", L"Blouse", L"PRINCESSE", L"Princesse.Entity", ops<Princesse>()},
    {L"DressBase", L"Blouse", L"DRESSBASE", L"DressBase.Entity", ops<DressBase>()},
}};

}  // namespace

std::span<const GridClassRow> gridClassTable() { return kGridClasses; }

void initAllGridClasses() {
  for (const GridClassRow& row : kGridClasses) row.ops.rxInit();
}

void deleteAllGridClasses() {
  for (const GridClassRow& row : kGridClasses) deleteZcRxClass(row.ops.desc());
}

void lookupEntityClsids() {
  for (const GridClassRow& row : kGridClasses) {
    if (row.progId) row.ops.lookupComClassId();
  }
}
