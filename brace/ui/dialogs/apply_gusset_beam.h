// Apply of the gusset page and the plain brace values of a brace, the beam
// page of a beam and the base plate page of the column base: the page read
// into the gusset records (both of a shared gusset), the setbacks, the gap
// and the base plate, with their specified-value flags.
#pragma once

#include <cstdint>

namespace brace {

/// WeldedToBasePlate(m) from "Do Not Connect Gusset to Beam" (every member).
void ApplyGussetBeamConnection(int16_t m);

/// Beam m (1, 2) outside the column base: its end setback and bolt distance
/// to the beam end.
void ApplyBeamPage(int16_t m);
/// The base plate (the beam page in joint configuration 2): lengths, their
/// flag, clip, extension, thickness (also the depth of members 1 and 2) and grade.
void ApplyBasePlatePage();

/// Brace m (3..6): outline, edge forces, welds, thickness, setback, edge
/// distance and grade of its gusset, shared with the partner or opposite
/// brace where they share the gusset.
void ApplyGussetPage(int16_t m);
/// Brace m (3..6): the brace setback, the gap (an overlap for the sections
/// welded to the gusset), the transverse edge distance and the flange gage.
void ApplyBracePageValues(int16_t m);

} // namespace brace
