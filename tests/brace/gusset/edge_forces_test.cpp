// The uniform force method: the general case with each moment carrier, the
// balance of the interface forces, the special cases, the moment floors, the
// zero-force mend and the report section.
#include "brace/gusset/edge_forces.h"

#include "brace/gusset/gusset_outline.h"
#include "brace/kernel/globals.h"
#include "gusset_fixture.h"

#include <cmath>
#include <limits>
#include <string>

namespace {

using brace_gusset_test::GussetTest;
using kestrum_test::ExpectGolden;

class EdgeForces : public GussetTest {
  protected:
    /// Brace 3 at 12/10 on a gusset with eb 9, ec 7, beta 10 and a 24 in. beam side.
    static void UniformForceJoint(int16_t option) {
        const int m = 3;
        brace::member[m].Angle = static_cast<float>(std::atan(1.2) * 180 / 3.14159265358979);
        brace::WeldedToBasePlate[m] = -1;
        brace::ColumnConnectionType[m] = "Direct Welding";
        brace::MemberForces[m].Tension = 200;
        brace::MemberForces[m].Compression = 150;
        brace::GussetRecord& g = brace::GussetData[m];
        g.BeamSide = 24;
        g.ColumnSide = 20;
        g.ColumnSetback = 0.5f;
        g.MomentCarrier = option;
        brace::GeomPointX[25] = 7.5f;
        brace::GeomPointY[25] = 9;
        brace::GeomPointX[29] = 7.5f;
        brace::GeomPointY[29] = 29;
        // Connector points of member 3: 81 + 16 and 84 + 16, centred 10 above P0.
        brace::GeomPointY[97] = 16;
        brace::GeomPointY[100] = 22;
    }

    static brace::GussetRecord Run(int m = 3) {
        float hb = 0, vb = 0, hc = 0, vc = 0;
        brace::GussetEdgeForces(m, hb, vb, hc, vc);
        return brace::GussetData[m];
    }

    /// A beam side that leaves option 1 the beam moment Vb (AlphaBar - alpha) = moment.
    static float BeamSideForMoment(double moment) {
        const double alpha = 19 * (10.0 / 12.0) - 7;
        const double vb = 9 * 200 / std::hypot(alpha + 7, 19);
        return static_cast<float>(2 * (alpha + moment / vb - 0.5));
    }
};

TEST_F(EdgeForces, MomentCarrierOptionsMoveTheCentroids) {
    const struct {
        int16_t option;
        float Hb, Vb, Hc, Vc, Mb, Mc;
    } cases[] = {{1, 71.4f, 72.8f, 56.6f, 80.9f, 266.9f, 0},
                 {2, 82.1f, 59.1f, 46.0f, 94.6f, 0, 202.2f},
                 {0, 75.2f, 67.9f, 52.8f, 85.7f, 172.5f, 71.5f},
                 {3, 75.2f, 67.9f, 52.8f, 85.7f, 172.5f, 71.5f}};
    for (const auto& c : cases) {
        platform::ResetAllGlobals();
        SetUp();
        UniformForceJoint(c.option);
        const brace::GussetRecord g = Run();
        EXPECT_NEAR(g.Hb, c.Hb, 0.05) << c.option;
        EXPECT_NEAR(g.Vb, c.Vb, 0.05) << c.option;
        EXPECT_NEAR(g.Hc, c.Hc, 0.05) << c.option;
        EXPECT_NEAR(g.Vc, c.Vc, 0.05) << c.option;
        EXPECT_NEAR(g.Mb, c.Mb, 0.1) << c.option;
        EXPECT_NEAR(g.Mc, c.Mc, 0.1) << c.option;
        EXPECT_EQ(brace::GussetEdgeMoments, -1);
        // Tension governs; the compression record is the tension one times C / T.
        const auto& t = brace::InterfaceForces[3][brace::kTensionCase];
        const auto& k = brace::InterfaceForces[3][brace::kCompressionCase];
        EXPECT_FLOAT_EQ(t.Hb, g.Hb);
        EXPECT_NEAR(k.Hb, 0.75f * t.Hb, 1e-3);
        EXPECT_NEAR(k.Vc, 0.75f * t.Vc, 1e-3);
        EXPECT_NEAR(k.Mb, 0.75f * t.Mb, 1e-2);
    }
}

TEST_F(EdgeForces, GeneralCaseForcesBalanceTheBraceForce) {
    for (int m = 3; m <= 6; ++m) {
        for (float slope : {0.4f, 0.8333f, 1.0f, 2.5f}) {
            for (int16_t option : {0, 1, 2, 3}) {
                platform::ResetAllGlobals();
                SetUp();
                const double a = std::atan(1 / slope) * 180 / 3.14159265358979;
                const double angles[] = {a, 360 - a, 180 - a, 180 + a};
                brace::member[m].Angle = static_cast<float>(angles[m - 3]);
                brace::WeldedToBasePlate[m] = -1;
                brace::MemberForces[m].Tension = 200;
                brace::MemberForces[m].Compression = 150;
                brace::GussetRecord& g = brace::GussetData[m];
                g.BeamSide = 24;
                g.ColumnSide = 20;
                g.ColumnSetback = 0.5f;
                g.MomentCarrier = option;
                const float sx = m <= 4 ? 1.0f : -1.0f, sy = (m == 3 || m == 5) ? 1.0f : -1.0f;
                const int B = brace::GussetCornerPoint(m);
                brace::GeomPointX[B] = brace::GeomPointX[B + 4] = sx * 7.5f;
                brace::GeomPointY[B] = sy * 9;
                brace::GeomPointY[B + 4] = sy * 29;
                brace::GeomPointY[81 + 8 * (m - 1)] = sy * 16;
                brace::GeomPointY[84 + 8 * (m - 1)] = sy * 22;
                Run(m);
                const double thetaV = std::atan(slope);
                EXPECT_NEAR(g.Hb + g.Hc, 200 * std::sin(thetaV), 0.05) << m << " " << slope;
                EXPECT_NEAR(g.Vb + g.Vc, 200 * std::cos(thetaV), 0.05) << m << " " << slope;
            }
        }
    }
}

TEST_F(EdgeForces, SpecialCasesTakeTheirOwnLoadPaths) {
    // Work point on the gusset corner: no eccentricity, signed member moments.
    UniformForceJoint(3);
    brace::member[3].WorkPointX = 7.0f;
    brace::member[3].WorkPointY = 9.0f;
    brace::member[3].Angle = 45;
    brace::GeomPointY[97] = 9;
    brace::GeomPointY[100] = 29;
    brace::GussetRecord g = Run();
    EXPECT_EQ(g.LoadPathCase, 1);
    EXPECT_NEAR(g.Hc, 0, 1e-4);
    EXPECT_NEAR(g.Vb, 0, 1e-4);
    EXPECT_NEAR(g.Hb + g.Hc, 200 * std::sin(45 * brace::DegToRad), 0.05);
    EXPECT_NEAR(brace::AdditionalBeamMoment[3], g.Hb * 18 / 2, 0.1);
    EXPECT_NEAR(brace::AdditionalColumnMoment[3], g.Vc * 14 / 4, 0.1);

    // Typed vertical forces replace Vb and Vc but not Hb and Hc.
    platform::ResetAllGlobals();
    SetUp();
    UniformForceJoint(1);
    brace::GussetData[3].LoadPathCase = 2;
    brace::GussetData[3].UserVb = 50;
    brace::GussetData[3].UserVc = 103.6f;
    g = Run();
    EXPECT_FLOAT_EQ(g.Vb, 50);
    EXPECT_FLOAT_EQ(g.Vc, 103.6f);
    EXPECT_NEAR(g.Hb, 71.4f, 0.05);

    // No connection to the column: the beam edge carries the brace force.
    platform::ResetAllGlobals();
    SetUp();
    UniformForceJoint(1);
    brace::GussetData[3].LoadPathCase = 3;
    g = Run();
    const double thetaV = std::atan(10.0 / 12.0);
    EXPECT_NEAR(g.Hb, 200 * std::sin(thetaV), 0.05);
    EXPECT_NEAR(g.Vb, 200 * std::cos(thetaV), 0.05);
    EXPECT_EQ(g.Hc, 0);
    EXPECT_EQ(g.Mc, 0);

    // A gusset on the column only: the moment is Hc times the eccentricity.
    platform::ResetAllGlobals();
    SetUp();
    UniformForceJoint(1);
    brace::WeldedToBasePlate[3] = 0;
    g = Run();
    EXPECT_NEAR(g.Hc, 200 * std::sin(thetaV), 0.05);
    EXPECT_EQ(g.Hb, 0);
    EXPECT_EQ(g.Mb, 0);
    const double yAxis = 1.2 * 7.0; // brace axis at the column face
    EXPECT_NEAR(g.Mc, std::fabs(g.Hc * (yAxis - 19)), 0.1);

    // A V joint sits on the beam only.
    platform::ResetAllGlobals();
    SetUp();
    UniformForceJoint(1);
    brace::JointConfiguration = 1;
    g = Run();
    EXPECT_NEAR(g.Hb, 200 * std::fabs(std::cos(std::atan(1.2))), 0.05);
    EXPECT_EQ(g.Hc, 0);
    EXPECT_EQ(g.Vc, 0);
}

// A gusset welded to the column has no connector points: the joint geometry
// puts the connector start at 0 and the end keeps whatever the last run left.
// The weld's centroid is the middle of the gusset's column edge whichever
// points a new joint, a lower brace, an earlier automatic run with another
// column side or an earlier bolted connector left.
TEST_F(EdgeForces, DirectWeldCentroidIsTheMiddleOfTheColumnEdge) {
    const struct {
        const char* joint;
        int m;
        float start, end; // connector points left in the geometry
        int16_t typed;    // ManualGussetSize
        const char* type = "Direct Welding";
    } cases[] = {{"new joint", 3, 0, 0, 0},
                 {"new joint, lower brace", 4, 0, 0, 0},
                 {"automatic run with a 24 in. side, then typed", 3, 0, 24, -1},
                 {"lower brace after an automatic run, then typed", 4, 0, 24, -1},
                 {"clip angles before", 3, 12, 23.5f, -1},
                 // Welded to the column with the connector's name left over,
                 // as a batch block leaves it: its points lie at the middle.
                 {"welded, named clip angles", 3, 19, 19, 0, "Clip Angles"},
                 {"welded lower brace, named clip angles", 4, 19, 19, -1, "Clip Angles"}};
    for (const auto& c : cases) {
        platform::ResetAllGlobals();
        SetUp();
        UniformForceJoint(1);
        const int m = c.m;
        const float sy = m == 3 ? 1.0f : -1.0f;
        if (m == 4) {
            brace::member[4].Angle = 360 - brace::member[3].Angle;
            brace::WeldedToBasePlate[4] = -1;
            brace::MemberForces[4] = brace::MemberForces[3];
            brace::GussetData[4] = brace::GussetData[3];
            brace::GeomPointX[30] = brace::GeomPointX[34] = 7.5f;
        }
        brace::ColumnConnectionType[m] = c.type;
        brace::WeldedToColumn[m] = -1;
        const int B = brace::GussetCornerPoint(m);
        brace::GeomPointY[B] = sy * 9;
        brace::GeomPointY[B + 4] = sy * 29;
        brace::GeomPointY[81 + 8 * (m - 1)] = sy * c.start;
        brace::GeomPointY[84 + 8 * (m - 1)] = sy * c.end;
        brace::ManualGussetSize[m] = c.typed;
        const std::string report = BraceReportOf([m] { Run(m); });
        EXPECT_NE(report.find("Beta = 10 in.  BetaBar = 10 in."), std::string::npos)
            << c.joint << "\n"
            << report;
        // Option 1 keeps beta at the weld's middle: the column carries no moment.
        EXPECT_EQ(brace::GussetData[m].Mc, 0) << c.joint;
        EXPECT_NEAR(brace::InterfaceForces[m][brace::kTensionCase].Vc,
                    10 * 200 / std::hypot(19 * (10.0 / 12.0), 19), 0.05)
            << c.joint;
    }
}

// A connector whose two points coincide spans the column side from the
// first, along the gusset's edge: up above the beam, down below it, so that
// the upper and the lower brace of one joint find the same centroid.
TEST_F(EdgeForces, AConnectorWithoutLengthRunsAlongTheEdgeBelowTheBeamToo) {
    for (int m : {3, 4}) {
        platform::ResetAllGlobals();
        SetUp();
        UniformForceJoint(1);
        const float sy = m == 3 ? 1.0f : -1.0f;
        if (m == 4) {
            brace::member[4].Angle = 360 - brace::member[3].Angle;
            brace::WeldedToBasePlate[4] = -1;
            brace::MemberForces[4] = brace::MemberForces[3];
            brace::GussetData[4] = brace::GussetData[3];
            brace::GeomPointX[30] = brace::GeomPointX[34] = 7.5f;
        }
        brace::ColumnConnectionType[m] = "Clip Angles";
        brace::WeldedToColumn[m] = 0;
        const int B = brace::GussetCornerPoint(m);
        brace::GeomPointY[B] = sy * 9;
        brace::GeomPointY[B + 4] = sy * 29;
        brace::GeomPointY[81 + 8 * (m - 1)] = brace::GeomPointY[84 + 8 * (m - 1)] = sy * 19;
        const std::string report = BraceReportOf([m] { Run(m); });
        EXPECT_NE(report.find("Beta = 20 in.  BetaBar = 20 in."), std::string::npos) << m << "\n"
                                                                                     << report;
        EXPECT_FLOAT_EQ(brace::GeomPointY[84 + 8 * (m - 1)], sy * 39) << m;
    }
}

// At a column base the gusset's weld to the column keeps the plate's corner
// clip (0.5 in.) clear of the plate, whatever the plate's 2 in. extension
// beyond the gusset: a 1.5 in. plate, no beam, the column side 20 in.
// Welded to the plate (P0 on the plate at 0.75): the weld runs from 1.25 to
// 20.75, so beta = (20 + 0.5) / 2 = 10.25 and the beam interface starts
// 0.5 + 0.5 from the column face: AlphaBar = (24 + 0.5 + 1) / 2 = 12.75.
// Off the plate (P0 at 1.25): the weld is the whole 20 in. side, its middle
// at 11.25, 2.85 above the brace line at the face (1.2 * 7 = 8.4), and
// in tension Mc = Hc e = 200 sin(39.81) * 2.85 = 128.04 * 2.85 = 364.9 k-in.
TEST_F(EdgeForces, ColumnBaseWeldKeepsTheCornerClipClearOfThePlate) {
    for (int16_t welded : {-1, 0}) {
        platform::ResetAllGlobals();
        SetUp();
        UniformForceJoint(1);
        brace::JointConfiguration = 2;
        brace::MemberSection[1] = {};
        brace::BasePlate.Thickness = 1.5f;
        brace::BasePlate.BasePlateCornerClip = 0.5f;
        brace::BasePlate.BasePlateExtension = 2;
        brace::BasePlate.LengthRight = 40;
        brace::WeldedToBasePlate[3] = welded;
        const float y0 = welded ? 0.75f : 1.25f;
        brace::GeomPointY[25] = y0;
        brace::GeomPointY[29] = y0 + 20;
        const std::string report = BraceReportOf([] { Run(); });
        if (welded) {
            EXPECT_NE(report.find("Beta = 10.25 in.  BetaBar = 0 in. AlphaBar = 12.75 in."),
                      std::string::npos)
                << report;
        } else {
            const brace::InterfaceForcesRecord& t = brace::InterfaceForces[3][brace::kTensionCase];
            EXPECT_NEAR(t.Hc, 128.04, 0.01);
            EXPECT_NEAR(t.Mc, 364.9, 0.05);
        }
    }
}

TEST_F(EdgeForces, SmallMomentsAreStoredAsZeroBelowTheFloor) {
    for (float moment : {0.04f, 0.06f}) {
        platform::ResetAllGlobals();
        SetUp();
        UniformForceJoint(1);
        brace::GussetData[3].BeamSide = BeamSideForMoment(moment);
        const brace::GussetRecord g = Run();
        if (moment < 0.05f)
            EXPECT_EQ(g.Mb, 0);
        else
            EXPECT_NEAR(g.Mb, moment, 0.01);
    }
    // The report prints moments up to 0.5 k-in. as 0 and keeps the stored value.
    platform::ResetAllGlobals();
    SetUp();
    UniformForceJoint(1);
    brace::GussetData[3].BeamSide = BeamSideForMoment(0.4);
    const std::string report = BraceReportOf([] { Run(); });
    EXPECT_NEAR(brace::InterfaceForces[3][brace::kTensionCase].Mb, 0.4f, 0.01);
    EXPECT_NE(report.find("\r\nMb = 0\r\n"), std::string::npos);
    EXPECT_EQ(report.find("Mb = |Vb"), std::string::npos);
}

TEST_F(EdgeForces, ZeroBraceForcesZeroBothRecordsAndStillReport) {
    UniformForceJoint(1);
    brace::InterfaceForces[3][brace::kTensionCase].Hb = 99;
    brace::InterfaceForces[3][brace::kCompressionCase].Hb = 99;
    brace::MemberForces[3].Tension = 0;
    brace::MemberForces[3].Compression = 0;
    const std::string report = BraceReportOf([] { Run(); });
    EXPECT_EQ(brace::InterfaceForces[3][brace::kTensionCase], brace::InterfaceForcesRecord{});
    EXPECT_EQ(brace::InterfaceForces[3][brace::kCompressionCase], brace::InterfaceForcesRecord{});
    EXPECT_NE(report.find("1With Compressive Brace Force:"), std::string::npos);

    // Compression only: the tension record is zero, the compression one holds the forces.
    brace::MemberForces[3].Compression = 150;
    Run();
    EXPECT_EQ(brace::InterfaceForces[3][brace::kTensionCase], brace::InterfaceForcesRecord{});
    EXPECT_GT(brace::InterfaceForces[3][brace::kCompressionCase].Hb, 0);
}

TEST_F(EdgeForces, BadInputLeavesNoNaNInTheRecords) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (float bad : {0.0f, -10.0f, nan}) {
        platform::ResetAllGlobals();
        SetUp();
        UniformForceJoint(3);
        brace::MemberForces[3].Tension = bad;
        brace::MemberForces[3].Compression = bad;
        brace::GussetData[3].BeamSide = bad;
        brace::GussetData[3].ColumnSetback = bad;
        brace::member[3].Angle = bad;
        brace::SharedColumnGusset[4] = -1; // a shared flag without a partner
        brace::GeomPointY[25] = bad;
        BraceReportOf([] {
            Run(3);
            Run(4);
            Run(2);
        });
        for (int m : {3, 4})
            for (const auto& rec : brace::InterfaceForces[m])
                for (float v : {rec.Vc, rec.Vb, rec.Hc, rec.Hb, rec.Mc, rec.Mb})
                    EXPECT_TRUE(std::isfinite(v)) << bad;
    }
}

TEST_F(EdgeForces, ReportShowsBothCasesAndLeavesTheCompressionCase) {
    UniformForceJoint(0);
    ExpectGolden("edge_forces_lrfd_us.txt", BraceReportOf([] { Run(); }));
    EXPECT_EQ(brace::GussetData[3].Hb, brace::InterfaceForces[3][brace::kCompressionCase].Hb);
    Use("LRFD", "Metric");
    UniformForceJoint(0);
    brace::MemberForces[3].Tension = 200000;
    brace::MemberForces[3].Compression = 150000;
    ExpectGolden("edge_forces_lrfd_metric.txt", BraceReportOf([] { Run(); }));
}

/// Whether `line` is a whole line of the report.
bool HasLine(const std::string& report, const std::string& line) {
    return report.find("\r\n" + line + "\r\n") != std::string::npos;
}

// A V joint's gussets sit on the beam only: each case prints the forces the
// joint uses, Hb = Vb = P x 0.7071, and the edge moment the method leaves,
// eb r (alpha - alphaBar): the right brace, 120 kips in tension and 60 in
// compression, r = 120 / (15.042^2 + 15.042^2)^0.5 = 5.6409 and
// 9 x 5.6409 x 3.12 = 158.4 k-in. The two braces combine as one pulls and
// the other pushes, each force the larger way, and the line says which:
// H = 84.853 + 70.711 = 155.6 with the right brace pulling (42.426 + 70.711
// the other way); V = |42.426 - 70.711| = 28.284 with the left one
// (|70.711 - 84.853| = 14.142 the other way); M = 9 x 70.711 + 9 x 84.853
// = 1400 k-in. with the right one (9 x 70.711 + 9 x 42.426 = 1018).
TEST_F(EdgeForces, AVJointPrintsTheForcesItUsesAndTheWayEachIsTaken) {
    brace::JointConfiguration = 1;
    brace::MemberSection[0] = {};
    for (int m : {4, 6})
        WtBrace(m);
    brace::MemberForces[4].Tension = 120;
    brace::MemberForces[4].Compression = 60;
    brace::MemberForces[6].Tension = 100;
    brace::MemberForces[6].Compression = 100;
    const std::string report = BraceReportOf([] {
        for (int m : {4, 6}) {
            brace::GussetDimensions(m);
            Run(m);
        }
    });
    for (const char* line :
         {"= 120 / ((15.042 + 0)^2 + (6.0423 + 9)^2)^0.5", "= 5.6409 kips/in.",
          "Hb = P*Sin(Theta) = 120 * 0.7071 = 84.853  kips",
          "Vb = P*Cos(Theta) = 60 * 0.7071 = 42.426  kips", "Mb = |eb * r * (Alpha - AlphaBar)|",
          "= |9 * 5.6409 * (15.042 - 11.922)|", "= 158.4 k-in.",
          "H = HbRight + HbLeft   = 84.853 + 70.711 = 155.6  kips (right brace in tension)",
          "V = |VbRight - VbLeft| = |42.426 - 70.711| = 28.284  kips (left brace in tension)",
          "   =  9 * 70.711 + 9. * 84.853", "   = 1400 k-in. (right brace in tension)"})
        EXPECT_TRUE(HasLine(report, line)) << line << "\n" << report;
    for (const char* method : {"Vb = eb * r", "Vc = beta * r", "Hc = ec * r"})
        EXPECT_EQ(report.find(method), std::string::npos) << method << "\n" << report;
}

// Without a connection to the column the beam edge carries the whole brace,
// Hb = P sin, Vb = P cos and Mb = P ((alphaBar + ec) cos - eb sin), whatever
// ec is; on a column's web ec is 0, and the report printed the method's lines
// with those forces ("Vb = eb * r" and the like). At 12/10, sin 0.6402 and
// cos 0.7682, alphaBar (24 + 0.5 - 0.5) / 2 + 0.5 = 12.5, eb 9, in tension:
// 200 (19.5 x 0.7682 - 5.762) = 1844 on the flange (ec 7), 200 (12.5 x
// 0.7682 - 5.762) = 768.2 k-in. on the web.
TEST_F(EdgeForces, SpecialCaseThreePrintsTheBeamEdgeLoadPathWhateverEc) {
    const struct {
        const char* web;
        const char* operands;
        const char* moment;
    } cases[] = {
        {"In Plane", "= 200 * ((12.5 + 7) * 0.7682 - 9 * 0.6402)", "= 1844 k-in."},
        {"Out of Plane", "= 200 * ((12.5 + 0) * 0.7682 - 9 * 0.6402)", "= 768.2 k-in."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.web);
        platform::ResetAllGlobals();
        SetUp();
        UniformForceJoint(1);
        brace::member[0].WebOrientation.value = std::string(c.web);
        brace::GussetData[3].LoadPathCase = 3;
        const std::string report = BraceReportOf([] { Run(); });
        for (const char* line : {"Hb = P*Sin(Theta) = 200 * 0.6402 = 128  kips",
                                 "Vb = P*Cos(Theta) = 200 * 0.7682 = 153.6  kips",
                                 "Mb = P*((AlphaBar + ec) * Cos(Theta) - eb * Sin(Theta))",
                                 c.operands, c.moment, "Vc = 0"})
            EXPECT_TRUE(HasLine(report, line)) << line << "\n" << report;
        EXPECT_EQ(report.find("Vb = eb * r"), std::string::npos) << report;
    }
}

TEST_F(EdgeForces, SharedGussetCombinesOnceAfterTheLowerBrace) {
    // No beam on the right: the two halves meet at the work-point level.
    brace::MemberSection[1] = {};
    for (int m : {3, 4}) {
        WtBrace(m);
        brace::WeldedToBasePlate[m] = 0;
        brace::WeldedToColumn[m] = -1;
        brace::SharedColumnGusset[m] = -1;
        brace::MemberForces[m].Tension = 100;
        brace::MemberForces[m].Compression = 80;
    }
    const std::string report = BraceReportOf([] {
        for (int m : {3, 4}) {
            brace::GussetDimensions(m);
            Run(m);
        }
    });
    ExpectGolden("edge_forces_shared.txt", report);
    const auto first = report.find("Combined Forces:");
    ASSERT_NE(first, std::string::npos);
    EXPECT_EQ(report.find("Combined Forces:", first + 1), std::string::npos);
    EXPECT_GT(first, report.find("1Lower Right Brace Gusset Edge Forces:"));
}

} // namespace
