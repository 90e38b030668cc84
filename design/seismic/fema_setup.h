// The FEMA-350 set-up: the main window's "FEMA-350 Connections" frame made
// into the design data of the active side, its type routine run, the beam's
// design moment and shear derived, and every record copied to the side.
#pragma once

#include <string>

/// Reads the frame (the type, framing, span and loads, plate grade,
/// electrode, bolt texts and beam parameters), RightSideActive and
/// LeftSideActive, the members and the FEMA bolt records; fills Fema, the
/// working beam and attachments, runs the type routine and copies it all to
/// the active side's records.
void SetFEMA350_Variables();

/// The least edge distance the FEMA-350 frame gives a bolt of diameter d,
/// to the plate's edges and the beam's end: the sheared edge minimum, in
/// quarter inches (whole millimetres).
float FemaBoltLeastEdge(float d);

/// The framing a FEMA-350 design takes, which its frame shows: the one
/// chosen, or a special frame when none or an intermediate one is.
std::string FemaFramingTaken();
