// The garments as the benchmarks see them: one table row per garment with
// the factories of its entity and its calculator and its measurement values.
//
// Measurement values come from the garment's own settings-file section: the
// benchmarks install a defaults provider that reads the shipped config/VelmoraDefaults.ini
// of the source tree (once per section), so the garments' default sets, and
// with them their DXF readers, start from the same values as in the plug-in.
// A garment without a section (the circle skirts) gives its values inline.
#pragma once

#include <fstream>
#include <map>
#include <span>
#include <sstream>
#include <string>

#include "aldrich_trousers.h"
#include "apuzo_skirt.h"
#include "banana_skirt.h"
#include "base_skirt.h"
#include "base_trousers.h"
#include "bell_skirt.h"
#include "blouse.h"
#include "blouse_base.h"
#include "blouse_simple.h"
#include "blouse_notuck.h"
#include "circle_skirts.h"
#include "dress_base.h"
#include "garment_filing.h"
#include "grid_calculator.h"
#include "ignatowski_skirt.h"
#include "ini.h"
#include "jeans.h"
#include "kimono.h"
#include "kowalczyk_skirt.h"
#include "leggins.h"
#include "measurements.h"
#include "muller_skirt.h"
#include "muller_trousers.h"
#include "parafianowicz_skirt.h"
#include "parafianowicz_trousers.h"
#include "princesse.h"
#include "shirt_base.h"
#include "zcrx.h"

#ifndef VELMORA_SETTINGS_FILE
#error "VELMORA_SETTINGS_FILE (the shipped settings file) is a setting of the build"
#endif

namespace garmentbench {

// One measurement given inline.
struct Value {
  const wchar_t* key;
  double value;
};

// One skirt garment.
struct GarmentKind {
  const char* label;                        // the benchmark name's last part
  DynamicGridEnt* (*makeEntity)();             // a default entity (empty measurement set)
  GridCalculator* (*makeCalculator)();      // a fresh calculator of the garment, as its entity makes it
  Measurements (*defaults)();               // the garment's default set (its section); empty without one
  ZcRxClass* (*rxInit)();                   // registers the garment's runtime class
  std::span<const Value> inlineValues = {};  // added to the defaults (for a garment without section)
};

template <class C>
constexpr GarmentKind kind(const char* label, std::span<const Value> inlineValues = {}) {
  return {label,
          []() -> DynamicGridEnt* { return new C(); },
          []() -> GridCalculator* { return GridCalculator::create<typename C::GarmentCalculator>(); },
          [] { return C::defaultMeasurements(); },
          [] { return C::rxInit(); },
          inlineValues};
}

// The circle skirts' keys: a 700 mm waist with 10 mm allowance, a 600 mm skirt.
inline constexpr Value kCircleValues[] = {{L"ot", 700.0}, {L"DS", 600.0}, {L"dk", 10.0}};

inline constexpr GarmentKind kGarments[] = {
    kind<BaseSkirt_Muller>("Muller"),
    kind<BaseSkirt_Parafianowicz>("Parafianowicz"),
    kind<BaseSkirt_Kowalczyk>("Kowalczyk"),
    kind<BaseSkirt_Apuzo>("Apuzo"),
    kind<BaseSkirt_Ignatowski>("Ignatowski"),
    kind<Skirt_Banana>("Banana"),
    kind<Skirt_Bell>("Bell"),
    kind<FullCircle_Skirt>("FullCircle", kCircleValues),
    kind<HalfCircle_Skirt>("HalfCircle", kCircleValues),
    kind<QuarterCircle_Skirt>("QuarterCircle", kCircleValues),
    kind<BaseTrousers_Muller>("TrousersMuller"),
    kind<BaseTrousers_Parafianowicz>("TrousersParafianowicz"),
    kind<DressBase>("DressBase"),
    kind<ShirtBase>("ShirtBase"),
    kind<BaseTrousers_Aldrich>("Aldrich"),
    kind<Jeans>("Jeans"),
    kind<Leggins>("Leggins"),
    kind<BlouseBase>("BlouseBase"),
    kind<BlouseSimple>("BlouseSimple"),
    kind<BlouseNoTuck>("BlouseNoTuck"),
    kind<Princesse>("Princesse"),
    kind<Kimono>("Kimono"),
};

// ------------------------------------------------------------- settings sections

// The section read from the shipped settings file with the plug-in's own
// settings reader; empty when the file or the section is missing.
inline Measurements readSection(const wchar_t* section) {
  static const std::string bytes = [] {
    std::ifstream in(VELMORA_SETTINGS_FILE, std::ios::binary);
    std::ostringstream all;
    if (in) all << in.rdbuf();
    return all.str();
  }();
  return INI::parse(bytes).measurementsOf(CString(section));
}

// The provider the benchmarks install: each section read once, then served
// from memory (the benchmarks measure the garments, not the disk).
inline Measurements cachedSection(const wchar_t* section) {
  static std::map<std::wstring, Measurements> sections;
  auto found = sections.find(section);
  if (found == sections.end()) found = sections.emplace(section, readSection(section)).first;
  return found->second;
}

// Installs the provider and registers the runtime classes of the garments
// (parents first), once; the DXF reader of a drawing finds the garments by them.
inline void prepareHost() {
  static const bool prepared = [] {
    setDefaultsProvider(&cachedSection);
    DynamicGridEnt::rxInit();
    BaseSkirt::rxInit();
    BaseTrousers::rxInit();
    Blouse::rxInit();
    for (const GarmentKind& skirt : kGarments) skirt.rxInit();
    zcrxBuildClassHierarchy();
    return true;
  }();
  (void)prepared;
}

// The garment's measurement values: its section's defaults and its inline values.
inline Measurements measurementsFor(const GarmentKind& skirt) {
  prepareHost();
  Measurements set = skirt.defaults();
  for (const Value& v : skirt.inlineValues) set.set(v.key, v.value);
  return set;
}

// A calculator of the garment holding its measurements (the caller deletes it).
inline GridCalculator* measuredCalculator(const GarmentKind& skirt) {
  GridCalculator* calculator = skirt.makeCalculator();
  calculator->setMeasurements(measurementsFor(skirt));
  return calculator;
}

// An entity of the garment holding its measurements, calculated at the base
// point; not in a database, so open for write until it is deleted.
inline DynamicGridEnt* measuredEntity(const GarmentKind& skirt, const ZcGePoint3d& base = ZcGePoint3d(0.0, 0.0, 0.0)) {
  DynamicGridEnt* entity = skirt.makeEntity();
  entity->setMeasurements(measurementsFor(skirt));
  entity->setBasePoint(base);
  return entity;
}

}  // namespace garmentbench
