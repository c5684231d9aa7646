// The Kowalczyk skirt: its construction from the worked example, its drawing
// per layer, and the entity's identity, filing and explode.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "kowalczyk_skirt.h"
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
  set.set(L"ZW", 1680.0);
  set.set(L"ot", 700.0);
  set.set(L"ob", 1000.0);
  set.set(L"dk1", 40.0);
  return set;
}

// The worked example: a = 210, L = 670, W = 510, P = 245, Q3 = 265 / 3,
// e = 42.5, f = 65; base point at the origin.
const ExpectedPoint kWorkedExample[] = {
    {L"Ty", 0, 0},
    {L"By", 0, -210},
    {L"Dy", 0, -670},
    {L"Bx", -510, -210},
    {L"Tx", -510, 0},
    {L"Dx", -510, -670},
    {L"B", -245, -210},
    {L"D", -245, -670},
    {L"T", -245, 10},
    {L"B1", -245.0 / 3, -210},
    {L"Ty'", -245.0 / 3, 0},
    {L"Dy'", -245.0 / 3, -670},
    {L"B2", -510 + 265.0 / 3, -210},
    {L"Tx'", -510 + 265.0 / 3, 0},
    {L"Dx'", -510 + 265.0 / 3, -670},
    {L"Tx''", -510 + 265.0 / 3, -70},
    {L"Ty''", -245.0 / 3, -140},
    {L"Txx", -287.5, 10},
    {L"Tyy", -202.5, 10},
    {L"Tx'x", -510 + 265.0 / 3 - 65.0 / 6, 0},
    {L"Tx'y", -510 + 265.0 / 3 + 65.0 / 6, 0},
    {L"Ty'x", -245.0 / 3 - 65.0 / 3, 0},
    {L"Ty'y", -245.0 / 3 + 65.0 / 3, 0},
};

class KowalczykConstruction : public ::testing::Test {
 protected:
  void calculate(Measurements set, const ZcGePoint3d& base = ZcGePoint3d::kOrigin) {
    calculator.replaceMeasurements(std::move(set));
    calculator.setBasePoint(base);
  }
  ZcGePoint3d at(const wchar_t* name) const { return calculator.storedPoint(name); }
  BaseSkirt_Kowalczyk_calculator calculator;
};

}  // namespace

TEST_F(KowalczykConstruction, WorkedExampleGivesEveryPointRelativeToTheBasePoint) {
  for (const ZcGePoint3d base : {ZcGePoint3d(0, 0, 0), ZcGePoint3d(120.5, -33.25, 4)}) {
    calculate(workedExample(), base);
    EXPECT_EQ(calculator.storedPoint(L"Ty"), base);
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

TEST_F(KowalczykConstruction, WithoutAllowanceTheHemLiesThreeHipDepthsBelowTheWaist) {
  Measurements set = workedExample();
  set.set(L"dk1", 0.0);
  calculate(set);
  EXPECT_NEAR(at(L"Dy").y, 3 * at(L"By").y, 1e-9);
  EXPECT_NEAR(at(L"Dy").y, -630.0, 1e-9);
}

TEST_F(KowalczykConstruction, IntakesOfSideAndDartsAddUpToTheWaistIntake) {
  // d = ob / 2 - ot / 2; side 2e, front dart f3, back dart f23.
  for (const auto& [ot, ob] : {std::pair{700.0, 1000.0}, std::pair{640.0, 920.0}, std::pair{780.0, 1010.0}}) {
    Measurements set = workedExample();
    set.set(L"ot", ot);
    set.set(L"ob", ob);
    calculate(set);
    const double side = at(L"Tyy").x - at(L"Txx").x;
    const double front = at(L"Tx'y").x - at(L"Tx'x").x;
    const double back = at(L"Ty'y").x - at(L"Ty'x").x;
    EXPECT_NEAR(side + front + back, (ob - ot) / 2, 1e-9) << ot << " " << ob;
    EXPECT_NEAR(back, 2 * front, 1e-9);
  }
}

TEST_F(KowalczykConstruction, DartsCloseAtFortyAndSwapTheirLegsBelow) {
  Measurements set = workedExample();
  set.set(L"ot", 960.0);  // ob - ot = 40: f = 0, the whole intake 20 goes to the side
  calculate(set);
  EXPECT_EQ(at(L"Tx'x"), at(L"Tx'"));
  EXPECT_EQ(at(L"Tx'y"), at(L"Tx'"));
  EXPECT_EQ(at(L"Ty'x"), at(L"Ty'"));
  EXPECT_EQ(at(L"Ty'y"), at(L"Ty'"));
  EXPECT_NEAR(at(L"Tyy").x - at(L"Txx").x, 20.0, 1e-9);

  set.set(L"ot", 980.0);  // f < 0
  calculate(set);
  EXPECT_GT(at(L"Tx'x").x, at(L"Tx'y").x);
  EXPECT_GT(at(L"Ty'x").x, at(L"Ty'y").x);
}

TEST_F(KowalczykConstruction, AbsentKeysReadAsZero) {
  Measurements set;
  set.set(L"ob", 1000.0);
  calculate(set, ZcGePoint3d(5, 5, 0));
  EXPECT_EQ(at(L"Dy"), ZcGePoint3d(5, 5, 0));  // no height, no length
  EXPECT_NEAR(at(L"Bx").x, 5 - 510.0, 1e-9);
}

// ------------------------------------------------------------- drawing

namespace {

// What one sketch draws into a recording world draw, with only the given
// layer visible (0: all three).
std::vector<ZcGiRecordedPrimitive> drawn(int onlyLayer) {
  ZcGiRecordingWorldDraw worldDraw;
  BaseSkirt_Kowalczyk_sketch sketch(&worldDraw);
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

TEST(KowalczykDrawing, FrontAndBackAreClosedOutlinesSharingTheSideSeam) {
  const auto front = drawn(2);
  const auto back = drawn(3);
  ASSERT_EQ(front.size(), 8u);
  ASSERT_EQ(back.size(), 8u);
  // Each part first draws its two dart legs from the tip (front Tx'', back
  // Ty''), then its outline, which closes.
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(front[i].points[0], ZcGePoint3d(-510 + 265.0 / 3, -70, 0));
    EXPECT_EQ(back[i].points[0], ZcGePoint3d(-245.0 / 3, -140, 0));
  }
  EXPECT_TRUE(closesUp({front.begin() + 2, front.end()}));
  EXPECT_TRUE(closesUp({back.begin() + 2, back.end()}));
  // The lower side seam B - D is in both parts.
  const auto hasLowerSeam = [](const std::vector<ZcGiRecordedPrimitive>& lines) {
    for (const auto& l : lines) {
      const bool bd = l.points[0] == ZcGePoint3d(-245, -210, 0) && l.points[1] == ZcGePoint3d(-245, -670, 0);
      const bool db = l.points[1] == ZcGePoint3d(-245, -210, 0) && l.points[0] == ZcGePoint3d(-245, -670, 0);
      if (bd || db) return true;
    }
    return false;
  };
  EXPECT_TRUE(hasLowerSeam(front));
  EXPECT_TRUE(hasLowerSeam(back));
}

TEST(KowalczykDrawing, PointNamesLabelTenPoints) {
  ZcGiRecordingWorldDraw worldDraw;
  BaseSkirt_Kowalczyk_sketch sketch(&worldDraw);
  sketch.setMeasurements(workedExample());
  sketch.drawPointNames();
  const wchar_t* const names[] = {L"T", L"Tx", L"Ty", L"B", L"B1", L"B2", L"Bx", L"By", L"Dx", L"Dy"};
  ASSERT_EQ(worldDraw.primitives().size(), std::size(names));
  for (std::size_t i = 0; i < std::size(names); ++i) {
    const auto& label = worldDraw.primitives()[i];
    EXPECT_EQ(label.kind, Kind::kText);
    EXPECT_EQ(label.text, ZcString(names[i]));
    EXPECT_EQ(label.points[0], sketch.calculator()->storedPoint(names[i]));
  }
}

// ------------------------------------------------------------- entity

namespace {

// The filing order, with a distinct value per key so that the order shows.
const std::pair<const wchar_t*, double> kFiled[] = {
    {L"ZW", 1680.25}, {L"ot", 700.5}, {L"ob", 1000.75}, {L"dk1", 40.125}};

std::unique_ptr<BaseSkirt_Kowalczyk> filedSkirt() {
  auto skirt = std::make_unique<BaseSkirt_Kowalczyk>();
  skirt->setBasePoint({12.5, -3.0, 0.25});
  for (const auto& [key, value] : kFiled) skirt->setMeasurement(key, value);
  return skirt;
}

// Registers the class (and its parents when absent) for one test; removes
// what it registered afterwards.
class KowalczykClass : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const wchar_t* name : {L"DynamicGridEnt", L"BaseSkirt", L"BaseSkirt_Kowalczyk"}) {
      if (!zcrxFindZcRxClass(name)) registered_.push_back(name);
    }
    DynamicGridEnt::rxInit();
    BaseSkirt::rxInit();
    BaseSkirt_Kowalczyk::rxInit();
  }
  void TearDown() override {
    for (auto it = registered_.rbegin(); it != registered_.rend(); ++it) deleteZcRxClass(zcrxFindZcRxClass(*it));
  }

 private:
  std::vector<const wchar_t*> registered_;
};

}  // namespace

TEST_F(KowalczykClass, RegistersUnderItsOwnNamesBelowBaseSkirt) {
  ZcRxClass* cls = BaseSkirt_Kowalczyk::desc();
  ASSERT_NE(cls, nullptr);
  EXPECT_STREQ(cls->name(), L"BaseSkirt_Kowalczyk");
  EXPECT_STREQ(cls->parentName(), L"BaseSkirt");
  EXPECT_STREQ(cls->dxfName(), L"BASESKIRTKOWALCZYK");
  EXPECT_TRUE(cls->isDerivedFrom(BaseSkirt::desc()));
  EXPECT_STREQ(BaseSkirt_Kowalczyk::gridIdentity().progId, L"BaseSkirt_Kowalczyk.Entity");
  EXPECT_EQ(cls->constructor(), &makeBaseSkirtKowalczyk);
  std::unique_ptr<ZcRxObject> made(cls->create());
  auto* skirt = BaseSkirt_Kowalczyk::cast(made.get());
  ASSERT_NE(skirt, nullptr);
  EXPECT_EQ(skirt->name(), L"BaseSkirtKowalczyk");
  EXPECT_NE(dynamic_cast<BaseSkirt_Kowalczyk_calculator*>(skirt->calculator()), nullptr);
}

TEST(KowalczykEntity, NewSkirtDrawsAndExplodesIntoNothingUntilAMeasurementIsSet) {
  BaseSkirt_Kowalczyk skirt;
  EXPECT_EQ(skirttest::drawnBy(skirt).total(), 0);
  Zcad::ErrorStatus status = Zcad::eNotApplicable;
  EXPECT_EQ(skirttest::explodedBy(skirt, &status).total(), 0);
  EXPECT_EQ(status, Zcad::eOk);

  skirt.setMeasurement(L"ob", 1000.0);  // the first value makes it compute and draw
  EXPECT_EQ(skirttest::drawnBy(skirt).total(), 25);
}

TEST(KowalczykEntity, DrawsEachLayerInItsColourAndExplodesTheVisibleOnes) {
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
  EXPECT_EQ(byColour, (std::map<int, int>{{1, 9}, {2, 8}, {3, 8}}));

  // Exploding yields the same figures as host entities, only of the visible layers.
  EXPECT_EQ(skirttest::explodedBy(*skirt), (skirttest::Counts{.lines = 25}));
  skirt->setLayer2Visible(0);
  EXPECT_EQ(skirttest::explodedBy(*skirt), (skirttest::Counts{.lines = 17}));
}

TEST(KowalczykEntity, ListsTheBasePointOnly) {
  auto skirt = filedSkirt();
  zchost::clearConsole();
  skirt->list();
  const std::wstring text = zchost::consoleText();
  EXPECT_NE(text.find(L"center point, X="), std::wstring::npos);
  EXPECT_EQ(text.find(L"ZW:"), std::wstring::npos);
}

TEST(KowalczykFiling, DwgRecordHoldsTheSkirtPartTheVersionAndTheKeysInFilingOrder) {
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

TEST(KowalczykFiling, DxfRecordEndsWithTheKeysAsRealsInFilingOrder) {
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

TEST(KowalczykFiling, RoundTripsRestoreEveryValueAndThePoints) {
  auto skirt = filedSkirt();
  for (const skirttest::Format format : {skirttest::Format::kDwg, skirttest::Format::kDxf}) {
    const char* dxf = skirttest::formatName(format);
    BaseSkirt_Kowalczyk read;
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

TEST(KowalczykFiling, ReadingStartsFromTheDefaultsOfItsSection) {
  Measurements defaults;
  defaults.set(kFiled[1].first, 2.0);
  defaults.set(L"unfiled", 7.0);
  skirttest::ScopedSectionDefaults scoped(L"BaseSkirt-Kowalczyk", defaults);
  EXPECT_EQ(BaseSkirt_Kowalczyk_Measurements().get(L"unfiled"), 7.0);

  // A DXF record that ends after the first measurement: the rest keep their defaults.
  auto items = skirttest::dxfItemsOf(*filedSkirt());
  items.resize(items.size() - (std::size(kFiled) - 1));
  ZcDbDxfFiler filer(items);
  BaseSkirt_Kowalczyk read;
  EXPECT_EQ(read.dxfInFields(&filer), Zcad::eOk);
  EXPECT_EQ(read.measurementValue(kFiled[0].first), kFiled[0].second);
  EXPECT_EQ(read.measurementValue(kFiled[1].first), 2.0);
  EXPECT_EQ(read.measurementValue(L"unfiled"), 7.0);
  for (std::size_t i = 2; i < std::size(kFiled); ++i) EXPECT_EQ(read.measurementValue(kFiled[i].first), 0.0);
}

TEST(KowalczykFiling, NewerGarmentVersionIsRefusedAndTheMeasurementsStay) {
  BaseSkirt part;
  ZcDbDwgFiler filer;
  part.dwgOutFields(&filer);
  filer.writeDouble(1.5);
  for (const auto& [key, value] : kFiled) filer.writeDouble(value);
  filer.rewind();
  BaseSkirt_Kowalczyk skirt;
  skirt.setMeasurement(L"ZW", 1600.0);
  EXPECT_EQ(skirt.dwgInFields(&filer), Zcad::eMakeMeProxy);
  EXPECT_EQ(skirt.measurementValue(L"ZW"), 1600.0);
  EXPECT_EQ(skirt.measurementValue(L"ot"), 0.0);
}
