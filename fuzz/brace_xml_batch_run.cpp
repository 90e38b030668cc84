// A batch run of the brace program over an XML input on any bytes: a result
// file of a joint the target stores once by a keyword run ("@FOLDER@" in a
// seed stands for the working folder, which holds the stored joint J1.kbr,
// and links under the outputs of the id LINK), read back by the program's
// own reader into its windows with their real handlers, designed by the
// report run and written. A file that names another folder is passed over,
// so that no input writes elsewhere on the machine. The run returns; no
// file outside the working folder changes but the report file and the
// template (not the run before's outputs, in another folder, nor what a
// link points to); and no report run starts from a member's force, work
// point or slope, or a bolt size, that is NaN or infinite.
#include "fuzz/fuzz_support.h"
#include "fuzz/started_brace.h"

#include "brace/kernel/conversions.h"
#include "brace/kernel/report.h"
#include "brace/model/batch_run.h"
#include "brace/model/drawing_hooks.h"
#include "brace/model/section_tables.h"
#include "brace/records/batch_state.h"
#include "brace/records/bolt_record.h"
#include "brace/records/members.h"
#include "brace/ui/dialogs/program_windows.h"
#include "brace/ui/main/batch_hooks.h"
#include "brace/windows/kes_brace.h"
#include "kernel/globals.h"
#include "kernel/xml_lines.h"
#include "platform/forms/driver.h"
#include "platform/prompts/scripted.h"
#include "platform/shell/globals_reset.h"
#include "windows/bolt_selection.h"
#include "windows/report.h"
#include "windows/spec_and_us_or_metric.h"
#include "windows/window.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace fs = std::filesystem;

namespace {

const std::vector<std::string> kExtensions = {".grp", ".XML", ".rpt", ".kbr", ".dxf"};
constexpr std::string_view kFolderMark = "@FOLDER@";
/// The stored joint, as a keyword block gives it.
constexpr const char* kStoredJoint = "CONNECTION_ID J1\n"
                                     "JOINT_CONFIGURATION COLUMN\n"
                                     "COLUMN_SECTION W14X90\n"
                                     "R_BEAM_SECTION W12X50\n"
                                     "R_BEAM_AXIAL_FORCE 50\n"
                                     "UPPER_RIGHT_BRACE_SECTION HSS6X6X1/2\n"
                                     "UPPER_RIGHT_BRACE_SLOPE 12/10\n"
                                     "UPPER_RIGHT_BRACE_AXIAL_FORCE 100\n"
                                     "BOLTS 0.875 A490-SC-OVS-B\n"
                                     "END\n";

/// The stored joint's file, made once by a keyword run.
const std::string& StoredJoint() {
    static const std::string bytes = [] {
        const fs::path stored = fs::path(fuzz::ScratchFolder()) / "stored";
        fs::create_directories(stored);
        const std::string input = (stored / "jobs.txt").string();
        fuzz::WriteFile(input, "WORKING_DIRECTORY " + stored.string() + "\n" + kStoredJoint);
        brace::InterfaceRun = -1;
        brace::InterfaceInputPath = input;
        brace::KesBrace_BatchRun_Click(0);
        std::string kbr = fuzz::ReadFile((stored / "J1.kbr").string());
        fuzz::Check(!kbr.empty(), "the stored joint was not written");
        return kbr;
    }();
    return bytes;
}

/// As the brace batch run target: the program's hooks and windows, LRFD
/// US, the US shape tables, every brace length asked answered.
void PrepareOnce() {
    static const bool prepared = [] {
        fuzz::StartBraceForBatchRuns();
        StoredJoint();
        fuzz::CheckBeforeReportRuns({"a report run started from a member number not finite",
                                     "a report run started from a member force not finite",
                                     "a report run started from a bolt size not finite"});
        return true;
    }();
    (void)prepared;
}

/// The folder the reader takes from the text: its third line's.
std::string NamedFolder(const std::string& text) {
    try {
        TextXmlLines lines(text);
        lines.Next();
        lines.Next();
        return ParseXMLLine(lines.Next()).Text;
    } catch (const std::exception&) {
        return {};
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    // A file written by a relative name lands in the scratch folder and is seen.
    const fuzz::InScratchFolder ownFolder;
    PrepareOnce();
    fuzz::BracePrompts().Clear();
    platform::Silent().Clear();
    const fs::path out = fuzz::FreshWorkingFolder(kExtensions);
    fuzz::WriteFile((out / "J1.kbr").string(), StoredJoint());
    std::string text(fuzz::AsText(data, size));
    for (std::size_t at = text.find(kFolderMark); at != std::string::npos;
         at = text.find(kFolderMark, at + out.string().size()))
        text.replace(at, kFolderMark.size(), out.string());
    // Lines end in LF or CRLF alone, so that the folder read here is the
    // reader's; a file that names another folder is passed over.
    for (std::size_t at = text.find('\r'); at != std::string::npos; at = text.find('\r', at + 1))
        if (at + 1 == text.size() || text[at + 1] != '\n') return 0;
    const std::string named = NamedFolder(text);
    if (text.find('\0') != std::string::npos ||
        (named != out.string() && named != out.string() + "/"))
        return 0;
    const std::string input = (out.parent_path() / "connection.XML").string();
    fuzz::WriteFile(input, text);
    ::Spec = "LRFD";
    ::Units = "US";
    fuzz::RunBraceBatchInto(out, input);
    return 0;
}
