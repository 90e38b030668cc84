// Values the drawing leaves behind for the next design run: the flare-bevel
// mark of the last weld symbol drawn.
#pragma once

#include <cstdint>

/// -1 when the last weld symbol the drawing started was a flare-bevel-groove
/// weld, else 0. The weld-symbol routine of the drawing sets it for every
/// symbol; OslWeld reads it to choose its support-weld factor. 0 until the
/// joint has been drawn.
extern int16_t LastWeldSymbolFlare;

/// Puts the drawing flags above back to their start state (0).
void ResetDrawingFlags();
