// The column side of a joint: flange forces, panel zone, stiffeners and
// their welds, or the HSS side walls, or the FEMA-350 continuity plates. Private to design.
#pragma once

#include "records/member.h"

/// Designs the column side for the beams just designed (ColumnLine is set
/// where its report begins). A beam-to-column-flange joint with a moment on
/// either beam runs the flange forces, doubler plates, stiffeners and welds;
/// a FEMA-350 joint with a column runs its continuity and doubler plates;
/// any other joint clears the stiffener and doubler results and, for an HSS
/// column with a moment carrier, checks the side walls.
void DesignColumnSide();

/// Flange plates on both sides of an HSS column, both with a moment, take
/// the thicker top plate on both sides and the thicker bottom plate.
void MatchHssFlangePlates();
