#include "ui/main/report_run.h"

#include "design/seismic/beam_web_weld.h"
#include "design/shear/interface_summary.h"
#include "graphics/draw.h"
#include "kernel/design_sides.h"
#include "kernel/globals.h"
#include "kernel/report.h"
#include "kernel/report_hold.h"
#include "kernel/xml_lines.h"
#include "model/connection_file.h"
#include "model/connection_reader.h"
#include "model/design_driver.h"
#include "model/snapshots.h"
#include "platform/files/channels.h"
#include "platform/files/file_in_folder.h"
#include "platform/forms/host.h"
#include "platform/forms/screen.h"
#include "platform/prompts/prompts.h"
#include "records/batch_state.h"
#include "records/connection_globals.h"
#include "records/design_side_state.h"
#include "records/main_selections.h"
#include "ui/main/calculate.h"
#include "ui/main/outside_calls.h"
#include "windows/kestrum_win.h"
#include "windows/report.h"
#include "windows/window.h"

#include <limits>
#include <optional>
#include <string>

namespace {

/// Where the header of the open result file ended: a design that wrote no
/// block after it still owes the reader the member lines it takes after the
/// units.
int64_t ResultHeaderEnd = 0;

/// Lines 1 to 5 of a result file: the root, the connection id, the working
/// folder, the joint element opened, the specification and the units. Gives
/// the count of open elements before the joint element, down to which the
/// closing lines close.
std::size_t WriteResultHeader(const std::string& id, const std::string& joint) {
    platform::Channel& xml = platform::Ch(kXmlChannel);
    xml.Print("<KestrumWin6_XML_OUTPUT version = \"2.0\">");
    xml.Print("<CONNECTION_ID value = \"" + XmlEscape(id) + "\">");
    WriteXMLLine("WORKING_DIRECTORY", WorkingDirectory);
    const std::size_t depth = XmlOpenElements.size();
    WriteXMLLine(joint, "");
    WriteXMLLine("SPECIFICATION", Spec);
    WriteXMLLine("UNITS", Units);
    ResultHeaderEnd = xml.Seek();
    return depth;
}

/// Closes what the design left open (a run that failed half-way), the joint
/// element, the connection id and the root. A joint whose design wrote no
/// block (no connection named) gets its member lines first, as every block
/// starts with them.
void WriteResultClosing(std::size_t depth) {
    if (platform::Ch(kXmlChannel).Seek() == ResultHeaderEnd) PrintSummaryForInterface("", "");
    XmlCloseOpenElements(depth);
    WriteXMLLine("CONNECTION_ID", "/");
    platform::Ch(kXmlChannel).Print("</KestrumWin6_XML_OUTPUT>");
}

/// Runs the design inside an open result file, which it closes however the
/// design ends.
void DesignIntoResultFile(std::size_t depth) {
    try {
        design();
    } catch (...) {
        WriteResultClosing(depth);
        throw;
    }
    WriteResultClosing(depth);
}

/// The id chosen in the result list, "" when none is.
std::string ChosenConnectionId() {
    platform::ListBox& ids = KestrumWin().DesignedConnections(0);
    return ids.ListIndex() >= 0 ? ids.List(ids.ListIndex()) : std::string();
}

/// The result file and the report file closed as a report run that ends
/// early leaves them: an error on the way is already leaving, and a result
/// file that cannot be closed whole leaves no file (its reason kept).
void CloseReportRunFiles() {
    for (const int channel : {kXmlChannel, kReportChannel}) {
        try {
            platform::Close(channel);
        } catch (const platform::FileError&) {
        }
    }
}

/// Puts back what the report run changed, however it ends.
class ReportRunState {
  public:
    ReportRunState() : keptTarget_(OutputTarget) {}
    ~ReportRunState() {
        CloseReportRunFiles();
        OutputTarget = keptTarget_;
        ReportOn = 0;
    }
    ReportRunState(const ReportRunState&) = delete;
    ReportRunState& operator=(const ReportRunState&) = delete;
    const std::string& KeptTarget() const { return keptTarget_; }

  private:
    std::string keptTarget_;
};

void MakeSidesActive() {
    if (LeftSideToDesign) LeftSideActive = -1;
    if (RightSideToDesign) RightSideActive = -1;
}

/// One writing of a reopened connection: its report and its result file,
/// designed with the member panel's box `box` read back first. Both
/// writings carry the same header, with the listed id.
void WriteReportAndResult(const std::string& id, const std::string& resultPath, int16_t box) {
    struct Restore {
        int16_t reportOn = ReportOn;
        ~Restore() {
            CloseReportRunFiles();
            ReportOn = reportOn;
        }
    } restore;
    ReportOn = -1;
    platform::Close(kXmlChannel);
    OpenReportFile();
    const std::string joint = ConName();
    if (joint.empty()) {
        // No joint element, no file: "<>" is no XML.
        KestrumWin().MemProp(box).RaiseLostFocus();
        MakeSidesActive();
        design();
        return;
    }
    // A link left under the name would take the results out of the folder.
    platform::RemoveFileOrLink(resultPath);
    platform::OpenReplacing(kXmlChannel, resultPath);
    const std::size_t depth = WriteResultHeader(id, joint);
    KestrumWin().MemProp(box).RaiseLostFocus();
    MakeSidesActive();
    DesignIntoResultFile(depth);
}

} // namespace

std::string ResultFilePath(const std::string& id) {
    // An id from the batch input becomes a file name: it must name a file
    // in the working folder, not a path out of it.
    return FileInFolder(WorkingDirectory, id, "XML");
}

void KestrumWin_DesignReport_Click() {
    // A joint whose loads Calculate refuses has no design to report.
    if (RefusedLoads("The connection is not designed. ")) return;
    MakeSidesActive();
    for (float* start :
         {&RBeamShearLine, &LBeamShearLine, &RBeamMomentLine, &LBeamMomentLine, &ColumnLine})
        *start = 10000;
    DetailedReport(ChosenConnectionId());
}

void DetailedReport(const std::string& id) {
    {
        ReportRunState state;
        std::optional<platform::HourglassPointer> busy(std::in_place);
        // Report on; drawings go to the main window's drawing area, except
        // in a batch block, whose design's drawing becomes its drawing-record
        // file.
        ReportOn = -1;
        if (state.KeptTarget() != "Interface") OutputTarget = "";
        // The seismic beam web weld symbol comes first.
        if (SeismicMode && PQ358RBS && FramingSMF) BeamWebToColumnWeld();
        // A fresh report file, counters 0, "Scan NGs" alone.
        OpenReportFile();
        Report().HeadingList.SetVisible(false);
        // In a batch run, the result file of the connection.
        std::optional<std::size_t> resultDepth;
        if (BatchMode && !XmlInput) {
            platform::Close(kXmlChannel);
            const std::string path = ResultFilePath(id);
            const std::string joint = ConName();
            if (!path.empty() && !joint.empty()) {
                // A new file of the folder, never one a link there points to;
                // it takes its name only when written whole.
                platform::RemoveFileOrLink(path);
                platform::OpenReplacing(kXmlChannel, path);
                resultDepth = WriteResultHeader(id, joint);
            }
        }
        // The design writes the report lines and headings, and the closing
        // lines end the result file; channels 14 and 5 closed.
        if (resultDepth)
            DesignIntoResultFile(*resultDepth);
        else
            design();
        platform::Close(kXmlChannel);
        platform::Close(kReportChannel);
        busy.reset();
        // The viewer, unless a batch run's report is being made; it reads
        // the report file, which a held run's text must reach first.
        if (state.KeptTarget() != "Interface") {
            if (ReportTextHeld()) WriteHeldReport(ReportFilePath());
            Report().Show(platform::kModal);
        }
        // OutputTarget and ReportOn come back as the state goes.
    }
    CallDrawer("DrawStiffAndDoubl", 0);
    CallDrawer("DrawStiffAndDoubl", 1);
}

void KestrumWin_DesignedConnections_Scroll(int16_t) {
    KestrumWinForm& f = KestrumWin();
    f.DesignedConnections(0).SetTopIndex(f.DesignedConnections(1).TopIndex());
}

void KestrumWin_DesignedConnections_DblClick(int16_t) {
    KestrumWinForm& f = KestrumWin();
    platform::ListBox& ids = f.DesignedConnections(0);
    platform::ListBox& remarks = f.DesignedConnections(1);
    // The chosen connection, refused when it is not a file of the folder.
    const int32_t kept = ids.ListIndex();
    if (kept < 0) return;
    const std::string id = ids.List(kept);
    const std::string resultPath = ResultFilePath(id);
    if (resultPath.empty()) {
        platform::MsgBox("The connection id \"" + id + "\" does not name a file in the folder " +
                             WorkingDirectory + ".",
                         platform::kExclamation, "KestrumWin");
        return;
    }
    const std::string connectionPath = WorkingDirectory + id + ".ksm";
    if (!platform::FileExists(connectionPath)) {
        platform::MsgBox("The connection file " + connectionPath + " cannot be found.",
                         platform::kExclamation, "KestrumWin");
        return;
    }
    // The connection as the batch run left it.
    CurrentFilePath = connectionPath;
    if (!KestrumWin_ReadFile()) return;
    // Mode menu, caption; the list hides until the command ends.
    f.DesignOrCheck(0).SetChecked(DesignMode == "Check");
    f.DesignOrCheck(1).SetChecked(DesignMode != "Check");
    ConnectionDesigned = -1;
    f.SetCaption(ProgramTitle + " [Design]-" + id);
    f.ListOfDesignedConnections.SetVisible(false);
    // Calculate, then the first writing.
    f.DesignConnection.RaiseClick();
    WriteReportAndResult(id, resultPath, 0);
    // The state before the user's changes.
    int16_t changed = 0;
    CheckIfSaved(1, changed);
    // The user edits the connection until "Next".
    PauseBatch = -1;
    f.NextConnection.SetVisible(true); // the only way on
    platform::WaitUntil([] { return PauseBatch == 0; }, std::numeric_limits<int32_t>::max());
    // Calculate again, then the second writing.
    ids.SetListIndex(kept);
    f.DesignConnection.RaiseClick();
    WriteReportAndResult(id, resultPath, LastMemberBox);
    // The remark, replaced in place.
    const bool failed = BatchError != 0 || NGCount > 0;
    BatchError = 0;
    if (kept < remarks.ListCount()) remarks.RemoveItem(kept);
    remarks.AddItem(failed ? " (NG)" : "OK", kept);
    // The list again; the changes saved when the user wants them.
    f.ListOfDesignedConnections.SetVisible(true);
    CheckIfSaved(2, changed);
    if (changed &&
        platform::MsgBox("Save the changes you made?", platform::kYesNo) == platform::kAnswerYes) {
        CurrentFilePath = connectionPath;
        Save_File();
    }
    // The drawing area blank again.
    f.resim.Cls();
}

void AttachReportRun() {
    windows::AttachCodeBehind<KestrumWinForm>([](KestrumWinForm& f) {
        f.DesignedConnections.onDblClick = KestrumWin_DesignedConnections_DblClick;
        f.DesignedConnections.onScroll = KestrumWin_DesignedConnections_Scroll;
    });
}
