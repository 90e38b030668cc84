// Time of the brace main window's file commands that run after every edit:
// the change test on a joint with a column, two beams and four braces; and
// the redraw of a pan by the drawing area's scroll bar.
#include "brace/graphics/install.h"
#include "brace/kernel/conversions.h"
#include "brace/records/members.h"
#include "brace/records/output_device.h"
#include "brace/ui/main/change_test.h"
#include "brace/ui/main/drawing_area.h"
#include "brace/ui/main/file_commands.h"
#include "brace/ui/main/kes_brace_attach.h"
#include "brace/windows/kes_brace.h"
#include "kernel/globals.h"
#include "platform/files/channels.h"
#include "platform/shell/globals_reset.h"
#include "platform/surface/surface.h"
#include "tests/brace/graphics/elevation_joints.h"
#include "windows/window.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

std::filesystem::path UseScratchHome() {
    // A folder of this process's own: two runs side by side would otherwise
    // write each other's snapshots between the two halves of a change test.
    const std::filesystem::path home =
        std::filesystem::temp_directory_path() /
        ("kestrum-bench-brace-file-commands-" + std::to_string(::getpid()));
    std::filesystem::create_directories(home);
    setenv("KESTRUM_HOME", home.c_str(), 1);
    return home;
}

/// A column joint with both beams and all four braces.
void FourBraceJoint() {
    platform::CloseAll();
    platform::ResetAllGlobals();
    brace::AttachKesBrace();
    // The window without the start-up, which would lay out its own joint.
    windows::AttachCodeBehind<brace::KesBraceForm>([](brace::KesBraceForm& f) {
        f.onLoad = nullptr;
        f.onActivate = nullptr;
    });
    brace::KesBrace();
    ::Spec = "LRFD";
    ::Units = "US";
    ::AiscEdition = "AISC13";
    brace::UnitConversions();
    brace::JointConfiguration = 0;
    const char* sections[] = {"W14X90", "W18X35", "W18X35", "W8X31", "W8X31", "W8X31", "W8X31"};
    for (int m = 0; m < brace::MemberCount; ++m) {
        brace::member[m].Section = sections[m];
        brace::member[m].Material = "A992";
        brace::member[m].Angle = 45.0f + 90.0f * static_cast<float>(m % 4);
        brace::MemberForces[m].Tension = 100;
        brace::MemberForces[m].Compression = 80;
    }
}

void BM_CheckIfSavedChangeTest(benchmark::State& state) {
    const std::filesystem::path home = UseScratchHome();
    FourBraceJoint();
    bool ask = false;
    brace::CheckIfSaved(1, ask);
    int64_t asked = 0;
    for (auto _ : state) {
        brace::CheckIfSaved(2, ask);
        asked += ask ? 1 : 0;
    }
    std::filesystem::remove_all(home);
    if (asked != 0) state.SkipWithError("an unchanged joint counted as changed");
}
BENCHMARK(BM_CheckIfSavedChangeTest)->Unit(benchmark::kMicrosecond);

/// A pan of the four-brace elevation: the scroll bar's change moves the
/// view and redraws the joint as it is, without a redesign.
void BM_PanRedraw(benchmark::State& state) {
    platform::ResetAllGlobals();
    brace::InstallBraceGraphics();
    brace::AttachDrawingArea();
    brace::KesBraceForm& f = brace::KesBrace();
    f.Resim.SetDeviceSize(9000, 6000);
    elevation_joints::FourWBraceJoint();
    brace::OutputDevice = "Ekran";
    brace::ViewLeft = -50, brace::ViewTop = 50, brace::ViewRight = 50, brace::ViewBottom = -50;
    int16_t value = 10;
    for (auto _ : state) {
        state.PauseTiming();
        f.Resim.SetCanvas(std::make_unique<platform::RecordingCanvas>());
        value = static_cast<int16_t>(-value);
        state.ResumeTiming();
        f.HSResim.SetValue(value);
        benchmark::DoNotOptimize(dynamic_cast<const platform::RecordingCanvas&>(f.Resim.GetCanvas())
                                     .Primitives()
                                     .size());
    }
    if (dynamic_cast<const platform::RecordingCanvas&>(f.Resim.GetCanvas()).Primitives().empty())
        state.SkipWithError("the pan drew nothing");
}
BENCHMARK(BM_PanRedraw)->Unit(benchmark::kMicrosecond);

} // namespace
