// Time of the FEMA-350 report of one side with each welded type, written to
// a scratch report file after the set-up has sized the type once; the free
// flange type solves its tab weld by the instantaneous centre again.
#include "benchmarks/fema_joint.h"
#include "design/seismic/fema_report.h"
#include "design/seismic/fema_setup.h"
#include "kernel/report.h"
#include "platform/files/channels.h"

#include <benchmark/benchmark.h>

namespace {

void BM_FemaReport(benchmark::State& state) {
    const auto type = static_cast<int16_t>(state.range(0));
    bench::SetUpFemaJoint(type);
    SetFEMA350_Variables();
    for (auto _ : state) {
        OpenReportFile();
        ReportOn = -1;
        PrintFema();
        ReportOn = 0;
        platform::Close(kReportChannel);
        benchmark::DoNotOptimize(Fema.Mf);
    }
}

} // namespace

// WUF-B, WUF-W, FF, RBS, WFP.
BENCHMARK(BM_FemaReport)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond);
