// The flange plate joints the moment designer tests and the benchmark use:
// members, loads, plates and bolts as the windows would leave them, and the
// side copies the design run loads and stores around a moment designer.
#pragma once

#include "tests/design/shear/design_fixture.h"

namespace design_test {

/// The beam and column of AISC Design Examples II.B-1 and II.B-2: a W18X50
/// (A992) on the right of a W14X99 flange, 252 kip-ft, setback 1/2 in.,
/// A36 flange plates, E70XX; the plates as `fastening` ("Bolted" or
/// "Welded"), fully restrained. Bolted plates: 7/8 in. A325-N in standard
/// holes, two lines at a 4 in. gage, 3 in. spacing, 1 1/2 in. to the plate
/// end and the plate edge, 1 1/2 in. from the beam end.
inline void FlangePlatesToColumnFlange(const std::string& fastening) {
    ConnectionTypeCode = kBeamToColumnFlange;
    Section(Column, "W14X99", "A992", 50, 65);
    Section(RBeam, "W18X50", "A992", 50, 65);
    LBeam.Name = "None";
    RBeam.M = 252 * 12;
    RBeam.EndOffset = 0.5f;
    RBeam.ef = 1.5f;
    RMomentType = "Flange Plates";
    RBeam.MomentKind = "Flange Plates";
    RFlangePlatePR = -1;
    for (PlateData* p : {&RTopPlate, &RBotPlate}) {
        p->Material = "A36";
        p->Fy = 36;
        p->Fu = 58;
        p->BoltedOrWelded = fastening;
        p->SupportWeldType = "FF";
    }
    if (fastening != "Bolted") return;
    RTopPlateBolts = Bolts(0.875f, "N ", 3, 1.5f, 1.5f);
    RBotPlateBolts = RTopPlateBolts;
    for (PlateData* p : {&RTopPlate, &RBotPlate}) {
        Plate(*p, "A36", 36, 58, RTopPlateBolts);
        p->BoltText = kBoltText78;
        p->BoltLines = 2;
        p->InnerGage = 4;
    }
    RBeam.FlangeHoleTrans = RBeam.FlangeHoleLong = RTopPlateBolts.StdHole;
}

/// The same beam on an HSS14X14X1/2 column (A500 grade B, 46 and 58 ksi,
/// design wall 0.465 in.), the bottom plate welded 11 1/2 in. to each wall.
inline void FlangePlatesToHss(const std::string& fastening) {
    FlangePlatesToColumnFlange(fastening);
    ConnectionTypeCode = kBeamToHssColumn;
    HssColumn = -1;
    Column = MemberData{};
    Column.Name = "HSS14X14X1/2";
    Column.Material = "A500-B-46";
    Column.Fy = 46;
    Column.Fu = 58;
    Column.d = Column.BF = 14;
    Column.tf = Column.tw = 0.465f;
    RBotPlateLw = 11.5f;
}

/// A beam splice (ConnectionTypeCode 4) of two `beamName` (A992): 252 kip-ft on
/// the right, 200 on the left, setback 1/2 in. each, A36 plates as
/// `fastening` ("Bolted" or "Welded") on both beams, E70XX, level tops.
/// Bolted plates: 7/8 in. A325-N in standard holes, two lines at a 4 in.
/// gage, 3 in. spacing, 1 1/2 in. to the plate end and the plate edge, 1 1/2
/// in. from the beam ends.
inline void SpliceOfTwoBeams(const std::string& beamName, const std::string& fastening) {
    ConnectionTypeCode = kBeamSplice;
    RMomentType = LMomentType = "Flange Plates";
    RShearType = LShearType = "Single Plate";
    const BoltData bolts = Bolts(0.875f, "N ", 3, 1.5f, 1.5f);
    for (const bool right : {true, false}) {
        MemberData& beam = right ? RBeam : LBeam;
        Section(beam, beamName, "A992", 50, 65);
        beam.M = (right ? 252.0f : 200.0f) * 12;
        beam.EndOffset = 0.5f;
        beam.ef = 1.5f;
        beam.MomentKind = "Flange Plates";
        beam.TopLevel = 0;
        beam.FlangeHoleTrans = beam.FlangeHoleLong = bolts.StdHole;
        PlateData* plates[] = {right ? &RSpliceTopPlate : &LSpliceTopPlate,
                               right ? &RSpliceBotPlate : &LSpliceBotPlate};
        for (PlateData* p : plates) {
            Plate(*p, "A36", 36, 58, bolts);
            p->BoltedOrWelded = fastening;
            if (fastening == "Bolted") {
                p->BoltText = kBoltText78;
                p->BoltLines = 2;
                p->InnerGage = 4;
            }
        }
        (right ? RSpliceTopBolts : LSpliceTopBolts) = bolts;
        (right ? RSpliceBotBolts : LSpliceBotBolts) = bolts;
    }
}

/// The W18X50 splice of Example II.B-1's beams.
inline void SpliceOfTwoW18X50(const std::string& fastening) {
    SpliceOfTwoBeams("W18X50", fastening);
}

/// The two W18X50 of SpliceOfTwoW18X50 framing into a W24X68 girder
/// (ConnectionTypeCode 3), both coped at the top.
inline void GirderWithTwoW18X50(const std::string& fastening) {
    SpliceOfTwoW18X50(fastening);
    ConnectionTypeCode = kBeamToGirder;
    Section(Girder, "W24X68", "A992", 50, 65);
    RBeam.TopCope = LBeam.TopCope = -1;
    RBeam.DT = LBeam.DT = 2;
    RBeam.LT = LBeam.LT = 6;
}

/// The working records of the right side as the design run loads them for
/// flange plates to a column.
inline void LoadRightFlangePlates() {
    Beam = RBeam;
    Beam.MomentKind = RMomentType;
    TopPlate = RTopPlate;
    BotPlate = RBotPlate;
    TopPlateBolts = RTopPlateBolts;
    BotPlateBolts = RBotPlateBolts;
    FlangePlatePR = RFlangePlatePR;
    TopPlateWs = RTopPlateWs;
    BotPlateWs = RBotPlateWs;
    TopPlateLw = RTopPlateLw;
    BotPlateLw = RBotPlateLw;
    HssPlateValueA = RHssPlateValueA;
    TopOfColumnDistance = RTopOfColumnDistance;
    SideName = "Right";
    SideBeamLabel = "Right Side Beam";
}

/// What the design run copies back to the right side.
inline void StoreRightFlangePlates() {
    RBeam = Beam;
    RTopPlate = TopPlate;
    RBotPlate = BotPlate;
    RTopPlateBolts = TopPlateBolts;
    RBotPlateBolts = BotPlateBolts;
    RTopPlateWs = TopPlateWs;
    RBotPlateWs = BotPlateWs;
    RTopPlateLw = TopPlateLw;
    RBotPlateLw = BotPlateLw;
    RHssPlateValueA = HssPlateValueA;
}

/// The texts of the report's heading list after "Scan NGs".
inline std::vector<std::string> Headings() {
    std::vector<std::string> h;
    for (int16_t i = 1; i < Report().HeadingList.ListCount(); ++i)
        h.push_back(Report().HeadingList.List(i));
    return h;
}

} // namespace design_test
