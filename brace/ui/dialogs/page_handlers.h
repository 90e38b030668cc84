// The More Data pages' field handlers: derived dimensions, the outstanding
// leg toggle, the clip angle position, the flange gage check, the brace end
// setback, the W brace connection switches and the material choice. None
// redesigns or redraws; Apply does.
#pragma once

#include <cstdint>
#include <string>

namespace brace {

/// "Long Leg" <-> "Short Leg"; any other text becomes "Short Leg".
std::string ToggledLeg(const std::string& text);

void AnglesAndPlates_ClipAngleProp_Click(int16_t index);
void AnglesAndPlates_ClipAngleList_Change();
void AnglesAndPlates_ClipAngleBoltedOrWelded_Click();
void AnglesAndPlates_AnglePosition_Click(int16_t index);
void AnglesAndPlates_ClawAngleProp_Click(int16_t index);
void AnglesAndPlates_GussetPlateProp_Click(int16_t index);
void AnglesAndPlates_WebPlateProp_Click(int16_t index);
void AnglesAndPlates_FabTeeProps_Change(int16_t index);
/// Click and change of the end plate boxes: both derive the same dimensions.
void AnglesAndPlates_EndPlateProps_Change(int16_t index);
void AnglesAndPlates_BraceProp_LostFocus(int16_t index);
void AnglesAndPlates_BraceProp_KeyPress(int16_t index, int16_t& keyAscii);
void AnglesAndPlates_FlangeandwebConn_Click(int16_t index);
void AnglesAndPlates_AtachmentMaterial_Click(int16_t index);
void AnglesAndPlates_Define_ev2_Click();

} // namespace brace
