// The thickness of a brace's gusset plate: the trial loops against every
// limit state that governs it, the gusset-to-beam weld coupling, the rounding
// to a plate thickness shared by the gussets of one plate, and the report;
// and the stiffeners a V gusset's free edge takes.
#pragma once

#include "brace/records/gusset_state.h"

#include <string>

namespace brace {

/// Designs the gusset of brace m (3..6), stores GussetData(m).Thickness (and
/// the shared partner's) and returns it (in. or mm). The W-brace way (a brace
/// that stops short of the gusset, not an HSS splice plate) raises a trial
/// thickness by 1/16 in. (2 mm) until the claw angle and splice plate
/// bearing, tear-out and block shear, the Whitmore section and the weld to
/// the beam all pass; the lapped way runs Whitmore trials inside passes of
/// the gusset-to-beam weld. A thickness no trial up to FourInchN satisfies
/// is stored as StdSpacing; a typed thickness (GussetThicknessSpecified -1)
/// is kept unless the other gusset of its plate is thicker. ReportOn is
/// cleared for the design and, when it was set, the section "   Gusset
/// Thickness" is written. Calls the support connections through the hooks
/// of interface_hooks.h (empty hooks raise nothing); writes FillerBolts,
/// GussetStiffenerCount, the splice bolt counts, GussetData(m).BeamWeld
/// (lapped way), GussetSupportName and the Whitmore points.
float DesignGussetThickness(int m);

/// The member along whose edge brace m's gusset lies, as the report names
/// it: "Beam" on a beam (every V brace), "Base Plate" at a column base, ""
/// for a gusset on the column only or shared by the two braces of a side.
std::string GussetSupportWord(int m);

/// True when braces a and b are both in the joint: a slot that is not empty
/// and a section other than "None".
bool BracePairPresent(int a, int b);

/// The stiffeners across the V-brace gusset of brace m (3 or 4) and its
/// partner across the beam (5 or 6), as this joint's design places them:
/// thickness and width (b = bf / 2 of the beam, t from b / t <= 0.56
/// (E / Fy)^0.5 with the beam's Fy). None (0, 0) in another configuration,
/// for another member, and where the pair is not in the joint or its gusset
/// check placed no stiffener. The drawing and the report both read it.
GussetStiffenerSize VBraceStiffenerSize(int m);

/// A designed thickness t as stored: up to the next 1/16 (to 1 in. or
/// 25 mm), 1/8 (to 3 in. or 75 mm) or 1/4, StdSpacing where that exceeds
/// FourInchN (or t is not a number), whole millimetres in metric units, then
/// PlateThickness.
float GussetThicknessRounded(float t);

} // namespace brace
