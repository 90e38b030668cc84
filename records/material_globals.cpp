#include "records/material_globals.h"

#include "platform/shell/globals_reset.h"
#include "platform/shell/state_snapshot.h"

std::array<float, kMaterialSlots> MaterialFy{};
std::array<float, kMaterialSlots> MaterialFu{};
std::array<std::string, kElectrodeCapacity> ElectrodeNames{};
std::array<float, kElectrodeCapacity> ElectrodeStrengths{};
std::string CurrentMaterial;
float CurrentFy = 0;
float CurrentFu = 0;
int16_t AttachmentMaterialIndex = 0;
std::string ElectrodeName;
float Fexx = 0;

void ResetMaterials() {
    MaterialFy.fill(0);
    MaterialFu.fill(0);
    ElectrodeNames.fill(std::string());
    ElectrodeStrengths.fill(0);
    CurrentMaterial.clear();
    CurrentFy = 0;
    CurrentFu = 0;
    AttachmentMaterialIndex = 0;
    ElectrodeName.clear();
    Fexx = 0;
}

namespace {
const bool kResetMaterialsRegistered = platform::RegisterGlobalsReset(&ResetMaterials);
const bool kMaterialsSnapshotRegistered = platform::RegisterSnapshotState(
    MaterialFy, MaterialFu, ElectrodeNames, ElectrodeStrengths, CurrentMaterial, CurrentFy,
    CurrentFu, AttachmentMaterialIndex, ElectrodeName, Fexx);
} // namespace
