// The HSS brace end, slotted over the gusset or joined to it by a splice
// plate: the walls with their hidden inner faces, the rectangular or
// circular break, the plate, the weld note, dimensions and callout.
#include "brace/graphics/brace_end_view_frame.h"
#include "brace/graphics/primitives.h"
#include "brace/records/brace_end_state.h"
#include "brace/records/connectors.h"
#include "brace/records/file_rows.h"
#include "brace/records/members.h"
#include "platform/surface/surface.h"

#include <cmath>
#include <cstdint>

namespace brace::end_view {

namespace {

void Line(Vec p, Vec q, int32_t pen) {
    GrLine(float(p.x), float(p.y), float(q.x), float(q.y), pen);
}

/// Brace m's corner on the column side: E4 for braces 3 and 6, else E1.
int ColumnCorner(const ViewAxis& a) {
    return E4FacesColumn(a) ? 4 : 1;
}

/// Both angles once round back when the brace points down-left, then any
/// angle below 0 once round forward.
void Normalised(const ViewAxis& a, double& start, double& end) {
    const double pi = Pi;
    if (a.theta > pi) {
        start -= 2 * pi;
        end -= 2 * pi;
    }
    if (start < 0) start += 2 * pi;
    if (end < 0) end += 2 * pi;
}

/// The circular section's break: two half circles across the cut end and
/// a flat arc behind the second.
void CircularBreak(const ViewAxis& a, double diameter) {
    const double pi = Pi, th = a.theta, r = diameter / 4;
    const Vec e5 = BracePoint(5), e8 = BracePoint(8);
    double start = th - pi / 2, end = th + pi / 2;
    Normalised(a, start, end);
    Arc(e5 + 0.25 * (e8 - e5), r, start, end);
    const Vec second = e8 + 0.25 * (e5 - e8);
    switch (a.m) {
    case 3:
        start = th + pi / 2, end = th + 1.5 * pi;
        break;
    case 4:
        start = th - 1.5 * pi, end = th - pi / 2;
        break;
    default:
        start = th + pi / 2, end = th - pi / 2;
        break;
    }
    Arc(second, r, start, end);
    start = th - pi / 6, end = th + pi / 6;
    if (start < 0) start += 2 * pi;
    if (end < 0) end += 2 * pi;
    if (end > 2 * pi) end -= 2 * pi;
    Arc(second - (1.73 * r) * a.along(), 2 * r, start, end);
}

/// The walls: the end and the outer faces solid and thick, the inner faces
/// dotted as hidden lines; then the break at the cut end.
void WallsAndBreak(const ViewAxis& a) {
    const SectionRecord& hss = MemberSection[a.m];
    const double d = hss.d, bf = hss.BF, L = BraceStubLength[a.m];
    GrDrawWidth(3);
    Line(BracePoint(1), BracePoint(5), MemberPen);
    Line(BracePoint(4), BracePoint(8), MemberPen);
    Line(BracePoint(1), BracePoint(4), MemberPen);
    GrDrawStyle(platform::kDot);
    Line(BracePoint(2), BracePoint(6), MemberPen);
    Line(BracePoint(3), BracePoint(7), MemberPen);
    GrDrawStyle(platform::kSolid);
    GrDrawWidth(1);
    // A circular section keeps its diameter in one of the two fields.
    if (d == 0 || bf == 0)
        CircularBreak(a, d + bf);
    else
        TwoArcBreak(a, BracePoint(10), BracePoint(9), d, L);
}

void HSSCallout(const ViewAxis& a, double width) {
    const CalloutColumn col = CalloutFirstLine(a, BracePoint(E4FacesColumn(a) ? 5 : 8), width);
    ReinforcementLine(a.m, col);
    FinishCallout(a.m);
}

/// The splice plate in AttachmentPen: its sides and gusset-side end solid,
/// its end inside the HSS dashed between stubs one unit long.
void SplicePlate(double wp) {
    const Vec e11 = BracePoint(11), e12 = BracePoint(12);
    const Vec e13 = BracePoint(13), e14 = BracePoint(14);
    GrDrawWidth(3);
    Line(e11, e13, AttachmentPen);
    Line(e12, e14, AttachmentPen);
    Line(e11, e12, AttachmentPen);
    if (wp != 0 && std::isfinite(wp)) {
        const Vec t13 = e13 + (1 / wp) * (e14 - e13), t14 = e14 + (1 / wp) * (e13 - e14);
        Line(e13, t13, AttachmentPen);
        Line(e14, t14, AttachmentPen);
        GrDrawStyle(platform::kDash);
        Line(t14, t13, AttachmentPen);
    }
    GrDrawStyle(platform::kSolid);
    GrDrawWidth(1);
}

} // namespace

void DrawHSSView(const ViewAxis& a) {
    const int m = a.m;
    const double d = MemberSection[m].d, lw = BraceWelds[m].WeldLength;
    WallsAndBreak(a);
    SideWeldLeader(a, d, lw);
    if (DimensionsShown(m)) {
        WeldLengthDimension(a, ColumnCorner(a), lw);
        FarEndDimension(a, lw);
    }
    if (CalloutsShown(m)) HSSCallout(a, d);
}

void DrawSplicePlateView(const ViewAxis& a) {
    const int m = a.m;
    const double wp = WebPlateData[m].Width, lw = BraceWelds[m].WeldLength;
    WallsAndBreak(a);
    SplicePlate(wp);
    SideWeldLeader(a, wp, lw);
    if (DimensionsShown(m)) {
        // On the HSS corner, not the plate's: points 301 and 302 + 8k keep
        // the HSS values until the next layout.
        WeldLengthDimension(a, ColumnCorner(a), lw);
        if (BraceEndConnection[m] == "Welded") FarEndDimension(a, lw);
    }
    if (CalloutsShown(m)) HSSCallout(a, wp);
}

} // namespace brace::end_view
