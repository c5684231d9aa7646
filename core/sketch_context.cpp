#include "sketch_context.h"

#include <cmath>
#include <optional>
#include <vector>

#include "finite_numbers.h"
#include "geometry.h"
#include "spline_cache.h"
#include "uige.h"
#include "zcdbents.h"
#include "zcutil.h"

namespace {

// The module's default colour: default-constructed when the module loads,
// destroyed when it unloads.
const ZcCmColor gDefaultColor;

constexpr double kTwoPi = 6.283185307179586;
constexpr double kHalfPi = 1.5707963267948966;

// ---------------------------------------------------------------- checks

bool allFinite(const ZcGePoint3dArray& points) {
  for (const ZcGePoint3d& p : points) {
    if (!isFinite(p)) return false;
  }
  return true;
}

// ---------------------------------------------------------------- spline fit points

// A fit point repeats the one kept before it when it lies within the host's
// point tolerance of it (ZcGePoint3d::isEqualTo): the host's spline takes
// such points as one, and a reader that fits the spline again divides by
// their distance.
std::size_t firstRepeat(std::span<const ZcGePoint3d> points) {
  for (std::size_t i = 1; i < points.size(); ++i) {
    if (points[i].isEqualTo(points[i - 1])) return i;
  }
  return points.size();
}

// Leaves out, in place, every point that repeats the one kept before it;
// the number of points kept.
std::size_t dropRepeats(std::span<ZcGePoint3d> points) {
  std::size_t kept = firstRepeat(points);
  for (std::size_t i = kept; i < points.size(); ++i) {
    if (!points[i].isEqualTo(points[kept - 1])) points[kept++] = points[i];
  }
  return kept;
}

bool finiteSpline(std::span<const ZcGePoint3d> fitPoints, const ZcGeVector3d& startTangent,
                  const ZcGeVector3d& endTangent) {
  for (const ZcGePoint3d& p : fitPoints) {
    if (!isFinite(p)) return false;
  }
  return isFinite(startTangent) && isFinite(endTangent);
}

bool drawableEllipticalArc(const ZcGePoint3d& centre, double startAngle, double endAngle, double minorRadius,
                           double majorRadius) {
  return isFinite(centre) && std::isfinite(startAngle) && std::isfinite(endAngle) && std::isfinite(minorRadius) &&
         std::isfinite(majorRadius) && minorRadius > 0.0 && majorRadius > 0.0;
}

bool drawableEllipse(const ZcGePoint3d& centre, const ZcGeVector3d& normal, const ZcGeVector3d& majorAxis,
                     double radiusRatio, double startAngle, double endAngle) {
  return isFinite(centre) && isFinite(normal) && isFinite(majorAxis) && std::isfinite(radiusRatio) &&
         std::isfinite(startAngle) && std::isfinite(endAngle);
}

bool drawableCircle(const ZcGePoint3d& centre, double radius) {
  return isFinite(centre) && std::isfinite(radius) && radius > 0.0;
}

// ---------------------------------------------------------------- arc through three points

// What three arc points make.
enum class ArcShape {
  kArc,       // a circular arc
  kStraight,  // one line: the figure is the chord from start to end
  kNone,      // coincident or non-finite points: nothing to draw
};

struct ArcFrame {
  ZcGePoint3d centre;
  double radius = 0.0;
  double startAngle = 0.0;  // the host arc runs counter-clockwise from here
  double endAngle = 0.0;
};

// The centre and radius of the arc from start through middle to end, and
// what the three points make. The centre is where the perpendiculars at the
// midpoints of start-end and start-middle meet (no centre when they are
// parallel: the points lie on one line).
ArcShape arcCentre(const ZcGePoint3d& start, const ZcGePoint3d& middle, const ZcGePoint3d& end, ZcGePoint3d& centre,
                   double& radius) {
  if (!isFinite(start) || !isFinite(middle) || !isFinite(end)) return ArcShape::kNone;
  if (start.isEqualTo(middle) || start.isEqualTo(end) || middle.isEqualTo(end)) return ArcShape::kNone;
  const ZcGePoint3d m1 = midPoint(start, end);
  const ZcGePoint3d m2 = midPoint(start, middle);
  const ZcGeVector3d n1 = unitVector(m1, start).perpVector();
  const ZcGeVector3d n2 = unitVector(m2, start).perpVector();
  const std::optional<ZcGePoint3d> meeting = intersectLines(UIGe_Segment{m1, m1 + n1}, UIGe_Segment{m2, m2 + n2});
  if (!meeting) return ArcShape::kStraight;
  centre = *meeting;
  radius = centre.distanceTo(start);
  if (!isFinite(centre) || !std::isfinite(radius) || radius <= 0.0) return ArcShape::kStraight;
  return ArcShape::kArc;
}

// The centre, radius and angles of the arc from start through middle to end
// (arcCentre). A clockwise (or nearly straight) turn swaps the angles, so
// that the counter-clockwise host arc still runs through the middle point.
ArcShape arcFrame(const ZcGePoint3d& start, const ZcGePoint3d& middle, const ZcGePoint3d& end, ArcFrame& frame) {
  ZcGePoint3d centre;
  double radius = 0.0;
  const ArcShape shape = arcCentre(start, middle, end, centre, radius);
  if (shape != ArcShape::kArc) return shape;
  const double a = zcutAngle(asDblArray(centre), asDblArray(start));
  const double b = zcutAngle(asDblArray(centre), asDblArray(end));
  const double cross = (middle.x - start.x) * (end.y - start.y) - (middle.y - start.y) * (end.x - start.x);
  frame.centre = centre;
  frame.radius = radius;
  if (cross < 1e-8) {
    frame.startAngle = b;
    frame.endAngle = a;
  } else {
    frame.startAngle = a;
    frame.endAngle = b;
  }
  return ArcShape::kArc;
}

// The figure of an arc that is not one (arcFrame gave no kArc): the chord
// from start to end through the back-end for three points on one line whose
// middle point lies between the ends (the chord then runs through all
// three), nothing otherwise: a chord would miss a middle point beyond an
// end. Either way the arc was not drawn: false.
bool drawChordInstead(Grid_sketch_context& backEnd, ArcShape shape, const ZcGePoint3d& start,
                      const ZcGePoint3d& middle, const ZcGePoint3d& end) {
  const ZcGeVector3d chord = end - start;
  const double along = (middle - start).dotProduct(chord);
  if (shape == ArcShape::kStraight && along > 0.0 && along < chord.dotProduct(chord)) {
    ZcGePoint3dArray ends;
    ends.append(start);
    ends.append(end);
    backEnd.polyline(ends);
  }
  return false;
}

// The entities both back-ends build. The colour is the entity back-end's
// default colour, applied at the point the entity's setup gives it; the
// world draw passes null. Input the entity cannot hold gives null.

ZcDbPolyline* buildPolyline(const ZcGePoint3dArray& points, const ZcCmColor* colour) {
  auto* polyline = new ZcDbPolyline(static_cast<unsigned>(points.length()));
  for (int i = 0; i < points.length(); ++i) {
    const ZcGePoint2d vertex(points[i].x, points[i].y);
    if (polyline->addVertexAt(static_cast<unsigned>(i), vertex, 0.0, -1.0, -1.0, 0) != Zcad::eOk) {
      delete polyline;
      return nullptr;
    }
  }
  // The polyline takes its colour before the database defaults, unlike the
  // other entities.
  if (colour) polyline->setColor(*colour, true);
  polyline->setDatabaseDefaults();
  polyline->setNormal(ZcGeVector3d::kZAxis);
  return polyline;
}

ZcDbMText* buildText(const ZcString& contents, const ZcGePoint3d& location, int height, const ZcCmColor* colour) {
  auto* text = new ZcDbMText();
  text->setDatabaseDefaults();
  text->setNormal(ZcGeVector3d::kZAxis);
  text->setContents(contents.kwszPtr());
  text->setTextHeight(static_cast<double>(height));
  if (colour) text->setColor(*colour, true);
  text->setLocation(location);
  text->setAttachment(ZcDbMText::kBottomLeft);
  return text;
}

ZcDbSpline* buildSpline(const ZcGePoint3dArray& fitPoints, const ZcGeVector3d& startTangent,
                        const ZcGeVector3d& endTangent, const ZcCmColor* colour) {
  auto* spline = new ZcDbSpline(fitPoints, startTangent, endTangent, 4, 0.0);
  spline->setDatabaseDefaults();
  if (colour) spline->setColor(*colour, true);
  return spline;
}

// The elliptical arc with the radius along X (majorRadius) and the one along
// Y (minorRadius) asked for. The host's ellipse keeps its major radius the
// larger one, its ratio in (0, 1]: when the radius along Y is the larger, the
// same figure is the ellipse whose major axis runs along Y, its angles
// measured from there. Radii whose ratio the host cannot hold (it rounds to
// 0) give null: no ellipse leaves here that a reader of the drawing refuses.
//
// shapeEllipticalArc makes it of an ellipse as built below (about the centre,
// its major axis the unit X axis, ratio 0.5, the full turn); false when the
// host cannot hold it.
bool shapeEllipticalArc(ZcDbEllipse& ellipse, const ZcGePoint3d& centre, double startAngle, double endAngle,
                        double minorRadius, double majorRadius) {
  bool held = false;
  if (minorRadius > majorRadius) {
    held = ellipse.set(centre, ZcGeVector3d::kZAxis, ZcGeVector3d::kYAxis * minorRadius, majorRadius / minorRadius,
                       startAngle - kHalfPi, endAngle - kHalfPi) == Zcad::eOk;
  } else {
    held = ellipse.setCenter(centre) == Zcad::eOk && ellipse.setStartAngle(startAngle) == Zcad::eOk &&
           ellipse.setEndAngle(endAngle) == Zcad::eOk;
    // The host refuses a minor radius above the current major one (and a
    // major radius below the current minor one): set the radii in the order
    // the current ellipse accepts, so that both end as asked.
    if (held && minorRadius > ellipse.majorRadius()) {
      held = ellipse.setMajorRadius(majorRadius) == Zcad::eOk && ellipse.setMinorRadius(minorRadius) == Zcad::eOk;
    } else if (held) {
      held = ellipse.setMinorRadius(minorRadius) == Zcad::eOk && ellipse.setMajorRadius(majorRadius) == Zcad::eOk;
    }
  }
  const double ratio = ellipse.radiusRatio();
  return held && ratio > 0.0 && ratio <= 1.0;
}

ZcDbEllipse* buildEllipticalArc(const ZcGePoint3d& centre, double startAngle, double endAngle, double minorRadius,
                                double majorRadius, const ZcCmColor* colour) {
  auto* ellipse = new ZcDbEllipse(centre, ZcGeVector3d::kZAxis, ZcGeVector3d::kXAxis, 0.5, 0.0, kTwoPi);
  ellipse->setDatabaseDefaults();
  if (colour) ellipse->setColor(*colour, true);
  if (!shapeEllipticalArc(*ellipse, centre, startAngle, endAngle, minorRadius, majorRadius)) {
    delete ellipse;
    return nullptr;
  }
  return ellipse;
}

ZcDbEllipse* buildEllipse(const ZcGePoint3d& centre, const ZcGeVector3d& normal, const ZcGeVector3d& majorAxis,
                          double radiusRatio, double startAngle, double endAngle, const ZcCmColor* colour) {
  auto* ellipse = new ZcDbEllipse();
  if (ellipse->set(centre, normal, majorAxis, radiusRatio, startAngle, endAngle) != Zcad::eOk) {
    // Not an ellipse the host can hold: drawing the unit circle instead
    // would show a figure nobody asked for.
    delete ellipse;
    return nullptr;
  }
  ellipse->setDatabaseDefaults();
  if (colour) ellipse->setColor(*colour, true);
  return ellipse;
}

// The circle's centre, radius and normal: for a drawable circle all of what
// it draws, each taken by the host.
void shapeCircle(ZcDbCircle& circle, const ZcGePoint3d& centre, double radius) {
  circle.setCenter(centre);
  circle.setRadius(radius);
  circle.setNormal(ZcGeVector3d::kZAxis);
}

ZcDbCircle* buildCircle(const ZcGePoint3d& centre, double radius, const ZcCmColor* colour) {
  auto* circle = new ZcDbCircle();
  circle->setDatabaseDefaults();
  if (colour) circle->setColor(*colour, true);
  shapeCircle(*circle, centre, radius);
  return circle;
}

// The world draw draws its circles and ellipses with one kept entity of each,
// shaped afresh for each figure: what they draw depends on their curve only,
// not on the entity properties (layer, colour) a built one would carry. The
// host's thread only.
ZcDbCircle& keptCircle() {
  static ZcDbCircle circle;
  return circle;
}

ZcDbEllipse& keptEllipse() {
  static ZcDbEllipse ellipse;
  return ellipse;
}

}  // namespace

const ZcCmColor& sketchDefaultColor() { return gDefaultColor; }

// ---------------------------------------------------------------- base

Grid_sketch_context::~Grid_sketch_context() = default;

void Grid_sketch_context::setColorIndex(Adesk::UInt16 index) {
  ZcCmEntityColor colour;
  colour.setColorIndex(index);
  setColor(colour);
}

// ---------------------------------------------------------------- figures both back-ends build

template <class Backend>
bool Grid_sketch_builtFigures<Backend>::text(ZcString contents, const ZcGePoint3d& location, int height) {
  if (!isFinite(location) || height <= 0) return false;
  return backend().deliver(buildText(contents, location, height, Backend::entityColour()));
}

template <class Backend>
bool Grid_sketch_builtFigures<Backend>::spline(ZcGePoint3dArray fitPoints, const ZcGeVector3d& startTangent,
                                               const ZcGeVector3d& endTangent) {
  const std::span<ZcGePoint3d> points(fitPoints.asArrayPtr(), static_cast<std::size_t>(fitPoints.length()));
  if (!finiteSpline(points, startTangent, endTangent)) return false;
  fitPoints.setLogicalLength(static_cast<int>(dropRepeats(points)));
  // Fewer than two distinct points make no curve.
  const bool delivered = fitPoints.length() >= 2 &&
                         backend().deliver(buildSpline(fitPoints, startTangent, endTangent, Backend::entityColour()));
  fitPoints.removeAll();
  return delivered;
}

template <class Backend>
bool Grid_sketch_builtFigures<Backend>::ellipticalArc(const ZcGePoint3d& centre, double startAngle, double endAngle,
                                                      double minorRadius, double majorRadius) {
  if (!drawableEllipticalArc(centre, startAngle, endAngle, minorRadius, majorRadius)) return false;
  return backend().deliver(
      buildEllipticalArc(centre, startAngle, endAngle, minorRadius, majorRadius, Backend::entityColour()));
}

template <class Backend>
bool Grid_sketch_builtFigures<Backend>::ellipse(const ZcGePoint3d& centre, const ZcGeVector3d& normal,
                                                const ZcGeVector3d& majorAxis, double radiusRatio,
                                                double startAngle, double endAngle) {
  if (!drawableEllipse(centre, normal, majorAxis, radiusRatio, startAngle, endAngle)) return false;
  return backend().deliver(
      buildEllipse(centre, normal, majorAxis, radiusRatio, startAngle, endAngle, Backend::entityColour()));
}

template <class Backend>
bool Grid_sketch_builtFigures<Backend>::circle(const ZcGePoint3d& centre, double radius) {
  if (!drawableCircle(centre, radius)) return false;
  return backend().deliver(buildCircle(centre, radius, Backend::entityColour()));
}

template class Grid_sketch_builtFigures<Grid_sketch_wordlDraw>;
template class Grid_sketch_builtFigures<Grid_sketch_entity>;

// ---------------------------------------------------------------- world draw

Grid_sketch_wordlDraw::~Grid_sketch_wordlDraw() = default;

bool Grid_sketch_wordlDraw::deliver(ZcDbEntity* entity) {
  if (!entity) return false;
  if (!worldDraw_) {
    delete entity;
    return false;
  }
  const bool drawn = entity->worldDraw(worldDraw_);
  delete entity;
  return drawn;
}

bool Grid_sketch_wordlDraw::polyline(ZcGePoint3dArray& points) {
  if (points.isEmpty()) return false;
  return drawPolyline(points.asArrayPtr(), static_cast<std::size_t>(points.length()));
}

bool Grid_sketch_wordlDraw::drawPolyline(const ZcGePoint3d* points, std::size_t count) {
  if (!worldDraw_ || count == 0) return false;
  for (std::size_t i = 0; i < count; ++i) {
    if (!isFinite(points[i])) return false;
  }
  return worldDraw_->geometry().polyline(static_cast<Adesk::UInt32>(count), points, &ZcGeVector3d::kZAxis, -1);
}

bool Grid_sketch_wordlDraw::spline(ZcGePoint3dArray fitPoints, const ZcGeVector3d& startTangent,
                                   const ZcGeVector3d& endTangent) {
  const bool drawn = drawSpline(
      std::span<const ZcGePoint3d>(fitPoints.asArrayPtr(), static_cast<std::size_t>(fitPoints.length())), startTangent,
      endTangent);
  fitPoints.removeAll();
  return drawn;
}

bool Grid_sketch_wordlDraw::drawSpline(std::span<const ZcGePoint3d> fitPoints, const ZcGeVector3d& startTangent,
                                       const ZcGeVector3d& endTangent) {
  if (!finiteSpline(fitPoints, startTangent, endTangent)) return false;
  if (firstRepeat(fitPoints) < fitPoints.size()) {
    // The distinct points, in storage kept from draw to draw (the host's
    // thread only).
    static std::vector<ZcGePoint3d> distinct;
    distinct.assign(fitPoints.begin(), fitPoints.end());
    distinct.resize(dropRepeats(distinct));
    fitPoints = distinct;
  }
  if (fitPoints.size() < 2) return false;
  if (ZcDbSpline* kept = splinecache::splineOf(splinecache::fitted(fitPoints, startTangent, endTangent))) {
    // What the spline draws depends on its curve only, not on the entity
    // properties (layer, colour) the built one would carry.
    return worldDraw_ && kept->worldDraw(worldDraw_);
  }
  ZcGePoint3dArray points(static_cast<int>(fitPoints.size()));
  for (const ZcGePoint3d& p : fitPoints) points.append(p);
  return deliver(buildSpline(points, startTangent, endTangent, entityColour()));
}

bool Grid_sketch_wordlDraw::ellipticalArc(const ZcGePoint3d& centre, double startAngle, double endAngle,
                                          double minorRadius, double majorRadius) {
  if (!drawableEllipticalArc(centre, startAngle, endAngle, minorRadius, majorRadius)) return false;
  ZcDbEllipse& ellipse = keptEllipse();
  // The curve of a new one: set replaces all of it when it takes the values.
  if (ellipse.set(centre, ZcGeVector3d::kZAxis, ZcGeVector3d::kXAxis, 0.5, 0.0, kTwoPi) != Zcad::eOk) {
    return Grid_sketch_builtFigures::ellipticalArc(centre, startAngle, endAngle, minorRadius, majorRadius);
  }
  return shapeEllipticalArc(ellipse, centre, startAngle, endAngle, minorRadius, majorRadius) && drawKept(ellipse);
}

bool Grid_sketch_wordlDraw::ellipse(const ZcGePoint3d& centre, const ZcGeVector3d& normal,
                                    const ZcGeVector3d& majorAxis, double radiusRatio, double startAngle,
                                    double endAngle) {
  if (!drawableEllipse(centre, normal, majorAxis, radiusRatio, startAngle, endAngle)) return false;
  ZcDbEllipse& ellipse = keptEllipse();
  return ellipse.set(centre, normal, majorAxis, radiusRatio, startAngle, endAngle) == Zcad::eOk && drawKept(ellipse);
}

bool Grid_sketch_wordlDraw::circle(const ZcGePoint3d& centre, double radius) {
  if (!drawableCircle(centre, radius)) return false;
  ZcDbCircle& circle = keptCircle();
  shapeCircle(circle, centre, radius);
  return drawKept(circle);
}

bool Grid_sketch_wordlDraw::drawKept(ZcDbEntity& entity) { return worldDraw_ && entity.worldDraw(worldDraw_); }

void Grid_sketch_wordlDraw::setColor(const ZcCmEntityColor& colour) {
  if (worldDraw_) worldDraw_->subEntityTraits().setTrueColor(colour);
}

bool Grid_sketch_wordlDraw::arc(const ZcGePoint3d& start, const ZcGePoint3d& middle, const ZcGePoint3d& end) {
  // The world draw takes the three points; the angles are the host's to find.
  ZcGePoint3d centre;
  double radius = 0.0;
  const ArcShape shape = arcCentre(start, middle, end, centre, radius);
  if (shape != ArcShape::kArc) return drawChordInstead(*this, shape, start, middle, end);
  return worldDraw_ && worldDraw_->geometry().circularArc(start, middle, end, kZcGiArcSimple);
}

// ---------------------------------------------------------------- entities

Grid_sketch_entity::~Grid_sketch_entity() = default;

bool Grid_sketch_entity::deliver(ZcDbEntity* entity) {
  if (!entity) return false;
  entitySet_.append(entity);
  return true;
}

ZcCmColor Grid_sketch_entity::defaultColor() { return gDefaultColor; }

bool Grid_sketch_entity::polyline(ZcGePoint3dArray& points) {
  if (points.isEmpty() || !allFinite(points)) return false;
  return deliver(buildPolyline(points, entityColour()));
}

void Grid_sketch_entity::setColor(const ZcCmEntityColor&) {}

bool Grid_sketch_entity::arc(const ZcGePoint3d& start, const ZcGePoint3d& middle, const ZcGePoint3d& end) {
  ArcFrame frame;
  const ArcShape shape = arcFrame(start, middle, end, frame);
  if (shape != ArcShape::kArc) return drawChordInstead(*this, shape, start, middle, end);
  auto* arc = new ZcDbArc(frame.centre, frame.radius, frame.startAngle, frame.endAngle);
  arc->setDatabaseDefaults();
  arc->setColor(*entityColour(), true);
  return deliver(arc);
}
