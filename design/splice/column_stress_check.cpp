#include "design/splice/column_stress_check.h"

#include "design/splice/splice_work.h"
#include "kernel/globals.h"
#include "kernel/helpers.h"
#include "kernel/number_text.h"
#include "kernel/report.h"
#include "records/globals.h"
#include "records/splice_records.h"

#include <string>

namespace {

/// "= strength >_ demand unit (OK)", or " << " and "(NG)" when short.
std::string ColumnCheckLine(float strength, float demand, const std::string& unit) {
    const bool ok = Meets(strength, demand);
    return "= " + f_(strength) + (ok ? " >_ " : " << ") + f_(demand) + " " + unit +
           (ok ? " (OK)" : " (NG)");
}

struct ColumnSide {
    const MemberData& column;
    const std::string& boltedWelded;
    float hole;
    int rows;
    float spacing;
    bool upper;
};

void CheckColumn(const ColumnSide& side, float T, float Ms) {
    const MemberData& c = side.column;
    const std::string& kind = ColSplice.SpliceType;
    const std::string phi = TrimRight(PhiSymbol);
    const float h = FractionofinchN(1);
    const float holeWidth = side.hole + h;
    const bool flangePlates = IsFlangePlateKind(kind);
    const bool bolted = side.boltedWelded == "Bolted";

    ReportOut("3On Gross Area:");
    ReportOut("");
    ReportOut(phi + "Rn = " + FiOmega0_9 + " *Fy*A = " + FiOmega0_9 + "  * " + f_(c.Fy) + " * " +
              f_(c.A));
    ReportOut(ColumnCheckLine(FiOmega0_9N * c.Fy * c.A, T, ForceUnit));
    ReportOut("");

    float U = 1;
    float An = c.A;
    if (flangePlates && !bolted) {
        U = c.BF >= 2.0f / 3 * c.d ? 0.9f : 0.85f;
    } else if (flangePlates) {
        U = SpliceBoltedShearLag(c, side.rows, side.spacing);
        An = c.A - 4 * holeWidth * c.tf;
        if (kind == "Flange And Web Plates") An -= 2 * holeWidth * c.tw;
    } else if (kind == "Butt Plate") {
        An = 2 * c.BF * c.tf;
    } else if (kind == "Directly Welded" && bolted) {
        An = c.A - 2 * holeWidth * c.tw;
    }
    ReportOut(side.upper ? "3On Effective Net Area:" : "On Effective Net Area:");
    ReportOut("");
    ReportOut(phi + "Rn = " + FiOmega0_75 + "* Fu * U *An = " + FiOmega0_75 + "* " + f_(c.Fu) +
              " * " + f_(U) + " * " + f_(An));
    ReportOut(ColumnCheckLine(FiOmega0_75N * c.Fu * U * An, T, ForceUnit));
    ReportOut("");

    ReportOut("1Moment:");
    ReportOut("");
    ReportOut("3" + StrengthWord + " of Gross Section:");
    ReportOut("");
    ReportOut(phi + "Rn = " + FiOmega0_9 + " *Min(Fy*Z; 1.5*Fy*S)/" + MomentUnitFactorText +
              "  = " + FiOmega0_9 + " *Min(" + f_(c.Fy) + " * " + f_(c.Zx) + "; 1.5* " + f_(c.Fy) +
              " * " + f_(c.Sx) + ")/" + MomentUnitFactorText);
    ReportOut(ColumnCheckLine(
        Quotient(FiOmega0_9N * Min(c.Fy * c.Zx, 1.5f * c.Fy * c.Sx), MomentUnitFactor), Ms,
        MomentUnitLarge));

    if (!(flangePlates && bolted)) return;
    ReportOut("");
    ReportOut("3" + StrengthWord + " of Net Section:");
    ReportOut("");
    const float Afg = c.BF * c.tf;
    const float Afn = Afg - 2 * holeWidth * c.tf;
    ReportOut("Afg = bf*tf = " + f_(Afg) + " " + AreaUnit);
    ReportOut("Afn = Afg - 2*(dh+" + Fractionofinch(1) + ")*tf = " + f_(Afn) + " " + AreaUnit);
    ReportOut("");
    // The flange holes count only where the net flange ruptures before the
    // gross flange yields.
    const float rupture = FiOmega0_75N * c.Fu * Afn;
    const float yield = FiOmega0_9N * c.Fy * Afg;
    if (yield <= rupture) {
        const std::string right = side.upper ? f_(FiOmega0_9N) + " * " + f_(c.Fy * Afg) : f_(yield);
        ReportOut(FiOmega0_75 + "* Fu * Afn = " + f_(rupture) + "  >_ " + FiOmega0_9 +
                  "  * Fy * Afg = " + right);
        ReportOut("No reduction of " + StrengthWord + " is required.");
        return;
    }
    ReportOut(FiOmega0_75 + "* Fu * Afn = " + f_(rupture) + "  << " + FiOmega0_9 +
              "  * Fy * Afg = " + f_(yield));
    ReportOut("");
    const float Afe = 5.0f / 6 * Quotient(c.Fu, c.Fy) * Afn;
    ReportOut("Afe = (5/6)*(Fu/Fy)*Afn = (5/6)*(" + f_(c.Fu) + "/" + f_(c.Fy) + ")*" + f_(Afn) +
              " = " + f_(Afe) + " " + AreaUnit);
    const float lost = 2 * (Afg - Afe) * ((c.d - c.tf) / 2);
    const float Se = c.Sx - lost;
    const float Ze = c.Zx - lost;
    const std::string lostText =
        " - 2*(" + f_(Afg) + " - " + f_(Afe) + ") * ((" + f_(c.d) + " - " + f_(c.tf) + ") / 2) = ";
    ReportOut("Se = S - 2*(Afg - Afe)*((d - tf)/2)");
    ReportOut("= " + f_(c.Sx) + lostText + f_(Se) + " " + SectionModulusUnit);
    ReportOut("Ze = Z - 2*(Afg - Afe)*((d - tf)/2)");
    ReportOut("= " + f_(c.Zx) + lostText + f_(Ze) + " " + SectionModulusUnit);
    ReportOut("");
    ReportOut(phi + "Rn = " + FiOmega0_9 + " *Min(Fy*Ze; 1.5*Fy*Se)/" + MomentUnitFactorText +
              " = " + FiOmega0_9 + " *Min(" + f_(c.Fy) + " * " + f_(Ze) + "; 1.5* " + f_(c.Fy) +
              " * " + f_(Se) + ")/" + MomentUnitFactorText);
    ReportOut(
        ColumnCheckLine(Quotient(FiOmega0_9N * Min(c.Fy * Ze, 1.5f * c.Fy * Se), MomentUnitFactor),
                        Ms, MomentUnitLarge));
}

} // namespace

float SpliceBoltedShearLag(const MemberData& c, int rows, float spacing) {
    if (rows >= 3) return c.BF >= 2.0f / 3 * c.d ? 0.9f : 0.85f;
    // Fewer than three bolts a line: the general rule over half the
    // section, which the flange and half the web make.
    const float stem = c.d / 2 - c.tf;
    const float flangeArea = c.BF * c.tf;
    const float stemArea = stem > 0 ? stem * c.tw : 0;
    const float area = flangeArea + stemArea;
    const float x = Quotient(flangeArea * c.tf / 2 + stemArea * (c.tf + max(stem, 0.0f) / 2), area);
    const float l = static_cast<float>(rows - 1) * spacing;
    if (!(l > 0)) return 0;
    return max(1 - x / l, 0.0f);
}

void ColumnStressCheck() {
    const float T = ColSplice.Tension;
    if (T == 0 && Column.M == 0) return;
    if (ReportOn == 0) return;
    const float Ms = Quotient(Column.M, MomentUnitFactor);
    const ColSpliceData& s = ColSplice;
    const ColumnSide sides[] = {
        {TColumn, s.UpperBoltedWelded, s.HoleHorizUC, s.BoltRowsUCFl, s.SpacingUCFl, true},
        {BColumn, s.LowerBoltedWelded, s.HoleHorizLC, s.BoltRowsLCFl, s.SpacingLCFl, false},
    };
    for (const ColumnSide& side : sides) {
        const std::string title = side.upper ? "Upper Column Tension and Moment Check"
                                             : "Lower Column Tension and Moment Check";
        AddReportHeading(title);
        ReportOut("");
        ReportOut("1" + title);
        ReportOut("");
        ReportOut("1Tension:");
        ReportOut("");
        CheckColumn(side, T, Ms);
    }
}
