// What the design driver keeps of the side it is designing, for the
// designers to read: the side's name and label, the web depth the shear
// connection may take, the report lines where each part begins and which
// sides have had a single plate designed. The driver writes them; they live
// here so that no designer depends on the driver.
#pragma once

#include <cstdint>
#include <string>

/// "Right" or "Left": the side being designed.
extern std::string SideName;
/// "Right Side Beam" or "Left Side Beam": the side's title in the report.
extern std::string SideBeamLabel;

/// The web depth the shear connection may occupy and its half (in. or mm),
/// set by the shear dispatcher and passed by reference to the shear
/// designers, which may change them. Also called ShearConnMaxLength and
/// ShearConnMinLength.
extern float AvailableWebDepth;
extern float HalfWebDepth;

/// ReportLineCount where the right beam's moment and shear parts, the left
/// beam's and the column part of the report begin; parts not written keep
/// their value.
extern float RBeamMomentLine;
extern float RBeamShearLine;
extern float LBeamMomentLine;
extern float LBeamShearLine;
extern float ColumnLine;

/// -1 once a single plate has been designed on that side; never cleared by
/// the design run.
extern int16_t RightShearDesigned;
extern int16_t LeftShearDesigned;

/// The beam flange forces on the column of the latest FlangeForces call
/// (kips or N), the lever arms between each beam's two flange forces (in. or
/// mm) and the expected-yield ratios (set only under high seismic loading).
extern float PufRight;
extern float PufLeft;
extern float dmRight;
extern float dmLeft;
extern float RyRight;
extern float RyLeft;

/// The column splice's seismic flange forces (kips or N): half the expected
/// flange yield force of the smaller column flange, and, for special moment
/// frames, the flange force that develops the weaker column's flexural
/// strength (0 without). Kept between runs; a splice without seismic loading
/// leaves them as they are.
extern float SeismicSpliceForce;
extern float SmfSpliceFlangeForce;

/// Puts every value above back to its start state (empty texts, 0).
void ResetDesignSideState();
