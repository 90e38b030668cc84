// The splice's standard plate and weld minimums and the block shear of one
// of its bolted parts. Private to design/splice.
#pragma once

#include <string_view>

/// Minimum splice plate thickness of the size group of TColumn and BColumn
/// and, for a combination with a welded side ("AllWelded",
/// "LCWeldedUCBolted", "UCWeldedLCBolted"), the minimum horizontal and
/// vertical weld lengths. "AllBolted" and an unknown text leave both lengths
/// as they are. The thickness always passes through PlateThickness, so an
/// unknown text only rounds what the caller held.
void ColSpliceMinPLThickness(std::string_view combination, float& horizWeldLength,
                             float& vertWeldLength, float& thickness);

/// Minimum effective throat of a partial-joint-penetration groove weld
/// joining parts t1 and t2 thick, by the thinner part (inches in US Units,
/// millimetres otherwise), never above either part.
float MinimumPJPSize(float t1, float t2);

/// Minimum weld lengths (plain inches) by the position of the welded
/// column's section in the I-shape table; a position in no range leaves both
/// as they are. Kept beside its table for the sizing that may want it.
void MinimumWeldLength(float& horizWeldLength, float& vertWeldLength);

/// The four lengths of a block shear path: gross and net shear (both planes
/// together), gross and net tension. The gross tension length is carried for
/// the caller's report lines only: the strength reads the net one.
struct SpliceBlockShearPath {
    float Lgv = 0;
    float Lnv = 0;
    float Lgt = 0;
    float Lnt = 0;
};

/// Block shear strength of a bolted part of the splice, t thick, with a
/// tension stress factor of 1. With the report on it writes the formula and
/// number lines, and the verdict against `demand` when the demand is above 0.
float ColumnSpliceBlockShear(const SpliceBlockShearPath& path, float t, float Fy, float Fu,
                             float demand);
