// The base blouse: its construction at the standard size (every point worked
// by hand from the steps), the sleeve-cap arc end with the number of degrees
// as its length, the degenerate cases, what each layer draws and in which
// colour, the back neckline, the labels, and the fourth layer's flag and
// colour through the entity's copies and its drawing.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "blouse_base.h"
#include "garment_test_support.h"
#include "zcdbents.h"

using garmenttest::ExpectedPoint;
using garmenttest::KeyValue;

namespace {

constexpr double kTol = 1e-4;
constexpr double kPi = 3.141592653589793;

// The standard size of the shipped settings.
const KeyValue kStandard[] = {
    {L"ZWo", 1680},  {L"ot", 700},     {L"obt", 980},  {L"opx", 920},  {L"SyTy", 410}, {L"SySvXp", 340},
    {L"SySvXpTp", 520}, {L"os", 350}, {L"DB", 620},   {L"SZP", 30},   {L"SZT", 30},   {L"SWB", 15},
    {L"ZPD", 100},   {L"ZTG", 150},    {L"ZTD", 120},  {L"RvNv", 600}, {L"dKopx", 40}, {L"dKobt", 20},
    {L"dKpp", 20},   {L"dK1", 10},     {L"dK3", 10},   {L"dK4", 10},   {L"dK5", 30},   {L"_dt3", 10},
    {L"_dt4", 50},   {L"_dt5", -30},   {L"_dt6", -20}, {L"_dt8", 20},  {L"_dt9", 20},  {L"_dt26", 20},
    {L"_dt27", 100}};

Measurements standard() { return garmenttest::setOf(kStandard); }
Measurements standardWith(std::initializer_list<KeyValue> changes) { return garmenttest::setOf(kStandard, changes); }

// Worked by hand from the steps at the standard size, relative to "S".
const ExpectedPoint kStandardPoints[] = {
    {L"S", 0.0000, 0.0000},         {L"P", 0.0000, -204.0000},        {L"C", 0.0000, -102.0000},
    {L"T", 0.0000, -410.0000},      {L"B", 0.0000, -578.0000},        {L"D", 0.0000, -620.0000},
    {L"T1", -10.0000, -410.0000},   {L"B1", -10.0000, -578.0000},     {L"D1", -10.0000, -620.0000},
    {L"P1", -4.9756, -204.0000},    {L"P2", -179.9756, -204.0000},    {L"P3", -284.9756, -204.0000},
    {L"P4", -504.9756, -204.0000},  {L"P5", -402.9756, -204.0000},    {L"T4", -504.9756, -410.0000},
    {L"T5", -402.9756, -410.0000},  {L"P6", -402.9756, -230.0000},    {L"P7", -504.9756, -230.0000},
    {L"S2", -70.0000, 0.0000},      {L"S3", -70.0000, 20.0000},       {L"P9", -179.9756, -224.0000},
    {L"P10", -284.9756, -224.0000}, {L"S1", -179.9756, 0.0000},       {L"C1", -179.9756, -102.0000},
    {L"B2", -179.9756, -578.0000},  {L"D2", -179.9756, -620.0000},    {L"T2", -179.9756, -410.0000},
    {L"R", -179.9756, -20.0000},    {L"R1", -284.9756, -20.0000},     {L"R2", -190.3131, -23.7599},
    {L"R3", -239.2689, -25.1863},   {L"S4", -352.1692, 35.1767},      {L"S5", -418.8730, 56.4040},
    {L"P8", -500.1726, -199.0688},  {L"S6", -440.1003, -10.2998},     {L"P11", -179.9756, -173.0000},
    {L"P12", -179.9756, -173.0000}, {L"P13", -284.9756, -173.0000},   {L"P16", -232.4756, -224.0000},
    {L"T10", -68.3333, -410.0000},  {L"T5pp", -402.9756, -510.0000},  {L"T10pp", -68.3333, -530.0000},
    {L"T10p", -68.3333, -260.0000}, {L"T5a", -417.9756, -410.0000},   {L"T5b", -387.9756, -410.0000},
    {L"T5p", -402.9756, -250.0000}, {L"T9", -232.4756, -410.0000},    {L"T9a", -247.4756, -410.0000},
    {L"T9b", -217.4756, -410.0000}, {L"T10a", -83.3333, -410.0000},   {L"T10b", -53.3333, -410.0000},
    {L"B3", -284.9756, -578.0000},  {L"B4", -504.9756, -578.0000},    {L"D3", -284.9756, -620.0000},
    {L"D4", -504.9756, -620.0000},  {L"T3", -284.9756, -410.0000},    {L"B5", -232.4756, -578.0000},
    {L"B6", -239.9878, -578.0000},  {L"B7", -224.9634, -578.0000},    {L"D5", -232.4756, -620.0000},
    {L"D6", -239.9878, -620.0000},  {L"D7", -224.9634, -620.0000},    {L"P10pp", 100.0000, -204.0000},
    {L"R4", 100.0000, -21.9720},    {L"N", 100.0000, -631.9720},      {L"N1", 100.0000, -631.9720},
    {L"T6", 100.0000, -417.9860},   {L"T6p", 100.0000, -417.9860},    {L"P14", 100.0000, -153.0000},
    {L"R5", 215.0000, -21.9720},    {L"P10ppp", 215.0000, -204.0000}, {L"R6", 215.0000, -67.4790},
    {L"T7", 215.0000, -417.9860},   {L"T8", 215.0000, -417.9860},     {L"N2", 185.0000, -631.9720},
    {L"R7", 157.5000, -21.9720},    {L"R8", 128.7500, -21.9720},      {L"R9", 114.3750, -87.4860},
    {L"R6p", 215.0000, -67.4790},   {L"P15", 157.5000, -204.0000},    {L"P16pp", 165.5000, -204.0000},
    {L"N3", 165.5000, -631.9720},   {L"Np", 100.0000, -631.9720}};

class BlouseBaseConstruction : public garmenttest::Construction<BlouseBase_calculator> {};

}  // namespace

// ------------------------------------------------------------- construction

TEST_F(BlouseBaseConstruction, StandardSizeGivesEveryPointWorkedByHand) {
  for (const ZcGePoint3d& base : {ZcGePoint3d(0, 0, 0), ZcGePoint3d(150, -80, 5)}) {
    calculate(standard(), base);
    EXPECT_EQ(points().size(), std::size(kStandardPoints));
    garmenttest::expectPointsAt(calculator, kStandardPoints, base, kTol);
  }
}

// The values the rules name: the chest girth extends the back shoulder line
// by 10 at 960, one more for every 40 below; above 1360 R2 falls short of R.
TEST_F(BlouseBaseConstruction, ShoulderExtensionFollowsTheChestGirth) {
  struct Case {
    double opx, extension;
  };
  for (const Case& c : {Case{960, 10}, Case{920, 11}, Case{880, 12}, Case{1360, 0}, Case{1400, -1}}) {
    calculate(standardWith({{L"opx", c.opx}}));
    EXPECT_NEAR(calculator.extensionR2(), c.extension, 1e-12) << c.opx;
    const double beyondR = at(L"S3").distanceTo(at(L"R2")) - at(L"S3").distanceTo(at(L"R"));
    EXPECT_NEAR(beyondR, c.extension, 1e-9) << c.opx;
  }
}

// S5 and P8 are the two ends of one external tangent of the neck circle
// about S4 (radius |S S2|) and the bust circle about P6 (radius |P6 P7|).
TEST_F(BlouseBaseConstruction, NeckAndBustPointsShareOneExternalTangent) {
  calculate(standard());
  const ZcGePoint3d s4 = at(L"S4"), s5 = at(L"S5"), p6 = at(L"P6"), p8 = at(L"P8");
  EXPECT_NEAR(s5.distanceTo(s4), at(L"S").distanceTo(at(L"S2")), 1e-9);
  EXPECT_NEAR(p8.distanceTo(p6), p6.distanceTo(at(L"P7")), 1e-9);
  EXPECT_NEAR((s5 - s4).dotProduct(p8 - s5), 0.0, 1e-6);
  EXPECT_NEAR((p8 - p6).dotProduct(p8 - s5), 0.0, 1e-6);
  // Both circles lie on one side of it: an external tangent.
  const ZcGeVector3d n = (p8 - s5).perpVector();
  EXPECT_GT((s4 - s5).dotProduct(n) * (p6 - p8).dotProduct(n), 0.0);
}

// The arc end P16pp is searched with the central angle of the arc P13-P16
// in degrees as the wanted length. With P14 on the line P10pp-P15 every
// trial turns a quarter of a right angle, so the first radius of the search
// (steps of 0.5) whose eighth of a circle exceeds the length is the answer.
TEST_F(BlouseBaseConstruction, SleeveCapSearchTakesTheDegreesAsItsLength) {
  calculate(standardWith({{L"_dt21", -51.0}}));  // |P10 P13| is 51: P14 on P10pp
  ASSERT_EQ(at(L"P14"), at(L"P10pp"));
  // P13 lies 52.5 left of and 51 above P16: the circle touching the line
  // P9-P16 at P16 has the radius k = (52.5^2 + 51^2) / (2 * 51).
  const double k = (52.5 * 52.5 + 51.0 * 51.0) / 102.0;
  const double degrees = 2.0 * std::asin(std::hypot(52.5, 51.0) / (2.0 * k)) * 180.0 / kPi;
  EXPECT_NEAR(calculator.valueP13P16(), degrees, 1e-9);
  EXPECT_NEAR(degrees, 88.3394, 1e-4);
  // The first multiple of 0.5 above 4 * 88.3394 / pi = 112.48; the angle in
  // radians would have stopped at 2.0.
  garmenttest::expectPointsAt(calculator, std::vector<ExpectedPoint>{{L"P16pp", 212.5, -204.0}}, {}, 1e-9);
}

// Degenerate geometry gives a point of the garment's own for the point
// concerned, and the construction goes on from it with finite points.
TEST_F(BlouseBaseConstruction, DegenerateRulesGiveAPointOfTheGarmentAndGoOn) {
  const ZcGePoint3d base(150, -80, 5);
  // P13 on the line P9-P16: no arc touches the line there, 0 degrees, so no search.
  calculate(standardWith({{L"_dt15", -51.0}}), base);
  EXPECT_EQ(calculator.valueP13P16(), 0.0);
  EXPECT_EQ(at(L"P16pp"), at(L"P14"));  // the start of the arc not measured
  EXPECT_NEAR(at(L"N3").x, at(L"P14").x, 1e-9);  // on the vertical through it
  // The bust circle's radius SySvXp - |S S2| turns negative: no meeting, so
  // S4 is the centre of the circle it was sought on.
  calculate(standardWith({{L"SySvXp", 50.0}}), base);
  EXPECT_EQ(at(L"S4"), at(L"R3"));
  for (const Measurements& set : {standardWith({{L"_dt15", -51.0}}), standardWith({{L"SySvXp", 50.0}})}) {
    calculate(set, base);
    for (const auto& [name, p] : points()) EXPECT_TRUE(garmenttest::isFinite(p)) << name.str();
  }
}

// |N N2| is the hem width |T6 T8| - "dK5" (115 - 30 here); a drop N-N1
// longer than that has no such point: N2 is then N1.
TEST_F(BlouseBaseConstruction, HemNarrowerThanItsDropKeepsN2AtN1) {
  calculate(standardWith({{L"_dt19", 69.0}}));
  EXPECT_NEAR(at(L"N").distanceTo(at(L"N2")), 85.0, 1e-9);
  EXPECT_NEAR(at(L"N2").x - at(L"N1").x, std::sqrt(85.0 * 85.0 - 69.0 * 69.0), 1e-9);
  calculate(standardWith({{L"_dt19", 200.0}}));
  EXPECT_EQ(at(L"N2"), at(L"N1"));
}

TEST_F(BlouseBaseConstruction, WaistGirthMovesNoPoint) {
  calculate(standard());
  const NamedPoints before = points();
  calculate(standardWith({{L"ot", 1234.5}}));
  const NamedPoints after = points();
  ASSERT_EQ(after.size(), before.size());
  for (const auto& [name, p] : before) EXPECT_EQ(after.point(name), p) << name.str();
}

// ------------------------------------------------------------- drawing

namespace {

std::unique_ptr<BlouseBase> standardBlouse(const ZcGePoint3d& base = {150, -80, 0}) {
  return garmenttest::garmentWith<BlouseBase>(kStandard, base);
}

const std::string kLayer1 = std::string(34, 'L');
const std::string kLayer2 = std::string(13, 'L') + "AAA";
const std::string kLayer3 = std::string(11, 'L') + "AE";
const std::string kSleeve = std::string(7, 'L') + "AAAS";

}  // namespace

TEST(BlouseBaseDrawing, ExplodeGivesEachLayerInItsOrderAndTheSleeveAlways) {
  auto blouse = standardBlouse();
  EXPECT_EQ(garmenttest::explodedKinds(*blouse), kLayer1 + kLayer2 + kLayer3 + kSleeve);
  blouse->setLayer2Visible(0);
  EXPECT_EQ(garmenttest::explodedKinds(*blouse), kLayer1 + kLayer3 + kSleeve);
  blouse->setLayer1Visible(0);
  blouse->setLayer3Visible(0);
  EXPECT_EQ(garmenttest::explodedKinds(*blouse), kSleeve);
  // The fourth flag hides nothing: the sleeve is drawn whenever the grid is.
  blouse->setLayer4Visible(0);
  EXPECT_EQ(garmenttest::explodedKinds(*blouse), kSleeve);
  EXPECT_EQ(garmenttest::explodedKinds(BlouseBase()), "");
}

// Layers 1 to 3 arrive in their colours, the sleeve in the fourth colour,
// handed over whole: a true colour stays a true colour.
TEST(BlouseBaseDrawing, SleeveArrivesInTheFourthColourWhole) {
  auto blouse = standardBlouse();
  ZcCmColor sleeve;
  sleeve.setRGB(10, 200, 30);
  blouse->setLayer4Color(sleeve);
  const std::map<int, int> byIndex = garmenttest::primitivesPerLayerColour(*blouse);
  ZcGiRecordingWorldDraw draw;
  ASSERT_TRUE(blouse->worldDraw(&draw));
  int inSleeveColour = 0;
  for (const auto& p : draw.primitives()) inSleeveColour += p.color == sleeve.entityColor() ? 1 : 0;
  // The splines and the elliptical arc reach the world draw as one polyline each.
  EXPECT_EQ(byIndex.at(1), 34);
  EXPECT_EQ(byIndex.at(2), 16);
  EXPECT_EQ(byIndex.at(3), 13);
  EXPECT_EQ(inSleeveColour, 11);
  EXPECT_EQ(draw.primitives().size(), 34u + 16u + 13u + 11u);
  // A new blouse's sleeve arrives in colour index 11.
  blouse = standardBlouse();
  EXPECT_EQ(garmenttest::primitivesPerLayerColour(*blouse).at(11), 11);
}

// Every arc leaves its start along the direction its row gives: the centre
// lies on the normal to that direction at the start.
TEST(BlouseBaseDrawing, ArcsLeaveTheirStartAlongTheirDirection) {
  auto blouse = standardBlouse({0, 0, 0});
  GridCalculator& c = *blouse->calculator();
  const auto p = [&c](const wchar_t* name) { return c.point(name); };
  const garmenttest::ExpectedArc arcs[] = {
      {p(L"S6"), p(L"S4"), p(L"S4") - p(L"S5")},      {p(L"P13"), p(L"R3"), p(L"R1") - p(L"P13")},
      {p(L"P16"), p(L"P13"), p(L"P10") - p(L"P16")},  {p(L"P16"), p(L"P12"), ZcGeVector3d(10, 0, 0)},
      {p(L"R9"), p(L"R7"), p(L"R8") - p(L"R9")},      {p(L"R7"), p(L"R6"), p(L"R5") - p(L"R7")},
      {p(L"P16pp"), p(L"P14"), p(L"P10pp") - p(L"P16pp")}};
  garmenttest::expectExplodedArcs(*blouse, arcs);
}

// The back neckline: the quarter of the ellipse about S + (S3 - S2) with the
// radius |S S2| along X and "_dt8" along Y, from S3 down to S; a back neck
// higher than it is wide is the same quarter with the axes swapped, and one
// without height draws nothing.
TEST(BlouseBaseDrawing, BackNecklineIsAQuarterEllipseFromS3DownToS) {
  for (const double height : {20.0, 90.0, 0.0}) {
    SCOPED_TRACE(height);
    auto blouse = standardBlouse({0, 0, 0});
    blouse->setMeasurement(L"_dt8", height);
    blouse->setLayer1Visible(0);
    blouse->setLayer2Visible(0);
    ZcDbVoidPtrArray exploded;
    ASSERT_EQ(blouse->explode(exploded), Zcad::eOk);
    std::vector<const ZcDbEllipse*> necklines;
    for (void* item : exploded) {
      if (const ZcDbEllipse* e = ZcDbEllipse::cast(static_cast<ZcDbEntity*>(item))) necklines.push_back(e);
    }
    if (height == 0.0) {
      EXPECT_TRUE(necklines.empty());
    } else {
      ASSERT_EQ(necklines.size(), 1u);
      const ZcDbEllipse& neck = *necklines[0];
      EXPECT_NEAR(neck.center().distanceTo(ZcGePoint3d(0, height, 0)), 0.0, 1e-9);
      EXPECT_NEAR(neck.majorRadius(), std::max(70.0, height), 1e-9);
      EXPECT_NEAR(neck.minorRadius(), std::min(70.0, height), 1e-9);
      ZcGePoint3d start, end;
      neck.getStartPoint(start);
      neck.getEndPoint(end);
      EXPECT_NEAR(start.distanceTo(ZcGePoint3d(-70, height, 0)), 0.0, 1e-9);
      EXPECT_NEAR(end.distanceTo(ZcGePoint3d(0, 0, 0)), 0.0, 1e-9);
    }
    for (void* item : exploded) delete static_cast<ZcDbEntity*>(item);
  }
}

TEST(BlouseBaseDrawing, PointNamesLabelSeventyFivePoints) {
  garmenttest::expectPointLabels<BlouseBase_sketch>(
      standard(),
      {L"S",   L"S1",  L"S2",    L"S3",   L"S4",  L"S5",  L"S6",   L"C",     L"C1",   L"P",    L"P1",  L"P2",
       L"P3",  L"P4",  L"P5",    L"P6",   L"P7",  L"P8",  L"P9",   L"P10",   L"P10pp", L"P11", L"P12", L"P13",
       L"P14", L"P15", L"P16",   L"P16pp", L"T",  L"T1",  L"T2",   L"T3",    L"T4",   L"T5",   L"T5a", L"T5b",
       L"T5p", L"T5pp", L"T6",   L"T7",   L"T8",  L"T9",  L"T9a",  L"T9b",   L"T10",  L"T10p", L"T10pp", L"T10a",
       L"T10b", L"B",  L"B1",    L"B2",   L"B3",  L"B4",  L"B5",   L"B6",    L"B7",   L"D",    L"D1",  L"D2",
       L"D3",  L"D4",  L"R",     L"R1",   L"R2",  L"R3",  L"R4",   L"R5",    L"R6",   L"R7",   L"R8",  L"R9",
       L"N",   L"N1",  L"N2"});
}

// ------------------------------------------------------------- the fourth layer

// A new base blouse has the fourth flag 1 and the fourth colour of index 11;
// its copy and its assignment take both (and the measurements), but not the
// first three layers' flags and colours. Neither is filed: a blouse read
// from a drawing has the defaults.
TEST(BlouseBaseEntity, CopiesTakeTheFourthLayerFilingDoesNot) {
  auto source = standardBlouse();
  BlouseBase fresh;
  EXPECT_EQ(fresh.layer4Visible(), 1);
  EXPECT_EQ(fresh.layer4Color().colorIndex(), 11);
  ZcCmColor blue;
  blue.setColorIndex(5);
  source->setLayer4Color(blue);
  source->setLayer4Visible(0);
  source->setLayer2Visible(0);

  BlouseBase copy(*source);
  BlouseBase assigned;
  assigned = *source;
  for (const BlouseBase* b : {&copy, &assigned}) {
    EXPECT_EQ(b->layer4Visible(), 0);
    EXPECT_EQ(b->layer4Color().colorIndex(), 5);
    EXPECT_EQ(b->layer2Visible(), 1);
    EXPECT_EQ(b->measurementValue(L"SyTy"), 410.0);
    EXPECT_NE(b->calculator(), source->calculator());
  }
  EXPECT_EQ(copy.basePoint(), source->basePoint());
  EXPECT_EQ(assigned.basePoint(), ZcGePoint3d::kOrigin);
  EXPECT_EQ(garmenttest::explodedKinds(copy), kLayer1 + kLayer2 + kLayer3 + kSleeve);

  // Reading leaves them as they are: a new blouse keeps its defaults.
  for (garmenttest::Format format : {garmenttest::Format::kDwg, garmenttest::Format::kDxf}) {
    SCOPED_TRACE(garmenttest::formatName(format));
    BlouseBase read;
    ASSERT_EQ(garmenttest::fileInto(format, *source, read), Zcad::eOk);
    EXPECT_EQ(read.measurementValue(L"SyTy"), 410.0);
    EXPECT_EQ(read.layer4Visible(), 1);
    EXPECT_EQ(read.layer4Color().colorIndex(), 11);
    read.setLayer4Visible(3);
    ASSERT_EQ(garmenttest::fileInto(format, *source, read), Zcad::eOk);
    EXPECT_EQ(read.layer4Visible(), 3);
  }
}
