#include "kernel/bolt_globals.h"

#include "platform/shell/globals_reset.h"
#include "platform/shell/state_snapshot.h"

std::string BoltComponent;
int16_t BoltGradeIndex = 0;
std::string SlipLimitState;
std::vector<std::string> BoltGradeNames;
std::vector<float> BoltGradeFu;
float PryingForce = 0;

float ChosenBoltGradeFu() {
    if (BoltGradeIndex < 0 || static_cast<std::size_t>(BoltGradeIndex) >= BoltGradeFu.size())
        return 0;
    return BoltGradeFu[static_cast<std::size_t>(BoltGradeIndex)];
}

void ResetBoltGlobals() {
    BoltComponent.clear();
    BoltGradeIndex = 0;
    SlipLimitState.clear();
    BoltGradeNames.clear();
    BoltGradeFu.clear();
    PryingForce = 0;
}

namespace {
const bool kResetBoltGlobalsRegistered = platform::RegisterGlobalsReset(&ResetBoltGlobals);
const bool kBoltGlobalsSnapshotRegistered = platform::RegisterSnapshotState(
    BoltComponent, BoltGradeIndex, SlipLimitState, BoltGradeNames, BoltGradeFu, PryingForce);
} // namespace
