#include "ui/shared/report_navigation.h"

#include "platform/shell/globals_reset.h"
#include "windows/report.h"

bool WaitForNext = false;

namespace {
void ResetWaitForNext() {
    WaitForNext = false;
}
const bool kWaitForNextResetRegistered = platform::RegisterGlobalsReset(&ResetWaitForNext);
} // namespace

void Report_GotoHeadings_Click(int16_t) {
    Report().HeadingList.SetVisible(true);
}

void Report_NextNg_Click() {
    WaitForNext = false;
}

bool EndNgScanWait() {
    if (!WaitForNext) return false;
    WaitForNext = false;
    return true;
}
