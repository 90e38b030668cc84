// Design runs of a moment joint to a column flange: the column side sized
// and reported by the design run, and sized again from its own last results.
#include "design/design_driver.h"
#include "model/design_driver.h"
#include "tests/design/seismic/end_plate_joint.h"
#include "tests/design/stiffeners/column_joints.h"

#include "records/connection_globals.h"
#include "records/design_side_state.h"
#include "records/globals.h"
#include "records/main_selections.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace design_test;

class ColumnSideRunTest : public DesignTest {
  protected:
    void SetUp() override {
        DesignTest::SetUp();
        InstallDesignDriver();
    }
    void TearDown() override {
        DesignHook = nullptr;
        DesignTest::TearDown();
    }
};

// The golden joint (W14X61 between two W24X76 directly welded at 300 k-ft,
// V 40, A36 plates) with extended doublers, designed three times as a user
// calculates again. By hand: one doubler PL 5/8 for 129.34 kips of excess
// shear; stiffeners 3/8 (tm/2 = 0.34 governs), width min(4.8125, 4.8125 -
// 0.625) = 4.1875 up to 4 1/4, then the welds' (10.0 - 0.375 - 1.25)/2 =
// 4.1875; doubler to flange weld 1.4142 x 0.4787 = 0.677 -> 11/16, to the
// web Min(3/16, 5/8 - 1/16) = 3/16. The doubler reads the stiffeners of the
// run before: none in the first run (lengths 23.22 + 7.5 = 30.72 -> 30
// 11/16), 3/8 from then on (tst 0.135, + 0.375: 31 1/16), so the second and
// the third column reports are the same.
TEST_F(ColumnSideRunTest, DesigningAgainGivesTheSameColumnReport) {
    GoldenJoint();
    RMomentType = LMomentType = "Direct Welding";
    std::vector<std::vector<std::string>> columnParts;
    std::vector<float> lengths;
    for (int run = 0; run < 3; ++run) {
        const auto lines = LinesOf(ReportOf([] { design(); }));
        ASSERT_GT(ColumnLine, 0);
        ASSERT_LT(static_cast<std::size_t>(ColumnLine), lines.size());
        columnParts.emplace_back(lines.begin() + static_cast<std::ptrdiff_t>(ColumnLine),
                                 lines.end());
        lengths.push_back(DoublerPlate.LengthRight);
    }
    EXPECT_EQ(lengths, (std::vector<float>{30.6875f, 31.0625f, 31.0625f}));
    EXPECT_NE(columnParts[0], columnParts[1]);
    EXPECT_EQ(columnParts[1], columnParts[2]);
    const auto& part = columnParts[2];
    EXPECT_EQ(LineStarting(part, "2Column Stiffeners"), "2Column Stiffeners ");
    EXPECT_EQ(LineStarting(part, "1Column Stiffeners"), "1Column Stiffeners ");
    EXPECT_EQ(LineStarting(part, "Doubler Plate to Flange Weld"),
              "Doubler Plate to Flange Weld = 11/16  in. ");
    EXPECT_EQ(part.back(), "= 0.0755 <_ 0.1875 in.  (OK) ");
    EXPECT_EQ(NGCount, 0);

    EXPECT_EQ(DoublerPlate.PlateCount, 1);
    EXPECT_FLOAT_EQ(DoublerPlate.Thickness, 0.625f);
    EXPECT_FLOAT_EQ(DoublerPlate.FlangeWeld, 0.6875f);
    EXPECT_FLOAT_EQ(DoublerPlate.WebWeld, 0.1875f);
    const StiffenerData& s = ColumnStiffeners;
    EXPECT_FLOAT_EQ(s.Thickness, 0.375f);
    EXPECT_FLOAT_EQ(s.Width, 4.1875f);
    EXPECT_FLOAT_EQ(s.Length, 12.5625f);
    EXPECT_FLOAT_EQ(s.FlangeWeld, 0.1875f);
    EXPECT_FLOAT_EQ(s.WebWeld, 0.1875f);
}

// A seismic 4E end plate joint with a right beam alone: the end plate
// design sizes no continuity plates for it (it sizes them at the left
// beam's pass), and the design run's column side, which follows it, does.
// The end plate tests' joint with its left beam taken away and A572-50
// stiffeners (W24X76 on a W14X132, SMF, 40 kips at mid-span). The end
// plate's column side asks for continuity plates (its web crippling, 406
// << 596.8, is a shortfall the plates take, not a failure: the whole run
// has no NG line); the column design's flange force
// 13858 / 23.22 = 596.8 against the flange's 589.2 and the web's (6 x 1.63
// + 2 x 1.75 + 0.68) x 0.645 x 50 = 450.2 under the AISC 358 plate leaves
// 146.6 at both flanges, and its plates, out to the 1 in. doublers'
// faces, (14.7 - 0.645 - 2 x 1)/2 = 6.0275 wide, take their area,
// 193.6 / 45 / (2 (6.0275 - 1.2825)) = 0.4534 (the slenderness minimum
// 6.0275 x (50 / 29000)^0.5 / 0.56 = 0.4469), 1/2 in., 12.625 in. long.
TEST_F(ColumnSideRunTest, SeismicEndPlateRightBeamAloneGetsItsContinuityPlates) {
    EndPlateJoint();
    Framing = "SMF";
    ConnectionTypeCode = kBeamToColumnFlange;
    RShearType = "None";
    LBeam.Name = "None";
    DoublerPlate.Material = ColumnStiffeners.Material = "A572-50";
    DoublerPlate.Fy = ColumnStiffeners.Fy = 50;
    DoublerPlate.Fu = ColumnStiffeners.Fu = 65;
    const auto lines = LinesOf(ReportOf([] { design(); }));
    EXPECT_EQ(LineStarting(lines, "ContinuityPlates Required"), "ContinuityPlates Required ");
    const auto column = std::find(lines.begin(), lines.end(), "2Column Stiffeners ");
    ASSERT_NE(column, lines.end());
    std::vector<std::string> failing;
    for (const std::string& l : lines)
        if (l.find("(NG)") != std::string::npos) failing.push_back(l);
    EXPECT_EQ(failing, std::vector<std::string>{});
    EXPECT_EQ(NGCount, 0);
    EXPECT_EQ(LineStarting(lines, "= 406.  <<  596.8  kips"), "= 406.  <<  596.8  kips ");
    const std::vector<std::string> stiffeners(column, lines.end());
    EXPECT_EQ(LineStarting(stiffeners, "= max(596.8 - 589.2; 596.8 - 450.2)"),
              "= max(596.8 - 589.2; 596.8 - 450.2) = 146.6 kips ");
    EXPECT_EQ(LineStarting(stiffeners, "Stiffeners required opposite tension flange"),
              "Stiffeners required opposite tension flange ");
    EXPECT_EQ(LineStarting(stiffeners, "= 4.3025/(2*(6.0275 - 1.2825))"),
              "= 4.3025/(2*(6.0275 - 1.2825)) = 0.4534 <_ 0.5in.  (OK) ");
    EXPECT_FLOAT_EQ(ColumnStiffeners.Width, 6.0275f);
    EXPECT_FLOAT_EQ(ColumnStiffeners.Thickness, 0.5f);
    EXPECT_FLOAT_EQ(ColumnStiffeners.Length, 12.625f);
}

// An eight-bolt stiffened end plate of W24X76 beams (A992, 30 ft clear
// spans, 30 kips at mid-span) on a W14X109, A572-50 plates, 1 1/8 in. bolts
// as the design settles them, whose sheared edge is 2 in.: Hst = 2 + 3.5 +
// 2 = 7.5, Lst = 6.5 / 0.57735 + 1 = 12.26 -> 12.5, sh = 1.25 + 12.5 =
// 13.75, Vu = 2 x 12,650 / (360 - 27.5) + 15 = 91.09, Mf = 12,650 + 91.09 x
// 13.75 = 13,902 k-in., Ffu = 13,902 / 23.22 = 598.7 kips. The end
// plate column side's web crippling with the beam flange alone bearing,
// 0.75 x 0.8 x 0.525^2 (1 + 3 (0.68 / 14.3) (0.525 / 0.86)^1.5) (29,000 x
// 50 x 0.86 / 0.525)^0.5 = 272.2, leaves the plates Fsu = 326.5 kips; the
// column's own forces, whose bearing takes the AISC 358 plate (1 1/4 in.,
// eight bolts) as well, are 598.7 - 313.4 = 285.3 in tension and in
// compression, the web yielding (6 x 1.46 + 2 x 1.25 + 0.68) x 0.525 x 50
// = 313.4 governing the flange bending 0.9 x 16.93 / (1.0885 x 0.9688) x
// 0.86^2 x 50 = 534.3 and the crippling 336. Each side's plates are sized for
// the larger: a right beam alone needs Ast = 326.5 / (0.9 x 50) = 7.256
// in^2 over 2 (6.0375 - 1.3275), the plate's width out to the 1 in.
// doublers, (14.6 - 0.525 - 2)/2 = 6.0375: 0.7703 in., 13/16 (at the 6.25
// the width was rounded up to, 0.7370 and a 3/4 in. plate of too little
// area); two beams need the shear of both flanges, (326.5 + 326.5) / (0.9
// x 0.6 x 50 x (12.5625 - 2.655) x 2) = 1.2206 in., 1 1/4 (1 1/8 for
// 285.3 + 285.3), and in a special frame at least the thicker beam flange,
// 0.68, where a beam alone takes half of it.
TEST_F(ColumnSideRunTest, SeismicEndPlateContinuityPlatesCarryTheEndPlateColumnSideForce) {
    const struct {
        bool left;
        float thickness;
        const char* governing;
    } cases[] = {
        {false, 0.8125f, "= 7.2559/(2*(6.0375 - 1.3275)) = 0.7703 <_ 0.8125in.  (OK) "},
        {true, 1.25f, "= 1.2206 <_ 1.25in.  (OK) "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.left ? "two beams" : "a right beam alone");
        EndPlateJoint();
        PQ358FourE = 0;
        PQ358EightES = -1;
        Section(Column, "W14X109", "A992", 50, 65);
        Column.Gage = 5.5f;
        RClearSpan = LClearSpan = 360;
        RGravityLoad = LGravityLoad = 30;
        RGravityLoadDistance = LGravityLoadDistance = 180;
        RVgr = LVgr = 30;
        Framing = "SMF";
        ConnectionTypeCode = kBeamToColumnFlange;
        RShearType = LShearType = "None";
        if (!c.left) LBeam.Name = "None";
        DoublerPlate.Material = ColumnStiffeners.Material = "A572-50";
        DoublerPlate.Fy = ColumnStiffeners.Fy = 50;
        DoublerPlate.Fu = ColumnStiffeners.Fu = 65;
        const auto lines = LinesOf(ReportOf([] { design(); }));
        EXPECT_EQ(LineStarting(lines, "= 598.7- 272.2 = 326.5 kips"),
                  "= 598.7- 272.2 = 326.5 kips ");
        const auto column = std::find(lines.begin(), lines.end(), "2Column Stiffeners ");
        ASSERT_NE(column, lines.end());
        const std::vector<std::string> stiffeners(column, lines.end());
        // The column's own force stays printed with its limit states.
        EXPECT_EQ(LineStarting(stiffeners, "= max(598.7 - 534.3; 598.7 - 313.4)"),
                  "= max(598.7 - 534.3; 598.7 - 313.4) = 285.3 kips ");
        for (const char* line : {"RTFrc = Max(285.3; End Plate Column Side Fsu = 326.5) = 326.5",
                                 "RCFrc = Max(", "TFrc = Max(LTFrc, RTFrc) = Max("}) {
            const std::string found = LineStarting(stiffeners, line);
            EXPECT_NE(found.find("326.5 kips"), std::string::npos) << line << ": " << found;
        }
        EXPECT_EQ(LineStarting(stiffeners, c.governing), c.governing);
        EXPECT_FLOAT_EQ(ColumnStiffeners.Thickness, c.thickness);
        EXPECT_EQ(LineStarting(lines, "LTFrc = Max(285.3; End Plate").empty(), !c.left);
        EXPECT_EQ(LineAfter(stiffeners, c.left
                                            ? "= Max(0.68; 5.5375 * (50 / 290x10^2)^0.5 / 0.56)"
                                            : "= Max(0.68/2; 6.0375 * (50 / 290x10^2)^0.5 / 0.56)"),
                  c.left ? "= 0.68 <_ 1.25in.  (OK) " : "= 0.4477 <_ 0.8125in.  (OK) ");
    }
}

// The AISC 358 end plate is the whole connection of the side it sizes: a
// shear kind the side still holds (the "None" a moment end plate gives
// the page, or a single plate or end plate of a design before) designs no
// ordinary end plate after it (an eight-bolt plate of A490 bolts would be
// re-sized to 1 5/8 in. and reported NG for its bolts) and no web
// connection, so the report and plates are those of a side without one.
TEST_F(ColumnSideRunTest, AnAisc358EndPlateSideDesignsNoOtherConnection) {
    const struct {
        bool eightBolt;
        bool left;
        const char* shearKind;
    } cases[] = {
        {true, false, "None"},
        {true, true, "Single Plate"},
        {false, true, "None"},
        {false, false, "End Plate"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.eightBolt ? "8ES" : "4E") + (c.left ? ", two beams, " : ", ") +
                     c.shearKind);
        std::string reports[2];
        float thickness[2][2] = {};
        for (int run = 0; run < 2; ++run) {
            EndPlateJoint();
            if (c.eightBolt) {
                PQ358FourE = 0;
                PQ358EightES = -1;
            }
            Section(Column, "W14X109", "A992", 50, 65);
            Column.Gage = 5.5f;
            Framing = "SMF";
            ConnectionTypeCode = kBeamToColumnFlange;
            RShearType = LShearType = run == 0 ? "" : c.shearKind;
            if (!c.left) LBeam.Name = "None";
            RBeam.M = LBeam.M = RBeam.V = LBeam.V = 0;
            reports[run] = ReportOf([] { design(); });
            thickness[run][0] = REndPlate.Thickness;
            thickness[run][1] = LEndPlate.Thickness;
            if (run == 1) {
                EXPECT_EQ(RShearType, "");
                if (c.left) EXPECT_EQ(LShearType, "");
            }
        }
        EXPECT_NE(reports[1].find("Prequalified Seismic Design Using ANSI/AISC 358-05"),
                  std::string::npos);
        for (const char* never : {"Moment Connection Using End Plate", "Shear Connection",
                                  "Four tension bolts are not adequate"})
            EXPECT_EQ(reports[1].find(never), std::string::npos) << never;
        EXPECT_EQ(reports[1], reports[0]);
        EXPECT_FLOAT_EQ(thickness[1][0], thickness[0][0]);
        EXPECT_FLOAT_EQ(thickness[1][1], thickness[0][1]);
    }
}

// Two W24X62 beams (tf 0.59) on 4E plates each side of a W14X132, A572-50
// plates: in a special frame the continuity plates are at least as thick as
// the thicker beam flange, 0.59 -> 5/8 in.; in an intermediate frame half
// of it, 0.295, stands beside the slenderness minimum 6.0275 x (50 /
// 29000)^0.5 / 0.56 = 0.4469, and the plates are 1/2 in.
TEST_F(ColumnSideRunTest, TwoSidedSpecialFrameEndPlatePlatesTakeTheBeamFlange) {
    const struct {
        bool special;
        const char* minimum;
        const char* result;
        float thickness;
    } cases[] = {
        {true, "= Max(0.59; 6.0275 * (50 / 290x10^2)^0.5 / 0.56)", "= 0.59 <_ 0.625in.  (OK) ",
         0.625f},
        {false, "= Max(0.59/2; 6.0275 * (50 / 290x10^2)^0.5 / 0.56)", "= 0.4469 <_ 0.5in.  (OK) ",
         0.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.special ? "SMF" : "IMF");
        EndPlateJoint();
        Section(RBeam, "W24X62", "A992", 50, 65);
        Section(LBeam, "W24X62", "A992", 50, 65);
        FramingSMF = c.special ? -1 : 0;
        FramingIMF = c.special ? 0 : -1;
        Framing = c.special ? "SMF" : "IMF";
        ConnectionTypeCode = kBeamToColumnFlange;
        DoublerPlate.Material = ColumnStiffeners.Material = "A572-50";
        DoublerPlate.Fy = ColumnStiffeners.Fy = 50;
        DoublerPlate.Fu = ColumnStiffeners.Fu = 65;
        const auto lines = LinesOf(ReportOf([] { design(); }));
        EXPECT_EQ(LineAfter(lines, c.minimum), c.result);
        EXPECT_FLOAT_EQ(ColumnStiffeners.Thickness, c.thickness);
        EXPECT_EQ(NGCount, 0);
    }
}

} // namespace
