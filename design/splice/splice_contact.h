// The contact surface of the two column ends and the forces the fillers and
// flange splice plates take beyond what bears. Private to design/splice.
#pragma once

#include "design/splice/splice_work.h"

/// The column geometry at the splice, the contact surface without and with
/// the flange fillers of ColSplice (with the filler widths the record holds
/// now), and the bearing strengths, into `work`. Columns without a depth give
/// a surface of nothing (0), never a division by zero.
void SpliceContactSurface(SpliceWork& work);

/// The "Contact Surface" section of the report: the areas and section moduli
/// without and with fillers and the bearing strengths, from `work`.
void SpliceContactSurfaceLines(const SpliceWork& work);

/// The governing filler and splice plate forces of the four load cases
/// (concentric compression, concentric tension, tension plus moment,
/// compression plus moment) from the surface in `work`, raised for special
/// moment frames. The one routine of the sizing and the report: while the
/// report is on it writes the "Design Forces" section and the maxima, so what
/// is designed and what is reported cannot part. A surface of nothing takes
/// no force from any case.
void SpliceDesignForces(SpliceWork& work);
