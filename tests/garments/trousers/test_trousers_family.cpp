// The trousers in the family tests (garment_family.h): one row per trouser
// garment.
#include <gtest/gtest.h>

#include "aldrich_trousers.h"
#include "base_trousers.h"
#include "garment_family.h"
#include "garment_test_support.h"
#include "jeans.h"
#include "leggins.h"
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

const std::vector<const wchar_t*> kLegginsKeys = {L"ot",  L"ob.", L"ol",  L"oh",     L"ZTv",  L"ZUo",  L"WS",
                                                  L"WL",  L"WD",  L"dK1", L"dK2",    L"dK3",  L"dT",   L"Shrink",
                                                  L"_dt1", L"_dt2", L"_dt3", L"_dt4", L"_dt5"};

const GarmentRow kTrousers[] = {
    garmentRow<BaseTrousers_Muller>(
        {.label = "Muller",
         .family = &kTrouserFamily,
         .name = L"BaseTrousers_Muller",
         .dxfName = L"BASETROUSERSMULLER",
         .progId = L"BaseTrousers_Muller.Entity",
         .nameString = L"BaseTrousersMuller",
         .section = L"BaseTrousers-Muller",
         .keys = {L"ot",  L"ob.", L"obp",  L"obt",  L"ZTv", L"ZUo", L"ND",  L"WT",  L"WS",  L"WD",
                  L"DK1", L"WPD", L"MPP1", L"MPP2", L"MLT", L"GZP", L"DT",  L"DK3", L"MLK", L"ZP",
                  L"LZT", L"LBT", L"DK4",  L"MPT",  L"GZT", L"ZT",  L"DK6", L"Dt1", L"Dt2", L"Dt3"},
         .listed = {L"ot",  L"ob.", L"obp", L"obt",  L"ZTv",  L"ZUo", L"ND",  L"WT", L"WS",
                    L"WD",  L"DK1", L"WPD", L"MPP1", L"MPP2", L"MLT", L"GZP", L"DT", L"DK3",
                    L"MLK", L"ZP",  L"LZT", L"LBT",  L"DK4",  L"MPT", L"GZT", L"ZT", L"DK6"},
         .typical = {{L"ob.", 980}, {L"obp", 235}, {L"obt", 255}, {L"ZTv", 1050}, {L"ZUo", 780}, {L"ND", 440},
                     {L"WT", 40},   {L"WS", 270},  {L"WD", 20},   {L"DK1", 10},   {L"WPD", 300}, {L"MPP1", 10},
                     {L"MPP2", 5},  {L"MLT", 5},   {L"GZP", 20},  {L"DT", 10},    {L"DK3", 10},  {L"MLK", 5},
                     {L"ZP", 90},   {L"LZT", 20},  {L"LBT", 60},  {L"DK4", 20},   {L"MPT", 20},  {L"GZT", 30},
                     {L"ZT", 130},  {L"DK6", 10},  {L"Dt1", 10},  {L"Dt2", 10},   {L"Dt3", 5}},
         .oneValueDrawsAll = false,  // one value alone makes seam splines of one point, not drawn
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
         .typical = {{L"ZTv", 1050},
                     {L"ZUo", 780},
                     {L"ZKo", 500},
                     {L"SN", 220},
                     {L"SP", 40},
                     {L"a", 20},
                     {L"ZP", 80},
                     {L"ZT", 140},
                     {L"DK", 20},
                     {L"dt1", 0},
                     {L"dt2", 0},
                     {L"dt3", 0},
                     {L"dt4", 0},
                     {L"dt5", 0},
                     {L"dt6", 0},
                     {L"dt7", 0},
                     {L"dt8", 0},
                     {L"dt9", 0},
                     {L"dt10", 0}},
         .oneValueDrawsAll = false,  // one value alone makes seam splines of one point, not drawn
         .make = &makeBaseTrousersParafianowicz}),
    garmentRow<BaseTrousers_Aldrich>(
        {.label = "Aldrich",
         .family = &kTrouserFamily,
         .name = L"BaseTrousers_Aldrich",
         .dxfName = L"BASETROUSERSALDRICH",
         .progId = L"BaseTrousers_Aldrich.Entity",
         .nameString = L"BaseTrousersAldrich",
         .section = L"BaseTrousers-Aldrich",
         .keys = {L"ot",    L"ob.",   L"WB",    L"WS",    L"ZTv",   L"SN",    L"_dt1",  L"_dt2",
                  L"_dt3",  L"_dt4",  L"_dt5",  L"_dt6",  L"_dt7",  L"_dt8",  L"_dt9",  L"_dt10",
                  L"_dt11", L"_dt12", L"_dt13", L"_dt14", L"_dt15", L"_dt16", L"_dt17", L"_dt18",
                  L"_dt19", L"_dt20", L"_dt21", L"_dt22", L"_dt23", L"_dt24", L"_dt25"},
         .listed = {L"ot", L"ob.", L"WB", L"WS", L"ZTv", L"SN"},
         .typical = {{L"ob.", 960},   {L"WB", 200},   {L"WS", 280},    {L"ZTv", 1040}, {L"SN", 220},    {L"_dt1", 10},
                     {L"_dt2", 50},   {L"_dt3", 10},  {L"_dt4", 5},    {L"_dt5", 5},   {L"_dt6", 10},   {L"_dt7", 25},
                     {L"_dt8", 5},    {L"_dt9", 20},  {L"_dt10", 30},  {L"_dt11", 5},  {L"_dt12", 20},  {L"_dt13", 20},
                     {L"_dt14", 120}, {L"_dt15", 20}, {L"_dt16", 100}, {L"_dt17", 20}, {L"_dt18", 100}, {L"_dt19", 20},
                     {L"_dt20", 5},   {L"_dt21", 15}, {L"_dt22", 5},   {L"_dt23", 5},  {L"_dt24", 5},   {L"_dt25", 10}},
         .oneValueDrawsAll = false,  // one value alone makes seam splines of one point, not drawn
         .make = &makeBaseTrousersAldrich}),
    garmentRow<Jeans>(
        {.label = "Jeans",
         .family = &kTrouserFamily,
         .name = L"Jeans",
         .dxfName = L"JEANS",
         .progId = L"Jeans.Entity",
         .nameString = L"Jeans",
         .section = L"Jeans",
         .keys = {L"ZWo",  L"ot",   L"obt",   L"ZTv",   L"ZUo",   L"ZKo",  L"SN",   L"DK",   L"a",    L"SKT",
                  L"PKT",  L"SKP",  L"GKP",   L"_dt1",  L"_dt2",  L"_dt3", L"_dt4", L"_dt5", L"_dt6", L"_dt7",
                  L"_dt8", L"_dt9", L"_dt10", L"_dt11", L"_dt12", L"_bw",  L"_bpo", L"_bps0"},
         .listed = {L"ZWo", L"ot", L"obt", L"ZTv", L"ZUo", L"ZKo", L"SN", L"DK", L"a", L"SKT", L"PKT", L"SKP", L"GKP"},
         .typical = {{L"obt", 980},  {L"ZTv", 1050}, {L"ZUo", 780},  {L"ZKo", 550},  {L"SN", 200},   {L"DK", 20},
                     {L"a", 20},     {L"SKT", 140},  {L"PKT", 60},   {L"SKP", 110},  {L"GKP", 60},   {L"_dt1", 30},
                     {L"_dt2", 30},  {L"_dt3", -10}, {L"_dt4", 10},  {L"_dt5", 15},  {L"_dt6", -5},  {L"_dt7", -10},
                     {L"_dt8", -20}, {L"_dt9", 10},  {L"_dt10", 90}, {L"_dt11", 40}, {L"_dt12", 15}, {L"_bw", 40},
                     {L"_bpo", 10},  {L"_bps0", 150}},
         .oneValueDrawsAll = false,  // "ZWo" alone leaves every arc without its points
         .make = &makeJeans}),
    garmentRow<Leggins>({.label = "Leggins",
                         .family = &kTrouserFamily,
                         .name = L"Leggins",
                         .dxfName = L"LEGGINS",
                         .progId = L"Leggins.Entity",
                         .nameString = L"Leggins",
                         .section = L"Leggins",
                         .keys = kLegginsKeys,
                         .listed = kLegginsKeys,
                         .typical = {{L"ob.", 960},
                                     {L"ol", 340},
                                     {L"oh", 220},
                                     {L"ZTv", 1040},
                                     {L"ZUo", 780},
                                     {L"WS", 270},
                                     {L"WL", 120},
                                     {L"WD", 80},
                                     {L"dK1", 5},
                                     {L"dK2", 20},
                                     {L"dK3", 10},
                                     {L"dT", 30},
                                     {L"Shrink", 0.1},
                                     {L"_dt1", 30},
                                     {L"_dt2", 10},
                                     {L"_dt3", 20},
                                     {L"_dt4", 30},
                                     {L"_dt5", 10}},
                         .oneValueDrawsAll = false,  // "ot" alone leaves the crotch arcs without their points
                         .make = &makeLeggins}),
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(Trousers, GarmentFamily, ::testing::ValuesIn(kTrousers), garmentLabel);
