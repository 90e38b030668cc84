// Apply of the support connection pages of the More Data editor: clip
// angles, single plate, fabricated tee and end plate read from the page into
// the member's records, bolt records and flags, then the hole records of the
// support plies and the clip angle position of every member.
#pragma once

#include <cstdint>

namespace brace {

/// The page of ColumnConnectionType(m) ("Clip Angles", "Single Plate",
/// "Fabricated Tee", "End Plate"); any other type reads nothing. o is the
/// member across the column web (0 when the column is in plane).
void ApplySupportPage(int16_t m, int16_t o);

/// Each page on its own; m is 0..6.
void ApplyClipAnglePage(int16_t m, int16_t o);
void ApplySinglePlatePage(int16_t m);
void ApplyFabricatedTeePage(int16_t m);
void ApplyEndPlatePage(int16_t m);

/// The hole records of member m's support plies (SupportPlyHoles, the clip
/// angle holes, the gusset-side clip legs' holes), and of o when the column
/// is out of plane and o > 0; whatever the connection type.
void ApplySupportHoles(int16_t m, int16_t o);

/// ClipAngles(m).Position from the first position option set; "No Conn. to
/// Col." also gives the gusset load path case 3 with the beam as moment carrier.
void ApplyClipAnglePosition(int16_t m);

} // namespace brace
