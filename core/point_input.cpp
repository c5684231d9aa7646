/*
 * Wraps the host's editor calls so that callers pass and receive points without handling result
 * buffers or raw coordinate arrays. Both conversions go through transform with the two codes
 * swapped, and both prompts go through askPoint, which differs just in the host function it is
 * handed. A prompt's base point is converted from world to user coordinates on the way in, and the
 * pick is converted back on request. Nothing is kept between calls.
 */
#include "point_input.h"

#include "zcadstd.h"
#include "zced.h"
#include "zcresbuf.h"
#include "zcutil.h"

namespace {

// Coordinate-system codes of the host's conversion.
constexpr short kWorld = 0;
constexpr short kUser = 1;

// The host's conversion of a point (displacement flag 0) between two
// coordinate systems; out is the origin when the host fails.
void transform(const ZcGePoint3d& point, short from, short to, ZcGePoint3d& out) {
  // The two code buffers belong to this function: they must outlive the zcedTrans call and be
  // released on success and failure alike, so the status is examined after the release.
  resbuf* fromCode = zcutNewRb(RTSHORT);
  resbuf* toCode = zcutNewRb(RTSHORT);
  fromCode->resval.rint = from;
  toCode->resval.rint = to;
  ads_point result = {0.0, 0.0, 0.0};
  const int status = zcedTrans(asDblArray(point), fromCode, toCode, 0, result);
  zcutRelRb(fromCode);
  zcutRelRb(toCode);
  // The output is written last, from a local result, so the same variable may serve as point and
  // out.
  out = status == RTNORM ? asPnt3d(result) : ZcGePoint3d(0.0, 0.0, 0.0);
}

using PointQuery = int (*)(const ads_point base, const wchar_t* prompt, ads_point result);

int askPoint(PointQuery query, ZcGePoint3d& out, const CString& prompt, const ZcGePoint3d* basePoint, bool toWorld) {
  const CString shown = L"\n" + prompt + L": ";
  ZcGePoint3d base;
  // Without a base point the local stays unused and the query gets null, which asks for a pick
  // with no rubber band.
  if (basePoint) toUcs(*basePoint, base);
  ads_point picked = {0.0, 0.0, 0.0};
  if (query(basePoint ? asDblArray(base) : nullptr, shown.GetString(), picked) != RTNORM) return RTERROR;
  const ZcGePoint3d userPoint = asPnt3d(picked);
  if (toWorld) {
    toWcs(userPoint, out);
  } else {
    out = userPoint;
  }
  return RTNORM;
}

}  // namespace

void toUcs(const ZcGePoint3d& worldPoint, ZcGePoint3d& out) { transform(worldPoint, kWorld, kUser, out); }

void toWcs(const ZcGePoint3d& userPoint, ZcGePoint3d& out) { transform(userPoint, kUser, kWorld, out); }

int promptPoint(ZcGePoint3d& out, CString prompt, const ZcGePoint3d* basePoint, bool toWorld) {
  return askPoint(&zcedGetPoint, out, prompt, basePoint, toWorld);
}

int promptCorner(ZcGePoint3d& out, CString prompt, const ZcGePoint3d* basePoint, bool toWorld) {
  return askPoint(&zcedGetCorner, out, prompt, basePoint, toWorld);
}

bool objectSnapPoint(const ZcGePoint3d& point, CString snapModes, ZcGePoint3d& out) {
  ads_point snapped = {0.0, 0.0, 0.0};
  // No conversion happens here, unlike in the prompts: the point goes to the host as given and the
  // snapped one comes back in the host's coordinates.
  if (zcedOsnap(asDblArray(point), snapModes.GetString(), snapped) != RTNORM) return false;
  out = asPnt3d(snapped);
  return true;
}
