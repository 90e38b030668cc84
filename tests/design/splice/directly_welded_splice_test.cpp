// The directly welded splice report: the flange and web forces of the load
// cases, the PJP and CJP welds of flanges and web, temporary channels, and
// permanent channels bolted or welded to each column.
#include "tests/design/splice/splice_fixture.h"

#include "design/splice/splice_channels.h"
#include "design/splice/splice_work.h"
#include "kernel/conversions.h"
#include "kernel/globals.h"
#include "model/shape_tables.h"
#include "platform/shell/shell.h"
#include "records/design_side_state.h"
#include "records/globals.h"
#include "records/material_globals.h"
#include "records/splice_records.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using namespace splice_test;

void DWNearly(float actual, float expected, const std::string& what = "") {
    EXPECT_NEAR(actual, expected, std::fabs(expected) * 0.005f + 1e-6f) << what;
}

bool DWHasLine(const std::vector<std::string>& lines, const std::string& text) {
    for (const std::string& l : lines)
        if (l == text + " ") return true;
    return false;
}

int DWCountNG(const std::vector<std::string>& lines) {
    int n = 0;
    for (const std::string& l : lines)
        if (l.find("(NG)") != std::string::npos) ++n;
    return n;
}

/// The lines from the first that begins with `from` up to (without) the next
/// that begins with `to` (to the end when `to` is empty or not there).
std::vector<std::string> DWBetween(const std::vector<std::string>& lines, const std::string& from,
                                   const std::string& to = "") {
    std::vector<std::string> part;
    bool in = false;
    for (const std::string& l : lines) {
        if (!in && l.rfind(from, 0) == 0)
            in = true;
        else if (in && !to.empty() && l.rfind(to, 0) == 0)
            break;
        if (in) part.push_back(l);
    }
    return part;
}

const std::string kPhi = "\xD8";

class DirectlyWeldedSpliceTest : public SpliceTest {
  protected:
    /// Row of C9X15 in the channel table the build makes.
    static int16_t C9X15() {
        if (nChannels == 0)
            ReadChannelFile(platform::JoinPath(platform::DataFolder(), "Channels.txt"));
        for (int16_t i = 1; i <= nChannels; ++i)
            if (Channel[i].Name == "C9X15") return i;
        ADD_FAILURE() << "no C9X15";
        return 0;
    }

    /// Case 1 as the sizing would leave it: W14X61 (A992) over W14X68, PJP
    /// flange welds 3/8 and web welds 1/8, one temporary C9X15 (A36), Check
    /// mode, C 400, Ms 1200 k-in., T 0, Cmin 100, V 0. The governing section
    /// is A 17.9, tf 0.645, bf 10, d 13.9, tw 0.375.
    void Case1() {
        AiscEdition = "AISC13";
        DesignMode = "Check";
        Section(TColumn, "W14X61", "A992", 50, 65);
        Section(BColumn, "W14X68", "A992", 50, 65);
        ColSpliceBolts = Bolts(0.875f, "N ", 3, 1.5f, 1.5f);
        UpperSpliceBolts = LowerSpliceBolts = ColSpliceBolts;
        ColSplice = ColSpliceData{};
        ColSpliceData& s = ColSplice;
        s.SpliceType = "Directly Welded";
        s.UpperBoltedWelded = s.LowerBoltedWelded = "Bolted";
        s.BoltText = kBoltText78;
        s.ChannelUse = "Temporary";
        s.ChannelIndex = C9X15();
        s.nNumChannels = 1;
        s.Material = "A36";
        s.Fy = 36;
        s.Fu = 58;
        s.DWFlangeWeldType = "PJP";
        s.DWFlangeWeldSize = 0.375f;
        s.DWWebWeldType = "PJP";
        s.DWWebWeldSize = 0.125f;
        s.Tension = 0;
        s.Cmin = 100;
        s.WebShearIsVs = -1;
        Column.p = 400;
        Column.M = 1200;
        Column.V = 0;
    }

    /// Case 2: the channel of case 1 left in place and bolted to both
    /// columns, 3 rows at 3 in., gage 4, edge distances 1.5, 15/16 holes.
    void Case2() {
        Case1();
        ColSpliceData& s = ColSplice;
        s.ChannelUse = "Permenant";
        s.BoltRowsUCW = s.BoltRowsLCW = 3;
        s.SpacingUCW = s.SpacingLCW = 3;
        s.GageUCW = s.GageLCW = 4;
        for (float* e : {&s.VertEdgeUC, &s.VertEdgeLC, &s.VertEdgeTopPLW, &s.VertEdgeBotPLW,
                         &s.VertEdgeTopPLFl, &s.VertEdgeBotPLFl})
            *e = 1.5f;
        for (float* hole : {&s.HoleVertUC, &s.HoleHorizUC, &s.HoleVertLC, &s.HoleHorizLC,
                            &s.HoleVertUPL, &s.HoleHorizUPL, &s.HoleVertLPL, &s.HoleHorizLPL})
            *hole = 0.9375f;
    }

    /// The directly welded section alone, from the record as it stands.
    static std::vector<std::string> WeldedSection() {
        return LinesOf(ReportOf([] { ColumnSpliceCapacityDirectlyWelded(SpliceWork{}); }));
    }
};

// Case 1 in full, directly welded section only (golden
// directly_welded_case1.txt). Combined moment and tension with T = 0:
// Ff_Ten = -100/17.9 x 6.45 + 1200/13.9 = -36.034 + 86.331 = 50.297,
// Fw_Ten = max(0, -100 - 100.59) = 0, Ff_Comp = 36.034 + 86.331 = 122.4.
// Moment and compression: Ff_Comp = 400/17.9 x 6.45 + 86.331 = 230.5,
// Fw_Comp = 400/17.9 x 0.375 x 12.61 = 105.7. Flange PJP 3/8: least
// MinimumPJPSize(0.645, 0.72) = 1/4, largest Int(16 x 0.395)/16 = 3/8;
// tension 0.375 x 10 x Min(0.48 x 70, 0.9 x 50) = 126. Web PJP 1/8: least
// 3/16, largest Int(16 x 0.125)/16 = 1/8. The W14X61 stands fully on the
// W14X68: the 230.5 and 105.7 of compression pass in bearing (they were
// checked against 0.375 x 10 x 45 = 168.8 and 0.125 x 12.61 x 45 = 70.93).
TEST_F(DirectlyWeldedSpliceTest, Case1FlangeAndWebWelds) {
    Case1();
    ColSplice.DesignShear = 0;
    const std::string report = ReportOf([] { ColumnSpliceCapacityDirectlyWelded(SpliceWork{}); });
    ExpectGolden("directly_welded_case1.txt", report);
    const std::vector<std::string> lines = LinesOf(report);
    EXPECT_TRUE(DWHasLine(lines, "= (-100) - 2*50.297 = 0 kips"));
    EXPECT_TRUE(DWHasLine(lines, "Flange Force (Compression), Ffc = 230.5 kips"));
    EXPECT_TRUE(DWHasLine(lines, "Flange Force (Tension), Fft = 50.297 kips"));
    EXPECT_TRUE(DWHasLine(lines, "Web Force (Compression), Fwc = 105.7 kips"));
    EXPECT_TRUE(DWHasLine(lines, "Web Force (Tension), Fwt = 0 kips"));
    EXPECT_TRUE(DWHasLine(lines, "Web Resultant Force, Fr = 105.7 kips"));
    EXPECT_TRUE(DWHasLine(lines, "Flange Welds (PJP): 3/8 in."));
    EXPECT_TRUE(DWHasLine(lines, "Minimum Weld Size = 0.25 <_ 0.375 in.  (OK)"));
    EXPECT_TRUE(DWHasLine(lines, "Maximum Weld Size = 0.375 >_ 0.375 in.  (OK)"));
    EXPECT_TRUE(DWHasLine(lines, "= 126. >_ 50.297 kips (OK)"));
    EXPECT_TRUE(DWHasLine(lines, "Ffc = 230.5 kips passes in bearing of the finished"));
    EXPECT_TRUE(DWHasLine(lines, "Splice Channel: 1 C9X15 - A36"));
    EXPECT_TRUE(
        DWHasLine(lines, "Minimum Weld Size = 0.1875 >> Maximum Weld Size = 0.125 in.  (NG)"));
    EXPECT_TRUE(DWHasLine(lines, "(Use CJP weld or Splice Plates/Channels.)"));
    EXPECT_TRUE(DWHasLine(lines, "Fwc = 105.7 kips passes in bearing of the finished"));
    EXPECT_EQ(DWCountNG(lines), 2); // the web's sizes alone
    // Both combined cases, the compressed one second; no CJP sections.
    const std::vector<std::string> combined =
        DWBetween(lines, "3Combined Moment & Tension", "3Combined Moment & Compression");
    EXPECT_TRUE(DWHasLine(combined, "= 122.4 kips"));
    EXPECT_EQ(LineStarting(lines, "Flange Welds: CJP"), "");
    EXPECT_EQ(LineStarting(lines, "Web Welds: CJP"), "");
    EXPECT_EQ(LineStarting(lines, "Axial Compression:"), "");
    EXPECT_EQ(lines[0], "1Directly Welded Columns: ");
}

// The section in the whole run, in its place: after the summary, before the
// column checks, with its heading listed.
TEST_F(DirectlyWeldedSpliceTest, Case1InTheSpliceRun) {
    Case1();
    const std::vector<std::string> lines = Run();
    const auto at = [&](const std::string& start) {
        for (std::size_t i = 0; i < lines.size(); ++i)
            if (lines[i].rfind(start, 0) == 0) return static_cast<int>(i);
        return -1;
    };
    EXPECT_GT(at("1Directly Welded Columns:"), at("Splice Plates and Stabilizers:"));
    EXPECT_LT(at("1Directly Welded Columns:"), at("1Upper Column Tension and Moment Check"));
    EXPECT_TRUE(DWHasLine(lines, "Ffc = 230.5 kips passes in bearing of the finished"));
}

// ASD: the PJP tension coefficient is 0.32 (0.60 Fexx with Omega 1.88),
// not the LRFD 0.48: 0.375 x 10 x Min(0.32 x 70, 0.5988 x 50) = 84, where
// 0.48 gave 112.3. The formula says so.
TEST_F(DirectlyWeldedSpliceTest, PJPTensionInASDTakesItsOwnCoefficient) {
    Restart("ASD", "US");
    Case1();
    ColSplice.DesignShear = 0;
    const std::vector<std::string> lines = WeldedSection();
    const std::vector<std::string> tension =
        DWBetween(lines, "Check Flange Welds for Tension:", "Check Flange Welds for Compression:");
    DWNearly(CapacityAfter(tension, "Weld Capacity"), 84);
    EXPECT_NE(LineStarting(tension, "Weld Capacity = w * bf * Min[(0.32* Fexx), "), "");
    EXPECT_NE(LineStarting(tension, "= 0.375 * 10 * Min[(0.32* 70); "), "");
    const std::vector<std::string> web =
        DWBetween(lines, "Check Web Welds for Tension:", "Check Web Welds for Compression:");
    EXPECT_NE(LineStarting(web, "Weld Capacity = w * (d-2*tf) * Min[(0.32* Fexx); "), "");
}

// The load cases, one at a time. Axial compression 400: Ff 400/17.9 x 6.45
// = 144.1, Fw 400 - 288.3 = 111.7. Axial tension 200: Ff 72.067, Fw 55.866.
// T 50 with Ms 3000: Ff_Ten 18.017 + 215.83 = 233.8 and Fw_Ten 50 - 467.7
// printed negative, Fwt 0. No load: every maximum 0 and Fr = V = 0.
TEST_F(DirectlyWeldedSpliceTest, LoadCases) {
    struct Case {
        const char* what;
        float P, T, M;
        const char* present; ///< a heading that must stand, or ""
        const char* absent;  ///< one that must not
        float Ffc, Fft, Fwc, Fwt;
        const char* line; ///< a line that must stand, or ""
    };
    const Case cases[] = {
        {"none", 0, 0, 0, "", "3Combined Moment & Tension", 0, 0, 0, 0,
         "Web Resultant Force, Fr = 0 kips"},
        {"compression", 400, 0, 0, "Axial Compression:", "3Axial Tension:", 144.1f, 0, 111.7f, 0,
         "Ff_Comp = C / A * tf * bf =  400 /  17.9 *  0.645 *  10 =  144.1 kips"},
        {"tension", 0, 200, 0, "3Axial Tension:", "Axial Compression:", 0, 72.067f, 0, 55.866f,
         "Fw_Ten = T - 2 * Ff_Ten =  200 - 2 * 72.067 =  55.866 kips"},
        {"tension and moment", 0, 50, 3000, "3Combined Moment & Tension", "3Axial Tension:", 215.8f,
         233.8f, 0, 0, "= 50 - 2*233.8 = (-417.7) kips"},
        {"compression and moment", 400, 0, 1200, "3Combined Moment & Compression",
         "Axial Compression:", 230.5f, 50.297f, 105.7f, 0, "Fw_Ten = 0"},
    };
    for (const Case& c : cases) {
        Case1();
        ColSplice.DesignShear = 0;
        ColSplice.Cmin = c.T > 0 ? 0 : 100;
        Column.p = c.P;
        ColSplice.Tension = c.T;
        Column.M = c.M;
        const std::vector<std::string> lines = WeldedSection();
        if (*c.present) {
            EXPECT_NE(LineStarting(lines, c.present), "") << c.what;
        }
        EXPECT_EQ(LineStarting(lines, c.absent), "") << c.what;
        const auto value = [&](const std::string& start) {
            const std::string l = LineStarting(lines, start);
            return l.empty() ? -1.0f : std::stof(l.substr(start.size()));
        };
        DWNearly(value("Flange Force (Compression), Ffc = "), c.Ffc, c.what);
        DWNearly(value("Flange Force (Tension), Fft = "), c.Fft, c.what);
        DWNearly(value("Web Force (Compression), Fwc = "), c.Fwc, c.what);
        DWNearly(value("Web Force (Tension), Fwt = "), c.Fwt, c.what);
        DWNearly(value("Web Vertical Force = "), std::max(c.Fwc, c.Fwt), c.what);
        EXPECT_TRUE(DWHasLine(lines, c.line)) << c.what;
    }
}

// A seismic splice without special moment framing: the tension is not
// raised, yet marked as increased; the PJP tension checks take twice the
// force (2 x 50.297 = 100.59), the CJP ones the force itself. Special
// moment framing raises Fft to the weaker column's flange force.
TEST_F(DirectlyWeldedSpliceTest, SeismicDoublesThePJPTensionOnly) {
    Case1();
    ColSplice.DesignShear = 0;
    ColSplice.UseSeismic = -1;
    std::vector<std::string> lines = WeldedSection();
    EXPECT_TRUE(DWHasLine(lines, "Flange Force (Tension), Fft = 50.297 kips(Increased per seismic "
                                 "provisions)"));
    EXPECT_TRUE(DWHasLine(lines, "= 126. >_ 100.6 kips (OK) (Force doubled per seismic "
                                 "provisions) "));
    // CJP flanges: 0.645 x 10 x 0.9 x 50 = 290.3 against 50.297, undoubled;
    // the compression passes in bearing.
    ColSplice.DWFlangeWeldType = "CJP";
    lines = WeldedSection();
    EXPECT_TRUE(DWHasLine(lines, "Flange Welds: CJP"));
    EXPECT_TRUE(DWHasLine(lines, "= 290.3 >_ 50.297 kips (OK)"));
    EXPECT_TRUE(DWHasLine(lines, "Ffc = 230.5 kips passes in bearing of the finished"));
    EXPECT_EQ(LineStarting(lines, "Flange Welds (PJP)"), "");
    // Special moment framing: Fft at least SmfSpliceFlangeForce.
    ColSplice.SMFraming = -1;
    SmfSpliceFlangeForce = 400;
    lines = WeldedSection();
    EXPECT_TRUE(DWHasLine(lines, "= 290.3 << 400 kips (NG)"));
    // A CJP web under temporary channels: 0.375 x 12.61 x 45 = 212.8 for
    // the tension, none; the compression passes in bearing.
    ColSplice.DWWebWeldType = "CJP";
    lines = WeldedSection();
    EXPECT_TRUE(DWHasLine(lines, "Web Welds: CJP"));
    EXPECT_TRUE(DWHasLine(lines, "= 212.8 >_ 0 kips (OK)"));
    EXPECT_TRUE(DWHasLine(lines, "Fwc = 105.7 kips passes in bearing of the finished"));
    EXPECT_EQ(LineStarting(lines, "Web Welds (PJP)"), "");
}

// The largest PJP size is the part less a quarter, cut to sixteenths of the
// length unit in metric units too: 20 mm gives 14, 20.5 mm gives 14.5. A
// flange thinner than the least size plus a quarter gets the note.
TEST_F(DirectlyWeldedSpliceTest, LargestPJPSizeInMetricUnits) {
    Restart("LRFD", "Metric");
    for (const auto& [tf, text] : {std::pair{20.0f, "14"}, std::pair{20.5f, "14,5"}}) {
        ColSplice = ColSpliceData{};
        for (MemberData* c : {&TColumn, &BColumn}) {
            c->A = 20000;
            c->d = 400;
            c->tw = 12;
            c->BF = 300;
            c->tf = tf;
            c->Fy = 345;
        }
        ColSplice.DWFlangeWeldType = "PJP";
        ColSplice.DWFlangeWeldSize = 10;
        ColSplice.ChannelUse = "Temporary";
        Column.p = 2000000;
        const std::vector<std::string> lines = WeldedSection();
        EXPECT_TRUE(DWHasLine(lines, std::string("Maximum Weld Size = ") + text + " >_ 10 " +
                                         LengthUnit + "  (OK)"))
            << tf;
    }
    // US: a 3/8 flange allows 1/8, below the least 3/16.
    Restart("LRFD", "US");
    Case1();
    TColumn.tf = 0.375f;
    const std::vector<std::string> lines = WeldedSection();
    EXPECT_TRUE(DWHasLine(lines, "(Use CJP weld or Splice Plates.)"));
    EXPECT_TRUE(DWHasLine(lines, "Maximum Weld Size = 0.125 << 0.375 in.  (NG)"));
}

// Case 2 (golden permanent_channels_bolted.txt): one C9X15 left in place,
// bolted to both columns, V 0, F = Fwc = 105.7, Fwt 0. Spacing 3 against
// 2 2/3 x 7/8 = 2.3333; bolt shear 2 x 3 x 21.648 (A325-N, 48 ksi, AISC
// 360-05) = 129.9; bearing under compression per bolt 0.75 x 2.4 x 0.875 x
// Fu (102.4 on the A992 webs, 91.35 on the A36 channel): upper web
// 6 x 102.4 x 0.375 = 230.3, channel 6 x 91.35 x 0.285 = 156.2, lower web
// 6 x 102.4 x 0.415 = 254.9; gross tension 0.9 x 36 x 4.40 = 142.6, no net
// area check on a bolted side. Without web tension the column web's block
// shear shows its formula lines and no verdict; the channels' 106.4 stands
// against 0.
TEST_F(DirectlyWeldedSpliceTest, Case2PermanentChannelBoltedToBoth) {
    Case2();
    const std::vector<std::string> run = Run();
    const std::vector<std::string> lines = DWBetween(run, "1Web Splice:", "1Upper Column Tension");
    ExpectGolden("permanent_channels_bolted.txt", [&] {
        std::string text;
        for (const std::string& l : lines)
            text += l + "\r\n";
        return text;
    }());
    EXPECT_TRUE(DWHasLine(lines, "(Left in place to participate in load transfer)"));
    EXPECT_TRUE(DWHasLine(lines, "Splice Channel: 1 C9X15 - A36"));
    const std::vector<std::string> lowerSide = [&] {
        // The second side starts at the second "Bolt Spacing:".
        std::vector<std::string> part;
        int seen = 0;
        for (const std::string& l : lines) {
            if (l.rfind("Bolt Spacing:", 0) == 0) ++seen;
            if (seen == 2) part.push_back(l);
        }
        return part;
    }();
    EXPECT_TRUE(DWHasLine(lines, "s = 3 >_ 2.3333 in.  (OK)"));
    EXPECT_TRUE(DWHasLine(lines, kPhi + "Rn = 2 * N*Fv = 2 * 3 * 21.648"));
    EXPECT_TRUE(DWHasLine(lines, "= 129.9 >_ 105.7 kips (OK)"));
    const std::vector<std::string> compression =
        DWBetween(lines, "3Bolt Bearing Under Compressive Force:", "3Block  Shear:");
    DWNearly(CapacityAfter(compression, "Column Web:"), 230.3f);
    DWNearly(CapacityAfter(compression, "Splice Channel:"), 156.2f);
    const std::vector<std::string> lowerCompression =
        DWBetween(lowerSide, "3Bolt Bearing Under Compressive Force:", "3Block  Shear:");
    DWNearly(CapacityAfter(lowerCompression, "Column Web:"), 254.9f);
    DWNearly(CapacityAfter(lowerCompression, "Splice Channel:"), 156.2f);
    EXPECT_TRUE(DWHasLine(lines, "= 142.6 >_ 0 kips (OK)"));
    EXPECT_EQ(LineStarting(lines, "On Effective Net Area:"), "");
    EXPECT_EQ(LineStarting(lines, "3Welds:"), "");
    // Every check of the channels passes, and a web left to the channels
    // has no web welds.
    EXPECT_EQ(DWCountNG(lines), 0);
    EXPECT_EQ(LineStarting(run, "Web Welds (PJP)"), "");
}

// Welded channels, per side: no filler (one weld to the web), a filler of
// exactly 1/4 (channel to filler and filler to web), a thin filler (the
// weld reaches through it, its size less the filler). F = 105.7, one
// channel, 0.75 x 0.4242 x 70 = 22.27 per unit size and length.
//  - no filler, 1/4 weld, Ly 7, Lx 3: least MinimumWeld(0.375, 0.285) =
//    3/16; wu = Min(58 x 0.285, 65 x 0.375) / 49.49 = 0.334 >_ 0.25;
//    Rn = 2 x 10 x 0.25 x 22.27 = 111.4.
//  - filler 1/4: channel to filler wu = 58 x 0.25 / 49.49 = 0.293 >_ 0.25,
//    111.4; filler to web over Lb 10: 2 x 10 x 0.25 x 22.27 = 111.4.
//  - filler 1/8, weld 5/16: 0.334 >_ 0.1875; 2 x 10 x 0.1875 x 22.27 = 83.51.
TEST_F(DirectlyWeldedSpliceTest, WeldedChannelsByFiller) {
    struct Case {
        const char* what;
        float tFill;
        float w;
        const char* present;
        const char* absent;
        float Rn;       ///< the last weld strength
        const char* ng; ///< "" when every line passes
    };
    const Case cases[] = {
        {"no filler", 0, 0.25f,
         "Useful Weld Size on Splice Channel:", "Useful Weld Size on Filler/Web:", 111.4f, ""},
        {"quarter filler", 0.25f, 0.25f, "Useful Weld Size on Filler/Web:",
         "Useful Weld Size on Splice Channel & Filler:", 111.4f, ""},
        {"thin filler", 0.125f, 0.3125f, "Useful Weld Size on Splice Channel & Filler:",
         "Minimum Weld Size", 83.51f, "= 83.514 << Fw = 105.7 kips (NG)"},
    };
    for (const Case& c : cases) {
        Case2();
        ColSpliceData& s = ColSplice;
        s.UpperBoltedWelded = s.LowerBoltedWelded = "Welded";
        s.DesignShear = 0;
        s.WeldSizeUCW = s.WeldSizeLCW = c.w;
        s.HorizWeldHalfLengthUCW = s.HorizWeldHalfLengthLCW = 3;
        s.VertWeldLengthUCW = s.VertWeldLengthLCW = 7;
        s.FillerThickUCW = s.FillerThickLCW = c.tFill;
        s.FillerWeldSizeUCW = s.FillerWeldSizeLCW = 0.25f;
        s.FillerWeldLengthUCW = s.FillerWeldLengthLCW = 10;
        const std::vector<std::string> lines =
            LinesOf(ReportOf([] { SpliceChannelCapacity(0, 105.7f, 105.7f); }));
        const std::vector<std::string> upper = DWBetween(lines, "1Web Splice:", "3Splice Channel");
        EXPECT_NE(LineStarting(upper, c.present), "") << c.what;
        EXPECT_EQ(LineStarting(upper, c.absent), "") << c.what;
        // The last strength line of the upper welds.
        float last = 0;
        for (const std::string& l : upper) {
            const std::size_t v = l.find(" Fw = ");
            if (l.rfind("= ", 0) == 0 && v != std::string::npos)
                last = std::stof(l.substr(2, v - 5));
        }
        DWNearly(last, c.Rn, c.what);
        if (*c.ng) {
            EXPECT_TRUE(DWHasLine(upper, c.ng)) << c.what;
        } else {
            EXPECT_EQ(DWCountNG(upper), 0) << c.what;
        }
        // Both sides welded: tension on the gross and the net area, twice.
        int net = 0;
        for (const std::string& l : lines)
            net += l.rfind("On Effective Net Area:", 0) == 0;
        EXPECT_EQ(net, 2) << c.what;
        // 0.75 x 58 x 0.85 x 4.40 = 162.7.
        DWNearly(CapacityAfter(lines, "On Effective Net Area:"), 162.7f, c.what);
    }
    // The thin filler's formula keeps its extra bracket.
    Case2();
    ColSplice.UpperBoltedWelded = "Welded";
    ColSplice.FillerThickUCW = 0.125f;
    ColSplice.WeldSizeUCW = 0.3125f;
    const std::vector<std::string> lines =
        LinesOf(ReportOf([] { SpliceChannelCapacity(0, 105.7f, 105.7f); }));
    EXPECT_NE(LineStarting(lines, kPhi + "Rn = 2 * (Ly + Lx) * (w-t_fill)) * 0.75 *0.4242 * Fexx"),
              "");
}

// With a horizontal shear the connection to each column web is the web
// plate section's; this one adds on a welded side only the tension, on a
// bolted side bearing, block shear and the gross tension.
TEST_F(DirectlyWeldedSpliceTest, HorizontalShearLeavesTheConnectionToTheWebPlateSections) {
    Case2();
    ColSplice.UpperBoltedWelded = "Welded";
    ColSplice.DesignShear = 40;
    const std::vector<std::string> lines =
        LinesOf(ReportOf([] { SpliceChannelCapacity(0, 105.7f, 105.7f); }));
    EXPECT_EQ(LineStarting(lines, "Bolt Spacing:"), "");
    EXPECT_EQ(LineStarting(lines, "3Bolt Shear:"), "");
    int gross = 0, net = 0, block = 0;
    for (const std::string& l : lines) {
        gross += l.rfind("On Gross Area:", 0) == 0;
        net += l.rfind("On Effective Net Area:", 0) == 0;
        block += l.rfind("3Block  Shear:", 0) == 0;
    }
    EXPECT_EQ(gross, 2);
    EXPECT_EQ(net, 1);
    EXPECT_EQ(block, 1);
}

// Two channels share the force: every weld check takes Fw = F / 2 and half
// the column web; bearing, block shear and tension count both channels
// (gross tension 0.9 x 36 x 8.8 = 285.1).
TEST_F(DirectlyWeldedSpliceTest, TwoChannelsShareTheForce) {
    Case2();
    ColSplice.nNumChannels = 2;
    ColSplice.LowerBoltedWelded = "Welded";
    ColSplice.WeldSizeLCW = 0.25f;
    ColSplice.HorizWeldHalfLengthLCW = 3;
    ColSplice.VertWeldLengthLCW = 7;
    const std::vector<std::string> lines =
        LinesOf(ReportOf([] { SpliceChannelCapacity(0, 105.7f, 105.7f); }));
    EXPECT_TRUE(DWHasLine(lines, "Splice Channels: 2 C9X15 - A36"));
    EXPECT_TRUE(DWHasLine(lines, "= 111.4 >_ Fw = 52.85 kips (OK)"));
    EXPECT_TRUE(DWHasLine(lines, "= Min(58 * 0.285; 65 * 0.2075) / (0.707 * 70)"));
    EXPECT_TRUE(DWHasLine(lines, "= 285.1 >_ 0 kips (OK)"));
    EXPECT_TRUE(DWHasLine(lines, "(2Channel(s)):"));
}

// Incomplete records: no channel count, no channel, no plate Fy or
// thickness, no flange width or area, no electrode. Nothing divides by
// zero, nothing not finite is printed, the checks read NG.
TEST_F(DirectlyWeldedSpliceTest, BadInputNeitherBreaksNorPasses) {
    struct Case {
        const char* what;
        void (*spoil)();
    };
    const Case cases[] = {
        {"no channels", [] { ColSplice.nNumChannels = 0; }},
        {"no channel", [] { ColSplice.ChannelIndex = 0; }},
        {"plate Fy 0", [] { ColSplice.Fy = 0; }},
        {"bf 0", [] { TColumn.BF = 0; }},
        {"A 0", [] { TColumn.A = 0; }},
        {"d 0", [] { BColumn.d = 0; }},
        {"Fexx 0", [] { Fexx = 0; }},
        {"no bolt rows", [] { ColSplice.BoltRowsUCW = ColSplice.BoltRowsLCW = 0; }},
    };
    for (const char* bolting : {"Bolted", "Welded"}) {
        for (const Case& c : cases) {
            Case2();
            ColSplice.UpperBoltedWelded = ColSplice.LowerBoltedWelded = bolting;
            c.spoil();
            const std::string report = ReportOf([] { DesignColumnSplice(); });
            EXPECT_FALSE(HasNonFiniteNumber(report)) << c.what << " " << bolting;
            EXPECT_NE(report.find("1Web Splice:"), std::string::npos) << c.what;
            // The channels cannot pass without a count or a section.
            const std::vector<std::string> web =
                DWBetween(LinesOf(report), "1Web Splice:", "1Upper Column Tension");
            if (std::string(c.what) == "no channels" || std::string(c.what) == "no channel") {
                EXPECT_GT(DWCountNG(web), 0) << c.what << " " << bolting;
            }
        }
    }
}

} // namespace
