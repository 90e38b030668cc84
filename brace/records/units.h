// The brace program's unit factors and standard dimensions: the numbers that
// follow the unit system, read by the records, the designs and the drawing.
// UnitConversions (brace/kernel/conversions.h) sets them; they start, and
// reset, at their US values.
#pragma once

namespace brace {

extern float LengthFactor;      ///< 1 (US) or 25 (metric): fixed inch distances in mm, not 25.4
extern float ForceFactor;       ///< 1 (kips) or 1000 (N per kN): typed forces to internal forces
extern float MomentUnitFactor;  ///< 12 (k-ft to k-in.) or 1000000 (kN-m to N-mm)
extern float StressFactor;      ///< 1 (ksi) or 6.895 (ksi to N/mm^2)
extern float ElasticModulus;    ///< 29000 ksi or 200000 N/mm^2
extern float FactorOne;         ///< 1 in both unit systems
extern float StdSpacing;        ///< standard bolt spacing: 3 in. or 75 mm
extern float StdEdgeDistance;   ///< standard bolt edge distance: 1.5 in. or 38 mm
extern float QuarterInch;       ///< 0.25 in. or 6 mm
extern float HalfInch;          ///< 0.5 in. or 13 mm
extern float TwoInchN;          ///< 2 in. or 50 mm
extern float TwoAndHalfInchN;   ///< 2.5 in. or 64 mm
extern float ThreeAndHalfInchN; ///< 3.5 in. or 88 mm
extern float FourInchN;         ///< 4 in. or 100 mm (also called MaxPlateThickness)
extern float FiveInchN;         ///< 5 in. or 125 mm
extern float FiveAndHalfInchN;  ///< 5.5 in. or 140 mm
extern float SevenAndHalfInchN; ///< 7.5 in. or 190 mm
extern float ColumnAreaLimit;   ///< 29.38 in^2 or 18950 mm^2

/// Puts every value above back to its US start value; registered with the
/// program's one reset.
void ResetBraceUnits();

} // namespace brace
