// The wide string: ordering, Windows-style formatting, locale independence,
// number parsing, UTF-8 conversion and the MFC-style text operations.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdint>
#include <map>
#include <string>

#include "host_test_util.h"
#include "zcstring.h"

namespace {

// Checks the wide string classes and the free functions for formatting, number parsing and UTF-8
// conversion, mostly through tables of input and expected result. The text operations run in
// sequences on one string, where each step starts from the result of the one before, so reordering
// them changes the expected values. Bad input such as null, broken UTF-8 or positions out of range
// must give a defined result. One fixture changes the locale of the whole process and puts it back
// afterwards.
TEST(StringOrder, CaseSensitiveCodeUnitByCodeUnit) {
  struct Case {
    const wchar_t* a;
    const wchar_t* b;
  };
  // Each a sorts strictly before b.
  const Case cases[] = {{L"Z", L"a"}, {L"ob", L"ob."}, {L"", L"a"}, {L"P10", L"P1a"}, {L"T5", L"T5a"},
                        {L"30", L"30'"}, {L"A", L"\u0104"}};
  for (const auto& c : cases) {
    // The trace prints both strings as UTF-8, since a failing comparison alone would not tell
    // which pair it was.
    SCOPED_TRACE(testing::Message() << "a=" << CString(c.a).utf8() << " b=" << CString(c.b).utf8());
    EXPECT_TRUE(CString(c.a) < CString(c.b));
    EXPECT_FALSE(CString(c.b) < CString(c.a));
    // Compare must return exactly -1, 0 or 1, not just a value of the right sign. "P10" comes
    // before "P1a" because the digit 0 (0x30) is below the letter a (0x61).
    EXPECT_EQ(CString(c.a).Compare(c.b), -1);
    EXPECT_EQ(CString(c.b).Compare(c.a), 1);
    EXPECT_TRUE(CString(c.a) != c.b);
  }
  EXPECT_EQ(CString(L"ot").Compare(L"ot"), 0);
  EXPECT_TRUE(CString(L"ob") == L"ob");
  EXPECT_FALSE(CString(L"ob") == L"Ob");

  // A map keyed by names keeps this order.
  std::map<CString, int> names{{L"ob.", 1}, {L"ob", 2}, {L"Ob", 3}};
  auto it = names.begin();
  EXPECT_EQ(it++->first, L"Ob");
  EXPECT_EQ(it++->first, L"ob");
  EXPECT_EQ(it->first, L"ob.");
}

TEST(StringOrder, CompareNoCaseFoldsLetters) {
  EXPECT_EQ(CString(L"ABC").CompareNoCase(L"abc"), 0);
  // Folding also covers letters beyond ASCII: U+0104 and U+0105 are the two cases of one letter.
  EXPECT_EQ(CString(L"\u0104b").CompareNoCase(L"\u0105B"), 0);
  EXPECT_EQ(CString(L"ab").CompareNoCase(L"ABC"), -1);
  EXPECT_EQ(CString(L"b").CompareNoCase(L"A"), 1);
  // Null is accepted and sorts before a text that is not empty.
  EXPECT_EQ(CString(L"x").CompareNoCase(nullptr), 1);
}

struct FormatCase {
  const wchar_t* expected;
  std::wstring actual;
};

TEST(StringFormat, WindowsWideRules) {
  // In these formats %s takes wide and %S narrow text, while %ls and %hs name the width outright.
  // Narrow text is read as UTF-8.
  const wchar_t* wide = L"P10\u0105";
  const char* narrow = "na\xc5\x82";  // "nał" in UTF-8
  // Some rows hold a rule of their own: 9007199254740993 is 2^53 + 1, which a double cannot hold;
  // "%*.*f" takes width 6 and precision 2 from the arguments; the unknown "%q" is copied and uses
  // up no argument, so the 5 still reaches %d.
  const FormatCase cases[] = {
      {L"name P10\u0105 = 12", zchost::formatWideArgs(L"name %s = %d", wide, 12)},
      {L"[nał]", zchost::formatWideArgs(L"[%S]", narrow)},
      {L"[nał|P10\u0105]", zchost::formatWideArgs(L"[%hs|%ls]", narrow, wide)},
      {L"2.0000", zchost::formatWideArgs(L"%.4f", 2.0)},
      {L"-0.2500;1.5", zchost::formatWideArgs(L"%0.4f;%g", -0.25, 1.5)},
      {L"9007199254740993", zchost::formatWideArgs(L"%I64d", std::int64_t{9007199254740993})},
      {L"18446744073709551615", zchost::formatWideArgs(L"%I64u", ~std::uint64_t{0})},
      {L"-7 ffffffff", zchost::formatWideArgs(L"%i %x", -7, 0xffffffffu)},
      {L"100%", zchost::formatWideArgs(L"%d%%", 100)},
      {L"\u0105z", zchost::formatWideArgs(L"%c%C", L'\u0105', 'z')},
      {L"[  abc][abc  ][ab]", zchost::formatWideArgs(L"[%5s][%-5s][%.2s]", L"abc", L"abc", L"abc")},
      {L"[   42][00042][+42]", zchost::formatWideArgs(L"[%5d][%05d][%+d]", 42, 42, 42)},
      {L"[  3.14]", zchost::formatWideArgs(L"[%*.*f]", 6, 2, 3.14159)},
      {L"(null)", zchost::formatWideArgs(L"%s", static_cast<const wchar_t*>(nullptr))},
      {L"%q 5", zchost::formatWideArgs(L"%q %d", 5)},
      {L"tail %", zchost::formatWideArgs(L"tail %")},
  };
  for (const auto& c : cases) EXPECT_EQ(c.actual, c.expected);
}

TEST(StringFormat, CStringFormatAndAppend) {
  CString s;
  // The value -5000000000 does not fit in 32 bits, so it shows that %I64d takes a full 64-bit
  // argument.
  s.Format(L"%s: %d, %.4f, %I64d", L"ot", 68, 0.5, std::int64_t{-5000000000});
  EXPECT_EQ(s, L"ot: 68, 0.5000, -5000000000");
  s.AppendFormat(L" [%S]", "x");
  EXPECT_EQ(s, L"ot: 68, 0.5000, -5000000000 [x]");
  ZcString z;
  EXPECT_EQ(z.format(L"%02d", 7), L"07");
}

TEST(StringFormat, LongOutputGrowsTheBuffer) {
  const std::wstring longText(5000, L'x');
  CString s;
  // The number 1 is padded to 8000 characters, so the result has 5000 + 2 + 8000 = 13002, far more
  // than a small fixed buffer would hold.
  s.Format(L"<%s>%8000d", longText.c_str(), 1);
  ASSERT_EQ(s.GetLength(), 5002 + 8000);
  EXPECT_EQ(s.Mid(1, 5000), longText);
  EXPECT_EQ(s.Right(2), L" 1");
}

TEST(StringFormat, InvalidNarrowTextIsReplacedNotFatal) {
  // A cut UTF-8 sequence and a stray continuation byte.
  EXPECT_EQ(zchost::formatWideArgs(L"[%S]", "a\xc5"), L"[a\uFFFD]");
  // The stray byte becomes one U+FFFD, the z after it survives, and %d still gets its own
  // argument.
  EXPECT_EQ(zchost::formatWideArgs(L"[%S|%d]", "\x80z", 3), L"[\uFFFDz|3]");
}

// Switches the process to a locale with a decimal comma for one test.
class CommaLocale : public testing::Test {
 protected:
  void SetUp() override {
    // setlocale returns a pointer to text that a later call may overwrite, so the name is copied
    // into a string before the locale is switched.
    saved_ = std::setlocale(LC_ALL, nullptr);
    // A name that is not installed gives null and leaves the locale as it was, so the loop simply
    // tries the next one.
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "pl_PL.UTF-8", "pl_PL.utf8"})
      if (std::setlocale(LC_ALL, name)) return;
    GTEST_SKIP() << "no locale with a decimal comma is installed";
  }
  // The locale belongs to the process, so without this later tests would run with a decimal comma.
  // It runs after a skipped SetUp too, where it sets the same locale again.
  void TearDown() override { std::setlocale(LC_ALL, saved_.c_str()); }

 private:
  std::string saved_;
};

TEST_F(CommaLocale, NumbersIgnoreTheProcessLocale) {
  // Confirms that the comma is really in force; with a decimal point the checks below would prove
  // nothing.
  ASSERT_EQ(*std::localeconv()->decimal_point, ',');
  CString s;
  s.Format(L"%.4f %g", 1.25, 0.5);
  EXPECT_EQ(s, L"1.2500 0.5");
  EXPECT_DOUBLE_EQ(zchost::parseReal(L"3.75"), 3.75);
  // The comma is no decimal sign for the parser even in this locale, so it ends the number after
  // the 3.
  EXPECT_DOUBLE_EQ(zchost::parseReal(L"3,75"), 3.0);
}

TEST(StringNumbers, LongestValidPrefix) {
  struct RealCase {
    const wchar_t* text;
    double value;
  };
  // Parsing skips leading blanks and stops at the first character that no longer fits: "1e3x"
  // gives 1000. Text without any digits, such as "-", gives 0 and no error.
  const RealCase reals[] = {{L"12.5", 12.5}, {L"  -0.25cm", -0.25}, {L"3,5", 3.0}, {L"1e3x", 1000.0},
                            {L".5", 0.5},    {L"abc", 0.0},         {L"", 0.0},    {L"-", 0.0}};
  for (const auto& c : reals) EXPECT_DOUBLE_EQ(zchost::parseReal(c.text), c.value) << CString(c.text).utf8();
  EXPECT_EQ(zchost::parseReal(nullptr), 0.0);

  struct IntCase {
    const wchar_t* text;
    long long value;
  };
  // The integer stops at the point, so "-17.9" is -17 and is not rounded to -18.
  const IntCase ints[] = {{L" 42 ", 42}, {L"4x", 4}, {L"x4", 0}, {L"-17.9", -17}, {L"+3", 3}, {L"", 0}};
  for (const auto& c : ints) EXPECT_EQ(zchost::parseInteger(c.text), c.value) << CString(c.text).utf8();
  EXPECT_EQ(zchost::parseInteger(nullptr), 0);
}

TEST(StringUtf8, RoundTripAndReplacement) {
  const std::wstring text = L"Spódnica \u0142 \u20AC \U0001F9F5";
  EXPECT_EQ(zchost::fromUtf8(zchost::toUtf8(text)), text);
  // The length counts characters, not bytes: the narrow text has nine bytes, as its second vowel
  // takes two.
  EXPECT_EQ(CString("Spódnica").GetLength(), 8);
  EXPECT_EQ(CString(L"\u0142").utf8(), "\xc5\x82");

  struct Bad {
    std::string bytes;
    std::wstring wide;
  };
  // A cut but otherwise valid start of a sequence is replaced as a whole, so "\xe2\x82" gives one
  // U+FFFD, while bytes that can never form a character are replaced one by one. The literal
  // "a\xff" "b" is split because the b would otherwise be read as part of the hex escape.
  const Bad bad[] = {
      {"a\xff" "b", L"a\uFFFDb"},            // never valid
      {"\xc0\xaf", L"\uFFFD\uFFFD"},         // overlong
      {"\xed\xa0\x80", L"\uFFFD\uFFFD\uFFFD"},  // encoded surrogate
      {"\xe2\x82", L"\uFFFD"},               // cut at the end
      {"\xe2\x82z", L"\uFFFDz"},             // cut before an ASCII byte
      {"\xf4\x90\x80\x80", L"\uFFFD\uFFFD\uFFFD\uFFFD"},  // beyond U+10FFFF
  };
  for (const auto& c : bad) EXPECT_EQ(zchost::fromUtf8(c.bytes), c.wide);

  // Surrogates in wide text: a pair is one character, a lone one is replaced.
  const wchar_t pair[] = {0xD83E, 0xDDF5, 0};
  EXPECT_EQ(zchost::toUtf8(pair), "\xf0\x9f\xa7\xb5");
  const wchar_t lone[] = {L'a', 0xDC00, L'b', 0};
  EXPECT_EQ(zchost::toUtf8(lone), "a\xef\xbf\xbd" "b");
}

TEST(StringTokenize, MfcSemantics) {
  const CString text(L"%First Second#Third");
  int pos = 0;
  std::vector<CString> tokens;
  // A position of -1 means that no token was found, not that the last one was just returned;
  // otherwise the loop would lose "Third".
  for (CString tok = text.Tokenize(L"% #", pos); pos != -1; tok = text.Tokenize(L"% #", pos)) tokens.push_back(tok);
  ASSERT_EQ(tokens.size(), 3u);
  EXPECT_EQ(tokens[0], L"First");
  EXPECT_EQ(tokens[1], L"Second");
  EXPECT_EQ(tokens[2], L"Third");

  pos = 0;
  // Leading commas are skipped, the token is the a at index 2, and the position moves past the
  // comma at 3 to 4. From there only a delimiter is left, so the next call returns an empty string
  // and sets -1.
  CString(L",,a,,").Tokenize(L",", pos);
  EXPECT_EQ(pos, 4);
  EXPECT_TRUE(CString(L",,a,,").Tokenize(L",", pos).IsEmpty());
  EXPECT_EQ(pos, -1);

  // No delimiters: the rest is one token and a loop still ends.
  pos = 2;
  EXPECT_EQ(CString(L"abcd").Tokenize(L"", pos), L"cd");
  EXPECT_TRUE(CString(L"abcd").Tokenize(L"", pos).IsEmpty());
  EXPECT_EQ(pos, -1);

  // A negative start position is no error: the result is empty and the position becomes -1, which
  // ends a loop.
  pos = -3;
  EXPECT_TRUE(text.Tokenize(L" ", pos).IsEmpty());
  EXPECT_EQ(pos, -1);
}

TEST(StringOps, TrimMidFindAndEdits) {
  CString s(L" \t ob. \n");
  EXPECT_EQ(s.Trim(), L"ob.");
  EXPECT_EQ(CString(L"xxaxx").Trim(L'x'), L"a");
  EXPECT_EQ(CString(L"-+a+-").TrimLeft(L"+-"), L"a+-");
  EXPECT_EQ(CString(L"-+a+-").TrimRight(L"+-"), L"-+a");

  const CString t(L"BaseSkirt");
  EXPECT_EQ(t.Mid(4), L"Skirt");
  EXPECT_EQ(t.Mid(4, 2), L"Sk");
  // A negative start counts as 0 and the count stays 4, so the result is "Base" and not just its
  // first two letters.
  EXPECT_EQ(t.Mid(-2, 4), L"Base");
  EXPECT_EQ(t.Mid(7, 100), L"rt");
  EXPECT_TRUE(t.Mid(50).IsEmpty());
  EXPECT_EQ(t.Left(4), L"Base");
  EXPECT_EQ(t.Left(99), t);
  EXPECT_EQ(t.Right(5), L"Skirt");
  EXPECT_TRUE(t.Right(-1).IsEmpty());

  EXPECT_EQ(t.Find(L'S'), 4);
  EXPECT_EQ(t.Find(L"irt"), 6);
  // The only e is at index 3, before the start at 4. A start beyond the text or below zero also
  // gives -1.
  EXPECT_EQ(t.Find(L'e', 4), -1);
  EXPECT_EQ(t.Find(L'B', 99), -1);
  EXPECT_EQ(t.Find(L'B', -1), -1);
  EXPECT_EQ(t.Find(L"kirts"), -1);
  EXPECT_EQ(t.ReverseFind(L'S'), 4);
  // The answer is the earliest match in the text, whatever the order of the set: S at 4 comes
  // before k at 5.
  EXPECT_EQ(t.FindOneOf(L"kS"), 4);
  EXPECT_EQ(t.SpanIncluding(L"aBs"), L"Bas");
  EXPECT_EQ(t.SpanExcluding(L"S"), L"Base");

  CString e(L"a,b,,c");
  // Inserted text is not searched again; otherwise the comma in ", " would be replaced without
  // end.
  EXPECT_EQ(e.Replace(L",", L", "), 3);
  EXPECT_EQ(e, L"a, b, , c");
  EXPECT_EQ(e.Remove(L' '), 3);
  EXPECT_EQ(e.Replace(L',', L';'), 3);
  EXPECT_EQ(e, L"a;b;;c");
  // An empty search text matches nothing, so the string stays as it is.
  EXPECT_EQ(e.Replace(L"", L"x"), 0);
  // A position past the end means the end. Insert returns the new length, here 6 + 1 = 7 for
  // "a;b;;c!".
  EXPECT_EQ(e.Insert(99, L"!"), 7);
  // Removes the three characters from index 1, ";b;", and returns the length that is left, 4.
  // Below, a count of 100 is cut to what there is.
  EXPECT_EQ(e.Delete(1, 3), 4);
  EXPECT_EQ(e, L"a;c!");
  EXPECT_EQ(e.Delete(2, 100), 2);
  EXPECT_EQ(e.MakeUpper(), L"A;");
  EXPECT_EQ(CString(L"abc").MakeReverse(), L"cba");
  EXPECT_EQ(CString(L"\u0104X").MakeLower(), L"\u0105x");
}

TEST(StringBuffer, GetBufferAndRelease) {
  CString s(L"abc");
  // Room for 10 characters holds the 8 of "longer12" and the terminator. Writing directly does not
  // update the string's length, so ReleaseBuffer must follow; without an argument it takes the
  // length from the terminator.
  wchar_t* buf = s.GetBuffer(10);
  std::wcscpy(buf, L"longer12");
  s.ReleaseBuffer();
  EXPECT_EQ(s, L"longer12");

  buf = s.GetBuffer();
  buf[3] = L'\0';
  s.ReleaseBuffer();
  EXPECT_EQ(s, L"lon");

  buf = s.GetBufferSetLength(5);
  // wmemcpy writes no terminator, so the length is passed to ReleaseBuffer, which keeps the first
  // 2 of the 5 characters.
  std::wmemcpy(buf, L"12345", 5);
  s.ReleaseBuffer(2);
  EXPECT_EQ(s, L"12");
  s.GetBuffer(0);
  s.ReleaseBuffer(50);  // longer than the buffer: clamped
  EXPECT_EQ(s, L"12");
}

}  // namespace
