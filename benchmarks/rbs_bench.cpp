// Time of the reduced beam section design with its report for two W24X76
// beams on a W14X132 (the redraw, the binders and Calculate standing in as
// empty hooks), and of one pass of the seismic beam-web weld symbols.
#include "bench_session.h"

#include "design/seismic/beam_web_weld.h"
#include "design/seismic/rbs.h"
#include "design/seismic/seismic_globals.h"
#include "drawings/moment/moment_drawings.h"
#include "graphics/graphics_globals.h"
#include "graphics/view_setup.h"
#include "kernel/design_sides.h"
#include "kernel/report.h"
#include "model/draw_hook.h"
#include "platform/files/channels.h"
#include "records/connection_globals.h"
#include "records/globals.h"
#include "records/main_selections.h"
#include "windows/kestrum_win.h"

#include <benchmark/benchmark.h>

namespace {

/// Two W24X76 beams on a W14X132 in an SMF with R > 3: 28 ft clear spans, 40
/// kips at mid-span, an A572-50 doubler.
void RbsBenchJoint() {
    bench::StartUsSession("AISC14");
    bench::Section(Column, "W14X132");
    bench::Section(RBeam, "W24X76");
    bench::Section(LBeam, "W24X76");
    DrawHook = [] {};
    ConnectionTypeCode = kBeamToColumnFlange;
    SeismicMode = -1;
    RGreaterThan3 = -1;
    PQ358RBS = -1;
    Framing = "SMF";
    FramingSMF = -1;
    RClearSpan = LClearSpan = 336;
    RGravityLoadDistance = LGravityLoadDistance = 168;
    RGravityLoad = LGravityLoad = 40;
    RightSideActive = LeftSideActive = -1;
    DoublerPlate.Material = "A572-50";
    DoublerPlate.Fy = 50;
    DoublerPlate.Fu = 65;
}

void BM_RbsDesignWithReport(benchmark::State& state) {
    RbsBenchJoint();
    for (auto _ : state) {
        state.PauseTiming();
        OpenReportFile();
        ReportOn = -1;
        RightSideActive = LeftSideActive = -1;
        state.ResumeTiming();
        RBS_Design_358();
        benchmark::DoNotOptimize(RMf);
    }
    ReportOn = 0;
    platform::Close(kReportChannel);
    if (RMf < 9000 || RMf > 9200) state.SkipWithError("the design did not run");
    DrawHook = nullptr;
}
BENCHMARK(BM_RbsDesignWithReport)->Unit(benchmark::kMicrosecond);

void BM_SeismicWebWeldSymbols(benchmark::State& state) {
    RbsBenchJoint();
    RegisterMomentDrawings();
    RBeam.Layout1 = 7.35f;
    LBeam.Layout1 = -7.35f;
    RBeam.Layout2 = LBeam.Layout2 = -11.95f;
    RBeam.ShearKind = LBeam.ShearKind = "None";
    RMomentType = LMomentType = "Direct Welding";
    KestrumWin().resim.Move(0, 0, 12000, 8000);
    ViewX1 = -120;
    ViewY1 = 80;
    ViewX2 = 120;
    ViewY2 = -80;
    grscreen();
    for (auto _ : state) {
        BeamWebToColumnWeld();
        benchmark::DoNotOptimize(WeldSymBaseX);
    }
    if (WeldSymPlaced[11] == 0) state.SkipWithError("no symbol was drawn");
    DrawHook = nullptr;
}
BENCHMARK(BM_SeismicWebWeldSymbols)->Unit(benchmark::kMicrosecond);

} // namespace
