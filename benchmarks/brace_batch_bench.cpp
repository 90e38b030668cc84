// Time of the brace batch run of KestrumBrace7 started on a keyword input:
// one four-brace block staged and replayed through the windows' own
// handlers, and whole keyword runs of 100 and 1,000 blocks with the real
// report run, drawing and DXF writer, each block writing its five outputs.
// Every block must be designed OK.
#include "benchmarks/brace_program.h"

#include "brace/kernel/globals.h"
#include "brace/model/batch_run.h"
#include "brace/model/drawing_hooks.h"
#include "brace/records/batch_state.h"
#include "platform/files/channels.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

/// The CPU time of the process, in milliseconds.
double CpuMs() {
    return 1000.0 * static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

void BM_StageAndApplyFourBraceBlock(benchmark::State& state) {
    bench::BraceProgram program("kestrum-bench-brace-batch-apply");
    if (const std::string why = program.RunOneBlock(); !why.empty()) {
        state.SkipWithError(why.c_str());
        return;
    }
    program.redesigns = 0;
    for (auto _ : state) {
        state.PauseTiming();
        program.ReadBlockAgain();
        state.ResumeTiming();
        bench::BraceProgram::ApplyBlock();
    }
    state.counters["redesigns"] = benchmark::Counter(static_cast<double>(program.redesigns),
                                                     benchmark::Counter::kAvgIterations);
    // The last replay designed the joint as the run did; its outputs are
    // written in batch mode, as the run writes them, though the run itself
    // has ended and left the windows interactive.
    brace::InterfaceRun = -1;
    const brace::InterfaceOutputs outputs = brace::WriteInterfaceOutputs();
    brace::InterfaceRun = 0;
    if (!outputs.written || outputs.failedLines != 0)
        state.SkipWithError(("the replayed block is not designed OK: " +
                             (outputs.written ? std::to_string(outputs.failedLines) + " NG lines"
                                              : outputs.failure))
                                .c_str());
}
BENCHMARK(BM_StageAndApplyFourBraceBlock)->Unit(benchmark::kMicrosecond);

/// The program started on a keyword input of `range(0)` blocks, each with
/// every output; per connection time is the batch's (the main window's
/// Activate) over the blocks, the start-up before it apart.
void BM_KeywordRun(benchmark::State& state) {
    bench::BraceProgram program("kestrum-bench-brace-batch-run");
    const int blocks = static_cast<int>(state.range(0));
    const std::string input = program.WriteInput("jobs.txt", blocks);
    // When each block's report run begins: the first and the last hundred
    // blocks compared.
    std::vector<Clock::time_point> starts;
    double wallMs = 0, cpuMs = 0, startUpMs = 0;
    for (auto _ : state) {
        const Clock::time_point begin = Clock::now();
        program.StartUp(input);
        const std::function<void()> report = brace::CalculationReportHook;
        brace::CalculationReportHook = [&starts, report] {
            starts.push_back(Clock::now());
            report();
        };
        program.redesigns = 0;
        const Clock::time_point batch = Clock::now();
        const double cpu = CpuMs();
        program.ShowMainWindow();
        starts.push_back(Clock::now());
        cpuMs += CpuMs() - cpu;
        wallMs += std::chrono::duration<double, std::milli>(starts.back() - batch).count();
        startUpMs += std::chrono::duration<double, std::milli>(batch - begin).count();
        if (const std::string why = program.Failure(blocks); !why.empty()) {
            state.SkipWithError(why.c_str());
            return;
        }
    }
    const double connections = static_cast<double>(state.iterations() * blocks);
    state.SetItemsProcessed(state.iterations() * blocks);
    state.counters["ok"] = program.ListedOk();
    state.counters["redesigns_per_block"] = static_cast<double>(program.redesigns) / blocks;
    state.counters["report_lines"] = brace::ReportLineCount;
    state.counters["dxf_bytes"] = static_cast<double>(
        platform::FileLength((program.out / ("J" + std::to_string(blocks - 1) + ".dxf")).string()));
    state.counters["startup_ms"] = startUpMs / static_cast<double>(state.iterations());
    state.counters["per_connection_ms"] = wallMs / connections;
    state.counters["per_connection_cpu_ms"] = cpuMs / connections;
    const auto meanMs = [&starts](std::size_t from, std::size_t to) {
        return std::chrono::duration<double, std::milli>(starts[to] - starts[from]).count() /
               static_cast<double>(to - from);
    };
    if (blocks >= 200 && starts.size() == static_cast<std::size_t>(blocks) + 1) {
        state.counters["first100_ms_each"] = meanMs(0, 100);
        state.counters["last100_ms_each"] =
            meanMs(static_cast<std::size_t>(blocks) - 100, static_cast<std::size_t>(blocks));
    }
}
BENCHMARK(BM_KeywordRun)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
