// The settings-file reader: format rules, values, measurement sets, the
// settings file beside the module, and robustness on arbitrary content.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "class_table.h"
#include "ini.h"
#include "zccrt.h"
#include "zced.h"
#include "zcwin.h"

namespace fs = std::filesystem;

namespace {

// Checks the INI reader on text in memory and on a settings file on disk. Small helpers encode
// wide literals as UTF-8 or marked UTF-16, parse them, and flatten a measurement set into one
// text, so that a whole section is compared at once. The file fixture makes a temporary folder and
// registers a module path inside it, which is where the reader then looks for its file. A seeded
// random run at the end feeds arbitrary bytes to the parser.
std::string utf8(const std::wstring& text) { return zchost::toUtf8(text); }
// The mark FF FE goes in front of the little-endian text, so the encoding can be told from the
// bytes alone.
std::string utf16WithMark(const std::wstring& text) {
  return std::string("\xFF\xFE", 2) + zchost::encodeText(text, zchost::TextEncoding::kUtf16le);
}

INI parsed(const std::wstring& text) { return INI::parse(utf8(text)); }

// The measurement set of a section, as name=value texts in name order.
std::wstring describe(const Measurements& m) {
  std::wstring out;
  for (const auto& [name, value] : m) {
    CString v;
    // The %g format drops trailing zeros, so 700 gives "700" and 1e308 gives "1e+308"; the
    // expected texts below rely on this.
    v.Format(L"%g", value);
    out += name.str() + L"=" + v.str() + L";";
  }
  return out;
}

}  // namespace

TEST(IniFormat, LinesBecomeSectionsAndPairsByTheRules) {
  // The name entry takes part as a measurement, and since "S" is no number it shows as __NAME=0.
  // Names are ordered by character code: capitals and ] come before the underscore, small letters
  // after it. In "x==4" the empty piece between the signs is skipped and x is 4, while "a=b=c"
  // keeps b, which reads as 0.
  const struct {
    const char* what;
    std::wstring text;
    std::wstring expected;  // the measurements of section "S"
  } cases[] = {
      {"plain pairs", L"[S]\not = 700\ndk1=10 ; ease\n", L"__NAME=0;dk1=10;ot=700;"},
      {"comment anywhere", L"[S]\not=700;comment\n;ob=5\n", L"__NAME=0;ot=700;"},
      {"only the first two pieces", L"[S]\na=b=c\nx==4\n", L"__NAME=0;a=0;x=4;"},
      {"no key or no value", L"[S]\n=5\na=\nb\n", L"__NAME=0;"},
      {"blank value", L"[S]\na= \n", L"__NAME=0;a=0;"},
      {"last line of a key wins", L"[S]\nk=1\nk=2\n", L"__NAME=0;k=2;"},
      {"decimal comma", L"[S]\nk=3,5\n", L"__NAME=0;k=3.5;"},
      {"keys are case-sensitive", L"[S]\nOT=1\not=2\n", L"OT=1;__NAME=0;ot=2;"},
      {"pairs before the first header", L"k=1\n[S]\nm=2\n", L"__NAME=0;m=2;"},
      {"text around the brackets", L"x[S]y\nk=1\n", L"__NAME=0;k=1;"},
      {"no header when ] comes first", L"[S]\n]k[=1\nm=2\n", L"]k[=1;__NAME=0;m=2;"},
      {"an unclosed [ is no header", L"[S]\n[T\nm=2\n", L"__NAME=0;m=2;"},
      {"CR LF line ends", L"[S]\r\nk=1\r\n", L"__NAME=0;k=1;"},
      {"the name key cannot be set from the file", L"[S]\n__NAME=T\nk=1\n", L"__NAME=0;k=1;"},
      {"values that are no finite number are left out",
       L"[S]\na=1e999\nb=-1e999\nc=nan\nd=-nan\ne=inf\nf= -Infinity\ng=1e308\nh=x12\n",
       L"__NAME=0;g=1e+308;h=0;"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    INI ini = parsed(c.text);
    EXPECT_EQ(describe(ini.measurementsOf(L"S")), c.expected);
  }
}

TEST(IniFormat, SectionsKeepFileOrderAndMatchNamesWithoutCase) {
  INI ini = parsed(L"[BaseSkirt-Muller]\not=1\n[Other]\n[baseskirt-muller]\not=2\n");
  ASSERT_EQ(ini.sectionCount(), 3u);
  EXPECT_EQ(INI::sectionName(ini.sectionAt(1)), L"Other");
  // Index 3 is one past the last section and gives an empty section instead of failing.
  EXPECT_TRUE(ini.sectionAt(3).empty());
  // Selecting collects each section whose name matches, in file order, so index 1 holds ot=2 from
  // the later one. measurementsOf below stops at the first match and gives 1.
  const INI selected = ini.selectSection(L"BASESKIRT-MULLER");
  ASSERT_EQ(selected.sectionCount(), 2u);
  EXPECT_EQ(INI::findValue(selected.sectionAt(1), L"ot"), L"2");
  EXPECT_EQ(ini.measurementsOf(L"BaseSkirt-Muller").get(L"ot"), 1.0) << "the first section of that name";
  EXPECT_TRUE(ini.measurementsOf(L"Missing").isEmpty());
  EXPECT_EQ(INI::sectionName(parsed(L"[ spaced name ]\n").sectionAt(0)), L" spaced name ") << "not trimmed";
}

TEST(IniValues, BooleansIntegersAndReals) {
  IniSection s = INI::makeSection(L"S");
  // The three readers judge the same text separately: " 42 " is 42 as an integer but 0 as a real,
  // and "-1,5" is -1 as an integer and -1.5 as a real. TRUE, t and + count as true, yes does not.
  const struct {
    const wchar_t* value;
    bool b;
    int i;
    double d;
  } cases[] = {
      {L"TRUE", true, 0, 0.0},   {L"t", true, 0, 0.0},       {L"+", true, 0, 0.0},
      {L"yes", false, 0, 0.0},   {L" 42 ", false, 42, 0.0},  {L"42", false, 42, 42.0},
      {L"-1,5", false, -1, -1.5}, {L".5", false, 0, 0.5},    {L"", false, 0, 0.0},
      {L"12cm", false, 12, 12.0}, {L"x12", false, 0, 0.0},
  };
  for (const auto& c : cases) {
    INI::setValue(s, L"k", c.value);
    EXPECT_EQ(INI::getBool(s, L"k"), c.b) << CString(c.value).utf8();
    EXPECT_EQ(INI::getInt(s, L"k"), c.i) << CString(c.value).utf8();
    EXPECT_DOUBLE_EQ(INI::getDouble(s, L"k"), c.d) << CString(c.value).utf8();
  }
  EXPECT_FALSE(INI::getBool(s, L"absent"));
  EXPECT_EQ(INI::getDouble(s, INI::kNameKey), 0.0);
  INI::setDouble(s, L"r", 2.0);
  // Reals are stored as text with four decimals.
  EXPECT_EQ(INI::findValue(s, L"r"), L"2.0000");

  std::wstring keys;
  // The cursor goes in key order, and the underscore sorts before small letters, so __NAME comes
  // first and two steps lead to r.
  for (IniCursor cursor(s); !cursor.done(); cursor.next()) keys += cursor.key().str() + L",";
  EXPECT_EQ(keys, L"__NAME,k,r,");
  IniCursor cursor(s);
  cursor.next();
  cursor.next();
  EXPECT_EQ(cursor.key(), L"r");
  EXPECT_DOUBLE_EQ(cursor.number(), 2.0);

  INI built{INI::NoRead{}};
  // The name given here replaces the one the section was made with.
  built.addSection(L"Named", INI::makeSection(L"Other"));
  built.pushSection(s);
  EXPECT_EQ(INI::sectionName(built.sectionAt(0)), L"Named");
  EXPECT_EQ(built.sectionCount(), 2u);
  INI copy(built);
  EXPECT_EQ(copy.sectionCount(), 2u);
}

TEST(IniParserSteps, StandAlone) {
  EXPECT_EQ(INI::dropComment(L"a=1;x;y"), L"a=1");
  CString name;
  EXPECT_TRUE(INI::isHeader(L"[A]", &name));
  EXPECT_EQ(name, L"A");
  // Both brackets are present, but the closing one comes first.
  EXPECT_FALSE(INI::isHeader(L"]A["));
  EXPECT_TRUE(INI::isKeyValue(L"a=1"));
  EXPECT_FALSE(INI::isKeyValue(L"=1"));
  INI ini{INI::NoRead{}};
  ini.addPair(L"k=1");  // no section being filled: ignored
  ini.openSection(L"S");
  ini.addPair(L"k=1");
  ini.closeSection();
  // The second close finds no section being filled and must not add another, so the count stays at
  // 1.
  ini.closeSection();
  ASSERT_EQ(ini.sectionCount(), 1u);
  EXPECT_EQ(INI::findValue(ini.sectionAt(0), L"k"), L"1");
  CStringArray list;
  // The result is the index of the added text, 0 in an empty list.
  EXPECT_EQ(INI::appendText(list, L"a"), 0);
  INI::pushText(list, L"b");
  EXPECT_EQ(list.GetSize(), 2);
}

// ------------------------------------------------------------ files

namespace {

class IniFileTest : public testing::Test {
 protected:
  void SetUp() override {
    std::string tmpl = (fs::temp_directory_path() / "velmora-ini-XXXXXX").string();
    // mkdtemp overwrites the X characters in tmpl, so dir_ can be set only after the call.
    ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
    dir_ = tmpl;
    // The module lies in the test's folder: it finds its settings file there.
    moduleFolder().Empty();
    // The address of moduleToken_ serves as the module handle; TearDown needs the same address to
    // unregister it.
    zchost::registerLoadedModule(CString(zchost::fromUtf8((dir_ / "VelmoraDB.zrx").string())), &moduleToken_);
    zchost::clearConsole();
  }
  void TearDown() override {
    zchost::unregisterLoadedModule(&moduleToken_);
    // The path is static and outlives the readers, so it is emptied to keep this folder's path
    // from reaching the next test.
    INI::settingsPath().Empty();
    fs::remove_all(dir_);
  }
  void writeDefaults(const std::string& bytes) {
    fs::create_directories(dir_ / "Config");
    // Binary mode keeps the byte order mark and the CR LF ends exactly as given.
    std::ofstream(dir_ / "Config" / "VelmoraDefaults.ini", std::ios::binary) << bytes;
  }
  // The backslash before the file name matches the path text the reader builds, so messages can be
  // compared character by character.
  CString defaults() const { return CString(zchost::fromUtf8((dir_ / "Config").string())) + L"\\VelmoraDefaults.ini"; }

  fs::path dir_;
  char moduleToken_ = 0;
};

}  // namespace

TEST_F(IniFileTest, ReadsTheDefaultsBesideTheModuleInEitherEncoding) {
  const std::wstring text = L"; defaults\r\n[BaseSkirt-Muller]\r\not = 700\r\nob. = 96,5\r\n";
  // Marked UTF-16, marked UTF-8 and plain UTF-8 must all give the same values.
  for (const std::string& bytes : {utf16WithMark(text), "\xEF\xBB\xBF" + utf8(text), utf8(text)}) {
    writeDefaults(bytes);
    INI ini;
    EXPECT_TRUE(ini.isLoaded());
    EXPECT_EQ(INI::settingsPath(), CString(zchost::fromUtf8(dir_.string())) + L"/Config\\VelmoraDefaults.ini");
    const Measurements m = ini.measurementsOf(L"BaseSkirt-Muller");
    EXPECT_EQ(m.get(L"ot"), 700.0);
    EXPECT_EQ(m.get(L"ob."), 96.5);
    // The dot belongs to the key: "ob." holds 96.5, while "ob" is absent and reads as 0.
    EXPECT_EQ(m.get(L"ob"), 0.0);
    EXPECT_EQ(zchost::consoleText(), L"");
  }
}

TEST_F(IniFileTest, AMissingFileIsReportedEachTimeAndGivesNothing) {
  const std::wstring expected =
      defaults().str() + L"! " + L"\n es: " + zcadErrorStatusText(Zcad::eFileNotFound) + L"\n";
  {
    INI ini;
    EXPECT_FALSE(ini.isLoaded());
    EXPECT_EQ(zchost::consoleText(), expected);
    // Emptied so that the next comparison sees only the message of the second attempt.
    zchost::clearConsole();
    EXPECT_TRUE(ini.measurementsOf(L"BaseSkirt-Muller").isEmpty()) << "tries the file once more";
    EXPECT_EQ(zchost::consoleText(), expected);
  }
  zchost::clearConsole();
  INI again;
  EXPECT_EQ(zchost::consoleText(), expected);
  // Once the file is there, the next reader has it.
  writeDefaults(utf8(L"[A]\nk=1\n"));
  INI found;
  EXPECT_EQ(found.measurementsOf(L"a").get(L"k"), 1.0);
}

TEST_F(IniFileTest, FileAndMemoryGiveTheSameSections) {
  // "bad line" has no equals sign and the last line has no line end; both ways of reading must
  // treat them alike.
  const std::string bytes = utf16WithMark(L"[A]\r\nk=1\r\n[B]\r\nk = 2 ; c\r\nbad line\r\n[A]\r\nj=3");
  writeDefaults(bytes);
  // NoRead leaves the object empty, so the sections compared below come from readFile alone.
  INI fromFile{INI::NoRead{}};
  fromFile.readFile(defaults());
  const INI fromMemory = INI::parse(bytes);
  // The two [A] sections are not merged, which makes three.
  ASSERT_EQ(fromFile.sectionCount(), 3u);
  ASSERT_EQ(fromMemory.sectionCount(), 3u);
  for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(fromFile.sectionAt(i), fromMemory.sectionAt(i)) << i;
}

TEST(IniRobustness, ArbitraryBytesNeverBreakTheReader) {
  // The fixed seed gives the same inputs on each run, so a failing round can be repeated.
  std::mt19937 random(20240611);
  // The zero byte is added separately because a string built from a literal ends at the first
  // zero.
  const std::string alphabet = std::string("[]=;\r\n \tab.,-09\xFF\xFE\xEF\xBB\xBF") + std::string(1, '\0');
  std::size_t sections = 0;
  for (int round = 0; round < 3000; ++round) {
    std::string bytes(random() % 200, '\0');
    for (char& c : bytes) {
      // Odd rounds use any byte value; even rounds draw from characters that matter to the format,
      // so headers and pairs turn up far more often.
      c = round % 2 ? static_cast<char>(random() % 256) : alphabet[random() % alphabet.size()];
    }
    INI ini = INI::parse(bytes);
    sections += ini.sectionCount();
    for (std::size_t i = 0; i < ini.sectionCount(); ++i) {
      ASSERT_EQ(ini.sectionAt(i).count(INI::kNameKey), 1u);
    }
    if (ini.sectionCount() > 0) ini.measurementsOf(INI::sectionName(ini.sectionAt(0)));
  }
  // Shows that some rounds did produce sections, since otherwise the checks inside the loop would
  // have tested nothing.
  EXPECT_GT(sections, 0u);
  // Long and pathological lines.
  const std::string huge = std::string(200000, '[') + std::string(200000, ']') + "\n" + std::string(100000, '=');
  // The bracket line counts as one header, and the line of equals signs has no key, so a single
  // section remains.
  EXPECT_EQ(INI::parse(huge).sectionCount(), 1u);
  EXPECT_EQ(INI::parse(std::string("\xFF\xFE", 2) + std::string(1, 'a')).sectionCount(), 0u) << "odd byte count";
}
