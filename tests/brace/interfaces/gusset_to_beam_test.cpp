// The gusset-to-beam weld: each gusset to its beam or base plate, the gusset
// shared by two V braces, the report sections and welds without length.
#include "brace/interfaces/gusset_to_beam.h"

#include "brace/gusset/interface_hooks.h"
#include "brace/kernel/globals.h"
#include "brace/records/connectors.h"
#include "brace/records/electrode.h"
#include "brace/records/file_rows.h"
#include "brace/records/geometry_points.h"
#include "brace/records/gusset.h"
#include "brace/records/gusset_state.h"
#include "interfaces_fixture.h"

#include <cmath>
#include <string>

namespace {

using brace::GussetData;
using brace_interfaces_test::InterfacesTest;
using kestrum_test::ExpectGolden;

struct WeldCall {
    float t = 0.5f, Hb = 120, Vb = 60, wmax = -7, wreq = -7;
    bool print = true;
    void Run(int m) {
        int member = m;
        brace::DesignGussettoBeamHook(member, t, Hb, Vb, wmax, print, wreq);
    }
};

bool Has(const std::string& report, const std::string& line) {
    return report.find("\r\n" + line + "\r\n") != std::string::npos;
}

class KCase : public InterfacesTest {
  protected:
    /// Brace 3's 1/2 in. gusset (Fu 58) on a W18X50 (tf 0.57), 20 in. along
    /// the beam, 0.5 in. from the column and the beam end 0.5 in. off it:
    /// the weld runs the whole 20 in.; Mb 150 k-in., E70.
    void SetUp() override {
        InterfacesTest::SetUp();
        brace::JointConfiguration = 0;
        brace::WeldedToBasePlate[3] = -1;
        brace::GussetRecord& g = GussetData[3];
        g.Thickness = 0.5f;
        g.Fy = 36;
        g.Fu = 58;
        g.BeamSide = 20;
        g.ColumnSetback = 0.5f;
        g.Mb = 150;
        brace::BeamEndSetback[1] = 0.5f;
        brace::ElectrodeStrength = 70;
    }
};

TEST_F(KCase, DesignsTheWeldByTheMethod) {
    const struct {
        const char* spec;
        float wreq, weld;
        bool exceeds;
    } cases[] = {{"LRFD", 0.2043f, 0.25f, false}, {"ASD", 0.3065f, 0.3125f, true}};
    for (const auto& c : cases) {
        Use(c.spec, "US");
        WeldCall call;
        const std::string report = BraceReportOf([&] { call.Run(3); });
        EXPECT_NEAR(call.wmax, 0.2930, 1e-4) << c.spec;
        EXPECT_NEAR(call.wreq, c.wreq, 1e-4) << c.spec;
        EXPECT_FLOAT_EQ(GussetData[3].BeamWeld, c.weld) << c.spec;
        EXPECT_EQ(Has(report, "Required Weld size exceeds maximum useful weld size. (NG)"),
                  c.exceeds)
            << report;
        EXPECT_EQ(Has(report, "3Use 1/4 in. Weld"), !c.exceeds) << report;
    }
}

TEST_F(KCase, PeakAndAverageForcesAndRichardFactor) {
    WeldCall call;
    const std::string report = BraceReportOf([&] { call.Run(3); });
    EXPECT_TRUE(Has(report, "= 7.9726 kips/in.")) << report;
    EXPECT_TRUE(Has(report, "= 7.2812 kips/in.")) << report;
    // Rf favg governs the peak.
    EXPECT_TRUE(Has(report, "= 9.1015/(0.75*0.6*1.41* 70) ")) << report;

    GussetData[3].Mb = 0;
    const std::string flat = BraceReportOf([&] { call.Run(3); });
    EXPECT_TRUE(Has(flat, "fr = fraverage")) << flat;
    EXPECT_EQ(flat.find("Max. Force on Welds"), std::string::npos);
}

TEST_F(KCase, TypedWeldIsCheckedAndKept) {
    brace::GussetBeamWeldSpecified[3] = -1;
    GussetData[3].BeamWeld = 0.1875f;
    WeldCall call;
    const std::string report = BraceReportOf([&] { call.Run(3); });
    EXPECT_FLOAT_EQ(GussetData[3].BeamWeld, 0.1875f);
    EXPECT_TRUE(Has(report, "= 0.2043 >> 0.1875 in. (NG)")) << report;
    EXPECT_TRUE(Has(report, " Minimum Weld size = 0.1875 <_ 0.1875 in. (OK)")) << report;
    EXPECT_TRUE(Has(report, "Weld Size = 3/16 in. (NG)")) << report;
}

TEST_F(KCase, WeldLengthLosesWhatLiesOverTheCopeAndEndOffset) {
    const struct {
        int16_t configuration;
        float cope, setback;
        int16_t plateTyped;
        float plateBefore, plateAfter;
        const char* line;
    } cases[] = {
        {0, 0, 0.5f, 0, 0, 0, "Weld Length on Each Side of Gusset Plate, L = 20 in."},
        {0, 3, 0.5f, 0, 0, 0, "Weld Length on Each Side of Gusset Plate, L = 17 in."},
        {0, 0, 4, 0, 0, 0, "Weld Length on Each Side of Gusset Plate, L = 20 in."},
        // Column base: W14X90 in plane (c 7), corner clip 2, extension 3.
        {2, 0, 0.5f, 0, 0, 30.5f, "Weld Length on Each Side of Gusset Plate, L = 18 in."},
        {2, 0, 0.5f, -1, 25, 25, "Weld Length on Each Side of Gusset Plate, L = 15.5 in."},
    };
    for (const auto& c : cases) {
        brace::JointConfiguration = c.configuration;
        brace::BeamCopeLength[1] = c.cope;
        GussetData[3].ColumnSetback = c.setback;
        brace::BasePlate.BasePlateCornerClip = 2;
        brace::BasePlate.BasePlateExtension = 3;
        brace::BasePlate.LengthRight = c.plateBefore;
        brace::BasePlateLengthSpecified = c.plateTyped;
        WeldCall call;
        const std::string report = BraceReportOf([&] { call.Run(3); });
        EXPECT_TRUE(Has(report, c.line)) << c.line << "\n" << report;
        EXPECT_FLOAT_EQ(brace::BasePlate.LengthRight, c.plateAfter) << c.line;
    }
}

TEST_F(KCase, GussetNotWeldedToTheBeamGetsNoWeld) {
    brace::WeldedToBasePlate[3] = 0;
    GussetData[3].BeamWeld = 0.25f;
    WeldCall call;
    call.t = 0.75f;
    const std::string report = BraceReportOf([&] { call.Run(3); });
    EXPECT_EQ(GussetData[3].BeamWeld, 0);
    EXPECT_EQ(call.t, 0.75f);
    EXPECT_EQ(call.wmax, -7);
    EXPECT_EQ(call.wreq, -7);
    EXPECT_EQ(report, "");
}

TEST_F(KCase, BadInputGivesNoDivisionByZero) {
    const struct {
        const char* what;
        float beamSide, fexx, fu, t;
        bool designed;
    } cases[] = {{"gusset within the cope zone", 0.4f, 70, 58, 0.5f, false},
                 {"no electrode strength", 20, 0, 58, 0.5f, false},
                 {"no gusset strength", 20, 70, 0, 0.5f, true},
                 {"no thickness", 20, 70, 58, 0, true}};
    for (const auto& c : cases) {
        GussetData[3].BeamSide = c.beamSide;
        GussetData[3].Fu = c.fu;
        GussetData[3].Thickness = c.t;
        GussetData[3].BeamWeld = 0.125f;
        brace::BeamCopeLength[1] = 1;
        brace::ElectrodeStrength = c.fexx;
        WeldCall call;
        const std::string report = BraceReportOf([&] { call.Run(3); });
        EXPECT_TRUE(std::isfinite(call.wmax) && std::isfinite(call.wreq)) << c.what;
        EXPECT_EQ(report.find("nan"), std::string::npos) << c.what << "\n" << report;
        EXPECT_EQ(Has(report, "Gusset to beam weld not designed: no weld length. (NG)"),
                  !c.designed)
            << c.what << "\n"
            << report;
        if (!c.designed) {
            EXPECT_EQ(call.wmax, 0) << c.what;
            EXPECT_EQ(call.wreq, 0) << c.what;
            EXPECT_FLOAT_EQ(GussetData[3].BeamWeld, 0.125f) << c.what;
        }
    }
}

TEST_F(KCase, GoldenDesignedLrfdUs) {
    WeldCall call;
    ExpectGolden("gusset_to_beam_designed_lrfd_us.txt", BraceReportOf([&] { call.Run(3); }));
}

TEST_F(KCase, GoldenTypedAsdMetric) {
    Use("ASD", "Metric");
    brace::GussetRecord& g = GussetData[5];
    brace::WeldedToBasePlate[5] = -1;
    g.Thickness = 12;
    g.Fu = 400;
    g.BeamSide = 500;
    g.ColumnSetback = 12;
    g.Mb = -15000000;
    g.BeamWeld = 6;
    brace::GussetBeamWeldSpecified[5] = -1;
    brace::BeamEndSetback[2] = 12;
    brace::MemberSection[2].tf = 14.5f;
    brace::ElectrodeStrength = 480;
    WeldCall call;
    call.t = 12;
    call.Hb = 500000;
    call.Vb = -250000;
    ExpectGolden("gusset_to_beam_typed_asd_metric.txt", BraceReportOf([&] { call.Run(5); }));
    EXPECT_FLOAT_EQ(g.BeamWeld, 6);
}

class VCase : public InterfacesTest {
  protected:
    /// Braces 3 and 5 share a 1/2 in. A36 gusset on a W18X50 of Fy 50, Fu 65
    /// (LRFD, E70): a 30 in. weld line at y 10 whose middle is x 0; the brace
    /// lines cross it 9 in. either side of the middle.
    void SetUp() override {
        InterfacesTest::SetUp();
        brace::JointConfiguration = 1;
        brace::member[1].Fy = 50;
        brace::member[1].Fu = 65;
        brace::MemberSection[1].tw = 0.355f;
        for (int m : {3, 5}) {
            GussetData[m].Thickness = 0.5f;
            GussetData[m].Fy = 36;
            GussetData[m].Fu = 58;
        }
        brace::GeomPointX[25] = 0;
        brace::GeomPointY[25] = 10;
        brace::GeomPointX[26] = 15;
        brace::GeomPointX[36] = -15;
        brace::member[3].Angle = 45;
        brace::member[3].WorkPointX = -1;
        brace::member[5].Angle = 135;
        brace::member[5].WorkPointX = 1;
        Forces(5, 40, 32);
        Forces(3, 50, 40);
        brace::ElectrodeStrength = 70;
    }
    static void Forces(int m, float tension, float compression) {
        auto& f = brace::InterfaceForces[m];
        f[brace::kTensionCase].Hb = f[brace::kTensionCase].Vb = tension;
        f[brace::kCompressionCase].Hb = f[brace::kCompressionCase].Vb = compression;
    }
};

TEST_F(VCase, LeftBraceDesignsTheSharedWeldForBoth) {
    WeldCall call;
    call.print = false;
    call.Run(5);
    // H 82, V 18, MA 720 < MB 738: brace 5 in compression, 3 in tension.
    EXPECT_FLOAT_EQ(GussetData[3].Vb, 50);
    EXPECT_FLOAT_EQ(GussetData[5].Vb, 32);
    EXPECT_NEAR(call.wreq, 0.1875, 1e-6); // 0.1582 raised to the minimum
    EXPECT_NEAR(call.wmax, 0.2425, 1e-4); // by the yield strengths
    EXPECT_FLOAT_EQ(GussetData[5].BeamWeld, 0.1875f);
    EXPECT_FLOAT_EQ(GussetData[3].BeamWeld, 0.1875f);

    call.print = true;
    const std::string report = BraceReportOf([&] { call.Run(5); });
    EXPECT_NEAR(call.wmax, 0.2930, 1e-4); // by the tensile strengths
    EXPECT_TRUE(Has(report, "= 6.1597 kips/in.")) << report;
    // The average of the two ends' resultants, 3.4239 and 6.1597 with
    // V/L 0.6, 6M/L^2 4.92 and H/L 2.7333, governs through Rf 1.25.
    EXPECT_TRUE(Has(report, "= 5.6359 kips/in.")) << report;
    EXPECT_TRUE(Has(report, "= 7.0449/(0.75*0.6*1.414 * 70)")) << report;
    EXPECT_TRUE(Has(report, "= 0.1582 in.")) << report;
}

TEST_F(VCase, EqualMomentsStoreTheSecondCombination) {
    // MA = |40 * 9 + 40 * 9| = MB = |32 * 9 + 48 * 9| = 720.
    Forces(3, 48, 40);
    WeldCall call;
    call.print = false;
    call.Run(5);
    EXPECT_FLOAT_EQ(GussetData[3].Vb, 48);
    EXPECT_FLOAT_EQ(GussetData[5].Vb, 32);
}

TEST_F(VCase, RightBraceCallOnlySetsTheUsefulSize) {
    GussetData[3].BeamWeld = 0.5f;
    GussetData[3].Vb = 1;
    WeldCall call;
    const std::string report = BraceReportOf([&] { call.Run(3); });
    EXPECT_NEAR(call.wmax, 0.7072 * 58 * 0.5 / 70, 1e-6);
    EXPECT_EQ(call.wreq, -7);
    EXPECT_FLOAT_EQ(GussetData[3].BeamWeld, 0.5f);
    EXPECT_FLOAT_EQ(GussetData[3].Vb, 1);
    EXPECT_EQ(report, "");
}

TEST_F(VCase, CoincidingWeldEndsLeaveTheWeldUndesigned) {
    brace::GeomPointX[36] = 15;
    GussetData[5].BeamWeld = 0.25f;
    WeldCall call;
    const std::string report = BraceReportOf([&] { call.Run(5); });
    EXPECT_EQ(call.wmax, 0);
    EXPECT_EQ(call.wreq, 0);
    EXPECT_FLOAT_EQ(GussetData[5].BeamWeld, 0.25f);
    EXPECT_TRUE(Has(report, "Gusset to beam weld not designed: no weld length. (NG)")) << report;
}

TEST_F(VCase, GoldenSharedGusset) {
    WeldCall call;
    ExpectGolden("gusset_to_beam_shared_lrfd_us.txt", BraceReportOf([&] { call.Run(5); }));
}

} // namespace
