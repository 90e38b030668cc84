#include "kernel/edges_spacing.h"

#include "kernel/globals.h"
#include "kernel/helpers.h"
#include "kernel/number_text.h"
#include "kernel/report.h"

#include <cmath>
#include <limits>

namespace {

constexpr SizeStep kShearedEdgeMetric[] = {{16, 28}, {20, 34}, {22, 38}, {24, 42},
                                           {27, 48}, {30, 52}, {36, 64}};

float ShearedEdgeUS(float d) {
    if (d <= 0.5f) return d + 3.0f / 8;
    if (d <= 0.75f) return d + 0.5f;
    if (d <= 0.875f) return d + 5.0f / 8;
    if (d <= 1) return d + 0.75f;
    if (d <= 1.125f) return d + 7.0f / 8;
    if (d <= 1.25f) return d + 1;
    return 1.75f * d;
}

/// One staggered-gage entry: the stagger from which the gage applies (in.).
struct StaggerGage {
    float minStagger;
    float gage;
};
struct StaggerRow {
    float dUpTo;
    const StaggerGage* entries;
    std::size_t count;
};

// Gages of staggered bolts (in.), per diameter row, largest stagger first.
constexpr StaggerGage kStagger58[] = {{1.625f, 1},   {1.5f, 1.125f},   {1.4375f, 1.375f},
                                      {1.25f, 1.5f}, {1.1875f, 1.75f}, {1.125f, 1.875f},
                                      {1, 2},        {0.8125f, 2.125f}};
constexpr StaggerGage kStagger34[] = {{1.9375f, 1.25f}, {1.875f, 1.375f}, {1.8125f, 1.5f},
                                      {1.75f, 1.625f},  {1.6875f, 1.75f}, {1.5625f, 1.875f},
                                      {1.5f, 2},        {1.375f, 2.125f}, {1.25f, 2.25f},
                                      {1.125f, 2.375f}, {0.875f, 2.5f}};
// The 7/8 in. row ends at 1 3/16 in.: a further gage of 2 3/4 in. was listed
// with a stagger it can never reach, and gives nothing.
constexpr StaggerGage kStagger78[] = {{2.1875f, 1.375f}, {2.125f, 1.5f},    {2.0625f, 1.625f},
                                      {2, 1.75f},        {1.9375f, 1.875f}, {1.8125f, 2},
                                      {1.6875f, 2.125f}, {1.5625f, 2.25f},  {1.5f, 2.375f},
                                      {1.375f, 2.5f},    {1.1875f, 2.625f}};
constexpr StaggerGage kStagger1[] = {{2.3125f, 1.5f}, {2.25f, 1.75f},    {2.1875f, 1.875f},
                                     {2.125f, 2},     {2, 2.125f},       {1.875f, 2.25f},
                                     {1.75f, 2.375f}, {1.625f, 2.5f},    {1.5f, 2.625f},
                                     {1.375f, 2.75f}, {1.1875f, 2.875f}, {0.875f, 3}};
constexpr StaggerGage kStagger118[] = {
    {2.5625f, 1.625f}, {2.5f, 1.875f},  {2.4375f, 2},      {2.375f, 2.125f}, {2.25f, 2.25f},
    {2.125f, 2.375f},  {2, 2.5f},       {1.9375f, 2.625f}, {1.875f, 2.75f},  {1.625f, 2.875f},
    {1.5f, 3},         {1.25f, 3.125f}, {0.9375f, 3.25f}};
constexpr StaggerGage kStagger114[] = {
    {2.8125f, 1.75f}, {2.75f, 1.875f},   {2.6875f, 2.125f}, {2.625f, 2.25f},   {2.5f, 2.375f},
    {2.4375f, 2.5f},  {2.3125f, 2.625f}, {2.125f, 2.75f},   {2.0625f, 2.875f}, {2, 3},
    {1.875f, 3.125f}, {1.75f, 3.25f},    {1.625f, 3.375f},  {1.375f, 3.5f},    {1.0625f, 3.625f}};
constexpr StaggerGage kStagger138[] = {
    {3, 1.75f},       {2.9375f, 2},      {2.875f, 2.25f},  {2.8125f, 2.375f}, {2.75f, 2.5f},
    {2.625f, 2.625f}, {2.5f, 2.75f},     {2.375f, 2.875f}, {2.25f, 3},        {2.125f, 3.125f},
    {2, 3.25f},       {1.9375f, 3.375f}, {1.75f, 3.5f},    {1.5625f, 3.625f}, {1.3125f, 3.75f}};
constexpr StaggerGage kStagger112[] = {
    {3.25f, 1.875f}, {3.1875f, 2.125f}, {3.125f, 2.375f},  {3.0625f, 2.5f},
    {3, 2.625f},     {2.875f, 2.75f},   {2.8125f, 2.875f}, {2.6875f, 3},
    {2.5f, 3.125f},  {2.375f, 3.25f},   {2.25f, 3.375f},   {2.125f, 3.5f},
    {2, 3.625f},     {1.875f, 3.75f},   {1.6875f, 3.875f}, {1.375f, 4}};

template <std::size_t N> constexpr StaggerRow Row(float dUpTo, const StaggerGage (&e)[N]) {
    return {dUpTo, e, N};
}
constexpr StaggerRow kStaggerRows[] = {Row(0.625f, kStagger58),  Row(0.75f, kStagger34),
                                       Row(0.875f, kStagger78),  Row(1, kStagger1),
                                       Row(1.125f, kStagger118), Row(1.25f, kStagger114),
                                       Row(1.375f, kStagger138), Row(1.5f, kStagger112)};

/// The text of a report number.

/// The bearing routines share everything but the clear distance and the words.
float Bearing(float flag, bool spacing, float distance, float hole, float d, float Fu,
              const std::string& holeType) {
    // The factor; FEMA-350 connections are checked unfactored.
    const bool fema = FemaMode != 0;
    const float phi = fema ? 1.0f : FiOmega0_75N;
    const std::string phiText = fema ? "1" : FiOmega0_75;
    // Tear-out over the clear distance, at most the bearing at the hole.
    const bool longSlotNormal = holeType == "LSLN";
    const float k = longSlotNormal ? 1.0f : 1.2f;
    const float m = longSlotNormal ? 2.0f : 2.4f;
    const float c = phi * m * d * Fu;
    // An edge below nothing, or a hole that takes the whole distance, leaves
    // no material to tear out: the distance and Lc are 0, never negative.
    distance = std::fmax(0.0f, distance);
    const float lc = std::fmax(0.0f, spacing ? distance - hole : distance - hole / 2);
    const float unlimited = phi * k * lc * Fu;
    const float F = unlimited > c ? c : unlimited;

    // Report.
    if (ReportOn != 0 && flag > 0) {
        const std::string symbol = spacing ? "Fbs" : "Fbe";
        OKPrintToFile(spacing ? "Bearing Strength/Bolt/Thickness Using Bolt Spacing = Fbs"
                              : "Bearing Strength/Bolt/Thickness Using Bolt Edge Distance = Fbe");
        OKPrintToFile((spacing ? "Bolt Spacing = " : "Edge Dist. = ") + f_(distance) + " " +
                      LengthUnit + " , Hole Size = " + f_(hole) + " " + LengthUnit);
        OKPrintToFile("= " + phiText + " * " + f_(k) + " * Lc * Fu  <_ " + phiText + " * " + f_(m) +
                      " * d * Fu = " + f_(c) + " " + ForcePerLengthUnit);
        OKPrintToFile("= " + phiText + " * " + f_(k) + " * " + f_(lc) + " * " + f_(Fu) + " = " +
                      f_(unlimited) + " " + ForcePerLengthUnit);
        if (unlimited > c)
            OKPrintToFile("Use:  " + symbol + " = " + f_(c) + " " + ForcePerLengthUnit);
    }
    return F;
}

} // namespace

float ShearedEdge(float d) {
    if (Units == "US") return ShearedEdgeUS(d);
    if (Units == "Metric") return ByDiameter(kShearedEdgeMetric, d, 1.75f * d);
    return 0;
}

float ShearedEdgeforAngle(float d) {
    if (Units == "US") {
        if (d > 0.75f && d <= 0.875f) return d + 3.0f / 8;
        if (d > 0.875f && d <= 1) return d + 0.25f;
        return ShearedEdgeUS(d);
    }
    if (Units == "Metric") {
        if (d > 20 && d <= 24) return 32;
        return ByDiameter(kShearedEdgeMetric, d, 1.75f * d);
    }
    return 0;
}

float FlangeLeastGage(float tw, float k1, float d) {
    return max(tw + 2 * (d + YarimInchN), 2 * (k1 + d));
}

float RolledEdge(float d) {
    if (Units == "US") {
        if (d <= 1) return d + 0.25f;
        if (d <= 1.25f) return d + 3.0f / 8;
        return 1.25f * d;
    }
    if (Units == "Metric") {
        if (d <= 24) return d + 6;
        if (d <= 27) return d + 7;
        if (d <= 30) return d + 8;
        if (d <= 36) return d + 10;
        return 1.25f * d;
    }
    return 0;
}

float MinimumEdgeDist(float d, float Ru, float& FuT, float Lemin, float edgeInc, float hole,
                      const std::string& holeType) {
    if (FuT == 0) FuT = 1000;
    const float fuT = FuT;
    return MinimumEdgeDist(d, Ru, fuT, Lemin, edgeInc, hole, holeType);
}

float MinimumEdgeDist(float d, float, const float&, float Lemin, float, float hole,
                      const std::string& holeType) {
    float increment = 0;
    if (holeType != "STD " && hole > d + FractionofinchN(1)) {
        if (holeType == "OVS ")
            increment = d <= FractionofinchN(14) ? FractionofinchN(1) : FractionofinchN(2);
        else if (holeType == "SSLN" || holeType == "LSLN")
            increment = d <= FractionofinchN(16) ? FractionofinchN(2) : FractionofinchN(3);
        else if (holeType == "SSLP")
            increment = d < FractionofinchN(18) ? FractionofinchN(2) : FractionofinchN(3);
        else if (holeType == "LSLP")
            increment = 0.75f * d;
    }
    return Lemin + increment;
}

float MinimumSpacing(float d, float Ru, float FuT, float hole, const std::string& holeType) {
    // Without bearing strength no spacing carries the force: the
    // demand term is then unbounded and the limit of 3 d takes over below.
    const float k = holeType == "LSLN" ? FiOmega0_75N : 1.2f * FiOmega0_75N;
    const float bearing = FuT * k;
    float demand = 0;
    if (bearing != 0)
        demand = Ru / bearing;
    else if (Ru > 0)
        demand = std::numeric_limits<float>::infinity();
    float s = hole + demand;
    // Between 2 2/3 d and 3 d; FEMA-350 joints take 3 d.
    if (FemaMode != 0) {
        s = 3 * d;
    } else {
        if (s > 3 * d) s = 3 * d;
        if (s < 2.66666667f * d) s = 2.66666667f * d;
    }
    // Whole millimetres in metric.
    if (Units == "Metric") s = std::ceil(s);
    return s;
}

float AngleGageMinimum(float d, float mode) {
    if (BirInchN == 0) return 0; // no unit system chosen yet
    const float di = d / BirInchN;
    float gage;
    if (mode == 2) {
        static constexpr SizeStep both[] = {{0.625f, 1.9375f}, {0.75f, 2.125f},   {0.875f, 2.375f},
                                            {1, 2.5625f},      {1.125f, 2.9375f}, {1.25f, 3.125f},
                                            {1.375f, 3.375f},  {1.5f, 3.5625f}};
        gage = ByDiameter(both, di, 2.113f * di + 0.997f);
    } else {
        gage = di + 0.5f;
    }
    gage = ConvertInteger(gage, 8);
    return std::ceil(gage * BirInchN);
}

float StaggeredBoltGage(float d, float stagger, float offset) {
    const bool metric = Units == "Metric";
    if (metric) {
        d /= 25.4f;
        stagger /= 25.4f;
    }
    float gage = 0;
    for (const StaggerRow& row : kStaggerRows) {
        if (d > row.dUpTo) continue;
        for (std::size_t i = 0; i < row.count; ++i) {
            if (stagger >= row.entries[i].minStagger) {
                gage = row.entries[i].gage;
                break;
            }
        }
        break;
    }
    if (metric) gage = std::ceil(gage * 25.4f);
    return gage + offset;
}

float SpacingBearing(float flag, float s, float hole, float d, const std::string& holeType,
                     float Fu) {
    return Bearing(flag, true, s, hole, d, Fu, holeType);
}

float EdgeBearing(float flag, float Le, float hole, float d, float Fu,
                  const std::string& holeType) {
    return Bearing(flag, false, Le, hole, d, Fu, holeType);
}
