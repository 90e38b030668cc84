// The splice's standard plate and weld minimums and the block shear of one of
// its bolted parts.
#include "design/splice/splice_tables.h"
#include "tests/design/shear/design_fixture.h"

#include "kernel/globals.h"
#include "kernel/helpers.h"
#include "records/globals.h"
#include "records/splice_records.h"

#include <gtest/gtest.h>

namespace {

using namespace design_test;

class SpliceTablesTest : public DesignTest {
  protected:
    /// The section positions read the table the program start connects.
    void SetUp() override {
        DesignTest::SetUp();
        ConnectIShapeTable([]() -> int16_t { return nIShapes; },
                           [](int16_t i) -> std::string_view { return IShapes[i].Name; });
    }
    void TearDown() override {
        ConnectIShapeTable(nullptr, nullptr);
        DesignTest::TearDown();
    }
};

/// Columns with only the depth and area the size groups read.
void Columns(float dU, float AU, float dL, float AL) {
    TColumn.d = dU;
    TColumn.A = AU;
    BColumn.d = dL;
    BColumn.A = AL;
}

TEST_F(SpliceTablesTest, MinimumPlateThicknessAndWeldsBySizeGroup) {
    struct Case {
        const char* name;
        const char* units;
        const char* combination;
        float dU, AU, dL, AL;
        float thickness, horiz, vert; // horiz, vert -1: left as they were
    };
    const Case cases[] = {
        // Fails 14.0 / 26.5 and 13.7 / 12.6 on depth, lands in 13.1 / 35.3.
        {"LateRowCatchesShallowHeavy", "US", "AllBolted", 13.1f, 35.3f, 10, 10, 0.625f, -1, -1},
        {"ExactlyAtRowFour", "US", "AllBolted", 14.0f, 26.5f, 10, 10, 0.375f, -1, -1},
        {"ExactlyAtRowOne", "US", "AllBolted", 19.0f, 134.0f, 10, 10, 0.75f, -1, -1},
        // W14X145 (14.8, 42.7) exactly at row 3.
        {"W14X145AtRowThree", "US", "AllBolted", 14.0f, 26.5f, 14.8f, 42.7f, 0.5f, -1, -1},
        {"JustBelowRowThreeArea", "US", "AllBolted", 14.8f, 42.69f, 10, 10, 0.375f, -1, -1},
        {"LightOverHeavyTakesHeavy", "US", "AllBolted", 8, 10, 19.0f, 134.0f, 0.75f, -1, -1},
        {"BoltedOtherwise", "US", "AllBolted", 8, 5, 8, 5, 0.375f, -1, -1},
        // W14X90 (14.0, 26.5) welded: row 4.
        {"W14X90Welded", "US", "AllWelded", 14.0f, 26.5f, 10, 10, 0.375f, 4, 6},
        {"WeldedRowOne", "US", "LCWeldedUCBolted", 19.0f, 134.0f, 10, 10, 0.625f, 5, 7},
        {"WeldedRowSix", "US", "UCWeldedLCBolted", 13.7f, 12.6f, 10, 10, 0.3125f, 2, 5},
        {"WeldedRowSeven", "US", "AllWelded", 13.1f, 35.3f, 10, 10, 0.5f, 3, 6},
        {"WeldedOtherwise", "US", "AllWelded", 6, 5, 6, 5, 0.3125f, 2, 4},
        // 5/8 x 25 = 15.625 mm up to 16 mm; 5 and 7 in. x 25.
        {"MetricWeldedRowOne", "Metric", "AllWelded", 475, 83750, 250, 9000, 16, 125, 175},
        // 3/8 x 25 = 9.375 mm up to 10 mm.
        {"MetricBoltedRowFour", "Metric", "AllBolted", 350, 16562.5f, 250, 9000, 10, -1, -1},
        {"MetricBoltedRowOne", "Metric", "AllBolted", 475, 83750, 250, 9000, 19, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Use("LRFD", c.units);
        Columns(c.dU, c.AU, c.dL, c.AL);
        float horiz = -1, vert = -1, t = 0;
        ColSpliceMinPLThickness(c.combination, horiz, vert, t);
        EXPECT_FLOAT_EQ(t, c.thickness);
        EXPECT_FLOAT_EQ(horiz, c.horiz);
        EXPECT_FLOAT_EQ(vert, c.vert);
    }
}

TEST_F(SpliceTablesTest, UnknownCombinationOnlyRoundsTheThickness) {
    Columns(19, 134, 19, 134);
    float horiz = 9, vert = 9, t = 0.3f;
    ColSpliceMinPLThickness("Bolted", horiz, vert, t);
    EXPECT_FLOAT_EQ(t, 0.3125f);
    EXPECT_FLOAT_EQ(horiz, 9);
    EXPECT_FLOAT_EQ(vert, 9);
}

TEST_F(SpliceTablesTest, MinimumPJPThroatByThinnerPart) {
    struct Case {
        const char* units;
        float t1, t2, throat;
    };
    const Case cases[] = {
        {"US", 0.5f, 1.0f, 0.1875f},
        {"US", 1.0f, 0.5f, 0.1875f},
        // 1/8 from the table, then capped by the 0.1 in. part.
        {"US", 0.1f, 2.0f, 0.1f},
        {"US", 0.25f, 1.0f, 0.125f},
        {"US", 0.2501f, 1.0f, 0.1875f},
        {"US", 0.75f, 2.0f, 0.25f},
        {"US", 1.5f, 2.0f, 0.3125f},
        {"US", 2.25f, 3.0f, 0.375f},
        {"US", 6.0f, 7.0f, 0.5f},
        {"US", 6.5f, 7.0f, 0.625f},
        {"Metric", 150, 200, 13},
        {"Metric", 151, 200, 16},
        {"Metric", 6, 20, 3},
        {"Metric", 13, 20, 5},
        {"Metric", 2, 20, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.units) + " " + std::to_string(c.t1));
        Units = c.units;
        EXPECT_FLOAT_EQ(MinimumPJPSize(c.t1, c.t2), c.throat);
    }
}

TEST_F(SpliceTablesTest, MinimumWeldLengthBySectionPosition) {
    struct Case {
        const char* upper;
        const char* lower;
        const char* upperWords;
        const char* lowerWords;
        float horiz, vert; // -1: left as it was
    };
    const Case cases[] = {
        {"W14X90", "W14X145", "Welded", "Welded", 4, 6},
        {"W14X426", "W14X145", "Welded", "Bolted", 4, 6},
        {"W8X24", "W14X145", "Welded", "Bolted", 2, 4},
        {"W8X67", "W14X145", "Welded", "Bolted", 2, 5},
        {"W14X82", "W14X145", "Welded", "Bolted", 3, 6},
        // Both welded: the lighter (lower position) of the two.
        {"W14X455", "W10X49", "Welded", "Welded", 3, 6},
        {"W14X90", "W14X500", "Bolted", "Welded", 5, 7},
        {"W14X455", "W14X90", "Welded", "Bolted", 5, 7},
        // The lower column's name when only it is welded.
        {"W14X90", "W8X24", "Bolted", "Welded", 2, 4},
        // Outside every range: W8X18 lies below W8X24.
        {"W8X18", "W14X90", "Welded", "Bolted", -1, -1},
        {"NotASection", "W14X90", "Welded", "Bolted", -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.upper) + " over " + c.lower);
        TColumn.Name = c.upper;
        BColumn.Name = c.lower;
        ColSplice.UpperBoltedWelded = c.upperWords;
        ColSplice.LowerBoltedWelded = c.lowerWords;
        float horiz = -1, vert = -1;
        MinimumWeldLength(horiz, vert);
        EXPECT_FLOAT_EQ(horiz, c.horiz);
        EXPECT_FLOAT_EQ(vert, c.vert);
    }
}

// A path with both shear terms apart: 0.6 x 58 x 14 + 58 x 3.5 = 690.2 and
// 0.6 x 36 x 20 + 58 x 3.5 = 635 (LRFD), so 0.75 x 635 x 0.5 = 238.1 kips.
const SpliceBlockShearPath kPath{20, 14, 5, 3.5f};

TEST_F(SpliceTablesTest, BlockShearSilentWithTheReportOff) {
    ReportOn = 0;
    OpenReportFile();
    const float strength = ColumnSpliceBlockShear(kPath, 0.5f, 36, 58, 0);
    platform::Close(kReportChannel);
    EXPECT_NEAR(strength, 238.125f, 0.01f);
    EXPECT_EQ(ReadBytes(ReportFilePath()), "");
    // The gross tension length does not enter.
    SpliceBlockShearPath wider = kPath;
    wider.Lgt = 50;
    EXPECT_FLOAT_EQ(ColumnSpliceBlockShear(wider, 0.5f, 36, 58, 0), strength);
    // Without a tension plane only the shear terms: 0.75 x Min(487.2, 432) x 0.5 = 162.
    SpliceBlockShearPath noTension = kPath;
    noTension.Lnt = 0;
    EXPECT_NEAR(ColumnSpliceBlockShear(noTension, 0.5f, 36, 58, 0), 162.0f, 0.01f);
}

TEST_F(SpliceTablesTest, BlockShearLinesWithVerdictOnlyForADemand) {
    const auto lines = [](float demand) {
        return LinesOf(ReportOf([demand] { ColumnSpliceBlockShear(kPath, 0.5f, 36, 58, demand); }));
    };
    const std::vector<std::string> noDemand = lines(0);
    ASSERT_EQ(noDemand.size(), 2u);
    EXPECT_NE(noDemand[0].find("Min((0.6 * Fu * Lnv + Ubs * Fu * Lnt)"), std::string::npos);
    const std::vector<std::string> held = lines(200);
    ASSERT_EQ(held.size(), 3u);
    EXPECT_EQ(held[2], "= 238.1 >_ 200 kips (OK) ");
    const std::vector<std::string> short_ = lines(300);
    ASSERT_EQ(short_.size(), 3u);
    EXPECT_EQ(short_[2], "= 238.1 << 300 kips (NG) ");
}

} // namespace
