// Speed of the garments, each on its own and a whole
// drawing of them (one table of every garment, garment_fixtures.h):
// - BM_GarmentCalculate/<garment>: one full construction (the calculator's base
//   point set, which recalculates every named point);
// - BM_GarmentWorldDraw/<garment>: the entity's world draw into a recording world
//   draw (a fresh sketch and calculator, a calculation, every visible layer);
// - BM_GarmentExplode/<garment>: the explode into database entities, which are
//   deleted again;
// - BM_GarmentDxfFiling/<garment>: the entity's DXF fields written into a filer
//   and read into a fresh entity of the garment, made and deleted in the loop
//   as a drawing's reader makes it (the reader recalculates);
// - BM_Drawing{Regenerate,Save,Open}/<n>: a drawing of n skirts of every kind
//   in model space: each entity opened and drawn, the drawing written as DXF
//   text, and that text read back into a new database (with the garments'
//   default sets served from memory, and with the plug-in's own provider,
//   which looks at the settings file once per drawing read).
// Before timing, each benchmark checks once that the work is real (points
// calculated, primitives drawn, entities made, values read back), so that a
// garment missing its measurements cannot pass as fast.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "class_table.h"
#include "garment_fixtures.h"
#include "host_fixtures.h"
#include "zcdb.h"
#include "zcdxfdoc.h"
#include "zcgi.h"

namespace {

using garmentbench::GarmentKind;
using garmentbench::kGarments;

constexpr std::size_t kKinds = sizeof(kGarments) / sizeof(kGarments[0]);

// Deletes the entities an explode made; their count.
int deleteAll(ZcDbVoidPtrArray& entities) {
  const int count = entities.length();
  for (void* item : entities) delete static_cast<ZcDbEntity*>(item);
  entities.setLogicalLength(0);
  return count;
}

// Fails the benchmark unless the garment has measurements: without them a
// skirt calculates and draws nothing.
bool hasMeasurements(benchmark::State& state, const GarmentKind& skirt) {
  if (!garmentbench::measurementsFor(skirt).isEmpty()) return true;
  state.SkipWithError((std::string("no measurements for ") + skirt.label + ": no section in " +
                       VELMORA_SETTINGS_FILE).c_str());
  return false;
}

// ------------------------------------------------------------- one skirt

void BM_GarmentCalculate(benchmark::State& state, const GarmentKind* skirt) {
  if (!hasMeasurements(state, *skirt)) return;
  std::unique_ptr<GridCalculator> calculator(garmentbench::measuredCalculator(*skirt));
  NamedPoints points;
  calculator->namedPoints(points);
  if (points.isEmpty()) {
    state.SkipWithError("the calculation stored no point");
    return;
  }
  double x = 0.0;
  for (auto _ : state) {
    calculator->setBasePoint(ZcGePoint3d(x, 0.0, 0.0));  // recalculates every point
    x += 1.0;
    benchmark::ClobberMemory();
  }
  state.counters["points"] = static_cast<double>(points.size());
}

void BM_GarmentWorldDraw(benchmark::State& state, const GarmentKind* skirt) {
  if (!hasMeasurements(state, *skirt)) return;
  std::unique_ptr<DynamicGridEnt> entity(garmentbench::measuredEntity(*skirt));
  ZcGiRecordingWorldDraw draw;
  entity->worldDraw(&draw);
  const std::size_t primitives = draw.primitives().size();
  if (primitives == 0) {
    state.SkipWithError("the world draw drew nothing");
    return;
  }
  for (auto _ : state) {
    draw.clear();
    benchmark::DoNotOptimize(entity->worldDraw(&draw));
  }
  state.counters["primitives"] = static_cast<double>(primitives);
}

void BM_GarmentExplode(benchmark::State& state, const GarmentKind* skirt) {
  if (!hasMeasurements(state, *skirt)) return;
  std::unique_ptr<DynamicGridEnt> entity(garmentbench::measuredEntity(*skirt));
  ZcDbVoidPtrArray made;
  entity->explode(made);
  const int entities = deleteAll(made);
  if (entities == 0) {
    state.SkipWithError("the explode made no entity");
    return;
  }
  for (auto _ : state) {
    entity->explode(made);
    deleteAll(made);
  }
  state.counters["entities"] = entities;
}

void BM_GarmentDxfFiling(benchmark::State& state, const GarmentKind* skirt) {
  if (!hasMeasurements(state, *skirt)) return;
  std::unique_ptr<DynamicGridEnt> entity(garmentbench::measuredEntity(*skirt, ZcGePoint3d(100.0, 200.0, 0.0)));
  {
    // Once before timing: the values come back.
    ZcDbDxfFiler filer;
    entity->dxfOutFields(&filer);
    filer.rewind();
    std::unique_ptr<DynamicGridEnt> fresh(skirt->makeEntity());
    const Measurements written = garmentbench::measurementsFor(*skirt);
    if (fresh->dxfInFields(&filer) != Zcad::eOk) {
      state.SkipWithError("the DXF reader refused the data");
      return;
    }
    for (const auto& [key, value] : written) {
      if (fresh->measurementValue(key) != value) {
        state.SkipWithError("a measurement did not come back");
        return;
      }
    }
  }
  std::size_t items = 0;
  for (auto _ : state) {
    ZcDbDxfFiler filer;
    entity->dxfOutFields(&filer);
    items = filer.items().size();
    filer.rewind();
    std::unique_ptr<DynamicGridEnt> fresh(skirt->makeEntity());
    benchmark::DoNotOptimize(fresh->dxfInFields(&filer));
  }
  state.counters["items"] = static_cast<double>(items);
}

// ------------------------------------------------------------- a drawing of n skirts

// A drawing of n skirts in model space, kinds in turn, laid out in rows of
// 50 so that no two grids overlap, and its DXF text.
struct Drawing {
  std::unique_ptr<ZcDbDatabase> database;
  std::string dxf;
};

std::unique_ptr<ZcDbDatabase> buildDrawing(int count) {
  return hostbench::laidOutDrawing(static_cast<std::size_t>(count), [](std::size_t i, const ZcGePoint3d& base) {
    return garmentbench::measuredEntity(kGarments[i % kKinds], base);
  });
}

// Built once per size for the whole run: the benchmarks time only the
// regeneration, the saving and the opening.
const Drawing* drawingOf(benchmark::State& state, int count) {
  for (const GarmentKind& skirt : kGarments) {
    if (!hasMeasurements(state, skirt)) return nullptr;
  }
  static std::map<int, Drawing> drawings;
  auto found = drawings.find(count);
  if (found == drawings.end()) {
    Drawing drawing{buildDrawing(count), {}};
    if (!drawing.database) {
      state.SkipWithError("the drawing could not be built");
      return nullptr;
    }
    std::ostringstream out;
    if (zchost::writeDxfDrawing(drawing.database.get(), out) != Zcad::eOk) {
      state.SkipWithError("the drawing could not be saved");
      return nullptr;
    }
    drawing.dxf = out.str();
    found = drawings.emplace(count, std::move(drawing)).first;
  }
  return &found->second;
}

// Every entity of model space opened for read, drawn and closed, as the host
// regenerates a drawing; the recorder is emptied after each entity, as a
// display takes over what an entity drew. Answers the primitives drawn.
std::size_t regenerate(ZcDbDatabase& database, ZcGiRecordingWorldDraw& draw) {
  ZcDbBlockTableRecord* model = nullptr;
  if (zcdbOpenObject(model, database.modelSpaceId(), ZcDb::kForRead) != Zcad::eOk) return 0;
  const ZcDbObjectIdArray ids = model->entityIds();
  model->close();
  std::size_t primitives = 0;
  for (const ZcDbObjectId& id : ids) {
    ZcDbEntity* entity = nullptr;
    if (zcdbOpenObject(entity, id, ZcDb::kForRead) != Zcad::eOk) continue;
    entity->worldDraw(&draw);
    entity->close();
    primitives += draw.primitives().size();
    draw.clear();
  }
  return primitives;
}

void BM_DrawingRegenerate(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  const Drawing* drawing = drawingOf(state, count);
  if (!drawing) return;
  ZcGiRecordingWorldDraw draw;
  const std::size_t primitives = regenerate(*drawing->database, draw);
  if (primitives == 0) {
    state.SkipWithError("the regeneration drew nothing");
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(regenerate(*drawing->database, draw));
  state.SetComplexityN(count);
  state.counters["primitives"] = static_cast<double>(primitives);
}

void BM_DrawingSave(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  const Drawing* drawing = drawingOf(state, count);
  if (!drawing) return;
  for (auto _ : state) {
    std::ostringstream out;
    zchost::writeDxfDrawing(drawing->database.get(), out);
    benchmark::DoNotOptimize(out.tellp());
  }
  state.SetComplexityN(count);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * drawing->dxf.size()));
}

// Every garment read from a drawing asks the defaults provider once for its
// default set; the plug-in's own provider keeps the parsed settings file and
// each section while the file is unchanged, and looks at the file once per
// drawing read. Here it reads the plug-in's settings file of the source tree.
// ScopedProvider installs a provider (and for the plug-in's own, the path of
// that file) while it lives.
class ScopedProvider {
 public:
  explicit ScopedProvider(DefaultsProvider provider) : previous_(setDefaultsProvider(provider)) {
    if (provider != &settingsFileDefaults) return;
    previousPath_ = moduleDefaultsPath();
    moduleDefaultsPath() = ZcString(L"" VELMORA_SETTINGS_FILE);
    listenForDrawingReads();  // as start-up does
    ready_ = !kGarments[0].defaults().isEmpty();
  }
  ~ScopedProvider() {
    setDefaultsProvider(previous_);
    if (!previousPath_) return;
    stopListeningForDrawingReads();
    moduleDefaultsPath() = *previousPath_;
  }
  ScopedProvider(const ScopedProvider&) = delete;
  ScopedProvider& operator=(const ScopedProvider&) = delete;
  bool ready() const { return ready_; }

 private:
  DefaultsProvider previous_;
  std::optional<ZcString> previousPath_;
  bool ready_ = true;
};

// Opening with the benchmarks' provider (each section read once) and with
// the plug-in's own (the settings file looked at once per drawing read,
// each section read once).
void BM_DrawingOpen(benchmark::State& state, DefaultsProvider provider) {
  const int count = static_cast<int>(state.range(0));
  const Drawing* drawing = drawingOf(state, count);
  if (!drawing) return;
  const ScopedProvider scoped(provider);
  if (!scoped.ready()) {
    state.SkipWithError("no defaults in the settings file " VELMORA_SETTINGS_FILE);
    return;
  }
  {
    std::istringstream in(drawing->dxf);
    zchost::DxfReadReport report;
    const std::unique_ptr<ZcDbDatabase> opened = zchost::readDxfDrawing(in, report);
    if (!opened || report.entitiesRead != count || !report.errors.empty()) {
      state.SkipWithError("the saved drawing did not read back whole");
      return;
    }
  }
  for (auto _ : state) {
    std::istringstream in(drawing->dxf);
    zchost::DxfReadReport report;
    std::unique_ptr<ZcDbDatabase> opened = zchost::readDxfDrawing(in, report);
    benchmark::DoNotOptimize(opened.get());
    state.PauseTiming();  // closing the drawing is not part of opening it
    opened.reset();
    state.ResumeTiming();
  }
  state.SetComplexityN(count);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * drawing->dxf.size()));
}

// 100, 1000 and 10000 garments: enough to see linear growth, and the largest
// stays near a tenth of a second per pass, so the short smoke run
// (--benchmark_min_time=0.001) runs it once.
void drawingSizes(benchmark::internal::Benchmark* b) {
  b->RangeMultiplier(10)->Range(100, 10000)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);
}
BENCHMARK(BM_DrawingRegenerate)->Apply(drawingSizes);
BENCHMARK(BM_DrawingSave)->Apply(drawingSizes);
BENCHMARK_CAPTURE(BM_DrawingOpen, cachedDefaults, &garmentbench::cachedSection)->Apply(drawingSizes);
BENCHMARK_CAPTURE(BM_DrawingOpen, settingsFile, &settingsFileDefaults)->Apply(drawingSizes);

// The per-skirt benchmarks, one of each kind for each of the ten garments.
const bool kRegistered = [] {
  using Body = void (*)(benchmark::State&, const GarmentKind*);
  const std::pair<const char*, Body> benchmarks[] = {
      {"BM_GarmentCalculate/", &BM_GarmentCalculate},
      {"BM_GarmentWorldDraw/", &BM_GarmentWorldDraw},
      {"BM_GarmentExplode/", &BM_GarmentExplode},
      {"BM_GarmentDxfFiling/", &BM_GarmentDxfFiling},
  };
  for (const auto& [name, body] : benchmarks) {
    for (const GarmentKind& skirt : kGarments) {
      benchmark::RegisterBenchmark((std::string(name) + skirt.label).c_str(), body, &skirt)
          ->Unit(benchmark::kMicrosecond);
    }
  }
  return true;
}();

}  // namespace
