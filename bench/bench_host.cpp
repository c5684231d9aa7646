// Speed of the host with the plug-in's garments (host_fixtures.h: every
// garment class of the class table, measured as a drawing measures it):
// - BM_HostRegenerate/<garment>: a drawing of 100 copies of one garment
//   regenerated through the host's kept graphics (every entity opened for
//   read and drawn into the storage of the pass before), per garment;
// - BM_HostRegenerateMixed/<n>: a drawing of n garments, every garment in
//   equal numbers, regenerated the same way (per garment, with a complexity
//   fit from 100 to 100,000 garments);
// - BM_HostScript/<n>: the host's session running a script that creates n
//   garments and sets each one's measurements one by one (NEW and SET lines,
//   every command with its undo step), per garment.
// Before timing, each checks once that the work is real (every garment
// draws, every line of the script runs).
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "host_fixtures.h"
#include "script.h"
#include "zcgs.h"

namespace {

using hostbench::Garment;

// Time per garment, shown beside the time per pass.
void perGarment(benchmark::State& state, std::size_t garments) {
  state.counters["per_garment"] = benchmark::Counter(static_cast<double>(garments),
                                                     benchmark::Counter::kIsIterationInvariantRate |
                                                         benchmark::Counter::kInvert);
}

// The drawings, built once per kind list and size for the whole run.
const ZcDbDatabase* drawingOf(benchmark::State& state, const std::vector<const Garment*>& kinds, std::size_t count) {
  static std::map<std::pair<std::vector<const Garment*>, std::size_t>, std::unique_ptr<ZcDbDatabase>> drawings;
  auto& drawing = drawings[{kinds, count}];
  if (!drawing) drawing = hostbench::garmentDrawing(kinds, count);
  if (!drawing) state.SkipWithError("the drawing could not be built");
  return drawing.get();
}

// Regenerates the drawing through kept graphics: checks once that every
// entity drew something, then times the passes.
void regenerateDrawing(benchmark::State& state, const std::vector<const Garment*>& kinds, std::size_t count) {
  const ZcDbDatabase* drawing = drawingOf(state, kinds, count);
  if (!drawing) return;
  auto& database = const_cast<ZcDbDatabase&>(*drawing);
  zchost::GraphicsStore graphics;
  if (!graphics.regenerate(database) || graphics.entityCount() != count) {
    state.SkipWithError("the regeneration did not draw every garment");
    return;
  }
  for (std::size_t k = 0; k < graphics.entityCount(); ++k) {
    if (graphics.graphicsAt(k).empty()) {
      state.SkipWithError(("a garment drew nothing: " + kinds[k % kinds.size()]->label).c_str());
      return;
    }
  }
  for (auto _ : state) benchmark::DoNotOptimize(graphics.regenerate(database));
  state.counters["primitives"] = static_cast<double>(graphics.primitiveCount());
  perGarment(state, count);
}

constexpr std::size_t kCopies = 100;

void BM_HostRegenerate(benchmark::State& state, const Garment* garment) {
  regenerateDrawing(state, {garment}, kCopies);
}

void BM_HostRegenerateMixed(benchmark::State& state) {
  std::vector<const Garment*> kinds;
  for (const Garment& garment : hostbench::garments()) kinds.push_back(&garment);
  const auto count = static_cast<std::size_t>(state.range(0));
  regenerateDrawing(state, kinds, count);
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_HostRegenerateMixed)
    ->RangeMultiplier(10)
    ->Range(100, 100000)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

// The script: for every garment in turn a NEW line and one SET line per
// measurement it was given (the values of its measured copy).
std::string scriptOf(std::size_t count) {
  std::vector<std::pair<std::wstring, std::vector<std::pair<std::wstring, double>>>> kinds;
  for (const Garment& garment : hostbench::garments()) {
    std::unique_ptr<DynamicGridEnt> sample(hostbench::measuredGarment(garment, ZcGePoint3d::kOrigin));
    std::vector<std::pair<std::wstring, double>> values;
    if (sample && sample->calculator()) {
      Measurements set;
      sample->calculator()->measurementsInto(set);
      for (const auto& [key, value] : set) {
        if (key != L"__NAME") values.emplace_back(key.str(), value);
      }
    }
    kinds.emplace_back(garment.row->className, values);
  }
  std::wostringstream script;
  for (std::size_t i = 0; i < count; ++i) {
    const auto& [name, values] = kinds[i % kinds.size()];
    script << L"NEW " << name << L' ' << 2000.0 * static_cast<double>(i % 50) << L' '
           << -1500.0 * static_cast<double>(i / 50) << L" 0\n";
    for (const auto& [key, value] : values) script << L"SET " << key << L' ' << value << L'\n';
  }
  return zchost::toUtf8(script.str());
}

void BM_HostScript(benchmark::State& state) {
  const auto count = static_cast<std::size_t>(state.range(0));
  const std::string script = scriptOf(count);
  std::ostringstream out, err;
  {
    std::unique_ptr<cadhost::Session> session = std::make_unique<cadhost::Session>(out, err);
    std::istringstream in(script);
    if (session->runScript(in) != 0) {
      state.SkipWithError(("the script failed: " + err.str().substr(0, 200)).c_str());
      return;
    }
  }
  for (auto _ : state) {
    state.PauseTiming();
    auto session = std::make_unique<cadhost::Session>(out, err);
    std::istringstream in(script);
    state.ResumeTiming();
    benchmark::DoNotOptimize(session->runScript(in));
    state.PauseTiming();  // closing the drawing is not part of the script
    session.reset();
    state.ResumeTiming();
  }
  state.SetComplexityN(state.range(0));
  perGarment(state, count);
}
BENCHMARK(BM_HostScript)
    ->RangeMultiplier(4)
    ->Range(625, 10000)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

const bool kRegistered = [] {
  for (const Garment& garment : hostbench::garments()) {
    benchmark::RegisterBenchmark(("BM_HostRegenerate/" + garment.label).c_str(), &BM_HostRegenerate, &garment)
        ->Unit(benchmark::kMicrosecond);
  }
  return true;
}();

}  // namespace
