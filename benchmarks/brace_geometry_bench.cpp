// Time of the elevation geometry of a designed joint: two beams, four braces
// of different families and every support connector type.
#include "brace/design/drawing_hooks.h"
#include "brace/design/joint_geometry.h"
#include "brace/records/bolt_record.h"
#include "brace/records/connectors.h"
#include "brace/records/geometry_points.h"
#include "brace/records/gusset.h"
#include "brace/records/gusset_state.h"
#include "brace/records/members.h"
#include "brace/records/units.h"
#include "platform/shell/globals_reset.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

void Section(int m, const char* name, float d, float bf, float tf, float tw) {
    brace::member[m].Section = name;
    brace::MemberSection[m].Name = name;
    brace::MemberSection[m].d = d, brace::MemberSection[m].BF = bf;
    brace::MemberSection[m].tf = tf, brace::MemberSection[m].tw = tw;
}

void Bolts(int record, int16_t lines, int16_t rows) {
    brace::BoltRecord& r = brace::ConnectionBolts[record];
    r.Lines = lines, r.Rows = rows, r.Count = static_cast<int16_t>(lines * rows);
    r.SpacingLong = 3, r.SpacingTrans = 3;
    r.EdgeLongGusset = r.EdgeLongMember = 1.5f;
    r.EdgeTransGusset = r.EdgeTransMember = 1.5f;
}

void FullJoint() {
    platform::ResetAllGlobals();
    using namespace brace;
    Pi = 3.14159265f;
    DegToRad = Pi / 180;
    ViewLeft = -80, ViewRight = 80, ViewBottom = -60, ViewTop = 60;
    GrTextHeightHook = [](const std::string&) { return 0.2f; };
    member[0].WebOrientation.value = std::string("In Plane");
    Section(0, "W14X90", 14, 14.5f, 0.71f, 0.44f);
    Section(1, "W18X50", 18, 7.5f, 0.57f, 0.355f);
    Section(2, "W18X50", 18, 7.5f, 0.57f, 0.355f);
    BeamEndSetback[1] = BeamEndSetback[2] = 0.5f;
    ColumnConnectionType[1] = "Single Plate";
    SinglePlates[1].Rows = 4, SinglePlates[1].Length = 12, SinglePlates[1].Width = 4.5f;
    SinglePlateBolts[1].SpacingLong = 3;
    ColumnConnectionType[2] = "Clip Angles";
    ClipAngles[2].Length = 11.5f, ClipAngles[2].OslLeg = 4, ClipAngles[2].Thickness = 0.375f;
    Bolts(2, 1, 4);
    const float angles[] = {45, 315, 135, 225};
    const char* supports[] = {"Fabricated Tee", "End Plate", "Single Plate", "Clip Angles"};
    for (int b = 3; b <= 6; ++b) {
        member[b].Angle = angles[b - 3];
        GussetData[b].WpToGap = 18, GussetData[b].BraceGap = 0.5f;
        GussetData[b].ColumnSetback = 0.5f;
        ColumnConnectionType[b] = supports[b - 3];
        BraceWelds[b].WeldLength = 10;
        Bolts(b, 1, 3);
    }
    FabricatedTees[3].Nv = 3, FabricatedTees[3].Length = 9, FabricatedTees[3].Depth = 5;
    EndPlates[4].Length = 9, EndPlates[4].Thickness = 0.5f;
    SinglePlates[5].Rows = 3, SinglePlates[5].Length = 9, SinglePlates[5].Width = 4.5f;
    ClipAngles[6].Length = 8.5f, ClipAngles[6].OslLeg = 4;
    // A W brace with claw angles and web splices, an HSS with a splice plate,
    // a WT and a single angle.
    Section(3, "W8X31", 8, 8, 0.435f, 0.285f);
    SectionType[3] = 0, ClawAnglesOn[3] = -1, WebPlatesOn[3] = -1;
    ClawAngleData[3].OslLeg = 4, ClawAngleData[3].Thickness = 0.5f, ClawAngleData[3].Length = 14;
    ClawAngleData[3].GussetLength = 7, ClawAngleData[3].BraceLength = 7;
    WebPlateData[3].Width = 6, WebPlateData[3].GussetLength = 7, WebPlateData[3].BraceLength = 7;
    for (int r = 7; r <= 12; ++r)
        Bolts(r, 2, 3);
    Section(4, "HSS6X6X.500", 6, 6, 0.465f, 0.465f);
    SectionType[4] = 4, HSSSplicePlateOn[4] = -1;
    WebPlateData[4].Width = 8, WebPlateData[4].GussetLength = 9, WebPlateData[4].Length = 18;
    Bolts(13, 2, 3);
    Section(5, "WT8X28.5", 8.22f, 7.12f, 0.715f, 0.43f);
    SectionType[5] = 1;
    Section(6, "L4X4X1/2", 4, 4, 0.5f, 0.5f);
    SectionType[6] = 2, BeamSideBraceWidth[6] = 2.5f, ColumnSideBraceWidth[6] = 1.5f;
    const float corners[5][2] = {{7.5f, 9}, {30, 9}, {34, 14}, {12, 34}, {7.5f, 34}};
    for (int b = 3; b <= 6; ++b) {
        const float sx = (b <= 4) ? 1.0f : -1.0f, sy = (b == 3 || b == 5) ? 1.0f : -1.0f;
        for (int i = 0; i < 5; ++i) {
            GeomPointX[25 + 5 * (b - 3) + i] = sx * corners[i][0];
            GeomPointY[25 + 5 * (b - 3) + i] = sy * corners[i][1];
        }
    }
}

void BM_BraceJointGeometry(benchmark::State& state) {
    FullJoint();
    for (auto _ : state) {
        brace::BraceJointGeometry();
        benchmark::DoNotOptimize(brace::GeomPointX.data());
        benchmark::DoNotOptimize(brace::BoltX.data());
    }
    brace::GrTextHeightHook = nullptr;
}
BENCHMARK(BM_BraceJointGeometry);

} // namespace
