#include "design/seismic/fema_values.h"

#include "platform/shell/globals_reset.h"
#include "platform/shell/state_snapshot.h"

#include <initializer_list>

namespace fema350 {

float L = 0;
float sh = 0;
float L1 = 0;
float Lp_h = 0;
float Wg = 0;
float Pg = 0;
float Cpr = 0;
float Ry = 0;
float Ze = 0;
float Sb = 0;
float Mpr = 0;
float Vp = 0;
float Lpl = 0;
float Mf = 0;
float Cy = 0;
float Vg = 0;
float PlateLength = 0;
float PlateWidth = 0;
float pf = 0;

void ResetValues() {
    for (float* v : {&L, &sh, &L1, &Lp_h, &Wg, &Pg, &Cpr, &Ry, &Ze, &Sb, &Mpr, &Vp, &Lpl, &Mf, &Cy,
                     &Vg, &PlateLength, &PlateWidth, &pf})
        *v = 0;
}

} // namespace fema350

namespace {

const bool kFemaValuesResetRegistered = platform::RegisterGlobalsReset(&fema350::ResetValues);
using namespace fema350;
const bool kFemaValuesSnapshotRegistered =
    platform::RegisterSnapshotState(L, sh, L1, Lp_h, Wg, Pg, Cpr, Ry, Ze, Sb, Mpr, Vp, Lpl, Mf, Cy,
                                    Vg, PlateLength, PlateWidth, pf);

} // namespace
