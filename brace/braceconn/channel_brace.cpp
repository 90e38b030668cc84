// The connection of a channel or double-channel brace lapping its gusset:
// bolts through the web or two fillet welds per channel, the brace's
// yielding and net section rupture, and the reinforcement it lacks.
#include "brace/braceconn/channel_brace.h"

#include "brace/braceconn/brace_net_section.h"
#include "brace/braceconn/channel_brace_parts.h"
#include "brace/braceconn/w_brace_parts.h"
#include "brace/geometry/brace_end.h"
#include "brace/gusset/gusset_limit_states.h"
#include "brace/kernel/bearing.h"
#include "brace/kernel/expected_strength.h"
#include "brace/kernel/welds.h"
#include "brace/records/bolt_record.h"
#include "brace/records/brace_end_state.h"
#include "brace/records/connectors.h"
#include "brace/records/electrode.h"
#include "brace/records/file_rows.h"
#include "brace/records/gusset.h"
#include "brace/records/members.h"
#include "brace/records/units.h"
#include "kernel/number_text.h"

#include <algorithm>
#include <cmath>

namespace brace {

namespace {
namespace channel_brace {

/// Most bolts a brace's bolt position records keep; a search that reaches
/// it stops there and the report reads NG.
constexpr int kMostBolts = kMostBraceBolts;

/// The smallest whole count not below x, within 0..kMostBolts.
int WholeCount(float x) {
    return CeilCount(x, kMostBolts);
}

/// Bolt lines that fit across the workable web depth: at least one.
int LinesThatFit(const SectionRecord& s, const BoltRecord& b) {
    if (!(b.SpacingTrans > 0)) return 1;
    const float room = s.T - 2 * (b.Diameter + HalfInch);
    const float lines = std::floor(room / b.SpacingTrans) + 1;
    if (!(lines > 1)) return 1;
    return static_cast<int>(std::min(lines, static_cast<float>(kMostBolts)));
}

/// Bolts per line the brace's own block shear needs with `lines` lines.
int BlockShearCount(const ChannelBraceDesign& c, float dh, float dt) {
    const BoltRecord& b = BraceBolts[c.m];
    const float Fy = member[c.m].Fy, Fu = member[c.m].Fu;
    const float Agt = (c.lines - 1) * b.SpacingTrans * c.tb;
    const float Ant = Agt - (c.lines - 1) * dt * c.tb;
    for (int k = 2; k * c.lines <= kMostBolts; ++k) {
        const float Agv = 2 * ((k - 1) * b.SpacingLong + b.EdgeLongMember) * c.tb;
        const float Anv = Agv - 2 * (k - 0.5f) * dh * c.tb;
        const float R = PhiU * (0.6f * std::min(Fy * Agv, Fu * Anv) + 1.0f * Fu * Ant);
        if (R >= c.T) return k * c.lines;
    }
    return kMostBolts;
}

void SizeBolts(ChannelBraceDesign& c) {
    const int m = c.m;
    BoltRecord& b = BraceBolts[m];
    const BraceSideHoleRecord& h = BraceSideHoles[m];
    const float h16 = ::FractionofinchN(1);
    c.tb = c.n * MemberSection[m].tw;
    const int Lmax = LinesThatFit(MemberSection[m], b);
    int lines = BraceBoltLines[m];
    float N = b.Count;
    c.Fbre = static_cast<float>(
        BearingAtEdge(0, b.EdgeLongMember, h.WebHoleAlong, b.Diameter, member[m].Fu, b.HoleType));
    c.Fbs = static_cast<float>(
        BearingAtSpacing(0, b.SpacingLong, h.WebHoleAlong, b.Diameter, b.HoleType, member[m].Fu));
    if (BraceBoltsSpecified[m]) {
        if (!BraceBoltLinesSpecified[m]) lines = std::min(std::max(lines, 1), Lmax);
        N = std::max(N, 2.0f);
    } else {
        float Nv = Needed(c.Pmax, b.ShearStrength * c.n);
        if (!BraceBoltLinesSpecified[m]) lines = Lmax;
        BraceBoltLines[m] = static_cast<int16_t>(std::max(lines, 1));
        if (c.T != 0) {
            Nv = std::min(Nv, static_cast<float>(kMostBolts));
            const float Ng = GussetBlockShear(0, m, Nv);
            Nv = std::max(Nv, Ng);
        }
        c.lines = std::max(lines, 1);
        const float Nbt = Needed(Needed(c.T, c.tb) - c.lines * c.Fbre, c.Fbs) + c.lines;
        const float Nbc = Needed(Needed(c.C, c.tb), c.Fbs);
        const float Nb = std::max(Nbt, Nbc);
        const int Nbs =
            c.T > 0 ? BlockShearCount(c, h.WebHoleAlong + h16, h.WebHoleAcross + h16) : 0;
        N = static_cast<float>(
            std::max(WholeCount(std::max({Nv, Nb, static_cast<float>(Nbs)})), 4));
    }
    // A full rectangle of p bolts in each of the lines, at least two to a
    // line, within the bolts the position records keep.
    lines = std::clamp(lines, 1, kMostBolts / 2);
    const int count = std::clamp(WholeCount(N), 1, kMostBolts);
    int p = (count + lines - 1) / lines;
    if (p < 2) {
        p = 2;
        if (!BraceBoltLinesSpecified[m]) {
            lines = (count + 1) / 2;
            if (lines == 1 && Lmax > 1) lines = 2;
        }
    }
    if (!BraceBoltLinesSpecified[m])
        while (lines > 1 && (lines - 1) * p >= count)
            --lines;
    // A designed group grows by a bolt a line until the bolts, each the
    // least of its shear and its bearing on the webs and on the gusset,
    // carry the force.
    if (!BraceBoltsSpecified[m]) {
        const float tg = GussetPlyForBrace(m);
        BraceBoltLines[m] = static_cast<int16_t>(lines);
        for (; (p + 1) * lines <= kMostBolts; ++p) {
            b.Count = static_cast<int16_t>(p * lines);
            const LappedBoltPlies at = LappedPlies(m);
            if (!BoltByBoltCanGrow(at.brace, at.tb, at.gusset, tg, at.Vb)) break;
            if (Meets(BoltByBoltTension(at.brace, at.tb, at.gusset, tg, at.Vb), c.T) &&
                Meets(BoltByBoltCompression(at.brace, at.tb, at.gusset, tg, at.Vb), c.C))
                break;
        }
    }
    c.lines = lines;
    c.perLine = p;
    c.bolts = p * lines;
    BraceBoltLines[m] = static_cast<int16_t>(lines);
    b.Count = static_cast<int16_t>(c.bolts);
    b.Rows = static_cast<int16_t>(p);
    b.Lines = static_cast<int16_t>(lines);
    const float overlap =
        b.EdgeLongMember + (p - 1) * b.SpacingLong + GussetData[m].BoltEdgeDistance;
    GussetData[m].BraceGap = -overlap;
    BraceWelds[m].WeldLength = overlap;
    BraceWelds[m].WeldSize = 0;
}

void SizeWelds(ChannelBraceDesign& c) {
    const int m = c.m;
    const SectionRecord& s = MemberSection[m];
    BraceWeldRecord& weld = BraceWelds[m];
    const float Fexx = ElectrodeStrength;
    const float P1 = c.Pmax / (2.0f * c.n);
    member[m].FlangeForce = P1;
    const float q = 0.7072f * PhiU * 0.6f * Fexx;
    c.Aw = Quotient(P1, q);
    c.wmin = MinimumFilletWeld(s.tw, GussetData[m].Thickness);
    c.wmax = Quotient(1.414f * s.tw * member[m].Fu, Fexx);
    const float w0 = std::min(c.wmax, std::sqrt(std::max(c.Aw, 0.0f)) / 10);
    if (!BraceWeldSizeSpecified[m] && weld.WeldSize < w0) weld.WeldSize = w0;
    c.weff = std::min(weld.WeldSize, c.wmax);
    // A web that develops no weld gets the shortest weld; its checks read NG.
    c.required = std::max(s.d, c.weff > 0 ? Quotient(c.Aw, c.weff) : 0.0f);
    if (!std::isfinite(c.required)) c.required = 0;
    const float typed = -BraceOverlap[m];
    float length = c.required;
    if (typed > c.required)
        length = typed;
    else
        BraceOverlapSpecified[m] = 0;
    const float gap = -std::ceil(length * 8 - 1e-4f) / 8;
    GussetData[m].BraceGap = gap;
    weld.WeldLength = -gap;
    if (!BraceWeldSizeSpecified[m])
        weld.WeldSize = std::max(ConvertInteger(Quotient(c.Aw, weld.WeldLength), 16), c.wmin);
    c.Lw = weld.WeldLength;
    c.w = weld.WeldSize;
    c.weff = std::min(c.w, c.wmax);
}

/// The brace's yielding and rupture at the connection and the cover plate
/// area it lacks, for the whole brace (both channels) in the gusset's steel.
void CheckTension(ChannelBraceDesign& c) {
    const int m = c.m;
    const SectionRecord& s = MemberSection[m];
    const GussetRecord& g = GussetData[m];
    const float Fy = member[m].Fy, Fu = member[m].Fu, A = c.n * s.A;
    c.yielding = PhiY * c.Ry * Fy * A;
    // Yielding under the brace's own expected strength is no shortfall.
    const bool yieldCounts = !TensionIsBraceExpectedYield();
    c.excessYield = yieldCounts ? c.T - c.yielding : 0.0f;
    const float Ay =
        yieldCounts ? std::max(0.0f, Needed(c.T, PhiY * c.Ry * Fy) - A) * Quotient(c.Ry * Fy, g.Fy)
                    : 0.0f;
    c.xbar = ChannelCentroid(s.BF, s.tf, s.d, s.tw, s.A);
    if (c.bolted) {
        const float hole = BraceSideHoles[m].WebHoleAcross + ::FractionofinchN(1);
        c.An = A - c.lines * hole * c.n * s.tw;
        c.L = -g.BraceGap - g.TransverseEdgeDistance - BraceBolts[m].EdgeLongMember;
    } else {
        c.An = A;
        c.L = -g.BraceGap;
    }
    // Without a connection length the shear lag leaves nothing to rupture.
    c.U = c.L > 0 ? 1 - c.xbar / c.L : 0.0f;
    c.rupture = PhiU * c.Rt * Fu * c.U * c.An;
    c.excessRupture = c.T - c.rupture;
    const float unit = PhiU * c.Rt * Fu * c.U;
    const float Ar =
        unit > 0 ? std::max(0.0f, Needed(c.T, unit) - c.An) * Quotient(c.Rt * Fu, g.Fu) : 0.0f;
    c.area = std::max(Ay, Ar);
    BraceReinforcementArea[m] = c.area;
    BraceExcessForce[m] = std::max({0.0f, c.excessYield, c.excessRupture});
}

} // namespace channel_brace
} // namespace

float ChannelCentroid(float bf, float tf, float d, float tw, float A) {
    return Quotient(bf * bf * tf + (d - 2 * tf) * tw * tw / 2, A);
}

void DesignChannelBrace(int m) {
    using namespace channel_brace;
    if (!IsBrace(m) || member[m].Section.empty()) return;
    ChannelBraceDesign c;
    c.m = m;
    SeismicRyRt(static_cast<int16_t>(m), c.Rt, c.Ry, c.RtText, c.RyText, c.Star, c.RtLabel,
                c.RyLabel);
    c.n = SectionType[m] == 5 ? 1 : 2;
    LastChannelCount = static_cast<int16_t>(c.n);
    const int16_t reportOn = ReportOn, secondReport = SecondReportFlag;
    ReportOn = SecondReportFlag = 0;
    ClawAnglesOn[m] = WebPlatesOn[m] = 0;
    c.T = MemberForces[m].Tension;
    c.C = MemberForces[m].Compression;
    c.Pmax = std::max(c.T, c.C);
    c.bolted = BraceEndConnection[m] == "Bolted";
    c.reported = c.bolted || BraceEndConnection[m] == "Welded";
    if (c.bolted)
        SizeBolts(c);
    else
        SizeWelds(c);
    CheckTension(c);
    BraceWelds[m].SecondWeldSize = 0;
    ReportOn = reportOn;
    SecondReportFlag = secondReport;
    if (ReportOn && c.reported) {
        const SectionRecord& s = MemberSection[m];
        BraceReinforcementWidth[m] = s.d - s.k_Detailing - StdEdgeDistance;
        BraceReinforcementLength[m] = -GussetData[m].BraceGap + (c.bolted ? 0 : c.required);
        WriteChannelBraceReport(c);
    }
    SkipDrawChannel = -1;
    DrawChannelBrace(m);
    SkipDrawChannel = 0;
}

} // namespace brace
