// Time of the brace program's headless start-up up to the default joint
// (settings, start-up options restored from Restart.scr with the US tables,
// grades, new connection, bolt defaults, default joint, clean-state snapshot),
// and of one section assignment from the section frame with its refresh,
// without and with the redesign and redraw behind it.
#include "brace/graphics/install.h"
#include "brace/kernel/conversions.h"
#include "brace/model/drawing_hooks.h"
#include "brace/records/members.h"
#include "brace/records/user_folder.h"
#include "brace/ui/main/kes_brace_attach.h"
#include "brace/ui/main/sections.h"
#include "brace/ui/main/startup.h"
#include "brace/windows/kes_brace.h"
#include "kernel/globals.h"
#include "platform/files/channels.h"
#include "platform/shell/globals_reset.h"
#include "platform/shell/shell.h"
#include "windows/spec_and_us_or_metric.h"
#include "windows/window.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

void UseScratchHome() {
    const std::filesystem::path home =
        std::filesystem::temp_directory_path() / "kestrum-bench-brace-main-window";
    std::filesystem::create_directories(home);
    setenv("KESTRUM_HOME", home.c_str(), 1);
    // The first touch of the main window loads it (a start-up that finds no
    // restart file); every measured start then loads it again itself.
    brace::AttachKesBrace();
    brace::KesBrace();
}

void WriteRestartFile() {
    // LRFD, US units, the US shapes: the start-up options press OK themselves.
    std::ofstream(brace::BraceUserFolder() + "/Restart.scr", std::ios::binary)
        << "#FALSE#\r\n1\r\n#FALSE#\r\n0\r\n#TRUE#\r\n0\r\n#FALSE#\r\n0\r\n";
}

void StartUp() {
    platform::CloseAll();
    platform::ResetAllGlobals();
    brace::AttachKesBrace();
    // Each start shows the start-up options anew, as a fresh program does.
    SpecAndUSorMetric().Unload();
    // A fresh load, not the user closing the window (which ends the program).
    brace::KesBraceForm& main = brace::KesBrace();
    const auto queryUnload = main.onQueryUnload;
    main.onQueryUnload = nullptr;
    main.Unload();
    main.onQueryUnload = queryUnload;
    WriteRestartFile();
    // The window's Load is the start-up.
    brace::KesBrace().Load();
}

void BM_StartupToDefaultJoint(benchmark::State& state) {
    UseScratchHome();
    int64_t restored = 0;
    for (auto _ : state) {
        StartUp();
        restored += platform::FileExists(brace::BraceUserFolder() + "/Restart.scr") ? 0 : 1;
        benchmark::DoNotOptimize(brace::member[3].Angle);
    }
    state.counters["restored"] = static_cast<double>(restored);
    if (restored != state.iterations() || brace::KesBrace().ListOfAllShapes(0).ListCount() < 100)
        state.SkipWithError("a start-up loaded no tables");
    platform::ReleaseInstanceLock(brace::InstanceLockPath());
}
BENCHMARK(BM_StartupToDefaultJoint)->Unit(benchmark::kMillisecond);

int16_t Position(int16_t family, const std::string& name) {
    auto& list = brace::KesBrace().ListOfAllShapes(family);
    for (int16_t i = 0; i < list.ListCount(); ++i)
        if (list.List(i) == name) return i;
    return 0;
}

void Assign(int16_t m, int16_t at) {
    brace::CurrentMember = m;
    brace::SectionType[m] = 0;
    brace::SectionListIndex[m] = at;
    brace::AssignSections();
}

void AssignmentRun(benchmark::State& state, bool redesign) {
    UseScratchHome();
    StartUp();
    if (redesign) brace::InstallBraceGraphics();
    Assign(0, Position(0, "W14X90"));
    Assign(1, Position(0, "W18X50"));
    if (brace::member[0].Section != "W14X90") {
        state.SkipWithError("the column was not assigned");
        return;
    }
    brace::MemberForces[3].Tension = 100;
    brace::MemberForces[3].Compression = 80;
    const int16_t w12 = Position(0, "W12X53"), w10 = Position(0, "W10X49");
    bool flip = false;
    for (auto _ : state) {
        // A different section each time, so the assignment is never skipped.
        Assign(3, flip ? w12 : w10);
        flip = !flip;
        benchmark::DoNotOptimize(brace::MemberSection[3].d);
    }
    brace::RedesignAndDrawHook = nullptr;
    brace::GrScaleHook = nullptr;
    platform::ReleaseInstanceLock(brace::InstanceLockPath());
}

void BM_SectionAssignmentWithRefresh(benchmark::State& state) {
    AssignmentRun(state, false);
}
BENCHMARK(BM_SectionAssignmentWithRefresh)->Unit(benchmark::kMicrosecond);

void BM_SectionAssignmentWithRedesign(benchmark::State& state) {
    AssignmentRun(state, true);
}
BENCHMARK(BM_SectionAssignmentWithRedesign)->Unit(benchmark::kMicrosecond);

} // namespace
