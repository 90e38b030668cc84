// The local checks of the walls of an HSS column under a concentrated force
// on one face: side wall crippling, yielding and buckling, each with its
// report lines and verdict. Private to design/moment.
#pragma once

/// Crippling of the side walls under the compressive force R (force units)
/// delivered over the bearing length N: FiOmega0_75N x 1.6 t^2 (1 + 3 N / H)
/// (E Fy)^0.5 Qf with t, Fy of Column, H the side wall depth less 3 t and Qf
/// from the column's axial load and Beam.M (HssStressFactor). Column.Sx is
/// not changed. Writes its lines and verdict while ReportOn is set.
void HSS_Side_Wall_Cripling(float R, float N);

/// Yielding of the side walls under the force H normal to the wall and V
/// along it (the resultant with 1.73 V when V is not 0), delivered by a plate
/// of thickness tf over the length N, with L the length available along the
/// wall: 2 FiOmega1N Fy t Min(5 k + N, L), k = 1.5 t + tf. Writes its lines
/// and verdict while ReportOn is set.
void HSS_Side_Wall_Yielding(float H, float V, float N, float tf, float L);

/// Buckling of the side walls under R: FiOmega0_9N x 48 t^3 (E Fy)^0.5 / Hf x
/// Qf, Hf the side wall depth less 3 t. Writes its lines and verdict while
/// ReportOn is set.
void HSS_Side_Wall_Buckling(float R);

/// What the column's stresses leave of the wall strength: U = |P / (A Fc) +
/// M / (Sc Fc)| with the column's P and A, the beam's M, Fc = Fy (0.6 Fy in
/// ASD) and Sc the elastic section modulus of the tube about the axis of the
/// beams; Qf = Min(1.3 - 0.4 U / ratio, 1), ratio the beam flange width over
/// the face width (Qf 0 when there is no ratio).
struct HssStressFactor {
    float U = 0, Qf = 0, Sc = 0, Fc = 0, ratio = 0;
};
HssStressFactor WallStressFactor();
