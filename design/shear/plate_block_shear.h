// The block shear of a bolted plate with one vertical line of bolts along
// an edge: its areas and their report lines, as the single plate and each
// half of a shear end plate give them. Private to design/shear.
#pragma once

/// The four areas of the block: net and gross with tension resistance, net
/// and gross with shear resistance.
struct PlateBlockAreas {
    float Ant = 0, Anv = 0, Agt = 0, Agv = 0;
};

/// Computes the block of a plate of length L and thickness t with n bolts in
/// holes dv (vertical) by dh (horizontal), Lv from the bolts to the plate's
/// end and Lh to its side edge, and writes the lines of the four areas, each
/// followed by an empty line (while ReportOn is set).
PlateBlockAreas ReportPlateBlockAreas(float L, float t, float n, float dv, float dh, float Lv,
                                      float Lh);
