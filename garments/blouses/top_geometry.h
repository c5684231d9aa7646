// Plane geometry that the tops' constructions and drawings share: the X and
// Y of a point, full circles and unbounded lines through points, the point
// where a circle meets a horizontal, the length of an arc as the drawing
// shows it, the two ends of a dart cut into an armhole circle and the turn
// that closes it, and curves described once for both the construction that
// measures them and the sketch that draws them.
//
// Everything here works in the drawing plane: a point found on a circle or a
// line has Z 0.
#pragma once

#include <optional>

#include "arc_tools.h"
#include "grid_calculator.h"
#include "point_list.h"
#include "zcge.h"
#include "zcgearrays.h"
#include "zcgecurves.h"

// The X and Y of the point.
inline ZcGePoint2d xy(const ZcGePoint3d& p) { return {p.x, p.y}; }

// The full circle about the centre.
inline ZcGeCircArc2d circleAbout(const ZcGePoint3d& centre, double radius) { return {xy(centre), radius}; }

// The unbounded line through the two points.
inline ZcGeLine2d lineThrough(const ZcGePoint3d& a, const ZcGePoint3d& b) { return {xy(a), xy(b)}; }

// Where the circle about the centre meets the horizontal through the level
// point (GridCalculator::arcLineIntersection): of two meetings the one nearer
// the reference, the reference itself when they do not meet.
ZcGePoint3d circleMeetsHorizontal(const GridCalculator& calculator, const ZcGePoint3d& centre, double radius,
                                  const ZcGePoint3d& level, const ZcGePoint3d& reference);

// The two ends of a dart cut into an armhole circle.
struct DartEnds {
  ZcGePoint3d upper;
  ZcGePoint3d lower;
};

// The dart of the width about the point where the line from `from` through
// `towards` meets the circle about the centre (of two meetings the one nearer
// `from`, the second on equal distance): the two points where the circle of
// half the width about that point cuts the armhole circle, the one with the
// greater Y as the upper end (on equal Y the second the host reports). A
// line that misses the circle takes the circle's point nearest the line as
// the middle; a dart of no width (or circles that only touch) has both ends
// on one point. None when there is no circle to cut or the two circles do
// not meet.
std::optional<DartEnds> dartEnds(const ZcGePoint3d& centre, double radius, const ZcGePoint3d& from,
                                 const ZcGePoint3d& towards, double width);

// The length from a to b of the arc on the circle of the arc calculator that
// the drawing shows (a tangent or bulge arc between the two points): the
// shorter way round, measured on the three-point arc through its middle
// (ArcCalculator::shorterMidPoint). On the full circle, from the parameter of
// one point to that of the other, the length would run the long way round
// whenever the circle's zero direction lay between them.
double drawnArcLength(const ArcCalculator& arc, const ZcGePoint3d& a, const ZcGePoint3d& b);

// The turn about the Z axis through the pivot that carries the direction
// from the pivot to `from` onto the direction to `to` (angleXY); the identity
// when the two directions agree.
ZcGeMatrix3d turnAbout(const ZcGePoint3d& pivot, const ZcGePoint3d& from, const ZcGePoint3d& to);

// A curve of a top through fit points with its two end tangents (not made
// unit): the construction measures it and the sketch draws it from this one
// description, so that the length is that of the drawn curve.
struct FitCurve {
  PointList fitPoints;
  ZcGeVector3d startTangent;
  ZcGeVector3d endTangent;

  // The length of the host's fit spline through it (order 4, fit tolerance
  // 0; SplineHolder); 0 when the host makes none.
  double length() const;
};
