// The design of a WT brace's connection to its gusset.
#pragma once

namespace brace {

/// Designs and reports the connection of a WT brace m (3..6) whose flange
/// laps its gusset; nothing for another index or an empty section. Bolted
/// (BraceEndConnection "Bolted"): BraceBolts[m].Count (the bolts on each side
/// of the stem, unless BraceBoltsSpecified), EdgeTransMember, BraceBoltLines
/// (unless specified; a typed two lines without room for the second line
/// falls back to one and its flag is cleared), BraceBoltsStaggered. Any
/// other text: the flange-edge welds' BraceWelds[m].WeldSize (unless
/// BraceWeldSizeSpecified); a typed overlap (BraceOverlap) shorter than the
/// weld needs clears BraceOverlapSpecified. Both: GussetData[m].BraceGap
/// (the overlap, negative), BraceWelds[m].WeldLength, SecondWeldSize 0,
/// ClawAnglesOn and WebPlatesOn 0, the BraceReinforcement... values and
/// BraceExcessForce (thickness and throat only when reinforcement is
/// needed). Sizes with ReportOn and SecondReportFlag cleared, leaves both as
/// it found them, writes its report section while ReportOn is set (storing
/// WeldBeta for a welded brace), then lays out the brace end once with
/// SkipDrawWT set, and clears SkipDrawWT. A zero divisor among the section,
/// bolt and steel data counts no bolts and gives no area, never a NaN.
void DesignWTBrace(int m);

} // namespace brace
