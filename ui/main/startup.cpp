#include "ui/main/startup.h"

#include "graphics/graphics_globals.h"
#include "kernel/conversions.h"
#include "kernel/design_sides.h"
#include "kernel/globals.h"
#include "kernel/keyword_lookup.h"
#include "kernel/xml_lines.h"
#include "model/batch_keywords.h"
#include "model/data_file_names.h"
#include "model/file_menu.h"
#include "model/session_files.h"
#include "model/snapshots.h"
#include "platform/files/channels.h"
#include "platform/forms/screen.h"
#include "platform/prompts/prompts.h"
#include "platform/shell/shell.h"
#include "platform/surface/surface.h"
#include "records/batch_state.h"
#include "records/connection_globals.h"
#include "records/dxf_setup.h"
#include "records/globals.h"
#include "records/main_selections.h"
#include "records/main_window_globals.h"
#include "records/material_globals.h"
#include "ui/main/main_window_state.h"
#include "ui/main/member_panel.h"
#include "ui/main/menus.h"
#include "ui/main/outside_calls.h"
#include "ui/main/startup_inputs.h"
#include "windows/attachments.h"
#include "windows/bolt_selection.h"
#include "windows/connection_options.h"
#include "windows/excel_import.h"
#include "windows/kestrum_win.h"
#include "windows/print_setup.h"
#include "windows/report.h"
#include "windows/seismic_design_2005.h"
#include "windows/spec_and_us_or_metric.h"

#include <cmath>
#include <exception>
#include <optional>
#include <string>
#include <vector>

namespace {

int lastFailedStep = 0;

/// Runs start-up step `n`; a step that fails is passed over.
template <class F> void Step(int n, F&& step) {
    try {
        step();
    } catch (const std::exception&) {
        lastFailedStep = n;
    }
}

bool EndsWithXml(const std::string& path) {
    return path.size() >= 4 && Upper(path.substr(path.size() - 4)) == ".XML";
}

void SetColours() {
    MemberColor = platform::QBColor(9);
    AttachmentColor = platform::QBColor(2);
    BoltWeldColor = platform::QBColor(4);
    DimensionColor = platform::QBColor(6);
    BackgroundColor = platform::QBColor(0);
    KestrumWin().resim.SetBackColor(BackgroundColor);
}

void SetSeismicAndOutputDefaults() {
    SeismicLoading = "Low";
    Framing = "OMF";
    InelasticPanelZone = 0;
    BeamNearTopOfColumn = 0;
    UseExtendedDoublerPlate = -1;
    BeamLaterallySupported = -1;
    ConnectionFileReserved.AfterLateralSupport = {-1, -1};
    OutputTarget = "Ekran";
}

void PresetFontDialog(const std::string& name) {
    CommonDialogState& dialog = KestrumWin().DialogBox;
    dialog.font = platform::Font{};
    dialog.font.name = name;
    dialog.font.size = 12;
    dialog.Color = platform::QBColor(9);
}

// The batch input, and the table loading with or without
// the start-up options dialog.
void ChooseBatchOrInteractive() {
    BatchMode = -1;
    const std::string path = CommandFile;
    std::string unopened;
    std::optional<std::vector<std::string>> lines =
        ReadBatchInput(path, kLockedInputTries, kLockedInputPauseMs, {}, &unopened);
    std::string opened = path;
    if (!lines) {
        InputFileMissing = 0;
        opened = UserDataPath("kwlrfdinp.txt");
        lines = ReadBatchInput(opened, kLockedInputTries, kLockedInputPauseMs);
        if (!lines) InputFileMissing = -1;
    }
    if (InputFileMissing) BatchMode = 0;
    XmlInput = 0;

    SpecAndUSorMetricForm& dialog = SpecAndUSorMetric();
    if (!BatchMode) {
        if (!unopened.empty()) TellInputNotOpened(path, unopened, "KestrumWin");
        dialog.Show(platform::kModal);
        return;
    }
    if (EndsWithXml(opened)) {
        XmlInput = -1;
        // A line whose value cannot be cut out leaves the method or the
        // units as they were: the start-up must not end on a damaged input.
        try {
            if (lines->size() >= 5) {
                GetXMLvalue((*lines)[4]);
                Spec = XmlTags[0].Value;
            }
            if (lines->size() >= 6) {
                GetXMLvalue((*lines)[5]);
                Units = UnitsWord(XmlTags[0].Value);
            }
        } catch (const XmlFormatError&) {
        }
    } else {
        BatchLines.assign(1, std::string());
        for (const std::string& line : *lines)
            BatchLines.push_back(Upper(line));
        BatchLineCount = static_cast<int32_t>(lines->size());
        std::string value;
        FindBatchKeyword("SPECIFICATION", value);
        if (KeywordFound) Spec = value;
        FindBatchKeyword("UNITS", value);
        if (KeywordFound) Units = UnitsWord(value);
        static const char* const kPathKeys[8] = {
            "METRIC_I_SHAPE_FILE_PATH_AND_NAME",     "METRIC_TEE_SHAPE_FILE_PATH_AND_NAME",
            "METRIC_ANGLE_SHAPE_FILE_PATH_AND_NAME", "METRIC_CHANNEL_SHAPE_FILE_PATH_AND_NAME",
            "METRIC_HSS_SHAPE_FILE_PATH_AND_NAME",   "METRIC_MATERIAL_FILE_PATH_AND_NAME",
            "METRIC_BOLT_FILE_PATH_AND_NAME",        "METRIC_WELD_FILE_PATH_AND_NAME"};
        const auto& entries = DataFileNameEntries();
        for (std::size_t i = 0; i < entries.size(); ++i) {
            std::string file;
            FindBatchKeyword(kPathKeys[i], file);
            *entries[i].name = KeywordFound ? file : std::string();
        }
    }
    // The dialog loads the tables as if OK were pressed, never shown.
    dialog.Load();
    const bool us = Units == "US";
    for (int16_t box = 0; box < 4; ++box) {
        const bool tick = us ? (box == 0 || box == 2) : (box == 1 || box == 3);
        dialog.ShapeSelection(box).SetValue(tick ? platform::kChecked : platform::kUnchecked);
    }
    if (dialog.Text1.Text().empty())
        dialog.Text1.RaiseChange();
    else
        dialog.Text1.SetText("");
}

void FitScrollBar(platform::ScrollBar& bar, float from, float to) {
    bar.SetMax(static_cast<int16_t>(std::lround(to)));
    bar.SetMin(static_cast<int16_t>(std::lround(from)));
    bar.SetValue(static_cast<int16_t>((bar.Max() + bar.Min()) / 2));
}

/// The clean state, Temp1. copied to Init.
void TakeCleanSnapshot() {
    CheckIfSaved(1, FileChanged);
    const std::string bytes = platform::ReadFileBytes(SessionFilePath("Temp1."));
    platform::SaveReplacing(
        SessionFilePath("Init."), platform::OpenMode::Binary,
        [&bytes](platform::Channel& c) { c.PutBytes(bytes.data(), bytes.size()); });
    RememberInitSnapshot(bytes);
}

} // namespace

std::string UnitsWord(const std::string& value) {
    return value == "METRIC" ? "Metric" : value;
}

int LastFailedStartupStep() {
    return lastFailedStep;
}

void KestrumWin_Form_Load() {
    KestrumWinForm& main = KestrumWin();
    lastFailedStep = 0;
    // Where the HSS list was designed.
    Step(1, [&] {
        HssListLeft = main.ShapeTable(3).Left();
        HssListWidth = main.ShapeTable(3).Width();
    });
    // A session number no other running program holds.
    Step(2, [] { ChooseSessionNumber(); });
    // Portrait printing; the settings of KestrumWin.ini.
    Step(3, [] { PrintOrientation = 1; });
    Step(4, [] {
        const IniApplied ini = ApplyKestrumWinIni(UserDataPath("KestrumWin.ini"),
                                                  platform::UserFolder(), "[KESTRUMWIN]");
        if (ini.outside.empty()) return;
        std::string which;
        for (const IniSetting& s : ini.outside)
            which += "\n" + s.key + " = " + s.value;
        platform::MsgBox("These folders of " + UserDataPath("KestrumWin.ini") + " lie outside " +
                             platform::UserFolder() + " and were not made:" + which,
                         platform::kOKOnly + platform::kExclamation, "KestrumWin");
    });
    // Drawing defaults.
    Step(5, [] {
        BetaChar = "\xC3\x9F"; // code 223 of code page 1252
        LineWidth = 2;
        OverrideColumnWebShear = 0;
        ColSplice.WebShearIsVs = -1;
        SetColours();
    });
    // The default DXF layers and the font dialog's first font.
    Step(6, [] { DxfSetup.Layer = DefaultDxfSetup().Layer; });
    Step(7, [] { PresetFontDialog("Arial"); });
    // The command line: compared in upper case, kept as typed.
    Step(8, [] {
        const CommandLineRequest request = ParseCommandLine(platform::CommandLine(), ".KSM");
        CommandFile = request.commandFile;
        CommandLineFile = request.connectionFile;
    });
    // Batch or interactive, and the tables.
    Step(9, ChooseBatchOrInteractive);
    // Seismic and output defaults; the pointer and the colours.
    Step(12, SetSeismicAndOutputDefaults);
    Step(13, [] {
        // The help file is the manual installed with the program.
        platform::SetHelpFile(ManualPath());
        platform::SetMousePointer(platform::kDefaultPointer);
        SetColours();
    });
    // The user's DXF set-up.
    Step(14, [] { ReadDxfSetupFile(UserDataPath("dxfdefault.bin")); });
    // Maximised, the panel at the left and the drawing area beside it.
    Step(15, [&] {
        main.Move(0, 0, main.Width(), main.Height());
        main.SetWindowState(platform::kWindowMaximized);
        LayOutMainWindow();
    });
    // Design mode.
    Step(16, [&] {
        main.EnlargeWindow.SetCaption("&Enlarge Window");
        main.DesignOrCheck(1).RaiseClick();
    });
    // The configurations of the joint.
    Step(17, [&] {
        if (main.ConnectionType.ListCount() != 0) return;
        for (const char* type :
             {"Beam To HSS Column", "Beam To Column Flange", "Beam To Column Web", "Column Splice",
              "Beam To Girder", "Beam Splice"})
            main.ConnectionType.AddItem(type);
    });
    // Drawing and printer fonts the machine offers.
    Step(18, [&] {
        platform::Font font;
        font.name = ChooseDrawingFont(platform::ScreenFonts());
        font.size = 8;
        main.resim.SetFont(font);
        main.resim.SetForeColor(platform::QBColor(12));
        PresetFontDialog(font.name);
    });
    Step(19, [] {
        platform::Font font;
        font.name = ChooseDrawingFont(platform::PrinterFonts());
        font.size = 8;
        platform::Printer().SetFont(font);
        platform::Printer().SetForeColor(0);
    });
    // The windows a step touches are loaded first, as the toolkit did
    // on any touch; then the user defaults.
    Step(20, [&] {
        PrintSetupForm& print = PrintSetup();
        print.Load();
        print.printbw.SetValue(platform::kChecked);
        for (int16_t i = 0; i < 4; ++i)
            main.OptionChecks(i).SetValue(platform::kChecked);
        Report().Load();
        main.OptionsComm(2).RaiseClick();
        platform::Close(2);
        platform::Close(1);
    });
    // The attachment sketches start blank.
    Step(21, [] {
        AttachmentsForm& a = Attachments();
        a.Load();
        a.SeatIcon.Cls();
        for (platform::PictureBox* p : a.TeeBoltLayout.Elements())
            p->Cls();
        a.BeamSketch.Cls();
    });
    // The view window.
    Step(22, [] {
        ViewX1 = ViewY1 = -125 * BirInchN;
        ViewX2 = ViewY2 = 125 * BirInchN;
    });
    // The connection options; no members; the boxes a new joint has no use
    // for; the defaults once more.
    Step(23, [] { ConnectionOptions().Load(); });
    Step(24, [] {
        BlankMember.Name = "None";
        for (MemberData* m : {&Column, &TColumn, &BColumn, &RBeam, &LBeam, &Girder})
            *m = BlankMember;
    });
    Step(25, [&] {
        for (int16_t box : {5, 6, 7, 10, 11, 12})
            main.MemProp(box).SetEnabled(false);
    });
    Step(26, SetSeismicAndOutputDefaults);
    // The members' grade.
    Step(27, [] {
        const bool us = Units == "US";
        if (CurrentFy == 0) {
            CurrentMaterial = us ? "A992" : "A992M";
            CurrentFy = us ? 50.0f : 345.0f;
            CurrentFu = us ? 65.0f : 450.0f;
        }
        for (MemberData* m : {&Column, &TColumn, &BColumn, &RBeam, &LBeam, &Girder}) {
            m->Material = CurrentMaterial;
            m->Fy = CurrentFy;
            m->Fu = CurrentFu;
        }
    });
    // Clip angles: two angles of the default plate grade.
    Step(28, [] {
        const bool us = Units == "US";
        ClipAngle.Material = us ? "A36" : DefaultPlateMaterial;
        ClipAngle.Fy = us ? 36.0f : 250.0f;
        ClipAngle.Fu = us ? 58.0f : 400.0f;
        ClipAngle.NumberOfAngles = 2;
        RClipAngle = ClipAngle;
        LClipAngle = ClipAngle;
    });
    // No carriers chosen yet, fillet end plate welds, nothing dragged.
    Step(29, [] {
        RShearCode = RMomentCode = LShearCode = LMomentCode = 0;
        EndPlateWeldType = REndPlateWeldType = LEndPlateWeldType = "F";
        AnnotationDragged = 0;
    });
    // Scroll bars over the view window.
    Step(30, [&] {
        FitScrollBar(main.HsResim, ViewX1, ViewX2);
        FitScrollBar(main.VsResim, ViewY1, ViewY2);
    });
    // The seismic dialog takes its unit captions too.
    Step(31, [] {
        SeismicDesign2005().Load();
        SetCaptions();
    });
    // Every bolt group starts as the current bolt.
    Step(32, [] {
        BoltSelection().Load();
        for (BoltData* b : {&ClipWebBoltsEdit, &ClipOslBoltsEdit, &RClipWebBolts, &LClipWebBolts,
                            &RClipOslBolts, &LClipOslBolts, &RWebTeeStemBolts, &LWebTeeStemBolts,
                            &RWebTeeFlangeBolts, &LWebTeeFlangeBolts})
            *b = CurrentBolt;
        platform::SetMousePointer(platform::kDefaultPointer);
    });
    // The seventh configuration, the version and the file's format flags.
    Step(33, [&] {
        main.ConnectionType.AddItem("FEMA-350 Connections");
        VersionText = VersionTextFor(platform::VersionMajor(), platform::VersionMinor(),
                                     platform::VersionRevision());
        AboutText = AboutTextFor(platform::VersionMajor(), platform::VersionMinor());
        ConnectionFileReserved.BeforeTablesLoaded = 0;
        TablesLoaded = -1;
    });
    // The batch button, not FEMA-350, and a beam to a column flange picked.
    Step(34, [&] {
        main.NextConnection.SetVisible(BatchMode != 0);
        FemaMode = 0;
        if (!XmlInput) main.ConnectionType.SetListIndex(1);
    });
    // The about box; a batch run goes on unattended, so nobody is there to
    // answer it.
    Step(35, [] {
        if (BatchMode) return;
        platform::MsgBox(AboutText, platform::kOKOnly + platform::kExclamation, "KestrumWin");
    });
    // The getting-started frame, hidden, against the vertical scroll bar.
    Step(36, [&] {
        main.Instructions.SetVisible(false);
        main.Instructions.SetLeft(main.resim.Width() - main.Instructions.Width() -
                                  main.VsResim.Width());
    });
    // The clean state, a beam to a column flange, and the seismic question.
    Step(37, TakeCleanSnapshot);
    Step(38, [] {
        ConnectionTypeCode = kBeamToColumnFlange;
        KestrumWin_ConnectionType_Click();
    });
    Step(39, [&] {
        if (!SeismicChoiceClosed) main.SeismicOrNonSeismicSelection.SetVisible(true);
    });
}

void KestrumWin_Form_Activate() {
    // The window becomes active again after every dialog above it closes;
    // the batch run and the command-line file belong to the first time only.
    if (MainWindowActivated) return;
    MainWindowActivated = true;
    KestrumWinForm& main = KestrumWin();
    if (BatchMode && !ShortBatch && main.DesignedConnections(0).ListCount() == 0)
        KestrumWin_BatchRun_Click(0);
    try {
        platform::Close(1);
    } catch (const std::exception&) {
    }
    if (CommandLineFile.empty()) return;
    CurrentFilePath = CommandLineFile;
    OpenDirectly = -1;
    try {
        KestrumWin_OpenFile_Click();
    } catch (const std::exception& e) {
        platform::MsgBox("The connection file " + CommandLineFile +
                             " could not be opened: " + e.what(),
                         platform::kOKOnly + platform::kExclamation, "KestrumWin");
    }
    CommandLineFile.clear();
    OpenDirectly = 0;
}

void KestrumWin_NextConnection_Click() {
    PauseBatch = 0;
}

void KestrumWin_BatchRun_Click(int16_t index) {
    platform::CloseAll();
    if (index != 0) return;
    InterfaceFront();
    if (InputFileMissing) KestrumWin().NextConnection.SetVisible(false);
}

void KestrumWin_ImportFromExcel_Click() {
    ExcelImport().Show(platform::kModeless);
}
