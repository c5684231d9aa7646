// The trousers in the family tests (garment_family.h): one row per trouser
// garment.
#include <gtest/gtest.h>

#include "base_trousers.h"
#include "garment_family.h"
#include "garment_test_support.h"
#include "muller_trousers.h"
#include "parafianowicz_trousers.h"

namespace {

// Every trouser files the entity base's part with its own name string as the
// marker and no version of its own, snaps to the nearest named point and
// prints no base-point line.
const GarmentFamilyRow kTrouserFamily{.parentName = L"BaseTrousers",
                                      .familyRxInit = [] { return BaseTrousers::rxInit(); },
                                      .dxfMarker = nullptr,
                                      .garmentDwgVersion = false,
                                      .snapsToNearestPoint = true,
                                      .listsBasePointUnlisted = false};

const GarmentRow kTrousers[] = {
    garmentRow<BaseTrousers_Muller>(
        {.label = "Muller",
         .family = &kTrouserFamily,
         .name = L"BaseTrousers_Muller",
         .dxfName = L"BASETROUSERSMULLER",
         .progId = L"BaseTrousers_Muller.Entity",
         .nameString = L"BaseTrousersMuller",
         .section = L"BaseTrousers-Muller",
         .keys = {L"ot",  L"ob.", L"obp", L"obt", L"ZTv", L"ZUo", L"ND",  L"WT",  L"WS",  L"WD",
                  L"DK1", L"WPD", L"MPP1", L"MPP2", L"MLT", L"GZP", L"DT",  L"DK3", L"MLK", L"ZP",
                  L"LZT", L"LBT", L"DK4", L"MPT", L"GZT", L"ZT",  L"DK6", L"Dt1", L"Dt2", L"Dt3"},
         .listed = {L"ot",  L"ob.", L"obp", L"obt", L"ZTv", L"ZUo", L"ND",  L"WT",  L"WS",
                    L"WD",  L"DK1", L"WPD", L"MPP1", L"MPP2", L"MLT", L"GZP", L"DT",  L"DK3",
                    L"MLK", L"ZP",  L"LZT", L"LBT", L"DK4", L"MPT", L"GZT", L"ZT",  L"DK6"},
         .typical = {{L"ob.", 980}, {L"obp", 235}, {L"obt", 255}, {L"ZTv", 1050}, {L"ZUo", 780}, {L"ND", 440},
                     {L"WT", 40},   {L"WS", 270},  {L"WD", 20},   {L"DK1", 10},   {L"WPD", 300}, {L"MPP1", 10},
                     {L"MPP2", 5},  {L"MLT", 5},   {L"GZP", 20},  {L"DT", 10},    {L"DK3", 10},  {L"MLK", 5},
                     {L"ZP", 90},   {L"LZT", 20},  {L"LBT", 60},  {L"DK4", 20},   {L"MPT", 20},  {L"GZT", 30},
                     {L"ZT", 130},  {L"DK6", 10},  {L"Dt1", 10},  {L"Dt2", 10},   {L"Dt3", 5}},
         .make = &makeBaseTrousersMuller}),
    garmentRow<BaseTrousers_Parafianowicz>(
        {.label = "Parafianowicz",
         .family = &kTrouserFamily,
         .name = L"BaseTrousers_Parafianowicz",
         .dxfName = L"BASETROUSERPARAFIANOWICZ",
         .progId = L"BaseTrousers_Parafianowicz.Entity",
         .nameString = L"BaseTrousersParafianowicz",
         .section = L"BaseTrousers-Parafianowicz",
         .keys = {L"ZWo", L"ot",  L"obt", L"ZTv", L"ZUo", L"ZKo", L"SN",  L"SP",  L"a",   L"ZP",  L"ZT",
                  L"DK",  L"dt1", L"dt2", L"dt3", L"dt4", L"dt5", L"dt6", L"dt7", L"dt8", L"dt9", L"dt10"},
         .listed = {L"ZWo", L"ot", L"obt", L"ZTv", L"ZUo", L"ZKo", L"SN", L"SP", L"a", L"ZP", L"ZT", L"DK"},
         .typical = {{L"ZTv", 1050}, {L"ZUo", 780}, {L"ZKo", 500}, {L"SN", 220}, {L"SP", 40}, {L"a", 20},
                     {L"ZP", 80},    {L"ZT", 140},  {L"DK", 20},   {L"dt1", 0},  {L"dt2", 0}, {L"dt3", 0},
                     {L"dt4", 0},    {L"dt5", 0},   {L"dt6", 0},   {L"dt7", 0},  {L"dt8", 0}, {L"dt9", 0},
                     {L"dt10", 0}},
         .make = &makeBaseTrousersParafianowicz}),
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(Trousers, GarmentFamily, ::testing::ValuesIn(kTrousers), garmentLabel);
