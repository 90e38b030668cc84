#include "model/section_lookup.h"

#include "kernel/helpers.h"
#include "platform/prompts/prompts.h"
#include "platform/prompts/scripted.h"
#include "records/batch_state.h"
#include "records/connection_globals.h"
#include "records/globals.h"
#include "records/main_selections.h"

int16_t FindAngleIndex(std::string_view name) {
    const int16_t row = MatchAngleName(name);
    return row > 0 ? static_cast<int16_t>(row - 1) : int16_t{0};
}

int16_t GetTeeIndex(std::string_view name) {
    for (int16_t i = 1; i <= nTees && i <= TeeCapacity; ++i)
        if (Tees[static_cast<std::size_t>(i)].Name == name) return static_cast<int16_t>(i - 1);
    return 0;
}

int16_t MatchChannel(std::string_view name) {
    for (int16_t i = 1; i <= nChannels && i <= ChannelCapacity; ++i)
        if (Channel[static_cast<std::size_t>(i)].Name == name) return i;
    return 0;
}

ShapeData HSSShapeAsSection(const HSSData& h) {
    ShapeData s;
    s.Name = h.Name;
    s.A = h.A;
    s.d = h.Ht;
    s.BF = h.B;
    s.tw = h.t;
    s.tf = h.t;
    s.k_Design = s.k_Detailing = s.k1 = h.k;
    return s;
}

namespace {

/// The section called `name` where MatchSection looks for it: a name holding
/// "HSS" among the HSS shapes (as its section record), any other among the
/// I-shapes; false when no table holds it.
bool FindSection(const std::string& name, ShapeData& found) {
    if (name.find("HSS") != std::string::npos) {
        for (int16_t i = 1; i <= nHSS && i <= HSSCapacity; ++i) {
            const HSSData& h = HSSShapes[static_cast<std::size_t>(i)];
            if (h.Name != name) continue;
            found = HSSShapeAsSection(h);
            return true;
        }
        return false;
    }
    for (int16_t i = 1; i <= nIShapes && i <= IShapeCapacity; ++i) {
        const ShapeData& s = IShapes[static_cast<std::size_t>(i)];
        if (s.Name != name) continue;
        found = s;
        return true;
    }
    return false;
}

} // namespace

bool SectionInTables(const std::string& name) {
    ShapeData found;
    return FindSection(name, found);
}

bool MatchSection(const std::string& word) {
    const std::string& name = KeywordValue;
    if (FindSection(name, SelectedShape)) {
        if (name.find("HSS") != std::string::npos) Column.Name = SelectedShape.Name;
        return true;
    }
    // A name in no table must not be designed with the last section found.
    SelectedShape = ShapeData{};
    SelectedShape.Name = name;
    const std::string message = word + " section is not in the database";
    if (BatchMode != 0) {
        platform::Silent().Message(message, platform::kOKOnly, "");
        BatchError = -1;
    } else {
        platform::MsgBox(message);
    }
    return false;
}
