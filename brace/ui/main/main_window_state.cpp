/*
 * Holds the main window's shared flags and texts and registers a function that puts them back to
 * their start-up values.
 */
#include "brace/ui/main/main_window_state.h"

#include "platform/shell/globals_reset.h"

namespace brace {

std::string StartupText;
int16_t LastConfigType = -1;
int16_t BeamFxIsInput = -1;
float NGCloseFactor = 1.02f;
std::array<float, 61> DimensionDrag{};
bool ClipAngleNoteArmed = true;
int32_t DrawingTextColor = 0;
bool BraceMainWindowActivated = false;
int16_t NewCancelled = 0;
int16_t UnloadMode = 0;

namespace {

// Must repeat the initial values above: a variable added there but not here would keep its old
// value through a reset.
void ResetBraceMainWindowState() {
    StartupText.clear();
    LastConfigType = -1;
    BeamFxIsInput = -1;
    NGCloseFactor = 1.02f;
    DimensionDrag.fill(0);
    ClipAngleNoteArmed = true;
    DrawingTextColor = 0;
    BraceMainWindowActivated = false;
    NewCancelled = 0;
    UnloadMode = 0;
}
// Exists for its initialiser, which registers the reset during static initialisation.
const bool kBraceMainWindowResetRegistered =
    platform::RegisterGlobalsReset(&ResetBraceMainWindowState);

} // namespace

std::string StartupTextFor(int major, int minor) {
    return "KESTRUM BRACE\rDesign of Braced Frame Connections\rVersion " + std::to_string(major) +
           "." + std::to_string(minor) + "\r\r\r";
}

} // namespace brace
