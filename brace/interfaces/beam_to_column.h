// The connection of a side beam to the column: the dispatcher over the
// support connectors, the beam's clip angles with their cope and fillers, and
// a beam web welded directly to the column.
#pragma once

#include <string>

namespace brace {

/// Designs side beam m's (1 right, 2 left) connection to the column by
/// ColumnConnectionType(m), after ConnectorForces(m), and runs
/// CheckColumnLocalStresses(m). Nothing in joint configuration 1. Clip
/// angles: ConnectionBolts(m).Rows (at least 2), BeamCopeLength(m) and
/// BeamCopeDepth(m) (0 unless ContinuousClipAngles), FillersRequiredRight or
/// FillersRequiredLeft. "Direct Welding": WeldedToColumn(m) := -1 and,
/// unless typed, BeamWebWeldSize(m) and BeamEndSetback(m) := 0, with no
/// report lines. Writes its report section while ReportOn is set.
void DesignBeamtoColumn(int m);

/// Beam m's cope and the side's filler flag under continuous clip angles
/// (ContinuousClipAngles): BeamCopeLength(m) := the web leg + k_Detailing -
/// tf - BeamEndSetback(m), up to a quarter of the length unit;
/// BeamCopeDepth(m) := k_Detailing up to 1/8 in. (whole mm); the flag -1
/// when the beam web or a present gusset of the side needs a filler of 1/16
/// in. (2 mm) or more, with the filler lines while ReportOn is set. Both
/// cope values 0 and the flag left as it was without continuous angles.
void BeamCopeAndFillers(int m);

/// The filler lines of one part under continuous clip angles (part 1, 2 the
/// beams, 3..6 the gussets), filler f (in. or mm) and the side's present
/// braces; nothing below 1/16 in. (2 mm). Written while ReportOn is set.
void PrintFillerLines(int part, float f, bool upperPresent, bool lowerPresent);

} // namespace brace
