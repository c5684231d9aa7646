// End to end: the host program cadhost with the plug-in module VelmoraDB.zrx,
// each run in its own process on a small script.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "cadhost_runner.h"
#include "win_registry.h"
#include "zcrxrt.h"

namespace cadhost_test {
namespace {

// A garment and the measurement keys it files.
struct Garment {
  const char* className;
  std::vector<const char*> keys;
};

const std::vector<Garment>& garments() {
  static const std::vector<Garment> list = {
      {"BaseSkirt_Muller", {"ZWo", "ot", "obt", "TB", "TD", "dzp", "uzp", "dzt", "dk1", "szp", "szt", "swb"}},
      {"BaseSkirt_Parafianowicz", {"ZWo", "ot", "obt", "TD", "dzp", "dzt", "dk1", "dt1", "dkB"}},
      {"BaseSkirt_Kowalczyk", {"ZW", "ot", "ob", "dk1"}},
      {"BaseSkirt_Ignatowski", {"ZWo", "ot", "ob"}},
      {"BaseSkirt_Apuzo", {"AB", "AC", "ot", "ob", "DD1", "CF", "FF1", "D'D1'"}},
      {"FullCircle_Skirt", {"ot", "DS", "dk"}},
      {"HalfCircle_Skirt", {"ot", "DS", "dk"}},
      {"QuarterCircle_Skirt", {"ot", "DS", "dk"}},
      {"Skirt_Banana", {"ZWo", "ot", "obt", "obt2", "DS.", "_dt1", "_dt2", "_dt3", "_dt4"}},
      {"Skirt_Bell", {"ZW", "ot", "ob", "dk1", "dk2", "_dt1", "_dt2", "_dt3", "_dt4"}},
      {"BaseTrousers_Muller",
       {"ot",  "ob.", "obp", "obt", "ZTv", "ZUo", "ND", "WT",  "WS",  "WD",  "DK1", "WPD", "MPP1", "MPP2", "MLT",
        "GZP", "DT",  "DK3", "MLK", "ZP",  "LZT", "LBT", "DK4", "MPT", "GZT", "ZT",  "DK6", "Dt1",  "Dt2",  "Dt3"}},
      {"BaseTrousers_Parafianowicz",
       {"ZWo", "ot", "obt", "ZTv", "ZUo", "ZKo", "SN", "SP", "a", "ZP", "ZT", "DK", "dt1", "dt2", "dt3", "dt4", "dt5",
        "dt6", "dt7", "dt8", "dt9", "dt10"}},
      {"BlouseSimple",
       {"ZWo", "opx", "ot", "obt", "RvRv", "RX1", "RvN", "SDR", "dK1", "dK2", "dK3", "dK4", "_dt1", "_dt2", "_dt3",
        "_dt4", "_dt5", "_dt6", "_dt7", "_dt8", "_dt9", "_dt10", "_dt11", "_dt12", "_dt13", "_dt14", "_dt15", "_dt16",
        "_dt17", "_dt18", "_dt19", "_dt20", "_dt21", "_dt22", "_dt23", "_dt24", "_dt25", "_dt26", "_dt27", "_dt28",
        "_dt29", "_dt30"}},
      {"BlouseBase",
       {"ZWo", "ot", "obt", "opx", "SyTy", "SySvXp", "SySvXpTp", "os", "DB", "SZP", "SZT", "SWB", "ZPD", "ZTG", "ZTD",
        "RvNv", "dKopx", "dKobt", "dKpp", "dK1", "dK3", "dK4", "dK5", "_dt1", "_dt2", "_dt3", "_dt4", "_dt5", "_dt6",
        "_dt7", "_dt8", "_dt9", "_dt10", "_dt11", "_dt12", "_dt13", "_dt14", "_dt15", "_dt16", "_dt17", "_dt18",
        "_dt19", "_dt20", "_dt21", "_dt22", "_dt23", "_dt24", "_dt25", "_dt26", "_dt27", "_dt28", "_dt29", "_dt30"}},
  };
  return list;
}

// Creates every garment with its measurements set and prints them all
// (every key, then the grips).
std::string buildScript() {
  std::string script = "TPat\nGRIPS\n";
  int n = 0;
  for (const Garment& g : garments()) {
    ++n;
    script += "NEW " + std::string(g.className) + " " + std::to_string(10 * n) + ".5 -" + std::to_string(n) +
              ".25 0\n";
    int index = 0;
    for (const char* key : g.keys) script += "SET " + std::string(key) + " " + valueFor(key, ++index) + "\n";
  }
  return script;
}

// Prints the current garment: every key it files, then its grips.
std::string printScript(const Garment& g) {
  std::string script;
  for (const char* key : g.keys) script += "GET " + std::string(key) + "\n";
  script += "GRIPS\n";
  return script;
}

// ------------------------------------------------------------- loading

TEST(Cadhost, ModuleLoadsRunsTPatAndLeavesItsDemandLoadRecord) {
  Workspace ws;
  const RunResult r = ws.runScript("TPat\nTPat\nLIST\nSAVEAS two.dxf\n", {"--registry", ws.file("registry.txt")});
  ASSERT_TRUE(r.endedNormally()) << describe(r);
  EXPECT_EQ(r.exitStatus, 0) << describe(r);
  EXPECT_NE(r.out.find("BaseSkirt"), std::string::npos) << describe(r);
  const std::string drawing = readAll(ws.path() / "two.dxf");
  // Each run of TPat placed one BaseSkirt.
  std::size_t count = 0;
  const std::string entity = "  0\nBASESKIRT\n";
  for (std::size_t at = drawing.find(entity); at != std::string::npos; at = drawing.find(entity, at + 1)) ++count;
  EXPECT_EQ(count, 2u);

  // The registry the host saved at its end holds the demand-load record,
  // written at start-up and left by the unload.
  zchost::registryReset();
  ASSERT_TRUE(zchost::registryLoad(zchost::fromUtf8(ws.file("registry.txt")).c_str()));
  ZcadAppInfo record;
  record.setAppName(L"VelmoraGridsDB");
  ASSERT_EQ(record.readFromRegistry(), ZcadApp::eOk);
  EXPECT_STREQ(record.appDesc(), L"Wevanta Dynamic grids DB");
  EXPECT_EQ(static_cast<int>(record.loadReason()), 9);
  EXPECT_EQ(zchost::toUtf8(record.moduleName()), fs::canonical(moduleFile()).string());
  zchost::registryReset();
}

TEST(Cadhost, UnloadTakesTheClassesAndTheCommandAway) {
  Workspace ws;
  const RunResult r = ws.runScript(std::string("APPUNLOAD ") + moduleFile() + "\nNEW Skirt_Bell\nTPat\n");
  ASSERT_TRUE(r.endedNormally()) << describe(r);
  EXPECT_EQ(r.exitStatus, 1) << describe(r);
  EXPECT_EQ(linesOf(r.err), (std::vector<std::string>{"error: NEW: no registered class Skirt_Bell",
                                                      "error: unknown command TPat"}))
      << describe(r);
}

TEST(Cadhost, TheModuleStaysWhileTheDrawingHoldsItsObjects) {
  // Also an exploded (erased) grid still needs the module's code.
  Workspace ws;
  const RunResult r = ws.runScript(std::string("NEW Skirt_Bell\nSET ot 700\nEXPLODE\nAPPUNLOAD ") + moduleFile() +
                                   "\nTPat\n");
  ASSERT_TRUE(r.endedNormally()) << describe(r);
  EXPECT_EQ(r.exitStatus, 1) << describe(r);
  ASSERT_EQ(linesOf(r.err).size(), 1u) << describe(r);
  EXPECT_EQ(linesOf(r.err)[0].rfind("error: APPUNLOAD: the drawing holds", 0), 0u) << describe(r);
}

TEST(Cadhost, DefaultsComeFromTheSettingsFileBesideTheModuleFile) {
  // A copy of the module in a folder of its own, with its own settings:
  // a garment read from a drawing starts from that file's section.
  Workspace ws;
  const fs::path app = ws.path() / "app";
  fs::create_directories(app / "Config");
  fs::copy_file(moduleFile(), app / "VelmoraDB.zrx");
  writeAll(app / "Config" / "VelmoraDefaults.ini", "[BaseSkirt-Kowalczyk]\not=1\nextra=42,5\n");
  const RunResult made = ws.runScript("NEW BaseSkirt_Kowalczyk\nSET ot 650.25\nSAVEAS k.dxf\n");
  ASSERT_EQ(made.exitStatus, 0) << describe(made);
  writeAll(ws.path() / "open.txt", "OPEN k.dxf\nGET ot\nGET extra\n");
  const RunResult r = ws.run({"--app", (app / "VelmoraDB.zrx").string(), "open.txt"});
  ASSERT_TRUE(r.endedNormally()) << describe(r);
  EXPECT_EQ(r.exitStatus, 0) << describe(r);
  EXPECT_EQ(valueLines(r.out), (std::vector<std::string>{"650.25", "42.5"})) << describe(r);
}

// ------------------------------------------------------------- saving and opening

TEST(Cadhost, EveryGarmentOpensAgainWithEveryValueEqual) {
  Workspace ws;
  // Build and save all garments once.
  const RunResult built = ws.runScript(buildScript() + "SAVEAS all.dxf\n");
  ASSERT_TRUE(built.endedNormally()) << describe(built);
  ASSERT_EQ(built.exitStatus, 0) << describe(built);

  for (const Garment& g : garments()) {
    SCOPED_TRACE(g.className);
    // Each garment alone: made and printed, saved, opened and printed again.
    std::string make = "NEW " + std::string(g.className) + " 12.5 -7.25 0\n";
    int index = 0;
    for (const char* key : g.keys) make += "SET " + std::string(key) + " " + valueFor(key, ++index) + "\n";
    const std::string file = std::string(g.className) + ".dxf";
    const RunResult before = ws.runScript(make + printScript(g) + "SAVEAS " + file + "\n");
    ASSERT_TRUE(before.endedNormally()) << describe(before);
    ASSERT_EQ(before.exitStatus, 0) << describe(before);
    EXPECT_EQ(before.err, "") << "every key set is filed: no note";
    const RunResult after = ws.runScript("OPEN " + file + "\n" + printScript(g) + "SAVEAS again_" + file + "\n");
    ASSERT_TRUE(after.endedNormally()) << describe(after);
    ASSERT_EQ(after.exitStatus, 0) << describe(after);
    const std::vector<std::string> first = valueLines(before.out), second = valueLines(after.out);
    ASSERT_GT(first.size(), g.keys.size()) << describe(before);
    EXPECT_EQ(first, second);
    // The waist, which no calculation touches, comes back as it was set.
    for (std::size_t k = 0; k < g.keys.size(); ++k) {
      if (std::string(g.keys[k]) == "ot") {
        EXPECT_EQ(second[k], "700.1");
      }
    }
  }

  // The drawing with everything opens without a complaint.
  const RunResult all = ws.runScript("OPEN all.dxf\nSAVEAS all_again.dxf\n");
  ASSERT_TRUE(all.endedNormally()) << describe(all);
  EXPECT_EQ(all.exitStatus, 0) << describe(all);
}

// A name the garment does not file ("OT" beside the skirt's "ot") is set
// and read back, with a note that the drawing will not keep it; saved and
// opened, it is gone while the filed names stay.
TEST(Cadhost, SettingANameTheGarmentDoesNotFileNotesThatTheDrawingWillNotKeepIt) {
  Workspace ws;
  const RunResult set = ws.runScript("NEW BaseSkirt_Muller\nSET OT 700\nSET ot 650.5\nGET OT\nGET ot\nSAVEAS m.dxf\n");
  ASSERT_TRUE(set.endedNormally()) << describe(set);
  EXPECT_EQ(set.exitStatus, 0) << describe(set);
  EXPECT_EQ(set.err, "note: SET: OT is not a measurement the garment files: the value is used, but not kept in the "
                     "drawing\n")
      << "one note, for OT only";
  EXPECT_EQ(valueLines(set.out), (std::vector<std::string>{"700.0", "650.5"})) << describe(set);

  const RunResult opened = ws.runScript("OPEN m.dxf\nGET OT\nGET ot\n");
  ASSERT_EQ(opened.exitStatus, 0) << describe(opened);
  EXPECT_EQ(valueLines(opened.out), (std::vector<std::string>{"0.0", "650.5"})) << describe(opened);

  // The check reads a copy of the garment: what the copy's construction
  // prints is not shown again. A top given its first measurement prints
  // its guarded step's "true" once, for the garment itself.
  const RunResult top = ws.runScript("NEW Princesse\nSET ZWo 1680\nSET zz 3\n");
  ASSERT_EQ(top.exitStatus, 0) << describe(top);
  EXPECT_EQ(top.out, "true\ntrue\n") << describe(top);
  EXPECT_EQ(top.err, "note: SET: zz is not a measurement the garment files: the value is used, but not kept in the "
                     "drawing\n");
}

TEST(Cadhost, SavedDrawingsPassASecondReader) {
  if (!ezdxfInstalled()) GTEST_SKIP() << "ezdxf is not installed for /usr/bin/python3";
  Workspace ws;
  const RunResult built = ws.runScript(buildScript() + "SAVEAS all.dxf\nEXPLODE\nSAVEAS exploded.dxf\n");
  ASSERT_TRUE(built.endedNormally()) << describe(built);
  ASSERT_EQ(built.exitStatus, 0) << describe(built);
  for (const char* file : {"all.dxf", "exploded.dxf"}) EXPECT_EQ(ezdxfProblems(ws, file), "") << file;
}

// ------------------------------------------------------------- bad drawings

// Two garments: a Muller skirt (the one spoiled) and a Kowalczyk skirt after it.
constexpr const char* kTwoSkirts =
    "NEW BaseSkirt_Muller 5 6 0\nSET ot 700.1\nSET obt 960.5\n"
    "NEW BaseSkirt_Kowalczyk\nSET ot 650.25\nSAVEAS two.dxf\n";

std::string replaceFirst(std::string text, const std::string& what, const std::string& with) {
  const std::size_t at = text.find(what);
  if (at == std::string::npos) return "";
  return text.replace(at, what.size(), with);
}

TEST(Cadhost, BadDrawingsAreReportedAndWhatIsSoundStillLoads) {
  Workspace ws;
  const RunResult made = ws.runScript(kTwoSkirts);
  ASSERT_EQ(made.exitStatus, 0) << describe(made);
  const std::string good = readAll(ws.path() / "two.dxf");
  ASSERT_FALSE(good.empty());

  struct Case {
    const char* name;
    std::string bytes;       // the file's content
    const char* stillThere;  // what GET ot prints afterwards (the sound skirt), or null
  };
  std::string binary;
  for (int k = 0; k < 1024; ++k) binary += static_cast<char>(k * 37 % 256);
  const std::vector<Case> cases = {
      {"truncated in the tables", good.substr(0, good.size() / 2), nullptr},
      {"truncated in the entities", good.substr(0, good.find("BASESKIRTKOWALCZYK\n  5") + 30), "700.1"},
      {"empty", "", nullptr},
      {"plain text", "this is not a drawing\nat all\n", nullptr},
      {"binary", binary, nullptr},
      {"newer entity version", replaceFirst(good, "BaseSkirt\n 40\n1.0\n", "BaseSkirt\n 40\n2.0\n"), "650.25"},
      {"version item of another group", replaceFirst(good, "BaseSkirt\n 40\n1.0\n", "BaseSkirt\n 70\n1\n"),
       "650.25"},
      {"not a number", replaceFirst(good, "700.1", "abc"), "650.25"},
      {"number out of range", replaceFirst(good, "700.1", "1e999"), "650.25"},
      {"not a finite number", replaceFirst(good, "700.1", "nan"), "650.25"},
      {"wrong subclass marker", replaceFirst(good, "BaseSkirt\n 40\n1.0\n", "Skirt\n 40\n1.0\n"), "650.25"},
      {"group code out of range", replaceFirst(good, " 40\n700.1", "99999999999\n700.1"), nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(c.bytes.size() > 0 || std::string(c.name) == "empty");
    writeAll(ws.path() / "bad.dxf", c.bytes);
    const RunResult r = ws.runScript("OPEN bad.dxf\nGET ot\n");
    ASSERT_TRUE(r.endedNormally()) << describe(r);
    EXPECT_FALSE(sanitizerSpoke(r)) << describe(r);
    EXPECT_EQ(r.exitStatus, 1) << describe(r);
    EXPECT_TRUE(hasErrorLine(r)) << describe(r);
    if (c.stillThere) {
      const std::vector<std::string> values = valueLines(r.out);
      ASSERT_EQ(values.size(), 1u) << describe(r);
      EXPECT_EQ(values[0], c.stillThere);
    }
  }
  // A file that is not there at all.
  const RunResult missing = ws.runScript("OPEN no_such_file.dxf\n");
  ASSERT_TRUE(missing.endedNormally()) << describe(missing);
  EXPECT_EQ(missing.exitStatus, 1);
  EXPECT_TRUE(hasErrorLine(missing)) << describe(missing);
}

}  // namespace
}  // namespace cadhost_test
