// The handlers of the brace main window's member panel: the boxes of the
// current member (section, material, work point, slope or gage, forces),
// its orientation and connection options, and the material and electrode
// lists.
#pragma once

#include <cstdint>
#include <string>

namespace brace {

/// A box's number as the member panel takes it: ParseNumber, with a value
/// that is not finite or beyond the float range read as 0.
float PanelNumber(const std::string& text);

/// The slope text of brace m typed into box 4: its angle (the member's
/// default for a level slope, 45, 315, 135 or 225), clamped to 15..75
/// degrees from the horizontal in its quadrant with the message "Slope =
/// Rise/Run should be between ..." (not in a batch run), then Slope and the
/// box rebuilt from it and Angle set. Returns the angle.
float ApplyBraceSlope(int16_t m, const std::string& text);

/// Enter (key 13) applies box k to CurrentMember, the key swallowed; other
/// keys clear RedrawFlag. A slope that is not "rise/run" of two numbers
/// above 0, and an axial force that is no number, holds a comma, is past
/// kLargestLoad or is negative, are refused by name (outside a batch run),
/// the boxes showing the member's values again and the joint kept.
void KesBrace_prop_KeyPress(int16_t k, int16_t& key);
/// A typed force drops the user's vertical force split when it no longer
/// adds up; a slope is not applied while it is typed.
void KesBrace_prop_Change(int16_t k);
/// Leaving box k stores its value (forces in ForceFactor units: kips or kN
/// typed, kips or N kept; the governing force Max(Tension, Compression)),
/// with the refusals of Enter; a brace's slope typed anew is applied.
void KesBrace_prop_LostFocus(int16_t k);
/// Focus on box 5 or 9 of a brace whose gusset has the user's vertical
/// force split (LoadPathCase 2) marks that split with the box's text.
void KesBrace_prop_GotFocus(int16_t k);
/// A press in box 6 selects its whole text.
void KesBrace_prop_MouseDown(int16_t k, int16_t button, int16_t shift, float x, float y);
/// A force typed into box 5 or 9 drops the user's vertical force split of
/// brace m (back to the computed one) once the brace's vertical force
/// |AxialForce sin a| differs from the split's Vc + Vb by more than 1 %.
void DropSpecifiedVerticalForce(int16_t m);
/// "More Data": the detail editor, modally.
void KesBrace_Achilar_Click();
/// "Design": the detail editor, modally, in the edit-design mode.
void KesBrace_EditDesign_Click();
/// 0 opens the section frame, 1 the material list.
void KesBrace_prop_Click(int16_t k);

void KesBrace_WebOrient_Click(int16_t k);
void KesBrace_BracetoGussetOption_Click(int16_t k);
void KesBrace_BraceOsl_Click();
void KesBrace_GussetPLColOption_Click(int16_t k);
void KesBrace_GussetPLBeamOption_Click(int16_t k);
void KesBrace_Check1_Click(int16_t k);

/// The material list's pick: the family default of the current member, a
/// new grade for the last entry "Add Material", or the grade with its Fy and
/// Fu (HSS and pipes by grade and shape).
void KesBrace_Materials_Click();
void KesBrace_Material_Click();
void KesBrace_Materials_DblClick();
void KesBrace_Welds_Click();
void KesBrace_Electrodes_DblClick();

/// Selects `name` in the material list for member m and applies it as the
/// material pick does; Fy and Fu then come from the list position of the
/// family default.
void PickMaterialForMember(int16_t m, const std::string& name);

} // namespace brace
