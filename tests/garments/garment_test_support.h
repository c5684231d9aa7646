// What the garment tests share: section defaults installed for a test, the
// construction fixture and the check of a worked example's points, drawing a
// sketch with chosen layers and checking its labels, the figures a drawing
// received in order and the entities a sketch explodes into, garments made
// from a list of values, filing an entity out and reading it back in either
// format, the primitives a world draw or an explode produced (counted by
// kind, in their order, the arcs among them, per layer), the fit data of the
// splines an explode created, and the check that every figure drawn or
// exploded is made of finite numbers.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <cmath>
#include <initializer_list>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "dynamic_grid.h"
#include "finite_numbers.h"
#include "garment_filing.h"
#include "grid_calculator.h"
#include "grid_sketch.h"
#include "measurements.h"
#include "named_points.h"
#include "zcdb.h"
#include "zcdbents.h"
#include "zcgi.h"

namespace garmenttest {

// Installs the given defaults for the named settings-file sections while it
// lives (every other section is empty); the provider installed before comes
// back at the end.
class ScopedSectionDefaults {
 public:
  explicit ScopedSectionDefaults(std::map<std::wstring, Measurements> sections) {
    installed() = std::move(sections);
    previous_ = setDefaultsProvider(&provide);
  }
  ScopedSectionDefaults(const wchar_t* section, Measurements defaults)
      : ScopedSectionDefaults(std::map<std::wstring, Measurements>{{section, std::move(defaults)}}) {}
  ~ScopedSectionDefaults() {
    setDefaultsProvider(previous_);
    installed().clear();
  }
  ScopedSectionDefaults(const ScopedSectionDefaults&) = delete;
  ScopedSectionDefaults& operator=(const ScopedSectionDefaults&) = delete;

 private:
  static std::map<std::wstring, Measurements>& installed() {
    static std::map<std::wstring, Measurements> sections;
    return sections;
  }
  static Measurements provide(const wchar_t* section) {
    const auto found = installed().find(section ? section : L"");
    return found == installed().end() ? Measurements() : found->second;
  }
  DefaultsProvider previous_ = nullptr;
};

// ------------------------------------------------------------- values and constructions

using KeyValue = std::pair<const wchar_t*, double>;

// The set of the values.
inline Measurements setOf(std::span<const KeyValue> values) {
  Measurements set;
  for (const auto& [key, value] : values) set.set(key, value);
  return set;
}
inline Measurements setOf(std::initializer_list<KeyValue> values) {
  return setOf(std::span<const KeyValue>(values.begin(), values.size()));
}
// The set of the values with the changes made after them (each replacing or
// adding its key): a standard size with a few values changed.
inline Measurements setOf(std::span<const KeyValue> values, std::initializer_list<KeyValue> changes) {
  Measurements set = setOf(values);
  for (const auto& [key, value] : changes) set.set(key, value);
  return set;
}

// A new garment of the class at the base point, the values set one by one in
// their order (so that a calculator's rules for a changed value run).
template <class C>
std::unique_ptr<C> garmentWith(std::span<const KeyValue> values, const ZcGePoint3d& base = ZcGePoint3d::kOrigin) {
  auto garment = std::make_unique<C>();
  garment->setBasePoint(base);
  for (const auto& [key, value] : values) garment->setMeasurement(key, value);
  return garment;
}
template <class C>
std::unique_ptr<C> garmentWith(std::initializer_list<KeyValue> values, const ZcGePoint3d& base = ZcGePoint3d::kOrigin) {
  return garmentWith<C>(std::span<const KeyValue>(values.begin(), values.size()), base);
}
// The same with the values of a set, set one by one in name order.
template <class C>
std::unique_ptr<C> garmentWith(const Measurements& values, const ZcGePoint3d& base = ZcGePoint3d::kOrigin) {
  auto garment = std::make_unique<C>();
  garment->setBasePoint(base);
  for (const auto& [key, value] : values) garment->setMeasurement(key, value);
  return garment;
}

// A point of a worked example: its name and its place relative to the base point.
struct ExpectedPoint {
  const wchar_t* name;
  double x, y;
};

// Every expected point is among the points, at the base point moved by its
// place (its z the base point's), to the tolerance.
inline void expectPointsAt(const NamedPoints& points, std::span<const ExpectedPoint> expected,
                           const ZcGePoint3d& base = ZcGePoint3d::kOrigin, double tolerance = 1e-4) {
  for (const ExpectedPoint& e : expected) {
    const std::wstring name = e.name;
    EXPECT_TRUE(points.contains(e.name)) << name;
    const ZcGePoint3d p = points.point(e.name);
    EXPECT_NEAR(p.x, base.x + e.x, tolerance) << name;
    EXPECT_NEAR(p.y, base.y + e.y, tolerance) << name;
    EXPECT_NEAR(p.z, base.z, tolerance) << name;
  }
}
inline NamedPoints pointsOf(GridCalculator& calculator) {
  NamedPoints points;
  calculator.namedPoints(points);
  return points;
}
// The point lies at (x, y) to the tolerance.
inline void expectNearXY(const ZcGePoint3d& actual, double x, double y, double tolerance, const char* what) {
  EXPECT_NEAR(actual.x, x, tolerance) << what;
  EXPECT_NEAR(actual.y, y, tolerance) << what;
}
inline void expectPointsAt(GridCalculator& calculator, std::span<const ExpectedPoint> expected,
                           const ZcGePoint3d& base = ZcGePoint3d::kOrigin, double tolerance = 1e-4) {
  expectPointsAt(pointsOf(calculator), expected, base, tolerance);
}

// A garment's calculator under test: calculate hands it a set (replacing the
// one it held) and the base point, at reads a stored point.
template <class Calculator>
class Construction : public ::testing::Test {
 protected:
  void calculate(Measurements set, const ZcGePoint3d& base = ZcGePoint3d::kOrigin) {
    calculator.replaceMeasurements(std::move(set));
    calculator.setBasePoint(base);
  }
  ZcGePoint3d at(const wchar_t* name) const { return calculator.storedPoint(name); }
  NamedPoints points() { return pointsOf(calculator); }

  Calculator calculator;
};

// ------------------------------------------------------------- sketches

// The layers a drawing shows.
struct Layers {
  bool layer1 = true;
  bool layer2 = true;
  bool layer3 = true;
};
inline Layers onlyLayer(int layer) { return {layer == 1, layer == 2, layer == 3}; }

// Hands the set to the sketch, sets its layer flags and draws: what the
// recording the sketch draws into received.
inline std::vector<ZcGiRecordedPrimitive> drawnThrough(DynamicGrid_sketch& sketch, const ZcGiRecordingWorldDraw& draw,
                                                       Measurements set, Layers layers = {}) {
  sketch.setMeasurements(std::move(set));
  sketch.setLayer1Visible(layers.layer1 ? 1 : 0);
  sketch.setLayer2Visible(layers.layer2 ? 1 : 0);
  sketch.setLayer3Visible(layers.layer3 ? 1 : 0);
  sketch.draw();
  return draw.primitives();
}

// The same through a fresh sketch of the class over a fresh recording.
template <class Sketch>
std::vector<ZcGiRecordedPrimitive> sketched(Measurements set, Layers layers = {}) {
  ZcGiRecordingWorldDraw draw;
  Sketch sketch(&draw);
  return drawnThrough(sketch, draw, std::move(set), layers);
}

// A fresh sketch of the class, given the set, labels exactly the names in
// their order, each a text at its stored point.
template <class Sketch>
void expectPointLabels(Measurements set, const std::vector<std::wstring>& names) {
  ZcGiRecordingWorldDraw draw;
  Sketch sketch(&draw);
  sketch.setMeasurements(std::move(set));
  sketch.drawPointNames();
  const std::vector<ZcGiRecordedPrimitive>& labels = draw.primitives();
  ASSERT_EQ(labels.size(), names.size());
  for (std::size_t i = 0; i < names.size(); ++i) {
    EXPECT_EQ(labels[i].kind, ZcGiRecordedPrimitive::Kind::kText) << names[i];
    EXPECT_EQ(labels[i].text, ZcString(names[i].c_str()));
    EXPECT_EQ(labels[i].points[0], sketch.calculator()->storedPoint(names[i].c_str())) << names[i];
  }
}

// What the recording received, one letter per figure in drawing order: a
// line (L), a three-point arc (A), a curve sampled into a polyline (C: a
// spline or an elliptical arc), a circle (O), a centre-form arc (R), a text (T).
inline std::string figuresOf(const std::vector<ZcGiRecordedPrimitive>& primitives) {
  using Kind = ZcGiRecordedPrimitive::Kind;
  std::string figures;
  for (const ZcGiRecordedPrimitive& p : primitives) {
    switch (p.kind) {
      case Kind::kPolyline: figures += p.points.length() == 2 ? 'L' : 'C'; break;
      case Kind::kArc3Points: figures += 'A'; break;
      case Kind::kCircle: figures += 'O'; break;
      case Kind::kArcCenter: figures += 'R'; break;
      case Kind::kText: figures += 'T'; break;
    }
  }
  return figures;
}

// The centre of the circle through three points of the XY plane (z 0).
inline ZcGePoint3d circumcentre(const ZcGePoint3d& a, const ZcGePoint3d& b, const ZcGePoint3d& c) {
  const double d = 2.0 * (a.x * (b.y - c.y) + b.x * (c.y - a.y) + c.x * (a.y - b.y));
  const double a2 = a.x * a.x + a.y * a.y;
  const double b2 = b.x * b.x + b.y * b.y;
  const double c2 = c.x * c.x + c.y * c.y;
  return {(a2 * (b.y - c.y) + b2 * (c.y - a.y) + c2 * (a.y - b.y)) / d,
          (a2 * (c.x - b.x) + b2 * (a.x - c.x) + c2 * (b.x - a.x)) / d, 0.0};
}

// The entities a sketch of the class creates over the explode back-end from
// the set with the layers shown; deleted with the holder.
class SketchedEntities {
 public:
  template <class Sketch>
  static SketchedEntities of(Measurements set, Layers layers = {}) {
    SketchedEntities held;
    ZcDbVoidPtrArray entities;
    {
      Sketch sketch(entities);
      sketch.setMeasurements(std::move(set));
      sketch.setLayer1Visible(layers.layer1 ? 1 : 0);
      sketch.setLayer2Visible(layers.layer2 ? 1 : 0);
      sketch.setLayer3Visible(layers.layer3 ? 1 : 0);
      sketch.draw();
    }
    for (void* item : entities) held.owned_.emplace_back(static_cast<ZcDbEntity*>(item));
    return held;
  }
  // The first entity of the class E; null when there is none.
  template <class E>
  const E* first() const {
    for (const auto& entity : owned_) {
      if (const E* found = E::cast(entity.get())) return found;
    }
    return nullptr;
  }
  std::size_t size() const { return owned_.size(); }

 private:
  std::vector<std::unique_ptr<ZcDbEntity>> owned_;
};

// The curve runs from the start point to the end point (to the tolerance).
inline void expectRunsFromTo(const ZcDbCurve& curve, const ZcGePoint3d& start, const ZcGePoint3d& end,
                             double tolerance = 1e-4) {
  ZcGePoint3d first;
  ZcGePoint3d last;
  ASSERT_EQ(curve.getStartPoint(first), Zcad::eOk);
  ASSERT_EQ(curve.getEndPoint(last), Zcad::eOk);
  EXPECT_NEAR(first.distanceTo(start), 0.0, tolerance);
  EXPECT_NEAR(last.distanceTo(end), 0.0, tolerance);
}

// True when every end point of the lines is shared by an even number of line
// ends: the lines close into outlines.
inline bool closesUp(std::span<const ZcGiRecordedPrimitive> lines) {
  std::map<std::pair<double, double>, int> ends;
  for (const auto& line : lines) {
    for (int i = 0; i < line.points.length(); ++i) ++ends[{line.points[i].x, line.points[i].y}];
  }
  for (const auto& [point, count] : ends) {
    if (count % 2 != 0) return false;
  }
  return true;
}

// Gives the garment's layers the colour indices 1, 2 and 3 and draws it: how
// many primitives each colour index got.
inline std::map<int, int> primitivesPerLayerColour(DynamicGridEnt& skirt) {
  ZcCmColor colour;
  colour.setColorIndex(1);
  skirt.setLayer1Color(colour);
  colour.setColorIndex(2);
  skirt.setLayer2Color(colour);
  colour.setColorIndex(3);
  skirt.setLayer3Color(colour);
  ZcGiRecordingWorldDraw draw;
  EXPECT_TRUE(skirt.worldDraw(&draw));
  std::map<int, int> byColour;
  for (const auto& p : draw.primitives()) ++byColour[p.color.colorIndex()];
  return byColour;
}

// ------------------------------------------------------------- filing

enum class Format { kDwg, kDxf };

inline const char* formatName(Format format) { return format == Format::kDwg ? "Dwg" : "Dxf"; }

// Files one entity out in the format and reads the data into another.
// Answers the reader's status.
inline Zcad::ErrorStatus fileInto(Format format, const ZcDbEntity& from, ZcDbEntity& into) {
  if (format == Format::kDwg) {
    ZcDbDwgFiler filer;
    EXPECT_EQ(from.dwgOutFields(&filer), Zcad::eOk);
    filer.rewind();
    return into.dwgInFields(&filer);
  }
  ZcDbDxfFiler filer;
  EXPECT_EQ(from.dxfOutFields(&filer), Zcad::eOk);
  filer.rewind();
  return into.dxfInFields(&filer);
}

// The DXF items an entity writes.
inline std::vector<ZcDbDxfItem> dxfItemsOf(const ZcDbEntity& entity) {
  ZcDbDxfFiler filer;
  EXPECT_EQ(entity.dxfOutFields(&filer), Zcad::eOk);
  return filer.items();
}

// Primitives counted by kind.
struct Counts {
  int lines = 0;    // polylines
  int arcs = 0;
  int circles = 0;
  int splines = 0;
  int ellipses = 0;
  int texts = 0;
  int total() const { return lines + arcs + circles + splines + ellipses + texts; }
  bool operator==(const Counts&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Counts& c) {
  return out << "{lines " << c.lines << ", arcs " << c.arcs << ", circles " << c.circles << ", splines " << c.splines
             << ", ellipses " << c.ellipses << ", texts " << c.texts << "}";
}

// What a world draw received.
inline Counts countsOf(const ZcGiRecordingWorldDraw& draw) {
  using Kind = ZcGiRecordedPrimitive::Kind;
  Counts counts;
  for (const ZcGiRecordedPrimitive& p : draw.primitives()) {
    switch (p.kind) {
      case Kind::kPolyline: ++counts.lines; break;
      case Kind::kCircle: ++counts.circles; break;
      case Kind::kArc3Points:
      case Kind::kArcCenter: ++counts.arcs; break;
      case Kind::kText: ++counts.texts; break;
    }
  }
  return counts;
}

// Draws the entity into a fresh recording world draw and counts what it got.
inline Counts drawnBy(ZcDbEntity& entity) {
  ZcGiRecordingWorldDraw draw;
  EXPECT_TRUE(entity.worldDraw(&draw));
  return countsOf(draw);
}

// The entities an explode of the entity created, in their order; the caller owns them.
inline std::vector<std::unique_ptr<ZcDbEntity>> explodedEntities(const ZcDbEntity& entity) {
  ZcDbVoidPtrArray exploded;
  EXPECT_EQ(entity.explode(exploded), Zcad::eOk);
  std::vector<std::unique_ptr<ZcDbEntity>> created;
  for (void* item : exploded) created.emplace_back(static_cast<ZcDbEntity*>(item));
  return created;
}

// Explodes the entity, counts the created entities by kind and deletes them.
// The status of the explode goes to status when given.
inline Counts explodedBy(const ZcDbEntity& entity, Zcad::ErrorStatus* status = nullptr) {
  ZcDbVoidPtrArray exploded;
  const Zcad::ErrorStatus es = entity.explode(exploded);
  if (status) *status = es;
  Counts counts;
  for (void* item : exploded) {
    auto* created = static_cast<ZcDbEntity*>(item);
    if (ZcDbPolyline::cast(created) || ZcDbLine::cast(created)) ++counts.lines;
    else if (ZcDbArc::cast(created)) ++counts.arcs;
    else if (ZcDbCircle::cast(created)) ++counts.circles;
    else if (ZcDbSpline::cast(created)) ++counts.splines;
    else if (ZcDbEllipse::cast(created)) ++counts.ellipses;
    else if (ZcDbMText::cast(created) || ZcDbText::cast(created)) ++counts.texts;
    delete created;
  }
  return counts;
}

// What a garment made by make shows with each layer alone and with none:
// the explode creates the layer's figures (perLayer[0] to [2] for layers 1
// to 3; nothing without a layer), the world draw gets the same figures (a
// spline as one polyline), and with every layer shown each layer's figures
// arrive in that layer's colour.
inline void expectLayerContents(const std::function<std::unique_ptr<DynamicGridEnt>()>& make,
                                const std::array<Counts, 3>& perLayer) {
  for (int layer = 0; layer <= 3; ++layer) {
    SCOPED_TRACE("layer " + std::to_string(layer));
    auto garment = make();
    garment->setLayer1Visible(layer == 1 ? 1 : 0);
    garment->setLayer2Visible(layer == 2 ? 1 : 0);
    garment->setLayer3Visible(layer == 3 ? 1 : 0);
    const Counts expected = layer == 0 ? Counts{} : perLayer[layer - 1];
    EXPECT_EQ(explodedBy(*garment), expected);
    Counts drawn = expected;
    drawn.lines += drawn.splines;
    drawn.splines = 0;
    EXPECT_EQ(drawnBy(*garment), drawn);
  }
  std::map<int, int> byColour;
  for (int layer = 1; layer <= 3; ++layer) {
    if (perLayer[layer - 1].total() > 0) byColour[layer] = perLayer[layer - 1].total();
  }
  auto garment = make();
  EXPECT_EQ(primitivesPerLayerColour(*garment), byColour);
}

// A spline an explode created: its fit points and end tangents.
struct ExplodedSpline {
  std::vector<ZcGePoint3d> fitPoints;
  ZcGeVector3d startTangent;
  ZcGeVector3d endTangent;
};

// Explodes the entity: the fit data of every spline it created, in order
// (the created entities are deleted).
inline std::vector<ExplodedSpline> splinesExplodedBy(const ZcDbEntity& entity) {
  ZcDbVoidPtrArray exploded;
  EXPECT_EQ(entity.explode(exploded), Zcad::eOk);
  std::vector<ExplodedSpline> splines;
  for (void* item : exploded) {
    auto* created = static_cast<ZcDbEntity*>(item);
    if (const ZcDbSpline* spline = ZcDbSpline::cast(created)) {
      ExplodedSpline data;
      for (int i = 0; i < spline->numFitPoints(); ++i) {
        ZcGePoint3d fit;
        spline->getFitPointAt(i, fit);
        data.fitPoints.push_back(fit);
      }
      spline->getFitTangents(data.startTangent, data.endTangent);
      splines.push_back(std::move(data));
    }
    delete created;
  }
  return splines;
}

// The length (radius times sweep) of the circular arc among the entities
// that runs between the two points, either way round; a test failure and 0
// when there is none.
inline double arcLengthBetween(const std::vector<std::unique_ptr<ZcDbEntity>>& entities, const ZcGePoint3d& a,
                               const ZcGePoint3d& b, double tolerance = 1e-6) {
  for (const auto& entity : entities) {
    const ZcDbArc* arc = ZcDbArc::cast(entity.get());
    ZcGePoint3d start;
    ZcGePoint3d end;
    if (!arc || arc->getStartPoint(start) != Zcad::eOk || arc->getEndPoint(end) != Zcad::eOk) continue;
    if ((start.distanceTo(a) < tolerance && end.distanceTo(b) < tolerance) ||
        (start.distanceTo(b) < tolerance && end.distanceTo(a) < tolerance)) {
      return arc->radius() * arc->sweepAngle();
    }
  }
  ADD_FAILURE() << "no arc between (" << a.x << ", " << a.y << ") and (" << b.x << ", " << b.y << ")";
  return 0.0;
}

// The kinds of the entities an explode appends, in their order: L line
// (polyline), A arc, C circle, S spline, E ellipse, T text, ? another; the
// entities are deleted.
inline std::string explodedKinds(const ZcDbEntity& entity) {
  ZcDbVoidPtrArray exploded;
  EXPECT_EQ(entity.explode(exploded), Zcad::eOk);
  std::string kinds;
  for (void* item : exploded) {
    auto* e = static_cast<ZcDbEntity*>(item);
    kinds += ZcDbPolyline::cast(e) ? 'L' : ZcDbArc::cast(e) ? 'A' : ZcDbCircle::cast(e) ? 'C'
             : ZcDbSpline::cast(e) ? 'S' : ZcDbEllipse::cast(e) ? 'E' : ZcDbMText::cast(e) ? 'T' : '?';
    delete e;
  }
  return kinds;
}

// An arc of a drawing: from start to end, leaving start along the direction,
// or (without a direction) passing through the point.
struct ExpectedArc {
  ZcGePoint3d start, end;
  ZcGeVector3d direction;
  ZcGePoint3d through = ZcGePoint3d::kOrigin;
};

// The circular arcs the entity explodes into are the expected ones, in their
// order: each runs from its start to its end, with its centre on the normal
// to its direction at the start (or at its radius from its point).
inline void expectExplodedArcs(const ZcDbEntity& entity, std::span<const ExpectedArc> expected) {
  ZcDbVoidPtrArray exploded;
  ASSERT_EQ(entity.explode(exploded), Zcad::eOk);
  std::vector<std::pair<ZcGePoint3d, double>> arcs;
  for (void* item : exploded) {
    if (const ZcDbArc* arc = ZcDbArc::cast(static_cast<ZcDbEntity*>(item))) {
      arcs.emplace_back(arc->center(), arc->radius());
    }
    delete static_cast<ZcDbEntity*>(item);
  }
  ASSERT_EQ(arcs.size(), expected.size());
  for (std::size_t i = 0; i < arcs.size(); ++i) {
    const auto& [centre, radius] = arcs[i];
    const ExpectedArc& e = expected[i];
    EXPECT_NEAR(centre.distanceTo(e.start), radius, 1e-6) << "arc " << i;
    EXPECT_NEAR(centre.distanceTo(e.end), radius, 1e-6) << "arc " << i;
    if (e.direction.isZeroLength()) {
      EXPECT_NEAR(centre.distanceTo(e.through), radius, 1e-6) << "arc " << i;
    } else {
      EXPECT_NEAR((centre - e.start).dotProduct(e.direction.normal()), 0.0, 1e-6) << "arc " << i;
    }
  }
}

// ------------------------------------------------------------- finite figures

using ::isFinite;

// Every point, radius and sweep the world draw received is made of finite numbers.
inline bool drawsOnlyFinite(const ZcGiRecordingWorldDraw& draw) {
  for (const ZcGiRecordedPrimitive& p : draw.primitives()) {
    for (const ZcGePoint3d& q : p.points) {
      if (!isFinite(q)) return false;
    }
    if (!std::isfinite(p.radius) || !std::isfinite(p.sweep)) return false;
  }
  return true;
}

// Every real and point the entity files (in DXF) is a finite number.
inline bool filesOnlyFinite(const ZcDbEntity& entity) {
  for (const ZcDbDxfItem& item : dxfItemsOf(entity)) {
    if (const auto* real = std::get_if<double>(&item.value); real && !std::isfinite(*real)) return false;
    if (const auto* point = std::get_if<ZcGePoint3d>(&item.value); point && !isFinite(*point)) return false;
  }
  return true;
}

// Draws and explodes the garment: true when both went through and every
// figure of either is made of finite numbers (the exploded entities are
// deleted).
inline bool drawsAndExplodesOnlyFinite(ZcDbEntity& entity) {
  ZcGiRecordingWorldDraw draw;
  entity.worldDraw(&draw);
  bool finite = drawsOnlyFinite(draw);
  ZcDbVoidPtrArray exploded;
  entity.explode(exploded);
  for (void* item : exploded) {
    auto* created = static_cast<ZcDbEntity*>(item);
    finite = filesOnlyFinite(*created) && finite;
    delete created;
  }
  return finite;
}

}  // namespace garmenttest
