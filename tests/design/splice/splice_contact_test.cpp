// The contact surface of the two column ends and the forces of the fillers
// and flange splice plates.
#include "design/splice/splice_contact.h"
#include "tests/design/shear/design_fixture.h"

#include "kernel/globals.h"
#include "records/design_side_state.h"
#include "records/globals.h"
#include "records/splice_records.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace design_test;

/// Within half a percent.
void ExpectClose(float actual, float expected) {
    EXPECT_NEAR(actual, expected, std::abs(expected) * 0.005f + 1e-4f);
}

class SpliceContactTest : public DesignTest {
  protected:
    /// Case A: W14X90 (A992) over W14X145, flange plates bolted to both, A36
    /// plates, the upper flange filler 1/4 x 8.5 as the fillers leave it,
    /// C 1600, Ms 6000 k-in., T 0, Cmin 400.
    void CaseA() {
        Section(TColumn, "W14X90", "A992", 50, 65);
        Section(BColumn, "W14X145", "A992", 50, 65);
        ColSpliceData& s = ColSplice;
        s.SpliceType = "Flange Plates";
        s.UpperBoltedWelded = s.LowerBoltedWelded = "Bolted";
        s.Material = "A36";
        s.Fy = 36;
        s.Fu = 58;
        s.FillerThickUCFl = 0.25f;
        s.FillerThickLCFl = 0;
        s.FillerWidthUCFl = 8.5f;
        s.FillerWidthLCFl = 0;
        s.Tension = 0;
        s.Cmin = 400;
        Column.p = 1600;
        Column.M = 6000;
        Column.V = 40;
    }

    SpliceWork Surface() {
        SpliceWork w;
        SpliceContactSurface(w);
        return w;
    }
};

// hcmin = 14.0 - 2 x 0.71 = 12.58, hcmax = 14.8 - 2 x 1.09 = 12.62,
// tc = (14.0 - 12.62) / 2 = 0.69, dF = Min(14.8, 14.0 + 0.5) = 14.5,
// tcf = (14.5 - 12.62) / 2 - 0.69 = 0.25.
// Ac = 12.58 x 0.44 + 2 x 14.5 x 0.69 + (12.62 - 12.58) x 0.68 = 25.572;
// Acf = Ac + 2 x 8.5 x 0.25 = 29.822.
// Ic = 73.0 + 0.79 + 20.01 x 6.655^2 + 1.08 = 961.1, Sc = 961.1 / 7 = 137.3.
// Fbr = 0.75 x 1.8 x 50 = 67.5, Fbr' = 0.75 x 1.8 x 36 = 48.6,
// Fbrc = 67.5 x 25.572 = 1726, Fbrf = 1726 + 48.6 x 4.25 = 1933.
// AU = 2 x 0.71 x 14.5 + 0.44 x 12.58 = 26.125: 25.57 < 26.12, no full bearing.
TEST_F(SpliceContactTest, CaseASurface) {
    CaseA();
    const SpliceWork w = Surface();
    ExpectClose(w.dmin, 14.0f);
    ExpectClose(w.dmax, 14.8f);
    ExpectClose(w.hcmin, 12.58f);
    ExpectClose(w.hcmax, 12.62f);
    ExpectClose(w.tc, 0.69f);
    ExpectClose(w.dF, 14.5f);
    ExpectClose(w.tcf, 0.25f);
    ExpectClose(w.Ac, 25.572f);
    ExpectClose(w.Sc, 137.3f);
    ExpectClose(w.Acf, 29.822f);
    ExpectClose(w.Scf, 154.3f);
    ExpectClose(w.Fbr, 67.5f);
    ExpectClose(w.FbrFiller, 48.6f);
    ExpectClose(w.Fbrc, 1726);
    ExpectClose(w.Fbrf, 1933);
    EXPECT_FALSE(w.FullBearing);
}

TEST_F(SpliceContactTest, CaseASurfaceLines) {
    CaseA();
    const SpliceWork w = Surface();
    const std::vector<std::string> lines = LinesOf(ReportOf([&] { SpliceContactSurfaceLines(w); }));
    ASSERT_EQ(lines.size(), 13u);
    EXPECT_EQ(lines[0], "1ContactSurface: ");
    EXPECT_EQ(lines[3], "Area w/o Fillers, Ac = 25.572 in^2 ");
    EXPECT_EQ(lines[9],
              "W/o Fillers, Fbrc = 0.75*1.8*Fy*Ac =  0.75*1.8 * 50 * 25.572 = 1726 kips ");
    EXPECT_EQ(lines[11].rfind("=  1726 + 0.75*1.8 * 36 * (29.822 - 25.572) =  1933", 0), 0u);
    EXPECT_EQ(Report().HeadingList.ListCount(), 2);
    // Silent with the report off.
    ReportOn = 0;
    OpenReportFile();
    SpliceContactSurfaceLines(w);
    platform::Close(kReportChannel);
    EXPECT_EQ(ReadBytes(ReportFilePath()), "");
}

TEST_F(SpliceContactTest, FillerWidthsAreTheOnesTheRecordHolds) {
    // The flange sizing sets the widths after the surface is taken, so a
    // second run reads the new ones: 25.572 + 2 x 9 x 0.25 = 30.072.
    CaseA();
    ColSplice.FillerWidthUCFl = 9;
    ExpectClose(Surface().Acf, 30.072f);
    ColSplice.FillerWidthLCFl = 9.5f;
    ColSplice.FillerWidthUCFl = 0;
    ExpectClose(Surface().Acf, 30.322f);
}

TEST_F(SpliceContactTest, EqualColumnsBearFully) {
    Section(TColumn, "W14X90", "A992", 50, 65);
    Section(BColumn, "W14X90", "A992", 50, 65);
    const SpliceWork w = Surface();
    EXPECT_TRUE(w.FullBearing);
    ExpectClose(w.Ac, 26.125f);
    EXPECT_FLOAT_EQ(w.Acf, w.Ac);
}

// fa = 1600 / 25.572 = 62.57 <= 67.5, fb = 6000 / 137.3 = 43.70;
// Pex = (62.57 + 43.70 - 67.5) x 137.3 / 14.8 = 359.6; on the fillers
// 359.6 / 2.125 = 169.2 > 48.6, so FfillerC = 48.6 x 2.125 = 103.3 and
// FSpliceC = 359.6 - 103.3 = 256.4. Tension side 0.75 x 62.57 - 43.70 = 3.23
// and 0.75 x 1600 / 29.822 - 6000 / 154.3 = 1.36, both >= 0. Tension plus
// moment: -400 / 2 + 6000 / 14.8 = 205.4.
TEST_F(SpliceContactTest, CaseAForcesAndTheirLines) {
    CaseA();
    SpliceWork w = Surface();
    ReportOn = 0;
    SpliceDesignForces(w);
    ExpectClose(w.FfillerC, 103.3f);
    ExpectClose(w.FSpliceC, 256.4f);
    ExpectClose(w.FSpliceT, 205.4f);
    ExpectClose(w.SpliceForce, 256.4f);
    ExpectClose(w.UpperFillerForce, 103.3f);
    EXPECT_FLOAT_EQ(w.LowerFillerForce, 0);

    // The report pass takes the same forces as the silent one.
    SpliceWork reported = Surface();
    const std::string report = ReportOf([&] { SpliceDesignForces(reported); });
    EXPECT_FLOAT_EQ(reported.FSpliceC, w.FSpliceC);
    EXPECT_FLOAT_EQ(reported.FfillerC, w.FfillerC);
    EXPECT_FLOAT_EQ(reported.FSpliceT, w.FSpliceT);
    const std::vector<std::string> lines = LinesOf(report);
    EXPECT_EQ(lines[0], "1Design Forces ");
    EXPECT_NE(LineStarting(lines, "FSpliceT = -Cmin / 2 + Ms / d = (-400) / 2 + 6000 / 14.8  = "
                                  "205.4 ' kips (each plate)"),
              "");
    EXPECT_EQ(LineStarting(lines, "= 3.2254"), "= 3.2254 ksi ");
    EXPECT_EQ(LineStarting(lines, "= 1.3552"), "= 1.3552 ksi ");
    EXPECT_EQ(LineStarting(lines, "FFillerT = 0; FSpliceT = 0"), "FFillerT = 0; FSpliceT = 0 ");
    EXPECT_EQ(LineStarting(lines, "Splice Plate:205.4"), "Splice Plate:205.4 kips ");
    EXPECT_EQ(LineStarting(lines, "= 359.6"), "= 359.6 kips ");
    EXPECT_EQ(report.find("(NG)"), std::string::npos);
}

// ASD: Fbr = 0.5 x 1.8 x 50 = 45 < fa = 62.57, so the section with fillers:
// fa' = 1600 / 29.822 = 53.65, fb' = 6000 / 154.3 = 38.88, above
// Fbr' = 32.4: FfillerC = 32.4 x 2.125 = 68.85,
// FSpliceC = (53.65 + 38.88 - 32.4) x 154.3 / 14.8 = 627.
TEST_F(SpliceContactTest, CaseAAsdBearsOnTheFillers) {
    Restart("ASD", "US");
    CaseA();
    SpliceWork w = Surface();
    const std::vector<std::string> lines = LinesOf(ReportOf([&] { SpliceDesignForces(w); }));
    ExpectClose(w.FfillerC, 68.85f);
    ExpectClose(w.FSpliceC, 627);
    EXPECT_EQ(LineStarting(lines, "fa = C/Acf"), "fa = C/Acf = 1600 / 29.822 = 53.651 ksi ");
    EXPECT_EQ(LineStarting(lines, "fb = Ms/Scf = 6000 / 154"),
              "fb = Ms/Scf = 6000 / 154.3 = 38.883 ksi ");
}

TEST_F(SpliceContactTest, SpecialMomentFrameRaisesThePlateTension) {
    CaseA();
    ColSplice.UseSeismic = ColSplice.SMFraming = -1;
    SmfSpliceFlangeForce = 590.7f;
    SpliceWork w = Surface();
    SpliceDesignForces(w);
    ExpectClose(w.FSpliceT, 590.7f);
    ExpectClose(w.SpliceForce, 590.7f);
    ColSplice.SMFraming = 0;
    SpliceDesignForces(w);
    ExpectClose(w.FSpliceT, 205.4f);
}

/// A surface of round numbers to put each load case on its edges:
/// Ac 20, Sc 100, Acf 24, Scf 120, d 10, Fbr 50, Fbr' 40,
/// Fbrc 1000, Fbrf 1000 + 4 x 40 = 1160.
SpliceWork RoundSurface() {
    SpliceWork w;
    w.dmax = 10;
    w.Ac = 20;
    w.Sc = 100;
    w.Acf = 24;
    w.Scf = 120;
    w.Fbr = 50;
    w.FbrFiller = 40;
    w.Fbrc = 1000;
    w.Fbrf = 1160;
    return w;
}

TEST_F(SpliceContactTest, LoadCasesOnTheirEdges) {
    struct Case {
        const char* name;
        float C, Ms, T, Cmin;
        bool noFillers;
        float fillerPrime;
        float fillerC, spliceC, spliceT;
    };
    const Case cases[] = {
        {"CompressionAtFbrc", 1000, 0, 0, 0, false, 40, 0, 0, 0},
        // 1160 / 24 x 4 / 2 = 96.67 on each filler.
        {"CompressionAtFbrf", 1160, 0, 0, 0, false, 40, 96.667f, 0, 0},
        // (1160 - 1000) / 2 = 80 and (1360 - 1160) / 2 = 100.
        {"CompressionAboveFbrf", 1360, 0, 0, 0, false, 40, 80, 100, 0},
        {"ConcentricTension", 0, 0, 300, 0, false, 40, 0, 0, 150},
        {"TensionAndCompression", 1360, 0, 300, 0, false, 40, 80, 100, 150},
        {"NegativeTensionFromAFile", 0, 0, -300, 0, false, 40, 0, 0, 0},
        // fa 25 + fb 25 = Fbr: no excess. The far side lifts: 0.75 x 25 - 25
        // < 0, (2500 - 18.75 x 100) / 10 = 62.5 and (2500 - 15.625 x 120) / 10
        // = 62.5; with Cmin 600 the moment case gives -300 + 250 < 0.
        {"StressesAtFbr", 500, 2500, 0, 600, false, 40, 0, 0, 62.5f},
        // Cmin 0: 2500 / 10 = 250 governs the tension.
        {"TensionPlusMomentWithoutCmin", 500, 2500, 0, 0, false, 40, 0, 0, 250},
        // T > 0: 100 / 2 + 250 = 300.
        {"TensionPlusMoment", 500, 2500, 100, 0, false, 40, 0, 0, 300},
        // fa 40 + fb 30 - 50 = 20: Pex 200, 100 on the fillers > 40, so
        // 40 x 2 = 80 and 120; far side 0.75 x 40 - 30 = 0 exactly: no tension.
        {"FarSideAtZero", 800, 3000, 0, 1000, false, 40, 80, 120, 0},
        // Pex 200 within 2 x 100 = 200 of a filler that bears 100 ksi.
        {"FillersTakeTheExcess", 800, 3000, 0, 1000, false, 100, 200, 0, 0},
        // No fillers: Pex on the plates.
        {"NoFillersPlatesTakeTheExcess", 800, 3000, 0, 1000, true, 40, 0, 200, 0},
        // fa 60 > 50: fa' 50 + fb' 10 > 40: Pex (60 - 40) x 120 / 10 = 240.
        {"AboveFbrWithFillers", 1200, 1200, 0, 1000, false, 40, 80, 240, 0},
        // fa' + fb' = 60 = Fbr': 60 x 2 = 120 on the fillers, none on the plates.
        {"AboveFbrFillersAtTheirLimit", 1200, 1200, 0, 1000, false, 60, 120, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Column.p = c.C;
        Column.M = c.Ms;
        ColSplice.Tension = c.T;
        ColSplice.Cmin = c.Cmin;
        SpliceWork w = RoundSurface();
        w.FbrFiller = c.fillerPrime;
        if (c.noFillers) {
            w.Acf = w.Ac;
            w.Scf = w.Sc;
            w.Fbrf = w.Fbrc;
        }
        const std::string report = ReportOf([&] { SpliceDesignForces(w); });
        ExpectClose(w.FfillerC, c.fillerC);
        ExpectClose(w.FSpliceC, c.spliceC);
        ExpectClose(w.FSpliceT, c.spliceT);
        EXPECT_FALSE(HasNonFiniteNumber(report));
    }
}

TEST_F(SpliceContactTest, BadColumnsTakeNoForce) {
    struct Case {
        const char* name;
        void (*spoil)();
    };
    const Case cases[] = {
        {"ZeroDepth", [] { TColumn.d = 0; }},
        {"BothDepthsZero", [] { TColumn.d = BColumn.d = 0; }},
        {"ZeroFlange", [] { TColumn.tf = TColumn.BF = BColumn.tf = BColumn.BF = 0; }},
        {"ZeroWebs",
         [] {
             TColumn.tw = BColumn.tw = 0;
             TColumn.tf = BColumn.tf = 0;
         }},
        {"ZeroYield", [] { TColumn.Fy = BColumn.Fy = ColSplice.Fy = 0; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CaseA();
        c.spoil();
        SpliceWork w = Surface();
        const std::string report = ReportOf([&] { SpliceDesignForces(w); });
        EXPECT_FALSE(HasNonFiniteNumber(report));
        for (float v :
             {w.Ac, w.Sc, w.Acf, w.Scf, w.Fbrc, w.Fbrf, w.FfillerC, w.FSpliceC, w.FSpliceT})
            EXPECT_TRUE(std::isfinite(v));
    }
}

} // namespace
