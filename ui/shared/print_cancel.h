// The Print dialog's Cancel, shared by both programs, and the flag the running
// print job tests before each report line and around the drawing.
#pragma once

#include <cstdint>

/// -1: the running print job is to stop.
extern int16_t PrintCancel;

/// Cancel: PrintCancel; unloads the dialog unless a job is running (its OK
/// disabled), so that the job sees the flag at its next test.
void PrintSetup_PrintCommandCancel_Click();
