// Time of the AISC 358 extended end plate reports of both sides of the
// two-beam joint, for each kind: the plate designed once, then both sides'
// reports written to a scratch report file.
#include "benchmarks/seismic_end_plate_joint.h"
#include "design/seismic/seismic_end_plate.h"
#include "kernel/report.h"
#include "platform/files/channels.h"

#include <benchmark/benchmark.h>

namespace {

void BothSidesReports(benchmark::State& state, int16_t& kind) {
    bench::SetUpSeismicJoint(kind);
    SeismicEndPlate();
    for (auto _ : state) {
        OpenReportFile();
        ReportOn = -1;
        SeismicEndPlateReport_Right();
        SeismicEndPlateReport_Left();
        ReportOn = 0;
        platform::Close(kReportChannel);
        benchmark::DoNotOptimize(REndPlate.Thickness);
    }
}

void BM_SeismicEndPlateReports4E(benchmark::State& state) {
    BothSidesReports(state, PQ358FourE);
}
BENCHMARK(BM_SeismicEndPlateReports4E)->Unit(benchmark::kMicrosecond);

void BM_SeismicEndPlateReports4ES(benchmark::State& state) {
    BothSidesReports(state, PQ358FourES);
}
BENCHMARK(BM_SeismicEndPlateReports4ES)->Unit(benchmark::kMicrosecond);

void BM_SeismicEndPlateReports8ES(benchmark::State& state) {
    BothSidesReports(state, PQ358EightES);
}
BENCHMARK(BM_SeismicEndPlateReports8ES)->Unit(benchmark::kMicrosecond);

} // namespace
