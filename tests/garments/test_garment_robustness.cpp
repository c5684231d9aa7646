// Every garment over the sets an automation client or a drawing can give it
// (garment_family.h): each key alone, only "ot", every key 0, every value
// negative or huge, and sets holding values that are not numbers or infinite.
// For a set of finite values every named point is finite; for any set every
// point the world draw receives, and every point of every exploded entity, is
// finite, and nothing escapes or hangs.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "garment_family.h"
#include "garment_test_support.h"
#include "zcdbents.h"
#include "zcgi.h"

namespace {

bool isFinite(const ZcGePoint3d& p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); }

// Every point, radius and sweep the recording received is finite.
void expectFiniteDrawing(const ZcGiRecordingWorldDraw& draw, const std::string& what) {
  for (const ZcGiRecordedPrimitive& p : draw.primitives()) {
    for (const ZcGePoint3d& q : p.points) EXPECT_TRUE(isFinite(q)) << what;
    EXPECT_TRUE(std::isfinite(p.radius) && std::isfinite(p.sweep)) << what;
  }
}

// The key or point name for a failure message (the names are ASCII).
std::string narrow(const std::wstring& text) {
  std::string out;
  for (wchar_t c : text) out += static_cast<char>(c);
  return out;
}

struct NamedSet {
  std::string what;
  Measurements set;
  bool finiteValues;
};

}  // namespace

TEST_P(GarmentFamily, AnySetDrawsAndExplodesFiniteFiguresOnly) {
  const GarmentRow& g = GetParam();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();

  std::vector<NamedSet> sets;
  const auto uniform = [&](const std::string& what, auto valueAt, bool finite) {
    Measurements set;
    std::size_t position = 0;
    for (const wchar_t* key : g.keys) {
      set.set(key, valueAt(key, position));
      ++position;
    }
    sets.push_back({what, set, finite});
  };
  std::size_t position = 0;
  for (const wchar_t* key : g.keys) {
    Measurements alone;
    alone.set(key, typicalValue(key, position++));
    sets.push_back({"only " + narrow(key), alone, true});
  }
  Measurements onlyOt;
  onlyOt.set(L"ot", 700.0);
  sets.push_back({"only ot", onlyOt, true});
  uniform("every key 0", [](const wchar_t*, std::size_t) { return 0.0; }, true);
  uniform("negative", [&](const wchar_t* key, std::size_t i) { return -typicalValue(key, i); }, true);
  uniform("huge", [](const wchar_t*, std::size_t i) { return 1e12 * static_cast<double>(i + 1); }, true);
  uniform("beyond any size", [](const wchar_t*, std::size_t) { return 1e300; }, false);
  uniform("not a number", [&](const wchar_t*, std::size_t) { return nan; }, false);
  uniform("infinite", [&](const wchar_t*, std::size_t i) { return i % 2 ? -inf : inf; }, false);
  position = 0;
  for (const wchar_t* key : g.keys) {
    Measurements mixed;
    std::size_t i = 0;
    for (const wchar_t* other : g.keys) mixed.set(other, typicalValue(other, i++));
    mixed.set(key, position++ % 2 ? inf : nan);
    sets.push_back({narrow(key) + " not finite", mixed, false});
  }

  for (std::size_t n = 0; n < sets.size(); ++n) {
    const NamedSet& s = sets[n];
    const std::string what = s.what + " (set " + std::to_string(n) + ")";
    auto garment = fresh();
    garment->setBasePoint({25.0, -40.0, 0.0});
    for (const auto& [key, value] : s.set) garment->setMeasurement(key, value);

    if (s.finiteValues) {
      NamedPoints points;
      garment->calculator()->namedPoints(points);
      for (const auto& [name, at] : points) EXPECT_TRUE(isFinite(at)) << what << " " << narrow(name.str());
    }

    ZcGiRecordingWorldDraw draw;
    EXPECT_NO_THROW(garment->worldDraw(&draw)) << what;
    expectFiniteDrawing(draw, what);

    ZcDbVoidPtrArray exploded;
    EXPECT_NO_THROW(garment->explode(exploded)) << what;
    for (void* item : exploded) {
      auto* entity = static_cast<ZcDbEntity*>(item);
      ZcGiRecordingWorldDraw drawn;
      entity->worldDraw(&drawn);
      expectFiniteDrawing(drawn, what + " exploded");
      delete entity;
    }
  }
}
