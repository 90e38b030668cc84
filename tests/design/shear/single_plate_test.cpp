// The single plate shear connection: rows, plate, weld and their report.
#include "design/shear/single_plate.h"
#include "tests/design/shear/joints.h"

#include "kernel/globals.h"
#include "kernel/helpers.h"
#include "kernel/number_text.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace design_test;

constexpr const char* kTooManyRows =
    "Required number of bolts is more than maxium that can fit in beam web.";

class SinglePlateTest : public DesignTest {
  protected:
    void SetUp() override {
        DesignTest::SetUp();
        SinglePlateToColumnFlange();
    }

    /// The right side's plate designed (and reported when `report`).
    std::string DesignRight(bool report = true) {
        LoadRightShearSide();
        float P = 0;
        float V = Beam.V;
        float Tclear = Beam.Tclear;
        float half = Tclear / 2;
        const auto run = [&] { DesignSinglePlatewoMoment(P, V, Tclear, half); };
        if (!report) {
            run();
            return {};
        }
        return ReportOf(run);
    }

    int Shown(const std::string& message) const {
        int n = 0;
        for (const std::string& m : Messages())
            n += m == message;
        return n;
    }

    /// A square HSS column of A500-B of width b and wall t.
    static void HssColumn(const char* name, float b, float t) {
        ConnectionTypeCode = kBeamToHssColumn;
        Column = MemberData{};
        Column.Name = name;
        Column.d = Column.BF = b;
        Column.tw = Column.tf = t;
        Column.Material = "A500-B";
        Column.Fy = 46;
        Column.Fu = 58;
    }

    /// A plate as a Check run finds it: typed rows, lines, thickness, weld.
    static void TypedPlate(int16_t rows, float t, float w) {
        RWebPlate.BoltRows = rows;
        RWebPlate.BoltLines = 1;
        RWebPlate.Thickness = t;
        RWebPlate.SupportWeld = w;
        RShearPlateBolts.NumberOfBolts = rows;
    }
};

TEST_F(SinglePlateTest, RowsBetweenHalfTheWebAndWhatFits) {
    // 3 in. spacing, 1 1/2 in. edges: nmax = Int((Tclear - 3) / 3) + 1, at
    // most 12; nmin = Int(Tclear / 6) + 1, one more for a beam without
    // lateral support while it fits, at least 2; rows are added from nmin
    // while the bolts cannot carry V.
    struct Case {
        float Tclear, V;
        int16_t supported;
        int16_t rows;
        bool message;
    };
    const Case cases[] = {
        {12, 20, -1, 3, false},  // nmax 4, nmin 3
        {12, 20, 0, 4, false},   // nmin 3 + 1
        {4, 10, -1, 2, false},   // nmin never below 2
        {48, 20, -1, 9, false},  // nmin 9
        {48, 20, 0, 10, false},  // nmin 10
        {48, 400, -1, 12, true}, // nmax 16 is held to 12, still too weak
        {12, 100, -1, 4, true},  // 4 rows of 17.9 kips cannot carry 100
        {12, 60, -1, 4, false},  // 3 rows carry 53.7, 4 rows 71.6
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.Tclear) + " " + std::to_string(c.V));
        prompts_.Clear();
        SinglePlateToColumnFlange();
        RShearPlateBolts.EdgeLong = 1.5f;
        RBeam.Tclear = c.Tclear;
        RBeam.V = c.V;
        BeamLaterallySupported = c.supported;
        DesignRight(false);
        EXPECT_EQ(WebPlate.BoltRows, c.rows);
        EXPECT_EQ(ShearPlateBolts.NumberOfBolts, c.rows);
        EXPECT_EQ(WebPlate.BoltLines, 1);
        EXPECT_EQ(Shown(kTooManyRows), c.message ? 1 : 0);
        EXPECT_FLOAT_EQ(WebPlate.Length, Min(3.0f + 3 * (c.rows - 1), c.Tclear));
    }
}

TEST_F(SinglePlateTest, DeepGroupsTakeTheLoadAtNMinus4InchesWithOneAndAQuarterC) {
    // Ten rows or more in standard holes: eb = (n - 4) in. and 1.25 C; in
    // short slots along the load, eb = 0. Checked plates, so the rows stay.
    DesignMode = "Check";
    struct Case {
        int16_t rows;
        const char* hole;
        const char* ebLine;
        const char* strength;
    };
    const Case cases[] = {
        {10, "STD ", "eb = (N-4)*1 = 6 in. (Multiply C by 1.25) ", " = 1.25*C*Fv = 1.25*"},
        {10, "SSLN", "Bolt Hole = SSLN .... eb = 0 ", " = C*Fv = 10 * "},
        {9, "STD ", "Bolt Rows = 9 <_ 9 .... eb = 0 ", " = C*Fv = 9 * "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ebLine);
        SinglePlateToColumnFlange();
        RShearPlateBolts.HoleType = c.hole;
        TypedPlate(c.rows, 0.375f, 0.25f);
        const auto lines = LinesOf(DesignRight());
        EXPECT_EQ(LineAfter(lines, "Load Eccentricity for Bolts, eb:"), c.ebLine);
        EXPECT_NE(LineStarting(lines, std::string("Bolt Group Design Strength") + c.strength), "");
        EXPECT_EQ(WebPlate.BoltRows, c.rows);
    }
}

TEST_F(SinglePlateTest, ConventionalDistanceFromWeldToBolts) {
    // a = setback + Lh = 4 > 3 1/2 in.: a beam that is not skewed takes the
    // 1/2 in. setback and Lh 3 in.; a skewed one keeps its a and fails.
    RBeam.Lh = 3.5f;
    auto lines = LinesOf(DesignRight());
    EXPECT_EQ(Beam.EndOffset, 0.5f);
    EXPECT_EQ(Beam.Lh, 3.0f);
    EXPECT_EQ(WebPlate.Width, 0.5f + 3 + 1.5f);
    EXPECT_EQ(LineStarting(lines, "Distance from Weld Line"),
              "Distance from Weld Line to Bolt Line, a = 3.5 <_  3.5 in. (OK) ");

    SinglePlateToColumnFlange();
    RBeam.Lh = 3.5f;
    BeamSkew.Skewed = -1;
    lines = LinesOf(DesignRight());
    EXPECT_EQ(Beam.Lh, 3.5f);
    EXPECT_EQ(LineStarting(lines, "Distance from Weld Line"),
              "Distance from Weld Line to Bolt Line, a = 4 >>  3.5 in. (NG) ");
    EXPECT_EQ(LineAfter(lines, "Distance from Weld Line"),
              "(Design procedure used is not valid for a >  3.5 in. ) ");
}

TEST_F(SinglePlateTest, ThicknessStaysBelowHalfTheBoltPlusASixteenth) {
    // Three rows of A325-X bolts (laterally supported) for 46 kips at a =
    // 1/2 + 3 = 3 1/2 in. need 0.413 in. for flexure of the gross plate:
    // 3.5 x 46 / (0.9 x 36 x 8.5^2 / 6). With 3/4 in. bolts that is 7/16, the
    // limit d/2 + 1/16; with 5/8 in. bolts the plate is held to 3/8. The
    // weld is 5/8 of the plate, up to a sixteenth.
    struct Case {
        float d, t, w;
    };
    for (const Case& c : {Case{0.75f, 0.4375f, 0.3125f}, Case{0.625f, 0.375f, 0.25f}}) {
        SCOPED_TRACE(c.d);
        SinglePlateToColumnFlange();
        BeamLaterallySupported = -1;
        RBeam.V = 46;
        RBeam.Lh = 3;
        RShearPlateBolts = Bolts(c.d, "X ", 3, 1.25f, 1.5f);
        Plate(RWebPlate, "A36", 36, 58, RShearPlateBolts);
        WebHoles(RBeam, RShearPlateBolts);
        const auto lines = LinesOf(DesignRight());
        EXPECT_EQ(WebPlate.BoltRows, 3);
        EXPECT_EQ(WebPlate.Thickness, c.t);
        EXPECT_EQ(WebPlate.SupportWeld, c.w);
        EXPECT_EQ(LineAfter(lines, "Max. Thickness"),
                  "= " + f_(c.d / 2 + 0.0625f) + " >_ " + f_(c.t) + "  in. (OK) ");
    }
}

TEST_F(SinglePlateTest, CheckModeResizesNothingAndShowsTheWholePlate) {
    // Four typed rows on a web of 10 in. clear depth: the report shows the
    // plate as long as its bolts make it, 11 1/2 in., and that it does not
    // fit; the typed thickness and weld are checked as they are.
    DesignMode = "Check";
    RBeam.Tclear = 10;
    TypedPlate(4, 0.3125f, 0.25f);
    RWebPlate.Length = 9;
    const auto lines = LinesOf(DesignRight());
    EXPECT_EQ(WebPlate.Length, 11.5f);
    EXPECT_EQ(WebPlateOptions.StiffenerClearSpacing, 11.5f);
    EXPECT_EQ(WebPlate.Thickness, 0.3125f);
    EXPECT_EQ(WebPlate.SupportWeld, 0.25f);
    EXPECT_EQ(WebPlate.BoltRows, 4);
    EXPECT_EQ(LineStarting(lines, "(Plate Length"),
              "(Plate Length is greater than beam web clear space. (NG)) ");
}

TEST_F(SinglePlateTest, HssWallTooSlenderIsReportedAsFailing) {
    // HSS12X12X3/16 of 46 ksi: b/t = (12 - 3 x 0.174) / 0.174 = 65.966 >
    // 1.4 (29000 / 46)^0.5 = 35.152. Nothing is designed; the report says
    // why and counts it, where it used to write nothing a batch would read OK.
    for (const bool batch : {false, true}) {
        SCOPED_TRACE(batch);
        SinglePlateToColumnFlange();
        prompts_.Clear();
        HssColumn("HSS12X12X3/16", 12, 0.174f);
        BatchMode = batch ? -1 : 0;
        const PlateData before = RWebPlate;
        const auto lines = LinesOf(DesignRight());
        EXPECT_EQ(WebPlate, before);
        EXPECT_EQ(NGCount, 1);
        EXPECT_EQ(lines, (std::vector<std::string>{
                             " ", "1Right Side Beam ", "1Shear Connection Using One Plate: ", " ",
                             "HSS b/t = 65.966 >> 1.4*(E/Fy)^0.5 = 35.152  (NG) "}));
        EXPECT_EQ(Shown("HSS b/t exceeds 1.4*(E/Fy)^0.5.  Single Plate connection is not "
                        "suitable."),
                  batch ? 0 : 1);
    }

    // A stocky wall is designed, with the wall's lines first.
    SinglePlateToColumnFlange();
    HssColumn("HSS8X8X1/2", 8, 0.465f);
    const auto lines = LinesOf(DesignRight());
    EXPECT_EQ(LineStarting(lines, "HSS b/t"),
              "HSS b/t = " + f_((8 - 3 * 0.465f) / 0.465f) +
                  " <_ 1.4*(E/Fy)^0.5 = " + f_(1.4f * std::sqrt(29000.0f / 46)) + "  (OK) ");
    EXPECT_EQ(LineAfter(lines, "tp*Fyp <_ Fu*t :"), " 9  <_  26.97 (OK) ");
    EXPECT_EQ(WebPlate.Thickness, 0.25f);
}

TEST_F(SinglePlateTest, ColumnWebSharedByShearPerUnitPlateLength) {
    // The same shear on plates of the same length on both sides of a W14X90
    // web: each plate's weld may use half the web, 0.22 in.
    ConnectionTypeCode = kBeamToColumnWeb;
    LBeam = RBeam;
    LWebPlate.Length = 11.5f;
    RWebPlate.Length = 11.5f;
    const auto lines = LinesOf(DesignRight());
    EXPECT_EQ(LineAfter(lines, "= Fu*t_eff/(0.707*Fexx)"), "= 65 * 0.22 / (0.707 * 70) ");

    // No beam on the other side: the whole web.
    LBeam = MemberData{};
    LBeam.Name = "None";
    const auto alone = LinesOf(DesignRight());
    EXPECT_EQ(LineAfter(alone, "= Fu*t_eff/(0.707*Fexx)"), "= 65 * 0.44 / (0.707 * 70) ");
}

TEST_F(SinglePlateTest, NoBeamWebStrengthAddsNoRows) {
    // A web the beam web check finds no strength in adds no rows; the
    // message comes only where nmin already reaches nmax.
    for (const int16_t supported : {int16_t{0}, int16_t{-1}}) {
        SCOPED_TRACE(supported);
        SinglePlateToColumnFlange();
        prompts_.Clear();
        BeamLaterallySupported = supported;
        RBeam.V = 200;
        RBeam.Fy = RBeam.Fu = 0;
        DesignRight(false);
        EXPECT_EQ(WebPlate.BoltRows, supported ? 3 : 4);
        EXPECT_EQ(Shown(kTooManyRows), supported ? 0 : 1);
    }
}

TEST_F(SinglePlateTest, UnfilledRecordsGiveFailingChecksNeverInfinities) {
    struct Case {
        const char* what;
        std::function<void()> empty;
    };
    const Case cases[] = {
        {"no bolt spacing", [] { RShearPlateBolts.SpacingLong = 0; }},
        {"no bolt strength", [] { RShearPlateBolts.BoltStrength = 0; }},
        {"no bolt diameter", [] { RShearPlateBolts.Diameter = 0; }},
        {"no plate strength",
         [] {
             RWebPlate.Fy = 0;
             RWebPlate.Fu = 0;
         }},
        {"no column section", [] { Column = MemberData{}; }},
        {"no electrode", [] { Fexx = 0; }},
        {"no clear web", [] { RBeam.Tclear = 0; }},
    };
    for (const Case& c : cases) {
        for (const char* mode : {"Design", "Check"}) {
            SCOPED_TRACE(std::string(c.what) + " " + mode);
            Restart("LRFD", "US");
            SinglePlateToColumnFlange();
            DesignMode = mode;
            c.empty();
            const std::string report = DesignRight();
            EXPECT_GT(NGCount, 0);
            EXPECT_FALSE(HasNonFiniteNumber(report));
            for (float v :
                 {WebPlate.Length, WebPlate.Thickness, WebPlate.Width, WebPlate.SupportWeld})
                EXPECT_TRUE(std::isfinite(v));
        }
    }
}

} // namespace
