#include "brace/interfaces/connector_tearout.h"

#include "brace/kernel/local_checks.h"

#include "brace/interfaces/tearout_sections.h"
#include "brace/kernel/bearing.h"
#include "brace/kernel/globals.h"
#include "brace/kernel/number_text.h"
#include "brace/kernel/report.h"
#include "brace/records/bolt_record.h"
#include "brace/records/connectors.h"
#include "brace/records/geometry_points.h"
#include "brace/records/gusset.h"
#include "brace/records/gusset_state.h"
#include "brace/records/members.h"
#include "brace/records/user_defaults.h"
#include "kernel/helpers.h"
#include "kernel/number_text.h"

#include <algorithm>
#include <cmath>

namespace brace {

namespace {

std::string ConnectorText(float x) {
    return f_(x);
}

float ConnectorPointY(int k) {
    return (k >= 1 && k <= GeomPointLast) ? GeomPointY[k] : 0.0f;
}

/// The torn part's strengths into CurrentFu and CurrentFy.
void UseTornPartStrengths(int m) {
    if (m <= 2) {
        CurrentFu = member[m].Fu;
        CurrentFy = member[m].Fy;
    } else {
        CurrentFu = GussetData[m].Fu;
        CurrentFy = GussetData[m].Fy;
    }
}

float TornThickness(int m) {
    return m <= 2 ? MemberSection[m].tw : GussetData[m].Thickness;
}

/// Sine and cosine of the load angle as magnitudes: a connector force that
/// comes in negative still has its strength, not the 0 no branch would give.
void LoadAngle(float H, float V, float R, float& A, float& B) {
    A = LoadAngleRatio(std::fabs(H), R);
    B = LoadAngleRatio(std::fabs(V), R);
}

struct HeaderStyle {
    bool formulas;       ///< the interaction equation and its reference
    bool resultant;      ///< the resultant line
    const char* degrees; ///< " Degrees" or " degrees"
    int emptyAfterB;     ///< empty lines after the line of B
};

void PrintHeader(int m, float V, float H, float R, float A, float B, const HeaderStyle& style) {
    PrintReportLine(" ");
    PrintReportLine(m >= 3 ? "1Gusset Tear-out:" : "1Beam Web Tear-out:");
    PrintReportLine(" ");
    PrintReportLine("1Combined Tension and Shear");
    PrintReportLine("");
    if (style.formulas) PrintInteractionReference();
    if (style.resultant)
        PrintReportLine("Resultant Force, R = (H^2 +V^2)^0.5 = (" + ConnectorText(H) + "^2 +" +
                        ConnectorText(V) + "^2)^0.5 = " + ConnectorText(R) + " " + ForceUnit);
    PrintLoadAngle(H, V, A, B, style.degrees);
    for (int i = 0; i < style.emptyAfterB; ++i)
        PrintReportLine("");
}

/// The rupture and yielding checks of the full section, with their report.
void PrintFullSectionChecks(float A, float B, float Ag, float An, float R, float& rupture,
                            float& yielding) {
    PrintReportLine("3Rupture:");
    PrintReportLine("");
    rupture = FullSectionRupture(A, B, An, CurrentFu, true);
    PrintStrengthVerdict(rupture, R);
    PrintReportLine("");
    PrintReportLine("3Yielding:");
    PrintReportLine("");
    yielding = FullSectionYielding(A, B, Ag, CurrentFy, true);
    PrintStrengthVerdict(yielding, R);
}

void PrintBlockShearHeading(const char* heading) {
    PrintReportLine("");
    PrintReportLine(heading);
    PrintReportLine("");
    PrintReportLine("Vertical (An1,Ft1) and Horizontal (An2,Ft2) Sections:");
    PrintReportLine("");
}

/// The raised thickness of a gusset whose strength falls short of R; a
/// strength of 0 leaves it, there being nothing to scale.
void RaiseThickness(int m, float strength, float R) {
    if (!(strength > 0) || Meets(strength, R)) return;
    const float raised = R * GussetData[m].Thickness / strength;
    if (std::isfinite(raised)) GussetData[m].Thickness = PlateThickness(raised);
}

const char* BearingTitle(int m) {
    return m >= 3 ? "1Bolt Bearing on Gusset:" : "1Bolt Bearing on Beam Web:";
}

void PrintBearingHead(int m, const char* entryGusset, const char* entryBeam) {
    AddReportHeading(m >= 3 ? entryGusset : entryBeam);
    PrintReportLine(" ");
    PrintReportLine(BearingTitle(m));
    PrintReportLine(" ");
    PrintReportLine("   Vertical Load:");
    PrintReportLine("");
}

/// Lvg: the edge distance of the clip angles' end bolt on the gusset or web.
float ClipEdgeLvg(int m, float Lvs) {
    const int c1 = 81 + 8 * (m - 1);
    const int c4 = 84 + 8 * (m - 1);
    if (m <= 2)
        return ConnectorPointY(8 * m + 4) - MemberSection[m].k_Detailing -
               (ConnectorPointY(c4) - Lvs);
    const int p4 = 29 + 5 * (m - 3);
    if (m == 3 || m == 5) return ConnectorPointY(p4) - ConnectorPointY(c4) + Lvs;
    return ConnectorPointY(c1) + Lvs - ConnectorPointY(p4);
}

} // namespace

void GussetTearout(int m, float V, float H, float /*H2*/, float R) {
    if (m < 1 || m > 6 || !(R > 0)) return;
    UseTornPartStrengths(m);
    float A = 0, B = 0;
    LoadAngle(H, V, R, A, B);
    const bool pattern1 = ContinuousClipAngles != 0 || m >= 3;
    float Ag = 0, An = 0, zero1 = 0, zero2 = 0;
    float Ag1 = 0, An1 = 0, Ag2 = 0, An2 = 0;

    if (ReportOn) {
        AddReportHeading(m >= 3 ? "   Gusset Tear-out" : "   Beam Web Tear-out");
        PrintHeader(m, V, H, R, A, B, {true, true, " Degrees", 2});
        TearoutSections(m, 0, Ag, An, zero1, zero2);
        float rupture = 0, yielding = 0;
        PrintFullSectionChecks(A, B, Ag, An, R, rupture, yielding);
        // Only yielding sizes the plate here; a failing rupture stays on the
        // report for the designer to see.
        RaiseThickness(m, yielding, R);
        PrintBlockShearHeading(m >= 3 ? "3Block Shear of Gusset:" : "3Block Shear of Beam Web:");
        if (pattern1) {
            TearoutSections(m, 1, Ag1, An1, Ag2, An2);
            PrintReportLine("Pattern 1:");
            PrintReportLine("");
            AdjustedSectionStress(1, R, A, B, CurrentFu, An1, An2, CurrentFy, Ag1, Ag2);
        }
        PrintReportLine("");
        PrintReportLine("Pattern 2:");
        PrintReportLine("");
        Ag1 = An1 = Ag2 = An2 = 0;
        TearoutSections(m, 2, Ag1, An1, Ag2, An2);
        AdjustedSectionStress(pattern1 ? 2 : 1, R, A, B, CurrentFu, An1, An2, CurrentFy, Ag1, Ag2);
        return;
    }

    TearoutSections(m, 0, Ag, An, zero1, zero2);
    float least = std::min(FullSectionRupture(A, B, An, CurrentFu, false),
                           FullSectionYielding(A, B, Ag, CurrentFy, false));
    if (pattern1) {
        TearoutSections(m, 1, Ag1, An1, Ag2, An2);
        least = std::min(
            least, AdjustedSectionStress(1, R, A, B, CurrentFu, An1, An2, CurrentFy, Ag1, Ag2));
    }
    Ag1 = An1 = Ag2 = An2 = 0;
    TearoutSections(m, 2, Ag1, An1, Ag2, An2);
    least = std::min(least,
                     AdjustedSectionStress(2, R, A, B, CurrentFu, An1, An2, CurrentFy, Ag1, Ag2));
    RaiseThickness(m, least, R);
}

void ClipAngleTearout(int m, float V, float H, float R, float ef, const std::string& mode) {
    if (m < 1 || m > 6) return;
    UseTornPartStrengths(m);
    const BoltRecord& r = ConnectionBolts[30 + m];
    const int n = r.Rows;
    const float t = TornThickness(m);
    const float Lvs = r.EdgeLongMember;
    const float Lvg = ClipEdgeLvg(m, Lvs);
    const float c = m <= 2 ? BeamEndSetback[m] : GussetData[m].ColumnSetback;
    const float dv = SinglePlates[m].MemberHoleAlong;
    const float dh = SinglePlates[m].MemberHoleAcross;
    const std::string phi(PhiSymbolWithoutBlanks());
    const std::string sixteenth = WeldSizeText(1);

    if (mode == "Bearing") {
        PrintBearingHead(m, "   Bolt Bearing on Gusset", "   Bolt Bearing on Beam Web");
        const float d = r.Diameter;
        if (m >= 3 || ContinuousClipAngles != 0) {
            const float Fbs = BearingAtSpacing(1, r.SpacingLong, dv, d, r.HoleType, CurrentFu);
            const float Fbe = BearingAtEdge(1, Lvg, dv, d, CurrentFu, r.HoleType);
            const float strength = ef * (Fbe + Fbs * static_cast<float>(n - 1)) * t;
            PrintReportLine(phi + "Rn = ef * (Fbe + Fbs * (Nl - 1)) * t");
            PrintReportLine("= " + ConnectorText(ef) + " * (" + ConnectorText(Fbe) + " + " +
                            ConnectorText(Fbs) + " * (" + ConnectorText(static_cast<float>(n)) +
                            " - 1)) * " + ConnectorText(t));
            PrintStrengthVerdict(strength, V);
        } else {
            const float Fbs = BearingAtSpacing(1, r.SpacingLong, dv, d, r.HoleType, CurrentFu);
            const float strength = ef * Fbs * static_cast<float>(n) * t;
            PrintReportLine(phi + "Rn = ef * Fbs * Nl * t");
            PrintReportLine("= " + ConnectorText(ef) + " * " + ConnectorText(Fbs) + " * " +
                            ConnectorText(static_cast<float>(n)) + " * " + ConnectorText(t));
            PrintStrengthVerdict(strength, V);
        }
        PrintReportLine("");
        PrintReportLine("   Horizontal Load:");
        PrintReportLine("");
        const float Ld = ClipGussetGage[m] - c;
        const float Fbe = BearingAtEdge(1, Ld, dh, d, CurrentFu, r.HoleType);
        const float strength = ef * static_cast<float>(n) * Fbe * t;
        PrintReportLine(phi + "Rn = ef * Nl * Fbe * t");
        PrintReportLine("= " + ConnectorText(ef) + " * " + ConnectorText(static_cast<float>(n)) +
                        " * " + ConnectorText(Fbe) + " * " + ConnectorText(t));
        PrintStrengthVerdict(strength, H);
        return;
    }
    if (mode != "TearOut") return;

    float A = 0, B = 0;
    LoadAngle(H, V, R, A, B);
    AddReportHeading(m >= 3 ? "   Gusset Tear-out" : "   Beam Web Tear-out");
    PrintHeader(m, V, H, R, A, B, {true, false, " Degrees", 2});
    float Ag = 0, An = 0, zero1 = 0, zero2 = 0;
    TearoutSections(m, 0, Ag, An, zero1, zero2);
    float rupture = 0, yielding = 0;
    PrintFullSectionChecks(A, B, Ag, An, R, rupture, yielding);
    PrintBlockShearHeading(m >= 3 ? "3Block Shear of Gusset:" : "3Block Shear of Beam Web:");

    const ClipAngleRecord& a = ClipAngles[m];
    const float Lg = a.LongLeg + a.ShortLeg - a.OslLeg;
    const float Lh = r.EdgeTransMember;
    const float L = a.Length;
    const float delta = FractionofinchN(1);
    const float An2Single = t * (Lg - c - Lh - 0.5f * (dh + delta));
    const std::string nText = ConnectorText(static_cast<float>(n));
    const std::string holeV = ConnectorText(dv) + " + " + sixteenth + ")) * " + ConnectorText(t);
    const std::string holeH = ConnectorText(dh) + " + " + sixteenth + ")) * " + ConnectorText(t);
    const std::string leg = ConnectorText(Lg) + " - " + ConnectorText(c) + " - " +
                            ConnectorText(Lh) + " - (" + ConnectorText(1.0f) + " - 0.5) * (";
    const bool pattern1 = ContinuousClipAngles != 0 || m >= 3;
    float Ag1 = 0, An1 = 0, Ag2 = 0, An2 = 0;
    if (pattern1) {
        TearoutSections(m, 1, Ag1, An1, Ag2, An2);
        PrintReportLine("Pattern 1:");
        PrintReportLine("");
        PrintReportLine("An1 = (L - 2*Lvs + Lvg - (Nl - 0.5) * (dv + " + sixteenth + ")) * t");
        PrintReportLine("= (" + ConnectorText(L) + " - 2*" + ConnectorText(Lvs) + " + " +
                        ConnectorText(Lvg) + " - (" + nText + " - 0.5) * (" + holeV);
        PrintReportLine("= " + ConnectorText(An1) + AreaUnit);
        PrintReportLine("An2 = (W - c - Lh - (Nh - 0.5) * (dh + " + sixteenth + ")) * t");
        PrintReportLine("= (" + leg + holeH);
        PrintReportLine("= " + ConnectorText(An2Single) + AreaUnit);
        PrintReportLine("");
        AdjustedSectionStress(1, R, A, B, CurrentFu, An1, An2Single, CurrentFy, Ag1, Ag2);
    }
    PrintReportLine("");
    PrintReportLine("Pattern 2:");
    PrintReportLine("");
    Ag1 = An1 = Ag2 = An2 = 0;
    TearoutSections(m, 2, Ag1, An1, Ag2, An2);
    PrintReportLine("An1 = (L - 2*Lv - (Nl - 1) * (dv + " + sixteenth + ")) * t");
    PrintReportLine("= (" + ConnectorText(L) + " - 2*" + ConnectorText(Lvs) + " - (" + nText +
                    " - 1) * (" + holeV);
    PrintReportLine("= " + ConnectorText(An1) + AreaUnit);
    PrintReportLine("An2 = 2*(W - c - Lh - (Nh - 0.5) * (dh + " + sixteenth + ")) * t");
    PrintReportLine("= 2*(" + leg + holeH);
    PrintReportLine("= " + ConnectorText(2.0f * An2Single) + AreaUnit);
    AdjustedSectionStress(pattern1 ? 2 : 1, R, A, B, CurrentFu, An1, 2.0f * An2Single, CurrentFy,
                          Ag1, Ag2);
}

namespace {

/// The tear-out mode of the single plate and the tee stem: no interaction
/// reference, no resultant, "3Block Shear:", Pattern 1 on gussets only.
void PlateOrStemTearout(int m, float V, float H, float R, bool tee) {
    float A = 0, B = 0;
    LoadAngle(H, V, R, A, B);
    AddReportHeading(tee ? (m >= 3 ? "      Gusset Tear-out" : "      Beam Web Tear-out")
                         : (m >= 3 ? "   Gusset Tear-out" : "   Beam Web Tear-out"));
    PrintHeader(m, V, H, R, A, B, {false, false, tee ? " degrees" : " Degrees", tee ? 1 : 2});
    float Ag = 0, An = 0, zero1 = 0, zero2 = 0;
    TearoutSections(m, 0, Ag, An, zero1, zero2);
    float rupture = 0, yielding = 0;
    PrintFullSectionChecks(A, B, Ag, An, R, rupture, yielding);
    PrintBlockShearHeading("3Block Shear:");
    const bool pattern1 = m >= 3;
    float Ag1 = 0, An1 = 0, Ag2 = 0, An2 = 0;
    if (pattern1) {
        PrintReportLine("Pattern 1:");
        if (tee) PrintReportLine("");
        TearoutSections(m, 1, Ag1, An1, Ag2, An2);
        AdjustedSectionStress(1, R, A, B, CurrentFu, An1, An2, CurrentFy, Ag1, Ag2);
    }
    PrintReportLine("");
    PrintReportLine("Pattern 2:");
    PrintReportLine("");
    Ag1 = An1 = Ag2 = An2 = 0;
    TearoutSections(m, 2, Ag1, An1, Ag2, An2);
    AdjustedSectionStress(pattern1 ? 2 : 1, R, A, B, CurrentFu, An1, An2, CurrentFy, Ag1, Ag2);
}

/// The vertical bearing of a plate or stem with Nh lines of Nv bolts: on a
/// gusset the end bolt at edge eg and the rest at the spacing, on a beam web
/// every bolt at the spacing.
void PrintLinesVerticalBearing(int m, const BoltRecord& r, float ef, float Nh, float Nv, float t,
                               float V, float spacingHole, float edgeHole, float eg,
                               const char* gussetFormula) {
    const std::string phi(PhiSymbolWithoutBlanks());
    const float d = r.Diameter;
    const float Fbs = BearingAtSpacing(1, r.SpacingLong, spacingHole, d, r.HoleType, CurrentFu);
    if (m >= 3) {
        const float Fbe = BearingAtEdge(1, eg, edgeHole, d, CurrentFu, r.HoleType);
        PrintReportLine(phi + gussetFormula);
        PrintReportLine("= " + ConnectorText(ef) + " * " + ConnectorText(Nh) + " * (" +
                        ConnectorText(Fbe) + " + " + ConnectorText(Fbs) + " * (" +
                        ConnectorText(Nv) + " - 1)) * " + ConnectorText(t));
        PrintStrengthVerdict(ef * Nh * (Fbe + Fbs * (Nv - 1)) * t, V);
    } else {
        PrintReportLine(phi + "Rn = ef * Nh*Fbs * Nl * t");
        PrintReportLine("= " + ConnectorText(ef) + " * " + ConnectorText(Nh) + " * " +
                        ConnectorText(Fbs) + " * " + ConnectorText(Nv) + " * " + ConnectorText(t));
        PrintStrengthVerdict(ef * Nh * Fbs * Nv * t, V);
    }
}

} // namespace

void SinglePlateTearout(int m, float V, float H1, float H2, float R, float ef,
                        const std::string& mode) {
    if (m < 1 || m > 6) return;
    UseTornPartStrengths(m);
    if (mode == "TearOut") {
        PlateOrStemTearout(m, V, std::max(H1, H2), R, false);
        return;
    }
    if (mode != "Bearing") return;
    const SinglePlateRecord& p = SinglePlates[m];
    const BoltRecord& r = SinglePlateBolts[m];
    const float t = TornThickness(m);
    const float d = r.Diameter;
    const float Nv = static_cast<float>(p.Rows);
    const float Nh = static_cast<float>(p.Lines);
    const std::string phi(PhiSymbolWithoutBlanks());
    PrintBearingHead(m, "   Bolt Bearing on Gusset", "   Bolt Bearing on Beam Web");
    const float eg = GussetData[m].ColumnSide - (p.TopDistance + r.SpacingLong * (Nv - 1));
    PrintLinesVerticalBearing(m, r, ef, Nh, Nv, t, V, p.PlateHoleAlong, p.PlateHoleAlong, eg,
                              "Rn = ef * Nh*(Fbe + Fbs * (Nl - 1)) * t");
    PrintReportLine("");
    PrintReportLine("3Horizontal Load:");
    PrintReportLine("");
    const float Fbs =
        BearingAtSpacing(1, r.SpacingTrans, p.PlateHoleAcross, d, r.HoleType, CurrentFu);
    const float Fbe =
        BearingAtEdge(1, p.MemberEdgeDistance, p.PlateHoleAcross, d, CurrentFu, r.HoleType);
    PrintReportLine("3With Tensile Force");
    const float tension = ef * Nv * (Fbe + Fbs * (Nh - 1)) * t;
    PrintReportLine(phi + "Rn = ef * Nl * (Fbe + Fbs * (Nh - 1)) * t");
    PrintReportLine("= " + ConnectorText(ef) + " * " + ConnectorText(Nv) + " * (" +
                    ConnectorText(Fbe) + " + " + ConnectorText(Fbs) + " * (" + ConnectorText(Nh) +
                    " - 1)) * " + ConnectorText(t));
    PrintStrengthVerdict(tension, H2);
    PrintReportLine("");
    PrintReportLine("3With Compressive Force");
    const float compression = ef * Nv * Fbs * Nh * t;
    PrintReportLine(phi + "Rn = ef * Nl *  Fbs * Nh  * t");
    PrintReportLine("= " + ConnectorText(ef) + " * " + ConnectorText(Nv) + " * " +
                    ConnectorText(Fbs) + " * " + ConnectorText(Nh) + " * " + ConnectorText(t));
    PrintStrengthVerdict(compression, H1);
}

void TeeStemTearout(int m, float V, float H, float R, float ef, const std::string& mode) {
    if (m < 1 || m > 6) return;
    UseTornPartStrengths(m);
    if (mode == "TearOut") {
        PlateOrStemTearout(m, V, H, R, true);
        return;
    }
    if (mode != "Bearing") return;
    const FabricatedTeeRecord& p = FabricatedTees[m];
    const BoltRecord& r = TeeBolts[m];
    const float t = TornThickness(m);
    const float d = r.Diameter;
    const float Nv = static_cast<float>(p.Nv);
    const float Nh = static_cast<float>(p.Nh);
    const std::string phi(PhiSymbolWithoutBlanks());
    // Fbe and Fbs are already per bolt per unit thickness: the strength is
    // their sum times t alone, with no bolt diameter.
    PrintBearingHead(m, "      Bolt Bearing on Gusset", "      Bolt Bearing on Beam Web");
    const float eg = GussetData[m].ColumnSide - (p.Ev2 + r.SpacingLong * (Nv - 1));
    PrintLinesVerticalBearing(m, r, ef, Nh, Nv, t, V, p.StemHoleAlong, p.MemberHoleAlong, eg,
                              "Rn = ef * Nh*(Fbre + Fbrs * (Nl - 1)) * t");
    PrintReportLine("");
    PrintReportLine("   Horizontal Load:");
    PrintReportLine("");
    const float Fbs =
        BearingAtSpacing(1, r.SpacingTrans, p.StemHoleAcross, d, r.HoleType, CurrentFu);
    const float Fbe = BearingAtEdge(1, p.Eh2, p.MemberHoleAcross, d, CurrentFu, r.HoleType);
    const float strength = ef * Nv * (Fbe + Fbs * (Nh - 1)) * t;
    PrintReportLine(phi + "Rn = ef * Nl * (Fbe + Fbs * (Nh - 1)) * t");
    PrintReportLine("= " + ConnectorText(ef) + " * " + ConnectorText(Nv) + " * (" +
                    ConnectorText(Fbe) + " + " + ConnectorText(Fbs) + " * (" + ConnectorText(Nh) +
                    " - 1)) * " + ConnectorText(t));
    PrintStrengthVerdict(strength, H);
}

} // namespace brace
