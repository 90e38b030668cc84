// The support wall under a stiffened seat: the yield-line factor of an HSS
// face or a column web for the stiffener's line load, the reduced HSS wall
// strength factor, and the "Column Check" report block of an HSS column. Private to design/shear.
#pragma once

/// Yield-line factor k of the wall under the stiffener (length
/// Seat.StiffenerLength): on an HSS column (HssColumn) the loaded face of
/// width B (Column.d when Column.HSSWideFace, else Column.BF), otherwise the
/// column web between its fillets (Column.T) under a seat plate of length
/// Seat.SeatPlateLength. A wall the formula has no value for (a root of a
/// negative number, a zero divisor) or a factor that is not positive gives
/// 0, so that its strength reads as failing. With `report` (HSS only, while
/// ReportOn is set) writes the factor's lines.
float yieldlinefactor(bool report);

/// Reduced strength factor of an HSS wall of face width B under a stiffener
/// of length L, in force per length (kips/in. or N/mm), from the table of
/// widths 12 to 32 in. and lengths 6 to 14 in.; divided by 1.5 in ASD. B and
/// L are in the current length unit and are looked up in inches to 0.01 in.
/// An exact length gives its row, a length between two rows of the width
/// the straight line between them; any other key gives 0.
float ReducedWSF(float B, float L);

/// Writes the "  Column Check" section of an HSS column under a stiffened
/// seat: the yield-line factor, the wall strength factor (cut to the reduced
/// one where the table has it) and the yield-line strength against Beam.V.
/// Sets FiOmega0_95N and its printed form FiOmega0_95 to 0.95 and "0.95"
/// (LRFD) or 0.6329114 and "1/1.58" (ASD). Writes while ReportOn is set: its
/// callers call it in the report run.
void HSSColumnYieldlineCheck();
