#include "drawings/shear/shear_drawings.h"

#include "drawings/shear/clip_angles.h"
#include "drawings/shear/column_splice.h"
#include "drawings/shear/seats.h"
#include "drawings/shear/shear_end_plate.h"
#include "drawings/shear/shear_tee.h"
#include "drawings/shear/single_plate.h"
#include "drawings/shear/single_plate_moment.h"
#include "graphics/draw.h"

void RegisterShearDrawings() {
    RegisterDrawer("DrawClipAngles", DrawClipAngles);
    RegisterDrawer("DrawShearEndPlate", DrawShearEndPlate);
    RegisterDrawer("DrawWebTee", DrawWebTee);
    RegisterDrawer("DrawWebPlate", DrawWebPlate);
    RegisterDrawer("DrawMomToWebShear", DrawMomToWebShear);
    RegisterDrawer("DrawSeat", DrawSeat);
    // The splice drawing has no sides.
    RegisterDrawer("DrawBColumn", [](int16_t view, const std::string&) { DrawBColumn(view); });
    RegisterDrawer("DrawTColumn", [](int16_t view, const std::string&) { DrawTColumn(view); });
    RegisterDrawer("DrawColSplice", [](int16_t view, const std::string&) { DrawColSplice(view); });
}
