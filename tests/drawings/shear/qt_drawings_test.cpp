// The shear connection drawers under the Qt host, offscreen: each
// connection drawn on the drawing area and saved as a PNG beside the test
// program, for a person to look at, with its colours counted.
#include "drawings/shear/clip_angles.h"
#include "drawings/shear/seats.h"
#include "drawings/shear/shear_end_plate.h"
#include "drawings/shear/shear_tee.h"
#include "drawings/shear/single_plate.h"
#include "drawings/shear/single_plate_moment.h"
#include "tests/drawings/shear/drawing_joints.h"
#include "tests/drawings/shear/qt_drawing_snapshot.h"
#include "tests/drawings/shear/splice_drawing_joints.h"

#include <map>

namespace drawing_test {
namespace {

// Each test fills the global joint records, then hands Snapshot a window and a draw callback, and
// checks the returned pixel counts by colour. The setup has to come first, because the drawers
// take their members, parts and bolts from those globals. The counts only show that something of
// each colour was drawn; shape and position are left to the saved PNG.
class QtShearDrawingTest : public QtDrawingTest<ShearDrawingTest> {
  protected:
    // Takes the map by value because operator[] inserts a zero for a missing colour, so a colour
    // that was never drawn fails its check as 0.
    void ExpectColours(std::map<int32_t, int> count) {
        EXPECT_GT(count[AttachmentColor], 200) << "the parts' outlines";
        EXPECT_GT(count[BoltWeldColor], 200) << "bolts";
        EXPECT_GT(count[DimensionColor], 200) << "call-outs and dimensions";
    }
};

TEST_F(QtShearDrawingTest, ClipAnglesPng) {
    ExampleIIA1();
    ExpectColours(
        Snapshot("clip_angles.png", -30, 45, 110, -65, [] { DrawClipAngles(0, "Right"); }));
}

// Beams sets up a beam on both sides, so the left one is named "None" to leave a one-sided joint
// for the right plate.
TEST_F(QtShearDrawingTest, EndPlatePng) {
    Beams(kBeamToGirder);
    LBeam.Name = "None";
    EndPlate(true, "Top");
    ExpectColours(
        Snapshot("end_plate.png", -20, 40, 80, -50, [] { DrawShearEndPlate(0, "Right"); }));
}

TEST_F(QtShearDrawingTest, TeePng) {
    TeeOnColumnFlange();
    ExpectColours(Snapshot("tee.png", -20, 40, 80, -50, [] { DrawWebTee(0, "Right"); }));
}

TEST_F(QtShearDrawingTest, ExtendedStiffenedPlatesPng) {
    SinglePlateOnColumnFlange();
    // Reuses the flange joint at the column web; the code is changed after the helper, which sets
    // its own.
    ConnectionTypeCode = kBeamToColumnWeb;
    LBeam = RBeam;
    // Mirrors the right beam: 7.5 and 40 change sign, while the plan level stays at -40.
    Layout(LBeam, -7.5f, 0, -40, 0, -7.5f, -40);
    LWebPlate = RWebPlate;
    LShearPlateBolts = RShearPlateBolts;
    LShearType = "Single Plate";
    for (WebPlateOptionsData* o : {&RWebPlateOptions, &LWebPlateOptions}) {
        o->Extended = o->WithStiffeners = -1;
        o->StiffenerTopDistance = 0;
        o->StiffenerClearSpacing = 16.3f;
    }
    RWebPlateStiffener = LWebPlateStiffener = WebPlateStiffenerData{6.5f, 0.375f};
    // Replaces the 4.5 width from the helper on both sides; the left plate was copied before this.
    RWebPlate.Width = LWebPlate.Width = 11.5f;
    ExpectColours(
        Snapshot("single_plates_extended.png", -60, 45, 60, -65, [] { DrawWebPlate(0, "Both"); }));
    // The joint helpers here do not set these globals, so the extended options are cleared by hand
    // after drawing.
    RWebPlateOptions = LWebPlateOptions = WebPlateOptionsData{};
}

TEST_F(QtShearDrawingTest, PlateUnderMomentPng) {
    MomentPlate(true, "Direct Welding");
    ExpectColours(Snapshot("single_plate_moment.png", -20, 40, 80, -50,
                           [] { DrawMomToWebShear(0, "Right"); }));
}

TEST_F(QtShearDrawingTest, SeatSetsPng) {
    const std::pair<const char*, const char*> sets[] = {
        {"seat_bolted.png", "Bolted Seat"},
        {"seat_welded.png", "Welded Seat"},
        {"seat_stiffened_plate.png", "Bolted Stiffened Seat w/PL"},
        {"seat_stiffened_angle.png", "Bolted Stiffened Seat w/L"},
        {"seat_welded_stiffened.png", "Welded Stiffened Seat"},
    };
    for (const auto& [file, kind] : sets) {
        // Each call rebuilds one side's seat record and sets the same column again, so the second
        // leaves the first side intact.
        ExampleIIA12(true, kind);
        ExampleIIA12(false, kind);
        ExpectColours(Snapshot(file, -60, 40, 60, -60, [] { DrawSeat(0, "Both"); }));
    }
}

// Each kind of column splice: both columns in their web and flange views
// and sections, the parts, bolts or welds and their notes.
TEST_F(QtShearDrawingTest, ColumnSplicesPng) {
    const std::pair<const char*, void (*)()> kinds[] = {
        {"column_splice_flange_plates.png", FlangePlateSplice},
        {"column_splice_flange_and_web_plates.png",
         [] {
             // Starts from the flange plates and adds the web plates, whose two parts make up the
             // length: 9 + 9 = 18.
             FlangePlateSplice();
             OldColSpliceData& c = ColSplice;
             c.SpliceType = "Flange And Web Plates";
             c.WPLLength = 18;
             c.WPLWidth = 8;
             c.WPLThickness = 0.375f;
             c.WPLTopLength = c.WPLBotLength = 9;
             c.BoltRowsUCW = c.BoltRowsLCW = 2;
             c.GageUCW = c.GageLCW = 3;
             c.SpacingUCW = c.SpacingLCW = 3;
             c.VertEdgeTopPLW = c.VertEdgeBotPLW = 1.5f;
             c.FillerThickLCW = 0.125f;
             c.FillerLengthLCW = 6;
             c.FillerWidthLCW = 8.5f;
         }},
        {"column_splice_butt_plate.png", ButtPlateSplice},
        {"column_splice_directly_welded.png", DirectlyWeldedSplice},
    };
    for (const auto& [file, setUp] : kinds) {
        SCOPED_TRACE(file);
        setUp();
        // Drawing marks placed notes with -1 in these arrays, so they are zeroed to keep one
        // kind's marks out of the next.
        CalloutPlaced.fill(0);
        WeldSymPlaced.fill(0);
        std::map<int32_t, int> count =
            Snapshot(file, -140, 172, 170, -36, [] { DrawSpliceJoint(); });
        // Separate checks with lower floors for parts and bolts: 310 x 208 units on 900 x 600
        // pixels leave about 2.9 pixels a unit.
        EXPECT_GT(count[MemberColor], 200) << "the columns";
        EXPECT_GT(count[AttachmentColor], 100) << "the parts";
        EXPECT_GT(count[BoltWeldColor], 50) << "bolts or welds";
        EXPECT_GT(count[DimensionColor], 200) << "call-outs and dimensions";
    }
}

} // namespace
} // namespace drawing_test
