#include "named_points.h"

#include <utility>

int NamedPoints::appendPointsTo(ZcGePoint3dArray& points) const {
  for (const auto& entry : points_) points.append(entry.second);
  return 0;
}

int NamedPoints::nearestPoint(const ZcGePoint3d& reference, ZcGePoint3d& nearest) const {
  auto it = points_.begin();
  if (it == points_.end()) return kNoPoint;
  ZcGePoint3d candidate = it->second;
  double candidateDistance = reference.distanceTo(candidate);
  // Only a strictly nearer point replaces the candidate, so the first name
  // in name order wins among equally near points.
  for (; it != points_.end(); ++it) {
    const double distance = reference.distanceTo(it->second);
    if (candidateDistance > distance) {
      candidate = it->second;
      candidateDistance = distance;
    }
  }
  nearest = candidate;
  return 0;
}
