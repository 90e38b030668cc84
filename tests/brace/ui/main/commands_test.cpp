// The edition, method, DXF and help commands, and the configuration switch.
#include "tests/brace/ui/main/main_window_fixture.h"

#include "brace/records/bolt_record.h"
#include "brace/records/members.h"
#include "brace/ui/main/commands.h"
#include "brace/ui/main/sketch.h"
#include "brace/windows/angles_and_plates.h"
#include "records/main_selections.h"

namespace {

using namespace brace;
using brace_ui_test::BraceWindowTest;

class CommandsTest : public BraceWindowTest {};

TEST_F(CommandsTest, EditionChangesTheCaptionAndTheStrengthsOfBolts1To30) {
    BoltRecord bolt = CurrentBolt;
    bolt.Diameter = 0.875f;
    bolt.Grade = "A325";
    bolt.ConnectionType = "N ";
    bolt.HoleType = "STD ";
    bolt.ShearStrength = -1;
    for (BoltRecord& b : ConnectionBolts)
        b = bolt;
    KesBrace_AISC14_Click();
    EXPECT_EQ(::AiscEdition, "AISC14");
    EXPECT_EQ(KesBrace().Caption(), "KESTRUMBRACE-LRFD-AISC14");
    for (int i = 1; i <= 36; ++i)
        EXPECT_EQ(ConnectionBolts[i].ShearStrength == -1, i > 30) << i;
    KesBrace_AISC13_Click();
    EXPECT_EQ(::ProgramTitle, "KESTRUMBRACE-LRFD-AISC13");
}

TEST_F(CommandsTest, MethodSwitchAnsweredNoChangesNothing) {
    member[3].Section = "W12X53";
    prompts_.AnswerMessage(platform::kAnswerNo);
    KesBrace_SwitchMethod_Click();
    EXPECT_EQ(member[3].Section, "W12X53");
    EXPECT_TRUE(Said("Switching Design Method (LRFD/ASD)! Do you want to continue?"));
}

TEST_F(CommandsTest, MethodSwitchAnsweredYesStartsANewJointBeforeAndAfterTheChoice) {
    member[3].Section = "W12X53";
    std::string sectionWhileChoosing = "unset";
    windows::AttachCodeBehind<SpecAndUSorMetricForm>([&](SpecAndUSorMetricForm& f) {
        f.onActivate = [&] {
            sectionWhileChoosing = member[3].Section;
            member[3].Section = "W14X90";
            ::Spec = "ASD";
        };
    });
    prompts_.AnswerMessage(platform::kAnswerYes);
    KesBrace_SwitchMethod_Click();
    EXPECT_EQ(sectionWhileChoosing, "");
    EXPECT_EQ(member[3].Section, "");
    EXPECT_EQ(KesBrace().Caption(), "KESTRUMBRACE-ASD-AISC13");
    for (int16_t i = 0; i < 4; ++i)
        EXPECT_FALSE(SpecAndUSorMetric().SelectModule(i).Value()) << i;
}

TEST_F(CommandsTest, WriteDxfKeepsTheConnectionsPath) {
    ::CurrentFilePath = "/w/job.kbr";
    prompts_.CancelFile();
    KesBrace_WriteDxf_Click();
    EXPECT_EQ(::CurrentFilePath, "/w/job.kbr");
    const std::string dxf = (folder_ / "job.dxf").string();
    prompts_.AnswerFile(dxf);
    prompts_.AnswerMessage(platform::kAnswerNo);
    KesBrace_WriteDxf_Click();
    EXPECT_EQ(::CurrentFilePath, "/w/job.kbr");
    EXPECT_TRUE(platform::FileExists(dxf));
    bool proposed = false;
    for (const auto& shown : prompts_.Shown())
        proposed = proposed || shown.defaultText == "/w/job.dxf" || shown.prompt == "/w/job.dxf";
    EXPECT_TRUE(proposed);
}

TEST_F(CommandsTest, HelpShowsTheWalkThroughAndClosingHidesIt) {
    KesBrace_Practice_Click();
    EXPECT_TRUE(KesBrace().Instructions.Visible());
    EXPECT_TRUE(KesBrace().Text1(0).Visible());
    EXPECT_FALSE(KesBrace().Text1(0).Text().empty());
    KesBrace_CloseInstructions_Click(0);
    EXPECT_FALSE(KesBrace().Instructions.Visible());
    KesBrace_NewTips_Click();
    EXPECT_TRUE(KesBrace().Text1(1).Visible());
    EXPECT_FALSE(KesBrace().Text1(0).Visible());
}

TEST_F(CommandsTest, ConfigurationsNameTheirComponentsAndShareBeamGussets) {
    LoadTables();
    DefaultJoint();
    struct Case {
        int16_t k;
        const char* first;
        const char* second;
        int16_t shared;
        const char* support;
    };
    for (const Case& c : {Case{1, "Beam", "----------", -1, "Beam"},
                          Case{2, "Base Plate", "----------", 0, "Base Plate"},
                          Case{0, "Right Side Beam", "Left Side Beam", 0, "Beam"}}) {
        KesBrace_ConfigType_Click(c.k);
        EXPECT_EQ(JointConfiguration, c.k);
        for (int16_t i = 0; i <= 2; ++i)
            EXPECT_EQ(KesBrace().geometry(i).Visible(), i == c.k) << c.k;
        const auto& list = AnglesAndPlates().ComponentList;
        ASSERT_EQ(list.ListCount(), 6);
        EXPECT_EQ(list.List(0), c.first);
        EXPECT_EQ(list.List(1), c.second);
        EXPECT_EQ(SharedBeamGusset[3], c.shared) << c.k;
        EXPECT_EQ(GussetSupportName, c.support);
    }
}

} // namespace
