#include "design/splice/weld_group.h"

#include "kernel/globals.h"
#include "kernel/helpers.h"
#include "kernel/number_text.h"
#include "kernel/report.h"
#include "records/material_globals.h"

#include <cmath>
#include <string>

namespace {

/// Passes of the length search before it gives up and keeps the last trial:
/// 100 in. (2.6 m) of weld beyond the first trial, far past any web splice.
constexpr int kWeldLengthTrials = 200;

/// a / b, or 0 where b is 0 or the quotient is not finite: a group without a
/// dimension carries nothing rather than a number that is not one.
double WeldGroupQuotient(double a, double b) {
    if (b == 0) return 0;
    const double q = a / b;
    return std::isfinite(q) ? q : 0;
}

/// The section properties and the weld forces per unit length of one group.
struct WeldGroupForces {
    double k = 0, Ip = 0, M = 0;
    double f1 = 0, f2 = 0, f3 = 0, f4 = 0, fr = 0;
};

WeldGroupForces WeldGroupOf(double kL, double L, double V, double P, double e, bool cShape) {
    WeldGroupForces g;
    const double k = WeldGroupQuotient(kL, L);
    g.k = k;
    if (cShape) {
        const double n = 2 * k + 1;
        g.Ip = L * L * L * (n * n * n / 12 - WeldGroupQuotient(k * k * (k + 1) * (k + 1), n));
        // The centroid's distance from the near ends of the vertical welds.
        const double arm = WeldGroupQuotient(L * k * (k + 1), n);
        g.M = V * (e + arm);
        g.f1 = WeldGroupQuotient(V, L * n);
        g.f2 = WeldGroupQuotient(g.M * arm, g.Ip);
        g.f3 = WeldGroupQuotient(g.M * L, 2 * g.Ip);
        g.f4 = WeldGroupQuotient(P, L * n);
    } else {
        g.Ip = L * L * L * k * (1 + k * k / 3) / 2;
        g.M = V * (e + kL / 2);
        g.f1 = WeldGroupQuotient(V, 2 * kL);
        g.f2 = WeldGroupQuotient(g.M * kL, 2 * g.Ip);
        g.f3 = WeldGroupQuotient(g.M * L, 2 * g.Ip);
        g.f4 = WeldGroupQuotient(P, 2 * kL);
    }
    g.fr = std::sqrt((g.f1 + g.f2) * (g.f1 + g.f2) + (g.f3 + g.f4) * (g.f3 + g.f4));
    return g;
}

void WeldGroupCheckLines(double kL, double L, double w, double V, double P, double e, bool cShape) {
    const WeldGroupForces g = WeldGroupOf(kL, L, V, P, e, cShape);
    const double stress = WeldGroupQuotient(g.fr, 0.707 * w);
    // A fillet's strength per unit throat, 0.6 Fexx with the design method's
    // factor: 0.45 Fexx in LRFD, 0.3 Fexx in ASD.
    const float factor = 0.6f * FiOmega0_75N;
    const double limit = factor * Fexx;
    // A group without a weld, a length or an electrode holds nothing.
    const bool real = w > 0 && L > 0 && kL > 0 && Fexx > 0;
    const bool holds = real && Meets(static_cast<float>(limit), static_cast<float>(stress));
    const std::string& PLU = ForcePerLengthUnit;
    ReportOut("");
    ReportOut("3Weld Capacity:");
    ReportOut("");
    ReportOut("L = " + f_(L) + " " + LengthUnit + "   k = " + f_(g.k));
    ReportOut("Vertical Force, P = " + f_(P) + " " + ForceUnit);
    ReportOut("Horizontal Force, V = " + f_(V) + " " + ForceUnit);
    ReportOut("Weld Size, w = " + f_(w) + " " + LengthUnit);
    ReportOut("");
    ReportOut("Ip = " + f_(g.Ip) + " " + SectionModulusUnit);
    ReportOut("M = " + f_(g.M) + " " + MomentUnit);
    ReportOut("Max. Weld Forces per Unit Length:");
    ReportOut("From V, f1 = " + f_(g.f1) + " " + PLU);
    ReportOut("From M, f2 = " + f_(g.f2) + " (Hoizontal) " + PLU);
    ReportOut("From M, f3 = " + f_(g.f3) + " (Vertical) " + PLU);
    ReportOut("From P, f4 = " + f_(g.f4) + " " + PLU);
    ReportOut("");
    ReportOut("Resultant Stress:");
    ReportOut("");
    ReportOut("fr = [(f1 + f2) ^ 2 + (f3 + f4) ^ 2]^0.5  / (0.707 * w)");
    ReportOut("= [(" + f_(g.f1) + " + " + f_(g.f2) + ")^2 + (" + f_(g.f3) + " + " + f_(g.f4) +
              ")^2]^0.5 / (0.707 * " + f_(w) + ")");
    ReportOut("= " + f_(stress) + " <_ " + f_(factor) + "*Fexx = " + f_(limit) + StressUnit +
              (holds ? " (OK)" : " (NG)"));
    ReportOut("");
}

} // namespace

double WeldLengthForShear(int mode, double kL, double L, double w, double V, double P, double e,
                          std::string_view shape) {
    if (V == 0 && P == 0) return 0;
    const bool cShape = shape == "C";
    if (mode == 1) {
        WeldGroupCheckLines(kL, L, w, V, P, e, cShape);
        return 0;
    }
    // The design (or allowable) strength of the fillet per unit length:
    // 0.4242 is 0.6 x 0.707.
    const double capacity = w * FiOmega0_75N * 0.4242 * Fexx;
    double trial = L - YarimInchN;
    for (int pass = 0; pass < kWeldLengthTrials; ++pass) {
        trial += YarimInchN;
        const WeldGroupForces g = WeldGroupOf(trial, L, V, P, e, cShape);
        if (capacity > 0 && g.fr <= capacity) break;
    }
    return trial;
}

void SolveCombinedStress(float tf, float bf, float tw, float d, float tt, float P, float M,
                         float& F, float& T) {
    const double A = 2.0 * tf * bf + double(tw) * (d - 2.0 * tf);
    const double I = (double(bf) * d * d * d - (double(bf) - tw) * std::pow(d - 2.0 * tf, 3)) / 12;
    const double S = WeldGroupQuotient(I, d / 2.0);
    const double flange = double(tf) * bf;
    // The moment the section takes with all of it still in compression.
    const double Pf = WeldGroupQuotient(P * flange, flange + tw * d / 2.0);
    const double Mk = Pf * (d - tf) / 2 + (P - Pf) * d / 6;
    // The resisting moment per unit edge stress with a compression zone i deep.
    const auto lever = [&](double i) {
        return d * flange / 2 + (tw * i / 2) * (d / 2.0 - i / 3) +
               WeldGroupQuotient(double(d) * bf * tt * (d - i), 2 * i);
    };
    if (A > 0 && S > 0 && M <= Mk) {
        F = static_cast<float>(flange * (P / A + M / S));
        T = 0;
        return;
    }
    if (P == 0 && tw > 0) {
        const double r = 2 * flange / tw;
        const double i = std::sqrt(r * r + d * r) - r;
        const double s = WeldGroupQuotient(M, lever(i));
        F = static_cast<float>(flange * s);
        T = static_cast<float>(flange * s + tw * i * s / 2);
        return;
    }
    if (d > 0) {
        const double step = d / 100.0;
        for (int n = 100; n >= 1; --n) {
            const double i = step * n;
            const double s =
                WeldGroupQuotient(P, flange + tw * i / 2 - WeldGroupQuotient(bf * tt * (d - i), i));
            if (s * lever(i) >= M) {
                F = static_cast<float>(flange * s);
                T = static_cast<float>(flange * s + tw * i * s / 2 - P);
                return;
            }
        }
    }
    const float Md = Quotient(M, d);
    T = Md;
    F = P + Md;
}
