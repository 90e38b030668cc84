// Time of the FEMA-350 set-up of one side with each welded type: a W24X76
// beam on a W14X132 column, 30 ft span, 1.2 k/ft, A36 plates, E70XX. The
// free flange type solves its tab weld by the instantaneous centre, the
// others are closed-form or short searches.
#include "benchmarks/fema_joint.h"
#include "design/seismic/fema_setup.h"
#include "design/seismic/fema_types.h"
#include "kernel/design_sides.h"
#include "kernel/globals.h"
#include "platform/forms/controls.h"
#include "records/connection_globals.h"
#include "records/globals.h"
#include "records/material_globals.h"
#include "windows/kestrum_win.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace {

void BM_FemaWeldedSetUp(benchmark::State& state) {
    const auto type = static_cast<int16_t>(state.range(0));
    bench::SetUpFemaJoint(type);
    const MemberData beam = RBeam;
    for (auto _ : state) {
        RBeam = beam;
        SetFEMA350_Variables();
        benchmark::DoNotOptimize(Fema.Mf);
    }
    if (!(Fema.Mf > 0)) state.SkipWithError("the type left no face moment");
}

} // namespace

// WUF-B, WUF-W, FF, RBS, WFP.
BENCHMARK(BM_FemaWeldedSetUp)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond);
