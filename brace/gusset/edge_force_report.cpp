// The report section "Gusset Edge Forces:" of one brace.
#include "brace/gusset/edge_force_terms.h"
#include "brace/gusset/gusset_geometry.h"
#include "brace/gusset/gusset_outline.h"
#include "brace/kernel/globals.h"
#include "brace/kernel/number_text.h"
#include "brace/kernel/report.h"
#include "brace/records/geometry_points.h"
#include "brace/records/gusset.h"
#include "brace/records/gusset_state.h"
#include "brace/records/members.h"
#include "brace/windows/angles_and_plates.h"
#include "kernel/globals.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace brace {

namespace {

void Line(const std::string& text) {
    PrintReportLine(std::string(text));
}

template <class T> std::string N(T v, int i, int d) {
    return f_(static_cast<float>(v), i, d);
}

/// The y at which brace m's axis meets the vertical line x.
double AxisYAt(int m, double x) {
    return AxisY(BraceFrame(m), x);
}

/// The x at which brace m's axis meets the horizontal line y.
double AxisXAt(int m, double y) {
    const Frame f = BraceFrame(m);
    return f.Xw + Ratio(f.c, f.s) * (y - f.Yw);
}

void Parameters(int m, const EdgeForceTerms& t, double thetaDeg) {
    const GussetRecord& g = GussetData[m];
    const std::string thetaLine = "Theta = " + N(thetaDeg, 3, 3) +
                                  " Degrees, eb = " + N(t.eb, 3, 3) + LengthUnit +
                                  "  ec = " + N(t.ec, 3, 3) + LengthUnit;
    if (!WeldedToBasePlate[m]) {
        Line(thetaLine);
        return;
    }
    if (g.LoadPathCase > 0) {
        Line("Special case: " + N(g.LoadPathCase, 1, 0));
        Line(" ");
    }
    if ((g.Mb > 0 || g.Mc > 0) && !t.carrier.empty()) {
        Line("Gusset edge moments carried by: " + t.carrier);
        Line(" ");
    }
    Line(thetaLine);
    Line("Beta = " + N(t.beta, 3, 3) + LengthUnit + "  BetaBar = " + N(t.betaBar, 3, 3) +
         LengthUnit + " AlphaBar = " + N(t.alphaBar, 3, 3) + LengthUnit);
    Line(" ");
    Line("Alpha = (Beta + eb)*Tan(Theta) - ec");
    Line("= (" + N(t.beta, 3, 3) + " + " + N(t.eb, 3, 3) + ")*Tan(" + N(thetaDeg, 3, 3) + ") - " +
         N(t.ec, 3, 3));
    Line("= " + N(t.alpha, 3, 3) + LengthUnit);
    Line(" ");
}

/// The r line of the general method, with the numbers of the case.
void FactorLines(const EdgeForceTerms& t, double P, double r) {
    Line("r = Fx / ((Alpha + ec)^2 + (beta + eb)^2)^0.5");
    Line("= " + N(P, 3, 1) + " / ((" + N(t.alpha, 3, 3) + " + " + N(t.ec, 3, 3) + ")^2 + (" +
         N(t.beta, 3, 3) + " + " + N(t.eb, 3, 3) + ")^2)^0.5");
    Line("= " + N(r, 3, 3) + ForcePerLengthUnit);
    Line(" ");
}

/// A V joint's gusset sits on the beam only: the beam edge takes the whole
/// brace force, and the method leaves it only the edge moments. The lines
/// name the forces they use: the method's eb r and ec r are not the Vb and
/// Hc of the joint.
void VJointBlock(const GussetRecord& g, const EdgeForceTerms& t, double P, double r) {
    const double sinV = std::fabs(std::sin(t.thetaV)), cosV = std::fabs(std::cos(t.thetaV));
    if (g.LoadPathCase != 3) FactorLines(t, P, r);
    Line("Hb = P*Sin(Theta) = " + N(P, 3, 1) + " * " + N(sinV, 0, 3) + " = " + N(g.Hb, 3, 1) + " " +
         ForceUnit);
    Line("Vb = P*Cos(Theta) = " + N(P, 3, 1) + " * " + N(cosV, 0, 3) + " = " + N(g.Vb, 3, 1) + " " +
         ForceUnit);
    Line(" ");
    const double floor = Units == "Metric" ? 56500 : 0.5;
    if (g.Mb <= floor) {
        Line("Mb = 0");
    } else if (g.LoadPathCase == 3) {
        Line("Mb = P*((AlphaBar + ec) * Cos(Theta) - eb * Sin(Theta))");
        Line("= " + N(P, 3, 1) + " * ((" + N(t.alphaBar, 2, 2) + " + " + N(t.ec, 2, 2) + ") * " +
             N(cosV, 0, 3) + " - " + N(t.eb, 2, 2) + " * " + N(sinV, 0, 3) + ")");
        Line("= " + N(g.Mb, 4, 1) + MomentUnit);
    } else {
        Line("Mb = |eb * r * (Alpha - AlphaBar)|");
        Line("= |" + N(t.eb, 3, 3) + " * " + N(r, 3, 3) + " * (" + N(t.alpha, 3, 3) + " - " +
             N(t.alphaBar, 3, 3) + ")|");
        Line("= " + N(g.Mb, 4, 1) + MomentUnit);
    }
    Line(" ");
    if (g.Mc > floor) {
        Line("Mc = |ec * r * (Beta - BetaBar)|");
        Line("= |" + N(t.ec, 3, 3) + " * " + N(r, 3, 3) + " * (" + N(t.beta, 3, 3) + " - " +
             N(t.betaBar, 3, 3) + ")|");
        Line("= " + N(g.Mc, 4, 1) + MomentUnit);
        Line(" ");
    }
}

void GeneralBlock(int m, const EdgeForceTerms& t, double P, double r) {
    const GussetRecord& g = GussetData[m];
    FactorLines(t, P, r);
    Line("Hb = Alpha * r = " + N(t.alpha, 3, 3) + " * " + N(r, 3, 3));
    Line("= " + N(g.Hb, 3, 1) + " " + ForceUnit);
    Line(" ");
    Line("Hc = ec * r = " + N(t.ec, 3, 3) + " * " + N(r, 3, 3));
    Line("= " + N(g.Hc, 3, 1) + " " + ForceUnit);
    Line(" ");
    if (g.LoadPathCase == 2) {
        Line("Vb = " + N(g.Vb, 3, 1) + ForceUnit + " (Adjusted by user)");
        Line("Vc = " + N(g.Vc, 3, 1) + ForceUnit + " (Adjusted by user)");
    } else {
        Line("Vb = eb * r = " + N(t.eb, 3, 3) + " * " + N(r, 3, 3));
        Line("= " + N(g.Vb, 3, 1) + " " + ForceUnit);
        Line(" ");
        Line("Vc = beta * r = " + N(t.beta, 3, 3) + " * " + N(r, 3, 3));
        Line("= " + N(g.Vc, 3, 1) + " " + ForceUnit);
    }
    Line(" ");
    // The print floor is above the storing floor: small moments are kept but read 0.
    const double floor = Units == "Metric" ? 56500 : 0.5;
    if (g.Mb <= floor) {
        Line("Mb = 0");
        Line(" ");
    } else {
        if (g.LoadPathCase == 2 && ManualGussetSize[m]) {
            Line("Mb = |Alpha * (eb * r - Vb) | ");
            Line("= |" + N(t.alpha, 3, 3) + " * (" + N(t.eb, 2, 3) + " * " + N(r, 3, 3) + " - " +
                 N(g.Vb, 3, 1) + ")| + |" + N(g.Vb, 3, 1) + " * (" + N(t.alpha, 3, 3) + " - " +
                 N(t.alphaBar, 3, 3) + ")|");
        } else if (g.LoadPathCase == 2) {
            Line("Mb = |Alpha * (eb * r - Vb)| ");
            Line("= |" + N(t.alpha, 3, 3) + " * (" + N(t.eb, 2, 3) + " * " + N(r, 3, 3) + " - " +
                 N(g.Vb, 3, 1) + "|");
        } else {
            Line("Mb = |Vb * (Alpha - AlphaBar)|");
            Line("= |" + N(g.Vb, 3, 1) + " * (" + N(t.alpha, 3, 3) + " - " + N(t.alphaBar, 3, 3) +
                 ")|");
        }
        Line("= " + N(g.Mb, 4, 1) + MomentUnit);
        Line(" ");
    }
    if (g.Mc <= floor) {
        Line("Mc = 0");
        Line(" ");
    } else {
        Line("Mc = |Hc * (Beta - BetaBar)|");
        Line("= |" + N(g.Hc, 3, 1) + " * (" + N(t.beta, 3, 3) + " - " + N(t.betaBar, 3, 3) + ")|");
        Line("= " + N(g.Mc, 4, 1) + MomentUnit);
        Line(" ");
    }
    if (g.LoadPathCase == 1 && JointConfiguration != 2) {
        const std::string beamSign = AdditionalBeamMoment[m] < 0 ? "-" : "";
        const std::string columnSign = AdditionalColumnMoment[m] < 0 ? "-" : "";
        Line("Additional Moment in Beam = Hb * db/2");
        Line("= " + beamSign + N(g.Hb, 3, 1) + " * " + N(t.db, 2, 3) +
             "/2 = " + N(AdditionalBeamMoment[m], 4, 1) + MomentUnit);
        Line(" ");
        Line("Additional Moment in Column = Vc * dc/4");
        Line("= " + columnSign + N(g.Vc, 3, 1) + " * " + N(t.dc, 2, 3) +
             "/4 = " + N(AdditionalColumnMoment[m], 4, 1) + MomentUnit);
        Line(" ");
    }
}

/// The two gussets of a V joint on the beam: each force is the larger of
/// the two ways one brace pulls while the other pushes (the horizontal
/// forces add, the vertical ones oppose and turn the gusset), as the weld to
/// the beam and the beam's web take them. Each line says which way it is.
void VJointCombination(int m) {
    const int right = m - 2;
    const InterfaceForcesRecord& tl = InterfaceForces[m][kTensionCase];
    const InterfaceForcesRecord& cl = InterfaceForces[m][kCompressionCase];
    const InterfaceForcesRecord& tr = InterfaceForces[right][kTensionCase];
    const InterfaceForcesRecord& cr = InterfaceForces[right][kCompressionCase];
    const int Br = GussetCornerPoint(right), Bl = GussetCornerPoint(m);
    const double xm = (GeomPointX[Br + 1] + GeomPointX[Bl + 1]) / 2.0;
    const double yLine = GeomPointY[Br];
    const double eRight = AxisXAt(right, yLine) - xm;
    const double eLeft = xm - AxisXAt(m, yLine);
    // Which brace pulls in the way a force takes: either, when both give it.
    const auto way = [](double byRight, double byLeft) {
        if (byRight == byLeft) return std::string(" (either brace in tension)");
        return byRight > byLeft ? std::string(" (right brace in tension)")
                                : std::string(" (left brace in tension)");
    };
    Line("Combined Forces:");
    Line(" ");
    Line("One brace in tension, the other in compression, the larger way:");
    const double hRight = tr.Hb + cl.Hb, hLeft = cr.Hb + tl.Hb;
    const bool hByRight = hRight >= hLeft;
    const InterfaceForcesRecord& hR = hByRight ? tr : cr;
    const InterfaceForcesRecord& hL = hByRight ? cl : tl;
    Line("H = HbRight + HbLeft   = " + N(hR.Hb, 3, 1) + " + " + N(hL.Hb, 3, 1) + " = " +
         N(hR.Hb + hL.Hb, 3, 1) + " " + ForceUnit + way(hRight, hLeft));
    const double vRight = std::fabs(cl.Vb - tr.Vb), vLeft = std::fabs(cr.Vb - tl.Vb);
    const bool vByRight = vRight >= vLeft;
    const InterfaceForcesRecord& vR = vByRight ? tr : cr;
    const InterfaceForcesRecord& vL = vByRight ? cl : tl;
    Line("V = |VbRight - VbLeft| = |" + N(vR.Vb, 3, 1) + " - " + N(vL.Vb, 3, 1) +
         "| = " + N(std::fabs(vR.Vb - vL.Vb), 3, 1) + " " + ForceUnit + way(vRight, vLeft));
    const double mRight = std::fabs(cl.Vb * eLeft + tr.Vb * eRight);
    const double mLeft = std::fabs(tl.Vb * eLeft + cr.Vb * eRight);
    const bool mByRight = mRight >= mLeft;
    const InterfaceForcesRecord& mR = mByRight ? tr : cr;
    const InterfaceForcesRecord& mL = mByRight ? cl : tl;
    Line("M = eLeft * VbLeft + eRight * VbRight");
    Line("   =  " + N(eLeft, 2, 3) + " * " + N(mL.Vb, 3, 1) + " + " + N(eRight, 2, 3) + " * " +
         N(mR.Vb, 3, 1));
    Line("   = " + N(std::max(mRight, mLeft), 4, 1) + MomentUnit + way(mRight, mLeft));
    Line(" ");
}

void Combined(int m, double thetaDeg, double P, double thetaV) {
    const GussetRecord& g = GussetData[m];
    Line("Theta = " + N(thetaDeg, 3, 1) + " Degrees");
    // A V joint's cases gave Hb and Vb already.
    if (JointConfiguration != 1) {
        Line("Hc = P*Sin(Theta) = " + N(P, 3, 1) + " * " + N(std::fabs(std::sin(thetaV)), 0, 3) +
             " = " + N(g.Hc, 3, 1) + " " + ForceUnit);
        Line("Vc = P*Cos(Theta) = " + N(P, 3, 1) + " * " + N(std::fabs(std::cos(thetaV)), 0, 3) +
             " = " + N(g.Vc, 3, 1) + " " + ForceUnit);
    }
    Line(" ");
    // Braces on clip angles each bring their own forces to their own angles:
    // only a gusset welded along its whole column edge takes them combined.
    if (SharedColumnGusset[m] && JointConfiguration != 1 && !ClipAnglesWithoutBeam(m)) {
        if (m == 3 || m == 5) {
            Line("    (See below for combination of upper and lower brace forces.)");
            Line(" ");
            return;
        }
        const int top = m - 1;
        const GussetRecord& up = GussetData[top];
        const int Bt = GussetCornerPoint(top), Bb = GussetCornerPoint(m);
        Line("Combined Forces:");
        Line(" ");
        const double hc = up.Hc + g.Hc, vc = up.Vc - g.Vc;
        Line("Hc = HcTop + HcBot = " + N(up.Hc, 3, 1) + " + " + N(g.Hc, 3, 1) + " = " +
             N(hc, 3, 1) + " " + ForceUnit);
        Line("Vc = VcTop - VcBot = " + N(up.Vc, 3, 1) + " - " + N(g.Vc, 3, 1) + " = " +
             N(vc, 3, 1) + " " + ForceUnit);
        const double ym = (GeomPointY[Bt + 4] + GeomPointY[Bb + 4]) / 2.0;
        const double xLine = GeomPointX[Bt];
        const double eTop = AxisYAt(top, xLine) - ym;
        const double eBot = ym - AxisYAt(m, xLine);
        const double mc = eTop * up.Hc - eBot * g.Hc;
        Line("Mc = eTop * HcTop - eBot * HcBot");
        Line("   = " + N(eTop, 1, 3) + " * " + N(up.Hc, 3, 1) + " - " + N(eBot, 1, 3) + " * " +
             N(g.Hc, 3, 1));
        Line("   = " + N(mc, 4, 1) + MomentUnit);
        Line(" ");
    } else if (JointConfiguration == 1) {
        if (m == 3 || m == 4) {
            Line("    (See below for combination of left and right side brace forces.)");
            Line(" ");
            return;
        }
        VJointCombination(m);
    }
}

} // namespace

void ReportGussetEdgeForces(int m, const EdgeForceTerms& t, float& Hb, float& Vb, float& Hc,
                            float& Vc) {
    GussetRecord& g = GussetData[m];
    const double thetaDeg = t.thetaV * 180 / (Pi != 0 ? Pi : 3.14159265);
    const bool supportOnly =
        GussetColumnOnly[m] || SharedColumnGusset[m] || JointConfiguration == 1;

    // Step 1: heading.
    AddReportHeading("   Gusset Edge Forces:");
    Line(" ");
    HeadingLine[HeadingCount] = ReportLineCount;
    Line("1" + AnglesAndPlates().ComponentList.List(static_cast<int16_t>(m - 1)) +
         " Gusset Edge Forces:");
    Line(" ");

    // Step 2: parameters.
    if (!supportOnly) Parameters(m, t, thetaDeg);

    // Step 3: the two cases, tension first; each case's record is loaded into
    // the gusset record, which so ends with the compression case.
    const double sinV = std::fabs(std::sin(t.thetaV)), cosV = std::fabs(std::cos(t.thetaV));
    for (int which : {kTensionCase, kCompressionCase}) {
        const bool tension = which == kTensionCase;
        const double P = tension ? MemberForces[m].Tension : MemberForces[m].Compression;
        const double r = tension ? t.rT : t.rC;
        Line(" ");
        Line(tension ? "1With Tensile Brace Force:" : "1With Compressive Brace Force:");
        Line(" ");
        const InterfaceForcesRecord& rec = InterfaceForces[m][which];
        g.Vc = rec.Vc, g.Vb = rec.Vb, g.Hc = rec.Hc, g.Hb = rec.Hb, g.Mc = rec.Mc, g.Mb = rec.Mb;
        Hb = g.Hb, Vb = g.Vb, Hc = g.Hc, Vc = g.Vc;
        if (JointConfiguration == 1 && WeldedToBasePlate[m]) {
            VJointBlock(g, t, P, r);
        } else if (g.LoadPathCase == 3 && WeldedToBasePlate[m]) {
            // Without a connection to the column the beam edge carries the
            // brace force whatever ec is (0 on a column's web).
            const double hb = P * sinV, vb = P * cosV;
            const double mb = P * ((t.alphaBar + t.ec) * cosV - t.eb * sinV);
            Line("Hb = P*Sin(Theta) = " + N(P, 3, 1) + " * " + N(sinV, 0, 3) + " = " + N(hb, 3, 1) +
                 " " + ForceUnit);
            Line("Vb = P*Cos(Theta) = " + N(P, 3, 1) + " * " + N(cosV, 0, 3) + " = " + N(vb, 3, 1) +
                 " " + ForceUnit);
            Line("Mb = P*((AlphaBar + ec) * Cos(Theta) - eb * Sin(Theta))");
            Line("= " + N(P, 3, 1) + " * ((" + N(t.alphaBar, 2, 2) + " + " + N(t.ec, 2, 2) +
                 ") * " + N(cosV, 0, 3) + " - " + N(t.eb, 2, 2) + " * " + N(sinV, 0, 3) + ")");
            Line("= " + N(mb, 4, 1) + MomentUnit);
            Line("Hc = 0");
            Line("Vc = 0");
            Line("Mc = 0");
        } else if (!WeldedToBasePlate[m]) {
            const double hc = P * sinV, vc = P * cosV;
            const double e = ColumnOnlyEccentricity(m);
            Line("Hc = P*Sin(Theta) = " + N(P, 3, 1) + " * " + N(sinV, 0, 3) + " = " + N(hc, 3, 1) +
                 " " + ForceUnit);
            Line("Vc = P*Cos(Theta) = " + N(P, 3, 1) + " * " + N(cosV, 0, 3) + " = " + N(vc, 3, 1) +
                 " " + ForceUnit);
            Line("Eccentricity = " + N(e, 2, 2) + LengthUnit);
            Line("Mc = Hc*ecc = " + N(hc, 3, 1) + " * " + N(e, 2, 2) + " = " + N(hc * e, 4, 1) +
                 MomentUnit);
            Line("Hb = 0");
            Line("Vb = 0");
            Line("Mb = 0");
        } else {
            GeneralBlock(m, t, P, r);
        }
    }
    // Step 4: support-only and combined forces, once, with the compression case loaded.
    if (supportOnly) Combined(m, thetaDeg, MemberForces[m].Compression, t.thetaV);
}

} // namespace brace
