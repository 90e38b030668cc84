// The brace batch run: a block's keys staged with their defaults, bolt texts
// and electrodes, the joint configuration, and whole runs over keyword and
// XML inputs with their folders, outputs, statuses, pauses and bad input.

#include "batch_fixture.h"
#include "brace/model/batch_run.h"
#include "brace/model/connection_file.h"
#include "brace/model/run_events.h"
#include "brace/records/batch_state.h"
#include "brace/records/bolt_record.h"
#include "brace/records/connectors.h"
#include "brace/records/electrode.h"
#include "brace/records/file_rows.h"
#include "brace/records/members.h"
#include "brace/records/output_device.h"
#include "brace/records/seismic.h"
#include "brace/records/units.h"
#include "brace/records/user_folder.h"
#include "brace/windows/kes_brace.h"
#include "platform/forms/driver.h"
#include "records/main_selections.h"
#include "tests/platform/files/output_links.h"
#include "windows/bolt_selection.h"
#include "xml_joint.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace batch_run_test {

using namespace brace;
namespace fs = std::filesystem;

class BatchStaging : public brace_test::BraceBatchTest {};

TEST_F(BatchStaging, KeysAreStagedWithTheirDefaults) {
    struct Case {
        const char* what;
        const char* units;
        std::vector<std::string> lines;
        std::function<void()> check;
    };
    const std::vector<std::string> joint = {"JOINT_CONFIGURATION COLUMN"};
    auto with = [&](std::vector<std::string> more) {
        more.insert(more.begin(), joint.begin(), joint.end());
        return more;
    };
    const std::vector<Case> cases = {
        {"US defaults", "US", joint,
         [] {
             EXPECT_EQ(BatchWMaterial, "A992");
             EXPECT_EQ(BatchHssMaterial, "A500-B-46");
             EXPECT_EQ(BatchAngleMaterial, "A36");
             EXPECT_EQ(BatchPlateMaterial, "A36");
             EXPECT_EQ(BatchSlopes[3], "1/1");
             EXPECT_EQ(BatchSlopes[6], "1/1");
             EXPECT_EQ(BatchSections[0], "None");
             EXPECT_EQ(BatchSections[4], "None");
             EXPECT_EQ(ColumnConnectionType[1], "Clip Angles");
             EXPECT_EQ(ColumnConnectionType[5], "Clip Angles");
             EXPECT_EQ(BraceEndConnection[4], "Bolted");
             EXPECT_EQ(BatchPullBack, 0);
             EXPECT_EQ(BatchColumnWebInPlane, -1);
             EXPECT_EQ(BatchAngleOslOnBeamSide[3], -1);
             EXPECT_EQ(BatchAxialForces[3], 0.0f);
             EXPECT_EQ(JointConfiguration, 0);
         }},
        {"metric defaults", "Metric", joint,
         [] {
             EXPECT_EQ(BatchWMaterial, "A992M");
             EXPECT_EQ(BatchHssMaterial, "A500-B-46");
             EXPECT_EQ(BatchAngleMaterial, "A36M");
             EXPECT_EQ(BatchPlateMaterial, "A36M");
         }},
        {"metric forces in kN", "Metric",
         with({"R_BEAM_AXIAL_FORCE 50", "L_BEAM_SHEAR_FORCE -2.5",
               "UPPER_LEFT_BRACE_AXIAL_FORCE 1E2"}),
         [] {
             EXPECT_EQ(BatchAxialForces[1], 50000.0f);
             EXPECT_EQ(BatchShearForces[2], -2500.0f);
             EXPECT_EQ(BatchAxialForces[5], 100000.0f);
         }},
        {"sections by family", "US",
         with({"COLUMN_SECTION C12X30", "L_BEAM_SECTION w12x50",
               "UPPER_RIGHT_BRACE_SECTION 2C12X30", "LOWER_LEFT_BRACE_SECTION L5X3X3/8",
               "LOWER_RIGHT_BRACE_SECTION None", "UPPER_RIGHT_BRACE_AXIAL_FORCE 50",
               "LOWER_LEFT_BRACE_AXIAL_FORCE -50"}),
         [] {
             EXPECT_EQ(BatchSections[0], "None");
             // The list's own spelling of the entry, trimmed.
             EXPECT_EQ(BatchSections[2], "W12X50");
             EXPECT_EQ(BatchSectionTypes[2], 0);
             EXPECT_EQ(BatchSections[3], "2C12X30");
             EXPECT_EQ(BatchSectionTypes[3], 6);
             EXPECT_EQ(SectionType[3], 6);
             EXPECT_EQ(BatchSections[6], "L5X3X3/8");
             EXPECT_EQ(BatchSections[4], "None");
         }},
        {"an HSS column", "US", with({"COLUMN_SECTION HSS6X6X1/2"}),
         [] {
             EXPECT_EQ(BatchSections[0], "HSS6X6X1/2");
             EXPECT_EQ(SectionType[0], 4);
         }},
        {"choices pass through the case rule", "US",
         with({"R_BEAM_TO_COLUMN_CONNECTION single   plate",
               "UPPER_RIGHT_BRACE_TO_GUSSET_CONNECTION WELDED",
               "UPPER_LEFT_BRACE_GUSSET_TO_COLUMN_CONNECTION DIRECT WELDING",
               "LOWER_LEFT_BRACE_GUSSET_TO_COLUMN_CONNECTION END PLATE",
               "UPPER_RIGHT_BRACE_SLOPE 12/9.5"}),
         [] {
             EXPECT_EQ(ColumnConnectionType[1], "Single Plate");
             EXPECT_EQ(BraceEndConnection[3], "Welded");
             EXPECT_EQ(ColumnConnectionType[5], "Direct Welding");
             EXPECT_EQ(WeldedToColumn[5], -1);
             EXPECT_EQ(ColumnConnectionType[6], "End Plate");
             EXPECT_EQ(WeldedToColumn[6], 0);
             EXPECT_EQ(BatchSlopes[3], "12/9.5");
         }},
        {"a lower-case key is found, one with a blank inside is not", "US",
         with({"upper_right_brace_axial_force 40", "LOWER RIGHT_BRACE_AXIAL_FORCE 30"}),
         [] {
             EXPECT_EQ(BatchAxialForces[3], 40.0f);
             EXPECT_EQ(BatchAxialForces[4], 0.0f);
         }},
        {"truth values and work points", "US",
         with({"PULL_BACK_END_OF_BRACE true", "W_COLUMN_WEB_IN_PLANE_OF_SCREEN 0",
               "HSS_BRACE_LONG_SIDE_IN_PLANE_OF_SCREEN_2 FALSE",
               "ANGLE_BRACE_OSL_ON_BEAM_SIDE_4 -2", "LEFT_SIDE_BEAM_WORK_POINT_X 3.5",
               "LOWER_LEFT_BRACE_WORK_POINT_Y -4"}),
         [] {
             EXPECT_EQ(BatchPullBack, -1);
             // The pull-back has always turned the seismic design on.
             EXPECT_EQ(SeismicDesign, -1);
             EXPECT_EQ(BatchColumnWebInPlane, 0);
             EXPECT_EQ(BatchHssBraceLongSideInPlane[2], 0);
             EXPECT_EQ(BatchHssBraceLongSideInPlane[1], -1);
             EXPECT_EQ(BatchAngleOslOnBeamSide[4], -1);
             EXPECT_EQ(BatchWorkPointX[2], 3.5f);
             EXPECT_EQ(BatchWorkPointY[6], -4.0f);
         }},
        {"a base plate", "US",
         with({"BASE_PLATE_LENGTH_ON_LEFT_SIDE_OF_COLUMN_CENTERLINE 12",
               "BASE_PLATE_LENGTH_ON_RIGHT_SIDE_OF_COLUMN_CENTERLINE 14",
               "BASE_PLATE_THICKNESS 1.25"}),
         [] {
             EXPECT_EQ(BasePlate.LengthLeft, 12.0f);
             EXPECT_EQ(BasePlate.LengthRight, 14.0f);
             EXPECT_EQ(BasePlate.Thickness, 1.25f);
             EXPECT_EQ(BasePlateLengthSpecified, -1);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        SetUnits(c.units);
        Prepare();
        StageLines(c.lines);
        ASSERT_NO_THROW(StageBatchBlock());
        c.check();
    }
}

TEST_F(BatchStaging, TheConfigurationButtonStartsANewJointEvenWhenItIsTheTemplates) {
    MemberForces[3].UnbracedLength = 14.5f;
    KesBrace().ConfigType(0).onClick = [] { MemberForces[3] = {}; };
    KesBrace().ConfigType(0).SetValue(true);
    MemberForces[3].UnbracedLength = 14.5f;
    StageLines({"JOINT_CONFIGURATION COLUMN"});
    StageBatchBlock();
    // The button was pressed again although it was the template's.
    EXPECT_EQ(MemberForces[3].UnbracedLength, 0.0f);
    KesBrace().ConfigType(0).onClick = nullptr;
}

TEST_F(BatchStaging, ValuesThatAreNoNumberOrWordFailTheBlock) {
    for (const char* line :
         {"R_BEAM_AXIAL_FORCE 5O", "UPPER_RIGHT_BRACE_AXIAL_FORCE 1,5", "L_BEAM_SHEAR_FORCE 1E39",
          "PULL_BACK_END_OF_BRACE MAYBE", "ANGLE_BRACE_LONG_LEG_IN_PLANE_OF_SCREEN_1 YES",
          "LOWER_LEFT_BRACE_WORK_POINT_X NAN", "BOLTS 0.75 F10T-N-STD",
          // A name no list holds, a slope with a run of 0, none or no rise,
          // a load or a length past the largest.
          "LOWER_RIGHT_BRACE_SECTION W99X1", "UPPER_LEFT_BRACE_SLOPE 12/0",
          "UPPER_LEFT_BRACE_SLOPE 12", "UPPER_LEFT_BRACE_SLOPE 0/12", "R_BEAM_SHEAR_FORCE -100001",
          "UPPER_RIGHT_BRACE_WORK_POINT_Y 12001",
          // A base plate's size that is no number or past the largest, a
          // beam of a family no beam has.
          "BASE_PLATE_THICKNESS ABC", "BASE_PLATE_LENGTH_ON_LEFT_SIDE_OF_COLUMN_CENTERLINE 1/2",
          "BASE_PLATE_LENGTH_ON_RIGHT_SIDE_OF_COLUMN_CENTERLINE 12001", "R_BEAM_SECTION HSS6X6X1/2",
          "L_BEAM_SECTION L5X3X3/8"}) {
        Fresh();
        Prepare();
        StageLines({"JOINT_CONFIGURATION COLUMN", line});
        EXPECT_THROW(StageBatchBlock(), BatchBlockFailed) << line;
    }
}

TEST_F(BatchStaging, TheJointConfigurationIsOneOfThreeWords) {
    InterfaceRun = -1;
    const std::pair<const char*, int16_t> cases[] = {
        {"JOINT_CONFIGURATION COLUMN", 0},      {"JOINT_CONFIGURATION BEAM", 1},
        {"JOINT_CONFIGURATION COLUMN_BASE", 2}, {"JOINT_CONFIGURATION TRUSS", 100},
        {"JOINT_CONFIGURATION", 100},           {"CONNECTION_ID J1", 100}};
    for (const auto& [line, expected] : cases) {
        platform::Silent().Clear();
        prompts_.Clear();
        StageLines({line});
        EXPECT_EQ(GetJointConfiguration(), expected) << line;
        const std::vector<std::string> said = platform::Silent().Messages();
        EXPECT_EQ(said.size(), expected == 100 ? 1u : 0u) << line;
        if (expected == 100 && !said.empty()) {
            EXPECT_EQ(said[0], "Missing data: Joint type is incorrect or not specified!");
        }
        // A batch run stops at no box.
        EXPECT_TRUE(prompts_.Shown().empty()) << line;
    }
}

TEST_F(BatchStaging, BoltTextsFillTheBoltAsTheBoltFormWould) {
    struct Case {
        const char* text;
        bool accepted;
        float diameter;
        const char* grade;
        const char* type;
        const char* hole;
        const char* surface;
    };
    const Case cases[] = {
        {"0.875 A490-SC-OVS-B", true, 0.875f, "A490", "SC", "OVS ", "B"},
        // Three quarters, not three inches.
        {"3/4 A325-N-STD", true, 0.75f, "A325", "N ", "STD ", "A"},
        {"1 1/8 A325-X-SSLN", true, 1.125f, "A325", "X ", "SSLN", "A"},
        // A surface class is read for slip-critical bolts only.
        {"7/8 A490-N-LSLP-C", true, 0.875f, "A490", "N ", "LSLP", "A"},
        {"", true, 1.0f, "A307", "X ", "STD ", "A"},
        {"ABC A325-N-STD", false, 1.0f, "A307", "X ", "STD ", "A"},
        {"0.75 F10T-N-STD", false, 1.0f, "A307", "X ", "STD ", "A"},
    };
    for (const Case& c : cases) {
        CurrentBolt = {};
        CurrentBolt.Diameter = 1;
        CurrentBolt.Grade = "A307";
        CurrentBolt.ConnectionType = "X ";
        CurrentBolt.HoleType = "STD ";
        CurrentBolt.SurfaceClass = "A";
        EXPECT_EQ(ParseBatchBolts(c.text), c.accepted) << c.text;
        EXPECT_EQ(CurrentBolt.Diameter, c.diameter) << c.text;
        EXPECT_EQ(CurrentBolt.Grade, c.grade) << c.text;
        EXPECT_EQ(CurrentBolt.ConnectionType, c.type) << c.text;
        EXPECT_EQ(CurrentBolt.HoleType, c.hole) << c.text;
        EXPECT_EQ(CurrentBolt.SurfaceClass, c.surface) << c.text;
    }
}

TEST_F(BatchStaging, ANonAstmBoltIsOneTheBoltFormLists) {
    SetUnits("Metric");
    platform::ListBox& list = BoltSelection().NonASTMBoltList;
    list.Clear();
    list.AddItem("F8T");
    list.AddItem("F10T");
    list.AddItem("Add Bolt");
    EXPECT_TRUE(ParseBatchBolts("M22 F10T-SC-STD-B"));
    EXPECT_EQ(CurrentBolt.Diameter, 22.0f);
    EXPECT_EQ(CurrentBolt.Grade, "    ");
    EXPECT_EQ(BoltGradeIndex, 1);
    EXPECT_EQ(NonAstmEntry(CurrentBolt), 1);
    EXPECT_EQ(CurrentBolt.SurfaceClass, "B");
    // "Add Bolt" is the list's command, not a grade.
    EXPECT_FALSE(ParseBatchBolts("22 ADD BOLT-N-STD"));
}

TEST_F(BatchStaging, ElectrodesOfEachUnitSystem) {
    struct Case {
        const char* units;
        const char* welds;
        const char* name;
        float strength;
    };
    const Case cases[] = {
        {"US", "E80XX", "E80XX", 80},      {"US", "E110XX", "E110XX", 110},
        {"US", "E75XX", "E70XX", 70},      {"Metric", "E55XX", "E55XX", 550},
        {"Metric", "E90XX", "E48XX", 480}, {"Metric", "E43XX", "E43XX", 430},
    };
    for (const Case& c : cases) {
        Fresh();
        SetUnits(c.units);
        StageLines({std::string("WELDS ") + c.welds});
        ReadBatchElectrode();
        EXPECT_EQ(ElectrodeName, c.name) << c.welds;
        EXPECT_EQ(ElectrodeStrength, c.strength) << c.welds;
    }
    // Metric names join the list once, however many blocks name them.
    ReadBatchElectrode();
    int e76 = 0;
    for (int16_t i = 0; i < KesBrace().Electrodes.ListCount(); ++i)
        e76 += KesBrace().Electrodes.List(i) == "E76XX";
    EXPECT_EQ(e76, 1);
    // No key, no change.
    ElectrodeName = "E70XX";
    StageLines({"JOINT_CONFIGURATION COLUMN"});
    ReadBatchElectrode();
    EXPECT_EQ(ElectrodeName, "E70XX");
}

class BatchRun : public brace_test::BraceBatchTest {
  protected:
    /// A small column joint block writing into `folder` (none: no key).
    static std::string Block(const std::string& id, const std::string& folder = "",
                             const std::string& extra = "") {
        std::string text = "CONNECTION_ID " + id + "\n";
        if (!folder.empty()) text += "WORKING_DIRECTORY " + folder + "\n";
        text += "JOINT_CONFIGURATION COLUMN\nCOLUMN_SECTION W14X90\n"
                "R_BEAM_SECTION W12X50\nR_BEAM_SHEAR_FORCE 40\n" +
                extra + "END\n";
        return text;
    }

    void SetUp() override {
        BraceBatchTest::SetUp();
        out_ = work_ / "Out";
    }

    fs::path out_;
    const std::vector<bool> all_ = {true, true, true, true, true};
    const std::vector<bool> none_ = {false, false, false, false, false};
    /// The lines of the report `stem`.rpt in the output folder.
    std::vector<std::string> ReportLines(const std::string& stem) const {
        std::vector<std::string> lines;
        const std::string text = brace_test::FileText((out_ / (stem + ".rpt")).string());
        for (std::size_t at = 0; at < text.size();) {
            const std::size_t end = std::min(text.find("\r\n", at), text.size());
            lines.push_back(text.substr(at, end - at));
            at = end + 2;
        }
        return lines;
    }

    /// A failed block's report: the heading and the reasons.
    static std::vector<std::string> Failed(const std::string& id, std::vector<std::string> why) {
        why.insert(why.begin(), "Connection " + id + " failed:");
        return why;
    }

    /// A failed block's outputs: only its report, which says why.
    const std::vector<bool> reportOnly_ = {false, false, true, false, false};
};

TEST_F(BatchRun, EndAloneWritesNothingAndShowsTheEmptyList) {
    WriteInput("\n  end  \n" + Block("J1", out_.string()));
    RunBatchInterface();
    EXPECT_TRUE(Listed(0).empty());
    EXPECT_FALSE(fs::exists(out_));
    EXPECT_TRUE(KesBrace().ListOfDesignedConnections.Visible());
    EXPECT_FALSE(KesBrace().SectionsFrame.Visible());
    EXPECT_EQ(reportRuns, 0);
}

TEST_F(BatchRun, EveryBlockWritesItsFiveOutputsIntoTheFirstBlocksFolder) {
    WriteInput(Block("J1", out_.string()) + "\n\n" + Block("J2") + "END\n");
    RunBatchInterface();
    EXPECT_EQ(Listed(0), (std::vector<std::string>{"J1", "J2"}));
    EXPECT_EQ(Listed(1), (std::vector<std::string>{"OK", "OK"}));
    EXPECT_EQ(Outputs(out_, "J1"), all_);
    EXPECT_EQ(Outputs(out_, "J2"), all_);
    EXPECT_EQ(reportRuns, 2);
    // The report copy is the report the connection wrote.
    EXPECT_NE(brace_test::FileText((out_ / "J2.rpt").string()).find("(OK)"), std::string::npos);
    // The connection file is the connection's, and the program points at it.
    EXPECT_EQ(::CurrentFilePath, (out_ / "J2.kbr").string());
    EXPECT_EQ(InterfaceBlockCount, 3);
}

// A run killed in a block's report run or its drawing leaves each
// connection designed before it with its five files as an uninterrupted run
// writes them, the files the block had finished whole, none it had not
// begun, and nothing of a connection not reached. The file being written
// when the run stopped is the block's to write again: it is left at most as
// a hidden temporary file, which the next run in the folder removes.
TEST_F(BatchRun, AKilledRunLeavesTheConnectionsBeforeItWhole) {
    const std::vector<std::string> ids = {"J1", "J2", "J3"};
    WriteInput(Block("J1", out_.string()) + Block("J2") + Block("J3") + "END\n");
    const char* const extensions[] = {".grp", ".XML", ".rpt", ".kbr", ".dxf"};
    enum class Kill { Never, AtTheReport, AtTheDrawing };
    /// The run in a process of its own, from the state of now, killed when
    /// block `block` (from 0) comes to `kill`.
    pid_t killed = 0;
    const auto runInChild = [&](std::size_t block, Kill kill) {
        fs::remove_all(out_);
        std::fflush(nullptr);
        const pid_t child = fork();
        if (child == 0) {
            const auto killAt = [&](Kill at) {
                if (kill == at && InterfaceConnectionId == ids[block]) std::raise(SIGKILL);
            };
            const std::function<void()> report = CalculationReportHook;
            CalculationReportHook = [&] {
                killAt(Kill::AtTheReport);
                report();
            };
            const std::function<void()> drawing = WriteDxfFileHook;
            WriteDxfFileHook = [&] {
                killAt(Kill::AtTheDrawing);
                drawing();
            };
            RunBatchInterface();
            _exit(Listed(1) == std::vector<std::string>{"OK", "OK", "OK"} ? 0 : 1);
        }
        killed = child;
        int status = 0;
        EXPECT_EQ(waitpid(child, &status, 0), child);
        return status;
    };
    const fs::path whole = work_ / "whole";
    const int finished = runInChild(0, Kill::Never);
    ASSERT_TRUE(WIFEXITED(finished) && WEXITSTATUS(finished) == 0);
    fs::rename(out_, whole);

    struct Case {
        const char* what;
        std::size_t block;
        Kill kill;
        /// The block's files in the order written: the ones before this
        /// are finished, this one is being written, the rest not begun.
        std::size_t writing;
    };
    const Case cases[] = {
        {"in the first block's report run", 0, Kill::AtTheReport, 0},
        {"in the second block's report run", 1, Kill::AtTheReport, 0},
        {"in the last block's drawing", 2, Kill::AtTheDrawing, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int status = runInChild(c.block, c.kill);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the run ended itself";
        for (std::size_t b = 0; b < ids.size(); ++b) {
            for (std::size_t e = 0; e < std::size(extensions); ++e) {
                const std::string name = ids[b] + extensions[e];
                if (b < c.block || (b == c.block && e < c.writing)) {
                    ASSERT_TRUE(fs::exists(out_ / name)) << name;
                    const std::string left = brace_test::FileText((out_ / name).string());
                    const std::string written = brace_test::FileText((whole / name).string());
                    EXPECT_TRUE(left == written)
                        << name << ": " << left.size() << " bytes, not " << written.size();
                } else if (b > c.block || e > c.writing) {
                    EXPECT_FALSE(fs::exists(out_ / name)) << name;
                }
            }
        }
        // Beside them, at most the file the killed run was writing, hidden.
        for (const auto& entry : fs::directory_iterator(out_)) {
            const std::string name = entry.path().filename().string();
            if (name.front() != '.') continue;
            EXPECT_EQ(name.rfind("." + ids[c.block] + extensions[c.writing] + ".saving-" +
                                     std::to_string(killed) + "-",
                                 0),
                      0u)
                << name;
        }
    }
    // The next run clears what the last kill left and writes every file.
    RunBatchInterface();
    EXPECT_EQ(Listed(1), (std::vector<std::string>{"OK", "OK", "OK"}));
    for (const auto& entry : fs::directory_iterator(out_))
        EXPECT_NE(entry.path().filename().string().front(), '.') << entry.path();
}

TEST_F(BatchRun, AFolderTypedWithBackslashesIsMadeFolderByFolder) {
    const std::string typed = work_.string() + "\\A\\B";
    WriteInput(Block("J1", typed) + "END\n");
    RunBatchInterface();
    EXPECT_TRUE(fs::is_directory(work_ / "A"));
    EXPECT_EQ(Outputs(work_ / "A" / "B", "J1"), all_);
    EXPECT_EQ(InterfaceFolder, work_.string() + "/A/B/");
    // An existing folder is no error.
    WriteInput(Block("J2", typed) + "END\n");
    RunBatchInterface();
    EXPECT_EQ(Listed(1), (std::vector<std::string>{"OK"}));
}

TEST_F(BatchRun, WithoutAFolderTheInputsOwnFolderTakesTheOutputs) {
    WriteInput(Block("J1") + "END\n");
    RunBatchInterface();
    EXPECT_EQ(Outputs(work_, "J1"), all_);
}

TEST_F(BatchRun, EveryLineHoldingNgFailsAConnection) {
    // Each failure form the report writers use, and lines that hold the
    // letters only in lower case.
    const struct {
        const char* id;
        std::vector<std::string> lines;
        const char* status;
    } cases[] = {
        {"J1", {"Gusset block shear = 80 kips << 90 kips (NG)"}, "NG"},
        {"J2", {"Whitmore buckling: Fcr = 20.1 ksi NG"}, "NG"},
        {"J3", {"Bolt spacing = 2.5 in. NG (Close)", "Weld = 3 in. (OK)"}, "NG"},
        {"J4", {"BRACING MEMBER"}, "NG"},
        {"J5", {"Weld = 3 in. (OK)", "Long slotted holes: ng is no mark"}, "OK"},
    };
    std::string input;
    for (const auto& c : cases) {
        reportLines[c.id] = c.lines;
        input += Block(c.id, input.empty() ? out_.string() : "");
    }
    WriteInput(input + "END\n");
    RunBatchInterface();
    std::vector<std::string> expected;
    for (const auto& c : cases)
        expected.push_back(c.status);
    EXPECT_EQ(Listed(1), expected);
    // A connection that fails its checks still has its outputs to look at.
    EXPECT_EQ(Outputs(out_, "J2"), all_);
}

TEST_F(BatchRun, AnIdThatNamesNoFileOfTheFolderWritesNothing) {
    WriteInput(Block("", out_.string()) + Block("..") + Block("A/B") + Block("A\\B") + Block("J5") +
               "END\n");
    RunBatchInterface();
    EXPECT_EQ(Listed(0), (std::vector<std::string>{"", "..", "A/B", "A\\B", "J5"}));
    EXPECT_EQ(Listed(1), (std::vector<std::string>{"NG", "NG", "NG", "NG", "OK"}));
    EXPECT_EQ(Outputs(out_, ""), none_);
    EXPECT_EQ(Outputs(work_, "B"), none_);
    EXPECT_EQ(reportRuns, 1);
    std::size_t files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(out_)) {
        (void)entry;
        ++files;
    }
    EXPECT_EQ(files, 5u);
}

TEST_F(BatchRun, ABadBlockFailsAloneAndTheRunGoesOn) {
    struct Case {
        const char* what;
        std::string block;
        std::vector<std::string> why; // the failed block's report after its heading
    };
    const std::string noJoint = "Missing data: Joint type is incorrect or not specified!";
    const std::vector<Case> cases = {
        {"no joint configuration",
         "CONNECTION_ID J1\nCOLUMN_SECTION W14X90\nEND\n",
         {noJoint, "Connection J1: the joint configuration is missing or wrong."}},
        {"a wrong joint configuration",
         "CONNECTION_ID J1\nJOINT_CONFIGURATION ROOF\nEND\n",
         {noJoint, "Connection J1: the joint configuration is missing or wrong."}},
        {"a channel column",
         "CONNECTION_ID J1\nJOINT_CONFIGURATION COLUMN\nCOLUMN_SECTION C12X30\nEND\n",
         {"Connection J1: the column has no W or HSS section."}},
        {"a force that is no number",
         Block("J1", "", "R_BEAM_AXIAL_FORCE TEN\n"),
         {"Connection J1: R_BEAM_AXIAL_FORCE TEN is not a number."}},
        {"a truth value that is no word",
         Block("J1", "", "PULL_BACK_END_OF_BRACE YES\n"),
         {"Connection J1: PULL_BACK_END_OF_BRACE YES is not true, false or a number."}},
        // The left side has no beam: its gusset can only be welded to the
        // column or stand on clip angles, so a single plate asked for there
        // is refused, not welded.
        {"a single plate asked for on a side with no beam",
         Block("J1", "",
               "UPPER_LEFT_BRACE_SECTION 2L4X4X1/2\nUPPER_LEFT_BRACE_AXIAL_FORCE 100\n"
               "UPPER_LEFT_BRACE_GUSSET_TO_COLUMN_CONNECTION SINGLE PLATE\n"),
         {"Connection J1: UPPER_LEFT_BRACE_GUSSET_TO_COLUMN_CONNECTION SINGLE PLATE needs a beam "
          "on the brace's side of the column: a gusset on the column alone is welded to it "
          "(DIRECT WELDING) or stands on clip angles (CLIP ANGLES)."}},
        {"clip angles asked for on an HSS column's side with no beam",
         "CONNECTION_ID J1\nJOINT_CONFIGURATION COLUMN\nCOLUMN_SECTION HSS6X6X1/2\n"
         "R_BEAM_SECTION W12X50\nR_BEAM_SHEAR_FORCE 40\n"
         "UPPER_LEFT_BRACE_SECTION 2L4X4X1/2\nUPPER_LEFT_BRACE_AXIAL_FORCE 100\n"
         "UPPER_LEFT_BRACE_GUSSET_TO_COLUMN_CONNECTION CLIP ANGLES\nEND\n",
         {"Connection J1: UPPER_LEFT_BRACE_GUSSET_TO_COLUMN_CONNECTION CLIP ANGLES needs a beam "
          "on the brace's side of an HSS column: a gusset on the HSS column alone is welded to "
          "it (DIRECT WELDING)."}},
        // Both left braces share one gusset: it cannot stand on the angles
        // one of them asks and be welded as the other asks.
        {"clip angles and a weld asked for one gusset",
         Block("J1", "",
               "UPPER_LEFT_BRACE_SECTION 2L4X4X1/2\nUPPER_LEFT_BRACE_AXIAL_FORCE 100\n"
               "UPPER_LEFT_BRACE_GUSSET_TO_COLUMN_CONNECTION CLIP ANGLES\n"
               "LOWER_LEFT_BRACE_SECTION 2L4X4X1/2\nLOWER_LEFT_BRACE_AXIAL_FORCE 120\n"
               "LOWER_LEFT_BRACE_GUSSET_TO_COLUMN_CONNECTION DIRECT WELDING\n"),
         {"Connection J1: LOWER_LEFT_BRACE_GUSSET_TO_COLUMN_CONNECTION DIRECT WELDING cannot "
          "weld the gusset the braces of its side share to the column: the other brace puts it "
          "on clip angles."}},
        {"a brace without a length, its prompt cancelled",
         Block("J1", "",
               "UPPER_RIGHT_BRACE_SECTION HSS6X6X1/2\nUPPER_RIGHT_BRACE_AXIAL_FORCE 100\n"),
         {"Connection J1: brace 3 has no unbraced length."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        Prepare();
        fs::remove_all(out_);
        // An earlier run's report of the id must not pass for this one's.
        fs::create_directories(out_);
        std::ofstream(out_ / "J1.rpt") << "Gusset thickness = 0.5 in. (OK)\r\n";
        WriteInput("WORKING_DIRECTORY " + out_.string() + "\n" + c.block + Block("J2") + "END\n");
        RunBatchInterface();
        EXPECT_EQ(Listed(1), (std::vector<std::string>{"NG", "OK"}));
        // The failed block designed nothing; its report says why.
        EXPECT_EQ(Outputs(out_, "J1"), reportOnly_);
        EXPECT_EQ(ReportLines("J1"), Failed("J1", c.why));
        EXPECT_EQ(Outputs(out_, "J2"), all_);
        // Only the braces' lengths are asked for.
        for (const platform::PromptRecord& p : prompts_.Shown())
            EXPECT_EQ(p.prompt, "Enter unbraced length of upper right brace");
        prompts_.Clear();
    }
}

TEST_F(BatchRun, WithoutTheMethodOrTheUnitsNoBlockIsDesignedAndEachReportSaysWhy) {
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
    for (const Case& c : cases) {
        SCOPED_TRACE(c.missing);
        Fresh();
        Prepare();
        fs::remove_all(out_);
        ::Spec = c.spec;
        ::Units = c.units;
        WriteInput(Block("B1", out_.string(), "UPPER_RIGHT_BRACE_SECTION HSS6X6X1/2\n") +
                   Block("B2") + "END\n");
        RunBatchInterface();
        EXPECT_EQ(Listed(0), (std::vector<std::string>{"B1", "B2"}));
        EXPECT_EQ(Listed(1), (std::vector<std::string>{"NG", "NG"}));
        EXPECT_TRUE(KesBrace().ListOfDesignedConnections.Visible());
        // Nothing designed, no brace asked for, no new joint taken.
        EXPECT_EQ(reportRuns, 0);
        EXPECT_TRUE(prompts_.Shown().empty());
        EXPECT_TRUE(InterfaceNewJoint.empty());
        const std::string why =
            "The batch input names no " + std::string(c.missing) + ". No connection is designed.";
        for (const char* id : {"B1", "B2"}) {
            EXPECT_EQ(Outputs(out_, id), reportOnly_) << id;
            EXPECT_EQ(ReportLines(id), Failed(id, {why})) << id;
        }
    }
}

TEST_F(BatchRun, OutputsNamedByLinksAreWrittenInTheFolderNotThroughThem) {
    const auto links = kestrum_test::LinkOutputs(out_, work_ / "outside", {"J1", "J2"},
                                                 {".grp", ".XML", ".rpt", ".kbr", ".dxf"});
    WriteInput(Block("J1", out_.string()) + Block("J2") + "END\n");
    RunBatchInterface();
    EXPECT_EQ(Listed(1), (std::vector<std::string>{"OK", "OK"}));
    EXPECT_EQ(kestrum_test::LinkFaults(links), std::vector<std::string>{});
}

// A block whose outputs fail says why in its report: after the report when
// the block wrote one, alone when it did not.
TEST_F(BatchRun, AnOutputThatCannotBeWrittenFailsTheBlock) {
    const std::string report = "Gusset thickness = 0.5 in. (OK)";
    const std::string J1 = "Connection J1: ";
    const struct {
        const char* what;
        std::function<void()> fault;
        std::vector<std::string> rpt;
    } faults[] = {
        {"the report run throws",
         [] { CalculationReportHook = [] { throw std::runtime_error("x"); }; },
         Failed("J1", {J1 + "the report run failed: x"})},
        {"no drawing",
         [] { WriteDxfFileHook = nullptr; },
         {report, "", "Connection J1 failed:",
          J1 + "the DXF file cannot be written: no drawing is installed."}},
        {"the DXF not written",
         [] {
             WriteDxfFileHook = [] {
                 platform::Close(2);
                 fs::remove(CurrentFilePath);
             };
         },
         {report, "", "Connection J1 failed:",
          J1 + "the DXF file " + (out_ / "J1.dxf").string() + " was not written."}},
        {"no result file",
         [this] {
             CalculationReportHook = [this] {
                 ++reportRuns;
                 brace::OpenReportFile();
             };
         },
         Failed("J1",
                {J1 + "the result file " + (out_ / "J1.XML").string() + " was not written."})},
    };
    for (const auto& [what, fault, rpt] : faults) {
        SCOPED_TRACE(what);
        Fresh();
        Prepare();
        fs::remove_all(out_);
        fault();
        WriteInput(Block("J1", out_.string()) + "END\n");
        RunBatchInterface();
        EXPECT_EQ(Listed(1), (std::vector<std::string>{"NG"}));
        EXPECT_EQ(ReportLines("J1"), rpt);
    }
}

TEST_F(BatchRun, TheInputsEndWithoutAFinalEndEndsTheRunWithTheListShown) {
    WriteInput(Block("J1", out_.string()) + "CONNECTION_ID J2\nJOINT_CONFIGURATION COLUMN\n");
    RunBatchInterface();
    EXPECT_EQ(Listed(0), (std::vector<std::string>{"J1", "J2"}));
    EXPECT_EQ(Listed(1), (std::vector<std::string>{"OK", "NG"}));
    EXPECT_EQ(Outputs(out_, "J2"), reportOnly_);
    EXPECT_EQ(ReportLines("J2"),
              Failed("J2", {"Connection J2: the input ends before the block's END."}));
    EXPECT_TRUE(KesBrace().ListOfDesignedConnections.Visible());
    // Nothing after the last block at all.
    WriteInput(Block("J3", out_.string()));
    RunBatchInterface();
    EXPECT_EQ(Listed(0), (std::vector<std::string>{"J3"}));
}

TEST_F(BatchRun, APausedBlockWritesOnlyAfterNext) {
    int waits = 0;
    bool writtenBeforeNext = true;
    platform::Headless().onDoEvents = [&] {
        // The run lets the window's news in once before its first block.
        if (InterfacePause != -1) return;
        ++waits;
        writtenBeforeNext = fs::exists(out_ / "J1.rpt");
        InterfacePause = 0;
    };
    WriteInput(Block("J1", out_.string(), "PAUSE\n") + "END\n");
    RunBatchInterface();
    platform::Headless().onDoEvents = [] {};
    EXPECT_EQ(waits, 1);
    EXPECT_FALSE(writtenBeforeNext);
    EXPECT_EQ(Outputs(out_, "J1"), all_);
}

TEST_F(BatchRun, NoInputTurnsBatchModeOffQuietly) {
    InterfaceRun = -1;
    InterfaceInputPath = WorkPath("missing.txt");
    RunBatchInterface();
    EXPECT_EQ(InterfaceRun, 0);
    EXPECT_TRUE(Listed(0).empty());
    // The user folder's default input stands in for a missing one.
    std::ofstream(BraceUserFolder() + "/kblrfdinpM.txt") << Block("J1", out_.string()) << "END\n";
    InterfaceRun = -1;
    RunBatchInterface();
    EXPECT_EQ(Listed(0), (std::vector<std::string>{"J1"}));
}

TEST_F(BatchRun, EveryRunStartsItsBlocksFromANewJoint) {
    WriteInput(Block("J1", out_.string()) + "END\n");
    RunBatchInterface();
    ASSERT_FALSE(InterfaceNewJoint.empty());
    WriteInput(Block("J2", out_.string()) + "END\n");
    RunBatchInterface();
    // Taken again: this run's new joint, not the joint the first one left.
    EXPECT_FALSE(InterfaceNewJoint.empty());
    EXPECT_EQ(Listed(1), (std::vector<std::string>{"OK"}));
    // A clean state that cannot be read: the blocks cannot start from a new
    // joint and fail.
    const std::string clean = BraceSnapshotPath(kInitSnapshotName);
    std::ofstream(clean) << "not a connection file";
    WriteInput(Block("J3", out_.string()) + "END\n");
    RunBatchInterface();
    EXPECT_EQ(Listed(1), (std::vector<std::string>{"NG"}));
    EXPECT_EQ(Outputs(out_, "J3"), reportOnly_);
    EXPECT_EQ(ReportLines("J3"),
              Failed("J3", {"Connection J3: the new joint " + clean + " cannot be read."}));
}

TEST_F(BatchRun, ALowerCaseXmlInputIsReadBackAndDesignedOnce) {
    brace_test::FourBraceJoint("US");
    InterfaceFolder = out_.string() + "/";
    InterfaceConnectionId = "J1";
    fs::create_directories(out_);
    ::CurrentFilePath = (out_ / "J1.kbr").string();
    WriteConnectionFile();
    brace_test::WriteResultFile((out_ / "j1.xml").string());
    fs::remove(out_ / "J1.XML");
    InterfaceRun = -1;
    InterfaceInputPath = (out_ / "j1.xml").string();
    RunBatchInterface();
    EXPECT_EQ(InterfaceXmlInput, -1);
    EXPECT_EQ(Listed(0), (std::vector<std::string>{"J1"}));
    EXPECT_EQ(Listed(1), (std::vector<std::string>{"OK"}));
    EXPECT_EQ(reportRuns, 1);
    EXPECT_EQ(Outputs(out_, "J1"), all_);
}

// An XML input whose connection file is gone is listed NG under the id it
// names, and its report in the folder it names says why.
TEST_F(BatchRun, AnXmlInputThatCannotBeReadSaysWhyInItsReport) {
    brace_test::FourBraceJoint("US");
    InterfaceFolder = out_.string() + "/";
    InterfaceConnectionId = "J1";
    fs::create_directories(out_);
    brace_test::WriteResultFile((out_ / "J1.XML").string());
    fs::rename(out_ / "J1.XML", work_ / "J1.XML");
    InterfaceFolder = (work_ / "elsewhere").string() + "/";
    InterfaceRun = -1;
    InterfaceInputPath = (work_ / "J1.XML").string();
    RunBatchInterface();
    EXPECT_EQ(Listed(0), (std::vector<std::string>{"J1"}));
    EXPECT_EQ(Listed(1), (std::vector<std::string>{"NG"}));
    EXPECT_EQ(reportRuns, 0);
    EXPECT_EQ(Outputs(out_, "J1"), reportOnly_);
    EXPECT_EQ(ReportLines("J1"),
              Failed("J1", {"Connection J1: The connection file " + (out_ / "J1.kbr").string() +
                            " of the XML file does not exist."}));
}

} // namespace batch_run_test
