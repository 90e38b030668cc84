// The fabricated tee that joins a brace's gusset or a side beam to the
// column face: two plates, the flange welded to the face and the stem bolted
// to the gusset or beam web.
#pragma once

namespace brace {

/// Sizes and reports member m's (1, 2 beams; 3..6 braces) "Fabricated Tee"
/// for the horizontal forces H1 (tension case) and H2 (compression case),
/// the vertical force V and the moment M at the column face (magnitudes;
/// kips or N, kip-in. or N-mm); H = Max(H1, H2). Writes FabricatedTees[m]
/// (every field not typed), TeeFlangeNarrow[m], TeeWiderThanColumnFace[m],
/// TeeBolts[m], ConnectionBolts[m], the setback (GussetData[m].ColumnSetback
/// or BeamEndSetback[m], only raised), WeldedToColumn[m] := 0 and the two
/// geometry points 81 + 8 (m - 1) and 84 + 8 (m - 1). Sizes silently; writes
/// the tee's report section when ReportOn is set on entry, ReportOn being the
/// same on return. Members outside 1..6 do nothing.
void DesignFabricatedTee(int m, float H1, float H2, float V, float M);

} // namespace brace
