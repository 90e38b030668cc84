// The gusset outlines with their gusset-to-column connectors, and the W
// braces with their end plates and claw angles.
#include "brace/graphics/elevation.h"
#include "brace/graphics/primitives.h"
#include "brace/records/connectors.h"
#include "brace/records/file_rows.h"
#include "brace/records/gusset.h"
#include "brace/records/members.h"
#include "platform/surface/surface.h"

#include <cmath>

namespace brace {

namespace {
namespace gusset_detail {

using elevation::BreakAcross;
using elevation::BreakArc;
using elevation::BreakLine;
using elevation::Hidden;
using elevation::Present;
using elevation::Px;
using elevation::Py;
using elevation::Seg;
using elevation::Shown;
using elevation::Sign;
using elevation::Solid;

constexpr int16_t kNoColumnConnection = 4;

bool Set(int16_t f) {
    return f != 0;
}

void BeamSideEdge(int m, int G) {
    const int b = m <= 4 ? 1 : 2;
    if (Present(b)) {
        const float C = BasePlate.BasePlateCornerClip;
        if (Set(ContinuousClipAngles)) {
            const int a = b == 1 ? 86 : 94;
            Hidden();
            Seg(Px(G + 25), Py(G + 25), Px(a), Py(G + 26));
            Solid();
            Seg(Px(a), Py(G + 25), Px(G + 26), Py(G + 26));
        } else if (JointConfiguration == 2 && Set(WeldedToBasePlate[m])) {
            const float x = Px(G + 25) + Sign(Px(G + 25)) * C, y = Py(G + 25);
            Seg(x, y, Px(G + 26), Py(G + 26));
            Seg(x, y, Px(G + 25), Py(G + 25) + C);
        } else {
            Seg(G + 25, G + 26);
        }
        Seg(G + 26, G + 27);
        return;
    }
    // No beam on the side: one edge closes the side's gussets, drawn once.
    const int upper = b == 1 ? 3 : 5, lower = upper + 1, base = b == 1 ? 0 : 10;
    const bool up = Present(upper), low = Present(lower);
    if (up && low && m == upper)
        Seg(base + 27, base + 32);
    else if (up && !low && m == upper)
        Seg(base + 26, base + 27);
    else if (!up && low && m == lower)
        Seg(base + 31, base + 32);
}

void FreeEdges(int m, int G, int B, int K) {
    if (GussetData[m].BraceGap < 0) {
        Solid();
        Seg(G + 27, K + 162);
        Seg(K + 171, G + 28);
        Hidden();
        Seg(K + 171, K + 162);
    } else if (!(SectionType[m] == 4 && Set(HSSSplicePlateOn[m]))) {
        Solid();
        Seg(G + 27, K + 162);
        Seg(K + 168, B + 130);
        Seg(B + 134, K + 177);
        Seg(K + 171, G + 28);
        Hidden();
        Seg(K + 162, K + 168);
        Seg(B + 130, B + 134);
        Seg(K + 177, K + 171);
    } else {
        Solid();
        Seg(G + 27, B + 130);
        Seg(B + 134, G + 28);
        Hidden();
        Seg(B + 130, B + 134);
    }
    Solid();
}

void ColumnSideEdge(int m, int G) {
    if (!Set(SharedBeamGusset[m])) {
        Seg(G + 28, G + 29);
        return;
    }
    // A gusset shared on the beam: its free edge runs from this brace's
    // corner to the partner's (28 to 38, 33 to 43), the line the stiffeners
    // are fitted to.
    if (m == 3 || m == 4) Seg(G + 28, G + 38);
}

void ColumnConnector(int m, int G, int C) {
    const bool continuous = Set(ContinuousClipAngles);
    const bool lower = m == 4 || m == 6;
    const float clip = BasePlate.BasePlateCornerClip;
    if (lower) {
        if (continuous) Hidden();
        Seg(G + 25, C + 88);
        Hidden();
        Seg(C + 88, C + 87);
        Solid();
        Seg(C + 87, G + 29);
    } else {
        Solid();
        Seg(G + 29, C + 88);
        Hidden();
        Seg(C + 88, C + 87);
        if (continuous) {
            Seg(C + 87, G + 25);
        } else {
            Solid();
            if (JointConfiguration == 2 && Set(WeldedToBasePlate[m]))
                Seg(Px(C + 87), Py(C + 87), Px(G + 25), Py(G + 25) + clip);
            else
                Seg(C + 87, G + 25);
        }
    }
    Solid();
    const std::string& type = ColumnConnectionType[m];
    if (type == "Clip Angles") {
        Seg(C + 83, C + 86);
        Seg(C + 82, C + 85);
        if (continuous) {
            if (lower)
                Seg(C + 81, C + 83);
            else
                Seg(C + 84, C + 86);
        } else {
            Seg(C + 81, C + 83);
            Seg(C + 84, C + 86);
            Seg(C + 84, C + 81);
        }
    } else if (type == "Single Plate" || type == "Fabricated Tee" || type == "End Plate") {
        GrLine(Px(C + 81), Py(C + 81), Px(C + 86), Py(C + 86), CurrentPen, "B");
        if (type == "Fabricated Tee") Seg(C + 82, C + 85);
        if (type == "End Plate" && SectionType[0] == 4) {
            const float x = Px(C + 81);
            GrLine(x - Sign(x) * ConnectionPlateThickness[m], Py(C + 81), x, Py(C + 86), CurrentPen,
                   "B");
        }
    }
}

void GussetOutline(int m) {
    const int G = 5 * (m - 3), C = 8 * (m - 1), B = 8 * (m - 3), K = 18 * (m - 3);
    Solid();
    BeamSideEdge(m, G);
    FreeEdges(m, G, B, K);
    ColumnSideEdge(m, G);
    if (ClipAngles[m].Position != kNoColumnConnection && JointConfiguration != 1)
        ColumnConnector(m, G, C);
    else if (SharedBeamGusset[m] != -1)
        Seg(G + 25, G + 29);
}

void DrawGussetsAndConnectorsBody() {
    CurrentPen = AttachmentPen;
    for (int m = 3; m <= 6; ++m)
        if (Shown(m) && Present(m)) GussetOutline(m);
    Solid();
    if (Set(SharedColumnGusset[3])) Seg(25, 30);
    if (Set(SharedColumnGusset[5])) Seg(35, 40);
    if (Set(SharedBeamGusset[3])) Seg(25, 35);
    if (Set(SharedBeamGusset[4])) Seg(30, 40);
    for (int m = 3; m <= 6; ++m) {
        if (Set(SharedColumnGusset[m])) GussetColumnOnly[m] = 0;
        if (Set(GussetColumnOnly[m])) {
            const int G = 5 * (m - 3);
            Seg(G + 25, G + 26);
        }
    }
}

void DrawWBraceBody(int m) {
    if (m < 3 || m > 6 || SectionType[m] != 0 || !Shown(m) || !Present(m)) return;
    const int B = 8 * (m - 3), K = 18 * (m - 3);
    CurrentPen = MemberPen;
    Solid();
    Seg(B + 45, B + 131);
    Hidden();
    Seg(B + 131, B + 135);
    Solid();
    Seg(B + 135, B + 48);
    const float d = MemberSection[m].d;
    const float phi = member[m].Angle * DegToRad;
    const BreakLine full = BreakAcross(d);
    const float R = full.R, s = full.s / 2;
    const float ex = Px(B + 49) - Px(B + 45), ey = Py(B + 49) - Py(B + 45);
    const float L = std::hypot(ex, ey);
    const float ux = L > 0 ? ex / L : 0, uy = L > 0 ? ey / L : 0;
    GrDrawWidth(1);
    BreakArc(Px(B + 49) - (R - s) * ux, Py(B + 49) - (R - s) * uy, R, phi);
    const float sigma = Sign(ey);
    BreakArc(Px(B + 52) + (R - s) * ux, Py(B + 52) + (R - s) * uy, R, Pi * sigma + phi);
    Solid();
    const float dx = Sign(ex) * std::fabs(s * std::cos(phi));
    const float dy = Sign(ey) * std::fabs(s * std::sin(phi));
    Seg(Px(B + 45), Py(B + 45), Px(B + 49) + dx, Py(B + 49) + dy);
    Seg(Px(B + 46), Py(B + 46), Px(B + 50) + dx, Py(B + 50) + dy);
    Seg(Px(B + 47), Py(B + 47), Px(B + 51) - dx, Py(B + 51) - dy);
    Seg(Px(B + 48), Py(B + 48), Px(B + 52) - dx, Py(B + 52) - dy);
    CurrentPen = AttachmentPen;
    Seg(B + 129, B + 132);
    Seg(B + 133, B + 136);
    Seg(B + 129, B + 133);
    Seg(B + 132, B + 136);
    if (Set(ClawAnglesOn[m])) {
        for (const int k : {K, K + 9}) {
            Seg(k + 161, k + 163);
            Seg(k + 164, k + 166);
            Seg(k + 167, k + 169);
            Seg(k + 161, k + 167);
            Seg(k + 163, k + 169);
        }
    }
    // The redraw draws the line of action next, in the bolt pen.
    GrDrawStyle(platform::kSolid);
    GrDrawWidth(1);
    CurrentPen = BoltPen;
}

} // namespace gusset_detail
} // namespace

void DrawGussetsAndConnectors() {
    gusset_detail::DrawGussetsAndConnectorsBody();
}

void DrawWBrace(int m) {
    gusset_detail::DrawWBraceBody(m);
}

} // namespace brace
