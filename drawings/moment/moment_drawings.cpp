#include "drawings/moment/moment_drawings.h"

#include "design/seismic/beam_web_weld.h"
#include "drawings/moment/flange_angles.h"
#include "drawings/moment/flange_plates.h"
#include "drawings/moment/flange_tees.h"
#include "drawings/moment/moment_end_plate.h"
#include "drawings/moment/moment_to_web.h"
#include "drawings/moment/seismic_web_weld.h"
#include "graphics/draw.h"

void RegisterMomentDrawings() {
    RegisterDrawer("DrawFlangePlates", DrawFlangePlates);
    RegisterDrawer("DrawMomentEndPlate", DrawMomentEndPlate);
    RegisterDrawer("DrawFlangeAngles", DrawFlangeAngles);
    RegisterDrawer("DrawFlangeTees", DrawFlangeTees);
    RegisterDrawer("DrawMomToWebMoment", DrawMomToWebMoment);
    BeamWebToColumnWeldHook = DrawSeismicBeamWebWeld;
}
