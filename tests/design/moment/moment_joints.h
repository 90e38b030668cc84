// The moment joints the moment designers' tests design: members, loads,
// carriers and plates as the windows would leave them, the working records
// of the right side as the design run loads them, and the reading of values
// from report lines.
#pragma once

#include "tests/design/shear/design_fixture.h"

#include <limits>
#include <string>
#include <vector>

namespace design_test {

/// The number after the last "= " of a line up to its verdict word (" >_ ",
/// " << ", or the line's end): the capacity of a verdict line or the value
/// of a result line.
inline float ValueOf(const std::string& line) {
    std::size_t end = line.find(" >_ ");
    if (end == std::string::npos) end = line.find(" << ");
    if (end == std::string::npos) end = line.size();
    const std::size_t eq = line.rfind("= ", end);
    if (eq == std::string::npos) return std::numeric_limits<float>::quiet_NaN();
    return std::stof(line.substr(eq + 2, end - eq - 2));
}

inline bool Has(const std::vector<std::string>& lines, const std::string& start) {
    return !LineStarting(lines, start).empty();
}

/// The working records of the right side of a moment connection to a
/// column, as the design run loads them before the moment dispatcher.
inline void LoadRightMomentSide() {
    Beam = RBeam;
    MomToWeb = RMomToWeb;
    MomToWebTopPlate = RMomToWebTopPlate;
    MomToWebBotPlate = RMomToWebBotPlate;
    MomToWebBolts = RMomToWebBolts;
    MomToWebW1CJP = RMomToWebW1CJP;
    MomToWebW2CJP = RMomToWebW2CJP;
    MomToWebKeepWeldType = RMomToWebKeepWeldType;
    FShear = RFShear;
    TopOfColumnDistance = RTopOfColumnDistance;
    SideName = "Right";
    SideBeamLabel = "Right Side Beam";
}

/// A beam of the right side with a moment connection of `kind` and no left
/// beam.
inline void RightMomentBeam(const std::string& beam, const std::string& kind, float M) {
    Section(RBeam, beam, "A992", 50, 65);
    LBeam.Name = "None";
    RBeam.M = M;
    RBeam.V = 0;
    RBeam.MomentKind = kind;
    RMomentType = kind;
}

/// AISC Design Example II.B-3: a W18X50 of A992 with its flanges groove
/// welded to the flange of a W14X99, Mu 252 kip-ft (3024 k-in.), setback
/// 1/2 in., E70XX.
inline void DirectlyWeldedToColumnFlange(float M = 3024) {
    ConnectionTypeCode = kBeamToColumnFlange;
    Section(Column, "W14X99", "A992", 50, 65);
    RightMomentBeam("W18X50", "Direct Welding", M);
    RBeam.EndOffset = 0.5f;
}

/// A beam directly welded to the 12 in. face of an HSS12X12X1/2 (design
/// wall 0.465 in., A 20.9 in^2, Fy 50 ksi) carrying `P` kips, M 1200 k-in.
inline void DirectlyWeldedToHss(const std::string& beam, float P) {
    ConnectionTypeCode = kBeamToHssColumn;
    HssColumn = -1;
    Column = MemberData{};
    Column.Name = "HSS12X12X1/2";
    Column.Material = "A500-B";
    Column.d = Column.BF = 12;
    Column.tf = Column.tw = 0.465f;
    Column.A = 20.9f;
    Column.Fy = 50;
    Column.Fu = 62;
    Column.p = P;
    RightMomentBeam(beam, "Direct Welding", 1200);
    RBeam.EndOffset = 0.25f;
}

/// Flange extension plates of A36 on the web of a W14X90 of A992 (bf 14.5,
/// tw 0.440, tf 0.710, k1 1 7/16, T 10), Configuration `config`, a = 1.5
/// in., F_Shear 10 kips from the single plate, for a W18X50 with M 2400
/// k-in., E70XX.
inline void ExtensionPlatesOnColumnWeb(int16_t config = 6) {
    ConnectionTypeCode = kBeamToColumnWeb;
    Section(Column, "W14X90", "A992", 50, 65);
    RightMomentBeam("W18X50", "Direct Welding", 2400);
    RBeam.EndOffset = 0.5f;
    for (MomentToWebData* r : {&RMomToWeb, &RMomToWebTopPlate, &RMomToWebBotPlate}) {
        r->Configuration = config;
        r->Material = "A36";
        r->Fy = 36;
        r->Fu = 58;
        r->a = 1.5f;
    }
    RFShear = 10;
}

/// The metric twin of ExtensionPlatesOnColumnWeb: a W460X74 on the web of a
/// W360X134 (A992M), A36M plates (250 / 400 N/mm^2), a = 38 mm, F_Shear
/// 44,500 N, M 271 kN-m, E48XX.
inline void MetricExtensionPlatesOnColumnWeb() {
    ConnectionTypeCode = kBeamToColumnWeb;
    Section(Column, "W360X134", "A992M", 345, 450);
    Section(RBeam, "W460X74", "A992M", 345, 450);
    LBeam.Name = "None";
    RBeam.M = 271e6f;
    RBeam.MomentKind = RMomentType = "Direct Welding";
    RBeam.EndOffset = 13;
    for (MomentToWebData* r : {&RMomToWeb, &RMomToWebTopPlate, &RMomToWebBotPlate}) {
        r->Configuration = 6;
        r->Material = "A36M";
        r->Fy = 250;
        r->Fu = 400;
        r->a = 38;
    }
    RFShear = 44500;
}

/// AISC Design Example II.B-1 (v13.0, AISC 360-05) on a column web: a
/// W18X50 of A992 with Mu 252 kip-ft (3024 k-in.), Vu 42, to the web of a
/// W14X99, flange plates of A36 bolted to the beam with 7/8 in. A325-N
/// bolts in standard holes, Configuration `config`, one beam, g 4, et = el
/// = ef = 1.5, s 3, setback 1/2, F_Shear 0, E70XX. The bolts' strength is
/// the edition's: call it under AISC13 for 21.65 kips.
inline void FlangePlatesOnColumnWeb(int16_t config = 0) {
    ConnectionTypeCode = kBeamToColumnWeb;
    Section(Column, "W14X99", "A992", 50, 65);
    RightMomentBeam("W18X50", "Flange Plates", 3024);
    RBeam.V = 42;
    RBeam.EndOffset = 0.5f;
    RBeam.ef = 1.5f;
    RMomToWebBolts = Bolts(0.875f, "N ", 3, 1.5f, 1.5f);
    RMomToWebBolts.MemberEdgeTrans = 1.5f;
    RBeam.FlangeHoleTrans = RBeam.FlangeHoleLong = RMomToWebBolts.StdHole;
    for (MomentToWebData* r : {&RMomToWeb, &RMomToWebTopPlate, &RMomToWebBotPlate}) {
        r->Configuration = config;
        r->Material = "A36";
        r->Fy = 36;
        r->Fu = 58;
        r->HoleLateral = r->HoleLongitudinal = RMomToWebBolts.StdHole;
        r->BoltText = kBoltText78;
        r->g = 4;
        r->et = r->el = r->eb = 1.5f;
        r->s = 3;
        r->a = 1.5f;
        r->BoltRows = 2;
        r->BoltLines = 2;
    }
    RFShear = 0;
}

/// The metric twin of FlangePlatesOnColumnWeb: a W460X74 (A992M) with 342
/// kN-m on the web of a W360X147, A36M plates, M22 A325M-N bolts at 75 mm,
/// g 100, et = el = ef = 38, setback 13, E48XX.
inline void MetricFlangePlatesOnColumnWeb() {
    ConnectionTypeCode = kBeamToColumnWeb;
    Section(Column, "W360X147", "A992M", 345, 450);
    Section(RBeam, "W460X74", "A992M", 345, 450);
    LBeam.Name = "None";
    RBeam.M = 342e6f;
    RBeam.V = 187e3f;
    RBeam.MomentKind = RMomentType = "Flange Plates";
    RBeam.EndOffset = 13;
    RBeam.ef = 38;
    RMomToWebBolts = Bolts(22, "N ", 75, 38, 38);
    RMomToWebBolts.MemberEdgeTrans = 38;
    RBeam.FlangeHoleTrans = RBeam.FlangeHoleLong = RMomToWebBolts.StdHole;
    for (MomentToWebData* r : {&RMomToWeb, &RMomToWebTopPlate, &RMomToWebBotPlate}) {
        r->Configuration = 0;
        r->Material = "A36M";
        r->Fy = 250;
        r->Fu = 400;
        r->HoleLateral = r->HoleLongitudinal = RMomToWebBolts.StdHole;
        r->BoltText = "M22 A325M-N -STD ";
        r->g = 100;
        r->et = r->el = r->eb = 38;
        r->s = 75;
        r->a = 38;
        r->BoltRows = 2;
        r->BoltLines = 2;
    }
    RFShear = 0;
}

} // namespace design_test
