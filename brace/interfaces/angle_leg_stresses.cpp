#include "brace/interfaces/connector_tearout.h"
#include "brace/interfaces/tearout_sections.h"
#include "brace/kernel/globals.h"
#include "brace/kernel/number_text.h"
#include "brace/kernel/report.h"
#include "kernel/helpers.h"
#include "kernel/number_text.h"

#include <algorithm>
#include <cmath>

namespace brace {

namespace {

std::string LegText(float x) {
    return f_(x);
}

/// The leg's areas for a thickness T.
struct LegAreas {
    float An, Ag, An1p1, An2p1, An1p2, An2p2;
    float Ag1p1, Ag2p1, Ag1p2, Ag2p2; ///< the gross areas of the patterns' sections
};

LegAreas AreasOf(float T, float L, float Lv, float Nl, float Nh, float dv, float dh, float W,
                 float g1) {
    const float delta = FractionofinchN(1);
    const float horizontal = T * (W - g1 - (Nh - 0.5f) * (dh + delta));
    return {T * (L - Nl * (dv + delta)),
            T * L,
            T * (L - Lv - (Nl - 0.5f) * (dv + delta)),
            horizontal,
            T * (L - 2 * Lv - (Nl - 1) * (dv + delta)),
            2 * horizontal,
            T * (L - Lv),
            T * (W - g1),
            T * (L - 2 * Lv),
            2 * T * (W - g1)};
}

/// T scaled so that a strength short of R would carry it; a strength of 0
/// leaves T, there being nothing to scale.
float Scaled(float T, float strength, float R) {
    if (!(strength > 0) || Meets(strength, R)) return T;
    const float scaled = R * T / strength;
    return std::isfinite(scaled) ? scaled : T;
}

} // namespace

float AngleLegTearout(float H, float V, float t, float L, float Lv, float /*x*/, int Nl, int Nh,
                      float dv, float dh, float Fy, float Fu, float W, float g1) {
    const float R = std::sqrt(H * H + V * V);
    // Magnitudes: a negative force share still has its strengths.
    const float A = LoadAngleRatio(std::fabs(H), R);
    const float B = LoadAngleRatio(std::fabs(V), R);
    const float nl = static_cast<float>(Nl);
    const float nh = static_cast<float>(Nh);

    float T = t;
    LegAreas areas = AreasOf(T, L, Lv, nl, nh, dv, dh, W, g1);
    T = Scaled(T,
               std::min(FullSectionRupture(A, B, areas.An, Fu, false),
                        FullSectionYielding(A, B, areas.Ag, Fy, false)),
               R);

    const int16_t savedReportOn = ReportOn;
    ReportOn = 0;
    areas = AreasOf(T, L, Lv, nl, nh, dv, dh, W, g1);
    const float p1 = AdjustedSectionStress(1, R, A, B, Fu, areas.An1p1, areas.An2p1, Fy,
                                           areas.Ag1p1, areas.Ag2p1);
    const float p2 = AdjustedSectionStress(2, R, A, B, Fu, areas.An1p2, areas.An2p2, Fy,
                                           areas.Ag1p2, areas.Ag2p2);
    T = Scaled(T, std::min(p1, p2), R);
    ReportOn = savedReportOn;
    if (!std::isfinite(T)) T = t;
    if (!ReportOn) return T;

    // The report shows the angle chosen, t, not the thickness found.
    const LegAreas shown = AreasOf(t, L, Lv, nl, nh, dv, dh, W, g1);
    const std::string sixteenth = WeldSizeText(1);
    AddReportHeading("   Angle Leg Shear and Normal Stresses");
    PrintReportLine("");
    PrintReportLine("1Combined Tension and Shear on Angle Leg");
    PrintReportLine("");
    PrintInteractionReference();
    PrintLoadAngle(H, V, A, B, " Degrees");
    PrintReportLine("");

    PrintReportLine("3Rupture of Angle Leg:");
    PrintReportLine("");
    PrintReportLine("Net Area, An = (L - Nl * (dv + " + sixteenth + ")) * t");
    PrintReportLine("= (" + LegText(L) + " - " + LegText(nl) + " * (" + LegText(dv) + " + " +
                    sixteenth + ")) * " + LegText(t));
    PrintReportLine("= " + LegText(shown.An) + AreaUnit);
    PrintReportLine("");
    PrintStrengthVerdict(FullSectionRupture(A, B, shown.An, Fu, true), R);

    PrintReportLine("");
    PrintReportLine("3Yielding of Angle Leg:");
    PrintReportLine("");
    PrintReportLine("Ag= L*t = " + LegText(L) + " * " + LegText(t) + " = " + LegText(shown.Ag) +
                    AreaUnit);
    PrintReportLine("");
    PrintStrengthVerdict(FullSectionYielding(A, B, shown.Ag, Fy, true), R);

    PrintReportLine("");
    PrintReportLine("3Block Shear of Angle Leg:");
    PrintReportLine("");
    PrintReportLine("Vertical (An1,Ft1) and Horizontal (An2,Ft2) Sections:");
    PrintReportLine("");

    const std::string holeV = LegText(dv) + " + " + sixteenth + ")) * " + LegText(t);
    const std::string holeH = LegText(dh) + " + " + sixteenth + ")) * " + LegText(t);
    PrintReportLine("Pattern 1:");
    PrintReportLine("");
    PrintReportLine("An1 = (L - Lv - (Nl - 0.5) * (dv + " + sixteenth + ")) * t");
    PrintReportLine("= (" + LegText(L) + " - " + LegText(Lv) + " - (" + LegText(nl) +
                    " - 0.5) * (" + holeV);
    PrintReportLine("= " + LegText(shown.An1p1) + AreaUnit);
    PrintReportLine("An2 = (W-g1 - (Nh - 0.5) * (dh + " + sixteenth + ")) * t");
    PrintReportLine("= (" + LegText(W) + " - " + LegText(g1) + " - (" + LegText(nh) +
                    " - 0.5) * (" + holeH);
    PrintReportLine("= " + LegText(shown.An2p1) + AreaUnit);
    PrintReportLine("");
    AdjustedSectionStress(1, R, A, B, Fu, shown.An1p1, shown.An2p1, Fy, shown.Ag1p1, shown.Ag2p1);

    PrintReportLine("");
    PrintReportLine("Pattern 2:");
    PrintReportLine("");
    PrintReportLine("An1 = (L - 2*Lv - (Nl - 1) * (dv + " + sixteenth + ")) * t");
    PrintReportLine("= (" + LegText(L) + " - 2*" + LegText(Lv) + " - (" + LegText(nl) +
                    " - 1) * (" + holeV);
    PrintReportLine("= " + LegText(shown.An1p2) + AreaUnit);
    PrintReportLine("An2 = 2*(W - g1- (Nh - 0.5) * (dh + " + sixteenth + ")) * t");
    PrintReportLine("= 2*(" + LegText(W) + " - " + LegText(g1) + " - (" + LegText(nh) +
                    " - 0.5) * (" + holeH);
    PrintReportLine("= " + LegText(shown.An2p2) + AreaUnit);
    AdjustedSectionStress(2, R, A, B, Fu, shown.An1p2, shown.An2p2, Fy, shown.Ag1p2, shown.Ag2p2);
    return T;
}

} // namespace brace
