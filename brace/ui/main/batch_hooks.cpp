#include "brace/ui/main/batch_hooks.h"
#include "brace/ui/main/change_test.h"

#include "brace/kernel/globals.h"
#include "brace/kernel/number_text.h"
#include "brace/kernel/report.h"
#include "brace/model/batch_run.h"
#include "brace/model/connection_file.h"
#include "brace/model/connection_reader.h"
#include "brace/model/run_events.h"
#include "brace/model/xml_results.h"
#include "brace/records/batch_state.h"
#include "brace/records/members.h"
#include "brace/records/output_device.h"
#include "brace/ui/main/commands.h"
#include "brace/ui/main/drawing_area.h"
#include "brace/ui/main/file_commands.h"
#include "brace/ui/main/member_panel_handlers.h"
#include "brace/ui/main/refresh.h"
#include "brace/ui/main/sections.h"
#include "brace/ui/main/sketch.h"
#include "brace/ui/main/user_defaults.h"
#include "brace/windows/kes_brace.h"
#include "kernel/xml_lines.h"
#include "model/command_guard.h"
#include "platform/files/channels.h"
#include "platform/files/file_in_folder.h"
#include "platform/forms/host.h"
#include "platform/prompts/prompts.h"
#include "records/main_selections.h"
#include "windows/window.h"

#include <cmath>
#include <exception>
#include <limits>
#include <string_view>

namespace brace {

namespace batch_hooks_detail {

/// A press and a release on the visible sketch along the current member's
/// line, as the user picks it.
void SelectCurrentMember() {
    if (CurrentMember < 0 || CurrentMember >= MemberCount) return;
    const float a = member[CurrentMember].Angle * DegToRad;
    const float x = 20 * std::cos(a);
    const float y = 20 * std::sin(a);
    KesBrace_geometry_MouseDown(JointConfiguration, 1, 0, x, y);
    KesBrace_geometry_MouseUp(JointConfiguration, 1, 0, x, y);
}

void ChooseConfiguration(int16_t index) {
    KesBrace().ConfigType(index).SetValue(true);
}

void PressEnterInSlope(int16_t) {
    int16_t key = 13;
    KesBrace_prop_KeyPress(4, key);
}

/// One name of the command box: the action, how many indexes it takes (0
/// for an action without one) and whether the current member is picked first.
struct RunEventsAction {
    std::string_view name;
    void (*action)(int16_t index);
    int16_t indexes;
    bool selectsMember;
};

// The replayed actions of this window, compared exactly (case counts).
const RunEventsAction kRunEventsActions[] = {
    {"Configtype", ChooseConfiguration, 3, false},
    {"CloseSectionsFrame", KesBrace_CloseSectionsFrame_Click, 3, true},
    {"ListOfAllShapes", KesBrace_ListOfAllShapes_Click, 7, false},
    {"BracetoGussetOption", KesBrace_BracetoGussetOption_Click, 2, true},
    {"GussetPLColOption", KesBrace_GussetPLColOption_Click, 4, true},
    {"Slope", PressEnterInSlope, 0, true},
    {"OptionsComm", KesBrace_OptionsComm_Click, 3, false},
    {"Resize", [](int16_t) { KesBrace_Form_Resize(); }, 0, false},
    {"Geometry", [](int16_t) {}, 0, true},
    {"Materials", [](int16_t) { KesBrace_Materials_Click(); }, 0, false},
    {"Refresh", [](int16_t) { KesBrace_Refresh_Click(); }, 0, false},
};

/// The index after the first comma, when it reads as a whole 16-bit number
/// (a decimal comma counts); nothing otherwise.
bool IndexInRange(std::string_view text) {
    const double value = ParseNumber(text);
    return std::isfinite(value) && value >= -32768.5 && value < 32767.5;
}

/// The report and the XML result file of the reviewed connection, from one
/// calculation: the report file and <id>.XML written afresh.
void WriteReviewOutputs(const std::string& xmlPath) {
    const int16_t keptReportOn = ReportOn;
    ReportOn = -1;
    // The design writes the connection's results and file into the run's
    // folder as the run's own design did, which it does in batch mode only;
    // the windows go on interactive afterwards.
    const int16_t keptRun = InterfaceRun;
    InterfaceRun = -1;
    struct Interactive {
        int16_t kept;
        ~Interactive() { InterfaceRun = kept; }
    } interactive{keptRun};
    platform::Close(kXmlChannel);
    platform::Close(kReportChannel);
    try {
        OpenReportFile();
        platform::RemoveFileOrLink(xmlPath);
        platform::OpenReplacing(kXmlChannel, xmlPath);
        WriteXmlResultHeader();
        HeadingCount = 0;
        NGCount = 0;
        ReportLineCount = 0;
        KesBrace_Calculate_Click();
        WriteXmlResultClosing();
    } catch (const std::exception&) {
        // Cut short: the result file is dropped, the error goes on.
        platform::Discard(kXmlChannel);
        platform::Discard(kReportChannel);
        ReportOn = keptReportOn;
        throw;
    }
    platform::Close(kXmlChannel);
    platform::Close(kReportChannel);
    ReportOn = keptReportOn;
}

} // namespace batch_hooks_detail

using namespace batch_hooks_detail;

void KesBrace_BatchRun_Click(int16_t index) {
    platform::CloseAll();
    if (index != 0) return;
    RunBatchInterface();
    KesBrace().NextConnection.SetVisible(false);
}

void KesBrace_NextConnection_Click() {
    InterfacePause = 0;
}

void KesBrace_DesignedConnections_Scroll(int16_t) {
    KesBraceForm& f = KesBrace();
    f.DesignedConnections(0).SetTopIndex(f.DesignedConnections(1).TopIndex());
}

void KesBrace_DesignedConnections_DblClick(int16_t) {
    KesBraceForm& f = KesBrace();
    platform::ListBox& ids = f.DesignedConnections(0);
    platform::ListBox& remarks = f.DesignedConnections(1);
    const int32_t row = ids.ListIndex();
    if (row < 0) return;
    const std::string id = ids.List(row);
    // An id that would name a file outside the batch folder is no connection
    // of this run.
    const std::string kbr = FileInFolder(InterfaceFolder, id, "kbr");
    const std::string xml = FileInFolder(InterfaceFolder, id, "XML");
    if (kbr.empty() || xml.empty()) return;
    // 1-3: the connection read and shown as after Open.
    ::CurrentFilePath = kbr;
    InterfaceConnectionId = id;
    if (!ReadConnectionFile()) return;
    ShowReadJoint();
    SetBraceCaption();
    f.ListOfDesignedConnections.SetVisible(false);
    f.SectionsFrame.SetVisible(false);
    {
        const QuietDesignMessages quiet;
        KesBrace_Refresh_Click();
    }
    // 4-5: report and results as designed, and the clean snapshot.
    WriteReviewOutputs(xml);
    bool ask = false;
    CheckIfSaved(1, ask);
    // 6: the user looks, may edit, and chooses "Next".
    InterfacePause = -1;
    platform::WaitUntil([] { return InterfacePause == 0; }, std::numeric_limits<int32_t>::max());
    // 7-9: report and results again from the joint as it is now.
    ids.SetListIndex(row);
    KesBrace_Calculate_Click();
    WriteReviewOutputs(xml);
    if (row < remarks.ListCount()) remarks.RemoveItem(row);
    remarks.AddItem(NGCount > 0 ? "NG" : "OK", row);
    // 10-11: the frame back, and the edits kept only when wanted.
    f.ListOfDesignedConnections.SetVisible(true);
    CheckIfSaved(2, ask);
    if (ask &&
        platform::MsgBox("Save the changes you made?", platform::kYesNo) == platform::kAnswerYes) {
        ::CurrentFilePath = kbr;
        WriteConnectionFile();
    }
    f.Resim.Cls();
}

void KesBrace_RunEventsInKesBrace_Change() {
    const std::string text = KesBrace().RunEventsInKesBrace.Text();
    const std::size_t comma = text.find(',');
    // A text without a comma, or whose index is no 16-bit number, is no
    // command.
    if (comma == std::string::npos || !IndexInRange(std::string_view(text).substr(comma + 1)))
        return;
    const std::optional<RunEventsCommand> command = ParseRunEventsCommand(text);
    if (!command) return;
    for (const RunEventsAction& entry : kRunEventsActions) {
        if (entry.name != command->name) continue;
        if (entry.indexes > 0 && (command->value < 0 || command->value >= entry.indexes)) return;
        if (entry.selectsMember) SelectCurrentMember();
        entry.action(command->value);
        return;
    }
}

void AttachBraceBatchHooks() {
    windows::AttachCodeBehind<KesBraceForm>([](KesBraceForm& f) {
        f.BatchRun.onClick = [](int16_t index) {
            RunGuarded([&] { KesBrace_BatchRun_Click(index); });
        };
        f.NextConnection.onClick = Guarded(KesBrace_NextConnection_Click);
        f.DesignedConnections.onScroll = [](int16_t index) {
            RunGuarded([&] { KesBrace_DesignedConnections_Scroll(index); });
        };
        f.DesignedConnections.onDblClick = [](int16_t index) {
            RunGuarded([&] { KesBrace_DesignedConnections_DblClick(index); });
        };
        f.RunEventsInKesBrace.onChange = Guarded(KesBrace_RunEventsInKesBrace_Change);
    });
}

} // namespace brace
