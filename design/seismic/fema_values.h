// The FEMA-350 working values that the set-up and the type routines leave
// for the report and the continuity plate design of the same pass. They keep
// the short names of the prequalification formulas, so they live in their own
// namespace. None of it is saved; the program's reset puts it back to 0.
#pragma once

namespace fema350 {

extern float L;           ///< beam span, centreline to centreline of the columns
extern float sh;          ///< column centreline to the plastic hinge
extern float L1;          ///< between the plastic hinges, L - sh - Shf
extern float Lp_h;        ///< from the concentrated load to the near hinge
extern float Wg;          ///< uniform gravity load (force per length)
extern float Pg;          ///< resultant of the concentrated gravity loads
extern float Cpr;         ///< peak connection strength factor
extern float Ry;          ///< expected yield ratio of the beam
extern float Ze;          ///< plastic modulus at the hinge (reduced for RBS)
extern float Sb;          ///< elastic modulus at the hinge (RBS)
extern float Mpr;         ///< probable plastic moment at the hinge
extern float Vp;          ///< shear at the near hinge
extern float Lpl;         ///< lever arm from the column face to the hinge
extern float Mf;          ///< probable moment at the column face
extern float Cy;          ///< Sb / (Cpr Ze)
extern float Vg;          ///< gravity shear at the column face
extern float PlateLength; ///< flange plate (or tee) length from the column face
extern float PlateWidth;  ///< width of the welded flange plate
extern float pf;          ///< beam flange to the nearest end plate bolt row

/// Every value above back to 0 (registered with the program's reset).
void ResetValues();

} // namespace fema350
