#include "records/design_side_state.h"

#include "platform/shell/globals_reset.h"
#include "platform/shell/state_snapshot.h"

std::string SideName;
std::string SideBeamLabel;
float AvailableWebDepth = 0;
float HalfWebDepth = 0;
float RBeamMomentLine = 0;
float RBeamShearLine = 0;
float LBeamMomentLine = 0;
float LBeamShearLine = 0;
float ColumnLine = 0;
int16_t RightShearDesigned = 0;
int16_t LeftShearDesigned = 0;
float PufRight = 0;
float PufLeft = 0;
float dmRight = 0;
float dmLeft = 0;
float RyRight = 0;
float RyLeft = 0;
float SeismicSpliceForce = 0;
float SmfSpliceFlangeForce = 0;

void ResetDesignSideState() {
    SideName.clear();
    SideBeamLabel.clear();
    AvailableWebDepth = 0;
    HalfWebDepth = 0;
    RBeamMomentLine = 0;
    RBeamShearLine = 0;
    LBeamMomentLine = 0;
    LBeamShearLine = 0;
    ColumnLine = 0;
    RightShearDesigned = 0;
    LeftShearDesigned = 0;
    PufRight = PufLeft = 0;
    dmRight = dmLeft = 0;
    RyRight = RyLeft = 0;
    SeismicSpliceForce = SmfSpliceFlangeForce = 0;
}

namespace {
const bool kResetDesignSideStateRegistered = platform::RegisterGlobalsReset(&ResetDesignSideState);
const bool kDesignSideStateSnapshotRegistered = platform::RegisterSnapshotState(
    SideName, SideBeamLabel, AvailableWebDepth, HalfWebDepth, RBeamMomentLine, RBeamShearLine,
    LBeamMomentLine, LBeamShearLine, ColumnLine, RightShearDesigned, LeftShearDesigned, PufRight,
    PufLeft, dmRight, dmLeft, RyRight, RyLeft, SeismicSpliceForce, SmfSpliceFlangeForce);
} // namespace
