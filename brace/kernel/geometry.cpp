#include "brace/kernel/geometry.h"

#include "brace/kernel/number_text.h"
#include "brace/records/file_rows.h"
#include "brace/records/members.h"
#include "brace/windows/kes_brace.h"
#include "kernel/globals.h"
#include "kernel/helpers.h"
#include "kernel/keyword_lookup.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace brace {

namespace {

bool IsVertical(double m) {
    return std::fabs(m) > kVerticalSlope;
}

} // namespace

void IntersectLines(double m1, double x1, double y1, double m2, double x2, double y2, double& X,
                    double& Y) {
    if (m1 == m2) return;
    const bool vertical1 = IsVertical(m1);
    const bool vertical2 = IsVertical(m2);
    if (vertical1 && vertical2) return;
    if (vertical1) {
        X = x1;
        Y = y2 + m2 * (x1 - x2);
    } else if (vertical2) {
        X = x2;
        Y = y1 + m1 * (x2 - x1);
    } else {
        X = (y2 - y1 + m1 * x1 - m2 * x2) / (m1 - m2);
        Y = y1 + m1 * (X - x1);
    }
}

double PointToLineDistance(double m, double x0, double y0, double px, double py) {
    if (m == 0) return std::fabs(py - y0);
    if (IsVertical(m)) return std::fabs(px - x0);
    // The foot of the perpendicular from the point.
    double X = px, Y = py;
    IntersectLines(m, x0, y0, -1 / m, px, py, X, Y);
    return std::sqrt((Y - py) * (Y - py) + (X - px) * (X - px));
}

double SlopeToAngle(std::string_view slopeText) {
    double rise = 0, run = 1;
    const std::size_t slash = slopeText.find('/');
    if (slash != std::string_view::npos) {
        rise = ParseNumber(slopeText.substr(0, slash));
        run = ParseNumber(slopeText.substr(slash + 1));
        if (run == 0) run = 1;
    } else {
        rise = ParseNumber(slopeText);
    }
    // A degree that is no factor would make every angle infinite.
    const double toRadians = DegToRad != 0 ? DegToRad : std::atan(1.0) / 45;
    double a = std::atan(std::fabs(rise / run)) / toRadians;
    if (std::isnan(a)) a = 0;

    double angle = 0;
    switch (CurrentMember) {
    case 0:
        return 90;
    case 1:
        return 0;
    case 2:
        return 180;
    case 3:
        angle = a;
        break;
    case 4:
        angle = 360 - a;
        break;
    case 5:
        angle = 180 - a;
        break;
    case 6:
        angle = 180 + a;
        break;
    default:
        return 0;
    }
    // A brace whose angle comes out 0 (no slope typed yet) takes the usual 45.
    return angle == 0 ? 45 : angle;
}

double CentroidDistance(double b, double t, double d, double w, double A) {
    if (A == 0) return 0;
    return (t * t * b + (d * d - t * t) * w) / (2 * A);
}

float AngleLegGage(int16_t kind, float leg) {
    if (kind < 0 || kind > 2) return 0;
    const float f = Units == "US" ? 1.0f : 25.4f;
    const float L = leg / f;
    // The usual gages g, g1 and g2 by leg length (in.).
    float g = 0;
    if (L < 2.5f)
        g = 0;
    else if (L < 3)
        g = kind == 0 ? 1.375f : 0;
    else if (L < 3.5f)
        g = kind == 0 ? 1.75f : 0;
    else if (L < 4)
        g = kind == 0 ? 2 : 0;
    else if (L < 5)
        g = kind == 0 ? 2.5f : 0;
    else if (L < 6)
        g = kind == 0 ? 3 : kind == 1 ? 2 : 1.75f;
    else if (L < 7)
        g = kind == 0 ? 3.5f : kind == 1 ? 2.25f : 2.5f;
    else if (L < 8)
        g = kind == 0 ? 4 : kind == 1 ? 2.5f : 3;
    else if (L < 9)
        g = kind == 0 ? (L + 1) / 2 : 3;
    else
        g = kind == 0 ? (L + 1) / 2 : kind == 1 ? 3.5f : 3;
    return ConvertInteger(f * g, 8);
}

std::optional<std::string> ListedGrade(std::string_view name) {
    const std::size_t first = name.find_first_not_of(' ');
    if (first == std::string_view::npos) return std::nullopt;
    const std::string sought =
        Upper(std::string(name.substr(first, name.find_last_not_of(' ') - first + 1)));
    const auto& list = KesBrace().Materials;
    // The list's last entry opens the options and is no grade; nor is an
    // entry past the strength tables.
    const int16_t count =
        static_cast<int16_t>(std::min<std::size_t>(list.ListCount(), MaterialFy.size()));
    for (int16_t i = 0; i < count; ++i) {
        const std::string entry = list.List(i);
        if (entry != "Add Material" && Upper(entry) == sought) return entry;
    }
    return std::nullopt;
}

int16_t MaterialIndex(std::string_view name) {
    const auto& list = KesBrace().Materials;
    const int16_t count = list.ListCount();
    for (int16_t i = 0; i < count; ++i)
        if (list.List(i) == name) return i;
    return 0;
}

} // namespace brace
