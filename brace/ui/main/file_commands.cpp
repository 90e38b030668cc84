#include "brace/ui/main/file_commands.h"

#include "brace/model/connection_file.h"
#include "brace/model/connection_reader.h"
#include "brace/model/new_connection.h"
#include "brace/model/xml_results.h"
#include "brace/records/batch_state.h"
#include "brace/records/members.h"
#include "brace/records/output_device.h"
#include "brace/records/seismic.h"
#include "brace/ui/main/change_test.h"
#include "brace/ui/main/commands.h"
#include "brace/ui/main/drawing_area.h"
#include "brace/ui/main/main_window_state.h"
#include "brace/ui/main/refresh.h"
#include "brace/ui/main/sketch.h"
#include "brace/windows/kes_brace.h"
#include "kernel/globals.h"
#include "kernel/xml_lines.h"
#include "model/command_guard.h"
#include "model/default_folder.h"
#include "model/shut_down.h"
#include "platform/files/channels.h"
#include "platform/files/file_in_folder.h"
#include "platform/forms/form.h"
#include "platform/prompts/prompts.h"
#include "platform/shell/globals_reset.h"
#include "records/main_selections.h"
#include "windows/window.h"

#include <exception>
#include <optional>

namespace brace {

namespace file_commands_detail {

/// A question of the file commands; in a batch run no box shows and the
/// answer is No, so that the run never waits for a person.
int16_t AskToSave(const std::string& question) {
    if (InterfaceRun) return platform::kAnswerNo;
    return platform::MsgBox(question, platform::kYesNoCancel + platform::kExclamation);
}

void SayNotSaved(const std::string& path, const std::exception& error) {
    if (InterfaceRun) return;
    platform::MsgBox("The connection was not saved to " + path + ": " + error.what(),
                     platform::kOKOnly + platform::kExclamation);
}

/// Writes the joint to CurrentFilePath; false (with a message, every file
/// closed) when it could not be written.
bool WriteCurrentFile() {
    try {
        WriteConnectionFile();
    } catch (const std::exception& e) {
        platform::CloseAll();
        SayNotSaved(::CurrentFilePath, e);
        return false;
    }
    return true;
}

/// Whether the connection has a file of its own to be written to. The
/// session's clean state (Init.000, which a configuration switch starts from)
/// is never the user's file: writing the joint over it would change every
/// later new joint.
bool HasOwnFile() {
    const std::string& path = ::CurrentFilePath;
    const std::string init = std::string("/") + kInitSnapshotName;
    const bool initState = path.size() >= init.size() &&
                           path.compare(path.size() - init.size(), init.size(), init) == 0;
    return !path.empty() && path != kUntitledConnection && path != kInitSnapshotName && !initState;
}

bool JointDefined() {
    const bool columnJoint = JointConfiguration == 0 || JointConfiguration == 2;
    return (columnJoint && !IsEmptySlot(0)) || (JointConfiguration == 1 && !IsEmptySlot(1));
}

/// The folder part of a chosen path, with its closing separator.
std::string FolderOf(const std::string& path, const std::string& title) {
    return path.size() >= title.size() ? path.substr(0, path.size() - title.size()) : path;
}

platform::FileDialogOptions KbrDialog(const std::string& filter, const std::string& proposal) {
    platform::FileDialogOptions options;
    options.filter = filter;
    options.filterIndex = 1;
    options.defaultExt = ".kbr";
    options.fileName = proposal;
    return options;
}

/// Takes the chosen file as the connection's and offers its folder as the
/// default of the file dialogs.
void TakeChosenFile(const platform::FileChoice& choice,
                    const std::optional<std::string>& defaultFolder) {
    ::CurrentFileName = choice.FileTitle();
    ::CurrentFilePath = choice.path;
    OfferDefaultFolder(FolderOf(choice.path, ::CurrentFileName), defaultFolder,
                       BraceDefaultFolderFile());
}

/// Save As; false when nothing was saved (cancelled, or the file could not
/// be written: the connection keeps its old name).
bool SaveConnectionAs() {
    // 1-3: the dialog with the proposed name.
    const std::optional<std::string> folder = ReadDefaultFolder(BraceDefaultFolderFile());
    const std::string proposal =
        folder ? *folder + "*.kbr" : ProposeFileName(::CurrentFilePath, "kbr");
    platform::FileDialogOptions options = KbrDialog("Kestrum Graphics (*.kbr)|*.kbr", proposal);
    options.overwritePrompt = true;
    const platform::FileChoice choice = platform::ShowSave(options);
    if (choice.cancelled || choice.path.empty()) {
        platform::CloseAll();
        return false;
    }
    // 4-5: the name, the default folder, the file.
    const std::string keptPath = ::CurrentFilePath;
    const std::string keptName = ::CurrentFileName;
    TakeChosenFile(choice, folder);
    if (!WriteCurrentFile()) {
        ::CurrentFilePath = keptPath;
        ::CurrentFileName = keptName;
        return false;
    }
    SetBraceCaption();
    bool ask = false;
    CheckIfSaved(1, ask);
    return true;
}

/// Saves where the connection belongs: its own file, else Save As. False
/// when nothing was saved.
bool SaveWhereItBelongs(bool ownFile) {
    if (!ownFile) return SaveConnectionAs();
    if (!WriteCurrentFile()) return false;
    bool ask = false;
    CheckIfSaved(1, ask);
    return true;
}

/// The batch run's outputs in InterfaceFolder: ConnectionStatus.txt, and
/// while a connection is held open for the user (a paused block, a reviewed
/// one) its connection file and XML result file as it stands. Once a run is
/// over the joint open is the template again: written under the last id, it
/// would put an empty joint in place of that connection's design, or give a
/// failed block files that pass for one. An id that would name a file
/// outside the folder writes neither of its own files.
void WriteBatchOutputs() {
    const bool heldOpen = InterfacePause == -1;
    const std::string kbr =
        heldOpen ? FileInFolder(InterfaceFolder, InterfaceConnectionId, "kbr") : std::string();
    const std::string xml =
        heldOpen ? FileInFolder(InterfaceFolder, InterfaceConnectionId, "XML") : std::string();
    if (!kbr.empty()) {
        ::CurrentFilePath = kbr;
        WriteCurrentFile();
    }
    platform::Close(kXmlChannel);
    platform::Close(13);
    if (!xml.empty()) {
        try {
            platform::ChannelCloser closer(kXmlChannel);
            platform::OpenReplacing(kXmlChannel, xml);
            WriteXmlResultHeader();
            WriteXmlResults();
            WriteXmlResultClosing();
            closer.Close();
        } catch (const std::exception&) {
            // The connection's remark in the status file still tells its
            // state; the run goes on.
        }
    }
    platform::ListBox& ids = KesBrace().DesignedConnections(0);
    platform::ListBox& remarks = KesBrace().DesignedConnections(1);
    const std::string status = FileInFolder(InterfaceFolder, "ConnectionStatus", "txt");
    try {
        platform::SaveReplacing(status, platform::OpenMode::Output, [&](platform::Channel& out) {
            for (int32_t row = 0; row < ids.ListCount(); ++row)
                out.Write({ids.List(row), remarks.List(row)});
        });
    } catch (const std::exception& error) {
        // The list is the run's only record of which blocks failed and why.
        SayBatchFailure(StatusFileFailure(status, error.what()), "Kestrum Brace",
                        KesBrace().Shown());
    }
}

/// The seismic answer of the joint before, with the frame's choices that
/// gave it: the bracing type keeps its preset.
void ClearSeismicAnswer() {
    KesBraceForm& f = KesBrace();
    ResetBraceSeismic();
    for (int16_t k = 0; k < 2; ++k) {
        f.SeismicOrNonSeismic(k).SetValue(false);
        f.RMFOptions(k).SetValue(false);
    }
}

} // namespace file_commands_detail

using namespace file_commands_detail;

void ShowReadJoint() {
    KesBraceForm& f = KesBrace();
    // The line-width menu item names the other width.
    f.Kalinlik.SetCaption(LineWidth == 1 ? "Thicker" : "Thinner");
    LoadingFile = -1;
    for (int16_t i = 0; i <= 2; ++i)
        f.geometry(i).SetVisible(i == JointConfiguration);
    if (JointConfiguration >= 0 && JointConfiguration <= 2)
        f.ConfigType(JointConfiguration).SetValue(true);
    for (int16_t m = 0; m < MemberCount; ++m) {
        if (member[m].Section.empty()) continue;
        RepickMember(m, 5);
        KesBrace_geometry_Click(JointConfiguration);
    }
}

void KesBrace_NewFile_Click() {
    KesBraceForm& f = KesBrace();
    // 1: the save question, for a defined joint only.
    if (JointDefined()) {
        bool ask = false;
        CheckIfSaved(2, ask);
        const int16_t answer = ask ? AskToSave("Save Current File ?") : platform::kAnswerNo;
        NewCancelled = 0;
        if (answer == platform::kAnswerCancel) {
            if (JointConfiguration >= 0 && JointConfiguration <= 2)
                f.ConfigType(JointConfiguration).SetValue(true);
            NewCancelled = -1;
            return;
        }
        if (answer == platform::kAnswerYes && !SaveWhereItBelongs(HasOwnFile())) {
            // Nothing was saved: the joint stays, as after Cancel.
            NewCancelled = -1;
            return;
        }
    }
    // 2: the new connection and its default joint. The gusset's support
    // options and the column base's weld boxes show the joint, and the
    // section frame's Apply takes them: left as the joint before set them (a
    // gusset welded to its beam ticks the column box too), they would weld
    // the new joint's gussets to its column. They show a new joint's clip
    // angles first, so that what their handlers change is reset with the
    // rest.
    f.Resim.Cls();
    f.GussetPLColOption(0).SetValue(true);
    f.Check1(1).SetValue(platform::kUnchecked);
    f.Check1(0).SetValue(platform::kUnchecked);
    // A new joint is asked afresh whether it is designed seismic: the
    // answer of the joint before is cleared with the frame's choices, so
    // that the frame shows no answer nobody gave and its Close takes only
    // what is chosen in it.
    ClearSeismicAnswer();
    NewBraceConnection();
    DefaultJointPending = -1;
    KesBrace_File_Click();
    // 3-4: the untitled name, the caption.
    if (OutputDevice != "Interface") {
        ::CurrentFilePath = kUntitledConnection;
        ::CurrentFileName.clear();
    }
    SetBraceCaption();
    // 5: the W family only.
    for (int16_t i = 1; i <= 6; ++i)
        f.SectionOptions(i).SetEnabled(false);
    f.SectionOptions(0).SetEnabled(true);
    f.SectionOptions(0).SetValue(true);
    // 6: the configuration of the buttons.
    if (f.ConfigType(1).Value()) {
        JointConfiguration = 1;
        CurrentMember = 1;
        f.SectionsFrame.SetCaption("Beam");
    } else {
        CurrentMember = 0;
        f.SectionsFrame.SetCaption("Column");
        if (f.ConfigType(2).Value()) {
            JointConfiguration = 2;
        } else {
            JointConfiguration = 0;
            f.SectionOptions(4).SetEnabled(true);
        }
    }
    // 7: the section frame of the column or beam, its list at that
    // member's section ("None" in a new joint): the frame names the new
    // joint's member, so it must not show, nor Apply assign, the section the
    // last joint's member had.
    if (!f.SeismicProperties.Visible()) {
        f.BraceLengthLabel.SetVisible(false);
        f.BraceLengthProp.SetVisible(false);
        f.SectionsFrame.SetVisible(true);
        platform::ComboBox& list = f.ListOfAllShapes(0);
        const std::string& section = member[CurrentMember].Section;
        const int16_t entry = section.empty() ? int16_t{0} : list.FindItem(section);
        if (entry >= 0 && entry < list.ListCount()) list.SetListIndex(entry);
        if (JointConfiguration == 0) f.GussetPLColOption(1).SetEnabled(false);
    }
    // 8: seismic or non-seismic design first: the frame comes in front of
    // the section frame it shares its place with, as the SEISMIC menu brings
    // it, or the user could not reach its choices.
    f.SeismicProperties.ZOrder(0);
    f.SeismicProperties.SetVisible(true);
    // The clean snapshot last: the new joint is what the change test starts
    // from once the panel and its member are set, or leaving it untouched
    // would ask to save it.
    bool ask = false;
    CheckIfSaved(1, ask);
}

SeismicChoices ShownSeismicChoices() {
    KesBraceForm& f = KesBrace();
    SeismicChoices shown;
    for (int16_t k = 0; k < 2; ++k) {
        shown.design[k] = f.SeismicOrNonSeismic(k).Value();
        shown.r[k] = f.RMFOptions(k).Value();
    }
    return shown;
}

void ShowSeismicChoices(const SeismicChoices& choices) {
    KesBraceForm& f = KesBrace();
    for (int16_t k = 0; k < 2; ++k) {
        if (choices.design[k]) f.SeismicOrNonSeismic(k).SetValue(true);
        if (choices.r[k]) f.RMFOptions(k).SetValue(true);
    }
}

void KesBrace_OpenFile_Click() {
    KesBraceForm& f = KesBrace();
    if (!::OpenDirectly) {
        // 2: New, with its question; its Cancel does not stop Open.
        KesBrace_NewFile_Click();
        // 3-4: the file.
        const std::optional<std::string> folder = ReadDefaultFolder(BraceDefaultFolderFile());
        platform::FileDialogOptions options =
            KbrDialog("Kestrum Brace Files (*.kbr)|*.kbr", folder.value_or("") + "*.kbr");
        options.fileMustExist = true;
        const platform::FileChoice choice = platform::ShowOpen(options);
        if (choice.cancelled || choice.path.empty()) {
            platform::CloseAll();
            return;
        }
        TakeChosenFile(choice, folder);
    } else {
        // A file named on the command line is the connection's file as much
        // as one chosen in the dialog: the caption names it.
        platform::FileChoice named;
        named.path = ::CurrentFilePath;
        ::CurrentFileName = named.FileTitle();
    }
    // 5: the file read into the joint.
    DefaultJointPending = 0;
    KesBrace_File_Click();
    if (!ReadConnectionFile()) {
        // A refused file stays untouched: a later Save must not write the
        // new joint over it.
        ::CurrentFilePath = kUntitledConnection;
        ::CurrentFileName.clear();
        SetBraceCaption();
        return;
    }
    // 6-8: the panel as the user would have left it.
    ShowReadJoint();
    // 9: the caption, the drawing, the clean snapshot.
    LoadingFile = 0;
    SetBraceCaption();
    f.SectionsFrame.SetVisible(false);
    {
        // The joint opens as saved; what its design could not find, its
        // report says.
        const QuietDesignMessages quiet;
        KesBrace_Refresh_Click();
    }
    bool ask = false;
    CheckIfSaved(1, ask);
}

void KesBrace_CloseFile_Click() {
    bool ask = false;
    CheckIfSaved(2, ask);
    const int16_t answer = ask ? AskToSave("Save File Before Closing ?") : platform::kAnswerNo;
    if (answer == platform::kAnswerCancel) return;
    if (answer == platform::kAnswerYes) {
        if (!HasOwnFile()) {
            // New asks again when the Save As was cancelled.
            SaveConnectionAs();
            KesBrace_NewFile_Click();
            return;
        }
        if (!WriteCurrentFile()) return;
    }
    CheckIfSaved(1, ask);
    KesBrace_NewFile_Click();
}

void KesBrace_SaveFile_Click() {
    // The extension test is exact: a path typed in capitals (".KBR") goes
    // through Save As, as the program has always done.
    if (HasOwnFile() && ::CurrentFilePath.find(".kbr") != std::string::npos) {
        if (!WriteCurrentFile()) return;
        bool ask = false;
        CheckIfSaved(1, ask);
        return;
    }
    KesBrace_savefileAs_Click();
}

void KesBrace_savefileAs_Click() {
    SaveConnectionAs();
}

void KesBrace_ExitProgram_Click() {
    // 1-3: the save question, unless the program closes itself.
    if (UnloadMode != platform::kFormCode) {
        bool ask = false;
        CheckIfSaved(2, ask);
        if (::CurrentFilePath.find("savedfilebeforeupdate") != std::string::npos ||
            ::CurrentFilePath.find("init.000") != std::string::npos)
            ask = false;
        const int16_t answer = ask ? AskToSave("Save File Before Exiting ?") : platform::kAnswerNo;
        if (answer == platform::kAnswerCancel) return;
        if (answer == platform::kAnswerYes) {
            const bool own = HasOwnFile() && ::CurrentFileName != "init.000";
            // A save that did not happen keeps the program and the joint.
            if (!SaveWhereItBelongs(own)) return;
        }
    }
    // 4: the batch outputs.
    if (InterfaceRun || InterfaceRunEnded) WriteBatchOutputs();
    // 5: the end.
    platform::CloseAll();
    if (EndProgramAction) EndProgramAction();
}

void KesBrace_Form_QueryUnload(int16_t& cancel, int16_t unloadMode) {
    UnloadMode = unloadMode;
    if (unloadMode == platform::kFormControlMenu) cancel = -1;
    KesBrace_ExitProgram_Click();
}

void AttachBraceFileCommands() {
    windows::AttachCodeBehind<KesBraceForm>([](KesBraceForm& f) {
        f.NewFile.onClick = Guarded(KesBrace_NewFile_Click);
        f.OpenFile.onClick = Guarded(KesBrace_OpenFile_Click);
        f.CloseFile.onClick = Guarded(KesBrace_CloseFile_Click);
        f.SaveFile.onClick = Guarded(KesBrace_SaveFile_Click);
        f.savefileAs.onClick = Guarded(KesBrace_savefileAs_Click);
        f.ExitProgram.onClick = Guarded(KesBrace_ExitProgram_Click);
        f.onQueryUnload = [](int16_t& cancel, int16_t unloadMode) {
            RunGuarded([&] { KesBrace_Form_QueryUnload(cancel, unloadMode); });
        };
    });
}

} // namespace brace
