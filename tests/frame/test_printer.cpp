// Console output through the printers and the print helpers.
#include <gtest/gtest.h>

#include "printer.h"
#include "zced.h"

namespace {

// Checks the printers and the free print functions by comparing the whole captured console text.
// Output accumulates in a console shared by the tests, so the fixture clears it before each test
// and the loops clear it again before each new comparison.
class PrinterTest : public testing::Test {
 protected:
  void SetUp() override { zchost::clearConsole(); }
  static std::wstring console() { return zchost::consoleText(); }
};

// A printer with its own line end, to see that printLines uses it.
class MarkedPrinter : public ZWPrinter {
 public:
  void newLine() override { print(L"|"); }
};

CStringArray arrayOf(std::initializer_list<const wchar_t*> items) {
  CStringArray a;
  for (const wchar_t* s : items) a.Add(s);
  return a;
}

}  // namespace

TEST_F(PrinterTest, TextIsPrintedAsItStandsNeverAsAFormat) {
  // If a text were used as a format, its percent signs would be read as conversions, and %n would
  // even write to memory.
  for (const wchar_t* text : {L"%d %s %n %%", L"100% done", L"%", L""}) {
    zchost::clearConsole();
    ZWPrinter().print(text);
    EXPECT_EQ(console(), text);
    zchost::clearConsole();
    printMessage(text);
    EXPECT_EQ(console(), text);
  }
}

TEST_F(PrinterTest, BooleansStatusesAndLineEnds) {
  printBool(true);
  EXPECT_EQ(console(), L"true");
  zchost::clearConsole();
  printBool(false);
  EXPECT_EQ(console(), L"false");
  zchost::clearConsole();
  printNewLine();
  EXPECT_EQ(console(), L"\n");
  for (Zcad::ErrorStatus es : {Zcad::eOk, Zcad::eFileNotFound}) {
    zchost::clearConsole();
    printErrorStatus(es);
    EXPECT_EQ(console(), std::wstring(L"\n es: ") + zcadErrorStatusText(es) + L"\n");
  }
}

TEST_F(PrinterTest, LinesGetALineEndBeforeEachAndOneAfterTheLast) {
  // A list of n lines gives n + 1 line ends, so an empty list still prints one.
  const struct {
    CStringArray lines;
    const wchar_t* plain;
    const wchar_t* marked;
  } cases[] = {
      {arrayOf({}), L"\n", L"|"},
      {arrayOf({L"a"}), L"\na\n", L"|a|"},
      {arrayOf({L"a", L"b%d"}), L"\na\nb%d\n", L"|a|b%d|"},
  };
  for (const auto& c : cases) {
    zchost::clearConsole();
    ZWPrinter().printLines(c.lines);
    EXPECT_EQ(console(), c.plain);
    zchost::clearConsole();
    MarkedPrinter().printLines(c.lines);
    EXPECT_EQ(console(), c.marked);
  }
}

TEST_F(PrinterTest, PointsHaveFourDecimals) {
  EXPECT_EQ(formatPoint(ZcGePoint3d(1, 2.5, -3)), L"1.0000, 2.5000, -3.0000");
  // Values are rounded to the fourth decimal: 0.00004 becomes 0.0000 and -0.00006 becomes -0.0001.
  // A large value such as 1e6 is written out without an exponent.
  EXPECT_EQ(formatVector(ZcGeVector3d(0.00004, -0.00006, 1e6)), L"0.0000, -0.0001, 1000000.0000");
  EXPECT_EQ(formatVector(0.12345, 0, 0), L"0.1235, 0.0000, 0.0000");
  ZWPrinter().printPoint(ZcGePoint3d(1, 2.5, -3));
  EXPECT_EQ(console(), L"1.0000, 2.5000, -3.0000");
}
