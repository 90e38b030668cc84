// The More Data pages: which tabs and frames a member's connection kinds
// need, and filling them from the records.
#pragma once

#include <cstdint>

namespace brace {

/// Whether each of the six tabs can be chosen for member m (1..6).
struct TabAvailability {
    bool tab[6] = {};
};
TabAvailability AvailableTabs(int16_t m);

/// Fills the pages for the member at the list position (+ 1); nothing for no
/// selection, "Component Not Active" for a member without a section.
void AnglesAndPlates_ComponentList_Click();

} // namespace brace
