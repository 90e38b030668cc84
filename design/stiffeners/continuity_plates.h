// The continuity plates (column stiffeners) opposite the beam flanges.
#pragma once

/// The column flange and web strengths under each beam, the stiffener forces
/// LTFrc, RTFrc, LCFrc, RCFrc and the stiffener flags; in Design mode the
/// stiffeners' width, length and thickness; with ReportOn the column
/// stiffener report and its checks. In an AISC 358 extended end plate
/// joint each side's forces are at least the force its end plate column
/// side leaves the plates (EndPlateContinuityDemand).
void Stiffeners();

/// What the column side of an AISC 358 extended end plate joint leaves its
/// continuity plates, as the end plate design last worked it out: for each
/// side it designed, the part of the flange force the unstiffened column
/// does not carry, Fsu (negative: a surplus). A side not designed counts 0.
struct EndPlateColumnSideDemand {
    bool right = false;
    bool left = false;
    float FsuRight = 0;
    float FsuLeft = 0;
};
extern EndPlateColumnSideDemand EndPlateContinuityDemand;
