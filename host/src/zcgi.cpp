// The recording world draw: every primitive it is handed is kept, with the
// traits that were current, for the display and for tests to look at.
#include "zcgi.h"

#include <algorithm>
#include <cmath>

namespace {

// The point and vector overloads below need every component to be finite, so a single NaN or
// infinity rejects the whole value.
bool isFinite(double v) { return std::isfinite(v); }
bool isFinite(const ZcGePoint3d& p) { return isFinite(p.x) && isFinite(p.y) && isFinite(p.z); }
bool isFinite(const ZcGeVector3d& v) { return isFinite(v.x) && isFinite(v.y) && isFinite(v.z); }
// A plane needs a direction: a zero normal is no normal.
bool usableNormal(const ZcGeVector3d& n) { return isFinite(n) && (n.x != 0.0 || n.y != 0.0 || n.z != 0.0); }

// The circle part of a circle or a centre-form arc: a finite centre, a
// positive radius and a usable normal.
bool usableCircle(const ZcGePoint3d& center, double radius, const ZcGeVector3d& normal) {
  return isFinite(center) && isFinite(radius) && radius > 0.0 && usableNormal(normal);
}

void setCircle(ZcGiRecordedPrimitive& prim, const ZcGePoint3d& center, double radius, const ZcGeVector3d& normal) {
  // append relies on start() having emptied the array; otherwise the centre would follow points of
  // an earlier primitive.
  prim.points.append(center);
  prim.radius = radius;
  prim.normal = normal;
}

}  // namespace

void ZcGiRecordingWorldDraw::clear() {
  // The primitives stay where they are: the next pass draws over them.
  live_ = 0;
}

void ZcGiRecordingWorldDraw::settle() const {
  // The comparison runs before the decrement, so the unsigned index is not used after passing
  // zero. With five entries and live_ at 3, entry 4 and then entry 3 are moved, which leaves entry
  // 3 at the back, where start() takes it first.
  for (std::size_t i = primitives_.size(); i-- > live_;) spare_.push_back(std::move(primitives_[i]));
  // The moved-from entries are dropped, so the array then holds just the live primitives.
  primitives_.resize(live_);
}

void ZcGiRecordingWorldDraw::resetTraits() {
  color_ = ZcCmEntityColor();
  fill_ = kZcGiFillAlways;
  // -1 stands for no marker, the same value that polyline reads as none given.
  marker_ = -1;
}

void ZcGiRecordingWorldDraw::takeTraitsOf(const ZcGiRecordingWorldDraw& other) {
  // Only the current traits are taken over; the primitives recorded on either side stay as they
  // are.
  color_ = other.color_;
  fill_ = other.fill_;
  marker_ = other.marker_;
}

ZcGiRecordedPrimitive& ZcGiRecordingWorldDraw::start(ZcGiRecordedPrimitive::Kind kind) const {
  // A slot left behind by clear() is reused first. Only when none remains is a spare taken back,
  // and a new primitive is made only if there is no spare either.
  if (live_ == primitives_.size()) {
    if (spare_.empty()) {
      primitives_.emplace_back();
    } else {
      primitives_.push_back(std::move(spare_.back()));
      spare_.pop_back();
    }
  }
  // The primitive counts as recorded from here on, so callers check their input before calling
  // start(); a later failure would leave a half-filled entry.
  ZcGiRecordedPrimitive& prim = primitives_[live_++];
  // Every field is set again below or reset here; the point array and the
  // text keep their capacity.
  prim.points.setLogicalLength(0);
  prim.normal = ZcGeVector3d::kZAxis;
  prim.vector = ZcGeVector3d();
  prim.radius = 0.0;
  prim.sweep = 0.0;
  prim.height = 0.0;
  prim.text.Empty();
  prim.arcType = kZcGiArcSimple;
  prim.kind = kind;
  // The traits are copied at this moment, so changing them later does not affect primitives
  // already recorded.
  prim.color = color_;
  prim.fillType = fill_;
  prim.marker = marker_;
  return prim;
}

bool ZcGiRecordingWorldDraw::polyline(Adesk::UInt32 nbPoints, const ZcGePoint3d* pVertexList,
                                      const ZcGeVector3d* pNormal, Adesk::GsMarker lBaseSubEntMarker) const {
  // All input is checked before start(), so a bad vertex anywhere in the list records nothing at
  // all.
  if (nbPoints == 0 || !pVertexList) return false;
  if (pNormal && !isFinite(*pNormal)) return false;
  for (Adesk::UInt32 i = 0; i < nbPoints; ++i)
    if (!isFinite(pVertexList[i])) return false;
  ZcGiRecordedPrimitive& prim = start(ZcGiRecordedPrimitive::Kind::kPolyline);
  prim.points.setLogicalLength(static_cast<int>(nbPoints));
  std::copy(pVertexList, pVertexList + nbPoints, prim.points.asArrayPtr());
  // Without a normal the Z axis set by start() stays. A zero normal is accepted here, unlike for
  // circles, because only finiteness is tested.
  if (pNormal) prim.normal = *pNormal;
  // -1 means that the caller gave no marker, and the one from the current traits stays.
  if (lBaseSubEntMarker != -1) prim.marker = lBaseSubEntMarker;
  return true;
}

bool ZcGiRecordingWorldDraw::circle(const ZcGePoint3d& center, double radius, const ZcGeVector3d& normal) const {
  if (!usableCircle(center, radius, normal)) return false;
  ZcGiRecordedPrimitive& prim = start(ZcGiRecordedPrimitive::Kind::kCircle);
  setCircle(prim, center, radius, normal);
  return true;
}

bool ZcGiRecordingWorldDraw::circularArc(const ZcGePoint3d& startPoint, const ZcGePoint3d& point,
                                         const ZcGePoint3d& end, ZcGiArcType arcType) const {
  // Only finiteness is asked for: collinear or coincident points are recorded as they come, so
  // whoever reads the arc has to handle them.
  if (!isFinite(startPoint) || !isFinite(point) || !isFinite(end)) return false;
  ZcGiRecordedPrimitive& prim = start(ZcGiRecordedPrimitive::Kind::kArc3Points);
  prim.points.append(startPoint);
  prim.points.append(point);
  prim.points.append(end);
  prim.arcType = arcType;
  return true;
}

bool ZcGiRecordingWorldDraw::circularArc(const ZcGePoint3d& center, double radius, const ZcGeVector3d& normal,
                                         const ZcGeVector3d& startVector, double sweepAngle,
                                         ZcGiArcType arcType) const {
  if (!isFinite(startVector) || !isFinite(sweepAngle) || !usableCircle(center, radius, normal)) return false;
  ZcGiRecordedPrimitive& prim = start(ZcGiRecordedPrimitive::Kind::kArcCenter);
  setCircle(prim, center, radius, normal);
  // The start vector is kept unscaled and may be zero, and the sweep keeps its sign and may exceed
  // a full turn.
  prim.vector = startVector;
  prim.sweep = sweepAngle;
  prim.arcType = arcType;
  return true;
}

bool ZcGiRecordingWorldDraw::text(const ZcGePoint3d& position, const ZcGeVector3d& normal,
                                  const ZcGeVector3d& direction, double height, double width, double oblique,
                                  const wchar_t* pMsg) const {
  if (!pMsg || !isFinite(position) || !isFinite(normal) || !isFinite(direction) || !isFinite(height) ||
      !isFinite(width) || !isFinite(oblique))
    return false;
  ZcGiRecordedPrimitive& prim = start(ZcGiRecordedPrimitive::Kind::kText);
  // The position is the single entry in points, and the direction goes into vector, the field that
  // holds the start vector for a centre-form arc. Readers must look at kind first.
  prim.points.append(position);
  prim.normal = normal;
  prim.vector = direction;
  prim.height = height;
  prim.text = pMsg;
  return true;
}
