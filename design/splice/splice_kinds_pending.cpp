#include "design/splice/splice_work.h"

// The kind sizings and their report sections come with their own work; the
// splice run already calls them where they belong.

void SizeFlangePlates(SpliceWork&) {}

bool SizeWebSplice(SpliceWork&) {
    return false;
}

void SizeButtPlate(SpliceWork&) {}

void FlangeConnectionChecks(bool, const SpliceWork&, bool) {}

void WebPlateCapacity(SpliceWebConnection, float) {}

void ButtPlateCapacity() {}

void ColumnSpliceCapacityDirectlyWelded(const SpliceWork&) {}
