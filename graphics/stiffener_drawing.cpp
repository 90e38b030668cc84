// The column's web reinforcement of a beam-to-column-flange joint: the
// doubler plates and the stiffeners opposite the beam flanges, in the
// elevation and in the column's plan, and the cap plate of a beam near the
// column top.
#include "graphics/member_drawing.h"

#include "graphics/drawing_helpers.h"
#include "graphics/graphics_globals.h"
#include "graphics/member_outline.h"
#include "graphics/primitives.h"
#include "graphics/stiffener_notes.h"
#include "kernel/globals.h"
#include "records/connection_globals.h"
#include "records/globals.h"
#include "records/main_selections.h"

#include <algorithm>

using namespace member_outline;

namespace {

float FlangeDepth(const MemberData& b) {
    return b.d + b.tpBot + b.tpTop;
}

// The depths A (left) and B (right) the stiffeners are placed by; a side
// without a qualifying beam takes the other's centre line.
void FlangeDepths(float& A, float& B) {
    const bool r = RBeam.Name != "None", l = LBeam.Name != "None";
    if (ConnectionTypeCode == kBeamToColumnFlange) {
        const auto qualifies = [](const MemberData& b, bool present) {
            return present && (b.M != 0 || b.V == 0);
        };
        if (qualifies(LBeam, l)) {
            A = FlangeDepth(LBeam);
        } else {
            A = FlangeDepth(RBeam);
            LBeam.Layout2 = RBeam.Layout2;
        }
        if (qualifies(RBeam, r)) {
            B = FlangeDepth(RBeam);
        } else {
            B = FlangeDepth(LBeam);
            RBeam.Layout2 = LBeam.Layout2;
        }
        return;
    }
    const float ts = ColumnStiffeners.Thickness;
    const auto single = [ts](const MemberData& b) { return b.d + (b.tpBot + b.tpTop) / 2 + ts; };
    if (r && l) {
        A = FlangeDepth(LBeam), B = FlangeDepth(RBeam);
    } else if (l) {
        A = B = single(LBeam);
        RBeam.Layout2 = LBeam.Layout2;
    } else if (r) {
        A = B = single(RBeam);
        LBeam.Layout2 = RBeam.Layout2;
    } else {
        A = B = 0;
    }
}

void KeyPoints(float A, float B) {
    const float cx = Column.Layout1, d = Column.d, tf = Column.tf, tw = Column.tw;
    const float py = Column.Layout6, ts = ColumnStiffeners.Thickness, ls = ColumnStiffeners.Length;
    const bool half = !ColumnStiffeners.LengthKind.empty() && ColumnStiffeners.LengthKind[0] == 'H';
    InitializeXlYl();
    // Stiffener ends.
    float x5 = cx - d / 2 + tf, x6 = cx + d / 2 - tf;
    if (half) {
        if (RBeam.M > 0 && LBeam.M == 0)
            x5 = x6 - ls;
        else
            x6 = x5 + ls;
    }
    for (int i : {5, 7, 9, 11})
        Xl[i] = x5;
    for (int i : {6, 8, 10, 12})
        Xl[i] = x6;
    // Elevation.
    const float yL = LBeam.Layout2, yR = RBeam.Layout2;
    const bool lLoaded = LBeam.Name != "None" && LBeam.M != 0;
    const bool rLoaded = RBeam.Name != "None" && RBeam.M != 0;
    if (LBeam.Name != "None" && LBeam.M > 0) {
        Yl[7] = yL - A / 2 + ts, Yl[5] = Yl[7] - ts;
        Yl[8] = rLoaded ? yR - B / 2 + ts : Yl[7];
        Yl[6] = Yl[8] - ts;
    } else {
        Yl[8] = yR - B / 2 + ts, Yl[6] = Yl[8] - ts;
        Yl[7] = lLoaded ? yL - A / 2 + ts : Yl[8];
        Yl[5] = Yl[7] - ts;
    }
    Yl[9] = yL + A / 2 - ts, Yl[11] = Yl[9] + ts;
    Yl[10] = yR + B / 2 - ts, Yl[12] = Yl[10] + ts;
    Xl[1] = cx - d / 2 + tf, Yl[1] = DoublerOffsetLeft + DoublerPlate.LengthLeft;
    Xl[2] = cx + d / 2 - tf, Yl[2] = DoublerOffsetRight + DoublerPlate.LengthRight;
    Xl[3] = Xl[1], Yl[3] = DoublerOffsetLeft;
    Xl[4] = Xl[2], Yl[4] = DoublerOffsetRight;
    // Plan.
    const float t1 = DoublerPlate.Thickness, t2 = DoublerPlate.Thickness2;
    const float ws = ColumnStiffeners.Width, k1 = Column.k1;
    const float c = half ? 0 : Column.k_Detailing - Column.tf;
    const auto at = [](int i, float x, float y) { Xl[i] = x, Yl[i] = y; };
    at(13, Xl[1], py - tw / 2 - t1), at(14, Xl[2], py - tw / 2 - t1);
    at(15, Xl[1], py + tw / 2 + t2), at(16, Xl[2], py + tw / 2 + t2);
    at(17, x5, py - tw / 2 - ws), at(18, x6, py - tw / 2 - ws), at(19, x5, py - k1);
    at(20, x5 + c, py - tw / 2), at(21, x6, py - k1), at(22, x6 - c, py - tw / 2);
    at(23, x5, py + tw / 2 + ws), at(24, x6, py + tw / 2 + ws), at(25, x5, py + k1);
    at(26, x5 + c, py + tw / 2), at(27, x6, py + k1), at(28, x6 - c, py + tw / 2);
    if (UseExtendedDoublerPlate != 0) {
        const float n = DoublerPlate.PlateCount;
        if (n >= 1)
            for (int i = 17; i <= 22; ++i)
                Yl[i] -= t1;
        if (n >= 2)
            for (int i = 23; i <= 28; ++i)
                Yl[i] += t2;
    }
    StoreBlock(70, 28, 0, 0);
}

void Rect(float x1, float y1, float x2, float y2) {
    OKLine(x1, y1, x2, y2, AttachmentColor, "B");
}

} // namespace

bool RightTopPlateOverColumn() {
    if (BeamNearTopOfColumn == 0 || RTopOfColumnDistance != 0) return false;
    if (RBeam.Name.empty() || RBeam.Name == "None") return false;
    return RMomentType == "Flange Plates" || RMomentType == "Direct Welding";
}

void DrawStifAndDoublPlateNearTopOfColumn() {
    CapPlateDrawn = 0;
    const int32_t col = AttachmentColor;
    const float x5c = PointX[5], x6c = PointX[6], x7c = PointX[7], x8c = PointX[8];
    const float y5c = PointY[5], ts = ColumnStiffeners.Thickness, t1 = DoublerPlate.Thickness;
    const bool bottomFlag = ColumnStiffeners.CompressionRequired != 0;
    const auto flangeKind = [](const std::string& k) {
        return k == "Flange Plates" || k == "Direct Welding";
    };
    const auto absent = [](const MemberData& b, const std::string& kind) {
        return b.Name == "None" || kind.empty();
    };
    // The cap plate's lower edge starts at the column top, the height the
    // edges around it end at.
    const auto capPlate = [&](float xa, float xb, float pt, bool endAtA, bool endAtB) {
        CapPlateDrawn = -1;
        OKLine(xa, y5c, xb, y5c, col);
        OKLine(xa, y5c + pt, xb, y5c + pt, col);
        if (endAtA) OKLine(xa, y5c, xa, y5c + pt, col);
        if (endAtB) OKLine(xb, y5c, xb, y5c + pt, col);
    };
    // Right side.
    if (RBeam.Name != "None" && !RMomentType.empty() && flangeKind(RMomentType)) {
        const float yb = RBeam.Layout2 - RBeam.d / 2, yt = RBeam.Layout2 + RBeam.d / 2;
        const float pb = RBotPlate.Thickness, pt = RTopPlate.Thickness;
        if (RightTopPlateOverColumn()) {
            capPlate(x5c - BirInchN, x8c, pt, absent(LBeam, LMomentType), false);
            if (bottomFlag) Rect(x6c, yb - pb, x7c, yb - pb + ts);
            if (DoublerPlate.PlateCount > 0) {
                if (UseExtendedDoublerPlate != 0) {
                    DoublerPlate.LengthRight = yt - DoublerOffsetRight;
                    Rect(x6c, DoublerOffsetRight, x7c,
                         DoublerOffsetRight + DoublerPlate.LengthRight);
                } else {
                    DoublerPlate.LengthRight = RBeam.d;
                    Rect(x6c, yb, x7c, yt);
                }
            }
        } else if (RTopOfColumnDistance > 0) {
            const float top = y5c - RTopOfColumnDistance + pt;
            Rect(x6c, top - ts, x7c, top);
            Rect(x6c, yb - pb, x7c, yb - pb + ts);
            if (UseExtendedDoublerPlate != 0) {
                const float J = yt + pt;
                if (DoublerOffsetRight + DoublerPlate.LengthRight - J >
                    RTopOfColumnDistance - pt - 2 * t1)
                    DoublerPlate.LengthRight = J - ts - DoublerOffsetRight;
                Rect(x6c, DoublerOffsetRight, x7c, DoublerOffsetRight + DoublerPlate.LengthRight);
            } else {
                const float lo = yb - pb + ts, hi = yt + pt - ts;
                DoublerPlate.LengthRight = hi - lo;
                Rect(x6c, lo, x7c, hi);
            }
        }
    }
    // Left side.
    if (LBeam.Name == "None" || LMomentType.empty() || LTopOfColumnDistance < 0) return;
    if (LMomentType != "Flange Plates") return;
    const float yb = LBeam.Layout2 - LBeam.d / 2, yt = LBeam.Layout2 + LBeam.d / 2;
    const float pb = LBotPlate.Thickness, pt = LTopPlate.Thickness;
    const auto doubler = [&] {
        if (UseExtendedDoublerPlate != 0) {
            const float J = yt + pt;
            if (LTopOfColumnDistance > 0 && DoublerOffsetLeft + DoublerPlate.LengthLeft - J >
                                                LTopOfColumnDistance - pt - 2 * t1)
                DoublerPlate.LengthLeft = J - ts - DoublerOffsetLeft;
            if (LTopOfColumnDistance == 0) DoublerPlate.LengthLeft = yt - DoublerOffsetLeft;
            Rect(x6c, DoublerOffsetLeft, x7c, DoublerOffsetLeft + DoublerPlate.LengthLeft);
        } else if (LTopOfColumnDistance > 0) {
            const float lo = yb - pb + ts, hi = yt + pt - ts;
            DoublerPlate.LengthLeft = hi - lo;
            Rect(x6c, lo, x7c, hi);
        } else {
            DoublerPlate.LengthLeft = LBeam.d;
            Rect(x6c, yb, x7c, yt);
        }
    };
    if (LTopOfColumnDistance > 0) {
        const float top = y5c - LTopOfColumnDistance + pt;
        Rect(x6c, top - ts, x7c, top);
        Rect(x6c, yb - pb, x7c, yb - pb + ts);
        doubler();
        return;
    }
    capPlate(x5c, x8c + BirInchN, pt, false, absent(RBeam, RMomentType));
    if (bottomFlag) Rect(x6c, yb - pb, x7c, yb - pb + ts);
    if (DoublerPlate.PlateCount > 0) doubler();
}

void DrawStiffAndDoubl(int16_t view) {
    if (ConnectionTypeCode != kBeamToColumnFlange && ConnectionTypeCode != kFema350) return;
    float A = 0, B = 0;
    FlangeDepths(A, B);
    if (view == 0 || view == 1) KeyPoints(A, B);
    if (view != 0 && view != 2) return;
    const int32_t col = AttachmentColor;
    const bool nearTop = BeamNearTopOfColumn != 0;
    const bool top = ColumnStiffeners.TensionRequired != 0;
    const bool bottom = ColumnStiffeners.CompressionRequired != 0;
    // A beam near the column top.
    if (nearTop) DrawStifAndDoublPlateNearTopOfColumn();
    // The doubler.
    if (DoublerPlate.Thickness > 0 && !nearTop) {
        for (const auto& [a, b] : {std::pair{71, 72}, {72, 74}, {74, 73}, {73, 71}})
            PointLine(a, b, col, top);
        PointLine(83, 84, col, top);
        if (DoublerPlate.PlateCount == 2) PointLine(85, 86, col, top);
    }
    if (DoublerPlate.Thickness > 0) PlaceDoublerNote();
    // Stiffeners in the elevation.
    if (!nearTop) {
        if (bottom)
            for (const auto& [a, b] : {std::pair{75, 76}, {76, 78}, {78, 77}, {77, 75}})
                PointLine(a, b, col);
        if (top)
            for (const auto& [a, b] : {std::pair{79, 80}, {80, 82}, {82, 81}, {81, 79}})
                PointLine(a, b, col);
    }
    PlaceTopStiffenerWelds();
    // In plan.
    if (!(top || bottom || CapPlateDrawn != 0)) return;
    const float py = Column.Layout6, tw = Column.tw;
    if (RTopOfColumnDistance == 0 && nearTop) {
        const float wp = RTopPlate.Width;
        const float x5c = PointX[5], x6c = PointX[6], x7c = PointX[7], x8c = PointX[8];
        OKLine(x5c - BirInchN, py - wp / 2, x8c, py + wp / 2, col, "B");
        const int32_t bg = BackgroundColor;
        const auto hidden = [bg](float x1, float y1, float x2, float y2) {
            Segment(x1, y1, x2, y2, bg, true);
        };
        hidden(x5c, py - wp / 2, x5c, py + wp / 2);
        hidden(x8c, py - wp / 2, x8c, py + wp / 2);
        for (float x : {x6c, x7c}) {
            hidden(x, py - wp / 2, x, py - tw / 2);
            hidden(x, py + wp / 2, x, py + tw / 2);
        }
        hidden(x6c, py - tw / 2, x7c, py - tw / 2);
        hidden(x6c, py + tw / 2, x7c, py + tw / 2);
    } else {
        for (const auto& [a, b] : {std::pair{87, 88},
                                   {88, 91},
                                   {92, 90},
                                   {92, 91},
                                   {89, 87},
                                   {89, 90},
                                   {93, 94},
                                   {94, 97},
                                   {98, 96},
                                   {95, 96},
                                   {95, 93},
                                   {98, 97}})
            PointLine(a, b, col);
        if (FemaMode != 0) {
            const float h = YarimInchN, pi = kPi;
            const auto X = [](int i) { return PointX[i]; };
            const auto Y = [](int i) { return PointY[i]; };
            OKLine(X(91), Y(91), X(92) + h, Y(91), col);
            OKLine(X(92), Y(91) + h, X(92), Y(92), col);
            Arc(X(92) + h, Y(91) + h, h, col, pi, 1.5f * pi);
            OKLine(X(90) - h, Y(89), X(89), Y(89), col);
            OKLine(X(90), Y(90), X(90), Y(89) + h, col);
            Arc(X(90) - h, Y(89) + h, h, col, 1.5f * pi, 2 * pi);
            OKLine(X(97), Y(97), X(98) + h, Y(97), col);
            OKLine(X(98), Y(97) - h, X(98), Y(98), col);
            Arc(X(98) + h, Y(97) - h, h, col, 0.5f * pi, pi);
            OKLine(X(96), Y(96), X(96), Y(95) - h, col);
            OKLine(X(96) - h, Y(95), X(95), Y(95), col);
            Arc(X(96) - h, Y(95) - h, h, col, 0, 0.5f * pi);
        }
    }
    PlaceStiffenerNote();
}
