// The princess-line blouse: its 119 points worked by hand from the steps,
// the edge cases of its construction, a construction error caught and
// reported with "true", what each layer and each figure outline draws in
// which colour, its explode and its labels (what every garment does alike, an
// empty one drawing nothing, not even its figure outlines, among it, is in
// test_tops_a_family.cpp).
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "garment_test_support.h"
#include "princesse.h"
#include "zcdbents.h"
#include "zced.h"
#include "zcgi.h"

using garmenttest::ExpectedPoint;

namespace {

Measurements handSet() {
  return garmenttest::setOf({{L"ZWo", 1600}, {L"opx2", 900}, {L"opx", 920}, {L"ot", 700}, {L"ob", 980},
                             {L"_dt1", 10}, {L"_dt2", 20}, {L"_dt3", 10}, {L"_dt4", 10}});
}

// The 119 points of handSet, in the order they are set.
const ExpectedPoint kHandPoints[] = {
    {L"1", 0.0000, 0.0000},
    {L"2", 0.0000, -384.0000},
    {L"3", 0.0000, -205.4400},
    {L"4", 0.0000, -576.0000},
    {L"5", -198.0000, -205.4400},
    {L"6", -319.5000, -205.4400},
    {L"7", -521.9000, -205.4400},
    {L"8", -521.9000, 0.0000},
    {L"9", -521.9000, -384.0000},
    {L"10", -521.9000, -576.0000},
    {L"11", -198.0000, 0.0000},
    {L"12", -68.4000, 0.0000},
    {L"13", -68.4000, 22.7772},
    {L"14", -198.0000, -6.1632},
    {L"15", -205.1909, -7.7690},
    {L"16", -198.0000, -164.3520},
    {L"17", -207.9000, -164.3520},
    {L"18", -258.7500, -205.4400},
    {L"19", -258.7500, -384.0000},
    {L"20", -258.7500, -576.0000},
    {L"21", -64.4000, -384.0000},
    {L"22", -90.0000, -205.4400},
    {L"23", -198.8875, -74.1202},
    {L"24", -198.8861, -84.1207},
    {L"25", -110.8130, -384.0000},
    {L"26", -87.6065, -384.0000},
    {L"27", -87.6065, -576.0000},
    {L"28", -97.2065, -576.0000},
    {L"29", -78.0065, -576.0000},
    {L"30", -235.5435, -384.0000},
    {L"31", -268.3500, -576.0000},
    {L"32", -228.6675, -384.0000},
    {L"33", -453.5000, 0.0000},
    {L"34", -453.5000, 28.3360},
    {L"35", -453.5000, -43.6640},
    {L"36", -521.9000, -43.6640},
    {L"37", -473.8647, -23.2993},
    {L"38", -319.5000, 0.0000},
    {L"39", -319.5000, 28.3360},
    {L"40", -319.5000, -13.7437},
    {L"39p", -319.5000, -2.4800},
    {L"41", -412.4908, 18.9051},
    {L"42", -429.9000, -205.4400},
    {L"43", -353.3154, 5.2965},
    {L"44", -279.7547, -36.1228},
    {L"45", -319.5000, -164.3520},
    {L"46", -457.5000, -384.0000},
    {L"47", -309.3358, -97.2282},
    {L"48", -438.0828, -258.3793},
    {L"49", -411.0870, -384.0000},
    {L"50", -434.2935, -384.0000},
    {L"50p", -434.2935, -576.0000},
    {L"52", -281.9565, -384.0000},
    {L"53", -249.1500, -576.0000},
    {L"54", -288.8325, -384.0000},
    {L"55", -521.9000, -596.2400},
    {L"56", -541.9000, -596.2400},
    {L"57", -541.9000, -43.6640},
    {L"50r", -434.2935, -594.1622},
    {L"R3", 300.0000, -205.4400},
    {L"R1", 300.0000, -56.9400},
    {L"R2", 300.0000, -632.9400},
    {L"R4", 300.0000, -419.1900},
    {L"R5", 484.5000, -56.9400},
    {L"R6", 484.5000, -205.4400},
    {L"R7", 484.5000, -419.1900},
    {L"R8", 484.5000, -632.9400},
    {L"R9", 300.0000, -156.4350},
    {L"R10", 384.8700, -56.9400},
    {L"R11", 342.4350, -56.9400},
    {L"R12", 321.2175, -106.6875},
    {L"R13", 484.5000, -94.0650},
    {L"R14", 434.6850, -75.5025},
    {L"R15", 437.9061, -66.8581},
    {L"R16", 229.8900, -205.4400},
    {L"R17", 229.8900, -632.9400},
    {L"R18", 598.8900, -205.4400},
    {L"R19", 598.8900, -632.9400},
    {L"R20", 370.1100, -205.4400},
    {L"R20p", 370.1100, -632.9400},
    {L"R21", 408.2400, -168.3150},
    {L"R22", 446.3700, -131.1900},
    {L"R23", 414.6754, -174.9246},
    {L"R24", 560.7600, -168.3150},
    {L"R25", 522.6300, -131.1900},
    {L"R26", 552.7801, -176.5109},
    {L"R27", 484.5000, -660.6150},
    {L"S3", 800.0000, -205.4400},
    {L"S1", 800.0000, -56.9400},
    {L"S2", 800.0000, -632.9400},
    {L"S4", 800.0000, -419.1900},
    {L"S5", 984.5000, -56.9400},
    {L"S6", 984.5000, -205.4400},
    {L"S7", 984.5000, -419.1900},
    {L"S8", 984.5000, -632.9400},
    {L"S9", 800.0000, -156.4350},
    {L"S10", 884.8700, -56.9400},
    {L"S11", 842.4350, -56.9400},
    {L"S12", 821.2175, -106.6875},
    {L"S13", 984.5000, -94.0650},
    {L"S14", 934.6850, -75.5025},
    {L"S15", 937.9061, -66.8581},
    {L"S16", 870.1100, -205.4400},
    {L"S17", 870.1100, -632.9400},
    {L"S18", 729.8900, -205.4400},
    {L"S19", 759.4100, -632.9400},
    {L"S20", 744.6500, -419.1900},
    {L"S21", 1098.8900, -205.4400},
    {L"S22", 1039.8500, -632.9400},
    {L"S23", 1041.2181, -623.0340},
    {L"S24", 1069.3700, -419.1900},
    {L"S25", 814.7600, -632.9400},
    {L"S26", 960.5150, -632.9400},
    {L"S27", 962.0653, -605.3085},
    {L"S28", 972.5075, -419.1900},
    {L"S29", 938.4914, -609.7304},
    {L"S30", 985.4706, -610.5499},
    {L"S31", 870.1100, -622.5574},
    {L"S32", 754.6500, -419.1900}
};

class PrincesseConstruction : public garmenttest::Construction<Princesse_calculator> {};


}  // namespace

// ------------------------------------------------------------- construction

TEST_F(PrincesseConstruction, PointsWorkedByHandFromTheSteps) {
  for (const ZcGePoint3d base : {ZcGePoint3d(0, 0, 0), ZcGePoint3d(310.5, -95.25, 0)}) {
    calculate(handSet(), base);
    garmenttest::expectPointsAt(calculator, kHandPoints, base);
    EXPECT_EQ(points().size(), 119u);
  }
}

TEST_F(PrincesseConstruction, NoMeasurementsNoPoints) {
  calculate(Measurements());
  EXPECT_TRUE(points().isEmpty());
}

// Without "_dt2", "_dt3" and "_dt4" the hem and figure points they move stay
// on their starting points; "ob" moves no point.
TEST_F(PrincesseConstruction, DesignValuesOfZeroAndTheUnusedHipGirth) {
  Measurements set = handSet();
  for (const wchar_t* key : {L"_dt2", L"_dt3", L"_dt4"}) set.set(key, 0.0);
  calculate(set);
  EXPECT_EQ(at(L"56"), at(L"55"));
  EXPECT_EQ(at(L"57"), at(L"36"));
  EXPECT_EQ(at(L"S23"), at(L"S22"));
  EXPECT_EQ(at(L"S32"), at(L"S20"));

  calculate(handSet());
  const NamedPoints before = points();
  Measurements wider = handSet();
  wider.set(L"ob", 1400.0);
  calculate(wider);
  for (const auto& [name, p] : before) EXPECT_EQ(at(name.kwszPtr()), p) << name.str().size();
}

// The points of 2D intersections lie at z 0 whatever the base point's; the
// figures stand 300 and 800 right of the waist point, whatever the values.
TEST_F(PrincesseConstruction, IntersectionsLieInThePlaneAndTheFiguresAtTheirPlaces) {
  calculate(handSet(), ZcGePoint3d(10, 20, 7.5));
  for (const wchar_t* name : {L"23", L"24", L"50r"}) EXPECT_EQ(at(name).z, 0.0) << CString(name).str().size();
  EXPECT_EQ(at(L"1").z, 7.5);
  EXPECT_EQ(at(L"R3"), at(L"3") + ZcGeVector3d(300, 0, 0));
  for (int i = 1; i <= 15; ++i) {
    const std::wstring r = L"R" + std::to_wstring(i);
    const std::wstring s = L"S" + std::to_wstring(i);
    EXPECT_EQ(at(s.c_str()), at(r.c_str()) + ZcGeVector3d(500, 0, 0)) << i;
  }
}

// With only "ot" the points "17" and "18" coincide: the arc "18" - "17" has no
// centre. The construction stops at "23" with "true" on the command line,
// keeping the 22 points before it; the drawing goes on without letting the
// arc's error out (the back layer's arcs along the joints need it too).
TEST_F(PrincesseConstruction, AnArcWithoutCentrePrintsTrueAndKeepsThePointsBefore) {
  zchost::clearConsole();
  EXPECT_NO_THROW(calculate(garmenttest::setOf({{L"ot", 700}})));
  EXPECT_EQ(zchost::consoleText(), L"true");
  EXPECT_EQ(points().size(), 22u);
  EXPECT_TRUE(points().contains(L"22"));
  EXPECT_FALSE(points().contains(L"23"));
  for (const auto& [name, p] : points()) EXPECT_TRUE(garmenttest::isFinite(p)) << name.str().size();

  auto blouse = garmenttest::garmentWith<Princesse>({{L"ot", 700}});
  zchost::clearConsole();
  ZcGiRecordingWorldDraw draw;
  EXPECT_NO_THROW(EXPECT_TRUE(blouse->worldDraw(&draw)));
  EXPECT_FALSE(draw.primitives().empty());
  EXPECT_NE(zchost::consoleText().find(L"true"), std::wstring::npos);
  Zcad::ErrorStatus status = Zcad::eNotApplicable;
  EXPECT_NO_THROW(garmenttest::explodedBy(*blouse, &status));
  EXPECT_EQ(status, Zcad::eOk);
}

// ------------------------------------------------------------- drawing

namespace {

std::string lines(int n) { return std::string(static_cast<std::size_t>(n), 'L'); }

// Figure R's outline, then figure S's.
const std::string kOutlines = "A" "L" "AA" + lines(4) + "A" + lines(2) + "L" "AAA" + lines(9);

std::unique_ptr<Princesse> handBlouse() { return garmenttest::garmentWith<Princesse>(handSet()); }

}  // namespace

TEST(PrincesseDrawing, EachLayerThenBothOutlinesDrawTheirFiguresInOrder) {
  const struct {
    int layer;
    std::string figures;
  } layers[] = {
      // The bodice's 20 lines; figure R's 15 lines and 2 arcs; figure S's 11 lines, an arc, 6 lines.
      {1, lines(20) + lines(15) + "AA" + lines(11) + "A" + lines(6)},
      // The front: an arc, 8 lines, the ellipse, 5 arcs, 3 lines.
      {2, "A" + lines(8) + "C" "AAAAA" + lines(3)},
      // The back: 6 lines, 3 arcs, the ellipse, 5 arcs along the joints.
      {3, lines(6) + "AAA" "C" "AAAAA"},
  };
  for (const auto& l : layers) {
    const auto drawn = garmenttest::sketched<Princesse_sketch>(handSet(), garmenttest::onlyLayer(l.layer));
    EXPECT_EQ(garmenttest::figuresOf(drawn), l.figures + kOutlines) << l.layer;
  }
}

TEST(PrincesseDrawing, OutlinesArriveInColourElevenWhateverTheLayers) {
  auto blouse = handBlouse();
  EXPECT_EQ(garmenttest::primitivesPerLayerColour(*blouse), (std::map<int, int>{{1, 55}, {2, 18}, {3, 15}, {11, 24}}));
  blouse->setLayer1Visible(0);
  blouse->setLayer2Visible(0);
  blouse->setLayer3Visible(0);
  EXPECT_EQ(garmenttest::primitivesPerLayerColour(*blouse), (std::map<int, int>{{11, 24}}));
  EXPECT_EQ(garmenttest::explodedBy(*blouse), (garmenttest::Counts{.lines = 17, .arcs = 7}));
}

// The front neckline's quarter ellipse about "18" + ("45" - "6"): from "45"
// to "18", its radius along X |C "45"|, along Y |C "18"|.
TEST(PrincesseDrawing, FrontNecklineIsTheQuarterEllipseFrom45To18) {
  const auto entities = garmenttest::SketchedEntities::of<Princesse_sketch>(handSet(), garmenttest::onlyLayer(2));
  const ZcDbEllipse* ellipse = entities.first<ZcDbEllipse>();
  ASSERT_NE(ellipse, nullptr);
  const ZcGePoint3d at6(-319.5, -205.44, 0);
  const ZcGePoint3d at45(-319.5, -164.352, 0);
  const ZcGePoint3d at18(-258.75, -205.44, 0);
  EXPECT_NEAR(ellipse->center().distanceTo(at18 + (at45 - at6)), 0.0, 1e-4);
  garmenttest::expectRunsFromTo(*ellipse, at45, at18);
}

TEST(PrincesseDrawing, PointNamesLabelTheBodiceThenBothFigures) {
  std::vector<std::wstring> names;
  for (int i = 1; i <= 57; ++i) {
    if (i != 51) names.push_back(std::to_wstring(i));
    if (i == 39) names.emplace_back(L"39p");
    if (i == 50) {
      names.emplace_back(L"50p");
      names.emplace_back(L"50r");
    }
  }
  for (int i = 1; i <= 27; ++i) {
    names.push_back(L"R" + std::to_wstring(i));
    if (i == 20) names.emplace_back(L"R20p");
  }
  for (int i = 1; i <= 32; ++i) names.push_back(L"S" + std::to_wstring(i));
  ASSERT_EQ(names.size(), 119u);
  garmenttest::expectPointLabels<Princesse_sketch>(handSet(), names);
}
