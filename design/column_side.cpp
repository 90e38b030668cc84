#include "design/column_side.h"

#include "design/design_stage.h"
#include "design/moment/flange_forces.h"
#include "design/seismic/fema_continuity.h"
#include "design/stiffeners/continuity_plates.h"
#include "design/stiffeners/hss_side_walls.h"
#include "design/stiffeners/panel_zone.h"
#include "design/stiffeners/stiffener_welds.h"
#include "kernel/globals.h"
#include "kernel/helpers.h"
#include "records/connection_globals.h"
#include "records/design_side_state.h"
#include "records/globals.h"
#include "records/main_selections.h"

#include <array>

namespace {

/// The moment carriers of the two beams are neither both "None" nor both empty.
bool EitherBeamHasMomentKind() {
    const std::string& r = RBeam.MomentKind;
    const std::string& l = LBeam.MomentKind;
    return (r != "None" || l != "None") && (!r.empty() || !l.empty());
}

void RunFlangeForces(int16_t flag) {
    EnterRoutine("FlangeForces");
    FlangeForces(flag);
}

/// Nothing on the column side: its stiffener and doubler results go, their
/// materials and the stiffener length kind stay.
void ClearColumnResults() {
    StiffenerData& s = ColumnStiffeners;
    s.Thickness = 0;
    s.Width = 0;
    s.Length = 0;
    s.Reserved1 = {};
    s.FlangeWeld = 0;
    s.WebWeld = 0;
    s.TensionRequired = 0;
    s.CompressionRequired = 0;
    DoublerPlateData& d = DoublerPlate;
    for (float* v :
         std::array<float*, 13>{&d.LengthRight, &d.LengthLeft, &d.Spare1, &d.Spare2, &d.Width,
                                &d.Thickness, &d.Thickness2, &d.FlangeWeld, &d.WebWeld, &d.Spare3,
                                &d.Spare4, &d.Spare5, &d.PlateCount})
        *v = 0;
}

} // namespace

void DesignColumnSide() {
    const int16_t code = ConnectionTypeCode;
    if (code == kBeamToColumnFlange && (RBeam.M > 0 || LBeam.M > 0) && EitherBeamHasMomentKind()) {
        ColumnLine = ReportLineCount;
        RunFlangeForces(-1);
        EnterRoutine("DoublerPl");
        const StiffenerData seen = ColumnStiffeners;
        DoublerPl();
        RunFlangeForces(0);
        EnterRoutine("Stiffeners");
        Stiffeners();
        // A doubler's length depends on which stiffeners it meets, and only
        // Stiffeners decides that: DoublerPl placed the plates by what the
        // run before left, so a joint's first design drew other doublers
        // than the same joint designed again.
        // A reduced beam section's own pass leaves the stiffener thickness
        // of the joint before it where its flange needs no plates, and
        // DoublerPl placed the doublers by it: they are placed by the
        // stiffeners the joint has now.
        const StiffenerData& now = ColumnStiffeners;
        if (SeismicMode && PQ358RBS)
            PlaceDoublersAgain(now.Thickness);
        else if (now.TensionRequired != seen.TensionRequired ||
                 now.CompressionRequired != seen.CompressionRequired)
            PlaceDoublersAgain(seen.Thickness);
        EnterRoutine("StiffenerAndDoublerPlateWelds");
        StiffenerAndDoublerPlateWelds();
    } else if (FemaMode) {
        if (!HasSection(Column)) return;
        ColumnLine = ReportLineCount;
        EnterRoutine("ContinuityAndDoublerPlates");
        ContinuityAndDoublerPlates();
    } else {
        ClearColumnResults();
        if (code != kBeamToHssColumn || !EitherBeamHasMomentKind()) return;
        ColumnLine = ReportLineCount;
        RunFlangeForces(-1);
        EnterRoutine("HSS_Side_Wall_Shear");
        HSS_Side_Wall_Shear();
    }
}

void MatchHssFlangePlates() {
    if (ConnectionTypeCode != kBeamToHssColumn || !HasSection(RBeam) || !HasSection(LBeam)) return;
    if (!(RBeam.M > 0 && LBeam.M > 0)) return;
    if (RMomentType != "Flange Plates" || LMomentType != "Flange Plates") return;
    const float top = max(RTopPlate.Thickness, LTopPlate.Thickness);
    const float bottom = max(RBotPlate.Thickness, LBotPlate.Thickness);
    RTopPlate.Thickness = LTopPlate.Thickness = top;
    RBotPlate.Thickness = LBotPlate.Thickness = bottom;
}
