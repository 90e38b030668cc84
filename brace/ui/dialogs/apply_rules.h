// What every page of the More Data Apply shares: reading a box, the two
// specified-value flag rules, guarded stores of lengths and counts, and the
// member across the column web.
#pragma once

#include "brace/records/bolt_record.h"
#include "brace/records/connectors.h"
#include "kernel/helpers.h"
#include "platform/forms/controls.h"

#include <cstdint>
#include <string>

namespace brace {

/// The number of a box as ParseNumber reads it; a value beyond the float
/// range (or not finite) reads as 0, as every other unreadable text does.
float BoxNumber(const platform::TextBox& box);

/// The usual rule of a guarded box: a typed 0 hands the value back to the
/// design (flag 0), a value other than the stored one marks it typed (-1),
/// the stored value itself leaves the flag as it was.
void ApplyFlagRule(int16_t& flag, float typed, float stored);
/// The rule of the gusset and splice plate thicknesses, splice widths and
/// lines: as ApplyFlagRule, but a changed value marks it typed only when it
/// is positive (a negative one clears the flag).
void ApplyPositiveFlagRule(int16_t& flag, float typed, float stored);

/// target := value, unless value is not a finite float (an overflowing
/// product of typed numbers); then target keeps what it held.
void StoreLength(float& target, double value);
/// target := value rounded to the nearest whole number (halves to even),
/// capped to the 16-bit range; a value that is not finite leaves target.
void StoreCount(int16_t& target, double value);
/// value rounded as StoreCount rounds it.
int16_t CountOf(double value);

/// True when the column's web is "Out of Plane".
bool ColumnOutOfPlane();
/// The member across the column web from m when the column is out of
/// plane (2 for 1, 5 for 3, ...), else 0.
int16_t AcrossWebMember(int16_t m);

/// Hole dimensions of ply `ply` of a slotted bolt group: true, with `hole`
/// filled by the records' hole rule, when the ply is slotted and its letter
/// is "B", "L" or "T"; false (nothing to change) otherwise.
bool SlottedPlyHoles(const BoltRecord& bolt, int ply, PlyHole& hole);

/// The hole pair of a plate (across, along) for a slotted ply: width and
/// length for a slot along the force ("L"), length and width for one across
/// it ("T"), the length both ways for any other letter. Nothing when the
/// ply is not slotted.
void PlateHolesOfPly(const BoltRecord& bolt, int ply, float& across, float& along);

} // namespace brace
