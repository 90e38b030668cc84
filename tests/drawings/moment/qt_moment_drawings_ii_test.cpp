// Flange angles, stiffened and HSS end plates and flange tees under the Qt
// host, offscreen, each saved as a PNG beside the test program for a person
// to look at, with its colours counted.
#include "tests/drawings/moment/moment_drawer_joints.h"
#include "tests/drawings/shear/qt_drawing_snapshot.h"

#include <map>

namespace drawing_test {
namespace {

class QtMomentDrawingTest : public QtDrawingTest<MomentDrawingTest> {
  protected:
    void ExpectColours(std::map<int32_t, int> count) {
        EXPECT_GT(count[AttachmentColor], 200) << "the outlines";
        EXPECT_GT(count[BoltWeldColor], 100) << "bolts and welds";
        EXPECT_GT(count[DimensionColor], 200) << "call-outs and dimensions";
    }
};

TEST_F(QtMomentDrawingTest, FlangeAnglesPng) {
    FlangeAngleJoint();
    RFlangeAngle.BoltRows = 3;
    ExpectColours(
        Snapshot("flange_angles.png", -20, 25, 70, -60, [] { DrawFlangeAngles(0, "Right"); }));
}

TEST_F(QtMomentDrawingTest, StiffenedEndPlatePng) {
    ExampleIIB4();
    REndPlate.TensionBolts = 8;
    REndPlate.ShearBolts = 4;
    REndPlate.Length = 30;
    ExpectColours(Snapshot("end_plate_stiffened.png", -20, 25, 70, -60,
                           [] { DrawMomentEndPlate(0, "Right"); }));
}

TEST_F(QtMomentDrawingTest, HssEndPlatePng) {
    ExampleIIB4();
    ConnectionTypeCode = kBeamToHssColumn;
    Column.d = 12;
    Column.BF = 8;
    Column.tf = 0.465f;
    REndPlateConnPlateThickness = 0.75f;
    ExpectColours(
        Snapshot("end_plate_hss.png", -20, 25, 70, -60, [] { DrawMomentEndPlate(0, "Right"); }));
}

TEST_F(QtMomentDrawingTest, FlangeTeesPng) {
    FlangeTeeJoint();
    RTopTee.FlangeBoltCount = RBotTee.FlangeBoltCount = 8;
    ExpectColours(
        Snapshot("flange_tees.png", -20, 25, 70, -60, [] { DrawFlangeTees(0, "Right"); }));
}

} // namespace
} // namespace drawing_test
