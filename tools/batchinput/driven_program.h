// Starts a real program on a keyword input as the batch driver plugin of
// the tests (tests/platform/qt/batch_run_driver.cpp) needs it: for a process
// just forked, the environment under which the program's Qt loads the
// plugin, offscreen, and the program itself. The benchmarks and the tests
// that run the real programs on the mixed inputs start them through this
// one door.
#pragma once

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace batch_run_driver {

/// The folder of the running executable, where the programs and the
/// plugins folder lie.
inline std::filesystem::path BesideThis() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

/// In the child of a fork: runs `exe` on `input` in `folder`, its user
/// folder folder/home, the plugin expecting `blocks` connections and
/// noting into folder/driver.log, the output into folder/output.txt.
/// Returns only when the program cannot be started, with exit code 126 or
/// 127.
[[noreturn]] inline void RunInThisChild(const std::filesystem::path& exe,
                                        const std::filesystem::path& folder,
                                        const std::filesystem::path& input, int blocks) {
    if (chdir(folder.c_str()) != 0) _exit(126);
    setenv("KESTRUM_HOME", (folder / "home").c_str(), 1);
    unsetenv("KESTRUM_DATA"); // the tables beside the executable
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("QT_PLUGIN_PATH", (BesideThis() / "plugins").c_str(), 1);
    setenv("QT_QPA_GENERIC_PLUGINS", "kestrumbatchdriver", 1);
    setenv("KESTRUM_BATCH_DRIVER_BLOCKS", std::to_string(blocks).c_str(), 1);
    setenv("KESTRUM_BATCH_DRIVER_LOG", (folder / "driver.log").c_str(), 1);
    if (!freopen((folder / "output.txt").c_str(), "w", stdout) ||
        !freopen((folder / "output.txt").c_str(), "a", stderr))
        _exit(126);
    execl(exe.c_str(), exe.c_str(), input.c_str(), static_cast<char*>(nullptr));
    _exit(127);
}

} // namespace batch_run_driver
