// The behaviours every garment shares (garment_family.h), and the family
// bases themselves.
#include "garment_family.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <limits>

#include "base_skirt.h"
#include "base_trousers.h"
#include "blouse.h"
#include "garment_test_support.h"
#include "zced.h"

using garmenttest::Format;

// ------------------------------------------------------------- the fixture

std::unique_ptr<DynamicGridEnt> GarmentFamily::fresh() const {
  ZcRxObject* made = GetParam().make();
  auto* garment = dynamic_cast<DynamicGridEnt*>(made);
  EXPECT_NE(garment, nullptr);
  if (!garment) delete made;
  return std::unique_ptr<DynamicGridEnt>(garment);
}

std::unique_ptr<DynamicGridEnt> GarmentFamily::measured(const ZcGePoint3d& base) const {
  auto garment = fresh();
  garment->setBasePoint(base);
  std::size_t position = 0;
  for (const wchar_t* key : GetParam().keys) garment->setMeasurement(key, typicalValue(key, position++));
  return garment;
}

// A plausible value for every key (millimetres of one standard size); made
// distinct per position so that a key filed in the wrong place shows.
double GarmentFamily::typicalValue(const std::wstring& key, std::size_t position) const {
  static const std::map<std::wstring, double> kTypical = {
      {L"ZW", 1680},  {L"ZWo", 1680}, {L"ot", 700},   {L"ob", 1000},  {L"obt", 1000}, {L"obt2", 1040},
      {L"TD", 600},   {L"TB", 200},   {L"DS", 600},   {L"DS.", 600},  {L"dk", 10},    {L"dk1", 10},
      {L"dk2", 10},   {L"dkB", 10},   {L"dt1", 10},   {L"dzp", 70},   {L"uzp", 70},   {L"dzt", 140},
      {L"szp", 20},   {L"szt", 30},   {L"swb", 100},  {L"_dt1", 10},  {L"_dt2", 10},  {L"_dt3", 5},
      {L"_dt4", 3},   {L"AB", 200},   {L"AC", 600},   {L"DD1", 140},  {L"CF", 60},    {L"FF1", 150},
      {L"D'D1'", 90},
  };
  const std::map<std::wstring, double>& own = GetParam().typical;
  auto found = own.find(key);
  if (found == own.end()) found = kTypical.find(key);
  const bool known = found != own.end() && found != kTypical.end();
  return (known ? found->second : 100.0) + 0.125 * static_cast<double>(position + 1);
}

void GarmentFamily::expectSameMeasurements(const DynamicGridEnt& actual, const DynamicGridEnt& expected) const {
  for (const wchar_t* key : GetParam().keys) {
    EXPECT_EQ(actual.measurementValue(key), expected.measurementValue(key)) << key;
  }
}

namespace {

NamedPoints pointsOf(const DynamicGridEnt& garment) {
  NamedPoints points;
  garment.calculator()->namedPoints(points);
  return points;
}

void expectSamePoint(const ZcGePoint3d& actual, const ZcGePoint3d& expected, const CString& name) {
  EXPECT_NEAR(actual.x, expected.x, 1e-9) << name.kwszPtr();
  EXPECT_NEAR(actual.y, expected.y, 1e-9) << name.kwszPtr();
  EXPECT_NEAR(actual.z, expected.z, 1e-9) << name.kwszPtr();
}

const wchar_t* markerOf(const GarmentRow& g) { return g.family->dxfMarker ? g.family->dxfMarker : g.nameString; }

}  // namespace

// ------------------------------------------------------------- identity

TEST_P(GarmentFamily, RegistersBelowItsFamilyAndLooksUpItsOwnProgId) {
  const GarmentRow& g = GetParam();
  const GridClassIdentity& identity = g.identity();
  EXPECT_STREQ(identity.name, g.name);
  EXPECT_STREQ(identity.parentName, g.family->parentName);
  EXPECT_STREQ(identity.dxfName, g.dxfName);
  EXPECT_STREQ(identity.progId, g.progId);
  EXPECT_EQ(identity.constructor, g.make);

  // Registered before its family, a garment still names the family as its parent.
  deleteZcRxClass(zcrxFindZcRxClass(g.family->parentName));
  ZcRxClass* early = g.rxInit();
  ASSERT_NE(early, nullptr);
  EXPECT_STREQ(early->parentName(), g.family->parentName);
  deleteZcRxClass(early);

  ZcRxClass* base = DynamicGridEnt::rxInit();
  ZcRxClass* family = g.family->familyRxInit();
  ZcRxClass* garment = g.rxInit();
  ASSERT_NE(garment, nullptr);
  EXPECT_EQ(g.rxInit(), garment);  // registering again gives the same class
  EXPECT_STREQ(garment->name(), g.name);
  EXPECT_STREQ(garment->parentName(), g.family->parentName);
  EXPECT_STREQ(garment->dxfName(), g.dxfName);
  EXPECT_TRUE(garment->isDerivedFrom(family));
  EXPECT_TRUE(family->isDerivedFrom(base));
  EXPECT_EQ(garment->constructor(), identity.constructor);
  EXPECT_EQ(fresh()->isA(), garment);
  // What the class creates is a garment of the class with the garment's name
  // string and a calculator of the garment's own.
  std::unique_ptr<ZcRxObject> created(garment->create());
  ASSERT_NE(created, nullptr);
  EXPECT_EQ(created->isA(), garment);
  EXPECT_TRUE(created->isKindOf(garment));
  const auto* entity = dynamic_cast<const DynamicGridEnt*>(created.get());
  ASSERT_NE(entity, nullptr);
  EXPECT_EQ(entity->name(), ZcString(g.nameString));
  EXPECT_TRUE(g.ownsItsCalculator(*entity));
  EXPECT_FALSE(entity->calculator()->hasMeasurements());

  static std::vector<std::wstring> asked;
  asked.clear();
  const ComBindingHooks previous = setComBindingHooks({[](const wchar_t* progId, CLSID* out) -> std::int32_t {
    asked.emplace_back(progId);
    out->Data1 = 7;
    return 0;
  }});
  EXPECT_TRUE(g.lookupComClassId());
  EXPECT_EQ(asked, std::vector<std::wstring>{g.progId});
  CLSID id{};
  EXPECT_EQ(fresh()->getClassID(&id), Zcad::eOk);
  EXPECT_EQ(id.Data1, 7u);
  setComBindingHooks(previous);
  EXPECT_FALSE(g.lookupComClassId());
  id.Data1 = 5;
  EXPECT_EQ(fresh()->getClassID(&id), Zcad::eNotImplementedYet);
  EXPECT_EQ(id.Data1, 5u);  // untouched

  for (const wchar_t* name : {g.name, g.family->parentName, L"DynamicGridEnt"}) {
    deleteZcRxClass(zcrxFindZcRxClass(name));
  }
}

// ------------------------------------------------------------- filing

// DWG: the family's part (it ends with the base point), the garment's version
// 1.0 where the family files one, one real per key in filing order and
// nothing more. DXF: after the family's items (its marker, its version and
// the base point) one group 40 item per key in filing order.
TEST_P(GarmentFamily, RecordsHoldTheFamilyPartAndEveryKeyInFilingOrder) {
  const GarmentRow& g = GetParam();
  const std::span<const wchar_t* const> filingKeys = g.filingKeys();
  ASSERT_EQ(filingKeys.size(), g.keys.size());
  for (std::size_t i = 0; i < g.keys.size(); ++i) EXPECT_EQ(CString(filingKeys[i]), CString(g.keys[i])) << i;

  auto garment = measured();
  ZcDbDwgFiler dwg;
  ASSERT_EQ(garment->dwgOutFields(&dwg), Zcad::eOk);
  dwg.rewind();
  DynamicGridEnt part;  // reads the family's part (the entity base's) and stops after it
  ASSERT_EQ(part.dwgInFields(&dwg), Zcad::eOk);
  EXPECT_EQ(part.DynamicGrid::basePoint(), garment->basePoint());
  double value = 0.0;
  if (g.family->garmentDwgVersion) {
    ASSERT_EQ(dwg.readDouble(&value), Zcad::eOk);
    EXPECT_EQ(value, 1.0);
  }
  for (const wchar_t* key : g.keys) {
    ASSERT_EQ(dwg.readDouble(&value), Zcad::eOk) << key;
    EXPECT_EQ(value, garment->measurementValue(key)) << key;
  }
  EXPECT_NE(dwg.readDouble(&value), Zcad::eOk);  // nothing more

  const std::vector<ZcDbDxfItem> items = garmenttest::dxfItemsOf(*garment);
  ASSERT_GE(items.size(), g.keys.size() + 3);
  const std::size_t first = items.size() - g.keys.size();
  EXPECT_EQ(items[first - 3].code, ZcDb::kDxfSubclass);
  EXPECT_EQ(std::get<ZcString>(items[first - 3].value), ZcString(markerOf(g)));
  EXPECT_EQ(items[first - 2].code, ZcDb::kDxfReal);    // the family's version
  EXPECT_EQ(std::get<double>(items[first - 2].value), 1.0);
  EXPECT_EQ(items[first - 1].code, ZcDb::kDxfXCoord);  // the base point closes the family's part
  for (std::size_t i = 0; i < g.keys.size(); ++i) {
    EXPECT_EQ(items[first + i].code, ZcDb::kDxfReal) << g.keys[i];
    EXPECT_EQ(std::get<double>(items[first + i].value), garment->measurementValue(g.keys[i])) << g.keys[i];
  }

  // A garment without measurements writes 0.0 for every key.
  const std::vector<ZcDbDxfItem> empty = garmenttest::dxfItemsOf(*fresh());
  ASSERT_EQ(empty.size(), items.size());
  for (std::size_t i = first; i < empty.size(); ++i) EXPECT_EQ(std::get<double>(empty[i].value), 0.0);
}

// Layer flags and colours are not part of the filed data: a read garment has
// the defaults. The points are calculated afresh from what was read.
TEST_P(GarmentFamily, FilingRoundTripsRestoreEveryValueAndPoint) {
  for (Format format : {Format::kDwg, Format::kDxf}) {
    SCOPED_TRACE(garmenttest::formatName(format));
    auto source = measured();
    source->setLayer2Visible(0);
    ZcCmColor red;
    red.setColorIndex(1);
    source->setLayer3Color(red);
    auto copy = fresh();
    ASSERT_EQ(garmenttest::fileInto(format, *source, *copy), Zcad::eOk);
    EXPECT_EQ(copy->layer2Visible(), 1);
    EXPECT_EQ(copy->layer3Color().colorIndex(), 142);
    EXPECT_EQ(copy->basePoint(), source->basePoint());
    expectSameMeasurements(*copy, *source);
    const NamedPoints expected = pointsOf(*source);
    const NamedPoints actual = pointsOf(*copy);
    EXPECT_FALSE(expected.isEmpty());
    ASSERT_EQ(actual.size(), expected.size());
    for (const auto& [name, at] : expected) EXPECT_EQ(actual.point(name), at) << name.kwszPtr();
  }
}

// A write that fails after the family's part (the medium full) is reported,
// whatever the part answered.
TEST_P(GarmentFamily, AFailedWriteOfTheMeasurementsIsReported) {
  auto garment = measured();
  ZcDbDwgFiler whole;
  ASSERT_EQ(garment->dwgOutFields(&whole), Zcad::eOk);
  ZcDbDwgFiler part;
  ASSERT_EQ(garment->DynamicGridEnt::dwgOutFields(&part), Zcad::eOk);
  ASSERT_LT(part.size(), whole.size());
  for (std::size_t capacity : {part.size(), whole.size() - 1}) {
    ZcDbDwgFiler limited;
    limited.setCapacity(capacity);
    EXPECT_EQ(garment->dwgOutFields(&limited), Zcad::eFilerError) << capacity;
  }
}

// The DWG reader starts from the defaults of the garment's section: a record
// that ends after the first measurement leaves every other key its default,
// and a key of the section that is not filed comes with it. The DXF reader
// starts there too, or from the calculator's current set where the garment
// says so. A garment without a section has no defaults.
TEST_P(GarmentFamily, ReadersStartWhereTheGarmentSays) {
  const GarmentRow& g = GetParam();
  Measurements section;
  section.set(g.keys[1], 2.0);
  section.set(L"unfiled", 7.0);
  garmenttest::ScopedSectionDefaults scoped(g.section ? g.section : L"", section);
  const Measurements defaults = g.defaults();
  if (!g.section) {
    EXPECT_EQ(defaults.size(), 0u);
    return;
  }
  EXPECT_EQ(defaults.get(L"unfiled"), 7.0);
  EXPECT_EQ(defaults.get(g.keys[1]), 2.0);

  auto source = measured();
  {
    ZcDbDwgFiler full;
    ASSERT_EQ(source->dwgOutFields(&full), Zcad::eOk);
    // The same record cut after its first measurement.
    ZcDbDwgFiler cut;
    ASSERT_EQ(source->DynamicGridEnt::dwgOutFields(&cut), Zcad::eOk);
    if (g.family->garmentDwgVersion) cut.writeDouble(1.0);
    cut.writeDouble(source->measurementValue(g.keys[0]));
    cut.rewind();
    auto read = fresh();
    read->dwgInFields(&cut);
    EXPECT_EQ(read->measurementValue(g.keys[0]), source->measurementValue(g.keys[0]));
    EXPECT_EQ(read->measurementValue(L"unfiled"), 7.0);
    for (std::size_t i = 1; i < g.keys.size(); ++i) {
      EXPECT_EQ(read->measurementValue(g.keys[i]), defaults.get(g.keys[i])) << g.keys[i];
    }
  }

  std::vector<ZcDbDxfItem> items = garmenttest::dxfItemsOf(*source);
  items.resize(items.size() - (g.keys.size() - 1));
  for (bool alreadyMeasured : {false, true}) {
    SCOPED_TRACE(alreadyMeasured ? "read over a measured garment" : "read into a new garment");
    ZcDbDxfFiler filer(items);
    auto read = alreadyMeasured ? measured({0, 0, 0}) : fresh();
    read->setMeasurement(L"own", 3.0);
    auto before = alreadyMeasured ? measured({0, 0, 0}) : fresh();
    EXPECT_EQ(read->dxfInFields(&filer), Zcad::eOk);
    EXPECT_EQ(read->measurementValue(g.keys[0]), source->measurementValue(g.keys[0]));
    if (g.dxfReadsOverCurrentSet) {
      EXPECT_EQ(read->measurementValue(L"unfiled"), 0.0);
      EXPECT_EQ(read->measurementValue(L"own"), 3.0);
      for (std::size_t i = 1; i < g.keys.size(); ++i) {
        EXPECT_EQ(read->measurementValue(g.keys[i]), before->measurementValue(g.keys[i])) << g.keys[i];
      }
    } else {
      EXPECT_EQ(read->measurementValue(L"unfiled"), 7.0);
      EXPECT_EQ(read->measurementValue(L"own"), 0.0);
      for (std::size_t i = 1; i < g.keys.size(); ++i) {
        EXPECT_EQ(read->measurementValue(g.keys[i]), defaults.get(g.keys[i])) << g.keys[i];
      }
    }
  }
}

// The DXF reader takes the real of an item of any real group code (another
// writer may file a measurement under 41 or 140, say). A real that is not
// finite leaves its key where the reading starts; an item that holds no real
// is no measurement: it is given back for whoever reads next, and its key
// and every key after it keep their starting values.
TEST_P(GarmentFamily, TheDxfReaderTakesTheRealOfEveryRealGroupCode) {
  const GarmentRow& g = GetParam();
  auto source = measured();
  const std::vector<ZcDbDxfItem> written = garmenttest::dxfItemsOf(*source);
  const std::size_t first = written.size() - g.keys.size();
  const std::size_t k = std::min<std::size_t>(4, g.keys.size() - 1);  // the fifth measurement
  const Measurements defaults = g.defaults();
  auto startOf = [&](std::size_t i) {
    return g.dxfReadsOverCurrentSet ? fresh()->measurementValue(g.keys[i]) : defaults.get(g.keys[i]);
  };
  ASSERT_NE(source->measurementValue(g.keys[k]), startOf(k));

  const struct {
    const char* what;
    std::vector<ZcDbDxfItem> at;  // the items from the k-th measurement on
    std::size_t readUpTo;         // keys before this one read their values
    std::size_t skipped;          // a key that keeps its start (none: keys.size())
  } cases[] = {
      {"group 41", {{41, std::get<double>(written[first + k].value)}}, g.keys.size(), g.keys.size()},
      {"groups 140 and 1040", {{140, std::get<double>(written[first + k].value)}, {1040, 0.0}}, g.keys.size(),
       g.keys.size()},
      {"a real that is not finite", {{ZcDb::kDxfReal, std::numeric_limits<double>::quiet_NaN()}}, g.keys.size(), k},
      {"an infinite real of group 41", {{41, -std::numeric_limits<double>::infinity()}}, g.keys.size(), k},
      {"a text", {{1, ZcString(L"x")}}, k, g.keys.size()},
      {"a point", {{ZcDb::kDxfXCoord, ZcGePoint3d(1, 2, 3)}}, k, g.keys.size()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<ZcDbDxfItem> items = written;
    for (std::size_t j = 0; j < c.at.size() && first + k + j < items.size(); ++j) items[first + k + j] = c.at[j];
    if (c.at.size() > 1 && first + k + 1 < items.size()) {
      items[first + k + 1].value = written[first + k + 1].value;  // the next key keeps its own value
    }
    ZcDbDxfFiler filer(items);
    auto read = fresh();
    ASSERT_EQ(read->dxfInFields(&filer), Zcad::eOk);
    for (std::size_t i = 0; i < g.keys.size(); ++i) {
      const bool takes = i < c.readUpTo && i != c.skipped;
      EXPECT_EQ(read->measurementValue(g.keys[i]), takes ? source->measurementValue(g.keys[i]) : startOf(i))
          << g.keys[i];
    }
    if (c.readUpTo < g.keys.size()) {  // the item that is no measurement is read next
      ZcDbDxfItem next;
      ASSERT_EQ(filer.readItem(next), Zcad::eOk);
      EXPECT_EQ(next.code, c.at[0].code);
    }
  }
}

// A garment never reads another garment's keys: reading it asks the
// settings for its own section only (or for none), and the values under
// other garments' sections never reach it.
namespace {
std::vector<std::wstring>& askedSections() {
  static std::vector<std::wstring> asked;
  return asked;
}
Measurements recordingProvider(const wchar_t* section) {
  askedSections().push_back(section ? section : L"");
  Measurements set;
  set.set(L"foreign", 99.0);  // a key no garment files
  return set;
}
}  // namespace

TEST_P(GarmentFamily, ReadingAsksOnlyForItsOwnSection) {
  const GarmentRow& g = GetParam();
  for (Format format : {Format::kDwg, Format::kDxf}) {
    SCOPED_TRACE(garmenttest::formatName(format));
    auto source = measured();
    auto copy = fresh();
    askedSections().clear();
    const DefaultsProvider previous = setDefaultsProvider(&recordingProvider);
    const Zcad::ErrorStatus es = garmenttest::fileInto(format, *source, *copy);
    setDefaultsProvider(previous);
    ASSERT_EQ(es, Zcad::eOk);
    for (const std::wstring& asked : askedSections()) EXPECT_EQ(asked, g.section ? g.section : L"");
    const bool readsDefaults = g.section && !(format == Format::kDxf && g.dxfReadsOverCurrentSet);
    EXPECT_EQ(!askedSections().empty(), readsDefaults);
    if (!g.section) {
      EXPECT_EQ(copy->measurementValue(L"foreign"), 0.0);
    }
    expectSameMeasurements(*copy, *source);
  }
}

// A newer version (the family part's or, in DWG, the garment's) is refused
// with 301, another subclass marker with 52; the measurements stay, none of
// the refused record's values is taken.
TEST_P(GarmentFamily, RefusesNewerDataAndAnotherMarkerKeepingItsMeasurements) {
  const GarmentRow& g = GetParam();
  auto source = measured();
  const std::vector<ZcDbDxfItem> written = garmenttest::dxfItemsOf(*source);
  std::size_t marker = written.size();
  for (std::size_t i = 0; i < written.size(); ++i) {
    const auto* text = std::get_if<ZcString>(&written[i].value);
    if (written[i].code == ZcDb::kDxfSubclass && text && *text == markerOf(g)) marker = i;
  }
  ASSERT_LT(marker + 1, written.size());
  const auto target = [&](const ZcGePoint3d& base) {
    auto garment = measured(base);
    garment->setMeasurement(g.keys[0], 12.0);
    return garment;
  };
  const auto reference = target({1, 1, 0});

  struct DxfCase {
    const char* what;
    std::size_t at;
    ZcDbDxfItem item;
    Zcad::ErrorStatus status;
  };
  const DxfCase dxfCases[] = {
      {"marker", marker, {ZcDb::kDxfSubclass, ZcString(L"AnotherGarment")}, Zcad::eBadDxfSequence},
      {"version", marker + 1, {ZcDb::kDxfReal, 1.5}, Zcad::eMakeMeProxy},
  };
  for (const DxfCase& c : dxfCases) {
    SCOPED_TRACE(c.what);
    std::vector<ZcDbDxfItem> items = written;
    items[c.at] = c.item;
    auto garment = target({1, 1, 0});
    ZcDbDxfFiler filer(items);
    EXPECT_EQ(garment->dxfInFields(&filer), c.status);
    expectSameMeasurements(*garment, *reference);
    EXPECT_EQ(garment->basePoint(), ZcGePoint3d(1, 1, 0));
  }

  std::vector<bool> versions = {false};
  if (g.family->garmentDwgVersion) versions.push_back(true);
  for (bool garmentVersion : versions) {
    for (double version : {1.0 + 1e-9, 1.5}) {
      SCOPED_TRACE(garmentVersion ? "garment" : "family part");
      ZcDbDwgFiler filer;
      if (garmentVersion) {
        source->DynamicGridEnt::dwgOutFields(&filer);
      } else {
        source->ZcDbEntity::dwgOutFields(&filer);
      }
      filer.writeDouble(version);
      if (!garmentVersion) filer.writePoint3d({9, 9, 9});
      for (std::size_t i = 0; i < g.keys.size(); ++i) filer.writeDouble(99.0);
      filer.rewind();
      auto garment = target({1, 1, 0});
      EXPECT_EQ(garment->dwgInFields(&filer), Zcad::eMakeMeProxy) << version;
      expectSameMeasurements(*garment, *reference);
    }
  }
}

// ------------------------------------------------------------- grips and snap

// Dragging any grip moves the whole grid; the family's snap offers the one
// nearest named point in every mode, or nothing.
TEST_P(GarmentFamily, AnyGripMovesTheWholeGridAndSnapFollowsTheFamily) {
  const GarmentRow& g = GetParam();
  const double z = g.pointsInDrawingPlane ? 0.0 : 1.0;
  auto garment = measured({3.5, -7.25, 0.5 * z});
  const NamedPoints before = pointsOf(*garment);
  ZcGePoint3dArray grips;
  ZcDbIntArray modes;
  ZcDbIntArray ids;
  ASSERT_EQ(garment->getGripPoints(grips, modes, ids), Zcad::eOk);
  EXPECT_EQ(static_cast<std::size_t>(grips.length()), before.size());

  ZcDbIntArray dragged;
  dragged.append(grips.length() - 1);
  const ZcGeVector3d offset(12.5, -40.0, 2.0 * z);
  ASSERT_EQ(garment->moveGripPointsAt(dragged, offset), Zcad::eOk);
  const NamedPoints after = pointsOf(*garment);
  EXPECT_EQ(after.size(), before.size());
  for (const auto& [name, at] : before) expectSamePoint(after.point(name), at + offset, name);

  if (g.ownSnap) return;
  const ZcGePoint3d grip = after.begin()->second;
  const ZcGePoint3d pick = grip + ZcGeVector3d(0.01, 0.01, 0);
  for (ZcDb::OsnapMode mode : {ZcDb::kOsModeEnd, ZcDb::kOsModeNear, ZcDb::kOsModeCen}) {
    ZcGePoint3dArray snaps;
    EXPECT_EQ(garment->getOsnapPoints(mode, 0, pick, pick, ZcGeMatrix3d::kIdentity, snaps, ids), Zcad::eOk);
    if (!g.family->snapsToNearestPoint) {
      EXPECT_TRUE(snaps.isEmpty());
      continue;
    }
    ASSERT_EQ(snaps.length(), 1);
    const ZcGePoint3d snapped = snaps[0];
    for (const auto& [name, at] : after) EXPECT_LE(snapped.distanceTo(pick), at.distanceTo(pick)) << name.kwszPtr();
  }
}

// ------------------------------------------------------------- copies

// A copy takes the source's measurements (and, as the garment says, its base
// point), an assignment the measurements only, keeping the target's base
// point; either way the garment's own calculator stands at the entity's base
// point, so the named points (snap, grips) lie where the grid is drawn.
TEST_P(GarmentFamily, CopiesAndAssignmentsCalculateAtTheEntitysBasePoint) {
  const GarmentRow& g = GetParam();
  if (!g.copyOf) return;
  const auto source = measured({40, -30, 0});
  const auto expectPointsAtItsBase = [&](const DynamicGridEnt& garment) {
    EXPECT_TRUE(g.ownsItsCalculator(garment));
    EXPECT_NE(garment.calculator(), source->calculator());
    expectSameMeasurements(garment, *source);
    EXPECT_EQ(garment.calculator()->basePoint(), garment.basePoint());
    const NamedPoints expected = pointsOf(*measured(garment.basePoint()));
    const NamedPoints actual = pointsOf(garment);
    ASSERT_EQ(actual.size(), expected.size());
    for (const auto& [name, at] : expected) expectSamePoint(actual.point(name), at, name);
  };

  const auto copy = g.copyOf(*source);
  EXPECT_EQ(copy->name(), ZcString(g.nameString));
  expectPointsAtItsBase(*copy);

  auto target = fresh();
  target->setBasePoint({-50, 5, 0});
  target->setMeasurement(g.keys[0], 1.0);
  target->setLayer2Visible(0);
  const GridCalculator* replaced = target->calculator();
  g.assign(*target, *source);
  EXPECT_NE(target->calculator(), replaced);
  EXPECT_EQ(target->basePoint(), ZcGePoint3d(-50, 5, 0));
  EXPECT_EQ(target->layer2Visible(), 0);
  expectPointsAtItsBase(*target);

  const GridCalculator* current = target->calculator();
  g.assign(*target, *target);  // assigning a garment to itself changes nothing
  EXPECT_EQ(target->calculator(), current);
}

// ------------------------------------------------------------- drawing

// A new garment draws and explodes into nothing; its first measurement makes
// it calculate and draw. Drawing leaves the entity's measurements as they were.
TEST_P(GarmentFamily, DrawsNothingUntilMeasured) {
  auto garment = fresh();
  garment->setBasePoint({10, 10, 0});
  EXPECT_EQ(garmenttest::drawnBy(*garment).total(), 0);
  Zcad::ErrorStatus status = Zcad::eNotApplicable;
  EXPECT_EQ(garmenttest::explodedBy(*garment, &status).total(), 0);
  EXPECT_EQ(status, Zcad::eOk);

  const int whole = garmenttest::drawnBy(*measured()).total();
  EXPECT_GT(whole, 0);
  garment->setMeasurement(GetParam().keys[0], typicalValue(GetParam().keys[0], 0));
  const int drawn = garmenttest::drawnBy(*garment).total();
  EXPECT_EQ(drawn > 0, GetParam().firstValueDraws);
  if (GetParam().oneValueDrawsAll) {
    EXPECT_EQ(drawn, whole);
  }

  garment = measured();
  EXPECT_EQ(garmenttest::explodedBy(*garment, &status).total(), whole);
  EXPECT_EQ(status, Zcad::eOk);
  auto reference = measured();
  expectSameMeasurements(*garment, *reference);
}


// ------------------------------------------------------------- listing

// The host's listing, then "\n<label>: <value>" with two decimals for each
// listed key, in order, at the end, and no other key; the base-point line
// only for a garment that lists no key in a family that prints it.
TEST_P(GarmentFamily, ListsItsOwnKeysOrTheFamilysLines) {
  const GarmentRow& g = GetParam();
  auto garment = measured({1.5, 2.5, 0});
  zchost::clearConsole();
  garment->list();
  const std::wstring console = zchost::consoleText();
  const bool centre = console.find(L"            center point, X=1.5000000000000000  Y=2.5000000000000000  "
                                   L"Z=0.0000000000000000\n") != std::wstring::npos;
  EXPECT_EQ(centre, g.listed.empty() && g.family->listsBasePointUnlisted);
  std::wstring lines;
  for (std::size_t i = 0; i < g.listed.size(); ++i) {
    const wchar_t* label = i < g.labels.size() ? g.labels[i] : g.listed[i];
    wchar_t line[128];
    std::swprintf(line, std::size(line), L"\n%ls: %0.2f", label, garment->measurementValue(g.listed[i]));
    lines += line;
  }
  EXPECT_TRUE(console.ends_with(lines)) << console;
  for (const wchar_t* key : g.keys) {
    if (std::find_if(g.listed.begin(), g.listed.end(), [&](const wchar_t* l) { return CString(l) == key; }) !=
        g.listed.end()) {
      continue;
    }
    EXPECT_EQ(console.find(L"\n" + std::wstring(key) + L":"), std::wstring::npos) << key;
  }
}

// ------------------------------------------------------------- the family bases themselves

namespace {

struct FamilyBase {
  const char* label;
  const wchar_t* name;
  const wchar_t* dxfName;
  const wchar_t* nameString;
  Zcad::ErrorStatus explodeStatus;
  bool listsBasePoint;
  ZcRxObject* (*make)();
  ZcRxClass* (*rxInit)();
};

const FamilyBase kFamilyBases[] = {
    {"BaseSkirt", L"BaseSkirt", L"BASESKIRT", L"DynamicGridEnt", Zcad::eOk, true, &makeBaseSkirt,
     [] { return BaseSkirt::rxInit(); }},
    {"BaseTrousers", L"BaseTrousers", L"BASETROUSERS", L"BaseTrousers", Zcad::eNotApplicable, true,
     &makeBaseTrousers, [] { return BaseTrousers::rxInit(); }},
    {"Blouse", L"Blouse", L"BLOUSE", L"Blouse", Zcad::eNotApplicable, false, &makeBlouse,
     [] { return Blouse::rxInit(); }},
};

class GarmentFamilyBase : public ::testing::TestWithParam<FamilyBase> {};

std::string baseLabel(const ::testing::TestParamInfo<FamilyBase>& info) { return info.param.label; }

}  // namespace

// A family base is registered below the entity base, computes and draws
// nothing (its measurements are discarded), has no COM class, files only the
// entity base's part and explodes with its own status into nothing.
TEST_P(GarmentFamilyBase, ComputesNothingAndFilesOnlyTheBasePart) {
  const FamilyBase& f = GetParam();
  deleteZcRxClass(zcrxFindZcRxClass(L"DynamicGridEnt"));
  ZcRxClass* early = f.rxInit();
  ASSERT_NE(early, nullptr);
  EXPECT_STREQ(early->parentName(), L"DynamicGridEnt");
  EXPECT_STREQ(early->dxfName(), f.dxfName);
  EXPECT_STREQ(early->name(), f.name);

  std::unique_ptr<ZcRxObject> made(f.make());
  auto* base = dynamic_cast<DynamicGridEnt*>(made.get());
  ASSERT_NE(base, nullptr);
  EXPECT_EQ(base->isA(), early);
  EXPECT_EQ(base->name(), ZcString(f.nameString));
  base->setBasePoint({5, 6, 0});
  base->setMeasurement(L"ot", 700.0);
  EXPECT_EQ(base->measurementValue(L"ot"), 0.0);
  EXPECT_EQ(garmenttest::drawnBy(*base).total(), 0);
  Zcad::ErrorStatus status = Zcad::eOk;
  EXPECT_EQ(garmenttest::explodedBy(*base, &status).total(), 0);
  EXPECT_EQ(status, f.explodeStatus);
  CLSID id{};
  EXPECT_EQ(base->getClassID(&id), Zcad::eNotImplementedYet);

  ZcDbDwgFiler dwg;
  ASSERT_EQ(base->dwgOutFields(&dwg), Zcad::eOk);
  ZcDbDwgFiler part;
  ASSERT_EQ(base->DynamicGridEnt::dwgOutFields(&part), Zcad::eOk);
  EXPECT_EQ(dwg.size(), part.size());

  zchost::clearConsole();
  base->list();
  const std::wstring console = zchost::consoleText();
  EXPECT_EQ(console.find(L"X=5.0000000000000000") != std::wstring::npos, f.listsBasePoint) << console;

  deleteZcRxClass(early);
}

INSTANTIATE_TEST_SUITE_P(Families, GarmentFamilyBase, ::testing::ValuesIn(kFamilyBases), baseLabel);
