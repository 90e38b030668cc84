#include "windows/report.h"

#include "windows/window.h"

ReportForm::ReportForm() : Form("Report") {
    SetCaption("Kestrum Report");
    SetControlBox(false);
    SetKeyPreview(true);
    SetVisible(false);
    Move(0, 0, 6000, 7200);

    GotoHeadings(0).SetCaption("&GoTo");
    NextNg.SetCaption("&Next");
    NextNg.SetVisible(false);
    ReportFonts.SetCaption("&Fonts");
    SaveReport.SetCaption("&Save");
    SaveReportAsText.SetCaption("Save Report as Text");
    SaveReportAsText.SetVisible(false);
    CloseReport.SetCaption("&Close");

    CalcPage.Move(0, 0, 5640, 6240);
    CalcPage.SetBackColor(platform::QBColor(15));
    CalcPage.SetFontSize(8);
    whereami.Move(0, 6000, 2400, 240);
    HeadingList.Move(120, 120, 3600, 3000);
    HeadingList.SetVisible(false);
    ReportVScroll.Move(5640, 0, 240, 6480);
    ReportVScroll.SetMin(1);
    ReportHScroll.Move(0, 6240, 5400, 240);
}

ReportForm& Report() {
    return windows::LoadedWindow<ReportForm>();
}
