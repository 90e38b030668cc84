// Bad input for every shear drawer: the zeros of a new connection and texts
// no drawer knows.
#include "drawings/shear/clip_angles.h"
#include "drawings/shear/shear_end_plate.h"
#include "drawings/shear/shear_tee.h"
#include "tests/drawings/shear/drawing_fixture.h"

namespace drawing_test {
namespace {

// A new connection: every record zero, unknown position and stagger texts,
// no bolts: each drawer at each configuration and view draws and stores only
// numbers, and shows no message.
TEST_F(ShearDrawingTest, NewConnectionZerosDrawNothingThatIsNoNumber) {
    RClipStagger = LWebTeeStagger = "Sideways";
    RWebTee.Position = LClipAngle.Position = "Middle";
    RShearEndPlate.BoltPosition = "Match";
    LShearEndPlate.BoltPosition = "Match";
    RShearEndPlate.BoltRows = 2; // bolts of no diameter at no spacing
    for (const int16_t code : {kBeamToHssColumn, kBeamToColumnFlange, kBeamToColumnWeb,
                               kColumnSplice, kBeamToGirder, kBeamSplice, kFema350}) {
        ConnectionTypeCode = code;
        for (const int16_t view : {0, 1, 2}) {
            DrawClipAngles(view, "Both");
            DrawShearEndPlate(view, "Both");
            DrawWebTee(view, "Both");
        }
    }
    for (const Primitive& p : Drawn()) {
        EXPECT_TRUE(std::isfinite(p.x1) && std::isfinite(p.y1) && std::isfinite(p.x2) &&
                    std::isfinite(p.y2));
        if (p.kind == PrimitiveKind::Circle) {
            EXPECT_GT(p.radius, 0);
        }
    }
    for (int n = 1; n <= kKeyPointCount; ++n)
        EXPECT_TRUE(std::isfinite(PointX[n]) && std::isfinite(PointY[n])) << n;
    for (const float v : {RClipAngle.DrawRef2, LClipAngle.DrawRef2, RWebTee.CentreLevel,
                          LWebTee.CentreLevel, RShearEndPlate.DrawY1, LShearEndPlate.DrawY1})
        EXPECT_TRUE(std::isfinite(v));
}

} // namespace
} // namespace drawing_test
