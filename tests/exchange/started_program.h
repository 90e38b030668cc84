// The program as a batch run finds it: started with every dialog's code
// behind and the design attached, the batch exchange and the drawers
// installed; the hooks the exchange installs are taken off again.
#pragma once

#include "tests/ui/dialogs/dialogs_from_main_window.h"

#include "design/shear/interface_summary.h"
#include "exchange/install.h"
#include "ui/main/outside_calls.h"
#include "ui/main/redraw_install.h"
#include "ui/main/startup.h"

class StartedProgramTest : public DialogsFromMainWindowTest {
  protected:
    void SetUp() override {
        DialogsFromMainWindowTest::SetUp();
        StartedProgramTest::Started();
    }
    void TearDown() override {
        PrintSummaryForInterfaceHook = nullptr;
        ConNameHook = nullptr;
        InterfaceFrontHook = nullptr;
        DialogsFromMainWindowTest::TearDown();
    }

    /// The exchange and drawers installed and the program started.
    void Started() {
        InstallExchange();
        InstallRedrawAndDrawers();
        StartProgram(2);
        prompts_.Clear();
    }

    /// The program closed and started again on the same user folder: every
    /// global and window at its start, the files it wrote kept.
    void StartAgain() {
        ResetAll();
        AttachDialogsAndDesign();
        Started();
    }
};
