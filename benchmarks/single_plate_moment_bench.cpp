// Time of one side's single plate beside a moment connection: a W18X50 with
// flange plates on a W14X90 web, designed silently (as every edit does) and
// designed and reported (as the report run does, the file opened and
// closed around it).
#include "benchmarks/bench_session.h"
#include "design/shear/single_plate_moment.h"
#include "kernel/bolt_globals.h"
#include "kernel/bolt_rules.h"
#include "kernel/conversions.h"
#include "kernel/design_sides.h"
#include "kernel/globals.h"
#include "kernel/report.h"
#include "model/shape_tables.h"
#include "platform/files/channels.h"
#include "platform/shell/globals_reset.h"
#include "platform/shell/shell.h"
#include "records/connection_globals.h"
#include "records/design_side_state.h"
#include "records/globals.h"
#include "records/main_selections.h"
#include "records/material_globals.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

using bench::Section;

/// The joint, its side records and then the working records, as the design
/// run loads them.
void SetUpJoint() {
    bench::StartUsSession("AISC14");
    SessionNumber = "998";
    ConnectionTypeCode = kBeamToColumnWeb;
    Section(Column, "W14X90");
    Section(RBeam, "W18X50");
    LBeam.Name = "None";
    RBeam.V = 40;
    RBeam.M = 1200;
    RBeam.EndOffset = 0.5f;
    RBeam.Lh = 2.5f;
    RBeam.MomentKind = "Flange Plates";
    RBeam.ShearKind = "Single Plate";
    bench::Bolts(1.25f, 1.5f);
    RShearPlateBolts = CurrentBolt;
    RWebPlate.Material = "A36";
    RWebPlate.Fy = 36;
    RWebPlate.Fu = 58;
    RWebPlate.HoleLateral = RWebPlate.HoleLongitudinal = CurrentBolt.StdHole;
    RBeam.WebHoleVert = RBeam.WebHoleHoriz = CurrentBolt.StdHole;
    RWebPlateCount = 1;
    RMomToWebTopPlate.Thickness = RMomToWebBotPlate.Thickness = 0.75f;
    SideName = "Right";
    SideBeamLabel = "Right Side Beam";
    RightSideActive = -1;
}

void LoadSide() {
    Beam = RBeam;
    WebPlate = RWebPlate;
    ShearPlateBolts = RShearPlateBolts;
    WebPlateOptions = RWebPlateOptions;
    WebPlateExt = RWebPlateExt;
    WebPlateCount = RWebPlateCount;
    MomToWebTopPlate = RMomToWebTopPlate;
    MomToWebBotPlate = RMomToWebBotPlate;
}

void Design() {
    LoadSide();
    float H = 0, V = Beam.V, depth = Beam.Tclear, half = depth / 2;
    DesignSinglePlatewMoment(H, V, depth, half);
}

void BM_SinglePlateWithMomentSilent(benchmark::State& state) {
    SetUpJoint();
    Design(); // reads the weld table once
    for (auto _ : state) {
        Design();
        benchmark::DoNotOptimize(WebPlate.Thickness);
    }
}
BENCHMARK(BM_SinglePlateWithMomentSilent)->Unit(benchmark::kMicrosecond);

void BM_SinglePlateWithMomentReported(benchmark::State& state) {
    SetUpJoint();
    Design();
    for (auto _ : state) {
        OpenReportFile();
        ReportOn = -1;
        Design(); // the silent sizing, then the report section
        ReportOn = 0;
        platform::Close(kReportChannel);
        benchmark::DoNotOptimize(ReportLineCount);
    }
}
BENCHMARK(BM_SinglePlateWithMomentReported)->Unit(benchmark::kMicrosecond);

} // namespace
