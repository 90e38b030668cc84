#include "design/moment/flange_plates_joint.h"

#include "kernel/globals.h"
#include "kernel/helpers.h"
#include "platform/shell/globals_reset.h"
#include "platform/shell/state_snapshot.h"
#include "records/connection_globals.h"
#include "records/globals.h"
#include "records/main_selections.h"

#include <cmath>

float HssTopBeamWeldLength = 0;
float HssBotBeamWeldLength = 0;

void ResetFlangePlateGlobals() {
    HssTopBeamWeldLength = 0;
    HssBotBeamWeldLength = 0;
}

namespace {

const bool kResetFlangePlateGlobalsRegistered =
    platform::RegisterGlobalsReset(&ResetFlangePlateGlobals);
const bool kFlangePlatesJointSnapshotRegistered =
    platform::RegisterSnapshotState(HssTopBeamWeldLength, HssBotBeamWeldLength);

} // namespace

FlangePlateJoint FlangePlateJointOf() {
    FlangePlateJoint j;
    const float bending = Quotient(std::fabs(Beam.M), Beam.d);
    j.Ff = FemaMode ? bending : std::fabs(Beam.p) / 2 + bending;
    if (ConnectionTypeCode == kBeamToColumnFlange || ConnectionTypeCode == kBeamToHssColumn) {
        j.tc = Column.tf;
        j.Fyc = Column.Fy;
    }
    return j;
}

bool OnHssColumn() {
    return ConnectionTypeCode == kBeamToHssColumn;
}

float HssAcross() {
    return Column.HSSWideFace ? Column.d : Column.BF;
}

float HssSide() {
    return Column.HSSWideFace ? Column.BF : Column.d;
}

int16_t FlangePlateBeamsOnHss() {
    const bool both = HasSection(RBeam) && HasSection(LBeam) &&
                      RBeam.MomentKind == "Flange Plates" && LBeam.MomentKind == "Flange Plates";
    return both ? 2 : 1;
}

bool NearColumnTop() {
    return BeamNearTopOfColumn && TopOfColumnDistance <= 0.75f * BirInchN;
}

float HssPlateTaper(float Ws, float b) {
    return (Column.BF + 2 * Ws - b) / 2 / 0.57735f + Ws;
}
