// The shear tee joints of the tests: members, loads, the tee and its bolts
// as the windows would leave them, and the working records loaded as the
// design run loads them.
#pragma once

#include "tests/design/shear/joints.h"

#include "kernel/drawing_flags.h"

namespace design_test {

/// The 1-based row of a tee in Tees, or 0.
inline int16_t TeeRowOf(const std::string& name) {
    for (int16_t i = 1; i <= nTees; ++i)
        if (Tees[i].Name == name) return i;
    ADD_FAILURE() << "no tee " << name;
    return 0;
}

/// A tee of the table, given as the tee page leaves it: row, name, section
/// values, material A992 (A992M), the joining kinds and the length.
inline void TypedTee(WebTeeData& t, const std::string& name, float length, const char* beamSide,
                     const char* supportSide) {
    const bool us = Units == "US";
    t.TeeIndex = TeeRowOf(name);
    t.TeeName = name;
    const ShapeData& row = Tees[t.TeeIndex];
    t.tf = row.tf;
    t.tw = row.tw;
    t.BF = row.BF;
    t.d = row.d;
    t.k_Design = row.k_Design;
    t.k_Detailing = row.k_Detailing;
    t.k1 = row.k1;
    t.T = row.T;
    t.Material = us ? "A992" : "A992M";
    t.Fy = us ? 50.0f : 345.0f;
    t.Fu = us ? 65.0f : 450.0f;
    t.Length = length;
    t.BeamSide = beamSide;
    t.SupportSide = supportSide;
    t.Position = "Center";
    t.CentreLevel = 0;
}

/// Standard holes of a tee's bolts in the tee, the beam web and the support.
inline void TeeHoles(WebTeeData& t, MemberData& beam, HoleSize& support, const BoltData& stem,
                     const BoltData& flange) {
    t.StemHoleVert = t.StemHoleHoriz = stem.StdHole;
    t.FlangeHoleVert = t.FlangeHoleHoriz = flange.StdHole;
    WebHoles(beam, stem);
    support = {flange.StdHole, flange.StdHole};
}

/// The bolted/bolted tee of the published example on the right of a W14X90
/// column flange: W16X50 beam (setback 1/2, Lh 2 1/2, so the stem bolts sit
/// 3 in. from the flange face), WT5X22.5 x 11 1/2 of A992, four 3/4 in.
/// A325-N bolts at 3 in. in the stem, 2 x 4 in the flange on a 5 1/2 in.
/// gage, 1 1/4 in. end distances, the flange tips 1.26 in. beyond the bolts;
/// shear V, Check mode. The drawn levels are those of a drawing with the tee
/// centred on the beam's centre line.
inline void BoltedTeeToColumnFlange(float V) {
    ConnectionTypeCode = kBeamToColumnFlange;
    DesignMode = "Check";
    Section(Column, "W14X90", "A992", 50, 65);
    Section(RBeam, "W16X50", "A992", 50, 65);
    LBeam.Name = "None";
    RBeam.V = V;
    RBeam.EndOffset = 0.5f;
    RBeam.Lh = 2.5f;
    RBeam.Lv = 3;
    RBeam.Layout2 = 0;
    RShearType = "Tee";
    RMomentType = "None";
    RWebTeeStagger = "None";
    RWebTeeStemBolts = Bolts(0.75f, "N ", 3, 1.25f, 2.05f);
    RWebTeeStemBolts.NumberOfBolts = 4;
    RWebTeeFlangeBolts = Bolts(0.75f, "N ", 3, 1.25f, 1.26f);
    RWebTeeFlangeBolts.NumberOfBolts = 4;
    WebTeeData& t = RWebTee;
    TypedTee(t, "WT5X22.5", 11.5f, "Bolted", "Bolted");
    t.FlangeGage = 5.5f;
    t.FlangeBoltText = kBoltText34;
    t.StemBoltText = kBoltText34;
    TeeHoles(t, RBeam, RShearSupportHoles, RWebTeeStemBolts, RWebTeeFlangeBolts);
    RTobToFirstBolt = 3;
    LastWeldSymbolFlare = 0;
}

/// The metric twin of BoltedTeeToColumnFlange: W410X75 on a W360X134
/// flange, WT125X33.5 x 301 mm of A992M, M20 A325M-N bolts at 75 mm with
/// 38 mm end distances, a 140 mm flange gage (tips 32 mm beyond the bolts),
/// setback 13, Lh 64; shear V in kN.
inline void MetricBoltedTeeToColumnFlange(float VkN) {
    ConnectionTypeCode = kBeamToColumnFlange;
    DesignMode = "Check";
    Section(Column, "W360X134", "A992M", 345, 450);
    Section(RBeam, "W410X75", "A992M", 345, 450);
    LBeam.Name = "None";
    RBeam.V = VkN * ForceFactor;
    RBeam.EndOffset = 13;
    RBeam.Lh = 64;
    RBeam.Lv = 75;
    RBeam.Layout2 = 0;
    RShearType = "Tee";
    RMomentType = "None";
    RWebTeeStagger = "None";
    WebTeeData& t = RWebTee;
    TypedTee(t, "WT125X33.5", 301, "Bolted", "Bolted");
    RWebTeeStemBolts = Bolts(20, "N ", 75, 38, t.d - 77);
    RWebTeeStemBolts.NumberOfBolts = 4;
    RWebTeeFlangeBolts = Bolts(20, "N ", 75, 38, (t.BF - 140) / 2);
    RWebTeeFlangeBolts.NumberOfBolts = 4;
    t.FlangeGage = 140;
    t.FlangeBoltText = "M20 A325M-N -STD ";
    t.StemBoltText = "M20 A325M-N -STD ";
    TeeHoles(t, RBeam, RShearSupportHoles, RWebTeeStemBolts, RWebTeeFlangeBolts);
    RTobToFirstBolt = 75;
    LastWeldSymbolFlare = 0;
}

/// The tee of BoltedTeeToColumnFlange with its flange welded to the column
/// flange by 1/4 in. E70XX fillets on both tips.
inline void WeldedFlangeTeeToColumnFlange(float V) {
    BoltedTeeToColumnFlange(V);
    RWebTee.SupportSide = "Welded";
    RWebTee.SupportWeld = 0.25f;
    RWebTeeFlangeBolts.NumberOfBolts = 0;
}

/// Tees on both sides of a W14X90 column web, W16X50 beams, stems welded
/// with 3/16 in. fillets, Check mode: on the right 36 kips and the flange
/// welded to the web with 1/4 in. fillets; on the left 24 kips and the
/// flange bolted (2 x 4 bolts on a 5 1/2 in. gage), so that the left record
/// holds no support weld.
inline void WeldedTeesOnColumnWeb() {
    ConnectionTypeCode = kBeamToColumnWeb;
    DesignMode = "Check";
    Section(Column, "W14X90", "A992", 50, 65);
    for (const bool right : {true, false}) {
        MemberData& beam = right ? RBeam : LBeam;
        Section(beam, "W16X50", "A992", 50, 65);
        beam.V = right ? 36.0f : 24.0f;
        beam.EndOffset = 0.5f;
        beam.Lh = 2.5f;
        beam.Lv = 3;
        beam.Layout2 = 0;
        (right ? RShearType : LShearType) = "Tee";
        (right ? RMomentType : LMomentType) = "None";
        (right ? RWebTeeStagger : LWebTeeStagger) = "None";
        (right ? RTobToFirstBolt : LTobToFirstBolt) = 3;
        BoltData& flange = right ? RWebTeeFlangeBolts : LWebTeeFlangeBolts;
        BoltData& stem = right ? RWebTeeStemBolts : LWebTeeStemBolts;
        flange = Bolts(0.75f, "N ", 3, 1.25f, 1.26f);
        flange.NumberOfBolts = right ? 0 : 4;
        stem = Bolts(0.75f, "N ", 3, 1.25f, 1.25f);
        WebTeeData& t = right ? RWebTee : LWebTee;
        TypedTee(t, "WT5X22.5", 11.5f, "Welded", right ? "Welded" : "Bolted");
        t.BeamWeld = 0.1875f;
        t.SupportWeld = right ? 0.25f : 0.0f;
        t.FlangeGage = 5.5f;
        t.FlangeBoltText = kBoltText34;
        TeeHoles(t, beam, right ? RShearSupportHoles : LShearSupportHoles, stem, flange);
    }
    LastWeldSymbolFlare = 0;
}

/// A tee table of three rows copied from the loaded one: WT8X50 (a stem too
/// thick for 3/4 in. bolts), WT5X22.5 and the heavier WT6X26.5.
inline void SmallTeeTable() {
    const ShapeData rows[] = {Tees[TeeRowOf("WT8X50")], Tees[TeeRowOf("WT5X22.5")],
                              Tees[TeeRowOf("WT6X26.5")]};
    nTees = 3;
    for (int16_t i = 1; i <= 3; ++i)
        Tees[i] = rows[i - 1];
    RWebTee.TeeIndex = 2;
}

/// A square HSS column of A500-B with face width b and wall t.
inline void SquareHssColumn(const char* name, float b, float t) {
    ConnectionTypeCode = kBeamToHssColumn;
    Column = MemberData{};
    Column.Name = name;
    Column.d = Column.BF = b;
    Column.tw = Column.tf = t;
    Column.Material = "A500-B";
    Column.Fy = 46;
    Column.Fu = 58;
}

/// The working records of the right side as the design run loads them for
/// a tee, with the loads the shear dispatcher gives it.
inline void LoadRightTeeSide() {
    Beam = RBeam;
    Beam.ShearKind = "Tee";
    Beam.MomentKind = "None";
    WebTee = RWebTee;
    WebTeeStemBolts = RWebTeeStemBolts;
    WebTeeFlangeBolts = RWebTeeFlangeBolts;
    WebTeeStagger = RWebTeeStagger;
    TobToFirstBolt = RTobToFirstBolt;
    SupportHoles = RShearSupportHoles;
    SideName = "Right";
    SideBeamLabel = "Right Side Beam";
    WebTee.V = Beam.V;
    WebTee.H = Beam.p;
}

} // namespace design_test
