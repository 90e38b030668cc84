// The end plate, flange angle and flange tee joints the moment drawing tests
// draw: members with their drawn layout and the side records as the moment
// designers leave them.
#pragma once

#include "drawings/moment/flange_angles.h"
#include "drawings/moment/flange_tees.h"
#include "drawings/moment/moment_drawings.h"
#include "drawings/moment/moment_end_plate.h"
#include "kernel/design_sides.h"
#include "tests/drawings/shear/drawing_fixture.h"

#include <string>
#include <tuple>
#include <vector>

namespace drawing_test {

/// A W18X50 (top at 0, centre -9) beside a column of the given section at x
/// 0: section views at x +-40, plan at y -40; the beam end at `end`.
inline void BeamAtColumn(const char* column, float end) {
    ConnectionTypeCode = kBeamToColumnFlange;
    Section(Column, column);
    Layout(Column, 0, 0, 40, 0, 0, -40, -40);
    Column.DrawLength = 30;
    Section(RBeam, "W18X50");
    LBeam.Name = "None";
    RBeam.DrawLength = 40;
    Layout(RBeam, end, -9, 40, -9, end, -40);
}

/// II.B-4: a W18X50 on a W14X99 flange with a four-bolt extended end plate
/// PL 7/8 x 7 1/2 x 2'-0 of A36: four 1 in. A325-N bolts at each flange,
/// gage 5 1/2, pf 1 1/2, 3/8 in. fillets to the flanges and near the
/// tension flange (3 1/2 in.), 3/16 in. to the rest of the web.
inline void ExampleIIB4() {
    BeamAtColumn("W14X99", 7.975f);
    RBeam.MomentKind = RMomentType = "End Plate";
    EndPlateData& e = REndPlate;
    e = EndPlateData{};
    e.Material = "A36";
    e.BoltText = " 1\"\u00D8 A325-N -STD ";
    e.Length = 24;
    e.Width = 7.5f;
    e.Thickness = 0.875f;
    e.g = 5.5f;
    e.pf = 1.5f;
    e.sv = 3;
    e.OuterGage = 3;
    e.TensionBolts = 4;
    e.ShearBolts = 0;
    e.FlangeWeld = 0.375f;
    e.WebWeld = 0.1875f;
    e.WebWeldNearFlange = 0.375f;
    e.WebWeldNearFlangeLength = 3.5f;
    e.StiffenerLength = 6;
    e.StiffenerThickness = 0.5f;
    REndPlateBolts = Bolts(8, 1, 3, 1.5f, 1.5f);
    REndPlateWeldType = "F";
}

/// L6X4X3/4 x 8 of A36 top and bottom of a W18X50 (setback 1/2) on a W14X90
/// flange: the 6 in. legs on the beam bolted with two rows of 7/8 in. bolts
/// at 3 in. (1 1/2 in. from the beam end) in two lines 4 in. apart, the
/// 4 in. legs bolted to the column with two bolts 5 1/2 in. apart, 1 1/2 in.
/// from the tip.
inline void FlangeAngleJoint() {
    BeamAtColumn("W14X90", 7.5f);
    RBeam.EndOffset = 0.5f;
    RBeam.MomentKind = RMomentType = "Angles";
    FlangeAngleData& a = RFlangeAngle;
    a = FlangeAngleData{};
    a.AngleName = "L6X4X3/4        ";
    a.Material = "A36";
    a.Thickness = 0.75f;
    a.OslLeg = 4;
    a.BeamLeg = 6;
    a.Length = 8;
    a.BeamSide = a.SupportSide = "Bolted";
    a.BeamBoltText = a.OslBoltText = Tagged("7/8\"\u00D8 A325-N -STD ");
    a.BoltRows = 2;
    a.BoltLines = 2;
    a.g1 = 4;
    a.g2 = 3;
    a.RowSpacing = 3;
    a.OslBoltCount = 2;
    a.SupportGage = 5.5f;
    a.SupportGage2 = 3;
    a.BeamWeld = 0.3125f;
    a.SupportWeld = 0.25f;
    RFlangeAngleBeamBolts = Bolts(8, 0.875f, 3, 1.5f, 1.5f);
    RFlangeAngleBeamBolts.MemberEdgeTrans = 1.5f;
    RFlangeAngleColumnBolts = Bolts(4, 0.875f, 3, 1.5f, 1.5f);
}

/// WT8X28.5 (from W16X57: d 8.22, tw 0.43, bf 7.12, tf 0.715) as row 1 of
/// the tee table, and a tee record of it.
inline void Wt8x28(FlangeTeeData& t) {
    nTees = 1;
    Tees[1].Name = "WT8X28.5";
    Tees[1].BF = 7.12f;
    t = FlangeTeeData{};
    t.TeeIndex = 1;
    t.Name = "WT8X28.5";
    t.Material = "A992";
    t.LengthAtFlange = 8;
    t.LengthAtStemEnd = 6;
    t.d = 8.22f;
    t.tw = 0.43f;
    t.bf = 7.12f;
    t.tf = 0.715f;
    t.StemConnection = "Bolted";
    t.StemBoltRows = 2;
    t.StemBoltLines = 2;
    t.StemRowSpacing = 3;
    t.StemGage = 4;
    t.StemGage1 = 3;
    t.StemBoltText = "3/4\"\u00D8 A325-N -STD ";
    t.FlangeBoltCount = 4;
    t.FlangeGage = 4;
    t.FlangeGage1 = 3;
    t.FlangeRowSpacing = 3;
    t.b = 1.75f;
    t.FlangeBoltText = "7/8\"\u00D8 A325-N -STD ";
    t.StemWeld = 0.3125f;
    t.FlareWeldSize = 0.25f;
}

/// WT8X28.5 tees of A992, 8 in. at the flange and 6 in. at the stem end,
/// top and bottom of a W18X50 (setback 1/2, 1 1/2 in. to the first stem
/// bolt) on a W14X90 flange: two rows of 3/4 in. stem bolts at 3 in., four
/// 7/8 in. flange bolts at a 4 in. gage, 1 3/4 in. from the stem faces.
inline void FlangeTeeJoint() {
    BeamAtColumn("W14X90", 7.5f);
    RBeam.EndOffset = 0.5f;
    RBeam.ef = 1.5f;
    RBeam.MomentKind = RMomentType = "Tee";
    Wt8x28(RTopTee);
    Wt8x28(RBotTee);
    RTeeFlangeBolts = Bolts(4, 0.875f, 3, 1.5f, 1.5f);
    RTeeStemBolts = Bolts(4, 0.75f, 3, 1.5f, 1.5f);
    RightSideActive = -1;
}

/// The right tee joint mirrored onto the left of the column.
inline void TeesToLeft() {
    LBeam = RBeam;
    Layout(LBeam, -7.5f, -9, -40, -9, -7.5f, -40);
    LMomentType = RMomentType;
    LTopTee = RTopTee;
    LBotTee = RBotTee;
    LTeeFlangeBolts = RTeeFlangeBolts;
    LTeeStemBolts = RTeeStemBolts;
    LeftSideActive = -1;
}

/// The right end plate joint mirrored onto the left of the column.
inline void EndPlateToLeft() {
    LBeam = RBeam;
    Layout(LBeam, -MemberElevX(RBeam), -9, -40, -9, -MemberPlanX(RBeam), -40);
    LMomentType = RMomentType;
    LEndPlate = REndPlate;
    LEndPlateBolts = REndPlateBolts;
    LEndPlateWeldType = REndPlateWeldType;
    LEndPlateConnPlateThickness = REndPlateConnPlateThickness;
}

class MomentDrawingTest : public ShearDrawingTest {
  protected:
    void SetUp() override {
        ShearDrawingTest::SetUp();
        RegisterMomentDrawings();
    }
    static int CountText(const std::string& text) {
        int n = 0;
        for (const std::string& t : Texts(Area()))
            n += t == text;
        return n;
    }
    /// Bolt faces of the given radius.
    static int FacesOf(float radius) {
        int n = 0;
        for (const Primitive& p : Of(PrimitiveKind::Circle))
            n += Near(p.radius, radius);
        return n;
    }
    /// The primitives of a drawing as comparable values.
    static std::vector<std::tuple<int, float, float, float, float, std::string>> Picture() {
        std::vector<std::tuple<int, float, float, float, float, std::string>> all;
        for (const Primitive& p : Drawn())
            all.emplace_back(static_cast<int>(p.kind), p.x1, p.y1, p.x2, p.y2, p.text);
        return all;
    }
    static bool TextStarts(const std::string& prefix) {
        for (const std::string& t : Texts(Area()))
            if (t.rfind(prefix, 0) == 0) return true;
        return false;
    }
};

} // namespace drawing_test
