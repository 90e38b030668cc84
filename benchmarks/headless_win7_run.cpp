// KestrumWin7's batch without the Qt host, for the program-run benchmark to
// set beside the program a user starts: `headless_win7_run INPUT BLOCKS
// HOME` starts the program headless in the user folder HOME as the batch
// benchmark does, runs its "Batch" command over the keyword file INPUT and
// prints the CPU time of the batch alone (start-up apart) and how many of
// BLOCKS connections it listed OK. Not a benchmark of its own.
#include "benchmarks/win7_program.h"

#include <time.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

double ProcessCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return 1e3 * static_cast<double>(now.tv_sec) + 1e-6 * static_cast<double>(now.tv_nsec);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: headless_win7_run INPUT BLOCKS HOME\n");
        return 2;
    }
    const int blocks = std::atoi(argv[2]);
    bench::StartKestrumWin7(argv[3]);
    const double start = ProcessCpuMs();
    const int ok = bench::RunKestrumWin7Batch(argv[1], blocks);
    const double cpuMs = ProcessCpuMs() - start;
    std::printf("batch_cpu_ms %.3f\nok %d\n", cpuMs, ok);
    return ok == blocks ? 0 : 1;
}
