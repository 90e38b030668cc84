#include "design/moment/flange_plates_report.h"

#include "design/moment/flange_plate_lines.h"
#include "design/moment/flange_plate_rules.h"
#include "design/moment/flange_plates_bolted_report.h"
#include "design/moment/flange_plates_joint.h"
#include "design/moment/flange_plates_welded.h"
#include "design/shear/interface_summary.h"
#include "kernel/globals.h"
#include "kernel/helpers.h"
#include "kernel/number_text.h"
#include "kernel/report.h"
#include "kernel/welds.h"
#include "records/connection_globals.h"
#include "records/design_side_state.h"
#include "records/globals.h"
#include "records/main_selections.h"
#include "records/material_globals.h"

#include <cmath>
#include <string>

namespace {

std::string Phi() {
    return TrimRight(PhiSymbol);
}

/// Whether the weld w is at least the size wr that Ff needs. A weld without
/// strength (no electrode) needs a size no fillet has, though the quotient
/// reads 0.
bool WeldMeets(float w, float wr, float Ff) {
    return FilletStrength(1) > 0 ? Meets(w, wr) : !(Ff > 0);
}

/// Both sides of an HSS carry flange plates: each plate takes the thicker of
/// the two sides'. The side being reported counts with its plates as they
/// stand, not as a run before left them.
void MatchHssSides() {
    if (!OnHssColumn() || !HasSection(RBeam) || !HasSection(LBeam)) return;
    if (!(RBeam.M > 0 && LBeam.M > 0)) return;
    if (RMomentType != "Flange Plates" || LMomentType != "Flange Plates") return;
    const bool right = SideName != "Left";
    (right ? RTopPlate : LTopPlate).Thickness = TopPlate.Thickness;
    (right ? RBotPlate : LBotPlate).Thickness = BotPlate.Thickness;
    const float top = max(RTopPlate.Thickness, LTopPlate.Thickness);
    const float bottom = max(RBotPlate.Thickness, LBotPlate.Thickness);
    RTopPlate.Thickness = LTopPlate.Thickness = TopPlate.Thickness = top;
    RBotPlate.Thickness = LBotPlate.Thickness = BotPlate.Thickness = bottom;
}

void ReportFlangeForce(const FlangePlateJoint& j) {
    ReportOut("1Moment Connection Using Flange Plate: ");
    ReportOut("Flange Force, Ff:");
    ReportOut("= P/2 + M/d");
    ReportOut("= " + f_(std::fabs(Beam.p)) + "/2 + " + f_(std::fabs(Beam.M)) + "/ " + f_(Beam.d) +
              ")");
    ReportOut("= " + f_(j.Ff) + " " + ForceUnit);
    ReportBeamWithoutSize();
}

void ReportPlateSizes(const FlangePlateJoint& j) {
    const std::string& LU = LengthUnit;
    const PlateData& top = TopPlate;
    const PlateData& bot = BotPlate;
    if (!OnHssColumn()) {
        for (const PlateData* p : {&top, &bot})
            ReportOut(std::string(p == &top ? "Top Plate: " : "Bottom Plate: ") + f_(p->Length) +
                      " " + LU + "  X " + f_(p->Width) + " " + LU + "  X " + f_(p->Thickness) +
                      " " + LU);
        ReportOut("Plate Material: " + top.Material);
        return;
    }
    const float across = HssAcross();
    const auto size = [&](const char* title, const PlateData& p, float Ws) {
        ReportOut(std::string(title) + f_(HssPlateValueA + 1.5f * j.tc + p.Length) + " " + LU +
                  "  X (" + f_(p.Width) + " ~ " + f_(2 * Ws + across) + ")  " + LU + " X " +
                  f_(p.Thickness) + " " + LU);
    };
    size("Top Plate: ", top, TopPlateWs);
    size("Bottom Plate: ", bot, BotPlateWs);
    ReportOut("Plate Material: " + top.Material);
    ReportOut("");
    const float topRatio = Quotient(TopPlateWs, top.Thickness);
    const float botRatio = Quotient(BotPlateWs, bot.Thickness);
    const bool topGoverns = topRatio > botRatio;
    const float Ws = topGoverns ? TopPlateWs : BotPlateWs;
    const float t = topGoverns ? top.Thickness : bot.Thickness;
    const float ratio = topGoverns ? topRatio : botRatio;
    const float limit = 0.56f * std::sqrt(Quotient(ElasticModulus, bot.Fy));
    const bool ok = Meets(limit, ratio);
    ReportOut("Width/Thick. = " + f_(Ws) + "/" + f_(t) + " = " + f_(ratio) +
              (ok ? " <_ 0.56*(E/Fy)^0.5 = 0.56*(" : " >> 0.56*(E/Fy)^0.5 = 0.56*(") +
              f_(ElasticModulus) + "/" + f_(top.Fy) + ")^0.5 = " + f_(limit) +
              (ok ? " (OK)" : " (NG)"));
}

/// The welded plates on a W column flange; returns Ff as the lines left it
/// (cut to two, then one decimal).
float ReportWeldedOnColumnFlange(float Ff) {
    const PlateData& top = TopPlate;
    const PlateData& bot = BotPlate;
    const std::string& LU = LengthUnit;
    const float c = Beam.EndOffset;
    const float tf = Beam.tf;
    const float bf = Beam.BF;

    AddReportHeading("  Top Plate Tension Strength");
    ReportTopPlateTension(top, Ff, " *0.85*");
    ReportOut("");
    ReportOut("");

    AddReportHeading("  Plate to Beam Weld");
    ReportOut("1Top Plate to Beam Weld:");
    ReportOut("");
    const float wmax = MaximumEdgeWeld(top.Thickness);
    const float wmin = Min(MinimumWeld(top.Thickness, tf), wmax);
    ReportPlateWeldSizes(top.Thickness, tf, wmin, wmax, top.BeamWeld);
    ReportOut("");
    ReportOut("3Weld  Strength:");
    const float Lw = FlangePlatePR ? top.Length - c - top.BeamWeld : top.Length - 1.5f * top.Width;
    WeldedLength = Lw;
    ReportOut("Welded length of PL, Lw = " + f_(Lw) + " " + LU);
    ReportTopPlateWeldStrength(Lw, top.Width, top.BeamWeld, Ff);

    AddReportHeading("    Bottom Plate Tension Strength");
    ReportOut("");
    ReportOut("3Bottom Plate Tension Strength:");
    ReportOut("");
    ReportOut("Tension Yielding:");
    ReportOut("");
    ReportTensionYielding(bot.Fy, bot.Width, bot.Thickness, Ff);
    ReportOut("");
    ReportOut("Tension Rupture:");
    const float l = Quotient(bot.Length - c, bf);
    const float U = l >= 1.5f ? 0.85f : (l >= 1 ? 0.75f : 0.0f);
    if (U > 0) {
        ReportOut("");
        ReportOut(Phi() + "Rn = " + FiOmega0_75 + " *U*Fu*b*t");
        ReportOut("= " + FiOmega0_75 + " *" + f_(U) + " * " + f_(bot.Fu) + " * " + f_(bot.Width) +
                  " * " + f_(bot.Thickness));
        ReportOut(StrengthResultLine(FiOmega0_75N * U * bot.Fu * bot.Width * bot.Thickness, Ff));
    } else {
        ReportOut("Welded length of the plate << Beam flange width (NG)");
    }
    ReportOut("");
    ReportOut("");
    ReportOut("1Bottom Plate  Compressive Strength:");
    ReportOut("");
    ReportOut("Unbraced Length, L = c = " + f_(c) + " " + LU);
    ReportOut("Effective Length Factor, K = 0.65");
    ReportOut("");
    ReportCompression(c, bot.Thickness, bot.Width, bot.Fy, Ff, true);
    Ff = CutTo(Ff, 2);

    ReportOut("");
    ReportOut("");
    ReportOut("1Bottom Plate to Beam Weld:");
    const float w = bot.BeamWeld;
    const float bwmin = MinimumWeld(bot.Thickness, tf);
    const float bwmax =
        bot.Thickness <= ceyrekinchn ? std::floor(16 * tf) / 16 : tf - FractionofinchN(1);
    ReportPlateWeldSizes(bot.Thickness, tf, bwmin, bwmax, w);
    ReportOut("Required Weld Length, Lw = Max[Ff/(" + FiOmega0_75 + " *0.4242*Fexx*w);2*Bf]");
    ReportOut("= Max[" + f_(Ff) + "/(" + FiOmega0_75 + " *0.4242 * " + f_(Fexx) + " * " + f_(w) +
              ");2*" + f_(bf) + "]");
    const float Lt = max(Quotient(Ff, FilletStrength(w)), 2 * bf);
    ReportOut("= " + f_(Lt) + " " + LU);
    const float Lreq = c + Lt / 2 + w;
    const bool longEnough = Meets(bot.Length, Lreq);
    ReportOut("Plate Length = " + f_(bot.Length) +
              (longEnough ? " >_ Lw/2 +c + w = " : " << Lw/2 +c + w = ") + f_(Lt) + "/2 + " +
              f_(c) + " + " + f_(w) + " = " + f_(Lreq) + " " + LU +
              (longEnough ? "  (OK)" : "  (NG)"));
    const float Lwb = Lt / 2;
    WeldedLength = Lwb;
    const float beta = WeldBetaFactor(Lwb, w);
    ReportOut(BetaChar + " = " + f_(beta));
    if (beta < 1) {
        ReportOut(Phi() + "Rn = " + FiOmega0_75 + BetaChar + "* 0.4242 * Fexx * w * 2* Lw ");
        ReportOut("= " + FiOmega0_75 + f_(beta) + "* 0.4242 * " + f_(Fexx) + " * " + f_(w) +
                  " * 2 * " + f_(Lwb));
    } else {
        ReportOut(Phi() + "Rn = " + FiOmega0_75 + "* 0.4242 * Fexx * w * 2* Lw ");
        ReportOut("= " + FiOmega0_75 + "* 0.4242 * " + f_(Fexx) + " * " + f_(w) + " * 2 * " +
                  f_(Lwb));
    }
    const float R = CutTo(2 * Min(beta, 1.0f) * FilletStrength(w) * Lwb, 1);
    Ff = CutTo(Ff, 1);
    ReportOut(ForceVerdictNoSpace(R, Ff));
    return Ff;
}

/// The welded plates on an HSS; returns Ff as the lines left it.
float ReportWeldedOnHss(float Ff) {
    const PlateData& top = TopPlate;
    const PlateData& bot = BotPlate;
    // The weld lengths follow from the plates as stored, so that a check
    // after a restart or of another joint reads this joint's welds.
    HssTopBeamWeldLength = HssBeamWeldLength(top, TopPlateWs);
    HssBotBeamWeldLength = HssBeamWeldLength(bot, BotPlateWs);
    const float LwTop = HssTopBeamWeldLength;
    const float LwBot = HssBotBeamWeldLength;

    AddReportHeading("  Top Plate Tension Strength");
    AddReportHeading("    Top Plate to Beam Flange Weld");
    ReportOut("");
    ReportOut("3Top Plate to Beam Flange Weld:");
    ReportOut("");
    ReportOut(Phi() + "Rn = " + FiOmega0_75 +
              "* 0.4242 * Fexx * w * max((2*Lw + b);(1.7*Lw + 1.5*b))");
    ReportOut("= " + FiOmega0_75 + "* 0.4242 * " + f_(Fexx) + " * " + f_(top.BeamWeld) +
              " * max(2 * " + f_(LwTop) + " + " + f_(top.Width) + "; 1.7 * " + f_(LwTop) +
              " + 1.5 * " + f_(top.Width) + ")");
    ReportOut(ForceVerdictNoSpace(TopPlateWeldCapacity(top.BeamWeld, LwTop, top.Width), Ff));

    AddReportHeading("    Bottom Plate to Beam Flange Weld");
    ReportOut("");
    ReportOut("1Bottom Plate to Beam Flange Weld");
    ReportOut(Phi() + "Rn = " + FiOmega0_75 + " * 0.4242 * Fexx * w * 2 * Lw");
    ReportOut("= " + FiOmega0_75 + " * 0.4242 * " + f_(Fexx) + " * " + f_(bot.BeamWeld) +
              " * 2 * " + f_(LwBot));
    ReportOut(StrengthResultLine(2 * FilletStrength(bot.BeamWeld) * LwBot, Ff));

    AddReportHeading("  Top Plate Tension Strength");
    ReportOut("");
    ReportOut("1Top Plate Tension Strength:");
    ReportOut("");
    ReportOut("3Tension Yielding:");
    ReportOut("");
    const float b = Min(top.Width, 2 * TopPlateWs);
    ReportTensionYielding(top.Fy, b, top.Thickness, Ff);
    ReportOut("");
    ReportOut("3Tension Rupture:");
    ReportOut("");
    ReportOut(Phi() + "Rn = " + FiOmega0_75 + " *Fu*b*t");
    ReportOut("= " + FiOmega0_75 + " *" + f_(top.Fu) + " * " + f_(b) + " * " + f_(top.Thickness));
    ReportOut(StrengthResultLine(FiOmega0_75N * top.Fu * b * top.Thickness, Ff));

    AddReportHeading("  Bottom Plate Buckling Strength");
    ReportOut("");
    ReportOut("1Bottom Plate  Buckling Strength:");
    ReportOut("");
    const float L = bot.Length - LwBot;
    ReportOut("Unbraced Length, L = " + f_(L) + " " + LengthUnit);
    ReportOut("Effective Length Factor, K = 0.65");
    ReportOut("");
    ReportCompression(L, bot.Thickness, bot.Width, bot.Fy, Ff, true);
    return CutTo(Ff, 2);
}

/// The plates' welds to the HSS walls. Strengths and requirements use Ff as
/// computed; the "= Ff/(2*" lines print it as the checks above left it.
void ReportHssWallWelds(const FlangePlateJoint& j, float FfShown) {
    const PlateData& top = TopPlate;
    const PlateData& bot = BotPlate;
    const std::string& LU = LengthUnit;
    const float Ff = j.Ff;
    const float tw = Column.tw;
    const float tc = j.tc;
    const float Fyc = j.Fyc;
    const bool nearTop = NearColumnTop();

    ReportOut("Plate-to-Support Weld:");
    ReportOut("");
    ReportOut("HSS Side Wall Shear:");
    if (nearTop) {
        const float Lw = TopPlateLw;
        ReportOut("3At top plate weld:");
        ReportOut("");
        ReportOut("Capacity = 2 * " + FiOmega1 + "  *0.6 * Fy * Lw* t");
        ReportOut("= 2 * " + FiOmega1 + "  *0.6 * " + f_(Fyc) + " * " + f_(Lw) + " * " + f_(tw));
        ReportOut(StrengthResultLine(2 * FiOmega1N * 0.6f * Fyc * Lw * tw, Ff));
        ReportOut("");
        ReportOut("Plate Shear at Weld:");
        ReportOut("Capacity = 2 * " + FiOmega1 + "  *0.6 * Fy * Lw* tp");
        ReportOut("= 2 * " + FiOmega1 + "  *0.6 * " + f_(top.Fy) + " * " + f_(Lw) + " * " +
                  f_(top.Thickness));
        ReportOut(StrengthResultLine(2 * FiOmega1N * 0.6f * top.Fy * Lw * top.Thickness, Ff));
        ReportOut("");
    }
    const float Lb = BotPlateLw;
    ReportOut("3At bottom plate weld:");
    ReportOut("");
    ReportOut("Capacity = 4 * " + FiOmega1 + " * 0.6 * Fy * Lw* t");
    ReportOut("= 4 * " + FiOmega1 + " * 0.6 * " + f_(Fyc) + " * " + f_(Lb) + " * " + f_(tw));
    ReportOut(ForceVerdictNoSpace(4 * FiOmega1N * 0.6f * Fyc * Lb * tw, Ff));
    ReportOut("");
    ReportOut("Plate Shear at Weld:");
    ReportOut("Capacity = 2 * " + FiOmega1 + " * 0.6  * Fy * Lw* tp");
    ReportOut("= 2 * " + FiOmega1 + " * 0.6  * " + f_(bot.Fy) + " * " + f_(Lb) + " * " +
              f_(bot.Thickness));
    ReportOut(ForceVerdictNoSpace(2 * FiOmega1N * 0.6f * bot.Fy * Lb * bot.Thickness, Ff));

    const float fp = 0.3751f * BirInchN;
    if (nearTop) {
        const float Lw = TopPlateLw;
        const float tp = top.Thickness;
        ReportOut("3Top plate weld:");
        ReportOut("");
        ReportOut("Required Fillet Weld Size = Ff/(2*" + FiOmega0_75 + " * 0.4242*E*Lw)");
        ReportOut("= " + f_(FfShown) + "/(2*" + FiOmega0_75 + " * 0.4242 * " + f_(Fexx) + " * " +
                  f_(Lw) + ")");
        const float wr = Quotient(Ff, 2 * FilletStrength(1) * Lw);
        const float w = top.SupportWeld;
        if (wr <= fp) {
            ReportOut(WeldMeets(w, wr, Ff) ? "= " + f_(wr) + " <_ " + weldsize_(w) + LU + " (OK)"
                                           : "= " + f_(wr) + " >> " + weldsize_(w) + LU + " (NG)");
        } else {
            ReportOut("= " + f_(wr) + LU);
            ReportOut("Use Full Penetration Weld.");
            ReportOut("");
            ReportOut(Phi() + "Rn = 2*Min[" + FiOmega1 +
                      " *0.6 * Min(tp*Fyp, tc*Fyc), 0.8*0.6 * tc*E] * Lw");
            ReportOut("= 2 *  Min(" + FiOmega1 + " * 0.6 * Min(" + f_(tp) + " *" + f_(top.Fy) +
                      ", " + f_(tc) + "*" + f_(Fyc) + "), 0.8 * 0.6 * " + f_(tc) + " *" + f_(Fexx) +
                      ") * " + f_(Lw));
            const float R =
                2 * Lw * Min(FiOmega1N * 0.6f * Min(tp * top.Fy, tc * Fyc), 0.48f * tc * Fexx);
            ReportOut(ForceVerdictNoSpace(R, Ff));
        }
        ReportOut("3Bottom plate weld:");
    }
    const float tp = bot.Thickness;
    ReportOut("");
    ReportOut("Required Fillet Weld Size = Ff/(2*" + FiOmega0_75 + " *0.4242*Fexx*2*b)");
    ReportOut("= " + f_(FfShown) + "/(2*" + FiOmega0_75 + " *0.4242 * " + f_(Fexx) + " * 2* " +
              f_(Lb) + ")");
    const float wr = Quotient(Ff, 4 * FilletStrength(1) * Lb);
    const float w = bot.SupportWeld;
    if (wr <= fp) {
        ReportOut(WeldMeets(w, wr, Ff)
                      ? "= " + f_(wr) + " <_ " + weldsize_(w) + " " + LU + "   (OK)"
                      : "= " + f_(wr) + " >> " + weldsize_(w) + " " + LU + "   (NG)");
    } else {
        ReportOut("= " + f_(wr) + " " + LU);
        ReportOut("Use Full Penetration Weld.");
        ReportOut("");
        ReportOut(Phi() + "Rn = 2*Min[" + FiOmega1 +
                  "  *0.6 * Min(tp*Fyp; 2*tc*Fyc); 0.8*0.6 * tp*Fexx] * Lw");
        ReportOut("= 2 *  Min(" + FiOmega1 + "   * 0.6 * Min(" + f_(tp) + " *" + f_(bot.Fy) +
                  "; 2*" + f_(tc) + "*" + f_(Fyc) + "); 0.8 * 0.6 * " + f_(tp) + " *" + f_(Fexx) +
                  ") * " + f_(Lb));
        const float R =
            2 * Lb * Min(FiOmega1N * 0.6f * Min(tp * bot.Fy, 2 * tc * Fyc), 0.48f * tp * Fexx);
        ReportOut(StrengthResultLine(R, Ff));
    }
}

/// One plate's weld to the column flange and, where the plate develops Ff,
/// the full penetration alternative.
void ReportColumnFlangeWeld(const PlateData& p, const FlangePlateJoint& j, float Ff, bool top) {
    const std::string& LU = LengthUnit;
    const float width = Min(p.Width, Column.BF);
    ReportOut(top ? "1Top Plate-to-Support Weld:" : "1Bottom Plate-to-Support Weld:");
    ReportOut(top ? "Required Fillet Weld Size = Ff/(" + FiOmega0_75 + " *1.5* 0.4242 *Fexx*b*2)"
                  : "Required Fillet Weld Size = Ff/(" + FiOmega0_75 + "*1.5 *0.4242*Fexx*b*2)");
    ReportOut(top ? "= " + f_(Ff) + "/(" + FiOmega0_75 + " * 1.5 * 0.4242  * " + f_(Fexx) + " * " +
                        f_(width) + " * 2) "
                  : "= " + f_(Ff) + "/(" + FiOmega0_75 + "*1.5*0.4242 * " + f_(Fexx) + " * " +
                        f_(width) + " * 2) ");
    const float wr = Quotient(Ff, 2 * width * 1.5f * FilletStrength(1));
    const float w = p.SupportWeld;
    ReportOut(WeldMeets(w, wr, Ff) ? "= " + f_(wr) + LU + " <_ " + weldsize_(w) + LU + " (OK)"
                                   : "= " + f_(wr) + LU + " >> " + weldsize_(w) + LU + " (NG)");
    const float rupture = FiOmega0_75N * p.Fu * p.Thickness * width;
    const float shown = top ? rupture : FiOmega0_9N * p.Thickness * Min(p.Fy, j.Fyc) * width;
    if (!Meets(shown, Ff)) return;
    // A complete joint penetration groove weld in tension is as strong as
    // the plate it joins: the lesser of the plate's yielding and rupture.
    const float R = Min(FiOmega0_9N * p.Fy, FiOmega0_75N * p.Fu) * p.Thickness * width;
    ReportOut(top ? "If using Full Penetration Weld: " : "If Using Full Penetration Weld ");
    ReportOut("Capacity = tp * Min(" + FiOmega0_9 + " * Fy, " + FiOmega0_75 +
              " * Fu) * Min(PL_Width, Column.BF)");
    ReportOut("= " + f_(p.Thickness) + " * Min(" + FiOmega0_9 + " * " + f_(p.Fy) + ", " +
              FiOmega0_75 + " * " + f_(p.Fu) + ") * Min(" + f_(p.Width) + " , " + f_(Column.BF) +
              ")");
    ReportOut(StrengthResultLine(R, Ff));
}

void ReportColumnFlangeWelds(const FlangePlateJoint& j, float Ff) {
    ReportColumnFlangeWeld(TopPlate, j, Ff, true);
    ReportOut("");
    ReportColumnFlangeWeld(BotPlate, j, Ff, false);
    if (!FlangePlatePR) {
        ReportOut("");
        ReportOut("Note: Kestrum does not check the moment versus");
        ReportOut("rotation behaviour of the connection.  If your");
        ReportOut("particular application requires this check,");
        ReportOut("you must do it outside the program.");
    }
}

} // namespace

void ReportFlangePlates() {
    MatchHssSides();
    const FlangePlateJoint j = FlangePlateJointOf();
    BeginReportHeading(SideBeamLabel + " - " + Beam.Name + " Moment Connection");
    ReportOut("2" + SideBeamLabel);
    if (FemaMode) {
        ReportFemaFlangePlates(j.Ff);
        return;
    }
    ReportFlangeForce(j);
    ReportPlateSizes(j);

    float Ff = j.Ff;
    if (TopPlate.BoltedOrWelded == "Bolted") {
        ReportBoltedFlangePlates(Ff);
        ReportOut("");
        ReportOut("");
    } else if (OnHssColumn()) {
        Ff = ReportWeldedOnHss(Ff);
        ReportOut("");
        ReportOut("");
    } else {
        Ff = ReportWeldedOnColumnFlange(Ff);
        ReportOut("");
    }
    AddReportHeading("  Plate to Support Weld");
    ReportOut("");
    if (OnHssColumn())
        ReportHssWallWelds(j, Ff);
    else
        ReportColumnFlangeWelds(j, Ff);

    ReportOut("");
    if (BatchMode) PrintSummaryForInterface("Flange Plates", "Moment");
}
