// The elastic weld group of a web splice plate, channel or filler on a column
// web, and a small solver for the flange forces of an I-section under
// compression and bending. Private to design/splice.
#pragma once

#include <string_view>

/// The fillet weld group of one web splice element, treated as lines: two
/// vertical welds kL long, L apart, and for shape "C" a horizontal weld of L
/// joining their far ends (any other shape text: the two vertical welds
/// alone). V is the horizontal force on the element acting e from the near
/// ends of the vertical welds, P the vertical force, w the leg size; Fexx is
/// read. Arithmetic in double precision.
/// Mode 0: the vertical weld length that holds, trying L first and half an
/// inch (13 mm) more each pass; a group that no length holds (no weld size, no
/// electrode) keeps the last of 200 trials. kL is not read.
/// Mode 1: writes the check lines while ReportOn is set and returns 0.
/// V and P both 0: 0 at once in either mode, nothing written.
double WeldLengthForShear(int mode, double kL, double L, double w, double V, double P, double e,
                          std::string_view shape);

/// Flange force F of an I-section (flange tf x bf, web tw, depth d) under the
/// axial compression P and the moment M, and the tension T that a flange
/// element tt thick takes once part of the section lifts off. A section
/// without area or depth gives F = P + M / d and T = M / d where d is not 0,
/// else 0 and 0.
void SolveCombinedStress(float tf, float bf, float tw, float d, float tt, float P, float M,
                         float& F, float& T);
