// Time of the start-up table load: every section table of the ticked shape
// sets read, the tees cut, sorted and listed, then the grades, electrodes and
// bolt grades, as the start-up dialog's OK runs it.
#include "kernel/globals.h"
#include "model/shape_tables.h"
#include "model/startup_options.h"
#include "records/globals.h"
#include "windows/spec_and_us_or_metric.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <initializer_list>

namespace {

void Prepare(const char* units, std::initializer_list<int16_t> boxes) {
    // Session files of the load go to a scratch user folder, not the real one.
    const auto home = std::filesystem::temp_directory_path() / "kestrum-bench-home";
    std::filesystem::create_directories(home);
    setenv("KESTRUM_HOME", home.c_str(), 1);
    Units = units;
    Spec = "LRFD";
    AttachSpecAndUSorMetric();
    SpecAndUSorMetricForm& d = SpecAndUSorMetric();
    d.Load();
    for (int16_t i = 0; i < 4; ++i)
        d.ShapeSelection(i).SetValue(0);
    for (int16_t i : boxes)
        d.ShapeSelection(i).SetValue(1);
}

/// All US sets: the US shapes and the user shapes (none on this machine).
void BM_LoadShapeTablesUS(benchmark::State& state) {
    Prepare("US", {0, 2});
    for (auto _ : state) {
        LoadShapeTables();
        benchmark::DoNotOptimize(nIShapes);
    }
    state.SetLabel(std::to_string(nIShapes) + " I-shapes, " + std::to_string(nTees) + " tees, " +
                   std::to_string(nHSS) + " HSS");
}
BENCHMARK(BM_LoadShapeTablesUS)->Unit(benchmark::kMillisecond);

/// The US shapes in metric units.
void BM_LoadShapeTablesMetric(benchmark::State& state) {
    Prepare("Metric", {1});
    for (auto _ : state) {
        LoadShapeTables();
        benchmark::DoNotOptimize(nIShapes);
    }
}
BENCHMARK(BM_LoadShapeTablesMetric)->Unit(benchmark::kMillisecond);

} // namespace
