#include "design/seismic/seismic_end_plate.h"

// The per-side end plate reports come with their own work; the design calls
// them where they belong.
void SeismicEndPlateReport_Right() {}
void SeismicEndPlateReport_Left() {}
