#include "brace/records/electrode.h"

#include "platform/shell/globals_reset.h"

namespace brace {

float ElectrodeStrength = 70;
float WeldBeta = 0;

void ResetBraceElectrode() {
    ElectrodeStrength = 70;
    WeldBeta = 0;
}

namespace {
const bool kBraceElectrodeResetRegistered = platform::RegisterGlobalsReset(&ResetBraceElectrode);
} // namespace

} // namespace brace
