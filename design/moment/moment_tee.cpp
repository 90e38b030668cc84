#include "design/moment/moment_tee.h"

#include "design/moment/flange_plate_rules.h"
#include "design/moment/moment_tee_sizing.h"
#include "kernel/bolt_globals.h"
#include "kernel/bolt_rules.h"
#include "kernel/connecting_elements.h"
#include "kernel/edges_spacing.h"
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

namespace moment_tee {

float FlangeBoltFnt() {
    const std::string& grade = TeeFlangeBolts.Grade;
    if (grade == "A325") return BoltFntA325;
    if (grade == "A490") return BoltFntA490;
    if (TrimRight(grade).empty()) return 0.75f * ChosenBoltGradeFu();
    return 0;
}

float FlangeBoltStrength() {
    return FiOmega0_75N * FlangeBoltFnt() * BoltArea(TeeFlangeBolts.Diameter);
}

Prying FlangePrying(float T, float bp, float ap, float p, float dp, float rn, float Fy) {
    Prying r;
    r.rho = Quotient(bp, ap);
    r.beta = Quotient(Quotient(rn, T) - 1, r.rho);
    r.delta = 1 - Quotient(dp, p);
    if (r.beta >= 1)
        r.alpha = 1;
    else
        r.alpha = Min(1.0f, Quotient(Quotient(r.beta, 1 - r.beta), r.delta));
    const float denominator = p * Fy * (1 + r.delta * r.alpha);
    r.valid = bp > 0 && ap > 0 && p > 0 && r.delta > 0 && denominator > 0 && FiOmega0_9N > 0;
    r.treq = r.valid ? std::sqrt(Needed(4 * T * bp / FiOmega0_9N, denominator)) : kUnreachable;
    return r;
}

int NormalisedFlangeBolts(int count) {
    if (count <= 4) return 4;
    if (count <= 8) return 8;
    if (count <= 16) return 16;
    return count;
}

float EffectiveFlangeBolts(int count) {
    const int n = NormalisedFlangeBolts(count);
    return n == 4 ? 4.0f : n == 8 ? 6.0f : 12.0f;
}

} // namespace moment_tee

namespace {

using namespace moment_tee;

/// Bolt rows stay far inside the 16-bit record whatever a bolt without
/// strength makes of their count.
constexpr float kRowLimit = 1000;

int16_t RowsFor(float rows) {
    return static_cast<int16_t>(std::ceil(Min(rows, kRowLimit)));
}

/// The first thickness from `start` up, in steps of a sixteenth (2 mm), whose
/// capacity reaches the demand; kUnreachable once the thickness has passed
/// `limit` (the thickest the tee table offers) without it, for then no row can
/// be taken: the loop ends for a material without strength too.
template <class Capacity>
float RaisedThickness(float start, float limit, float demand, Capacity capacity) {
    const float step = FractionofinchN(1);
    float t = start;
    while (!Meets(capacity(t), demand)) {
        if (!(t <= limit) || !(step > 0)) return kUnreachable;
        t += step;
    }
    return t;
}

/// The largest flange thickness of the tee table.
struct TableExtent {
    float tf = 0;
};

TableExtent ExtentOfTees() {
    TableExtent e;
    for (int16_t i = 1; i <= nTees && i <= TeeCapacity; ++i) {
        e.tf = max(e.tf, Tees[i].tf);
    }
    return e;
}

/// Everything the tee search reads that the steps before it work out.
struct Requirements {
    float Ff = 0;
    float Amax = 0;
    float Breq = 0;
    float rn = 0;
    bool hss = false;
    bool bolted = false;
    float tfReq = 0, tlwy = 0, bfReq = 0;
    float er = 0, es = 0;
    float stemBolts = 0;
    TableExtent extent;
};

float HssFaceWidth() {
    return Column.HSSWideFace ? Column.d : Column.BF;
}

/// Flange bolts on a W column flange: their number, the gages and the tee
/// length at the flange. False when the flange would need more than 12.
bool SizeFlangeBolts(Requirements& r) {
    FlangeTeeData& T = FlangeTee;
    const float d = TeeFlangeBolts.Diameter;
    // The fewest flange bolts that carry the flange force: 4, 8 or 16.
    const float nreq = Needed(r.Ff, r.rn);
    if (Meets(4, nreq))
        T.FlangeBoltCount = 4;
    else if (Meets(6, nreq))
        T.FlangeBoltCount = 8;
    else if (Meets(12, nreq))
        T.FlangeBoltCount = 16;
    else
        return false;
    // The room the bolts need beside the stem, for the count chosen.
    r.Breq = T.FlangeBoltCount == 4 ? 2 * (T.b + T.FlangeEdge)
                                    : 2 * (T.b + T.FlangeRowSpacing + T.FlangeEdge);
    // Gages across the column flange; without room for the outer gage, 4 bolts.
    const FlangeGages g = GagesAcross(Column, d, T.FlangeGage);
    T.FlangeGage = g.gage;
    T.FlangeGage1 = g.outer;
    if (!g.outerFits) T.FlangeBoltCount = 4;
    // The tee's length at the flange.
    const float el = TeeFlangeBolts.EdgeLong;
    T.LengthAtFlange =
        T.FlangeBoltCount == 16 ? T.FlangeGage + 2 * (T.FlangeGage1 + el) : T.FlangeGage + 2 * el;
    return true;
}

/// The tee welded to an HSS face.
void SizeHssFlange(Requirements& r) {
    FlangeTeeData& T = FlangeTee;
    T.LengthAtFlange = T.LengthAtStemEnd = HssFaceWidth() + 2 * BirInchN;
    const float L = T.LengthAtFlange;
    const float Fy = TopTee.Fy;
    const float tf0 = std::sqrt(Needed(r.Ff, FiOmega0_9N * 6.25f * T.Fy));
    r.tfReq = RaisedThickness(tf0, r.extent.tf, r.Ff, [&](float tf) {
        return FiOmega0_9N * 6.25f * Fy * tf * tf * Min(Quotient(L, 20 * tf), 1.0f);
    });
    // The stem spreads its force over the flange length of this run; the
    // length stored before it is 0 on a new joint.
    const float spread = Min(2.5f * T.k_Design + 2.5f * Column.tf, L / 2);
    r.tlwy = Needed(r.Ff, Fy * 2 * spread);
    // Two flare bevel welds of throat 5/8 t at 0.8 x 0.6 Fexx, with the
    // method's factor (the 0.75 of LRFD is in the 0.8 x 0.6).
    const float weld = 0.96f * Fexx * 0.625f * Column.tf * FiOmega0_75N / 0.75f;
    r.bfReq = Needed(r.Ff, weld);
    T.FlareWeldSize = 0.625f * Column.tf;
}

/// The stem bolts of a bolted stem and the stem thickness they
/// need.
void SizeStemBolts(Requirements& r) {
    FlangeTeeData& T = FlangeTee;
    BoltData& S = TeeStemBolts;
    const float d = S.Diameter;
    const float h16 = FractionofinchN(1);
    // The stem edge, the sheared minimum unless typed.
    if (T.StemEdge == 0) T.StemEdge = ShearedEdge(d);
    // Gages across the beam flange; without room for the outer gage, 2 lines.
    const FlangeGages g = GagesAcross(Beam, d, T.StemGage);
    T.StemGage = g.gage;
    T.StemGage1 = g.outer;
    if (!g.outerFits) T.StemBoltLines = 2;
    // The stem bolt rows, counted with the lines the flange width leaves:
    // rows worked out for four lines would carry half the force on two.
    const int lines = T.StemBoltLines;
    T.StemBoltRows = RowsFor(Needed(r.Ff, S.BoltStrength * lines));
    const int n = T.StemBoltRows;
    r.stemBolts = static_cast<float>(n * lines);
    const bool four = lines == 4;
    // The stem is at least as wide as its bolts need.
    const float breq =
        four ? T.StemGage + 2 * (T.StemGage1 + T.StemEdge) : T.StemGage + 2 * T.StemEdge;
    if (T.LengthAtStemEnd < breq) T.LengthAtStemEnd = breq;
    // Lengths within 2 in. of each other become the larger.
    if (std::fabs(T.LengthAtFlange - T.LengthAtStemEnd) < 2 * BirInchN)
        T.LengthAtFlange = T.LengthAtStemEnd = max(T.LengthAtFlange, T.LengthAtStemEnd);
    // Stem thickness for yielding, rupture, block shear and bearing.
    const float b = T.LengthAtStemEnd, Fy = T.Fy, Fu = T.Fu;
    const float dh = T.StemHoleLateral + h16, dhl = T.StemHoleLongitudinal + h16;
    const float t1 = Needed(r.Ff, FiOmega0_9N * Fy * b);
    const float t2 = Needed(r.Ff, FiOmega0_75N * Fu * (b - max(0.15f * b, lines * dh)));
    const float Lgt = Min(T.StemGage, 2 * S.EdgeTrans) + (four ? 2 * T.StemGage1 : 0.0f);
    const float Lnt = Lgt - (four ? 3 : 1) * dh;
    const float Lgv = 2 * ((n - 1) * S.SpacingLong + S.EdgeLong);
    const float Lnv = Lgv - 2 * (n - 0.5f) * dhl;
    float Ubs = 1;
    const float t3 = Needed(r.Ff, BlockShearNew(Fu, Lnv, Ubs, Lnt, Lgv, Fy, 1, 0));
    const float Fbe = EdgeBearing(0, T.StemEdge, T.StemHoleLongitudinal, d, Fu, S.HoleType);
    const float Fbs =
        SpacingBearing(0, T.StemRowSpacing, T.StemHoleLongitudinal, d, S.HoleType, Fu);
    const float t4 = Needed(r.Ff, lines * ((n - 1) * Fbs + Fbe));
    const float t = ConvertInteger(max(max(t1, t2), max(t3, t4)), 16);
    // The stem in compression over its free length.
    const float L = Beam.EndOffset + Beam.ef - T.tf;
    T.tw = FlangePlateCompressionThickness(r.Ff, T.LengthAtFlange, T.Fy, L, t);
}

/// Whether row i of the tee table serves: its stem weld or bolts, depth,
/// stem and flange widths, and the flange bolts with prying. True when the row
/// is taken.
bool RowTaken(const Requirements& r, int16_t i, bool first, Sizing& s) {
    FlangeTeeData& T = FlangeTee;
    const ShapeData& row = Tees[i];
    // The setback clears the tee's fillet.
    Beam.EndOffset = max(FlangeTeeEndOffset, row.k_Detailing);
    T.tf = row.tf;
    if (!r.bolted) {
        // A welded stem: the fillet weld, the stem width and the depth the
        // weld length needs, and the stem thickness.
        float w = MinimumWeld(row.tw, Beam.tf);
        if (row.tw >= FractionofinchN(6)) w = FractionofinchN(5);
        w = Min(w, MaximumEdgeWeld(row.tw));
        T.StemWeld = w;
        const float LwReq = Needed(r.Ff, FiOmega0_75N * 0.4242f * Fexx * w);
        T.LengthAtStemEnd =
            Min(T.LengthAtFlange, std::floor(8 * (Beam.BF - 2 * w - ceyrekinchn)) / 8);
        const float taper = std::fabs(T.LengthAtFlange - T.LengthAtStemEnd);
        T.d = max(Beam.EndOffset, 1.732f * taper / 2) + (LwReq - T.LengthAtStemEnd) / 2;
        // Rupture with the 0.85 of the net section the report checks: a
        // stem sized by 0.75 Fu alone falls short of it (A992: 0.92 Ff).
        const float b = T.LengthAtStemEnd;
        const float t0 = max(Needed(r.Ff, FiOmega0_9N * T.Fy * b),
                             Needed(r.Ff, FiOmega0_75N * 0.85f * T.Fu * b));
        const float L = Beam.EndOffset - T.tf;
        const float t = FlangePlateCompressionThickness(r.Ff, b, T.Fy, L, t0);
        T.tw = r.hss ? max(t, r.tlwy) : t;
    } else {
        // A bolted stem: the depth its rows need.
        T.d =
            T.StemRowSpacing * (T.StemBoltRows - 1) + T.StemEndDistance + Beam.ef + Beam.EndOffset;
    }
    if (r.hss) {
        // At an HSS face the flange must reach the thickness and width required.
        T.tf = r.tfReq;
        T.bf = r.bfReq;
        return Meets(row.d, T.d) && Meets(row.tw, T.tw) && Meets(row.tf, r.tfReq) &&
               Meets(row.BF, r.bfReq);
    }
    // Deep and thick enough; the flange as wide as the bolts need and, cut
    // or not, no wider than the room.
    if (!Meets(row.d, T.d) || !Meets(row.tw, T.tw)) return false;
    float width = row.BF;
    bool cut = false;
    if (first) {
        if (!Meets(row.BF, row.tw + r.Breq) || !Meets(row.tw + r.Amax, row.BF)) return false;
        if (T.FlangeEdge < r.er) T.FlangeEdge = r.er;
        if (TeeFlangeBolts.EdgeTrans < r.er) TeeFlangeBolts.EdgeTrans = r.er;
    } else {
        if (!Meets(r.Amax, r.Breq)) return false;
        if (T.FlangeEdge < r.es) T.FlangeEdge = r.es;
        if (TeeFlangeBolts.EdgeTrans < r.es) TeeFlangeBolts.EdgeTrans = r.es;
        // A flange narrower than the room left keeps its own width: widened
        // on paper it would show bolts where the flange has none.
        cut = row.BF > row.tw + r.Amax;
        width = cut ? row.tw + r.Amax : row.BF;
    }
    // The flange bolts with prying on the flange.
    const float d = TeeFlangeBolts.Diameter;
    T.FlangeBoltCount = static_cast<int16_t>(NormalisedFlangeBolts(T.FlangeBoltCount));
    const float Tb = r.Ff / EffectiveFlangeBolts(T.FlangeBoltCount);
    const float bp = T.b - d / 2;
    float a = (width - row.tw) / 2 - T.b;
    if (!Meets(a, T.FlangeEdge)) return false;
    a = Min(a, 1.25f * T.b);
    const float p = T.FlangeBoltCount == 16 ? T.LengthAtFlange / 4 : T.LengthAtFlange / 2;
    const Prying pr = FlangePrying(Tb, bp, a + d / 2, p, T.FlangeHoleHorizontal, r.rn, T.Fy);
    if (!pr.valid || !Meets(row.tf, pr.treq)) return false;
    s.cut = cut;
    return true;
}

/// The chosen row's values, its stem bolt edges and the beam's
/// flange elements.
void TakeRow(const Requirements& r, int16_t i, const Sizing& s) {
    FlangeTeeData& T = FlangeTee;
    BoltData& S = TeeStemBolts;
    const ShapeData& row = Tees[i];
    T.TeeIndex = i;
    T.Name = row.Name;
    T.d = row.d;
    T.tw = row.tw;
    T.k_Design = row.k_Design;
    T.k_Detailing = row.k_Detailing;
    T.k1 = row.k1;
    T.T = row.T;
    T.tf = row.tf;
    T.bf = row.BF;
    S.EdgeLong = row.d - Beam.EndOffset - Beam.ef - (T.StemBoltRows - 1) * T.StemRowSpacing;
    S.EdgeTrans = (T.LengthAtStemEnd - T.StemGage - 2 * T.StemGage1) / 2;
    if (s.cut) {
        T.bf = row.tw + r.Amax;
        T.Name = row.Name + " (Cut Flange to Fit)";
    }
    if (!r.bolted) {
        const float wmax = MaximumEdgeWeld(T.tw);
        T.StemWeld = ConvertInteger(max(T.StemWeld, Min(MinimumWeld(T.tw, Beam.tf), wmax)), 16);
    }
    Beam.tpTop = Beam.tpBot = T.tw;
    Beam.Tclear = Beam.d - (T.bf - T.tw);
}

/// The search over the tee table, first with flanges as rolled,
/// then with flanges cut to fit. The bottom tee of a welded stem is searched
/// with the inputs of the top tee and so is the same tee: one search serves
/// both.
void SearchTees(const Requirements& r, Sizing& s) {
    FlangeTeeData& T = FlangeTee;
    const float keptEndOffset = Beam.EndOffset;
    const float L0 = T.LengthAtFlange;
    int16_t taken = 0;
    for (const bool first : {true, false}) {
        // The beam flange's edge distance for the stem bolts.
        if (r.bolted) {
            const float d = TeeFlangeBolts.Diameter;
            const float ef = MinimumEdgeDist(d, Quotient(r.Ff, r.stemBolts), Beam.Fu * Beam.tf,
                                             r.es, 0, Beam.FlangeHoleLong, TeeFlangeBolts.HoleType);
            Beam.ef = max(Beam.ef, ef);
        }
        // The first row of the table that serves.
        T.LengthAtFlange = L0;
        T.TeeIndex = -1;
        for (int16_t i = 1; i <= nTees && i <= TeeCapacity; ++i) {
            if (RowTaken(r, i, first, s)) {
                taken = i;
                break;
            }
            T.LengthAtFlange = L0;
        }
        if (taken) break;
    }
    if (taken) {
        TakeRow(r, taken, s);
    } else {
        // None serves. The record still holds the name of a tee an earlier
        // design took, which this search has just rejected: it names none.
        T.TeeIndex = 0;
        T.Name.clear();
        DesignMessage("Cannot find a suitable Tee section!");
        Beam.EndOffset = keptEndOffset;
    }
    // Both tees are the one found.
    TopTee = T;
    BotTee = T;
}

/// The smaller distance between a beam flange and the nearer end of the
/// beam's shear connection, from the levels the last drawing left. A drawing
/// made before the shear connection was first placed leaves it centred on
/// the beam's top, half of it above the beam: every tee would then seem to
/// clash with it and the search fail only to find a tee once the joint is
/// drawn again. A joint not drawn at all yet has an extent of no length at
/// the beam's top edge, which would leave no room for any tee and keep the
/// web connection sized as if no tee stood beside it. Such extents are taken
/// at mid-depth, where the connection is placed unless the user moves it,
/// with the length they were drawn with.
float ShearConnectionClearance() {
    const float beamTop = Beam.TopLevel, beamBottom = Beam.TopLevel - Beam.d;
    float top = Beam.WebConnTop, bottom = Beam.WebConnBottom;
    if (top > beamTop || bottom < beamBottom || top <= bottom) {
        const float half = Min(std::fabs(top - bottom), Beam.d) / 2;
        const float centre = beamTop - Beam.d / 2;
        top = centre + half;
        bottom = centre - half;
    }
    return Min(beamTop - top, bottom - beamBottom);
}

void SizeMomentTee(Sizing& s) {
    FlangeTeeData& T = FlangeTee;
    Requirements r;
    r.hss = ConnectionTypeCode == kBeamToHssColumn;
    r.bolted = T.StemConnection == "Bolted";
    r.extent = ExtentOfTees();
    // The flange force.
    r.Ff = std::fabs(Beam.p) / 2 + Quotient(std::fabs(Beam.M), Beam.d);
    // The room for the flange beside the web connection.
    r.Amax = 2 * ShearConnectionClearance() - BirInchN;
    // The bolt strength and the flange width are only worked out here: a
    // FEMA-350 joint designed outside FEMA mode keeps its flange bolt layout
    // and is checked with them.
    r.rn = FlangeBoltStrength();
    s.rn = r.rn;
    r.Breq = T.FlangeBoltCount <= 4 ? 2 * (T.b + T.FlangeEdge)
                                    : 2 * (T.b + T.FlangeRowSpacing + T.FlangeEdge);
    if (ConnectionTypeCode == kBeamToColumnFlange && !SizeFlangeBolts(r)) {
        DesignMessage("Bolts on Tee flange are too small.");
        T.Name.clear();
        s.tooManyBolts = true;
        return;
    }
    if (r.hss) SizeHssFlange(r);
    if (r.bolted) SizeStemBolts(r);
    // The flange bolts keep their edge minimums whatever joins the stem.
    const float df = TeeFlangeBolts.Diameter;
    r.er = RolledEdge(df);
    r.es = ShearedEdge(df);
    SearchTees(r, s);
}

} // namespace

void DesignMomentTee() {
    // A FEMA-350 joint has nothing to do here unless it is being reported.
    if (FemaMode && !ReportOn) return;
    Sizing s;
    {
        // The sizing writes no report lines.
        SilentReport silent;
        // Only Design mode sizes, and only at a column flange or an HSS face.
        if (DesignMode == "Design" && !FemaMode) {
            const int16_t code = ConnectionTypeCode;
            if (code != kBeamToColumnFlange && code != kBeamToHssColumn && code != kFema350) return;
            SizeMomentTee(s);
        }
    }
    if (ReportOn) ReportMomentTee(s);
}
