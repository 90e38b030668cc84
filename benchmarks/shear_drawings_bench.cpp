// Time of one side's shear connection drawing on the recording drawing area:
// the II.A-1 clip angles on both sides of a column web, a bolted shear tee
// and a shear end plate, extended stiffened single plates, the stepped plate
// under a moment and the seats, each redrawn with its placements kept as a
// redraw keeps them; and a column splice of bolted flange plates, of a butt
// plate and directly welded, each drawn as the redraw draws it.
#include "drawings/shear/clip_angles.h"
#include "drawings/shear/column_splice.h"
#include "drawings/shear/seats.h"
#include "drawings/shear/shear_end_plate.h"
#include "drawings/shear/shear_tee.h"
#include "drawings/shear/single_plate.h"
#include "drawings/shear/single_plate_moment.h"
#include "graphics/graphics_globals.h"
#include "graphics/view_setup.h"
#include "kernel/conversions.h"
#include "kernel/globals.h"
#include "platform/shell/globals_reset.h"
#include "records/connection_globals.h"
#include "records/globals.h"
#include "records/main_selections.h"
#include "windows/kestrum_win.h"

#include <benchmark/benchmark.h>

namespace {

void Member(MemberData& m, const char* name, float d, float tw, float bf, float tf, float k) {
    m.Name = name;
    m.d = d;
    m.tw = tw;
    m.BF = bf;
    m.tf = tf;
    m.k_Detailing = k;
    m.DrawLength = 48;
    m.EndOffset = 0.5f;
    m.Lh = 1.75f;
    m.Lv = 3;
}

BoltData Bolts(int16_t n, float s) {
    BoltData b;
    b.NumberOfBolts = n;
    b.Diameter = 0.75f;
    b.SpacingLong = s;
    b.EdgeLong = b.EdgeTrans = 1.25f;
    return b;
}

/// W36X231s on both sides of a W14X90 web, II.A-1's angles, tee and plate.
void SetUpJoint() {
    platform::ResetAllGlobals();
    Spec = "LRFD";
    Units = "US";
    Conversions();
    KestrumWin().resim.Move(0, 0, 12000, 8000);
    ViewX1 = -120;
    ViewY1 = 80;
    ViewX2 = 120;
    ViewY2 = -80;
    ConnectionTypeCode = kBeamToColumnWeb;
    Member(Column, "W14X90", 14, 0.44f, 14.5f, 0.71f, 1.31f);
    Column.Layout3 = 60;
    Column.Layout7 = -60;
    Column.Layout6 = -40;
    for (const bool right : {true, false}) {
        MemberData& b = right ? RBeam : LBeam;
        Member(b, "W36X231", 36.5f, 0.76f, 16.5f, 1.26f, 2.0f);
        b.Layout1 = right ? 0.7f : -0.7f;
        b.Layout3 = right ? 60.0f : -60.0f;
        b.Layout6 = -40;
        ClipAngleData& c = right ? RClipAngle : LClipAngle;
        c.AngleName = "L5X3-1/2X5/16";
        c.NumberOfAngles = 2;
        c.Length = 23.5f;
        c.OslLeg = 5;
        c.BeamLeg = 3.5f;
        c.Thickness = 0.3125f;
        c.SupportGage = 5.5f;
        c.Material = "A36";
        c.Position = right ? "Match" : "Top";
        c.BeamSide = c.SupportSide = "Bolted";
        (right ? RClipWebBolts : LClipWebBolts) = Bolts(8, 3);
        (right ? RClipOslBolts : LClipOslBolts) = Bolts(8, 3);
        (right ? RMomentType : LMomentType) = "None";
        (right ? RTobToFirstBolt : LTobToFirstBolt) = 3;
    }
    WebTeeData& t = RWebTee;
    t.TeeName = "WT5X22.5";
    t.Material = "A36";
    t.Length = 8.5f;
    t.d = 5.05f;
    t.tf = 0.62f;
    t.tw = 0.35f;
    t.BF = 8.02f;
    t.FlangeGage = 5.5f;
    t.Position = "Top";
    t.BeamSide = t.SupportSide = "Bolted";
    RWebTeeStemBolts = RWebTeeFlangeBolts = Bolts(3, 3);
    PlateData& p = RShearEndPlate;
    p.Length = 8.5f;
    p.Width = 6;
    p.Thickness = 0.25f;
    p.InnerGage = 3.5f;
    p.BoltRows = 3;
    p.Material = "A36";
    p.BeamWeld = 0.1875f;
    p.BoltPosition = "Top";
    RShearEndPlateBolts = Bolts(6, 3);
    grscreen();
}

/// Both beams' single plates, extended between stiffeners; the right
/// beam's stepped plate; seats with top angles of the side's kind.
void SetUpPlatesAndSeats(const char* seatKind) {
    for (const bool right : {true, false}) {
        PlateData& p = right ? RWebPlate : LWebPlate;
        p.Length = 11.5f;
        p.Width = 11.5f;
        p.Thickness = 0.375f;
        p.Material = "A36";
        p.BoltedOrWelded = "Bolted";
        p.BoltRows = 4;
        p.BoltLines = 2;
        p.BoltText = "3/4\" A325-N -STD ";
        p.SupportWeld = p.BeamWeld = 0.25f;
        BoltData q = Bolts(8, 3);
        q.SpacingTrans = 3;
        q.HoleType = "STD ";
        (right ? RShearPlateBolts : LShearPlateBolts) = q;
        WebPlateOptionsData& o = right ? RWebPlateOptions : LWebPlateOptions;
        o.Extended = o.WithStiffeners = -1;
        o.StiffenerClearSpacing = 36.5f;
        (right ? RWebPlateStiffener : LWebPlateStiffener) = WebPlateStiffenerData{6.5f, 0.375f};
        WebPlateExtData& e = right ? RWebPlateExt : LWebPlateExt;
        e.LengthInBeamWeb = 12;
        e.LengthInColumnWeb = 30;
        e.WidthInsideColumnWeb = 7;
        e.WidthOutsideColumnWeb = 4.5f;
        e.Thickness = 0.375f;
        (right ? RMomentType : LMomentType) = "Flange Plates";
        SeatData& st = right ? RSeat : LSeat;
        st.SeatLength = 8;
        st.SeatOutstandingLeg = 4;
        st.SeatSupportLeg = 6;
        st.TopAngleLength = 6;
        st.TopAngleBeamLeg = st.TopAngleSupportLeg = 4;
        st.BoltLines = st.BoltRows = 2;
        st.RowSpacing = 3;
        st.SupportGage = 5.5f;
        st.OuterGage = 3;
        st.StiffenerKind = "PL";
        st.StiffenerLength = 8;
        st.StiffenerWidth = 6;
        st.StiffenerThickness = 0.375f;
        st.StiffenerFlangeWidth = 7;
        st.StiffenerFlangeThickness = 0.375f;
        st.SeatPlateLength = 9;
        st.SeatPlateWidth = 7;
        st.SeatPlateThickness = 0.75f;
        st.Material = "A36";
        (right ? RSeatKind : LSeatKind) = seatKind;
        (right ? RSeatAngle : LSeatAngle).t = 0.75f;
        (right ? RTopAngle : LTopAngle).t = 0.25f;
        (right ? RSeatBolts : LSeatBolts) = Bolts(4, 3);
    }
    WebPlateCount = 1;
}

template <void (*Drawer)(int16_t, const std::string&)>
void BM_Side(benchmark::State& state, const char* side, const char* seatKind = "Bolted Seat") {
    SetUpJoint();
    SetUpPlatesAndSeats(seatKind);
    for (auto _ : state) {
        KestrumWin().resim.Cls();
        Drawer(0, side);
        benchmark::DoNotOptimize(PointY[424]);
    }
}

void BM_ClipAnglesRight(benchmark::State& s) {
    BM_Side<DrawClipAngles>(s, "Right");
}
void BM_ClipAnglesLeft(benchmark::State& s) {
    BM_Side<DrawClipAngles>(s, "Left");
}
void BM_ShearTee(benchmark::State& s) {
    BM_Side<DrawWebTee>(s, "Right");
}
void BM_ShearEndPlate(benchmark::State& s) {
    BM_Side<DrawShearEndPlate>(s, "Right");
}
void BM_SinglePlateRight(benchmark::State& s) {
    BM_Side<DrawWebPlate>(s, "Right");
}
void BM_SinglePlateLeft(benchmark::State& s) {
    BM_Side<DrawWebPlate>(s, "Left");
}
void BM_PlateUnderMomentRight(benchmark::State& s) {
    BM_Side<DrawMomToWebShear>(s, "Right");
}
void BM_PlateUnderMomentLeft(benchmark::State& s) {
    BM_Side<DrawMomToWebShear>(s, "Left");
}
void BM_BoltedSeatRight(benchmark::State& s) {
    BM_Side<DrawSeat>(s, "Right");
}
void BM_BoltedSeatLeft(benchmark::State& s) {
    BM_Side<DrawSeat>(s, "Left");
}
void BM_WeldedStiffenedSeatRight(benchmark::State& s) {
    BM_Side<DrawSeat>(s, "Right", "Welded Stiffened Seat");
}
void BM_WeldedStiffenedSeatLeft(benchmark::State& s) {
    BM_Side<DrawSeat>(s, "Left", "Welded Stiffened Seat");
}
/// A W14X90 over a W14X145 with the splice parts of a kind: bolted flange
/// plates 36 x 9 x 1 with an upper filler, a 2 in. butt plate, or directly
/// welded with a temporary C9X15.
void SetUpSplice(const char* kind) {
    SetUpJoint();
    ConnectionTypeCode = kColumnSplice;
    IsColumnSplice = -1;
    ViewX1 = -140;
    ViewY1 = 172;
    ViewX2 = 170;
    ViewY2 = -36;
    Member(TColumn, "W14X90", 14, 0.44f, 14.5f, 0.71f, 1.31f);
    Member(BColumn, "W14X145", 14.8f, 0.68f, 15.5f, 1.09f, 1.69f);
    TColumn.Material = BColumn.Material = "A992";
    ColSplice = ColSpliceData{};
    OldColSpliceData& c = ColSplice;
    c.SpliceType = kind;
    c.Material = "A36";
    c.UpperBoltedWelded = c.LowerBoltedWelded = "Bolted";
    ColSpliceBolts.Diameter = 0.875f;
    LowerSpliceBoltText = UpperSpliceBoltText = "7/8\" A325-N -STD";
    c.HoleHorizUC = c.HoleVertUC = c.HoleHorizLC = c.HoleVertLC = 0.9375f;
    c.HoleHorizUPL = c.HoleVertUPL = c.HoleHorizLPL = c.HoleVertLPL = 0.9375f;
    c.FlPLLength = 36;
    c.FlPLWidth = 9;
    c.FlPLThickness = 1;
    c.FlPLTopLength = c.FlPLBotLength = 18;
    c.BoltRowsUCFl = c.BoltRowsLCFl = 6;
    c.SpacingUCFl = c.SpacingLCFl = 3;
    c.VertEdgeTopPLFl = c.VertEdgeBotPLFl = 1.5f;
    c.GageUCFl = 5.5f;
    c.GageLCFl = 6;
    c.FillerThickUCFl = 0.25f;
    c.FillerLengthUCFl = 27;
    c.FillerWidthUCFl = 9;
    c.FillerBoltRowsUCFl = 3;
    c.ButtPLLength = 17.875f;
    c.ButtPLWidth = 15.5f;
    c.ButtPLThickness = 2;
    c.UCButtWeldType = c.LCButtWeldType = "CJP";
    nChannels = 1;
    Channel[1].Name = "C9X15";
    Channel[1].d = 9;
    Channel[1].tw = 0.285f;
    Channel[1].BF = 2.49f;
    Channel[1].tf = 0.413f;
    c.ChannelIndex = c.nNumChannels = 1;
    c.ChannelUse = "Temporary";
    c.WPLLength = 20;
    c.WPLTopLength = c.WPLBotLength = 10;
    c.BoltRowsUCW = c.BoltRowsLCW = 2;
    c.GageUCW = c.GageLCW = c.SpacingUCW = c.SpacingLCW = 3;
    c.VertEdgeTopPLW = c.VertEdgeBotPLW = 1.5f;
    c.DWFlangeWeldType = c.DWWebWeldType = "PJP";
    c.DWFlangeWeldSize = 0.375f;
    c.DWWebWeldSize = 0.125f;
    grscreen();
}

void BM_ColumnSplice(benchmark::State& state, const char* kind) {
    SetUpSplice(kind);
    for (auto _ : state) {
        KestrumWin().resim.Cls();
        DrawBColumn(0);
        DrawTColumn(0);
        DrawColSplice(1);
    }
}
void BM_ColumnSpliceFlangePlates(benchmark::State& s) {
    BM_ColumnSplice(s, "Flange Plates");
}
void BM_ColumnSpliceButtPlate(benchmark::State& s) {
    BM_ColumnSplice(s, "Butt Plate");
}
void BM_ColumnSpliceDirectlyWelded(benchmark::State& s) {
    BM_ColumnSplice(s, "Directly Welded");
}

BENCHMARK(BM_ClipAnglesRight)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ClipAnglesLeft)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ShearTee)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ShearEndPlate)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SinglePlateRight)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SinglePlateLeft)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlateUnderMomentRight)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlateUnderMomentLeft)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BoltedSeatRight)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BoltedSeatLeft)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WeldedStiffenedSeatRight)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WeldedStiffenedSeatLeft)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ColumnSpliceFlangePlates)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ColumnSpliceButtPlate)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ColumnSpliceDirectlyWelded)->Unit(benchmark::kMicrosecond);

} // namespace
