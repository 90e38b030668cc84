#include "design/seismic/end_plate_side.h"

#include "design/seismic/seismic_globals.h"
#include "kernel/bolt_box_text.h"
#include "kernel/bolt_rules.h"
#include "kernel/design_sides.h"
#include "kernel/edges_spacing.h"
#include "records/connection_globals.h"
#include "records/main_selections.h"

SeismicEndPlateSide RightEndPlateSide() {
    return {true,
            RBeam,
            REndPlate,
            REndPlateBolts,
            RClearSpan,
            RGravityLoad,
            RGravityLoadDistance,
            RTopOfColumnDistance,
            RSh,
            RVu,
            RMf,
            RVgr,
            RStiffenerHst358,
            RStiffenerLst358,
            RStiffenerTs358,
            RightSideActive,
            RMomentType,
            10,
            11};
}

SeismicEndPlateSide LeftEndPlateSide() {
    return {false,
            LBeam,
            LEndPlate,
            LEndPlateBolts,
            LClearSpan,
            LGravityLoad,
            LGravityLoadDistance,
            LTopOfColumnDistance,
            LSh,
            LVu,
            LMf,
            LVgr,
            LStiffenerHst358,
            LStiffenerLst358,
            LStiffenerTs358,
            LeftSideActive,
            LMomentType,
            5,
            6};
}

void SetEndPlateBoltDiameter(BoltData& bolts, float db) {
    if (db == bolts.Diameter) return;
    const BoltData keep = CurrentBolt;
    CurrentBolt = bolts;
    CurrentBolt.Diameter = db;
    CurrentBolt.BoltStrength = BoltFv() * BoltArea(db);
    BoltHoleSize();
    // The plate's edge beyond the bolts is that of the bolts it now has:
    // the stiffener height, the yield lines and the plate length all take
    // it, and an edge kept from a smaller bolt would fall short of it.
    CurrentBolt.EdgeLong = ShearedEdge(db);
    bolts = CurrentBolt;
    CurrentBolt = keep;
}

std::string EndPlateSideBoltText(const SeismicEndPlateSide& side) {
    const BoltData keep = CurrentBolt;
    CurrentBolt = side.bolts;
    const std::string text = BoltBoxText() + BoltClassText();
    CurrentBolt = keep;
    return side.right ? text : " " + text;
}
