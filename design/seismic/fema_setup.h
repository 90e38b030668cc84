// The FEMA-350 set-up: the main window's "FEMA-350 Connections" frame made
// into the design data of the active side, its type routine run, the beam's
// design moment and shear derived, and every record copied to the side.
#pragma once

/// Reads the frame (the type, framing, span and loads, plate grade,
/// electrode, bolt texts and beam parameters), RightSideActive and
/// LeftSideActive, the members and the FEMA bolt records; fills Fema, the
/// working beam and attachments, runs the type routine and copies it all to
/// the active side's records.
void SetFEMA350_Variables();
