// The page binders that the seismic designs reach through their hooks.
#pragma once

/// Installs the single plate, column and moment end plate page binders
/// into the seismic designs' hooks (design/seismic/seismic_outside_calls.h).
void InstallSeismicBinderHooks();
