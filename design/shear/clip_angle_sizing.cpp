// Design mode of the clip angles before the angle search: the edge
// distances, the bolt counts of both legs, the starting length and the
// thickness and areas every candidate angle must reach.
#include "design/shear/clip_angle_parts.h"

#include "kernel/beam_web.h"
#include "kernel/bolt_tension.h"
#include "kernel/connecting_elements.h"
#include "kernel/eccentric_bolts.h"
#include "kernel/edges_spacing.h"
#include "kernel/globals.h"
#include "kernel/helpers.h"
#include "kernel/messages.h"
#include "kernel/number_text.h"
#include "records/globals.h"
#include "records/main_selections.h"
#include "records/material_globals.h"

#include <cmath>
#include <limits>

namespace clip_angles {

namespace {

/// Bolt counts live in 16-bit fields.
constexpr int kMostBolts = 32767;
/// Rows the eccentric bolt lines try at the most: far more than any angle
/// holds, so the bound only stops a length limit that is no limit.
constexpr int kMostRows = 200;

/// One bolt more, never beyond what a bolt group counts.
int OneMore(int n) {
    return n < kMostBolts ? n + 1 : n;
}

/// Int(x) + 1 of a row count, held to what a bolt group can count.
int RowsIn(double x) {
    if (!(x > -1)) return 0;
    if (x >= kMostBolts) return kMostBolts;
    return static_cast<int>(std::floor(x)) + 1;
}

/// The whole number of bolts (at least) in x, held to what a bolt group counts.
int BoltsFor(double x) {
    if (!(x > 0)) return 0;
    if (x >= kMostBolts) return kMostBolts;
    return static_cast<int>(std::ceil(x));
}

/// Length of a bolt line of n bolts at spacing s with edges e, the stagger's
/// half spacing added.
float LineLength(int n, float s, float e) {
    return (n - 1) * s + 2 * e + (Staggered() ? s / 2 : 0);
}

/// Each message once a call: both bolt lines may outgrow the angle.
struct Messages {
    bool tooManyBolts = false;
    void TooManyBolts() {
        if (!tooManyBolts) DesignMessage("Too many bolts!");
        tooManyBolts = true;
    }
};

/// Per unit thickness of the angle, bearing of n bolts on a leg with its
/// vertical hole hv.
float BearingPerThickness(const BoltData& b, int n, float hv, float Fu) {
    return (n - 1) * SpacingBearing(1, b.SpacingLong, hv, b.Diameter, b.HoleType, Fu) +
           EdgeBearing(1, b.EdgeLong, hv, b.Diameter, Fu, b.HoleType);
}

/// OSL bolt count (cases with a bolted support side): enough rows for the
/// shortest angle and the tension, then for a single angle the eccentric
/// bolt line. Also the tension per bolt under the concurrent shear.
int OslBoltCount(float MaxLength, float MinLength, Sizing& s) {
    const BoltData& o = ClipOslBolts;
    const float so = o.SpacingLong;
    const float Lev = o.EdgeLong;
    const int nMin = max(2, RowsIn(Quotient(MinLength - 2 * Lev, so)));
    const int nT = BoltsFor(BoltsForTension(o, s.H, s.V, 0));
    int n = max(nMin, nT);
    if (ClipAngle.NumberOfAngles == 1) {
        // The single line takes the load at half the gage. A line that
        // outgrows the angle ends the count; its length check then fails it.
        float C = static_cast<float>(n);
        while (LineLength(n, so, Lev) <= MaxLength && n < kMostRows) {
            EccentricBolt(ClipAngle.SupportGage / 2, so, 0, 1, static_cast<int16_t>(n), C);
            if (Meets(C * o.BoltStrength, static_cast<float>(s.R))) break;
            ++n;
        }
        s.B = BoltsForTension(o, s.H, Quotient(s.V * n, C), static_cast<float>(n));
    } else {
        s.B = BoltsForTension(o, s.H, s.V, static_cast<float>(n));
    }
    return n;
}

/// Web bolt count (cases with a bolted beam side), then the rows the beam
/// web needs under the shear and the axial load; returns the web line
/// length.
float WebBoltCount(float MaxLength, float MinLength, const Sizing& s) {
    BoltData& w = ClipWebBolts;
    const float sw = w.SpacingLong;
    const float Lev = w.EdgeLong;
    const float R = static_cast<float>(s.R);
    const int nMin = max(2, RowsIn(Quotient(MinLength - 2 * Lev, sw)));
    const int nMax = RowsIn(Quotient(MaxLength - 2 * Lev, sw));
    const int nR = BoltsFor(Quotient(R, w.BoltStrength));
    const float edge = ShearedEdgeforAngle(w.Diameter);
    const auto webLine = [&](int n) { return LineLength(n, sw, edge); };

    int n = max(nMin, nR);
    const float e = Beam.EndOffset + Beam.Lh;
    if (e >= StdSpacing) {
        // The eccentric line; one that outgrows the angle ends the count.
        while (webLine(n) <= MaxLength && n < kMostRows) {
            float C = 0;
            EccentricBolt(e, sw, 0, 1, static_cast<int16_t>(n), C);
            if (Meets(C * w.BoltStrength, R)) break;
            ++n;
        }
    }
    w.NumberOfBolts = static_cast<int16_t>(n);

    // The beam web's shear at the bolts: the whole beam shear, not one angle's.
    for (;;) {
        float Vbs = 0;
        BlockShear("ClipAngle", Vbs);
        if (Vbs < Beam.V) w.NumberOfBolts = static_cast<int16_t>(n = OneMore(n));
        if (Vbs >= Beam.V || n >= nMax) break;
    }
    // The beam web under the axial load, judged by the strengths found
    // before a bolt is added.
    for (;;) {
        const float Rto = BeamWebTearout(static_cast<float>(n), 1, sw, 0, "Beam", "TearOut");
        const float Rbs = BeamWebTearout(static_cast<float>(n), 1, sw, 0, "Beam", "BlockShear");
        const float P = Beam.p;
        if ((0 < Rto && Rto < P) || (0 < Rbs && Rbs < P))
            w.NumberOfBolts = static_cast<int16_t>(n = OneMore(n));
        if ((Rto >= P && Rbs >= P) || Rto == 0 || Rbs == 0 || n >= nMax) break;
    }

    float Lw = webLine(n);
    if (Lw < MinLength) {
        w.NumberOfBolts = static_cast<int16_t>(n = OneMore(n));
        Lw = webLine(n);
    }
    return Lw;
}

/// Starting length of a welded beam-side leg, from the weld the beam web
/// develops; the rule is in kips and inches.
float WeldedBeamSideLength(const Sizing& s) {
    const float D = Min(FractionofinchN(5),
                        Quotient(Beam.tw * Beam.Fu, ClipAngle.NumberOfAngles * 0.707f * Fexx));
    const double RD = D > 0 ? s.R / D : 0;
    double L = 0;
    if (Units == "Metric") {
        // The same rule on the load per length converted to kips/in. (1 kip/in.
        // is 4448.2216 / 25.4 N/mm), its length back in millimetres.
        L = 25.4 * (RD / 175.1268 - 10507) / 179.25;
    } else {
        L = (RD - 10507) / 179.25;
    }
    return ConvertInteger(static_cast<float>(L), 8);
}

/// Starting length of welded legs on both sides: the support and a 5/16 in.
/// angle in shear yielding, and the support weld of a 3 in. leg.
float WeldedSupportSideLength(float MaxLength, float MinLength, const Sizing& s) {
    const ClipAngleData& c = ClipAngle;
    const double t0 = FractionofinchN(5);
    const double b = c.OslLeg != 0 ? c.OslLeg : StdSpacing;
    const double wEdge = t0 < ceyrekinchn ? t0 : t0 - FractionofinchN(1);
    const double w = Min(wEdge, static_cast<double>(max(ceyrekinchn, c.SupportWeld)));
    const double V = s.V;
    const double L1 = Quotient(s.V, FiOmega1N * 0.6f * s.sup.Fy * s.sup.te);
    const double L2 = Quotient(s.V, FiOmega1N * 0.6f * c.Fy * static_cast<float>(t0));
    // The length at which 0.45 w Fexx L^2 / (2 (L^2 + 12.96 b^2))^0.5 reaches V.
    const double wF2 = w * w * Fexx * Fexx;
    double L3 = 0;
    if (wF2 > 0)
        L3 = std::sqrt((V * V + std::sqrt(V * V * V * V + 5.2488 * V * V * wF2 * b * b)) /
                       (0.2025 * wF2));
    double L = std::ceil(max(max(L1, L2), L3));
    L = Min(L, static_cast<double>(MaxLength));
    L = max(L, static_cast<double>(MinLength));
    return ConvertInteger(static_cast<float>(L), 8);
}

/// The rows of a line of spacing s and edge e refitted to the length L.
int RowsFitting(float L, float s, float e) {
    const float stagger = Staggered() ? s / 2 : 0;
    return RowsIn(Quotient(L - stagger - 2 * e, s));
}

float EdgeFitting(float L, int n, float s) {
    const float stagger = Staggered() ? s / 2 : 0;
    return (L - stagger - (n - 1) * s) / 2;
}

} // namespace

void SizeBoltsAndLength(float& MaxLength, float& MinLength, Sizing& s) {
    ClipAngleData& c = ClipAngle;
    BoltData& w = ClipWebBolts;
    BoltData& o = ClipOslBolts;
    const bool webBolted = BeamSideBolted();
    const bool oslBolted = SupportSideBolted();
    const float h16 = FractionofinchN(1);
    Messages messages;

    // Set-up: the edges before the run, the length limits, the minimum edges.
    s.keptWebEdgeTrans = w.EdgeTrans;
    s.keptOslEdgeTrans = o.EdgeTrans;
    MaxLength = std::floor(8 * MaxLength) / 8;
    if (Beam.MomentKind == "Tee")
        MinLength = o.SpacingLong + 2 * o.EdgeLong;
    else
        MinLength = ConvertInteger(MinLength, 8);
    c.AngleIndex = -1;
    if (oslBolted) {
        o.EdgeTrans = RolledEdge(o.Diameter);
        o.EdgeLong = max(o.EdgeLong, ShearedEdgeforAngle(o.Diameter));
    }
    if (webBolted) {
        w.EdgeTrans = max(w.EdgeTrans, RolledEdge(w.Diameter));
        Beam.Lh = max(Beam.Lh, ShearedEdge(w.Diameter));
        w.EdgeLong = max(w.EdgeLong, ShearedEdgeforAngle(w.Diameter));
    }
    s.H = c.AxialPerAngle;
    s.V = c.ShearPerAngle;
    s.R = std::sqrt(static_cast<double>(s.H) * s.H + static_cast<double>(s.V) * s.V);
    s.failed = false;

    const Fastening f = FasteningOf();
    if (f != Fastening::Unknown) {
        s.gageMode = f == Fastening::BothBolted ? 2.0f : 1.0f;
        // Gage on the support.
        const int16_t code = ConnectionTypeCode;
        if (code == kBeamToColumnFlange || code == kBeamToHssColumn || code == kBeamToColumnWeb ||
            code == kBeamToGirder || c.SupportGage > 0) {
            s.gMin = s.gMax = c.SupportGage;
        } else {
            s.gMin = 3;
            s.gMax = 8;
        }

        // Bolt counts and line lengths of the bolted legs.
        int nO = 0;
        float Lo = 0, Lw = 0;
        if (oslBolted) nO = OslBoltCount(MaxLength, MinLength, s);
        if (webBolted) {
            Lw = WebBoltCount(MaxLength, MinLength, s);
            if (Lw > MaxLength) {
                s.failed = true;
                messages.TooManyBolts();
            }
        }
        if (oslBolted) {
            Lo = LineLength(nO, o.SpacingLong, o.EdgeLong);
            if (Lo < MinLength) Lo = LineLength(nO = OneMore(nO), o.SpacingLong, o.EdgeLong);
            if (Lo > MaxLength) {
                s.failed = true;
                messages.TooManyBolts();
            }
        }

        // Starting lengths of welded legs.
        float Lb = 0, Ls = 0;
        if (!webBolted) {
            Lb = WeldedBeamSideLength(s);
            if (Lb > MaxLength) {
                s.failed = true;
                DesignMessage("Angle too long!");
            }
            Lb = max(Lb, MinLength);
        }
        if (f == Fastening::BothWelded) Ls = WeldedSupportSideLength(MaxLength, MinLength, s);
        if (s.failed) return;

        // The starting length, the lines refitted to it.
        int nW = webBolted ? w.NumberOfBolts : 0;
        float L = c.Length;
        switch (f) {
        case Fastening::BothBolted:
            L = max(Lw, Lo);
            if (L > Lw) {
                nW = RowsFitting(L, w.SpacingLong, w.EdgeLong);
                w.EdgeLong = EdgeFitting(L, nW, w.SpacingLong);
            }
            if (L > Lo) {
                const int n = RowsFitting(L, o.SpacingLong, o.EdgeLong);
                if (n > nO) {
                    nO = n;
                    o.EdgeLong = EdgeFitting(L, nO, o.SpacingLong);
                }
            }
            break;
        case Fastening::WebWelded:
            L = max(Lb, Lo);
            if (L > Lo) {
                const int n = 1 + BoltsFor(Quotient(L - 2 * o.EdgeLong, o.SpacingLong));
                const float fitted = (n - 1) * o.SpacingLong + 2 * o.EdgeLong;
                if (fitted <= MaxLength) {
                    nO = n;
                    L = fitted;
                } else {
                    L = Lo;
                }
            }
            break;
        case Fastening::OslWelded:
            L = Lw;
            break;
        case Fastening::BothWelded:
            L = max(Lb, Ls);
            break;
        case Fastening::Unknown:
            break;
        }
        c.Length = L;
        w.NumberOfBolts = static_cast<int16_t>(nW);
        o.NumberOfBolts = static_cast<int16_t>(nO);

        // Thickness for bolt bearing, areas for shear yielding and rupture.
        float tOsl = 0, tWeb = 0;
        if (oslBolted) tOsl = Quotient(s.V, BearingPerThickness(o, nO, c.OslHoleVertical, c.Fu));
        if (webBolted)
            tWeb = Quotient(s.V, BearingPerThickness(w, nW, c.BeamLegHoleVertical, c.Fu));
        if (f == Fastening::BothBolted) s.tBearing = max(tOsl, tWeb);
        if (f == Fastening::OslWelded) s.tBearing = tWeb;
        if (f == Fastening::WebWelded) {
            // Before any angle is chosen the OSL's tension edge is the rolled minimum.
            const float Lnt = RolledEdge(o.Diameter) - (c.OslHoleHorizontal + h16) / 2;
            const float Lgv = (nO - 1) * o.SpacingLong + o.EdgeLong;
            const float Lnv = Lgv - (nO - 0.5f) * (c.OslHoleVertical + h16);
            float Ubs = 1;
            const float block = BlockShearNew(c.Fu, Lnv, Ubs, Lnt, Lgv, c.Fy, 1, 0);
            const float tBlock = block > 0 ? s.V / block : std::numeric_limits<float>::infinity();
            s.tBearing = max(tOsl, tBlock);
        }
        s.AgRequired = Quotient(s.V, FiOmega1N * 0.6f * c.Fy);
        s.AnRequired = Quotient(s.V, FiOmega0_75N * 0.6f * c.Fu);
    }

    // Web bolts under the axial load, and the HSS face widths.
    if (webBolted) {
        const float FuT = c.Thickness != 0 ? c.Thickness * c.Fu : 0.5f * c.Fu;
        s.eMin = MinimumEdgeDist(w.Diameter, Quotient(s.H, w.NumberOfBolts), FuT,
                                 RolledEdge(w.Diameter), 0, c.BeamLegHoleHorizontal, w.HoleType);
        w.EdgeTrans = max(w.EdgeTrans, s.eMin);
        Beam.Lh = max(Beam.Lh, ShearedEdge(w.Diameter));
        w.EdgeLong = max(w.EdgeLong, ShearedEdgeforAngle(w.Diameter));
    }
    if (ConnectionTypeCode == kBeamToHssColumn) {
        const float B = Column.HSSWideFace ? Column.d : Column.BF;
        s.lo = B / 2 - Column.k_Detailing - c.SupportWeld - Beam.tw / 2;
        s.hi = B / 2 - Beam.tw / 2;
    }
}

} // namespace clip_angles
