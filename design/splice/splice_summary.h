// The opening sections of the column splice report. Private to design/splice.
#pragma once

#include "design/splice/splice_work.h"

/// The parts of the splice: bolts and holes where a side is bolted, the
/// fillers that have a thickness, the splice plates, butt plate or channels.
/// The sizes as typed or sized, unrounded.
void SplicePartsSummary();

/// The parts summary and, for the two flange plate kinds, the contact
/// surface and the design forces, which come back in `work` (every force 0
/// for the other kinds). The surface values of `work` are the sizing's.
void ColumnSpliceCapacityPart1(SpliceWork& work);
