// End to end: the plug-in sets up its automation server in the host, and an
// automation client and the Properties palette reach a banana skirt, and
// each trouser and top, through its wrapper (CREATE, PROPGET, PROPSET,
// PROPERTIES, PROPELEMENT, UCS, REGQUERY).
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

#include "cadhost_runner.h"

namespace cadhost_test {
namespace {

// The output lines that a command printed (the plug-in's console lines left out).
std::vector<std::string> lines(const RunResult& r) {
  std::vector<std::string> kept;
  for (const std::string& line : linesOf(r.out)) {
    if (!line.empty()) kept.push_back(line);
  }
  return kept;
}

TEST(AutomationCommands, ThePluginRegistersItsServerPerUserAndTheProgIdsResolve) {
  Workspace ws;
  const RunResult r = ws.runScript(
      "REGQUERY HKEY_CLASSES_ROOT\\banana_skirt.entity\n"
      "REGQUERY HKLM\\SOFTWARE\\Classes\n"
      "REGQUERY HKCU\\Software\\Classes\\ApuzoSkirt.Entity\n"
      "REGQUERY HKCU\\Software\\Classes\\Velvet_Skirt.Entity\n");
  ASSERT_TRUE(r.endedNormally()) << describe(r);
  EXPECT_EQ(r.exitStatus, 1) << describe(r);  // no class of that name
  EXPECT_EQ(lines(r),
            (std::vector<std::string>{
                "HKEY_CLASSES_ROOT\\Banana_Skirt.Entity\\(default) = Banana_Skirt.Entity Class",
                "HKEY_CLASSES_ROOT\\Banana_Skirt.Entity\\CurVer\\(default) = Banana_Skirt.Entity.1",
                "HKEY_LOCAL_MACHINE\\SOFTWARE\\Classes",
                "HKEY_CURRENT_USER\\Software\\Classes\\ApuzoSkirt.Entity\\(default) = ApuzoSkirt.Entity Class",
                "HKEY_CURRENT_USER\\Software\\Classes\\ApuzoSkirt.Entity\\CurVer\\(default) = "
                "ApuzoSkirt.Entity.1"}))
      << describe(r);
  EXPECT_EQ(linesOf(r.err),
            std::vector<std::string>{"error: REGQUERY: no key HKCU\\Software\\Classes\\Velvet_Skirt.Entity"});
}

TEST(AutomationCommands, AClientCreatesABananaSkirtAndThePaletteShowsIt) {
  Workspace ws;
  const RunResult r = ws.runScript(
      "CREATE Banana_Skirt.Entity 10 20 0\n"
      "LIST\n"
      "PROPSET DS 650.5\n"
      "PROPSET ot 700\n"
      "PROPSET VisFront False\n"
      "PROPSET FrontColor 3\n"
      "PROPSET ConstructionColor 10,20,30\n"
      "GET DS.\n"
      "GET DS\n"
      "PROPGET DS\n"
      "PROPELEMENT Base \"Base Y\" 25.5\n"
      "PROPERTIES\n");
  ASSERT_TRUE(r.endedNormally()) << describe(r);
  EXPECT_EQ(r.exitStatus, 0) << describe(r);
  EXPECT_NE(r.out.find("Skirt_Banana"), std::string::npos) << describe(r);
  const std::vector<std::string> expected{
      "650.5", "0.0", "650.5",
      "Placement",
      "  1 Base = 10.0 25.5 0.0",
      "    Base X = 10.0",
      "    Base Y = 25.5",
      "    Base Z = 0.0",
      "  2 Normal = 0.0 0.0 1.0",
      "    Normal X = 0.0",
      "    Normal Y = 0.0",
      "    Normal Z = 1.0",
      "Measurements",
      "  3 ZWo = 0.0",
      "  4 ot = 700.0",
      "  5 obt = 0.0",
      "  6 obt2 = 0.0",
      "  7 DS = 650.5",
      "Layers",
      "  101 Construction = True",
      "  102 Front = False",
      "  111 Construction colour = 10,20,30",
      "  112 Front colour = 3",
  };
  std::vector<std::string> printed = lines(r);
  // The listing comes first; what the commands printed follows it.
  ASSERT_GE(printed.size(), expected.size()) << describe(r);
  printed.erase(printed.begin(), printed.end() - static_cast<std::ptrdiff_t>(expected.size()));
  EXPECT_EQ(printed, expected) << describe(r);
}

TEST(AutomationCommands, EveryTrouserAndTopIsCreatedSetAndReadThroughItsWrapper) {
  // Each garment by its ProgID, one measurement whose key differs from its
  // property (or a plain one) put through the wrapper, read back from the
  // entity by its key and through the wrapper.
  struct Row {
    const char* progId;
    const char* property;
    const char* key;
  };
  const Row rows[] = {{"BaseTrousers_Muller.Entity", "dk1", "DK1"}, {"BaseTrousers_Parafianowicz.Entity", "dk", "DK"},
                      {"BaseTrousers_Aldrich.Entity", "ob", "ob."},  {"Jeans.Entity", "dk", "DK"},
                      {"Leggins.Entity", "DT", "dT"},                {"BlouseBase.Entity", "swb", "SWB"},
                      {"BlouseSimple.Entity", "dk2", "dK2"},         {"NoTuck.Entity", "SP", "Sp"},
                      {"Princesse.Entity", "opx2", "opx2"},          {"DressBase.Entity", "dt1", "dT1"},
                      {"ShirtBase.Entity", "DK6", "dK6"},            {"Kimono.Entity", "KNR", "KNR"}};
  std::string script;
  std::vector<std::string> expected;
  for (const Row& row : rows) {
    script += std::string("CREATE ") + row.progId + "\nPROPSET " + row.property + " 123.5\nGET " + row.key +
              "\nPROPGET " + row.property + "\n";
    expected.insert(expected.end(), {"123.5", "123.5"});
  }
  // The leggings' shrink in percent, a fraction in the entity.
  script += "CREATE Leggins.Entity\nPROPSET Shrink 7\nGET Shrink\nPROPGET Shrink\n";
  expected.insert(expected.end(), {"0.07", "7.000000000000001"});
  // The simple blouse's sleeve in the palette, after the three layers.
  script += "CREATE BlouseSimple.Entity\nPROPSET VisSleeve False\nPROPSET SleeveColor 3\nPROPERTIES\n";
  expected.insert(expected.end(),
                  {"Layers", "  101 Construction = True", "  102 Front = True", "  103 Back = True",
                   "  104 VisSleeve = False", "  111 Construction colour = 0", "  112 Front colour = 41",
                   "  113 Back colour = 142", "  114 SleeveColor = 3"});
  Workspace ws;
  const RunResult r = ws.runScript(script);
  ASSERT_TRUE(r.endedNormally()) << describe(r);
  EXPECT_EQ(r.exitStatus, 0) << describe(r);
  // The values the commands printed, then the palette: its placement and
  // measurements, then its layers. A top whose construction stops on a
  // partial measurement set says "true" on the command line.
  std::vector<std::string> printed = lines(r);
  std::erase(printed, "true");
  const auto placement = std::find(printed.begin(), printed.end(), "Placement");
  const auto layers = std::find(placement, printed.end(), "Layers");
  const std::ptrdiff_t values = std::ssize(expected) - 9;
  ASSERT_GE(placement - printed.begin(), values) << describe(r);
  std::vector<std::string> seen(placement - values, placement);
  seen.insert(seen.end(), layers, printed.end());
  EXPECT_EQ(seen, expected) << describe(r);
}

TEST(AutomationCommands, FailuresPrintTheCodeAndTheDescription) {
  Workspace ws;
  const RunResult r = ws.runScript(
      "PROPGET DS\n"
      "CREATE Velvet_Skirt.Entity\n"
      "CREATE Banana_Skirt.Entity\n"
      "PROPGET VisBack\n"
      "PROPSET Normal 7\n"
      "PROPELEMENT Base \"Base X\" far\n"
      "PROPSET Base 1 2 3\n"
      "PROPGET Base\n"
      "NEW DynamicGridEnt\n"
      "PROPGET DS\n"
      "CREATE BaseSkirt_Kowalczyk.Entity\n"
      "PROPSET TB 5\n"
      "UCS 0 0 0 1 0 0 2 0 0\n");
  ASSERT_TRUE(r.endedNormally()) << describe(r);
  EXPECT_EQ(r.exitStatus, 1) << describe(r);
  EXPECT_EQ(lines(r), std::vector<std::string>{"1.0 2.0 3.0"}) << describe(r);
  EXPECT_EQ(linesOf(r.err), (std::vector<std::string>{
                                "error: PROPGET: no current entity",
                                "error: 0x800401F3 CREATE: Velvet_Skirt.Entity is not registered",
                                "error: 0x80020006 PROPGET: no property VisBack",
                                "error: 0x80020005 Invalid argument.",
                                "error: 0x80020005 Invalid argument.",
                                "error: 0x80040154 PROPGET: DynamicGridEnt has no automation class",
                                "error: 0x80020003 PROPSET: TB is read-only",
                                "error: UCS: the axes are zero or parallel",
                            }))
      << describe(r);
}

// Only finite numbers enter a garment, whichever way they come: the
// palette's coordinates, a colour index, a move. Each refusal prints an
// error line and leaves the garment where it was; the saved drawing holds
// only finite numbers.
TEST(AutomationCommands, NumbersThatAreNotFiniteAreRefusedAndTheGarmentStays) {
  Workspace ws;
  const RunResult r = ws.runScript(
      "CREATE Banana_Skirt.Entity\n"
      "PROPSET Base 1 2 3\n"
      "PROPELEMENT Base \"Base X\" nan\n"
      "PROPELEMENT Base \"Base Y\" -inf\n"
      "PROPELEMENT Base \"Base Z\" 1e999\n"
      "PROPGET Base\n"
      "PROPSET ConstructionColor 1e300\n"
      "PROPSET ConstructionColor -1e300\n"
      "PROPSET ConstructionColor 1,2,1e300\n"
      "PROPSET ConstructionColor 5\n"
      "MOVE 1e308 0 0\n"
      "MOVE 1e308 0 0\n"
      "PROPGET Base\n"
      "MOVE -1e308 0 0\n"  // back, within the rounding of so large a figure
      "PROPGET Base\n"
      "SAVEAS n.dxf\n");
  ASSERT_TRUE(r.endedNormally()) << describe(r);
  EXPECT_EQ(r.exitStatus, 1) << describe(r);
  EXPECT_EQ(lines(r), (std::vector<std::string>{"1.0 2.0 3.0", "1e+308 2.0 3.0", "0.0 2.0 3.0"})) << describe(r);
  EXPECT_EQ(linesOf(r.err), (std::vector<std::string>{
                                "error: 0x80020005 Invalid argument.",
                                "error: 0x80020005 Invalid argument.",
                                "error: 0x8002000A Invalid argument.",
                                "error: PROPSET: not a value: 1e300",
                                "error: PROPSET: not a value: -1e300",
                                "error: PROPSET: not a value: 1,2,1e300",
                                "error: MOVE: the entity would leave the range of numbers",
                            }))
      << describe(r);
  const std::vector<std::string> drawing = linesOf(readAll(ws.path() / "n.dxf"));
  ASSERT_FALSE(drawing.empty());
  const std::regex notFinite("\\s*[-+]?(inf|infinity|nan)\\s*", std::regex::icase);
  for (const std::string& line : drawing) EXPECT_FALSE(std::regex_match(line, notFinite)) << line;
}

// Every skirt, created by a client through its ProgID and made by the
// plug-in's class, answers through its wrapper: a measurement set and read
// (on the entity under its own name), a layer hidden and recoloured, its
// palette listed.
TEST(AutomationCommands, EverySkirtIsReachedThroughItsWrapper) {
  struct Skirt {
    const char* progId;
    const char* runtimeClass;
    const char* property;  // a measurement
    const char* key;       // its name on the entity
    bool keeps;            // whether the garment keeps it (not the plain base skirt)
    const char* measurements;  // the palette's names: the measurements' category,
    const char* base;          // Base,
    const char* construction;  // and VisConstruction (none: no layer properties)
  };
  const Skirt skirts[] = {
      {"BaseSkirt.Entity", "BaseSkirt", "ZWo", "ZWo", false, "Dynamic Grid measurements", "my Text String", nullptr},
      {"BaseSkirt_Muller.Entity", "BaseSkirt_Muller", "uzp", "uzp", true, "Measurements", "my Text String",
       "VisConstruction"},
      {"BaseSkirt_Parafianowicz.Entity", "BaseSkirt_Parafianowicz", "dt1", "dt1", true, "Measurements", "Base",
       "Construction"},
      {"BaseSkirt_Ignatowski.Entity", "BaseSkirt_Ignatowski", "ob", "ob", true, "Measurements", "Base", "Construction"},
      {"BaseSkirt_Kowalczyk.Entity", "BaseSkirt_Kowalczyk", "ZW", "ZW", true, "Measurements", "Base", "Construction"},
      {"ApuzoSkirt.Entity", "BaseSkirt_Apuzo", "DpD1p", "D'D1'", true, "Measurements", "Base", "Construction"},
      {"FullCircle_Skirt.Entity", "FullCircle_Skirt", "DS", "DS", true, "Measurements", "Base", "Construction"},
      {"HalfCircle_Skirt.Entity", "HalfCircle_Skirt", "dk", "dk", true, "Measurements", "Base", "Construction"},
      {"QuarterCircle_Skirt.Entity", "QuarterCircle_Skirt", "ot", "ot", true, "Measurements", "Base", "Construction"},
      {"Banana_Skirt.Entity", "Skirt_Banana", "DS", "DS.", true, "Measurements", "Base", "Construction"},
      {"Bell_Skirt.Entity", "Skirt_Bell", "dk2", "dk2", true, "Measurements", "Base", "Construction"},
  };
  for (const Skirt& skirt : skirts) {
    SCOPED_TRACE(skirt.progId);
    const std::string property = skirt.property;
    std::string script = std::string("CREATE ") + skirt.progId + " 10 20 0\nPROPSET " + property +
                         " 123.5\nPROPGET " + property + "\nGET " + skirt.key + "\n";
    if (skirt.construction) {
      script += "PROPSET VisFront False\nPROPSET FrontColor 5\nPROPGET VisFront\nPROPGET FrontColor\n";
    }
    script += std::string("NEW ") + skirt.runtimeClass + "\nPROPSET " + property + " 7.25\nPROPGET " + property +
              "\nPROPERTIES\n";
    Workspace ws;
    const RunResult r = ws.runScript(script);
    ASSERT_TRUE(r.endedNormally()) << describe(r);
    EXPECT_EQ(r.exitStatus, 0) << describe(r);
    const std::vector<std::string> printed = lines(r);
    std::vector<std::string> expected{skirt.keeps ? "123.5" : "0.0", skirt.keeps ? "123.5" : "0.0"};
    if (skirt.construction) {
      expected.push_back("False");
      expected.push_back("5");
    }
    expected.push_back(skirt.keeps ? "7.25" : "0.0");
    ASSERT_GE(printed.size(), expected.size()) << describe(r);
    const auto first = printed.begin() + static_cast<std::ptrdiff_t>(expected.size());
    EXPECT_EQ(std::vector<std::string>(printed.begin(), first), expected) << describe(r);
    // The palette of the garment the plug-in made.
    const std::vector<std::string> palette(first, printed.end());
    auto has = [&](const std::string& line) {
      return std::find(palette.begin(), palette.end(), line) != palette.end();
    };
    EXPECT_TRUE(has(skirt.measurements)) << describe(r);
    EXPECT_TRUE(has("  1 " + std::string(skirt.base) + " = 0.0 0.0 0.0")) << describe(r);
    EXPECT_TRUE(has("    Base X = 0.0")) << describe(r);
    if (skirt.construction) {
      EXPECT_TRUE(has("  101 " + std::string(skirt.construction) + " = True")) << describe(r);
    }
  }
}

TEST(AutomationCommands, AGarmentSavedAndOpenedAgainIsReachedThroughItsClassId) {
  Workspace ws;
  const RunResult first = ws.runScript("CREATE Banana_Skirt.Entity\nPROPSET obt2 940.25\nSAVEAS banana.dxf\n",
                                       {"--registry", ws.file("registry.txt")});
  ASSERT_EQ(first.exitStatus, 0) << describe(first);
  const RunResult second =
      ws.runScript("OPEN banana.dxf\nPROPGET obt2\nPROPGET obt\n", {"--registry", ws.file("registry.txt")});
  ASSERT_EQ(second.exitStatus, 0) << describe(second);
  const std::vector<std::string> printed = lines(second);
  ASSERT_GE(printed.size(), 2u) << describe(second);
  EXPECT_EQ(printed[printed.size() - 2], "940.25") << describe(second);
}

}  // namespace
}  // namespace cadhost_test
