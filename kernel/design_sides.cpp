#include "kernel/design_sides.h"

#include "platform/shell/globals_reset.h"
#include "platform/shell/state_snapshot.h"

int16_t RightSideActive = 0;
int16_t LeftSideActive = 0;

void ResetDesignSides() {
    RightSideActive = 0;
    LeftSideActive = 0;
}

namespace {
const bool kResetDesignSidesRegistered = platform::RegisterGlobalsReset(&ResetDesignSides);
const bool kDesignSidesSnapshotRegistered =
    platform::RegisterSnapshotState(RightSideActive, LeftSideActive);
} // namespace
