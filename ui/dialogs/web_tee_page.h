// The shear tee page of MoreAttachments: the tee, its flange bolted or welded
// to the support and its stem to the beam web, their bolts, its position and
// the bolt stagger, and the tee length that follows the bolt patterns. Private to ui/dialogs.
#pragma once

#include "ui/dialogs/page_helpers.h"

#include <cstdint>

/// 0 ("Top") opens the first-bolt box on TobToFirstBolt (StdSpacingText for
/// 0); any other option closes it.
void MoreAttachments_WebTeePosition_Click(int16_t index);
/// The tee length from the bolt patterns (boxes 0, 3, 4, 10, 11, 12 only).
void MoreAttachments_WebTeeProp_Change(int16_t index);
/// Refused, naming the box, when an enabled count is below 1 or an enabled
/// spacing, edge, length or weld is negative.
pages::Refusal WebTeePageRefusal();

/// Attaches the page's handlers.
void AttachWebTeePage();
