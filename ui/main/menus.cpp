#include "ui/main/menus.h"

#include "kernel/globals.h"
#include "model/draw_hook.h"
#include "model/file_menu.h"
#include "model/program_title.h"
#include "model/snapshots.h"
#include "platform/forms/screen.h"
#include "platform/prompts/prompts.h"
#include "platform/shell/shell.h"
#include "records/batch_running.h"
#include "records/connection_globals.h"
#include "records/main_selections.h"
#include "records/main_window_globals.h"
#include "ui/main/main_window_state.h"
#include "windows/kestrum_win.h"

#ifndef KESTRUM_SUPPORT_PAGE
#define KESTRUM_SUPPORT_PAGE ""
#endif
#ifndef KESTRUM_MANUAL_PAGE
#define KESTRUM_MANUAL_PAGE ""
#endif

namespace {

void OpenPage(const std::string& address) {
    if (platform::OpenWebAddress(address)) return;
    // The number the toolkit gives a call that fails.
    platform::MsgBox("Error# 5 - The web page " + address + " could not be opened.",
                     platform::kOKOnly, "KestrumWin");
}

} // namespace

std::string ManualPath() {
    return platform::JoinPath(platform::DataFolder(), "manual/KestrumWin7.html");
}

std::string ManualAddress(const std::string& section) {
    return platform::FileAddress(ManualPath(), section);
}

std::string SupportWebAddress() {
    const std::string setting = KESTRUM_SUPPORT_PAGE;
    return setting.empty() ? ManualAddress("support") : setting;
}

std::string ReferenceManualWebAddress() {
    const std::string setting = KESTRUM_MANUAL_PAGE;
    return setting.empty() ? ManualAddress("reference") : setting;
}

void KestrumWin_AISC13_Click() {
    UseAiscEdition("AISC13");
}

void KestrumWin_AISC14_Click() {
    UseAiscEdition("AISC14");
}

void KestrumWin_DesignOrCheck_Click(int16_t index) {
    if (CurrentFileName.empty()) CurrentFileName = "Newconn.ksm";
    if (index == 0 && !ConnectionDesigned && !FemaMode) {
        platform::MsgBox("You should let the program design the connection first with minimum "
                         "user data, then switch to check mode and edit the design data.",
                         platform::kOKOnly, "KestrumWin");
        return;
    }
    if (index != 0 && index != 1) return;
    KestrumWinForm& main = KestrumWin();
    main.DesignOrCheck(index).SetChecked(true);
    main.DesignOrCheck(static_cast<int16_t>(1 - index)).SetChecked(false);
    DesignMode = index == 1 ? "Design" : "Check";
    main.SetCaption(FileCaption());
}

void KestrumWin_Fonts_Click() {
    KestrumWinForm& main = KestrumWin();
    const platform::FontChoice choice =
        platform::ShowFont(main.DialogBox.font, main.DialogBox.Color);
    if (choice.cancelled) return;
    main.DialogBox.font = choice.font;
    main.DialogBox.Color = choice.color;
    const platform::HourglassPointer busy;
    main.resim.SetFont(choice.font);
    main.resim.SetForeColor(choice.color);
    GraphicsTextColor = choice.color;
    Draw();
}

void KestrumWin_Renk_Click(int16_t index) {
    if (index < 0 || index > 4) return;
    KestrumWinForm& main = KestrumWin();
    const platform::ColorChoice choice = platform::ShowColor(main.DialogBox.Color);
    if (choice.cancelled) return;
    main.DialogBox.Color = choice.color;
    int32_t* const colours[] = {&MemberColor, &AttachmentColor, &BoltWeldColor, &DimensionColor,
                                &BackgroundColor};
    *colours[index] = choice.color;
    if (index == 4) main.resim.SetBackColor(choice.color);
    Draw();
}

void KestrumWin_HelpIndex_Click() {
    OpenPage(SupportWebAddress());
}

void KestrumWin_ReferenceManual_Click() {
    OpenPage(ReferenceManualWebAddress());
}

void KestrumWin_GettingStarted_Click() {
    KestrumWinForm& main = KestrumWin();
    main.Instructions.ZOrder(0);
    main.Instructions.SetVisible(true);
}

void KestrumWin_CloseInstructions_Click(int16_t) {
    KestrumWin().Instructions.SetVisible(false);
}

std::string AboutBoxText() {
    const std::string word = "Version";
    const std::size_t version = AboutText.find(word);
    const std::size_t cut = version == std::string::npos ? AboutText.size() : version + word.size();
    // The closing line is what follows the two carriage returns.
    const std::size_t closing = AboutText.find("\r\r");
    const std::string closingLine =
        closing == std::string::npos ? std::string() : AboutText.substr(closing + 2);
    return AboutText.substr(0, cut) + " " + VersionText + "\r" + closingLine + "\n\n" +
           "This computer program is to be used by competent and licensed engineers only. "
           "The user must verify the design and calculations produced by this program. "
           "The indications (OK) and (NG) shown in the calculation report are for information "
           "only and do not replace the need for user verification of the design." +
           "\n\n";
}

void KestrumWin_AboutKestrum_Click() {
    platform::MsgBox(AboutBoxText(), platform::kOKOnly + platform::kExclamation, "KestrumWin");
}

void KestrumWin_EnlargeWindow_Click() {
    KestrumWinForm& main = KestrumWin();
    platform::PictureBox& area = main.resim;
    const std::string caption = main.EnlargeWindow.Caption();
    if (caption == "&Enlarge Window") {
        ResimNormalLeft = area.Left();
        ResimNormalTop = area.Top();
        ResimNormalWidth = area.Width();
        ResimNormalHeight = area.Height();
        area.Move(0, 0, main.ScaleWidth(), main.ScaleHeight());
        area.Scale(ViewX1, ViewY1, ViewX2, ViewY2);
        area.ZOrder(0);
        main.EnlargeWindow.SetCaption("&Shrink Window");
    } else if (caption == "&Shrink Window") {
        area.Move(ResimNormalLeft, ResimNormalTop, ResimNormalWidth, ResimNormalHeight);
        main.EnlargeWindow.SetCaption("&Enlarge Window");
    }
}

void LayOutMainWindow() {
    KestrumWinForm& main = KestrumWin();
    if (main.WindowState() == platform::kWindowMinimized) return;
    const float width = main.ScaleWidth();
    const float height = main.ScaleHeight();
    platform::Frame& panel = main.MemberFrame;
    panel.Move(0, 0, panel.Width(), height);
    float above = panel.Height();
    for (int16_t i = 0; i < 3; ++i) {
        platform::CommandButton& button = main.selconoptions(i);
        above -= 1.1f * button.Height();
        button.SetTop(above);
    }
    platform::PictureBox& area = main.resim;
    area.Move(panel.Width(), 0, width - panel.Width(), height);
    platform::HScrollBar& h = main.HsResim;
    platform::VScrollBar& v = main.VsResim;
    h.Move(0, area.Height() - h.Height(), area.Width() - v.Width(), h.Height());
    v.Move(area.Width() - v.Width(), 0, v.Width(), area.Height() - h.Height());
}

void KestrumWin_Form_Resize() {
    if (KestrumWin().WindowState() == platform::kWindowMinimized) return;
    LayOutMainWindow();
    // The drawing is laid out anew for the window's size, its texts and
    // call-outs placed to the new scale: that is no change of the joint, and
    // a joint unchanged before stays so (the first resize after a file
    // opened from the command line comes after its clean snapshot).
    int16_t changed = -1;
    if (!BatchRunning) CheckIfSaved(2, changed);
    Draw();
    if (!changed) CheckIfSaved(1, FileChanged);
}
