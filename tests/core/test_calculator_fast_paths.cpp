// The calculator's fast paths: a calculator made by GridCalculator::create
// for a class that keeps the base's operations reads names in place, and
// answers every lookup and construction exactly as the virtual operations
// do; a class that overrides one of them is asked through its overrides.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "grid_calculator.h"

namespace {

// Stores a few points from the base point, some under long names (a name of
// four or more code units makes a string of its own when passed as one).
class PlainCalculator : public GridCalculator {
 public:
  // Clearing first keeps a second run from mixing old points with new ones. Every point is an
  // offset from the base point: with base (100, 200, 0), "Cfront" lands at (104, 207, 1), and with
  // base (0, 0, 0) at (4, 7, 1).
  void calculate() override {
    // Counts each calculation, so a test can tell not only what a lookup answered but whether it
    // had to calculate for it.
    ++runs;
    clearPoints();
    const ZcGePoint3d o = basePoint();
    setPoint(L"A", o);
    setPoint(L"Bpp", o + ZcGeVector3d(10, 1, 0));
    setPoint(L"Cfront", o + ZcGeVector3d(4, 7, 1));
    setPoint(L"Dback", o + ZcGeVector3d(-3, 5, 0));
    setPoint(L"Ref1", o + ZcGeVector3d(5, -6, 0));
  }
  int runs = 0;
};

// Records every name asked of the calculating lookup.
class RecordingCalculator : public PlainCalculator {
 public:
  // Notes the name and then lets the base answer, so the results equal those of PlainCalculator
  // and only the route taken becomes visible. A lookup that goes round this override leaves no
  // entry in asked.
  ZcGePoint3d point(CString name) override {
    asked.push_back(name);
    return GridCalculator::point(name);
  }
  std::vector<CString> asked;
};

// Answers its own distance.
class OwnDistanceCalculator : public PlainCalculator {
 public:
  // The stored points cannot give this value: "A" and "Bpp" lie sqrt(10*10 + 1*1), about 10.05,
  // apart. An answer of 42 therefore proves that the override was asked.
  double distance(CString, CString) override { return 42.0; }
};

// These are checked at compile time. PlainCalculator overrides calculate() and still passes, so
// overriding that method does not count against a class, while overriding point() or distance()
// does.
static_assert(GridCalculator::keepsBaseOperations<PlainCalculator>());
static_assert(!GridCalculator::keepsBaseOperations<RecordingCalculator>());
static_assert(!GridCalculator::keepsBaseOperations<OwnDistanceCalculator>());

// Holds "width" alone, so any other name stands for a missing measurement.
Measurements widthSet() {
  Measurements set;
  set.set(L"width", 12.5);
  return set;
}

// Compares bit by bit, which is stricter than ==: 0.0 and -0.0 differ, while two NaNs with the
// same bits count as equal. That suits a check for identical arithmetic, where even a last-digit
// difference should fail.
bool same(const ZcGePoint3d& a, const ZcGePoint3d& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Runs the constructions through the virtual operations and through
// inPlace, each on a calculator of its own that has not calculated yet.
template <class C>
void expectSameAnswers(const std::function<C*()>& make) {
  // The shapes are chosen to meet in two places, so the reference point has something to decide.
  // The circle of radius 8 and the one of radius 5 around (6, 0) cross at x = (64 - 25 + 36) / 12
  // = 6.25, y about 4.99 and -4.99. The line y = 1 cuts the first circle at x about 7.94 and
  // -7.94.
  const ZcGeCircArc2d arc(ZcGePoint2d(0, 0), 8);
  const ZcGeLine2d line(ZcGePoint2d(-20, 1), ZcGePoint2d(20, 1));
  const ZcGePoint3d p(2, 3, 0);
  const ZcGePoint3d q(9, -4, 0);
  // Both functions of a case must make the same call with the same arguments, one directly and one
  // through inPlace(). Many of them capture the locals above by reference, so the cases must not
  // outlive this function.
  struct Case {
    const char* name;
    std::function<ZcGePoint3d(GridCalculator&)> byVirtual;
    std::function<ZcGePoint3d(GridCalculator&)> inPlace;
  };
  // Puts a plain number into x, so operations that return a double fit the same case signature and
  // the same bitwise comparison as those that return a point.
  const auto number = [](double v) { return ZcGePoint3d(v, 0, 0); };
  // The distances 7 and 6 around "A" and "Bpp" also give two crossings in plan: the centres are
  // about 10.05 apart, less than 7 + 6 and more than 7 - 6. A new operation is covered by adding
  // one entry here.
  const Case cases[] = {
      {"arcArcIntersectionByName",
       [&](GridCalculator& c) { return c.arcArcIntersectionByName(arc, ZcGeCircArc2d(ZcGePoint2d(6, 0), 5), L"Ref1"); },
       [&](GridCalculator& c) {
         return c.inPlace().arcArcIntersectionByName(arc, ZcGeCircArc2d(ZcGePoint2d(6, 0), 5), L"Ref1");
       }},
      {"arcLineIntersectionByName", [&](GridCalculator& c) { return c.arcLineIntersectionByName(arc, line, L"Ref1"); },
       [&](GridCalculator& c) { return c.inPlace().arcLineIntersectionByName(arc, line, L"Ref1"); }},
      {"lineIntersectionNamesPoints",
       [&](GridCalculator& c) { return c.lineIntersectionNamesPoints(L"A", L"Cfront", p, q); },
       [&](GridCalculator& c) { return c.inPlace().lineIntersectionNamesPoints(L"A", L"Cfront", p, q); }},
      {"lineIntersectionNames",
       [](GridCalculator& c) { return c.lineIntersectionNames(L"A", L"Cfront", L"Bpp", L"Dback"); },
       [](GridCalculator& c) { return c.inPlace().lineIntersectionNames(L"A", L"Cfront", L"Bpp", L"Dback"); }},
      {"lineIntersectionNamesPoint",
       [&](GridCalculator& c) { return c.lineIntersectionNamesPoint(L"A", L"Cfront", L"Bpp", q); },
       [&](GridCalculator& c) { return c.inPlace().lineIntersectionNamesPoint(L"A", L"Cfront", L"Bpp", q); }},
      {"point", [](GridCalculator& c) { return c.point(L"Cfront"); },
       [](GridCalculator& c) { return c.inPlace().point(L"Cfront"); }},
      {"measurementValue", [&](GridCalculator& c) { return number(c.measurementValue(L"width")); },
       [&](GridCalculator& c) { return number(c.inPlace().measurementValue(L"width")); }},
      {"measurement", [&](GridCalculator& c) { return number(c.measurement(L"width")); },
       [&](GridCalculator& c) { return number(c.inPlace().measurement(L"width")); }},
      {"distance", [&](GridCalculator& c) { return number(c.distance(L"Bpp", L"Cfront")); },
       [&](GridCalculator& c) { return number(c.inPlace().distance(L"Bpp", L"Cfront")); }},
      {"pointByDistances", [&](GridCalculator& c) { return c.pointByDistances(L"A", 7, L"Bpp", 6, q); },
       [&](GridCalculator& c) { return c.inPlace().pointByDistances(L"A", 7, L"Bpp", 6, q); }},
      {"circleCircleIntersection",
       [&](GridCalculator& c) { return c.circleCircleIntersection(L"A", 7, L"Bpp", 6, ZcGePoint2d(0, 9)); },
       [&](GridCalculator& c) { return c.inPlace().circleCircleIntersection(L"A", 7, L"Bpp", 6, ZcGePoint2d(0, 9)); }},
      {"pointByDistancesByName",
       [&](GridCalculator& c) { return c.pointByDistancesByName(L"A", 7, L"Bpp", 6, L"Ref1"); },
       [&](GridCalculator& c) { return c.inPlace().pointByDistancesByName(L"A", 7, L"Bpp", 6, L"Ref1"); }},
      {"perpendicularOffsetPoint",
       [](GridCalculator& c) { return c.perpendicularOffsetPoint(L"A", L"Bpp", L"Cfront", 3.5); },
       [](GridCalculator& c) { return c.inPlace().perpendicularOffsetPoint(L"A", L"Bpp", L"Cfront", 3.5); }},
      {"offsetNamedPoint", [](GridCalculator& c) { return c.offsetNamedPoint(L"Dback", ZcGeVector2d(3, 4), 2.5); },
       [](GridCalculator& c) { return c.inPlace().offsetNamedPoint(L"Dback", ZcGeVector2d(3, 4), 2.5); }},
      {"pointAlongNames", [](GridCalculator& c) { return c.pointAlongNames(L"Bpp", L"Cfront", 1.25); },
       [](GridCalculator& c) { return c.inPlace().pointAlongNames(L"Bpp", L"Cfront", 1.25); }},
      {"perpendicularFromMidpoint", [](GridCalculator& c) { return c.perpendicularFromMidpoint(L"Bpp", L"Dback", 2); },
       [](GridCalculator& c) { return c.inPlace().perpendicularFromMidpoint(L"Bpp", L"Dback", 2); }},
      {"curveLengthBetweenNames",
       [&](GridCalculator& c) { return number(c.curveLengthBetweenNames(arc, L"Bpp", L"Dback")); },
       [&](GridCalculator& c) { return number(c.inPlace().curveLengthBetweenNames(arc, L"Bpp", L"Dback")); }},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    // The two passes differ only in whether a base point is set before the operation is called.
    // With it, the coordinates are also large and far from the arc and the line, so the operations
    // see a second set of inputs.
    for (const bool calculated : {false, true}) {
      // Each route gets a new calculator per pass, because a lookup may calculate and so change
      // the object. On a shared one the second route would find the points already there, and the
      // run counts would say nothing.
      std::unique_ptr<C> byVirtual(make());
      std::unique_ptr<C> inPlace(make());
      for (C* c : {byVirtual.get(), inPlace.get()}) {
        c->setMeasurements(widthSet());
        if (calculated) c->setBasePoint(ZcGePoint3d(100, 200, 0));
      }
      // C++ leaves open which argument is evaluated first. That does no harm here, as each call
      // touches its own calculator.
      EXPECT_TRUE(same(test.byVirtual(*byVirtual), test.inPlace(*inPlace)));
      EXPECT_EQ(byVirtual->runs, inPlace->runs);  // the same lookups calculate
      // It has to be if constexpr: asked exists only in RecordingCalculator, and with a plain if
      // the PlainCalculator instantiation would not compile. Comparing the vectors checks the
      // names, their order and any repeats.
      if constexpr (std::is_same_v<C, RecordingCalculator>) {
        EXPECT_EQ(byVirtual->asked, inPlace->asked);
      }
    }
  }
}

TEST(CalculatorFastPaths, CreateKnowsWhichClassesKeepTheBaseOperations) {
  std::unique_ptr<PlainCalculator> plain(GridCalculator::create<PlainCalculator>());
  std::unique_ptr<RecordingCalculator> recording(GridCalculator::create<RecordingCalculator>());
  // The same class as plain, but not made by create. It reports false, so the answer belongs to
  // the object and the way it was made, not to the class alone.
  PlainCalculator madeAnyOtherWay;
  EXPECT_TRUE(plain->hasBaseOperations());
  EXPECT_FALSE(recording->hasBaseOperations());
  EXPECT_FALSE(madeAnyOtherWay.hasBaseOperations());
}

TEST(CalculatorFastPaths, InPlaceAnswersAsTheVirtualOperationsOnTheFastPath) {
  expectSameAnswers<PlainCalculator>([] { return GridCalculator::create<PlainCalculator>(); });
}

TEST(CalculatorFastPaths, InPlaceAnswersAsTheVirtualOperationsOffTheFastPath) {
  // Objects made with new report no base operations, so inPlace() has to give the same answers
  // here without that mark.
  expectSameAnswers<PlainCalculator>([] { return new PlainCalculator(); });
}

TEST(CalculatorFastPaths, InPlaceAsksTheOverridesOfAClassThatHasThem) {
  expectSameAnswers<RecordingCalculator>([] { return GridCalculator::create<RecordingCalculator>(); });
  std::unique_ptr<OwnDistanceCalculator> own(GridCalculator::create<OwnDistanceCalculator>());
  EXPECT_EQ(own->inPlace().distance(L"A", L"Bpp"), 42.0);
}

TEST(CalculatorFastPaths, TheLookUpsAnswerAsTheVirtualOperations) {
  for (const bool fast : {false, true}) {
    // Both ways of making the object hand over a raw pointer, which the unique_ptr then owns. The
    // expectations below are the same for both.
    std::unique_ptr<PlainCalculator> c(fast ? GridCalculator::create<PlainCalculator>() : new PlainCalculator());
    c->setMeasurements(widthSet());
    // Measurement lookups answer from the stored set, so runs stays 0 even for a missing name,
    // which answers 0.0.
    EXPECT_EQ(c->lookUpMeasurement(L"width"), 12.5);
    EXPECT_EQ(c->lookUpMeasurement(L"absent"), 0.0);
    EXPECT_EQ(c->runs, 0);
    EXPECT_TRUE(same(c->lookUpPoint(L"Cfront"), ZcGePoint3d(4, 7, 1)));  // calculates first
    EXPECT_EQ(c->runs, 1);
    // An unknown name answers the origin and does not start another calculation. With the base
    // point at the origin this is also where "A" lies, so the value alone does not tell a caller
    // that a name is missing.
    EXPECT_TRUE(same(c->lookUpPoint(L"absent"), ZcGePoint3d(0, 0, 0)));
    EXPECT_EQ(c->runs, 1);
  }
}

}  // namespace
