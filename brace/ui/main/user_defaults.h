// The brace main window's Defaults frame (the user's defaults file saved and
// recalled) and Preferences frame (the design preferences).
#pragma once

#include <cstdint>
#include <string>

namespace brace {

/// The defaults file's channel.
inline constexpr int kDefaultsChannel = 2;

/// Tools, Defaults: shows the Defaults frame.
void KesBrace_OptionsSetup_Click();
/// 0 Cancel: hides the frame. 1 Save: writes the defaults file of the units
/// (UserDefaultsFilePath) from its first byte, the ticked groups of
/// UserDefaults filled from the window first (an unticked group keeps the
/// values in memory), then WeldColor, CalloutColor and the W, WT and HSS
/// default materials. 2 Recall: reads the file back and applies the ticked
/// groups, the built-in default materials when the stored Fy is 0, and
/// redesigns and redraws; a missing file only hides the frame. A file cut
/// short gives only the fields it holds whole.
void KesBrace_OptionsComm_Click(int16_t index);
/// A text on channel 2: its 16-bit length, then its characters.
void PutDefaultsText(const std::string& text);
/// The text PutDefaultsText wrote, read from channel 2; throws
/// platform::FileError when the channel ends before it does.
std::string GetDefaultsText();

/// Options: the Preferences frame in front with the flags shown; the
/// continuous clip angles box enabled only for a column joint with a beam.
void KesBrace_UserOptions_Click();
/// A preference box: its flag -1 when ticked, else 0; the stiffened gusset
/// of box 3 only under "AISC13".
void KesBrace_PreferenceChecks_Click(int16_t index);
/// Close: hides the frame and refreshes; with continuous clip angles each
/// side refreshes again (at most four times) until its beam and braces carry
/// the same clip angle; a last refresh.
void KesBrace_CLosePreferences_Click();
/// "Read Me": what the pull-back distance is.
void KesBrace_Command1_Click();

/// Attaches the handlers above to KesBrace.
void AttachBraceUserDefaults();

} // namespace brace
