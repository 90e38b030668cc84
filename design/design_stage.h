// Which routine of the design run is at work, for the error box's "Source:". Private to design.
#pragma once

/// Records that the design run now calls `routine` (a static text).
void EnterRoutine(const char* routine);

/// The routine recorded last; "design" before the first.
const char* CurrentRoutine();
