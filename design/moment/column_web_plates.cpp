#include "design/moment/column_web_plates.h"

#include "kernel/connecting_elements.h"
#include "kernel/globals.h"
#include "kernel/helpers.h"
#include "kernel/number_text.h"
#include "kernel/report.h"
#include "records/connection_globals.h"
#include "records/globals.h"
#include "records/material_globals.h"

#include <cmath>

namespace {

bool HasBeam(const MemberData& beam) {
    return !beam.Name.empty() && beam.Name != "None";
}

} // namespace

float CompressionThickness(float t0, float kl, float Fy, float width, float F) {
    const float step = FractionofinchN(1);
    if (!(step > 0)) return t0;
    const int trials = static_cast<int>(FourInchN / step);
    float t = t0;
    for (int trial = 0; trial <= trials; ++trial) {
        t = t0 + static_cast<float>(trial) * step;
        const float Fcr = BucklingStress(Quotient(kl, t), Fy);
        if (Meets(FiOmega0_9N * Fcr * width * t, F)) break;
    }
    return t;
}

float PlateSlendernessLimit(float Fy) {
    if (!(Fy > 0)) return 0;
    return 0.56f * std::sqrt(ElasticModulus / Fy);
}

bool BeamsOnBothSides() {
    return HasBeam(RBeam) && HasBeam(LBeam);
}

std::string PhiText() {
    return TrimRight(PhiSymbol);
}

std::string MinimumWeldLine(float wmin, float w) {
    const bool ok = Meets(w, wmin);
    return "wmin = " + f_(wmin) + (ok ? " <_ " : " >> ") + f_(w) + " " + LengthUnit +
           (ok ? "  (OK)" : "  (NG)");
}

float FilletPairLine(float w, float L) {
    OKPrintToFile(PhiText() + "Rn = " + FiOmega0_75 + " * 0.8484*Fexx*w*Lw = " + FiOmega0_75 +
                  " * 0.8484 * " + f_(Fexx) + " * " + f_(w) + " * " + f_(L));
    return FiOmega0_75N * 0.8484f * Fexx * w * L;
}

float WebYieldLine(float factorN, const std::string& factor, float Fy, float t, float L) {
    OKPrintToFile(PhiText() + "Rn = " + factor + "  *Fy*tp*Lw = " + factor + "   * " + f_(Fy) +
                  " * " + f_(t) + " * " + f_(L));
    return factorN * Fy * t * L;
}

void ColumnFlangeShearAtWelds(float L, float Fs, bool withRupture) {
    OKPrintToFile("");
    OKPrintToFile("Column Flange Shear at Welds:");
    OKPrintToFile("");
    if (withRupture) OKPrintToFile("3Yielding:");
    const float planes = BeamNearTopOfColumn ? 1.0f : 2.0f;
    const std::string n = BeamNearTopOfColumn ? "" : "2*";
    OKPrintToFile(PhiText() + "Rn = " + n + "tf*L*" + FiOmega1 + "  *0.6*Fy = " + n +
                  f_(Column.tf) + " * " + f_(L) + " * " + FiOmega1 +
                  (withRupture ? " * 0.6 * " : "  *0.6 * ") + f_(Column.Fy));
    // Each designer has always multiplied in its own order; kept, so that
    // no strength moves by a last bit against its demand.
    const float yielding = withRupture ? planes * Column.tf * L * FiOmega1N * 0.6f * Column.Fy
                                       : FiOmega1N * 0.6f * Column.Fy * planes * Column.tf * L;
    OKPrintToFile(StrengthResultLine(yielding, Fs));
    if (!withRupture) return;
    OKPrintToFile("");
    OKPrintToFile("3Rupture:");
    OKPrintToFile(PhiText() + "Rn = " + n + "tf*L*" + FiOmega0_75 + "  *0.6*Fu = " + n +
                  f_(Column.tf) + " * " + f_(L) + " * " + FiOmega0_75 + "  *0.6 * " +
                  f_(Column.Fu));
    OKPrintToFile(StrengthResultLine(planes * Column.tf * L * FiOmega0_75N * 0.6f * Column.Fu, Fs));
}
