// Speed of the grid core: the line and circle intersections every garment
// calculation is written in, and a whole calculation of 30 named points from
// 12 measurements through setPoint and the calculating lookup.
#include <benchmark/benchmark.h>

#include "grid_calculator.h"
#include "uige.h"

namespace {

// A calculation shaped like a garment's: every point from the base point,
// measurement values and points stored before it.
class BenchCalculator : public GridCalculator {
 public:
  // kBelow and kRight use from and measurement, kBetween uses from and other, and kPerpendicular
  // uses all three. The field a step does not use is null in kSteps, so a row given another step
  // also needs its fields changed.
  enum class Step { kBelow, kRight, kBetween, kPerpendicular };
  struct Construction {
    const wchar_t* name;
    Step step;
    const wchar_t* from;
    const wchar_t* other;
    const wchar_t* measurement;
  };

  // The position of a key sets its value: the constructor gives entry i the value 100 + 7 * i, so
  // "ot" is 100, "ob." 107, "ob" 114 and "dsp" 177. Some keys differ by a dot or by case alone
  // ("ob." and "ob", "dK1" and "dk1").
  static constexpr const wchar_t* kMeasurements[12] = {L"ot",  L"ob.",  L"ob",  L"dK1", L"_dt1", L"_dt2",
                                                       L"ZTv", L"ZKo", L"dk1", L"SyTy", L"wz",  L"dsp"};
  // Order matters: from and other must be "T" or the name of an earlier row, because calculate()
  // stores the points from top to bottom. The 29 rows and "T" make the 30 points.
  static constexpr Construction kSteps[29] = {
      {L"T1", Step::kBelow, L"T", nullptr, L"ot"},
      {L"T2", Step::kRight, L"T", nullptr, L"ob."},
      {L"T3", Step::kBelow, L"T2", nullptr, L"ot"},
      {L"B", Step::kBelow, L"T", nullptr, L"ZTv"},
      {L"B1", Step::kRight, L"B", nullptr, L"ob"},
      {L"B2", Step::kBetween, L"B", L"B1", nullptr},
      {L"B3", Step::kPerpendicular, L"B", L"B1", L"dK1"},
      {L"H", Step::kBelow, L"B", nullptr, L"ZKo"},
      {L"H1", Step::kRight, L"H", nullptr, L"ob"},
      {L"H2", Step::kBetween, L"H", L"H1", nullptr},
      {L"T4", Step::kBetween, L"T", L"T2", nullptr},
      {L"T5", Step::kRight, L"T4", nullptr, L"_dt1"},
      {L"T5a", Step::kBelow, L"T5", nullptr, L"_dt2"},
      {L"T6", Step::kPerpendicular, L"T", L"T2", L"dk1"},
      {L"P10", Step::kBelow, L"H", nullptr, L"SyTy"},
      {L"P11", Step::kRight, L"P10", nullptr, L"wz"},
      {L"P12", Step::kBetween, L"P10", L"P11", nullptr},
      {L"D'D1'", Step::kPerpendicular, L"P10", L"P11", L"dsp"},
      {L"S1ll", Step::kBelow, L"B2", nullptr, L"dsp"},
      {L"S1pp", Step::kRight, L"S1ll", nullptr, L"wz"},
      {L"30'", Step::kBetween, L"S1ll", L"S1pp", nullptr},
      {L"K", Step::kBelow, L"H2", nullptr, L"_dt1"},
      {L"K2", Step::kRight, L"K", nullptr, L"_dt2"},
      {L"U2", Step::kPerpendicular, L"K", L"K2", L"ot"},
      {L"T2'", Step::kBelow, L"T2", nullptr, L"dK1"},
      {L"B1'", Step::kBelow, L"B1", nullptr, L"dk1"},
      {L"Z", Step::kBetween, L"T2'", L"B1'", nullptr},
      {L"Zb", Step::kRight, L"Z", nullptr, L"ZTv"},
      {L"Zc", Step::kPerpendicular, L"Z", L"Zb", L"ZKo"},
  };

  BenchCalculator() {
    Measurements set;
    for (int i = 0; i < 12; ++i) set.set(kMeasurements[i], 100.0 + 7.0 * i);
    setMeasurements(set);
  }

  // With "T" at (0, 0), "T2" lands at (107, 0), "B" at (0, -142), "B1" at (114, -142) and "H", 149
  // below "B", at (0, -291).
  void calculate() override {
    // Drops the points of the previous pass, so that each pass stores all 30 again from the
    // current base point.
    clearPoints();
    setPoint(L"T", origin());
    for (const Construction& c : kSteps) {
      switch (c.step) {
        case Step::kBelow:
          setPoint(c.name, point(c.from) + ZcGeVector3d(0.0, -measurementValue(c.measurement), 0.0));
          break;
        case Step::kRight:
          setPoint(c.name, point(c.from) + ZcGeVector3d(measurementValue(c.measurement), 0.0, 0.0));
          break;
        case Step::kBetween:
          setPoint(c.name, pointBetweenNames(c.from, c.other));
          break;
        case Step::kPerpendicular:
          // The end point goes in twice, so a row needs no third point name.
          setPoint(c.name, perpendicularOffsetPoint(c.from, c.other, c.other, measurement(c.measurement)));
          break;
      }
    }
  }
};

void BM_Calculate30Points(benchmark::State& state) {
  BenchCalculator calculator;
  double x = 0.0;
  for (auto _ : state) {
    // The base point moves by 1 in each pass, so no pass is asked for the position it already has.
    calculator.setBasePoint(ZcGePoint3d(x, 0.0, 0.0));  // runs the calculation
    x += 1.0;
    // "Zc" is the last row and rests on "Z" and "Zb", so reading it uses the end of the chain.
    benchmark::DoNotOptimize(calculator.point(L"Zc"));
  }
}
BENCHMARK(BM_Calculate30Points);

// The points are passed in directly, so no base point is set first. The lines cross at about
// (4.46, 0.45), within both point pairs.
void BM_LineIntersection(benchmark::State& state) {
  const BenchCalculator calculator;
  const ZcGePoint3d p1(0.0, 0.0, 0.0), p2(10.0, 1.0, 0.0), p3(5.0, -5.0, 0.0), p4(4.0, 5.0, 0.0);
  for (auto _ : state) benchmark::DoNotOptimize(calculator.lineIntersection(p1, p2, p3, p4));
}
BENCHMARK(BM_LineIntersection);

void BM_LineIntersectionNames(benchmark::State& state) {
  BenchCalculator calculator;
  // Must come before the loop, since it runs the calculation that stores the four named points.
  // The lines "T"-"H1" and "B1"-"H" then cross near (75.4, -192.5).
  calculator.setBasePoint(ZcGePoint3d(0.0, 0.0, 0.0));
  for (auto _ : state) benchmark::DoNotOptimize(calculator.lineIntersectionNames(L"T", L"H1", L"B1", L"H"));
}
BENCHMARK(BM_LineIntersectionNames);

// Uses the same coordinates as BM_LineIntersection, so the two timings can be compared directly.
void BM_IntersectLinesSegments(benchmark::State& state) {
  const UIGe_Segment s1{{0.0, 0.0, 0.0}, {10.0, 1.0, 0.0}};
  const UIGe_Segment s2{{5.0, -5.0, 0.0}, {4.0, 5.0, 0.0}};
  for (auto _ : state) benchmark::DoNotOptimize(intersectLines(s1, s2));
}
BENCHMARK(BM_IntersectLinesSegments);

void BM_CircleCircleIntersection(benchmark::State& state) {
  BenchCalculator calculator;
  calculator.setBasePoint(ZcGePoint3d(0.0, 0.0, 0.0));
  // The centres are 107 apart with radii of 150, so the circles cross twice, near (53.5, 140.1)
  // and (53.5, -140.1). The reference lies far nearer the upper crossing, which leaves no tie
  // between them.
  const ZcGePoint2d reference(50.0, 500.0);
  for (auto _ : state) benchmark::DoNotOptimize(calculator.circleCircleIntersection(L"T", 150.0, L"T2", 150.0, reference));
}
BENCHMARK(BM_CircleCircleIntersection);

void BM_ArcLineIntersection(benchmark::State& state) {
  const BenchCalculator calculator;
  const ZcGeCircArc2d circle(ZcGePoint2d(0.0, 0.0), 5.0);
  const ZcGeLine2d line(ZcGePoint2d(-10.0, 1.0), ZcGePoint2d(10.0, 2.0));
  // The line cuts the circle near x = 4.69 and x = -4.84, and the reference is clearly nearer the
  // first.
  const ZcGePoint3d reference(10.0, 0.0, 0.0);
  for (auto _ : state) benchmark::DoNotOptimize(calculator.arcLineIntersection(circle, line, reference));
}
BENCHMARK(BM_ArcLineIntersection);

void BM_ArcArcIntersection(benchmark::State& state) {
  const BenchCalculator calculator;
  const ZcGeCircArc2d first(ZcGePoint2d(0.0, 0.0), 5.0);
  // The centres are about 8.06 apart, less than the 10 of both radii together, so there are two
  // crossings, near (3.63, 3.44) and (4.37, -2.44).
  const ZcGeCircArc2d second(ZcGePoint2d(8.0, 1.0), 5.0);
  const ZcGePoint3d reference(4.0, 10.0, 0.0);
  for (auto _ : state) benchmark::DoNotOptimize(calculator.arcArcIntersection(first, second, reference));
}
BENCHMARK(BM_ArcArcIntersection);

}  // namespace
