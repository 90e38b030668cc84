// KestrumWin7's batch without the Qt host, for the program-run benchmark to
// set beside the program a user starts: `headless_win7_run INPUT BLOCKS
// HOME` starts the program headless in the user folder HOME as the batch
// benchmark does, runs its "Batch" command over the keyword file INPUT and
// prints the CPU time of the batch alone (start-up apart) and how many of
// BLOCKS connections it listed OK. Not a benchmark of its own.
#include "benchmarks/headless_run.h"
#include "benchmarks/win7_program.h"

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: headless_win7_run INPUT BLOCKS HOME\n");
        return 2;
    }
    const int blocks = std::atoi(argv[2]);
    bench::StartKestrumWin7(argv[3]);
    const double start = bench::ProcessCpuMs();
    const int ok = bench::RunKestrumWin7Batch(argv[1], blocks);
    const double cpuMs = bench::ProcessCpuMs() - start;
    return bench::ReportHeadlessRun(cpuMs, ok, blocks);
}
