// The seismic designs' own working state: the typed-to-held factors of the
// seismic design dialog, the gravity shears the AISC 358 designs take and the
// switch of the end plate prequalification print. None of it is saved in the
// connection file; the program's reset puts it back to its start.
#pragma once

/// Typed-to-held factors of the seismic dialog's span and load boxes: 12 and
/// 1 in US units (feet to inches; kips), 1000 and 1000 in metric units (m to
/// mm; kN to N). 0 until the dialog first sets them.
extern float SpanInputFactor;
extern float LoadInputFactor;
/// The gravity shear of the right and left beam (kips or N), taken by the
/// dialog's "CONTINUE" from RGravityLoad and LGravityLoad.
extern float RVgr;
extern float LVgr;
/// On while a caller wants EndPlatePrequalifiedLimitations to print its
/// checks during a report run; off at start.
extern bool PrintPrequalification;

/// Puts the globals above back to their start (registered with the
/// program's reset).
void ResetSeismicGlobals();
