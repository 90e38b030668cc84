// The bolt count a brace's own bolted part needs against block shear.
#pragma once

#include <string_view>

namespace brace {

/// Most bolts the block shear search of a brace end tries; the count it
/// returns when even that many do not reach the tension (the caller's check
/// then reads NG).
inline constexpr int kBraceEndMaxBolts = 60;

/// Smallest bolt count k (2 or more) for which block shear of brace m's
/// (3..6) bolted part of thickness t reaches MemberForces[m]'s tension.
/// kind is "L" (single angle), "2L" (double angle, t = both angles) or "WT".
/// Up to three bolts lie in one gage line; from the fourth on a second gage
/// line is used when the leg or flange offers one, staggered when the lines
/// are closer than 2.667 bolt diameters. For two lines k counts the bolts of
/// both. Returns kBraceEndMaxBolts when no count up to it is enough. Writes
/// and prints nothing.
int BraceEndBoltsPerLine(int m, float t, std::string_view kind);

} // namespace brace
