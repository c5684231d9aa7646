// Kept fit splines: a spline asked for again by exactly the same values is
// the one kept, and every kept spline, found or rebuilt in the storage of
// another, answers as a spline built new from the same values; so does a
// calculation's spline, held, and drawn afterwards.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "arc_tools.h"
#include "spline_cache.h"
#include "zcdbents.h"
#include "zcgi.h"

namespace {

struct Curve {
  std::vector<ZcGePoint3d> fit;
  ZcGeVector3d start;
  ZcGeVector3d end;
};

// A seam-like curve, moved and bent by k so that every k is another curve.
Curve curve(int k) {
  const double s = 1.0 + 0.01 * k;
  return {{{0, 0, 0}, {-117.5 * s, -104, 0}, {-135, -208 * s, 0}, {-280, -350, 0}, {-318.0 - k, -456, 0}},
          ZcGeVector3d(-0.75, -0.66, 0),
          ZcGeVector3d(-1, 0, 0)};
}

std::span<const ZcGePoint3d> fitOf(const Curve& c) { return c.fit; }

bool sameBits(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }
bool sameBits(const ZcGePoint3d& a, const ZcGePoint3d& b) {
  return sameBits(a.x, b.x) && sameBits(a.y, b.y) && sameBits(a.z, b.z);
}
bool sameBits(const ZcGeVector3d& a, const ZcGeVector3d& b) {
  return sameBits(a.x, b.x) && sameBits(a.y, b.y) && sameBits(a.z, b.z);
}

// Every query a construction or a drawing makes, the kept spline against one
// built new: the same bits.
void expectAnswersAsNew(ZcDbSpline& kept, const Curve& c) {
  ZcGePoint3dArray points;
  for (const ZcGePoint3d& p : c.fit) points.append(p);
  ZcDbSpline fresh(points, c.start, c.end, 4, 0.0);
  double keptEnd = 0.0, freshEnd = 0.0;
  ASSERT_EQ(kept.getEndParam(keptEnd), Zcad::eOk);
  ASSERT_EQ(fresh.getEndParam(freshEnd), Zcad::eOk);
  EXPECT_TRUE(sameBits(keptEnd, freshEnd));
  double keptLength = 0.0, freshLength = 0.0;
  kept.getDistAtParam(keptEnd, keptLength);
  fresh.getDistAtParam(freshEnd, freshLength);
  EXPECT_TRUE(sameBits(keptLength, freshLength));
  for (double t : {0.0, 0.3 * freshEnd, 0.77 * freshEnd, freshEnd}) {
    ZcGePoint3d a, b;
    kept.getPointAtParam(t, a);
    fresh.getPointAtParam(t, b);
    EXPECT_TRUE(sameBits(a, b)) << t;
    ZcGeVector3d da, db;
    kept.getFirstDeriv(t, da);
    fresh.getFirstDeriv(t, db);
    EXPECT_TRUE(sameBits(da, db)) << t;
  }
  double pa = 0.0, pb = 0.0;
  kept.getParamAtDist(0.4 * freshLength, pa);
  fresh.getParamAtDist(0.4 * freshLength, pb);
  EXPECT_TRUE(sameBits(pa, pb));
  ZcGiRecordingWorldDraw drawnKept, drawnFresh;
  kept.worldDraw(&drawnKept);
  fresh.worldDraw(&drawnFresh);
  ASSERT_EQ(drawnKept.primitives().size(), 1u);
  ASSERT_EQ(drawnFresh.primitives().size(), 1u);
  const ZcGePoint3dArray& sk = drawnKept.primitives()[0].points;
  const ZcGePoint3dArray& sf = drawnFresh.primitives()[0].points;
  ASSERT_EQ(sk.length(), sf.length());
  for (int i = 0; i < sk.length(); ++i) EXPECT_TRUE(sameBits(sk[i], sf[i])) << i;
}

TEST(SplineCache, TheSameValuesFindTheKeptSpline) {
  const Curve c = curve(1);
  splinecache::Entry* first = splinecache::fitted(fitOf(c), c.start, c.end);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(splinecache::fitted(fitOf(c), c.start, c.end), first);
  expectAnswersAsNew(*splinecache::splineOf(first), c);

  // Any other bit is another curve: a moved point, a tangent of -0.0.
  Curve moved = c;
  moved.fit[2].x = std::nextafter(moved.fit[2].x, 0.0);
  EXPECT_NE(splinecache::fitted(fitOf(moved), moved.start, moved.end), first);
  Curve signedZero = c;
  signedZero.end.y = -0.0;
  EXPECT_NE(splinecache::fitted(fitOf(signedZero), signedZero.start, signedZero.end), first);
}

TEST(SplineCache, SplinesRebuiltInOtherStorageAnswerAsNewOnes) {
  // More curves than are kept: every entry is rebuilt for another curve.
  for (int k = 0; k < splinecache::kEntries + 40; ++k) {
    const Curve c = curve(k);
    ASSERT_NE(splinecache::fitted(fitOf(c), c.start, c.end), nullptr);
  }
  for (int k : {3, splinecache::kEntries + 7, splinecache::kEntries + 39}) {
    const Curve c = curve(k);
    expectAnswersAsNew(*splinecache::splineOf(splinecache::fitted(fitOf(c), c.start, c.end)), c);
  }
}

TEST(SplineCache, AHeldSplineIsNotTakenForAnotherCurve) {
  const Curve c = curve(-5);
  std::vector<ZcGePoint3d> fit = c.fit;
  const SplineHolder holder(std::span<const ZcGePoint3d>(fit), c.start, c.end);
  ASSERT_TRUE(holder.hasSpline());
  const ZcDbSpline* held = holder.spline();
  for (int k = 0; k < 2 * splinecache::kEntries; ++k) {
    const Curve other = curve(1000 + k);
    splinecache::fitted(fitOf(other), other.start, other.end);
  }
  EXPECT_EQ(holder.spline(), held);
  expectAnswersAsNew(*const_cast<ZcDbSpline*>(held), c);
}

TEST(SplineCache, ACalculationsSplinesAnswerAsNewOnesHeldOrDrawnAfterwards) {
  // More curves held at once than there are fresh entries: each holder keeps
  // its own curve.
  std::vector<Curve> curves;
  for (int k = 0; k < 12; ++k) curves.push_back(curve(5000 + k));
  {
    std::vector<SplineHolder> holders;
    for (const Curve& c : curves) holders.emplace_back(fitOf(c), c.start, c.end);
    for (std::size_t k = 0; k < curves.size(); ++k) {
      ASSERT_TRUE(holders[k].hasSpline());
      expectAnswersAsNew(*const_cast<ZcDbSpline*>(holders[k].spline()), curves[k]);
    }
  }
  // A curve a calculation built, then drawn: the kept spline is that curve,
  // also after later calculations build other curves where it was built.
  const Curve drawn = curve(6000);
  double heldLength = 0.0;
  {
    const SplineHolder held(fitOf(drawn), drawn.start, drawn.end);
    heldLength = held.length();
  }
  splinecache::Entry* kept = splinecache::fitted(fitOf(drawn), drawn.start, drawn.end);
  ASSERT_NE(kept, nullptr);
  for (int k = 0; k < 40; ++k) {
    const Curve other = curve(7000 + k);
    const SplineHolder held(fitOf(other), other.start, other.end);
    EXPECT_TRUE(held.hasSpline());
  }
  EXPECT_EQ(splinecache::fitted(fitOf(drawn), drawn.start, drawn.end), kept);
  expectAnswersAsNew(*splinecache::splineOf(kept), drawn);
  const SplineHolder again(fitOf(drawn), drawn.start, drawn.end);
  EXPECT_EQ(again.spline(), splinecache::splineOf(kept));
  EXPECT_TRUE(sameBits(again.length(), heldLength));
}

TEST(SplineCache, ValuesTheHostRefusesAreNotKept) {
  Curve c = curve(2);
  EXPECT_EQ(splinecache::fitted({}, c.start, c.end), nullptr);
  c.fit[1].y = std::numeric_limits<double>::quiet_NaN();
  EXPECT_EQ(splinecache::fitted(fitOf(c), c.start, c.end), nullptr);
  // A holder of such values still holds a spline of its own, as before.
  const SplineHolder holder(std::span<const ZcGePoint3d>(c.fit), c.start, c.end);
  EXPECT_TRUE(holder.hasSpline());
  EXPECT_EQ(holder.length(), 0.0);
}

TEST(SplineHolder, PointAndTangentAtADistanceAreThoseOfTheTwoQueries) {
  const Curve c = curve(4);
  const SplineHolder holder(std::span<const ZcGePoint3d>(c.fit), c.start, c.end);
  for (double d : {0.0, 50.0, 300.0, holder.length(), -5.0, holder.length() + 80.0,
                   std::numeric_limits<double>::quiet_NaN()}) {
    SCOPED_TRACE(d);
    ZcGePoint3d point;
    ZcGeVector3d tangent;
    holder.pointAndTangentAtDistance(d, point, tangent);
    EXPECT_TRUE(sameBits(point, holder.pointAtDistance(d)));
    EXPECT_TRUE(sameBits(tangent, holder.tangentAtDistance(d)));
  }
  const SplineHolder empty(ZcGePoint3dArray(), ZcGeVector3d::kXAxis, ZcGeVector3d::kXAxis);
  ZcGePoint3d point(1, 1, 1);
  ZcGeVector3d tangent;
  empty.pointAndTangentAtDistance(3.0, point, tangent);
  EXPECT_TRUE(point.isEqualTo(ZcGePoint3d::kOrigin));
  EXPECT_TRUE(tangent.isEqualTo(ZcGeVector3d::kIdentity));
}

}  // namespace
