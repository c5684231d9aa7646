// The calculator base: the calculation contract, the measurement, point and
// base-point operations, the two lookups each construction uses, and the
// constructions themselves with their tolerances and tie rules.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <stdexcept>
#include <vector>

#include "grid_calculator.h"
#include "point_test_support.h"
#include "slot_test_support.h"

namespace {

using pointtest::expectSamePoints;
using pointtest::kPi;
using pointtest::PointCase;
using pointtest::samePoint;

// Serves both as the default base point and as the answer expected for a name with no stored point
// while the base point has not been moved.
const ZcGePoint3d kOrigin(0, 0, 0);

// A garment calculation in miniature: clears, then stores "O" at the base
// point and "P" at measurement "a" to its right. Counts its runs; a test can
// replace the body.
class CountingCalculator : public GridCalculator {
 public:
  // The run is counted before the body starts, so a body that throws still counts. A body set by a
  // test replaces the built-in steps completely, including the clearing, so such a body has to
  // call clearPoints itself if it wants fresh points.
  void calculate() override {
    ++runs;
    if (body) {
      body(*this);
      return;
    }
    // Clearing has to come first because setPoint keeps the point already stored under a name.
    // Without it a second run would leave "O" and "P" where the first run put them.
    clearPoints();
    setPoint(L"O", basePoint());
    // An unset measurement reads as 0, so "P" then falls on "O". With "a" at 4 and the base point
    // at the origin it lands on (4, 0, 0).
    setPoint(L"P", basePoint() + ZcGeVector3d(measurementValue(L"a"), 0, 0));
  }

  int runs = 0;
  std::function<void(CountingCalculator&)> body;
};

// Records every name asked of the calculating lookup.
class RecordingCalculator : public CountingCalculator {
 public:
  // Works because the constructions of the base class reach this lookup by virtual call. The name
  // is noted before the base lookup runs, so names are kept in the order of asking, and absent
  // names are noted too.
  ZcGePoint3d point(CString name) override {
    asked.push_back(name);
    return GridCalculator::point(name);
  }
  std::vector<CString> asked;
};

// ---------------------------------------------------------------- order of the virtual operations

#ifdef VELMORA_SLOT_TESTS
// Garment and placeholder calculators override by position, so the slots of
// the virtual operations are part of the interface.

TEST(GridCalculatorLayout, VirtualOperationsKeepTheirOrder) {
  using G = GridCalculator;
  // Listed in the expected order, so that the position in the list is the expected slot, 0 to 8. A
  // new virtual operation inserted among these would shift every later slot.
  const std::vector<std::ptrdiff_t> before = {
      slotOf(&G::calculate),
      slotOf(&G::arcArcIntersection),
      slotOf(&G::arcArcIntersectionByName),
      slotOf(&G::arcLineIntersection),
      slotOf(&G::arcLineIntersectionByName),
      slotOf(&G::lineIntersectionNamesPoints),
      slotOf(&G::lineIntersectionNames),
      slotOf(&G::lineIntersectionNamesPoint),
      slotOf(&G::lineIntersection),
  };
  // Continues the order after the destructor. The two lists are kept apart because the
  // destructor's slots lie between them and are not looked up here.
  const std::vector<std::ptrdiff_t> after = {
      slotOf(&G::hasMeasurements),
      slotOf(&G::setMeasurements),
      slotOf(&G::measurementsInto),
      slotOf(&G::setMeasurementValue),
      slotOf(&G::measurementValue),
      slotOf(&G::point),
      slotOf(&G::measurement),
      slotOf(&G::distance),
      slotOf(&G::namedPoints),
      slotOf(&G::gripPoints),
      slotOf(&G::setNamedPoints),
      slotOf(&G::setBasePoint),
      slotOf(&G::basePoint),
      slotOf(&G::osnapPoint),
      slotOf(&G::pointByDistances),
      slotOf(&G::circleCircleIntersection),
      slotOf(&G::pointByDistancesByName),
      slotOf(&G::perpendicularOffsetPoint),
      slotOf(&G::pointAlong),
      slotOf(&G::offsetNamedPoint),
      slotOf(&G::pointAlongNames),
      slotOf(&G::perpendicularFromMidpoint),
      slotOf(&G::curveLengthBetweenNames),
  };
  for (std::size_t i = 0; i < before.size(); ++i) EXPECT_EQ(before[i], static_cast<std::ptrdiff_t>(i)) << i;
  // The destructor (two slots under this ABI) comes tenth.
  const auto first = static_cast<std::ptrdiff_t>(before.size()) + 2;
  // A failure prints the position in this list, not the slot. Add 11 to get the expected slot.
  for (std::size_t i = 0; i < after.size(); ++i) EXPECT_EQ(after[i], first + static_cast<std::ptrdiff_t>(i)) << i;
}
#endif

// ---------------------------------------------------------------- measurements and the calculation contract

TEST(GridCalculatorContract, FreshCalculatorIsEmpty) {
  // Reading measurements, the base point and the origin must not start a calculation, which the
  // run count at the end confirms.
  CountingCalculator c;
  EXPECT_FALSE(c.hasMeasurements());
  EXPECT_EQ(c.measurementValue(L"ot"), 0.0);
  EXPECT_EQ(c.measurement(L"ot"), 0.0);
  EXPECT_TRUE(samePoint(c.basePoint(), kOrigin));
  EXPECT_TRUE(samePoint(c.origin(), kOrigin));
  EXPECT_EQ(c.runs, 0);
}

// setMeasurements fills in missing names and leaves known ones alone: "a" stays 1 although the
// second set says 2, while "b" arrives as 3. To change a known value one must use
// setMeasurementValue, which overwrites and then calculates.
TEST(GridCalculatorContract, SetMeasurementsMergesWithoutCalculating) {
  CountingCalculator c;
  Measurements first;
  first.set(L"a", 1);
  c.setMeasurements(first);
  Measurements second;
  second.set(L"a", 2);
  second.set(L"b", 3);
  c.setMeasurements(second);
  EXPECT_TRUE(c.hasMeasurements());
  EXPECT_EQ(c.measurementValue(L"a"), 1.0);
  EXPECT_EQ(c.measurement(L"b"), 3.0);
  EXPECT_EQ(c.runs, 0);

  c.setMeasurementValue(L"a", 2);
  EXPECT_EQ(c.measurementValue(L"a"), 2.0);
  EXPECT_EQ(c.runs, 1);
  EXPECT_TRUE(samePoint(c.storedPoint(L"P"), ZcGePoint3d(2, 0, 0)));
}

// Taking over a set here is stricter than in setMeasurements. Under a merge that keeps existing
// values, "a" would stay 9 and "stale" would survive; the output must instead hold the single pair
// "a" = 5.
TEST(GridCalculatorContract, MeasurementsIntoReplacesTheWholeOutput) {
  CountingCalculator c;
  c.setMeasurementValue(L"a", 5);
  Measurements out;
  out.set(L"stale", 1);
  out.set(L"a", 9);
  c.measurementsInto(out);
  EXPECT_FALSE(out.contains(L"stale"));
  EXPECT_EQ(out.get(L"a"), 5.0);
  EXPECT_EQ(out.size(), 1u);
}

TEST(GridCalculatorContract, LookupCalculatesOnlyWhileNoPointIsStored) {
  CountingCalculator c;
  // This first lookup runs the calculation, which stores "O" and "P" but not the name asked for.
  // The base point is still the origin, so this check cannot tell the two apart; the setBasePoint
  // path of the re-entry test can.
  EXPECT_TRUE(samePoint(c.point(L"absent"), kOrigin));
  EXPECT_EQ(c.runs, 1);
  // What starts a calculation is an empty set of points, not a missing name. "O" and "P" are
  // stored by now, so asking for "absent" again leaves the count at 1.
  EXPECT_TRUE(samePoint(c.point(L"absent"), kOrigin));
  EXPECT_TRUE(samePoint(c.point(L"O"), kOrigin));
  EXPECT_EQ(c.runs, 1);

  c.setNamedPoints(NamedPoints());  // empty again: the next lookup calculates
  EXPECT_EQ(c.runs, 1);
  c.point(L"O");
  EXPECT_EQ(c.runs, 2);
}

TEST(GridCalculatorContract, NamedPointsAndGripPointsCalculateFirst) {
  CountingCalculator c;
  // setMeasurements does not calculate, so the calculator has a measurement but no points, and the
  // run counted below must come from namedPoints.
  c.setMeasurements([] { Measurements m; m.set(L"a", 4); return m; }());
  NamedPoints out;
  out.setPoint(L"stale", ZcGePoint3d(1, 1, 1));
  c.namedPoints(out);
  EXPECT_EQ(c.runs, 1);
  EXPECT_FALSE(out.contains(L"stale"));
  EXPECT_TRUE(samePoint(out.point(L"P"), ZcGePoint3d(4, 0, 0)));

  CountingCalculator d;
  d.setMeasurementValue(L"a", 4);
  // Setting the measurement has already made one run. Emptying the points forces gripPoints to
  // make the second.
  d.clearPoints();
  ZcGePoint3dArray grips;
  grips.append(ZcGePoint3d(-1, -1, -1));
  d.gripPoints(grips);
  EXPECT_EQ(d.runs, 2);
  // gripPoints appends, in contrast to namedPoints, which drops what the output held. The caller's
  // point stays at index 0 and the two calculated points follow in name order.
  ASSERT_EQ(grips.length(), 3);
  EXPECT_TRUE(samePoint(grips[0], ZcGePoint3d(-1, -1, -1)));
  EXPECT_TRUE(samePoint(grips[1], kOrigin));             // "O"
  EXPECT_TRUE(samePoint(grips[2], ZcGePoint3d(4, 0, 0)));  // "P"
}

// The new base point is not compared with the old one, so a caller can use the call to force a
// recalculation. basePoint and origin report the same point.
TEST(GridCalculatorContract, SetBasePointCalculatesEvenWhenUnchanged) {
  CountingCalculator c;
  c.setBasePoint(ZcGePoint3d(10, 20, 0));
  EXPECT_EQ(c.runs, 1);
  EXPECT_TRUE(samePoint(c.storedPoint(L"O"), ZcGePoint3d(10, 20, 0)));
  c.setBasePoint(ZcGePoint3d(10, 20, 0));
  EXPECT_EQ(c.runs, 2);
  EXPECT_TRUE(samePoint(c.origin(), ZcGePoint3d(10, 20, 0)));
}

// The rule lets a calculation store a name more than once with the first position standing. Only
// clearing frees the name: the second (2, 0, 0) is accepted because "A" is gone by then.
TEST(GridCalculatorContract, FirstStoredPointWinsUntilCleared) {
  CountingCalculator c;
  c.setPoint(L"A", ZcGePoint3d(1, 0, 0));
  c.setPoint(L"A", ZcGePoint3d(2, 0, 0));
  EXPECT_TRUE(samePoint(c.point(L"A"), ZcGePoint3d(1, 0, 0)));
  EXPECT_EQ(c.runs, 0);  // points were stored: no calculation
  c.clearPoints();
  c.clearPoints();  // already empty: nothing happens
  c.setPoint(L"A", ZcGePoint3d(2, 0, 0));
  EXPECT_TRUE(samePoint(c.point(L"A"), ZcGePoint3d(2, 0, 0)));
  EXPECT_EQ(c.runs, 0);
}

// A calculation that does not clear first keeps every point of the previous run.
TEST(GridCalculatorContract, CalculationWithoutClearingKeepsEarlierPoints) {
  CountingCalculator c;
  // The first run stores "X" at (1, 0, 0). In the second run the base point is (2, 0, 0), but "X"
  // is taken, so the new position is dropped and the old one remains.
  c.body = [](CountingCalculator& self) { self.setPoint(L"X", self.basePoint()); };
  c.setBasePoint(ZcGePoint3d(1, 0, 0));
  c.setBasePoint(ZcGePoint3d(2, 0, 0));
  EXPECT_TRUE(samePoint(c.storedPoint(L"X"), ZcGePoint3d(1, 0, 0)));
}

// "A" and "B" are both 5 from the origin and "C" is 6 away. "B" is stored first, yet "A" wins,
// because the search goes by name order and not by order of storing. The returned 0 means a point
// was found.
TEST(GridCalculatorContract, OsnapPicksTheFirstNameAmongEquallyNearPointsAndNeverCalculates) {
  CountingCalculator c;
  c.setPoint(L"B", ZcGePoint3d(5, 0, 0));
  c.setPoint(L"A", ZcGePoint3d(-5, 0, 0));
  c.setPoint(L"C", ZcGePoint3d(0, 6, 0));
  ZcGePoint3d nearest;
  EXPECT_EQ(c.osnapPoint(kOrigin, nearest), 0);
  EXPECT_TRUE(samePoint(nearest, ZcGePoint3d(-5, 0, 0)));
  EXPECT_EQ(c.runs, 0);
}

// Object snap on a calculator without points offers nothing: no point is
// made up, the output stays, a non-zero status comes back, and no
// calculation is started.
TEST(GridCalculatorContract, OsnapWithoutPointsOffersNothing) {
  CountingCalculator c;
  // A recognisable position unlike the origin and the cursor, so that writing either of them to
  // the output would be noticed.
  ZcGePoint3d nearest(3, 4, 5);
  EXPECT_EQ(c.osnapPoint(ZcGePoint3d(1, 1, 1), nearest), GridCalculator::kNoSnapPoint);
  // Ties the returned number to the host's own status, not just to some non-zero value.
  EXPECT_EQ(GridCalculator::kNoSnapPoint, static_cast<int>(Zcad::eNotApplicable));
  EXPECT_TRUE(samePoint(nearest, ZcGePoint3d(3, 4, 5)));
  EXPECT_EQ(c.runs, 0);
}

// ---------------------------------------------------------------- re-entry

// A calculation that looks a point up before it stored any would start
// itself again from inside the lookup. Each path that starts a calculation
// must run it once, with the lookup answering from what is stored so far.
TEST(GridCalculatorReentry, LookupBeforeTheFirstPointDoesNotRestartTheCalculation) {
  struct Path {
    const char* name;
    std::function<void(CountingCalculator&)> start;
  };
  // Each entry starts from a calculator without points, so the three lookups have to calculate,
  // and the two setters calculate in any case. The setBasePoint entry also moves the base point
  // away from the origin, which shows that an absent name answers the base point and not a fixed
  // (0, 0, 0).
  const Path paths[] = {
      {"point", [](CountingCalculator& c) { c.point(L"B"); }},
      {"namedPoints", [](CountingCalculator& c) { NamedPoints out; c.namedPoints(out); }},
      {"gripPoints", [](CountingCalculator& c) { ZcGePoint3dArray out; c.gripPoints(out); }},
      {"setBasePoint", [](CountingCalculator& c) { c.setBasePoint(ZcGePoint3d(1, 2, 0)); }},
      {"setMeasurementValue", [](CountingCalculator& c) { c.setMeasurementValue(L"a", 3); }},
  };
  for (const Path& path : paths) {
    SCOPED_TRACE(path.name);
    CountingCalculator c;
    // Differs from both base points used by the paths, so the check further down fails if the body
    // never ran.
    ZcGePoint3d seenInside(9, 9, 9);
    c.body = [&seenInside](CountingCalculator& self) {
      self.clearPoints();
      // The clearing just before leaves the calculator empty, the very state in which a lookup
      // normally calculates. If it did so here, the nested run would clear and ask again without
      // end.
      seenInside = self.point(L"A");  // nothing stored yet
      self.setPoint(L"A", self.basePoint());
      // pointBetweenNames goes through the calculating lookup twice, now with "A" stored. The
      // middle of "A" and itself is "A", so "B" ends one unit to the right of the base point, at
      // (2, 2, 0) for the setBasePoint path.
      self.setPoint(L"B", self.pointBetweenNames(L"A", L"A") + ZcGeVector3d(1, 0, 0));
    };
    path.start(c);
    EXPECT_EQ(c.runs, 1);
    EXPECT_TRUE(samePoint(seenInside, c.basePoint()));  // absent: the base point
    EXPECT_TRUE(samePoint(c.storedPoint(L"B"), c.basePoint() + ZcGeVector3d(1, 0, 0)));
    // Outside a calculation the calculating lookup works as before.
    c.setNamedPoints(NamedPoints());
    // Replacing the points with an empty set does not calculate, so this lookup has to. It shows
    // that the block on nested runs is lifted once a run has ended normally.
    c.point(L"A");
    EXPECT_EQ(c.runs, 2);
  }
}

// Setting the base point or a measurement from inside the calculation stores
// the value without starting a calculation within the calculation.
TEST(GridCalculatorReentry, SettersInsideTheCalculationOnlyStore) {
  CountingCalculator c;
  c.body = [](CountingCalculator& self) {
    self.clearPoints();
    // Outside a calculation both this setter and the next would start a run. Here the values must
    // take effect at once all the same: "A" is stored from the new base point, (7, 0, 0), within
    // the same run.
    self.setMeasurementValue(L"inner", 1);
    self.setBasePoint(ZcGePoint3d(7, 0, 0));
    self.setPoint(L"A", self.basePoint());
  };
  c.setMeasurementValue(L"a", 1);
  EXPECT_EQ(c.runs, 1);
  EXPECT_EQ(c.measurementValue(L"inner"), 1.0);
  EXPECT_TRUE(samePoint(c.storedPoint(L"A"), ZcGePoint3d(7, 0, 0)));
}

// A calculation that fails by an exception leaves the calculator able to
// calculate again.
TEST(GridCalculatorReentry, AFailedCalculationDoesNotBlockTheNextOne) {
  CountingCalculator c;
  c.body = [](CountingCalculator&) { throw std::runtime_error("bad measurement"); };
  // The exception must reach the caller of the setter. The failed run has already been counted, as
  // the count rises before the body is called.
  EXPECT_THROW(c.setBasePoint(kOrigin), std::runtime_error);
  // An empty function brings the built-in calculation back. No point was stored by the failed run,
  // so the next lookup calculates and the count reaches 2. Were the calculator still marked as
  // busy, it would stay at 1.
  c.body = nullptr;
  c.point(L"O");
  EXPECT_EQ(c.runs, 2);
  EXPECT_TRUE(c.storedPoint(L"P") == kOrigin);
}

// ---------------------------------------------------------------- which lookup each construction uses

TEST(GridCalculatorLookups, EachConstructionUsesItsLookupInItsOrder) {
  using Names = std::vector<CString>;
  // These arguments only satisfy the signatures. The computed points are ignored; what matters is
  // which names are asked for.
  const ZcGePoint3d p(1, 1, 0);
  const ZcGeCircArc2d circle(ZcGePoint2d(0, 0), 5);
  const ZcGeLine2d line(ZcGePoint2d(0, 0), ZcGePoint2d(1, 0));
  const ZcGeVector2d dir(1, 0);
  struct Case {
    const char* name;
    std::function<void(RecordingCalculator&)> run;
    // Compared as a whole, so order and repetition count. pointBetweenNames, for example, asks for
    // "B" before "A", and pointByDistancesByName asks for its reference "R" before the two
    // centres.
    Names asked;
  };
  const Case cases[] = {
      // plain lookup: never asks point, never calculates
      {"pointLeftOf", [](RecordingCalculator& c) { c.pointLeftOf(L"A", 1); }, {}},
      {"pointRightOf", [](RecordingCalculator& c) { c.pointRightOf(L"A", 1); }, {}},
      {"pointBelow", [](RecordingCalculator& c) { c.pointBelow(L"A", 1); }, {}},
      {"pointAbove", [](RecordingCalculator& c) { c.pointAbove(L"A", 1); }, {}},
      {"pointAlongNames", [](RecordingCalculator& c) { c.pointAlongNames(L"A", L"B", 1); }, {}},
      {"offsetNamedPoint", [&](RecordingCalculator& c) { c.offsetNamedPoint(L"A", dir, 1); }, {}},
      {"vectorBetweenNames", [](RecordingCalculator& c) { c.vectorBetweenNames(L"A", L"B"); }, {}},
      {"lineIntersectionNames", [](RecordingCalculator& c) { c.lineIntersectionNames(L"A", L"B", L"C", L"D"); }, {}},
      {"lineIntersectionNamesPoint",
       [&](RecordingCalculator& c) { c.lineIntersectionNamesPoint(L"A", L"B", L"C", p); },
       {}},
      {"lineIntersectionNamesPoints",
       [&](RecordingCalculator& c) { c.lineIntersectionNamesPoints(L"A", L"B", p, p); },
       {}},
      {"pointByOffsets", [&](RecordingCalculator& c) { c.pointByOffsets(L"A", dir, L"B", dir); }, {}},
      {"lineIntersectionNamesDirection",
       [&](RecordingCalculator& c) { c.lineIntersectionNamesDirection(L"A", L"B", L"C", dir); },
       {}},
      {"lineIntersectionDirectionNames",
       [&](RecordingCalculator& c) { c.lineIntersectionDirectionNames(L"A", dir, L"B", L"C"); },
       {}},
      // calculating lookup
      {"polarPoint", [](RecordingCalculator& c) { c.polarPoint(L"A", 1, 1); }, {L"A"}},
      {"pointBetweenNames", [](RecordingCalculator& c) { c.pointBetweenNames(L"A", L"B"); }, {L"B", L"A"}},
      {"pointBetweenPointAndName", [&](RecordingCalculator& c) { c.pointBetweenPointAndName(p, L"B"); }, {L"B"}},
      {"pointBetweenNameAndPoint", [&](RecordingCalculator& c) { c.pointBetweenNameAndPoint(L"A", p); }, {L"A"}},
      {"distance", [](RecordingCalculator& c) { c.distance(L"A", L"B"); }, {L"A", L"B"}},
      {"perpendicularOffsetPoint",
       [](RecordingCalculator& c) { c.perpendicularOffsetPoint(L"A", L"B", L"C", 1); },
       {L"A", L"B", L"C"}},
      {"perpendicularFromMidpoint",
       [](RecordingCalculator& c) { c.perpendicularFromMidpoint(L"A", L"B", 1); },
       {L"A", L"B"}},
      {"circleCircleIntersection",
       [](RecordingCalculator& c) { c.circleCircleIntersection(L"A", 1, L"B", 1, ZcGePoint2d(0, 0)); },
       {L"A", L"B"}},
      {"pointByDistances", [&](RecordingCalculator& c) { c.pointByDistances(L"A", 1, L"B", 1, p); }, {L"A", L"B"}},
      {"pointByDistancesByName",
       [](RecordingCalculator& c) { c.pointByDistancesByName(L"A", 1, L"B", 1, L"R"); },
       {L"R", L"A", L"B"}},
      {"arcArcIntersectionByName",
       [&](RecordingCalculator& c) { c.arcArcIntersectionByName(circle, circle, L"R"); },
       {L"R"}},
      {"arcLineIntersectionByName",
       [&](RecordingCalculator& c) { c.arcLineIntersectionByName(circle, line, L"R"); },
       {L"R"}},
      {"curveLengthBetweenNames",
       [&](RecordingCalculator& c) { c.curveLengthBetweenNames(circle, L"A", L"B"); },
       {L"A", L"B"}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    RecordingCalculator c;  // no point stored: the calculating lookup calculates once
    test.run(c);
    EXPECT_EQ(c.asked, test.asked);
    // Two lookups still make one run: for distance, asking for "A" calculates and stores "O" and
    // "P", so asking for "B" finds the calculator no longer empty.
    EXPECT_EQ(c.runs, test.asked.empty() ? 0 : 1);
  }
}

// ---------------------------------------------------------------- constructions

// A calculator holding fixed points, for the constructions.
class Constructions : public ::testing::Test {
 protected:
  void SetUp() override {
    // The built-in body would clear the fixture's points and store a "P" of its own. With an empty
    // body the points below stay in place even if a calculation were started, and the tests see it
    // in the run count.
    c.body = [](CountingCalculator&) {};
    c.setPoint(L"P", ZcGePoint3d(100, 50, 0));
    c.setPoint(L"A", ZcGePoint3d(0, 0, 0));
    c.setPoint(L"B", ZcGePoint3d(10, 0, 0));
    c.setPoint(L"C", ZcGePoint3d(5, 0, 0));
    c.setPoint(L"S", ZcGePoint3d(5, -5, 0));
    c.setPoint(L"N", ZcGePoint3d(5, 5, 0));
    c.setPoint(L"M", ZcGePoint3d(8, 0, 0));
    c.setPoint(L"Q", ZcGePoint3d(10, 4, 2));
    c.setPoint(L"Z", ZcGePoint3d(1, 2, 3));
  }
  CountingCalculator c;
};

// Distances are signed and directions are scaled to unit length: (0, 3, 4) has length 5, so 10
// along it gives (0, 6, 8). A positive perpendicular offset goes to the left of the direction from
// the first name to the second, +y for "A" to "B", so swapping the names flips the side. Where the
// points coincide or the direction is zero there is nothing to scale, and the starting point comes
// back unchanged.
TEST_F(Constructions, AxesAndDirections) {
  const PointCase cases[] = {
      {"pointLeftOf", c.pointLeftOf(L"P", 10), {90, 50, 0}},
      {"pointRightOf", c.pointRightOf(L"P", 10), {110, 50, 0}},
      {"pointBelow", c.pointBelow(L"P", 10), {100, 40, 0}},
      {"pointAbove", c.pointAbove(L"P", -10), {100, 40, 0}},
      {"pointLeftOf absent", c.pointLeftOf(L"absent", 5), {-5, 0, 0}},
      {"pointAbove keeps z", c.pointAbove(L"Z", 1), {1, 3, 3}},
      {"pointAlong", c.pointAlong({0, 0, 0}, {0, 10, 0}, 3), {0, 3, 0}},
      {"pointAlong negative", c.pointAlong({0, 0, 0}, {0, 10, 0}, -3), {0, -3, 0}},
      {"pointAlong in 3D", c.pointAlong({0, 0, 0}, {0, 3, 4}, 10), {0, 6, 8}},
      {"pointAlong coincident", c.pointAlong({1, 2, 3}, {1, 2, 3}, 5), {1, 2, 3}},
      {"pointAlongNames", c.pointAlongNames(L"A", L"B", 4), {4, 0, 0}},
      {"offsetNamedPoint", c.offsetNamedPoint(L"A", ZcGeVector2d(3, 4), 10), {6, 8, 0}},
      {"offsetNamedPoint keeps z", c.offsetNamedPoint(L"Z", ZcGeVector2d(0, -2), 1), {1, 1, 3}},
      {"offsetNamedPoint zero direction", c.offsetNamedPoint(L"Z", ZcGeVector2d(0, 0), 1), {1, 2, 3}},
      {"polarPoint", c.polarPoint(L"Z", kPi / 2, 10), {1, 12, 3}},
      {"midPoint", c.midPoint({0, 0, 0}, {10, 4, 2}), {5, 2, 1}},
      {"midPoint coincident", c.midPoint({3, 3, 3}, {3, 3, 3}), {3, 3, 3}},
      {"pointBetweenNames", c.pointBetweenNames(L"A", L"Q"), {5, 2, 1}},
      {"pointBetweenPointAndName", c.pointBetweenPointAndName({0, 0, 0}, L"Q"), {5, 2, 1}},
      {"pointBetweenNameAndPoint", c.pointBetweenNameAndPoint(L"Q", {0, 0, 0}), {5, 2, 1}},
      {"perpendicularOffsetPoint", c.perpendicularOffsetPoint(L"A", L"B", L"C", 5), {5, 5, 0}},
      {"perpendicularOffsetPoint right", c.perpendicularOffsetPoint(L"A", L"B", L"C", -5), {5, -5, 0}},
      {"perpendicularOffsetPoint coincident", c.perpendicularOffsetPoint(L"A", L"A", L"C", 5), {5, 0, 0}},
      {"perpendicularFromMidpoint", c.perpendicularFromMidpoint(L"A", L"B", 5), {5, 5, 0}},
      {"perpendicularFromMidpoint reversed", c.perpendicularFromMidpoint(L"B", L"A", 5), {5, -5, 0}},
      {"perpendicularFromMidpoint coincident", c.perpendicularFromMidpoint(L"B", L"B", 5), {10, 0, 0}},
  };
  expectSamePoints(cases);
  // The vector is flat: "Q" lies at (10, 4, 2) and its z is dropped.
  const ZcGeVector2d v = c.vectorBetweenNames(L"A", L"Q");
  EXPECT_EQ(v.x, 10.0);
  EXPECT_EQ(v.y, 4.0);
  EXPECT_EQ(c.runs, 0);
}

// Shared ends are looked at before parallel lines: two stretches of one line that meet at (10, 0,
// 0) answer that point, although the lines have no single crossing. If both ends are shared, p1
// wins over p2. The z is interpolated along the first line: x = 5 is halfway from z 0 to z 10,
// giving 5, and the second line's 99 is ignored.
TEST_F(Constructions, LineIntersections) {
  struct Case {
    const char* name;
    // p1 and p2 give the first line, p3 and p4 the second. The order matters, since the fallback
    // point and the z both come from the first line.
    ZcGePoint3d p1, p2, p3, p4;
    ZcGePoint3d expected;
  };
  const Case cases[] = {
      {"crossing", {0, 0, 0}, {10, 0, 0}, {5, -5, 0}, {5, 5, 0}, {5, 0, 0}},
      {"beyond the segments", {0, 0, 0}, {1, 0, 0}, {5, -5, 0}, {5, -4, 0}, {5, 0, 0}},
      // Lines that do not meet in one point answer the first line's point p1.
      {"parallel", {3, 2, 1}, {10, 2, 1}, {0, 1, 0}, {10, 1, 0}, {3, 2, 1}},
      {"same line", {1, 0, 0}, {10, 0, 0}, {2, 0, 0}, {20, 0, 0}, {1, 0, 0}},
      {"p2 is p3 on one line", {0, 0, 0}, {10, 0, 0}, {10, 0, 0}, {20, 0, 0}, {10, 0, 0}},
      {"p1 is p4", {3, 3, 0}, {10, 0, 0}, {7, 7, 0}, {3, 3, 0}, {3, 3, 0}},
      {"p1 before p2", {1, 1, 0}, {10, 0, 0}, {10, 0, 0}, {1, 1, 0}, {1, 1, 0}},
      {"shared end within 1e-11", {0, 0, 0}, {10, 0, 0}, {10 + 5e-12, 0, 0}, {20, 0, 0}, {10, 0, 0}},
      {"ends 2e-11 apart are not shared", {4, 0, 0}, {10, 0, 0}, {10 + 2e-11, 0, 0}, {20, 0, 0}, {4, 0, 0}},
      {"z follows the first line", {0, 0, 0}, {10, 0, 10}, {5, -5, 99}, {5, 5, 99}, {5, 0, 5}},
      {"degenerate second line", {2, 0, 0}, {10, 0, 0}, {5, 5, 0}, {5, 5, 0}, {2, 0, 0}},
      {"degenerate first line", {5, 5, 0}, {5, 5, 0}, {0, 0, 0}, {10, 0, 0}, {5, 5, 0}},
      {"determinant at 0.5e-11", {0, 3, 0}, {1, 3, 0}, {0, 1, 0}, {1, 1 + 0.5e-11, 0}, {0, 3, 0}},
  };
  for (const Case& test : cases)
    EXPECT_TRUE(samePoint(c.lineIntersection(test.p1, test.p2, test.p3, test.p4), test.expected)) << test.name;

  // Just above the determinant's limit the lines meet, far away.
  const ZcGePoint3d far = c.lineIntersection({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1 + 2e-11, 0});
  // The second line rises by 2e-11 per unit from y = 1, so it reaches y = 0 near x = -5e10. The
  // determinant is about 2e-11 here; at 0.5e-11 the table above expects the parallel answer.
  EXPECT_LT(far.x, -1e10);

  // "A" to "B" runs along the X axis and "S" to "N" along x = 5, so each variant below must give
  // the same crossing. The length of a direction plays no part: (0, 3) serves as well as (0, 1).
  const ZcGePoint3d expected(5, 0, 0);
  EXPECT_TRUE(samePoint(c.lineIntersectionNames(L"A", L"B", L"S", L"N"), expected));
  EXPECT_TRUE(samePoint(c.lineIntersectionNamesPoint(L"A", L"B", L"S", {5, 5, 0}), expected));
  EXPECT_TRUE(samePoint(c.lineIntersectionNamesPoints(L"A", L"B", {5, -5, 0}, {5, 5, 0}), expected));
  EXPECT_TRUE(samePoint(c.pointByOffsets(L"A", ZcGeVector2d(1, 0), L"S", ZcGeVector2d(0, 1)), expected));
  EXPECT_TRUE(samePoint(c.lineIntersectionNamesDirection(L"A", L"B", L"S", ZcGeVector2d(0, 3)), expected));
  EXPECT_TRUE(samePoint(c.lineIntersectionDirectionNames(L"S", ZcGeVector2d(0, 3), L"A", L"B"), expected));
  // An absent name reads as the origin: the line through the origin and (5, 5).
  EXPECT_TRUE(samePoint(c.lineIntersectionNames(L"absent", L"N", L"B", L"Q"), {10, 10, 0}));
  EXPECT_EQ(c.runs, 0);
}

// Of two crossing points the one nearer to the reference is taken. With radii 5 and centres 8
// apart, each crossing lies 4 along and 3 to the side. Radii of 4 touch at (4, 0), but a single
// common point does not count here and the reference comes back. arcArcIntersection differs: it
// answers the touching point.
TEST_F(Constructions, CircleIntersections) {
  struct Case {
    const char* name;
    double ra, rb;
    ZcGePoint2d reference;
    ZcGePoint3d expected;
  };
  // Circles about "A" (0, 0) and "M" (8, 0). The host reports the point to
  // the right of the direction A -> M first, (4, -3), then (4, 3).
  const Case cases[] = {
      {"upper side", 5, 5, {4, 10}, {4, 3, 0}},
      {"lower side", 5, 5, {4, -10}, {4, -3, 0}},
      {"equally near: the second", 5, 5, {4, 0}, {4, 3, 0}},
      // Without two crossing points the reference stands for the point (z 0).
      {"touching", 4, 4, {4, 10}, {4, 10, 0}},
      {"apart", 3, 3, {4, 10}, {4, 10, 0}},
      {"nested", 20, 3, {4, 10}, {4, 10, 0}},
  };
  for (const Case& test : cases) {
    EXPECT_TRUE(samePoint(c.circleCircleIntersection(L"A", test.ra, L"M", test.rb, test.reference), test.expected))
        << test.name;
    // The same cases with a reference at z 50 must give the same flat results, so the height
    // neither affects the choice nor reaches the output.
    EXPECT_TRUE(samePoint(c.pointByDistances(L"A", test.ra, L"M", test.rb, {test.reference.x, test.reference.y, 50}),
                          test.expected))
        << test.name;
  }
  // "R" is not among the fixture's names, so this position is accepted. Its z of 7 must not show
  // in the result.
  c.setPoint(L"R", ZcGePoint3d(4, -10, 7));
  EXPECT_TRUE(samePoint(c.pointByDistancesByName(L"A", 5, L"M", 5, L"R"), {4, -3, 0}));
  // Results lie in the drawing plane whatever the z of the centres.
  EXPECT_TRUE(samePoint(c.circleCircleIntersection(L"Z", 1, L"Z", 1, {2, 1}), {2, 1, 0}));  // coincident circles
}

// One common point is answered whatever the reference; with none, the reference comes back at z 0,
// so (9, 9, 7) becomes (9, 9, 0). A bounded arc offers only the points on its sweep: the quarter
// from 0 to a right angle contains (5, 0) but not (-5, 0), so (5, 0) is the answer even for a
// reference at the far left.
TEST_F(Constructions, ArcIntersections) {
  const ZcGeCircArc2d circle(ZcGePoint2d(0, 0), 5);
  const ZcGeCircArc2d other(ZcGePoint2d(8, 0), 5);
  const ZcGeLine2d xAxis(ZcGePoint2d(0, 0), ZcGePoint2d(1, 0));
  // The host reports a line's points in the order of the line's direction:
  // (-5, 0) before (5, 0) on the X axis.
  const PointCase cases[] = {
      {"line, reference right", c.arcLineIntersection(circle, xAxis, {10, 0, 0}), {5, 0, 0}},
      {"line, reference left", c.arcLineIntersection(circle, xAxis, {-10, 0, 0}), {-5, 0, 0}},
      {"line, equally near: the second", c.arcLineIntersection(circle, xAxis, {0, 5, 0}), {5, 0, 0}},
      {"line, tangent",
       c.arcLineIntersection(circle, ZcGeLine2d(ZcGePoint2d(-1, 5), ZcGePoint2d(1, 5)), {9, 9, 0}),
       {0, 5, 0}},
      {"line, missing",
       c.arcLineIntersection(circle, ZcGeLine2d(ZcGePoint2d(-1, 6), ZcGePoint2d(1, 6)), {9, 9, 7}),
       {9, 9, 0}},
      {"line, bounded arc",
       c.arcLineIntersection(ZcGeCircArc2d(ZcGePoint2d(0, 0), 5, 0, kPi / 2), xAxis, {-10, 0, 0}),
       {5, 0, 0}},
      {"arcs, upper", c.arcArcIntersection(circle, other, {4, 10, 0}), {4, 3, 0}},
      {"arcs, lower, reference z ignored", c.arcArcIntersection(circle, other, {4, -10, 100}), {4, -3, 0}},
      {"arcs, equally near: the second", c.arcArcIntersection(circle, other, {4, 0, 0}), {4, 3, 0}},
      {"arcs, touching", c.arcArcIntersection(circle, ZcGeCircArc2d(ZcGePoint2d(10, 0), 5), {9, 9, 0}), {5, 0, 0}},
      {"arcs, apart", c.arcArcIntersection(circle, ZcGeCircArc2d(ZcGePoint2d(20, 0), 5), {9, 9, 7}), {9, 9, 0}},
  };
  // Touching points are sensitive: a tiny rounding error in a distance can shift the computed
  // point by roughly the square root of that error, so the tolerance is given explicitly.
  expectSamePoints(cases, 1e-7);

  c.setPoint(L"R", ZcGePoint3d(-9, 1, 0));
  EXPECT_TRUE(samePoint(c.arcLineIntersectionByName(circle, xAxis, L"R"), {-5, 0, 0}));
  // A second name is needed, as storing "R" again would be ignored and the old reference used.
  c.setPoint(L"R2", ZcGePoint3d(4, -10, 0));
  EXPECT_TRUE(samePoint(c.arcArcIntersectionByName(circle, other, L"R2"), {4, -3, 0}));
}

TEST_F(Constructions, Lengths) {
  // The distance is taken in space: 10, 4 and 2 squared add up to 120. The absent name in the next
  // check reads as the base point, here the origin, where "A" lies too.
  EXPECT_DOUBLE_EQ(c.distance(L"A", L"Q"), std::sqrt(120.0));
  EXPECT_DOUBLE_EQ(c.distance(L"A", L"absent"), 0.0);
  const ZcGeCircArc2d circle(ZcGePoint2d(0, 0), 10);
  c.setPoint(L"E", ZcGePoint3d(10, 0, 0));
  c.setPoint(L"F", ZcGePoint3d(0, 10, 5));  // its z plays no part
  // A quarter of a circle of radius 10, so a quarter of 20 pi.
  EXPECT_NEAR(c.curveLengthBetweenNames(circle, L"E", L"F"), 5 * kPi, 1e-9);
  // The same point at both ends means length 0, not a full turn of the circle.
  EXPECT_NEAR(c.curveLengthBetweenNames(circle, L"E", L"E"), 0.0, 1e-9);
  EXPECT_EQ(c.runs, 0);
}

}  // namespace
