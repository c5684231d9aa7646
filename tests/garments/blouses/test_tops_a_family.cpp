// The blouse without tucks, the princess-line blouse and the kimono in the
// family tests (garment_family.h): one row each, over the top family's row.
#include <gtest/gtest.h>

#include "blouse_notuck.h"
#include "garment_family.h"
#include "kimono.h"
#include "princesse.h"
#include "top_family.h"

namespace {

// Each row's key lists depend on one another. "listed" is the leading run of "keys" in the same
// order: the first 10 for BlouseNoTuck, 5 for Princesse, 12 for Kimono. Kimono alone gives
// "labels", one per listed key and in step with them, and their trailing blanks count: "os" pairs
// with "os  ". "typical" may leave keys out; all three rows omit "ZWo", and Princesse also "ot",
// "_dt1" and "_dt3". The designated initializers must keep the order in which the row type
// declares its members, or the row does not compile. Rows store only the address of kTopFamily, so
// a change there reaches all three.
const GarmentRow kTopsA[] = {
    garmentRow<BlouseNoTuck>(
        {.label = "BlouseNoTuck",
         .family = &kTopFamily,
         .name = L"BlouseNoTuck",
         .dxfName = L"BLOUSENOTUCK",
         .progId = L"NoTuck.Entity",
         .nameString = L"BlouseNoTuck",
         .section = L"Blouse-NoTuck",
         .keys = {L"ZWo",   L"opx",   L"ot",    L"obt",   L"DKopx", L"Rv1",   L"Rv2",   L"Sp",    L"Rvh",   L"DKr",
                  L"_dt1",  L"_dt2",  L"_dt3",  L"_dt4",  L"_dt5",  L"_dt6",  L"_dt7",  L"_dt9",  L"_dt11", L"_dt12",
                  L"_dt13", L"_dt14", L"_dt15", L"_dt16", L"_dt17", L"_dt18", L"_dt19", L"_dt20", L"_dt21", L"_dt22",
                  L"_dt23", L"_dtoff", L"_dt24", L"_dt25", L"_dt26", L"_dt27", L"_dt28", L"_dt29", L"_dt30"},
         .listed = {L"ZWo", L"opx", L"ot", L"obt", L"DKopx", L"Rv1", L"Rv2", L"Sp", L"Rvh", L"DKr"},
         .typical = {{L"opx", 920},  {L"obt", 980},   {L"DKopx", 60}, {L"Rv1", 25},   {L"Rv2", 15},   {L"Sp", 10},
                     {L"Rvh", 0},    {L"DKr", 10},    {L"_dt1", 105}, {L"_dt2", 0},   {L"_dt3", 30},  {L"_dt4", 40},
                     {L"_dt5", -30}, {L"_dt6", -30},  {L"_dt7", -10}, {L"_dt9", 0},   {L"_dt11", 0},  {L"_dt12", 25},
                     {L"_dt13", 0},  {L"_dt14", 600}, {L"_dt15", 0},  {L"_dt16", 0},  {L"_dt17", 0},  {L"_dt18", 0},
                     {L"_dt19", 15}, {L"_dt20", 20},  {L"_dt21", 15}, {L"_dt22", 15}, {L"_dt23", 15}, {L"_dtoff", 15},
                     {L"_dt24", 150}, {L"_dt25", 40}, {L"_dt26", 15}, {L"_dt27", 10}, {L"_dt28", 40}, {L"_dt29", 40},
                     {L"_dt30", 10}},
         .oneValueDrawsAll = false,
         .dxfReadsOverCurrentSet = true,
         .pointsInDrawingPlane = true,
         .make = &makeBlouseNoTuck}),
    garmentRow<Princesse>({.label = "Princesse",
                           .family = &kTopFamily,
                           .name = L"Princesse",
                           .dxfName = L"PRINCESSE",
                           .progId = L"Princesse.Entity",
                           .nameString = L"Princesse",
                           .section = L"Blouse-Princesse",
                           .keys = {L"ZWo", L"opx2", L"opx", L"ot", L"ob", L"_dt1", L"_dt2", L"_dt3", L"_dt4"},
                           .listed = {L"ZWo", L"opx2", L"opx", L"ot", L"ob"},
                           .typical = {{L"opx2", 900}, {L"opx", 920}, {L"ob", 980}, {L"_dt2", 20}, {L"_dt4", 10}},
                           .oneValueDrawsAll = false,
                           .dxfReadsOverCurrentSet = true,
                           .pointsInDrawingPlane = true,
                           .make = &makePrincesse}),
    garmentRow<Kimono>({.label = "Kimono",
                        .family = &kTopFamily,
                        .name = L"Kimono",
                        .dxfName = L"KIMONO",
                        .progId = L"Kimono.Entity",
                        .nameString = L"Kimono",
                        .section = L"Kimono",
                        .keys = {L"ZWo", L"opx", L"os", L"SyTy", L"RvRv", L"RvNv", L"LB", L"SR", L"KNR", L"PP",
                                 L"SL", L"GL", L"_dt1", L"_dt2", L"_dt3", L"_dt4", L"_dt5", L"_dt6", L"_dt7"},
                        .listed = {L"ZWo", L"opx", L"os", L"SyTy", L"RvRv", L"RvNv", L"LB", L"SR", L"KNR", L"PP",
                                   L"SL", L"GL"},
                        .labels = {L"ZWo", L"opx ", L"os  ", L"SyTy", L"RvRv", L"RvNv", L"LB  ", L"SR  ", L"KNR ",
                                   L"PP  ", L"SL  ", L"GL  "},
                        .typical = {{L"opx", 920}, {L"os", 360}, {L"SyTy", 420}, {L"RvRv", 420}, {L"RvNv", 550},
                                    {L"LB", 50}, {L"SR", 60}, {L"KNR", 140}, {L"PP", 20}, {L"SL", 150}, {L"GL", 20},
                                    {L"_dt1", 20}, {L"_dt2", 0}, {L"_dt3", 20}, {L"_dt4", 20}, {L"_dt5", 0},
                                    {L"_dt6", 10}, {L"_dt7", 0}},
                        .oneValueDrawsAll = false,
                        .dxfReadsOverCurrentSet = true,
                        .pointsInDrawingPlane = true,
                        .make = &makeKimono}),
};

}  // namespace

// ValuesIn takes the array by reference and deduces its length, so a garment added to kTopsA joins
// the run without a change here. Every parameterized test of GarmentFamily runs once per row,
// three times for this table. The prefix "TopsA" starts the full test names, as in
// TopsA/GarmentFamily, and must differ from the prefix of any other instantiation of this suite in
// the same program. garmentLabel supplies the last part of each name; GoogleTest accepts only
// letters, digits and underscores there and needs a different name for each row, or it aborts at
// registration.
INSTANTIATE_TEST_SUITE_P(TopsA, GarmentFamily, ::testing::ValuesIn(kTopsA), garmentLabel);
