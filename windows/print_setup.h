// The Print dialog `PrintSetup`: its controls and their design-time layout.
#pragma once

#include "platform/forms/control.h"
#include "platform/forms/control_array.h"
#include "platform/forms/controls.h"
#include "platform/forms/form.h"

#include <cstdint>

/// What the dialog's common font dialog holds between "Fonts" and OK.
struct FontDialogChoice {
    platform::Font font;
    int32_t color = 0;
};

/// The Print dialog: margins, header text, what to print, black and white,
/// the printer font and printer, and the page progress of a running job.
struct PrintSetupForm : platform::Form {
    PrintSetupForm();
    /// Top, bottom, left, right margin.
    platform::ControlArray<platform::TextBox> MarginValues{this, "MarginValues", {0, 1, 2, 3}};
    /// 0 "Margins", 1..4 "Top", "Bottom", "Left", "Right", 5..8 the unit of
    /// each margin box.
    platform::ControlArray<platform::Label> Margins{this, "Margins", {0, 1, 2, 3, 4, 5, 6, 7, 8}};
    /// "All", "Report", "Drawing", "Summary" (disabled; hidden until the brace
    /// program's load shows it, where printbw is hidden instead).
    platform::ControlArray<platform::OptionButton> PrintWhat{this, "PrintWhat", {0, 1, 2, 3}};
    platform::CheckBox printbw{this, "printbw"};
    platform::Label HeaderLabel{this, "HeaderLabel"};
    /// Page header text, lines separated by CR LF.
    platform::TextBox Header{this, "Header"};
    platform::CommandButton PrinterFonts{this, "PrinterFonts"};
    platform::CommandButton PrinterOptions{this, "PrinterOptions"};
    platform::CommandButton PrintCommandOK{this, "PrintCommandOK"};
    platform::CommandButton PrintCommandCancel{this, "PrintCommandCancel"};
    /// Page progress of the running job; hidden and disabled until it starts.
    platform::TextBox PrintCount{this, "PrintCount"};
    /// The font dialog's choice.
    FontDialogChoice PrintFontDialog;
};

/// The program's one Print dialog; the first touch loads it.
PrintSetupForm& PrintSetup();
