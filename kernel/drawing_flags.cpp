#include "kernel/drawing_flags.h"

int16_t LastWeldSymbolFlare = 0;

void ResetDrawingFlags() {
    LastWeldSymbolFlare = 0;
}
