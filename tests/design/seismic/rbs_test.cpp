// The reduced beam section: the flange cuts, the probable moments and shear
// of each beam, the continuity plates and the doubler, what is stored for
// the member panel and the web, the weld symbols it asks for, and its
// report.
#include "design/seismic/beam_web_weld.h"
#include "design/seismic/rbs.h"
#include "design/seismic/rbs_parts.h"
#include "design/seismic/seismic_globals.h"
#include "design/seismic/seismic_outside_calls.h"
#include "tests/design/shear/design_fixture.h"

#include "kernel/design_sides.h"
#include "kernel/globals.h"
#include "model/draw_hook.h"
#include "records/connection_globals.h"
#include "records/design_side_state.h"
#include "records/globals.h"
#include "records/main_selections.h"
#include "windows/kestrum_win.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace design_test;

/// Within half a percent.
void ExpectNear(float actual, float expected, const char* what) {
    EXPECT_NEAR(actual, expected, std::fabs(expected) * 0.005f + 1e-4f) << what;
}

class RbsTest : public DesignTest {
  protected:
    void SetUp() override {
        DesignTest::SetUp();
        saved_ = {DrawHook, SeismicCalculateHook, BeamWebToColumnWeldHook};
        savedPlate_ = SinglePlateInOutHook;
        DrawHook = [this] { ++draws_; };
        SeismicCalculateHook = [this] { ++calculations_; };
        SinglePlateInOutHook = [this](int16_t direction) { plateCalls_.push_back(direction); };
        BeamWebToColumnWeldHook = [this] {
            symbols_.emplace_back(RightSideActive != 0, LeftSideActive != 0);
        };
        // The dialog's flags outlive the program's reset; each test starts a
        // dialog of its own.
        WebWeldSymbolPlaced[0] = WebWeldSymbolPlaced[1] = 0;
    }
    void TearDown() override {
        DrawHook = saved_[0];
        SeismicCalculateHook = saved_[1];
        BeamWebToColumnWeldHook = saved_[2];
        SinglePlateInOutHook = savedPlate_;
        WebWeldSymbolPlaced[0] = WebWeldSymbolPlaced[1] = 0;
        DesignTest::TearDown();
    }

    /// W24X76 A992 on both sides of a W14X132 A992 in a special moment
    /// frame with R above 3: 28 ft clear spans, 40 kips at mid-span, an
    /// A572-50 doubler.
    void Fixture(float gravity = 40) {
        Restart("LRFD", "US");
        ConnectionTypeCode = kBeamToColumnFlange;
        SeismicMode = -1;
        RGreaterThan3 = -1;
        PQ358RBS = -1;
        Framing = "SMF";
        FramingSMF = -1;
        Section(Column, "W14X132", "A992", 50, 65);
        for (MemberData* b : {&RBeam, &LBeam}) {
            Section(*b, "W24X76", "A992", 50, 65);
            b->ShearKind = "None";
            b->EndOffset = 0.5f;
        }
        RClearSpan = LClearSpan = 336;
        RGravityLoadDistance = LGravityLoadDistance = 168;
        RGravityLoad = LGravityLoad = gravity;
        RightSideActive = LeftSideActive = -1;
        DoublerPlate.Material = "A572-50";
        DoublerPlate.Fy = 50;
        DoublerPlate.Fu = 65;
    }

    std::vector<std::function<void()>> saved_;
    std::function<void(int16_t)> savedPlate_;
    int draws_ = 0;
    int calculations_ = 0;
    std::vector<int16_t> plateCalls_;
    std::vector<std::pair<bool, bool>> symbols_; ///< (right, left) active at each call
};

// By hand (W24X76: d 23.9, bf 8.99, tf 0.68, Zx 200; A992 Ry 1.1): a =
// 4.495, b = 0.715 x 23.9 = 17.0885, c = 2.2475; Ze = 200 - 2 x 2.2475 x
// 0.68 x 23.22 = 129.03; Sh = 13.039; Mpr = 1.15 x 1.1 x 50 x 129.03 =
// 8160.9; Lph = 336 - 26.078 = 309.92; a1 = b1 = 154.96; VRBS = (40 x 154.96
// + 16321.8) / 309.92 = 72.664; Mf = 8160.9 + 72.664 x 13.039 = 9108.4 <=
// 0.9 x 11000; R = (4 c^2 + b^2) / 8 c = 17.365; Vgr = 20; Vu = 52.664 + 20.
TEST_F(RbsTest, CutsBothBeamsAndStoresTheirForces) {
    Fixture();
    RBS_Design_358();
    for (const bool right : {true, false}) {
        SCOPED_TRACE(right ? "right" : "left");
        ExpectNear(right ? RRbsA : LRbsA, 4.495f, "a");
        ExpectNear(right ? RRbsB : LRbsB, 17.0885f, "b");
        ExpectNear(right ? RRbsC : LRbsC, 2.2475f, "c");
        ExpectNear(right ? RPlasticModulusAtHinge : LPlasticModulusAtHinge, 129.03f, "Ze");
        ExpectNear(right ? RHingeDistance : LHingeDistance, 13.039f, "Sh");
        ExpectNear(right ? RMf : LMf, 9108.4f, "Mf");
        ExpectNear(right ? RRbsRadius : LRbsRadius, 17.365f, "R");
        ExpectNear(right ? RVu : LVu, 72.664f, "Vu");
        const MemberData& beam = right ? RBeam : LBeam;
        ExpectNear(beam.V, 72.664f, "beam V");
        ExpectNear(beam.M, 9108.4f, "beam M");
        EXPECT_EQ(beam.MomentKind, "Direct Welding");
        EXPECT_EQ(beam.EndOffset, 0);
    }
    EXPECT_EQ(RMomentType, "Direct Welding");
    EXPECT_EQ(LMomentType, "Direct Welding");
    EXPECT_EQ(RMomentCode, 1);
    EXPECT_EQ(LMomentCode, 1);
    KestrumWinForm& main = KestrumWin();
    ExpectNear(std::stof(main.MemProp(10).Text()), 72.66f, "box 10");
    ExpectNear(std::stof(main.MemProp(11).Text()), 759.0f, "box 11");
    ExpectNear(std::stof(main.MemProp(5).Text()), 72.66f, "box 5");
    ExpectNear(std::stof(main.MemProp(6).Text()), 759.0f, "box 6");
    EXPECT_EQ(calculations_, 1);
    EXPECT_TRUE(plateCalls_.empty());
}

// 200 kips: VRBS = (200 x 154.96 + 16321.8) / 309.92 = 152.67, Mf = 10151.6
// > 9900: c at 1.1 c = 2.472 is above 0.25 bf, so b = 17.0885 / 1.01 =
// 16.919; Mf stays; Vu = 16321.8 / (336 - 2 (4.495 + 8.4596)) + 100 = 152.64.
TEST_F(RbsTest, FaceMomentAboveTheLimitShortensTheCutOnce) {
    Fixture(200);
    RBS_Design_358();
    ExpectNear(RRbsA, 4.495f, "a");
    ExpectNear(RRbsB, 16.919f, "b");
    ExpectNear(RRbsC, 2.2475f, "c");
    ExpectNear(RMf, 10151.6f, "Mf");
    ExpectNear(RVu, 152.64f, "Vu");
    ExpectNear(RHingeDistance, 13.039f, "Sh not recomputed");
}

// W14X132: tf 1.03 against 0.4 (1.8 x 8.99 x 0.68)^0.5 = 1.327 and 8.99 / 6
// = 1.498; panel zone Ru = 2 x 9108.4 / 23.22 = 784.5 against 0.6 x 50 x
// 14.7 t = 441 t: t from 0.645 by sixteenths to 1.8325; doubler 1.1875;
// tmin = (23.22 + 12.64) / 90 = 0.3984, so two plates of 0.59375, each
// ordered as 5/8 in.
TEST_F(RbsTest, ContinuityPlatesAndTwoDoublers) {
    Fixture();
    RBS_Design_358();
    ExpectNear(ColumnStiffeners.Thickness, 0.68f, "continuity plates");
    EXPECT_FLOAT_EQ(DoublerPlate.Thickness, 0.625f);
    EXPECT_FLOAT_EQ(DoublerPlate.Thickness2, 0.625f);
    EXPECT_EQ(DoublerPlate.PlateCount, 2);
}

// The flange may go without plates only when it meets both limits: W14X193
// (tf 1.44) meets 1.327 but not 1.498.
TEST_F(RbsTest, FlangeMeetingOneLimitOnlyStillTakesPlates) {
    struct Case {
        const char* column;
        float plates;
    };
    for (const Case& c : {Case{"W14X193", 0.68f}, Case{"W14X257", 0.0f}}) {
        SCOPED_TRACE(c.column);
        Fixture();
        Section(Column, c.column, "A992", 50, 65);
        ColumnStiffeners.Thickness = 0;
        RBS_Design_358();
        EXPECT_NEAR(ColumnStiffeners.Thickness, c.plates, 1e-4f);
    }
}

// A heavy web that needs nothing from strength still takes tmin as one plate;
// a left beam alone is the only term of the demand.
TEST_F(RbsTest, DoublerFromTheMinimumAndFromOneBeam) {
    Fixture(0);
    Section(Column, "W14X730", "A992", 50, 65);
    RBS_Design_358();
    // dz 23.9 (no plates on a 4.91 in. flange), wz 22.4 - 9.82 = 12.58:
    // tmin 0.4053, ordered as 1/2 in.
    EXPECT_FLOAT_EQ(DoublerPlate.Thickness, 0.5f);
    EXPECT_EQ(DoublerPlate.PlateCount, 1);

    Fixture();
    RBeam.Name = "None";
    RBS_Design_358();
    // Ru = 9108.4 / 23.22 = 392.3: t = 0.645 + 5/16 = 0.9575 (422.3), so the
    // doubler is 0.3125, below tmin 0.3984: one plate of tmin, 1/2 in.
    ExpectNear(LMf, 9108.4f, "left Mf");
    EXPECT_EQ(RMf, 0);
    EXPECT_FLOAT_EQ(DoublerPlate.Thickness, 0.5f);
    EXPECT_EQ(DoublerPlate.PlateCount, 1);
}

// The member panel shows the shear and moment as the report writes them,
// not to the float's last digit: 72.664 kips and 9108.4 / 12 = 759.03 k-ft
// (under a tenth past the whole: no decimals); at 200 kips 152.64 and
// 10151.6 / 12 = 845.97 (one decimal, rounding to the point).
TEST_F(RbsTest, PanelShowsTheLoadsInTheReportsNumbers) {
    struct Case {
        float gravity;
        const char* shear;
        const char* moment;
    };
    for (const Case& c : {Case{40, "72.664", "759"}, Case{200, "152.6", "846."}}) {
        SCOPED_TRACE(c.gravity);
        Fixture(c.gravity);
        RBS_Design_358();
        KestrumWinForm& main = KestrumWin();
        for (const int16_t box : {int16_t{10}, int16_t{5}})
            EXPECT_EQ(main.MemProp(box).Text(), c.shear) << box;
        for (const int16_t box : {int16_t{11}, int16_t{6}})
            EXPECT_EQ(main.MemProp(box).Text(), c.moment) << box;
    }
}

// A doubler is a plate ordered in a standard thickness: the thickness the
// panel zone asks for is raised to the next sixteenth up to 3/8 in. and to
// the next eighth above, never below what was asked. On a W14X90 (tw 0.44,
// wz 14.02 - 1.42 = 12.58) with continuity plates of the beam's flange:
// W16X26 asks nothing from strength (Ru about 130 kips against 0.6 x 50 x
// 14.02 x 0.44 = 185), so tmin = (15.7 - 0.345 + 12.58) / 90 = 0.3104 -> 5/16;
// W18X50: Ru about 258 kips, t = 0.44 + 3/16 gives a doubler of 0.1875
// below tmin = (18 - 0.57 + 12.58) / 90 = 0.3334 -> 3/8.
TEST_F(RbsTest, DoublerPlatesAreStandardThicknesses) {
    struct Case {
        const char* beam;
        float plate;
    };
    for (const Case& c : {Case{"W16X26", 0.3125f}, Case{"W18X50", 0.375f}}) {
        SCOPED_TRACE(c.beam);
        Fixture();
        Section(Column, "W14X90", "A992", 50, 65);
        Section(RBeam, c.beam, "A992", 50, 65);
        LBeam.Name = "None";
        LeftSideActive = 0;
        ColumnStiffeners.Thickness = 0;
        DoublerPlate.Thickness = 0;
        RBS_Design_358();
        EXPECT_FLOAT_EQ(DoublerPlate.Thickness, c.plate);
        EXPECT_EQ(DoublerPlate.PlateCount, 1);
    }
}

// Pu at or above 1.4 Py leaves no thickness that carries the shear: the
// search stops, the doubler is what the minimum makes it.
TEST_F(RbsTest, AxialLoadBeyondTheStrengthDoesNotHang) {
    for (const int16_t inelastic : {int16_t{0}, int16_t{-1}}) {
        SCOPED_TRACE(inelastic);
        Fixture();
        InelasticPanelZone = inelastic;
        Column.p = 2800 * (inelastic ? 1.2f : 1.0f); // Py = 50 x 38.8 = 1940
        DoublerPlate.Thickness = 0;
        RBS_Design_358();
        EXPECT_FLOAT_EQ(DoublerPlate.Thickness, 0.5f); // tmin 0.3984
        EXPECT_EQ(DoublerPlate.PlateCount, 1);
    }
}

TEST_F(RbsTest, IntermediateFrameBoltsTheWebAndOrdinaryDoesNothing) {
    Fixture();
    Framing = "IMF";
    FramingSMF = 0;
    FramingIMF = -1;
    RWebPlate.Thickness = 0.375f;
    RBS_Design_358();
    EXPECT_EQ(RShearType, "Single Plate");
    EXPECT_EQ(LShearType, "Single Plate");
    EXPECT_EQ(RShearCode, 3);
    EXPECT_EQ(LShearCode, 3);
    EXPECT_EQ(RBeam.ShearKind, "Single Plate");
    EXPECT_EQ(plateCalls_, (std::vector<int16_t>{0, 1, 0, 1}));
    EXPECT_EQ(WebWeldSymbolPlaced[0], 0);
    EXPECT_EQ(WebWeldSymbolPlaced[1], 0);

    Fixture();
    Framing = "OMF";
    FramingSMF = 0;
    FramingOMF = -1;
    draws_ = calculations_ = 0;
    symbols_.clear();
    RBS_Design_358();
    EXPECT_EQ(RRbsA, 0);
    EXPECT_EQ(RMf, 0);
    EXPECT_EQ(draws_, 0);
    EXPECT_EQ(calculations_, 0);
    EXPECT_TRUE(symbols_.empty());
}

// The special frame asks for each beam's symbol with its side alone active,
// then once more for each beam after the redraw; a second "CONTINUE" does not
// place the right one again.
TEST_F(RbsTest, WeldSymbolsPlacedOncePerDialog) {
    Fixture();
    RBS_Design_358();
    using S = std::pair<bool, bool>;
    EXPECT_EQ(symbols_,
              (std::vector<S>{
                  {true, false}, {false, true}, {false, true}, {false, true}, {true, false}}));
    EXPECT_EQ(WebWeldSymbolPlaced[0], -1);
    EXPECT_EQ(WebWeldSymbolPlaced[1], -1);

    symbols_.clear();
    RightSideActive = -1;
    RBS_Design_358();
    EXPECT_EQ(symbols_,
              (std::vector<S>{{false, true}, {false, true}, {false, true}, {true, false}}));
}

TEST_F(RbsTest, BadInputLeavesTheSideAtZero) {
    const std::vector<std::pair<const char*, std::function<void()>>> cases = {
        {"span inside the hinges", [] { RClearSpan = 2 * (4.495f + 17.0885f / 2); }},
        {"beam of depth 0", [] { RBeam.d = 0; }},
    };
    for (const auto& [what, breakIt] : cases) {
        SCOPED_TRACE(what);
        Fixture();
        breakIt();
        ReportOn = -1;
        const std::string report = ReportOf([] { RBS_Design_358(); });
        ReportOn = 0;
        EXPECT_EQ(RMf, 0);
        EXPECT_EQ(RVu, 0);
        EXPECT_FALSE(HasNonFiniteNumber(report));
        EXPECT_NE(report.find("(NG)"), std::string::npos);
        ExpectNear(LMf, 9108.4f, "the other side");
    }
    for (const auto& [what, breakIt] : std::vector<std::pair<const char*, std::function<void()>>>{
             {"no gravity load", [] { RGravityLoad = LGravityLoad = 0; }},
             {"column without area", [] { Column.A = 0; }},
             {"column without web", [] { Column.tw = 0; }}}) {
        SCOPED_TRACE(what);
        Fixture();
        breakIt();
        ReportOn = -1;
        const std::string report = ReportOf([] { RBS_Design_358(); });
        ReportOn = 0;
        EXPECT_FALSE(HasNonFiniteNumber(report));
        EXPECT_TRUE(std::isfinite(DoublerPlate.Thickness));
        EXPECT_TRUE(std::isfinite(RVu));
    }
}

class RbsReportTest : public RbsTest {
  protected:
    std::string Run() {
        ReportOn = -1;
        const std::string report = ReportOf([] { RBS_Design_358(); });
        ReportOn = 0;
        return report;
    }
};

// The golden report of the fixture (figures as in the design test above):
// the head, the column and beam limits, both sides' RBS calculations with
// the shear of the beam (315.5) and of the web at the face (271.1) against
// 72.664, the moment ratio 23400 / (2 x 8160.9 + 2 x 1481.5) = 1.2134 and the
// panel zone section that follows (Ru = 2 x 9108.4 / 23.22 = 784.5 against two
// plates of 0.5938, checked as the design sized them: 1.0 x 0.6 x 50 x 14.7 x
// 0.645 = 284.4 leaves 500.1 for them, 0.567 in. each).
TEST_F(RbsReportTest, GoldenTwoBeams) {
    Fixture();
    const std::string report = Run();
    ExpectGolden("rbs_two_beams_lrfd_us.txt", report);
    const auto lines = LinesOf(report);
    EXPECT_EQ(LineStarting(lines, "Beam Depth"), "Beam Depth = 23.9 << 37.3 in. (OK) ");
    EXPECT_EQ(LineStarting(lines, "Beam Weight"), "Beam Weight = 76 << 300  (OK) ");
    EXPECT_EQ(LineStarting(lines, "0.5 * Bf"),
              "0.5 * Bf = 4.495 <_  a = 4.495 <_  0.75 * Bf = 6.7425 in. (OK) ");
    EXPECT_EQ(LineStarting(lines, "Mf = 9"), "Mf = 9108  <_ 1 * 110x10^2 k-in. (OK) ");
    EXPECT_EQ(LineAfter(lines, "Sum_Mpc / Sum_Mpb"), "= 1.2134 > 1.0 (OK) ");
    ExpectNear(CapacityAfter(lines, "3Available Shear Strength of Beam:"), 315.5f, "beam");
    ExpectNear(CapacityAfter(lines, "3Available Shear Strength of Web"), 271.1f, "web");
    // The connection's own checks all hold, and so does the doubler the
    // design sized, checked by the rule it was sized with; only its fillet
    // weld detail fails (the plate is groove welded, the last lines say how
    // thick it is then).
    const std::size_t panelZone = report.find("1Column Panel Zone");
    ASSERT_NE(panelZone, std::string::npos);
    EXPECT_EQ(report.substr(0, panelZone).find("(NG)"), std::string::npos);
    std::vector<std::string> failing;
    for (const std::string& line : lines)
        if (line.find("(NG)") != std::string::npos) failing.push_back(line);
    EXPECT_EQ(failing,
              std::vector<std::string>{"= 2.3125 - 1.03 - 0.375 = 0.9075 >> 0.625 in.  (NG) "});
    EXPECT_EQ(LineStarting(lines, "0.1 * Bf"),
              "0.1 * Bf = 0.899 <_  c = 2.2475 <_  0.25 * Bf = 2.2475 in. (OK) ");
    EXPECT_EQ(LineStarting(lines, "= 784.5 kips"), "= 784.5 kips ");
    EXPECT_FALSE(HasNonFiniteNumber(report));
    EXPECT_EQ(calculations_, 0);
}

// The panel zone section checks the doubler by the rule the design sized it
// with: the seismic factor 1.0 (1/1.5 in ASD), and the panel zone's
// deformation counted where the joint counts it. By hand (Ru 784.5, the
// W14X132 web 0.645 x 14.7, A572-50 plates), the design steps the web in
// sixteenths until it carries Ru and splits the added thickness over two
// plates:
// - elastic: Rv = 0.6 x 50 x 14.7 x 0.645 = 284.4; the web takes 0.645 +
//   19/16 (441 x 1.8325 = 808.1), two plates of 0.5938 ordered as 5/8,
//   each needing 500.1 / (2 x 441) = 0.567.
// - deformation counted: Rv = 284.4 (1 + 3 x 14.7 x 1.03^2 / (23.9 x 14.7
//   x 0.645)) = 284.4 x 1.2065 = 343.2; 441 t + 58.7 >= 784.5 at 0.645 +
//   17/16, two plates of 0.5313 ordered as 5/8 (9/16 to the eighth), each
//   needing 441.4 / 882 = 0.5004.
// - ASD (Ru 784.0 from its Mf of 9102): Rv = 284.4 / 1.5 = 189.6 against Pc
//   = 0.6 x 1940; 294 t >= 784 at 0.645 + 33/16, two plates of 1.0313
//   ordered as 1 1/4 (17/16 to the quarter), each needing 594.3 / (2 x 294)
//   = 1.0108.
// (Checked at 0.9 the elastic plates would need 0.5992.)
// In the report run the doubler covers what the column's own panel zone
// design asks next, so that the report prints the plate the design keeps.
// The flange forces of the fixture's beams at their face moments: 9108.4 /
// 23.22 = 392.3 each. The column design: Vu 784.5 against 0.9 x 0.6 x 50 x
// 14.7 x 0.645 = 256.0 leaves 528.6, 1.332 in. at 396.9 kips per inch, so
// two plates of max(0.666, fillet detail 2.3125 - 1.03 - 0.375 = 0.9075)
// -> 15/16 -> 1 in. each, over the reduced section's two of 5/8. A Check run
// sizes nothing of the column's: the plates stay as the reduced section
// sized them, and the fillet detail shows NG.
TEST_F(RbsReportTest, ReportRunDoublerCoversTheColumnDesign) {
    struct Case {
        const char* mode;
        float plate;
        const char* fillet;
    };
    const Case cases[] = {
        {"Design", 1, "= 2.3125 - 1.03 - 0.375 = 0.9075 <_ 1 in.  (OK) "},
        {"Check", 0.625f, "= 2.3125 - 1.03 - 0.375 = 0.9075 >> 0.625 in.  (NG) "},
    };
    const auto saved = PanelZoneFlangeForcesHook;
    PanelZoneFlangeForcesHook = [] {
        dmRight = RBeam.d - RBeam.tf, dmLeft = LBeam.d - LBeam.tf;
        PufRight = RBeam.M / dmRight, PufLeft = LBeam.M / dmLeft;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        Fixture();
        DesignMode = c.mode;
        const auto lines = LinesOf(Run());
        EXPECT_EQ(DoublerPlate.PlateCount, 2);
        EXPECT_FLOAT_EQ(DoublerPlate.Thickness, c.plate);
        EXPECT_FLOAT_EQ(DoublerPlate.Thickness2, c.plate);
        EXPECT_EQ(LineStarting(lines, "Doubler Plate Thickness = "),
                  "Doubler Plate Thickness = " + f_(c.plate) + " in. ");
        EXPECT_EQ(LineAfter(lines, "Required for fillet weld detail", 1), c.fillet);
    }
    PanelZoneFlangeForcesHook = saved;
}

TEST_F(RbsReportTest, PanelZoneChecksTheDoublerByItsDesignRule) {
    struct Case {
        const char* spec;
        int16_t inelastic;
        const char* form;
        const char* strength;
        const char* required;
    };
    const Case cases[] = {
        {"LRFD", 0, "\xD8Rv = 1 *0.6*Fy*d*tw", "= 284.4 << 784.5 kips",
         "= 0.567 <_ 0.625 in.  (OK)"},
        {"LRFD", -1, "\xD8Rv = 1*0.6*Fy*dc*tw*(1 + 3*bf*tf^2/(db*dc*tw))", "= 343.2 << 784.5 kips",
         "= 0.5004 <_ 0.625 in.  (OK)"},
        {"ASD", 0, "(1/FS)Rv = (1/1.5) *0.6*Fy*d*tw", "= 189.6 << 784. kips",
         "= 1.0108 <_ 1.25 in.  (OK)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.spec) + (c.inelastic ? " inelastic" : " elastic"));
        Fixture();
        Use(c.spec, "US");
        InelasticPanelZone = c.inelastic;
        const auto lines = LinesOf(Run());
        EXPECT_EQ(LineStarting(lines, c.form), std::string(c.form) + " ");
        EXPECT_EQ(LineStarting(lines, "= " + std::string(c.strength).substr(2, 4)),
                  std::string(c.strength) + " ");
        EXPECT_EQ(LineAfter(lines, "Required for strength = ", 2), std::string(c.required) + " ");
    }
}

TEST_F(RbsReportTest, RightBeamAlonePrintsZeroLeftTerms) {
    Fixture();
    LBeam.Name = "None";
    const auto lines = LinesOf(Run());
    EXPECT_EQ(LineAfter(lines, "L_Mv = "), " = 0 * (0 + 0 / 2 + 0/ 2) ");
    EXPECT_EQ(LineAfter(lines, "Sum_Mpb = "), "= 8161 + 0 + 1482 + 0 ");
}

// Failing limits end in "(NG)", which the viewer counts: the beam weight,
// a cut out of its range, the shear of a web, the moment ratio at 1.0.
TEST_F(RbsReportTest, FailingLinesAreCounted) {
    Fixture();
    RBeam.Name = "W24X301";
    LClearSpan = 60; // L/d 2.5; Lph 33.9
    Column.Zx = 0;   // Sum_Mpc 0
    const auto lines = LinesOf(Run());
    EXPECT_EQ(LineStarting(lines, "Beam Weight"), "Beam Weight = 301 >> 300  (NG) ");
    EXPECT_EQ(LineAfter(lines, "Sum_Mpc / Sum_Mpb"), "= 0 << 1.0 (NG) ");
    EXPECT_GT(NGCount, 2);
}

// A column exactly as strong as the beams fails the ratio; a hair stronger
// passes.
TEST_F(RbsReportTest, MomentRatioOfExactlyOneFails) {
    Fixture();
    LBeam.Name = "None";
    RBS_Design_358();
    const RbsForces f = RbsForcesOf(RbsSideOf(true), RRbsA, RRbsB, RRbsC);
    const float sumMpb = f.Mpr + f.VRBS * (RRbsA + RRbsB / 2 + Column.d / 2);
    // 2 x Zc x 0.5 is Zc exactly.
    Column.Fy = 0.5f;
    for (const auto& [Zc, verdict] : std::vector<std::pair<float, std::string>>{
             {sumMpb, " << 1.0 (NG) "}, {sumMpb * 1.0001f, " > 1.0 (OK) "}}) {
        Column.Zx = Zc;
        ReportOn = -1;
        const auto lines = LinesOf(ReportOf([] { RbsReport(); }));
        ReportOn = 0;
        const std::string line = LineAfter(lines, "Sum_Mpc / Sum_Mpb");
        EXPECT_EQ(line.substr(line.find(' ', 2)), verdict) << line;
    }
}

// 300 lb/ft passes, 301 fails; metric beams against 300 x 1.49 = 447 kg/m.
TEST_F(RbsReportTest, BeamWeightLimit) {
    struct Case {
        const char* units;
        const char* name;
        const char* line;
    };
    const Case cases[] = {
        {"US", "W24X300", "Beam Weight = 300 << 300  (OK) "},
        {"US", "W24X301", "Beam Weight = 301 >> 300  (NG) "},
        {"US", "HP24", "Beam Weight = 0 << 300  (OK) "},
        {"Metric", "W610X447", "Beam Weight = 447 << 447  (OK) "},
        {"Metric", "W610X448", "Beam Weight = 448 >> 447  (NG) "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture();
        Use("LRFD", c.units);
        RBeam.Name = c.name;
        EXPECT_EQ(LineStarting(LinesOf(Run()), "Beam Weight"), c.line);
    }
}

TEST_F(RbsReportTest, CutOutOfRangeAndWeakWebFail) {
    Fixture();
    const std::string report = Run();
    (void)report;
    // A cut taken from elsewhere and a web too thin for the shear.
    RRbsA = 1;
    RBeam.tw = 0.05f;
    ReportOn = -1;
    const auto lines = LinesOf(ReportOf([] { RbsReport(); }));
    ReportOn = 0;
    EXPECT_EQ(LineStarting(lines, "Distance a"),
              "Distance a = 1 is not within the range, 0.5Bf ~ 0.75Bf  (NG) ");
    bool weakWeb = false;
    for (const std::string& line : lines)
        weakWeb =
            weakWeb || (line.rfind("= ", 0) == 0 && line.find(" kips (NG)") != std::string::npos);
    EXPECT_TRUE(weakWeb);
}

} // namespace
