// The Defaults frame of the main window: the user's colours, fonts, last
// bolt group and default material kept in the defaults file of the units
// (Defaults or DefaultsM in the user folder), saved and recalled. The
// defaults file's fuzz target presses Recall through these too.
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
/// said and changes nothing, a font size that is not a number above 0 or an
/// empty font name is passed over, a bolt group with a Single that is not a
/// number, a diameter not above 0 or a strength below 0 keeps CurrentBolt,
/// and the material only comes from a whole material record whose Fy and Fu
/// are numbers above 0 (else the rolled-shape grade of the units).
/// Called with 2 at start-up and by File New.
void KestrumWin_OptionsComm_Click(int16_t index);
/// The defaults file of the current Units.
std::string DefaultsFilePath();
/// Attaches the handlers above to the main window's Defaults frame.
void AttachUserDefaults();
