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

} // namespace
