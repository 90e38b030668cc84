// Limit states of the connecting elements the shear and moment designers
// share: gross and net shear, block shear, the beam-web block shear of welded
// angles and tees, tear-out under the beam's axial force, the buckling stress
// of a plate strip and the minimum thickness against lateral plate buckling.
#pragma once

#include <string_view>

/// Shear yielding of the gross area A: FiOmega1N x 0.6 Fy A (force units).
/// length, t and spare are what the callers pass along; they are not read.
/// Writes its lines while ReportOn is set.
float GrossShearStrength(float length, float t, float Fy, float A, float spare = 0);

/// Shear rupture of the net area Anv: FiOmega0_75N x 0.6 Fu Anv. length, t
/// and spare are not read. Writes its lines while ReportOn is set.
float NetShearStrength(float length, float t, float Fu, float Anv, float spare = 0);

/// Block shear FiOmega0_75N x Min(0.6 Fu Anv + Ubs Fu Ant, 0.6 Fy Agv + Ubs Fu Ant).
/// With t not 0 the three lengths Lnv, Lnt, Lgv are multiplied by t; with
/// t = 0 they are the areas themselves. Ru > 0 is the force checked against
/// (a verdict line is written); Ru <= 0 writes no verdict. Ubs is set to 1 on
/// return in every case. Writes its lines while ReportOn is set.
float BlockShearNew(float Fu, float Lnv, float& Ubs, float Lnt, float Lgv, float Fy, float t,
                    float Ru);

/// Shear strength of the beam web at a welded clip angle (part "ClipAngle",
/// ClipAngle) or shear tee ("WebTee", WebTee): the least of block shear around
/// the weld (a top-coped beam; net-area shear otherwise), gross shear yielding
/// and net shear rupture of the web between the copes. Reads Beam and the
/// part's drawn CentreLevel with Beam.Layout2. Writes the section's lines and
/// the verdict against Beam.V while ReportOn is set.
void BlockShearForWelded(float& strength, std::string_view part);

/// Tear-out (check "TearOut") or block shear ("BlockShear") of a bolted part
/// ("Beam", "Angle", "WebTee", "Single Plate") pulled by the beam's axial
/// force, with nv bolt rows, nh bolt lines, vertical spacing sv and horizontal
/// spacing sh. Stores the part's Fu and Fy into CurrentFu and CurrentFy.
/// "TearOut" of a "Beam" not coped at both flanges, and any other check word,
/// give 0. Writes its lines and verdict while ReportOn is set.
float BeamWebTearout(float nv, float nh, float sv, float sh, std::string_view part,
                     std::string_view check);

/// Critical compression stress Fcr of a plate strip of slenderness kL/r
/// (Fy for kL/r <= 25). Writes its lines while ReportOn is set.
float BucklingStress(float kLr, float Fy);

/// Minimum thickness of a single plate or tee stem of depth ho against
/// lateral buckling with the free length c, never below 1/4 in. (6 mm).
/// Writes its lines while ReportOn is set.
float LateralPlateBuckling(float c, float ho, float Fy);

/// Plate buckling coefficient K for the ratio 2c/ho (0.425 above 3 and for a
/// plate without depth).
float K_Factor(float c, float ho);
