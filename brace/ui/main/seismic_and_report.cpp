/*
 * Regenerates the report through an optional hook.
 */
#include "brace/ui/main/seismic_and_report.h"

#include "brace/model/drawing_hooks.h"
#include "brace/records/gusset_state.h"

namespace brace {

void RegenerateReport() {
    FontDialogTarget = "Report";
    // With no hook set, only FontDialogTarget changes.
    if (CalculationReportHook) CalculationReportHook();
}

} // namespace brace
