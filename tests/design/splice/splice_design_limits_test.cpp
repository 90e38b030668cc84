// What a designed column splice's welds carry, and where no size the
// designer may choose carries a force, the report's word for it.
#include "tests/design/splice/splice_fixture.h"

#include "kernel/globals.h"
#include "records/globals.h"
#include "records/splice_records.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace splice_test;

std::vector<std::string> NGLines(const std::vector<std::string>& lines) {
    std::vector<std::string> ng;
    for (const std::string& l : lines)
        if (l.find("(NG)") != std::string::npos) ng.push_back(l);
    return ng;
}

bool HasLine(const std::vector<std::string>& lines, const std::string& text) {
    for (const std::string& l : lines)
        if (l == text + " ") return true;
    return false;
}

class SpliceDesignLimitsTest : public SpliceTest {
  protected:
    /// Case A's plates and bolts made a splice of `kind` in Design mode on
    /// an upper W14X90 (A992) and the lower column `lower`, under C and Ms
    /// with Cmin 400 and no tension.
    void Joint(const char* kind, const char* lower, float C, float Ms) {
        CaseA();
        DesignMode = "Design";
        Section(BColumn, lower, "A992", 50, 65);
        ColSpliceData& s = ColSplice;
        s.SpliceType = kind;
        s.ChannelUse = "Temporary";
        s.nNumChannels = 1;
        s.DWFlangeWeldType = s.DWWebWeldType = "PJP";
        Column.p = C;
        Column.M = Ms;
        Column.V = 0;
    }
};

// A joint whose columns bear (a directly welded W14X90 on a W14X90, a butt
// plate the columns stand on) passes its compression in bearing; the welds
// are sized and checked for the tension alone and the report says so.
// - Directly welded, C 1000, Ms 2000: Ffc = 1000 / 26.5 x 0.71 x 14.5 +
//   2000 / 14 = 388.5 + 142.9 = 531.3, Fwc = 1000 / 26.5 x 0.44 x (14 - 1.42)
//   = 208.9; no tension (-400 / 26.5 x 10.295 + 142.9 < 0). The flange PJP
//   is the least of a 0.71 flange, 1/4; the web's the least of a 0.44 web,
//   3/16, which is also its largest, Int(16 (0.44 - 1/4)) / 16. (Sized for
//   the compression the flange weld was its largest, 7/16, and 0.4375 x
//   14.5 x 0.9 x 50 = 285.5 << 531.3, the web 106.1 << 208.9.)
// - Butt plate, CJP, W14X90 on W14X145, C 1000: Fw_cu = 1000 / 26.5 x 0.71
//   = 26.792 kips/in. bears on the plate (FbrTop 0.75 x 1.8 x 36 x 26.5 =
//   1288 >_ 1000); the CJP, 0.71 x 0.9 x 36 = 23.004, carries no tension.
//   (Against the compression: 23.004 << 26.792.)
// - Butt plate, PJP, C 400, Ms 3000: the flange tension |400 / 26.5 x 10.295
//   - 3000 / 13.29| = 70.3, 4.85 kips/in., asks CI(4.85 / Min(33.6, 32.4),
//   16) = 3/16, raised to the least PJP of a 0.71 flange on a 2 in. plate,
//   1/4: 0.25 x 32.4 = 8.1 >_ 4.85. (The compression 155.4 + 225.7 = 381.1,
//   26.28 kips/in., asked 13/16, more than the 0.585 the flange takes.)
TEST_F(SpliceDesignLimitsTest, ABearingJointsWeldsCarryItsTensionNotItsCompression) {
    struct Case {
        const char* what;
        const char* kind;
        const char* lower;
        const char* weld; ///< the butt plate's weld kind, or ""
        float C, Ms;
        const char* line; ///< a line the report must hold
        float flangeWeld, webWeld;
    };
    const Case cases[] = {
        {"directly welded", "Directly Welded", "W14X90", "", 1000, 2000,
         "Ffc = 531.3 kips passes in bearing of the finished", 0.25f, 0.1875f},
        {"butt plate CJP", "Butt Plate", "W14X145", "CJP", 1000, 0,
         "Fw_cu and Fw_cl pass in bearing on the plate (checked above);", 0, 0},
        {"butt plate PJP", "Butt Plate", "W14X145", "PJP", 400, 3000,
         "Fw_cu and Fw_cl pass in bearing on the plate (checked above);", 0.25f, 0},
    };
    for (const Case& c : cases) {
        Joint(c.kind, c.lower, c.C, c.Ms);
        ColSplice.UCButtWeldType = ColSplice.LCButtWeldType = c.weld;
        const std::vector<std::string> lines = Run();
        EXPECT_EQ(NGLines(lines), std::vector<std::string>{}) << c.what;
        EXPECT_TRUE(HasLine(lines, c.line)) << c.what;
        EXPECT_TRUE(Messages().empty()) << c.what;
        const ColSpliceData& s = ColSplice;
        if (std::string(c.kind) == "Directly Welded") {
            EXPECT_FLOAT_EQ(s.DWFlangeWeldSize, c.flangeWeld) << c.what;
            EXPECT_FLOAT_EQ(s.DWWebWeldSize, c.webWeld) << c.what;
            EXPECT_TRUE(HasLine(lines, "Fwc = 208.9 kips passes in bearing of the finished"));
        } else {
            EXPECT_FLOAT_EQ(s.UCButtWeldSize, c.flangeWeld) << c.what;
        }
    }
}

// Columns of which neither stands fully on the other (a W14X61 on a W12X65,
// typed in Check mode) do not bear: the welds keep the compression check,
// 0.375 x 10 x 0.9 x 50 = 168.8 for the flange PJP.
TEST_F(SpliceDesignLimitsTest, ColumnsThatDoNotBearFullyKeepTheWeldsCompressionCheck) {
    Joint("Directly Welded", "W12X65", 400, 1200);
    Section(TColumn, "W14X61", "A992", 50, 65);
    DesignMode = "Check";
    ColSplice.DWFlangeWeldSize = 0.375f;
    ColSplice.DWWebWeldSize = 0.125f;
    const std::vector<std::string> lines = Run();
    EXPECT_TRUE(HasLine(lines, "Weld Capacity = w * bf * 0.9 *Min(Fy_uc; Fy_lc)"));
    EXPECT_EQ(LineStarting(lines, "Ffc = "), "");
    EXPECT_NE(LineStarting(lines, "= 168.8 "), "");
}

// The joints no size the designer may choose makes pass: the report's NG
// lines are the shortfall and the line that names the limit no size meets.
// - Flange plates welded to the W14X90, bolted to the W14X145, T 200, C
//   1600, Ms 6000: FSpliceT = 200 / 2 + 6000 / 14.8 = 505.4 through the 1/4
//   filler above. Its fillet is at most 1/4 - 1/16 = 3/16 and a line counts
//   at most 180 sizes: 2 x 180 x 0.1875 x 0.1875 x 0.75 x 0.4242 x 70 =
//   281.9 << 505.4, the most any filler weld gives.
// - The same welded to both in a special moment frame: Min(50 x 157 /
//   13.29, 50 x 260 / 13.71) = 590.7 through the 5/16 filler: at most
//   2 x 180 x 0.25 x 0.25 x 22.27 = 501 << 590.7.
// - A butt plate of CJP welds in a special moment frame, C 400: 590.7 /
//   14.5 = 40.736 kips/in. on the W14X90's flange, which yields at 0.71 x
//   0.9 x 50 = 31.95: no weld or plate carries it (the CJP to the A36
//   plate, 0.71 x 0.9 x 36 = 23.004). Below, 590.7 / 15.5 = 38.108 falls
//   short of the CJP to the A36 plate, 1.09 x 0.9 x 36 = 35.316, but not of
//   the flange, 1.09 x 0.9 x 50 = 49.05: only the verdict.
// - Directly welded W14X90s with CJP flanges, same frame: the flange itself,
//   0.71 x 14.5 x 0.9 x 50 = 463.3 << 590.7.
// - Directly welded W14X90s with PJP flanges, T 600: 600 / 26.5 x 10.295 =
//   233.1 a flange asks CI(233.1 / (14.5 x 33.6), 16) = 1/2, held to the
//   largest, Int(16 x 0.46) / 16 = 7/16: 0.4375 x 14.5 x 33.6 = 213.2; the
//   web's 600 - 2 x 233.1 = 133.8 against its only size, 3/16: 0.1875 x
//   (14 - 1.42) x 33.6 = 79.25.
TEST_F(SpliceDesignLimitsTest, WhereNoSizePassesTheReportNamesTheLimit) {
    struct Case {
        const char* what;
        const char* kind;
        const char* lower;
        const char* upperSide;
        const char* lowerSide;
        const char* weld;
        bool smf;
        float T, C, Ms;
        std::vector<std::string> ng;
    };
    const Case cases[] = {
        {"flange plates welded above, bolted below",
         "Flange Plates",
         "W14X145",
         "Welded",
         "Bolted",
         "",
         false,
         200,
         1600,
         6000,
         {"= 281.9 << Fsplice + Ffiller = 505.4 kips (NG) ",
          "t_fill - 0.0625 = 0.1875 in. and develops at most 281.9 kips (NG) "}},
        {"flange plates welded to both, special moment frame",
         "Flange Plates",
         "W14X145",
         "Welded",
         "Welded",
         "",
         true,
         0,
         1600,
         6000,
         {"= 501 << Fsplice + Ffiller = 590.7 kips (NG) ",
          "t_fill - 0.0625 = 0.25 in. and develops at most 501 kips (NG) "}},
        {"butt plate, special moment frame",
         "Butt Plate",
         "W14X145",
         "Bolted",
         "Bolted",
         "CJP",
         true,
         0,
         400,
         0,
         {"= 23.004 << 40.736  kips/in. (NG) ",
          "tf * 0.9 * Fy_uc = 0.71 * 0.9 * 50 = 31.95 << 40.736  kips/in. (NG) ",
          "= 35.316 << 38.108  kips/in. (NG) "}},
        {"directly welded CJP, special moment frame",
         "Directly Welded",
         "W14X90",
         "Bolted",
         "Bolted",
         "CJP",
         true,
         0,
         400,
         0,
         {"= 463.3 << 590.7 kips (NG) ",
          "No weld carries it: the flange itself yields at 463.3 << 590.7 kips (NG) "}},
        {"directly welded PJP, tension",
         "Directly Welded",
         "W14X90",
         "Bolted",
         "Bolted",
         "PJP",
         false,
         600,
         0,
         0,
         {"= 213.2 << 233 kips (NG) ",
          "No PJP size carries it: the largest, 0.4375 in., gives 213.2 kips (NG) ",
          "= 79.254 << 133.8 kips (NG) ",
          "No PJP size carries it: the largest, 0.1875 in., gives 79.254 kips (NG) "}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Joint(c.kind, c.lower, c.C, c.Ms);
        ColSpliceData& s = ColSplice;
        s.UpperBoltedWelded = c.upperSide;
        s.LowerBoltedWelded = c.lowerSide;
        s.UCButtWeldType = s.LCButtWeldType = c.weld;
        if (*c.weld) s.DWFlangeWeldType = c.weld;
        s.Tension = c.T;
        s.Cmin = c.T > 0 ? 0 : 400;
        s.UseSeismic = s.SMFraming = c.smf ? -1 : 0;
        s.VReq = 0;
        const std::vector<std::string> lines = Run();
        EXPECT_EQ(NGLines(lines), c.ng);
    }
}

// The heavy flange plate splice in metric units: W360X134 (A992) welded
// above, W360X216 bolted below, A36M plates, E48, T 889.6 kN, C 7117 kN, Ms
// 677.9 kN-m. FSpliceT = 889600 / 2 + 677.9x10^6 / 376 = 224.8x10^4 N
// through the 7 mm filler above, whose fillet is at most 7 - 2 = 5 mm: 2 x
// 180 x 5 x 5 x 0.75 x 0.4242 x 480 = 137.4x10^4 N at most.
TEST_F(SpliceDesignLimitsTest, WhereNoSizePassesTheMetricReportNamesTheLimit) {
    Restart("LRFD", "Metric");
    AiscEdition = "AISC13";
    DesignMode = "Design";
    Section(TColumn, "W360X134", "A992", 345, 450);
    Section(BColumn, "W360X216", "A992", 345, 450);
    ColSpliceBolts = Bolts(22, "N ", 75, 38, 38);
    UpperSpliceBolts = LowerSpliceBolts = ColSpliceBolts;
    ColSpliceData& s = ColSplice;
    s.SpliceType = "Flange Plates";
    s.UpperBoltedWelded = "Welded";
    s.LowerBoltedWelded = "Bolted";
    s.Material = "A36M";
    s.Fy = 250;
    s.Fu = 400;
    s.Tension = 889600;
    s.Cmin = 0;
    s.WebShearIsVs = 0;
    Column.p = 7117000;
    Column.M = 677.9e6f;
    Column.V = 0;
    const std::vector<std::string> lines = Run();
    EXPECT_FLOAT_EQ(s.FillerThickUCFl, 7);
    EXPECT_FLOAT_EQ(s.FillerWeldSizeUCFl, 5);
    EXPECT_EQ(NGLines(lines), (std::vector<std::string>{
                                  "= 137,4x10^4 << Fsplice + Ffiller = 224,8x10^4 N (NG) ",
                                  "t_fill - 2 = 5 mm and develops at most 137,4x10^4 N (NG) "}));
}

// A butt plate under moment and compression passes the smaller compressed
// flange force on in plate shear, which the report checks: W14X211 (A 62,
// d 15.7, tf 1.56, bf 15.8) on W14X257 (A 75.6, d 16.4, tf 1.89, bf 16),
// C 1200, Ms 6000, PJP welds. Ff_cu = 1200 / 62 x 24.648 + 6000 / 15.7 =
// 859.2, Ff_cl = 1200 / 75.6 x 30.24 + 6000 / 16.4 = 845.9; V = 845.9
// against 2 x 0.9 x 0.6 x 36 x 16 = 622 at the 2 in. start: t = CI(2 x
// 845.9 / 622, 8) = 2 3/4, 855.4 >_ 845.9; bending 845.9 x 0.7 / 2 = 296
// against 0.9 x 36 x 2.75^2 x 16 / 4 = 980. (The plate stayed 2 in. and
// its report said 622 << 845.9.)
TEST_F(SpliceDesignLimitsTest, AButtPlateIsThickenedForTheShearItsReportChecks) {
    Joint("Butt Plate", "W14X257", 1200, 6000);
    Section(TColumn, "W14X211", "A992", 50, 65);
    ColSplice.UCButtWeldType = ColSplice.LCButtWeldType = "PJP";
    const std::vector<std::string> lines = Run();
    EXPECT_FLOAT_EQ(ColSplice.ButtPLThickness, 2.75f);
    EXPECT_NE(LineStarting(lines, "= 855.4 >_ 845.9 kips (OK)"), "");
    EXPECT_EQ(NGLines(lines), std::vector<std::string>{});
}

} // namespace

// A fillet of a column to the butt plate runs along the end of the column's
// flange, so it is at most the flange less 1/16 in. in whole sixteenths:
// 0.71 - 0.0625 = 0.6475 -> 5/8 for the W14X90, 1.09 - 0.0625 -> 1 for the
// W14X145, 1.31 - 0.0625 = 1.2475 -> 1 3/16 for the W14X176. A fillet gives
// 0.75 x 0.4242 x 70 = 22.27 kips/in. a size; the flange itself carries
// 0.9 x 50 x tf, 31.95 kips/in. for the W14X90. Under tension alone each
// flange takes T / 2.
// - T 400: 200 / 14.5 = 13.793 asks CI(13.793 / 22.27, 16) = 5/8, the
//   largest, 13.919; below, 200 / 15.5 = 12.903, 5/8 too.
// - T 420: 210 / 14.5 = 14.483 asks 11/16, more than the flange's end takes:
//   5/8, 13.919 << 14.483, and no fillet carries it. (It was 11/16 and OK.)
// - T 1000 on a W14X176: 500 / 14.5 = 34.483 is more than the W14X90's
//   flange itself carries (463.3 kips over its 14.5 in.); below, 500 / 15.7
//   asks 1 7/16 of the 1 3/16 the flange takes, 26.446. (It was 1 9/16 and
//   1 7/16, and OK.)
// - Typed in Check mode, 1 5/8 in. on both, T 1000: the welds carry it
//   (36.191) but are larger than either flange's end takes, and the upper
//   flange yields all the same.
// - An A36 W14X90 (Fu 58) with E90 electrodes, T 400: the flange's shear
//   rupture along the leg, 0.75 x 0.6 x 58 = 26.1 kips/in. a size, is less
//   than the weld metal's 0.75 x 0.4242 x 90 = 28.634: 13.793 / 26.1 asks
//   CI(0.5285, 16) = 9/16, 14.681 (it was 1/2 of the weld metal alone,
//   which the flange tears at 13.05). Below, the A992 flange (0.6 x 65 =
//   39) leaves the weld metal: 12.903 / 28.634 -> 1/2.
TEST_F(SpliceDesignLimitsTest, AButtPlateFilletIsHeldToTheLargestTheFlangeTakes) {
    struct Case {
        const char* what;
        const char* lower;
        float T;
        float typed; ///< the fillets typed in Check mode, or 0 for Design mode
        float upperWeld, lowerWeld;
        std::vector<std::string> ng;
        bool a36E90 = false;   ///< the upper column A36 (36, 58), E90 electrodes
        const char* line = ""; ///< a line the report must hold, or ""
    };
    const Case cases[] = {
        {"T 400, the largest passes", "W14X145", 400, 0, 0.625f, 0.625f, {}},
        {"T 420, more than the largest",
         "W14X145",
         420,
         0,
         0.625f,
         0.625f,
         {"= 13.919 << 14.483  kips/in. (NG) ",
          "No fillet size carries it: the largest, 0.625 in., gives 13.919  kips/in. (NG) "}},
        {"T 1000, more than the flange",
         "W14X176",
         1000,
         0,
         0.625f,
         1.1875f,
         {"= 13.919 << 34.483  kips/in. (NG) ",
          "tf * 0.9 * Fy_uc = 0.71 * 0.9 * 50 = 31.95 << 34.483  kips/in. (NG) ",
          "= 26.446 << 31.847  kips/in. (NG) ",
          "No fillet size carries it: the largest, 1.1875 in., gives 26.446  kips/in. (NG) "}},
        {"typed 1 5/8 in., T 1000",
         "W14X145",
         1000,
         1.625f,
         1.625f,
         1.625f,
         {"Maximum Weld Size = 0.625 << 1.625 in.  (NG) ",
          "tf * 0.9 * Fy_uc = 0.71 * 0.9 * 50 = 31.95 << 34.483  kips/in. (NG) ",
          "Maximum Weld Size = 1 << 1.625 in.  (NG) "}},
        {"A36 upper column, E90",
         "W14X145",
         400,
         0,
         0.5625f,
         0.5f,
         {},
         true,
         "Flange Shear Rupture at the Weld = 0.75 *0.6 * Fu_uc * w = 0.75 *0.6 * 58 * 0.5625"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Joint("Butt Plate", c.lower, 0, 0);
        ColSpliceData& s = ColSplice;
        s.UCButtWeldType = s.LCButtWeldType = "Fillet";
        s.Tension = c.T;
        s.Cmin = 0;
        if (c.a36E90) {
            Section(TColumn, "W14X90", "A36", 36, 58);
            Fexx = 90;
        }
        if (c.typed > 0) {
            DesignMode = "Check";
            s.ButtPLThickness = 2;
            s.ButtPLWidth = 15.5f;
            s.ButtPLLength = 17.875f;
            s.UCButtWeldSize = s.LCButtWeldSize = c.typed;
        }
        const std::vector<std::string> lines = Run();
        EXPECT_FLOAT_EQ(s.UCButtWeldSize, c.upperWeld);
        EXPECT_FLOAT_EQ(s.LCButtWeldSize, c.lowerWeld);
        EXPECT_EQ(NGLines(lines), c.ng);
        if (*c.line) EXPECT_TRUE(HasLine(lines, c.line));
        if (c.a36E90) EXPECT_NE(LineStarting(lines, "= 14.681 >_ 13.793 "), "");
    }
}

// In metric units the largest fillet along a flange's end is the flange less
// 2 mm in whole millimetres: W360X134 (tf 18, bf 368) on W360X216 (tf 27,
// bf 394), A992, E48, T 2000 kN. The upper flange takes 10^6 / 368 = 2717
// N/mm, which asks 2717 / (0.75 x 0.4242 x 480 = 152.71) -> 18 mm; held to
// 16 mm it gives 2443 N/mm, while the flange itself carries 0.9 x 345 x 18
// = 5589. Below, 10^6 / 394 = 2538 asks 17 mm of the 25 the flange takes.
TEST_F(SpliceDesignLimitsTest, AMetricButtPlateFilletIsHeldToTheFlangeLessTwoMillimetres) {
    Restart("LRFD", "Metric");
    AiscEdition = "AISC13";
    DesignMode = "Design";
    Section(TColumn, "W360X134", "A992", 345, 450);
    Section(BColumn, "W360X216", "A992", 345, 450);
    ColSpliceData& s = ColSplice;
    s.SpliceType = "Butt Plate";
    s.UCButtWeldType = s.LCButtWeldType = "Fillet";
    s.Material = "A36M";
    s.Fy = 250;
    s.Fu = 400;
    s.Tension = 2000000;
    s.Cmin = 0;
    Column.p = 0;
    Column.M = 0;
    Column.V = 0;
    const std::vector<std::string> lines = Run();
    EXPECT_FLOAT_EQ(s.UCButtWeldSize, 16);
    EXPECT_FLOAT_EQ(s.LCButtWeldSize, 17);
    EXPECT_TRUE(HasLine(lines, "Maximum Weld Size = 16 >_ 16 mm   (OK)"));
    EXPECT_TRUE(HasLine(lines, "Maximum Weld Size = 25 >_ 17 mm   (OK)"));
    EXPECT_EQ(NGLines(lines),
              (std::vector<std::string>{
                  "= 2443 << 2717  N/mm (NG) ",
                  "No fillet size carries it: the largest, 16 mm, gives 2443  N/mm (NG) "}));
}
