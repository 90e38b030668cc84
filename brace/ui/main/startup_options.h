// The brace program's code behind the start-up options dialog
// SpecAndUSorMetric: its captions, method and units, OK that loads the brace
// tables and builds the title, the hidden start-up box and the restore from
// Restart.scr. The handlers both programs share stay in model/startup_options.h.
#pragma once

#include <cstdint>
#include <string>

namespace brace {

/// Attaches the brace handlers (and the shared ones) to the dialog and gives
/// it the brace captions.
void AttachBraceSpecAndUSorMetric();

/// The program title of a method and unit system with the edition:
/// "KESTRUMBRACE-LRFD-", "KESTRUMBRACE-LRFD-M-", "KESTRUMBRACE-ASD-" or
/// "KESTRUMBRACE-ASD-M-", then `edition`.
std::string BraceTitleFor(const std::string& spec, const std::string& units,
                          const std::string& edition);

void BraceSpecAndUSorMetric_Form_Load();
/// Shows the first page; Restart.scr in BraceUserFolder() restores the last
/// choices, is deleted and OK is pressed.
void BraceSpecAndUSorMetric_Form_Activate();
/// Spec and Units by the option; the shape boxes of the other unit system
/// are disabled and cleared.
void BraceSpecAndUSorMetric_SelectModule_Click(int16_t index);
/// 0 the non-US file page; 1 OK: the brace tables, the dialog hidden, the
/// main window's caption and ProgramTitle, UnitConversions.
void BraceSpecAndUSorMetric_GenerateShapes_Click(int16_t index);
/// The start-up without the user: the detail editor unloaded, the shape
/// boxes of Units ticked ("US" or empty, "Metric"; others as they are), OK.
void BraceSpecAndUSorMetric_Text1_Change();

} // namespace brace
