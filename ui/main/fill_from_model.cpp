#include "ui/main/fill_from_model.h"

#include "kernel/globals.h"
#include "kernel/helpers.h"
#include "records/connection_globals.h"
#include "records/globals.h"
#include "records/main_selections.h"
#include "ui/main/member_materials.h"
#include "ui/main/member_panel.h"
#include "ui/main/panel_layout.h"
#include "ui/main/panel_loads.h"
#include "windows/kestrum_win.h"

namespace {

void ShowForce(int16_t row, float force) {
    PanelBox(row).SetText(BoxText(Quotient(force, ForceFactor)));
}

void ShowMoment(int16_t row, float moment) {
    PanelBox(row).SetText(BoxText(Quotient(moment, MomentUnitFactor)));
}

/// The first table row named `name` is chosen in section list `list`; a
/// name the tables no longer hold leaves the list as it is.
void SelectStoredSection(int16_t list, const std::string& name) {
    platform::ComboBox& box = KestrumWin().ShapeTable(list);
    const bool hss = list == 3;
    const int16_t count = hss ? nHSS : nIShapes;
    for (int16_t row = 1; row <= count; ++row) {
        const std::string& rowName = hss ? HSSShapes[static_cast<std::size_t>(row)].Name
                                         : IShapes[static_cast<std::size_t>(row)].Name;
        if (rowName != name) continue;
        if (row < box.ListCount()) box.SetListIndex(row);
        return;
    }
}

void SelectStoredSections(int16_t code) {
    switch (code) {
    case kBeamToHssColumn:
        SelectStoredSection(3, Column.Name);
        break;
    case kColumnSplice:
        SelectStoredSection(0, TColumn.Name);
        SelectStoredSection(1, BColumn.Name);
        return;
    case kBeamToGirder:
        SelectStoredSection(0, Girder.Name);
        break;
    case kBeamSplice:
        SelectStoredSection(0, LBeam.Name);
        SelectStoredSection(1, RBeam.Name);
        return;
    default:
        SelectStoredSection(0, Column.Name);
        break;
    }
    SelectStoredSection(1, LBeam.Name);
    SelectStoredSection(2, RBeam.Name);
}

/// One beam's boxes. On a girder a beam whose partner has no section can
/// carry no moment; with both, each keeps the moment it was stored with.
void ShowBeamLoads(MemberData& beam, const MemberData& partner, int16_t firstBox,
                   int16_t& momentCode, int16_t& shearCode) {
    const int16_t momentBox = static_cast<int16_t>(firstBox + 1);
    ShowForce(firstBox, beam.V);
    ApplyMinimumShear(beam, firstBox);
    if (ConnectionTypeCode == kBeamToGirder && !HasSection(partner)) {
        PanelBox(momentBox).SetText("");
        beam.M = 0;
    } else {
        ShowMoment(momentBox, beam.M);
    }
    if (beam.M == 0) DropMomentCarrier(momentCode, shearCode);
    ShowForce(static_cast<int16_t>(firstBox + 2), beam.p);
}

void ShowLoads(int16_t code) {
    if (code == kBeamSplice) {
        ShowForce(5, Beam.p);
        ShowForce(6, Beam.V);
        ShowMoment(7, Beam.M);
        ApplyMinimumShear(Beam, 6);
        ShareSpliceLoads();
        return;
    }
    if (code == kBeamToHssColumn || code == kBeamToColumnFlange) {
        ShowForce(2, Column.V);
        ShowForce(13, Column.p);
    }
    ShowBeamLoads(LBeam, RBeam, 5, LMomentCode, LShearCode);
    ShowBeamLoads(RBeam, LBeam, 10, RMomentCode, RShearCode);
}

} // namespace

void FillWindowFromModel() {
    KestrumWinForm& main = KestrumWin();
    const int16_t code = ConnectionTypeCode;
    // Background and the stored sections.
    main.resim.SetBackColor(BackgroundColor);
    SelectStoredSections(code);
    // A clear panel and the configuration's flags.
    ClearPanel(true);
    SetConfigurationFlags(code);
    if (code == kFema350) {
        KestrumWin_ConnectionType_Click();
    } else {
        // Layout, loads, and no moment carrier unless one was chosen.
        LayOutPanel(code, true);
        if (code != kColumnSplice) ShowLoads(code);
        if (!FemaMode) {
            if (LMomentCode == 0) LMomentType = LBeam.MomentKind = "None";
            if (RMomentCode == 0) RMomentType = RBeam.MomentKind = "None";
        }
    }
    // After New the grade boxes show the grades the members were given (an
    // HSS column's A500-B among them); a file's reader selects its own.
    if (!FileJustRead) ShowMemberMaterials();
    // Both sides to design; Show All twice.
    RightSideToDesign = LeftSideToDesign = -1;
    main.ShowAll.RaiseClick();
    main.ShowAll.RaiseClick();
}
