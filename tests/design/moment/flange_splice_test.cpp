// Flange plates of a beam-to-girder joint or a beam splice: both beams sized
// for one flange force, their girder welds, the offset bottom flanges and the
// report of both beams.
#include "design/moment/flange_splice_plates.h"
#include "design/shear/interface_summary.h"
#include "tests/design/moment/flange_joints.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace design_test;

class FlangeSpliceTest : public DesignTest {
  protected:
    void SetUp() override {
        DesignTest::SetUp();
        Use13("LRFD", "US");
    }
    void TearDown() override {
        PrintSummaryForInterfaceHook = nullptr;
        DesignTest::TearDown();
    }
    /// A fresh session under AISC13, which the Design Examples v13.0 follow.
    void Use13(const std::string& spec, const std::string& units) {
        Restart(spec, units);
        AiscEdition = "AISC13";
        Conversions();
    }
    /// Both beams designed and reported, as the moment dispatcher calls it.
    std::string DesignBoth() {
        return ReportOf([] { DesignFlangeSplicePlate(); });
    }
    int Shown(const std::string& text) const {
        int n = 0;
        for (const std::string& m : Messages())
            if (m == text) ++n;
        return n;
    }
};

const std::string kBothCoped =
    "Kestrum does not handle the moment connection when both beams are coped at bottom. If you "
    "encounter this condition often, fax us the detail you prefer and we might incorporate it "
    "in a future version of Kestrum.";
const std::string kDepths =
    "Kestrum does not handle the moment splice of different depth beams. If you encounter this "
    "condition often, fax us the detail you prefer and we might incorporate it in a future "
    "version of Kestrum.";

/// How many lines are `line`.
int Count(const std::vector<std::string>& lines, const std::string& line) {
    int n = 0;
    for (const std::string& l : lines)
        if (l == line) ++n;
    return n;
}

// flange_splice_welded_lrfd_us.txt: a splice of two W18X50, 252 and 200
// kip-ft: Ff = max(168, 133.3) = 168 in both beams' blocks. Top plate as on a
// column flange, with compression over the 1 in. gap (KL/r 2.57, Fcr = Fy):
// Ag = max(5.185, 168 / (0.75 x 0.85 x 58) = 4.544); 6.25 wide, 0.83 -> 7/8;
// weld 1/4, Lw = (30.17 - 6.25) / 2 = 11.96, 0.5 + 11.96 + 0.25 -> 12 3/4 a
// side, 25.5 in all; Lw 12: 168.4. Bottom: 8.75 wide; its first trial
// 5.185 / 8.75 = 0.593 carries exactly Ff (Fcr = Fy) and stays (float noise
// added a sixteenth, 0.655 -> 3/4); 5/8, weld 1/4, Lt 30.17, 15 7/8 a side;
// Lw 15.125: 5.567 x 2 x 15.125 = 168.4; width 8.75 >_ 7.5 + 0.5. Level
// bottom flanges: case 0, the left top plate joins them, its weld 168 / (4 x
// 22.27 x 12.75) = 0.148 -> the minimum 3/16 for the 0.355 web. The 0.57
// flanges allow 0.5075, written rounded down: 1/2.
TEST_F(FlangeSpliceTest, WeldedSplice) {
    SpliceOfTwoW18X50("Welded");
    const std::string report = DesignBoth();
    ExpectGolden("flange_splice_welded_lrfd_us.txt", report);
    const auto lines = LinesOf(report);
    EXPECT_EQ(Count(lines, "Ff = Max(RFf;LFf) = 168 kips "), 2);
    for (const PlateData* p : {&RSpliceTopPlate, &LSpliceTopPlate}) {
        EXPECT_EQ(p->Width, 6.25f);
        EXPECT_EQ(p->Thickness, 0.875f);
        EXPECT_EQ(p->Length, 12.75f);
        EXPECT_EQ(p->BeamWeld, 0.25f);
    }
    for (const PlateData* p : {&RSpliceBotPlate, &LSpliceBotPlate}) {
        EXPECT_EQ(p->Width, 8.75f);
        EXPECT_EQ(p->Thickness, 0.625f);
        EXPECT_EQ(p->Length, 15.875f);
    }
    EXPECT_EQ(SpliceCheckCase, 0);
    EXPECT_EQ(SpliceCheckPlate.Thickness, 0.875f);
    EXPECT_EQ(SpliceCheckPlate.Length, 12.75f);
    EXPECT_EQ(SpliceCheckValue, 0.1875f);
    EXPECT_EQ(NGCount, 0);
    const std::vector<std::string> side = {
        "  Top Flange Connection",       "    Top Plate Tension Strength",
        "    Plate to Beam Weld",        "  Bottom Flange Connection",
        "    Bottom Plate to Beam Weld", "    Bottom Plate Tension Strength"};
    std::vector<std::string> expected = {"Right Side Beam - W18X50 Moment Connection"};
    expected.insert(expected.end(), side.begin(), side.end());
    expected.push_back("Left Side Beam - W18X50 Moment Connection");
    expected.insert(expected.end(), side.begin(), side.end());
    EXPECT_EQ(Headings(), expected);
}

// The same splice in ASD for the service moments (168 and 133 kip-ft, Ff
// 112) and its metric twin (W460X74, A36M, E48XX, setback 13, 341.7 kN-m:
// top 162 x 21, 347 a side, bottom 220 x 16, 428, as on a column flange
// with the 26 mm gap in compression).
TEST_F(FlangeSpliceTest, WeldedSpliceInAsdAndMetric) {
    Use13("ASD", "US");
    SpliceOfTwoW18X50("Welded");
    RBeam.M = 168 * 12;
    LBeam.M = 133 * 12;
    DesignBoth();
    EXPECT_EQ(LSpliceTopPlate.Thickness, 0.875f);
    EXPECT_EQ(LSpliceTopPlate.Length, 12.75f);
    EXPECT_EQ(LSpliceBotPlate.Thickness, 0.625f);
    EXPECT_EQ(LSpliceBotPlate.Length, 15.875f);
    EXPECT_EQ(NGCount, 0);

    Use13("LRFD", "Metric");
    SpliceOfTwoBeams("W460X74", "Welded");
    for (MemberData* b : {&RBeam, &LBeam}) {
        Section(*b, "W460X74", "A992M", 345, 450);
        b->M = 341.7e6f;
        b->EndOffset = 13;
    }
    for (PlateData* p : {&RSpliceTopPlate, &RSpliceBotPlate, &LSpliceTopPlate, &LSpliceBotPlate}) {
        p->Material = "A36M";
        p->Fy = 250;
        p->Fu = 400;
    }
    ExpectGolden("flange_splice_welded_lrfd_metric.txt", DesignBoth());
    EXPECT_EQ(RSpliceTopPlate.Width, 162.0f);
    EXPECT_EQ(RSpliceTopPlate.Thickness, 21.0f);
    EXPECT_EQ(RSpliceTopPlate.Length, 347.0f);
    EXPECT_EQ(RSpliceBotPlate.Width, 220.0f);
    EXPECT_EQ(RSpliceBotPlate.Thickness, 16.0f);
    EXPECT_EQ(RSpliceBotPlate.Length, 428.0f);
    EXPECT_EQ(NGCount, 0);
}

// flange_splice_bolted_lrfd_us.txt: the splice bolted as Design Example
// II.B-1's flange. Rows Ceil(168 / (2 x 21.648)) = 4; width 4 + 2 x 1.5 = 7;
// net section 168 / (0.75 x 58 x 5) = 0.772 -> 13/16; in compression over
// 0.5 + 0.5 + 1.5 + 1.5 = 4 in., KL/r = 0.65 x 4 x 3.464 / 0.8125 = 11.09,
// Fcr = Fy, 0.9 x 36 x 7 x 0.8125 = 184.3 >_ 168 -> 7/8; length 9 + 1.5 +
// 1.5 + 0.5 = 12.5; the bottom plate the same record. Edges: the plate's
// beyond its outer line (7 - 4) / 2 = 1.5 >_ 1.5, the flange's (7.5 - 4) / 2
// = 1.75 >_ 1.125.
TEST_F(FlangeSpliceTest, BoltedSplice) {
    SpliceOfTwoW18X50("Bolted");
    ExpectGolden("flange_splice_bolted_lrfd_us.txt", DesignBoth());
    for (const bool right : {true, false}) {
        const PlateData& top = right ? RSpliceTopPlate : LSpliceTopPlate;
        EXPECT_EQ(top.BoltRows, 4);
        EXPECT_EQ(top.Width, 7.0f);
        EXPECT_EQ(top.Thickness, 0.875f);
        EXPECT_EQ(top.Length, 12.5f);
        EXPECT_EQ(right ? RSpliceBotPlate : LSpliceBotPlate, top);
        EXPECT_EQ((right ? RSpliceTopBolts : LSpliceTopBolts).NumberOfBolts, 8);
    }
    EXPECT_EQ(NGCount, 0);
    const std::vector<std::string> side = {"  Top Flange Connection",
                                           "  Check Beam",
                                           "    Bolts",
                                           "    Plate Tension Design Strength",
                                           "  Bottom Flange Connection",
                                           "    Bolts",
                                           "    Plate Tension Design Strength"};
    std::vector<std::string> expected = {"Right Side Beam - W18X50 Moment Connection"};
    expected.insert(expected.end(), side.begin(), side.end());
    expected.push_back("Left Side Beam - W18X50 Moment Connection");
    expected.insert(expected.end(), side.begin(), side.end());
    EXPECT_EQ(Headings(), expected);
}

// Example II.B-1's own plate, PL 3/4 x 7 with eight bolts a side, checked in
// the splice. The beam's flexure counts the splice plate's two lines of
// holes: Afn 3.135, 0.9 x 4238 / 12 = 317.8 kip-ft (published 318; ASD 4238
// / 1.67 / 12 = 211.5); counting TopPlate's lines (none here) read 378.8.
// Block shear of the plate 0.75 x 569.6 x 0.75 = 320.4 (published 320).
TEST_F(FlangeSpliceTest, ExampleIIB1PlateChecked) {
    for (const char* spec : {"LRFD", "ASD"}) {
        SCOPED_TRACE(spec);
        Use13(spec, "US");
        SpliceOfTwoW18X50("Bolted");
        const bool lrfd = std::string(spec) == "LRFD";
        if (!lrfd) {
            // The example's service moments.
            RBeam.M = 168 * 12;
            LBeam.M = 133 * 12;
        }
        DesignMode = "Check";
        for (PlateData* p :
             {&RSpliceTopPlate, &RSpliceBotPlate, &LSpliceTopPlate, &LSpliceBotPlate}) {
            p->Width = 7;
            p->Thickness = 0.75f;
            p->Length = 12.5f;
            p->BoltRows = 4;
        }
        const auto lines = LinesOf(DesignBoth());
        EXPECT_EQ(LineStarting(lines, lrfd ? "\xD8Mn = 0.9  *Mn" : "(1/FS)Mn ="),
                  lrfd ? "\xD8Mn = 0.9  *Mn = 317.8 >_ 252 k-ft (OK) "
                       : "(1/FS)Mn = (1/1.67)  *Mn = 211.5 >_ 168 k-ft (OK) ");
        if (lrfd) {
            EXPECT_EQ(LineAfter(lines, "= 0.75* Min((0.6 * 58 * 10.5"),
                      "= 320.4 >_ 168 kips (OK) ");
        }
    }
}

// flange_splice_girder_welded_lrfd_us.txt: both W18X50 coped at the top into
// a W24X68 (bf 8.97). The top plate runs over the girder flange, L = 0.5 +
// 0.5 + 8.97 = 9.97: its first trial 0.8296 has KL/r 27.06, Fcr 34.66 and
// 161.6 << 168; 0.8921: KL/r 25.16, 174.7 >_ 168 -> 1 in.; 12 3/4 a side and
// 34.47 in all. The bottom flanges (not coped) are welded to the girder:
// 168 / (0.75 x 0.4242 x 70 x 7.5 x 2) = 0.5029; Pcjp = 0.6 x 50 x 7.5 x
// 0.57 = 128.25 < 168: reinforcing fillets max(39.75 / 334.1, 0.285) ->
// 5/16. Stored by the sizing: "FFR" with 9/16, the bottom record without
// size.
TEST_F(FlangeSpliceTest, GirderWelded) {
    GirderWithTwoW18X50("Welded");
    ExpectGolden("flange_splice_girder_welded_lrfd_us.txt", DesignBoth());
    EXPECT_EQ(RSpliceTopPlate.Thickness, 1.0f);
    EXPECT_EQ(LSpliceTopPlate.Length, 12.75f);
    for (const PlateData* p : {&RSpliceBotPlate, &LSpliceBotPlate}) {
        EXPECT_EQ(p->SupportWeldType, "FFR");
        EXPECT_EQ(p->SupportWeld, 0.5625f);
        EXPECT_EQ(p->Width, 0.0f);
        EXPECT_EQ(p->Length, 0.0f);
        EXPECT_EQ(p->Thickness, 0.0f);
    }
    EXPECT_EQ(SpliceBotPlate.SupportWeld, 0.3125f) << "the report's reinforcing fillet";
    EXPECT_EQ(NGCount, 0);
}

// Over a girder a beam not coped at the top has its top flange welded to the
// girder: both beams then print that weld, and that beam's plate has no
// length but the other's thickness and width. A beam coped at the bottom
// keeps its flange in the bottom record.
TEST_F(FlangeSpliceTest, GirderWithOneBeamCoped) {
    GirderWithTwoW18X50("Welded");
    LBeam.TopCope = 0;
    RBeam.BotCope = -1;
    const auto lines = LinesOf(DesignBoth());
    EXPECT_EQ(Count(lines, "1Top Flange to Girder Weld: "), 2);
    EXPECT_EQ(Count(lines, "1Top Flange Connection: "), 0);
    EXPECT_EQ(LSpliceTopPlate.Length, 0.0f);
    EXPECT_EQ(LSpliceTopPlate.Thickness, RSpliceTopPlate.Thickness);
    EXPECT_EQ(LSpliceTopPlate.Width, 6.25f);
    EXPECT_EQ(RSpliceBotPlate.Width, 7.5f);
    EXPECT_EQ(RSpliceBotPlate.Thickness, 0.57f);
    EXPECT_EQ(LSpliceBotPlate.Length, 0.0f);
}

// The fillet that welds a beam flange to the girder is "FF" up to 5/16 in.
// in either unit system: 8 mm in metric units, where a literal 0.3126 made
// every metric weld "FP" or "FFR" that the report asks to be a fillet.
// W460X74 into a W610X101: 150 kN-m, 328.2 kN / (0.75 x 0.4242 x 480 x 191 x
// 2) = 5.63 -> 6 mm, a fillet; 341.7 kN-m, 12.8 -> 13 mm > tf / 2, "FFR".
TEST_F(FlangeSpliceTest, GirderFilletUpToEightMillimetres) {
    struct Case {
        float moment;
        const char* type;
        float weld;
        const char* use;
    };
    for (const Case c : {Case{150e6f, "FF", 6, "Use 6 mm   Fillet Weld "},
                         Case{341.7e6f, "FFR", 13, "Use Full Penetration Weld with "}}) {
        SCOPED_TRACE(c.moment);
        Use13("LRFD", "Metric");
        SpliceOfTwoBeams("W460X74", "Welded");
        ConnectionTypeCode = kBeamToGirder;
        Section(Girder, "W610X101", "A992M", 345, 450);
        for (MemberData* b : {&RBeam, &LBeam}) {
            Section(*b, "W460X74", "A992M", 345, 450);
            b->M = c.moment;
            b->EndOffset = 13;
            b->TopCope = -1;
        }
        for (PlateData* p :
             {&RSpliceTopPlate, &RSpliceBotPlate, &LSpliceTopPlate, &LSpliceBotPlate}) {
            p->Material = "A36M";
            p->Fy = 250;
            p->Fu = 400;
        }
        const auto lines = LinesOf(DesignBoth());
        EXPECT_EQ(RSpliceBotPlate.SupportWeldType, c.type);
        EXPECT_EQ(RSpliceBotPlate.SupportWeld, c.weld);
        EXPECT_EQ(LineStarting(lines, "Use ").rfind(c.use, 0), 0u) << LineStarting(lines, "Use ");
    }
}

// The unbraced length of the top plate: the gap between the beams, each
// bolted side's flange bolt distance (1.5 right, 2 left) and the girder
// flange; checked as stored.
TEST_F(FlangeSpliceTest, UnbracedLengthLines) {
    struct Case {
        bool girder, right, left;
        const char* line;
    };
    const Case cases[] = {
        {false, false, false, "Unbraced Length, L = gap = 1 in. "},
        {false, true, false, "Unbraced Length, L = gap + efR = 1 + 1.5 = 2.5 in. "},
        {false, false, true, "Unbraced Length, L = gap + efL = 1 + 2 = 3 in. "},
        {false, true, true, "Unbraced Length, L = gap + efR + efL = 1 + 1.5 + 2 = 4.5 in. "},
        {true, false, false, "Unbraced Length, L = cR + cL + bfG "},
        {true, true, false, "= 1 + 1.5 + 8.97 = 11.47 in. "},
        {true, false, true, "Unbraced Length, L = cR + cL + efL + bfG "},
        {true, true, true, "Unbraced Length, L = cR + cL + efR + efL + bfG "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.girder ? "girder" : "splice") + (c.right ? " R" : "") +
                     (c.left ? " L" : ""));
        Use13("LRFD", "US");
        if (c.girder)
            GirderWithTwoW18X50("Welded");
        else
            SpliceOfTwoW18X50("Welded");
        DesignBoth();
        DesignMode = "Check";
        LBeam.ef = 2;
        RSpliceTopPlate.BoltedOrWelded = c.right ? "Bolted" : "Welded";
        LSpliceTopPlate.BoltedOrWelded = c.left ? "Bolted" : "Welded";
        const auto lines = LinesOf(DesignBoth());
        EXPECT_EQ(LineAfter(lines, "1Top Plate  Compressive Strength: ", 2), c.line);
    }
    // The girder lines' numbers: "= 1 + 8.97 = 9.97 in.", "= 1 + 2 + 8.97 =
    // 11.97 in." and "= 0.5 + 0.5 + 1.5 + 2 + 8.97 = 13.47 in." follow them.
    Use13("LRFD", "US");
    GirderWithTwoW18X50("Welded");
    DesignBoth();
    DesignMode = "Check";
    LBeam.ef = 2;
    RSpliceTopPlate.BoltedOrWelded = LSpliceTopPlate.BoltedOrWelded = "Bolted";
    const auto lines = LinesOf(DesignBoth());
    EXPECT_EQ(LineAfter(lines, "Unbraced Length, L = cR + cL + efR + efL + bfG "),
              "= 0.5 + 0.5 + 1.5 + 2 + 8.97 = 13.47 in. ");
}

// The part that joins bottom flanges at different levels, by the level
// difference Db of the bottom flanges against the flanges' k (1 1/4) and
// tlim (0.57): the higher beam's half flange over k, the higher beam's top
// plate from tlim, nothing more over a girder at level flanges.
TEST_F(FlangeSpliceTest, OffsetBottomFlanges) {
    struct Case {
        float Db;
        int16_t expected;
        float thickness, width, length;
    };
    // Half flange: e = 84 / (0.6 x min(50 x 0.355 / 2, 50 x 0.57)) = 15.775;
    // its weld 168 / (4 x 22.27 x 15.775) = 0.12 -> the minimum 3/16.
    const Case cases[] = {
        {2, 1, 0.57f, 3.75f, 15.775f},      {1.25f, 2, 0.875f, 6.25f, 12.75f},
        {0.75f, 2, 0.875f, 6.25f, 12.75f},  {0.25f, 0, 0.875f, 6.25f, 12.75f},
        {-0.75f, 4, 0.875f, 6.25f, 12.75f}, {-1.25f, 4, 0.875f, 6.25f, 12.75f},
        {-2, 3, 0.57f, 3.75f, 15.775f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Db);
        Use13("LRFD", "US");
        SpliceOfTwoW18X50("Welded");
        RBeam.TopLevel = c.Db;
        DesignBoth();
        EXPECT_EQ(SpliceCheckCase, c.expected);
        EXPECT_EQ(SpliceCheckPlate.Thickness, c.thickness);
        EXPECT_EQ(SpliceCheckPlate.Width, c.width);
        EXPECT_NEAR(SpliceCheckPlate.Length, c.length, 1e-3f);
        EXPECT_EQ(SpliceCheckValue, 0.1875f);
    }

    // Over a girder, level flanges keep what the part held; a part of no
    // length (the top plate of a beam not coped at the top) keeps its weld
    // instead of an infinite one.
    for (const float Db : {0.0f, 1.0f}) {
        SCOPED_TRACE(Db);
        Use13("LRFD", "US");
        GirderWithTwoW18X50("Welded");
        RBeam.TopCope = 0;
        RBeam.TopLevel = Db;
        SpliceCheckCase = 3;
        SpliceCheckPlate.Width = 9;
        SpliceCheckValue = 0.4375f;
        DesignBoth();
        EXPECT_EQ(SpliceCheckCase, Db == 0 ? 0 : 2);
        EXPECT_EQ(SpliceCheckValue, 0.4375f);
        if (Db == 0) {
            EXPECT_EQ(SpliceCheckPlate.Width, 9.0f);
        }
    }
}

// Welded top plates under a small force keep their welds at no negative
// length: a splice at 45 kip-ft (Ff 30) has Lt 7.18 < 1.5 b; its plate
// reaches 0.5 + 3/16 -> 3/4 a side (it was -1/2), and the weld across its
// end carries 22.27 x 3/16 x (1.7 x 0.0625 + 1.5 x 6.25) = 39.6 kips.
TEST_F(FlangeSpliceTest, SmallForceKeepsThePlateOnTheBeam) {
    SpliceOfTwoW18X50("Welded");
    RBeam.M = 45 * 12;
    LBeam.M = 0;
    const auto lines = LinesOf(DesignBoth());
    EXPECT_EQ(RSpliceTopPlate.Length, 0.75f);
    EXPECT_EQ(LSpliceTopPlate.Length, 0.75f);
    EXPECT_EQ(LineAfter(lines, "= 0.75* 0.4242 * 70 * 0.1875 * max(2 * 0.0625 + 6.25"),
              "= 39.591 >_ 30kips (OK) ");
    EXPECT_EQ(NGCount, 0);
}

// Four lines of 3/4 in. bolts at a 3 1/2 in. gage fall to two on the 7.5 in.
// flanges (room (5.5 - 3.5) / 2 = 1 < 2.0), with the rows two lines need:
// 6, twelve bolts, 190.9 >_ 168 (they stayed at 3: 6 x 15.9 = 95.4 << 168).
// Where four fit (W14X90, g 5: room 3.625 -> 3.75), the plate's transverse
// edge is the geometric one beyond the outer line, (14 - 5) / 2 - 3 = 1.5.
TEST_F(FlangeSpliceTest, BoltLinesAndTheirEdges) {
    SpliceOfTwoW18X50("Bolted");
    const BoltData bolts = Bolts(0.75f, "N ", 3, 1.5f, 1.5f);
    RSpliceTopBolts = LSpliceTopBolts = bolts;
    for (PlateData* p : {&RSpliceTopPlate, &LSpliceTopPlate}) {
        Plate(*p, "A36", 36, 58, bolts);
        p->BoltLines = 4;
        p->OuterGage = 3;
        p->InnerGage = 3.5f;
    }
    auto lines = LinesOf(DesignBoth());
    EXPECT_EQ(RSpliceTopPlate.BoltLines, 2);
    EXPECT_EQ(RSpliceTopPlate.BoltRows, 6);
    EXPECT_EQ(RSpliceTopBolts.NumberOfBolts, 12);
    EXPECT_EQ(LineAfter(lines, "Design Strength = n*Fv = 12 *  15.904"),
              "=  190.9 >_ 168 kips (OK) ");

    Use13("LRFD", "US");
    SpliceOfTwoW18X50("Bolted");
    for (MemberData* b : {&RBeam, &LBeam}) {
        Section(*b, "W14X90", "A992", 50, 65);
        b->M = 150 * 12;
        b->EndOffset = 0.5f;
        b->ef = 1.5f;
        b->MomentKind = "Flange Plates";
        b->FlangeHoleTrans = b->FlangeHoleLong = RSpliceTopBolts.StdHole;
    }
    for (PlateData* p : {&RSpliceTopPlate, &LSpliceTopPlate}) {
        p->BoltLines = 4;
        p->OuterGage = 3;
        p->InnerGage = 5;
    }
    lines = LinesOf(DesignBoth());
    EXPECT_EQ(RSpliceTopPlate.BoltLines, 4);
    EXPECT_EQ(RSpliceTopPlate.Width, 14.0f);
    EXPECT_EQ(LineAfter(lines, "Transverse to Beam, et: "), "= 1.5 >_ 1.5 in.  (OK) ");
}

// Two lines with an outer gage left in the record: the plate's edge leaves
// it out, (7 - 4) / 2 = 1.5; the flange's subtracts it, (7.5 - (4 + 6)) / 2 =
// -1.25 << 1.125.
TEST_F(FlangeSpliceTest, TwoLinesWithAnOuterGageLeftInTheRecord) {
    SpliceOfTwoW18X50("Bolted");
    DesignBoth();
    DesignMode = "Check";
    RSpliceTopPlate.OuterGage = 3;
    const auto lines = LinesOf(DesignBoth());
    EXPECT_EQ(LineAfter(lines, "Transverse to Beam, et: "), "= 1.5 >_ 1.5 in.  (OK) ");
    EXPECT_EQ(LineAfter(lines, "3Edge Distance on Beam Flange: ", 6),
              "= (-1.25) << 1.125 in.  (NG) ");
}

// The layouts the plates do not handle warn on every second Design-mode
// call and on every report, never in batch; the report ends there with a
// failing line, in batch too.
TEST_F(FlangeSpliceTest, UnsupportedLayoutsWarn) {
    struct Case {
        const char* what;
        std::function<void()> joint;
        const std::string* text;
    };
    const Case cases[] = {
        {"girder, both coped at the bottom",
         [] {
             GirderWithTwoW18X50("Welded");
             RBeam.BotCope = LBeam.BotCope = -1;
         },
         &kBothCoped},
        {"splice of different depths",
         [] {
             SpliceOfTwoW18X50("Welded");
             Section(LBeam, "W21X62", "A992", 50, 65);
             LBeam.M = 200 * 12;
         },
         &kDepths},
    };
    for (const Case& c : cases) {
        for (const int16_t batch : {0, -1}) {
            SCOPED_TRACE(std::string(c.what) + (batch ? " batch" : ""));
            Use13("LRFD", "US");
            prompts_.Clear();
            c.joint();
            BatchMode = batch;
            std::vector<int> shown;
            for (int call = 0; call < 4; ++call) {
                DesignFlangeSplicePlate();
                shown.push_back(Shown(*c.text));
            }
            const std::vector<int> expected =
                batch ? std::vector<int>{0, 0, 0, 0} : std::vector<int>{0, 1, 1, 2};
            EXPECT_EQ(shown, expected);
            EXPECT_GT(RSpliceTopPlate.Thickness, 0.0f) << "the plates are still sized";
            DesignMode = "Check";
            const auto lines = LinesOf(DesignBoth());
            EXPECT_EQ(Shown(*c.text), batch ? 0 : 3);
            EXPECT_EQ(lines.back(), *c.text + " (NG) ");
            EXPECT_EQ(NGCount, 1);
            EXPECT_EQ(Count(lines, "1Left Side Beam "), 0);
        }
    }
}

// A joint whose beams do not both carry flange plates has no plates to
// size: nothing is sized, and the beam without them says that the moment is
// not carried rather than leaving the report silent.
TEST_F(FlangeSpliceTest, OtherMomentTypesSizeNothingAndCarryNoMoment) {
    SpliceOfTwoW18X50("Welded");
    LMomentType = "Tee";
    const PlateData top = RSpliceTopPlate;
    const MemberData beam = RBeam;
    const std::string report = DesignBoth();
    EXPECT_EQ(report, " \r\n1Left Side Beam \r\n1Moment Connection: Tee \r\n"
                      "Moment Not Carried: Flange Plates Are Needed on Both Beams (NG) \r\n");
    EXPECT_EQ(NGCount, 1);
    EXPECT_EQ(RSpliceTopPlate, top);
    EXPECT_EQ(RBeam, beam);
    EXPECT_EQ(SpliceCheckCase, 0);
}

// The XML elements of these plates are the design run's to ask for, per
// side; the designer never does.
TEST_F(FlangeSpliceTest, NoXmlSummaryOfItsOwn) {
    SpliceOfTwoW18X50("Welded");
    int calls = 0;
    PrintSummaryForInterfaceHook = [&](const std::string&, const std::string&) { ++calls; };
    BatchMode = -1;
    DesignBoth();
    EXPECT_EQ(calls, 0);
}

// Records the windows left empty never divide by zero or loop for ever:
// failing checks and finite records, offset weld included.
TEST_F(FlangeSpliceTest, UnfilledRecordsGiveFailingChecksNeverInfinities) {
    struct Case {
        const char* what;
        bool bolted;
        bool fails;
        std::function<void()> empty;
    };
    const Case cases[] = {
        {"no beam depth", false, true, [] { RBeam.d = 0; }},
        {"no flange width", false, true, [] { RBeam.BF = 0; }},
        {"no plate strength", false, true,
         [] {
             for (PlateData* p :
                  {&RSpliceTopPlate, &RSpliceBotPlate, &LSpliceTopPlate, &LSpliceBotPlate})
                 p->Fy = p->Fu = 0;
         }},
        {"no electrode", false, true, [] { Fexx = 0; }},
        {"no bolt strength", true, true,
         [] { RSpliceTopBolts.BoltStrength = LSpliceTopBolts.BoltStrength = 0; }},
        {"no bolt spacing", true, true,
         [] { RSpliceTopBolts.SpacingLong = LSpliceTopBolts.SpacingLong = 0; }},
        {"no force", false, false, [] { RBeam.M = LBeam.M = 0; }},
    };
    for (const Case& c : cases) {
        for (const bool girder : {false, true}) {
            for (const char* mode : {"Design", "Check"}) {
                SCOPED_TRACE(std::string(c.what) + (girder ? " girder " : " splice ") + mode);
                Use13("LRFD", "US");
                const char* fastening = c.bolted ? "Bolted" : "Welded";
                if (girder)
                    GirderWithTwoW18X50(fastening);
                else
                    SpliceOfTwoW18X50(fastening);
                DesignBoth();
                const float lastWeld = SpliceCheckValue;
                DesignMode = mode;
                c.empty();
                const std::string report = DesignBoth();
                if (c.fails) {
                    EXPECT_GT(NGCount, 0);
                }
                EXPECT_FALSE(HasNonFiniteNumber(report));
                for (const PlateData* p : {&RSpliceTopPlate, &RSpliceBotPlate, &LSpliceTopPlate,
                                           &LSpliceBotPlate, &SpliceCheckPlate})
                    for (float v : {p->Length, p->Width, p->Thickness, p->BeamWeld, p->SupportWeld})
                        EXPECT_TRUE(std::isfinite(v));
                EXPECT_TRUE(std::isfinite(SpliceCheckValue));
                if (!c.fails) {
                    EXPECT_EQ(SpliceCheckValue, lastWeld);
                }
                EXPECT_TRUE(std::isfinite(RBeam.ef) && std::isfinite(LBeam.ef));
            }
        }
    }
}

} // namespace
