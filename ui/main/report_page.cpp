// The report viewer's page: activation, the page drawn line by line by the
// report line markup, the part label and the sideways shift.
#include "ui/main/report_viewer.h"

#include "graphics/draw.h"
#include "kernel/globals.h"
#include "kernel/report.h"
#include "kernel/report_markup.h"
#include "platform/files/channels.h"
#include "platform/forms/screen.h"
#include "platform/prompts/prompts.h"
#include "platform/shell/globals_reset.h"
#include "records/design_side_state.h"
#include "records/main_selections.h"
#include "windows/report.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

bool AnchorSet = false;
float AnchorWidth = 0;

namespace {

/// Set by the activation, cleared when the viewer hides: our forms activate
/// a window again when one above it closes, and the activation must run
/// once per show (it counts one line past the last).
bool activatedThisShow = false;

void ResetReportViewerState() {
    AnchorSet = false;
    AnchorWidth = 0;
    activatedThisShow = false;
}
const bool kReportViewerResetRegistered = platform::RegisterGlobalsReset(&ResetReportViewerState);

/// 1-based position of c in s, 0 when absent (as the page rules count).
std::size_t Position(const std::string& s, char c) {
    const std::size_t at = s.find(c);
    return at == std::string::npos ? 0 : at + 1;
}

/// The end of a line's label: the first ":" or "=", whichever comes first;
/// a line with neither is all label.
std::size_t LabelEnd(const std::string& line) {
    const std::size_t colon = Position(line, ':');
    const std::size_t equals = Position(line, '=');
    if (colon == 0 && equals == 0) return line.size();
    if (colon == 0) return equals;
    if (equals == 0) return colon;
    return std::min(colon, equals);
}

/// Where the overprint splits a line: after the first "<" or ">".
std::size_t OverprintEnd(const std::string& line) {
    const std::size_t less = Position(line, '<');
    const std::size_t greater = Position(line, '>');
    if (less == 0) return greater;
    if (greater == 0) return less;
    return std::min(less, greater);
}

/// Top left of the screen, 0.8 of its height high and 0.4 of its width wide.
void PlaceReportWindow(ReportForm& f) {
    f.Move(0, 0, 0.4f * platform::ScreenWidth(), 0.8f * platform::ScreenHeight());
}

void DrawStiffenersOnMainWindow() {
    CallDrawer("DrawStiffAndDoubl", 0);
    CallDrawer("DrawStiffAndDoubl", 1);
}

/// One report line at the current print position, by the markup rules.
void DrawReportLine(platform::PictureBox& page, std::string line, bool firstOfPage) {
    const float keptSize = page.FontSize();
    const bool keptBold = page.FontBold();
    const bool keptUnderline = page.FontUnderline();
    const int32_t keptColor = page.ForeColor();

    // Heading digit: 1 and 2 enlarge, bold and underline; 3 underlines.
    const char first = line.empty() ? '\0' : line.front();
    if (first == '1' || first == '2') {
        page.SetFontSize(keptSize * (first == '1' ? 1.3f : 1.6f));
        page.SetFontBold(true);
        page.SetFontUnderline(true);
        line.erase(0, 1);
    } else if (first == '3') {
        page.SetFontUnderline(true);
        line.erase(0, 1);
    }

    // Alignment anchor: "^" sets it, "~" aligns its label with it.
    float pad = 0;
    const char marker = line.empty() ? '\0' : line.front();
    if (marker == '^' || marker == '~') {
        const std::string label = line.substr(1, LabelEnd(line) - 1);
        if (marker == '^' || (firstOfPage && !AnchorSet)) {
            AnchorSet = true;
            AnchorWidth = page.TextWidth(label);
            line.erase(0, 1);
        } else if (AnchorSet) {
            pad = AnchorWidth - page.TextWidth(label);
            line.erase(0, 1);
        }
    }

    if (line.empty())
        page.SetCurrentX(0);
    else if (line.front() == '=')
        page.SetCurrentX(page.TextWidth("WIWIWIWIWI"));
    else if (pad > 0)
        page.SetCurrentX(page.TextWidth("WIWI") + pad);
    else
        page.SetCurrentX(page.TextWidth("WIWI"));

    if (line.find("(NG)") != std::string::npos) {
        if (keptColor == platform::QBColor(12))
            page.SetFontBold(true);
        else
            page.SetForeColor(platform::QBColor(12));
    }

    const std::size_t split = OverprintEnd(line);
    if (split > 0) {
        PrintSuper(page, line.substr(0, split), 1);
        page.SetCurrentX(page.CurrentX() - page.TextWidth("<"));
        PrintSuper(page, line.substr(split), 0);
    } else {
        PrintSuper(page, line, 0);
    }
    page.SetCurrentY(page.CurrentY() + 0.25f * page.TextHeight("5"));

    page.SetForeColor(keptColor);
    page.SetFontSize(keptSize);
    page.SetFontBold(keptBold);
    page.SetFontUnderline(keptUnderline);
}

} // namespace

void EndReportShow() {
    activatedThisShow = false;
}

namespace {

int16_t LinesThatFitThePage(float lineHeight) {
    // A font of no height (a size of 0, below 0 or not a number) would give
    // no count at all: such a page holds its first line only. Otherwise the
    // page holds at least that line, and no more lines than a scroll bar
    // counts.
    if (!std::isfinite(lineHeight) || !(lineHeight > 0)) return 1;
    const float lines = std::ceil(Report().CalcPage.ScaleHeight() / lineHeight);
    if (!(lines >= 1)) return 1;
    if (lines >= 32767) return 32767;
    return static_cast<int16_t>(lines);
}

} // namespace

int16_t ReportPageLineCount() {
    return LinesThatFitThePage(Report().CalcPage.TextHeight("5"));
}

std::string ReportPartAt(int16_t top) {
    const auto before = [top](float startLine) { return std::lround(startLine) < top; };
    if (before(ColumnLine)) return "Column";
    if (before(LBeamShearLine)) return "L-Beam Shear";
    const bool shearFirst =
        ConnectionTypeCode == kBeamToGirder || ConnectionTypeCode == kBeamSplice;
    if (shearFirst) {
        if (before(RBeamShearLine)) return "R-Beam Shear";
        if (before(LBeamMomentLine)) return "L-Beam Moment";
    } else {
        if (before(LBeamMomentLine)) return "L-Beam Moment";
        if (before(RBeamShearLine)) return "R-Beam Shear";
    }
    if (!before(RBeamMomentLine)) return "";
    return "R-Beam Moment";
}

void DrawReportPage(int16_t top) {
    ReportForm& f = Report();
    platform::PictureBox& page = f.CalcPage;
    f.HeadingList.SetVisible(false);
    const int32_t perPage = LinesThatFitThePage(1.25f * page.TextHeight("5"));
    try {
        page.Cls();
        const int32_t n = std::min<int32_t>(perPage, ReportLineCount - top);
        if (n > 0 && top >= 1) {
            platform::Channel& report = platform::Ch(kReportChannel);
            report.SetSeek(LineOffset[top]);
            for (int32_t i = 0; i < n; ++i)
                DrawReportLine(page, report.LineInput(), i == 0);
        }
    } catch (const std::exception&) {
        // What was drawn stays; the page ends here.
    }
    f.whereami.SetCaption("");
    f.whereami.SetCaption(ReportPartAt(top));
    f.whereami.SetTop(page.ScaleHeight() - f.whereami.Height());
    page.SetFocus();
}

void Report_ReportVScroll_Change() {
    DrawReportPage(Report().ReportVScroll.Value());
}

void Report_ReportHScroll_Change() {
    ReportForm& f = Report();
    platform::PictureBox& page = f.CalcPage;
    f.HeadingList.SetVisible(false);
    page.SetLeft(-(page.Width() * 4.8f * f.ReportHScroll.Value() / 100) / page.ScaleWidth());
    DrawReportPage(f.ReportVScroll.Value());
    page.SetFocus();
}

void Report_Form_Activate() {
    if (activatedThisShow) return;
    activatedThisShow = true;
    ReportForm& f = Report();
    platform::PictureBox& page = f.CalcPage;
    PlaceReportWindow(f);
    if (NGCount > 0) platform::MsgBox("Scan Report for NG's.", platform::kCritical, "Warning!");

    platform::Close(kReportChannel);
    try {
        platform::Open(kReportChannel, ReportFilePath(), platform::OpenMode::Input);
    } catch (const std::exception& e) {
        platform::MsgBox("The report file " + ReportFilePath() + " cannot be read: " + e.what(),
                         platform::kExclamation, "KestrumWin");
    }

    // Measured in twips, whatever scale the last show left.
    page.ScaleReset();
    const float width = std::max(60 * page.TextWidth("Wi"), 4.8f);
    page.SetWidth(width);
    page.SetScaleWidth(width);
    page.Cls();
    // One past the last line, so that ReportLineCount - top counts the lines
    // from top to the last; an unreadable file shows no line at all.
    // A file that cannot be read leaves the page empty: every read fails.
    ReportLineCount =
        static_cast<int16_t>(std::min<int32_t>(ReportLineCount + 1, kReportLineCapacity));
    const int16_t pageLines = ReportPageLineCount();
    f.ReportVScroll.SetMin(1);
    f.ReportVScroll.SetMax(static_cast<int16_t>(std::max<int32_t>(ReportLineCount - 1, 1)));
    f.ReportVScroll.SetLargeChange(std::max<int16_t>(pageLines - 2, 2));
    f.ReportVScroll.SetSmallChange(1);
    f.ReportHScroll.SetMin(0);
    f.ReportHScroll.SetMax(static_cast<int16_t>(std::min(std::lround(width), 32767L)));
    f.ReportHScroll.SetLargeChange(5);
    f.ReportHScroll.SetSmallChange(1);

    const bool atTop = f.ReportVScroll.Value() == 1;
    f.ReportVScroll.SetValue(1);
    f.ReportHScroll.SetValue(0);
    if (atTop) DrawReportPage(1);
    DrawStiffenersOnMainWindow();
}
