#include "records/moment_records.h"

#include <array>

void Put(platform::BinaryOut& out, const PlateData& r) {
    model_detail::PutFields(out, r);
}
void Get(platform::BinaryIn& in, PlateData& r) {
    model_detail::GetFields(in, r);
}

void Put(platform::BinaryOut& out, const MomentToWebData& r) {
    model_detail::PutFields(out, r);
}
void Get(platform::BinaryIn& in, MomentToWebData& r) {
    model_detail::GetFields(in, r);
}

void Put(platform::BinaryOut& out, const EndPlateData& r) {
    model_detail::PutFields(out, r);
}
void Get(platform::BinaryIn& in, EndPlateData& r) {
    model_detail::GetFields(in, r);
}

void Put(platform::BinaryOut& out, const FlangeTeeData& r) {
    model_detail::PutFields(out, r);
}
void Get(platform::BinaryIn& in, FlangeTeeData& r) {
    model_detail::GetFields(in, r);
}

void Put(platform::BinaryOut& out, const FlangeAngleData& r) {
    model_detail::PutFields(out, r);
}
void Get(platform::BinaryIn& in, FlangeAngleData& r) {
    model_detail::GetFields(in, r);
}

namespace {

// One row of the usual gages: legs from `from` (included) up to the next row.
// A negative g means (leg + offset) / 2, the rule for the widest legs.
struct GageRow {
    float from;
    float g;
    float g1;
    float g2;
};

constexpr float HalfLegPlus = -1;
// The offsets of that rule: 1 in. and 26 mm.
constexpr float kUsWideLegOffset = 1;
constexpr float kMetricWideLegOffset = 26;

constexpr std::array<GageRow, 10> UsGages{{
    {0, 0, 0, 0},
    {2.5f, 1.375f, 0, 0},
    {3, 1.75f, 0, 0},
    {3.5f, 2, 0, 0},
    {4, 2.5f, 0, 0},
    {5, 3, 2, 1.75f},
    {6, 3.5f, 2.25f, 2.5f},
    {7, 4, 2.5f, 3},
    {8, HalfLegPlus, 3, 3},
    {9, HalfLegPlus, 3.5f, 3},
}};

constexpr std::array<GageRow, 9> MetricGages{{
    {0, 0, 0, 0},
    {64, 35, 0, 0},
    {76, 45, 0, 0},
    {89, 50, 0, 0},
    {102, 65, 0, 0},
    {127, 75, 50, 45},
    {152, 90, 55, 65},
    {178, 100, 65, 75},
    {203, HalfLegPlus, 75, 75},
}};

template <std::size_t N>
float LookUpGage(const std::array<GageRow, N>& rows, int16_t kind, float leg, float offset) {
    const GageRow* row = &rows[0];
    for (const GageRow& candidate : rows)
        if (leg >= candidate.from) row = &candidate;
    if (kind == AngleGage::HeelToFirstLine) return row->g1;
    if (kind == AngleGage::BetweenLines) return row->g2;
    return row->g == HalfLegPlus ? (leg + offset) * 0.5f : row->g;
}

} // namespace

float AngleStandardGage(int16_t kind, float leg, std::string_view units) {
    if (kind < AngleGage::SingleLine || kind > AngleGage::BetweenLines) return 0;
    if (units == "US") return LookUpGage(UsGages, kind, leg, kUsWideLegOffset);
    if (units == "Metric") return LookUpGage(MetricGages, kind, leg, kMetricWideLegOffset);
    return 0;
}
