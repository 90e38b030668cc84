#include "ui/shared/min_spacing.h"

#include "platform/shell/globals_reset.h"
#include "platform/shell/state_snapshot.h"
#include "windows/bolt_selection.h"

std::string BoltSizeText;
std::string MinSpacingText;
std::string MinSpacingNormalText;
int16_t MinSpacingByBraceAxis = 0;

void ResetMinSpacingGlobals() {
    BoltSizeText.clear();
    MinSpacingText.clear();
    MinSpacingNormalText.clear();
    MinSpacingByBraceAxis = 0;
}

namespace {
const bool minSpacingResetRegistered = platform::RegisterGlobalsReset(ResetMinSpacingGlobals);
const bool minSpacingSnapshotRegistered = platform::RegisterSnapshotState(
    BoltSizeText, MinSpacingText, MinSpacingNormalText, MinSpacingByBraceAxis);
} // namespace

void BoltSelection_MinSpacing_Click() {
    if (MinSpacingByBraceAxis == 0) return;
    BoltSelectionForm& dialog = BoltSelection();
    dialog.MinSpFrame.SetVisible(true);
    dialog.MinSpFrame.SetEnabled(true);
    MinSpacingByBraceAxis = 0;
}

void BoltSelection_MinSpOp_Click(int16_t k) {
    BoltSelectionForm& dialog = BoltSelection();
    const std::string text = dialog.MinSpacing.Text();
    if (k == 0 || k == 2) MinSpacingText = text;
    if (k == 1 || k == 2) MinSpacingNormalText = text;
    dialog.MinSpFrame.SetVisible(false);
}

void BoltSelection_BoltSize_KeyPress(int16_t&) {}
