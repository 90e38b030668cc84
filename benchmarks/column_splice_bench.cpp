// Time of a column splice run with its report (the report file opened, the
// fillers, contact surface, forces and report written, the file closed):
// a W14X90 over a W14X145 with flange plates bolted to both, checked at
// C 1600, Ms 6000 k-in. and Cmin 400, in LRFD and in ASD.
#include "benchmarks/bench_session.h"
#include "design/splice/column_splice.h"
#include "kernel/conversions.h"
#include "kernel/report.h"
#include "platform/files/channels.h"
#include "records/globals.h"
#include "records/splice_records.h"

#include <benchmark/benchmark.h>

namespace {

void SetUpSplice(const char* spec) {
    bench::StartUsSession("AISC13");
    Spec = spec;
    Conversions();
    DesignMode = "Check";
    ConnectionTypeCode = kColumnSplice;
    bench::Section(TColumn, "W14X90");
    bench::Section(BColumn, "W14X145");
    ColSpliceBolts = bench::Bolts(1.5f, 1.5f);
    UpperSpliceBolts = LowerSpliceBolts = ColSpliceBolts;
    ColSpliceData& s = ColSplice;
    s.SpliceType = "Flange Plates";
    s.UpperBoltedWelded = s.LowerBoltedWelded = "Bolted";
    s.Material = "A36";
    s.Fy = 36;
    s.Fu = 58;
    s.FlPLTopLength = s.FlPLBotLength = 18;
    s.FlPLLength = 36;
    s.FlPLWidth = 9;
    s.FlPLThickness = 1;
    s.BoltRowsUCFl = s.BoltRowsLCFl = 6;
    s.HoleVertUC = s.HoleHorizUC = s.HoleVertLC = s.HoleHorizLC = 0.9375f;
    s.HoleVertUPL = s.HoleHorizUPL = s.HoleVertLPL = s.HoleHorizLPL = 0.9375f;
    s.FillerWidthUCFl = 8.5f;
    s.Cmin = 400;
    s.WebShearIsVs = 0;
    Column.p = 1600;
    Column.M = 6000;
    Column.V = 40;
}

void SpliceWithReport(benchmark::State& state) {
    for (auto _ : state) {
        OpenReportFile();
        ReportOn = -1;
        DesignColumnSplice();
        ReportOn = 0;
        platform::Close(kReportChannel);
        benchmark::DoNotOptimize(ColSplice.FillerThickUCFl);
    }
}

void BM_ColumnSpliceLrfd(benchmark::State& state) {
    SetUpSplice("LRFD");
    SpliceWithReport(state);
}
BENCHMARK(BM_ColumnSpliceLrfd)->Unit(benchmark::kMicrosecond);

void BM_ColumnSpliceAsd(benchmark::State& state) {
    SetUpSplice("ASD");
    SpliceWithReport(state);
}
BENCHMARK(BM_ColumnSpliceAsd)->Unit(benchmark::kMicrosecond);

} // namespace
