// The Apuzo skirt: its construction from the worked example, its drawing per
// layer (lines and tangent arcs), and the entity's identity, copies, filing
// and explode.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "apuzo_skirt.h"
#include "skirt_test_support.h"
#include "zcdbents.h"
#include "zced.h"
#include "zcgi.h"
#include "zcrx.h"

namespace {

using Kind = ZcGiRecordedPrimitive::Kind;

struct ExpectedPoint {
  const wchar_t* name;
  double x, y;
};

Measurements workedExample() {
  Measurements set;
  set.set(L"AB", 200.0);
  set.set(L"AC", 600.0);
  set.set(L"ot", 700.0);
  set.set(L"ob", 1000.0);
  set.set(L"DD1", 140.0);
  set.set(L"CF", 40.0);
  set.set(L"FF1", 150.0);
  set.set(L"D'D1'", 90.0);
  return set;
}

// Every point of the worked example, base point at the origin.
const ExpectedPoint kWorkedExample[] = {
    {L"A", 0, 0},        {L"B", 0, -200},       {L"C", 0, -600},      {L"A1", 195, 0},     {L"A2", 195, 10},
    {L"B1", 240, -200},  {L"C1", 240, -600},    {L"D", 97.5, 0},      {L"D1", 97.5, -140}, {L"E", 82.5, 0},
    {L"E1", 112.5, 0},   {L"F", -40, -600},     {L"F1", -40, -450},   {L"F1x", 0, -450},   {L"A'", 720, 0},
    {L"B'", 720, -200},  {L"C'", 720, -600},    {L"A3", 515, 0},      {L"A4", 515, 10},    {L"B2", 460, -200},
    {L"C2", 460, -600},  {L"D'", 630, 0},       {L"D1'", 630, -90},   {L"E'", 620, 0},     {L"E1'", 640, 0},
};

class ApuzoConstruction : public ::testing::Test {
 protected:
  void calculate(Measurements set, const ZcGePoint3d& base = ZcGePoint3d::kOrigin) {
    calculator.replaceMeasurements(std::move(set));
    calculator.setBasePoint(base);
  }
  ZcGePoint3d at(const wchar_t* name) const { return calculator.storedPoint(name); }
  BaseSkirt_Apuzo_calculator calculator;
};

}  // namespace

TEST_F(ApuzoConstruction, WorkedExampleGivesEveryPointRelativeToTheBasePoint) {
  for (const ZcGePoint3d base : {ZcGePoint3d(0, 0, 0), ZcGePoint3d(-75.5, 310.25, 2)}) {
    calculate(workedExample(), base);
    NamedPoints points;
    calculator.namedPoints(points);
    EXPECT_EQ(points.size(), std::size(kWorkedExample));
    for (const ExpectedPoint& p : kWorkedExample) {
      EXPECT_TRUE(points.contains(p.name)) << CString(p.name).str();
      EXPECT_NEAR(at(p.name).x, base.x + p.x, 1e-4) << CString(p.name).str();
      EXPECT_NEAR(at(p.name).y, base.y + p.y, 1e-4) << CString(p.name).str();
      EXPECT_NEAR(at(p.name).z, base.z, 1e-4) << CString(p.name).str();
    }
  }
}

TEST_F(ApuzoConstruction, PanelDistanceDependsOnTheHipsOnly) {
  for (const double ot : {560.0, 700.0, 880.0}) {
    Measurements set = workedExample();
    set.set(L"ot", ot);
    calculate(set);
    EXPECT_NEAR(at(L"A'").x - at(L"A").x, 3 * (1000.0 * 0.25 - 10), 1e-9) << ot;
  }
}

TEST_F(ApuzoConstruction, PleatTopLiesOnTheCentreBackLineAlsoAboveTheWaist) {
  Measurements set = workedExample();
  set.set(L"FF1", 750.0);  // higher than the skirt is long
  calculate(set, ZcGePoint3d(10, 20, 0));
  EXPECT_NEAR(at(L"F1x").x, 10.0, 1e-9);
  EXPECT_NEAR(at(L"F1x").y, 20.0 - 600 + 750, 1e-9);
  EXPECT_NEAR(at(L"F1").y, at(L"F1x").y, 1e-9);
}

TEST_F(ApuzoConstruction, WithoutMeasurementsEveryPointIsBuiltFromZeroValues) {
  Measurements set;
  set.set(L"CF", 1.0);  // a set that is not empty; every other key reads 0
  calculate(set, ZcGePoint3d(5, 5, 0));
  EXPECT_EQ(at(L"C"), ZcGePoint3d(5, 5, 0));
  // "F1x" goes from C toward A, which coincide: it stays at C.
  EXPECT_EQ(at(L"F1x"), ZcGePoint3d(5, 5, 0));
  EXPECT_NEAR(at(L"A'").x, 5 - 30.0, 1e-9);  // 3 × (0 - 10)
}

// ------------------------------------------------------------- drawing

namespace {

std::vector<ZcGiRecordedPrimitive> drawn(int onlyLayer) {
  ZcGiRecordingWorldDraw worldDraw;
  BaseSkirt_Apuzo_sketch sketch(&worldDraw);
  sketch.setMeasurements(workedExample());
  sketch.setLayer1Visible(onlyLayer == 0 || onlyLayer == 1 ? 1 : 0);
  sketch.setLayer2Visible(onlyLayer == 0 || onlyLayer == 2 ? 1 : 0);
  sketch.setLayer3Visible(onlyLayer == 0 || onlyLayer == 3 ? 1 : 0);
  sketch.draw();
  return worldDraw.primitives();
}

// The centre of the circle through three points (XY plane).
ZcGePoint3d centreThrough(const ZcGePoint3d& a, const ZcGePoint3d& b, const ZcGePoint3d& c) {
  const double d = 2 * (a.x * (b.y - c.y) + b.x * (c.y - a.y) + c.x * (a.y - b.y));
  const double a2 = a.x * a.x + a.y * a.y;
  const double b2 = b.x * b.x + b.y * b.y;
  const double c2 = c.x * c.x + c.y * c.y;
  return {(a2 * (b.y - c.y) + b2 * (c.y - a.y) + c2 * (a.y - b.y)) / d,
          (a2 * (c.x - b.x) + b2 * (a.x - c.x) + c2 * (b.x - a.x)) / d, 0.0};
}

}  // namespace

TEST(ApuzoDrawing, ArcsRunBetweenTheirPointsLeavingTheStartInTheGivenDirection) {
  const struct {
    int layer;
    ZcGePoint3d start, end;
    ZcGeVector3d direction;
  } cases[] = {
      {2, {460, -200, 0}, {515, 10, 0}, {0, 1, 0}},   // front side seam B2 - A4
      {2, {620, 0, 0}, {515, 10, 0}, {-1, 0, 0}},     // front waist E' - A4
      {3, {240, -200, 0}, {195, 10, 0}, {0, 1, 0}},   // back side seam B1 - A2
      {3, {112.5, 0, 0}, {195, 10, 0}, {1, 0, 0}},    // back waist E1 - A2
  };
  std::vector<ZcGiRecordedPrimitive> arcs[4];
  for (int layer : {2, 3}) {
    for (const auto& p : drawn(layer)) {
      if (p.kind == Kind::kArc3Points) arcs[layer].push_back(p);
    }
  }
  int index[4] = {0, 0, 0, 0};
  for (const auto& c : cases) {
    ASSERT_LT(static_cast<std::size_t>(index[c.layer]), arcs[c.layer].size());
    const auto& arc = arcs[c.layer][static_cast<std::size_t>(index[c.layer]++)];
    ASSERT_EQ(arc.points.length(), 3);
    EXPECT_EQ(arc.points[0], c.start);
    EXPECT_EQ(arc.points[2], c.end);
    // Tangent at the start: the centre lies on the normal through the start,
    // and the arc sets off toward the direction, not away from it.
    const ZcGePoint3d centre = centreThrough(arc.points[0], arc.points[1], arc.points[2]);
    EXPECT_NEAR((centre - c.start).dotProduct(c.direction), 0.0, 1e-6);
    EXPECT_GT((arc.points[1] - c.start).dotProduct(c.direction), 0.0);
  }
}

TEST(ApuzoDrawing, DartLegsComeFirstInTheirPanel) {
  const auto front = drawn(2);
  const auto back = drawn(3);
  ASSERT_GE(front.size(), 2u);
  ASSERT_GE(back.size(), 2u);
  EXPECT_EQ(front[0].points[0], ZcGePoint3d(620, 0, 0));    // E' - D1'
  EXPECT_EQ(front[1].points[0], ZcGePoint3d(640, 0, 0));    // E1' - D1'
  EXPECT_EQ(front[0].points[1], ZcGePoint3d(630, -90, 0));
  EXPECT_EQ(back[0].points[0], ZcGePoint3d(82.5, 0, 0));    // E - D1
  EXPECT_EQ(back[1].points[0], ZcGePoint3d(112.5, 0, 0));   // E1 - D1
  EXPECT_EQ(back[1].points[1], ZcGePoint3d(97.5, -140, 0));
}

TEST(ApuzoDrawing, PointNamesLabelEveryPointButThePleatTop) {
  ZcGiRecordingWorldDraw worldDraw;
  BaseSkirt_Apuzo_sketch sketch(&worldDraw);
  sketch.setMeasurements(workedExample());
  sketch.drawPointNames();
  const auto& labels = worldDraw.primitives();
  ASSERT_EQ(labels.size(), std::size(kWorkedExample) - 1);
  const wchar_t* const first[] = {L"A", L"A'", L"A1", L"A2", L"A3", L"A4", L"B", L"B'"};
  for (std::size_t i = 0; i < std::size(first); ++i) EXPECT_EQ(labels[i].text, ZcString(first[i]));
  for (const auto& label : labels) {
    EXPECT_EQ(label.kind, Kind::kText);
    EXPECT_NE(label.text, ZcString(L"F1x"));
    EXPECT_EQ(label.points[0], sketch.calculator()->storedPoint(CString(label.text.str())));
  }
  EXPECT_EQ(labels.back().text, ZcString(L"F1"));
}

// ------------------------------------------------------------- entity

namespace {

// The filing order, with a distinct value per key so that the order shows.
const std::pair<const wchar_t*, double> kFiled[] = {{L"AB", 200.25}, {L"AC", 600.5}, {L"ot", 700.75},
                                                     {L"ob", 1000.125}, {L"DD1", 140.5}, {L"CF", 40.25},
                                                     {L"FF1", 150.75}, {L"D'D1'", 90.5}};

std::unique_ptr<BaseSkirt_Apuzo> filedSkirt() {
  auto skirt = std::make_unique<BaseSkirt_Apuzo>();
  skirt->setBasePoint({12.5, -3.0, 0.25});
  for (const auto& [key, value] : kFiled) skirt->setMeasurement(key, value);
  return skirt;
}

// Registers the class (and its parents when absent) for one test; removes
// what it registered afterwards.
class ApuzoClass : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const wchar_t* name : {L"DynamicGridEnt", L"BaseSkirt", L"BaseSkirt_Apuzo"}) {
      if (!zcrxFindZcRxClass(name)) registered_.push_back(name);
    }
    DynamicGridEnt::rxInit();
    BaseSkirt::rxInit();
    BaseSkirt_Apuzo::rxInit();
  }
  void TearDown() override {
    for (auto it = registered_.rbegin(); it != registered_.rend(); ++it) deleteZcRxClass(zcrxFindZcRxClass(*it));
  }

 private:
  std::vector<const wchar_t*> registered_;
};

}  // namespace

TEST_F(ApuzoClass, RegistersUnderItsOwnNamesBelowBaseSkirt) {
  ZcRxClass* cls = BaseSkirt_Apuzo::desc();
  ASSERT_NE(cls, nullptr);
  EXPECT_STREQ(cls->name(), L"BaseSkirt_Apuzo");
  EXPECT_STREQ(cls->parentName(), L"BaseSkirt");
  EXPECT_STREQ(cls->dxfName(), L"BASESKIRTAPUZO");
  EXPECT_TRUE(cls->isDerivedFrom(BaseSkirt::desc()));
  EXPECT_STREQ(BaseSkirt_Apuzo::gridIdentity().progId, L"ApuzoSkirt.Entity");
  EXPECT_EQ(cls->constructor(), &makeBaseSkirtApuzo);
  std::unique_ptr<ZcRxObject> made(cls->create());
  auto* skirt = BaseSkirt_Apuzo::cast(made.get());
  ASSERT_NE(skirt, nullptr);
  EXPECT_EQ(skirt->name(), L"BaseSkirtApuzo");
  EXPECT_NE(dynamic_cast<BaseSkirt_Apuzo_calculator*>(skirt->calculator()), nullptr);
}

TEST(ApuzoEntity, NewSkirtDrawsAndExplodesIntoNothingUntilAMeasurementIsSet) {
  BaseSkirt_Apuzo skirt;
  EXPECT_EQ(skirttest::drawnBy(skirt).total(), 0);
  Zcad::ErrorStatus status = Zcad::eNotApplicable;
  EXPECT_EQ(skirttest::explodedBy(skirt, &status).total(), 0);
  EXPECT_EQ(status, Zcad::eOk);

  skirt.setMeasurement(L"ob", 1000.0);  // the first value makes it compute and draw
  EXPECT_EQ(skirttest::drawnBy(skirt).total(), 26);
}

TEST(ApuzoEntity, DrawsEachLayerInItsColourAndExplodesTheVisibleOnes) {
  auto skirt = filedSkirt();
  ZcCmColor colour;
  colour.setColorIndex(1);
  skirt->setLayer1Color(colour);
  colour.setColorIndex(2);
  skirt->setLayer2Color(colour);
  colour.setColorIndex(3);
  skirt->setLayer3Color(colour);
  ZcGiRecordingWorldDraw worldDraw;
  skirt->worldDraw(&worldDraw);
  std::map<int, int> byColour;
  for (const auto& p : worldDraw.primitives()) ++byColour[p.color.colorIndex()];
  EXPECT_EQ(byColour, (std::map<int, int>{{1, 8}, {2, 8}, {3, 10}}));

  // Exploding yields the same figures as host entities, only of the visible layers.
  EXPECT_EQ(skirttest::explodedBy(*skirt), (skirttest::Counts{.lines = 22, .arcs = 4}));
  skirt->setLayer2Visible(0);
  EXPECT_EQ(skirttest::explodedBy(*skirt), (skirttest::Counts{.lines = 16, .arcs = 2}));
}

TEST(ApuzoFiling, DwgRecordHoldsTheSkirtPartTheVersionAndTheKeysInFilingOrder) {
  auto skirt = filedSkirt();
  ZcDbDwgFiler filer;
  ASSERT_EQ(skirt->dwgOutFields(&filer), Zcad::eOk);
  filer.rewind();
  BaseSkirt part;  // reads the skirt family's part and stops after it
  ASSERT_EQ(part.dwgInFields(&filer), Zcad::eOk);
  EXPECT_EQ(part.DynamicGrid::basePoint(), ZcGePoint3d(12.5, -3.0, 0.25));
  double value = 0.0;
  ASSERT_EQ(filer.readDouble(&value), Zcad::eOk);
  EXPECT_EQ(value, 1.0);
  for (const auto& [key, expected] : kFiled) {
    ASSERT_EQ(filer.readDouble(&value), Zcad::eOk) << CString(key).str();
    EXPECT_EQ(value, expected) << CString(key).str();
  }
  EXPECT_NE(filer.readDouble(&value), Zcad::eOk);  // nothing more
}

TEST(ApuzoFiling, DxfRecordEndsWithTheKeysAsRealsInFilingOrder) {
  auto skirt = filedSkirt();
  ZcDbDxfFiler filer;
  ASSERT_EQ(skirt->dxfOutFields(&filer), Zcad::eOk);
  const auto& items = filer.items();
  ASSERT_GE(items.size(), std::size(kFiled) + 1);
  const std::size_t first = items.size() - std::size(kFiled);
  EXPECT_EQ(items[first - 1].code, 10);  // the base point closes the skirt family's part
  for (std::size_t i = 0; i < std::size(kFiled); ++i) {
    EXPECT_EQ(items[first + i].code, 40);
    EXPECT_EQ(std::get<double>(items[first + i].value), kFiled[i].second) << CString(kFiled[i].first).str();
  }
}

TEST(ApuzoFiling, RoundTripsRestoreEveryValueAndThePoints) {
  auto skirt = filedSkirt();
  for (const skirttest::Format format : {skirttest::Format::kDwg, skirttest::Format::kDxf}) {
    const char* dxf = skirttest::formatName(format);
    BaseSkirt_Apuzo read;
    ASSERT_EQ(skirttest::fileInto(format, *skirt, read), Zcad::eOk) << dxf;
    EXPECT_EQ(read.basePoint(), skirt->basePoint()) << dxf;
    for (const auto& [key, value] : kFiled) EXPECT_EQ(read.measurementValue(key), value) << CString(key).str() << dxf;
    NamedPoints expected;
    NamedPoints actual;
    skirt->calculator()->namedPoints(expected);
    read.calculator()->namedPoints(actual);
    ASSERT_EQ(actual.size(), expected.size());
    for (const auto& [name, point] : expected) EXPECT_EQ(actual.point(name), point) << name.str() << dxf;
  }
}

TEST(ApuzoFiling, ReadingStartsFromTheDefaultsOfItsSection) {
  Measurements defaults;
  defaults.set(kFiled[1].first, 2.0);
  defaults.set(L"unfiled", 7.0);
  skirttest::ScopedSectionDefaults scoped(L"BaseSkirt-Apuzo", defaults);
  EXPECT_EQ(BaseSkirt_Apuzo_Measurements().get(L"unfiled"), 7.0);

  // A DXF record that ends after the first measurement: the rest keep their defaults.
  auto items = skirttest::dxfItemsOf(*filedSkirt());
  items.resize(items.size() - (std::size(kFiled) - 1));
  ZcDbDxfFiler filer(items);
  BaseSkirt_Apuzo read;
  EXPECT_EQ(read.dxfInFields(&filer), Zcad::eOk);
  EXPECT_EQ(read.measurementValue(kFiled[0].first), kFiled[0].second);
  EXPECT_EQ(read.measurementValue(kFiled[1].first), 2.0);
  EXPECT_EQ(read.measurementValue(L"unfiled"), 7.0);
  for (std::size_t i = 2; i < std::size(kFiled); ++i) EXPECT_EQ(read.measurementValue(kFiled[i].first), 0.0);
}

TEST(ApuzoFiling, NewerGarmentVersionIsRefusedAndTheMeasurementsStay) {
  BaseSkirt part;
  ZcDbDwgFiler filer;
  part.dwgOutFields(&filer);
  filer.writeDouble(1.5);
  for (const auto& [key, value] : kFiled) filer.writeDouble(value);
  filer.rewind();
  BaseSkirt_Apuzo skirt;
  skirt.setMeasurement(L"ob", 960.0);
  EXPECT_EQ(skirt.dwgInFields(&filer), Zcad::eMakeMeProxy);
  EXPECT_EQ(skirt.measurementValue(L"ob"), 960.0);
  EXPECT_EQ(skirt.measurementValue(L"ot"), 0.0);
}

TEST(ApuzoEntity, ListsTheBasePointOnly) {
  auto skirt = filedSkirt();
  zchost::clearConsole();
  skirt->list();
  const std::wstring text = zchost::consoleText();
  EXPECT_NE(text.find(L"center point, X="), std::wstring::npos);
  EXPECT_EQ(text.find(L"AB:"), std::wstring::npos);
}

TEST(ApuzoEntity, CopyFromAnotherGridTakesTheMeasurementsButNotTheBasePoint) {
  auto source = filedSkirt();
  for (const bool asGrid : {true, false}) {
    auto copy = asGrid ? std::make_unique<BaseSkirt_Apuzo>(static_cast<const DynamicGridEnt&>(*source))
                       : std::make_unique<BaseSkirt_Apuzo>(*source);
    EXPECT_EQ(copy->name(), L"BaseSkirtApuzo");
    EXPECT_NE(copy->calculator(), source->calculator());
    EXPECT_EQ(copy->basePoint(), ZcGePoint3d::kOrigin);
    for (const auto& [key, value] : kFiled) EXPECT_EQ(copy->measurementValue(key), value) << CString(key).str();
    // The points are those of the copied measurements at the origin.
    EXPECT_EQ(copy->calculator()->point(L"A"), ZcGePoint3d::kOrigin);
    EXPECT_EQ(copy->calculator()->point(L"B"), ZcGePoint3d(0, -200.25, 0));
  }
}

TEST(ApuzoEntity, AssignmentReplacesTheMeasurementsAndKeepsBasePointFlagsAndColours) {
  auto source = filedSkirt();
  BaseSkirt_Apuzo target;
  target.setBasePoint({5, 5, 0});
  target.setLayer2Visible(0);
  target.setMeasurement(L"AB", 1.0);
  target.setMeasurement(L"extra", 3.0);  // not in the source: gone after the assignment
  target = static_cast<const DynamicGridEnt&>(*source);
  EXPECT_EQ(target.basePoint(), ZcGePoint3d(5, 5, 0));
  EXPECT_EQ(target.layer2Visible(), 0);
  EXPECT_EQ(target.name(), L"BaseSkirtApuzo");
  for (const auto& [key, value] : kFiled) EXPECT_EQ(target.measurementValue(key), value) << CString(key).str();
  EXPECT_EQ(target.measurementValue(L"extra"), 0.0);
  EXPECT_EQ(target.calculator()->point(L"B"), ZcGePoint3d(5, 5 - 200.25, 0));

  // Assigning the skirt to itself changes nothing.
  GridCalculator* before = target.calculator();
  target = target;
  EXPECT_EQ(target.calculator(), before);
  EXPECT_EQ(target.measurementValue(L"AB"), 200.25);
}

TEST(ApuzoEntity, ReportsTheComClassIdOfApuzoSkirtEntity) {
  const ComBindingHooks previous = setComBindingHooks({[](const wchar_t* progId, CLSID* out) -> std::int32_t {
    if (std::wstring(progId) != L"ApuzoSkirt.Entity") return gridclass::kProgIdNotRegistered;
    out->Data1 = 0xa9;
    return 0;
  }});
  EXPECT_TRUE(BaseSkirt_Apuzo::lookupComClassId());
  BaseSkirt_Apuzo skirt;
  CLSID id{};
  EXPECT_EQ(skirt.getClassID(&id), Zcad::eOk);
  EXPECT_EQ(id.Data1, 0xa9u);
  setComBindingHooks(previous);
  EXPECT_FALSE(BaseSkirt_Apuzo::lookupComClassId());
  EXPECT_EQ(skirt.getClassID(&id), Zcad::eNotImplementedYet);
}
