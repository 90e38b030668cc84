#include "brace/kernel/bolt_holes.h"

#include "brace/kernel/number_text.h"
#include "brace/records/members.h"
#include "brace/records/units.h"
#include "kernel/bolt_rules.h"
#include "kernel/globals.h"
#include "kernel/helpers.h"
#include "model/materials.h"
#include "windows/bolt_selection.h"

#include <cmath>
#include <exception>
#include <limits>
#include <vector>

namespace brace {

namespace {

bool IsShortSlot(const std::string& hole) {
    return hole == "SSLN" || hole == "SSLP";
}

bool IsLongSlot(const std::string& hole) {
    return hole == "LSLN" || hole == "LSLP";
}

std::string Trimmed(const std::string& s) {
    const auto first = s.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    const auto last = s.find_last_not_of(" \t");
    return s.substr(first, last - first + 1);
}

// A number too large for a float ("1e39") is as unreadable as one that is
// not finite: it would turn into an infinite size or spacing.
float Number(const std::string& text) {
    const double v = ParseNumber(text);
    return std::isfinite(v) && std::fabs(v) <= std::numeric_limits<float>::max()
               ? static_cast<float>(v)
               : 0.0f;
}

// "a/b" as a number; a zero or unreadable denominator makes the text unreadable.
bool Fraction(const std::string& text, float& value) {
    const auto slash = text.find('/');
    const float denominator = Number(text.substr(slash + 1));
    if (denominator == 0) return false;
    value = Number(text.substr(0, slash)) / denominator;
    return true;
}

// US lengths as typed: "1 1/8", "7/8", else a number; 0 when unreadable.
float InchText(const std::string& text) {
    const auto slash = text.find('/');
    if (slash == std::string::npos) return Number(text);
    const auto blank = text.find(' ');
    float fraction = 0;
    if (blank != std::string::npos && blank < slash) {
        if (!Fraction(text.substr(blank + 1), fraction)) return 0;
        return Number(text.substr(0, blank)) + fraction;
    }
    return Fraction(text, fraction) ? fraction : 0;
}

// The hole sizes of the record's diameter and hole type; all 0 for no diameter.
HoleSizes Holes(const BoltRecord& bolt) {
    HoleSizes sizes;
    if (!(bolt.Diameter > 0)) return sizes;
    BoltHoleSizes(bolt.Diameter, bolt.HoleType, sizes);
    return sizes;
}

} // namespace

// --- the form procedures -------------------------------------------------------

void SetHoleSizes(BoltRecord& bolt) {
    const HoleSizes sizes = Holes(bolt);
    bolt.HoleLength = sizes.length;
    bolt.HoleWidth = sizes.width;
    bolt.StdHole = sizes.standard;
}

float MinimumEdgeDistance(const BoltRecord& bolt) {
    return MinShearedEdge(bolt.Diameter);
}

float MinimumEdgeDistanceRolled(const BoltRecord& bolt) {
    return MinrolledEdge(bolt.Diameter);
}

float EdgeDistanceIncrement(const BoltRecord& bolt) {
    return EdgeInc(bolt.Diameter, bolt.HoleType);
}

float SpacingIncrement(const BoltRecord& bolt) {
    const float d = bolt.Diameter;
    const std::string& hole = bolt.HoleType;
    if (!(d > 0) || hole == "STD ") return 0;
    if (Units == "Metric") {
        // The inch table read in millimetres would give M24 oversized holes
        // a quarter of a millimetre; the holes themselves give 3 mm.
        const HoleSizes sizes = Holes(bolt);
        return sizes.length > sizes.standard ? sizes.length - sizes.standard : 0;
    }
    if (hole == "OVS ") return d < 1 ? 1.0f / 8 : d == 1 ? 3.0f / 16 : 0.25f;
    if (IsShortSlot(hole)) return d < 1 ? 3.0f / 16 : d == 1 ? 0.25f : 5.0f / 16;
    if (IsLongSlot(hole)) return 1.5f * d - 1.0f / 16;
    return 0;
}

// --- the texts -----------------------------------------------------------------

float BoltSizeFromText(const std::string& text) {
    std::string t = Trimmed(text);
    if (Units == "Metric") {
        if (t.find('M') != std::string::npos) t.erase(0, 1);
        return Number(t);
    }
    return InchText(t);
}

float SpacingFromText(const std::string& text, float d) {
    const std::string t = Trimmed(text);
    if (t == "2 2/3d" || t == "2,67d") return 2.67f * d;
    if (t == "3d") return 3 * d;
    if (Units == "Metric") return Number(t);
    return InchText(t);
}

// --- OK ------------------------------------------------------------------------

void AcceptBoltChoices(BoltRecord& bolt, const BoltChoices& c, const BoltStressRule& fv,
                       std::string& BoltSizeText, std::string& MinSpacingText) {
    // 1. Grade, connection type, surface class.
    if (c.grade == 0) {
        bolt.Grade = "A325";
        bolt.Reserve2 = 0;
    } else if (c.grade == 1) {
        bolt.Grade = "A490";
        bolt.Reserve2 = 0;
    } else {
        SetNonAstmEntry(bolt, c.nonAstmEntry);
    }
    bolt.ConnectionType = c.connectionType == 2 ? "SC" : c.connectionType == 3 ? "N " : "X ";
    bolt.SurfaceClass = c.surfaceClass == 5 ? "A" : c.surfaceClass == 6 ? "B" : "C";

    // 2. Hole type, slot direction, slotted plies.
    static constexpr const char* holes[] = {"STD ", "OVS ", "SSLN", "SSLP", "LSLN", "LSLP"};
    static constexpr const char* directions[] = {"N", "B", "T", "L", "T", "L"};
    const int h = c.holeType >= 8 && c.holeType <= 12 ? c.holeType - 8 : 5;
    bolt.HoleType = holes[h];
    bolt.SlotDirection = directions[h];
    for (int k = 1; k <= 4; ++k)
        bolt.SlottedPly(k) = c.slots[static_cast<std::size_t>(k - 1)];

    // 3. Diameter.
    BoltSizeText = Trimmed(c.sizeText);
    bolt.Diameter = BoltSizeFromText(BoltSizeText);

    // 4. Shear strength per bolt, for the record's holes and for standard holes.
    if (fv) {
        const float area = Pi * bolt.Diameter * bolt.Diameter / 4;
        bolt.ShearStrength = fv(bolt) * area;
        const std::string hole = bolt.HoleType;
        bolt.HoleType = "STD ";
        bolt.ShearStrengthStd = fv(bolt) * area;
        bolt.HoleType = hole;
    }

    // 5. Spacing, placed by the component.
    MinSpacingText = Trimmed(c.spacingText);
    float spacing = SpacingFromText(MinSpacingText, bolt.Diameter);
    if (spacing == 0) spacing = StdSpacing;
    if (c.component == "Web PlateTrans" || c.component == "BraceTrans") {
        bolt.SpacingTrans = spacing;
    } else {
        bolt.SpacingLong = spacing;
    }
    if (bolt.SpacingTrans == 0) bolt.SpacingTrans = StdSpacing;

    // 6. Holes, minimum edges, increments.
    SetHoleSizes(bolt);
    bolt.MinEdge = MinimumEdgeDistance(bolt);
    bolt.MinEdgeRolled = MinimumEdgeDistanceRolled(bolt);
    bolt.EdgeIncrement = EdgeDistanceIncrement(bolt);
    bolt.SpacingIncrement = SpacingIncrement(bolt);
    const float fallback = RoundToInteger(1.25f * LengthFactor);
    if (bolt.MinEdge == 0) bolt.MinEdge = fallback;
    if (bolt.MinEdgeRolled == 0) bolt.MinEdgeRolled = fallback;

    // 7. Edge distances.
    bolt.EdgeLongGusset = bolt.EdgeTransGusset = bolt.EdgeLongMember =
        bolt.MinEdge + bolt.EdgeIncrement;
    bolt.EdgeTransMember = bolt.MinEdge;
}

// --- the user bolt file --------------------------------------------------------

namespace {

// The tables and the list hold the grades and, last, the empty entry of "Add Bolt".
void ShowBoltGrades(const std::vector<NamedStrengths>& grades) {
    BoltGradeNames.assign(grades.size() + 1, std::string());
    BoltGradeFu.assign(grades.size() + 1, 0.0f);
    platform::ListBox& list = BoltSelection().NonASTMBoltList;
    list.Clear();
    for (std::size_t i = 0; i < grades.size(); ++i) {
        BoltGradeNames[i] = grades[i].name;
        BoltGradeFu[i] = grades[i].first;
        list.AddItem(grades[i].name);
    }
    list.AddItem("Add Bolt");
}

} // namespace

bool ReadUserBoltFile(const std::string& path) {
    const BoltGradeFile file = ReadBoltGradeFile(path);
    // The list always ends with "Add Bolt", so that a first bolt can be added
    // when there is no file yet.
    ShowBoltGrades(file.grades);
    return file.opened;
}

int AddUserBolt(const std::string& path, const std::string& name, float fu) {
    const std::string trimmed = Trimmed(name);
    if (trimmed.empty() || trimmed == "Add Bolt" || trimmed.find('"') != std::string::npos ||
        !(fu > 0) || !std::isfinite(fu))
        return -1;
    // The bolts as listed, the last item being "Add Bolt".
    const platform::ListBox& list = BoltSelection().NonASTMBoltList;
    std::vector<NamedStrengths> grades;
    for (int16_t i = 0; i + 1 < list.ListCount(); ++i) {
        const auto at = static_cast<std::size_t>(i);
        grades.push_back({list.List(i), at < BoltGradeFu.size() ? BoltGradeFu[at] : 0.0f, 0});
    }
    if (static_cast<int>(grades.size()) >= kBoltGradeCapacity) return -1;
    grades.push_back({trimmed, fu, 0});
    try {
        WriteBoltGradeFile(path, grades);
    } catch (const std::exception&) {
        return -1;
    }
    ShowBoltGrades(grades);
    return static_cast<int>(grades.size()) - 1;
}

} // namespace brace
