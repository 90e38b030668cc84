#include "platform/shell/globals_reset.h"

#include <algorithm>
#include <vector>

namespace platform {

namespace {

std::vector<void (*)()>& Resets() {
    static std::vector<void (*)()> resets;
    return resets;
}

} // namespace

bool RegisterGlobalsReset(void (*reset)()) {
    auto& resets = Resets();
    if (reset && std::find(resets.begin(), resets.end(), reset) == resets.end())
        resets.push_back(reset);
    return true;
}

void ResetAllGlobals() {
    for (auto* reset : Resets())
        reset();
}

} // namespace platform
