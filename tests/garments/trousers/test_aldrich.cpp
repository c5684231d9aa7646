// The Aldrich trousers: the construction worked by hand from its steps, the
// size classes of the hip girth, degenerate inputs, the drawing per layer and
// its curves (what every trouser does alike is in test_trousers_family.cpp).
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "aldrich_trousers.h"
#include "garment_test_support.h"
#include "geometry.h"
#include "zcdbents.h"

using garmenttest::Counts;
using garmenttest::ExpectedPoint;

namespace {

constexpr double kTol = 1e-6;

// A standard size with the method's usual allowances.
const garmenttest::KeyValue kStandard[] = {
    {L"ot", 700},     {L"ob.", 960},    {L"WB", 200},     {L"WS", 280},     {L"ZTv", 1040},   {L"SN", 220},
    {L"_dt1", 10},    {L"_dt2", 50},    {L"_dt3", 10},    {L"_dt4", 5},     {L"_dt5", 5},     {L"_dt6", 10},
    {L"_dt7", 25},    {L"_dt8", 5},     {L"_dt9", 20},    {L"_dt10", 30},   {L"_dt11", 5},    {L"_dt12", 20},
    {L"_dt13", 20},   {L"_dt14", 120},  {L"_dt15", 20},   {L"_dt16", 100},  {L"_dt17", 20},   {L"_dt18", 100},
    {L"_dt19", 20},   {L"_dt20", 5},    {L"_dt21", 15},   {L"_dt22", 5},    {L"_dt23", 5},    {L"_dt24", 5},
    {L"_dt25", 10},
};

// Worked by hand from the steps. Front: "1"-"5" = 960/12 + 10 = 90, "6"-"8" =
// 240 + 5, "5"-"9" = 60 + 5, "10"-"11" = 175 + 25, half hem 110 - 5, half knee
// 105 + 13 (hip below 1020), knee line (1040 - 280) / 2 - 50 below "1". Back:
// "5"-"16" = 90 / 4, "21" 30 above "20", "21"-"22" = 175 + 42.5, so "22" lies
// sqrt(217.5^2 - 30^2) right of "20"; the darts at a third and two thirds of
// "21"-"22", their apexes square below it. "8'" and "25''" are the side lines
// on the crotch line ("8'" 5 further right); the curve points lie on the
// perpendicular at the middle of their two points; "5'" and "16'" are 30 and
// 42.5 from "5" and "16" at 135 degrees.
const ExpectedPoint kStandardPoints[] = {
    {L"0", 0, 0},
    {L"1", 0, -280},
    {L"2", 0, -200},
    {L"3", 0, -1040},
    {L"4", 0, -610},
    {L"5", -90, -280},
    {L"6", -90, -200},
    {L"7", -90, 0},
    {L"8", 155, -200},
    {L"9", -155, -280},
    {L"10", -80, 0},
    {L"11", 120, 0},
    {L"12", 105, -1040},
    {L"13", 118, -610},
    {L"14", -105, -1040},
    {L"15", -118, -610},
    {L"16", -67.5, -280},
    {L"17", -67.5, -200},
    {L"18", -67.5, 0},
    {L"19", -67.5, -140},
    {L"20", -47.5, 0},
    {L"21", -47.5, 30},
    {L"22", 167.921099, 0},
    {L"23", -187.5, -280},
    {L"24", -187.5, -285},
    {L"25", 192.5, -200},
    {L"26", 125, -1040},
    {L"27", 138, -610},
    {L"28", -125, -1040},
    {L"29", -138, -610},
    {L"30", 24.307033, 20},
    {L"30'", 7.755309, -98.853020},
    {L"30l", 14.402615, 21.379310},
    {L"30p", 34.211451, 18.620690},
    {L"31", 96.114066, 10},
    {L"31'", 82.320963, -89.044184},
    {L"31l", 86.209648, 11.379310},
    {L"31p", 106.018485, 8.620690},
    {L"0'", 0, -100},
    {L"0l", -10, 0},
    {L"0p", 10, 0},
    {L"3'", 0, -1050},
    {L"5'", -111.213203, -258.786797},
    {L"8'", 152.780488, -280},
    {L"9'", -126.562269, -443.885770},
    {L"11'", 142.425152, -99.138098},
    {L"16'", -97.552038, -249.947962},
    {L"22'", 185.173214, -99.390116},
    {L"24'", -147.921013, -445.241431},
    {L"25'", 170.206403, -405.658839},
    {L"25''", 181.865854, -280},
};

std::unique_ptr<BaseTrousers_Aldrich> standardTrousers(const ZcGePoint3d& base = {0, 0, 0}) {
  return garmenttest::garmentWith<BaseTrousers_Aldrich>(kStandard, base);
}

using AldrichConstruction = garmenttest::Construction<BaseTrousers_Aldrich_calculator>;

}  // namespace

// ------------------------------------------------------------- construction

TEST_F(AldrichConstruction, PlacesEveryPointWorkedByHandRelativeToTheBasePoint) {
  for (const ZcGePoint3d base : {ZcGePoint3d(0, 0, 0), ZcGePoint3d(-320.5, 75.25, 3)}) {
    calculate(garmenttest::setOf(kStandard), base);
    EXPECT_EQ(points().size(), std::size(kStandardPoints));
    garmenttest::expectPointsAt(calculator, kStandardPoints, base, kTol);
    EXPECT_NEAR(calculator.distance(L"21", L"22"), 217.5, kTol);
  }
}

// The classes of the hip girth compare strictly: a girth on a bound is in the
// next class.
TEST_F(AldrichConstruction, HipClassesSetTheCrotchCurvesAndTheKnee) {
  struct Case {
    double hip;
    double front;  // "5"-"5'"
    double back;   // "16"-"16'"
    double knee;
  };
  const Case cases[] = {{899.99, 27.5, 40, 13}, {900, 30, 42.5, 13},  {1019.99, 30, 42.5, 13},
                        {1020, 32.5, 45, 15},   {1149.99, 32.5, 45, 15}, {1150, 35, 47.5, 17}};
  for (const Case& c : cases) {
    Measurements set = garmenttest::setOf(kStandard);
    set.set(L"ob.", c.hip);
    calculate(set);
    EXPECT_NEAR(calculator.distance(L"5", L"5'"), c.front, kTol) << c.hip;
    EXPECT_NEAR(calculator.distance(L"16", L"16'"), c.back, kTol) << c.hip;
    EXPECT_EQ(calculator.kneeAllowance(), c.knee) << c.hip;
    EXPECT_NEAR(at(L"13").x - at(L"12").x, c.knee, kTol) << c.hip;
    // Both curve points lie up and to the left of their points, at 135 degrees.
    EXPECT_NEAR(at(L"5'").x - at(L"5").x, -(at(L"5'").y - at(L"5").y), kTol) << c.hip;
  }
}

// Without design parameters the dart points fall on their waist points and
// the back leg on the front; a back waist raise longer than a quarter waist
// plus 42.5 leaves "22" on "20" (no square root of a negative), and a curve
// point between coinciding points stays on them.
TEST_F(AldrichConstruction, DegenerateInputsGiveTheLimitingPoints) {
  Measurements set;
  for (const auto& [key, value] : kStandard) set.set(key, CString(key).str().starts_with(L"_") ? 0.0 : value);
  calculate(set);
  EXPECT_EQ(at(L"10"), at(L"7"));
  EXPECT_EQ(at(L"21"), at(L"20"));
  EXPECT_EQ(at(L"3'"), at(L"3"));
  for (const wchar_t* dart : {L"30'", L"30l", L"30p"}) EXPECT_EQ(at(dart), at(L"30")) << CString(dart).str();
  for (const wchar_t* dart : {L"0'", L"0l", L"0p"}) EXPECT_EQ(at(dart), at(L"0")) << CString(dart).str();
  for (const wchar_t* name : {L"12", L"13", L"14", L"15"}) {
    const std::wstring back = std::to_wstring(std::stoi(name) + 14);
    EXPECT_EQ(at(back.c_str()), at(name)) << back;
  }
  // "8'": where the front side line "13"-"8" crosses the crotch line.
  EXPECT_NEAR(at(L"8'").y, -280, kTol);
  EXPECT_NEAR(distanceToLine(at(L"8'"), at(L"13"), at(L"8")), 0.0, kTol);

  set = garmenttest::setOf(kStandard);
  set.set(L"_dt10", 300);  // longer than 217.5
  calculate(set);
  EXPECT_EQ(at(L"22"), at(L"20"));
  EXPECT_NEAR(calculator.distance(L"21", L"30") * 3, 300, kTol);

  calculate(garmenttest::setOf({{L"_dt23", 5}}));  // "11" and "8" both at the base point
  EXPECT_EQ(at(L"11'"), at(L"11"));
}

// ------------------------------------------------------------- drawing

TEST(AldrichDrawing, EachLayerDrawsItsLinesAndSplinesInItsColour) {
  struct Case {
    int layer;
    Counts exploded;
  };
  for (const Case& c : {Case{1, {.lines = 14}}, Case{2, {.lines = 5, .splines = 3}},
                        Case{3, {.lines = 7, .splines = 4}}}) {
    auto trousers = standardTrousers();
    trousers->setLayer1Visible(c.layer == 1);
    trousers->setLayer2Visible(c.layer == 2);
    trousers->setLayer3Visible(c.layer == 3);
    EXPECT_EQ(garmenttest::explodedBy(*trousers), c.exploded) << "layer " << c.layer;
  }
  auto trousers = standardTrousers();
  EXPECT_EQ(garmenttest::explodedBy(*trousers), (Counts{.lines = 26, .splines = 7}));
  // A spline reaches the world draw as the polyline it draws itself as.
  const std::map<int, int> expected{{1, 14}, {2, 8}, {3, 11}};
  EXPECT_EQ(garmenttest::primitivesPerLayerColour(*trousers), expected);
  garmenttest::expectPointLabels<BaseTrousers_Aldrich_sketch>(
      garmenttest::setOf(kStandard),
      {L"0",  L"1",  L"2",  L"3",   L"4",   L"5",   L"6",   L"7",   L"8",   L"9",   L"10", L"11",
       L"12", L"13", L"14", L"15",  L"16",  L"17",  L"18",  L"19",  L"20",  L"21",  L"22", L"23",
       L"24", L"25", L"26", L"27",  L"28",  L"29",  L"30",  L"31",  L"30'", L"31'", L"0'", L"3'",
       L"5'", L"8'", L"9'", L"11'", L"16'", L"22'", L"24'", L"25'", L"25''"});
}

// The curves run through their named points with the tangents of the method:
// the seams end straight down, the front crotch meets the inside leg square,
// the back crotch ends level.
TEST(AldrichDrawing, CurvesRunThroughTheirPointsWithTheirTangents) {
  auto trousers = standardTrousers({10, 20, 0});
  GridCalculator& calc = *trousers->calculator();
  std::vector<const ZcDbSpline*> splines;
  const auto exploded = garmenttest::explodedEntities(*trousers);
  for (const auto& e : exploded) {
    if (const ZcDbSpline* s = ZcDbSpline::cast(e.get())) splines.push_back(s);
  }
  ASSERT_EQ(splines.size(), 7u);
  const auto p = [&](const wchar_t* name) { return calc.point(name); };
  const auto mid = [](const ZcGePoint3d& a, const ZcGePoint3d& b) { return a + (b - a) * 0.5; };
  const ZcGeVector3d down(0, -1, 0);
  struct Curve {
    const char* what;
    std::vector<ZcGePoint3d> fit;
    ZcGeVector3d start;
    ZcGeVector3d end;
  };
  const Curve curves[] = {
      {"front side seam", {p(L"11"), p(L"11'"), p(L"8"), p(L"8'"), p(L"13"), p(L"12")},
       (p(L"11'") - p(L"11")).normal(), down},
      {"front inside leg", {p(L"9"), p(L"9'"), p(L"15"), p(L"14")}, (p(L"9'") - p(L"9")).normal(), down},
      {"front crotch",
       {p(L"10"), mid(p(L"10"), p(L"6")), p(L"10") + (p(L"6") - p(L"10")) * 0.8, p(L"6"), p(L"5'"), p(L"9")},
       (p(L"6") - p(L"10")).normal(), (p(L"9") - p(L"9'")).normal().perpVector()},
      {"back side seam", {p(L"22"), p(L"22'"), p(L"25"), p(L"25'"), p(L"27"), p(L"26")},
       (p(L"22'") - p(L"22")).normal(), down},
      {"back inside leg", {p(L"24"), p(L"24'"), p(L"29"), p(L"28")}, (p(L"24'") - p(L"24")).normal(), down},
      {"back hem", {p(L"28"), p(L"3'"), p(L"26")}, (p(L"3'") - p(L"28")).normal(), (p(L"26") - p(L"3'")).normal()},
      {"back crotch",
       {p(L"21"), mid(p(L"21"), p(L"19")), p(L"19"), mid(p(L"6"), p(L"17")), p(L"16'"), mid(p(L"5"), p(L"23")),
        p(L"24")},
       (p(L"19") - p(L"21")).normal(), ZcGeVector3d(-1, 0, 0)},
  };
  for (std::size_t i = 0; i < std::size(curves); ++i) {
    const Curve& c = curves[i];
    SCOPED_TRACE(c.what);
    ASSERT_EQ(splines[i]->numFitPoints(), static_cast<int>(c.fit.size()));
    for (std::size_t k = 0; k < c.fit.size(); ++k) {
      ZcGePoint3d at;
      ASSERT_EQ(splines[i]->getFitPointAt(static_cast<int>(k), at), Zcad::eOk);
      EXPECT_NEAR(at.distanceTo(c.fit[k]), 0.0, kTol) << k;
    }
    ZcGeVector3d start, end;
    ASSERT_EQ(splines[i]->getFitTangents(start, end), Zcad::eOk);
    EXPECT_NEAR((start - c.start).length(), 0.0, kTol);
    EXPECT_NEAR((end - c.end).length(), 0.0, kTol);
  }
  // The front crotch meets the inside leg square.
  ZcGeVector3d start, end;
  splines[2]->getFitTangents(start, end);
  EXPECT_NEAR(end.dotProduct(p(L"9'") - p(L"9")), 0.0, kTol);
}
