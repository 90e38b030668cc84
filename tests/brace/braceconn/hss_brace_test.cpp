// The slotted HSS brace: the four welds over the slot, the typed overlap and
// weld size, the brace check at the slots with its reinforcement plates,
// the hand-over to the splice plate design, and bad input.
#include "brace/braceconn/hss_brace.h"

#include "brace/braceconn/hss_brace_parts.h"
#include "brace/records/seismic.h"
#include "hss_brace_fixture.h"

#include <string>

namespace {

using hss_brace_test::HSSBraceTest;

class SlottedHSSBrace : public HSSBraceTest {};

bool Has(const std::string& report, const std::string& line) {
    return report.find(line) != std::string::npos;
}

TEST_F(SlottedHSSBrace, WeldIsSizedFromTheForceOfOneSide) {
    brace::ClawAnglesOn[3] = brace::WebPlatesOn[3] = -1;
    brace::BraceWelds[3].SecondWeldSize = 3;
    brace::BraceOverlapSpecified[3] = -1;
    const std::string report = BraceReportOf([] { brace::DesignHSSBrace(3); });
    EXPECT_FLOAT_EQ(brace::MemberForces[3].GoverningForce, 150);
    EXPECT_FLOAT_EQ(brace::member[3].FlangeForce, 75);
    // L = A1 / (2 (w0 - 1/16)) = 3.368 / (2 x 0.2099) = 8.02, up to 8.25.
    EXPECT_FLOAT_EQ(brace::BraceWelds[3].WeldLength, 8.25f);
    EXPECT_FLOAT_EQ(brace::GussetData[3].BraceGap, -8.25f);
    EXPECT_FLOAT_EQ(brace::BraceWelds[3].WeldSize, 0.3125f);
    EXPECT_FLOAT_EQ(brace::BraceWelds[3].SecondWeldSize, 0);
    EXPECT_EQ(brace::ClawAnglesOn[3], 0);
    EXPECT_EQ(brace::WebPlatesOn[3], 0);
    EXPECT_EQ(brace::BraceOverlapSpecified[3], 0);
    EXPECT_EQ(brace::SkipDrawHSS, 0);
    for (const char* line :
         {"Brace to Gusset Weld Size = 5/16 in.", " (Use 0.25 in. for capacity calculation)",
          "Brace to Gusset Weld Length = 4 X 8.25 in.",
          "Weld Size = 5/16 >_ Minimum Weld Size = 3/16 in. (OK)", "= 183.7 >_ 150 kips (OK)",
          "= 400.5 >_ 150 kips (OK)", "= 403.2 >_ 150 kips (OK)", "= 9.2169 in^2", "= 2.25 in.",
          "= 0.7273", "= 291.6 >_ 150 kips (OK)"})
        EXPECT_TRUE(Has(report, line)) << line << "\n" << report;
    EXPECT_FLOAT_EQ(brace::BraceReinforcementArea[3], 0);
    EXPECT_FLOAT_EQ(brace::BraceExcessForce[3], 0);
    EXPECT_FALSE(Has(report, "Use 2PL"));
}

TEST_F(SlottedHSSBrace, TypedSizeAndOverlap) {
    // A1 = 3.368: a typed size stays; a typed overlap sets the length and,
    // even over a typed size, the size 1/16 + A1 / (2 o).
    const struct {
        const char* name;
        float typedSize, overlap, Lw, w;
    } cases[] = {{"size 3/8", 0.375f, 0, 6.25f, 0.375f},
                 {"overlap 10", 0, 10, 10, 0.25f},
                 {"size and overlap", 0.375f, 10, 10, 0.25f},
                 {"overlap below the face", 0, 4, 6, 0.375f}};
    for (const auto& c : cases) {
        SlottedBrace();
        brace::BraceWeldSizeSpecified[3] = c.typedSize > 0 ? -1 : 0;
        brace::BraceWelds[3].WeldSize = c.typedSize;
        brace::BraceOverlap[3] = -c.overlap;
        brace::BraceOverlapSpecified[3] = c.overlap > 0 ? -1 : 0;
        brace::DesignHSSBrace(3);
        EXPECT_FLOAT_EQ(brace::BraceWelds[3].WeldLength, c.Lw) << c.name;
        EXPECT_FLOAT_EQ(brace::GussetData[3].BraceGap, -c.Lw) << c.name;
        EXPECT_FLOAT_EQ(brace::BraceWelds[3].WeldSize, c.w) << c.name;
        EXPECT_EQ(brace::BraceOverlapSpecified[3], 0) << c.name;
        EXPECT_FLOAT_EQ(brace::BraceOverlap[3], -c.overlap) << c.name;
    }
}

TEST_F(SlottedHSSBrace, RuptureShortfallSizesTwoPlates) {
    brace::MemberForces[3].Tension = 400;
    brace::HSSFactors f;
    brace::HSSSlotCase slot{0.5f, 36, 58, true, true};
    const brace::HSSBraceCheck b = brace::CheckHSSBraceAtSlots(3, slot, 8.25f, f);
    EXPECT_NEAR(b.Ryld, 403.24f, 0.01f);
    EXPECT_LT(b.dY, 0);
    EXPECT_NEAR(b.Ay, 0, 1e-6f);
    EXPECT_NEAR(b.Ar, 3.427f, 2e-3f);
    EXPECT_NEAR(brace::BraceReinforcementArea[3], 1.713f, 2e-3f);
    EXPECT_NEAR(brace::BraceExcessForce[3], 108.4f, 0.05f);
    EXPECT_FLOAT_EQ(brace::BraceReinforcementThickness[3], 0.25f);
    EXPECT_FLOAT_EQ(brace::BraceReinforcementWidth[3], 7);
    EXPECT_NEAR(brace::BraceReinforcementThroat[3], 0.2071f, 1e-4f);
    // Half length 108.4 / (4 x 0.6 x 0.75 x 70 x 0.207) = 4.16, up to 4.25,
    // then at least the plate width.
    EXPECT_FLOAT_EQ(brace::BraceReinforcementLength[3], 14);
}

TEST_F(SlottedHSSBrace, ShearLagOfTheTwoCases) {
    // Rectangular 8 x 4: across bf (slotted) and across d (splice plate)
    // differ; a round HSS uses D / pi in both.
    brace::SectionRecord& s = brace::MemberSection[3];
    const struct {
        const char* name;
        float d, bf;
        bool acrossBf;
        float x;
    } cases[] = {{"across bf", 8, 4, true, (16 + 64) / 48.0f},
                 {"across d", 8, 4, false, (64 + 64) / 48.0f},
                 {"round, D in d", 6, 0, true, 6 / 3.14159265f},
                 {"round, D in bf", 0, 6, false, 6 / 3.14159265f}};
    for (const auto& c : cases) {
        s.d = c.d;
        s.BF = c.bf;
        EXPECT_NEAR(brace::HSSShearLagX(s, c.acrossBf), c.x, 1e-5f) << c.name;
    }
}

TEST_F(SlottedHSSBrace, RoundBraceReportsDOverPi) {
    brace::MemberSection[3].BF = 0;
    const std::string report = BraceReportOf([] { brace::DesignHSSBrace(3); });
    EXPECT_TRUE(Has(report, "x = D / Pi = 6 / 3.1416 = 1.9099 in.")) << report;
    EXPECT_FALSE(Has(report, "x = (B^2"));
}

TEST_F(SlottedHSSBrace, UIsHeldTo09InTheSizingOnly) {
    // A 30 in. overlap gives U = 0.925: the report's rupture passes at 370.9
    // while the sizing, at 0.9, finds 360.9 short of 365.
    brace::MemberForces[3].Tension = 365;
    brace::BraceOverlap[3] = -30;
    const std::string report = BraceReportOf([] { brace::DesignHSSBrace(3); });
    EXPECT_TRUE(Has(report, "= 0.925")) << report;
    EXPECT_TRUE(Has(report, "= 370.9 >_ 365 kips (OK)")) << report;
    EXPECT_TRUE(Has(report, "Force in excess of Rupture Strength = 4.1594 kips")) << report;
    EXPECT_GT(brace::BraceReinforcementArea[3], 0);
}

TEST_F(SlottedHSSBrace, SplicePlateBraceIsOnlyHandedOver) {
    SplicePlateBrace();
    brace::WebPlatesOn[3] = 0;
    brace::DesignHSSBrace(3);
    EXPECT_EQ(brace::WebPlatesOn[3], -1);
    EXPECT_FLOAT_EQ(brace::GussetData[3].BraceGap, 2);
    EXPECT_EQ(brace::ConnectionBolts[7].Count, 8);
}

TEST_F(SlottedHSSBrace, BraceWithoutSectionStoresOnlyItsForce) {
    brace::member[3].Section = "";
    brace::MemberForces[3].Compression = 180;
    brace::ClawAnglesOn[3] = -1;
    const std::string report = BraceReportOf([] { brace::DesignHSSBrace(3); });
    EXPECT_FLOAT_EQ(brace::MemberForces[3].GoverningForce, 180);
    EXPECT_EQ(brace::ClawAnglesOn[3], -1);
    EXPECT_FLOAT_EQ(brace::BraceWelds[3].WeldLength, 0);
    EXPECT_FLOAT_EQ(brace::GussetData[3].BraceGap, 0);
    EXPECT_TRUE(report.empty()) << report;
}

// A braced frame with R > 3 gives the brace the tension Ry Fy Ag = 1.4 x 46
// x 9.74 = 627.3 kips, its own expected yield strength: the gross section
// then yields by design and is no check of the connection, while the net
// section at the slots still answers to that tension and is reinforced.
// With R <= 3 the tension is a demand and the yielding check stays.
TEST_F(SlottedHSSBrace, ExpectedYieldTensionChecksOnlyTheNetSection) {
    const struct {
        const char* name;
        int16_t R3, ocbf, scbf;
        bool yieldChecked;
    } frames[] = {
        {"SCBF", -1, 0, -1, false}, {"OCBF", -1, -1, 0, false}, {"R <= 3", 0, 0, -1, true}};
    for (const auto& c : frames) {
        SCOPED_TRACE(c.name);
        SlottedBrace();
        brace::member[3].Material = "A500-B-46";
        brace::SeismicDesign = -1;
        brace::RGreaterThan3 = c.R3;
        brace::OCBFSelected = c.ocbf;
        brace::SCBFSelected = c.scbf;
        brace::MemberForces[3].Tension = 627.3f;
        brace::MemberForces[3].Compression = 400;
        const std::string report = BraceReportOf([] { brace::DesignHSSBrace(3); });
        // Weld 4 x 22.75 in.; An = 9.74 - 2 (0.5 + 1/16) 0.465 = 9.2169; U
        // = 1 - 2.25 / 22.75 = 0.9011 as printed, 0.9 in the sizing: 0.75 x
        // 1.3 x 58 x 0.9 x 9.2169 = 469.1, short by 158.2; area (627.3 /
        // 50.895 - 9.2169) x 1.3 = 4.041, 2.021 a plate.
        EXPECT_FLOAT_EQ(brace::BraceWelds[3].WeldLength, 22.75f);
        EXPECT_TRUE(Has(report, "= 469.7 << 627.3 kips (NG)")) << report;
        EXPECT_NEAR(brace::BraceReinforcementArea[3], 2.021f, 2e-3f);
        EXPECT_NEAR(brace::BraceExcessForce[3], 158.2f, 0.05f);
        // 0.9 x 1.4 x 46 x 9.74 = 564.5, 62.8 short of its own 627.3.
        EXPECT_EQ(Has(report, "= 564.5 << 627.3 kips (NG)"), c.yieldChecked) << report;
        EXPECT_EQ(Has(report, "Force in excess of Yield Strength = 62.77 kips"), c.yieldChecked)
            << report;
        EXPECT_EQ(Has(report, "Ry*Fy*Ag = 1.4*46*9.74 = 627.3 kips"), !c.yieldChecked) << report;
    }
}

} // namespace
