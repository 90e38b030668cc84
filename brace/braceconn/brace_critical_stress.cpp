// The critical compressive stress of a brace, by section family: flexural
// buckling with K = 1, flexural-torsional buckling of the singly symmetric
// sections and the reduction Q of sections with slender elements. The column
// curve forms are written once below; every family goes through them, so Q
// enters the result once.
#include "brace/braceconn/brace_critical_stress.h"

#include "brace/braceconn/channel_brace.h"
#include "brace/kernel/compression.h"
#include "brace/kernel/geometry.h"
#include "brace/kernel/section_properties.h"
#include "brace/records/file_rows.h"
#include "brace/records/members.h"
#include "brace/records/seismic.h"
#include "brace/records/units.h"
#include "kernel/globals.h"
#include "kernel/number_text.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <variant>

namespace brace {

namespace {
namespace critical_stress {

constexpr double kPi = std::numbers::pi;
constexpr double kInfinite = std::numeric_limits<double>::infinity();
/// The HSS effective-width loop stops once f moves by less than this share.
constexpr double kHssTolerance = 1e-5;
constexpr int kHssMostPasses = 20;

bool Usable(double v) {
    return std::isfinite(v) && v > 0;
}

/// What every family reads, in double for the powers and roots.
struct Brace {
    int family = 0;
    std::string name;
    double A = 0, d = 0, bf = 0, tf = 0, tw = 0, kdes = 0;
    double Fy = 0, E = 0, G = 0, L = 0;
    double Ix = 0, Iy = 0, rx = 0, ry = 0, rz = 0, rw = 0, rib = 0;
    double J = 0, Cw = 0;
    double root = 0; ///< sqrt(E / Fy)
    double lam = 0, lamx = 0, lamy = 0;
};

/// Euler stress at slenderness x; a brace without length does not buckle.
double Euler(const Brace& b, double x) {
    if (!(x > 0)) return kInfinite;
    return kPi * kPi * b.E / (x * x);
}

/// Fcr = Q 0.658^(Q Fy / Fe) Fy inelastic, else 0.877 Fe; Q = 1 gives the
/// plain column curve. The limit on x is 4.71 sqrt(E / (Q Fy)).
double ColumnCurve(const Brace& b, double x, double Q = 1) {
    const double Fe = Euler(b, x);
    if (!std::isfinite(Fe)) return Q * b.Fy;
    if (x <= 4.71 * std::sqrt(b.E / (Q * b.Fy))) return Q * std::pow(0.658, Q * b.Fy / Fe) * b.Fy;
    return 0.877 * Fe;
}

/// The same curve from an elastic buckling stress: inelastic while Fe >= 0.44 Q Fy.
double StressForm(const Brace& b, double Fe, double Q = 1) {
    if (!(Fe > 0)) return 0;
    if (!std::isfinite(Fe)) return Q * b.Fy;
    if (Fe >= 0.44 * Q * b.Fy) return Q * std::pow(0.658, Q * b.Fy / Fe) * b.Fy;
    return 0.877 * Fe;
}

/// Flexural-torsional combination of a flexural stress Fa about the axis of
/// symmetry with the torsional stress Fz.
double Torsional(double Fa, double Fz, double H) {
    if (!std::isfinite(Fa)) return Fz;
    if (!std::isfinite(Fz)) return Fa;
    const double sum = Fa + Fz;
    if (!(sum > 0) || !(H > 0)) return 0;
    const double radicand = std::max(0.0, 1 - 4 * Fa * Fz * H / (sum * sum));
    return sum / (2 * H) * (1 - std::sqrt(radicand));
}

/// Torsional buckling stress and H of a section with its shear centre o
/// away from the centroid along the axis of symmetry.
struct TorsionalStress {
    double Fez = 0, H = 1, ro = 0;
};

TorsionalStress Torsion(const Brace& b, double o, double warping) {
    TorsionalStress t;
    const double ro2 = o * o + (b.Ix + b.Iy) / b.A;
    if (!(ro2 > 0)) return t;
    t.ro = std::sqrt(ro2);
    t.H = 1 - o * o / ro2;
    t.Fez = (warping + b.G * b.J) / (b.A * ro2);
    return t;
}

/// Qs of an angle leg b / t (single and double angles).
double AngleQs(const Brace& b, double bt) {
    if (bt <= 0.91 * b.root) return 1.34 - 0.76 * bt / b.root;
    return 0.53 * b.E / (b.Fy * bt * bt);
}

/// The product of the factors that were found (a factor of 0 was not).
double Product(double Qs, double Qa) {
    return (Qs > 0 ? Qs : 1) * (Qa > 0 ? Qa : 1);
}

/// Effective-area Qa of a wide, shallow I-shape or channel at the stress f,
/// per I-shape or channel: both flanges, each as two halves of at most
/// bf / 2, and the web. A channel takes its flanges whole too, so that a
/// stocky one keeps its full area.
double ShallowSectionQa(const Brace& b, double f) {
    const double lf = b.bf / (2 * b.tf);
    const double root = std::sqrt(b.E / f);
    double beFlange = b.bf / 2;
    if (lf >= 1.49 * b.root)
        beFlange = std::min(1.92 * b.tf * root * (1 - 0.34 * b.root / lf), b.bf / 2);
    const double h = b.d - 2 * b.kdes;
    double beWeb = h;
    if (h / (2 * b.tw) >= 1.49 * b.root)
        beWeb = std::min(1.92 * b.tw * root * (1 - 0.34 * b.root / (h / (2 * b.tw))), h / 2);
    const double A = b.family == 6 ? b.A / 2 : b.A;
    return (4 * beFlange * b.tf + beWeb * b.tw) / A;
}

double WFamily(const Brace& b, bool& slender) {
    const double lf = b.bf / (2 * b.tf);
    const double h = b.d - 2 * b.kdes;
    const double lw = h / b.tw;
    double Qs = 0, Qa = 0;
    if (lf > 0.56 * b.root || lw > 1.49 * b.root) {
        slender = true;
        if (lf <= 0.56 * b.root)
            Qs = 1;
        else if (lf <= 1.03 * b.root)
            Qs = 1.415 - 0.74 * lf / b.root;
        else
            Qs = 0.69 * b.E / (b.Fy * lf * lf);
        if (lw > 1.4 * b.root) {
            const double be = std::min(1.92 * b.tw * b.root * (1 - 0.38 * b.root / lw), h);
            Qa = (b.A - (h - be) * b.tw) / b.A;
        }
    }
    double Q = Product(Qs, Qa);
    double Fcr = ColumnCurve(b, b.lam, Q);
    if (slender && b.d < b.bf) {
        Q = Product(Qs, ShallowSectionQa(b, Fcr));
        Fcr = ColumnCurve(b, b.lam, Q);
    }
    return std::min(Fcr, b.Fy);
}

/// Centroid to shear centre of a tee: the shear centre sits at
/// mid-thickness of the flange.
double WTShearCentre(const Brace& b) {
    return CentroidDistance(b.bf, b.tf, b.d, b.tw, b.A) - b.tf / 2;
}

double WTFamily(const Brace& b, bool& slender) {
    const double stem = b.d / b.tw;
    const TorsionalStress t = Torsion(b, WTShearCentre(b), 0);
    if (stem > 0.75 * b.root || b.bf / (2 * b.tf) > 1.0 * b.root) {
        slender = true;
        double Qs = 1;
        if (stem > 1.03 * b.root)
            Qs = 0.69 * b.E / (b.Fy * stem * stem);
        else if (stem > 0.75 * b.root)
            Qs = 1.908 - 1.22 * stem / b.root;
        // Flexural buckling about the axis across the stem bounds the
        // flexural-torsional mode, as it does for a stocky tee.
        const double Fe = std::min(Euler(b, b.lamx), Torsional(Euler(b, b.lamy), t.Fez, t.H));
        return StressForm(b, Fe, Qs);
    }
    return std::min(ColumnCurve(b, b.lamx), Torsional(ColumnCurve(b, b.lamy), t.Fez, t.H));
}

double SingleAngleFamily(const Brace& b, bool& slender) {
    const double bt = std::max(b.bf, b.d) / b.tf;
    double Qs = 1;
    if (bt > 0.45 * b.root) {
        slender = true;
        Qs = AngleQs(b, bt);
    }
    return std::min(ColumnCurve(b, b.lam, Qs), b.Fy);
}

/// Legs of one angle of the pair: the ones back to back at the gusset and
/// the outstanding ones (long legs back to back "In Plane").
void DoubleAngleLegs(int m, const Brace& b, double& connected, double& outstanding) {
    const auto* orientation = std::get_if<std::string>(&member[m].WebOrientation.value);
    const bool inPlane = orientation != nullptr && *orientation == "In Plane";
    const double longLeg = std::max(b.d, b.bf), shortLeg = std::min(b.d, b.bf);
    connected = inPlane ? longLeg : shortLeg;
    outstanding = inPlane ? shortLeg : longLeg;
}

/// The pair's torsional constant, both angles.
double DoubleAngleJ(const Brace& b) {
    return 2 * (b.d + b.bf - b.tf) * b.tf * b.tf * b.tf / 3;
}

/// Centroid to shear centre of a double angle, along the gusset: one
/// angle's centroid from the back of its outstanding leg, whose
/// mid-thickness holds the shear centre.
double DoubleAngleShearCentre(int m, const Brace& b) {
    double connected = 0, outstanding = 0;
    DoubleAngleLegs(m, b, connected, outstanding);
    return CentroidDistance(outstanding, b.tf, connected, b.tf, b.A / 2) - b.tf / 2;
}

double DoubleAngleFamily(int m, Brace b, bool& slender) {
    const double t = b.tf, A1 = b.A / 2;
    double connected = 0, outstanding = 0;
    DoubleAngleLegs(m, b, connected, outstanding);
    // One angle's centroid across the gap, from the back of the connected leg.
    const double xc = CentroidDistance(connected, t, outstanding, t, A1);
    const double gap = ::FractionofinchN(12);
    const double a = 0.75 * b.lamx * b.rz;
    const double alpha = (gap + 2 * xc) / (2 * b.rib);
    const double separation = 0.82 * alpha * alpha / (1 + alpha * alpha);
    const double ai = a / b.rib;
    const double lamm = std::sqrt(b.lamy * b.lamy + separation * ai * ai);
    b.J = DoubleAngleJ(b);
    const TorsionalStress ts = Torsion(b, DoubleAngleShearCentre(m, b), 0);
    const double bt = std::max(b.bf, b.d) / t;
    if (bt > 0.45 * b.root) {
        slender = true;
        const double Fe = std::min(Euler(b, b.lamx), Torsional(Euler(b, lamm), ts.Fez, ts.H));
        return StressForm(b, Fe, AngleQs(b, bt));
    }
    const double Fcrx = ColumnCurve(b, b.lamx);
    const double Fem = Euler(b, lamm);
    double Fcry = b.Fy;
    if (std::isfinite(Fem))
        Fcry = b.lamy <= 4.71 * b.root ? std::pow(0.658, b.Fy / Fem) * b.Fy : 0.877 * Fem;
    return std::min(Fcrx, Torsional(Fcry, ts.Fez, ts.H));
}

/// Effective width of a flat HSS wall w at the stress f.
double WallWidth(double w, double t, double rootF) {
    return std::min(1.92 * t * rootF * (1 - 0.38 * rootF / (w / t)), w);
}

double HSSFamily(const Brace& b, bool& slender) {
    const double t = b.tf;
    const bool rectangular = b.bf > 0 && b.d > 0;
    double Q = 1, f = b.Fy, Fcr = b.Fy;
    // The flat-wall rules are for rectangular sections; a round one keeps Q 1.
    for (int pass = 0; rectangular && pass < kHssMostPasses; ++pass) {
        Fcr = ColumnCurve(b, b.lam, Q);
        const double rootF = std::sqrt(b.E / f);
        const double wb = b.bf - 3 * t, wh = b.d - 3 * t;
        const double limit = 1.4 * rootF;
        if (wb / t >= limit || wh / t >= limit) {
            slender = true;
            const double beb = wb / t >= limit ? WallWidth(wb, t, rootF) : wb;
            const double beh = wh / t > limit ? WallWidth(wh, t, rootF) : wh;
            Q = 2 * (beb + beh) * t / b.A;
        } else {
            Q = 1;
        }
        const double previous = f;
        f = Fcr;
        if (!(f > 0)) break;
        if (std::fabs(f - previous) <= kHssTolerance * previous) break;
    }
    // Pipes (names not beginning with "H") take the round-wall factor.
    const double dt = b.d / t;
    if (b.name.rfind('H', 0) != 0 && dt > 0.11 * b.E / b.Fy && dt < 0.45 * b.E / b.Fy)
        Q *= std::min(1.0, 0.038 * b.E / (b.Fy * dt) + 2.0 / 3.0);
    return std::min(ColumnCurve(b, b.lam, Q), b.Fy);
}

/// Centroid to shear centre of a channel: the centroid's distance from the
/// back of the web and the shear centre's beyond it.
double ChannelShearCentre(const Brace& b) {
    const double bp = b.bf - b.tw / 2, hp = b.d - b.tf;
    const double den = 6 * bp * b.tf + hp * b.tw;
    const double eo = den > 0 ? 3 * bp * bp * b.tf / den - b.tw / 2 : 0;
    return ChannelCentroid(b.bf, b.tf, b.d, b.tw, b.A) + eo;
}

/// Flexural-torsional buckling of a channel about its axis of symmetry
/// (the x axis), with warping; the shear centre lies beyond the web.
double ChannelTorsional(const Brace& b, double Q) {
    const double warping = b.L > 0 ? kPi * kPi * b.E * b.Cw / (b.L * b.L) : kInfinite;
    const TorsionalStress t = Torsion(b, ChannelShearCentre(b), warping);
    const double Fe = std::min(Euler(b, b.lamy), Torsional(Euler(b, b.lamx), t.Fez, t.H));
    return StressForm(b, Fe, Q);
}

double ChannelFamily(const Brace& b, bool& slender) {
    if (b.family == 5)
        slender = b.bf / b.tf > 0.56 * b.root || (b.d - 2 * b.tf) / b.tw > 1.49 * b.root;
    else
        slender = b.bf / b.tf > 0.56 * b.root;
    double Fcr = ColumnCurve(b, b.lam);
    if (!slender) return std::min(Fcr, b.Fy);
    if (b.family == 5) Fcr = ChannelTorsional(b, 1);
    if (b.d < b.bf) {
        const double Qa = ShallowSectionQa(b, Fcr);
        Fcr = b.family == 5 ? ChannelTorsional(b, Product(0, Qa))
                            : ColumnCurve(b, b.lam, Product(0, Qa));
    }
    return std::min(Fcr, b.Fy);
}

} // namespace critical_stress
} // namespace

namespace {
namespace critical_stress {

/// Brace m's section, steel, length and properties; false when they give
/// no compressive strength: no area, thickness or radius, or a value that
/// is not a number.
bool LoadBrace(int m, Brace& b) {
    const SectionRecord& s = MemberSection[m];
    b.family = SectionType[m];
    b.name = s.Name;
    b.A = s.A, b.d = s.d, b.bf = s.BF, b.tf = s.tf, b.tw = s.tw, b.kdes = s.k_Design;
    b.Fy = member[m].Fy;
    b.E = ElasticModulus;
    b.G = ::Units != "Metric" ? 11200 : 77200;
    b.L = MemberForces[m].UnbracedLength * (::Units == "US" ? 12.0 : 1000.0);

    float Ix = 0, Iy = 0, Iz = 0, Ip = 0, Iw = 0, rx = 0, ry = 0, rz = 0, rw = 0, least = 0;
    float rxsA = 0, rysA = 0;
    MomentOfInertia(m, Ix, Iy, Iz, Ip, Iw, rx, ry, rz, rw, least, rxsA, rysA);
    b.Ix = Ix, b.Iy = Iy, b.rx = rx, b.ry = ry, b.rz = rz, b.rw = rw, b.rib = rysA;
    if (b.family == 6) b.A *= 2; // both channels
    BraceSectionProperties(static_cast<int16_t>(m), Ix, Iy, b.J, b.Cw);

    double r = std::min(b.rx, b.ry);
    if (b.rz > 0 && b.rw > 0) r = std::min({r, b.rz, b.rw});
    const bool angles = b.family == 2 || b.family == 3;
    if (!Usable(b.A) || !Usable(b.Fy) || !Usable(b.E) || !Usable(b.tf) || !Usable(r) ||
        !Usable(b.rx) || !Usable(b.ry) || !(std::isfinite(b.L) && b.L >= 0) ||
        !(std::isfinite(b.d) && std::isfinite(b.bf)) || (b.d <= 0 && b.bf <= 0))
        return false;
    if ((b.family == 0 || b.family == 1 || b.family >= 5) && !Usable(b.tw)) return false;
    if (b.family == 3 && !Usable(b.rib)) return false;
    if (angles && !Usable(b.rz)) return false;
    b.root = std::sqrt(b.E / b.Fy);
    b.lam = b.L / r;
    b.lamx = b.L / b.rx;
    b.lamy = b.L / b.ry;
    if (!std::isfinite(b.J)) b.J = 0;
    if (!std::isfinite(b.Cw)) b.Cw = 0;
    return true;
}

} // namespace critical_stress
} // namespace

BraceShearCentreTerms BraceTorsionTerms(int m) {
    using namespace critical_stress;
    BraceShearCentreTerms out;
    Brace b;
    if (m < 0 || m >= MemberCount || !LoadBrace(m, b)) return out;
    TorsionalStress t;
    if (b.family == 1)
        t = Torsion(b, WTShearCentre(b), 0);
    else if (b.family == 3)
        t = Torsion(b, DoubleAngleShearCentre(m, b), 0);
    else if (b.family == 5)
        t = Torsion(b, ChannelShearCentre(b), 0);
    else
        return out;
    out.ro = static_cast<float>(t.ro);
    out.H = static_cast<float>(t.H);
    return out;
}

float BraceCriticalStress(int m) {
    using namespace critical_stress;
    if (m < 0 || m >= MemberCount) return 0;
    if (SharedColumnGusset[m] || GussetColumnOnly[m]) SeismicDesign = 0;
    SlenderBraceSection[m] = 0;
    Brace b;
    if (!LoadBrace(m, b)) return 0;

    bool slender = false;
    double Fcr = 0;
    switch (b.family) {
    case 0:
        Fcr = WFamily(b, slender);
        break;
    case 1:
        Fcr = WTFamily(b, slender);
        break;
    case 2:
        Fcr = SingleAngleFamily(b, slender);
        break;
    case 3:
        Fcr = DoubleAngleFamily(m, b, slender);
        break;
    case 4:
        Fcr = HSSFamily(b, slender);
        break;
    case 5:
    case 6:
        Fcr = ChannelFamily(b, slender);
        break;
    default:
        return 0;
    }
    SlenderBraceSection[m] = slender ? -1 : 0;
    return std::isfinite(Fcr) && Fcr > 0 ? static_cast<float>(Fcr) : 0.0f;
}

} // namespace brace
