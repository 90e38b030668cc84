// Time of one Design-mode report run of clip angles: Design Example II.A-1
// (a W36X231 on two bolted angles to a W14X90 flange, 226 kips) and the same
// beam on two angles welded on both legs, whose search lengthens every
// candidate's welds a quarter inch at a time.
#include "benchmarks/bench_session.h"
#include "design/design_driver.h"
#include "kernel/bolt_rules.h"
#include "kernel/globals.h"
#include "kernel/helpers.h"
#include "kernel/report.h"
#include "model/shape_tables.h"
#include "platform/files/channels.h"
#include "platform/shell/shell.h"
#include "records/connection_globals.h"
#include "records/globals.h"
#include "records/main_selections.h"
#include "records/material_globals.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using bench::Section;

BoltData Bolts() {
    bench::Bolts(1.25f, 1.25f);
    CurrentBolt.NumberOfBolts = 8;
    return CurrentBolt;
}

/// II.A-1's joint with the legs bolted or welded.
void SetUpJoint(bool bolted) {
    bench::StartUsSession("AISC13");
    const std::string data = platform::DataFolder();
    ReadAngleFile(platform::JoinPath(data, "Angles.txt"));
    Sorter();
    ConnectionTypeCode = kBeamToColumnFlange;
    Section(Column, "W14X90");
    Section(RBeam, "W36X231");
    LBeam.Name = "None";
    RBeam.V = 226;
    RBeam.EndOffset = 0.5f;
    RBeam.Lh = 1.75f;
    RShearType = "Clip Angles";
    RMomentType = "None";
    RClipStagger = "None";
    RClipWebBolts = RClipOslBolts = Bolts();
    RBeam.WebHoleVert = RBeam.WebHoleHoriz = CurrentBolt.StdHole;
    RShearSupportHoles = {CurrentBolt.StdHole, CurrentBolt.StdHole};
    ClipAngleData& c = RClipAngle;
    c.NumberOfAngles = 2;
    c.AngleIndex = MatchAngleName("L5X3-1/2X5/16");
    c.Material = "A36";
    c.Fy = 36;
    c.Fu = 58;
    c.Length = 23.5f;
    c.OutstandingLeg = "Long Leg";
    c.Position = "Center";
    c.SupportGage = 5.5f;
    c.BeamSide = c.SupportSide = bolted ? "Bolted" : "Welded";
    c.OslHoleVertical = c.OslHoleHorizontal = CurrentBolt.StdHole;
    c.BeamLegHoleVertical = c.BeamLegHoleHorizontal = CurrentBolt.StdHole;
    InstallDesignDriver();
}

void DesignReportRun(benchmark::State& state, bool bolted) {
    SetUpJoint(bolted);
    const MemberData beam = RBeam;
    const ClipAngleData angles = RClipAngle;
    const BoltData web = RClipWebBolts;
    const BoltData osl = RClipOslBolts;
    DesignJoint(); // reads the weld tables once
    for (auto _ : state) {
        // Every run starts from the user's records, as a report run would.
        RBeam = beam;
        RClipAngle = angles;
        RClipWebBolts = web;
        RClipOslBolts = osl;
        OpenReportFile();
        ReportOn = -1;
        DesignJoint();
        ReportOn = 0;
        platform::Close(kReportChannel);
        benchmark::DoNotOptimize(RClipAngle.AngleIndex);
    }
    state.SetLabel(RClipAngle.AngleName + " x " + std::to_string(RClipAngle.Length));
}

void BM_ClipAnglesBoltedWithReport(benchmark::State& state) {
    DesignReportRun(state, true);
}
BENCHMARK(BM_ClipAnglesBoltedWithReport)->Unit(benchmark::kMicrosecond);

void BM_ClipAnglesWeldedWithReport(benchmark::State& state) {
    DesignReportRun(state, false);
}
BENCHMARK(BM_ClipAnglesWeldedWithReport)->Unit(benchmark::kMicrosecond);

} // namespace
