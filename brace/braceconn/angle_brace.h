// The design of a single-angle brace's connection to its gusset.
#pragma once

namespace brace {

/// Designs and reports the connection of a single-angle brace m (3..6) to
/// its gusset; nothing for another index or an empty MemberSection name.
/// The connected leg lies in MemberSection d ("Out of Plane": the short leg).
/// Welded (BraceEndConnection "Welded"): heel and toe welds of one size that
/// share MemberForces GoverningForce about the centroid, BraceWelds[m]
/// WeldLength (heel), WeldSize (unless BraceWeldSizeSpecified),
/// ToeWeldLength, SecondWeldSize (toe); a typed overlap (BraceOverlap)
/// shorter than the heel weld clears BraceOverlapSpecified. Bolted: the
/// count BraceBolts[m].Count (unless BraceBoltsSpecified; a typed count
/// below 2 on one line becomes 2), BraceBoltLines (unless specified),
/// BraceBoltsStaggered, EdgeTransMember, SpacingLong (a typed staggered
/// layout that needs more), and for a designed count BraceWelds WeldLength =
/// the overlap, WeldSize 0. Both: MemberSection A, GussetData BraceGap
/// (minus the overlap), the brace line (HeelToLineShortLeg or
/// HeelToLineLongLeg, BeamSideBraceWidth, ColumnSideBraceWidth), ClawAnglesOn
/// and WebPlatesOn 0, the BraceReinforcement... values and BraceExcessForce
/// (thickness and weld only when plates are needed). Sizes with ReportOn and
/// SecondReportFlag cleared and leaves both as it found them; writes its
/// report section while either is set; then lays out the brace end with
/// SkipDrawAngle set, and clears it. A zero divisor among the section, bolt,
/// weld and steel data counts no bolts and gives no area, never a NaN; a
/// connection without length (one bolt a line) has no rupture strength.
void DesignAngleBrace(int m);

} // namespace brace
