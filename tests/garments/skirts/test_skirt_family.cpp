// What every skirt does alike, over one table of all ten skirts: identity and
// registration, the layout of both records with the keys in filing order,
// filing round trips in both formats, reading from the section's defaults, the
// refusals 301 and 52, grips, snap, empty garments and the listing. A new
// skirt is one more row of kSkirts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cwchar>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "apuzo_skirt.h"
#include "banana_skirt.h"
#include "base_skirt.h"
#include "bell_skirt.h"
#include "circle_skirts.h"
#include "ignatowski_skirt.h"
#include "kowalczyk_skirt.h"
#include "muller_skirt.h"
#include "parafianowicz_skirt.h"
#include "skirt_test_support.h"
#include "zced.h"
#include "zcrx.h"

using skirttest::Format;

namespace {

using Keys = std::span<const wchar_t* const>;

// One skirt of the family, as the family test sees it: what the garment's
// description says of it, and how to reach its class.
struct Skirt {
  const char* label;
  const wchar_t* name;  // registered name
  const wchar_t* dxfName;
  const wchar_t* progId;
  const wchar_t* nameString;           // the entity base's name string of a new skirt
  const wchar_t* section;              // the settings-file section of its defaults; null: none
  std::vector<const wchar_t*> keys;    // filing order
  std::vector<const wchar_t*> listed;  // the garment's own listing; empty: the base-point line
  // A single measurement draws every figure; false where the arcs about points
  // that one value leaves coinciding are not drawn.
  bool oneValueDrawsAll = true;
  ZcRxObject* (*make)() = nullptr;
  ZcRxClass* (*rxInit)() = nullptr;
  bool (*lookupComClassId)() = nullptr;
  const GridClassIdentity& (*identity)() = nullptr;
  Keys (*filingKeys)() = nullptr;
  Measurements (*defaults)() = nullptr;
  bool (*ownsItsCalculator)(const BaseSkirt&) = nullptr;
};

// The row of garment C: registered name, DXF name, ProgID, name string and
// settings-file section, then its keys in filing order and its listed keys.
template <class C>
Skirt skirt(const char* label, ZcRxObject* (*make)(), const wchar_t* name, const wchar_t* dxfName,
            const wchar_t* progId, const wchar_t* nameString, const wchar_t* section,
            std::vector<const wchar_t*> keys, std::vector<const wchar_t*> listed, bool oneValueDrawsAll = true) {
  return {.label = label,
          .name = name,
          .dxfName = dxfName,
          .progId = progId,
          .nameString = nameString,
          .section = section,
          .keys = std::move(keys),
          .listed = std::move(listed),
          .oneValueDrawsAll = oneValueDrawsAll,
          .make = make,
          .rxInit = [] { return C::rxInit(); },
          .lookupComClassId = [] { return C::lookupComClassId(); },
          .identity = []() -> const GridClassIdentity& { return C::gridIdentity(); },
          .filingKeys = [] { return C::filingKeys(); },
          .defaults = [] { return C::defaultMeasurements(); },
          .ownsItsCalculator = [](const BaseSkirt& e) {
            return dynamic_cast<const typename C::GarmentCalculator*>(e.calculator()) != nullptr;
          }};
}

const std::vector<const wchar_t*> kCircleKeys = {L"ot", L"DS", L"dk"};

const Skirt kSkirts[] = {
    skirt<BaseSkirt_Muller>("Muller", &makeBaseSkirtMuller, L"BaseSkirt_Muller", L"BASESKIRTMULLER",
                            L"BaseSkirt_Muller.Entity", L"DynamicGridEnt", L"BaseSkirt-Muller",
                            {L"ZWo", L"ot", L"obt", L"TB", L"TD", L"dzp", L"uzp", L"dzt", L"dk1", L"szp", L"szt",
                             L"swb"},
                            {}),
    skirt<BaseSkirt_Parafianowicz>("Parafianowicz", &makeBaseSkirtParafianowicz, L"BaseSkirt_Parafianowicz",
                                   L"BASESKIRTPARAFIANOWICZ", L"BaseSkirt_Parafianowicz.Entity",
                                   L"BaseSkirtParafianowicz", L"BaseSkirt-Parafianowicz",
                                   {L"ZWo", L"ot", L"obt", L"TD", L"dzp", L"dzt", L"dk1", L"dt1", L"dkB"}, {}),
    skirt<BaseSkirt_Kowalczyk>("Kowalczyk", &makeBaseSkirtKowalczyk, L"BaseSkirt_Kowalczyk", L"BASESKIRTKOWALCZYK",
                               L"BaseSkirt_Kowalczyk.Entity", L"BaseSkirtKowalczyk", L"BaseSkirt-Kowalczyk",
                               {L"ZW", L"ot", L"ob", L"dk1"}, {}),
    skirt<BaseSkirt_Apuzo>("Apuzo", &makeBaseSkirtApuzo, L"BaseSkirt_Apuzo", L"BASESKIRTAPUZO", L"ApuzoSkirt.Entity",
                           L"BaseSkirtApuzo", L"BaseSkirt-Apuzo",
                           {L"AB", L"AC", L"ot", L"ob", L"DD1", L"CF", L"FF1", L"D'D1'"}, {}),
    skirt<BaseSkirt_Ignatowski>("Ignatowski", &makeBaseSkirtIgnatowski, L"BaseSkirt_Ignatowski", L"SKIRTIGNATOWSKI",
                                L"BaseSkirt_Ignatowski.Entity", L"BaseSkirt_Ignatowski", L"BaseSkirt-Ignatowski",
                                {L"ZWo", L"ot", L"ob"}, {L"ZWo", L"ot", L"ob"}),
    skirt<Skirt_Banana>("Banana", &makeSkirtBanana, L"Skirt_Banana", L"SKIRTBANANA", L"Banana_Skirt.Entity",
                        L"Skirt_Banana", L"Skirt-Banana",
                        {L"ZWo", L"ot", L"obt", L"obt2", L"DS.", L"_dt1", L"_dt2", L"_dt3", L"_dt4"},
                        {L"ZWo", L"ot", L"obt", L"obt2", L"DS."}, /*oneValueDrawsAll=*/false),
    skirt<Skirt_Bell>("Bell", &makeSkirtBell, L"Skirt_Bell", L"SKIRTBELL", L"Bell_Skirt.Entity", L"Skirt_Bell",
                      L"Skirt-Bell", {L"ZW", L"ot", L"ob", L"dk1", L"dk2", L"_dt1", L"_dt2", L"_dt3", L"_dt4"},
                      {L"ZW", L"ot", L"ob", L"dk1", L"dk2"}, /*oneValueDrawsAll=*/false),
    skirt<FullCircle_Skirt>("FullCircle", &makeFullCircleSkirt, L"FullCircle_Skirt", L"FULLCIRCLESKIRT",
                            L"FullCircle_Skirt.Entity", L"FullCircle_Skirt", nullptr, kCircleKeys, kCircleKeys),
    skirt<HalfCircle_Skirt>("HalfCircle", &makeHalfCircleSkirt, L"HalfCircle_Skirt", L"HALFCIRCLESKIRT",
                            L"HalfCircle_Skirt.Entity", L"HalfCircle_Skirt", nullptr, kCircleKeys, {}),
    skirt<QuarterCircle_Skirt>("QuarterCircle", &makeQuarterCircleSkirt, L"QuarterCircle_Skirt",
                               L"QUARTERCIRCLESKIRT", L"QuarterCircle_Skirt.Entity", L"QuarterCircle_Skirt", nullptr,
                               kCircleKeys, {}),
};

// A plausible value for every key of the family (millimetres of one
// standard size); made distinct per position so that a key filed in the
// wrong place shows.
double typicalValue(const std::wstring& key, std::size_t position) {
  static const std::map<std::wstring, double> kTypical = {
      {L"ZW", 1680},  {L"ZWo", 1680}, {L"ot", 700},   {L"ob", 1000},  {L"obt", 1000}, {L"obt2", 1040},
      {L"TD", 600},   {L"TB", 200},   {L"DS", 600},   {L"DS.", 600},  {L"dk", 10},    {L"dk1", 10},
      {L"dk2", 10},   {L"dkB", 10},   {L"dt1", 10},   {L"dzp", 70},   {L"uzp", 70},   {L"dzt", 140},
      {L"szp", 20},   {L"szt", 30},   {L"swb", 100},  {L"_dt1", 10},  {L"_dt2", 10},  {L"_dt3", 5},
      {L"_dt4", 3},   {L"AB", 200},   {L"AC", 600},   {L"DD1", 140},  {L"CF", 60},    {L"FF1", 150},
      {L"D'D1'", 90},
  };
  const auto found = kTypical.find(key);
  return (found == kTypical.end() ? 100.0 : found->second) + 0.125 * static_cast<double>(position + 1);
}

class SkirtFamily : public ::testing::TestWithParam<Skirt> {
 protected:
  std::unique_ptr<BaseSkirt> fresh() const {
    ZcRxObject* made = GetParam().make();
    auto* skirt = dynamic_cast<BaseSkirt*>(made);
    EXPECT_NE(skirt, nullptr);
    if (!skirt) delete made;
    return std::unique_ptr<BaseSkirt>(skirt);
  }
  std::unique_ptr<BaseSkirt> measured(const ZcGePoint3d& base = {3.5, -7.25, 0.5}) const {
    auto skirt = fresh();
    skirt->setBasePoint(base);
    std::size_t position = 0;
    for (const wchar_t* key : GetParam().keys) skirt->setMeasurement(key, typicalValue(key, position++));
    return skirt;
  }
  static NamedPoints pointsOf(const BaseSkirt& skirt) {
    NamedPoints points;
    skirt.calculator()->namedPoints(points);
    return points;
  }
  void expectSameMeasurements(const BaseSkirt& actual, const BaseSkirt& expected) const {
    for (const wchar_t* key : GetParam().keys) {
      EXPECT_EQ(actual.measurementValue(key), expected.measurementValue(key)) << key;
    }
  }
};

std::string labelOf(const ::testing::TestParamInfo<Skirt>& info) { return info.param.label; }
void PrintTo(const Skirt& s, std::ostream* out) { *out << s.label; }

void expectSamePoint(const ZcGePoint3d& actual, const ZcGePoint3d& expected, const CString& name) {
  EXPECT_NEAR(actual.x, expected.x, 1e-9) << name.kwszPtr();
  EXPECT_NEAR(actual.y, expected.y, 1e-9) << name.kwszPtr();
  EXPECT_NEAR(actual.z, expected.z, 1e-9) << name.kwszPtr();
}

}  // namespace

// ------------------------------------------------------------- identity

TEST_P(SkirtFamily, RegistersBelowBaseSkirtAndLooksUpItsOwnProgId) {
  const Skirt& s = GetParam();
  const GridClassIdentity& identity = s.identity();
  EXPECT_STREQ(identity.name, s.name);
  EXPECT_STREQ(identity.parentName, L"BaseSkirt");
  EXPECT_STREQ(identity.dxfName, s.dxfName);
  EXPECT_STREQ(identity.progId, s.progId);
  EXPECT_EQ(identity.constructor, s.make);

  ZcRxClass* base = DynamicGridEnt::rxInit();
  ZcRxClass* family = BaseSkirt::rxInit();
  ZcRxClass* garment = s.rxInit();
  ASSERT_NE(garment, nullptr);
  EXPECT_STREQ(garment->name(), s.name);
  EXPECT_STREQ(garment->parentName(), L"BaseSkirt");
  EXPECT_STREQ(garment->dxfName(), s.dxfName);
  EXPECT_TRUE(garment->isDerivedFrom(family));
  EXPECT_TRUE(family->isDerivedFrom(base));
  EXPECT_EQ(garment->constructor(), s.make);
  EXPECT_EQ(fresh()->isA(), garment);
  // What the class creates is a skirt of the class with the garment's name
  // string and a calculator of the garment's own.
  std::unique_ptr<ZcRxObject> created(garment->create());
  ASSERT_NE(created, nullptr);
  EXPECT_EQ(created->isA(), garment);
  EXPECT_TRUE(created->isKindOf(garment));
  const auto* skirt = dynamic_cast<const BaseSkirt*>(created.get());
  ASSERT_NE(skirt, nullptr);
  EXPECT_EQ(skirt->name(), ZcString(s.nameString));
  EXPECT_TRUE(s.ownsItsCalculator(*skirt));

  static std::vector<std::wstring> asked;
  asked.clear();
  const ComBindingHooks previous = setComBindingHooks({[](const wchar_t* progId, CLSID* out) -> std::int32_t {
    asked.emplace_back(progId);
    out->Data1 = 7;
    return 0;
  }});
  EXPECT_TRUE(s.lookupComClassId());
  EXPECT_EQ(asked, std::vector<std::wstring>{s.progId});
  CLSID id{};
  EXPECT_EQ(fresh()->getClassID(&id), Zcad::eOk);
  EXPECT_EQ(id.Data1, 7u);
  setComBindingHooks(previous);
  EXPECT_FALSE(s.lookupComClassId());
  EXPECT_EQ(fresh()->getClassID(&id), Zcad::eNotImplementedYet);

  for (const wchar_t* name : {s.name, L"BaseSkirt", L"DynamicGridEnt"}) deleteZcRxClass(zcrxFindZcRxClass(name));
}

// ------------------------------------------------------------- filing

// DWG: the skirt family's part (it ends with the base point), the garment's
// version 1.0, one real per key in filing order and nothing more. DXF: after
// the skirt family's items (ending with its version and the base point) one
// group 40 item per key in filing order.
TEST_P(SkirtFamily, RecordsHoldTheSkirtPartTheVersionAndEveryKeyInFilingOrder) {
  const Skirt& s = GetParam();
  const Keys filingKeys = s.filingKeys();
  ASSERT_EQ(filingKeys.size(), s.keys.size());
  for (std::size_t i = 0; i < s.keys.size(); ++i) EXPECT_EQ(CString(filingKeys[i]), CString(s.keys[i])) << i;

  auto skirt = measured();
  ZcDbDwgFiler dwg;
  ASSERT_EQ(skirt->dwgOutFields(&dwg), Zcad::eOk);
  dwg.rewind();
  BaseSkirt part;  // reads the skirt family's part and stops after it
  ASSERT_EQ(part.dwgInFields(&dwg), Zcad::eOk);
  EXPECT_EQ(part.DynamicGrid::basePoint(), skirt->basePoint());
  double value = 0.0;
  ASSERT_EQ(dwg.readDouble(&value), Zcad::eOk);
  EXPECT_EQ(value, 1.0);
  for (const wchar_t* key : s.keys) {
    ASSERT_EQ(dwg.readDouble(&value), Zcad::eOk) << key;
    EXPECT_EQ(value, skirt->measurementValue(key)) << key;
  }
  EXPECT_NE(dwg.readDouble(&value), Zcad::eOk);  // nothing more

  const std::vector<ZcDbDxfItem> items = skirttest::dxfItemsOf(*skirt);
  ASSERT_GE(items.size(), s.keys.size() + 2);
  const std::size_t first = items.size() - s.keys.size();
  EXPECT_EQ(items[first - 2].code, ZcDb::kDxfReal);    // the skirt family's version
  EXPECT_EQ(items[first - 1].code, ZcDb::kDxfXCoord);  // the base point closes the skirt family's part
  for (std::size_t i = 0; i < s.keys.size(); ++i) {
    EXPECT_EQ(items[first + i].code, ZcDb::kDxfReal) << s.keys[i];
    EXPECT_EQ(std::get<double>(items[first + i].value), skirt->measurementValue(s.keys[i])) << s.keys[i];
  }
}

// Layer flags and colours are not part of the filed data: a read garment has
// the defaults. The points are calculated afresh from what was read.
TEST_P(SkirtFamily, FilingRoundTripsRestoreEveryValueAndPoint) {
  for (Format format : {Format::kDwg, Format::kDxf}) {
    SCOPED_TRACE(skirttest::formatName(format));
    auto source = measured();
    source->setLayer2Visible(0);
    ZcCmColor red;
    red.setColorIndex(1);
    source->setLayer3Color(red);
    auto copy = fresh();
    ASSERT_EQ(skirttest::fileInto(format, *source, *copy), Zcad::eOk);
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

// Reading starts from the defaults of the garment's section: a record that
// ends after the first measurement leaves every other key its default. A
// garment without a section has no defaults.
TEST_P(SkirtFamily, ReadingStartsFromTheDefaultsOfItsSection) {
  const Skirt& s = GetParam();
  Measurements section;
  section.set(s.keys[1], 2.0);
  section.set(L"unfiled", 7.0);
  skirttest::ScopedSectionDefaults scoped(s.section ? s.section : L"", section);
  const Measurements defaults = s.defaults();
  if (!s.section) {
    EXPECT_EQ(defaults.size(), 0u);
    return;
  }
  EXPECT_EQ(defaults.get(L"unfiled"), 7.0);
  EXPECT_EQ(defaults.get(s.keys[1]), 2.0);

  auto source = measured();
  std::vector<ZcDbDxfItem> items = skirttest::dxfItemsOf(*source);
  items.resize(items.size() - (s.keys.size() - 1));
  ZcDbDxfFiler filer(items);
  auto read = fresh();
  EXPECT_EQ(read->dxfInFields(&filer), Zcad::eOk);
  EXPECT_EQ(read->measurementValue(s.keys[0]), source->measurementValue(s.keys[0]));
  EXPECT_EQ(read->measurementValue(s.keys[1]), 2.0);
  EXPECT_EQ(read->measurementValue(L"unfiled"), 7.0);
  for (std::size_t i = 2; i < s.keys.size(); ++i) {
    EXPECT_EQ(read->measurementValue(s.keys[i]), defaults.get(s.keys[i])) << s.keys[i];
  }
}

// A skirt never reads another skirt's keys: reading it asks the settings for
// its own section only (or for none), and the values under other skirts'
// sections never reach it.
namespace {
std::vector<std::wstring>& askedSections() {
  static std::vector<std::wstring> asked;
  return asked;
}
Measurements recordingProvider(const wchar_t* section) {
  askedSections().push_back(section ? section : L"");
  Measurements set;
  set.set(L"foreign", 99.0);  // a key no skirt files
  return set;
}
}  // namespace

TEST_P(SkirtFamily, ReadingAsksOnlyForItsOwnSection) {
  const Skirt& s = GetParam();
  for (Format format : {Format::kDwg, Format::kDxf}) {
    SCOPED_TRACE(skirttest::formatName(format));
    auto source = measured();
    auto copy = fresh();
    askedSections().clear();
    const DefaultsProvider previous = setDefaultsProvider(&recordingProvider);
    const Zcad::ErrorStatus es = skirttest::fileInto(format, *source, *copy);
    setDefaultsProvider(previous);
    ASSERT_EQ(es, Zcad::eOk);
    for (const std::wstring& asked : askedSections()) EXPECT_EQ(asked, s.section ? s.section : L"");
    if (!s.section) {
      EXPECT_TRUE(askedSections().empty());
      EXPECT_EQ(copy->measurementValue(L"foreign"), 0.0);
    } else {
      EXPECT_FALSE(askedSections().empty());
    }
    expectSameMeasurements(*copy, *source);
  }
}

// A newer version (the skirt part's or, in DWG, the garment's) is refused
// with 301, another subclass marker with 52; the measurements stay, none of
// the refused record's values is taken.
TEST_P(SkirtFamily, RefusesNewerDataAndAnotherMarkerKeepingItsMeasurements) {
  const Skirt& s = GetParam();
  auto source = measured();
  const std::vector<ZcDbDxfItem> written = skirttest::dxfItemsOf(*source);
  std::size_t marker = written.size();
  for (std::size_t i = 0; i < written.size(); ++i) {
    const auto* text = std::get_if<ZcString>(&written[i].value);
    if (written[i].code == ZcDb::kDxfSubclass && text && *text == L"BaseSkirt") marker = i;
  }
  ASSERT_LT(marker + 1, written.size());
  const auto target = [&](const ZcGePoint3d& base) {
    auto skirt = measured(base);
    skirt->setMeasurement(s.keys[0], 12.0);
    return skirt;
  };
  const auto reference = target({1, 1, 0});

  struct DxfCase {
    const char* what;
    std::size_t at;
    ZcDbDxfItem item;
    Zcad::ErrorStatus status;
  };
  const DxfCase dxfCases[] = {
      {"marker", marker, {ZcDb::kDxfSubclass, ZcString(s.name)}, Zcad::eBadDxfSequence},
      {"version", marker + 1, {ZcDb::kDxfReal, 1.5}, Zcad::eMakeMeProxy},
  };
  for (const DxfCase& c : dxfCases) {
    SCOPED_TRACE(c.what);
    std::vector<ZcDbDxfItem> items = written;
    items[c.at] = c.item;
    auto skirt = target({1, 1, 0});
    ZcDbDxfFiler filer(items);
    EXPECT_EQ(skirt->dxfInFields(&filer), c.status);
    expectSameMeasurements(*skirt, *reference);
    EXPECT_EQ(skirt->basePoint(), ZcGePoint3d(1, 1, 0));
  }

  for (bool garmentVersion : {false, true}) {
    for (double version : {1.0 + 1e-9, 1.5}) {
      SCOPED_TRACE(garmentVersion ? "garment" : "skirt part");
      ZcDbDwgFiler filer;
      const BaseSkirt& skirtPart = *source;
      if (garmentVersion) {
        skirtPart.BaseSkirt::dwgOutFields(&filer);
      } else {
        skirtPart.ZcDbEntity::dwgOutFields(&filer);
      }
      filer.writeDouble(version);
      if (!garmentVersion) filer.writePoint3d({9, 9, 9});
      for (std::size_t i = 0; i < s.keys.size(); ++i) filer.writeDouble(99.0);
      filer.rewind();
      auto skirt = target({1, 1, 0});
      EXPECT_EQ(skirt->dwgInFields(&filer), Zcad::eMakeMeProxy) << version;
      expectSameMeasurements(*skirt, *reference);
    }
  }
}

// ------------------------------------------------------------- grips and snap

TEST_P(SkirtFamily, AnyGripMovesTheWholeGridAndNothingSnaps) {
  auto skirt = measured();
  const NamedPoints before = pointsOf(*skirt);
  ZcGePoint3dArray grips;
  ZcDbIntArray modes;
  ZcDbIntArray ids;
  ASSERT_EQ(skirt->getGripPoints(grips, modes, ids), Zcad::eOk);
  EXPECT_EQ(static_cast<std::size_t>(grips.length()), before.size());

  ZcDbIntArray dragged;
  dragged.append(grips.length() - 1);
  const ZcGeVector3d offset(12.5, -40.0, 2.0);
  ASSERT_EQ(skirt->moveGripPointsAt(dragged, offset), Zcad::eOk);
  const NamedPoints after = pointsOf(*skirt);
  EXPECT_EQ(after.size(), before.size());
  for (const auto& [name, at] : before) expectSamePoint(after.point(name), at + offset, name);

  ZcGePoint3dArray snaps;
  for (ZcDb::OsnapMode mode : {ZcDb::kOsModeEnd, ZcDb::kOsModeNear, ZcDb::kOsModeCen}) {
    EXPECT_EQ(skirt->getOsnapPoints(mode, 0, grips[0], grips[0], ZcGeMatrix3d::kIdentity, snaps, ids), Zcad::eOk);
  }
  EXPECT_TRUE(snaps.isEmpty());
}

// ------------------------------------------------------------- drawing

// A new skirt draws and explodes into nothing; its first measurement makes it
// calculate and draw.
TEST_P(SkirtFamily, DrawsNothingUntilMeasured) {
  auto skirt = fresh();
  skirt->setBasePoint({10, 10, 0});
  EXPECT_EQ(skirttest::drawnBy(*skirt).total(), 0);
  Zcad::ErrorStatus status = Zcad::eNotApplicable;
  EXPECT_EQ(skirttest::explodedBy(*skirt, &status).total(), 0);
  EXPECT_EQ(status, Zcad::eOk);

  const int whole = skirttest::drawnBy(*measured()).total();
  EXPECT_GT(whole, 0);
  skirt->setMeasurement(GetParam().keys[0], typicalValue(GetParam().keys[0], 0));
  const int drawn = skirttest::drawnBy(*skirt).total();
  EXPECT_GT(drawn, 0);
  if (GetParam().oneValueDrawsAll) {
    EXPECT_EQ(drawn, whole);
  }

  skirt = measured();
  EXPECT_EQ(skirttest::explodedBy(*skirt, &status).total(), whole);
  EXPECT_EQ(status, Zcad::eOk);
  // Drawing leaves the entity's measurements as they were.
  auto reference = measured();
  expectSameMeasurements(*skirt, *reference);
}

// ------------------------------------------------------------- listing

// The host's listing, then either the base point or "\n<key>: <value>" with
// two decimals for each listed key, in order, at the end; no other key.
TEST_P(SkirtFamily, ListsTheBasePointOrItsOwnKeys) {
  const Skirt& s = GetParam();
  auto skirt = measured({1.5, 2.5, 0});
  zchost::clearConsole();
  skirt->list();
  const std::wstring console = zchost::consoleText();
  const bool centre = console.find(L"            center point, X=1.5000000000000000  Y=2.5000000000000000  "
                                   L"Z=0.0000000000000000\n") != std::wstring::npos;
  EXPECT_EQ(centre, s.listed.empty());
  std::wstring lines;
  for (const wchar_t* key : s.listed) {
    wchar_t line[128];
    std::swprintf(line, std::size(line), L"\n%ls: %0.2f", key, skirt->measurementValue(key));
    lines += line;
  }
  EXPECT_TRUE(console.ends_with(lines)) << console;
  for (const wchar_t* key : s.keys) {
    if (std::find_if(s.listed.begin(), s.listed.end(), [&](const wchar_t* l) { return CString(l) == key; }) !=
        s.listed.end()) {
      continue;
    }
    EXPECT_EQ(console.find(std::wstring(key) + L":"), std::wstring::npos) << key;
  }
}

INSTANTIATE_TEST_SUITE_P(AllSkirts, SkirtFamily, ::testing::ValuesIn(kSkirts), labelOf);

// ------------------------------------------------------------- the family base itself

TEST(SkirtFamilyBase, PlainBaseSkirtExplodesIntoNothingWithSuccess) {
  BaseSkirt skirt;
  skirt.setBasePoint({5, 5, 0});
  skirt.setMeasurement(L"ot", 700.0);
  Zcad::ErrorStatus status = Zcad::eNotApplicable;
  EXPECT_EQ(skirttest::explodedBy(skirt, &status).total(), 0);
  EXPECT_EQ(status, Zcad::eOk);
}
