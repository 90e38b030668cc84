// The bolt rows that fit each member's support connection, as the bolt
// design for shear and tension last found them; the connector designs read
// them to bound their row searches.
#pragma once

#include "brace/records/members.h"

#include <array>
#include <cstdint>

namespace brace {

/// Fewest rows reaching the member's mid-height (also called ClipMinRows), at
/// least 2; members 1..6, entry 0 unused.
extern PerMember<float>& MinBoltRows;
/// Most rows that fit the member's connection length (also called
/// ClipMaxRows); may be below MinBoltRows, or below 1, for a short member.
extern PerMember<float>& MaxBoltRows;

/// RowBoltCount[row][k]: the bolts in transverse row `row` (1..60) of bolt
/// group k (1..36, the ConnectionBolts numbering); row 1 also gives the
/// group's number of bolt lines. Row 0 and group 0 are not used.
using RowBoltGrid = std::array<std::array<int16_t, 37>, 61>;
extern RowBoltGrid& RowBoltCount;

/// Puts the tables back to 0; registered with the program's one reset.
void ResetBoltRows();

} // namespace brace
