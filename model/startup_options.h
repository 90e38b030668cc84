// The code behind the start-up options dialog SpecAndUSorMetric: design
// method and units, the shape sets, the non-US data file page, and the OK
// that loads every table, builds the program title and sets the unit
// constants. The dialog's controls are in windows/spec_and_us_or_metric.h.
#pragma once

#include <cstdint>
#include <string>

/// Attaches the handlers below to the dialog's events (Load, Activate,
/// QueryUnload and its controls'), before or after the dialog is made; the
/// program start and the tests call it before anything touches the dialog.
void AttachSpecAndUSorMetric();

/// Shows the first page.
void SpecAndUSorMetric_Form_Load();
/// Shows the first page; when Restart.scr exists (user folder), restores
/// the choices from it, deletes it and presses OK.
void SpecAndUSorMetric_Form_Activate();
/// Closing the dialog just unloads it.
void SpecAndUSorMetric_Form_QueryUnload(int16_t& cancel, int16_t unloadMode);
/// Sets Spec and Units, enables the shape boxes of the unit system (the
/// others are disabled and unticked), runs Conversions.
void SpecAndUSorMetric_SelectModule_Click(int16_t index);
/// OK is enabled when a box is ticked, "Non-US Data Files" when box 3 is.
void SpecAndUSorMetric_ShapeSelection_Click(int16_t index);
/// 0 shows the non-US file page; 1 is OK: loads the tables, hides the
/// dialog, reloads the Bolt Selection form, builds ProgramTitle and the
/// main window's caption, runs Conversions.
void SpecAndUSorMetric_GenerateShapes_Click(int16_t index);
/// 0 Read Me, 1 OK of the file page (each box's text names its file),
/// 2 Save as Default (writes MetricDataFileNames; a failure is silent).
void SpecAndUSorMetric_DataFileNameCommands_Click(int16_t index);
/// Ticks the shape boxes by Units ("US" or empty, "Metric") and presses OK.
void SpecAndUSorMetric_Text1_Change();
/// Cancel: unloads the dialog, shuts the program down, ends it.
void SpecAndUSorMetric_EndProgram_Click();
/// "Close" of the Read Me page hides the page.
void SpecAndUSorMetric_CloseReadMe_Click();

/// Path of the program update's hand-over file Restart.scr in `folder`
/// (empty: the user folder; the brace program passes its own).
std::string RestartFilePath(const std::string& folder = std::string());

/// Restores the method and unit options and the shape boxes from the
/// restart file at `path` and deletes it; false, with nothing changed, when
/// the file is missing or unreadable.
bool RestoreRestartChoices(const std::string& path);
