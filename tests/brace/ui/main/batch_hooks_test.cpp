// The main window's batch hooks: the replayed commands of its command box,
// the Next and Batch menu items, the lists kept level, and the review of a
// designed connection.
#include "tests/brace/ui/main/main_window_fixture.h"

#include "brace/kernel/globals.h"
#include "brace/kernel/report.h"
#include "brace/model/connection_file.h"
#include "brace/model/drawing_hooks.h"
#include "brace/records/batch_state.h"
#include "brace/records/members.h"
#include "brace/records/output_device.h"
#include "brace/ui/main/batch_hooks.h"
#include "brace/ui/main/file_commands.h"
#include "brace/ui/main/sketch.h"
#include "kernel/xml_lines.h"
#include "platform/files/channels.h"
#include "platform/forms/host.h"
#include "records/main_selections.h"

#include <fstream>
#include <iterator>

namespace {

using namespace brace;
using brace_ui_test::BraceWindowTest;

class BatchHooksTest : public BraceWindowTest {
  protected:
    void SetUp() override {
        BraceWindowTest::SetUp();
        LoadTables();
        RedesignAndDrawHook = [this] { ++redraws_; };
        KesBrace().ConfigType(0).SetValue(true);

        // The window outlives a test: its lists start empty.
        KesBrace().DesignedConnections(0).Clear();
        KesBrace().DesignedConnections(1).Clear();
    }

    void Send(const std::string& text) {
        KesBrace().RunEventsInKesBrace.SetText("");
        KesBrace().RunEventsInKesBrace.SetText(text);
    }

    static std::string ReadAll(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    int redraws_ = 0;
};

TEST_F(BatchHooksTest, CommandBoxRunsOnlyExactNamesWithAnIndexOfTheirControls) {
    struct Case {
        std::string text;
        int16_t configuration; // JointConfiguration afterwards
    };
    const Case cases[] = {
        {"Configtype,2", 2},
        {"configtype,2", 0},          // case counts
        {"Configtype,1,0", 1},        // a decimal comma
        {"Configtype,1e9", 0},        // no 16-bit index
        {"Configtype,7", 0},          // no such button
        {"Configtype,-1", 0},         // nor this
        {"Configtype", 0},            // no comma: no command
        {std::string(10000, 'x'), 0}, // a long text is no name
        {"Configtype," + std::string(10000, '9'), 0},
    };
    for (const Case& c : cases) {
        KesBrace().ConfigType(0).SetValue(true);
        JointConfiguration = 0;
        Send(c.text);
        EXPECT_EQ(JointConfiguration, c.configuration) << c.text.substr(0, 40);
    }
}

TEST_F(BatchHooksTest, CommandBoxReachesTheRefreshAndTheDefaultsButtons) {
    Send("Refresh,0");
    EXPECT_EQ(redraws_, 1);
    KesBrace().OptionsFrame.SetVisible(true);
    Send("OptionsComm,0");
    EXPECT_FALSE(KesBrace().OptionsFrame.Visible());
    // The same command twice is two commands, since the sender clears the box.
    Send("Refresh,0");
    Send("Refresh,0");
    EXPECT_EQ(redraws_, 3);
    Send("");
    EXPECT_EQ(redraws_, 3);
}

TEST_F(BatchHooksTest, CommandBoxPicksTheCurrentMemberOnTheSketch) {
    DefaultJointPending = -1;
    KesBrace_File_Click();
    CurrentMember = 3;
    KesBrace().Element.SetCaption("");
    Send("Geometry,1,0");
    EXPECT_EQ(KesBrace().Element.Caption(), "Upper Right Brace");
    EXPECT_EQ(CurrentMember, 3);
}

TEST_F(BatchHooksTest, NextEndsThePauseAndTheListsStayLevel) {
    InterfacePause = -1;
    KesBrace().NextConnection.RaiseClick();
    EXPECT_EQ(InterfacePause, 0);
    // "Interactive" does nothing; "Batch" without a batch run only hides Next.
    KesBrace().NextConnection.SetVisible(true);
    KesBrace().BatchRun(1).RaiseClick();
    EXPECT_TRUE(KesBrace().NextConnection.Visible());
    KesBrace().BatchRun(0).RaiseClick();
    EXPECT_FALSE(KesBrace().NextConnection.Visible());
    platform::ListBox& ids = KesBrace().DesignedConnections(0);
    platform::ListBox& remarks = KesBrace().DesignedConnections(1);
    for (int i = 0; i < 30; ++i) {
        ids.AddItem("B" + std::to_string(i));
        remarks.AddItem("OK");
    }
    remarks.SetTopIndex(12);
    KesBrace_DesignedConnections_Scroll(1);
    EXPECT_EQ(ids.TopIndex(), 12);
}

/// The user at the review's wait: edits the joint, then chooses Next.
class ReviewUser : public platform::FormHost {
  public:
    explicit ReviewUser(std::function<void()> edit) : edit_(std::move(edit)) {}
    void DoEvents() override {
        if (InterfacePause != -1) return;
        edit_();
        KesBrace().NextConnection.RaiseClick();
    }

  private:
    std::function<void()> edit_;
};

TEST_F(BatchHooksTest, ReviewAnsweredNoKeepsTheFileWhileXmlAndRemarkShowTheEdit) {
    const std::string folder = folder_.string() + "/";
    InterfaceFolder = folder;
    JointConfiguration = 0;
    member[0].Section = "W14X90";
    member[0].Material = "A992";
    ::CurrentFilePath = folder + "B1.kbr";
    WriteConnectionFile();
    const std::string written = ReadAll(folder + "B1.kbr");
    // The design stand-in: one result line with the column's tension, and an
    // NG line once it is above 100.
    RedesignAndDrawHook = [] {
        WriteXMLLine("TENSION", std::to_string(static_cast<int>(MemberForces[0].Tension)));
        if (platform::IsOpen(kReportChannel))
            PrintReportLine(MemberForces[0].Tension > 100 ? "Ratio = 1.20 (NG)" : "Ratio (OK)");
    };
    KesBrace().DesignedConnections(0).AddItem("B1");
    KesBrace().DesignedConnections(1).AddItem("OK");
    KesBrace().DesignedConnections(0).SetListIndex(0);
    ReviewUser user([] { MemberForces[0].Tension = 150; });
    platform::FormHost* kept = platform::InstallFormHost(&user);
    prompts_.AnswerMessage(platform::kAnswerNo);
    KesBrace_DesignedConnections_DblClick(0);
    platform::InstallFormHost(kept);

    EXPECT_TRUE(Said("Save the changes you made?"));
    EXPECT_EQ(ReadAll(folder + "B1.kbr"), written);
    const std::string xml = ReadAll(folder + "B1.XML");
    EXPECT_EQ(xml.rfind("<KestrumBrace6_XML_OUTPUT version = \"2.0\">", 0), 0u) << xml;
    EXPECT_NE(xml.find("\"150\""), std::string::npos) << xml;
    EXPECT_NE(xml.find("</KestrumBrace6_XML_OUTPUT>"), std::string::npos);
    EXPECT_EQ(KesBrace().DesignedConnections(1).List(0), "NG");
    EXPECT_EQ(KesBrace().DesignedConnections(1).ListCount(), 1);
    EXPECT_TRUE(KesBrace().ListOfDesignedConnections.Visible());
    // The report of the review is the one report file, "scratch".
    EXPECT_NE(ReadAll(ReportFilePath()).find("(NG)"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(UserFile("Scratch")));
}

TEST_F(BatchHooksTest, ReviewOfAnIdOutsideTheFolderOrOfNoRowDoesNothing) {
    InterfaceFolder = folder_.string() + "/";
    KesBrace().DesignedConnections(0).AddItem("../B1");
    KesBrace().DesignedConnections(1).AddItem("OK");
    KesBrace_DesignedConnections_DblClick(0); // no row chosen
    KesBrace().DesignedConnections(0).SetListIndex(0);
    KesBrace_DesignedConnections_DblClick(0);
    EXPECT_EQ(InterfaceConnectionId, "");
    EXPECT_EQ(redraws_, 0);
    EXPECT_TRUE(prompts_.Shown().empty());
}

} // namespace
