// The HSS brace the HSS connection tests design: an HSS6X6X1/2 of A500-B
// (Fy 46, Fu 58, wall 0.465 in.) as the upper right brace at 45 degrees,
// T = C = 150 kips, a 1/2 in. A36 gusset, E70 electrode, and for the splice
// plate design an A36 plate with 7/8 in. A325-N bolts in 15/16 in. holes at
// 3 in., 1.5 in. ends, 1.25 in. minimum edge and a 2 in. gap.
#pragma once

#include "brace/records/bolt_record.h"
#include "brace/records/brace_end_state.h"
#include "brace/records/connectors.h"
#include "brace/records/electrode.h"
#include "brace/records/gusset.h"
#include "brace/records/members.h"
#include "brace/windows/angles_and_plates.h"
#include "tests/brace/kernel/strength_fixture.h"

#include <cmath>
#include <string>

namespace hss_brace_test {

class HSSBraceTest : public brace_strength_test::StrengthTest {
  protected:
    void SetUp() override {
        StrengthTest::SetUp();
        brace::Pi = 3.14159265f;
        brace::DegToRad = brace::Pi / 180;
        auto& list = brace::AnglesAndPlates().ComponentList;
        list.Clear();
        for (const char* name : {"Right Side Beam", "Left Side Beam", "Upper Right Brace",
                                 "Lower Right Brace", "Upper Left Brace", "Lower Left Brace"})
            list.AddItem(name);
        SlottedBrace();
    }

    /// Brace 3 as the fixture's slotted HSS.
    static void SlottedBrace() {
        brace::MemberRecord& b = brace::member[3];
        b.Section = "HSS6X6X1/2";
        b.Material = "A500-B";
        b.Fy = 46;
        b.Fu = 58;
        b.Angle = 45;
        b.WorkPointX = b.WorkPointY = 0;
        brace::SectionRecord& s = brace::MemberSection[3];
        s = brace::SectionRecord{};
        s.Name = b.Section;
        s.A = 9.74f;
        s.d = s.BF = 6;
        s.tf = s.tw = 0.465f;
        brace::SectionType[3] = 4;
        brace::HSSSplicePlateOn[3] = 0;
        brace::MemberForces[3] = brace::MemberForcesRecord{};
        brace::MemberForces[3].Tension = brace::MemberForces[3].Compression = 150;
        brace::GussetRecord& g = brace::GussetData[3];
        g.Thickness = 0.5f;
        g.Material = "A36";
        g.Fy = 36;
        g.Fu = 58;
        g.BraceGap = 0;
        g.WpToGap = 20;
        brace::WebPlateData[3] = brace::WebPlateRecord{};
        brace::WebPlateRecord& p = brace::WebPlateData[3];
        p.Material = "A36";
        p.Fy = 36;
        p.Fu = 58;
        p.WebSideHoleAlong = p.WebSideHoleAcross = 0.9375f;
        p.GussetSideHoleAlong = p.GussetSideHoleAcross = 0.9375f;
        brace::BraceWelds[3] = brace::BraceWeldRecord{};
        brace::ElectrodeStrength = 70;
    }

    /// Brace 3 joined by the fixture's splice plate, 2 in. from the gusset.
    static void SplicePlateBrace() {
        brace::HSSSplicePlateOn[3] = -1;
        brace::GussetData[3].BraceGap = 2;
        brace::GussetData[3].BoltEdgeDistance = 1.5f;
        brace::WebPlateData[3].Bolts = platform::Variant{std::string("7/8\" A325-N")};
        brace::BoltRecord& b = brace::ConnectionBolts[7];
        b = brace::BoltRecord{};
        b.Diameter = 0.875f;
        b.ConnectionType = "N ";
        b.HoleType = "STD ";
        b.Grade = "A325";
        b.ShearStrength = 21.65f;
        b.MinEdge = 1.25f;
        b.SpacingLong = b.SpacingTrans = 3;
        b.EdgeLongMember = b.EdgeLongGusset = 1.5f;
        b.StdHole = b.HoleLength = b.HoleWidth = 0.9375f;
    }

    static bool Finite(float v) { return std::isfinite(v); }
};

} // namespace hss_brace_test
