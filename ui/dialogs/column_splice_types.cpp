// The "Column Splice Types" frame of the connection options: the splice
// type, how the plates join the upper and lower column, whether the web
// channels stay, and OK, Cancel and "Details".
#include "ui/dialogs/column_splice_page.h"

#include "design/column_splice_binder.h"
#include "graphics/view_setup.h"
#include "kernel/globals.h"
#include "model/design_driver.h"
#include "model/fatal_error.h"
#include "platform/prompts/prompts.h"
#include "records/connection_globals.h"
#include "records/globals.h"
#include "records/main_selections.h"
#include "records/material_globals.h"
#include "ui/dialogs/attachments.h"
#include "ui/dialogs/column_splice_shared.h"
#include "ui/dialogs/connection_options.h"
#include "windows/attachments.h"
#include "windows/connection_options.h"

#include <exception>

namespace {

// The splice type the frame last showed: a change of type forgets where
// the drawing's annotations were placed and dragged, a repeat does not.
int16_t lastAppliedType = -1;

void SpliceTypeMessage(const char* text) {
    if (BatchMode == 0 && !splice_page::fillingPage)
        platform::MsgBox(text, platform::kOKOnly, "KestrumWin");
}

void ShowSpliceCheck(int16_t box, bool shown, bool enabled) {
    platform::CheckBox& c = ConnectionOptions().FlangePlatesBoltedorWelded(box);
    c.SetVisible(shown);
    c.SetEnabled(enabled);
}

// The splice type of the selected option; with none, the first is selected.
std::string ChosenSpliceType() {
    ConnectionOptionsForm& d = ConnectionOptions();
    for (int16_t i = 0; i < 4; ++i)
        if (d.BasicTypes(i).Value() != 0) return splice_page::kSpliceTypes[i];
    d.BasicTypes(0).SetValue(true);
    return splice_page::kSpliceTypes[0];
}

void StoreFrameChoices() {
    ConnectionOptionsForm& d = ConnectionOptions();
    auto& c = d.FlangePlatesBoltedorWelded;
    ColSpliceData& s = ColSplice;
    s.SpliceType = ChosenSpliceType();
    SpliceKindReplaced.clear();
    auto pair = [&](std::string& word, int16_t first, const char* a, const char* b) {
        if (c(first).Value() != 0) word = a;
        if (c(static_cast<int16_t>(first + 1)).Value() != 0) word = b;
    };
    pair(s.UpperBoltedWelded, 0, "Bolted", "Welded");
    pair(s.LowerBoltedWelded, 2, "Bolted", "Welded");
    pair(s.ChannelUse, 4, "Temporary", "Permenant");
}

void HideSpliceTypesFrame() {
    Attachments().ColumnSpliceFrame.SetVisible(false);
    ConnectionOptions().ColumnSpliceDetailsFrame.SetVisible(false);
    ConnectionOptions().Hide();
}

void OkOrDetails(bool details) {
    const bool firstDesign = ConnectionDesigned == 0;
    if (DesignMode == "Design") ConnectionDesigned = -1;
    HideEveryAttachmentPage();
    LayOutColumnSplicePage();
    StoreFrameChoices();
    int16_t direction = 0;
    ColumnSpliceInOut(direction);
    if (details) {
        AttachmentMaterialIndex = 10;
        // The page's own OK stores and designs; either way the page is
        // filled again and read back, so what it shows is what is stored.
        Attachments().Show(platform::kModal);
        direction = 0;
        ColumnSpliceInOut(direction);
        direction = 1;
        ColumnSpliceInOut(direction);
    }
    design();
    HideSpliceTypesFrame();
    FitFirstColumnSpliceDesign(firstDesign);
}

} // namespace

void PrepareColumnSpliceTypes() {
    ConnectionOptionsForm& d = ConnectionOptions();
    ColSpliceData& s = ColSplice;
    Attachments().ColumnSpliceFrame.SetVisible(true);
    d.ColumnSpliceDetailsFrame.SetVisible(true);
    d.ColumnSpliceDetailsFrame.ZOrder(0);
    d.ColumnSpliceDetailsFrame.Move(0, 0, d.Width(), d.Height());
    // No butt plate in a seismic moment frame.
    if (splice_page::OnlyCjp()) {
        s.SpliceType = "Flange And Web Plates";
        d.BasicTypes(1).SetEnabled(false);
    } else {
        d.BasicTypes(1).SetEnabled(true);
    }
    int16_t index = splice_page::SpliceTypeIndex(s.SpliceType);
    if (index < 0) {
        index = 0;
        s.SpliceType = "Flange Plates";
    }
    d.BasicTypes(index).SetValue(true);
    auto& c = d.FlangePlatesBoltedorWelded;
    const bool upperWelded = s.UpperBoltedWelded == "Welded";
    const bool lowerWelded = s.LowerBoltedWelded == "Welded";
    const bool permanent = s.ChannelUse == "Permenant";
    // The other box of each pair is cleared as well: a hidden pair does not
    // clear itself, and a box left checked from an earlier splice would win
    // on the read-back.
    const bool checks[] = {!upperWelded, upperWelded, !lowerWelded,
                           lowerWelded,  !permanent,  permanent};
    for (int16_t i = 0; i < 6; ++i)
        if (!checks[i]) c(i).SetValue(false);
    for (int16_t i = 0; i < 6; ++i)
        if (checks[i]) c(i).SetValue(true);
}

void ConnectionOptions_BasicTypes_Click(int16_t index) {
    ConnectionOptionsForm& d = ConnectionOptions();
    d.SecondaryOptions.SetEnabled(true);
    if (index == 1 && splice_page::OnlyCjp()) {
        SpliceTypeMessage(
            "Butt plated splice option is not available in the program at this time for SMF's.");
        return;
    }
    if (index == 2 &&
        splice_page::NominalDepth(TColumn.Name) != splice_page::NominalDepth(BColumn.Name)) {
        SpliceTypeMessage(
            "For directly welded splices the nominal depth of top and bottom columns must be the "
            "same.");
        return;
    }
    if (index != lastAppliedType) {
        ResetPlacements(1, 100, 1, 100, true);
        lastAppliedType = index;
    }
    auto& c = d.FlangePlatesBoltedorWelded;
    switch (index) {
    case 0:
        d.SecondaryOptions.SetCaption("Flange Plates");
        ShowSpliceCheck(4, false, c(4).Enabled());
        ShowSpliceCheck(5, false, c(5).Enabled());
        break;
    case 1:
        d.SecondaryOptions.SetEnabled(false);
        d.SecondaryOptions.SetCaption("Butt Plate");
        for (int16_t i = 0; i <= 5; ++i)
            c(i).SetEnabled(false);
        break;
    case 2:
        d.SecondaryOptions.SetCaption("Web Splice Channels");
        ShowSpliceCheck(4, true, true);
        ShowSpliceCheck(5, true, true);
        break;
    case 3:
        d.SecondaryOptions.SetCaption("Flange And Web Plates");
        ShowSpliceCheck(4, false, c(4).Enabled());
        ShowSpliceCheck(5, false, c(5).Enabled());
        c(4).SetValue(false);
        c(5).SetValue(true);
        break;
    default:
        return;
    }
    if (index != 1)
        for (int16_t i = 0; i <= 3; ++i)
            c(i).SetEnabled(true);
}

void ConnectionOptions_FlangePlatesBoltedorWelded_Click(int16_t index) {
    auto& c = ConnectionOptions().FlangePlatesBoltedorWelded;
    if (index < 0 || index > 5) return;
    platform::CheckBox& box = c(index);
    if (!box.Visible() || !box.Enabled()) return;
    const int16_t partner = index % 2 == 0 ? index + 1 : index - 1;
    c(partner).SetValue(box.Value() == 0);
}

void ConnectionOptions_ColDetCommand_Click(int16_t index) {
    try {
        if (index == 1) {
            HideSpliceTypesFrame();
            return;
        }
        if (index == 0 || index == 2) OkOrDetails(index == 2);
    } catch (...) {
        CloseOnFatalError("Details", "KestrumWin", "ConnectionOptions.ColDetCommand_Click",
                          std::current_exception());
    }
}
