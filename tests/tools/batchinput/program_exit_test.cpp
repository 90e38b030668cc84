// Each real program, started offscreen on a short batch as a user starts it,
// ends through File > Exit as a person ends it: the process exits normally,
// with its status file written. The batch driver plugin of the benchmarks
// plays the person; nothing here replaces how the program ends.
#include "tools/batchinput/driven_program.h"
#include "tools/batchinput/mixed_batch_input.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;
using batchinput::Program;

TEST(ProgramExit, FileExitAfterABatchEndsTheProcessNormally) {
    struct Case {
        Program program;
        const char* name;
    };
    for (const Case c : {Case{Program::KestrumWin7, "KestrumWin7"},
                         Case{Program::KestrumBrace7, "KestrumBrace7"}}) {
        SCOPED_TRACE(c.name);
        const int blocks = batchinput::JointKinds(c.program);
        const fs::path folder =
            fs::temp_directory_path() /
            ("kestrum-program-exit-" + std::string(c.name) + "-" + std::to_string(getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder / "home");
        fs::create_directories(folder / "out");
        const fs::path input = folder / "jobs.txt";
        std::ofstream(input, std::ios::binary)
            << batchinput::MixedBatchInput(c.program, blocks, (folder / "out").string() + "/");
        const fs::path exe = batch_run_driver::BesideThis() / c.name;
        std::fflush(nullptr);
        const pid_t child = fork();
        if (child == 0) {
            // Under the sanitizers, what the font library keeps to the end
            // is no concern of how the process ends.
            const char* sanitizer = std::getenv("ASAN_OPTIONS");
            setenv("ASAN_OPTIONS",
                   (std::string(sanitizer ? sanitizer : "") + ":detect_leaks=0").c_str(), 1);
            batch_run_driver::RunInThisChild(exe, folder, input, blocks);
        }
        ASSERT_GT(child, 0);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status))
            << "ended by signal " << WTERMSIG(status) << " (see " << folder << ")";
        if (WIFEXITED(status)) {
            EXPECT_EQ(WEXITSTATUS(status), 0);
        }
        std::ifstream notes(folder / "driver.log");
        std::string note, notesText;
        bool exited = false;
        while (std::getline(notes, note)) {
            notesText += note + "\n";
            exited = exited || note.rfind("exit ", 0) == 0;
        }
        EXPECT_TRUE(exited) << notesText;
        std::ifstream statusFile(folder / "out" / "ConnectionStatus.txt", std::ios::binary);
        int rows = 0, ok = 0;
        for (std::string line; std::getline(statusFile, line); ++rows)
            ok += line.find("\"OK\"") != std::string::npos;
        EXPECT_EQ(rows, blocks);
        EXPECT_EQ(ok, blocks);
        if (!HasFailure()) fs::remove_all(folder);
    }
}

} // namespace
