#include "kernel/design_sides.h"

int16_t RightSideActive = 0;
int16_t LeftSideActive = 0;

void ResetDesignSides() {
    RightSideActive = 0;
    LeftSideActive = 0;
}
