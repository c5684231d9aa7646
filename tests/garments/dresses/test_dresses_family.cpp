// The dress base and the shirt base in the family tests (garment_family.h),
// over the tops' family row.
#include <gtest/gtest.h>

#include "blouses/top_family.h"
#include "dress_base.h"
#include "dresses_test_support.h"
#include "garment_family.h"
#include "shirt_base.h"

namespace {

// Copies the first n key pointers, not the strings behind them, so the keys must outlive the
// result. The end iterator is not checked: n must not exceed keys.size(). With kDressKeys and n =
// 20 the copy ends at "dK4", the last key before "_dt1".
std::vector<const wchar_t*> firstKeys(std::span<const wchar_t* const> keys, std::size_t n) {
  return {keys.begin(), keys.begin() + static_cast<std::ptrdiff_t>(n)};
}

// Both keep their filing order in the class; the rows spell it out once more
// so that a change of the order shows.
const std::vector<const wchar_t*> kDressKeys = {
    L"ZWo",   L"opx",   L"ot",    L"obt",   L"RvNv",  L"SR",    L"SD",    L"DD",    L"dK1",   L"dT1",   L"dK2",
    L"dKopx", L"dKot",  L"dKobt", L"ZG1",   L"ZD1",   L"ZG2",   L"ZD2",   L"dK3",   L"dK4",   L"_dt1",  L"_dt2",
    L"_dt3",  L"_dt4",  L"_dt5",  L"_dt6",  L"_dt7",  L"_dt8",  L"_dt9",  L"_dt10", L"_dt11", L"_dt12", L"_dt13",
    L"_dt14", L"_dt15", L"_dt16", L"_dt17", L"_dt18", L"_dt19", L"_dt20", L"_dt21", L"_dt22", L"_dt23", L"_dt24",
    L"_dt25", L"_dt26", L"_dt27", L"_dt28", L"_dt29", L"_dt30", L"_dt31", L"_dt32", L"_dt33", L"_dt34", L"_dt35",
    L"_doff", L"_dt36", L"_dt37", L"_dt38", L"_dt39", L"_dt40", L"_dt41", L"_dt42",
};

// Builds the 23 named keys and then "_dt1" to "_dt45", 68 in all, in the order the family row
// compares against.
std::vector<const wchar_t*> shirtKeys() {
  std::vector<const wchar_t*> keys = {L"ZWo", L"opx", L"ot",  L"obt", L"DB",  L"DR",  L"Slz", L"SR",
                                      L"dKot", L"dKobt", L"dKopx", L"dK5", L"dK6", L"ZG1", L"ZD1", L"ZG2",
                                      L"ZD2", L"Kws", L"Kwk", L"Kmk", L"Mw",  L"Mor", L"Mz"};
  // Static because the returned vector holds bare pointers into these strings; with a local list
  // they would dangle on return. The list is filled completely before a pointer is taken, since
  // growing it could move the strings.
  static const std::vector<std::wstring> dts = [] {
    std::vector<std::wstring> names;
    for (int i = 1; i <= 45; ++i) names.push_back(L"_dt" + std::to_wstring(i));
    return names;
  }();
  // The reference matters: c_str() of a by-value copy would dangle after each pass.
  for (const std::wstring& name : dts) keys.push_back(name.c_str());
  return keys;
}
// Stands above kDresses because namespace-scope objects of one source file are initialised in
// order, and the rows below read it.
const std::vector<const wchar_t*> kShirtKeys = shirtKeys();

const std::map<std::wstring, double> kTypicalDress = dressestest::mapOf(dressestest::kStandardDress);
const std::map<std::wstring, double> kTypicalShirt = dressestest::mapOf(dressestest::kStandardShirt);

// The counts 20 and 23 cut each key list just before its first "_dt" key, so they must change with
// the lists if a named key is added or removed.
const GarmentRow kDresses[] = {
    garmentRow<DressBase>({.label = "DressBase",
                           .family = &kTopFamily,
                           .name = L"DressBase",
                           .dxfName = L"DRESSBASE",
                           .progId = L"DressBase.Entity",
                           .nameString = L"DressBase",
                           .section = L"DressBase-Muller",
                           .keys = kDressKeys,
                           .listed = firstKeys(kDressKeys, 20),
                           .typical = kTypicalDress,
                           .oneValueDrawsAll = false,
                           .pointsInDrawingPlane = true,
                           .make = &makeDressBase}),
    garmentRow<ShirtBase>({.label = "ShirtBase",
                           .family = &kTopFamily,
                           .name = L"ShirtBase",
                           .dxfName = L"SHIRTBASE",
                           .progId = L"ShirtBase.Entity",
                           .nameString = L"ShirtBase",
                           .section = L"ShirtBase-Muller",
                           .keys = kShirtKeys,
                           .listed = firstKeys(kShirtKeys, 23),
                           .typical = kTypicalShirt,
                           .oneValueDrawsAll = false,
                           .pointsInDrawingPlane = true,
                           .make = &makeShirtBase}),
};

}  // namespace

// Runs each GarmentFamily test once per row; garmentLabel supplies the test name's suffix, which
// GoogleTest requires to be unique.
INSTANTIATE_TEST_SUITE_P(Dresses, GarmentFamily, ::testing::ValuesIn(kDresses), garmentLabel);
