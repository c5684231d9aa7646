#include "grid_calculator.h"

#include <array>
#include <cstdint>
#include <optional>
#include <utility>

#include "geometry.h"
#include "uige.h"
#include "zcutil.h"

namespace {

ZcGePoint3d flat(const ZcGePoint2d& p) { return {p.x, p.y, 0.0}; }

// The answer of a host curve intersection: the one point, or of two the
// first only when the second lies strictly farther from the reference. When
// the host found none, or fewer than `fewest` points, the reference itself
// (at z 0) stands for the point: the construction goes on where the garment
// is, not at the drawing's origin.
template <typename DistanceToReference>
ZcGePoint3d chooseIntersection(bool found, int count, const ZcGePoint2d& first, const ZcGePoint2d& second, int fewest,
                               const ZcGePoint2d& reference, DistanceToReference distanceToReference) {
  if (!found || count < 1 || count < fewest) return flat(reference);
  if (count == 1) return flat(first);
  return distanceToReference(second) > distanceToReference(first) ? flat(first) : flat(second);
}

}  // namespace

namespace {

// The remembered measurement values of lookUpMeasurement's literal form, by
// calculator and literal address, each valid while the serial it was read at
// is current. The serial moves on whenever a measurement set changes and
// whenever a calculator is made, copied or ended (another calculator can
// then live at the same address). The host's thread only.
struct Remembered {
  const GridCalculator* owner = nullptr;
  const wchar_t* literal = nullptr;
  std::uint64_t serial = 0;
  double value = 0.0;
};
constexpr std::size_t kRemembered = 256;
std::array<Remembered, kRemembered> remembered;
std::uint64_t measurementSerial = 1;

}  // namespace

void GridCalculator::measurementsChanged() { ++measurementSerial; }

double GridCalculator::rememberedMeasurement(const wchar_t* literal) const {
  if (!baseOperations_) return measurementValue(CString(literal));
  const auto key = (reinterpret_cast<std::uintptr_t>(literal) >> 2) ^ (reinterpret_cast<std::uintptr_t>(this) >> 4);
  Remembered& slot = remembered[key & (kRemembered - 1)];
  if (slot.owner == this && slot.literal == literal && slot.serial == measurementSerial) return slot.value;
  const double value = measurements_.get(literal);
  slot = Remembered{this, literal, measurementSerial, value};
  return value;
}

GridCalculator::GridCalculator() : basePoint_(0.0, 0.0, 0.0) { measurementsChanged(); }

GridCalculator::GridCalculator(const GridCalculator& other)
    : measurements_(other.measurements_),
      points_(other.points_),
      basePoint_(other.basePoint_),
      calculating_(other.calculating_),
      baseOperations_(other.baseOperations_) {
  measurementsChanged();
}

GridCalculator& GridCalculator::operator=(const GridCalculator& other) {
  measurements_ = other.measurements_;
  points_ = other.points_;
  basePoint_ = other.basePoint_;
  calculating_ = other.calculating_;
  baseOperations_ = other.baseOperations_;
  measurementsChanged();
  return *this;
}

GridCalculator::~GridCalculator() { measurementsChanged(); }

// ---------------------------------------------------------------- calculation

void GridCalculator::runCalculation() {
  if (calculating_) return;
  struct Running {
    bool& flag;
    explicit Running(bool& f) : flag(f) { flag = true; }
    ~Running() { flag = false; }
  } running(calculating_);
  calculate();
}

// ---------------------------------------------------------------- measurements

bool GridCalculator::hasMeasurements() const { return !measurements_.isEmpty(); }

void GridCalculator::setMeasurements(Measurements set) {
  measurements_.addAll(std::move(set));
  measurementsChanged();
}

void GridCalculator::measurementsInto(Measurements& out) const { out = measurements_; }

void GridCalculator::copyMeasurements(const Measurements& set) {
  if (!baseOperations_) {
    replaceMeasurements(set);
    return;
  }
  measurements_ = set;
  measurementsChanged();
}

bool GridCalculator::takeStorage(Measurements& measurements, NamedPoints& points) {
  if (!measurements_.isEmpty() || !points_.isEmpty()) return false;
  measurements.clear();
  points.clear();
  measurements_.swap(measurements);
  points_.swap(points);
  measurementsChanged();
  return true;
}

void GridCalculator::giveStorage(Measurements& measurements, NamedPoints& points) {
  measurements_.swap(measurements);
  points_.swap(points);
  measurements.clear();
  points.clear();
  measurementsChanged();
}

void GridCalculator::setMeasurementValue(CString name, double value) {
  measurements_.set(name, value);
  measurementsChanged();
  runCalculation();
}

double GridCalculator::measurementValue(CString name) const { return measurements_.get(name); }

double GridCalculator::measurement(CString name) const { return measurements_.get(name); }

// ---------------------------------------------------------------- named points

ZcGePoint3d GridCalculator::point(CString name) {
  calculateIfEmpty();
  return points_.pointOr(name, basePoint_);
}

void GridCalculator::clearPoints() {
  if (!points_.isEmpty()) points_.clear();
}

void GridCalculator::namedPoints(NamedPoints& out) {
  calculateIfEmpty();
  out = points_;
}

void GridCalculator::gripPoints(ZcGePoint3dArray& out) {
  calculateIfEmpty();
  points_.appendPointsTo(out);
}

void GridCalculator::setNamedPoints(const NamedPoints& points) { points_ = points; }

int GridCalculator::osnapPoint(const ZcGePoint3d& pick, ZcGePoint3d& nearest) const {
  return points_.nearestPoint(pick, nearest);
}

void GridCalculator::setBasePoint(const ZcGePoint3d& point) {
  basePoint_ = point;
  runCalculation();
}

ZcGePoint3d GridCalculator::basePoint() const { return basePoint_; }

// ---------------------------------------------------------------- axes, directions, midpoints

ZcGePoint3d GridCalculator::pointLeftOf(GridName name, double d) const {
  const ZcGePoint3d p = storedPoint(name);
  return {p.x - d, p.y, p.z};
}

ZcGePoint3d GridCalculator::pointRightOf(GridName name, double d) const {
  const ZcGePoint3d p = storedPoint(name);
  return {p.x + d, p.y, p.z};
}

ZcGePoint3d GridCalculator::pointBelow(GridName name, double d) const {
  const ZcGePoint3d p = storedPoint(name);
  return {p.x, p.y - d, p.z};
}

ZcGePoint3d GridCalculator::pointAbove(GridName name, double d) const {
  const ZcGePoint3d p = storedPoint(name);
  return {p.x, p.y + d, p.z};
}

ZcGePoint3d GridCalculator::pointAlong(const ZcGePoint3d& p1, const ZcGePoint3d& p2, double d) const {
  ZcGeVector3d u = p2 - p1;
  u.normalize(ZcGeContext::gTol);  // the zero vector stays zero: p1 itself
  return p1 + u * d;
}

ZcGePoint3d GridCalculator::pointAlongNames(CString a, CString b, double d) const {
  return pointAlong(storedPoint(a), storedPoint(b), d);
}

ZcGePoint3d GridCalculator::offsetNamedPoint(CString name, ZcGeVector2d direction, double d) const {
  const ZcGePoint3d p = storedPoint(name);
  return pointAlong(p, p + ZcGeVector3d(direction.x, direction.y, 0.0), d);
}

ZcGePoint3d GridCalculator::polarPoint(GridName name, double angle, double distance) {
  const ZcGePoint3d from = lookUpPoint(name);
  ZcGePoint3d result;
  zcutPolar(asDblArray(from), angle, distance, asDblArray(result));
  return result;
}

ZcGePoint3d GridCalculator::midPoint(const ZcGePoint3d& p1, const ZcGePoint3d& p2) const {
  return pointAlong(p1, p2, p1.distanceTo(p2) * 0.5);
}

ZcGePoint3d GridCalculator::pointBetweenNames(GridName a, GridName b) {
  const ZcGePoint3d B = lookUpPoint(b);
  const ZcGePoint3d A = lookUpPoint(a);
  return midPoint(A, B);
}

ZcGePoint3d GridCalculator::pointBetweenPointAndName(const ZcGePoint3d& p, GridName b) {
  const ZcGePoint3d P = p;  // copied before the lookup can calculate
  return midPoint(P, lookUpPoint(b));
}

ZcGePoint3d GridCalculator::pointBetweenNameAndPoint(GridName a, const ZcGePoint3d& p) {
  const ZcGePoint3d P = p;
  return midPoint(lookUpPoint(a), P);
}

ZcGeVector2d GridCalculator::vectorBetweenNames(GridName a, GridName b) const {
  const ZcGePoint3d A = storedPoint(a);
  const ZcGePoint3d B = storedPoint(b);
  return {B.x - A.x, B.y - A.y};
}

// ---------------------------------------------------------------- perpendiculars

ZcGePoint3d GridCalculator::perpendicularOffset(const ZcGePoint3d& A, const ZcGePoint3d& B, const ZcGePoint3d& C,
                                                double d) const {
  const ZcGeVector3d n = unitVector(A, B).perpVector();
  return pointAlong(C, C + n, d);
}

ZcGePoint3d GridCalculator::perpendicularOffsetPoint(CString a, CString b, CString c, double d) {
  const ZcGePoint3d A = point(std::move(a));
  const ZcGePoint3d B = point(std::move(b));
  const ZcGePoint3d C = point(std::move(c));
  return perpendicularOffset(A, B, C, d);
}

ZcGePoint3d GridCalculator::perpendicularFromMidpointOf(const ZcGePoint3d& A, const ZcGePoint3d& B, double d) {
  const ZcGePoint3d M = ::midPoint(A, B);  // A itself when the points coincide
  ZcGeVector3d n = (B - A).perpVector();
  n.normalize(ZcGeContext::gTol);
  return M + n * d;
}

ZcGePoint3d GridCalculator::perpendicularFromMidpoint(CString a, CString b, double d) {
  const ZcGePoint3d A = point(std::move(a));
  const ZcGePoint3d B = point(std::move(b));
  return perpendicularFromMidpointOf(A, B, d);
}

// ---------------------------------------------------------------- line intersections

ZcGePoint3d GridCalculator::lineIntersection(const ZcGePoint3d& p1, const ZcGePoint3d& p2, const ZcGePoint3d& p3,
                                             const ZcGePoint3d& p4) const {
  const std::optional<ZcGePoint3d> meeting = intersectLines(UIGe_Segment{p1, p2}, UIGe_Segment{p3, p4});
  // Parallel lines do not meet: the first line's own point stands for the
  // meeting point, so that the construction stays where the garment is.
  return meeting ? *meeting : p1;
}

ZcGePoint3d GridCalculator::lineIntersectionNamesPoints(CString a, CString b, const ZcGePoint3d& p,
                                                        const ZcGePoint3d& q) const {
  return lineIntersection(storedPoint(a), storedPoint(b), p, q);
}

ZcGePoint3d GridCalculator::lineIntersectionNames(CString a, CString b, CString c, CString d) const {
  return lineIntersection(storedPoint(a), storedPoint(b), storedPoint(c), storedPoint(d));
}

ZcGePoint3d GridCalculator::lineIntersectionNamesPoint(CString a, CString b, CString c, const ZcGePoint3d& p) const {
  return lineIntersection(storedPoint(a), storedPoint(b), storedPoint(c), p);
}

ZcGePoint3d GridCalculator::pointByOffsets(GridName a, ZcGeVector2d directionA, GridName b,
                                           ZcGeVector2d directionB) const {
  const ZcGePoint3d A = storedPoint(a);
  const ZcGePoint3d B = storedPoint(b);
  return lineIntersection(A, A + ZcGeVector3d(directionA.x, directionA.y, 0.0), B,
                          B + ZcGeVector3d(directionB.x, directionB.y, 0.0));
}

ZcGePoint3d GridCalculator::lineIntersectionNamesDirection(GridName a, GridName b, GridName c,
                                                           ZcGeVector2d directionC) const {
  const ZcGePoint3d C = storedPoint(c);
  return lineIntersection(storedPoint(a), storedPoint(b), C, C + ZcGeVector3d(directionC.x, directionC.y, 0.0));
}

ZcGePoint3d GridCalculator::lineIntersectionDirectionNames(GridName a, ZcGeVector2d directionA, GridName b,
                                                           GridName c) const {
  const ZcGePoint3d A = storedPoint(a);
  return lineIntersection(A, A + ZcGeVector3d(directionA.x, directionA.y, 0.0), storedPoint(b), storedPoint(c));
}

// ---------------------------------------------------------------- circles and arcs

ZcGePoint3d GridCalculator::arcArcIntersection(ZcGeCircArc2d first, ZcGeCircArc2d second,
                                               const ZcGePoint3d& reference) const {
  int count = 0;
  ZcGePoint2d p1;
  ZcGePoint2d p2;
  const bool found = first.intersectWith(second, count, p1, p2, ZcGeContext::gTol);
  return chooseIntersection(found, count, p1, p2, 1, reference.convert2d(),
                            [&](const ZcGePoint2d& p) { return flat(p).distanceTo(reference); });
}

ZcGePoint3d GridCalculator::arcArcIntersectionByName(ZcGeCircArc2d first, ZcGeCircArc2d second, CString reference) {
  const ZcGePoint3d R = point(std::move(reference));
  return arcArcIntersection(std::move(first), std::move(second), R);
}

ZcGePoint3d GridCalculator::arcLineIntersection(ZcGeCircArc2d arc, ZcGeLine2d line,
                                                const ZcGePoint3d& reference) const {
  int count = 0;
  ZcGePoint2d p1;
  ZcGePoint2d p2;
  const bool found = arc.intersectWith(line, count, p1, p2, ZcGeContext::gTol);
  const ZcGePoint2d R(reference.x, reference.y);
  return chooseIntersection(found, count, p1, p2, 1, R, [&](const ZcGePoint2d& p) { return R.distanceTo(p); });
}

ZcGePoint3d GridCalculator::arcLineIntersectionByName(ZcGeCircArc2d arc, ZcGeLine2d line, CString reference) {
  const ZcGePoint3d R = point(std::move(reference));
  return arcLineIntersection(std::move(arc), std::move(line), R);
}

ZcGePoint3d GridCalculator::circleCircleIntersection(CString a, double ra, CString b, double rb,
                                                     const ZcGePoint2d& reference) {
  const ZcGePoint2d R = reference;
  const ZcGePoint3d A = point(std::move(a));
  const ZcGePoint3d B = point(std::move(b));
  return circlesMeeting(A, ra, B, rb, R);
}

ZcGePoint3d GridCalculator::circlesMeeting(const ZcGePoint3d& A, double ra, const ZcGePoint3d& B, double rb,
                                           const ZcGePoint2d& R) {
  const ZcGeCircArc2d first(A.convert2d(), ra);
  const ZcGeCircArc2d second(B.convert2d(), rb);
  int count = 0;
  ZcGePoint2d p1;
  ZcGePoint2d p2;
  const bool found = first.intersectWith(second, count, p1, p2, ZcGeContext::gTol);
  // Touching circles (one point) give no answer either.
  return chooseIntersection(found, count, p1, p2, 2, R, [&](const ZcGePoint2d& p) { return R.distanceTo(p); });
}

ZcGePoint3d GridCalculator::pointByDistances(CString a, double ra, CString b, double rb, const ZcGePoint3d& reference) {
  return circleCircleIntersection(std::move(a), ra, std::move(b), rb, ZcGePoint2d(reference.x, reference.y));
}

ZcGePoint3d GridCalculator::pointByDistancesByName(CString a, double ra, CString b, double rb, CString reference) {
  const ZcGePoint3d R = point(std::move(reference));
  return pointByDistances(std::move(a), ra, std::move(b), rb, R);
}

// ---------------------------------------------------------------- lengths

double GridCalculator::distance(CString a, CString b) {
  const ZcGePoint3d A = point(std::move(a));
  const ZcGePoint3d B = point(std::move(b));
  return A.distanceTo(B);
}

double GridCalculator::curveLengthBetweenNames(ZcGeCircArc2d arc, CString a, CString b) {
  const ZcGePoint3d A = point(std::move(a));
  const ZcGePoint3d B = point(std::move(b));
  return arcLengthBetween(arc, A, B);
}

double GridCalculator::arcLengthBetween(const ZcGeCircArc2d& arc, const ZcGePoint3d& A, const ZcGePoint3d& B) {
  const double tA = arc.paramOf(A.convert2d(), ZcGeContext::gTol);
  const double tB = arc.paramOf(B.convert2d(), ZcGeContext::gTol);
  return arc.length(tA, tB, ZcGeContext::gTol.equalPoint());
}

// ---------------------------------------------------------------- the operations with names read in place
//
// Each reads the names as its virtual operation does (the same lookups, in
// the same order) when the calculator takes the fast paths, and otherwise
// calls the virtual operation.

ZcGePoint3d GridCalculator::InPlace::arcArcIntersectionByName(ZcGeCircArc2d first, ZcGeCircArc2d second,
                                                              GridName reference) {
  if (!fast()) return c_.arcArcIntersectionByName(std::move(first), std::move(second), reference.toString());
  const ZcGePoint3d R = c_.lookUpPoint(reference);
  return c_.arcArcIntersection(std::move(first), std::move(second), R);
}

ZcGePoint3d GridCalculator::InPlace::arcLineIntersectionByName(ZcGeCircArc2d arc, ZcGeLine2d line,
                                                               GridName reference) {
  if (!fast()) return c_.arcLineIntersectionByName(std::move(arc), std::move(line), reference.toString());
  const ZcGePoint3d R = c_.lookUpPoint(reference);
  return c_.arcLineIntersection(std::move(arc), std::move(line), R);
}

ZcGePoint3d GridCalculator::InPlace::lineIntersectionNamesPoints(GridName a, GridName b, const ZcGePoint3d& p,
                                                                 const ZcGePoint3d& q) const {
  if (!fast()) return c_.lineIntersectionNamesPoints(a.toString(), b.toString(), p, q);
  return c_.lineIntersection(c_.storedPoint(a), c_.storedPoint(b), p, q);
}

ZcGePoint3d GridCalculator::InPlace::lineIntersectionNames(GridName a, GridName b, GridName c, GridName d) const {
  if (!fast()) return c_.lineIntersectionNames(a.toString(), b.toString(), c.toString(), d.toString());
  return c_.lineIntersection(c_.storedPoint(a), c_.storedPoint(b), c_.storedPoint(c), c_.storedPoint(d));
}

ZcGePoint3d GridCalculator::InPlace::lineIntersectionNamesPoint(GridName a, GridName b, GridName c,
                                                                const ZcGePoint3d& p) const {
  if (!fast()) return c_.lineIntersectionNamesPoint(a.toString(), b.toString(), c.toString(), p);
  return c_.lineIntersection(c_.storedPoint(a), c_.storedPoint(b), c_.storedPoint(c), p);
}

double GridCalculator::InPlace::measurement(GridName name) const {
  if (!fast()) return c_.measurement(name.toString());
  return c_.measurements_.get(name);
}

double GridCalculator::InPlace::distance(GridName a, GridName b) {
  if (!fast()) return c_.distance(a.toString(), b.toString());
  const ZcGePoint3d A = c_.lookUpPoint(a);
  const ZcGePoint3d B = c_.lookUpPoint(b);
  return A.distanceTo(B);
}

ZcGePoint3d GridCalculator::InPlace::pointByDistances(GridName a, double ra, GridName b, double rb,
                                                      const ZcGePoint3d& reference) {
  if (!fast()) return c_.pointByDistances(a.toString(), ra, b.toString(), rb, reference);
  return circleCircleIntersection(a, ra, b, rb, ZcGePoint2d(reference.x, reference.y));
}

ZcGePoint3d GridCalculator::InPlace::circleCircleIntersection(GridName a, double ra, GridName b, double rb,
                                                              const ZcGePoint2d& reference) {
  if (!fast()) return c_.circleCircleIntersection(a.toString(), ra, b.toString(), rb, reference);
  const ZcGePoint2d R = reference;
  const ZcGePoint3d A = c_.lookUpPoint(a);
  const ZcGePoint3d B = c_.lookUpPoint(b);
  return circlesMeeting(A, ra, B, rb, R);
}

ZcGePoint3d GridCalculator::InPlace::pointByDistancesByName(GridName a, double ra, GridName b, double rb,
                                                            GridName reference) {
  if (!fast()) return c_.pointByDistancesByName(a.toString(), ra, b.toString(), rb, reference.toString());
  const ZcGePoint3d R = c_.lookUpPoint(reference);
  return pointByDistances(a, ra, b, rb, R);
}

ZcGePoint3d GridCalculator::InPlace::perpendicularOffsetPoint(GridName a, GridName b, GridName c, double d) {
  if (!fast()) return c_.perpendicularOffsetPoint(a.toString(), b.toString(), c.toString(), d);
  const ZcGePoint3d A = c_.lookUpPoint(a);
  const ZcGePoint3d B = c_.lookUpPoint(b);
  const ZcGePoint3d C = c_.lookUpPoint(c);
  return c_.perpendicularOffset(A, B, C, d);
}

ZcGePoint3d GridCalculator::InPlace::offsetNamedPoint(GridName name, ZcGeVector2d direction, double d) const {
  if (!fast()) return c_.offsetNamedPoint(name.toString(), direction, d);
  const ZcGePoint3d p = c_.storedPoint(name);
  return c_.pointAlong(p, p + ZcGeVector3d(direction.x, direction.y, 0.0), d);
}

ZcGePoint3d GridCalculator::InPlace::pointAlongNames(GridName a, GridName b, double d) const {
  if (!fast()) return c_.pointAlongNames(a.toString(), b.toString(), d);
  return c_.pointAlong(c_.storedPoint(a), c_.storedPoint(b), d);
}

ZcGePoint3d GridCalculator::InPlace::perpendicularFromMidpoint(GridName a, GridName b, double d) {
  if (!fast()) return c_.perpendicularFromMidpoint(a.toString(), b.toString(), d);
  const ZcGePoint3d A = c_.lookUpPoint(a);
  const ZcGePoint3d B = c_.lookUpPoint(b);
  return perpendicularFromMidpointOf(A, B, d);
}

double GridCalculator::InPlace::curveLengthBetweenNames(ZcGeCircArc2d arc, GridName a, GridName b) {
  if (!fast()) return c_.curveLengthBetweenNames(std::move(arc), a.toString(), b.toString());
  const ZcGePoint3d A = c_.lookUpPoint(a);
  const ZcGePoint3d B = c_.lookUpPoint(b);
  return arcLengthBetween(arc, A, B);
}
