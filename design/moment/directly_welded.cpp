#include "design/moment/directly_welded.h"

#include "design/moment/column_web_plates.h"
#include "design/moment/directly_welded_forces.h"
#include "kernel/globals.h"
#include "kernel/helpers.h"
#include "kernel/messages.h"
#include "kernel/number_text.h"
#include "kernel/report.h"
#include "kernel/welds.h"
#include "records/globals.h"
#include "records/main_selections.h"
#include "records/material_globals.h"

#include <cmath>

namespace {

bool IsExtensionConfiguration(int16_t c) {
    return c >= 6 && c <= 10;
}

/// Rule for beam flanges welded to a column flange or an HSS face: only
/// the setback is limited, to 3/8 in. (10 mm) at most and 3/16 in. (5 mm)
/// at least.
void LimitSetback() {
    Beam.EndOffset = Min(Beam.EndOffset, FractionofinchN(6));
    Beam.EndOffset = max(Beam.EndOffset, FractionofinchN(3));
}

/// Size of the two fillets, one on each face of the plate, along a
/// half-flange of length Ls carrying Fs with an effective length Ls - 2 w:
/// the smaller root of 2 FiOmega0_75N 0.8484 Fexx w (Ls - 2 w) / 2 = Fs.
/// 0 when no fillet can carry it (the discriminant is negative).
float FlangeFilletSize(float Ls, float Fs) {
    const float strength = 2 * FiOmega0_75N * 0.8484f * Fexx;
    if (!(strength > 0)) return 0;
    const float discriminant = Ls * Ls / 16 - Fs / strength;
    if (!(discriminant >= 0)) return 0;
    return Ls / 4 - std::sqrt(discriminant);
}

/// Top plate's w2 (and the common record's): the web weld's own size with
/// four welds, the minimum without, none where the plate is not welded to
/// the web.
float WebWeldToStore(const DirectWeldForces& f, float w2, float wminWeb) {
    if (f.fourWelds) return ConvertInteger(max(w2, wminWeb), 16);
    return MomToWeb.Configuration == 8 ? 0 : wminWeb;
}

/// Flange extension plates between the flanges of a column web: thickness,
/// welds and their kinds, for both plates.
void SizeExtensionPlates(const DirectWeldForces& f) {
    MomentToWebData& C = MomToWeb;
    // A configuration of the flange plates is taken as the first
    // extension plate configuration.
    if (!IsExtensionConfiguration(C.Configuration)) {
        C.Configuration = 6;
        MomToWebTopPlate.Configuration = 6;
        MomToWebBotPlate.Configuration = 6;
    }
    // Tension over the beam flange width.
    const float tu = Quotient(f.Ff, FiOmega0_75N * C.Fu * Beam.BF);
    const float ty = Quotient(f.Ff, FiOmega0_9N * C.Fy * Beam.BF);
    // The beam ends where the plates do.
    Beam.EndOffset = C.a;
    // Width-to-thickness, then buckling over L'.
    const float tw = Quotient(f.Lprime, PlateSlendernessLimit(C.Fy));
    // K = 1.2 and r = t / 12^0.5: the slenderness is 4.157 L' / t.
    const float tb = CompressionThickness(tw, 4.157f * f.Lprime, C.Fy, Beam.BF, f.Ff);
    // First thickness, at least 1/8 in. (3 mm) over the beam flange.
    float t = max(max(ty, tu), max(tw, tb));
    if (Beam.tf + FractionofinchN(2) > t) t = Beam.tf + FractionofinchN(2);
    C.ExtensionThickness = PlateThickness(ConvertInteger(t, 16));
    C.StiffenerThickness = C.ExtensionThickness;
    // Minimum fillets for that thickness.
    float wminFlange = MinimumWeld(C.ExtensionThickness, Column.tf);
    float wminWeb = MinimumWeld(C.ExtensionThickness, Column.tw);
    // The flange weld and its kind.
    const float w = FlangeFilletSize(f.Ls, f.Fs);
    if (!MomToWebKeepWeldType) {
        const bool cjp = w == 0 || w > 0.75f * BirInchN || w > f.Ls / 6;
        MomToWebW1CJP = cjp ? -1 : 0;
    }
    float w1 = 0;
    float cap = 0;
    if (MomToWebW1CJP) {
        cap = Min(CJPWeldStrength(1, f.Ls), FiOmega1N * 0.6f * C.Fy * f.Ls);
    } else {
        w1 = ConvertInteger(max(w, wminFlange), 16);
        cap = FiOmega1N * 0.6f * C.Fy * (f.Ls - 2 * w1);
    }
    const float tFlange = Quotient(f.Fs, cap);
    // The web weld, with four welds only.
    float w2 = 0;
    float tWeb = 0;
    if (f.fourWelds) {
        w2 = max(Quotient(2 * f.Fs, FiOmega0_75N * 0.8484f * Fexx * f.Lw), wminWeb);
        if (!MomToWebKeepWeldType)
            MomToWebW2CJP = (w2 > 0.75f * BirInchN || w2 > f.Lw / 4) ? -1 : 0;
        if (MomToWebW2CJP) w2 = 0;
        tWeb = Quotient(2 * f.Fs, FiOmega1N * C.Fy * f.Lw);
    }
    // Thicker where the welds' plate shear needs it.
    const float tWelds = max(tFlange, tWeb);
    if (tWelds > C.ExtensionThickness)
        C.ExtensionThickness = PlateThickness(ConvertInteger(tWelds, 16));
    // The minimum fillets again, and the common record's welds.
    wminFlange = MinimumWeld(C.ExtensionThickness, Column.tf);
    wminWeb = MinimumWeld(C.ExtensionThickness, Column.tw);
    if (!MomToWebW1CJP) w1 = max(w1, wminFlange);
    C.w1 = ConvertInteger(w1, 16);
    C.w2 = WebWeldToStore(f, w2, wminWeb);
    // Both plates start as the common record.
    MomToWebTopPlate = C;
    MomToWebBotPlate = C;
    // The bottom plate 3/8 in. (10 mm), the top one 1/4 in. (6 mm)
    // thicker than the beam flange.
    MomentToWebData& Top = MomToWebTopPlate;
    MomentToWebData& Bot = MomToWebBotPlate;
    if (Beam.tf + FractionofinchN(6) > Bot.ExtensionThickness) {
        Bot.ExtensionThickness = PlateThickness(ConvertInteger(Beam.tf + FractionofinchN(6), 16));
        Bot.StiffenerThickness = Bot.ExtensionThickness;
    }
    if (Beam.tf + ceyrekinchn > Top.ExtensionThickness) {
        Top.ExtensionThickness = PlateThickness(ConvertInteger(Beam.tf + ceyrekinchn, 16));
        Top.StiffenerThickness = Top.ExtensionThickness;
    }
    // Minimum fillets for the thicker plate.
    const float tMax = max(Top.ExtensionThickness, Bot.ExtensionThickness);
    wminFlange = MinimumWeld(tMax, Column.tf);
    wminWeb = MinimumWeld(tMax, Column.tw);
    // A CJP weld leaves the column flanges to carry Fs in shear.
    if (MomToWebW1CJP) {
        if (!Meets(FiOmega1N * 0.6f * Column.Fy * 2 * Column.tf * f.Ls, f.Fs))
            DesignMessage("Column flange thickness cannot develop the force delivered by plate.");
    } else {
        w1 = max(w1, wminFlange);
    }
    // The plates' welds.
    Top.w1 = Bot.w1 = ConvertInteger(w1, 16);
    Top.w2 = Bot.w2 = WebWeldToStore(f, w2, wminWeb);
}

} // namespace

DirectWeldForces DirectWeldForcesNow() {
    DirectWeldForces f;
    f.Ff = std::fabs(Beam.p) / 2 + Quotient(std::fabs(Beam.M), Beam.d - Beam.tf);
    f.Lprime = (Column.BF - Column.tw) / 2 + MomToWeb.a;
    f.Ls = Column.BF / 2 - Column.k1;
    const int16_t c = MomToWeb.Configuration;
    f.fourWelds = (c == 7 || c == 10) && !BeamsOnBothSides();
    f.Lw = f.fourWelds ? Column.T : 0;
    f.Fs = (FShear + f.Ff) / (f.fourWelds ? 4 : 2);
    return f;
}

void DesignDirectlyWelded() {
    if (FemaMode && !ReportOn) return;
    DirectWeldForces forces;
    int16_t report = 0;
    {
        const SilentReport silent;
        report = silent.Saved();
        forces = DirectWeldForcesNow();
        if (DesignMode == "Design" && !FemaMode) {
            if (ConnectionTypeCode == kBeamToColumnWeb) {
                SizeExtensionPlates(forces);
                // The sizing may have reset the configuration.
                forces = DirectWeldForcesNow();
            } else {
                LimitSetback();
            }
        }
    }
    if (report) ReportDirectlyWelded(forces);
}
