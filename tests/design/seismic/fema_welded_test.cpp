// The FEMA-350 welded types on one joint: a W24X76 beam of A992 on a W14X132
// column, 30 ft span, 12 ft story, 1.2 k/ft, no concentrated load, the far
// hinge taken as the near one, A36 plates, E70XX, 0.5 in. end offset.
#include "design/seismic/fema_types.h"
#include "design/seismic/fema_values.h"
#include "tests/design/shear/design_fixture.h"

#include "kernel/globals.h"
#include "records/connection_globals.h"
#include "records/globals.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace design_test;

#define FEMA_WELDED_NEAR_PCT(actual, expected, pct)                                                \
    EXPECT_NEAR((actual), (expected), std::fabs(static_cast<double>(expected)) * (pct) / 100.0)

class FemaWeldedTest : public DesignTest {
  protected:
    void SetUp() override {
        DesignTest::SetUp();
        Joint(30, 1.2f);
    }

    /// The joint with span `feet` and uniform load `kipsPerFoot`.
    static void Joint(float feet, float kipsPerFoot) {
        Section(Column, "W14X132", "A992", 50, 65);
        Section(Beam, "W24X76", "A992", 50, 65);
        Beam.EndOffset = 0.5f;
        Fema = FemaData{};
        Fema.L = 12 * feet;
        Fema.H = 144;
        Fema.Wg = kipsPerFoot / 12;
        Fema.Pg = 0;
        Fema.Lp = 0;
        Fema.Shf = -100;
        Framing = "OMF";
        WebPlate = PlateData{};
        WebPlate.Material = "A36";
        WebPlate.Fy = 36;
        WebPlate.Fu = 58;
    }
};

TEST_F(FemaWeldedTest, BoltedWebTakesTheStaticsBetweenTheHinges) {
    WeldedUnreinforcedFlangeBoltedWeb();
    FEMA_WELDED_NEAR_PCT(Fema.Sh, 19.29f, 0.5);
    EXPECT_FLOAT_EQ(Fema.Shf, Fema.Sh);
    FEMA_WELDED_NEAR_PCT(Fema.Cpr, 1.15f, 0.5);
    FEMA_WELDED_NEAR_PCT(Fema.RyBeam, 1.1f, 0.5);
    FEMA_WELDED_NEAR_PCT(Fema.Mpr, 12650, 0.5);
    FEMA_WELDED_NEAR_PCT(fema350::L1, 321.4f, 0.5);
    FEMA_WELDED_NEAR_PCT(fema350::Vp, 94.79f, 0.5);
    FEMA_WELDED_NEAR_PCT(Fema.Mf, 13783, 0.5);
    FEMA_WELDED_NEAR_PCT(Fema.Mc, 14479, 0.5);
    FEMA_WELDED_NEAR_PCT(Fema.Cy, 0.7652f, 0.5);
    FEMA_WELDED_NEAR_PCT(Fema.Myf, 10547, 0.5);
    FEMA_WELDED_NEAR_PCT(fema350::Vg, 17.265f, 0.5);
    FEMA_WELDED_NEAR_PCT(Fema.Vf, 97.10f, 0.5);
    EXPECT_EQ(Fema.MaxBeamDepth, "W36 W920");
    EXPECT_EQ(Fema.MinSpanDepthRatio, 7);
    EXPECT_FLOAT_EQ(Fema.MaxFlangeThickness, 1);
    EXPECT_EQ(Fema.ColumnSections, "W8 W10 W12 W14 W200 W250 W310 W360");
    EXPECT_EQ(WebPlate.BoltedOrWelded, "Bolted");
}

TEST_F(FemaWeldedTest, AFramingTheTypeRefusesKeepsThePreviousRun) {
    struct Case {
        const char* name;
        std::function<void()> routine;
        std::vector<const char*> refused;
    };
    const std::vector<Case> cases{
        {"WUF-B", WeldedUnreinforcedFlangeBoltedWeb, {"SMF", "IMF", ""}},
        {"WUF-W", WeldedUnreinforcedFlangeWeldedWeb, {"IMF", ""}},
        {"FF", FreeFlangeConnection, {"IMF"}},
        {"RBS", ReducedBeamSectionConnection, {"IMF"}},
        {"WFP", WeldedFlangePlateConnection, {"IMF"}},
    };
    for (const Case& c : cases) {
        for (const char* framing : c.refused) {
            Joint(30, 1.2f);
            c.routine();
            const FemaData before = Fema;
            const float mf = fema350::Mf;
            const PlateData tab = WebPlate;
            Fema.L = 15 * 12; // a change a run would show
            Framing = framing;
            c.routine();
            Fema.L = before.L;
            EXPECT_EQ(Fema, before) << c.name << " " << framing;
            EXPECT_EQ(fema350::Mf, mf) << c.name << " " << framing;
            EXPECT_EQ(WebPlate, tab) << c.name << " " << framing;
        }
    }
}

TEST_F(FemaWeldedTest, WeldedWebSizesItsTabAndLeavesNoFaceShear) {
    fema350::Vg = 123;
    WeldedUnreinforcedFlangeWeldedWeb();
    EXPECT_EQ(Fema.Myf, 0);
    EXPECT_EQ(Fema.Vf, 0);
    FEMA_WELDED_NEAR_PCT(Fema.Mc, 14479, 0.5);
    FEMA_WELDED_NEAR_PCT(fema350::Mf, 13783, 0.5);
    EXPECT_EQ(fema350::Vg, 123) << "the welded web computes no gravity shear";
    EXPECT_EQ(WebPlate.BoltedOrWelded, "Welded");
    EXPECT_FLOAT_EQ(WebPlate.Thickness, 0.5f);
    EXPECT_FLOAT_EQ(WebPlate.Width, 5.0f);
    EXPECT_FLOAT_EQ(WebPlate.Length, 20.75f);
    EXPECT_FLOAT_EQ(WebPlate.BeamWeld, 7.0f / 16);
    EXPECT_EQ(WebPlate.SupportWeld, 0);
    EXPECT_EQ(Fema.MinSpanDepthRatio, 5);
    EXPECT_EQ(Fema.ColumnSections, "ALL");
    Framing = "SMF";
    WeldedUnreinforcedFlangeWeldedWeb();
    EXPECT_EQ(Fema.MinSpanDepthRatio, 7);
    EXPECT_EQ(Fema.ColumnSections, "W12 W14 W310 W360");
}

TEST_F(FemaWeldedTest, WeldedWebTabInMetricTakesWholeMillimetreFractions) {
    Restart("LRFD", "Metric");
    // A metric beam of the same proportions: the tab length formula with
    // 19, 10 and 3 mm for 12/16, 6/16 and 2/16 in.
    Beam = MemberData{};
    Column = MemberData{};
    Beam.d = 600;
    Beam.tf = 20;
    Beam.tw = 11;
    Beam.BF = 230;
    Beam.Fy = 345;
    Beam.Fu = 450;
    Beam.Sx = 2.9e6f;
    Beam.Zx = 3.3e6f;
    Beam.EndOffset = 13;
    Column.d = 370;
    Column.Fy = 345;
    Fema = FemaData{};
    Fema.L = 9000;
    Fema.Wg = 20;
    Fema.Shf = -100;
    Framing = "OMF";
    WeldedUnreinforcedFlangeWeldedWeb();
    // 600 - 2 (20 + 19 + 10) + 2 x 3 = 508; 13 + 60 + 10 + 50 = 133.
    EXPECT_FLOAT_EQ(WebPlate.Length, 508);
    EXPECT_FLOAT_EQ(WebPlate.Width, 133);
    EXPECT_FLOAT_EQ(WebPlate.Thickness, 11);
    EXPECT_FLOAT_EQ(WebPlate.BeamWeld, 9) << "11 mm less the 2 mm of a sixteenth";
    EXPECT_FLOAT_EQ(Fema.MaxFlangeThickness, 38);
}

TEST_F(FemaWeldedTest, FreeFlangeSizesItsTabForShearAndTension) {
    FreeFlangeConnection();
    FEMA_WELDED_NEAR_PCT(Fema.Vf, 97.10f, 0.5);
    EXPECT_FLOAT_EQ(Beam.V, Fema.Vf);
    EXPECT_EQ(Fema.Myf, 0);
    EXPECT_EQ(WebPlate.BoltedOrWelded, "Welded");
    FEMA_WELDED_NEAR_PCT(WebPlate.Length, 18.54f, 0.5);
    FEMA_WELDED_NEAR_PCT(WebPlate.Width, 7.48f, 0.5);
    // C of the trapezoid 0.673, C1 1: w = 97.10 / (16 x 0.673 x 18.54),
    // kept unrounded.
    FEMA_WELDED_NEAR_PCT(WebPlate.BeamWeld, 0.486f, 1.0);
    EXPECT_NE(WebPlate.BeamWeld * 16, std::round(WebPlate.BeamWeld * 16));
    // Plt5 1.3751 governs; 1.5 in. the next standard plate.
    EXPECT_FLOAT_EQ(WebPlate.Thickness, 1.5f);
    EXPECT_EQ(WebPlate.SupportWeldType, "FP");
    EXPECT_EQ(WebPlate.SupportWeld, 0);
    EXPECT_FLOAT_EQ(Fema.MaxFlangeThickness, 1.25f);
    // SMF takes the same Cpr formula (the free flange report does too).
    Framing = "SMF";
    FreeFlangeConnection();
    FEMA_WELDED_NEAR_PCT(Fema.Cpr, 1.15f, 0.5);
    EXPECT_EQ(Fema.MaxBeamDepth, "W30 W760");
    EXPECT_FLOAT_EQ(Fema.MaxFlangeThickness, 0.75f);
}

TEST_F(FemaWeldedTest, ReducedSectionCutGrowsUntilTheFaceMomentFits) {
    struct Case {
        float feet, load, c, mf;
    };
    // 30 ft: 10093 < Ry Zx Fy 11000 at once; 15 ft: two passes; a heavy
    // 12 k/ft on 15 ft: five passes, past 0.25 bf (2.2475).
    const Case cases[] = {
        {30, 1.2f, 1.8125f, 10093},
        {15, 1.2f, 1.9375f, 10760},
        {15, 12, 2.3125f, 0},
    };
    for (const Case& c : cases) {
        Joint(c.feet, c.load);
        ReducedBeamSectionConnection();
        EXPECT_FLOAT_EQ(Fema.FlangeReduction, c.c) << c.feet << " ft " << c.load;
        if (c.mf > 0) {
            FEMA_WELDED_NEAR_PCT(Fema.Mf, c.mf, 0.5) << c.feet << " ft " << c.load;
        }
        EXPECT_EQ(Fema.Myf, 0);
        EXPECT_FLOAT_EQ(Fema.Cpr, 1.15f);
        EXPECT_FLOAT_EQ(fema350::Ze, Beam.Zx - 2 * c.c * Beam.tf * (Beam.d - Beam.tf));
    }
    Joint(30, 1.2f);
    ReducedBeamSectionConnection();
    FEMA_WELDED_NEAR_PCT(Fema.Cy, 0.7336f, 0.5);
    EXPECT_FLOAT_EQ(Fema.MaxFlangeThickness, 1.75f);
    EXPECT_GT(Fema.Vf, 0);
}

TEST_F(FemaWeldedTest, FlangePlateGrowsUntilItsWeldFits) {
    WeldedFlangePlateConnection();
    EXPECT_FLOAT_EQ(fema350::PlateLength, 12.25f);
    EXPECT_FLOAT_EQ(TopPlate.Length, 12.25f);
    FEMA_WELDED_NEAR_PCT(fema350::PlateWidth, 11.65f, 0.5);
    EXPECT_FLOAT_EQ(TopPlate.Width, 11.75f);
    EXPECT_FLOAT_EQ(TopPlate.Thickness, 1.25f);
    EXPECT_FLOAT_EQ(TopPlate.BeamWeld, 0.625f);
    EXPECT_EQ(TopPlate.BoltedOrWelded, "Welded");
    EXPECT_FLOAT_EQ(Beam.tpTop, 1.25f);
    EXPECT_FLOAT_EQ(Beam.tpBot, 1.25f);
    EXPECT_FLOAT_EQ(WebPlate.Length, 20);
    EXPECT_FLOAT_EQ(WebPlate.Width, 4.5f);
    EXPECT_FLOAT_EQ(WebPlate.Thickness, 0.5f);
    EXPECT_FLOAT_EQ(WebPlate.BeamWeld, 7.0f / 16);
    EXPECT_EQ(Fema.Vf, 0);
    EXPECT_GT(Fema.Myf, 0);
    EXPECT_FLOAT_EQ(fema350::Lpl, 12.25f);
}

TEST_F(FemaWeldedTest, FlangePlateStopsAtAQuarterOfTheSpan) {
    // A short span with a heavy load: no weld fits before L / 4.
    Joint(8, 60);
    WeldedFlangePlateConnection();
    EXPECT_GE(fema350::PlateLength, Fema.L / 4);
    EXPECT_LT(fema350::PlateLength, Fema.L / 4 + 0.25f);
}

TEST_F(FemaWeldedTest, SpansWithoutRoomForTheHingesLeaveThePreviousResults) {
    const std::vector<std::function<void()>> routines{
        WeldedUnreinforcedFlangeBoltedWeb, WeldedUnreinforcedFlangeWeldedWeb, FreeFlangeConnection,
        ReducedBeamSectionConnection, WeldedFlangePlateConnection};
    // 3 ft: L1 below 0; 1 ft: not above the column depth either.
    for (float feet : {3.0f, 1.0f}) {
        for (std::size_t i = 0; i < routines.size(); ++i) {
            Joint(30, 1.2f);
            routines[i]();
            const FemaData before = Fema;
            Fema.L = 12 * feet;
            routines[i]();
            EXPECT_FLOAT_EQ(Fema.Mf, before.Mf) << i << " " << feet;
            EXPECT_FLOAT_EQ(Fema.Vf, before.Vf) << i << " " << feet;
            EXPECT_TRUE(std::isfinite(Fema.Mc) && std::isfinite(Fema.Cy)) << i;
        }
    }
}

} // namespace
