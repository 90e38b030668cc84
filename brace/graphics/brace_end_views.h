// The brace-end detail views drawn into the joint elevation: the stub of each
// brace end with its break mark, bolts, weld-note leader, dimensions and
// callout, and the bolts of the second leg of bolted clip angles.
#pragma once

namespace brace {

/// Draws, with the current pen, the bolts in the second leg of member m's
/// clip angles (m 1..6) level with the first leg's bolts, at ClipGussetGage[m]
/// from connector point 1 away from the column centre line. Writes
/// BoltX/BoltY of record m + 30. Only the redraw calls it.
/// Also called DrawBraceBolts.
void DrawClipAngleLegBolts(int m);

/// Draws the detail view of brace m (3..6) from the layout its brace-end
/// routine has just made: the stub with its break, bolts, weld-note leader,
/// dimensions (ShowDimensions) and callout (ShowCallouts) when the brace's
/// display flag is set, then DrawBraceSlope. Writes the weld-note leaders
/// 11..18, the callout leader of m, dimensions 69 + 4k .. 72 + 4k and the
/// shared points they measure (k = m - 3); a channel's dimensions also set
/// its weld length to -BraceGap. InstallBraceGraphics makes it the body of
/// DrawBraceEndViewHook.
void DrawBraceEndView(int m);

} // namespace brace
