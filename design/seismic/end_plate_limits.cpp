#include "design/seismic/end_plate_limits.h"

#include "design/seismic/seismic_globals.h"
#include "kernel/design_sides.h"
#include "kernel/globals.h"
#include "kernel/helpers.h"
#include "kernel/number_text.h"
#include "kernel/report.h"
#include "records/connection_globals.h"
#include "records/globals.h"

#include <cmath>
#include <optional>
#include <string_view>

namespace {

struct Bounds {
    float min;
    float max;
};

/// One row of the prequalification table: its bounds in inches per kind
/// (no value where the kind has no bound), and how its check is printed.
struct LimitRow {
    std::string_view parameter;
    std::optional<Bounds> fourE, fourES, eightES;
    std::string_view heading;
    std::string_view minText, maxText;
    std::string_view okLead, okFirst, okSecond; // minimum, first mark, value, second mark
    std::string_view label, above, below;
    std::string_view ngAbove, ngBelow;
};

constexpr LimitRow kLimitRows[] = {
    {"tp", Bounds{0.5f, 2.25f}, Bounds{0.5f, 1.5f}, Bounds{0.75f, 2.5f},
     "3Plate Thickness:", "Min_tp = ", "       Max_tp = ", "", "  <<_  ", "  <_  ",
     " tp = ", "  >>  ", "  <<  ", " (NG)", " (NG)"},
    {"bp", Bounds{7, 10.75f}, Bounds{7, 10.75f}, Bounds{9, 15}, "3End Plate Width:", "Min_bp = ",
     "       Max_bp = ", " ", "  <<_  ", " <_  ", " bp = ", " >>  ", " <<  ", " (NG)", " (NG)"},
    {"g", Bounds{4, 6}, Bounds{3.25f, 6}, Bounds{5, 6}, "3Bolt Gage on Column:", "Min_g = ",
     "       Max_g = ", " ", "  <<_  ", " <_ ", " g = ", " > ", " < ", " (NG)", " (NG)"},
    {"Pf", Bounds{1.5f, 4.5f}, Bounds{1.75f, 5.5f}, Bounds{1.625f, 2},
     "3Bolt Distance from beam flange top or bottom:", "Min_Pf = ", "       Max_Pf = ", " ",
     "  <<_  ", " <_ ", " Pf = ", " > ", " < ", " (NG)", " (NG)"},
    {"Pb", std::nullopt, std::nullopt, Bounds{3.5f, 3.75f}, "3Bolt Vertical Spacing:", "Min_Pb = ",
     "       Max_Pb = ", " ", "  <<_  ", " <_ ", " Pb = ", " > ", " < ", " (NG)", " (NG)"},
    {"d", Bounds{13.75f, 55}, Bounds{13.75f, 24}, Bounds{18, 36}, "3Beam Depth:", "Min_d = ",
     "       Max_d = ", " ", "  <_  ", "  <_  ", " d = ", " > ", " < ", " (NG)", " (NG)"},
    {"tbf", Bounds{0.375f, 0.75f}, Bounds{0.375f, 0.75f}, Bounds{0.5625f, 1},
     "3Beam Flange Thickness:", "Min_tbf = ", "       Max_tbf = ", " ", "  <<_  ", " <_ ",
     " tbf = ", " >>  ", " <<  ", "(NG)", " (NG)"},
    {"bbf", Bounds{6, 9.25f}, Bounds{6, 9}, Bounds{7.5f, 12.25f},
     "3Beam Flange Width:", "Min_Bbf = ", "       Max_Bbf = ", " ", "  <<_  ", " <_ ",
     " Bbf = ", " > ", " < ", " (NG)", " (NG)"},
};

const LimitRow* RowOf(const std::string& parameter) {
    for (const LimitRow& row : kLimitRows)
        if (row.parameter == parameter) return &row;
    return nullptr;
}

/// The kind's column of a row; null for a kind the table does not know.
const std::optional<Bounds>* ColumnOf(const LimitRow& row, const std::string& kind) {
    if (kind == "FourE") return &row.fourE;
    if (kind == "FourES") return &row.fourES;
    if (kind == "EightES") return &row.eightES;
    return nullptr;
}

void LimitLine(std::string text) {
    OKPrintToFile(text);
}

/// The value of the active side's plate or beam that a row bounds.
float ValueOf(const std::string& parameter) {
    if (parameter == "tp") return EndPlate.Thickness;
    if (parameter == "bp") return EndPlate.Width;
    if (parameter == "g") return EndPlate.g;
    if (parameter == "Pf") return EndPlate.pf;
    if (parameter == "Pb") return EndPlate.sv;
    if (parameter == "d") return Beam.d;
    if (parameter == "tbf") return Beam.tf;
    return Beam.BF; // "bbf"
}

/// The verdict line of one bound and the empty line after it.
void PrintVerdict(const LimitRow& row, float value, float minimum, float maximum) {
    const std::string unit = " " + LengthUnit;
    if (minimum <= value && value <= maximum) {
        LimitLine(std::string(row.okLead) + f_(minimum) + std::string(row.okFirst) + f_(value) +
                  std::string(row.okSecond) + f_(maximum) + unit + " (OK)");
    } else if (value > maximum) {
        LimitLine(std::string(row.label) + f_(value) + std::string(row.above) + f_(maximum) + unit +
                  std::string(row.ngAbove));
    } else if (value < minimum) {
        LimitLine(std::string(row.label) + f_(value) + std::string(row.below) + f_(minimum) + unit +
                  std::string(row.ngBelow));
    } else {
        // A value that is no number meets none of the comparisons.
        LimitLine("");
        return;
    }
    LimitLine("");
}

/// The span-to-depth ratio and the flange and web slenderness of the beam,
/// which close a side's block.
void PrintBeamChecks(float span) {
    LimitLine("3Beam Span to Depth Ratio:");
    LimitLine("");
    const float limit = FramingSMF ? 7.0f : FramingIMF ? 5.0f : 0.0f;
    if (limit > 0) {
        const std::string limitText = FramingSMF ? "7" : "5";
        const float ratio = Beam.d != 0 ? span / Beam.d : 0;
        LimitLine(" L/d = " + f_(span) + "/" + f_(Beam.d));
        if (ratio >= limit)
            LimitLine("= " + f_(ratio) + " >_ " + limitText + " (OK)");
        else
            LimitLine("= " + f_(ratio) + " << " + limitText + " (NG)");
    }
    const float E = ElasticModulus;
    const float Fy = Beam.Fy;
    const float root = Fy != 0 ? std::sqrt(E / Fy) : 0;
    LimitLine("");
    LimitLine("3Slenderness Check of Beam");
    LimitLine("");
    LimitLine("3Beam Flange:");
    const float flangeLimit = 0.38f * root;
    LimitLine("Limiting b/t = 0.38 * (E/Fy)^0.5 = 0.38 * (" + DefaultNumberText(E) + "/" + f_(Fy) +
              ")^0.5 = " + f_(flangeLimit));
    LimitLine("Bf/tf/2 = " + f_(Beam.BF) + "/" + f_(Beam.tf) + "/2");
    const float flangeRatio = Beam.tf != 0 ? Beam.BF / (2 * Beam.tf) : 0;
    const std::string flangeLead =
        "= " + f_(Beam.BF / 2) + "/" + f_(Beam.tf) + " = " + f_(flangeRatio);
    if (flangeRatio <= flangeLimit)
        LimitLine(flangeLead + " <_ " + f_(flangeLimit) + " (OK)");
    else
        LimitLine(flangeLead + " >> " + f_(flangeLimit) + " (NG)");
    LimitLine("");
    LimitLine("3Beam Web:");
    const float webLimit = 3.76f * root;
    LimitLine("Limiting h/tw = 3.76 * (E/Fy)^0.5 = 3.76 * (" + DefaultNumberText(E) + "/" + f_(Fy) +
              ")^0.5 = " + f_(webLimit));
    LimitLine("T/tw = " + f_(Beam.T) + "/" + f_(Beam.tw));
    const float webRatio = Beam.tw != 0 ? Beam.T / Beam.tw : 0;
    const std::string webLead = "= " + f_(Beam.T) + "/" + f_(Beam.tw) + " = " + f_(webRatio);
    if (webRatio <= webLimit)
        LimitLine(webLead + " <_ " + f_(webLimit) + " (OK)");
    else
        LimitLine(webLead + " >> " + f_(webLimit) + " (NG)");
    LimitLine("");
}

void PrintLimit(const LimitRow& row, bool bounded, float minimum, float maximum) {
    // The side being reported, into the working records.
    float span = 0;
    std::string heading;
    if (RightSideActive) {
        Beam = RBeam;
        EndPlate = REndPlate;
        span = RClearSpan;
        heading = "Right Side End Plate Prequalification:";
    } else if (LeftSideActive) {
        Beam = LBeam;
        EndPlate = LEndPlate;
        span = LClearSpan;
        heading = "Left Side End Plate Prequalification:";
    } else {
        // No side to report: nothing to compare.
        return;
    }
    // The first parameter of a block opens it.
    if (row.parameter == "tp") {
        BeginReportHeading(heading);
        LimitLine("");
        LimitLine("1" + heading);
        LimitLine("");
    }
    LimitLine("");
    if (!bounded) return;
    LimitLine(std::string(row.heading));
    LimitLine("");
    LimitLine(std::string(row.minText) + f_(minimum) + std::string(row.maxText) + f_(maximum) +
              " " + LengthUnit);
    PrintVerdict(row, ValueOf(std::string(row.parameter)), minimum, maximum);
    if (row.parameter == "bbf") PrintBeamChecks(span);
}

} // namespace

void EndPlatePrequalifiedLimitations(const std::string& kind, const std::string& parameter,
                                     float& maximum, float& minimum) {
    const LimitRow* row = RowOf(parameter);
    if (!row) return;
    const std::optional<Bounds>* column = ColumnOf(*row, kind);
    if (!column) return;
    const bool bounded = column->has_value();
    if (bounded) {
        maximum = (*column)->max * BirInchN;
        minimum = (*column)->min * BirInchN;
        if (Units != "US") {
            if (kind == "EightES" && parameter == "tp") {
                maximum = RoundToInteger(maximum);
                minimum = RoundToInteger(minimum);
            } else {
                maximum = std::floor(maximum);
                minimum = std::ceil(minimum);
            }
        }
    } else if (kind == "FourE") {
        // The unstiffened plate has no second bolt row to space.
        maximum = 0;
        minimum = 0;
    }
    if (ReportOn && PrintPrequalification) PrintLimit(*row, bounded, minimum, maximum);
}
