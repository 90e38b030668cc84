#include "design/seismic/weld_group_ic.h"

#include "kernel/globals.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace weld_group_ic {

std::array<float, kWeldSlots> WeldPointX{};
std::array<float, kWeldSlots> WeldPointY{};
std::array<int, kWeldSlots> WeldElementStart{};
std::array<int, kWeldSlots> WeldElementEnd{};

} // namespace weld_group_ic

namespace {

constexpr double kIcPi = 3.1415926;
// Strength of a weld element per length per sixteenth (E70).
constexpr double kIcUnitStrength = 1.3921;
// The first bracket of the centre distance, its third trial and the
// distance of the centre for a load without eccentricity.
constexpr float kIcNearCentre = 1e-6f;
constexpr float kIcFarCentre = 1e7f;
constexpr float kIcThirdTrial = 5e6f;
constexpr float kIcTolerance = 1e-5f;
// Bisection halves the bracket to a point within some hundred trials.
constexpr int kIcMaxTrials = 400;

WeldGroupBalance icLastBalance;

struct IcElement {
    double xm, ym, len, dx, dy;
};

/// Degrees between an element's force (perpendicular to its radius from
/// the centre) and its axis.
double IcTheta(const IcElement& e, double x0, double y0) {
    const double num = (e.ym - y0) * e.dy - e.dx * (e.xm - x0);
    const double den = (e.ym - y0) * e.dx - (e.xm - x0) * e.dy;
    double theta = den == 0 ? 90.0 : std::atan(std::fabs(num / den)) * 180.0 / kIcPi;
    if (180.0 - theta < theta) theta = 180.0 - theta;
    return theta;
}

double IcFullStrength(double theta, double len) {
    const double s = std::sin(theta * kIcPi / 180.0);
    return kIcUnitStrength * (1.0 + 0.5 * std::pow(s, 1.5)) * len;
}

float IcSnap(float v) {
    if (std::fabs(v) < kIcTolerance) return 0;
    if (v > 0.99999f) return 1;
    return v;
}

} // namespace

const WeldGroupBalance& LastWeldGroupBalance() {
    return icLastBalance;
}

float EccIncLoadOnWG(float ex, float angle, float L, int n) {
    icLastBalance = WeldGroupBalance{};
    const float sa = IcSnap(std::sin(angle));
    const float ca = IcSnap(std::cos(angle));
    n = std::min(n, weld_group_ic::kWeldSlots - 1);
    std::vector<IcElement> elements;
    elements.reserve(static_cast<std::size_t>(std::max(n, 0)));
    for (int i = 1; i <= n; ++i) {
        const int a = weld_group_ic::WeldElementStart[static_cast<std::size_t>(i)];
        const int b = weld_group_ic::WeldElementEnd[static_cast<std::size_t>(i)];
        if (a <= 0 || b <= 0) continue;
        const double x1 = weld_group_ic::WeldPointX[static_cast<std::size_t>(a)];
        const double y1 = weld_group_ic::WeldPointY[static_cast<std::size_t>(a)];
        const double x2 = weld_group_ic::WeldPointX[static_cast<std::size_t>(b)];
        const double y2 = weld_group_ic::WeldPointY[static_cast<std::size_t>(b)];
        const double dx = x2 - x1;
        const double dy = y2 - y1;
        elements.push_back({(x1 + x2) / 2, (y1 + y2) / 2, std::sqrt(dx * dx + dy * dy), dx, dy});
    }
    if (!(L > 0) || elements.empty()) return 0;

    // A load through the centroid: every element at its full strength.
    if (ex * ca == 0) {
        const double x0 = -static_cast<double>(kIcFarCentre) * ca;
        const double y0 = static_cast<double>(kIcFarCentre) * sa;
        double P = 0;
        for (const IcElement& e : elements)
            P += IcFullStrength(IcTheta(e, x0, y0), e.len);
        icLastBalance.P = static_cast<float>(P);
        return static_cast<float>(P / L) * EccentricWeldFactor;
    }

    // The moment about a centre ten million inches away is the difference
    // of two sums near 1e8 times the load: the trials sum in double, or the
    // difference is rounding alone.
    std::vector<double> theta(elements.size()), r(elements.size()), du(elements.size()),
        dm(elements.size());
    double lastP = 0;
    const auto trial = [&](double ro) {
        const double x0 = -ro * ca;
        const double y0 = ro * sa;
        double ratio = 0;
        bool found = false;
        double duC = 0, rC = 0;
        for (std::size_t i = 0; i < elements.size(); ++i) {
            const IcElement& e = elements[i];
            theta[i] = IcTheta(e, x0, y0);
            r[i] = std::sqrt((e.xm - x0) * (e.xm - x0) + (e.ym - y0) * (e.ym - y0));
            // The deformation laws need no more than single precision.
            const float t = static_cast<float>(theta[i]);
            du[i] = std::min(1.087f * std::pow(t + 6.0f, -0.65f), 0.17f);
            dm[i] = 0.209f * std::pow(t + 2.0f, -0.32f);
            if (r[i] != 0 && (!found || du[i] / r[i] < ratio)) {
                ratio = du[i] / r[i];
                duC = du[i];
                rC = r[i];
                found = true;
            }
        }
        double P = 0, T = 0, M = 0;
        for (std::size_t i = 0; i < elements.size(); ++i) {
            if (r[i] == 0 || !found) continue;
            const IcElement& e = elements[i];
            const float p = static_cast<float>(duC * r[i] / rC / dm[i]);
            const float shape = 1.9f - 0.9f * p;
            const float curve = shape > 0 ? std::pow(p * shape, 0.3f) : std::pow(p, 0.3f);
            const float s =
                std::sin(static_cast<float>(theta[i]) * static_cast<float>(kIcPi) / 180);
            const double R = kIcUnitStrength * (1.0f + 0.5f * s * std::sqrt(s)) * e.len * curve;
            const double Rx = R * (y0 - e.ym) / r[i];
            const double Ry = R * (e.xm - x0) / r[i];
            P += Rx * sa + Ry * ca;
            T += Rx * ca - Ry * sa;
            M += r[i] * R;
        }
        const double F = M - (ro + static_cast<double>(ex) * ca) * P;
        lastP = P;
        icLastBalance.P = static_cast<float>(P);
        icLastBalance.T = static_cast<float>(T);
        icLastBalance.F = static_cast<float>(F);
        ++icLastBalance.trials;
        return F;
    };

    double lower = kIcNearCentre;
    double upper = kIcFarCentre;
    double fLower = trial(lower);
    double ro = kIcFarCentre;
    for (int pass = 0; pass < kIcMaxTrials; ++pass) {
        const double F = trial(ro);
        if (std::fabs(icLastBalance.T) <= kIcTolerance && std::fabs(F) <= kIcTolerance) break;
        double next;
        if ((F < 0) != (fLower < 0)) {
            upper = ro;
            next = (lower + ro) / 2;
        } else {
            lower = ro;
            fLower = F;
            next = (ro + upper) / 2;
        }
        // The third trial is fixed; the search brackets from there.
        if (pass == 0) next = kIcThirdTrial;
        // The centre is found once the next trial is the same single.
        if (static_cast<float>(next) == static_cast<float>(ro)) break;
        ro = next;
    }
    return static_cast<float>(lastP / L) * EccentricWeldFactor;
}

void TrapezoidalWeld(float k1, float k2, float k3, float ex, float angle, float L, float& C) {
    weld_group_ic::WeldPointX.fill(0);
    weld_group_ic::WeldPointY.fill(0);
    weld_group_ic::WeldElementStart.fill(0);
    weld_group_ic::WeldElementEnd.fill(0);
    C = 0;
    if (!(L > 0)) return;
    const float s = std::sqrt(k1 * k1 + k2 * k2);
    const float Lv = L * (1 - 2 * k2);
    const float xc = L * (k3 + s * k1) / (2 * (1 + s - k2));
    const auto at = [](int i) { return static_cast<std::size_t>(i); };
    if (k1 > 0) {
        const float e = (2 * s * L + Lv) / 199;
        const int m = 1 + static_cast<int>(s * L / e);
        int nv = Lv > 0 ? static_cast<int>(Lv / e) : 0;
        // A near weld shorter than one element is one element, not a gap
        // between the inclined edges.
        if (Lv > 0 && nv == 0) nv = 1;
        const float e1 = m > 1 ? s * L / static_cast<float>(m - 1) : 0;
        const float ev = nv > 0 ? Lv / static_cast<float>(nv) : 0;
        const float c = k1 / s;
        const float d = k2 / s;
        for (int i = 1; i <= m; ++i) {
            weld_group_ic::WeldPointX[at(i)] = k1 * L - xc - c * e1 * static_cast<float>(i - 1);
            weld_group_ic::WeldPointY[at(i)] = d * e1 * static_cast<float>(i - 1) - L / 2;
        }
        for (int i = m + 1; i <= m + nv; ++i) {
            weld_group_ic::WeldPointX[at(i)] = -xc;
            weld_group_ic::WeldPointY[at(i)] = ev * static_cast<float>(i - m) - Lv / 2;
        }
        for (int i = m + nv + 1; i <= 2 * m + nv - 1; ++i) {
            weld_group_ic::WeldPointX[at(i)] = c * e1 * static_cast<float>(i - m - nv) - xc;
            weld_group_ic::WeldPointY[at(i)] = d * e1 * static_cast<float>(i - m - nv) + Lv / 2;
        }
        for (int j = 1; j <= 2 * (m - 1) + nv; ++j) {
            weld_group_ic::WeldElementStart[at(j)] = j;
            weld_group_ic::WeldElementEnd[at(j)] = j + 1;
        }
    } else {
        for (int i = 1; i <= 101; ++i) {
            weld_group_ic::WeldPointX[at(i)] = -xc;
            weld_group_ic::WeldPointY[at(i)] = static_cast<float>(i - 1) * L / 100 - L / 2;
        }
        for (int j = 1; j <= 100; ++j) {
            weld_group_ic::WeldElementStart[at(j)] = j;
            weld_group_ic::WeldElementEnd[at(j)] = j + 1;
        }
    }
    // The far weld after every slot the near side can take.
    for (int i = 201; i <= 301; ++i) {
        weld_group_ic::WeldPointX[at(i)] = k3 * L - xc;
        weld_group_ic::WeldPointY[at(i)] = static_cast<float>(i - 201) * L / 100 - L / 2;
    }
    for (int j = 201; j <= 300; ++j) {
        weld_group_ic::WeldElementStart[at(j)] = j;
        weld_group_ic::WeldElementEnd[at(j)] = j + 1;
    }
    C = EccIncLoadOnWG(ex, angle, L, 300);
}
