// The tension and moment check of the two spliced columns. Private to
// design/splice.
#pragma once

/// The shear lag factor of a column whose flanges carry bolted flange
/// splice plates: 0.90 for a wide flange with three rows or more, 0.75 below
/// three rows, else 0.85.
float SpliceBoltedShearLag(float bf, float d, int rows);

/// The "Upper Column Tension and Moment Check" and "Lower Column Tension and
/// Moment Check" sections: each column against the splice tension on its
/// gross and effective net area and against the splice moment on its gross
/// and, where the plates are bolted, its net section. Nothing without tension
/// or moment.
void ColumnStressCheck();
