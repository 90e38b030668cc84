// The W brace the brace-to-gusset tests design: a W12X53 A992 upper right
// brace at 45 degrees, T 250 and C 200 kips, 3/4 in. A325-N bolts in
// standard holes at 3 in. with 1.5 in. edges, a 3/8 in. A36 gusset with a
// 0.5 in. gap, A36 claw angles and splice plates, and the angle table the
// build makes from the shapes database.
#pragma once

#include "brace/model/section_tables.h"
#include "brace/records/bolt_record.h"
#include "brace/records/bolt_rows.h"
#include "brace/records/brace_end_state.h"
#include "brace/records/connectors.h"
#include "brace/records/geometry_points.h"
#include "brace/records/gusset.h"
#include "brace/records/members.h"
#include "brace/records/section_tables.h"
#include "brace/windows/angles_and_plates.h"
#include "kernel/number_text.h"
#include "tests/brace/kernel/strength_fixture.h"
#include "windows/spec_and_us_or_metric.h"

#include <string>

namespace brace_conn_test {

class WBraceTest : public brace_strength_test::StrengthTest {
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
        for (int16_t i = 0; i < 4; ++i)
            SpecAndUSorMetric().ShapeSelection(i).SetValue(i == 0 ? platform::kChecked
                                                                  : platform::kUnchecked);
        brace::FillBraceShapeTables();
        Use("LRFD", "US");
        for (int m = 3; m <= 6; ++m)
            WBrace(m);
    }

    /// Row of the angle table with this name, 0 when there is none.
    static int AngleRow(const std::string& name) {
        for (int i = 1; i <= brace::AngleCount; ++i)
            if (brace::AngleTable[i].Name.rfind(name + " ", 0) == 0 ||
                brace::AngleTable[i].Name == name)
                return i;
        return 0;
    }

    /// Brace m as the W12X53 of the fixture, mirrored into its quadrant.
    static void WBrace(int m) {
        const float angles[] = {45, 315, 135, 225};
        brace::MemberRecord& b = brace::member[m];
        b.Section = "W12X53";
        b.Material = "A992";
        b.Fy = 50;
        b.Fu = 65;
        b.Angle = angles[m - 3];
        b.WorkPointX = b.WorkPointY = 0;
        // The section as the shapes database gives it (bf 10.0, tf 0.575, T 9.25, g 5.5).
        for (int i = 1; i <= brace::IShapeCount; ++i)
            if (brace::IShapeTable[i].Name == "W12X53")
                brace::MemberSection[m] = brace::IShapeTable[i];
        brace::SectionType[m] = 0;
        brace::FlangeGage[m] = 5.5f;
        brace::MemberForces[m] = brace::MemberForcesRecord{};
        brace::MemberForces[m].Tension = 250;
        brace::MemberForces[m].Compression = 200;
        brace::MemberForces[m].GoverningForce = 250;
        brace::ClawAnglesOn[m] = brace::WebPlatesOn[m] = -1;
        brace::GussetRecord& g = brace::GussetData[m];
        g.Thickness = 0.375f;
        g.BraceGap = 0.5f;
        g.WpToGap = 20;
        g.Material = "A36";
        g.Fy = 36;
        g.Fu = 58;
        brace::ClawAngleData[m] = brace::ClawAngleRecord{};
        brace::ClawAngleRecord& c = brace::ClawAngleData[m];
        c.Fy = 36;
        c.Fu = 58;
        c.BraceLegHoleAlong = c.BraceLegHoleAcross = 0.8125f;
        c.GussetLegHoleAlong = c.GussetLegHoleAcross = 0.8125f;
        c.EdgeDistance = 1.5f;
        brace::WebPlateData[m] = brace::WebPlateRecord{};
        brace::WebPlateRecord& p = brace::WebPlateData[m];
        p.Fy = 36;
        p.Fu = 58;
        p.WebSideHoleAlong = p.WebSideHoleAcross = 0.8125f;
        p.GussetSideHoleAlong = p.GussetSideHoleAcross = 0.8125f;
        brace::BraceSideHoleRecord& h = brace::BraceSideHoles[m];
        h.FlangeHoleAlong = h.FlangeHoleAcross = h.WebHoleAlong = h.WebHoleAcross = 0.8125f;
        for (int k = Group(m); k < Group(m) + 6; ++k)
            brace::ConnectionBolts[k] = Bolt(0.75f, 15.90f, 3, 1.5f);
        brace::BraceBolts[m] = Bolt(0.75f, 15.90f, 3, 1.5f);
    }

    static brace::BoltRecord Bolt(float d, float Fv, float s, float e) {
        brace::BoltRecord b;
        b.Diameter = d;
        b.ConnectionType = "N ";
        b.HoleType = "STD ";
        b.Grade = "A325";
        b.SpacingLong = b.SpacingTrans = s;
        b.EdgeLongMember = b.EdgeTransMember = b.EdgeLongGusset = b.EdgeTransGusset = e;
        b.ShearStrength = Fv;
        b.StdHole = b.HoleLength = b.HoleWidth = d + 1.0f / 16;
        return b;
    }

    static int Group(int m) { return 6 * (m - 3) + 7; }
    static brace::BoltRecord& Bolts(int m, int offset) {
        return brace::ConnectionBolts[Group(m) + offset];
    }
};

} // namespace brace_conn_test
