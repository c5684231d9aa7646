#include "spline_cache.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <new>
#include <vector>

#include "zcdbents.h"
#include "zcgearrays.h"

namespace splinecache {

// The kept splines live in the cache's own storage, not on the host's heap:
// they are the cache's, not entities anybody handed the host.
struct Entry {
  Entry() = default;
  Entry(const Entry&) = delete;
  Entry& operator=(const Entry&) = delete;
  ~Entry() {
    if (spline) spline->~ZcDbSpline();
  }

  std::vector<ZcGePoint3d> fitPoints;  // the values the spline was built from
  ZcGeVector3d startTangent;
  ZcGeVector3d endTangent;
  ZcDbSpline* spline = nullptr;  // in room; null until first built
  alignas(ZcDbSpline) unsigned char room[sizeof(ZcDbSpline)];
  int pins = 0;
  std::uint64_t lastUse = 0;
};

namespace {

struct Cache {
  std::array<Entry, kEntries> entries;
  std::uint64_t clock = 0;
  ZcGePoint3dArray points;  // the fit points handed to a spline being built
};

Cache& cache() {
  static Cache kept;
  return kept;
}

bool isFinite(const ZcGePoint3d& p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); }
bool isFinite(const ZcGeVector3d& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// The same bits: a spline is kept for exactly the values it was built from
// (-0.0 and 0.0 are two values here).
bool same(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }
bool same(const ZcGePoint3d& a, const ZcGePoint3d& b) { return same(a.x, b.x) && same(a.y, b.y) && same(a.z, b.z); }
bool same(const ZcGeVector3d& a, const ZcGeVector3d& b) { return same(a.x, b.x) && same(a.y, b.y) && same(a.z, b.z); }

bool sameValues(const Entry& entry, std::span<const ZcGePoint3d> fitPoints, const ZcGeVector3d& startTangent,
                const ZcGeVector3d& endTangent) {
  if (!entry.spline || entry.fitPoints.size() != fitPoints.size()) return false;
  if (!same(entry.startTangent, startTangent) || !same(entry.endTangent, endTangent)) return false;
  for (std::size_t i = 0; i < fitPoints.size(); ++i) {
    if (!same(entry.fitPoints[i], fitPoints[i])) return false;
  }
  return true;
}

}  // namespace

Entry* fitted(std::span<const ZcGePoint3d> fitPoints, const ZcGeVector3d& startTangent, const ZcGeVector3d& endTangent) {
  if (fitPoints.empty() || !isFinite(startTangent) || !isFinite(endTangent)) return nullptr;
  for (const ZcGePoint3d& p : fitPoints)
    if (!isFinite(p)) return nullptr;
  Cache& kept = cache();
  Entry* oldest = nullptr;
  for (Entry& entry : kept.entries) {
    if (sameValues(entry, fitPoints, startTangent, endTangent)) {
      entry.lastUse = ++kept.clock;
      return &entry;
    }
    if (entry.pins == 0 && (!oldest || entry.lastUse < oldest->lastUse)) oldest = &entry;
  }
  if (!oldest) return nullptr;
  // Built as a new spline would be: the host's spline of these fit data.
  kept.points.setLogicalLength(0);
  for (const ZcGePoint3d& p : fitPoints) kept.points.append(p);
  if (oldest->spline) {
    oldest->spline->setFitData(kept.points, startTangent, endTangent, 0.0);
  } else {
    oldest->spline = ::new (oldest->room) ZcDbSpline(kept.points, startTangent, endTangent, 4, 0.0);
  }
  oldest->fitPoints.assign(fitPoints.begin(), fitPoints.end());
  oldest->startTangent = startTangent;
  oldest->endTangent = endTangent;
  oldest->lastUse = ++kept.clock;
  return oldest;
}

ZcDbSpline* splineOf(Entry* entry) { return entry ? entry->spline : nullptr; }

void pin(Entry* entry) {
  if (entry) ++entry->pins;
}

void unpin(Entry* entry) {
  if (entry && entry->pins > 0) --entry->pins;
}

}  // namespace splinecache
