// The moment tee and flange angle joints of the tests: members, loads, the
// tees and angles with their bolts as the windows would leave them, small
// tables cut from the loaded ones, and the working records loaded as the
// design run loads them.
#pragma once

#include "tests/design/moment/moment_joints.h"
#include "tests/design/shear/tee_joints.h"

#include "kernel/helpers.h"
#include "model/shape_tables.h"
#include "records/moment_records.h"

#include <initializer_list>
#include <string>

namespace design_test {

/// The session of the method and units, edition AISC13.
inline void UseAisc13(const std::string& spec, const std::string& units) {
    Spec = spec;
    Units = units;
    AiscEdition = "AISC13";
    Conversions();
}

/// A tee table of the named rows of the loaded one, in the order given.
inline void TeeTableOf(std::initializer_list<const char*> names) {
    std::vector<ShapeData> rows;
    for (const char* name : names)
        rows.push_back(Tees[TeeRowOf(name)]);
    nTees = static_cast<int16_t>(rows.size());
    for (int16_t i = 1; i <= nTees; ++i)
        Tees[i] = rows[i - 1];
}

/// The angle table of the build, unsorted, or a table of the named rows of it.
inline void LoadAngles() {
    nAngles = 0;
    ReadAngleFile(platform::JoinPath(platform::DataFolder(),
                                     Units == "US" ? "Angles.txt" : "A-Metric Angles.txt"));
}

inline int16_t AngleRowOf(const std::string& name) {
    for (int16_t i = 1; i <= nAngles; ++i)
        if (TrimRight(Angles[i].Name) == name) return i;
    ADD_FAILURE() << "no angle " << name;
    return 0;
}

inline void AngleTableOf(std::initializer_list<const char*> names) {
    LoadAngles();
    std::vector<AngleData> rows;
    for (const char* name : names)
        rows.push_back(Angles[AngleRowOf(name)]);
    nAngles = static_cast<int16_t>(rows.size());
    for (int16_t i = 1; i <= nAngles; ++i)
        Angles[i] = rows[i - 1];
}

/// The drawn levels of a beam of depth d with its top at `top` whose shear
/// connection ends `clear` below the top flange and above the bottom flange.
inline void DrawnLevels(MemberData& beam, float top, float clear) {
    beam.TopLevel = top;
    beam.WebConnTop = top - clear;
    beam.WebConnBottom = top - beam.d + clear;
}

/// The tee hanger of the published prying example as a moment tee: WT8X28.5
/// of A992 on the right of a W24X94 column flange, 8 in. long with four 3/4
/// in. A325-N flange bolts on a 5 1/2 in. gage, b 1.79, el 1 1/4, flange edge
/// 1 1/2; W18X50 beam with M in k-in.; the stem bolted by 3 x 2 bolts at 2
/// 1/2 in., 3 1/2 in. gage, setback 1/2, ef 1 1/4 (Check mode). The shear
/// connection ends 4 1/2 in. inside each flange.
inline void TeeOnColumnFlange(float M) {
    ConnectionTypeCode = kBeamToColumnFlange;
    DesignMode = "Check";
    Section(Column, "W24X94", "A992", 50, 65);
    Section(RBeam, "W18X50", "A992", 50, 65);
    LBeam.Name = "None";
    RBeam.M = M;
    RBeam.EndOffset = 0.5f;
    RBeam.ef = 1.25f;
    DrawnLevels(RBeam, RBeam.d, 4.5f);
    RShearType = "None";
    RMomentType = "Tee";
    RTeeFlangeBolts = Bolts(0.75f, "N ", 3, 1.25f, 1.5f);
    RTeeStemBolts = Bolts(0.75f, "N ", 2.5f, 1.5f, 2.0f);
    FlangeTeeData& t = RTopTee;
    t = FlangeTeeData{};
    t.TeeIndex = TeeRowOf("WT8X28.5");
    t.Name = "WT8X28.5";
    t.Material = "A992";
    t.Fy = 50;
    t.Fu = 65;
    t.FlangeBoltText = kBoltText34;
    t.StemBoltText = kBoltText34;
    t.LengthAtFlange = 8;
    t.LengthAtStemEnd = 8;
    t.FlangeBoltCount = 4;
    t.FlangeGage = 5.5f;
    t.FlangeEdge = 1.5f;
    t.b = 1.79f;
    t.StemBoltRows = 3;
    t.StemBoltLines = 2;
    t.StemGage = 3.5f;
    t.StemEdge = 1.25f;
    t.StemEndDistance = 1.5f;
    t.StemRowSpacing = 2.5f;
    t.StemConnection = "Bolted";
    t.StemHoleLateral = t.StemHoleLongitudinal = RTeeStemBolts.StdHole;
    t.FlangeHoleHorizontal = t.FlangeHoleVertical = RTeeFlangeBolts.StdHole;
    RBotTee = t;
    RBeam.FlangeHoleTrans = RBeam.FlangeHoleLong = RTeeStemBolts.StdHole;
    RMomentSupportHoles = {RTeeFlangeBolts.StdHole, RTeeFlangeBolts.StdHole};
}

/// The working records of the right side as the design run loads them for
/// moment tees.
inline void LoadRightTeeMoment() {
    Beam = RBeam;
    Beam.MomentKind = "Tee";
    Beam.ShearKind = RShearType;
    FlangeTee = RTopTee;
    TopTee = RTopTee;
    BotTee = RBotTee;
    TeeFlangeBolts = RTeeFlangeBolts;
    TeeStemBolts = RTeeStemBolts;
    FlangeTeeEndOffset = RBeam.EndOffset;
    SupportHoles = RMomentSupportHoles;
    SideName = "Right";
    SideBeamLabel = "Right Side Beam";
}

/// HSS12X12X1/2 (wall 0.465) of Fy 50 under the axial load P.
inline void Hss12Column(float P) {
    ConnectionTypeCode = kBeamToHssColumn;
    HssColumn = -1;
    Column = MemberData{};
    Column.Name = "HSS12X12X1/2";
    Column.Material = "A500-C";
    Column.Fy = 50;
    Column.Fu = 62;
    Column.d = Column.BF = 12;
    Column.tw = Column.tf = 0.465f;
    Column.A = 20.9f;
    Column.p = P;
}

/// Flange angles of A36 on the right of a W14X90 column flange for a W18X50
/// beam under M (k-in.): both legs bolted with 3/4 in. A325-N bolts, two in a
/// row at g1 3 1/2, spacings 3, the beam bolts 1 1/2 in. from the toe of the
/// leg, two support bolts on the column's gage; setback 1/2, ef 1 1/2
/// (Design mode).
inline void AnglesOnColumnFlange(float M) {
    ConnectionTypeCode = kBeamToColumnFlange;
    DesignMode = "Design";
    Section(Column, "W14X90", "A992", 50, 65);
    Section(RBeam, "W18X50", "A992", 50, 65);
    LBeam.Name = "None";
    RBeam.M = M;
    RBeam.EndOffset = 0.5f;
    RBeam.ef = 1.5f;
    RShearType = "None";
    RMomentType = "Angles";
    RFlangeAngleBeamBolts = Bolts(0.75f, "N ", 3, 1.25f, 1.5f);
    RFlangeAngleColumnBolts = Bolts(0.75f, "N ", 3, 1.25f, 1.5f);
    FlangeAngleData& a = RFlangeAngle;
    a = FlangeAngleData{};
    a.Material = "A36";
    a.Fy = 36;
    a.Fu = 58;
    a.BeamSide = "Bolted";
    a.SupportSide = "Bolted";
    a.OslBoltText.value = std::string(kBoltText34);
    a.BeamBoltText.value = std::string(kBoltText34);
    a.OslBoltCount = 2;
    a.BoltRows = 1;
    a.BoltLines = 2;
    a.g1 = 3.5f;
    a.RowSpacing = 3;
    a.BeamLegHoleTransverse = a.BeamLegHoleLongitudinal = RFlangeAngleBeamBolts.StdHole;
    a.OslHoleVertical = a.OslHoleHorizontal = RFlangeAngleColumnBolts.StdHole;
    RBeam.FlangeHoleTrans = RBeam.FlangeHoleLong = RFlangeAngleBeamBolts.StdHole;
    RMomentSupportHoles = {RFlangeAngleColumnBolts.StdHole, RFlangeAngleColumnBolts.StdHole};
}

/// The working records of the right side as the design run loads them for
/// flange angles.
inline void LoadRightAngles() {
    Beam = RBeam;
    Beam.MomentKind = "Angles";
    Beam.ShearKind = RShearType;
    FlangeAngle = RFlangeAngle;
    FlangeAngleBeamBolts = RFlangeAngleBeamBolts;
    FlangeAngleColumnBolts = RFlangeAngleColumnBolts;
    SupportHoles = RMomentSupportHoles;
    SideName = "Right";
    SideBeamLabel = "Right Side Beam";
}

} // namespace design_test
