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
#include "ui/dialogs/column_splice_page.h"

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

/// A directly welded W14X61 over a W14X68 with PJP flange (3/8) and web
/// (1/8) welds and one C9X15, checked at C 400, Ms 1200 k-in., Cmin 100:
/// temporary, or left in place and bolted to both columns (3 rows at 3).
void SetUpDirectlyWelded(bool permanent) {
    bench::StartUsSession("AISC13");
    DesignMode = "Check";
    ConnectionTypeCode = kColumnSplice;
    bench::Section(TColumn, "W14X61");
    bench::Section(BColumn, "W14X68");
    ReadChannelFile(platform::JoinPath(platform::DataFolder(), "Channels.txt"));
    ColSpliceBolts = bench::Bolts(1.5f, 1.5f);
    UpperSpliceBolts = LowerSpliceBolts = ColSpliceBolts;
    ColSpliceData& s = ColSplice;
    s.SpliceType = "Directly Welded";
    s.UpperBoltedWelded = s.LowerBoltedWelded = "Bolted";
    s.ChannelUse = permanent ? "Permenant" : "Temporary";
    for (int16_t i = 1; i <= nChannels; ++i)
        if (Channel[i].Name == "C9X15") s.ChannelIndex = i;
    s.nNumChannels = 1;
    s.Material = "A36";
    s.Fy = 36;
    s.Fu = 58;
    s.DWFlangeWeldType = s.DWWebWeldType = "PJP";
    s.DWFlangeWeldSize = 0.375f;
    s.DWWebWeldSize = 0.125f;
    s.BoltRowsUCW = s.BoltRowsLCW = 3;
    s.SpacingUCW = s.SpacingLCW = 3;
    s.GageUCW = s.GageLCW = 4;
    s.VertEdgeUC = s.VertEdgeLC = s.VertEdgeTopPLW = s.VertEdgeBotPLW = 1.5f;
    s.VertEdgeTopPLFl = s.VertEdgeBotPLFl = 1.5f;
    s.HoleVertUC = s.HoleHorizUC = s.HoleVertLC = s.HoleHorizLC = 0.9375f;
    s.HoleVertUPL = s.HoleHorizUPL = s.HoleVertLPL = s.HoleHorizLPL = 0.9375f;
    s.Cmin = 100;
    s.WebShearIsVs = -1;
    Column.p = 400;
    Column.M = 1200;
    Column.V = 0;
}

void BM_DirectlyWeldedTemporaryChannel(benchmark::State& state) {
    SetUpDirectlyWelded(false);
    SpliceWithReport(state);
}
BENCHMARK(BM_DirectlyWeldedTemporaryChannel)->Unit(benchmark::kMicrosecond);

void BM_DirectlyWeldedPermanentChannel(benchmark::State& state) {
    SetUpDirectlyWelded(true);
    SpliceWithReport(state);
}
BENCHMARK(BM_DirectlyWeldedPermanentChannel)->Unit(benchmark::kMicrosecond);

/// A butt plate between a W14X90 and a W14X145 with CJP welds, designed
/// for C 1200.
void BM_ButtPlateDesign(benchmark::State& state) {
    SetUpSplice("LRFD");
    DesignMode = "Design";
    ColSplice.SpliceType = "Butt Plate";
    ColSplice.UCButtWeldType = ColSplice.LCButtWeldType = "CJP";
    Column.p = 1200;
    Column.M = 0;
    Column.V = 0;
    SpliceWithReport(state);
}
BENCHMARK(BM_ButtPlateDesign)->Unit(benchmark::kMicrosecond);

/// Case A with web plates (gages 4, edges 1.5, spacing 3) designed for Vs =
/// 40, bolted to both columns or welded to both, with the report.
void SetUpWebPlates(const char* boltedWelded) {
    SetUpSplice("LRFD");
    DesignMode = "Design";
    ColSpliceData& s = ColSplice;
    s.SpliceType = "Flange And Web Plates";
    s.UpperBoltedWelded = s.LowerBoltedWelded = boltedWelded;
    s.WebShearIsVs = -1;
    s.GageLCW = s.GageUCW = 4;
    s.HorizEdgeWPLLC = s.HorizEdgeWPLUC = 1.5f;
    s.VertEdgeLC = s.VertEdgeUC = s.VertEdgeBotPLW = s.VertEdgeTopPLW = 1.5f;
    s.VertEdgeBotPLFl = s.VertEdgeTopPLFl = 1.5f;
    s.SpacingLCW = s.SpacingUCW = s.SpacingLCFl = s.SpacingUCFl = 3;
    s.BoltRowsLCW = s.BoltRowsUCW = 2;
    s.WPLWidth = 7;
}

void BM_WebPlatesBoltedDesign(benchmark::State& state) {
    SetUpWebPlates("Bolted");
    SpliceWithReport(state);
}
BENCHMARK(BM_WebPlatesBoltedDesign)->Unit(benchmark::kMicrosecond);

void BM_WebPlatesWeldedDesign(benchmark::State& state) {
    SetUpWebPlates("Welded");
    SpliceWithReport(state);
}
BENCHMARK(BM_WebPlatesWeldedDesign)->Unit(benchmark::kMicrosecond);

/// The directly welded W14X61 over W14X68 sized in Design mode: forces, PJP
/// welds and the temporary channels' fixed layout, without a report.
void BM_DirectlyWeldedDesign(benchmark::State& state) {
    SetUpDirectlyWelded(false);
    DesignMode = "Design";
    ReportOn = 0;
    for (auto _ : state) {
        DesignColumnSplice();
        benchmark::DoNotOptimize(ColSplice.DWFlangeWeldSize);
    }
}
BENCHMARK(BM_DirectlyWeldedDesign)->Unit(benchmark::kMicrosecond);

/// Case A with its flange plates designed (bolted to both columns, the
/// upper filler's rows, the plate for tension and buckling), with the report.
void BM_FlangePlatesBoltedDesign(benchmark::State& state) {
    SetUpSplice("LRFD");
    DesignMode = "Design";
    SpliceWithReport(state);
}
BENCHMARK(BM_FlangePlatesBoltedDesign)->Unit(benchmark::kMicrosecond);

/// A W14X90 over a W14X99 with flange plates welded to both columns,
/// designed for Ms 2400 k-in. and T 100, with the report.
void BM_FlangePlatesWeldedDesign(benchmark::State& state) {
    SetUpSplice("LRFD");
    DesignMode = "Design";
    bench::Section(BColumn, "W14X99");
    ColSpliceData& s = ColSplice;
    s.UpperBoltedWelded = s.LowerBoltedWelded = "Welded";
    s.FlPLWidth = 0;
    s.FillerWidthUCFl = s.FillerWidthLCFl = 0;
    s.Tension = 100;
    s.Cmin = 0;
    Column.p = 0;
    Column.M = 2400;
    SpliceWithReport(state);
}
BENCHMARK(BM_FlangePlatesWeldedDesign)->Unit(benchmark::kMicrosecond);

/// Case A's splice page filled from the record and read back, as the design
/// run does before every splice design.
void BM_ColumnSplicePageFillAndReadBack(benchmark::State& state) {
    SetUpSplice("LRFD");
    AttachColumnSplicePage();
    for (auto _ : state) {
        int16_t direction = 0;
        ColumnSplicePageInOut(direction);
        direction = 1;
        ColumnSplicePageInOut(direction);
        benchmark::DoNotOptimize(ColSplice.FlPLWidth);
    }
}
BENCHMARK(BM_ColumnSplicePageFillAndReadBack)->Unit(benchmark::kMicrosecond);

} // namespace
