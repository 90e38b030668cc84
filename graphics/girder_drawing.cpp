// The girder support of a beam-to-girder joint: its cross-section in the
// elevation, a side view beside each beam's free end and its plan.
#include "graphics/member_drawing.h"

#include "graphics/callouts.h"
#include "graphics/drawing_helpers.h"
#include "graphics/graphics_globals.h"
#include "graphics/member_outline.h"
#include "graphics/primitives.h"
#include "records/connection_globals.h"
#include "records/globals.h"

#include <algorithm>

using namespace member_outline;

namespace {

void WriteLayout() {
    const float dR = RBeam.d, dL = LBeam.d;
    LBeam.DrawLength = std::max(2 * dL, LTopPlate.Length + 0.5f * dL);
    RBeam.DrawLength = std::max(2 * dR, RTopPlate.Length + 0.5f * dR);
    Girder.DrawLength = Girder.d;
    Girder.DrawBase = Girder.TopLevel - Girder.d;
    Girder.tpBot = 0;
    Girder.tpTop = 0;
    Girder.Layout1 = 0;
    Girder.Layout2 = 0;
    const float d = Girder.d, bf = Girder.BF, L = Girder.DrawLength;
    Girder.Layout3 = ColumnDragRight > 0 ? ColumnDragRight : 2 * bf + RBeam.DrawLength + d / 2;
    Girder.Layout4 = 0;
    Girder.Layout5 = 0;
    Girder.Layout6 = ColumnDragTop > 0 ? ColumnDragTop : 2 * (d + bf);
    Girder.Layout7 = ColumnDragLeft < 0 ? ColumnDragLeft : -(2 * bf + LBeam.DrawLength + L / 2);
}

// Half-width of the beam's section in front of a girder flange line at
// level y (zb, zt the girder's bottom and top): 0 when the beam misses it.
float GapBelow(const MemberData& beam, float level) {
    const float rb = beam.TopLevel - beam.d;
    if (rb > level) return 0;
    return level < rb + beam.tf ? beam.BF / 2 : beam.tw / 2;
}
float GapAbove(const MemberData& beam, float level) {
    const float rt = beam.TopLevel;
    if (level > rt) return 0;
    return level > rt - beam.tf ? beam.BF / 2 : beam.tw / 2;
}

void SideView(const MemberData& beam, bool right) {
    const float d = Girder.d, tf = Girder.tf, L = Girder.DrawLength;
    const float zb = Girder.DrawBase, zt = Girder.TopLevel;
    const float R = BreakRadius(d), e = BreakRise(R);
    InitializeXlYl();
    const float ends[8][2] = {{-L / 2 - e, -d / 2},      {L / 2 - e, -d / 2},
                              {-L / 2 - e, -d / 2 + tf}, {L / 2 - e, -d / 2 + tf},
                              {-L / 2 + e, d / 2 - tf},  {L / 2 + e, d / 2 - tf},
                              {-L / 2 + e, d / 2},       {L / 2 + e, d / 2}};
    for (int i = 0; i < 8; ++i)
        Xl[i + 1] = ends[i][0], Yl[i + 1] = ends[i][1];
    const auto pair = [](int i, float g, float y) {
        Xl[i] = -g, Yl[i] = y, Xl[i + 1] = g, Yl[i + 1] = y;
    };
    pair(9, GapBelow(beam, zb), -d / 2);
    pair(11, GapBelow(beam, zb + tf), -d / 2 + tf);
    pair(15, GapAbove(beam, zt), d / 2);
    pair(13, GapAbove(beam, zt - tf), d / 2 - tf);
    const float centres[4] = {L / 2 - R, L / 2 + R, -L / 2 - R, -L / 2 + R};
    for (int i = 0; i < 4; ++i)
        Xl[17 + i] = right ? centres[i] : -centres[i];
    if (right)
        StoreBlock(20, 20, Girder.Layout3, Girder.Layout4);
    else
        StoreBlock(60, 20, Girder.Layout7, Girder.Layout4, -1);
}

void KeyPoints() {
    const float d = Girder.d, tw = Girder.tw, bf = Girder.BF, tf = Girder.tf;
    InitializeXlYl();
    const float pts[12][2] = {
        {-bf / 2, -d / 2},     {bf / 2, -d / 2},       {bf / 2, -d / 2 + tf},
        {tw / 2, -d / 2 + tf}, {tw / 2, d / 2 - tf},   {bf / 2, d / 2 - tf},
        {bf / 2, d / 2},       {-bf / 2, d / 2},       {-bf / 2, d / 2 - tf},
        {-tw / 2, d / 2 - tf}, {-tw / 2, -d / 2 + tf}, {-bf / 2, -d / 2 + tf}};
    for (int i = 0; i < 12; ++i)
        Xl[i + 1] = pts[i][0], Yl[i + 1] = pts[i][1];
    StoreBlock(0, 12, Girder.Layout1, Girder.Layout2);
    SideView(RBeam, true);
    SideView(LBeam, false);
    const float L = Girder.DrawLength, w = Girder.CrossPlateWidth;
    const float R = BreakRadius(bf), e = BreakRise(R);
    InitializeXlYl();
    const float plan[16][2] = {
        {-bf / 2, -L / 2 + e}, {-tw / 2, -L / 2}, {tw / 2, -L / 2}, {bf / 2, -L / 2 - e},
        {-bf / 2, L / 2 + e},  {-tw / 2, L / 2},  {tw / 2, L / 2},  {bf / 2, L / 2 - e},
        {-bf / 2, -w / 2},     {bf / 2, -w / 2},  {-bf / 2, w / 2}, {bf / 2, w / 2},
        {0, -L / 2 - R},       {0, -L / 2 + R},   {0, L / 2 - R},   {0, L / 2 + R}};
    for (int i = 0; i < 16; ++i)
        Xl[i + 1] = plan[i][0], Yl[i + 1] = plan[i][1];
    StoreBlock(80, 16, Girder.Layout5, Girder.Layout6);
}

void DrawSideView(int b, bool right) {
    const int32_t col = MemberColor;
    for (int i = 9; i <= 15; i += 2)
        PointLine(b + i, b + i + 1, col, true);
    const int solid[8][2] = {{1, 9}, {10, 2}, {3, 11}, {12, 4}, {5, 13}, {14, 6}, {7, 15}, {16, 8}};
    for (const auto& s : solid)
        PointLine(b + s[0], b + s[1], col);
    const float r1 = BreakRadius(PointY[b + 8] - PointY[b + 2]);
    const float r2 = BreakRadius(PointY[b + 7] - PointY[b + 1]);
    if (right) {
        Arc(PointX[b + 18], PointY[b + 18], r1, col, kPi - kBreakSpan, kPi);
        Arc(PointX[b + 17], PointY[b + 17], r1, col, 2 * kPi - kBreakSpan, 2 * kPi);
        Arc(PointX[b + 20], PointY[b + 20], r2, col, kPi - kBreakSpan, kPi);
        Arc(PointX[b + 19], PointY[b + 19], r2, col, 2 * kPi - kBreakSpan, 2 * kPi);
    } else {
        Arc(PointX[b + 18], PointY[b + 18], r1, col, 0, kBreakSpan);
        Arc(PointX[b + 17], PointY[b + 17], r1, col, kPi, kPi + kBreakSpan);
        Arc(PointX[b + 20], PointY[b + 20], r2, col, 0, kBreakSpan);
        Arc(PointX[b + 19], PointY[b + 19], r2, col, kPi, kPi + kBreakSpan);
    }
}

void DrawPlan() {
    const int32_t col = MemberColor;
    PointLine(89, 91, col, true);
    PointLine(90, 92, col, true);
    PointLine(82, 86, col, true);
    PointLine(83, 87, col, true);
    PointLine(81, 89, col);
    PointLine(91, 85, col);
    PointLine(84, 90, col);
    PointLine(92, 88, col);
    const float r = BreakRadius(PointX[84] - PointX[81]), h = kPi / 2;
    for (int c : {93, 95})
        Arc(PointX[c], PointY[c], r, col, h - kBreakSpan, h);
    for (int c : {94, 96})
        Arc(PointX[c], PointY[c], r, col, 3 * h - kBreakSpan, 3 * h);
}

} // namespace

void DrawGirder(int16_t view) {
    if (!HasSection(Girder)) return;
    WriteLayout();
    if (view == 0 || view == 1) KeyPoints();
    if (view != 0 && view != 2) return;
    const int32_t col = MemberColor;
    for (int i = 1; i <= 12; ++i)
        PointLine(i, i == 12 ? 1 : i + 1, col);
    const float h = OKTextHeight("5");
    CalloutID = -1;
    CallOuts(PointX[2], PointY[2], Girder.Name + " - " + Girder.Material,
             Girder.Layout1 + Girder.BF + 2 * h, Girder.Layout2 - Girder.d / 2 - 7 * h, 0.2f);
    if (HasSection(RBeam)) DrawSideView(20, true);
    if (HasSection(LBeam)) DrawSideView(60, false);
    DrawPlan();
}
