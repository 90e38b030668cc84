// Time of one design run of a joint: the single plate of a W16X50 on a
// W14X90 flange, silently (as every edit runs it) and as the report run does
// it (the report file opened, the design with its report, the file closed);
// and the report run of a W18X50 directly welded to extension plates on a
// W14X90 web; one side's flange plates with their report: bolted to a W14X99
// flange and welded to an HSS14X14X1/2; and the flange plates of a splice of
// two W18X50, welded and bolted, both beams with their report.
#include "benchmarks/bench_session.h"
#include "design/design_driver.h"
#include "design/moment/flange_plates.h"
#include "design/moment/flange_splice_plates.h"
#include "kernel/bolt_globals.h"
#include "kernel/bolt_rules.h"
#include "kernel/report.h"
#include "platform/files/channels.h"
#include "records/connection_globals.h"
#include "records/design_side_state.h"

#include <benchmark/benchmark.h>

namespace {

using bench::Section;
using bench::StartUsSession;

/// The joint of AISC Design Example II.A-17, as the windows leave it.
void SetUpJoint() {
    StartUsSession("AISC14");
    ConnectionTypeCode = kBeamToColumnFlange;
    Section(Column, "W14X90");
    Section(RBeam, "W16X50");
    LBeam.Name = "None";
    RBeam.V = 49.6f;
    RBeam.EndOffset = 0.5f;
    RBeam.Lh = 2.5f;
    RShearType = "Single Plate";
    RMomentType = "None";
    bench::Bolts(1.25f, 1.5f);
    RShearPlateBolts = CurrentBolt;
    RWebPlate.Material = "A36";
    RWebPlate.Fy = 36;
    RWebPlate.Fu = 58;
    RWebPlate.HoleLateral = RWebPlate.HoleLongitudinal = CurrentBolt.StdHole;
    RBeam.WebHoleVert = RBeam.WebHoleHoriz = CurrentBolt.StdHole;
    InstallDesignDriver();
    DesignJoint(); // reads the weld table once
}

void BM_DesignRunSilent(benchmark::State& state) {
    SetUpJoint();
    for (auto _ : state) {
        DesignJoint();
        benchmark::DoNotOptimize(RWebPlate.Thickness);
    }
}
BENCHMARK(BM_DesignRunSilent)->Unit(benchmark::kMicrosecond);

/// One report run as the report command does it: the report file opened,
/// the design with its report, the file closed.
void RunReports(benchmark::State& state) {
    for (auto _ : state) {
        OpenReportFile();
        ReportOn = -1;
        DesignJoint();
        ReportOn = 0;
        platform::Close(kReportChannel);
        benchmark::DoNotOptimize(ReportLineCount);
    }
}

void BM_DesignRunWithReport(benchmark::State& state) {
    SetUpJoint();
    RunReports(state);
}
BENCHMARK(BM_DesignRunWithReport)->Unit(benchmark::kMicrosecond);

/// A W18X50 (M 2400 k-in.) directly welded to A36 extension plates,
/// Configuration 6, a = 1.5 in., on the web of a W14X90; F_Shear 10 kips.
void SetUpDirectlyWeldedToWeb() {
    StartUsSession("AISC14");
    ConnectionTypeCode = kBeamToColumnWeb;
    Section(Column, "W14X90");
    Section(RBeam, "W18X50");
    LBeam.Name = "None";
    RBeam.M = 2400;
    RBeam.EndOffset = 0.5f;
    RBeam.MomentKind = RMomentType = "Direct Welding";
    RShearType = "None";
    for (MomentToWebData* r : {&RMomToWeb, &RMomToWebTopPlate, &RMomToWebBotPlate}) {
        r->Configuration = 6;
        r->Material = "A36";
        r->Fy = 36;
        r->Fu = 58;
        r->a = 1.5f;
    }
    RFShear = 10;
    InstallDesignDriver();
}

void BM_DirectlyWeldedToWebWithReport(benchmark::State& state) {
    SetUpDirectlyWeldedToWeb();
    RunReports(state);
}
BENCHMARK(BM_DirectlyWeldedToWebWithReport)->Unit(benchmark::kMicrosecond);

/// Design Example II.B-1's beam on the right of a W14X99 flange, 252 kip-ft,
/// A36 plates: bolted with 7/8 in. A325-N in two lines at a 4 in. gage, or
/// welded; `hss` puts it on an HSS14X14X1/2 instead. The working records as
/// the design run loads them.
void SetUpFlangePlates(bool bolted, bool hss) {
    StartUsSession("AISC13");
    ConnectionTypeCode = hss ? kBeamToHssColumn : kBeamToColumnFlange;
    Section(Column, "W14X99");
    if (hss) {
        Column = MemberData{};
        Column.Name = "HSS14X14X1/2";
        Column.Fy = 46;
        Column.Fu = 58;
        Column.d = Column.BF = 14;
        Column.tf = Column.tw = 0.465f;
        BotPlateLw = 11.5f;
    }
    Section(Beam, "W18X50");
    Beam.k1 = 0.8125f;
    Beam.M = 252 * 12;
    Beam.EndOffset = 0.5f;
    Beam.ef = 1.5f;
    Beam.MomentKind = "Flange Plates";
    RBeam = Beam;
    LBeam.Name = "None";
    FlangePlatePR = -1;
    CurrentBolt = BoltData{};
    CurrentBolt.Diameter = 0.875f;
    CurrentBolt.Grade = "A325";
    CurrentBolt.ConnectionType = "N ";
    CurrentBolt.HoleType = "STD ";
    CurrentBolt.BoltStrength = BoltFv() * BoltArea(0.875f);
    BoltHoleSize();
    CurrentBolt.SpacingLong = 3;
    CurrentBolt.EdgeLong = 1.5f;
    CurrentBolt.EdgeTrans = 1.5f;
    TopPlateBolts = BotPlateBolts = CurrentBolt;
    Beam.FlangeHoleTrans = Beam.FlangeHoleLong = CurrentBolt.StdHole;
    for (PlateData* p : {&TopPlate, &BotPlate}) {
        p->Material = "A36";
        p->Fy = 36;
        p->Fu = 58;
        p->BoltedOrWelded = bolted ? "Bolted" : "Welded";
        p->SupportWeldType = "FF";
        p->HoleLateral = p->HoleLongitudinal = CurrentBolt.StdHole;
        p->BoltLines = 2;
        p->InnerGage = 4;
    }
    SideName = "Right";
    SideBeamLabel = "Right Side Beam";
}

void FlangePlatesWithReport(benchmark::State& state) {
    for (auto _ : state) {
        OpenReportFile();
        ReportOn = -1;
        DesignFlangePlates();
        ReportOn = 0;
        platform::Close(kReportChannel);
        benchmark::DoNotOptimize(ReportLineCount);
    }
}

void BM_FlangePlatesBoltedToColumnFlange(benchmark::State& state) {
    SetUpFlangePlates(true, false);
    FlangePlatesWithReport(state);
}
BENCHMARK(BM_FlangePlatesBoltedToColumnFlange)->Unit(benchmark::kMicrosecond);

void BM_FlangePlatesWeldedToHss(benchmark::State& state) {
    SetUpFlangePlates(false, true);
    FlangePlatesWithReport(state);
}
BENCHMARK(BM_FlangePlatesWeldedToHss)->Unit(benchmark::kMicrosecond);

/// Two W18X50 spliced with flange plates, 252 and 200 kip-ft, as the windows
/// leave them: the beams' and plates' side copies.
void SetUpSplice(bool bolted) {
    SetUpFlangePlates(bolted, false);
    ConnectionTypeCode = kBeamSplice;
    RMomentType = LMomentType = "Flange Plates";
    RBeam = LBeam = Beam;
    LBeam.M = 200 * 12;
    for (PlateData* p : {&RSpliceTopPlate, &RSpliceBotPlate, &LSpliceTopPlate, &LSpliceBotPlate})
        *p = TopPlate;
    RSpliceTopBolts = RSpliceBotBolts = LSpliceTopBolts = LSpliceBotBolts = TopPlateBolts;
}

void SpliceWithReport(benchmark::State& state) {
    for (auto _ : state) {
        OpenReportFile();
        ReportOn = -1;
        DesignFlangeSplicePlate();
        ReportOn = 0;
        platform::Close(kReportChannel);
        benchmark::DoNotOptimize(ReportLineCount);
    }
}

void BM_FlangeSplicePlatesWelded(benchmark::State& state) {
    SetUpSplice(false);
    SpliceWithReport(state);
}
BENCHMARK(BM_FlangeSplicePlatesWelded)->Unit(benchmark::kMicrosecond);

void BM_FlangeSplicePlatesBolted(benchmark::State& state) {
    SetUpSplice(true);
    SpliceWithReport(state);
}
BENCHMARK(BM_FlangeSplicePlatesBolted)->Unit(benchmark::kMicrosecond);

} // namespace
