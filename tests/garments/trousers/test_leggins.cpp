// The leggings: the construction worked by hand from its steps with the
// stretch reduction, the built-in design parameters, and the two drawn layers
// with their crotch arcs and seams (what every trouser does alike is in
// test_trousers_family.cpp).
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

#include "garment_test_support.h"
#include "leggins.h"
#include "zcdbents.h"

using garmenttest::Counts;
using garmenttest::ExpectedPoint;

namespace {

constexpr double kTol = 1e-6;

const garmenttest::KeyValue kStandard[] = {
    {L"ot", 700},   {L"ob.", 960}, {L"ol", 340},   {L"oh", 220},  {L"ZTv", 1040}, {L"ZUo", 780}, {L"WS", 270},
    {L"WL", 120},   {L"WD", 80},   {L"dK1", 5},    {L"dK2", 20},  {L"dK3", 10},   {L"dT", 30},   {L"Shrink", 0.1},
    {L"_dt1", 30},  {L"_dt2", 10}, {L"_dt3", 20},  {L"_dt4", 30}, {L"_dt5", 10},
};

// Worked by hand from the steps. Stretch factor 0.9: hip 864, calf 306,
// ankle 198, seat height 243. Crotch line 243 below "1", knee line 0.4 x 780
// below it, floor 780 below it, hem 80 above the floor, calf line 120 below
// the knee, hip line 864 / 20 + 30 above the crotch line. Quarter hip 216;
// front crotch 43.2 + 5, back crotch 86.4. "18'" is "18" moved 30 towards
// "7''" and mirrored in the waist line; "20" and "20'" continue "7'"-"19" by
// 20 and then 30; the knee points lie where the inside legs cross the knee line.
const ExpectedPoint kStandardPoints[] = {
    {L"1", 0, 0},
    {L"2", 0, -243},
    {L"3", 0, -555},
    {L"4", 0, -1023},
    {L"5", 0, -943},
    {L"6", 0, -675},
    {L"7", 0, -169.8},
    {L"7'", -216, -169.8},
    {L"7''", 216, -169.8},
    {L"8", 216, -243},
    {L"9", -216, -243},
    {L"10", -216, 0},
    {L"11", 216, 0},
    {L"12", 264.2, -243},
    {L"13", -302.4, -243},
    {L"14", -153, -675},
    {L"15", 153, -675},
    {L"16", -99, -943},
    {L"16'", -109, -943},
    {L"17", 99, -943},
    {L"17'", 109, -943},
    {L"18", 206, 0},
    {L"18'", 207.763728, 29.948109},
    {L"19", -186, 0},
    {L"K18", -194.5, -555},
    {L"K18'", -174.5, -555},
    {L"K19", 183.888889, -555},
    {L"K19'", 163.888889, -555},
    {L"20", -182.520323, 19.694970},
    {L"20'", -177.300808, 49.237425},
    {L"8a", 216, -218.9},
    {L"21", 0, 10},
    {L"21'", 0, 40},
    {L"t13", -302.4, -156.6},
};

std::unique_ptr<Leggins> standardLeggins(const ZcGePoint3d& base = {0, 0, 0}) {
  return garmenttest::garmentWith<Leggins>(kStandard, base);
}

using LegginsConstruction = garmenttest::Construction<Leggins_calculator>;

}  // namespace

// ------------------------------------------------------------- construction

TEST_F(LegginsConstruction, PlacesEveryPointWorkedByHandRelativeToTheBasePoint) {
  for (const ZcGePoint3d base : {ZcGePoint3d(0, 0, 0), ZcGePoint3d(480.5, -90.25, -2)}) {
    calculate(garmenttest::setOf(kStandard), base);
    EXPECT_EQ(points().size(), std::size(kStandardPoints));
    garmenttest::expectPointsAt(calculator, kStandardPoints, base, kTol);
    EXPECT_NEAR(calculator.distance(L"18", L"18'"), 30, kTol);
    EXPECT_NEAR(calculator.distance(L"19", L"20"), 20, kTol);
    EXPECT_NEAR(calculator.distance(L"20", L"20'"), 30, kTol);
  }
}

// Without "Shrink" nothing is reduced; the lengths along the leg never are.
TEST_F(LegginsConstruction, OnlyGirthsAndSeatHeightAreReduced) {
  for (const double shrink : {0.0, 0.1, 0.25}) {
    Measurements set = garmenttest::setOf(kStandard);
    set.set(L"Shrink", shrink);
    calculate(set);
    const double f = 1 - shrink;
    EXPECT_NEAR(at(L"7''").x, 960 * f / 4, kTol) << shrink;
    EXPECT_NEAR(at(L"15").x, 340 * f / 2, kTol) << shrink;
    EXPECT_NEAR(at(L"17").x, 220 * f / 2, kTol) << shrink;
    EXPECT_NEAR(at(L"2").y, -270 * f, kTol) << shrink;
    EXPECT_NEAR(at(L"2").y - at(L"3").y, 312, kTol) << shrink;
    EXPECT_NEAR(at(L"2").y - at(L"4").y, 780, kTol) << shrink;
    EXPECT_NEAR(at(L"5").y - at(L"4").y, 80, kTol) << shrink;
  }
}

// With every design parameter 0 the insets and widenings vanish.
TEST_F(LegginsConstruction, WithoutDesignParametersThePointsFallOnTheFrame) {
  Measurements set = garmenttest::setOf(kStandard);
  for (const wchar_t* key : {L"_dt1", L"_dt2", L"_dt3", L"_dt4", L"_dt5"}) set.set(key, 0.0);
  calculate(set);
  EXPECT_EQ(at(L"16'"), at(L"16"));
  EXPECT_EQ(at(L"17'"), at(L"17"));
  EXPECT_EQ(at(L"K18'"), at(L"K18"));
  EXPECT_EQ(at(L"K19'"), at(L"K19"));
  EXPECT_EQ(at(L"18"), at(L"11"));
  EXPECT_EQ(at(L"19"), at(L"10"));
  EXPECT_NEAR(at(L"7").y - at(L"2").y, 864.0 / 20, kTol);
}

// ------------------------------------------------------------- measurement set

// The five design parameters are built in and the section cannot change
// them; a reader that cannot take an item keeps the built-in value, and an
// empty record read back gives what was written, not the built-in values.
TEST(LegginsMeasurements, BuiltInParametersWinOverTheSectionAlsoWhenRead) {
  garmenttest::ScopedSectionDefaults section(
      L"Leggins", garmenttest::setOf({{L"ot", 700}, {L"ob.", 960}, {L"_dt3", 99}}));
  const Leggins_Measurements defaults;
  EXPECT_EQ(defaults.size(), 7u);
  EXPECT_EQ(defaults.get(L"ot"), 700);
  for (const auto& [key, value] : {garmenttest::KeyValue{L"_dt1", 30}, {L"_dt2", 10}, {L"_dt3", 20},
                                   {L"_dt4", 30}, {L"_dt5", 10}}) {
    EXPECT_EQ(defaults.get(key), value) << CString(key).str();
  }

  auto source = standardLeggins();
  std::vector<ZcDbDxfItem> items = garmenttest::dxfItemsOf(*source);
  const std::size_t dt3 = items.size() - 3;  // "_dt3" is third from the end
  ASSERT_EQ(std::get<double>(items[dt3].value), 20.0);
  items[dt3] = {ZcDb::kDxfXCoord, ZcGePoint3d(1, 2, 3)};  // not a real: no value for "_dt3"
  ZcDbDxfFiler filer(items);
  Leggins read;
  ASSERT_EQ(read.dxfInFields(&filer), Zcad::eOk);
  EXPECT_EQ(read.measurementValue(L"_dt3"), 20.0);
  EXPECT_EQ(read.measurementValue(L"Shrink"), 0.1);

  Leggins empty;
  Leggins again;
  ASSERT_EQ(garmenttest::fileInto(garmenttest::Format::kDwg, empty, again), Zcad::eOk);
  EXPECT_EQ(again.measurementValue(L"_dt1"), 0.0);
  EXPECT_EQ(again.measurementValue(L"ot"), 0.0);
}

// ------------------------------------------------------------- drawing

// Layer 1 the 17 construction lines; layer 2 the outline: 7 lines, each
// crotch as an arc and a line, the two inside leg seams; layer 3 nothing,
// whatever its flag and colour.
TEST(LegginsDrawing, TwoLayersDrawAndTheThirdStaysEmpty) {
  struct Case {
    garmenttest::Layers layers;
    Counts exploded;
  };
  const Case cases[] = {{garmenttest::onlyLayer(1), {.lines = 17}},
                        {garmenttest::onlyLayer(2), {.lines = 9, .arcs = 2, .splines = 2}},
                        {garmenttest::onlyLayer(3), {}},
                        {{}, {.lines = 26, .arcs = 2, .splines = 2}}};
  for (const Case& c : cases) {
    auto leggins = standardLeggins();
    leggins->setLayer1Visible(c.layers.layer1);
    leggins->setLayer2Visible(c.layers.layer2);
    leggins->setLayer3Visible(c.layers.layer3);
    EXPECT_EQ(garmenttest::explodedBy(*leggins), c.exploded);
  }
  auto leggins = standardLeggins();
  EXPECT_EQ(garmenttest::primitivesPerLayerColour(*leggins), (std::map<int, int>{{1, 17}, {2, 13}}));
  garmenttest::expectPointLabels<Leggins_sketch>(
      garmenttest::setOf(kStandard), {L"1",  L"2",  L"3",   L"4",    L"5",   L"6",    L"7",  L"7'",  L"7''", L"8",
                                      L"9",  L"10", L"11",  L"12",   L"13",  L"14",   L"15", L"16",  L"17",  L"18",
                                      L"18'", L"19", L"K18", L"K18'", L"K19", L"K19'", L"20", L"20'", L"21",  L"21'"});
}

// The back crotch arc runs from "13" to "7'" through the point as far from
// "t13" as "13" is, towards the middle of "13"-"7'"; the front one from "7''"
// to "12" about the point where the hip line meets the front inside leg. The
// inside leg seams run through the narrowed knee points.
TEST(LegginsDrawing, CrotchArcsAndSeamsRunThroughTheirPoints) {
  auto leggins = standardLeggins();
  leggins->setLayer1Visible(0);
  const auto exploded = garmenttest::explodedEntities(*leggins);
  std::vector<const ZcDbArc*> arcs;
  std::vector<const ZcDbSpline*> seams;
  for (const auto& e : exploded) {
    if (const ZcDbArc* arc = ZcDbArc::cast(e.get())) arcs.push_back(arc);
    if (const ZcDbSpline* seam = ZcDbSpline::cast(e.get())) seams.push_back(seam);
  }
  ASSERT_EQ(arcs.size(), 2u);
  ASSERT_EQ(seams.size(), 2u);
  struct Arc {
    const ZcDbArc* arc;
    ZcGePoint3d start, through, end;
  };
  // The points worked by hand: X = (283.042222, -169.8) for the front.
  for (const Arc& a : {Arc{arcs[0], {-302.4, -243, 0}, {-245.784071, -221.865585, 0}, {-216, -169.8, 0}},
                       Arc{arcs[1], {216, -169.8, 0}, {232.018276, -213.288118, 0}, {264.2, -243, 0}}}) {
    for (const ZcGePoint3d& p : {a.start, a.through, a.end}) {
      EXPECT_NEAR(a.arc->center().distanceTo(p), a.arc->radius(), 1e-5);
    }
  }
  const ZcGePoint3d kneePoints[] = {{-174.5, -555, 0}, {163.888889, -555, 0}};
  for (int i = 0; i < 2; ++i) {
    ASSERT_EQ(seams[i]->numFitPoints(), 5);
    ZcGePoint3d knee;
    seams[i]->getFitPointAt(1, knee);
    EXPECT_NEAR(knee.distanceTo(kneePoints[i]), 0.0, 1e-5);
    ZcGeVector3d start, end;
    seams[i]->getFitTangents(start, end);
    EXPECT_TRUE(start.isZeroLength() && end.isZeroLength());
  }
}
