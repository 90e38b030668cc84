// KestrumBrace7's batch without the Qt host, for the program-run benchmark
// to set beside the program a user starts: `headless_brace_run INPUT
// BLOCKS` starts the program headless on the keyword file INPUT as the
// brace batch benchmark does (every unbraced length answered 15 ft), runs
// the batch its main window starts and prints the CPU time of the batch
// alone (start-up apart) and how many of BLOCKS connections it listed OK.
// Not a benchmark of its own.
#include "benchmarks/brace_program.h"
#include "benchmarks/headless_run.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: headless_brace_run INPUT BLOCKS\n");
        return 2;
    }
    const int blocks = std::atoi(argv[2]);
    int ok = 0;
    double cpuMs = 0;
    {
        bench::BraceProgram program("kestrum-headless-brace-run-" + std::to_string(getpid()));
        program.StartUp(argv[1]);
        const double start = bench::ProcessCpuMs();
        program.ShowMainWindow();
        cpuMs = bench::ProcessCpuMs() - start;
        ok = program.Listed() == blocks ? program.ListedOk() : -1;
    }
    return bench::ReportHeadlessRun(cpuMs, ok, blocks);
}
