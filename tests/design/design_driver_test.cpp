// The design run: which sides it takes up, what it copies around each
// designer, the report head, the column side, the redraw and its errors.
#include "design/design_driver.h"
#include "design/dispatch.h"
#include "model/design_driver.h"
#include "model/draw_hook.h"
#include "model/fatal_error.h"
#include "tests/design/shear/joints.h"

#include "kernel/design_sides.h"
#include "kernel/drawing_flags.h"
#include "kernel/welds.h"
#include "platform/files/file_error.h"

#include <gtest/gtest.h>

namespace {

using namespace design_test;

/// One call of a stand-in shear designer: the side and what it saw.
struct ShearCall {
    std::string side, designer;
    int16_t flare = 0;
    std::string stagger;
    BoltData oslBolts;
};

class DesignDriverTest : public DesignTest {
  protected:
    void SetUp() override {
        DesignTest::SetUp();
        InstallDesignDriver();
        DrawHook = [this] { ++draws_; };
    }
    void TearDown() override {
        DesignHook = nullptr;
        DrawHook = nullptr;
        DispatchedDesigners = RealDesigners();
        DesignTest::TearDown();
    }

    /// Stand-ins for every shear designer and the flange splice plates.
    void WatchDesigners() {
        Designers& d = DispatchedDesigners;
        const auto shear = [this](const char* name) {
            calls_.push_back({SideName, name, LastWeldSymbolFlare, ClipStagger, ClipOslBolts});
        };
        d.ClipAngles = [=](float&, float&) { shear("ClipAngles"); };
        d.WebTee = [=](float&, float&) { shear("WebTee"); };
        d.Seat = [=](float&) { shear("Seat"); };
        d.SinglePlatewoMoment = [=](float&, float&, float&, float&) { shear("SinglePlate"); };
        d.SinglePlatewMoment = [=](float&, float&, float&, float&) { shear("SinglePlateM"); };
        d.ShearEndPlate = [=](float&, float&, float&, float&) { shear("EndPlate"); };
        d.FlangeSplicePlate = [this] { ++splicePlates_; };
    }

    /// Beams on both sides of a W14X90 flange, clip angles on both.
    static void ClipAnglesBothSides() {
        ConnectionTypeCode = kBeamToColumnFlange;
        Section(Column, "W14X90", "A992", 50, 65);
        Section(RBeam, "W18X50", "A992", 50, 65);
        Section(LBeam, "W18X50", "A992", 50, 65);
        RBeam.V = 50;
        LBeam.V = 40;
        RShearType = LShearType = "Clip Angles";
        RMomentType = LMomentType = "None";
        RClipAngle.NumberOfAngles = LClipAngle.NumberOfAngles = 2;
    }

    std::vector<std::string> CallSides() const {
        std::vector<std::string> sides;
        for (const ShearCall& c : calls_)
            sides.push_back(c.side);
        return sides;
    }

    std::vector<ShearCall> calls_;
    int splicePlates_ = 0;
    int draws_ = 0;
};

TEST_F(DesignDriverTest, SidesItTakesUp) {
    WatchDesigners();
    struct Case {
        const char* what;
        std::function<void()> setUp;
        std::vector<std::string> designed; // sides the shear designers saw
        int16_t rightToDesign, leftToDesign;
    };
    const Case cases[] = {
        {"both", [] {}, {"Right", "Left"}, -1, -1},
        {"right beam None", [] { RBeam.Name = "None"; }, {"Left"}, 0, -1},
        {"no left shear carrier", [] { LShearType.clear(); }, {"Right"}, -1, 0},
        {"FEMA-350 with the right side inactive",
         [] {
             FemaMode = -1;
             LeftSideActive = -1;
         },
         {"Left"},
         0,
         -1},
        // Without a shear carrier a FEMA-350 type still takes its side up: a
        // double split tee on the right, the end plates on either side.
        {"FEMA-350 types without shear carriers",
         [] {
             FemaMode = -1;
             RightSideActive = LeftSideActive = -1;
             RShearType.clear();
             LShearType.clear();
             RFema.TypeCode = "DST";
             LFema.TypeCode = "DST";
         },
         {},
         -1,
         0},
        {"FEMA-350 end plate on the left",
         [] {
             FemaMode = -1;
             RightSideActive = LeftSideActive = -1;
             LShearType.clear();
             LFema.TypeCode = "BSEP";
         },
         {"Right"},
         -1,
         -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Restart("LRFD", "US");
        calls_.clear();
        ClipAnglesBothSides();
        c.setUp();
        design();
        EXPECT_EQ(CallSides(), c.designed);
        EXPECT_EQ(RightSideToDesign, c.rightToDesign);
        EXPECT_EQ(LeftSideToDesign, c.leftToDesign);
        EXPECT_EQ(draws_, 1) << "every run ends with the redraw";
        draws_ = 0;
    }
}

TEST_F(DesignDriverTest, WebDepthsOfTheBeams) {
    // Column joints: each beam's clear web is its T, unless a moment tee
    // sets it; a beam splice gives both the smaller T; a beam on a girder
    // its web between its copes, or between its fillets where it has none.
    ClipAnglesBothSides();
    RBeam.Tclear = LBeam.Tclear = 1;
    LMomentType = "Tee";
    design();
    EXPECT_EQ(RBeam.Tclear, RBeam.T);
    EXPECT_EQ(LBeam.Tclear, 1);

    ConnectionTypeCode = kBeamSplice;
    Section(RBeam, "W18X50", "A992", 50, 65);
    Section(LBeam, "W16X31", "A992", 50, 65);
    design();
    EXPECT_EQ(RBeam.Tclear, 13.625f);
    EXPECT_EQ(LBeam.Tclear, 13.625f);

    ConnectionTypeCode = kBeamToGirder;
    LMomentType.clear();
    RBeam.Tclear = LBeam.Tclear = 12;
    RBeam.DT = 2;
    design();
    // W18X50: 18 - 2 (the top cope) - 1.25 (kdet); W16X31: 15.9 - 2 x 1.125.
    EXPECT_FLOAT_EQ(RBeam.Tclear, 14.75f);
    EXPECT_FLOAT_EQ(LBeam.Tclear, 13.65f);
}

TEST_F(DesignDriverTest, StaggerAndMatchedSupportBolts) {
    WatchDesigners();
    // A stagger that drops a bolt is a checked layout: in Design mode it
    // becomes "None" on the side and in the working copy; in Check mode,
    // and any other stagger, it stays.
    struct Case {
        const char* mode;
        const char* stagger;
        const char* seen;
    };
    for (const Case& c :
         {Case{"Design", "OneLessBoltOnBeam", "None"},
          Case{"Design", "OneLessBoltOnSupport", "None"}, Case{"Design", "Support", "Support"},
          Case{"Check", "OneLessBoltOnBeam", "OneLessBoltOnBeam"}}) {
        SCOPED_TRACE(std::string(c.mode) + " " + c.stagger);
        calls_.clear();
        ClipAnglesBothSides();
        DesignMode = c.mode;
        RClipStagger = c.stagger;
        design();
        ASSERT_EQ(calls_.size(), 2u);
        EXPECT_EQ(calls_[0].stagger, c.seen);
        EXPECT_EQ(RClipStagger, c.seen);
    }

    // The left angles placed "Match" take the right support bolts with the
    // left's count and edge distance, and keep them.
    calls_.clear();
    ClipAnglesBothSides();
    RClipOslBolts = Bolts(0.875f, "SC", 3, 1.5f, 1.25f);
    RClipOslBolts.NumberOfBolts = 8;
    LClipOslBolts = Bolts(0.75f, "N ", 2.5f, 1.25f, 1.0f);
    LClipOslBolts.NumberOfBolts = 6;
    LClipAngle.Position = "Match";
    design();
    ASSERT_EQ(calls_.size(), 2u);
    BoltData expected = RClipOslBolts;
    expected.NumberOfBolts = 6;
    expected.EdgeLong = 1.25f;
    EXPECT_EQ(calls_[1].oslBolts, expected);
    EXPECT_EQ(LClipOslBolts, expected);
    EXPECT_EQ(calls_[0].oslBolts, RClipOslBolts) << "the right angles keep their own";
}

TEST_F(DesignDriverTest, EachSideDesignsWithItsOwnFlareMark) {
    // The weld factor of the support side follows the flare mark of the side
    // being designed, not of the symbol the drawing drew last.
    WatchDesigners();
    ClipAnglesBothSides();
    RClipAngleFlareWeld = -1;
    LClipAngleFlareWeld = 0;
    LastWeldSymbolFlare = 0;
    design();
    ASSERT_EQ(calls_.size(), 2u);
    EXPECT_EQ(calls_[0].flare, -1);
    EXPECT_EQ(calls_[1].flare, 0);

    calls_.clear();
    RShearType = "Tee";
    LShearType = "End Plate";
    RWebTee.NearFlareWeld = -1;
    LastWeldSymbolFlare = -1;
    design();
    ASSERT_EQ(calls_.size(), 2u);
    EXPECT_EQ(calls_[0].flare, -1) << "the tee's near flange tip";
    EXPECT_EQ(calls_[1].flare, 0) << "an end plate has no flare weld";
}

TEST_F(DesignDriverTest, SplicePlatesFollowTheBeamsOwnMoments) {
    // Girder joints and beam splices go to the flange splice plates once for
    // both beams when either beam has a moment, also when a beam has no
    // moment carrier (the plates' report then says the moment is not
    // carried); the working beam's moment, left from the side designed last,
    // plays no part.
    WatchDesigners();
    struct Case {
        float rightM, leftM, staleM;
        const char* rightType;
        int plates;
    };
    for (const Case& c : {Case{1200, 0, 0, "Flange Plates", 1}, Case{0, 900, 0, "None", 1},
                          Case{0, 0, 500, "Flange Plates", 0}, Case{1200, 0, 0, "None", 1}}) {
        SCOPED_TRACE(std::to_string(c.rightM) + " " + c.rightType);
        splicePlates_ = 0;
        ClipAnglesBothSides();
        ConnectionTypeCode = kBeamToGirder;
        Section(Girder, "W21X62", "A992", 50, 65);
        RMomentType = c.rightType;
        LMomentType = "Flange Plates";
        RBeam.M = c.rightM;
        LBeam.M = c.leftM;
        Beam.M = c.staleM;
        design();
        EXPECT_EQ(splicePlates_, c.plates);
        EXPECT_EQ(RightSideToDesign, -1);
    }
}

TEST_F(DesignDriverTest, SinglePlateSidesAreMarkedDesigned) {
    WatchDesigners();
    ClipAnglesBothSides();
    RShearType = "Single Plate";
    LShearType = "End Plate";
    design();
    EXPECT_EQ(RightShearDesigned, -1);
    EXPECT_EQ(LeftShearDesigned, 0);
    // Never cleared by the run.
    RShearType = "Clip Angles";
    design();
    EXPECT_EQ(RightShearDesigned, -1);
}

TEST_F(DesignDriverTest, ReportHeadByConfiguration) {
    WatchDesigners();
    struct Case {
        int16_t code;
        std::vector<std::string> head;
    };
    const Case cases[] = {
        {kBeamToHssColumn,
         {"2Beam Connection to HSS Column ", "Column: HSS12X12X1/2 - A500-B ",
          "Axial Force: 150 kips Compression "}},
        {kBeamToColumnFlange,
         {"2Beam Connection to Column Flange ", "Column: W14X90 - A992 ",
          "Left Side Beam: W18X50 - A992 ", "Moment: 0 k-ft ", "Shear: 40 kips ",
          "Axial Force: 0 kips ", "Right Side Beam: W18X50 - A992 ", "Moment: 100 k-ft ",
          "Shear: 50 kips ", "Axial Force: 10 kips "}},
        {kBeamToGirder,
         {"2Beam Connection to Girder ", "Girder: W21X62 - A992 ", "Left Side Beam: W18X50 - A992 ",
          "Moment: 0 k-ft ", "Shear: 40 kips ", "Axial Force: 0 kips ",
          "Right Side Beam: W18X50 - A992 ", "Moment: 100 k-ft ", "Shear: 50 kips ",
          "Axial Force: 10 kips "}},
        // A beam splice gives the loads once, with the right beam.
        {kBeamSplice,
         {"2Beam Splice Connection ", "Left Side Beam: W18X50 - A992 ",
          "Right Side Beam: W18X50 - A992 ", "Moment: 100 k-ft ", "Shear: 50 kips ",
          "Axial Force: 10 kips "}},
        {kColumnSplice,
         {"2Column Splice with Flange Plates ", " ", "Top Column: W14X90 - A992 ",
          "Bottom Column: W14X90 - A992 ", " ", "Axial Force (Compression), C = 150 kips ",
          "Axial Force (Tension), T = 20 kips ", "Moment (Strong Axis), Ms = 100k-ft ",
          "Shear Force (Strong Axis), Vs = 30 kips ", "Minimum Compr. Axial Force, Cmin = 30 kips ",
          // 30 - 0.33 x 30 when the web is not designed for the whole shear
          "Shear Force for Design, Vs = 20.1 kips ", " ",
          // no seismic forces between the two empty lines
          " ", "All Attachments Are A36 "}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        Restart("LRFD", "US");
        ClipAnglesBothSides();
        ConnectionTypeCode = c.code;
        RBeam.M = 1200;
        RBeam.p = 10;
        Section(Girder, "W21X62", "A992", 50, 65);
        Section(TColumn, "W14X90", "A992", 50, 65);
        Section(BColumn, "W14X90", "A992", 50, 65);
        Column.p = 150;
        Column.M = 1200;
        Column.V = 30;
        ColSplice.SpliceType = "Flange Plates";
        ColSplice.Tension = 20;
        ColSplice.Cmin = 30;
        ColSplice.WebShearIsVs = 0;
        ColSplice.Material = "A36";
        if (c.code == kBeamToHssColumn) {
            Column.Name = "HSS12X12X1/2";
            Column.Material = "A500-B";
        }
        const auto lines = LinesOf(ReportOf([] { design(); }));
        ASSERT_GE(lines.size(), c.head.size() + 3);
        EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + c.head.size()), c.head);
        EXPECT_EQ(lines[c.head.size()], " ");
        EXPECT_EQ(lines[c.head.size() + 1], "********** All Welds Are E70XX ********** ");
        EXPECT_EQ(lines[c.head.size() + 2], " ");
    }
    EXPECT_FLOAT_EQ(ColSplice.DesignShear, 30 - 0.33f * 30);

    // A third of the least compression above the shear leaves the web none
    // to carry: 30 - 0.33 x 100 = -3 is printed and designed as 0.
    ColSplice.Cmin = 100;
    const auto floored = LinesOf(ReportOf([] { design(); }));
    EXPECT_EQ(LineStarting(floored, "Shear Force for Design"),
              "Shear Force for Design, Vs = 0 kips ");
    EXPECT_EQ(ColSplice.DesignShear, 0);
    ColSplice.Cmin = 30;

    // A seismic splice in a special moment frame: the expected flange force
    // Ry Fy Af / 2 = 0.5 x 14.5 x 0.71 x 50 x 1.1 = 283.1; the flange force
    // of Mn = Min(50 x 157, 1.5 x 50 x 143) = 7850 over d - tf = 13.29:
    // 590.67; the shear typed for the column end moments becomes the design
    // shear.
    ConnectionTypeCode = kColumnSplice;
    ColSplice.UseSeismic = ColSplice.SMFraming = -1;
    ColSplice.VReq = 45;
    const auto seismic = LinesOf(ReportOf([] { design(); }));
    EXPECT_EQ(LineAfter(seismic, "Shear Force for Design", 2), "3Forces per Seismic Provisions: ");
    EXPECT_EQ(LineAfter(seismic, "Shear Force for Design", 3), "Ry*Fy*Af / 2 = 283.1 kips ");
    EXPECT_EQ(LineAfter(seismic, "Shear Force for Design", 4),
              "Flange Force to Develop Mn of Smaller Column = 590.7 kips ");
    EXPECT_EQ(LineAfter(seismic, "Shear Force for Design", 5),
              "Req. Shear Str. Based on Col. End Expected Yield Mom. = 45 kips ");
    EXPECT_EQ(ColSplice.DesignShear, 45);

    // The FEMA-350 joint opens with its reference and the publisher's address.
    ConnectionTypeCode = kFema350;
    const auto lines = LinesOf(ReportOf([] { design(); }));
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], "1Reference: ");
    EXPECT_EQ(HeadingLine[1], 0) << "the heading is recorded without an empty line";
    EXPECT_EQ(Report().HeadingList.List(1), "Reference");
    EXPECT_EQ(LineStarting(lines, "which is available"),
              "which is available for download at https://www.fema.gov ");
}

// A metric report head gives its loads in one style: forces in kN beside
// the moment in kN-m, as the load boxes take them (150,000 N is 150 kN, and
// 150 - 0.33 x 30 = 140.1 kN for the web splice).
TEST_F(DesignDriverTest, MetricReportHeadGivesForcesInKilonewtons) {
    WatchDesigners();
    struct Case {
        int16_t code;
        std::vector<std::string> head;
    };
    const Case cases[] = {
        {kBeamToColumnFlange,
         {"2Beam Connection to Column Flange ", "Column: W360X134 - A992 ",
          "Left Side Beam: W460X74 - A992 ", "Moment: 0 kN-m ", "Shear: 150 kN ",
          "Axial Force: 0 kN ", "Right Side Beam: W460X74 - A992 ", "Moment: 100 kN-m ",
          "Shear: 178 kN ", "Axial Force: 10 kN "}},
        {kColumnSplice,
         {"2Column Splice with Flange Plates ", " ", "Top Column: W360X134 - A992 ",
          "Bottom Column: W360X134 - A992 ", " ", "Axial Force (Compression), C = 1300 kN ",
          "Axial Force (Tension), T = 20 kN ", "Moment (Strong Axis), Ms = 100kN-m ",
          "Shear Force (Strong Axis), Vs = 150 kN ", "Minimum Compr. Axial Force, Cmin = 30 kN ",
          "Shear Force for Design, Vs = 140,1 kN "}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        Restart("LRFD", "Metric");
        ConnectionTypeCode = c.code;
        Section(Column, "W360X134", "A992", 345, 450);
        Section(RBeam, "W460X74", "A992", 345, 450);
        Section(LBeam, "W460X74", "A992", 345, 450);
        Section(TColumn, "W360X134", "A992", 345, 450);
        Section(BColumn, "W360X134", "A992", 345, 450);
        RShearType = LShearType = "Clip Angles";
        RMomentType = LMomentType = "None";
        LBeam.V = 150000;
        RBeam.V = 178000;
        RBeam.M = 100e6f;
        RBeam.p = 10000;
        Column.p = 1300e3f;
        Column.M = 100e6f;
        Column.V = 150e3f;
        ColSplice.SpliceType = "Flange Plates";
        ColSplice.Tension = 20e3f;
        ColSplice.Cmin = 30e3f;
        ColSplice.WebShearIsVs = 0;
        const auto lines = LinesOf(ReportOf([] { design(); }));
        ASSERT_GE(lines.size(), c.head.size());
        EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + c.head.size()), c.head);
    }
}

TEST_F(DesignDriverTest, ColumnSideByJoint) {
    // The stiffener and doubler results stay for the column-side designers
    // of a moment joint and of FEMA-350; any other joint clears them (but
    // their materials and the stiffener length kind).
    WatchDesigners();
    struct Case {
        const char* what;
        int16_t code;
        float M;
        const char* moment;
        int16_t fema;
        bool cleared, columnLine;
    };
    const Case cases[] = {
        {"moment to a flange", kBeamToColumnFlange, 1200, "Flange Plates", 0, false, true},
        {"flange, no moment", kBeamToColumnFlange, 0, "Flange Plates", 0, true, false},
        {"flange, no carrier", kBeamToColumnFlange, 1200, "None", 0, true, false},
        {"web with a moment", kBeamToColumnWeb, 1200, "Flange Plates", 0, true, false},
        {"FEMA-350", kFema350, 1200, "Direct Welding", -1, false, true},
        {"HSS with a carrier", kBeamToHssColumn, 0, "Flange Plates", 0, true, true},
        {"HSS without", kBeamToHssColumn, 1200, "None", 0, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Restart("LRFD", "US");
        // Check mode: the column-side designers keep the plates as typed, so
        // what goes is what the driver clears.
        DesignMode = "Check";
        ClipAnglesBothSides();
        ConnectionTypeCode = c.code;
        FemaMode = c.fema;
        RightSideActive = LeftSideActive = -1;
        RBeam.M = c.M;
        RMomentType = LMomentType = c.moment;
        ColumnStiffeners = {"A36", 36, 58, 0.5f, 4, 11, {1, 2, 3, 4}, "H", {}, 0.25f, 0.3f, -1, -1};
        DoublerPlate.Material = "A572-50";
        DoublerPlate.Fy = 50;
        DoublerPlate.Thickness = DoublerPlate.PlateCount = 1;
        DoublerPlate.ExcessShear = 7;
        ColumnLine = -5;
        ReportOf([] { design(); });
        EXPECT_EQ(ColumnStiffeners.Thickness == 0, c.cleared);
        EXPECT_EQ(DoublerPlate.Thickness == 0, c.cleared);
        EXPECT_EQ(ColumnLine != -5, c.columnLine);
        if (c.cleared) {
            StiffenerData kept{};
            kept.Material = "A36";
            kept.Fy = 36;
            kept.Fu = 58;
            kept.LengthKind = "H";
            EXPECT_EQ(ColumnStiffeners, kept);
            EXPECT_EQ(DoublerPlate.PlateCount, 0);
            EXPECT_EQ(DoublerPlate.Material, "A572-50");
            EXPECT_EQ(DoublerPlate.Fy, 50);
            EXPECT_EQ(DoublerPlate.ExcessShear, 7) << "past the thirteen results";
        }
    }
}

TEST_F(DesignDriverTest, FlangePlatesOnBothSidesOfAnHssTakeTheThickerPlates) {
    WatchDesigners();
    // The plates as the sides hold them: the run's own rule, not the sizing.
    DispatchedDesigners.FlangePlates = [] {};
    ClipAnglesBothSides();
    ConnectionTypeCode = kBeamToHssColumn;
    RBeam.M = 1200;
    LBeam.M = 600;
    RMomentType = LMomentType = "Flange Plates";
    RTopPlate.Thickness = 0.75f;
    LTopPlate.Thickness = 0.875f;
    RBotPlate.Thickness = 1;
    LBotPlate.Thickness = 0.5f;
    design();
    EXPECT_EQ(RTopPlate.Thickness, 0.875f);
    EXPECT_EQ(LTopPlate.Thickness, 0.875f);
    EXPECT_EQ(RBotPlate.Thickness, 1);
    EXPECT_EQ(LBotPlate.Thickness, 1);

    // A side without a moment keeps its plates.
    LBeam.M = 0;
    LTopPlate.Thickness = 0.5f;
    design();
    EXPECT_EQ(LTopPlate.Thickness, 0.5f);
}

TEST_F(DesignDriverTest, AnErrorEndsTheRunThroughTheFatalRoutine) {
    // A designer that fails: in a batch the connection is marked failed and
    // the run ends without a redraw or a box; otherwise one box names the
    // error and where it came from, and the program closes itself.
    ClipAnglesBothSides();
    DispatchedDesigners.ClipAngles = [](float&, float&) {
        throw platform::FileError(53, "File not found (Cweld.rnd)");
    };
    BatchMode = -1;
    design();
    EXPECT_EQ(BatchError, -1);
    EXPECT_EQ(draws_, 0);
    EXPECT_TRUE(prompts_.Shown().empty());

    BatchMode = 0;
    BatchError = 0;
    design();
    EXPECT_EQ(BatchError, 0);
    EXPECT_EQ(draws_, 0);
    ASSERT_EQ(prompts_.Shown().size(), 1u);
    EXPECT_EQ(prompts_.Shown()[0].title, "KestrumWin");
    // The connection file writer writes nothing yet, so no copy is named.
    const std::string copy = platform::JoinPath(platform::UserFolder(), "Recovered100.ksm");
    EXPECT_EQ(prompts_.Shown()[0].prompt,
              FatalErrorText("Design", "File not found (Cweld.rnd)", 53, "DesignBeamtoColumnShear",
                             std::filesystem::exists(copy) ? copy : ""));
}

TEST_F(DesignDriverTest, MissingWeldTableFailsTheBatchConnection) {
    // The single plate's weld needs Cweld.rnd: without it a batch marks the
    // connection failed, and a person is told which file is missing.
    SinglePlateToColumnFlange();
    const std::filesystem::path empty = folder_ / "no-tables";
    std::filesystem::create_directories(empty);
    setenv("KESTRUM_DATA", empty.c_str(), 1);
    ForgetWeldTables();
    BatchMode = -1;
    design();
    EXPECT_EQ(BatchError, -1);
    EXPECT_TRUE(prompts_.Shown().empty());

    BatchMode = 0;
    design();
    unsetenv("KESTRUM_DATA");
    ASSERT_EQ(prompts_.Shown().size(), 1u);
    EXPECT_NE(prompts_.Shown()[0].prompt.find("Cweld.rnd"), std::string::npos);
    EXPECT_NE(prompts_.Shown()[0].prompt.find("Error Number: 53"), std::string::npos);
}

} // namespace
