// Time of the flange plates to a column web designed with their report (the
// report file opened, the side's records loaded, the design and its report,
// the file closed): Example II.B-1's beam and bolts on a W14X99 web, bolted
// (Configuration 0) and welded (3, a typed 1 in. top plate).
#include "benchmarks/bench_session.h"
#include "design/moment/flange_plates_to_web.h"
#include "kernel/bolt_globals.h"
#include "kernel/bolt_rules.h"
#include "kernel/report.h"
#include "platform/files/channels.h"
#include "records/connection_globals.h"
#include "records/design_side_state.h"

#include <benchmark/benchmark.h>

namespace {

/// The joint as the windows leave it (AISC13: 7/8 in. A325-N, 21.65 kips).
void SetUpJoint(int16_t config) {
    bench::StartUsSession("AISC13");
    ConnectionTypeCode = kBeamToColumnWeb;
    bench::Section(Column, "W14X99");
    bench::Section(RBeam, "W18X50");
    LBeam.Name = "None";
    RBeam.M = 3024;
    RBeam.V = 42;
    RBeam.EndOffset = 0.5f;
    RBeam.ef = 1.5f;
    RBeam.MomentKind = RMomentType = "Flange Plates";
    CurrentBolt = BoltData{};
    CurrentBolt.Diameter = 0.875f;
    CurrentBolt.Grade = "A325";
    CurrentBolt.ConnectionType = "N ";
    CurrentBolt.HoleType = "STD ";
    CurrentBolt.BoltStrength = BoltFv() * BoltArea(0.875f);
    BoltHoleSize();
    CurrentBolt.SpacingLong = 3;
    CurrentBolt.EdgeLong = CurrentBolt.EdgeTrans = CurrentBolt.MemberEdgeTrans = 1.5f;
    RMomToWebBolts = CurrentBolt;
    RBeam.FlangeHoleTrans = RBeam.FlangeHoleLong = CurrentBolt.StdHole;
    for (MomentToWebData* r : {&RMomToWeb, &RMomToWebTopPlate, &RMomToWebBotPlate}) {
        r->Configuration = config;
        r->Material = "A36";
        r->Fy = 36;
        r->Fu = 58;
        r->HoleLateral = r->HoleLongitudinal = CurrentBolt.StdHole;
        r->g = 4;
        r->et = r->el = r->eb = 1.5f;
        r->s = 3;
        r->a = 1.5f;
        r->BoltRows = r->BoltLines = 2;
    }
    if (config >= 3) RMomToWebTopPlate.Thickness = 1;
    SideName = "Right";
    SideBeamLabel = "Right Side Beam";
}

void DesignWithReport(benchmark::State& state) {
    for (auto _ : state) {
        Beam = RBeam;
        MomToWeb = RMomToWeb;
        MomToWebTopPlate = RMomToWebTopPlate;
        MomToWebBotPlate = RMomToWebBotPlate;
        MomToWebBolts = RMomToWebBolts;
        FShear = RFShear;
        OpenReportFile();
        ReportOn = -1;
        DesignFlangePlatestoWeb();
        ReportOn = 0;
        platform::Close(kReportChannel);
        benchmark::DoNotOptimize(MomToWebTopPlate.Thickness);
    }
}

void BM_BoltedFlangePlatesToWeb(benchmark::State& state) {
    SetUpJoint(0);
    DesignWithReport(state);
}
BENCHMARK(BM_BoltedFlangePlatesToWeb)->Unit(benchmark::kMicrosecond);

void BM_WeldedFlangePlatesToWeb(benchmark::State& state) {
    SetUpJoint(3);
    DesignWithReport(state);
}
BENCHMARK(BM_WeldedFlangePlatesToWeb)->Unit(benchmark::kMicrosecond);

} // namespace
