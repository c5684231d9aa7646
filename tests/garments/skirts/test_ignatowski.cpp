// The Ignatowski skirt: its construction from the worked example and its
// proportions, its drawing per layer, and the entity's identity, listing,
// filing and explode.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <memory>
#include <utility>
#include <vector>

#include "ignatowski_skirt.h"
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
  set.set(L"ZWo", 1680.0);
  set.set(L"ot", 700.0);
  set.set(L"ob", 1000.0);
  return set;
}

// The worked example (difference of hip and waist 300), base point at the origin.
const ExpectedPoint kWorkedExample[] = {
    {L"1", 0, 0},           {L"2", 0, -705.6},       {L"3", 0, -201.6},       {L"4", -510, -201.6},
    {L"5", -510, 0},        {L"6", -510, -705.6},    {L"7", -240, -201.6},    {L"8", -240, 0},
    {L"9", -240, -705.6},   {L"10", -199.5, 0},      {L"12", -87.5, 0},       {L"13", -87.5, -201.6},
    {L"14", -87.5, -161.28}, {L"15", -63.5, 0},      {L"16", -111.5, 0},      {L"19", -280.5, 0},
    {L"21", -405, 0},       {L"22", -405, -201.6},   {L"23", -405, -110.88},  {L"24", -394.5, 0},
    {L"25", -415.5, 0},
};

class IgnatowskiConstruction : public ::testing::Test {
 protected:
  void calculate(Measurements set, const ZcGePoint3d& base = ZcGePoint3d::kOrigin) {
    calculator.replaceMeasurements(std::move(set));
    calculator.setBasePoint(base);
  }
  ZcGePoint3d at(const wchar_t* name) const { return calculator.storedPoint(name); }
  BaseSkirt_Ignatowski_calculator calculator;
};

}  // namespace

TEST_F(IgnatowskiConstruction, WorkedExampleGivesEveryPointRelativeToTheBasePoint) {
  for (const ZcGePoint3d base : {ZcGePoint3d(0, 0, 0), ZcGePoint3d(250, 125.5, -3)}) {
    calculate(workedExample(), base);
    NamedPoints points;
    calculator.namedPoints(points);
    EXPECT_EQ(points.size(), 27u);
    for (int i = 1; i <= 27; ++i) EXPECT_TRUE(points.contains(std::to_wstring(i))) << i;
    for (const ExpectedPoint& p : kWorkedExample) {
      EXPECT_NEAR(at(p.name).x, base.x + p.x, 1e-4) << CString(p.name).str();
      EXPECT_NEAR(at(p.name).y, base.y + p.y, 1e-4) << CString(p.name).str();
      EXPECT_NEAR(at(p.name).z, base.z, 1e-4) << CString(p.name).str();
    }
  }
  EXPECT_DOUBLE_EQ(calculator.hipWaistDifference(), 300.0);
}

TEST_F(IgnatowskiConstruction, ExtendedPointsLieOnTheirLinesBeyondTheOpenings) {
  calculate(workedExample());
  const struct {
    const wchar_t *from, *through, *result;
    double extension;  // share of the hip-waist difference 300
  } cases[] = {
      {L"7", L"10", L"11", 0.04 * 300}, {L"7", L"19", L"20", 0.04 * 300},  {L"14", L"16", L"17", 0.02 * 300},
      {L"14", L"15", L"18", 0.02 * 300}, {L"23", L"25", L"26", 0.02 * 300}, {L"23", L"24", L"27", 0.02 * 300},
  };
  for (const auto& c : cases) {
    const ZcGePoint3d from = at(c.from);
    const ZcGePoint3d through = at(c.through);
    const ZcGePoint3d result = at(c.result);
    EXPECT_NEAR(through.distanceTo(result), c.extension, 1e-9) << CString(c.result).str();
    EXPECT_NEAR(from.distanceTo(result), from.distanceTo(through) + c.extension, 1e-9) << CString(c.result).str();
    EXPECT_GT(result.y, 0.0) << CString(c.result).str();  // above the waist line
  }
  // Each pair lies symmetric about its centre line, at one height.
  const struct {
    const wchar_t *a, *b;
    double axis;
  } pairs[] = {{L"11", L"20", -240}, {L"17", L"18", -87.5}, {L"26", L"27", -405}};
  for (const auto& p : pairs) {
    EXPECT_NEAR(at(p.a).x + at(p.b).x, 2 * p.axis, 1e-9) << CString(p.a).str();
    EXPECT_NEAR(at(p.a).y, at(p.b).y, 1e-9) << CString(p.a).str();
  }
}

TEST_F(IgnatowskiConstruction, EqualHipAndWaistCloseTheSideIntakeAndTheDarts) {
  Measurements set = workedExample();
  set.set(L"ot", 1000.0);
  calculate(set);
  for (const wchar_t* name : {L"10", L"19", L"11", L"20"}) EXPECT_EQ(at(name), at(L"8")) << CString(name).str();
  for (const wchar_t* name : {L"15", L"16", L"17", L"18"}) EXPECT_EQ(at(name), at(L"12")) << CString(name).str();
  for (const wchar_t* name : {L"24", L"25", L"26", L"27"}) EXPECT_EQ(at(name), at(L"21")) << CString(name).str();
}

// ------------------------------------------------------------- drawing

namespace {

std::vector<ZcGiRecordedPrimitive> drawn(int onlyLayer) {
  ZcGiRecordingWorldDraw worldDraw;
  BaseSkirt_Ignatowski_sketch sketch(&worldDraw);
  sketch.setMeasurements(workedExample());
  sketch.setLayer1Visible(onlyLayer == 0 || onlyLayer == 1 ? 1 : 0);
  sketch.setLayer2Visible(onlyLayer == 0 || onlyLayer == 2 ? 1 : 0);
  sketch.setLayer3Visible(onlyLayer == 0 || onlyLayer == 3 ? 1 : 0);
  sketch.draw();
  return worldDraw.primitives();
}

// True when every end point of the lines is shared by an even number of line
// ends: the lines close into outlines.
bool closesUp(const std::vector<ZcGiRecordedPrimitive>& lines) {
  std::map<std::pair<double, double>, int> ends;
  for (const auto& line : lines) {
    for (int i = 0; i < line.points.length(); ++i) ++ends[{line.points[i].x, line.points[i].y}];
  }
  for (const auto& [point, count] : ends) {
    if (count % 2 != 0) return false;
  }
  return true;
}

}  // namespace

TEST(IgnatowskiDrawing, EachHalfIsAClosedOutlineWithItsDartDrawnFirst) {
  const auto front = drawn(2);
  const auto back = drawn(3);
  ASSERT_EQ(front.size(), 8u);
  ASSERT_EQ(back.size(), 8u);
  EXPECT_TRUE(closesUp(front));
  EXPECT_TRUE(closesUp(back));
  for (int i = 0; i < 2; ++i) {
    EXPECT_NEAR(front[i].points[0].x, -405.0, 1e-9);  // the front dart tip "23"
    EXPECT_NEAR(front[i].points[0].y, -110.88, 1e-9);
    EXPECT_NEAR(back[i].points[0].x, -87.5, 1e-9);  // the back dart tip "14"
    EXPECT_NEAR(back[i].points[0].y, -161.28, 1e-9);
  }
}

TEST(IgnatowskiDrawing, PointNamesLabelOneToTwentySevenInNumericOrder) {
  ZcGiRecordingWorldDraw worldDraw;
  BaseSkirt_Ignatowski_sketch sketch(&worldDraw);
  sketch.setMeasurements(workedExample());
  sketch.drawPointNames();
  const auto& labels = worldDraw.primitives();
  ASSERT_EQ(labels.size(), 27u);
  for (int i = 0; i < 27; ++i) {
    const std::wstring name = std::to_wstring(i + 1);
    EXPECT_EQ(labels[static_cast<std::size_t>(i)].text, ZcString(name.c_str()));
    EXPECT_EQ(labels[static_cast<std::size_t>(i)].points[0], sketch.calculator()->storedPoint(name));
  }
}

// ------------------------------------------------------------- entity

namespace {

// The filing order, with a distinct value per key so that the order shows.
const std::pair<const wchar_t*, double> kFiled[] = {{L"ZWo", 1680.25}, {L"ot", 700.5}, {L"ob", 1000.75}};

std::unique_ptr<BaseSkirt_Ignatowski> filedSkirt() {
  auto skirt = std::make_unique<BaseSkirt_Ignatowski>();
  skirt->setBasePoint({12.5, -3.0, 0.25});
  for (const auto& [key, value] : kFiled) skirt->setMeasurement(key, value);
  return skirt;
}

// Registers the class (and its parents when absent) for one test; removes
// what it registered afterwards.
class IgnatowskiClass : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const wchar_t* name : {L"DynamicGridEnt", L"BaseSkirt", L"BaseSkirt_Ignatowski"}) {
      if (!zcrxFindZcRxClass(name)) registered_.push_back(name);
    }
    DynamicGridEnt::rxInit();
    BaseSkirt::rxInit();
    BaseSkirt_Ignatowski::rxInit();
  }
  void TearDown() override {
    for (auto it = registered_.rbegin(); it != registered_.rend(); ++it) deleteZcRxClass(zcrxFindZcRxClass(*it));
  }

 private:
  std::vector<const wchar_t*> registered_;
};

}  // namespace

TEST_F(IgnatowskiClass, RegistersUnderItsOwnNamesBelowBaseSkirt) {
  ZcRxClass* cls = BaseSkirt_Ignatowski::desc();
  ASSERT_NE(cls, nullptr);
  EXPECT_STREQ(cls->name(), L"BaseSkirt_Ignatowski");
  EXPECT_STREQ(cls->parentName(), L"BaseSkirt");
  EXPECT_STREQ(cls->dxfName(), L"SKIRTIGNATOWSKI");
  EXPECT_TRUE(cls->isDerivedFrom(BaseSkirt::desc()));
  EXPECT_STREQ(BaseSkirt_Ignatowski::gridIdentity().progId, L"BaseSkirt_Ignatowski.Entity");
  EXPECT_EQ(cls->constructor(), &makeBaseSkirtIgnatowski);
  std::unique_ptr<ZcRxObject> made(cls->create());
  auto* skirt = BaseSkirt_Ignatowski::cast(made.get());
  ASSERT_NE(skirt, nullptr);
  EXPECT_EQ(skirt->name(), L"BaseSkirt_Ignatowski");
  EXPECT_NE(dynamic_cast<BaseSkirt_Ignatowski_calculator*>(skirt->calculator()), nullptr);
}

TEST(IgnatowskiEntity, NewSkirtDrawsAndExplodesIntoNothingUntilAMeasurementIsSet) {
  BaseSkirt_Ignatowski skirt;
  EXPECT_EQ(skirttest::drawnBy(skirt).total(), 0);
  Zcad::ErrorStatus status = Zcad::eNotApplicable;
  EXPECT_EQ(skirttest::explodedBy(skirt, &status).total(), 0);
  EXPECT_EQ(status, Zcad::eOk);

  skirt.setMeasurement(L"ob", 1000.0);  // the first value makes it compute and draw
  EXPECT_EQ(skirttest::drawnBy(skirt).total(), 27);
}

TEST(IgnatowskiEntity, DrawsEachLayerInItsColourAndExplodesTheVisibleOnes) {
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
  EXPECT_EQ(byColour, (std::map<int, int>{{1, 11}, {2, 8}, {3, 8}}));

  // Exploding yields the same figures as host entities, only of the visible layers.
  EXPECT_EQ(skirttest::explodedBy(*skirt), (skirttest::Counts{.lines = 27}));
  skirt->setLayer2Visible(0);
  EXPECT_EQ(skirttest::explodedBy(*skirt), (skirttest::Counts{.lines = 19}));
}

TEST(IgnatowskiFiling, DwgRecordHoldsTheSkirtPartTheVersionAndTheKeysInFilingOrder) {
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

TEST(IgnatowskiFiling, DxfRecordEndsWithTheKeysAsRealsInFilingOrder) {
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

TEST(IgnatowskiFiling, RoundTripsRestoreEveryValueAndThePoints) {
  auto skirt = filedSkirt();
  for (const skirttest::Format format : {skirttest::Format::kDwg, skirttest::Format::kDxf}) {
    const char* dxf = skirttest::formatName(format);
    BaseSkirt_Ignatowski read;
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

TEST(IgnatowskiFiling, ReadingStartsFromTheDefaultsOfItsSection) {
  Measurements defaults;
  defaults.set(kFiled[1].first, 2.0);
  defaults.set(L"unfiled", 7.0);
  skirttest::ScopedSectionDefaults scoped(L"BaseSkirt-Ignatowski", defaults);
  EXPECT_EQ(BaseSkirt_Ignatowski_Measurements().get(L"unfiled"), 7.0);

  // A DXF record that ends after the first measurement: the rest keep their defaults.
  auto items = skirttest::dxfItemsOf(*filedSkirt());
  items.resize(items.size() - (std::size(kFiled) - 1));
  ZcDbDxfFiler filer(items);
  BaseSkirt_Ignatowski read;
  EXPECT_EQ(read.dxfInFields(&filer), Zcad::eOk);
  EXPECT_EQ(read.measurementValue(kFiled[0].first), kFiled[0].second);
  EXPECT_EQ(read.measurementValue(kFiled[1].first), 2.0);
  EXPECT_EQ(read.measurementValue(L"unfiled"), 7.0);
  for (std::size_t i = 2; i < std::size(kFiled); ++i) EXPECT_EQ(read.measurementValue(kFiled[i].first), 0.0);
}

TEST(IgnatowskiFiling, NewerGarmentVersionIsRefusedAndTheMeasurementsStay) {
  BaseSkirt part;
  ZcDbDwgFiler filer;
  part.dwgOutFields(&filer);
  filer.writeDouble(1.5);
  for (const auto& [key, value] : kFiled) filer.writeDouble(value);
  filer.rewind();
  BaseSkirt_Ignatowski skirt;
  skirt.setMeasurement(L"ob", 960.0);
  EXPECT_EQ(skirt.dwgInFields(&filer), Zcad::eMakeMeProxy);
  EXPECT_EQ(skirt.measurementValue(L"ob"), 960.0);
  EXPECT_EQ(skirt.measurementValue(L"ot"), 0.0);
}

TEST(IgnatowskiEntity, ListsItsThreeKeysWithTwoDecimalsAndNoBasePoint) {
  auto skirt = filedSkirt();
  zchost::clearConsole();
  skirt->list();
  const std::wstring text = zchost::consoleText();
  const std::wstring keys = L"\nZWo: 1680.25\not: 700.50\nob: 1000.75";
  ASSERT_GE(text.size(), keys.size());
  EXPECT_EQ(text.substr(text.size() - keys.size()), keys);
  EXPECT_EQ(text.find(L"center point"), std::wstring::npos);
}
