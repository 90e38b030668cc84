// Time of the AISC 358 extended end plate design of a two-beam joint (W24X76
// each side of a W14X132, SMF, 28 ft spans, 1 1/4 in. A490-X bolts), silent
// for each kind, and for the 4E plate with its whole report written.
#include "benchmarks/seismic_end_plate_joint.h"
#include "design/seismic/seismic_end_plate.h"
#include "design/seismic/seismic_globals.h"
#include "kernel/report.h"
#include "platform/files/channels.h"
#include "records/connection_globals.h"

#include <benchmark/benchmark.h>

namespace {

void SilentDesign(benchmark::State& state, int16_t& kind) {
    bench::SetUpSeismicJoint(kind);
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
    bench::SetUpSeismicJoint(PQ358FourE);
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
