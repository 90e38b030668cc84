// What the two designers of plates between the flanges of a column web
// share: the compression sizing of a plate strip, the limiting slenderness
// of its outstanding part, whether both sides have a beam, and the report
// lines both write alike. Private to design/moment.
#pragma once

#include <string>

/// The first of t0, t0 + step, t0 + 2 step ... (step 1/16 in., 2 mm) whose
/// compression strength FiOmega0_9N Fcr width t reaches F (within the
/// kernel's float allowance, Meets), Fcr = BucklingStress(kl / t, Fy): kl is
/// the strip's K L 12^0.5, so kl / t is its slenderness. The search gives up
/// 4 in. (100 mm) past t0 and keeps that last trial, so a strip without
/// width or yield stress ends there and its report shows it failing.
/// BucklingStress writes its lines if ReportOn is set: call it silently.
float CompressionThickness(float t0, float kl, float Fy, float width, float F);

/// 0.56 (E / Fy)^0.5, the limiting width-to-thickness ratio of an
/// outstanding plate of yield stress Fy; 0 for a plate without yield stress,
/// so that its check fails instead of dividing by it.
float PlateSlendernessLimit(float Fy);

/// True when RBeam and LBeam both name a section (neither empty nor "None").
bool BeamsOnBothSides();

/// PhiSymbol without its trailing blanks, as formula lines begin.
std::string PhiText();

/// The minimum fillet line: "wmin = " wmin " <_ " w, the length unit and
/// "  (OK)", or " >> " and "  (NG)" when the weld is below the minimum.
std::string MinimumWeldLine(float wmin, float w);

/// A fillet on each face of the plate, of size w and length L: writes the
/// line PHI "Rn = " FiOmega0_75 " * 0.8484*Fexx*w*Lw = " with its numbers and
/// returns FiOmega0_75N 0.8484 Fexx w L.
float FilletPairLine(float w, float L);

/// A CJP weld of the plate to the column web taken as yielding of the
/// plate's thickness t over L: writes PHI "Rn = " factor "  *Fy*tp*Lw = "
/// with its numbers and returns factorN Fy t L.
float WebYieldLine(float factorN, const std::string& factor, float Fy, float t, float L);

/// The "Column Flange Shear at Welds" lines of the plate's welds of length L
/// to the column flanges, against the weld force Fs: the flanges' shear
/// yielding over two planes (one when BeamNearTopOfColumn), and with
/// withRupture a "3Yielding:" label before it and their shear rupture after.
void ColumnFlangeShearAtWelds(float L, float Fs, bool withRupture);
