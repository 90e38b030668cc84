// The seated connection page of Attachments: five seat kinds (bolted or
// welded, plain or stiffened), the seat and top angles, the seat's bolts or
// welds, the stiffener, the leg on the support, and a sketch of the kind. Private to ui/dialogs.
#pragma once

#include "ui/dialogs/page_helpers.h"

#include <cstdint>

/// Selects kind `kind` (0 to 4) and lays the page out for it; the kind's
/// SeatKind text and sketch follow.
void seatedconnectionoptions(int16_t kind);
/// The user's choice of kind: the same lay-out with the leg and stiffener
/// options moved as a choice of kind moves them.
void Attachments_SeatOptions_Click(int16_t index);
/// Any leg or stiffener option: the stiffener rows open in Check mode only
/// for the chosen stiffener.
void Attachments_oslOptions_Click(int16_t index);
/// 0 the top angle, 1 the seat angle := the chosen row of Angles.
void Attachments_SeatAngle_Click(int16_t index);
/// Refused, naming the box, when an enabled count is below 1 or an enabled
/// length, spacing or weld is negative.
pages::Refusal SeatPageRefusal();

/// Attaches the page's handlers.
void AttachSeatPage();
