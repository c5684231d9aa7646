// The circle skirts: their constructions, their drawing in three layers through
// both back-ends, and the entities' drawing, defaults and copies (what every
// skirt does alike is in test_skirt_family.cpp).
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "circle_skirts.h"
#include "garment_test_support.h"
#include "zcdbents.h"
#include "zcgi.h"

using garmenttest::ExpectedPoint;

namespace {

using Kind = ZcGiRecordedPrimitive::Kind;

// Loose enough for the expected coordinates below, which are written with four decimals, such as
// 106.5374 for 150.6666795 * sqrt(0.5) = 106.53743.
constexpr double kTol = 1e-4;

// One garment under test: how to make its calculator and sketches.
struct CircleCase {
  // Becomes the suffix of the parameterised test names, so it has to be unique and made of
  // letters, digits or underscores.
  const char* name;
  std::function<std::unique_ptr<GridCalculator>()> calculator;
  // The sketch draws into the given world draw, which therefore has to outlive it.
  std::function<std::unique_ptr<DynamicGrid_sketch>(ZcGiWorldDraw*)> sketch;
  // This sketch appends database entities to the given array instead; whoever owns the array
  // deletes them.
  std::function<std::unique_ptr<DynamicGrid_sketch>(ZcDbVoidPtrArray&)> explodeSketch;
  // Name of the point about which the waist and hem arcs run: "O" for the full and half circle,
  // "T" for the quarter circle.
  const wchar_t* centre;
  // The waist divided by the angle it spans: 710 / (2 pi) = 113.0000096 for the full circle, 710 /
  // pi = 226.0000192 for the half and 710 / (1.5 pi) = 150.6666795 for the quarter. Other sizes
  // scale it linearly.
  double radiusFor710;  // the waist radius for "ot" + "dk" = 710
  // Primitives per layer, in drawing order.
  std::vector<Kind> layer1, layer2, layer3;
};

// Binds the two types into factories that capture nothing, so a test gets a fresh calculator or
// sketch on each call and no state passes from one test to the next.
template <class Calculator, class Sketch>
CircleCase garment(const char* name, const wchar_t* centre, double radius, std::vector<Kind> l1, std::vector<Kind> l2,
                std::vector<Kind> l3) {
  return {name,
          [] { return std::make_unique<Calculator>(); },
          [](ZcGiWorldDraw* wd) { return std::make_unique<Sketch>(wd); },
          [](ZcDbVoidPtrArray& set) { return std::make_unique<Sketch>(set); },
          centre,
          radius,
          std::move(l1),
          std::move(l2),
          std::move(l3)};
}

// Short names for the tables below. The constant does not clash with wide literals such as L"O",
// because there the prefix is part of the literal's own token.
constexpr Kind L = Kind::kPolyline;
constexpr Kind A = Kind::kArc3Points;

// Built once on first use and never changed, so references into it stay valid. The order is fixed:
// the test parameters, the entity table further down and the checks for index 2 (the quarter
// circle) all count on it.
const std::vector<CircleCase>& garments() {
  static const std::vector<CircleCase> all = {
      garment<FullCircle_calculator, FullCircle_Skirt_sketch>("full", L"O", 113.0000096, {L, L},
                                                              {L, L, A, A, A, A}, {}),
      garment<HalfCircle_calculator, HalfCircle_Skirt_sketch>("half", L"O", 226.0000192, {L, L}, {L, L, A, A}, {}),
      garment<QuarterCircle_calculator, QuarterCircle_Skirt_sketch>("quarter", L"T", 150.6666795,
                                                                    {L, L, L, L, L, L, A}, {L, L, A, A},
                                                                    {L, L, A, A}),
  };
  return all;
}

// The defaults give a waist of 700 + 10 = 710, the size for which the radii in the table hold.
Measurements worked(double ot = 700.0, double ds = 600.0, double dk = 10.0) {
  Measurements set;
  set.set(L"ot", ot);
  set.set(L"DS", ds);
  set.set(L"dk", dk);
  return set;
}

// Checks a single point by viewing it as a span of length one. The base is the origin, so the
// expected coordinates are absolute, not relative to a garment's base point.
void expectPoint(const NamedPoints& points, const ExpectedPoint& e) {
  garmenttest::expectPointsAt(points, std::span(&e, 1), ZcGePoint3d::kOrigin, kTol);
}

// Sets both inputs before asking for the points. The calculator keeps them afterwards, so a later
// call on the same one has to replace both, which it does.
NamedPoints pointsOf(GridCalculator& calculator, const Measurements& set, const ZcGePoint3d& base = {}) {
  calculator.setMeasurements(set);
  calculator.setBasePoint(base);
  NamedPoints points;
  calculator.namedPoints(points);
  return points;
}

// Colour indices that tell the layers apart in a recording.
constexpr Adesk::UInt16 kLayerColour[] = {0, 11, 22, 33};

ZcCmColor colourIndex(Adesk::UInt16 index) {
  ZcCmColor colour;
  colour.setColorIndex(index);
  return colour;
}

// Draws the garment with distinct layer colours; the primitives of each layer.
std::vector<std::vector<ZcGiRecordedPrimitive>> drawnLayers(const CircleCase& g, const Measurements& set,
                                                            int visible1 = 1, int visible2 = 1, int visible3 = 1) {
  // Collects what the sketch draws. It is declared before the sketch because the sketch holds a
  // pointer to it and must be destroyed first.
  ZcGiRecordingWorldDraw worldDraw;
  auto sketch = g.sketch(&worldDraw);
  sketch->setMeasurements(set);
  sketch->setLayer1Visible(visible1);
  sketch->setLayer2Visible(visible2);
  sketch->setLayer3Visible(visible3);
  sketch->setLayer1Color(colourIndex(kLayerColour[1]));
  sketch->setLayer2Color(colourIndex(kLayerColour[2]));
  sketch->setLayer3Color(colourIndex(kLayerColour[3]));
  sketch->draw();
  // Four slots let a layer number index directly; slot 0 takes primitives whose colour matches no
  // layer.
  std::vector<std::vector<ZcGiRecordedPrimitive>> layers(4);
  for (const auto& p : worldDraw.primitives()) {
    int layer = 0;
    for (int i = 1; i <= 3; ++i) {
      if (p.color.colorIndex() == kLayerColour[i]) layer = i;
    }
    // An EXPECT rather than an ASSERT, which could not be used in a function returning a value;
    // the stray primitive then lands in slot 0 and the sorting goes on.
    EXPECT_NE(layer, 0) << "a primitive in no layer's colour";
    layers[layer].push_back(p);
  }
  return layers;
}

std::vector<Kind> kindsOf(const std::vector<ZcGiRecordedPrimitive>& primitives) {
  std::vector<Kind> kinds;
  for (const auto& p : primitives) kinds.push_back(p.kind);
  return kinds;
}

// The angle an arc from start through middle to end sweeps about the centre
// (each arc of a circle skirt spans at most a quarter turn).
double sweepAbout(const ZcGePoint3d& centre, const ZcGiRecordedPrimitive& arc) {
  // The middle point is not used: the angle comes from the two ends alone, so an arc of more than
  // half a turn would be measured as its shorter complement.
  const ZcGeVector3d a = arc.points[0] - centre;
  const ZcGeVector3d b = arc.points[2] - centre;
  // The absolute cross product drops the direction of travel, so clockwise and anticlockwise arcs
  // both give an angle from 0 to pi. The two-argument form needs no normalised vectors.
  return std::atan2(std::fabs(a.x * b.y - a.y * b.x), a.x * b.x + a.y * b.y);
}

// The parameter is an index into garments(), not the garment itself, so a test can also tell by
// number which garment it has.
class CircleSkirtGarments : public ::testing::TestWithParam<std::size_t> {
 protected:
  const CircleCase& g() const { return garments()[GetParam()]; }
};

std::string garmentName(const ::testing::TestParamInfo<std::size_t>& info) { return garments()[info.param].name; }

}  // namespace

// ------------------------------------------------------------- constructions

TEST(CircleSkirtConstruction, WorkedExamplePoints) {
  struct Case {
    std::unique_ptr<GridCalculator> calculator;
    std::vector<ExpectedPoint> points;
    // Names that must not be in the result, such as the second side "T2" and "D2" in the half
    // circle.
    std::vector<const wchar_t*> absent;
  };
  // Waist radii of the full, half and quarter circle for a waist of 710. The hem lies 600 further
  // out, so "D" of the full circle is at 113.0000096 + 600 = 713.0000096 below the centre.
  const double rf = 113.0000096, rh = 226.0000192, rq = 150.6666795;
  Case cases[] = {
      {std::make_unique<FullCircle_calculator>(),
       {{L"O", 0, 0}, {L"T", 0, -rf}, {L"D", 0, -713.0000096}, {L"T1", rf, 0}, {L"D1", 713.0000096, 0},
        {L"T2", -rf, 0}, {L"D2", -713.0000096, 0}},
       {}},
      {std::make_unique<HalfCircle_calculator>(),
       {{L"O", 0, 0}, {L"T", 0, -rh}, {L"D", 0, -826.0000192}, {L"T1", rh, 0}, {L"D1", 826.0000192, 0}},
       {L"T2", L"D2"}},
      {std::make_unique<QuarterCircle_calculator>(),
       {{L"T", 0, 0},
        {L"T1", 0, -rq},
        {L"T2", -rq, 0},
        {L"T3", 0, rq},
        {L"T4", -106.5374, 106.5374},
        {L"T5", -139.1979, -57.6576},
        {L"D", 0, -750.6666795},
        {L"D1", -530.8015, 530.8015},
        {L"D2", -693.5256, -287.2677},
        {L"D3", -750.6666795, 0}},
       {L"O"}},
  };
  for (Case& c : cases) {
    const NamedPoints points = pointsOf(*c.calculator, worked());
    // Together with the lookup of each listed name this pins the exact set of points: an
    // additional one would make the sizes differ.
    EXPECT_EQ(points.size(), c.points.size());
    garmenttest::expectPointsAt(points, c.points, ZcGePoint3d::kOrigin, kTol);
    for (const wchar_t* name : c.absent) EXPECT_FALSE(points.contains(name));

    // The whole construction follows the base point, its z included.
    const ZcGePoint3d base(250.0, -40.0, 3.5);
    // The same calculator is used a second time, so this also shows that a new base point replaces
    // the old one rather than adding to it.
    garmenttest::expectPointsAt(pointsOf(*c.calculator, worked(), base), c.points, base, kTol);
  }
}

TEST_P(CircleSkirtGarments, RadiusIsWholeWaistOverTheSpannedAngleAndHemLiesSkirtLengthFurtherOnEachRay) {
  struct Sizes {
    double ot, ds, dk;
  };
  // The last size has no waist at all: the radius is 0 and the waist points fall on the centre.
  const Sizes sizes[] = {{700, 600, 10}, {640.5, 450.25, 0}, {1020, 910, 35.5}, {0, 500, 0}};
  for (const Sizes& s : sizes) {
    auto calculator = g().calculator();
    const NamedPoints points = pointsOf(*calculator, worked(s.ot, s.ds, s.dk));
    const ZcGePoint3d centre = points.point(g().centre);
    // Scales the table radius with the waist. For 1020 + 35.5 = 1055.5 the full circle gets
    // 113.0000096 * 1055.5 / 710, about 167.99.
    const double r = g().radiusFor710 * (s.ot + s.dk) / 710.0;
    for (const auto& [name, p] : points) {
      const CString n(name);
      // The centre has to be skipped before the first letter is read: in the quarter circle it is
      // "T" and would be taken for a waist point.
      if (n == g().centre) continue;
      // The first letter tells the rings apart: "T" points lie on the waist, the others on the
      // hem.
      const double expected = n.str()[0] == L'T' ? r : r + s.ds;
      EXPECT_NEAR(centre.distanceTo(p), expected, kTol) << n.str().c_str() << " ot=" << s.ot;
    }
    // Converting one side to CString compares the text; two plain wide-character pointers would
    // compare addresses.
    const bool quarter = g().centre == CString(L"T");
    // Every hem point "D<i>" lies on the ray of its waist point ("T<i>", or
    // "T1" for "D" in the quarter circle, "T" for "D" in the others).
    const struct {
      const wchar_t* hem;
      const wchar_t* waist;
    } rays[] = {{L"D", quarter ? L"T1" : L"T"}, {L"D1", quarter ? L"T4" : L"T1"}};
    for (const auto& ray : rays) {
      const ZcGePoint3d w = points.point(ray.waist);
      const ZcGePoint3d h = points.point(ray.hem);
      EXPECT_NEAR(w.distanceTo(h), s.ds, kTol);
      // With radius 0 the waist point is the centre itself and the sum below holds for any hem
      // point, so the check would say nothing.
      if (r > 0) {
        // The two distances add up to the whole one only if the waist point lies on the straight
        // line between the centre and the hem point.
        EXPECT_NEAR(centre.distanceTo(w) + w.distanceTo(h), centre.distanceTo(h), kTol);
      }
    }
  }
}

// Only the length is set, so the waist reads as 0 and the radius with it, while the hem keeps its
// distance of 100 from the base point.
TEST(CircleSkirtConstruction, AbsentKeysReadZeroAndTheConstructionNeverFails) {
  QuarterCircle_calculator calculator;
  Measurements onlyLength;
  onlyLength.set(L"DS", 100.0);
  const NamedPoints points = pointsOf(calculator, onlyLength, {5.0, 6.0, 0.0});
  for (const wchar_t* waist : {L"T1", L"T2", L"T3", L"T4", L"T5"}) expectPoint(points, {waist, 5.0, 6.0});
  expectPoint(points, {L"D", 5.0, -94.0});
  expectPoint(points, {L"D3", -95.0, 6.0});
  // The waist points coincide with the centre and give no direction; the hem
  // points still lie on their rays at 135 and 202.5 degrees.
  expectPoint(points, {L"D1", 5.0 - 100.0 * std::sqrt(0.5), 6.0 + 100.0 * std::sqrt(0.5)});
  // 202.5 degrees, halfway between the front edge at 135 and the back edge at 270. "D2" is then
  // expected near (-87.39, -32.27).
  const double seam = 1.125 * std::numbers::pi;
  expectPoint(points, {L"D2", 5.0 + 100.0 * std::cos(seam), 6.0 + 100.0 * std::sin(seam)});
}

// ------------------------------------------------------------- drawing

TEST_P(CircleSkirtGarments, EachLayerDrawsItsFiguresInItsColour) {
  const auto layers = drawnLayers(g(), worked());
  // Comparing the sequence of kinds checks the drawing order as well as the number of figures.
  EXPECT_EQ(kindsOf(layers[1]), g().layer1);
  EXPECT_EQ(kindsOf(layers[2]), g().layer2);
  EXPECT_EQ(kindsOf(layers[3]), g().layer3);
  for (int i = 1; i <= 3; ++i) {
    for (const auto& p : layers[i]) {
      if (p.kind == L) {
        EXPECT_EQ(p.points.length(), 2);
      }
    }
  }
}

TEST_P(CircleSkirtGarments, DrawnWaistArcsAddUpToHalfTheWaist) {
  const Measurements sizes[] = {worked(), worked(655.5, 480.0, 22.25)};
  for (const Measurements& set : sizes) {
    const auto layers = drawnLayers(g(), set);
    auto calculator = g().calculator();
    const ZcGePoint3d centre = pointsOf(*calculator, set).point(g().centre);
    const double waist = set.get(L"ot") + set.get(L"dk");
    const double r = g().radiusFor710 * waist / 710.0;
    double waistLength = 0.0;
    double hemLength = 0.0;
    // Starts at layer 2 because layer 1 of the quarter circle also has an arc, which would be
    // counted on top of the garment's own.
    for (int i = 2; i <= 3; ++i) {
      for (const auto& p : layers[i]) {
        if (p.kind != A) continue;
        // The distance of the start point serves to sort the arc into waist or hem; the two checks
        // that follow make sure the other points share that radius.
        const double radius = centre.distanceTo(p.points[0]);
        EXPECT_NEAR(centre.distanceTo(p.points[1]), radius, kTol);  // an arc about the centre
        EXPECT_NEAR(centre.distanceTo(p.points[2]), radius, kTol);
        (std::fabs(radius - r) < kTol ? waistLength : hemLength) += radius * sweepAbout(centre, p);
      }
    }
    EXPECT_NEAR(waistLength, waist / 2.0, kTol);
    // Waist and hem span the same angle, so their lengths are in the ratio of their radii. For 710
    // and 600 the full circle's drawn hem is 355 * 713 / 113, about 2239.96.
    EXPECT_NEAR(hemLength, waist / 2.0 * (r + set.get(L"DS")) / r, kTol);
  }
}

TEST_P(CircleSkirtGarments, HiddenLayersAreNotDrawnAndEmptySetDrawsNothing) {
  // Layer 3 gets the value 2, not 0: a layer shows only for the value 1. The quarter circle is the
  // case that proves it, as its layer 3 has figures to hide.
  const auto onlyFront = drawnLayers(g(), worked(), 0, 1, 2);
  EXPECT_TRUE(onlyFront[1].empty());
  EXPECT_EQ(kindsOf(onlyFront[2]), g().layer2);
  EXPECT_TRUE(onlyFront[3].empty());

  // Without measurements both the radius and the skirt length are 0, so all points coincide and
  // even the construction lines have no extent to draw.
  const auto nothing = drawnLayers(g(), Measurements());
  for (const auto& layer : nothing) EXPECT_TRUE(layer.empty());
}

TEST_P(CircleSkirtGarments, ExplodeCreatesTheSameFiguresAsDatabaseEntities) {
  ZcDbVoidPtrArray entities;
  {
    // The sketch lives only in this block, so the entities are examined after it is gone and must
    // not depend on it.
    auto sketch = g().explodeSketch(entities);
    sketch->setMeasurements(worked());
    sketch->draw();
  }
  std::vector<Kind> expected = g().layer1;
  expected.insert(expected.end(), g().layer2.begin(), g().layer2.end());
  expected.insert(expected.end(), g().layer3.begin(), g().layer3.end());
  // Has to stop the test on a mismatch, since the loop below indexes both sequences by the same
  // number.
  ASSERT_EQ(entities.length(), static_cast<int>(expected.size()));
  for (int i = 0; i < entities.length(); ++i) {
    auto* entity = static_cast<ZcDbEntity*>(entities[i]);
    EXPECT_TRUE(entity->isKindOf(expected[i] == L ? ZcDbPolyline::desc() : ZcDbArc::desc())) << i;
    delete entity;
  }
}

TEST(CircleSkirtDrawing, QuarterCircleDrawsTheSharedSeamOnceInEachSector) {
  const auto layers = drawnLayers(garments()[2], worked());
  QuarterCircle_calculator calculator;
  const NamedPoints points = pointsOf(calculator, worked());
  const ZcGePoint3d t5 = points.point(L"T5");
  const ZcGePoint3d d2 = points.point(L"D2");
  auto seams = [&](const std::vector<ZcGiRecordedPrimitive>& layer) {
    int n = 0;
    for (const auto& p : layer) {
      // The direction counts too: a seam drawn from "D2" to "T5" would not be found.
      if (p.kind == L && p.points[0].isEqualTo(t5) && p.points[1].isEqualTo(d2)) ++n;
    }
    return n;
  };
  EXPECT_EQ(seams(layers[2]), 1);
  EXPECT_EQ(seams(layers[3]), 1);
  // The front waist arc runs from "T4" to "T5" over 67.5 degrees, the back from "T5" to "T1".
  EXPECT_TRUE(layers[2][3].points[0].isEqualTo(points.point(L"T4")));
  EXPECT_TRUE(layers[2][3].points[2].isEqualTo(t5));
  // 0.375 pi is 67.5 degrees, half of the 135 degrees that the drawn half of the skirt spans.
  EXPECT_NEAR(sweepAbout(points.point(L"T"), layers[2][3]), 0.375 * std::numbers::pi, 1e-9);
  EXPECT_TRUE(layers[3][3].points[0].isEqualTo(t5));
  EXPECT_TRUE(layers[3][3].points[2].isEqualTo(points.point(L"T1")));
}

// The waist arcs shrink to the centre and are left out while the hem arcs keep a radius of 600. As
// the arcs come in waist and hem pairs, half remain: 2 of 4 in the full circle, 1 of 2 in the
// half.
TEST(CircleSkirtDrawing, ZeroWaistDrawsTheHemButNoDegenerateWaistArc) {
  for (const CircleCase& g : garments()) {
    const auto layers = drawnLayers(g, worked(0.0, 600.0, 0.0));
    int arcs = 0;
    for (const auto& p : layers[2]) arcs += p.kind == A;
    for (const auto& p : layers[3]) arcs += p.kind == A;
    int expectedHemArcs = 0;
    for (Kind k : g.layer2) expectedHemArcs += k == A;
    for (Kind k : g.layer3) expectedHemArcs += k == A;
    EXPECT_EQ(arcs, expectedHemArcs / 2) << g.name;
  }
}

TEST_P(CircleSkirtGarments, PointNamesAreTheGarmentsChosenLabels) {
  ZcGiRecordingWorldDraw worldDraw;
  auto sketch = g().sketch(&worldDraw);
  sketch->setMeasurements(worked());
  sketch->drawPointNames();
  std::vector<CString> labels;
  for (const auto& p : worldDraw.primitives()) {
    EXPECT_EQ(p.kind, Kind::kText);
    EXPECT_DOUBLE_EQ(p.height, 10.0);
    // The label's own text is looked up as a point name, which ties the text to the place where it
    // is drawn.
    EXPECT_TRUE(p.points[0].isEqualTo(sketch->point(p.text)));
    labels.push_back(p.text);
  }
  // Shared by the full and half circle. The full circle also constructs "T2" and "D2", and the
  // quarter circle "D3", but these get no label.
  const std::vector<CString> ring = {L"O", L"T", L"T1", L"D", L"D1"};
  const std::vector<CString> quarter = {L"T", L"T1", L"T2", L"T3", L"T4", L"T5", L"D", L"D1", L"D2"};
  EXPECT_EQ(labels, GetParam() == 2 ? quarter : ring);
}

// The values are indices into garments(); a garment added there is tested only when its index is
// added here.
INSTANTIATE_TEST_SUITE_P(Each, CircleSkirtGarments, ::testing::Values(0u, 1u, 2u), garmentName);

// ------------------------------------------------------------- entities

namespace {

// One circle skirt entity, in the order of garments().
struct Entity {
  const char* stem;
  ZcRxObject* (*make)();
};

const Entity kEntities[] = {
    {"full", &makeFullCircleSkirt},
    {"half", &makeHalfCircleSkirt},
    {"quarter", &makeQuarterCircleSkirt},
};

// Takes ownership of the object the factory returns. The cast is unchecked, so the table may name
// only factories whose objects derive from DynamicGridEnt.
std::unique_ptr<DynamicGridEnt> made(const Entity& e) {
  return std::unique_ptr<DynamicGridEnt>(static_cast<DynamicGridEnt*>(e.make()));
}

// The long fraction in "ot" uses nearly the full precision of a double, so a copy that rounds it
// fails an exact comparison.
std::unique_ptr<DynamicGridEnt> filled(const Entity& e, const ZcGePoint3d& base = {31.25, -7.5, 0.0}) {
  auto skirt = made(e);
  skirt->setBasePoint(base);
  skirt->setMeasurement(L"ot", 712.345678901234);
  skirt->setMeasurement(L"DS", 587.25);
  skirt->setMeasurement(L"dk", 12.5);
  return skirt;
}

// Starts from an empty set, so its size is the number of keys the entity's calculator holds.
Measurements measurementsOf(const DynamicGridEnt& skirt) {
  Measurements set;
  skirt.calculator()->measurementsInto(set);
  return set;
}

// Defaults for every section while it lives: the circle skirts must not take them.
class DefaultsForEverySection {
 public:
  // Installing the provider returns the one in force before, which the destructor puts back;
  // without that, later tests would read these defaults.
  DefaultsForEverySection() : previous_(setDefaultsProvider(&defaults)) {}
  ~DefaultsForEverySection() { setDefaultsProvider(previous_); }

 private:
  // Ignores the section name and so answers for any section. "ob" is a key the circle skirts do
  // not file, so finding it in a skirt shows that defaults were taken.
  static Measurements defaults(const wchar_t*) {
    return garmenttest::setOf({{L"ot", 1.0}, {L"DS", 2.0}, {L"dk", 3.0}, {L"ob", 96.0}});
  }
  DefaultsProvider previous_;
};

class CircleSkirtEntities : public ::testing::TestWithParam<std::size_t> {
 protected:
  const Entity& e() const { return kEntities[GetParam()]; }
};

std::string entityName(const ::testing::TestParamInfo<std::size_t>& info) { return kEntities[info.param].stem; }

}  // namespace

TEST_P(CircleSkirtEntities, DrawingAndExplodingFollowTheEntitysLayersAndLeaveItUnchanged) {
  auto skirt = filled(e());
  const CircleCase& g = garments()[GetParam()];
  // With layer 1 hidden the recording begins with layer 2, which lets the colour check below count
  // from index 0.
  skirt->setLayer1Visible(0);
  ZcCmColor front;
  front.setColorIndex(5);
  skirt->setLayer2Color(front);

  ZcGiRecordingWorldDraw worldDraw;
  ASSERT_TRUE(skirt->worldDraw(&worldDraw));
  std::vector<Kind> expected = g.layer2;
  expected.insert(expected.end(), g.layer3.begin(), g.layer3.end());
  EXPECT_EQ(kindsOf(worldDraw.primitives()), expected);
  for (std::size_t i = 0; i < g.layer2.size(); ++i) EXPECT_EQ(worldDraw.primitives()[i].color.colorIndex(), 5);

  ZcDbVoidPtrArray pieces;
  ASSERT_EQ(skirt->explode(pieces), Zcad::eOk);
  EXPECT_EQ(pieces.length(), static_cast<int>(expected.size()));
  for (void* piece : pieces) delete static_cast<ZcDbEntity*>(piece);

  // Drawing worked on copies: the entity keeps its three measurements.
  EXPECT_EQ(measurementsOf(*skirt).size(), 3u);
}

TEST_P(CircleSkirtEntities, ReadersTakeNothingFromTheSettingsFile) {
  // In place before the skirts are made, so defaults taken during construction would show as well
  // as those taken while reading.
  DefaultsForEverySection defaults;
  auto source = made(e());
  source->setMeasurement(L"ot", 650.0);  // "DS" and "dk" absent: filed as 0.0
  for (garmenttest::Format format : {garmenttest::Format::kDwg, garmenttest::Format::kDxf}) {
    SCOPED_TRACE(garmenttest::formatName(format));
    auto copy = made(e());
    ASSERT_EQ(garmenttest::fileInto(format, *source, *copy), Zcad::eOk);
    const Measurements held = measurementsOf(*copy);
    EXPECT_EQ(held.size(), 3u);
    EXPECT_FALSE(held.contains(L"ob"));
    EXPECT_EQ(held.get(L"ot"), 650.0);
    // An absent value comes back as 0.0; the installed default would have given 2.0 here and 3.0
    // for "dk".
    EXPECT_EQ(held.get(L"DS"), 0.0);
    EXPECT_EQ(held.get(L"dk"), 0.0);
  }
}

INSTANTIATE_TEST_SUITE_P(Each, CircleSkirtEntities, ::testing::Values(0u, 1u, 2u), entityName);

// ------------------------------------------------------------- quarter circle copies

TEST(QuarterCircleSkirt, MadeFromAnotherGridTakesItsBasePointAndMeasurementsButNotItsLayers) {
  // The source is another garment with its own layer settings, so the checks can tell what is
  // taken over from what is set afresh.
  auto source = filled(kEntities[0], {100.0, 200.0, 0.0});  // a full circle skirt
  source->setLayer2Visible(0);
  ZcCmColor colour;
  colour.setColorIndex(3);
  source->setLayer1Color(colour);
  source->setMeasurement(L"extra", 4.0);

  QuarterCircle_Skirt copy(*source);
  EXPECT_EQ(copy.name(), ZcString(L"QuarterCircle_Skirt"));
  EXPECT_NE(dynamic_cast<QuarterCircle_calculator*>(copy.calculator()), nullptr);
  EXPECT_TRUE(copy.basePoint().isEqualTo(ZcGePoint3d(100.0, 200.0, 0.0)));
  // The three skirt measurements and "extra": keys the quarter circle does not use are copied too.
  EXPECT_EQ(measurementsOf(copy).size(), 4u);
  EXPECT_EQ(copy.measurementValue(L"ot"), 712.345678901234);
  EXPECT_EQ(copy.layer2Visible(), 1);
  // Compared with a newly made skirt, so the test does not depend on which colour the default is.
  EXPECT_EQ(copy.layer1Color().colorIndex(), QuarterCircle_Skirt().layer1Color().colorIndex());

  // Its grid is built about the copied base point: the grips are there.
  ZcGePoint3dArray grips;
  ZcDbIntArray modes, ids;
  ASSERT_EQ(copy.getGripPoints(grips, modes, ids), Zcad::eOk);
  ASSERT_GT(grips.length(), 0);
  NamedPoints points;
  copy.calculator()->namedPoints(points);
  EXPECT_TRUE(points.point(L"T").isEqualTo(ZcGePoint3d(100.0, 200.0, 0.0)));

  // A copy of a quarter circle skirt goes the same way (its own calculator).
  QuarterCircle_Skirt again(copy);
  // Both skirts are alive here, so different addresses mean that they do not share one calculator.
  EXPECT_NE(again.calculator(), copy.calculator());
  EXPECT_EQ(again.measurementValue(L"DS"), 587.25);
}

TEST(QuarterCircleSkirt, AssignmentCopiesTheMeasurementsOnlyAndSelfAssignmentChangesNothing) {
  QuarterCircle_Skirt target;
  target.setBasePoint({-5.0, 5.0, 0.0});
  target.setMeasurement(L"ot", 500.0);
  target.setMeasurement(L"mine", 1.0);
  target.setLayer3Visible(0);

  QuarterCircle_Skirt other;
  other.setBasePoint({300.0, 300.0, 0.0});
  other.setMeasurement(L"ot", 700.0);
  other.setMeasurement(L"dk", 10.0);
  other.setMeasurement(L"DS", 600.0);

  // Kept to show that self-assignment leaves the very same calculator in place instead of building
  // a new one.
  const GridCalculator* before = target.calculator();
  QuarterCircle_Skirt& self = target;
  target = self;
  EXPECT_EQ(target.calculator(), before);
  EXPECT_EQ(target.measurementValue(L"mine"), 1.0);

  target = other;
  EXPECT_NE(dynamic_cast<QuarterCircle_calculator*>(target.calculator()), nullptr);
  EXPECT_TRUE(target.basePoint().isEqualTo(ZcGePoint3d(-5.0, 5.0, 0.0)));
  EXPECT_EQ(target.layer3Visible(), 0);
  EXPECT_EQ(target.measurementValue(L"ot"), 700.0);
  // Reads 0.0 because the key is gone: assignment replaces the whole set and does not merge the
  // two. The count of three confirms it.
  EXPECT_EQ(target.measurementValue(L"mine"), 0.0);
  EXPECT_EQ(measurementsOf(target).size(), 3u);
  // The grid is rebuilt about its own base point.
  NamedPoints points;
  target.calculator()->namedPoints(points);
  // The assigned waist is 700 + 10 = 710, so the hem lies 150.6666795 + 600 below the target's own
  // base point, not below that of the source.
  expectPoint(points, {L"D", -5.0, 5.0 - 750.6666795});
}
