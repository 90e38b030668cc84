// The seismic beam web to column weld.
#pragma once

#include <functional>

/// Places the seismic beam-web-to-column weld symbol of each active side
/// whose shear carrier is not a single plate. The symbol is drawn, so its
/// body lives with the moment drawings, which install it in the hook below
/// at program start; until then, and in a program or test built without
/// them, the call does nothing.
void BeamWebToColumnWeld();

/// The drawing behind BeamWebToColumnWeld. The globals reset leaves it as it
/// is.
extern std::function<void()> BeamWebToColumnWeldHook;
