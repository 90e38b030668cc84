// Report lines the flange plate designers share: verdicts, the tension,
// compression and weld checks of a plate, and the bolt, hole and block shear
// lines of a plate bolted to a beam flange. Each writes through ReportOut.
// Private to design/moment.
#pragma once

#include "records/bolts.h"
#include "records/member.h"
#include "records/moment_records.h"

#include <string>

/// Ff cut (not rounded) to `decimals` decimals.
float CutTo(float Ff, int decimals);

/// "= " R " >_ " Ff + ForceUnit + " (OK)", or " << " and " (NG)": the force
/// verdict without a blank before the unit (Meets decides).
std::string ForceVerdictNoSpace(float R, float Ff);

/// "= " v " >_ " limit " " + LengthUnit + "  (OK)", or " << " and "  (NG)".
std::string AtLeastLengthLine(float value, float limit);

/// For a Beam without depth or flange width, which no plate can be sized
/// for, the line "Beam d = ..., bf = ...  (NG)"; nothing otherwise.
void ReportBeamWithoutSize();

/// The tension yielding lines from the formula on: phi "Rn = " f9 "  *Fy*b*t",
/// the numbers and the verdict of FiOmega0_9N Fy b t against Ff.
void ReportTensionYielding(float Fy, float b, float t, float Ff);

/// A top plate's tension block from the blank line before "1Top Plate
/// Tension Strength:": yielding, then rupture over 0.85 of the plate, its
/// numbers line joining the factor and Fu with `factorText` (" *0.85*").
void ReportTopPlateTension(const PlateData& p, float Ff, const std::string& factorText);

/// "Plate Thickness = ...     Beam Flange Thickness = ...", "Minimum Weld
/// Size = ...    Maximum Weld Size = ..." and "Weld Size = ... " with "  (OK)"
/// when wmin <= w <= wmax, else "  (NG)".
void ReportPlateWeldSizes(float t, float tf, float wmin, float wmax, float w);

/// The strength of a top plate's welds, across its end b and along both edges
/// Lw long, with the long weld factor beta where it is below 1; returns it.
/// Writes the beta line, the formula, the numbers and the verdict (no blank
/// before the unit).
float ReportTopPlateWeldStrength(float Lw, float b, float w, float Ff);

/// "KL/r = k*L/(t/3.464) = ...", BucklingStress's lines, a blank line and the
/// phi "cPn = " line with the verdict; returns FiOmega0_9N Fcr width t. With
/// `cut`, the strength and Ff are cut to two decimals for the verdict (the
/// strength returned is the cut one).
float ReportCompression(float L, float t, float width, float Fy, float Ff, bool cut);

/// "Bolts on Flange: ...", "Bolt Holes on Plate: ..." and "Bolt Holes on
/// Flange: ..." of a bolted plate on Beam.
void ReportBoltsAndHoles(const PlateData& plate, const BoltData& bolts);

/// "Spacing, s = ... Minimum Spacing = ..." of the plate's bolts on Beam's
/// flange for the force per bolt Ru: the larger spacing the flange and the
/// plate need, also kept in the bolts' SpacingRequired.
void ReportMinimumSpacing(const PlateData& plate, BoltData& bolts, float Ru);

/// The block shear of a bolted plate from its "Agt" line to BlockShearNew's
/// verdict against Ff, with the transverse edge e from the outer line;
/// `blankBeforeStrength`: a blank line before BlockShearNew's lines.
void ReportPlateBlockShear(const PlateData& plate, const BoltData& bolts, float e, float Ff,
                           bool blankBeforeStrength);

/// The block shear of the beam flange at the plate's bolts, from its "Agt"
/// line to BlockShearNew's verdict against Ff (the plate's hole sizes);
/// `trailingBlank`: the number lines end in a blank of their own.
void ReportFlangeBlockShear(const PlateData& plate, const BoltData& bolts, float Ff,
                            bool trailingBlank);
