// Drawings keep what the host cannot read and keep their identity: custom
// entities carry proxy graphics, records of classes no application defines
// become proxies written back unchanged, handles survive a round trip, and
// angles are written as the values they stand for.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "dxf_test_util.h"
#include "host_test_util.h"
#include "zcdbents.h"
#include "zcdbproxy.h"
#include "zcdxfdoc.h"
#include "zchost_testing.h"
#include "zcresbuf.h"

namespace {

using dxftest::append;
using dxftest::modelSpace;
using dxftest::read;
using dxftest::write;

// A custom entity of a test application: a centre and a data version. For
// the proxy regeneration it draws a circle, an arc and a text about its
// centre (nothing when the centre is the origin); a version above 1 is
// refused as written by a newer version.
class Gadget : public ZcDbEntity {
 public:
  // Returns a reference so the fixture can set the class when registering and null it when
  // unregistering. isA and desc read it at call time and follow the change.
  static ZcRxClass*& slot() {
    static ZcRxClass* cls = nullptr;
    return cls;
  }
  static ZcRxClass* desc() { return slot(); }
  ZcRxClass* isA() const override { return slot(); }
  // The factory handed to the class registration, through which a reader can create a gadget
  // without knowing the C++ type.
  static ZcRxObject* make() { return new Gadget(); }

  ZcGePoint3d centre;

  // The base writes its part first, then this class adds its own marker. The version goes before
  // the centre, so a reader can refuse the record before taking any data from it.
  Zcad::ErrorStatus dxfOutFields(ZcDbDxfFiler* filer) const override {
    ZcDbEntity::dxfOutFields(filer);
    filer->writeString(ZcDb::kDxfSubclass, L"Gadget");
    filer->writeDouble(40, 1.0);
    filer->writePoint3d(10, centre);
    return filer->filerStatus();
  }
  Zcad::ErrorStatus dxfInFields(ZcDbDxfFiler* filer) override {
    // The base consumes the common groups and leaves the next subclass marker in place, which the
    // check below depends on.
    if (Zcad::ErrorStatus es = ZcDbEntity::dxfInFields(filer); es != Zcad::eOk) return es;
    if (!filer->atSubclassData(L"Gadget")) return Zcad::eBadDxfSequence;
    ZcDbDxfItem item;
    while (filer->readItem(item) == Zcad::eOk) {
      // Version 1.0 is read normally. A 2.0 returns eMakeMeProxy, on which the drawing reader
      // keeps the whole record as a proxy.
      if (item.code == 40 && std::get<double>(item.value) > 1.0) return Zcad::eMakeMeProxy;
      if (item.code == 10) centre = std::get<ZcGePoint3d>(item.value);
    }
    return Zcad::eOk;
  }

 protected:
  bool subWorldDraw(ZcGiWorldDraw* wd) override {
    // An ordinary regeneration draws just a short line, so a picture holding the circle, arc and
    // text can only have come from the proxy regeneration.
    if (wd->regenType() != kZcGiSaveWorldDrawForProxy) {
      const ZcGePoint3d ends[] = {centre, centre + ZcGeVector3d(1, 0, 0)};
      return wd->geometry().polyline(2, ends);
    }
    // Drawing nothing leaves no graphics to store, so the gadget at the origin is written without
    // a 92 group.
    if (centre.isEqualTo(ZcGePoint3d::kOrigin)) return false;
    wd->geometry().circle(centre, 5.0, ZcGeVector3d::kZAxis);
    wd->geometry().circularArc(centre, 7.5, ZcGeVector3d::kZAxis, ZcGeVector3d::kXAxis, 1.5);
    // Placed 10 below the centre: a gadget at (10, 20) has its text at (10, 10). The non-ASCII
    // letter checks that text survives the encoding.
    wd->geometry().text(centre + ZcGeVector3d(0, -10, 0), ZcGeVector3d::kZAxis, ZcGeVector3d::kXAxis, 2.5, 1.0, 0.0,
                        L"Gadget ü");
    return false;
  }
};

class DxfProxies : public testing::Test {
 protected:
  void SetUp() override { registerGadget(); }
  void TearDown() override { unregisterGadget(); }
  static void registerGadget() {
    // These values come back from a proxy later: flags 1, record name GADGET and application
    // GadgetApp. The factory lets the reader build real gadgets while the class is registered.
    Gadget::slot() = newZcRxClass(L"Gadget", L"AcDbEntity", 0, 0, 1, &Gadget::make, L"GADGET", L"GadgetApp");
  }
  // Tests call this themselves to act as a host without the application. Clearing the slot keeps
  // isA from returning a deleted class.
  static void unregisterGadget() {
    deleteZcRxClass(Gadget::slot());
    Gadget::slot() = nullptr;
  }

  // The gadget is new and unowned until it is appended. Colour 3 makes the common part carry a 62
  // group, which pins the position of the graphics after it.
  static Gadget* gadgetAt(const ZcGePoint3d& centre) {
    auto* g = new Gadget();
    g->centre = centre;
    g->setColorIndex(3);
    return g;
  }
  // Two gadgets (the second at the origin, with nothing to show) and a line.
  static std::string gadgetDrawing() {
    ZcDbDatabase db(true);
    append(&db, gadgetAt(ZcGePoint3d(10, 20, 0)));
    append(&db, gadgetAt(ZcGePoint3d::kOrigin));
    append(&db, new ZcDbLine(ZcGePoint3d(0, 0, 0), ZcGePoint3d(1, 1, 0)));
    return write(&db);
  }
  // What the gadget at (10, 20) draws for a host that does not know it.
  static std::vector<ZcGiRecordedPrimitive> gadgetPicture() {
    // Drawn straight from a local object and not through a drawing, so the expected picture is
    // also available while the class is unregistered.
    Gadget g;
    g.centre = ZcGePoint3d(10, 20, 0);
    g.setColorIndex(3);
    ZcGiRecordingWorldDraw draw(kZcGiSaveWorldDrawForProxy);
    g.worldDraw(&draw);
    return draw.primitives();
  }
  static void expectSamePrimitives(const std::vector<ZcGiRecordedPrimitive>& got,
                                   const std::vector<ZcGiRecordedPrimitive>& want) {
    // The sizes must agree before the loop indexes both lists. The comparisons are exact, so
    // values have to survive storage without rounding.
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t k = 0; k < got.size(); ++k) {
      EXPECT_EQ(got[k].kind, want[k].kind) << k;
      EXPECT_EQ(got[k].points[0], want[k].points[0]) << k;
      EXPECT_EQ(got[k].radius, want[k].radius) << k;
      EXPECT_EQ(got[k].sweep, want[k].sweep) << k;
      EXPECT_EQ(got[k].text, want[k].text) << k;
    }
  }

  ZcRxAbortCatcher catcher;
};

// The records of the ENTITIES section, one text each.
std::vector<std::string> entityRecords(const std::string& drawing) {
  std::vector<std::string> records;
  // The 13 skips the section name, 4 characters for the group code line and 9 for ENTITIES with
  // its newline, so begin stands at the first record.
  const std::size_t begin = drawing.find("  2\nENTITIES\n") + 13, end = drawing.find("  0\nENDSEC\n", begin);
  for (std::size_t at = begin; at < end;) {
    // Searching from at + 4 steps over the record's own opening group. A plain value 0 does not
    // match, because only the group code is padded with two spaces. The last record has no
    // successor before ENDSEC, so min cuts it at end.
    const std::size_t next = std::min(drawing.find("  0\n", at + 4), end);
    records.push_back(drawing.substr(at, next - at));
    at = next;
  }
  return records;
}

// The bytes of a record's 310 groups.
zchost::ProxyGraphics graphicsOf(const std::string& record) {
  zchost::ProxyGraphics data;
  // The lookahead leaves the closing newline unconsumed, because the next chunk's match starts
  // with it. Consuming it would skip every second chunk in a run.
  static const std::regex chunk("\n310\n([0-9A-F]+)(?=\n)");
  for (std::sregex_iterator it(record.begin(), record.end(), chunk), end; it != end; ++it) {
    EXPECT_TRUE(zchost::appendProxyGraphicsChunk((*it)[1], data));
  }
  return data;
}

}  // namespace

TEST_F(DxfProxies, ACustomEntityCarriesItsProxyGraphicsInItsCommonPart) {
  const std::vector<std::string> records = entityRecords(gadgetDrawing());
  ASSERT_EQ(records.size(), 3u);
  // After the layer and the colour, before the entity's own subclass.
  std::smatch m;
  // Pins the order of the groups: layer, colour, byte count in 92, the hex chunks in 310, then the
  // Gadget marker. The count is captured for the check below.
  ASSERT_TRUE(std::regex_search(
      records[0], m, std::regex("100\nAcDbEntity\n  8\n0\n 62\n3\n 92\n([0-9]+)\n(310\n[0-9A-F]+\n)+100\nGadget\n")))
      << records[0];
  const zchost::ProxyGraphics data = graphicsOf(records[0]);
  // The 92 group counts bytes, not hex digits, so it equals the size of the decoded data.
  EXPECT_EQ(std::stoul(m[1]), data.size());
  ZcGiRecordingWorldDraw draw;
  EXPECT_TRUE(zchost::drawProxyGraphics(data, &draw));
  expectSamePrimitives(draw.primitives(), gadgetPicture());
  // Nothing to show, nothing stored; the host's own entities store none.
  EXPECT_EQ(records[1].find("\n 92\n"), std::string::npos) << records[1];
  EXPECT_EQ(records[2].find("\n 92\n"), std::string::npos) << records[2];
}

TEST_F(DxfProxies, WithoutItsApplicationAnEntityIsKeptAsAProxyAndWrittenBackUnchanged) {
  const std::string original = gadgetDrawing();
  // The drawing was written while the class was known; from here on the reader meets GADGET
  // records with no class behind them.
  unregisterGadget();
  zchost::DxfReadReport report;
  std::unique_ptr<ZcDbDatabase> db = read(original, report);
  ASSERT_TRUE(db);
  EXPECT_TRUE(report.errors.empty());
  // Both gadgets are gathered in a single note, and a missing application is no error.
  EXPECT_EQ(report.notes,
            std::vector<std::wstring>{L"2 entities of class GADGET kept as proxies: no application defines it"});
  // Proxies count as entities read, so the total is 3 with 2 of them proxies.
  EXPECT_EQ(report.entitiesRead, 3);
  EXPECT_EQ(report.entitiesKeptAsProxies, 2);
  const ZcDbObjectIdArray ids = modelSpace(db.get());
  ASSERT_EQ(ids.length(), 3);

  ZcDbProxyEntity* proxy = nullptr;
  // Opened for write, so that the refusals below come from the proxy itself and not from the open
  // mode.
  ASSERT_EQ(zcdbOpenObject(proxy, ids[0], ZcDb::kForWrite), Zcad::eOk);
  EXPECT_EQ(proxy->originalClassName(), L"Gadget");
  EXPECT_EQ(proxy->originalDxfName(), L"GADGET");
  EXPECT_EQ(proxy->applicationDescription(), L"GadgetApp");
  EXPECT_EQ(proxy->proxyFlags(), 1);
  EXPECT_EQ(proxy->colorIndex(), 3);
  ZcGiRecordingWorldDraw draw;
  proxy->worldDraw(&draw);
  expectSamePrimitives(draw.primitives(), gadgetPicture());
  // Nothing changes a proxy.
  ZcDbVoidPtrArray parts;
  EXPECT_NE(proxy->explode(parts), Zcad::eOk);
  EXPECT_TRUE(parts.isEmpty());
  EXPECT_NE(proxy->transformBy(ZcGeMatrix3d::translation(ZcGeVector3d(1, 0, 0))), Zcad::eOk);
  ZcGePoint3dArray grips;
  ZcDbIntArray modes, geomIds;
  proxy->getGripPoints(grips, modes, geomIds);
  EXPECT_TRUE(grips.isEmpty());
  // The binary filing (undo, copies) keeps all of it.
  ZcDbDwgFiler filer;
  ASSERT_EQ(proxy->dwgOutFields(&filer), Zcad::eOk);
  ZcDbProxyEntity copy;
  // The filer stands at the end after writing; reading has to start again from the first value.
  filer.rewind();
  ASSERT_EQ(copy.dwgInFields(&filer), Zcad::eOk);
  EXPECT_EQ(copy.recordType(), proxy->recordType());
  EXPECT_EQ(copy.classRecord(), proxy->classRecord());
  EXPECT_EQ(copy.record(), proxy->record());
  EXPECT_EQ(copy.graphics(), proxy->graphics());
  EXPECT_EQ(copy.colorIndex(), 3);
  auto* cloned = ZcDbProxyEntity::cast(proxy->clone());
  ASSERT_NE(cloned, nullptr);
  EXPECT_EQ(cloned->record(), proxy->record());
  // The clone is in no database, so the test owns it and deletes it.
  delete cloned;
  proxy->close();
  ASSERT_EQ(zcdbOpenObject(proxy, ids[1], ZcDb::kForRead), Zcad::eOk);
  EXPECT_TRUE(proxy->graphics().empty());
  proxy->close();

  // The text must match byte for byte, which covers the proxies' records, the handles and the
  // class entry together.
  EXPECT_EQ(write(db.get()), original);
  db.reset();

  // With the application back, the drawing holds its gadgets again.
  registerGadget();
  zchost::DxfReadReport again;
  db = read(original, again);
  ASSERT_TRUE(db);
  EXPECT_TRUE(again.errors.empty());
  // No note this time: the records became real gadgets, as the typed open below confirms.
  EXPECT_TRUE(again.notes.empty());
  Gadget* gadget = nullptr;
  ASSERT_EQ(zcdbOpenObject(gadget, modelSpace(db.get())[0], ZcDb::kForRead), Zcad::eOk);
  EXPECT_EQ(gadget->centre, ZcGePoint3d(10, 20, 0));
  gadget->close();
}

TEST_F(DxfProxies, ARecordOfANewerVersionIsReportedAndKeptAsAProxy) {
  std::string newer = gadgetDrawing();
  // The search text is 15 characters long and so is its replacement, which leaves the rest of the
  // file in place. Only the first gadget is changed to version 2.0.
  newer.replace(newer.find("Gadget\n 40\n1.0\n"), 15, "Gadget\n 40\n2.0\n");
  zchost::DxfReadReport report;
  std::unique_ptr<ZcDbDatabase> db = read(newer, report);
  ASSERT_TRUE(db);
  // Here the class is registered and its reader refused the data, so the report has an error where
  // an unknown class would give a note.
  ASSERT_EQ(report.errors.size(), 1u);
  EXPECT_TRUE(
      std::regex_match(report.errors[0], std::wregex(L"line [0-9]+: GADGET: the entity refused its data \\(status "
                                                     L"301, written by a newer version\\); kept as a proxy")))
      << zchost::toUtf8(report.errors[0]);
  EXPECT_TRUE(report.notes.empty());
  const ZcDbObjectIdArray ids = modelSpace(db.get());
  ASSERT_EQ(ids.length(), 3);
  ZcDbEntity* ent = nullptr;
  ASSERT_EQ(zcdbOpenObject(ent, ids[0], ZcDb::kForRead), Zcad::eOk);
  EXPECT_TRUE(ZcDbProxyEntity::cast(ent));
  ent->close();
  ASSERT_EQ(zcdbOpenObject(ent, ids[1], ZcDb::kForRead), Zcad::eOk);
  // The refusal concerns one record only; the other gadget, still at version 1.0, is read as a
  // real one.
  EXPECT_TRUE(ZcRxObject::cast<Gadget>(ent));
  ent->close();
  // The proxy writes back the 2.0 it was given, so saving in an older application does not lose
  // the newer data.
  EXPECT_EQ(write(db.get()), newer);
}

TEST_F(DxfProxies, ASecondReaderDecodesTheProxyGraphics) {
  // The import doubles as the check that both Python and ezdxf are present; without them the test
  // is skipped rather than failed.
  if (std::system("/usr/bin/python3 -c 'import ezdxf' >/dev/null 2>&1") != 0) GTEST_SKIP() << "ezdxf not installed";
  // The process id keeps test runs going on at the same time from sharing a file.
  const std::string path = ::testing::TempDir() + "dxf_proxies_check_" + std::to_string(::getpid()) + ".dxf";
  // The temporary stream is destroyed at the end of this statement, so the file is flushed and
  // closed before Python opens it.
  std::ofstream(path, std::ios::binary) << gadgetDrawing();
  const std::string out = path + ".out";
  // The script reads the drawing path from its first argument and prints only the shapes of the
  // first entity. Error output goes to the same file as the results.
  const std::string command =
      "/usr/bin/python3 -c \"import sys, ezdxf\n"
      "from ezdxf.proxygraphic import ProxyGraphic\n"
      "doc = ezdxf.readfile(sys.argv[1])\n"
      "e = doc.modelspace()[0]\n"
      "for v in ProxyGraphic(e.proxy_graphic, doc).virtual_entities():\n"
      "    t = v.dxftype()\n"
      "    if t == 'CIRCLE': print(t, '%g %g %g' % (*v.dxf.center.vec2, v.dxf.radius))\n"
      "    if t == 'ARC': print(t, '%g %g %g %.6f %.6f' % (*v.dxf.center.vec2, v.dxf.radius, v.dxf.start_angle, "
      "v.dxf.end_angle))\n"
      "    if t == 'TEXT': print(t, '%g %g %g' % (*v.dxf.insert.vec2, v.dxf.height), v.dxf.text)\n"
      "\" " + path + " > " + out + " 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0);
  std::ifstream in(out);
  std::stringstream said;
  said << in.rdbuf();
  // The arc sweeps 1.5 radians (85.943669 degrees) from the x axis.
  EXPECT_EQ(said.str(), "CIRCLE 10 20 5\nARC 10 20 7.5 0.000000 85.943669\nTEXT 10 10 2.5 Gadget ü\n");
  std::remove(path.c_str());
  std::remove(out.c_str());
}

// ------------------------------------------------------------- handles

namespace {

// Every handle of the file (groups 5 and 105 outside the header) and the seed.
struct Handles {
  std::vector<unsigned long long> all;
  unsigned long long seed = 0;
};
// Reads the file as pairs of lines, a group code and its value. stoi accepts the padding before
// short codes.
Handles handlesOf(const std::string& text) {
  Handles h;
  std::istringstream in(text);
  std::string code, value;
  bool seedNext = false;
  while (std::getline(in, code) && std::getline(in, value)) {
    const int c = std::stoi(code);
    // Group 9 names a header variable. Only $HANDSEED directs the next handle to the seed, and any
    // other name clears the flag.
    if (c == 9) seedNext = value == "$HANDSEED";
    if (c != 5 && c != 105) continue;
    (seedNext ? h.seed : h.all.emplace_back()) = std::stoull(value, nullptr, 16);
    seedNext = false;
  }
  return h;
}

}  // namespace

TEST(DxfHandles, ADrawingReadKeepsItsHandlesAndSavesAsTheSameFile) {
  ZcDbDatabase db(true);
  ZcDbObjectId line, circle, erased;
  // Comes first so that erasing it leaves a gap below the other two handles. A reader that
  // renumbered the entities would close the gap and fail the comparisons below.
  append(&db, new ZcDbLine(ZcGePoint3d(0, 0, 0), ZcGePoint3d(1, 2, 0)), &erased);
  append(&db, new ZcDbLine(ZcGePoint3d(0, 0, 0), ZcGePoint3d(1, 2, 0)), &line);
  append(&db, new ZcDbCircle(ZcGePoint3d(5, 5, 0), ZcGeVector3d::kZAxis, 2.0), &circle);
  ZcDbEntity* ent = nullptr;
  ASSERT_EQ(zcdbOpenObject(ent, erased, ZcDb::kForWrite), Zcad::eOk);
  ent->erase();
  ent->close();
  const std::string first = write(&db);
  EXPECT_EQ(write(&db), first);  // saving again in the same session

  zchost::DxfReadReport report;
  std::unique_ptr<ZcDbDatabase> back = read(first, report);
  ASSERT_TRUE(back);
  const ZcDbObjectIdArray ids = modelSpace(back.get());
  ASSERT_EQ(ids.length(), 2);
  // The erased line is not in the file, yet the remaining two keep the handles they had in the
  // first database.
  EXPECT_EQ(ids[0].handle(), line.handle());
  EXPECT_EQ(ids[1].handle(), circle.handle());
  EXPECT_EQ(back->handseed(), db.handseed());
  EXPECT_EQ(write(back.get()), first);
  // A new object takes a handle above the seed.
  ZcDbObjectId added;
  append(back.get(), new ZcDbPoint(ZcGePoint3d(1, 1, 0)), &added);
  // The first database was not changed after the save, so its seed is still the number the next
  // object must get.
  EXPECT_EQ(added.handle(), db.handseed());
}

TEST(DxfHandles, HandlesThatClashInAFileEndUniqueInTheNextSave) {
  // Another writer's file: its layer table has the handle the database
  // gives its model space, two lines share a handle, one has a handle at
  // the top of the range (no room above it), and no handle seed.
  const std::string text =
      "  0\nSECTION\n  2\nTABLES\n  0\nTABLE\n  2\nLAYER\n  5\n2\n  0\nLAYER\n  5\n7\n  2\n0\n  0\nENDTAB\n"
      "  0\nENDSEC\n  0\nSECTION\n  2\nENTITIES\n"
      "  0\nLINE\n  5\n30\n100\nAcDbEntity\n  8\n0\n100\nAcDbLine\n 10\n0\n 20\n0\n 30\n0\n 11\n1\n 21\n1\n 31\n0\n"
      "  0\nLINE\n  5\n30\n100\nAcDbEntity\n  8\n0\n100\nAcDbLine\n 10\n2\n 20\n2\n 30\n0\n 11\n3\n 21\n3\n 31\n0\n"
      "  0\nLINE\n  5\nFFFFFFFFFFFFFFFF\n100\nAcDbEntity\n  8\n0\n100\nAcDbLine\n 10\n4\n 20\n4\n 30\n0\n 11\n5\n "
      "21\n5\n 31\n0\n"
      "  0\nENDSEC\n  0\nEOF\n";
  zchost::DxfReadReport report;
  std::unique_ptr<ZcDbDatabase> db = read(text, report);
  ASSERT_TRUE(db);
  // Clashing handles are settled during reading and are not reported as errors.
  EXPECT_TRUE(report.errors.empty());
  const ZcDbObjectIdArray ids = modelSpace(db.get());
  ASSERT_EQ(ids.length(), 3);
  // The first line to claim 30 keeps it, and the second gets a new handle above it.
  EXPECT_EQ(ids[0].handle().value(), 0x30u);
  EXPECT_GT(ids[1].handle().value(), 0x30u);
  // The top handle cannot be kept, since no seed would fit above it. The line gets a low one
  // instead.
  EXPECT_LT(ids[2].handle().value(), 0x100u);
  const std::string saved = write(db.get());
  const Handles h = handlesOf(saved);
  // A set drops duplicates, so equal sizes mean that no handle occurs twice in the saved file.
  EXPECT_EQ(std::set<unsigned long long>(h.all.begin(), h.all.end()).size(), h.all.size()) << saved;
  // The seed must lie above the handles in use, or the next new object could take one of them.
  for (unsigned long long v : h.all) EXPECT_LT(v, h.seed);
  EXPECT_NE(saved.find("  0\nLAYER\n  5\n7\n"), std::string::npos);  // the layer kept its handle
}

// ------------------------------------------------------------- angles

TEST(DxfAngles, AnglesAreWrittenInDegreesFromZeroTo360AndRounded) {
  constexpr double kPi = 3.141592653589793;
  struct Case {
    double radians;
    const char* degrees;
  };
  const Case cases[] = {
      {1.5 * kPi - 2e-15, "270.0"},  // the conversion alone gives 269.9999999999996 or so
      {2 * kPi - 1e-15, "0.0"},      // a whole turn
      {-0.5 * kPi, "270.0"},
      {0.1, "5.729577951"},
      {1e-13, "0.0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.degrees);
    ZcDbDatabase db(true);
    // The arc's start and the text's rotation use the same angle, and both are written in group
    // 50.
    append(&db, new ZcDbArc(ZcGePoint3d(0, 0, 0), 10.0, c.radians, c.radians + 1.0));
    append(&db, new ZcDbText(ZcGePoint3d(0, 0, 0), L"t", ZcDbObjectId(), 2.5, c.radians));
    const std::string text = write(&db);
    // Cut at the section name, so that 50 groups in earlier sections do not count.
    const std::string entities = text.substr(text.find("ENTITIES"));
    const std::string line = "\n 50\n" + std::string(c.degrees) + "\n";
    std::size_t count = 0;
    for (std::size_t at = entities.find(line); at != std::string::npos; at = entities.find(line, at + 1)) ++count;
    EXPECT_EQ(count, 2u) << entities;
    // Read back, the angle is the one meant, and the next save the same.
    zchost::DxfReadReport report;
    std::unique_ptr<ZcDbDatabase> back = read(text, report);
    ASSERT_TRUE(back);
    ZcDbArc* arc = nullptr;
    ASSERT_EQ(zcdbOpenObject(arc, modelSpace(back.get())[0], ZcDb::kForRead), Zcad::eOk);
    // fmod keeps the sign of its input, so a turn is added and the result reduced again: -0.5 pi
    // becomes 1.5 pi, while 0.1 stays 0.1.
    const double wanted = std::fmod(std::fmod(c.radians, 2 * kPi) + 2 * kPi, 2 * kPi);
    // remainder maps the difference to at most half a turn, so 0 and a hair under 2 pi count as
    // equal. The tolerance covers the rounding: 0.1 radians loses about 3e-10 degrees, or 5e-12
    // radians.
    EXPECT_NEAR(std::remainder(arc->startAngle() - wanted, 2 * kPi), 0.0, 1e-10);
    arc->close();
    // The rounded angle must convert back to the same text, or a drawing would change a little
    // with repeated saves.
    EXPECT_EQ(write(back.get()), text);
  }
}
