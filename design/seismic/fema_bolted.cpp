#include "design/seismic/fema_types.h"
#include "design/seismic/fema_values.h"
#include "kernel/connecting_elements.h"
#include "kernel/edges_spacing.h"
#include "kernel/globals.h"
#include "kernel/helpers.h"
#include "kernel/number_text.h"
#include "kernel/report.h"
#include "kernel/welds.h"
#include "platform/shell/globals_reset.h"
#include "records/connection_globals.h"
#include "records/globals.h"
#include "records/material_globals.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

constexpr float kFemaBoltedPi = 3.1415926f;

bool FemaBoltedFramingAccepted() {
    return Framing == "OMF" || Framing == "SMF";
}

bool FemaBoltedMetric() {
    return Units == "Metric";
}

float FemaBoltedCpr() {
    return (Beam.Fy + Beam.Fu) / (2 * Beam.Fy);
}

/// The hinge at `sh` from the column centreline, full section.
FemaHinge FemaBoltedEndPlateHinge(float sh) {
    FemaHinge h;
    h.sh = sh;
    h.x = sh - Column.d / 2;
    h.Cpr = FemaBoltedCpr();
    h.Ze = Beam.Zx;
    h.Sb = Beam.Sx;
    h.Lp_h = FemaLoadToHinge(h.x);
    return h;
}

/// The width the holes of two bolt lines take off the beam flange.
float FemaBoltedFlangeHoles() {
    return 2 * (Beam.FlangeHoleTrans + FractionofinchN(1));
}

/// The hinge's factor and moduli where the beam flange is bolted on two
/// lines whose holes take c off its width: the plastic modulus with the
/// flange's effective area, the elastic one with its net width. The caller
/// places the hinge.
FemaHinge FemaBoltedNetHinge(float c) {
    const float tf = Beam.tf;
    const float bf = Beam.BF;
    const float db = Beam.d;
    const float Ag = tf * bf;
    const float An = tf * (bf - c);
    const float Ae = std::min(Ag, 0.75f * Beam.Fu * An / (0.9f * Beam.Fy));
    FemaHinge h;
    h.Cpr = FemaBoltedCpr();
    h.Ze = Beam.Zx - (Ag - Ae) * (db - tf);
    h.Sb = Beam.Sx - c * (tf * db - 2 * tf * tf);
    return h;
}

/// The bolt diameter for the area Ab, never below the chosen one.
float FemaBoltedDiameter(float Ab, float chosen) {
    const float dreq = ConvertInteger(std::sqrt(4 * Ab / kFemaBoltedPi), 8);
    return std::max(dreq, chosen);
}

/// The beam web to end plate weld: the largest of the shear, the minimum
/// for the parts and the weld that develops the web.
float FemaBoltedWebWeld(float Vf, float tp) {
    const float wreq = Vf / (2 * (Beam.d - 2 * Beam.k_Detailing) * 0.707f * 0.6f * Fexx);
    const float wmin = MinimumWeld(Beam.tw, tp);
    const float wdev = Beam.Fu * Beam.tw / (1.414f * Fexx);
    return ConvertInteger(std::max({wreq, wmin, wdev}), 16);
}

void FemaBoltedEndPlateMaterial() {
    const bool metric = FemaBoltedMetric();
    EndPlate.Material = metric ? "A36M" : "A36";
    EndPlate.Fy = metric ? 250.0f : 36.0f;
    EndPlate.Fu = metric ? 400.0f : 58.0f;
}

/// Bolt data a design cannot do without: a diameter and a shear strength.
bool FemaBoltedBoltsUsable(const BoltData& b) {
    return b.Diameter > 0 && b.BoltStrength > 0;
}

} // namespace

float FemaBoltedFnt(const std::string& grade) {
    const std::string g = grade.substr(0, 4);
    if (g == "A325") return BoltFntA325;
    if (g == "A490") return BoltFntA490;
    return 0;
}

std::string FemaBoltedFntText(const std::string& grade) {
    const std::string g = grade.substr(0, 4);
    if (g == "A325") return BoltFntA325Text;
    if (g == "A490") return BoltFntA490Text;
    return {};
}

std::string FemaBoltedBoltText(float d, const std::string& old) {
    std::string text = " " + PlainNumberText(d);
    if (!FemaBoltedMetric()) text += '"';
    text += ' ';
    const std::size_t at = old.find("\xC3\x98");
    text += at == std::string::npos ? old : old.substr(at);
    return text;
}

FemaEndPlateGage FemaUnstiffenedEndPlateGage(float d, float bp) {
    FemaEndPlateGage r;
    r.flangeEdge = RolledEdge(d);
    r.plateEdge = ShearedEdge(d);
    r.flangeMost = Beam.BF - 2 * r.flangeEdge;
    r.plateMost = bp - 2 * r.plateEdge;
    r.workable = Column.Gage;
    r.columnLeast = FlangeLeastGage(Column.tw, Column.k1, d);
    r.beamLeast = FlangeLeastGage(Beam.tw, Beam.k1, d);
    r.spacingLeast = 3 * d;
    const float most = std::min({r.flangeMost, r.plateMost, r.workable});
    const float step = ceyrekinchn;
    r.g = step > 0 ? std::floor(most / step + 1e-3f) * step : most;
    r.least = std::max({r.columnLeast, r.beamLeast, r.spacingLeast});
    r.fits = r.g > 0 && r.g >= r.least;
    return r;
}

FemaRegression FemaStiffenedEndPlateRegression() {
    // In N and mm: tp [in] = k pf^a g^b F^c / ... converted with 25.4 mm and
    // 4448.22 N for each exponent.
    if (FemaBoltedMetric()) return {1.538e-4f, 0.00026683517f, 3.247745e-6f};
    return {0.00609f, 0.00413f, 2.305e-05f};
}

void BoltedUnstiffenedEndPlateConnection() {
    if (!FemaBoltedFramingAccepted()) return;
    const float Fnt = FemaBoltedFnt(EndPlateBolts.Grade);
    // Without a tension strength the bolts cannot be sized: the previous
    // results stay and the report shows them as they are.
    if (!(Fnt > 0) || !FemaBoltedBoltsUsable(EndPlateBolts) || !(Fexx > 0)) return;
    const float db = Beam.d;
    const float tf = Beam.tf;
    const float dc = Column.d;
    const float pf = TwoInchN;
    const float bp = Beam.BF + BirInchN;
    const float Fv = EndPlateBolts.BoltStrength;
    if (!(Column.Gage > 0) || !(db - pf - tf > 0)) return;
    // The A36 plate that the records take once the design stands.
    const float Fy = FemaBoltedMetric() ? 250.0f : 36.0f;
    const float ho = db + pf - tf / 2;
    const float hi = db - 1.5f * tf - pf;
    float tp = EndPlate.Thickness;
    float d = EndPlateBolts.Diameter;
    float g = 0;
    FemaStatics st;
    // The hinge lies beyond the plate: each thickness moves it. The rounded
    // thickness settles in a few passes; the bound only guards odd input.
    for (int pass = 0; pass < 50; ++pass) {
        st = FemaBeamStatics(FemaBoltedEndPlateHinge(dc / 2 + tp + db / 3));
        if (!st.valid) return;
        const float At = st.Mf / (2 * Fnt * (ho + hi));
        const float Av = st.Vf / (3 * Fv);
        d = FemaBoltedDiameter(std::max(At, Av), d);
        // The bolt lines stand where the beam flange, the plate and the
        // column hold them for the diameter taken; the report says when no
        // gage fits.
        g = FemaUnstiffenedEndPlateGage(d, bp).g;
        if (!(g > 0)) return;
        // The yield line's s where its pattern is weakest: Y's terms in s,
        // (db - pf - tf) (bp / (2 s) + 2 s / g), are least at s = (bp g)^0.5 / 2.
        const float s = 0.5f * std::sqrt(bp * g);
        const float tpM =
            std::sqrt(st.Mf / (0.8f * Fy *
                               ((db - pf - tf) * (bp / 2 * (1 / s + 1 / pf) + 2 * (s + pf) / g) +
                                bp / 2 * (db / pf + 0.5f))));
        const float tpS = st.Mf / (1.1f * Fy * bp * (db - tf));
        const float next = PlateThickness(std::max(tpM, tpS));
        if (!std::isfinite(next)) return;
        const bool settled = next == tp;
        tp = next;
        if (settled) break;
    }
    st.Myf = 0;
    StoreFemaStatics(st);
    FemaBoltedEndPlateMaterial();
    fema350::pf = pf;
    if (Framing == "OMF")
        SetFemaLimits("W30 W760", 5, 0.75f * BirInchN, "ALL");
    else
        SetFemaLimits("W24 W610", 7, 0.75f * BirInchN, "W8 W10 W12 W14 W200 W250 W310 W360");
    EndPlateBolts.Diameter = d;
    EndPlate.BoltText = FemaBoltedBoltText(d, EndPlate.BoltText);
    EndPlate.Thickness = tp;
    EndPlate.Width = ConvertInteger(bp, 4);
    EndPlate.Length = ConvertInteger(db + 2 * (EndPlateBolts.EdgeLong + pf), 4);
    EndPlate.pf = pf;
    EndPlate.TensionBolts = 4;
    EndPlate.g = g;
    EndPlateWeldType = "FP";
    Beam.EndOffset = tp;
    EndPlate.WebWeld = FemaBoltedWebWeld(st.Vf, tp);
}

void BoltedStiffenedEndPlateConnection() {
    if (!FemaBoltedFramingAccepted()) return;
    if (!FemaBoltedBoltsUsable(EndPlateBolts) || !(Fexx > 0)) return;
    const bool metric = FemaBoltedMetric();
    const float db = Beam.d;
    const float tf = Beam.tf;
    const float dc = Column.d;
    const float Fnt = FemaBoltedFnt(EndPlateBolts.Grade);
    const float Fv = EndPlateBolts.BoltStrength;
    const float pf = TwoInchN;
    const float pb = EndPlateBolts.SpacingLong;
    const float ho = db + pf - tf / 2;
    const float hi = db - 1.5f * tf - pf - pb;
    const float g = Column.Gage;
    const float bp = Beam.BF + BirInchN;
    const float ts = Beam.tw;
    if (!(db - tf > 0) || !(g > 0) || !(ts > 0)) return;
    // The plate's length and its stiffener follow the bolt rows alone: the
    // stiffener reaches its 30 degree toe from the plate's extension.
    const float length = ConvertInteger(db + 2 * (EndPlateBolts.EdgeLong + pb + pf), 4);
    const float hs = ConvertInteger((length - db) / 2, 8);
    const float Ls = ConvertInteger(BirInchN + (hs - BirInchN) / 0.57735f, 8);
    const FemaRegression k = FemaStiffenedEndPlateRegression();
    const float k1 = k.tpMin1;
    const float k2 = k.tpMin2;
    const float k3 = k.TubMin;
    // The pretension of the chosen bolt is kept for a larger diameter.
    const float Tb = EndPlateBolts.Tb;
    const float step = metric ? 2.0f : FractionofinchN(1);
    float tp = EndPlate.Thickness;
    float dbt = EndPlateBolts.Diameter;
    FemaStatics st;
    // The hinge lies at the stiffener's toe, behind the plate: each
    // thickness moves it and the moment at the face with it. The rounded
    // thickness settles in a few passes; the bound only guards odd input.
    for (int pass = 0; pass < 50; ++pass) {
        st = FemaBeamStatics(FemaBoltedEndPlateHinge(dc / 2 + tp + Ls));
        if (!st.valid) return;
        const float Ffu = st.Mf / (db - tf);
        // A grade without a tension strength gives no tension area.
        const float At = Fnt > 0 ? st.Mf / (3.4f * Fnt * (ho + hi)) : 0.0f;
        const float Av = st.Vf / (6 * Fv);
        dbt = FemaBoltedDiameter(std::max(At, Av), EndPlateBolts.Diameter);
        const float tpMin1 = k1 * std::pow(pf, 0.9f) * std::pow(g, 0.6f) * std::pow(Ffu, 0.9f) /
                             (std::pow(dbt, 0.9f) * std::pow(ts, 0.1f) * std::pow(bp, 0.7f));
        const float tpMin2 = k2 * std::pow(pf, 0.25f) * std::pow(g, 0.15f) * Ffu /
                             (std::pow(dbt, 0.7f) * std::pow(ts, 0.15f) * std::pow(bp, 0.3f));
        float next = PlateThickness(std::max(tpMin1, tpMin2));
        if (!std::isfinite(next)) return;
        const float Tub = Fnt * kFemaBoltedPi * dbt * dbt / 4;
        // Thickened until the bolts reach the tension the prying leaves
        // them; a grade without tension strength never does, so four inches
        // end it and the report shows the shortfall.
        while (next < FourInchN) {
            const float TubMin = Tb + k3 * std::pow(pf, 0.591f) * std::pow(Ffu, 2.583f) /
                                          (std::pow(next, 0.895f) * std::pow(dbt, 1.909f) *
                                           std::pow(ts, 0.327f) * std::pow(bp, 0.965f));
            if (Tub >= TubMin) break;
            next = PlateThickness(next + step);
        }
        const bool settled = next == tp;
        tp = next;
        if (settled) break;
    }
    // The statics of the hinge the final plate puts it at.
    st = FemaBeamStatics(FemaBoltedEndPlateHinge(dc / 2 + tp + Ls));
    if (!st.valid) return;
    FemaStatics stored = st;
    stored.Myf = 0;
    StoreFemaStatics(stored);
    FemaBoltedEndPlateMaterial();
    fema350::pf = pf;
    if (Framing == "OMF")
        SetFemaLimits("W36 W920", 5, BirInchN, "ALL");
    else
        SetFemaLimits("W36 W920", 7, BirInchN, "W12 W14 W310 W360");
    EndPlateBolts.Diameter = dbt;
    EndPlate.BoltText = FemaBoltedBoltText(dbt, EndPlate.BoltText);
    EndPlate.WebWeld = FemaBoltedWebWeld(st.Vf, tp);
    EndPlate.Thickness = tp;
    EndPlate.Width = ConvertInteger(bp, 4);
    EndPlate.Length = length;
    EndPlate.pf = pf;
    EndPlate.TensionBolts = 8;
    EndPlate.g = g;
    EndPlate.sv = pb;
    EndPlateWeldType = "FP";
    Beam.EndOffset = tp;
    EndPlate.StiffenerLength = Ls;
    EndPlate.StiffenerThickness = PlateThickness(Beam.tw);
}

namespace {

/// Most rows a line the flange plates take beyond the rows their bolts'
/// shear needs, in search of a layout whose block shear passes. Each row
/// adds far more to the shear planes than its longer plate adds to the
/// flange force, so a layout passes within a row or two where any does.
constexpr int16_t kFemaPlateExtraRows = 10;

/// One layout of the bolted flange plates: its rows a line, the plate its
/// bolts and the hinge at its end need, and the statics of that hinge.
struct FemaPlateLayout {
    bool valid = false;
    int16_t N = 0;
    float length = 0, S1 = 0, ef = 0, tp = 0;
    FemaStatics st;
};

/// The plates for at least `minRows` rows a line (0: the rows the bolts'
/// shear needs): the hinge lies at the plate end and the plate grows with
/// its bolts, then the plate is thickened until its net section carries
/// the flange force.
FemaPlateLayout FemaPlateLayoutFor(FemaHinge h, int16_t minRows, float bp) {
    const BoltData& bolts = TopPlateBolts;
    const float db = Beam.d;
    const float dc = Column.d;
    const float sixteenth = FractionofinchN(1);
    const float d = bolts.Diameter;
    const float FvAb = bolts.BoltStrength * kFemaBoltedPi * d * d / 4;
    const float clear = Fema.L - dc;
    FemaPlateLayout l;
    float length = ConvertInteger(db / 2, 4);
    float S1 = 0;
    float S3 = 0;
    float ef = Beam.ef;
    float tp = 0;
    int16_t N = 0;
    FemaStatics st;
    // The unrounded thickness makes the length settle only geometrically.
    for (int pass = 0; pass < 50; ++pass) {
        h.sh = dc / 2 + length;
        h.x = length;
        h.Lp_h = FemaLoadToHinge(length);
        st = FemaBeamStatics(h);
        if (!st.valid) return l;
        tp = (std::sqrt(4.4f * st.Myf / (TopPlate.Fy * bp) + db * db) - db) / 2;
        const float Ltf1 = clear / (clear - (2 * S1 + S3));
        const float n = std::ceil(1.2f * st.Myf / (Ltf1 * 2 * db * FvAb));
        if (!std::isfinite(tp) || !(Ltf1 > 0) || !(n > 0) || n > 1000) return l;
        N = std::max(static_cast<int16_t>(n), minRows);
        S1 = Beam.EndOffset + ef;
        if (S1 < YarimInchN + d + tp) {
            S1 = YarimInchN + d + tp;
            ef = S1 - Beam.EndOffset;
        }
        S3 = bolts.SpacingLong * static_cast<float>(N - 1);
        const float next = bolts.EdgeLong + S3 + S1;
        const bool settled = std::fabs(next - length) < 0.001f * BirInchN;
        length = next;
        if (settled) break;
    }
    // The final hinge at the settled plate end.
    h.sh = dc / 2 + length;
    h.x = length;
    h.Lp_h = FemaLoadToHinge(length);
    st = FemaBeamStatics(h);
    if (!st.valid) return l;

    // Thickened until the plate's net section carries the flange force.
    const float Ltf2 = clear / (clear - 2 * S1);
    const float netWidth = bp - 2 * (TopPlate.HoleLateral + sixteenth);
    if (!(Ltf2 > 0) || !(netWidth > 0)) return l;
    for (int pass = 0; pass < 2000; ++pass) {
        if (0.85f * TopPlate.Fu * netWidth * tp * (db + tp) * Ltf2 > 1.2f * st.Myf) break;
        tp += sixteenth;
    }
    l = {true, N, length, S1, ef, tp, st};
    return l;
}

/// Whether the beam flange and the plate of a layout, their two bolt lines
/// at gage g, carry in block shear the flange force their report checks,
/// 1.2 Myf / d, at the nominal strength FEMA-350 takes: the tension area
/// between the lines and the edges, the shear planes along the rows, with
/// the plate's holes and the end distances the plates are left with.
bool FemaPlateBlockShearCarries(const FemaPlateLayout& l, float g, float bp) {
    const BoltData& bolts = TopPlateBolts;
    const float h16 = FractionofinchN(1);
    const float dh = TopPlate.HoleLateral + h16;
    const float dhl = TopPlate.HoleLongitudinal + h16;
    const float nl = l.N;
    const float s = bolts.SpacingLong;
    const float t = PlateThickness(l.tp);
    const float c = std::max(Beam.EndOffset, t / 2);
    const float ef = std::max(l.ef, c + t);
    const float Ff = Quotient(1.2f * l.st.Myf, Beam.d);
    const auto nominal = [](float Fu, float Fy, float Anv, float Ant, float Agv) {
        float Ubs = 1;
        const SilentReport silent;
        return Quotient(BlockShearNew(Fu, Anv, Ubs, Ant, Agv, Fy, 0, 0), FiOmega0_75N);
    };
    // The beam flange outside the two lines.
    const float tf = Beam.tf;
    const float fAgt = (Beam.BF - g) * tf;
    const float fAnt = fAgt - dh * tf;
    const float fAgv = 2 * ((nl - 1) * s + ef) * tf;
    const float fAnv = fAgv - 2 * (nl - 0.5f) * dhl * tf;
    // The plate between its lines, or its edges where they are narrower.
    const float e = (bp - g) / 2;
    const float pAgt = Min(g, 2 * e) * t;
    const float pAnt = pAgt - dh * t;
    const float pAgv = 2 * ((nl - 1) * s + bolts.EdgeLong) * t;
    const float pAnv = pAgv - 2 * (nl - 0.5f) * dhl * t;
    return Meets(nominal(Beam.Fu, Beam.Fy, fAnv, fAnt, fAgv), Ff) &&
           Meets(nominal(TopPlate.Fu, TopPlate.Fy, pAnv, pAnt, pAgv), Ff);
}

/// Passes of the plate search the setback the plates call for may take; it
/// settles in one or two, as each pass can only set the beam further back.
constexpr int kFemaPlateSetbackPasses = 10;

/// The layout the search found, and what it tried on the way.
struct FemaPlateSearch {
    FemaPlateLayout first, chosen;
    float gage = 0;
    bool found = false;
    int16_t tried = 0;
    bool noSpan = false;
    int smaller = 0; ///< the gages tried below `g0`
};

/// The rows the bolts' shear needs at the beam's gage g0, then, while the
/// block shear of the flange or the plate fails, a smaller gage down to the
/// least the bolts may take (the flange's tension area (bf - g) tf grows,
/// and the plate's with it while g is over half its width), then a row more
/// a line, which lengthens the shear planes, the plate and the arm of the
/// hinge with it. `first` is invalid where the bolts' shear has no layout.
FemaPlateSearch FemaPlateSearchFor(FemaHinge h, float bp, float g0) {
    const BoltData& bolts = TopPlateBolts;
    const float gmin =
        std::max(FlangeLeastGage(Beam.tw, Beam.k1, bolts.Diameter), 3 * bolts.Diameter);
    const float step = ceyrekinchn;
    FemaPlateSearch s;
    s.first = FemaPlateLayoutFor(h, 0, bp);
    if (!s.first.valid) return s;
    // The smaller gages, each a quarter inch (6 mm) below the one before.
    s.smaller = g0 > gmin ? static_cast<int>(std::floor((g0 - gmin) / step + 1e-3f)) : 0;
    s.chosen = s.first;
    s.gage = g0;
    // A plate without a gage has no tension area to search for.
    s.found = !(g0 > 0);
    s.tried = s.first.N;
    for (int16_t rows = s.first.N; !s.found && rows <= s.first.N + kFemaPlateExtraRows; ++rows) {
        const FemaPlateLayout l = rows == s.first.N ? s.first : FemaPlateLayoutFor(h, rows, bp);
        if (!l.valid) {
            s.noSpan = true;
            break;
        }
        s.tried = rows;
        for (int k = 0; !s.found && k <= s.smaller; ++k) {
            const float g = g0 - static_cast<float>(k) * step;
            if (FemaPlateBlockShearCarries(l, g, bp)) {
                s.found = true;
                s.chosen = l;
                s.gage = g;
            }
        }
    }
    return s;
}

/// What the last design found when no layout passed block shear, and the
/// plates it found it for; empty text when a layout passed.
struct FemaPlateBlockShearFinding {
    std::vector<std::string> lines;
    std::string beam;
    float length = 0, thickness = 0, gage = 0;
    int16_t rows = 0;
};
FemaPlateBlockShearFinding PlateBlockShearFinding;

void ResetFemaPlateBlockShearFinding() {
    PlateBlockShearFinding = {};
}

const bool kFemaPlateBlockShearFindingReset =
    platform::RegisterGlobalsReset(&ResetFemaPlateBlockShearFinding);

} // namespace

std::vector<std::string> FemaPlateBlockShearNote() {
    const FemaPlateBlockShearFinding& f = PlateBlockShearFinding;
    const bool same = f.beam == Beam.Name && f.length == TopPlate.Length &&
                      f.thickness == TopPlate.Thickness && f.gage == TopPlate.InnerGage &&
                      f.rows == TopPlate.BoltRows;
    return same ? f.lines : std::vector<std::string>();
}

void BoltedFlangePlateConnection() {
    if (!FemaBoltedFramingAccepted()) return;
    const BoltData& bolts = TopPlateBolts;
    if (!FemaBoltedBoltsUsable(bolts) || !(TopPlate.Fy > 0)) return;
    // The plate as wide as the flange; the column flange does not bound it.
    const float bp = ConvertInteger(Beam.BF, 4);

    // The beam flange net section at the bolt holes of the two lines.
    const float c = FemaBoltedFlangeHoles();
    const FemaHinge h = FemaBoltedNetHinge(c);
    if (!(h.Ze > 0) || !(h.Sb > 0)) return;

    const float g0 = TopPlate.InnerGage;
    // The plates set the beam back by at least half their thickness and its
    // first bolt a plate thickness beyond that: plates sized for the setback
    // the beam had would end short of their last row's end distance, and
    // the joint designed again from its own result would get longer ones.
    // They are sized again, from the setback and first bolt they call for,
    // until these no longer move.
    const float setback0 = Beam.EndOffset;
    const float ef0 = Beam.ef;
    FemaPlateSearch search;
    for (int pass = 0; pass < kFemaPlateSetbackPasses; ++pass) {
        search = FemaPlateSearchFor(h, bp, g0);
        if (!search.first.valid) {
            Beam.EndOffset = setback0;
            Beam.ef = ef0;
            return;
        }
        const float t = PlateThickness(search.chosen.tp);
        const float setback = std::max(Beam.EndOffset, t / 2);
        const float ef = std::max(ef0, setback + t);
        const float close = 0.001f * BirInchN;
        if (std::fabs(setback - Beam.EndOffset) < close && std::fabs(ef - Beam.ef) < close) break;
        Beam.EndOffset = setback;
        Beam.ef = ef;
    }
    const FemaPlateLayout& first = search.first;
    const FemaPlateLayout& chosen = search.chosen;
    const float gage = search.gage;
    const bool found = search.found;
    const int16_t tried = search.tried;
    const bool noSpan = search.noSpan;
    const int smaller = search.smaller;
    const float step = ceyrekinchn;
    const FemaStatics st = chosen.st;

    StoreFemaStatics(st);
    fema350::Sb = h.Sb;
    fema350::PlateLength = chosen.length;
    Fema.FlangeReduction = c;
    if (Framing == "OMF")
        SetFemaLimits("W36 W920", 5, 1.25f * BirInchN, "ALL");
    else
        SetFemaLimits("W36 W920", 8, 0.75f * BirInchN, "W12 W14 W310 W360");
    TopPlate.Length = chosen.length;
    TopPlate.Width = bp;
    TopPlate.Thickness = PlateThickness(chosen.tp);
    TopPlate.SupportWeldType = "FP";
    TopPlate.BoltRows = chosen.N;
    TopPlate.InnerGage = gage;
    TopPlate.OuterGage = gage;
    TopPlateBolts.NumberOfRows = chosen.N;
    TopPlateBolts.NumberOfBolts = static_cast<int16_t>(2 * chosen.N);
    Beam.tpTop = TopPlate.Thickness;
    Beam.tpBot = TopPlate.Thickness;
    Beam.EndOffset = std::max(Beam.EndOffset, TopPlate.Thickness / 2);
    Beam.ef = std::max(chosen.ef, Beam.EndOffset + TopPlate.Thickness);

    // Where none passes the report shows the plates of the bolts' shear
    // with their failing block shear, and says what was tried.
    PlateBlockShearFinding = {};
    if (found) return;
    const std::string rows = tried == first.N
                                 ? std::to_string(tried)
                                 : std::to_string(first.N) + " to " + std::to_string(tried);
    const std::string gages = smaller > 0 ? "at gages from " + f_(g0) + " down to " +
                                                f_(g0 - static_cast<float>(smaller) * step) + " " +
                                                LengthUnit
                                          : "at the gage of " + f_(g0) + " " + LengthUnit;
    const std::string stop =
        noSpan ? "; " + std::to_string(tried + 1) + " rows leave no span between the hinges."
               : ", the most rows the design takes.";
    PlateBlockShearFinding = {
        {"No bolt layout passes block shear: " + rows + " rows a line were tried", gages + stop},
        Beam.Name,
        TopPlate.Length,
        TopPlate.Thickness,
        gage,
        TopPlate.BoltRows};
}

namespace {

/// What the split tee search keeps of the tee it takes.
struct FemaSplitTeeChoice {
    int16_t index = -1;
    FemaStatics st;
    float Sb = 0;
    int16_t N = 0;
    float S4 = 0;
    float W = 0;
    float a = 0;
    float b = 0;
    float bf = 0;
    int16_t flangeBolts = 0;
};

/// The split tee's lengths across the beam: at the end of its stem, set by
/// the beam's flange and its stem bolts, and at its flange, by the column's.
struct FemaSplitTeeWidths {
    float Lstem = 0;
    float Lflange = 0;
    /// The flange width eight flange bolts need.
    float eightBolts = 0;
};

/// The flange moment the tee's flange bolts carry with their prying.
float FemaSplitTeeBoltMoment(int16_t bolts, const ShapeData& t, float W, float a, float b) {
    const float df = TeeFlangeBolts.Diameter;
    const float Tub = FemaBoltedFnt(TeeFlangeBolts.Grade) * kFemaBoltedPi * df * df / 4;
    // The flange force acts at the tee's stem, so its moment arm is the
    // beam depth plus the stem, as in the stem and flange checks.
    return static_cast<float>(bolts) * (Beam.d + t.tw) *
           (Tub + W * FlangeTee.Fy * t.tf * t.tf / (16 * a)) * a / (a + b);
}

/// The first tee of the table that carries the flange force through its
/// stem bolts, its stem, its flange and, where `withBolts`, its flange
/// bolts (four, or eight where the tee is wide enough for them); index -1
/// when none does. The flange is checked as it is cut: as wide as its bolts
/// and their edge distances need, never wider than the table's.
FemaSplitTeeChoice FemaSplitTeeSearch(FemaHinge h, const FemaSplitTeeWidths& w, bool withBolts) {
    FemaSplitTeeChoice best;
    const BoltData& stem = TeeStemBolts;
    const float db = Beam.d;
    const float dc = Column.d;
    const float d = stem.Diameter;
    const float df = TeeFlangeBolts.Diameter;
    const float FvAb = stem.BoltStrength * kFemaBoltedPi * d * d / 4;
    const float clear = Fema.L - dc;
    const float Lstem = w.Lstem;
    const float Lflange = w.Lflange;
    const float Fy = FlangeTee.Fy;
    const float Fu = FlangeTee.Fu;
    const float degree = kFemaBoltedPi / 180;
    for (int16_t i = 1; i <= nTees; ++i) {
        const ShapeData& t = Tees[i];
        h.sh = dc / 2 + t.d;
        h.x = t.d;
        h.Lp_h = FemaLoadToHinge(t.d);
        const FemaStatics st = FemaBeamStatics(h);
        if (!st.valid) continue;
        const float force = 1.2f * st.Myf;
        const float n = 2 * std::ceil(0.6f * st.Myf / (2 * db * FvAb));
        if (!(n > 0) || n > 1000) continue;
        const int16_t N = static_cast<int16_t>(n);
        const float S1 = Beam.ef + t.tf;
        const float S3 = stem.SpacingLong * static_cast<float>(N - 1);
        const float S4 = t.d - S1 - S3;
        if (S4 < stem.EdgeLong) continue;
        const float Ltf1 = clear / (clear - (2 * S1 + S3));
        if (!(Ltf1 > 0) || !(2 * n * FvAb * db * Ltf1 > force)) continue;
        const float Ltf2 = clear / (clear - 2 * S1);
        const float theta = std::max(15.0f, std::min(60 * t.tw / BirInchN, 30.0f)) * degree;
        const float W1 = Lstem + (S3 + S4) * (Lflange - Lstem) / (t.d - t.tf);
        const float W2 = Beam.Gage + S3 * std::tan(theta);
        const float W = std::min({Lflange, W1, W2});
        const float fracture = Fu * (W - 2 * (d + FractionofinchN(2))) * t.tw * (db + t.tw) * Ltf2;
        if (!(Ltf2 > 0) || !(fracture > force)) continue;
        const float bf = std::min(t.BF, t.Gage + 2 * TeeFlangeBolts.EdgeTrans);
        const float a = (bf - t.Gage) / 2 + df / 2;
        const float b = (t.Gage - t.tw) / 2 - (t.k1 / 2 - t.tw / 4) - df / 2;
        if (!(a > 0) || !(b > 0)) continue;
        const float bending =
            Fy * W * t.tf * t.tf * (2 * a - df / 4) * (db - t.tw) / (4 * a * b - df * (a + b));
        if (!(bending > force)) continue;
        int16_t bolts = 4;
        if (!(FemaSplitTeeBoltMoment(4, t, W, a, b) > force)) {
            bolts = Lflange >= w.eightBolts ? 8 : 0;
            if (withBolts && !(bolts == 8 && FemaSplitTeeBoltMoment(8, t, W, a, b) > force))
                continue;
        }
        best.index = i;
        best.st = st;
        best.Sb = h.Sb;
        best.N = N;
        best.S4 = S4;
        best.W = W;
        best.a = a;
        best.b = b;
        best.bf = bf;
        best.flangeBolts = bolts;
        return best;
    }
    return best;
}

} // namespace

void DoubleSplitTeeConnection() {
    if (!FemaBoltedFramingAccepted()) return;
    if (!FemaBoltedBoltsUsable(TeeStemBolts) || !FemaBoltedBoltsUsable(TeeFlangeBolts)) return;
    if (!(FlangeTee.Fy > 0) || !(FlangeTee.Fu > 0)) return;
    const float bf = Beam.BF;
    const float bfc = Column.BF;
    const BoltData& fl = TeeFlangeBolts;

    // The beam flange net section at the tee's two lines of stem bolts,
    // whatever the side's tee held before.
    const float c = FemaBoltedFlangeHoles();
    FemaHinge h = FemaBoltedNetHinge(c);
    if (!(h.Ze > 0) || !(h.Sb > 0)) return;

    FemaSplitTeeWidths widths;
    widths.Lstem = (Beam.Gage + 2 * TeeStemBolts.EdgeTrans + bf) / 2;
    widths.Lflange = (Column.Gage + 2 * fl.EdgeTrans + std::max(bf, bfc)) / 2;
    widths.eightBolts = Column.Gage + 2 * (fl.SpacingTrans + fl.EdgeTrans);
    // The first tee that carries the flange decides the tee's width: where
    // its four flange bolts do not carry the force and eight need more width
    // than it has but the column flange offers, the tee is made as wide as
    // that flange and the search starts again. The tee taken then carries
    // the force on four flange bolts, or on eight where they fit.
    const FemaSplitTeeChoice first = FemaSplitTeeSearch(h, widths, false);
    if (first.index < 1) {
        FlangeTee.TeeIndex = -1;
        return;
    }
    if (first.flangeBolts == 0 && widths.eightBolts <= bfc) widths.Lflange = bfc;
    const FemaSplitTeeChoice choice = FemaSplitTeeSearch(h, widths, true);
    if (choice.index < 1) {
        FlangeTee.TeeIndex = -1;
        return;
    }

    const ShapeData& t = Tees[choice.index];
    StoreFemaStatics(choice.st);
    fema350::Sb = choice.Sb;
    fema350::PlateLength = t.d;
    Fema.FlangeReduction = c;
    if (Framing == "OMF")
        SetFemaLimits("W36 W920", 5, 1.25f * BirInchN, "ALL");
    else
        SetFemaLimits("W24 W610", 8, 0.75f * BirInchN, "W12 W14 W310 W360");
    FlangeTee.TeeIndex = choice.index;
    FlangeTee.Name = t.Name;
    FlangeTee.LengthAtFlange = widths.Lflange;
    FlangeTee.LengthAtStemEnd = widths.Lstem;
    FlangeTee.d = t.d;
    FlangeTee.tf = t.tf;
    FlangeTee.tw = t.tw;
    FlangeTee.bf = choice.bf;
    FlangeTee.k_Design = t.k_Design;
    FlangeTee.k_Detailing = t.k_Detailing;
    FlangeTee.k1 = t.k1;
    FlangeTee.T = t.T;
    FlangeTee.StemBoltRows = choice.N;
    FlangeTee.StemBoltLines = 2;
    FlangeTee.FlangeBoltCount = choice.flangeBolts;
    FlangeTee.StemRowSpacing = TeeStemBolts.SpacingLong;
    FlangeTee.StemGage = Beam.Gage;
    FlangeTee.StemGage1 = TeeStemBolts.SpacingTrans;
    FlangeTee.FlangeGage = Column.Gage;
    FlangeTee.FlangeGage1 = fl.SpacingTrans;
    FlangeTee.StemEdge = (bf - Beam.Gage) / 2;
    FlangeTee.StemEndDistance = choice.S4;
    // The stem face to a flange bolt line: half the tee's gage less half
    // its stem, so that the gage the report rebuilds is the tee's.
    FlangeTee.b = (t.Gage - t.tw) / 2;
    FlangeTee.FlangeEdge = (FlangeTee.bf - t.Gage) / 2;
    TopTee.StemBoltLines = 2;
    Beam.EndOffset = t.tf;
    Beam.tpTop = t.tw;
    Beam.tpBot = t.tw;
}
