// The joints of a beam framing into a column web with moment plates that
// the column web moment drawing tests draw.
#pragma once

#include "drawings/moment/moment_to_web.h"
#include "tests/drawings/moment/flange_plate_joints.h"

namespace drawing_test {

/// Section() with the table's k1 as well: the plates to a column web stop
/// at the column fillets.
inline void SectionWithK1(MemberData& m, const std::string& name) {
    Section(m, name);
    for (int i = 1; i <= nIShapes; ++i)
        if (IShapes[i].Name == name) m.k1 = IShapes[i].k1;
}

/// A W18X50 (centre at -9) into a W14X90 web at x 0 (the plan about
/// y -40): bolted 3/4 in. A36 plates reaching 9.5 in. beyond the flange
/// tips, three rows of 7/8 in. bolts at 3 on a 4 in. gage, 1 1/2 in. from
/// the beam end to the first bolt, from the last to the plate end and from
/// the outer line to the plate edge. The beam end lies 1/2 in. beyond the
/// flange tips.
inline void BoltedPlatesToWeb() {
    ConnectionTypeCode = kBeamToColumnWeb;
    SectionWithK1(Column, "W14X90");
    Layout(Column, 0, 0, 40, 0, 0, -40, -40);
    Column.DrawLength = 30;
    SectionWithK1(RBeam, "W18X50");
    LBeam.Name = "None";
    RBeam.M = 3024;
    RBeam.MomentKind = RMomentType = "Flange Plates";
    RBeam.DrawLength = 40;
    RBeam.EndOffset = 0.5f;
    RBeam.ef = 1.5f;
    RBeam.tpTop = 0.75f;
    Layout(RBeam, 7.75f, -9, 40, -9, 7.75f, -40);
    for (MomentToWebData* p : {&RMomToWebTopPlate, &RMomToWebBotPlate}) {
        *p = MomentToWebData{};
        p->Configuration = 0;
        p->Thickness = 0.75f;
        p->TotalLength = 9.5f;
        p->g = 4;
        p->et = 1.5f;
        p->el = 1.5f;
        p->s = 3;
        p->BoltRows = 3;
        p->BoltLines = 2;
        p->w1 = 0.3125f;
        p->w2 = 0.25f;
        p->BoltText = "7/8\"\u00D8 A325-N -STD ";
        p->Material = "A36";
    }
    RMomToWebBolts = Bolts(6, 0.875f, 3, 1.5f, 1.5f);
    RMomToWebW1CJP = RMomToWebW2CJP = 0;
}

/// The same beam with welded plates (configuration 3): tapered over 4 in.
/// beyond the flange tips, then straight, the top 6 in. wide over 6 in.,
/// the bottom 8 3/4 in. wide over 8 in., 5/16 in. field fillets to the
/// beam flanges.
inline void WeldedPlatesToWeb(int16_t configuration = 3) {
    BoltedPlatesToWeb();
    for (MomentToWebData* p : {&RMomToWebTopPlate, &RMomToWebBotPlate}) {
        p->Configuration = configuration;
        p->a = 4;
        p->BoltRows = p->BoltLines = 0;
        p->w3 = 0.3125f;
    }
    RMomToWebTopPlate.StraightLength = 6;
    RMomToWebTopPlate.b = 6;
    RMomToWebTopPlate.TotalLength = 10;
    RMomToWebBotPlate.StraightLength = 8;
    RMomToWebBotPlate.b = 8.75f;
    RMomToWebBolts = BoltData{};
}

/// The mirror image on the left of the web.
inline void MirrorWebToLeft() {
    LBeam = RBeam;
    Layout(LBeam, -7.75f, -9, -40, -9, -7.75f, -40);
    LMomentType = RMomentType;
    LMomToWebTopPlate = RMomToWebTopPlate;
    LMomToWebBotPlate = RMomToWebBotPlate;
    LMomToWebBolts = RMomToWebBolts;
    LMomToWebW1CJP = RMomToWebW1CJP;
    LMomToWebW2CJP = RMomToWebW2CJP;
}

} // namespace drawing_test
