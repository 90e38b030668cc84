// The splice plate of an HSS brace in compression over its free length,
// with the moment of its offset from the gusset.
#include "brace/braceconn/hss_brace.h"

#include "brace/braceconn/w_brace_parts.h"
#include "brace/kernel/compression.h"
#include "brace/kernel/globals.h"
#include "brace/kernel/report.h"
#include "brace/records/connectors.h"
#include "brace/records/gusset.h"
#include "brace/records/members.h"
#include "kernel/helpers.h"

#include <string>

namespace brace {

void SplicePlateBuckling(int m, float& result, float& t) {
    // Steps 1 to 6, silently.
    const int16_t reportOn = ReportOn;
    ReportOn = 0;
    const WebPlateRecord& plate = WebPlateData[m];
    const GussetRecord& gusset = GussetData[m];
    const float W = plate.Width, Fyp = plate.Fy, tg = gusset.Thickness;
    const float g = gusset.BraceGap, eg = gusset.BoltEdgeDistance;
    const float Pu = MemberForces[m].Compression;
    const float Ag = W * t;
    const float ex = (tg + t) / 2;
    const float Mu = Pu * ex / 2;
    const float Mn = Fyp * W * t * t / 4;
    const float Lb = g + eg, Lcr = 1.2f * Lb;
    // A plate without thickness has no radius of gyration: slender without end.
    const float kLr = Needed(3.464f * Lcr, t);
    // The plate buckles at its own yield stress, whatever the gusset's steel.
    const float Fcr = static_cast<float>(CriticalBucklingStress(kLr, Fyp));
    const float Pn = Fcr * Ag;
    // Step 7: the interaction; a plate without strength needs more than any.
    const float r = Needed(Pu, PhiY * Pn);
    // The limits compare as every verdict does, so that a ratio of exactly
    // 0.2 or 1 is not lost to float noise.
    const bool large = Meets(r, 0.2f);
    const float U = large ? r + 8.0f / 9.0f * Needed(Mu, PhiY * Mn) : r / 2 + Needed(Mu, PhiY * Mn);
    // Step 8.
    result = U;
    ReportOn = reportOn;
    if (!ReportOn) return;

    // Step 9: the report.
    Line("3Splice Plate Buckling");
    Line("");
    Line("Ag = W*t = " + N(W) + " * " + N(t) + " = " + N(Ag) + AreaUnit);
    Line("ex = (ts+tg)/2 = (" + N(t) + " + " + N(tg) + ")/2  = " + N(ex) + LengthUnit);
    Line("Mu =Pu*ex /2 = " + N(Pu) + " * " + N(ex) + " /2  = " + N(Mu) + MomentUnit);
    Line("Mn =(Fy*W*t^2) /4 = (" + N(Fyp) + " * " + N(W) + " * " + N(t) + "^2) /4  = " + N(Mn) +
         MomentUnit);
    Line("Pn = Ag*Fcr = " + N(Ag) + "*" + N(Fcr) + " = " + N(Pn) + " " + ForceUnit);
    Line("Lb= g + e = " + N(g) + " + " + N(eg) + " = " + N(Lb) + LengthUnit);
    Line("Lcr = 1.2 * Lb = 1.2 * " + N(Lb) + " = " + N(Lcr) + LengthUnit);
    Line("KL/r = 3.464*Lcr/t  = 3.464 * " + N(Lcr) + " / " + N(t) + " = " + N(kLr));
    Line(" ");
    CriticalBucklingStress(kLr, Fyp);
    Line("Utilization Factor:");
    Line("");
    const std::string phi = PhiYText;
    if (large) {
        Line("Pu / (" + phi + " * Pn) >_ 0.2");
        Line("Pu / (" + phi + "*Pn) + 8/9 * Mu/(" + phi + "*Mn)");
        Line("= " + N(Pu) + " / (" + phi + " * " + N(Pn) + ") + 8 / 9 * " + N(Mu) + " / (" + phi +
             " * " + N(Mn) + ")");
    } else {
        Line("Pu / (" + phi + " * Pn) << 0.2");
        Line("Pu / (2*" + phi + "*Pn) + Mu/(" + phi + "*Mn)");
        Line("= " + N(Pu) + " / (2*" + phi + " * " + N(Pn) + ") + " + N(Mu) + " / (" + phi + " * " +
             N(Mn) + ")");
    }
    Line(Meets(1, U) ? "= " + N(U) + " <_ 1.0 OK" : "= " + N(U) + " >> 1.0 NG");
    Line("");
}

} // namespace brace
