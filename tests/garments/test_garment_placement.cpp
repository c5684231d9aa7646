// Every garment over the family tables (garment_family.h): a garment placed
// anywhere draws the picture it draws at the origin, moved there. Its shipped
// set, that set with each key at 0 in turn (the value a new garment starts
// with, and the one an automation client leaves where it sets nothing), and
// its first key alone (a client's first step) give every named point and
// every exploded figure moved by the base point's offset: no point stays
// behind at the drawing's origin.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "garment_family.h"
#include "garment_test_support.h"
#include "ini.h"
#include "zcgi.h"

#ifndef VELMORA_SETTINGS_FILE
#error "VELMORA_SETTINGS_FILE (the shipped settings file) is a setting of the build"
#endif

namespace {

// The section of the shipped settings file, read with the plug-in's reader.
Measurements shippedSection(const wchar_t* section) {
  static const std::string bytes = [] {
    std::ifstream in(VELMORA_SETTINGS_FILE, std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
  }();
  return INI::parse(bytes).measurementsOf(CString(section));
}

// Two bases far apart: the second is the first moved by kOffset.
const ZcGePoint3d kNear(0.0, 0.0, 0.0);
const ZcGeVector3d kOffset(1000.0, 1000.0, 0.0);

// What the exploded entities draw, entity by entity.
std::vector<ZcGiRecordedPrimitive> explodedFigures(const DynamicGridEnt& garment) {
  ZcGiRecordingWorldDraw draw;
  for (const auto& entity : garmenttest::explodedEntities(garment)) entity->worldDraw(&draw);
  return draw.primitives();
}

bool near(const ZcGePoint3d& a, const ZcGePoint3d& b) {
  const double tolerance = 1e-6 * (1.0 + a.asVector().length());
  return a.distanceTo(b) <= tolerance;
}

std::string at(const ZcGePoint3d& p) {
  std::ostringstream out;
  out << "(" << p.x << ", " << p.y << ")";
  return out.str();
}

// The garment of the set at both bases: every named point and every figure
// of the far one is the near one's moved by the offset. Fills `failures`
// with what stayed behind.
void comparePlacements(const std::function<std::unique_ptr<DynamicGridEnt>()>& fresh, const Measurements& set,
                       std::vector<std::string>& failures) {
  auto placed = [&](const ZcGePoint3d& base) {
    auto garment = fresh();
    garment->setBasePoint(base);
    for (const auto& [key, value] : set) garment->setMeasurement(key, value);
    return garment;
  };
  const auto nearGarment = placed(kNear);
  const auto farGarment = placed(kNear + kOffset);

  NamedPoints nearPoints;
  NamedPoints farPoints;
  nearGarment->calculator()->namedPoints(nearPoints);
  farGarment->calculator()->namedPoints(farPoints);
  for (const auto& [name, point] : nearPoints) {
    const ZcGePoint3d moved = farPoints.point(name);
    if (!farPoints.contains(name) || !near(moved, point + kOffset)) {
      failures.push_back("point " + zchost::toUtf8(CString(name).str()) + " at " + at(point) + " and " + at(moved));
    }
  }
  if (farPoints.size() != nearPoints.size()) failures.push_back("another number of points");

  const std::vector<ZcGiRecordedPrimitive> nearFigures = explodedFigures(*nearGarment);
  const std::vector<ZcGiRecordedPrimitive> farFigures = explodedFigures(*farGarment);
  if (nearFigures.size() != farFigures.size()) {
    failures.push_back("exploded into " + std::to_string(nearFigures.size()) + " and " +
                       std::to_string(farFigures.size()) + " figures");
    return;
  }
  for (std::size_t i = 0; i < nearFigures.size(); ++i) {
    const ZcGiRecordedPrimitive& a = nearFigures[i];
    const ZcGiRecordedPrimitive& b = farFigures[i];
    bool same = a.kind == b.kind && a.points.length() == b.points.length() &&
                std::abs(a.radius - b.radius) <= 1e-6 * (1.0 + std::abs(a.radius)) &&
                std::abs(a.sweep - b.sweep) <= 1e-9;
    for (int k = 0; same && k < a.points.length(); ++k) same = near(b.points[k], a.points[k] + kOffset);
    if (!same) {
      failures.push_back("figure " + std::to_string(i) + " from " + (a.points.isEmpty() ? "-" : at(a.points[0])) +
                         " and " + (b.points.isEmpty() ? "-" : at(b.points[0])));
    }
  }
}

}  // namespace

TEST_P(GarmentFamily, EveryPointAndFigureMovesWithTheBasePoint) {
  const GarmentRow& g = GetParam();
  Measurements shipped;
  if (g.section) {
    shipped = shippedSection(g.section);
  } else {
    std::size_t position = 0;
    for (const wchar_t* key : g.keys) shipped.set(key, typicalValue(key, position++));
  }
  ASSERT_FALSE(shipped.isEmpty());

  std::vector<std::pair<std::string, Measurements>> sets = {{"shipped", shipped}};
  for (const wchar_t* key : g.keys) {
    if (shipped.get(key) == 0.0) continue;
    Measurements zeroed = shipped;
    zeroed.set(key, 0.0);
    sets.emplace_back(zchost::toUtf8(key) + " 0", std::move(zeroed));
  }
  // The first step of an automation client: one measurement only.
  Measurements first;
  first.set(g.keys[0], shipped.contains(g.keys[0]) ? shipped.get(g.keys[0]) : 100.0);
  sets.emplace_back("first key only", std::move(first));
  for (const auto& [label, set] : sets) {
    std::vector<std::string> failures;
    comparePlacements([this] { return fresh(); }, set, failures);
    std::string all;
    for (std::size_t i = 0; i < failures.size() && i < 6; ++i) all += "\n  " + failures[i];
    EXPECT_TRUE(failures.empty()) << label << ": " << failures.size() << " stay behind" << all;
  }
}
