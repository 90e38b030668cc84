#include "brace/records/output_device.h"

#include "platform/shell/globals_reset.h"

namespace brace {

std::string OutputDevice = "Ekran";
std::string InterfaceFolder;
std::string InterfaceConnectionId;
int16_t ScalingForDesign = 0;
int16_t KBraceNoteOff = -1;

void ResetBraceOutputDevice() {
    OutputDevice = "Ekran";
    InterfaceFolder.clear();
    InterfaceConnectionId.clear();
    ScalingForDesign = 0;
    KBraceNoteOff = -1;
}

namespace {
const bool kBraceOutputDeviceResetRegistered =
    platform::RegisterGlobalsReset(&ResetBraceOutputDevice);
}

} // namespace brace
