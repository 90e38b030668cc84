// What the sizing of flange angles and their report share. For the two
// files of the flange angle design only. Private to design/moment.
#pragma once

namespace flange_angles {

/// The name a search that found no angle leaves in the record.
inline constexpr const char* kNoAngleName = "\?\?!!";

/// The flange force of each angle: |P|/2 + |M|/d of Beam (0 for the moment
/// of a beam without depth).
float FlangeForce();

/// Whether AngleIndex names a row of Angles.
bool HasAngle(int idx);

/// Tension of the outstanding leg of a welded support side, with the leg
/// bending between the weld and the heel: 0.125 t^2 L Fy / (leg - t); 0 for
/// a leg not longer than its thickness.
float WeldedLegTension(float t, float L, float Fy, float leg);

/// Strength of the support-side fillet welds along Lw: 0.2121 Fexx w Lw, the
/// same number for both methods.
float SupportWeldStrength(float w, float Lw);

/// The least gage from the heel of an angle leg of thickness t and fillet
/// k that leaves a bolt of diameter d room to be tightened: max(t + d +
/// 1/2 in., d + k).
float LeastAngleGage(float t, float d, float k);

/// The report section of the flange angles of the working beam (ReportOn set).
void ReportFlangeAngles();

} // namespace flange_angles
