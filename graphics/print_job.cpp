#include "graphics/print_job.h"

#include "design/seismic/seismic_end_plate.h"
#include "graphics/graphics_globals.h"
#include "graphics/primitives.h"
#include "kernel/design_sides.h"
#include "kernel/globals.h"
#include "kernel/report.h"
#include "model/design_driver.h"
#include "platform/files/channels.h"
#include "platform/files/file_error.h"
#include "platform/forms/host.h"
#include "platform/prompts/prompts.h"
#include "platform/surface/surface.h"
#include "records/connection_globals.h"
#include "records/main_selections.h"
#include "records/main_window_globals.h"
#include "ui/shared/print_cancel.h"
#include "windows/print_setup.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <string>

namespace {

constexpr int kReportChannel = 5;
constexpr int32_t kWhite = 0xFFFFFF;

platform::PrinterSurface& Paper() {
    return platform::Printer();
}

bool Cancelled() {
    platform::DoEvents();
    return PrintCancel != 0;
}

// The printer's font and colour as the job found them.
struct SavedPrinter {
    platform::Font font = Paper().GetFont();
    int32_t colour = Paper().ForeColor();
    void Restore() const {
        Paper().SetFont(font);
        Paper().SetForeColor(colour);
    }
};

std::string ShortDate() {
    const std::time_t now = std::time(nullptr);
    char text[32] = {};
    std::strftime(text, sizeof text, "%x", std::localtime(&now));
    return text;
}

// Position of the first c in text, 1-based; 0 when there is none.
size_t PositionOf(const std::string& text, char c) {
    const size_t at = text.find(c);
    return at == std::string::npos ? 0 : at + 1;
}

ReportColumns PageInUnits() {
    Paper().SetScaleMode(Units == "US" ? platform::kScaleInches : platform::kScaleMillimeters);
    ReportColumns page;
    page.top = PrintMargins[0], page.bottom = PrintMargins[1];
    page.left = PrintMargins[2], page.right = PrintMargins[3];
    page.width = Paper().ScaleWidth(), page.height = Paper().ScaleHeight();
    return page;
}

// The report on the page: two columns, a header on every page.
class ReportPrinter {
  public:
    explicit ReportPrinter(const ReportColumns& page) : page_(page) {}

    float Indent() const { return Paper().TextWidth("WIWI"); }
    int ColumnFlag() const { return columnFlag_; }

    /// Prints a line from x, wrapping it and changing column or page as
    /// needed. A header request is a flag of its own, not x = 0, so that a
    /// left margin of 0 still prints lines.
    void Send(float x, const std::string& line, bool headerWanted) {
        std::string pending;
        int mode = 1;
        for (bool first = true;; first = false) {
            // Column and page.
            const bool past = Paper().CurrentY() > page_.height - page_.bottom;
            if (past) {
                columnFlag_ = columnFlag_ == -1 ? 0 : -1;
                if (columnFlag_ == 0)
                    x = page_.Col2X() + (first && !line.empty() && line[0] == '=' ? Indent() : 0);
            }
            if ((first && headerWanted) || (past && columnFlag_ == -1)) {
                if (!(first && headerWanted)) Paper().NewPage();
                Header();
                x = page_.left;
            } else if (past && columnFlag_ == 0) {
                Paper().SetCurrentY(bodyTop_);
            }
            mode = columnFlag_ == 0 ? 2 : 1;
            // The line becomes the pending text.
            if (first) {
                if (headerWanted) return;
                pending = line;
            }
            // One piece.
            std::string piece;
            PrintWithLineWrap(pending, mode, page_.Col2X(), piece, x, page_);
            Paper().SetCurrentX(x);
            PrintPiece(piece);
            if (pending.empty()) return;
        }
    }

  private:
    static void PrintPiece(const std::string& piece) { PrintReportPiece(Paper(), piece, false); }

    void Header() {
        const int16_t page = Paper().Page();
        const std::string number = std::to_string(page);
        PrintSetup().PrintCount.SetText("Printing Page " + number + " of " + number);
        Paper().SetCurrentY(page_.top);
        const std::string label = " Page:  " + number;
        Paper().SetCurrentX(
            std::max(page_.left, page_.width - page_.right - Paper().TextWidth(label)));
        Paper().Print(label);
        Paper().SetCurrentX(page_.left);
        Paper().Print(ProgramTitle + " " + VersionText + " " + ShortDate());
        std::string text = PrintHeaderText;
        for (size_t start = 0;;) {
            size_t end = text.find('\r', start);
            const std::string part =
                text.substr(start, end == std::string::npos ? end : end - start);
            Paper().SetCurrentX((page_.width - page_.right + page_.left) / 2 -
                                Paper().TextWidth(part) / 2);
            Paper().Print(part);
            if (end == std::string::npos) break;
            start = end + 1;
            if (start < text.size() && text[start] == '\n') ++start;
            if (start >= text.size()) break;
        }
        const float y = Paper().CurrentY();
        Paper().Line(page_.left, y, page_.width - page_.right, y);
        Paper().SetCurrentX(page_.left);
        Paper().SetCurrentY(y);
        Paper().Print("");
        bodyTop_ = Paper().CurrentY();
    }

    ReportColumns page_;
    int columnFlag_ = -1;
    float bodyTop_ = 0;
};

// A leading digit's emphasis, removed from the line.
void ApplyMark(std::string& line) {
    if (line.empty() || line[0] < '1' || line[0] > '9') return;
    const char mark = line[0];
    line.erase(0, 1);
    if (mark == '1') {
        Paper().SetFontBold(true);
        Paper().SetFontUnderline(true);
    } else if (mark == '2') {
        Paper().SetFontSize(Paper().FontSize() * 1.2f);
        Paper().SetFontBold(true);
        Paper().SetFontUnderline(true);
    } else if (mark == '3') {
        Paper().SetFontUnderline(true);
    }
}

// Returns false when cancelled.
bool PrintReportPart() {
    // The report designed again into the report file.
    ReportOn = -1;
    ReportLineCount = 0;
    RightSideActive = LeftSideActive = -1;
    OpenReportFile();
    if (SeismicMode != 0 && (PQ358FourE != 0 || PQ358FourES != 0 || PQ358EightES != 0)) {
        SeismicEndPlate();
        if (RightSideActive != 0) SeismicEndPlateReport_Right();
        if (LeftSideActive != 0) SeismicEndPlateReport_Left();
    } else {
        design();
    }
    platform::Close(kReportChannel);
    const ReportColumns page = PageInUnits();
    if (Cancelled()) return false;
    // The first header.
    platform::Channel* report = nullptr;
    try {
        report = &platform::Open(kReportChannel, ReportFilePath(), platform::OpenMode::Input);
    } catch (const platform::FileError& e) {
        // Nothing to print from: say so rather than end the program.
        ReportOn = 0;
        platform::MsgBox(std::string("The report could not be read for printing: ") + e.what(),
                         platform::kOKOnly + platform::kExclamation, "KestrumWin");
        return false;
    }
    platform::Channel& in = *report;
    ReportPrinter printer(page);
    printer.Send(0, "", true);
    // Line by line.
    bool anchored = false;
    float anchorWidth = 0, pad = 0;
    const int lines = ReportLineCount;
    for (int n = 0; n < lines && !in.Eof(); ++n) {
        if (Cancelled()) return false;
        std::string line = in.LineInput();
        const float size = Paper().FontSize();
        const bool bold = Paper().FontBold(), underline = Paper().FontUnderline();
        ApplyMark(line);
        const auto labelWidth = [&] {
            const size_t p = PositionOf(line, ':') + PositionOf(line, '=');
            return p > 1 ? Paper().TextWidth(line.substr(1, p - 1)) : 0.0f;
        };
        if (!line.empty() && line[0] == '^') {
            anchored = true;
            anchorWidth = labelWidth();
            pad = 0;
            line.erase(0, 1);
        } else if (anchored && !line.empty() && line[0] == '~') {
            pad = anchorWidth - labelWidth();
            line.erase(0, 1);
        } else {
            anchored = false;
            pad = 0;
        }
        float x = page.left;
        if (!line.empty() && line[0] == '=') {
            x = page.left + printer.Indent();
        } else if (pad > 0) {
            x = page.left + pad + printer.Indent();
            pad = 0;
        }
        if (printer.ColumnFlag() == 0) x += (page.width - page.left - page.right) / 2;
        const bool beforeBold = Paper().FontBold();
        if (line.find(" (NG)") != std::string::npos) Paper().SetFontBold(true);
        printer.Send(x, line, false);
        Paper().SetFontBold(beforeBold);
        Paper().SetFontSize(size);
        Paper().SetFontBold(bold);
        Paper().SetFontUnderline(underline);
    }
    platform::Close(kReportChannel);
    ReportOn = 0;
    return true;
}

} // namespace

void cleanpageboundary() {
    platform::PrinterSurface& p = Paper();
    // The frame the set-up chose; the view window when none was chosen.
    float x1 = PrintFrameX1, y1 = PrintFrameY1, x2 = PrintFrameX2, y2 = PrintFrameY2;
    if (!(x2 > x1 && y1 > y2)) x1 = ViewX1, y1 = ViewY1, x2 = ViewX2, y2 = ViewY2;
    // White over whatever lies outside the frame, out past the page window
    // by its own size: a sheet can show what is drawn beyond its printable
    // area, and a member drawn long must not run on into the margins.
    const float w = std::fabs(PaperX2 - PaperX1), h = std::fabs(PaperY1 - PaperY2);
    const float left = std::min(PaperX1, x1) - w, right = std::max(PaperX2, x2) + w;
    const float top = std::max(PaperY1, y1) + h, bottom = std::min(PaperY2, y2) - h;
    p.SetFillStyle(platform::kFillSolid);
    p.SetFillColor(kWhite);
    p.FilledBox(left, top, right, y1, kWhite);
    p.FilledBox(left, top, x1, bottom, kWhite);
    p.FilledBox(right, bottom, x2, top, kWhite);
    p.FilledBox(right, bottom, left, y2, kWhite);
    p.SetFillStyle(platform::kFillTransparent);
    // The frame.
    p.SetDrawWidth(5);
    p.Box(x1, y1, x2, y2);
    p.SetDrawWidth(1);
    // The title under it.
    const float a = std::abs(p.TextHeight("5"));
    p.SetCurrentY(std::max(y2 - a, PaperY2 + 2 * a));
    p.SetFontUnderline(true);
    p.SetCurrentX((x1 + x2) / 2 - p.TextWidth(PrintTitle) / 2);
    p.Print(PrintTitle, false);
    p.SetFontUnderline(false);
}

void PrintFile() {
    // A fresh document in the chosen orientation.
    const SavedPrinter saved;
    Paper().EndDoc();
    Paper().SetOrientation(PrintOrientation);
    saved.Restore();
    // The report.
    if (PrintReport != 0) {
        if (!PrintReportPart()) return;
        if (PrintDrawing != 0) {
            Paper().NewPage();
        } else {
            Paper().EndDoc();
            Paper().SetOrientation(PrintOrientation);
        }
    }
    saved.Restore();
    // The drawing; a failing step is skipped with the font name put back.
    if (PrintDrawing != 0) {
        if (Cancelled()) return;
        OutputTarget = "hardcopy";
        const auto step = [&](auto&& body) {
            try {
                body();
            } catch (...) {
                Paper().SetFontName(saved.font.name);
            }
        };
        step([] {
            platform::PictureBox& area = DrawingArea();
            Paper().SetFontName(area.FontName());
            Paper().SetFontSize(area.FontSize());
            Paper().SetFontBold(area.FontBold());
        });
        ReportOn = 0;
        RightSideActive = LeftSideActive = -1;
        step([] { design(); });
        step([] { cleanpageboundary(); });
        saved.Restore();
        if (Cancelled()) return;
        step([] {
            const ReportColumns page = PageInUnits();
            Paper().SetCurrentY(0);
            ReportPrinter(page).Send(0, "", true);
        });
        step([] {
            Paper().EndDoc();
            Paper().SetOrientation(PrintOrientation);
        });
    }
    saved.Restore();
}
