#include "model/startup_options.h"

#include "kernel/conversions.h"
#include "kernel/globals.h"
#include "model/data_file_names.h"
#include "model/file_menu.h"
#include "model/program_title.h"
#include "model/shape_tables.h"
#include "model/shut_down.h"
#include "model/table_text.h"
#include "platform/files/channels.h"
#include "records/main_selections.h"
#include "windows/bolt_selection.h"
#include "windows/kestrum_win.h"
#include "windows/spec_and_us_or_metric.h"
#include "windows/window.h"

#include <array>
#include <cctype>
#include <exception>
#include <optional>

namespace {

// The choices Restart.scr holds: per position 0..3 an option value and a
// check value.
struct RestartChoices {
    std::array<bool, 4> selected{};
    std::array<int16_t, 4> ticked{};
};

std::optional<bool> OptionValue(const std::string& item) {
    std::string upper;
    for (char c : item)
        upper += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (upper == "#TRUE#" || upper == "TRUE" || upper == "-1") return true;
    if (upper == "#FALSE#" || upper == "FALSE" || upper == "0") return false;
    return std::nullopt;
}

std::optional<int16_t> CheckValue(const std::string& item) {
    if (item == "0") return platform::kUnchecked;
    if (item == "1") return platform::kChecked;
    if (item == "2") return platform::kGrayed;
    return std::nullopt;
}

// The whole file is read before anything is applied, so a damaged file
// changes no choice.
std::optional<RestartChoices> ReadRestartFile(const std::string& path) {
    auto file = TableText::Open(path);
    if (!file) return std::nullopt;
    RestartChoices choices;
    for (std::size_t i = 0; i < 4; ++i) {
        const auto option = file->Text();
        if (!option) return std::nullopt;
        const auto selected = OptionValue(TrimText(*option));
        const auto check = file->Text();
        if (!selected || !check) return std::nullopt;
        const auto ticked = CheckValue(TrimText(*check));
        if (!ticked) return std::nullopt;
        choices.selected[i] = *selected;
        choices.ticked[i] = *ticked;
    }
    return choices;
}

void ShowPage(platform::Frame& page) {
    page.SetVisible(true);
}

} // namespace

void AttachSpecAndUSorMetric() {
    windows::AttachCodeBehind<SpecAndUSorMetricForm>([](SpecAndUSorMetricForm& f) {
        f.onLoad = SpecAndUSorMetric_Form_Load;
        f.onActivate = SpecAndUSorMetric_Form_Activate;
        f.onQueryUnload = SpecAndUSorMetric_Form_QueryUnload;
        f.SelectModule.onClick = SpecAndUSorMetric_SelectModule_Click;
        f.ShapeSelection.onClick = SpecAndUSorMetric_ShapeSelection_Click;
        f.GenerateShapes.onClick = SpecAndUSorMetric_GenerateShapes_Click;
        f.DataFileNameCommands.onClick = SpecAndUSorMetric_DataFileNameCommands_Click;
        f.Text1.onChange = SpecAndUSorMetric_Text1_Change;
        f.EndProgram.onClick = SpecAndUSorMetric_EndProgram_Click;
        f.CloseReadMe.onClick = SpecAndUSorMetric_CloseReadMe_Click;
    });
}

void SpecAndUSorMetric_Form_Load() {
    ShowPage(SpecAndUSorMetric().StartUpPage);
}

void SpecAndUSorMetric_Form_Activate() {
    SpecAndUSorMetricForm& f = SpecAndUSorMetric();
    ShowPage(f.StartUpPage);
    if (!RestoreRestartChoices(RestartFilePath())) return;
    SpecAndUSorMetric_GenerateShapes_Click(1);
}

bool RestoreRestartChoices(const std::string& path) {
    SpecAndUSorMetricForm& f = SpecAndUSorMetric();
    const auto choices = ReadRestartFile(path);
    if (!choices) return false;
    for (int16_t i = 0; i < 4; ++i) {
        f.SelectModule(i).SetValue(choices->selected[static_cast<std::size_t>(i)]);
        f.ShapeSelection(i).SetValue(choices->ticked[static_cast<std::size_t>(i)]);
    }
    platform::KillIfExists(path);
    return true;
}

void SpecAndUSorMetric_Form_QueryUnload(int16_t&, int16_t) {}

void SpecAndUSorMetric_SelectModule_Click(int16_t index) {
    static const char* const units[] = {"US", "Metric", "US", "Metric"};
    static const char* const specs[] = {"ASD", "ASD", "LRFD", "LRFD"};
    if (index < 0 || index > 3) return;
    SpecAndUSorMetricForm& f = SpecAndUSorMetric();
    Units = units[index];
    Spec = specs[index];
    const bool us = Units == "US";
    f.ShapeSelection(0).SetEnabled(us);
    f.ShapeSelection(2).SetEnabled(us);
    f.ShapeSelection(1).SetEnabled(!us);
    f.ShapeSelection(3).SetEnabled(!us);
    for (int16_t box : us ? std::array<int16_t, 2>{1, 3} : std::array<int16_t, 2>{0, 2})
        f.ShapeSelection(box).SetValue(platform::kUnchecked);
    Conversions();
}

void SpecAndUSorMetric_ShapeSelection_Click(int16_t) {
    SpecAndUSorMetricForm& f = SpecAndUSorMetric();
    bool any = false;
    for (platform::CheckBox* box : f.ShapeSelection.Elements())
        any = any || box->Value() != 0;
    f.GenerateShapes(1).SetEnabled(any);
    f.GenerateShapes(0).SetEnabled(f.ShapeSelection(3).Value() != 0);
}

void SpecAndUSorMetric_GenerateShapes_Click(int16_t index) {
    SpecAndUSorMetricForm& f = SpecAndUSorMetric();
    if (index == 0) {
        ShowPage(f.DataFilesPage);
        return;
    }
    if (index != 1) return;
    // Tables; the dialog goes away.
    LoadShapeTables();
    f.StartUpPage.SetVisible(false);
    f.Hide();
    // The Bolt Selection form starts again from its design.
    try {
        BoltSelection().Unload();
        BoltSelection().Load();
    } catch (const std::exception&) {
    }
    // Title; caption; constants.
    ProgramTitle = ProgramTitleFor(Spec, Units, AiscEdition);
    KestrumWin().SetCaption(FileCaption());
    Conversions();
}

void SpecAndUSorMetric_DataFileNameCommands_Click(int16_t index) {
    SpecAndUSorMetricForm& f = SpecAndUSorMetric();
    switch (index) {
    case 0:
        ShowPage(f.ReadMePage);
        break;
    case 1: {
        const auto& entries = DataFileNameEntries();
        for (int16_t i = 0; i < 8; ++i)
            *entries[static_cast<std::size_t>(i)].name = f.MDataFileNames(i).Text();
        f.DataFilesPage.SetVisible(false);
        break;
    }
    case 2:
        try {
            SaveMetricDataFileNames();
        } catch (const std::exception&) {
            // The dialog shows no message; the old file, if any, is kept.
        }
        break;
    default:
        break;
    }
}

void SpecAndUSorMetric_Text1_Change() {
    SpecAndUSorMetricForm& f = SpecAndUSorMetric();
    const bool us = Units == "US" || Units.empty();
    const bool metric = Units == "Metric";
    if (us || metric) {
        f.ShapeSelection(0).SetValue(us ? platform::kChecked : platform::kUnchecked);
        f.ShapeSelection(2).SetValue(us ? platform::kChecked : platform::kUnchecked);
        f.ShapeSelection(1).SetValue(metric ? platform::kChecked : platform::kUnchecked);
        f.ShapeSelection(3).SetValue(metric ? platform::kChecked : platform::kUnchecked);
    }
    SpecAndUSorMetric_GenerateShapes_Click(1);
}

void SpecAndUSorMetric_EndProgram_Click() {
    // Each step goes on after a failure of the one before.
    try {
        SpecAndUSorMetric().Unload();
    } catch (const std::exception&) {
    }
    ExitKestrum_Click1();
}

void SpecAndUSorMetric_CloseReadMe_Click() {
    SpecAndUSorMetric().ReadMePage.SetVisible(false);
}

std::string RestartFilePath(const std::string& folder) {
    return folder.empty() ? UserDataPath("Restart.scr") : folder + "/Restart.scr";
}
