// The tension and moment check of the two spliced columns. Private to
// design/splice.
#pragma once

struct MemberData;

/// The shear lag factor of a column whose flanges carry bolted flange
/// splice plates, `rows` rows at `spacing`: with three rows or more 0.90
/// for a flange at least 2/3 of the depth wide, else 0.85; with fewer,
/// 1 - x/l over the connection's length l, x the distance from the flange
/// face to the centroid of half the section (fillets left out, which only
/// lowers U), never below 0.
float SpliceBoltedShearLag(const MemberData& c, int rows, float spacing);

/// The "Upper Column Tension and Moment Check" and "Lower Column Tension and
/// Moment Check" sections: each column against the splice tension on its
/// gross and effective net area and against the splice moment on its gross
/// and, where the plates are bolted, its net section. Nothing without tension
/// or moment.
void ColumnStressCheck();
