// The FEMA-350 continuity and doubler plates on the joint of the FEMA tests:
// W24X76 beams of A992 on a W14X132 column (tf 1.03, tw 0.645, bf 14.7,
// kdes 1.63, k1 1.5625, gage 5.5), 30 ft span, 12 ft story, 1.2 k/ft, the
// far hinge taken as the near one, E70XX, A36 plates; each side sized by its
// type routine as the set-up does.
#include "design/seismic/fema_continuity.h"
#include "design/seismic/fema_types.h"
#include "design/seismic/fema_values.h"
#include "tests/design/seismic/fema_joint_fixture.h"
#include "tests/design/shear/design_fixture.h"

#include "kernel/globals.h"
#include "kernel/report.h"
#include "records/connection_globals.h"
#include "records/design_side_state.h"
#include "records/globals.h"
#include "records/material_globals.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace design_test;

#define FEMA_COLUMN_NEAR_PCT(actual, expected, pct)                                                \
    EXPECT_NEAR((actual), (expected), std::fabs(static_cast<double>(expected)) * (pct) / 100.0)

class FemaContinuityTest : public DesignTest {
  protected:
    void SetUp() override {
        DesignTest::SetUp();
        Fresh();
    }

    static void Fresh() {
        Section(Column, "W14X132", "A992", 50, 65);
        Column.Gage = 5.5f;
        RBeam = MemberData{};
        LBeam = MemberData{};
        ColumnStiffeners = StiffenerData{};
        DoublerPlate = DoublerPlateData{};
        Framing = "OMF";
        Fexx = 70;
        EndPlateBolts = fema_test::FemaJointBolts();
        EndPlate = EndPlateData{};
        EndPlate.BoltText = "1\"\u00D8 A490-X -STD ";
    }

    /// One side sized by the type routine, its records stored as the run
    /// leaves them. The beam's top lies at 100.
    static void Side(bool right, const char* code, void (*routine)()) {
        Section(Beam, "W24X76", "A992", 50, 65);
        Beam.EndOffset = 0.5f;
        Beam.TopLevel = 100;
        Beam.MomentKind = "Direct Welding";
        Fema = FemaData{};
        Fema.TypeCode = code;
        Fema.L = 360;
        Fema.H = 144;
        Fema.Wg = 0.1f;
        Fema.Shf = -100;
        Fema.Framing = "OMF";
        Fema.PlateMaterial = "A36";
        routine();
        SideName = right ? "Right" : "Left";
        (right ? RFema : LFema) = Fema;
        (right ? RBeam : LBeam) = Beam;
        if (right)
            REndPlate = EndPlate;
        else
            LEndPlate = EndPlate;
    }

    static std::string Report() {
        return ReportOf([] { ContinuityAndDoublerPlates(); });
    }

    /// The welded bolted web on both sides, the right one designed last.
    static void WeldedBothSides() {
        Side(false, "WUF-B", WeldedUnreinforcedFlangeBoltedWeb);
        Side(true, "WUF-B", WeldedUnreinforcedFlangeBoltedWeb);
    }

    static float After(const std::string& line, const std::string& marker) {
        const std::size_t at = line.rfind(marker);
        return at == std::string::npos ? -1.0f
                                       : std::strtof(line.c_str() + at + marker.size(), nullptr);
    }
};

// A type designed in its framing gets its panel zone; the bolted web in a
// special frame was not designed (its Cy and Mc are 0): the column keeps no
// plate of the design before and the report shows no panel zone.
TEST_F(FemaContinuityTest, PanelZoneOnlyForATypeDesignedInItsFraming) {
    struct Case {
        const char* code;
        void (*routine)();
        const char* framing;
        bool designed;
    };
    for (const Case& c : {Case{"WUF-B", WeldedUnreinforcedFlangeBoltedWeb, "OMF", true},
                          Case{"WUF-B", WeldedUnreinforcedFlangeBoltedWeb, "SMF", false},
                          Case{"WUF-W", WeldedUnreinforcedFlangeWeldedWeb, "SMF", true}}) {
        SCOPED_TRACE(std::string(c.code) + " " + c.framing);
        Fresh();
        Framing = c.framing;
        fema350::ResetValues();
        Side(true, c.code, c.routine);
        RFema.Framing = c.framing;
        // The plates of the design before.
        ColumnStiffeners.Thickness = 0.75f;
        ColumnStiffeners.TensionRequired = -1;
        DoublerPlate.PlateCount = 2;
        DoublerPlate.Thickness = 0.5f;
        DoublerPlate.LengthRight = 20;
        const std::string report = Report();
        EXPECT_EQ(report.find("Panel zone thick") != std::string::npos, c.designed);
        EXPECT_EQ(report.find("Doubler") != std::string::npos, c.designed);
        if (!c.designed) {
            EXPECT_EQ(report, "");
            EXPECT_EQ(DoublerPlate.PlateCount, 0);
            EXPECT_EQ(DoublerPlate.Thickness, 0);
            EXPECT_EQ(DoublerPlate.LengthRight, 0);
            EXPECT_EQ(ColumnStiffeners.Thickness, 0);
            EXPECT_EQ(ColumnStiffeners.TensionRequired, 0);
        }
    }
}

// A right beam alone loads the continuity plates with its own flange,
// whichever side a design ran last: tf_R = 0.68 x 50 / 36 = 0.9444 in A36,
// half of it 0.4722 over the 0.4432 of the width, so 1/2 in. plates; never
// the two-sided max(tf_R; tf_L) = 0.9444, 1 in. The special frame's doubler
// keeps its (dm - ts + dc - 2 tfc) / 90 term.
TEST_F(FemaContinuityTest, ABeamAloneTakesItsOwnFlangeWhicheverSideRanLast) {
    for (const char* last : {"Right", "Left", ""}) {
        SCOPED_TRACE(last);
        Fresh();
        Framing = "SMF";
        fema350::ResetValues();
        Side(true, "WUF-W", WeldedUnreinforcedFlangeWeldedWeb);
        RFema.Framing = "SMF";
        ColumnStiffeners.Width = 7.0275f;
        SideName = last;
        const std::string report = Report();
        EXPECT_NE(report.find("Tcp = max(tf_R/2; W * 1.79 * (Fyp / E)^0.5) \r\n"
                              " = max(0.9444 / 2; 7.0275 * 1.79 * (36 / 290x10^2)^0.5) \r\n"
                              " = 0.4722in. \r\n"),
                  std::string::npos)
            << report;
        EXPECT_NE(report.find("(dm - ts + dc - 2 * tfc) / 90]"), std::string::npos) << report;
        EXPECT_FLOAT_EQ(ColumnStiffeners.Thickness, 0.5f);
    }
}

// Welded flanges on both sides: bf / 6 = 1.4983 governs the flange
// (0.4 (1.8 x 8.99 x 0.68)^0.5 is 1.327) and the 1.03 flange needs plates;
// both beams deliver 0.68 x 50 / 36 = 0.9444 in A36. The silent pass finds
// the stiffener width 0, the report pass the 7.0275 it wrote (S = 7.0275 x
// 1.79 x (36 / 29000)^0.5 = 0.4432): both give 1 in. Panel zone
// 0.7652 x 14479 x (144 - 23.9) / (144 x 0.54 x 50 x 1.1 x 14.7 x 23.22) =
// 0.9115 a side, 1.823 against the 0.645 web: two plates of
// (1.823 - 0.645) x 50 / 72 = 0.818 for strength, but fillet welded to the
// flanges beyond the column's fillet each needs k - tf - re = 2.3125 - 1.03
// - 0.375 = 0.9075 (re the half chord of the 1.2825 clip, 0.344 -> 3/8), so
// 1 in. (shear buckling asks (14.7 - 2 x 1.63) x 36^0.5 / (2.24 x
// 29000^0.5) = 0.180); welds that develop them, 0.9 x 0.6 x 1 x 36 / (0.75
// x 0.707 x 0.6 x 70) = 0.8729 -> 7/8.
TEST_F(FemaContinuityTest, WeldedJointOfTwoBeams) {
    WeldedBothSides();
    LBeam.tpTop = 0.25f;
    LBeam.tpBot = 0.5f;
    LBeam.TopLevel = 102;
    ContinuityAndDoublerPlates();
    const StiffenerData& st = ColumnStiffeners;
    EXPECT_FLOAT_EQ(st.Thickness, 1);
    FEMA_COLUMN_NEAR_PCT(st.Width, 7.0275f, 0.01);
    FEMA_COLUMN_NEAR_PCT(st.Length, 12.64f, 0.01);
    EXPECT_EQ(st.TensionRequired, -1);
    EXPECT_EQ(st.CompressionRequired, -1);
    EXPECT_EQ(st.Material, "A36");
    EXPECT_FLOAT_EQ(st.Fy, 36);
    const DoublerPlateData silent = DoublerPlate;
    EXPECT_FLOAT_EQ(silent.PlateCount, 2);
    EXPECT_FLOAT_EQ(silent.Thickness, 1);
    EXPECT_FLOAT_EQ(silent.Thickness2, 1);
    FEMA_COLUMN_NEAR_PCT(silent.Width, 12.64f, 0.01);
    EXPECT_FLOAT_EQ(silent.FlangeWeld, 0.875f);
    // Each beam its own: d + e2 + e1 - 2 ts, top - d - e1 + ts.
    FEMA_COLUMN_NEAR_PCT(silent.LengthRight, 21.9f, 0.01);
    FEMA_COLUMN_NEAR_PCT(silent.LengthLeft, 22.65f, 0.01);
    FEMA_COLUMN_NEAR_PCT(DoublerOffsetRight, 77.1f, 0.01);
    FEMA_COLUMN_NEAR_PCT(DoublerOffsetLeft, 78.6f, 0.01);
    FEMA_COLUMN_NEAR_PCT(dmRight, 23.9f, 0.01);

    const std::string report = Report();
    ExpectGolden("fema_column_wuf_b_us.txt", report);
    const auto lines = LinesOf(report);
    EXPECT_EQ(LineAfter(lines, "Tfc_min = ", 2), " = 1.4983 >> tfc = 1.03in. ");
    EXPECT_EQ(LineAfter(lines, "Tfc_min = ", 3), "Continuity plates are required. ");
    EXPECT_EQ(LineAfter(lines, "Tcp = "),
              " = max(max(0.9444; 0.9444); 7.0275 * 1.79 * (36 / 290x10^2)^0.5) ");
    FEMA_COLUMN_NEAR_PCT(7.0275f * 1.79f * std::sqrt(36.0f / ElasticModulus), 0.4432f, 0.05);
    EXPECT_FLOAT_EQ(st.Thickness, 1);
    FEMA_COLUMN_NEAR_PCT(st.Width, 7.0275f, 0.01);
    EXPECT_EQ(LineAfter(lines, "3Panel zone thick.req'd. for right side conn.:", 4),
              " = 0.9115in. ");
    EXPECT_EQ(LineAfter(lines, "3Panel zone thick.req'd. for left side conn.:", 4),
              " = 0.9115in. ");
    EXPECT_EQ(LineAfter(lines, "3Left and Right side required"),
              " = 1.8231 >> twc = 0.645in.   Doubler plate required. ");
    EXPECT_EQ(LineStarting(lines, "tPL = "), "tPL = (tpz - tw) * Fy_c / (2 * Fy_p) ");
    EXPECT_EQ(LineAfter(lines, "tPL = ", 2), " = 0.8181in. ");
    EXPECT_EQ(LineStarting(lines, "  Length = 21.9"), "  Length = 21.9 ~ 22.65in. ");
    EXPECT_EQ(LineAfter(lines, "Required for fillet weld detail"),
              " = 2.3125 - 1.03 - 0.375 = 0.9075in. ");
    EXPECT_EQ(LineAfter(lines, "Required for shear buckling", 2), " = 0.1799in. ");
    EXPECT_EQ(LineAfter(lines, "3Use Two "), "  Thickness = 1in. ");
    EXPECT_EQ(LineAfter(lines, "w_req.= ", 2), "= 0.8729in. ");
    EXPECT_EQ(DoublerPlate, silent) << "the report pass sizes the same plates";
    EXPECT_EQ(HeadingCount, 3) << "the panel zone, its continuity plates and doubler";
    EXPECT_EQ(report.find("(NG)"), std::string::npos);
}

// The doubler of the column's own steel prints its short formula, with the
// value the general one gives: (1.823 - 0.645) / 2 = 0.589, under the
// fillet weld detail's 0.9075: 1 in.
TEST_F(FemaContinuityTest, DoublerOfTheColumnSteel) {
    WeldedBothSides();
    RFema.PlateMaterial.clear();
    Fema.PlateMaterial.clear();
    for (float* fy : {&ColumnStiffeners.Fy, &DoublerPlate.Fy})
        *fy = 50;
    ColumnStiffeners.Material = DoublerPlate.Material = "A572-50";
    ColumnStiffeners.Fu = DoublerPlate.Fu = 65;
    const auto lines = LinesOf(Report());
    EXPECT_EQ(LineStarting(lines, "tPL = "), "tPL = (tpz - Column.tw) / 2 ");
    EXPECT_EQ(LineAfter(lines, "tPL = ", 2), " = 0.589in. ");
    EXPECT_FLOAT_EQ(DoublerPlate.Thickness, 1);
    EXPECT_EQ(LineStarting(lines, "3Use Two "), "3Use Two A572-50 Plates: ");
}

// The right beam alone: at least half its delivering thickness, 0.4722 ->
// 1/2 (the width term 0 in the silent pass, 0.4432 in the report's); one
// panel zone of 0.9115 whose line is the verdict, a doubler that strength
// would make (0.9115 - 0.645) x 50 / 72 = 0.185, 3/16, which no fillet weld
// can join beyond the column's fillet: 0.9075, 1 in.; and doubler ends
// d + (e2 + e1) / 2 - ts and top - d - (e1 - ts) / 2 at both beams' places.
TEST_F(FemaContinuityTest, OneBeamJoint) {
    Side(true, "WUF-B", WeldedUnreinforcedFlangeBoltedWeb);
    RBeam.tpTop = 0.25f;
    RBeam.tpBot = 0.5f;
    ContinuityAndDoublerPlates();
    EXPECT_FLOAT_EQ(ColumnStiffeners.Thickness, 0.5f);
    const std::string report = Report();
    EXPECT_FLOAT_EQ(ColumnStiffeners.Thickness, 0.5f);
    const auto lines = LinesOf(report);
    EXPECT_EQ(LineStarting(lines, "Tcp = "), "Tcp = max(tf_R/2; W * 1.79 * (Fyp / E)^0.5) ");
    EXPECT_EQ(LineAfter(lines, "Tcp = ", 2), " = 0.4722in. ");
    EXPECT_EQ(LineStarting(lines, " = 0.9115"),
              " = 0.9115 >> twc = 0.645in.   Doubler plate required. ");
    EXPECT_EQ(LineStarting(lines, "3Panel zone thick.req'd. for left"), "");
    EXPECT_EQ(LineStarting(lines, "3Left and Right"), "");
    const DoublerPlateData& dp = DoublerPlate;
    EXPECT_FLOAT_EQ(dp.Thickness, 1) << "k - tf - re = 0.9075 over 0.185 for strength";
    EXPECT_EQ(LineAfter(lines, "tPL = ", 2), " = 0.1851in. ");
    FEMA_COLUMN_NEAR_PCT(dp.LengthRight, 23.9f + 0.375f - 0.5f, 0.01);
    EXPECT_FLOAT_EQ(dp.LengthLeft, dp.LengthRight);
    FEMA_COLUMN_NEAR_PCT(DoublerOffsetRight, 100 - 23.9f, 0.01);
    EXPECT_FLOAT_EQ(DoublerOffsetLeft, DoublerOffsetRight);
    EXPECT_EQ(LineStarting(lines, "  Length = 2"), "  Length = 23.775in. ");
}

// A column flange that carries the flanges needs no continuity plates: the
// welded types ask nothing of the web, and the record is cleared.
TEST_F(FemaContinuityTest, ThickFlangeNeedsNoContinuityPlates) {
    WeldedBothSides();
    ColumnStiffeners.Thickness = 0.75f;
    ColumnStiffeners.TensionRequired = -1;
    Column.tf = 1.5f;
    Column.tw = 0.3f;
    const auto lines = LinesOf(Report());
    EXPECT_EQ(LineAfter(lines, "Tfc_min = ", 2), " = 1.4983 <_ tfc = 1.5in. ");
    EXPECT_EQ(LineAfter(lines, "Tfc_min = ", 3), "Continuity plates are not required. ");
    EXPECT_EQ(LineStarting(lines, "3Continuity Plate Thickness"), "");
    EXPECT_EQ(ColumnStiffeners.Thickness, 0);
    EXPECT_EQ(ColumnStiffeners.Width, 0);
    EXPECT_EQ(ColumnStiffeners.TensionRequired, 0);
    EXPECT_EQ(ColumnStiffeners.CompressionRequired, 0);
}

// The unstiffened end plate (1.75 in., 31 in. long, lever arm 31 / 2 +
// 23.22 / 2 = 27.11) on the column at the plate's own 5 in. gage: C1 =
// 2.5 - 1.5625, C = 0.68 + 4, tfc_min = (13563 x 0.9375 / (100 x 4.68 x
// 23.22))^0.5 = 1.0817 over the 1.03 flange; with plates the flange limit
// of the yield lines C2 4.85, s 3.956, Yc 22.60 is 0.5684; the web needs
// 13563 / (23.22 (6 x 1.63 + 3.5 + 0.68) 50) = 0.8368.
TEST_F(FemaContinuityTest, UnstiffenedEndPlateColumn) {
    Side(true, "BUEP", BoltedUnstiffenedEndPlateConnection);
    const auto lines = LinesOf(Report());
    EXPECT_EQ(LineStarting(lines, "C1 = "), "C1 = g/2 - k1= 5/2 - 1.5625 = 0.9375 ");
    EXPECT_EQ(LineStarting(lines, "C = "), "C = tf + 2*pf  = 0.68 + 2*2 = 4.68 ");
    EXPECT_EQ(LineAfter(lines, "tfc_min = ", 2), " = 1.0817 >> 1.03in. ");
    EXPECT_EQ(LineStarting(lines, "C2 = "), "C2 = (bf - g) / 2 = (14.7 - 5) / 2 = 4.85 ");
    FEMA_COLUMN_NEAR_PCT(After(LineAfter(lines, "s = (C1"), "= "), 3.956f, 0.05);
    FEMA_COLUMN_NEAR_PCT(After(LineAfter(lines, "Yc = "), "= "), 22.60f, 0.05);
    EXPECT_EQ(LineAfter(lines, "tfc_Limit = ", 2), " = 0.5684 <_ 1.03in.  (OK) ");
    EXPECT_EQ(LineAfter(lines, "twc_min = ", 2),
              " = 0.8368 >> 0.645in. Continuity plates are required to resist compression. ");
    EXPECT_EQ(ColumnStiffeners.CompressionRequired, -1);
    EXPECT_EQ(ColumnStiffeners.TensionRequired, -1);
    FEMA_COLUMN_NEAR_PCT(dmRight, 27.11f, 0.01);
    EXPECT_FLOAT_EQ(dmLeft, -1) << "no left beam";

    // A flange of 1.25 in. carries the bolts' tension alone.
    Column.tf = 1.25f;
    const auto thick = LinesOf(Report());
    EXPECT_EQ(LineAfter(thick, "tfc_min = ", 2),
              " = 1.0817 <_ 1.25in. Continuity plates are not required to resist tension. ");
    EXPECT_EQ(LineStarting(thick, "C2 = "), "");
}

TEST_F(FemaContinuityTest, FlangeThicknessOfTheDeliveringElement) {
    struct Case {
        const char* code;
        float element;
        float columnFlange;
        const char* line;
    };
    // A tee flange thicker than the column's fails, an equal one passes; an
    // end plate as thick as the column flange already fails.
    for (const Case& c :
         {Case{"DST", 1.25f, 1.03f, "Column flange thickness = 1.03 << tf_tee = 1.25  (NG) "},
          Case{"DST", 1.03f, 1.03f, "Column flange thickness = 1.03 >_ tf_tee = 1.03  (OK) "},
          Case{"BSEP", 1.03f, 1.03f,
               "Column flange thickness = 1.03 <_ End plate thickness = 1.03   (NG) "},
          Case{"BSEP", 1, 1.03f,
               "Column flange thickness = 1.03 >> End plate thickness = 1   (OK) "}}) {
        SCOPED_TRACE(std::string(c.code) + " " + std::to_string(c.element));
        Fresh();
        Side(true, "WUF-B", WeldedUnreinforcedFlangeBoltedWeb);
        Fema.TypeCode = RFema.TypeCode = c.code;
        fema350::pf = 2;
        FlangeTee = FlangeTeeData{};
        FlangeTee.TeeIndex = 1;
        FlangeTee.tf = c.element;
        FlangeTee.tw = 0.75f;
        RTopTee = FlangeTee;
        EndPlate.Thickness = c.element;
        EndPlate.Length = 37;
        REndPlate = EndPlate;
        Column.tf = c.columnFlange;
        const auto lines = LinesOf(Report());
        EXPECT_EQ(ColumnStiffeners.TensionRequired, -1);
        EXPECT_EQ(LineStarting(lines, "Column flange thickness = "), c.line);
    }
}

TEST_F(FemaContinuityTest, WithoutStoryHeightNothingIsDone) {
    WeldedBothSides();
    Fema.H = 0;
    ColumnStiffeners.Thickness = 0.3f;
    DoublerPlate.Thickness = 0.4f;
    dmRight = 7;
    const StiffenerData st = ColumnStiffeners;
    const DoublerPlateData dp = DoublerPlate;
    const MemberData beam = Beam;
    EXPECT_EQ(Report(), "");
    EXPECT_EQ(ColumnStiffeners, st);
    EXPECT_EQ(DoublerPlate, dp);
    EXPECT_EQ(Beam, beam);
    EXPECT_FLOAT_EQ(dmRight, 7);
}

// Input a check cannot be made from: its numbers show (NG), no division by
// zero leaks, and a record whose size cannot be found keeps its values.
TEST_F(FemaContinuityTest, BadInputKeepsTheRecords) {
    struct Case {
        const char* code;
        const char* what;
        std::function<void()> breakIt;
        bool keeps;
    };
    const std::vector<Case> cases{
        {"WUF-B", "column without depth", [] { Column.d = 0; }, true},
        {"WUF-B", "story no higher than the beam", [] { RFema.H = Fema.H = 20; }, false},
        {"BSEP", "bolt diameter 0", [] { EndPlateBolts.Diameter = 0; }, true},
        {"BSEP", "another grade", [] { EndPlateBolts.Grade = "F159"; }, true},
        {"BUEP", "end plate of length 0", [] { REndPlate.Length = 0; }, false},
        {"DST", "no tee", [] { FlangeTee.TeeIndex = -1; }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.code) + ": " + c.what);
        Fresh();
        if (std::string(c.code) == "BUEP") {
            Side(true, "BUEP", BoltedUnstiffenedEndPlateConnection);
        } else {
            Side(true, "WUF-B", WeldedUnreinforcedFlangeBoltedWeb);
            Fema.TypeCode = RFema.TypeCode = c.code;
            fema350::pf = 2;
            EndPlate.Thickness = 2;
            EndPlate.Length = 37;
            REndPlate = EndPlate;
            FlangeTee = FlangeTeeData{};
            FlangeTee.TeeIndex = 1;
            FlangeTee.tf = 1;
            FlangeTee.tw = 0.75f;
            RTopTee = FlangeTee;
        }
        ColumnStiffeners.Thickness = 0.3f;
        ColumnStiffeners.Width = 6;
        DoublerPlate.Thickness = 0.4f;
        DoublerPlate.PlateCount = 1;
        c.breakIt();
        const std::string report = Report();
        for (const std::string& line : LinesOf(report))
            if (HasNonFiniteNumber(line)) {
                EXPECT_NE(line.find("(NG)"), std::string::npos) << line;
            }
        for (float v : {ColumnStiffeners.Thickness, ColumnStiffeners.Width, ColumnStiffeners.Length,
                        DoublerPlate.Thickness, DoublerPlate.Width, DoublerPlate.LengthRight,
                        DoublerPlate.FlangeWeld, DoublerOffsetRight, dmRight})
            EXPECT_TRUE(std::isfinite(v));
        if (c.keeps) {
            EXPECT_NE(report.find("(NG)"), std::string::npos);
            const bool stiffenerKept = ColumnStiffeners.Thickness == 0.3f;
            const bool doublerKept = DoublerPlate.Thickness == 0.4f;
            EXPECT_TRUE(stiffenerKept || doublerKept);
        }
    }
}

// In a special frame each doubler plate not plug welded to the web is also
// at least the panel zone's (dm - ts + dc - 2 tfc) / 90: with the welded
// webs' 23.9 in. depth and the 1 in. continuity plates, (23.9 - 1 + 14.7 -
// 2 x 1.03) / 90 = 0.3949, above the plate's shear buckling 0.1799 and
// under the fillet weld detail's 0.9075 on this column.
TEST_F(FemaContinuityTest, SpecialFrameDoublerMeetsThePanelZoneNinetieth) {
    Framing = "SMF";
    Side(false, "WUF-W", WeldedUnreinforcedFlangeWeldedWeb);
    Side(true, "WUF-W", WeldedUnreinforcedFlangeWeldedWeb);
    const auto lines = LinesOf(Report());
    ASSERT_NE(LineStarting(lines, "tPL = "), "");
    EXPECT_EQ(LineStarting(lines, "Required for shear buckling = "),
              "Required for shear buckling = max[(dc - 2 * k) * (Fy)^0.5 / (2.24 * E^0.5); "
              "(dm - ts + dc - 2 * tfc) / 90] ");
    EXPECT_EQ(LineAfter(lines, "Required for shear buckling = "),
              " = max[(14.7 - 2 * 1.63) * (36)^0.5 / (2.24 * (290x10^2)^0.5); (23.9 - 1 + 14.7 - "
              "2 * 1.03) / 90] ");
    EXPECT_EQ(LineAfter(lines, "Required for shear buckling = ", 2), " = 0.3949in. ");
    EXPECT_FLOAT_EQ(DoublerPlate.Thickness, 1);
}

} // namespace
