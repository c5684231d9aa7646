// The fit-point splines that constructions and drawings build, kept for the
// next use of the same curve.
//
// A construction that fits a seam as a host spline while it calculates (the
// banana skirt) has its drawing fit the same seam again to draw it, and a
// regeneration of an unchanged garment calculates and draws it once more.
// The cache keeps the last splines built, each under the exact values it was
// built from (the fit points and the two end tangents; order 4, fit
// tolerance 0), so that the same curve asked for again is the spline built
// before, and a curve not kept is built in the storage of the spline used
// longest ago. A spline is a pure function of those values, so a kept one
// answers every query as a new one would.
//
// The host's thread only, like the entities and calculators that use it.
#pragma once

#include <span>

#include "zcge.h"

class ZcDbSpline;

namespace splinecache {

// How many splines are kept at most (a drawing of some thousands of garments
// with curved seams keeps all of its curves). The storage of the kept ones
// is made as curves come, some hundreds at a time.
inline constexpr int kEntries = 16384;

// A kept spline, held (so not rebuilt for another curve) while a holder
// pins it.
struct Entry;

// The spline through the fit points with the two end tangents: the kept one
// of exactly these values, or one built now in the storage of the kept
// spline used longest ago that no holder pins. Null when the values are not
// ones the host's spline takes (no fit point, or a value that is not finite:
// the caller builds its own, as before) or when every kept spline is pinned.
Entry* fitted(std::span<const ZcGePoint3d> fitPoints, const ZcGeVector3d& startTangent, const ZcGeVector3d& endTangent);
// The same spline for a calculation that fits a curve while it runs: the
// kept one of these values, or one built among a few fresh entries outside
// the kept ones (so that a curve fitted once and never drawn builds in warm
// storage, not in that of the kept spline used longest ago); the first
// fitted() of the same values then keeps the built curve.
Entry* fittedForCalculation(std::span<const ZcGePoint3d> fitPoints, const ZcGeVector3d& startTangent,
                            const ZcGeVector3d& endTangent);
ZcDbSpline* splineOf(Entry* entry);
void pin(Entry* entry);
void unpin(Entry* entry);

}  // namespace splinecache
