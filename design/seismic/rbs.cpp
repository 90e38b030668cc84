#include "design/seismic/rbs.h"

#include "design/seismic/beam_web_weld.h"
#include "design/seismic/rbs_parts.h"
#include "design/seismic/seismic_factors.h"
#include "design/seismic/seismic_globals.h"
#include "design/seismic/seismic_outside_calls.h"
#include "design/stiffeners/panel_zone.h"
#include "design/stiffeners/panel_zone_rules.h"
#include "design/stiffeners/rbs_panel_zone.h"
#include "kernel/design_sides.h"
#include "kernel/globals.h"
#include "kernel/helpers.h"
#include "kernel/number_text.h"
#include "model/draw_hook.h"
#include "records/connection_globals.h"
#include "records/globals.h"
#include "windows/kestrum_win.h"

#include <algorithm>
#include <cmath>
#include <string>

RbsBeamSide RbsSideOf(bool right) {
    RbsBeamSide s;
    s.right = right;
    if (right) {
        s.beam = &RBeam;
        s.a = &RRbsA, s.b = &RRbsB, s.c = &RRbsC, s.radius = &RRbsRadius;
        s.Ze = &RPlasticModulusAtHinge, s.Sh = &RHingeDistance, s.Mf = &RMf, s.Vu = &RVu;
        s.span = RClearSpan, s.loadAt = RGravityLoadDistance, s.gravityLoad = RGravityLoad;
    } else {
        s.beam = &LBeam;
        s.a = &LRbsA, s.b = &LRbsB, s.c = &LRbsC, s.radius = &LRbsRadius;
        s.Ze = &LPlasticModulusAtHinge, s.Sh = &LHingeDistance, s.Mf = &LMf, s.Vu = &LVu;
        s.span = LClearSpan, s.loadAt = LGravityLoadDistance, s.gravityLoad = LGravityLoad;
    }
    return s;
}

bool RbsBeamPresent(const MemberData& beam) {
    return beam.Name != "None" && !beam.Name.empty();
}

RbsForces RbsForcesOf(const RbsBeamSide& side, float a, float b, float c) {
    const MemberData& m = *side.beam;
    RbsForces f;
    const double L = side.span, x = side.loadAt, P = side.gravityLoad;
    const double Sh = a + b / 2.0;
    const double Lph = L - 2 * Sh;
    // A beam without a section or strength, or a span that leaves no length
    // between the two hinges, has no probable moment to carry: its results
    // stay 0 and the report shows the failing limit.
    if (m.d <= 0 || m.BF <= 0 || m.tf <= 0 || m.Fy <= 0 || L <= 0 || Lph <= 0) return f;
    f.valid = true;
    f.Ry = RyRtFactor(m.Material, "Ry");
    f.Cpr = static_cast<float>((m.Fy + m.Fu) / (2.0 * m.Fy));
    const double Ze = m.Zx - 2.0 * c * m.tf * (m.d - m.tf);
    const double Mpr = static_cast<double>(f.Cpr) * f.Ry * m.Fy * Ze;
    const double a1 = x - Sh, b1 = Lph - a1;
    const double VRBS = std::max((P * b1 + 2 * Mpr) / Lph, (P * a1 - 2 * Mpr) / Lph);
    f.Ze = static_cast<float>(Ze);
    f.Mpr = static_cast<float>(Mpr);
    f.Sh = static_cast<float>(Sh);
    f.Lph = static_cast<float>(Lph);
    f.a1 = static_cast<float>(a1);
    f.b1 = static_cast<float>(b1);
    f.VRBS = static_cast<float>(VRBS);
    f.Mf = static_cast<float>(Mpr + VRBS * Sh);
    const double Vgr = std::max(P * x / L, P * (L - x) / L);
    f.Vgr = static_cast<float>(Vgr);
    f.Vu = static_cast<float>(2 * Mpr / Lph + Vgr);
    return f;
}

std::string LoadBoxText(float value) {
    const std::string text = f_(value);
    return text.find_first_not_of("0123456789.") == std::string::npos ? text
                                                                      : PlainNumberText(value);
}

namespace {

/// Cuts one beam's flanges and stores its moments and shear.
void CutRbsBeam(const RbsBeamSide& side) {
    const MemberData& m = *side.beam;
    double a = 0.5 * m.BF, b = 1.1 * 0.65 * m.d, c = 0.25 * m.BF;
    *side.a = static_cast<float>(a);
    *side.b = static_cast<float>(b);
    *side.c = static_cast<float>(c);
    const RbsForces f = RbsForcesOf(side, *side.a, *side.b, *side.c);
    *side.Ze = f.Ze;
    *side.Sh = f.Sh;
    *side.Mf = f.Mf;
    *side.radius = 0;
    *side.Vu = 0;
    if (!f.valid) return;

    // One step towards a deeper, longer or nearer cut when the face moment
    // exceeds the expected plastic moment's share; each dimension keeps its
    // value where the step would leave its range.
    const double Mpe = static_cast<double>(f.Ry) * m.Fy * m.Zx;
    if (f.Mf > FiOmega0_9N * Mpe) {
        if (1.1 * c < 0.25 * m.BF) {
            c *= 1.1;
        } else if (b / 1.01 >= 0.65 * m.d) {
            b /= 1.01;
        } else if (a / 1.01 >= 0.5 * m.BF) {
            a /= 1.01;
        }
    }
    *side.a = static_cast<float>(a);
    *side.b = static_cast<float>(b);
    *side.c = static_cast<float>(c);
    *side.radius = static_cast<float>((4 * c * c + b * b) / (8 * c));

    const double L = side.span;
    const double between = L - 2 * (a + b / 2);
    *side.Vu = between > 0 ? static_cast<float>(2.0 * f.Mpr / between + f.Vgr) : 0;
    side.beam->V = *side.Vu;
}

/// Continuity plates of the beams' flange thickness when the column flange
/// is thinner than either limit: the flange bending one and bf / 6.
void RbsContinuityPlates(bool right, bool left) {
    float bbf = 0, tbf = 0, RyFyb = 0;
    for (const MemberData* m : {right ? &RBeam : nullptr, left ? &LBeam : nullptr}) {
        if (!m) continue;
        bbf = std::max(bbf, m->BF);
        tbf = std::max(tbf, m->tf);
        RyFyb = std::max(RyFyb, RyRtFactor(m->Material, "Ry") * m->Fy);
    }
    if (!right && !left) return;
    const float RyFyc = RyRtFactor(Column.Material, "Ry") * Column.Fy;
    const float required =
        0.4f * std::sqrt(std::max(0.0f, Quotient(1.8f * bbf * tbf * RyFyb, RyFyc)));
    // Either limit failing calls for plates; the plates may be left out only
    // when the flange meets both.
    if (Column.tf < required || Column.tf < bbf / 6) ColumnStiffeners.Thickness = tbf;
}

/// The panel zone term of one beam: its face moment over its flange centres.
float RbsPanelZoneTerm(float Mf, const MemberData& beam) {
    return Quotient(Mf, beam.d - beam.tf);
}

/// The doubler from the column web thickness that carries the face moments.
void RbsDoublerPlate(bool right, bool left) {
    float Ru = 0;
    if (right) Ru += RbsPanelZoneTerm(RMf, RBeam);
    if (left) Ru += RbsPanelZoneTerm(LMf, LBeam);
    const float Pu = Column.p;
    const float Py = (Spec == "ASD" ? 0.6f : 1.0f) * Column.Fy * Column.A;
    const float db = std::max(right ? RBeam.d : 0.0f, left ? LBeam.d : 0.0f);
    const PanelZoneCase kind = RbsPanelZoneCase();
    const float tw = Column.tw;
    const float step = FractionofinchN(1);
    // The strength grows with t only while its axial factor is positive (Pu
    // below 1.4 Py, or 1.583 Py with the deformation counted) and the column
    // has a web to thicken: otherwise no thickness carries the demand, the
    // doubler stays as it is and the panel zone report shows the shortfall.
    const PanelZoneStrength unit = PanelZoneStrengthOf(kind, FiOmega1N, Py, Pu, Column.d, 1,
                                                       Column.BF, Column.tf, db, Column.Fy);
    const bool grows = unit.Rv > 0 && step > 0 && Py > 0;
    float t = tw;
    if (grows) {
        t = tw - step;
        for (int i = 0; i < 100000; ++i) {
            t += step;
            const PanelZoneStrength s = PanelZoneStrengthOf(kind, FiOmega1N, Py, Pu, Column.d, t,
                                                            Column.BF, Column.tf, db, Column.Fy);
            if (s.Rv >= Ru) break;
        }
    }
    DoublerPlateData& dp = DoublerPlate;
    if (t > tw) dp.Thickness = Quotient((t - tw) * Column.Fy, dp.Fy);
    const float dz = db - ColumnStiffeners.Thickness;
    const float wz = Column.d - 2 * Column.tf;
    const float tmin = (dz + wz) / 90;
    if (dp.Thickness >= tmin) {
        if (dp.Thickness > 2 * tmin) {
            dp.Thickness /= 2;
            dp.Thickness2 = dp.Thickness;
            dp.PlateCount = 2;
        } else {
            dp.PlateCount = 1;
        }
    } else {
        dp.Thickness = tmin;
        dp.PlateCount = 1;
    }
    // A plate is ordered and drawn in a standard thickness: each is raised
    // to the next one, so that it still meets what it was sized for.
    dp.Thickness = PlateThickness(ConvertInteger(dp.Thickness, 16));
    if (dp.PlateCount == 2) dp.Thickness2 = dp.Thickness;
}

/// The report run's doubler also meets what the column's own panel zone
/// design, which the design run makes next, asks of it (the fillet weld
/// detail, buckling and strength at its resistance factor), so the plate
/// this report prints is the one the column design keeps and the drawing
/// shows. The flange forces are those of the beams at their face moments,
/// worked out silently; the beams' moments are left as they were.
void RbsDoublerCoversColumnDesign(bool right, bool left) {
    const float rightMoment = RBeam.M, leftMoment = LBeam.M;
    if (right) RBeam.M = RMf;
    if (left) LBeam.M = LMf;
    const int16_t reportOn = ReportOn;
    ReportOn = 0;
    SeismicPanelZoneFlangeForces();
    ReportOn = reportOn;
    RBeam.M = rightMoment, LBeam.M = leftMoment;
    RaiseToColumnDoublers();
}

/// The side's shear and moment into its beam record and the member panel,
/// and its moment connection as a direct welded one.
void StoreRbsSide(bool right) {
    MemberData& beam = right ? RBeam : LBeam;
    beam.V = right ? RVu : LVu;
    beam.M = right ? RMf : LMf;
    KestrumWinForm& main = KestrumWin();
    main.MemProp(right ? 10 : 5).SetText(LoadBoxText(Quotient(beam.V, ForceFactor)));
    main.MemProp(right ? 11 : 6).SetText(LoadBoxText(Quotient(beam.M, MomentUnitFactor)));
    (right ? RMomentType : LMomentType) = "Direct Welding";
    beam.MomentKind = "Direct Welding";
    (right ? RMomentCode : LMomentCode) = 1;
}

/// The bolted single plate web of an intermediate frame.
void RbsSinglePlateWeb(bool right) {
    MemberData& beam = right ? RBeam : LBeam;
    (right ? RShearType : LShearType) = "Single Plate";
    beam.ShearKind = "Single Plate";
    (right ? RShearCode : LShearCode) = 3;
    WebPlate = right ? RWebPlate : LWebPlate;
    Beam = beam;
    SeismicSinglePlateInOut(0);
    SeismicSinglePlateInOut(1);
}

/// The weld symbol of one side, drawn with that side alone active.
void PlaceRbsWebWeld(bool right) {
    RightSideActive = right ? -1 : 0;
    LeftSideActive = right ? 0 : -1;
    BeamWebToColumnWeld();
    WebWeldSymbolPlaced[right ? 0 : 1] = -1;
}

} // namespace

void RBS_Design_358() {
    if (Framing != "IMF" && Framing != "SMF") return;
    const bool right = RbsBeamPresent(RBeam);
    const bool left = RbsBeamPresent(LBeam);

    if (right) {
        RBeam.EndOffset = 0;
        CutRbsBeam(RbsSideOf(true));
    }
    if (left && LeftSideActive) {
        LBeam.EndOffset = 0;
        CutRbsBeam(RbsSideOf(false));
        SeismicColumnInOut(1);
    }

    // An empty plate material takes the column page's before its strength
    // sizes the doubler.
    if (TrimRight(DoublerPlate.Material).empty()) DefaultColumnPlateMaterials();
    RbsContinuityPlates(right, left);
    RbsDoublerPlate(right, left);
    if (ReportOn) RbsDoublerCoversColumnDesign(right, left);

    if (Framing == "IMF") {
        if (RightSideActive) Beam = RBeam;
        if (LeftSideActive) Beam = LBeam;
    }
    Draw();

    if (ReportOn) {
        RbsReport();
        SeismicDoublerPlateReport(RMf, LMf);
        Draw();
    }

    if (TrimRight(DoublerPlate.Material).empty()) DefaultColumnPlateMaterials();
    if (right || RightSideActive) {
        StoreRbsSide(true);
        if (Framing == "IMF") {
            RbsSinglePlateWeb(true);
        } else if (FramingSMF || FramingIMF) {
            if (right && !WebWeldSymbolPlaced[0])
                PlaceRbsWebWeld(true);
            else
                RightSideActive = 0;
            if (left)
                PlaceRbsWebWeld(false);
            else
                LeftSideActive = 0;
        }
    }
    if (LeftSideActive) {
        StoreRbsSide(false);
        if (Framing == "IMF")
            RbsSinglePlateWeb(false);
        else if (FramingSMF)
            PlaceRbsWebWeld(false);
    }

    Draw();
    const int16_t rightActive = RightSideActive, leftActive = LeftSideActive;
    if (left) {
        RightSideActive = 0;
        LeftSideActive = -1;
        BeamWebToColumnWeld();
    }
    if (right) {
        RightSideActive = -1;
        LeftSideActive = 0;
        BeamWebToColumnWeld();
    }
    RightSideActive = rightActive;
    LeftSideActive = leftActive;

    if (!ReportOn) SeismicCalculate();
}
