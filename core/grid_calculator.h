// The calculator base of every garment: holds the garment's measurement set,
// turns it into the named construction points (calculate), and offers the
// lookups and geometric constructions every garment calculation is written in.
//
// Calculation contract. The base runs calculate after setMeasurementValue,
// after setBasePoint, and in point, namedPoints and gripPoints when no point
// is stored. Nothing else calculates: setMeasurements, setNamedPoints,
// clearPoints and the constructions never do (those that use the calculating
// lookup run it only through point). While a calculation runs, the base never
// starts another one: the calculating lookup then answers from the points
// stored so far (the base point for a name that holds none), and
// setMeasurementValue and setBasePoint only store their value.
//
// Two lookups. The calculating lookup is point (calculates first when no
// point is stored); the plain lookup, storedPoint, reads the stored points
// only. Both give the base point for a name that holds no point, so that a
// figure drawn to it stays with the garment wherever it is placed. Each
// construction below says which one it uses.
//
// A garment calculation empties the points (clearPoints), then stores them
// one after another with setPoint, each from the base point, measurement
// values and points stored before. setPoint never overwrites: the first point
// stored under a name stays until the points are cleared.
//
// Names are passed by value to the virtual operations (the callee owns its
// copy). The other operations take a GridName: the name as the caller has it
// (a literal, a CString), looked at where it is, so that a construction
// written with literal names builds no string for them. Points are passed by
// constant reference; the host's 2D curves and directions by value. Angles
// are radians.
//
// Fast paths. A calculator made by GridCalculator::create<C>() knows whether
// its class keeps the base's calculating lookup (point), its reading of a
// measurement (measurementValue) and its measurement hand-over
// (setMeasurements, measurementsInto). When it does, the
// constructions below, the sketches and the entity's drawing read its points
// and measurements in place, without building a string or copying the set;
// otherwise (any other calculator, and every class that overrides one of
// those operations) they go through the virtual operations, as written.
// A perpendicular of a direction in the drawing plane is the host's
// perpVector, (x, y, 0) -> (-y, x, 0): a positive offset lies to the left.
#pragma once

#include <cstddef>
#include <new>
#include <type_traits>

#include "measurements.h"
#include "named_points.h"
#include "zcge.h"
#include "zcgearrays.h"
#include "zcgecurves.h"
#include "zcstring.h"

class GridCalculator {
 public:
  GridCalculator();
  GridCalculator(const GridCalculator& other);
  GridCalculator& operator=(const GridCalculator& other);

  // A new calculator of the class (default-constructed, owned by the caller)
  // that takes the fast paths when its class keeps the base's operations.
  template <class C>
  static C* create() {
    C* calculator = new C();
    calculator->baseOperations_ = keepsBaseOperations<C>();
    return calculator;
  }
  // The same, constructed in the given room (suitably sized and aligned for
  // C); the caller ends it with its destructor, not with delete.
  template <class C>
  static C* createAt(void* room) {
    C* calculator = ::new (room) C();
    calculator->baseOperations_ = keepsBaseOperations<C>();
    return calculator;
  }
  // True when C inherits from this base unchanged point, measurementValue,
  // setMeasurements, measurementsInto and every virtual operation that takes
  // a name (the ones InPlace below reads in place).
  template <class C>
  static constexpr bool keepsBaseOperations() {
    return requires {
      requires keeps(&C::point, &GridCalculator::point);
      requires keeps(&C::measurementValue, &GridCalculator::measurementValue);
      requires keeps(&C::setMeasurements, &GridCalculator::setMeasurements);
      requires keeps(&C::measurementsInto, &GridCalculator::measurementsInto);
      requires keeps(&C::measurement, &GridCalculator::measurement);
      requires keeps(&C::distance, &GridCalculator::distance);
      requires keeps(&C::arcArcIntersectionByName, &GridCalculator::arcArcIntersectionByName);
      requires keeps(&C::arcLineIntersectionByName, &GridCalculator::arcLineIntersectionByName);
      requires keeps(&C::lineIntersectionNamesPoints, &GridCalculator::lineIntersectionNamesPoints);
      requires keeps(&C::lineIntersectionNames, &GridCalculator::lineIntersectionNames);
      requires keeps(&C::lineIntersectionNamesPoint, &GridCalculator::lineIntersectionNamesPoint);
      requires keeps(&C::pointByDistances, &GridCalculator::pointByDistances);
      requires keeps(&C::circleCircleIntersection, &GridCalculator::circleCircleIntersection);
      requires keeps(&C::pointByDistancesByName, &GridCalculator::pointByDistancesByName);
      requires keeps(&C::perpendicularOffsetPoint, &GridCalculator::perpendicularOffsetPoint);
      requires keeps(&C::offsetNamedPoint, &GridCalculator::offsetNamedPoint);
      requires keeps(&C::pointAlongNames, &GridCalculator::pointAlongNames);
      requires keeps(&C::perpendicularFromMidpoint, &GridCalculator::perpendicularFromMidpoint);
      requires keeps(&C::curveLengthBetweenNames, &GridCalculator::curveLengthBetweenNames);
    };
  }
  // This calculator's class is known to keep them (see create).
  bool hasBaseOperations() const { return baseOperations_; }

  class InPlace;
  // The virtual operations that take names, with the names as GridName:
  // inPlace().distance(L"P13", L"R2pp") answers what distance(L"P13",
  // L"R2pp") answers, without building a string when the calculator takes
  // the fast paths (through the virtual operation otherwise).
  InPlace inPlace();

  // ---- The virtual operations, in their fixed order (garment and
  // placeholder calculators override by this order).

  // 1. The garment's construction.
  virtual void calculate() = 0;
  // 2. The first arc intersected with the second (global tolerance): the
  // one point, or of two the one nearer to the reference (distance to the
  // point taken with z 0; equal: the second reported); for none, the
  // reference itself. z is 0.
  virtual ZcGePoint3d arcArcIntersection(ZcGeCircArc2d first, ZcGeCircArc2d second, const ZcGePoint3d& reference) const;
  // 3. The same with the reference by the calculating lookup.
  virtual ZcGePoint3d arcArcIntersectionByName(ZcGeCircArc2d first, ZcGeCircArc2d second, CString reference);
  // 4. The arc intersected with the unbounded line; the choice as above, by
  // the 2D distance to the reference.
  virtual ZcGePoint3d arcLineIntersection(ZcGeCircArc2d arc, ZcGeLine2d line, const ZcGePoint3d& reference) const;
  // 5. The same with the reference by the calculating lookup.
  virtual ZcGePoint3d arcLineIntersectionByName(ZcGeCircArc2d arc, ZcGeLine2d line, CString reference);
  // 6-8. lineIntersection of named points (plain lookup) and given points.
  virtual ZcGePoint3d lineIntersectionNamesPoints(CString a, CString b, const ZcGePoint3d& p,
                                                  const ZcGePoint3d& q) const;
  virtual ZcGePoint3d lineIntersectionNames(CString a, CString b, CString c, CString d) const;
  virtual ZcGePoint3d lineIntersectionNamesPoint(CString a, CString b, CString c, const ZcGePoint3d& p) const;
  // 9. The meeting point of the unbounded lines p1 p2 and p3 p4 in the XY
  // plane, its z on the first line: p1 (else p2) when it lies within 1e-11
  // of p3 or p4; p1 for parallel lines (determinant not above 1e-11).
  virtual ZcGePoint3d lineIntersection(const ZcGePoint3d& p1, const ZcGePoint3d& p2, const ZcGePoint3d& p3,
                                       const ZcGePoint3d& p4) const;
  // 10.
  virtual ~GridCalculator();
  // 11. True when the measurement set holds at least one entry.
  virtual bool hasMeasurements() const;
  // 12. Merges the set in: only names not held yet are added. No calculation.
  virtual void setMeasurements(Measurements set);
  // 13. Replaces the content of out with a copy of the measurement set.
  virtual void measurementsInto(Measurements& out) const;
  // 14. Inserts the name or overwrites its value, then calculates.
  virtual void setMeasurementValue(CString name, double value);
  // 15. The value of the name; 0.0 when absent.
  virtual double measurementValue(CString name) const;
  // 16. The calculating lookup.
  virtual ZcGePoint3d point(CString name);
  // 17. The same as measurementValue.
  virtual double measurement(CString name) const;
  // 18. The 3D distance between the points of a and b (calculating lookup).
  virtual double distance(CString a, CString b);
  // 19. Calculates when no point is stored, then replaces out with a copy of the points.
  virtual void namedPoints(NamedPoints& out);
  // 20. Calculates when no point is stored, then appends every point to out in name order.
  virtual void gripPoints(ZcGePoint3dArray& out);
  // 21. Replaces the points with a copy of the given set. No calculation.
  virtual void setNamedPoints(const NamedPoints& points);
  // 22. Stores the base point, then calculates (also when it is unchanged).
  virtual void setBasePoint(const ZcGePoint3d& point);
  // 23.
  virtual ZcGePoint3d basePoint() const;
  // 24. Writes the stored point nearest to pick (3D distance; on equal
  // distances the name that sorts first) and returns 0. Never calculates.
  // With no point stored it writes nothing and returns kNoSnapPoint, so
  // object snap offers nothing.
  virtual int osnapPoint(const ZcGePoint3d& pick, ZcGePoint3d& nearest) const;
  // 25. circleCircleIntersection with the reference's x and y: the point at
  // distance ra from a and rb from b on the side of the reference.
  virtual ZcGePoint3d pointByDistances(CString a, double ra, CString b, double rb, const ZcGePoint3d& reference);
  // 26. The full circles about the points of a and b (calculating lookup)
  // intersected: of their two crossing points the one nearer to the
  // reference (equal: the second reported); the reference itself unless they
  // cross in two points. z is 0.
  virtual ZcGePoint3d circleCircleIntersection(CString a, double ra, CString b, double rb,
                                               const ZcGePoint2d& reference);
  // 27. pointByDistances with the reference by the calculating lookup.
  virtual ZcGePoint3d pointByDistancesByName(CString a, double ra, CString b, double rb, CString reference);
  // 28. The point at distance d from C along the perpendicular of the
  // direction A to B (calculating lookup).
  virtual ZcGePoint3d perpendicularOffsetPoint(CString a, CString b, CString c, double d);
  // 29. p1 + d times the unit vector p1 -> p2 (the host's normalisation with
  // the global tolerance); p1 when the points coincide.
  virtual ZcGePoint3d pointAlong(const ZcGePoint3d& p1, const ZcGePoint3d& p2, double d) const;
  // 30. The point at distance d from the named point (plain lookup) in the
  // direction of the 2D vector; its z is the named point's.
  virtual ZcGePoint3d offsetNamedPoint(CString name, ZcGeVector2d direction, double d) const;
  // 31. pointAlong of the points of a and b (plain lookup).
  virtual ZcGePoint3d pointAlongNames(CString a, CString b, double d) const;
  // 32. The midpoint of A and B plus d times the unit perpendicular of B - A
  // (calculating lookup).
  virtual ZcGePoint3d perpendicularFromMidpoint(CString a, CString b, double d);
  // 33. The arc's length between its parameters at the points of a and b
  // (calculating lookup).
  virtual double curveLengthBetweenNames(ZcGeCircArc2d arc, CString a, CString b);

  // ---- Named points and the base point.

  // Status of osnapPoint when no point is stored.
  static constexpr int kNoSnapPoint = NamedPoints::kNoPoint;

  // Stores the point under the name unless the name already holds one.
  void setPoint(GridName name, const ZcGePoint3d& point) { points_.setPoint(name, point); }
  // Removes every point.
  void clearPoints();
  // The plain lookup: the stored point, the base point for an absent name;
  // never calculates.
  ZcGePoint3d storedPoint(GridName name) const { return points_.pointOr(name, basePoint_); }
  // The calculating lookup (point) and measurementValue of the name, without
  // building a string when the calculator takes the fast paths. A
  // construction written with names of four or more code units reads through
  // these, since passing such a name to a virtual operation makes a string.
  ZcGePoint3d lookUpPoint(GridName name) {
    if (!baseOperations_) return point(name.toString());
    calculateIfEmpty();
    return points_.pointOr(name, basePoint_);
  }
  double lookUpMeasurement(GridName name) const {
    return baseOperations_ ? measurements_.get(name) : measurementValue(name.toString());
  }
  // The same for a name written as a string literal (text that never
  // changes where it is): a calculation reads the same few measurements
  // hundreds of times, so the value is remembered by the literal's address
  // until a measurement set changes (any calculator's, or a calculator is
  // made or ended).
  template <std::size_t N>
  double lookUpMeasurement(const wchar_t (&literal)[N]) const {
    return rememberedMeasurement(literal);
  }
  // Text that can change where it is is no literal.
  template <std::size_t N>
  double lookUpMeasurement(wchar_t (&text)[N]) const = delete;
  // The same under a short name, for the constructions that read dozens of
  // measurements in their formulas.
  template <std::size_t N>
  double m(const wchar_t (&key)[N]) const {
    return lookUpMeasurement(key);
  }
  // The value held under the name in the calculator's own measurement set,
  // 0.0 when absent: what the base's measurementValue answers, read in place.
  double storedMeasurement(GridName name) const { return measurements_.get(name); }
  // The calculator's own measurement set, read in place (what the base's
  // measurementsInto copies out).
  const Measurements& measurementSet() const { return measurements_; }
  // The base point under the name the garment calculations use.
  ZcGePoint3d origin() const { return basePoint(); }

  // ---- Constructions (non-virtual).

  // The named point moved along an axis (plain lookup; the other coordinates kept).
  ZcGePoint3d pointLeftOf(GridName name, double d) const;
  ZcGePoint3d pointRightOf(GridName name, double d) const;
  ZcGePoint3d pointBelow(GridName name, double d) const;
  ZcGePoint3d pointAbove(GridName name, double d) const;
  // The host's zcutPolar from the named point (calculating lookup).
  ZcGePoint3d polarPoint(GridName name, double angle, double distance);
  // pointAlong (p1, p2, half their distance). Inside a calculator it hides
  // the free helpers of the same name (geometry.h): reach those as ::midPoint.
  ZcGePoint3d midPoint(const ZcGePoint3d& p1, const ZcGePoint3d& p2) const;
  // Midpoints with named points (calculating lookup; b is looked up first).
  ZcGePoint3d pointBetweenNames(GridName a, GridName b);
  ZcGePoint3d pointBetweenPointAndName(const ZcGePoint3d& p, GridName b);
  ZcGePoint3d pointBetweenNameAndPoint(GridName a, const ZcGePoint3d& p);
  // (x, y) of B - A (plain lookup).
  ZcGeVector2d vectorBetweenNames(GridName a, GridName b) const;
  // Line intersections with lines given by a named point and a 2D direction
  // (plain lookup).
  ZcGePoint3d pointByOffsets(GridName a, ZcGeVector2d directionA, GridName b, ZcGeVector2d directionB) const;
  ZcGePoint3d lineIntersectionNamesDirection(GridName a, GridName b, GridName c, ZcGeVector2d directionC) const;
  ZcGePoint3d lineIntersectionDirectionNames(GridName a, ZcGeVector2d directionA, GridName b, GridName c) const;

  // Replaces the measurement set with the given one: empties it, then hands
  // the set over through setMeasurements (so a calculator that keeps no
  // measurements still keeps none). No calculation. The readers of filed data
  // use it, so that reading an object's earlier state back restores it.
  void replaceMeasurements(Measurements set) {
    measurements_ = Measurements();
    measurementsChanged();
    setMeasurements(std::move(set));
  }
  // replaceMeasurements with a copy of the set, written into the storage the
  // calculator's own set has (in place when the calculator takes the fast
  // paths; through setMeasurements otherwise).
  void copyMeasurements(const Measurements& set);

  // The storage of the measurement set and the named points: a calculator
  // that holds neither takes the given (emptied) maps, with all the storage
  // they have, in exchange for its own, and answers true; otherwise nothing
  // changes. giveStorage hands the calculator's maps over (emptied, storage
  // kept) and takes the given ones.
  bool takeStorage(Measurements& measurements, NamedPoints& points);
  void giveStorage(Measurements& measurements, NamedPoints& points);

  // Sets one measurement (inserting or overwriting) without recalculating:
  // for a construction that keeps a derived value in its own set.
  void storeMeasurement(GridName name, double value) {
    measurements_.store(name, value);
    measurementsChanged();
  }

 private:
  // A pointer to the member of a class that is the base's own member.
  template <typename Member, typename Base>
  static constexpr bool keeps(Member, Base) {
    return std::is_same_v<Member, Base>;
  }
  // The constructions of the virtual operations, from the points looked up.
  ZcGePoint3d perpendicularOffset(const ZcGePoint3d& A, const ZcGePoint3d& B, const ZcGePoint3d& C,
                                  double d) const;
  static ZcGePoint3d perpendicularFromMidpointOf(const ZcGePoint3d& A, const ZcGePoint3d& B, double d);
  static ZcGePoint3d circlesMeeting(const ZcGePoint3d& A, double ra, const ZcGePoint3d& B, double rb,
                                    const ZcGePoint2d& reference);
  static double arcLengthBetween(const ZcGeCircArc2d& arc, const ZcGePoint3d& A, const ZcGePoint3d& B);

  // Forgets every remembered measurement value (see lookUpMeasurement).
  static void measurementsChanged();
  double rememberedMeasurement(const wchar_t* literal) const;

  // Runs calculate unless a calculation is already running.
  void runCalculation();
  // Runs calculate when no point is stored (and none is running).
  void calculateIfEmpty() {
    if (points_.isEmpty()) runCalculation();
  }

  Measurements measurements_;
  NamedPoints points_;
  ZcGePoint3d basePoint_;
  bool calculating_ = false;     // a calculation started by the base is running
  bool baseOperations_ = false;  // made by create for a class that keeps the base's operations
};

class GridCalculator::InPlace {
 public:
  explicit InPlace(GridCalculator& calculator) : c_(calculator) {}

  ZcGePoint3d arcArcIntersectionByName(ZcGeCircArc2d first, ZcGeCircArc2d second, GridName reference);
  ZcGePoint3d arcLineIntersectionByName(ZcGeCircArc2d arc, ZcGeLine2d line, GridName reference);
  ZcGePoint3d lineIntersectionNamesPoints(GridName a, GridName b, const ZcGePoint3d& p, const ZcGePoint3d& q) const;
  ZcGePoint3d lineIntersectionNames(GridName a, GridName b, GridName c, GridName d) const;
  ZcGePoint3d lineIntersectionNamesPoint(GridName a, GridName b, GridName c, const ZcGePoint3d& p) const;
  double measurementValue(GridName name) const { return c_.lookUpMeasurement(name); }
  ZcGePoint3d point(GridName name) { return c_.lookUpPoint(name); }
  double measurement(GridName name) const;
  double distance(GridName a, GridName b);
  ZcGePoint3d pointByDistances(GridName a, double ra, GridName b, double rb, const ZcGePoint3d& reference);
  ZcGePoint3d circleCircleIntersection(GridName a, double ra, GridName b, double rb, const ZcGePoint2d& reference);
  ZcGePoint3d pointByDistancesByName(GridName a, double ra, GridName b, double rb, GridName reference);
  ZcGePoint3d perpendicularOffsetPoint(GridName a, GridName b, GridName c, double d);
  ZcGePoint3d offsetNamedPoint(GridName name, ZcGeVector2d direction, double d) const;
  ZcGePoint3d pointAlongNames(GridName a, GridName b, double d) const;
  ZcGePoint3d perpendicularFromMidpoint(GridName a, GridName b, double d);
  double curveLengthBetweenNames(ZcGeCircArc2d arc, GridName a, GridName b);

 private:
  bool fast() const { return c_.baseOperations_; }

  GridCalculator& c_;
};

inline GridCalculator::InPlace GridCalculator::inPlace() { return InPlace(*this); }
