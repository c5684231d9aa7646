#include "class_list.h"

#include <array>

#include "apuzo_skirt_entity.h"
#include "banana_skirt_entity.h"
#include "base_skirt_entity.h"
#include "bell_skirt_entity.h"
#include "circle_skirt_entities.h"
#include "ignatowski_skirt_entity.h"
#include "kowalczyk_skirt_entity.h"
#include "muller_skirt_entity.h"
#include "parafianowicz_skirt_entity.h"

namespace velmora::com {

namespace {

const std::array<ServerClassRow, 23> kClassList{{
    {L"CApuzoSkirtEntity", &wrapperClassOf<CApuzoSkirtEntity>},
    {L"CBananaSkirtEntity", &wrapperClassOf<CBananaSkirtEntity>},
    {L"CBaseSkirtIgnatowskiEntity", &wrapperClassOf<CBaseSkirtIgnatowskiEntity>},
    {L"CBaseSkirtKowalczykEntity", &wrapperClassOf<CBaseSkirtKowalczykEntity>},
    {L"CBaseSkirtMullerEntity", &wrapperClassOf<CBaseSkirtMullerEntity>},
    {L"CBaseSkirtParafianowiczEntity", &wrapperClassOf<CBaseSkirtParafianowiczEntity>},
    {L"CBaseSkirt_Entity", &wrapperClassOf<CBaseSkirt_Entity>},
    {L"CBellSkirtEntity", &wrapperClassOf<CBellSkirtEntity>},
    {L"CBlouseBaseEntity", nullptr},
    {L"CBlouseSimpleEntity", nullptr},
    {L"CDressBaseEntity", nullptr},
    {L"CFullCircleSkirtEntity", &wrapperClassOf<CFullCircleSkirtEntity>},
    {L"CHalfCircleSkirtEntity", &wrapperClassOf<CHalfCircleSkirtEntity>},
    {L"CKimonoEntity", nullptr},
    {L"CMullerTrousersEntity", nullptr},
    {L"CNoTuckEntity", nullptr},
    {L"CPrincesseEntity", nullptr},
    {L"CQuarterCircleSkirtEntity", &wrapperClassOf<CQuarterCircleSkirtEntity>},
    {L"CShirtBaseEntity", nullptr},
    {L"CTrousersAldrichEntity", nullptr},
    {L"CTrousersJeansEntity", nullptr},
    {L"CTrousersLegginsEntity", nullptr},
    {L"CTrousersParafianowiczEntity", nullptr},
}};

constexpr std::array<UINT, 23> kTypeLibraryOrder{2001, 2002, 2003, 2004, 2005, 2006, 2007, 2008,
                                                 2009, 2010, 2011, 2012, 2013, 2014, 2015, 2016,
                                                 2018, 2017, 2021, 2022, 2024, 2025, 2026};

}  // namespace

std::span<const ServerClassRow> serverClassList() { return kClassList; }

std::vector<WrapperClass*> builtWrapperClasses() {
  std::vector<WrapperClass*> built;
  for (const ServerClassRow& row : kClassList) {
    if (row.built) built.push_back(row.built());
  }
  return built;
}

std::span<const UINT> typeLibraryOrder() { return kTypeLibraryOrder; }

}  // namespace velmora::com
