// The column with its break lines, the beams with their copes and
// beam-to-column connectors, and a column base's plate.
#include "brace/graphics/elevation.h"
#include "brace/graphics/primitives.h"
#include "brace/records/connectors.h"
#include "brace/records/file_rows.h"
#include "brace/records/members.h"
#include "platform/surface/surface.h"

#include <cmath>

namespace brace {

namespace {
namespace members_detail {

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

constexpr float kPi = 3.14159265f;

bool InPlane(int m) {
    return member[m].WebOrientation == platform::Variant{std::string("In Plane")};
}

void CentreLine(float x1, float y1, float x2, float y2) {
    CurrentPen = BoltPen;
    GrDrawStyle(platform::kDashDotDot);
    GrDrawWidth(1);
    Seg(x1, y1, x2, y2);
    CurrentPen = MemberPen;
    Solid();
}

void ColumnAtJoint() {
    const BreakLine b = BreakAcross(Px(4) - Px(1));
    const float R = b.R, s = b.s;
    GrDrawWidth(1);
    BreakArc(Px(1), Py(1) + R, R, 1.5f * kPi);
    BreakArc(Px(4), Py(4) + s - R, R, 0.5f * kPi);
    BreakArc(Px(5), Py(5) - s + R, R, 1.5f * kPi);
    BreakArc(Px(8), Py(8) - R, R, 0.5f * kPi);
    if (SectionType[0] == 0 || SectionType[0] == 4) {
        if (SectionType[0] == 4)
            Hidden();
        else
            Solid();
        Seg(Px(2), Py(2), Px(6), Py(6) - s);
        Seg(Px(3), Py(3) + s, Px(7), Py(7));
        Solid();
    }
    const float d = MemberSection[0].d;
    CentreLine((Px(2) + Px(3)) / 2, Py(3) - d / 4, (Px(6) + Px(7)) / 2, Py(7) + d / 4);
    Solid();
    if (SectionType[0] == 4 || InPlane(0)) {
        Seg(Px(1), Py(1), Px(5), Py(5) - s);
        Seg(Px(4), Py(4) + s, Px(8), Py(8));
        return;
    }
    Seg(1, 80);
    Seg(Px(79), Py(79), Px(5), Py(5) - s);
    Seg(Px(4), Py(4) + s, Px(78), Py(78));
    Seg(77, 8);
    Hidden();
    Seg(80, 79);
    Seg(78, 77);
    Solid();
}

void ColumnOnBasePlate() {
    const BreakLine b = BreakAcross(Px(4) - Px(1));
    const float R = b.R, s = b.s;
    const float t = BasePlate.Thickness;
    GrDrawWidth(1);
    BreakArc(Px(5), Py(5) - s + R, R, 1.5f * kPi);
    BreakArc(Px(8), Py(8) - R, R, 0.5f * kPi);
    Solid();
    Seg(Px(2), t / 2, Px(6), Py(6) - s);
    Seg(Px(3), t / 2, Px(7), Py(7));
    const float d = MemberSection[0].d;
    CentreLine((Px(2) + Px(3)) / 2, -d / 4, (Px(6) + Px(7)) / 2, Py(7) + d / 4);
    if (InPlane(0)) {
        Seg(Px(1), t / 2, Px(5), Py(5) - s);
        Seg(Px(4), t / 2, Px(8), Py(8));
    } else {
        Seg(Px(79), Py(79), Px(5), Py(5) - s);
        Seg(77, 8);
        Hidden();
        Seg(Px(80), Py(80) + t, Px(79), Py(79));
        Seg(Px(78), Py(78) + t, Px(77), Py(77));
        Solid();
    }
    GrLine(-BasePlate.LengthLeft, t / 2, BasePlate.LengthRight, -t / 2, CurrentPen, "B");
}

/// The far end's break arcs across the depth at P+5 and P+8.
void BeamFarEnd(int P, float R, float s) {
    GrDrawStyle(platform::kSolid);
    GrDrawWidth(1);
    BreakArc(Px(P + 5) - R, Py(P + 5), R, 2 * kPi);
    BreakArc(Px(P + 8) - s + R, Py(P + 8), R, kPi);
    Solid();
}

void ConnectorBox(int C, int m) {
    GrLine(Px(C + 81), Py(C + 81), Px(C + 86), Py(C + 86), CurrentPen, "B");
    if (ColumnConnectionType[m] == "End Plate" && SectionType[0] == 4) {
        const float x = Px(C + 81);
        GrLine(x - Sign(x) * ConnectionPlateThickness[m], Py(C + 81), x, Py(C + 86), CurrentPen,
               "B");
    }
}

void BeamCaseA(int b, int P, int C, const BreakLine& br) {
    const float s = br.s;
    Solid();
    Seg(P + 1, C + 87);
    Hidden();
    Seg(C + 87, C + 88);
    Solid();
    Seg(C + 88, P + 4);
    BeamFarEnd(P, br.R, s);
    Seg(P + 1, P + 5);
    Seg(P + 2, P + 6);
    Seg(Px(P + 3), Py(P + 3), Px(P + 7) - s, Py(P + 7));
    Seg(Px(P + 4), Py(P + 4), Px(P + 8) - s, Py(P + 8));
    CurrentPen = AttachmentPen;
    const std::string& type = ColumnConnectionType[b];
    if (type == "Clip Angles" || type == "Fabricated Tee") {
        Seg(C + 81, C + 83);
        Seg(C + 84, C + 86);
        Seg(C + 83, C + 86);
        Seg(C + 82, C + 85);
        Seg(C + 81, C + 84);
    } else if (type == "Single Plate" || type == "End Plate") {
        ConnectorBox(C, b);
    }
}

void BeamCaseB(int b, int P, int C, const BreakLine& br) {
    const float s = br.s;
    const SectionRecord& sec = MemberSection[b];
    const float k = sec.k_Detailing, tf = sec.tf;
    const int upper = b == 1 ? 3 : 5, lower = upper + 1;
    const bool hasLower = Present(lower), hasUpper = Present(upper);
    const float dir = b == 1 ? 1.0f : -1.0f; // towards the far end
    const float c = dir * BeamCopeLength[b];
    const float r = k - tf;
    if (hasLower) {
        Hidden();
        Seg(Px(P + 1), Py(P + 1) + k, Px(C + 87), Py(C + 87));
    } else {
        Solid();
        Seg(P + 1, C + 87);
    }
    Hidden();
    Seg(C + 87, C + 88);
    if (hasUpper) {
        Seg(Px(C + 88), Py(C + 88), Px(P + 4), Py(P + 4) - k);
    } else {
        Solid();
        Seg(C + 88, P + 4);
    }
    BeamFarEnd(P, br.R, s);
    if (hasLower) {
        Seg(Px(P + 1) + c, Py(P + 1), Px(P + 5), Py(P + 5));
        Seg(Px(P + 2) + c, Py(P + 2), Px(P + 6), Py(P + 6));
        Seg(Px(P + 1) + c, Py(P + 1), Px(P + 2) + c, Py(P + 2));
        Hidden();
        Seg(Px(P + 1) + c - dir * r, Py(P + 1) + k, Px(P + 1), Py(P + 1) + k);
        Solid();
        GrCircle(Px(P + 1) + c - dir * r, Py(P + 1) + tf, r, CurrentPen, b == 1 ? 0 : kPi / 2,
                 b == 1 ? kPi / 2 : kPi);
    } else {
        Seg(P + 1, P + 5);
        Seg(P + 2, P + 6);
    }
    if (hasUpper) {
        Seg(Px(P + 3) + c, Py(P + 3), Px(P + 7) - s, Py(P + 7));
        Seg(Px(P + 4) + c, Py(P + 4), Px(P + 8) - s, Py(P + 8));
        Seg(Px(P + 3) + c, Py(P + 3), Px(P + 4) + c, Py(P + 4));
        Hidden();
        Seg(Px(P + 4) + c - dir * r, Py(P + 4) - k, Px(P + 4), Py(P + 4) - k);
        Solid();
        GrCircle(Px(P + 4) + c - dir * r, Py(P + 4) - tf, r, CurrentPen, b == 1 ? 1.5f * kPi : kPi,
                 b == 1 ? 2 * kPi : 1.5f * kPi);
    } else {
        Seg(Px(P + 3), Py(P + 3), Px(P + 7) - s, Py(P + 7));
        Seg(Px(P + 4), Py(P + 4), Px(P + 8) - s, Py(P + 8));
    }
    // The continuous angles run past the beam to the gussets' connectors.
    CurrentPen = AttachmentPen;
    const int lowerC = 8 * (lower - 1), upperC = 8 * (upper - 1);
    if (!hasLower) {
        Seg(C + 81, C + 83);
    } else {
        Seg(lowerC + 86, C + 83);
        Seg(C + 82, lowerC + 85);
    }
    if (!hasUpper) {
        Seg(C + 84, C + 86);
    } else {
        Seg(upperC + 83, C + 86);
        Seg(upperC + 82, C + 85);
    }
    Seg(C + 83, C + 86);
    Seg(C + 82, C + 85);
    if (hasUpper && hasLower)
        Seg(lowerC + 81, upperC + 84);
    else if (hasUpper)
        Seg(C + 81, upperC + 84);
    else if (hasLower)
        Seg(lowerC + 81, C + 84);
    else
        Seg(C + 81, C + 84);
}

void BeamAtColumn(int b) {
    if (!Present(b) || !Shown(b)) return;
    const int P = 8 * b, C = 8 * (b - 1);
    const BreakLine br = BreakAcross(Py(P + 8) - Py(P + 5));
    CurrentPen = MemberPen;
    if (ColumnConnectionType[b] == "Clip Angles" && ContinuousClipAngles != 0)
        BeamCaseB(b, P, C, br);
    else
        BeamCaseA(b, P, C, br);
    const float d = MemberSection[b].d;
    if (b == 1)
        CentreLine(0, 0, 2 * d, 0);
    else
        CentreLine(0, member[2].WorkPointY, -2 * d, member[2].WorkPointY);
}

void BeamUnderVBraces() {
    if (!Present(1)) return;
    CurrentPen = MemberPen;
    const BreakLine right = BreakAcross(Py(16) - Py(13));
    const BreakLine left = BreakAcross(Py(24) - Py(21));
    GrDrawStyle(platform::kSolid);
    GrDrawWidth(1);
    BreakArc(Px(13) - right.R, Py(13), right.R, 2 * kPi);
    BreakArc(Px(16) - right.s + right.R, Py(16), right.R, kPi);
    BreakArc(Px(21) - left.R, Py(21), left.R, 2 * kPi);
    BreakArc(Px(24) - left.s + left.R, Py(24), left.R, kPi);
    Solid();
    const float s = left.s;
    Seg(21, 13);
    Seg(22, 14);
    Seg(Px(23) - s, Py(23), Px(15) - s, Py(15));
    Seg(Px(24) - s, Py(24), Px(16) - s, Py(16));
    const float d = MemberSection[1].d;
    CentreLine(Px(21) - d, 0, Px(14) + d, 0);
}

void DrawColumnAndBeamsBody() {
    CurrentPen = MemberPen;
    switch (JointConfiguration) {
    case 0:
        if (Present(0)) ColumnAtJoint();
        BeamAtColumn(1);
        BeamAtColumn(2);
        break;
    case 1:
        BeamUnderVBraces();
        break;
    case 2:
        if (Present(0)) ColumnOnBasePlate();
        break;
    default:
        break;
    }
    GrDrawStyle(platform::kSolid);
}

} // namespace members_detail
} // namespace

void DrawColumnAndBeams() {
    members_detail::DrawColumnAndBeamsBody();
}

} // namespace brace
