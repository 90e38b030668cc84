#include "brace/ui/dialogs/report_viewer.h"
#include "brace/ui/main/change_test.h"

#include "brace/kernel/globals.h"
#include "brace/kernel/report.h"
#include "brace/model/drawing_hooks.h"
#include "brace/records/connectors.h"
#include "brace/records/file_rows.h"
#include "brace/records/gusset_state.h"
#include "brace/records/members.h"
#include "brace/ui/main/commands.h"
#include "brace/windows/angles_and_plates.h"
#include "brace/windows/kes_brace.h"
#include "kernel/report_markup.h"
#include "model/default_folder.h"
#include "platform/files/channels.h"
#include "platform/forms/host.h"
#include "platform/prompts/prompts.h"
#include "records/main_selections.h"
#include "ui/shared/report_navigation.h"
#include "windows/report.h"
#include "windows/window.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace brace {

namespace {

constexpr float kMinReportPageWidth = 4.8f;

/// 1-based position of c in s, 0 when absent.
std::size_t MarkPosition(const std::string& s, char c) {
    const std::size_t at = s.find(c);
    return at == std::string::npos ? 0 : at + 1;
}

/// ReportLinePos of line n, 0 for a line the table does not hold.
int32_t ReportLineStart(int32_t n) {
    if (n < 1 || static_cast<std::size_t>(n) >= ReportLinePos.size()) return 0;
    return ReportLinePos[static_cast<std::size_t>(n)];
}

/// The expense figures "(1/FS)Rn" and a line opening with "(1/FS)" read as
/// a number once the parenthesis goes, but they are values, not headings.
bool IsSafetyFactorLine(const std::string& line) {
    const std::size_t first = line.find_first_not_of(' ');
    if (first != std::string::npos && line.compare(first, 6, "(1/FS)") == 0) return true;
    return line.find("(1/FS)Rn") != std::string::npos;
}

float ViewerPageWidth() {
    if (const float* w = std::get_if<float>(&ReportPageWidth.value)) return *w;
    return kMinReportPageWidth;
}

/// Draws the page at the scroll value; a missing or short file ends it.
void DrawViewerPage() {
    ReportForm& f = Report();
    platform::PictureBox& page = f.CalcPage;
    f.HeadingList.SetVisible(false);
    const int16_t lines = ReportLinesPerPage();
    const int32_t top = f.ReportVScroll.Value();
    page.Cls();
    try {
        if (!platform::IsOpen(kReportChannel)) return;
        platform::Channel& in = platform::Ch(kReportChannel);
        const int32_t position = ReportLineStart(top);
        in.SetSeek(std::max<int32_t>(position, 1));
        const std::string part = ReportPartAt(position);
        if (!part.empty()) f.SetCaption("Report (" + part + ")");
        // The writer counts every line it wrote, so the page at v holds
        // lines v .. ReportLineCount and the last line can be reached.
        const int32_t n = std::min<int32_t>(lines, ReportLineCount - top + 1);
        for (int32_t i = 0; i < n; ++i) {
            if (in.Eof()) break;
            DrawReportLine(page, in.LineInput());
        }
    } catch (const std::exception&) {
        // Reading past the end, or a damaged file, ends the page quietly.
    }
    page.SetFocus();
}

/// The large change of the vertical bar: a page less two lines, at least 2.
void SetViewerLargeChange() {
    Report().ReportVScroll.SetLargeChange(
        static_cast<int16_t>(std::max<int32_t>(ReportLinesPerPage() - 2, 2)));
}

/// The member's name in the More Data component list.
std::string ComponentListName(int m) {
    return AnglesAndPlates().ComponentList.List(static_cast<int16_t>(m - 1));
}

} // namespace

void PrintCalcs_Click() {
    ReportForm& f = Report();
    f.Move(0, 0, f.Width(), f.Height());
    ReportStale = -1;
    HeadingCount = 0;
    NGCount = 0;
    ReportLineCount = 0;
    f.HeadingList.SetVisible(false);
    f.HeadingList.Clear();
    FontDialogTarget = "Report";
    if (CalculationReportHook) CalculationReportHook();
}

void ViewReport() {
    Report().Show(platform::kModal);
}

int16_t ReportLinesPerPage() {
    const platform::PictureBox& page = Report().CalcPage;
    const float h = std::fabs(page.TextHeight("5"));
    const float height = std::fabs(page.ScaleHeight());
    if (!(h > 0) || !std::isfinite(height)) return 1;
    const float lines = std::ceil(height / h);
    return static_cast<int16_t>(std::clamp(lines, 1.0f, 32767.0f));
}

std::string ReportPartAt(int32_t p) {
    const auto s = [](int m) {
        return ReportLineStart(MemberReportLine[static_cast<std::size_t>(m)]);
    };
    if (p >= 0 && p <= s(3)) return "Data";
    if (s(3) <= p && p <= s(4)) return "Upper Right Brace";
    if (s(4) <= p && p <= s(5)) return "Lower Right Brace";
    if (s(5) <= p && p <= s(6)) return "Upper Left Brace";
    if (s(6) <= p && p <= s(1)) return "Lower Left Brace";
    if (s(1) <= p && p <= s(2)) return "Right Side Beam";
    if (s(2) <= p && p <= ReportLineStart(ReportLineCount)) return "Left Side Beam";
    return "";
}

void DrawReportLine(platform::Surface& page, std::string line) {
    const platform::Font kept = page.GetFont();
    const int32_t keptColor = page.ForeColor();
    if (line.find("NG") != std::string::npos || line.find("**") != std::string::npos)
        page.SetForeColor(platform::QBColor(keptColor == platform::QBColor(12) ? 9 : 12));
    if (!IsSafetyFactorLine(line)) {
        const ReportHeading heading = ReportHeadingLevel(line);
        if (heading.level > 0 && heading.markAt != std::string::npos) {
            if (heading.level < 3) {
                page.SetFontSize(kept.size * (0.3f * static_cast<float>(heading.level) + 1));
                page.SetFontBold(true);
            }
            page.SetFontUnderline(true);
            line.erase(heading.markAt, 1);
        }
    }
    float margin = 0;
    if (!line.empty()) margin = page.TextWidth(line.front() == '=' ? "WIWIWIWIWI" : "WIWI");
    page.SetCurrentX(page.ScaleLeft() + margin);
    const std::size_t p = MarkPosition(line, '<') + MarkPosition(line, '>');
    if (p > 0 && p <= line.size()) {
        PrintSuper(page, std::string_view(line).substr(0, p), 1);
        page.SetCurrentX(page.CurrentX() - page.TextWidth("<"));
        PrintSuper(page, std::string_view(line).substr(p), 0);
    } else {
        PrintSuper(page, line, 0);
    }
    page.SetFont(kept);
    page.SetForeColor(keptColor);
}

std::string ReportLineAsSavedText(const std::string& line) {
    std::string text = line;
    const ReportHeading heading = ReportHeadingLevel(text);
    if (heading.level > 0 && heading.markAt != std::string::npos) text.erase(heading.markAt, 1);
    const std::size_t end = text.find_last_not_of(' ');
    text.erase(end == std::string::npos ? 0 : end + 1);
    return text;
}

std::string ProposedReportTextName(const std::string& connectionPath) {
    if (const std::optional<std::string> folder = ReadDefaultFolder(BraceDefaultFolderFile()))
        return *folder + "*.txt";
    if (connectionPath.find('.', 1) == std::string::npos) return "*.txt";
    return ProposeFileName(connectionPath, "txt");
}

std::string ReportUserChoices() {
    // Flags of a connection kind the member no longer uses would list values
    // that no design reads; the kind in use keeps its own.
    for (int m = 1; m <= 6; ++m) {
        const std::string& kind = ColumnConnectionType[m];
        if (kind != "Clip Angles")
            ClipAngleSizeSpecified[m] = ClipRowsSpecified[m] = ClipWeldSpecified[m] = 0;
        if (kind != "Single Plate")
            SinglePlateRowsSpecified[m] = SinglePlateLinesSpecified[m] =
                SinglePlateThicknessSpecified[m] = SinglePlateWeldSpecified[m] = 0;
        if (kind != "Fabricated Tee")
            TeeFlangeWidthSpecified[m] = TeeFlangeThicknessSpecified[m] =
                TeeStemThicknessSpecified[m] = TeeRowsSpecified[m] = TeeLinesSpecified[m] =
                    TeeStemWeldSpecified[m] = TeeFlangeWeldSpecified[m] = 0;
        if (kind != "End Plate")
            EndPlateWeldSpecified[m] = EndPlateThicknessSpecified[m] = EndPlateRowsSpecified[m] = 0;
        if (m >= 3 && BraceEndConnection[m] != "Bolted") BraceBoltsSpecified[m] = 0;
    }
    std::string added;
    for (int m = JointConfiguration == 2 ? 3 : 1; m <= 6; ++m) {
        if (member[m].Section.empty()) continue;
        const std::string name = ComponentListName(m);
        const auto add = [&](int16_t flag, const char* text) {
            if (flag == -1) added += "\n" + std::string(text) + name;
        };
        add(ClipAngleSizeSpecified[m], "Clip Angles for ");
        add(ClipRowsSpecified[m], "Number of Clip Angle Bolts for ");
        add(ClawAngleSizeSpecified[m], "Claw Angles for ");
        add(ClawBoltsSpecified[m], "Number of Claw Angle Bolts for ");
        add(SplicePlateThicknessSpecified[m], "Web Splice Plate Thickness for ");
        add(SplicePlateRowsSpecified[m], "Number of Web Splice Plate Bolts for ");
        add(SplicePlateLinesSpecified[m], "Number of Web Splice Plate Bolt Lines for ");
        add(GussetThicknessSpecified[m], "Gusset Plate Thickness for ");
        add(BraceOverlapSpecified[m], "Brace Overlap on Gusset for ");
        add(BraceSetbackSpecified[m], "WP to End of Brace Dist. for ");
        if (BraceEndConnection[m] == "Bolted") {
            add(BraceBoltsSpecified[m], "Number of Brace Bolts for ");
            add(BraceBoltLinesSpecified[m], "Number of Longitudinal Lines of Brace Bolts for ");
        } else if (m >= 3) {
            add(BraceWeldSizeSpecified[m], "Brace/Gusset Weld Size for ");
        }
        add(ClipWeldSpecified[m], "Clip Angle Weld Size for ");
        if (GussetColumnOnly[m] == -1 || SharedColumnGusset[m] == -1)
            add(GussetBeamWeldSpecified[m], "Gusset/Column Weld Size for ");
        else if (JointConfiguration == 2)
            add(GussetBeamWeldSpecified[m], "Gusset/Base Plate Weld Size for ");
        else
            add(GussetBeamWeldSpecified[m], "Gusset/Beam Weld Size for ");
        if (ColumnConnectionType[m] == "Direct Welding")
            add(GussetColumnWeldSpecified[m], "Gusset/Column Weld Size for ");
        add(ManualGussetSize[m], "Gusset Dimensions for ");
        add(SinglePlateRowsSpecified[m], "No. of Rows of Bolts on Single Plate for ");
        add(SinglePlateLinesSpecified[m], "No. of Vert. Lines of Bolts on Single Plate for ");
        add(SinglePlateThicknessSpecified[m], "Single Plate Thickness for ");
        add(SinglePlateWeldSpecified[m], "Single Plate Weld  Size for ");
        add(TeeFlangeWidthSpecified[m], "Tee Flange Width for ");
        add(TeeFlangeThicknessSpecified[m], "Tee Flange Thickness for ");
        add(TeeStemThicknessSpecified[m], "Tee Web Thickness for ");
        add(TeeRowsSpecified[m], "No. of  Bolt Rows on Tee Stem  for ");
        add(TeeLinesSpecified[m], "No. of Vert. Lines of Bolts on Tee Stem for ");
        add(TeeStemWeldSpecified[m], "Tee Flange/Stem Weld Size for ");
        add(TeeFlangeWeldSpecified[m], "Tee Flange/Column Weld Size for ");
        add(EndPlateWeldSpecified[m], "End Plate Weld  Size for ");
        add(EndPlateThicknessSpecified[m], "End Plate Thickness for ");
        add(EndPlateRowsSpecified[m], "End Plate No. of Bolt Rows for ");
        add(ConnectionPlateThicknessSpecified[m], "Connection Plate Thickness for ");
    }
    if (JointConfiguration == 2 && BasePlateLengthSpecified == -1) added += "\nBase Plate Length ";
    if (!added.empty())
        platform::MsgBox("The following is a list of items you overrode.  If you want\n"
                         "to switch to auto-compute mode for these items, you can do\n"
                         "so by specifying a zero value for the particular numerical item,\n"
                         "by selecting the first line in the pulldown list for listed items,\n"
                         "or by clicking the 'Undo Gusset Plate Resizing' button for gusset plate\n"
                         "dimensions as applicable:\n" +
                         added);
    return added;
}

void Report_Form_Load() {
    ReportForm& f = Report();
    f.SetCaption("Kestrum Brace Report");
    f.whereami.SetVisible(false);
    f.SaveReportAsText.SetVisible(true);
    // The page measures in inches: the page width, the indents and the
    // sideways shift are kept in them.
    f.CalcPage.SetScaleMode(platform::kScaleInches);
}

void Report_Form_Activate() {
    ReportForm& f = Report();
    platform::PictureBox& page = f.CalcPage;
    if (NGCount > 0) platform::MsgBox("Scan Report for NGs!");
    ReportUserChoices();
    const float width = std::max(127 * page.TextWidth("Wi"), kMinReportPageWidth);
    ReportPageWidth.value = width;
    page.SetWidth(page.ScaleX(width, platform::kScaleInches, platform::kScaleTwips));
    page.SetScaleWidth(width);
    platform::Close(kReportChannel);
    try {
        platform::Open(kReportChannel, ReportFilePath(), platform::OpenMode::Input);
    } catch (const std::exception&) {
        // No report file: the page stays empty.
    }
    page.Cls();
    platform::ScrollBar& v = f.ReportVScroll;
    v.SetMin(1);
    v.SetMax(std::max<int16_t>(ReportLineCount, 1));
    v.SetValue(1);
    v.SetSmallChange(1);
    SetViewerLargeChange();
    platform::ScrollBar& h = f.ReportHScroll;
    h.SetMin(0);
    h.SetMax(100);
    h.SetValue(0);
    const float step = width / 100;
    h.SetSmallChange(static_cast<int16_t>(std::clamp(step, 1.0f, 32767.0f)));
    h.SetLargeChange(static_cast<int16_t>(std::clamp(10 * step, 2.0f, 32767.0f)));
    FontDialogTarget = "Report";
    DrawViewerPage();
}

void Report_ReportVScroll_Change() {
    DrawViewerPage();
}

void Report_ReportHScroll_Change() {
    ReportForm& f = Report();
    platform::PictureBox& page = f.CalcPage;
    f.HeadingList.SetVisible(false);
    // A page narrower than the window has nothing hidden to shift into view.
    const float hidden = std::max(ViewerPageWidth() - kMinReportPageWidth * LengthFactor, 0.0f);
    const float shift = static_cast<float>(f.ReportHScroll.Value()) / 100 * hidden;
    const float toWindow = page.ScaleWidth() != 0 ? page.Width() / page.ScaleWidth() : 0;
    page.SetLeft(-shift * toWindow);
    DrawViewerPage();
}

void Report_Form_Resize() {
    ReportForm& f = Report();
    platform::PictureBox& page = f.CalcPage;
    const float barHeight = f.ReportHScroll.Height();
    const float barWidth = f.ReportVScroll.Width();
    page.SetHeight(std::max(f.ScaleHeight() - barHeight, 1.0f));
    page.SetTop(0);
    f.ReportVScroll.Move(f.ScaleWidth() - barWidth, 0, barWidth,
                         std::max(f.ScaleHeight() - barHeight, 1.0f));
    f.ReportHScroll.Move(0, f.ScaleHeight() - barHeight, std::max(f.ScaleWidth() - barWidth, 1.0f),
                         barHeight);
    SetViewerLargeChange();
    DrawViewerPage();
}

void Report_Form_Deactivate() {
    platform::Close(kReportChannel);
    Report().Hide();
}

void Report_CalcPage_Click() {
    Report().ReportVScroll.SetFocus();
}

namespace {

/// The viewer's Close: the scan for NG's ends, the headings come back and a
/// font chosen from the main window is the drawing's again.
void CloseViewer() {
    ReportForm& f = Report();
    EndNgScanWait();
    f.Hide();
    f.GotoHeadings(0).SetEnabled(true);
    f.GotoHeadings(0).SetVisible(true);
    f.NextNg.SetVisible(false);
    FontDialogTarget = "Resim";
}

} // namespace

void Report_CalcPage_DblClick() {
    if (Report().NextNg.Visible()) {
        Report_NextNg_Click();
        return;
    }
    CloseViewer();
}

void Report_Form_QueryUnload(int16_t& cancel, int16_t unloadMode) {
    // The close box closes the viewer as its Close does. Unloaded instead, it
    // left the main window's Fonts aimed at the report it no longer showed:
    // the font box came up for it, and the report was made again.
    if (unloadMode != platform::kFormControlMenu) return;
    cancel = -1;
    CloseViewer();
}

void Report_HeadingList_DblClick() {
    ReportForm& f = Report();
    platform::ScrollBar& v = f.ReportVScroll;
    f.HeadingList.SetVisible(false);
    const int16_t kept = v.Value();
    const int16_t k = f.HeadingList.ListIndex();
    const auto scrollTo = [&v](int32_t line) {
        v.SetValue(static_cast<int16_t>(std::clamp<int32_t>(line, v.Min(), v.Max())));
    };
    if (k >= 1 && k <= HeadingCount && static_cast<std::size_t>(k) < HeadingLine.size()) {
        scrollTo(HeadingLine[static_cast<std::size_t>(k)] + 1);
    } else if (k == 0) {
        const int32_t last = std::min<int32_t>(NGCount, kNGLineEntries);
        for (int32_t i = 1; i <= last; ++i) {
            const bool more = i < last;
            f.NextNg.SetVisible(more);
            WaitForNext = more;
            scrollTo(std::max<int32_t>(
                NGLine[static_cast<std::size_t>(i)] - ReportLinesPerPage() + 4, 1));
            // The wait ends with "Next", a double click on the page, or the
            // viewer hidden.
            platform::WaitUntil([&f] { return !WaitForNext || !f.Shown(); },
                                std::numeric_limits<int32_t>::max());
            if (!f.Shown()) break;
        }
        f.NextNg.SetVisible(false);
        WaitForNext = false;
    }
    if (v.Value() == kept) DrawViewerPage();
}

void Report_ReportFonts_Click() {
    ReportForm& f = Report();
    platform::PictureBox& page = f.CalcPage;
    const platform::FontChoice choice = platform::ShowFont(page.GetFont(), page.ForeColor());
    if (choice.cancelled) return;
    platform::Font font = choice.font;
    // A size of nothing would leave the page without lines.
    if (!std::isfinite(font.size) || !(font.size > 0)) font.size = page.GetFont().size;
    page.SetFont(font);
    page.SetForeColor(choice.color);
    platform::Printer().SetForeColor(platform::QBColor(0));
    ReportStale = 0;
    SetViewerLargeChange();
    DrawViewerPage();
}

void Report_SaveReportAsText_Click() {
    const std::string keptPath = CurrentFilePath;
    platform::FileDialogOptions options;
    options.filter = "Kestrum Graphics (*.txt)|*.txt";
    options.filterIndex = 1;
    options.defaultExt = ".txt";
    options.overwritePrompt = true;
    options.fileName = ProposedReportTextName(CurrentFilePath);
    const platform::FileChoice choice = platform::ShowSave(options);
    if (choice.cancelled || choice.path.empty()) return;
    const std::string title = choice.FileTitle();
    OfferDefaultFolder(choice.path.substr(0, choice.path.size() - title.size()),
                       ReadDefaultFolder(BraceDefaultFolderFile()), BraceDefaultFolderFile());
    try {
        const std::vector<std::string> lines = platform::ReadTextLines(ReportFilePath());
        platform::SaveReplacing(choice.path, platform::OpenMode::Output,
                                [&](platform::Channel& out) {
                                    for (const std::string& line : lines)
                                        out.Print(ReportLineAsSavedText(line));
                                });
    } catch (const std::exception& e) {
        platform::MsgBox("The report could not be saved as " + choice.path + ": " + e.what(),
                         platform::kExclamation);
    }
    CurrentFilePath = keptPath;
}

void AttachBraceReport() {
    windows::AttachCodeBehind<ReportForm>([](ReportForm& f) {
        f.onLoad = Report_Form_Load;
        f.onActivate = Report_Form_Activate;
        f.onDeactivate = Report_Form_Deactivate;
        f.onQueryUnload = Report_Form_QueryUnload;
        f.onResize = Report_Form_Resize;
        f.GotoHeadings.onClick = Report_GotoHeadings_Click;
        f.NextNg.onClick = Report_NextNg_Click;
        f.ReportFonts.onClick = Report_ReportFonts_Click;
        f.SaveReportAsText.onClick = Report_SaveReportAsText_Click;
        f.CloseReport.onClick = Report_CalcPage_DblClick;
        f.HeadingList.onDblClick = Report_HeadingList_DblClick;
        f.CalcPage.onClick = Report_CalcPage_Click;
        f.CalcPage.onDblClick = Report_CalcPage_DblClick;
        f.ReportVScroll.onChange = Report_ReportVScroll_Change;
        f.ReportHScroll.onChange = Report_ReportHScroll_Change;
    });
    windows::AttachCodeBehind<KesBraceForm>([](KesBraceForm& f) {
        f.PrintCalcs.onClick = LeavingAnUnchangedJointWhole(PrintCalcs_Click);
    });
}

} // namespace brace
