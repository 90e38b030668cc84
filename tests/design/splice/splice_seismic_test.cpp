// The seismic flange forces of the splice and the web splice's design shear.
#include "design/splice/splice_seismic.h"
#include "tests/design/shear/design_fixture.h"

#include "records/design_side_state.h"
#include "records/globals.h"
#include "records/splice_records.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace design_test;

class SpliceSeismicTest : public DesignTest {
  protected:
    void SetUp() override {
        DesignTest::SetUp();
        Section(TColumn, "W14X90", "A992", 50, 65);
        Section(BColumn, "W14X145", "A992", 50, 65);
        Column.V = 40;
        ColSplice.Cmin = 400;
    }
};

// 0.5 x 1.1 x 50 x 0.71 x 14.5 = 283.1 (the W14X90 flange; the W14X145's
// 1.09 x 15.5 is larger). SMF: Min(50 x 157, 1.5 x 50 x 143) / (14.0 - 0.71)
// = 7850 / 13.29 = 590.7 and 13000 / 13.71 = 948.2 below.
TEST_F(SpliceSeismicTest, FlangeForcesOfTheWeakerColumn) {
    ColSplice.UseSeismic = -1;
    ColSplice.SMFraming = -1;
    SpliceSeismicForces();
    EXPECT_NEAR(SeismicSpliceForce, 283.1f, 283.1f * 0.005f);
    EXPECT_NEAR(SmfSpliceFlangeForce, 590.7f, 590.7f * 0.005f);

    ColSplice.SMFraming = 0;
    SpliceSeismicForces();
    EXPECT_NEAR(SeismicSpliceForce, 283.1f, 283.1f * 0.005f);
    EXPECT_FLOAT_EQ(SmfSpliceFlangeForce, 0);

    // Without seismic loading the forces stay as they were.
    SmfSpliceFlangeForce = 12;
    ColSplice.UseSeismic = 0;
    SpliceSeismicForces();
    EXPECT_FLOAT_EQ(SmfSpliceFlangeForce, 12);
    EXPECT_NEAR(SeismicSpliceForce, 283.1f, 283.1f * 0.005f);
}

TEST_F(SpliceSeismicTest, ColumnsWithoutALeverArmGiveNoForce) {
    ColSplice.UseSeismic = ColSplice.SMFraming = -1;
    TColumn.d = TColumn.tf = 0;
    SpliceSeismicForces();
    EXPECT_TRUE(std::isfinite(SeismicSpliceForce));
    EXPECT_FLOAT_EQ(SmfSpliceFlangeForce, 0);
}

TEST_F(SpliceSeismicTest, WebDesignShear) {
    struct Case {
        const char* name;
        int16_t isVs, seismic, smf;
        float Cmin, shear;
    };
    const Case cases[] = {
        {"WholeShear", -1, 0, 0, 400, 40},
        // 40 - 0.33 x 400 = -92: none.
        {"CompressionRelievesAll", 0, 0, 0, 400, 0},
        // 40 - 0.33 x 60 = 20.2.
        {"CompressionRelievesPart", 0, 0, 0, 60, 20.2f},
        {"SeismicWithoutSmf", 0, -1, 0, 60, 20.2f},
        {"SmfTakesTheRequiredShear", -1, -1, -1, 400, 75},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ColSplice.WebShearIsVs = c.isVs;
        ColSplice.UseSeismic = c.seismic;
        ColSplice.SMFraming = c.smf;
        ColSplice.Cmin = c.Cmin;
        ColSplice.VReq = 75;
        SpliceWebDesignShear();
        EXPECT_NEAR(ColSplice.DesignShear, c.shear, 1e-3f);
    }
}

} // namespace
