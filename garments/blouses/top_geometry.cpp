/*
 * Reduces 3D points to flat circles and lines, intersects those and lifts the results back into
 * 3D. No state is kept between calls, so the order of calls does not matter. The dart is found in
 * two stages: a middle point on the armhole circle first, then the cut around it, with an empty
 * optional for failure.
 */
#include "top_geometry.h"

#include <cmath>

#include "geometry.h"

ZcGePoint3d circleMeetsHorizontal(const GridCalculator& calculator, const ZcGePoint3d& centre, double radius,
                                  const ZcGePoint3d& level, const ZcGePoint3d& reference) {
  return calculator.arcLineIntersection(circleAbout(centre, radius),
                                        lineThrough(level, level + ZcGeVector3d(1.0, 0.0, 0.0)), reference);
}

std::optional<DartEnds> dartEnds(const ZcGePoint3d& centre, double radius, const ZcGePoint3d& from,
                                 const ZcGePoint3d& towards, double width) {
  const ZcGeCircArc2d armhole = circleAbout(centre, radius);
  int count = 0;
  ZcGePoint2d first;
  ZcGePoint2d second;
  const ZcGeLine2d line = lineThrough(from, towards);
  ZcGePoint2d middle;
  if (armhole.intersectWith(line, count, first, second) && count >= 1) {
    middle = count == 1 || second.distanceTo(xy(from)) > first.distanceTo(xy(from)) ? first : second;
  } else {
    // A line that misses the circle: the circle's point nearest the line.
    const ZcGeVector2d along = line.direction();
    // Written as a negated comparison so that a NaN length is refused along with a zero one,
    // before the division below.
    if (!(along.lengthSqrd() > 0.0)) return std::nullopt;
    // Dividing by the squared length gives the perpendicular foot even when the direction is not
    // of unit length.
    const ZcGePoint2d foot =
        line.pointOnLine() + along * ((armhole.center() - line.pointOnLine()).dotProduct(along) / along.lengthSqrd());
    const ZcGeVector2d out = foot - armhole.center();
    if (!(out.length() > ZcGeContext::gTol.equalPoint() && std::isfinite(out.length()))) return std::nullopt;
    middle = armhole.center() + out.normal() * armhole.radius();
  }
  if (!(width > ZcGeContext::gTol.equalPoint())) {
    // A dart of no width is closed: both ends on its middle point.
    return DartEnds{pointFromXY(middle), pointFromXY(middle)};
  }
  // Half the width is measured straight from the middle, so radius 10 and width 2 give ends about
  // 1.9975 apart.
  if (!ZcGeCircArc2d(middle, 0.5 * width).intersectWith(armhole, count, first, second) || count < 1) {
    return std::nullopt;
  }
  if (count == 1) return DartEnds{pointFromXY(first), pointFromXY(first)};  // circles that touch
  const bool firstIsUpper = first.y > second.y;
  return DartEnds{pointFromXY(firstIsUpper ? first : second), pointFromXY(firstIsUpper ? second : first)};
}

double drawnArcLength(const ArcCalculator& arc, const ZcGePoint3d& a, const ZcGePoint3d& b) {
  return curveLengthBetween(ZcGeCircArc2d(xy(a), xy(arc.shorterMidPoint()), xy(b)), a, b);
}

ZcGeMatrix3d turnAbout(const ZcGePoint3d& pivot, const ZcGePoint3d& from, const ZcGePoint3d& to) {
  // The difference may be a full turn off, which leaves the rotation unchanged: -340 degrees turns
  // like 20.
  const double angle = angleXY(pivot, to) - angleXY(pivot, from);
  return ZcGeMatrix3d::rotation(angle, ZcGeVector3d::kZAxis, pivot);
}

double FitCurve::length() const { return SplineHolder(fitPoints.points(), startTangent, endTangent).length(); }
