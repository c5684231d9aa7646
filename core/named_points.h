// The named construction points of a grid: name -> 3D point, in the name
// order of the measurement set (code-unit order). A name, once it holds a
// point, keeps that point until the whole set is cleared.
#pragma once

#include <cstddef>
#include <utility>

#include "measurements.h"
#include "zcge.h"
#include "zcgearrays.h"
#include "zcstring.h"

class NamedPoints final {
 public:
  using const_iterator = NameMap<ZcGePoint3d>::const_iterator;

  // Status of nearestPoint on an empty set: nothing to offer.
  static constexpr int kNoPoint = Zcad::eNotApplicable;

  NamedPoints() = default;

  // The virtual operation.
  // Appends every stored point to the end of the array, in name order; 0.
  virtual int appendPointsTo(ZcGePoint3dArray& points) const;

  // Stores the point when the name holds none yet; otherwise the stored
  // point stays and the new one is dropped.
  void setPoint(GridName name, const ZcGePoint3d& point) { points_.insert(name, point); }
  // The point stored under the name; the origin when the name is absent.
  ZcGePoint3d point(GridName name) const { return pointOr(name, ZcGePoint3d(0.0, 0.0, 0.0)); }
  // The point stored under the name; the given point when the name is absent.
  ZcGePoint3d pointOr(GridName name, const ZcGePoint3d& absent) const {
    const ZcGePoint3d* stored = points_.find(name);
    return stored ? *stored : absent;
  }
  // Writes the stored point nearest to the reference (3D distance; on equal
  // distances the name that sorts first) and returns 0. With no point stored
  // the output is left as it is and the status is kNoPoint.
  int nearestPoint(const ZcGePoint3d& reference, ZcGePoint3d& nearest) const;

  bool isEmpty() const { return points_.empty(); }
  bool contains(GridName name) const { return points_.contains(name); }
  std::size_t size() const { return points_.size(); }
  void clear() { points_.clear(); }
  // Exchanges the points, and the storage, with other.
  void swap(NamedPoints& other) noexcept { std::swap(points_, other.points_); }
  // The pairs in name order.
  const_iterator begin() const { return points_.begin(); }
  const_iterator end() const { return points_.end(); }

 private:
  NameMap<ZcGePoint3d> points_;
};
