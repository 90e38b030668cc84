/*
 * Works out how much steel a torn block of beam web or gusset offers around its support connector,
 * and how strong that steel is under a force inclined to it. TearoutSections turns member, bolt
 * and geometry records into gross and net areas, which fit the area arguments of the strength
 * functions. Those functions also need the sine A and cosine B of the load angle, and
 * LoadAngleRatio gives these with tiny residues set to exactly 0, because the strengths choose
 * their pure tension and pure shear branches by comparing with 0. The global records are only read
 * here; results leave through return values, reference arguments and report lines.
 */
#include "brace/interfaces/tearout_sections.h"

#include "brace/kernel/globals.h"
#include "brace/kernel/local_checks.h"
#include "brace/kernel/number_text.h"
#include "brace/kernel/report.h"
#include "brace/records/bolt_record.h"
#include "brace/records/connectors.h"
#include "brace/records/file_rows.h"
#include "brace/records/geometry_points.h"
#include "brace/records/gusset.h"
#include "brace/records/gusset_state.h"
#include "brace/records/members.h"
#include "kernel/helpers.h"
#include "kernel/number_text.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace brace {

namespace {

// Besides formatting report numbers, this text decides in LoadAngleRatio whether a ratio counts as
// 0, so a change of format or precision here can change computed strengths too.
std::string SectionText(float x) {
    return f_(x);
}

// An index outside 1..GeomPointLast reads as height 0 instead of reaching past the array.
float SectionPointY(int k) {
    return (k >= 1 && k <= GeomPointLast) ? GeomPointY[k] : 0.0f;
}

/// Height of bolt i of group g, with the index held inside the grid.
float BoltHeight(int i, int g) {
    // A row count of 0 passed as i reads bolt 1, so the first and last bolt heights then coincide.
    i = std::clamp(i, 1, BoltNumberLast);
    g = std::clamp(g, 1, BoltGroupLast);
    return BoltY[i][g];
}

std::string AreaText(const char* name, float value) {
    return std::string(name) + " = " + SectionText(value) + " " + AreaUnit;
}

} // namespace

// Names the equation that the inclined branches of AdjustedSectionStress, FullSectionRupture and
// FullSectionYielding solve, so the text and those formulas have to change together. The lines are
// printed without a test of ReportOn, which is left to the caller.
void PrintInteractionReference() {
    PrintReportLine("The following formulae have been derived using");
    PrintReportLine("an interaction equation of the form ft/Ft + (fv/Fv)^2 =1");
    PrintReportLine(" (Ref. \"Combined Shear and Tension Stress\",");
    PrintReportLine("Engineering Journal,3rd Q 1986, AISC).");
    PrintReportLine("");
}

// Prints without testing ReportOn. A and B are printed as given, not worked out from H and V, so
// the caller must pass the ratios that belong to the same forces. For H = 30 and V = 40 the angle
// is atan(0.75), about 36.87 degrees, which goes with A = 0.6 and B = 0.8.
void PrintLoadAngle(float H, float V, float A, float B, const std::string& word) {
    const std::string phi = "\u00D8";
    // Tested first because the other branch divides by V.
    if (V == 0) {
        PrintReportLine("Load Angle, " + phi + " = Atn(H/V) = 90" + word);
    } else {
        const float radians = std::atan(std::fabs(H / V));
        const float degrees = DegToRad > 0 ? radians / DegToRad : 0.0f;
        PrintReportLine("Load Angle, " + phi + " = Atn(H/V) = " + SectionText(degrees) + word);
    }
    PrintReportLine("A = Sin(" + phi + ") = " + SectionText(A));
    PrintReportLine("B = Cos(" + phi + ") = " + SectionText(B));
}

float LoadAngleRatio(float part, float R) {
    // Written as a negated comparison so that a resultant that is not a number also gives 0, as
    // zero and negative ones do.
    if (!(R > 0)) return 0;
    const float ratio = part / R;
    if (!std::isfinite(ratio)) return 0;
    // A residue of the force balance (a few 1e-8 of the resultant) is no
    // load: the general interaction would cancel on it.
    return SectionText(ratio) == "0" ? 0.0f : ratio;
}

void PrintStrengthVerdict(float strength, float demand) {
    // Meets gets the unformatted numbers, so the verdict does not depend on how many places the
    // report shows.
    if (Meets(strength, demand))
        PrintReportLine("= " + SectionText(strength) + " >_ " + SectionText(demand) + ForceUnit +
                        " (OK)");
    else
        PrintReportLine("= " + SectionText(strength) + " << " + SectionText(demand) + ForceUnit +
                        " (NG)");
}

// First finds e1, the end length the vertical section leaves out, then builds each area as length
// times thickness, less hole width times thickness for the net one. An unknown member or
// connection type returns before anything is written, so callers should set the four areas
// beforehand.
void TearoutSections(int m, int16_t kind, float& Ag1, float& An1, float& Ag2, float& An2) {
    if (m < 1 || m > 6) return;
    const std::string& type = ColumnConnectionType[m];
    const bool clip = type == "Clip Angles";
    const bool plate = type == "Single Plate";
    const bool tee = type == "Fabricated Tee";
    if (!clip && !plate && !tee) return;

    const bool beam = m <= 2;
    // Members 1 and 2 are beams, torn through the web, with the depth as full length; members 3 to
    // 6 use the thickness and column side of their gusset. The setback c is chosen the same way.
    const float t = beam ? MemberSection[m].tw : GussetData[m].Thickness;
    const float D = beam ? MemberSection[m].d : GussetData[m].ColumnSide;
    const float c = beam ? BeamEndSetback[m] : GussetData[m].ColumnSetback;
    // Added to both recorded hole dimensions, so the net areas deduct more than the hole itself.
    const float delta = FractionofinchN(1);
    // For clip angles the rows, spacing and edge distance come from record 30 + m, although the
    // bolt heights below are read from group m.
    const BoltRecord& r = clip ? ConnectionBolts[30 + m] : ConnectionBolts[m];
    const int n = r.Rows;
    const float s = r.SpacingLong;
    // False only for clip angles not bolted to the gusset. Geometry points c1 and c4 then take the
    // place of the first and last bolts, and no holes are deducted.
    const bool bolted = !clip || ClipAnglesBoltedToGusset[m] != 0;
    const bool continuous = clip && ContinuousClipAngles != 0;

    float hv = 0, hh = 0;
    if (tee) {
        hv = FabricatedTees[m].MemberHoleAlong + delta;
        hh = FabricatedTees[m].MemberHoleAcross + delta;
    } else {
        hv = SinglePlates[m].MemberHoleAlong + delta;
        hh = SinglePlates[m].MemberHoleAcross + delta;
    }

    // The design run lays the first leg's bolts out in group m; the clip
    // angle leg's own group m + 30 is only filled when the joint is redrawn.
    const float yFirst = BoltHeight(1, m);
    const float yLast = BoltHeight(n, m);
    // Each member has a block of eight points: c1 and c4 are 81 and 84 for member 1, and 121 and
    // 124 for member 6.
    const int c1 = 81 + 8 * (m - 1);
    const int c4 = 84 + 8 * (m - 1);

    int bracesPresent = 0;
    float e1 = 0;
    if (beam) {
        // u1 and u2 are measured from points 8m + 1 and 8m + 4, which are 9 and 12 for beam 1 and
        // 17 and 20 for beam 2.
        float u1 = 0, u2 = 0;
        if (bolted) {
            u1 = yFirst - SectionPointY(8 * m + 1);
            u2 = SectionPointY(8 * m + 4) - yLast;
        } else {
            u1 = SectionPointY(c1) - SectionPointY(8 * m + 1);
            u2 = SectionPointY(8 * m + 4) - SectionPointY(c4);
        }
        if (continuous) {
            // The braces of one side sit in two consecutive slots. Where only one is present, its
            // own end of the beam decides e1; with both, the larger end distance does. The cope is
            // added because D, from which e1 is later taken, is still the uncoped depth.
            const int upper = FirstBraceOfSide(m);
            const bool hasUpper = !IsEmptySlot(upper);
            const bool hasLower = !IsEmptySlot(upper + 1);
            bracesPresent = (hasUpper ? 1 : 0) + (hasLower ? 1 : 0);
            const float cope = BeamCopeDepth[m];
            if (hasUpper && hasLower)
                e1 = cope + std::max(u2, u1);
            else if (hasUpper)
                e1 = cope + u1;
            else if (hasLower)
                e1 = cope + u2;
        } else {
            // The larger end distance leaves the shorter vertical section, and so the smaller Ag1.
            e1 = std::max(u2, u1);
        }
    } else {
        // Gusset points come in blocks of five: 25 and 29 for member 3, up to 40 and 44 for member
        // 6.
        const int p0 = 25 + 5 * (m - 3);
        const int p4 = 29 + 5 * (m - 3);
        // Members 4 and 6 swap the two end points, so that the subtractions below keep the same
        // sense for both gussets of a side.
        const bool upperBrace = m == 3 || m == 5;
        // Both terms are distances from the gusset's ends inwards, for
        // continuous and separate clip angles alike: the larger is the end
        // the vertical section does not cover.
        const int near = upperBrace ? p0 : p4;
        const int far = upperBrace ? p4 : p0;
        if (bolted)
            e1 = std::max(yFirst - SectionPointY(near), SectionPointY(far) - yLast);
        else
            e1 = std::max(SectionPointY(far) - SectionPointY(c4),
                          SectionPointY(c1) - SectionPointY(near));
    }

    // Dk serves only the full section of clip angles, which loses one cope for each brace present:
    // a depth of 18 with two copes of 1.5 leaves 15. Pattern 1 starts from D instead, since e1
    // already holds its cope.
    float Dk = D;
    if (beam && continuous) Dk = D - static_cast<float>(bracesPresent) * BeamCopeDepth[m];

    if (clip) {
        const ClipAngleRecord& a = ClipAngles[m];
        // Gives the leg other than OslLeg, whichever of the two was recorded as long: legs of 4
        // and 3 with an OslLeg of 3 give 4.
        const float Lg = a.LongLeg + a.ShortLeg - a.OslLeg;
        const float Lh = r.EdgeTransMember;
        if (bolted) {
            switch (kind) {
            case 0:
                Ag1 = Dk * t;
                An1 = Ag1 - static_cast<float>(n) * hv * t;
                break;
            case 1:
                Ag1 = (D - e1) * t;
                // The vertical section runs from one end of the part and stops at the centre of
                // the last hole it meets, hence the half hole: four rows deduct 3.5 holes.
                An1 = Ag1 - (static_cast<float>(n) - 0.5f) * hv * t;
                // Length from the member's end to the bolt line. A leg of 4, a setback of 0.5 and
                // an edge distance of 1.5 leave 2, less half a hole at the bolt.
                Ag2 = (Lg - c - Lh) * t;
                An2 = Ag2 - 0.5f * hh * t;
                break;
            // Pattern 2 lies between the first and last bolts, and any kind other than 0 or 1 also
            // lands here. Four rows 3 apart give a length of 9 and deduct three holes: two whole
            // ones and a half at each end. Two horizontal sections count, each losing half a hole,
            // so together they lose one hh.
            default:
                Ag1 = static_cast<float>(n - 1) * s * t;
                An1 = Ag1 - static_cast<float>(n - 1) * hv * t;
                Ag2 = 2.0f * (Lg - c - Lh) * t;
                An2 = Ag2 - hh * t;
                break;
            }
        } else {
            // Without bolts there are no holes to deduct, so net equals gross in each pattern, and
            // Pattern 2 takes the length of the angle in place of the bolt spacing.
            switch (kind) {
            case 0:
                Ag1 = An1 = Dk * t;
                break;
            case 1:
                Ag1 = An1 = (D - e1) * t;
                Ag2 = An2 = (Lg - c) * t;
                break;
            default:
                Ag1 = An1 = a.Length * t;
                Ag2 = An2 = 2.0f * (Lg - c) * t;
                break;
            }
        }
    } else {
        // Single plates and tees can have several bolt lines, so their horizontal sections cross
        // more than one hole.
        const float Nh = static_cast<float>(plate ? SinglePlates[m].Lines : FabricatedTees[m].Nh);
        const float e = plate ? SinglePlates[m].MemberEdgeDistance : FabricatedTees[m].Eh2;
        const float sh = r.SpacingTrans;
        switch (kind) {
        case 0:
            Ag1 = D * t;
            An1 = Ag1 - static_cast<float>(n) * hv * t;
            break;
        case 1:
            Ag1 = (D - e1) * t;
            An1 = Ag1 - (static_cast<float>(n) - 0.5f) * hv * t;
            Ag2 = ((Nh - 1) * sh + e) * t;
            An2 = Ag2 - (Nh - 0.5f) * hh * t;
            break;
        default:
            Ag1 = static_cast<float>(n - 1) * s * t;
            An1 = Ag1 - static_cast<float>(n - 1) * hv * t;
            Ag2 = 2.0f * ((Nh - 1) * sh + e) * t;
            An2 = Ag2 - 2.0f * (Nh - 0.5f) * hh * t;
            break;
        }
    }
    // Clears what the caller's second pair held before, so a full section cannot carry areas left
    // from an earlier pattern.
    if (kind == 0) Ag2 = An2 = 0;

    if (ReportOn) {
        if (kind == 0)
            PrintReportLine(AreaText("Ag", Ag1) + "    " + AreaText("An", An1));
        else
            PrintReportLine(AreaText("Ag1", Ag1) + "    " + AreaText("An1", An1) + "    " +
                            AreaText("Ag2", Ag2) + "    " + AreaText("An2", An2));
        PrintReportLine("");
    }
}

namespace {

/// The shear term of a block's plane held to the yield of its gross area
/// (AISC 360 J4-5: 0.6 Fu Anv, but not past 0.6 Fy Agv). `factor` is the
/// one the rupture stress carries already (PhiU, or 1 where the caller
/// applies it outside). A cap of no gross area or no Fy caps nothing.
float YieldCappedShear(float rupture, float factor, float Fy, float Agv, bool& capped) {
    // With a factor of 0.75, Fy = 36 and Agv = 10 the cap is 162. A rupture term of 182.7 is cut
    // to 162, while one of 156.6 stays as it is.
    const float cap = factor * 0.6f * Fy * Agv;
    // Written on each call, whether the cap governs or not, because the caller picks its printed
    // formula by this flag.
    capped = Fy > 0 && Agv > 0 && cap < rupture;
    return capped ? cap : rupture;
}

/// "Min(fv * An, 0.6*Fy*Ag)" as its operands: the printed form of a capped term.
std::string CappedTermText(const std::string& rupture, const std::string& factor, float Fy,
                           float Agv) {
    // The factor text must bring its own " * " or be empty, as it is where the factor stands
    // outside the bracket.
    return "Min(" + rupture + ", " + factor + "0.6 * " + SectionText(Fy) + " * " +
           SectionText(Agv) + ")";
}

} // namespace

// The vertical section (An1) resists H by tension and V by shear, and the horizontal one (An2) the
// other way round. The branches test for exactly 0, so A and B should come through LoadAngleRatio.
// If both are 0, as without a resultant, the B == 0 branch is taken.
float AdjustedSectionStress(int16_t printMode, float Ru, float A, float B, float Fu, float An1,
                            float An2, float Fy, float Ag1, float Ag2) {
    const std::string phi(PhiSymbolWithoutBlanks());
    const bool print = ReportOn != 0;
    const std::string phiU = PhiUText + " * ";
    float strength = 0;
    bool capped = false;
    if (B == 0) {
        // The force is normal to the vertical section: the horizontal one
        // carries it in shear.
        const float ft1 = PhiU * Fu;
        // PhiU is already inside both stresses here, which is why the cap receives PhiU as its
        // factor as well.
        const float Fv2 = 0.6f * PhiU * Fu;
        const float shear = YieldCappedShear(Fv2 * An2, PhiU, Fy, Ag2, capped);
        strength = shear + ft1 * An1;
        if (print && !capped) {
            PrintReportLine(phi + "Rn = (Fv2 * An2 + ft1 * An1)");
            PrintReportLine("=  (" + SectionText(Fv2) + " * " + SectionText(An2) + " + " +
                            SectionText(ft1) + " * " + SectionText(An1) + ")");
        } else if (print) {
            PrintReportLine(phi + "Rn = (Min(Fv2 * An2, " + PhiUText + "*0.6*Fy*Ag2) + ft1 * An1)");
            PrintReportLine(
                "=  (" +
                CappedTermText(SectionText(Fv2) + " * " + SectionText(An2), phiU, Fy, Ag2) + " + " +
                SectionText(ft1) + " * " + SectionText(An1) + ")");
        }
    } else if (A == 0) {
        // The force is along the vertical section, which carries it in shear.
        const float fv1 = 0.6f * Fu;
        const float ft2 = Fu;
        // The factor is 1 because PhiU multiplies the whole sum on the next line; passing PhiU
        // here would apply it twice to the cap.
        const float shear = YieldCappedShear(fv1 * An1, 1.0f, Fy, Ag1, capped);
        strength = PhiU * (shear + ft2 * An2);
        if (print && !capped) {
            PrintReportLine(phi + "Rn = " + PhiUText + " * (fv1 * An1 +ft2* An2)");
            PrintReportLine("= " + PhiUText + " * (" + SectionText(fv1) + " * " + SectionText(An1) +
                            " +" + SectionText(ft2) + "* " + SectionText(An2) + ")");
        } else if (print) {
            PrintReportLine(phi + "Rn = " + PhiUText + " * (Min(fv1 * An1, 0.6*Fy*Ag1) +ft2* An2)");
            PrintReportLine(
                "= " + PhiUText + " * (" +
                CappedTermText(SectionText(fv1) + " * " + SectionText(An1), "", Fy, Ag1) + " +" +
                SectionText(ft2) + "* " + SectionText(An2) + ")");
        }
    } else {
        const float ab = A / B;
        const float ba = B / A;
        // 0.18 x^-2 (-1 + (1 + x^2 / 0.09)^0.5) taken as 2 / (1 + (1 + x^2 / 0.09)^0.5):
        // the same value, without the difference that cancels in single
        // precision as the load nears a section's own direction.
        const float ft1 = PhiU * 2.0f * Fu / (1.0f + std::sqrt(1.0f + ba * ba / 0.09f));
        // The shear and normal stresses of a section keep the ratio of the force components. For A
        // = 0.6 and B = 0.8, ft1 is 0.36 PhiU Fu and Fv1 is 0.48 PhiU Fu, which satisfies the
        // interaction: 0.36 + (0.48 / 0.6)^2 = 1.
        const float Fv1 = ft1 * B / A;
        // The horizontal section swaps the roles, with V normal to it and H along it, so the ratio
        // is inverted: about 0.54 PhiU Fu for the same angle.
        const float ft2 = PhiU * 2.0f * Fu / (1.0f + std::sqrt(1.0f + ab * ab / 0.09f));
        // Used only in the printed derivation, not in the strength.
        const float Fv2 = ft2 * A / B;
        // Only the vertical section's shear enters the vertical balance the
        // strength is taken from; it is held to that section's yield.
        const float shear = YieldCappedShear(Fv1 * An1, PhiU, Fy, Ag1, capped);
        // The bracket is the vertical component the block can resist; dividing by B turns it into
        // a force along the load, comparable with the resultant Ru.
        strength = (shear + ft2 * An2) / B;
        if (print) {
            const std::string heading = "3Adjusted " + StrengthAdjective + " Stress:";
            // Mode 1 prints the heading and the derivation, mode 2 the heading and a reference
            // back, and any other value the derivation without a heading.
            if (printMode == 1) PrintReportLine(std::string(heading));
            if (printMode == 2) {
                PrintReportLine(std::string(heading));
                PrintReportLine(" (Same as Above)");
            }
            if (printMode != 2) {
                PrintReportLine("");
                // The report shows the difference form of the formula, while the value printed
                // below comes from the equivalent sum form above. A change to one has to be made
                // in the other.
                PrintReportLine("ft1 = " + PhiUText +
                                "*0.18 * (A / B)^2 * (-1 + (1 + (B / A)^2 / 0.09)^0.5) * Fu");
                PrintReportLine("= " + PhiUText + "*0.18 * (" + SectionText(A) + " / " +
                                SectionText(B) + ")^2 * (-1 + (1 + (" + SectionText(B) + " / " +
                                SectionText(A) + ")^2 / 0.09)^0.5) * " + SectionText(Fu));
                PrintReportLine("= " + SectionText(ft1) + StressUnit);
                PrintReportLine("");
                PrintReportLine(" Fv1 = ft1 * B / A = " + SectionText(ft1) + " * " +
                                SectionText(B) + " / " + SectionText(A) + " = " + SectionText(Fv1) +
                                StressUnit);
                PrintReportLine("");
                PrintReportLine("ft2 = " + PhiUText +
                                "*0.18 * (B/ A)^2 * (-1 + (1 + (A / B)^2 / 0.09)^0.5) * Fu");
                PrintReportLine("= " + PhiUText + "*0.18 * (" + SectionText(B) + " / " +
                                SectionText(A) + ")^2 * (-1 + (1 + (" + SectionText(A) + " / " +
                                SectionText(B) + ")^2 / 0.09)^0.5) * " + SectionText(Fu));
                PrintReportLine("= " + SectionText(ft2) + StressUnit);
                PrintReportLine("");
                PrintReportLine(" Fv2 = ft2 * A / B = " + SectionText(ft2) + " * " +
                                SectionText(A) + " / " + SectionText(B) + " = " + SectionText(Fv2) +
                                StressUnit);
            }
            PrintReportLine("");
            const std::string vertical = SectionText(Fv1) + " * " + SectionText(An1);
            if (!capped) {
                PrintReportLine(phi + "Rn = (Fv1 * An1 + Ft2 * An2)/B");
                PrintReportLine("= (" + vertical + " + " + SectionText(ft2) + " * " +
                                SectionText(An2) + ")/" + SectionText(B));
            } else {
                PrintReportLine(phi + "Rn = (Min(Fv1 * An1, " + PhiUText +
                                "*0.6*Fy*Ag1) + Ft2 * An2)/B");
                PrintReportLine("= (" + CappedTermText(vertical, phiU, Fy, Ag1) + " + " +
                                SectionText(ft2) + " * " + SectionText(An2) + ")/" +
                                SectionText(B));
            }
        }
    }
    // Done before the verdict, so that an overflow or a result that is not a number is reported
    // and returned as 0.
    if (!std::isfinite(strength)) strength = 0;
    if (print) PrintStrengthVerdict(strength, Ru);
    return strength;
}

// Solves the interaction for the force itself. With A = 0.6 and B = 0.8 the root is 2.733 and the
// strength 2 / 3.333 = 0.6 times PhiU An Fu. The inclined formula runs smoothly into the two
// special cases: a factor of 1 at B = 0 and 0.6 at A = 0. If neither is 0 and either is negative,
// the result is 0, so magnitudes must be passed.
float FullSectionRupture(float A, float B, float An, float Fu, bool print) {
    print = print && ReportOn != 0;
    const std::string phi(PhiSymbolWithoutBlanks());
    float strength = 0;
    if (A > 0 && B > 0) {
        // The printed form's difference under the root, rewritten as a sum
        // that does not cancel near 90 degrees.
        strength = PhiU * 2.0f * An * Fu / (A + std::sqrt(A * A + B * B / 0.09f));
        if (print) {
            PrintReportLine(phi + "Rn = " + PhiUText +
                            "* 0.18 * (A/ B) * (-1 + (1 + (B / A)^2 / 0.09)^0.5) * An * Fu / B");
            PrintReportLine("= " + PhiUText + " * 0.18 * (" + SectionText(A) + " / " +
                            SectionText(B) + ") * (-1 + (1 + (" + SectionText(B) + " / " +
                            SectionText(A) + ")^2 / 0.09)^0.5) * " + SectionText(An) + " * " +
                            SectionText(Fu) + " / " + SectionText(B));
        }
    } else if (B == 0) {
        strength = PhiU * An * Fu;
        if (print)
            PrintReportLine(phi + "Rn = " + PhiUText + " * An*Fu = " + PhiUText + " * " +
                            SectionText(An) + " * " + SectionText(Fu));
    } else if (A == 0) {
        strength = PhiU * 0.6f * An * Fu;
        if (print)
            PrintReportLine(phi + "Rn = " + PhiUText + " * 0.6*An*Fu = " + PhiUText + " * 0.6 * " +
                            SectionText(An) + " * " + SectionText(Fu));
    }
    return std::isfinite(strength) ? strength : 0.0f;
}

// Same solution as FullSectionRupture, but tension and shear carry separate factors, PhiY and
// PhiV, which therefore stay under the root. With PhiY = 0.9, PhiV = 1, A = 0.6 and B = 0.8 the
// strength is 2 / (0.667 + 2.749), about 0.586 Ag Fy.
float FullSectionYielding(float A, float B, float Ag, float Fy, bool print) {
    print = print && ReportOn != 0;
    const std::string phi(PhiSymbolWithoutBlanks());
    float strength = 0;
    // Both factors are divisors here. If either is not positive, an inclined force matches no
    // branch below and the strength stays 0.
    if (A > 0 && B > 0 && PhiY > 0 && PhiV > 0) {
        // The printed form's difference, rewritten as a sum that does not
        // cancel near 90 degrees.
        strength = 2.0f * Ag * Fy /
                   (A / PhiY + std::sqrt(A * A / (PhiY * PhiY) + B * B / (0.09f * PhiV * PhiV)));
        if (print) {
            PrintReportLine(phi + "Rn = " + PhiVText + "^2 * 0.18 * (A / B)^2 * (-1 / " + PhiYText +
                            " + (1 / (" + PhiYText + "^2) + (B / A)^2 / (0.09 * " + PhiVText +
                            "^2))^0.5) * Ag * Fy/A");
            PrintReportLine("= " + PhiVText + "^2 * 0.18 * (" + SectionText(A) + " / " +
                            SectionText(B) + ")^2 * (-1 / " + PhiYText + " + (1 / (" + PhiYText +
                            "^2) + (" + SectionText(B) + " / " + SectionText(A) + ")^2 / (0.09 * " +
                            PhiVText + "^2))^0.5) * " + SectionText(Ag) + " * " + SectionText(Fy) +
                            "/" + SectionText(A));
        }
    } else if (B == 0) {
        strength = PhiY * Ag * Fy;
        if (print)
            PrintReportLine(phi + "Rn = " + PhiYText + " * Ag*Fy = " + PhiYText + " * " +
                            SectionText(Ag) + " * " + SectionText(Fy));
    } else if (A == 0) {
        // Pure shear yielding keeps PhiY rather than PhiV: the smaller strength.
        strength = PhiY * 0.6f * Ag * Fy;
        if (print)
            PrintReportLine(phi + "Rn = " + PhiYText + " * 0.6*Ag*Fy = " + PhiYText + " * 0.6 * " +
                            SectionText(Ag) + " * " + SectionText(Fy));
    }
    return std::isfinite(strength) ? strength : 0.0f;
}

} // namespace brace
