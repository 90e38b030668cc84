// Time of the moment end plate designed with its report (the report file
// opened, the side's records loaded, the design and its report, the file
// closed): Example II.B-4's W18X50 on a W14X99 flange with 1 in. A325-N
// bolts, and a W18X50 on an HSS14X14X5/8 face with 7/8 in. bolts.
#include "benchmarks/bench_session.h"
#include "design/moment/moment_end_plate.h"
#include "kernel/bolt_globals.h"
#include "kernel/bolt_rules.h"
#include "kernel/report.h"
#include "platform/files/channels.h"
#include "records/connection_globals.h"
#include "records/design_side_state.h"

#include <benchmark/benchmark.h>

namespace {

// Fills the right side's stored records once; DesignWithReport copies them into the working
// records for every pass.
void SetUpJoint(bool hss) {
    bench::StartUsSession("AISC13");
    bench::Section(RBeam, "W18X50");
    LBeam.Name = "None";
    RBeam.MomentKind = RMomentType = "End Plate";
    const float d = hss ? 0.875f : 1.0f;
    CurrentBolt = BoltData{};
    CurrentBolt.Diameter = d;
    CurrentBolt.Grade = "A325";
    CurrentBolt.ConnectionType = "N ";
    CurrentBolt.HoleType = "STD ";
    // BoltFv() takes no arguments and so works from globals: keep it after the grade, connection
    // type and hole type are set.
    CurrentBolt.BoltStrength = BoltFv() * BoltArea(d);
    BoltHoleSize();
    // Copied only after BoltHoleSize(), so that the stored bolt has its hole size, which the plate
    // and support holes below also use.
    REndPlateBolts = CurrentBolt;
    REndPlate = EndPlateData{};
    REndPlate.Material = "A36";
    REndPlate.Fy = 36;
    REndPlate.Fu = 58;
    REndPlate.HoleVertical = REndPlate.HoleHorizontal = CurrentBolt.StdHole;
    RMomentSupportHoles.HoleVert = RMomentSupportHoles.HoleHoriz = CurrentBolt.StdHole;
    REndPlateWeldType = "F";
    if (hss) {
        ConnectionTypeCode = kBeamToHssColumn;
        HssColumn = -1;
        Column = MemberData{};
        Column.Name = "HSS14X14X5/8";
        Column.d = Column.BF = 14;
        // The design wall, 0.93 of the nominal 0.625 in., not the nominal wall itself.
        Column.tf = Column.tw = 0.581f;
        Column.Fy = 46;
        RBeam.M = 1800;
        RBeam.V = 30;
        REndPlate.sv = 4.5f;
        // Centres the beam flange between bolt rows 4.5 in. apart: with a flange of 0.57 in. it
        // gives (4.5 - 0.57) / 2 = 1.965 in. It needs the section loaded above.
        REndPlate.pf = (4.5f - RBeam.tf) / 2;
    } else {
        ConnectionTypeCode = kBeamToColumnFlange;
        bench::Section(Column, "W14X99");
        // In kip-inches: 252 kip-ft times 12.
        RBeam.M = 3024;
        RBeam.V = 42;
        REndPlate.g = 5.5f;
        REndPlate.pf = 1.5f;
        REndPlate.sv = 3;
    }
    SideName = "Right";
    SideBeamLabel = "Right Side Beam";
}

void DesignWithReport(benchmark::State& state) {
    for (auto _ : state) {
        // The design leaves its results in these working records, so they are loaded afresh each
        // pass; otherwise a pass would start from the plate the last one designed.
        Beam = RBeam;
        EndPlate = REndPlate;
        EndPlateBolts = REndPlateBolts;
        EndPlateWeldType = REndPlateWeldType;
        SupportHoles = RMomentSupportHoles;
        EndPlateConnPlateThickness = 0;
        OpenReportFile();
        ReportOn = -1;
        DesignMomentEndPlate();
        // Reporting goes off before the channel is closed, so nothing is reported to a closed
        // file.
        ReportOn = 0;
        platform::Close(kReportChannel);
        benchmark::DoNotOptimize(EndPlate.Thickness);
    }
}

void BM_EndPlateOnColumnFlange(benchmark::State& state) {
    SetUpJoint(false);
    DesignWithReport(state);
}
BENCHMARK(BM_EndPlateOnColumnFlange)->Unit(benchmark::kMicrosecond);

void BM_EndPlateOnHss(benchmark::State& state) {
    SetUpJoint(true);
    DesignWithReport(state);
}
BENCHMARK(BM_EndPlateOnHss)->Unit(benchmark::kMicrosecond);

} // namespace
