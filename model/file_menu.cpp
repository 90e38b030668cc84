#include "model/file_menu.h"

#include "kernel/conversions.h"
#include "kernel/globals.h"
#include "model/command_guard.h"
#include "model/connection_file.h"
#include "model/connection_reader.h"
#include "model/default_folder.h"
#include "model/design_driver.h"
#include "model/draw_hook.h"
#include "model/member_panel_hook.h"
#include "model/program_title.h"
#include "model/session_files.h"
#include "model/shut_down.h"
#include "model/snapshots.h"
#include "model/user_shapes.h"
#include "platform/files/channels.h"
#include "platform/prompts/prompts.h"
#include "records/batch_running.h"
#include "records/connection_globals.h"
#include "records/globals.h"
#include "records/main_selections.h"
#include "records/material_globals.h"
#include "windows/attachments.h"
#include "windows/bolt_selection.h"
#include "windows/connection_options.h"
#include "windows/kestrum_win.h"
#include "windows/more_attachments.h"
#include "windows/seismic_design_2005.h"
#include "windows/window.h"

#include <cmath>
#include <exception>
#include <functional>
#include <optional>

namespace {

constexpr const char* kNewConnection = "Newconn.ksm";
constexpr const char* kFilter = "Kestrum Files (*.ksm)|*.ksm";

int16_t Rounded(float v) {
    return static_cast<int16_t>(std::lround(v));
}

/// The drawing tables of the annotations, every id.
void ClearAnnotationTables() {
    for (auto* table : {&CalloutDragX, &CalloutDragY, &CalloutX, &CalloutY})
        for (AnnotationRow& row : *table)
            row.fill(0);
    for (auto* row : {&DimDrag, &DimX1, &DimX2, &DimY1, &DimY2})
        row->fill(0);
    DimFromPoint.fill(0);
    DimToPoint.fill(0);
    for (auto* table : {&WeldSymX, &WeldSymY, &WeldSymDragX, &WeldSymDragY})
        for (AnnotationRow& row : *table)
            row.fill(0);
    CalloutPlaced.fill(0);
    WeldSymPlaced.fill(0);
}

void SetViewWindow(float halfWidth, float halfHeight) {
    const float u = BirInchN;
    ViewX1 = -halfWidth * u;
    ViewX2 = halfWidth * u;
    ViewY1 = -halfHeight * u;
    ViewY2 = halfHeight * u;
}

void FitScrollBar(platform::ScrollBar& bar, float from, float to) {
    bar.SetMax(Rounded(to));
    bar.SetMin(Rounded(from));
    bar.SetValue(Rounded((static_cast<float>(bar.Max()) + bar.Min()) / 2));
}

/// The Mode menu's handler, run as choosing the entry would.
void ChooseMode(int16_t index) {
    KestrumWin().DesignOrCheck(index).RaiseClick();
}

void ShowSeismicChooser() {
    KestrumWinForm& main = KestrumWin();
    main.SeismicOrNonSeismicSelection.SetVisible(true);
    for (platform::OptionButton* option : main.SeismicNonSeismic.Elements())
        option->SetEnabled(true);
    // After a seismic joint the new one is asked afresh: Seismic left ticked
    // would take no click, and so set no mode, leaving neither Calculate nor
    // the Seismic Design button. A ticked Non-Seismic stays as it was: its
    // mode is the one a new joint starts in.
    platform::OptionButton& seismic = main.SeismicNonSeismic(0);
    if (!seismic.Value()) return;
    seismic.SetValue(false);
    // So is the seismic design dialog, whose design, connection, frame and R
    // would take no click either. Only a loaded dialog holds ticks; touching
    // one that is not would load it.
    SeismicDesign2005Form* d = windows::detail::WindowSlot<SeismicDesign2005Form>::made;
    if (d == nullptr || !d->Loaded()) return;
    for (auto* group : {&d->SeismicDesignOptions, &d->PQ_OPTIONS, &d->RMF, &d->SeismicFramingTypes})
        for (platform::OptionButton* option : group->Elements())
            option->SetValue(false);
}

void SayNotSaved(const std::string& path, const std::exception& error) {
    platform::MsgBox("The connection was not saved to " + path + ": " + error.what(),
                     platform::kOKOnly + platform::kExclamation, "KestrumWin");
}

/// Writes the connection to CurrentFilePath and takes a clean snapshot;
/// false (with a message) when the file could not be written.
bool SaveAndMarkClean() {
    try {
        Save_File();
    } catch (const std::exception& e) {
        SayNotSaved(CurrentFilePath, e);
        return false;
    }
    CheckIfSaved(1, FileChanged);
    return true;
}

/// Whether the connection has a file of its own to be saved to.
bool HasOwnFile() {
    return !CurrentFilePath.empty() && !CurrentFileName.empty() &&
           CurrentFileName != kNewConnection && CurrentFileName != "Init." + SessionNumber;
}

bool SaveWhereItBelongs() {
    return HasOwnFile() ? SaveAndMarkClean() : KestrumWin_savefileAs_Click();
}

platform::FileDialogOptions FileDialog(const std::string& filter,
                                       const std::optional<std::string>& folder) {
    platform::FileDialogOptions options;
    options.filter = filter;
    options.filterIndex = 1;
    options.defaultExt = ".ksm";
    // The preset names the default folder and every connection file in it.
    options.fileName = folder.value_or("") + "*.ksm";
    return options;
}

/// The folder part of a chosen path, with its closing "/".
std::string FolderOf(const std::string& path, const std::string& title) {
    return path.size() >= title.size() ? path.substr(0, path.size() - title.size()) : path;
}

} // namespace

std::string FileCaption() {
    return ProgramTitle + (DesignMode == "Check" ? " [Check] - " : " [Design] - ") +
           CurrentFileName;
}

void AttachKestrumWinFile() {
    windows::AttachCodeBehind<KestrumWinForm>([](KestrumWinForm& f) {
        f.NewFile.onClick = Guarded(KestrumWin_NewFileMenu_Click);
        f.OpenFile.onClick = Guarded(KestrumWin_OpenFile_Click);
        f.CloseFile.onClick = Guarded(KestrumWin_CloseFile_Click);
        f.SaveFile.onClick = Guarded([] { KestrumWin_SaveFile_Click(); });
        f.savefileAs.onClick = Guarded([] { KestrumWin_savefileAs_Click(); });
        f.ExitKestrum.onClick = Guarded([] { KestrumWin_ExitKestrum_Click(); });
        f.onQueryUnload = [](int16_t& cancel, int16_t unloadMode) {
            RunGuarded([&] { KestrumWin_Form_QueryUnload(cancel, unloadMode); });
        };
        f.SteelShapes.onClick = Guarded(KestrumWin_SteelShapes_Click);
    });
}

bool AskToSaveChanges(const std::string& question, bool exiting) {
    // A batch run asks nobody, and the file the last block saved is no file
    // of the connection in memory: a "save" here would write the state
    // between blocks over it.
    if (BatchRunning) return true;
    CheckIfSaved(2, FileChanged);
    if (exiting && (CurrentFilePath.find("savedfilebeforeupdate") != std::string::npos ||
                    CurrentFileName.empty()))
        FileChanged = 0;
    if (!FileChanged) return true;
    const int16_t answer =
        platform::MsgBox(question, platform::kYesNoCancel + platform::kExclamation, "KestrumWin");
    if (answer == platform::kAnswerCancel) return false;
    if (answer == platform::kAnswerNo) return true;
    return SaveWhereItBelongs();
}

void StartChangeTestAfterBatchRun(bool lastBlockHeld) {
    if (!lastBlockHeld) {
        CurrentFileName = kNewConnection;
        CurrentFilePath = SessionFilePath("Init.");
    }
    CheckIfSaved(1, FileChanged);
}

void KestrumWin_NewFileMenu_Click() {
    if (AskToSaveChanges("Save File ?")) KestrumWin_NewFile_Click();
}

void KestrumWin_NewFile_Click() {
    KestrumWinForm& main = KestrumWin();
    // The panel zone shear is the program's again.
    OverrideColumnWebShear = 0;
    MoreAttachments().Overridewebshear.SetValue(platform::kUnchecked);
    // The drawing goes; the configuration stays.
    main.resim.Cls();
    const int16_t listed = main.ConnectionType.ListIndex();
    int16_t code = listed >= 0 ? static_cast<int16_t>(listed - 1) : ConnectionTypeCode;
    // FEMA-350 is the configuration a seismic design sets, not one a joint
    // is typed in: the new joint starts on a column flange, where choosing
    // Seismic puts it, so that the choice does not start yet another joint
    // and lose the seismic mode on the way.
    if (code == kFema350) code = kBeamToColumnFlange;
    // The clean state; the drawing tables. The clean snapshot holds the
    // edition of the start, and the user's choice of edition outlives the
    // connection as method and units do.
    const std::string edition = AiscEdition;
    KestrumWin_ResetConnection();
    if (!edition.empty() && AiscEdition != edition) UseAiscEdition(edition);
    ClearDrawingPoints();
    ClearAnnotationTables();
    // The configuration back, with every kind open again: a seismic design
    // locks the list to its own joint.
    if (code + 1 < main.ConnectionType.ListCount()) main.ConnectionType.SetListIndex(code + 1);
    main.ConnectionType.SetEnabled(true);
    ConnectionTypeCode = code;
    // View menu and mode.
    main.EnlargeWindow.SetCaption("&Enlarge Window");
    ChooseMode(1);
    ConnectionDesigned = 0;
    // Lists.
    main.MaterialList(0).SetListIndex(code == kBeamToHssColumn ? -1 : 0);
    HssColumn = code == kBeamToHssColumn ? -1 : 0;
    main.MaterialList(1).SetListIndex(0);
    main.MaterialList(2).SetListIndex(0);
    for (platform::ComboBox* box : main.ShapeTable.Elements())
        box->SetListIndex(0);
    AttachmentsForm& attachments = Attachments();
    for (int16_t i = 0; i <= 8; ++i)
        attachments.AttachmentMaterial(i).SetListIndex(2);
    for (platform::ComboBox* box : attachments.ElectrodeList.Elements())
        box->SetListIndex(1);
    MoreAttachmentsForm& more = MoreAttachments();
    for (platform::ComboBox* box : more.AttachmentMaterial.Elements())
        box->SetListIndex(2);
    for (platform::ComboBox* box : more.ElectrodeList.Elements())
        box->SetListIndex(1);
    // Electrode.
    const bool metric = Units == "Metric";
    ElectrodeName = metric ? "E48XX" : "E70XX";
    Fexx = metric ? 480.0f : 70.0f;
    // View window.
    SetViewWindow(code == kColumnSplice ? 75.0f : 125.0f, 125.0f);
    // The dialogs back at their design. The options keep no choice of the
    // connection before: an option left selected would not click when the
    // new connection selects it, and the record it writes would keep the
    // clean state's word instead of the one chosen.
    ConnectionOptions().Reload();
    BoltSelection().Reload();
    // Members; output; member material.
    BlankMember.Name = "None";
    for (MemberData* m : {&Column, &TColumn, &BColumn, &RBeam, &LBeam, &Girder})
        *m = BlankMember;
    OutputTarget = "Ekran";
    CurrentMaterial = metric ? "A992M" : "A992";
    CurrentFy = metric ? 345.0f : 50.0f;
    CurrentFu = metric ? 450.0f : 65.0f;
    for (MemberData* m : {&Column, &TColumn, &BColumn, &RBeam, &LBeam, &Girder}) {
        m->Material = CurrentMaterial;
        m->Fy = CurrentFy;
        m->Fu = CurrentFu;
    }
    // An HSS joint's columns are A500-B, as on an HSS joint just chosen: an
    // HSS section keeps the grade it finds, and A992 would design it at 50 ksi.
    if (HssColumn) {
        for (MemberData* m : {&Column, &TColumn, &BColumn}) {
            m->Material = "A500-B";
            m->Fy = metric ? 315.0f : 46.0f;
            m->Fu = metric ? 400.0f : 58.0f;
        }
    }
    // Clip angles.
    ClipAngle.Material = metric ? DefaultPlateMaterial : "A36";
    ClipAngle.Fy = metric ? 250.0f : 36.0f;
    ClipAngle.Fu = metric ? 400.0f : 58.0f;
    ClipAngle.NumberOfAngles = 2;
    RClipAngle = ClipAngle;
    LClipAngle = ClipAngle;
    // Side codes.
    RShearCode = RMomentCode = LShearCode = LMomentCode = 0;
    AnnotationDragged = 0;
    // Scroll bars.
    FitScrollBar(main.HsResim, ViewX1, ViewX2);
    FitScrollBar(main.VsResim, ViewY1, ViewY2);
    // Name; mode, panel, clean snapshot, constants.
    CurrentFileName = kNewConnection;
    ChooseMode(1);
    KestrumWin_assigndatajustread();
    CheckIfSaved(1, FileChanged);
    Conversions();
    // The seismic chooser, asking afresh for the new connection: the last
    // one's choice greyed the other option.
    ShowSeismicChooser();
}

void KestrumWin_ResetConnection() {
    KestrumWinForm& main = KestrumWin();
    // Panel and placed flags.
    HssColumn = 0;
    for (int16_t box : {5, 6, 7, 10, 11, 12, 13})
        main.MemProp(box).SetEnabled(false);
    for (platform::ComboBox* box : main.ShapeTable.Elements())
        box->SetListIndex(-1);
    CalloutPlaced.fill(0);
    WeldSymPlaced.fill(0);
    // The session's clean state.
    CurrentFilePath = SessionFilePath("Init.");
    KestrumWin_ReadFile();
    // Bolt and side carriers.
    CurrentBolt = DefaultBolt;
    RShearType.clear();
    LShearType.clear();
    RMomentType.clear();
    LMomentType.clear();
    // The user defaults, as the Defaults frame's Recall.
    main.OptionsComm(2).RaiseClick();
    // Drawing.
    main.resim.SetBackColor(BackgroundColor);
    ClearDrawingPoints();
    for (auto* table : {&CalloutDragX, &CalloutDragY})
        for (AnnotationRow& row : *table)
            row.fill(0);
    for (auto* table : {&WeldSymDragX, &WeldSymDragY})
        for (AnnotationRow& row : *table)
            row.fill(0);
    SetViewWindow(125.0f, 125.0f);
}

void KestrumWin_OpenFile_Click() {
    // The current connection is kept until the new one is known to read.
    if (!AskToSaveChanges("Save File Before Closing ?")) return;
    std::string path;
    std::string title;
    if (OpenDirectly) {
        path = CommandLineFile.empty() ? CurrentFilePath : CommandLineFile;
    } else {
        const std::optional<std::string> folder = ReadDefaultFolder();
        platform::FileDialogOptions options = FileDialog(kFilter, folder);
        options.fileMustExist = true;
        const platform::FileChoice choice = platform::ShowOpen(options);
        if (choice.cancelled || choice.path.empty()) {
            platform::CloseAll();
            return;
        }
        path = choice.path;
        title = choice.FileTitle();
        OfferDefaultFolder(FolderOf(path, title), folder);
    }
    // A file that cannot be read is refused before the connection goes.
    const std::string kept = CurrentFilePath;
    CurrentFilePath = path;
    const std::optional<std::string> problem = ConnectionFileProblem();
    CurrentFilePath = kept;
    if (problem) {
        platform::MsgBox(UnreadableFileMessage(path, *problem),
                         platform::kOKOnly + platform::kExclamation, "KestrumWin");
        return;
    }
    KestrumWin_NewFile_Click();
    if (!title.empty()) CurrentFileName = title;
    CurrentFilePath = path;
    if (!KestrumWin_ReadFile()) return;
    ConnectionDesigned = -1;
    ChooseMode(DesignMode == "Check" ? 0 : 1);
    design();
    // The joint as read and designed is the one its file holds: the change
    // test starts here, not at the empty joint of the New above.
    CheckIfSaved(1, FileChanged);
}

void KestrumWin_CloseFile_Click() {
    if (AskToSaveChanges("Save File Before Closing ?")) KestrumWin_NewFile_Click();
    if (SeismicMode) KestrumWin().selconoptions(2).SetVisible(false);
    ShowSeismicChooser();
}

bool KestrumWin_SaveFile_Click() {
    if (!CurrentFileName.empty() && CurrentFileName != kNewConnection) return SaveAndMarkClean();
    return KestrumWin_savefileAs_Click();
}

bool KestrumWin_savefileAs_Click() {
    const std::optional<std::string> folder = ReadDefaultFolder();
    platform::FileDialogOptions options = FileDialog("Kestrum Graphics (*.ksm)|*.ksm", folder);
    options.overwritePrompt = true;
    if (!folder && HasOwnFile()) {
        // The name the connection has, as a connection file.
        options.fileName = ProposeFileName(CurrentFilePath, "ksm");
    }
    const platform::FileChoice choice = platform::ShowSave(options);
    if (choice.cancelled || choice.path.empty()) {
        platform::CloseAll();
        return false;
    }
    const std::string keptPath = CurrentFilePath;
    const std::string keptName = CurrentFileName;
    CurrentFileName = choice.FileTitle();
    CurrentFilePath = choice.path;
    OfferDefaultFolder(FolderOf(CurrentFilePath, CurrentFileName), folder);
    if (!SaveAndMarkClean()) {
        CurrentFilePath = keptPath;
        CurrentFileName = keptName;
        return false;
    }
    KestrumWin().SetCaption(FileCaption());
    return true;
}

bool KestrumWin_ExitKestrum_Click() {
    if (!AskToSaveChanges("Save File Before Exiting ?", true)) return false;
    ExitKestrum_Click1();
    return true;
}

void KestrumWin_Form_QueryUnload(int16_t& cancel, int16_t unloadMode) {
    if (unloadMode == platform::kFormControlMenu) cancel = 1;
    KestrumWin_ExitKestrum_Click();
}
