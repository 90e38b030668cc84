// The gusset's load adjustment panel: which interface carries the moment,
// how the vertical force is split and whether the gusset meets the beam or
// the column at all. OK recomputes the edge forces to show them; the design
// runs later.
#pragma once

#include <cstdint>
#include <string>

namespace brace {

/// The text the other vertical force box shows: f_ of the value with the
/// parentheses around a negative value dropped ("-10", not "(-10)").
std::string SignedForceText(float value);

void AnglesAndPlates_AdjustLoadPathCmd_Click();
void AnglesAndPlates_VForceOptions_Click(int16_t index);
void AnglesAndPlates_Vforce_LostFocus(int16_t index);
void AnglesAndPlates_AdjustmentCmdOK_Click();
void AnglesAndPlates_NoConnectionToBeam_Click();
void AnglesAndPlates_NoConnectionToColumn_Click();

} // namespace brace
