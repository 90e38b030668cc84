// The report of a directly welded splice: the forces through the flanges and
// the web in each load case, the flange welds, and the web welds or the
// channels left in place.
#include "design/splice/splice_channels.h"
#include "design/splice/splice_kind_rules.h"
#include "design/splice/splice_tables.h"
#include "design/splice/splice_work.h"
#include "kernel/globals.h"
#include "kernel/helpers.h"
#include "kernel/number_text.h"
#include "kernel/report.h"
#include "records/design_side_state.h"
#include "records/globals.h"
#include "records/material_globals.h"
#include "records/splice_records.h"

#include <cmath>
#include <string>

namespace {

/// The governing section of the joint: each value the smaller of the two
/// columns', taken one by one.
struct DWSection {
    float A, tf, bf, d, tw;
    float FyU, FyL;
};

DWSection DWGoverningSection() {
    const MemberData& U = TColumn;
    const MemberData& L = BColumn;
    return {Min(U.A, L.A), Min(U.tf, L.tf), Min(U.BF, L.BF), Min(U.d, L.d), Min(U.tw, L.tw), U.Fy,
            L.Fy};
}

std::string DWForce(float v) {
    return f_(v) + " " + ForceUnit;
}

/// The running maxima of the load cases, each at least 0.
struct DWForces {
    float Ffc = 0, Fft = 0, Fwc = 0, Fwt = 0;
};

/// One axial case: the flange share by area and the web the rest.
void DWAxialCase(const DWSection& g, const char* heading, float P, const char* flangeText,
                 const char* webText, float& flange, float& web) {
    flange = Quotient(P, g.A) * g.tf * g.bf;
    web = P - 2 * flange;
    ReportOut("");
    ReportOut(heading);
    ReportOut("");
    ReportOut("Flange (each):");
    ReportOut(std::string(flangeText) + f_(P) + " /  " + f_(g.A) + " *  " + f_(g.tf) + " *  " +
              f_(g.bf) + " =  " + DWForce(flange));
    ReportOut("");
    ReportOut("Web:");
    ReportOut(std::string(webText) + f_(P) + " - 2 * " + f_(flange) + " =  " + DWForce(web));
    ReportOut("");
}

/// The moment with the tension, or without it with the least compression.
void DWMomentAndTension(const DWSection& g, float M, float T, float Cmin, DWForces& f) {
    const float Md = Quotient(M, g.d);
    const std::string moment = " + " + f_(M) + "/" + f_(g.d);
    const auto share = [&](float P) { return Quotient(P, g.A) * g.tf * g.bf; };
    const auto numbers = [&](float P) {
        return f_(P) + "/" + f_(g.A) + "*" + f_(g.tf) + "*" + f_(g.bf) + moment;
    };
    ReportOut("");
    ReportOut("3Combined Moment & Tension");
    ReportOut("");
    float FfTen, FwTen, FfComp;
    if (T > 0) {
        FfTen = share(T) + Md;
        ReportOut("Ff_Ten = T/A*tf*BF + M/d");
        ReportOut("= " + numbers(T));
        ReportOut("= " + DWForce(FfTen));
        ReportOut("");
        // A large moment leaves the web no tension: the value is shown as it
        // comes, the maximum below never takes it under 0.
        FwTen = T - 2 * FfTen;
        ReportOut("Fw_Ten = T - 2*Ff_Ten");
        ReportOut("= " + f_(T) + " - 2*" + f_(FfTen) + " = " + DWForce(FwTen));
        ReportOut("");
        FfComp = max(-share(T) + Md, 0.0f);
        ReportOut("Ff_Comp = Max[-T/A*tf*BF + M/d; 0]");
        ReportOut("= Max[" + numbers(-T) + "; 0]");
        ReportOut("= " + DWForce(FfComp));
    } else {
        FfTen = max(0.0f, -share(Cmin) + Md);
        ReportOut("Ff_Ten = -Cmin/A*tf*BF + M/d");
        ReportOut("= " + numbers(-Cmin));
        ReportOut("= " + DWForce(FfTen));
        ReportOut("");
        FwTen = max(0.0f, -Cmin - 2 * FfTen);
        ReportOut("Fw_Ten = -Cmin - 2*Ff_Ten >_ 0");
        ReportOut("= " + f_(-Cmin) + " - 2*" + f_(FfTen) + " = " + DWForce(FwTen));
        ReportOut("");
        FfComp = max(share(Cmin) + Md, 0.0f);
        ReportOut("Ff_Comp = Max[CminA*tf*BF + M/d; 0]");
        ReportOut("= Max[" + numbers(Cmin) + "; 0]");
        ReportOut("= " + DWForce(FfComp));
    }
    ReportOut("");
    ReportOut("Fw_Comp = 0");
    f.Fft = max(f.Fft, FfTen);
    f.Fwt = max(f.Fwt, FwTen);
    f.Ffc = max(f.Ffc, FfComp);
}

void DWMomentAndCompression(const DWSection& g, float M, float P, DWForces& f) {
    const float Md = Quotient(M, g.d);
    const float share = Quotient(P, g.A) * g.tf * g.bf;
    ReportOut("");
    ReportOut("3Combined Moment & Compression");
    ReportOut("");
    const float FfComp = share + Md;
    ReportOut("Ff_Comp = Column.p / Acontact * tf * bf + M/d");
    ReportOut("= " + f_(P) + " / " + f_(g.A) + " * " + f_(g.tf) + " * " + f_(g.bf) + " + " + f_(M) +
              "/" + f_(g.d));
    ReportOut("= " + DWForce(FfComp));
    ReportOut("");
    const float FwComp = Quotient(P, g.A) * g.tw * (g.d - 2 * g.tf);
    ReportOut("Fw_Comp = Column.p / Acontact * tw * (d - 2 * tf)");
    ReportOut("= " + f_(P) + " / " + f_(g.A) + " * " + f_(g.tw) + " * (" + f_(g.d) + " - 2 * " +
              f_(g.tf) + ")");
    ReportOut("= " + DWForce(FwComp));
    ReportOut("");
    const float FfTen = max(-share + Md, 0.0f);
    ReportOut("Ff_Ten = Max[-C / A * tf * bf + M / d; 0]");
    ReportOut("= Max[" + f_(-P) + " / " + f_(g.A) + " * " + f_(g.tf) + " * " + f_(g.bf) + " + " +
              f_(M) + " / " + f_(g.d) + "; 0]");
    ReportOut("= " + DWForce(FfTen));
    ReportOut("");
    ReportOut("Fw_Ten = 0");
    f.Ffc = max(f.Ffc, FfComp);
    f.Fwc = max(f.Fwc, FwComp);
    f.Fft = max(f.Fft, FfTen);
}

std::string DWSizeVerdict(bool ok) {
    return ok ? "  (OK)" : "  (NG)";
}

/// The texts of one PJP weld section: the flanges' or the web's.
struct DWPJPTexts {
    const char* title;       ///< "Flange Welds (PJP): "
    const char* note;        ///< what to use instead when no size fits
    const char* tensionHead; ///< "Check Flange Welds for Tension:"
    const char* compressionHead;
    const char* compressionName; ///< "Ffc" or "Fwc"
    const char* part;            ///< "flange" or "web"
    std::string tensionFormula;
    std::string tensionNumbers;
    std::string compressionFormula;
    std::string compressionNumbers;
};

/// The tension F that the spliced part (its yield strength Fy) cannot
/// carry itself: no weld of any kind or size passes it on.
void DWPartYieldsFirst(const char* part, float Fy, float F) {
    ReportOut(std::string("No weld carries it: the ") + part + " itself yields at " + f_(Fy) +
              " << " + DWForce(F) + " (NG)");
}

/// The compression of a weld whose parts bear on each other: the finished
/// column ends carry it, and the welds only hold the parts in place.
void DWCompressionInBearing(const char* name, float Fc) {
    ReportOut(std::string(name) + " = " + DWForce(Fc) + " passes in bearing of the finished");
    ReportOut("column ends; welds of a bearing joint need not carry compression.");
}

/// A PJP weld of size w between parts whose thinner one is `thinner`, over
/// the length L: its size limits and its strength in tension (the demand
/// doubled in a seismic splice) and, unless the columns bear fully on each
/// other, in compression.
void DWPJPWeld(const DWPJPTexts& t, float w, float wmin, float thinner, float L,
               float tensionDemand, float compressionDemand, bool bearing) {
    const float FyMin = Min(TColumn.Fy, BColumn.Fy);
    // The largest size is the part less a quarter inch, cut down to whole
    // sixteenths of the length unit.
    const float wmax = std::floor(16 * (thinner - ceyrekinchn)) / 16;
    const bool seismic = ColSplice.UseSeismic != 0;
    const std::string& LU = LengthUnit;
    ReportOut("");
    ReportOut(t.title + weldsize_(w) + " " + LU);
    ReportOut("");
    if (wmin > wmax) {
        ReportOut("Minimum Weld Size = " + f_(wmin) + " >> Maximum Weld Size = " + f_(wmax) + " " +
                  LU + "  (NG)");
        ReportOut(t.note);
        ReportOut("");
    }
    ReportOut("Minimum Weld Size = " + f_(wmin) + (wmin <= w ? " <_ " : " >> ") + f_(w) + " " + LU +
              DWSizeVerdict(wmin <= w));
    ReportOut("");
    ReportOut("Maximum Weld Size = " + f_(wmax) + (wmax >= w ? " >_ " : " << ") + f_(w) + " " + LU +
              DWSizeVerdict(wmax >= w));
    ReportOut("");

    ReportOut(t.tensionHead);
    ReportOut("");
    const float tension = w * L * Min(PJPTensionStress(), FiOmega0_9N * FyMin);
    ReportOut(t.tensionFormula);
    ReportOut(t.tensionNumbers);
    const float demand = seismic ? 2 * tensionDemand : tensionDemand;
    ReportOut(StrengthResultLine(tension, demand) +
              (seismic ? " (Force doubled per seismic provisions) " : ""));
    // Where the largest size falls short, no PJP weld carries the tension;
    // where the part itself does, no weld at all.
    const float yield = thinner * L * FiOmega0_9N * FyMin;
    const float most = wmax * L * Min(PJPTensionStress(), FiOmega0_9N * FyMin);
    if (!Meets(yield, demand)) {
        DWPartYieldsFirst(t.part, yield, demand);
    } else if (wmax > 0 && !Meets(most, demand)) {
        ReportOut("No PJP size carries it: the largest, " + f_(wmax) + " " + TrimRight(LU) +
                  ", gives " + DWForce(most) + " (NG)");
        ReportOut(t.note);
    }
    ReportOut("");
    ReportOut(t.compressionHead);
    ReportOut("");
    if (bearing) {
        DWCompressionInBearing(t.compressionName, compressionDemand);
        ReportOut("");
        return;
    }
    const float compression = w * L * FiOmega0_9N * FyMin;
    ReportOut(t.compressionFormula);
    ReportOut(t.compressionNumbers);
    ReportOut(StrengthResultLine(compression, compressionDemand));
    ReportOut("");
}

/// A CJP weld of the thickness t over the length L in tension and, unless
/// the columns bear fully on each other, in compression, never against a
/// doubled force.
void DWCJPWeld(const char* title, const char* part, const char* tensionHead,
               const char* compressionHead, const char* compressionName,
               const std::string& tensionFormula, const std::string& compressionFormula,
               const std::string& numbers, float t, float L, float Ft, float Fc, bool bearing) {
    const float strength = t * L * FiOmega0_9N * Min(TColumn.Fy, BColumn.Fy);
    ReportOut("");
    ReportOut(title);
    ReportOut("");
    ReportOut(tensionHead);
    ReportOut("");
    ReportOut(tensionFormula);
    ReportOut(numbers);
    ReportOut(StrengthResultLine(strength, Ft));
    // A CJP weld is as strong as the part: nothing welded carries more.
    if (!Meets(strength, Ft)) DWPartYieldsFirst(part, strength, Ft);
    ReportOut("");
    ReportOut(compressionHead);
    ReportOut("");
    if (bearing) {
        DWCompressionInBearing(compressionName, Fc);
        ReportOut("");
        return;
    }
    ReportOut(compressionFormula);
    ReportOut(numbers);
    ReportOut(StrengthResultLine(strength, Fc));
    ReportOut("");
}

std::string DWChannelName() {
    const int index = ColSplice.ChannelIndex;
    if (index < 1 || index >= static_cast<int>(Channel.size())) return {};
    return Channel[index].Name;
}

void DWFlangeWelds(const DWSection& g, const DWForces& f, bool bearing) {
    const ColSpliceData& s = ColSplice;
    const std::string Fys = f_(g.FyU) + "; " + f_(g.FyL) + ")";
    if (s.DWFlangeWeldType == "PJP") {
        const float w = s.DWFlangeWeldSize;
        const std::string k = PJPTensionFactorText();
        const DWPJPTexts texts = {
            "Flange Welds (PJP): ",
            "(Use CJP weld or Splice Plates.)",
            "Check Flange Welds for Tension:",
            "Check Flange Welds for Compression:",
            "Ffc",
            "flange",
            "Weld Capacity = w * bf * Min[(" + k + "* Fexx), " + FiOmega0_9 +
                " *Min(Fy_uc; Fy_lc)]",
            "= " + f_(w) + " * " + f_(g.bf) + " * Min[(" + k + "* " + f_(Fexx) + "); " +
                FiOmega0_9 + " *Min(" + f_(g.FyU) + ", " + f_(g.FyL) + ")]",
            "Weld Capacity = w * bf * " + FiOmega0_9 + " *Min(Fy_uc; Fy_lc)",
            "= " + f_(w) + " * " + f_(g.bf) + "* " + FiOmega0_9 + " *Min(" + Fys,
        };
        DWPJPWeld(texts, w, MinimumPJPSize(TColumn.tf, BColumn.tf), g.tf, g.bf, f.Fft, f.Ffc,
                  bearing);
    }
    if (s.DWFlangeWeldType == "CJP") {
        const std::string formula =
            "Weld Capacity = tf * bf * " + FiOmega0_9 + " *Min(Fy_uc; Fy_lc)";
        DWCJPWeld("Flange Welds: CJP", "flange",
                  "Check Flange Welds for Tension:", "Check Flange Welds for Compression:", "Ffc",
                  formula, formula,
                  "= " + f_(g.tf) + " * " + f_(g.bf) + " * " + FiOmega0_9 + " *Min(" + Fys, g.tf,
                  g.bf, f.Fft, f.Ffc, bearing);
    }
}

/// The web under temporary channels, which come off once the web is welded.
void DWWebWelds(const DWSection& g, const DWForces& f, bool bearing) {
    const ColSpliceData& s = ColSplice;
    ReportOut((s.nNumChannels == 2 ? "Splice Channels: 2 " : "Splice Channel: 1 ") +
              DWChannelName() + " - " + s.Material);
    ReportOut("(Remove after welding flanges to weld column web.)");
    ReportOut("");
    const float h = g.d - 2 * g.tf;
    const std::string Fys = f_(g.FyU) + "; " + f_(g.FyL) + ")";
    const std::string depth = "(" + f_(g.d) + " - 2*" + f_(g.tf) + ")";
    if (s.DWWebWeldType == "PJP") {
        const float w = s.DWWebWeldSize;
        const std::string k = PJPTensionFactorText();
        const DWPJPTexts texts = {
            "Web Welds (PJP): ",
            "(Use CJP weld or Splice Plates/Channels.)",
            "Check Web Welds for Tension:",
            "Check Web Welds for Compression:",
            "Fwc",
            "web",
            "Weld Capacity = w * (d-2*tf) * Min[(" + k + "* Fexx); " + FiOmega0_9 +
                " *Min(Fy_uc; Fy_lc)]",
            "= " + f_(w) + " * " + depth + " * Min[(" + k + "* " + f_(Fexx) + "); " + FiOmega0_9 +
                " *Min(" + Fys + "]",
            "Weld Capacity = w *  (d-2*tf) * " + FiOmega0_9 + " *Min(Fy_uc; Fy_lc)",
            "= " + f_(w) + " * " + depth + " * " + FiOmega0_9 + " *Min(" + Fys,
        };
        DWPJPWeld(texts, w, MinimumPJPSize(TColumn.tw, BColumn.tw), g.tw, h, f.Fwt, f.Fwc, bearing);
    } else if (s.DWWebWeldType == "CJP") {
        DWCJPWeld("Web Welds: CJP", "web",
                  "Check Web Welds for Tension:", "Check Web Welds for Compression:", "Fwc",
                  "Weld Capacity = tw * (d-2*tf) * " + FiOmega0_9 + " *Min(Fy_uc; Fy_lc)",
                  "Weld Capacity = tw *  (d - 2 * tf) * " + FiOmega0_9 + " *Min(Fy_uc; Fy_lc)",
                  "= " + f_(g.tw) + " * " + depth + " * " + FiOmega0_9 + " *Min(" + Fys, g.tw, h,
                  f.Fwt, f.Fwc, bearing);
    }
}

} // namespace

void ColumnSpliceCapacityDirectlyWelded(const SpliceWork&) {
    if (ReportOn == 0) return;
    const ColSpliceData& s = ColSplice;
    const float P = Column.p;
    const float M = Column.M;
    const float T = s.Tension;
    const float V = s.DesignShear;
    const DWSection g = DWGoverningSection();

    AddReportHeading("Directly Welded Columns");
    ReportOut("1Directly Welded Columns:");
    ReportOut("");
    ReportOut("3Forces Through Flange and Web splices:");

    // The load cases in their order; a moment runs both combined cases.
    DWForces f;
    float flange = 0, web = 0;
    if (M == 0 && P > 0) {
        DWAxialCase(g, "Axial Compression:", P,
                    "Ff_Comp = C / A * tf * bf =  ", "Fw_Comp = C - 2 * Ff_Comp =  ", flange, web);
        f.Ffc = max(f.Ffc, flange);
        f.Fwc = max(f.Fwc, web);
    }
    if (M == 0 && T > 0) {
        DWAxialCase(g, "3Axial Tension:", T,
                    "Ff_Ten = T / A * tf * bf =  ", "Fw_Ten = T - 2 * Ff_Ten =  ", flange, web);
        f.Fft = max(f.Fft, flange);
        f.Fwt = max(f.Fwt, web);
    }
    if (M > 0 && T >= 0) DWMomentAndTension(g, M, T, s.Cmin, f);
    if (M > 0 && P >= 0) DWMomentAndCompression(g, M, P, f);

    // The maxima; a special moment frame develops the weaker column's flange.
    if (s.UseSeismic != 0 && s.SMFraming != 0) f.Fft = max(f.Fft, SmfSpliceFlangeForce);
    const float vertical = max(f.Fwt, f.Fwc);
    const float Fr = std::sqrt(vertical * vertical + V * V);
    ReportOut("");
    ReportOut("Maximum Forces:");
    ReportOut("");
    ReportOut("Flange Force (Compression), Ffc = " + DWForce(f.Ffc));
    ReportOut("Flange Force (Tension), Fft = " + DWForce(f.Fft) +
              (s.UseSeismic != 0 ? "(Increased per seismic provisions)" : ""));
    ReportOut("Web Force (Compression), Fwc = " + DWForce(f.Fwc));
    ReportOut("Web Force (Tension), Fwt = " + DWForce(f.Fwt));
    ReportOut("Web Vertical Force = " + DWForce(vertical));
    ReportOut("Web Horizontal Force = " + DWForce(V));
    ReportOut("Web Resultant Force, Fr = " + DWForce(Fr));

    // Where the smaller column stands fully on the larger one, the compression
    // passes in bearing of the finished ends and the welds carry the tension.
    const bool bearing = DirectlyWeldedBearsFully();
    DWFlangeWelds(g, f, bearing);

    // Channels left in place carry the web; temporary ones leave it to its welds.
    if (s.ChannelUse != "Temporary") {
        SpliceChannelCapacity(f.Fwt, f.Fwc, vertical);
        return;
    }
    DWWebWelds(g, f, bearing);
}
