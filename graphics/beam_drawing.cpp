// The two supported beams: layout fields, key points, and the elevation,
// section and plan outlines. One routine draws both; the left beam is the
// right one mirrored about the support's centre line, and where the two
// differ beyond mirroring the side's data says so.
#include "graphics/member_drawing.h"

#include "graphics/drawing_helpers.h"
#include "graphics/graphics_globals.h"
#include "graphics/member_outline.h"
#include "graphics/primitives.h"
#include "kernel/globals.h"
#include "kernel/helpers.h"
#include "kernel/number_text.h"
#include "records/connection_globals.h"
#include "records/globals.h"
#include "records/main_selections.h"

#include <algorithm>
#include <cmath>
#include <string>

using namespace member_outline;

namespace {

// What the two beams read, and how the left one differs beyond mirroring.
struct BeamSide {
    MemberData& beam;
    const MemberData& other;
    const PlateData& topPlate;
    const FlangeTeeData& topTee;
    const ClipAngleData& clip;
    const PlateData& webPlate;
    const WebPlateExtData& ext;
    const WebTeeData& webTee;
    WebPlateOptionsData& options;
    const MomentToWebData& momToWeb;
    const SkewData& skew;
    const FemaData& fema;
    const int16_t& femaDirect;
    const std::string& shearType;
    const std::string& momentType;
    int base;                       // 100 right, 200 left
    float s;                        // +1 right, -1 left: the x sense along the beam
    bool keepsCjpWhenEqual;         // config 3: the other beam's bottom exactly kdet higher
    bool skews;                     // the plan turns with the beam's skew
    bool bsepLikeBuep;              // "BSEP" prepares the flange ends like "BUEP"
    bool seismicTopEndLineOnlyFema; // left: the seismic form for FEMA but "WUF-W"
    int webMomentBase;              // key points of the moment-to-column-web drawer (845 / 945)
};

BeamSide RightSide() {
    return {RBeam,
            LBeam,
            RTopPlate,
            RTopTee,
            RClipAngle,
            RWebPlate,
            RWebPlateExt,
            RWebTee,
            RWebPlateOptions,
            RMomToWebTopPlate,
            RBeamSkew,
            RFema,
            RFemaDirectFlangeWeld,
            RShearType,
            RMomentType,
            100,
            1,
            true,
            true,
            false,
            false,
            845};
}

BeamSide LeftSide() {
    return {LBeam,
            RBeam,
            LTopPlate,
            LTopTee,
            LClipAngle,
            LWebPlate,
            LWebPlateExt,
            LWebTee,
            LWebPlateOptions,
            LMomToWebTopPlate,
            LBeamSkew,
            LFema,
            LFemaDirectFlangeWeld,
            LShearType,
            LMomentType,
            200,
            -1,
            false,
            false,
            true,
            true,
            945};
}

bool ColumnWebSide() {
    return ConnectionTypeCode == kBeamToColumnWeb || (HssColumn != 0 && Column.HSSWideFace != 0);
}

bool ToGirder() {
    return ConnectionTypeCode == kBeamToGirder;
}
bool Splice() {
    return ConnectionTypeCode == kBeamSplice;
}

// The height of the weld access hole of a seismic connection: 3/4 in. or
// the flange thickness, whichever is more, and the 3/8 in. radius. The 3/4
// in. is a length of the current unit, so a metric hole stays 19 mm.
float SeismicHoleHeight(float tf) {
    return std::max(FractionofinchN(12), 0.75f * tf) + FractionofinchN(6);
}

bool SeismicHoles() {
    return FemaMode != 0 || (SeismicMode != 0 && PQ358RBS != 0);
}

// Where the beam flange edge meets a moment plate on a W column's web.
float WebMomentBlockPoint(const BeamSide& side) {
    const MomentToWebData& m = side.momToWeb;
    const float cbf = Column.BF;
    float P0 = 0, P = 0;
    switch (m.Configuration) {
    case 3:
    case 4:
    case 5:
    case 9:
    case 10:
        P0 = cbf / 2 + m.a;
        P = m.b / 2;
        break;
    case 0:
    case 1:
    case 2:
    case 6:
    case 7:
    case 8:
        P0 = cbf / 2 + m.TotalLength;
        P = m.g / 2 + m.g1 + m.et;
        break;
    default:
        break;
    }
    const float N = Column.d / 2 - Column.tf, O = side.beam.BF / 2;
    const float beside = cbf / 2 + side.beam.EndOffset;
    if (O < N && P > O) return P0;
    if (O > P && N < O) return beside;
    // A plate as wide as the column's clear depth has no taper to meet.
    if ((O < N && O > P) || (P > O && N < O)) return Quotient(cbf / 2 - P0, N - P) * (O - P) + P0;
    return beside;
}

void WriteLayout(const BeamSide& side) {
    MemberData& b = side.beam;
    const float d = b.d, tf = b.tf, k = b.k_Detailing;
    // A seismic beam's web depth clear of its access holes; any other
    // beam's is the design's, which the drawing reads and leaves. Drawn
    // length, bottom, copes, fillet.
    if (FemaMode != 0) b.Tclear = d - 2 * (tf + SeismicHoleHeight(tf));
    b.DrawLength = std::max(2 * d, side.topPlate.Length + 0.5f * d);
    b.DrawBase = b.TopLevel - d;
    b.BotCope = b.DB > 0 ? -1 : 0;
    b.TopCope = b.DT > 0 ? -1 : 0;
    b.FilletDepth = k - tf;
    // Flange CJP flags.
    if (ToGirder()) {
        const float otherBottom = side.other.TopLevel - side.other.d;
        const float limit = b.DrawBase + k;
        const bool otherHigher =
            HasSection(side.other) &&
            (side.keepsCjpWhenEqual ? otherBottom > limit : otherBottom >= limit);
        b.BotAccessHole = (b.BotCope != 0 || b.M == 0 || otherHigher) ? 0 : -1;
        b.TopAccessHole = (b.TopCope != 0 || b.M == 0) ? 0 : -1;
    } else {
        const bool cjp =
            (side.momentType == "Direct Welding" && (ConnectionTypeCode == kBeamToColumnFlange ||
                                                     ConnectionTypeCode == kBeamToHssColumn)) ||
            (ConnectionTypeCode == kFema350 && side.femaDirect != 0);
        b.BotAccessHole = b.TopAccessHole = cjp ? -1 : 0;
    }
    // Origin, section and plan positions.
    const float s = side.s;
    if (ToGirder()) {
        b.Layout1 = Girder.Layout1 + s * (Girder.tw / 2 + b.EndOffset);
        b.Layout2 = Girder.Layout2 + Girder.d / 2 - (Girder.TopLevel - b.TopLevel) - d / 2;
    } else if (Splice()) {
        b.Layout1 = s * b.EndOffset;
        b.Layout2 = b.TopLevel - d / 2;
    } else {
        float half = Column.d / 2;
        if (ColumnWebSide())
            half = (HssColumn != 0 || b.M != 0 ||
                    (ConnectionTypeCode == kBeamToColumnWeb && side.options.WithStiffeners != 0))
                       ? Column.BF / 2
                       : Column.tw / 2;
        b.Layout1 = Column.Layout1 + s * (half + b.EndOffset);
        b.Layout2 = b.TopLevel - d / 2;
    }
    const MemberData& support = ToGirder() ? Girder : Column;
    if (Splice()) {
        const float drag = s > 0 ? ColumnDragRight : ColumnDragLeft;
        b.Layout3 = (s > 0 ? drag > 0 : drag < 0) ? drag : s * 2 * b.DrawLength;
        b.Layout6 = ColumnDragTop > 0 ? ColumnDragTop : RBeam.d + RBeam.BF + LBeam.d + LBeam.BF;
    } else {
        b.Layout3 = s > 0 ? support.Layout3 : support.Layout7;
        b.Layout6 = support.Layout6;
    }
    b.Layout4 = b.Layout2;
    b.Layout5 = b.Layout1;
    // Extent of the side's shear connection.
    float centre = b.Layout2, length = 0;
    if (side.shearType == "Clip Angles") {
        centre = side.clip.DrawRef2, length = side.clip.Length;
    } else if (side.shearType == "Single Plate") {
        if (ConnectionTypeCode == kBeamToColumnWeb && b.M != 0)
            length = side.ext.LengthInBeamWeb;
        else
            centre = side.webPlate.DrawY1, length = side.webPlate.Length;
    } else if (side.shearType == "Tee") {
        centre = side.webTee.CentreLevel, length = side.webTee.Length;
    }
    b.WebConnBottom = centre - length / 2;
    b.WebConnTop = centre + length / 2;
    if (side.shearType != "Single Plate") side.options.WithStiffeners = 0;
}

void ElevationPoints(const BeamSide& side) {
    const MemberData& b = side.beam;
    const float d = b.d, tf = b.tf, L = b.DrawLength, r = b.FilletDepth;
    const float cb = b.LB, db = b.DB, ct = b.LT, dt = b.DT;
    const float R = BreakRadius(d), e = BreakRise(R);
    const bool botCjp = b.BotAccessHole != 0, topCjp = b.TopAccessHole != 0;
    InitializeXlYl();
    const auto at = [](int i, float x, float y) { Xl[i] = x, Yl[i] = y; };
    at(1, 0, -d / 2), at(2, L - e, -d / 2), at(3, 0, -d / 2 + tf), at(4, L - e, -d / 2 + tf);
    at(5, 0, d / 2 - tf), at(6, L + e, d / 2 - tf), at(7, 0, d / 2), at(8, L + e, d / 2);
    if (b.BotCope != 0) {
        at(9, cb, -d / 2), at(10, cb, -d / 2 + tf), at(11, cb, -d / 2 + db - r);
        at(12, cb - r, -d / 2 + db), at(13, cb - r, -d / 2 + db - r), at(14, 0, -d / 2 + db);
    }
    if (b.TopCope != 0) {
        at(15, ct, d / 2), at(16, ct, d / 2 - tf), at(17, ct, d / 2 - dt + r);
        at(18, ct - r, d / 2 - dt), at(19, ct - r, d / 2 - dt + r), at(20, 0, d / 2 - dt);
    }
    at(21, 0, b.WebConnBottom - b.Layout2), at(22, 0, b.WebConnTop - b.Layout2);
    at(23, 0, -d / 2);
    at(24, botCjp ? tf : 0, -d / 2 + tf), at(25, 0, botCjp ? -d / 2 + 2 * tf : -d / 2 + tf);
    at(26, topCjp ? tf : 0, d / 2), at(27, topCjp ? 1.5f * tf : 0, d / 2 - tf);
    at(28, 0, topCjp ? d / 2 - 2.5f * tf : d / 2 - tf);
    at(29, L - R, 0), at(30, L + R, 0);
    StoreBlock(side.base, 30, b.Layout1, b.Layout2, side.s);
}

void SectionPoints(const BeamSide& side) {
    const MemberData& b = side.beam;
    const float d = b.d, tw = b.tw, bf = b.BF, tf = b.tf;
    InitializeXlYl();
    const float pts[12][2] = {
        {-bf / 2, -d / 2},     {bf / 2, -d / 2},       {bf / 2, -d / 2 + tf},
        {tw / 2, -d / 2 + tf}, {tw / 2, d / 2 - tf},   {bf / 2, d / 2 - tf},
        {bf / 2, d / 2},       {-bf / 2, d / 2},       {-bf / 2, d / 2 - tf},
        {-tw / 2, d / 2 - tf}, {-tw / 2, -d / 2 + tf}, {-bf / 2, -d / 2 + tf}};
    for (int i = 0; i < 12; ++i)
        Xl[i + 1] = pts[i][0], Yl[i + 1] = pts[i][1];
    if (b.BotCope != 0) Xl[13] = -tw / 2, Yl[13] = -d / 2 + b.DB, Xl[14] = tw / 2, Yl[14] = Yl[13];
    if (b.TopCope != 0) Xl[15] = -tw / 2, Yl[15] = d / 2 - b.DT, Xl[16] = tw / 2, Yl[16] = Yl[15];
    StoreBlock(side.base + 40, 16, b.Layout3, b.Layout4, side.s);
}

void Rotate(int i, float c, float sn) {
    const float x = Xl[i], y = Yl[i];
    Xl[i] = x * c - y * sn;
    Yl[i] = x * sn + y * c;
}

void PlanPoints(const BeamSide& side) {
    const MemberData& b = side.beam;
    const float bf = b.BF, tw = b.tw, L = b.DrawLength, ct = b.LT, cb = b.LB;
    const float R = BreakRadius(bf), e = BreakRise(R);
    const float ox = b.Layout5, s = side.s;
    InitializeXlYl();
    const auto at = [](int i, float x, float y) { Xl[i] = x, Yl[i] = y; };
    at(1, 0, -bf / 2), at(2, L - e, -bf / 2), at(3, 0, -tw / 2), at(4, L, -tw / 2);
    at(5, 0, tw / 2), at(6, L, tw / 2), at(7, 0, bf / 2), at(8, L + e, bf / 2);
    at(17, L - R, 0), at(18, L + R, 0);
    if (b.TopCope != 0) at(9, ct, -bf / 2), at(10, ct, bf / 2);
    at(21, ct, -tw / 2), at(22, ct, tw / 2);
    if (b.BotCope != 0)
        at(11, cb, -bf / 2), at(12, cb, bf / 2), at(25, cb, -tw / 2), at(26, cb, tw / 2);
    // Local x of a world x on this side.
    const auto local = [&](float worldX) { return s * (worldX - ox); };
    const float xg = local(s * (Girder.BF / 2 + Girder.Layout5));
    at(19, xg, -tw / 2), at(20, xg, tw / 2), at(23, xg, -bf / 2), at(24, xg, bf / 2);
    if (ConnectionTypeCode == kBeamToColumnWeb && HssColumn == 0 && b.M != 0) {
        const float xm = local(s * (WebMomentBlockPoint(side) + Column.Layout5));
        at(27, xm, bf / 2), at(28, xm, -bf / 2);
    }
    if (side.momentType == "Tee" || side.momentType == "Flange Plates") {
        const float width =
            side.momentType == "Tee" ? side.topTee.LengthAtFlange : side.topPlate.Width;
        const float w = Min(bf / 2, width / 2);
        at(29, 0, -w), at(30, 0, w);
    }
    float raise = 0;
    if (side.skews && side.skew.Skewed != 0) {
        const float q = side.skew.SkewAngle, ratio = side.skew.SkewRatio;
        const float c = std::cos(q), sn = std::sin(q), t = std::tan(q);
        for (int i = 1; i <= 30; ++i)
            Rotate(i, c, sn);
        for (int i : {1, 7})
            Yl[i] -= Xl[i] * t, Xl[i] = 0;
        const auto shifted = [&](int to, int from, float by) {
            at(to, Xl[from] + by, Yl[from] + by * t);
        };
        shifted(9, 1, ct), shifted(10, 7, ct), shifted(11, 1, cb), shifted(12, 7, cb);
        shifted(25, 3, cb), shifted(26, 5, cb);
        const float h = (Xl[23] - Xl[24]) / 2 * ratio;
        Xl[23] = Xl[24] = (Xl[23] + Xl[24]) / 2;
        Yl[24] += h;
        Yl[23] -= h;
        raise = b.EndOffset * ratio;
    }
    StoreBlock(side.base + 60, 30, ox, b.Layout6 + raise, s);
}

// Drawing in the beam's own sense: x along the beam from a world x, arcs
// reflected for the left beam.
struct Pen {
    const BeamSide& side;
    int32_t col = MemberColor;
    float X(int p) const { return PointX[side.base + p]; }
    float Y(int p) const { return PointY[side.base + p]; }
    float Along(float x, float by) const { return x + side.s * by; }
    void Line(int a, int b, bool dotted = false) const {
        PointLine(side.base + a, side.base + b, col, dotted);
    }
    void Seg(float x1, float y1, float x2, float y2, bool dotted = false) const {
        Segment(x1, y1, x2, y2, col, dotted);
    }
    void Arc(float x, float y, float r, float a0, float a1) const {
        if (side.s < 0) {
            const float m0 = kPi - a1, m1 = kPi - a0;
            a0 = m0, a1 = m1;
        }
        member_outline::Arc(x, y, r, col, a0, a1);
    }
};

// The seismic access hole at a flange whose inner face is at y0; `up` for
// the bottom flange (the hole rises from it), else the top one's mirror.
void SeismicHole(const Pen& pen, float y0, bool up) {
    const MemberData& b = pen.side.beam;
    const float tf = b.tf, H = SeismicHoleHeight(tf), rh = FractionofinchN(6);
    // In the right beam's sense with the hole rising: local x from the end.
    const float cx = 3 * tf, cy = H - rh;
    const float sx = tf + std::max(YarimInchN, tf), sy = 0;
    const float D = std::hypot(cx - sx, cy - sy);
    const float l = std::sqrt(std::max(D * D - rh * rh, 0.0f));
    const float a = std::atan2(rh, l), bb = std::atan2(cx - sx, cy - sy);
    const float g = kPi / 2 - a - bb;
    const float tx = sx + l * std::cos(g), ty = sy + l * std::sin(g);
    float start = 2 * kPi - std::atan2(cy - ty, tx - cx), end = kPi / 2;
    const float v = up ? 1.0f : -1.0f;
    if (!up) { // mirrored about the flange: angles a become -a, order swaps
        const float m0 = 2 * kPi - end, m1 = 2 * kPi - start;
        start = m0, end = m1;
    }
    const float ox = b.Layout1;
    pen.Seg(ox, y0 + v * H, pen.Along(ox, cx), y0 + v * H);
    pen.Arc(pen.Along(ox, cx), y0 + v * cy, rh, start, end);
    pen.Seg(pen.Along(ox, sx), y0 + v * sy, pen.Along(ox, tx), y0 + v * ty);
}

bool FemaType(const BeamSide& side, const char* code) {
    return FemaMode != 0 && side.fema.TypeCode == code;
}

void ElevationBottom(const Pen& p) {
    const BeamSide& side = p.side;
    const MemberData& b = side.beam;
    const float tf = b.tf, off = b.EndOffset;
    if (b.BotCope != 0) {
        p.Line(9, 2), p.Line(10, 4), p.Line(9, 11);
        p.Arc(p.X(13), p.Y(13), b.FilletDepth, 0, kPi / 2);
        p.Line(12, 14), p.Line(14, 21);
        return;
    }
    const bool buep = FemaType(side, "BUEP") || (side.bsepLikeBuep && FemaType(side, "BSEP"));
    if (FemaType(side, "BUEP")) {
        p.Seg(p.Along(p.X(1), tf), p.Y(1), p.X(2), p.Y(2));
        p.Seg(p.Along(p.X(1), tf), p.Y(1), p.X(3), p.Y(3));
    } else {
        p.Line(1, 2);
    }
    if (b.BotAccessHole != 0) {
        p.Line(24, 4), p.Line(24, 23);
        if (p.Y(25) < p.Y(21)) {
            if (SeismicHoles()) {
                const float half = side.webPlate.Length / 2;
                p.Seg(p.X(25), p.Y(3) + SeismicHoleHeight(tf), p.X(25), b.Layout2 - half);
                p.Seg(p.X(25), b.Layout2 - half, p.X(25), b.Layout2 + half, true);
            } else {
                p.Line(25, 21);
            }
        }
        if (SeismicHoles())
            SeismicHole(p, p.Y(3), true);
        else
            p.Arc(p.X(3), p.Y(3), tf, 0, kPi / 2);
    } else if (FemaType(side, "FF")) {
        const float h = YarimInchN, xc = p.Along(p.X(1), 5.5f * tf - off);
        p.Seg(p.Along(p.X(3), tf), p.Y(3), p.X(4), p.Y(4));
        p.Seg(p.X(1), p.Y(1), p.Along(p.X(3), tf), p.Y(3));
        p.Seg(xc, p.Y(1) + tf + h, xc, p.Y(21));
        p.Arc(p.Along(xc, -h), p.Y(1) + tf + h, h, 3 * kPi / 2, 2 * kPi);
    } else {
        p.Line(3, 4);
        p.Seg(p.X(1), buep ? p.Y(3) : p.Y(1), p.X(21), p.Y(21));
    }
}

void ElevationTop(const Pen& p) {
    const BeamSide& side = p.side;
    const MemberData& b = side.beam;
    const float tf = b.tf, off = b.EndOffset;
    if (b.TopCope != 0) {
        p.Line(15, 8), p.Line(16, 6), p.Line(15, 17);
        p.Arc(p.X(19), p.Y(19), b.FilletDepth, 3 * kPi / 2, 2 * kPi);
        p.Line(18, 20), p.Line(20, 22);
        return;
    }
    p.Line(5, 6);
    const bool seismic = side.seismicTopEndLineOnlyFema
                             ? FemaMode != 0 && side.fema.TypeCode != "WUF-W"
                             : SeismicHoles();
    if (b.TopAccessHole != 0) {
        p.Line(26, 8), p.Line(5, 26);
        if (p.Y(28) > p.Y(22)) {
            const float from = seismic ? p.Y(5) - SeismicHoleHeight(tf) : p.Y(28);
            p.Seg(p.X(28), from, p.X(22), p.Y(22));
        }
        if (seismic)
            SeismicHole(p, p.Y(5), false);
        else
            p.Arc(p.X(5), p.Y(5), 1.5f * tf, 3 * kPi / 2, 2 * kPi);
    } else if (FemaType(side, "FF")) {
        const float h = YarimInchN, xc = p.Along(p.X(7), 5.5f * tf - off);
        p.Seg(p.Along(p.X(7), tf), p.Y(7), p.X(8), p.Y(8));
        p.Seg(p.X(5), p.Y(5), p.Along(p.X(7), tf), p.Y(7));
        p.Seg(xc, p.Y(7) - tf - h, xc, p.Y(22));
        p.Arc(p.Along(xc, -h), p.Y(7) - tf - h, h, 0, kPi / 2);
    } else if (FemaType(side, "BUEP") || (side.bsepLikeBuep && FemaType(side, "BSEP"))) {
        p.Seg(p.Along(p.X(7), tf), p.Y(7), p.X(8), p.Y(8));
        p.Seg(p.Along(p.X(7), tf), p.Y(7), p.X(5), p.Y(5));
        p.Line(5, 22);
    } else {
        p.Line(7, 8), p.Line(7, 22);
    }
}

void HiddenEndLine(const Pen& p) {
    const BeamSide& side = p.side;
    const MemberData& b = side.beam;
    const bool bot = b.BotAccessHole != 0, top = b.TopAccessHole != 0;
    const float tf = b.tf, off = b.EndOffset;
    if (p.Y(25) > p.Y(21) && p.Y(22) > p.Y(28) && bot && top) {
        p.Line(25, 28, true);
    } else if (p.Y(25) > p.Y(21) && top) {
        p.Line(25, 22, true);
    } else if (p.Y(22) > p.Y(28) && bot) {
        if (FemaMode != 0) {
            const float from = side.s > 0 ? p.Y(3) + SeismicHoleHeight(tf) : p.Y(21);
            p.Seg(p.X(21), from, p.X(28), p.Y(5) - SeismicHoleHeight(tf), true);
        } else {
            p.Line(21, 28, true);
        }
    } else if (FemaType(side, "FF")) {
        p.Seg(p.Along(p.X(21), 5.5f * tf - off), p.Y(21), p.Along(p.X(22), 5.5f * tf - off),
              p.Y(22), true);
    } else {
        p.Line(21, 22, true);
    }
}

void BreakLine(const Pen& p, int top, int bottom, int upperCentre, int lowerCentre, float r) {
    (void)top, (void)bottom;
    p.Arc(p.X(upperCentre), p.Y(upperCentre), r, kPi - kBreakSpan, kPi);
    p.Arc(p.X(lowerCentre), p.Y(lowerCentre), r, 2 * kPi - kBreakSpan, 2 * kPi);
}

void PlanToColumn(const Pen& p) {
    const BeamSide& side = p.side;
    const MemberData& b = side.beam;
    const std::string& mk = side.momentType;
    const bool hss = ConnectionTypeCode == kBeamToHssColumn;
    const auto edge = [&](int from, int to, float dotted) {
        const float ratio =
            Quotient(dotted, std::abs(PointX[side.base + 60 + to] - PointX[side.base + 60 + from]));
        const float t = std::clamp(ratio, 0.0f, 1.0f);
        const float xa = p.X(60 + from), ya = p.Y(60 + from), xb = p.X(60 + to), yb = p.Y(60 + to);
        const float xm = xa + (xb - xa) * t, ym = ya + (yb - ya) * t;
        p.Seg(xa, ya, xm, ym, true);
        p.Seg(xm, ym, xb, yb);
    };
    if (hss && (mk == "Tee" || mk == "Flange Plates")) {
        const float t = (mk == "Tee" ? side.topTee.d : side.topPlate.Length) - b.EndOffset;
        edge(1, 2, t), edge(7, 8, t);
    } else if (RbsCutApplies(side.s > 0)) {
        RbsCut(side.s > 0);
    } else if (mk == "Flange Plates" && side.topPlate.Width > b.BF) {
        edge(1, 2, side.topPlate.Length), edge(7, 8, side.topPlate.Length);
    } else {
        p.Line(61, 62), p.Line(67, 68);
    }
    if (mk != "Flange Plates" && mk != "Tee" && mk != "Angles" && mk != "Flange Angles") {
        p.Line(61, 67);
    } else {
        p.Line(61, 89), p.Line(90, 67), p.Line(89, 90, true);
    }
}

void PlanFlangePlatesToWeb(const Pen& p) {
    const int w = p.side.webMomentBase; // 845 / 945: the plate's tapered edge
    const float x845 = PointX[w], y845 = PointY[w], x846 = PointX[w + 1], y846 = PointY[w + 1];
    const float x847 = PointX[w + 2];
    if (!(y846 > p.Y(68))) {
        p.Line(88, 62), p.Line(87, 68);
    } else {
        p.Seg(x847, p.Y(88), p.X(62), p.Y(62));
        p.Seg(x846, p.Y(87), p.X(68), p.Y(68));
        p.Seg(x847, p.Y(88), p.X(88), p.Y(62), true);
        p.Seg(x846, p.Y(87), p.X(87), p.Y(68), true);
    }
    const float Y = x845 == x846 ? 0 : y845 + (y846 - y845) * Quotient(p.X(67) - x845, x846 - x845);
    if (Y < p.Y(67)) {
        p.Line(61, 88), p.Line(67, 87);
        p.Seg(p.X(67), p.Y(67), p.X(67), Y);
        p.Seg(p.X(61), p.Y(61), p.X(61), p.Y(61) + p.Y(67) - Y);
        p.Seg(p.X(61), p.Y(61) + p.Y(67) - Y, p.X(67), Y, true);
    } else {
        p.Line(61, 88, true), p.Line(67, 87, true), p.Line(61, 67, true);
    }
}

void PlanToGirder(const Pen& p) {
    const MemberData& b = p.side.beam;
    using Pair = std::pair<int, int>;
    std::vector<Pair> solid, dotted;
    const bool top = b.TopCope != 0, bot = b.BotCope != 0;
    if (top && bot) {
        solid = {{9, 2}, {10, 8}, {9, 10}, {19, 21}, {20, 22}};
        dotted = {{3, 19}, {5, 20}, {21, 4}, {22, 6}, {3, 5}};
        if (b.LT > b.LB) {
            solid.insert(solid.end(), {{9, 11}, {10, 12}, {11, 25}, {12, 26}});
            dotted.push_back({25, 26});
        }
        if (b.LT < b.LB) dotted.push_back({11, 12});
    } else if (top) {
        solid = {{9, 2}, {10, 8}, {9, 10}, {19, 21}, {20, 22}, {9, 23}, {10, 24}};
        dotted = {{3, 19}, {5, 20}, {21, 4}, {22, 6}, {3, 5}, {1, 23}, {7, 24}, {7, 1}};
    } else if (bot) {
        solid = {{23, 2}, {24, 8}};
        dotted = {{1, 7}, {1, 23}, {7, 24}, {3, 4}, {5, 6}, {11, 12}};
    } else {
        solid = {{23, 2}, {24, 8}};
        dotted = {{1, 7}, {3, 4}, {5, 6}, {1, 23}, {7, 24}};
    }
    for (const Pair& l : solid)
        p.Line(60 + l.first, 60 + l.second);
    for (const Pair& l : dotted)
        p.Line(60 + l.first, 60 + l.second, true);
}

void Plan(const Pen& p) {
    const BeamSide& side = p.side;
    if (ToGirder()) {
        PlanToGirder(p);
    } else {
        if (ConnectionTypeCode == kBeamToColumnWeb && side.momentType == "Flange Plates")
            PlanFlangePlatesToWeb(p);
        else
            PlanToColumn(p);
        p.Line(63, 64, true), p.Line(65, 66, true);
    }
    const float r = side.s > 0 ? BreakRadius(std::hypot(p.X(68) - p.X(62), p.Y(68) - p.Y(62)))
                               : BreakRadius(std::abs(p.Y(62) - p.Y(68)));
    const bool turns = side.skews && side.skew.Skewed != 0;
    if (turns) ArcsFollowBeamSkew = -1;
    BreakLine(p, 68, 62, 78, 77, r);
    ArcsFollowBeamSkew = 0;
}

void DrawBeam(const BeamSide& side, int16_t view) {
    if (!HasSection(side.beam)) return;
    WriteLayout(side);
    if (view == 0 || view == 1) {
        ElevationPoints(side);
        SectionPoints(side);
        PlanPoints(side);
    }
    if (view != 0 && view != 2) return;
    const Pen p{side};
    // Elevation: bottom, top, the hidden end, the break at the free end.
    ElevationBottom(p);
    ElevationTop(p);
    HiddenEndLine(p);
    BreakLine(p, 8, 2, 30, 29, BreakRadius(std::abs(p.Y(8) - p.Y(2))));
    // Section.
    for (int i = 41; i <= 52; ++i)
        p.Line(i, i == 52 ? 41 : i + 1);
    const bool right = side.s > 0;
    BeamCallout(right);
    BeamFlangeWelds(right);
    if (side.beam.TopCope != 0) p.Line(55, 56, true);
    if (side.beam.BotCope != 0) p.Line(53, 54, true);
    // Plan; a skewed beam's flange edges drawn again over the rest.
    Plan(p);
    WeldNote(right);
    if (side.skews && side.skew.Skewed != 0 && side.beam.BotCope == 0) {
        p.Line(61, 62, ConnectionTypeCode == kBeamToGirder);
        p.Line(67, 68, ConnectionTypeCode == kBeamToGirder);
    }
}

} // namespace

void DrawRBeam(int16_t view) {
    DrawBeam(RightSide(), view);
}

void DrawLBeam(int16_t view) {
    DrawBeam(LeftSide(), view);
}
