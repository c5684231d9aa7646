// The headless display's picture: what is not finite, or lies beyond the
// range where the picture's own arithmetic stays finite, is left out, and the
// picture stays a valid SVG of finite numbers.
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <limits>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "zcgi.h"
#include "zcsvg.h"

namespace {

using Kind = ZcGiRecordedPrimitive::Kind;
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

ZcGiRecordedPrimitive primitive(Kind kind, std::initializer_list<ZcGePoint3d> points, double radius = 0) {
  ZcGiRecordedPrimitive p;
  p.kind = kind;
  for (const ZcGePoint3d& at : points) p.points.append(at);
  p.radius = radius;
  p.sweep = 1.0;
  p.vector = ZcGeVector3d(1, 0, 0);
  p.height = 2.5;
  p.text = L"T";
  return p;
}

// The sound part of every picture below: one line.
ZcGiRecordedPrimitive soundLine() { return primitive(Kind::kPolyline, {{0, 0, 0}, {100, 50, 0}}); }

std::string viewBoxOf(const std::string& svg) {
  std::smatch m;
  return std::regex_search(svg, m, std::regex("viewBox=\"([^\"]*)\"")) ? m[1].str() : "";
}

int count(const std::string& svg, const std::string& what) {
  int n = 0;
  for (std::size_t at = svg.find(what); at != std::string::npos; at = svg.find(what, at + 1)) ++n;
  return n;
}

}  // namespace

TEST(SvgPicture, WhatIsNotFiniteOrBeyondRangeIsLeftOutWhole) {
  const std::string sound = zchost::renderSvg({soundLine()});
  const struct {
    const char* what;
    ZcGiRecordedPrimitive bad;
  } cases[] = {
      {"a line to infinity", primitive(Kind::kPolyline, {{0, 0, 0}, {kInf, 0, 0}})},
      {"a line through NaN", primitive(Kind::kPolyline, {{0, 0, 0}, {5, kNaN, 0}, {9, 9, 0}})},
      {"a line across the range", primitive(Kind::kPolyline, {{-1.7e308, 0, 0}, {1.7e308, 1e308, 0}})},
      {"a circle of infinite radius", primitive(Kind::kCircle, {{0, 0, 0}}, kInf)},
      {"a circle far away", primitive(Kind::kCircle, {{1e308, -1e308, 0}}, 1)},
      {"a circle of a radius beyond range", primitive(Kind::kCircle, {{0, 0, 0}}, 1e305)},
      {"an arc through NaN", primitive(Kind::kArc3Points, {{0, 0, 0}, {kNaN, 1, 0}, {2, 0, 0}})},
      {"an arc through far points", primitive(Kind::kArc3Points, {{-1e308, 0, 0}, {0, 1e308, 0}, {1e308, 0, 0}})},
      {"an arc of a radius beyond range", primitive(Kind::kArcCenter, {{0, 0, 0}}, 1e308)},
      {"a text at infinity", primitive(Kind::kText, {{kInf, 0, 0}})},
      {"an empty line", primitive(Kind::kPolyline, {})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string svg = zchost::renderSvg({c.bad, soundLine(), c.bad});
    EXPECT_EQ(svg, sound) << "only the sound line is drawn, framed as on its own";
    // Alone, the picture is the empty one: a finite frame and nothing in it.
    const std::string alone = zchost::renderSvg({c.bad});
    EXPECT_EQ(viewBoxOf(alone), "0 0 110.000 110.000");
    EXPECT_EQ(count(alone, "<polyline") + count(alone, "<circle") + count(alone, "<path") + count(alone, "<text"), 0);
  }
  EXPECT_EQ(count(sound, "<polyline"), 1);
  EXPECT_EQ(viewBoxOf(sound), "0 0 110.000 60.000");
}

// The largest figures the picture still holds stay finite numbers in it.
TEST(SvgPicture, FiguresAtTheEdgeOfTheRangeGiveFiniteNumbers) {
  const std::string svg = zchost::renderSvg({primitive(Kind::kPolyline, {{-1e300, -1e300, 0}, {1e300, 1e300, 0}}),
                                             primitive(Kind::kCircle, {{0, 0, 0}}, 1e299)});
  EXPECT_EQ(count(svg, "<polyline"), 1);
  EXPECT_EQ(count(svg, "<circle"), 1);
  for (const char* word : {"inf", "nan", "INF", "NAN"}) EXPECT_EQ(svg.find(word), std::string::npos) << word;
  std::istringstream box(viewBoxOf(svg));
  std::vector<double> numbers;
  for (double x = 0; box >> x;) numbers.push_back(x);
  ASSERT_EQ(numbers.size(), 4u);
  for (double x : numbers) EXPECT_TRUE(std::isfinite(x));
  EXPECT_GE(numbers[2], 2e300);
}

// The extents (by which ARRANGE moves what draws) leave out only what is not
// finite: a garment far out still has extents and can be brought back.
TEST(SvgPicture, ExtentsKeepFarPointsAndLeaveOutTheNonFinite) {
  const zchost::Extents far =
      zchost::extentsOf({primitive(Kind::kPolyline, {{1e308, 5, 0}, {kInf, 0, 0}, {1.5e308, kNaN, 0}})});
  ASSERT_FALSE(far.empty);
  EXPECT_EQ(far.minX, 1e308);
  EXPECT_EQ(far.maxX, 1e308);
  EXPECT_EQ(far.maxY, 5);
  EXPECT_TRUE(zchost::extentsOf({primitive(Kind::kPolyline, {{kNaN, 0, 0}})}).empty);
}
