// The skirt family base: BaseSkirt's registration and class id, its DXF part
// (the 10/62/210 loop and its refusals), listing, snap, grips and explode,
// and the garment pattern's reading of filed data.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base_skirt.h"
#include "muller_skirt.h"
#include "garment_test_support.h"
#include "zced.h"
#include "zcrx.h"

using garmenttest::Format;

namespace {

// The C++ type of the value picks what the item holds: a double here, an Int32 in int16 below, a
// point or a string in the other two. The code is stored as given and is not checked against that
// type.
ZcDbDxfItem real(double value) { return {ZcDb::kDxfReal, value}; }
ZcDbDxfItem point(double x, double y, double z) { return {ZcDb::kDxfXCoord, ZcGePoint3d(x, y, z)}; }
ZcDbDxfItem int16(int code, int value) { return {code, static_cast<Adesk::Int32>(value)}; }
ZcDbDxfItem text(int code, const wchar_t* value) { return {code, ZcString(value)}; }

// The host entity's items and the skirt marker, followed by the given items.
std::vector<ZcDbDxfItem> skirtItems(std::vector<ZcDbDxfItem> rest, const wchar_t* marker = L"BaseSkirt") {
  std::vector<ZcDbDxfItem> items{text(ZcDb::kDxfSubclass, L"AcDbEntity"), text(ZcDb::kDxfLayerName, L"0"),
                                 text(ZcDb::kDxfSubclass, marker)};
  // The given items go behind the marker, so the first of them stands where BaseSkirt's reader
  // expects its version. An empty list gives data that ends right after the marker.
  items.insert(items.end(), rest.begin(), rest.end());
  return items;
}

// Compares each coordinate within 1e-9. A failure is reported at the lines in here, not at the
// caller's.
void expectPoint(const ZcGePoint3d& p, double x, double y, double z = 0.0) {
  EXPECT_NEAR(p.x, x, 1e-9);
  EXPECT_NEAR(p.y, y, 1e-9);
  EXPECT_NEAR(p.z, z, 1e-9);
}

}  // namespace

// ------------------------------------------------------------- class and identity

TEST(BaseSkirtClass, RegistersUnderTheEntityBaseAndIsTheGarmentsParent) {
  // Parents are registered before the classes derived from them, and the two pointers dereferenced
  // below are asserted first.
  ZcRxClass* base = DynamicGridEnt::rxInit();
  ZcRxClass* skirt = BaseSkirt::rxInit();
  ZcRxClass* muller = BaseSkirt_Muller::rxInit();
  ASSERT_NE(skirt, nullptr);
  ASSERT_NE(muller, nullptr);
  EXPECT_STREQ(skirt->name(), L"BaseSkirt");
  EXPECT_STREQ(skirt->parentName(), L"DynamicGridEnt");
  EXPECT_STREQ(skirt->dxfName(), L"BASESKIRT");
  EXPECT_EQ(skirt->proxyFlags(), 14);
  EXPECT_STREQ(muller->parentName(), L"BaseSkirt");
  EXPECT_TRUE(muller->isDerivedFrom(skirt));
  EXPECT_TRUE(skirt->isDerivedFrom(base));
  // A second registration answers the class already held.
  EXPECT_EQ(BaseSkirt::rxInit(), skirt);

  BaseSkirt entity;
  EXPECT_EQ(entity.isA(), skirt);
  std::unique_ptr<ZcRxObject> made(makeBaseSkirt());
  EXPECT_NE(BaseSkirt::cast(made.get()), nullptr);

  // Registration is global to the process, so the classes are taken out again for the tests that
  // follow. The order runs from the derived class up to its base, so that no class loses its
  // parent while still registered.
  for (const wchar_t* name : {L"BaseSkirt_Muller", L"BaseSkirt", L"DynamicGridEnt"}) {
    deleteZcRxClass(zcrxFindZcRxClass(name));
  }
}

TEST(BaseSkirtClass, ReportsItsComClassIdOnlyWhenTheProgIdIsRegistered) {
  BaseSkirt skirt;
  CLSID id{};
  // A marker value: if the failing getClassID wrote to the output, it would no longer read
  // 0x5a5a5a5a.
  id.Data1 = 0x5a5a5a5a;
  ASSERT_FALSE(BaseSkirt::lookupComClassId());
  EXPECT_EQ(skirt.getClassID(&id), Zcad::eNotImplementedYet);
  EXPECT_EQ(id.Data1, 0x5a5a5a5au);  // untouched

  const ComBindingHooks previous = setComBindingHooks({[](const wchar_t* progId, CLSID* out) -> std::int32_t {
    if (std::wstring(progId) != L"BaseSkirt.Entity") return gridclass::kProgIdNotRegistered;
    out->Data1 = 0x11;
    out->Data4[7] = 0x22;
    return 0;
  }});
  EXPECT_TRUE(BaseSkirt::lookupComClassId());
  EXPECT_EQ(skirt.getClassID(&id), Zcad::eOk);
  EXPECT_EQ(id.Data1, 0x11u);
  EXPECT_EQ(id.Data4[7], 0x22);
  // The hooks are global and must be put back. The checks since their installation are EXPECTs,
  // which do not leave the test on failure, so this line is still reached. The lookup after it
  // shows that the earlier success is not remembered.
  setComBindingHooks(previous);
  EXPECT_FALSE(BaseSkirt::lookupComClassId());
}

// ------------------------------------------------------------- plain BaseSkirt

TEST(BaseSkirt, ComputesDrawsAndExplodesIntoNothing) {
  BaseSkirt skirt;
  skirt.setMeasurement(L"ot", 700.0);
  skirt.setBasePoint({1, 2, 3});
  EXPECT_EQ(skirt.measurementValue(L"ot"), 0.0);  // the placeholder keeps nothing
  EXPECT_EQ(skirt.name(), ZcString(L"DynamicGridEnt"));
  EXPECT_EQ(garmenttest::drawnBy(skirt).total(), 0);
  // Starts from a value other than eOk, so the eOk expected below must have come from the explode
  // itself.
  Zcad::ErrorStatus status = Zcad::eNotApplicable;
  EXPECT_EQ(garmenttest::explodedBy(skirt, &status).total(), 0);
  EXPECT_EQ(status, Zcad::eOk);
}

TEST(BaseSkirt, ListsTheBasePointAsTheCentrePoint) {
  BaseSkirt skirt;
  skirt.setBasePoint({12.5, -3.0, 0.25});
  // Drops text left by earlier output, so that a match can come only from this list call.
  zchost::clearConsole();
  skirt.list();
  const std::wstring console = zchost::consoleText();
  // All three coordinates are exact in binary, so sixteen decimals print as plain zeros with no
  // rounding digits. The search accepts other text before and after this passage.
  EXPECT_NE(console.find(L"\n            center point, X=12.5000000000000000  Y=-3.0000000000000000  "
                         L"Z=0.2500000000000000\n"),
            std::wstring::npos)
      << std::string(console.begin(), console.end());
}

// Uses the Muller skirt because a plain BaseSkirt keeps no measurements, while the grip check
// needs a calculated point to follow.
TEST(BaseSkirt, OffersNoSnapPointsAndMovesWithAnyGrip) {
  BaseSkirt_Muller skirt;
  skirt.setMeasurement(L"obt", 1000.0);
  ZcGePoint3dArray snaps;
  ZcDbIntArray ids;
  for (ZcDb::OsnapMode mode : {ZcDb::kOsModeEnd, ZcDb::kOsModeNear, ZcDb::kOsModeMid}) {
    EXPECT_EQ(skirt.getOsnapPoints(mode, 0, {500, 0, 0}, {}, ZcGeMatrix3d::kIdentity, snaps, ids), Zcad::eOk);
  }
  EXPECT_TRUE(snaps.isEmpty());

  ZcDbIntArray grips;
  grips.append(3);
  // Copied before the move, as the expected position is the old one plus the offset. The base
  // point starts at the origin, so it ends at the offset itself: (5, -7, 1).
  const ZcGePoint3d t1 = skirt.calculator()->point(L"T1");
  EXPECT_EQ(skirt.moveGripPointsAt(grips, {5, -7, 1}), Zcad::eOk);
  expectPoint(skirt.basePoint(), 5, -7, 1);
  expectPoint(skirt.calculator()->point(L"T1"), t1.x + 5, t1.y - 7, t1.z + 1);
}

// ------------------------------------------------------------- DXF part

TEST(BaseSkirtDxf, TakesBasePointColourAndNormalThenLeavesTheRest) {
  BaseSkirt skirt;
  // The data holds two points, one on each side of the colour and the normal. The loop takes these
  // codes in mixed order and a repeated one overwrites the earlier, so (7, 8, 9) wins over (4, 5,
  // 6). The real 42.0 ends the loop.
  ZcDbDxfFiler filer(skirtItems({real(1.0), point(4, 5, 6), int16(ZcDb::kDxfColor, 3),
                                 {ZcDb::kDxfNormalX, ZcGePoint3d(0, 0, 1)}, point(7, 8, 9), real(42.0)}));
  EXPECT_EQ(skirt.dxfInFields(&filer), Zcad::eOk);
  expectPoint(skirt.basePoint(), 7, 8, 9);
  EXPECT_EQ(skirt.colorIndex(), 3);
  // The first other item is left for the garment's reader.
  ZcDbDxfItem next;
  ASSERT_EQ(filer.readItem(next), Zcad::eOk);
  EXPECT_EQ(next.code, ZcDb::kDxfReal);
  EXPECT_EQ(std::get<double>(next.value), 42.0);
}

TEST(BaseSkirtDxf, RefusesAnotherMarkerAndANewerOrMisplacedVersion) {
  struct Case {
    const char* what;
    std::vector<ZcDbDxfItem> items;
    Zcad::ErrorStatus status;
  };
  // Version 1.0 is accepted in the test above, so 1.01 is just past the limit. The (1, 1, 1)
  // points follow the spot where reading must stop; one taken anyway would show up as a changed
  // base point.
  const Case cases[] = {
      {"marker of another class", skirtItems({real(1.0), point(1, 1, 1)}, L"DynamicGridEnt"), Zcad::eBadDxfSequence},
      {"newer version", skirtItems({real(1.01), point(1, 1, 1)}), Zcad::eMakeMeProxy},
      {"version not a real item", skirtItems({int16(70, 1), point(1, 1, 1)}), Zcad::eMakeMeProxy},
      {"no version", skirtItems({}), Zcad::eEndOfObject},
      {"no host entity part", {text(ZcDb::kDxfSubclass, L"BaseSkirt"), real(1.0)}, Zcad::eBadDxfSequence},
  };
  for (const Case& c : cases) {
    // The skirt starts with a base point and a measurement of its own, so each refusal must return
    // before either is replaced. The skirt and the filer are new for every case, as both carry
    // state from a read.
    BaseSkirt_Muller skirt;
    skirt.setBasePoint({-1, -2, 0});
    skirt.setMeasurement(L"obt", 800.0);
    ZcDbDxfFiler filer(c.items);
    EXPECT_EQ(skirt.dxfInFields(&filer), c.status) << c.what;
    expectPoint(skirt.basePoint(), -1, -2, 0);
    EXPECT_EQ(skirt.measurementValue(L"obt"), 800.0) << c.what;
  }
}

TEST(BaseSkirtDwg, RefusesANewerGarmentVersionAndKeepsTheMeasurements) {
  BaseSkirt_Muller source;
  ZcDbDwgFiler filer;
  // The qualified call bypasses virtual dispatch and writes the BaseSkirt part alone. The
  // garment's part can then be written by hand behind it, with a version of the test's choosing.
  ASSERT_EQ(static_cast<const BaseSkirt&>(source).BaseSkirt::dwgOutFields(&filer), Zcad::eOk);
  filer.writeDouble(2.0);  // the garment's own version
  // Stands where the first measurement would follow the version. A reader that went on despite
  // version 2.0 would take it in place of the held value.
  filer.writeDouble(123.0);
  filer.rewind();
  BaseSkirt_Muller skirt;
  skirt.setMeasurement(L"ZWo", 1600.0);
  EXPECT_EQ(skirt.dwgInFields(&filer), Zcad::eMakeMeProxy);
  EXPECT_EQ(skirt.measurementValue(L"ZWo"), 1600.0);
}

// ------------------------------------------------------------- the pattern's readers

// A key whose item is not a real keeps the section default, and so does every
// key after it: the item is given back and is never taken as a measurement.
TEST(GarmentDxfReader, TakesMeasurementsOnlyFromRealItems) {
  // These values differ from those filed below (TB 210 against 200, TD 610 against 600), so each
  // result tells whether it came from the section or from the data.
  Measurements defaults;
  defaults.set(L"TB", 210.0);
  defaults.set(L"TD", 610.0);
  defaults.set(L"swb", 33.0);
  garmenttest::ScopedSectionDefaults section(L"BaseSkirt-Muller", defaults);

  BaseSkirt_Muller source;
  source.setMeasurement(L"ZWo", 1680.0);
  source.setMeasurement(L"ot", 700.0);
  source.setMeasurement(L"obt", 960.0);
  source.setMeasurement(L"TB", 200.0);
  source.setMeasurement(L"TD", 600.0);
  std::vector<ZcDbDxfItem> items = garmenttest::dxfItemsOf(source);
  // The fourth measurement ("TB") written as an integer item.
  const std::size_t firstKey = items.size() - BaseSkirt_Muller::filingKeys().size();
  // Keeps the filed value of 200, so a reader that converted integers would give 200 instead of
  // the default 210.
  items[firstKey + 3] = int16(70, 200);

  BaseSkirt_Muller skirt;
  ZcDbDxfFiler filer(items);
  EXPECT_EQ(skirt.dxfInFields(&filer), Zcad::eOk);
  EXPECT_EQ(skirt.measurementValue(L"ZWo"), 1680.0);
  EXPECT_EQ(skirt.measurementValue(L"obt"), 960.0);
  EXPECT_EQ(skirt.measurementValue(L"TB"), 210.0);
  // The data still holds a valid real 600 for "TD", but reading has stopped at "TB" before it.
  EXPECT_EQ(skirt.measurementValue(L"TD"), 610.0);
  EXPECT_EQ(skirt.measurementValue(L"swb"), 33.0);
  ZcDbDxfItem next;
  // The refused integer must still be the next item, which shows it was handed back and not
  // swallowed.
  ASSERT_EQ(filer.readItem(next), Zcad::eOk);
  EXPECT_EQ(next.code, 70);
}

// Reading replaces what the calculator held (an undo brings the old state
// back); keys the section lacks and the data does not hold read 0.0.
TEST(GarmentReaders, ReplaceTheHeldSetStartingFromTheSectionDefaults) {
  // No section defaults are installed here, so the set starts empty and the old 150 for "dzt" and
  // 5 for "extra" have nothing to fall back on but 0.0.
  for (Format format : {Format::kDwg, Format::kDxf}) {
    SCOPED_TRACE(garmenttest::formatName(format));
    BaseSkirt_Muller before;
    before.setMeasurement(L"obt", 900.0);
    BaseSkirt_Muller after;
    after.setMeasurement(L"obt", 1100.0);
    after.setMeasurement(L"dzt", 150.0);
    after.setMeasurement(L"extra", 5.0);
    ASSERT_EQ(garmenttest::fileInto(format, before, after), Zcad::eOk);
    EXPECT_EQ(after.measurementValue(L"obt"), 900.0);
    EXPECT_EQ(after.measurementValue(L"dzt"), 0.0);
    EXPECT_EQ(after.measurementValue(L"extra"), 0.0);
    // The points must be recalculated too, not just the measurements: T1 lies at half the filed
    // "obt" of 900, with the base point at the origin.
    EXPECT_NEAR(after.calculator()->point(L"T1").x, 450.0, 1e-9);
  }
}
