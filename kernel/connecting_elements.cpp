#include "kernel/connecting_elements.h"

#include "kernel/globals.h"
#include "kernel/helpers.h"
#include "kernel/number_text.h"
#include "kernel/report.h"
#include "records/globals.h"
#include "records/material_globals.h"

#include <cmath>
#include <string>

namespace {

/// The verdict tail of a check: " >_ Ru unit (OK)" or " << Ru unit (NG)"
/// (Meets decides, so that a strength equal to Ru by construction reads OK).
std::string Verdict(float strength, float Ru, const std::string& unit) {
    if (Meets(strength, Ru)) return " >_ " + f_(Ru, 3, 1) + " " + unit + " (OK)";
    return " << " + f_(Ru, 3, 1) + " " + unit + " (NG)";
}

/// One bolted part pulled by the beam's axial force.
struct TearoutPart {
    float Lh = 0, dh = 0, dv = 0, Fu = 0, Fy = 0, t = 0, L = 0, P = 0;
};

TearoutPart TearoutData(std::string_view part) {
    TearoutPart d;
    if (part == "Beam") {
        d = {Beam.Lh, Beam.WebHoleHoriz, Beam.WebHoleVert, Beam.Fu,
             Beam.Fy, Beam.tw,           Beam.Tclear,      Beam.p};
    } else if (part == "Angle") {
        // A record without angles counts as one, so the force is never divided by 0.
        const float angles = ClipAngle.NumberOfAngles > 0 ? ClipAngle.NumberOfAngles : 1;
        d = {ClipWebBolts.EdgeTrans,
             ClipAngle.BeamLegHoleHorizontal,
             ClipAngle.BeamLegHoleVertical,
             ClipAngle.Fu,
             ClipAngle.Fy,
             ClipAngle.Thickness,
             ClipAngle.Length,
             Beam.p / angles};
    } else if (part == "WebTee") {
        d = {WebTeeStemBolts.EdgeTrans,
             WebTee.StemHoleHoriz,
             WebTee.StemHoleVert,
             WebTee.Fu,
             WebTee.Fy,
             WebTee.tw,
             WebTee.Length,
             Beam.p};
    } else if (part == "Single Plate") {
        d = {ShearPlateBolts.EdgeTrans,
             WebPlate.HoleLongitudinal,
             WebPlate.HoleLateral,
             WebPlate.Fu,
             WebPlate.Fy,
             WebPlate.Thickness,
             WebPlate.Length,
             Beam.p};
    }
    return d;
}

const char* BlockShearHeading(std::string_view part) {
    if (part == "Beam") return "1Beam Web Block Shear under Axial Load:";
    if (part == "WebTee") return "1Tee Stem Block Shear under Beam Axial Load:";
    if (part == "Single Plate") return "1Plate Block Shear under Beam Axial Load:";
    return "1Angle Block Shear under Beam Axial Load:";
}

/// The shear strength report shared by yielding and rupture: the factor pair
/// of the limit state, the stress and area symbols of its formula, and the
/// empty lines before the result line.
float ShearStrength(const char* limitState, const char* stress, const char* area, float F, float A,
                    float factor, const std::string& factorText, int gapLines) {
    const float Rn = 0.6f * F * A;
    const float result = factor * Rn;
    ReportOut("");
    ReportOut("3" + StrengthAdjective + " Shear " + limitState + " Strength:");
    ReportOut("");
    ReportOut(std::string("Rn = 0.6*") + stress + "*" + area);
    ReportOut("= 0.6 * " + f_(F, 2, 1) + " * " + f_(A, 2, 2));
    ReportOut("= " + f_(Rn, 3, 1) + " " + ForceUnit);
    for (int i = 0; i < gapLines; ++i)
        ReportOut("");
    ReportOut(PhiSymbol + "Rn = " + factorText + "*" + f_(Rn, 3, 1) + " = " + f_(result, 3, 1) +
              " " + ForceUnit);
    return result;
}

} // namespace

float GrossShearStrength(float length, float t, float Fy, float A, float spare) {
    return ShearStrength("Yield", "Fy", "A", Fy, A, FiOmega1N, FiOmega1, 2);
}

float NetShearStrength(float length, float t, float Fu, float Anv, float spare) {
    return ShearStrength("Rupture", "Fu", "Anv", Fu, Anv, FiOmega0_75N, FiOmega0_75, 1);
}

float BlockShearNew(float Fu, float Lnv, float& Ubs, float Lnt, float Lgv, float Fy, float t,
                    float Ru) {
    // The smaller of rupture and yielding on the shear planes.
    float result =
        FiOmega0_75N * Min(0.6f * Fu * Lnv + Ubs * Fu * Lnt, 0.6f * Fy * Lgv + Ubs * Fu * Lnt);
    if (t != 0) result *= t;
    // The size searches call this for every candidate with the report off:
    // no text is built for them.
    if (!ReportOn) {
        Ubs = 1;
        return result;
    }

    // The formula in its length or its area form.
    const std::string numbers = "= " + FiOmega0_75 + "* Min((0.6 * " + f_(Fu, 2, 2) + " * " +
                                f_(Lnv, 2, 2) + " + " + f_(Ubs, 2, 2) + " * " + f_(Fu, 2, 2) +
                                " * " + f_(Lnt, 2, 2) + "); (0.6 * " + f_(Fy, 2, 2) + " * " +
                                f_(Lgv, 2, 2) + " + " + f_(Ubs, 2, 2) + " * " + f_(Fu, 2, 2) +
                                " * " + f_(Lnt, 2, 2) + "))";
    if (t != 0) {
        ReportOut(
            PhiSymbol + "Rn = " + FiOmega0_75 +
            " * Min((0.6 * Fu * Lnv + Ubs * Fu * Lnt); (0.6 * Fy * Lgv + Ubs * Fu * Lnt)) * t");
        ReportOut(numbers + " * " + f_(t, 1, 4));
    } else {
        ReportOut(PhiSymbol + "Rn = " + FiOmega0_75 +
                  " * Min((0.6 * Fu * Anv + Ubs * Fu * Ant); (0.6 * Fy * Agv + Ubs * Fu * Ant)) ");
        ReportOut(numbers);
    }

    // The verdict, only against a force.
    if (Ru > 0) ReportOut("= " + f_(result, 3, 1) + Verdict(result, Ru, ForceUnit));

    // Callers rely on Ubs being back at 1.
    Ubs = 1;
    return result;
}

void BlockShearForWelded(float& strength, std::string_view part) {
    const bool clip = part == "ClipAngle";
    const float partLength = clip ? ClipAngle.Length : WebTee.Length;
    const float centreLevel = clip ? ClipAngle.DrawRef2 : WebTee.CentreLevel;
    const float dnet = Beam.d - Beam.DT - Beam.DB;
    const std::string& LU = LengthUnit;

    // Heading.
    ReportOut("");
    ReportOut("3Block Shear: ");
    ReportOut("");

    float Rbs = 0;
    if (Beam.TopCope) {
        // Block shear of the web around the weld, from the drawn levels.
        const float Lv = Beam.Layout2 + Beam.d / 2 - Beam.DT - (centreLevel + partLength / 2);
        const float leg = clip ? ClipAngle.BeamLeg : WebTee.d;
        const float Lnt = leg - Beam.EndOffset;
        const float Lgt = Lnt;
        const float Lnv = Lv + partLength;
        const float Lgv = Lnv;
        ReportOut("Net Length with Tension resistance, Lnt");
        ReportOut("= al - ec = " + f_(leg, 1, 1) + " - " + f_(Beam.EndOffset, 1, 3) + " = " +
                  f_(Lnt, 2, 3) + " " + LU);
        ReportOut("");
        ReportOut("Gross Length with Tension resistance, Lgt = Lnt = " + f_(Lgt, 2, 3) + " " + LU);
        ReportOut("");
        ReportOut("Net Length with Shear resistance, Lnv");
        ReportOut("= La + Lv");
        ReportOut("= " + f_(partLength, 2, 2) + " + " + f_(Lv, 2, 2) + " = " + f_(Lnv, 2, 3) + " " +
                  LU);
        ReportOut("");
        ReportOut("Gross Length with Shear resistance, Lgv = Lnv = " + f_(Lgv, 2, 3) + " " + LU);
        ReportOut("");
        if (Beam.BotCope) {
            ReportOut("Net Length with Shear resistance (no tensile area), Lnv' = " +
                      f_(dnet, 2, 3) + " " + LU);
            ReportOut("");
        }
        float Ubs = 1;
        Rbs = BlockShearNew(Beam.Fu, Lnv, Ubs, Lnt, Lgv, Beam.Fy, Beam.tw, 0);
        ReportOut("= " + f_(Rbs, 3, 1) + " " + ForceUnit);
    } else {
        // Without a top cope the net-area shear takes block shear's place.
        Rbs = Beam.Fu * 0.6f * FiOmega0_75N * Beam.tw * dnet;
        ReportOut(" Shear Strength on Net Area, " + PhiSymbol + "Rn");
        ReportOut("= d*tw*" + FiOmega0_75 + " *0.6*Fu");
        ReportOut("= " + f_(dnet, 2, 3) + " * " + f_(Beam.tw, 1, 3) + " * " + FiOmega0_75 +
                  " *0.6 * " + f_(Beam.Fu, 2, 1));
        ReportOut("= " + f_(Rbs, 3, 1) + " " + ForceUnit);
    }

    // Gross yielding and net rupture of the web between the copes.
    ReportOut("");
    const float area = Beam.tw * dnet;
    const float Ry = GrossShearStrength(dnet, Beam.tw, Beam.Fy, area);
    const float Rr = NetShearStrength(dnet, Beam.tw, Beam.Fu, area);
    ReportOut("");
    strength = Min(Rr, Min(Rbs, Ry));

    // The least of the three governs.
    ReportOut("Beam " + std::string(" Shear Strength = Min(") + PhiSymbol + "Rn_rupture , " +
              PhiSymbol + "Rn_yield , " + PhiSymbol + "Rn_block_shear) = " + f_(strength, 3, 1) +
              Verdict(strength, Beam.V, ForceUnit));
}

float BeamWebTearout(float nv, float nh, float sv, float sh, std::string_view part,
                     std::string_view check) {
    // The part's geometry and material.
    const TearoutPart d = TearoutData(part);
    CurrentFu = d.Fu;
    CurrentFy = d.Fy;

    // The lengths of the block around the bolts.
    const float h = FractionofinchN(1);
    const float Lnv = 2 * (d.Lh + sh * (nh - 1) - (d.dh + h) * (nh - 0.5f));
    const float Lgv = 2 * (d.Lh + sh * (nh - 1));
    const float Lnt = (nv - 1) * (sv - (d.dv + h));
    const float Lgt = (nv - 1) * sv;
    const std::string& LU = LengthUnit;

    if (check == "TearOut") {
        // A beam tears out only when both flanges are coped away.
        if (part == "Beam" && !(Beam.TopCope && Beam.BotCope)) return 0;
        const float Rn = FiOmega0_75N * (d.L - nv * (d.dv + h)) * d.t * d.Fu;
        ReportOut(PhiSymbol + "Rn = " + FiOmega0_75 + " * (L - nv * (dv + " + Fractionofinch(1) +
                  ") * t * Fu");
        ReportOut("= " + FiOmega0_75 + " * (" + f_(d.L, 2, 2) + " - " + f_(nv, 2, 0) + " * " +
                  f_(d.dv + h, 1, 4) + ") * " + f_(d.t, 1, 3) + " * " + f_(d.Fu, 2, 1));
        ReportOut("= " + f_(Rn, 4, 1) + Verdict(Rn, d.P, ForceUnit));
        return Rn;
    }
    if (check != "BlockShear") return 0;

    // Computed silently, then reported with its lengths.
    float Ubs = 1;
    float result = 0;
    {
        SilentReport silent;
        result = BlockShearNew(d.Fu, Lnv, Ubs, Lnt, Lgv, d.Fy, d.t, d.P);
    }
    if (!ReportOn) return result;
    const std::string F1 = Fractionofinch(1);
    ReportOut(BlockShearHeading(part));
    ReportOut("");
    ReportOut("Shear Area Length (net), Lnv = 2*(Lh+sh*(nh-1)-(dh+" + F1 + ")*(nh-0.5))");
    ReportOut("= 2*(" + f_(d.Lh, 2, 3) + " + " + f_(sh, 1, 3) + " *(" + f_(nh, 2, 0) + " -1) - " +
              f_(d.dh + h, 1, 4) + " * (" + f_(nh, 2, 0) + " - 0.5))");
    ReportOut("= " + f_(Lnv, 2, 3) + " " + LU);
    ReportOut("");
    ReportOut("Shear Area Length (gross), Lgv = 2*(Lh+sh*(nh-1))");
    ReportOut("= 2*(" + f_(d.Lh, 2, 3) + " + " + f_(sh, 1, 3) + " *(" + f_(nh, 2, 0) + " -1))");
    ReportOut("= " + f_(Lgv, 2, 3) + " " + LU);
    ReportOut("");
    ReportOut("Tension Area Length (net), Lnt = (nv - 1)*(sv - (dv+" + F1 + "))");
    ReportOut("= (" + f_(nv, 2, 0) + " - 1) * (" + f_(sv, 1, 3) + " - " + f_(d.dv + h, 1, 3) + ")");
    ReportOut("= " + f_(Lnt, 2, 3) + " " + LU);
    ReportOut("");
    ReportOut("Tension Area Length (gross), Lgt = (nv - 1)*sv");
    ReportOut("= (" + f_(nv, 2, 0) + " - 1) * " + f_(sv, 1, 3));
    ReportOut("= " + f_(Lgt, 2, 3) + " " + LU);
    ReportOut("");
    Ubs = 1;
    return BlockShearNew(d.Fu, Lnv, Ubs, Lnt, Lgv, d.Fy, d.t, d.P);
}

float BucklingStress(float kLr, float Fy) {
    // A stocky strip yields.
    if (kLr <= 25) {
        ReportOut("");
        ReportOut("kL/r <_ 25");
        ReportOut("Fcr = Fy = " + f_(Fy, 3, 1) + " " + StressUnit);
        return Fy;
    }
    // The elastic buckling stress.
    const float pi = 3.1415926f;
    const float Fe = pi * pi * ElasticModulus / (kLr * kLr);
    const float limit = 0.44f * Fy;
    if (!ReportOn) return Fe >= limit ? std::pow(0.658f, Fy / Fe) * Fy : 0.877f * Fe;
    ReportOut("Fe = pi^2 *E / (kL/r)^2 = 3.14^2 *" + f_(ElasticModulus, 2, 1) + " / " +
              f_(kLr, 3, 2) + "^2");
    ReportOut("= " + f_(Fe, 3, 1) + (Fe >= limit ? " >_ 0.44*Fy = 0.44*" : " << 0.44*Fy = 0.44*") +
              f_(Fy, 3, 1) + " = " + f_(limit, 3, 1) + " " + StressUnit);
    // Inelastic or elastic buckling.
    if (Fe >= limit) {
        const float ratio = Fy / Fe;
        const float Fcr = std::pow(0.658f, ratio) * Fy;
        ReportOut("");
        ReportOut("Fy/Fe = " + f_(Fy, 3, 1) + " / " + f_(Fe, 4, 1) + " = " + f_(ratio, 2, 5));
        ReportOut("Fcr = 0.658^" + f_(ratio, 2, 5) + " * Fy = 0.658^" + f_(ratio, 2, 5) + " * " +
                  f_(Fy, 2, 1) + " = " + f_(Fcr, 2, 2) + " " + StressUnit);
        return Fcr;
    }
    const float Fcr = 0.877f * Fe;
    ReportOut("");
    ReportOut("Fcr =  0.877 * Fe = 0.877 * " + f_(Fe, 4, 1) + " = " + f_(Fcr, 2, 2) + " " +
              StressUnit);
    return Fcr;
}

float K_Factor(float c, float ho) {
    // A plate without depth has no meaningful ratio; it takes the last row.
    if (!(ho > 0)) return 0.425f;
    const float ratio = 2 * c / ho;
    struct Row {
        float limit;
        float K;
    };
    static constexpr Row kRows[] = {{0.25f, 16},  {0.3f, 13},    {0.4f, 10}, {0.5f, 6},
                                    {0.6f, 4.5f}, {0.75f, 2.5f}, {1, 1.3f},  {1.5f, 0.8f},
                                    {2, 0.6f},    {3, 0.5f}};
    for (const Row& row : kRows) {
        if (ratio <= row.limit) return row.K;
    }
    return 0.425f;
}

float LateralPlateBuckling(float c, float ho, float Fy) {
    const float K = K_Factor(c, ho);
    const float root = std::sqrt(K * ElasticModulus);
    const float tMin = root > 0 ? ho * std::sqrt(Fy) / (1.37f * root) : 0;
    const float result = max(ceyrekinchn, tMin);
    const float ratio = ho > 0 ? 2 * c / ho : 0;
    ReportOut("c = " + f_(c, 2, 3) + " " + LengthUnit + " ,    ho = L = " + f_(ho, 2, 2) + " " +
              LengthUnit + " ,   2c/ho = " + f_(ratio, 2, 3) + ",   K = " + f_(K, 2, 3));
    ReportOut("t_min = L*(Fy^0.5) /(1.37*(" + ESymbol + "*K)^0.5) = " + f_(ho, 2, 2) + " * " +
              f_(std::sqrt(Fy), 2, 2) + " / (1.37 * " + f_(root, 2, 2) + ") >_ " + ceyrekinch);
    return result;
}
