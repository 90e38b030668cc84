#include "drawings/moment/seismic_web_weld.h"

#include "design/shear/single_plate_moment.h"
#include "drawings/shear/drawer_frame.h"
#include "graphics/graphics_globals.h"
#include "graphics/weld_symbols.h"
#include "kernel/design_sides.h"
#include "kernel/globals.h"
#include "kernel/helpers.h"
#include "kernel/number_text.h"
#include "records/connection_globals.h"
#include "records/globals.h"

namespace {

bool WebWeldBeamPresent(const MemberData& beam) {
    return beam.Name != "None" && !beam.Name.empty();
}

bool AnySeismicEndPlate() {
    return PQ358FourE || PQ358FourES || PQ358EightES;
}

/// Whether one side draws its symbol.
bool WebWeldSideQualifies(const MemberData& beam, int16_t active) {
    if (!WebWeldBeamPresent(beam) || !active) return false;
    const bool rbs = SeismicMode && RGreaterThan3 && PQ358RBS && FramingSMF;
    const bool endPlate = RGreaterThan3 && AnySeismicEndPlate();
    return rbs || endPlate;
}

void DrawWebWeldSide(bool right) {
    const MemberData& beam = right ? RBeam : LBeam;
    // The weld runs between the access holes, which start the same distance
    // below the flanges as the protected zone of a single plate's bolts (19
    // and 10 mm in metric units, not the inch numbers).
    const float hole = RbsFirstBoltLevel(beam.d, beam.tf, 0).a;
    const float L = ConvertInteger(beam.d - 2 * (beam.tf + hole) - TwoInchN, 4);
    const int16_t id = right ? 11 : 1;
    const float dir = right ? 1.0f : -1.0f;
    const float u = TextUnitHeight, d = beam.d;
    WeldPoints w;
    const float x1 = MemberElevX(beam), y1 = MemberElevY(beam);
    w.x = {x1, x1 + dir * d, x1 + dir * d, x1 + 2 * dir * d};
    w.y = {y1, y1 - d - u, y1 - d - u, y1 - d - u};
    StoreWeldPoints(id, w);
    WeldSymbolID = id;
    WeldTailHasLength = -1;
    const std::string& momentType = right ? RMomentType : LMomentType;
    const float field = momentType == "End Plate" ? 0.0f : -1.0f;
    weldsymbol(id, 0, -1, -1, -1, 0, 0, field, f_(L));
}

} // namespace

void DrawSeismicBeamWebWeld() {
    if (WebWeldBeamPresent(RBeam) && RightSideActive && RBeam.ShearKind == "Single Plate") return;
    if (WebWeldSideQualifies(RBeam, RightSideActive)) DrawWebWeldSide(true);
    if (WebWeldSideQualifies(LBeam, LeftSideActive) && LBeam.ShearKind != "Single Plate")
        DrawWebWeldSide(false);
}
