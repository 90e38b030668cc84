// The butt plate between the two column ends and the welds of each column
// to it, sized in Design mode for the checks its report makes.
#include "design/splice/splice_kind_rules.h"
#include "design/splice/splice_tables.h"
#include "design/splice/splice_work.h"
#include "kernel/globals.h"
#include "kernel/helpers.h"
#include "kernel/messages.h"
#include "kernel/number_text.h"
#include "kernel/welds.h"
#include "records/design_side_state.h"
#include "records/globals.h"
#include "records/material_globals.h"
#include "records/splice_records.h"

#include <cmath>
#include <string>
#include <utility>

namespace {

/// The flange tension of one column before and after the seismic rules. Its
/// compression bears on the plate and sizes no weld.
struct ButtColumnForces {
    float Ft = 0;
    float FtWeld = 0;
};

/// The plate in the making: thickness t and width W of the yield stress Fy.
struct ButtPlateTrial {
    float t, W, Fy;

    /// Shear strength across the plate's width.
    float Shear() const { return t * FiOmega0_9N * 0.6f * Fy * W; }

    /// Thickens the plate, to the next 1/8 in., until its shear strength
    /// reaches V.
    void TakeShear(float V) {
        const float Vp = Shear();
        if (V > Vp && Vp > 0) t = ConvertInteger(t * V / Vp, 8);
    }

    /// Thickens the plate until its bending strength (Fy t^2 W / modulus
    /// with the factor phi) reaches Mb; the strength goes with t^2.
    void TakeBending(float Mb, float phi, float modulus) {
        const float Mp = phi * Fy * t * t * W / modulus;
        if (Mb > Mp && Mp > 0) t = ConvertInteger(t * std::sqrt(Mb / Mp), 8);
    }
};

/// The bearing warning, shown once a sizing however many columns fall short.
class ButtBearingWarning {
  public:
    void Check(float strength, float demand) {
        if (strength >= demand || shown_) return;
        shown_ = true;
        DesignMessage("Bearing strength is insufficient!");
    }

  private:
    bool shown_ = false;
};

/// The weld of one column to the plate by its kind, for the flange tension
/// per unit flange width. The column bears on the plate, so its compression
/// passes in bearing and no weld is sized for it.
float ButtWeldSize(const std::string& kind, const MemberData& c, const ButtColumnForces& f, float t,
                   float FyPlate) {
    const float qT = Quotient(f.FtWeld, c.BF);
    if (kind == "Fillet") {
        // No fillet is made larger than the flange's end allows; where the
        // largest falls short, the report says so.
        const float wmin = MinimumWeld(t, c.tf);
        const float w = ConvertInteger(Quotient(qT, ButtFilletStress(c)), 16);
        return max(Min(w, ButtLargestFillet(c.tf)), wmin);
    }
    if (kind != "PJP") return 0; // a complete penetration weld has no size of its own
    const float FyStar = Min(FyPlate, c.Fy);
    const float wt =
        ConvertInteger(Quotient(qT, Min(PJPTensionStress(), FiOmega0_9N * FyStar)), 16);
    float w = max(wt, MinimumPJPSize(t, c.tf));
    const float largest = c.tf - FractionofinchN(2);
    if (w > largest) {
        DesignMessage("Required PJP weld size exceeds maximum!");
        w = largest;
    }
    return w;
}

} // namespace

void SizeButtPlate(SpliceWork& work) {
    ColSpliceData& s = ColSplice;
    const MemberData& U = TColumn;
    const MemberData& L = BColumn;
    const float C = Column.p;
    const float M = Column.M;
    const float T = s.Tension;
    ButtColumnForces fu, fl;
    ButtBearingWarning bearing;
    const auto bearingStress = [&](const MemberData& c) {
        return FiOmega0_75N * 1.8f * Min(c.Fy, s.Fy);
    };

    // Start sizes: the least thickness the report asks of the two columns.
    ButtPlateTrial plate{ButtPlateMinimumThickness(), ConvertInteger(max(L.BF, U.BF), 8), s.Fy};
    s.ButtPLLength = ConvertInteger(StdSpacing + max(L.d, U.d), 8);
    const float offset = std::fabs(L.d - U.d);

    // Compression only: each column bears on the plate, and the part of the
    // smaller column that misses the bigger one goes round through plate shear.
    if (M == 0 && C > 0) {
        bearing.Check(Min(U.A * bearingStress(U), L.A * bearingStress(L)), C);
        const float Amin = Min(U.A, L.A);
        const float F = Quotient((Amin - work.Ac) * C, Amin);
        plate.t =
            max(plate.t, Quotient(F, 2 * (plate.W - max(U.tw, L.tw)) * FiOmega0_9N * 0.6f * s.Fy));
    }

    // Tension only: half the tension on each flange, through plate shear and
    // the plate's elastic bending over the offset of the flanges, as the
    // report checks them.
    if (M == 0 && T > 0) {
        const float V = T / 2;
        plate.TakeShear(V);
        plate.TakeBending(V * offset / 2, FiOmega0_75N, 6);
        fu.Ft = max(fu.Ft, V);
        fl.Ft = max(fl.Ft, V);
    }

    // Moment and tension (or the least compression without tension).
    if (M > 0 && T >= 0) {
        const float axial = T > 0 ? T / 2 : -s.Cmin / 2;
        const float FU = axial + Quotient(M, U.d);
        const float FL = axial + Quotient(M, L.d);
        fu.Ft = max(fu.Ft, FU);
        fl.Ft = max(fl.Ft, FL);
        const float Ft = Min(FU, FL);
        plate.TakeShear(Ft);
        plate.TakeBending(offset * Ft / 2, FiOmega0_9N, 4);
    }

    // Moment and compression: the compressed flanges bear on the plate.
    if (M > 0 && C >= 0) {
        const auto flangeCompression = [&](const MemberData& c) {
            return Quotient(C * c.tf * c.BF, c.A) + Quotient(M, c.d - c.tf);
        };
        const float FcU = flangeCompression(U);
        const float FcL = flangeCompression(L);
        bearing.Check(U.tf * U.BF * bearingStress(U), FcU);
        bearing.Check(L.tf * L.BF * bearingStress(L), FcL);
        const auto lift = [&](const MemberData& c) {
            return std::fabs(Min(Quotient(C * c.tf * c.BF, c.A) - Quotient(M, c.d - c.tf), 0.0f));
        };
        fu.Ft = max(fu.Ft, lift(U));
        fl.Ft = max(fl.Ft, lift(L));
        // The plate passes the smaller compressed flange force on over the
        // offset of the flanges, in shear and plastic bending, as the report
        // checks it with the flange forces of Ms / d.
        const auto reported = [&](const MemberData& c) {
            return Quotient(C, c.A) * (c.tf * c.BF) + Quotient(M, c.d);
        };
        const float V = Min(reported(U), reported(L));
        plate.TakeShear(V);
        plate.TakeBending(offset * V / 2, FiOmega0_9N, 4);
    }

    // Seismic splices: the flange tension at least the seismic flange force,
    // a PJP weld for twice the tension.
    for (auto [f, kind] : {std::pair{&fu, &s.UCButtWeldType}, std::pair{&fl, &s.LCButtWeldType}}) {
        f->FtWeld = f->Ft;
        if (s.UseSeismic == 0) continue;
        if (s.SMFraming != 0) f->Ft = max(f->Ft, SmfSpliceFlangeForce);
        f->FtWeld =
            *kind != "PJP" ? max(f->Ft, SeismicSpliceForce) : max(2 * f->Ft, SeismicSpliceForce);
    }

    // A butt plate splice has no flange or web plates and no fillers.
    s.FlPLWidth = s.FlPLLength = s.FlPLBotLength = s.FlPLTopLength = s.FlPLThickness = 0;
    s.WPLLength = s.WPLWidth = s.WPLBotLength = s.WPLTopLength = s.WPLThickness = 0;
    s.FillerThickUCFl = s.FillerThickLCFl = s.FillerThickUCW = s.FillerThickLCW = 0;
    s.FillerWidthUCFl = s.FillerWidthLCFl = s.FillerWidthUCW = s.FillerWidthLCW = 0;

    s.ButtPLThickness = plate.t;
    s.ButtPLWidth = plate.W;
    s.UCButtWeldSize = ButtWeldSize(s.UCButtWeldType, U, fu, plate.t, s.Fy);
    s.LCButtWeldSize = ButtWeldSize(s.LCButtWeldType, L, fl, plate.t, s.Fy);
}
