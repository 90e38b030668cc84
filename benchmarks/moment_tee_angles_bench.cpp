// Time of the moment tee and flange angle designs of a W18X50 on a W24X94
// (tees) or W14X90 (angles) column flange over the whole sorted US tables:
// the worst tee search, a welded stem under a moment no tee carries, so
// every row of the table is sized (weld, stem thickness, its compression
// rounds) for both attempts; a bolted tee found, with its report; and the
// flange angle design with its search.
#include "benchmarks/bench_session.h"
#include "design/moment/flange_angles.h"
#include "design/moment/moment_tee.h"
#include "kernel/bolt_globals.h"
#include "kernel/bolt_rules.h"
#include "kernel/globals.h"
#include "kernel/report.h"
#include "model/shape_tables.h"
#include "platform/files/channels.h"
#include "records/design_side_state.h"
#include "records/globals.h"
#include "records/main_selections.h"
#include "records/material_globals.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using bench::Section;

using bench::Bolts;

/// A session of LRFD in US units with the sorted US tables.
void StartSession() {
    bench::StartUsSession("AISC14");
    ReadAngleFile(platform::JoinPath(platform::DataFolder(), "Angles.txt"));
    Sorter();
    ConnectionTypeCode = kBeamToColumnFlange;
    SideName = "Right";
    SideBeamLabel = "Right Side Beam";
    BatchMode = -1; // no message box for a search without result
}

/// The working records of the right side, as the design run loads them.
struct TeeJoint {
    MemberData beam;
    FlangeTeeData tee;
    BoltData flange, stem;
};

TeeJoint SetUpTee(bool welded, float M) {
    StartSession();
    Section(Column, "W24X94");
    TeeJoint j;
    Section(j.beam, "W18X50");
    j.beam.MomentKind = "Tee";
    j.beam.M = M;
    j.beam.EndOffset = 0.5f;
    j.beam.ef = 1.5f;
    j.beam.TopLevel = j.beam.d;
    j.beam.WebConnTop = j.beam.d - 4.5f;
    j.beam.WebConnBottom = 4.5f;
    j.flange = Bolts(1.25f, 1.5f);
    j.stem = Bolts(2, 1.5f);
    j.beam.FlangeHoleTrans = j.beam.FlangeHoleLong = j.stem.StdHole;
    SupportHoles = {j.flange.StdHole, j.flange.StdHole};
    FlangeTeeData& t = j.tee;
    t.Material = "A992";
    t.Fy = 50;
    t.Fu = 65;
    t.LengthAtFlange = t.LengthAtStemEnd = 8;
    t.FlangeBoltCount = 4;
    t.FlangeGage = 5.5f;
    t.FlangeEdge = 1.5f;
    t.b = 1.79f;
    t.StemBoltLines = 2;
    t.StemGage = 3.5f;
    t.StemEdge = 1.25f;
    t.StemEndDistance = 1.5f;
    t.StemRowSpacing = 3;
    t.StemConnection = welded ? "Welded" : "Bolted";
    t.StemHoleLateral = t.StemHoleLongitudinal = j.stem.StdHole;
    t.FlangeHoleHorizontal = t.FlangeHoleVertical = j.flange.StdHole;
    return j;
}

void DesignTee(const TeeJoint& j) {
    Beam = j.beam;
    FlangeTee = TopTee = BotTee = j.tee;
    TeeFlangeBolts = j.flange;
    TeeStemBolts = j.stem;
    FlangeTeeEndOffset = j.beam.EndOffset;
    DesignMomentTee();
}

void BM_MomentTeeWorstSearch(benchmark::State& state) {
    // 1474.4 k-in. x 4: more than the 12 flange bolts 4 take on one gage
    // line pair, yet no more than 12 are needed (n_req 11), so every row is
    // sized and none carries it.
    const TeeJoint j = SetUpTee(true, 4 * 1474.4f);
    DesignTee(j);
    for (auto _ : state) {
        DesignTee(j);
        benchmark::DoNotOptimize(FlangeTee.TeeIndex);
    }
    state.counters["rows"] = nTees;
    state.counters["found"] = FlangeTee.TeeIndex;
}
BENCHMARK(BM_MomentTeeWorstSearch)->Unit(benchmark::kMicrosecond);

void BM_MomentTeeWithReport(benchmark::State& state) {
    const TeeJoint j = SetUpTee(false, 1474.4f);
    for (auto _ : state) {
        // Opening (truncating) the report file belongs to the report run,
        // not to the designer, and on a busy disk it outweighs the design.
        state.PauseTiming();
        OpenReportFile();
        state.ResumeTiming();
        ReportOn = -1;
        DesignTee(j);
        ReportOn = 0;
        state.PauseTiming();
        platform::Close(kReportChannel);
        state.ResumeTiming();
        benchmark::DoNotOptimize(ReportLineCount);
    }
    state.counters["row"] = FlangeTee.TeeIndex;
    state.counters["lines"] = ReportLineCount;
}
BENCHMARK(BM_MomentTeeWithReport)->Unit(benchmark::kMicrosecond);

void BM_FlangeAngleSearch(benchmark::State& state) {
    StartSession();
    Section(Column, "W14X90");
    MemberData beam;
    Section(beam, "W18X50");
    beam.MomentKind = "Angles";
    beam.M = 720;
    beam.EndOffset = 0.5f;
    beam.ef = 1.5f;
    FlangeAngleData a;
    a.Material = "A36";
    a.Fy = 36;
    a.Fu = 58;
    a.BeamSide = a.SupportSide = "Bolted";
    a.OslBoltCount = 2;
    a.BoltLines = 2;
    a.g1 = 3.5f;
    a.RowSpacing = 3;
    const BoltData bolts = Bolts(1.25f, 1.5f);
    a.BeamLegHoleTransverse = a.BeamLegHoleLongitudinal = bolts.StdHole;
    a.OslHoleVertical = a.OslHoleHorizontal = bolts.StdHole;
    beam.FlangeHoleTrans = beam.FlangeHoleLong = bolts.StdHole;
    for (auto _ : state) {
        Beam = beam;
        FlangeAngle = a;
        FlangeAngleBeamBolts = FlangeAngleColumnBolts = bolts;
        DesignFlangeAngles();
        benchmark::DoNotOptimize(FlangeAngle.AngleIndex);
    }
    state.counters["rows"] = nAngles;
    state.counters["row"] = FlangeAngle.AngleIndex;
}
BENCHMARK(BM_FlangeAngleSearch)->Unit(benchmark::kMicrosecond);

} // namespace
