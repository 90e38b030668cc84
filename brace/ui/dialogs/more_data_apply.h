// "Apply" and "Apply and Refresh" of the More Data editor: every page of the
// chosen member stored into its records, bolt records, hole records and
// specified-value flags, then confirmed; and the hidden command box through
// which the batch interface and the connection file reader drive it.
#pragma once

#include <cstdint>

namespace brace {

/// index 0 "Apply", 1 "Apply and Refresh" (also redesigns, redraws and
/// refills the pages on the same tab). Works on the member selected in
/// ComponentList (list index + 1; 0 with none). A member without a section
/// depth stores nothing, except the base plate (member 1 in joint
/// configuration 2). Confirms with "Applied to " and the list text (title
/// "Confirming") unless MessageCode was -100 or a batch run is on; a
/// message the redesign left pending shows first. CurrentBolt is the same
/// on return. Sets RedrawFlag.
void AnglesAndPlates_AnglePlateCmdApply_Click(int16_t index);

/// Change of RunEventsInAnglesAndPlates: "ComponentList,n" fills the pages
/// of member n, "AnglePlateCmdApply,n" selects and applies it (n 0 clears the
/// selection and applies the index-0 entries). An empty text, a text
/// without a comma, another name or an n outside the list does nothing.
void AnglesAndPlates_RunEventsInAnglesAndPlates_Change();

} // namespace brace
