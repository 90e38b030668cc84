#include "exchange/batch_run.h"

#include "exchange/assign_data.h"
#include "exchange/batch_attachments.h"
#include "exchange/batch_members.h"
#include "exchange/batch_seismic.h"
#include "exchange/keyword_block.h"
#include "exchange/xml_reader.h"
#include "graphics/dxf_setup_dialog.h"
#include "graphics/dxf_writer.h"
#include "graphics/graphics_globals.h"
#include "graphics/primitives.h"
#include "kernel/design_sides.h"
#include "kernel/globals.h"
#include "kernel/keyword_lookup.h"
#include "kernel/report.h"
#include "kernel/report_hold.h"
#include "model/batch_failure.h"
#include "model/batch_keywords.h"
#include "model/batch_sync.h"
#include "model/connection_file.h"
#include "model/connection_reader.h"
#include "model/data_file_names.h"
#include "model/design_driver.h"
#include "model/draw_hook.h"
#include "model/file_menu.h"
#include "model/snapshots.h"
#include "platform/files/channels.h"
#include "platform/files/file_in_folder.h"
#include "platform/files/list_input.h"
#include "platform/forms/form.h"
#include "platform/forms/host.h"
#include "platform/prompts/prompts.h"
#include "platform/prompts/scripted.h"
#include "platform/shell/globals_reset.h"
#include "platform/shell/state_snapshot.h"
#include "platform/surface/surface.h"
#include "records/batch_running.h"
#include "records/batch_state.h"
#include "records/connection_globals.h"
#include "records/dxf_setup.h"
#include "records/globals.h"
#include "records/main_selections.h"
#include "ui/dialogs/binders.h"
#include "ui/dialogs/connection_options.h"
#include "ui/main/calculate.h"
#include "ui/main/report_run.h"
#include "windows/dxf_colors_and_layers.h"
#include "windows/kestrum_win.h"
#include "windows/more_attachments.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

namespace exchange {
// Named, not anonymous: the library is built in unity batches.
namespace batch_run {

namespace fs = std::filesystem;

constexpr int16_t kNoJointType = 100;
constexpr const char* kSnapshotName = "Interface.ini";
constexpr const char* kFallbackInput = "kwlrfdinp.txt";

bool EndsWithXml(const std::string& path) {
    if (path.size() < 4) return false;
    std::string tail = path.substr(path.size() - 4);
    std::transform(tail.begin(), tail.end(), tail.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return tail == ".XML";
}

std::string Trimmed(const std::string& s) {
    const std::size_t first = s.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

/// A folder as the outputs are named in it: "\" typed in the input is a
/// separator too, and the folder ends in "/".
std::string FolderText(std::string folder) {
    std::replace(folder.begin(), folder.end(), '\\', '/');
    if (folder.empty() || folder.back() != '/') folder += '/';
    return folder;
}

/// Keeps CurrentFilePath across a read or save of another file.
class KeptFilePath {
  public:
    KeptFilePath() : kept_(CurrentFilePath) {}
    ~KeptFilePath() { CurrentFilePath = kept_; }
    KeptFilePath(const KeptFilePath&) = delete;
    KeptFilePath& operator=(const KeptFilePath&) = delete;

  private:
    std::string kept_;
};

/// The snapshot holds the state before the program's first batch run, of
/// whichever kind; every later run starts from it read back. The block
/// count cannot tell: an XML run reads no keyword block, and a keyword run
/// starts counting again.
bool snapshotWritten = false;
/// The mode an XML run started in. Its check pass leaves Check mode for the
/// connection it shows; the next run starts in the mode of before, as the
/// same run would in a fresh program, unless someone chose another since.
std::optional<std::string> modeBeforeCheckPass;

/// The state every block of the run starts from, in memory: the clean state
/// read back once, taken whole, so that no record a block set and the next
/// leaves alone (a side's load rows, the seismic flags, a beam) outlives the
/// block. Taken at the start of each run, for the method and units it runs.
std::optional<platform::StateSnapshot> blockStart;

/// The dialogs a connection is set through, which a block drives as a person
/// would: a box a block leaves filled is read by the next block's page as
/// if typed there, and an option left chosen does not click when it is chosen
/// again. The windows of the session (the report viewer, the set-ups) are
/// not among them; of the main window, whose member panel and FEMA-350 frame
/// a block fills too, the run's own list is not.
constexpr const char* kConnectionDialogs[] = {"Attachments", "MoreAttachments", "ConnectionOptions",
                                              "BoltSelection", "SeismicDesign2005"};
/// Those of them loaded when the block start was taken, whose boxes it kept.
std::vector<std::string> keptDialogs;

/// Whether `c` is the main window's list of the run or lies in it.
bool InRunList(const platform::Control* c) {
    const platform::Control* list = &KestrumWin().ListOfDesignedConnections;
    for (; c; c = c->Container())
        if (c == list) return true;
    return false;
}

/// Why the run's working folder cannot be made; "" while it can.
std::string folderFailure;

void ResetRunMemory() {
    snapshotWritten = false;
    modeBeforeCheckPass.reset();
    blockStart.reset();
    keptDialogs.clear();
    folderFailure.clear();
}

void TakeBlockStart() {
    blockStart = platform::StateSnapshot::Take();
    keptDialogs.clear();
    for (const char* name : kConnectionDialogs) {
        platform::Form* dialog = platform::FindForm(name);
        if (!dialog || !dialog->Loaded()) continue;
        dialog->KeepControlStates();
        keptDialogs.emplace_back(name);
    }
    for (platform::Control* c : KestrumWin().Controls())
        if (!InRunList(c)) c->KeepState();
}

/// The dialogs first, whose put-back fires no handler, then the records.
void PutBackBlockStart() {
    if (!blockStart) return;
    for (const std::string& name : keptDialogs)
        if (platform::Form* dialog = platform::FindForm(name); dialog && dialog->Loaded())
            dialog->PutBackControlStates();
    for (platform::Control* c : KestrumWin().Controls())
        if (!InRunList(c)) c->PutBackState();
    blockStart->Restore();
}
const bool kRunMemoryResetRegistered = platform::RegisterGlobalsReset(&ResetRunMemory);

void WriteSnapshot() {
    KeptFilePath kept;
    CurrentFilePath = BatchSnapshotPath();
    Save_File();
    snapshotWritten = true;
}

void PutBackModeOfBeforeCheckPass() {
    if (modeBeforeCheckPass && DesignMode == "Check") DesignMode = *modeBeforeCheckPass;
    modeBeforeCheckPass.reset();
}

/// The block's row of the result list; `why`, when its report could not say
/// it, follows the NG.
void ListConnection(const std::string& id, bool failed, const std::string& why = "") {
    KestrumWinForm& f = KestrumWin();
    platform::ListBox& ids = f.DesignedConnections(0);
    platform::ListBox& remarks = f.DesignedConnections(1);
    if (!failed) {
        ids.AddItem(id);
        remarks.AddItem("OK");
        return;
    }
    const int32_t kept = remarks.ForeColor();
    ids.SetForeColor(platform::QBColor(12));
    remarks.SetForeColor(platform::QBColor(12));
    ids.AddItem(id);
    remarks.AddItem(why.empty() ? " (NG)" : " (NG) " + why);
    ids.SetForeColor(kept);
    remarks.SetForeColor(kept);
    BatchError = 0;
}

/// The path of an output of the block, "" when the id names no file of the
/// working folder.
std::string OutputPath(const std::string& extension) {
    return FileInFolder(WorkingDirectory, BatchJobName, extension);
}

/// Runs one step of a block; false when it threw, with what it said in `why`.
template <class Step> bool Succeeds(Step&& step, std::string* why = nullptr) {
    try {
        step();
        return true;
    } catch (const std::exception& e) {
        if (why) *why = e.what();
        return false;
    } catch (...) {
        if (why) *why = "an error that says nothing";
        return false;
    }
}

/// Where the messages of the block being run begin, and the reasons it
/// failed that no message gave.
std::size_t blockMark = 0;
std::vector<std::string> blockReasons;

void BeginBlock() {
    blockMark = SilentPromptMark();
    blockReasons.clear();
}

/// The block failed: its report in the working folder says why, after the
/// report it wrote when `keepReport`. With neither a message nor a reason,
/// `otherwise` is the reason. Gives what the report could not say, for the
/// result list; "" when it said it.
std::string TellWhy(const std::string& otherwise, bool keepReport) {
    std::vector<std::string> reasons = blockReasons;
    if (reasons.empty() && SilentMessagesSince(blockMark).empty()) reasons.push_back(otherwise);
    return TellWhyBlockFailed(WorkingDirectory, BatchJobName, blockMark, reasons, keepReport);
}

/// The value of `key` in the first block of the input as it was typed (the
/// block's lines are upper-cased, and a path's case matters), "" when the
/// block has no such line.
std::string TypedValueInFirstBlock(const std::string& inputPath, const std::string& key) {
    CheckedBatchKeyword(key);
    platform::MemoryListIn in = platform::MemoryListIn::OfFile(inputPath);
    // Each turn takes a line, so the loop ends with the input.
    while (in.MoreItems()) {
        const std::string raw = in.LineInput();
        const std::string line = NormalisedKeywordLine(raw);
        if (line == "END") break;
        const std::size_t blank = line.find(' ');
        if (line.substr(0, blank) != key || blank == std::string::npos) continue;
        const std::string typed = Trimmed(raw);
        return Trimmed(typed.substr(typed.find(' ')));
    }
    return {};
}

/// The folder of the input file (never the drive's root).
std::string InputFolder(const std::string& inputPath) {
    return FolderText(fs::absolute(fs::path(inputPath)).parent_path().string());
}

/// WORKINGDIRECTORY of the first block, as typed, with every folder of the
/// path made; without it, the input file's folder. False when the folder
/// cannot be made: folderFailure says why, nobody being at the screen, and
/// the status of the run goes to the input file's folder instead.
bool SetUpWorkingDirectory(const std::string& inputPath) {
    folderFailure.clear();
    std::string typed = TypedValueInFirstBlock(inputPath, "WORKINGDIRECTORY");
    if (typed.empty()) typed = InputFolder(inputPath);
    WorkingDirectory = FolderText(typed);
    std::error_code error;
    // A name the system would cut at a NUL names another folder.
    if (WorkingDirectory.find('\0') != std::string::npos)
        error = std::make_error_code(std::errc::invalid_argument);
    else
        fs::create_directories(fs::path(WorkingDirectory), error);
    InputFileMissing = 0;
    if (!error && fs::is_directory(fs::path(WorkingDirectory), error)) {
        // What a run killed in this folder left half written goes first.
        platform::RemoveAbandonedSaves(WorkingDirectory);
        return true;
    }
    folderFailure = "The working folder " + WorkingDirectory + " cannot be made" +
                    (error ? ": " + error.message() : std::string()) + ".";
    platform::Silent().Message(folderFailure, platform::kOKOnly, "");
    WorkingDirectory = InputFolder(inputPath);
    return false;
}

void SetBatchCaption() {
    KestrumWin().SetCaption(ProgramTitle + " [Design] - " + BatchConnectionID);
}

/// The side whose details the XML connection shows: the right beam's, or
/// for a column splice its own; else the left beam's.
void OpenConnectionOptions() {
    int16_t side = -1;
    if ((!RBeam.Name.empty() && RBeam.Name != "None") || ConnectionTypeCode == kColumnSplice)
        side = 0;
    else if (!LBeam.Name.empty() && LBeam.Name != "None")
        side = 1;
    if (side < 0) return;
    KestrumWin_selconoptions_Click(side);
    ConnectionOptions_ConTypeOK_click();
}

bool ReadXmlInput(const std::string& path) {
    platform::Close(kXmlChannel);
    XmlFileName = path;
    platform::Open(kXmlChannel, path, platform::OpenMode::Input);
    const bool read = ReadXML();
    platform::Close(kXmlChannel);
    return read;
}

void RunXmlInput(const std::string& path) {
    XmlInput = -1;
    modeBeforeCheckPass = DesignMode;
    BeginBlock();
    bool read = false;
    // The folder the file names, once it is read that far, takes the reason
    // the file failed; never a folder an earlier run left.
    const std::string before = WorkingDirectory;
    WorkingDirectory.clear();
    std::string why;
    if (!Succeeds([&] { read = ReadXmlInput(path); }, &why) || !read) {
        if (!XmlReadMessage.empty()) blockReasons.push_back(XmlReadMessage);
        if (!why.empty())
            blockReasons.push_back("The XML file " + path + " cannot be read: " + why);
        const std::string unsaid = TellWhy("The XML file " + path + " cannot be read.", false);
        if (WorkingDirectory.empty()) WorkingDirectory = before;
        ListConnection(BatchJobName, true, unsaid);
        return;
    }
    if (WorkingDirectory.empty()) WorkingDirectory = before;
    BatchConnectionID = BatchJobName;
    AssignDataForInterface();
    CalloutPlaced.fill(0);
    if (!Succeeds(OpenConnectionOptions, &why)) {
        BatchError = -1;
        blockReasons.push_back("The connection's options cannot be set: " + why);
    }
    DesignAndOutputs();
    // The connection again, read as it was written and calculated in Check
    // mode, stays on the screen.
    KestrumWin().SetCaption(ProgramTitle);
    DesignMode = "Check";
    if (Succeeds([&] { read = ReadXmlInput(path); }) && read)
        KestrumWin().DesignConnection.RaiseClick();
}

/// The keywords of one block set into the model and the windows; false when
/// a keyword group failed the block.
bool SetBlockFromKeywords() {
    ConnectionTypeCode = GetJointType();
    if (ConnectionTypeCode == kNoJointType) return false;
    if (ConnectionTypeCode == kBeamSplice && !ShareSpliceKeywords()) return false;
    KestrumWin().resim.SetFontSize(7);
    SetBatchCaption();
    if (!SetUpMemberData() || BatchError) return false;
    if (!SeismicAISC() || BatchError) return false;
    SetConnectionOptions();
    if (!SetAttachmentParameters() || BatchError) return false;
    SetWeld();
    if (FemaMode) {
        AssignDataForInterface();
        return CloseFemaFrameClick() && BatchError == 0;
    }
    const std::string material = MoreAttachments().AttachmentMaterial(0).Text();
    ColumnStiffeners.Material = material;
    DoublerPlate.Material = material;
    if (!ShortBatch && !PanelZoneShearForces()) return false;
    ColumnInOut(0);
    ColumnInOut(1);
    AssignDataForInterface();
    RightSideActive = -1;
    LeftSideActive = 0;
    BeamDataInOut(0);
    BeamDataInOut(1);
    RBeam = Beam;
    LeftSideActive = -1;
    RightSideActive = 0;
    BeamDataInOut(0);
    BeamDataInOut(1);
    LBeam = Beam;
    return BatchError == 0;
}

/// The block before ended with the clean state read back, and nothing has
/// changed the model since. A block that stopped early or threw did not,
/// and the next one reads the clean state back first.
bool cleanAfterBlock = false;

/// One block read from `in`: set, designed, written and listed. False when
/// the run ends here (the block "END" alone, or nothing left).
bool RunKeywordBlock(platform::MemoryListIn& in, bool& firstBlock, const std::string& inputPath,
                     bool& folderReady) {
    BatchLineIndex = 0;
    if (BatchBlockCount > 0 && !cleanAfterBlock) HafizayiTemizle();
    cleanAfterBlock = false;
    ++BatchBlockCount;
    BatchError = 0;
    BeginBlock();
    const KeywordBlock read = ReadKeywordBlock(in);
    if (read == KeywordBlock::EndOfRun) return false;
    // A failed block is listed under its own id too.
    const std::string id = LastBlockConnectionId();
    BatchConnectionID = id;
    BatchJobName = id;
    SetBatchCaption();
    ConnectionDesigned = -1;
    if (firstBlock) {
        firstBlock = false;
        folderReady = SetUpWorkingDirectory(inputPath);
    }
    // An id that names no file of the folder writes nothing.
    const bool idUsable = platform::NameStaysInFolder(id, "grp");
    if (read != KeywordBlock::Read || !idUsable || !folderReady) {
        // An id that names no file, or a folder that is not there, takes no
        // report; the status list still says it.
        const std::string unsaid =
            !folderReady ? folderFailure
            : read == KeywordBlock::Unended
                ? TellWhy("The block has no END before the next CONNECTION_ID.", false)
                : TellWhy("The block has no END of its own or is longer than 1000 lines.", false);
        ListConnection(id, true, unsaid);
        return true;
    }
    FindBatchKeyword("PAUSE", KeywordValue);
    PauseBatch = KeywordFound ? -1 : 0;
    FindBatchKeyword("SHORT", KeywordValue);
    ShortBatch = KeywordFound ? -1 : 0;
    if (ShortBatch) PauseBatch = -1;
    bool set = false;
    std::string why;
    if (!Succeeds([&] { set = SetBlockFromKeywords(); }, &why) || !set) {
        PauseBatch = 0;
        if (!why.empty()) blockReasons.push_back("The block's keywords cannot be set: " + why);
        ListConnection(
            id, true,
            TellWhy("A keyword of the block has a value the connection cannot take.", false));
    } else {
        DesignAndOutputs();
    }
    HafizayiTemizle();
    KestrumWin().resim.Cls();
    cleanAfterBlock = true;
    return true;
}

/// The list of the run, shown over the drawing area at its top left corner.
/// The list lies on the window, not in the drawing, so the corner is where
/// the window holds the drawing area: the drawing's own scale (inches or
/// millimetres, from any origin) would place it off the window.
void ShowRunList() {
    KestrumWinForm& f = KestrumWin();
    f.SetCaption(ProgramTitle);
    f.ListOfDesignedConnections.Move(f.resim.Left(), f.resim.Top(),
                                     f.ListOfDesignedConnections.Width(),
                                     f.ListOfDesignedConnections.Height());
    f.ListOfDesignedConnections.SetVisible(true);
    f.ListOfDesignedConnections.ZOrder(0);
}

void RunKeywordInput(const std::string& inputPath) {
    KestrumWinForm& f = KestrumWin();
    platform::MemoryListIn in = platform::MemoryListIn::OfFile(inputPath);
    BatchBlockCount = 0;
    cleanAfterBlock = false;
    f.ListOfDesignedConnections.SetVisible(false);
    f.DesignedConnections(0).Clear();
    f.DesignedConnections(1).Clear();
    bool firstBlock = true;
    bool folderReady = false;
    // Every turn reads at least the block's lines, so the input's end ends it.
    while (true) {
        bool more = false;
        if (!Succeeds([&] { more = RunKeywordBlock(in, firstBlock, inputPath, folderReady); })) {
            // A block that failed outside its own steps is still listed, and
            // the run goes on with the next.
            ListConnection(BatchConnectionID, true);
            more = true;
        }
        if (!more) break;
        SyncBatchOutputsAfter(BatchBlockCount);
        // What the block's windows posted for themselves is delivered now,
        // or it piles up over the run and every later block pays for it.
        platform::DeliverPostedEvents();
    }
    ShowRunList();
}

/// A keyword run that cannot design, `why` being the reason: each block of
/// the input listed as failed under its id, in a working folder made as a
/// run makes it (the status file goes there), its report there saying why,
/// nothing designed, no other file of a block written and no clean state
/// taken or read back, since a state without the method and the units is
/// no connection. Nobody need be at the screen: the reason is no box.
void ListEveryBlockFailed(const std::string& inputPath, const std::string& why) {
    KestrumWinForm& f = KestrumWin();
    f.ListOfDesignedConnections.SetVisible(false);
    f.DesignedConnections(0).Clear();
    f.DesignedConnections(1).Clear();
    BatchBlockCount = 0;
    platform::Silent().Message(why, platform::kOKOnly, "");
    // Without a folder the list, and the status file, say both reasons.
    const bool folderReady = SetUpWorkingDirectory(inputPath);
    platform::MemoryListIn in = platform::MemoryListIn::OfFile(inputPath);
    // Every turn reads at least the block's lines, so the input's end ends it.
    while (true) {
        ++BatchBlockCount;
        KeywordBlock read = KeywordBlock::EndOfRun;
        if (!Succeeds([&] { read = ReadKeywordBlock(in); })) break;
        if (read == KeywordBlock::EndOfRun) break;
        const std::string id = LastBlockConnectionId();
        if (folderReady) TellWhyBlockFailed(WorkingDirectory, id, SilentPromptMark(), {why}, false);
        ListConnection(id, true, folderReady ? std::string() : why + " " + folderFailure);
    }
    ShowRunList();
}

/// The batch input to read: CommandFile, or the user folder's default
/// input; "" when neither can be read.
std::string BatchInputPath() {
    const std::string named = Trimmed(CommandFile);
    if (!named.empty() && platform::FileExists(named)) return named;
    InputFileMissing = 0;
    const std::string fallback = UserDataPath(kFallbackInput);
    if (platform::FileExists(fallback)) return fallback;
    InputFileMissing = -1;
    return {};
}

} // namespace batch_run

std::string BatchSnapshotPath() {
    return UserDataPath(batch_run::kSnapshotName);
}

void HafizayiTemizle() {
    // Check mode keeps what the block before left: it checks a joint as it
    // stands, and that is what a user of it expects between connections.
    if (XmlInput || DesignMode == "Check") return;
    FemaMode = 0;
    for (MemberData* m : {&Column, &TColumn, &BColumn, &RBeam, &LBeam, &Girder})
        *m = BlankMember;
    RShearType.clear();
    LShearType.clear();
    RMomentType.clear();
    LMomentType.clear();
    // The working single plate options are a side's, copied in when its page
    // is bound and forced by a design with a moment; the connection file
    // keeps only the sides'. Left from the block before, they would decide a
    // girder beam's cope before this block binds any page.
    WebPlateOptions = WebPlateOptionsData{};
    {
        batch_run::KeptFilePath kept;
        CurrentFilePath = BatchSnapshotPath();
        // Between blocks the read-back draws for nobody: the block start put
        // back below holds every point and extent of the drawing, and the
        // canvas is cleared for the next block. Its first reading, which the
        // block start is taken from, draws as a reading does.
        struct RedrawsHeld {
            explicit RedrawsHeld(bool hold) : kept(DrawHook) {
                if (hold) DrawHook = nullptr;
            }
            ~RedrawsHeld() { DrawHook = std::move(kept); }
            RedrawsHeld(const RedrawsHeld&) = delete;
            RedrawsHeld& operator=(const RedrawsHeld&) = delete;
            std::function<void()> kept;
        } held(batch_run::blockStart.has_value());
        KestrumWin_ReadFile();
    }
    PointX.fill(0);
    PointY.fill(0);
    for (auto* table :
         {&CalloutX, &CalloutY, &CalloutBaseX, &CalloutBaseY, &CalloutDragX, &CalloutDragY})
        for (AnnotationRow& row : *table)
            row.fill(0);
    for (auto* table :
         {&WeldSymX, &WeldSymY, &WeldSymBaseX, &WeldSymBaseY, &WeldSymDragX, &WeldSymDragY})
        for (AnnotationRow& row : *table)
            row.fill(0);
    for (AnnotationRow* row : {&DimDrag, &DimX1, &DimX2, &DimY1, &DimY2})
        row->fill(0);
    DimOffset.fill(0);
    DimFromPoint.fill(0);
    DimToPoint.fill(0);
    CalloutPlaced.fill(0);
    WeldSymPlaced.fill(0);
    batch_run::PutBackBlockStart();
}

void SetdxfColors() {
    constexpr int16_t kDefaultColours[5] = {1, 5, 2, 4, 7};
    DxfColorsandLayersForm& dialog = DxfColorsandLayers();
    for (std::size_t i = 0; i < 5; ++i) {
        if (DxfColorIndex[i] < 1 || DxfColorIndex[i] > 255) DxfColorIndex[i] = kDefaultColours[i];
        const auto colour = static_cast<std::size_t>(DxfColorIndex[i]);
        dialog.Colorsfordxf(static_cast<int16_t>(i))
            .SetBackColor(PaletteScreenColor(DxfPalette[colour]));
    }
    for (std::size_t i = 0; i < 5; ++i) {
        const std::string& layer = DxfSetup.Layer[i];
        dialog.dxflayers(static_cast<int16_t>(i)).SetText(layer.empty() ? "0" : layer);
    }
}

bool DesignAndOutputs() {
    bool outputFailed = false;
    // Nobody zooms a batch drawing: its files show the whole joint, also
    // after the restore put back the window of before the run.
    FitView = -1;
    using batch_run::blockReasons;
    std::string why;
    // A designer that throws fails the block; the outputs are still tried.
    if (!batch_run::Succeeds([] { design(); }, &why)) {
        BatchError = -1;
        blockReasons.push_back("The design stopped: " + why);
    }
    ConnectionDesigned = -1;
    // "Next" ends the pause; the event loop runs meanwhile.
    if (PauseBatch)
        platform::WaitUntil([] { return PauseBatch == 0; }, std::numeric_limits<int32_t>::max());
    // The report run: its design's drawing goes to <id>.grp, and for keyword
    // input its result file to <id>.XML.
    const std::string drawingRecords = batch_run::OutputPath("grp");
    std::error_code ignored;
    std::filesystem::remove(drawingRecords, ignored);
    OutputTarget = "Interface";
    XmlOutput = -1;
    if (!batch_run::Succeeds([] { DetailedReport(BatchJobName); }, &why)) {
        BatchError = -1;
        blockReasons.push_back("The report run stopped: " + why);
    }
    // A drawing or result file still open was cut short by the failure that
    // stopped the report run: it is no file.
    platform::Discard(kDrawingRecordChannel);
    platform::Discard(kXmlChannel);
    const auto missing = [&outputFailed](const std::string& what, const std::string& path) {
        outputFailed = true;
        const std::string words = platform::WriteFailureOf(path);
        blockReasons.push_back("The " + what + " " + path + " was not written" +
                               (words.empty() ? "." : ": " + words + "."));
    };
    if (!platform::FileExists(drawingRecords)) missing("drawing record file", drawingRecords);
    if (!XmlInput && !platform::FileExists(ResultFilePath(BatchJobName)))
        missing("result file", ResultFilePath(BatchJobName));
    // The report as the viewer shows it: the run's text, held in memory
    // during a batch run, else the report file; written as a new file of the
    // folder, not through a link left under its name.
    const std::string reportPath = batch_run::OutputPath("rpt");
    platform::RemoveFileOrLink(reportPath);
    if (ReportTextHeld()) {
        if (!WriteHeldReport(reportPath)) missing("report", reportPath);
    } else if (!batch_run::Succeeds([&] {
                   if (!platform::WriteFileBytes(reportPath,
                                                 platform::ReadFileBytes(ReportFilePath())))
                       throw platform::FileError(platform::DeviceIOError, reportPath);
               })) {
        missing("report", reportPath);
    }
    // The connection file.
    const std::string connectionPath = batch_run::OutputPath("ksm");
    CurrentFilePath = connectionPath;
    // The file carries its own name, as a save under a name gives it; the
    // name of before ("Newconn.ksm" of a new connection) would read back as
    // this file's and the file would no longer save the same.
    CurrentFileName = std::filesystem::path(connectionPath).filename().string();
    if (!batch_run::Succeeds(Save_File, &why)) {
        outputFailed = true;
        blockReasons.push_back("The connection file " + connectionPath +
                               " cannot be written: " + why);
    }
    platform::Close(kDxfChannel);
    // The DXF drawing, in the layers and colours of the set-up dialog.
    DxfColorsandLayersForm& dialog = DxfColorsandLayers();
    for (std::size_t i = 0; i < 5; ++i)
        DxfSetup.Layer[i] = dialog.dxflayers(static_cast<int16_t>(i)).Text();
    SetdxfColors();
    for (std::size_t i = 0; i < 5; ++i)
        DxfSetup.Color[i] = DxfColorIndex[i];
    const std::string dxfPath = batch_run::OutputPath("dxf");
    CurrentFilePath = dxfPath;
    std::string failure;
    if (!WriteDxfFile(dxfPath, failure)) {
        outputFailed = true;
        blockReasons.push_back("The DXF file " + dxfPath + " cannot be written" +
                               (failure.empty() ? "." : ": " + failure));
    }
    CurrentFilePath = connectionPath;
    // The status of the block. A failing check is in the report; any other
    // failure is said after it.
    const bool failed = BatchError != 0 || NGCount > 0 || outputFailed;
    const std::string unsaid = BatchError != 0 || outputFailed
                                   ? batch_run::TellWhy("The design failed.", true)
                                   : std::string();
    batch_run::ListConnection(BatchConnectionID, failed, unsaid);
    return !failed;
}

namespace {

/// The run itself; true when it designed (its input read and its blocks
/// run), false when it ended before.
bool RunBatchInput() {
    // From the clean state of the first block to the last block's outputs.
    struct Running {
        Running() { BatchRunning = -1; }
        ~Running() {
            BatchRunning = 0;
            WriteDeferredCleanSnapshot();
        }
        Running(const Running&) = delete;
        Running& operator=(const Running&) = delete;
    } running;
    // The tables come first; the event loop runs while they load.
    platform::WaitUntil([] { return TablesLoaded == -1; }, std::numeric_limits<int32_t>::max());
    // A keyword input names the method and the units for the whole run; an
    // XML connection names its own, which its reader takes.
    if (const std::string missing = MissingSettings(); !missing.empty()) {
        const std::string inputPath = batch_run::BatchInputPath();
        if (inputPath.empty()) {
            BatchMode = 0;
            return false;
        }
        if (!batch_run::EndsWithXml(inputPath)) {
            batch_run::ListEveryBlockFailed(inputPath, MissingSettingsMessage(missing));
            return false;
        }
    }
    BatchDefaultMaterial = Units == "US" ? "A992" : "A992M";
    // The state before the first run of the program is the clean state of
    // every run. The first block starts from it read back, as every later
    // block does: the read-back is not the live state byte for byte (a blank
    // edition reads back as the one it stands for), and a run's first block
    // would otherwise save another file than the same block of a later run.
    // An XML run before this one must not keep the restore from running.
    if (!batch_run::snapshotWritten) batch_run::WriteSnapshot();
    XmlInput = 0;
    batch_run::blockStart.reset();
    HafizayiTemizle();
    batch_run::TakeBlockStart();
    const std::string inputPath = batch_run::BatchInputPath();
    if (inputPath.empty()) {
        BatchMode = 0;
        return false;
    }
    // The reports of the run stay in memory; the last one becomes the report
    // file when the run ends, however it ends. The outputs are new files
    // written in place, and they reach the disk together, a hundred blocks
    // at a time and at the end, not one save at a time.
    struct HeldForTheRun {
        HeldForTheRun() {
            HoldReportText();
            platform::HoldFolderSyncs();
        }
        ~HeldForTheRun() {
            ReleaseReportText();
            try {
                platform::ReleaseFolderSyncs();
            } catch (const platform::FileError&) {
                // The files are written and named; only their entries' trip
                // to the disk failed, which nothing here can mend.
            }
        }
        // Nobody watches the windows while the run fills and empties them:
        // they show what the run leaves, and what it shows while someone
        // is waited for.
        platform::ScreenHold screen;
        HeldForTheRun(const HeldForTheRun&) = delete;
        HeldForTheRun& operator=(const HeldForTheRun&) = delete;
    } held;
    if (batch_run::EndsWithXml(inputPath))
        batch_run::RunXmlInput(inputPath);
    else
        batch_run::RunKeywordInput(inputPath);
    return true;
}

} // namespace

void InterfaceFront() {
    if (BatchMode != -1) return;
    batch_run::PutBackModeOfBeforeCheckPass();
    if (!RunBatchInput()) return;
    // An XML run leaves its connection on the screen as its file holds it; a
    // keyword run leaves the clean state, which is no block's.
    StartChangeTestAfterBatchRun(XmlInput != 0);
}

} // namespace exchange
