#include "windows/print_setup.h"

#include "windows/window.h"

PrintSetupForm::PrintSetupForm() : Form("PrintSetup") {
    SetCaption("Print");
    SetBorderStyle(platform::kBorderFixedDialog);
    SetControlBox(false);
    SetInsideSize(6000, 4440);
    Margins(0).SetCaption("Margins");
    Margins(0).Move(240, 180, 1500, 255);
    const char* sides[] = {"Top", "Bottom", "Left", "Right"};
    for (int16_t i = 0; i < 4; ++i) {
        const float top = 540 + 420.0f * i;
        Margins(i + 1).SetCaption(sides[i]);
        Margins(i + 1).Move(240, top + 45, 900, 255);
        MarginValues(i).Move(1200, top, 900, 315);
        Margins(i + 5).SetCaption("in.");
        Margins(i + 5).Move(2160, top + 45, 600, 255);
    }
    const char* what[] = {"All", "Report", "Drawing", "Summary"};
    for (int16_t i = 0; i < 4; ++i) {
        PrintWhat(i).SetCaption(what[i]);
        PrintWhat(i).Move(3360, 540 + 420.0f * i, 2400, 315);
    }
    // No summary is printed yet; the option sits where printbw does, so only
    // one of the two is ever shown.
    PrintWhat(3).SetEnabled(false);
    PrintWhat(3).SetVisible(false);
    printbw.SetCaption("Print Black and White");
    printbw.Move(3360, 1800, 2520, 315);
    HeaderLabel.SetCaption("Header Text");
    HeaderLabel.Move(240, 2280, 1500, 255);
    Header.SetMultiLine(true);
    Header.SetAlignment(platform::kAlignCenter);
    Header.Move(240, 2550, 5520, 780);
    PrinterFonts.SetCaption("Fonts");
    PrinterFonts.Move(240, 3480, 1080, 375);
    PrinterOptions.SetCaption("Printer");
    PrinterOptions.Move(1560, 3480, 1080, 375);
    PrintCommandOK.SetCaption("OK");
    PrintCommandOK.Move(3360, 3480, 1080, 375);
    PrintCommandOK.SetDefault(true);
    PrintCommandCancel.SetCaption("Cancel");
    PrintCommandCancel.Move(4680, 3480, 1080, 375);
    PrintCommandCancel.SetCancel(true);
    PrintCount.SetAlignment(platform::kAlignCenter);
    PrintCount.Move(1560, 3960, 2880, 315);
    PrintCount.SetVisible(false);
    PrintCount.SetEnabled(false);
}

PrintSetupForm& PrintSetup() {
    return windows::LoadedWindow<PrintSetupForm>();
}
