// The simple blouse: its construction at the standard size (every point
// worked by hand from the steps), the values the rules name, the sleeve cap
// that cannot be built (the construction stops in the calculator, keeping
// what it stored, and nothing is drawn), what each layer draws and in which
// colour, the labels, and the fourth layer that nothing copies, files or draws.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "arc_tools.h"
#include "blouse_simple.h"
#include "garment_test_support.h"
#include "geometry.h"
#include "uige.h"
#include "zcdbents.h"

using garmenttest::ExpectedPoint;
using garmenttest::KeyValue;

namespace {

constexpr double kTol = 1e-4;

// The standard size of the shipped settings.
const KeyValue kStandard[] = {{L"ZWo", 1680}, {L"opx", 920},  {L"ot", 700},   {L"obt", 980},  {L"RvRv", 400},
                              {L"RX1", 30},   {L"RvN", 600},  {L"SDR", 150},  {L"dK1", 20},   {L"dK2", 40},
                              {L"dK3", 150},  {L"dK4", 20},   {L"_dt4", 10},  {L"_dt5", 20},  {L"_dt6", 20},
                              {L"_dt9", 15},  {L"_dt11", 15}, {L"_dt15", 10}, {L"_dt22", 30}, {L"_dt25", 20},
                              {L"_dt26", 20}, {L"_dt29", 5}};

Measurements standard() { return garmenttest::setOf(kStandard); }
Measurements standardWith(std::initializer_list<KeyValue> changes) { return garmenttest::setOf(kStandard, changes); }

// Worked by hand from the steps at the standard size, relative to "Sy".
const ExpectedPoint kStandardPoints[] = {
    {L"Sy", 0.0000, 0.0000},        {L"B", 0.0000, -630.0000},       {L"L", 0.0000, -84.0000},
    {L"P", 0.0000, -176.0000},      {L"T", 0.0000, -420.0000},       {L"By", -10.0000, -630.0000},
    {L"Ly", -1.3333, -84.0000},     {L"Py", -2.7937, -176.0000},     {L"Ty", -6.6667, -420.0000},
    {L"S", -66.0000, 0.0000},       {L"Sv", -66.0000, 20.0000},      {L"Svp", -66.0000, 15.0000},
    {L"L2", -106.0000, 0.0000},     {L"Pc", -186.7937, -176.0000},   {L"PL", -278.7937, -176.0000},
    {L"P1", -248.1270, -176.0000},  {L"T1", -248.1270, -420.0000},   {L"B1", -248.1270, -630.0000},
    {L"Lc", -186.7937, -84.0000},   {L"Ac", -186.7937, 0.0000},      {L"Tc", -186.7937, -420.0000},
    {L"Bc", -186.7937, -630.0000},  {L"L1", -94.0635, -84.0000},     {L"A", -186.7937, -20.0000},
    {L"Rv", -201.7937, -20.0000},   {L"Rvp", -124.1973, 0.0000},     {L"C", -186.7937, -137.0000},
    {L"C1", -186.7937, -137.0000},  {L"L3", -186.7937, -99.0000},    {L"T1p", -248.1270, -420.0000},
    {L"Dy", -9.0473, -569.9811},    {L"D1", -248.1270, -566.1862},   {L"Dyp", -248.1270, -566.1862},
    {L"Byp", -248.1270, -630.0000}, {L"P1pp", -248.1270, -176.0000}, {L"P2", -248.1270, -176.0000},
    {L"Pl", -278.7937, -176.0000},  {L"Tl", -278.7937, -420.0000},   {L"T1pp", -248.1270, -420.0000},
    {L"Bl", -278.7937, -630.0000},  {L"B1pp", -248.1270, -630.0000}, {L"Px", -462.7937, -176.0000},
    {L"X", -370.7937, -176.0000},   {L"X1", -370.7937, -176.0000},   {L"Tx", -462.7937, -420.0000},
    {L"Bx", -462.7937, -630.0000},  {L"Ax", -462.7937, 46.0000},     {L"Sx", -462.7937, -30.0000},
    {L"Svpp", -396.7937, 46.0000},  {L"App", -370.7937, 46.0000},    {L"A1", -278.7937, -20.0000},
    {L"A2", -344.7937, 44.4722},    {L"Al", -278.7937, 44.4722},     {L"Rvpp", -225.5720, -29.3594},
    {L"A3", -322.6891, 30.7833},    {L"A4", -370.7937, 36.3049},     {L"Lp", -278.7937, -137.0000},
    {L"To", -453.7937, -420.0000},  {L"Tv", -370.7937, -420.0000},   {L"Bv", -370.7937, -630.0000},
    {L"Dx", -462.7937, -566.1862},  {L"Txpp", -248.1270, -420.0000}, {L"D1pp", -248.1270, -566.1862},
    {L"Dxp", -248.1270, -566.1862}, {L"Bxp", -248.1270, -630.0000},  {L"Sxp", -396.7937, -30.0000},
    {L"G", 200.0000, -176.0000},    {L"R", 200.0000, -58.4096},      {L"N", 200.0000, -658.4096},
    {L"N1", 200.0000, -658.4096},   {L"E", 200.0000, -388.4096},     {L"E2", 220.0000, -388.4096},
    {L"RL", 200.0000, -157.6000},   {L"G1", 360.0479, -58.4096},     {L"E1", 360.0479, -388.4096},
    {L"E3", 340.0479, -388.4096},   {L"P1p", 220.0000, -176.0000},   {L"E4", 220.0000, -388.4096},
    {L"G2", 280.0240, -58.4096},    {L"G3", 240.0120, -58.4096},     {L"G4", 360.0479, -176.0000},
    {L"GL", 220.0060, -108.0048},   {L"G5", 360.0479, -87.8072},     {L"G6", 280.0240, -176.0000},
    {L"N2", 350.0000, -658.4096},   {L"N3", 220.0000, -658.4096},    {L"G2p", 280.0240, -176.0000}};

// The sleeve points a stopped construction still holds, and some it does not.
const wchar_t* const kSleeveHeld[] = {L"G", L"R", L"N", L"N1", L"E", L"E2", L"RL"};
const wchar_t* const kSleeveMissing[] = {L"G1", L"E1", L"E4", L"G5", L"N2", L"G2p"};

class BlouseSimpleConstruction : public garmenttest::Construction<BlouseSimple_calculator> {
 protected:
  bool holds(const wchar_t* name) { return points().contains(name); }
};

}  // namespace

// ------------------------------------------------------------- construction

TEST_F(BlouseSimpleConstruction, StandardSizeGivesEveryPointWorkedByHand) {
  for (const ZcGePoint3d& base : {ZcGePoint3d(0, 0, 0), ZcGePoint3d(-40, 75, 2.5)}) {
    calculate(standard(), base);
    EXPECT_FALSE(calculator.stopped());
    EXPECT_EQ(points().size(), std::size(kStandardPoints));
    garmenttest::expectPointsAt(calculator, kStandardPoints, base, kTol);
  }
}

// The front neck is the back's, 10 wider above a chest of 1000 and 20 wider
// above 1200.
TEST_F(BlouseSimpleConstruction, FrontNeckWidensInTwoStepsOfTheChest) {
  struct Case {
    double opx, added;
  };
  for (const Case& c : {Case{1000, 0}, Case{1000.5, 10}, Case{1200, 10}, Case{1200.5, 20}}) {
    calculate(standardWith({{L"opx", c.opx}}));
    EXPECT_NEAR(calculator.frontNeckWidth() - calculator.backNeckWidth(), c.added, 1e-12) << c.opx;
    EXPECT_NEAR(at(L"Al").x - at(L"A2").x, calculator.backNeckWidth() + c.added, 1e-9) << c.opx;
  }
}

// With every design parameter at 0 the back centre line is vertical; the
// front neck line, the cap height and RvN 0 put their points where the rules
// say; a recalculation gives the same points, and a new hem width moves only
// the hem's end.
TEST_F(BlouseSimpleConstruction, RulesNamedByTheMethodHold) {
  calculate(garmenttest::setOf({{L"ZWo", 1680}, {L"opx", 920}, {L"RvN", 600}, {L"SDR", 150}}));
  EXPECT_EQ(at(L"Sv"), at(L"S"));
  EXPECT_EQ(at(L"Svp"), at(L"S"));
  EXPECT_EQ(at(L"By"), at(L"B"));
  for (const wchar_t* level : {L"L", L"P", L"T"}) {
    EXPECT_EQ(at((std::wstring(level) + L"y").c_str()), at(level)) << level;
  }

  calculate(standard());
  EXPECT_EQ(at(L"Sxp") - at(L"Sx"), ZcGeVector3d(calculator.backNeckWidth(), 0, 0));
  const double cap = calculator.capHeightBase();
  EXPECT_NEAR(at(L"R").y - at(L"G").y, 0.4 * cap, 1e-9);
  EXPECT_NEAR(at(L"G2").y - at(L"G2p").y, 0.4 * cap, 1e-9);
  const NamedPoints first = points();
  calculator.calculate();
  for (const auto& [name, p] : first) EXPECT_EQ(points().point(name), p) << name.str();
  calculate(standardWith({{L"SDR", 170}}));
  for (const auto& [name, p] : first) {
    if (name == L"N2") {
      EXPECT_NEAR(at(L"N2").x - p.x, 20.0, 1e-9);
    } else {
      EXPECT_EQ(points().point(name), p) << name.str();
    }
  }
  calculate(standardWith({{L"RvN", 0}}));
  EXPECT_EQ(at(L"N"), at(L"R"));
}

// The armhole is the sum of four arcs, each measured along the arc it is
// drawn as: the three tangent arcs the shorter way round their circles, the
// back upper arc through its three points. With the neck 40 wider ("_dt5"
// 60) the front shoulder end "Rvpp" lies left of "Lp", the front upper arc
// turns the other way and "Lp" sits at its circle's zero direction: the
// difference of the two angles alone would count that arc negative, and the
// sleeve cap would stand on a third of the armhole.
TEST_F(BlouseSimpleConstruction, ArmholeIsMeasuredAlongTheArcsAsTheyAreDrawn) {
  const ZcGeVector3d alongX(1, 0, 0);
  const ZcGeVector3d alongY(0, 1, 0);
  // The arc leaving start along the direction and ending at end, as drawn.
  const auto tangentArc = [](const ZcGePoint3d& start, const ZcGePoint3d& end, const ZcGeVector3d& direction) {
    const ZcGePoint3d middle = arcMidPoint(start, end, start + direction);
    return curveLengthBetween(ZcGeCircArc2d(start.convert2d(), middle.convert2d(), end.convert2d()), start, end);
  };
  for (const double dt5 : {20.0, 60.0}) {
    SCOPED_TRACE(dt5);
    calculate(standardWith({{L"_dt5", dt5}}));
    ASSERT_FALSE(calculator.stopped());
    const ZcGePoint3d lp = at(L"Lp");
    const ZcGePoint3d p1 = at(L"P1");
    const ZcGePoint3d c1 = at(L"C1");
    const ZcGePoint3d rv = at(L"Rv");
    const ZcGePoint3d bow = ::midPoint(c1, rv) + alongX * (0.9 * rv.distanceTo(at(L"A")));
    const double frontUpper = tangentArc(lp, at(L"Rvpp"), alongY);
    EXPECT_GT(frontUpper, 0.0);
    const double armhole = frontUpper + tangentArc(lp, at(L"P1pp"), -alongY) + tangentArc(p1, c1, alongX) +
                           curveLengthBetween(ZcGeCircArc2d(c1.convert2d(), bow.convert2d(), rv.convert2d()), c1, rv);
    EXPECT_NEAR(calculator.armholeLength(), armhole, 1e-6);
    EXPECT_NEAR(at(L"RL").distanceTo(at(L"G1")), 0.5 * armhole, 1e-6);
  }
}

// A hem narrower than the drop N-N1 has no point at the hem width: N2 is N1.
TEST_F(BlouseSimpleConstruction, HemNarrowerThanItsDropKeepsN2AtN1) {
  calculate(standardWith({{L"_dt27", 90}}));
  EXPECT_NEAR(at(L"N").distanceTo(at(L"N2")), 150.0, 1e-9);
  calculate(standardWith({{L"_dt27", 200}}));
  EXPECT_EQ(at(L"N2"), at(L"N1"));
}

// Where the sleeve cap cannot be built the construction stops in the
// calculator: an armhole arc whose tangent runs along its chord (the body
// height alone), or a cap line above the armhole circle (an armhole without
// width: a chest of 1000 whose tenth the armhole allowance takes back). The
// back, the front and the first sleeve points stay; the rest of the sleeve
// is absent until a construction gets through.
TEST_F(BlouseSimpleConstruction, UnbuildableSleeveCapStopsKeepingThePointsStoredSoFar) {
  for (const Measurements& set :
       {garmenttest::setOf({{L"ZWo", 1680}}), standardWith({{L"opx", 1000}, {L"_dt8", -100}})}) {
    calculate(set, {10, 20, 0});
    EXPECT_TRUE(calculator.stopped());
    EXPECT_EQ(points().size(), std::size(kStandardPoints) - std::size(kSleeveMissing) - 8);
    for (const wchar_t* name : {L"Sy", L"Dyp", L"Rvpp", L"Sxp"}) EXPECT_TRUE(holds(name)) << CString(name).str();
    for (const wchar_t* name : kSleeveHeld) EXPECT_TRUE(holds(name)) << CString(name).str();
    for (const wchar_t* name : kSleeveMissing) EXPECT_FALSE(holds(name)) << CString(name).str();
    EXPECT_EQ(at(L"Sy"), ZcGePoint3d(10, 20, 0));
  }
  calculate(standard());
  EXPECT_FALSE(calculator.stopped());
  EXPECT_TRUE(holds(L"G1"));
  calculate(Measurements());
  EXPECT_FALSE(calculator.stopped());
  EXPECT_TRUE(points().isEmpty());
}

// ------------------------------------------------------------- the entity under a stopped construction

// Setting a measurement, an automation put through the entity base, moving
// a grip, snapping and reading a drawing all go through; the blouse draws
// and explodes into nothing until its construction gets through.
TEST(BlouseSimpleEntity, StoppedConstructionNeverLeavesTheCalculator) {
  BlouseSimple blouse;
  DynamicGridEnt& put = blouse;
  EXPECT_NO_THROW(put.setMeasurement(L"ZWo", 1680));
  const auto* calc = dynamic_cast<const BlouseSimple_calculator*>(blouse.calculator());
  ASSERT_NE(calc, nullptr);
  EXPECT_TRUE(calc->stopped());
  EXPECT_EQ(garmenttest::drawnBy(blouse).total(), 0);
  EXPECT_EQ(garmenttest::explodedBy(blouse).total(), 0);
  ZcGePoint3dArray grips;
  ZcDbIntArray modes, ids;
  EXPECT_EQ(blouse.getGripPoints(grips, modes, ids), Zcad::eOk);
  EXPECT_EQ(grips.length(), 73);
  ZcDbIntArray dragged;
  dragged.append(0);
  EXPECT_NO_THROW(blouse.moveGripPointsAt(dragged, ZcGeVector3d(5, 0, 0)));
  EXPECT_EQ(blouse.basePoint(), ZcGePoint3d(5, 0, 0));
  ZcGePoint3dArray snaps;
  EXPECT_EQ(blouse.getOsnapPoints(ZcDb::kOsModeEnd, 0, {5, 0, 0}, {5, 0, 0}, ZcGeMatrix3d::kIdentity, snaps, ids),
            Zcad::eOk);
  EXPECT_EQ(snaps.length(), 1);

  for (garmenttest::Format format : {garmenttest::Format::kDwg, garmenttest::Format::kDxf}) {
    BlouseSimple read;
    EXPECT_EQ(garmenttest::fileInto(format, blouse, read), Zcad::eOk);
    EXPECT_EQ(read.measurementValue(L"ZWo"), 1680.0);
    EXPECT_EQ(garmenttest::drawnBy(read).total(), 0);
  }
  for (const KeyValue& value : kStandard) put.setMeasurement(value.first, value.second);
  EXPECT_FALSE(calc->stopped());
  EXPECT_EQ(garmenttest::drawnBy(blouse).total(), 67);
}

// ------------------------------------------------------------- drawing

namespace {

std::unique_ptr<BlouseSimple> standardBlouse(const ZcGePoint3d& base = {150, -80, 0}) {
  return garmenttest::garmentWith<BlouseSimple>(kStandard, base);
}

const std::string kLayer1 = std::string(39, 'L') + "C";
const std::string kLayer2 = "LLLAALLLLA";
const std::string kLayer3 = "LLLAALAS";
const std::string kSleeve = std::string(7, 'L') + "SS";

}  // namespace

TEST(BlouseSimpleDrawing, ExplodeGivesEachLayerInItsOrderAndTheSleeveAlways) {
  auto blouse = standardBlouse();
  EXPECT_EQ(garmenttest::explodedKinds(*blouse), kLayer1 + kLayer2 + kLayer3 + kSleeve);
  blouse->setLayer3Visible(0);
  EXPECT_EQ(garmenttest::explodedKinds(*blouse), kLayer1 + kLayer2 + kSleeve);
  blouse->setLayer1Visible(0);
  blouse->setLayer2Visible(0);
  EXPECT_EQ(garmenttest::explodedKinds(*blouse), kSleeve);
  // The circle of radius "RX1" has no figure at 0.
  blouse = standardBlouse();
  blouse->setMeasurement(L"RX1", 0.0);
  EXPECT_EQ(garmenttest::explodedKinds(*blouse), std::string(39, 'L') + kLayer2 + kLayer3 + kSleeve);
  EXPECT_EQ(garmenttest::explodedKinds(BlouseSimple()), "");
}

// The layers arrive in their colours and the sleeve in colour index 11: the
// fourth colour and the fourth flag change nothing drawn.
TEST(BlouseSimpleDrawing, SleeveArrivesInColourElevenWhateverTheFourthLayerHolds) {
  auto blouse = standardBlouse();
  const std::map<int, int> plain = garmenttest::primitivesPerLayerColour(*blouse);
  EXPECT_EQ(plain.at(1), 40);
  EXPECT_EQ(plain.at(2), 10);
  EXPECT_EQ(plain.at(3), 8);  // the spline as one polyline
  EXPECT_EQ(plain.at(11), 9);
  ZcGiRecordingWorldDraw before;
  blouse->worldDraw(&before);
  ZcCmColor red;
  red.setColorIndex(1);
  blouse->setLayer4Color(red);
  blouse->setLayer4Visible(0);
  ZcGiRecordingWorldDraw after;
  blouse->worldDraw(&after);
  ASSERT_EQ(after.primitives().size(), before.primitives().size());
  for (std::size_t i = 0; i < after.primitives().size(); ++i) {
    EXPECT_EQ(after.primitives()[i].color, before.primitives()[i].color) << i;
    EXPECT_EQ(after.primitives()[i].points, before.primitives()[i].points) << i;
  }
}

// The arcs leave their start along +X or +Y or toward their point; the
// back's upper armhole runs through the point bowed out from its chord.
TEST(BlouseSimpleDrawing, ArcsLeaveTheirStartAlongTheirDirection) {
  auto blouse = standardBlouse({0, 0, 0});
  GridCalculator& c = *blouse->calculator();
  const auto p = [&c](const wchar_t* name) { return c.point(name); };
  const ZcGeVector3d x(1, 0, 0), y(0, 1, 0);
  const ZcGePoint3d bowed = ::midPoint(p(L"C1"), p(L"Rv")) + x * (0.9 * c.distance(L"Rv", L"A"));
  const garmenttest::ExpectedArc arcs[] = {{p(L"P1pp"), p(L"Lp"), x},
                                           {p(L"Lp"), p(L"Rvpp"), y},
                                           {p(L"Sx"), p(L"Svpp"), x},
                                           {p(L"P1"), p(L"C1"), x},
                                           {p(L"C1"), p(L"Rv"), {}, bowed},
                                           {p(L"Rvp"), p(L"Sv"), p(L"Svp") - p(L"Rvp")}};
  garmenttest::expectExplodedArcs(*blouse, arcs);
}

TEST(BlouseSimpleDrawing, PointNamesLabelSeventySixPoints) {
  garmenttest::expectPointLabels<BlouseSimple_sketch>(
      standard(),
      {L"Sy",  L"P",   L"L",    L"T",   L"B",    L"Py",   L"Ty",   L"Dy",   L"By",  L"Pc",  L"Tc",  L"Bc",  L"T1",
       L"T1p", L"D1",  L"B1",   L"P1",  L"T1pp", L"D1pp", L"B1pp", L"P1pp", L"Bl",  L"Bv",  L"Bx",  L"Dx",  L"Tl",
       L"Tv",  L"Tx",  L"To",   L"PL",  L"Pl",   L"P2",   L"Px",   L"X",    L"X1",  L"Al",  L"A1",  L"A2",  L"A3",
       L"A4",  L"Ax",  L"App",  L"Svpp", L"Sx",  L"Rvpp", L"S",    L"Sv",   L"A",   L"Ac",  L"L1",  L"L2",  L"L3",
       L"Ly",  L"Lc",  L"Rv",   L"C",   L"C1",   L"R",    L"G",    L"GL",   L"G1",  L"G2",  L"G3",  L"G4",  L"G5",
       L"G6",  L"RL",  L"E",    L"E1",  L"E2",   L"E3",   L"E4",   L"N",    L"N1",  L"N2",  L"N3"});
}

// ------------------------------------------------------------- the fourth layer

// A new simple blouse has the fourth flag 1 and the host's default colour;
// neither its copy nor its assignment takes the source's (the measurements
// they do), and a blouse read from a drawing has the defaults.
TEST(BlouseSimpleEntity, NothingCopiesOrFilesTheFourthLayer) {
  auto source = standardBlouse();
  ZcCmColor blue;
  blue.setColorIndex(5);
  source->setLayer4Color(blue);
  source->setLayer4Visible(0);
  BlouseSimple copy(*source);
  BlouseSimple assigned;
  assigned = *source;
  BlouseSimple fromGrid(static_cast<const DynamicGridEnt&>(*source));
  for (const BlouseSimple* b : {&copy, &assigned, &fromGrid}) {
    EXPECT_EQ(b->layer4Visible(), 1);
    EXPECT_TRUE(b->layer4Color().isByLayer());
    EXPECT_EQ(b->measurementValue(L"SDR"), 150.0);
  }
  EXPECT_EQ(copy.basePoint(), source->basePoint());
  for (garmenttest::Format format : {garmenttest::Format::kDwg, garmenttest::Format::kDxf}) {
    BlouseSimple read;
    ASSERT_EQ(garmenttest::fileInto(format, *source, read), Zcad::eOk);
    EXPECT_EQ(read.layer4Visible(), 1);
    EXPECT_TRUE(read.layer4Color().isByLayer());
  }
}
