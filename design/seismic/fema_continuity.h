// The FEMA-350 continuity and doubler plates of the column.
#pragma once

/// In FEMA-350 mode, after both beams' connections: with a story height
/// (Fema.H) decides and sizes the continuity plates (ColumnStiffeners) and
/// the panel zone doubler plates (DoublerPlate, with
/// DoublerOffsetRight/Left), both of Fema.PlateMaterial; writes dmRight and
/// dmLeft, and for a joint with one beam replaces Beam and Fema by that
/// side's records. While ReportOn is set it writes the "Column Panel Zone"
/// section and sizes both again as it prints them. A check whose numbers
/// cannot be computed keeps its record and shows them (NG).
void ContinuityAndDoublerPlates();

/// Whether the doubler plates' weld to the column flanges is a CJP groove
/// weld: the fillet their shear asks (DoublerPlate.FlangeWeld) is larger
/// than a fillet along the plate's edge may be, t - 1/16 in. (t below 1/4 in.).
bool DoublerWeldIsGroove();
