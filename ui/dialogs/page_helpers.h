// What the attachment pages share, shear and moment alike: numbers in boxes,
// counts, weld sizes in the units a box shows them in, the page's material
// list, the bolt an empty bolt box gets, and whether the joint is one to an
// HSS column, which the connection options ask as well. Private to ui/dialogs.
#pragma once

#include "platform/files/binary.h"
#include "platform/forms/control_array.h"
#include "platform/forms/controls.h"
#include "records/finite_fields.h"
#include "records/main_selections.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

namespace pages {

/// The boxes of a page, one control array per page.
using Boxes = platform::ControlArray<platform::TextBox>;

/// The joint is a beam to an HSS column (ConnectionTypeCode -1).
inline bool Hss() {
    return ConnectionTypeCode == kBeamToHssColumn;
}

/// The number a box holds (TextToSingle: empty or unreadable text reads 0).
float Number(const platform::TextBox& box);
/// The box holds what no Single can: a number beyond the float range, which
/// Number would read as 0, or the text a value that is not finite is shown
/// as ("Infinity", "NaN": a size the page worked out from others overflowed),
/// or a comma, which a box takes neither as a decimal point nor as a
/// thousands separator.
bool HoldsNoSingle(const platform::TextBox& box);
/// The box shows `value` as plain decimal text.
void Show(platform::TextBox& box, float value);
/// A count typed into a box: the nearest whole number, halves to the even
/// neighbour, kept inside what a 16-bit count holds.
int16_t Count(const platform::TextBox& box);
/// Enables or disables the boxes `which` of `boxes`.
void Enable(platform::ControlArray<platform::TextBox>& boxes, std::initializer_list<int16_t> which,
            bool enabled);
/// Disables and empties the boxes `which` of `boxes`.
void EmptyAndDisable(platform::ControlArray<platform::TextBox>& boxes,
                     std::initializer_list<int16_t> which);
/// A weld size as the box shows it (times WeldSizeDivisor) and back.
void ShowWeld(platform::TextBox& box, float size);
float Weld(const platform::TextBox& box);
/// A weld size in whole sixteenths (US) or millimetres, rounded up; a size
/// no more than `slack` of a step above a whole one stays on it (a float
/// product leaves such hairs), and no weld comes out as -0.
float WeldRoundedUp(float size, float slack);
/// The box shows WeldRoundedUp(size, slack).
void ShowWeldRoundedUp(platform::TextBox& box, float size, float slack);
/// The text a record keeps as a tagged text; empty for a number or nothing.
std::string TextIn(const platform::Variant& v);

/// The list selects the entry of `material` (GetMaterialListIndex); nothing
/// when the list has no such entry.
void SelectMaterial(platform::ComboBox& list, const std::string& material);
/// CurrentMaterial, CurrentFy, CurrentFu := the list's selected entry with
/// MaterialFy / MaterialFu at its index. False, changing nothing, with no
/// entry selected or one the strength tables do not hold.
bool TakeMaterial(const platform::ComboBox& list);
/// TakeMaterial, then the current material copied into the record's fields.
/// With nothing taken the record keeps its material and strengths.
void StoreMaterial(const platform::ComboBox& list, std::string& material, float& Fy, float& Fu);

/// What a bolt box shows of the bolt: the bolt alone (shear pages), or with
/// the class of a slip-critical bolt after it (moment pages).
enum class BoltText { BoltOnly, WithClass };
/// An enabled bolt box still empty gets the bolt selection's current bolt at
/// once: BoltComponent := component, BoltsOK, DeactivateBolts, and the box
/// shows BoltBoxText (and BoltClassText with BoltText::WithClass).
void FillEmptyBoltBox(platform::TextBox& box, const char* component,
                      BoltText text = BoltText::WithClass);

/// The lists and pictures of the attachment pages lie on the forms, in
/// front of the pages, not inside them: laying out or filling `page` shows
/// its own (lists brought to the front) and hides every other page's.
void ShowListsOf(const platform::Frame& page);

/// One box an OK button checks.
struct Check {
    int16_t box;
    int16_t label; ///< the label that names it
    bool count;    ///< a count must be 1 or more; other values 0 or more
};
/// The first of `checks`, in their order, whose box is enabled and holds
/// what cannot be stored: what no Single holds (HoldsNoSingle), a count
/// (Count) below 1, or another value below 0.
std::optional<Check> FirstUnusable(const platform::ControlArray<platform::TextBox>& boxes,
                                   std::initializer_list<Check> checks);

namespace detail {
template <class T> void AppendFloatsOf(T& kept, std::vector<float*>& floats) {
    if constexpr (std::is_same_v<T, float>)
        floats.push_back(&kept);
    else
        ForEachFloatField(kept, [&floats](float& field) { floats.push_back(&field); });
}
/// Puts back each float that was a number (in `before`) and is none now;
/// true when it put one back.
bool PutBackLostNumbers(const std::vector<float*>& floats, const std::vector<float>& before);
} // namespace detail

/// Runs a read-back `store` and puts back each float of `kept` (records with
/// Fields, or floats) that was a number and is none after it, such as a sum
/// or a scaled size of what the boxes hold grown beyond the float range:
/// true when it put one back. A float that was no number before (a file may
/// bring one) is left as it is.
template <class... Kept> bool KeepNumbers(const std::function<void()>& store, Kept&... kept) {
    std::vector<float*> floats;
    (detail::AppendFloatsOf(kept, floats), ...);
    std::vector<float> before;
    before.reserve(floats.size());
    for (const float* f : floats)
        before.push_back(*f);
    store();
    return detail::PutBackLostNumbers(floats, before);
}

/// A page's read-back `store` tried before its OK accepts it: true when it
/// would leave a float of `kept` that was a number none (KeepNumbers).
/// Whatever `store` did to `kept` is put back, so `kept` must be everything
/// it writes.
template <class... Kept> bool StoreLosesANumber(const std::function<void()>& store, Kept&... kept) {
    const std::tuple<Kept...> saved(kept...);
    bool lost = false;
    try {
        lost = KeepNumbers(store, kept...);
    } catch (...) {
        std::tie(kept...) = saved;
        throw;
    }
    std::tie(kept...) = saved;
    return lost;
}

/// Of the enabled boxes `which` of `boxes`, the one holding the number of
/// largest size (Number): where a number beyond the float range grew from.
/// -1 with none enabled.
int16_t LargestNumberBox(const platform::ControlArray<platform::TextBox>& boxes,
                         const std::vector<int16_t>& which);

/// Why an OK button keeps a page open: the message it shows, and the box the
/// focus goes to after it (none where the message alone names the box). An
/// empty message accepts the page.
struct Refusal {
    std::string message;
    platform::TextBox* box = nullptr;
};

} // namespace pages
