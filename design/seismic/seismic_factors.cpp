#include "design/seismic/seismic_factors.h"

#include "kernel/globals.h"
#include "kernel/number_text.h"
#include "kernel/report.h"
#include "records/connection_globals.h"

#include <cmath>
#include <string_view>

namespace {

struct ExpectedStrength {
    std::string_view grade;
    double Ry;
    double Rt;
};

// The grades of the seismic provisions' expected-strength table. A529M-345
// is the metric list's Grade 50 and takes that grade's factors; without its
// own row it would read 1 and 1, and every demand built on Mpr would come
// out some 17 percent low. A500-B (the column grade without a strength) and
// the grades the table does not list keep 1 and 1.
constexpr ExpectedStrength kExpectedStrengths[] = {
    {"A992", 1.1, 1.1},      {"A992M", 1.1, 1.1},     {"A572-50", 1.1, 1.1},
    {"A572M-345", 1.1, 1.1}, {"A572-60", 1.1, 1.1},   {"A572M-415", 1.1, 1.1},
    {"A572-65", 1.1, 1.1},   {"A572M-450", 1.1, 1.1}, {"A588-50", 1.1, 1.1},
    {"A588M-345", 1.1, 1.1}, {"A500-B-42", 1.4, 1.3}, {"A500-B-46", 1.4, 1.3},
    {"A53-B", 1.6, 1.2},     {"A36", 1.5, 1.2},       {"A36M", 1.5, 1.2},
    {"A529-50", 1.2, 1.2},   {"A529-345", 1.2, 1.2},  {"A529M-345", 1.2, 1.2},
    {"A572-42", 1.3, 1.1},   {"A572M-290", 1.3, 1.1},
};

/// A report line written through the one report writer.
void ShearLine(std::string text) {
    OKPrintToFile(text);
}

} // namespace

float RyRtFactor(const std::string& grade, const std::string& which) {
    if (which != "Ry" && which != "Rt") return 0;
    if (!(SeismicMode && RGreaterThan3)) return 1;
    for (const ExpectedStrength& row : kExpectedStrengths) {
        if (row.grade == grade) return static_cast<float>(which == "Ry" ? row.Ry : row.Rt);
    }
    return 1;
}

float BeamShearStrength(float Fy, float h, float tw, float d) {
    const float E = ElasticModulus;
    const float kv = 5;
    // A web without thickness or a grade without strength reads as a zero
    // ratio and so as a stocky web, never as a division by zero.
    const float htw = tw != 0 ? h / tw : 0;
    const float Aw = d * tw;
    const float ratioEFy = Fy != 0 ? E / Fy : 0;
    ShearLine("h/tw = " + f_(h) + "/" + f_(tw) + " = " + f_(htw));
    ShearLine("Aw = d*tw = " + f_(d) + "*" + f_(tw) + " = " + f_(Aw) + "  " + AreaUnit);
    ShearLine("kv = 5");

    float factor = 0;
    std::string factorText;
    float Cv = 1;
    const float stocky = 2.24f * std::sqrt(ratioEFy);
    if (htw <= stocky) {
        factor = FiOmega1N;
        factorText = FiOmega1;
        ShearLine(" 2.24 *(E/Fy) ^ 0.5 = 2.24 *(" + DefaultNumberText(E) + "/" + f_(Fy) +
                  ")^0.5  = " + f_(stocky));
        ShearLine(" Cv=1");
    } else {
        factor = FiOmega0_9N;
        factorText = FiOmega0_9;
        const float yielding = 1.1f * std::sqrt(kv * ratioEFy);
        const float inelastic = 1.37f * std::sqrt(kv * ratioEFy);
        if (htw <= yielding) {
            ShearLine(" 1.1 *(kv * E/Fy) ^ 0.5 = 1.1 * (5* YMEn / " + f_(Fy) +
                      ") ^ 0.5= " + f_(yielding));
            ShearLine("Cv = 1");
        } else if (htw <= inelastic) {
            Cv = yielding / htw;
            ShearLine(" 1.37 *(kv * E/Fy) ^ 0.5 = 1.37 * (5* YME / " + f_(Fy) + ") ^ 0.5");
            ShearLine("= " + f_(inelastic) + " >> " + f_(htw));
            ShearLine("Cv = 1.1 * (kv * E / Fy) ^ 0.5 / (h/tw)");
            ShearLine("= 1.1 * (" + f_(kv) + " * E/" + f_(Fy) + ") ^ 0.5 /" + f_(htw));
            ShearLine("= " + f_(Cv));
        } else {
            const float divisor = Fy * htw * htw;
            Cv = divisor != 0 ? 1.51f * kv * E / divisor : 0;
            ShearLine("Cv = 1.51 * kv * E/Fy) /(h/tw)^2");
            ShearLine("= " + f_(Cv));
        }
    }
    const float strength = factor * 0.6f * Fy * Aw * Cv;
    ShearLine("FiVn = " + factorText + " * 0.6 * Fy * Aw * Cv");
    ShearLine("= " + factorText + " * 0.6 * " + f_(Fy) + " * " + f_(Aw) + " * " + f_(Cv));
    ShearLine("= " + f_(strength));
    return strength;
}
