// Curves of the host geometry: 2D linear entities and circular arcs,
// the 3D circular arc through three points and the 3D line.
//
// Parameters. A linear entity's parameter t gives pointOnLine() + t *
// direction(), with the direction as constructed (p2 - p1 for the
// two-point forms, so t = 0 at p1 and t = 1 at p2). A circular arc's
// parameter is the angle in radians measured from its reference vector,
// counter-clockwise (clockwise for a clockwise arc); the arc covers the
// parameters [startAng, endAng]. A full circle built from a centre and a
// radius has reference vector X, start 0 and end 2 pi.
//
// Intersections report success, the number of points (0, 1 or 2) and the
// points themselves. The order of two points is fixed:
//  - arc with arc: the first point lies to the right of the direction from
//    this arc's centre to the other arc's centre, the second to the left;
//  - arc with a linear entity: in the order of the line's parameter (the
//    first point is the one met first going along the line's direction).
// When the figures touch within the tolerance's equal-point value, exactly
// one point is reported. The result is true when at least one point is
// reported; coincident circles report no point. Bounded arcs, rays and
// segments report only points that lie on them (within the tolerance).
// A circle with a negative radius, a degenerate arc and a linear entity
// without a direction meet nothing. Of two tangent figures the reported
// point is the foot on the line of centres (arc with arc) or the foot of
// the centre on the line (arc with a linear entity).
#pragma once

#include "zcge.h"

class ZcGeEntity2d {
 public:
  virtual ~ZcGeEntity2d() = default;
};

class ZcGeCurve2d : public ZcGeEntity2d {
 public:
  virtual double paramOf(const ZcGePoint2d& point, const ZcGeTol& tol = ZcGeContext::gTol) const = 0;
  virtual ZcGePoint2d evalPoint(double param) const = 0;
  // The length of the curve between two parameters (never negative).
  virtual double length(double fromParam, double toParam, double tol = ZcGeContext::gTol.equalPoint()) const = 0;
  virtual bool isOn(const ZcGePoint2d& point, const ZcGeTol& tol = ZcGeContext::gTol) const = 0;
};

class ZcGeLinearEnt2d : public ZcGeCurve2d {
 public:
  enum class Kind { kLine, kRay, kSegment };

  ZcGePoint2d pointOnLine() const { return origin_; }
  ZcGeVector2d direction() const { return direction_; }
  Kind kind() const { return kind_; }
  bool isParallelTo(const ZcGeLinearEnt2d& other, const ZcGeTol& tol = ZcGeContext::gTol) const;
  // Intersection of the two linear entities (bounded ones only within their bounds).
  bool intersectWith(const ZcGeLinearEnt2d& other, ZcGePoint2d& point, const ZcGeTol& tol = ZcGeContext::gTol) const;

  double paramOf(const ZcGePoint2d& point, const ZcGeTol& tol = ZcGeContext::gTol) const override;
  ZcGePoint2d evalPoint(double param) const override { return origin_ + direction_ * param; }
  double length(double fromParam, double toParam, double tol = ZcGeContext::gTol.equalPoint()) const override;
  bool isOn(const ZcGePoint2d& point, const ZcGeTol& tol = ZcGeContext::gTol) const override;
  // Whether the parameter lies within the entity's bounds (with a tolerance
  // in parameter units).
  bool containsParam(double t, double paramTol) const;

 protected:
  ZcGeLinearEnt2d(Kind kind, const ZcGePoint2d& origin, const ZcGeVector2d& direction)
      : kind_(kind), origin_(origin), direction_(direction) {}

  Kind kind_;
  ZcGePoint2d origin_;
  ZcGeVector2d direction_;
};

class ZcGeLine2d : public ZcGeLinearEnt2d {
 public:
  ZcGeLine2d() : ZcGeLinearEnt2d(Kind::kLine, ZcGePoint2d::kOrigin, ZcGeVector2d::kXAxis) {}
  ZcGeLine2d(const ZcGePoint2d& p1, const ZcGePoint2d& p2) : ZcGeLinearEnt2d(Kind::kLine, p1, p2 - p1) {}
  ZcGeLine2d(const ZcGePoint2d& point, const ZcGeVector2d& direction) : ZcGeLinearEnt2d(Kind::kLine, point, direction) {}
  ZcGeLine2d& set(const ZcGePoint2d& p1, const ZcGePoint2d& p2) { origin_ = p1; direction_ = p2 - p1; return *this; }
  ZcGeLine2d& set(const ZcGePoint2d& point, const ZcGeVector2d& direction) { origin_ = point; direction_ = direction; return *this; }

  static const ZcGeLine2d kXAxis;
  static const ZcGeLine2d kYAxis;
};

class ZcGeRay2d : public ZcGeLinearEnt2d {
 public:
  ZcGeRay2d() : ZcGeLinearEnt2d(Kind::kRay, ZcGePoint2d::kOrigin, ZcGeVector2d::kXAxis) {}
  ZcGeRay2d(const ZcGePoint2d& p1, const ZcGePoint2d& p2) : ZcGeLinearEnt2d(Kind::kRay, p1, p2 - p1) {}
  ZcGeRay2d(const ZcGePoint2d& point, const ZcGeVector2d& direction) : ZcGeLinearEnt2d(Kind::kRay, point, direction) {}
};

class ZcGeLineSeg2d : public ZcGeLinearEnt2d {
 public:
  ZcGeLineSeg2d() : ZcGeLinearEnt2d(Kind::kSegment, ZcGePoint2d::kOrigin, ZcGeVector2d::kXAxis) {}
  ZcGeLineSeg2d(const ZcGePoint2d& p1, const ZcGePoint2d& p2) : ZcGeLinearEnt2d(Kind::kSegment, p1, p2 - p1) {}
  ZcGeLineSeg2d& set(const ZcGePoint2d& p1, const ZcGePoint2d& p2) { origin_ = p1; direction_ = p2 - p1; return *this; }
  ZcGePoint2d startPoint() const { return origin_; }
  ZcGePoint2d endPoint() const { return origin_ + direction_; }
  ZcGePoint2d midPoint() const { return origin_ + direction_ * 0.5; }
};

class ZcGeCircArc2d : public ZcGeCurve2d {
 public:
  // The unit circle about the origin.
  ZcGeCircArc2d() = default;
  // A full circle.
  ZcGeCircArc2d(const ZcGePoint2d& center, double radius);
  // A bounded arc from startAngle to endAngle (endAngle greater than
  // startAngle, at most a full turn more), measured from refVec. The angles
  // are kept as given; an end below the start is taken one turn on, a span
  // of more than a full turn as the full circle. A zero refVec means X.
  ZcGeCircArc2d(const ZcGePoint2d& center, double radius, double startAngle, double endAngle,
                const ZcGeVector2d& refVec = ZcGeVector2d::kXAxis, bool isClockWise = false);
  // The arc from startPoint through point to endPoint. Three points on one
  // line (or coincident ones) give a degenerate arc of radius 0 about
  // startPoint; isDegenerate() tells. The reference vector is X. A
  // counter-clockwise arc starts at the angle of startPoint and ends at
  // that plus the counter-clockwise sweep to endPoint; a clockwise one
  // (the points turn clockwise) measures both angles clockwise from X.
  ZcGeCircArc2d(const ZcGePoint2d& startPoint, const ZcGePoint2d& point, const ZcGePoint2d& endPoint);

  ZcGePoint2d center() const { return center_; }
  double radius() const { return radius_; }
  double startAng() const { return startAng_; }
  double endAng() const { return endAng_; }
  ZcGeVector2d refVec() const { return refVec_; }
  bool isClockWise() const { return clockWise_; }
  bool isClosed(const ZcGeTol& tol = ZcGeContext::gTol) const;
  bool isDegenerate() const { return degenerate_; }
  ZcGePoint2d startPoint() const { return evalPoint(startAng_); }
  ZcGePoint2d endPoint() const { return evalPoint(endAng_); }

  ZcGeCircArc2d& setCenter(const ZcGePoint2d& c) { center_ = c; return *this; }
  ZcGeCircArc2d& setRadius(double r) { radius_ = r; return *this; }
  ZcGeCircArc2d& setAngles(double startAngle, double endAngle);
  // Makes this the full counter-clockwise circle about center.
  ZcGeCircArc2d& set(const ZcGePoint2d& center, double radius);

  bool intersectWith(const ZcGeCircArc2d& other, int& numInt, ZcGePoint2d& p1, ZcGePoint2d& p2,
                     const ZcGeTol& tol = ZcGeContext::gTol) const;
  bool intersectWith(const ZcGeLinearEnt2d& line, int& numInt, ZcGePoint2d& p1, ZcGePoint2d& p2,
                     const ZcGeTol& tol = ZcGeContext::gTol) const;

  // The parameter of the point's direction from the centre, in
  // [startAng, startAng + 2 pi) (a point just short of the start within the
  // tolerance counts as the start).
  double paramOf(const ZcGePoint2d& point, const ZcGeTol& tol = ZcGeContext::gTol) const override;
  ZcGePoint2d evalPoint(double param) const override;
  double length(double fromParam, double toParam, double tol = ZcGeContext::gTol.equalPoint()) const override;
  bool isOn(const ZcGePoint2d& point, const ZcGeTol& tol = ZcGeContext::gTol) const override;

 private:
  bool paramOnArc(const ZcGePoint2d& point, const ZcGeTol& tol) const;

  ZcGePoint2d center_;
  double radius_ = 1.0;
  double startAng_ = 0.0;
  double endAng_ = 6.283185307179586;
  ZcGeVector2d refVec_ = ZcGeVector2d::kXAxis;
  bool clockWise_ = false;
  bool degenerate_ = false;
};

class ZcGeLinearEnt3d {
 public:
  virtual ~ZcGeLinearEnt3d() = default;
  ZcGePoint3d pointOnLine() const { return origin_; }
  ZcGeVector3d direction() const { return direction_; }
  bool isParallelTo(const ZcGeLinearEnt3d& other, const ZcGeTol& tol = ZcGeContext::gTol) const;
  // The point where the two unbounded lines meet: false when they are
  // parallel (or one has no direction) or pass each other at a distance
  // greater than the tolerance's equal-point value.
  bool intersectWith(const ZcGeLinearEnt3d& other, ZcGePoint3d& point, const ZcGeTol& tol = ZcGeContext::gTol) const;
  // The point reported is the one on this line (its z follows this line).
  ZcGePoint3d closestPointTo(const ZcGePoint3d& point) const;

 protected:
  ZcGeLinearEnt3d(const ZcGePoint3d& origin, const ZcGeVector3d& direction) : origin_(origin), direction_(direction) {}
  ZcGePoint3d origin_;
  ZcGeVector3d direction_;
};

class ZcGeLine3d : public ZcGeLinearEnt3d {
 public:
  ZcGeLine3d() : ZcGeLinearEnt3d(ZcGePoint3d::kOrigin, ZcGeVector3d::kXAxis) {}
  ZcGeLine3d(const ZcGePoint3d& p1, const ZcGePoint3d& p2) : ZcGeLinearEnt3d(p1, p2 - p1) {}
  ZcGeLine3d(const ZcGePoint3d& point, const ZcGeVector3d& direction) : ZcGeLinearEnt3d(point, direction) {}
  ZcGeLine3d& set(const ZcGePoint3d& p1, const ZcGePoint3d& p2) { origin_ = p1; direction_ = p2 - p1; return *this; }
};

// A circular arc in space. Built from three points it runs from the first
// through the second to the third, counter-clockwise about its normal
// (normal = (p2 - p1) x (p3 - p2), normalised); its reference vector points
// from the centre to the first point, so its start angle is 0. Three
// points on one line give a degenerate arc of radius 0 centred on p1.
// Intersections follow the rules at the top of this file, taken in the
// arc's plane (seen from the side its normal points to); arcs in different
// planes are not intersected (false).
class ZcGeCircArc3d {
 public:
  ZcGeCircArc3d() = default;
  // A full circle; its reference vector is X when the normal is along Z,
  // else Z x normal (normalised). A zero normal means Z.
  ZcGeCircArc3d(const ZcGePoint3d& center, const ZcGeVector3d& normal, double radius);
  ZcGeCircArc3d(const ZcGePoint3d& startPoint, const ZcGePoint3d& point, const ZcGePoint3d& endPoint);

  ZcGePoint3d center() const { return center_; }
  double radius() const { return radius_; }
  ZcGeVector3d normal() const { return normal_; }
  ZcGeVector3d refVec() const { return refVec_; }
  double startAng() const { return startAng_; }
  double endAng() const { return endAng_; }
  bool isDegenerate() const { return degenerate_; }
  ZcGePoint3d startPoint() const { return evalPoint(startAng_); }
  ZcGePoint3d endPoint() const { return evalPoint(endAng_); }
  ZcGePoint3d evalPoint(double param) const;
  bool isOn(const ZcGePoint3d& point, const ZcGeTol& tol = ZcGeContext::gTol) const;

  bool intersectWith(const ZcGeCircArc3d& other, int& numInt, ZcGePoint3d& p1, ZcGePoint3d& p2,
                     const ZcGeTol& tol = ZcGeContext::gTol) const;
  bool intersectWith(const ZcGeLinearEnt3d& line, int& numInt, ZcGePoint3d& p1, ZcGePoint3d& p2,
                     const ZcGeTol& tol = ZcGeContext::gTol) const;

 private:
  // The parameter of a point of the plane in [startAng, startAng + 2 pi), and
  // whether it lies within the arc's parameters.
  double paramOf(const ZcGePoint3d& point, const ZcGeTol& tol) const;
  bool paramOnArc(const ZcGePoint3d& point, const ZcGeTol& tol) const;

  ZcGePoint3d center_;
  ZcGeVector3d normal_ = ZcGeVector3d::kZAxis;
  ZcGeVector3d refVec_ = ZcGeVector3d::kXAxis;
  double radius_ = 1.0;
  double startAng_ = 0.0;
  double endAng_ = 6.283185307179586;
  bool degenerate_ = false;
};
