// The shear connection drawers under the routine names the redraw calls.
#pragma once

/// Registers the shear connection drawers and the column splice's
/// (DrawBColumn, DrawTColumn, DrawColSplice) with the
/// graphics core's drawer registry; called once at program start (and by
/// tests after the registry is reset).
void RegisterShearDrawings();
