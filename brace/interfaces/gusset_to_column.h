// The connection of a brace's gusset to the column: the dispatcher over the
// support connectors, the gusset welded directly to the column (also the
// gusset two braces share), and the clip angles' bolts on the column.
#pragma once

#include <string>

namespace brace {

/// Designs the connection of brace m's (3..6) gusset to the column by its
/// ColumnConnectionType (after turning the no-beam cases to "Direct
/// Welding"), then runs CheckColumnLocalStresses(m). Nothing in joint
/// configuration 1 or for an empty type; "No Conn. to Col." clip angles get
/// AngleIndex -1 and nothing else. A direct weld writes GussetColumnWeld
/// (unless typed; the partner's too for a shared gusset), clears the clip
/// angle record and the gusset's ColumnSetback, and in the column-only case
/// GussetData(m).Mc. Writes its report section while ReportOn is set.
void DesignGussettoColumn(int m);

/// The clip angle rows brace m's gusset edge forces as they stand ask: no
/// fewer than it has, bolts enough for the tension at the peak its moment
/// gives, and on a W column flange in plane enough for the flange to carry
/// them, within the angles' row limit. The rows it has for any other
/// connection. Writes the connector forces; silent.
int ClipAngleRowsTheirForcesAsk(int m);

/// Shear of member m's angle-to-column bolts while ReportOn is set: the
/// heading lines, then 2 n Fv (bearing bolts) or 2 n Fv (1 - k Ft / (1.13
/// Tm n)) for slip-critical bolts, k = 1.5 under ASD and 1 under LRFD,
/// against 2 V (kips or N), and an empty line. numbersLead starts the
/// slip-critical numbers line ("= 2*" or "= 2 * ").
void ClipAngleColumnBoltShear(int m, float Ft, float V, const std::string& numbersLead);

/// 2 n Fv, reduced for slip-critical bolts (not seismic bearing ones) by
/// the tension Ft as ClipAngleColumnBoltShear says; no lines.
float ClipAngleColumnBoltStrength(int m, float Ft);

} // namespace brace
