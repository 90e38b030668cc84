// Time of one side's end plate, flange angle and flange tee drawing on the
// recording drawing area: a W18X50 on both sides of a W14X99 flange, each
// side redrawn with its placements kept as a redraw keeps them.
#include "benchmarks/bench_session.h"
#include "drawings/moment/flange_angles.h"
#include "drawings/moment/flange_tees.h"
#include "drawings/moment/moment_end_plate.h"
#include "graphics/graphics_globals.h"
#include "graphics/view_setup.h"
#include "kernel/design_sides.h"
#include "records/connection_globals.h"
#include "windows/kestrum_win.h"

#include <benchmark/benchmark.h>

namespace {

// Spacing and edge distances are the same for every diameter; fields not named here keep the
// defaults of BoltData.
BoltData Bolts(float diameter) {
    BoltData b;
    b.Diameter = diameter;
    b.SpacingLong = 3;
    b.EdgeTrans = b.MemberEdgeTrans = 1.5f;
    return b;
}

// Fills one tee in place. TeeIndex 1 refers to Tees[1], which SetUpJoint fills with the same
// flange width of 7.12, so a change of tee has to be made in both places.
void Tee(FlangeTeeData& t) {
    t.TeeIndex = 1;
    t.Material = "A992";
    t.LengthAtFlange = 8;
    t.LengthAtStemEnd = 6;
    t.d = 8.22f;
    t.tw = 0.43f;
    t.bf = 7.12f;
    t.tf = 0.715f;
    t.StemConnection = "Bolted";
    t.StemBoltRows = 3;
    t.StemBoltLines = 2;
    t.StemRowSpacing = 3;
    t.StemGage = 4;
    t.FlangeBoltCount = 8;
    t.FlangeGage = 4;
    t.FlangeRowSpacing = 3;
    t.b = 1.75f;
    t.StemBoltText = t.FlangeBoltText = "7/8\"\u00D8 A325-N -STD ";
}

/// II.B-4's end plate with eight bolts a flange and four for shear, L6X4X3/4
/// angles with three rows, WT8X28.5 tees with eight flange bolts, per side.
void SetUpJoint() {
    bench::StartUsSession("AISC14");
    KestrumWin().resim.Move(0, 0, 12000, 8000);
    // The view is 240 wide and 160 high, with y falling from 80 to -80. Over the 12000 by 8000
    // area that is 50 area units to one drawing unit both ways, so shapes keep their proportions.
    ViewX1 = -120;
    ViewY1 = 80;
    ViewX2 = 120;
    ViewY2 = -80;
    ConnectionTypeCode = kBeamToColumnFlange;
    bench::Section(Column, "W14X99");
    Column.Layout3 = 40;
    Column.Layout7 = -40;
    Column.Layout6 = -40;
    Column.DrawLength = 30;
    // The table is used from index 1, so a count of 1 means that Tees[1] is the one row.
    nTees = 1;
    Tees[1].Name = "WT8X28.5";
    Tees[1].BF = 7.12f;
    RightSideActive = LeftSideActive = -1;
    // One set of numbers serves both sides. The references and the conditional assignments pick
    // the global records of the side, so every value lands directly in what the drawers read.
    for (const bool right : {true, false}) {
        // Mirrors the x placements about the column: Layout1 becomes 7.6 on the right and -7.6 on
        // the left, while the y placements are the same for both.
        const float m = right ? 1.0f : -1.0f;
        MemberData& b = right ? RBeam : LBeam;
        bench::Section(b, "W18X50");
        b.DrawLength = 40;
        b.EndOffset = 0.5f;
        b.ef = 1.5f;
        // 7.6 is half the 14.2 in. depth of a W14X99 plus the 0.5 in. EndOffset; the -9 below is
        // half the 18 in. depth of the beam. Another section or offset needs new numbers here.
        b.Layout1 = b.Layout5 = m * 7.6f;
        b.Layout2 = b.Layout4 = -9;
        b.Layout3 = m * 40;
        b.Layout6 = -40;
        EndPlateData& e = right ? REndPlate : LEndPlate;
        e.Material = "A36";
        e.BoltText = "1\"\u00D8 A325-N -STD ";
        e.Length = 30;
        e.Width = 7.5f;
        e.Thickness = 0.875f;
        e.g = 5.5f;
        e.pf = 1.5f;
        e.sv = 3;
        e.TensionBolts = 8;
        e.ShearBolts = 4;
        e.FlangeWeld = 0.375f;
        e.WebWeld = 0.1875f;
        e.StiffenerLength = 6;
        e.StiffenerThickness = 0.5f;
        (right ? REndPlateBolts : LEndPlateBolts) = Bolts(1);
        (right ? REndPlateWeldType : LEndPlateWeldType) = "F";
        FlangeAngleData& a = right ? RFlangeAngle : LFlangeAngle;
        a.AngleName = "L6X4X3/4";
        a.Material = "A36";
        a.Thickness = 0.75f;
        a.OslLeg = 4;
        a.BeamLeg = 6;
        a.Length = 8;
        a.BeamSide = a.SupportSide = "Bolted";
        a.BoltRows = 3;
        a.BoltLines = 2;
        a.g1 = 4;
        a.RowSpacing = 3;
        a.OslBoltCount = 2;
        a.SupportGage = 5.5f;
        (right ? RFlangeAngleBeamBolts : LFlangeAngleBeamBolts) = Bolts(0.875f);
        (right ? RFlangeAngleColumnBolts : LFlangeAngleColumnBolts) = Bolts(0.875f);
        // Top and bottom tee of a side are alike.
        Tee(right ? RTopTee : LTopTee);
        Tee(right ? RBotTee : LBotTee);
        (right ? RTeeFlangeBolts : LTeeFlangeBolts) = Bolts(0.875f);
        (right ? RTeeStemBolts : LTeeStemBolts) = Bolts(0.875f);
    }
    // Called once, after the area size and view corners above are set, and outside the timed loop.
    grscreen();
}

// The drawer is a template argument, so each benchmark gets its own loop with the call fixed at
// compile time. Setup runs once before the loop and is not timed.
template <void (*Drawer)(int16_t, const std::string&)>
void BM_Side(benchmark::State& state, const char* side) {
    SetUpJoint();
    for (auto _ : state) {
        // Clears the recording of the pass before, so that each pass draws on an empty area.
        KestrumWin().resim.Cls();
        Drawer(0, side);
        // Makes the compiler treat a point of the global array as used; the value itself is not
        // checked.
        benchmark::DoNotOptimize(PointY[1001]);
    }
}

// A plain function for each drawer and side gives each its own name in the results and in the
// benchmark filter.
void BM_MomentEndPlateRight(benchmark::State& s) {
    BM_Side<DrawMomentEndPlate>(s, "Right");
}
void BM_MomentEndPlateLeft(benchmark::State& s) {
    BM_Side<DrawMomentEndPlate>(s, "Left");
}
void BM_FlangeAnglesRight(benchmark::State& s) {
    BM_Side<DrawFlangeAngles>(s, "Right");
}
void BM_FlangeAnglesLeft(benchmark::State& s) {
    BM_Side<DrawFlangeAngles>(s, "Left");
}
void BM_FlangeTeesRight(benchmark::State& s) {
    BM_Side<DrawFlangeTees>(s, "Right");
}
void BM_FlangeTeesLeft(benchmark::State& s) {
    BM_Side<DrawFlangeTees>(s, "Left");
}
BENCHMARK(BM_MomentEndPlateRight)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MomentEndPlateLeft)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FlangeAnglesRight)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FlangeAnglesLeft)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FlangeTeesRight)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FlangeTeesLeft)->Unit(benchmark::kMicrosecond);

} // namespace
