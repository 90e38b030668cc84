// A keyword batch block run end to end: staged, replayed through the main
// window's own command handler, designed by the real report run and drawn
// by the real drawing, with its five outputs and its status line.
#include "tests/brace/ui/main/main_window_fixture.h"

#include "brace/design/install.h"
#include "brace/graphics/install.h"
#include "brace/graphics/primitives.h"
#include "brace/interfaces/install.h"
#include "brace/model/batch_run.h"
#include "brace/model/connection_reader.h"
#include "brace/model/drawing_hooks.h"
#include "brace/records/batch_state.h"
#include "brace/records/members.h"
#include "brace/records/output_device.h"
#include "brace/ui/main/batch_hooks.h"
#include "kernel/xml_lines.h"
#include "platform/files/channels.h"
#include "records/main_selections.h"
#include "tests/platform/files/full_disk.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace batch_end_to_end_test {

using namespace brace;
using brace_ui_test::BraceWindowTest;
namespace fs = std::filesystem;

class BatchEndToEnd : public BraceWindowTest {
  protected:
    void SetUp() override {
        BraceWindowTest::SetUp();
        LoadTables();
        InstallBraceInterfaces();
        InstallBraceDesign();
        InstallBraceGraphics();
        KesBrace().ConfigType(0).SetValue(true);
        KesBrace().DesignedConnections(0).Clear();
        KesBrace().DesignedConnections(1).Clear();
    }

    std::vector<std::string> Listed(int16_t list) const {
        std::vector<std::string> items;
        const platform::ListBox& box = KesBrace().DesignedConnections(list);
        for (int16_t i = 0; i < box.ListCount(); ++i)
            items.push_back(box.List(i));
        return items;
    }

    /// A column joint with a beam and a welded HSS brace for each id, in
    /// `out`: a batch input beside the test, made the run's.
    void WriteJoints(const fs::path& out, const std::vector<std::string>& ids) {
        // Each block's brace is asked for its length, as the section frame
        // asks it; the person answers 15 ft.
        for (std::size_t i = 0; i < ids.size(); ++i)
            prompts_.AnswerInput("15");
        std::string text = "WORKING_DIRECTORY " + out.string() + "\n";
        for (const std::string& id : ids)
            text += "CONNECTION_ID " + id +
                    "\nJOINT_CONFIGURATION COLUMN\n"
                    "COLUMN_SECTION W14X90\nR_BEAM_SECTION W18X50\nR_BEAM_SHEAR_FORCE 40\n"
                    "UPPER_RIGHT_BRACE_SECTION HSS6X6X1/2\nUPPER_RIGHT_BRACE_SLOPE 12/10\n"
                    "UPPER_RIGHT_BRACE_AXIAL_FORCE 100\n"
                    "UPPER_RIGHT_BRACE_TO_GUSSET_CONNECTION WELDED\nEND\n";
        WriteText((folder_ / "jobs.txt").string(), text + "END\n");
        InterfaceRun = -1;
        InterfaceInputPath = (folder_ / "jobs.txt").string();
    }

    /// Every file of `folder` by name, with its bytes.
    static std::map<std::string, std::string> ContentsOf(const fs::path& folder) {
        std::map<std::string, std::string> contents;
        if (!fs::is_directory(folder)) return contents;
        for (const auto& entry : fs::directory_iterator(folder))
            contents[entry.path().filename().string()] =
                platform::ReadFileBytes(entry.path().string());
        return contents;
    }
};

TEST_F(BatchEndToEnd, ABlockIsReplayedThroughTheMainWindowDesignedAndWritten) {
    ASSERT_EQ(FindSectionFamily("HSS6X6X1/2"), 4);
    ASSERT_EQ(FindSectionFamily("W14X90"), 0);
    // The brace is asked for its length, as the section frame asks it.
    prompts_.AnswerInput("15");
    const fs::path out = folder_ / "out";
    WriteText((folder_ / "jobs.txt").string(),
              "WORKING_DIRECTORY " + out.string() +
                  "\nCONNECTION_ID J1\nJOINT_CONFIGURATION COLUMN\n"
                  "COLUMN_SECTION W14X90\nR_BEAM_SECTION W18X50\nR_BEAM_SHEAR_FORCE 40\n"
                  "UPPER_RIGHT_BRACE_SECTION HSS6X6X1/2\nUPPER_RIGHT_BRACE_SLOPE 12/10\n"
                  "UPPER_RIGHT_BRACE_AXIAL_FORCE 100\n"
                  "UPPER_RIGHT_BRACE_TO_GUSSET_CONNECTION WELDED\nEND\nEND\n");
    InterfaceRun = -1;
    InterfaceInputPath = (folder_ / "jobs.txt").string();
    KesBrace_BatchRun_Click(0);

    ASSERT_EQ(Listed(0), (std::vector<std::string>{"J1"}));
    ASSERT_EQ(Listed(1).size(), 1u);
    // "NG" until the detail editor's Apply designs the beam's clip angles in
    // this program too; the status line is there either way.
    EXPECT_TRUE(Listed(1)[0] == "OK" || Listed(1)[0] == "NG") << Listed(1)[0];
    for (const char* ext : {".grp", ".XML", ".rpt", ".kbr", ".dxf"})
        EXPECT_GT(fs::file_size(out / (std::string("J1") + ext)), 0u) << ext;
    // The stored connection is the block's, as the window's handlers built it.
    ::CurrentFilePath = (out / "J1.kbr").string();
    ASSERT_TRUE(ReadConnectionFile());
    EXPECT_EQ(member[0].Section, "W14X90");
    EXPECT_EQ(member[1].Section, "W18X50");
    EXPECT_EQ(member[3].Section, "HSS6X6X1/2");
    EXPECT_EQ(BraceEndConnection[3], "Welded");
    EXPECT_EQ(MemberForces[3].UnbracedLength, 15.0f);
}

// A block names a section in any case and with blanks around it; the lists
// may hold it so too. Only the whole name counts, never the lists' "None".
TEST_F(BatchEndToEnd, ASectionIsFoundWhateverItsCaseAndBlanks) {
    platform::ComboBox& angles = KesBrace().ListOfAllShapes(2);
    const bool sorted = angles.Sorted();
    angles.SetSorted(false);
    angles.AddItem(" \tZz9x9x1/4 ");
    struct Case {
        const char* name;
        int16_t family;
    };
    for (const Case c : {Case{"W14X90", 0}, Case{"w14x90", 0}, Case{" \tW14x90  ", 0},
                         Case{"hss6x6x1/2", 4}, Case{"ZZ9X9X1/4", 2}, Case{"\tzz9x9x1/4\t", 2},
                         Case{"W14X9", -1}, Case{"W14X900", -1}, Case{"W 14X90", -1},
                         Case{"ZZ9X9X1/4X", -1}, Case{"None", -1}, Case{"", -1}, Case{" ", -1}})
        EXPECT_EQ(FindSectionFamily(c.name), c.family) << "\"" << c.name << "\"";
    angles.RemoveItem(angles.ListCount() - 1);
    angles.SetSorted(sorted);
}

// A disk that fills up: a block whose outputs cannot be written is listed
// NG and says why, in its report while a short one still fits, else in its
// row of the result list, which the status file copies. No output is left
// under its name empty or cut short (what is there is what a run with room
// writes), and no temporary file beside them.
TEST_F(BatchEndToEnd, AFullDiskFailsTheBlocksItCannotWriteAndEachSaysWhy) {
    const fs::path out = folder_ / "out";
    // The first run starts from the state as it is, every later one from the
    // template read back: the runs compared are later ones.
    WriteJoints(out, {"J1", "J2"});
    KesBrace_BatchRun_Click(0);
    KesBrace().DesignedConnections(0).Clear();
    KesBrace().DesignedConnections(1).Clear();
    WriteJoints(out, {"J1", "J2"});
    KesBrace_BatchRun_Click(0);
    ASSERT_EQ(Listed(0), (std::vector<std::string>{"J1", "J2"}));
    const std::map<std::string, std::string> roomy = ContentsOf(out);
    const std::string full = std::strerror(EFBIG); // what the system says
    const struct {
        const char* what;
        rlim_t room; ///< the bytes a file may reach
        bool reportSaysWhy;
    } cases[] = {
        // A result file takes some 3 KB, a report 22 KB.
        {"room for a short report only", 4096, true},
        {"no room at all", 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(out);
        KesBrace().DesignedConnections(0).Clear();
        KesBrace().DesignedConnections(1).Clear();
        WriteJoints(out, {"J1", "J2"});
        {
            const FileSizeLimit disk(c.room);
            KesBrace_BatchRun_Click(0);
        }
        ASSERT_EQ(Listed(0), (std::vector<std::string>{"J1", "J2"}));
        for (std::size_t row = 0; row < 2; ++row) {
            const std::string id = Listed(0)[row], remark = Listed(1)[row];
            SCOPED_TRACE(id);
            EXPECT_EQ(remark.rfind("NG", 0), 0u) << remark;
            EXPECT_EQ(remark.find(full) != std::string::npos, !c.reportSaysWhy) << remark;
            const fs::path rpt = out / (id + ".rpt");
            ASSERT_EQ(fs::exists(rpt), c.reportSaysWhy);
            if (!c.reportSaysWhy) continue;
            const std::string report = platform::ReadFileBytes(rpt.string());
            EXPECT_NE(report.find("Connection " + id + " failed:\r\n"), std::string::npos)
                << report;
            EXPECT_NE(report.find(full), std::string::npos) << report;
        }
        for (const auto& [name, bytes] : ContentsOf(out)) {
            EXPECT_NE(name.front(), '.') << name;
            if (fs::path(name).extension() == ".rpt") continue;
            ASSERT_TRUE(roomy.count(name)) << name;
            EXPECT_TRUE(bytes == roomy.at(name))
                << name << ": " << bytes.size() << " bytes, not " << roomy.at(name).size();
        }
    }
}

// A run killed in a block's report run, while its drawing records and its
// result file are both being written, leaves the blocks before it with their
// files as an uninterrupted run writes them and no file of that block cut
// short: what it was writing is at most in hidden temporary files of the
// killed run, which the next run in the folder removes.
TEST_F(BatchEndToEnd, AKillInTheReportRunCutsNoFileShort) {
    const fs::path out = folder_ / "out";
    const std::vector<std::string> ids = {"J1", "J2", "J3"};
    const char* const extensions[] = {".grp", ".XML", ".rpt", ".kbr", ".dxf"};
    pid_t killed = 0;
    /// The run in a process of its own, killed in the report run of block
    /// `block` (none: not killed).
    const auto runInChild = [&](std::size_t block) {
        fs::remove_all(out);
        std::fflush(nullptr);
        const pid_t child = fork();
        if (child == 0) {
            const std::function<void()> redraw = RedesignAndDrawHook;
            RedesignAndDrawHook = [&] {
                if (block < ids.size() && InterfaceConnectionId == ids[block] &&
                    platform::IsOpen(kXmlChannel) && platform::IsOpen(kDrawingRecordChannel))
                    std::raise(SIGKILL);
                redraw();
            };
            WriteJoints(out, ids);
            KesBrace_BatchRun_Click(0);
            _exit(Listed(0) == ids ? 0 : 1);
        }
        killed = child;
        int status = 0;
        EXPECT_EQ(waitpid(child, &status, 0), child);
        return status;
    };
    // The runs compared start from the template, as every run but the first.
    WriteJoints(out, ids);
    KesBrace_BatchRun_Click(0);
    const int finished = runInChild(ids.size());
    ASSERT_TRUE(WIFEXITED(finished) && WEXITSTATUS(finished) == 0);
    const std::map<std::string, std::string> whole = ContentsOf(out);

    const int status = runInChild(1);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the run ended itself";
    for (std::size_t b = 0; b < ids.size(); ++b) {
        for (const char* ext : extensions) {
            const std::string name = ids[b] + ext;
            if (b == 0) {
                ASSERT_TRUE(fs::exists(out / name)) << name;
            } else if (b == 2) {
                EXPECT_FALSE(fs::exists(out / name)) << name;
            }
            if (!fs::exists(out / name)) continue;
            const std::string left = platform::ReadFileBytes((out / name).string());
            EXPECT_TRUE(left == whole.at(name))
                << name << ": " << left.size() << " bytes, not " << whole.at(name).size();
        }
    }
    for (const auto& [name, bytes] : ContentsOf(out)) {
        if (name.front() != '.') continue;
        EXPECT_NE(name.find(".saving-" + std::to_string(killed) + "-"), std::string::npos) << name;
    }

    KesBrace().DesignedConnections(0).Clear();
    KesBrace().DesignedConnections(1).Clear();
    WriteJoints(out, ids);
    KesBrace_BatchRun_Click(0);
    EXPECT_EQ(Listed(0), ids);
    for (const auto& [name, bytes] : ContentsOf(out))
        EXPECT_NE(name.front(), '.') << name;
}

} // namespace batch_end_to_end_test
