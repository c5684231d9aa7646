// The editor and console: printing (with the host's real conversion), the
// scripted prompts, object snap, coordinate conversion, status texts and
// wildcard matching.
#include <gtest/gtest.h>

#include <cmath>

#include "host_test_util.h"
#include "zcdbents.h"
#include "zced.h"
#include "zchost_testing.h"
#include "zcutil.h"

namespace {

class ConsoleTest : public testing::Test {
 protected:
  void SetUp() override { zchost::clearConsole(); }
  void TearDown() override { zchost::clearConsole(); }
};

TEST_F(ConsoleTest, PrintfAppendsWindowsWideFormatting) {
  // The result counts characters, not bytes: 7 for the first field, 5, 4 and 5 for the others and
  // 3 bars make 24, though two letters lie outside ASCII.
  EXPECT_EQ(zcutPrintf(L"%s|%5d|%-4s|%0.2f%%", L"wide ąę", 42, L"ab", 2.346), 24);
  EXPECT_EQ(zchost::consoleText(), L"wide ąę|   42|ab  |2.35%");
  // In a wide format %s takes a wide string and %S a narrow one, and %I64d takes a 64-bit integer;
  // 1 << 40 would not fit in 32 bits. The text is added to what the console already holds.
  zcutPrintf(L"%S and %I64d\n", "narrow", static_cast<long long>(1) << 40);
  EXPECT_EQ(zchost::consoleText(), L"wide ąę|   42|ab  |2.35%narrow and 1099511627776\n");
  EXPECT_EQ(zcutPrintf(nullptr), 0);
}

// The digit after q belongs to the conversion and is not printed. With %9.2q0, -0.004 rounds to
// -0.00, keeps its sign and is padded from 5 to 9 characters. Without a precision six decimals are
// printed, and %%q0 is a percent sign followed by plain text.
TEST_F(ConsoleTest, RealConversionIsFixedWithPrecisionInAFieldOfWidth) {
  struct Case {
    const wchar_t* format;
    double value;
    const wchar_t* expected;
  } cases[] = {
      {L"%9.16q0", 1.5, L"1.5000000000000000"},   // wider than the field: no padding
      {L"%9.2q0", 3.14159, L"     3.14"},
      {L"%9.2q0", -0.004, L"    -0.00"},
      {L"%-9.1q0|", 2.0, L"2.0      |"},
      {L"%q0", 0.25, L"0.250000"},
      {L"%.0q2", 7.5, L"8"},
      {L"%%q0 %9.3q0", 1.0, L"%q0     1.000"},
  };
  for (const Case& c : cases) {
    // Printing appends, so without this the text of the earlier cases would still be in front.
    zchost::clearConsole();
    zcutPrintf(c.format, c.value);
    EXPECT_EQ(zchost::consoleText(), c.expected) << zchost::toUtf8(c.format);
  }
}

TEST_F(ConsoleTest, TheGridListingLinePrintsAsTheHostDoes) {
  // With 16 decimals 1.0 takes 18 characters, more than the width of 9, so no padding is added and
  // the gaps between the values are the two spaces of the format.
  zcutPrintf(L"%12sbase , X=%9.16q0  Y=%9.16q0  Z=%9.16q0\n", L"", 1.0, -2.5, 0.0);
  EXPECT_EQ(zchost::consoleText(),
            std::wstring(12, L' ') + L"base , X=1.0000000000000000  Y=-2.5000000000000000  Z=0.0000000000000000\n");
}

// ------------------------------------------------------------- prompts

class PromptTest : public testing::Test {
 protected:
  // Answers left over from another test would be handed to the first prompt here, and old console
  // text would break the exact comparison.
  void SetUp() override {
    zchost::clearAnswers();
    zchost::clearConsole();
  }
  void TearDown() override { zchost::clearAnswers(); }
};

TEST_F(PromptTest, AnswersAreTakenInOrderAndPromptsRecorded) {
  zchost::pushPointAnswer({1, 2, 3});
  // A cancel takes a place in the queue like a point does, and whichever prompt comes next
  // receives it, here zcedGetCorner.
  zchost::pushCancelAnswer();
  ads_point base = {5, 6, 7};
  ads_point result = {-1, -1, -1};
  EXPECT_EQ(zcedGetPoint(base, L"\nBase point: ", result), RTNORM);
  EXPECT_TRUE(Near(asPnt3d(result), ZcGePoint3d(1, 2, 3)));
  EXPECT_EQ(zcedGetCorner(nullptr, L"\nCorner: ", result), RTCAN);
  EXPECT_TRUE(Near(asPnt3d(result), ZcGePoint3d(1, 2, 3)));  // untouched
  EXPECT_EQ(zcedGetPoint(nullptr, L"\nMore: ", result), RTERROR);  // nothing queued
  EXPECT_TRUE(Near(asPnt3d(result), ZcGePoint3d(1, 2, 3)));
  EXPECT_EQ(zchost::pendingAnswers(), 0u);

  // The prompt is printed even when the call is cancelled or finds no answer.
  EXPECT_EQ(zchost::consoleText(), L"\nBase point: \nCorner: \nMore: ");
  std::vector<zchost::PromptRecord> log = zchost::promptLog();
  ASSERT_EQ(log.size(), 3u);
  EXPECT_EQ(log[0].kind, zchost::PromptRecord::Kind::kPoint);
  EXPECT_TRUE(log[0].hasBase);
  EXPECT_TRUE(Near(log[0].base, ZcGePoint3d(5, 6, 7)));
  EXPECT_EQ(log[1].kind, zchost::PromptRecord::Kind::kCorner);
  EXPECT_FALSE(log[1].hasBase);
  EXPECT_EQ(log[2].prompt, L"\nMore: ");
}

// ------------------------------------------------------------- coordinate systems

class UcsTest : public testing::Test {
 protected:
  void TearDown() override { zchost::resetUcs(); }
  // Wraps the two system codes in short-typed result buffers, 0 for the world and 1 for the user
  // system. A nonzero disp marks p as a displacement rather than a position.
  static int trans(const ZcGePoint3d& p, short from, short to, int disp, ZcGePoint3d& out) {
    resbuf a, b;
    a.restype = b.restype = RTSHORT;
    a.resval.rint = from;
    b.resval.rint = to;
    // Starts from the caller's value, so that after a refused conversion out shows whether
    // zcedTrans left its result alone.
    ads_point r = {out.x, out.y, out.z};
    int status = zcedTrans(asDblArray(p), &a, &b, disp, r);
    out = asPnt3d(r);
    return status;
  }
};

TEST_F(UcsTest, WorldAndUserCoordinatesConvertBothWays) {
  // Origin (10, 0, 0), x along world Y, y along world -X.
  ASSERT_TRUE(zchost::setUcs({10, 0, 0}, {0, 2, 0}, {-1, 0.5, 0}));
  ZcGePoint3d ucs, back;
  // The given axes are neither of unit length nor perpendicular; they end up as (0, 1, 0) and (-1,
  // 0, 0). The point less the origin is (0, 1, 3), which lies 1 along x, 0 along y and 3 along z.
  ASSERT_EQ(trans({10, 1, 3}, 0, 1, 0, ucs), RTNORM);
  EXPECT_TRUE(Near(ucs, ZcGePoint3d(1, 0, 3)));
  ASSERT_EQ(trans(ucs, 1, 0, 0, back), RTNORM);
  EXPECT_TRUE(Near(back, ZcGePoint3d(10, 1, 3)));
  // A displacement does not move with the origin.
  ASSERT_EQ(trans({0, 1, 0}, 0, 1, 1, ucs), RTNORM);
  // Taken as a position, (0, 1, 0) would first lose the origin and come out as (1, 10, 0).
  EXPECT_TRUE(Near(ucs, ZcGePoint3d(1, 0, 0)));
  EXPECT_TRUE(Near(zchost::ucsToWorld() * ZcGePoint3d(1, 0, 3), ZcGePoint3d(10, 1, 3)));
  // Round trip of an arbitrary point in a tilted system.
  ASSERT_TRUE(zchost::setUcs({1, 2, 3}, {1, 1, 1}, {-1, 1, 0}));
  ZcGePoint3d p(4.5, -7.25, 12);
  ASSERT_EQ(trans(p, 0, 1, 0, ucs), RTNORM);
  ASSERT_EQ(trans(ucs, 1, 0, 0, back), RTNORM);
  EXPECT_TRUE(Near(back, p, 1e-12));
  // The conversion is rigid: the distance from the user origin equals the world distance from (1,
  // 2, 3), so no axis has been stretched.
  EXPECT_NEAR(ucs.distanceTo(ZcGePoint3d::kOrigin), p.distanceTo(ZcGePoint3d(1, 2, 3)), 1e-12);
}

TEST_F(UcsTest, UnknownCodesAndBadAxesAreRefused) {
  ZcGePoint3d out(9, 9, 9);
  EXPECT_EQ(trans({1, 2, 3}, 0, 2, 0, out), RTERROR);
  EXPECT_TRUE(Near(out, ZcGePoint3d(9, 9, 9)));
  ads_point r = {9, 9, 9};
  ads_point p = {1, 2, 3};
  EXPECT_EQ(zcedTrans(p, nullptr, nullptr, 0, r), RTERROR);
  EXPECT_FALSE(zchost::setUcs({0, 0, 0}, {1, 0, 0}, {2, 0, 0}));  // parallel axes
  // An x axis of zero length gives no direction.
  EXPECT_FALSE(zchost::setUcs({0, 0, 0}, {0, 0, 0}, {0, 1, 0}));
  // The refused calls must not have changed the current system, so the point converts to itself.
  ASSERT_EQ(trans({1, 2, 3}, 0, 1, 0, out), RTNORM);  // still the world
  EXPECT_TRUE(Near(out, ZcGePoint3d(1, 2, 3)));
}

// ------------------------------------------------------------- object snap

class OsnapTest : public testing::Test {
 protected:
  // Object snap searches the working database, so the fixture's own is put in place and the former
  // one remembered.
  void SetUp() override {
    previous_ = zcdbHostApplicationServices()->workingDatabase();
    zcdbHostApplicationServices()->setWorkingDatabase(&db_);
    ZcDbBlockTableRecord* ms = nullptr;
    ASSERT_EQ(zcdbOpenObject(ms, db_.modelSpaceId(), ZcDb::kForWrite), Zcad::eOk);
    auto* line = new ZcDbLine({0, 0, 0}, {100, 0, 0});
    ASSERT_EQ(ms->appendZcDbEntity(line), Zcad::eOk);
    // Once appended, the entity belongs to the database; it is closed here, not deleted.
    line->close();
    auto* circle = new ZcDbCircle({50, 50, 0}, ZcGeVector3d::kZAxis, 5);
    ASSERT_EQ(ms->appendZcDbEntity(circle), Zcad::eOk);
    circle->close();
    ms->close();
  }
  // Runs before db_ is destroyed, so the host is not left pointing at a dead database. It also
  // undoes the null set by the test below.
  void TearDown() override { zcdbHostApplicationServices()->setWorkingDatabase(previous_); }

  ZcRxAbortCatcher catcher_;
  ZcDbDatabase db_;
  ZcDbDatabase* previous_ = nullptr;
};

TEST_F(OsnapTest, NearestOfferedPointWithinTheAperture) {
  ads_point result = {-1, -1, -1};
  // The distance to the end at (100, 0, 0) is the root of 18, about 4.2 units.
  ads_point nearEnd = {97, 3, 0};
  EXPECT_EQ(zcedOsnap(nearEnd, L"_end", result), RTNORM);
  EXPECT_TRUE(Near(asPnt3d(result), ZcGePoint3d(100, 0, 0)));
  ads_point nearCentre = {52, 47, 0};
  // Modes come as a comma-separated list in either case. The centre is about 3.6 units away, while
  // both line ends are far outside the aperture.
  EXPECT_EQ(zcedOsnap(nearCentre, L"end,CEN", result), RTNORM);
  EXPECT_TRUE(Near(asPnt3d(result), ZcGePoint3d(50, 50, 0)));

  ads_point far = {50, 20, 0};
  EXPECT_EQ(zcedOsnap(far, L"end", result), RTERROR);  // 50 units from every end
  // The result still holds the centre found by the call before, so a miss does not write to it.
  EXPECT_TRUE(Near(asPnt3d(result), ZcGePoint3d(50, 50, 0)));
  EXPECT_EQ(zcedOsnap(nearEnd, L"bogus", result), RTERROR);
  zcdbHostApplicationServices()->setWorkingDatabase(nullptr);
  EXPECT_EQ(zcedOsnap(nearEnd, L"end", result), RTERROR);
}

// ------------------------------------------------------------- status texts, wildcards

TEST(StatusTextTest, NamedStatusesHaveTheirNames) {
  EXPECT_STREQ(zcadErrorStatusText(Zcad::eOk), L"eOk");
  EXPECT_STREQ(zcadErrorStatusText(Zcad::eBadDxfSequence), L"eBadDxfSequence");
  EXPECT_STREQ(zcadErrorStatusText(Zcad::eMakeMeProxy), L"eMakeMeProxy");
  // A value without a name yields a fixed text rather than null, so callers can print the result
  // directly.
  EXPECT_STREQ(zcadErrorStatusText(static_cast<Zcad::ErrorStatus>(9999)), L"Unknown error status");
}

struct WildcardCase {
  const wchar_t* string;
  const wchar_t* pattern;
  bool ignoreCase;
  bool matches;
};

// @ stands for a letter, # for a digit, . for a character that is neither, and ` takes the next
// character literally. A leading ~ negates the pattern, or the set when inside brackets. Commas
// separate alternatives except within brackets, so "[,]*,back" has two of them and the second
// matches "back". The whole string has to match: "ob" does not accept "ob.".
const WildcardCase kWildcards[] = {
    {L"skirt.cfg", L"*.cfg", false, true},
    {L"skirt.CFG", L"*.cfg", false, false},
    {L"skirt.CFG", L"*.cfg", true, true},
    {L"A1", L"@#", false, true},
    {L"11", L"@#", false, false},
    {L"Ł7", L"@#", false, true},
    {L"a-b", L"a.b", false, true},
    {L"a1b", L"a.b", false, false},
    {L"abc", L"a?c", false, true},
    {L"ac", L"a?c", false, false},
    {L"", L"*", false, true},
    {L"", L"?", false, false},
    {L"abc", L"~abc", false, false},
    {L"abd", L"~abc", false, true},
    {L"b", L"[abc]", false, true},
    {L"d", L"[abc]", false, false},
    {L"d", L"[~abc]", false, true},
    {L"m", L"[a-z]", false, true},
    {L"M", L"[a-z]", true, true},
    {L"M", L"[a-z]", false, false},
    {L"*x", L"`*x", false, true},
    {L"yx", L"`*x", false, false},
    {L"a,b", L"a`,b", false, true},
    {L"trousers", L"skirt*,trouser*", false, true},
    {L"blouse", L"skirt*,trouser*", false, false},
    {L"back", L"[,]*,back", false, true},
    {L"ob.", L"ob", false, false},
    {L"aXbXc", L"a*b*c", false, true},
    {L"aXbXd", L"a*b*c", false, false},
    {L"]", L"[]]", false, true},
};

class WildcardTest : public testing::TestWithParam<WildcardCase> {};

TEST_P(WildcardTest, MatchesByTheHostRules) {
  const WildcardCase& c = GetParam();
  // The function answers with RTNORM or RTERROR, not with a truth value, so the expected flag is
  // translated first.
  EXPECT_EQ(zcutWcMatchEx(c.string, c.pattern, c.ignoreCase), c.matches ? RTNORM : RTERROR)
      << zchost::toUtf8(c.string) << " against " << zchost::toUtf8(c.pattern);
}

INSTANTIATE_TEST_SUITE_P(Wildcards, WildcardTest, testing::ValuesIn(kWildcards));

TEST(WildcardNullTest, NullArgumentsDoNotMatch) {
  EXPECT_EQ(zcutWcMatchEx(nullptr, L"*", false), RTERROR);
  EXPECT_EQ(zcutWcMatchEx(L"a", nullptr, false), RTERROR);
}

}  // namespace
