// A fixture for the seismic choice and the seismic design dialog: the main
// window's fixture with the connection dialogs and the seismic dialog
// attached as the program start attaches them, and a joint picked on the
// member panel as a person picks it.
#pragma once

#include "tests/ui/main/main_window_fixture.h"

#include "design/seismic/seismic_globals.h"
#include "design/seismic/seismic_outside_calls.h"
#include "kernel/bolt_box_text.h"
#include "records/connection_globals.h"
#include "records/main_window_globals.h"
#include "ui/dialogs/attachments.h"
#include "ui/dialogs/bolt_boxes.h"
#include "ui/dialogs/bolt_selection.h"
#include "ui/dialogs/column_stiffener_page.h"
#include "ui/dialogs/connection_options.h"
#include "ui/dialogs/moment_end_plate_page.h"
#include "ui/dialogs/shear_page_set.h"
#include "ui/seismic/seismic_dialog.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

class SeismicTest : public MainWindowTest {
  protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        AttachDialogs();
    }

    /// Every window and global at its start again, with the dialogs' code
    /// behind attached again and the messages so far forgotten: a fresh
    /// program for the next case of a table.
    void Restart() {
        ResetAll();
        AttachDialogs();
        prompts_.Clear();
    }

    /// The connection dialogs and the seismic dialog, as the program start
    /// attaches them.
    static void AttachDialogs() {
        AttachBoltSelection();
        AttachBoltBoxes();
        AttachAttachments();
        AttachShearPages();
        AttachColumnStiffenerPage();
        AttachMomentEndPlatePage();
        AttachConnectionOptions();
        AttachSeismicDesign2005();
        SetBoltNameHook = [] {
            return CurrentBolt.Diameter == 0 ? std::string() : BoltBoxText() + BoltClassText();
        };
    }

    void TearDown() override {
        SetBoltNameHook = nullptr;
        SinglePlateInOutHook = nullptr;
        ColumnInOutHook = nullptr;
        MomentEndPlateInOutHook = nullptr;
        SeismicCalculateHook = nullptr;
        MainWindowTest::TearDown();
    }

    /// The program started (module 2 LRFD US, 1 ASD metric) with `column`
    /// and the right and left beams chosen on the panel ("" for none).
    void Joint(const std::string& column, const std::string& right, const std::string& left = "",
               int16_t module = 2) {
        StartProgram(module);
        startMessages_ = Messages();
        prompts_.Clear();
        KestrumWinForm& main = KestrumWin();
        if (!column.empty()) {
            ASSERT_TRUE(platform::Choose(main.ShapeTable(0), column));
        }
        if (!right.empty()) {
            ASSERT_TRUE(platform::Choose(main.ShapeTable(2), right));
        }
        if (!left.empty()) {
            ASSERT_TRUE(platform::Choose(main.ShapeTable(1), left));
        }
    }

    /// "Seismic" and "CLOSE", the dialog left shown (no script answers it).
    static void SeismicDialogOpen() {
        KestrumWinForm& main = KestrumWin();
        ASSERT_TRUE(platform::Click(main.SeismicNonSeismic(0)));
        ASSERT_TRUE(platform::Click(main.CloseSeismicNonSeismicSelection));
        ASSERT_TRUE(SeismicDesign2005().Shown());
    }

    /// The messages of the program start (the about box), which the tests
    /// do not count.
    std::vector<std::string> startMessages_;

    /// How often the dialog was shown modally.
    static long SeismicShows() {
        const auto& shows = platform::Headless().ModalShows();
        return std::count(shows.begin(), shows.end(), std::string("SeismicDesign2005"));
    }
};
