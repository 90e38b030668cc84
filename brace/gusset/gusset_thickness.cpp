// The gusset thickness design: the W-brace trial loop, the lapped way's weld
// passes and Whitmore trials, rounding and the shared plates, and the frame
// of the report section.
#include "brace/gusset/gusset_thickness.h"

#include "brace/gusset/gusset_checks.h"
#include "brace/gusset/gusset_geometry.h"
#include "brace/gusset/gusset_limit_states.h"
#include "brace/gusset/interface_hooks.h"
#include "brace/gusset/whitmore.h"
#include "brace/kernel/bearing.h"
#include "brace/kernel/globals.h"
#include "brace/kernel/local_checks.h"
#include "brace/kernel/number_text.h"
#include "brace/kernel/report.h"
#include "brace/records/bolt_record.h"
#include "brace/records/connectors.h"
#include "brace/records/electrode.h"
#include "brace/records/file_rows.h"
#include "brace/records/gusset.h"
#include "brace/records/gusset_state.h"
#include "brace/records/members.h"
#include "brace/windows/angles_and_plates.h"
#include "kernel/globals.h"
#include "kernel/helpers.h"
#include "kernel/number_text.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <variant>

namespace brace {

namespace {
namespace thickness_design {

constexpr float kRoot2 = 1.41421356f;

void Line(std::string text) {
    PrintReportLine(std::move(text));
}

/// The gusset across the beam (V braces) and the one on the same column side.
int AcrossPartner(int m) {
    return m <= 4 ? m + 2 : m - 2;
}
int ColumnPartner(int m) {
    return (m == 3 || m == 5) ? m + 1 : m - 1;
}

/// The tagged flag of the detail editor's design mode: a Boolean, or a
/// number from an older file.
bool DesignEdited(int m) {
    const auto* flag = std::get_if<platform::VariantBoolean>(&DesignEditFlag[m].value);
    return flag ? flag->value : ConnectorForceValue(DesignEditFlag[m]) != 0;
}

bool Specified(int m) {
    return GussetThicknessSpecified[m] != 0 || DesignEdited(m);
}

bool KVGusset(int m) {
    return (SharedColumnGusset[m] && (m == 4 || m == 6)) ||
           (JointConfiguration == 1 && (m == 5 || m == 6));
}

float Stored(int m) {
    return GussetData[m].Thickness;
}

float Positive(float v) {
    return v > 0 ? v : 0.0f;
}

/// How far a thickness search may run: from t in steps up to past the
/// largest plate, a few steps to spare; a step that is no step runs once.
int TrialBound(float t, float step) {
    if (!(step > 0)) return 1;
    const float from = std::isfinite(t) ? std::min(t, 0.0f) : 0.0f;
    return static_cast<int>(std::ceil((FourInchN - from) / step)) + 4;
}

/// The weld of the gusset to the beam at one trial thickness.
struct BeamWeldState {
    bool applies = false; ///< the weld's size depends on the gusset thickness
    float t0 = 0;         ///< the thickness the weld design saw
    float wuse = 0;       ///< the largest weld size t0 develops
    float wreq = 0;       ///< the required weld size
};

/// The weld steps of both ways: the required size from the interface
/// forces of the governing case, then the support's weld design. A gusset
/// not welded to a beam or base plate (or without the hook) sets nothing.
BeamWeldState BeamWeld(int m, float t, bool lapped) {
    BeamWeldState w;
    const int b = SideBeam(m);
    // A V joint's gussets are welded to the beam whatever the beam's own
    // connection to a column.
    const bool welded = JointConfiguration == 1 || BeamConnectionType[m] == "Direct Welding";
    if (IsEmptySlot(b) || !welded || !WeldedToBasePlate[m]) return w;
    const InterfaceForcesRecord& tension = InterfaceForces[m][kTensionCase];
    const InterfaceForcesRecord& compression = InterfaceForces[m][kCompressionCase];
    const InterfaceForcesRecord& f =
        std::hypot(compression.Hb, compression.Vb) > std::hypot(tension.Hb, tension.Vb)
            ? compression
            : tension;
    const GussetRecord& g = GussetData[m];
    const double L =
        g.BeamSide - std::fabs(BeamClipExtension[b] + BeamEndSetback[b] - g.ColumnSetback);
    const double fh = std::fabs(Ratio(f.Hb, L)), fv = std::fabs(Ratio(f.Vb, L));
    const double fb = std::fabs(Ratio(6.0 * f.Mb, L * L));
    const double fp = std::hypot(fb + fv, fh), fa = std::hypot(fv, fh);
    const double unit = static_cast<double>(ElectrodeStrength) * PhiU * 0.6 * kRoot2;
    w.wreq = Finite(Ratio(lapped ? std::max(1.25 * fa, fp) : 1.25 * fp, unit));
    w.t0 = t;
    w.applies = true;
    if (JointConfiguration == 1 && (m == 3 || m == 4)) {
        // The left brace's call designs the weld the V gussets share, for
        // the two braces' forces together; the plate is shared.
        w.wuse = w.wreq;
        return w;
    }
    if (!DesignGussettoBeamHook) {
        w.applies = false;
        return w;
    }
    int member = m;
    float trial = t, Hb = f.Hb, Vb = f.Vb;
    bool print = false;
    DesignGussettoBeamHook(member, trial, Hb, Vb, w.wuse, print, w.wreq);
    return w;
}

/// The thickness at which the weld's useful size reaches the required one:
/// the useful size grows with the thickness. A weld design that develops
/// nothing (or not a number) raises nothing.
float WeldThickness(const BeamWeldState& w, float t) {
    if (!w.applies || !(w.wuse > 0) || !(w.wreq > w.wuse)) return t;
    const float raised = w.wreq * w.t0 / w.wuse;
    return std::isfinite(raised) ? std::max(t, raised) : t;
}

/// True when the gusset at trial thickness t develops the required weld.
/// Only what the thickness changes counts: a typed weld smaller than the
/// requirement is the weld report's failure, not the gusset's.
bool WeldDeveloped(const BeamWeldState& w, float t) {
    if (!w.applies || !(w.wreq > 0)) return true;
    if (!(w.wuse > 0) || !(w.t0 > 0)) return false;
    return Meets(w.wuse * t / w.t0, w.wreq);
}

/// Round, store and share (both ways).
float StoreThickness(int m, float t, bool keepTyped) {
    if (!(keepTyped && GussetThicknessSpecified[m] == -1))
        GussetData[m].Thickness = GussetThicknessRounded(t);
    const int partner = JointConfiguration == 1 ? AcrossPartner(m)
                        : SharedColumnGusset[m] ? ColumnPartner(m)
                                                : 0;
    if (partner) {
        const float larger = std::max(GussetData[m].Thickness, GussetData[partner].Thickness);
        GussetData[m].Thickness = larger;
        GussetData[partner].Thickness = larger;
    }
    return GussetData[m].Thickness;
}

/// Step 8 of the W-brace way, after the passes of the lapped way: the
/// thickness that continuous clip angles need, else 3/8 in. (10 mm).
float Minimum(int m, float t) {
    float tmin = FractionofinchN(6);
    if (ContinuousClipAngles && !SharedColumnGusset[m] && !GussetColumnOnly[m] &&
        JointConfiguration != 1 && !GussetThicknessSpecified[m])
        tmin = std::max(Stored(ColumnPartner(m)), MemberSection[SideBeam(m)].tw);
    return std::isfinite(t) ? std::max(t, tmin) : t;
}

void Heading(const std::string& line) {
    AddReportHeading("   Gusset Thickness");
    Line(line);
}

std::string MemberName(int m) {
    return AnglesAndPlates().ComponentList.List(static_cast<int16_t>(m - 1));
}

// ---------------------------------------------------------------------------
// The W-brace way.

struct Trial {
    float t = 0;
    WhitmoreStrength whitmore;
};

bool TrialPasses(int m, const WBraceGussetCapacities& c, const WhitmoreSection& section,
                 const WhitmoreStrength& wh, const BeamWeldState& weld, float t) {
    const MemberForcesRecord& forces = MemberForces[m];
    const float T = forces.Tension, C = forces.Compression;
    const float clawT = c.claw ? c.clawTension * t : 0, clawC = c.claw ? c.clawCompression * t : 0;
    const float spliceT = c.splice ? c.spliceTension * t : 0;
    const float spliceC = c.splice ? c.spliceCompression * t : 0;
    // A brace that no claw angle or splice plate joins (one that laps its
    // gusset but was given a gap) has no bolts for the gusset to bear: the
    // report says so, and no thickness could pass.
    bool ok = !(c.claw || c.splice) || (Meets(clawT + spliceT, T) && Meets(clawC + spliceC, C));
    if (c.claw && !(forces.FlangeTension <= 0))
        ok = ok && Meets(c.clawTearout * t, forces.FlangeTension);
    if (c.splice && !(forces.WebTension <= 0))
        ok = ok && Meets(c.spliceBlock * t, forces.WebTension);
    if (!section.unconnected) {
        ok = ok && Meets(wh.Ry, T) && Meets(wh.Ry, C);
        if (!(C <= 0)) ok = ok && Meets(wh.PhiFcr, wh.fC);
    }
    return ok && WeldDeveloped(weld, t);
}

float WBraceWay(int m, int16_t report) {
    const int k = m - 3;
    const bool specified = Specified(m);
    const GussetRecord& g = GussetData[m];
    // Step 1: the start value.
    float t = FractionofinchN(6);
    if (JointConfiguration == 1)
        t = std::max(Stored(m), Stored(AcrossPartner(m)));
    else if (SharedColumnGusset[m])
        t = std::max(Stored(m), Stored(ColumnPartner(m)));
    // Step 2: the report's opening lines with the bolts' bearing lines.
    ReportOn = report;
    if (ReportOn) {
        Heading("2Compute " + MemberName(m) + " Gusset Thickness");
        Line(" ");
    }
    const WBraceGussetCapacities caps = WBraceGussetCapacitiesOf(m);
    // Step 3: the Whitmore section does not depend on t.
    const WhitmoreSection whitmore = WhitmoreSetUp(m);
    // Step 4: welded clip angle legs on both faces.
    if (!specified) {
        const float develop = Finite(Ratio(1.414 * ElectrodeStrength * ClipWeldSize[m], g.Fu));
        t = std::max(t, ConvertInteger(std::max(develop, QuarterInch), 16));
        GussetAtBeamCope(m, t, false);
    }
    // Step 5: the weld to the beam, once; the loop asks it at each trial.
    const BeamWeldState weld = BeamWeld(m, t, false);
    t = WeldThickness(weld, t);
    // Step 6: the trials.
    const float step = FractionofinchN(1);
    t -= step;
    bool done = false;
    Trial last;
    const int bound = TrialBound(t, step);
    for (int i = 0; i < bound && !(t > FourInchN) && !done; ++i) {
        t = specified ? Stored(m) : t + step;
        last.t = t;
        last.whitmore = WhitmoreAtThickness(m, whitmore, t);
        if (WebPlatesOn[m]) {
            // One clearing per trial: the web bolts' call must not erase
            // what the gusset bolts' call found.
            FillerBolts[m] = 0;
            FillerReduction(m, 7 + 6 * k, t);
            FillerReduction(m, 8 + 6 * k, t);
        }
        done = specified || TrialPasses(m, caps, whitmore, last.whitmore, weld, t);
    }
    // Steps 7 to 9.
    if (KVGusset(m)) KVBraceGussetChecks(m, t, false);
    t = Minimum(m, t);
    const float stored = StoreThickness(m, t, true);
    if (ReportOn) {
        // A search that found no thickness reports the plate it stored.
        if (!done) {
            last.t = stored;
            last.whitmore = WhitmoreAtThickness(m, whitmore, stored);
        }
        Line(" ");
        Line("3Try Gusset Thickness, t = " + FeetInches(stored));
        Line(" ");
        WBraceGussetReport(m, caps, stored, last.t);
        Line(" ");
        float shown = stored;
        GussetAtBeamCope(m, shown, true);
        WhitmoreReport(m, whitmore, stored, last.whitmore);
        shown = stored;
        GussetAtBeamCope(m, shown, true);
        if (KVGusset(m)) {
            shown = stored;
            KVBraceGussetChecks(m, shown, true);
        }
    }
    return stored;
}

// ---------------------------------------------------------------------------
// The lapped way.

bool Bolted(int m) {
    return BraceEndConnection[m] == "Bolted";
}

bool HssSplice(int m) {
    return SectionType[m] == 4 && HSSSplicePlateOn[m];
}

/// Step 1 of the lapped way: the start value before the weld passes.
float LappedStart(int m) {
    const GussetRecord& g = GussetData[m];
    const float minimum = FractionofinchN(6);
    const float T = Positive(MemberForces[m].Tension);
    float t = minimum, tbs = 0;
    if (!Bolted(m) && !HssSplice(m)) {
        const int16_t type = SectionType[m];
        const double u = (type == 1 || type == 2 || type == 5) ? 1.414 : 0.707;
        const BraceWeldRecord& w = BraceWelds[m];
        const float tweld = Finite(Ratio(ElectrodeStrength * u * w.WeldSize, g.Fu));
        const double D = type == 1 ? MemberSection[m].BF : MemberSection[m].d;
        tbs = Finite(Ratio(T, PhiU * (g.Fu * D + 2.0 * w.WeldLength * 0.6 * g.Fy)));
        if (JointConfiguration == 1)
            t = std::max(tweld, Stored(AcrossPartner(m)));
        else
            t = std::max({minimum, tweld, tbs});
        if (SharedColumnGusset[m]) tbs = std::max({Stored(m), Stored(ColumnPartner(m)), tbs});
        t = std::max({minimum, t, tbs});
        // The gusset must develop the force the welds bring it, as its
        // report checks: the weld-matching thickness above takes the welds
        // of one face for a gusset welded on both.
        const float develop = WeldedBraceGussetStrength(m);
        const float P = std::max(T, Positive(MemberForces[m].Compression));
        if (develop > 0 && P > 0) t = std::max(t, Finite(P / develop));
    } else {
        if (JointConfiguration == 1)
            t = std::max({minimum, Stored(m), Stored(AcrossPartner(m))});
        else if (SharedColumnGusset[m])
            t = std::max({minimum, Stored(m), Stored(ColumnPartner(m))});
        if (HssSplice(m)) {
            const float R = HssSpliceBlockShear(m);
            tbs = T > 0 ? (R > 0 ? Finite(T / R) : static_cast<float>(kUnboundedClearDistance))
                        : 0.0f;
        } else {
            float nb = BraceBolts[m].Count;
            tbs = GussetBlockShear(2, m, nb);
        }
    }
    if (std::isfinite(tbs)) t = std::max(t, tbs);
    GussetAtBeamCope(m, t, false);
    return t;
}

/// t raised to the next whole step: a trial between two plate thicknesses
/// that passes would be stored as the thicker of the two although the
/// thinner passes too.
float OnStep(float t, float step) {
    if (!(step > 0) || !std::isfinite(t)) return t;
    return std::ceil(t / step - 1e-4f) * step;
}

/// The Whitmore trials of one weld pass; returns the last trial.
float WhitmoreTrials(int m, const WhitmoreSection& whitmore, float t, bool specified) {
    const float step = FractionofinchN(1);
    const float T = MemberForces[m].Tension, C = MemberForces[m].Compression;
    if (!specified) t = OnStep(t, step);
    const int bound = TrialBound(t, step);
    for (int i = 0; i < bound && !(t > FourInchN); ++i) {
        const WhitmoreStrength at = WhitmoreAtThickness(m, whitmore, t);
        if (specified) return Stored(m);
        if (whitmore.unconnected) return t;
        // Buckling counts as it does in the W-brace way.
        const bool buckles = !(C <= 0) && !Meets(at.PhiFcr, at.fC);
        if (Meets(at.Ry, std::max(T, C)) && !(at.interaction > 1) && !buckles) return t;
        t += step;
    }
    return t;
}

float LappedWay(int m, int16_t report) {
    const bool specified = Specified(m);
    float t = specified ? Stored(m) : LappedStart(m);
    const float step = FractionofinchN(1);
    const WhitmoreSection whitmore = WhitmoreSetUp(m);
    // Steps 2 to 5: the weld passes.
    const int passes = TrialBound(t, step);
    for (int pass = 0; pass < passes; ++pass) {
        const BeamWeldState weld = BeamWeld(m, t, true);
        bool weldOk = true;
        if (weld.applies) {
            if (GussetBeamWeldSpecified[m] != -1) GussetData[m].BeamWeld = weld.wreq;
            t = WeldThickness(weld, t);
            weldOk = t > StdSpacing || !(weld.wreq > weld.wuse) || !(weld.wreq > 0);
        }
        if (!specified && !weldOk) t += step;
        t = WhitmoreTrials(m, whitmore, t, specified);
        if (t > FourInchN || specified || weldOk) break;
    }
    // Step 6: after the passes.
    if (KVGusset(m)) KVBraceGussetChecks(m, t, false);
    t = Minimum(m, t);
    float bearing = 0;
    GussetBoltBearing(0, m, bearing);
    if (std::isfinite(bearing)) t = std::max(t, bearing);
    if (ColumnConnectionType[m] == "Clip Angles" && ClipAnglesBoltedToGusset[m] != -1) {
        if (ConnectorForcesHook) ConnectorForcesHook(m);
        float V = ConnectorForceValue(ConnectorVerticalForce[m]);
        float H = ConnectorForceValue(ConnectorHorizontalForce[m]);
        float unused = 0;
        float R = std::hypot(V, H);
        int member = m;
        // The tear-out is checked at this trial and raises it when short.
        // The stored thickness is the previous round's: taking the larger
        // of it would let a gusset only ever grow, so that a design came
        // out by the rounds that led to it.
        GussetRecord& g = GussetData[m];
        const float kept = g.Thickness;
        g.Thickness = t;
        if (GussetTearoutHook) GussetTearoutHook(member, V, H, unused, R);
        const float raised = g.Thickness;
        g.Thickness = kept;
        if (std::isfinite(raised)) t = std::max(t, raised);
        t = WeldThickness(BeamWeld(m, t, true), t);
    }
    // Step 7, then the report.
    const float stored = StoreThickness(m, t, true);
    ReportOn = report;
    if (ReportOn) {
        Heading("2" + MemberName(m) + " Gusset Thickness");
        Line(" ");
        Line("3Try t = " + FeetInches(stored));
        Line(" ");
        if (Bolted(m) || HssSplice(m)) {
            Line(" ");
            float nb = BraceBolts[m].Count;
            if (HssSplice(m))
                HssSpliceBlockShearReport(m, stored);
            else
                GussetBlockShear(1, m, nb);
            Line(" ");
            Line("1Bolt Bearing:");
            Line(" ");
            float result = 0;
            GussetBoltBearing(1, m, result);
            Line(" ");
        } else {
            WeldedBraceGussetReport(m, stored);
            float none = 0;
            GussetBlockShear(1, m, none);
        }
        float shown = stored;
        GussetAtBeamCope(m, shown, true);
        WhitmoreReport(m, whitmore, stored, WhitmoreAtThickness(m, whitmore, stored));
        if (HssSplice(m))
            GussetEccentricBuckling(m, whitmore.Lcr, whitmore.Lwg, whitmore.Lwb, whitmore.Lwc);
        if (KVGusset(m)) {
            shown = stored;
            KVBraceGussetChecks(m, shown, true);
        }
    }
    return stored;
}

} // namespace thickness_design
} // namespace

float GussetThicknessRounded(float t) {
    if (!std::isfinite(t)) return PlateThickness(StdSpacing);
    const float n = t <= LengthFactor ? 16.0f : (t <= StdSpacing ? 8.0f : 4.0f);
    // A trial that is a whole step already stays itself despite float noise.
    float v = std::ceil(t * n - 1e-4f) / n;
    if (v > FourInchN) v = StdSpacing;
    if (Units == "Metric") v = std::ceil(v - 1e-4f);
    return PlateThickness(v);
}

std::string GussetSupportWord(int m) {
    if (JointConfiguration == 1) return "Beam";
    if (JointConfiguration == 2) return "Base Plate";
    if (m < 3 || m > 6) return "Beam";
    return (SharedColumnGusset[m] || GussetColumnOnly[m]) ? "" : "Beam";
}

float DesignGussetThickness(int m) {
    using namespace thickness_design;
    if (m < 3 || m > 6) return 0;
    // The design is silent; the report run restores the switch for the lines.
    const int16_t report = ReportOn;
    ReportOn = 0;
    GussetSupportName = GussetSupportWord(m);
    const bool lapped = GussetData[m].BraceGap < 0 || HssSplice(m);
    const float t = lapped ? LappedWay(m, report) : WBraceWay(m, report);
    ReportOn = report;
    return t;
}

} // namespace brace
