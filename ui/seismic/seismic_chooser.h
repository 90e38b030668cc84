// The code behind the main window's "Seismic or Non-Seismic Design?" frame:
// the choice, which sets the window up for the seismic or the ordinary path,
// and "CLOSE", which ends the choice and in seismic mode opens the seismic
// design dialog.
#pragma once

#include <cstdint>

/// Index 0 "Seismic": SeismicMode on, "&Calculate" and the side buttons give
/// way to "Seismic Design" (shown disabled), the beam load boxes read "N/A"
/// and are disabled, the configuration is a beam to a column flange (a
/// notice first in metric units). Index 1 "Non-Seismic": the ordinary panel
/// and commands. Either choice disables the other option; while FileJustRead
/// is set the seismic dialog then shows the choices the globals hold.
void KestrumWin_SeismicNonSeismic_Click(int16_t index);

/// "CLOSE": SeismicChoiceClosed on; outside seismic mode the frame hides.
/// In seismic mode the configuration is a beam to a column flange, the span
/// and load boxes of the dialog are enabled for the beams that have
/// sections, and with a column and a beam the frame hides and the dialog is
/// shown modally; otherwise "You have to select Column and Beam Sections."
void KestrumWin_CloseSeismicNonSeismicSelection_Click();

/// Attaches the two handlers above to the main window.
void AttachKestrumWinSeismic();
