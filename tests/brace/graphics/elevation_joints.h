// Two whole joints for the elevation's drawing tests and benchmark: a
// beam-column joint with four W braces on clip angles and single plates, and
// a column base with two W braces. The records are set by hand, the gusset
// corners too (the gusset design's), and the joint geometry lays out the rest.
#pragma once

#include "brace/design/joint_geometry.h"
#include "brace/kernel/globals.h"
#include "brace/records/bolt_record.h"
#include "brace/records/connectors.h"
#include "brace/records/file_rows.h"
#include "brace/records/geometry_points.h"
#include "brace/records/gusset.h"
#include "brace/records/gusset_state.h"
#include "brace/records/members.h"
#include "brace/records/section_tables.h"
#include "brace/records/units.h"

#include <string>

namespace elevation_joints {

inline void Section(int m, const char* name, float d, float bf, float tf, float tw, float k) {
    using namespace brace;
    member[m].Section = name;
    member[m].Material = "A992";
    MemberSection[m].Name = name;
    MemberSection[m].d = d;
    MemberSection[m].BF = bf;
    MemberSection[m].tf = tf;
    MemberSection[m].tw = tw;
    MemberSection[m].k_Detailing = k;
    MemberSection[m].Gage = 5.5f;
    MemberSection[m].g2 = 5.5f;
    SectionType[m] = 0;
}

/// Brace m at `angle` degrees with a gusset reaching `reach` along the beam
/// and up the column from the corner (cx, cy) (signs give the quadrant).
inline void WBrace(int m, float angle, float sx, float sy) {
    using namespace brace;
    Section(m, "W8X31", 8, 8, 0.435f, 0.285f, 0.829f);
    member[m].Angle = angle;
    member[m].Slope = "  12/12";
    GussetRecord& g = GussetData[m];
    g.WpToGap = 24;
    g.BraceGap = 1;
    g.Thickness = 0.5f;
    g.Material = "A36";
    g.BeamWeld = 0.3125f;
    g.ColumnSetback = 0.5f;
    g.BeamSide = 22;
    g.ColumnSide = 24;
    ClawAnglesOn[m] = -1;
    ClawAngleData[m].AngleIndex = 1;
    ClawAngleData[m].Length = 11.5f;
    ClawAngleData[m].GussetLength = 6;
    ClawAngleData[m].BraceLength = 5.5f;
    ClawAngleData[m].Thickness = 0.375f;
    ClawAngleData[m].OslLeg = 4;
    ClawAngleData[m].Material = "A36";
    const int k = m - 3;
    for (const int g2 : {9 + 6 * k, 10 + 6 * k, 11 + 6 * k, 12 + 6 * k}) {
        ConnectionBolts[g2].Rows = 2;
        ConnectionBolts[g2].Lines = 1;
        ConnectionBolts[g2].Count = 2;
        ConnectionBolts[g2].Diameter = 0.75f;
        ConnectionBolts[g2].SpacingLong = 3;
        ConnectionBolts[g2].HoleType = "STD ";
    }
    ColumnConnectionType[m] = "Clip Angles";
    ClipAngles[m].Position = 1;
    ClipAngles[m].AngleIndex = 1;
    ClipAngles[m].Length = 11.5f;
    ClipAngles[m].Thickness = 0.375f;
    ClipAngles[m].Material = "A36";
    ClipWeldSize[m] = 0.25f;
    ConnectionBolts[m].Rows = 4;
    ConnectionBolts[m].Count = 8;
    ConnectionBolts[m].Diameter = 0.75f;
    ConnectionBolts[m].SpacingLong = 3;
    ConnectionBolts[m].HoleType = "STD ";
    BraceWelds[m].WeldSize = 0.25f;
    // The gusset corners: at the column and beam, along the beam, the free
    // edge's two ends, and up the column.
    const float corners[5][2] = {{7.5f, 9.5f}, {32, 9.5f}, {32, 17}, {15, 34}, {7.5f, 34}};
    for (int i = 0; i < 5; ++i) {
        GeomPointX[25 + 5 * k + i] = sx * corners[i][0];
        GeomPointY[25 + 5 * k + i] = sy * corners[i][1];
    }
}

inline void Common() {
    using namespace brace;
    Pi = 3.14159265f;
    DegToRad = Pi / 180;
    brace::LengthFactor = 1;
    brace::FiveInchN = 5;
    brace::FourInchN = 4;
    brace::ElasticModulus = 29000;
    brace::LengthUnit = " in.";
    ElectrodeName = "E70XX";
    AngleTable[1].Name = "L4X4X3/8";
    ViewLeft = -80, ViewRight = 80, ViewTop = 70, ViewBottom = -70;
    ShowUpperRight = ShowLowerRight = ShowUpperLeft = ShowLowerLeft = true;
    ShowCallouts = ShowWelds = ShowDimensions = true;
    MemberPen = 1, AttachmentPen = 2, BoltPen = 4, DimensionPen = 3, CalloutPen = 5;
    WeldPen = 6;
    Section(0, "W14X90", 14, 14.5f, 0.71f, 0.44f, 1.31f);
    member[0].WebOrientation = platform::Variant{std::string("In Plane")};
}

/// A beam-column joint: W14X90 column, W18X50 beams on single plates, four
/// W8X31 braces with claw angles on clip angles.
inline void FourWBraceJoint() {
    using namespace brace;
    Common();
    JointConfiguration = 0;
    for (int b = 1; b <= 2; ++b) {
        Section(b, "W18X50", 18, 7.5f, 0.57f, 0.355f, 1.25f);
        BeamEndSetback[b] = 0.5f;
        ColumnConnectionType[b] = "Single Plate";
        SinglePlates[b] = SinglePlateRecord{};
        SinglePlates[b].Lines = 1;
        SinglePlates[b].Rows = 4;
        SinglePlates[b].Length = 11.5f;
        SinglePlates[b].Width = 4.5f;
        SinglePlates[b].Thickness = 0.375f;
        SinglePlates[b].WeldSize = 0.3125f;
        SinglePlates[b].Material = "A36";
        ConnectionBolts[b].Rows = 4;
        ConnectionBolts[b].Lines = 1;
        ConnectionBolts[b].Count = 4;
        ConnectionBolts[b].Diameter = 0.75f;
        ConnectionBolts[b].SpacingLong = 3;
        ConnectionBolts[b].SpacingTrans = 3;
        ConnectionBolts[b].HoleType = "STD ";
        SinglePlates[b].HorizontalEdgeDistance = 1.5f;
        SinglePlates[b].VerticalEdgeDistance = 1.5f;
        SinglePlates[b].TopDistance = 3;
        SinglePlateBolts[b] = ConnectionBolts[b];
    }
    WBrace(3, 45, 1, 1);
    WBrace(4, 315, 1, -1);
    WBrace(5, 135, -1, 1);
    WBrace(6, 225, -1, -1);
    BraceJointGeometry();
}

/// A column base: the W14X90 column on a 1 1/2 in. plate with W8X31 braces
/// 3 and 5 on gussets welded to the plate.
inline void ColumnBaseJoint() {
    using namespace brace;
    Common();
    JointConfiguration = 2;
    member[1].Section = "Base Plate";
    member[1].Material = "A36";
    BasePlate.Thickness = 1.5f;
    BasePlate.LengthLeft = BasePlate.LengthRight = 36;
    BasePlate.Material = "A36";
    BasePlate.BasePlateCornerClip = 1;
    WBrace(3, 45, 1, 1);
    WBrace(5, 135, -1, 1);
    for (const int m : {3, 5}) {
        WeldedToBasePlate[m] = -1;
        const int k = m - 3;
        GeomPointY[25 + 5 * k] = GeomPointY[26 + 5 * k] = 0.75f;
    }
    BraceJointGeometry();
}

} // namespace elevation_joints
