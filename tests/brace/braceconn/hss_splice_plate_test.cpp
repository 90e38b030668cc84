// The HSS brace with a splice plate: the welds and their lengthening, the
// plate width and bolt group, the plate thickness with buckling, the brace
// check's plate steel, the kept plate lengths, bad input and the reports.
#include "brace/braceconn/hss_brace.h"

#include "brace/braceconn/hss_brace_parts.h"
#include "brace/kernel/number_text.h"
#include "brace/records/bolt_rows.h"
#include "hss_brace_fixture.h"
#include "kernel/number_text.h"

#include <cmath>
#include <functional>
#include <string>

namespace {

using hss_brace_test::HSSBraceTest;
using kestrum_test::ExpectGolden;

class HSSSplicePlate : public HSSBraceTest {
  protected:
    void SetUp() override {
        HSSBraceTest::SetUp();
        SplicePlateBrace();
    }
};

bool Contains(const std::string& report, const std::string& line) {
    return report.find(line) != std::string::npos;
}

TEST_F(HSSSplicePlate, BoltGroupAndPlateFollowTheForce) {
    brace::ClawAnglesOn[3] = -1;
    brace::WebPlatesOn[3] = 0;
    brace::DesignHSSSplicePlate(3);
    const brace::WebPlateRecord& p = brace::WebPlateData[3];
    const brace::BoltRecord& b = brace::ConnectionBolts[7];
    EXPECT_EQ(brace::ClawAnglesOn[3], 0);
    EXPECT_EQ(brace::WebPlatesOn[3], -1);
    EXPECT_FLOAT_EQ(brace::member[3].FlangeForce, 75);
    // W = d + 2; two lines with 2.5 in. edges; 150 / 21.65 = 6.93 bolts.
    EXPECT_FLOAT_EQ(p.Width, 8);
    EXPECT_EQ(b.Lines, 2);
    EXPECT_EQ(b.Rows, 4);
    EXPECT_EQ(b.Count, 8);
    EXPECT_FLOAT_EQ(b.EdgeTransMember, 2.5f);
    EXPECT_FLOAT_EQ(brace::WebPlateBoltDefault.EdgeTransMember, 2.5f);
    EXPECT_EQ(p.Lines, 2);
    EXPECT_EQ(p.BoltsPerLine, 4);
    EXPECT_EQ(p.BoltCount, 8);
    for (int row = 1; row <= 5; ++row)
        EXPECT_EQ(brace::RowBoltCount[row][7], row <= 4 ? 2 : 0) << row;
    EXPECT_TRUE(brace::BraceBolts[3] == b);
    // Welds: 6 in. of 1/4 in. carry 100.2 kips; 9 in. carry 150.3.
    EXPECT_FLOAT_EQ(brace::BraceWelds[3].WeldSize, 0.25f);
    EXPECT_FLOAT_EQ(brace::BraceWelds[3].WeldLength, 9);
    EXPECT_FLOAT_EQ(p.BraceLength, 9);
    // Lb = 3 x 3 + 1.5 + 1.5; Lp = Lb + gap + weld.
    EXPECT_FLOAT_EQ(p.GussetLength, 12);
    EXPECT_FLOAT_EQ(p.LongitudinalEdgeDistance, 1.5f);
    EXPECT_FLOAT_EQ(p.Length, 23);
    EXPECT_EQ(brace::SkipDrawHSS, 0);
}

TEST_F(HSSSplicePlate, ThicknessFromStrengthThenBuckling) {
    // Yielding needs 0.579 in., 5/8 in. before buckling; with 150 kips of
    // compression buckling takes it to 1 5/16 in., stored as 1 1/2.
    const struct {
        const char* name;
        float C, ts;
    } cases[] = {{"tension only", 0, 0.625f}, {"compression 150", 150, 1.5f}};
    for (const auto& c : cases) {
        brace::MemberForces[3].Compression = c.C;
        brace::WebPlateData[3].Thickness = 0;
        brace::DesignHSSSplicePlate(3);
        EXPECT_FLOAT_EQ(brace::WebPlateData[3].Thickness, c.ts) << c.name;
    }
    brace::SplicePlateThicknessSpecified[3] = -1;
    brace::WebPlateData[3].Thickness = 0.375f;
    brace::DesignHSSSplicePlate(3);
    EXPECT_FLOAT_EQ(brace::WebPlateData[3].Thickness, 0.375f) << "typed";
}

// 260 k on a 1 1/2 in. gusset: at 8 in. the plate's buckling asks 2 1/2 in.
// (260 / (0.9 x 36 x 8 x 2.5) + 8/9 x 260 x 4 / 4 / (0.9 x 36 x 8 x 2.5^2 / 4)
// = 0.9719), which tears the brace at its slots; at 9 in. 2 1/4 in. does
// (0.3963 + 0.5872 = 0.9834) and the brace needs no reinforcement. A typed
// width or thickness is checked as typed, the brace reinforced; so is a
// brace that no plate up to 18 in. keeps, which the report says, and one
// that tears round any plate, which needs no word beyond its reinforcement.
TEST_F(HSSSplicePlate, APlateThatTearsTheBraceIsWidenedUnlessItsSizeIsTyped) {
    const struct {
        const char* name;
        int16_t typedWidth, typedThickness;
        float T, W, ts;
        bool reinforced, noneSaid;
    } cases[] = {
        {"widened", 0, 0, 260, 9, 2.25f, false, false},
        {"typed width", -1, 0, 260, 8, 2.5f, true, false},
        {"typed thickness", 0, -1, 260, 8, 2.75f, true, false},
        // 340 k (welds of 15.5 in., U = 0.8548): round a 1/4 in. plate the
        // brace keeps 0.75 x 58 x 0.8548 x 9.449 = 351.4 k, round 1/2 in. at
        // most, and no plate up to 18 in. wide is that thin.
        {"no width keeps the brace", 0, 0, 340, 8, 2.5f, true, true},
        // 400 k (18 in. welds) is more than 0.75 x 58 x 0.875 x 9.449 = 359.7.
        {"torn round any plate", 0, 0, 400, 8, 2.5f, true, false},
    };
    for (const auto& c : cases) {
        SplicePlateBrace();
        brace::BraceWelds[3] = brace::BraceWeldRecord{};
        brace::MemberForces[3].Tension = c.T;
        brace::MemberForces[3].Compression = 260;
        brace::GussetData[3].Thickness = 1.5f;
        brace::WebPlateData[3].Width = 8;
        brace::WebPlateData[3].Thickness = 2.75f;
        brace::SplicePlateWidthSpecified[3] = c.typedWidth;
        brace::SplicePlateThicknessSpecified[3] = c.typedThickness;
        const std::string report = BraceReportOf([] { brace::DesignHSSSplicePlate(3); });
        EXPECT_FLOAT_EQ(brace::WebPlateData[3].Width, c.W) << c.name;
        EXPECT_FLOAT_EQ(brace::WebPlateData[3].Thickness, c.ts) << c.name;
        EXPECT_EQ(brace::BraceReinforcementArea[3] > 0, c.reinforced) << c.name;
        EXPECT_EQ(Contains(report, "No splice plate up to 1'- 6\" wide keeps the brace's net "
                                   "section (NG)"),
                  c.noneSaid)
            << c.name << "\n"
            << report;
    }
    // A round later with a gusset that asks less, the plate comes back down
    // to the narrowest that serves instead of keeping the width it had.
    brace::SplicePlateWidthSpecified[3] = brace::SplicePlateThicknessSpecified[3] = 0;
    brace::WebPlateData[3].Width = 12;
    brace::MemberForces[3].Tension = brace::MemberForces[3].Compression = 150;
    brace::DesignHSSSplicePlate(3);
    EXPECT_FLOAT_EQ(brace::WebPlateData[3].Width, 8);
    EXPECT_FLOAT_EQ(brace::BraceReinforcementArea[3], 0);
}

TEST_F(HSSSplicePlate, TypedBoltsAndLines) {
    const struct {
        const char* name;
        int16_t count, lines;
        float W, et;
        int Nw, Nl;
    } cases[] = {{"7 bolts in 2 lines become 8", 7, 2, 8, 2.5f, 2, 4},
                 {"3 lines widen the plate to the minimum edge", 0, 3, 8.5f, 1.25f, 3, 3},
                 {"1 line", 0, 1, 8, 4, 1, 7}};
    for (const auto& c : cases) {
        SplicePlateBrace();
        brace::WebPlateData[3].Width = 0;
        brace::SplicePlateRowsSpecified[3] = c.count > 0 ? -1 : 0;
        brace::SplicePlateLinesSpecified[3] = -1;
        brace::WebPlateData[3].BoltCount = c.count;
        brace::WebPlateData[3].Lines = c.lines;
        brace::DesignHSSSplicePlate(3);
        const brace::BoltRecord& b = brace::ConnectionBolts[7];
        EXPECT_FLOAT_EQ(brace::WebPlateData[3].Width, c.W) << c.name;
        EXPECT_FLOAT_EQ(b.EdgeTransMember, c.et) << c.name;
        EXPECT_EQ(b.Lines, c.Nw) << c.name;
        EXPECT_EQ(b.Rows, c.Nl) << c.name;
        EXPECT_EQ(b.Count, c.Nw * c.Nl) << c.name;
    }
}

TEST_F(HSSSplicePlate, WeldIsLengthenedToTheLargerForceOrToItsPeak) {
    const struct {
        const char* name;
        float T, C, typedSize, Lw;
        bool ok;
    } cases[] = {
        // Compression governs: the welds reach 200 kips, not only the tension.
        {"compression governs", 150, 200, 0, 12, true},
        // 1/8 in. (1/16 effective) peaks at 300 w = 37.5 in., short of 150.
        {"size too small", 150, 150, 0.125f, 37.5f, false},
        // No effective throat: no length helps.
        {"no throat", 150, 150, 0.0625f, 6, false},
    };
    for (const auto& c : cases) {
        SplicePlateBrace();
        brace::MemberForces[3].Tension = c.T;
        brace::MemberForces[3].Compression = c.C;
        brace::BraceWeldSizeSpecified[3] = c.typedSize > 0 ? -1 : 0;
        brace::BraceWelds[3].WeldSize = c.typedSize;
        const std::string report = BraceReportOf([] { brace::DesignHSSSplicePlate(3); });
        EXPECT_FLOAT_EQ(brace::BraceWelds[3].WeldLength, c.Lw) << c.name;
        const float w = brace::BraceWelds[3].WeldSize;
        const float Rw = brace::HSSWeldStrength(c.Lw, w, w - 0.0625f);
        EXPECT_EQ(Rw >= std::max(c.T, c.C), c.ok) << c.name << " " << Rw;
        const std::string line = std::string("= ") + brace::f_(Rw) + (c.ok ? " >_ " : " << ") +
                                 brace::f_(std::max(c.T, c.C)) + " kips" +
                                 (c.ok ? " (OK)" : " (NG)");
        EXPECT_TRUE(Contains(report, line)) << c.name << ": " << line << "\n" << report;
    }
}

TEST_F(HSSSplicePlate, RuptureReinforcementIsInThePlatesTensileStrength) {
    // A 35/60 ksi pipe brace with a grade 50 plate (50/65): the rupture area
    // converts with 60/65, not 35/50.
    brace::member[3].Fy = 35;
    brace::member[3].Fu = 60;
    brace::WebPlateData[3].Fy = 50;
    brace::WebPlateData[3].Fu = 65;
    brace::WebPlateData[3].Thickness = 0.5f;
    brace::MemberForces[3].Tension = brace::MemberForces[3].Compression = 300;
    brace::BraceWeldSizeSpecified[3] = -1;
    brace::BraceWelds[3].WeldSize = 0.5f;
    brace::DesignHSSSplicePlate(3);
    const float Lw = brace::BraceWelds[3].WeldLength;
    // The brace's slots hold the plate the design chose, not the one before.
    const float ts = brace::WebPlateData[3].Thickness;
    ASSERT_GT(ts, 0.5f);
    const float U = 1 - 2.25f / Lw, An = 9.74f - 2 * (ts + 0.0625f) * 0.465f;
    const float shortfall = 300 / (0.75f * 60 * U) - An;
    ASSERT_GT(shortfall, 0) << Lw;
    EXPECT_NEAR(brace::BraceReinforcementArea[3], shortfall * 60 / 65 / 2, 1e-4f);
}

TEST_F(HSSSplicePlate, DesignEditKeepsThePlateLengths) {
    brace::WebPlateData[3].GussetLength = 11;
    brace::WebPlateData[3].Length = 30;
    brace::WebPlateData[3].LongitudinalEdgeDistance = 2;
    brace::DesignEditFlag[3] = platform::Variant{platform::VariantBoolean{true}};
    brace::DesignHSSSplicePlate(3);
    EXPECT_FLOAT_EQ(brace::WebPlateData[3].GussetLength, 11);
    EXPECT_FLOAT_EQ(brace::WebPlateData[3].Length, 30);
    EXPECT_FLOAT_EQ(brace::WebPlateData[3].LongitudinalEdgeDistance, 2);
    EXPECT_FLOAT_EQ(brace::BraceWelds[3].WeldLength, 9);
}

TEST_F(HSSSplicePlate, BadInputGivesFailingChecksNotNumbersOrHangs) {
    const struct {
        const char* name;
        std::function<void()> spoil;
    } cases[] = {
        {"d and bf 0", [] { brace::MemberSection[3].d = brace::MemberSection[3].BF = 0; }},
        {"wall 0", [] { brace::MemberSection[3].tf = 0; }},
        {"Fexx 0", [] { brace::ElectrodeStrength = 0; }},
        {"Fv 0", [] { brace::ConnectionBolts[7].ShearStrength = 0; }},
        {"st 0", [] { brace::ConnectionBolts[7].SpacingTrans = 0; }},
        {"s 0", [] { brace::ConnectionBolts[7].SpacingLong = 0; }},
        {"weld 1/16",
         [] {
             brace::BraceWeldSizeSpecified[3] = -1;
             brace::BraceWelds[3].WeldSize = 0.0625f;
         }},
        {"width 1 on a round brace",
         [] {
             brace::MemberSection[3].d = 0;
             brace::WebPlateData[3].Width = 1;
         }},
    };
    for (const bool splice : {false, true}) {
        for (const auto& c : cases) {
            SlottedBrace();
            if (splice) SplicePlateBrace();
            brace::BraceReinforcementArea[3] = brace::BraceExcessForce[3] = 0;
            c.spoil();
            const std::string report = BraceReportOf([] { brace::DesignHSSBrace(3); });
            const std::string name = std::string(splice ? "splice, " : "slotted, ") + c.name;
            EXPECT_FALSE(HoldsNoNumberText(report)) << name << "\n" << report;
            const brace::WebPlateRecord& p = brace::WebPlateData[3];
            const brace::BraceWeldRecord& w = brace::BraceWelds[3];
            for (float v :
                 {w.WeldLength, w.WeldSize, p.Width, p.Thickness, p.Length, p.GussetLength,
                  brace::GussetData[3].BraceGap, brace::BraceReinforcementArea[3],
                  brace::BraceExcessForce[3], brace::BraceReinforcementLength[3],
                  brace::BraceReinforcementThickness[3], brace::ConnectionBolts[7].EdgeTransMember})
                EXPECT_TRUE(Finite(v)) << name;
            if (splice) {
                EXPECT_GE(brace::ConnectionBolts[7].Lines, 1) << name;
            }
        }
    }
    // The checks that lost their strength say so.
    for (const auto& c : {cases[1], cases[2], cases[3], cases[6]}) {
        SlottedBrace();
        SplicePlateBrace();
        c.spoil();
        const std::string report = BraceReportOf([] { brace::DesignHSSBrace(3); });
        EXPECT_TRUE(Contains(report, "(NG)")) << c.name << "\n" << report;
    }
}

class SplicePlateBucklingCheck : public HSSBraceTest {
  protected:
    void SetUp() override {
        HSSBraceTest::SetUp();
        brace::WebPlateData[3].Width = 8;
        brace::GussetData[3].BraceGap = 2;
        brace::GussetData[3].BoltEdgeDistance = 1.5f;
    }
    static float Utilization(float Pu, float t) {
        brace::MemberForces[3].Compression = Pu;
        float U = -1;
        brace::SplicePlateBuckling(3, U, t);
        return U;
    }
};

TEST_F(SplicePlateBucklingCheck, InteractionOfForceAndOffsetMoment) {
    // W 8, t 3/4, tg 1/2, g 2, eg 1.5, A36: Pn = 216, Mu = 46.9, Mn = 40.5.
    const struct {
        const char* name;
        float Pu, t, U;
    } cases[] = {
        {"150 kips", 150, 0.75f, 0.7716f + 8.0f / 9 * 46.875f / (0.9f * 40.5f)},
        // 38.88 / (0.9 x 216) = 0.2 exactly: the 8/9 form.
        {"ratio 0.2", 38.88f, 0.75f, 0.2f + 8.0f / 9 * 12.15f / 36.45f},
        {"ratio below 0.2", 20, 0.75f, 20 / (2 * 194.4f) + 6.25f / 36.45f},
        {"no compression", 0, 0.75f, 0},
        {"thicker plate", 150, 1.3125f, 0.982f},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(Utilization(c.Pu, c.t), c.U, 1e-3f) << c.name;
    EXPECT_GT(Utilization(150, 0), 1) << "no plate";
    EXPECT_TRUE(std::isfinite(Utilization(150, 0))) << "no plate";
}

// The plate's compressive strength is its own: on a 50 ksi gusset an A36
// plate still yields at 36 ksi (Pn = 36 x 8 x 0.75 = 216 kips, not 300).
TEST_F(SplicePlateBucklingCheck, ThePlateBucklesAtItsOwnYieldStress) {
    const struct {
        float plateFy, gussetFy, U;
    } cases[] = {
        {36, 50, 150 / (0.9f * 216) + 8.0f / 9 * 46.875f / (0.9f * 40.5f)},
        {50, 36, 150 / (0.9f * 300) + 8.0f / 9 * 46.875f / (0.9f * 56.25f)},
    };
    for (const auto& c : cases) {
        brace::WebPlateData[3].Fy = c.plateFy;
        brace::GussetData[3].Fy = c.gussetFy;
        EXPECT_NEAR(Utilization(150, 0.75f), c.U, 1e-3f) << c.plateFy << " on " << c.gussetFy;
    }
}

TEST_F(SplicePlateBucklingCheck, ReportNamesTheFormAndFactor) {
    const struct {
        const char* spec;
        float Pu;
        const char* lines[2];
    } cases[] = {
        {"LRFD", 150, {"Pu / (0.9 * Pn) >_ 0.2", "= 1.9147 >> 1.0 NG"}},
        {"LRFD", 20, {"Pu / (0.9 * Pn) << 0.2", " <_ 1.0 OK"}},
        {"ASD", 20, {"Pu / ((1/1.67) * Pn) << 0.2", "Pu / (2*(1/1.67)*Pn) + Mu/((1/1.67)*Mn)"}},
    };
    for (const auto& c : cases) {
        Use(c.spec, "US");
        const std::string report = BraceReportOf([&] { Utilization(c.Pu, 0.75f); });
        for (const char* line : c.lines)
            EXPECT_TRUE(Contains(report, line)) << c.spec << " " << line << "\n" << report;
    }
}

class HSSReports : public HSSBraceTest {};

TEST_F(HSSReports, LrfdUs) {
    // The slotted brace at 400 kips tension needs plates; brace 3 with a
    // splice plate follows.
    const std::string slotted = BraceReportOf([] {
        brace::MemberForces[3].Tension = 400;
        brace::DesignHSSBrace(3);
    });
    SlottedBrace();
    SplicePlateBrace();
    const std::string splice = BraceReportOf([] { brace::DesignHSSBrace(3); });
    for (const char* text :
         {"Brace to Gusset Weld Length = 4 X ", " (Use ", "U = 1 - (x/L)", "3Use 2PL Each with:"})
        EXPECT_TRUE(Contains(slotted, text)) << text;
    for (const char* text : {"1Splice plate: PL", "N_req = Fx/Fv = ", "3Splice Plate Buckling"})
        EXPECT_TRUE(Contains(splice, text)) << text;
    ExpectGolden("hss_brace_lrfd_us.txt", slotted + splice);
}

TEST_F(HSSReports, AsdMetric) {
    Use("ASD", "Metric");
    // The fixture in millimetres and newtons: an HSS152X152X12.7 of
    // 317/400 N/mm^2 with a 13 mm A36M gusset and plate, M22 bolts.
    brace::SectionRecord& s = brace::MemberSection[3];
    s.A = 6280;
    s.d = s.BF = 152;
    s.tf = s.tw = 11.8f;
    brace::member[3].Fy = 317;
    brace::member[3].Fu = 400;
    brace::MemberForces[3].Tension = brace::MemberForces[3].Compression = 667000;
    brace::GussetData[3].Thickness = 13;
    brace::GussetData[3].Material = brace::WebPlateData[3].Material = "A36M";
    brace::GussetData[3].Fy = brace::WebPlateData[3].Fy = 250;
    brace::GussetData[3].Fu = brace::WebPlateData[3].Fu = 400;
    brace::ElectrodeStrength = 480;
    const std::string slotted = BraceReportOf([] { brace::DesignHSSBrace(3); });
    SplicePlateBrace();
    brace::BraceWelds[3] = brace::BraceWeldRecord{};
    brace::WebPlateData[3].Bolts = platform::Variant{std::string("M22 A325M-N")};
    brace::GussetData[3].BraceGap = 50;
    brace::GussetData[3].BoltEdgeDistance = 38;
    brace::WebPlateData[3].WebSideHoleAlong = brace::WebPlateData[3].WebSideHoleAcross = 24;
    brace::WebPlateData[3].GussetSideHoleAlong = brace::WebPlateData[3].GussetSideHoleAcross = 24;
    brace::BoltRecord& b = brace::ConnectionBolts[7];
    b.Diameter = 22;
    b.ShearStrength = 63000;
    b.MinEdge = 32;
    b.SpacingLong = b.SpacingTrans = 75;
    b.EdgeLongMember = b.EdgeLongGusset = 38;
    const std::string splice = BraceReportOf([] { brace::DesignHSSBrace(3); });
    ExpectGolden("hss_brace_asd_metric.txt", slotted + splice);
}

} // namespace
