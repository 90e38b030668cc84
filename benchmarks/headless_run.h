// What the headless runners of the two programs share: the process's CPU
// time, and the lines the program-run benchmark reads back. Private to
// benchmarks.
#pragma once

#include <time.h>

#include <cstdio>

namespace bench {

/// The CPU time of the process so far, all its threads, in milliseconds.
inline double ProcessCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return 1e3 * static_cast<double>(now.tv_sec) + 1e-6 * static_cast<double>(now.tv_nsec);
}

/// Prints the batch's CPU time and how many connections it listed OK;
/// the runner's exit status: 0 when all `blocks` were.
inline int ReportHeadlessRun(double batchCpuMs, int ok, int blocks) {
    std::printf("batch_cpu_ms %.3f\nok %d\n", batchCpuMs, ok);
    return ok == blocks ? 0 : 1;
}

} // namespace bench
