// The seismic flange forces of the splice and the shear its web splice is
// designed for. Private to design/splice.
#pragma once

/// SeismicSpliceForce, half the expected yield force of the smaller column
/// flange, and SmfSpliceFlangeForce, the flange force that develops the
/// weaker column's flexural strength (0 without special moment framing).
/// Without seismic loading both keep what they held.
void SpliceSeismicForces();

/// ColSplice.DesignShear: the column shear, less a third of the least
/// compression unless the web splice takes the whole shear (never below 0);
/// the typed required shear of a special moment frame.
void SpliceWebDesignShear();
