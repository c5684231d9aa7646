// The bell skirt: its construction from the worked example, the flare of its
// wedges (also for a wedge without length), its default set, its drawing with
// the two wedge colours, and the entity's colours and explode (what every
// skirt does alike is in test_skirt_family.cpp).
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <vector>

#include "bell_skirt.h"
#include "garment_test_support.h"
#include "zcgi.h"

using garmenttest::ExpectedPoint;
using garmenttest::Format;

namespace {

using Kind = ZcGiRecordedPrimitive::Kind;

Measurements workedExample() {
  return garmenttest::setOf({{L"ZW", 1680}, {L"ot", 700}, {L"ob", 1000}, {L"dk1", 0}, {L"dk2", 100},
                           {L"_dt1", 10}, {L"_dt2", 10}, {L"_dt3", 10}, {L"_dt4", 10}});
}

// hipDepth 210, halfHipWidth 510, backHipWidth 245, L = 420, a = 100 / 420.
const ExpectedPoint kWorkedExample[] = {
    {L"Ty", 0, 0},                {L"By", 0, -210},           {L"Bx", -510, -210},
    {L"Tx", -510, 0},             {L"B", -245, -210},         {L"T", -245, 10},
    {L"B1", -122.5, -210},        {L"B2", -377.5, -210},      {L"Ty'", -122.5, 0},
    {L"Tx'", -377.5, 0},          {L"Ty''", -122.5, -140},    {L"Tx''", -377.5, -70},
    {L"Ty'l", -144.1667, 0},      {L"Ty'p", -100.8333, 0},    {L"Tx'l", -388.3333, 0},
    {L"Tx'p", -366.6667, 0},      {L"Tl", -287.5, 10},        {L"Tp", -202.5, 10},
    {L"S1l", -510, -630},         {L"S1ll", -609.0579, -618.1514}, {L"S1pp", -278.4421, -618.1514},
    {L"S4p", 0, -630},            {L"S4pp", 99.0579, -618.1514},   {L"Dy", 101.9335, -630},
    {L"Dx", -611.9335, -630},
};

// Each flare arc: about a hip point, from the hem point straight below it to
// a swung-out hem point.
const wchar_t* const kFlares[][3] = {
    {L"Bx", L"S1l", L"S1ll"}, {L"B2", L"S2l", L"S1pp"}, {L"B2", L"S2l", L"S2ll"}, {L"B", L"S3l", L"S2pp"},
    {L"B", L"S3l", L"S3ll"},  {L"B1", L"S4l", L"S3pp"}, {L"B1", L"S4l", L"S4ll"}, {L"By", L"S4p", L"S4pp"},
};


using BellConstruction = garmenttest::Construction<Skirt_Bell_calculator>;

}  // namespace

TEST_F(BellConstruction, WorkedExampleGivesEveryPointRelativeToTheBasePoint) {
  for (const ZcGePoint3d base : {ZcGePoint3d(0, 0, 0), ZcGePoint3d(120.5, -33.25, 4)}) {
    calculate(workedExample(), base);
    EXPECT_EQ(calculator.hipDepth(), 210.0);
    EXPECT_EQ(calculator.halfHipWidth(), 510.0);
    EXPECT_EQ(calculator.backHipWidth(), 245.0);
    EXPECT_EQ(calculator.wedgeLength(), 420.0);
    EXPECT_EQ(calculator.sideIntake(), 85.0);
    EXPECT_EQ(calculator.dartIntake(), 65.0);
    EXPECT_NEAR(calculator.flareAngle(), 100.0 / 420.0, 1e-12);
    garmenttest::expectPointsAt(calculator, kWorkedExample, base);
    EXPECT_EQ(points().size(), 33u);
  }
}

TEST_F(BellConstruction, EveryFlareArcHasTheWideningAsItsLength) {
  for (const double dk2 : {100.0, 37.5, 0.0}) {
    Measurements set = workedExample();
    set.set(L"dk2", dk2);
    calculate(set);
    for (const auto& flare : kFlares) {
      const ZcGeVector3d straight = at(flare[1]) - at(flare[0]);
      const ZcGeVector3d swung = at(flare[2]) - at(flare[0]);
      EXPECT_NEAR(straight.length(), 420.0, 1e-9) << CString(flare[1]).str();
      EXPECT_NEAR(swung.length(), 420.0, 1e-9) << CString(flare[2]).str();
      EXPECT_NEAR(straight.angleTo(swung) * 420.0, dk2, 1e-6) << CString(flare[2]).str();
      // Without widening the swung-out point is the one straight below.
      if (dk2 == 0.0) {
        EXPECT_NEAR(at(flare[2]).distanceTo(at(flare[1])), 0.0, 1e-9);
      }
    }
  }
}

// A wedge without length (the skirt ends at the hip line) or with a length
// that is not a number has no flare arc: the angle is 0 instead of a division
// by zero (or one beyond the range of numbers for a wedge of almost no
// length), and no point of a wedge without length turns into NaN; the outer
// seams then stay vertical, so Dx and Dy lie straight below Bx and By.
TEST_F(BellConstruction, WedgeWithoutLengthHasNoFlareAndNoNaN) {
  Measurements set = workedExample();
  set.set(L"dk1", -420.0);  // skirt length 210: L = 0
  calculate(set);
  EXPECT_EQ(calculator.wedgeLength(), 0.0);
  EXPECT_EQ(calculator.flareAngle(), 0.0);
  for (const auto& [name, p] : points()) EXPECT_TRUE(garmenttest::isFinite(p)) << name.str();
  EXPECT_EQ(at(L"S1ll"), at(L"Bx"));
  EXPECT_EQ(at(L"S4pp"), at(L"By"));
  EXPECT_NEAR(at(L"Dy").distanceTo(ZcGePoint3d(0, -630, 0)), 0.0, 1e-9);
  EXPECT_NEAR(at(L"Dx").distanceTo(ZcGePoint3d(-510, -630, 0)), 0.0, 1e-9);

  for (const double length : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
    set.set(L"dk1", length);
    calculate(set);
    EXPECT_EQ(calculator.flareAngle(), 0.0) << length;
  }
  // A wedge so short that the angle is beyond the range of numbers.
  set.set(L"ZW", 0.0);
  set.set(L"dk1", 1e-320);
  calculate(set);
  ASSERT_GT(calculator.wedgeLength(), 0.0);
  EXPECT_EQ(calculator.flareAngle(), 0.0);
  for (const auto& [name, p] : points()) EXPECT_TRUE(garmenttest::isFinite(p)) << name.str();
}

TEST_F(BellConstruction, AbsentKeysReadAsZero) {
  calculate(Measurements(), ZcGePoint3d(5, 5, 0));
  for (const auto& [name, p] : points()) EXPECT_TRUE(garmenttest::isFinite(p)) << name.str();
  EXPECT_EQ(at(L"By"), ZcGePoint3d(5, 5, 0));
}

// ------------------------------------------------------------- default set

TEST(BellDefaults, BuiltInValuesStayAndTheSectionAddsTheRest) {
  const garmenttest::ScopedSectionDefaults section(kSkirtBellSection,
                                                 garmenttest::setOf({{L"_dt1", 20.0}, {L"ZW", 1700.0}}));
  const Skirt_Bell_Measurements set;
  for (const wchar_t* key : {L"_dt1", L"_dt2", L"_dt3", L"_dt4"}) EXPECT_EQ(set.get(key), 10.0);
  EXPECT_EQ(set.get(L"ZW"), 1700.0);
  EXPECT_EQ(set.size(), 5u);
}

// ------------------------------------------------------------- drawing

namespace {

ZcCmColor indexColor(Adesk::UInt16 index) {
  ZcCmColor colour;
  colour.setColorIndex(index);
  return colour;
}

std::vector<ZcGiRecordedPrimitive> drawn(Skirt_Bell_sketch& sketch, const ZcGiRecordingWorldDraw& worldDraw,
                                         bool layer1, bool layer2, bool layer3) {
  return garmenttest::drawnThrough(sketch, worldDraw, workedExample(), {layer1, layer2, layer3});
}

int countKind(const std::vector<ZcGiRecordedPrimitive>& primitives, std::size_t from, std::size_t to, Kind kind) {
  int n = 0;
  for (std::size_t i = from; i < to; ++i) n += primitives[i].kind == kind ? 1 : 0;
  return n;
}

}  // namespace

TEST(BellDrawing, SketchStartsWithTheBellsColours) {
  ZcGiRecordingWorldDraw worldDraw;
  Skirt_Bell_sketch sketch(&worldDraw);
  EXPECT_EQ(sketch.layer1Color().colorIndex(), 0);
  EXPECT_EQ(sketch.layer2Color().colorIndex(), 21);
  EXPECT_EQ(sketch.wedge2Color().colorIndex(), 11);
  EXPECT_EQ(sketch.layer3Color().colorIndex(), 152);
  EXPECT_EQ(sketch.wedge4Color().colorIndex(), 140);
}

TEST(BellDrawing, EachWedgeIsSevenLinesAndTwoArcsInItsOwnColour) {
  ZcGiRecordingWorldDraw worldDraw;
  Skirt_Bell_sketch sketch(&worldDraw);
  sketch.setLayer1Color(indexColor(7));
  sketch.setLayer2Color(indexColor(41));
  sketch.setWedge2Color(indexColor(12));
  sketch.setLayer3Color(indexColor(142));
  sketch.setWedge4Color(indexColor(141));
  const auto primitives = drawn(sketch, worldDraw, true, true, true);
  ASSERT_EQ(primitives.size(), 9u + 18u + 18u);
  // The construction lines, then wedges 1 to 4, nine elements each.
  const Adesk::UInt16 colours[] = {7, 41, 12, 142, 141};
  for (std::size_t i = 0; i < 9; ++i) {
    EXPECT_EQ(primitives[i].kind, Kind::kPolyline);
    EXPECT_EQ(primitives[i].color.colorIndex(), 7);
  }
  for (std::size_t wedge = 0; wedge < 4; ++wedge) {
    const std::size_t from = 9 + wedge * 9;
    EXPECT_EQ(countKind(primitives, from, from + 9, Kind::kPolyline), 7) << wedge;
    EXPECT_EQ(countKind(primitives, from, from + 9, Kind::kArc3Points), 2) << wedge;
    for (std::size_t i = from; i < from + 9; ++i) {
      EXPECT_EQ(primitives[i].color.colorIndex(), colours[wedge + 1]) << wedge << " " << i;
    }
  }
  // Wedge 1's hem: the arc about Bx from S1ll, the straight piece, the arc to S1pp.
  EXPECT_NEAR(primitives[9 + 5].points[0].distanceTo(ZcGePoint3d(-609.0579, -618.1514, 0)), 0.0, 1e-4);
  EXPECT_NEAR(primitives[9 + 7].points[2].distanceTo(ZcGePoint3d(-278.4421, -618.1514, 0)), 0.0, 1e-4);
}

TEST(BellDrawing, OnlyTheFrontWhenOnlyLayerTwoIsVisible) {
  ZcGiRecordingWorldDraw worldDraw;
  Skirt_Bell_sketch sketch(&worldDraw);
  EXPECT_EQ(drawn(sketch, worldDraw, false, true, false).size(), 18u);
}

// Drawing a wedge without length (or a skirt length that is not a number)
// passes no non-finite coordinate to the world draw.
TEST(BellDrawing, NoNonFinitePointReachesTheWorldDraw) {
  for (const double dk1 : {-420.0, std::numeric_limits<double>::quiet_NaN()}) {
    ZcGiRecordingWorldDraw worldDraw;
    Skirt_Bell_sketch sketch(&worldDraw);
    Measurements set = workedExample();
    set.set(L"dk1", dk1);
    sketch.setMeasurements(set);
    sketch.draw();
    sketch.drawPointNames();
    EXPECT_FALSE(worldDraw.primitives().empty());
    for (const auto& p : worldDraw.primitives()) {
      for (const ZcGePoint3d& q : p.points) EXPECT_TRUE(garmenttest::isFinite(q)) << dk1;
      EXPECT_TRUE(std::isfinite(p.radius) && std::isfinite(p.sweep)) << dk1;
    }
  }
}

TEST(BellDrawing, PointNamesLabelFourteenPoints) {
  garmenttest::expectPointLabels<Skirt_Bell_sketch>(workedExample(), {L"T", L"Tx", L"Tx'", L"Tx''", L"Ty", L"Ty'",
                                                                    L"Ty''", L"B", L"Bx", L"By", L"B1", L"B2",
                                                                    L"Dy", L"Dx"});
}

// ------------------------------------------------------------- entity

namespace {

std::unique_ptr<Skirt_Bell> filledSkirt() {
  auto skirt = std::make_unique<Skirt_Bell>();
  skirt->setBasePoint({12.5, -3.0, 0.25});
  double value = 1.0;
  for (const wchar_t* key : Skirt_Bell::filingKeys()) {
    skirt->setMeasurement(key, workedExample().get(key) + value);
    value += 0.125;
  }
  return skirt;
}

#if defined(__GNUC__) || defined(__clang__)
// The byte offset of a virtual operation in its class's primary table: the
// Itanium form of a pointer to a virtual member is 1 + that offset.
template <typename Member>
std::ptrdiff_t tableOffset(Member member) {
  struct Parts {
    std::ptrdiff_t ptr;
    std::ptrdiff_t adj;
  } parts;
  static_assert(sizeof(Member) == sizeof(Parts));
  std::memcpy(&parts, &member, sizeof parts);
  EXPECT_EQ(parts.ptr & 1, 1) << "not virtual";
  return parts.ptr - 1;
}
#endif

}  // namespace

TEST(BellEntity, WedgeColourOperationsFollowTheEntityBaseInTheirFrozenOrder) {
#if defined(__GNUC__) || defined(__clang__)
  const std::ptrdiff_t last = tableOffset(&DynamicGridEnt::setLayer3Color);
  const std::ptrdiff_t first = tableOffset(&Skirt_Bell::wedge2Color);
  const std::ptrdiff_t slot = static_cast<std::ptrdiff_t>(sizeof(void*));
  EXPECT_GT(first, last);
  EXPECT_EQ(tableOffset(&Skirt_Bell::setWedge2Color), first + slot);
  EXPECT_EQ(tableOffset(&Skirt_Bell::wedge4Color), first + 2 * slot);
  EXPECT_EQ(tableOffset(&Skirt_Bell::setWedge4Color), first + 3 * slot);
#else
  GTEST_SKIP() << "table offsets are read in the Itanium form only";
#endif
}

TEST(BellEntity, WedgeColoursStartAtTheirDefaultsAndShowInTheNextDraw) {
  Skirt_Bell skirt;
  EXPECT_EQ(skirt.wedge2Color().colorIndex(), 11);
  EXPECT_EQ(skirt.wedge4Color().colorIndex(), 140);
  for (const wchar_t* key : Skirt_Bell::filingKeys()) skirt.setMeasurement(key, workedExample().get(key));

  const int before = skirt.graphicsModifiedCount();
  skirt.setWedge2Color(indexColor(3));
  EXPECT_EQ(skirt.graphicsModifiedCount(), before + 1);
  skirt.setWedge4Color(indexColor(5));
  EXPECT_EQ(skirt.graphicsModifiedCount(), before + 2);
  EXPECT_EQ(skirt.wedge2Color().colorIndex(), 3);
  EXPECT_EQ(skirt.wedge4Color().colorIndex(), 5);

  ZcGiRecordingWorldDraw worldDraw;
  ASSERT_TRUE(skirt.worldDraw(&worldDraw));
  const auto& primitives = worldDraw.primitives();
  ASSERT_EQ(primitives.size(), 45u);
  EXPECT_EQ(primitives[9].color.colorIndex(), skirt.layer2Color().colorIndex());
  EXPECT_EQ(primitives[18].color.colorIndex(), 3);
  EXPECT_EQ(primitives[27].color.colorIndex(), skirt.layer3Color().colorIndex());
  EXPECT_EQ(primitives[36].color.colorIndex(), 5);
}

TEST(BellEntity, ExplodeGivesTheVisibleLayersAsEntities) {
  auto skirt = filledSkirt();
  skirt->setLayer1Visible(0);
  Zcad::ErrorStatus status = Zcad::eNotApplicable;
  EXPECT_EQ(garmenttest::explodedBy(*skirt, &status), (garmenttest::Counts{.lines = 28, .arcs = 8}));
  EXPECT_EQ(status, Zcad::eOk);
}

// The wedge colours are not filed: a skirt read from a drawing has the defaults.
TEST(BellFiling, ReadsBackWithDefaultWedgeColours) {
  for (Format format : {Format::kDwg, Format::kDxf}) {
    SCOPED_TRACE(garmenttest::formatName(format));
    const auto source = filledSkirt();
    source->setWedge2Color(indexColor(1));
    source->setWedge4Color(indexColor(2));
    Skirt_Bell copy;
    ASSERT_EQ(garmenttest::fileInto(format, *source, copy), Zcad::eOk);
    EXPECT_EQ(copy.wedge2Color().colorIndex(), 11);
    EXPECT_EQ(copy.wedge4Color().colorIndex(), 140);
  }
}
