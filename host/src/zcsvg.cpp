/*
 * Turns recorded primitives into an SVG picture, or into their plain extents. Both results grow a
 * Box through addExtents, and the two arc kinds are first reduced by arcOf to one
 * counter-clockwise form. renderSvg goes through the primitives twice: the first pass sizes the
 * page, the second writes the elements, measured from the page's corner with y turned over. Both
 * passes ask drawable, so what is written is also what sized the page.
 */
#include "zcsvg.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

namespace zchost {

namespace {

constexpr double kPi = 3.14159265358979323846;

// The range of the picture: a number of a larger magnitude (or one that is
// not finite) is left out, with the primitive it belongs to, so that the
// extents' size, the margin and every coordinate measured from the picture's
// corner stay finite numbers.
constexpr double kPictureRange = 1e300;

bool inPicture(double v) { return std::isfinite(v) && std::fabs(v) <= kPictureRange; }

struct Box {
  // The magnitude beyond which a coordinate is left out (the picture's
  // range for a picture; any finite number for the extents).
  double range = std::numeric_limits<double>::max();
  // Starts inside out, so that the first accepted point sets all four sides and empty() holds
  // until then.
  double minX = std::numeric_limits<double>::infinity();
  double minY = std::numeric_limits<double>::infinity();
  double maxX = -std::numeric_limits<double>::infinity();
  double maxY = -std::numeric_limits<double>::infinity();
  void add(double x, double y) {
    // The comparisons are negated so that NaN, which compares false with everything, is dropped as
    // well.
    if (!(std::fabs(x) <= range) || !(std::fabs(y) <= range)) return;
    minX = std::min(minX, x);
    minY = std::min(minY, y);
    maxX = std::max(maxX, x);
    maxY = std::max(maxY, y);
  }
  bool empty() const { return minX > maxX; }
};

// A circular arc as centre, radius, start angle and counter-clockwise sweep.
struct Arc {
  // Angles are in radians.
  double cx = 0, cy = 0, r = 0, start = 0, sweep = 0;
  bool valid = false;
};

// Finds the circle through the three points, then uses b to choose which way round the arc goes.
// With a (1,0), b (0,1), c (-1,0) the centre is (0,0), the radius 1, the start 0 and the sweep pi;
// with b at (0,-1) the start becomes pi, at c.
Arc arcThrough(const ZcGePoint3d& a, const ZcGePoint3d& b, const ZcGePoint3d& c) {
  Arc arc;
  const double d = 2.0 * (a.x * (b.y - c.y) + b.x * (c.y - a.y) + c.x * (a.y - b.y));
  // d is four times the signed area of the triangle. Points in a line or coinciding have no
  // circle, and the arc goes back with valid still false.
  if (std::fabs(d) < 1e-12) return arc;
  const double a2 = a.x * a.x + a.y * a.y, b2 = b.x * b.x + b.y * b.y, c2 = c.x * c.x + c.y * c.y;
  arc.cx = (a2 * (b.y - c.y) + b2 * (c.y - a.y) + c2 * (a.y - b.y)) / d;
  arc.cy = (a2 * (c.x - b.x) + b2 * (a.x - c.x) + c2 * (b.x - a.x)) / d;
  arc.r = std::hypot(a.x - arc.cx, a.y - arc.cy);
  auto ang = [&](const ZcGePoint3d& p) { return std::atan2(p.y - arc.cy, p.x - arc.cx); };
  auto ccw = [](double from, double to) {
    // fmod keeps the sign of the difference, so a negative one gets a full turn: from 3 to -3
    // gives -6, then about 0.283.
    double s = std::fmod(to - from, 2 * kPi);
    return s < 0 ? s + 2 * kPi : s;
  };
  const double sa = ang(a), sb = ang(b), sc = ang(c);
  const double toEnd = ccw(sa, sc);
  if (ccw(sa, sb) <= toEnd) {
    arc.start = sa;
    arc.sweep = toEnd;
  } else {
    arc.start = sc;  // the arc runs clockwise from a: draw it counter-clockwise from c
    arc.sweep = 2 * kPi - toEnd;
  }
  arc.valid = std::isfinite(arc.r) && arc.r > 0;
  return arc;
}

Arc arcOf(const ZcGiRecordedPrimitive& p) {
  if (p.kind == ZcGiRecordedPrimitive::Kind::kArc3Points && p.points.length() >= 3) {
    return arcThrough(p.points[0], p.points[1], p.points[2]);
  }
  Arc arc;
  if (p.points.isEmpty()) return arc;
  arc.cx = p.points[0].x;
  arc.cy = p.points[0].y;
  arc.r = p.radius;
  double sweep = p.sweep;
  double start = std::atan2(p.vector.y, p.vector.x);
  // Starting at the far end gives the same curve counter-clockwise: a vector along x with a sweep
  // of pi/2 becomes a start of -pi/2, ending at 0.
  if (p.normal.z < 0) start -= sweep;  // seen from below the sweep runs clockwise
  arc.start = start;
  arc.sweep = sweep;
  arc.valid = std::isfinite(arc.r) && arc.r > 0;
  return arc;
}

// Samples 33 points, both ends included, rather than solving for the extremes. For a full turn the
// box falls short by less than 0.5% of the radius, which the margin in renderSvg covers.
void addArc(Box& box, const Arc& arc) {
  const int n = 32;
  for (int i = 0; i <= n; ++i) {
    double t = arc.start + arc.sweep * i / n;
    box.add(arc.cx + arc.r * std::cos(t), arc.cy + arc.r * std::sin(t));
  }
}

void addExtents(Box& box, const ZcGiRecordedPrimitive& p) {
  using Kind = ZcGiRecordedPrimitive::Kind;
  switch (p.kind) {
    case Kind::kPolyline:
      for (const auto& pt : p.points) box.add(pt.x, pt.y);
      break;
    case Kind::kCircle:
      if (!p.points.isEmpty()) {
        box.add(p.points[0].x - p.radius, p.points[0].y - p.radius);
        box.add(p.points[0].x + p.radius, p.points[0].y + p.radius);
      }
      break;
    case Kind::kArc3Points:
    case Kind::kArcCenter: {
      Arc arc = arcOf(p);
      if (arc.valid) addArc(box, arc);
      break;
    }
    case Kind::kText:
      if (!p.points.isEmpty()) {
        box.add(p.points[0].x, p.points[0].y);
        // The width is an estimate of 0.6 of the height per character: five characters of height
        // 10 take 30.
        box.add(p.points[0].x + p.height * 0.6 * p.text.GetLength(), p.points[0].y + p.height);
      }
      break;
  }
}

// Whether every number the picture writes for the primitive lies within
// the picture's range; what does not is left out of the picture whole.
bool drawable(const ZcGiRecordedPrimitive& p) {
  using Kind = ZcGiRecordedPrimitive::Kind;
  auto inside = [](const ZcGePoint3d& pt) { return inPicture(pt.x) && inPicture(pt.y); };
  // Must come first, as the cases below read points[0].
  if (p.points.isEmpty()) return false;
  switch (p.kind) {
    case Kind::kPolyline:
      return std::all_of(p.points.begin(), p.points.end(), inside);
    case Kind::kCircle:
      return inside(p.points[0]) && inPicture(p.radius) && inPicture(p.points[0].x + p.radius) &&
             inPicture(p.points[0].x - p.radius) && inPicture(p.points[0].y + p.radius) &&
             inPicture(p.points[0].y - p.radius);
    case Kind::kArc3Points:
    case Kind::kArcCenter: {
      // The centre itself is not tested, because the path element holds just the two ends and the
      // radius. A sampled point beyond the range is dropped by Box.
      const Arc arc = arcOf(p);
      const double e = arc.start + arc.sweep;
      return arc.valid && inPicture(arc.r) && inPicture(arc.cx + arc.r * std::cos(arc.start)) &&
             inPicture(arc.cy + arc.r * std::sin(arc.start)) && inPicture(arc.cx + arc.r * std::cos(e)) &&
             inPicture(arc.cy + arc.r * std::sin(e));
    }
    case Kind::kText:
      return inside(p.points[0]) && inPicture(p.height) &&
             inPicture(p.points[0].x + p.height * 0.6 * p.text.GetLength()) && inPicture(p.points[0].y + p.height);
  }
  return false;
}

// Every digit of the number, however large (a fixed buffer would cut the
// figures of a large one short).
std::string num(double v) {
  char buf[32];
  const int n = std::snprintf(buf, sizeof(buf), "%.3f", v);
  // snprintf returns the length it needs without the terminating null, so 31 characters still fit;
  // 1e300 needs 305 and takes the second way.
  if (n < static_cast<int>(sizeof(buf))) return buf;
  // One character more for the null that snprintf writes, cut off again below.
  std::string text(static_cast<std::size_t>(n) + 1, '\0');
  std::snprintf(text.data(), text.size(), "%.3f", v);
  text.resize(static_cast<std::size_t>(n));
  return text;
}

std::string escapeXml(const std::wstring& text) {
  std::string utf8 = toUtf8(text);
  std::string out;
  // Going byte by byte is enough: in UTF-8 the bytes of a multi-byte character never equal these
  // ASCII marks.
  for (char c : utf8) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
  return out;
}

}  // namespace

std::string svgColor(const ZcCmEntityColor& color) {
  std::uint8_t r = 0, g = 0, b = 0;
  if (color.isByColor()) {
    r = color.red();
    g = color.green();
    b = color.blue();
  } else {
    Adesk::UInt16 index = color.colorIndex();
    // No layer or block is looked up here, so colours taken from them are drawn black. Indexes
    // above 255 stop here, before the table lookup.
    if (color.isByLayer() || color.isByBlock() || index == 7 || index == 0 || index > 255) return "#000000";
    ZcCmEntityColor::lookUpRGB(index, r, g, b);
    // The page is white, so a nearly white table colour turns black: 240,240,240 does, 255,255,0
    // stays. An explicit RGB colour skips this test.
    if (r > 235 && g > 235 && b > 235) return "#000000";
  }
  char buf[16];
  std::snprintf(buf, sizeof(buf), "#%02x%02x%02x", r, g, b);
  return buf;
}

// Does not ask drawable: a polyline with one unusable point still counts with its others, while
// renderSvg leaves it out whole. With no usable point the result is a default Extents.
Extents extentsOf(const std::vector<ZcGiRecordedPrimitive>& primitives) {
  Box box;
  for (const auto& p : primitives) addExtents(box, p);
  if (box.empty()) return Extents{};
  return Extents{box.minX, box.minY, box.maxX, box.maxY, false};
}

std::string renderSvg(const std::vector<ZcGiRecordedPrimitive>& primitives) {
  using Kind = ZcGiRecordedPrimitive::Kind;
  Box box;
  box.range = kPictureRange;
  for (const auto& p : primitives) {
    if (drawable(p)) addExtents(box, p);
  }
  // With nothing to draw, an empty page of 100 by 100 before the margin is still written.
  if (box.empty()) {
    box.add(0, 0);
    box.add(100, 100);
  }
  // At least 1 each way, so that a single point or a straight line still gives a page with an
  // area, and the division by w below is defined.
  double w = std::max(box.maxX - box.minX, 1.0), h = std::max(box.maxY - box.minY, 1.0);
  // Taken from the longer side and added all round: 200 by 100 gets a margin of 10 and becomes 220
  // by 120.
  const double margin = 0.05 * std::max(w, h);
  box.minX -= margin;
  box.minY -= margin;
  w += 2 * margin;
  h += 2 * margin;
  // The drawing's y grows upwards and SVG's downwards, so y is measured from the upper edge. For a
  // drawing from y 0 to 100 with margin 10, top is 110: y 100 lands at 10 and y 0 at 110.
  const double top = box.minY + h;
  auto X = [&](double x) { return num(x - box.minX); };
  auto Y = [&](double y) { return num(top - y); };
  const double stroke = std::max(w, h) / 1000.0;

  std::string out;
  out += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  // The viewBox keeps drawing units; just the shown width is capped, with the height in
  // proportion: 4000 by 1000 is shown at 2000 by 500.
  out += "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 " + num(w) + " " + num(h) + "\" width=\"" +
         num(std::min(w, 2000.0)) + "\" height=\"" + num(std::min(w, 2000.0) * h / w) + "\">\n";
  out += "<rect x=\"0\" y=\"0\" width=\"" + num(w) + "\" height=\"" + num(h) + "\" fill=\"#ffffff\"/>\n";
  out += "<g fill=\"none\" stroke-width=\"" + num(stroke) + "\" stroke-linecap=\"round\" stroke-linejoin=\"round\">\n";
  for (const auto& p : primitives) {
    if (!drawable(p)) continue;
    const std::string color = svgColor(p.color);
    switch (p.kind) {
      case Kind::kPolyline: {
        if (p.points.isEmpty()) break;
        std::string pts;
        for (const auto& pt : p.points) pts += X(pt.x) + "," + Y(pt.y) + " ";
        // A lone point is written twice, giving a line of no length that the round caps show as a
        // dot.
        if (p.points.length() == 1) pts += X(p.points[0].x) + "," + Y(p.points[0].y);
        out += "<polyline stroke=\"" + color + "\" points=\"" + pts + "\"/>\n";
        break;
      }
      case Kind::kCircle:
        if (p.points.isEmpty()) break;
        out += "<circle stroke=\"" + color + "\" cx=\"" + X(p.points[0].x) + "\" cy=\"" + Y(p.points[0].y) + "\" r=\"" +
               num(p.radius) + "\"/>\n";
        break;
      case Kind::kArc3Points:
      case Kind::kArcCenter: {
        Arc arc = arcOf(p);
        if (!arc.valid) break;
        const double x0 = arc.cx + arc.r * std::cos(arc.start), y0 = arc.cy + arc.r * std::sin(arc.start);
        const double e = arc.start + arc.sweep;
        const double x1 = arc.cx + arc.r * std::cos(e), y1 = arc.cy + arc.r * std::sin(e);
        // Two ends and a radius fit both a short and a long arc; the flag picks the long one
        // beyond half a turn.
        const int large = arc.sweep > kPi ? 1 : 0;
        // Counter-clockwise in the drawing is clockwise on the flipped page:
        // SVG's sweep flag 0.
        out += "<path stroke=\"" + color + "\" d=\"M " + X(x0) + " " + Y(y0) + " A " + num(arc.r) + " " + num(arc.r) +
               " 0 " + std::to_string(large) + " 0 " + X(x1) + " " + Y(y1) + "\"/>\n";
        break;
      }
      case Kind::kText:
        if (p.points.isEmpty()) break;
        // The group sets no fill and a stroke, so text reverses both. Only its position is turned
        // over, so the letters stay upright.
        out += "<text fill=\"" + color + "\" stroke=\"none\" font-family=\"sans-serif\" x=\"" + X(p.points[0].x) +
               "\" y=\"" + Y(p.points[0].y) + "\" font-size=\"" + num(p.height) + "\">" + escapeXml(p.text.str()) +
               "</text>\n";
        break;
    }
  }
  out += "</g>\n</svg>\n";
  return out;
}

}  // namespace zchost
