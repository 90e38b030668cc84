// The dimensions that place the gussets and braces: seven per gusset, the
// support connector lengths, each brace's work point with its distance to the
// brace end, the brace end's clearance to the gusset corner, the claw angle
// bolt groups, a column-only gusset's offset and an HSS column's other face.
#include "brace/graphics/elevation.h"
#include "brace/graphics/primitives.h"
#include "brace/kernel/geometry.h"
#include "brace/kernel/number_text.h"
#include "brace/records/annotations.h"
#include "brace/records/bolt_record.h"
#include "brace/records/brace_end_state.h"
#include "brace/records/connectors.h"
#include "brace/records/file_rows.h"
#include "brace/records/geometry_points.h"
#include "brace/records/gusset.h"
#include "brace/records/members.h"

#include <algorithm>
#include <cmath>

namespace brace {

namespace {
namespace work_point_detail {

using elevation::Measure;
using elevation::PlaceDimension;
using elevation::PointDimension;
using elevation::Present;
using elevation::Px;
using elevation::Py;
using elevation::Shown;
using elevation::Sign;
using namespace annotation;

constexpr int16_t kNoColumnConnection = 4;
constexpr float kTwoPi = 6.28318531f;

bool Set(int16_t f) {
    return f != 0;
}

void SetPoint(int n, float x, float y) {
    if (n < 1 || n > GeomPointLast) return;
    GeomPointX[n] = x;
    GeomPointY[n] = y;
}

/// The length dimension n was last given.
float ShownDistance(int n) {
    const float* v = std::get_if<float>(&DimensionTable[n].Distance.value);
    return v ? *v : 0;
}

bool SideShared(int i) {
    return Set(SharedColumnGusset[i <= 4 ? 3 : 5]);
}

void GussetDimensions(int i) {
    const int k = i - 3;
    const int P = 25 + 5 * k, Q = JointConfiguration == 1 ? P + 3 : P + 4;
    const int N = GussetDimension(i, 0);
    const GussetRecord& g = GussetData[i];
    const float g0 = g.WpToGap, g4 = g.BeamSide, g16 = g.ColumnSide;
    const float sx = Sign(Px(P)), sy = Sign(Py(P)), sxy = Sign(Px(P) * Py(P));
    const float off[7] = {
        sx * sxy * 2 * g0, sx * (2 * g0 - g4), sy * sxy * (2.3f * g0 - g16), sx * 2 * g0,
        sy * g0 / 2,       sy * (2 * g0 - g4), sx * sxy * (2.3f * g0 - g16)};
    const bool beamOnSide = Present(i <= 4 ? 1 : 2);
    const bool shared = SideShared(i);
    if (beamOnSide) {
        PointDimension(N, off[0], P, P + 1);
    } else if (shared) {
        PointDimension(N, off[0], Q, P + 2, Measure::Horizontal);
        PointDimension(N + 2, off[2], P + 3, P + 2, Measure::Horizontal);
    } else if (Set(GussetColumnOnly[i])) {
        PointDimension(N, off[0], P, P + 1, Measure::Horizontal);
    }
    if ((i == 3 && Set(SharedColumnGusset[3])) || (i == 5 && Set(SharedColumnGusset[5]))) {
        PointDimension(N + 1, off[1], P + 2, P + 7, Measure::Vertical);
        PointDimension(N + 3, off[3], Q, Q + 5);
        PointDimension(N + 5, off[5], P + 3, P + 2, Measure::Vertical);
    } else if (!Set(SharedColumnGusset[i])) {
        PointDimension(N + 1, off[1], P + 1, P + 2, Measure::Vertical);
        PointDimension(N + 2, off[2], P + 3, P + 1, Measure::Horizontal);
        // The lower V brace's column-side length equal to the upper one's is
        // drawn once.
        bool repeat = false;
        if (JointConfiguration == 1 && (N + 3 == 18 || N + 3 == 25)) {
            const int other = N + 3 == 18 ? 4 : 11;
            const float mine = std::hypot(Px(P) - Px(Q), Py(P) - Py(Q));
            repeat = f_(mine, 2, 4) == f_(ShownDistance(other), 2, 4);
        }
        if (!repeat) PointDimension(N + 3, off[3], Q, P);
    }
    if (Set(ClawAnglesOn[i])) {
        const int c1 = i <= 4 ? 169 + 18 * k : 163 + 18 * k;
        const int c2 = i <= 4 ? 163 + 18 * k : 169 + 18 * k;
        PointDimension(N + 4, off[4], c1, c2);
    }
    if (!shared) PointDimension(N + 5, off[5], P + 2, P + 1, Measure::Horizontal);
    PointDimension(N + 6, off[6], P + 3, Q, Measure::Vertical);
}

float ConnectorLength(int m, float previous) {
    const std::string& type = ColumnConnectionType[m];
    if (type == "Clip Angles") return ClipAngles[m].Length;
    if (type == "Single Plate") return SinglePlates[m].Length;
    if (type == "Fabricated Tee") return FabricatedTees[m].Length;
    if (type == "End Plate") return EndPlates[m].Length;
    if (type == "Direct Welding") return 0;
    return previous;
}

void ConnectorLengthOf(int m, float& e) {
    const int A = 84 + 8 * (m - 1);
    if (!Present(m) || ClipAngles[m].Position == kNoColumnConnection) return;
    if (Set(ContinuousClipAngles) && m > 2) return;
    if (JointConfiguration == 1 || (m <= 2 && JointConfiguration == 2)) return;
    e = ConnectorLength(m, e);
    const std::string& type = ColumnConnectionType[m];
    if (type == "Direct Welding") SetPoint(A + 2, Px(A), Py(A));
    if (type == "End Plate") return;
    const float x = Px(A), y = Py(A);
    const float off = Sign(x) * Sign(x * y) * e * (m <= 2 ? 0.1f : 2.0f);
    PointDimension(ConnectorLengthDimension(m), off, A, A + 2);
}

/// The brace end's reference point: an angle brace's gage line at its end
/// corner, else the middle of a W brace's end.
void BraceReference(int m, float& rx, float& ry) {
    const int k = m - 3;
    const float a = member[m].Angle * DegToRad;
    if (SectionType[m] == 2 || SectionType[m] == 3) {
        const int B = Set(BraceOslOnBeamSide[m]) ? 8 * k + 301 : 8 * k + 303;
        // The gage line's distance from the corner is the heel's distance to
        // the brace line of the leg the layout connected.
        const bool inPlane = member[m].WebOrientation == platform::Variant{std::string("In Plane")};
        const float gage = inPlane ? HeelToLineLongLeg[m] : HeelToLineShortLeg[m];
        const float sgn = (m == 3 || m == 6) ? 1.0f : -1.0f;
        rx = Px(B) - sgn * std::sin(a) * gage;
        ry = Py(B) + sgn * std::cos(a) * gage;
        return;
    }
    const int E = 45 + 8 * k;
    rx = (Px(E) + Px(E + 3)) / 2;
    ry = (Py(E) + Py(E + 3)) / 2;
}

void WorkPointMarker(float x, float y) {
    const float w = GrTextWidth("WP"), h = GrTextHeight("WP");
    GrCurrentX(x - w / 2);
    GrCurrentY(y + h / 2);
    GrPrint("WP");
    GrCircle(x, y, 0.5f * std::max(w, h), BoltPen, 0, -kTwoPi);
}

void BraceDimensions(int m) {
    const int k = m - 3, P = 25 + 5 * k;
    const float d = MemberSection[m].d;
    const float a = member[m].Angle * DegToRad;
    const float wx = member[m].WorkPointX, wy = member[m].WorkPointY;
    float rx = 0, ry = 0;
    BraceReference(m, rx, ry);
    SetPoint(251 + 2 * k, wx, wy);
    SetPoint(252 + 2 * k, rx, ry);
    PlaceDimension(WorkPointDimension(m), 2 * d, 251 + 2 * k, 252 + 2 * k, wx, wy, rx, ry);
    WorkPointMarker(wx, wy);
    if (!Set(SharedColumnGusset[m]) && !Set(GussetColumnOnly[m])) {
        const int corner = 26 + 5 * k;
        const double sa = std::sin(a), ca = std::cos(a);
        double ix = 0, iy = 0;
        if (std::fabs(ca) > 1e-6 && std::fabs(sa) > 1e-6) {
            IntersectLines(sa / ca, wx, wy, -ca / sa, Px(corner), Py(corner), ix, iy);
        } else {
            // A brace along an axis: the perpendicular through the corner
            // meets the axis at the corner's own coordinate.
            ix = std::fabs(ca) > 1e-6 ? Px(corner) : wx;
            iy = std::fabs(ca) > 1e-6 ? wy : Py(corner);
        }
        if (SectionType[m] == 0) {
            float L = GussetData[m].BraceGap;
            float extra = 0;
            if (Set(ClawAnglesOn[m])) extra = ClawAngleData[m].GussetLength;
            if (Set(WebPlatesOn[m])) extra = std::max(extra, WebPlateData[m].GussetLength);
            L += extra;
            rx -= L * float(ca);
            ry -= L * float(sa);
        }
        if (std::fabs(rx) > std::fabs(float(ix))) {
            if (SectionType[m] == 4 && Set(HSSSplicePlateOn[m])) {
                const WebPlateRecord& sp = WebPlateData[m];
                const float back =
                    sp.GussetLength - sp.LongitudinalEdgeDistance + GussetData[m].BraceGap;
                rx -= Sign(rx) * back * std::fabs(float(ca));
                ry -= Sign(ry) * back * std::fabs(float(sa));
            }
            SetPoint(652 + 2 * k, rx, ry);
            SetPoint(651 + 2 * k, float(ix), float(iy));
            const float dist = std::hypot(float(ix) - Px(corner), float(iy) - Py(corner));
            const float off = 1.2f * Sign(rx - float(ix)) * Sign(float(sa)) * dist;
            PlaceDimension(BraceClearanceDimension(m), off, 652 + 2 * k, 651 + 2 * k, rx, ry,
                           float(ix), float(iy));
        }
    }
    if (Set(ClawAnglesOn[m])) {
        const int g1 = 9 + 6 * k, g2 = 11 + 6 * k;
        if (g2 <= BoltGroupLast) {
            const float x1 = BoltX[1][g1], y1 = BoltY[1][g1];
            SetPoint(259 + 2 * k, x1, y1);
            SetPoint(260 + 2 * k, BoltX[1][g2], BoltY[1][g2]);
            PlaceDimension(ClawGroupsDimension(m), Sign(x1 * y1) * d, 259 + 2 * k, 260 + 2 * k, x1,
                           y1, BoltX[1][g2], BoltY[1][g2]);
        }
    }
    if (Set(GussetColumnOnly[m]) || JointConfiguration == 2) {
        SetPoint(485 + 2 * k, wx, wy);
        SetPoint(486 + 2 * k, Px(P), Py(P));
        PlaceDimension(ColumnOnlyOffsetDimension(m), Sign(Px(P) * wy) * d, 485 + 2 * k, 486 + 2 * k,
                       wx, wy, Px(P), Py(P), Measure::Vertical);
    }
}

void DrawWorkPointsBody() {
    if (!ShowDimensions) return;
    for (int i = 3; i <= 6; ++i)
        if (Shown(i) && Present(i)) GussetDimensions(i);
    float e = 0;
    for (int m = 1; m <= 6; ++m) {
        if (!Shown(m)) continue;
        ConnectorLengthOf(m, e);
        if (m > 2 && Present(m)) BraceDimensions(m);
    }
    const SectionRecord& col = MemberSection[0];
    if (SectionType[0] == 4 && col.d != col.BF)
        PointDimension(HssColumnFaceDimension, -col.d, 1, 4, Measure::Horizontal);
}

} // namespace work_point_detail
} // namespace

void DrawWorkPoints() {
    work_point_detail::DrawWorkPointsBody();
}

} // namespace brace
