#include "brace/model/batch_run.h"

#include "brace/kernel/globals.h"
#include "brace/kernel/number_text.h"
#include "brace/kernel/report.h"
#include "brace/model/batch_keywords.h"
#include "brace/model/connection_file.h"
#include "brace/model/connection_reader.h"
#include "brace/model/drawing_hooks.h"
#include "brace/model/run_events.h"
#include "brace/model/xml_read_back.h"
#include "brace/records/annotations.h"
#include "brace/records/batch_state.h"
#include "brace/records/bolt_record.h"
#include "brace/records/connectors.h"
#include "brace/records/electrode.h"
#include "brace/records/file_rows.h"
#include "brace/records/geometry_points.h"
#include "brace/records/members.h"
#include "brace/records/output_device.h"
#include "brace/records/seismic.h"
#include "brace/records/units.h"
#include "brace/records/user_folder.h"
#include "brace/windows/kes_brace.h"
#include "kernel/bolt_selection.h"
#include "kernel/globals.h"
#include "kernel/helpers.h"
#include "kernel/keyword_lookup.h"
#include "kernel/number_text.h"
#include "kernel/xml_lines.h"
#include "model/batch_failure.h"
#include "model/batch_sync.h"
#include "model/table_text.h"
#include "platform/files/channels.h"
#include "platform/files/file_error.h"
#include "platform/files/file_in_folder.h"
#include "platform/files/list_input.h"
#include "platform/forms/host.h"
#include "platform/forms/picture_box.h"
#include "platform/prompts/prompts.h"
#include "platform/prompts/scripted.h"
#include "records/main_selections.h"
#include "windows/bolt_selection.h"
#include "windows/report.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace brace {
// Named, not anonymous: the library is built in unity batches.
namespace batch_run_detail {

namespace fs = std::filesystem;

constexpr int16_t kNoConfiguration = 100;
/// The drawing-record file's channel, the one the brace graphics write to
/// while OutputDevice is "Interface".
constexpr int kDrawingRecordChannel = 12;
/// The DXF file's channel, opened here and closed by WriteDxfFileHook.
constexpr int kDxfFileChannel = 2;
constexpr const char* kFallbackInput = "kblrfdinpM.txt";
/// A block longer than this is no connection block but a file gone wrong;
/// it is read on to its "END" and fails.
constexpr int kMaxBlockLines = 1000;

/// The four braces in the order their keys are read, with their key words.
struct BraceKeys {
    int member;
    const char* words;
};
constexpr BraceKeys kBraces[] = {
    {3, "UPPER_RIGHT"}, {4, "LOWER_RIGHT"}, {5, "UPPER_LEFT"}, {6, "LOWER_LEFT"}};

bool Found(const std::string& key, std::string& value, int32_t* line = nullptr) {
    return FindBraceBatchKeyword(key, value, line);
}

std::string ValueOf(const std::string& key) {
    std::string value;
    Found(key, value);
    return value;
}

/// A decimal number as the block writes it ("50", "-12.5", "1E3"), read
/// the same in every locale; nothing for any other text.
std::optional<double> BlockNumber(const std::string& text) {
    std::string_view t = text;
    if (!t.empty() && t.front() == '+') t.remove_prefix(1);
    if (t.empty()) return std::nullopt;
    double value = 0;
    const auto [end, error] = std::from_chars(t.data(), t.data() + t.size(), value);
    if (error != std::errc() || end != t.data() + t.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

[[noreturn]] void Refuse(const std::string& key, const std::string& value, const char* what) {
    throw BatchBlockFailed(key + " " + value + " is not " + what + ".");
}

/// No joint's work point lies farther from it than 1,000 ft (about 300 m):
/// a farther one is a slip of the keyboard, and far farther ones leave the
/// float range in the gusset's geometry.
constexpr float kLargestLengthInches = 12000;
constexpr float kLargestLengthMm = 300000;

/// A number key: absent or empty gives 0; a number past `largest` (in the
/// unit it is typed in, `unit` naming it) fails the block.
float NumberKey(const std::string& key, float factor, float largest, const std::string& unit,
                const char* past) {
    const std::string value = ValueOf(key);
    if (value.empty()) return 0;
    const std::optional<double> number = BlockNumber(value);
    if (!number) Refuse(key, value, "a number");
    if (!(std::fabs(*number) <= largest))
        throw BatchBlockFailed(key + " " + value + " is " + past + " " + PlainNumberText(largest) +
                               " " + unit + ".");
    return static_cast<float>(*number * factor);
}

/// A force key in kips or kN, as KestrumWin7 bounds its loads.
float ForceKey(const std::string& key) {
    return NumberKey(key, ForceFactor, kLargestLoad, ::Units == "US" ? "kips" : "kN",
                     "larger than");
}

/// A work point's coordinate in inches or millimetres.
float LengthKey(const std::string& key) {
    const bool us = ::Units == "US";
    return NumberKey(key, 1, us ? kLargestLengthInches : kLargestLengthMm, us ? "in." : "mm",
                     "farther than");
}

/// A base plate's length or thickness in inches or millimetres.
float PlateSizeKey(const std::string& key) {
    const bool us = ::Units == "US";
    return NumberKey(key, 1, us ? kLargestLengthInches : kLargestLengthMm, us ? "in." : "mm",
                     "larger than");
}

/// A slope as a block writes it: "rise/run", both numbers above 0. A brace
/// along its beam or its column has no gusset to design.
std::string SlopeKey(const std::string& key) {
    const std::string value = ValueOf(key);
    if (value.empty()) return "1/1";
    const std::size_t slash = value.find('/');
    const std::optional<double> rise =
        slash == std::string::npos ? std::nullopt : BlockNumber(TrimText(value.substr(0, slash)));
    const std::optional<double> run =
        slash == std::string::npos ? std::nullopt : BlockNumber(TrimText(value.substr(slash + 1)));
    if (!rise || !run || !(*rise > 0) || !(*run > 0))
        Refuse(key, value, "a slope rise/run of two numbers above 0");
    return value;
}

/// A truth key: TRUE or FALSE in any case, or a number (0 false); absent
/// or empty gives `absent`.
int16_t TruthKey(const std::string& key, int16_t absent) {
    const std::string value = Upper(ChangeCase(ValueOf(key)));
    if (value.empty()) return absent;
    if (value == "TRUE") return -1;
    if (value == "FALSE") return 0;
    const std::optional<double> number = BlockNumber(value);
    if (!number) Refuse(key, value, "true, false or a number");
    return *number != 0 ? -1 : 0;
}

/// A section found in the main window's lists: its family and its entry as
/// the list spells it.
struct FoundSection {
    int16_t family = -1;
    std::string entry;
};

/// True when `entry` upper-cased byte by byte, as Upper does, is `upper`.
bool ReadsAs(std::string_view entry, std::string_view upper) {
    if (entry.size() != upper.size()) return false;
    for (std::size_t i = 0; i < entry.size(); ++i)
        if (std::toupper(static_cast<unsigned char>(entry[i])) !=
            static_cast<unsigned char>(upper[i]))
            return false;
    return true;
}

FoundSection FindSection(const std::string& name) {
    const std::string sought = Upper(TrimText(name));
    if (sought.empty()) return {};
    KesBraceForm& f = KesBrace();
    // Every member of every block looks its name up in lists of thousands of
    // shapes: the entries are compared where they lie.
    for (int16_t family = 0; family <= 6; ++family) {
        const std::vector<std::string>& entries = f.ListOfAllShapes(family).Items();
        // The first entry ("None" in every list) is never a section.
        for (std::size_t at = 1; at < entries.size(); ++at) {
            const std::string_view entry = TrimmedText(entries[at]);
            if (ReadsAs(entry, sought)) return {family, std::string(entry)};
        }
    }
    return {};
}

/// Stages member m's section from `key`: kept when its family is allowed.
/// A name no list holds fails the block: the member would be left out.
void StageSection(int m, const std::string& key, std::initializer_list<int16_t> allowed) {
    const std::string value = ValueOf(key);
    const FoundSection found = FindSection(value);
    if (found.family < 0 && !value.empty() && Upper(TrimText(value)) != "NONE")
        Refuse(key, value, "a section of the tables");
    const bool fits = found.family >= 0 &&
                      (allowed.size() == 0 ||
                       std::find(allowed.begin(), allowed.end(), found.family) != allowed.end());
    // A beam of another family would be left out of the joint, and its
    // forces with it.
    if (found.family >= 0 && !fits && (m == 1 || m == 2))
        throw BatchBlockFailed(key + " " + value +
                               " is not a W section, the only section a beam of the joint takes.");
    BatchSections[m] = fits ? found.entry : "None";
    BatchSectionTypes[m] = fits ? found.family : -1;
}

/// A grade key, as the material list spells the grade. A grade the list
/// does not hold, built in or added in the options, fails the block: its
/// parts would take the first grade's strengths.
std::string MaterialKey(const std::string& key, const char* us, const char* metric) {
    const std::string value = ValueOf(key);
    if (value.empty()) return ::Units == "US" ? us : metric;
    const std::optional<std::string> grade = ListedGrade(value);
    if (!grade) Refuse(key, value, "a steel grade of the material list");
    return *grade;
}

std::string ChoiceKey(const std::string& key, const char* absent) {
    const std::string value = ChangeCase(ValueOf(key));
    return value.empty() ? absent : value;
}

/// Codes of a bolt record keep their widths.
std::string Padded(std::string text, std::size_t width) {
    text.resize(width, ' ');
    return text;
}

/// The size at the head of a bolt text: its first word, with a fraction
/// that follows as its own word ("1 1/8").
std::size_t BoltSizeEnd(const std::string& text) {
    std::size_t end = text.find(' ');
    if (end == std::string::npos) return text.size();
    const std::size_t next = text.find_first_not_of(' ', end);
    if (next == std::string::npos) return end;
    const std::size_t after = std::min(text.find(' ', next), text.size());
    const std::string word = text.substr(next, after - next);
    const bool fraction = word.find('/') != std::string::npos &&
                          word.find_first_not_of("0123456789/") == std::string::npos;
    return fraction ? after : end;
}

/// The non-ASTM grade `name` in the Bolt Selection form's list ("Add Bolt",
/// the last item, is no grade); -1 when the list does not hold it.
int16_t NonAstmListPosition(const std::string& name) {
    const platform::ListBox& list = BoltSelection().NonASTMBoltList;
    for (int16_t at = 0; at + 1 < list.ListCount(); ++at)
        if (Upper(TrimText(list.List(at))) == name) return at;
    return -1;
}

bool EndsWithXml(const std::string& path) {
    return path.size() >= 4 && Upper(path.substr(path.size() - 4)) == ".XML";
}

/// A folder as the outputs are named in it: a "\" of the input is a
/// separator too, and the folder ends in "/".
std::string FolderText(std::string folder) {
    std::replace(folder.begin(), folder.end(), '\\', '/');
    if (folder.empty() || folder.back() != '/') folder += '/';
    return folder;
}

/// Keeps CurrentFilePath across a read or save of another file.
class KeptFilePath {
  public:
    KeptFilePath() : kept_(::CurrentFilePath) {}
    ~KeptFilePath() { ::CurrentFilePath = kept_; }
    KeptFilePath(const KeptFilePath&) = delete;
    KeptFilePath& operator=(const KeptFilePath&) = delete;

  private:
    std::string kept_;
};

/// The detail editor, whose pages a block's replay fills member by member
/// and whose boxes and switches a member's Apply reads back: those a page
/// does not fill (a beam's page leaves the brace ends' alone) would be what
/// the block before left. Its boxes are kept with the new joint and put back
/// before each block. The replay drives it without loading it.
constexpr const char* kBlockWindow = "AnglesAndPlates";

/// Whether `c` is the main window's list of the run or lies in it, which
/// the run fills block by block. The main window's other controls are kept
/// with the new joint and put back before each block, as the editor's are:
/// a block sets its preferences by their boxes, and a box the block before
/// left ticked would take the tick without its click (a seismic block after
/// another was designed non-seismic).
bool InRunList(const platform::Control* c) {
    const platform::Control* list = &KesBrace().ListOfDesignedConnections;
    for (; c; c = c->Container())
        if (c == list) return true;
    return false;
}

/// The state of a new joint, as a configuration button starts one: New,
/// then the clean state Init.000 when the session wrote one; kept in
/// InterfaceNewJoint, the detail editor's and the main window's boxes kept
/// beside it. False, with the reason, when the clean state cannot be read.
bool TakeNewJoint(std::string& failure) {
    InterfaceNewJoint.clear();
    KeptFilePath kept;
    KesBrace().NewFile.RaiseClick();
    ::CurrentFilePath = BraceSnapshotPath(kInitSnapshotName);
    if (platform::FileExists(::CurrentFilePath) && !ReadConnectionFile()) {
        failure = "the new joint " + ::CurrentFilePath + " cannot be read.";
        return false;
    }
    InterfaceNewJoint = ConnectionFileBytes();
    if (platform::Form* window = platform::FindForm(kBlockWindow)) window->KeepControlStates();
    for (platform::Control* c : KesBrace().Controls())
        if (!InRunList(c)) c->KeepState();
    return true;
}

/// A block's failure and its reason: the reason goes to the silent prompts,
/// where a batch run keeps what it would have asked or said, and with every
/// message the block showed since `mark` into the block's report, where the
/// user of the run reads it. `keepReport` keeps a report the block wrote.
/// Gives what the report could not say, for the result list; "" when it
/// said it.
std::string TellWhy(const std::string& id, const std::string& reason, std::size_t mark,
                    bool keepReport = false, const std::string& folder = InterfaceFolder) {
    const std::string message = "Connection " + id + ": " + reason;
    platform::Silent().Message(message, platform::kOKOnly, "KestrumBrace");
    return TellWhyBlockFailed(folder, id, mark, {message}, keepReport);
}

/// The block's row of the result list; `why`, when its report could not say
/// it, follows the NG.
void ListConnection(const std::string& id, bool ok, const std::string& why = "") {
    KesBraceForm& f = KesBrace();
    f.DesignedConnections(0).AddItem(id);
    f.DesignedConnections(1).AddItem(ok ? "OK" : why.empty() ? "NG" : "NG " + why);
}

void SetBatchCaption() {
    KesBrace().SetCaption(::ProgramTitle + " (" + ::CurrentFilePath + ")");
}

/// What reading a block gave.
enum class BlockRead { Read, EndOfRun, CutShort, TooLong, Unended };

/// The next block into InterfaceLines (from entry 1, "END" included) and
/// `typed` (the same lines trimmed as they were typed, from entry 0). A
/// CONNECTION_ID line in a block that has one already is the next block's
/// first line: the block ends before it (Unended), and the next read starts
/// there.
BlockRead ReadBlock(platform::MemoryListIn& in, std::vector<std::string>& typed) {
    InterfaceLines.assign(1, std::string());
    InterfaceLineCount = 0;
    typed.clear();
    bool tooLong = false;
    bool named = false;
    // Every turn takes a line, so the input's end ends the loop.
    while (in.MoreItems()) {
        const std::size_t lineStart = in.Offset();
        const std::string raw = TrimText(in.LineInput());
        if (raw.empty()) continue;
        const std::string line = Upper(raw);
        if (line.substr(0, line.find(' ')) == "CONNECTION_ID") {
            // A block whose END was left out must not take the next
            // connection's lines for its own.
            if (named) {
                in.RewindTo(lineStart);
                return BlockRead::Unended;
            }
            named = true;
        }
        if (InterfaceLineCount >= kMaxBlockLines && line != "END") {
            tooLong = true;
            continue;
        }
        InterfaceLines.push_back(line);
        typed.push_back(raw);
        ++InterfaceLineCount;
        if (line != "END") continue;
        if (tooLong) return BlockRead::TooLong;
        return InterfaceLineCount == 1 ? BlockRead::EndOfRun : BlockRead::Read;
    }
    return InterfaceLineCount == 0 ? BlockRead::EndOfRun : BlockRead::CutShort;
}

/// "WORKING_DIRECTORY" of the first block as it was typed (a path's case
/// matters), or the input's own folder; every folder along it made. False,
/// with the reason, when it cannot be made.
bool SetUpFolder(const std::vector<std::string>& typed, const std::string& inputPath,
                 std::string& failure) {
    std::string value;
    int32_t line = 0;
    std::string folder;
    if (Found("WORKING_DIRECTORY", value, &line) && !value.empty() && line >= 1 &&
        static_cast<std::size_t>(line) <= typed.size()) {
        const std::string& raw = typed[static_cast<std::size_t>(line) - 1];
        folder = TrimText(raw.substr(raw.find(' ')));
    } else {
        // Never the drive's root: the input's folder is where its outputs
        // are looked for.
        std::error_code ignored;
        folder = fs::absolute(fs::path(inputPath), ignored).parent_path().string();
    }
    InterfaceFolder = FolderText(folder);
    std::error_code error;
    fs::create_directories(fs::path(InterfaceFolder), error);
    InterfaceInputFailed = 0;
    if (!error && fs::is_directory(fs::path(InterfaceFolder), error)) {
        // What a run killed in this folder left half written goes first.
        platform::RemoveAbandonedSaves(InterfaceFolder);
        return true;
    }
    failure = "the working folder " + InterfaceFolder + " cannot be made" +
              (error ? ": " + error.message() : "") + ".";
    return false;
}

void WaitWhilePaused() {
    // "Next" clears the pause; the windows stay live meanwhile.
    if (InterfacePause == -1)
        platform::WaitUntil([] { return InterfacePause != -1; },
                            std::numeric_limits<int32_t>::max());
}

/// Outputs and status of a connection that is set up; `mark` is where its
/// block's messages begin.
void WriteAndList(const std::string& id, std::size_t mark) {
    WaitWhilePaused();
    const InterfaceOutputs outputs = WriteInterfaceOutputs();
    const std::string unsaid = outputs.written ? "" : TellWhy(id, outputs.failure, mark, true);
    ListConnection(id, outputs.written && outputs.failedLines == 0, unsaid);
}

/// What the blocks of a keyword run hand on to the next.
struct RunState {
    std::string inputPath;
    bool firstBlock = true;
    bool folderReady = false;
    std::string folderFailure;
    /// Why no block can start from a new joint, when none could be taken:
    /// every block would start from what the one before it left.
    std::string newJointFailure;
};

/// One keyword block, from its reading to its status line. False when the
/// run ends here.
bool RunKeywordBlock(platform::MemoryListIn& in, RunState& run) {
    ++InterfaceBlockCount;
    const std::size_t mark = SilentPromptMark();
    std::vector<std::string> typed;
    const BlockRead read = ReadBlock(in, typed);
    if (read == BlockRead::EndOfRun) return false;
    const std::string id = ValueOf("CONNECTION_ID");
    InterfaceConnectionId = id;
    SetBatchCaption();
    if (run.firstBlock) {
        run.firstBlock = false;
        run.folderReady = SetUpFolder(typed, run.inputPath, run.folderFailure);
    }
    std::string failure;
    if (read == BlockRead::CutShort)
        failure = "the input ends before the block's END.";
    else if (read == BlockRead::TooLong)
        failure = "the block is longer than " + std::to_string(kMaxBlockLines) + " lines.";
    else if (read == BlockRead::Unended)
        failure = "the block has no END before the next CONNECTION_ID.";
    else if (!platform::NameStaysInFolder(id, "grp"))
        failure = "the connection id \"" + id + "\" names no file of the working folder.";
    else if (!run.folderReady)
        failure = run.folderFailure;
    else if (!run.newJointFailure.empty())
        failure = run.newJointFailure;
    else if (!ReloadInterfaceTemplate())
        failure = "the new joint cannot be restored.";
    if (!failure.empty()) {
        // A folder that is not there takes no report; the status list and
        // the silent prompts still say it.
        ListConnection(id, false, TellWhy(id, failure, mark));
        return read != BlockRead::CutShort;
    }
    std::string value;
    InterfacePause = Found("PAUSE", value) ? -1 : 0;
    try {
        StageBatchBlock();
        ApplyBatchConnection();
        WriteAndList(id, mark);
    } catch (const std::exception& e) {
        InterfacePause = 0;
        ListConnection(id, false, TellWhy(id, e.what(), mark));
    }
    KesBrace().Resim.Cls();
    return true;
}

/// The result list hidden and emptied, and the keyword input read into
/// memory; none (InterfaceInputFailed set) when it cannot be read.
std::optional<platform::MemoryListIn> OpenKeywordInput(const RunState& run) {
    KesBraceForm& f = KesBrace();
    f.ListOfDesignedConnections.SetVisible(false);
    f.DesignedConnections(0).Clear();
    f.DesignedConnections(1).Clear();
    try {
        return platform::MemoryListIn::OfFile(run.inputPath);
    } catch (const platform::FileError&) {
        InterfaceInputFailed = -1;
        return std::nullopt;
    }
}

void RunKeywordInput(RunState& run) {
    InterfaceBlockCount = 0;
    std::optional<platform::MemoryListIn> in = OpenKeywordInput(run);
    if (!in) return;
    TakeNewJoint(run.newJointFailure);
    // Each turn reads at least the block's lines, so the input's end ends it.
    while (RunKeywordBlock(*in, run)) {
        SyncBatchOutputsAfter(InterfaceBlockCount);
        // What the block's windows posted for themselves is delivered now,
        // or it piles up over the run and every later block pays for it.
        platform::DeliverPostedEvents();
    }
}

/// A keyword run without the method or the units, which every design needs:
/// nothing designed, no template taken or read back, and each block of the
/// input listed NG under its id, told why in its report in the working
/// folder, made as a run makes it.
void ListEveryBlockRefused(RunState& run, const std::string& missing) {
    std::optional<platform::MemoryListIn> in = OpenKeywordInput(run);
    if (!in) return;
    const std::size_t mark = SilentPromptMark();
    const std::string message = MissingSettingsMessage(missing);
    platform::Silent().Message(message, platform::kOKOnly, "KestrumBrace");
    // Each turn reads at least the block's lines, so the input's end ends it.
    while (true) {
        std::vector<std::string> typed;
        const BlockRead read = ReadBlock(*in, typed);
        if (read == BlockRead::EndOfRun) break;
        const std::string id = ValueOf("CONNECTION_ID");
        if (run.firstBlock) {
            run.firstBlock = false;
            run.folderReady = SetUpFolder(typed, run.inputPath, run.folderFailure);
        }
        if (run.folderReady) TellWhyBlockFailed(InterfaceFolder, id, mark, {message}, false);
        ListConnection(id, false);
        if (read == BlockRead::CutShort) break;
    }
}

void RunXmlInput(const std::string& path) {
    InterfaceXmlInput = -1;
    InterfaceRun = -1;
    InterfaceInputFailed = 0;
    const std::size_t mark = SilentPromptMark();
    bool read = false;
    std::string why;
    std::string id = InterfaceConnectionId;
    std::string folder;
    try {
        platform::Close(kXmlChannel);
        platform::Open(kXmlChannel, path, platform::OpenMode::Input);
        read = ReadXmlConnection(&why, &id, &folder);
    } catch (const std::exception& e) {
        why = e.what();
    }
    platform::Close(kXmlChannel);
    if (!read) {
        // Listed under the id the file names, with the reason it failed,
        // which goes into the folder the file names, if it is one.
        std::error_code error;
        if (folder.empty() || !fs::is_directory(fs::path(folder), error)) folder.clear();
        ListConnection(id, false,
                       TellWhy(id, why.empty() ? "the XML file cannot be read." : why, mark, false,
                               folder.empty() ? folder : FolderText(folder)));
        return;
    }
    WriteAndList(InterfaceConnectionId, mark);
}

/// A point of the drawing area's scale in the window's twips, along one
/// axis: `at` between the scale's `start` and `start + size`, the area from
/// `origin` over `extent` twips.
float WindowTwips(float at, float start, float size, float origin, float extent) {
    const float fraction = (at - start) / size;
    return origin + (std::isfinite(fraction) ? fraction : 0.5f) * extent;
}

/// The result list over the drawing area, the section frame out of its way.
/// The list belongs to the window, the view's point to the drawing's scale:
/// the point is taken to the window, and the list kept inside the drawing
/// area, where both of its columns show.
void ShowResults() {
    KesBraceForm& f = KesBrace();
    f.SetCaption(::ProgramTitle + " (" + ::CurrentFilePath + ")");
    platform::Frame& frame = f.ListOfDesignedConnections;
    const platform::PictureBox& area = f.Resim;
    const float centre = WindowTwips((ViewLeft + ViewRight) / 2, area.ScaleLeft(),
                                     area.ScaleWidth(), area.Left(), area.Width());
    const float top =
        WindowTwips(0.8f * ViewTop, area.ScaleTop(), area.ScaleHeight(), area.Top(), area.Height());
    const auto inside = [](float at, float origin, float extent, float size) {
        return std::max(origin, std::min(at, origin + extent - size));
    };
    frame.Move(inside(centre - frame.Width() / 2, area.Left(), area.Width(), frame.Width()),
               inside(top, area.Top(), area.Height(), frame.Height()), frame.Width(),
               frame.Height());
    frame.SetVisible(true);
    frame.ZOrder(0);
    f.SectionsFrame.SetVisible(false);
}

/// The input to read: InterfaceInputPath, or the user folder's default
/// input; "" when neither exists.
std::string BatchInputPath() {
    const std::string named = TrimText(InterfaceInputPath);
    if (!named.empty() && platform::FileExists(named)) return named;
    InterfaceInputFailed = 0;
    const std::string fallback = BraceUserFolder() + "/" + kFallbackInput;
    if (platform::FileExists(fallback)) return fallback;
    return {};
}

std::size_t CountFailedLines(const std::string& report) {
    std::size_t count = 0;
    std::size_t start = 0;
    while (start < report.size()) {
        std::size_t end = report.find('\n', start);
        if (end == std::string::npos) end = report.size();
        // Every failure mark counts, however the line writes it: " (NG)",
        // " NG (Close)", " ksi NG".
        if (std::string_view(report).substr(start, end - start).find("NG") !=
            std::string_view::npos)
            ++count;
        start = end + 1;
    }
    return count;
}

/// The braces a block names that the window would not take: a brace
/// without a force outside seismic design (the window would propose its
/// strength, and nobody is at the screen of a batch to take it), and a W
/// brace beside the other brace of a side that has no beam (a K-brace,
/// which the window refuses for W braces).
void RefuseUnbuiltBraces(int16_t configuration) {
    for (const BraceKeys& brace : kBraces) {
        const int k = brace.member;
        if (BatchSectionTypes[k] < 0) continue;
        const std::string key = std::string(brace.words) + "_BRACE_AXIAL_FORCE";
        const std::string value = ValueOf(key);
        if (!BatchPullBack && BatchAxialForces[k] == 0)
            throw BatchBlockFailed(key + (value.empty() ? "" : " " + value) +
                                   " gives the brace no force: outside seismic design "
                                   "(PULL_BACK_END_OF_BRACE) a brace is designed for the force "
                                   "its block gives.");
    }
    if (configuration != 0) return;
    // A seismic brace needs the beam of its side: the window refuses it with
    // a box, and nobody is at the screen of a batch to close it.
    for (const BraceKeys& brace : kBraces) {
        const int k = brace.member;
        const bool right = k <= 4;
        if (!BatchPullBack || BatchSectionTypes[k] < 0 || BatchSectionTypes[right ? 1 : 2] >= 0)
            continue;
        const std::string key = std::string(brace.words) + "_BRACE_SECTION";
        const std::string side = right ? "right" : "left";
        throw BatchBlockFailed(key + " " + ValueOf(key) +
                               " is a seismic brace (PULL_BACK_END_OF_BRACE) on a side without a "
                               "beam: Knee and K-Braces are not recommended for seismic "
                               "applications. A beam on the " +
                               side + " hand side is required before selecting " + side +
                               " hand side braces.");
    }
    // Braces 3 and 4 meet beam 1, braces 5 and 6 beam 2.
    for (const int upper : {3, 5}) {
        const int beam = upper == 3 ? 1 : 2;
        const BraceKeys& a = kBraces[upper - 3];
        const BraceKeys& b = kBraces[upper - 2];
        if (BatchSectionTypes[beam] >= 0 || BatchSectionTypes[upper] < 0 ||
            BatchSectionTypes[upper + 1] < 0)
            continue;
        for (const BraceKeys* w : {&a, &b}) {
            if (BatchSectionTypes[w->member] != 0) continue;
            const std::string key = std::string(w->words) + "_BRACE_SECTION";
            throw BatchBlockFailed(key + " " + ValueOf(key) +
                                   " is a W brace of a K-brace (two braces of a side without a "
                                   "beam): K-Brace features will be included in the next release "
                                   "of Kestrum Brace.");
        }
    }
}

} // namespace batch_run_detail

int16_t GetJointConfiguration() {
    const std::string value = batch_run_detail::ValueOf("JOINT_CONFIGURATION");
    if (value == "COLUMN") return 0;
    if (value == "BEAM") return 1;
    if (value == "COLUMN_BASE") return 2;
    const std::string message = "Missing data: Joint type is incorrect or not specified!";
    if (InterfaceRun != 0)
        platform::Silent().Message(message, platform::kOKOnly, "");
    else
        platform::MsgBox(message);
    return batch_run_detail::kNoConfiguration;
}

int16_t FindSectionFamily(const std::string& name) {
    return batch_run_detail::FindSection(name).family;
}

bool ParseBatchBolts(const std::string& text) {
    using namespace batch_run_detail;
    const std::string t = TrimText(text);
    if (t.empty()) return true;
    BoltRecord bolt = CurrentBolt;
    const std::size_t sizeEnd = BoltSizeEnd(t);
    // The size reads as the Bolt Selection form's size box reads it: "3/4"
    // is three quarters, not three.
    const float diameter = DiameterText(TrimText(t.substr(0, sizeEnd)));
    if (!(diameter > 0) || !std::isfinite(diameter)) return false;
    bolt.Diameter = diameter;
    const std::string rest = TrimText(t.substr(sizeEnd));
    if (rest.find("A325") == std::string::npos && rest.find("A490") == std::string::npos) {
        const std::string name = Upper(TrimText(rest.substr(0, rest.find('-'))));
        const int16_t at = NonAstmListPosition(name);
        // A grade the list does not know has no strength to design with.
        if (at < 0) return false;
        BoltGradeIndex = at;
        SetNonAstmEntry(bolt, at);
        bolt.Grade = Padded("", BoltRecord::GradeWidth);
    } else {
        bolt.Grade =
            Padded(rest.substr(rest.find('A'), BoltRecord::GradeWidth), BoltRecord::GradeWidth);
    }
    const std::size_t d1 = t.find('-');
    const std::size_t d2 = d1 == std::string::npos ? d1 : t.find('-', d1 + 1);
    const std::size_t d3 = d2 == std::string::npos ? d2 : t.find('-', d2 + 1);
    if (d1 != std::string::npos) {
        const std::size_t end = d2 == std::string::npos ? t.size() : d2;
        bolt.ConnectionType =
            Padded(TrimText(t.substr(d1 + 1, end - d1 - 1)), BoltRecord::ConnectionTypeWidth);
    }
    if (d2 != std::string::npos) {
        const std::size_t end = d3 == std::string::npos ? t.size() : d3;
        bolt.HoleType = Padded(TrimText(t.substr(d2 + 1, end - d2 - 1)), BoltRecord::HoleTypeWidth);
    }
    if (bolt.ConnectionType == "SC" && d3 != std::string::npos)
        bolt.SurfaceClass =
            Padded(TrimText(t.substr(d3 + 1)).substr(0, 1), BoltRecord::SurfaceClassWidth);
    CurrentBolt = bolt;
    return true;
}

void ReadBatchElectrode() {
    std::string value;
    if (!batch_run_detail::Found("WELDS", value)) return;
    ElectrodeName = value;
    if (::Units == "US") {
        static const char* const kNames[] = {"E60XX", "E80XX", "E90XX", "E100XX", "E110XX"};
        static const float kStrengths[] = {60, 80, 90, 100, 110};
        for (int k = 0; k < 5; ++k) {
            if (value != kNames[k]) continue;
            ElectrodeStrength = kStrengths[k];
            return;
        }
        ElectrodeName = "E70XX";
        ElectrodeStrength = 70;
        return;
    }
    static const char* const kMetric[] = {"E43XX", "E48XX", "E55XX", "E62XX", "E69XX", "E76XX"};
    static const float kMetricStrengths[] = {430, 480, 550, 620, 690, 760};
    platform::ListBox& list = KesBrace().Electrodes;
    for (const char* name : kMetric) {
        bool listed = false;
        for (int16_t at = 0; at < list.ListCount() && !listed; ++at)
            listed = list.List(at) == name;
        if (!listed) list.AddItem(name);
    }
    for (int k = 0; k < 6; ++k) {
        if (value != kMetric[k]) continue;
        ElectrodeStrength = kMetricStrengths[k];
        return;
    }
    ElectrodeName = "E48XX";
    ElectrodeStrength = 480;
}

void StageBatchBlock() {
    using namespace batch_run_detail;
    struct Staging {
        Staging() { StagingBatchBlock = -1; }
        ~Staging() { StagingBatchBlock = 0; }
        Staging(const Staging&) = delete;
        Staging& operator=(const Staging&) = delete;
    } staging;
    const int16_t configuration = GetJointConfiguration();
    if (configuration == kNoConfiguration)
        throw BatchBlockFailed("the joint configuration is missing or wrong.");
    JointConfiguration = configuration;
    KesBraceForm& f = KesBrace();
    f.Resim.SetFontSize(7);
    // The run put a new joint back before the block: its button, pressed
    // even when it is the one shown, lays the configuration out on it, with
    // its sketch shown, so that it starts no other joint.
    for (int16_t i = 0; i <= 2; ++i)
        f.geometry(i).SetVisible(i == configuration);
    f.ConfigType(configuration).SetValue(false);
    f.ConfigType(configuration).SetValue(true);

    StageSection(0, "COLUMN_SECTION", {0, 4});
    StageSection(1, "R_BEAM_SECTION", {0});
    StageSection(2, "L_BEAM_SECTION", {0});
    std::string value;
    // A plate's size is a number as every other length of the block is:
    // text read as 0 would lay the gusset out on a plate nobody gave.
    if (Found("BASE_PLATE_LENGTH_ON_LEFT_SIDE_OF_COLUMN_CENTERLINE", value))
        BasePlate.LengthLeft = PlateSizeKey("BASE_PLATE_LENGTH_ON_LEFT_SIDE_OF_COLUMN_CENTERLINE");
    if (Found("BASE_PLATE_LENGTH_ON_RIGHT_SIDE_OF_COLUMN_CENTERLINE", value))
        BasePlate.LengthRight =
            PlateSizeKey("BASE_PLATE_LENGTH_ON_RIGHT_SIDE_OF_COLUMN_CENTERLINE");
    BasePlateLengthSpecified = BasePlate.LengthLeft + BasePlate.LengthRight > 0 ? -1 : 0;
    if (Found("BASE_PLATE_THICKNESS", value))
        BasePlate.Thickness = PlateSizeKey("BASE_PLATE_THICKNESS");
    BatchWMaterial = MaterialKey("W_SECTIONS_MATERIAL", "A992", "A992M");
    BatchHssMaterial = MaterialKey("HSS_MATERIAL", "A500-B-46", "A500-B-46");
    BatchAngleMaterial = MaterialKey("ANGLES_AND_CHANNELS_MATERIAL", "A36", "A36M");
    BatchPlateMaterial = MaterialKey("PLATE_MATERIAL", "A36", "A36M");

    for (int m = 1; m <= 6; ++m)
        ClipBoltsOnBeamSide[m] = 0;
    for (int m = 1; m <= 2; ++m) {
        const std::string beam = m == 1 ? "R_BEAM" : "L_BEAM";
        ColumnConnectionType[m] = ChoiceKey(beam + "_TO_COLUMN_CONNECTION", "Clip Angles");
        BatchAxialForces[m] = ForceKey(beam + "_AXIAL_FORCE");
        BatchShearForces[m] = ForceKey(beam + "_SHEAR_FORCE");
    }
    for (const BraceKeys& brace : kBraces) {
        const int k = brace.member;
        const std::string key = std::string(brace.words) + "_BRACE";
        StageSection(k, key + "_SECTION", {});
        BatchSlopes[k] = SlopeKey(key + "_SLOPE");
        BraceEndConnection[k] = ChoiceKey(key + "_TO_GUSSET_CONNECTION", "Bolted");
        // A W brace is joined to its gusset by claw angles and splice plates,
        // which are bolted: no weld of it is designed.
        if (BatchSectionTypes[k] == 0 && BraceEndConnection[k] == "Welded")
            throw BatchBlockFailed(key + "_TO_GUSSET_CONNECTION " +
                                   ValueOf(key + "_TO_GUSSET_CONNECTION") +
                                   " cannot join the W brace " + BatchSections[k] +
                                   " to its gusset: a W brace is bolted to it, by claw angles "
                                   "and splice plates (BOLTED).");
        const std::string supportKey = key + "_GUSSET_TO_COLUMN_CONNECTION";
        const std::string support = ChangeCase(ValueOf(supportKey));
        // A gusset on a column with no beam on its side is welded to the
        // column or stands on clip angles: no other connection is designed
        // for it, and one asked for there would come back as neither.
        const bool beamless =
            configuration == 0 && ValueOf(k <= 4 ? "R_BEAM_SECTION" : "L_BEAM_SECTION").empty();
        const bool present = !ValueOf(key + "_SECTION").empty();
        if (beamless && present && !support.empty() && support != "Direct Welding" &&
            support != "Clip Angles")
            throw BatchBlockFailed(supportKey + " " + ValueOf(supportKey) +
                                   " needs a beam on the brace's side of the column: a gusset "
                                   "on the column alone is welded to it (DIRECT WELDING) or "
                                   "stands on clip angles (CLIP ANGLES).");
        if (beamless && present && support == "Clip Angles" && BatchSectionTypes[0] == 4)
            throw BatchBlockFailed(supportKey + " " + ValueOf(supportKey) +
                                   " needs a beam on the brace's side of an HSS column: a "
                                   "gusset on the HSS column alone is welded to it (DIRECT "
                                   "WELDING).");
        BatchClipAnglesWithoutBeam[k] =
            beamless && present && support == "Clip Angles" ? int16_t{-1} : int16_t{0};
        if (support.empty()) {
            ColumnConnectionType[k] = "Clip Angles";
        } else {
            ColumnConnectionType[k] = support;
            WeldedToColumn[k] = support == "Direct Welding" ? -1 : 0;
        }
        BatchAxialForces[k] = ForceKey(key + "_AXIAL_FORCE");
    }
    // Both braces of a side without a beam share one gusset: clip angles
    // asked for one of them carry it for both, and cannot be had with the
    // other's weld.
    for (int upper : {3, 5}) {
        const int lower = upper + 1;
        const std::string upperKey = std::string(kBraces[upper - 3].words) + "_BRACE";
        const std::string lowerKey = std::string(kBraces[lower - 3].words) + "_BRACE";
        if (ValueOf(upperKey + "_SECTION").empty() || ValueOf(lowerKey + "_SECTION").empty())
            continue;
        if (BatchClipAnglesWithoutBeam[upper] == BatchClipAnglesWithoutBeam[lower]) continue;
        const int asked = BatchClipAnglesWithoutBeam[upper] != 0 ? upper : lower;
        const int other = asked == upper ? lower : upper;
        const std::string otherKey =
            (other == upper ? upperKey : lowerKey) + "_GUSSET_TO_COLUMN_CONNECTION";
        if (!ValueOf(otherKey).empty())
            throw BatchBlockFailed(otherKey + " " + ValueOf(otherKey) +
                                   " cannot weld the gusset the braces of its side share to "
                                   "the column: the other brace puts it on clip angles.");
        BatchClipAnglesWithoutBeam[other] = -1;
        ColumnConnectionType[other] = "Clip Angles";
        WeldedToColumn[other] = 0;
    }

    if (Found("BOLTS", value) && !ParseBatchBolts(value))
        throw BatchBlockFailed("the bolt " + value + " is not known.");
    ReadBatchElectrode();
    BatchPullBack = TruthKey("PULL_BACK_END_OF_BRACE", 0);
    // A pulled-back brace end is a seismic detail: the key has always
    // turned the seismic design on with it, and inputs rely on that.
    SeismicDesign = BatchPullBack;
    BatchColumnWebInPlane = TruthKey("W_COLUMN_WEB_IN_PLANE_OF_SCREEN", -1);
    BatchHssColumnLongSideInPlane = TruthKey("HSS_COLUMN_LONG_SIDE_IN_PLANE_OF_SCREEN", -1);
    for (int n = 1; n <= 4; ++n) {
        const std::string number = std::to_string(n);
        BatchHssBraceLongSideInPlane[n] =
            TruthKey("HSS_BRACE_LONG_SIDE_IN_PLANE_OF_SCREEN_" + number, -1);
        BatchAngleLongLegInPlane[n] =
            TruthKey("ANGLE_BRACE_LONG_LEG_IN_PLANE_OF_SCREEN_" + number, -1);
        BatchAngleOslOnBeamSide[n] = TruthKey("ANGLE_BRACE_OSL_ON_BEAM_SIDE_" + number, -1);
    }
    BatchWorkPointX[2] = LengthKey("LEFT_SIDE_BEAM_WORK_POINT_X");
    BatchWorkPointY[2] = LengthKey("LEFT_SIDE_BEAM_WORK_POINT_Y");
    for (const BraceKeys& brace : kBraces) {
        const std::string key = std::string(brace.words) + "_BRACE_WORK_POINT_";
        BatchWorkPointX[brace.member] = LengthKey(key + "X");
        BatchWorkPointY[brace.member] = LengthKey(key + "Y");
    }
    RefuseUnbuiltBraces(configuration);
    // A member left out keeps the family of the new joint: no list or option
    // of family -1 exists for the windows to show.
    for (int m = 0; m <= 6; ++m)
        if (BatchSectionTypes[m] >= 0) SectionType[m] = BatchSectionTypes[m];
}

InterfaceOutputs WriteInterfaceOutputs() {
    using namespace batch_run_detail;
    InterfaceOutputs result;
    const auto fail = [&result](const std::string& why) {
        if (result.failure.empty()) result.failure = why;
    };
    // The system's words for why a file was not written, when it gave any.
    const auto because = [](const std::string& path) {
        const std::string words = platform::WriteFailureOf(path);
        return words.empty() ? std::string(".") : ": " + words + ".";
    };
    const auto path = [](const char* ext) {
        return platform::FileInFolder(InterfaceFolder, InterfaceConnectionId, ext);
    };
    const auto grp = path("grp"), xml = path("XML"), rpt = path("rpt"), kbr = path("kbr"),
               dxf = path("dxf");
    if (!grp || !xml || !rpt || !kbr || !dxf) {
        result.failure = "the connection id names no file of the working folder.";
        return result;
    }
    // A file left by an earlier run must not pass for this one's, and a link
    // left under an output's name must not take the output out of the folder.
    for (const std::string* stale : {&*grp, &*xml, &*rpt, &*dxf})
        platform::RemoveFileOrLink(*stale);

    // 1-4: the report run, its drawing into the drawing records. A held
    // report starts empty, so that a run that writes none leaves none.
    const bool reportHeld = BraceReportTextHeld();
    if (reportHeld) HoldBraceReportText();
    OutputDevice = "Interface";
    ReportStale = -1;
    NGCount = 0;
    // The viewer's headings are this block's, as before any report run: a
    // run of thousands of blocks must not keep every block's headings.
    ::Report().HeadingList.Clear();
    platform::Close(kDrawingRecordChannel);
    // The drawing records and the result file take their names only when
    // written whole: a run stopped in the middle leaves neither cut short.
    bool reportRunEnded = false;
    try {
        platform::OpenReplacing(kDrawingRecordChannel, *grp);
        if (!CalculationReportHook) throw BatchBlockFailed("no report run is installed.");
        CalculationReportHook();
        reportRunEnded = true;
    } catch (const std::exception& e) {
        fail(std::string("the report run failed: ") + e.what());
    }
    try {
        if (reportRunEnded)
            platform::Close(kDrawingRecordChannel);
        else
            platform::Discard(kDrawingRecordChannel);
    } catch (const platform::FileError&) {
    }
    OutputDevice = "Ekran";
    if (!platform::FileExists(*grp))
        fail("the drawing records " + *grp + " were not written" + because(*grp));
    if (!platform::FileExists(*xml))
        fail("the result file " + *xml + " was not written" + because(*xml));

    // 5: the report as the viewer would show it.
    // The run's report: the text held in memory during a run, else the file.
    platform::Close(kReportChannel);
    try {
        const std::string report =
            reportHeld ? HeldBraceReportBytes() : platform::ReadFileBytes(ReportFilePath());
        if (reportHeld && report.empty()) throw platform::FileError(53, "no report was written");
        result.failedLines = static_cast<int32_t>(CountFailedLines(report));
        if (!platform::WriteFileBytes(*rpt, report))
            fail("the report " + *rpt + " cannot be written" + because(*rpt));
    } catch (const platform::FileError&) {
        fail("the report file was not written.");
    }

    // 6: the connection file.
    ::CurrentFilePath = *kbr;
    try {
        WriteConnectionFile();
    } catch (const std::exception& e) {
        fail(e.what());
    }
    platform::Close(kDxfFileChannel);

    // 7: the DXF drawing, on the layers of the program's DXF set-up, as the
    // window writes it: the set-up dialog, never shown in a run, holds no
    // names of its own.
    ::CurrentFilePath = *dxf;
    try {
        if (!GrScaleHook || !WriteDxfFileHook) throw BatchBlockFailed("no drawing is installed.");
        platform::OpenReplacing(kDxfFileChannel, *dxf);
        OutputDevice = "dxf";
        GrScaleHook();
        WriteDxfFileHook();
    } catch (const std::exception& e) {
        fail(std::string("the DXF file cannot be written: ") + e.what());
    }
    // The drawing closes its file when it ends; one it left open did not end.
    platform::Discard(kDxfFileChannel);
    OutputDevice = "Ekran";
    if (!platform::FileExists(*dxf))
        fail("the DXF file " + *dxf + " was not written" + because(*dxf));

    // 8
    ::CurrentFilePath = *kbr;
    result.written = result.failure.empty();
    return result;
}

bool ReloadInterfaceTemplate() {
    if (InterfaceNewJoint.empty()) return false;
    // New first: it clears what the file layout does not hold (the results
    // and the drawing's notes of the joint before); the snapshot then gives
    // the rows of the clean state, as a configuration button reads them.
    KesBrace().NewFile.RaiseClick();
    try {
        RestoreConnectionSnapshot(InterfaceNewJoint);
    } catch (const std::exception&) {
        return false;
    }
    if (platform::Form* window = platform::FindForm(batch_run_detail::kBlockWindow))
        window->PutBackControlStates();
    for (platform::Control* c : KesBrace().Controls())
        if (!batch_run_detail::InRunList(c)) c->PutBackState();
    return true;
}

void RunBatchInterface() {
    using namespace batch_run_detail;
    // A window a block shows lets the main window be activated again, whose
    // activation starts a pending run: the run under way is that run.
    static bool running = false;
    if (InterfaceRun != -1 || running) return;
    struct Running {
        Running() { running = true; }
        ~Running() { running = false; }
        Running(const Running&) = delete;
        Running& operator=(const Running&) = delete;
    } under;
    // However the run ends, the session goes on interactive: a flag left set
    // would keep every message and question of the windows silent for the
    // rest of it. Only the status list is still owed, at the program's end.
    struct Ending {
        Ending() = default;
        ~Ending() {
            if (!InterfaceRun) return;
            InterfaceRun = 0;
            InterfaceRunEnded = -1;
        }
        Ending(const Ending&) = delete;
        Ending& operator=(const Ending&) = delete;
    } ending;
    RunState run;
    // A keyword input names the method and the units for the whole run; an
    // XML connection names its own, which its reader takes.
    if (const std::string missing = MissingSettings(); !missing.empty()) {
        run.inputPath = BatchInputPath();
        if (run.inputPath.empty()) {
            InterfaceRun = 0;
            return;
        }
        if (!EndsWithXml(run.inputPath)) {
            ListEveryBlockRefused(run, missing);
            ShowResults();
            return;
        }
    }
    run.inputPath = BatchInputPath();
    if (run.inputPath.empty()) {
        InterfaceRun = 0;
        return;
    }
    // The reports of the run stay in memory; the last one becomes the report
    // file when the run ends, however it ends. The outputs are new files
    // written in place, and they reach the disk together, a hundred blocks
    // at a time and at the end, not one output at a time.
    struct HeldForTheRun {
        HeldForTheRun() {
            HoldBraceReportText();
            platform::HoldFolderSyncs();
        }
        ~HeldForTheRun() {
            ReleaseBraceReportText();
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
    // The window takes the size the start-up gave it before anything is
    // drawn: every block's drawing is then scaled to the same drawing area,
    // whether or not a question came before its design (a length asked
    // lets the window's news in), and an XML re-run draws its batch's view.
    platform::DoEvents();
    InterfaceXmlInput = 0;
    if (EndsWithXml(run.inputPath))
        RunXmlInput(run.inputPath);
    else
        RunKeywordInput(run);
    ShowResults();
}

} // namespace brace
