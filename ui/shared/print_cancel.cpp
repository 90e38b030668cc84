#include "ui/shared/print_cancel.h"

#include "platform/shell/globals_reset.h"
#include "windows/print_setup.h"

int16_t PrintCancel = 0;

namespace {
void ResetPrintCancel() {
    PrintCancel = 0;
}
const bool kPrintCancelResetRegistered = platform::RegisterGlobalsReset(&ResetPrintCancel);
} // namespace

void PrintSetup_PrintCommandCancel_Click() {
    PrintCancel = -1;
    PrintSetupForm& f = PrintSetup();
    if (f.PrintCommandOK.Enabled()) f.Unload();
}
