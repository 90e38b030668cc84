// The beam web and seat checks of a seated connection: the bearing length the
// beam needs on its seat (web local yielding and crippling), the bending and
// shear of an unstiffened seat angle's outstanding leg, and the pair of
// vertical welds of a stiffened seat. Private to design/shear.
#pragma once

/// Bearing length, web and seat angle strengths of Beam on its seat (Seat,
/// SeatKind), in both modes. N (in. or mm) is the bearing length the beam
/// web needs for Beam.V: at least the beam's k_Design and raised until web
/// yielding and crippling reach the shear. For the unstiffened kinds ("Bolted
/// Seat", "Welded Seat") it also gives, for a seat angle of length L and
/// thickness t, the least of web yielding, web crippling, angle shear
/// yielding and (when the bearing reaches past the leg's critical section,
/// t + 3/8 in. from the heel, with the beam end 1/4 in. beyond the setback)
/// angle bending in R, and a thickness treq that no angle whose R reaches
/// the shear fails; ka, the angle's k distance, only places the callers'
/// bolts and does not enter the strengths. For the stiffened kinds R and
/// treq are left alone. While ReportOn is set it writes the "Check Beam Web"
/// block with every strength against Beam.V, from the N it returns. L is
/// not changed.
void SeatedBeamNewCalc(float& L, float ka, float t, float& treq, float& N, float& R);

/// The two vertical fillet welds of length L under a seat of outstanding
/// width W with the reaction at (W - setback) / 2 + setback (Beam.EndOffset).
/// Pu > 0: the weld size that carries Pu, rounded up to 1/16 in. (whole mm);
/// otherwise the strength of welds of size Seat.SupportWeld, unrounded.
/// Writes its eccentricity and weld lines while ReportOn is set.
float SeatWeld(float Pu, float W, float L);
