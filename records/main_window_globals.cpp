#include "records/main_window_globals.h"

#include "platform/shell/globals_reset.h"
#include "platform/shell/state_snapshot.h"

int32_t GraphicsTextColor = 0;
int16_t SeismicChoiceClosed = 0;
int16_t ConnectionOptionsPending = 0;
int16_t SpliceFasteningProposed = 0;
std::string CurrentMemberName;
std::string VersionText;

void ResetMainWindowGlobals() {
    GraphicsTextColor = 0;
    SeismicChoiceClosed = 0;
    ConnectionOptionsPending = 0;
    SpliceFasteningProposed = 0;
    CurrentMemberName.clear();
    VersionText.clear();
}

namespace {
const bool kResetMainWindowGlobalsRegistered =
    platform::RegisterGlobalsReset(&ResetMainWindowGlobals);
const bool kMainWindowGlobalsSnapshotRegistered = platform::RegisterSnapshotState(
    SeismicChoiceClosed, ConnectionOptionsPending, SpliceFasteningProposed, CurrentMemberName);
} // namespace
