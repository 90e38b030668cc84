// Private to brace/braceconn: the W brace's bolt group numbers and the small
// report and arithmetic helpers its designs share.
#pragma once

#include "brace/kernel/globals.h"
#include "brace/kernel/number_text.h"
#include "brace/kernel/report.h"
#include "brace/records/bolt_record.h"
#include "brace/records/connectors.h"
#include "brace/records/members.h"
#include "brace/windows/angles_and_plates.h"
#include "kernel/helpers.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <variant>

namespace brace {

// In each W-brace bolt group EdgeLongMember is the end distance on the angle
// or plate (e_a), EdgeLongGusset the distance to the edge of the other ply:
// the gusset edge for the groups through the gusset (e_g), the brace end for
// the groups through the brace (e_b); EdgeTransMember is the transverse edge
// distance (e_T).

/// The first bolt group of W brace m: 7, 13, 19 or 25. Then + 1 the web
/// through the brace, + 2 / + 3 the first flange's claws through the gusset
/// and the flange, + 4 / + 5 the second flange's.
inline int WBraceGroup(int m) {
    return 6 * (m - 3) + 7;
}

/// Bolt lines that fit across brace m's web: 1 + Int((T - 2 eT) / sT) of
/// the web group, at least 1 (a zero spacing fits one line) and at most the
/// bolts a group may hold.
inline int WebLinesThatFit(int m, int cap) {
    const BoltRecord& b = ConnectionBolts[WBraceGroup(m)];
    const float room = MemberSection[m].T - 2 * b.EdgeTransMember;
    if (!(b.SpacingTrans > 0) || !(room > 0)) return 1;
    const float lines = 1 + std::floor(room / b.SpacingTrans);
    return static_cast<int>(std::clamp(lines, 1.0f, static_cast<float>(cap)));
}

/// True while brace m's components were last applied in the design-edit
/// mode, whose values the designs keep.
inline bool EditedInDesignMode(int m) {
    const auto& v = DesignEditFlag[m].value;
    if (const auto* b = std::get_if<platform::VariantBoolean>(&v)) return b->value;
    if (const auto* i = std::get_if<int16_t>(&v)) return *i != 0;
    if (const auto* l = std::get_if<int32_t>(&v)) return *l != 0;
    if (const auto* f = std::get_if<float>(&v)) return *f != 0;
    if (const auto* d = std::get_if<double>(&v)) return *d != 0;
    return false;
}

/// A requirement num / den where den is the strength that meets it: a part
/// without strength (den not above 0, or a value not finite) needs more than
/// any size or count, so that its check fails rather than reading 0.
inline constexpr float kUnmet = 1.0e7f;
inline float Needed(float num, float den) {
    if (!(num > 0)) return 0;
    if (!(den > 0) || !std::isfinite(num)) return kUnmet;
    const float r = num / den;
    return std::isfinite(r) ? std::min(r, kUnmet) : kUnmet;
}

/// The smallest whole count not below x, held within 0..cap.
inline int16_t CeilCount(float x, int cap = 32767) {
    if (!(x > 0)) return 0;
    if (x >= static_cast<float>(cap)) return static_cast<int16_t>(cap);
    return static_cast<int16_t>(std::ceil(x - 1e-6f));
}

inline std::string BraceName(int m) {
    return AnglesAndPlates().ComponentList.List(static_cast<int16_t>(m - 1));
}

inline void Line(const std::string& text) {
    PrintReportLine(std::string(text));
}

inline std::string N(float v) {
    return f_(v);
}

/// "= capacity >_ demand unit (OK)", or " << " and " (NG)" when short.
inline std::string CheckText(float capacity, float demand, const std::string& unit) {
    const bool ok = Meets(capacity, demand);
    return "= " + N(capacity) + (ok ? " >_ " : " << ") + N(demand) + unit +
           (ok ? " (OK)" : " (NG)");
}

/// A table name without the blanks that pad it to its field.
inline std::string Trimmed(std::string s) {
    while (!s.empty() && s.back() == ' ')
        s.pop_back();
    return s;
}

} // namespace brace
