/*
 * Connects the controls of the main window to the functions that answer them. AttachKesBrace
 * passes AttachCodeBehind a function that fills in two help texts and sets the handlers of the
 * member panel, the section frame and the commands, then calls the attach functions of the
 * program's other parts. Apart from load and activate, the handlers set here go through Guarded or
 * RunGuarded, and the wrapper chosen depends on the arguments the event carries.
 */
#include "brace/ui/main/kes_brace_attach.h"
#include "brace/ui/main/change_test.h"

#include "brace/ui/main/batch_hooks.h"
#include "brace/ui/main/commands.h"
#include "brace/ui/main/drawing_area.h"
#include "brace/ui/main/excel_import.h"
#include "brace/ui/main/file_commands.h"
#include "brace/ui/main/member_panel_handlers.h"
#include "brace/ui/main/section_frame_drag.h"
#include "brace/ui/main/sections.h"
#include "brace/ui/main/sketch.h"
#include "brace/ui/main/startup.h"
#include "brace/ui/main/startup_options.h"
#include "brace/ui/main/steel_shapes.h"
#include "brace/ui/main/update.h"
#include "brace/ui/main/user_defaults.h"
#include "brace/windows/kes_brace.h"
#include "model/command_guard.h"
#include "windows/window.h"

#include <functional>

namespace brace {

namespace {

// Serves control arrays, whose events carry the index of the control. The handler is copied into
// the returned function and so outlives this call, while the inner lambda holds it and the index
// by reference and must therefore run before the event returns.
template <class F> std::function<void(int16_t)> GuardedIndexed(F handler) {
    return [handler](int16_t index) { RunGuarded([&] { handler(index); }); };
}

constexpr const char* kWalkThrough =
    "1. Pick a joint configuration with the three buttons above the sketch.\r\n"
    "2. Click the column on the sketch, choose its section in the section frame and press "
    "Apply; Next takes you to the next member, Close ends the choosing.\r\n"
    "3. Click a beam or a brace on the sketch and give it its section, its unbraced length "
    "and its connection in the same way.\r\n"
    "4. Type the forces of the current member in the member panel: tension and compression "
    "of a brace, axial force and shear of a beam. Press Enter after each value.\r\n"
    "5. The joint is designed and drawn after every entry; open the report to read the "
    "checks, and print it or write the drawing as a DXF file from the File menu.";

// The sample slope has to stay one the panel accepts: 12/9.5 has two numbers above 0 and lies at
// about 51.6 degrees, within the 15 to 75 that ApplyBraceSlope allows.
constexpr const char* kTips =
    "Hold Shift or Ctrl and drag a corner of a gusset plate to change its shape; "
    "\"Undo G.Pl. Resizing\" gives the designed shape back.\r\n"
    "Drag a dimension, a call-out or a weld symbol to move it; the offsets are saved with "
    "the connection.\r\n"
    "A slope is typed as Rise/Run, for example 12/9.5.";

void AttachPanel(KesBraceForm& f) {
    f.ConfigType.onClick = GuardedIndexed(KesBrace_ConfigType_Click);
    // Mouse events carry five arguments, which GuardedIndexed cannot pass on, so they are wrapped
    // by hand.
    f.geometry.onMouseDown = [](int16_t k, int16_t button, int16_t shift, float x, float y) {
        RunGuarded([&] { KesBrace_geometry_MouseDown(k, button, shift, x, y); });
    };
    f.geometry.onMouseUp = [](int16_t k, int16_t button, int16_t shift, float x, float y) {
        RunGuarded([&] { KesBrace_geometry_MouseUp(k, button, shift, x, y); });
    };
    f.geometry.onClick = GuardedIndexed(KesBrace_geometry_Click);
    f.Element.onChange = Guarded(KesBrace_Element_Change);
    // The key is taken by reference all the way through, because KesBrace_prop_KeyPress sets it to
    // 0 to consume Enter; a copy would leave the caller with the old key.
    f.prop.onKeyPress = [](int16_t k, int16_t& key) {
        RunGuarded([&] { KesBrace_prop_KeyPress(k, key); });
    };
    f.prop.onChange = GuardedIndexed(KesBrace_prop_Change);
    // Enter in box 5 or 9 also calls this handler directly, so it can run twice for one entry and
    // must give the same result both times.
    f.prop.onLostFocus = GuardedIndexed(KesBrace_prop_LostFocus);
    f.prop.onClick = GuardedIndexed(KesBrace_prop_Click);
    f.WebOrient.onClick = GuardedIndexed(KesBrace_WebOrient_Click);
    // Showing a member from code can raise these clicks too. The handlers of this option,
    // BraceOsl, GussetPLColOption and Check1 each test for that and return early, so that showing
    // a choice does not count as making it.
    f.BracetoGussetOption.onClick = GuardedIndexed(KesBrace_BracetoGussetOption_Click);
    f.BraceOsl.onClick = Guarded(KesBrace_BraceOsl_Click);
    f.GussetPLColOption.onClick = GuardedIndexed(KesBrace_GussetPLColOption_Click);
    f.GussetPLBeamOption.onClick = GuardedIndexed(KesBrace_GussetPLBeamOption_Click);
    f.Check1.onClick = GuardedIndexed(KesBrace_Check1_Click);
    f.Materials.onClick = Guarded(KesBrace_Materials_Click);
    f.Materials.onDblClick = Guarded(KesBrace_Materials_DblClick);
    f.Material.onClick = Guarded(KesBrace_Material_Click);
    f.Welds.onClick = Guarded(KesBrace_Welds_Click);
    f.Electrodes.onDblClick = Guarded(KesBrace_Electrodes_DblClick);
    f.FontCmd.onClick = Guarded(KesBrace_FontCmd_Click);
    // Entering box 5 or 9 of a brace whose LoadPathCase is 2 stores the box's text as a marker,
    // and the change handler drops the user's split of the vertical force only while that marker
    // is not empty. The split goes when it is over 1% off: 100 against a Vc + Vb of 98 differs by
    // 2, more than 1, so LoadPathCase becomes 0.
    f.prop.onGotFocus = GuardedIndexed(KesBrace_prop_GotFocus);
    f.prop.onMouseDown = [](int16_t k, int16_t button, int16_t shift, float x, float y) {
        RunGuarded([&] { KesBrace_prop_MouseDown(k, button, shift, x, y); });
    };
    // The joint-keeping wrapper sits inside Guarded, so its own work around the command is guarded
    // as well.
    f.Achilar.onClick = Guarded(KeepingAnUnchangedJoint(KesBrace_Achilar_Click));
    f.EditDesign.onClick = Guarded(KesBrace_EditDesign_Click);
}

void AttachSectionFrame(KesBraceForm& f) {
    // KesBrace_prop_Click raises this click from code when box 0 is clicked, so both ways of
    // choosing a section depend on this one handler.
    f.SectionMenu.onClick = Guarded(KesBrace_Section_Click);
    f.SectionOptions.onClick = GuardedIndexed(KesBrace_SectionOptions_Click);
    f.ListOfAllShapes.onClick = GuardedIndexed(KesBrace_ListOfAllShapes_Click);
    f.CloseSectionsFrame.onClick = GuardedIndexed(KesBrace_CloseSectionsFrame_Click);
    f.BraceLengthProp.onChange = Guarded(KesBrace_BraceLengthProp_Change);
    f.BraceLengthProp.onClick = Guarded(KesBrace_BraceLengthProp_Change);
    f.Sections.onDblClick = Guarded(KesBrace_Sections_DblClick);
    f.SectionsFrame.onMouseDown = [](int16_t button, int16_t shift, float x, float y) {
        RunGuarded([&] { KesBrace_SectionsFrame_MouseDown(button, shift, x, y); });
    };
    f.SectionsFrame.onMouseUp = [](int16_t button, int16_t shift, float x, float y) {
        RunGuarded([&] { KesBrace_SectionsFrame_MouseUp(button, shift, x, y); });
    };
    f.DefineProperties.onClick = Guarded(KesBrace_DefineProperties_Click);
}

void AttachCommands(KesBraceForm& f) {
    f.FileMenu.onClick = Guarded(KesBrace_File_Click);
    f.AISC13.onClick = Guarded(KesBrace_AISC13_Click);
    f.AISC14.onClick = Guarded(KesBrace_AISC14_Click);
    f.SwitchMethod.onClick = Guarded(KesBrace_SwitchMethod_Click);
    f.DefineFonts.onClick = Guarded(KesBrace_DefineFonts_Click);
    f.WriteDxf.onClick = Guarded(LeavingAnUnchangedJointWhole(KesBrace_WriteDxf_Click));
    f.PrintDialog.onClick = Guarded(KeepingAnUnchangedJoint(KesBrace_PrintDialog_Click));
    f.kbrhlp.onClick = Guarded(KesBrace_kbrhlp_Click);
    f.RefManual.onClick = Guarded(KesBrace_RefManual_Click);
    f.DemoSlides.onClick = Guarded(KesBrace_DemoSlides_Click);
    f.Practice.onClick = Guarded(KesBrace_Practice_Click);
    f.NewTips.onClick = Guarded(KesBrace_NewTips_Click);
    f.about.onClick = Guarded(KesBrace_about_Click);
    f.CloseInstructions.onClick = GuardedIndexed(KesBrace_CloseInstructions_Click);
}

} // namespace

void AttachKesBrace() {
    AttachBraceSpecAndUSorMetric();
    windows::AttachCodeBehind<KesBraceForm>([](KesBraceForm& f) {
        f.onLoad = KesBrace_Form_Load;
        f.onActivate = KesBrace_Form_Activate;
        f.onResize = Guarded(KesBrace_Form_Resize);
        f.Text1(0).SetText(kWalkThrough);
        f.Text1(1).SetText(kTips);
        AttachPanel(f);
        AttachSectionFrame(f);
        AttachCommands(f);
    });
    // AttachCommands sets only the File menu's own click; its New, Open, Save and Exit items and
    // the close request get their handlers here.
    AttachBraceFileCommands();
    AttachBraceBatchHooks();
    AttachBraceUserDefaults();
    AttachBraceUpdate();
    AttachDrawingArea();
    AttachBraceSteelShapes();
    AttachBraceExcelImport();
}

} // namespace brace
