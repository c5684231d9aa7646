/*
 * Computes the plane constructions of the sketches: intersections, perpendiculars and offsets of
 * segments, and arcs given by points or a tangent. The intersection functions work out their
 * answer as an optional, and the overloads with a pointer parameter only wrap that answer in a
 * newly allocated point. A tangent arc passes through three steps: circleCentreFrom3Points finds
 * the centre, arcMidPoint a point on the arc, and the UIGe_Arc constructor rebuilds the circle
 * from start, that point and end. Nothing is kept between calls; the host's global tolerance
 * decides several of the degenerate cases.
 */
#include "uige.h"

#include <cmath>
#include <memory>

#include "geometry.h"
#include "zcgecurves.h"

// ---------------------------------------------------------------- UIGe_Point

UIGe_Point& UIGe_Point::operator=(const UIGe_Point& other) {
  if (this != &other) assignCoordinates(other);
  return *this;
}

UIGe_Point::~UIGe_Point() = default;

void UIGe_Point::set(double x_, double y_, double z_) {
  x = x_;
  y = y_;
  z = z_;
}

void UIGe_Point::assignCoordinates(const UIGe_Point& other) { set(other.x, other.y, other.z); }

// ---------------------------------------------------------------- UIGe_Segment

namespace {

constexpr double kSharedEndTolerance = 1e-11;
constexpr double kParallelTolerance = 1e-11;

// The host's perpendicular of the segment's direction, normalised with the
// global tolerance.
ZcGeVector3d unitPerpendicular(const UIGe_Segment& segment) {
  ZcGeVector3d n = (segment.end - segment.start).perpVector();
  n.normalize(ZcGeContext::gTol);
  return n;
}

// On success the caller owns the new point and must delete it. Without an answer the pointer keeps
// its old value, so it must be initialised before it is tested; a point it held earlier is not
// released.
bool handBack(const std::optional<ZcGePoint3d>& answer, ZcGePoint3d*& point) {
  if (!answer) return false;
  point = new ZcGePoint3d(*answer);
  return true;
}

}  // namespace

UIGe_Segment& clearPointPair(UIGe_Segment& segment) {
  segment.start.set(0.0, 0.0, 0.0);
  segment.end.set(0.0, 0.0, 0.0);
  return segment;
}

UIGe_Segment& makeSegment(UIGe_Segment& segment, const ZcGePoint3d& start, const ZcGePoint3d& end) {
  const UIGe_Segment made{start, end};  // start or end may be a point of the segment itself
  clearPointPair(segment);
  segment = made;
  return segment;
}

UIGe_Segment& copySegment(UIGe_Segment& segment, const UIGe_Segment& other) { return assignPointPair(segment, other); }

UIGe_Segment& assignPointPair(UIGe_Segment& destination, const UIGe_Segment& source) {
  if (&destination != &source) destination = source;
  return destination;
}

// The new pair is complete before it is assigned, so start and end may refer to points of the
// segment itself.
bool setSegment(UIGe_Segment& segment, const ZcGePoint3d& start, const ZcGePoint3d& end) {
  segment = UIGe_Segment{start, end};
  return true;
}

void destroySegment(UIGe_Segment&) {}

void setStartX(UIGe_Segment& segment, double value) { segment.start.x = value; }
void setStartY(UIGe_Segment& segment, double value) { segment.start.y = value; }
void setStartZ(UIGe_Segment& segment, double value) { segment.start.z = value; }
void setEndX(UIGe_Segment& segment, double value) { segment.end.x = value; }
void setEndY(UIGe_Segment& segment, double value) { segment.end.y = value; }
void setEndZ(UIGe_Segment& segment, double value) { segment.end.z = value; }

double segmentLength(const UIGe_Segment& segment) { return segment.start.distanceTo(segment.end); }

// A segment with dx exactly 0 answers slope 0 and the start's y as intercept, the same as a
// horizontal one, so callers must tell vertical segments apart themselves. Example: (2,1) to (4,5)
// gives slope 2 and intercept 1 - 2 * 2 = -3.
double slopeIntercept(const UIGe_Segment& segment, double& slope, double& intercept) {
  const double dx = segment.end.x - segment.start.x;
  slope = dx == 0.0 ? 0.0 : (segment.end.y - segment.start.y) / dx;
  intercept = segment.start.y - slope * segment.start.x;
  return intercept;
}

// The answer is the first segment's own point, its start tested before its end, so two segments
// with both ends in common answer s1.start.
std::optional<ZcGePoint3d> sharedEndPoint(const UIGe_Segment& s1, const UIGe_Segment& s2) {
  if (s1.start.distanceTo(s2.start) < kSharedEndTolerance || s1.start.distanceTo(s2.end) < kSharedEndTolerance) {
    return s1.start;
  }
  if (s1.end.distanceTo(s2.start) < kSharedEndTolerance || s1.end.distanceTo(s2.end) < kSharedEndTolerance) {
    return s1.end;
  }
  return std::nullopt;
}

std::optional<ZcGePoint3d> intersectLines(const UIGe_Segment& s1, const UIGe_Segment& s2) {
  // Must come before the parallel test: collinear segments that touch, such as (0,0)-(1,0) and
  // (1,0)-(2,0), still answer (1,0) this way.
  if (auto shared = sharedEndPoint(s1, s2)) return shared;
  const ZcGeVector3d d1 = s1.end - s1.start;
  ZcGeVector3d n2 = s2.end - s2.start;
  n2.normalize(ZcGeContext::gTol);
  const ZcGeVector3d w = s2.start - s1.start;
  // Only n2 has unit length, so den is the XY length of the first segment times the sine of the
  // angle when both lie in the XY plane; the parallel tolerance thus scales with the first
  // segment.
  const double den = d1.x * n2.y - n2.x * d1.y;
  // Parallel lines (and a degenerate segment, or a NaN coordinate): no point.
  if (!(std::abs(den) > kParallelTolerance)) return std::nullopt;
  // t runs from 0 at s1.start to 1 at s1.end and is not limited to that range, so the lines may
  // meet outside both segments. Example: (0,0)-(4,0) with (1,-1)-(1,1) has den 4 and w (1,-1),
  // hence t = 0.25 and the point (1,0).
  const double t = (w.x * n2.y - n2.x * w.y) / den;
  return s1.start + d1 * t;  // z follows the first line
}

bool sharedEndPoint(const UIGe_Segment& s1, const UIGe_Segment& s2, ZcGePoint3d*& point) {
  return handBack(sharedEndPoint(s1, s2), point);
}

bool intersectLines(const UIGe_Segment& s1, const UIGe_Segment& s2, ZcGePoint3d*& point) {
  return handBack(intersectLines(s1, s2), point);
}

bool intersectLinesCopy(const UIGe_Segment& s1, const UIGe_Segment& s2, ZcGePoint3d*& point) {
  ZcGePoint3d* intermediate = nullptr;
  if (!intersectLines(s1, s2, intermediate)) return false;
  // Frees the intermediate point on return; the caller owns only the second copy.
  const std::unique_ptr<ZcGePoint3d> owned(intermediate);
  point = new ZcGePoint3d(*owned);
  return true;
}

bool perpendicularBisector(const UIGe_Segment& segment, UIGe_Segment& out) {
  const ZcGePoint3d middle = segment.start + (segment.end - segment.start) * 0.5;
  out = UIGe_Segment{middle, middle + unitPerpendicular(segment)};
  return true;
}

// P need not lie on the segment: it becomes the start of the result, and the segment gives only
// the direction.
bool perpendicularAt(const UIGe_Segment& segment, const ZcGePoint3d& P, UIGe_Segment& out) {
  out = UIGe_Segment{P, P + unitPerpendicular(segment)};
  return true;
}

// The sign of d chooses the side. Here d multiplies the host's perpendicular as it comes, without
// the normalising that unitPerpendicular does.
void offsetBy(const UIGe_Segment& segment, double d, UIGe_Segment& out) {
  const ZcGeVector3d n = (segment.end - segment.start).perpVector();
  out = UIGe_Segment{segment.start + n * d, segment.end + n * d};
}

// A positive d moves the segment to P's side, a negative one away from it. Example: for
// (0,0)-(10,0), P (3,5) and d 2 the foot is (3,0), the direction (0,1) and the result
// (0,2)-(10,2).
bool offsetTowards(const UIGe_Segment& segment, double d, const ZcGePoint3d& P, UIGe_Segment& out) {
  const ZcGePoint3d foot = perpendicularFoot(P, segment.start, segment.end);
  const ZcGeVector3d u = unitVector(foot, P);
  // With P on its own foot there is no side to move to: the segment is handed out unmoved and
  // false tells the caller so.
  if (u.x == 0.0 && u.y == 0.0 && u.z == 0.0) {
    out = segment;
    return false;
  }
  out = UIGe_Segment{segment.start + u * d, segment.end + u * d};
  return true;
}

bool isWithinSegmentSpan(const UIGe_Segment& segment, const ZcGePoint3d& P) {
  return isWithinSpan(P, segment.start, segment.end);
}

void footOnLine(const UIGe_Segment& segment, const ZcGePoint3d& P, ZcGePoint3d& out) {
  out = perpendicularFoot(P, segment.start, segment.end);
}

bool isOnLine(const ZcGePoint3d& P, const UIGe_Segment& segment) {
  return P.distanceTo(perpendicularFoot(P, segment.start, segment.end)) < 1e-6;
}

// ---------------------------------------------------------------- UIGe_Arc

UIGe_Arc::UIGe_Arc(const ZcGePoint3d& p1, const ZcGePoint3d& p2, const ZcGePoint3d& p3) {
  // The centre is where the perpendicular bisectors of p1 p2 and p2 p3 meet.
  const ZcGePoint3d m1 = midPoint(p1, p2);
  // The middle of p2 p3, reached from p3 by half the distance.
  const ZcGePoint3d m2 = pointTowards(p3, p2, p2.distanceTo(p3) * 0.5);
  const ZcGeLine3d bisector1(m1, m1 + (p2 - p1).perpVector());
  const ZcGeLine3d bisector2(m2, m2 + (p2 - p3).perpVector());
  ZcGePoint3d meeting;
  // When the bisectors do not meet, as for three points on one line, no member is assigned here.
  // The middle point p2 serves only to find the centre and is not stored.
  if (bisector1.intersectWith(bisector2, meeting, ZcGeContext::gTol)) {
    centre = UIGe_Point(meeting);
    start = UIGe_Point(p1);
    end = UIGe_Point(p3);
  }
}

double UIGe_Arc::radius() const { return centre.toPoint3d().distanceTo(start.toPoint3d()); }

void destroyPointTriple(UIGe_Arc&) {}

// C is not a point of the circle: the circle passes through A and B and touches the line A C at A.
// Its centre is where the normal at A meets the bisector of A B. Example: A (0,0), B (0,2), C
// (1,0) gives (0,1).
ZcGePoint3d circleCentreFrom3Points(const ZcGePoint3d& A, const ZcGePoint3d& B, const ZcGePoint3d& C) {
  const ZcGeLine3d normalAtA(A, A + (C - A).perpVector());
  const ZcGePoint3d M = midPoint(A, B);
  const ZcGeLine3d bisector(M, M + (B - A).perpVector());
  ZcGePoint3d centre;
  if (normalAtA.intersectWith(bisector, centre, ZcGeContext::gTol)) return centre;
  // No meeting, for instance with B on the tangent line: A itself is the answer, so a radius
  // measured from it to A is 0.
  return A;
}

ZcGePoint3d& circleCentreFrom3Points(ZcGePoint3d& out, const ZcGePoint3d& A, const ZcGePoint3d& B, const ZcGePoint3d& C) {
  out = circleCentreFrom3Points(A, B, C);
  return out;
}

ZcGePoint3d tangentCircleCentre(const ZcGePoint3d& A, const ZcGePoint3d& B, const ZcGePoint3d& Q) {
  return circleCentreFrom3Points(A, B, Q);
}

// Going from the centre through the chord's middle by one radius reaches the middle of the shorter
// arc. In the half circle case A (0,0), B (0,2), C (1,0), the centre (0,1) is also the chord's
// middle, and the answer is (1,1).
ZcGePoint3d arcMidPoint(const ZcGePoint3d& A, const ZcGePoint3d& B, const ZcGePoint3d& C) {
  const ZcGePoint3d X = circleCentreFrom3Points(A, B, C);
  const ZcGePoint3d M = midPoint(A, B);
  const double r = X.distanceTo(A);
  // With the centre on the chord the side of the chord gives no direction:
  // a quarter turn from A along the tangent is the middle of the half circle
  // that leaves A toward C.
  if (X.isEqualTo(M, ZcGeContext::gTol)) return pointTowards(X, X + (C - A), r);
  return pointTowards(X, M, r);
}

ZcGePoint3d& arcMidPoint(ZcGePoint3d& out, const ZcGePoint3d& A, const ZcGePoint3d& B, const ZcGePoint3d& C) {
  out = arcMidPoint(A, B, C);
  return out;
}

// The tangent point only directs the arc at its start; the arc does not pass through it in
// general.
UIGe_Arc makeArcThreePoints(const ZcGePoint3d& start, const ZcGePoint3d& end, const ZcGePoint3d& tangentPoint) {
  return UIGe_Arc(start, arcMidPoint(start, end, tangentPoint), end);
}

UIGe_Arc& makeArcThreePoints(UIGe_Arc& out, const ZcGePoint3d& start, const ZcGePoint3d& end, const ZcGePoint3d& tangentPoint) {
  out = makeArcThreePoints(start, end, tangentPoint);
  return out;
}
