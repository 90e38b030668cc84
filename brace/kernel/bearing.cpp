#include "brace/kernel/bearing.h"

#include "brace/kernel/globals.h"
#include "brace/kernel/local_checks.h"
#include "brace/kernel/number_text.h"
#include "brace/kernel/report.h"
#include "kernel/edges_spacing.h"
#include "kernel/globals.h"
#include "kernel/helpers.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace brace {

namespace {

/// A long slot across the load bears on less of the bolt.
bool IsLongSlotAcross(const std::string& holeType) {
    return holeType == "LSLN";
}

/// Shared body of the two bearing checks: `clear` is Lc, `result` the
/// value's name; the report's line that gives the distance and hole reads
/// "<distanceName> = <distance>, Hole Size = <dh>" (written only when the
/// lines are, the design calls these in its loops).
double Bearing(int printFlag, const char* heading, const char* distanceName, float distance,
               float dh, const char* result, float clear, float d, float Fu,
               const std::string& holeType) {
    const bool slot = IsLongSlotAcross(holeType);
    const float c = slot ? 1.0f : 1.2f;
    const float b = slot ? 2.0f : 2.4f;
    const char* cText = slot ? "1" : "1.2";
    const char* bText = slot ? "2" : "2.4";
    const float upper = PhiU * b * d * Fu;
    float strength = PhiU * c * clear * Fu;
    const bool print = printFlag > 0 && ReportOn != 0;
    if (print) {
        PrintReportLine(std::string(heading) + " = " + result);
        PrintReportLine(std::string(distanceName) + " = " + f_(distance) + LengthUnit +
                        ", Hole Size = " + f_(dh) + LengthUnit);
        PrintReportLine("= " + PhiUText + " * " + cText + " * Lc * Fu  <_ " + PhiUText + " * " +
                        bText + " * d * Fu = " + f_(upper) + ForcePerLengthUnit);
        PrintReportLine("= " + PhiUText + " * " + cText + " * " + f_(clear) + " * " + f_(Fu) +
                        " = " + f_(strength) + ForcePerLengthUnit);
    }
    if (upper < strength) {
        strength = upper;
        if (print)
            PrintReportLine("Use:  " + std::string(result) + " = " + f_(upper) +
                            ForcePerLengthUnit);
    }
    return strength;
}

/// Bearing stress factor of RequiredSpacing and RequiredClearDistance.
float SpacingFactor(const std::string& holeType) {
    return IsLongSlotAcross(holeType) ? PhiU : 1.2f * PhiU;
}

} // namespace

double BearingAtSpacing(int printFlag, float s, float dh, float d, const std::string& holeType,
                        float Fu) {
    return Bearing(printFlag, "Bearing Strength/Bolt/Thickness Using Bolt Spacing", "Bolt Spacing",
                   s, dh, "Fbs", s - dh, d, Fu, holeType);
}

double BearingAtEdge(int printFlag, float e, float dh, float d, float Fu,
                     const std::string& holeType) {
    return Bearing(printFlag, "Bearing Strength/Bolt/Thickness Using Bolt Edge Distance",
                   "Edge Dist.", e, dh, "Fbre", e - dh / 2, d, Fu, holeType);
}

double RequiredSpacing(float d, float Fu, float t, float P, float offset,
                       const std::string& holeType) {
    const float bearing = SpacingFactor(holeType) * Fu * t;
    // A part that bears nothing, or a force that is not a number, leaves
    // no spacing short of the largest.
    if (!(bearing > 0) || !std::isfinite(P)) return 3 * d;
    float s = offset + P / bearing;
    if (s > 3 * d) s = 3 * d;
    if (s < 2.66666667f * d) s = 2.66666667f * d;
    return s;
}

double RequiredClearDistance(float P, float Fu, float t, const std::string& holeType) {
    const float bearing = SpacingFactor(holeType) * Fu * t;
    if (!(bearing > 0)) return kUnboundedClearDistance;
    const double clear = double(P) / bearing;
    if (std::isnan(clear)) return kUnboundedClearDistance;
    return std::clamp(clear, -kUnboundedClearDistance, kUnboundedClearDistance);
}

double RolledEdgeDistance(float d) {
    const float edge = RolledEdge(d);
    // The tabulated rule gives fractions of a millimetre (48.75 for M39);
    // shop drawings dimension whole millimetres, and up keeps the minimum.
    if (Units == "Metric") return std::ceil(edge);
    return edge;
}

double BlockShearStrength(float Agv, float Anv, float, float Ant, float Fy, float Fu, float Ubs) {
    const float rupture = Fu * Anv;
    const float yielding = Fy * Agv;
    // On a tie the shear yielding term is the one taken.
    const float shear = rupture < yielding ? rupture : yielding;
    const float strength = PhiU * (0.6f * shear + Ubs * Fu * Ant);
    if (ReportOn != 0 || SecondReportFlag != 0) {
        PrintReportLine(TrimRight(PhiSymbol) + "Rn = " + PhiUText + " * (0.6 * Min(" + "Fu * Anv," +
                        "Fy * Agv) + Ubs * " + "Fu * Ant)");
        PrintReportLine("= " + f_(PhiU) + " * (0.6*Min(" + f_(Fu) + " * " + f_(Anv) + ", " +
                        f_(Fy) + " * " + f_(Agv) + ") + " + f_(Ubs) + " * " + f_(Fu) + " * " +
                        f_(Ant) + ")");
    }
    return strength;
}

namespace {

/// The bolts of the rows that bear at the spacing value.
int OtherBolts(const BoltBearingRows& r) {
    return std::max(0, r.n - std::max(0, r.edge) - std::max(0, r.edge1));
}

/// The lesser of a bolt's bearing at `f` on thickness t and its shear Vb; a
/// bolt too near its edge to bear carries nothing, not less than nothing.
double Lesser(float f, float t, float Vb) {
    return std::max(0.0, std::min(static_cast<double>(f) * t, static_cast<double>(Vb)));
}

std::string BoltsText(int n) {
    return f_(static_cast<float>(std::max(0, n)));
}

std::string Against(float capacity, float demand) {
    const bool ok = Meets(capacity, demand);
    return "= " + f_(capacity) + (ok ? " >_ " : " << ") + f_(demand) + ForceUnit +
           (ok ? " (OK)" : " (NG)");
}

} // namespace

float BoltByBoltTension(const BoltBearingRows& r, float t, float Vb) {
    const double sum = std::max(0, r.edge) * Lesser(r.Fbre, t, Vb) +
                       std::max(0, r.edge1) * Lesser(r.Fbre1, t, Vb) +
                       OtherBolts(r) * Lesser(r.Fbs, t, Vb);
    return std::isfinite(sum) ? static_cast<float>(std::max(0.0, sum)) : 0.0f;
}

float BoltByBoltCompression(const BoltBearingRows& r, float t, float Vb) {
    const double sum = std::max(0, r.n) * Lesser(r.Fbs, t, Vb);
    return std::isfinite(sum) ? static_cast<float>(std::max(0.0, sum)) : 0.0f;
}

bool BoltByBoltCanGrow(const BoltBearingRows& r, float t, float Vb) {
    return Vb > 0 && t > 0 && r.Fbs > 0 && std::isfinite(Vb * t * r.Fbs);
}

float BoltByBoltThickness(const BoltBearingRows& r, float Vb, float T, float C) {
    const bool tension = T > 0, compression = C > 0;
    if (!tension && !compression) return 0;
    // The strength at unlimited thickness is the bolts' shear alone.
    const float most = std::max(0, r.n) * std::max(0.0f, Vb);
    if ((tension && !Meets(most, T)) || (compression && !Meets(most, C)))
        return static_cast<float>(kUnboundedClearDistance);
    const auto enough = [&](float t) {
        return (!tension || Meets(BoltByBoltTension(r, t, Vb), T)) &&
               (!compression || Meets(BoltByBoltCompression(r, t, Vb), C));
    };
    // The strength grows with t until every bolt is held by its shear: the
    // thickness at which the weakest value reaches Vb is enough.
    float hi = 0;
    for (float f : {r.Fbre, r.Fbre1, r.Fbs})
        if (f > 0) hi = std::max(hi, Vb / f);
    if (!(hi > 0) || !enough(hi)) return static_cast<float>(kUnboundedClearDistance);
    float lo = 0;
    for (int i = 0; i < 60; ++i) {
        const float mid = (lo + hi) / 2;
        (enough(mid) ? hi : lo) = mid;
    }
    return hi;
}

void BoltByBoltLines(const BoltBearingRows& r, float t, const std::string& shear, float Vb, float T,
                     float C) {
    if (!ReportOn) return;
    const std::string phi = PhiSymbolWithoutBlanks();
    const std::string v = f_(Vb), th = f_(t);
    const int edge = std::max(0, r.edge), edge1 = std::max(0, r.edge1);
    PrintReportLine("Bolt Group Strength, Each Bolt the Lesser of Shear and Bearing:");
    PrintReportLine(" ");
    PrintReportLine("With Tensile Force:");
    PrintReportLine(" ");
    std::string formula = phi + "Rn = Ne*Min(" + shear + ", Fbre*t)";
    std::string values = "= " + BoltsText(edge) + "*Min(" + v + ", " + f_(r.Fbre) + "*" + th + ")";
    if (edge1 > 0) {
        formula += " + Ne1*Min(" + shear + ", Fbre1*t)";
        values += " + " + BoltsText(edge1) + "*Min(" + v + ", " + f_(r.Fbre1) + "*" + th + ")";
    }
    formula += std::string(" + (N-Ne") + (edge1 > 0 ? "-Ne1" : "") + ")*Min(" + shear + ", Fbrs*t)";
    values += " + " + BoltsText(OtherBolts(r)) + "*Min(" + v + ", " + f_(r.Fbs) + "*" + th + ")";
    PrintReportLine(formula);
    PrintReportLine(values);
    PrintReportLine(Against(BoltByBoltTension(r, t, Vb), std::max(0.0f, T)));
    PrintReportLine(" ");
    PrintReportLine("With Compressive Force:");
    PrintReportLine(" ");
    PrintReportLine(phi + "Rn = N*Min(" + shear + ", Fbrs*t)");
    PrintReportLine("= " + BoltsText(r.n) + "*Min(" + v + ", " + f_(r.Fbs) + "*" + th + ")");
    PrintReportLine(Against(BoltByBoltCompression(r, t, Vb), std::max(0.0f, C)));
    PrintReportLine(" ");
}

namespace {

/// One kind of bolt of a two-ply group: how many, and each one's bearing per
/// unit thickness on the brace ply and on the gusset ply.
struct PlyPair {
    int count = 0;
    float brace = 0;
    float gusset = 0;
};

/// The bolts of a two-ply group in tension, kind by kind. The bolts where
/// both plies end are counted first, so that the second line's first bolt
/// is the one the two plies share.
std::vector<PlyPair> TensionPairs(const BoltBearingRows& b, const BoltBearingRows& g) {
    const int n = std::max(0, b.n);
    const auto specials = [n](const BoltBearingRows& r) {
        // The second line's end bolts first, then those of the first line.
        std::vector<float> v;
        for (int i = 0; i < std::max(0, r.edge1) && int(v.size()) < n; ++i)
            v.push_back(r.Fbre1);
        for (int i = 0; i < std::max(0, r.edge) && int(v.size()) < n; ++i)
            v.push_back(r.Fbre);
        return v;
    };
    const std::vector<float> sb = specials(b), sg = specials(g);
    const int eb = int(sb.size()), eg = int(sg.size());
    const int shared = std::clamp(eb + eg - n, 0, std::min(eb, eg));
    std::vector<PlyPair> pairs;
    const auto add = [&pairs](float fb, float fg) {
        if (!pairs.empty() && pairs.back().brace == fb && pairs.back().gusset == fg)
            ++pairs.back().count;
        else
            pairs.push_back({1, fb, fg});
    };
    for (int i = 0; i < shared; ++i)
        add(sb[i], sg[i]);
    for (int i = shared; i < eb; ++i)
        add(sb[i], g.Fbs);
    for (int i = shared; i < eg; ++i)
        add(b.Fbs, sg[i]);
    for (int i = eb + eg - shared; i < n; ++i)
        add(b.Fbs, g.Fbs);
    return pairs;
}

std::vector<PlyPair> CompressionPairs(const BoltBearingRows& b, const BoltBearingRows& g) {
    if (b.n <= 0) return {};
    return {{b.n, b.Fbs, g.Fbs}};
}

double LeastOfThree(const PlyPair& p, float tb, float tg, float Vb) {
    const double onBrace = static_cast<double>(p.brace) * tb;
    const double onGusset = static_cast<double>(p.gusset) * tg;
    return std::max(0.0, std::min({onBrace, onGusset, static_cast<double>(Vb)}));
}

float PairsSum(const std::vector<PlyPair>& pairs, float tb, float tg, float Vb) {
    double sum = 0;
    for (const PlyPair& p : pairs)
        sum += p.count * LeastOfThree(p, tb, tg, Vb);
    return std::isfinite(sum) ? static_cast<float>(std::max(0.0, sum)) : 0.0f;
}

std::string PairsValues(const std::vector<PlyPair>& pairs, float tb, float tg,
                        const std::string& v) {
    std::string values;
    for (const PlyPair& p : pairs) {
        values += values.empty() ? "= " : " + ";
        values += BoltsText(p.count) + "*Min(" + v + ", " + f_(p.brace) + "*" + f_(tb) + "; " +
                  f_(p.gusset) + "*" + f_(tg) + ")";
    }
    return values.empty() ? "= 0" : values;
}

} // namespace

float BoltByBoltTension(const BoltBearingRows& brace, float tb, const BoltBearingRows& gusset,
                        float tg, float Vb) {
    return PairsSum(TensionPairs(brace, gusset), tb, tg, Vb);
}

float BoltByBoltCompression(const BoltBearingRows& brace, float tb, const BoltBearingRows& gusset,
                            float tg, float Vb) {
    return PairsSum(CompressionPairs(brace, gusset), tb, tg, Vb);
}

bool BoltByBoltCanGrow(const BoltBearingRows& brace, float tb, const BoltBearingRows& gusset,
                       float tg, float Vb) {
    return BoltByBoltCanGrow(brace, tb, Vb) && BoltByBoltCanGrow(gusset, tg, Vb);
}

float BoltByBoltThickness(const BoltBearingRows& brace, float tb, const BoltBearingRows& gusset,
                          float Vb, float T, float C) {
    const bool tension = T > 0, compression = C > 0;
    if (!tension && !compression) return 0;
    // Which bolt bears at which value on each ply does not hang on the
    // gusset's thickness: the kinds are sorted once for every trial.
    const std::vector<PlyPair> pulled = TensionPairs(brace, gusset);
    const std::vector<PlyPair> pushed = CompressionPairs(brace, gusset);
    const auto enough = [&](float tg) {
        return (!tension || Meets(PairsSum(pulled, tb, tg, Vb), T)) &&
               (!compression || Meets(PairsSum(pushed, tb, tg, Vb), C));
    };
    // Past the thickness at which the weakest gusset value reaches the
    // bolts' shear the gusset no longer governs: the brace ply and the shear
    // alone decide whether any thickness is enough.
    float hi = 0;
    for (float f : {gusset.Fbre, gusset.Fbre1, gusset.Fbs})
        if (f > 0) hi = std::max(hi, Vb / f);
    if (!(hi > 0) || !std::isfinite(hi) || !enough(hi))
        return static_cast<float>(kUnboundedClearDistance);
    float lo = 0;
    for (int i = 0; i < 60; ++i) {
        const float mid = (lo + hi) / 2;
        (enough(mid) ? hi : lo) = mid;
    }
    return hi;
}

void BoltByBoltLines(const BoltBearingRows& brace, float tb, const BoltBearingRows& gusset,
                     float tg, const std::string& shear, float Vb, float T, float C) {
    if (!ReportOn) return;
    const std::string phi = PhiSymbolWithoutBlanks();
    const std::string v = f_(Vb);
    PrintReportLine("Bolt Group Strength, Each Bolt the Lesser of Shear and Bearing:");
    PrintReportLine(" ");
    PrintReportLine("With Tensile Force:");
    PrintReportLine(" ");
    PrintReportLine(phi + "Rn = Sum of N*Min(" + shear + ", Fb*t; Fbg*tg)");
    PrintReportLine("(Fb on the brace of thickness t, Fbg on the gusset of thickness tg)");
    PrintReportLine(PairsValues(TensionPairs(brace, gusset), tb, tg, v));
    PrintReportLine(Against(BoltByBoltTension(brace, tb, gusset, tg, Vb), std::max(0.0f, T)));
    PrintReportLine(" ");
    PrintReportLine("With Compressive Force:");
    PrintReportLine(" ");
    PrintReportLine(phi + "Rn = N*Min(" + shear + ", Fbrs*t; Fbrsg*tg)");
    PrintReportLine(PairsValues(CompressionPairs(brace, gusset), tb, tg, v));
    PrintReportLine(Against(BoltByBoltCompression(brace, tb, gusset, tg, Vb), std::max(0.0f, C)));
    PrintReportLine(" ");
}

} // namespace brace
