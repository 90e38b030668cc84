// The fillers between the splice plates and the shallower column.
#include "design/splice/splice_fillers.h"
#include "tests/design/shear/design_fixture.h"

#include "records/globals.h"
#include "records/splice_records.h"

#include <gtest/gtest.h>

namespace {

using namespace design_test;

class SpliceFillersTest : public DesignTest {};

TEST_F(SpliceFillersTest, FlangeFillersByBandAndBolting) {
    struct Case {
        const char* name;
        const char* units;
        const char* upperWords;
        const char* lowerWords;
        float lowerD, upperD;
        float upper, lower;
    };
    const Case cases[] = {
        // Equal rounded depths, bolted: 1/8 on the upper flange.
        {"EqualBolted", "US", "Bolted", "Bolted", 14.02f, 14.0f, 0.125f, 0},
        // x = 1: CI(1/2 - 1/8, 8) = 3/8; rHD(4)/8 - 1/8 = 3/8; CI(1/2 - 1/16, 16) = 7/16.
        {"InchBolted", "US", "Bolted", "Bolted", 15, 14, 0.375f, 0},
        {"InchUpperWelded", "US", "Welded", "Bolted", 15, 14, 0.375f, 0},
        {"InchBothWelded", "US", "Welded", "Welded", 15, 14, 0.4375f, 0},
        // x = 3/4: rHD(3)/8 - 1/8 = 1/4; x = 5/8: rHD(2.5) = 2, so 1/8.
        {"ThreeQuartersUpperWelded", "US", "Welded", "Bolted", 14.75f, 14, 0.25f, 0},
        {"FiveEighthsUpperWelded", "US", "Welded", "Bolted", 14.625f, 14, 0.125f, 0},
        // W14X145 under W14X90: 14.78 and 14.02 round to 14.75 and 14.0, x = 3/4.
        {"GoldenCaseA", "US", "Bolted", "Bolted", 14.78f, 14.02f, 0.25f, 0},
        {"GapBolted", "US", "Bolted", "Bolted", 14.5f, 14, 0, 0},
        {"UpperDeeperBolted", "US", "Bolted", "Bolted", 14, 14.25f, 0.25f, 0},
        {"UpperMuchDeeperBolted", "US", "Bolted", "Bolted", 14, 14.5f, 0, 0},
        {"UpperWeldedSmallStep", "US", "Welded", "Bolted", 14.25f, 14, 0.25f, 0},
        {"UpperWeldedEqual", "US", "Welded", "Bolted", 14, 14, 0.125f, 0},
        // Upper 1 in. deeper, upper welded: the lower gets rHD(4)/8 - 1/8.
        {"UpperWeldedUpperDeeper", "US", "Welded", "Bolted", 14, 15, 0, 0.375f},
        {"LowerWeldedEqual", "US", "Bolted", "Welded", 14, 14, 0, 0.125f},
        {"LowerWeldedDeeperInch", "US", "Bolted", "Welded", 15, 14, 0.375f, 0},
        {"BothWeldedEighth", "US", "Welded", "Welded", 14.125f, 14, 0, 0},
        // The two bands the lower welded column needs: 3/16 when the upper is
        // bolted; max(CI(x/2 + 1/16, 16), 0) when both are welded.
        {"LowerWeldedUpperDeeperEighth", "US", "Bolted", "Welded", 14, 14.125f, 0, 0.1875f},
        {"LowerWeldedUpperDeeperQuarter", "US", "Bolted", "Welded", 14, 14.25f, 0, 0.1875f},
        {"BothWeldedEqual", "US", "Welded", "Welded", 14, 14, 0, 0.0625f},
        {"BothWeldedUpperDeeperEighth", "US", "Welded", "Welded", 14, 14.125f, 0, 0},
        {"BothWeldedUpperDeeperQuarter", "US", "Welded", "Welded", 14, 14.25f, 0, 0},
        {"BothWeldedUpperDeeperMore", "US", "Welded", "Welded", 14, 14.5f, 0, 0},
        // Metric: equal bolted 3 mm; 25 mm step CI(12.5 - 3, 8) = 10 mm.
        {"MetricEqualBolted", "Metric", "Bolted", "Bolted", 356, 356, 3, 0},
        {"MetricStepBolted", "Metric", "Bolted", "Bolted", 381, 356, 10, 0},
        // Both welded, equal: CI(0 + 2, 16) = 2 mm.
        {"MetricBothWeldedEqual", "Metric", "Welded", "Welded", 356, 356, 0, 2},
        {"MetricLowerWeldedUpperDeeper", "Metric", "Bolted", "Welded", 356, 360, 0, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Use("LRFD", c.units);
        const SpliceFillerPair f = SpliceFillers(c.upperWords, c.lowerWords, c.lowerD, c.upperD);
        EXPECT_FLOAT_EQ(f.upper, c.upper);
        EXPECT_FLOAT_EQ(f.lower, c.lower);
    }
}

class SpliceFillerPassesTest : public DesignTest {
  protected:
    /// W14X90 over W14X145, as the page leaves the record.
    void SetUp() override {
        DesignTest::SetUp();
        Section(TColumn, "W14X90", "A992", 50, 65);
        Section(BColumn, "W14X145", "A992", 50, 65);
        ColSplice.UpperBoltedWelded = "Bolted";
        ColSplice.LowerBoltedWelded = "Bolted";
        ColSplice.FillerThickUCW = ColSplice.FillerThickLCW = 9;
    }
};

TEST_F(SpliceFillerPassesTest, PassesByKind) {
    // Web pass: tw 0.44 and 0.68 round to 0.5 and 0.625, x = 1/8: bolted 1/8.
    struct Case {
        const char* kind;
        float ucFl, lcFl, ucW, lcW;
    };
    const Case cases[] = {
        {"Flange Plates", 0.25f, 0, 0, 0},
        {"Flange And Web Plates", 0.25f, 0, 0.125f, 0},
        {"Directly Welded", 0, 0, 0.125f, 0},
        {"Butt Plate", 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        ColSplice.SpliceType = c.kind;
        ColSplice.FillerThickUCFl = ColSplice.FillerThickLCFl = 9;
        ColSplice.FillerThickUCW = ColSplice.FillerThickLCW = 9;
        SizeSpliceFillers();
        EXPECT_FLOAT_EQ(ColSplice.FillerThickUCFl, c.ucFl);
        EXPECT_FLOAT_EQ(ColSplice.FillerThickLCFl, c.lcFl);
        EXPECT_FLOAT_EQ(ColSplice.FillerThickUCW, c.ucW);
        EXPECT_FLOAT_EQ(ColSplice.FillerThickLCW, c.lcW);
    }
}

TEST_F(SpliceFillerPassesTest, WebPassWithoutFillerClearsBothWebFillers) {
    // Equal webs both welded: x = 0 in the 0 < x <= 1/8 ... no: both-welded
    // x = 0 gives the lower 1/16 only; take bolted with a 1/2 in. step
    // (1/4 <= x <= 5/8), which gives none on either web.
    BColumn.tw = 1.0f;
    TColumn.tw = 0.5f;
    ColSplice.SpliceType = "Flange And Web Plates";
    SizeSpliceFillers();
    EXPECT_FLOAT_EQ(ColSplice.FillerThickUCFl, 0.25f);
    EXPECT_FLOAT_EQ(ColSplice.FillerThickUCW, 0);
    EXPECT_FLOAT_EQ(ColSplice.FillerThickLCW, 0);
}

TEST_F(SpliceFillerPassesTest, WebFillerExtentsFromThePlates) {
    ColSplice.SpliceType = "Flange And Web Plates";
    ColSplice.UpperBoltedWelded = "Welded";
    ColSplice.WPLWidth = 8;
    ColSplice.WPLTopLength = 0;
    ColSplice.WPLBotLength = 6;
    // Web x = 1/8, upper welded, lower bolted: 0 < x <= 1/4 gives the upper 1/4.
    SizeSpliceFillers();
    EXPECT_FLOAT_EQ(ColSplice.FillerThickUCW, 0.25f);
    EXPECT_FLOAT_EQ(ColSplice.WPLTopLength, 4); // a zero length becomes 4 in.
    // Welded side with a filler of 1/4 or more: plate + 2 in., weld 2 in. less.
    EXPECT_FLOAT_EQ(ColSplice.FillerLengthUCW, 6);
    EXPECT_FLOAT_EQ(ColSplice.FillerWidthUCW, 10);
    EXPECT_FLOAT_EQ(ColSplice.FillerWeldLengthUCW, 4);
    // Bolted side: the plate's own length and width.
    EXPECT_FLOAT_EQ(ColSplice.FillerLengthLCW, 6);
    EXPECT_FLOAT_EQ(ColSplice.FillerWidthLCW, 8);
}

} // namespace
