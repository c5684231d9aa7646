// What every skirt does alike, over one table of all ten skirts: identity,
// filing round trips in both formats, the refusals 301 and 52, grips, snap,
// empty garments and the listing. A new skirt is one more row of kSkirts.
#include <gtest/gtest.h>

#include <cwchar>
#include <map>
#include <memory>
#include <span>
#include <string>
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

// One skirt of the family, as the family test sees it.
struct Skirt {
  const char* label;
  const wchar_t* name;     // registered name
  const wchar_t* dxfName;
  const wchar_t* progId;
  ZcRxObject* (*make)();
  ZcRxClass* (*rxInit)();
  bool (*lookupComClassId)();
  Keys (*keys)();          // filing order
  Keys (*listedKeys)();    // the garment's own listing; empty: the base-point line
};

template <class C>
Skirt skirt(const char* label, const wchar_t* name, const wchar_t* dxfName, const wchar_t* progId,
            ZcRxObject* (*make)()) {
  return {label,
          name,
          dxfName,
          progId,
          make,
          [] { return C::rxInit(); },
          [] { return C::lookupComClassId(); },
          [] { return C::filingKeys(); },
          [] { return C::garment().listedKeys; }};
}

const Skirt kSkirts[] = {
    skirt<BaseSkirt_Muller>("Muller", L"BaseSkirt_Muller", L"BASESKIRTMULLER", L"BaseSkirt_Muller.Entity",
                            &makeBaseSkirtMuller),
    skirt<BaseSkirt_Parafianowicz>("Parafianowicz", L"BaseSkirt_Parafianowicz", L"BASESKIRTPARAFIANOWICZ",
                                   L"BaseSkirt_Parafianowicz.Entity", &makeBaseSkirtParafianowicz),
    skirt<BaseSkirt_Kowalczyk>("Kowalczyk", L"BaseSkirt_Kowalczyk", L"BASESKIRTKOWALCZYK",
                               L"BaseSkirt_Kowalczyk.Entity", &makeBaseSkirtKowalczyk),
    skirt<BaseSkirt_Apuzo>("Apuzo", L"BaseSkirt_Apuzo", L"BASESKIRTAPUZO", L"ApuzoSkirt.Entity", &makeBaseSkirtApuzo),
    skirt<BaseSkirt_Ignatowski>("Ignatowski", L"BaseSkirt_Ignatowski", L"SKIRTIGNATOWSKI",
                                L"BaseSkirt_Ignatowski.Entity", &makeBaseSkirtIgnatowski),
    skirt<Skirt_Banana>("Banana", L"Skirt_Banana", L"SKIRTBANANA", L"Banana_Skirt.Entity", &makeSkirtBanana),
    skirt<Skirt_Bell>("Bell", L"Skirt_Bell", L"SKIRTBELL", L"Bell_Skirt.Entity", &makeSkirtBell),
    skirt<FullCircle_Skirt>("FullCircle", L"FullCircle_Skirt", L"FULLCIRCLESKIRT", L"FullCircle_Skirt.Entity",
                            &makeFullCircleSkirt),
    skirt<HalfCircle_Skirt>("HalfCircle", L"HalfCircle_Skirt", L"HALFCIRCLESKIRT", L"HalfCircle_Skirt.Entity",
                            &makeHalfCircleSkirt),
    skirt<QuarterCircle_Skirt>("QuarterCircle", L"QuarterCircle_Skirt", L"QUARTERCIRCLESKIRT",
                               L"QuarterCircle_Skirt.Entity", &makeQuarterCircleSkirt),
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
    for (const wchar_t* key : GetParam().keys()) skirt->setMeasurement(key, typicalValue(key, position++));
    return skirt;
  }
  static NamedPoints pointsOf(const BaseSkirt& skirt) {
    NamedPoints points;
    skirt.calculator()->namedPoints(points);
    return points;
  }
  void expectSameMeasurements(const BaseSkirt& actual, const BaseSkirt& expected) const {
    for (const wchar_t* key : GetParam().keys()) {
      EXPECT_EQ(actual.measurementValue(key), expected.measurementValue(key)) << key;
    }
  }
};

std::string labelOf(const ::testing::TestParamInfo<Skirt>& info) { return info.param.label; }

void expectSamePoint(const ZcGePoint3d& actual, const ZcGePoint3d& expected, const CString& name) {
  EXPECT_NEAR(actual.x, expected.x, 1e-9) << name.kwszPtr();
  EXPECT_NEAR(actual.y, expected.y, 1e-9) << name.kwszPtr();
  EXPECT_NEAR(actual.z, expected.z, 1e-9) << name.kwszPtr();
}

}  // namespace

// ------------------------------------------------------------- identity

TEST_P(SkirtFamily, RegistersBelowBaseSkirtAndLooksUpItsOwnProgId) {
  const Skirt& s = GetParam();
  ZcRxClass* base = DynamicGridEnt::rxInit();
  ZcRxClass* family = BaseSkirt::rxInit();
  ZcRxClass* garment = s.rxInit();
  ASSERT_NE(garment, nullptr);
  EXPECT_STREQ(garment->name(), s.name);
  EXPECT_STREQ(garment->parentName(), L"BaseSkirt");
  EXPECT_STREQ(garment->dxfName(), s.dxfName);
  EXPECT_TRUE(garment->isDerivedFrom(family));
  EXPECT_TRUE(family->isDerivedFrom(base));
  EXPECT_EQ(fresh()->isA(), garment);

  static std::wstring asked;
  asked.clear();
  const ComBindingHooks previous = setComBindingHooks({[](const wchar_t* progId, CLSID* out) -> std::int32_t {
    asked = progId;
    out->Data1 = 7;
    return 0;
  }});
  EXPECT_TRUE(s.lookupComClassId());
  EXPECT_EQ(asked, s.progId);
  CLSID id{};
  EXPECT_EQ(fresh()->getClassID(&id), Zcad::eOk);
  EXPECT_EQ(id.Data1, 7u);
  setComBindingHooks(previous);
  EXPECT_FALSE(s.lookupComClassId());
  EXPECT_EQ(fresh()->getClassID(&id), Zcad::eNotImplementedYet);

  for (const wchar_t* name : {s.name, L"BaseSkirt", L"DynamicGridEnt"}) deleteZcRxClass(zcrxFindZcRxClass(name));
}

// ------------------------------------------------------------- filing

// Layer flags and colours are not part of the filed data: a read garment has
// the defaults.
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
    EXPECT_EQ(actual.size(), expected.size());
    for (const auto& [name, at] : expected) expectSamePoint(actual.point(name), at, name);
  }
}

// A newer version (the skirt part's or, in DWG, the garment's) is refused
// with 301, another subclass marker with 52; the measurements stay.
TEST_P(SkirtFamily, RefusesNewerDataAndAnotherMarkerKeepingItsMeasurements) {
  auto source = measured();
  const std::vector<ZcDbDxfItem> written = skirttest::dxfItemsOf(*source);
  std::size_t marker = written.size();
  for (std::size_t i = 0; i < written.size(); ++i) {
    const auto* text = std::get_if<ZcString>(&written[i].value);
    if (written[i].code == ZcDb::kDxfSubclass && text && *text == L"BaseSkirt") marker = i;
  }
  ASSERT_LT(marker + 1, written.size());

  struct DxfCase {
    const char* what;
    std::size_t at;
    ZcDbDxfItem item;
    Zcad::ErrorStatus status;
  };
  const DxfCase dxfCases[] = {
      {"marker", marker, {ZcDb::kDxfSubclass, ZcString(GetParam().name)}, Zcad::eBadDxfSequence},
      {"version", marker + 1, {ZcDb::kDxfReal, 1.5}, Zcad::eMakeMeProxy},
  };
  for (const DxfCase& c : dxfCases) {
    std::vector<ZcDbDxfItem> items = written;
    items[c.at] = c.item;
    auto target = measured({1, 1, 0});
    target->setMeasurement(GetParam().keys()[0], 12.0);
    ZcDbDxfFiler filer(items);
    EXPECT_EQ(target->dxfInFields(&filer), c.status) << c.what;
    EXPECT_EQ(target->measurementValue(GetParam().keys()[0]), 12.0) << c.what;
    EXPECT_EQ(target->basePoint(), ZcGePoint3d(1, 1, 0)) << c.what;
  }

  for (bool garmentVersion : {false, true}) {
    ZcDbDwgFiler filer;
    const BaseSkirt& skirtPart = *source;
    if (garmentVersion) {
      skirtPart.BaseSkirt::dwgOutFields(&filer);
    } else {
      skirtPart.ZcDbEntity::dwgOutFields(&filer);
    }
    filer.writeDouble(1.0 + 1e-9);
    if (!garmentVersion) filer.writePoint3d({9, 9, 9});
    for (std::size_t i = 0; i < GetParam().keys().size(); ++i) filer.writeDouble(99.0);
    filer.rewind();
    auto target = measured();
    target->setMeasurement(GetParam().keys()[0], 12.0);
    EXPECT_EQ(target->dwgInFields(&filer), Zcad::eMakeMeProxy) << (garmentVersion ? "garment" : "skirt part");
    EXPECT_EQ(target->measurementValue(GetParam().keys()[0]), 12.0);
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

TEST_P(SkirtFamily, DrawsNothingUntilMeasured) {
  auto skirt = fresh();
  skirt->setBasePoint({10, 10, 0});
  EXPECT_EQ(skirttest::drawnBy(*skirt).total(), 0);
  Zcad::ErrorStatus status = Zcad::eNotApplicable;
  EXPECT_EQ(skirttest::explodedBy(*skirt, &status).total(), 0);
  EXPECT_EQ(status, Zcad::eOk);

  skirt = measured();
  EXPECT_GT(skirttest::drawnBy(*skirt).total(), 0);
  EXPECT_GT(skirttest::explodedBy(*skirt, &status).total(), 0);
  EXPECT_EQ(status, Zcad::eOk);
  // Drawing leaves the entity's measurements as they were.
  auto reference = measured();
  expectSameMeasurements(*skirt, *reference);
}

// ------------------------------------------------------------- listing

TEST_P(SkirtFamily, ListsTheBasePointOrItsOwnKeys) {
  auto skirt = measured({1.5, 2.5, 0});
  zchost::clearConsole();
  skirt->list();
  const std::wstring console = zchost::consoleText();
  const Keys listed = GetParam().listedKeys();
  const bool centre = console.find(L"            center point, X=1.5000000000000000  Y=2.5000000000000000  "
                                   L"Z=0.0000000000000000\n") != std::wstring::npos;
  EXPECT_EQ(centre, listed.empty());
  std::size_t from = 0;
  for (const wchar_t* key : listed) {
    wchar_t line[128];
    std::swprintf(line, std::size(line), L"\n%ls: %0.2f", key, skirt->measurementValue(key));
    const std::size_t at = console.find(line, from);
    EXPECT_NE(at, std::wstring::npos) << key;
    if (at != std::wstring::npos) from = at + 1;  // in the given order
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
