#include "design/seismic/beam_web_weld.h"

std::function<void()> BeamWebToColumnWeldHook;

void BeamWebToColumnWeld() {
    if (BeamWebToColumnWeldHook) BeamWebToColumnWeldHook();
}
