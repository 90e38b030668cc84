// Entry point of KestrumBrace7.
#include "apps/program_start.h"
#include "brace/design/install.h"
#include "brace/graphics/install.h"
#include "brace/graphics/print_job.h"
#include "brace/interfaces/install.h"
#include "brace/ui/dialogs/bolt_selection.h"
#include "brace/ui/dialogs/more_data_attach.h"
#include "brace/ui/dialogs/report_viewer.h"
#include "brace/ui/dialogs/seismic_forces.h"
#include "brace/ui/main/kes_brace_attach.h"
#include "brace/windows/kes_brace.h"

namespace {

// The code behind the main window and the start-up options dialog, attached
// before any window is touched, so that the main window's Load fires into
// the start-up.
void AttachWindows() {
    brace::AttachKesBrace();
    brace::AttachBracePrintSetup();
    brace::AttachBraceScaleForm();
    brace::AttachAnglesAndPlates();
    brace::AttachBraceReport();
    brace::AttachBraceBoltSelection();
    brace::AttachKesBraceSeismic();
    brace::AttachSeismicForceCalculation();
}

} // namespace

int main(int argc, char** argv) {
    brace::InstallBraceInterfaces();
    brace::InstallBraceDesign();
    brace::InstallBraceGraphics();
    return RunProgram(argc, argv, "KestrumBrace7", AttachWindows,
                      []() -> platform::Form& { return brace::KesBrace(); });
}
