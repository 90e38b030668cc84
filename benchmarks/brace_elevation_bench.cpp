// The whole elevation of a beam-column joint with four W braces on the
// recording drawing area: members, gussets, connectors, bolts, call-outs,
// weld symbols, work points and dimensions, as one redraw without a design.
#include "brace/graphics/install.h"
#include "brace/graphics/redesign.h"
#include "brace/records/members.h"
#include "brace/records/output_device.h"
#include "brace/windows/kes_brace.h"
#include "platform/shell/globals_reset.h"
#include "platform/surface/surface.h"
#include "tests/brace/graphics/elevation_joints.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace brace;

void BM_ElevationOfFourWBraces(benchmark::State& state) {
    platform::ResetAllGlobals();
    InstallBraceGraphics();
    platform::Surface& area = KesBrace().Resim;
    area.SetDeviceSize(9000, 6000);
    elevation_joints::FourWBraceJoint();
    for (auto _ : state) {
        state.PauseTiming();
        area.SetCanvas(std::make_unique<platform::RecordingCanvas>());
        state.ResumeTiming();
        OutputDevice = "Ekran";
        RedrawFlag = true;
        RedesignFlag = false;
        RedesignAndDraw();
        benchmark::DoNotOptimize(
            dynamic_cast<const platform::RecordingCanvas&>(area.GetCanvas()).Primitives().size());
    }
}
BENCHMARK(BM_ElevationOfFourWBraces)->Unit(benchmark::kMicrosecond);

} // namespace
