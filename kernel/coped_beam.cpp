#include "kernel/coped_beam.h"

#include "kernel/connecting_elements.h"
#include "kernel/globals.h"
#include "kernel/helpers.h"
#include "kernel/number_text.h"
#include "kernel/report.h"
#include "kernel/welds.h"
#include "records/globals.h"
#include "records/material_globals.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace {

/// A section modulus no plate can reach: what a web without strength needs.
constexpr float kUnreachable = std::numeric_limits<float>::max();

/// The thickness search stops after this many plate steps; a requirement it
/// cannot meet by then is reported as failing instead of searched forever.
constexpr int kMaxThicknessSteps = 200;

enum class CopeMethod { TooLong, ShortCope, Slenderness, TopOnly, BottomOnly };

/// Everything one evaluation of the coped web computes.
struct CopeCheck {
    CopeMethod method = CopeMethod::TooLong;
    float c = 0, e = 0, dc = 0, ho = 0, hw = 0, Snet = 0;
    float fd = 0;                 // short cope
    float lambda = 0, Q = 0;      // slenderness method
    float k = 0, f = 0;           // top cope only
    bool shortOverDepth = true;   // c/h0 <= 1: k by the power law
    bool shortOverBeam = true;    // c/d <= 1: f = 2c/d
    float stress = 0;             // factored buckling stress
    float Rb = 0, Ry = 0, Rr = 0; // strengths at the cope's far end
    float SreqB = 0, SreqY = 0, SreqR = 0, Sreq = 0;
};

/// Section modulus the web needs so that strength R carries V (0 when it does).
float Required(float Snet, float R) {
    if (!(Beam.V > R)) return 0;
    return R > 0 ? Snet * Beam.V / R : kUnreachable;
}

/// R = stress x Snet / e; a reaction at the cope itself (e = 0) bends nothing.
float AtCopeEnd(float stress, float Snet, float e) {
    return e > 0 ? stress * Snet / e : kUnreachable;
}

CopeMethod MethodOf(float d) {
    const float twoD = static_cast<float>(2.0 * static_cast<double>(d));
    const float fifthD = static_cast<float>(0.2 * static_cast<double>(d));
    const float halfD = static_cast<float>(static_cast<double>(d) / 2.0);
    if (Beam.TopCope && Beam.BotCope) {
        if (Beam.LT > twoD || Beam.LB > twoD) return CopeMethod::TooLong;
        return Beam.DT <= fifthD && Beam.DB <= fifthD ? CopeMethod::ShortCope
                                                      : CopeMethod::Slenderness;
    }
    if (Beam.TopCope)
        return Beam.LT <= twoD && Beam.DT <= halfD ? CopeMethod::TopOnly : CopeMethod::TooLong;
    return Beam.LB <= twoD && Beam.DB <= halfD ? CopeMethod::BottomOnly : CopeMethod::TooLong;
}

/// The sizing pass's values, computed without report lines.
CopeCheck Evaluate() {
    CopeCheck r;
    const float d = Beam.d, tw = Beam.tw, Fy = Beam.Fy, E = ElasticModulus;
    r.method = MethodOf(d);
    r.c = max(Beam.LT, Beam.LB);
    r.e = Beam.EndOffset + r.c;
    r.dc = max(Beam.DT, Beam.DB);
    r.ho = d - Beam.DT - Beam.DB;
    if (r.method == CopeMethod::TooLong) return r;
    const float c = r.c, ho = r.ho;

    if (r.method == CopeMethod::ShortCope || r.method == CopeMethod::Slenderness) {
        if (r.method == CopeMethod::ShortCope) {
            // A short cope buckles at the elastic stress, at most Fy.
            r.fd = 3.5f - 7.5f * (d > 0 ? r.dc / d : 0);
            const float elastic = c * ho > 0 ? 1.947787412f * E * tw * tw * r.fd / (c * ho) : Fy;
            r.stress = FiOmega0_9N * Min(elastic, Fy);
        } else {
            // A cope without length gives the stocky limit (Q = 1).
            const float ratio = c > 0 ? ho / c : 0;
            const float below = 10 * tw * std::sqrt(475 + 280 * ratio * ratio);
            r.lambda = below > 0 ? ho * std::sqrt(Fy) / below : 0;
            if (r.lambda <= 0.7f)
                r.Q = 1;
            else if (r.lambda <= 1.41f)
                r.Q = 1.34f - 0.486f * r.lambda;
            else
                r.Q = 1.30f / (r.lambda * r.lambda);
            r.stress = r.Q * FiOmega0_9N * Fy;
        }
        // The net modulus of the web between the copes.
        r.Snet = tw * ho * ho / 6;
    } else {
        // The tee left at a single cope, its modulus at the cut edge.
        const float copeDepth = r.method == CopeMethod::TopOnly ? Beam.DT : Beam.DB;
        const float BF = Beam.BF, tf = Beam.tf;
        r.hw = d - copeDepth - tf;
        const float hw = r.hw;
        const float area = BF * tf + tw * hw;
        const float ybar = area > 0 ? (BF * tf * (hw + tf / 2) + tw * hw * hw / 2) / area : 0;
        const float I = tw * hw * hw * hw / 12 + tw * hw * (hw / 2 - ybar) * (hw / 2 - ybar) +
                        BF * tf * tf * tf / 12 +
                        BF * tf * (hw + tf / 2 - ybar) * (hw + tf / 2 - ybar);
        r.Snet = ybar > 0 ? I / ybar : 0;
        if (r.method == CopeMethod::TopOnly) {
            // Local web buckling of the top-coped web.
            if (c > 0 && ho > 0 && d > 0) {
                r.shortOverDepth = c / ho <= 1;
                r.shortOverBeam = c / d <= 1;
                r.k = r.shortOverDepth ? 2.2f * std::pow(ho / c, 1.65f) : 2.2f * ho / c;
                r.f = r.shortOverBeam ? 2 * c / d : 1 + c / d;
                const float elastic = 0.904f * E * r.f * r.k * tw * tw / (ho * ho);
                r.stress = FiOmega0_9N * Min(elastic, Fy);
            } else {
                r.stress = FiOmega0_9N * Fy;
            }
        }
    }

    // Buckling (not for a bottom cope alone), yielding, rupture.
    if (r.method != CopeMethod::BottomOnly) {
        r.Rb = AtCopeEnd(r.stress, r.Snet, r.e);
        r.SreqB = Required(r.Snet, r.Rb);
    }
    r.Ry = AtCopeEnd(FiOmega0_9N * Fy, r.Snet, r.e);
    r.SreqY = Required(r.Snet, r.Ry);
    r.Rr = AtCopeEnd(FiOmega0_75N * Beam.Fu, r.Snet, r.e);
    r.SreqR = Required(r.Snet, r.Rr);

    // The largest modulus any of the three asks for.
    r.Sreq = max(r.SreqB, max(r.SreqY, r.SreqR));
    return r;
}

/// Verdict of one strength at the cope, with the required modulus on failure.
void StrengthVerdict(float R, float Sreq, float Snet, const char* requiredLine) {
    const std::string& U = ForceUnit;
    if (R >= Beam.V) {
        ReportOut("= " + f_(R) + " >_ " + f_(Beam.V) + " " + U + " (OK)");
    } else {
        ReportOut("= " + f_(R) + " << " + f_(Beam.V) + " " + U);
        ReportOut("Reinforcement Required");
        ReportOut(requiredLine);
        ReportOut("= " + f_(Snet) + " * " + f_(Beam.V) + " / " + f_(R) + " = " + f_(Sreq) + " " +
                  SectionModulusUnit);
    }
    ReportOut("");
}

void ReportBuckling(const CopeCheck& r) {
    const std::string P = TrimRight(PhiSymbol);
    const std::string E = f_(ElasticModulus);
    const float d = Beam.d, tw = Beam.tw, Fy = Beam.Fy;
    if (r.method == CopeMethod::ShortCope) {
        ReportOut("Local Web Buckling:");
        ReportOut("");
        ReportOut("fd = 3.5 - 7.5*(dc/d) ");
        ReportOut("= 3.5 - 7.5 * (" + f_(r.dc) + " / " + f_(d) + ")");
        ReportOut("= " + f_(r.fd));
        ReportOut("");
        ReportOut(P + "Fbc = " + FiOmega0_9 + " * Min[0.62*pi*" + ESymbol +
                  "*fd*tw^2/(c*h0) , Fy]");
        ReportOut("= " + FiOmega0_9 + "*Min[0.62*pi*" + E + " * " + f_(r.fd) + " * " + f_(tw) +
                  " ^ 2 / (" + f_(r.c) + " * " + f_(r.ho) + ")," + f_(Fy) + "]");
        ReportOut("= " + f_(r.stress) + " " + StressUnit);
        ReportOut("");
        ReportOut("Buckling Strength = " + P + "Fbc * Snet/e");
    } else if (r.method == CopeMethod::Slenderness) {
        // No plate buckling coefficient enters this method, so none is shown.
        ReportOut("h0 = " + f_(r.ho) + "  c = " + f_(r.c) + "   K = ");
        ReportOut("Lambda = h0*Fy^0.5/(10*tw*(475+280*(h0/c)^2)^0.5)");
        ReportOut("= " + f_(r.ho) + "*" + f_(Fy) + "^0.5/(10*" + f_(tw) + "*(475+280*(" + f_(r.ho) +
                  "/" + f_(r.c) + ")^2)^0.5)");
        ReportOut("= " + f_(r.lambda));
        if (r.lambda <= 0.7f)
            ReportOut("Q = 1");
        else if (r.lambda <= 1.41f)
            ReportOut("Q = 1.34 - 0.486*Lambda = 1.34 - 0.486*" + f_(r.lambda) + " = " + f_(r.Q));
        else
            ReportOut("Q = 1.3/(Lambda^2) = 1.3/(" + f_(r.lambda) + "^2) = " + f_(r.Q));
        ReportOut(P + "Fcr = " + FiOmega0_9 + "  *Fy*Q = " + FiOmega0_9 + "   * " + f_(Fy) + " * " +
                  f_(r.Q));
        ReportOut("Buckling Strength = " + P + "Fcr * Snet/e");
    } else {
        if (r.shortOverDepth) {
            ReportOut("c/h0 <_ 1, k = 2.2*(h0/c)^1.65 ");
            ReportOut("= 2.2 * (" + f_(r.ho) + "/" + f_(r.c) + ")^1.65 ");
        } else {
            ReportOut("c/h0 >> 1, k = 2.2*(h0/c) ");
            ReportOut("= 2.2 * (" + f_(r.ho) + "/" + f_(r.c) + ") ");
        }
        ReportOut("= " + f_(r.k));
        ReportOut("");
        if (r.shortOverBeam) {
            ReportOut("c/d <_ 1, f = 2*c/d ");
            ReportOut("= 2 * " + f_(r.c) + "/" + f_(d));
        } else {
            ReportOut("c/d >> 1, f = 1 + c/d ");
            ReportOut("= 1 + " + f_(r.c) + "/" + f_(d));
        }
        ReportOut("= " + f_(r.f));
        ReportOut("");
        ReportOut(P + "Fbc = " + FiOmega0_9 + " * Min[0.904 * E*f*k*(tw/h0)^2  , Fy]");
        ReportOut("= " + FiOmega0_9 + " * Min[0.904 * " + E + " * " + f_(r.f) + " * " + f_(r.k) +
                  " * (" + f_(tw) + "/" + f_(r.ho) + ")^2)  ," + f_(Fy) + "]");
        ReportOut("= " + f_(r.stress) + " " + StressUnit);
        ReportOut("");
        ReportOut("Buckling Strength = " + P + "Fbc * Snet/e");
    }
    ReportOut("= " + f_(r.stress) + " * " + f_(r.Snet) + " / " + f_(r.e));
    StrengthVerdict(r.Rb, r.SreqB, r.Snet,
                    "Required Section Modulus, Sreq_Buckling = Snet*Ru/Buckling Strength");
}

void ReportCope(const CopeCheck& r) {
    const std::string& LU = LengthUnit;
    const std::string P = TrimRight(PhiSymbol);

    // Heading and the cope's dimensions.
    BeginReportHeading("  Coped Beam Web Strength");
    ReportOut("1Coped Beam Web Strength:");
    ReportOut("");
    ReportOut("Top Cope Length = " + f_(Beam.LT) + " " + LU);
    ReportOut("Top Cope Depth = " + f_(Beam.DT) + " " + LU);
    ReportOut("Bottom Cope Length = " + f_(Beam.LB) + " " + LU);
    ReportOut("Bottom Cope Depth = " + f_(Beam.DB) + " " + LU);
    ReportOut("c = " + f_(r.c) + " " + LU);
    ReportOut("e = " + f_(r.e) + " " + LU);
    ReportOut("h0 = " + f_(r.ho) + " " + LU);
    ReportOut("d = " + f_(Beam.d) + " " + LU);
    ReportOut("");
    if (r.method == CopeMethod::TooLong) {
        ReportOut("Beam Cope is too long. (NG)");
        ReportOut("");
        return;
    }

    // Local buckling, where the cope has it.
    if (r.method != CopeMethod::BottomOnly) ReportBuckling(r);

    // Flexural yielding.
    ReportOut("Local Web Flexural Yielding, " + P + "Mn/e:");
    ReportOut("= " + FiOmega0_9 + "  *Fy*Snet/e = " + FiOmega0_9 + "   * " + f_(Beam.Fy) + " * " +
              f_(r.Snet) + " / " + f_(r.e));
    StrengthVerdict(r.Ry, r.SreqY, r.Snet,
                    "Required Section Modulus, Sreq_Yielding = Snet*Ru/Yielding Strength");

    // Flexural rupture.
    ReportOut("Local Web Flexural Rupture, " + P + "Mn/e:");
    ReportOut("= " + FiOmega0_75 + " *Fu*Snet/e = " + FiOmega0_75 + "  * " + f_(Beam.Fu) + " * " +
              f_(r.Snet) + " / " + f_(r.e));
    StrengthVerdict(r.Rr, r.SreqR, r.Snet,
                    "Required Section Modulus, Sreq_Rupture= Snet*Ru/Rupture Strength");

    // A web coped at the bottom only also shears on its gross area.
    // Stiffeners along the cut edge add no shear area, so a failure here is
    // marked as one instead of being left to the reinforcement.
    if (r.method == CopeMethod::BottomOnly) {
        const float Rv = GrossShearStrength(r.hw, Beam.tw, Beam.Fy, r.ho * Beam.tw);
        if (Rv >= Beam.V) {
            ReportOut("Gross Shear Strength = " + f_(Rv) + " >_ " + f_(Beam.V) + " " + ForceUnit +
                      " (OK)");
        } else {
            ReportOut("Gross Shear Strength = " + f_(Rv) + " << " + f_(Beam.V) + " (NG)");
            ReportOut("Reinforcement Required");
            ReportOut("Required Area = tw*h0*Ru/(Gross Shear Strength) = " + f_(Beam.tw) + " * " +
                      f_(r.ho) + " * " + f_(Beam.V) + " / " + f_(Rv) + " " + LU);
        }
        ReportOut("");
    }

    // Reinforcement where the net section falls short.
    if (r.Sreq > r.Snet)
        BeamCopeReinforcement(r.Sreq, r.ho);
    else
        ReportOut("Web reinforcement not required for flexural strength.");
}

// --- reinforcement ----------------------------------------------------------

/// The reinforced section at one plate thickness t.
struct Reinforced {
    float Ix = 0, Snet = 0;
    float Af = 0, Aw = 0, d1 = 0; // one flange coped
};

Reinforced ReinforcedSection(float b, float t, float ho) {
    Reinforced s;
    const float tw = Beam.tw, BF = Beam.BF, tf = Beam.tf;
    if (Beam.TopCope && Beam.BotCope) {
        // A plate at each cut edge.
        s.Ix = b * std::pow(ho + 2 * t, 3.0f) / 12 - (b - tw) * std::pow(ho, 3.0f) / 12;
        const float y = ho / 2 + t;
        s.Snet = y > 0 ? s.Ix / y : 0;
        return s;
    }
    // The remaining flange, the web and one plate against the cut edge,
    // the plate's centre ho + t/2 from the flange's outer face.
    s.Af = BF * tf;
    s.Aw = (ho - tf) * tw;
    const float area = s.Af + s.Aw + b * t;
    s.d1 =
        area > 0 ? (s.Af * tf / 2 + s.Aw * (tf + (ho - tf) / 2) + b * t * (ho + t / 2)) / area : 0;
    const float D = ho + t / 2 - s.d1;
    const float webArm = s.d1 - tf - (ho - tf) / 2;
    s.Ix = BF * tf * tf * tf / 12 + s.Af * (s.d1 - tf / 2) * (s.d1 - tf / 2) +
           tw * std::pow(ho - tf, 3.0f) / 12 + s.Aw * webArm * webArm + b * t * t * t / 12 +
           b * t * D * D;
    const float y = max(s.d1, ho + t - s.d1);
    s.Snet = y > 0 ? s.Ix / y : 0;
    return s;
}

float Slenderness(float b, float t) {
    return t > 0 ? (b - Beam.tw) / (2 * t) : kUnreachable;
}

float SlendernessLimit() {
    return Beam.Fy > 0 ? 0.38f * std::sqrt(ElasticModulus) / std::sqrt(Beam.Fy) : 0;
}

void ReportPlates(const CopeReinforcementData& cr, float b, float t) {
    const std::string& LU = LengthUnit;
    const bool stocky = cr.Kind == "Horizontal Siffener";
    const std::string plate = "X" + f_(b) + "X" + f_(t) + " " + LU;
    auto lengthCheck = [&](float length, float cope, float depth) {
        const float needed = stocky ? cope + depth : cope + cope / 3;
        const bool ok = length >= needed;
        const char* X = stocky ? (ok ? " >_  c + dc  = " : " <<  c + dc  = ")
                               : (ok ? " >_  c + c/3  = " : " <<  c + c/3  = ");
        ReportOut("Plate Length = " + f_(length) + X + f_(needed) + " " + LU +
                  (ok ? "  (OK)" : "  (NG)"));
    };
    if (Beam.TopCope && Beam.BotCope) {
        if (cr.TopLength != cr.BottomLength) {
            ReportOut("Top PL " + f_(cr.TopLength) + plate);
            lengthCheck(cr.TopLength, Beam.LT, Beam.DT);
            ReportOut("Bottom PL " + f_(cr.BottomLength) + plate);
            lengthCheck(cr.BottomLength, Beam.LB, Beam.DB);
        } else {
            ReportOut("Top & Bottom PL" + f_(cr.TopLength) + plate);
            lengthCheck(cr.TopLength, Beam.LT, Beam.DT);
        }
    } else {
        ReportOut("Try: PL" + f_(Beam.TopCope ? cr.TopLength : cr.BottomLength) + plate);
    }
    ReportOut("");
}

void ReportSection(const Reinforced& s, float b, float t, float ho, float Sreq) {
    const std::string& SU = SectionModulusUnit;
    const float tw = Beam.tw, BF = Beam.BF, tf = Beam.tf;
    if (Beam.TopCope && Beam.BotCope) {
        ReportOut("Ix = 1/12 * b * (ho + 2 * t)^3 - 1/12 * (b - tw) * ho^3");
        ReportOut("= 1/12 * " + f_(b) + " * (" + f_(ho) + " + 2 * " + f_(t) + ")^3 - 1/12 * (" +
                  f_(b) + " - " + f_(tw) + ") * " + f_(ho) + "^3");
        ReportOut("= " + f_(s.Ix) + " " + InertiaUnit);
        ReportOut("Snet = Ix / (ho / 2 + t) = " + f_(s.Ix) + "/ (" + f_(ho) + "/ 2 + " + f_(t) +
                  ")");
        if (s.Snet >= Sreq)
            ReportOut("= " + f_(s.Snet) + " >_ " + f_(Sreq) + SU + " (OK)");
        else
            ReportOut("= " + f_(s.Snet) + " << " + f_(Sreq) + SU + " (NG)");
        return;
    }
    ReportOut("Af = bf * tf = " + f_(BF) + " * " + f_(tf) + " = " + f_(s.Af) + " " + AreaUnit);
    ReportOut("Aw = (ho - tf) * tw = (" + f_(ho) + " - " + f_(tf) + ") * " + f_(tw) + " = " +
              f_(s.Aw) + " " + AreaUnit);
    ReportOut("d1 = (" + f_(s.Af) + "*" + f_(tf) + "/2 + " + f_(s.Aw) + "*(" + f_(tf) + " + (" +
              f_(ho) + " - " + f_(tf) + ")/2) + " + f_(b) + "*" + f_(t) + "*(" + f_(ho) + " + " +
              f_(t) + "/2)) / (" + f_(s.Af) + " + " + f_(s.Aw) + " + " + f_(b) + "*" + f_(t) + ")");
    ReportOut("= " + f_(s.d1) + " " + LengthUnit);
    ReportOut("Ix = 1/12 * bf * tf^3 + Af * (d1 - tf / 2) ^ 2 ");
    ReportOut("    + 1/12 * tw * (ho - tf) ^ 3 + Aw * (d1 - tf - (ho - tf)/2)^2");
    ReportOut("        + 1/12 * b * t^3 + b * t * (ho + t / 2 - d1)^2");
    ReportOut(" = 1/12 * " + f_(BF) + " * " + f_(tf) + "^3 + " + f_(s.Af) + " * (" + f_(s.d1) +
              " - " + f_(tf) + " / 2)^2");
    ReportOut("    + 1/12 * " + f_(tw) + " * (" + f_(ho) + " - " + f_(tf) + ")^3 + " + f_(s.Aw) +
              " * (" + f_(s.d1) + " - " + f_(tf) + " - (" + f_(ho) + " - " + f_(tf) + ") / 2)^2");
    ReportOut("        + 1/12 * " + f_(b) + " * " + f_(t) + "^3 + " + f_(b) + " * " + f_(t) +
              " * (" + f_(ho) + " + " + f_(t) + " / 2 - " + f_(s.d1) + ")^2");
    ReportOut(" = " + f_(s.Ix) + " " + InertiaUnit);
    ReportOut("");
    ReportOut("Snet = Ix / max(d1; d + t - d1) = " + f_(s.Ix) + " / max(" + f_(s.d1) + "; " +
              f_(ho) + " + " + f_(t) + " - " + f_(s.d1) + ")");
    if (s.Snet >= Sreq)
        ReportOut("=" + f_(s.Snet) + " >_ " + f_(Sreq) + SU + " (OK)");
    else
        ReportOut("= " + f_(s.Snet) + " << " + f_(Sreq) + SU + " (NG)");
}

} // namespace

void CopedBeam() {
    if (!Beam.TopCope && !Beam.BotCope) return;

    // Sizing pass, silent.
    const int16_t savedReportOn = ReportOn;
    ReportOn = 0;
    const CopeCheck r = Evaluate();
    if (r.method != CopeMethod::TooLong) BeamCopeReinforcement(r.Sreq, r.ho);
    ReportOn = savedReportOn;

    // Report pass.
    if (ReportOn) ReportCope(r);
    ReportOn = savedReportOn;
}

void BeamCopeReinforcement(float Sreq, float ho) {
    CopeReinforcementData& cr = CopeReinforcement;

    // Nothing needed, nothing kept but the drawn outline.
    if (!(Sreq > 0)) {
        cr.Kind.clear();
        cr.Thickness = cr.Width = cr.TopLength = cr.BottomLength = cr.WeldSize = 0;
        return;
    }

    // Lengths of absent copes, web slenderness, plate width. The
    // width floor is five inches in the current length unit (125 mm).
    if (!Beam.TopCope) cr.TopLength = 0;
    if (!Beam.BotCope) cr.BottomLength = 0;
    const float h = Beam.d - 2 * Beam.k_Design;
    const float webRatio = Beam.tw > 0 ? h / Beam.tw : kUnreachable;
    const bool stocky = webRatio <= 60;
    const float b = Min(max(Beam.BF / 2, FiveInchN), Beam.BF);

    // The least plate thickness that reaches Sreq and is not slender.
    const float step = FractionofinchN(1);
    const float limit = SlendernessLimit();
    float t = step;
    Reinforced section = ReinforcedSection(b, t, ho);
    for (int steps = 0; steps < kMaxThicknessSteps; ++steps) {
        if (Slenderness(b, t) <= limit && section.Snet >= Sreq) break;
        t = PlateThickness(t + step);
        section = ReinforcedSection(b, t, ho);
    }

    // Kind, lengths of the coped flanges, width and thickness.
    if (stocky) {
        cr.Kind = "Horizontal Siffener";
        if (Beam.TopCope) cr.TopLength = ConvertInteger(Beam.LT + Beam.DT, 4);
        if (Beam.BotCope) cr.BottomLength = ConvertInteger(Beam.LB + Beam.DB, 4);
    } else {
        cr.Kind = "Horizontal and Vertical Stiffener";
        if (Beam.TopCope) cr.TopLength = ConvertInteger(Beam.LT + Beam.LT / 3, 4);
        if (Beam.BotCope) cr.BottomLength = ConvertInteger(Beam.LB + Beam.LB / 3, 4);
    }
    cr.Width = b;
    cr.Thickness = t;

    // The stiffener force and its two fillet welds to the web.
    float cw = 0, Ls = 0;
    if (Beam.TopCope && Beam.BotCope) {
        cw = Min(Beam.LT, Beam.LB);
        Ls = Min(cr.TopLength, cr.BottomLength);
    } else if (Beam.TopCope) {
        cw = Beam.LT;
        Ls = cr.TopLength;
    } else {
        cw = Beam.LB;
        Ls = cr.BottomLength;
    }
    const float F = section.Snet > 0 ? Beam.V * (Beam.EndOffset + cw) / section.Snet * b * t : 0;
    const float capacity = 1.414f * FiOmega0_75N * 0.6f * Fexx * Ls;
    // A stiffener without length or an electrode without strength takes no
    // weld; its size then rests on the minimum.
    const float w = capacity > 0 ? ConvertInteger(F / capacity, 16) : 0;
    const float minimum = MinimumWeld(Beam.tw, t);
    cr.WeldSize = max(w, minimum);

    if (!ReportOn) return;
    const std::string& LU = LengthUnit;
    ReportOut("3Design Stiffeners to get Snet = " + f_(Sreq) + " " + SectionModulusUnit);
    ReportOut("");
    ReportPlates(cr, b, t);
    ReportOut("ho = d - dct - dcb = " + f_(Beam.d) + " - " + f_(Beam.DT) + " - " + f_(Beam.DB) +
              " = " + f_(ho) + " " + LU);
    ReportOut("h = d - 2*k = " + f_(Beam.d) + " - 2 * " + f_(Beam.k_Design) + " = " + f_(h) + " " +
              LU);
    ReportSection(section, b, t, ho, Sreq);

    const float slender = Slenderness(b, t);
    ReportOut("");
    ReportOut("Check slenderness:");
    ReportOut("Slenderness = (b - tw) / (2 * t) = (" + f_(b) + " - " + f_(Beam.tw) + ") / (2 * " +
              f_(t) + ")");
    const std::string limitText = "0.38 * (E/Fy)^0.5 = 0.38 * (" + f_(ElasticModulus) + "/" +
                                  f_(Beam.Fy) + ")^0.5 = " + f_(limit);
    if (slender <= limit)
        ReportOut("= " + f_(slender) + " <_  " + limitText + " (OK)");
    else
        ReportOut("= " + f_(slender) + " >>  " + limitText + " (NG)");

    ReportOut("");
    ReportOut("Check Welds:");
    ReportOut("weldForce = Ru * (be + c) / Snet * b * t");
    ReportOut("= " + f_(Beam.V) + " * (" + f_(Beam.EndOffset) + " + " + f_(cw) + ") / " +
              f_(section.Snet) + " * " + f_(b) + " * " + f_(t) + " = " + f_(F) + " " + ForceUnit);
    ReportOut("Required weld size: ");
    ReportOut("w = weldForce / (2 * 0.707 * " + FiOmega0_75 + " *0.6 * Fexx * Ls)");
    ReportOut("= " + f_(F) + " / (2 * 0.707 * " + FiOmega0_75 + " *0.6 * " + f_(Fexx) + " * " +
              f_(Ls) + ") = " + f_(w) + " " + LU);
    ReportOut("Minimum Weld Size = " + f_(minimum) + " " + LU);
    ReportOut("Use " + weldsize_(cr.WeldSize) + " " + LU + "  weld");
    ReportOut("");

    ReportOut("Check Beam Web Thickness:");
    const float tmin = Beam.Fu > 0 ? Fexx * 1.414f * w / Beam.Fu : 0;
    const std::string thickness = "Minimum Thickness = Fexx*1.414*w/Fu = " + f_(Fexx) + "*1.414*" +
                                  f_(w) + "/" + f_(Beam.Fu) + " = " + f_(tmin);
    if (tmin <= Beam.tw)
        ReportOut(thickness + " <_ " + f_(Beam.tw) + " " + LU + "   (OK)");
    else
        ReportOut(thickness + " >> " + f_(Beam.tw) + " " + LU + "   (NG)");

    if (!stocky) {
        ReportOut("");
        ReportOut("Beam  h/tw = " + f_(webRatio) + " >> 60");
        ReportOut("Use vert. stiffeners to match horiz. stiffeners");
    }
}

float CopedWebClearHeight(const MemberData& beam) {
    return beam.d - std::max(beam.DT, beam.k_Detailing) - std::max(beam.DB, beam.k_Detailing);
}
