// Time of the column side of a moment joint to a column flange, the five
// calls the design run makes (flange forces for the panel zone, doublers,
// flange forces, stiffeners, their welds), silent and with the report (the
// report file opened, the calls, the file closed): a W14X61 of A992 between
// two W24X76 directly welded at 300 k-ft, V 40 kips, A36 plates, extended
// doublers.
#include "benchmarks/bench_session.h"
#include "design/moment/flange_forces.h"
#include "design/stiffeners/continuity_plates.h"
#include "design/stiffeners/panel_zone.h"
#include "design/stiffeners/stiffener_welds.h"
#include "kernel/report.h"
#include "platform/files/channels.h"
#include "records/connection_globals.h"
#include "records/design_side_state.h"

#include <benchmark/benchmark.h>

namespace {

void SetUpJoint() {
    bench::StartUsSession("AISC14");
    ConnectionTypeCode = kBeamToColumnFlange;
    SeismicLoading = "Low";
    Framing = "OMF";
    bench::Section(Column, "W14X61");
    Column.V = 40;
    for (MemberData* beam : {&RBeam, &LBeam}) {
        bench::Section(*beam, "W24X76");
        beam->MomentKind = "Direct Welding";
        beam->M = 3600;
    }
    RMomentType = LMomentType = "Direct Welding";
    DoublerPlate.Material = ColumnStiffeners.Material = "A36";
    DoublerPlate.Fy = ColumnStiffeners.Fy = 36;
    DoublerPlate.Fu = ColumnStiffeners.Fu = 58;
    UseExtendedDoublerPlate = -1;
}

void ColumnSide() {
    int16_t panelZone = -1, stiffeners = 0;
    FlangeForces(panelZone);
    DoublerPl();
    FlangeForces(stiffeners);
    Stiffeners();
    StiffenerAndDoublerPlateWelds();
}

void BM_ColumnSideSilent(benchmark::State& state) {
    SetUpJoint();
    for (auto _ : state) {
        ColumnSide();
        benchmark::DoNotOptimize(ColumnStiffeners.WebWeld);
    }
}
BENCHMARK(BM_ColumnSideSilent)->Unit(benchmark::kMicrosecond);

void BM_ColumnSideWithReport(benchmark::State& state) {
    SetUpJoint();
    for (auto _ : state) {
        OpenReportFile();
        ReportOn = -1;
        ColumnSide();
        ReportOn = 0;
        platform::Close(kReportChannel);
        benchmark::DoNotOptimize(ColumnStiffeners.WebWeld);
    }
}
BENCHMARK(BM_ColumnSideWithReport)->Unit(benchmark::kMicrosecond);

// The report file opened and closed with nothing written: the part of the
// figure above that is the file system's, not the column side's.
void BM_ReportFileAlone(benchmark::State& state) {
    SetUpJoint();
    for (auto _ : state) {
        OpenReportFile();
        platform::Close(kReportChannel);
    }
}
BENCHMARK(BM_ReportFileAlone)->Unit(benchmark::kMicrosecond);

} // namespace
