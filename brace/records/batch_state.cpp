#include "brace/records/batch_state.h"

#include "platform/shell/globals_reset.h"

#include <cmath>

namespace brace {

int16_t InterfaceRun = 0;
int16_t InterfaceRunEnded = 0;
std::string InterfaceInputPath;
int16_t InterfaceInputFailed = 0;
int16_t InterfaceXmlInput = 0;
std::vector<std::string> InterfaceLines;
int32_t InterfaceLineCount = 0;
int32_t InterfaceBlockCount = 0;
std::string InterfaceNewJoint;
int16_t InterfacePause = 0;
std::array<std::string, 7> BatchSections;
std::array<int16_t, 7> BatchSectionTypes{};
std::array<std::string, 7> BatchSlopes;
std::array<float, 7> BatchAxialForces{};
std::array<float, 3> BatchShearForces{};
std::string BatchWMaterial;
std::string BatchHssMaterial;
std::string BatchAngleMaterial;
std::string BatchPlateMaterial;
int16_t BatchPullBack = 0;
int16_t BatchColumnWebInPlane = 0;
int16_t BatchHssColumnLongSideInPlane = 0;
std::array<int16_t, 5> BatchHssBraceLongSideInPlane{};
std::array<int16_t, 5> BatchAngleLongLegInPlane{};
std::array<int16_t, 5> BatchAngleOslOnBeamSide{};
std::array<int16_t, 7> BatchClipAnglesWithoutBeam{};
std::array<float, 7> BatchWorkPointX{};
std::array<float, 7> BatchWorkPointY{};
int16_t StagedJointApplying = 0;
int16_t StagingBatchBlock = 0;

float StagedBraceForce(int m) {
    if (!StagedJointApplying || m < 3 || m > 6) return 0;
    const float force = std::fabs(BatchAxialForces[static_cast<std::size_t>(m)]);
    return std::isfinite(force) ? force : 0.0f;
}

void ResetBraceBatchState() {
    InterfaceRun = 0;
    InterfaceRunEnded = 0;
    InterfaceInputPath.clear();
    InterfaceInputFailed = 0;
    InterfaceXmlInput = 0;
    InterfaceLines.clear();
    InterfaceLineCount = 0;
    InterfaceBlockCount = 0;
    InterfaceNewJoint.clear();
    InterfacePause = 0;
    BatchSections.fill({});
    BatchSectionTypes.fill(0);
    BatchSlopes.fill({});
    BatchAxialForces.fill(0);
    BatchShearForces.fill(0);
    BatchWMaterial.clear();
    BatchHssMaterial.clear();
    BatchAngleMaterial.clear();
    BatchPlateMaterial.clear();
    BatchPullBack = 0;
    BatchColumnWebInPlane = 0;
    BatchHssColumnLongSideInPlane = 0;
    BatchHssBraceLongSideInPlane.fill(0);
    BatchAngleLongLegInPlane.fill(0);
    BatchAngleOslOnBeamSide.fill(0);
    BatchClipAnglesWithoutBeam.fill(0);
    BatchWorkPointX.fill(0);
    BatchWorkPointY.fill(0);
    StagedJointApplying = 0;
    StagingBatchBlock = 0;
}

namespace {
const bool kBraceBatchStateResetRegistered = platform::RegisterGlobalsReset(&ResetBraceBatchState);
}

} // namespace brace
