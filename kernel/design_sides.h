// Which sides of the joint the design run and the detail dialogs work on: the
// bolt selection copies beam and support holes to the active sides' records.
#pragma once

#include <cstdint>

/// -1 while the right side beam is designed or edited, else 0.
extern int16_t RightSideActive;
/// -1 while the left side beam is designed or edited, else 0.
extern int16_t LeftSideActive;

/// Puts both flags back to 0.
void ResetDesignSides();
