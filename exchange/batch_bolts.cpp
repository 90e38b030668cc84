#include "exchange/batch_bolts.h"

#include "kernel/bolt_box_text.h"
#include "kernel/bolt_globals.h"
#include "kernel/bolt_selection.h"
#include "kernel/keyword_lookup.h"
#include "model/table_text.h"
#include "records/batch_state.h"
#include "records/connection_globals.h"
#include "records/globals.h"
#include "ui/dialogs/bolt_selection.h"
#include "windows/bolt_selection.h"

#include <array>
#include <cctype>
#include <cmath>
#include <string_view>

namespace batch_bolts {

std::string Padded(std::string text, std::size_t width) {
    text.resize(width, ' ');
    return text;
}

bool NumberToken(std::string_view token) {
    if (token.empty()) return false;
    for (char c : token)
        if (!std::isdigit(static_cast<unsigned char>(c)) && c != '.' && c != '/') return false;
    return true;
}

/// How much of `text` (leading blanks gone) is the diameter: one number,
/// and a fraction after it when it is a mixed number ("1 1/8").
std::size_t DiameterLength(std::string_view text) {
    std::size_t end = text.find(' ');
    if (end == std::string_view::npos) end = text.size();
    if (end < text.size()) {
        std::size_t next = text.find(' ', end + 1);
        if (next == std::string_view::npos) next = text.size();
        const std::string_view second = text.substr(end + 1, next - end - 1);
        if (NumberToken(text.substr(0, end)) &&
            text.substr(0, end).find('/') == std::string::npos && NumberToken(second) &&
            second.find('/') != std::string_view::npos)
            end = next;
    }
    return end;
}

/// A non-ASTM grade of the table by name; -1 when none has it.
int16_t NonAstmIndex(const std::string& name) {
    for (std::size_t i = 0; i < BoltGradeNames.size(); ++i)
        if (BoltGradeNames[i] == name) return static_cast<int16_t>(i);
    return -1;
}

void ReloadBoltSelection() {
    BoltSelection().Reload();
}

// Where a ply's slot comes from: any of the four hole words, or only the
// first or the second.
enum class From { None, Any, First, Second };
struct SlotRule {
    From from = From::None;
    std::string_view word;
};
// When the hole is standard after all: no slotted ply named among these.
enum class StdWhen { Never, Slots01Clear, Slots23Clear, AllClear };
struct HoleRule {
    std::string_view component;
    std::array<SlotRule, 4> slots;
    StdWhen standard;
};
constexpr HoleRule kHoleRules[] = {
    {"Clip Angles Web",
     {{{From::Any, "ANGLESONBEAMSIDE"}, {From::Any, "BEAMWEB"}, {}, {}}},
     StdWhen::Slots01Clear},
    {"Clip Angles Osl",
     {{{}, {}, {From::Any, "ANGLESONSUPPORTSIDE"}, {From::Any, "SUPPORT"}}},
     StdWhen::Slots23Clear},
    {"Web Tee Stem", {{{From::Any, "TEE"}, {From::Any, "BEAMWEB"}, {}, {}}}, StdWhen::Slots01Clear},
    {"Web Tee Flange",
     {{{}, {}, {From::Any, "TEE"}, {From::Any, "SUPPORT"}}},
     StdWhen::Slots23Clear},
    {"Web Plate", {{{From::Any, "PLATE"}, {From::Any, "BEAMWEB"}, {}, {}}}, StdWhen::Slots01Clear},
    {"Shear End Plate", {{{From::Any, "PLATE"}, {From::Any, "SUPPORT"}, {}, {}}}, StdWhen::Never},
    {"Seat Angle",
     {{{From::Any, "SEATONBEAMSIDE"},
       {From::Any, "BEAM"},
       {From::Any, "SEATONSUPPORTSIDE"},
       {From::Any, "SUPPORT"}}},
     StdWhen::Never},
    {"End Plate", {{{From::First, "PLATE"}, {From::Second, "SUPPORT"}, {}, {}}}, StdWhen::Never},
    {"Flange Plate", {{{From::First, "PLATE"}, {From::Second, "FLANGE"}, {}, {}}}, StdWhen::Never},
    {"MomenttoWeb",
     {{{From::First, "PLATES"}, {From::Second, "BEAMFLANGE"}, {}, {}}},
     StdWhen::Never},
    {"Flange Tee Flange",
     {{{From::First, "TEEFLANGE"}, {From::Second, "SUPPORT"}, {}, {}}},
     StdWhen::Never},
    {"Flange Tee Stem",
     {{{From::First, "TEESTEM"}, {From::Second, "BEAMFLANGE"}, {}, {}}},
     StdWhen::Never},
    {"Flange Angle F", {{{From::Any, "ANGLE"}, {From::Any, "BEAM"}, {}, {}}}, StdWhen::Never},
    {"Flange Angle Osl", {{{}, {}, {From::Any, "ANGLE"}, {From::Any, "SUPPORT"}}}, StdWhen::Never},
    {"Column Splice",
     {{{From::Any, "PLATESONUPPERCOLUMN"},
       {From::Any, "UPPERCOLUMN"},
       {From::Any, "PLATESONLOWERCOLUMN"},
       {From::Any, "LOWERCOLUMN"}}},
     StdWhen::AllClear},
};

bool Named(const SlotRule& rule) {
    const std::array<std::string, 4> items = {Upper(KeywordItem1), Upper(KeywordItem2),
                                              Upper(KeywordItem3), Upper(KeywordItem4)};
    switch (rule.from) {
    case From::None:
        return false;
    case From::First:
        return items[0] == rule.word;
    case From::Second:
        return items[1] == rule.word;
    case From::Any:
        for (const std::string& item : items)
            if (item == rule.word) return true;
        return false;
    }
    return false;
}

} // namespace batch_bolts

bool SetBolts(std::string& text) {
    using namespace batch_bolts;
    if (text.empty()) return true;
    CurrentBolt = DefaultBolt;
    const std::string body = TrimText(text);
    // The diameter as the size box reads it: "7/8" and "1 1/8" are fractions,
    // not the numbers 7 and 11.
    const std::size_t diameterLength = DiameterLength(body);
    CurrentBolt.Diameter = DiameterText(body.substr(0, diameterLength));
    // A size that is no number reads as 0, a bolt of no size, which would be
    // designed and listed as if one were given.
    bool known = CurrentBolt.Diameter > 0 && std::isfinite(CurrentBolt.Diameter);
    const std::size_t a325 = body.find("A325");
    const std::size_t a490 = body.find("A490");
    if (a325 == std::string::npos && a490 == std::string::npos) {
        CurrentBolt.Grade = "    ";
        const std::size_t dash = body.find('-', diameterLength);
        std::string name = body.substr(
            diameterLength, dash == std::string::npos ? std::string::npos : dash - diameterLength);
        name.erase(0, name.find_first_not_of(' ') == std::string::npos
                          ? name.size()
                          : name.find_first_not_of(' '));
        BoltGradeIndex = NonAstmIndex(name);
        if (BoltGradeIndex == -1) {
            // A grade the table lacks would be designed as an A325 bolt and
            // reported as if read.
            CurrentBolt.Grade = "A325";
            known = false;
        }
    } else {
        CurrentBolt.Grade = body.substr(body.find('A'), 4);
    }
    const std::size_t p1 = body.find('-');
    const std::size_t p2 = p1 == std::string::npos ? p1 : body.find('-', p1 + 1);
    const std::size_t p3 = p2 == std::string::npos ? p2 : body.find('-', p2 + 1);
    std::string type, hole, surface;
    if (p1 != std::string::npos)
        type = TrimText(
            body.substr(p1 + 1, p2 == std::string::npos ? std::string::npos : p2 - p1 - 1));
    if (p2 != std::string::npos)
        hole = TrimText(
            body.substr(p2 + 1, p3 == std::string::npos ? std::string::npos : p3 - p2 - 1));
    CurrentBolt.ConnectionType = Padded(type, 2);
    CurrentBolt.HoleType = Padded(hole, 4);
    if (CurrentBolt.ConnectionType == "SC" && p3 != std::string::npos)
        CurrentBolt.SurfaceClass = Padded(TrimText(body.substr(p3 + 1)), 1);
    text = BoltBoxText() + BoltClassText();
    ReloadBoltSelection();
    ActivateBolts();
    if (!known) BatchError = -1;
    return known;
}

void SetBoltHoles() {
    using namespace batch_bolts;
    BoltSelectionForm& form = BoltSelection();
    for (int16_t i = 0; i < 4; ++i)
        form.Slots(i).SetValue(platform::kUnchecked);
    for (const HoleRule& rule : kHoleRules) {
        if (BoltComponent != rule.component) continue;
        for (int16_t i = 0; i < 4; ++i)
            if (Named(rule.slots[static_cast<std::size_t>(i)]))
                form.Slots(i).SetValue(platform::kChecked);
        const auto clear = [&form](int16_t i) {
            return form.Slots(i).Value() == platform::kUnchecked;
        };
        const bool standard =
            (rule.standard == StdWhen::Slots01Clear && clear(0) && clear(1)) ||
            (rule.standard == StdWhen::Slots23Clear && clear(2) && clear(3)) ||
            (rule.standard == StdWhen::AllClear && clear(0) && clear(1) && clear(2) && clear(3));
        if (standard) CurrentBolt.HoleType = "STD ";
        break;
    }
    CurrentBolt.SlotFlag0 = form.Slots(0).Value();
    CurrentBolt.SlotFlag1 = form.Slots(1).Value();
    CurrentBolt.SlotFlag2 = form.Slots(2).Value();
    CurrentBolt.SlotFlag3 = form.Slots(3).Value();
    ReloadBoltSelection();
}

void ActivateBolts() {
    using namespace batch_bolts;
    BoltSelection_SetSlotCaptions();
    BoltProperties();
}

void BoltProperties() {
    using namespace batch_bolts;
    BoltSelection_SetBoltProps();
}
