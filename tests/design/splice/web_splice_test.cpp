// The web splice: the elastic weld group, the sizing of web plates and
// channels and of a directly welded splice's welds, and the web plate
// sections of the report. LRFD, US, AISC13, A36 plates, 7/8 in. A325-N
// bolts in standard holes (Rb = 0.75 x 48 x 0.6013 = 21.648 kips).
#include "tests/design/splice/splice_fixture.h"

#include "design/splice/splice_contact.h"
#include "design/splice/splice_fillers.h"
#include "design/splice/splice_seismic.h"
#include "design/splice/splice_work.h"
#include "design/splice/weld_group.h"
#include "kernel/number_text.h"
#include "kernel/report.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using namespace splice_test;

/// ±0.5 % of the expected value.
#define EXPECT_WITHIN_HALF_PERCENT(actual, expected)                                               \
    EXPECT_NEAR((actual), (expected), std::fabs(expected) * 0.005 + 1e-6)

class WebSpliceTest : public SpliceTest {
  protected:
    /// Case A with web plates bolted to both columns: gages 4, edges 1.5,
    /// spacing 3, two rows to start; the web designed for Vs = 40.
    void WebPlatesBolted() {
        ColSplice = ColSpliceData{};
        CaseA();
        DesignMode = "Design";
        ColSpliceData& s = ColSplice;
        s.SpliceType = "Flange And Web Plates";
        s.WebShearIsVs = -1;
        s.GageLCW = s.GageUCW = 4;
        s.HorizEdgeWPLLC = s.HorizEdgeWPLUC = 1.5f;
        s.VertEdgeLC = s.VertEdgeUC = 1.5f;
        s.VertEdgeBotPLW = s.VertEdgeTopPLW = 1.5f;
        s.VertEdgeBotPLFl = s.VertEdgeTopPLFl = 1.5f;
        s.SpacingLCW = s.SpacingUCW = 3;
        s.SpacingLCFl = s.SpacingUCFl = 3;
        s.BoltRowsLCW = s.BoltRowsUCW = 2;
        s.WPLWidth = 7;
    }

    /// The same plates welded to both columns.
    void WebPlatesWelded() {
        WebPlatesBolted();
        ColSplice.UpperBoltedWelded = ColSplice.LowerBoltedWelded = "Welded";
    }

    /// A directly welded W14X61 over W14X68 (full bearing): C 400, Ms 1200
    /// k-in., Cmin 100, two temporary C10X15.3 channels bolted to both
    /// columns, PJP flange and web welds.
    void DirectlyWelded() {
        ColSplice = ColSpliceData{};
        CaseA();
        DesignMode = "Design";
        Section(TColumn, "W14X61", "A992", 50, 65);
        Section(BColumn, "W14X68", "A992", 50, 65);
        ColSpliceData& s = ColSplice;
        s.SpliceType = "Directly Welded";
        s.ChannelUse = "Temporary";
        Channel[1].Name = "C10X15.3";
        Channel[1].d = 10;
        Channel[1].tw = 0.24f;
        nChannels = 1;
        s.ChannelIndex = 1;
        s.nNumChannels = 2;
        s.GageLCW = s.GageUCW = 4;
        s.HorizEdgeWPLLC = s.HorizEdgeWPLUC = 1.5f;
        s.VertEdgeLC = s.VertEdgeUC = 1.5f;
        s.VertEdgeBotPLW = s.VertEdgeTopPLW = 1.5f;
        s.SpacingLCW = s.SpacingUCW = 3;
        s.BoltRowsLCW = s.BoltRowsUCW = 2;
        s.DWFlangeWeldType = s.DWWebWeldType = "PJP";
        s.WebShearIsVs = -1;
        Column.p = 400;
        Column.M = 1200;
        Column.V = 0;
        s.Cmin = 100;
    }

    /// The splice run's steps up to the kind's sizing, then the web sizing
    /// alone (the flange plates are another step's).
    /// A web filler thickness of `lowerFiller` (and its width), when given,
    /// takes the place of the one the filler step finds for the lower web.
    bool SizeWeb(float lowerFiller = -1, float lowerFillerWidth = 0) {
        SilentReport silent;
        if (DesignMode == "Design") ColSplice.FlPLThickness = ColSplice.WPLThickness = 0;
        SpliceSeismicForces();
        SpliceWebDesignShear();
        SizeSpliceFillers();
        if (lowerFiller >= 0) {
            ColSplice.FillerThickLCW = lowerFiller;
            ColSplice.FillerWidthLCW = lowerFillerWidth;
        }
        SpliceWork work;
        SpliceContactSurface(work);
        SpliceDesignForces(work);
        return SizeWebSplice(work);
    }

    static std::vector<std::string> WebReport(SpliceWebConnection which, float Pv) {
        return LinesOf(ReportOf([=] { WebPlateCapacity(which, Pv); }));
    }

    static std::string Joined(const std::vector<std::string>& lines) {
        std::string all;
        for (const std::string& l : lines)
            all += l + "\n";
        return all;
    }

    static bool HasNG(const std::vector<std::string>& lines) {
        for (const std::string& l : lines)
            if (l.find("(NG)") != std::string::npos) return true;
        return false;
    }
};

// ---------------------------------------------------------------------------
// The elastic weld group

// Shape "C", L = kL = 6 (k = 1), e 2, V 10, w 1/4, E70: Ip = 216 (27/12 -
// 4/3) = 198, the centroid 6 x 2/3 = 4 from the near ends, M = 10 (2 + 4) =
// 60, f1 = 10/18, f2 = 60 x 4/198, f3 = 60 x 6/396, fr = [(0.5556 +
// 1.2121)^2 + 0.9091^2]^0.5 = 1.9877, stress 1.9877/(0.707/4) = 11.246 <=
// 0.75 x 0.6 x 70 = 31.5. Shape "II": Ip = 216 (4/3)/2 = 144, M = 10 (2 + 3)
// = 50, f1 = 10/12, f2 = f3 = 50 x 6/288, fr = 2.1449.
TEST_F(WebSpliceTest, WeldGroupCheckOfBothShapes) {
    struct Case {
        const char* shape;
        float Ip, M, f1, f2, f3, fr;
        const char* verdict;
    };
    const Case cases[] = {
        {"C", 198, 60, 0.5556f, 1.2121f, 0.9091f, 1.9877f, "= 11.246 <_ 0.45*Fexx = 31.5ksi (OK) "},
        {"II", 144, 50, 0.8333f, 1.0417f, 1.0417f, 2.1449f,
         "= 12.135 <_ 0.45*Fexx = 31.5ksi (OK) "},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> lines =
            LinesOf(ReportOf([&] { WeldLengthForShear(1, 6, 6, 0.25, 10, 0, 2, c.shape); }));
        const auto number = [&](const std::string& start) {
            const std::string line = LineStarting(lines, start);
            return line.empty() ? -1.0f : std::stof(line.substr(start.size()));
        };
        EXPECT_EQ(LineStarting(lines, "L = "), "L = 6 in.   k = 1 ") << c.shape;
        EXPECT_WITHIN_HALF_PERCENT(number("Ip = "), c.Ip);
        EXPECT_WITHIN_HALF_PERCENT(number("M = "), c.M);
        EXPECT_WITHIN_HALF_PERCENT(number("From V, f1 = "), c.f1);
        EXPECT_WITHIN_HALF_PERCENT(number("From M, f2 = "), c.f2);
        EXPECT_WITHIN_HALF_PERCENT(number("From M, f3 = "), c.f3);
        EXPECT_NE(LineStarting(lines, "From M, f2 = " + f_(c.f2) + " (Hoizontal) "), "");
        EXPECT_WITHIN_HALF_PERCENT(c.fr / (0.707f * 0.25f),
                                   std::stof(LineAfter(lines, "= [(").substr(2)));
        EXPECT_EQ(LineAfter(lines, "= [("), c.verdict) << c.shape;
    }
}

// Mode 0 tries L first, then half inches: in LRFD the first trial holds
// (1.99 against 0.25 x 0.75 x 0.4242 x 70 = 5.568 kips/in.), so 6, never
// less than L even for a tiny force. In ASD with V 20 the limit is 0.25 x
// 0.5 x 0.4242 x 70 = 3.712: fr 3.975 at 6 in. and 3.835 at 6.5 in. fail,
// 3.702 at 7 in. holds.
TEST_F(WebSpliceTest, WeldGroupRequiredLength) {
    EXPECT_DOUBLE_EQ(WeldLengthForShear(0, 0, 6, 0.25, 10, 0, 2, "C"), 6);
    EXPECT_DOUBLE_EQ(WeldLengthForShear(0, 0, 6, 0.25, 0.01, 0, 2, "C"), 6);
    Restart("ASD", "US");
    const double asd = WeldLengthForShear(0, 0, 6, 0.25, 20, 0, 2, "C");
    EXPECT_DOUBLE_EQ(asd, 7);
    // Nothing to carry: 0 at once in both modes, and no lines.
    EXPECT_DOUBLE_EQ(WeldLengthForShear(0, 0, 6, 0.25, 0, 0, 2, "C"), 0);
    EXPECT_EQ(ReportOf([] { WeldLengthForShear(1, 6, 6, 0.25, 0, 0, 2, "C"); }), "");
}

// In ASD the fillet takes 0.6 Fexx / 2.00 = 0.3 x 70 = 21 ksi, not the LRFD
// 31.5: V 20 on kL 6 gives 2 x 11.246 = 22.492 ksi, over it.
TEST_F(WebSpliceTest, WeldGroupCheckTakesTheMethodsFactor) {
    Restart("ASD", "US");
    const std::vector<std::string> lines =
        LinesOf(ReportOf([] { WeldLengthForShear(1, 6, 6, 0.25, 20, 0, 2, "C"); }));
    EXPECT_EQ(LineAfter(lines, "= [("), "= 22.492 <_ 0.3*Fexx = 21ksi (NG) ");
}

// A group without a weld, an electrode or a width: the search ends (keeping
// the last of its 200 trials, 99.5 in. past the first), the check prints numbers and NG.
TEST_F(WebSpliceTest, WeldGroupWithoutStrengthEndsAndFails) {
    struct Case {
        const char* what;
        double L, w;
        float fexx;
    };
    const Case cases[] = {{"w 0", 6, 0, 70}, {"Fexx 0", 6, 0.25, 0}, {"L 0", 0, 0.25, 70}};
    for (const Case& c : cases) {
        Fexx = c.fexx;
        const double kL = WeldLengthForShear(0, 0, c.L, c.w, 10, 5, 2, "C");
        EXPECT_TRUE(std::isfinite(kL)) << c.what;
        if (c.L > 0) {
            EXPECT_DOUBLE_EQ(kL, c.L + 99.5) << c.what;
        }
        const std::string report =
            ReportOf([&] { WeldLengthForShear(1, 6, c.L, c.w, 10, 5, 2, "II"); });
        EXPECT_FALSE(HasNonFiniteNumber(report)) << c.what;
        EXPECT_NE(LineAfter(LinesOf(report), "= [(").find("(NG)"), std::string::npos) << c.what;
    }
}

TEST_F(WebSpliceTest, CombinedStressSolver) {
    // W14X90 in compression only (M within the full-compression limit): F =
    // tf bf (P/A + M/S) with A = 2 x 0.71 x 14.5 + 0.44 x 12.58 = 26.125.
    float F = 0, T = 0;
    SolveCombinedStress(0.71f, 14.5f, 0.44f, 14, 0.71f, 500, 10, F, T);
    const double A = 2 * 0.71 * 14.5 + 0.44 * 12.58;
    const double I = (14.5 * 14 * 14 * 14 - (14.5 - 0.44) * std::pow(12.58, 3)) / 12;
    EXPECT_WITHIN_HALF_PERCENT(F, 0.71 * 14.5 * (500 / A + 10 / (I / 7)));
    EXPECT_EQ(T, 0);
    // Pure moment: the tension flange takes what the compression side gives.
    SolveCombinedStress(0.71f, 14.5f, 0.44f, 14, 0.71f, 0, 3000, F, T);
    EXPECT_GT(F, 0);
    EXPECT_GT(T, F);
    // No section: the moment on the depth, nothing that is not a number.
    SolveCombinedStress(0, 0, 0, 0, 0, 100, 1000, F, T);
    EXPECT_TRUE(std::isfinite(F) && std::isfinite(T));
}

// ---------------------------------------------------------------------------
// Web plates bolted to both columns

// Web fillers: tw 0.68 and 0.44 round to 5/8 and 1/2, x = 1/8: 1/8 on the
// upper web. WPLWidth = 4 + 2 x 1.5 = 7; one bolt on two plates Rg = 2 x
// 21.648 = 43.295; two rows, e = 1.5 + 3/2 = 3: C = 2.3183, 100.4 >= 40; web
// bearing sb = min(0.75 x 1.2 x 3.0625 x 65, 0.75 x 2.4 x 0.875 x 65) =
// 102.375, rows for bearing 40 x 4 / (2.3183 x 0.68 x 2 x 102.375) = 0.4957
// (upper, tw 0.44: 0.7661). Plate: t1 = 40 / (0.9 x 0.6 x 36) / 14 = 0.147,
// t2 = 40 / (58 x 0.45 x 5 x 2) = 0.1533, t3 = 40 / ((2.3183/4) x (91.35 +
// 53.831) x 2 x 2) = 0.1188: 3/8. Lengths 1.5 + 3 + 1.5 = 6 on each column.
TEST_F(WebSpliceTest, BoltedPlatesSizing) {
    WebPlatesBolted();
    EXPECT_FALSE(SizeWeb());
    const ColSpliceData& s = ColSplice;
    EXPECT_FLOAT_EQ(s.FillerThickUCW, 0.125f);
    EXPECT_EQ(s.FillerThickLCW, 0);
    EXPECT_FLOAT_EQ(s.WPLWidth, 7);
    EXPECT_EQ(s.BoltRowsLCW, 2);
    EXPECT_EQ(s.BoltRowsUCW, 2);
    EXPECT_FLOAT_EQ(s.WPLThickness, 0.375f);
    EXPECT_FLOAT_EQ(s.WPLBotLength, 6);
    EXPECT_FLOAT_EQ(s.WPLTopLength, 6);
    EXPECT_FLOAT_EQ(s.WPLLength, 12);
    EXPECT_FLOAT_EQ(s.FillerLengthUCW, 6);
    EXPECT_EQ(s.FillerBoltRowsUCW, 0);
    // The column edge was typed: the flange plates keep their lengths.
    EXPECT_FLOAT_EQ(s.VertEdgeLC, 1.5f);
    EXPECT_FLOAT_EQ(s.FlPLBotLength, 18);
}

// The report of the plates sized above: bolt shear 2.3183 x 43.295 = 100.4;
// web bearing 4 x 102.4 x 0.68 x (2.3183/4) = 161.4 (upper, 0.44: 104.4);
// plate bearing 2 x 2 (53.831 + 91.35) x 0.375 x (2.3183/4) = 126.2; gross
// shear 0.9 x 0.6 x 36 x 2 x 7 x 0.375 = 102.06, net 0.75 x 0.6 x 58 x 2 x 5
// x 0.375 = 97.875.
TEST_F(WebSpliceTest, BoltedPlatesReport) {
    WebPlatesBolted();
    SizeWeb();
    const std::vector<std::string> lines = WebReport(SpliceWebConnection::Both, 0);
    // The sections as the report viewer lists them, after its "Scan NGs".
    const std::vector<std::string> headings = {"Scan NGs",
                                               "Web Splice",
                                               "   Connection to Lower Column Web",
                                               "   Bolts on Lower Column Web",
                                               "   Bolt Shear",
                                               "   Bolt Bearing",
                                               "   Splice Plates",
                                               "     Plate Shear:",
                                               "   Connection to Upper Column Web",
                                               "   Bolts on Upper Column Web",
                                               "   Bolt Shear",
                                               "   Bolt Bearing",
                                               "   Splice Plates",
                                               "    Plate Shear"};
    ASSERT_EQ(Report().HeadingList.ListCount(), static_cast<int16_t>(headings.size()));
    for (int16_t i = 0; i < Report().HeadingList.ListCount(); ++i)
        EXPECT_EQ(Report().HeadingList.List(i), headings[static_cast<std::size_t>(i)]);
    EXPECT_FALSE(HasNG(lines)) << Joined(lines);
    EXPECT_EQ(lines[0], "1Web Splice: ");
    EXPECT_EQ(LineStarting(lines, "Web Plates"), "Web Plates: 2PL 12X7X0.375 in.  - A36 ");
    EXPECT_EQ(LineStarting(lines, "Bolt Grid"), "Bolt Grid: 2 X 2 ");
    EXPECT_EQ(LineStarting(lines, "Spacing: "), "Spacing: 4 X 3 in. ");
    EXPECT_EQ(LineStarting(lines, "Bolt Capacity"), "Bolt Capacity Coefficient, C = 2.3183 ");
    EXPECT_EQ(LineAfter(lines, "Bolt Capacity"), "\xD8Rn = C*Fv = 2.3183 * 43.295 ");
    EXPECT_EQ(LineAfter(lines, "Bolt Capacity", 2), "= 100.4 >_ 40 kips (OK) ");
    // Lower section first, each with its own numbers.
    const std::vector<std::string> order = {"1Connection to Lower Column Web",
                                            "1Connection to Upper Column Web"};
    int lower = -1, upper = -1;
    for (int i = 0; i < static_cast<int>(lines.size()); ++i) {
        if (lines[i].rfind(order[0], 0) == 0) lower = i;
        if (lines[i].rfind(order[1], 0) == 0) upper = i;
    }
    ASSERT_GE(lower, 0);
    ASSERT_GT(upper, lower);
    const std::vector<std::string> lowerLines(lines.begin() + lower, lines.begin() + upper);
    const std::vector<std::string> upperLines(lines.begin() + upper, lines.end());
    EXPECT_WITHIN_HALF_PERCENT(CapacityAfter(lowerLines, "Bolt Bearing on Column Web"), 161.4f);
    EXPECT_WITHIN_HALF_PERCENT(CapacityAfter(upperLines, "Bolt Bearing on Column Web"), 104.4f);
    for (const auto* part : {&lowerLines, &upperLines}) {
        EXPECT_WITHIN_HALF_PERCENT(CapacityAfter(*part, "Bolt Bearing on Plates"), 126.2f);
        EXPECT_WITHIN_HALF_PERCENT(CapacityAfter(*part, "Shear On Gross Area"), 102.06f);
        EXPECT_WITHIN_HALF_PERCENT(CapacityAfter(*part, "Shear On Net Area"), 97.875f);
    }
    // The two sections' own texts.
    EXPECT_NE(LineStarting(lowerLines, "\xD8Rn = 2 * Nr * (Fbe +  Fbs)"), "");
    EXPECT_NE(LineStarting(upperLines, "\xD8Rn = 2 * Nr *(Fbe +  Fbs)"), "");
    // "LC" and "UC" print one section each.
    const std::vector<std::string> lc = WebReport(SpliceWebConnection::Lower, 0);
    EXPECT_NE(LineStarting(lc, "1Connection to Lower"), "");
    EXPECT_EQ(LineStarting(lc, "1Connection to Upper"), "");
    const std::vector<std::string> uc = WebReport(SpliceWebConnection::Upper, 0);
    EXPECT_EQ(LineStarting(uc, "1Connection to Lower"), "");
    EXPECT_NE(LineStarting(uc, "1Connection to Upper"), "");
}

// No shear to carry (case A designs the web for 40 - 0.33 x 400 < 0): two
// rows 6 in. apart 2 in. from the ends, 3/8 in. The column end distance
// moves from 1.5 to 2, so the flange plate and its filler on each column,
// whose bolts share that distance, grow by 1/2 in. while their own end
// distance stays; the web plate's end distance is its own.
TEST_F(WebSpliceTest, NothingToCarryTakesTheFixedLayout) {
    WebPlatesBolted();
    ColSplice.WebShearIsVs = 0;
    SizeWeb();
    const ColSpliceData& s = ColSplice;
    EXPECT_EQ(s.DesignShear, 0);
    EXPECT_EQ(s.BoltRowsLCW, 2);
    EXPECT_FLOAT_EQ(s.SpacingLCW, 6);
    EXPECT_FLOAT_EQ(s.VertEdgeLC, 2);
    EXPECT_FLOAT_EQ(s.VertEdgeBotPLW, 2);
    EXPECT_FLOAT_EQ(s.VertEdgeTopPLW, 2);
    EXPECT_FLOAT_EQ(s.VertEdgeBotPLFl, 1.5f);
    EXPECT_FLOAT_EQ(s.WPLBotLength, 10);
    EXPECT_FLOAT_EQ(s.WPLLength, 20);
    EXPECT_FLOAT_EQ(s.WPLThickness, 0.375f);
    EXPECT_FLOAT_EQ(s.FlPLBotLength, 18.5f);
    EXPECT_FLOAT_EQ(s.FlPLTopLength, 18.5f);
    EXPECT_FLOAT_EQ(s.FlPLLength, 37);
    EXPECT_FLOAT_EQ(s.FillerLengthUCFl, 18.5f); // the 1/4 in. upper flange filler
    EXPECT_FLOAT_EQ(s.FillerLengthUCW, 10);     // the 1/8 in. upper web filler
    // The report: the forces, "Use Nominal Splice." and the plates only.
    const std::vector<std::string> lines = WebReport(SpliceWebConnection::Both, 0);
    EXPECT_EQ(LineStarting(lines, "Resultant"), "Resultant Force, Fr = 0 kips ");
    EXPECT_EQ(LineAfter(lines, "Use Nominal Splice."), "Web Plates: 2PL 20X7X0.375 in.  - A36 ");
    EXPECT_EQ(LineStarting(lines, "1Connection"), "");
}

// Plates of A36 and a Column Fy of 50, V 280 on 9.5 in. plates (gage 6.5):
// the gross area the plates need is 280 / (0.9 x 0.6 x 36) = 14.403, t1 =
// 14.403 / 19 = 0.758 -> 7/8 in. (with the column's 50: 0.546, and the net
// area's t2 = 280 / (58 x 0.45 x 7.5 x 2) = 0.715 would have given 3/4 and a
// gross shear of 277 << 280). The report's gross shear then holds: 0.9 x
// 0.6 x 36 x 2 x 9.5 x 0.875 = 323.2.
TEST_F(WebSpliceTest, PlateThicknessFromThePlatesOwnSteel) {
    WebPlatesBolted();
    ColSplice.GageLCW = ColSplice.GageUCW = 6.5f;
    Column.V = 280;
    Column.Fy = 50;
    SizeWeb();
    EXPECT_FLOAT_EQ(ColSplice.WPLWidth, 9.5f);
    EXPECT_FLOAT_EQ(ColSplice.WPLThickness, 0.875f);
    const std::vector<std::string> lines = WebReport(SpliceWebConnection::Both, 0);
    EXPECT_WITHIN_HALF_PERCENT(CapacityAfter(lines, "Shear On Gross Area"), 323.2f);
    EXPECT_FALSE(HasNG(lines)) << Joined(lines);
    // A Column without Fy sizes the same: it is not read.
    Column.Fy = 0;
    SizeWeb();
    EXPECT_FLOAT_EQ(ColSplice.WPLThickness, 0.875f);
}

// The filler under the plates: from 1/4 to 3/4 in. the bearing-type bolts
// lose r = 1 - 0.4 (tf - 1/4) (1/2 in.: 0.9; Rg 0.9 x 43.295 = 38.966);
// slip-critical bolts keep it all; above 3/4 in. the filler gets bolts of its
// own (Ff = 2 x 40 x 0.875 / (0.68 + 1.75) = 28.81).
TEST_F(WebSpliceTest, WebFillerUnderBoltedPlates) {
    struct Case {
        const char* what;
        float filler;
        const char* type;
        const char* reduction; // "" when none
        bool fillerBolts;
    };
    const Case cases[] = {
        {"1/4, none", 0.25f, "N ", "", false},
        {"1/2, bearing", 0.5f, "N ", "= 1- 0.4 * (0.5 - 0.25 ) = 0.9 ", false},
        {"1/2, slip-critical", 0.5f, "SC", "", false},
        {"3/4, bearing", 0.75f, "N ", "= 1- 0.4 * (0.75 - 0.25 ) = 0.8 ", false},
        {"7/8, bearing", 0.875f, "N ", "", true},
        {"7/8, slip-critical", 0.875f, "SC", "", false},
    };
    for (const Case& c : cases) {
        WebPlatesBolted();
        ColSpliceBolts.ConnectionType = c.type;
        SizeWeb(c.filler, 7);
        const ColSpliceData& s = ColSplice;
        EXPECT_EQ(s.FillerBoltRowsLCW > 0, c.fillerBolts) << c.what;
        if (c.fillerBolts) {
            // The filler runs past the plate over its own rows.
            EXPECT_FLOAT_EQ(s.FillerLengthLCW, s.WPLBotLength + 2 * s.VertEdgeBotPLW +
                                                   (s.FillerBoltRowsLCW - 1) * s.SpacingLCW)
                << c.what;
        } else {
            EXPECT_FLOAT_EQ(s.FillerLengthLCW, s.WPLBotLength) << c.what;
        }
        const std::vector<std::string> lines = WebReport(SpliceWebConnection::Lower, 0);
        EXPECT_FALSE(HasNonFiniteNumber(Joined(lines))) << c.what;
        EXPECT_EQ(LineAfter(lines, "Reduction Factor, r = 1- 0.4 * (t_fil - 0.25 )"), c.reduction)
            << c.what;
        EXPECT_EQ(LineStarting(lines, "3Aditional Bolts on Fillers:") != "", c.fillerBolts)
            << c.what;
        EXPECT_FALSE(HasNG(lines)) << c.what << "\n" << Joined(lines);
        if (std::string(c.reduction).find("0.9 ") != std::string::npos) {
            EXPECT_EQ(LineStarting(lines, "\xD8Rn = C*Fv = "), "\xD8Rn = C*Fv = 2.3183 * 38.966 ");
        }
        if (c.fillerBolts) {
            EXPECT_EQ(LineStarting(lines, "Develop Fillers"),
                      "Develop Fillers for Fr*2*t_fill/(tw+2*t_fill) = 28.807 kips ");
        }
    }
    // The upper column's lines print the quarter inch as the unit text.
    WebPlatesBolted();
    SizeWeb();
    ColSplice.FillerThickUCW = 0.5f;
    const std::vector<std::string> upper = WebReport(SpliceWebConnection::Upper, 0);
    EXPECT_EQ(LineStarting(upper, "Reduction Factor"),
              "Reduction Factor, r = 1- 0.4 * (t_fil - 0.25) ");
    EXPECT_EQ(LineAfter(upper, "Reduction Factor"), "= 1- 0.4 * (0.5 - 0.25) = 0.9 ");
}

// ---------------------------------------------------------------------------
// Web plates welded to both columns

// No web fillers (both welded, x = 1/8: none). L = 7, the welded minimum
// plate of W14X90 (14.0 in., 26.5 in.^2) 3/8 with a 6 in. vertical weld:
// 7 in. stands; the lower weld 1/4 (MinimumWeld of tw 0.68 and L), wmax =
// Min(0.375 x 58, 65 x 0.68 / 2) / (0.707 x 70) = 0.4395; V 20 on each plate
// holds at kL = L = 7 (fr 3.286 <= 0.25 x 0.75 x 0.4242 x 70 = 5.568): plate
// length 9 below; above the same with 3/16 (tw 0.44). Report: Ip = 343 (9/4
// - 4/3) = 314.4, M = 20 (2 + 7 x 2/3) = 133.3, stress 18.589 ksi.
TEST_F(WebSpliceTest, WeldedPlatesSizingAndReport) {
    WebPlatesWelded();
    SizeWeb();
    const ColSpliceData& s = ColSplice;
    EXPECT_EQ(s.FillerThickLCW, 0);
    EXPECT_EQ(s.FillerThickUCW, 0);
    EXPECT_FLOAT_EQ(s.WPLThickness, 0.375f);
    EXPECT_FLOAT_EQ(s.HorizWeldHalfLengthLCW, 3.5f);
    EXPECT_FLOAT_EQ(s.VertWeldLengthLCW, 7);
    EXPECT_FLOAT_EQ(s.WeldSizeLCW, 0.25f);
    EXPECT_FLOAT_EQ(s.WeldSizeUCW, 0.1875f);
    EXPECT_FLOAT_EQ(s.WPLBotLength, 9);
    EXPECT_FLOAT_EQ(s.WPLTopLength, 9);
    EXPECT_FLOAT_EQ(s.WPLLength, 18);
    const std::vector<std::string> lines = WebReport(SpliceWebConnection::Both, 0);
    EXPECT_FALSE(HasNG(lines)) << Joined(lines);
    EXPECT_EQ(LineStarting(lines, "Plate/Web Weld:"), "Plate/Web Weld:1/4 in. ");
    EXPECT_EQ(LineStarting(lines, "L = "), "L = 7 in.   k = 1 ");
    EXPECT_EQ(LineStarting(lines, "Ip = "), "Ip = 314.4 in^3 ");
    EXPECT_EQ(LineStarting(lines, "M = "), "M = 133.3 k-in. ");
    EXPECT_EQ(LineAfter(lines, "= [("), "= 18.589 <_ 0.45*Fexx = 31.5ksi (OK) ");
    EXPECT_WITHIN_HALF_PERCENT(CapacityAfter(lines, "Plate Shear:"), 102.06f);
    // The upper formula line has its own spacing.
    EXPECT_NE(LineStarting(lines, "wu = Min(Fup * t; Fuc * tw') / (0.707* Fexx)"), "");
}

// The filler under welded plates: just under 1/4 in. the weld passes
// through it and counts w - tf (m = 1/4 + 0.24 = 0.49, 0.25 counts), the
// filler as long as the plate; at 1/4 in. the plate is welded to the filler
// (3/16, MinimumWeld of 1/4 and 3/8) and the 9 in. filler to the web with
// the "II" group (kL = 9 holds: fr 2.609 <= 4.176), filler 9 + 2 = 11.
TEST_F(WebSpliceTest, WebFillerUnderWeldedPlates) {
    struct Case {
        const char* what;
        float filler, fillerWidth;
        const char* weldLine;
        float weld, fillerLength, fillerWeldLength;
    };
    const Case cases[] = {
        {"none", 0, 0, "Plate/Web Weld:1/4 in. ", 0.25f, 0, 0},
        {"thin", 0.24f, 7, "Plate/Web Weld (with fillers):1/2 in. ", 0.49f, 9, 0},
        {"thick", 0.25f, 9, "Plate/Filler Weld:3/16 in. ", 0.1875f, 11, 9},
    };
    for (const Case& c : cases) {
        WebPlatesWelded();
        SizeWeb(c.filler, c.fillerWidth);
        const ColSpliceData& s = ColSplice;
        EXPECT_FLOAT_EQ(s.WeldSizeLCW, c.weld) << c.what;
        EXPECT_FLOAT_EQ(s.VertWeldLengthLCW, 7) << c.what;
        EXPECT_FLOAT_EQ(s.WPLBotLength, 9) << c.what;
        EXPECT_FLOAT_EQ(s.FillerLengthLCW, c.fillerLength) << c.what;
        EXPECT_FLOAT_EQ(s.FillerWeldLengthLCW, c.fillerWeldLength) << c.what;
        const std::vector<std::string> lines = WebReport(SpliceWebConnection::Lower, 0);
        EXPECT_EQ(LineStarting(lines, "Plate/"), c.weldLine) << c.what;
        EXPECT_FALSE(HasNG(lines)) << c.what << "\n" << Joined(lines);
        if (c.filler > 0 && c.filler < 0.25f) {
            EXPECT_EQ(LineStarting(lines, "= 0.4395 >_ w - t_fill = "),
                      "= 0.4395 >_ w - t_fill = 0.25 in. ")
                << c.what;
        }
        if (c.filler >= 0.25f) {
            EXPECT_NE(LineStarting(lines, "Filler/Web Weld:3/16 in."), "") << c.what;
            EXPECT_NE(LineStarting(lines, "Min. Weld Size (Filler/Web) = 3/16 <_ 3/16 in.  (OK)"),
                      "")
                << c.what;
        }
    }
}

// ---------------------------------------------------------------------------
// Directly welded

// W14X90 on W14X120: the upper web's clear depth 14.0 - 2 x 0.71 = 12.58 is
// less than the lower's 14.5 - 2 x 0.94 = 12.62, and the lower is deeper, so
// neither bears fully: refused, the box once (never in a batch), the kind
// becomes "Butt Plate", no sizing and no report this run.
TEST_F(WebSpliceTest, DirectlyWeldedWithoutFullBearingIsRefused) {
    const std::string box =
        "\"Directly Welded\" splice option is available only when the smaller\r"
        "column has full bearing on the larger column.\r\rTry \"Butt Plated\" or "
        "\"Flange Plated\" splice.";
    for (const int16_t batch : {int16_t(0), int16_t(-1)}) {
        DirectlyWelded();
        Section(TColumn, "W14X90", "A992", 50, 65);
        Section(BColumn, "W14X120", "A992", 50, 65);
        BatchMode = batch;
        const std::size_t before = Messages().size();
        int16_t reportOnAfter = 0;
        const std::string report = ReportOf([&] {
            DesignColumnSplice();
            reportOnAfter = ReportOn;
        });
        EXPECT_EQ(report, "") << batch;
        EXPECT_EQ(reportOnAfter, -1) << batch;
        EXPECT_EQ(ColSplice.SpliceType, "Butt Plate") << batch;
        EXPECT_EQ(ColSplice.DWFlangeWeldSize, 0) << batch;
        const std::vector<std::string> messages = Messages();
        ASSERT_EQ(messages.size() - before, batch ? 0u : 1u) << batch;
        if (!batch) {
            EXPECT_EQ(messages.back(), box);
        }
    }
}

// W14X61 over W14X68 bears fully. A = 17.9, bf 10, tf 0.645, d 13.9:
// flange tension 1200/13.9 - 10 x 0.645 x 100/17.9 = 50.297, compression
// 86.33 + 144.13 = 230.5, web (13.9 - 1.29) x 0.375 x 400/17.9 = 105.7.
// The compression passes in bearing, so the welds are sized for tension:
// flange PJP wt = CI(50.297 / (10 x 33.6), 16) = 3/16, raised to the least
// PJP of a 0.645 flange, 1/4 (it was 3/8, the most a 0.645 flange takes,
// when the 230.5 of compression asked CI(230.5 / (10 x 0.9 x 50), 16) =
// 9/16); the web has no tension: its least PJP, 3/16, held to Int(16 (0.375
// - 1/4))/16 = 1/8. Temporary channels carry nothing: the fixed bolted
// layout.
TEST_F(WebSpliceTest, DirectlyWeldedSizesWeldsAndTemporaryChannels) {
    DirectlyWelded();
    // The whole run; its report is the directly welded section's.
    ReportOf([] { DesignColumnSplice(); });
    const ColSpliceData& s = ColSplice;
    EXPECT_EQ(s.SpliceType, "Directly Welded");
    EXPECT_TRUE(Messages().empty());
    EXPECT_FLOAT_EQ(s.DWFlangeWeldSize, 0.25f);
    EXPECT_FLOAT_EQ(s.DWWebWeldSize, 0.125f);
    EXPECT_EQ(s.FlPLThickness, 0);
    EXPECT_EQ(s.FlPLLength, 0);
    EXPECT_EQ(s.BoltRowsLCW, 2);
    EXPECT_FLOAT_EQ(s.SpacingLCW, 6);
    EXPECT_FLOAT_EQ(s.VertEdgeLC, 2);
    EXPECT_FLOAT_EQ(s.WPLBotLength, 10);
    EXPECT_FLOAT_EQ(s.WPLLength, 20);
    EXPECT_FLOAT_EQ(s.WPLThickness, 0.375f);
    // A CJP weld keeps its size.
    DirectlyWelded();
    ColSplice.DWFlangeWeldType = "CJP";
    ColSplice.DWFlangeWeldSize = 0.645f;
    SizeWeb();
    EXPECT_FLOAT_EQ(ColSplice.DWFlangeWeldSize, 0.645f);
    EXPECT_FLOAT_EQ(ColSplice.DWWebWeldSize, 0.125f);
}

// Permanent channels carry the column shear 20 and the web force 105.7:
// R = (20^2 + 105.7^2)^0.5 = 107.5 on two channels, 53.8 each.
TEST_F(WebSpliceTest, PermanentChannelsCarryTheWebForce) {
    DirectlyWelded();
    ColSplice.ChannelUse = "Permenant";
    Column.V = 20;
    SizeWeb();
    const ColSpliceData& s = ColSplice;
    EXPECT_FLOAT_EQ(s.DesignShear, 20);
    EXPECT_FLOAT_EQ(s.WPLWidth, 7);
    // Two rows give 2.3183 x 43.295 = 100.4 < 107.5: three rows.
    EXPECT_EQ(s.BoltRowsLCW, 3);
    EXPECT_EQ(s.BoltRowsUCW, 3);
    EXPECT_FLOAT_EQ(s.WPLBotLength, 1.5f + 2 * 3 + 1.5f);
    // The report of the lower channels with the vertical force: the load is
    // inclined, and its coefficient lies between C and the bolt count.
    const std::vector<std::string> lines = WebReport(SpliceWebConnection::Lower, 105.7f);
    EXPECT_NE(LineStarting(lines, "Adjustment for Inclined Load:"), "");
    const float C = std::stof(LineStarting(lines, "Bolt Capacity").substr(31));
    const std::string caLine = LineAfter(lines, "= Max(");
    const float Ca = std::stof(caLine.substr(2));
    EXPECT_GE(Ca, C);
    EXPECT_LE(Ca, 6.0f);
    EXPECT_NE(LineStarting(lines, "Cmax = 6; A = "), "");
    EXPECT_NE(LineStarting(lines, "\xD8Rn = Ca*Fv = "), "");
    EXPECT_FALSE(HasNG(lines)) << Joined(lines);
    // Without the vertical force the plain coefficient is used.
    const std::vector<std::string> plain = WebReport(SpliceWebConnection::Lower, 0);
    EXPECT_EQ(LineStarting(plain, "Adjustment for Inclined Load:"), "");
    EXPECT_NE(LineStarting(plain, "\xD8Rn = C*Fv = "), "");
}

// One channel or two: the welds of each take the forces over n, the bolts'
// shear, the channels' bearing and the channels' own shear count n channels
// (a single channel's shear area is d t, never 2 d t), and channels have no
// horizontal edge distance check.
TEST_F(WebSpliceTest, ChannelCountSharesForcesAndStrengths) {
    for (const int16_t n : {int16_t(1), int16_t(2)}) {
        DirectlyWelded();
        ColSplice.ChannelUse = "Permenant";
        ColSplice.nNumChannels = n;
        ColSplice.UpperBoltedWelded = "Welded";
        Column.V = 20;
        SizeWeb();
        const std::vector<std::string> lines = WebReport(SpliceWebConnection::Both, 10);
        EXPECT_EQ(LineStarting(lines, "Bolt Horizontal Edge Dist."), "") << n;
        EXPECT_EQ(LineStarting(lines, "Horizontal Force, V = "),
                  "Horizontal Force, V = " + f_(20.0f / n) + " kips ")
            << n;
        EXPECT_EQ(LineStarting(lines, "Vertical Force, P = "),
                  "Vertical Force, P = " + f_(10.0f / n) + " kips ")
            << n;
        const std::string shear = LineStarting(lines, "\xD8Rn = Ca*Fv = ");
        EXPECT_NE(shear.find(" * " + f_(LowerSpliceBolts.BoltStrength * n)), std::string::npos)
            << shear;
        // The channel shear counts the n channels: 0.9 x 0.6 x 36 x n x 10 x
        // 0.24.
        EXPECT_WITHIN_HALF_PERCENT(CapacityAfter(lines, "Shear On Gross Area"),
                                   0.9f * 0.6f * 36 * n * 10 * 0.24f);
        EXPECT_WITHIN_HALF_PERCENT(CapacityAfter(lines, "Channel Shear:"),
                                   0.9f * 0.6f * 36 * n * 10 * 0.24f);
    }
    // One channel bolted above: its gross and net shear count one channel.
    DirectlyWelded();
    ColSplice.ChannelUse = "Permenant";
    ColSplice.nNumChannels = 1;
    Column.V = 20;
    SizeWeb();
    const std::vector<std::string> upper = WebReport(SpliceWebConnection::Upper, 10);
    EXPECT_WITHIN_HALF_PERCENT(CapacityAfter(upper, "Shear On Gross Area"),
                               0.9f * 0.6f * 36 * 10 * 0.24f);
    EXPECT_WITHIN_HALF_PERCENT(CapacityAfter(upper, "Shear On Net Area"),
                               0.75f * 0.6f * 58 * (10 - 2) * 0.24f);
}

// A seismic splice's PJP welds take twice the tension (the report checks
// 2 x FlangeT): W14X90 on W14X90, T 200, flange tension 14.5 x 0.71 x 200 /
// 26.5 = 77.70, doubled 155.4: CI(155.4 / (14.5 x 33.6), 16) = 3/8 (the
// single force gave 3/16, raised to the minimum 1/4: 121.8 << 155.4); 3/8
// holds 0.375 x 14.5 x 33.6 = 182.7. In ASD the groove weld takes 0.32 Fexx
// (T 300: 116.55 / (14.5 x 22.4) -> 3/8, where 0.48 Fexx gave 5/16).
TEST_F(WebSpliceTest, PJPTensionSeismicAndASD) {
    struct Case {
        const char* what;
        const char* spec;
        bool seismic;
        float T, flangeWeld;
    };
    const Case cases[] = {
        {"LRFD", "LRFD", false, 200, 0.25f},
        {"LRFD seismic", "LRFD", true, 200, 0.375f},
        {"LRFD T 300", "LRFD", false, 300, 0.25f},
        {"ASD T 300", "ASD", false, 300, 0.375f},
    };
    for (const Case& c : cases) {
        Restart(c.spec, "US");
        DirectlyWelded();
        Section(TColumn, "W14X90", "A992", 50, 65);
        Section(BColumn, "W14X90", "A992", 50, 65);
        ColSplice.UseSeismic = c.seismic ? -1 : 0;
        ColSplice.Tension = c.T;
        Column.p = 0;
        Column.M = 0;
        SizeWeb();
        EXPECT_FLOAT_EQ(ColSplice.DWFlangeWeldSize, c.flangeWeld) << c.what;
    }
}

// ---------------------------------------------------------------------------
// Bad input

TEST_F(WebSpliceTest, BadInputNeitherBreaksNorHangs) {
    struct Case {
        const char* what;
        void (*spoil)();
    };
    const Case cases[] = {
        {"plate Fu 0", [] { ColSplice.Fu = 0; }},
        {"plate Fy 0", [] { ColSplice.Fy = 0; }},
        {"Fexx 0", [] { Fexx = 0; }},
        {"no channel", [] { ColSplice.ChannelIndex = 0; }},
        {"no channels", [] { ColSplice.nNumChannels = 0; }},
        {"spacing 0", [] { ColSplice.SpacingLCW = ColSplice.SpacingUCW = 0; }},
        {"gage 0", [] { ColSplice.GageLCW = ColSplice.GageUCW = 0; }},
        {"column web 0", [] { BColumn.tw = 0; }},
    };
    for (const bool welded : {false, true}) {
        for (const bool channels : {false, true}) {
            for (const Case& c : cases) {
                if (channels) {
                    DirectlyWelded();
                    ColSplice.ChannelUse = "Permenant";
                    Column.V = 20;
                } else {
                    WebPlatesBolted();
                }
                if (welded) ColSplice.UpperBoltedWelded = ColSplice.LowerBoltedWelded = "Welded";
                c.spoil();
                SizeWeb();
                const ColSpliceData& s = ColSplice;
                const std::string what = std::string(c.what) +
                                         (channels ? " channels" : " plates") +
                                         (welded ? " welded" : " bolted");
                for (float v :
                     {s.WPLThickness, s.WPLWidth, s.WPLLength, s.WPLBotLength, s.WPLTopLength,
                      s.VertWeldLengthLCW, s.VertWeldLengthUCW, s.WeldSizeLCW, s.FillerLengthLCW,
                      s.FillerLengthUCW, s.DWFlangeWeldSize, s.DWWebWeldSize})
                    EXPECT_TRUE(std::isfinite(v)) << what;
                EXPECT_LE(s.BoltRowsLCW, 25) << what;
                const float Pv = channels ? 105.7f : 0;
                const std::string report =
                    ReportOf([=] { WebPlateCapacity(SpliceWebConnection::Both, Pv); });
                EXPECT_FALSE(HasNonFiniteNumber(report)) << what;
            }
        }
    }
    // No strength: the checks read 0 and fail.
    WebPlatesBolted();
    SizeWeb();
    ColSplice.Fu = 0;
    const std::vector<std::string> lines = WebReport(SpliceWebConnection::Lower, 0);
    EXPECT_EQ(LineAfter(lines, "\xD8Rn = 2 * (d - 2 * (dh", 2), "= 0 << 40 kips (NG) ");
}

} // namespace

namespace {

// One plate pair runs across the joint: a W14X211 welded below asks for the
// 1/2 in. plate of its size group (15.7 in., 62.0 in.^2); the W14X90 bolted
// above needs only 3/8 in., with the shear (t1 = 40 / 19.44 / 14 = 0.147)
// and without (the fixed layout), and leaves the 1/2 in. plate as it is.
TEST_F(WebSpliceTest, TheThickerPlateOfTheTwoColumnsStands) {
    for (const bool shear : {true, false}) {
        WebPlatesBolted();
        Section(BColumn, "W14X211", "A992", 50, 65);
        ColSplice.LowerBoltedWelded = "Welded";
        ColSplice.WebShearIsVs = shear ? -1 : 0;
        SizeWeb();
        EXPECT_EQ(ColSplice.DesignShear, shear ? 40 : 0);
        EXPECT_FLOAT_EQ(ColSplice.WPLThickness, 0.5f) << shear;
        EXPECT_EQ(ColSplice.BoltRowsUCW, 2) << shear;
    }
}

// Temporary channels welded to the columns carry nothing: the vertical
// welds come out at the channel depth 10 (the table's 6 for W14X68, 13.9
// in. and 17.9 in.^2, is shorter), the horizontal half length at Max(10/4,
// 3) = 3, the channels 10 + 2 long on each column.
TEST_F(WebSpliceTest, TemporaryWeldedChannels) {
    DirectlyWelded();
    ColSplice.UpperBoltedWelded = ColSplice.LowerBoltedWelded = "Welded";
    SizeWeb();
    const ColSpliceData& s = ColSplice;
    EXPECT_FLOAT_EQ(s.VertWeldLengthLCW, 10);
    EXPECT_FLOAT_EQ(s.VertWeldLengthUCW, 10);
    EXPECT_FLOAT_EQ(s.HorizWeldHalfLengthLCW, 3);
    EXPECT_FLOAT_EQ(s.WPLBotLength, 12);
    EXPECT_FLOAT_EQ(s.WPLLength, 24);
}

// In metric units the filler reduction is 1 - 0.0154 (tf - 6): a 10 mm
// filler gives 0.9384.
TEST_F(WebSpliceTest, MetricFillerReduction) {
    Restart("LRFD", "Metric");
    ColSplice = ColSpliceData{};
    for (MemberData* c : {&TColumn, &BColumn}) {
        c->d = 360;
        c->tw = 12;
        c->tf = 18;
        c->BF = 370;
        c->A = 18000;
        c->Fy = 345;
        c->Fu = 450;
    }
    ColSpliceBolts = Bolts(22, "N ", 75, 38, 38);
    UpperSpliceBolts = LowerSpliceBolts = ColSpliceBolts;
    ColSpliceData& s = ColSplice;
    s.SpliceType = "Flange And Web Plates";
    s.UpperBoltedWelded = s.LowerBoltedWelded = "Bolted";
    s.Material = "S275";
    s.Fy = 275;
    s.Fu = 430;
    s.DesignShear = 150000;
    s.WPLWidth = 180;
    s.WPLThickness = 10;
    s.GageLCW = 100;
    s.HorizEdgeWPLLC = 40;
    s.VertEdgeLC = s.VertEdgeBotPLW = 40;
    s.SpacingLCW = 75;
    s.BoltRowsLCW = 2;
    s.FillerThickLCW = 10;
    s.HoleVertLPL = s.HoleHorizLPL = s.HoleVertLC = s.HoleHorizLC = 24;
    const std::vector<std::string> lines = WebReport(SpliceWebConnection::Lower, 0);
    EXPECT_EQ(LineAfter(lines, "Reduction Factor, r = 1- 0"), "= 1- 0,0154 * (10 - 6 ) = 0,9384 ")
        << Joined(lines);
}

} // namespace
namespace {

// The whole Design run of case A with web plates and nothing on the web
// (40 - 0.33 x 400 < 0): the web's fixed layout moves the column end
// distances to 2 in. after the flange plates were sized with 1.5, and each
// flange plate still ends its own edge distance past its last bolt: 1.5 +
// 3 (rows - 1) + 2 on each column.
TEST_F(WebSpliceTest, WholeRunKeepsTheFlangePlatesOnTheirBolts) {
    WebPlatesBolted();
    ColSplice.WebShearIsVs = 0;
    const std::vector<std::string> lines = Run();
    const ColSpliceData& s = ColSplice;
    EXPECT_FLOAT_EQ(s.VertEdgeLC, 2);
    EXPECT_FLOAT_EQ(s.VertEdgeUC, 2);
    EXPECT_FLOAT_EQ(s.FlPLBotLength,
                    s.VertEdgeBotPLFl + s.SpacingLCFl * (s.BoltRowsLCFl - 1) + s.VertEdgeLC);
    EXPECT_FLOAT_EQ(s.FlPLTopLength,
                    s.VertEdgeTopPLFl + s.SpacingUCFl * (s.BoltRowsUCFl - 1) + s.VertEdgeUC);
    EXPECT_FLOAT_EQ(s.FlPLLength, s.FlPLTopLength + s.FlPLBotLength);
    EXPECT_FLOAT_EQ(s.WPLLength, 20);
    EXPECT_EQ(LineStarting(lines, "Use Nominal Splice."), "Use Nominal Splice. ");
    EXPECT_FALSE(HasNG(lines)) << Joined(lines);
}

} // namespace
