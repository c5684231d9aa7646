// What every garment does alike, over one table per family: identity and
// registration, the layout of both records with the keys in filing order,
// filing round trips in both formats, where the readers start, the refusals
// 301 and 52, a failed write, grips, snap, copies and assignments, empty
// garments, finite drawings for any measurement set and the listing.
//
// The behaviours are the GarmentFamily tests (test_garment_family.cpp); each
// family gives its rows (what its garments' descriptions say of them) and
// instantiates the tests over them in its own folder:
//
//   const GarmentRow kTrousers[] = {garmentRow<Jeans>(kTrouserFamily, {...}), ...};
//   INSTANTIATE_TEST_SUITE_P(Trousers, GarmentFamily, ::testing::ValuesIn(kTrousers), garmentLabel);
//
// A new garment is one more row of its family's table.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <ostream>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "dynamic_grid.h"
#include "garment_filing.h"
#include "grid_calculator.h"
#include "grid_class.h"
#include "measurements.h"
#include "named_points.h"
#include "zcrx.h"

// What a family's garments share.
struct GarmentFamilyRow {
  const wchar_t* parentName;        // the family base's registered name
  ZcRxClass* (*familyRxInit)();     // registers the family base
  const wchar_t* dxfMarker;         // the DXF subclass marker of the family part; null: the garment's name string
  bool garmentDwgVersion;           // DWG: the garment's own version real follows the family part
  bool snapsToNearestPoint;         // object snap offers the nearest named point; false: nothing snaps
  bool listsBasePointUnlisted;      // a garment that lists no key prints the base-point line
};

// One garment, as the family test sees it.
struct GarmentRow {
  const char* label;
  const GarmentFamilyRow* family;
  const wchar_t* name;  // registered name
  const wchar_t* dxfName;
  const wchar_t* progId;
  const wchar_t* nameString;                  // the entity base's name string of a new garment
  const wchar_t* section;                     // the settings-file section of its defaults; null: none
  std::vector<const wchar_t*> keys;           // filing order
  std::vector<const wchar_t*> listed = {};    // the garment's own listing; empty: the family's
  std::vector<const wchar_t*> labels = {};    // the listing's labels; empty: the listed keys
  // A plausible value per key where the shared table has none or another
  // one suits this garment better (millimetres of one standard size).
  std::map<std::wstring, double> typical = {};
  // A single measurement draws every figure; false where the figures about
  // points that one value leaves coinciding are not drawn.
  bool oneValueDrawsAll = true;
  // The first key alone draws something; false where the construction
  // cannot finish from that one value and its garment then draws nothing.
  bool firstValueDraws = true;
  // The DXF reader starts from the calculator's current set, not the defaults.
  bool dxfReadsOverCurrentSet = false;
  // The garment has an object snap of its own: the family's snap is not checked.
  bool ownSnap = false;
  // The construction works in the drawing plane (its intersections and arcs
  // give points at z 0): a grip drag within the plane moves the whole grid.
  bool pointsInDrawingPlane = false;

  ZcRxObject* (*make)() = nullptr;  // the garment's pseudo-constructor
  // Filled in by garmentRow from the class.
  ZcRxClass* (*rxInit)() = nullptr;
  bool (*lookupComClassId)() = nullptr;
  const GridClassIdentity& (*identity)() = nullptr;
  std::span<const wchar_t* const> (*filingKeys)() = nullptr;
  Measurements (*defaults)() = nullptr;
  bool (*ownsItsCalculator)(const DynamicGridEnt&) = nullptr;
  // The constructor from another grid entity and the assignment, for a
  // garment that has them; null otherwise.
  std::unique_ptr<DynamicGridEnt> (*copyOf)(const DynamicGridEnt& source) = nullptr;
  void (*assign)(DynamicGridEnt& target, const DynamicGridEnt& source) = nullptr;
};

// The row of garment C: the description's values (its pseudo-constructor
// among them), completed with the class's own operations.
template <class C>
GarmentRow garmentRow(GarmentRow row) {
  row.rxInit = [] { return C::rxInit(); };
  row.lookupComClassId = [] { return C::lookupComClassId(); };
  row.identity = []() -> const GridClassIdentity& { return C::gridIdentity(); };
  row.filingKeys = [] { return C::filingKeys(); };
  row.defaults = [] { return C::defaultMeasurements(); };
  row.ownsItsCalculator = [](const DynamicGridEnt& e) {
    return dynamic_cast<const typename C::GarmentCalculator*>(e.calculator()) != nullptr;
  };
  if constexpr (requires(C& target, const DynamicGridEnt& source) {
                  C(source);
                  target = source;
                }) {
    row.copyOf = [](const DynamicGridEnt& source) -> std::unique_ptr<DynamicGridEnt> {
      return std::make_unique<C>(source);
    };
    row.assign = [](DynamicGridEnt& target, const DynamicGridEnt& source) { static_cast<C&>(target) = source; };
  }
  return row;
}

class GarmentFamily : public ::testing::TestWithParam<GarmentRow> {
 protected:
  // A new garment of the row's class, as its pseudo-constructor makes it.
  std::unique_ptr<DynamicGridEnt> fresh() const;
  // A new garment at the base point with a distinct plausible value per key.
  std::unique_ptr<DynamicGridEnt> measured(const ZcGePoint3d& base = {3.5, -7.25, 0.5}) const;
  // The value measured gives the key at the position.
  double typicalValue(const std::wstring& key, std::size_t position) const;
  void expectSameMeasurements(const DynamicGridEnt& actual, const DynamicGridEnt& expected) const;
};

inline std::string garmentLabel(const ::testing::TestParamInfo<GarmentRow>& info) { return info.param.label; }
inline void PrintTo(const GarmentRow& row, std::ostream* out) { *out << row.label; }
