#include "brace/ui/dialogs/apply_rules.h"

#include "brace/kernel/number_text.h"
#include "brace/records/members.h"

#include <cctype>
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <variant>

namespace brace {

float BoxNumber(const platform::TextBox& box) {
    const double v = ParseNumber(box.Text());
    if (!std::isfinite(v) || std::fabs(v) > FLT_MAX) return 0.0f;
    return static_cast<float>(v);
}

void ApplyFlagRule(int16_t& flag, float typed, float stored) {
    if (typed == 0)
        flag = 0;
    else if (typed != stored)
        flag = -1;
}

void ApplyPositiveFlagRule(int16_t& flag, float typed, float stored) {
    if (typed == 0)
        flag = 0;
    else if (typed != stored)
        flag = typed > 0 ? -1 : 0;
}

void StoreLength(float& target, double value) {
    if (std::isfinite(value) && std::fabs(value) <= FLT_MAX) target = static_cast<float>(value);
}

int16_t CountOf(double value) {
    if (!std::isfinite(value)) return 0;
    const double r = std::nearbyint(value);
    if (r > INT16_MAX) return INT16_MAX;
    if (r < INT16_MIN) return INT16_MIN;
    return static_cast<int16_t>(r);
}

void StoreCount(int16_t& target, double value) {
    if (std::isfinite(value)) target = CountOf(value);
}

bool ColumnOutOfPlane() {
    const auto* text = std::get_if<std::string>(&member[0].WebOrientation.value);
    return text && *text == "Out of Plane";
}

int16_t AcrossWebMember(int16_t m) {
    if (!ColumnOutOfPlane()) return 0;
    constexpr int16_t kAcross[7] = {0, 2, 1, 5, 6, 3, 4};
    return m >= 0 && m <= 6 ? kAcross[m] : int16_t{0};
}

bool SlottedPlyHoles(const BoltRecord& bolt, int ply, PlyHole& hole) {
    if (bolt.SlottedPly(ply) != 1) return false;
    const std::string letter = bolt.SlotDirection.substr(0, 1);
    if (letter != "B" && letter != "L" && letter != "T") return false;
    hole = PlyHoles(bolt, ply);
    return true;
}

void PlateHolesOfPly(const BoltRecord& bolt, int ply, float& across, float& along) {
    if (bolt.SlottedPly(ply) != 1) return;
    const std::string letter = bolt.SlotDirection.substr(0, 1);
    if (letter == "L") {
        across = bolt.HoleWidth;
        along = bolt.HoleLength;
    } else if (letter == "T") {
        across = bolt.HoleLength;
        along = bolt.HoleWidth;
    } else {
        across = bolt.HoleLength;
        along = bolt.HoleLength;
    }
}

} // namespace brace
