// The report viewer's commands: headings and the NG scan, keys, fonts,
// saving the report as plain text, load, resize, closing and attaching.
#include "ui/main/report_viewer.h"

#include "kernel/globals.h"
#include "kernel/report.h"
#include "model/default_folder.h"
#include "platform/files/channels.h"
#include "platform/forms/host.h"
#include "platform/prompts/prompts.h"
#include "records/main_selections.h"
#include "ui/shared/report_navigation.h"
#include "windows/kestrum_win.h"
#include "windows/report.h"
#include "windows/window.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <string>
#include <vector>

namespace {

platform::ScrollBar& TopLine() {
    return Report().ReportVScroll;
}

/// Moves a bar by `delta`, kept inside its range.
void MoveBar(platform::ScrollBar& bar, int32_t delta) {
    const int32_t value = std::clamp<int32_t>(bar.Value() + delta, bar.Min(), bar.Max());
    bar.SetValue(static_cast<int16_t>(value));
}

/// The page keys by code: 33 page up .. 40 line down.
void PageKey(int16_t code) {
    ReportForm& f = Report();
    platform::ScrollBar& v = f.ReportVScroll;
    platform::ScrollBar& h = f.ReportHScroll;
    switch (code) {
    case 33:
        MoveBar(v, -v.LargeChange());
        break;
    case 34:
        MoveBar(v, v.LargeChange());
        break;
    case 35:
        v.SetValue(v.Max());
        break;
    case 36:
        v.SetValue(v.Min());
        break;
    case 37:
        MoveBar(h, -h.SmallChange());
        break;
    case 38:
        MoveBar(v, -v.SmallChange());
        break;
    case 39:
        MoveBar(h, h.SmallChange());
        break;
    case 40:
        MoveBar(v, v.SmallChange());
        break;
    default:
        break;
    }
}

/// Steps the page through every failed line, waiting for "Next" between
/// them; the wait also ends when the viewer is hidden.
void ScanNGs(int16_t pageLines) {
    ReportForm& f = Report();
    if (NGCount <= 0) {
        platform::MsgBox("There are No NG's!", platform::kInformation, "KestrumWin");
        return;
    }
    for (int32_t i = 1; i <= NGCount; ++i) {
        const bool more = i < NGCount;
        if (more) f.NextNg.SetCaption("Next");
        f.NextNg.SetVisible(more);
        WaitForNext = more;
        // Near the middle of the page; halves go to the even line.
        const double top = std::max(1.0, NGLine[i] - pageLines / 2.0);
        TopLine().SetValue(static_cast<int16_t>(std::nearbyint(top)));
        platform::WaitUntil([&f] { return !WaitForNext || !f.Shown(); },
                            std::numeric_limits<int32_t>::max());
        if (!f.Shown()) break;
    }
    f.NextNg.SetVisible(false);
    WaitForNext = false;
}

void CloseViewer() {
    ReportForm& f = Report();
    f.NextNg.SetVisible(false);
    WaitForNext = false;
    f.GotoHeadings(0).SetEnabled(true);
    f.GotoHeadings(0).SetVisible(true);
    f.Hide();
    EndReportShow();
    ReportOn = 0;
}

} // namespace

void Report_HeadingList_DblClick() {
    ReportForm& f = Report();
    const int16_t pageLines = ReportPageLineCount();
    const int16_t kept = TopLine().Value();
    const int16_t k = f.HeadingList.ListIndex();
    if (k >= 1 && k <= HeadingCount)
        TopLine().SetValue(static_cast<int16_t>(std::min<int32_t>(HeadingLine[k] + 1, 32767)));
    else if (k == 0)
        ScanNGs(pageLines);
    if (TopLine().Value() == kept) DrawReportPage(kept);
    f.HeadingList.SetVisible(false);
}

void Report_CalcPage_DblClick() {
    if (EndNgScanWait()) return;
    CloseViewer();
}

void Report_CloseReport_Click() {
    Report_CalcPage_DblClick();
}

void Report_CalcPage_KeyDown(int16_t& keyCode, int16_t) {
    try {
        PageKey(keyCode);
    } catch (const std::exception&) {
    }
}

void Report_Form_KeyPress(int16_t& keyAscii) {
    // The typed "!", '"', "&" and "(" carry the codes of the page keys.
    if (keyAscii == 33 || keyAscii == 34 || keyAscii == 38 || keyAscii == 40)
        Report_CalcPage_KeyDown(keyAscii, 0);
}

void Report_ReportFonts_Click() {
    ReportForm& f = Report();
    platform::PictureBox& page = f.CalcPage;
    try {
        const platform::FontChoice choice = platform::ShowFont(page.GetFont(), page.ForeColor());
        if (choice.cancelled) return;
        // A size the dialog gave as nothing (0, negative or not a number)
        // would leave the page without lines; the page keeps its own.
        platform::Font font = choice.font;
        if (!std::isfinite(font.size) || !(font.size > 0)) font.size = page.GetFont().size;
        page.SetFont(font);
        page.SetForeColor(choice.color);
        platform::Printer().SetForeColor(platform::QBColor(0));
        // One line down and back draws the page in the new font; at the last
        // line there is no line below, and the page waits for a scroll.
        platform::ScrollBar& v = f.ReportVScroll;
        if (v.Value() >= v.Max()) return;
        v.SetValue(static_cast<int16_t>(v.Value() + 1));
        v.SetValue(static_cast<int16_t>(v.Value() - 1));
        page.SetVisible(true);
    } catch (const std::exception&) {
    }
}

std::string ReportLineAsText(const std::string& line) {
    std::string text = line;
    // Only the markers the page hides go: a leading 4 to 9 is shown, so kept.
    if (!text.empty() && ((text.front() >= '1' && text.front() <= '3') || text.front() == '^' ||
                          text.front() == '~'))
        text.erase(0, 1);
    const std::size_t end = text.find_last_not_of(' ');
    text.erase(end == std::string::npos ? 0 : end + 1);
    return text;
}

std::string ProposedReportName(const std::string& connectionPath) {
    if (const std::optional<std::string> folder = ReadDefaultFolder()) return *folder + "*.txt";
    if (connectionPath.find('.', 1) == std::string::npos) return "*.txt";
    return ProposeFileName(connectionPath, "txt");
}

void Report_SaveReport_Click() {
    platform::FileDialogOptions options;
    options.filter = "Kestrum Report Files (*.txt)|*.txt";
    options.filterIndex = 1;
    options.defaultExt = ".txt";
    options.overwritePrompt = true;
    options.fileName = ProposedReportName(CurrentFilePath);
    const std::optional<std::string> folder = ReadDefaultFolder();
    const platform::FileChoice choice = platform::ShowSave(options);
    if (choice.cancelled || choice.path.empty()) return;
    const std::string title = choice.FileTitle();
    OfferDefaultFolder(choice.path.substr(0, choice.path.size() - title.size()), folder);
    try {
        const std::vector<std::string> lines = platform::ReadTextLines(ReportFilePath());
        platform::SaveReplacing(choice.path, platform::OpenMode::Output,
                                [&](platform::Channel& out) {
                                    for (const std::string& line : lines)
                                        out.Print(ReportLineAsText(line));
                                });
    } catch (const std::exception& e) {
        platform::MsgBox("The report could not be saved as " + choice.path + ": " + e.what(),
                         platform::kExclamation, "KestrumWin");
    }
}

void Report_Form_Load() {
    const CommonDialogState& dialog = KestrumWin().DialogBox;
    platform::PictureBox& page = Report().CalcPage;
    page.SetFont(dialog.font);
    page.SetForeColor(dialog.Color);
}

void Report_Form_Resize() {
    ReportForm& f = Report();
    platform::PictureBox& page = f.CalcPage;
    const float barHeight = f.ReportHScroll.Height();
    const float barWidth = f.ReportVScroll.Width();
    page.SetHeight(std::max(f.ScaleHeight() - barHeight, 1.0f));
    page.SetWidth(std::max(f.ScaleWidth(), 1.0f));
    // The page's scale stays in twips, so that lines and indents keep their
    // size when the window changes its own.
    page.ScaleReset();
    page.SetScaleWidth(page.Width());
    f.ReportVScroll.Move(f.ScaleWidth() - barWidth, 0, barWidth, f.ScaleHeight());
    f.ReportHScroll.Move(0, page.Height(), std::max(page.Width() - barWidth, 1.0f), barHeight);
    f.ReportVScroll.SetLargeChange(std::max<int16_t>(ReportPageLineCount() - 2, 2));
    f.ReportVScroll.SetSmallChange(1);
    Report_ReportHScroll_Change();
}

void Report_Form_Deactivate() {
    ReportForm& f = Report();
    platform::Close(kReportChannel);
    EndReportShow();
    f.Hide();
    f.SetWindowState(platform::kWindowNormal);
}

void AttachReport() {
    windows::AttachCodeBehind<ReportForm>([](ReportForm& f) {
        f.onLoad = Report_Form_Load;
        f.onActivate = Report_Form_Activate;
        f.onDeactivate = Report_Form_Deactivate;
        f.onResize = Report_Form_Resize;
        f.onKeyPress = Report_Form_KeyPress;
        f.GotoHeadings.onClick = Report_GotoHeadings_Click;
        f.NextNg.onClick = Report_NextNg_Click;
        f.ReportFonts.onClick = Report_ReportFonts_Click;
        f.SaveReport.onClick = Report_SaveReport_Click;
        f.CloseReport.onClick = Report_CloseReport_Click;
        f.HeadingList.onDblClick = Report_HeadingList_DblClick;
        f.CalcPage.onDblClick = Report_CalcPage_DblClick;
        f.CalcPage.onKeyDown = Report_CalcPage_KeyDown;
        f.CalcPage.onMouseMove = [&f](int16_t, int16_t, float, float) { f.CalcPage.SetFocus(); };
        f.ReportVScroll.onChange = Report_ReportVScroll_Change;
        const auto focusPage = [&f] { f.CalcPage.SetFocus(); };
        f.ReportVScroll.onScroll = focusPage;
        f.ReportVScroll.onGotFocus = focusPage;
        f.ReportHScroll.onChange = Report_ReportHScroll_Change;
        f.ReportHScroll.onScroll = focusPage;
        f.ReportHScroll.onGotFocus = focusPage;
    });
}
