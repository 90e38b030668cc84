// The shear end plate page of Attachments: the plate welded to the beam end
// and bolted to the support with two or four bolt lines, its dimensions that
// follow the bolt pattern, and the first bolt's distance below the top of
// the beam. Private to ui/dialogs.
#pragma once

#include "ui/dialogs/page_helpers.h"

#include <cstdint>

/// The plate dimensions from the bolt pattern (boxes 0, 6, 7, 8, 9, 11, 12).
void Attachments_ShearEndPlateProp_Change(int16_t index);
/// 0 two bolt lines (boxes 7 and 9 closed), 1 four.
void Attachments_ShPlVertLines_Click(int16_t index);
/// Refused, naming the box, when the rows are below 1 or an enabled
/// dimension, spacing, edge or weld is negative.
pages::Refusal ShearEndPlatePageRefusal();

/// Attaches the page's handlers.
void AttachShearEndPlatePage();
