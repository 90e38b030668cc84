// The design of an HSS brace's connection to its gusset: slotted over the
// gusset or joined by a splice plate, and the splice plate's buckling check.
#pragma once

namespace brace {

/// Designs and reports the connection of HSS brace m (3..6) slotted over
/// its gusset. Stores MemberForces[m].GoverningForce = Max(T, C) and stops
/// there for a brace without a section; hands over to DesignHSSSplicePlate
/// when HSSSplicePlateOn[m] is set. Otherwise clears ClawAnglesOn[m] and
/// WebPlatesOn[m], writes member[m].FlangeForce = Max(T, C) / 2, the four
/// welds in BraceWelds[m] (length, size, fourth value 0), GussetData[m].
/// BraceGap = -(length rounded up to 0.25 of the length unit), clears
/// BraceOverlapSpecified[m] (a typed overlap BraceOverlap[m] is read again
/// by every call), the brace reinforcement values, and writes the section
/// "Brace to Gusset Connection" while ReportOn is set. Ends with the
/// layout DrawHSSBrace(m) under SkipDrawHSS. Leaves ReportOn and
/// SecondReportFlag as it found them.
void DesignHSSBrace(int m);

/// Designs and reports HSS brace m's (3..6) connection through a splice
/// (knife) plate: the four welds of the HSS to the plate (lengthened until
/// they reach Max(T, C), or until longer welds no longer add strength), the
/// brace check at the slots and its reinforcement plates, the plate width,
/// bolt lines and count in ConnectionBolts[6m - 11] (with RowBoltCount,
/// WebPlateData[m], WebPlateBoltDefault's transverse edge distance and a
/// copy in BraceBolts[m]), the plate lengths (kept while DesignEditFlag[m]
/// is set) and the plate thickness for bearing, yielding, rupture, block
/// shear and buckling (kept when SplicePlateThicknessSpecified[m]). Clears
/// ClawAnglesOn[m], sets WebPlatesOn[m]. Writes the section "Brace to
/// Gusset Connection" with "Splice Plate" while ReportOn is set, then lays
/// the end out with DrawHSSSplicePlates(m) under SkipDrawHSS. A zero bolt
/// strength, spacing or width gives failing checks, never a division by
/// zero. Leaves ReportOn as it found it and SecondReportFlag cleared.
void DesignHSSSplicePlate(int m);

/// Utilization of brace m's splice plate of thickness t in compression with
/// the moment of its offset from the gusset: axial force and moment
/// interaction over the free length from the HSS end to the first gusset
/// bolt (GussetData[m].BraceGap + BoltEdgeDistance), buckling stress with
/// the plate's own Fy. Returns it in `result` (0 without compression; a plate
/// without strength gives a value far above 1). Writes the section "Splice
/// Plate Buckling" while ReportOn is set; t is only read.
void SplicePlateBuckling(int m, float& result, float& t);

} // namespace brace
