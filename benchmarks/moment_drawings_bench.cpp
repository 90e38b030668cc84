// Time of one side's moment plate drawing on the recording drawing area:
// Example II.B-1's bolted flange plates at a W14X99 flange, each side of a
// level beam splice of the same beams, and bolted plates to a W14X90 web,
// each redrawn with its placements kept as a redraw keeps them.
#include "benchmarks/bench_session.h"
#include "drawings/moment/flange_plates.h"
#include "drawings/moment/moment_to_web.h"
#include "graphics/graphics_globals.h"
#include "graphics/view_setup.h"
#include "records/connection_globals.h"
#include "records/globals.h"
#include "records/main_selections.h"
#include "windows/kestrum_win.h"

#include <benchmark/benchmark.h>

namespace {

void Layout(MemberData& m, float elevX, float elevY, float sectionX, float planY) {
    m.Layout1 = m.Layout5 = elevX;
    m.Layout2 = m.Layout4 = elevY;
    m.Layout3 = sectionX;
    m.Layout6 = planY;
}

void Plate(PlateData& p) {
    p = PlateData{};
    p.Length = 12.5f;
    p.Width = 7;
    p.Thickness = 0.75f;
    p.Material = "A572-50";
    p.BoltedOrWelded = "Bolted";
    p.BoltText = "7/8\"\u00D8 A325-N -STD ";
    p.InnerGage = 4;
    p.BoltRows = 4;
    p.BoltLines = 2;
    p.SupportWeld = 0.375f;
    p.SupportWeldType = "FF";
}

void StartJoint() {
    bench::StartUsSession("AISC13");
    KestrumWin().resim.Move(0, 0, 12000, 8000);
    ViewX1 = -120;
    ViewY1 = 80;
    ViewX2 = 120;
    ViewY2 = -80;
    grscreen();
}

/// II.B-1: W18X50 to a W14X99 flange, PL 3/4 x 7 x 1'-0 1/2, eight 7/8 in. bolts.
void ColumnFlangeJoint() {
    StartJoint();
    ConnectionTypeCode = kBeamToColumnFlange;
    bench::Section(Column, "W14X99");
    Column.Layout3 = 40;
    Column.Layout7 = -40;
    Column.DrawLength = 30;
    bench::Section(RBeam, "W18X50");
    LBeam.Name = "None";
    RBeam.MomentKind = RMomentType = "Flange Plates";
    RBeam.DrawLength = 40;
    RBeam.EndOffset = 0.5f;
    RBeam.ef = 1.5f;
    Layout(RBeam, 7.6f, -9, 40, -40);
    Plate(RTopPlate);
    Plate(RBotPlate);
    RTopPlateBolts = BoltData{};
    RTopPlateBolts.NumberOfBolts = 8;
    RTopPlateBolts.Diameter = 0.875f;
    RTopPlateBolts.SpacingLong = 3;
    RTopOfColumnDistance = 20;
    FlangePlatePR = -1;
}

/// The same beams both sides of a level splice.
void SpliceJoint() {
    ColumnFlangeJoint();
    ConnectionTypeCode = kBeamSplice;
    Column = MemberData{};
    LBeam = RBeam;
    Layout(RBeam, 0.25f, -9, 40, -40);
    Layout(LBeam, -0.25f, -9, -40, -40);
    LMomentType = RMomentType;
    RSpliceTopPlate = RSpliceBotPlate = LSpliceTopPlate = LSpliceBotPlate = RTopPlate;
    RSpliceTopBolts = LSpliceTopBolts = RTopPlateBolts;
    SpliceCheckCase = 0;
}

/// W18X50 into a W14X90 web, bolted 3/4 in. plates with six bolts.
void ColumnWebJoint() {
    StartJoint();
    ConnectionTypeCode = kBeamToColumnWeb;
    bench::Section(Column, "W14X90");
    Column.Layout3 = 40;
    Column.Layout6 = -40;
    Column.DrawLength = 30;
    bench::Section(RBeam, "W18X50");
    LBeam.Name = "None";
    RBeam.M = 3024;
    RBeam.MomentKind = RMomentType = "Flange Plates";
    RBeam.DrawLength = 40;
    RBeam.ef = 1.5f;
    RBeam.tpTop = 0.75f;
    Layout(RBeam, 7.75f, -9, 40, -40);
    for (MomentToWebData* p : {&RMomToWebTopPlate, &RMomToWebBotPlate}) {
        p->Configuration = 1;
        p->Thickness = 0.75f;
        p->StiffenerThickness = 0.5f;
        p->TotalLength = 9.5f;
        p->g = 4;
        p->et = p->el = 1.5f;
        p->s = 3;
        p->BoltRows = 3;
        p->BoltLines = 2;
        p->w1 = 0.3125f;
        p->w2 = 0.25f;
        p->Material = "A36";
    }
    RMomToWebBolts.NumberOfBolts = 6;
    RMomToWebBolts.Diameter = 0.875f;
}

template <void (*SetUp)(), void (*Drawer)(int16_t, const std::string&)>
void BM_Side(benchmark::State& state, const char* side) {
    SetUp();
    for (auto _ : state) {
        KestrumWin().resim.Cls();
        Drawer(0, side);
        benchmark::DoNotOptimize(PointY[805]);
    }
}

void BM_FlangePlatesRight(benchmark::State& s) {
    BM_Side<ColumnFlangeJoint, DrawFlangePlates>(s, "Right");
}
void BM_SpliceRight(benchmark::State& s) {
    BM_Side<SpliceJoint, DrawFlangePlates>(s, "Right");
}
void BM_SpliceLeft(benchmark::State& s) {
    BM_Side<SpliceJoint, DrawFlangePlates>(s, "Left");
}
void BM_PlatesToColumnWeb(benchmark::State& s) {
    BM_Side<ColumnWebJoint, DrawMomToWebMoment>(s, "Right");
}
BENCHMARK(BM_FlangePlatesRight)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SpliceRight)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SpliceLeft)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlatesToColumnWeb)->Unit(benchmark::kMicrosecond);

} // namespace
