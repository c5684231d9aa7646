// The jeans: the worked example, the band's dart and its closing, the
// built-in construction parameters, and the drawing in its order and colours
// with its arcs (what every trouser does alike is in test_trousers_family.cpp).
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <vector>

#include "garment_test_support.h"
#include "jeans.h"
#include "zcdbents.h"

using garmenttest::Counts;
using garmenttest::ExpectedPoint;
using Kind = ZcGiRecordedPrimitive::Kind;

namespace {

// The worked example's points are printed to two decimals.
constexpr double kPrinted = 0.005 + 1e-9;
constexpr double kTol = 1e-6;

const garmenttest::KeyValue kWorkedInput[] = {
    {L"ot", 700},    {L"obt", 980},   {L"ZTv", 1050}, {L"ZUo", 780},  {L"ZKo", 550},  {L"SN", 200},
    {L"a", 20},      {L"DK", 20},     {L"SKT", 140},  {L"PKT", 60},   {L"SKP", 110},  {L"GKP", 60},
    {L"_dt1", 30},   {L"_dt2", 30},   {L"_dt3", -10}, {L"_dt4", 10},  {L"_dt5", 15},  {L"_dt6", -5},
    {L"_dt7", -10},  {L"_dt8", -20},  {L"_dt9", 10},  {L"_dt10", 90}, {L"_dt11", 40}, {L"_bw", 40},
    {L"_bpo", 10},   {L"_bps0", 150},
};

const ExpectedPoint kWorkedPoints[] = {
    {L"T1", 0, -30},          {L"T3", -220, -30},       {L"T4", -23, -30},         {L"B1", -235, -191},
    {L"B2", -294, -191},      {L"B3", -147, -191},      {L"B4", -255, -191},       {L"B5", -351, -191},
    {L"B6", -302.5, -191},    {L"B7", -342.5, -191},    {L"U2", 0, -241},          {L"U3", -330.87, -270},
    {L"U4", -290.87, -270},   {L"K3", -257, -500},      {L"K4", -297, -500},       {L"D2", -57, -1050},
    {L"D4", -277, -1050},     {L"T4'", -17.29, -70},    {L"T5", -216.01, 7.85},    {L"T6", -196.38, 4.00},
    {L"T7", -109.69, -13.00}, {L"T6'", -218.63, -70},   {L"T7'", -120.87, -70},    {L"T7l", -113.95, -12.17},
    {L"T7p", -105.43, -13.84}, {L"T6r", -184.54, 14.40}, {L"T6'r", -217.54, -55.46}, {L"Tx", -147, -5.69},
    {L"FP3", -14.43, -90},    {L"BP1", -60, -80},       {L"BP3", -69.33, -201.33}, {L"BP5", -130, -220},
};

Measurements workedSet() { return garmenttest::setOf(kWorkedInput); }

std::unique_ptr<Jeans> workedJeans(const ZcGePoint3d& base = {0, 0, 0}) {
  return garmenttest::garmentWith<Jeans>(kWorkedInput, base);
}

using JeansConstruction = garmenttest::Construction<Jeans_calculator>;

}  // namespace

// ------------------------------------------------------------- construction

TEST_F(JeansConstruction, WorkedExampleGivesEveryPrintedPointRelativeToTheBasePoint) {
  for (const ZcGePoint3d base : {ZcGePoint3d(0, 0, 0), ZcGePoint3d(250.5, -1200.25, 7)}) {
    calculate(workedSet(), base);
    EXPECT_EQ(points().size(), 50u);
    garmenttest::expectPointsAt(calculator, kWorkedPoints, base, kPrinted);
    EXPECT_NEAR(calculator.dartIntake(), 8.69, kPrinted);
    EXPECT_NEAR(calculator.dartAngle(), -0.15, kPrinted);
  }
}

// The dart stands square on the back waist line, its legs half the intake
// either side of "T7"; closing it turns the band's centre-back part about
// "T7'" so that "T6" comes onto the side-seam leg's line. A negative intake
// turns the other way, with the legs changing sides.
TEST_F(JeansConstruction, TheBandsDartClosesByTurningTheCentreBackPart) {
  for (const double waist : {700.0, 760.0}) {
    Measurements set = workedSet();
    set.set(L"ot", waist);
    calculate(set);
    const double intake = calculator.dartIntake();
    const ZcGeVector3d dart = at(L"T7") - at(L"T7'");
    const ZcGeVector3d waistLine = at(L"T4") - at(L"T6");
    EXPECT_NEAR(dart.dotProduct(waistLine), 0.0, kTol) << waist;
    EXPECT_NEAR(at(L"T7'").y, at(L"T4").y - 40, kTol);
    EXPECT_NEAR((at(L"T7p") - at(L"T7")).dotProduct(waistLine.normal()), intake * 0.5, kTol) << waist;
    EXPECT_NEAR((at(L"T7l") - at(L"T7")).dotProduct(waistLine.normal()), -intake * 0.5, kTol) << waist;
    // The turn by the dart's opening angle carries the centre-back leg onto the other.
    const double opening = (at(L"T7l") - at(L"T7'")).angleTo(at(L"T7p") - at(L"T7'"));
    EXPECT_NEAR(std::abs(calculator.dartAngle()), opening, kTol) << waist;
    EXPECT_EQ(calculator.dartAngle() < 0, intake > 0) << waist;
    EXPECT_NEAR(at(L"T6r").distanceTo(at(L"T7'")), at(L"T6").distanceTo(at(L"T7'")), kTol);
    EXPECT_NEAR(at(L"T6'r").distanceTo(at(L"T7'")), at(L"T6'").distanceTo(at(L"T7'")), kTol);
  }
  EXPECT_LT(calculator.dartIntake(), 0.0);  // the wider waist
}

// Without a band the band's lower line runs through "T4" itself; without a
// pocket depth the pocket's opening points coincide.
TEST_F(JeansConstruction, ABandOrPocketWithoutDepthCollapsesOntoItsLine) {
  Measurements set = workedSet();
  set.set(L"_bw", 0.0);
  set.set(L"GKP", 0.0);
  calculate(set);
  EXPECT_EQ(at(L"T4'"), at(L"T4"));
  EXPECT_EQ(at(L"FPc"), at(L"FP1"));
  EXPECT_EQ(at(L"FP2"), at(L"FP1"));
}

// ------------------------------------------------------------- measurement set

// The fifteen construction parameters are built in and the section cannot
// change them; it supplies the body measurements. The readers start there.
TEST(JeansMeasurements, BuiltInParametersWinOverTheSectionAlsoWhenRead) {
  const garmenttest::KeyValue builtIn[] = {
      {L"_dt1", 30}, {L"_dt2", 30}, {L"_dt3", -10}, {L"_dt4", 10},  {L"_dt5", 15},  {L"_dt6", -5},  {L"_dt7", -10},
      {L"_dt8", -20}, {L"_dt9", 10}, {L"_dt10", 90}, {L"_dt11", 40}, {L"_dt12", 15}, {L"_bw", 40},  {L"_bpo", 10},
      {L"_bps0", 150}};
  {
    garmenttest::ScopedSectionDefaults none(L"Other", garmenttest::setOf({{L"ot", 1}}));
    const Jeans_Measurements defaults;
    EXPECT_EQ(defaults.size(), std::size(builtIn));
    for (const auto& [key, value] : builtIn) EXPECT_EQ(defaults.get(key), value) << CString(key).str();
  }
  garmenttest::ScopedSectionDefaults section(L"Jeans", garmenttest::setOf({{L"_dt10", 5}, {L"ot", 700}}));
  EXPECT_EQ(Jeans_Measurements().get(L"_dt10"), 90);
  EXPECT_EQ(Jeans_Measurements().get(L"ot"), 700);

  // A record that ends after the base point: every key from the starting set.
  Jeans source;
  source.setBasePoint({5, 5, 0});
  std::vector<ZcDbDxfItem> items = garmenttest::dxfItemsOf(source);
  items.resize(items.size() - Jeans::filingKeys().size());
  ZcDbDxfFiler filer(items);
  Jeans read;
  ASSERT_EQ(read.dxfInFields(&filer), Zcad::eOk);
  EXPECT_EQ(read.measurementValue(L"_dt10"), 90);
  EXPECT_EQ(read.measurementValue(L"ot"), 700);
  EXPECT_EQ(read.measurementValue(L"obt"), 0);
}

// ------------------------------------------------------------- drawing

// Layer 1 the 17 construction lines; layer 2 the front's 8 lines, its crotch
// arc, the pocket line and arc; layer 3 the open dart, 13 lines, the crotch
// arc and the 5 pocket lines; each in its layer's colour.
TEST(JeansDrawing, LayersComeInTheirOrderAndColours) {
  auto jeans = workedJeans();
  struct Run {
    int colour;
    Kind kind;
    int count;
  };
  const Run runs[] = {{1, Kind::kPolyline, 17}, {2, Kind::kPolyline, 8}, {2, Kind::kArc3Points, 1},
                      {2, Kind::kPolyline, 1},  {2, Kind::kArc3Points, 1}, {3, Kind::kPolyline, 16},
                      {3, Kind::kArc3Points, 1}, {3, Kind::kPolyline, 5}};
  const std::map<int, int> perColour = garmenttest::primitivesPerLayerColour(*jeans);
  EXPECT_EQ(perColour, (std::map<int, int>{{1, 17}, {2, 11}, {3, 22}}));
  ZcGiRecordingWorldDraw draw;
  ASSERT_TRUE(jeans->worldDraw(&draw));
  const std::vector<ZcGiRecordedPrimitive>& drawn = draw.primitives();
  std::size_t next = 0;
  for (const Run& run : runs) {
    for (int i = 0; i < run.count; ++i, ++next) {
      ASSERT_LT(next, drawn.size());
      EXPECT_EQ(drawn[next].kind, run.kind) << next;
      EXPECT_EQ(drawn[next].color.colorIndex(), run.colour) << next;
    }
  }
  EXPECT_EQ(next, drawn.size());

  jeans->setLayer3Visible(0);
  EXPECT_EQ(garmenttest::explodedBy(*jeans), (Counts{.lines = 26, .arcs = 2}));
  jeans->setMeasurement(L"GKP", 0.0);  // the pocket's arc has no points of its own
  EXPECT_EQ(garmenttest::explodedBy(*jeans), (Counts{.lines = 26, .arcs = 1}));

  garmenttest::expectPointLabels<Jeans_sketch>(
      workedSet(), {L"T",   L"T1",  L"T2",  L"T3",  L"T4",  L"T4'", L"T5",  L"T6",  L"T6r", L"T6'", L"T6'r", L"T7",
                    L"T7'", L"T7l", L"T7p", L"B",   L"B1",  L"B2",  L"B3",  L"B4",  L"B5",  L"B6",  L"B7",   L"U",
                    L"U1",  L"U2",  L"U3",  L"U4",  L"K",   L"K1",  L"K1'", L"K2",  L"K3",  L"K4",  L"D",    L"D1",
                    L"D1'", L"D2",  L"D3",  L"D4",  L"BP1", L"BP2", L"BP3", L"BP4", L"BP5", L"FP1", L"FP2",  L"FP3",
                    L"FPc"});
}

// The crotch arcs leave "B1" towards "T3" and "B4" towards "T6" and end at the
// crotch points; the pocket opening is the quarter circle of radius GKP about
// "FPc" from "FP1" to "FP2".
TEST(JeansDrawing, CrotchArcsLeaveTheCentreLinesAndThePocketIsAQuarterCircle) {
  auto jeans = workedJeans({-40, 60, 0});
  GridCalculator& calc = *jeans->calculator();
  std::vector<const ZcDbArc*> arcs;
  const auto exploded = garmenttest::explodedEntities(*jeans);
  for (const auto& e : exploded) {
    if (const ZcDbArc* arc = ZcDbArc::cast(e.get())) arcs.push_back(arc);
  }
  ASSERT_EQ(arcs.size(), 3u);
  struct Crotch {
    const ZcDbArc* arc;
    const wchar_t* start;
    const wchar_t* end;
    const wchar_t* towards;
  };
  for (const Crotch& c : {Crotch{arcs[0], L"B1", L"U4", L"T3"}, Crotch{arcs[2], L"B4", L"U3", L"T6"}}) {
    SCOPED_TRACE(CString(c.start).str());
    const ZcGePoint3d centre = c.arc->center();
    EXPECT_NEAR(centre.distanceTo(calc.point(c.start)), c.arc->radius(), kTol);
    EXPECT_NEAR(centre.distanceTo(calc.point(c.end)), c.arc->radius(), kTol);
    EXPECT_NEAR((calc.point(c.start) - centre).dotProduct((calc.point(c.towards) - calc.point(c.start)).normal()), 0.0,
                kTol);
  }
  const ZcDbArc& pocket = *arcs[1];
  EXPECT_NEAR(pocket.center().distanceTo(calc.point(L"FPc")), 0.0, kTol);
  EXPECT_NEAR(pocket.radius(), 60.0, kTol);
  EXPECT_NEAR(std::remainder(pocket.endAngle() - pocket.startAngle(), 2 * M_PI), M_PI / 2, kTol);
}
