/*
 * Holds the server's fixed table of wrapper classes and a separate list of script ids that sets
 * the order of the type library. The rows store function addresses, so a wrapper record is first
 * built when wrapperClasses() calls its row's function. Later calls return pointers to the same
 * static records, which is why the module's object map, the registry scripts and the type library
 * all work on one set. The two orders are independent: CApuzoSkirtEntity is the first row here,
 * but its script id 2006 puts it sixth in the type library.
 */
#include "class_list.h"

#include <array>

#include "apuzo_skirt_entity.h"
#include "banana_skirt_entity.h"
#include "base_skirt_entity.h"
#include "bell_skirt_entity.h"
#include "blouse_base_entity.h"
#include "blouse_simple_entity.h"
#include "circle_skirt_entities.h"
#include "dress_base_entity.h"
#include "ignatowski_skirt_entity.h"
#include "kimono_entity.h"
#include "kowalczyk_skirt_entity.h"
#include "muller_skirt_entity.h"
#include "muller_trousers_entity.h"
#include "notuck_entity.h"
#include "parafianowicz_skirt_entity.h"
#include "princesse_entity.h"
#include "shirt_base_entity.h"
#include "trousers_aldrich_entity.h"
#include "trousers_jeans_entity.h"
#include "trousers_leggins_entity.h"
#include "trousers_parafianowicz_entity.h"

namespace velmora::com {

namespace {

// The rows stand in ordinal order of the class name. The size is spelled out: a 24th row does not
// compile until it is raised, while a size larger than the rows given would leave empty rows with
// a null function, which wrapperClasses() would then call.
const std::array<ServerClassRow, 23> kClassList{{
    {L"CApuzoSkirtEntity", &wrapperClassOf<CApuzoSkirtEntity>},
    {L"CBananaSkirtEntity", &wrapperClassOf<CBananaSkirtEntity>},
    {L"CBaseSkirtIgnatowskiEntity", &wrapperClassOf<CBaseSkirtIgnatowskiEntity>},
    {L"CBaseSkirtKowalczykEntity", &wrapperClassOf<CBaseSkirtKowalczykEntity>},
    {L"CBaseSkirtMullerEntity", &wrapperClassOf<CBaseSkirtMullerEntity>},
    {L"CBaseSkirtParafianowiczEntity", &wrapperClassOf<CBaseSkirtParafianowiczEntity>},
    {L"CBaseSkirt_Entity", &wrapperClassOf<CBaseSkirt_Entity>},
    {L"CBellSkirtEntity", &wrapperClassOf<CBellSkirtEntity>},
    {L"CBlouseBaseEntity", &wrapperClassOf<CBlouseBaseEntity>},
    {L"CBlouseSimpleEntity", &wrapperClassOf<CBlouseSimpleEntity>},
    {L"CDressBaseEntity", &wrapperClassOf<CDressBaseEntity>},
    {L"CFullCircleSkirtEntity", &wrapperClassOf<CFullCircleSkirtEntity>},
    {L"CHalfCircleSkirtEntity", &wrapperClassOf<CHalfCircleSkirtEntity>},
    {L"CKimonoEntity", &wrapperClassOf<CKimonoEntity>},
    {L"CMullerTrousersEntity", &wrapperClassOf<CMullerTrousersEntity>},
    {L"CNoTuckEntity", &wrapperClassOf<CNoTuckEntity>},
    {L"CPrincesseEntity", &wrapperClassOf<CPrincesseEntity>},
    {L"CQuarterCircleSkirtEntity", &wrapperClassOf<CQuarterCircleSkirtEntity>},
    {L"CShirtBaseEntity", &wrapperClassOf<CShirtBaseEntity>},
    {L"CTrousersAldrichEntity", &wrapperClassOf<CTrousersAldrichEntity>},
    {L"CTrousersJeansEntity", &wrapperClassOf<CTrousersJeansEntity>},
    {L"CTrousersLegginsEntity", &wrapperClassOf<CTrousersLegginsEntity>},
    {L"CTrousersParafianowiczEntity", &wrapperClassOf<CTrousersParafianowiczEntity>},
}};

// Script ids, matched against each wrapper's identity when the type library is built. 2018 comes
// before 2017 on purpose, and 2019, 2020 and 2023 do not occur, so the list can't be replaced by a
// counted range.
constexpr std::array<UINT, 23> kTypeLibraryOrder{2001, 2002, 2003, 2004, 2005, 2006, 2007, 2008,
                                                 2009, 2010, 2011, 2012, 2013, 2014, 2015, 2016,
                                                 2018, 2017, 2021, 2022, 2024, 2025, 2026};

}  // namespace

std::span<const ServerClassRow> serverClassList() { return kClassList; }

std::vector<WrapperClass*> wrapperClasses() {
  std::vector<WrapperClass*> classes;
  for (const ServerClassRow& row : kClassList) classes.push_back(row.wrapper());
  return classes;
}

std::span<const UINT> typeLibraryOrder() { return kTypeLibraryOrder; }

}  // namespace velmora::com
