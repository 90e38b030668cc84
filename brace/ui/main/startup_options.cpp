#include "brace/ui/main/startup_options.h"

#include "brace/kernel/conversions.h"
#include "brace/model/section_tables.h"
#include "brace/records/file_rows.h"
#include "brace/records/user_folder.h"
#include "brace/windows/angles_and_plates.h"
#include "brace/windows/kes_brace.h"
#include "kernel/globals.h"
#include "model/startup_options.h"
#include "records/main_selections.h"
#include "windows/bolt_selection.h"
#include "windows/spec_and_us_or_metric.h"
#include "windows/window.h"

#include <array>
#include <exception>

namespace brace {

namespace {

void ShowStartUpPage(SpecAndUSorMetricForm& f) {
    f.StartUpPage.SetVisible(true);
    f.StartUpPage.ZOrder(0);
}

void SetBraceCaptions(SpecAndUSorMetricForm& f) {
    f.StartUpPage.SetCaption("Start Up Options");
    f.SelectModule(0).SetCaption("Run Kestrum Brace-ASD (US System of Units)");
    f.SelectModule(1).SetCaption("Run Kestrum Brace-ASDM (Metric Units)");
    f.SelectModule(2).SetCaption("Run Kestrum Brace-LRFD (US System of Units)");
    f.SelectModule(3).SetCaption("Run Kestrum Brace-LRFDM (Metric Units)");
    f.ShapeSelection(3).SetCaption("User-Generated Shapes (Metric Units)");
    f.DataFilesPage.SetCaption("Non-US Metric Data Files");
}

} // namespace

std::string BraceTitleFor(const std::string& spec, const std::string& units,
                          const std::string& edition) {
    const std::string method = spec == "ASD" ? "ASD-" : "LRFD-";
    return "KESTRUMBRACE-" + method + (units == "Metric" ? "M-" : "") + edition;
}

void AttachBraceSpecAndUSorMetric() {
    windows::AttachCodeBehind<SpecAndUSorMetricForm>([](SpecAndUSorMetricForm& f) {
        SetBraceCaptions(f);
        f.onLoad = BraceSpecAndUSorMetric_Form_Load;
        f.onActivate = BraceSpecAndUSorMetric_Form_Activate;
        f.onQueryUnload = SpecAndUSorMetric_Form_QueryUnload;
        f.SelectModule.onClick = BraceSpecAndUSorMetric_SelectModule_Click;
        f.ShapeSelection.onClick = SpecAndUSorMetric_ShapeSelection_Click;
        f.GenerateShapes.onClick = BraceSpecAndUSorMetric_GenerateShapes_Click;
        f.DataFileNameCommands.onClick = SpecAndUSorMetric_DataFileNameCommands_Click;
        f.Text1.onChange = BraceSpecAndUSorMetric_Text1_Change;
        f.EndProgram.onClick = SpecAndUSorMetric_EndProgram_Click;
        f.CloseReadMe.onClick = SpecAndUSorMetric_CloseReadMe_Click;
    });
}

void BraceSpecAndUSorMetric_Form_Load() {
    ShowStartUpPage(SpecAndUSorMetric());
}

void BraceSpecAndUSorMetric_Form_Activate() {
    ShowStartUpPage(SpecAndUSorMetric());
    // A damaged restart file restores nothing; the user chooses.
    try {
        if (!RestoreRestartChoices(RestartFilePath(BraceUserFolder()))) return;
    } catch (const std::exception&) {
        return;
    }
    BraceSpecAndUSorMetric_GenerateShapes_Click(1);
}

void BraceSpecAndUSorMetric_SelectModule_Click(int16_t index) {
    static const char* const kUnits[] = {"US", "Metric", "US", "Metric"};
    static const char* const kSpecs[] = {"ASD", "ASD", "LRFD", "LRFD"};
    if (index < 0 || index > 3) return;
    SpecAndUSorMetricForm& f = SpecAndUSorMetric();
    ::Units = kUnits[index];
    ::Spec = kSpecs[index];
    const bool us = ::Units == "US";
    f.ShapeSelection(0).SetEnabled(us);
    f.ShapeSelection(2).SetEnabled(us);
    f.ShapeSelection(1).SetEnabled(!us);
    f.ShapeSelection(3).SetEnabled(!us);
    for (int16_t box : us ? std::array<int16_t, 2>{1, 3} : std::array<int16_t, 2>{0, 2})
        f.ShapeSelection(box).SetValue(platform::kUnchecked);
}

void BraceSpecAndUSorMetric_GenerateShapes_Click(int16_t index) {
    SpecAndUSorMetricForm& f = SpecAndUSorMetric();
    if (index == 0) {
        f.DataFilesPage.SetVisible(true);
        f.DataFilesPage.ZOrder(0);
        return;
    }
    if (index != 1) return;
    // The tables (which end with the grades and the clean state); the dialog goes.
    try {
        FillBraceShapeTables();
    } catch (const std::exception&) {
    }
    f.StartUpPage.SetVisible(false);
    f.Hide();
    try {
        BoltSelection().Reload();
    } catch (const std::exception&) {
    }
    // The title, then the caption with the file.
    ::ProgramTitle = BraceTitleFor(::Spec, ::Units, ::AiscEdition);
    BraceProgramTitle = ::ProgramTitle;
    KesBrace().SetCaption(::ProgramTitle);
    KesBrace().SetCaption(::ProgramTitle + " [Design] - (" + ::CurrentFilePath + ")");
    UnitConversions();
}

void BraceSpecAndUSorMetric_Text1_Change() {
    SpecAndUSorMetricForm& f = SpecAndUSorMetric();
    try {
        AnglesAndPlates().Unload();
    } catch (const std::exception&) {
    }
    const bool us = ::Units == "US" || ::Units.empty();
    const bool metric = ::Units == "Metric";
    if (us || metric) {
        f.ShapeSelection(0).SetValue(us ? platform::kChecked : platform::kUnchecked);
        f.ShapeSelection(2).SetValue(us ? platform::kChecked : platform::kUnchecked);
        f.ShapeSelection(1).SetValue(metric ? platform::kChecked : platform::kUnchecked);
        f.ShapeSelection(3).SetValue(metric ? platform::kChecked : platform::kUnchecked);
    }
    BraceSpecAndUSorMetric_GenerateShapes_Click(1);
}

} // namespace brace
