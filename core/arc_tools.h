// Helpers for the curved parts of the garment constructions and drawings:
//  - ArcCalculator, a circular arc in the drawing plane (centre, normal,
//    radius, start and end angle) built by its named factory functions;
//  - ArcEndingPointByStartLengthAndTangent, the end of an arc of a given
//    length that starts at a point and ends tangent to a line;
//  - the sketch drawing functions (sketchArc3Points and the others), which
//    draw arcs, elliptical arcs and splines through a sketch's back-end;
//  - SplineHolder, one fit-point spline held to measure it and to take points
//    and tangents on it.
// Angles are radians, counter-clockwise from the X axis in the XY plane.
#pragma once

#include <optional>
#include <span>
#include <utility>

#include "sketch_context.h"
#include "zcge.h"
#include "zcgearrays.h"
#include "zcgecurves.h"

class DynamicGrid_sketch;
class ZcDbSpline;
namespace splinecache {
struct Entry;
}

// ---------------------------------------------------------------- ArcCalculator

// An arc that runs counter-clockwise from its start angle to its end angle
// about its centre. The normal only selects the angle convention: when it is
// not the Z axis, angles that are set or reported through the "oriented"
// operations are mirrored, x -> pi - x (brought above 0: 3 pi - x for x not
// below pi).
//
// Built by the static factories below (each returns the arc; the result must
// be used):
//   ArcCalculator arc = ArcCalculator::fromStartEndTangent(S, E, T);
class ArcCalculator {
 public:
  // Centre at the origin, normal Z, radius 0, both angles 0.
  ArcCalculator();
  ArcCalculator(const ArcCalculator&) = default;
  ArcCalculator& operator=(const ArcCalculator&) = default;

  // The host's arc through start, through and end: its centre and radius; the
  // angles of its start and end point seen from the centre (f and h). With the
  // normal Z the arc runs from f to h, otherwise from mirror(h) to mirror(f).
  [[nodiscard]] static ArcCalculator fromThreePoints(const ZcGePoint3d& start, const ZcGePoint3d& end,
                                                     const ZcGePoint3d& through,
                                                     const ZcGeVector3d& normal = ZcGeVector3d::kZAxis);
  // The arc that leaves S in the direction of T and ends at E, counter-clockwise
  // from S to E whichever way T points. Its centre is where the normal to S->T
  // at S meets the perpendicular bisector of S E. The arc is always built in
  // the XY plane through S with the normal Z (E and T taken at the height of
  // S); the normal argument is there for the callers that name it (they pass
  // the Z axis).
  // Throws Zcad::eInvalidInput (status 3) when the two lines do not meet in
  // one point (T on the line S E, T at S, or S at E).
  [[nodiscard]] static ArcCalculator fromStartEndTangent(const ZcGePoint3d& start, const ZcGePoint3d& end,
                                                         const ZcGePoint3d& tangentPoint,
                                                         const ZcGeVector3d& normal = ZcGeVector3d::kZAxis);
  // The given centre and radius; the angles of the two points seen from it.
  [[nodiscard]] static ArcCalculator fromCentreRadiusPoints(const ZcGePoint3d& centre, double radius,
                                                            const ZcGePoint3d& startPoint,
                                                            const ZcGePoint3d& endPoint);
  // Centre (x, y, 0), the radius and the angles, through the host's 2D arc.
  [[nodiscard]] static ArcCalculator fromCentreRadiusAngles(const ZcGePoint3d& centre, double radius,
                                                            double startAngle, double endAngle);
  // The arc of length L that leaves S and ends tangent to the line A B: with
  // r the distance of S from the line, F the foot of S on it and u the unit
  // direction A->B, when L exceeds r times pi/2 by more than 1e-5 it tries the
  // arcs fromStartEndTangent(S, F + r u, F + r u + u) for r, r + 0.5, ... up to
  // 100000 until L - (start angle - end angle) * radius is not above 1e-5. A
  // radius whose arc cannot be built is passed over. Without an answer (or
  // for A at B) the arc is the default one.
  [[nodiscard]] static ArcCalculator fromStartLengthAndLine(const ZcGePoint3d& start, double length,
                                                            const ZcGePoint3d& lineA, const ZcGePoint3d& lineB);

  // The virtual operations, in their fixed order.
  // start + half the counter-clockwise sweep (end - start, or 2 pi - start +
  // end when start is not below end), oriented.
  virtual double midAngle() const;
  virtual ~ArcCalculator();

  // centre + radius (cos, sin) of midAngle, z of the centre.
  ZcGePoint3d midPoint() const;
  // The middle of the shorter way round the circle between the start and
  // the end, as a drawing shows a tangent or bulge arc: midPoint while the
  // counter-clockwise sweep is at most a half turn, else the point opposite
  // it across the centre.
  ZcGePoint3d shorterMidPoint() const;
  // centre + radius (cos, sin) of the start (end) angle as stored.
  ZcGePoint3d startPoint() const;
  ZcGePoint3d endPoint() const;
  // (the end angle, plus 2 pi unless it is above the start angle), oriented,
  // times the radius; and the same without the radius.
  double endAngleTimesRadius() const;
  double unwrappedEndAngle() const;

  ZcGePoint3d centre() const { return centre_; }
  ZcGeVector3d normal() const { return normal_; }
  double radius() const { return radius_; }
  double startAngle() const { return startAngle_; }
  double endAngle() const { return endAngle_; }

  void setCentre(const ZcGePoint3d& centre) { centre_ = centre; }
  void setCentreXY(const ZcGePoint2d& centre) { centre_.set(centre.x, centre.y, 0.0); }
  void setNormal(const ZcGeVector3d& normal) { normal_ = normal; }
  void setRadius(double radius) { radius_ = radius; }
  // Store the oriented angle; true when the normal is the Z axis.
  bool setStartAngle(double angle);
  bool setEndAngle(double angle);
  // The angle, mirrored when the normal is not the Z axis.
  double orientedAngle(double angle) const;
  // Store (unoriented) and return the angle of the point seen from the centre.
  double setStartAngleTowards(const ZcGePoint3d& point);
  double setEndAngleTowards(const ZcGePoint3d& point);
  // The clockwise flag of the host's 2D arc built counter-clockwise from the
  // fields: false.
  bool isClockWise() const;

 private:
  // fromStartEndTangent without the exception: none when the lines do not meet.
  static std::optional<ArcCalculator> tryStartEndTangent(const ZcGePoint3d& start, const ZcGePoint3d& end,
                                                         const ZcGePoint3d& tangentPoint);
  bool normalIsZ() const;

  ZcGePoint3d centre_;
  ZcGeVector3d normal_ = ZcGeVector3d::kZAxis;
  double radius_ = 0.0;
  double startAngle_ = 0.0;
  double endAngle_ = 0.0;
};

// ---------------------------------------------------------------- arc by length

// The end R of the arc of length L that starts at S and ends tangent to the
// line A B (the caller fills the fields). Radii r0, r0 + 0.5, ... up to
// 100000 are tried, r0 the distance of S from the line: R is the point r from
// the foot F of S toward B, the centre C = R + r n (n the direction A->B
// turned a quarter counter-clockwise), and the first R for which r times the
// angle S C R exceeds L is the answer; S itself when none does, and at once
// for a length that is not finite.
class ArcEndingPointByStartLengthAndTangent {
 public:
  ArcEndingPointByStartLengthAndTangent() = default;
  ArcEndingPointByStartLengthAndTangent(const ZcGePoint3d& start_, double length_, const ZcGePoint3d& lineA_,
                                        const ZcGePoint3d& lineB_)
      : start(start_), length(length_), lineA(lineA_), lineB(lineB_) {}

  virtual ZcGePoint3d endPoint() const;

  ZcGePoint3d start;    // S
  double length = 0.0;  // L
  ZcGePoint3d lineA;    // A
  ZcGePoint3d lineB;    // B
};

// ---------------------------------------------------------------- tangent arc end by length

// The stepped search for the far end E of an arc that leaves E along the line
// A B and ends at the fixed point P, of at least a target length. With h the
// distance of P from the line, F its foot and u the unit direction A->B, the
// trial ends are E = F + r u for r = h, h + 0.5, ... up to 100000; a trial
// arc is fromStartEndTangent(E, P, E + u), measured along the shorter way
// round its circle from E to P, the arc a drawing of it shows (the
// counter-clockwise one while P lies to the right of the line's direction),
// on the three-point arc P, its middle (shorterMidPoint), E. The answer is
// the first trial whose length is not more than 1e-5 short of the target;
// the search stops as well at the first trial whose arc cannot be built (far
// out, or P on the line). The arc lengthens with r, so that first trial is
// found by halving the range of the steps rather than trying each one.
struct TangentArcEnd {
  enum class Outcome {
    kFound,    // end and length of the first long enough trial
    kNoTrial,  // none made (the quarter circle of radius h already long
               // enough, a target or a distance that is not a finite number,
               // A at B), or none long enough up to the bound
    kFailed,   // the search stopped at a trial arc that could not be built
  };
  Outcome outcome = Outcome::kNoTrial;
  ZcGePoint3d end;      // E; unless found, the first trial's end F + h u
                        // (the origin where P or its foot is not finite)
  double length = 0.0;  // the arc length at E
  double distance = 0.0;  // h
};
TangentArcEnd tangentArcEndByLength(const ZcGePoint3d& fixed, const ZcGePoint3d& lineA, const ZcGePoint3d& lineB,
                                    double target);

// ---------------------------------------------------------------- free functions

// The arc's length between its parameters at the 2D positions of p1 and p2.
double curveLengthBetweenPoints(ZcGeCircArc2d arc, const ZcGePoint3d& p1, const ZcGePoint3d& p2);
// The same for any host 2D curve.
double curveLengthBetween(const ZcGeCurve2d& curve, const ZcGePoint3d& p1, const ZcGePoint3d& p2);
double curveLengthBetween(const ZcGeCurve2d& curve, const ZcGePoint2d& p1, const ZcGePoint2d& p2);
// (x, y, 0).
ZcGePoint3d pointFromXY(const ZcGePoint2d& point);

// ---------------------------------------------------------------- sketch drawing

// The caller's handle on a sketch's back-end; owns nothing.
struct DrawContextRef {
  DrawContextRef(Grid_sketch_context* context_) : context(context_) {}
  DrawContextRef(const DynamicGrid_sketch& sketch);

  Grid_sketch_context* context;
};

// Each draws through one back-end operation and passes its result on (false
// without a back-end).
// The arc from p1 through p2 to p3.
bool sketchArc3Points(DrawContextRef ref, const ZcGePoint3d& p1, const ZcGePoint3d& p2, const ZcGePoint3d& p3);
// The arc from p2 to p3 through the point at distance |c p2| from c toward the
// midpoint of p2 and p3: the arc about the centre c on the chord's side.
bool sketchArcBulge(DrawContextRef ref, const ZcGePoint3d& c, const ZcGePoint3d& p2, const ZcGePoint3d& p3);
// The arc from p1 to p2 that leaves p1 tangent to the direction toward p3,
// through arcMidPoint(p1, p2, p3).
bool sketchArcStartTangent(DrawContextRef ref, const ZcGePoint3d& p1, const ZcGePoint3d& p2, const ZcGePoint3d& p3);
// The same arc under the names the garments use.
bool sketchTangentArc(DrawContextRef ref, const ZcGePoint3d& start, const ZcGePoint3d& end,
                      const ZcGePoint3d& directionPoint);
bool sketchArcThroughPoint(DrawContextRef ref, const ZcGePoint3d& start, const ZcGePoint3d& end,
                           const ZcGePoint3d& directionPoint);
// The elliptical arc about c, major axis along X with radius |c p2|, minor
// radius |c p3|, from the direction of p2 to the direction of p3 seen from c.
bool sketchEllipseArc(DrawContextRef ref, const ZcGePoint3d& c, const ZcGePoint3d& p2, const ZcGePoint3d& p3);
// The spline through a copy of the fit points with the two end tangents; the
// fit points are released at the end.
bool sketchSpline(DrawContextRef ref, ZcGePoint3dArray fitPoints, const ZcGeVector3d& startTangent,
                  const ZcGeVector3d& endTangent);
// The same for fit points where the caller has them (no array is made when
// the back-end is the world draw's, which draws the kept spline of the curve
// when there is one, spline_cache.h).
bool sketchSpline(DrawContextRef ref, std::span<const ZcGePoint3d> fitPoints, const ZcGeVector3d& startTangent,
                  const ZcGeVector3d& endTangent);

// ---------------------------------------------------------------- SplineHolder

// Owns one host fit-point spline (order 4, fit tolerance 0), or none. The
// spline is the cache's one of the same curve (splinecache::fittedForCalculation:
// a constructions's curve) when there is one, held while the holder lives;
// otherwise one of its own.
class SplineHolder {
 public:
  // A spline through the fit points with the two end tangents when there is
  // at least one point; none otherwise. The array is released.
  SplineHolder(ZcGePoint3dArray fitPoints, const ZcGeVector3d& startTangent, const ZcGeVector3d& endTangent);
  // The same for fit points where the caller has them.
  SplineHolder(std::span<const ZcGePoint3d> fitPoints, const ZcGeVector3d& startTangent,
               const ZcGeVector3d& endTangent);
  // The spline moves to the new holder.
  SplineHolder(SplineHolder&& other) noexcept;
  SplineHolder& operator=(SplineHolder&& other) noexcept;
  SplineHolder(const SplineHolder&) = delete;
  SplineHolder& operator=(const SplineHolder&) = delete;
  ~SplineHolder();

  // The unit first derivative at (the curve point nearest) the point; the
  // host's ZcGeVector3d::kIdentity without a spline or when the host has no
  // derivative there.
  ZcGeVector3d tangentAt(const ZcGePoint3d& point) const;
  // The point at the parameter; the spline's start when the host refuses the
  // parameter (the origin without a spline).
  ZcGePoint3d pointAtParam(double t) const;
  // The point at the distance d along the spline from its start, d clamped to
  // 0 .. length(); the spline's start when the host refuses the query (the
  // origin without a spline).
  ZcGePoint3d pointAtDistance(double d) const;
  // The unit first derivative at the distance d along the spline (clamped as
  // in pointAtDistance): the tangent at pointAtDistance(d), without a search
  // for the nearest curve point. kIdentity as in tangentAt.
  ZcGeVector3d tangentAtDistance(double d) const;
  // pointAtDistance and tangentAtDistance of the same distance at once (the
  // parameter found once).
  void pointAndTangentAtDistance(double d, ZcGePoint3d& point, ZcGeVector3d& tangent) const;
  // The distance along the spline at its end parameter; 0.0 without a spline
  // or when either host query fails.
  double length() const;
  // Deletes the held spline (gives a kept one back); the holder is empty
  // afterwards.
  void releaseHeldEntity();

  bool hasSpline() const { return spline_ != nullptr; }
  const ZcDbSpline* spline() const { return spline_; }

 private:
  void hold(std::span<const ZcGePoint3d> fitPoints, const ZcGeVector3d& startTangent, const ZcGeVector3d& endTangent);
  // The held spline's start point; the origin without one.
  ZcGePoint3d startPoint() const;

  ZcDbSpline* spline_ = nullptr;
  splinecache::Entry* kept_ = nullptr;  // the kept spline held, or null for one of its own
};

// A SplineHolder built from the arguments (an empty array leaves it empty).
SplineHolder makeFitSpline(ZcGePoint3dArray fitPoints, const ZcGeVector3d& startTangent,
                           const ZcGeVector3d& endTangent);
