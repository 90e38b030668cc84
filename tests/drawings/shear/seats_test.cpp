// The seated connection drawer: the published bolted seat angle, every seat
// set mirrored on the left, the overlapping section and plan blocks, the
// welded seats' notes and erection bolts, and bad input.
#include "drawings/shear/seats.h"

#include "graphics/graphics_globals.h"
#include "graphics/primitives.h"
#include "kernel/globals.h"
#include "records/connection_globals.h"
#include "tests/drawings/shear/drawing_joints.h"

namespace drawing_test {
namespace {

class SeatDrawingTest : public ShearDrawingTest {
  protected:
    void TearDown() override {
        Units = "US";
        ShearDrawingTest::TearDown();
    }
};

TEST_F(SeatDrawingTest, BoltedSeatAngleAsPublished) {
    ExampleIIA12(true);
    DrawSeat(0, "Right");
    EXPECT_FLOAT_EQ(RSeat.DrawLayout1, 0.22f) << "the web face";
    EXPECT_FLOAT_EQ(PointX[1051], 0.22f);
    EXPECT_FLOAT_EQ(PointY[1051], -14.15f);
    EXPECT_FLOAT_EQ(PointX[1054], 4.22f);
    EXPECT_FLOAT_EQ(PointY[1054], -8.9f);
    EXPECT_EQ(RSeatBolts.NumberOfBolts, 4);
    for (const char* text : {"L6X4X3/4X 8 in.", "6\"", "4 Bolts", "7/8\"\u00D8 A325-N -STD",
                             "5 1/2\"", "3\"", "1\"", "L4X4X1/4        "})
        EXPECT_TRUE(HasText(text)) << text << AllTexts();
    EXPECT_NE(AllTexts().find("(All Right Side Attachments A36)"), std::string::npos);
    // Two rows of two support bolts at the gage in the section view, and
    // two top angle bolts across: six faces filled, then fills cleared.
    int faces = 0;
    for (const Primitive& f : Faces())
        faces += f.color == BoltWeldColor && Near(f.radius, 0.4375f);
    EXPECT_EQ(faces, 4 + 2 + 2);
    EXPECT_FLOAT_EQ(PointX[1252], 40 - 2.75f);
    EXPECT_FLOAT_EQ(PointX[1253], 40 + 2.75f);
    EXPECT_EQ(OKGetFillStyle(), 1);
}

// Every set on both sides: the left is the right mirrored about the column
// centre line, with its own ids.
TEST_F(SeatDrawingTest, EverySetIsMirroredOnTheLeft) {
    for (const char* kind : {"Bolted Seat", "Welded Seat", "Bolted Stiffened Seat w/PL",
                             "Bolted Stiffened Seat w/L", "Welded Stiffened Seat"}) {
        ExampleIIA12(true, kind);
        ExampleIIA12(false, kind);
        Clear();
        CalloutPlaced.fill(0);
        DrawSeat(0, "Both");
        for (int n = 1; n <= 19; ++n) {
            EXPECT_FLOAT_EQ(PointX[1150 + n], -PointX[1050 + n]) << kind << n;
            EXPECT_FLOAT_EQ(PointY[1150 + n], PointY[1050 + n]) << kind << n;
        }
        EXPECT_EQ(CalloutPlaced[7], -1) << kind;
        EXPECT_EQ(CalloutPlaced[4], -1) << kind;
        EXPECT_EQ(CalloutPlaced[11], 0) << kind << ": a left moment id";
        const bool bolted = std::string(kind).rfind("Bolted", 0) == 0;
        EXPECT_EQ(CalloutPlaced[23], bolted ? -1 : 0) << kind;
        EXPECT_EQ(CalloutPlaced[10], bolted ? -1 : 0) << kind;
    }
    // The bolted stiffened seat's 36-slot section block covers the plan
    // block of the other kinds: its top angle plan goes to 1111..1116.
    ExampleIIA12(true, "Bolted Stiffened Seat w/PL");
    Clear();
    DrawSeat(1, "Right");
    EXPECT_FLOAT_EQ(PointY[1101], 0 + 8.15f) << "section slot 31, the top angle";
    EXPECT_FLOAT_EQ(PointX[1111], 0.22f);
    EXPECT_FLOAT_EQ(PointY[1116], -40 + 3);
    EXPECT_TRUE(Drawn().empty()) << "view 1 draws nothing";
}

TEST_F(SeatDrawingTest, WeldedSeatsNotesAndErectionBolts) {
    ExampleIIA12(true, "Welded Seat");
    DrawSeat(0, "Right");
    EXPECT_NE(AllTexts().find("0.625in.  on top"), std::string::npos) << AllTexts();
    EXPECT_NE(AllTexts().find("replaced by bolts."), std::string::npos);
    EXPECT_TRUE(HasText("L6X4X3/4X 8 in.")) << AllTexts();
    // Welded stiffened seats: the bolt line from the support face by the
    // seat plate width and the support.
    struct Case {
        int16_t code;
        const char* column;
        float width;
        const char* units;
        float c;
    };
    const Case cases[] = {
        {kBeamToColumnWeb, "W14X90", 6.5f, "US", 3},
        {kBeamToColumnWeb, "W14X90", 8, "US", 3.5f},
        {kBeamToColumnWeb, "W14X43", 8, "US", 3},
        {kBeamToColumnWeb, "W14X90", 5, "US", 2.625f},
        {kBeamToColumnFlange, "W14X90", 8, "US", 4},
        {kBeamToColumnFlange, "W14X90", 4, "US", 2.625f},
        {kBeamToColumnWeb, "W14X90", 203, "Metric", 89},
        {kBeamToColumnWeb, "W14X90", 165, "Metric", 76},
        {kBeamToColumnFlange, "W14X90", 100, "Metric", 67},
    };
    for (const Case& c : cases) {
        ExampleIIA12(true, "Welded Stiffened Seat");
        ConnectionTypeCode = c.code;
        Units = c.units;
        Column.Name = c.column;
        RSeat.StiffenerKind = "PL";
        RSeat.SeatPlateWidth = c.width;
        DrawSeat(0, "Right");
        EXPECT_FLOAT_EQ(PointX[1063] - PointX[1053], c.c) << c.column << " " << c.width;
        Units = "US";
    }
    EXPECT_EQ(WeldTailHasLength, 0);
    const std::string all = AllTexts();
    EXPECT_NE(all.find("Min."), std::string::npos) << all;
}

TEST_F(SeatDrawingTest, BadInputDrawsWithoutHangOrNaN) {
    ExampleIIA12(true, "Unknown Seat");
    DrawSeat(0, "Right");
    EXPECT_TRUE(Faces().empty());
    ExampleIIA12(true, "Bolted Seat");
    RSeatBolts.Diameter = 0;
    RSeat.BoltLines = 0;
    RSeat.BoltRows = 0;
    DrawSeat(0, "Right");
    EXPECT_EQ(RSeatBolts.NumberOfBolts, 0);
    for (const Primitive& p : Drawn())
        EXPECT_TRUE(std::isfinite(p.x1) && std::isfinite(p.y1) && std::isfinite(p.x2));
    // Five or six bolts a row go on in the pattern without gage dimensions.
    ExampleIIA12(true, "Bolted Stiffened Seat w/L");
    RSeat.StiffenerKind = "Plate";
    RSeat.BoltLines = 5;
    Clear();
    DrawSeat(0, "Right");
    int faces = 0;
    for (const Primitive& f : Faces())
        faces += f.color == BoltWeldColor && Near(f.y1, PointY[1251]);
    EXPECT_EQ(faces, 5);
    // A configuration without a support keeps the last face.
    ConnectionTypeCode = kBeamSplice;
    RSeat.DrawLayout1 = 3;
    DrawSeat(1, "Right");
    EXPECT_FLOAT_EQ(RSeat.DrawLayout1, 3);
    RSeat.DrawLayout1 = std::nanf("");
    ConnectionTypeCode = kBeamToColumnWeb;
    Column.Layout1 = std::nanf("");
    DrawSeat(1, "Right");
    EXPECT_TRUE(std::isnan(RSeat.DrawLayout1)) << "nothing stored from a damaged column";
    Column.Layout1 = 0;
}

} // namespace
} // namespace drawing_test
