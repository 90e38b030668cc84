// The report sections of the gusset-to-beam weld: one gusset to its beam or
// base plate, and the gusset shared by a pair of V braces.
#include "brace/interfaces/gusset_to_beam_terms.h"
#include "brace/kernel/globals.h"
#include "brace/kernel/number_text.h"
#include "brace/kernel/report.h"
#include "brace/records/connectors.h"
#include "brace/records/gusset.h"
#include "brace/records/members.h"
#include "brace/windows/angles_and_plates.h"
#include "kernel/helpers.h"

#include <string>

namespace brace {

namespace {

void Sep1() {
    PrintReportLine(" ");
}
void Sep2() {
    PrintReportLine("  ");
}

/// The user's weld against the required, the minimum and the useful sizes;
/// any shortfall marks the closing verdict NG.
void TypedWeldChecks(float wreq, float wmin, float wmax, float weld) {
    bool ng = false;
    if (Meets(weld, wreq)) {
        PrintReportLine("= " + f_(wreq) + " <_ " + f_(weld) + LengthUnit + " (OK)");
    } else {
        PrintReportLine("= " + f_(wreq) + " >> " + f_(weld) + LengthUnit + " (NG)");
        ng = true;
    }
    Sep2();
    if (Meets(weld, wmin)) {
        PrintReportLine(" Minimum Weld size = " + f_(wmin) + " <_ " + f_(weld) + LengthUnit +
                        " (OK)");
    } else {
        PrintReportLine(" Minimum Weld size = " + f_(wmin) + " >> " + f_(weld) + LengthUnit +
                        " (NG)");
        ng = true;
    }
    Sep1();
    if (!Meets(wmax, wreq)) {
        PrintReportLine("Required Weld size exceeds maximum useful weld size. (NG)");
        ng = true;
    }
    Sep1();
    PrintReportLine("Weld Size = " + InchFraction(weld) + LengthUnit + (ng ? " (NG)" : " (OK)"));
    Sep1();
}

std::string ForceLine(float v, float l, const std::string& k, float moment, float h) {
    return "= ((" + f_(v) + "/" + f_(l) + " + " + k + "* " + f_(moment) + "/(" + f_(l) +
           " ^ 2))^2 + (" + f_(h) + "/" + f_(l) + ")^2)^0.5";
}

std::string SharedForceLine(float v, float l, const std::string& k, float moment, float h) {
    return "= ((" + f_(v) + "/" + f_(l) + "+" + k + "*" + f_(moment) + "/" + f_(l) + "^2)^2+(" +
           f_(h) + "/" + f_(l) + ")^2)^0.5";
}

} // namespace

void ReportWeldNotDesigned() {
    PrintReportLine("Gusset to beam weld not designed: no weld length. (NG)");
    Sep1();
}

void ReportGussetToBeamWeld(int m, const GussetBeamWeldTerms& k) {
    const GussetRecord& g = GussetData[m];
    const std::string connection = " Gusset to " + GussetSupportName + " Connection";
    AddReportHeading("  " + connection);
    PrintReportLine("2" + AnglesAndPlates().ComponentList.List(static_cast<int16_t>(m - 1)) +
                    connection);
    Sep2();
    if (!(k.L > 0) || !(k.Fexx > 0)) {
        ReportWeldNotDesigned();
        return;
    }
    PrintReportLine("Horizontal Force on Welds, Hb = " + f_(k.Hb) + " " + ForceUnit);
    Sep2();
    PrintReportLine("Vertical Force on Welds, Vb = " + f_(k.Vb) + " " + ForceUnit);
    Sep2();
    PrintReportLine("Moment on Welds, M = " + f_(g.Mb) + MomentUnit);
    Sep2();
    PrintReportLine("Weld Length on Each Side of Gusset Plate, L = " + f_(k.L) + LengthUnit);
    Sep2();
    PrintReportLine("Average Force on Welds per Unit Length = fraverage");
    PrintReportLine("= ((V/L+3M/(L^2))^2 + (H/L)^2)^0.5");
    PrintReportLine(ForceLine(k.Vb, k.L, "3", k.M, k.Hb));
    PrintReportLine("= " + f_(k.favg) + ForcePerLengthUnit);
    Sep2();
    if (k.M == 0) {
        PrintReportLine("fr = fraverage");
    } else {
        PrintReportLine("Max. Force on Welds per Unit Length = fr");
        PrintReportLine("= ((V/L+6M/(L^2))^2 + (H/L)^2)^0.5");
        PrintReportLine(ForceLine(k.Vb, k.L, "6", k.M, k.Hb));
        PrintReportLine("= " + f_(k.fpeak) + ForcePerLengthUnit);
    }
    Sep2();
    PrintReportLine("Maximum useful weld size = 0.7072 * Fu* t / Fexx");
    PrintReportLine("= 0.7072 * " + f_(k.Fu) + " * " + f_(k.t) + "/" + f_(k.Fexx));
    PrintReportLine("= " + f_(k.wmax) + LengthUnit);
    Sep2();
    PrintReportLine("Use Richard Factor, Rf = 1.25");
    Sep2();
    PrintReportLine("Required Weld Size, w = Max(Rf*f_avrg,f_peak)/(" + PhiUText +
                    "*0.6*1.41*Fexx) ");
    PrintReportLine("= " + f_(max(1.25f * k.favg, k.fpeak)) + "/(" + PhiUText + "*0.6*1.41* " +
                    f_(k.Fexx) + ") ");
    if (GussetBeamWeldSpecified[m] == -1) {
        TypedWeldChecks(k.wreq, k.wmin, k.wmax, g.BeamWeld);
        return;
    }
    PrintReportLine("= " + f_(k.wreq) + LengthUnit);
    Sep2();
    if (!Meets(k.wmax, k.wreq))
        PrintReportLine("Required Weld size exceeds maximum useful weld size. (NG)");
    else
        PrintReportLine("3Use " + InchFraction(k.wd) + LengthUnit + " Weld");
    Sep1();
}

float ReportSharedGussetWeld(int m, const SharedGussetWeldTerms& v, float& wreq) {
    AddReportHeading("   Gusset to Beam Connection");
    PrintReportLine(m == 5 ? "2Upper Gusset to Beam Connection"
                           : "2Lower Gusset to Beam Connection");
    Sep1();
    if (!(v.L > 0) || !(v.Fexx > 0)) {
        ReportWeldNotDesigned();
        wreq = 0;
        return 0;
    }
    const int r = m - 2;
    const GussetRecord& g = GussetData[m];
    const float tf = MemberSection[1].tf;
    const float strength = static_cast<float>(PhiU * 0.6 * 1.414 * v.Fexx);
    // The report judges the useful size by the tensile strengths.
    const float wmax =
        Quotient(PhiU * 0.6f * Min(g.Thickness * g.Fu, 2 * tf * member[1].Fu), strength);
    const float demand = max(1.25f * v.fav, v.f);
    wreq = Quotient(max(max(0.0f, 1.25f * v.fav), v.f), strength);
    PrintReportLine("Horizontal Force on Welds, H = " + f_(v.H) + " " + ForceUnit);
    PrintReportLine("Vertical Force on Welds, V = " + f_(v.V) + " " + ForceUnit);
    Sep2();
    // One brace pulls while the other pushes: their vertical forces turn the
    // gusset the same way, so the magnitudes add.
    PrintReportLine("Moment on Welds, M = |eLeft*VLeft + eRight*VRight|");
    PrintReportLine("= Abs(" + f_(v.eL) + " * " + f_(g.Vb) + " + " + f_(v.eR) + " * " +
                    f_(GussetData[r].Vb) + ")");
    PrintReportLine("= " + f_(v.M) + MomentUnit);
    Sep2();
    PrintReportLine("Length of Welds, L = " + f_(v.L) + LengthUnit);
    Sep2();
    PrintReportLine("Max. Force on Welds per Unit Length = f ");
    PrintReportLine("= ((V/L+6M/L^2)^2+(H/L)^2)^0.5");
    PrintReportLine(SharedForceLine(v.V, v.L, "6", v.M, v.H));
    PrintReportLine("= " + f_(v.f) + ForcePerLengthUnit);
    Sep2();
    // The average of the two ends' resultants, the moment taking from one
    // what it gives the other.
    PrintReportLine("Average Force on Welds per Unit Length = fraverage");
    PrintReportLine("= 0.5*(((V/L-6M/L^2)^2+(H/L)^2)^0.5+((V/L+6M/L^2)^2+(H/L)^2)^0.5)");
    PrintReportLine("= 0.5*(((" + f_(v.V) + "/" + f_(v.L) + "-6*" + f_(v.M) + "/" + f_(v.L) +
                    "^2)^2+(" + f_(v.H) + "/" + f_(v.L) + ")^2)^0.5+" +
                    SharedForceLine(v.V, v.L, "6", v.M, v.H).substr(2) + ")");
    PrintReportLine("= " + f_(v.fav) + ForcePerLengthUnit);
    Sep2();
    PrintReportLine("Maximum useful weld size = " + PhiUText + "*0.6 * Fu * t / (" + PhiUText +
                    "*0.6*1.414*Fexx)");
    PrintReportLine("= " + PhiUText + "*0.6 * Min(" + f_(g.Thickness) + " * " + f_(g.Fu) +
                    ", 2 * " + f_(tf) + " * " + f_(member[1].Fu) + ") / (" + PhiUText +
                    "*0.6*1.414 * " + f_(v.Fexx) + ")");
    PrintReportLine("= " + f_(wmax) + LengthUnit);
    Sep2();
    PrintReportLine("Use Richard Factor, Rf = 1.25");
    Sep2();
    if (GussetBeamWeldSpecified[m] == -1) {
        PrintReportLine("Required Weld Size, w = max(Rf *fav,f)/(" + PhiUText +
                        "*0.6*1.414*Fexx) ");
        PrintReportLine("= " + f_(demand) + "/(" + PhiUText + "*0.6*1.414* " + f_(v.Fexx) + ") ");
        TypedWeldChecks(wreq, v.wmin, wmax, g.BeamWeld);
        return wmax;
    }
    PrintReportLine("Required Weld Size, w = max(Rf *fav, f)/(" + PhiUText + "*0.6*1.414*Fexx) ");
    PrintReportLine("= " + f_(demand) + "/(" + PhiUText + "*0.6*1.414 * " + f_(v.Fexx) + ")");
    PrintReportLine("= " + f_(wreq) + LengthUnit);
    Sep2();
    if (!Meets(wmax, wreq)) {
        PrintReportLine("Required Weld size exceeds maximum useful weld size. (NG)");
    } else {
        PrintReportLine("Minimum Weld Size = " + InchFraction(v.wmin) + LengthUnit);
        Sep1();
        if (wreq < v.wmin) wreq = v.wmin;
        PrintReportLine("3Use " + InchFraction(wreq) + LengthUnit + " Weld");
    }
    Sep1();
    return wmax;
}

} // namespace brace
