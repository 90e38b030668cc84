#include "brace/records/batch_state.h"

#include "platform/shell/globals_reset.h"

namespace brace {

int16_t InterfaceRun = 0;
std::string InterfaceInputPath;
int16_t InterfaceInputFailed = 0;
int16_t InterfaceXmlInput = 0;
std::vector<std::string> InterfaceLines;
int16_t InterfaceLineCount = 0;

void ResetBraceBatchState() {
    InterfaceRun = 0;
    InterfaceInputPath.clear();
    InterfaceInputFailed = 0;
    InterfaceXmlInput = 0;
    InterfaceLines.clear();
    InterfaceLineCount = 0;
}

namespace {
const bool kBraceBatchStateResetRegistered = platform::RegisterGlobalsReset(&ResetBraceBatchState);
}

} // namespace brace
