#include "kernel/welds.h"

#include "platform/shell/globals_reset.h"
#include "platform/shell/state_snapshot.h"

#include "kernel/drawing_flags.h"
#include "kernel/globals.h"
#include "kernel/helpers.h"
#include "kernel/number_text.h"
#include "kernel/report.h"
#include "platform/files/channels.h"
#include "platform/shell/shell.h"
#include "records/globals.h"
#include "records/main_selections.h"
#include "records/material_globals.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <vector>

int16_t PrintWeldCoefficient = 0;

void ResetWeldFlags() {
    PrintWeldCoefficient = 0;
}

namespace {

// --- coefficient tables -----------------------------------------------------

constexpr int kTableRows = 16;    // k rows per angle block
constexpr int kTableColumns = 23; // a columns per row
constexpr int kRightAngleBlock = 6;

/// The a axis of both tables.
constexpr std::array<float, kTableColumns> kWeldA = {
    0.0f, 0.1f, 0.15f, 0.2f, 0.25f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f,
    1.0f, 1.2f, 1.4f,  1.6f, 1.8f,  2.0f, 2.2f, 2.4f, 2.6f, 2.8f, 3.0f};

using TableRow = std::array<float, kTableColumns>;

/// Row r (1..15) of the k axis whose k is the lower bracket of k (0..2).
int LowerRow(float k) {
    if (k <= 1.0f) return std::min(1 + static_cast<int>(std::floor(10.0f * k)), 11);
    if (k <= 1.2f) return 11;
    if (k <= 1.4f) return 12;
    if (k <= 1.6f) return 13;
    if (k <= 1.8f) return 14;
    return 15;
}

/// k of row r and the step to row r + 1.
void RowK(int r, float& lowerK, float& step) {
    if (r <= 10) {
        lowerK = 0.1f * static_cast<float>(r - 1);
        step = 0.1f;
    } else {
        lowerK = 1.0f + 0.2f * static_cast<float>(r - 11);
        step = 0.2f;
    }
}

/// C of one row at a, linear between the first column whose a is not below
/// it and the column before.
float InterpolateInA(const TableRow& row, float a) {
    int m = 1;
    while (m < kTableColumns - 1 && a > kWeldA[m])
        ++m;
    return row[m] + (row[m - 1] - row[m]) * (a - kWeldA[m]) / (kWeldA[m - 1] - kWeldA[m]);
}

/// Records in a complete table: 6 angle blocks of 16 rows of 23 values.
constexpr std::size_t kTableRecords = 6 * kTableRows * kTableColumns;

/// One coefficient table as read from its file, with the path for messages.
struct WeldTable {
    std::string path;
    std::vector<float> values; ///< record n (from 1) at values[n - 1]
};

/// Both tables of one data folder, kept for the run once read in full: the
/// designers' searches look a coefficient up for every trial length.
struct KeptWeldTables {
    std::string folder;
    WeldTable c, l;
};

KeptWeldTables& Kept() {
    static KeptWeldTables kept;
    return kept;
}

std::string TableName(std::string_view shape) {
    if (shape == "C") return std::string(kCWeldTableName);
    if (shape == "L") return std::string(kLWeldTableName);
    throw std::invalid_argument("weld group shape must be \"C\" or \"L\"");
}

/// Reads every record of a table file on the table channel. A missing file
/// raises error 53 (opening it for input would not create it).
WeldTable ReadTable(const std::string& path) {
    if (!platform::FileExists(path))
        throw platform::FileError(platform::FileNotFound, "File not found (" + path + ")");
    WeldTable table{path, {}};
    platform::Channel& file = platform::Open(kWeldTableChannel, path, platform::OpenMode::Input);
    platform::ChannelCloser closer(kWeldTableChannel);
    const int64_t records = file.Lof() / 4;
    table.values.reserve(static_cast<std::size_t>(records));
    for (int64_t n = 0; n < records; ++n)
        table.values.push_back(file.GetSingle());
    closer.Close();
    return table;
}

/// The table of the shape from the current data folder: the kept copy, or
/// the file read now. Only a complete table is kept; a short one serves this
/// lookup alone, so that every lookup beyond its end raises its error again.
const WeldTable& TableFor(std::string_view shape, WeldTable& scratch) {
    const std::string name = TableName(shape);
    KeptWeldTables& kept = Kept();
    std::string folder = platform::DataFolder();
    if (folder != kept.folder) kept = KeptWeldTables{std::move(folder), {}, {}};
    WeldTable& slot = shape == "C" ? kept.c : kept.l;
    if (!slot.values.empty()) return slot;
    scratch = ReadTable(platform::JoinPath(kept.folder, name));
    if (scratch.values.size() < kTableRecords) return scratch;
    slot = std::move(scratch);
    return slot;
}

/// Rows r and r + 1 of angle block g: records 23 (16 g + r - 1) + 1 onwards,
/// 46 values in a row. A table that ends before them raises error 62.
void ReadRows(const WeldTable& table, int g, int r, TableRow& lower, TableRow& upper) {
    const std::size_t first = kTableColumns * (kTableRows * g + r - 1);
    if (first + 2 * kTableColumns > table.values.size())
        throw platform::FileError(platform::InputPastEndOfFile,
                                  "Input past end of file (" + table.path + ")");
    std::copy_n(table.values.begin() + first, kTableColumns, lower.begin());
    std::copy_n(table.values.begin() + first + kTableColumns, kTableColumns, upper.begin());
}

/// C of the 90-degree rule, where no table block is read: the plain sum of
/// the welds, whatever a: 2.09 for the vertical weld and 1.39 k for each
/// horizontal weld of kL, of which the L group has one and the C group two.
float RightAngleCoefficient(std::string_view shape, float k) {
    return shape == "L" ? 2.09f + 1.39f * k : 2.09f + 2.78f * k;
}

/// C of one angle block, before EccentricWeldFactor.
float BlockCoefficient(const WeldTable* table, std::string_view shape, int g, float k, float a) {
    if (g == kRightAngleBlock) return RightAngleCoefficient(shape, k);
    const int r = LowerRow(k);
    TableRow lower{}, upper{};
    ReadRows(*table, g, r, lower, upper);
    const float cLower = InterpolateInA(lower, a);
    const float cUpper = InterpolateInA(upper, a);
    float lowerK = 0, step = 0;
    RowK(r, lowerK, step);
    return cLower + (cUpper - cLower) * (k - lowerK) / step;
}

/// The two angle blocks that bracket an angle in degrees (equal when the
/// angle is a multiple of 15 or at least 90).
void BracketAngle(float angle, int& lowerBlock, int& upperBlock) {
    if (angle >= 90.0f) {
        lowerBlock = upperBlock = kRightAngleBlock;
        return;
    }
    // An angle that is not a number (from a load that is not one) takes the
    // first two blocks, the load along the vertical weld, where the groups
    // are weakest; it must never reach the integer block number below.
    if (!(angle >= 15.0f)) {
        lowerBlock = 0;
        upperBlock = angle == 0.0f ? 0 : 1;
        return;
    }
    const int j = std::min(static_cast<int>(std::floor(angle / 15.0f)), 5);
    lowerBlock = j;
    upperBlock = angle == 15.0f * static_cast<float>(j) ? j : j + 1;
}

// --- report texts of OslWeld --------------------------------------------------

struct OslFactorTexts {
    const char* t1;
    const char* t2;
    const char* t3;
    const char* t4;
};

OslFactorTexts OslTexts(bool flare) {
    if (flare)
        return {" * 0.6 * Fexx*L)", " * 0.6 *", "* 0.6 *Fexx*w*L/(1+12.96*e^2/L^2)^0.5", "* 0.6 *"};
    return {" * 0.4242 * Fexx*L)", " * 0.4242 *", "* 0.4242 *Fexx*w*L/(1+12.96*e^2/L^2)^0.5",
            "* 0.4242 *"};
}

} // namespace

void ForgetWeldTables() {
    Kept() = KeptWeldTables{};
}

float EccentricWeldTableCoefficient(float k, float a, float theta, std::string_view shape) {
    // The table channel is free again after every lookup; the tables
    // themselves come from memory once read.
    platform::Close(kWeldTableChannel);
    TableName(shape); // refuses a shape without a table

    // Snap the angle to a 15-degree block and find its brackets.
    const float degrees = 180.0f * theta / 3.1415926f;
    float angle = degrees;
    for (int j = 0; j <= 6; ++j) {
        if (std::fabs(15.0f * static_cast<float>(j) - angle) <= 1.0f) {
            angle = 15.0f * static_cast<float>(j);
            break;
        }
    }
    int lowerBlock = 0, upperBlock = 0;
    BracketAngle(angle, lowerBlock, upperBlock);

    // The tables hold k = 0..2 and a = 0..3; a value outside would read
    // beyond a row, so it is held at the table's edge.
    const float kTable = std::clamp(k, 0.0f, 2.0f);
    const float aTable = std::clamp(a, 0.0f, 3.0f);

    // One pass per bracketing block; the smaller C governs.
    WeldTable scratch;
    const WeldTable* table = nullptr;
    if (lowerBlock != kRightAngleBlock || upperBlock != kRightAngleBlock)
        table = &TableFor(shape, scratch);
    float C = BlockCoefficient(table, shape, lowerBlock, kTable, aTable);
    if (upperBlock != lowerBlock)
        C = Min(C, BlockCoefficient(table, shape, upperBlock, kTable, aTable));
    return C;
}

void EccentricWeld(float k, float a, float& C, float theta, std::string_view shape) {
    // The request holds for this call only, also when the lookup fails.
    const bool printCoefficient = PrintWeldCoefficient != 0;
    PrintWeldCoefficient = 0;

    C = EccentricWeldTableCoefficient(k, a, theta, shape) * EccentricWeldFactor;

    // The coefficient lines, on request only.
    if (ReportOn && printCoefficient) {
        OKPrintToFile("k = " + f_(k, 1, 3) + ",  a = " + f_(a, 1, 3) +
                      ",  Theta = " + f_(180.0f * theta / 3.141593f, 2, 2));
        OKPrintToFile(PhiSymbol + "C = " + f_(C, 2, 3));
        OKPrintToFile("");
    }
}

void ClipWelds(MemberData& member, ClipAngleData& clip, float& strength, int16_t teeIndex) {
    // The leg, length, thickness, weld and number of welded parts.
    const bool tee = member.ShearKind == "Tee";
    float leg = 0, L = 0, t = 0, D = 0, n = 1;
    if (tee) {
        if (teeIndex < 0 || teeIndex >= static_cast<int>(Tees.size())) {
            strength = 0;
            return;
        }
        leg = Tees[teeIndex].d;
        L = WebTee.Length;
        t = Tees[teeIndex].tw;
        D = WebTee.BeamWeld;
    } else {
        leg = clip.BeamLeg;
        L = clip.Length;
        t = clip.Thickness;
        D = clip.BeamWeld;
        n = clip.NumberOfAngles == 2 ? 2.0f : 1.0f;
    }
    // A weld without length carries nothing (and k would divide by zero).
    if (L <= 0) {
        strength = 0;
        return;
    }

    // The group's geometry about its centroid and the load angle.
    float k = (leg - member.EndOffset) / L;
    if (k < 0) {
        strength = 0;
        return;
    }
    float a = (leg - k * k * L / (1 + 2 * k)) / L;
    const float theta = member.V == 0 ? 1.5707963f : std::atan(std::fabs(member.p / member.V));

    // The coefficient and the electrode ratio.
    k = Min(k, 2.0f);
    a = Min(a, 3.0f);
    float C = 0;
    EccentricWeld(k, a, C, theta, "C");
    const float C1 = weldtyperatio();

    // Each weld group takes its share of the resultant: half of it for
    // two angles, all of it for one angle or a tee.
    const float R = std::sqrt(member.p * member.p + member.V * member.V) / n;
    const float perSixteenth = C1 * L * C;
    const float Dmax = t < ceyrekinchn ? t : t - FractionofinchN(1);

    // Size in Design mode, then store what is used.
    if (DesignMode == "Design") {
        const float Dreq = perSixteenth > 0 ? std::ceil(R / perSixteenth) / 16.0f : Dmax;
        D = max(MinimumWeld(t, member.tw), Dreq);
        D = Min(D, Dmax);
    }
    if (tee)
        WebTee.BeamWeld = D;
    else
        clip.BeamWeld = D;

    // The beam web limits the weld it can develop.
    const float Dweb = Fexx > 0 ? member.tw * member.Fu / (n * 0.707f * Fexx) : 0;
    const float Deff = Min(D, Dweb);
    strength = Deff * 16 * C1 * L * C * n;

    if (!ReportOn) return;
    const std::string N = n == 2 ? "2*" : "";
    const float Rw = 16 * D * C1 * L * C * n;
    OKPrintToFile("k = " + f_(k, 1, 4));
    OKPrintToFile("a = " + f_(a, 2, 4));
    OKPrintToFile("L = " + f_(L, 2, 4) + " " + LengthUnit + "   ");
    OKPrintToFile("Theta = " + f_(theta * 180.0f / 3.1415926f, 2, 2) + " Degrees ");
    OKPrintToFile(PhiSymbol + "C = " + f_(C, 2, 4));
    OKPrintToFile("C1 = " + f_(C1, 1, 3));
    OKPrintToFile("");
    OKPrintToFile("Weld Strength (Before Beam Web Check):");
    OKPrintToFile("= " + N + "C*L*C1*D");
    OKPrintToFile("= " + N + f_(C, 2, 3) + " * " + f_(L, 2, 3) + " * " + f_(C1, 1, 3) + " * " +
                  f_(16 * D, 2, 0));
    OKPrintToFile("= " + f_(Rw, 3, 1) + " " + ForceUnit);
    OKPrintToFile("");
    OKPrintToFile("Reduction Factor for Beam Web Thickness, Rtw:");
    const std::string factor = n == 2 ? "0.707" : "1.414";
    OKPrintToFile("= " + factor + "*fu*tw/((D/16)*Fexx)");
    OKPrintToFile("= " + factor + " * " + f_(member.Fu, 2, 1) + " * " + f_(member.tw, 1, 4) +
                  "/((" + f_(16 * D, 2, 0) + "/16)*" + f_(Fexx, 3, 0) + ")");
    const float Rtw =
        D * Fexx > 0 ? (n == 2 ? 0.707f : 1.414f) * member.Fu * member.tw / (D * Fexx) : 0;
    if (Rtw > 1) {
        OKPrintToFile("= " + f_(Rtw, 1, 4) + " >_ 1 No Reduction");
        OKPrintToFile("");
        OKPrintToFile("Weld " + StrengthWord + " = " + f_(strength, 3, 1) + " " + ForceUnit);
    } else {
        OKPrintToFile("= " + f_(Rtw, 1, 4));
        OKPrintToFile("");
        OKPrintToFile("Weld " + StrengthWord + " = " + f_(Rtw, 1, 4) + " * " + f_(Rw, 3, 1) +
                      " = " + f_(strength, 3, 1) + " " + ForceUnit);
    }
}

float OslWeld(float Pu) {
    // The support-side weld of the angles or of the tee.
    float L = 0, e = 0, w = 0;
    int n = 0;
    if (Beam.ShearKind == "Tee") {
        L = WebTee.Length;
        w = WebTee.SupportWeld;
        n = 2;
    } else {
        L = ClipAngle.Length;
        e = ClipAngle.OslLeg;
        w = ClipAngle.SupportWeld;
        n = ClipAngle.NumberOfAngles;
    }
    // A weld without length has neither a size nor a strength.
    if (L <= 0 || (n != 1 && n != 2)) return 0;
    const float C1 = weldtyperatio();
    const std::string phi = TrimRight(PhiSymbol);

    if (n == 2) {
        // One straight line per angle or tee flange edge.
        const bool flare = LastWeldSymbolFlare != 0;
        const float c = flare ? 0.6f : 0.4242f;
        const OslFactorTexts texts = OslTexts(flare);
        const float f = std::sqrt(1 + 12.96f * e * e / (L * L));
        const float base = FiOmega0_75N * c * Fexx * L;
        if (Pu > 0) {
            const float wReq = base > 0 ? Pu * f / base : 0;
            const float result = ConvertInteger(wReq, 16);
            if (ReportOn) {
                OKPrintToFile("Required Weld Size, w:");
                OKPrintToFile("= Pu*(1+12.96*e^2/L^2)^0.5/(" + FiOmega0_75 + texts.t1);
                OKPrintToFile("= " + f_(Pu, 3, 1) + " * (1 + 12.96 * " + f_(e, 1, 2) + "^2/" +
                              f_(L, 2, 2) + "^2)^0.5/(" + FiOmega0_75 + texts.t2 + f_(Fexx, 3, 1) +
                              " * " + f_(L, 1, 2) + ")");
                OKPrintToFile("= " + f_(wReq, 1, 4) + " " + LengthUnit);
            }
            return result;
        }
        const float result = FiOmega0_75N * c * Fexx * w * L / f;
        if (ReportOn) {
            OKPrintToFile("Weld " + StrengthWord + " (One Line), " + phi + "Rn:");
            OKPrintToFile("= " + FiOmega0_75 + texts.t3);
            OKPrintToFile("= " + FiOmega0_75 + texts.t4 + f_(Fexx, 3, 1) + " * " + f_(w, 1, 4) +
                          " * " + f_(L, 1, 2) + " /(1 + 12.96 * " + f_(e, 1, 2) + "^2 /" +
                          f_(L, 2, 2) + "^2)^0.5");
            OKPrintToFile("= " + f_(result, 3, 1) + " " + ForceUnit);
        }
        return result;
    }

    // A single angle: the vertical weld and its return form an L.
    const float k = e / L;
    const float a = k * (k + 2) / (2 * (k + 1));
    float C = 0;
    EccentricWeld(k, a, C, 0, "L");
    if (Pu > 0) {
        const float per = 16 * C * C1 * L;
        const float wReq = per > 0 ? Pu / per : 0;
        const float result = ConvertInteger(wReq, 16);
        if (ReportOn) {
            OKPrintToFile("Required Weld Size, w:");
            OKPrintToFile("= Pu/(16*C*C1*L)");
            OKPrintToFile("= " + f_(Pu, 3, 1) + "/(16 * " + f_(C, 1, 3) + " * " + f_(C1, 1, 3) +
                          " * " + f_(L, 2, 2) + ")");
            OKPrintToFile("= " + f_(wReq, 1, 4) + " " + LengthUnit);
        }
        return result;
    }
    const float result = 16 * w * C * C1 * L;
    if (ReportOn) {
        OKPrintToFile("Weld " + StrengthWord + ", " + phi + "Rn:");
        OKPrintToFile("= 16*w*C*c1*L");
        OKPrintToFile("= 16 * " + f_(w, 1, 4) + " * " + f_(C, 1, 3) + " * " + f_(C1, 1, 3) + " * " +
                      f_(L, 2, 2));
        OKPrintToFile("= " + f_(result, 3, 1) + " " + ForceUnit);
    }
    return result;
}

float MinimumWeld(float t1, float t2) {
    const float t = Min(t1, t2);
    float size = 0;
    if (t <= ceyrekinchn)
        size = FractionofinchN(2);
    else if (t <= YarimInchN)
        size = FractionofinchN(3);
    else if (t <= FractionofinchN(12))
        size = ceyrekinchn;
    else
        size = FractionofinchN(5);
    return max(size, 0.1875f);
}

float CJPWeldCoefficient() {
    // Worked in double so that the LRFD value is 0.48 exactly as a float.
    return static_cast<float>(0.48 * static_cast<double>(FiOmega0_75N) / 0.75);
}

std::string CJPWeldCoefficientText() {
    return f_(CJPWeldCoefficient());
}

float CJPWeldStrength(float t, float L) {
    return CJPWeldCoefficient() * Fexx * t * L;
}

float weldtyperatio() {
    return ElectrodeCoefficient(Fexx);
}

float ElectrodeCoefficient(float fexx) {
    if (Units == "US") {
        if (fexx <= 70) return fexx / 70;
        if (fexx <= 90) return 0.9f * fexx / 70;
        return 0.85f * fexx / 70;
    }
    if (Units == "Metric") {
        if (fexx <= 480) return fexx / 480;
        if (fexx <= 620) return 0.9f * fexx / 480;
        return 0.85f * fexx / 480;
    }
    return 0;
}

namespace {
const bool kResetWeldFlagsRegistered = platform::RegisterGlobalsReset(&ResetWeldFlags);
const bool kWeldsSnapshotRegistered = platform::RegisterSnapshotState(PrintWeldCoefficient);
// Every fresh start reads the tables again.
const bool kForgetWeldTablesRegistered = platform::RegisterGlobalsReset(&ForgetWeldTables);
} // namespace
