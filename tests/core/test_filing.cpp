// Filing of the entity base and of a garment's measurements, DWG and DXF.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "dynamic_grid.h"
#include "garment_filing.h"
#include "test_garment.h"
#include "zcdb.h"

namespace {

enum class Format { kDwg, kDxf };

// A filer of either format, written from one entity and read into another.
class Filed {
 public:
  explicit Filed(Format format) : format_(format) {}
  Zcad::ErrorStatus write(const ZcDbEntity& entity) {
    return format_ == Format::kDwg ? entity.dwgOutFields(&dwg_) : entity.dxfOutFields(&dxf_);
  }
  Zcad::ErrorStatus read(ZcDbEntity& entity) {
    dwg_.rewind();
    dxf_.rewind();
    return format_ == Format::kDwg ? entity.dwgInFields(&dwg_) : entity.dxfInFields(&dxf_);
  }

 private:
  Format format_;
  ZcDbDwgFiler dwg_;
  ZcDbDxfFiler dxf_;
};

std::unique_ptr<TestGarment> filledGrid() {
  auto grid = std::make_unique<TestGarment>();
  grid->setBasePoint({12.5, -3.0, 0.25});
  grid->setMeasurement(L"w", 123.456789012345);
  grid->setMeasurement(L"h", 78.9);
  grid->setMeasurement(L"ob.", 1.5);
  grid->setMeasurement(L"_dt1", 7.25);
  return grid;
}

void expectSameGrid(TestGarment& actual, const TestGarment& expected) {
  EXPECT_EQ(actual.basePoint().x, expected.basePoint().x);
  EXPECT_EQ(actual.basePoint().y, expected.basePoint().y);
  EXPECT_EQ(actual.basePoint().z, expected.basePoint().z);
  for (const wchar_t* key : testGarmentKeys()) {
    EXPECT_EQ(actual.measurementValue(key), expected.measurementValue(key)) << key;
  }
  // The named points are computed afresh from what was read.
  const ZcGePoint3d c = actual.calculator()->point(L"C");
  EXPECT_DOUBLE_EQ(c.x, 12.5 + 123.456789012345);
  EXPECT_DOUBLE_EQ(c.y, -3.0 - 78.9);
}

// The DXF items of a garment, to be edited before reading.
std::vector<ZcDbDxfItem> dxfItemsOf(const ZcDbEntity& entity) {
  ZcDbDxfFiler filer;
  EXPECT_EQ(entity.dxfOutFields(&filer), Zcad::eOk);
  return filer.items();
}

// Index of the grid's subclass marker in the items.
std::size_t markerIndex(const std::vector<ZcDbDxfItem>& items, const wchar_t* name) {
  for (std::size_t i = 0; i < items.size(); ++i) {
    const auto* text = std::get_if<ZcString>(&items[i].value);
    if (items[i].code == 100 && text && *text == name) return i;
  }
  ADD_FAILURE() << "no marker";
  return 0;
}

class Filing : public ::testing::TestWithParam<Format> {};

}  // namespace

// ------------------------------------------------------------- round trips

TEST_P(Filing, GarmentReadsBackWithEveryValueEqual) {
  auto source = filledGrid();
  Filed filed(GetParam());
  ASSERT_EQ(filed.write(*source), Zcad::eOk);
  TestGarment copy;
  ASSERT_EQ(filed.read(copy), Zcad::eOk);
  expectSameGrid(copy, *source);
}

TEST_P(Filing, EntityBaseReadsBackItsBasePoint) {
  DynamicGridEnt source;
  source.setBasePoint({1.25, 2.5, -3.75});
  Filed filed(GetParam());
  ASSERT_EQ(filed.write(source), Zcad::eOk);
  DynamicGridEnt copy;
  ASSERT_EQ(filed.read(copy), Zcad::eOk);
  EXPECT_EQ(copy.basePoint().x, 1.25);
  EXPECT_EQ(copy.basePoint().y, 2.5);
  EXPECT_EQ(copy.basePoint().z, -3.75);
}

// Reading into an entity whose calculator holds measurements replaces them:
// reading an earlier state back (undo) restores it exactly.
TEST_P(Filing, ReadingReplacesTheMeasurementsHeldBefore) {
  auto grid = filledGrid();
  Filed earlier(GetParam());
  ASSERT_EQ(earlier.write(*grid), Zcad::eOk);
  auto reference = filledGrid();

  grid->setMeasurement(L"w", 1.0);
  grid->setMeasurement(L"added", 9.0);
  grid->setBasePoint({0, 0, 0});
  ASSERT_EQ(earlier.read(*grid), Zcad::eOk);
  expectSameGrid(*grid, *reference);
  EXPECT_EQ(grid->measurementValue(L"added"), 0.0);
  Measurements held;
  grid->calculator()->measurementsInto(held);
  EXPECT_EQ(held.size(), testGarmentKeys().size());
}

TEST_P(Filing, ReadingStartsFromTheSectionDefaults) {
  Measurements defaults;
  defaults.set(L"w", 1.0);
  defaults.set(L"extra", 5.0);
  TestGarmentDefaults installed(defaults);
  auto source = filledGrid();
  Filed filed(GetParam());
  filed.write(*source);
  TestGarment copy;
  ASSERT_EQ(filed.read(copy), Zcad::eOk);
  EXPECT_EQ(copy.measurementValue(L"w"), source->measurementValue(L"w"));  // the filed value wins
  EXPECT_EQ(copy.measurementValue(L"extra"), 5.0);                        // unfiled key keeps its default
  EXPECT_EQ(copy.measurementValue(L"missing"), 0.0);
}

TEST_P(Filing, WritingAnEmptyGarmentWritesZeros) {
  TestGarment empty;
  Filed filed(GetParam());
  ASSERT_EQ(filed.write(empty), Zcad::eOk);
  auto copy = filledGrid();
  ASSERT_EQ(filed.read(*copy), Zcad::eOk);
  for (const wchar_t* key : testGarmentKeys()) EXPECT_EQ(copy->measurementValue(key), 0.0) << key;
}

INSTANTIATE_TEST_SUITE_P(BothFormats, Filing, ::testing::Values(Format::kDwg, Format::kDxf),
                         [](const auto& info) { return info.param == Format::kDwg ? "Dwg" : "Dxf"; });

// ------------------------------------------------------------- DWG refusals

namespace {

// DWG data of a grid with the given version: the host entity's fields, the
// version, the base point and the test garment's four reals.
void writeDwgGrid(ZcDbDwgFiler& filer, double version) {
  DynamicGridEnt host;
  host.ZcDbEntity::dwgOutFields(&filer);
  filer.writeDouble(version);
  filer.writePoint3d({4, 5, 6});
  for (double value : {11.0, 22.0, 33.0, 44.0}) filer.writeDouble(value);
}

}  // namespace

TEST(DwgFiling, VersionsUpToOneAreReadNewerOnesRefusedWith301) {
  struct Case {
    double version;
    Zcad::ErrorStatus status;
  };
  for (const Case c : {Case{1.0, Zcad::eOk}, Case{0.5, Zcad::eOk}, Case{1.5, Zcad::eMakeMeProxy}}) {
    ZcDbDwgFiler filer;
    writeDwgGrid(filer, c.version);
    auto grid = filledGrid();
    EXPECT_EQ(grid->dwgInFields(&filer), c.status) << c.version;
    if (c.status == Zcad::eOk) {
      EXPECT_EQ(grid->basePoint().x, 4.0);
      EXPECT_EQ(grid->measurementValue(L"w"), 11.0);
      EXPECT_EQ(grid->measurementValue(L"_dt1"), 44.0);
    } else {
      // Refused before anything of the grid is read: the entity keeps its state.
      EXPECT_EQ(grid->basePoint().x, 12.5);
      EXPECT_EQ(grid->measurementValue(L"w"), 123.456789012345);
    }
  }
}

TEST(DwgFiling, MissingDataShowsInTheStatusAndKeepsTheDefaults) {
  Measurements defaults;
  defaults.set(L"ob.", 3.0);
  TestGarmentDefaults installed(defaults);
  ZcDbDwgFiler filer;
  DynamicGridEnt host;
  host.ZcDbEntity::dwgOutFields(&filer);
  filer.writeDouble(1.0);
  filer.writePoint3d({4, 5, 6});
  filer.writeDouble(11.0);  // only "w"
  TestGarment grid;
  EXPECT_NE(grid.dwgInFields(&filer), Zcad::eOk);
  EXPECT_EQ(grid.measurementValue(L"w"), 11.0);
  EXPECT_EQ(grid.measurementValue(L"ob."), 3.0);
}

// ------------------------------------------------------------- DXF refusals and edits

TEST(DxfFiling, RefusesANewerVersionAWrongVersionItemAndAForeignMarker) {
  auto source = filledGrid();
  const std::vector<ZcDbDxfItem> items = dxfItemsOf(*source);
  const std::size_t marker = markerIndex(items, L"TestGarment");
  ASSERT_EQ(items[marker + 1].code, 40);

  struct Edit {
    const char* what;
    void (*apply)(std::vector<ZcDbDxfItem>&, std::size_t);
    Zcad::ErrorStatus status;
  };
  const Edit edits[] = {
      {"version 1.5", [](auto& it, std::size_t m) { it[m + 1].value = 1.5; }, Zcad::eMakeMeProxy},
      {"version in group 41", [](auto& it, std::size_t m) { it[m + 1].code = 41; }, Zcad::eMakeMeProxy},
      {"another class's marker", [](auto& it, std::size_t m) { it[m].value = ZcString(L"OtherGrid"); },
       Zcad::eBadDxfSequence},
      {"version 0.5", [](auto& it, std::size_t m) { it[m + 1].value = 0.5; }, Zcad::eOk},
  };
  for (const Edit& edit : edits) {
    std::vector<ZcDbDxfItem> edited = items;
    edit.apply(edited, marker);
    ZcDbDxfFiler filer(edited);
    TestGarment grid;
    grid.setMeasurement(L"w", 2.0);
    EXPECT_EQ(grid.dxfInFields(&filer), edit.status) << edit.what;
    const double expected = edit.status == Zcad::eOk ? source->measurementValue(L"w") : 2.0;
    EXPECT_EQ(grid.measurementValue(L"w"), expected) << edit.what;
  }
}

// A base point item that is missing does not swallow the first measurement.
TEST(DxfFiling, MissingBasePointLeavesItUnchangedAndTheMeasurementsInPlace) {
  auto source = filledGrid();
  std::vector<ZcDbDxfItem> items = dxfItemsOf(*source);
  const std::size_t marker = markerIndex(items, L"TestGarment");
  ASSERT_EQ(items[marker + 2].code, 10);
  items.erase(items.begin() + static_cast<std::ptrdiff_t>(marker + 2));
  ZcDbDxfFiler filer(items);
  TestGarment grid;
  grid.setBasePoint({-1, -2, 0});
  ASSERT_EQ(grid.dxfInFields(&filer), Zcad::eOk);
  EXPECT_EQ(grid.basePoint().x, -1.0);
  EXPECT_EQ(grid.basePoint().y, -2.0);
  for (const wchar_t* key : testGarmentKeys()) EXPECT_EQ(grid.measurementValue(key), source->measurementValue(key));

  // The entity base alone, with its data ending after the version: not reported.
  DynamicGridEnt plain;
  std::vector<ZcDbDxfItem> plainItems = dxfItemsOf(plain);
  plainItems.pop_back();
  ZcDbDxfFiler plainFiler(plainItems);
  EXPECT_EQ(plain.dxfInFields(&plainFiler), Zcad::eOk);
}

TEST(DxfFiling, FewerItemsThanKeysLeaveTheRestAtTheirDefaults) {
  Measurements defaults;
  defaults.set(L"ob.", 3.0);
  defaults.set(L"_dt1", 4.0);
  TestGarmentDefaults installed(defaults);
  auto source = filledGrid();
  std::vector<ZcDbDxfItem> items = dxfItemsOf(*source);
  items.resize(items.size() - 2);  // "ob." and "_dt1" not filed
  ZcDbDxfFiler filer(items);
  TestGarment grid;
  EXPECT_EQ(grid.dxfInFields(&filer), Zcad::eOk);
  EXPECT_EQ(grid.measurementValue(L"w"), source->measurementValue(L"w"));
  EXPECT_EQ(grid.measurementValue(L"h"), source->measurementValue(L"h"));
  EXPECT_EQ(grid.measurementValue(L"ob."), 3.0);
  EXPECT_EQ(grid.measurementValue(L"_dt1"), 4.0);
}

// Only a real item (group 40) is a measurement; any other is given back.
TEST(DxfFiling, AnItemThatIsNotARealKeepsTheDefaultAndIsGivenBack) {
  Measurements defaults;
  defaults.set(L"h", 8.0);
  TestGarmentDefaults installed(defaults);
  auto source = filledGrid();
  std::vector<ZcDbDxfItem> items = dxfItemsOf(*source);
  const std::size_t marker = markerIndex(items, L"TestGarment");
  const std::size_t h = marker + 4;  // marker, version, base point, "w", then "h"
  items[h] = ZcDbDxfItem{62, Adesk::Int32(5)};
  ZcDbDxfFiler filer(items);
  TestGarment grid;
  ASSERT_EQ(grid.dxfInFields(&filer), Zcad::eOk);
  EXPECT_EQ(grid.measurementValue(L"w"), source->measurementValue(L"w"));
  EXPECT_EQ(grid.measurementValue(L"h"), 8.0);
  EXPECT_EQ(grid.measurementValue(L"ob."), 0.0);  // the reals after it are not shifted into other keys
  EXPECT_EQ(grid.measurementValue(L"_dt1"), 0.0);
  ZcDbDxfItem next;
  ASSERT_EQ(filer.readItem(next), Zcad::eOk);  // the foreign item is still there to be read
  EXPECT_EQ(next.code, 62);
}
