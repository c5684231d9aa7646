// Small geometric records: a point with a virtual destructor, a segment (or
// the unbounded line through its two points) and an arc given by centre,
// start and end, with the intersection, offset and centre constructions the
// garments and the drawing helpers use.
#pragma once

#include "zcdb.h"

#include <optional>

#include "zcge.h"

class UIGe_Point {
 public:
  UIGe_Point(double x_ = 0.0, double y_ = 0.0, double z_ = 0.0) : x(x_), y(y_), z(z_) {}
  explicit UIGe_Point(const ZcGePoint3d& p) : x(p.x), y(p.y), z(p.z) {}
  UIGe_Point(const UIGe_Point& other) = default;
  UIGe_Point& operator=(const UIGe_Point& other);
  // Owns nothing.
  virtual ~UIGe_Point();

  void set(double x_, double y_, double z_);
  void assignCoordinates(const UIGe_Point& other);
  ZcGePoint3d toPoint3d() const { return {x, y, z}; }

  double x;
  double y;
  double z;
};

// start, end; the segment between them or the line through them.
struct UIGe_Segment {
  ZcGePoint3d start;
  ZcGePoint3d end;
};

// Both points become the origin.
UIGe_Segment& clearPointPair(UIGe_Segment& segment);
// Clears, then sets both points.
UIGe_Segment& makeSegment(UIGe_Segment& segment, const ZcGePoint3d& start, const ZcGePoint3d& end);
UIGe_Segment& copySegment(UIGe_Segment& segment, const UIGe_Segment& other);
UIGe_Segment& assignPointPair(UIGe_Segment& destination, const UIGe_Segment& source);
// Sets both points; true.
bool setSegment(UIGe_Segment& segment, const ZcGePoint3d& start, const ZcGePoint3d& end);
void destroySegment(UIGe_Segment& segment);
void setStartX(UIGe_Segment& segment, double value);
void setStartY(UIGe_Segment& segment, double value);
void setStartZ(UIGe_Segment& segment, double value);
void setEndX(UIGe_Segment& segment, double value);
void setEndY(UIGe_Segment& segment, double value);
void setEndZ(UIGe_Segment& segment, double value);
double segmentLength(const UIGe_Segment& segment);
// slope = dy / dx (0 when dx is exactly 0), intercept = start.y - slope *
// start.x; returns the intercept.
double slopeIntercept(const UIGe_Segment& segment, double& slope, double& intercept);

// An end shared by the two segments (3D distance below 1e-11): s1.start when
// it meets either end of s2, else s1.end when it does.
std::optional<ZcGePoint3d> sharedEndPoint(const UIGe_Segment& s1, const UIGe_Segment& s2);
// The meeting point of the two unbounded lines in the XY plane, its z on the
// first line; a shared end first; none for parallel lines (determinant not
// above 1e-11 in size).
std::optional<ZcGePoint3d> intersectLines(const UIGe_Segment& s1, const UIGe_Segment& s2);
// The same answers handed back as a new heap point that the caller owns and
// deletes; false, with the pointer untouched, when there is none.
bool sharedEndPoint(const UIGe_Segment& s1, const UIGe_Segment& s2, ZcGePoint3d*& point);
bool intersectLines(const UIGe_Segment& s1, const UIGe_Segment& s2, ZcGePoint3d*& point);
bool intersectLinesCopy(const UIGe_Segment& s1, const UIGe_Segment& s2, ZcGePoint3d*& point);

// out = (the midpoint, the midpoint + the unit perpendicular of end - start); true.
bool perpendicularBisector(const UIGe_Segment& segment, UIGe_Segment& out);
// out = (P, P + the unit perpendicular of end - start); true.
bool perpendicularAt(const UIGe_Segment& segment, const ZcGePoint3d& P, UIGe_Segment& out);
// The segment moved by d times the (not normalised) perpendicular of end - start.
void offsetBy(const UIGe_Segment& segment, double d, UIGe_Segment& out);
// The segment moved by d perpendicular to itself toward P (away for a
// negative d). When P lies on the segment's line there is no side to move
// to: out is the segment unmoved and the result is false.
bool offsetTowards(const UIGe_Segment& segment, double d, const ZcGePoint3d& P, UIGe_Segment& out);
bool isWithinSegmentSpan(const UIGe_Segment& segment, const ZcGePoint3d& P);
void footOnLine(const UIGe_Segment& segment, const ZcGePoint3d& P, ZcGePoint3d& out);
// True when P lies within 1e-6 of its foot on the line.
bool isOnLine(const ZcGePoint3d& P, const UIGe_Segment& segment);
// Adds a line from start to end to the current space of the working drawing
// and hands back its id; the status of the database operation. (Defined in
// the plug-in frame, beside the drawing-database operations it uses.)
Zcad::ErrorStatus addSegmentToCurrentSpace(const UIGe_Segment& segment, ZcDbObjectId& id);

// The arc from start to end around centre; its radius is |centre start|.
class UIGe_Arc {
 public:
  UIGe_Arc() = default;
  UIGe_Arc(const UIGe_Arc& other) = default;
  UIGe_Arc& operator=(const UIGe_Arc& other) = default;
  // The arc through the three points, from p1 to p3; all three members at
  // the origin when the points give no centre.
  UIGe_Arc(const ZcGePoint3d& p1, const ZcGePoint3d& p2, const ZcGePoint3d& p3);

  double radius() const;

  UIGe_Point centre;
  UIGe_Point start;
  UIGe_Point end;
};

void destroyPointTriple(UIGe_Arc& arc);

// The centre of the circle through A and B whose tangent at A runs along the
// direction from A to C; A when there is none (C on the line AB, or C at A).
ZcGePoint3d circleCentreFrom3Points(const ZcGePoint3d& A, const ZcGePoint3d& B, const ZcGePoint3d& C);
ZcGePoint3d& circleCentreFrom3Points(ZcGePoint3d& out, const ZcGePoint3d& A, const ZcGePoint3d& B, const ZcGePoint3d& C);
// The same construction under the name the garments use.
ZcGePoint3d tangentCircleCentre(const ZcGePoint3d& A, const ZcGePoint3d& B, const ZcGePoint3d& Q);
// The middle of the arc of that circle from A to B on the chord's side of
// the centre. For a half circle (the centre on the chord) it is the middle
// of the half that leaves A toward C.
ZcGePoint3d arcMidPoint(const ZcGePoint3d& A, const ZcGePoint3d& B, const ZcGePoint3d& C);
ZcGePoint3d& arcMidPoint(ZcGePoint3d& out, const ZcGePoint3d& A, const ZcGePoint3d& B, const ZcGePoint3d& C);
// The arc from start to end that leaves start toward the tangent point.
UIGe_Arc makeArcThreePoints(const ZcGePoint3d& start, const ZcGePoint3d& end, const ZcGePoint3d& tangentPoint);
UIGe_Arc& makeArcThreePoints(UIGe_Arc& out, const ZcGePoint3d& start, const ZcGePoint3d& end, const ZcGePoint3d& tangentPoint);
