#include "design/stiffeners/hss_side_walls.h"

#include "design/stiffeners/panel_zone_rules.h"
#include "kernel/globals.h"
#include "kernel/helpers.h"
#include "kernel/messages.h"
#include "kernel/number_text.h"
#include "kernel/report.h"
#include "records/connection_globals.h"
#include "records/design_side_state.h"
#include "records/globals.h"
#include "records/main_selections.h"

#include <cmath>

namespace {

/// The HSS column's wall values every step reads.
struct SideWalls {
    float dc, tw, tf, bf, Fy, Tc, db, Pu, dm, ts, Fydp, Py;
    bool high;       ///< high seismic (anything but low)
    bool hingeFrame; ///< high seismic with framing other than "OMF"
};

SideWalls SideWallsOfJoint() {
    SideWalls w{};
    w.dc = Column.d;
    w.tw = Column.tw;
    w.tf = Column.tf;
    w.bf = Column.BF;
    w.Fy = Column.Fy;
    w.Tc = Column.d - 2 * Column.k_Design;
    w.db = max(RBeam.d, LBeam.d);
    w.Pu = Column.p;
    w.dm = max(dmRight, dmLeft);
    w.ts = ColumnStiffeners.Thickness;
    w.Fydp = DoublerPlate.Fy;
    w.Py = Column.A * Column.Fy;
    w.high = SeismicLoading == "High";
    w.hingeFrame = PanelZoneCaseOfJoint() == PanelZoneCase::HighSeismicInelastic;
    return w;
}

float RequiredShear() {
    return OverrideColumnWebShear != 0 ? ColumnWebShear : PanelZoneShear();
}

/// The strength of one wall. The high seismic frames use FiOmega0_75N in
/// the sizing and the report alike, so that an ASD report does not pass a
/// wall the sizing reinforced.
PanelZoneStrength WallStrength(const SideWalls& w) {
    const PanelZoneCase kind = PanelZoneCaseOfJoint();
    const float phi = kind == PanelZoneCase::HighSeismicInelastic ? FiOmega0_75N : FiOmega0_9N;
    return PanelZoneStrengthOf(kind, phi, w.Py, w.Pu, w.dc, w.tw, w.bf, w.tf, w.db, w.Fy);
}

float BucklingThickness(const SideWalls& w, float Fy) {
    return WebBucklingThickness(w.Tc, Fy, w.high, w.dm, w.ts, w.dc, w.tf);
}

void SizeWallPlates(const SideWalls& w, float vu, float Rv, float treq) {
    DoublerPlateData& d = DoublerPlate;
    // Walls strong and stocky enough.
    if (treq < w.tw && Meets(Rv, vu / 2)) {
        d.Thickness = d.Thickness2 = 0;
        return;
    }
    // The plates.
    d.ExcessShear = max(vu / 2 - Rv, 0.0f);
    const float tstr = max(Quotient(d.ExcessShear, FiOmega0_9N * 0.6f * w.Fydp * w.dc), 0.0f);
    const float r = Column.k_Detailing - w.tf;
    const float tfil = r - HssFilletDetailRe(r);
    const float tmin = max(tfil, BucklingThickness(w, w.Fydp));
    if (tstr < tmin) {
        d.Thickness = tmin, d.Thickness2 = 0, d.PlateCount = 1;
    } else if (tstr <= 0.75f * BirInchN) {
        d.Thickness = tstr, d.Thickness2 = 0, d.PlateCount = 1;
    } else {
        d.Thickness = d.Thickness2 = max(tstr / 2, tmin);
        d.PlateCount = 2;
    }
    d.Thickness = ConvertInteger(d.Thickness, 16);
    d.Thickness2 = ConvertInteger(d.Thickness2, 16);
    d.Width = std::floor(16 * (w.dc - 2 * w.tf)) / 16;
}

/// Vertical dimensions and offsets, in both modes.
void PlaceWallPlates() {
    DoublerPlateData& d = DoublerPlate;
    d.LengthRight = dmRight + 2 * DoublerExtensionRight;
    d.LengthLeft = dmLeft + 2 * DoublerExtensionLeft;
    PlaceDoublerPlates(d.LengthRight, d.LengthLeft);
    d.LengthRight = ConvertInteger(d.LengthRight, 16);
    d.LengthLeft = ConvertInteger(d.LengthLeft, 16);
}

// --- Report

float ReportHssPanelZoneShear() {
    ReportOut("");
    ReportOut("3HSS Column Panel Zone Shear:");
    ReportOut("");
    ReportOut("Required Strength, Vu");
    if (SeismicLoading != "High") {
        ReportOut("= PufLeft + PufRight - Vus");
        ReportOut("= " + f_(PufLeft) + " + " + f_(PufRight) + " - " + f_(Column.V));
    } else if (std::fabs(PufLeft) > 0 && std::fabs(PufRight) > 0) {
        ReportOut("= 0.8*(PufLeft + PufRight) - Vus");
        ReportOut("= 0.8*(" + f_(PufLeft) + " + " + f_(PufRight) + ") - " + f_(Column.V));
    } else {
        ReportOut("= Puf - Vus");
        ReportOut("= " + f_(PufLeft + PufRight) + " - " + f_(Column.V));
    }
    float vu = PanelZoneShear();
    ReportOut("= " + f_(vu) + " " + ForceUnit);
    if (OverrideColumnWebShear != 0) {
        ReportOut("3Use Vu = " + f_(ColumnWebShear) + "  " + ForceUnit + " (User Specified)");
        vu = ColumnWebShear;
    }
    return vu;
}

void ReportSideWallStrength(const SideWalls& w, const PanelZoneStrength& s) {
    ReportOut("");
    ReportOut("HSS Side Wall Shear Strength:");
    ReportOut("");
    ReportOut("Py = A * Fy = " + f_(Column.A) + " * " + f_(w.Fy) + " = " + f_(w.Py) + " " +
              ForceUnit);
    ReportOut("");
    if (w.dc <= 0 || w.tw <= 0 || Column.A <= 0 || w.Fy <= 0)
        ReportOut("Column d, t, A or Fy is 0: no shear strength (NG)");
    const std::string phiRv = TrimRight(PhiSymbol) + "Rv = ";
    if (s.kind == PanelZoneCase::Elastic) {
        ReportOut(s.above ? "Pu >> 0.4*Py" : "Pu <_ 0.4*Py");
        ReportOut(phiRv + FiOmega0_9 + (s.above ? " *0.6*Fy*d*tw*(1.4 - Pu/Py)" : " *0.6*Fy*d*tw"));
        std::string numbers =
            "= " + FiOmega0_9 + "  * 0.6 * " + f_(w.Fy) + " * " + f_(w.dc) + " * " + f_(w.tw);
        if (s.above) numbers += " * (1.4 - " + f_(w.Pu) + " / " + f_(w.Py) + ")";
        ReportOut(numbers);
    } else {
        const bool hinge = s.kind == PanelZoneCase::HighSeismicInelastic;
        if (hinge && InelasticPanelZone == 0) {
            ReportOut("Inelastic deformations of the panel zone must");
            ReportOut("be included in the analysis of the stability");
            ReportOut("of the SMF and IMF with high seismic loads.");
            ReportOut("User has not specified this to be the case.");
        }
        ReportOut(s.above ? "Pu >> 0.75*Py" : "Pu <_ 0.75*Py");
        const std::string factor = hinge ? FiOmega0_75 : FiOmega0_9 + " ";
        std::string formula = hinge ? "*0.6*Fu*dc*tw*(1 + 3*bf*tf^2/(db*dc*tw))"
                                    : "*0.6*Fy*dc*tw*(1 + 3*bf*tf^2/(db*dc*tw))";
        if (s.above) formula += "*(1.9 - 1.2*Pu/Py)";
        ReportOut(phiRv + factor + formula);
        std::string numbers = "= " + factor + "*0.6* " + f_(w.Fy) + "*" + f_(w.dc) + "*" +
                              f_(w.tw) + "*(1 + 3*" + f_(w.bf) + "*" + f_(w.tf) + "^2/(" +
                              f_(w.db) + "*" + f_(w.dc) + "*" + f_(w.tw) + "))";
        if (s.above) numbers += "* (1.9 - 1.2*" + f_(w.Pu) + "/" + f_(w.Py) + ")";
        ReportOut(numbers);
    }
    ReportOut("= " + f_(s.Rv) + " " + ForceUnit);
}

void ReportBuckling(const SideWalls& w, float treq) {
    ReportOut("");
    ReportOut("Shear Buckling of HSS Side Wall:");
    ReportOut("");
    const std::string root =
        f_(w.Tc) + " * (" + f_(w.Fy) + "^0.5)/(2.24*(" + f_(ElasticModulus) + ")^0.5)";
    if (w.high) {
        ReportOut("Thickness Required = Max([Tc*(Fy^0.5)/(2.24*E^0.5)];[(dm - ts + dc - 2 * tf) / "
                  "90])");
        ReportOut("= Max([" + root + " ; [(" + f_(w.dm) + " - " + f_(w.ts) + " + " + f_(w.dc) +
                  " - 2*" + f_(w.tf) + ")/90])");
    } else {
        ReportOut("Thickness Required = Tc*(Fy^0.5)/(2.24*E^0.5) = " + root);
    }
    if (treq <= w.tw) {
        ReportOut("= " + f_(treq) + " <_ " + f_(w.tw) + " " + LengthUnit + " (OK)");
    } else {
        ReportOut("= " + f_(treq) + " >> " + f_(w.tw) + " " + LengthUnit + " (NG)");
        ReportOut("(Reinforcement Required for Shear Buckling)");
    }
}

void ReportSideWalls() {
    const SideWalls w = SideWallsOfJoint();
    const float vu = ReportHssPanelZoneShear();
    const PanelZoneStrength s = WallStrength(w);
    ReportSideWallStrength(w, s);
    // R6. Both walls against the whole shear.
    const float both = 2 * s.Rv;
    const std::string label = " 2*" + TrimRight(PhiSymbol) + "Rv = " + f_(both);
    if (Meets(both, vu)) {
        ReportOut(label + " >_ " + f_(vu) + " " + ForceUnit + " (OK)");
    } else {
        ReportOut(label + " << " + f_(vu) + " " + ForceUnit + " (NG)");
        ReportOut("(Reinforcement Required for Strength)(NG)");
    }
    const float treq = BucklingThickness(w, w.Fy);
    ReportBuckling(w, treq);
    // R8. The verdict; plates the walls do not need go.
    ReportOut("");
    if (treq <= w.tw && Meets(both, vu)) {
        DoublerPlate.Thickness = DoublerPlate.Thickness2 = DoublerPlate.PlateCount = 0;
        ReportOut("3HSS Side Wall Reinforcement Not Required (OK)");
    } else {
        ReportOut("3HSS Side Wall Reinforcement Required (NG)");
    }
    ReportOut("");
}

} // namespace

void HSS_Side_Wall_Shear() {
    DefaultColumnPlateMaterials();
    if (DesignMode != "Check") {
        const SideWalls w = SideWallsOfJoint();
        // Required shear, kept with its sign.
        const float vu = RequiredShear();
        ShowColumnWebShear(vu);
        // Strength of one wall, the warning, buckling.
        const PanelZoneStrength s = WallStrength(w);
        if (w.hingeFrame && InelasticPanelZone == 0)
            DesignMessage("Inelastic deformations of the panel zone must be included in the "
                          "analysis of the stability of the frame.  You have not specified this "
                          "to be the case.");
        SizeWallPlates(w, vu, s.Rv, BucklingThickness(w, w.Fy));
    }
    PlaceWallPlates();
    if (ReportOn != 0) ReportSideWalls();
}
