#include "class_list.h"

#include <array>

#include "banana_skirt_entity.h"

namespace velmora::com {

namespace {

const std::array<ServerClassRow, 23> kClassList{{
    {L"CApuzoSkirtEntity", nullptr},
    {L"CBananaSkirtEntity", &wrapperClassOf<CBananaSkirtEntity>},
    {L"CBaseSkirtIgnatowskiEntity", nullptr},
    {L"CBaseSkirtKowalczykEntity", nullptr},
    {L"CBaseSkirtMullerEntity", nullptr},
    {L"CBaseSkirtParafianowiczEntity", nullptr},
    {L"CBaseSkirt_Entity", nullptr},
    {L"CBellSkirtEntity", nullptr},
    {L"CBlouseBaseEntity", nullptr},
    {L"CBlouseSimpleEntity", nullptr},
    {L"CDressBaseEntity", nullptr},
    {L"CFullCircleSkirtEntity", nullptr},
    {L"CHalfCircleSkirtEntity", nullptr},
    {L"CKimonoEntity", nullptr},
    {L"CMullerTrousersEntity", nullptr},
    {L"CNoTuckEntity", nullptr},
    {L"CPrincesseEntity", nullptr},
    {L"CQuarterCircleSkirtEntity", nullptr},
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
