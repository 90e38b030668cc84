#include "design/stiffeners/panel_zone.h"

#include "design/stiffeners/panel_zone_lines.h"
#include "design/stiffeners/panel_zone_rules.h"
#include "kernel/globals.h"
#include "kernel/helpers.h"
#include "kernel/number_text.h"
#include "kernel/report.h"
#include "records/connection_globals.h"
#include "records/design_side_state.h"
#include "records/globals.h"
#include "records/main_selections.h"

#include <cmath>

namespace {

/// The column's panel zone values every step reads.
struct PanelZone {
    float dc, tw, bcf, tcf, Fy, h, db, Pr, ts, L, clip, dm, Fyp, Py, Pc;
    bool high; ///< high seismic (anything but low)
};

PanelZone PanelZoneOfJoint() {
    PanelZone z{};
    z.dc = Column.d;
    z.tw = Column.tw;
    z.bcf = Column.BF;
    z.tcf = Column.tf;
    z.Fy = Column.Fy;
    z.h = Column.d - 2 * Column.k_Design;
    z.db = max(RBeam.d, LBeam.d);
    z.Pr = Column.p;
    z.ts = ColumnStiffeners.Thickness;
    z.L = ColumnStiffeners.Length;
    z.clip = Column.k_Detailing - Column.tf;
    z.dm = max(dmRight, dmLeft);
    z.Fyp = DoublerPlate.Fy;
    z.Py = Column.A * Column.Fy;
    z.Pc = Spec == "LRFD" ? z.Py : 0.6f * z.Py;
    z.high = SeismicLoading == "High";
    return z;
}

/// The panel zone's required shear (ColumnWebShear where it overrides the
/// computed one) without its sign.
float RequiredShearMagnitude() {
    const float vu = OverrideColumnWebShear != 0 ? ColumnWebShear : PanelZoneShear();
    return std::fabs(vu);
}

PanelZoneStrength StrengthOf(const PanelZone& z) {
    const PanelZoneCase kind = PanelZoneCaseOfJoint();
    const float phi = kind == PanelZoneCase::HighSeismicInelastic ? FiOmega0_75N : FiOmega0_9N;
    return PanelZoneStrengthOf(kind, phi, z.Pc, z.Pr, z.dc, z.tw, z.bcf, z.tcf, z.db, z.Fy);
}

float WebBuckling(const PanelZone& z, float Fy) {
    return WebBucklingThickness(z.h, Fy, z.high, z.dm, z.ts, z.dc, z.tcf);
}

float StrengthThickness(const PanelZone& z, float excess, float plates) {
    return max(Quotient(Quotient(excess, plates), FiOmega0_9N * 0.6f * z.Fyp * z.dc), 0.0f);
}

float ForceThickness(const PanelZone& z) {
    return UseExtendedDoublerPlate != 0 ? StiffenerForceThickness(z.Fyp, z.dc, z.clip) : 0;
}

/// Sizes the plates of a Design run (Vu against Rv, tb the web's buckling
/// thickness).
void SizeDoublers(const PanelZone& z, float vu, float Rv, float tb) {
    DoublerPlateData& d = DoublerPlate;
    // A web strong and stocky enough needs none.
    if (tb < z.tw && Meets(Rv, vu)) {
        d.Thickness = d.Thickness2 = d.PlateCount = 0;
        return;
    }
    // Each thickness the plates need.
    d.ExcessShear = max(vu - Rv, 0.0f);
    const float tstr = StrengthThickness(z, d.ExcessShear, 1);
    const float tfil = z.clip - FilletDetailRe(z.clip);
    const float tbd = WebBuckling(z, z.Fyp);
    const float tst = ForceThickness(z);
    // One plate up to 3/4 in. of strength, else two.
    const float tother = max(tfil, max(tbd, tst));
    if (tstr < tother) {
        d.Thickness = tother, d.Thickness2 = 0, d.PlateCount = 1;
    } else if (Meets(0.75f * BirInchN, tstr)) { // 3/4 in. (18.75 mm) is still one plate
        d.Thickness = tstr, d.Thickness2 = 0, d.PlateCount = 1;
    } else {
        d.Thickness = d.Thickness2 = max(tstr / 2, tother);
        d.PlateCount = 2;
    }
    // Standard sizes.
    d.Thickness = PlateThickness(ConvertInteger(d.Thickness, 16));
    if (d.Thickness2 != 0) d.Thickness2 = PlateThickness(ConvertInteger(d.Thickness2, 16));
    d.Width = ConvertInteger(z.dc - 2 * z.tcf, 16);
    // The groove weld's thickness.
    DoublerThicknessGroove = PlateThickness(max(max(tbd, tstr / d.PlateCount), tst));
}

/// The reduced beam section design of this report run has sized the panel
/// zone's plates and printed them: the column's own design then keeps them
/// as its floor, so that the report and the drawing carry one doubler.
bool ReducedBeamSectionDoublerStands() {
    return ReportOn != 0 && SeismicMode != 0 && RGreaterThan3 != 0 && PQ358RBS != 0 &&
           ConnectionTypeCode == kBeamToColumnFlange && (Framing == "IMF" || Framing == "SMF");
}

/// Each plate of `d` at least as thick as the plates of `other` and as many:
/// with a count that differs, each of the two plates takes the thicker of
/// the two designs' plates, since what a single plate is sized for (the
/// fillet detail among it) holds for each plate.
void KeepThickerDoublers(DoublerPlateData& d, const DoublerPlateData& other) {
    if (other.PlateCount <= 0 || other.Thickness <= 0) return;
    if (d.PlateCount <= 0 || d.Thickness <= 0) {
        d.Thickness = other.Thickness, d.Thickness2 = other.Thickness2;
        d.PlateCount = other.PlateCount;
    } else {
        const float t = max(d.Thickness, other.Thickness);
        d.PlateCount = max(d.PlateCount, other.PlateCount);
        d.Thickness = t;
        d.Thickness2 = d.PlateCount == 2 ? max(t, max(d.Thickness2, other.Thickness2)) : 0;
    }
    d.Width = ConvertInteger(Column.d - 2 * Column.tf, 16);
}

/// The vertical dimension at one beam by the stiffeners that meet it.
float SideLength(float dm, float ext, float ts) {
    const StiffenerData& st = ColumnStiffeners;
    const bool both = st.TensionRequired != 0 && st.CompressionRequired != 0;
    const bool one = (st.TensionRequired != 0) != (st.CompressionRequired != 0);
    const bool extended = UseExtendedDoublerPlate != 0;
    if (both) {
        if (!extended) return dm - 2 * ts;
        return BeamNearTopOfColumn != 0 ? dm + ext - ts / 2 : dm + 2 * ext + ts;
    }
    if (one) return extended ? dm + 2 * ext + ts / 2 : dm + ext - ts / 2;
    return dm + 2 * ext;
}

/// Lengths and offsets, in both modes.
void PlaceDoublers(const PanelZone& z) {
    DoublerPlateData& d = DoublerPlate;
    d.LengthRight = SideLength(dmRight, DoublerExtensionRight, z.ts);
    d.LengthLeft = SideLength(dmLeft, DoublerExtensionLeft, z.ts);
    PlaceDoublerPlates(dmRight + 2 * DoublerExtensionRight + z.ts,
                       dmLeft + 2 * DoublerExtensionLeft + z.ts);
    for (float* length : {&d.LengthRight, &d.LengthLeft})
        *length = ConvertInteger(std::floor(16 * *length) / 16, 16);
    d.LengthRight = d.LengthLeft = max(d.LengthRight, d.LengthLeft);
    DoublerOffsetRight = DoublerOffsetLeft = Min(DoublerOffsetRight, DoublerOffsetLeft);
    DoublerExtensionRight = DoublerExtensionLeft = max(DoublerExtensionRight, DoublerExtensionLeft);
}

// --- Report

void ReportRequiredShear(float& vu) {
    ReportOut("");
    ReportOut("Required Strength, Vu");
    const float raw = PanelZoneShear();
    if (SeismicLoading != "High") {
        ReportOut("= | PufLeft + PufRight - Vus |");
        ReportOut("= | " + f_(PufLeft) + " + " + f_(PufRight) + " - " + f_(Column.V) + " |");
    } else if (std::fabs(PufLeft) > 0 && std::fabs(PufRight) > 0) {
        ReportOut("= | 0.8*(PufLeft + PufRight) - Vus |");
        ReportOut("= | 0.8*(" + f_(PufLeft) + " + " + f_(PufRight) + ") - " + f_(Column.V) + " |");
    } else {
        ReportOut("= | Puf - Vus| ");
        ReportOut("= | " + f_(PufLeft + PufRight) + " - " + f_(Column.V) + " |");
    }
    ReportOut("= " + f_(std::fabs(raw)) + " " + ForceUnit);
    vu = std::fabs(raw);
    if (OverrideColumnWebShear != 0) {
        ReportOut("3Use Vu = " + f_(std::fabs(ColumnWebShear)) + " " + ForceUnit +
                  " (User Specified)");
        vu = std::fabs(ColumnWebShear);
    }
    ShowColumnWebShear(vu);
}

void ReportStrength(const PanelZone& z, const PanelZoneStrength& s, float vu) {
    ReportOut("");
    ReportOut("Column Web Shear Strength:");
    ReportOut("");
    ReportAxialStrength(z.Pc);
    ReportOut("");
    if (z.dc <= 0 || z.tw <= 0 || Column.A <= 0 || z.Fy <= 0)
        ReportOut("Column d, tw, A or Fy is 0: no shear strength (NG)");
    const std::string phiRv = TrimRight(PhiSymbol) + "Rv = ";
    const std::string factor =
        s.kind == PanelZoneCase::HighSeismicInelastic ? FiOmega0_75 : FiOmega0_9;
    if (s.kind == PanelZoneCase::Elastic) {
        ReportElasticPanelZoneStrength(s.above, factor, z.Fy, z.dc, z.tw, z.Pr, z.Pc);
    } else {
        const bool first = s.kind == PanelZoneCase::HighSeismicInelastic;
        ReportOut(s.above ? "Pr >> 0.75*Pc" : "Pr <_ 0.75*Pc");
        std::string formula = first ? "*0.6*Fy*dc*tw*(1 + 3*bf*tf^2/(db*dc*tw))"
                                    : " *0.6*Fy*dc*tw*(1 + 3*bcf*tcf^2/(db*dc*tw))";
        if (s.above) formula += "*(1.9 - 1.2*Pr/Pc)";
        ReportOut(phiRv + factor + formula);
        std::string numbers = "= " + factor + (first ? "*0.6* " : " *0.6* ") + f_(z.Fy) + "*" +
                              f_(z.dc) + "*" + f_(z.tw) + "*(1 + 3*" + f_(z.bcf) + "*" + f_(z.tcf) +
                              "^2/(" + f_(z.db) + "*" + f_(z.dc) + "*" + f_(z.tw) + "))";
        if (s.above) numbers += "* (1.9 - 1.2*" + f_(z.Pr) + "/" + f_(z.Pc) + ")";
        ReportOut(numbers);
        if (z.db <= 0) ReportOut("Beam depth db is 0 (NG)");
        if (first) {
            ReportOut("Inelastic deformations of the panel zone was considered");
            ReportOut("in frame stability analysis.");
        }
    }
    const bool strong = Meets(s.Rv, vu);
    ReportOut("= " + f_(s.Rv) + (strong ? " >_ " : " << ") + f_(vu) + " " + ForceUnit);
    ReportOut(strong ? "(Doubler Plate Not Required for Strength)"
                     : "(Doubler Plate Required for Strength)");
}

void ReportWebBuckling(const PanelZone& z, float tb) {
    ReportOut("");
    ReportOut("Shear Buckling of Web:");
    ReportOut("");
    if (z.high) {
        ReportOut("Thickness Required = Max([h*(Fy^0.5)/(2.24*E^0.5)];[(dm - ts + dc - 2 * tf) / "
                  "90])");
        ReportOut("= Max([" + f_(z.h) + " * (" + f_(z.Fy) + "^0.5)/(2.24*E^0.5)] ; [(" + f_(z.dm) +
                  " - " + f_(z.ts) + " + " + f_(z.dc) + " - 2*" + f_(z.tcf) + ")/90])");
    } else {
        ReportOut("Thickness Required = h*(Fy^0.5)/(2.24*E^0.5) = " + f_(z.h) + " * (" + f_(z.Fy) +
                  "^0.5)/(2.24*(" + f_(ElasticModulus) + ")^0.5)");
    }
    const bool stocky = tb <= z.tw;
    ReportOut("= " + f_(tb) + (stocky ? " <_ " : " >> ") + f_(z.tw) + " " + LengthUnit);
    ReportOut(stocky ? "(Doubler Plate Not Required for Shear Buckling)"
                     : "(Doubler Plate Required for Shear Buckling)");
}

/// The plates held in DoublerPlate against each requirement.
void ReportDoublers(const PanelZone& z, float vu, float Rv) {
    DoublerPlateData& d = DoublerPlate;
    const float t = d.Thickness;
    // A thickness typed without a count is checked as one plate.
    const float plates = d.PlateCount > 0 ? d.PlateCount : 1;
    d.ExcessShear = max(vu - Rv, 0.0f);
    const float tstr = StrengthThickness(z, d.ExcessShear, plates);
    ReportOut("");
    ReportOut("Doubler Plate Thickness = " + f_(t) + " " + LengthUnit);
    ReportOut("");
    ReportOut("Required for strength = Vudp/(Npl* " + FiOmega0_9 + " *0.6*Fy*dc)");
    ReportOut("= " + f_(d.ExcessShear) + " / (" + f_(plates) + "* " + FiOmega0_9 + "  * 0.6 * " +
              f_(z.Fyp) + " * " + f_(z.dc) + ")");
    ReportOut(ThicknessCheckLine(tstr, t));

    const float re = FilletDetailRe(z.clip);
    const float tfil = z.clip - re;
    ReportOut("");
    ReportOut("Required for fillet weld detail = k-tf-re");
    ReportOut("= " + f_(Column.k_Detailing) + " - " + f_(z.tcf) + " - " + f_(re) + " " +
              ThicknessCheckLine(tfil, t));

    const float tbd = WebBuckling(z, z.Fyp);
    ReportOut("");
    ReportPlateBuckling(z.high, z.dc, Column.k_Design, z.Fyp, z.dm, z.ts, z.tcf);
    ReportOut(ThicknessCheckLine(tbd, t));

    float tst = 0;
    if (UseExtendedDoublerPlate != 0) {
        tst = ForceThickness(z);
        ReportStiffenerForceLines(z.Fyp, z.L, z.clip, z.dc);
        ReportOut(ThicknessCheckLine(tst, t));
    }
    ReportOut("");
    DoublerThicknessGroove = PlateThickness(max(max(tbd, tstr), tst));
    ReportOut("3Doubler Plate Thickness excluding Fillet Weld Detail:");
    ReportOut("= " + f_(DoublerThicknessGroove) + " " + LengthUnit);
}

void ReportPanelZone(const PanelZone& z) {
    ReportOut("");
    ReportOut("1Column Panel Zone:");
    if (SeismicMode != 0) ReportMinimumPanelZoneThickness(z.tw, z.dc, z.tcf, false);
    float vu = 0;
    ReportRequiredShear(vu);
    const PanelZoneStrength s = StrengthOf(z);
    ReportStrength(z, s, vu);
    const float tb = WebBuckling(z, z.Fy);
    ReportWebBuckling(z, tb);

    // The doubler stays only where the web needs it or one was typed.
    DoublerPlateData& d = DoublerPlate;
    const bool webFails = !(tb <= z.tw && Meets(s.Rv, vu));
    const bool noPlate = max(d.Thickness, d.Thickness2) == 0;
    const bool designedPlate = ReducedBeamSectionDoublerStands();
    if (noPlate || (DesignMode != "Check" && !webFails && !designedPlate)) {
        d.Thickness = d.Thickness2 = d.PlateCount = 0;
        // A web that needs a doubler and has none is a failed check, not a
        // note: it must reach the NG count (and a batch run's verdict).
        if (webFails) ReportOut("No Doubler Plate Provided (NG)");
        return;
    }
    ReportDoublers(z, vu, s.Rv);
}

} // namespace

void DoublerPl() {
    DefaultColumnPlateMaterials();
    const PanelZone z = PanelZoneOfJoint();
    // Required shear, shown in the doubler page.
    const float vu = RequiredShearMagnitude();
    ShowColumnWebShear(vu);
    // Strength and buckling of the web.
    const PanelZoneStrength s = StrengthOf(z);
    const float tb = WebBuckling(z, z.Fy);
    // Plates, in Design mode.
    if (DesignMode != "Check") {
        const DoublerPlateData designed = DoublerPlate;
        SizeDoublers(z, vu, s.Rv, tb);
        if (ReducedBeamSectionDoublerStands()) KeepThickerDoublers(DoublerPlate, designed);
    }
    // Lengths and offsets in both modes.
    PlaceDoublers(z);
    if (ReportOn != 0) ReportPanelZone(z);
}

void PlaceDoublersAgain(float ts) {
    PanelZone z = PanelZoneOfJoint();
    z.ts = ts;
    PlaceDoublers(z);
}

void RaiseToColumnDoublers() {
    // A check run sizes nothing: the column design checks the plates as held.
    if (DesignMode == "Check") return;
    const DoublerPlateData designed = DoublerPlate;
    const float groove = DoublerThicknessGroove;
    const PanelZone z = PanelZoneOfJoint();
    SizeDoublers(z, RequiredShearMagnitude(), StrengthOf(z).Rv, WebBuckling(z, z.Fy));
    const DoublerPlateData column = DoublerPlate;
    DoublerPlate = designed;
    DoublerThicknessGroove = groove;
    KeepThickerDoublers(DoublerPlate, column);
}
