// The welded stiffened seat: a seat plate on a stiffener plate, or a tee whose
// flange is the seat, welded to the support with two vertical fillet welds,
// and the support wall's yield-line strength under it.
#include "design/shear/seat_checks.h"
#include "design/shear/seat_parts.h"
#include "design/shear/seat_wall.h"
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
#include <string>

namespace {

/// Rounds of the yield-line search at the most: it ends once the stiffener
/// spans the wall, a few hundred quarter inches on any column.
constexpr int kMaxYieldLineRounds = 4000;

/// The largest support weld the weld length search tries (1 in. or 25 mm):
/// a support too narrow for the weld of this size takes no stiffened seat.
float LargestSupportWeld() {
    return SeatDims().OneInch;
}

/// The flat width of the HSS face between its corners.
float HssFlatWidth() {
    return HssFaceWidth() - 3 * Column.tf;
}

/// A column web carrying a beam on this side only.
bool LoneBeamOnWeb() {
    return ConnectionTypeCode == kBeamToColumnWeb &&
           (!HasBeamSection(RBeam.Name) || !HasBeamSection(LBeam.Name));
}

/// Strength of the two welds of size w and length L with the load at e.
float WeldGroupStrength(float L, float e, float w) {
    return Quotient(2.4f * L * L * FiOmega0_75N * 0.4242f * Fexx * w,
                    std::sqrt(16 * e * e + L * L));
}

/// The weld length, in quarter inches (whole mm), at which welds of size w
/// carry V at e; 0 for a weld that carries nothing.
float WeldLengthFor(float w, float e) {
    const float K = std::pow(Quotient(2.4f * FiOmega0_75N * 0.4242f * Fexx * w, Beam.V), 2.0f);
    if (!(K > 0)) return 0;
    return ConvertInteger(std::sqrt((1 + std::sqrt(1 + 64 * K * e * e)) / (2 * K)), 4);
}

/// The stiffener thickness that develops welds of size w.
void DevelopWeld(float w, float& ts) {
    const float need = Quotient(1.414f * Fexx * w, Seat.Fu);
    if (need > ts) ts = ConvertInteger(need, 8);
}

/// The yield-line strength of the wall under a stiffener of length L.
float WallStrength(float L, float W) {
    Seat.StiffenerLength = L;
    const float k = yieldlinefactor(false);
    const float e = 0.8f * W;
    if (SeatOnHss()) {
        const float t2 = Column.tf * Column.tf;
        const float strength = Quotient(FiOmega0_9N * k * Column.Fy * L * t2, 3.2f * W);
        const float reduced = Quotient(ReducedWSF(HssFaceWidth(), L) * t2, W);
        return reduced > 0 ? Min(strength, reduced) : strength;
    }
    return Quotient(FiOmega0_9N * k * L * Column.tw * Column.tw * Column.Fy, 4 * e);
}

/// "... = a (>_ or <<) b unit  (OK)" for a size that must reach a limit.
std::string AtLeastLine(const std::string& head, float size, const std::string& atLeast,
                        const std::string& below, float limit) {
    const bool ok = Meets(size, limit);
    return head + f_(size) + (ok ? atLeast : below) + f_(limit) + " " + LengthUnit +
           SizeVerdict(ok);
}

/// "= required (<_ or >>) have unit  (OK)" of a thickness check.
std::string ThicknessLine(float required, float have) {
    const bool ok = Meets(have, required);
    return "= " + f_(required) + (ok ? " <_ " : " >> ") + f_(have) + " " + LengthUnit +
           SizeVerdict(ok);
}

/// The plate stiffener's width, thickness, welds, length and seat plate.
SeatOutcome SizePlateStiffener(const SeatSupport& sup, float c) {
    const SeatDimensions& D = SeatDims();
    const float V = Beam.V;
    const float Fyb = Beam.Fy;
    const float Fys = Seat.Fy;
    const float bf = Beam.BF;
    const int16_t code = ConnectionTypeCode;

    float N = RequiredBearingLength();
    if (Beam.EndOffset + N > 9 * D.OneInch) {
        const std::string text = "Beam bearing length (" + f_(N) + " " + LengthUnit +
                                 " ) required for web yielding or crippling is too long!";
        DesignMessage(text);
        return SeatOutcome::Failed(text);
    }
    const float W = max(ConvertInteger(c + N, 8), D.FourInch);
    Seat.SeatPlateWidth = Seat.StiffenerWidth = W;
    N = W - c;

    // Thickness for bearing, the beam web and the width-thickness limit.
    float ts = ConvertInteger(
        max(Quotient(V, FiOmega0_75N * 1.8f * Min(Fyb, Fys) * N), Quotient(Beam.tw * Fyb, Fys)), 8);
    const float slender = Quotient(W, 0.56f * std::sqrt(Quotient(ElasticModulus, Fys)));
    if (slender > ts) ts = ConvertInteger(slender, 8);

    // The longest weld the seat width and the support take.
    float available = Column.T;
    if (code == kBeamToColumnFlange)
        available = Column.BF;
    else if (SeatOnHss())
        available = HssFlatWidth();
    const float Lmax = Min(W / 0.2f, (available - ts) / 0.4f);

    // Weld size: from the minimum up until the weld length fits.
    const float wMin = MinimumWeld(sup.tSup, ts);
    float w = wMin;
    if (W >= 6 * D.OneInch && w < D.FiveSixteenths) w = D.FiveSixteenths;
    DevelopWeld(w, ts);
    const float e = 0.8f * W;
    const float wu = Quotient(sup.tEff * sup.Fu, 0.707f * Fexx);
    w = Min(w, wu);
    float L = 0;
    for (;;) {
        L = WeldLengthFor(w, e);
        if (L > 0 && L <= Lmax) break;
        w += D.Sixteenth;
        if (w > LargestSupportWeld()) {
            const std::string text = "No support weld up to " + f_(LargestSupportWeld()) + " " +
                                     LengthUnit + " is short enough for the support (" + f_(Lmax) +
                                     " " + LengthUnit + " at the most).";
            DesignMessage(text);
            return SeatOutcome::Failed(text);
        }
    }
    if (w > wu) DesignMessage("Effective support thickness cannot develop the required weld size!");
    w = max(w, wMin);
    Seat.SupportWeld = w;
    Seat.StiffenerLength = L;

    // Shear yielding of the stiffener, and the final weld's development.
    const float shear = Quotient(V, FiOmega1N * 0.6f * Fys * L);
    if (shear > ts) ts = ConvertInteger(shear, 8);
    DevelopWeld(w, ts);
    Seat.StiffenerThickness = ts;

    // Seat plate; on a web or an HSS no longer than the flat between the fillets.
    const float onSupport = SeatOnHss() ? HssFlatWidth() : Column.T;
    Seat.SeatPlateThickness = max(D.ThreeEighths, ConvertInteger(ts / 2, 8));
    Seat.SeatPlateLength = ConvertInteger(max(ts + 0.4f * L, bf), 4);
    if ((code == kBeamToColumnWeb || SeatOnHss()) && Seat.SeatPlateLength > onSupport)
        Seat.SeatPlateLength = max(ts + 0.4f * L, onSupport);

    // A wall that bends under the stiffener: lengthen it until the wall holds.
    if (SeatOnHss() || LoneBeamOnWeb()) {
        const float span = SeatOnHss() ? HssFlatWidth() : Column.T;
        L -= D.QuarterInch;
        for (int round = 0; round < kMaxYieldLineRounds; ++round) {
            L += D.QuarterInch;
            const float strength = WallStrength(L, W);
            if (!(0.4f * L + ts < span && !Meets(strength, V))) break;
        }
        Seat.StiffenerLength = L;
    }
    Seat.SeatPlateLength = ConvertInteger(max(0.4f * L + ts, bf), 4);
    if (code == kBeamToColumnWeb && Seat.SeatPlateLength > onSupport) {
        Seat.SeatPlateLength = max(ts + 0.4f * L, onSupport);
        if (Seat.SeatPlateLength > onSupport)
            DesignMessage("Seat plate does not fit in the column web.");
    }
    return SeatOutcome::Sized();
}

/// The tee that does what the plate stiffener sized above does.
SeatOutcome ChooseStiffenerTee(const SeatSupport& sup) {
    const SeatDimensions& D = SeatDims();
    const float W = Seat.SeatPlateWidth;
    const float ts = Seat.StiffenerThickness;
    const float L = Seat.StiffenerLength;
    const float w = Seat.SupportWeld;
    const float a = 0.75f * std::sqrt(Quotient(ElasticModulus, Seat.Fy));
    const float supportWeldLimit = Quotient(Column.Fu * sup.tEff, 0.707f * Fexx);
    Seat.StiffenerWidth = W;
    for (int16_t row = 1; row <= nTees; ++row) {
        const ShapeData& t = Tees[row];
        const float stemWeldLimit = Quotient(t.tw * Seat.Fu, 1.414f * Fexx);
        const bool fitsSupport = ConnectionTypeCode == kBeamToColumnWeb
                                     ? Meets(Column.d - 2 * Column.k_Design, t.BF - 0.25f)
                                     : Meets(Column.BF + 2 * w, t.BF);
        if (Meets(t.tw, ts) && Meets(t.d, L + t.tf) && Quotient(W, t.tw) <= a &&
            Meets(t.tf, D.ThreeEighths) && Meets(t.BF, 0.4f * (t.d - t.tf) + t.tw) &&
            Meets(t.BF, Beam.BF + 2 * Beam.tf) && Meets(Min(stemWeldLimit, supportWeldLimit), w) &&
            fitsSupport) {
            SeatListIndex = static_cast<int16_t>(row - 1);
            SeatStiffenerTee = t;
            Seat.StiffenerThickness = t.tw;
            Seat.StiffenerFlangeThickness = t.tf;
            Seat.StiffenerFlangeWidth = t.BF;
            Seat.StiffenerLength = t.d - t.tf;
            Seat.SeatPlateWidth = W;
            Seat.SeatPlateThickness = t.tf;
            Seat.SeatPlateLength = t.BF;
            return SeatOutcome::Sized();
        }
    }
    SeatStiffenerTee.Name = "????";
    return SeatOutcome::Failed("No tee of the table makes the seat and its stiffener.");
}

} // namespace
float RequiredBearingLength() {
    const float V = Beam.V;
    const WebCrippling longForm = CripplingForm(false);
    const float crippling = Quotient(V - longForm.X1 - longForm.X3, longForm.X2);
    // Web yielding with its resistance factor: the nominal strength alone
    // sized ASD seats too narrow for their own yielding check.
    const float yielding = Quotient(V, FiOmega1N * Beam.Fy * Beam.tw) - 2.5f * Beam.k_Design;
    float N = max(Beam.k_Detailing, max(crippling, yielding));
    if (Quotient(N, Beam.d) <= 0.2f) {
        const WebCrippling shortForm = CripplingForm(true);
        N = max(Beam.k_Detailing, max(Quotient(V - shortForm.X1, shortForm.X2), yielding));
    }
    return N;
}

void ReportStiffenedBeamWeb(float N, bool bolted) {
    const float tw = Beam.tw;
    const float tf = Beam.tf;
    const float d = Beam.d;
    const float k = Beam.k_Design;
    const float Fyb = Beam.Fy;
    if (bolted)
        BeginReportHeading("  Beam Check");
    else
        AddReportHeading("  Beam Check");
    ReportOut("1Beam Check:");
    ReportOut("");
    ReportOut("3Beam Web Yielding:");
    ReportOut("");
    const std::string open = bolted ? " * (" : " *(";
    ReportOut("Capacity = " + FiOmega1 + open + "N + 2.5*k)*tw*Fy ");
    ReportOut("= " + FiOmega1 + open + f_(N) + " + 2.5 * " + f_(k) + ") * " + f_(tw) + " * " +
              f_(Fyb));
    ReportOut(StrengthResultLine(FiOmega1N * (N + 2.5f * k) * tw * Fyb, Beam.V));

    if (bolted) {
        ReportOut("");
        ReportOut("3Beam Web Crippling:");
    } else {
        ReportOut("1Beam Web Crippling:");
    }
    ReportOut("");
    const WebCrippling c = CripplingFor(N);
    const std::string head =
        StrengthAdjective + "Strength = " + FiOmega0_75 + "*0.4*tw^2 * (E*Fy*tf/tw)^0.5";
    if (c.shortBearing)
        ReportOut(head + " *(1+(3*N/d)*(tw/tf)^1.5)");
    else
        ReportOut(head + (bolted ? " *" : "*") + "(1+(4*N/d -0.2)*(tw/tf)^1.5)");
    ReportOut("= " + FiOmega0_75 + "*0.4 * " + f_(tw) + "^2 * (" + f_(ElasticModulus) + " * " +
              f_(Fyb) + " * " + f_(tf) + " / " + f_(tw) + ")^0.5 ");
    if (c.shortBearing)
        ReportOut("* (1 + (3*" + f_(N) + "/ " + f_(d) + ") * (" + f_(tw) + " / " + f_(tf) +
                  ")^1.5)");
    else
        ReportOut("* (1 + (4*" + f_(N) + "/" + f_(d) + " -0.2) * (" + f_(tw) + " / " + f_(tf) +
                  ")^1.5)");
    ReportOut(StrengthResultLine(c.Strength(N), Beam.V));
}

void ReportStiffenerBearing(const std::string& heading, const std::string& title, float N, float ts,
                            bool bolted) {
    const float Fyb = Beam.Fy;
    const float Fys = Seat.Fy;
    BeginReportHeading(heading);
    ReportOut(title);
    ReportOut("");
    const float tBeam = Quotient(Beam.tw * Fyb, Fys);
    const bool thick = Meets(ts, tBeam);
    ReportOut("Thickness = " + f_(ts) + (thick ? " >_ (tw*Fyb/Fys) = " : " << (tw*Fyb/Fys) = ") +
              f_(tBeam) + " " + LengthUnit + SizeVerdict(thick));
    ReportOut("");
    const std::string gap = bolted ? "  " : " ";
    ReportOut(StrengthWord + " =" + gap + FiOmega0_75 + " * 1.8 * Min(Fyb, Fys) * N * t");
    ReportOut("=" + gap + FiOmega0_75 + " * 1.8 * Min(" + f_(Fyb) + "; " + f_(Fys) + ") * " +
              f_(N) + " * " + f_(ts));
    ReportOut(StrengthResultLine(FiOmega0_75N * 1.8f * Min(Fyb, Fys) * N * ts, Beam.V));
}

SeatOutcome DesignWeldedStiffenedSeat(const SeatSupport& sup, float c) {
    const SeatDimensions& D = SeatDims();
    SeatOutcome outcome = SizePlateStiffener(sup, c);
    if (!outcome.ok()) return outcome;
    if (Seat.StiffenerKind == "Tee") {
        outcome = ChooseStiffenerTee(sup);
        if (!outcome.ok()) return outcome;
    }
    const float tf = Beam.tf;
    Seat.BeamSideWeld = Min(MinimumWeld(tf, Seat.SeatPlateThickness), WeldAlongEdge(tf));
    DefaultTopAngle();
    Seat.TopAngleLength = ConvertInteger(Beam.BF - D.EdgeDistance, 8);
    TopAngleWelds(sup.tSup);
    return SeatOutcome::Sized();
}

void ReportWeldedStiffenedSeat(const SeatSupport& sup, float c) {
    const SeatDimensions& D = SeatDims();
    const std::string& LU = LengthUnit;
    const std::string phi = TrimRight(PhiSymbol);
    const float V = Beam.V;
    const float N = Seat.StiffenerWidth - c;
    const float L = Seat.StiffenerLength;
    const float ts = Seat.StiffenerThickness;
    const float w = Seat.SupportWeld;
    const float W = Seat.SeatPlateWidth;
    const float Fyb = Beam.Fy;
    const float Fys = Seat.Fy;
    const float Fus = Seat.Fu;
    const float tw = Beam.tw;
    const bool tee = Seat.StiffenerKind == "Tee";

    ReportOut("1^Connection Type: " + SeatKind);
    ReportOut("");
    const std::string topAngle =
        "Top Angle: " + ShownName(TopAngle.Name) + "X" + f_(Seat.TopAngleLength) + " " + LU;
    if (tee) {
        ReportOut("Seat/Stiffener: " + ShownName(SeatStiffenerTee.Name) + " X" +
                  f_(Seat.StiffenerWidth) + " " + LU);
    } else {
        ReportOut("Seat Plate: PL" + f_(Seat.SeatPlateLength) + " X " + f_(Seat.SeatPlateWidth) +
                  " X " + f_(Seat.SeatPlateThickness) + " " + LU);
        ReportOut("Stiffener: PL" + f_(L) + " X " + f_(Seat.StiffenerWidth) + " X " + f_(ts) + " " +
                  LU);
    }
    ReportOut(topAngle);
    ReportTopAngleThickness();
    ReportOut("");
    if (HssColumn) HSSColumnYieldlineCheck();

    ReportStiffenedBeamWeb(N, false);

    ReportStiffenerBearing(tee ? "  Bearing Stress on Tee Web" : "  Bearing Stress on Stiffener",
                           tee ? "1Bearing Stress on Tee Web:" : "1Bearing Stress on Stiffener:", N,
                           ts, false);
    ReportOut("");

    // The welds to the support.
    AddReportHeading(tee ? "  Tee to Support Weld" : "  Seat/Stiffener to Support Weld");
    ReportOut(tee ? "1Tee Stem to Support Weld:" : "1Seat/Stiffener to Support Weld:");
    ReportOut("");
    const float wMin = MinimumWeld(sup.tSup, ts);
    const bool aboveMin = Meets(w, wMin);
    ReportOut("Minimum Size = " + weldsize_(wMin) + (aboveMin ? " <_ " : " >> ") + weldsize_(w) +
              " " + LU + SizeVerdict(aboveMin));
    static const char* const kLimitedColumns[] = {"W12X40", "W14X43", "W310X60", "W360X64"};
    bool limitedColumn = false;
    for (const char* name : kLimitedColumns)
        limitedColumn = limitedColumn || Column.Name == name;
    if (ConnectionTypeCode == kBeamToColumnWeb && L >= 9 * D.OneInch && W <= D.FourInch &&
        limitedColumn && w > D.QuarterInch) {
        ReportOut("");
        ReportOut("For a " + Column.Name + " column and the calculated or specified");
        ReportOut("stiffener dimensions, the weld size is limited to " + ceyrekinch + " " + LU);
        ReportOut("which is less then the calculated or specified weld size. (NG)");
    }
    const float e = 0.8f * W;
    ReportOut("");
    ReportOut("Eccentricity, e = 0.8*W = " + f_(e) + " " + LU);
    ReportOut("");
    ReportOut(phi + "Rn = 2.4*(L^2)*" + FiOmega0_75 + " *0.4242" + "*Fexx*w/(16*e^2 + L^2)^0.5");
    ReportOut("= 2.4*(" + f_(L) + "^2)*" + FiOmega0_75 + " *0.4242" + "*" + f_(Fexx) + "*" + f_(w) +
              "/(16*" + f_(e) + "^2 + " + f_(L) + "^2)^0.5");
    ReportOut(StrengthResultLine(WeldGroupStrength(L, e, w), V));
    ReportOut("");

    if (LoneBeamOnWeb()) {
        AddReportHeading("  Column Web Strength");
        ReportOut("1Column Web Strength:");
        const float k = yieldlinefactor(true);
        ReportOut("Yield line factor, k = " + f_(k));
        ReportOut(phi + "Rn = " + FiOmega0_9 + "  *k*L*(tw^2)*Fy/(4*e)");
        ReportOut("= " + FiOmega0_9 + "  *" + f_(k) + "*" + f_(L) + "*(" + f_(Column.tw) + "^2)*" +
                  f_(Column.Fy) + "/(4*" + f_(e) + ")");
        ReportOut(StrengthResultLine(
            Quotient(FiOmega0_9N * k * L * Column.tw * Column.tw * Column.Fy, 4 * e), V));
    }

    // Sizes of the seat, the stiffener and the support.
    const float spread = 0.4f * L + ts;
    const float least = max(spread, Beam.BF);
    AddReportHeading(tee ? "  Check Tee Size" : "  Check Seat and Stiffener Sizes");
    ReportOut(tee ? "1Check Tee Size:" : "1Check Seat and Stiffener Sizes:");
    ReportOut("");
    ReportOut(AtLeastLine(tee ? "Flange Width = " : "Seat Plate Length = ", Seat.SeatPlateLength,
                          " >_ Max(0.4*L+t; bf) = ", " << Max(0.4*L+t; bf) = ", least));
    ReportOut("");
    float support = 0;
    std::string supportHead;
    if (ConnectionTypeCode == kBeamToColumnFlange || ConnectionTypeCode == kBeamToHssColumn) {
        support = Column.BF;
        supportHead = "Column_bf = ";
    } else if (ConnectionTypeCode == kBeamToColumnWeb) {
        support = Column.T;
        supportHead = "Column_T = ";
    }
    if (!supportHead.empty())
        ReportOut(AtLeastLine(supportHead, support, " >_ 0.4*L+t = ", " << 0.4*L+t = ", spread));
    float a = 0;
    if (tee) {
        ReportOut("");
        ReportOut("3Stem Width/Thickness Ratio:");
        a = 0.75f * std::sqrt(Quotient(ElasticModulus, Fys));
        ReportOut("");
        ReportOut("Maximum Allowed = 0.75*" + std::string("E") + "^0.5/(Fy)^0.5 = " + f_(a));
    } else {
        ReportOut("");
        ReportOut(AtLeastLine("Seat Plate Width = ", W, " >_ 0.2*L = ", " << 0.2*L = ", 0.2f * L));
        ReportOut("");
        ReportOut("3Shear Yielding of Stiffener:");
        ReportOut("");
        ReportOut(phi + "Rn = " + FiOmega1 + "  *0.6*L*ts*Fy");
        ReportOut("= " + FiOmega1 + "  *0.6*" + f_(L) + "*" + f_(ts) + "*" + f_(Fys));
        ReportOut(StrengthResultLine(FiOmega1N * 0.6f * L * ts * Fys, V));
        ReportOut("");
        ReportOut("3Stiffener Width/Thickness Ratio:");
        a = 0.56f * std::sqrt(Quotient(ElasticModulus, Fys));
        ReportOut("");
        ReportOut("Maximum Allowed = 0.56 * (E / Fy) ^ 0.5 = " + f_(a));
    }
    ReportOut("");
    const float ratio = Quotient(Seat.StiffenerWidth, ts);
    const bool stocky = Meets(a, ratio);
    ReportOut("Width/Thickness = " + f_(Seat.StiffenerWidth) + " / " + f_(ts) + " = " + f_(ratio) +
              (stocky ? " <_ " : " >> ") + f_(a) + (stocky ? " (OK)" : " (NG)"));

    // Thicknesses for the weld and the beam web.
    ReportOut("");
    ReportOut("3Stiffener Thickness to Develop Weld Strength:");
    ReportOut("");
    ReportOut("tReq.= 1.414*w*Fexx/Fu");
    ReportOut("= 1.414*" + f_(w) + " * " + f_(Fexx) + "/ " + f_(Fus));
    ReportOut(ThicknessLine(Quotient(1.414f * w * Fexx, Fus), ts));
    ReportOut("");
    ReportOut("3Stiffener Thickness v.s. Beam Web Thickness:");
    ReportOut("");
    ReportOut("tReq.= Fyw*tw/Fys");
    ReportOut("= " + f_(Fyb) + "*" + f_(tw) + "/" + f_(Fys));
    ReportOut(ThicknessLine(Quotient(tw * Fyb, Fys), ts));
    ReportOut("");
    ReportOut("3Seat Pl./Tee Fl. Thickness to Develop Weld Strength:");
    ReportOut("");
    ReportOut("tReq.= 0.707*w*Fexx/Fu");
    ReportOut("= 0.707 * " + f_(w) + " * " + f_(Fexx) + "/ " + f_(Fus));
    ReportOut(ThicknessLine(Quotient(0.707f * w * Fexx, Fus), Seat.SeatPlateThickness));

    // The weld the support can develop.
    const float wu = Quotient(sup.Fu * sup.tEff, 0.707f * Fexx);
    ReportOut("");
    ReportOut("3Useful Weld Size Based on Effective Support Thick.:");
    ReportOut("");
    ReportOut("wu = Fu * t_eff / (0.707" + std::string(" * Fexx)"));
    ReportOut("= " + f_(sup.Fu) + " * " + f_(sup.tEff) + " / (0.707 * " + f_(Fexx) + ")");
    if (Meets(wu, w)) {
        ReportOut("= " + f_(wu) + " >_ " + f_(w) + " " + LU + "  (OK)");
    } else {
        ReportOut("= " + f_(wu) + " << " + f_(w) + " " + LU);
        ReportOut("");
        ReportOut("3Weld " + StrengthWord + " Using wu  ");
        ReportOut("");
        ReportOut("Eccentricity, e = 0.8*W = " + f_(e) + " " + LU);
        ReportOut("");
        ReportOut(phi + "Rn = 2.4*(L^2)*" + FiOmega0_75 + " *0.4242" +
                  "*Fexx*wu/(16*e^2 + L^2)^0.5");
        ReportOut("= 2.4*(" + f_(L) + "^2)*" + FiOmega0_75 + " *0.4242" + "*" + f_(Fexx) + "*" +
                  f_(wu) + "/(16*" + f_(e) + "^2 + " + f_(L) + "^2)^0.5");
        ReportOut(StrengthResultLine(WeldGroupStrength(L, e, wu), V));
    }
    ReportOut("");
}
