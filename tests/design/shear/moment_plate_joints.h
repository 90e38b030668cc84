// Joints of the single plate with a moment, extended or in a beam splice:
// members, loads, plates and bolts as the windows would leave them.
#pragma once

#include "tests/design/shear/joints.h"

#include "kernel/design_sides.h"

namespace design_test {

/// 3/4 in. A325-N bolts at 3 in., the plate's vertical edge distance
/// edgeTrans, standard holes in the plate (of `material`) and in the beam web.
inline void ThreeQuarterBolts(MemberData& beam, BoltData& bolts, PlateData& plate, float edgeTrans,
                              const char* material, float Fy, float Fu) {
    bolts = Bolts(0.75f, "N ", 3, 1.25f, edgeTrans);
    Plate(plate, material, Fy, Fu, bolts);
    plate.BoltText = kBoltText34;
    WebHoles(beam, bolts);
}

/// W18X50 (A992) on the right of a W14X90 web with flange plates (the
/// plates' thickness given: 3/4 in.), 100 k-ft and 40 kips; an A36 single
/// plate, 3/4 in. A325-N bolts at 3 in., eh 1 1/2, setback 1/2, Lh 2 1/2.
inline void MomentPlateToColumnWeb() {
    ConnectionTypeCode = kBeamToColumnWeb;
    Section(Column, "W14X90", "A992", 50, 65);
    Section(RBeam, "W18X50", "A992", 50, 65);
    LBeam.Name = "None";
    RBeam.V = 40;
    RBeam.M = 100 * MomentUnitFactor;
    RBeam.EndOffset = 0.5f;
    RBeam.Lh = 2.5f;
    RBeam.Lv = 3;
    RShearType = "Single Plate";
    RMomentType = "Flange Plates";
    ThreeQuarterBolts(RBeam, RShearPlateBolts, RWebPlate, 1.5f, "A36", 36, 58);
    RWebPlateCount = 1;
    RMomToWebTopPlate.Thickness = 0.75f;
    RMomToWebBotPlate.Thickness = 0.75f;
}

/// The metric twin: W460X74 on a W360X134 web, 136 kN-m and 178 kN, A36M
/// plate, M20 A325M-N bolts at 75 mm, eh 38, setback 13, Lh 64, flange
/// plates of 19 mm.
inline void MetricMomentPlateToColumnWeb() {
    ConnectionTypeCode = kBeamToColumnWeb;
    Section(Column, "W360X134", "A992M", 345, 450);
    Section(RBeam, "W460X74", "A992M", 345, 450);
    LBeam.Name = "None";
    RBeam.V = 178 * ForceFactor;
    RBeam.M = 136 * MomentUnitFactor;
    RBeam.EndOffset = 13;
    RBeam.Lh = 64;
    RBeam.Lv = 75;
    RShearType = "Single Plate";
    RMomentType = "Flange Plates";
    RShearPlateBolts = Bolts(20, "N ", 75, 32, 38);
    Plate(RWebPlate, "A36M", 250, 400, RShearPlateBolts);
    RWebPlate.BoltText = "M20 A325M-N -STD ";
    WebHoles(RBeam, RShearPlateBolts);
    RWebPlateCount = 1;
    RMomToWebTopPlate.Thickness = 19;
    RMomToWebBotPlate.Thickness = 19;
}

/// A W16X36 (A992) beam on a W14X90 web with an extended plate and no
/// moment, as typed for a Check run: PL 1/2 x 12 of A572 Gr. 50, two lines
/// of four rows of 3/4 in. A325-N bolts at 3 in., lev and leh 1 1/2,
/// setback 1/2, Lh 1 1/2, 5/16 in. welds; shear V.
inline void ExtendedPlateToColumnWebChecked(float V) {
    ConnectionTypeCode = kBeamToColumnWeb;
    DesignMode = "Check";
    Section(Column, "W14X90", "A992", 50, 65);
    Section(RBeam, "W16X36", "A992", 50, 65);
    LBeam.Name = "None";
    RBeam.V = V;
    RBeam.EndOffset = 0.5f;
    RBeam.Lh = 1.5f;
    RBeam.Lv = 3;
    RShearType = "Single Plate";
    RMomentType = "None";
    ThreeQuarterBolts(RBeam, RShearPlateBolts, RWebPlate, 1.5f, "A572-50", 50, 65);
    RShearPlateBolts.EdgeLong = 1.5f;
    RShearPlateBolts.NumberOfBolts = 8;
    PlateData& p = RWebPlate;
    p.BoltRows = 4;
    p.BoltLines = 2;
    p.Length = 12;
    p.Thickness = 0.5f;
    p.Width = 13.5f;
    p.SupportWeld = 0.3125f;
    RWebPlateOptions.Extended = -1;
    RWebPlateCount = 1;
}

/// The metric kin of ExtendedPlateToColumnWebChecked: W410X60 on a W360X134
/// web, PL 12 x 301 of A572M-50, two lines of four M20 A325M-N at 75 mm,
/// edges 38, setback 13, Lh 38, 8 mm welds; shear V.
inline void MetricExtendedPlateToColumnWebChecked(float V) {
    ConnectionTypeCode = kBeamToColumnWeb;
    DesignMode = "Check";
    Section(Column, "W360X134", "A992M", 345, 450);
    Section(RBeam, "W410X60", "A992M", 345, 450);
    LBeam.Name = "None";
    RBeam.V = V;
    RBeam.EndOffset = 13;
    RBeam.Lh = 38;
    RBeam.Lv = 75;
    RShearType = "Single Plate";
    RMomentType = "None";
    RShearPlateBolts = Bolts(20, "N ", 75, 38, 38);
    RShearPlateBolts.NumberOfBolts = 8;
    Plate(RWebPlate, "A572M-50", 345, 450, RShearPlateBolts);
    RWebPlate.BoltText = "M20 A325M-N -STD ";
    WebHoles(RBeam, RShearPlateBolts);
    PlateData& p = RWebPlate;
    p.BoltRows = 4;
    p.BoltLines = 2;
    p.Length = 301;
    p.Thickness = 12;
    p.Width = 340;
    p.SupportWeld = 8;
    RWebPlateOptions.Extended = -1;
    RWebPlateCount = 1;
}

/// Two W18X50 beams spliced by two A36 plates (one each side of the webs),
/// 40 kips, 3/4 in. A325-N bolts at 3 in., eh 1 1/2, half gap 1/4, Lh 1 3/4.
inline void TwoPlateBeamSplice() {
    ConnectionTypeCode = kBeamSplice;
    for (const bool right : {true, false}) {
        MemberData& beam = right ? RBeam : LBeam;
        Section(beam, "W18X50", "A992", 50, 65);
        beam.V = 40;
        beam.EndOffset = 0.25f;
        beam.Lh = 1.75f;
        beam.Lv = 3;
        (right ? RShearType : LShearType) = "Single Plate";
        (right ? RMomentType : LMomentType) = "None";
        ThreeQuarterBolts(beam, right ? RShearPlateBolts : LShearPlateBolts,
                          right ? RWebPlate : LWebPlate, 1.5f, "A36", 36, 58);
        (right ? RWebPlateCount : LWebPlateCount) = 2;
    }
}

/// A W24X68 (right) spliced to a W24X55 (tw 0.415 and 0.395) by one plate of
/// `material` (Fy, Fu), 60 kips, 7/8 in. A325-N bolts at 3 in., lev and leh
/// 1 1/2, half gap 1, Lh 1 1/2; in metric units W610X101 to W610X82, 267
/// kN, M22 A325M-N at 75 mm, edges 38, half gap 25, Lh 38. Edition AISC13,
/// set before the bolts take their strength (7/8 in.: 0.75 x 48 x 0.6013 =
/// 21.65 kips).
inline void OnePlateBeamSplice(const char* material = "A36", float Fy = 36, float Fu = 58) {
    const bool us = Units == "US";
    AiscEdition = "AISC13";
    ConnectionTypeCode = kBeamSplice;
    for (const bool right : {true, false}) {
        MemberData& beam = right ? RBeam : LBeam;
        if (us)
            Section(beam, right ? "W24X68" : "W24X55", "A992", 50, 65);
        else
            Section(beam, right ? "W610X101" : "W610X82", "A992M", 345, 450);
        beam.V = us ? 60 : 267 * ForceFactor;
        beam.EndOffset = us ? 1 : 25;
        beam.Lh = us ? 1.5f : 38;
        beam.Lv = us ? 3 : 75;
        (right ? RShearType : LShearType) = "Single Plate";
        (right ? RMomentType : LMomentType) = "None";
        BoltData& bolts = right ? RShearPlateBolts : LShearPlateBolts;
        bolts = us ? Bolts(0.875f, "N ", 3, 1.5f, 1.5f) : Bolts(22, "N ", 75, 38, 38);
        PlateData& plate = right ? RWebPlate : LWebPlate;
        Plate(plate, material, Fy, Fu, bolts);
        plate.BoltText = us ? kBoltText78 : "M22 A325M-N -STD ";
        WebHoles(beam, bolts);
        (right ? RWebPlateCount : LWebPlateCount) = 1;
    }
}

/// W16X50 on the right of a W14X90 flange with direct welded flanges, 150
/// k-ft and 49.6 kips, an A36 plate, 3/4 in. A325-N bolts at 3 in., eh
/// 1 1/2, setback 1/2, Lh 2 1/2, the AISC method for the eccentricity.
inline void MomentPlateToColumnFlangeAisc() {
    SinglePlateToColumnFlange();
    RBeam.M = 150 * MomentUnitFactor;
    RMomentType = "Direct Welding";
    RWebPlateEccentricityAISC = -1;
}

/// W18X50 on the right of a W21X62 girder web with flange plates, 100 k-ft
/// and 40 kips; setback 3/4 (more than the 1/2 a moment allows), Lh 2; an
/// A36 plate, 3/4 in. A325-N bolts at 3 in., eh 1 1/2.
inline void MomentPlateToGirder() {
    ConnectionTypeCode = kBeamToGirder;
    Section(Girder, "W21X62", "A992", 50, 65);
    Section(RBeam, "W18X50", "A992", 50, 65);
    LBeam.Name = "None";
    RBeam.V = 40;
    RBeam.M = 100 * MomentUnitFactor;
    RBeam.EndOffset = 0.75f;
    RBeam.Lh = 2;
    RBeam.Lv = 3;
    RShearType = "Single Plate";
    RMomentType = "Flange Plates";
    ThreeQuarterBolts(RBeam, RShearPlateBolts, RWebPlate, 1.5f, "A36", 36, 58);
    RWebPlateCount = 1;
}

/// The working records of the right side as the design run loads them for
/// a single plate with a moment.
inline void LoadRightMomentPlateSide() {
    RBeam.MomentKind = RMomentType;
    RBeam.ShearKind = RShearType;
    LoadRightShearSide();
    WebPlateExt = RWebPlateExt;
    WebPlateExtBolts = RWebPlateExtBolts;
    WebPlateStiffener = RWebPlateStiffener;
    WebPlateCount = RWebPlateCount;
    WebPlateEccentricityAISC = RWebPlateEccentricityAISC;
    WebPlateBeamWeld = RWebPlateBeamWeld;
    FShear = RFShear;
    MomToWeb = RMomToWeb;
    MomToWebTopPlate = RMomToWebTopPlate;
    MomToWebBotPlate = RMomToWebBotPlate;
    Fema = RFema;
    RightSideActive = -1;
}

} // namespace design_test
