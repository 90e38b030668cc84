// The report viewer's commands both programs share: the heading list shown,
// the NG scan's wait and its "Next", and the half of Close that ends a wait.
#pragma once

#include <cstdint>

/// True while an NG scan waits for "Next".
extern bool WaitForNext;

/// "&GoTo": shows Report().HeadingList.
void Report_GotoHeadings_Click(int16_t index);
/// "&Next": the waiting NG scan goes on.
void Report_NextNg_Click();
/// The scan half of "&Close" and of a double click on the page: during an
/// NG scan it ends the wait and answers true (the viewer stays); otherwise
/// false, and the caller closes the viewer.
bool EndNgScanWait();
