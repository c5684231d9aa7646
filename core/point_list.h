// A list of points for a curve's fit points and the like: up to a handful
// held in place, more on the heap, so that a construction or a drawing that
// names a curve's few points allocates nothing for them.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <initializer_list>
#include <span>
#include <vector>

#include "zcge.h"

class PointList {
 public:
  // How many points are held in place.
  static constexpr std::size_t kInPlace = 8;

  PointList() = default;
  PointList(std::initializer_list<ZcGePoint3d> points) {
    if (points.size() > kInPlace) {
      more_.assign(points.begin(), points.end());
    } else {
      std::copy(points.begin(), points.end(), room_.begin());
    }
    size_ = points.size();
  }

  void append(const ZcGePoint3d& point) {
    if (more_.empty() && size_ < kInPlace) {
      room_[size_++] = point;
      return;
    }
    if (more_.empty()) more_.assign(room_.begin(), room_.end());
    more_.push_back(point);
    ++size_;
  }

  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  // The count as the host's arrays give it.
  int length() const { return static_cast<int>(size_); }
  const ZcGePoint3d* data() const { return more_.empty() ? room_.data() : more_.data(); }
  ZcGePoint3d* data() { return more_.empty() ? room_.data() : more_.data(); }
  const ZcGePoint3d* begin() const { return data(); }
  const ZcGePoint3d* end() const { return data() + size_; }
  const ZcGePoint3d& operator[](std::size_t i) const { return data()[i]; }
  ZcGePoint3d& operator[](std::size_t i) { return data()[i]; }
  std::span<const ZcGePoint3d> points() const { return {data(), size_}; }

 private:
  std::array<ZcGePoint3d, kInPlace> room_{};
  std::vector<ZcGePoint3d> more_;  // every point, once there are more than kInPlace
  std::size_t size_ = 0;
};
