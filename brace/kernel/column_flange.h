// The column flange (or web) under a bolted support connection: bolt bearing
// on the column, and flange bending with prying and flange shear under the
// bolt tension.
#pragma once

namespace brace {

/// Bearing of member m's support bolts (ConnectionBolts(m), holes
/// SupportPlyHoles(m)) on a W column (member 0): on the flange when the web
/// is "In Plane", else on the web, where the bolts of the opposite member
/// (1-2, 3-5, 4-6) share the holes and their forces add. The bolt force is
/// ConnectorVerticalForce over 2 n. Writes nothing when the clip angles are
/// "No Conn. to Col." (position 4); report lines only, while ReportOn is set.
void ColumnBoltBearing(int m);

/// Flange bending with prying, as the flange thickness the bolt tension
/// needs, and flange shear, for member m's bolted connection on an "In
/// Plane" W column: H' = (ConnectorTension + 3 M / L) / 2 (M the gusset's
/// column moment, 0 for a beam); the tensile strength per bolt from
/// BoltsForShearAndTension (its lines are written in between). Writes
/// nothing when ReportOn is clear or H' is 0.
void ColumnFlangeBendingAndShear(int m);

/// The flange thickness that bending with prying needs under member m's
/// support bolts at their present rows, as ColumnFlangeBendingAndShear
/// checks it, silently; 0 where nothing pulls on the flange or the bolt
/// line leaves no lever arm.
float ColumnFlangeThicknessForBending(int m);

/// ColumnFlangeThicknessForBending(m) for clip angles tried at `rows` rows
/// of length `length` with the outstanding leg `oslLeg`; the records are as
/// they were on return.
float ClipAngleFlangeThicknessAt(int m, int rows, float length, float oslLeg);

} // namespace brace
