// Time of the FEMA-350 set-up of one side with each welded type: a W24X76
// beam on a W14X132 column, 30 ft span, 1.2 k/ft, A36 plates, E70XX. The
// free flange type solves its tab weld by the instantaneous centre, the
// others are closed-form or short searches.
#include "benchmarks/bench_session.h"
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

void SetUpFemaJoint(int16_t type) {
    bench::StartUsSession("AISC14");
    bench::Section(Column, "W14X132");
    bench::Section(RBeam, "W24X76");
    RBeam.EndOffset = 0.5f;
    RightSideActive = -1;
    LeftSideActive = 0;
    Framing = "OMF";
    KestrumWinForm& main = KestrumWin();
    main.FemaConTypeList(0).SetListIndex(type);
    const char* typed[] = {"30", "12", "1.2", "0", "0", "", "", ""};
    for (int16_t i = 0; i < 8; ++i)
        main.FemaParameterValues(i).SetText(typed[i]);
    main.Sh_Shf.SetValue(platform::kChecked);
    // A36 plates at the first grade position, as the start-up loads it.
    main.MaterialList(0).Clear();
    main.MaterialList(0).AddItem("A36");
    main.FemaMaterial.Clear();
    main.FemaMaterial.AddItem("A36");
    main.FemaMaterial.SetListIndex(0);
    MaterialFy[0] = 36;
    MaterialFu[0] = 58;
    main.FemaWelds.SetText("E70XX");
    main.BeamData(0).SetText("0.5");
    main.BeamData(1).SetText("1.5");
    main.BeamData(2).SetText("2");
    main.BeamData(3).SetText("3");
}

void BM_FemaWeldedSetUp(benchmark::State& state) {
    const auto type = static_cast<int16_t>(state.range(0));
    SetUpFemaJoint(type);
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
