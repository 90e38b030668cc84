// The More Data pages' field handlers: the bolt boxes that open Bolt
// Selection, derived dimensions, the outstanding leg toggle, the clip angle
// position, the flange gage check, the brace end setback, the W brace
// connection switches and the material choice. None redesigns or redraws;
// Apply does.
#pragma once

#include <cstdint>
#include <string>

namespace brace {

/// "Long Leg" <-> "Short Leg"; any other text becomes "Short Leg".
std::string ToggledLeg(const std::string& text);

/// The bolt boxes (clip angles 2, 3 and 8, single plate 12, tee 15, end
/// plate 12, claw angles 2 and 3, splice plates 3, 4 and 5, brace 3, 6 and 7)
/// open Bolt Selection on their group's bolts (BoltComponent, the Slots
/// captions and CurrentBolt set first); afterwards the group's default bolt
/// record takes CurrentBolt, the bolt box its designation and the layout
/// boxes its spacings and edges.
void AnglesAndPlates_ClipAngleProp_Click(int16_t index);
void AnglesAndPlates_ClipAngleList_Change();
void AnglesAndPlates_ClipAngleBoltedOrWelded_Click();
void AnglesAndPlates_AnglePosition_Click(int16_t index);
void AnglesAndPlates_ClawAngleProp_Click(int16_t index);
void AnglesAndPlates_GussetPlateProp_Click(int16_t index);
void AnglesAndPlates_WebPlateProp_Click(int16_t index);
void AnglesAndPlates_SinglePlateProps_Click(int16_t index);
void AnglesAndPlates_FabTeeProps_Click(int16_t index);
void AnglesAndPlates_FabTeeProps_Change(int16_t index);
/// Box 12 opens Bolt Selection; the others derive what a change derives.
void AnglesAndPlates_EndPlateProps_Click(int16_t index);
/// The plate length from the rows, spacing and edge (5, 7, 8), the width from
/// the edge (9) and the column's gage across the face the bolts meet.
void AnglesAndPlates_EndPlateProps_Change(int16_t index);
void AnglesAndPlates_BraceProp_Click(int16_t index);
/// The claw angle size list reacts to nothing.
void AnglesAndPlates_AngleList_Click();
void AnglesAndPlates_BraceProp_LostFocus(int16_t index);
void AnglesAndPlates_BraceProp_KeyPress(int16_t index, int16_t& keyAscii);
void AnglesAndPlates_FlangeandwebConn_Click(int16_t index);
void AnglesAndPlates_AtachmentMaterial_Click(int16_t index);
void AnglesAndPlates_Define_ev2_Click();

} // namespace brace
