// The single plate drawer: a plate on a column flange drawn by hand, the
// first bolt kept clear of the bottom fillet, a beam splice, the reduced
// beam section, the FEMA-350 welded plate, an extended stiffened plate and
// a skewed beam.
#include "drawings/shear/single_plate.h"

#include "graphics/draw.h"
#include "graphics/drawing_helpers.h"
#include "graphics/graphics_globals.h"
#include "kernel/conversions.h"
#include "kernel/design_sides.h"
#include "kernel/globals.h"
#include "kernel/helpers.h"
#include "records/connection_globals.h"
#include "tests/drawings/shear/drawing_joints.h"

namespace drawing_test {
namespace {

class SinglePlateDrawingTest : public ShearDrawingTest {
  protected:
    void TearDown() override {
        SeismicMode = PQ358RBS = FramingIMF = 0;
        FemaMode = 0;
        RBeamSkew = SkewData{};
        RWebPlateOptions = LWebPlateOptions = WebPlateOptionsData{};
        ShearDrawingTest::TearDown();
    }
};

TEST_F(SinglePlateDrawingTest, PlateOnAColumnFlangeAsDrawnByHand) {
    SinglePlateOnColumnFlange();
    DrawWebPlate(0, "Right");
    // Face 14.0/2 = 7; top 8.15, so the centre 8.15 - 3 + 1.25 - 5.75.
    const PlateData& p = RWebPlate;
    EXPECT_FLOAT_EQ(p.DrawX1, 7.0f);
    EXPECT_NEAR(p.DrawY1, 0.65f, 1e-5f);
    EXPECT_FLOAT_EQ(p.DrawX2, 40 - (0.38f / 2 + 0.125f));
    EXPECT_FLOAT_EQ(p.DrawY3, -40 - (0.38f / 2 + 0.125f));
    EXPECT_FLOAT_EQ(PointX[501], 7);
    EXPECT_NEAR(PointY[501], -5.1f, 1e-5f);
    EXPECT_FLOAT_EQ(PointX[504], 11.5f);
    EXPECT_NEAR(PointY[504], 6.4f, 1e-5f);
    EXPECT_FLOAT_EQ(RBeam.Lv, 3) << "clear of the bottom fillet: no change";
    // Four faces at x 7 + 0.5 + 2.5, rows -3.85 .. 5.15, arms two diameters.
    const std::vector<Primitive> faces = Faces();
    ASSERT_EQ(faces.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(faces[static_cast<size_t>(i)].x1, 10.0f);
        EXPECT_NEAR(faces[static_cast<size_t>(i)].y1, -3.85f + 3.0f * static_cast<float>(i), 1e-4f);
    }
    int arms = 0;
    for (const Primitive& l : Of(PrimitiveKind::Line))
        arms += l.y1 == l.y2 && Near(l.x1, 8.5f) && Near(l.x2, 11.5f);
    EXPECT_EQ(arms, 4);
    for (const char* text : {"PL11.5in.X4.5in.X0.25in. - A36", "4 Bolts", "3/4\"\u00D8 A325-N -STD",
                             " 3@3=9\"", "3\"", "1 1/2\"", "4 1/2\"", "11 1/2\""})
        EXPECT_TRUE(HasText(text)) << text << AllTexts();
    EXPECT_FALSE(HasText("Holes on Plate: 0 in.  Vert. X 0 in.  Horiz.")) << "standard holes";
    EXPECT_EQ(WeldSymPlaced[12], -1) << "the support weld";
    // Oversized holes add the hole sizes of web and plate.
    Clear();
    RShearPlateBolts.HoleType = "OVS ";
    RBeam.WebHoleVert = RBeam.WebHoleHoriz = 0.8125f;
    RWebPlate.HoleLateral = RWebPlate.HoleLongitudinal = 0.9375f;
    DrawWebPlate(0, "Right");
    EXPECT_NE(AllTexts().find("Holes on Beam Web: 0.8125 in.  Vert. X 0.8125 in.  Horiz."),
              std::string::npos)
        << AllTexts();
    EXPECT_NE(AllTexts().find("Holes on Plate: 0.9375 in.  Vert. X 0.9375 in.  Horiz."),
              std::string::npos);
}

TEST_F(SinglePlateDrawingTest, FirstBoltRaisedClearOfTheBottomFilletAndStable) {
    SinglePlateOnColumnFlange();
    Section(RBeam, "W16X26");
    RBeam.Lv = 4.5f;
    DrawWebPlate(1, "Right");
    // 4.5 - 1.25 + 11.5 = 14.75 > 15.7 - 1.0625: 15.7 - 1.0625 + 1.25 - 11.5.
    EXPECT_NEAR(RBeam.Lv, 4.3875f, 1e-4f);
    EXPECT_NEAR(PointY[501], BeamBottom(RBeam) + RBeam.k_Detailing, 1e-4f);
    DrawWebPlate(1, "Right");
    EXPECT_NEAR(RBeam.Lv, 4.3875f, 1e-4f) << "stable";
    // At a girder no limit applies and the cope lowers the plate.
    Beams(kBeamToGirder);
    LBeam.Name = "None";
    SinglePlateOnColumnFlange();
    ConnectionTypeCode = kBeamToGirder;
    Section(Girder, "W24X76");
    Layout(Girder, 0, 0, 40, 0, 0, -40, -40);
    RBeam.DT = 1;
    RBeam.Lv = 9;
    DrawWebPlate(1, "Right");
    EXPECT_FLOAT_EQ(RBeam.Lv, 9);
    EXPECT_FLOAT_EQ(RWebPlate.DrawX1, Girder.tw / 2);
    EXPECT_NEAR(RWebPlate.DrawY1, 8.15f - 1 - 9 + 1.25f - 5.75f, 1e-4f);
}

// At a beam splice both beams take one first-bolt distance: each of the four
// rules in turn moves it.
TEST_F(SinglePlateDrawingTest, BeamSpliceSharesOneFirstBolt) {
    struct Case {
        const char* why;
        float rightLv, leftLv, rightLength, leftLength;
        const char* leftSection;
        float expected;
    };
    // W16X50 d 16.3 kdet 1.3125; W16X26 d 15.7 kdet 1.0625; ev 1.25.
    const Case cases[] = {
        {"(a) own fillet at the top", 2, 3, 11.5f, 11.5f, "W16X50", 1.25f + 1.3125f},
        {"(b) the other beam's fillet", 3, 2, 8.5f, 8.5f, "W16X50", 1.25f + 1.3125f},
        {"(c) own bottom fillet", 6, 6, 11.5f, 8.5f, "W16X50", 16.3f - 1.3125f + 1.25f - 11.5f},
        {"(d) the other's bottom fillet", 4.5f, 4.5f, 11.5f, 11.5f, "W16X26",
         15.7f - 1.0625f + 1.25f - 11.5f},
        {"the longer plate on both", 3, 3, 8.5f, 11.5f, "W16X50", 3},
    };
    for (const Case& c : cases) {
        SinglePlateOnColumnFlange();
        ConnectionTypeCode = kBeamSplice;
        Section(LBeam, c.leftSection);
        LBeam.EndOffset = 0.5f;
        Layout(LBeam, -0.5f, 0, -40, 0, -0.5f, -40);
        Layout(RBeam, 0.5f, 0, 40, 0, 0.5f, -40);
        LWebPlate = RWebPlate;
        LShearPlateBolts = RShearPlateBolts;
        LShearType = "Single Plate";
        RBeam.Lv = c.rightLv;
        LBeam.Lv = c.leftLv;
        RWebPlate.Length = c.rightLength;
        LWebPlate.Length = c.leftLength;
        DrawWebPlate(1, "Right");
        EXPECT_NEAR(RBeam.Lv, c.expected, 1e-4f) << c.why;
        EXPECT_FLOAT_EQ(LBeam.Lv, RBeam.Lv) << c.why;
        EXPECT_FLOAT_EQ(RWebPlate.Length, max(c.rightLength, c.leftLength)) << c.why;
    }
    // Two plates: the right's call-out gives the whole width, the left none.
    Clear();
    WebPlateCount = 2;
    RWebPlate.Length = 11.5f;
    DrawWebPlate(0, "Both");
    EXPECT_FLOAT_EQ(RWebPlate.DrawX1, 0) << "the beam end less its setback";
    EXPECT_FLOAT_EQ(RWebPlate.DrawY1, LWebPlate.DrawY1);
    EXPECT_TRUE(HasText("2PL 11.5in.X 9in.X .25in. - A36")) << AllTexts();
    EXPECT_EQ(CalloutPlaced[4], 0) << "no left plate call-out";
    int onSpliceLine = 0;
    for (const Primitive& l : Of(PrimitiveKind::Line))
        onSpliceLine += l.x1 == 0 && l.x2 == 0 && l.color == AttachmentColor;
    EXPECT_EQ(onSpliceLine, 0) << "the edge on the splice line is not drawn";
    WebPlateCount = 1;
}

TEST_F(SinglePlateDrawingTest, ReducedBeamSectionSkipsOrResetsTheFirstBolt) {
    SinglePlateOnColumnFlange();
    SeismicMode = PQ358RBS = -1;
    DrawWebPlate(0, "Right");
    EXPECT_TRUE(Drawn().empty()) << "SMF: a welded web, nothing drawn";
    // IMF: tf 0.57? W18X50 tf 0.57, ev 1.5: 0.57 + 0.75 + 0.375 + 1.5 =
    // 3.195, down to the quarter: 3.0 for each active side.
    FramingIMF = -1;
    Section(RBeam, "W18X50");
    RShearPlateBolts.EdgeLong = 1.5f;
    RightSideActive = -1;
    LeftSideActive = 0;
    RBeam.Lv = 5;
    Beam.Lv = 5;
    DrawWebPlate(1, "Right");
    EXPECT_FLOAT_EQ(RBeam.Lv, 3.0f);
    EXPECT_FLOAT_EQ(Beam.Lv, 3.0f);
    EXPECT_NEAR(RWebPlate.DrawY1, BeamTop(RBeam) - 3 + 1.5f - 5.75f, 1e-4f);
    // In metric units the zone is 19 mm and 10 mm deep, not 0.75 and 0.375
    // read as millimetres: tf 14.5, ev 38: 81.5 down to the 6 mm step, 78,
    // the level the plate's design takes.
    Units = "Metric";
    Conversions();
    RBeam.tf = 14.5f;
    RBeam.d = 457;
    RShearPlateBolts.EdgeLong = 38;
    RWebPlate.Length = 292;
    DrawWebPlate(1, "Right");
    EXPECT_FLOAT_EQ(RBeam.Lv, 78);
    Units = "US";
    Conversions();
    RightSideActive = 0;
}

TEST_F(SinglePlateDrawingTest, FemaWeldedUnreinforcedFlangeWeldsThePlate) {
    SinglePlateOnColumnFlange();
    ConnectionTypeCode = kFema350;
    FemaMode = -1;
    RFema.TypeCode = "WUF-W";
    RWebPlate.BoltedOrWelded = "Welded";
    RWebPlate.Length = 11.75f;
    RWebPlate.SupportWeld = 0.3125f;
    DrawWebPlate(0, "Right");
    EXPECT_EQ(Fema.TypeCode, "WUF-W");
    EXPECT_FLOAT_EQ(RWebPlate.SupportWeld, 0.25f) << "the plate's thickness";
    EXPECT_FLOAT_EQ(RWebPlate.DrawY1, 0) << "centred on the beam";
    // Each weld (11.75 - 2) / 3 = 3.25 long, written after the size.
    const std::string all = AllTexts();
    EXPECT_NE(all.find("3.25"), std::string::npos) << all;
    EXPECT_NE(all.find("PJP"), std::string::npos) << all;
    EXPECT_NE(all.find("Beam web"), std::string::npos) << all;
    EXPECT_EQ(WeldTailHasLength, 0) << "a later tail that starts with a number gains no length";
    EXPECT_EQ(WeldSymPlaced[61], -1);
    EXPECT_EQ(WeldSymPlaced[13], -1);
    // The clipped outline: six sides, no box.
    int boxes = 0;
    for (const Primitive& l : Drawn())
        boxes += l.kind == PrimitiveKind::Box && Near(l.x1, 7) && Near(l.x2, 11.5f) && l.y1 > -20;
    EXPECT_EQ(boxes, 0);
}

// The support weld and the beam weld of each FEMA-350 plate type.
TEST_F(SinglePlateDrawingTest, FemaTypesWeldThePlateTheirWay) {
    struct Case {
        const char* type;
        const char* seen;   // a text the symbols write
        const char* unseen; // a text they must not write
        bool clipped;       // the six-sided outline
    };
    const Case cases[] = {
        {"WUF-W", "Top and Bottom", "PJPR", true},
        {"FF", "Vertical and inclined edges", "Three Sides", true},
        {"WFP", "Three Sides", "errase", false},
        {"WUF-B", "CJP ok", "Top and Bottom", false},
    };
    for (const Case& c : cases) {
        SinglePlateOnColumnFlange();
        ConnectionTypeCode = kFema350;
        FemaMode = -1;
        RFema.TypeCode = c.type;
        RWebPlate.BoltedOrWelded = "Welded";
        Clear();
        DrawWebPlate(0, "Right");
        const std::string all = AllTexts();
        EXPECT_NE(all.find(c.seen), std::string::npos) << c.type << all;
        EXPECT_EQ(all.find(c.unseen), std::string::npos) << c.type << all;
        int boxes = 0;
        for (const Primitive& l : Drawn())
            boxes += l.kind == PrimitiveKind::Box && Near(l.x1, 7) && l.y1 > -20;
        EXPECT_EQ(boxes, c.clipped ? 0 : 1) << c.type;
        EXPECT_EQ(WeldSymPlaced[12], -1) << c.type;
    }
}

TEST_F(SinglePlateDrawingTest, LeftPlateIsTheRightMirrored) {
    SinglePlateOnColumnFlange();
    LBeam = RBeam;
    Layout(LBeam, -7.5f, 0, -40, 0, -7.5f, -40);
    LWebPlate = RWebPlate;
    LShearPlateBolts = RShearPlateBolts;
    DrawWebPlate(0, "Both");
    for (int n = 501; n <= 504; ++n) {
        EXPECT_FLOAT_EQ(PointX[n + 12], -PointX[n]) << n;
        EXPECT_FLOAT_EQ(PointY[n + 12], PointY[n]) << n;
    }
    EXPECT_FLOAT_EQ(PointX[517] + PointX[505], 0) << "the section mirrored too";
    EXPECT_FLOAT_EQ(PointY[527], PointY[525]);
    EXPECT_EQ(CalloutPlaced[4], -1);
    EXPECT_EQ(CalloutPlaced[5], -1);
    EXPECT_EQ(WeldSymPlaced[2], -1);
}

TEST_F(SinglePlateDrawingTest, ExtendedStiffenedPlateAtAColumnWeb) {
    SinglePlateOnColumnFlange();
    ConnectionTypeCode = kBeamToColumnWeb;
    RWebPlateOptions.Extended = RWebPlateOptions.WithStiffeners = -1;
    RWebPlateOptions.StiffenerTopDistance = 0;
    RWebPlateOptions.StiffenerClearSpacing = 16.3f;
    RWebPlateStiffener.StiffenerWidth = 6.5f;
    RWebPlateStiffener.StiffenerThickness = 0.375f;
    RWebPlate.Width = 11.5f;
    DrawWebPlate(0, "Both");
    // W14X90: tw 0.44, bf 14.5: flange tips (14.5 - 0.44)/2 = 7.03 out.
    EXPECT_FLOAT_EQ(RWebPlate.DrawX1, 0.22f);
    EXPECT_NEAR(PointX[555], 0.22f + 7.03f, 1e-4f);
    EXPECT_NEAR(PointY[556], 8.15f, 1e-4f);
    EXPECT_NEAR(PointY[555], 8.15f - 16.3f, 1e-4f);
    bool beyondTips = false;
    for (const Primitive& f : Faces())
        beyondTips |= f.color == BoltWeldColor && Near(f.x1, 0.22f + 7.03f + 3, 1e-4f);
    EXPECT_TRUE(beyondTips) << "bolts beyond the flange tips";
    const std::string all = AllTexts();
    EXPECT_NE(all.find("PL11.5in. ~ 16.3in.X11.5in.X0.25in."), std::string::npos) << all;
    EXPECT_NE(all.find("Clip as Shown by"), std::string::npos);
    EXPECT_NE(all.find("Min.   (Top and Bottom)"), std::string::npos);
    EXPECT_NE(all.find("Plates welded to shear tab, col. web and flanges"), std::string::npos);
    // Every arc drawn is a quarter within 0..2 pi, the left ones too.
    int arcs = 0;
    for (const Primitive& a : Of(PrimitiveKind::Circle)) {
        if (a.color != AttachmentColor) continue;
        ++arcs;
        ASSERT_TRUE(a.start && a.end);
        EXPECT_GE(*a.start, 0);
        EXPECT_LE(*a.end, 6.2832f);
        EXPECT_NEAR(*a.end - *a.start, 1.5708f, 0.05f) << *a.start << " " << *a.end;
    }
    EXPECT_GE(arcs, 2);
}

TEST_F(SinglePlateDrawingTest, SkewedBeamTurnsThePlanAndEndsWithoutABoltDiameter) {
    SinglePlateOnColumnFlange();
    RBeamSkew.Skewed = -1;
    RBeamSkew.SkewRatio = 0.1f;
    RBeamSkew.SkewAngle = std::atan(0.1f);
    SetKeyPoint(161, 7.5f, -45);
    SetKeyPoint(167, 8.0f, -35);
    DrawWebPlate(0, "Right");
    // The plate on the beam's far face.
    EXPECT_FLOAT_EQ(RWebPlate.DrawY3, -40 + 0.19f + 0.125f);
    const float turned = PointY[510] - PointY[509];
    EXPECT_NEAR(turned, 4.5f * std::sin(std::atan(0.1f)), 1e-4f);
    // Hatched shanks: 21 pairs and one centre line per bolt line.
    const size_t lines = Of(PrimitiveKind::Line).size();
    Clear();
    RShearPlateBolts.Diameter = 0;
    DrawWebPlate(0, "Right");
    EXPECT_LT(Of(PrimitiveKind::Line).size(), lines);
    EXPECT_TRUE(Faces().empty());
}

TEST_F(SinglePlateDrawingTest, BadInputKeepsTheLastPositions) {
    SinglePlateOnColumnFlange();
    DrawWebPlate(0, "Right");
    EXPECT_TRUE(DrawerRegistered("DrawWebPlate"));
    EXPECT_TRUE(DrawerRegistered("DrawSeat"));
    const float y = RWebPlate.DrawY1;
    RWebPlate.Length = 0;
    DrawWebPlate(1, "Right");
    EXPECT_FLOAT_EQ(RWebPlate.DrawY1, y);
    RWebPlate.Length = 11.5f;
    RBeam.Lv = std::nanf("");
    DrawWebPlate(0, "Right");
    EXPECT_FLOAT_EQ(RWebPlate.DrawY1, y) << "no NaN stored";
    for (const Primitive& p : Drawn())
        EXPECT_TRUE(std::isfinite(p.x1) && std::isfinite(p.y1));
    RBeam.Lv = 3;
    // A column splice sets no positions.
    ConnectionTypeCode = kColumnSplice;
    RWebPlate.DrawX2 = 99;
    DrawWebPlate(1, "Right");
    EXPECT_FLOAT_EQ(RWebPlate.DrawX2, 99);
    EXPECT_FLOAT_EQ(RWebPlate.DrawY1, y);
    ConnectionTypeCode = kBeamToColumnFlange;
    RWebPlate.BoltRows = 0;
    RWebPlate.BoltLines = 0;
    Clear();
    DrawWebPlate(0, "Right");
    EXPECT_TRUE(Faces().empty());
}

} // namespace
} // namespace drawing_test
