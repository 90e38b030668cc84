// The column support: its layout in the joint, its elevation, the section
// views beside each beam's free end and its plan.
#include "graphics/member_drawing.h"

#include "graphics/callouts.h"
#include "graphics/drawing_helpers.h"
#include "graphics/graphics_globals.h"
#include "graphics/member_outline.h"
#include "graphics/primitives.h"
#include "kernel/globals.h"
#include "kernel/helpers.h"
#include "records/connection_globals.h"
#include "records/globals.h"
#include "records/main_selections.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using namespace member_outline;

namespace {

// Beams frame into the web: configuration 1, or an HSS connected on its
// wide face.
bool WebSide() {
    return ConnectionTypeCode == kBeamToColumnWeb || (HssColumn != 0 && Column.HSSWideFace != 0);
}

struct ColumnFrame {
    float d, tw, bf, tf, k, L, y0, t;
    bool near; // a beam near the column top: flat top, no top break
};

void WriteColumnLayout() {
    const float dR = RBeam.d, dL = LBeam.d;
    LBeam.DrawLength = std::max(3 * dL, LTopPlate.Length + 0.5f * dL);
    RBeam.DrawLength = std::max(3 * dR, RTopPlate.Length + 0.5f * dR);
    Column.DrawLength =
        std::max(3 * Column.d,
                 std::max(3 * dR, 3 * dL) + std::max(RSeat.StiffenerLength, LSeat.StiffenerLength));
    const float L = Column.DrawLength, d = Column.d, bf = Column.BF;
    Column.Layout1 = 0;
    Column.Layout2 = HasSection(RBeam)   ? RBeam.TopLevel - RBeam.d / 2
                     : HasSection(LBeam) ? LBeam.TopLevel - LBeam.d / 2
                                         : 0;
    Column.Layout3 = ColumnDragRight > 0 ? ColumnDragRight
                                         : d + bf + 1.5f * RBeam.DrawLength + ColumnExtentRight;
    Column.Layout4 = Column.Layout2;
    Column.Layout5 = 0;
    Column.Layout6 = ColumnDragTop > 0
                         ? ColumnDragTop
                         : Column.Layout2 + L / 2 + d + bf + 2 * std::max(dR, dL) + ColumnExtentTop;
    Column.Layout7 = ColumnDragLeft < 0 ? ColumnDragLeft
                                        : -(d + bf + 1.5f * LBeam.DrawLength + ColumnExtentLeft);
}

ColumnFrame Frame() {
    ColumnFrame c{Column.d,
                  Column.tw,
                  Column.BF,
                  Column.tf,
                  Column.k_Detailing,
                  Column.DrawLength,
                  Column.Layout2,
                  0,
                  BeamNearTopOfColumn != 0};
    c.t = c.L / 2;
    if (c.near) {
        const bool r = HasSection(RBeam), l = HasSection(LBeam);
        if (r && l)
            c.t = std::max(RTopOfColumnDistance + RBeam.TopLevel,
                           LTopOfColumnDistance + LBeam.TopLevel) -
                  c.y0;
        else if (r)
            c.t = RTopOfColumnDistance + RBeam.TopLevel - c.y0;
        else if (l)
            c.t = LTopOfColumnDistance + LBeam.TopLevel - c.y0;
        else
            c.t = 0;
    }
    return c;
}

// A view across the flanges (width d, flanges edge-on): points 1..12.
// `flip` turns the end corrections the other way (the left section view).
void AcrossFlanges(const ColumnFrame& c, float flip) {
    const float R = BreakRadius(c.d), e = flip * BreakRise(R);
    const float L2 = c.L / 2, te = c.near ? 0 : e;
    const float x[] = {-c.d / 2, -c.d / 2 + c.tf, c.d / 2 - c.tf, c.d / 2};
    for (int i = 0; i < 4; ++i) {
        Xl[1 + i] = x[i];
        Yl[1 + i] = -L2 + (i < 2 ? -e : e);
        Xl[5 + i] = x[i];
        Yl[5 + i] = c.t + (i < 2 ? -te : te);
    }
    Yl[9] = -L2 - R, Yl[10] = -L2 + R, Yl[11] = L2 + R, Yl[12] = L2 - R;
}

// A view across the flange width bf (the web edge-on): points 1..12.
void AcrossWidth(const ColumnFrame& c, float flip) {
    const float R = BreakRadius(c.bf), e = flip * BreakRise(R);
    const float L2 = c.L / 2, te = c.near ? 0 : e;
    const float w = HssColumn != 0 ? c.bf / 2 - c.tf : c.tw / 2;
    Xl[1] = -c.bf / 2, Yl[1] = -L2 - e;
    Xl[2] = -w, Yl[2] = -L2;
    Xl[3] = w, Yl[3] = -L2;
    Xl[4] = c.bf / 2, Yl[4] = -L2 + e;
    Xl[5] = -c.bf / 2, Yl[5] = c.t - te;
    Xl[6] = -w, Yl[6] = c.t;
    Xl[7] = w, Yl[7] = c.t;
    Xl[8] = c.bf / 2, Yl[8] = c.t + te;
    // The arc centres follow the depth's rule.
    const float Rd = BreakRadius(c.d);
    Yl[9] = -L2 - Rd, Yl[10] = -L2 + Rd, Yl[11] = L2 + Rd, Yl[12] = L2 - Rd;
}

void PlanFlangeFacesAcross(const ColumnFrame& c) { // web-side flag clear
    const float d = c.d, bf = c.bf, tf = c.tf, tw = c.tw;
    const float pts[12][2] = {{-d / 2, bf / 2},       {-d / 2, -bf / 2},     {-d / 2 + tf, -bf / 2},
                              {-d / 2 + tf, -tw / 2}, {d / 2 - tf, -tw / 2}, {d / 2 - tf, -bf / 2},
                              {d / 2, -bf / 2},       {d / 2, bf / 2},       {d / 2 - tf, bf / 2},
                              {d / 2 - tf, tw / 2},   {-d / 2 + tf, tw / 2}, {-d / 2 + tf, bf / 2}};
    for (int i = 0; i < 12; ++i)
        Xl[i + 1] = pts[i][0], Yl[i + 1] = pts[i][1];
    if (HssColumn != 0) {
        Xl[1] = -d / 2, Yl[1] = -bf / 2;
        Xl[7] = d / 2, Yl[7] = bf / 2;
        Xl[11] = -d / 2 + tf, Yl[11] = -bf / 2 + tf;
        Xl[5] = d / 2 - tf, Yl[5] = bf / 2 - tf;
    }
}

void PlanWebAcross(const ColumnFrame& c) { // web-side flag set
    const float d = c.d, bf = c.bf, tf = c.tf, tw = c.tw;
    const float pts[12][2] = {
        {-bf / 2, -d / 2},     {bf / 2, -d / 2},       {bf / 2, -d / 2 + tf},
        {tw / 2, -d / 2 + tf}, {tw / 2, d / 2 - tf},   {bf / 2, d / 2 - tf},
        {bf / 2, d / 2},       {-bf / 2, d / 2},       {-bf / 2, d / 2 - tf},
        {-tw / 2, d / 2 - tf}, {-tw / 2, -d / 2 + tf}, {-bf / 2, -d / 2 + tf}};
    for (int i = 0; i < 12; ++i)
        Xl[i + 1] = pts[i][0], Yl[i + 1] = pts[i][1];
    if (HssColumn != 0) {
        Xl[5] = bf / 2 - tf, Yl[5] = d / 2 - tf;
        Xl[11] = -bf / 2 + tf, Yl[11] = -d / 2 + tf;
    }
}

void BeamFlangeLevels(const MemberData& beam, const WebPlateOptionsData& options, float y0,
                      float& yb, float& yt) {
    yb = beam.TopLevel - beam.d - beam.tpBot - y0;
    yt = beam.TopLevel + beam.tpTop - y0;
    if (HasSection(beam) && options.WithStiffeners != 0) {
        yt = beam.TopLevel + options.StiffenerTopDistance - y0;
        yb = yt - options.StiffenerClearSpacing;
    }
}

void KeyPoints(const ColumnFrame& c) {
    const bool web = WebSide();
    const float sx = Column.Layout3, sy = Column.Layout4, lx = Column.Layout7;
    InitializeXlYl();
    if (!web) {
        AcrossFlanges(c, 1);
        StoreBlock(0, 12, Column.Layout1, c.y0);
    } else {
        AcrossWidth(c, 1);
        float ybL, ytL, ybR, ytR;
        BeamFlangeLevels(LBeam, LWebPlateOptions, c.y0, ybL, ytL);
        BeamFlangeLevels(RBeam, RWebPlateOptions, c.y0, ybR, ytR);
        Xl[13] = -c.bf / 2, Yl[13] = ybL;
        Xl[14] = c.bf / 2, Yl[14] = ybR;
        Xl[15] = -c.bf / 2, Yl[15] = ytL;
        Xl[16] = c.bf / 2, Yl[16] = ytR;
        StoreBlock(0, 16, Column.Layout1, c.y0);
    }
    const auto section = [&](float flip) {
        InitializeXlYl();
        if (web)
            AcrossFlanges(c, flip);
        else
            AcrossWidth(c, flip);
    };
    if (HasSection(RBeam)) {
        section(1);
        StoreBlock(20, 12, sx, sy);
    }
    InitializeXlYl();
    if (web)
        PlanWebAcross(c);
    else
        PlanFlangeFacesAcross(c);
    StoreBlock(40, 12, Column.Layout5, Column.Layout6);
    if (HasSection(LBeam)) {
        section(-1);
        StoreBlock(60, 12, lx, sy, -1);
    }
}

// Break marks of a view whose corner points are base + 1 and base + 4.
void BreakMarks(int base, bool nearTop) {
    const int32_t col = MemberColor;
    const float r = BreakRadius(std::abs(PointX[base + 4] - PointX[base + 1]));
    const float h = kPi / 2;
    Arc(PointX[base + 9], PointY[base + 9], r, col, h, h + kBreakSpan);
    Arc(PointX[base + 10], PointY[base + 10], r, col, 3 * h, 3 * h + kBreakSpan);
    if (nearTop) {
        PointLine(base + 5, base + 8, col);
    } else {
        Arc(PointX[base + 12], PointY[base + 12], r, col, h, h + kBreakSpan);
        Arc(PointX[base + 11], PointY[base + 11], r, col, 3 * h, 3 * h + kBreakSpan);
    }
}

bool Capped(float gap) {
    return BeamNearTopOfColumn != 0 && gap <= 0.75f * BirInchN;
}

// One elevation edge of an HSS column with flange plates: dotted where the
// plates hide it.
void EdgeBehindPlates(int lower, int upper, const MemberData& beam, const PlateData& bot,
                      const PlateData& top, float gap) {
    const int32_t col = MemberColor;
    const float x = PointX[lower], y1 = PointY[lower], y5 = PointY[upper];
    const float yb = beam.TopLevel - beam.d, yt = beam.TopLevel;
    const float pb = bot.Thickness, pt = top.Thickness;
    const bool capped = Capped(gap);
    Segment(x, y1, x, yb - pb, col);
    Segment(x, yb, x, capped ? y5 : yt, col);
    if (!capped) Segment(x, yt + pt, x, y5, col);
    Segment(x, yb - pb, x, yb, col, true);
    if (!capped) Segment(x, yt, x, yt + pt, col, true);
}

// The hidden heights of a section view's edges in configuration -1.
struct Zone {
    float lo, hi;
    bool nearEdge, farEdge;
};

std::vector<Zone> HiddenZones(const MemberData& beam, const std::string& moment,
                              const std::string& shear, const FlangeTeeData& topTee,
                              const EndPlateData& endPlate, const WebTeeData& webTee) {
    std::vector<Zone> zones;
    const float yc = beam.TopLevel - beam.d / 2;
    const auto shearTee = [&] {
        if (shear != "Tee") return;
        zones.push_back({webTee.CentreLevel - webTee.Length / 2,
                         webTee.CentreLevel + webTee.Length / 2, webTee.NearFlareWeld != 0,
                         webTee.FarFlareWeld != 0});
    };
    if (moment == "Tee") {
        const float wt = topTee.bf, s = topTee.tw, d = beam.d;
        const float lower = yc - d / 2 - (s + wt) / 2, upper = yc + d / 2 - (wt - s) / 2;
        zones.push_back({lower, lower + wt, true, true});
        zones.push_back({upper, upper + wt, true, true});
        shearTee();
    } else if (moment == "End Plate") {
        zones.push_back({yc - endPlate.Length / 2, yc + endPlate.Length / 2, true, true});
    } else {
        shearTee();
    }
    return zones;
}

// An edge line from point a up to point b, dotted over the hidden zones.
void EdgeWithZones(int a, int b, const std::vector<Zone>& zones, bool near) {
    const int32_t col = MemberColor;
    const float x1 = PointX[a], x2 = PointX[b];
    float y = PointY[a];
    const float top = PointY[b];
    std::vector<Zone> sorted;
    for (const Zone& z : zones)
        if (near ? z.nearEdge : z.farEdge) sorted.push_back(z);
    std::sort(sorted.begin(), sorted.end(),
              [](const Zone& p, const Zone& q) { return p.lo < q.lo; });
    const auto xAt = [&](float yy) {
        return top == PointY[a] ? x1 : x1 + (x2 - x1) * (yy - PointY[a]) / (top - PointY[a]);
    };
    for (const Zone& z : sorted) {
        const float lo = std::clamp(z.lo, y, top), hi = std::clamp(z.hi, y, top);
        if (lo > y) Segment(xAt(y), y, xAt(lo), lo, col);
        if (hi > lo) Segment(xAt(lo), lo, xAt(hi), hi, col, true);
        y = std::max(y, hi);
    }
    if (top > y || sorted.empty()) Segment(xAt(y), y, x2, top, col);
}

void SectionView(int base, bool right, bool web, const ColumnFrame& c) {
    const int32_t col = MemberColor;
    const bool hss = HssColumn != 0;
    if (!web && ConnectionTypeCode == kBeamToHssColumn) {
        const std::vector<Zone> zones =
            right ? HiddenZones(RBeam, RMomentType, RShearType, RTopTee, REndPlate, RWebTee)
                  : HiddenZones(LBeam, LMomentType, LShearType, LTopTee, LEndPlate, LWebTee);
        EdgeWithZones(base + 1, base + 5, zones, true);
        EdgeWithZones(base + 4, base + 8, zones, false);
    } else {
        PointLine(base + 1, base + 5, col);
        PointLine(base + 4, base + 8, col);
    }
    const bool innerDotted = web ? hss : true;
    PointLine(base + 2, base + 6, col, innerDotted);
    PointLine(base + 3, base + 7, col, innerDotted);
    BreakMarks(base, c.near);
}

void RoundedRectangle(int a, int b, float r, bool dotted) {
    const int32_t col = MemberColor;
    const float x1 = PointX[a], y1 = PointY[a], x2 = PointX[b], y2 = PointY[b];
    const float h = kPi / 2;
    if (dotted) OKDrawStyle(2);
    Arc(x1 + r, y1 + r, r, col, 2 * h, 3 * h);
    Arc(x2 - r, y2 - r, r, col, 0, h);
    Arc(x1 + r, y2 - r, r, col, h, 2 * h);
    Arc(x2 - r, y1 + r, r, col, 3 * h, 4 * h);
    OKLine(x1 + r, y1, x2 - r, y1, col);
    OKLine(x2, y1 + r, x2, y2 - r, col);
    OKLine(x2 - r, y2, x1 + r, y2, col);
    OKLine(x1, y2 - r, x1, y1 + r, col);
    if (dotted) OKDrawStyle(0);
}

void ColumnPlan(bool web) {
    const int32_t col = MemberColor;
    if (HssColumn == 0) {
        for (int i = 41; i <= 52; ++i)
            PointLine(i, i == 52 ? 41 : i + 1, col);
        return;
    }
    const float k = Column.k_Detailing, tf = Column.tf;
    const bool hidden = !web && BeamNearTopOfColumn != 0 &&
                        (RCapPlateGap <= 0.75f * BirInchN || LCapPlateGap <= 0.75f * BirInchN);
    RoundedRectangle(41, 47, k, hidden);
    RoundedRectangle(51, 45, std::max(k - tf, 0.0f), web || hidden);
}

void Elevation(bool web, const ColumnFrame& c) {
    const int32_t col = MemberColor;
    if (!web) {
        if (ConnectionTypeCode == kBeamToHssColumn && LMomentType == "Flange Plates")
            EdgeBehindPlates(1, 5, LBeam, LBotPlate, LTopPlate, LCapPlateGap);
        else
            PointLine(1, 5, col);
        if (ConnectionTypeCode == kBeamToHssColumn && RMomentType == "Flange Plates")
            EdgeBehindPlates(4, 8, RBeam, RBotPlate, RTopPlate, RCapPlateGap);
        else
            PointLine(4, 8, col);
        PointLine(2, 6, col, ConnectionTypeCode == kBeamToHssColumn);
        PointLine(3, 7, col, ConnectionTypeCode == kBeamToHssColumn);
    } else {
        PointLine(1, 13, col);
        PointLine(15, 5, col);
        PointLine(4, 14, col);
        PointLine(16, 8, col);
        PointLine(13, 15, col, true);
        PointLine(14, 16, col, true);
        PointLine(2, 6, col, HssColumn != 0);
        PointLine(3, 7, col, HssColumn != 0);
    }
    BreakMarks(0, c.near);
}

} // namespace

void DrawColumn(int16_t view) {
    if (!HasSection(Column)) return;
    WriteColumnLayout();
    const ColumnFrame c = Frame();
    const bool web = WebSide();
    if (view == 0 || view == 1) KeyPoints(c);
    if (view == 0 || view == 2) {
        Elevation(web, c);
        if (HasSection(RBeam)) SectionView(20, true, web, c);
        if (HasSection(LBeam)) SectionView(60, false, web, c);
        ColumnPlan(web);
    }
    if (HasSection(RBeam) || HasSection(LBeam)) {
        const float h = OKTextHeight("5");
        CalloutID = -1;
        CallOuts(Column.Layout1, c.y0 - c.L / 2, Column.Name + " - " + Column.Material,
                 Column.Layout1 - 3 * h, c.y0 - c.L / 2 - 5 * h, -0.2f);
    }
}
