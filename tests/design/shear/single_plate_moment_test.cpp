// The single plate with a moment, extended or in a beam splice: bolt levels
// under a reduced beam section, the FEMA-350 types, the eccentricities and
// section properties the report prints, the growth and thickness rules, the
// messages, and unfilled records.
#include "design/shear/interface_summary.h"
#include "design/shear/single_plate_moment.h"
#include "tests/design/shear/moment_plate_joints.h"

#include "kernel/bolt_globals.h"
#include "kernel/globals.h"
#include "kernel/helpers.h"
#include "kernel/number_text.h"
#include "kernel/welds.h"
#include "windows/report.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

using namespace design_test;

/// The number that follows `prefix` in the first line that begins with it.
float NumberAfter(const std::vector<std::string>& lines, const std::string& prefix) {
    const std::string line = LineStarting(lines, prefix);
    if (line.empty()) {
        ADD_FAILURE() << "no line " << prefix;
        return 0;
    }
    return std::stof(line.substr(prefix.size()));
}

/// The first line that holds `part`, or "" (for lines that begin with the
/// factor symbol, which the report file writes in its own code page).
std::string LineContaining(const std::vector<std::string>& lines, const std::string& part) {
    for (const std::string& line : lines)
        if (line.find(part) != std::string::npos) return line;
    return {};
}

/// The line after the first one that begins with `start`, `offset` lines on.
std::string Following(const std::vector<std::string>& lines, const std::string& start,
                      std::size_t offset = 1) {
    return LineAfter(lines, start, offset);
}

class MomentPlateTest : public DesignTest {
  protected:
    /// The right side's plate, designed or checked, with its report when
    /// `report` is set; MaxLength and MinLength start as the dispatcher sets
    /// them and are kept for the test to read.
    std::string DesignRight(bool report = true) {
        LoadRightMomentPlateSide();
        float H = 0;
        float V = Beam.V;
        maxLength_ = Beam.Tclear;
        minLength_ = Beam.Tclear / 2;
        const auto run = [&] { DesignSinglePlatewMoment(H, V, maxLength_, minLength_); };
        if (!report) {
            run();
            return {};
        }
        return ReportOf(run);
    }

    int Shown(const std::string& message, const std::string& title) const {
        int n = 0;
        for (const platform::PromptRecord& r : prompts_.Shown())
            n += r.prompt == message && r.title == title;
        return n;
    }

    /// A plate of a Check run: rows, lines, length, width, thickness, weld.
    static void TypedPlate(int16_t rows, int16_t lines, float L, float b, float t, float w) {
        PlateData& p = RWebPlate;
        p.BoltRows = rows;
        p.BoltLines = lines;
        p.Length = L;
        p.Width = b;
        p.Thickness = t;
        p.SupportWeld = w;
    }

    float maxLength_ = 0, minLength_ = 0;
};

TEST_F(MomentPlateTest, ReducedBeamSectionBoltLevelRoundsDownToAQuarterInch) {
    // a = max(0.75, 0.75 tf) + 0.375; the web below the protected zones d -
    // 2 (a + tf); Lv = edge + (d - that) / 2 down to 1/4 in. (6 mm); the plate
    // then takes d - 2 Lv. 21.1 / 0.74 / 1.5: a 1.125, 17.37, Int(4 x 3.365)
    // / 4 = 3.25, 14.6. A heavy flange (1.2 in.) sets a by 0.75 tf: 0.9 +
    // 0.375. A level on a step stays on it: 1.375 + 2.125 = 3.5. Metric
    // twin 536 / 18.8 / 38: a = 19 + 10, 536 - 95.6 = 440.4, 38 + 47.8 =
    // 85.8 -> 84 (14 steps of 6 mm), 536 - 168 = 368.
    struct Case {
        const char* units;
        float d, tf, edge;
        RbsBoltLevel expected;
    };
    const Case cases[] = {
        {"US", 21.1f, 0.74f, 1.5f, {1.125f, 17.37f, 3.25f, 14.6f}},
        {"US", 24.0f, 1.2f, 1.5f, {1.275f, 19.05f, 3.75f, 16.5f}},
        {"US", 20.0f, 1.0f, 1.375f, {1.125f, 15.75f, 3.5f, 13.0f}},
        {"Metric", 536, 18.8f, 38, {29, 440.4f, 84, 368}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.units) + " " + std::to_string(c.d));
        Use("LRFD", c.units);
        const RbsBoltLevel r = RbsFirstBoltLevel(c.d, c.tf, c.edge);
        EXPECT_NEAR(r.a, c.expected.a, 1e-4f);
        EXPECT_NEAR(r.webDepth, c.expected.webDepth, 1e-3f);
        EXPECT_NEAR(r.Lv, c.expected.Lv, 1e-4f);
        EXPECT_NEAR(r.availableDepth, c.expected.availableDepth, 1e-3f);
    }
}

TEST_F(MomentPlateTest, ReducedBeamSectionSetsEachActiveSideAndTheSideDesigned) {
    // Both beams active, the right one 21.1 deep with 0.74 flanges and 1 1/2
    // edges, the left a W18X50 (0.57) with 1 1/4: each beam keeps its own Lv
    // (3.25; 1.25 + 1.125 + 0.57 = 2.945 -> 2.75) and the working values are
    // the side designed, not whichever side came last.
    SinglePlateToColumnFlange();
    RBeam.M = 150 * MomentUnitFactor;
    RMomentType = "Direct Welding";
    RBeam.d = 21.1f;
    RBeam.tf = 0.74f;
    RShearPlateBolts.EdgeLong = 1.5f;
    Section(LBeam, "W18X50", "A992", 50, 65);
    LShearPlateBolts = RShearPlateBolts;
    LShearPlateBolts.EdgeLong = 1.25f;
    SeismicMode = PQ358RBS = FramingIMF = -1;
    LeftSideActive = -1;
    DesignRight(false);
    EXPECT_FLOAT_EQ(RBeam.Lv, 3.25f);
    EXPECT_FLOAT_EQ(LBeam.Lv, 2.75f);
    EXPECT_FLOAT_EQ(Beam.Lv, 3.25f);
    EXPECT_NEAR(maxLength_, 14.6f, 1e-4f);
    EXPECT_NEAR(minLength_, 17.37f, 1e-4f);

    // Outside an intermediate moment frame the plate is left alone.
    SinglePlateToColumnFlange();
    RBeam.M = 150 * MomentUnitFactor;
    FramingIMF = 0;
    RBeam.Lv = 3;
    const PlateData before = RWebPlate;
    EXPECT_EQ(DesignRight(), "");
    EXPECT_EQ(WebPlate, before);
    EXPECT_EQ(RBeam.Lv, 3);
    EXPECT_EQ(maxLength_, RBeam.Tclear);
}

TEST_F(MomentPlateTest, FemaTypesWithAWeldedWebLeaveEveryRecordAlone) {
    for (const char* type : {"WUF-W", "FF", "WFP"}) {
        SCOPED_TRACE(type);
        MomentPlateToColumnFlangeAisc();
        FemaMode = -1;
        RFema.TypeCode = type;
        RFema.Vf = 120;
        LoadRightMomentPlateSide();
        const MemberData beam = Beam;
        const PlateData plate = WebPlate;
        const BoltData bolts = ShearPlateBolts;
        const WebPlateOptionsData options = WebPlateOptions;
        const WebPlateExtData ext = WebPlateExt;
        float H = 0, V = Beam.V, depth = 10, half = 5;
        EXPECT_EQ(ReportOf([&] { DesignSinglePlatewMoment(H, V, depth, half); }), "");
        EXPECT_EQ(Beam, beam);
        EXPECT_EQ(WebPlate, plate);
        EXPECT_EQ(ShearPlateBolts, bolts);
        EXPECT_EQ(WebPlateOptions, options);
        EXPECT_EQ(WebPlateExt, ext);
        EXPECT_EQ(depth, 10);
        EXPECT_EQ(half, 5);
    }
}

TEST_F(MomentPlateTest, FemaPlatesCarryVfAndTheirWeldRuleFailsWhenShort) {
    // "RBS" is designed for Vf with a weld of at least 0.75 t; "WUF-B" with
    // one that develops the plate, 58 x 0.5 / (1.414 x 70) = 0.293. Checked
    // welds short of those now fail, where they read OK whichever way they
    // compared.
    struct Case {
        const char* type;
        float w;
        const char* marker;
        std::size_t offset;
        const char* line;
    };
    const Case cases[] = {
        {"RBS", 0.375f, "3FEMA-350", 2, "Weld Size = 0.375 >_  0.75*tpl = 0.375 in.  (OK) "},
        {"RBS", 0.3125f, "3FEMA-350", 2, "Weld Size = 0.3125 <<  0.75*tpl = 0.375 in.  (NG) "},
        {"WUF-B", 0.3125f, "w_req = ", 2, " = 0.293 <_ 0.3125 in.  (OK) "},
        {"WUF-B", 0.25f, "w_req = ", 2, " = 0.293 >> 0.25 in.  (NG) "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + std::to_string(c.w));
        Restart("LRFD", "US");
        MomentPlateToColumnFlangeAisc();
        FemaMode = -1;
        DesignMode = "Check";
        RFema.TypeCode = c.type;
        RFema.Vf = 60;
        TypedPlate(4, 1, 11.5f, 4.5f, 0.5f, c.w);
        const auto lines = LinesOf(DesignRight());
        EXPECT_EQ(LineStarting(lines, "Vertical Shear, V = "), "Vertical Shear, V = 60 kips ");
        EXPECT_EQ(LineAfter(lines, c.marker, c.offset), c.line);
    }

    // Designed for Vf: the weld is the larger of 0.75 t and the minimum.
    Restart("LRFD", "US");
    MomentPlateToColumnFlangeAisc();
    FemaMode = -1;
    RFema.TypeCode = "RBS";
    RFema.Vf = 60;
    const auto lines = LinesOf(DesignRight());
    EXPECT_EQ(LineStarting(lines, "Vertical Shear, V = "), "Vertical Shear, V = 60 kips ");
    const float t = WebPlate.Thickness;
    EXPECT_EQ(WebPlate.SupportWeld, max(ConvertInteger(0.75f * t, 16), MinimumWeld(0.71f, t)));
}

TEST_F(MomentPlateTest, EccentricityOfBoltsAndPlateBendingByConfiguration) {
    // Checked plates of two lines at 3 in., eh 1 1/2, co = 1/2 + 2 1/2 = 3,
    // typed width 9: the bolt eccentricity eb and the lever a as the report
    // prints them, and the width the layout gives (W14X90: (14.5 - 0.44) / 2
    // = 7.03 inside the flanges; W21X62 girder: tw 0.40, bf 8.24).
    struct Case {
        int16_t code;
        bool moment, aisc, stiffeners;
        float b, eb, a;
    };
    const Case cases[] = {
        {kBeamToColumnWeb, false, false, false, 14.53f, 11.53f,
         10.03f}, // 7.03 + 3 + 1.5 | + 3 + 1.5
        {kBeamToColumnWeb, true, false, false, 14.53f, 0, 3},
        {kBeamToGirder, false, false, false, 7.5f, 4.7f, 3.2f}, // tw / 2 + co + 1.5
        {kBeamToGirder, true, false, false, 7.5f, 8.42f, 3},    // (8.24 - 0.4) / 2 + 3 + 1.5
        {kBeamToColumnFlange, true, true, false, 9, 0, 0},      // the AISC method
        {kBeamToColumnFlange, false, false, false, 7.5f, 4.5f, 3},
        {kBeamToHssColumn, false, false, false, 7.5f, 4.5f, 3},
        {kBeamToColumnFlange, true, false, false, 7.5f, 2.25f, 1.5f}, // restrained: halved
        {kBeamToColumnFlange, false, false, true, 7.5f, 0, 0},        // left as nothing set them
        {kBeamSplice, false, false, false, 9, 6, 3},                  // co + (nL - 1) sh
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.code) + (c.moment ? " M" : "") + (c.aisc ? " AISC" : "") +
                     (c.stiffeners ? " stiffeners" : ""));
        Restart("LRFD", "US");
        MomentPlateToColumnWeb();
        Section(Girder, "W21X62", "A992", 50, 65);
        Section(LBeam, "W18X50", "A992", 50, 65);
        ConnectionTypeCode = c.code;
        DesignMode = "Check";
        RBeam.M = c.moment ? 100 * MomentUnitFactor : 0;
        RMomentType = c.moment ? "Flange Plates" : "None";
        RWebPlateEccentricityAISC = c.aisc ? -1 : 0;
        RWebPlateOptions.Extended = -1;
        RWebPlateOptions.WithStiffeners = c.stiffeners ? -1 : 0;
        TypedPlate(3, 2, 8.5f, 9, 0.5f, 0.3125f);
        const auto lines = LinesOf(DesignRight());
        EXPECT_NEAR(NumberAfter(lines, "Eccentricity = "), c.eb, 1e-4f);
        EXPECT_NEAR(NumberAfter(lines, "= V*e = 40 * "), c.a, 1e-4f);
        EXPECT_NEAR(WebPlate.Width, c.b, 1e-4f);
    }
}

TEST_F(MomentPlateTest, NetSectionModuliForOddAndEvenRows) {
    // Holes 13/16 + 1/16 at 3 in., t 1/2, L = 2.5 + 3 (n - 1): Znet = t (L^2
    // / 4 - 3 x 0.875 x n^2 / 4); for odd n the holes off the axis take 3 x
    // 0.875 x (n^2 - 1) / 4 and the hole on it its own 0.875^2 / 4 = 0.1914
    // (3 rows: 0.5 x (18.0625 - 5.25 - 0.1914) = 6.3105, not 6.4063); Snet
    // = t (L^2 / 6 - 0.875 x 9 n (n^2 - 1) / (6 L)).
    struct Case {
        int16_t rows;
        float Znet, Snet;
    };
    const Case cases[] = {
        {2, 0.5f * (5.5f * 5.5f / 4 - 2.625f), 0.5f * (5.5f * 5.5f / 6 - 7.875f * 6 / 33)},
        {3, 0.5f * (8.5f * 8.5f / 4 - 5.25f - 0.875f * 0.875f / 4), 4.16789f},
        {4, 0.5f * (11.5f * 11.5f / 4 - 10.5f), 0.5f * (11.5f * 11.5f / 6 - 7.875f * 60 / 69)},
        {5, 0.5f * (14.5f * 14.5f / 4 - 15.75f - 0.875f * 0.875f / 4),
         0.5f * (14.5f * 14.5f / 6 - 7.875f * 120 / 87)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rows);
        Restart("LRFD", "US");
        MomentPlateToColumnFlangeAisc();
        RWebPlateEccentricityAISC = 0;
        DesignMode = "Check";
        TypedPlate(c.rows, 1, 2.5f + 3 * (c.rows - 1), 4.5f, 0.5f, 0.3125f);
        const auto lines = LinesOf(DesignRight());
        EXPECT_NEAR(NumberAfter(lines, "Net Section Modulus, Znet = "), c.Znet, 2e-3f);
        const std::string rn = LineContaining(lines, "Fcr * Snet/c = ");
        const std::size_t star = rn.rfind(" * ");
        ASSERT_NE(star, std::string::npos);
        EXPECT_NEAR(std::stof(rn.substr(star + 3)), c.Snet, 2e-3f);
    }
}

TEST_F(MomentPlateTest, BucklingReductionAcrossItsLimits) {
    // c = co = 3 and h0 = 8.5 of A36: lambda = 8.5 x 6 / (10 t (475 + 280 x
    // (8.5 / 3)^2)^0.5) = 0.097737 / t. Q = 1 up to 0.7, 1.34 - 0.486 lambda
    // up to 1.41, then 1.3 / lambda^2.
    struct Case {
        float lambda;
        const char* rule;
        float Q;
    };
    const Case cases[] = {
        {0.69f, "Q = 1 ", 1},
        {0.71f, "Q = 1.34 - 0.486*Lambda", 1.34f - 0.486f * 0.71f},
        {1.40f, "Q = 1.34 - 0.486*Lambda", 1.34f - 0.486f * 1.40f},
        {1.42f, "Q = 1.3/(Lambda^2)", 1.3f / (1.42f * 1.42f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lambda);
        Restart("LRFD", "US");
        MomentPlateToColumnFlangeAisc();
        RBeam.M = 0;
        DesignMode = "Check";
        TypedPlate(3, 1, 8.5f, 4.5f, 0.097737f / c.lambda, 0.3125f);
        const auto lines = LinesOf(DesignRight());
        EXPECT_NEAR(std::stof(Following(lines, "Lambda = h0*Fy^0.5", 2).substr(2)), c.lambda,
                    1e-3f);
        const std::string Q = Following(lines, "Lambda = h0*Fy^0.5", 3);
        EXPECT_EQ(Q.rfind(c.rule, 0), 0u) << Q;
        const std::string phiFcr = Following(lines, "Lambda = h0*Fy^0.5", 4);
        EXPECT_NEAR(std::stof(phiFcr.substr(phiFcr.rfind("= ") + 2)), 0.9f * 36 * c.Q, 2e-3f);
    }
}

TEST_F(MomentPlateTest, ShallowWebGetsTwoRowsAndSaysSo) {
    // Tclear 4 < 2 x 1.25 + 3: Int(1.5 / 3) + 1 = 1 row fits; the message
    // (the program's default title) and two rows; more load adds lines of
    // two rows. None of it in a batch run, and the message once a call.
    struct Case {
        float V;
        int16_t batch;
        int16_t lines;
    };
    for (const Case& c : {Case{20, 0, 1}, Case{60, 0, 2}, Case{20, -1, 1}}) {
        SCOPED_TRACE(c.V);
        Restart("LRFD", "US");
        prompts_.Clear();
        MomentPlateToColumnFlangeAisc();
        BatchMode = c.batch;
        RBeam.Tclear = 4;
        RBeam.V = c.V;
        DesignRight(false);
        EXPECT_EQ(WebPlate.BoltRows, 2);
        EXPECT_EQ(WebPlate.BoltLines, c.lines);
        EXPECT_FLOAT_EQ(WebPlate.Length, 5.5f);
        EXPECT_EQ(Shown("Two bolts won't fit in web.", ""), c.batch ? 0 : 1);
        EXPECT_EQ(prompts_.Shown().size(), c.batch ? 0u : 1u);
    }
}

TEST_F(MomentPlateTest, BeamShearTooHighIsReportedAsFailing) {
    // 300 kips on a W16X50 web (0.38 x 16.3, A992): gross 0.6 x 50 x 6.19 =
    // 185.8 kips. Nothing is sized; the section says why and counts it,
    // where it used to write nothing and a batch read the joint as OK.
    for (const int16_t batch : {int16_t{0}, int16_t{-1}}) {
        SCOPED_TRACE(batch);
        Restart("LRFD", "US");
        prompts_.Clear();
        MomentPlateToColumnFlangeAisc();
        BatchMode = batch;
        RBeam.V = 300;
        TypedPlate(3, 1, 8.5f, 4.5f, 0.375f, 0.25f);
        const PlateData before = RWebPlate;
        const auto lines = LinesOf(DesignRight());
        EXPECT_EQ(lines, (std::vector<std::string>{" ", "2Right Side Beam - W16X50 ", " ",
                                                   "Beam shear is too high! (NG) "}));
        EXPECT_EQ(NGCount, 1);
        EXPECT_EQ(HeadingCount, 1);
        EXPECT_EQ(WebPlate, before);
        EXPECT_EQ(Shown("Beam shear is too high!", "KestrumWin"), batch ? 0 : 1);
    }
}

TEST_F(MomentPlateTest, BatchReportEndsWithTheSummary) {
    // In a batch the report section ends with the part's XML summary; the
    // silent run and a plate that was not designed hand over none.
    MomentPlateToColumnWeb();
    BatchMode = -1;
    std::vector<std::string> summaries;
    PrintSummaryForInterfaceHook = [&](const std::string& part, const std::string& kind) {
        summaries.push_back(part + "/" + kind);
    };
    DesignRight(false);
    EXPECT_TRUE(summaries.empty());
    DesignRight();
    EXPECT_EQ(summaries, std::vector<std::string>{"Single Plate/Shear"});
    summaries.clear();
    MomentPlateToColumnFlangeAisc();
    RBeam.V = 300;
    DesignRight();
    EXPECT_TRUE(summaries.empty());
    PrintSummaryForInterfaceHook = nullptr;
}

TEST_F(MomentPlateTest, MaximumThicknessOnlyWhereTheBoltsAndEdgesAskForIt) {
    // An extended plate without a moment (four rows at 3 in., 3/4 in. bolts,
    // d/2 + 1/16 = 0.4375, 2 d = 1.5) on a W16X36 (tw 0.295): one line with
    // eh and Lh of 2 d and either ply thin enough, or two lines with both
    // thin, need no check; otherwise tmax = 6 Mmax / (Fy L^2) with Mmax =
    // 1.25 Fv Ab C'.
    struct Case {
        int16_t lines;
        float t, eh;
        const char* only;
    };
    const Case cases[] = {
        {1, 0.5f, 1.5f, "Equation [tmax = 6*Mmax/(Fy*d^2)] need not be checked "},
        {2, 0.4375f, 1.5f, "Equation tmax = 6*Mmax/(Fy*d^2) need not be checked "},
        {2, 0.5f, 1.5f, nullptr},
        {1, 0.5f, 1.25f, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.lines) + " " + std::to_string(c.t));
        Restart("LRFD", "US");
        ExtendedPlateToColumnWebChecked(36);
        TypedPlate(4, c.lines, 12, 13.5f, c.t, 0.3125f);
        RShearPlateBolts.EdgeTrans = c.eh;
        const auto lines = LinesOf(DesignRight());
        const std::string after = LineAfter(lines, "Weld: ");
        if (c.only) {
            EXPECT_EQ(after, c.only);
            EXPECT_EQ(LineStarting(lines, "Mmax"), "");
        } else {
            // 54 ksi x 0.4418 in^2 = 23.856 kips for the nominal strength.
            EXPECT_NE(LineStarting(lines, "Mmax = 1.25FvAb*C' = 1.25*23.856 * "), "");
            const float Mmax = NumberAfter(lines, "t_Max = 6*Mmax/(Fy*L^2) = 6*");
            const std::string tmax = LineAfter(lines, "t_Max = ");
            EXPECT_NEAR(std::stof(tmax.substr(2)), 6 * Mmax / (50 * 144), 1e-3f);
        }
    }
}

TEST_F(MomentPlateTest, DesignedColumnWebPlateMeetsTheMaximumItsReportChecks) {
    // The extended plate on the column web steps down to the largest size
    // within the t_max its report checks: the report's Mmax (1.25 Fv Ab C',
    // Fv the edition's threads-included stress), not one from the bolt's
    // own strength, which is larger with the threads excluded: 30 kips
    // (AISC14) and 45 kips on X bolts kept 7/8 and 3/4 in. plates above
    // their 0.7826 and 0.7035 (0.6253 in AISC13) limits.
    for (const char* edition : {"AISC13", "AISC14"}) {
        for (const char* threads : {"N ", "X "}) {
            for (const float V : {30.0f, 45.0f}) {
                SCOPED_TRACE(std::string(edition) + " " + threads + std::to_string(V));
                Restart("LRFD", "US");
                AiscEdition = edition;
                ExtendedPlateToColumnWebChecked(V);
                DesignMode = "Design";
                RShearPlateBolts = Bolts(0.75f, threads, 3, 1.5f, 1.5f);
                const auto lines = LinesOf(DesignRight());
                const std::string tmax = LineAfter(lines, "t_Max = ");
                if (!tmax.empty()) {
                    EXPECT_EQ(tmax.find("(NG)"), std::string::npos) << tmax;
                }
                EXPECT_EQ(NGCount, 0);
            }
        }
    }
}

TEST_F(MomentPlateTest, MaximumThicknessBoltStressByGradeUnitsAndEdition) {
    // The nominal shear stress behind Mmax: A325 54 / 48 ksi (AISC14 /
    // AISC13), A490 68 / 60, metric 372 / 330 and 457 / 414 N/mm^2; a bolt
    // of no ASTM grade takes 0.45 / 0.4 of the chosen grade's Fu.
    struct Case {
        const char* units;
        const char* edition;
        const char* grade;
        float Fv;
    };
    const Case cases[] = {
        {"US", "AISC14", "A325", 54},
        {"US", "AISC13", "A325", 48},
        {"US", "AISC14", "A490", 68},
        {"US", "AISC13", "A490", 60},
        {"Metric", "AISC14", "A325", 372},
        {"Metric", "AISC13", "A325", 330},
        {"Metric", "AISC14", "A490", 457},
        {"Metric", "AISC13", "A490", 414},
        {"Metric", "AISC14", "    ", 0.45f * 800},
        {"Metric", "AISC13", "    ", 0.4f * 800},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.units) + " " + c.edition + " " + c.grade);
        Restart("LRFD", c.units);
        AiscEdition = c.edition;
        BoltGradeFu = {800};
        BoltGradeIndex = 0;
        const bool us = std::string(c.units) == "US";
        us ? ExtendedPlateToColumnWebChecked(36) : MetricExtendedPlateToColumnWebChecked(160e3f);
        RShearPlateBolts.Grade = c.grade;
        const float d = RShearPlateBolts.Diameter;
        // Metric reports write decimal commas; read them as points.
        auto lines = LinesOf(DesignRight());
        for (std::string& line : lines)
            for (char& ch : line)
                if (ch == ',') ch = '.';
        EXPECT_NE(LineStarting(lines, "Mmax = 1.25FvAb*C' = 1.25*" +
                                          f_(c.Fv * 3.1415926f * d * d / 4) + " * "),
                  "");
    }
}

TEST_F(MomentPlateTest, FlexureWithShearFactorsTheYieldStressInsideTheRoot) {
    // phiFcr = ((phi Fy)^2 - 3 fv^2)^0.5 with phi Fy = 0.9 x 36 = 32.4 (ASD
    // 36 / 1.67 = 21.557), fv = V / (t L), times Z = t L^2 / 4. The factor on
    // the root as a whole measured fv against the nominal Fy: 558.4 / 380.8
    // and 335.5 / 263.1 kip-in. where these give
    // - PL 1/2 x 12 of A36 extended on a W14X90 web for a W16X36, 36 / 24
    //   kips: fv 6 / 4, (1049.76 - 108)^0.5 = 30.688, x 18 = 552.4;
    //   (464.70 - 48)^0.5 = 20.413, x 18 = 367.4;
    // - the splice PL 3/8 x 12 of A36, 60 / 40 kips: fv 13.333 / 8.8889,
    //   (1049.76 - 533.33)^0.5 = 22.725, x 13.5 = 306.8; (464.70 -
    //   237.04)^0.5 = 15.088, x 13.5 = 203.7.
    struct Case {
        const char* spec;
        bool splice;
        float V, Mn;
        const char* Fcr;   ///< the phiFcr line after its factor symbol
        const char* Mline; ///< the phiMn line after "phiMn = phi"
    };
    const Case cases[] = {
        {"LRFD", false, 36, 552.4f,
         "Fcr = ((0.9 * Fy)^2 - 3*fv^2)^0.5 = ((0.9 * 36)^2 - 3*6^2)^0.5 = 30.688 ksi ",
         "Fcr * Z = 30.688 * 18 "},
        {"ASD", false, 24, 367.4f,
         "Fcr = (((1/1.67) * Fy)^2 - 3*fv^2)^0.5 = (((1/1.67) * 36)^2 - 3*4^2)^0.5 = 20.413 ksi ",
         "Fcr * Z = 20.413 * 18 "},
        {"LRFD", true, 60, 306.8f,
         "Fcr = ((0.9 * Fy)^2 - 3*fv^2)^0.5 = ((0.9 * 36)^2 - 3*13.333^2)^0.5 = 22.725 ksi ",
         "Fcr * Z = 22.725 * 13.5 "},
        {"ASD", true, 40, 203.7f,
         "Fcr = (((1/1.67) * Fy)^2 - 3*fv^2)^0.5 = (((1/1.67) * 36)^2 - 3*8.8889^2)^0.5 = "
         "15.088 ksi ",
         "Fcr * Z = 15.088 * 13.5 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.spec) + (c.splice ? " splice" : " extended"));
        Restart(c.spec, "US");
        if (c.splice) {
            OnePlateBeamSplice();
            DesignMode = "Check";
            RBeam.V = LBeam.V = c.V;
            TypedPlate(4, 1, 12, 4, 0.375f, 0);
        } else {
            ExtendedPlateToColumnWebChecked(c.V);
            Plate(RWebPlate, "A36", 36, 58, RShearPlateBolts);
        }
        const auto lines = LinesOf(DesignRight());
        // The factor symbol as the report file writes it (code page 1252).
        const std::string phi = std::string(c.spec) == "ASD" ? "(1/FS)" : "\xD8";
        EXPECT_EQ(LineAfter(lines, "fv = V/(tp*L)= ", 2), phi + c.Fcr);
        EXPECT_EQ(LineAfter(lines, "fv = V/(tp*L)= ", 3), phi + "Mn = " + phi + c.Mline);
        EXPECT_NEAR(CapacityAfter(lines, "3Check Flexure with Shear:"), c.Mn, 0.005f * c.Mn);
    }
}

TEST_F(MomentPlateTest, PlateWithoutFlexuralStrengthFails) {
    // PL 1/4 x 8 1/2 of A36 under 100 kips: fv = 47.06 ksi and 32.4^2 - 3 x
    // 47.06^2 < 0, so no flexural strength at all; the same for a plate
    // without yield stress. A plate of no thickness or length has no
    // section: strength 0. Each fails its check against 100 x 1.5. Designed,
    // a plate with a yield stress is thickened until it carries the moment
    // beside its shear; one without stays bounded and finite, and fails.
    struct Case {
        const char* what;
        float L, t, Fy;
        const char* term; ///< the stress term's line, or nullptr when Fcr is shown
    };
    const Case cases[] = {
        {"shear uses the plate up", 8.5f, 0.25f, 36,
         "(0.9 * Fy)^2 - 3 * fv^2 = (0.9 * 36)^2 - 3*47.059^2 = (-5594) ksi "},
        {"no yield stress", 8.5f, 0.25f, 0,
         "(0.9 * Fy)^2 - 3 * fv^2 = (0.9 * 0)^2 - 3*47.059^2 = (-6644) ksi "},
        {"no thickness", 8.5f, 0, 36, nullptr},
        {"no length", 0, 0.25f, 36, nullptr},
    };
    for (const Case& c : cases) {
        for (const char* mode : {"Check", "Design"}) {
            // A designed plate gets a length and thickness of its own.
            if (std::string(mode) == "Design" && !c.term) continue;
            SCOPED_TRACE(std::string(c.what) + " " + mode);
            Restart("LRFD", "US");
            MomentPlateToColumnFlangeAisc();
            RWebPlateEccentricityAISC = 0;
            DesignMode = mode;
            RBeam.V = 100;
            TypedPlate(3, 1, c.L, 4.5f, c.t, 0.25f);
            RWebPlate.Fy = c.Fy;
            const std::string report = DesignRight();
            const auto lines = LinesOf(report);
            EXPECT_FALSE(HasNonFiniteNumber(report));
            EXPECT_TRUE(std::isfinite(WebPlate.Thickness));
            const std::string verdict = LineAfter(lines, "3Check Flexure with Shear:", 8);
            if (std::string(mode) == "Design") {
                EXPECT_NE(verdict.find(c.Fy > 0 ? "(OK)" : "(NG)"), std::string::npos) << verdict;
                continue;
            }
            EXPECT_EQ(verdict, "= 0 << 150 k-in. (NG) ");
            if (c.term) {
                EXPECT_EQ(LineStarting(lines, "(0.9 * Fy)^2 - 3 * fv^2 = "), c.term);
                EXPECT_EQ(LineAfter(lines, "(0.9 * Fy)^2 - 3 * fv^2 = "),
                          std::string("\xD8") + "Fcr = 0 ksi ");
            }
        }
    }
}

TEST_F(MomentPlateTest, SplicePlateStaysWithinItsMaximumThickness) {
    // One plate, four 7/8 in. bolts a side (AISC13: 21.65 kips, Fv 48):
    // Mmax = 1.25 x 48 x 0.6013 x C' 11.3 = 407.7 k-in., tmax = 6 Mmax / (Fy
    // L^2). The thinner web (0.395) asked for 7/16, in the series 1/2, which
    // its own report failed (0.4719 << 0.5). Now the plate steps down to the
    // thickest size within tmax that still carries every load, and the web
    // thickness gives way:
    // - A36 (tmax 0.4719): PL 3/8; bolts 3.0653 x 21.65 = 66.4, yielding 0.6 x
    //   36 x 4.5 = 97.2, rupture 0.45 x 58 x 3 = 78.3, block 0.75 x (0.6 x 36
    //   x 3.9375 + 58 x 0.28125) = 76.0, flexure with shear 306.8 >= 150,
    //   buckling 32.4 x 6.1875 / 2.5 = 80.2; in ASD at 40 kips 44.24, 64.8,
    //   52.2, 50.68, 203.7 and 21.557 x 6.1875 / 2.5 = 53.35;
    // - A572-50 (tmax 0.3397): past 3/8 to PL 5/16 (yielding 0.6 x 50 x 3.75
    //   = 112.5, rupture 0.45 x 65 x 2.5 = 73.1, flexure with shear (45^2 - 3
    //   x 16^2)^0.5 x 11.25 = 398.9, buckling 45 x 5.156 / 2.5 = 92.8);
    // - metric, 267 kN on M22 bolts at 75 mm (Fv 330 N/mm^2, C' 281 mm):
    //   A572M-50 tmax = 6 x 440.6x10^5 / (345 x 301^2) = 8.458, so 8 mm where
    //   the web (10.0) asked for 10; A36M tmax 11.67 keeps the web's 10 mm;
    // - A514 (Fy 100): tmax 0.1699 lies below the least 1/4 in.: no size
    //   qualifies, the plate stays 1/2 and its report says NG.
    // Strengths checked where given: bolts, yielding, rupture, block shear,
    // flexure with shear, buckling.
    const float a36[6] = {66.4f, 97.2f, 78.3f, 76.0f, 306.8f, 80.2f};
    const float a36Asd[6] = {44.24f, 64.8f, 52.2f, 50.68f, 203.7f, 53.35f};
    const float a572[6] = {66.4f, 112.5f, 73.13f, 75.41f, 398.9f, 92.81f};
    struct Case {
        const char* spec;
        const char* units;
        const char* material;
        float Fy, Fu;
        float t, tmax;
        int ng;
        const float* strengths;
    };
    const Case cases[] = {
        {"LRFD", "US", "A36", 36, 58, 0.375f, 0.4719f, 0, a36},
        {"ASD", "US", "A36", 36, 58, 0.375f, 0.4719f, 0, a36Asd},
        {"LRFD", "US", "A572-50", 50, 65, 0.3125f, 0.3397f, 0, a572},
        {"LRFD", "Metric", "A572M-50", 345, 450, 8, 8.458f, 0, nullptr},
        {"LRFD", "Metric", "A36M", 250, 400, 10, 11.67f, 0, nullptr},
        {"LRFD", "US", "A514", 100, 110, 0.5f, 0.1699f, 1, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.spec) + " " + c.units + " " + c.material);
        Restart(c.spec, c.units);
        OnePlateBeamSplice(c.material, c.Fy, c.Fu);
        if (std::string(c.spec) == "ASD") RBeam.V = LBeam.V = 40;
        const std::string markers[6] = {"Number of Rows of Bolts = ",
                                        "1" + StrengthAdjective + " Shear Strength of the Plate:",
                                        "Net Area, An = ",
                                        "3Block Shear Strength of the Plate:",
                                        "3Check Flexure with Shear:",
                                        "3Check Plate Buckling:"};
        auto lines = LinesOf(DesignRight());
        // Metric reports write decimal commas; read them as points.
        if (std::string(c.units) == "Metric")
            for (std::string& line : lines)
                for (char& ch : line)
                    if (ch == ',') ch = '.';
        EXPECT_EQ(WebPlate.Thickness, c.t);
        EXPECT_EQ(WebPlate.BoltRows, 4);
        EXPECT_EQ(WebPlate.BoltLines, 1);
        EXPECT_NEAR(std::stof(LineAfter(lines, "t_Max = ").substr(2)), c.tmax, 0.005f * c.tmax);
        EXPECT_EQ(NGCount, c.ng);
        if (c.ng) {
            EXPECT_NE(LineAfter(lines, "t_Max = ").find(" << "), std::string::npos);
        }
        for (int i = 0; c.strengths && i < 6; ++i) {
            SCOPED_TRACE(markers[i]);
            EXPECT_NEAR(CapacityAfter(lines, markers[i]), c.strengths[i], 0.005f * c.strengths[i]);
        }
    }
}

TEST_F(MomentPlateTest, TopAndBottomWeldsStopAfterTenRounds) {
    // FShear at the welds along the 4 in. between the flanges of a column
    // of bf 8.44 and tw 0.44: each larger weld shortens itself, so the size
    // w = FShear / (2 x 0.75 x 0.4242 x 70 (4 - 2 w)) settles only while
    // FShear stays below 44.54 x 1 x 2 = 89.1 kips. 88 kips settles at 15/16
    // (88.7 kips); 90 kips grows 5/8, 3/4 ... 1 1/4 and is held at its tenth
    // round, which carries 44.54 x 1.25 x 1.5 = 83.5 << 90 (NG).
    struct Case {
        float FShear, w;
        const char* verdict;
    };
    for (const Case& c : {Case{88, 0.9375f, "(OK) "}, Case{90, 1.25f, "(NG) "}}) {
        SCOPED_TRACE(c.FShear);
        Restart("LRFD", "US");
        MomentPlateToColumnWeb();
        Column = MemberData{};
        Column.Name = "Narrow";
        Column.BF = 8.44f;
        Column.d = 8;
        Column.tw = 0.44f;
        Column.tf = 0.6f;
        Column.Fy = 50;
        Column.Fu = 65;
        // One line of three 100 kip bolts; ec = 4 + 1/2 + 2 1/2 = 7 on the
        // beam depth 18: V = FShear x 18 / 7.
        RShearPlateBolts.BoltStrength = 100;
        RBeam.V = c.FShear * 18 / 7;
        const auto lines = LinesOf(DesignRight());
        EXPECT_EQ(WebPlate.BoltLines, 1);
        EXPECT_NEAR(FShear, c.FShear, 1e-3f);
        EXPECT_EQ(WebPlateBeamWeld, c.w);
        const std::string result = LineAfter(lines, "Weld Capacity = ", 2);
        EXPECT_EQ(result.substr(result.size() - 5), c.verdict) << result;
    }
}

TEST_F(MomentPlateTest, ColumnWebLengthAndWidthsByMomentConnection) {
    // Flange plates weld over the beam depth, 18, from the web face 7.03;
    // directly welded flanges with 1/2 in. extension plates over d - tf - (t
    // + tf) / 2 = 18 - 0.57 - 0.535 = 16.895, from 7.03 + MomToWeb.a (4) -
    // setback (1/2). FShear = V ec / that length, ec = 7.03 + 3.
    struct Case {
        const char* kind;
        float length, inside;
    };
    for (const Case& c :
         {Case{"Flange Plates", 18, 7.03f}, Case{"Direct Welding", 16.895f, 10.53f}}) {
        SCOPED_TRACE(c.kind);
        Restart("LRFD", "US");
        MomentPlateToColumnWeb();
        RMomentType = c.kind;
        RMomToWeb.a = 4;
        RMomToWebTopPlate.ExtensionThickness = 0.5f;
        RMomToWebBotPlate.ExtensionThickness = 0.5f;
        DesignRight(false);
        EXPECT_NEAR(WebPlateExt.LengthInColumnWeb, c.length, 1e-4f);
        EXPECT_NEAR(WebPlateExt.WidthInsideColumnWeb, c.inside, 1e-4f);
        EXPECT_NEAR(WebPlateExt.WidthOutsideColumnWeb, WebPlate.Width - c.inside, 1e-4f);
        EXPECT_NEAR(FShear, 40 * 10.03f / c.length, 1e-3f);
        EXPECT_EQ(WebPlateExt.Thickness, WebPlate.Thickness);
        EXPECT_EQ(WebPlateOptions.StiffenerClearSpacing, WebPlateExt.LengthInColumnWeb);
    }
}

TEST_F(MomentPlateTest, CheckedPlateKeepsItsEdgeDistances) {
    // A designed plate takes the sheared-edge minimum (1 1/4 for 3/4 in.
    // bolts) to its top and bottom and at least that to its side; a checked
    // one keeps what it was given, so that short distances fail.
    struct Case {
        const char* mode;
        float ev, eh;
    };
    for (const Case& c : {Case{"Design", 1.25f, 1.25f}, Case{"Check", 1, 1}}) {
        SCOPED_TRACE(c.mode);
        Restart("LRFD", "US");
        MomentPlateToColumnFlangeAisc();
        DesignMode = c.mode;
        TypedPlate(4, 1, 11, 4, 0.375f, 0.25f);
        RShearPlateBolts.EdgeLong = 1;
        RShearPlateBolts.EdgeTrans = 1;
        const auto lines = LinesOf(DesignRight());
        EXPECT_EQ(ShearPlateBolts.EdgeLong, c.ev);
        EXPECT_EQ(ShearPlateBolts.EdgeTrans, c.eh);
        const char* verdict = c.ev < 1.25f ? " << 1.25 in.  (NG) " : " >_ 1.25 in.  (OK) ";
        EXPECT_EQ(LineAfter(lines, "Distance to Horiz. Edge of PL, ev:"),
                  "= " + f_(c.ev) + verdict);
        EXPECT_EQ(LineAfter(lines, "Distance to Vert. Edge of PL, eh:"), "= " + f_(c.eh) + verdict);
    }
}

TEST_F(MomentPlateTest, FixedLengthsFollowTheUnits) {
    // The setback a girder moment allows (1/2 in., 13 mm), the weld lost at
    // the stiffeners of a column web (1 in., 25 mm) and the least stiffener
    // spacing kept (5 in., 125 mm) were plain inch numbers also in mm.
    struct Case {
        const char* units;
        float setback, kept;
        float deduction;
        float spacing, spacingAfter;
    };
    const Case cases[] = {
        {"US", 0.75f, 0.5f, 1, 4, 18},
        {"Metric", 19, 13, 25, 100, 457},
        {"Metric", 19, 13, 25, 200, 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.units) + " " + std::to_string(c.spacing));
        Restart("LRFD", c.units);
        const bool us = std::string(c.units) == "US";
        us ? MomentPlateToGirder() : MetricMomentPlateToColumnWeb();
        if (!us) {
            ConnectionTypeCode = kBeamToGirder;
            Section(Girder, "W530X92", "A992M", 345, 450);
        }
        RBeam.EndOffset = c.setback;
        DesignRight(false);
        EXPECT_EQ(Beam.EndOffset, c.kept);

        // A column web with a moment: the weld runs the plate's column-web
        // length less the deduction.
        Restart("LRFD", c.units);
        us ? MomentPlateToColumnWeb() : MetricMomentPlateToColumnWeb();
        const auto lines = LinesOf(DesignRight());
        const std::string rn = LineContaining(lines, "Rn = 2*C*C1*D*L = 2*");
        const std::string length = f_(WebPlateExt.LengthInColumnWeb - c.deduction);
        ASSERT_GT(rn.size(), length.size()) << ::testing::PrintToString(lines);
        EXPECT_EQ(rn.substr(rn.size() - length.size() - 1), length + " ") << rn;

        // An extended plate without a moment between stiffeners closer than
        // the least spacing is taken to span the beam depth.
        Restart("LRFD", c.units);
        us ? MomentPlateToColumnWeb() : MetricMomentPlateToColumnWeb();
        RBeam.M = 0;
        RMomentType = "None";
        RWebPlateOptions.Extended = -1;
        RWebPlateOptions.WithStiffeners = -1;
        RWebPlateOptions.StiffenerClearSpacing = c.spacing;
        RWebPlateExt.LengthInColumnWeb = 10;
        DesignRight(false);
        EXPECT_EQ(WebPlateOptions.StiffenerClearSpacing, c.spacingAfter);
    }
}

TEST_F(MomentPlateTest, DesignedPlatePassesItsOwnFlexureWithShearCheck) {
    // Two rows at 6 in. (L 8.5) of 3/4 in. bolts, co 1 1/2, A36, LRFD: the
    // thickness the other limit states give leaves the plate's shear near
    // Fy / 3^0.5. On a column web with a moment (165 kips, five lines) the
    // sizing used to stop at 1 in., where fv = 19.4 ksi, Fcr = (36^2 - 3 x
    // 19.4^2)^0.5 = 12.9 ksi and 0.9 x 12.9 x 18.06 = 209 << 165 x 1.5 = 248
    // k-in.: it compared with the capacity without its factor. On a column
    // flange with a moment (a = co / 2) the plate was not checked at all
    // while sized: 55 kips gave 5/16 in. and 15.9 << 41.3 k-in. Both now
    // pass the check their report makes, in either method (ASD at 1/1.5 of
    // the loads).
    struct Case {
        bool web;
        const char* beam;
        float V;
    };
    const Case cases[] = {
        {true, "W12X26", 165},  {true, "W18X50", 120}, {false, "W10X33", 55},
        {false, "W12X50", 110}, {false, "W16X40", 65},
    };
    for (const char* spec : {"LRFD", "ASD"}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(spec) + " " + c.beam + " " + std::to_string(c.V));
            Restart(spec, "US");
            c.web ? MomentPlateToColumnWeb() : MomentPlateToColumnFlangeAisc();
            RWebPlateEccentricityAISC = 0;
            Section(RBeam, c.beam, "A992", 50, 65);
            RBeam.M = 100 * MomentUnitFactor;
            RBeam.EndOffset = 0.5f;
            RBeam.Lh = 1;
            // The allowable loads of the same joints.
            RBeam.V = std::string(spec) == "ASD" ? c.V / 1.5f : c.V;
            RShearPlateBolts.SpacingLong = 6;
            WebHoles(RBeam, RShearPlateBolts);
            const auto lines = LinesOf(DesignRight());
            const std::string verdict = LineAfter(lines, "3Check Flexure with Shear:", 8);
            EXPECT_NE(verdict.find("(OK)"), std::string::npos) << verdict;
        }
    }
}

TEST_F(MomentPlateTest, UnfilledRecordsFinishWithFailingChecks) {
    // Every growth, buckling and weld loop is bounded and every division
    // guarded: a record left empty gives NG lines and finite values.
    struct Case {
        const char* what;
        std::function<void()> empty;
        bool webOnly = false;
    };
    const Case cases[] = {
        {"no bolt strength", [] { RShearPlateBolts.BoltStrength = 0; }},
        {"no plate yield",
         [] {
             RWebPlate.Fy = 0;
             RWebPlate.Fu = 0;
         }},
        {"no spacing", [] { RShearPlateBolts.SpacingLong = RShearPlateBolts.SpacingTrans = 0; }},
        {"no column-web length",
         [] {
             RWebPlateExt.LengthInColumnWeb = 0;
             RBeam.d = 0;
         }},
        {"no flange outstand", [] { Column.BF = Column.tw; }, true},
        {"no electrode", [] { Fexx = 0; }},
    };
    for (const Case& c : cases) {
        for (const bool web : {true, false}) {
            if (c.webOnly && !web) continue;
            for (const char* mode : {"Design", "Check"}) {
                SCOPED_TRACE(std::string(c.what) + (web ? " web " : " flange ") + mode);
                Restart("LRFD", "US");
                web ? MomentPlateToColumnWeb() : MomentPlateToColumnFlangeAisc();
                DesignMode = mode;
                if (std::string(mode) == "Check") TypedPlate(3, 1, 8.5f, 11.5f, 0.5f, 0.3125f);
                c.empty();
                const std::string report = DesignRight();
                EXPECT_GT(NGCount, 0);
                EXPECT_FALSE(HasNonFiniteNumber(report));
                for (float v : {WebPlate.Length, WebPlate.Thickness, WebPlate.Width,
                                WebPlate.SupportWeld, FShear, WebPlateBeamWeld})
                    EXPECT_TRUE(std::isfinite(v));
                EXPECT_LE(WebPlate.BoltLines, 6);
            }
        }
    }
}

TEST_F(MomentPlateTest, GrowthEndsAtItsBoundWithTheLastTrial) {
    // Bolts without strength never carry V: the group grows to six lines of
    // the rows that fit and stops there, its bolt check failing. An
    // intermediate moment frame on a column flange resets the rows every
    // round; it stops too.
    for (const bool imf : {false, true}) {
        SCOPED_TRACE(imf);
        Restart("LRFD", "US");
        MomentPlateToColumnFlangeAisc();
        RShearPlateBolts.BoltStrength = 0;
        SeismicMode = FramingIMF = imf ? -1 : 0;
        const auto lines = LinesOf(DesignRight());
        EXPECT_EQ(WebPlate.BoltLines, 6);
        // W16X50: T 13 5/8: Int((13.625 - 2.5) / 3) + 1 = 4 rows; the frame
        // takes RoundToInteger((13.625 - 2.5) / 3) + 1 = 5.
        EXPECT_EQ(WebPlate.BoltRows, imf ? 5 : 4);
        EXPECT_EQ(LineAfter(lines, "Design Strength = Npl*C*Fv", 2), "= 0 << 49.6 kips (NG) ");
    }
}

} // namespace
