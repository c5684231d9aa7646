// Drawings keep their garments: on a host without the plug-in (proxy
// graphics and proxy entities), through a save that fails, from save to
// save (handles), and in a second DXF viewer.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "cadhost_runner.h"
#include "registered_garments.h"
#include "zcdbproxy.h"
#include "zcdxfdoc.h"
#include "zcgi.h"

namespace cadhost_test {
namespace {

const std::string kModuleArg = fs::canonical(moduleFile()).string();

// The measurement reals of each garment record of a drawing (the run of
// group 40 values after the base point) handed to edit, in place.
template <typename Edit>
std::string editMeasurements(std::string drawing, Edit edit) {
  const std::size_t entities = drawing.find("  2\nENTITIES\n");
  for (std::size_t at = drawing.find("\n 30\n", entities); at != std::string::npos;
       at = drawing.find("\n 30\n", at + 1)) {
    const std::size_t begin = drawing.find('\n', at + 5) + 1;  // after the z value
    std::vector<std::string> values;
    std::size_t end = begin;
    while (drawing.compare(end, 4, " 40\n") == 0) {
      const std::size_t next = drawing.find('\n', end + 4);
      values.push_back(drawing.substr(end + 4, next - end - 4));
      end = next + 1;
    }
    edit(values);
    std::string run;
    for (const std::string& v : values) run += " 40\n" + v + "\n";
    drawing.replace(begin, end - begin, run);
  }
  return drawing;
}

// Every garment measured as a user finds it, each in a drawing of its own,
// "<garment>.measured.dxf": read from a drawing that holds its base point
// only, it takes its settings-file defaults (as in the example drawing); a
// garment the settings file does not measure gets a plausible, not round,
// value for every measurement it files. Gives, per garment, the script
// line that makes it the current entity of a new drawing.
std::map<std::string, std::string> measuredGarments(const Workspace& ws) {
  std::string bare, read;
  for (const std::string& g : registeredGarments()) {
    bare += "NEW " + g + " 12.5 -7.25 0\nSAVEAS " + g + ".bare.dxf\nUNDO\n";
    read += "OPEN " + g + ".base.dxf\nSAVEAS " + g + ".defaults.dxf\n";
  }
  EXPECT_EQ(ws.runScript(bare).exitStatus, 0);
  for (const std::string& g : registeredGarments()) {
    const std::string drawing = readAll(ws.path() / (g + ".bare.dxf"));
    writeAll(ws.path() / (g + ".base.dxf"), editMeasurements(drawing, [](auto& values) { values.clear(); }));
  }
  EXPECT_EQ(ws.runScript(read).exitStatus, 0);
  std::map<std::string, std::string> scripts;
  for (const std::string& g : registeredGarments()) {
    const std::string drawing = readAll(ws.path() / (g + ".defaults.dxf"));
    writeAll(ws.path() / (g + ".measured.dxf"), editMeasurements(drawing, [](std::vector<std::string>& values) {
               if (std::any_of(values.begin(), values.end(), [](const std::string& v) { return std::stod(v) != 0; }))
                 return;
               for (std::size_t k = 0; k < values.size(); ++k) values[k] = zchost::formatDxfReal(700.1 / double(k + 1));
             }));
    scripts[g] = "OPEN " + g + ".measured.dxf\n";
  }
  return scripts;
}

std::vector<std::string> errorLines(const RunResult& r) {
  std::vector<std::string> lines;
  for (const std::string& line : linesOf(r.err))
    if (line.rfind("error: ", 0) == 0) lines.push_back(line);
  return lines;
}

std::vector<std::string> noteLines(const RunResult& r) {
  std::vector<std::string> lines;
  for (const std::string& line : linesOf(r.err))
    if (line.rfind("note: ", 0) == 0) lines.push_back(line);
  return lines;
}

// The records of the ENTITIES section, one text per entity.
std::vector<std::string> entityRecords(const std::string& drawing) {
  std::vector<std::string> records;
  const std::size_t begin = drawing.find("  2\nENTITIES\n"), end = drawing.find("  0\nENDSEC\n", begin);
  if (begin == std::string::npos || end == std::string::npos) return records;
  const std::string body = drawing.substr(begin + 13, end - begin - 13);
  for (std::size_t at = 0; at < body.size();) {
    std::size_t next = body.find("  0\n", at + 4);
    if (next == std::string::npos) next = body.size();
    records.push_back(body.substr(at, next - at));
    at = next;
  }
  return records;
}

ZcDbObjectIdArray modelSpace(ZcDbDatabase* db) {
  ZcDbBlockTableRecord* model = nullptr;
  if (zcdbOpenObject(model, db->modelSpaceId(), ZcDb::kForRead) != Zcad::eOk) return {};
  ZcDbObjectIdArray ids = model->entityIds();
  model->close();
  return ids;
}

// ------------------------------------------------------------- proxy graphics

TEST(Proxies, TheProxyPictureOfAGarmentIsItsFrameAndTwoTexts) {
  Workspace ws;
  // A measured garment, a garment with an empty measurement set and a
  // family base.
  const RunResult made =
      ws.runScript("NEW BaseSkirt_Muller 10 20 0\nSET ot 700.1\nNEW FullCircle_Skirt\nTPat\nSAVEAS p.dxf\n");
  ASSERT_EQ(made.exitStatus, 0) << describe(made);

  // This process has no plug-in loaded: the host's own reader keeps them
  // as proxies and draws what the file stored.
  zchost::DxfReadReport report;
  std::unique_ptr<ZcDbDatabase> db = zchost::readDxfFile(ws.file("p.dxf"), report);
  ASSERT_TRUE(db);
  EXPECT_TRUE(report.errors.empty());
  EXPECT_EQ(report.entitiesKeptAsProxies, 3);
  const ZcDbObjectIdArray ids = modelSpace(db.get());
  ASSERT_EQ(ids.length(), 3);
  ZcDbProxyEntity* proxy = nullptr;
  ASSERT_EQ(zcdbOpenObject(proxy, ids[0], ZcDb::kForRead), Zcad::eOk);
  EXPECT_EQ(proxy->originalClassName(), L"BaseSkirt_Muller");
  ZcGiRecordingWorldDraw draw;
  proxy->worldDraw(&draw);
  proxy->close();
  using Kind = ZcGiRecordedPrimitive::Kind;
  const std::vector<ZcGiRecordedPrimitive>& got = draw.primitives();
  ASSERT_EQ(got.size(), 6u);
  // O = (10, 20), R = O + (500, 0), L = O + (0, -700), Q = O + (500, -700).
  const double lines[4][4] = {{10, 20, 510, 20}, {10, 20, 10, -680}, {510, 20, 510, -680}, {10, -680, 510, -680}};
  for (int k = 0; k < 4; ++k) {
    ASSERT_EQ(got[k].kind, Kind::kPolyline);
    ASSERT_EQ(got[k].points.length(), 2);
    EXPECT_EQ(got[k].points[0], ZcGePoint3d(lines[k][0], lines[k][1], 0)) << k;
    EXPECT_EQ(got[k].points[1], ZcGePoint3d(lines[k][2], lines[k][3], 0)) << k;
  }
  ASSERT_EQ(got[4].kind, Kind::kText);
  ASSERT_EQ(got[5].kind, Kind::kText);
  EXPECT_EQ(got[4].points[0], ZcGePoint3d(20, -330, 0));
  EXPECT_EQ(got[5].points[0], ZcGePoint3d(20, -340, 0));
  EXPECT_EQ(got[4].height, 10.0);
  EXPECT_EQ(got[5].height, 10.0);
  EXPECT_EQ(got[4].text, CString(L"WevantaIDS_Grids_Descripion: IDS_NoModuleToDisplay"));
  EXPECT_FALSE(got[5].text.IsEmpty());

  // The grids without measurements store no graphics at all.
  const std::vector<std::string> records = entityRecords(readAll(ws.path() / "p.dxf"));
  ASSERT_EQ(records.size(), 3u);
  EXPECT_NE(records[0].find("AcDbEntity\n  8\n0\n 92\n"), std::string::npos) << records[0];
  EXPECT_EQ(records[1].find("\n 92\n"), std::string::npos) << records[1];
  EXPECT_EQ(records[2].find("\n 92\n"), std::string::npos) << records[2];

  // A reader that knows nothing of the garments decodes the same picture.
  if (!ezdxfInstalled()) GTEST_SKIP() << "ezdxf is not installed for /usr/bin/python3";
  writeAll(ws.path() / "decode.py",
           "import sys, ezdxf\n"
           "from ezdxf.proxygraphic import ProxyGraphic\n"
           "doc = ezdxf.readfile(sys.argv[1])\n"
           "for e in doc.modelspace():\n"
           "    if e.proxy_graphic is None:\n"
           "        print('none'); continue\n"
           "    for v in ProxyGraphic(e.proxy_graphic, doc).virtual_entities():\n"
           "        if v.dxftype() == 'TEXT':\n"
           "            print('TEXT %g %g %g %g %s' % (*v.dxf.insert, v.dxf.height, v.dxf.text))\n"
           "        else:\n"
           "            print(v.dxftype(), ' '.join('%g %g %g' % tuple(p) for p in v.points()))\n");
  const std::string command = "cd '" + ws.path().string() + "' && /usr/bin/python3 decode.py p.dxf > decode.out 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0) << readAll(ws.path() / "decode.out");
  const std::vector<std::string> decoded = linesOf(readAll(ws.path() / "decode.out"));
  ASSERT_EQ(decoded.size(), 8u) << readAll(ws.path() / "decode.out");
  EXPECT_EQ(decoded[0], "POLYLINE 10 20 0 510 20 0");
  EXPECT_EQ(decoded[1], "POLYLINE 10 20 0 10 -680 0");
  EXPECT_EQ(decoded[2], "POLYLINE 510 20 0 510 -680 0");
  EXPECT_EQ(decoded[3], "POLYLINE 10 -680 0 510 -680 0");
  EXPECT_EQ(decoded[4], "TEXT 20 -330 0 10 WevantaIDS_Grids_Descripion: IDS_NoModuleToDisplay");
  EXPECT_EQ(decoded[5].rfind("TEXT 20 -340 0 10 ", 0), 0u) << decoded[5];
  EXPECT_EQ(decoded[6], "none");
  EXPECT_EQ(decoded[7], "none");
}

// ------------------------------------------------------------- proxy entities

TEST(Proxies, EveryGarmentComesBackFromASessionWithoutThePlugin) {
  const std::vector<std::string>& garments = registeredGarments();
  // The skirts are found as any garment is, and no family base is taken for one.
  for (const char* skirt : {"BaseSkirt_Muller", "Skirt_Bell", "QuarterCircle_Skirt"})
    EXPECT_NE(std::find(garments.begin(), garments.end(), skirt), garments.end()) << skirt;
  EXPECT_EQ(std::find(garments.begin(), garments.end(), "BaseSkirt"), garments.end());
  Workspace ws;
  const std::map<std::string, std::string> made = measuredGarments(ws);
  for (const std::string& g : garments) {
    SCOPED_TRACE(g);
    const RunResult first = ws.runScript(made.at(g) + "GRIPS\nSAVEAS " + g + ".dxf\n");
    ASSERT_EQ(first.exitStatus, 0) << describe(first);
    const std::string saved = readAll(ws.path() / (g + ".dxf"));
    EXPECT_NE(saved.find("\n 92\n"), std::string::npos)
        << "the garment drew no proxy picture: neither its settings-file section nor its listing measured it";

    // Without the plug-in: a proxy, a note, no failure, the same file.
    const RunResult kept = ws.runScriptWithoutModule("OPEN " + g + ".dxf\nLIST\nSAVEAS kept_" + g + ".dxf\n");
    ASSERT_EQ(kept.exitStatus, 0) << describe(kept);
    EXPECT_TRUE(errorLines(kept).empty()) << describe(kept);
    ASSERT_EQ(noteLines(kept).size(), 1u) << describe(kept);
    EXPECT_TRUE(std::regex_match(noteLines(kept)[0],
                                 std::regex("note: OPEN: " + g + R"(\.dxf: 1 entity of class [A-Z]+ kept as a proxy: )"
                                            "no application defines it")))
        << noteLines(kept)[0];
    EXPECT_NE(kept.out.find("Proxy entity of class " + g + " "), std::string::npos) << describe(kept);
    EXPECT_EQ(readAll(ws.path() / ("kept_" + g + ".dxf")), saved);

    // With the plug-in again: the garment, every named point where it was.
    const RunResult back = ws.runScript("OPEN kept_" + g + ".dxf\nGRIPS\nSAVEAS back_" + g + ".dxf\n");
    ASSERT_EQ(back.exitStatus, 0) << describe(back);
    EXPECT_EQ(back.err, "");
    EXPECT_GT(valueLines(first.out).size(), 1u);
    EXPECT_EQ(valueLines(back.out), valueLines(first.out));
    EXPECT_EQ(readAll(ws.path() / ("back_" + g + ".dxf")), saved);
  }

  // All of them in one drawing, the first one three times: one note per class.
  std::string all;
  for (const std::string& g : garments) all += "NEW " + g + "\n";
  ASSERT_EQ(ws.runScript(all + "SAVEAS all.bare.dxf\n").exitStatus, 0);
  const std::string bare = readAll(ws.path() / "all.bare.dxf");
  writeAll(ws.path() / "all.base.dxf", editMeasurements(bare, [](auto& values) { values.clear(); }));
  const std::string twice = "NEW " + garments[0] + " 1 2 0\nSET ot 700\nNEW " + garments[0] + " 3 4 0\n";
  ASSERT_EQ(ws.runScript("OPEN all.base.dxf\n" + twice + "SAVEAS all.dxf\n").exitStatus, 0);
  const RunResult kept = ws.runScriptWithoutModule("OPEN all.dxf\nSAVEAS kept.dxf\n");
  ASSERT_EQ(kept.exitStatus, 0) << describe(kept);
  const std::vector<std::string> notes = noteLines(kept);
  ASSERT_EQ(notes.size(), garments.size()) << describe(kept);
  EXPECT_NE(notes[0].find(": 3 entities of class "), std::string::npos) << notes[0];
  EXPECT_NE(notes[0].find(" kept as proxies: no application defines it"), std::string::npos) << notes[0];
  EXPECT_EQ(readAll(ws.path() / "kept.dxf"), readAll(ws.path() / "all.dxf"));
  if (ezdxfInstalled()) {
    EXPECT_EQ(ezdxfProblems(ws, "kept.dxf"), "");
  }
}

TEST(Proxies, AProxyStaysAProxyForTheSessionAndIsLeftAsItIs) {
  Workspace ws;
  const RunResult made = ws.runScript("NEW BaseSkirt_Muller 5 6 0\nSET ot 700.1\nGET ot\nSAVEAS m.dxf\n");
  ASSERT_EQ(made.exitStatus, 0) << describe(made);
  // The plug-in is loaded after the drawing was opened without it.
  const RunResult r = ws.runScriptWithoutModule("OPEN m.dxf\nAPPLOAD " + kModuleArg +
                                                "\nLIST\nGET ot\nSET ot 1\nGRIPS\nMOVE 1 0 0\nEXPLODE\nREGEN\n"
                                                "RENDER m.svg\nUNDO\nSAVEAS kept.dxf\nOPEN kept.dxf\nGET ot\n");
  ASSERT_TRUE(r.endedNormally()) << describe(r);
  EXPECT_EQ(r.exitStatus, 1) << describe(r);
  const std::string refusal = ": the current entity is a proxy of class BaseSkirt_Muller";
  const std::vector<std::string> errors = errorLines(r);
  ASSERT_EQ(errors.size(), 4u) << describe(r);
  const char* const commands[] = {"GET", "SET", "GRIPS", "MOVE"};
  for (int k = 0; k < 4; ++k)
    EXPECT_EQ(errors[k].rfind("error: " + std::string(commands[k]) + refusal, 0), 0u) << errors[k];
  EXPECT_EQ(noteLines(r).size(), 1u) << describe(r);
  EXPECT_NE(r.out.find("Proxy entity of class BaseSkirt_Muller (DXF name BASESKIRTMULLER)"), std::string::npos);
  // EXPLODE left it, UNDO gave it back as it was, and the picture shows its frame.
  EXPECT_EQ(readAll(ws.path() / "kept.dxf"), readAll(ws.path() / "m.dxf"));
  EXPECT_NE(readAll(ws.path() / "m.svg").find("IDS_NoModuleToDisplay"), std::string::npos);
  // Opened again with the plug-in loaded, it is the garment once more.
  const std::vector<std::string> values = valueLines(r.out);
  ASSERT_EQ(values.size(), 1u) << describe(r);
  EXPECT_EQ(values, valueLines(made.out));
}

// Two garments: a Muller skirt (the one spoiled) and a Kowalczyk skirt after it.
constexpr const char* kTwoSkirts =
    "NEW BaseSkirt_Muller 5 6 0\nSET ot 700.1\nSET obt 960.5\n"
    "NEW BaseSkirt_Kowalczyk\nSET ot 650.25\nSAVEAS two.dxf\n";

TEST(Proxies, ARecordOfANewerVersionIsKeptAndWrittenBackUnchanged) {
  Workspace ws;
  ASSERT_EQ(ws.runScript(kTwoSkirts).exitStatus, 0);
  std::string newer = readAll(ws.path() / "two.dxf");
  const std::size_t at = newer.find("BaseSkirt\n 40\n1.0\n");
  ASSERT_NE(at, std::string::npos);
  newer.replace(at, 18, "BaseSkirt\n 40\n2.0\n");
  writeAll(ws.path() / "newer.dxf", newer);
  const RunResult r = ws.runScript("OPEN newer.dxf\nGET ot\nSAVEAS back.dxf\n");
  ASSERT_TRUE(r.endedNormally()) << describe(r);
  EXPECT_EQ(r.exitStatus, 1) << describe(r);
  const std::vector<std::string> errors = errorLines(r);
  ASSERT_EQ(errors.size(), 1u) << describe(r);
  EXPECT_NE(errors[0].find("BASESKIRTMULLER: the entity refused its data (status 301, written by a newer version); "
                           "kept as a proxy"),
            std::string::npos)
      << errors[0];
  EXPECT_TRUE(noteLines(r).empty()) << describe(r);
  EXPECT_EQ(valueLines(r.out), std::vector<std::string>{"650.25"});  // the rest loads as before
  EXPECT_EQ(readAll(ws.path() / "back.dxf"), newer);
}

// ------------------------------------------------------------- files on disk

TEST(Proxies, ASaveThatFailsPartWayLeavesTheOldFilesAsTheyWere) {
  Workspace ws;
  ASSERT_EQ(ws.runScript("NEW BaseSkirt_Kowalczyk\nSAVEAS out.dxf\nRENDER out.svg\n").exitStatus, 0);
  const std::string oldDrawing = readAll(ws.path() / "out.dxf"), oldPicture = readAll(ws.path() / "out.svg");
  writeAll(ws.path() / "script.txt", kTwoSkirts + std::string("SAVEAS out.dxf\nRENDER out.svg\n"));
  // Files may grow to 1 KB: every drawing is larger.
  const RunResult r = ws.runWithFileSizeLimit({"--app", moduleFile(), "script.txt"}, 1024);
  ASSERT_TRUE(r.endedNormally()) << describe(r);
  EXPECT_EQ(r.exitStatus, 1) << describe(r);
  const std::string tooLarge = ": " + std::string(std::strerror(EFBIG));
  EXPECT_EQ(errorLines(r), (std::vector<std::string>{"error: SAVEAS: cannot write two.dxf" + tooLarge,
                                                     "error: SAVEAS: cannot write out.dxf" + tooLarge,
                                                     "error: RENDER: cannot write out.svg" + tooLarge}))
      << describe(r);
  EXPECT_EQ(readAll(ws.path() / "out.dxf"), oldDrawing);
  EXPECT_EQ(readAll(ws.path() / "out.svg"), oldPicture);
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(ws.path())) names.insert(entry.path().filename().string());
  EXPECT_EQ(names, (std::set<std::string>{"cadhost.err", "cadhost.out", "out.dxf", "out.svg", "script.txt"}));
}

TEST(Proxies, AHandleSeedAtTheTopOfTheRangeHoldsNothingUp) {
  // The seed is the drawing's own; unloading looks at the drawing's
  // objects, not at every handle below it.
  Workspace ws;
  writeAll(ws.path() / "seed.dxf",
           "  0\nSECTION\n  2\nHEADER\n  9\n$HANDSEED\n  5\n3FFFFFFFFFFFFFFF\n  0\nENDSEC\n  0\nEOF\n");
  writeAll(ws.path() / "script.txt",
           "OPEN seed.dxf\nTPat\nSAVEAS out.dxf\nOPEN seed.dxf\nAPPUNLOAD " + kModuleArg + "\n");
  const RunResult r = ws.run({"--app", moduleFile(), "script.txt"}, 20);
  ASSERT_TRUE(r.endedNormally()) << describe(r);
  EXPECT_EQ(r.exitStatus, 0) << describe(r);
  // The skirt took the seed's handle; the seed moved above it and the file's records.
  const std::string saved = readAll(ws.path() / "out.dxf");
  EXPECT_NE(saved.find("  0\nBASESKIRT\n  5\n3FFFFFFFFFFFFFFF\n"), std::string::npos) << saved;
  EXPECT_NE(saved.find("$HANDSEED\n  5\n40000000000000"), std::string::npos) << saved;
}

TEST(Proxies, SaveOpenSaveOfTheDemoDrawingGivesTheSameFile) {
  Workspace ws;
  const Demo demo = demoScript(ws);
  ASSERT_FALSE(demo.drawing.empty()) << demo.script;
  const RunResult made = ws.runScript(demo.script + "EXPLODE\nSAVEAS exploded.dxf\n");
  ASSERT_EQ(made.exitStatus, 0) << describe(made);
  for (const std::string& file : {demo.drawing, std::string("exploded.dxf")}) {
    SCOPED_TRACE(file);
    const std::string original = readAll(ws.path() / file);
    ASSERT_FALSE(original.empty());
    const std::string script = "OPEN " + file + "\nSAVEAS again.dxf\n";
    const RunResult with = ws.runScript(script);
    EXPECT_EQ(with.exitStatus, 0) << describe(with);
    EXPECT_EQ(readAll(ws.path() / "again.dxf"), original);
    const RunResult without = ws.runScriptWithoutModule(script);
    EXPECT_EQ(without.exitStatus, 0) << describe(without);
    EXPECT_EQ(readAll(ws.path() / "again.dxf"), original);
  }
  // New objects take handles above the seed the drawing was saved with.
  const RunResult more = ws.runScript("OPEN " + demo.drawing + "\nTPat\nLIST\n");
  ASSERT_EQ(more.exitStatus, 0) << describe(more);
  std::smatch seed, handle;
  const std::string drawing = readAll(ws.path() / demo.drawing);
  ASSERT_TRUE(std::regex_search(drawing, seed, std::regex("\\$HANDSEED\n  5\n([0-9A-F]+)\n")));
  ASSERT_TRUE(std::regex_search(more.out, handle, std::regex("Handle = ([0-9a-f]+)")));
  EXPECT_GE(std::stoull(handle[1], nullptr, 16), std::stoull(seed[1], nullptr, 16));
}

// The demo prints nothing but its result, and the drawing it opens holds
// what the placing script places: those garments made step by step, then
// given the demo's own steps after its OPEN, draw the demo's picture.
TEST(Proxies, TheDemoPrintsNothingAndDrawsWhatThePlacingScriptPlaces) {
  Workspace ws;
  const Demo demo = demoScript(ws);
  const RunResult shown = ws.runScript(demo.script);
  ASSERT_EQ(shown.exitStatus, 0) << describe(shown);
  EXPECT_EQ(shown.out, "");
  EXPECT_EQ(shown.err, "");
  const std::string picture = readAll(ws.path() / "garments.svg");
  ASSERT_FALSE(picture.empty());

  const fs::path examples(VELMORA_EXAMPLES_DIR);
  fs::copy_file(examples / "skirts.dxf", ws.path() / "skirts.dxf");
  std::string placing = readAll(examples / "place_garments.cadhost");
  const std::smatch saved = [&] {
    std::smatch m;
    std::regex_search(placing, m, std::regex("\nSAVEAS ([^\n]+)\n"));
    return m;
  }();
  ASSERT_FALSE(saved.empty()) << placing;
  const std::string placedName = saved[1];
  std::string afterOpen = demo.script.substr(demo.script.find('\n', demo.script.find("\nOPEN ") + 1));
  afterOpen = std::regex_replace(afterOpen, std::regex("garments\\.(svg|dxf)"), "stepwise.$1");
  const RunResult placed = ws.runScript(placing.substr(0, saved.position(0) + 1) + afterOpen);
  ASSERT_EQ(placed.exitStatus, 0) << describe(placed);
  EXPECT_EQ(placed.err, "") << "every value set is one the drawing keeps";
  EXPECT_NE(demo.script.find("/" + placedName + "\n"), std::string::npos) << "the demo opens the placed drawing";
  EXPECT_TRUE(readAll(ws.path() / "stepwise.svg") == picture) << "the pictures differ";
}

// ------------------------------------------------------------- a second viewer

// The width over the height of what LibreCAD drew on the PDF page (the
// points of its paths after the page's clip).
const char* const kPdfExtents =
    "import re, sys, zlib\n"
    "data = open(sys.argv[1], 'rb').read()\n"
    "xs, ys = [], []\n"
    "for m in re.finditer(rb'stream\\r?\\n(.*?)\\r?\\nendstream', data, re.S):\n"
    "    try: text = zlib.decompress(m.group(1)).decode('latin1')\n"
    "    except Exception: continue\n"
    "    clip = text.find('W* n')\n"
    "    for p in re.finditer(r'(-?[0-9.]+) (-?[0-9.]+) [ml]\\b', text[clip + 4 if clip >= 0 else 0:]):\n"
    "        xs.append(float(p.group(1))); ys.append(float(p.group(2)))\n"
    "print('%.6f' % ((max(xs) - min(xs)) / (max(ys) - min(ys))))\n";

// The width over the height of the host's own extents: its picture's
// frame, less the margin of 5% of the larger side on every edge.
double hostAspect(const std::string& svg) {
  std::smatch m;
  if (!std::regex_search(svg, m, std::regex("viewBox=\"0 0 ([0-9.]+) ([0-9.]+)\""))) return 0;
  const double w = std::stod(m[1]), h = std::stod(m[2]);
  const double larger = std::max(w, h) / 1.1;
  return (w - 0.1 * larger) / (h - 0.1 * larger);
}

TEST(Proxies, LibreCadPrintsEveryExplodedGarmentWithinTheHostsExtents) {
  if (std::system("command -v librecad >/dev/null 2>&1 && test -x /usr/bin/python3") != 0)
    GTEST_SKIP() << "librecad (or /usr/bin/python3 to read its output) is not installed";
  Workspace ws;
  writeAll(ws.path() / "extents.py", kPdfExtents);
  std::vector<std::string> names;
  for (const auto& [g, make] : measuredGarments(ws)) {
    const RunResult r = ws.runScript(make + "EXPLODE\nSAVEAS " + g + ".dxf\nRENDER " + g + ".svg\n");
    ASSERT_EQ(r.exitStatus, 0) << describe(r);
    names.push_back(g);
  }
  ASSERT_EQ(ws.runScript(demoScript(ws).script + "EXPLODE\nSAVEAS demo.dxf\nRENDER demo.svg\n").exitStatus, 0);
  names.push_back("demo");
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    const std::string command = "cd '" + ws.path().string() + "' && QT_QPA_PLATFORM=offscreen librecad dxf2pdf -a " +
                                name + ".dxf >librecad.out 2>&1 && /usr/bin/python3 extents.py " + name +
                                ".pdf >aspect.out 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0)
        << readAll(ws.path() / "librecad.out") << readAll(ws.path() / "aspect.out");
    const double printed = std::stod(readAll(ws.path() / "aspect.out"));
    const double own = hostAspect(readAll(ws.path() / (name + ".svg")));
    ASSERT_GT(own, 0.0);
    // An arc drawn the long way round would stretch one side by far more.
    EXPECT_NEAR(printed / own, 1.0, 0.02) << "LibreCAD " << printed << ", host " << own;
  }
}

}  // namespace
}  // namespace cadhost_test
