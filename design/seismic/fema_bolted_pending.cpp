#include "design/seismic/fema_types.h"

// The bolted FEMA-350 types come with their own work; until then their
// sides keep what the set-up prepared.
void BoltedUnstiffenedEndPlateConnection() {}
void BoltedStiffenedEndPlateConnection() {}
void BoltedFlangePlateConnection() {}
void DoubleSplitTeeConnection() {}
