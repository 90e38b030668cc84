// The brace design library's part of the program start: the hooks through
// which lower libraries call its routines.
#pragma once

namespace brace {

/// Installs CalculationReportHook (brace/model) as CalculationReport.
void InstallBraceDesign();

} // namespace brace
