// Shared set-up of the flange angle, flange tee and column web page tests: a
// clean start, the code behind the connection dialogs and the three pages,
// two grades in every list and a bolt selection on its first load.
#pragma once

#include "dialog_fixture.h"
#include "kernel/design_sides.h"
#include "model/data_file_names.h"
#include "records/globals.h"
#include "records/material_globals.h"
#include "ui/dialogs/attachments.h"
#include "ui/dialogs/bolt_boxes.h"
#include "ui/dialogs/bolt_selection.h"
#include "ui/dialogs/column_web_page.h"
#include "ui/dialogs/connection_options.h"
#include "ui/dialogs/flange_angle_page.h"
#include "ui/dialogs/flange_tee_page.h"
#include "windows/attachments.h"
#include "windows/bolt_selection.h"
#include "windows/kestrum_win.h"

#include <string>

namespace dialog_test {

class FlangePagesTest : public DialogTest {
  protected:
    void SetUp() override {
        DialogTest::SetUp();
        Begin("US");
    }
    void Begin(const char* units, const char* mode = "Design") {
        Start("LRFD", units);
        DesignMode = mode;
        AttachBoltSelection();
        AttachBoltBoxes();
        AttachAttachments();
        AttachConnectionOptions();
        AttachFlangeAnglePage();
        AttachFlangeTeePage();
        AttachColumnWebPage();
        MetricBoltFile = PathOf("bolts.txt");
        BoltSelection().Unload();
        BoltSelection().Load();
        RightSideActive = -1;
        LeftSideActive = 0;
        const std::string grades[] = {DefaultPlateMaterial, "A572-50"};
        KestrumWin().MaterialList(0).Clear();
        for (const std::string& g : grades)
            KestrumWin().MaterialList(0).AddItem(g);
        for (platform::ComboBox* list : Attachments().AttachmentMaterial.Elements()) {
            list->Clear();
            for (const std::string& g : grades)
                list->AddItem(g);
        }
        const bool metric = std::string(units) == "Metric";
        MaterialFy[0] = metric ? 250 : 36;
        MaterialFu[0] = metric ? 400 : 58;
        MaterialFy[1] = metric ? 345 : 50;
        MaterialFu[1] = metric ? 450 : 65;
    }
    /// A bolt of `diameter` with the usual N type and standard holes.
    static BoltData Bolt(float diameter) {
        BoltData b;
        b.Diameter = diameter;
        b.Grade = "A325";
        b.ConnectionType = "N ";
        b.HoleType = "STD ";
        b.SurfaceClass = "A";
        return b;
    }
};

} // namespace dialog_test
