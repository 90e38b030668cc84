// The design of a double-angle brace's connection to its gusset.
#pragma once

namespace brace {

/// Designs and reports the connection of a pair of back-to-back angles m
/// (3..6) to the gusset between them; nothing for another index or an empty
/// MemberSection name. Welded (BraceEndConnection "Welded"): each angle's
/// heel and toe welds, BraceWelds[m] WeldLength, WeldSize (unless
/// BraceWeldSizeSpecified; the strength search may still raise it),
/// ToeWeldLength, SecondWeldSize, reading the toe weld of the previous call;
/// the search stops where a longer weld adds no strength, and the overlap
/// follows the weld. A typed overlap (BraceOverlap) shorter than the weld
/// clears BraceOverlapSpecified. Any other text: bolts in double shear,
/// BraceBolts[m].Count (unless BraceBoltsSpecified; at least 2 on one
/// line), BraceBoltLines (unless specified; two need d of 5 in. or 125 mm),
/// BraceBoltsStaggered, EdgeTransMember, SpacingLong, and BraceWelds
/// WeldLength = the overlap, WeldSize 0. Both: MemberSection A (the pair),
/// GussetData BraceGap, the brace line (as DesignAngleBrace), ClawAnglesOn
/// and WebPlatesOn 0, the BraceReinforcement... values and BraceExcessForce.
/// Flags, report and layout (SkipDrawDoubleAngle) as DesignAngleBrace.
void DesignDoubleAngleBrace(int m);

} // namespace brace
