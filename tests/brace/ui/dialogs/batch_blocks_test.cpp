// Keyword blocks of every joint configuration and brace family run as a
// batch through the windows' own handlers, with the code behind of every
// window attached as the program attaches it: each block's outputs hold its
// own members, designed for the forces it gives.
#include "tests/brace/ui/main/main_window_fixture.h"

#include "brace/design/install.h"
#include "brace/graphics/install.h"
#include "brace/interfaces/install.h"
#include "brace/model/batch_run.h"
#include "brace/model/connection_file.h"
#include "brace/model/connection_reader.h"
#include "brace/records/batch_state.h"
#include "brace/records/bolt_record.h"
#include "brace/records/file_rows.h"
#include "brace/records/members.h"
#include "brace/records/output_device.h"
#include "brace/ui/dialogs/bolt_selection.h"
#include "brace/ui/dialogs/more_data_attach.h"
#include "brace/ui/dialogs/seismic_forces.h"
#include "brace/ui/main/batch_hooks.h"
#include "brace/windows/angles_and_plates.h"
#include "brace/windows/seismic_force_calculation.h"
#include "kernel/number_text.h"
#include "model/table_text.h"
#include "platform/forms/host.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace batch_blocks_test {

using namespace brace;
using brace_ui_test::BraceWindowTest;
namespace fs = std::filesystem;

class BatchBlocks : public BraceWindowTest {
  protected:
    void SetUp() override {
        BraceWindowTest::SetUp();
        LoadTables();
        InstallBraceInterfaces();
        InstallBraceDesign();
        InstallBraceGraphics();
        AttachAnglesAndPlates();
        AttachBraceBoltSelection();
        AttachKesBraceSeismic();
        AttachSeismicForceCalculation();
        AnglesAndPlates().Unload();
        KesBrace().ConfigType(0).SetValue(true);
        KesBrace().DesignedConnections(0).Clear();
        KesBrace().DesignedConnections(1).Clear();
    }

    void TearDown() override {
        AnglesAndPlates().Unload();
        BraceWindowTest::TearDown();
    }

    std::vector<std::string> Listed(int16_t list) const {
        std::vector<std::string> items;
        const platform::ListBox& box = KesBrace().DesignedConnections(list);
        for (int16_t i = 0; i < box.ListCount(); ++i)
            items.push_back(box.List(i));
        return items;
    }
};

/// The windows a run opens modally, each closed as a user closes it with
/// the values it shows.
class ModalWindows : public platform::FormHost {
  public:
    void RunModal(platform::Form& form) override {
        shown.push_back(form.Name() + " " + InterfaceConnectionId + " " +
                        std::to_string(CurrentMember));
        if (form.Name() == "SeismicForceCalculation")
            SeismicForceCalculation().Command2(2).RaiseClick();
        else
            form.Hide();
    }
    std::vector<std::string> shown;
};

/// A brace of a block: its member, section and the force its block gives
/// (0: none, the brace's own strength then stands).
struct BraceOfBlock {
    int member;
    const char* section;
    float force;
};

struct BlockCase {
    const char* id;
    std::string keys;
    int mainMember; ///< the column, or the beam of V braces
    const char* mainSection;
    std::vector<BraceOfBlock> braces;
};

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST_F(BatchBlocks, EveryBlockDesignsItsOwnMembersForTheForcesItGives) {
    // Each of the seven braces of the blocks that design is asked for its
    // length: 12 ft. No answer is left over for the read-back below, which
    // opens the files as the windows do once the run is over.
    for (int brace = 0; brace < 7; ++brace)
        prompts_.AnswerInput("12");
    const std::string column = "COLUMN_SECTION W14X90\n";
    const std::string beam = "R_BEAM_SECTION W18X50\nR_BEAM_SHEAR_FORCE 40\n";
    const std::vector<BlockCase> cases = {
        {"W_AND_2L",
         "JOINT_CONFIGURATION COLUMN\n" + column + beam +
             "UPPER_RIGHT_BRACE_SECTION W8X31\nUPPER_RIGHT_BRACE_AXIAL_FORCE 120\n"
             "LOWER_RIGHT_BRACE_SECTION 2L4X4X1/2\n"
             "LOWER_RIGHT_BRACE_AXIAL_FORCE -60\n",
         0,
         "W14X90",
         {{3, "W8X31", 120}, {4, "2L4X4X1/2", 60}}},
        {"V_HSS",
         "JOINT_CONFIGURATION BEAM\n" + beam +
             "UPPER_RIGHT_BRACE_SECTION HSS6X6X1/2\nUPPER_RIGHT_BRACE_AXIAL_FORCE 100\n"
             "UPPER_LEFT_BRACE_SECTION HSS6X6X1/2\nUPPER_LEFT_BRACE_AXIAL_FORCE -90\n",
         1,
         "W18X50",
         {{3, "HSS6X6X1/2", 100}, {5, "HSS6X6X1/2", 90}}},
        {"BASE_W",
         "JOINT_CONFIGURATION COLUMN_BASE\n" + column +
             "UPPER_RIGHT_BRACE_SECTION W8X31\nUPPER_RIGHT_BRACE_AXIAL_FORCE 120\n",
         0,
         "W14X90",
         {{3, "W8X31", 120}}},
        {"C_AND_L",
         "JOINT_CONFIGURATION COLUMN\n" + column + beam +
             "UPPER_RIGHT_BRACE_SECTION C12X30\nUPPER_RIGHT_BRACE_AXIAL_FORCE 80\n"
             "LOWER_RIGHT_BRACE_SECTION L4X4X1/2\nLOWER_RIGHT_BRACE_AXIAL_FORCE 40\n",
         0,
         "W14X90",
         {{3, "C12X30", 80}, {4, "L4X4X1/2", 40}}},
    };
    const fs::path out = folder_ / "out";
    std::string input = "WORKING_DIRECTORY " + out.string() + "\n";
    for (const BlockCase& c : cases)
        input += "CONNECTION_ID " + std::string(c.id) + "\n" + c.keys + "END\n";
    // No force given, outside seismic design: nobody is at the screen to
    // take the strength the forces window would propose, so the block fails.
    input += "CONNECTION_ID NO_FORCE\nJOINT_CONFIGURATION COLUMN\n" + column + beam +
             "UPPER_RIGHT_BRACE_SECTION HSS6X6X1/2\nEND\n";
    WriteText((folder_ / "jobs.txt").string(), input + "END\n");
    ModalWindows windows;
    platform::FormHost* const previous = platform::InstallFormHost(&windows);
    InterfaceRun = -1;
    InterfaceInputPath = (folder_ / "jobs.txt").string();
    KesBrace_BatchRun_Click(0);
    platform::InstallFormHost(previous);

    // No window and no question.
    EXPECT_TRUE(windows.shown.empty()) << windows.shown.front();
    std::vector<std::string> ids;
    for (const BlockCase& c : cases)
        ids.push_back(c.id);
    ids.push_back("NO_FORCE");
    ASSERT_EQ(Listed(0), ids);
    ASSERT_EQ(Listed(1).size(), ids.size());
    EXPECT_EQ(Listed(1).back(), "NG");
    EXPECT_NE(ReadAll(out / "NO_FORCE.rpt")
                  .find("Connection NO_FORCE: UPPER_RIGHT_BRACE_AXIAL_FORCE gives the brace no "
                        "force"),
              std::string::npos);
    EXPECT_FALSE(fs::exists(out / "NO_FORCE.kbr"));
    EXPECT_TRUE(prompts_.Messages().empty()) << prompts_.Messages().front();
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const BlockCase& c = cases[i];
        SCOPED_TRACE(c.id);
        const std::string report = ReadAll(out / (std::string(c.id) + ".rpt"));
        ASSERT_FALSE(report.empty());
        // The status says NG exactly when the report holds an NG.
        EXPECT_EQ(Listed(1)[i], report.find("NG") != std::string::npos ? "NG" : "OK");
        ::CurrentFilePath = (out / (std::string(c.id) + ".kbr")).string();
        ASSERT_TRUE(ReadConnectionFile());
        EXPECT_EQ(member[c.mainMember].Section, c.mainSection);
        for (int m = 3; m <= 6; ++m) {
            const auto brace = std::find_if(c.braces.begin(), c.braces.end(),
                                            [m](const BraceOfBlock& b) { return b.member == m; });
            if (brace == c.braces.end()) {
                EXPECT_TRUE(member[m].Section.empty() || member[m].Section == "None")
                    << m << " " << member[m].Section;
                continue;
            }
            SCOPED_TRACE(brace->section);
            EXPECT_EQ(TrimText(member[m].Section), brace->section) << m;
            EXPECT_EQ(MemberForces[m].UnbracedLength, 12.0f);
            float tension = brace->force, compression = brace->force;
            if (brace->force == 0) {
                // 100 % of the brace's own design strength in tension,
                // 0.9 Fy Ag rounded up to a tenth.
                tension = std::ceil(10 * 0.9f * member[m].Fy * MemberSection[m].A) / 10;
                compression = MemberForces[m].Compression;
                EXPECT_GT(compression, 0.0f);
                EXPECT_LT(compression, tension);
            }
            EXPECT_NEAR(MemberForces[m].Tension, tension, 0.05f);
            EXPECT_NEAR(MemberForces[m].Compression, compression, 0.05f);
            // The report's member block says so.
            EXPECT_NE(report.find("  Size: " + std::string(brace->section)), std::string::npos);
            EXPECT_NE(report.find("  Axial Force (Tension): " + PlainNumberText(tension) + " kips"),
                      std::string::npos)
                << report.substr(0, 3000);
        }
    }
}

TEST_F(BatchBlocks, EveryBraceOfEveryBlockIsAskedForItsLength) {
    // The upper right brace has its length in the template, the two lower
    // ones have none: a block gives none, so each brace of each block is
    // asked. The last answer is cancelled.
    for (int m = 3; m <= 6; ++m)
        MemberForces[m].UnbracedLength = m == 3 ? 12.0f : 0.0f;
    prompts_.AnswerInput("15");
    prompts_.AnswerInput("14.5");
    prompts_.AnswerInput("15");
    prompts_.CancelInput();
    const fs::path out = folder_ / "out";
    const std::string block =
        "JOINT_CONFIGURATION COLUMN\nCOLUMN_SECTION W14X90\n"
        "R_BEAM_SECTION W18X50\nR_BEAM_SHEAR_FORCE 40\n"
        "UPPER_RIGHT_BRACE_SECTION W8X31\nUPPER_RIGHT_BRACE_AXIAL_FORCE 120\n";
    WriteText((folder_ / "jobs.txt").string(),
              "WORKING_DIRECTORY " + out.string() + "\nCONNECTION_ID ASKED\n" + block +
                  "LOWER_RIGHT_BRACE_SECTION W8X31\nLOWER_RIGHT_BRACE_AXIAL_FORCE 60\nEND\n" +
                  "CONNECTION_ID CANCELLED\n" + block +
                  "LOWER_LEFT_BRACE_SECTION W8X31\nLOWER_LEFT_BRACE_AXIAL_FORCE 60\nEND\nEND\n");
    InterfaceRun = -1;
    InterfaceInputPath = (folder_ / "jobs.txt").string();
    KesBrace_BatchRun_Click(0);

    std::vector<std::string> asked;
    for (const platform::PromptRecord& p : prompts_.Shown())
        if (p.kind == platform::PromptKind::Input) asked.push_back(p.prompt);
    EXPECT_EQ(asked, (std::vector<std::string>{"Enter unbraced length of upper right brace",
                                               "Enter unbraced length of lower right brace",
                                               "Enter unbraced length of upper right brace",
                                               "Enter unbraced length of lower left brace"}));
    EXPECT_EQ(prompts_.Unanswered(), 0);
    ASSERT_EQ(Listed(0), (std::vector<std::string>{"ASKED", "CANCELLED"}));
    EXPECT_EQ(Listed(1)[1], "NG");
    ::CurrentFilePath = (out / "ASKED.kbr").string();
    ASSERT_TRUE(ReadConnectionFile());
    EXPECT_EQ(MemberForces[3].UnbracedLength, 15.0f);
    EXPECT_EQ(MemberForces[4].UnbracedLength, 14.5f);
    EXPECT_FALSE(fs::exists(out / "CANCELLED.kbr"));
}

/// The numbers of a DXF file's LINE entities (10, 20, 11, 21 groups) and
/// its header extents.
struct DxfLines {
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    std::vector<std::vector<float>> lines;
};

DxfLines ReadDxfLines(const std::string& text) {
    std::vector<std::string> items;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        items.push_back(TrimText(line));
    }
    DxfLines d;
    for (std::size_t i = 0; i + 1 < items.size(); i += 2) {
        if (items[i] == "9" && i + 5 < items.size() &&
            (items[i + 1] == "$EXTMIN" || items[i + 1] == "$EXTMAX")) {
            const bool min = items[i + 1] == "$EXTMIN";
            (min ? d.minX : d.maxX) = std::stof(items[i + 3]);
            (min ? d.minY : d.maxY) = std::stof(items[i + 5]);
        }
        if (items[i] != "0" || items[i + 1] != "LINE") continue;
        std::vector<float> xy(4, 0);
        for (std::size_t j = i + 2; j + 1 < items.size() && items[j] != "0"; j += 2) {
            const char* codes[] = {"10", "20", "11", "21"};
            for (int c = 0; c < 4; ++c)
                if (items[j] == codes[c]) xy[c] = std::stof(items[j + 1]);
        }
        d.lines.push_back(xy);
    }
    return d;
}

TEST_F(BatchBlocks, AJointWhoseSupportBoltsRanAwayIsDrawnInItsViewNotInDashesFarOut) {
    // Support bolts of no tabulated grade have no strength: the gusset's
    // clip angles take the most rows a count can have and run tens of
    // thousands of inches up the column, its centre line and hidden faces
    // with them. Both braces are 12 ft.
    prompts_.AnswerInput("12");
    prompts_.AnswerInput("12");
    CurrentBolt.Grade = std::string(BoltRecord::GradeWidth, ' ');
    // The view of the clean state, which the new joint each block starts
    // from takes, as the program's start-up writes it.
    ViewLeft = ViewBottom = -50;
    ViewRight = ViewTop = 50;
    for (auto* side : {&SavedViewLeft, &SavedViewBottom})
        side->value = -50.0f;
    for (auto* side : {&SavedViewRight, &SavedViewTop})
        side->value = 50.0f;
    ::CurrentFilePath = BraceSnapshotPath(kInitSnapshotName);
    WriteConnectionFile();
    const fs::path out = folder_ / "out";
    WriteText((folder_ / "jobs.txt").string(),
              "WORKING_DIRECTORY " + out.string() +
                  "\nCONNECTION_ID RUNAWAY\nJOINT_CONFIGURATION COLUMN\n"
                  "COLUMN_SECTION W14X90\nR_BEAM_SECTION W18X50\nR_BEAM_SHEAR_FORCE 40\n"
                  "UPPER_RIGHT_BRACE_SECTION W8X31\nUPPER_RIGHT_BRACE_AXIAL_FORCE 120\n"
                  "LOWER_RIGHT_BRACE_SECTION 2L4X4X1/2\nLOWER_RIGHT_BRACE_AXIAL_FORCE -60\n"
                  "END\nEND\n");
    ModalWindows windows;
    platform::FormHost* const previous = platform::InstallFormHost(&windows);
    InterfaceRun = -1;
    InterfaceInputPath = (folder_ / "jobs.txt").string();
    KesBrace_BatchRun_Click(0);
    platform::InstallFormHost(previous);

    ASSERT_EQ(Listed(0), std::vector<std::string>{"RUNAWAY"});
    EXPECT_EQ(Listed(1), std::vector<std::string>{"NG"});
    const std::string report = ReadAll(out / "RUNAWAY.rpt");
    ASSERT_NE(report.find("Use 32767. Bolts"), std::string::npos) << "the runaway design";

    const DxfLines dxf = ReadDxfLines(ReadAll(out / "RUNAWAY.dxf"));
    ASSERT_GT(dxf.maxX - dxf.minX, 50.0f);
    ASSERT_GT(dxf.maxY - dxf.minY, 50.0f);
    // The solid outlines of the runaway connectors, a few hundred lines,
    // reach far out; no dash pattern does (each dash is at most 1 in.).
    int farOut = 0, farOutDashes = 0;
    for (const std::vector<float>& l : dxf.lines) {
        const float slack = 3;
        const bool far =
            std::max(l[0], l[2]) < dxf.minX - slack || std::min(l[0], l[2]) > dxf.maxX + slack ||
            std::max(l[1], l[3]) < dxf.minY - slack || std::min(l[1], l[3]) > dxf.maxY + slack;
        farOut += far ? 1 : 0;
        farOutDashes += far && std::hypot(l[2] - l[0], l[3] - l[1]) <= 1.01f ? 1 : 0;
    }
    EXPECT_LT(farOut, 500) << dxf.lines.size() << " lines";
    EXPECT_LT(farOutDashes, 20);
    EXPECT_LT(dxf.lines.size(), 5000u);
    EXPECT_LT(fs::file_size(out / "RUNAWAY.dxf"), 500u * 1024);
    EXPECT_LT(fs::file_size(out / "RUNAWAY.grp"), 300u * 1024);
}

} // namespace batch_blocks_test
