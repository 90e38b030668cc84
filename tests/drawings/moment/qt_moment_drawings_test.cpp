// The moment plate drawers under the Qt host, offscreen: bolted plates at a
// column flange, diaphragm plates at an HSS column, plates across a beam
// splice and bolted plates at a column web, each saved as a PNG
// beside the test program for a person to look at, with its colours counted.
#include "tests/drawings/moment/flange_plate_joints.h"
#include "tests/drawings/moment/moment_to_web_joints.h"
#include "tests/drawings/shear/qt_drawing_snapshot.h"

#include <map>

namespace drawing_test {
namespace {

class QtFlangePlateDrawingTest : public QtDrawingTest<FlangePlateDrawingTest> {
  protected:
    void ExpectColours(std::map<int32_t, int> count) {
        EXPECT_GT(count[AttachmentColor], 200) << "the plates' outlines";
        EXPECT_GT(count[BoltWeldColor], 100) << "bolts and welds";
        EXPECT_GT(count[DimensionColor], 200) << "call-outs and dimensions";
    }
};

TEST_F(QtFlangePlateDrawingTest, BoltedPlatesPng) {
    ExampleIIB1();
    ExpectColours(Snapshot("flange_plates_bolted.png", -20, 25, 70, -60,
                           [] { DrawFlangePlates(0, "Right"); }));
}

TEST_F(QtFlangePlateDrawingTest, HssDiaphragmPlatesPng) {
    ExampleIIB2();
    ConnectionTypeCode = kBeamToHssColumn;
    Column.d = 12;
    Column.BF = 8;
    Column.tf = 0.465f;
    Column.HSSWideFace = -1;
    RTopPlateWs = 0.75f;
    RBotPlateWs = 1;
    RBotPlateLw = 2;
    RTopOfColumnDistance = 0.5f;
    BeamNearTopOfColumn = -1;
    ExpectColours(
        Snapshot("flange_plates_hss.png", -20, 25, 70, -60, [] { DrawFlangePlates(0, "Right"); }));
}

TEST_F(QtFlangePlateDrawingTest, BeamSplicePlatesPng) {
    LevelSplice();
    ExpectColours(Snapshot("flange_plates_splice.png", -50, 25, 50, -60, [] {
        DrawFlangePlates(0, "Right");
        DrawFlangePlates(0, "Left");
    }));
}

TEST_F(QtFlangePlateDrawingTest, PlatesToAColumnWebPng) {
    BoltedPlatesToWeb();
    RMomToWebTopPlate.Configuration = 1;
    RMomToWebTopPlate.StiffenerThickness = RMomToWebBotPlate.StiffenerThickness = 0.5f;
    ExpectColours(
        Snapshot("moment_to_web.png", -20, 25, 70, -60, [] { DrawMomToWebMoment(0, "Right"); }));
}

} // namespace
} // namespace drawing_test
