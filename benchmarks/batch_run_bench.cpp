// Time of the batch run as the "Batch" command runs it, headless: a
// 1,000-block mixed keyword file of make_batch_input, each block designed with its five outputs
// written into a scratch folder, the first and the last hundred blocks compared; then the restore
// of the state before the run that comes between blocks.
#include "benchmarks/win7_program.h"
#include "exchange/batch_run.h"
#include "model/design_driver.h"
#include "records/batch_state.h"
#include "records/main_selections.h"
#include "tools/batchinput/mixed_batch_input.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kBlocks = 1000;

fs::path Scratch() {
    const fs::path folder = fs::temp_directory_path() / "kestrum-bench-batch-run";
    fs::create_directories(folder);
    return folder;
}

/// The mixed keyword input of make_batch_input: its eight joint kinds in
/// turn at five load levels, the working folder named in the first block.
std::string ThousandBlockInput(const fs::path& out) {
    const std::string path = (Scratch() / "jobs.txt").string();
    std::ofstream(path, std::ios::binary) << batchinput::MixedBatchInput(
        batchinput::Program::KestrumWin7, kBlocks, out.string() + "/");
    return path;
}

void StartProgram() {
    bench::StartKestrumWin7(Scratch() / "home");
}

/// The "Batch" command over `input`; false when a block was not listed "OK".
bool RunBatch(const std::string& input) {
    return bench::RunKestrumWin7Batch(input, kBlocks) == kBlocks;
}

double MeanMs(const std::vector<Clock::time_point>& starts, std::size_t from, std::size_t to) {
    return std::chrono::duration<double, std::milli>(starts[to] - starts[from]).count() /
           static_cast<double>(to - from);
}

void BM_ThousandBlocksWithAllOutputs(benchmark::State& state) {
    StartProgram();
    const fs::path out = Scratch() / "out";
    const std::string input = ThousandBlockInput(out);
    // When each block's first design begins: the first and the last hundred
    // blocks compared.
    std::vector<Clock::time_point> starts;
    const std::function<void()> design = DesignHook;
    std::string last;
    DesignHook = [&] {
        if (BatchJobName != last) {
            last = BatchJobName;
            starts.push_back(Clock::now());
        }
        design();
    };
    double first = 0, lastHundred = 0;
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove_all(out);
        starts.clear();
        last.clear();
        BatchBlockCount = 0;
        state.ResumeTiming();
        if (!RunBatch(input)) state.SkipWithError("a block was not listed OK");
        starts.push_back(Clock::now());
        if (starts.size() == kBlocks + 1) {
            first = MeanMs(starts, 0, 100);
            lastHundred = MeanMs(starts, kBlocks - 100, kBlocks);
        }
    }
    DesignHook = design;
    // The restore between blocks, on the state the run left.
    constexpr int kRestores = 200;
    const Clock::time_point restoreStart = Clock::now();
    for (int i = 0; i < kRestores; ++i)
        exchange::HafizayiTemizle();
    state.counters["restore_us_each"] =
        std::chrono::duration<double, std::micro>(Clock::now() - restoreStart).count() / kRestores;
    state.counters["per_connection"] = benchmark::Counter(
        static_cast<double>(kBlocks),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["first100_ms_each"] = first;
    state.counters["last100_ms_each"] = lastHundred;
}
BENCHMARK(BM_ThousandBlocksWithAllOutputs)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
