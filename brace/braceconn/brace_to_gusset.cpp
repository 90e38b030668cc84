#include "brace/braceconn/brace_to_gusset.h"

#include "brace/braceconn/angle_brace.h"
#include "brace/braceconn/channel_brace.h"
#include "brace/braceconn/double_angle_brace.h"
#include "brace/braceconn/hss_brace.h"
#include "brace/braceconn/w_brace_parts.h"
#include "brace/braceconn/wt_brace.h"
#include "brace/kernel/geometry.h"
#include "brace/records/bolt_record.h"
#include "brace/records/bolt_rows.h"
#include "brace/records/geometry_points.h"
#include "brace/records/gusset.h"
#include "brace/records/members.h"
#include "kernel/helpers.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace brace {

namespace {

// Safety bound of the check loop: each round adds at least one bolt to a
// group held to kWBraceMaxBolts, so this is never the limit that acts.
constexpr int kCheckRounds = 4 * kWBraceMaxBolts;

enum class Connected { FlangesAndWeb, FlangesOnly, WebOnly };

Connected ConnectedParts(int m) {
    if (ClawAnglesOn[m] && WebPlatesOn[m]) return Connected::FlangesAndWeb;
    return ClawAnglesOn[m] ? Connected::FlangesOnly : Connected::WebOnly;
}

/// Step 3: the brace force shared between the flanges and the web.
void SplitBraceForce(int m) {
    const SectionRecord& s = MemberSection[m];
    MemberForcesRecord& f = MemberForces[m];
    const float T = f.Tension, C = f.Compression;
    const float Af = s.tf * s.BF, Aw = s.A - 2 * Af;
    switch (ConnectedParts(m)) {
    case Connected::FlangesAndWeb:
        f.FlangeTension = Quotient(T * Af, s.A);
        f.FlangeCompression = Quotient(C * Af, s.A);
        f.WebTension = Quotient(T * Aw, s.A);
        f.WebCompression = Quotient(C * Aw, s.A);
        break;
    case Connected::FlangesOnly:
        f.FlangeTension = T / 2;
        f.FlangeCompression = C / 2;
        f.WebTension = f.WebCompression = 0;
        break;
    case Connected::WebOnly:
        f.FlangeTension = f.FlangeCompression = 0;
        f.WebTension = T;
        f.WebCompression = C;
        break;
    }
    member[m].FlangeForce = std::max(f.FlangeTension, f.FlangeCompression);
    member[m].WebForce = std::max(f.WebTension, f.WebCompression);
}

float SmallerShearStrength(int k) {
    return std::min(ConnectionBolts[k].ShearStrength, ConnectionBolts[k + 1].ShearStrength);
}

/// Both web groups take the count and bolts per line of `bolts` in `lines` lines.
void SetWebBolts(int m, int bolts, int lines) {
    const int k = WBraceGroup(m);
    lines = std::max(lines, 1);
    const int16_t perLine = CeilCount(static_cast<float>(bolts) / lines);
    for (int g : {k, k + 1}) {
        ConnectionBolts[g].Count = static_cast<int16_t>(bolts);
        ConnectionBolts[g].Rows = perLine;
        RowBoltCount[1][g] = static_cast<int16_t>(lines);
    }
}

/// Step 4: the web bolt count and lines.
void SizeWebBolts(int m, int nFit) {
    const int k = WBraceGroup(m);
    BoltRecord& w = ConnectionBolts[k];
    int n = w.Count;
    int lines = RowBoltCount[1][k];
    if (SplicePlateLinesSpecified[m] || EditedInDesignMode(m)) {
        lines = w.Lines;
    } else {
        if (!SplicePlateRowsSpecified[m]) {
            n = CeilCount(Needed(std::fabs(member[m].WebForce), 2 * SmallerShearStrength(k)),
                          kWBraceMaxBolts);
            lines = nFit <= 1 ? 1 : 2;
        }
        if (nFit > 1 && n < 4) n = 4;
        if (nFit == 1 && n < 2) n = 2;
        if (nFit > 1 && lines < 2) lines = 2;
        lines = std::max(lines, 1);
        n = lines * CeilCount(static_cast<float>(n) / lines);
    }
    SetWebBolts(m, n, lines);
}

/// Each claw angle leg holds its bolts in one line along the brace: the
/// bolts per line are the count (the drawing's call-out counts them so).
void SetClawBolts(int m, int n) {
    const int k = WBraceGroup(m);
    for (int g = k + 2; g <= k + 5; ++g) {
        ConnectionBolts[g].Count = static_cast<int16_t>(n);
        ConnectionBolts[g].Rows = static_cast<int16_t>(n);
    }
}

/// Step 5: the bolts on each claw angle.
void SizeClawBolts(int m) {
    const int k = WBraceGroup(m);
    int n = ConnectionBolts[k + 2].Count;
    if (!ClawBoltsSpecified[m] && !EditedInDesignMode(m))
        n = std::max<int>(
            2, CeilCount(Needed(std::fabs(member[m].FlangeForce), 2 * SmallerShearStrength(k + 2)),
                         kWBraceMaxBolts));
    SetClawBolts(m, n);
}

/// Step 6: bolts are added until the brace check passes in bearing and block
/// shear. Returns false when a group reached kWBraceMaxBolts with its checks
/// still failing (the report then marks its count NG).
struct LoopEnd {
    bool clawShort = false, webShort = false;
};

LoopEnd AddBoltsUntilChecksPass(int m, int nFit) {
    const int k = WBraceGroup(m);
    bool clawBearing = !ClawAnglesOn[m], clawBlock = !ClawAnglesOn[m];
    bool webBearing = !WebPlatesOn[m], webBlock = !WebPlatesOn[m];
    bool net = false;
    LoopEnd end;
    for (int round = 0; round < kCheckRounds; ++round) {
        WBraceCheck(m, clawBearing, webBearing, clawBlock, webBlock, net);
        // A count kept from the editor (Design mode) is a start, not a
        // limit: short of the bolts shear needs, it grows like one short in
        // bearing. Only a typed count stays as typed.
        const bool clawShear =
            !ClawAnglesOn[m] || ClawBoltsSpecified[m] ||
            Meets(static_cast<float>(ConnectionBolts[k + 2].Count),
                  Needed(std::fabs(member[m].FlangeForce), 2 * SmallerShearStrength(k + 2)));
        const bool webShear =
            !WebPlatesOn[m] || SplicePlateRowsSpecified[m] ||
            Meets(static_cast<float>(ConnectionBolts[k].Count),
                  Needed(std::fabs(member[m].WebForce), 2 * SmallerShearStrength(k)));
        const bool clawFails = !(clawBearing && clawBlock && clawShear);
        const bool webFails = !(webBearing && webBlock && webShear);
        bool grew = false;
        // A typed claw count is checked as typed, whatever it fails.
        if (clawFails && !ClawBoltsSpecified[m]) {
            const int n = ConnectionBolts[k + 2].Count;
            if (n < kWBraceMaxBolts) {
                SetClawBolts(m, n + 1);
                grew = true;
            }
        }
        if (webFails && !SplicePlateRowsSpecified[m]) {
            const int lines = std::max<int>(RowBoltCount[1][k], 1);
            if (ConnectionBolts[k].Rows >= 3 && lines < nFit &&
                (lines + 1) * ConnectionBolts[k + 1].Rows <= kWBraceMaxBolts) {
                SetWebBolts(m, (lines + 1) * ConnectionBolts[k + 1].Rows, lines + 1);
                grew = true;
            } else if (lines * (ConnectionBolts[k].Rows + 1) <= kWBraceMaxBolts) {
                SetWebBolts(m, lines * (ConnectionBolts[k].Rows + 1), lines);
                grew = true;
            }
        }
        end.clawShort =
            clawFails && !ClawBoltsSpecified[m] && ConnectionBolts[k + 2].Count >= kWBraceMaxBolts;
        end.webShort = webFails && !SplicePlateRowsSpecified[m] && !grew;
        if ((!clawFails && !webFails) || SplicePlateRowsSpecified[m] || !grew) break;
    }
    return end;
}

/// Bolt i of group k at `along` from the work point on the brace axis and
/// `across` from it, in joint coordinates.
void PlaceBolt(int k, int i, int m, float along, float across) {
    if (i < 1 || i > BoltNumberLast) return;
    const double a = static_cast<double>(member[m].Angle) * DegToRad;
    const double c = std::isfinite(a) ? std::cos(a) : 1.0, s = std::isfinite(a) ? std::sin(a) : 0.0;
    BoltX[i][k] = static_cast<float>(member[m].WorkPointX + along * c - across * s);
    BoltY[i][k] = static_cast<float>(member[m].WorkPointY + along * s + across * c);
}

/// The gusset-side bolts of the claw groups (k + 2, k + 4) and the web
/// group (k), which the Whitmore section spreads from. Rows run inward from
/// the gusset edge (WpToGap) at the spacing. Claw bolts lie at d/2 + g
/// either side of the axis, bolt 1 on the deepest row; splice bolts row by
/// row from the edge, across the lines. The side of each group follows the
/// sign of tan(angle), so that the spread lines of either end open outward.
void PlaceGussetSideBolts(int m) {
    const int k = WBraceGroup(m);
    const double a = static_cast<double>(member[m].Angle) * DegToRad;
    const float side = std::sin(a) * std::cos(a) < 0 ? -1.0f : 1.0f;
    const float edge = GussetData[m].WpToGap;
    if (ClawAnglesOn[m]) {
        const BoltRecord& b = ConnectionBolts[k + 2];
        const int n = std::clamp<int>(b.Count, 0, BoltNumberLast);
        const float offset = MemberSection[m].d / 2 + AngleLegGage(0, ClawAngleData[m].OslLeg);
        for (int i = 1; i <= n; ++i) {
            const float along = edge - b.EdgeLongGusset - (n - i) * b.SpacingLong;
            PlaceBolt(k + 2, i, m, along, -side * offset);
            PlaceBolt(k + 4, i, m, along, side * offset);
        }
    }
    if (WebPlatesOn[m]) {
        const BoltRecord& b = ConnectionBolts[k];
        const int lines = std::max<int>(RowBoltCount[1][k], 1);
        const int n = std::clamp<int>(b.Count, 0, BoltNumberLast);
        for (int i = 1; i <= n; ++i) {
            const int row = (i - 1) / lines, line = (i - 1) % lines;
            PlaceBolt(k, i, m, edge - b.EdgeLongGusset - row * b.SpacingLong,
                      side * (line - (lines - 1) / 2.0f) * b.SpacingTrans);
        }
    }
}

// ---------------------------------------------------------------------------
// Step 8: the report head.

void Quantity(const std::string& label, const std::string& formula, const std::string& numbers,
              float value, const std::string& unit) {
    Line(label);
    Line(formula);
    Line(numbers);
    Line("= " + N(value) + unit);
    Line(" ");
}

void FlangeBoltLines(int m, float Pf, const std::string& formula, bool shortOfChecks) {
    const int k = WBraceGroup(m);
    const float Fv = SmallerShearStrength(k + 2);
    const float needed = Needed(Pf, 2 * Fv);
    const int n = ConnectionBolts[k + 2].Count;
    Line("Number of Bolts on Flange (on Each Angle) = Nbf");
    Line(formula);
    Line("= " + N(Pf) + " /(2*" + N(Fv) + ")");
    const bool ng = needed > n || shortOfChecks;
    Line("= " + N(needed) + ", Use " + N(static_cast<float>(n)) + (ng ? " Bolts (NG)" : " Bolts"));
    Line(" ");
}

void WebBoltLines(int m, float Pw, const std::string& formula, bool shortOfChecks) {
    const int k = WBraceGroup(m);
    const float Fv = SmallerShearStrength(k);
    const float needed = Needed(Pw, 2 * Fv);
    const int n = ConnectionBolts[k].Count;
    Line("Number of Bolts on Web = Nbw");
    Line(formula);
    Line("= " + N(Pw) + " /(2*" + N(Fv) + ")");
    const bool ng = needed > n || shortOfChecks;
    Line("3= " + N(needed) + ", Use " + N(static_cast<float>(n)) + " Bolts in " +
         N(static_cast<float>(RowBoltCount[1][k])) + (ng ? " Lines (NG)" : " Lines"));
    Line(" ");
}

void ReportHead(int m, const LoopEnd& end) {
    const std::string name = BraceName(m);
    AddReportHeading(name);
    AddReportHeading("   Brace to Gusset Connection");
    Line("2" + name + " to Gusset Connection");
    Line(" ");
    const SectionRecord& s = MemberSection[m];
    const MemberForcesRecord& f = MemberForces[m];
    const float Af = s.tf * s.BF, Aw = s.A - 2 * Af;
    switch (ConnectedParts(m)) {
    case Connected::FlangesAndWeb:
        Quantity("Flange Area = Af ", "= tf * bf", "= " + N(s.tf) + " * " + N(s.BF), Af, AreaUnit);
        Quantity("Web Area = Aw ", "= A - 2 * Af", "= " + N(s.A) + " - 2 * " + N(Af), Aw, AreaUnit);
        Quantity("Flange Force(each)_Tension = Pft ", "= Af * Fx_T / A",
                 "= " + N(Af) + " * " + N(f.Tension) + " / " + N(s.A), f.FlangeTension, ForceUnit);
        Quantity("Flange Force(each)_Compression = Pfc ", "= Af * Fx_C / A",
                 "= " + N(Af) + " * " + N(f.Compression) + " / " + N(s.A), f.FlangeCompression,
                 ForceUnit);
        Quantity("Web Force_Tension = Pwt ", "= Aw * Fx_T / A",
                 "= " + N(Aw) + " * " + N(f.Tension) + " / " + N(s.A), f.WebTension, ForceUnit);
        Quantity("Web Force_Compression = Pwc ", "= Aw * Fx_C / A",
                 "= " + N(Aw) + " * " + N(f.Compression) + " / " + N(s.A), f.WebCompression,
                 ForceUnit);
        FlangeBoltLines(m, member[m].FlangeForce, "= Max(Pft,Pfc)/(2*Fv)", end.clawShort);
        WebBoltLines(m, member[m].WebForce, "= Max(Pwt,Pwc)/(2*Fv)", end.webShort);
        break;
    case Connected::FlangesOnly:
        Line("Force carried by each flange connection, Pf");
        Line("= Fx/2 = " + N(std::max(f.Tension, f.Compression)) +
             " / 2 = " + N(member[m].FlangeForce) + ForceUnit);
        Line(" ");
        FlangeBoltLines(m, member[m].FlangeForce, "= Pf/(2*Fv)", end.clawShort);
        break;
    case Connected::WebOnly:
        Line("Force carried by web connection:");
        Line("    Pw = " + N(member[m].WebForce) + ForceUnit);
        Line(" ");
        WebBoltLines(m, member[m].WebForce, "= Pw/(2*Fv)", end.webShort);
        break;
    }
}

/// A brace whose end meets the gusset the other family's way: a lapping
/// family given a gap (it has no claw angles or web splice plates), or a W
/// brace given an overlap (nothing laps). Nothing joins it to the gusset:
/// its bolts and welds are none, and the report says why.
void DesignUnjoinedBrace(int m) {
    ClawAnglesOn[m] = WebPlatesOn[m] = 0;
    BraceBolts[m].Count = 0;
    BraceWelds[m].WeldLength = BraceWelds[m].ToeWeldLength = 0;
    if (!ReportOn) return;
    const std::string name = BraceName(m);
    AddReportHeading(name);
    AddReportHeading("   Brace to Gusset Connection");
    Line("2" + name + " to Gusset Connection");
    Line(" ");
    const std::string gap = "   End Setback = " + N(GussetData[m].BraceGap) + LengthUnit;
    if (SectionType[m] == 0)
        Line(gap + " << 0: a W brace stops short of the gusset. (NG)");
    else
        Line(gap + " >_ 0: the brace must overlap the gusset. (NG)");
    Line("   No bolts or welds join the brace to the gusset.");
    Line(" ");
}

/// Steps 2: a brace that laps its gusset, or an HSS brace with a splice
/// plate, goes to its family's design.
void DesignOtherFamily(int m) {
    GussetData[m].BoltEdgeDistance = BraceBolts[m].EdgeLongGusset;
    switch (SectionType[m]) {
    case 1:
        DesignWTBrace(m);
        break;
    case 2:
        DesignAngleBrace(m);
        break;
    case 3:
        DesignDoubleAngleBrace(m);
        break;
    case 4:
        DesignHSSBrace(m);
        break;
    case 5:
    case 6:
        DesignChannelBrace(m);
        break;
    case 0:
        DesignUnjoinedBrace(m);
        break;
    default:
        break;
    }
}

} // namespace

void DesignBracetoGusset(int m) {
    // Step 1: entry.
    if (!IsBrace(m) || IsEmptySlot(m)) return;
    const int16_t reportOn = ReportOn, secondReport = SecondReportFlag;
    ReportOn = SecondReportFlag = 0;

    // Step 2: routing.
    const bool hssSplice = SectionType[m] == 4 && HSSSplicePlateOn[m] == -1;
    if (!(GussetData[m].BraceGap >= 0) || hssSplice) {
        ReportOn = reportOn;
        SecondReportFlag = secondReport;
        DesignOtherFamily(m);
        return;
    }

    if (SectionType[m] != 0) {
        ReportOn = reportOn;
        SecondReportFlag = secondReport;
        DesignUnjoinedBrace(m);
        return;
    }

    // Steps 3 to 6: forces, bolt counts and the check loop, silently.
    SplitBraceForce(m);
    const int nFit = WebLinesThatFit(m, kWBraceMaxBolts);
    if (WebPlatesOn[m]) SizeWebBolts(m, nFit);
    if (ClawAnglesOn[m]) SizeClawBolts(m);
    const LoopEnd end = AddBoltsUntilChecksPass(m, nFit);

    // Steps 7 to 9: the report head, then the components and the check once
    // more with the report switches restored.
    ReportOn = reportOn;
    SecondReportFlag = secondReport;
    if (ReportOn) ReportHead(m, end);
    if (ClawAnglesOn[m]) DesignClawAngles(m);
    if (WebPlatesOn[m]) DesignWebSplicePlates(m);
    bool clawBearing = !ClawAnglesOn[m], clawBlock = !ClawAnglesOn[m];
    bool webBearing = !WebPlatesOn[m], webBlock = !WebPlatesOn[m], net = false;
    WBraceCheck(m, clawBearing, webBearing, clawBlock, webBlock, net);
    PlaceGussetSideBolts(m);
}

} // namespace brace
