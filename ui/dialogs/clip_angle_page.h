// The clip angle page of Attachments: the angles, their bolts or welds on the
// support and on the beam web, their position, the outstanding leg and the
// bolt stagger, and the angle length that follows the bolt patterns. Private to ui/dialogs.
#pragma once

#include "ui/dialogs/page_helpers.h"

#include <cstdint>

/// The angle length from the bolt patterns (boxes 0, 3, 4, 10, 11 and 12
/// only).
void Attachments_ClipAngleProp_Change(int16_t index);
/// Any stagger option: the length again.
void Attachments_StaggeredBolts_Click(int16_t index);
/// The working clip angles become one (index 0) or two angles.
void Attachments_L_Click(int16_t index);
/// 0 ("Top" of the clip angles): the first-bolt box opens on the top cope
/// depth plus Lv of the working beam; any other (also the end plate's 4-7)
/// closes it.
void Attachments_AnglePosition_Click(int16_t index);
/// The working angle name := the 16-character name of the chosen angle.
void Attachments_ClipAngleList_DblClick();
/// The "Bolt Stagger" help text.
void Attachments_staggerhelp_Click();
/// Refused, naming the box, when an enabled count is below 1 or an enabled
/// spacing, edge, length or weld is negative.
pages::Refusal ClipAnglePageRefusal();

/// Attaches the page's handlers.
void AttachClipAnglePage();
