// The shear end plate designer and the support thickness its bolts bear on.
#include "design/shear/end_plate.h"
#include "design/shear/interface_summary.h"
#include "tests/design/shear/joints.h"

#include "kernel/globals.h"
#include "kernel/helpers.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace design_test;

class EndPlateTest : public DesignTest {
  protected:
    void TearDown() override {
        PrintSummaryForInterfaceHook = nullptr;
        DesignTest::TearDown();
    }

    /// The right side's end plate designed (and reported when `report`),
    /// with the depths the dispatcher would give it.
    std::string DesignRight(bool report = true) {
        LoadRightShearSide();
        float H = Beam.p;
        float V = Beam.V;
        float available = Beam.d - max(Beam.DT, Beam.tf) - max(Beam.DB, Beam.tf);
        float half = (Beam.d - Beam.DT - Beam.DB) / 2;
        const auto run = [&] { DesignShearEndPlate(H, V, half, available); };
        if (!report) {
            run();
            return {};
        }
        return ReportOf(run);
    }
};

TEST_F(EndPlateTest, SupportThicknessByConfiguration) {
    // tEff is the share of a web that the bolts of both sides pass through
    // by each side's shear per bolt: tw (1 - (Vo/no)(a/nt)/(VL/nL + VR/nR)),
    // a = Min(nL, nR); equal counts give tw Vthis / (VL + VR).
    EndPlatesOnColumnWeb();
    Section(Girder, "W21X62", "A992", 50, 65);
    struct Case {
        int16_t code;
        const char* side;
        int16_t nRight, nLeft;
        const char* leftKind;
        float tEff, tSupport, Fu;
    };
    const Case cases[] = {
        {kBeamToColumnFlange, "Right", 6, 6, "End Plate", 0.71f, 0.71f, 65}, // column flange
        {kBeamToHssColumn, "Right", 6, 6, "End Plate", 0.71f, 0.71f, 65},    // HSS wall
        {kFema350, "Right", 6, 6, "End Plate", 0.71f, 0.71f, 65}, // FEMA-350: a column flange
        // W14X90 web, 0.44 in.: 60 and 40 kips with equal counts.
        {kBeamToColumnWeb, "Right", 6, 6, "End Plate", 0.264f, 0.44f, 65},
        {kBeamToColumnWeb, "Left", 6, 6, "End Plate", 0.176f, 0.44f, 65},
        // 6 bolts right, 4 left: 0.44 (1 - (40/4)(4/6) / (40/4 + 60/6)) = 0.29333.
        {kBeamToColumnWeb, "Right", 6, 4, "End Plate", 0.29333f, 0.44f, 65},
        // left: 0.44 (1 - (60/6)(4/4) / 20) = 0.22.
        {kBeamToColumnWeb, "Left", 6, 4, "End Plate", 0.22f, 0.44f, 65},
        // Clip angles bolted to the web share it; welded ones do not.
        {kBeamToColumnWeb, "Right", 6, 6, "Clip Angles", 0.264f, 0.44f, 65},
        {kBeamToColumnWeb, "Right", 6, 0, "End Plate", 0.44f, 0.44f, 65}, // no bolts on the left
        {kBeamToColumnWeb, "Right", 6, 6, "Seated", 0.44f, 0.44f, 65},    // another carrier
        {kBeamToGirder, "Right", 6, 6, "End Plate", 0.24f, 0.4f,
         65}, // girder web 0.40: 0.4 x 60/100
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.code) + " " + c.side + " " + c.leftKind);
        ConnectionTypeCode = c.code;
        SideName = c.side;
        RShearEndPlateBolts.NumberOfBolts = c.nRight;
        LShearEndPlateBolts.NumberOfBolts = c.nLeft;
        LClipOslBolts.NumberOfBolts = c.nLeft;
        LClipAngle.SupportSide = "Bolted";
        LShearType = c.leftKind;
        float tEff = -1, tSupport = -1, Fy = -1, Fu = -1;
        EffectiveSupThickness(tEff, tSupport, Fy, Fu);
        EXPECT_NEAR(tEff, c.tEff, 1e-5);
        EXPECT_NEAR(tSupport, c.tSupport, 1e-6);
        EXPECT_EQ(Fu, c.Fu);
    }

    // Neither beam carrying shear leaves the whole web (no division by 0);
    // welded clip angles do not pass through it.
    ConnectionTypeCode = kBeamToColumnWeb;
    SideName = "Right";
    RBeam.V = LBeam.V = 0;
    float tEff = 0, tSupport = 0, Fy = 0, Fu = 0;
    EffectiveSupThickness(tEff, tSupport, Fy, Fu);
    EXPECT_EQ(tEff, 0.44f);
    RBeam.V = 60;
    LBeam.V = 40;
    LShearType = "Clip Angles";
    LClipAngle.SupportSide = "Welded";
    EffectiveSupThickness(tEff, tSupport, Fy, Fu);
    EXPECT_EQ(tEff, 0.44f);

    // Any other configuration leaves the outputs alone.
    ConnectionTypeCode = kBeamSplice;
    tEff = tSupport = Fy = Fu = 7;
    EffectiveSupThickness(tEff, tSupport, Fy, Fu);
    EXPECT_EQ(tEff + tSupport + Fy + Fu, 28);
}

TEST_F(EndPlateTest, AWeldNoSizeCarriesGetsAnotherRow) {
    // The W18X50 coped 2 x 4 on the W21X62 web, designed with an A36 plate.
    // The web's useful weld is 65 x 0.355 / (1.414 x 70) = 0.233 in.: on two
    // rows (L 5 1/2) the best of the ten sizes carries 22.27 x 0.233 x 2 x
    // (5.5 - 0.5) = 51.9 kips, short of 60 (34.6 of 40 in ASD). A third row
    // (L 8 1/2) gives PL 1/4, the quarter inch governing, and a 3/16 weld of
    // 22.27 x 0.1875 x 2 x (8.5 - 0.375) = 67.9 kips (45.2 in ASD).
    struct Case {
        const char* method;
        float V, weld;
    };
    for (const Case& c : {Case{"LRFD", 60, 67.86f}, Case{"ASD", 40, 45.24f}}) {
        SCOPED_TRACE(c.method);
        Restart(c.method, "US");
        EndPlateToGirderWeb(c.V);
        DesignMode = "Design";
        Plate(RShearEndPlate, "A36", 36, 58, RShearEndPlateBolts);
        RShearEndPlate.BoltText = kBoltText34;
        RShearEndPlate.Thickness = 0;
        RShearEndPlate.BeamWeld = 0;
        const std::string report = DesignRight();
        EXPECT_EQ(ShearEndPlate.BoltRows, 3);
        EXPECT_EQ(ShearEndPlateBolts.NumberOfBolts, 6);
        EXPECT_FLOAT_EQ(ShearEndPlate.Length, 8.5f);
        EXPECT_FLOAT_EQ(ShearEndPlate.Thickness, 0.25f);
        EXPECT_FLOAT_EQ(ShearEndPlate.BeamWeld, 0.1875f);
        EXPECT_NE(report.find(" Fillet Welds"), std::string::npos);
        EXPECT_EQ(report.find("(NG)"), std::string::npos) << report;
        EXPECT_EQ(NGCount, 0);
        EXPECT_NEAR(CapacityAfter(LinesOf(report), "1Beam Web to Plate Weld", " kips"), c.weld,
                    c.weld * 0.005f);
    }

    // A web so thin that no length the beam holds carries the shear: the
    // rows stop where the web ends, the last weld is kept and fails.
    Restart("LRFD", "US");
    EndPlateToGirderWeb(60);
    DesignMode = "Design";
    RBeam.tw = 0.08f;
    RBeam.V = 150;
    const std::string thin = DesignRight();
    const float rowsFit = std::floor((RBeam.d - 2 - RBeam.tf - 2 * 1.25f) / 3) + 1;
    EXPECT_EQ(ShearEndPlate.BoltRows, rowsFit);
    EXPECT_FLOAT_EQ(ShearEndPlate.BeamWeld, 0.625f);
    EXPECT_GT(NGCount, 0);
    EXPECT_NE(thin.find("(NG)"), std::string::npos);
}

TEST_F(EndPlateTest, CheckModeKeepsTheTypedGageAndShowsItFailing) {
    // Girder web: the gage needs tightening room tw + 2 (d + 1/2) = 0.355 +
    // 2.5 = 2.855, up to a quarter: 3 in. A typed 2 1/2 stays and fails.
    EndPlateToGirderWeb(60);
    RShearEndPlate.InnerGage = 2.5f;
    const auto lines = LinesOf(DesignRight());
    EXPECT_EQ(ShearEndPlate.InnerGage, 2.5f);
    EXPECT_EQ(LineStarting(lines, "Bolt Gage"), "Bolt Gage = 2.5 << Minimum Gage = 3 in.  (NG) ");

    // Designed, the gage is raised to the minimum and nothing fails on it.
    DesignMode = "Design";
    RShearEndPlate.InnerGage = 2.5f;
    const auto designed = LinesOf(DesignRight());
    EXPECT_EQ(ShearEndPlate.InnerGage, 3.0f);
    EXPECT_EQ(LineStarting(designed, "Bolt Gage"), "");
    EXPECT_EQ(ShearEndPlate.Width, 2 * 1.25f + 3);
}

TEST_F(EndPlateTest, EachMessageOnceWithItsTitleAndNoneInBatch) {
    struct Case {
        const char* message;
        std::function<void()> setUp;
    };
    const Case cases[] = {
        // A column web whose T leaves 1.5 in. for a gage that needs 3.
        {"Minimum bolt gage for tightening is greater then maximum gage for fitting.",
         [] {
             EndPlatesOnColumnWeb();
             Column.T = 4;
         }},
        // 300 kips on a W16X50: more bolts than the web holds.
        {"Too many bolts!",
         [] {
             EndPlatesOnColumnWeb();
             RBeam.V = 300;
         }},
        // A plate of 10 ksi steel would need more than 5/8 in. for its net
        // section (60 / (2 0.6 10 0.75) / (11.5 - 4 x 7/8) = 0.83 in.).
        {"Plate thickness exceeds  .625 in.!",
         [] {
             EndPlatesOnColumnWeb();
             RShearEndPlate.Fy = 6;
             RShearEndPlate.Fu = 10;
         }},
    };
    for (const Case& c : cases) {
        for (const char* mode : {"Design", "Check"}) {
            for (const bool batch : {false, true}) {
                SCOPED_TRACE(std::string(c.message) + " " + mode + (batch ? " batch" : ""));
                Restart("LRFD", "US");
                prompts_.Clear();
                c.setUp();
                // A checked plate has its sizes already: design it first.
                DesignMode = "Design";
                BatchMode = -1;
                DesignRight(false);
                RShearEndPlate = ShearEndPlate;
                RShearEndPlateBolts = ShearEndPlateBolts;
                DesignMode = mode;
                BatchMode = batch ? -1 : 0;
                DesignRight();
                // The gage message belongs to both modes; the sizing ones to
                // Design mode only.
                const bool expected =
                    !batch && (std::string(mode) == "Design" || c.message[0] == 'M');
                int shown = 0;
                for (const platform::PromptRecord& r : prompts_.Shown()) {
                    EXPECT_EQ(r.title, "KestrumWin");
                    if (r.prompt == c.message) ++shown;
                }
                EXPECT_EQ(shown, expected ? 1 : 0);
            }
        }
    }
}

TEST_F(EndPlateTest, UnfilledRecordsGiveFailingChecksNeverInfinities) {
    // Each case leaves one thing a page fills empty; the design and its
    // report finish (bounded loops, guarded divisions) and say NG.
    struct Case {
        const char* what;
        std::function<void()> empty;
    };
    const Case cases[] = {
        {"no bolt lines", [] { RShearEndPlate.BoltLines = 0; }},
        {"no bolt spacing", [] { RShearEndPlateBolts.SpacingLong = 0; }},
        {"no bolt strength", [] { RShearEndPlateBolts.BoltStrength = 0; }},
        {"no plate strength",
         [] {
             RShearEndPlate.Fy = 0;
             RShearEndPlate.Fu = 0;
         }},
        {"no beam section",
         [] {
             RBeam = MemberData{};
             RBeam.Name = "W16X50";
             RBeam.V = 60;
         }},
        {"no column section", [] { Column = MemberData{}; }},
        {"no electrode", [] { Fexx = 0; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Restart("LRFD", "US");
        EndPlatesOnColumnWeb();
        ConnectionTypeCode = kBeamToColumnFlange;
        c.empty();
        const std::string report = DesignRight();
        EXPECT_GT(NGCount, 0);
        EXPECT_FALSE(HasNonFiniteNumber(report));
        for (float v : {ShearEndPlate.Length, ShearEndPlate.Thickness, ShearEndPlate.Width,
                        ShearEndPlate.BeamWeld, Beam.EndOffset})
            EXPECT_TRUE(std::isfinite(v));
        EXPECT_GE(ShearEndPlateBolts.NumberOfBolts, 0);
    }
}

TEST_F(EndPlateTest, AxialForceTensionBoltsPerLineAndTheLocalStressNote) {
    // 20 kips of tension with the 60 kips shear on a column flange: the
    // prying check counts the bolts of one line, the group keeps its count,
    // and the report ends with the local bending note and, in a batch, the
    // part's summary.
    EndPlatesOnColumnWeb();
    ConnectionTypeCode = kBeamToColumnFlange;
    RBeam.p = 20;
    BatchMode = -1;
    std::vector<std::string> summaries;
    PrintSummaryForInterfaceHook = [&](const std::string& part, const std::string& kind) {
        summaries.push_back(part + "/" + kind);
    };
    const auto lines = LinesOf(DesignRight());
    EXPECT_EQ(ShearEndPlateBolts.NumberOfBolts, ShearEndPlate.BoltRows * ShearEndPlate.BoltLines);
    EXPECT_NE(LineStarting(lines, " Tension Strength:"), "");
    EXPECT_NE(LineStarting(lines, "Axial Load, H = 20 kips"), "");
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines.back(), "1Column flange local bending was not checked! ");
    EXPECT_EQ(summaries, std::vector<std::string>{"End Plate/Shear"});

    // Outside a batch there is no summary; without a report nothing at all.
    BatchMode = 0;
    summaries.clear();
    DesignRight();
    DesignRight(false);
    EXPECT_TRUE(summaries.empty());
}

TEST_F(EndPlateTest, BeamSpliceBearsOnTheOtherPlateOrTheWeb) {
    // In a beam splice the plates bear on each other: no support thickness
    // line and no bearing on the support; while the other plate has no size
    // the bolts bear on this beam's web.
    EndPlatesOnColumnWeb();
    ConnectionTypeCode = kBeamSplice;
    LShearEndPlate.Thickness = 0;
    const auto lines = LinesOf(DesignRight());
    EXPECT_EQ(LineStarting(lines, "Effective Thickness"), "");
    EXPECT_EQ(LineStarting(lines, "1Bolt Bearing on Support"), "");
    EXPECT_GT(ShearEndPlate.Thickness, 0);
}

} // namespace
