// Private to brace/interfaces: the terms of a single plate that both its
// sizing and its report section work out.
#pragma once

#include <string>

namespace brace {

/// The forces, thicknesses and geometry of member m's single plate.
struct SinglePlateTerms {
    float Ht = 0, Hc = 0, V = 0, M = 0;
    float H = 0;         // Max(Ht, Hc)
    float Rt = 0, R = 0; // tension-case and governing resultants
    float A = 0, B = 0;  // sine and cosine of the tension case's load angle; 0, 0 unloaded
    float ts = 0;        // column element the plate is welded to
    float tp = 0;        // gusset or beam web thickness
    float s = 0;         // setback
    float a = 0;         // column face to the first bolt line
};

/// Forces, ts, tp, s and a of member m for the forces given.
SinglePlateTerms SinglePlateTermsOf(int m, float Ht, float Hc, float V, float M);

/// The setback of member m: BeamEndSetback for a beam, the gusset's ColumnSetback.
float& SinglePlateSetback(int m);

/// Net moment of inertia per unit thickness of a plate of length L with Nv
/// holes of height dv, the end ones Lv from the edges, sv apart.
float SinglePlateNetInertia(float L, float Nv, float dv, float Lv, float sv);

/// Weld force per unit length at the peak (6 M / L^2) and on average (3 M / L^2).
void SinglePlateWeldForces(float H, float M, float V, float L, float& fr, float& fravg);

/// The smallest plate thickness a length L of yield strength Fy needs
/// (L Fy^0.5 / 418 with Fy in ksi, whatever the units).
float SinglePlateMinimumThickness(float L, float Fy);

/// The thickness the bending at the bolt line needs: lap moment Mw, moment
/// Mb, axial force H over the net length Ln and the net section modulus S
/// per unit thickness. The lap term is taken per inch of plate, so that a
/// metric plate needs what its US twin needs.
float SinglePlateBendingThickness(float Mw, float Mb, float H, float Ln, float S, float Fy);

/// Gross section yielding of the plate under the tension case (A, B as in
/// the terms), with its formula lines when `print` and ReportOn are set.
/// Pure shear (A = 0) yields at 0.6 PhiV Fy, the shear yielding factor.
float SinglePlateYielding(float A, float B, float Ag, float Fy, bool print);

/// x divided by y, 0 where y is 0 or the quotient is not finite.
float SinglePlateRatio(float x, float y);

} // namespace brace
