// The joints the design run tests and the benchmark design: members, loads,
// carriers and details as the windows would leave them.
#pragma once

#include "tests/design/shear/design_fixture.h"

namespace design_test {

/// 3/4 in. A325-N bolts as the bolt box writes them.
inline const char* kBoltText34 = "3/4\"\u00D8 A325-N -STD ";

/// W16X50 beam on the right of a W14X90 column flange, 49.6 kips, a single
/// plate of A36 with 3/4 in. A325-N bolts at 3 in., Lev 1 1/4, Leh 1 1/2,
/// setback 1/2, Lh 2 1/2, E70XX, beam not laterally supported. The drawn
/// levels are set as a drawing would leave them: beam centre line at 0, the
/// plate centred on it.
inline void SinglePlateToColumnFlange() {
    ConnectionTypeCode = kBeamToColumnFlange;
    Section(Column, "W14X90", "A992", 50, 65);
    Section(RBeam, "W16X50", "A992", 50, 65);
    LBeam.Name = "None";
    RBeam.V = 49.6f;
    RBeam.EndOffset = 0.5f;
    RBeam.Lh = 2.5f;
    RBeam.Lv = 3;
    RBeam.Layout2 = 0;
    RShearType = "Single Plate";
    RMomentType = "None";
    RShearPlateBolts = Bolts(0.75f, "N ", 3, 1.25f, 1.5f);
    Plate(RWebPlate, "A36", 36, 58, RShearPlateBolts);
    RWebPlate.BoltText = kBoltText34;
    RWebPlate.DrawY1 = 0;
    WebHoles(RBeam, RShearPlateBolts);
    RWebPlateCount = 1;
    BeamLaterallySupported = 0;
}

/// The metric twin of SinglePlateToColumnFlange: W410X75 on a W360X134 flange,
/// 220 kN, M20 A325M-N bolts at 75 mm, Lev and Leh 38, setback 13, Lh 64,
/// A36M plate, E48XX.
inline void MetricSinglePlateToColumnFlange() {
    ConnectionTypeCode = kBeamToColumnFlange;
    Section(Column, "W360X134", "A992M", 345, 450);
    Section(RBeam, "W410X75", "A992M", 345, 450);
    LBeam.Name = "None";
    RBeam.V = 220 * ForceFactor;
    RBeam.EndOffset = 13;
    RBeam.Lh = 64;
    RBeam.Lv = 75;
    RShearType = "Single Plate";
    RMomentType = "None";
    RShearPlateBolts = Bolts(20, "N ", 75, 38, 38);
    Plate(RWebPlate, "A36M", 250, 400, RShearPlateBolts);
    RWebPlate.BoltText = "M20 A325M-N -STD ";
    WebHoles(RBeam, RShearPlateBolts);
    RWebPlateCount = 1;
    BeamLaterallySupported = 0;
}

/// A W18X50 coped 2 in. deep and 4 in. long at the top, on the web of a
/// W21X62 girder, with a typed shear end plate PL 1/4 x 6 x 8 1/2 of grade
/// 50: six 3/4 in. A325-N bolts in two lines at a 3 1/2 in. gage, 3 in.
/// spacing, 1 1/4 in. edges, 3/16 in. welds; shear V (Check mode).
inline void EndPlateToGirderWeb(float V) {
    ConnectionTypeCode = kBeamToGirder;
    DesignMode = "Check";
    Section(Girder, "W21X62", "A992", 50, 65);
    Section(RBeam, "W18X50", "A992", 50, 65);
    LBeam.Name = "None";
    RBeam.V = V;
    RBeam.TopCope = -1;
    RBeam.DT = 2;
    RBeam.LT = 4;
    RBeam.EndOffset = 0.25f;
    RBeam.Lh = 1.75f;
    RBeam.Lv = 3;
    RShearType = "End Plate";
    RMomentType = "None";
    RShearEndPlateBolts = Bolts(0.75f, "N ", 3, 1.25f, 1.25f);
    RShearEndPlateBolts.NumberOfBolts = 6;
    PlateData& p = RShearEndPlate;
    Plate(p, "A572-50", 50, 65, RShearEndPlateBolts);
    p.BoltText = kBoltText34;
    p.Width = 6;
    p.Length = 8.5f;
    p.Thickness = 0.25f;
    p.BoltRows = 3;
    p.BoltLines = 2;
    p.InnerGage = 3.5f;
    p.BeamWeld = 0.1875f;
    RShearSupportHoles = {RShearEndPlateBolts.StdHole, RShearEndPlateBolts.StdHole};
}

/// Shear end plates on both sides of a W14X90 column web: W16X50 beams, the
/// right one coped 1 1/2 in. deep, 4 in. long at the top, 60 and 40 kips,
/// A36 plates with 3/4 in. A325-N bolts in two lines at 3 1/2 in., 3 in.
/// spacing, 1 1/4 in. edges (Design mode).
inline void EndPlatesOnColumnWeb() {
    ConnectionTypeCode = kBeamToColumnWeb;
    Section(Column, "W14X90", "A992", 50, 65);
    for (const bool right : {true, false}) {
        MemberData& beam = right ? RBeam : LBeam;
        Section(beam, "W16X50", "A992", 50, 65);
        beam.V = right ? 60.0f : 40.0f;
        beam.EndOffset = 0.25f;
        beam.Lh = 1.75f;
        beam.Lv = 3;
        (right ? RShearType : LShearType) = "End Plate";
        (right ? RMomentType : LMomentType) = "None";
        BoltData& bolts = right ? RShearEndPlateBolts : LShearEndPlateBolts;
        bolts = Bolts(0.75f, "N ", 3, 1.25f, 1.25f);
        bolts.NumberOfBolts = 6;
        PlateData& p = right ? RShearEndPlate : LShearEndPlate;
        Plate(p, "A36", 36, 58, bolts);
        p.BoltText = kBoltText34;
        p.BoltLines = 2;
        p.InnerGage = 3.5f;
        (right ? RShearSupportHoles : LShearSupportHoles) = {bolts.StdHole, bolts.StdHole};
    }
    RBeam.TopCope = -1;
    RBeam.DT = 1.5f;
    RBeam.LT = 4;
}

} // namespace design_test

namespace design_test {

/// The working records of the right side as the design run loads them for
/// a shear end plate or a single plate.
inline void LoadRightShearSide() {
    Beam = RBeam;
    ShearEndPlate = RShearEndPlate;
    ShearEndPlateBolts = RShearEndPlateBolts;
    WebPlate = RWebPlate;
    ShearPlateBolts = RShearPlateBolts;
    WebPlateOptions = RWebPlateOptions;
    SupportHoles = RShearSupportHoles;
    SideName = "Right";
    SideBeamLabel = "Right Side Beam";
}

} // namespace design_test
