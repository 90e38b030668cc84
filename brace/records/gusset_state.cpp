#include "brace/records/gusset_state.h"

#include "platform/shell/globals_reset.h"

namespace brace {

namespace {
PerMember<std::array<InterfaceForcesRecord, 2>> interfaceForces{};
PerMember<float> braceSetback{};
PerMember<int16_t> setbackSettled{};
int16_t gussetEdgeMoments = 0;
PerMember<float> additionalBeamMoment{};
PerMember<float> additionalColumnMoment{};
PerMember<float> beamEndSetback{};
PerMember<float> beamClipExtension{};
PerMember<float> columnSideBraceWidth{};
PerMember<float> beamSideBraceWidth{};
int16_t designPass = 0;
PerMember<int16_t> gussetStiffenerCount{};
PerMember<GussetStiffenerSize> gussetStiffeners{};
std::string fontDialogTarget;
} // namespace

PerMember<std::array<InterfaceForcesRecord, 2>>& InterfaceForces = interfaceForces;
PerMember<float>& BraceSetback = braceSetback;
PerMember<int16_t>& SetbackSettled = setbackSettled;
int16_t& GussetEdgeMoments = gussetEdgeMoments;
PerMember<float>& AdditionalBeamMoment = additionalBeamMoment;
PerMember<float>& AdditionalColumnMoment = additionalColumnMoment;
PerMember<float>& BeamEndSetback = beamEndSetback;
PerMember<float>& BeamClipExtension = beamClipExtension;
PerMember<float>& ColumnSideBraceWidth = columnSideBraceWidth;
PerMember<float>& BeamSideBraceWidth = beamSideBraceWidth;
int16_t& DesignPass = designPass;
PerMember<int16_t>& GussetStiffenerCount = gussetStiffenerCount;
PerMember<GussetStiffenerSize>& GussetStiffeners = gussetStiffeners;
std::string& FontDialogTarget = fontDialogTarget;

void ResetBraceGussetState() {
    interfaceForces = {};
    braceSetback = {};
    setbackSettled = {};
    gussetEdgeMoments = 0;
    additionalBeamMoment = {};
    additionalColumnMoment = {};
    beamEndSetback = {};
    beamClipExtension = {};
    columnSideBraceWidth = {};
    beamSideBraceWidth = {};
    designPass = 0;
    gussetStiffenerCount = {};
    gussetStiffeners = {};
    fontDialogTarget.clear();
}

namespace {
const bool kGussetStateResetRegistered = platform::RegisterGlobalsReset(&ResetBraceGussetState);
} // namespace

} // namespace brace
