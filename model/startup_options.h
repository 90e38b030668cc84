// The start-up options dialog SpecAndUSorMetric: design method and units, the
// shape sets, the non-US data file page, and the OK that loads every table,
// builds the program title and sets the unit constants.
#pragma once

#include "platform/forms/control_array.h"
#include "platform/forms/controls.h"
#include "platform/forms/form.h"

#include <cstdint>
#include <functional>
#include <string>

/// "KestrumWin7-LRFD", "KestrumWin7-LRFD-M", "KestrumWin7-ASD-M" or
/// "KestrumWin7-ASD", then "-AISC13" or "-AISC14"; built by the dialog's OK.
extern std::string ProgramTitle;

/// What ends the process after the dialog's Cancel has shut the program
/// down; std::exit(0) unless a host or a test installs another.
extern std::function<void()> EndProgramAction;

struct SpecAndUSorMetricForm : platform::Form {
    SpecAndUSorMetricForm();

    // Page "Start Up Options".
    platform::Frame StartUpPage{this, "StartUpPage"};
    platform::Frame SelectOne{&StartUpPage, "SelectOne"};
    /// 0 ASD US, 1 ASD metric, 2 LRFD US, 3 LRFD metric.
    platform::ControlArray<platform::OptionButton> SelectModule{
        &SelectOne, "SelectModule", {0, 1, 2, 3}};
    platform::Frame ShapeFrame{&StartUpPage, "ShapeFrame"};
    /// 0 US shapes (US units), 1 US shapes (metric units), 2 user shapes (US
    /// units), 3 non-US shapes (metric units); all disabled at first.
    platform::ControlArray<platform::CheckBox> ShapeSelection{
        &ShapeFrame, "ShapeSelection", {0, 1, 2, 3}};
    /// 0 "Non-US Data Files", 1 "OK"; both disabled at first.
    platform::ControlArray<platform::CommandButton> GenerateShapes{
        &StartUpPage, "GenerateShapes", {0, 1}};
    /// "Cancel".
    platform::CommandButton EndProgram{&StartUpPage, "EndProgram"};
    /// Hidden; any change of its text loads everything as OK does.
    platform::TextBox Text1{this, "Text1"};

    // Page "Non-US Metric Data Files".
    platform::Frame DataFilesPage{this, "DataFilesPage"};
    platform::Label FileNamesHeading{&DataFilesPage, "FileNamesHeading"};
    platform::ControlArray<platform::Label> MDataFileLabels{
        &DataFilesPage, "MDataFileLabels", {0, 1, 2, 3, 4, 5, 6, 7}};
    /// The eight file names in the order of DataFileNameEntries().
    platform::ControlArray<platform::TextBox> MDataFileNames{
        &DataFilesPage, "MDataFileNames", {0, 1, 2, 3, 4, 5, 6, 7}};
    /// 0 "Read Me", 1 "OK", 2 "Save as Default".
    platform::ControlArray<platform::CommandButton> DataFileNameCommands{
        &DataFilesPage, "DataFileNameCommands", {0, 1, 2}};

    // The read-only page on the contents of the non-US files.
    platform::Frame ReadMePage{this, "ReadMePage"};
    platform::TextBox ReadMeText{&ReadMePage, "ReadMeText"};
    platform::CommandButton CloseReadMe{&ReadMePage, "CloseReadMe"};

    // Handlers.
    void Form_Load();
    /// Shows the first page; when Restart.scr exists (user folder), restores
    /// the choices from it, deletes it and presses OK.
    void Form_Activate();
    /// Sets Spec and Units, enables the shape boxes of the unit system (the
    /// others are disabled and unticked), runs Conversions.
    void SelectModule_Click(int16_t index);
    /// OK is enabled when a box is ticked, "Non-US Data Files" when box 3 is.
    void ShapeSelection_Click(int16_t index);
    /// 0 shows the non-US file page; 1 is OK: loads the tables, hides the
    /// dialog, reloads the Bolt Selection form, builds ProgramTitle and the
    /// main window's caption, runs Conversions.
    void GenerateShapes_Click(int16_t index);
    /// 0 Read Me, 1 OK of the file page (each box's text names its file),
    /// 2 Save as Default (writes MetricDataFileNames; a failure is silent).
    void DataFileNameCommands_Click(int16_t index);
    /// Ticks the shape boxes by Units ("US" or empty, "Metric") and presses OK.
    void Text1_Change();
    /// Cancel: unloads the dialog, shuts the program down, ends it.
    void EndProgram_Click();
};

/// The program's one start-up dialog, created on first use.
SpecAndUSorMetricForm& SpecAndUSorMetric();

/// Path of the program update's hand-over file Restart.scr (user folder).
std::string RestartFilePath();

/// Puts ProgramTitle back to empty.
void ResetStartupOptions();
