// What the dress base and shirt base tests share: the standard size of the
// shipped settings sections.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "garment_test_support.h"
#include "zcdb.h"
#include "zcdbents.h"
#include "zcgi.h"

namespace dressestest {

using garmenttest::KeyValue;

// The shipped sections "DressBase-Muller" and "ShirtBase-Muller".
inline const std::vector<KeyValue> kStandardDress = {
    {L"ZWo", 1680}, {L"opx", 920}, {L"ot", 700}, {L"obt", 980}, {L"RvNv", 600}, {L"SR", 250}, {L"SD", 1000},
    {L"DD", 0}, {L"dK1", 0}, {L"dT1", 10}, {L"dK2", 5}, {L"dKopx", 40}, {L"dKot", 10}, {L"dKobt", 20},
    {L"ZG1", 150}, {L"ZD1", 130}, {L"ZG2", 130}, {L"ZD2", 120}, {L"dK3", 20}, {L"dK4", 20}, {L"_dt1", 105},
    {L"_dt2", 0}, {L"_dt3", 0}, {L"_dt4", 100}, {L"_dt5", 10}, {L"_dt6", 55}, {L"_dt7", -15}, {L"_dt8", -40},
    {L"_dt9", 25}, {L"_dt10", 0}, {L"_dt11", 20}, {L"_dt12", 15}, {L"_dt13", 0}, {L"_dt14", 10}, {L"_dt15", 10},
    {L"_dt16", 0}, {L"_dt17", 10}, {L"_dt18", 5}, {L"_dt19", 0}, {L"_dt20", 0}, {L"_dt21", 0}, {L"_dt22", 0},
    {L"_dt23", 0}, {L"_dt24", 0}, {L"_dt25", 30}, {L"_dt26", 0}, {L"_dt27", 0}, {L"_dt28", 0}, {L"_dt29", 0},
    {L"_dt30", 0}, {L"_dt31", 0}, {L"_dt32", 0}, {L"_dt33", 0}, {L"_dt34", 10}, {L"_dt35", 5}, {L"_doff", 0},
    {L"_dt36", 300}, {L"_dt37", 40}, {L"_dt38", 15}, {L"_dt39", 10}, {L"_dt40", 10}, {L"_dt41", 20},
    {L"_dt42", 20},
};
// The two tables cannot stand in for each other, though they share many keys. The "_dt" numbers
// carry different values per garment: "_dt42" is 20 for the dress and 300 here, "_dt1" 105 and
// 120. Zeros are written out, so all 68 keys are present, and "_dt19" with 0.08 is the only
// fraction.
inline const std::vector<KeyValue> kStandardShirt = {
    {L"ZWo", 1680}, {L"opx", 920}, {L"ot", 700}, {L"obt", 980}, {L"DB", 780}, {L"DR", 580}, {L"Slz", 20},
    {L"SR", 240}, {L"dKot", 10}, {L"dKobt", 20}, {L"dKopx", 80}, {L"dK5", 10}, {L"dK6", 5}, {L"ZG1", 150},
    {L"ZD1", 130}, {L"ZG2", 130}, {L"ZD2", 120}, {L"Kws", 30}, {L"Kwk", 45}, {L"Kmk", 15}, {L"Mw", 60},
    {L"Mor", 230}, {L"Mz", 20}, {L"_dt1", 120}, {L"_dt2", 0}, {L"_dt3", 108}, {L"_dt4", 10}, {L"_dt5", 52},
    {L"_dt6", 0}, {L"_dt7", 0}, {L"_dt8", 0}, {L"_dt9", -40}, {L"_dt10", 0}, {L"_dt11", 25}, {L"_dt12", 20},
    {L"_dt13", 20}, {L"_dt14", 0}, {L"_dt15", 10}, {L"_dt16", 0}, {L"_dt17", -10}, {L"_dt18", 5}, {L"_dt19", 0.08},
    {L"_dt20", 0}, {L"_dt21", 40}, {L"_dt22", 0}, {L"_dt23", 35}, {L"_dt24", 0}, {L"_dt25", 15}, {L"_dt26", 20},
    {L"_dt27", 0}, {L"_dt28", 0}, {L"_dt29", 30}, {L"_dt30", 10}, {L"_dt31", 0}, {L"_dt32", 0}, {L"_dt33", 0},
    {L"_dt34", 10}, {L"_dt35", 40}, {L"_dt36", 10}, {L"_dt37", 0}, {L"_dt38", 0}, {L"_dt39", 0}, {L"_dt40", 0},
    {L"_dt41", 150}, {L"_dt42", 300}, {L"_dt43", 10}, {L"_dt44", 150}, {L"_dt45", 0},
};

// The call names its namespace because a plain setOf would find this function itself. To override
// single values of a table, call garmenttest::setOf with a second list, as standardWith does.
inline Measurements setOf(const std::vector<KeyValue>& values) { return garmenttest::setOf(values); }
// Gives the table as a map for lookup by key. The table's order is lost: wide strings sort
// character by character, so "_dt10" comes before "_dt2". An empty table gives an empty map.
inline std::map<std::wstring, double> mapOf(const std::vector<KeyValue>& values) {
  std::map<std::wstring, double> map;
  // Assignment lets the last of two equal keys win: "opx" 920 followed by "opx" 960 leaves 960.
  for (const auto& [key, value] : values) map[key] = value;
  return map;
}

}  // namespace dressestest
