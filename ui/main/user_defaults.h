// The Defaults frame of the main window: the user's colours, fonts, last
// bolt group and default material kept in the defaults file of the units
// (Defaults or DefaultsM in the user folder), saved and recalled. Private to ui/main.
#pragma once

#include <cstdint>
#include <string>

/// "&Defaults": shows OptionsFrame.
void KestrumWin_OptionsSetup_Click();
/// 1 Save, 2 Recall, 0 Cancel; every index closes channel 2 and hides the
/// frame. Save refreshes the ticked groups of SavedDefaults and
/// SavedDefaultMaterial and writes both to a temporary file that replaces
/// the old one (a failure is said, naming the file and why; the old file
/// stays). Recall reads the file (none: nothing changes) into copies and
/// applies the ticked groups; a file whose first record is not whole is
/// said and changes nothing, a font size of 0 or an empty font name is
/// passed over, and the material only comes from a whole material record.
/// Called with 2 at start-up and by File New.
void KestrumWin_OptionsComm_Click(int16_t index);
/// The defaults file of the current Units.
std::string DefaultsFilePath();
/// Attaches the handlers above to the main window's Defaults frame.
void AttachUserDefaults();
