// Text and number operations.
#include <gtest/gtest.h>

#include <vector>

#include "textops.h"

namespace {

// Copies the array into a standard vector, so that one EXPECT_EQ checks count, order and text
// together and a failure prints the elements.
std::vector<std::wstring> items(const CStringArray& a) {
  std::vector<std::wstring> out;
  for (const CString& s : a) out.push_back(s.str());
  return out;
}
using Texts = std::vector<std::wstring>;

}  // namespace

// Neighbouring separators give no empty item, so "a,,b" yields two. Trimming comes after the cut,
// so "a, ,b" keeps an empty middle item. Every character of the separator text cuts on its own.
TEST(TextSplit, SplitToArrayCutsAtSeparatorsAndTrims) {
  const struct {
    const wchar_t* text;
    const wchar_t* separators;
    bool trim;
    Texts expected;
  } cases[] = {
      {L"a,,b, c", L",", true, {L"a", L"b", L"c"}},
      {L"a,,b, c", L",", false, {L"a", L"b", L" c"}},
      {L",a,", L",", false, {L"a"}},
      {L"a, ,b", L",", true, {L"a", L"", L"b"}},
      {L"ot = 700", L"=", true, {L"ot", L"700"}},
      {L"a=b;c", L"=;", false, {L"a", L"b", L"c"}},
      {L"\t x \n", L",", true, {L"x"}},
      {L"", L",", true, {}},
  };
  for (const auto& c : cases) {
    CStringArray out;
    // The stale entry shows that a split with separators replaces what the array held, even when
    // the text is empty.
    out.Add(L"old");
    splitToArray(c.text, c.separators, out, c.trim);
    EXPECT_EQ(items(out), c.expected) << CString(c.text).utf8();
    std::vector<CString> v{CString(L"old")};
    splitToVector(c.text, c.separators, v, c.trim);
    // A leftover "old" would make the size one too large; the vector's texts are not compared.
    EXPECT_EQ(v.size(), c.expected.size());
  }
  CStringArray kept;
  kept.Add(L"x");
  splitToArray(L"abc", L"", kept, false);
  EXPECT_EQ(items(kept), (Texts{L"x", L"abc"})) << "no separators: appended whole";
}

// A sign, a point and a comma belong to the number run, so "-1,5cm" gives "-1,5" and "cm".
TEST(TextSplit, NumberRunsAndFixedWidths) {
  const struct {
    const wchar_t* text;
    Texts expected;
  } runs[] = {
      {L"12ab3.5", {L"12", L"ab", L"3.5"}},
      {L"-1,5cm", {L"-1,5", L"cm"}},
      {L"cm", {L"cm"}},
      {L"", {}},
  };
  for (const auto& c : runs) {
    CStringArray out;
    splitNumberRuns(c.text, out);
    EXPECT_EQ(items(out), c.expected) << CString(c.text).utf8();
  }
  CStringArray out;
  // Seven characters at width 3 give pieces of 3, 3 and 1: the remainder is kept.
  splitFixedWidth(L"abcdefg", 3, out);
  EXPECT_EQ(items(out), (Texts{L"abc", L"def", L"g"}));
  for (int width : {0, -2}) {
    CStringArray none;
    splitFixedWidth(L"abc", width, none);  // would never end with a step of 0
    EXPECT_TRUE(none.IsEmpty());
  }
}

TEST(TextNumbers, RecogniseAndReadNumbers) {
  EXPECT_TRUE(startsLikeNumber(L"12ab"));
  EXPECT_FALSE(startsLikeNumber(L"ab12"));
  EXPECT_TRUE(startsLikeNumber(L""));
  EXPECT_TRUE(startsLikeNumber(L",5"));

  const struct {
    const wchar_t* text;
    bool ok;
    int value;
  } ints[] = {{L" 42 ", true, 42}, {L"4x", true, 4}, {L"x4", false, -1}, {L"-7", true, -7}, {L"", true, 0}};
  for (const auto& c : ints) {
    // Starting from -1 tells a failure, which leaves n alone ("x4"), from empty text, which
    // succeeds and writes 0.
    int n = -1;
    EXPECT_EQ(parseInt(c.text, n), c.ok) << CString(c.text).utf8();
    EXPECT_EQ(n, c.value);
  }

  CString comma(L"3,5");
  double x = 0;
  ASSERT_TRUE(parseReal(comma, x));
  EXPECT_DOUBLE_EQ(x, 3.5);
  EXPECT_EQ(comma, L"3.5") << "the caller's text is changed";
  CString negative(L"-0.25");
  ASSERT_TRUE(parseReal(negative, x));
  EXPECT_DOUBLE_EQ(x, -0.25);
  // A failed read changes neither the text nor the number: the comma stays and x remains 9.
  CString word(L"a,5");
  x = 9;
  EXPECT_FALSE(parseReal(word, x));
  EXPECT_EQ(word, L"a,5");
  EXPECT_EQ(x, 9);
}

TEST(TextNumbers, Formatting) {
  EXPECT_EQ(formatReal(2.0), L"2.0000");
  // The value rounds to zero but keeps its sign.
  EXPECT_EQ(formatReal(-0.00004), L"-0.0000");
  EXPECT_EQ(intToText(-7), L"-7");
  CString out(L"old");
  formatIntInto(out, 12);
  EXPECT_EQ(out, L"12");
}

// Rejected formats fall back to four decimals, 3.1416. "%%" is literal text and does not count as
// a second conversion.
TEST(TextNumbers, FormatRealWithUsesOnlyFormatsOfOneReal) {
  const struct {
    const wchar_t* format;
    const wchar_t* expected;
  } cases[] = {
      {L"%.2f mm", L"3.14 mm"},
      {L"%+08.3f", L"+003.142"},
      {L"%g", L"3.14159"},
      {L"%5.1f%%", L"  3.1%"},
      {L"%lf", L"3.141590"},
      // Formats that would read something other than one real are not used.
      {L"%s", L"3.1416"},
      {L"%d", L"3.1416"},
      {L"%f %f", L"3.1416"},
      {L"%*f", L"3.1416"},
      {L"%Lf", L"3.1416"},
      {L"%n%f", L"3.1416"},
      {L"no conversion", L"3.1416"},
      {L"%", L"3.1416"},
  };
  for (const auto& c : cases) EXPECT_EQ(formatRealWith(3.14159, c.format), c.expected) << CString(c.format).utf8();
}

TEST(TextOps, ChoosingComparingAndEditing) {
  EXPECT_EQ(chooseText(true, L"a", L"b"), L"a");
  EXPECT_EQ(chooseText(false, L"a", L"b"), L"b");
  EXPECT_TRUE(textEquals(L"ob.", L"ob."));
  EXPECT_FALSE(textEquals(L"ob.", L"OB."));
  EXPECT_TRUE(textContains(L"BaseSkirt-Muller", L"Skirt"));
  EXPECT_FALSE(textContains(L"BaseSkirt", L"skirt"));

  // The same text runs through the following steps, so each expectation depends on the edits
  // before it. An absent or empty pattern removes nothing.
  CString t(L"a-b-c");
  removeFirst(t, L"-");
  EXPECT_EQ(t, L"ab-c");
  removeFirst(t, L"x");
  EXPECT_EQ(t, L"ab-c");
  removeFirst(t, L"");
  EXPECT_EQ(t, L"ab-c");
  EXPECT_EQ(reverseText(t), L"c-ba");
  // The reversal happens in place as well as being returned.
  EXPECT_EQ(t, L"c-ba");

  // Letter case is ignored here, unlike in textEquals and textContains.
  EXPECT_TRUE(wildcardMatch(L"BaseSkirt_Muller", L"baseskirt*"));
  EXPECT_FALSE(wildcardMatch(L"Jeans", L"baseskirt*"));

  EXPECT_EQ(textBetween(L"x[abc]y", L"[", L"]"), L"abc");
  // The closing mark counts only after the opening one, so this order gives empty text.
  EXPECT_EQ(textBetween(L"x]a[b", L"[", L"]"), L"");
  EXPECT_EQ(textBetween(L"<<a>><<b>>", L"<<", L">>"), L"a");
}
