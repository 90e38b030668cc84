// The single plate (shear tab) welded to the column and bolted to a side
// beam's web or a brace's gusset: its bolt group, thickness, weld and report.
#pragma once

namespace brace {

/// Sizes member m's single plate (m 1, 2 a side beam, 3..6 a brace's gusset)
/// for the horizontal forces Ht (tension case) and Hc (compression case), the
/// vertical force V and the moment M at the column face (kips, kip-in. or N,
/// N-mm; magnitudes). For a beam M is replaced by the moment of the side's
/// transfer force about the bolt group. Writes SinglePlates[m] (Width,
/// Length, and unless typed Thickness, WeldSize, BoltLines, BoltRows; a
/// beam's first bolt distance), SinglePlateBolts[m], ConnectionBolts[m]
/// (Rows := bolts per line), the setback (BeamEndSetback or the gusset's
/// ColumnSetback, never lowered), WeldedToColumn[m] := 0 and two GeomPointY
/// entries. ReportOn is cleared while sizing; when it was set the plate's
/// report section is written with the final sizes.
void DesignSinglePlate(int m, float Ht, float Hc, float V, float& M);

/// The report section of member m's single plate for the sized records and
/// the forces as DesignSinglePlate leaves them; changes no size. Written
/// only while ReportOn is set.
void SinglePlateReport(int m, float Ht, float Hc, float V, float M);

} // namespace brace
