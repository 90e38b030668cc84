// The AISC 358 extended end plates: the yield line parameters, the side
// passes of the 4E, 4ES and 8ES plates on a two-beam joint, the column
// stiffeners, the report head with the column-beam moment ratio, and data
// that give nothing to size with.
#include "design/seismic/seismic_end_plate.h"
#include "tests/design/seismic/end_plate_joint.h"
#include "tests/design/shear/design_fixture.h"

#include "design/seismic/end_plate_yield_lines.h"
#include "design/seismic/seismic_globals.h"
#include "design/stiffeners/continuity_plates.h"
#include "kernel/design_sides.h"
#include "kernel/globals.h"
#include "kernel/helpers.h"
#include "kernel/number_text.h"
#include "records/connection_globals.h"
#include "records/design_side_state.h"
#include "records/globals.h"
#include "records/main_selections.h"
#include "windows/connection_options.h"
#include "windows/kestrum_win.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using namespace design_test;

/// Within 0.5 % of the expected value.
void ExpectNear358(float actual, float expected, const std::string& what) {
    EXPECT_NEAR(actual, expected, std::fabs(expected) * 0.005f + 1e-4f) << what;
}

class SeismicEndPlateTest : public DesignTest {
  protected:
    void SetUp() override {
        DesignTest::SetUp();
        Joint();
    }

    /// The two-beam 4E joint of EndPlateJoint.
    void Joint() { EndPlateJoint(); }

    void Kind(int16_t& flag) {
        PQ358FourE = PQ358FourES = PQ358EightES = 0;
        flag = -1;
    }
};

// --- Yield lines -----------------------------------------------------------

// The fixture's rows: pf 2, bp 9.99, g 5.5, s 3.706.
TEST(EndPlateYieldLines, PlateParametersByKindAndEdge) {
    const float bp = 9.99f, g = 5.5f, pf = 2;
    const float s = 0.5f * std::sqrt(bp * g);
    ExpectNear358(s, 3.706f, "s");
    const EndPlateRowDistances four =
        EndPlateRows(ExtendedEndPlateKind::FourE, 23.9f, 0.68f, pf, 0);
    ExpectNear358(four.h0, 25.56f, "h0");
    ExpectNear358(four.h1, 20.88f, "h1");
    const EndPlateRowDistances eight =
        EndPlateRows(ExtendedEndPlateKind::EightES, 23.9f, 0.68f, pf, 3.5f);
    struct Case {
        ExtendedEndPlateKind kind;
        float de;
        float Yp;
        const char* what;
    } cases[] = {
        {ExtendedEndPlateKind::FourE, 1.75f, 184.95f, "4E"},
        {ExtendedEndPlateKind::FourES, 1.75f, 239.53f, "4ES de <= s: h0 (1/(2s) + 1/pf)"},
        {ExtendedEndPlateKind::FourES, 4.0f, 274.94f, "4ES de > s: h0 (1/s + 1/pf)"},
        {ExtendedEndPlateKind::EightES, 1.75f, 323.40f, "8ES de <= s"},
        // The edge row's bolt-line term takes s once de passes it: 3.104
        // below the de term (2/g h1 (de - s)).
        {ExtendedEndPlateKind::EightES, 4.0f, 341.77f, "8ES de > s"},
    };
    for (const Case& c : cases) {
        const EndPlateRowDistances& h = c.kind == ExtendedEndPlateKind::EightES ? eight : four;
        ExpectNear358(EndPlateYieldLine(c.kind, h, bp, g, pf, s, c.de, 3.5f), c.Yp, c.what);
    }
    const float lowered = 2 / g * eight.h1 * (4.0f - s);
    ExpectNear358(lowered, 3.104f, "8ES lowering");
}

TEST(EndPlateYieldLines, ColumnFlangeAndWebOfTheFixture) {
    const EndPlateRowDistances h = EndPlateRows(ExtendedEndPlateKind::FourE, 23.9f, 0.68f, 2, 0);
    const float s = 0.5f * std::sqrt(14.7f * 5.5f);
    ExpectNear358(s, 4.496f, "s");
    const float Yc =
        ColumnFlangeYieldLine(ExtendedEndPlateKind::FourE, h, 14.7f, 5.5f, s, 4.68f, 0);
    ExpectNear358(Yc, 196.1f, "Yc");
    // W14X132: dc 14.7, tcf 1.03, tcw 0.645, kdes 1.63, T 10.
    const EndPlateColumn c{14.7f, 1.03f, 0.645f, 1.63f, 10.0f, 50, 29000};
    const EndPlateColumnStrengths far =
        EndPlateColumnSide(c, Yc, 23.9f, 0.68f, 1.5f, false, 120, 0.9f, 1, 0.75f);
    ExpectNear358(far.R1, 403.2f, "R1");
    ExpectNear358(far.R2, 434.1f, "R2");
    ExpectNear358(far.R3, 581.6f, "R3");
    ExpectNear358(far.R4, 406.0f, "R4");
    ExpectNear358(far.Least(), 403.2f, "least");
    const EndPlateColumnStrengths nearTop =
        EndPlateColumnSide(c, Yc, 23.9f, 0.68f, 1.5f, true, 120, 0.9f, 1, 0.75f);
    ExpectNear358(nearTop.R2, 434.1f / 2, "R2 near the top");
    ExpectNear358(nearTop.R3, far.R3, "R3 does not follow the flag");
    // A beam near the top whose top is 5 in. below the column's (< dc / 2):
    // 12 for 24, and N/dc = 0.046 < 0.2 takes 0.4 for 0.8.
    const EndPlateColumnStrengths shallow =
        EndPlateColumnSide(c, Yc, 23.9f, 0.68f, 1.5f, true, 5, 0.9f, 1, 0.75f);
    ExpectNear358(shallow.R3, 581.6f / 2, "R3 shallow");
    ExpectNear358(shallow.R4, 406.0f / 2, "R4 shallow");
    ExpectNear358(shallow.R2, nearTop.R2, "R2 does not follow the distance");
    // A beam not near the top is more than dc below it whatever distance is
    // stored (the page asks it only for a beam near the top): the far forms.
    for (const float stored : {0.0f, 5.0f}) {
        const EndPlateColumnStrengths away =
            EndPlateColumnSide(c, Yc, 23.9f, 0.68f, 1.5f, false, stored, 0.9f, 1, 0.75f);
        ExpectNear358(away.R3, far.R3, "R3 away from the top");
        ExpectNear358(away.R4, far.R4, "R4 away from the top");
    }
    // A thick flange at the member end (N/dc >= 0.2): the (4 N/dc - 0.2) form.
    const EndPlateColumnStrengths thick =
        EndPlateColumnSide(c, Yc, 23.9f, 3.0f, 1.5f, true, 5, 0.9f, 1, 0.75f);
    const float crip = std::sqrt(29000 * 50 * 1.03f / 0.645f);
    const float expected = 0.75f * 0.4f * 0.645f * 0.645f *
                           (1 + (4 * 3.0f / 14.7f - 0.2f) * std::pow(0.645f / 1.03f, 1.5f)) * crip;
    ExpectNear358(thick.R4, expected, "R4 thick flange");
}

TEST(EndPlateYieldLines, PlateShearThickensAtEquality) {
    // The fixture's 1.5 in. plate: yielding 449.6 and rupture 317.7 against
    // Ffu / 2 = 298.4 keep it.
    EXPECT_FLOAT_EQ(EndPlateShearYieldingThickness(1.5f, 1, 50, 9.99f, 596.8f, 0.0625f, 400), 1.5f);
    EXPECT_FLOAT_EQ(
        EndPlateShearRuptureThickness(1.5f, 0.75f, 65, 9.99f, 1.25f, 0.125f, 596.8f, 0.0625f, 400),
        1.5f);
    // A strength exactly Ffu / 2 is not enough: the plate takes the next
    // size (1 in. + 1/16 rounds up to the next quarter above 1 in.); a
    // little more strength keeps 1 in.
    const float yielding = 1 * 0.6f * 50 * 10 * 1.0f;
    EXPECT_FLOAT_EQ(EndPlateShearYieldingThickness(1.0f, 1, 50, 10, 2 * yielding, 0.0625f, 400),
                    1.25f);
    EXPECT_FLOAT_EQ(
        EndPlateShearYieldingThickness(1.0f, 1, 50, 10, 2 * yielding * 0.999f, 0.0625f, 400), 1.0f);
    const float rupture = 0.75f * 0.6f * 65 * (10 - 2 * (1.0f + 0.125f)) * 1.0f;
    EXPECT_FLOAT_EQ(
        EndPlateShearRuptureThickness(1.0f, 0.75f, 65, 10, 1.0f, 0.125f, 2 * rupture, 0.0625f, 400),
        1.25f);
    // A plate of no strength stops at its bound instead of hanging.
    EXPECT_TRUE(std::isfinite(EndPlateShearYieldingThickness(1.0f, 1, 0, 10, 100, 0.0625f, 400)));
}

// --- The side passes -------------------------------------------------------

// Both 4E sides of the fixture. The bolts are those the report settles on:
// db_req = (2 x 13858 / (3.1416 x 0.75 x 113 x (25.56 + 20.88)))^0.5 =
// 1.4972, 1 1/2 in. Flexure asks 1.3595 in., a 1.5 in. plate, but the
// extension's shear rupture through the 1 1/2 in. bolts' holes, 0.75 x 0.6 x
// 65 x (9.99 - 2 x 1.625) x 1.5 = 295.7 < 596.8 / 2, takes it to 1.75 in.
// (345 >_ 298.4). The plate reaches the new bolts' sheared edge, 1.75 x 1.5 =
// 2.625, past pf: 2 (2.625 + 2) + 23.9 = 33.15 in. long.
TEST_F(SeismicEndPlateTest, FourEBothSidesRecordsForcesAndPanel) {
    SeismicEndPlate();
    struct Side {
        const char* name;
        float sh, vu, mf;
        const EndPlateData& plate;
        const MemberData& beam;
        float ts;
        int16_t vBox, mBox;
    } sides[] = {
        {"right", RSh, RVu, RMf, REndPlate, RBeam, RStiffenerTs358, 10, 11},
        {"left", LSh, LVu, LMf, LEndPlate, LBeam, LStiffenerTs358, 5, 6},
    };
    for (const Side& s : sides) {
        SCOPED_TRACE(s.name);
        ExpectNear358(s.sh, 11.95f, "Sh = d/2 < 3 bbf");
        ExpectNear358(s.vu, 101.06f, "Vu");
        ExpectNear358(s.mf, 13858, "Mf");
        ExpectNear358(s.plate.Thickness, 1.75f, "tp");
        ExpectNear358(s.plate.Width, 9.99f, "bp");
        ExpectNear358(s.plate.g, 5.5f, "g");
        ExpectNear358(s.plate.pf, 2, "pf");
        EXPECT_EQ(s.plate.sv, 0);
        EXPECT_EQ(s.plate.TensionBolts, 4);
        ExpectNear358(s.plate.Length, 33.15f, "length");
        ExpectNear358(s.plate.StiffenerThickness, 0.44f, "ts before rounding");
        ExpectNear358(s.ts, 0.5f, "ts");
        ExpectNear358(s.beam.EndOffset, 1.75f, "end offset");
        ExpectNear358(s.beam.M, 13858, "beam M");
        ExpectNear358(s.beam.V, 101.06f, "beam V");
        EXPECT_EQ(KestrumWin().MemProp(s.vBox).Text(), "101");
        EXPECT_EQ(KestrumWin().MemProp(s.mBox).Text(), "1155");
    }
    EXPECT_EQ(RMomentType, "End Plate");
    EXPECT_EQ(LMomentType, "End Plate");
    EXPECT_EQ(MomentCode, 3);
    EXPECT_EQ(ConnectionTypeCode, 0);
    EXPECT_EQ(ConnectionOptions().MomentOptions(3).Value(), -1);
    // The plates name the 1 1/2 in. bolts the design chose, not the 1 1/4
    // in. ones typed in the dialog.
    EXPECT_EQ(REndPlate.BoltText, "1 1/2\"\u00D8 A490-X -STD ");
    EXPECT_EQ(LEndPlate.BoltText, " 1 1/2\"\u00D8 A490-X -STD ");
    EXPECT_EQ(EndPlate.BoltText, "1-1/4\"\u00D8 A490-X -STD ");
    EXPECT_FALSE(PrintPrequalification);
    for (const BoltData* bolts : {&REndPlateBolts, &LEndPlateBolts}) {
        EXPECT_FLOAT_EQ(bolts->Diameter, 1.5f);
        // The strength of one 1 1/2 in. bolt (AISC14 A490-X, 84 ksi).
        ExpectNear358(bolts->BoltStrength, 0.75f * 84 * 3.1415926f * 1.5f * 1.5f / 4, "Rb");
    }
}

TEST_F(SeismicEndPlateTest, ColumnStiffenersTakeTheLargerOfBothSidesTerms) {
    SeismicEndPlate();
    ExpectNear358(ColumnStiffeners.Width, 5.7875f, "width");
    ExpectNear358(ColumnStiffeners.Length, 12.64f, "length");
    // The 0.75 flange-force term: 0.75 (2 x 596.8) / (50 x 5.7875) / 2.
    ExpectNear358(ColumnStiffeners.Thickness, 1.547f, "thickness");
}

TEST_F(SeismicEndPlateTest, ContinuityPlatesYieldUnderTheForceDividedByPhi) {
    // A W14X61 column buckles first (R3 105.1): Fsu 491.7 a side on plates
    // 4.0 in. wide needs 2 x 491.7 / (0.9 x 50 x 4.0) / 2 = 2.732 in.; the
    // force times phi gave 2.213, under the flange term's 2.238.
    Section(Column, "W14X61", "A992", 50, 65);
    Column.Gage = 5.5f;
    SeismicEndPlate();
    ExpectNear358(ColumnStiffeners.Width, 4.0f, "width");
    ExpectNear358(ColumnStiffeners.Thickness, 2.732f, "thickness");
}

TEST_F(SeismicEndPlateTest, OnlyOneBeam) {
    // A left beam alone: the right side counts 0 in the stiffeners.
    RBeam.Name = "None";
    const EndPlateData rightBefore = REndPlate;
    SeismicEndPlate();
    EXPECT_EQ(REndPlate, rightBefore);
    ExpectNear358(LEndPlate.Thickness, 1.75f, "left tp");
    ExpectNear358(ColumnStiffeners.Thickness, 0.75f * 596.8f / (50 * 5.7875f) / 2, "thickness");

    EXPECT_FALSE(EndPlateContinuityDemand.right);
    EXPECT_TRUE(EndPlateContinuityDemand.left);
    ExpectNear358(EndPlateContinuityDemand.FsuLeft, 596.8f - 403.2f, "left Fsu");

    // A right beam alone asks its column as much: the same plates, and the
    // force its flange bending (403.2) leaves them for the column design.
    Joint();
    LBeam.Name = "None";
    ColumnStiffeners = StiffenerData{};
    ColumnStiffeners.Thickness = 0.123f;
    SeismicEndPlate();
    ExpectNear358(REndPlate.Thickness, 1.75f, "right tp");
    ExpectNear358(ColumnStiffeners.Thickness, 0.75f * 596.8f / (50 * 5.7875f) / 2, "thickness");
    ExpectNear358(ColumnStiffeners.Width, 5.7875f, "width");
    EXPECT_TRUE(EndPlateContinuityDemand.right);
    EXPECT_FALSE(EndPlateContinuityDemand.left);
    ExpectNear358(EndPlateContinuityDemand.FsuRight, 596.8f - 403.2f, "right Fsu");
    EXPECT_EQ(EndPlateContinuityDemand.FsuLeft, 0);

    // A frame the end plates are not designed for leaves no force behind.
    FramingSMF = FramingIMF = 0;
    SeismicEndPlate();
    EXPECT_FALSE(EndPlateContinuityDemand.right);
    EXPECT_EQ(EndPlateContinuityDemand.FsuRight, 0);
}

TEST_F(SeismicEndPlateTest, OrdinaryMomentFrameChangesNothing) {
    FramingSMF = FramingIMF = 0;
    PrintPrequalification = true;
    const EndPlateData before = REndPlate;
    const MemberData beam = RBeam;
    SeismicEndPlate();
    EXPECT_FALSE(PrintPrequalification);
    EXPECT_EQ(REndPlate, before);
    EXPECT_EQ(RBeam, beam);
    EXPECT_EQ(RMf, 0);
    EXPECT_EQ(ColumnStiffeners, StiffenerData{});
}

// The eight-bolt pitch follows the bolts the design settles on, not those
// chosen: 2 2/3 db up to a quarter, within 3.5 to 3.75 in. The plate's edge
// is that of the new bolts too (sheared, 2 in. for 1 1/8 in., 1.75 x 1.375
// = 2.406 for 1 3/8 in.). The fixture's W24X76 (Hst 2 + 2 + 3.5 = 7.5, Lst
// 12.5, sh 13.75, Mf 14053, sum of h 29.06 + 25.56 + 20.88 + 17.38 = 92.88)
// needs (2 x 14053 / (3.1416 x 0.75 x 113 x 92.88))^0.5 = 1.066, 1 1/8 in.
// bolts and a 3 in. pitch, 3.5 in. at least. A W30X116 over 400 in. (Hst
// 2.406 + 2 + 3.75 = 8.156, Lst 13.5, sh 14.75, Vu 23.2 + 47,817 / 370.5 =
// 152.26, Mf 26,154, h 35.325 + 31.575 + 26.725 + 22.975 = 116.6) needs
// 1.298, 1 3/8 in. bolts: 3.667 up to 3.75 in.
TEST_F(SeismicEndPlateTest, EightBoltPitchFollowsTheDiameterTheDesignSettles) {
    struct Case {
        const char* beam;
        float span, chosen, db, pb, de;
    } cases[] = {{"W24X76", 336, 1.375f, 1.125f, 3.5f, 2.0f},
                 {"W30X116", 400, 1.0f, 1.375f, 3.75f, 2.40625f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.beam);
        Joint();
        Kind(PQ358EightES);
        for (MemberData* b : {&RBeam, &LBeam})
            Section(*b, c.beam, "A992", 50, 65);
        RClearSpan = LClearSpan = c.span;
        REndPlateBolts.Diameter = LEndPlateBolts.Diameter = c.chosen;
        SeismicEndPlate();
        EXPECT_FLOAT_EQ(REndPlateBolts.Diameter, c.db);
        EXPECT_FLOAT_EQ(REndPlateBolts.EdgeLong, c.de);
        EXPECT_FLOAT_EQ(REndPlate.sv, c.pb);
        EXPECT_EQ(REndPlate.TensionBolts, 8);
        // 2 (de + pb + pf) + d: 38.9 and 46.3125 in.
        ExpectNear358(REndPlate.Length, 2 * (c.de + c.pb + 2) + RBeam.d, "length");
        EXPECT_GT(REndPlate.Thickness, 0);
    }
}

TEST_F(SeismicEndPlateTest, StiffenedFourBoltHingeMovesWithThePlate) {
    // Flexure settles at 1.25 in. (Sh = 1.25 + Lst), and the plate keeps it:
    // a stiffened extension hands its shear to the stiffener, so the hinge
    // lies where the report puts it, tp + Lst. The design settles on 1 1/2
    // in. bolts. Chosen 1 1/4 in. ones take the new bolts' sheared edge,
    // 1.75 x 1.5 = 2.625, whatever edge they had: Hst = 2 + 2.625 = 4.625,
    // Lst = 3.625 / 0.57735 + 1 = 7.28 -> 7.5, Sh = 8.75 (Vu = 20 + 25,300 /
    // 318.5 = 99.44, Mf = 13,520, Yp 247.7, tp_req 1.160, db_req 1.479).
    // Chosen 1 1/2 in. bolts keep the edge they have: 2 + 2.5 = 4.5, Lst =
    // 3.5 / 0.57735 + 1 = 7.06 -> 7.25, Sh = 8.5 (Mf 13,494, Yp 246.5,
    // tp_req 1.162, db_req 1.477).
    struct Case {
        float db, de, hst, lst, sh;
    } cases[] = {{1.25f, 1.75f, 4.625f, 7.5f, 8.75f}, {1.5f, 2.5f, 4.5f, 7.25f, 8.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hst);
        Joint();
        Kind(PQ358FourES);
        REndPlateBolts.Diameter = LEndPlateBolts.Diameter = c.db;
        REndPlateBolts.EdgeLong = LEndPlateBolts.EdgeLong = c.de;
        SeismicEndPlate();
        EXPECT_FLOAT_EQ(RStiffenerHst358, c.hst);
        EXPECT_FLOAT_EQ(RStiffenerLst358, c.lst);
        EXPECT_FLOAT_EQ(REndPlate.StiffenerLength, c.lst);
        ExpectNear358(RSh, c.sh, "Sh = t + Lst of the last flexure trial");
        ExpectNear358(REndPlate.Thickness, 1.25f, "tp");
        ExpectNear358(RSh, REndPlate.Thickness + RStiffenerLst358, "Sh = tp + Lst");
        // Mf is the moment at the hinge the last trial put there.
        const float Mpr = 1.15f * 1.1f * 50 * RBeam.Zx;
        ExpectNear358(RMf, Mpr + RVu * RSh, "Mf");
        ExpectNear358(RBeam.M, RMf, "beam M");
        // The stiffener is as slender as 0.56 (E/Fy)^0.5 allows.
        EXPECT_LE(RStiffenerHst358 / REndPlate.StiffenerThickness,
                  0.56f * std::sqrt(29000.0f / 50) + 1e-4f);
    }
}

// Design and report take one plate and one bolt: the bolts the report
// prints ("Use ... Bolts") are those the plate was sized for, and only the
// unstiffened plate, whose extension carries the flange force in shear, is
// thickened past flexure for it (its report prints those checks). The
// stiffened plates keep the flexure size, the least plate not below the
// report's tp_req: 4ES (Mf 13520, Yp 247.7, the 2.625 in. edge of its 1 1/2
// in. bolts) 1.1604 in., 8ES (Mf 14053, Yp 320.9, the 2 in. edge of its 1 1/8
// in. bolts) 1.0394 in., both 1.25 in. (the extension's
// shear took them to 1.5 in., a size above what their reports asked for).
// The eight-bolt plate's stiffener reaches over both outer rows, set at the
// plate's pitch pb whatever spacing the chosen bolts carry: 1 1/8 in. bolts
// give pb 3.5 and a 2 in. sheared edge, Hst = de + pfo + pb = 2 + 2 + 3.5 =
// 7.5 and Lst = 6.5 / 0.57735 + 1 = 12.26 -> 12.5, the design's hinge at tp
// + 12.5 as its report prints it. A 3 in. bolt spacing put it at 2 + 2 + 3
// = 7 (Lst 11.5), an inch nearer than the report, and sized the column's
// plates for a face moment the report did not show.
TEST_F(SeismicEndPlateTest, EightBoltStiffenerReachesOverThePitchOfThePlate) {
    for (const float spacing : {3.5f, 3.0f}) {
        SCOPED_TRACE(spacing);
        Joint();
        Kind(PQ358EightES);
        REndPlateBolts.SpacingLong = LEndPlateBolts.SpacingLong = spacing;
        const std::vector<std::string> lines = LinesOf(ReportOf([] { SeismicEndPlate(); }));
        EXPECT_FLOAT_EQ(REndPlate.sv, 3.5f);
        EXPECT_FLOAT_EQ(RStiffenerHst358, 7.5f);
        EXPECT_FLOAT_EQ(RStiffenerLst358, 12.5f);
        ExpectNear358(RSh, REndPlate.Thickness + 12.5f, "Sh = tp + Lst");
        EXPECT_EQ(LineStarting(lines, "sh = tp + Lst = "),
                  "sh = tp + Lst = " + f_(REndPlate.Thickness) +
                      " + 12.5 = " + f_(REndPlate.Thickness + 12.5f) + " in. ");
        // The continuity plates carry the force the report prints.
        const std::string fsu = LineAfter(lines, "Fsu = Ffu-Min(", 1);
        const std::size_t at = fsu.rfind(" = ");
        ASSERT_NE(at, std::string::npos) << fsu;
        ExpectNear358(EndPlateContinuityDemand.FsuRight, std::stof(fsu.substr(at + 3)), "Fsu");
    }
}

TEST_F(SeismicEndPlateTest, DesignAndReportTakeOnePlateAndOneBolt) {
    struct Case {
        int16_t* kind;
        float db, tp;
        bool shearLines;
    } cases[] = {{&PQ358FourE, 1.5f, 1.75f, true},
                 {&PQ358FourES, 1.5f, 1.25f, false},
                 {&PQ358EightES, 1.125f, 1.25f, false}};
    for (const Case& c : cases) {
        Joint();
        Kind(*c.kind);
        SCOPED_TRACE(PQ358FourE ? "4E" : PQ358FourES ? "4ES" : "8ES");
        const std::vector<std::string> lines = LinesOf(ReportOf([] { SeismicEndPlate(); }));
        const std::string use = LineStarting(lines, "Use ");
        EXPECT_EQ(use, "Use " + f_(c.db) + " in.Bolts ");
        EXPECT_FLOAT_EQ(REndPlateBolts.Diameter, c.db);
        EXPECT_FLOAT_EQ(LEndPlateBolts.Diameter, c.db);
        // Report, drawing and file name the one bolt the checks used.
        const std::string text = ftin_(c.db) + "\u00D8 A490-X -STD ";
        EXPECT_EQ(REndPlate.BoltText, text);
        EXPECT_EQ(LEndPlate.BoltText, " " + text);
        EXPECT_FLOAT_EQ(REndPlate.Thickness, c.tp);
        EXPECT_FLOAT_EQ(LEndPlate.Thickness, c.tp);
        const std::string minimum = LineAfter(lines, "tp_Req = (1.11 * Mf", 2);
        ASSERT_NE(minimum.find(" in. (Minimum)"), std::string::npos) << minimum;
        const float tpReq = std::stof(minimum.substr(2));
        if (c.shearLines)
            EXPECT_GE(REndPlate.Thickness, PlateThickness(tpReq));
        else
            EXPECT_FLOAT_EQ(REndPlate.Thickness, PlateThickness(tpReq));
        EXPECT_EQ(LineStarting(lines, "3End Plate Shear Yielding") != "", c.shearLines);
        EXPECT_EQ(LineStarting(lines, "Plate Rupture Strength not satisfied"), "");
        EXPECT_EQ(LineStarting(lines, "Plate Yield Strength not satisfied"), "");
    }
}

// --- Report run ------------------------------------------------------------

// Golden seismic_end_plate_4e_head.txt: the two-beam 4E joint's report head
// (column, beams, kind, SMF), the column limitations (depth 14.7 <_ 23.9,
// b/tf 7.136 against 7.225), both beams' blocks, the right side's report
// (its numbers are those of seismic_end_plate_4e_right.txt), the ratio
// block after it: Sum_Mpc 234x10^2, R_Mv and L_Mv 101.06 (11.95 + 7.35) =
// 1951, Sum_Mpb = 2 x 12,650 + 2 x 1951 = 292x10^2 (each beam's hinge
// moment once, with its shear's moment to the column's centreline),
// 0.8013 << 1.0 (NG), then the left side's report. The face moments in
// place of the hinge moments counted Vu sh twice: 316.2x10^2 and 0.7401.
TEST_F(SeismicEndPlateTest, ReportHeadAndColumnBeamMomentRatio) {
    RBeam.M = LBeam.M = 13858;
    RBeam.V = LBeam.V = 101.06f;
    const std::string report = ReportOf([] { SeismicEndPlate(); });
    kestrum_test::ExpectGolden("seismic_end_plate_4e_head.txt", report);
    const std::vector<std::string> lines = LinesOf(report);
    EXPECT_NE(LineStarting(lines, "Connection Type:4-Bolt_Unstiffened End PLate"), "");
    EXPECT_NE(LineStarting(lines, "  End Plate Connected to Column Flange (OK)"), "");
    EXPECT_NE(LineStarting(lines, " Column depth = 14.7  <_  23.9in.  (OK)"), "");
    EXPECT_NE(LineStarting(lines, "= 2 * 234 * (50 - 0/38.8)"), "");
    EXPECT_NE(LineStarting(lines, "= 234x10^2 k-in."), "");
    EXPECT_NE(LineStarting(lines, "= 1951k-in."), "");
    EXPECT_NE(LineStarting(lines, "Sum_Mpb = R_Mpr + L_Mpr + R_Mv + L_Mv"), "");
    EXPECT_NE(LineStarting(lines, "= 126.5x10^2 + 126.5x10^2 + 1951 + 1951"), "");
    EXPECT_NE(LineStarting(lines, "= 292x10^2k-in."), "");
    EXPECT_NE(LineStarting(lines, "= 0.8013 << 1.0 (NG)"), "");
    EXPECT_FALSE(HasNonFiniteNumber(report));
    // The ratio block comes once, after the first side.
    int blocks = 0;
    for (const std::string& l : lines)
        blocks += l.rfind("3Column-Beam Moment Ratio", 0) == 0;
    EXPECT_EQ(blocks, 1);
    // Only the ratio fails: the beams are weak against this column. Each
    // side's column web cripples, a shortfall the continuity plates take
    // and no failure; the plate, sized for the bolts the report prints,
    // passes.
    int ng = 0, crippling = 0;
    for (const std::string& l : lines) {
        if (l.rfind("= 406.  <<  596.8  kips ", 0) == 0) ++crippling;
        if (l.find("(NG)") != std::string::npos) ++ng;
    }
    EXPECT_EQ(ng, 1);
    EXPECT_EQ(crippling, 2);
    EXPECT_EQ(LineStarting(lines, "Plate Rupture Strength not satisfied"), "");
}

TEST_F(SeismicEndPlateTest, AllowableStressRatioAndOneSidedReport) {
    // ASD takes Fyc / 1.5; a left beam alone is reported once, with the
    // ratio block after it and the right side counting 0.
    Restart("ASD", "US");
    Joint();
    RBeam.Name = "None";
    const std::vector<std::string> lines = LinesOf(ReportOf([] { SeismicEndPlate(); }));
    EXPECT_NE(LineStarting(lines, "Sum_Mpc = 2 * Zc * (Fyc/1.5 - Puc / Agc)"), "");
    EXPECT_NE(LineStarting(lines, "= 2 * 234 * (33.333 - 0/38.8)"), "");
    EXPECT_NE(LineStarting(lines, " = 0 * (0 + 7.35 )"), "");
    EXPECT_EQ(LineStarting(lines, "3Right Side Beam:"), "");
    EXPECT_NE(LineStarting(lines, "3Left Side Beam:"), "");
    int blocks = 0;
    for (const std::string& l : lines)
        blocks += l.rfind("3Column-Beam Moment Ratio", 0) == 0;
    EXPECT_EQ(blocks, 1);
}

TEST_F(SeismicEndPlateTest, ReportHeadNamesTheKindAndTheFrame) {
    struct Case {
        int16_t* kind;
        bool smf;
        const char* type;
        const char* frame;
    } cases[] = {
        {&PQ358FourE, true, "Connection Type:4-Bolt_Unstiffened End PLate",
         "Moment Frame Type:SMF"},
        {&PQ358FourES, false, "Connection Type:4-Bolt_Stiffened End PLate",
         "Moment Frame Type:IMF"},
        {&PQ358EightES, true, "Connection Type:8-Bolt_Stiffened End PLate",
         "Moment Frame Type:SMF"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        Joint();
        Kind(*c.kind);
        FramingSMF = c.smf ? -1 : 0;
        FramingIMF = c.smf ? 0 : -1;
        ConnectionTypeCode = 1;
        const std::string report = ReportOf([] { SeismicEndPlate(); });
        const std::vector<std::string> lines = LinesOf(report);
        EXPECT_NE(LineStarting(lines, c.type), "");
        EXPECT_NE(LineStarting(lines, c.frame), "");
        // The head is written before the side passes set the configuration.
        EXPECT_NE(LineStarting(lines, "  End Plate not Connected to Column Flange (NG)"), "");
        EXPECT_EQ(ConnectionTypeCode, 0);
        EXPECT_FALSE(HasNonFiniteNumber(report));
    }
}

TEST_F(SeismicEndPlateTest, StrongColumnPassesTheRatio) {
    Section(Column, "W14X311", "A992", 50, 65);
    Column.Gage = 5.5f;
    const std::vector<std::string> lines = LinesOf(ReportOf([] { SeismicEndPlate(); }));
    bool ok = false;
    for (const std::string& l : lines)
        ok = ok || l.find(" > 1.0 (OK)") != std::string::npos;
    EXPECT_TRUE(ok);
    // The plate is sized for the 1 1/2 in. bolts the side reports print:
    // nothing fails.
    for (const std::string& l : lines)
        EXPECT_EQ(l.find("(NG)"), std::string::npos) << l;
}

// --- Data that give nothing to size with -----------------------------------

TEST_F(SeismicEndPlateTest, UnusableDataKeepTheRecordsAndReportNG) {
    struct Case {
        const char* what;
        void (*spoil)();
    } cases[] = {
        {"clear span not above 2 Sh", [] { RClearSpan = 23.9f; }},
        {"column gage 0", [] { Column.Gage = 0; }},
        {"bolt diameter 0", [] { REndPlateBolts.Diameter = 0; }},
        {"beam depth 0", [] { RBeam.d = 0; }},
        {"beam without Fy", [] { RBeam.Fy = 0; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Joint();
        LBeam.Name = "None";
        c.spoil();
        const EndPlateData before = REndPlate;
        const MemberData beam = RBeam;
        const std::string report = ReportOf([] { SeismicEndPlate(); });
        EXPECT_EQ(REndPlate, before);
        EXPECT_EQ(RBeam, beam);
        EXPECT_FALSE(HasNonFiniteNumber(report));
        EXPECT_TRUE(std::isfinite(RMf) && std::isfinite(RVu) && std::isfinite(RSh));
        EXPECT_NE(LineStarting(LinesOf(report), "Right Side End Plate: no design"), "");
        EXPECT_NE(report.find("data given (NG)"), std::string::npos);
        // No beam moment leaves the column-beam ratio without a value: it
        // is not printed as 0.
        EXPECT_EQ(LineAfter(LinesOf(report), "Sum_Mpc / Sum_Mpb"),
                  "= no ratio: the beams give no moment (NG) ");
    }
}

TEST_F(SeismicEndPlateTest, GradeWithoutExpectedStrengthFactorTakesOne) {
    RBeam.Material = LBeam.Material = "A36-X";
    SeismicEndPlate();
    // Ry 1: Mpr = 1.15 x 50 x 200 = 11500.
    const float Mpr = 1.15f * 50 * RBeam.Zx;
    ExpectNear358(RVu, 20 + 2 * Mpr / (336 - 2 * 11.95f), "Vu");
    ExpectNear358(RMf, Mpr + RVu * 11.95f, "Mf");
    EXPECT_TRUE(std::isfinite(REndPlate.Thickness));
}

} // namespace
