#include "ui/dialogs/column_stiffener_page.h"

#include "design/stiffeners/panel_zone_rules.h"
#include "kernel/globals.h"
#include "kernel/helpers.h"
#include "records/connection_globals.h"
#include "records/globals.h"
#include "records/main_selections.h"
#include "ui/dialogs/binders.h"
#include "ui/dialogs/page_helpers.h"
#include "windows/more_attachments.h"
#include "windows/window.h"

#include <array>
#include <cmath>

namespace {

using pages::Number;
using pages::Show;
using pages::ShowWeld;
using pages::Weld;

// Set while a fill writes the distance boxes: showing a distance must not
// rewrite it (an emptied box would read 0).
bool filling = false;

// What the page's handlers change before OK, as the last fill found it.
struct Kept {
    int16_t nearTop = 0, extended = 0;
    float left = 0, right = 0;
    std::array<int16_t, 20> placements{};
};
Kept kept;

constexpr int kFirstPlacement = 21;

void KeepHandlerState() {
    kept.nearTop = BeamNearTopOfColumn;
    kept.extended = UseExtendedDoublerPlate;
    kept.left = LTopOfColumnDistance;
    kept.right = RTopOfColumnDistance;
    for (size_t i = 0; i < kept.placements.size(); ++i)
        kept.placements[i] = WeldSymPlaced[kFirstPlacement + i];
}

void ClearNearTopPlacements() {
    for (int i = kFirstPlacement; i <= 40; ++i)
        WeldSymPlaced[static_cast<size_t>(i)] = 0;
}

bool HasSection(const MemberData& beam) {
    const std::string name = TrimRight(beam.Name);
    return !name.empty() && name != "None";
}

void EnableDistances(bool on) {
    MoreAttachmentsForm& m = MoreAttachments();
    for (int16_t i = 0; i < 3; ++i)
        m.TOCLabel(i).SetEnabled(on);
    for (int16_t i = 0; i < 2; ++i)
        m.TOCDistance(i).SetEnabled(on);
}

// A beam's distance shows even while the boxes are closed, so that a box
// opened by the check box never shows an older text than its distance.
void ShowDistance(int16_t box, const MemberData& beam, float distance, bool open) {
    platform::TextBox& b = MoreAttachments().TOCDistance(box);
    if (HasSection(beam)) {
        b.SetEnabled(open);
        Show(b, distance);
    } else {
        b.SetEnabled(false);
        b.SetText("");
    }
}

void EnableEditedBoxes(bool on) {
    MoreAttachmentsForm& m = MoreAttachments();
    for (int16_t i = 0; i < 6; ++i)
        m.DBlPlProp(i).SetEnabled(on);
    for (int16_t i = 0; i < 5; ++i)
        m.StiffProp(i).SetEnabled(on);
}

void FillColumnPage() {
    MoreAttachmentsForm& m = MoreAttachments();
    pages::ShowListsOf(m.DblPlateandStiffeners);
    KeepHandlerState();
    filling = true;
    // Step 1: Check mode opens what the design would size.
    if (DesignMode == "Check") {
        for (int16_t i = 0; i < 6; ++i)
            m.DblPlLabel(i).SetEnabled(true);
        m.StiffLabel(0).SetEnabled(true);
        m.StiffLabel(1).SetEnabled(true);
        EnableEditedBoxes(true);
    }
    // Step 2: the panel zone shear, in the force unit of the session.
    m.Columnwebshearframe.SetEnabled(true);
    m.DBlPlProp(6).SetEnabled(true);
    m.Overridewebshear.SetEnabled(true);
    Show(m.DBlPlProp(6), ColumnWebShear);
    m.WebShearLabel(1).SetCaption(ForceUnit);
    m.Overridewebshear.SetValue(OverrideColumnWebShear != 0 ? platform::kChecked
                                                            : platform::kUnchecked);
    // Step 3: the beam near the top of the column.
    if (BeamNearTopOfColumn != 0) {
        m.BeamPositionAndExtDblPL(0).SetValue(platform::kChecked);
        for (int16_t i = 0; i < 3; ++i)
            m.TOCLabel(i).SetEnabled(true);
        ShowDistance(0, LBeam, LTopOfColumnDistance, true);
        ShowDistance(1, RBeam, RTopOfColumnDistance, true);
    } else {
        m.BeamPositionAndExtDblPL(0).SetValue(platform::kUnchecked);
        EnableDistances(false);
        ShowDistance(0, LBeam, LTopOfColumnDistance, false);
        ShowDistance(1, RBeam, RTopOfColumnDistance, false);
    }
    // Step 4.
    m.BeamPositionAndExtDblPL(1).SetValue(UseExtendedDoublerPlate != 0 ? platform::kChecked
                                                                       : platform::kUnchecked);
    // Step 5: the doubler plates.
    const DoublerPlateData& dp = DoublerPlate;
    Show(m.DBlPlProp(0), dp.PlateCount);
    Show(m.DBlPlProp(1), dp.Width);
    Show(m.DBlPlProp(2), dp.LengthRight);
    Show(m.DBlPlProp(3), dp.Thickness);
    ShowWeld(m.DBlPlProp(4), dp.FlangeWeld);
    ShowWeld(m.DBlPlProp(5), dp.WebWeld);
    // Steps 6-7: the stiffeners.
    const StiffenerData& st = ColumnStiffeners;
    m.StiffLength(st.LengthKind.starts_with("H") ? 1 : 0).SetValue(true);
    Show(m.StiffProp(0), st.Thickness);
    Show(m.StiffProp(1), st.Width);
    Show(m.StiffProp(2), st.Length);
    ShowWeld(m.StiffProp(3), st.WebWeld);
    ShowWeld(m.StiffProp(4), st.FlangeWeld);
    // Step 8: in Design mode the design sizes them.
    if (DesignMode == "Design") {
        for (int16_t i = 0; i < 6; ++i)
            m.DblPlLabel(i).SetEnabled(true);
        m.StiffLabel(0).SetEnabled(true);
        m.StiffLabel(1).SetEnabled(true);
        EnableEditedBoxes(false);
    }
    // Step 9: the stiffeners' material, else the doublers', else the default.
    // Only the list shows it: a page looked at and cancelled changes nothing.
    std::string shown = TrimRight(st.Material);
    if (shown.empty()) shown = TrimRight(DoublerPlate.Material);
    if (shown.empty()) shown = DefaultPlateMaterial;
    pages::SelectMaterial(m.AttachmentMaterial(0), shown);
    filling = false;
}

void StoreColumnPage() {
    MoreAttachmentsForm& m = MoreAttachments();
    DoublerPlateData& dp = DoublerPlate;
    StiffenerData& st = ColumnStiffeners;
    // Step 1: the material of both, when the list has one selected.
    pages::StoreMaterial(m.AttachmentMaterial(0), dp.Material, dp.Fy, dp.Fu);
    // Step 2: the doubler plates.
    dp.PlateCount = pages::Count(m.DBlPlProp(0));
    dp.Width = Number(m.DBlPlProp(1));
    dp.LengthRight = Number(m.DBlPlProp(2));
    dp.LengthLeft = dp.LengthRight;
    dp.Thickness = Number(m.DBlPlProp(3));
    dp.Thickness2 = dp.PlateCount == 2 ? dp.Thickness : 0;
    dp.FlangeWeld = Weld(m.DBlPlProp(4));
    dp.WebWeld = Weld(m.DBlPlProp(5));
    // Step 3: the stiffeners.
    st.Material = dp.Material;
    st.Fy = dp.Fy;
    st.Fu = dp.Fu;
    // With no list entry chosen neither plate is stored without strengths.
    DefaultColumnPlateMaterials();
    st.LengthKind = m.StiffLength(1).Value() != 0 ? "H" : "F";
    st.Thickness = Number(m.StiffProp(0));
    st.Width = Number(m.StiffProp(1));
    st.Length = Number(m.StiffProp(2));
    st.WebWeld = Weld(m.StiffProp(3));
    st.FlangeWeld = Weld(m.StiffProp(4));
    // Step 4.
    if (m.Overridewebshear.Value() == platform::kChecked) {
        OverrideColumnWebShear = -1;
        ColumnWebShear = Number(m.DBlPlProp(6));
    } else {
        OverrideColumnWebShear = 0;
    }
}

} // namespace

void ColumnInOut(int16_t direction) {
    if (direction == 0)
        FillColumnPage();
    else
        StoreColumnPage();
}

void MoreAttachments_BeamPositionAndExtDblPL_Click(int16_t index) {
    const int16_t value = MoreAttachments().BeamPositionAndExtDblPL(index).Value();
    if (value == platform::kGrayed) return;
    const bool checked = value == platform::kChecked;
    if (index == 1) {
        UseExtendedDoublerPlate = checked ? -1 : 0;
        return;
    }
    if (index != 0) return;
    if (checked ? BeamNearTopOfColumn != -1 : BeamNearTopOfColumn != 0) ClearNearTopPlacements();
    BeamNearTopOfColumn = checked ? -1 : 0;
    EnableDistances(checked);
}

void MoreAttachments_TOCDistance_Change(int16_t index) {
    if (filling) return;
    const float typed = Number(MoreAttachments().TOCDistance(index));
    if (index == 0)
        LTopOfColumnDistance = typed;
    else if (index == 1)
        RTopOfColumnDistance = typed;
}

void MoreAttachments_TOCDistance_LostFocus(int16_t index) {
    MoreAttachmentsForm& m = MoreAttachments();
    if (index == 0) {
        RTopOfColumnDistance = LTopOfColumnDistance + LBeam.TopLevel - RBeam.TopLevel;
        Show(m.TOCDistance(1), RTopOfColumnDistance);
    } else if (index == 1) {
        LTopOfColumnDistance = RTopOfColumnDistance + RBeam.TopLevel - LBeam.TopLevel;
        Show(m.TOCDistance(0), LTopOfColumnDistance);
    }
}

void MoreAttachments_DBlPlProp_LostFocus(int16_t index) {
    if (index != 6) return;
    platform::TextBox& box = MoreAttachments().DBlPlProp(6);
    const float shear = Number(box);
    if (shear < 0) Show(box, std::fabs(shear));
}

void MoreAttachments_DBlPlProp_Change(int16_t) {}

void ColumnPageCancelled() {
    BeamNearTopOfColumn = kept.nearTop;
    UseExtendedDoublerPlate = kept.extended;
    LTopOfColumnDistance = kept.left;
    RTopOfColumnDistance = kept.right;
    for (size_t i = 0; i < kept.placements.size(); ++i)
        WeldSymPlaced[kFirstPlacement + i] = kept.placements[i];
}

std::string ColumnPageRefusal() {
    MoreAttachmentsForm& m = MoreAttachments();
    const float plates = Number(m.DBlPlProp(0));
    if (m.DBlPlProp(0).Enabled() && plates != 0 && plates != 1 && plates != 2)
        return m.DblPlLabel(0).Caption();
    const std::initializer_list<pages::Check> doubler = {
        {1, 1, false}, {2, 2, false}, {3, 3, false}, {4, 4, false}, {5, 5, false}};
    const std::initializer_list<pages::Check> stiffener = {
        {0, 0, false}, {1, 1, false}, {2, 2, false}, {3, 3, false}, {4, 4, false}};
    if (const auto c = pages::FirstUnusable(m.DBlPlProp, doubler))
        return m.DblPlLabel(c->label).Caption();
    if (const auto c = pages::FirstUnusable(m.StiffProp, stiffener))
        return m.StiffLabel(c->label).Caption();
    return {};
}

void AttachColumnStiffenerPage() {
    windows::AttachCodeBehind<MoreAttachmentsForm>([](MoreAttachmentsForm& m) {
        m.BeamPositionAndExtDblPL.onClick = MoreAttachments_BeamPositionAndExtDblPL_Click;
        m.TOCDistance.onChange = MoreAttachments_TOCDistance_Change;
        m.TOCDistance.onLostFocus = MoreAttachments_TOCDistance_LostFocus;
        m.DBlPlProp.onLostFocus = MoreAttachments_DBlPlProp_LostFocus;
        m.DBlPlProp.onChange = MoreAttachments_DBlPlProp_Change;
    });
}
