#include "spline_cache.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <memory>
#include <new>
#include <vector>

#include "finite_numbers.h"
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

  std::uint64_t fingerprint = 0;        // of the values below
  std::vector<ZcGePoint3d> fitPoints;  // the values the spline was built from
  ZcGeVector3d startTangent;
  ZcGeVector3d endTangent;
  ZcDbSpline* spline = nullptr;  // in room; null until first built
  alignas(ZcDbSpline) unsigned char room[sizeof(ZcDbSpline)];
  int pins = 0;
  int slot = -1;  // its place in the index, -1 while it holds no curve
  int newer = -1;  // the use order: the entry used just after this one
  int older = -1;  // and just before
};

namespace {

// Entries are found through an open-addressing index on the fingerprint of
// their values (linear probing, never more than half full) and reused in
// the order of their last use.
constexpr int kSlots = 2 * kEntries;
static_assert((kSlots & (kSlots - 1)) == 0, "the index is a power of two");

// The entries are made a block at a time, as curves come: a small drawing
// keeps no storage for the curves of a large one.
constexpr int kBlock = 256;
static_assert(kEntries % kBlock == 0, "whole blocks");

// A spline a calculation fits while it runs is built first among a few
// fresh entries, outside the kept ones: a curve asked for once (a garment
// calculated and not drawn, its base point moved on the next calculation)
// is built again and again in the same warm storage instead of in the kept
// storage used longest ago. The first drawing of it moves the built curve
// into the kept ones.
constexpr int kFresh = 8;

struct Cache {
  std::array<Entry, kFresh> fresh;  // hold values while their fitPoints are not empty
  int nextFresh = 0;                // the fresh entry tried first for a new curve
  std::vector<std::unique_ptr<std::array<Entry, kBlock>>> blocks;
  std::array<int, kSlots> index;  // entry number, -1 for a free slot
  int used = 0;      // entries that have held a curve
  int newest = -1;   // the use order's ends
  int oldest = -1;
  ZcGePoint3dArray points;  // the fit points handed to a spline being built

  Cache() { index.fill(-1); }
  Entry& entry(int n) {
    return (*blocks[static_cast<std::size_t>(n / kBlock)])[static_cast<std::size_t>(n % kBlock)];
  }
};

Cache& cache() {
  static Cache kept;
  return kept;
}

// The same bits: a spline is kept for exactly the values it was built from
// (-0.0 and 0.0 are two values here).
std::uint64_t bits(double v) { return std::bit_cast<std::uint64_t>(v); }
bool same(const ZcGePoint3d& a, const ZcGePoint3d& b) {
  return bits(a.x) == bits(b.x) && bits(a.y) == bits(b.y) && bits(a.z) == bits(b.z);
}
bool same(const ZcGeVector3d& a, const ZcGeVector3d& b) {
  return bits(a.x) == bits(b.x) && bits(a.y) == bits(b.y) && bits(a.z) == bits(b.z);
}

std::uint64_t mix(std::uint64_t hash, double v) {
  hash ^= bits(v);
  hash *= 0x9E3779B97F4A7C15ull;
  return hash ^ (hash >> 29);
}

std::uint64_t fingerprintOf(std::span<const ZcGePoint3d> fitPoints, const ZcGeVector3d& startTangent,
                            const ZcGeVector3d& endTangent) {
  std::uint64_t hash = fitPoints.size();
  for (const ZcGePoint3d& p : fitPoints) hash = mix(mix(mix(hash, p.x), p.y), p.z);
  for (const ZcGeVector3d& v : {startTangent, endTangent}) hash = mix(mix(mix(hash, v.x), v.y), v.z);
  return hash;
}

bool holds(const Entry& entry, std::uint64_t fingerprint, std::span<const ZcGePoint3d> fitPoints,
           const ZcGeVector3d& startTangent, const ZcGeVector3d& endTangent) {
  if (entry.fingerprint != fingerprint || entry.fitPoints.size() != fitPoints.size()) return false;
  if (!same(entry.startTangent, startTangent) || !same(entry.endTangent, endTangent)) return false;
  for (std::size_t i = 0; i < fitPoints.size(); ++i) {
    if (!same(entry.fitPoints[i], fitPoints[i])) return false;
  }
  return true;
}

int firstSlot(std::uint64_t fingerprint) { return static_cast<int>(fingerprint & (kSlots - 1)); }
int nextSlot(int slot) { return (slot + 1) & (kSlots - 1); }

// The use order: entry n becomes the newest.
void unlink(Cache& kept, int n) {
  Entry& entry = kept.entry(n);
  if (entry.newer >= 0) kept.entry(entry.newer).older = entry.older; else kept.newest = entry.older;
  if (entry.older >= 0) kept.entry(entry.older).newer = entry.newer; else kept.oldest = entry.newer;
  entry.newer = entry.older = -1;
}
void makeNewest(Cache& kept, int n) {
  if (kept.newest == n) return;
  Entry& entry = kept.entry(n);
  if (entry.newer >= 0 || entry.older >= 0 || kept.oldest == n) unlink(kept, n);
  entry.older = kept.newest;
  if (kept.newest >= 0) kept.entry(kept.newest).newer = n;
  kept.newest = n;
  if (kept.oldest < 0) kept.oldest = n;
}

// Takes entry n out of the index, moving the entries after it in their probe
// run back so that every run stays unbroken.
void removeFromIndex(Cache& kept, int n) {
  int hole = kept.entry(n).slot;
  if (hole < 0) return;
  kept.index[hole] = -1;
  kept.entry(n).slot = -1;
  for (int slot = nextSlot(hole); kept.index[slot] >= 0; slot = nextSlot(slot)) {
    const int moved = kept.index[slot];
    const int home = firstSlot(kept.entry(moved).fingerprint);
    // The entry may move into the hole unless its home lies after the hole
    // and at or before its own slot (cyclically).
    const bool stays = hole <= slot ? (home > hole && home <= slot) : (home > hole || home <= slot);
    if (stays) continue;
    kept.index[hole] = moved;
    kept.entry(moved).slot = hole;
    kept.index[slot] = -1;
    hole = slot;
  }
}

void addToIndex(Cache& kept, int n) {
  int slot = firstSlot(kept.entry(n).fingerprint);
  while (kept.index[slot] >= 0) slot = nextSlot(slot);
  kept.index[slot] = n;
  kept.entry(n).slot = slot;
}

// An entry to build a new curve in: one that never held one, else the one
// used longest ago that no holder pins; -1 when every entry is pinned.
int freeEntry(Cache& kept) {
  if (kept.used < kEntries) {
    if (kept.used % kBlock == 0) kept.blocks.push_back(std::make_unique<std::array<Entry, kBlock>>());
    return kept.used++;
  }
  for (int n = kept.oldest; n >= 0; n = kept.entry(n).newer) {
    if (kept.entry(n).pins == 0) return n;
  }
  return -1;
}

bool takes(std::span<const ZcGePoint3d> fitPoints, const ZcGeVector3d& startTangent, const ZcGeVector3d& endTangent) {
  if (fitPoints.empty() || !isFinite(startTangent) || !isFinite(endTangent)) return false;
  for (const ZcGePoint3d& p : fitPoints)
    if (!isFinite(p)) return false;
  return true;
}

// The kept entry of exactly these values (now the newest), or null.
Entry* findKept(Cache& kept, std::uint64_t fingerprint, std::span<const ZcGePoint3d> fitPoints,
                const ZcGeVector3d& startTangent, const ZcGeVector3d& endTangent) {
  for (int slot = firstSlot(fingerprint); kept.index[slot] >= 0; slot = nextSlot(slot)) {
    const int n = kept.index[slot];
    if (holds(kept.entry(n), fingerprint, fitPoints, startTangent, endTangent)) {
      makeNewest(kept, n);
      return &kept.entry(n);
    }
  }
  return nullptr;
}

// The fresh entry of exactly these values, or null.
Entry* findFresh(Cache& kept, std::uint64_t fingerprint, std::span<const ZcGePoint3d> fitPoints,
                 const ZcGeVector3d& startTangent, const ZcGeVector3d& endTangent) {
  for (Entry& entry : kept.fresh) {
    if (holds(entry, fingerprint, fitPoints, startTangent, endTangent)) return &entry;
  }
  return nullptr;
}

// Builds the spline of the values in the entry's storage, as a new spline
// would be built: the host's spline of these fit data.
void build(Cache& kept, Entry& entry, std::uint64_t fingerprint, std::span<const ZcGePoint3d> fitPoints,
           const ZcGeVector3d& startTangent, const ZcGeVector3d& endTangent) {
  kept.points.setLogicalLength(0);
  for (const ZcGePoint3d& p : fitPoints) kept.points.append(p);
  if (entry.spline) {
    entry.spline->setFitData(kept.points, startTangent, endTangent, 0.0);
  } else {
    entry.spline = ::new (entry.room) ZcDbSpline(kept.points, startTangent, endTangent, 4, 0.0);
  }
  entry.fingerprint = fingerprint;
  entry.fitPoints.assign(fitPoints.begin(), fitPoints.end());
  entry.startTangent = startTangent;
  entry.endTangent = endTangent;
}

// Moves the curve built in the fresh entry into the entry; the fresh one
// keeps the entry's old storage and holds no values any more.
void adopt(Entry& entry, Entry& fresh) {
  if (!entry.spline) {
    // A spline with no fit data yet (the host's spline has no default one
    // here): the swap gives it the built curve.
    const ZcGePoint3dArray none;
    entry.spline = ::new (entry.room) ZcDbSpline(none, ZcGeVector3d::kIdentity, ZcGeVector3d::kIdentity, 4, 0.0);
  }
  entry.spline->swapCurve(*fresh.spline);
  entry.fingerprint = fresh.fingerprint;
  entry.fitPoints.swap(fresh.fitPoints);
  entry.startTangent = fresh.startTangent;
  entry.endTangent = fresh.endTangent;
  fresh.fitPoints.clear();
  fresh.fingerprint = 0;
}

}  // namespace

Entry* fitted(std::span<const ZcGePoint3d> fitPoints, const ZcGeVector3d& startTangent,
              const ZcGeVector3d& endTangent) {
  if (!takes(fitPoints, startTangent, endTangent)) return nullptr;
  Cache& kept = cache();
  const std::uint64_t fingerprint = fingerprintOf(fitPoints, startTangent, endTangent);
  if (Entry* found = findKept(kept, fingerprint, fitPoints, startTangent, endTangent)) return found;
  const int n = freeEntry(kept);
  if (n < 0) return nullptr;
  Entry& entry = kept.entry(n);
  removeFromIndex(kept, n);
  Entry* fresh = findFresh(kept, fingerprint, fitPoints, startTangent, endTangent);
  if (fresh && fresh->pins == 0) {
    adopt(entry, *fresh);
  } else {
    build(kept, entry, fingerprint, fitPoints, startTangent, endTangent);
  }
  addToIndex(kept, n);
  makeNewest(kept, n);
  return &entry;
}

Entry* fittedForCalculation(std::span<const ZcGePoint3d> fitPoints, const ZcGeVector3d& startTangent,
                            const ZcGeVector3d& endTangent) {
  if (!takes(fitPoints, startTangent, endTangent)) return nullptr;
  Cache& kept = cache();
  const std::uint64_t fingerprint = fingerprintOf(fitPoints, startTangent, endTangent);
  if (Entry* found = findKept(kept, fingerprint, fitPoints, startTangent, endTangent)) return found;
  if (Entry* found = findFresh(kept, fingerprint, fitPoints, startTangent, endTangent)) return found;
  for (int tried = 0; tried < kFresh; ++tried) {
    Entry& entry = kept.fresh[static_cast<std::size_t>(kept.nextFresh)];
    kept.nextFresh = (kept.nextFresh + 1) % kFresh;
    if (entry.pins > 0) continue;
    build(kept, entry, fingerprint, fitPoints, startTangent, endTangent);
    return &entry;
  }
  // Every fresh entry is held: a kept one, as a drawing's.
  return fitted(fitPoints, startTangent, endTangent);
}

ZcDbSpline* splineOf(Entry* entry) { return entry ? entry->spline : nullptr; }

void pin(Entry* entry) {
  if (entry) ++entry->pins;
}

void unpin(Entry* entry) {
  if (entry && entry->pins > 0) --entry->pins;
}

}  // namespace splinecache
