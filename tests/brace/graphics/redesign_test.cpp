// The redesign and redraw: what is reset before the design and what is kept,
// the shared gussets equalised, the members trimmed, the base plate sized, the
// weld symbols chosen, and the batch connection file.
#include "brace/graphics/redesign.h"

#include "brace/design/design_driver.h"
#include "brace/kernel/globals.h"
#include "brace/model/new_connection.h"
#include "brace/records/batch_state.h"
#include "brace/records/bolt_record.h"
#include "brace/records/connectors.h"
#include "brace/records/geometry_points.h"
#include "brace/records/gusset.h"
#include "brace/records/members.h"
#include "brace/records/output_device.h"
#include "brace/records/section_tables.h"
#include "brace/records/units.h"
#include "brace_graphics_fixture.h"

#include <algorithm>
#include <filesystem>

namespace brace_graphics_test {
namespace {

using namespace brace;
using brace::ReportOn;
using brace::TwoInchN;

class Redesign : public BraceGraphicsTest {
  protected:
    void SetUp() override {
        BraceGraphicsTest::SetUp();
        // The design run's routines size nothing here: these tests check
        // what the redesign itself resets, keeps and equalises.
        BraceDesignRoutineTable& design = BraceDesignRoutines();
        design.DesignBracetoGusset = design.GussetDimensions = design.DesignGussettoColumn =
            design.DesignBeamtoColumn = design.BraceEndLayout = [](int) {};
        design.GussetEdgeForces = [](int, float&, float&, float&, float&) {};
        design.DesignGussetThickness = [](int m) { return GussetData[m].Thickness; };
        design.ClipAngleRowsAsked = [](int m) { return static_cast<int>(ConnectionBolts[m].Rows); };
        design.DesignGussettoBeam = [](int&, float&, float&, float&, float&, bool&, float&) {};
        design.BraceJointGeometry = [] {};
        Area().SetCanvas(std::make_unique<platform::RecordingCanvas>());
        QuarterInch = 0.25f;
        TwoInchN = 2;
        JointConfiguration = 0;
        member[0].Section = "W14X90";
        member[1].Section = "W18X35";
        member[3].Section = "HSS6X6X1/2";
        RedrawFlag = true;
        RedesignFlag = true;
    }
    static size_t LinesDrawn() { return OfKind(Area(), PrimitiveKind::Line).size(); }
};

// Without RedrawFlag nothing is reset or drawn, even with RedesignFlag; the
// flag is cleared by a pass.
TEST_F(Redesign, NothingWithoutRedrawFlag) {
    RedrawFlag = false;
    SinglePlates[1].Thickness = 0.5f;
    RedesignAndDraw();
    EXPECT_FLOAT_EQ(SinglePlates[1].Thickness, 0.5f);
    EXPECT_EQ(LinesDrawn(), 0u);

    RedrawFlag = true;
    RedesignAndDraw();
    EXPECT_FALSE(RedrawFlag);
    EXPECT_GE(LinesDrawn(), 4u) << "the two origin marks";
    EXPECT_TRUE(RedesignFlag) << "the caller's to clear";
}

// Typed values survive a redesign, untyped ones start again from their seeds;
// a pure redraw resets nothing.
TEST_F(Redesign, TypedValuesSurviveUntypedStartAgain) {
    SinglePlates[1].Thickness = 0.3125f;
    SinglePlateThicknessSpecified[1] = -1;
    SinglePlates[2].Thickness = 0.5f;
    SinglePlates[2].Rows = 4;
    EndPlates[1].Thickness = 0.75f;
    GussetData[3].Thickness = 0.75f;
    GussetData[3].BeamSide = 20;
    GussetData[4].Thickness = 0.75f;
    GussetThicknessSpecified[4] = -1;
    RedesignFlag = false;
    RedesignAndDraw();
    EXPECT_FLOAT_EQ(SinglePlates[2].Thickness, 0.5f) << "a redraw resets nothing";
    EXPECT_FLOAT_EQ(GussetData[3].Thickness, 0.75f);

    RedrawFlag = RedesignFlag = true;
    RedesignAndDraw();
    EXPECT_FLOAT_EQ(SinglePlates[1].Thickness, 0.3125f) << "typed";
    EXPECT_FLOAT_EQ(SinglePlates[2].Thickness, 0.25f) << "untyped: 1/4";
    EXPECT_EQ(SinglePlates[2].Rows, 0);
    EXPECT_FLOAT_EQ(EndPlates[1].Thickness, 0);
    EXPECT_FLOAT_EQ(GussetData[3].Thickness, 0.375f);
    EXPECT_FLOAT_EQ(GussetData[3].BeamSide, 0);
    EXPECT_FLOAT_EQ(GussetData[4].Thickness, 0.75f) << "typed gusset";
}

// What a design left that the next one reads before it writes starts again
// from the new joint's value: the gusset's distance to its brace edge with
// the setback, the support connector's outline, the brace's welds, a splice
// plate's thickness and the gusset's clip angles; what the user typed stays.
TEST_F(Redesign, WhatTheLastDesignLeftForTheNextToReadStartsAgain) {
    GussetData[3].WpToGap = 30;
    for (int i = 81; i <= 88; ++i)
        GeomPointX[16 + i] = GeomPointY[16 + i] = 12;
    BraceWelds[3] = BraceWeldRecord{9, 0.3125f, 4, 0.3125f};
    BraceWelds[4] = BraceWeldRecord{9, 0.3125f, 4, 0.3125f};
    BraceWeldSizeSpecified[4] = BraceWeldLengthSpecified[4] = -1;
    WebPlateData[3].Thickness = 2;
    WebPlateData[4].Thickness = 2;
    SplicePlateThicknessSpecified[4] = -1;
    AngleCount = 30;
    AngleTable[25] = AngleRecord{"L4X3-1/2X3/8    ", 4, 3.5f, 0.375f, 0.75f, 24};
    AngleTable[28] = AngleRecord{"L6X4X1/2        ", 6, 4, 0.5f, 1, 27};
    for (int m : {3, 4}) {
        ColumnConnectionType[m] = "Clip Angles";
        ClipAngles[m].AngleIndex = 28;
        ClipAngles[m].ShortLeg = ClipAngles[m].OslLeg = 4;
        ClipAngles[m].LongLeg = 6;
        ConnectionBolts[m].Rows = 5;
    }
    ClipAngleSizeSpecified[4] = ClipRowsSpecified[4] = -1;
    RedesignAndDraw();
    EXPECT_FLOAT_EQ(GussetData[3].WpToGap, 0);
    for (int i = 81; i <= 88; ++i)
        EXPECT_FLOAT_EQ(GeomPointX[16 + i], 0) << i;
    EXPECT_EQ(BraceWelds[3], BraceWeldRecord{}) << "untyped welds";
    EXPECT_EQ(BraceWelds[4], (BraceWeldRecord{9, 0.3125f, 4, 0.3125f})) << "typed welds";
    EXPECT_FLOAT_EQ(WebPlateData[3].Thickness, 0.5f) << "the new joint's plate";
    EXPECT_FLOAT_EQ(WebPlateData[4].Thickness, 2) << "typed";
    EXPECT_EQ(ClipAngles[3].AngleIndex, DefaultAngleIndex());
    EXPECT_FLOAT_EQ(ClipAngles[3].LongLeg, 4);
    EXPECT_FLOAT_EQ(ClipAngles[3].ShortLeg, 3.5f);
    EXPECT_EQ(ConnectionBolts[3].Rows, 0);
    EXPECT_EQ(ClipAngles[4].AngleIndex, 28) << "typed";
    EXPECT_EQ(ConnectionBolts[4].Rows, 5) << "typed";
}

// The thicker of two shared gussets goes to both; continuous clip angles make
// the gussets of a side as thick as that beam's web unless typed.
TEST_F(Redesign, SharedAndContinuousGussets) {
    member[1].Section.clear();
    member[4].Section = "HSS6X6X1/2";
    SharedColumnGusset[3] = SharedColumnGusset[4] = -1;
    GussetThicknessSpecified[3] = GussetThicknessSpecified[4] = -1;
    GussetData[3].Thickness = 0.5f;
    GussetData[4].Thickness = 0.625f;
    RedesignAndDraw();
    EXPECT_FLOAT_EQ(GussetData[3].Thickness, 0.625f);
    EXPECT_FLOAT_EQ(GussetData[4].Thickness, 0.625f);

    Reset();
    SetUp();
    member[4].Section = "HSS6X6X1/2";
    ContinuousClipAngles = -1;
    MemberSection[1].tw = 0.35f;
    RedesignAndDraw();
    EXPECT_FLOAT_EQ(GussetData[3].Thickness, 0.35f);
    EXPECT_FLOAT_EQ(GussetData[4].Thickness, 0.35f);
    GussetThicknessSpecified[3] = -1;
    GussetData[3].Thickness = 0.5f;
    RedrawFlag = true;
    RedesignAndDraw();
    EXPECT_FLOAT_EQ(GussetData[3].Thickness, 0.5f) << "typed";
}

// A joint of braces on a beam has no column: its column-side connectors are
// cleared on every pass, also without a redesign.
TEST_F(Redesign, BeamJointClearsColumnConnectors) {
    JointConfiguration = 1;
    RedesignFlag = false;
    ClipAngles[3].Position = 1;
    ClipAngles[3].Length = 8;
    GussetData[3].ColumnSetback = 0.5f;
    ColumnConnectionType[3] = "Clip Angles";
    BeamEndSetback[1] = 0.5f;
    RedesignAndDraw();
    EXPECT_EQ(ClipAngles[3].Position, 4);
    EXPECT_FLOAT_EQ(ClipAngles[3].Length, 0);
    EXPECT_FLOAT_EQ(GussetData[3].ColumnSetback, 0);
    EXPECT_EQ(ColumnConnectionType[3], "");
    EXPECT_FLOAT_EQ(BeamEndSetback[1], 0);
}

// Base plate lengths from the column and the gussets on it.
TEST_F(Redesign, BasePlateLengths) {
    struct Case {
        const char* orientation;
        int16_t type;
        bool leftBrace;
        float left, right;
    };
    // d 14, tw 0.5, bf 14.5, e 2; gusset 5 20 + 0.5, gusset 3 10 + 0.
    const Case cases[] = {
        {"In Plane", 0, true, 29.5f, 19},
        {"Out of Plane", 0, true, 0.25f + 2 + 20.5f, 0.25f + 2 + 10},
        {"Out of Plane", 0, false, 7.25f + 2, 0.25f + 2 + 10},
        {"Out of Plane", 4, false, 7.25f + 2, 7.25f + 2 + 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.orientation) + " " + std::to_string(c.type));
        member[0].WebOrientation = platform::Variant{std::string(c.orientation)};
        SectionType[0] = c.type;
        member[5].Section = c.leftBrace ? "HSS6X6X1/2" : "";
        MemberSection[0].d = 14;
        MemberSection[0].tw = 0.5f;
        MemberSection[0].BF = 14.5f;
        BasePlate.BasePlateExtension = 2;
        GussetData[5].BeamSide = 20;
        GussetData[5].ColumnSetback = 0.5f;
        GussetData[3].BeamSide = 10;
        GussetData[3].ColumnSetback = 0;
        SizeBasePlate();
        EXPECT_FLOAT_EQ(BasePlate.LengthLeft, c.left);
        EXPECT_FLOAT_EQ(BasePlate.LengthRight, c.right);
    }
}

// The column and beams, laid out to the window, end a member depth beyond the
// joint's box; ends already inside stay.
TEST_F(Redesign, TrimmedToTheJoint) {
    MemberSection[0].d = 14;
    MemberSection[1].d = 18;
    MemberSection[2].d = 10;
    for (int p = 1; p <= 4; ++p)
        GeomPointX[p] = p <= 2 ? -7 : 7, GeomPointY[p] = -500;
    for (int p = 5; p <= 8; ++p)
        GeomPointY[p] = 500;
    for (int p = 13; p <= 16; ++p)
        GeomPointX[p] = 400;
    GeomPointY[9] = -9, GeomPointY[12] = 9;
    GeomPointX[26] = 40, GeomPointY[29] = 30, GeomPointY[25] = 9;
    TrimColumnAndBeamEnds();
    EXPECT_FLOAT_EQ(GeomPointY[1], -9 - 14.0f);
    EXPECT_FLOAT_EQ(GeomPointY[4], -9 - 14.0f);
    EXPECT_FLOAT_EQ(GeomPointY[5], 30 + 14.0f);
    EXPECT_FLOAT_EQ(GeomPointX[16], 40 + 14.0f);

    JointConfiguration = 2;
    for (int p = 1; p <= 4; ++p)
        GeomPointY[p] = -500;
    TrimColumnAndBeamEnds();
    EXPECT_FLOAT_EQ(GeomPointY[1], -9) << "a column base: no margin below";
}

// Which weld symbols a joint draws, and which twice.
TEST_F(Redesign, WeldSymbolDispatch) {
    // Beam-column joint: beam 1, brace 3 on clip angles at the column.
    ClipAngles[3].Position = 1;
    ClipAngles[1].Position = 1;
    member[3].Section = "2L4X4X1/2";
    std::vector<int> calls = WeldSymbolCalls();
    const std::vector<int> beamColumn = {0, 1, 3, 4, 7, 11, 12, 13, 15, 17, 19, 21};
    EXPECT_EQ(calls, beamColumn);

    // Column base: brace 3 welded to the plate, the second calls of 3, 7, 21.
    JointConfiguration = 2;
    member[1].Section = "Base Plate";
    WeldedToBasePlate[3] = -1;
    calls = WeldSymbolCalls();
    const std::vector<int> base = {0, 3, 7, 7, 11, 12, 13, 15, 17, 21, 21};
    EXPECT_EQ(calls, base);
}

// A batch run's report pass writes the connection file under the batch folder
// with the connection's id; without the report pass, or for an id that
// leaves the folder, nothing is written. The report switches are kept.
TEST_F(Redesign, BatchConnectionFile) {
    InterfaceRun = -1;
    InterfaceFolder = folder_.string() + "/";
    struct Case {
        const char* id;
        int16_t report;
        bool written;
    };
    for (const Case& c : {Case{"J1", -1, true}, Case{"J2", 0, false}, Case{"../J3", -1, false}}) {
        SCOPED_TRACE(c.id);
        InterfaceConnectionId = c.id;
        ReportOn = c.report;
        RedrawFlag = true;
        RedesignAndDraw();
        EXPECT_EQ(std::filesystem::exists(folder_ / (std::string(c.id) + ".kbr")), c.written);
        EXPECT_EQ(ReportOn, c.report);
    }
    EXPECT_FALSE(std::filesystem::exists(folder_.parent_path() / "J3.kbr"));
}

} // namespace
} // namespace brace_graphics_test
