// The batch run as the program runs it from its "Batch" command: the blocks
// of a keyword file (or one XML connection) designed without a question, the
// five outputs of each in the working folder, the status list and the
// status file, and every block starting from the state before the run.
#include "exchange/assign_data.h"
#include "exchange/batch_run.h"
#include "exchange/install.h"
#include "exchange/xml_reader.h"

#include "tests/exchange/started_program.h"
#include "tests/kernel/report_golden.h"
#include "tests/kernel/xml_well_formed.h"

#include "platform/prompts/scripted.h"
#include "tests/platform/files/full_disk.h"
#include "tests/platform/files/output_links.h"
#include "tests/platform/files/read_only_folder.h"

#include "graphics/draw.h"
#include "graphics/graphics_globals.h"
#include "graphics/primitives.h"
#include "kernel/globals.h"
#include "kernel/report.h"
#include "kernel/xml_lines.h"
#include "model/connection_file.h"
#include "model/connection_reader.h"
#include "model/session_files.h"
#include "model/shut_down.h"
#include "records/batch_running.h"
#include "records/batch_state.h"
#include "records/connection_globals.h"
#include "ui/main/redraw_install.h"
#include "ui/main/startup.h"

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

using ListedRow = std::pair<std::string, std::string>;

class BatchRunTest : public StartedProgramTest {
  protected:
    void SetUp() override {
        StartedProgramTest::SetUp();
        out_ = folder_ / "jobs" / "out" / "deep";
        realDesign_ = DesignHook;
    }
    void StartAgain() {
        StartedProgramTest::StartAgain();
        realDesign_ = DesignHook;
    }
    void TearDown() override {
        platform::Headless().onDoEvents = nullptr;
        StartedProgramTest::TearDown();
    }

    /// The fixture `name` with @OUT@ and @OTHER@ made the test's folders,
    /// written beside the test as the batch input.
    std::string Input(const std::string& name) {
        std::string text =
            platform::ReadFileBytes(std::string(KESTRUM_TEST_SOURCE_DIR) + "/batch/" + name);
        Replace(text, "@OUT@", out_.string());
        Replace(text, "@OTHER@", (folder_ / "other").string());
        return Write("jobs.txt", text);
    }
    std::string Write(const std::string& name, const std::string& text) {
        fs::create_directories(folder_ / "jobs");
        const std::string path = (folder_ / "jobs" / name).string();
        WriteText(path, text);
        return path;
    }
    static void Replace(std::string& text, const std::string& from, const std::string& to) {
        for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from))
            text.replace(at, from.size(), to);
    }

    /// The program's "Batch" command over `path`, asking nobody.
    void Run(const std::string& path) {
        BatchMode = -1;
        CommandFile = path;
        platform::Silent().Clear();
        platform::InstallPrompts(&platform::Silent());
        KestrumWin_BatchRun_Click(0);
        platform::InstallPrompts(&prompts_);
    }

    /// The result lists' rows.
    static std::vector<ListedRow> Listed() {
        std::vector<ListedRow> rows;
        platform::ListBox& ids = KestrumWin().DesignedConnections(0);
        platform::ListBox& remarks = KestrumWin().DesignedConnections(1);
        for (int16_t i = 0; i < ids.ListCount(); ++i)
            rows.emplace_back(ids.List(i), i < remarks.ListCount() ? remarks.List(i) : "?");
        return rows;
    }

    std::string Out(const std::string& name) const { return (out_ / name).string(); }

    /// Runs `before` ahead of the first design of each block, with the id
    /// the block is being designed under.
    void BeforeEachBlock(std::function<void(const std::string&)> before) {
        DesignHook = [this, before] {
            if (BatchJobName != lastDesigned_) {
                lastDesigned_ = BatchJobName;
                before(BatchJobName);
            }
            realDesign_();
        };
    }

    fs::path out_;
    std::function<void()> realDesign_;
    std::string lastDesigned_;
};

MemberData BatchMember(const std::string& name) {
    MemberData m;
    m.Name = name;
    return m;
}

/// The element name of every line of an XML text, in order.
std::vector<std::string> ElementNames(const std::string& xml) {
    std::vector<std::string> names;
    for (std::size_t lt = xml.find('<'); lt != std::string::npos; lt = xml.find('<', lt + 1))
        names.push_back(xml.substr(lt + 1, xml.find_first_of(" >", lt + 1) - lt - 1));
    return names;
}

std::vector<std::string> FilesOf(const fs::path& folder) {
    std::vector<std::string> names;
    if (!fs::is_directory(folder)) return names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

/// Four joints of four types, the first naming `folder` as the working
/// folder; the girder (K2) follows a column flange and comes before a
/// moment to a column web.
std::string FourJoints(const fs::path& folder) {
    return "CONNECTION_ID K1\r\nWORKING_DIRECTORY " + folder.string() +
           "\r\nJOINTTYPE FLANGE\r\nCOLUMN W14X90\r\nRBEAM W18X50\r\nRBEAMV 40\r\n"
           "RSHEARCON CLIP ANGLES, BEAMSIDEBOLTED, SUPPORTSIDEBOLTED\r\nEND\r\n"
           "CONNECTION_ID K2\r\nJOINTTYPE GIRDER\r\nGIRDER W24X76\r\n"
           "RBEAM W16X26\r\nRBEAMV 20\r\nRSHEARCON SINGLE PLATE\r\nEND\r\n"
           "CONNECTION_ID K3\r\nJOINTTYPE WEB\r\nCOLUMN W14X90\r\n"
           "RBEAM W18X50\r\nRBEAMV 30\r\nRBEAMM 1, 100\r\n"
           "RMOMENTCON FLANGE PLATES\r\nRSHEARCON SINGLE PLATE\r\nEND\r\n"
           "CONNECTION_ID K4\r\nJOINTTYPE FLANGE\r\nCOLUMN W14X90\r\n"
           "RBEAM W18X50\r\nRBEAMV 40\r\nRSHEARCON SINGLE PLATE\r\nEND\r\nEND\r\n";
}

/// Every file of `folder` by name, with its bytes.
std::map<std::string, std::string> ContentsOf(const fs::path& folder) {
    std::map<std::string, std::string> contents;
    for (const std::string& name : FilesOf(folder))
        contents[name] = kestrum_test::ReadBytes((folder / name).string());
    return contents;
}

TEST_F(BatchRunTest, ThreeJointsLeaveFiveFilesEachAndTheirStatus) {
    int pauses = 0;
    platform::Headless().onDoEvents = [&pauses] {
        if (PauseBatch == 0) return;
        ++pauses;
        KestrumWin_NextConnection_Click();
    };
    std::string c3Combination = "?";
    BeforeEachBlock([&](const std::string& id) {
        if (id == "C3") c3Combination = LoadCombinations[0].RightLabel;
    });
    Run(Input("three_joints.txt"));

    EXPECT_EQ(Listed(), (std::vector<ListedRow>{{"C1", "OK"}, {"C2", "OK"}, {"C3", "OK"}}));
    EXPECT_EQ(KestrumWin().Caption(), ProgramTitle);
    EXPECT_TRUE(KestrumWin().ListOfDesignedConnections.Visible());
    // Every folder of the first block's path made; the second block's
    // folder is not used.
    EXPECT_FALSE(fs::exists(folder_ / "other"));
    std::vector<std::string> expected;
    for (const char* id : {"C1", "C2", "C3"})
        for (const char* ext : {".XML", ".dxf", ".grp", ".ksm", ".rpt"})
            expected.push_back(std::string(id) + ext);
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(FilesOf(out_), expected);
    // SHORT paused once, "Next" ended it, and the panel zone was not chosen.
    EXPECT_EQ(pauses, 1);
    EXPECT_EQ(PauseBatch, 0);
    EXPECT_EQ(c3Combination, "");

    // The result file of the first joint has the element lines of the report
    // run's own file for a column flange on clip angles; its sizes are the
    // block's design.
    EXPECT_EQ(ElementNames(kestrum_test::ReadBytes(Out("C1.XML"))),
              ElementNames(kestrum_test::ReadBytes(
                  kestrum_test::GoldenPath("clip_angles_column_flange_lrfd_us.xml"))));
    for (const char* id : {"C1", "C2", "C3"})
        EXPECT_TRUE(XmlWellFormed(Out(std::string(id) + ".XML")));
    // The last report is the viewer's report file.
    EXPECT_EQ(kestrum_test::ReadBytes(Out("C3.rpt")), kestrum_test::ReadBytes(ReportFilePath()));
    EXPECT_NE(kestrum_test::ReadBytes(Out("C1.rpt")).find("W18X50"), std::string::npos);
    // The drawing records hold the drawing.
    EXPECT_NE(kestrum_test::ReadBytes(Out("C2.grp")).find("LINE"), std::string::npos);
    // Each connection file is its own block's joint, written once by its
    // block (a later block of another joint type saves nothing over it), and
    // reads back to the same size with no name of before in it. (Saved again,
    // a few derived values differ: drawing values of the reader's own redraw
    // and a beam's web depth the section tables give: left to the reader.)
    struct Joint {
        const char* id;
        int16_t code;
        const char* support;
        const char* beam;
    };
    for (const Joint& j : {Joint{"C1", kBeamToColumnFlange, "W14X90", "W18X50"},
                           Joint{"C2", kBeamToGirder, "W24X76", "W16X26"},
                           Joint{"C3", kBeamToColumnWeb, "W14X90", "W18X50"}}) {
        CurrentFilePath = Out(std::string(j.id) + ".ksm");
        ASSERT_TRUE(KestrumWin_ReadFile()) << j.id;
        EXPECT_EQ(ConnectionTypeCode, j.code) << j.id;
        EXPECT_EQ(j.code == kBeamToGirder ? Girder.Name : Column.Name, j.support) << j.id;
        EXPECT_EQ(RBeam.Name, j.beam) << j.id;
        const std::string written = kestrum_test::ReadBytes(CurrentFilePath);
        const std::string again = ConnectionFileBytes();
        EXPECT_EQ(again.size(), written.size()) << j.id;
        EXPECT_EQ(written.find("Newconn.ksm"), std::string::npos) << j.id;
    }
    // A DXF reader opens each drawing without an error.
    const std::string python =
        platform::FileExists("/usr/bin/python3") ? "/usr/bin/python3" : "python3";
    for (const char* id : {"C1", "C2", "C3"}) {
        const std::string report = (folder_ / "dxf.txt").string();
        const std::string command = python +
                                    " \"" KESTRUM_TEST_SOURCE_DIR "/../graphics/dxf_check.py\" \"" +
                                    Out(std::string(id) + ".dxf") + "\" > \"" + report + "\"";
        ASSERT_EQ(std::system(command.c_str()), 0) << id;
        std::ifstream in(report);
        std::string first;
        std::getline(in, first);
        EXPECT_EQ(first, "audit 0 0") << id;
    }
    // The shut-down writes the list into the working folder.
    ExitKestrum_Click1();
    EXPECT_EQ(kestrum_test::ReadBytes(Out("ConnectionStatus.txt")),
              "\"C1\",\"OK\"\r\n\"C2\",\"OK\"\r\n\"C3\",\"OK\"\r\n");
}

// A run killed between two blocks, or while a block writes its files,
// leaves each connection designed before it with its five files whole, as
// an uninterrupted run writes them, and none of a connection not reached.
// The connection being written has no file under its names cut short, even
// when the kill comes in its drawing, while its drawing records and its
// result file are both being written: what it left half written is at most
// in hidden temporary files, which the next run in the folder removes.
TEST_F(BatchRunTest, AKilledRunLeavesTheConnectionsBeforeItWhole) {
    const fs::path run = folder_ / "run";
    const std::string input = Write("kill.txt", FourJoints(run));
    const std::vector<std::string> ids = {"K1", "K2", "K3", "K4"};
    const char* const extensions[] = {".XML", ".dxf", ".grp", ".ksm", ".rpt"};
    pid_t killed = 0;
    /// The run in a process of its own, from the state of now, killed
    /// before design call `design` of block `block` (none: not killed), or
    /// with `design` 0 in the block's drawing of its report run.
    const auto runInChild = [&](std::size_t block, int design) {
        fs::remove_all(run);
        std::fflush(nullptr);
        const pid_t child = fork();
        if (child == 0) {
            std::string id;
            int calls = 0;
            const auto killing = [&] { return block < ids.size() && BatchJobName == ids[block]; };
            DesignHook = [&] {
                if (BatchJobName != id) {
                    id = BatchJobName;
                    calls = 0;
                }
                if (killing() && ++calls == design) std::raise(SIGKILL);
                realDesign_();
            };
            // A step of every drawing, here drawing nothing in every run.
            RegisterDrawer("DrawStiffAndDoubl", [&](int16_t, const std::string&) {
                if (killing() && design == 0 && platform::IsOpen(kDrawingRecordChannel) &&
                    platform::IsOpen(kXmlChannel))
                    std::raise(SIGKILL);
            });
            Run(input);
            const bool allOk =
                Listed() ==
                std::vector<ListedRow>{{"K1", "OK"}, {"K2", "OK"}, {"K3", "OK"}, {"K4", "OK"}};
            _exit(allOk ? 0 : 1);
        }
        killed = child;
        int status = 0;
        EXPECT_EQ(waitpid(child, &status, 0), child);
        return status;
    };
    const fs::path whole = folder_ / "whole";
    const int finished = runInChild(ids.size(), 0);
    ASSERT_TRUE(WIFEXITED(finished) && WEXITSTATUS(finished) == 0);
    fs::rename(run, whole);

    struct Case {
        const char* what;
        std::size_t block; ///< the block (from 0) the kill comes in
        int design;        ///< its design call the kill comes before (1: the block's first)
    };
    const Case cases[] = {
        {"before the first block", 0, 1},          {"between the second block and the third", 2, 1},
        {"in the third block's report run", 2, 2}, {"between the third block and the last", 3, 1},
        {"in the third block's drawing", 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int status = runInChild(c.block, c.design);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the run ended itself";
        for (std::size_t b = 0; b < ids.size(); ++b) {
            for (const char* ext : extensions) {
                const std::string name = ids[b] + ext;
                if (b < c.block) {
                    ASSERT_TRUE(fs::exists(run / name)) << name;
                }
                if (b > c.block || (b == c.block && c.design == 1)) {
                    EXPECT_FALSE(fs::exists(run / name)) << name;
                } else if (fs::exists(run / name)) {
                    const std::string left = kestrum_test::ReadBytes((run / name).string());
                    const std::string written = kestrum_test::ReadBytes((whole / name).string());
                    EXPECT_TRUE(left == written)
                        << name << ": " << left.size() << " bytes, not " << written.size();
                }
            }
        }
        // Beside them, at most what the killed run was writing, in hidden
        // temporary files of its own.
        for (const std::string& name : FilesOf(run)) {
            if (name.front() != '.') continue;
            EXPECT_NE(name.find(".saving-" + std::to_string(killed) + "-"), std::string::npos)
                << name;
            EXPECT_EQ(name.substr(1, 2), ids[c.block]) << name;
        }
    }
    // The next run clears what the last kill left and writes every file.
    Run(input);
    EXPECT_EQ(Listed(),
              (std::vector<ListedRow>{{"K1", "OK"}, {"K2", "OK"}, {"K3", "OK"}, {"K4", "OK"}}));
    for (const std::string& name : FilesOf(run))
        EXPECT_NE(name.front(), '.') << name;
}

// Each block starts a new connection, and each new connection a clean
// snapshot for the change test; none runs between blocks, so the run writes
// only the last, once, when it ends.
TEST_F(BatchRunTest, TheCleanSnapshotIsWrittenOnceWhenTheRunEnds) {
    const std::string clean = SessionFilePath("Temp1.");
    platform::KillIfExists(clean);
    std::vector<bool> there;
    BeforeEachBlock([&](const std::string&) { there.push_back(fs::exists(clean)); });
    Run(Input("three_joints.txt"));
    ASSERT_EQ(Listed(), (std::vector<ListedRow>{{"C1", "OK"}, {"C2", "OK"}, {"C3", "OK"}}));
    EXPECT_EQ(there, (std::vector<bool>{false, false, false}));
    ASSERT_TRUE(fs::exists(clean));
    // The last one taken: a new connection's, without the blocks' sections.
    const std::string written = kestrum_test::ReadBytes(clean);
    EXPECT_FALSE(written.empty());
    EXPECT_EQ(written.find("W14X90"), std::string::npos);
}

TEST_F(BatchRunTest, EveryBlockStartsFromTheStateBeforeTheRun) {
    struct AtStart {
        std::string leftBeam;
        bool pointsZero;
        bool calloutsZero;
    };
    std::vector<AtStart> starts;
    BeforeEachBlock([&starts](const std::string&) {
        bool points = true, callouts = true;
        for (float x : PointX)
            points = points && x == 0;
        for (int16_t placed : CalloutPlaced)
            callouts = callouts && placed == 0;
        for (const AnnotationRow& row : CalloutX)
            for (float x : row)
                callouts = callouts && x == 0;
        starts.push_back({LBeam.Name, points, callouts});
    });
    Run(Input("left_then_none.txt"));
    ASSERT_EQ(starts.size(), 2u);
    EXPECT_EQ(starts[0].leftBeam, "W18X50");
    EXPECT_FALSE(HasSection(BatchMember(starts[1].leftBeam)))
        << "the left beam of block 1 is gone: " << starts[1].leftBeam;
    EXPECT_TRUE(starts[1].pointsZero);
    EXPECT_TRUE(starts[1].calloutsZero);
    EXPECT_EQ(FilesOf(out_).size(), 10u);
    EXPECT_TRUE(fs::exists(exchange::BatchSnapshotPath()))
        << "the snapshot in the user folder, spelled as it is read";

    // Check mode keeps what the block before left.
    starts.clear();
    lastDesigned_.clear();
    DesignMode = "Check";
    Run(Input("left_then_none.txt"));
    ASSERT_EQ(starts.size(), 2u);
    EXPECT_EQ(starts[1].leftBeam, "W18X50");
}

// A run designs each block as the program's first run does, whatever ran
// before it in the program: neither what a block's design leaves (a moment
// to a column web forces the single plate's stiffeners, which decided a
// later girder beam's cope) nor the restore between runs reaches a later
// block or run. The program's first run here is a fresh program's.
TEST_F(BatchRunTest, ALaterRunWritesWhatTheFirstWrote) {
    const fs::path run = folder_ / "run";
    const std::string input = Write("four.txt", FourJoints(run));
    const std::vector<ListedRow> allOk = {{"K1", "OK"}, {"K2", "OK"}, {"K3", "OK"}, {"K4", "OK"}};
    Run(input);
    ASSERT_EQ(Listed(), allOk);
    const std::map<std::string, std::string> first = ContentsOf(run);
    ASSERT_EQ(first.size(), 4u * 5u);
    // The girder beam meets the girder's top flange: it is coped.
    ASSERT_NE(first.at("K2.rpt").find("Coped Beam Web Strength"), std::string::npos);
    for (int again = 1; again <= 2; ++again) {
        SCOPED_TRACE("run " + std::to_string(again + 1));
        fs::remove_all(run);
        Run(input);
        EXPECT_EQ(Listed(), allOk);
        const std::map<std::string, std::string> later = ContentsOf(run);
        for (const auto& [name, bytes] : first) {
            ASSERT_TRUE(later.count(name)) << name;
            EXPECT_TRUE(later.at(name) == bytes)
                << name << ": " << later.at(name).size() << " bytes, not " << bytes.size();
        }
        EXPECT_EQ(later.size(), first.size());
    }
    // The girder is designed as it was after the column flange, also alone
    // (the first block of its run) and right after the moment to the web in
    // the same run.
    const std::string workIn = "CONNECTION_ID W0\r\nWORKING_DIRECTORY " + run.string() + "\r\n";
    const std::string girder = "JOINTTYPE GIRDER\r\nGIRDER W24X76\r\nRBEAM W16X26\r\n"
                               "RBEAMV 20\r\nRSHEARCON SINGLE PLATE\r\nEND\r\n";
    const std::string webMoment = "JOINTTYPE WEB\r\nCOLUMN W14X90\r\nRBEAM W18X50\r\n"
                                  "RBEAMV 30\r\nRBEAMM 1, 100\r\nRMOMENTCON FLANGE PLATES\r\n"
                                  "RSHEARCON SINGLE PLATE\r\nEND\r\n";
    struct Order {
        const char* what;
        std::string input;
        std::vector<ListedRow> listed;
    };
    const Order orders[] = {
        {"alone",
         "CONNECTION_ID K2\r\nWORKING_DIRECTORY " + run.string() + "\r\n" + girder + "END\r\n",
         {{"K2", "OK"}}},
        {"after the moment to the web",
         workIn + webMoment + "CONNECTION_ID K2\r\n" + girder + "END\r\n",
         {{"W0", "OK"}, {"K2", "OK"}}},
    };
    for (const Order& o : orders) {
        SCOPED_TRACE(o.what);
        fs::remove_all(run);
        Run(Write("girder.txt", o.input));
        ASSERT_EQ(Listed(), o.listed);
        for (const char* ext : {".XML", ".dxf", ".grp", ".ksm", ".rpt"}) {
            const std::string name = std::string("K2") + ext;
            EXPECT_TRUE(kestrum_test::ReadBytes((run / name).string()) == first.at(name)) << name;
        }
    }
}

// An XML run ends with its connection checked as read, in Check mode. A
// keyword run after it designs each block as a fresh program's first run
// does, in its mode and from the state before the program's first batch,
// also when that batch was the XML run.
TEST_F(BatchRunTest, AKeywordRunAfterAnXmlRunWritesWhatAFreshProgramsWrote) {
    const fs::path run = folder_ / "run";
    const std::string input = Write("four.txt", FourJoints(run));
    const std::vector<ListedRow> allOk = {{"K1", "OK"}, {"K2", "OK"}, {"K3", "OK"}, {"K4", "OK"}};
    Run(input);
    ASSERT_EQ(Listed(), allOk);
    const std::string mode = DesignMode;
    const std::map<std::string, std::string> fresh = ContentsOf(run);
    ASSERT_EQ(fresh.size(), 4u * 5u);
    // The XML connection is of the first block's joint type: another type
    // chosen starts a new connection, in Design mode, and would hide the
    // mode the XML run left.
    const std::string xml = (folder_ / "K1.XML").string();
    fs::copy_file(run / "K1.XML", xml);
    struct Before {
        const char* what;
        bool freshProgram;
    };
    for (const Before& b :
         {Before{"after a keyword run", false}, Before{"as the program's first batch", true}}) {
        SCOPED_TRACE(b.what);
        if (b.freshProgram) StartAgain();
        // The XML run writes in the folder the file names; it makes none.
        fs::remove_all(run);
        fs::create_directories(run);
        KestrumWin().DesignedConnections(0).Clear();
        KestrumWin().DesignedConnections(1).Clear();
        Run(xml);
        ASSERT_EQ(Listed(), (std::vector<ListedRow>{{"K1", "OK"}})) << exchange::XmlReadMessage;
        ASSERT_EQ(DesignMode, "Check");
        fs::remove_all(run);
        Run(input);
        EXPECT_EQ(Listed(), allOk);
        EXPECT_EQ(DesignMode, mode);
        const std::map<std::string, std::string> later = ContentsOf(run);
        for (const auto& [name, bytes] : fresh) {
            ASSERT_TRUE(later.count(name)) << name;
            EXPECT_TRUE(later.at(name) == bytes)
                << name << ": " << later.at(name).size() << " bytes, not " << bytes.size();
        }
        EXPECT_EQ(later.size(), fresh.size());
    }
}

TEST_F(BatchRunTest, ALaterRunLeavesTheConnectionFilesOfTheRunBeforeAsTheyWere) {
    // Run 1 ends on its last block's file; run 2 starts with another joint
    // type, whose choice leaves the connection of before.
    const std::string a = (folder_ / "a").string(), b = (folder_ / "b").string();
    Run(Write("one.txt", "CONNECTION_ID J1\r\nWORKING_DIRECTORY " + a +
                             "\r\nJOINTTYPE FLANGE\r\nCOLUMN W14X90\r\nRBEAM W18X50\r\n"
                             "RBEAMV 40\r\nRSHEARCON SINGLE PLATE\r\nEND\r\nEND\r\n"));
    ASSERT_EQ(Listed(), (std::vector<ListedRow>{{"J1", "OK"}}));
    const std::string first = kestrum_test::ReadBytes(a + "/J1.ksm");
    ASSERT_NE(first.find("W18X50"), std::string::npos);
    for (const char* joint : {"GIRDER", "FLANGE"}) {
        SCOPED_TRACE(joint);
        KestrumWin().DesignedConnections(0).Clear();
        KestrumWin().DesignedConnections(1).Clear();
        Run(Write("two.txt", "CONNECTION_ID J2\r\nWORKING_DIRECTORY " + b + "\r\nJOINTTYPE " +
                                 joint +
                                 "\r\nGIRDER W24X76\r\nCOLUMN W14X90\r\nRBEAM W16X26\r\n"
                                 "RBEAMV 20\r\nRSHEARCON SINGLE PLATE\r\nEND\r\nEND\r\n"));
        EXPECT_EQ(Listed(), (std::vector<ListedRow>{{"J2", "OK"}}));
        EXPECT_EQ(kestrum_test::ReadBytes(a + "/J1.ksm"), first);
        for (const std::string& m : platform::Silent().Messages())
            EXPECT_EQ(m.find("Save"), std::string::npos) << m;
    }
    EXPECT_EQ(BatchRunning, 0) << "the question is the user's again after the run";
}

TEST_F(BatchRunTest, AFailedBlockIsListedNotGoodAndTheNextStartsClean) {
    struct Case {
        const char* what;
        std::function<void()> firstBlock;
        std::string told; // what the report says after its lines
    };
    const std::vector<Case> cases = {
        {"an NG line in the report", [] { NGCount = ReportOn ? 1 : NGCount; }, ""},
        {"a designer that throws", [] { throw std::runtime_error("designer failed"); },
         "designer failed\r\n"},
    };
    for (const Case& c : cases) {
        KestrumWin().DesignedConnections(0).Clear();
        KestrumWin().DesignedConnections(1).Clear();
        DesignHook = [this, &c] {
            if (BatchJobName == "L1") {
                c.firstBlock();
                if (NGCount == 0) return;
            }
            realDesign_();
        };
        Run(Input("left_then_none.txt"));
        EXPECT_EQ(Listed(), (std::vector<ListedRow>{{"L1", " (NG)"}, {"L2", "OK"}})) << c.what;
        // The report says why: its NG line, or after it the error that
        // stopped the design.
        const std::string report = platform::ReadFileBytes(Out("L1.rpt"));
        const bool told = !c.told.empty();
        EXPECT_EQ(report.find("Connection L1 failed:\r\n") != std::string::npos, told) << c.what;
        EXPECT_EQ(report.find("\r\nThe design stopped: " + c.told) != std::string::npos, told)
            << c.what << "\n"
            << report;
        EXPECT_EQ(BatchError, 0) << c.what;
        EXPECT_EQ(KestrumWin().DesignedConnections(1).ForeColor(),
                  KestrumWin().DesignedConnections(0).ForeColor())
            << c.what;
        EXPECT_NE(KestrumWin().DesignedConnections(1).ForeColor(), platform::QBColor(12))
            << "the red is put back";
    }
}

TEST_F(BatchRunTest, EndAloneDesignsNothingAndShowsTheEmptyList) {
    Run(Write("end.txt", "END\r\n"));
    EXPECT_TRUE(Listed().empty());
    EXPECT_TRUE(KestrumWin().ListOfDesignedConnections.Visible());
    EXPECT_EQ(KestrumWin().Caption(), ProgramTitle);
    EXPECT_EQ(FilesOf(folder_ / "jobs"), (std::vector<std::string>{"end.txt"}));
}

TEST_F(BatchRunTest, BadBlocksAreListedNotGoodAndNothingLeavesTheFolder) {
    // An earlier run's report of a failing id must not pass for this one's.
    fs::create_directories(out_);
    WriteText(Out("T1.rpt"), "BEAM TO COLUMN FLANGE CONNECTION (OK)\r\n");
    Run(Input("bad_blocks.txt"));
    EXPECT_EQ(Listed(), (std::vector<ListedRow>{{"../X", " (NG)"},
                                                {"A/B", " (NG)"},
                                                {"..", " (NG)"},
                                                {"", " (NG)"},
                                                {"T1", " (NG)"},
                                                {"S1", " (NG)"},
                                                {"D1", " (NG)"},
                                                {"G1", "OK"},
                                                {"CUT", " (NG)"}}));
    // Only the good block designed, and only into its folder; a failed block
    // whose id names a file of it has its report there saying why.
    EXPECT_EQ(FilesOf(out_),
              (std::vector<std::string>{"CUT.rpt", "D1.rpt", "G1.XML", "G1.dxf", "G1.grp", "G1.ksm",
                                        "G1.rpt", "S1.rpt", "T1.rpt"}));
    const struct {
        const char* id;
        const char* why;
    } failed[] = {
        {"T1", "Missing data: Joint type is incorrect or not specified!"},
        {"S1", "RHINGEDISTANCE 1.2.3 is not a valid value"},
        {"D1", "Column section is not in the database"},
        {"CUT", "The block has no END of its own or is longer than 1000 lines."},
    };
    for (const auto& f : failed)
        EXPECT_EQ(platform::ReadFileBytes(Out(std::string(f.id) + ".rpt")),
                  "Connection " + std::string(f.id) + " failed:\r\n" + f.why + "\r\n")
            << f.id;
    EXPECT_EQ(FilesOf(out_.parent_path()), (std::vector<std::string>{"deep"}));
}

TEST_F(BatchRunTest, ABlockPastAThousandLinesFailsAndTheRunGoesOn) {
    std::string text = "CONNECTION_ID LONG\r\nWORKING_DIRECTORY " + out_.string() + "\r\n";
    for (int i = 0; i < 1000; ++i)
        text += "NOTE" + std::to_string(i) + " X\r\n";
    text += "END\r\nCONNECTION_ID G1\r\nJOINTTYPE FLANGE\r\nCOLUMN W14X90\r\nRBEAM W18X50\r\n"
            "RBEAMV 40\r\nRSHEARCON SINGLE PLATE\r\nEND\r\nEND\r\n";
    Run(Write("long.txt", text));
    EXPECT_EQ(Listed(), (std::vector<ListedRow>{{"LONG", " (NG)"}, {"G1", "OK"}}));
    // The failed block wrote nothing under its id.
    EXPECT_FALSE(fs::exists(out_ / "LONG.ksm"));
}

TEST_F(BatchRunTest, AnOutputThatCannotBeWrittenFailsTheBlockAndTheOthersAreStillTried) {
    fs::create_directories(out_ / "G1.rpt"); // the report copy cannot take its name
    Run(Write("one.txt", "CONNECTION_ID G1\r\nWORKING_DIRECTORY " + out_.string() +
                             "\r\nJOINTTYPE FLANGE\r\nCOLUMN W14X90\r\nRBEAM W18X50\r\n"
                             "RBEAMV 40\r\nRSHEARCON SINGLE PLATE\r\nEND\r\nEND\r\n"));
    // The report cannot say why either: the list says it.
    EXPECT_EQ(Listed(), (std::vector<ListedRow>{
                            {"G1", " (NG) The report " + Out("G1.rpt") + " was not written."}}));
    for (const char* name : {"G1.XML", "G1.grp", "G1.ksm", "G1.dxf"})
        EXPECT_TRUE(fs::is_regular_file(out_ / name)) << name;
}

// A disk that fills up: a block whose outputs cannot be written fails and
// says why, in its report while a short one still fits, else in its row of
// the result list and in ConnectionStatus.txt. No output is left under its
// name empty or cut short (what is there is what a run with room writes),
// and no temporary file beside them.
TEST_F(BatchRunTest, AFullDiskFailsTheBlocksItCannotWriteAndEachSaysWhy) {
    // Blocks that name no connection: their reports are short, and NG for it.
    const std::string block = "JOINTTYPE FLANGE\r\nCOLUMN W14X90\r\nRBEAM W18X50\r\n"
                              "RBEAMV 40\r\nEND\r\n";
    const std::string input =
        Write("full.txt", "CONNECTION_ID F1\r\nWORKING_DIRECTORY " + out_.string() + "\r\n" +
                              block + "CONNECTION_ID F2\r\n" + block + "END\r\n");
    Run(input);
    ASSERT_EQ(Listed(), (std::vector<ListedRow>{{"F1", " (NG)"}, {"F2", " (NG)"}}));
    EXPECT_NE(kestrum_test::ReadBytes(Out("F1.rpt")).find("No Connection Designed (NG)"),
              std::string::npos);
    const std::map<std::string, std::string> roomy = ContentsOf(out_);
    const std::string full = std::strerror(EFBIG); // what the system says
    const struct {
        const char* what;
        rlim_t room; ///< the bytes a file may reach
        bool reportSaysWhy;
    } cases[] = {
        // A drawing record file takes some 4 KB, a connection file 35 KB.
        {"room for a short report only", 3000, true},
        {"no room at all", 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(out_);
        {
            const FileSizeLimit disk(c.room);
            Run(input);
        }
        const std::vector<ListedRow> rows = Listed();
        ASSERT_EQ(rows.size(), 2u);
        for (const auto& [id, remark] : rows) {
            SCOPED_TRACE(id);
            EXPECT_EQ(remark.rfind(" (NG)", 0), 0u) << remark;
            EXPECT_EQ(remark.find(full) != std::string::npos, !c.reportSaysWhy) << remark;
            const std::string rpt = Out(id + ".rpt");
            ASSERT_EQ(fs::exists(rpt), c.reportSaysWhy);
            if (!c.reportSaysWhy) continue;
            const std::string report = kestrum_test::ReadBytes(rpt);
            EXPECT_NE(report.find("\r\nConnection " + id + " failed:\r\n"), std::string::npos)
                << report;
            EXPECT_NE(report.find(Out(id + ".grp") + " was not written: " + full),
                      std::string::npos)
                << report;
        }
        for (const auto& [name, bytes] : ContentsOf(out_)) {
            EXPECT_NE(name.front(), '.') << name;
            if (fs::path(name).extension() == ".rpt") continue;
            ASSERT_TRUE(roomy.count(name)) << name;
            EXPECT_TRUE(bytes == roomy.at(name))
                << name << ": " << bytes.size() << " bytes, not " << roomy.at(name).size();
        }
    }
    // With room again, the shut-down writes the list and what it says.
    ExitKestrum_Click1();
    const std::string status = kestrum_test::ReadBytes(Out("ConnectionStatus.txt"));
    EXPECT_EQ(status.rfind("\"F1\",\" (NG) ", 0), 0u) << status;
    EXPECT_NE(status.find(Out("F2.grp") + " was not written: " + full), std::string::npos)
        << status;
}

TEST_F(BatchRunTest, OutputsNamedByLinksAreWrittenInTheFolderNotThroughThem) {
    const auto links = kestrum_test::LinkOutputs(out_, folder_ / "outside", {"G1", "G2"},
                                                 {".XML", ".dxf", ".grp", ".ksm", ".rpt"});
    const std::string block = "JOINTTYPE FLANGE\r\nCOLUMN W14X90\r\nRBEAM W18X50\r\n"
                              "RBEAMV 40\r\nRSHEARCON SINGLE PLATE\r\nEND\r\n";
    Run(Write("links.txt", "CONNECTION_ID G1\r\nWORKING_DIRECTORY " + out_.string() + "\r\n" +
                               block + "CONNECTION_ID G2\r\n" + block + "END\r\n"));
    EXPECT_EQ(Listed(), (std::vector<ListedRow>{{"G1", "OK"}, {"G2", "OK"}}));
    EXPECT_EQ(kestrum_test::LinkFaults(links), std::vector<std::string>{});
}

TEST_F(BatchRunTest, AnInstalledDataFolderTheUserCannotWriteStillDesigns) {
    // A copy of the tables the build made, which this thread cannot write,
    // root or not, as an installed program's folder is for its users.
    const fs::path installed = folder_ / "installed";
    fs::copy(platform::DataFolder(), installed, fs::copy_options::recursive);
    ::setenv("KESTRUM_DATA", installed.c_str(), 1);
    {
        const kestrum_test::ReadOnlyFolder readOnly(installed);
        ASSERT_TRUE(readOnly.WritesFail("ShpNew.dat"));
        StartAgain();
        EXPECT_TRUE(prompts_.Messages().empty());
        Run(Write("one.txt", "CONNECTION_ID G1\r\nWORKING_DIRECTORY " + out_.string() +
                                 "\r\nJOINTTYPE FLANGE\r\nCOLUMN W14X90\r\nRBEAM W18X50\r\n"
                                 "RBEAMV 40\r\nRSHEARCON SINGLE PLATE\r\nEND\r\nEND\r\n"));
    }
    ::unsetenv("KESTRUM_DATA");
    EXPECT_EQ(Listed(), (std::vector<ListedRow>{{"G1", "OK"}}));
    EXPECT_NE(kestrum_test::ReadBytes(Out("G1.rpt")).find("W18X50"), std::string::npos);
    // Nothing was made or changed in the data folder.
    EXPECT_EQ(FilesOf(installed), FilesOf(platform::DataFolder()));
}

TEST_F(BatchRunTest, TheWorkingFolderIsTheInputsUnlessNamedAndMustBeMade) {
    const std::string block = "JOINTTYPE FLANGE\r\nCOLUMN W14X90\r\nRBEAM W18X50\r\n"
                              "RBEAMV 40\r\nRSHEARCON SINGLE PLATE\r\nEND\r\n";
    // No WORKINGDIRECTORY: beside the input, never the root.
    Run(Write("here.txt", "CONNECTION_ID H1\r\n" + block + "END\r\n"));
    EXPECT_EQ(Listed(), (std::vector<ListedRow>{{"H1", "OK"}}));
    EXPECT_TRUE(fs::exists(folder_ / "jobs" / "H1.ksm"));
    EXPECT_EQ(WorkingDirectory, (folder_ / "jobs").string() + "/");
    // A folder under a file cannot be made: every block fails saying why,
    // and the status of the run goes beside the input.
    KestrumWin().DesignedConnections(0).Clear();
    KestrumWin().DesignedConnections(1).Clear();
    BatchBlockCount = 0;
    prompts_.Clear();
    const std::string file = Write("plain", "x");
    Run(Write("under.txt", "CONNECTION_ID U1\r\nWORKING_DIRECTORY " + file + "\\sub\r\n" + block +
                               "CONNECTION_ID U2\r\n" + block + "END\r\n"));
    const std::string why =
        " (NG) The working folder " + file + "/sub/ cannot be made: Not a directory.";
    EXPECT_EQ(Listed(), (std::vector<ListedRow>{{"U1", why}, {"U2", why}}));
    EXPECT_EQ(WorkingDirectory, (folder_ / "jobs").string() + "/");
    bool said = false;
    for (const std::string& m : platform::Silent().Messages())
        said = said || m.find("cannot be made") != std::string::npos;
    EXPECT_TRUE(said);
}

TEST_F(BatchRunTest, AnXmlInputIsListedOnceAndReadAgainInCheckMode) {
    struct Case {
        const char* what;
        const char* connections;
        const char* listed = "OK"; ///< a block that designs nothing is NG
    };
    // The result file a block writes is what the XML input reads: also for
    // a moment joint whose block names no shear connection, and for one
    // that names no connection and is listed NG for it.
    const std::vector<Case> cases = {
        {"a shear connection",
         "RBEAMV 40\r\nRSHEARCON CLIP ANGLES, BEAMSIDEBOLTED, SUPPORTSIDEBOLTED\r\n"},
        {"a moment connection and no shear keyword",
         "RBEAMV 30\r\nRBEAMM 1, 100\r\nRMOMENTCON FLANGE PLATES\r\n"},
        {"no connection keyword at all", "RBEAMV 40\r\n", " (NG)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(out_);
        fs::remove_all(folder_ / "X1.XML");
        KestrumWin().DesignedConnections(0).Clear();
        KestrumWin().DesignedConnections(1).Clear();
        DesignMode = "Design";
        DesignHook = realDesign_;
        Run(Write("one.txt", "CONNECTION_ID X1\r\nWORKING_DIRECTORY " + out_.string() +
                                 "\r\nJOINTTYPE FLANGE\r\nCOLUMN W14X90\r\nRBEAM W18X50\r\n" +
                                 c.connections + "END\r\nEND\r\n"));
        ASSERT_EQ(Listed(), (std::vector<ListedRow>{{"X1", c.listed}}));
        const std::string input = (folder_ / "X1.XML").string();
        fs::copy_file(Out("X1.XML"), input);
        for (const auto& entry : fs::directory_iterator(out_))
            fs::remove(entry.path());
        KestrumWin().DesignedConnections(0).Clear();
        KestrumWin().DesignedConnections(1).Clear();
        int designs = 0;
        DesignHook = [this, &designs] {
            ++designs;
            realDesign_();
        };
        Run(input);
        EXPECT_EQ(Listed(), (std::vector<ListedRow>{{"X1", c.listed}}))
            << exchange::XmlReadMessage << "\n"
            << kestrum_test::ReadBytes(input);
        EXPECT_FALSE(fs::exists(Out("X1.XML"))) << "no result file for an XML input";
        EXPECT_TRUE(fs::exists(Out("X1.ksm")));
        EXPECT_EQ(DesignMode, "Check");
        EXPECT_GE(designs, 3) << "the block's design, its report run and the Check run";
    }
}

// An XML input cut short is listed NG, and its report in the folder it names
// says why; the folder of an earlier run takes nothing.
TEST_F(BatchRunTest, AnXmlInputThatCannotBeReadSaysWhyInItsReport) {
    Run(Write("one.txt", "CONNECTION_ID X1\r\nWORKING_DIRECTORY " + out_.string() +
                             "\r\nJOINTTYPE FLANGE\r\nCOLUMN W14X90\r\nRBEAM W18X50\r\n"
                             "RBEAMV 40\r\nRSHEARCON SINGLE PLATE\r\nEND\r\nEND\r\n"));
    ASSERT_EQ(Listed(), (std::vector<ListedRow>{{"X1", "OK"}}));
    const std::string xml = kestrum_test::ReadBytes(Out("X1.XML"));
    const std::string input = (folder_ / "X1.XML").string();
    WriteText(input, xml.substr(0, xml.size() / 2));
    for (const auto& entry : fs::directory_iterator(out_))
        fs::remove(entry.path());
    const fs::path earlier = folder_ / "earlier";
    fs::create_directories(earlier);
    WorkingDirectory = earlier.string() + "/";
    KestrumWin().DesignedConnections(0).Clear();
    KestrumWin().DesignedConnections(1).Clear();
    Run(input);
    EXPECT_EQ(Listed(), (std::vector<ListedRow>{{"X1", " (NG)"}}));
    EXPECT_EQ(FilesOf(out_), std::vector<std::string>{"X1.rpt"});
    EXPECT_TRUE(FilesOf(earlier).empty());
    const std::string report = platform::ReadFileBytes(Out("X1.rpt"));
    EXPECT_EQ(report.rfind("Connection X1 failed:\r\nThe XML file " + input + " cannot be read", 0),
              0u)
        << report;
}

// An XML input naming a section the tables do not hold (a name of no table,
// or one whose character reference the reader leaves as written) is refused
// as a keyword block naming it is: listed NG, with only its report, which
// says which member's section.
TEST_F(BatchRunTest, AnXmlInputNamingASectionOfNoTableIsRefusedAsAKeywordBlockIs) {
    Run(Write("one.txt", "CONNECTION_ID X1\r\nWORKING_DIRECTORY " + out_.string() +
                             "\r\nJOINTTYPE FLANGE\r\nCOLUMN W14X90\r\nRBEAM W18X50\r\n"
                             "RBEAMV 40\r\nRSHEARCON CLIP ANGLES, BEAMSIDEBOLTED, "
                             "SUPPORTSIDEBOLTED\r\nEND\r\nEND\r\n"));
    ASSERT_EQ(Listed(), (std::vector<ListedRow>{{"X1", "OK"}}));
    const std::string xml = kestrum_test::ReadBytes(Out("X1.XML"));
    const auto renamed = [&](const std::string& from, const std::string& to) {
        std::string text = xml;
        for (std::size_t at = text.find(from); at != std::string::npos;
             at = text.find(from, at + to.size()))
            text.replace(at, from.size(), to);
        EXPECT_NE(text, xml) << from;
        return text;
    };
    const struct {
        const char* what;
        std::string xml;
        const char* member;
    } cases[] = {
        {"a beam of no table", renamed("\"W18X50\"", "\"W18X51\""), "RBeam"},
        {"a beam named through a character reference", renamed("\"W18X50\"", "\"W18&#0;X50\""),
         "RBeam"},
        {"a column of no table", renamed("\"W14X90\"", "\"W14X91\""), "Column"},
    };
    const std::string input = (folder_ / "X1.XML").string();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WriteText(input, c.xml);
        for (const auto& entry : fs::directory_iterator(out_))
            fs::remove(entry.path());
        KestrumWin().DesignedConnections(0).Clear();
        KestrumWin().DesignedConnections(1).Clear();
        Run(input);
        EXPECT_EQ(Listed(), (std::vector<ListedRow>{{"X1", " (NG)"}}));
        EXPECT_EQ(FilesOf(out_), std::vector<std::string>{"X1.rpt"});
        const std::string report = platform::ReadFileBytes(Out("X1.rpt"));
        EXPECT_NE(report.find("The XML file " + input + " cannot be read: " + c.member +
                              " section is not in the database"),
                  std::string::npos)
            << report;
    }
}

// Nobody need be at the screen: the reason is no box that waits, but each
// block's report, and the list.
TEST_F(BatchRunTest, WithoutTheMethodOrTheUnitsNoBlockIsDesignedAndEachReportSaysWhy) {
    struct Case {
        const char* spec;
        const char* units;
        const char* missing;
    };
    const std::vector<Case> cases = {
        {"", "", "SPECIFICATION (ASD or LRFD) and UNITS (US or Metric)"},
        {"LRFD", "", "UNITS (US or Metric)"},
        {"WSD", "US", "SPECIFICATION (ASD or LRFD)"},
    };
    const std::string block = "JOINTTYPE FLANGE\r\nCOLUMN W14X90\r\nRBEAM W18X50\r\n"
                              "RBEAMV 40\r\nRSHEARCON SINGLE PLATE\r\nEND\r\n";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.missing);
        fs::remove_all(out_);
        KestrumWin().DesignedConnections(0).Clear();
        KestrumWin().DesignedConnections(1).Clear();
        Spec = c.spec;
        Units = c.units;
        int designs = 0;
        DesignHook = [&designs] { ++designs; };
        BatchMode = -1;
        CommandFile =
            Write("bare.txt", "CONNECTION_ID B1\r\nWORKING_DIRECTORY " + out_.string() + "\r\n" +
                                  block + "CONNECTION_ID B2\r\n" + block + "END\r\n");
        platform::Silent().Clear();
        prompts_.Clear();
        KestrumWin_BatchRun_Click(0);
        EXPECT_EQ(Messages(), std::vector<std::string>{}) << "no box";
        EXPECT_EQ(Listed(), (std::vector<ListedRow>{{"B1", " (NG)"}, {"B2", " (NG)"}}));
        EXPECT_EQ(designs, 0);
        const std::string why =
            "The batch input names no " + std::string(c.missing) + ". No connection is designed.";
        EXPECT_EQ(platform::Silent().Messages(), std::vector<std::string>{why});
        EXPECT_EQ(FilesOf(out_), (std::vector<std::string>{"B1.rpt", "B2.rpt"}))
            << "no other output of a block";
        for (const char* id : {"B1", "B2"})
            EXPECT_EQ(platform::ReadFileBytes(Out(std::string(id) + ".rpt")),
                      "Connection " + std::string(id) + " failed:\r\n" + why + "\r\n")
                << id;
    }
    // The shut-down lists both in the status file of the folder.
    ExitKestrum_Click1();
    EXPECT_EQ(platform::ReadFileBytes(Out("ConnectionStatus.txt")),
              "\"B1\",\" (NG)\"\r\n\"B2\",\" (NG)\"\r\n");
}

TEST_F(BatchRunTest, ABeamsShearIsDesignedAtItsSizeWhateverItsSign) {
    for (const char* shear : {"60", "-60"}) {
        SCOPED_TRACE(shear);
        fs::remove_all(out_);
        Run(Write("shear.txt", "CONNECTION_ID V1\r\nWORKING_DIRECTORY " + out_.string() +
                                   "\r\nJOINTTYPE FLANGE\r\nCOLUMN W14X90\r\nRBEAM W18X50\r\n"
                                   "RBEAMV " +
                                   shear +
                                   "\r\nRSHEARCON CLIP ANGLES, BEAMSIDEBOLTED, "
                                   "SUPPORTSIDEBOLTED\r\nEND\r\nEND\r\n"));
        const std::string report = kestrum_test::ReadBytes(Out("V1.rpt"));
        EXPECT_NE(report.find("Shear: 60 kips"), std::string::npos) << report.substr(0, 600);
        EXPECT_EQ(report.find("Shear: 1 kips"), std::string::npos);
    }
}

TEST_F(BatchRunTest, EachColumnSpliceKindIsDesignedAndReportedAsItself) {
    struct Case {
        const char* keyword;
        const char* heading;
    };
    // Each kind after each other one: a block must not take the kind the
    // block before it designed.
    const std::vector<Case> cases = {
        {"FLANGE PLATES", "Column Splice with Flange Plates"},
        {"FLANGE AND WEB PLATES", "Column Splice with Flange And Web Plates"},
        {"FLANGE PLATES", "Column Splice with Flange Plates"},
        {"BUTT PLATE", "Column Splice with Butt Plate"},
        {"DIRECTLY WELDED", "Directly Welded Column Splice"},
        {"BUTT PLATE", "Column Splice with Butt Plate"},
        {"FLANGE AND WEB PLATES", "Column Splice with Flange And Web Plates"},
        {"DIRECTLY WELDED", "Directly Welded Column Splice"},
        {"FLANGE PLATES", "Column Splice with Flange Plates"},
    };
    std::string input = "WORKING_DIRECTORY " + out_.string() + "\r\n";
    for (std::size_t i = 0; i < cases.size(); ++i)
        input += "CONNECTION_ID K" + std::to_string(i) +
                 "\r\nJOINTTYPE COLUMN SPLICE\r\nTOPCOLUMN W14X90\r\nBOTTOMCOLUMN W14X90\r\n"
                 "COLUMNCOMPRESSION 300\r\nCOLUMNTENSION 50\r\nCOLUMNSPLICETYPE " +
                 cases[i].keyword + "\r\nEND\r\n";
    Run(Write("kinds.txt", input + "END\r\n"));
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].keyword);
        const std::string report = kestrum_test::ReadBytes(Out("K" + std::to_string(i) + ".rpt"));
        EXPECT_NE(report.find(cases[i].heading), std::string::npos) << report.substr(0, 400);
    }
}

// The fill of the main window after a block's keywords.
class AssignDataTest : public BatchRunTest {};

TEST_F(AssignDataTest, TheLoadRulesOfTheMainWindowHold) {
    struct Case {
        const char* what;
        const char* units;
        int16_t code;
        float rightV, rightM, leftV;
        const char* left;
        float expectRightV, expectRightM;
        const char* expectRightMomentType;
    };
    const std::vector<Case> cases = {
        {"US shear raised to 1 kip", "US", kBeamToColumnFlange, 0.5f, 12, 0, "None", 1, 12, ""},
        {"metric 0.5 kN stays", "Metric", kBeamToColumnFlange, 500, 1e6f, 0, "None", 500, 1e6f, ""},
        {"a lone girder beam carries no moment", "US", kBeamToGirder, 20, 1200, 0, "None", 20, 0,
         "None"},
        {"a girder's beams share the right moment", "US", kBeamToGirder, 20, 1200, 10, "W16X26", 20,
         1200, ""},
    };
    for (const Case& c : cases) {
        Units = c.units;
        ForceFactor = Units == "US" ? 1.0f : 1000.0f;
        ConnectionTypeCode = c.code;
        RBeam = BatchMember("W16X26");
        RBeam.V = c.rightV;
        RBeam.M = c.rightM;
        LBeam = BatchMember(c.left);
        LBeam.V = c.leftV;
        LBeam.M = 0;
        RMomentCode = -1;
        RMomentType = RBeam.MomentKind = "";
        exchange::AssignDataForInterface();
        EXPECT_EQ(RBeam.V, c.expectRightV) << c.what;
        EXPECT_EQ(RBeam.M, c.expectRightM) << c.what;
        EXPECT_EQ(RMomentType, c.expectRightMomentType) << c.what;
        if (c.code == kBeamToGirder && HasSection(LBeam)) EXPECT_EQ(LBeam.M, RBeam.M) << c.what;
        EXPECT_EQ(RightSideToDesign, -1);
        EXPECT_EQ(LeftSideToDesign, -1);
    }
    EXPECT_EQ(KestrumWin().MemProp(11).Text(), KestrumWin().MemProp(6).Text());
}

TEST_F(AssignDataTest, ABeamSpliceGivesBothBeamsTheWorkingBeamsLoads) {
    ConnectionTypeCode = kBeamSplice;
    RBeam = BatchMember("W18X50");
    LBeam = BatchMember("W18X50");
    Beam = BatchMember("W18X50");
    Beam.p = 5;
    Beam.V = 25;
    Beam.M = 600;
    exchange::AssignDataForInterface();
    for (const MemberData* b : {&RBeam, &LBeam}) {
        EXPECT_EQ(b->p, 5);
        EXPECT_EQ(b->V, 25);
        EXPECT_EQ(b->M, 600);
    }
    EXPECT_EQ(IsBeamSplice, -1);
    EXPECT_FALSE(HasSection(Column));
}

TEST_F(AssignDataTest, EachConfigurationSetsItsFlagAndBlanksWhatItDoesNotUse) {
    struct Case {
        int16_t code;
        int16_t* flag;
        int16_t faceBefore, faceAfter;
        std::vector<MemberData*> blanked;
    };
    const std::vector<Case> cases = {
        {kBeamToColumnFlange, &IsBeamToColumn, -1, 0, {&Girder, &TColumn, &BColumn}},
        {kBeamToColumnWeb, &IsBeamToColumn, 0, -1, {&Girder, &TColumn, &BColumn}},
        {kBeamToHssColumn, &IsBeamToColumn, -1, -1, {&Girder, &TColumn, &BColumn}},
        {kColumnSplice, &IsColumnSplice, -1, -1, {&Girder, &RBeam, &LBeam}},
        {kBeamToGirder, &IsBeamToGirder, 0, 0, {&Column, &TColumn, &BColumn}},
        {kBeamSplice, &IsBeamSplice, -1, -1, {&Girder, &TColumn, &BColumn, &Column}},
    };
    for (const Case& c : cases) {
        for (MemberData* m : {&Column, &Girder, &TColumn, &BColumn, &RBeam, &LBeam})
            *m = BatchMember("W14X90");
        Column.HSSWideFace = c.faceBefore;
        ConnectionTypeCode = c.code;
        exchange::AssignDataForInterface();
        EXPECT_EQ(*c.flag, -1) << c.code;
        EXPECT_EQ(IsBeamToColumn + IsColumnSplice + IsBeamToGirder + IsBeamSplice, -1) << c.code;
        for (MemberData* m : c.blanked)
            EXPECT_FALSE(HasSection(*m)) << c.code;
        if (HasSection(Column)) EXPECT_EQ(Column.HSSWideFace, c.faceAfter) << c.code;
    }
}

/// A report's lines, without their CR LF.
std::vector<std::string> ReportLines(const std::string& report) {
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < report.size();) {
        const std::size_t end = report.find("\r\n", at);
        lines.push_back(report.substr(at, end - at));
        at = end == std::string::npos ? report.size() : end + 2;
    }
    return lines;
}

} // namespace

// Every bolted carrier a block names is checked with the holes its bolt step
// cut, on either beam: 7/8 in. bolts in 15/16 in. holes, so that no report
// line shows a hole of no size. A splice's single plates bear at the 1.5 in.
// edge with Lc = 1.5 - 0.9375/2 = 1.0313 in., 0.75 x 1.2 x 1.0313 x 58 =
// 53.83 kips/in. on the A36 plate, and their net area is (9 - 3 x 1) x 0.375
// = 2.25 in^2.
TEST_F(BatchRunTest, EveryBoltedCarrierOfABlockHasItsHoles) {
    struct Case {
        const char* what;
        std::string block;
        std::vector<std::string> lines;      ///< each in the report twice, once per beam
        std::vector<std::string> right = {}; ///< the right beam's alone
    };
    const std::string flange = "JOINTTYPE FLANGE\r\nCOLUMN W14X90\r\nRBEAM W18X50\r\nRBEAMV 40\r\n"
                               "LBEAM W18X50\r\nLBEAMV 40\r\n";
    const std::vector<Case> cases = {
        // 114.3 kips of flange force on 5/8 in. A36 plates, two lines of three
        // 7/8 in. bolts in 15/16 in. holes: bearing 2 * (53.831 + 91.35 * 2)
        // * 0.625, block shear 0.75 * (0.6 * 36 * 9.375 + 58 * 2.8125) and, on the
        // right beam's 11.59 in. wide plate, rupture 0.75 * 58 * (11.59 - 2 * 1) * 0.625.
        {"bolted flange plates to a column web",
         "JOINTTYPE WEB\r\nCOLUMN W14X120\r\nRBEAM W21X62\r\nLBEAM W21X62\r\nRBEAMV 40\r\n"
         "LBEAMV 40\r\nRBEAMM 200\r\nLBEAMM 200\r\nRMOMENTCON FLANGE PLATES, BOLTED\r\n"
         "LMOMENTCON FLANGE PLATES, BOLTED\r\nRSHEARCON SINGLE PLATE\r\n"
         "LSHEARCON SINGLE PLATE\r\nMATERIALFORANGLESANDPLATES A36\r\nWELD E70XX\r\n",
         {"Bolt Holes on Plate: 0.9375 in.  Lateral X 0.9375 in.  Longitudinal ",
          "= 2 * (53.831 + 91.35 * (3 - 1)) * 0.625 ", "= 295.7 >_ 114.3 kips (OK) ",
          "= 274.2 >_ 114.3 kips (OK) "},
         {"= 0.75  * 58 * (11.59 - Max(0.15*11.59 ; 2 *(0.9375 +  .0625)))* 0.625 ",
          "= 260.7 >_ 114.3 kips (OK) "}},
        {"beam splice, single plates",
         "JOINTTYPE BEAM SPLICE\r\nRBEAM W18X50\r\nLBEAM W18X50\r\nRBEAMV 40\r\nLBEAMV 40\r\n"
         "RSHEARCON SINGLE PLATE\r\nLSHEARCON SINGLE PLATE\r\n",
         {"Bolt Holes on Plate: 0.9375 in.  Vert. X 0.9375 in.  Horiz. ",
          "Edge Dist. = 1.5 in. , Hole Size = 0.9375 in. ",
          "= 0.75 * 1.2 * 1.0313 * 58 = 53.831  kips/in. ", "= (9 - 3 * 1) * 0.375 = 2.25 in^2 "}},
        {"girder, single plates",
         "JOINTTYPE GIRDER\r\nGIRDER W24X76\r\nRBEAM W16X26\r\nRBEAMV 20\r\nLBEAM W16X26\r\n"
         "LBEAMV 20\r\nRTOBABOVETOG 0\r\nLTOBABOVETOG 0\r\nRSHEARCON SINGLE PLATE\r\n"
         "LSHEARCON SINGLE PLATE\r\n",
         {"Bolt Holes on Plate: 0.9375 in.  Vert. X 0.9375 in.  Horiz. "}},
        {"shear end plates",
         flange + "RSHEARCON END PLATE\r\nLSHEARCON END PLATE\r\n",
         {"Bolt Holes on Plate: 0.9375 in.  Vert. X 0.9375 in.  Horiz. "}},
        {"bolted seats", flange + "RSHEARCON SEATED, BOLTED\r\nLSHEARCON SEATED, BOLTED\r\n", {}},
        {"bolted web tees",
         flange + "RSHEARCON TEE, BEAMSIDEBOLTED, SUPPORTSIDEBOLTED\r\n"
                  "LSHEARCON TEE, BEAMSIDEBOLTED, SUPPORTSIDEBOLTED\r\n",
         {"Bolt Holes on Tee Flange: 0.9375 in.  Vert. X 0.9375 in.  Horiz. "}},
        {"moment end plates",
         flange + "RBEAMM 1, 100\r\nLBEAMM 1, 100\r\nRMOMENTCON END PLATE\r\n"
                  "LMOMENTCON END PLATE\r\n",
         {"Bolt Holes on Plate: 0.9375 in.  Vert. X 0.9375 in.  Horiz. "}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(out_);
        Run(Write("holes.txt", "CONNECTION_ID H1\r\nWORKING_DIRECTORY " + out_.string() + "\r\n" +
                                   c.block +
                                   "BEAMSHEARBOLTS 7/8 A325-N-STD\r\n"
                                   "SUPPORTSHEARBOLTS 7/8 A325-N-STD\r\n"
                                   "BEAMMOMENTBOLTS 7/8 A325-N-STD\r\nEND\r\nEND\r\n"));
        const std::string report = kestrum_test::ReadBytes(Out("H1.rpt"));
        ASSERT_FALSE(report.empty());
        const std::vector<std::string> lines = ReportLines(report);
        for (const std::string& line : lines) {
            EXPECT_EQ(line.find("Hole Size = 0 in."), std::string::npos) << line;
            EXPECT_EQ(line.find(": 0 in.  Vert."), std::string::npos) << line;
        }
        for (const std::string& wanted : c.lines)
            EXPECT_EQ(std::count(lines.begin(), lines.end(), wanted), 2) << wanted;
        for (const std::string& wanted : c.right)
            EXPECT_NE(std::find(lines.begin(), lines.end(), wanted), lines.end()) << wanted;
    }
}

// Loads no part can carry (a 99999 kip shear, a 99999 kip-ft moment) leave
// edges, block lengths, net areas and stiffener widths below nothing: each
// reads 0 and NG, never a negative size, and a part no table holds is said
// not to be found rather than printed under its marker name. A stiffener of
// no width has no strength: the formulas after its width line read it 0 wide
// and its strengths 0 and NG, with no negative number anywhere after.
TEST_F(BatchRunTest, AFailedDesignPrintsNoNegativeLengthOrArea) {
    struct Case {
        const char* what;
        std::string block;
        std::vector<std::string> lines;     ///< each in the report
        const char* unsignedFrom = nullptr; ///< no negative number from this line on
    };
    const std::string joint =
        "JOINTTYPE FLANGE\r\nCOLUMN W14X90\r\nRBEAM W18X50\r\nRBEAMV 99999\r\n";
    const std::vector<Case> cases = {
        {"bolted clip angles",
         joint + "RSHEARCON CLIP ANGLES, BEAMSIDEBOLTED, SUPPORTSIDEBOLTED\r\n",
         {"Clip Angles: Did not find an angle! (NG) ", "= 0 << 1.125 in.  (NG) ",
          "Gross Length with Tension resistance, Lgt = Lh = 0 in. (NG) ", "= 0 kips (NG) "}},
        {"bolted web tee",
         joint + "RSHEARCON TEE, BEAMSIDEBOLTED, SUPPORTSIDEBOLTED\r\n",
         {"Did not find a Tee Section! (NG) ", "= 0 << 1.5 in.  (NG) ",
          "An = Min(An1,An2)= 0 in^2 (NG) "}},
        {"welded flange plates and their stiffeners",
         joint + "RBEAMM 1, 99999\r\nRMOMENTCON FLANGE PLATES\r\n",
         {"Stiffener Width, bs = 0 << Minimum Width = 0in.  (NG) ",
          "= 145./(2*(0 - 1.29)) = 0 >> 164.6in.  (NG) ",
          "= Max(329.3/2; 0 * (36 / 290x10^2)^0.5 / 0.56) ",
          "= 0.9  * 36 * 2 * (0 - 1.29) * 164.6 = 0 kips (NG) ",
          "Weld Design Force, Rust_Weld = 0 kips (NG) ",
          "= 0 / (1.2728 * 70 * (12.563 - 2*1.29)) "},
         "Stiffener Width, bs = "},
        {"directly welded flanges and stiffeners at both flanges",
         joint + "RBEAMM 1, 99999\r\nRMOMENTCON DIRECT WELDING, WITHSTIFFENER\r\n",
         {"= 2121/(2*(0 - 1.29)) = 0 >> 177in.  (NG) ",
          "w_Req.= 0.524 * 686.9x10^2/((0 - 1.29) * 70) ",
          "= 0.9  * 36 * 2 * (0 - 1.29) * 177 = 0 kips (NG) ",
          "Weld Design Force, Rust_Weld = 0 kips (NG) "},
         "Stiffener Width, bs = "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(out_);
        Run(Write("failed.txt", "CONNECTION_ID F1\r\nWORKING_DIRECTORY " + out_.string() + "\r\n" +
                                    c.block +
                                    "BEAMSHEARBOLTS 7/8 A325-N-STD\r\n"
                                    "SUPPORTSHEARBOLTS 7/8 A325-N-STD\r\nEND\r\nEND\r\n"));
        const std::string report = kestrum_test::ReadBytes(Out("F1.rpt"));
        ASSERT_FALSE(report.empty());
        const std::vector<std::string> lines = ReportLines(report);
        const std::regex negativeSize(R"(\(-[0-9.x^]+\) *(in\.|in\^2|<<|>_))");
        for (const std::string& line : lines) {
            EXPECT_FALSE(std::regex_search(line, negativeSize)) << line;
            EXPECT_EQ(line.find("???!!!"), std::string::npos) << line;
        }
        for (const std::string& wanted : c.lines)
            EXPECT_NE(std::find(lines.begin(), lines.end(), wanted), lines.end()) << wanted;
        if (c.unsignedFrom == nullptr) continue;
        const auto from = std::find_if(lines.begin(), lines.end(), [&](const std::string& line) {
            return line.rfind(c.unsignedFrom, 0) == 0;
        });
        ASSERT_NE(from, lines.end()) << c.unsignedFrom;
        for (auto line = from; line != lines.end(); ++line)
            EXPECT_EQ(line->find("(-"), std::string::npos) << *line;
    }
}
