// The report produced again, as the main window calls it. (The seismic brace
// forces are the seismic force dialog's: CalculateSeismicForcesHook.)
#pragma once

namespace brace {

/// Produces the report again with the report page's font (FontDialogTarget
/// "Report", then CalculationReport).
void RegenerateReport();

} // namespace brace
