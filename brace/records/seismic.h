// The brace joint's seismic choices: seismic design or not, the response
// modification factor and the bracing type, which decide how a brace's
// required forces are found and which holes its bolts may take.
#pragma once

#include <cstdint>

namespace brace {

// Flags are 16-bit, -1 set and 0 clear; all start clear.
extern int16_t SeismicDesign;      ///< seismic design on
extern int16_t RGreaterThan3;      ///< "R > 3" chosen, else R <= 3
extern int16_t OCBFSelected;       ///< ordinary concentrically braced frame
extern int16_t SCBFSelected;       ///< special concentrically braced frame
extern int16_t EBFSelected;        ///< eccentrically braced frame (no calculation)
extern int16_t SeismicStateAtMenu; ///< SeismicDesign and RGreaterThan3 when the SEISMIC menu opened

/// Clears every flag above; registered with the program's one reset.
void ResetBraceSeismic();

} // namespace brace
