// Time of the AISC 358 extended end plate design of a two-beam joint (W24X76
// each side of a W14X132, SMF, 28 ft spans, 1 1/4 in. A490-X bolts), silent
// for each kind, and for the 4E plate with the report head, the column
// limitations and the column-beam moment ratio written.
#include "benchmarks/bench_session.h"
#include "design/seismic/seismic_end_plate.h"
#include "design/seismic/seismic_globals.h"
#include "kernel/report.h"
#include "platform/files/channels.h"
#include "records/connection_globals.h"

#include <benchmark/benchmark.h>

namespace {

void SetUpSeismicJoint(int16_t& kind) {
    bench::StartUsSession("AISC14");
    SeismicMode = RGreaterThan3 = FramingSMF = -1;
    PQ358FourE = PQ358FourES = PQ358EightES = 0;
    kind = -1;
    bench::Section(Column, "W14X132");
    Column.Gage = 5.5f;
    bench::Section(RBeam, "W24X76");
    bench::Section(LBeam, "W24X76");
    RClearSpan = LClearSpan = 336;
    RGravityLoad = LGravityLoad = RVgr = LVgr = 40;
    RGravityLoadDistance = LGravityLoadDistance = 168;
    RTopOfColumnDistance = LTopOfColumnDistance = 120;
    for (EndPlateData* p : {&REndPlate, &LEndPlate, &EndPlate}) {
        p->Material = "A572-50";
        p->Fy = 50;
        p->Fu = 65;
    }
    BoltData bolts;
    bolts.Diameter = 1.25f;
    bolts.Grade = "A490";
    bolts.ConnectionType = "X ";
    bolts.HoleType = "STD ";
    bolts.EdgeLong = bolts.EdgeTrans = 1.75f;
    bolts.SpacingLong = bolts.SpacingTrans = 3.5f;
    CurrentBolt = REndPlateBolts = LEndPlateBolts = bolts;
}

void SilentDesign(benchmark::State& state, int16_t& kind) {
    SetUpSeismicJoint(kind);
    for (auto _ : state) {
        REndPlate.Thickness = LEndPlate.Thickness = 0;
        SeismicEndPlate();
        benchmark::DoNotOptimize(REndPlate.Thickness);
    }
}

void BM_SeismicEndPlate4E(benchmark::State& state) {
    SilentDesign(state, PQ358FourE);
}
BENCHMARK(BM_SeismicEndPlate4E)->Unit(benchmark::kMicrosecond);

void BM_SeismicEndPlate4ES(benchmark::State& state) {
    SilentDesign(state, PQ358FourES);
}
BENCHMARK(BM_SeismicEndPlate4ES)->Unit(benchmark::kMicrosecond);

void BM_SeismicEndPlate8ES(benchmark::State& state) {
    SilentDesign(state, PQ358EightES);
}
BENCHMARK(BM_SeismicEndPlate8ES)->Unit(benchmark::kMicrosecond);

void BM_SeismicEndPlate4EWithReport(benchmark::State& state) {
    SetUpSeismicJoint(PQ358FourE);
    for (auto _ : state) {
        OpenReportFile();
        ReportOn = -1;
        SeismicEndPlate();
        ReportOn = 0;
        platform::Close(kReportChannel);
        benchmark::DoNotOptimize(REndPlate.Thickness);
    }
}
BENCHMARK(BM_SeismicEndPlate4EWithReport)->Unit(benchmark::kMicrosecond);

} // namespace
