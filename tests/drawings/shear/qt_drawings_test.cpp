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

#include <map>

namespace drawing_test {
namespace {

class QtShearDrawingTest : public QtDrawingTest<ShearDrawingTest> {
  protected:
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
    ConnectionTypeCode = kBeamToColumnWeb;
    LBeam = RBeam;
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
    RWebPlate.Width = LWebPlate.Width = 11.5f;
    ExpectColours(
        Snapshot("single_plates_extended.png", -60, 45, 60, -65, [] { DrawWebPlate(0, "Both"); }));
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
        ExampleIIA12(true, kind);
        ExampleIIA12(false, kind);
        ExpectColours(Snapshot(file, -60, 40, 60, -60, [] { DrawSeat(0, "Both"); }));
    }
}

} // namespace
} // namespace drawing_test
