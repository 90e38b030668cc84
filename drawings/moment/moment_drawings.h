// The moment connection drawers under the routine names the redraw calls.
#pragma once

/// Registers the moment drawers with the graphics core's drawer registry and
/// installs the seismic beam-web weld symbol behind BeamWebToColumnWeld;
/// called once at program start (and by tests after the registry is reset).
void RegisterMomentDrawings();
