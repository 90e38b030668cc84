/*
 * Stores the brace-end results in file-local variables and publishes them through references, so
 * the routines that write them and those that read them share the same storage. The reset assigns
 * fresh values into that storage, which keeps the references valid. Apart from the reinforcement
 * group the variables stand alone, so a new one needs its own line in the reset.
 */
#include "brace/records/brace_end_state.h"

#include "platform/shell/globals_reset.h"

namespace brace {

namespace {
std::array<float, 9> braceEndCornerX{};
std::array<float, 9> braceEndCornerY{};
PerMember<float> braceStubLength{};
// The extra entry lets the points keep their own numbers: with BracePointLast at 14 the array
// holds 15 floats, and E14 sits at index 14.
std::array<float, BracePointLast + 1> bracePointX{};
std::array<float, BracePointLast + 1> bracePointY{};
PerMember<float> columnSideX{};
PerMember<float> columnSideY{};
PerMember<float> beamSideX{};
PerMember<float> beamSideY{};
PerMember<float> heelShortLeg{};
PerMember<float> heelLongLeg{};
PerMember<int16_t> boltsStaggered{};
int16_t skipWT = 0;
int16_t skipAngle = 0;
int16_t skipDoubleAngle = 0;
int16_t skipHSS = 0;
int16_t skipChannel = 0;
// One assignment of a fresh object clears these seven arrays, so an array added here needs no line
// of its own in the reset.
struct ReinforcementState {
    PerMember<float> area{}, excess{}, thickness{}, throat{}, width{}, length{}, clawGage{};
};
ReinforcementState reinforcement;
PerMember<float> endTipX{};
PerMember<float> endTipY{};
} // namespace

std::array<float, 9>& BraceEndCornerX = braceEndCornerX;
std::array<float, 9>& BraceEndCornerY = braceEndCornerY;
PerMember<float>& BraceStubLength = braceStubLength;
std::array<float, BracePointLast + 1>& BracePointX = bracePointX;
std::array<float, BracePointLast + 1>& BracePointY = bracePointY;
PerMember<float>& BraceEndColumnSideX = columnSideX;
PerMember<float>& BraceEndColumnSideY = columnSideY;
PerMember<float>& BraceEndBeamSideX = beamSideX;
PerMember<float>& BraceEndBeamSideY = beamSideY;
PerMember<float>& HeelToLineShortLeg = heelShortLeg;
PerMember<float>& HeelToLineLongLeg = heelLongLeg;
PerMember<int16_t>& BraceBoltsStaggered = boltsStaggered;
int16_t& SkipDrawWT = skipWT;
int16_t& SkipDrawAngle = skipAngle;
int16_t& SkipDrawDoubleAngle = skipDoubleAngle;
int16_t& SkipDrawHSS = skipHSS;
int16_t& SkipDrawChannel = skipChannel;
PerMember<float>& BraceReinforcementArea = reinforcement.area;
PerMember<float>& BraceExcessForce = reinforcement.excess;
PerMember<float>& BraceReinforcementThickness = reinforcement.thickness;
PerMember<float>& BraceReinforcementThroat = reinforcement.throat;
PerMember<float>& BraceReinforcementWidth = reinforcement.width;
PerMember<float>& BraceReinforcementLength = reinforcement.length;
PerMember<float>& ClawBraceGage = reinforcement.clawGage;
PerMember<float>& BraceEndTipX = endTipX;
PerMember<float>& BraceEndTipY = endTipY;

void ResetBraceEndState() {
    braceEndCornerX = {};
    braceEndCornerY = {};
    braceStubLength = {};
    bracePointX = {};
    bracePointY = {};
    columnSideX = {};
    columnSideY = {};
    beamSideX = {};
    beamSideY = {};
    heelShortLeg = {};
    heelLongLeg = {};
    boltsStaggered = {};
    // The angle routines leave their flags set, so without this line a layout-only request could
    // outlast the reset.
    skipWT = skipAngle = skipDoubleAngle = skipHSS = skipChannel = 0;
    reinforcement = ReinforcementState{};
    endTipX = {};
    endTipY = {};
}

namespace {
// Initializing this constant is what makes the registration call; nothing in this file reads its
// value.
const bool kBraceEndStateResetRegistered = platform::RegisterGlobalsReset(&ResetBraceEndState);
} // namespace

} // namespace brace
