#include "kernel/drawing_flags.h"

#include "platform/shell/globals_reset.h"
#include "platform/shell/state_snapshot.h"

int16_t LastWeldSymbolFlare = 0;

void ResetDrawingFlags() {
    LastWeldSymbolFlare = 0;
}

namespace {
const bool kResetDrawingFlagsRegistered = platform::RegisterGlobalsReset(&ResetDrawingFlags);
const bool kDrawingFlagsSnapshotRegistered = platform::RegisterSnapshotState(LastWeldSymbolFlare);
} // namespace
