// How a garment files its measurements, written once for every garment.
//
// A garment's drawing data is its family's (or the entity base's) part
// followed by one real per measurement key, in the garment's filing order; no
// key name is stored, the position is the key. A garment describes itself
// with one GarmentFiling (its keys, its default set, whether it writes its
// own version in DWG, where its DXF reader starts) and its four filing
// operations become one line each:
//
//   static const wchar_t* const kKeys[] = {L"ot", L"ob.", L"_dt1"};
//   static const GarmentFiling kFiling{kKeys, &garmentDefaults<MyGarment_Measurements>};
//   Zcad::ErrorStatus MyGarment::dwgInFields(ZcDbDwgFiler* f) { return kFiling.dwgIn<BaseFamily>(*this, f); }
//   (and dwgOut, dxfIn, dxfOut alike)
//
// Reading starts from the garment's default set (the defaults of its section
// in the settings file; a garment may have its DXF reader start from the
// calculator's current set instead), overwrites every filed key with the
// value read, and makes the result the calculator's measurement set: values
// the calculator held before the read are replaced, so reading an object's
// earlier state back (undo) restores it. The calculator then recalculates
// from its base point. When the family's part refuses the data (301 for a
// newer version, 52 for a wrong subclass marker, ...), the measurements stay
// as they were. Writing answers the first failure: the family part's, else
// the filer's after the measurements.
#pragma once

#include <cstddef>
#include <memory>
#include <span>

#include "dynamic_grid.h"
#include "finite_numbers.h"
#include "grid_calculator.h"
#include "measurements.h"
#include "zcdb.h"
#include "zcresbuf.h"

// ------------------------------------------------------------- defaults

// The defaults of a garment's settings-file section. The plug-in frame
// installs the settings-file reader; until then every section is empty.
using DefaultsProvider = Measurements (*)(const wchar_t* section);

namespace garmentfiling {
inline Measurements noDefaults(const wchar_t*) { return Measurements(); }
inline DefaultsProvider& defaultsProviderSlot() {
  static DefaultsProvider provider = &noDefaults;
  return provider;
}
}  // namespace garmentfiling

// Installs the provider (null restores the empty default); returns the one
// installed before.
inline DefaultsProvider setDefaultsProvider(DefaultsProvider provider) {
  DefaultsProvider previous = garmentfiling::defaultsProviderSlot();
  garmentfiling::defaultsProviderSlot() = provider ? provider : &garmentfiling::noDefaults;
  return previous;
}

// The measurements of the section, as the installed provider gives them.
inline Measurements sectionDefaults(const wchar_t* section) {
  return garmentfiling::defaultsProviderSlot()(section ? section : L"");
}

// The default set of a garment: a copy of its measurement-set class.
template <class GarmentMeasurements>
Measurements garmentDefaults() {
  return GarmentMeasurements();
}

// ------------------------------------------------------------- small helpers

namespace garmentfiling {

// A result buffer for one DXF item, freed (with any string it holds) at the end.
class DxfItem {
 public:
  DxfItem() : rb_(zcutNewRb(RTNONE)) {}
  ~DxfItem() { zcutRelRb(rb_); }
  DxfItem(const DxfItem&) = delete;
  DxfItem& operator=(const DxfItem&) = delete;

  // Reads the next item of the object's data. At the end of the data nothing
  // is read (and the filer's status is left alone): the answer is then
  // eEndOfObject.
  Zcad::ErrorStatus read(ZcDbDxfFiler* filer) {
    if (filer->atEndOfObject()) return Zcad::eEndOfObject;
    return filer->readItem(rb_);
  }
  int code() const { return rb_->restype; }
  // Whether the item's group code holds one real, by the host's group-code
  // ranges (40 as this system writes it, 41, 50, 140, 1040 and the like); a
  // point holds three coordinates, not a real.
  bool holdsReal() const { return zcdbDxfKindOf(code()) == ZcDbDxfKind::kReal; }
  double real() const { return rb_->resval.rreal; }
  ZcGePoint3d point() const { return {rb_->resval.rpoint[0], rb_->resval.rpoint[1], rb_->resval.rpoint[2]}; }

 private:
  resbuf* rb_;
};

// Makes the set the calculator's measurement set (replacing what it held),
// then recalculates from the calculator's own base point.
inline void handOver(GridCalculator* calculator, Measurements set) {
  if (!calculator) return;
  calculator->replaceMeasurements(std::move(set));
  calculator->setBasePoint(calculator->basePoint());
}

// A copy of the calculator's measurement set; empty without calculator.
inline Measurements measurementsOf(const DynamicGrid& grid) {
  Measurements set;
  if (GridCalculator* calculator = grid.calculator()) calculator->measurementsInto(set);
  return set;
}

// The calculator's measurement set as measurementsOf gives it, read in place
// when the calculator takes the fast paths (GridCalculator::create), else
// copied into `copy`.
inline const Measurements& measurementsIn(const DynamicGrid& grid, Measurements& copy) {
  const GridCalculator* calculator = grid.calculator();
  if (calculator && calculator->hasBaseOperations()) return calculator->measurementSet();
  if (calculator) calculator->measurementsInto(copy);
  return copy;
}

}  // namespace garmentfiling

// ------------------------------------------------------------- the filing pattern

struct GarmentFiling {
  // Where a reader starts before it overwrites the filed keys.
  enum class Start {
    kDefaults,    // the garment's default set
    kCurrentSet,  // a copy of the calculator's current set
  };

  // The measurement keys in filing order (the same order in all four operations).
  std::span<const wchar_t* const> keys;
  // The garment's default set, the starting point of both readers.
  Measurements (*defaults)() = nullptr;
  // DWG only: the garment writes its own version (a real 1.0) between the
  // family's part and the measurements, and refuses a newer one with 301.
  bool ownDwgVersion = false;
  // Where the DXF reader starts (the DWG reader always starts from the defaults).
  Start dxfStart = Start::kDefaults;

  // ---- the measurement part, after the family's part ---------------------

  // One real per key: the value in a copy of the calculator's set, 0.0 for an
  // absent key. Returns the filer's status.
  Zcad::ErrorStatus writeDwg(const DynamicGrid& grid, ZcDbDwgFiler* filer) const {
    if (!filer) return Zcad::eInvalidInput;
    if (ownDwgVersion) filer->writeDouble(kGridDataVersion);
    Measurements copy;
    const Measurements& set = garmentfiling::measurementsIn(grid, copy);
    for (const wchar_t* key : keys) filer->writeDouble(set.get(key));
    return filer->filerStatus();
  }

  // The default set, then one real per key read and set under the key (a
  // failed read keeps the default and shows in the filer's status; a value
  // that is not finite keeps it too); the set becomes the calculator's.
  // Returns the filer's status.
  Zcad::ErrorStatus readDwg(DynamicGrid& grid, ZcDbDwgFiler* filer) const {
    if (!filer) return Zcad::eInvalidInput;
    if (ownDwgVersion) {
      double version = kGridDataVersion;
      if (filer->readDouble(&version) == Zcad::eOk && version > kGridDataVersion) return Zcad::eMakeMeProxy;
    }
    Measurements set = defaultSet();
    for (const wchar_t* key : keys) {
      double value = set.get(key);
      if (filer->readDouble(&value) == Zcad::eOk && std::isfinite(value)) set.store(key, value);
    }
    garmentfiling::handOver(grid.calculator(), std::move(set));
    return filer->filerStatus();
  }

  // One group 40 item per key (default precision). Returns the filer's status.
  Zcad::ErrorStatus writeDxf(const DynamicGrid& grid, ZcDbDxfFiler* filer) const {
    if (!filer) return Zcad::eInvalidInput;
    Measurements copy;
    const Measurements& set = garmentfiling::measurementsIn(grid, copy);
    for (const wchar_t* key : keys) filer->writeDouble(ZcDb::kDxfReal, set.get(key), ZcDb::kDfltPrec);
    return filer->filerStatus();
  }

  // The starting set, then for each key the next item: the real of an item
  // that holds one, whatever its group code (40 as written, 41 or any other
  // real code as another writer may give it), is set under the key (a real
  // that is not finite is not: the key keeps its default); a failed read
  // keeps the default and the next key reads again. An item that holds no
  // real is no measurement: it is pushed back for whoever reads next, and
  // this key and the ones after it keep their defaults, as at the end of the
  // data. The set becomes the calculator's. Returns the filer's status.
  Zcad::ErrorStatus readDxf(DynamicGrid& grid, ZcDbDxfFiler* filer) const {
    if (!filer) return Zcad::eInvalidInput;
    Measurements set = dxfStart == Start::kCurrentSet ? garmentfiling::measurementsOf(grid) : defaultSet();
    garmentfiling::DxfItem item;
    for (const wchar_t* key : keys) {
      if (item.read(filer) != Zcad::eOk) continue;
      if (!item.holdsReal()) {
        filer->pushBackItem();
        break;
      }
      if (std::isfinite(item.real())) set.store(key, item.real());
    }
    garmentfiling::handOver(grid.calculator(), std::move(set));
    return filer->filerStatus();
  }

  // ---- the garment's whole filing operations -----------------------------
  // Family is the class whose filing comes first (the family base, or
  // DynamicGridEnt); Entity the garment.

  // The measurements are written whatever the family's part answers; the
  // answer is the first failure, the part's or the filer's after them.
  template <class Family, class Entity>
  Zcad::ErrorStatus dwgOut(const Entity& entity, ZcDbDwgFiler* filer) const {
    entity.assertReadEnabled();
    const Zcad::ErrorStatus part = entity.Family::dwgOutFields(filer);
    const Zcad::ErrorStatus measurements = writeDwg(entity, filer);
    return part != Zcad::eOk ? part : measurements;
  }

  template <class Family, class Entity>
  Zcad::ErrorStatus dwgIn(Entity& entity, ZcDbDwgFiler* filer) const {
    entity.assertWriteEnabled();
    if (Zcad::ErrorStatus es = entity.Family::dwgInFields(filer); es != Zcad::eOk) return es;
    return readDwg(entity, filer);
  }

  template <class Family, class Entity>
  Zcad::ErrorStatus dxfOut(const Entity& entity, ZcDbDxfFiler* filer) const {
    if (Zcad::ErrorStatus es = entity.Family::dxfOutFields(filer); es != Zcad::eOk) return es;
    return writeDxf(entity, filer);
  }

  template <class Family, class Entity>
  Zcad::ErrorStatus dxfIn(Entity& entity, ZcDbDxfFiler* filer) const {
    if (Zcad::ErrorStatus es = entity.Family::dxfInFields(filer); es != Zcad::eOk) return es;
    return readDxf(entity, filer);
  }

 private:
  Measurements defaultSet() const { return defaults ? defaults() : Measurements(); }
};

// A garment's listing of its measurements, after the host's common listing:
// one line "\n%s: %0.2f" per key (0.0 for an absent key), in the given order,
// each labelled by its entry in labels (the key itself where labels has none).
void listMeasurements(const DynamicGrid& grid, std::span<const wchar_t* const> keys,
                      std::span<const wchar_t* const> labels = {});
