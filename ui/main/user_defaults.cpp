#include "ui/main/user_defaults.h"

#include "kernel/globals.h"
#include "model/data_file_names.h"
#include "model/draw_hook.h"
#include "platform/files/channels.h"
#include "platform/files/file_error.h"
#include "platform/prompts/prompts.h"
#include "records/connection_globals.h"
#include "records/defaults_records.h"
#include "records/globals.h"
#include "records/main_selections.h"
#include "records/main_window_globals.h"
#include "records/material_globals.h"
#include "windows/bolt_selection.h"
#include "windows/kestrum_win.h"
#include "windows/report.h"
#include "windows/window.h"

#include <cmath>
#include <exception>
#include <string>
#include <type_traits>

namespace {

constexpr int kDefaultsChannel = 2;

enum Group : int16_t { kColours = 0, kBolts = 1, kDrawingFont = 2, kReportFont = 3, kMaterial = 4 };

bool Ticked(Group group) {
    return KestrumWin().OptionChecks(group).Value() == platform::kChecked;
}

void CloseAndHide() {
    platform::Close(kDefaultsChannel);
    KestrumWin().OptionsFrame.SetVisible(false);
}

/// The member whose material a Save keeps: the first with a section name.
const MemberData* MaterialMember() {
    if (ConnectionTypeCode >= kBeamToColumnFlange && !Column.Name.empty()) return &Column;
    if (!RBeam.Name.empty() || !LBeam.Name.empty()) return &RBeam;
    if (!Girder.Name.empty()) return &Girder;
    if (!BColumn.Name.empty()) return &BColumn;
    return nullptr;
}

void Save() {
    KestrumWinForm& main = KestrumWin();
    DefaultsRecord& d = SavedDefaults;
    if (Ticked(kColours)) {
        d.MemberColor = MemberColor;
        d.AttachmentColor = AttachmentColor;
        d.BoltWeldColor = BoltWeldColor;
        d.CallOutColor = DimensionColor;
        d.BackgroundColor = BackgroundColor;
        d.FontDialogColor = GraphicsTextColor;
    }
    if (Ticked(kDrawingFont)) {
        d.GraphicsFontSize = main.resim.FontSize();
        d.GraphicsFontName = main.resim.FontName();
        d.GraphicsForeColor = main.resim.ForeColor();
    }
    if (Ticked(kReportFont)) {
        const platform::PictureBox& page = Report().CalcPage;
        d.ReportFontName = page.FontName();
        d.ReportFontSize = page.FontSize();
        d.ReportForeColor = page.ForeColor();
    }
    if (Ticked(kBolts)) d.Bolt = LastBolt;
    if (Ticked(kMaterial)) {
        // The strengths of the member that gives the name, not whatever the
        // last material look-up left in CurrentFy / CurrentFu.
        if (const MemberData* member = MaterialMember()) {
            SavedDefaultMaterial.Name = member->Material;
            SavedDefaultMaterial.Fy = member->Fy;
            SavedDefaultMaterial.Fu = member->Fu;
        } else {
            SavedDefaultMaterial.Fy = CurrentFy;
            SavedDefaultMaterial.Fu = CurrentFu;
        }
    }
    const std::string path = DefaultsFilePath();
    try {
        const std::string bytes = DefaultsBytes(SavedDefaults, SavedDefaultMaterial);
        platform::SaveReplacing(path, platform::OpenMode::Binary, [&](platform::Channel& out) {
            out.PutBytes(bytes.data(), bytes.size());
        });
    } catch (const std::exception& e) {
        platform::MsgBox("The defaults could not be saved in " + path + ": " + e.what(),
                         platform::kExclamation, "KestrumWin");
    }
}

// A hand-edited or damaged file may hold any bits in a Single: what the
// members and bolt groups would take from it must be a usable number.
bool UsableFontSize(float size) {
    return std::isfinite(size) && size > 0;
}

bool UsableStrength(float value) {
    return std::isfinite(value) && value > 0;
}

/// Every Single of the group a number and its diameter above 0; else the
/// group in use is kept, since every bolt group of the next joint starts
/// from it. A strength of 0 is a group never through the bolt dialog's OK,
/// which works it out again from the diameter; one below 0 is none.
bool UsableBolt(const BoltData& bolt) {
    bool finite = true;
    const auto field = [&finite](const auto& value) {
        if constexpr (std::is_same_v<std::decay_t<decltype(value)>, float>)
            finite = finite && std::isfinite(value);
    };
    BoltData::Fields(bolt, field);
    return finite && bolt.Diameter > 0 && bolt.BoltStrength >= 0;
}

void ApplyMaterial(const DefaultsMaterialRecord& m) {
    // A stored HSS grade or a record without usable strengths falls back to
    // the rolled-shape grade of the file's units: the members of the next
    // joint take these.
    const bool metric = Units == "Metric";
    if (m.Name == "A500-B" || !UsableStrength(m.Fy) || !UsableStrength(m.Fu)) {
        CurrentMaterial = metric ? "A992M" : "A992";
        CurrentFy = metric ? 345 : 50;
        CurrentFu = metric ? 450 : 65;
        return;
    }
    CurrentMaterial = m.Name;
    CurrentFy = m.Fy;
    CurrentFu = m.Fu;
}

void Recall() {
    const std::string path = DefaultsFilePath();
    if (!platform::FileExists(path)) return;
    DefaultsFileContents read;
    try {
        read = ReadDefaultsBytes(platform::ReadFileBytes(path));
    } catch (const std::exception& e) {
        platform::MsgBox("The defaults file " + path + " is damaged and was not read: " + e.what(),
                         platform::kExclamation, "KestrumWin");
        return;
    }
    SavedDefaults = read.defaults;
    const DefaultsRecord& d = SavedDefaults;
    KestrumWinForm& main = KestrumWin();
    if (Ticked(kColours)) {
        MemberColor = d.MemberColor;
        AttachmentColor = d.AttachmentColor;
        BoltWeldColor = d.BoltWeldColor;
        DimensionColor = d.CallOutColor;
        BackgroundColor = d.BackgroundColor;
        GraphicsTextColor = d.FontDialogColor;
        main.resim.SetBackColor(d.BackgroundColor);
    }
    if (Ticked(kDrawingFont)) {
        if (UsableFontSize(d.GraphicsFontSize)) main.resim.SetFontSize(d.GraphicsFontSize);
        if (!d.GraphicsFontName.empty()) main.resim.SetFontName(d.GraphicsFontName);
        main.resim.SetForeColor(d.GraphicsForeColor);
    }
    if (Ticked(kReportFont)) {
        // The forms layer loads nothing on its own: the viewer is loaded first.
        ReportForm& report = Report();
        report.Load();
        if (!d.ReportFontName.empty()) report.CalcPage.SetFontName(d.ReportFontName);
        if (UsableFontSize(d.ReportFontSize)) report.CalcPage.SetFontSize(d.ReportFontSize);
        report.CalcPage.SetForeColor(d.ReportForeColor);
    }
    if (Ticked(kBolts) && UsableBolt(d.Bolt)) {
        CurrentBolt = d.Bolt;
        // The dialog starts again from the recalled bolt.
        BoltSelection().Unload();
        BoltSelection().Load();
    }
    if (read.material) {
        SavedDefaultMaterial = *read.material;
        if (Ticked(kMaterial)) ApplyMaterial(*read.material);
    }
    if (Column.d != 0 || Girder.d != 0 || (RBeam.d != 0 && LBeam.d != 0)) Draw();
}

} // namespace

std::string DefaultsFilePath() {
    return UserDataPath(Units == "Metric" ? "DefaultsM" : "Defaults");
}

void KestrumWin_OptionsSetup_Click() {
    KestrumWin().OptionsFrame.SetVisible(true);
}

void KestrumWin_OptionsComm_Click(int16_t index) {
    try {
        if (index == 1) Save();
        if (index == 2) Recall();
    } catch (...) {
        CloseAndHide();
        throw;
    }
    CloseAndHide();
}

void AttachUserDefaults() {
    windows::AttachCodeBehind<KestrumWinForm>(
        [](KestrumWinForm& f) { f.OptionsComm.onClick = KestrumWin_OptionsComm_Click; });
}
