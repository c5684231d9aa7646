// The circle record (a centre and a radius) with the constructions the
// garments and the other helpers need: intersections of two circles and of a
// line with a circle, the tangent from a point, the outer common tangent of
// two circles, circles of a given radius touching lines and circles, and an
// outline polygon. Lines are UIGe_Segment records standing for unbounded
// lines. A construction without a solution answers false and leaves its
// outputs untouched unless its line says otherwise; none ever hands back a
// point that is not made of finite numbers.
#pragma once

#include "zcdb.h"

#include <utility>

#include "uige.h"
#include "zcarray.h"
#include "zcge.h"

class UIGe_Circle {
 public:
  // Radius -1 (no circle yet), centre at the origin.
  UIGe_Circle();
  UIGe_Circle(const ZcGePoint3d& centre_, double radius_);
  UIGe_Circle(UIGe_Point point, double radius_);
  UIGe_Circle(const UIGe_Circle& other);
  UIGe_Circle& operator=(const UIGe_Circle& other);
  // Owns nothing.
  virtual ~UIGe_Circle();

  // The intersections of this circle (A) with B, as new heap points the
  // caller owns and deletes. False for concentric circles (centres closer than
  // 1e-9), circles apart, one circle inside the other, or a circle without a
  // radius. Circles that touch give one point, through point1 only. Of two
  // points the first lies to the right of the direction from A's centre to
  // B's, the second to the left. The points take the z of B's centre.
  bool intersect(const UIGe_Circle& other, ZcGePoint3d*& point1, ZcGePoint3d*& point2) const;
  // The same, written into two existing points (only the first on touching).
  bool intersectInto(const UIGe_Circle& other, ZcGePoint3d& point1, ZcGePoint3d& point2) const;
  // The same, answering how many points were written (0, 1 or 2).
  int intersectionsInto(const UIGe_Circle& other, ZcGePoint3d& point1, ZcGePoint3d& point2) const;

  // Sets the centre so that the circle (of its radius) touches both lines on
  // P's side; false (unchanged) when the offset lines are parallel or P lies
  // on one of the lines.
  bool fitBetweenLines(const UIGe_Segment& lineA, const UIGe_Segment& lineB, const ZcGePoint3d& sidePoint);
  // Radius r and the centre so that the circle touches line A on P's side and
  // C from outside, of the two solutions the one nearer P; false (unchanged)
  // when there is none.
  bool fitLineAndCircle(const UIGe_Segment& lineA, UIGe_Circle circle, double r, const ZcGePoint3d& sidePoint);
  // Radius r and the centre so that the circle touches line A on P's side and
  // passes through P, of the two solutions the one nearer Q. When there is no
  // solution the centre is P (the origin for a P that is not finite) and the
  // result is false.
  bool fitLineThroughPoint(const UIGe_Segment& lineA, const ZcGePoint3d& point, double r,
                           const ZcGePoint3d& reference);
  // Appends 101 points of the circle, from angle 0 in steps of 2 pi / 100
  // (the last repeats the first up to rounding).
  void appendOutline(ZcArray<ZcGePoint2d>& points) const;
  // Adds a circle entity with this centre and radius to model space of the
  // working drawing and hands back its id; a circle that cannot be added is
  // deleted. (Defined in the plug-in frame, beside the drawing-database
  // operations it uses.)
  Zcad::ErrorStatus addToModelSpace(ZcDbObjectId& id) const;

  double radius;
  ZcGePoint3d centre;
};

// The intersection of the unbounded line with the circle nearer the
// reference (equal distances: the one at o - m from the line's start toward
// the foot of the centre); the foot itself when the line touches the circle
// within 1e-9. False (out untouched) when the line misses the circle or has
// no direction.
bool lineCircleIntersection(const UIGe_Segment& line, UIGe_Circle circle, ZcGePoint3d& out,
                            const ZcGePoint3d& reference);
// The same, written into the point the pointer designates (false for null).
bool lineCircleIntersectionInto(const UIGe_Segment& line, UIGe_Circle circle, ZcGePoint3d* out,
                                const ZcGePoint3d& reference);

// The segment from P to the point where a tangent from P touches the circle,
// of the two the one nearer the reference (equal distances: the second, at
// the angle toward the centre minus the half opening). False (out untouched)
// when P lies inside the circle, where there is no tangent.
bool tangentFromPoint(UIGe_Segment& out, const UIGe_Circle& circle, const ZcGePoint3d& point,
                      const ZcGePoint3d& reference);

// The outer common tangent of the two circles, from its touching point on the
// smaller circle (circle 2 on equal radii) to the one on the larger; of the
// two (mirror images in the line of the centres) the one whose touching point
// on the smaller circle is nearer the reference, the mirrored one on equal
// distances. When one circle lies inside the other (or touches it from
// inside) out is the segment from the smaller circle's centre to the larger
// one's and the result is false; for circles that are not finite it is the
// segment from the origin to the origin.
bool externalTangent(UIGe_Segment& out, UIGe_Circle circle1, UIGe_Circle circle2, const ZcGePoint3d& reference);
// The two touching points of externalTangent: first on the smaller circle.
std::pair<ZcGePoint3d, ZcGePoint3d> externalTangentPoints(const UIGe_Circle& circle1, const UIGe_Circle& circle2,
                                                          const ZcGePoint3d& reference);

// out = the circle with C's centre and the radius C.radius + x.
void enlargedCircle(const UIGe_Circle& circle, double x, UIGe_Circle& out);
// The point of the circle in the direction of P: pointTowards(centre, P, radius).
void pointOnCircleToward(const UIGe_Circle& circle, const ZcGePoint3d& point, ZcGePoint3d& out);
