// The report viewer `Report`: its controls and their design-time layout.
#pragma once

#include "platform/forms/control_array.h"
#include "platform/forms/controls.h"
#include "platform/forms/form.h"
#include "platform/forms/picture_box.h"

/// The report viewer ("Kestrum Report", no control box): the page, its two
/// scroll bars, the part label, the list of report headings and the menus.
struct ReportForm : platform::Form {
    ReportForm();

    /// "&GoTo" (index 0): shows HeadingList.
    platform::ControlArray<platform::Menu> GotoHeadings{this, "GotoHeadings", {0}};
    /// "&Next": continues an NG scan; hidden until a scan needs it.
    platform::Menu NextNg{this, "NextNg"};
    /// "&Fonts".
    platform::Menu ReportFonts{this, "ReportFonts"};
    /// "&Save": the report as a plain text file.
    platform::Menu SaveReport{this, "SaveReport"};
    /// "Save Report as Text" under "&Save"; the brace program shows it.
    platform::Menu SaveReportAsText{&SaveReport, "SaveReportAsText"};
    /// "&Close".
    platform::Menu CloseReport{this, "CloseReport"};

    /// The report page; its font is kept in the connection file.
    platform::PictureBox CalcPage{this, "CalcPage"};
    /// The part of the report the page begins in, at the bottom of the page.
    platform::Label whereami{&CalcPage, "whereami"};
    /// Item 0 "Scan NGs", item k the title of heading k (HeadingLine[k]);
    /// over the top left of the page, hidden but while a heading is chosen.
    platform::ListBox HeadingList{this, "HeadingList"};
    /// The page's first report line (1 .. the last line).
    platform::VScrollBar ReportVScroll{this, "ReportVScroll"};
    /// The page's sideways shift.
    platform::HScrollBar ReportHScroll{this, "ReportHScroll"};
};

/// The program's one report viewer; the first touch loads it.
ReportForm& Report();
