// The HSS brace joined to its gusset by a splice (knife) plate: the welds of
// the HSS walls to the plate, the brace check at the slots, the plate's width
// and bolt group, and its thickness for bearing, yielding, rupture, block
// shear and buckling.
#include "brace/braceconn/hss_brace.h"

#include "brace/braceconn/brace_to_gusset.h"
#include "brace/braceconn/hss_brace_parts.h"
#include "brace/braceconn/w_brace_parts.h"
#include "brace/geometry/brace_end.h"
#include "brace/kernel/bearing.h"
#include "brace/kernel/welds.h"
#include "brace/records/bolt_record.h"
#include "brace/records/bolt_rows.h"
#include "brace/records/brace_end_state.h"
#include "brace/records/connectors.h"
#include "brace/records/electrode.h"
#include "brace/records/gusset.h"
#include "brace/records/members.h"
#include "brace/records/units.h"
#include "kernel/helpers.h"
#include "kernel/number_text.h"

#include <algorithm>
#include <cmath>

namespace brace {

namespace {
namespace hss_splice {

// Lengthening steps of the welds: each adds a quarter inch (6 mm) and the
// loop also stops once a longer weld no longer adds strength (beyond 300
// weld sizes), so this bound is far above any length that is reached.
constexpr int kWeldSteps = 20000;

// Most widths the search for a plate that keeps the brace tries: two faces
// of the largest HSS (some 30 in., 760 mm) in steps of an inch (25 mm) are
// fewer; a section past them is no brace a plate is searched for.
constexpr int kWidthSteps = 64;

// Most bolt lines across the plate: a bolt record places up to
// kWBraceMaxBolts bolts.
constexpr int kMaxLines = kWBraceMaxBolts;

/// Step 2: the four welds of the HSS walls to the plate.
HSSWeld SizeWelds(int m, float ts, float Pmax) {
    const SectionRecord& s = MemberSection[m];
    BraceWeldRecord& record = BraceWelds[m];
    const float t = s.tf, Fexx = ElectrodeStrength, h16 = FractionofinchN(1);
    const float A1 = Quotient(Pmax / 2, 1.4144f * PhiU * 0.6f * Fexx);
    HSSWeld weld;
    weld.wmin = MinimumFilletWeld(t, ts);
    const float wmax = Quotient(1.414f * t * member[m].Fu, Fexx);
    const float w0 = std::max({weld.wmin, wmax / 2, std::sqrt(std::max(A1, 0.0f)) / 10});
    const bool sizeTyped = BraceWeldSizeSpecified[m] != 0;
    float w = record.WeldSize;
    if (!sizeTyped && w < w0) w = w0;
    const float weffTrial = std::min(w - h16, w0);
    const float L0 = std::max({weffTrial > 0 ? Quotient(A1, 2 * weffTrial) : 0.0f, s.d, s.BF});
    float Lw = record.WeldLength;
    // Whole inches (millimetres); a length beyond the 16-bit range cannot be
    // a weld and is held there.
    if (!BraceWeldLengthSpecified[m]) Lw = RoundToInteger(std::clamp(L0, 0.0f, 32767.0f));
    if (!sizeTyped)
        w = ConvertInteger(std::max(weld.wmin, std::min(h16 + Quotient(A1, 2 * Lw), wmax)), 16);
    weld.w = w;
    weld.weff = std::min(w - h16, wmax);
    // Step 2.6: lengthen until the welds carry the larger brace force. The
    // length factor falls as the weld grows, so past some length a longer
    // weld is weaker: stop there and let the report show the shortfall.
    const float step = FractionofinchN(4);
    float Rw = HSSWeldStrength(Lw, w, weld.weff);
    for (int i = 0; i < kWeldSteps && !Meets(Rw, Pmax); ++i) {
        const float longer = HSSWeldStrength(Lw + step, w, weld.weff);
        if (!(longer > Rw)) break;
        Lw += step;
        Rw = longer;
    }
    weld.Lw = Lw;
    weld.Rw = Rw;
    weld.beta = w > 0 ? WeldLengthBeta(Lw, w) : 0.0f;
    record.WeldLength = Lw;
    record.WeldSize = w;
    record.SecondWeldSize = 0;
    WebPlateData[m].BraceLength = Lw;
    return weld;
}

/// The narrowest plate: one inch (25 mm) past the brace face on each side.
float NarrowestPlate(int m) {
    return MemberSection[m].d + TwoInchN;
}

/// Step 4: the plate width, the bolt lines across it and the bolts per line.
void LayOutBolts(int m, SplicePlateDesign& p) {
    WebPlateRecord& plate = WebPlateData[m];
    BoltRecord& b = ConnectionBolts[p.k];
    const float emin = b.MinEdge, st = b.SpacingTrans;
    float W = plate.Width;
    if (!(W > 0) || W < NarrowestPlate(m)) W = NarrowestPlate(m);
    p.Fv = b.ShearStrength;
    p.nreq = Needed(p.Pmax, p.Fv);
    int Nw = 1;
    float et = emin;
    if (SplicePlateLinesSpecified[m]) {
        Nw = std::clamp<int>(plate.Lines, 1, kMaxLines);
        et = (W - (Nw - 1) * st) / 2;
        if (et < emin) {
            et = emin;
            W = 2 * et + (Nw - 1) * st;
        }
    } else {
        // Without a spacing one line fits.
        if (st > 0) {
            const float fit = std::floor((W - 2 * emin) / st) + 1;
            Nw = static_cast<int>(std::clamp(fit, 1.0f, static_cast<float>(kMaxLines)));
        }
        et = (W - (Nw - 1) * st) / 2;
    }
    WebPlateBoltDefault.EdgeTransMember = et;
    // Full lines; at least one bolt in each, and no more than a record holds.
    const float perLine = SplicePlateRowsSpecified[m] ? Quotient(plate.BoltCount, Nw) : p.nreq / Nw;
    const int Nl = std::clamp<int>(CeilCount(perLine), 1, kWBraceMaxBolts / Nw);
    p.W = W;
    p.Nw = Nw;
    p.Nl = Nl;
    p.N = Nl * Nw;
    p.et = et;
    b.Count = static_cast<int16_t>(p.N);
    b.Lines = static_cast<int16_t>(Nw);
    b.Rows = static_cast<int16_t>(Nl);
    b.EdgeTransMember = et;
    for (int row = 1; row < static_cast<int>(RowBoltCount.size()); ++row)
        RowBoltCount[row][p.k] = static_cast<int16_t>(row <= Nl ? Nw : 0);
    plate.Width = W;
    plate.BoltCount = static_cast<int16_t>(p.N);
    plate.BoltsPerLine = static_cast<int16_t>(Nl);
    plate.Lines = static_cast<int16_t>(Nw);
    p.s = b.SpacingLong;
    p.st = st;
    p.el = b.EdgeLongMember;
    p.db = b.Diameter;
    p.holeType = b.HoleType;
    if (!EditedInDesignMode(m)) {
        plate.GussetLength = (Nl - 1) * p.s + p.el + b.EdgeLongGusset;
        plate.LongitudinalEdgeDistance = p.el;
        plate.Length = plate.GussetLength + GussetData[m].BraceGap + plate.BraceLength;
    }
}

/// Step 5: the thickness bearing, yielding, rupture and block shear need.
float ThicknessForStrength(const SplicePlateDesign& p) {
    const float h16 = FractionofinchN(1), T = p.T, C = p.C;
    const float Fbre = static_cast<float>(BearingAtEdge(0, p.el, p.hl, p.db, p.Fup, p.holeType));
    const float Fbs = static_cast<float>(BearingAtSpacing(0, p.s, p.hl, p.db, p.holeType, p.Fup));
    const float tb =
        std::max({Needed(T, p.Nw * Fbre + (p.N - p.Nw) * Fbs), Needed(C, p.N * Fbs), QuarterInch});
    const float ty = Needed(T, PhiY * p.Fyp * p.W);
    const float tu = Needed(T, PhiU * p.Fup * std::min(p.W - p.Nw * (p.ht + h16), 0.85f * p.W));
    const float Agv = 2 * ((p.Nl - 1) * p.s + p.el);
    const float Anv = Agv - 2 * (p.Nl - 0.5f) * (p.hl + h16);
    float Agt = p.W - (p.Nw - 1) * p.st;
    float Ant = Agt - (p.Nw - 1) * (p.ht + h16);
    if (p.Nw % 2 == 0) {
        Agt = std::min(Agt, p.W - p.st);
        Ant = std::min(Ant, p.W - p.st - (p.Nw - 1) * (p.ht + h16));
    }
    const float R1 = 0.6f * std::min(p.Fyp * Agv, p.Fup * Anv) + p.Fup * Ant;
    const float tbs = Needed(T, PhiU * R1);
    return std::max({tb, tbs, ty, tu});
}

/// Steps 4 to 6 at the width WebPlateData[m] holds: the bolts across and
/// along it, the thickness for strength, then for buckling. Returns the
/// buckling interaction of the plate it keeps.
float SizePlate(int m, SplicePlateDesign& p, bool thicknessTyped) {
    WebPlateRecord& plate = WebPlateData[m];
    LayOutBolts(m, p);
    // Step 5: thickness for the strength checks. A plate that no thickness
    // makes strong enough (no bearing, no net width) takes the thickest
    // plate and fails its checks in the report.
    if (!thicknessTyped) {
        const float needed = ThicknessForStrength(p);
        plate.Thickness = needed >= kUnmet ? FourInchN : PlateThickness(needed);
    }
    // Step 6: buckling raises it in sixteenths while the plate buckles; a
    // plate without strength stops at the thickest plate.
    float t = plate.Thickness, U = 0;
    const float cap = std::max(t, FourInchN), step = FractionofinchN(1);
    SplicePlateBuckling(m, U, t);
    while (!Meets(1.0f, U) && t + step <= cap && step > 0) {
        t += step;
        SplicePlateBuckling(m, U, t);
    }
    if (!thicknessTyped) {
        plate.Thickness = PlateThickness(t);
        if (plate.Thickness != t) SplicePlateBuckling(m, U, plate.Thickness);
    }
    p.ts = plate.Thickness;
    return U;
}

/// Step 3, with the plate the brace's slots hold.
HSSBraceCheck BraceAtSlots(int m, SplicePlateDesign& p, const HSSFactors& f) {
    p.slot.slotPly = p.ts;
    return CheckHSSBraceAtSlots(m, p.slot, p.weld.Lw, f);
}

/// The reinforcement values the brace check writes, held across the trials
/// of the width search so that a trial leaves none of its plates behind.
struct HeldReinforcement {
    float area = 0, force = 0, thickness = 0, throat = 0, width = 0, length = 0;
};

HeldReinforcement HoldReinforcement(int m) {
    return {BraceReinforcementArea[m],   BraceExcessForce[m],        BraceReinforcementThickness[m],
            BraceReinforcementThroat[m], BraceReinforcementWidth[m], BraceReinforcementLength[m]};
}

void PutBack(int m, const HeldReinforcement& r) {
    BraceReinforcementArea[m] = r.area;
    BraceExcessForce[m] = r.force;
    BraceReinforcementThickness[m] = r.thickness;
    BraceReinforcementThroat[m] = r.throat;
    BraceReinforcementWidth[m] = r.width;
    BraceReinforcementLength[m] = r.length;
}

/// True when the brace keeps its net section with a plate of thickness
/// `ply` in its slots.
bool BraceKeepsNetSection(int m, SplicePlateDesign& p, const HSSFactors& f, float ply) {
    HSSSlotCase slot = p.slot;
    slot.slotPly = ply;
    return Meets(CheckHSSBraceAtSlots(m, slot, p.weld.Lw, f).Rrup, p.T);
}

/// The widest plate the search tries: one that stands out past the brace
/// by the brace's own face on each side, three faces in all. Wider, the
/// plate is a wing on the brace, and reinforcing the brace is the detail.
float WidestPlate(int m, float narrowest) {
    const SectionRecord& s = MemberSection[m];
    const float face = IsRoundHSS(s) ? s.d + s.BF : s.d;
    return std::max(narrowest, 3 * face);
}

} // namespace hss_splice
} // namespace

void DesignHSSSplicePlate(int m) {
    if (!IsBrace(m) || IsEmptySlot(m)) return;
    // Step 1: entry.
    const HSSFactors f = HSSFactorsOf(m);
    const int16_t reportOn = ReportOn;
    ReportOn = SecondReportFlag = 0;
    ClawAnglesOn[m] = 0;
    WebPlatesOn[m] = -1;
    SplicePlateDesign p;
    p.k = 6 * m - 11;
    MemberForcesRecord& forces = MemberForces[m];
    p.T = forces.Tension;
    p.C = forces.Compression;
    p.Pmax = std::max(p.T, p.C);
    forces.GoverningForce = p.Pmax;
    member[m].FlangeForce = p.Pmax / 2;
    WebPlateRecord& plate = WebPlateData[m];
    const float heldThickness = plate.Thickness;

    // Step 2: the welds.
    p.weld = hss_splice::SizeWelds(m, heldThickness, p.Pmax);

    // The plate's steel and holes, and how the brace check sees it.
    p.Fyp = plate.Fy;
    p.Fup = plate.Fu;
    p.hl = plate.WebSideHoleAlong;
    p.ht = plate.WebSideHoleAcross;
    p.ht2 = plate.GussetSideHoleAcross;
    p.slot.plyName = "Ts";
    p.slot.plateFy = plate.Fy;
    p.slot.plateFu = plate.Fu;
    p.slot.limitU = false;
    p.slot.xAcrossBf = false;
    const bool thicknessTyped = SplicePlateThicknessSpecified[m] != 0;
    // Every sixteenth of plate in the slots takes net area from the brace,
    // so the thinnest plate its own checks allow can still tear the brace.
    // A wider plate needs less thickness against its buckling: while the
    // brace tears, widen the plate an inch (25 mm) at a time. The search
    // starts at the narrowest plate each time, so that a width one round
    // needed does not stay when the next one's gusset asks less. A width,
    // a line count or a thickness the user typed is checked as typed.
    const bool searchable =
        !thicknessTyped && !SplicePlateWidthSpecified[m] && !SplicePlateLinesSpecified[m];
    if (searchable) plate.Width = hss_splice::NarrowestPlate(m);
    hss_splice::SizePlate(m, p, thicknessTyped);
    p.check = hss_splice::BraceAtSlots(m, p, f);
    if (searchable && !Meets(p.check.Rrup, p.T)) {
        const float narrowest = p.W, widest = hss_splice::WidestPlate(m, narrowest);
        const hss_splice::HeldReinforcement reinforcement = hss_splice::HoldReinforcement(m);
        // A brace that tears even round the thinnest plate (a quarter inch,
        // the least bearing allows) needs its reinforcement whatever the
        // plate: no width is tried.
        const bool thinnerHelps = hss_splice::BraceKeepsNetSection(m, p, f, QuarterInch);
        bool found = false;
        for (int i = 1; thinnerHelps && i <= hss_splice::kWidthSteps && !found; ++i) {
            const float W = narrowest + static_cast<float>(i) * LengthFactor;
            if (!(W <= widest)) break;
            plate.Width = W;
            const float U = hss_splice::SizePlate(m, p, thicknessTyped);
            found = Meets(1.0f, U) && hss_splice::BraceKeepsNetSection(m, p, f, p.ts);
        }
        hss_splice::PutBack(m, reinforcement);
        if (thinnerHelps && !found) {
            // None: the narrowest plate stands, and its report says that no
            // width kept the brace's net section.
            plate.Width = narrowest;
            hss_splice::SizePlate(m, p, thicknessTyped);
            p.widestTried = widest;
        }
        p.check = hss_splice::BraceAtSlots(m, p, f);
    }

    // Step 7: the brace bolts are the splice bolts; then the report.
    BraceBolts[m] = ConnectionBolts[p.k];
    ReportOn = reportOn;
    if (ReportOn) WriteSplicePlateReport(m, p, f);

    // Step 8: the layout reads the plate, welds and bolts.
    SkipDrawHSS = -1;
    DrawHSSSplicePlates(m);
    SkipDrawHSS = 0;
}

} // namespace brace
