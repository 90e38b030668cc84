// The gusset thickness design: the W-brace trial loop and its criteria, the
// lapped way's weld passes and Whitmore trials, rounding and the gussets of
// one plate, the weld coupling through the hooks, bad input and the report.
#include "brace/gusset/gusset_thickness.h"

#include "brace/gusset/gusset_checks.h"
#include "brace/gusset/interface_hooks.h"
#include "brace/gusset/whitmore.h"
#include "brace/records/bolt_rows.h"
#include "brace/records/brace_end_state.h"
#include "brace/records/connectors.h"
#include "brace/records/electrode.h"
#include "brace/records/file_rows.h"
#include "gusset_fixture.h"

#include <cmath>
#include <functional>
#include <limits>
#include <string>

namespace gusset_thickness_test {

using brace_gusset_test::GussetTest;
using kestrum_test::ExpectGolden;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

/// A W12X53 brace 3 with claw angles only: 7/8 in. A325 in 15/16
/// in. holes, e 1.5, s 3, 3 bolts a flange, claw reach 4 (g 2.5), on an A36
/// gusset; T 250, C 200, flange tension 125. The gusset outline puts the
/// Whitmore section inside the gusset; no beam on the brace's side.
class WBraceGusset : public GussetTest {
  protected:
    void SetUp() override {
        GussetTest::SetUp();
        Joint();
    }

    /// The joint of the fixture, again for each case of a table.
    static void Joint() {
        for (int b : {1, 2})
            brace::MemberSection[b].Name.clear();
        brace::ElectrodeStrength = 70;
        brace::ElasticModulus = 29000;
        brace::GussetThicknessSpecified[3] = 0;
        brace::member[3].Angle = 45;
        brace::MemberSection[3].Name = "W12X53";
        brace::MemberSection[3].d = 12.1f;
        brace::MemberSection[3].tw = 0.345f;
        brace::SectionType[3] = 0;
        brace::BraceEndConnection[3] = "Bolted";
        brace::ClawAnglesOn[3] = -1;
        for (int record : {9, 11}) {
            brace::BoltRecord& b = brace::ConnectionBolts[record];
            b.Count = 3;
            b.Diameter = 0.875f;
            b.HoleType = "STD ";
            b.SpacingLong = 3;
            b.EdgeLongGusset = 1.5f;
        }
        brace::ClawAngleData[3].ShortLeg = 4;
        brace::ClawAngleData[3].LongLeg = 4;
        brace::ClawAngleData[3].OslLeg = 4;
        brace::GussetRecord& g = brace::GussetData[3];
        g.Fy = 36;
        g.Fu = 58;
        g.ClawHoleAlong = g.ClawHoleAcross = 0.9375f;
        g.BraceGap = 0.5f;
        g.Thickness = 0.375f;
        Forces(250, 200);
        brace::MemberForces[3].FlangeTension = 125;
    }

    static void Forces(float T, float C) {
        brace::MemberForces[3].Tension = T;
        brace::MemberForces[3].Compression = C;
    }

    /// A beam on the brace's side, welded to the gusset; the weld design the
    /// hook stands for keeps a typed 3/16 in. weld, needs 0.30 in. and
    /// develops half the gusset thickness (or what `useful` gives).
    static void WeldedToBeam(std::function<float(float)> useful) {
        brace::MemberSection[1].Name = "W18X50";
        brace::member[1].Section = "W18X50";
        brace::MemberSection[1].tw = 0.355f;
        brace::BeamConnectionType[3] = "Direct Welding";
        brace::WeldedToBasePlate[3] = -1;
        brace::GussetBeamWeldSpecified[3] = -1;
        brace::GussetData[3].BeamSide = 20;
        brace::GussetData[3].BeamWeld = 0.1875f;
        brace::DesignGussettoBeamHook = [useful](int&, float& t, float&, float&, float& wmax, bool&,
                                                 float& wreq) {
            wmax = useful(t);
            wreq = 0.30f;
        };
    }
};

TEST_F(WBraceGusset, TrialsUntilTheBearingPassesThenTheStoredPlate) {
    // 473.06 t in tension: 3/8, 7/16 and 1/2 fall short of 250, 9/16 carries
    // 266.1 kips and is stored as 5/8.
    EXPECT_FLOAT_EQ(brace::DesignGussetThickness(3), 0.625f);
    EXPECT_FLOAT_EQ(brace::GussetData[3].Thickness, 0.625f);
    const brace::WhitmoreSection w = brace::WhitmoreSetUp(3);
    EXPECT_NEAR(w.Lw, 24.03f, 0.01f);
    EXPECT_NEAR(brace::WhitmoreAtThickness(3, w, 1).Ry, 778.5f, 0.1f);
}

TEST_F(WBraceGusset, WhereTheLoopStopsAndWhatIsStored) {
    const struct {
        const char* name;
        float T;
        float stored;
    } cases[] = {
        {"7/16 in. stored as 1/2", 200, 0.5f},
        {"1 1/16 in. stored as 1 1/4", 480, 1.25f},
        {"only the start value", 100, 0.375f},
        {"no trial up to 4 in.: 3 in.", 5000, 3},
        {"a force that is not a number: 3 in.", kNaN, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        brace::GussetData[3].Thickness = 0.375f;
        Forces(c.T, 0);
        brace::MemberForces[3].FlangeTension = 0;
        EXPECT_FLOAT_EQ(brace::DesignGussetThickness(3), c.stored);
    }
}

TEST_F(WBraceGusset, RoundingTable) {
    const struct {
        const char* units;
        float t, stored;
    } cases[] = {
        {"US", 0.375f, 0.375f}, {"US", 0.4375f, 0.5f}, {"US", 0.5625f, 0.625f},
        {"US", 1.0625f, 1.25f}, {"US", 2.9f, 3},       {"US", 3.1f, 3.25f},
        {"US", 4.0625f, 3},     {"US", kNaN, 3},       {"Metric", 10, 10},
        {"Metric", 11.2f, 12},  {"Metric", 101, 75},   {"Metric", 14, 14},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.units) + " " + std::to_string(c.t));
        Use("LRFD", c.units);
        EXPECT_FLOAT_EQ(brace::GussetThicknessRounded(c.t), c.stored);
    }
}

TEST_F(WBraceGusset, MetricTrialsStepTwoMillimetres) {
    Use("LRFD", "Metric");
    brace::MemberSection[3].d = 307;
    for (int record : {9, 11}) {
        brace::BoltRecord& b = brace::ConnectionBolts[record];
        b.Diameter = 22;
        b.SpacingLong = 75;
        b.EdgeLongGusset = 38;
    }
    brace::ClawAngleData[3].ShortLeg = brace::ClawAngleData[3].LongLeg = 102;
    brace::ClawAngleData[3].OslLeg = 102;
    brace::GussetRecord& g = brace::GussetData[3];
    g.Fy = 250;
    g.Fu = 400;
    g.ClawHoleAlong = g.ClawHoleAcross = 24;
    g.Thickness = 10;
    const float perMm = brace::WBraceGussetCapacitiesOf(3).clawTension;
    brace::MemberForces[3].FlangeTension = 0;
    const struct {
        float thicknessCarrying;
        float stored;
    } cases[] = {{9.5f, 10}, {11, 12}, {13, 14}};
    for (const auto& c : cases) {
        Forces(perMm * c.thicknessCarrying, 0);
        g.Thickness = 10;
        EXPECT_FLOAT_EQ(brace::DesignGussetThickness(3), c.stored) << c.thicknessCarrying;
    }
}

TEST_F(WBraceGusset, TypedThicknessRunsOnceAndYieldsOnlyToAThickerPartner) {
    brace::GussetThicknessSpecified[3] = -1;
    brace::GussetData[3].Thickness = 0.5f;
    EXPECT_FLOAT_EQ(brace::DesignGussetThickness(3), 0.5f);
    // Values applied in the design-edit mode hold the same way.
    brace::GussetThicknessSpecified[3] = 0;
    brace::DesignEditFlag[3].value = platform::VariantBoolean{true};
    EXPECT_FLOAT_EQ(brace::DesignGussetThickness(3), 0.5f);
    brace::DesignEditFlag[3].value = platform::VariantBoolean{false};
    EXPECT_FLOAT_EQ(brace::DesignGussetThickness(3), 0.625f);
    brace::GussetThicknessSpecified[3] = -1;
    brace::GussetData[3].Thickness = 0.5f;
    // The shared plate's other gusset is thicker: both take it.
    brace::SharedColumnGusset[3] = -1;
    brace::GussetData[4].Thickness = 0.75f;
    EXPECT_FLOAT_EQ(brace::DesignGussetThickness(3), 0.75f);
    EXPECT_FLOAT_EQ(brace::GussetData[4].Thickness, 0.75f);
}

TEST_F(WBraceGusset, PartnersOfOnePlateEndEqual) {
    const struct {
        const char* name;
        int16_t config, shared;
        int partner;
        float partnerT, stored;
    } cases[] = {
        {"column side, partner thinner", 0, -1, 4, 0.375f, 0.625f},
        {"column side, partner thicker", 0, -1, 4, 0.875f, 0.875f},
        {"V braces across the beam", 1, 0, 5, 0.875f, 0.875f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        brace::JointConfiguration = c.config;
        brace::SharedColumnGusset[3] = c.shared;
        brace::GussetData[3].Thickness = 0.375f;
        brace::GussetData[c.partner].Thickness = c.partnerT;
        EXPECT_FLOAT_EQ(brace::DesignGussetThickness(3), c.stored);
        EXPECT_FLOAT_EQ(brace::GussetData[c.partner].Thickness, c.stored);
    }
}

TEST_F(WBraceGusset, TypedWeldShortfallDoesNotDriveTheLoopToItsBound) {
    // The typed 3/16 in. weld never reaches 0.30 in. whatever the plate; the
    // gusset needs 0.6 in. to develop 0.30 in., the bearing 9/16 in.
    WeldedToBeam([](float t) { return 0.5f * t; });
    EXPECT_FLOAT_EQ(brace::DesignGussetThickness(3), 0.625f);
    EXPECT_FLOAT_EQ(brace::GussetData[3].BeamWeld, 0.1875f);
    // A gusset that develops 0.30 in. only at 1 in. is sized by the weld.
    WeldedToBeam([](float t) { return 0.3f * t; });
    brace::GussetData[3].Thickness = 0.375f;
    EXPECT_FLOAT_EQ(brace::DesignGussetThickness(3), 1.0f);
}

TEST_F(WBraceGusset, WeldDesignWithoutUsefulSizeRaisesNothingAndEnds) {
    for (float useful : {0.0f, kNaN}) {
        SCOPED_TRACE(useful);
        WeldedToBeam([useful](float) { return useful; });
        brace::GussetData[3].Thickness = 0.375f;
        const float t = brace::DesignGussetThickness(3);
        EXPECT_TRUE(std::isfinite(t));
        EXPECT_FLOAT_EQ(t, 3);
    }
    // No hook: the weld raises nothing.
    WeldedToBeam([](float) { return 0.0f; });
    brace::DesignGussettoBeamHook = nullptr;
    brace::GussetData[3].Thickness = 0.375f;
    EXPECT_FLOAT_EQ(brace::DesignGussetThickness(3), 0.625f);
}

TEST_F(WBraceGusset, BoundReportShowsTheStoredPlatesCapacities) {
    Forces(5000, 0);
    brace::MemberForces[3].FlangeTension = 0;
    const std::string report = BraceReportOf([] { brace::DesignGussetThickness(3); });
    // 473.06 x 3 in., not the last trial's 4 1/16 in. (1921.8 kips).
    EXPECT_NE(report.find("= 1419 << 5000 kips (NG)"), std::string::npos) << report;
    EXPECT_EQ(report.find("1921"), std::string::npos) << report;
    EXPECT_NE(report.find("3Try Gusset Thickness, t = 3\""), std::string::npos) << report;
}

TEST_F(WBraceGusset, FillerBoltsSurviveTheWebBoltsCall) {
    // Splice plates only: the 3/8 in. gusset beside a 3/4 in. web, the typed
    // 4 bolts a side short of 140 kips: 2 bolts develop the filler.
    brace::ClawAnglesOn[3] = 0;
    brace::WebPlatesOn[3] = -1;
    brace::MemberSection[3].tw = 0.75f;
    for (int record : {7, 8}) {
        brace::BoltRecord& b = brace::ConnectionBolts[record];
        b.Count = 4;
        b.Rows = 2;
        b.Lines = 2;
        b.Diameter = 0.875f;
        b.HoleType = "STD ";
        b.ConnectionType = "N ";
        b.SpacingLong = 3;
        b.SpacingTrans = 4;
        b.EdgeLongGusset = 1.5f;
        b.ShearStrength = 15.9f;
    }
    for (int row : {1, 2})
        brace::RowBoltCount[row][7] = brace::RowBoltCount[row][8] = 2;
    brace::GussetData[3].BraceHoleAlong = brace::GussetData[3].BraceHoleAcross = 0.9375f;
    brace::WebPlateData[3].Lines = 2;
    brace::SplicePlateRowsSpecified[3] = -1;
    brace::member[3].WebForce = 140;
    Forces(80, 0);
    brace::MemberForces[3].FlangeTension = 0;
    EXPECT_FLOAT_EQ(brace::DesignGussetThickness(3), 0.375f);
    EXPECT_FLOAT_EQ(brace::FillerBolts[3], 2);
}

TEST_F(WBraceGusset, BadInputEndsAtTheBound) {
    const struct {
        const char* name;
        void (*set)();
    } cases[] = {
        {"no yield or tensile stress",
         [] { brace::GussetData[3].Fy = brace::GussetData[3].Fu = 0; }},
        {"no electrode strength or modulus",
         [] {
             brace::ElectrodeStrength = 0;
             brace::ElasticModulus = 0;
         }},
        {"no bolts", [] { brace::ConnectionBolts[9].Count = 0; }},
        {"no spacing", [] { brace::ConnectionBolts[9].SpacingLong = 0; }},
        {"forces not numbers", [] { Forces(kNaN, kNaN); }},
        {"negative typed thickness",
         [] {
             brace::GussetThicknessSpecified[3] = -1;
             brace::GussetData[3].Thickness = -0.5f;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Joint();
        c.set();
        const std::string report = BraceReportOf([] { brace::DesignGussetThickness(3); });
        const float t = brace::GussetData[3].Thickness;
        EXPECT_TRUE(std::isfinite(t));
        EXPECT_LE(t, 3.0f);
        EXPECT_NE(report.find("3Try Gusset Thickness, t = "), std::string::npos);
    }
}

TEST_F(WBraceGusset, ReportLrfdUs) {
    // Continuous clip angles add the beam cope section.
    brace::ContinuousClipAngles = -1;
    brace::GussetData[3].ColumnSide = 20;
    brace::GussetData[3].ColumnSetback = 0.5f;
    brace::ClipAngles[3].ShortLeg = brace::ClipAngles[3].LongLeg = 4;
    brace::ClipGussetGage[3] = 2.5f;
    brace::GeomPointY[100] = 15;
    brace::ConnectorVerticalForce[3].value = 30.0f;
    brace::ConnectorTension[3] = 60;
    const std::string report = BraceReportOf([] { brace::DesignGussetThickness(3); });
    ExpectGolden("gusset_thickness_w_claw_lrfd_us.txt", report);
}

// ---------------------------------------------------------------------------
// The lapped way.

/// A welded WT8X28.5 brace 3 lapping the gusset: 1/4 in. welds 10 in. long,
/// A36, T 200, C 150.
class LappedGusset : public GussetTest {
  protected:
    void SetUp() override {
        GussetTest::SetUp();
        for (int b : {1, 2})
            brace::MemberSection[b].Name.clear();
        WtBrace(3);
        brace::BraceEndConnection[3] = "Welded";
        brace::BraceWelds[3].WeldSize = 0.25f;
        brace::BraceWelds[3].WeldLength = 10;
        brace::GussetData[3].Fy = 36;
        brace::GussetData[3].Fu = 58;
        brace::GussetData[3].Thickness = 0.375f;
        brace::MemberForces[3].Tension = 200;
        brace::MemberForces[3].Compression = 150;
    }
};

TEST_F(LappedGusset, StartsFromTheWeldThatTheGussetMustDevelop) {
    // tweld = 70 x 1.414 x 0.25 / 58 = 0.4266: 7/16 in. stored as 1/2.
    EXPECT_FLOAT_EQ(brace::DesignGussetThickness(3), 0.5f);
}

TEST_F(LappedGusset, TypedWeldShortfallDoesNotDriveThePassesToThreeInches) {
    brace::member[1].Section = "W18X50";
    brace::BeamConnectionType[3] = "Direct Welding";
    brace::GussetBeamWeldSpecified[3] = -1;
    brace::GussetData[3].BeamSide = 20;
    brace::GussetData[3].BeamWeld = 0.1875f;
    brace::DesignGussettoBeamHook = [](int&, float& t, float&, float&, float& wmax, bool&,
                                       float& wreq) {
        wmax = 0.5f * t;
        wreq = 0.30f;
    };
    // 0.4266 in. develops 0.213 in.: raised to 0.6, one step more in the
    // pass, and the next pass's 0.6625 in. develops the weld.
    EXPECT_FLOAT_EQ(brace::DesignGussetThickness(3), 0.75f);
    EXPECT_FLOAT_EQ(brace::GussetData[3].BeamWeld, 0.1875f);
}

TEST_F(LappedGusset, ClipAngleTearoutGetsTheHorizontalForce) {
    brace::ColumnConnectionType[3] = "Clip Angles";
    brace::ClipAnglesBoltedToGusset[3] = 0;
    float seenH = 0, seenR = 0;
    int forcesCalls = 0;
    brace::ConnectorForcesHook = [&](int m) {
        ++forcesCalls;
        brace::ConnectorVerticalForce[m].value = 30.0f;
        brace::ConnectorHorizontalForce[m].value = 40.0f;
    };
    brace::GussetTearoutHook = [&](int& m, float&, float& H, float&, float& R) {
        seenH = H;
        seenR = R;
        brace::GussetData[m].Thickness = 0.875f; // the tear-out is short
    };
    EXPECT_FLOAT_EQ(brace::DesignGussetThickness(3), 0.875f);
    EXPECT_EQ(forcesCalls, 1);
    EXPECT_FLOAT_EQ(seenH, 40);
    EXPECT_FLOAT_EQ(seenR, 50);
}

// The tear-out is checked at the thickness the design reached and raises only
// that: a thicker plate a round before left stored does not stick, or a
// gusset could only grow and a design came out by the rounds that led to it.
TEST_F(LappedGusset, ClipAngleTearoutRaisesTheTrialNotTheRoundBefore) {
    brace::ColumnConnectionType[3] = "Clip Angles";
    brace::ClipAnglesBoltedToGusset[3] = 0;
    brace::ConnectorForcesHook = [](int m) {
        brace::ConnectorVerticalForce[m].value = 30.0f;
        brace::ConnectorHorizontalForce[m].value = 40.0f;
    };
    float checkedAt = 0;
    brace::GussetTearoutHook = [&](int& m, float&, float&, float&, float&) {
        checkedAt = brace::GussetData[m].Thickness;
        if (brace::GussetData[m].Thickness < 0.625f) brace::GussetData[m].Thickness = 0.625f;
    };
    brace::GussetData[3].Thickness = 2; // the round before's
    EXPECT_FLOAT_EQ(brace::DesignGussetThickness(3), 0.625f);
    EXPECT_LT(checkedAt, 0.625f) << "checked at the design's trial, not the stored 2 in.";
    EXPECT_FLOAT_EQ(brace::GussetData[3].Thickness, 0.625f);
}

// A welded brace's gusset develops the force its welds bring: on both faces
// of a slotted HSS the weld-matching start (0.707 for two faces) leaves it
// short; 2 x 0.75 x 0.6 x 58 x 4 = 208.8 kips/in. for 150 kips is 0.718 in.,
// more than the Whitmore section (0.437) or the block around the welds (0.384).
TEST_F(LappedGusset, AWeldedGussetDevelopsTheWeldForceItsReportChecks) {
    brace::SectionType[3] = 4;
    brace::HSSSplicePlateOn[3] = 0;
    brace::MemberSection[3].d = brace::MemberSection[3].BF = 6;
    brace::BraceWelds[3].WeldLength = 4;
    brace::MemberForces[3].Tension = 150;
    brace::MemberForces[3].Compression = 100;
    const std::string report = BraceReportOf([] { brace::DesignGussetThickness(3); });
    EXPECT_FLOAT_EQ(brace::GussetData[3].Thickness, 0.75f);
    EXPECT_NE(report.find("= 2*0.75 * 0.6*58 * 0.75 * 4\r\n"), std::string::npos) << report;
    EXPECT_NE(report.find("= 156.6 >_ 150 kips (OK)\r\n"), std::string::npos) << report;
}

// The trials run on whole sixteenths although the start (the weld-matching
// 0.4266 in.) is none: a trial between two plates that passes is stored as
// the thicker plate while the thinner one passes too (from 0.4266 in. the
// trials pass 0.6141 and 0.6766 in., and 0.6766 was stored as 3/4 in. where
// 5/8 in. carries the force).
TEST_F(LappedGusset, TrialsRunOnWholeSixteenthsSoThatTheLeastPlateIsStored) {
    brace::MemberForces[3].Compression = 0;
    // Welds long enough that neither the weld force the gusset develops nor
    // the block around the welds needs more than the Whitmore section.
    brace::BraceWelds[3].WeldLength = 20;
    const brace::WhitmoreSection w = brace::WhitmoreSetUp(3);
    // Whitmore yielding per inch of gusset: 0.9 x 36 x Lwg, the section
    // wholly in the gusset.
    const float perInch = brace::WhitmoreAtThickness(3, w, 1).Ry;
    ASSERT_NEAR(perInch, 0.9f * 36 * w.Lwg, 0.01f);
    ASSERT_EQ(w.Lwb + w.Lwc, 0);
    const struct {
        float needed;   // the thickness Whitmore yielding needs, in.
        float expected; // the least plate at or above it
    } cases[] = {{0.62f, 0.625f}, {0.74f, 0.75f}, {0.98f, 1.0f}, {1.245f, 1.25f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.needed);
        brace::MemberForces[3].Tension = c.needed * perInch;
        brace::GussetData[3].Thickness = 0.375f;
        EXPECT_FLOAT_EQ(brace::DesignGussetThickness(3), c.expected);
        EXPECT_GE(brace::WhitmoreAtThickness(3, w, c.expected).Ry, brace::MemberForces[3].Tension);
    }
}

/// The point `along` up brace 3's 45 degree axis, `aside` towards the column.
inline void AxisPoint(int i, float along, float aside) {
    constexpr float kHalfRoot2 = 0.70710678f;
    brace::GeomPointX[i] = (along - aside) * kHalfRoot2;
    brace::GeomPointY[i] = (along + aside) * kHalfRoot2;
}

/// An HSS brace with a splice plate in metric ASD units: 4 M20 bolts in 2
/// lines through a 16 mm plate, continuous clip angles, the column "Out of
/// Plane" and a W460X74 beam.
class HssSpliceGusset : public GussetTest {
  protected:
    void SetUp() override {
        GussetTest::SetUp();
        Use("ASD", "Metric");
        brace::member[0].WebOrientation.value = std::string("Out of Plane");
        brace::MemberSection[1].Name = "W460X74";
        brace::MemberSection[1].tw = 9;
        brace::member[1].Fy = 345;
        brace::member[3].Angle = 45;
        brace::SectionType[3] = 4;
        brace::HSSSplicePlateOn[3] = -1;
        brace::BraceEndConnection[3] = "Bolted";
        brace::MemberSection[3].d = 203;
        brace::MemberSection[3].BF = 203;
        brace::BoltRecord& b = brace::ConnectionBolts[7];
        b.Count = 4;
        b.Rows = 2;
        b.Lines = 2;
        b.Diameter = 20;
        b.HoleType = "STD ";
        b.SpacingLong = 75;
        b.SpacingTrans = 100;
        b.EdgeLongGusset = 38;
        b.ShearStrength = 90000; // one plane, N
        brace::RowBoltCount[1][7] = 2;
        brace::BraceBolts[3] = b;
        brace::BraceBolts[3].Count = 4;
        brace::BraceBoltLines[3] = 2;
        // The gusset outline of the Whitmore tests in millimetres, the
        // nearest bolt row 500 mm up the 45 degree axis, the far row at 575.
        const float corners[][2] = {{175, 250}, {750, 250}, {750, 375}, {325, 800}, {175, 800}};
        for (int i = 0; i < 5; ++i) {
            brace::GeomPointX[25 + i] = corners[i][0];
            brace::GeomPointY[25 + i] = corners[i][1];
        }
        AxisPoint(455, 500, 0);
        AxisPoint(475, 575, 50);
        AxisPoint(477, 575, -50);
        brace::WebPlateData[3] = {};
        brace::WebPlateData[3].Thickness = 16;
        brace::WebPlateData[3].Lines = 2;
        brace::WebPlateData[3].Width = 200;
        brace::WebPlateData[3].Fy = 250;
        brace::WebPlateData[3].Fu = 400;
        brace::GussetRecord& g = brace::GussetData[3];
        g.Fy = 250;
        g.Fu = 400;
        g.BraceHoleAlong = g.BraceHoleAcross = 22;
        g.BraceGap = -10;
        g.Thickness = 10;
        g.ColumnSide = 500;
        g.ColumnSetback = 13;
        brace::MemberForces[3].Tension = 300000;
        brace::MemberForces[3].Compression = 250000;
        brace::ContinuousClipAngles = -1;
        brace::ClipAngles[3].ShortLeg = brace::ClipAngles[3].LongLeg = 100;
        brace::ClipGussetGage[3] = 60;
        brace::GeomPointY[100] = 600;
        brace::ConnectorVerticalForce[3].value = 100000.0f;
        brace::ConnectorTension[3] = 150000;
    }
};

TEST_F(HssSpliceGusset, ReportAsdMetric) {
    // Pinned with it: the cope's stress label as the report has always
    // printed it, and the eccentric buckling's Mn with the strip's operands.
    const std::string report = BraceReportOf([] { brace::DesignGussetThickness(3); });
    ExpectGolden("gusset_thickness_hss_splice_asd_metric.txt", report);
}

} // namespace gusset_thickness_test
