// Time of the seismic design dialog's "CONTINUE" for a joint with two beams
// (an end plate connection, the design run and the redraw standing in as
// empty hooks), and of one side's printed end plate prequalification block
// (eight bounds and the beam checks).
#include "bench_session.h"

#include "design/seismic/end_plate_limits.h"
#include "design/seismic/seismic_globals.h"
#include "kernel/design_sides.h"
#include "kernel/report.h"
#include "model/design_driver.h"
#include "model/draw_hook.h"
#include "platform/files/channels.h"
#include "platform/prompts/scripted.h"
#include "records/connection_globals.h"
#include "records/globals.h"
#include "ui/seismic/seismic_dialog.h"
#include "windows/seismic_design_2005.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

/// Two W24X76 beams on a W14X132 column, the dialog filled for a 4E end
/// plate in an SMF with R > 3 and its bolts chosen.
void TwoBeamSeismicJoint() {
    bench::StartUsSession("AISC14");
    bench::Section(Column, "W14X132");
    bench::Section(RBeam, "W24X76");
    bench::Section(LBeam, "W24X76");
    AttachSeismicDesign2005();
    DesignHook = [] {};
    DrawHook = [] {};
    SeismicMode = -1;
    SeismicDesign2005Form& d = SeismicDesign2005();
    d.ConnectorMaterial.Clear();
    for (const char* grade :
         {"A992", "A500-B", "A36", "A529", "A441-42", "A441-46", "A441-50", "A572-42", "A572-50"})
        d.ConnectorMaterial.AddItem(grade);
    MaterialFy[8] = 50;
    MaterialFu[8] = 65;
    // The benchmark library may run this set-up more than once: each option
    // is cleared first, so that selecting it runs its handler again.
    for (auto* options : {&d.SeismicDesignOptions, &d.SeismicFramingTypes, &d.RMF, &d.PQ_OPTIONS})
        for (platform::OptionButton* o : options->Elements())
            o->SetValue(false);
    d.SeismicDesignOptions(1).SetValue(true);
    d.SeismicFramingTypes(0).SetValue(true);
    d.RMF(1).SetValue(true);
    d.PQ_OPTIONS(2).SetValue(true);
    for (int16_t box : {0, 1})
        d.BeamLength(box).SetText("28");
    d.GravityLoads(0).SetText("40");
    d.GravityLoads(2).SetText("40");
    d.GravityLoads(1).SetText("14");
    d.GravityLoads(3).SetText("14");
    CurrentBolt.Diameter = 0.875f;
    d.SeismicBoltSelection(0).SetText("7/8\"\u00D8 A325-N -STD ");
}

void BM_SeismicContinueTwoBeams(benchmark::State& state) {
    TwoBeamSeismicJoint();
    // A check that failed would time its message instead of the work.
    platform::SilentPrompts quiet;
    platform::InstallPrompts(&quiet);
    int designs = 0;
    DesignHook = [&designs] { ++designs; };
    SeismicDesign2005_SeismicSelectionsDone_Click();
    if (designs != 1 || RClearSpan != 336 || LVgr != 40 || EndPlate.Material != "A572-50") {
        const std::vector<std::string> said = quiet.Messages();
        state.SkipWithError(("CONTINUE did not go through: " +
                             (said.empty() ? std::string("no message") : said.back()))
                                .c_str());
        return;
    }
    for (auto _ : state) {
        SeismicDesign2005_SeismicSelectionsDone_Click();
        benchmark::DoNotOptimize(RClearSpan);
    }
    // Every timed CONTINUE designed once.
    if (designs != 1 + static_cast<int>(state.iterations()))
        state.SkipWithError("a timed CONTINUE stopped at a check");
    DesignHook = nullptr;
    DrawHook = nullptr;
    platform::InstallPrompts(nullptr);
}
BENCHMARK(BM_SeismicContinueTwoBeams)->Unit(benchmark::kMicrosecond);

void BM_EndPlatePrequalificationBlock(benchmark::State& state) {
    bench::StartUsSession("AISC14");
    bench::Section(RBeam, "W24X76");
    REndPlate.Thickness = 1.5f;
    REndPlate.Width = 9;
    REndPlate.g = 5.5f;
    REndPlate.pf = 2;
    RClearSpan = 336;
    FramingSMF = -1;
    RightSideActive = -1;
    PrintPrequalification = true;
    for (auto _ : state) {
        state.PauseTiming();
        OpenReportFile();
        ReportOn = -1;
        state.ResumeTiming();
        float maximum = 0, minimum = 0;
        for (const char* p : {"tp", "bp", "g", "Pf", "Pb", "d", "tbf", "bbf"})
            EndPlatePrequalifiedLimitations("FourE", p, maximum, minimum);
        benchmark::DoNotOptimize(maximum);
    }
    ReportOn = 0;
    platform::Close(kReportChannel);
}
BENCHMARK(BM_EndPlatePrequalificationBlock)->Unit(benchmark::kMicrosecond);

} // namespace
