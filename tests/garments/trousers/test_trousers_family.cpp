// The trousers in the family tests (garment_family.h): one row per trouser
// garment.
#include <gtest/gtest.h>

#include "aldrich_trousers.h"
#include "base_trousers.h"
#include "garment_family.h"
#include "jeans.h"
#include "leggins.h"

namespace {

// Every trouser files the entity base's part with its own name string as the
// marker and no version of its own, and offers the nearest named point as
// its snap; none prints the base-point line.
const GarmentFamilyRow kTrouserFamily{.parentName = L"BaseTrousers",
                                      .familyRxInit = [] { return BaseTrousers::rxInit(); },
                                      .dxfMarker = nullptr,
                                      .garmentDwgVersion = false,
                                      .snapsToNearestPoint = true,
                                      .listsBasePointUnlisted = false};

// ---- Aldrich trousers, jeans and leggings.

const std::vector<const wchar_t*> kLegginsKeys = {L"ot",  L"ob.", L"ol",  L"oh",     L"ZTv",  L"ZUo",  L"WS",
                                                  L"WL",  L"WD",  L"dK1", L"dK2",    L"dK3",  L"dT",   L"Shrink",
                                                  L"_dt1", L"_dt2", L"_dt3", L"_dt4", L"_dt5"};

const GarmentRow kTrousers[] = {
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
         .typical = {{L"ob.", 960},  {L"WB", 200},   {L"WS", 280},   {L"ZTv", 1040}, {L"SN", 220},   {L"_dt1", 10},
                     {L"_dt2", 50},  {L"_dt3", 10},  {L"_dt4", 5},   {L"_dt5", 5},   {L"_dt6", 10},  {L"_dt7", 25},
                     {L"_dt8", 5},   {L"_dt9", 20},  {L"_dt10", 30}, {L"_dt11", 5},  {L"_dt12", 20}, {L"_dt13", 20},
                     {L"_dt14", 120}, {L"_dt15", 20}, {L"_dt16", 100}, {L"_dt17", 20}, {L"_dt18", 100},
                     {L"_dt19", 20}, {L"_dt20", 5},  {L"_dt21", 15}, {L"_dt22", 5},  {L"_dt23", 5},  {L"_dt24", 5},
                     {L"_dt25", 10}},
         .make = &makeBaseTrousersAldrich}),
    garmentRow<Jeans>({.label = "Jeans",
                       .family = &kTrouserFamily,
                       .name = L"Jeans",
                       .dxfName = L"JEANS",
                       .progId = L"Jeans.Entity",
                       .nameString = L"Jeans",
                       .section = L"Jeans",
                       .keys = {L"ZWo",  L"ot",   L"obt",  L"ZTv",  L"ZUo",   L"ZKo",   L"SN",    L"DK",   L"a",     L"SKT",
                                L"PKT",  L"SKP",  L"GKP",  L"_dt1", L"_dt2",  L"_dt3",  L"_dt4",  L"_dt5", L"_dt6",  L"_dt7",
                                L"_dt8", L"_dt9", L"_dt10", L"_dt11", L"_dt12", L"_bw", L"_bpo", L"_bps0"},
                       .listed = {L"ZWo", L"ot", L"obt", L"ZTv", L"ZUo", L"ZKo", L"SN", L"DK", L"a", L"SKT", L"PKT",
                                  L"SKP", L"GKP"},
                       .typical = {{L"obt", 980},  {L"ZTv", 1050}, {L"ZUo", 780},  {L"ZKo", 550},   {L"SN", 200},
                                   {L"DK", 20},    {L"a", 20},     {L"SKT", 140},  {L"PKT", 60},    {L"SKP", 110},
                                   {L"GKP", 60},   {L"_dt1", 30},  {L"_dt2", 30},  {L"_dt3", -10},  {L"_dt4", 10},
                                   {L"_dt5", 15},  {L"_dt6", -5},  {L"_dt7", -10}, {L"_dt8", -20},  {L"_dt9", 10},
                                   {L"_dt10", 90}, {L"_dt11", 40}, {L"_dt12", 15}, {L"_bw", 40},    {L"_bpo", 10},
                                   {L"_bps0", 150}},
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
                         .typical = {{L"ob.", 960},  {L"ol", 340},   {L"oh", 220},   {L"ZTv", 1040}, {L"ZUo", 780},
                                     {L"WS", 270},   {L"WL", 120},   {L"WD", 80},    {L"dK1", 5},    {L"dK2", 20},
                                     {L"dK3", 10},   {L"dT", 30},    {L"Shrink", 0.1}, {L"_dt1", 30}, {L"_dt2", 10},
                                     {L"_dt3", 20},  {L"_dt4", 30},  {L"_dt5", 10}},
                         .oneValueDrawsAll = false,  // "ot" alone leaves the crotch arcs without their points
                         .make = &makeLeggins}),
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(Trousers, GarmentFamily, ::testing::ValuesIn(kTrousers), garmentLabel);
