// The joints the shear drawing tests and the benchmark draw: members with
// their drawn layout and the side records as a design leaves them.
#pragma once

#include "tests/drawings/shear/drawing_fixture.h"

namespace drawing_test {

/// II.A-1: 2L5X3-1/2X5/16 x 23 1/2 (long legs out), eight rows at 3 in.,
/// edges 1 1/4, gage 5 1/2, under a W36X231 (setback 1/2, Leh 1 3/4) on a
/// W14X90 flange. Column at x 0, section views at x 60, plan at y -40, the
/// beam's centre line at 0; angles at "Top" with 3 in. to the first bolt.
inline void ExampleIIA1() {
    ConnectionTypeCode = kBeamToColumnFlange;
    Section(Column, "W14X90");
    Section(RBeam, "W36X231");
    LBeam.Name = "None";
    Layout(Column, 0, 0, 60, 0, 0, -40, -60);
    Column.DrawLength = 30;
    RBeam.EndOffset = 0.5f;
    RBeam.Lh = 1.75f;
    RBeam.DrawLength = 48;
    Layout(RBeam, 7.5f, 0, 60, 0, 7.5f, -40);
    RShearType = "Clip Angles";
    RMomentType = "None";
    RClipStagger = "None";
    RTobToFirstBolt = 3;
    ClipAngleData& c = RClipAngle;
    c.AngleName = "L5X3-1/2X5/16   ";
    c.NumberOfAngles = 2;
    c.Length = 23.5f;
    c.OslLeg = 5;
    c.BeamLeg = 3.5f;
    c.Thickness = 0.3125f;
    c.SupportGage = 5.5f;
    c.Material = "A36";
    c.Position = "Top";
    c.BeamSide = c.SupportSide = "Bolted";
    c.WebBoltText = c.OslBoltText = Tagged("3/4\"\u00D8 A325-N -STD ");
    RClipWebBolts = Bolts(8, 0.75f, 3, 1.25f, 1.25f);
    RClipOslBolts = Bolts(8, 0.75f, 3, 1.25f, 2.63f);
}

/// PL 8 1/2 x 6 x 1/4 of A36 with three rows of 3/4 in. bolts at 3 in. in
/// two lines 3 1/2 in. apart, edges 1 1/4, 3/16 in. welds, on the side's beam.
inline void EndPlate(bool right, const std::string& position) {
    PlateData& p = right ? RShearEndPlate : LShearEndPlate;
    p.Length = 8.5f;
    p.Width = 6;
    p.Thickness = 0.25f;
    p.InnerGage = 3.5f;
    p.BoltRows = 3;
    p.BoltLines = 2;
    p.BoltText = "3/4\"\u00D8 A325-N -STD ";
    p.Material = "A36";
    p.BeamWeld = 0.1875f;
    p.BoltPosition = position;
    (right ? RShearEndPlateBolts : LShearEndPlateBolts) = Bolts(6, 0.75f, 3, 1.25f, 1.25f);
    (right ? RShearType : LShearType) = "End Plate";
    (right ? RMomentType : LMomentType) = "None";
    (right ? RTobToFirstBolt : LTobToFirstBolt) = 3;
}

/// W18X50s (top at 9.0) on both sides of a support at x 0.
inline void Beams(int16_t code) {
    ConnectionTypeCode = code;
    Section(Column, "W14X90");
    Section(Girder, "W24X76");
    Layout(Column, 0, 0, 40, 0, 0, -40, -40);
    Layout(Girder, 0, 0, 40, 0, 0, -40, -40);
    Column.DrawLength = 30;
    for (const bool right : {true, false}) {
        MemberData& b = right ? RBeam : LBeam;
        Section(b, "W18X50");
        b.DrawLength = 40;
        b.EndOffset = 0.5f;
        Layout(b, right ? 0.5f : -0.5f, 0, right ? 40.0f : -40.0f, 0, 0, -40);
    }
}

/// WT5X22.5 x 8 1/2 of A36, three 3/4 in. stem bolts 1 1/2 in. from the tip
/// and three rows of flange bolts, all at 3 in. with 1 1/4 in. edges, gage
/// 5 1/2, under a W16X50 (setback 1/2, Lh 2 1/2) on a W14X90 flange at x 0,
/// section views at 40, plan at -40; "Top" with 3 in. to the first bolt.
inline void TeeOnColumnFlange() {
    ConnectionTypeCode = kBeamToColumnFlange;
    Section(Column, "W14X90");
    Section(RBeam, "W16X50");
    LBeam.Name = "None";
    Layout(Column, 0, 0, 40, 0, 0, -40, -40);
    Column.DrawLength = 30;
    RBeam.EndOffset = 0.5f;
    RBeam.Lh = 2.5f;
    RBeam.DrawLength = 40;
    Layout(RBeam, 7.5f, 0, 40, 0, 7.5f, -40);
    RShearType = "Tee";
    RMomentType = "None";
    RWebTeeStagger = "None";
    RTobToFirstBolt = 3;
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
    t.StemBoltText = t.FlangeBoltText = "3/4\"\u00D8 A325-N -STD ";
    RWebTeeStemBolts = Bolts(3, 0.75f, 3, 1.25f, 1.5f);
    RWebTeeFlangeBolts = Bolts(3, 0.75f, 3, 1.25f, 1.25f);
}

/// PL 11.5 x 4.5 x 1/4 of A36 with four 3/4 in. bolts at 3 in. in one line,
/// edges 1 1/4 and 1 1/2, 3 in. to the first bolt, under a W16X50 (setback
/// 1/2, Lh 2 1/2) on a W14X90 flange at x 0; section views at 40, plan at
/// -40, the beam's centre line at 0.
inline void SinglePlateOnColumnFlange() {
    ConnectionTypeCode = kBeamToColumnFlange;
    Section(Column, "W14X90");
    Section(RBeam, "W16X50");
    LBeam.Name = "None";
    Layout(Column, 0, 0, 40, 0, 0, -40, -40);
    Column.DrawLength = 30;
    RBeam.EndOffset = 0.5f;
    RBeam.Lh = 2.5f;
    RBeam.Lv = 3;
    RBeam.DrawLength = 40;
    Layout(RBeam, 7.5f, 0, 40, 0, 7.5f, -40);
    RShearType = "Single Plate";
    RMomentType = "None";
    WebPlateCount = 1;
    PlateData& p = RWebPlate;
    p.Length = 11.5f;
    p.Width = 4.5f;
    p.Thickness = 0.25f;
    p.Material = "A36";
    p.BoltedOrWelded = "Bolted";
    p.BoltRows = 4;
    p.BoltLines = 1;
    p.BoltText = "3/4\"\u00D8 A325-N -STD ";
    p.SupportWeld = 0.1875f;
    p.BeamWeld = 0.1875f;
    RShearPlateBolts = Bolts(4, 0.75f, 3, 1.25f, 1.5f);
    RShearPlateBolts.HoleType = "STD ";
}

/// A W18X50 with a moment on a W14X90 web: a 3/8 in. plate 12 deep on the
/// beam web and 15 between the flanges, 7 wide inside and 4.5 outside, two
/// lines of three 3/4 in. bolts at 3.
inline void MomentPlate(bool right, const std::string& moment) {
    Beams(kBeamToColumnWeb);
    MemberData& b = right ? RBeam : LBeam;
    b.Lh = 2;
    b.M = 100;
    b.Layout1 = right ? 7.72f : -7.72f; // the beam end 1/2 in. beyond the plate's step
    (right ? RMomentType : LMomentType) = moment;
    (right ? RShearType : LShearType) = "Single Plate";
    (right ? RMomToWebBotPlate : LMomToWebBotPlate).ExtensionThickness = 0.75f;
    PlateData& p = right ? RWebPlate : LWebPlate;
    p = PlateData{};
    p.Material = "A36";
    p.BoltedOrWelded = "Bolted";
    p.BoltRows = 3;
    p.BoltLines = 2;
    p.Thickness = 0.375f;
    p.BoltText = "3/4\"\u00D8 A325-N -STD ";
    p.SupportWeld = 0.25f;
    p.BeamWeld = 0.25f;
    WebPlateExtData& e = right ? RWebPlateExt : LWebPlateExt;
    e.LengthInBeamWeb = 12;
    e.LengthInColumnWeb = 15;
    e.WidthInsideColumnWeb = 7;
    e.WidthOutsideColumnWeb = 4.5f;
    e.Thickness = 0.375f;
    BoltData q = Bolts(6, 0.75f, 3, 1.5f, 1.5f);
    q.SpacingTrans = 3;
    (right ? RShearPlateBolts : LShearPlateBolts) = q;
    (right ? RWebPlateBeamWeld : LWebPlateBeamWeld) = 0.3125f;
}

/// II.A-12: a W16X50 on a W14X90 web, L6X4X3/4 x 8 with its 4 in. leg out,
/// four 7/8 in. bolts in two rows at 3, gage 5 1/2, top L4X4X1/4 x 6 (both
/// legs 4); column at x 0, section views at +-40, plan at -40.
inline void ExampleIIA12(bool right, const std::string& kind = "Bolted Seat") {
    ConnectionTypeCode = kBeamToColumnWeb;
    Section(Column, "W14X90");
    Layout(Column, 0, 0, 40, 0, 0, -40, -40);
    Column.DrawLength = 30;
    MemberData& b = right ? RBeam : LBeam;
    Section(b, "W16X50");
    b.EndOffset = 0.5f;
    b.DrawLength = 40;
    Layout(b, right ? 0.72f : -0.72f, 0, right ? 40.0f : -40.0f, 0, right ? 0.72f : -0.72f, -40);
    (right ? RShearType : LShearType) = "Seated";
    (right ? RSeatKind : LSeatKind) = kind;
    AngleData& seat = right ? RSeatAngle : LSeatAngle;
    seat.Name = "L6X4X3/4        ";
    seat.t = 0.75f;
    seat.BeamBoltDistance = 2.5f;
    seat.SupportBoltDistance = 2;
    AngleData& top = right ? RTopAngle : LTopAngle;
    top.Name = "L4X4X1/4        ";
    top.t = 0.25f;
    top.BeamBoltDistance = 2.5f;
    top.SupportBoltDistance = 2.5f;
    SeatData& s = right ? RSeat : LSeat;
    s = SeatData{};
    s.SeatLength = 8;
    s.SeatOutstandingLeg = 4;
    s.SeatSupportLeg = 6;
    s.TopAngleLength = 6;
    s.TopAngleBeamLeg = 4;
    s.TopAngleSupportLeg = 4;
    s.BoltLines = 2;
    s.BoltRows = 2;
    s.RowSpacing = 3;
    s.SupportGage = 5.5f;
    s.OuterGage = 3;
    s.BoltDescription = "7/8\"\u00D8 A325-N -STD ";
    s.Material = "A36";
    s.SupportWeld = 0.3125f;
    s.TopAngleSupportWeld = s.TopAngleBeamWeld = 0.25f;
    s.StiffenerKind = "2L";
    s.StiffenerAngleName = "L5X3-1/2X3/8";
    s.StiffenerLength = 8;
    s.StiffenerWidth = 6;
    s.StiffenerThickness = 0.375f;
    s.StiffenerFlangeWidth = 7;
    s.StiffenerFlangeThickness = 0.375f;
    s.SeatPlateLength = 9;
    s.SeatPlateWidth = 7;
    s.SeatPlateThickness = 0.75f;
    AngleData& stiff = right ? RSeatStiffenerAngle : LSeatStiffenerAngle;
    stiff.t = 0.375f;
    stiff.LongLeg = 5;
    (right ? RSeatBolts : LSeatBolts) = Bolts(4, 0.875f, 3, 1.5f, 1.5f);
}

} // namespace drawing_test
