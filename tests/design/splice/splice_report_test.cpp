// The moments of inertia at the end of the column splice report.
#include "design/splice/splice_report.h"
#include "tests/design/shear/design_fixture.h"

#include "records/globals.h"
#include "records/splice_records.h"

#include <gtest/gtest.h>

namespace {

using namespace design_test;

class SpliceInertiaTest : public DesignTest {
  protected:
    void SetUp() override {
        DesignTest::SetUp();
        Section(TColumn, "W14X90", "A992", 50, 65);
        Section(BColumn, "W14X145", "A992", 50, 65);
        ColSplice.FlPLWidth = 9;
        ColSplice.FlPLThickness = 1;
    }
};

// Case A: 143 x 14.0 / 2 = 1001, 232 x 14.8 / 2 = 1717, and the two
// 9 x 1 plates outside 14.8: 9 x (16.8^3 - 14.8^3) / 12 = 1125.
TEST_F(SpliceInertiaTest, CaseALines) {
    ColSplice.SpliceType = "Flange Plates";
    const std::vector<std::string> lines = LinesOf(ReportOf([] { SpliceMomentOfInertia(); }));
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[1], "3Moment of Inertia: ");
    EXPECT_EQ(lines[4], "Top Column = 1001 in^4 ");
    EXPECT_EQ(lines[5], "Bottom Column = 1717 in^4 ");
    EXPECT_EQ(lines[6], "Splice = 1125 in^4 ");
    EXPECT_EQ(Report().HeadingList.ListCount(), 1); // no heading of its own
}

TEST_F(SpliceInertiaTest, ByKind) {
    struct Case {
        const char* kind;
        void (*set)();
        float inertia;
    };
    const Case cases[] = {
        {"Flange Plates", [] {}, 1124.9f},
        // + 2 x 0.375 x 10^3 / 12 = 62.5.
        {"Flange And Web Plates",
         [] {
             ColSplice.WPLThickness = 0.375f;
             ColSplice.WPLWidth = 10;
         },
         1187.4f},
        // Upper CJP: 14.5 x (14.0^3 - 12.58^3) / 12 = 14.5 x 753.1 / 12 = 910.0;
        // lower fillet 5/16: 15.5 x (15.425^3 - 14.8^3) / 12 = 15.5 x 428.3 / 12
        // = 553.2, the smaller.
        {"Butt Plate",
         [] {
             ColSplice.UCButtWeldType = "CJP";
             ColSplice.LCButtWeldType = "Fillet";
             ColSplice.LCButtWeldSize = 0.3125f;
         },
         553.2f},
        // CJP flanges: a = 0.71 over h = 12.58, 910.0 as above; temporary
        // channels, CJP web: 0.44 x 12.58^3 / 12 = 73.0.
        {"Directly Welded",
         [] {
             ColSplice.DWFlangeWeldType = "CJP";
             ColSplice.ChannelUse = "Temporary";
             ColSplice.DWWebWeldType = "CJP";
         },
         983.0f},
        {"Unknown", [] {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        ColSplice.SpliceType = c.kind;
        c.set();
        EXPECT_NEAR(SpliceInertia(), c.inertia, c.inertia * 0.005f + 1e-3f);
    }
}

} // namespace
