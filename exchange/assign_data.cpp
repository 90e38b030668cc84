#include "exchange/assign_data.h"

#include "kernel/helpers.h"
#include "records/connection_globals.h"
#include "records/globals.h"
#include "records/main_selections.h"
#include "ui/main/member_panel.h"
#include "ui/main/panel_layout.h"
#include "ui/main/panel_loads.h"
#include "windows/kestrum_win.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

namespace exchange {
// Named, not anonymous: the library is built in unity batches.
namespace assign_data {

/// The first table row named `name`, chosen in list `list` after no
/// selection, so that its click handler runs even when the row was chosen
/// already; a name in no table leaves the list as it is.
void SelectSection(int16_t list, const std::string& name) {
    platform::ComboBox& box = KestrumWin().ShapeTable(list);
    const bool hss = list == 3;
    const int16_t count = hss ? nHSS : nIShapes;
    for (int16_t row = 1; row <= count; ++row) {
        const auto at = static_cast<std::size_t>(row);
        if ((hss ? HSSShapes[at].Name : IShapes[at].Name) != name) continue;
        if (row >= box.ListCount()) return;
        box.SetListIndex(-1);
        box.SetListIndex(row);
        return;
    }
}

/// The lists the configuration uses, each with the member its layout names
/// (an HSS column in list 3 in place of list 0).
void SelectSections(int16_t code) {
    const SectionsChosenBeforeTheDesign designedAfter;
    const bool twoLists = code == kColumnSplice || code == kBeamSplice;
    for (int16_t list = 0; list <= (twoLists ? 1 : 2); ++list) {
        const MemberData* member = MemberNamed(MemberOfList(list, code).word);
        const int16_t shown = list == 0 && code == kBeamToHssColumn ? 3 : list;
        if (member != nullptr) SelectSection(shown, member->Name);
    }
}

/// A girder's beams share one moment when both are there; a lone beam on a
/// girder carries none.
void GirderMoments() {
    if (HasSection(LBeam) && HasSection(RBeam)) {
        PanelBox(6).SetText(PanelBox(11).Text());
        LBeam.M = RBeam.M;
        return;
    }
    for (auto [beam, box] : {std::pair{&LBeam, 6}, std::pair{&RBeam, 11}}) {
        if (!HasSection(*beam)) continue;
        PanelBox(static_cast<int16_t>(box)).SetText("");
        beam->M = 0;
    }
}

} // namespace assign_data

void AssignDataForInterface() {
    KestrumWinForm& main = KestrumWin();
    const int16_t code = ConnectionTypeCode;
    // Background, then the stored sections.
    main.resim.SetBackColor(BackgroundColor);
    assign_data::SelectSections(code);
    // A clear panel and the configuration's flags. The HSS face flag is the
    // block's own word (HSSWIDEFACE), which the attachment pages were filled
    // with already, so it is not put back to the configuration's default.
    ClearPanel(true);
    const int16_t hssWideFace = Column.HSSWideFace;
    SetConfigurationFlags(code);
    if (code == kBeamToHssColumn) Column.HSSWideFace = hssWideFace;
    LayOutPanel(code, true);
    // The panel's load rules.
    if (code == kBeamSplice) {
        ApplyMinimumShear(Beam, 6);
        ShareSpliceLoads();
    } else if (code != kColumnSplice) {
        ApplyMinimumShear(LBeam, 5);
        ApplyMinimumShear(RBeam, 10);
        if (code == kBeamToGirder) assign_data::GirderMoments();
        if (LBeam.M == 0) DropMomentCarrier(LMomentCode, LShearCode);
        if (RBeam.M == 0) DropMomentCarrier(RMomentCode, RShearCode);
    }
    if (LMomentCode == 0) LMomentType = LBeam.MomentKind = "None";
    if (RMomentCode == 0) RMomentType = RBeam.MomentKind = "None";
    RightSideToDesign = LeftSideToDesign = -1;
}

} // namespace exchange
