// The skirts in the family tests (garment_family.h): one row per skirt, and
// the skirt family base itself.
#include <gtest/gtest.h>

#include "apuzo_skirt.h"
#include "banana_skirt.h"
#include "base_skirt.h"
#include "bell_skirt.h"
#include "circle_skirts.h"
#include "garment_family.h"
#include "garment_test_support.h"
#include "ignatowski_skirt.h"
#include "kowalczyk_skirt.h"
#include "muller_skirt.h"
#include "parafianowicz_skirt.h"

namespace {

// Every skirt files the skirt family's part (marker "BaseSkirt") and its own
// DWG version, offers no snap point and, unless it lists keys, lists its
// base point.
const GarmentFamilyRow kSkirtFamily{.parentName = L"BaseSkirt",
                                    .familyRxInit = [] { return BaseSkirt::rxInit(); },
                                    .dxfMarker = L"BaseSkirt",
                                    .garmentDwgVersion = true,
                                    .snapsToNearestPoint = false,
                                    .listsBasePointUnlisted = true};

const std::vector<const wchar_t*> kCircleKeys = {L"ot", L"DS", L"dk"};

const GarmentRow kSkirts[] = {
    garmentRow<BaseSkirt_Muller>({.label = "Muller",
                                  .family = &kSkirtFamily,
                                  .name = L"BaseSkirt_Muller",
                                  .dxfName = L"BASESKIRTMULLER",
                                  .progId = L"BaseSkirt_Muller.Entity",
                                  .nameString = L"DynamicGridEnt",
                                  .section = L"BaseSkirt-Muller",
                                  .keys = {L"ZWo", L"ot", L"obt", L"TB", L"TD", L"dzp", L"uzp", L"dzt", L"dk1", L"szp",
                                           L"szt", L"swb"},
                                  .make = &makeBaseSkirtMuller}),
    garmentRow<BaseSkirt_Parafianowicz>({.label = "Parafianowicz",
                                         .family = &kSkirtFamily,
                                         .name = L"BaseSkirt_Parafianowicz",
                                         .dxfName = L"BASESKIRTPARAFIANOWICZ",
                                         .progId = L"BaseSkirt_Parafianowicz.Entity",
                                         .nameString = L"BaseSkirtParafianowicz",
                                         .section = L"BaseSkirt-Parafianowicz",
                                         .keys = {L"ZWo", L"ot", L"obt", L"TD", L"dzp", L"dzt", L"dk1", L"dt1",
                                                  L"dkB"},
                                         .make = &makeBaseSkirtParafianowicz}),
    garmentRow<BaseSkirt_Kowalczyk>({.label = "Kowalczyk",
                                     .family = &kSkirtFamily,
                                     .name = L"BaseSkirt_Kowalczyk",
                                     .dxfName = L"BASESKIRTKOWALCZYK",
                                     .progId = L"BaseSkirt_Kowalczyk.Entity",
                                     .nameString = L"BaseSkirtKowalczyk",
                                     .section = L"BaseSkirt-Kowalczyk",
                                     .keys = {L"ZW", L"ot", L"ob", L"dk1"},
                                     .make = &makeBaseSkirtKowalczyk}),
    garmentRow<BaseSkirt_Apuzo>({.label = "Apuzo",
                                 .family = &kSkirtFamily,
                                 .name = L"BaseSkirt_Apuzo",
                                 .dxfName = L"BASESKIRTAPUZO",
                                 .progId = L"ApuzoSkirt.Entity",
                                 .nameString = L"BaseSkirtApuzo",
                                 .section = L"BaseSkirt-Apuzo",
                                 .keys = {L"AB", L"AC", L"ot", L"ob", L"DD1", L"CF", L"FF1", L"D'D1'"},
                                 .make = &makeBaseSkirtApuzo}),
    garmentRow<BaseSkirt_Ignatowski>({.label = "Ignatowski",
                                      .family = &kSkirtFamily,
                                      .name = L"BaseSkirt_Ignatowski",
                                      .dxfName = L"SKIRTIGNATOWSKI",
                                      .progId = L"BaseSkirt_Ignatowski.Entity",
                                      .nameString = L"BaseSkirt_Ignatowski",
                                      .section = L"BaseSkirt-Ignatowski",
                                      .keys = {L"ZWo", L"ot", L"ob"},
                                      .listed = {L"ZWo", L"ot", L"ob"},
                                      .make = &makeBaseSkirtIgnatowski}),
    garmentRow<Skirt_Banana>({.label = "Banana",
                              .family = &kSkirtFamily,
                              .name = L"Skirt_Banana",
                              .dxfName = L"SKIRTBANANA",
                              .progId = L"Banana_Skirt.Entity",
                              .nameString = L"Skirt_Banana",
                              .section = L"Skirt-Banana",
                              .keys = {L"ZWo", L"ot", L"obt", L"obt2", L"DS.", L"_dt1", L"_dt2", L"_dt3", L"_dt4"},
                              .listed = {L"ZWo", L"ot", L"obt", L"obt2", L"DS."},
                              .oneValueDrawsAll = false,
                              .make = &makeSkirtBanana}),
    garmentRow<Skirt_Bell>({.label = "Bell",
                            .family = &kSkirtFamily,
                            .name = L"Skirt_Bell",
                            .dxfName = L"SKIRTBELL",
                            .progId = L"Bell_Skirt.Entity",
                            .nameString = L"Skirt_Bell",
                            .section = L"Skirt-Bell",
                            .keys = {L"ZW", L"ot", L"ob", L"dk1", L"dk2", L"_dt1", L"_dt2", L"_dt3", L"_dt4"},
                            .listed = {L"ZW", L"ot", L"ob", L"dk1", L"dk2"},
                            .oneValueDrawsAll = false,
                            .make = &makeSkirtBell}),
    garmentRow<FullCircle_Skirt>({.label = "FullCircle",
                                  .family = &kSkirtFamily,
                                  .name = L"FullCircle_Skirt",
                                  .dxfName = L"FULLCIRCLESKIRT",
                                  .progId = L"FullCircle_Skirt.Entity",
                                  .nameString = L"FullCircle_Skirt",
                                  .section = nullptr,
                                  .keys = kCircleKeys,
                                  .listed = kCircleKeys,
                                  .make = &makeFullCircleSkirt}),
    garmentRow<HalfCircle_Skirt>({.label = "HalfCircle",
                                  .family = &kSkirtFamily,
                                  .name = L"HalfCircle_Skirt",
                                  .dxfName = L"HALFCIRCLESKIRT",
                                  .progId = L"HalfCircle_Skirt.Entity",
                                  .nameString = L"HalfCircle_Skirt",
                                  .section = nullptr,
                                  .keys = kCircleKeys,
                                  .make = &makeHalfCircleSkirt}),
    garmentRow<QuarterCircle_Skirt>({.label = "QuarterCircle",
                                     .family = &kSkirtFamily,
                                     .name = L"QuarterCircle_Skirt",
                                     .dxfName = L"QUARTERCIRCLESKIRT",
                                     .progId = L"QuarterCircle_Skirt.Entity",
                                     .nameString = L"QuarterCircle_Skirt",
                                     .section = nullptr,
                                     .keys = kCircleKeys,
                                     .make = &makeQuarterCircleSkirt}),
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(Skirts, GarmentFamily, ::testing::ValuesIn(kSkirts), garmentLabel);
