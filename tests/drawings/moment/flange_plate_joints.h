// The flange plate joints the moment drawing tests draw: members with their
// drawn layout and the plate records as the flange plate designer leaves them.
#pragma once

#include "drawings/moment/flange_plates.h"
#include "drawings/moment/moment_drawings.h"
#include "tests/drawings/shear/drawing_fixture.h"

namespace drawing_test {

/// A flange plate of the given size, bolted (two lines 4 in. apart, rows at
/// 3 in. of 7/8 in. bolts) or welded, fillet-welded to the support.
inline void Plate(PlateData& p, float L, float W, float t, bool bolted, int16_t rows = 4) {
    p = PlateData{};
    p.Length = L;
    p.Width = W;
    p.Thickness = t;
    p.Material = "A572-50";
    p.BoltedOrWelded = bolted ? "Bolted" : "Welded";
    p.BoltText = "7/8\"\u00D8 A325-N -STD ";
    p.InnerGage = 4;
    p.BoltRows = bolted ? rows : 0;
    p.BoltLines = bolted ? 2 : 0;
    p.SupportWeld = 0.375f;
    p.SupportWeldType = "FF";
}

/// II.B-1: W18X50 (top at 0) to a W14X99 flange at x 0, PL 3/4 x 7 x 1'-0 1/2
/// top and bottom with eight 7/8 in. bolts at 3 in., 4 in. gage, 3/8 in.
/// fillets to the flange; setback 1/2, 1 1/2 in. to the first flange bolt.
/// Section views at x +-40, plan at y -40.
inline void ExampleIIB1() {
    ConnectionTypeCode = kBeamToColumnFlange;
    Section(Column, "W14X99");
    Layout(Column, 0, 0, 40, 0, 0, -40, -40);
    Column.DrawLength = 30;
    Section(RBeam, "W18X50");
    LBeam.Name = "None";
    RBeam.MomentKind = "Flange Plates";
    RBeam.DrawLength = 40;
    RBeam.EndOffset = 0.5f;
    RBeam.ef = 1.5f;
    Layout(RBeam, 7.6f, -9, 40, -9, 7.6f, -40);
    RMomentType = "Flange Plates";
    Plate(RTopPlate, 12.5f, 7, 0.75f, true);
    Plate(RBotPlate, 12.5f, 7, 0.75f, true);
    RTopPlateBolts = Bolts(8, 0.875f, 3, 1.5f, 1.5f);
    RTopOfColumnDistance = 20;
    FlangePlatePR = -1;
}

/// II.B-2: the same beam and column with welded plates: top PL 1 x 6 x
/// 0'-10 1/2, bottom PL 3/4 x 8 3/4 x 1'-2 1/2, 5/16 in. fillets to the
/// beam flanges, 7/16 in. to the column.
inline void ExampleIIB2() {
    ExampleIIB1();
    Plate(RTopPlate, 10.5f, 6, 1, false);
    Plate(RBotPlate, 14.5f, 8.75f, 0.75f, false);
    for (PlateData* p : {&RTopPlate, &RBotPlate}) {
        p->BeamWeld = 0.3125f;
        p->SupportWeld = 0.4375f;
    }
    RTopPlateBolts = BoltData{};
}

/// The same beam on the left of the column, its records mirroring the right.
inline void MirrorToLeft() {
    LBeam = RBeam;
    Layout(LBeam, -7.6f, -9, -40, -9, -7.6f, -40);
    LMomentType = RMomentType;
    LTopPlate = RTopPlate;
    LBotPlate = RBotPlate;
    LTopPlateBolts = RTopPlateBolts;
    LTopOfColumnDistance = RTopOfColumnDistance;
    LTopPlateWs = RTopPlateWs;
    LBotPlateWs = RBotPlateWs;
    LBotPlateLw = RBotPlateLw;
}

/// Two II.B-1 beams meeting at a level beam splice (faces at x 0, a 1/4 in.
/// gap either side), their bolted plates as the splice designer leaves them.
inline void LevelSplice() {
    ExampleIIB1();
    ConnectionTypeCode = kBeamSplice;
    Column = MemberData{};
    RBeam.EndOffset = 0.25f;
    Layout(RBeam, 0.25f, -9, 40, -9, 0.25f, -40);
    MirrorToLeft();
    Layout(LBeam, -0.25f, -9, -40, -9, -0.25f, -40);
    RSpliceTopPlate = RSpliceBotPlate = LSpliceTopPlate = LSpliceBotPlate = RTopPlate;
    RSpliceTopBolts = LSpliceTopBolts = RTopPlateBolts;
    SpliceCheckCase = 0;
    // What a girder joint opened earlier left in the record.
    Section(Girder, "W24X76");
}

/// The same beams on both sides of a W24X76 girder web at x 0, coped at the
/// top, their tops 2 in. below the girder's.
inline void GirderJoint() {
    LevelSplice();
    ConnectionTypeCode = kBeamToGirder;
    Section(Girder, "W24X76");
    Layout(Girder, 0, 0, 40, 0, 0, -40, -40);
    RBeam.EndOffset = LBeam.EndOffset = 0.5f;
    Layout(RBeam, 0.72f, -11, 40, -11, 0.72f, -40);
    Layout(LBeam, -0.72f, -11, -40, -11, -0.72f, -40);
    RBeam.TopLevel = LBeam.TopLevel = -2;
    RBeam.TopCope = LBeam.TopCope = -1;
}

class FlangePlateDrawingTest : public ShearDrawingTest {
  protected:
    void SetUp() override {
        ShearDrawingTest::SetUp();
        RegisterMomentDrawings();
    }
    static int Count(PrimitiveKind kind) { return static_cast<int>(Of(kind).size()); }
    /// Lines (either way round) between two points.
    static int CountLine(float x1, float y1, float x2, float y2) {
        int n = 0;
        for (const Primitive& l : Of(PrimitiveKind::Line))
            n += (Near(l.x1, x1) && Near(l.y1, y1) && Near(l.x2, x2) && Near(l.y2, y2)) ||
                 (Near(l.x1, x2) && Near(l.y1, y2) && Near(l.x2, x1) && Near(l.y2, y1));
        return n;
    }
    static int CountText(const std::string& text) {
        int n = 0;
        for (const std::string& t : Texts(Area()))
            n += t == text;
        return n;
    }
};

} // namespace drawing_test
