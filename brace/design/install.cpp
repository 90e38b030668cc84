#include "brace/design/install.h"

#include "brace/design/report_run.h"
#include "brace/model/drawing_hooks.h"

namespace brace {

void InstallBraceDesign() {
    CalculationReportHook = &CalculationReport;
}

} // namespace brace
