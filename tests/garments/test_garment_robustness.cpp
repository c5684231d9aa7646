// Every garment over any measurement set (garment_family.h): an automation
// client creates a garment empty and sets one value at a time, and any value
// may arrive. Whatever the set, the garment calculates, draws and explodes
// without failing, and nothing it draws or explodes has a coordinate that is
// not a finite number; a set of finite, moderate values gives finite points.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "garment_family.h"
#include "garment_test_support.h"
#include "zcdbents.h"
#include "zced.h"
#include "zcgi.h"

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Every coordinate and measure the recording received is a finite number.
void expectFinitePrimitives(const std::vector<ZcGiRecordedPrimitive>& primitives, const std::string& what) {
  for (const ZcGiRecordedPrimitive& p : primitives) {
    for (const ZcGePoint3d& q : p.points) EXPECT_TRUE(garmenttest::isFinite(q)) << what;
    EXPECT_TRUE(std::isfinite(p.radius) && std::isfinite(p.sweep) && std::isfinite(p.height)) << what;
  }
}

// A measurement set an automation client may give, one value at a time.
struct HostileSet {
  const char* label;
  // The value set for the key at the position; only "ot" is set when null.
  double (*value)(std::size_t position);
  // The values are finite and moderate: every calculated point is finite too.
  bool finite;
};

const HostileSet kHostileSets[] = {
    {"only ot", nullptr, true},
    {"every key 0", [](std::size_t) { return 0.0; }, true},
    {"every key negative", [](std::size_t) { return -1500.0; }, true},
    {"every key huge", [](std::size_t) { return 1e15; }, true},
    {"every key near the largest real", [](std::size_t) { return 1e300; }, false},
    {"every key NaN", [](std::size_t) { return kNaN; }, false},
    {"every key infinite", [](std::size_t) { return kInf; }, false},
    {"every key minus infinity", [](std::size_t) { return -kInf; }, false},
    {"a mix", [](std::size_t i) { return std::array<double, 5>{700.0, kNaN, -kInf, 1e300, -1e-300}[i % 5]; }, false},
};

// The garment's points (for a set of finite, moderate values), what it draws
// and what its exploded entities draw are finite; from moderate values every
// exploded entity draws a figure.
void expectFiniteThroughout(DynamicGridEnt& garment, bool finiteValues) {
  if (finiteValues) {
    NamedPoints points;
    garment.calculator()->namedPoints(points);
    for (const auto& [name, at] : points) EXPECT_TRUE(garmenttest::isFinite(at)) << name.kwszPtr();
  }

  // Grips, snap, a grip drag and the listing go through.
  ZcGePoint3dArray grips;
  ZcDbIntArray modes;
  ZcDbIntArray ids;
  EXPECT_EQ(garment.getGripPoints(grips, modes, ids), Zcad::eOk);
  ZcGePoint3dArray snaps;
  garment.getOsnapPoints(ZcDb::kOsModeEnd, 0, {1, 1, 0}, {1, 1, 0}, ZcGeMatrix3d::kIdentity, snaps, ids);
  ZcDbIntArray dragged;
  dragged.append(0);
  EXPECT_EQ(garment.moveGripPointsAt(dragged, ZcGeVector3d(5, 5, 0)), Zcad::eOk);
  garment.list();
  zchost::clearConsole();

  ZcGiRecordingWorldDraw draw;
  EXPECT_TRUE(garment.worldDraw(&draw));
  expectFinitePrimitives(draw.primitives(), "drawn");

  ZcDbVoidPtrArray exploded;
  EXPECT_EQ(garment.explode(exploded), Zcad::eOk);
  ZcGiRecordingWorldDraw explodedDraw;
  for (void* item : exploded) {
    auto* entity = static_cast<ZcDbEntity*>(item);
    const std::size_t before = explodedDraw.primitives().size();
    entity->worldDraw(&explodedDraw);
    if (finiteValues) {
      EXPECT_GT(explodedDraw.primitives().size(), before) << "an exploded entity without figure";
    }
    delete entity;
  }
  expectFinitePrimitives(explodedDraw.primitives(), "exploded");
}

}  // namespace

TEST_P(GarmentFamily, AnyMeasurementSetDrawsAndExplodesOnlyFinitePoints) {
  const GarmentRow& g = GetParam();
  for (const HostileSet& set : kHostileSets) {
    SCOPED_TRACE(set.label);
    auto garment = fresh();
    garment->setBasePoint({250.0, -125.0, 0.0});
    if (set.value) {
      std::size_t position = 0;
      for (const wchar_t* key : g.keys) garment->setMeasurement(key, set.value(position++));
    } else {
      const bool hasWaist =
          std::any_of(g.keys.begin(), g.keys.end(), [](const wchar_t* k) { return CString(k) == L"ot"; });
      garment->setMeasurement(hasWaist ? L"ot" : g.keys[0], 700.0);
    }

    expectFiniteThroughout(*garment, set.finite);
  }
}

// Each key alone (the first value an automation client sets), and the
// garment's plausible values with one key not finite: the same holds.
TEST_P(GarmentFamily, EachKeyAloneAndOneHostileKeyAmongPlausibleValuesDrawFinitePoints) {
  const GarmentRow& g = GetParam();
  const auto expectFinite = [&](const Measurements& set, bool finiteValues) {
    auto garment = fresh();
    garment->setBasePoint({250.0, -125.0, 0.0});
    for (const auto& [key, value] : set) garment->setMeasurement(key, value);
    expectFiniteThroughout(*garment, finiteValues);
  };
  for (std::size_t i = 0; i < g.keys.size(); ++i) {
    SCOPED_TRACE(g.keys[i]);
    Measurements alone;
    alone.set(g.keys[i], typicalValue(g.keys[i], i));
    expectFinite(alone, true);
    Measurements plausible;
    for (std::size_t k = 0; k < g.keys.size(); ++k) plausible.set(g.keys[k], typicalValue(g.keys[k], k));
    constexpr double kHostile[] = {kNaN, kInf, 1e300, -1e4};
    plausible.set(g.keys[i], kHostile[i % 4]);
    expectFinite(plausible, false);
  }
}

// A new garment given its values one at a time (the first puts of an
// automation client) draws and explodes only finite figures at every step.
TEST_P(GarmentFamily, ValuesSetOneAtATimeDrawOnlyFiniteFiguresAtEveryStep) {
  const GarmentRow& g = GetParam();
  auto garment = fresh();
  std::size_t position = 0;
  for (const wchar_t* key : g.keys) {
    garment->setMeasurement(key, typicalValue(key, position++));
    EXPECT_TRUE(garmenttest::drawsAndExplodesOnlyFinite(*garment)) << "up to " << CString(key).str();
  }
}
