// Time of each program as a user starts it on a building's keyword file:
// the real executable beside this one run offscreen on a mixed input of
// make_batch_input (KestrumWin7 jobs.txt, KestrumBrace7 jobs.txt), start-up
// and every block's five outputs included. The program's Qt loads the batch
// driver plugin (tests/platform/qt/batch_run_driver.cpp), which answers the
// brace's unbraced-length prompts, notes when each connection is listed and
// ends the program through File > Exit once the last one is; the shipped
// program never loads it. Reported: the program's CPU time a connection
// (also the benchmark's manual time, the whole run's), the first and the
// last hundred blocks' wall time each and their ratio, the same of the
// program's CPU time (which the machine's other load does not stretch), the
// peak resident memory, and how many connections were listed OK in
// ConnectionStatus.txt.
//
// Beside it, in the same benchmark, the same program's batch without the
// Qt host over the same file into the same folder (headless_win7_run,
// headless_brace_run: started as bench_batch_run and bench_brace_batch
// start it, every brace length answered 15 ft), run first in a child
// process of its own: its CPU time a connection (headless_cpu_ms_each) and
// what the program as started costs over it (program_over_headless). The
// program's side is its whole run, start-up and File > Exit included; the
// headless side is the batch alone, its start-up apart.
//
// With KESTRUM_BENCH_OUTPUTS set to a folder, each run writes its outputs
// into <folder>/<program>-<blocks> and keeps them there, for a comparison
// of two builds' outputs byte for byte (diff -r): the outputs name the
// folder they were written in, so both builds must write into the same.
//
// The smoke run takes each program on 100 blocks. The 1,000- and
// 10,000-block runs take minutes; their names hold "LongRun" and the smoke
// run leaves them out. Run them with
//   taskset -c 2 build/bin/bench_program_run --benchmark_filter=LongRun
#include "tools/batchinput/driven_program.h"
#include "tools/batchinput/mixed_batch_input.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using batchinput::Program;

/// What the program's own batch without the Qt host gave over `input`.
struct HeadlessRun {
    double cpuSeconds = 0;
    int ok = -1;
    std::string failure; ///< empty when it listed every block OK
};

/// Runs the headless runner of `program` over `input` of `blocks` blocks in
/// `folder` (user folder folder/home-headless) and waits for it to end.
HeadlessRun RunHeadless(Program program, int blocks, const fs::path& folder,
                        const fs::path& input) {
    const bool win7 = program == Program::KestrumWin7;
    const fs::path exe =
        batch_run_driver::BesideThis() / (win7 ? "headless_win7_run" : "headless_brace_run");
    const fs::path home = folder / "home-headless";
    const fs::path said = folder / "headless.txt";
    HeadlessRun run;
    const pid_t child = fork();
    if (child == 0) {
        if (chdir(folder.c_str()) != 0) _exit(126);
        setenv("KESTRUM_HOME", home.c_str(), 1);
        setenv("TMPDIR", folder.c_str(), 1);
        unsetenv("KESTRUM_DATA");
        if (!freopen(said.c_str(), "w", stdout) || !freopen(said.c_str(), "a", stderr)) _exit(126);
        const std::string count = std::to_string(blocks);
        if (win7)
            execl(exe.c_str(), exe.c_str(), input.c_str(), count.c_str(), home.c_str(),
                  static_cast<char*>(nullptr));
        else
            execl(exe.c_str(), exe.c_str(), input.c_str(), count.c_str(),
                  static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child) {
        run.failure = "cannot run " + exe.string();
        return run;
    }
    std::ifstream lines(said);
    for (std::string word; lines >> word;) {
        if (word == "batch_cpu_ms") {
            double ms = 0;
            lines >> ms;
            run.cpuSeconds = ms / 1000.0;
        } else if (word == "ok") {
            lines >> run.ok;
        }
    }
    if (run.ok != blocks)
        run.failure = exe.filename().string() + " listed " + std::to_string(run.ok) + " of " +
                      std::to_string(blocks) + " connections OK (see " + said.string() + ")";
    return run;
}

/// What one run of a program gave.
struct Run {
    double cpuSeconds = 0;
    double peakMb = 0;
    std::map<int, long long> listedNs;    ///< connection n (1 first) -> when listed
    std::map<int, long long> listedCpuNs; ///< connection n -> the CPU time spent by then
    int statusLines = 0;
    int ok = 0;
    std::string failure;  ///< empty when the run ended as it should
    HeadlessRun headless; ///< the same file's batch without the Qt host
};

/// Runs `program` on a generated input of `blocks` blocks in a scratch
/// folder of its own and waits for it to end.
Run RunProgram(Program program, int blocks) {
    const char* name = program == Program::KestrumWin7 ? "KestrumWin7" : "KestrumBrace7";
    // The outputs kept name the user folder (a .ksm names the user's shape
    // files): the folder of a kept run is the same every run.
    const char* keep = std::getenv("KESTRUM_BENCH_OUTPUTS");
    const std::string label = std::string(name) + "-" + std::to_string(blocks);
    const fs::path folder =
        fs::temp_directory_path() / ("kestrum-bench-program-run-" + label +
                                     (keep && *keep ? "" : "-" + std::to_string(getpid())));
    fs::remove_all(folder);
    fs::create_directories(folder / "home");
    const fs::path out = keep && *keep ? fs::path(keep) / label : folder / "out";
    fs::remove_all(out);
    fs::create_directories(out);
    const fs::path input = folder / "jobs.txt";
    std::ofstream(input, std::ios::binary)
        << batchinput::MixedBatchInput(program, blocks, out.string() + "/");
    const fs::path log = folder / "driver.log";
    const fs::path exe = batch_run_driver::BesideThis() / name;

    Run run;
    // The headless batch first, into the same folder, which is then emptied
    // for the program: the outputs kept are the program's.
    run.headless = RunHeadless(program, blocks, folder, input);
    fs::remove_all(out);
    fs::create_directories(out);
    const pid_t child = fork();
    if (child == 0) batch_run_driver::RunInThisChild(exe, folder, input, blocks);
    if (child < 0) {
        run.failure = "cannot start " + exe.string();
        return run;
    }
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child) {
        run.failure = "lost " + exe.string();
        return run;
    }
    run.cpuSeconds = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                     1e-6 * static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec);
    run.peakMb = static_cast<double>(usage.ru_maxrss) / 1024.0;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        run.failure = std::string(name) +
                      (WIFEXITED(status) ? " exited with " + std::to_string(WEXITSTATUS(status))
                                         : " ended by signal " + std::to_string(WTERMSIG(status)));

    std::ifstream notes(log);
    bool exited = false;
    for (std::string line; std::getline(notes, line);) {
        std::istringstream words(line);
        std::string what;
        words >> what;
        if (what == "listed") {
            int n = 0;
            long long ns = 0, cpuNs = -1;
            words >> n >> ns >> cpuNs;
            run.listedNs[n] = ns;
            if (cpuNs >= 0) run.listedCpuNs[n] = cpuNs;
        } else if (what == "exit") {
            exited = true;
        } else if (what == "box" && run.failure.empty()) {
            run.failure = "a box came up: " + line.substr(4);
        }
    }
    if (run.failure.empty() && !exited)
        run.failure = "listed " + std::to_string(run.listedNs.size()) + " of " +
                      std::to_string(blocks) + " and never ended";

    std::ifstream statusFile(out / "ConnectionStatus.txt", std::ios::binary);
    for (std::string line; std::getline(statusFile, line);) {
        ++run.statusLines;
        run.ok += line.find("\"OK\"") != std::string::npos;
    }
    if (run.failure.empty() && (run.statusLines != blocks || run.ok != blocks))
        run.failure = std::to_string(run.ok) + " of " + std::to_string(blocks) +
                      " connections listed OK in ConnectionStatus.txt";
    if (run.failure.empty()) run.failure = run.headless.failure;
    if (run.failure.empty())
        fs::remove_all(folder);
    else
        run.failure += " (see " + folder.string() + ")";
    return run;
}

void BM_ProgramRun(benchmark::State& state, Program program) {
    const int blocks = static_cast<int>(state.range(0));
    Run run;
    for (auto _ : state) {
        run = RunProgram(program, blocks);
        state.SetIterationTime(run.cpuSeconds);
    }
    state.counters["per_connection_cpu_ms"] = 1000.0 * run.cpuSeconds / blocks;
    state.counters["peak_mb"] = run.peakMb;
    state.counters["ok"] = run.ok;
    state.counters["headless_cpu_ms_each"] = 1000.0 * run.headless.cpuSeconds / blocks;
    state.counters["program_over_headless"] =
        run.headless.cpuSeconds > 0 ? run.cpuSeconds / run.headless.cpuSeconds : 0;
    const auto meanMs = [&run](int from, int to) {
        return 1e-6 * static_cast<double>(run.listedNs[to] - run.listedNs[from]) / (to - from);
    };
    // The first block's listing may be seen late (the driver watches a list
    // from the first event it gets), so the first hundred are the 2nd to
    // the 101st.
    if (blocks >= 201 && static_cast<int>(run.listedNs.size()) == blocks) {
        const double first = meanMs(1, 101);
        const double last = meanMs(blocks - 100, blocks);
        state.counters["first100_ms_each"] = first;
        state.counters["last100_ms_each"] = last;
        state.counters["last_over_first"] = first > 0 ? last / first : 0;
    }
    if (blocks >= 201 && static_cast<int>(run.listedCpuNs.size()) == blocks) {
        const auto cpuMs = [&run](int from, int to) {
            return 1e-6 * static_cast<double>(run.listedCpuNs[to] - run.listedCpuNs[from]) /
                   (to - from);
        };
        const double first = cpuMs(1, 101);
        const double last = cpuMs(blocks - 100, blocks);
        state.counters["first100_cpu_ms_each"] = first;
        state.counters["last100_cpu_ms_each"] = last;
        state.counters["cpu_last_over_first"] = first > 0 ? last / first : 0;
    }
    if (!run.failure.empty()) state.SkipWithError(run.failure.c_str());
}

BENCHMARK_CAPTURE(BM_ProgramRun, KestrumWin7, Program::KestrumWin7)
    ->Arg(100)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(BM_ProgramRun, KestrumBrace7, Program::KestrumBrace7)
    ->Arg(100)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(BM_ProgramRun, KestrumWin7LongRun, Program::KestrumWin7)
    ->Arg(1000)
    ->Arg(10000)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(BM_ProgramRun, KestrumBrace7LongRun, Program::KestrumBrace7)
    ->Arg(1000)
    ->Arg(10000)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);

} // namespace
