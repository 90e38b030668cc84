// The per-side AISC 358 end plate reports: the beam limits and forces, the
// bolt diameter the report settles, the plate, stiffener and bolt checks, the
// column side and the results written back, right and left.
#include "design/seismic/seismic_end_plate.h"
#include "tests/design/seismic/end_plate_joint.h"
#include "tests/design/shear/design_fixture.h"

#include "design/seismic/seismic_globals.h"
#include "kernel/design_sides.h"
#include "kernel/globals.h"
#include "kernel/number_text.h"
#include "records/connection_globals.h"
#include "records/globals.h"
#include "records/main_selections.h"
#include "windows/connection_options.h"
#include "windows/kestrum_win.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using namespace design_test;

void ExpectNearReport358(float actual, float expected, const std::string& what) {
    EXPECT_NEAR(actual, expected, std::fabs(expected) * 0.005f + 1e-4f) << what;
}

/// The report's lines without the blank the report file ends each with.
std::vector<std::string> Trimmed358(std::vector<std::string> lines) {
    for (std::string& line : lines)
        if (!line.empty() && line.back() == ' ') line.pop_back();
    return lines;
}

/// The lines from the first one equal to `from` up to (not with) the first
/// one equal to `to` after it; the whole rest without a `to`.
std::vector<std::string> ReportSection358(const std::vector<std::string>& lines,
                                          const std::string& from, const std::string& to) {
    std::vector<std::string> out;
    bool in = false;
    for (const std::string& line : lines) {
        if (!in && line == from)
            in = true;
        else if (in && line == to)
            break;
        if (in) out.push_back(line);
    }
    return out;
}

bool HasLine358(const std::vector<std::string>& lines, const std::string& text) {
    for (const std::string& line : lines)
        if (line == text) return true;
    return false;
}

int CountContaining358(const std::vector<std::string>& lines, const std::string& text) {
    int n = 0;
    for (const std::string& line : lines)
        if (line.find(text) != std::string::npos) ++n;
    return n;
}

class EndPlateReportTest : public DesignTest {
  protected:
    void SetUp() override {
        DesignTest::SetUp();
        Joint();
    }

    /// The design's two-beam 4E joint of EndPlateJoint, AISC13.
    void Joint() {
        EndPlateJoint();
        AiscEdition = "AISC13";
    }

    std::vector<std::string> Run() {
        return Trimmed358(LinesOf(ReportOf([] { SeismicEndPlate(); })));
    }
    /// The right beam's report alone, on the fixture's 1.5 in. plate.
    std::vector<std::string> RightReport() {
        return Trimmed358(LinesOf(ReportOf([] { SeismicEndPlateReport_Right(); })));
    }
};

/// The first line that begins with `start` in `lines`, or "".
std::string Starting358(const std::vector<std::string>& lines, const std::string& start) {
    for (const std::string& line : lines)
        if (line.rfind(start, 0) == 0) return line;
    return "";
}

std::string Joined358(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& line : lines)
        out += line + "\n";
    return out;
}

// Golden seismic_end_plate_4e_right.txt and _left.txt: each beam's report of
// the two-beam 4E joint from its limitations to its stiffener force: L/d
// 14.059, b/t 6.61 and h/t 45.455 within 9.15 and 90.55, sh 11.95, Vg 20,
// Cpr 1.15, Mpe 12650, Mf 13860, h0 25.56, h1 20.88, db_req 1.4972 taking
// 1.5 in. bolts, s 3.706, yp 185, tp_req 1.3595, Ffu 596.8. The design sized
// the plate for those bolts: 1.75 in., whose yielding 0.6 x 50 x 9.99 x 1.75
// = 524.5 and rupture 0.45 x 65 x (9.99 - 3.25) x 1.75 = 345 pass 298.4 (a
// plate sized for the 1 1/4 in. bolts chosen, 1.5 in., broke at 295.7). Then
// ts 0.5 with CJP welds, bearing Min(1.2 x 3.1175, 2.4 x 1.5) x 1.75 x 65 =
// 409.5 a bolt, 1229, and 723 on the flange, column s 4.496, Yc 196.1,
// tcf_req 1.3203 over 1.03, strengths 403.2, (6 x 1.63 + 0.68 + 3.5) x 50 x
// 0.645 = 450.2, 581.6, 406, Fsu 193.6. The left one has its own headings and
// blank lines.
TEST_F(EndPlateReportTest, FourEJointReportsBothSides) {
    const std::vector<std::string> lines = Run();
    const std::vector<std::string> right =
        ReportSection358(lines, "1Right Side Beam Limitations:", "3Column-Beam Moment Ratio");
    const std::vector<std::string> left =
        ReportSection358(lines, "1Left Side Beam Limitations:", "\x01");
    ASSERT_FALSE(right.empty());
    ASSERT_FALSE(left.empty());
    ExpectGolden("seismic_end_plate_4e_right.txt", Joined358(right));
    const std::vector<std::string> leftPart =
        ReportSection358(left, "1Left Side Beam Limitations:", "3Stiffener Required Strength");
    ExpectGolden("seismic_end_plate_4e_left.txt", Joined358(leftPart));

    for (const std::vector<std::string>* side : {&right, &left}) {
        const std::vector<std::string>& s = *side;
        for (const char* line : {
                 "= 14.059 >_  7 (OK)",
                 "Beam Web h/t = 20/0.44 = 45.455 <_ 90.553 (OK)",
                 "sh = Min(d / 2, 3 * BF)= Min(23.9/2,3*8.99)= 11.95 in.",
                 "= 20 kips",
                 "= 1.15",
                 "= 126.5x10^2 k-in.",
                 "= 138.6x10^2 k-in.",
                 "Fnt = 113 ksi",
                 "h0= 23.9 - 0.68 / 2 + 2 = 25.56 in.",
                 "h1= 25.56 - 0.68 - 2 - 2 = 20.88 in.",
                 "= 1.4972 in.",
                 "Use 1.5 in.Bolts",
                 "= 0.5 * (9.99 * 5.5)^0.5 = 3.7062 in.",
                 "= 185. in.",
                 "= 1.3595 in. (Minimum)",
                 "= 138.6x10^2 / (23.9 - 0.68) = 596.8 kips",
                 "= 524.5 >_ 596.8 / 2 = 298.4kips (OK)",
                 "= (9.99 - 2 * (1.5 + 0.125)) * 1.75= 11.795 in^2",
                 "= 345 >_ 596.8 / 2 = 298.4 kips (OK)",
                 "= 0.44 in.",
                 "Use CJP Groove welds",
                 "= 1229 >_ 101kips (OK)",
                 "= 723 >_ 101kips (OK)",
                 "= 196.1 in.",
                 "Stiffeners are required for Col. Flange Flextural Yielding.",
                 "FidRn = FidMcf / (d - tf)= 9362 / (23.9 - 0.68) = 403.2 kips",
                 "= 450.2 kips",
                 "= 581.6 kips",
                 "= 406.  <<  596.8  kips",
                 "Fsu = Ffu-Min(403.2, 450.2, 581.6, 406.)",
                 "= 596.8- 403.2 = 193.6 kips",
             }) {
            EXPECT_TRUE(HasLine358(s, line)) << (side == &right ? "right: " : "left: ") << line;
        }
    }
    EXPECT_TRUE(HasLine358(right, "c = pfi + Pfo + RBeam.tf = 2 + 2 + 0.68 = 4.68 in."));
    EXPECT_TRUE(HasLine358(left, "c = pfi + Pfo + LBeam.tf = 2 + 2 + 0.68 = 4.68 in."));
    EXPECT_TRUE(HasLine358(right, "= 1.3203 >> Column tf = 1.03 in."));
    EXPECT_TRUE(HasLine358(left, "= 1.3203 >>  tcf = 1.03 in."));
    EXPECT_TRUE(HasLine358(right, "3End Plate Shear Yielding (Out of Plane):"));
    EXPECT_TRUE(HasLine358(left, "3End Plate Shear Yielding:"));
    // The new 1 1/2 in. A490-X bolts carry their own strength (AISC13 75 ksi).
    EXPECT_TRUE(HasLine358(right, "= NB * Fv = 4 * 99.402"));
    EXPECT_TRUE(HasLine358(right, "= 397.6 >_ 101 kips (OK)"));
    for (const std::vector<std::string>* side : {&right, &left})
        EXPECT_EQ(CountContaining358(*side, "not satisfied"), 0);
}

TEST_F(EndPlateReportTest, ReportWritesItsResultsBack) {
    Run();
    struct Side {
        const char* name;
        const MemberData& beam;
        const EndPlateData& plate;
        const BoltData& bolts;
        float mf, vu, ts;
        const std::string& momentType;
        int16_t vBox, mBox;
    } sides[] = {
        {"right", RBeam, REndPlate, REndPlateBolts, RMf, RVu, RStiffenerTs358, RMomentType, 10, 11},
        {"left", LBeam, LEndPlate, LEndPlateBolts, LMf, LVu, LStiffenerTs358, LMomentType, 5, 6},
    };
    for (const Side& s : sides) {
        SCOPED_TRACE(s.name);
        ExpectNearReport358(s.mf, 13858, "Mf");
        ExpectNearReport358(s.vu, 101.06f, "Vu");
        ExpectNearReport358(s.bolts.Diameter, 1.5f, "db");
        ExpectNearReport358(s.bolts.BoltStrength, 99.4f, "strength of the new diameter");
        EXPECT_EQ(s.bolts.SpacingLong, 0);
        ExpectNearReport358(s.beam.EndOffset, 1.75f, "end offset");
        ExpectNearReport358(s.plate.pf, 2, "pf");
        EXPECT_EQ(s.plate.TensionBolts, 4);
        EXPECT_EQ(s.plate.sv, 0);
        // The 1 1/2 in. bolts' sheared edge, 1.75 x 1.5 = 2.625, past pf:
        // 23.9 + 2 (2 + 2.625) = 33.15.
        ExpectNearReport358(s.plate.Length, 23.9f + 2 * (2 + 2.625f), "length");
        ExpectNearReport358(s.plate.g, 5.5f, "g");
        ExpectNearReport358(s.plate.Width, 9.99f, "bp");
        ExpectNearReport358(s.ts, 0.5f, "RTs");
        ExpectNearReport358(s.plate.StiffenerThickness, 0.5f, "stiffener thickness");
        ExpectNearReport358(s.beam.M, 13858, "M");
        ExpectNearReport358(s.beam.V, 101.06f, "V");
        EXPECT_EQ(s.momentType, "End Plate");
        EXPECT_EQ(KestrumWin().MemProp(s.vBox).Text(), f_(s.beam.V / ForceFactor));
        EXPECT_EQ(KestrumWin().MemProp(s.mBox).Text(), f_(s.beam.M / MomentUnitFactor));
    }
    // The report's 1 1/2 in. bolts, not the 1 1/4 in. ones of the dialog.
    EXPECT_EQ(REndPlate.BoltText, "1 1/2\"\u00D8 A490-X -STD ");
    EXPECT_EQ(LEndPlate.BoltText, " 1 1/2\"\u00D8 A490-X -STD ");
    EXPECT_EQ(MomentCode, 3);
    EXPECT_FALSE(PrintPrequalification);
}

TEST_F(EndPlateReportTest, NoBeamWritesNothingAndOrdinaryFrameOnlyItsHeading) {
    RBeam.Name = "None";
    const MemberData before = RBeam;
    const std::string none = ReportOf([] { SeismicEndPlateReport_Right(); });
    EXPECT_EQ(LinesOf(none).size(), 0u);
    EXPECT_EQ(RBeam, before);

    Joint();
    REndPlate.Thickness = 1.5f;
    FramingSMF = 0;
    const std::vector<std::string> lines = RightReport();
    EXPECT_TRUE(HasLine358(lines, "3Beam Span-to-Depth Ratio:"));
    EXPECT_EQ(Starting358(lines, "L/d = "), "");
}

TEST_F(EndPlateReportTest, ColumnNearTheTopHalvesWebYielding) {
    REndPlate.Thickness = 1.5f;
    BeamNearTopOfColumn = -1;
    const std::vector<std::string> lines = RightReport();
    EXPECT_TRUE(HasLine358(lines, "Ct = 0.5"));
    EXPECT_TRUE(HasLine358(lines, "= 217 kips"));
}

// The column web's buckling and crippling take the forms of a force near the
// member end only for a beam near the column's top whose top is less than dc
// / 2 = 7.35 in. below it. A beam not near the top ("Is Greater than Column
// Depth") is more than dc below whatever distance is stored, and its page
// never asks one (it stays 0). Far: 0.75 x 24 x 0.645^3 x (29000 x 50)^0.5 /
// 10 = 581.6 and 0.75 x 0.8 x 0.645^2 x (1 + 3 x 0.68 / 14.7 x (0.645 /
// 1.03)^1.5) x (29000 x 50 x 1.03 / 0.645)^0.5 = 406.0; near: 290.8 and
// 203.0 (N / dc = 0.046 < 0.2).
TEST_F(EndPlateReportTest, WebBucklingAndCripplingFollowTheBeamsPlaceOnTheColumn) {
    struct Case {
        int16_t nearTop;
        float distance;
        const char* k;
        const char* buckling;
        const char* c;
        const char* crippling;
    };
    const Case cases[] = {
        {
            0,
            0,
            "24",
            "= 581.6 kips",
            "0.8",
            "= 406.",
        },
        {0, 5, "24", "= 581.6 kips", "0.8", "= 406."},
        {-1, 7.35f, "24", "= 581.6 kips", "0.8", "= 406."},
        {-1, 5, "12", "= 290.8 kips", "0.4", "= 203."},
        {-1, 0, "12", "= 290.8 kips", "0.4", "= 203."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.nearTop) + " at " + std::to_string(c.distance));
        Joint();
        REndPlate.Thickness = 1.5f;
        BeamNearTopOfColumn = c.nearTop;
        RTopOfColumnDistance = c.distance;
        const std::vector<std::string> lines = RightReport();
        const std::vector<std::string> buckling =
            ReportSection358(lines, "Column Web Buckling", "Column Web Crippling");
        EXPECT_TRUE(HasLine358(buckling, std::string("FiRn = 0.75 * (") + c.k +
                                             " * tcw^3 * (E * Fyc)^0.5) / h"))
            << Joined358(buckling);
        EXPECT_TRUE(HasLine358(buckling, c.buckling)) << Joined358(buckling);
        const std::vector<std::string> crippling =
            ReportSection358(lines, "Column Web Crippling", "3Stiffener Required Strength");
        ASSERT_GE(crippling.size(), 5u);
        EXPECT_EQ(crippling[2].rfind(std::string("FiRn = 0.75 * ") + c.c + " * tcw^2", 0), 0u)
            << crippling[2];
        EXPECT_EQ(crippling[4].rfind(std::string(c.crippling) + "  <<  ", 0), 0u) << crippling[4];
    }
}

TEST_F(EndPlateReportTest, StiffenerThicknessAndWelds) {
    REndPlate.Thickness = 1.5f;
    PQ358FourE = 0;
    PQ358EightES = -1;
    REndPlate.Fy = 36;
    RBeam.tw = 0.3f * 36 / 50;
    // An eight-bolt plate's stiffener: Hst = 2 + 3.5 + 1.75 = 7.25, ts_min
    // 0.3, Fyp 36: 0.56 (29000 / 36)^0.5 = 15.894 takes sixteenths to 0.4875,
    // a 1/2 in. plate.
    std::vector<std::string> lines = RightReport();
    ExpectNearReport358(RStiffenerTs358, 0.5f, "RTs");
    // The line divides by the thickness it prints: 7.25 / 0.4875 = 14.872.
    EXPECT_NE(Starting358(lines, "hst/ts = 7.25/0.4875 = 14.872").size(), 0u)
        << Starting358(lines, "hst/ts");
    EXPECT_TRUE(HasLine358(lines, "Use CJP Groove welds"));

    // An unstiffened plate has no stiffener of its own: a height an earlier
    // stiffened plate left is not its (it printed 6 / 0.425 and a 1/2 in.
    // stiffener from it).
    Joint();
    REndPlate.Thickness = 1.5f;
    RStiffenerHst358 = 6;
    REndPlate.Fy = 36;
    RBeam.tw = 0.3f * 36 / 50;
    lines = RightReport();
    EXPECT_EQ(RStiffenerHst358, 0);
    EXPECT_NE(Starting358(lines, "hst/ts = 0/0.3 = 0 ").size(), 0u) << Starting358(lines, "hst/ts");

    // Exactly 3/8 in. takes the fillet welds.
    Joint();
    REndPlate.Thickness = 1.5f;
    RStiffenerHst358 = 0;
    RBeam.tw = 0.375f;
    lines = RightReport();
    ExpectNearReport358(RStiffenerTs358, 0.375f, "RTs");
    EXPECT_TRUE(HasLine358(lines, "Use fillet welds"));
    EXPECT_TRUE(HasLine358(lines, "w_Req = Fu * ts / (1.414 * Fexx)"));
    EXPECT_TRUE(HasLine358(lines, "w_Req = Fu * ts / (1.273 * Fexx)"));
}

TEST_F(EndPlateReportTest, EightBoltPitchFromTheFirstDiameter) {
    PQ358FourE = 0;
    PQ358EightES = -1;
    REndPlate.Thickness = 1.5f;
    REndPlateBolts.Diameter = 1;
    const std::vector<std::string> lines = RightReport();
    // 8/3 in. up to 2.75, then the 3.5 in. least pitch.
    EXPECT_EQ(Starting358(lines, "Hst = pfo + pb + e = "),
              "Hst = pfo + pb + e = 2 + 3.5 + 1.75 = 7.25 in.");
    EXPECT_EQ(REndPlate.TensionBolts, 8);
    EXPECT_EQ(CountContaining358(lines, "nan") + CountContaining358(lines, "inf"), 0);
}

// With its edge row past s the eight-bolt plate's yield line forms at s in
// the bolt-line term too, as the design sizes it (h1 29.06, s 3.7062). The
// bolts are the 1 1/8 in. ones the report settles on (Hst 4 + 2 + 3.5 = 9.5,
// Lst 8.5 / 0.57735 + 1 = 15.72 -> 15.75, sh 1.5 + 15.75 = 17.25, Vu = 20 +
// 25,300 / (336 - 34.5) = 103.91, Mf = 12,650 + 103.91 x 17.25 = 14,443,
// db_req = (2 x 14,443 / (3.1416 x 0.75 x 113 x 92.88))^0.5 = 1.081), so the
// typed 4 in. edge stays: a new diameter would take its own sheared edge.
TEST_F(EndPlateReportTest, EightBoltEdgePastTheYieldLineTakesS) {
    PQ358FourE = 0;
    PQ358EightES = -1;
    REndPlate.Thickness = 1.5f;
    REndPlateBolts.Diameter = 1.125f;
    REndPlateBolts.EdgeLong = 4;
    const std::vector<std::string> lines = RightReport();
    EXPECT_TRUE(HasLine358(
        lines, "yp = Bp / 2 * (h1 * (1 / s) + h2 * (1 / Pfo) + h3 * (1 / pfi) + h4 / s)"));
    EXPECT_NE(Starting358(lines, "+ 2 / 5.5 * (29.06 * (3.7062 + 3.5 / 4)"), "");
    EXPECT_EQ(Starting358(lines, "+ 2 / 5.5 * (29.06 * (4 + "), "");
}

// A stiffened column's flange yield line runs from the continuity plate,
// centred on the beam flange: each bolt row lies pf + (tbf - tst) / 2 from
// its face (the rows are pf from the flange's faces). The fixture's rows,
// s = 4.4958 on the column, pf 2, tbf 0.68:
// - 4E, tst 0.5: psi = pso = 2.09; 14.7/2 x 46.44 x (1/4.4958 + 1/2.09) +
//   2/5.5 x 46.44 x (4.4958 + 2.09) = 239.24 + 111.22 = 350.5 (at pf itself
//   356.3, the thinner flange's side unconservative).
// - 4E, tst 1.0 (thicker than the flange): 1.84, 261.43 + 107.00 = 368.4.
// - 8ES, tst 0.5 (h 29.06, 25.56, 20.88, 17.38, pb 3.5): 7.35 x (29.06 /
//   4.4958 + 46.44 / 2.09 + 17.38 / 4.4958) + 2/5.5 x (29.06 x 5.3708 +
//   25.56 x 4.715 + 20.88 x 2.965 + 17.38 x 7.1208 + 12.25) + 5.5 = 417.3.
TEST_F(EndPlateReportTest, StiffenedColumnFlangeMeasuresFromThePlateFace) {
    struct Case {
        bool eight;
        float tst;
        const char* values;
        const char* Yc;
    } cases[] = {
        {false, 0.5f,
         "= 14.7/2 * (20.88 *(1/4.4958 + 1/2.09) + 25.56 * (1/4.4958 + 1/2.09)) + 2/5.5 * (20.88 * "
         "(4.4958 + 2.09) + 25.56 * (4.4958 + 2.09))",
         "= 350.5 in."},
        {false, 1.0f,
         "= 14.7/2 * (20.88 *(1/4.4958 + 1/1.84) + 25.56 * (1/4.4958 + 1/1.84)) + 2/5.5 * (20.88 * "
         "(4.4958 + 1.84) + 25.56 * (4.4958 + 1.84))",
         "= 368.4 in."},
        {true, 0.5f,
         "= 14.7/2 * ((29.06/4.4958) + 25.56/2.09 + 20.88/2.09 + 17.38/4.4958) + 2/5.5 * (29.06 * "
         "(4.4958 + 3.5/4) + 25.56 * (2.09 + 3 * 3.5/4) + 20.88 * (2.09 + 3.5/4) + 17.38 * (4.4958 "
         "+ 3 * 3.5/4) + 3.5^2) + 5.5",
         "= 417.3 in."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.eight ? "8ES " : "4E ") + std::to_string(c.tst));
        Joint();
        if (c.eight) {
            PQ358FourE = 0;
            PQ358EightES = -1;
        }
        REndPlate.Thickness = 1.5f;
        WebPlateStiffener.StiffenerThickness = c.tst;
        const std::vector<std::string> lines = RightReport();
        EXPECT_TRUE(HasLine358(lines, c.values)) << Starting358(lines, "yc = ");
        EXPECT_EQ(LineAfter(lines, "yc = ", 2), c.Yc);
    }
}

// A column stronger than every check leaves a negative stiffener force,
// printed with its sign.
TEST_F(EndPlateReportTest, StrongColumnLeavesANegativeStiffenerForce) {
    Section(Column, "W14X311", "A992", 50, 65);
    Column.Gage = 5.5f;
    REndPlate.Thickness = 1.5f;
    const std::vector<std::string> lines = RightReport();
    const std::string fsu = Starting358(lines, "= 596.8- ");
    EXPECT_NE(fsu.find(" = (-"), std::string::npos) << fsu;
    EXPECT_TRUE(
        HasLine358(lines, "Stiffeners are not required for Col. Flange Flextural Yielding."));
}

// Data that give nothing to divide by: the report ends, writes no NaN and
// marks the line it could not compute.
TEST_F(EndPlateReportTest, BadInputFailsItsLine) {
    struct Case {
        const char* what;
        void (*set)();
        const char* failing;
    } cases[] = {
        {"grade", [] { REndPlateBolts.Grade = "A307"; }, "db_req"},
        {"no diameter", [] { REndPlateBolts.Diameter = 0; }, ""},
        {"no gage", [] { Column.Gage = 0; }, "yp"},
        {"no plate width", [] { RBeam.BF = -1; }, ""},
        {"short span", [] { RClearSpan = 20; }, "Vu"},
        {"no clear web", [] { Column.T = 0; }, "buckling"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Joint();
        REndPlate.Thickness = 1.5f;
        const float db = REndPlateBolts.Diameter;
        c.set();
        const float dbSet = REndPlateBolts.Diameter;
        const std::vector<std::string> lines = RightReport();
        EXPECT_EQ(CountContaining358(lines, "nan") + CountContaining358(lines, "inf"), 0);
        EXPECT_GT(CountContaining358(lines, "(NG)"), 0);
        EXPECT_TRUE(std::isfinite(RMf));
        if (std::string(c.what) == "grade") {
            EXPECT_EQ(REndPlateBolts.Diameter, db);
            // No tensile stress: the db_req line fails and no size is chosen.
            EXPECT_TRUE(HasLine358(lines, "Fnt = 0 ksi"));
            EXPECT_TRUE(HasLine358(lines, "= 0 in. (NG)"));
            EXPECT_EQ(Starting358(lines, "Use "), "Use CJP Groove welds");
        }
        (void)dbSet;
    }
}

} // namespace

// A column web that cripples under the flange force is stiffened by the
// continuity plates the same report sizes for it, as for web yielding and
// buckling: the shortfall is stated, not failed. Each kind of plate on the
// fixture's W14X132 (tw 0.645, tf 1.03, d 14.7) cripples, N = 0.68, far
// from the column's top: 0.75 x 0.8 x 0.645^2 x (1 + 3 x 0.68 / 14.7 x
// (0.645 / 1.03)^1.5) x (29000 x 50 x 1.03 / 0.645)^0.5 = 406.0 kips.
TEST_F(EndPlateReportTest, WebCripplingShortfallIsSizedNotFailed) {
    struct Case {
        const char* kind;
        int16_t fourE, fourES, eightES;
    } cases[] = {{"4E", -1, 0, 0}, {"4ES", 0, -1, 0}, {"8ES", 0, 0, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        Joint();
        PQ358FourE = c.fourE;
        PQ358FourES = c.fourES;
        PQ358EightES = c.eightES;
        // The right beam alone, whose column passes the moment ratio: the
        // crippling is all the report could fail.
        LBeam.Name = "None";
        const std::vector<std::string> lines = Run();
        const std::vector<std::string> crippling =
            ReportSection358(lines, "Column Web Crippling", "3Stiffener Required Strength");
        ASSERT_GE(crippling.size(), 6u);
        const std::string& verdict = crippling[4];
        EXPECT_EQ(verdict.rfind("= 406.  <<  ", 0), 0u) << verdict;
        EXPECT_EQ(CountContaining358(crippling, "(NG)"), 0) << verdict;
        EXPECT_TRUE(HasLine358(crippling, "ContinuityPlates Required"));
        const std::string fsu = LineAfter(lines, "Fsu = Ffu-Min(");
        EXPECT_EQ(fsu.find("(-"), std::string::npos) << fsu;
        for (const std::string& line : lines)
            if (line.find("(NG)") != std::string::npos) ADD_FAILURE() << "NG: " << line;
        EXPECT_EQ(NGCount, 0);
    }
}
