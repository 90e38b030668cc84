#include "graphics/print_dialogs.h"

#include "graphics/graphics_globals.h"
#include "graphics/print_job.h"
#include "kernel/globals.h"
#include "kernel/helpers.h"
#include "kernel/number_text.h"
#include "model/fatal_error.h"
#include "model/table_text.h"
#include "platform/files/channels.h"
#include "platform/forms/host.h"
#include "platform/prompts/prompts.h"
#include "platform/surface/surface.h"
#include "records/connection_globals.h"
#include "records/main_selections.h"
#include "ui/shared/print_cancel.h"
#include "windows/print_setup.h"
#include "windows/scale_form.h"
#include "windows/window.h"

#include <cmath>
#include <exception>
#include <limits>
#include <optional>
#include <string>

std::function<void()> PrintJobAction = [] { PrintFile(); };

namespace {

/// A message of these dialogs; a batch run shows none.
void Tell(const std::string& text, const std::string& title) {
    if (!BatchMode) platform::MsgBox(text, platform::kOKOnly + platform::kExclamation, title);
}

/// Runs one statement of the load; a failing one is skipped.
template <class F> void Skipping(F statement) {
    try {
        statement();
    } catch (const std::exception&) {
    }
}

void GivePrinterTheFontDialogsChoice() {
    const FontDialogChoice& choice = PrintSetup().PrintFontDialog;
    platform::PrinterSurface& printer = platform::Printer();
    printer.SetFont(choice.font);
    printer.SetForeColor(choice.color);
}

} // namespace

std::string MarginProblem(const float (&m)[4]) {
    const PrintSetupForm& f = PrintSetup();
    for (int16_t i = 0; i < 4; ++i) {
        if (!std::isfinite(m[i]) || m[i] < 0)
            return "The " + f.Margins(i + 1).Caption() + " margin must be a length of 0 or more.";
    }
    platform::PrinterSurface& printer = platform::Printer();
    const float perUnit = IsMetric() ? 1440.0f / 25.4f : 1440.0f;
    if (m[0] + m[1] >= printer.Height() / perUnit)
        return "The Top and Bottom margins leave no room on the page.";
    if (m[2] + m[3] >= printer.Width() / perUnit)
        return "The Left and Right margins leave no room on the page.";
    return {};
}

void LockPrintSetupForTheJob() {
    PrintSetupForm& f = PrintSetup();
    f.Header.SetEnabled(false);
    for (platform::TextBox* box : f.MarginValues.Elements())
        box->SetEnabled(false);
    for (platform::Label* label : f.Margins.Elements())
        label->SetEnabled(false);
    for (platform::OptionButton* option : f.PrintWhat.Elements())
        option->SetEnabled(false);
    f.PrintCommandOK.SetEnabled(false);
    f.PrinterFonts.SetEnabled(false);
    f.PrinterOptions.SetEnabled(false);
    f.PrintCount.SetVisible(true);
    f.PrintCount.SetEnabled(true);
}

/// The US scale a text gives: a number, a fraction a/b or a mixed number
/// a b/c of inches to the foot; nothing for a text of another form or one
/// whose value is no number (a zero denominator).
std::optional<float> UsScaleOf(const std::string& s) {
    if (s.empty()) return std::nullopt;
    const std::size_t b = s.find(' '), p = s.find('/');
    const bool slashInside = p != std::string::npos && p != 0 && p != s.size() - 1;
    float value = 0;
    if (b == std::string::npos && p == std::string::npos) {
        value = TextToSingle(s);
    } else if (b == std::string::npos && slashInside) {
        value = TextToSingle(s.substr(0, p)) / TextToSingle(s.substr(p + 1));
    } else if (b != std::string::npos && b != 0 && slashInside && b < p) {
        value = TextToSingle(s.substr(0, b)) +
                TextToSingle(s.substr(b, p - b)) / TextToSingle(s.substr(p + 1));
    } else {
        return std::nullopt;
    }
    if (!std::isfinite(value)) return std::nullopt;
    return value;
}

void AttachPrintSetup() {
    windows::AttachCodeBehind<PrintSetupForm>([](PrintSetupForm& f) {
        f.onLoad = PrintSetup_Form_Load;
        f.PrinterFonts.onClick = PrintSetup_PrinterFonts_Click;
        f.PrinterOptions.onClick = PrintSetup_PrinterOptions_Click;
        f.PrintCommandOK.onClick = PrintSetup_PrintCommandOK_Click;
        f.PrintCommandCancel.onClick = PrintSetup_PrintCommandCancel_Click;
    });
}

void AttachScaleForm() {
    windows::AttachCodeBehind<ScaleFormForm>([](ScaleFormForm& f) {
        f.onActivate = ScaleForm_Form_Activate;
        f.ScaleOK.onClick = ScaleForm_ScaleOK_Click;
    });
}

void PrintSetup_Form_Load() {
    PrintSetupForm& f = PrintSetup();
    platform::PrinterSurface& printer = platform::Printer();
    // End any document; the printer keeps its font.
    std::string name;
    float size = 0;
    Skipping([&] {
        name = printer.FontName();
        size = printer.FontSize();
    });
    Skipping([&] { printer.EndDoc(); });
    Skipping([&] {
        printer.SetFontSize(size);
        printer.SetFontName(name);
        printer.SetFontSize(size);
    });
    // The header.
    Skipping([&] { f.Header.SetText(PrintHeaderText); });
    // The margins, a margin of 0 taking the default.
    Skipping([&] {
        const float fallback = IsMetric() ? 20.0f : YarimInchN;
        const std::string unit = IsMetric() ? "mm" : LengthUnit;
        for (int16_t i = 0; i < 4; ++i) {
            if (PrintMargins[i] == 0) PrintMargins[i] = fallback;
            f.Margins(i + 5).SetCaption(unit);
            f.MarginValues(i).SetText(PlainNumberText(PrintMargins[i]));
        }
    });
    // "All".
    Skipping([&] { f.PrintWhat(0).SetValue(true); });
    // The font dialog starts from the printer's font.
    Skipping([&] {
        f.PrintFontDialog.font = printer.GetFont();
        f.PrintFontDialog.color = printer.ForeColor();
    });
}

void PrintSetup_PrinterFonts_Click() {
    FontDialogChoice& dialog = PrintSetup().PrintFontDialog;
    const platform::FontChoice choice = platform::ShowFont(dialog.font, dialog.color);
    if (choice.cancelled) return;
    dialog.font = choice.font;
    dialog.color = choice.color;
}

void PrintSetup_PrinterOptions_Click() {
    platform::PrinterChoice initial;
    initial.orientation = PrintOrientation;
    const platform::PrinterChoice choice = platform::ShowPrinter(initial);
    if (choice.cancelled) return;
    platform::Printer().SetOrientation(choice.orientation);
    PrintOrientation = choice.orientation;
}

void PrintSetup_PrintCommandOK_Click() {
    PrintSetupForm& f = PrintSetup();
    float margins[4];
    for (int16_t i = 0; i < 4; ++i) {
        // An empty box is the default margin; anything but a number is no
        // margin at all, and is refused by name rather than read as 0.
        const std::string& text = f.MarginValues(i).Text();
        const bool blank = text.find_first_not_of(" \t") == std::string::npos;
        margins[i] = blank || IsPlainNumber(text) ? TextToSingle(text)
                                                  : std::numeric_limits<float>::quiet_NaN();
    }
    if (const std::string problem = MarginProblem(margins); !problem.empty()) {
        Tell(problem, "Print");
        return;
    }
    std::string source = "PrintCommandOK_Click";
    try {
        // The font dialog's font.
        GivePrinterTheFontDialogsChoice();
        // Header.
        PrintCancel = 0;
        PrintHeaderText = f.Header.Text();
        // Margins.
        for (int16_t i = 0; i < 4; ++i)
            PrintMargins[i] = margins[i];
        // Black and white.
        if (f.printbw.Value() == platform::kChecked) {
            PrintBlackWhite = -1;
            platform::Printer().SetForeColor(0);
        } else {
            PrintBlackWhite = 0;
        }
        // What to print.
        const bool all = f.PrintWhat(0).Value() != 0, report = f.PrintWhat(1).Value() != 0;
        const bool drawing = f.PrintWhat(2).Value() != 0;
        PrintReport = all || report ? -1 : 0;
        PrintDrawing = all || drawing ? -1 : 0;
        // Locked while the job runs; Cancel stays.
        LockPrintSetupForTheJob();
        // Fresh report counters.
        ReportLineCount = HeadingCount = NGCount = 0;
        // The job.
        source = "PrintFile";
        if (PrintJobAction) PrintJobAction();
        source = "PrintCommandOK_Click";
        // Files closed, document ended, orientation kept.
        platform::CloseAll();
        platform::Printer().EndDoc();
        platform::Printer().SetOrientation(PrintOrientation);
        // Back to the screen.
        PrintDrawing = 0;
        ReportOn = 0;
        OutputTarget = "Ekran";
        // The font dialog's font again.
        GivePrinterTheFontDialogsChoice();
        // The dialog goes once the queue has run.
        platform::DoEvents();
        f.Unload();
    } catch (...) {
        CloseOnFatalError("Print", "KestrumWin - Error", source, std::current_exception());
        platform::CloseAll();
        f.Unload();
    }
}

void ScaleForm_Form_Activate() {
    ScaleFormForm& f = ScaleForm();
    f.Frame1(1).SetVisible(IsMetric());
    f.Frame1(0).SetVisible(!IsMetric());
}

void ScaleForm_ScaleOK_Click() {
    ScaleFormForm& f = ScaleForm();
    if (IsMetric()) {
        DrawingScaleMetric = 0;
        const std::string s = TrimText(f.DrawingScale(1).Text());
        const float v = TextToSingle(s);
        if (!(v > 0 && std::isfinite(v))) {
            Tell("Type the scale as the n of 1:n, a number greater than 0 (50 for 1:50).",
                 "Drawing Scale");
            return;
        }
        DrawingScaleMetric = v;
        DrawingScaleCaption = "1/" + s;
        f.Hide();
        return;
    }
    DrawingScale = 0;
    const std::string s = TrimText(f.DrawingScale(0).Text());
    const std::optional<float> scale = UsScaleOf(s);
    if (!scale) {
        Tell("Type the scale in inches to the foot: a number (3), a fraction (1/2) or a whole "
             "number and a fraction (1 1/2), with no zero below the line.",
             "Drawing Scale");
        return;
    }
    DrawingScale = *scale;
    if (DrawingScale > 0) DrawingScaleCaption = s + "\" = 1'";
    f.Hide();
}
