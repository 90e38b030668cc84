// The edition, method, DXF and help commands, and the configuration switch.
#include "tests/brace/ui/main/main_window_fixture.h"

#include "brace/kernel/globals.h"
#include "brace/records/batch_state.h"
#include "brace/records/bolt_record.h"
#include "brace/records/connectors.h"
#include "brace/records/gusset_state.h"
#include "brace/records/members.h"
#include "brace/records/output_device.h"
#include "brace/ui/main/change_test.h"
#include "brace/ui/main/commands.h"
#include "brace/ui/main/file_commands.h"
#include "brace/ui/main/main_window_state.h"
#include "brace/ui/main/sketch.h"
#include "brace/windows/angles_and_plates.h"
#include "platform/surface/surface.h"
#include "records/main_selections.h"
#include "windows/report.h"

#include <vector>

namespace {

using namespace brace;
using brace_ui_test::BraceWindowTest;

class CommandsTest : public BraceWindowTest {};

// Every bolt of the joint takes the edition's strength, the braces' own
// and the connectors' as well: 7/8 in. A325-N, 0.75 x Fnv x 0.6013 in^2,
// Fnv = 54 ksi (AISC14) or 48 ksi (AISC13).
TEST_F(CommandsTest, EditionChangesTheCaptionAndTheStrengthOfEveryBolt) {
    BoltRecord bolt = CurrentBolt;
    bolt.Diameter = 0.875f;
    bolt.Grade = "A325";
    bolt.ConnectionType = "N ";
    bolt.HoleType = "STD ";
    bolt.ShearStrength = -1;
    std::vector<BoltRecord*> bolts;
    for (int k = 1; k <= ConnectionBoltsLast; ++k)
        bolts.push_back(&ConnectionBolts[k]);
    for (int m = 3; m <= 6; ++m)
        bolts.push_back(&BraceBolts[m]);
    for (int m = 1; m <= 6; ++m)
        bolts.insert(bolts.end(), {&SinglePlateBolts[m], &TeeBolts[m], &EndPlateBolts[m]});
    bolts.insert(bolts.end(), {&ClipBoltDefault, &ClawBoltDefault, &BraceBoltDefault});
    for (BoltRecord* b : bolts)
        *b = bolt;
    struct Edition {
        void (*click)();
        const char* edition;
        const char* caption;
        float strength;
    };
    for (const auto& [click, edition, caption, strength] :
         {Edition{KesBrace_AISC14_Click, "AISC14", "KESTRUMBRACE-LRFD-AISC14", 24.353f},
          Edition{KesBrace_AISC13_Click, "AISC13", "KESTRUMBRACE-LRFD-AISC13", 21.647f}}) {
        click();
        EXPECT_EQ(::AiscEdition, edition);
        EXPECT_EQ(KesBrace().Caption(), caption);
        for (std::size_t i = 0; i < bolts.size(); ++i)
            EXPECT_NEAR(bolts[i]->ShearStrength, strength, 0.001f) << edition << " bolt " << i;
    }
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
    KesBrace_DemoSlides_Click();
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
        // Only configuration 0 forgets that the Bolt Selection dialog closed.
        BoltSelectionClosed = -1;
        KesBrace_ConfigType_Click(c.k);
        EXPECT_EQ(BoltSelectionClosed, c.k == 0 ? 0 : -1) << c.k;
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

TEST_F(CommandsTest, AboutBoxGivesTheVersionThenTheDisclaimer) {
    StartupText = StartupTextFor(7, 1);
    ::VersionText = "7.1.05 ";
    KesBrace_about_Click();
    ASSERT_FALSE(prompts_.Shown().empty());
    const platform::PromptRecord& box = prompts_.Shown().back();
    EXPECT_EQ(box.title, "Kestrum Brace");
    EXPECT_EQ(box.style & platform::kExclamation, platform::kExclamation);
    EXPECT_EQ(box.prompt,
              "KESTRUM BRACE\rDesign of Braced Frame Connections\rVersion 7.1.05 \r\n\n"
              "This computer program is to be used by competent and licensed engineers only. "
              "The user must verify the design and calculations produced by this program. "
              "The indications (OK) and NG shown in the calculation report are for information "
              "only and do not replace the need for user verification of the design.\n\n");
}

TEST_F(CommandsTest, PrintingLeavesTheScreenAsTheOutput) {
    FontDialogTarget = "Report";
    OutputDevice = "dxf";
    KesBrace_PrintDialog_Click();
    EXPECT_EQ(FontDialogTarget, "Resim");
    EXPECT_EQ(OutputDevice, "Ekran");
}

TEST_F(CommandsTest, WebPageThatCannotOpenIsReported) {
    // Headless runs have no browser to open the page with.
    for (auto command : {&KesBrace_kbrhlp_Click, &KesBrace_RefManual_Click})
        command();
    EXPECT_TRUE(Said(std::string("Error# 5 - The web page ") + BraceSupportAddress()));
    EXPECT_TRUE(Said(std::string("Error# 5 - The web page ") + BraceReferenceAddress()));
}

TEST_F(CommandsTest, FontsGoToTheReportPageOrTheDrawingByTheTarget) {
    platform::Font chosen;
    chosen.name = "Courier New";
    chosen.size = 11;
    chosen.bold = true;
    const int32_t blue = platform::RGB(0, 0, 128);
    // The report page takes the font and colour; the printer the font at 8
    // points in black; the drawing keeps its own.
    const platform::Font drawing = KesBrace().Resim.GetFont();
    FontDialogTarget = "Report";
    ReportStale = -1;
    prompts_.AnswerFont(chosen, blue);
    KesBrace_DefineFonts_Click();
    EXPECT_EQ(Report().CalcPage.GetFont(), chosen);
    EXPECT_EQ(Report().CalcPage.ForeColor(), blue);
    EXPECT_EQ(platform::Printer().GetFont().name, "Courier New");
    EXPECT_FLOAT_EQ(platform::Printer().GetFont().size, 8);
    EXPECT_EQ(platform::Printer().ForeColor(), platform::QBColor(0));
    EXPECT_EQ(ReportStale, 0);
    EXPECT_EQ(KesBrace().Resim.GetFont(), drawing);
    // Any other target is the drawing, which keeps its colour for the file.
    FontDialogTarget = "";
    prompts_.AnswerFont(chosen, blue);
    KesBrace_DefineFonts_Click();
    EXPECT_EQ(FontDialogTarget, "Resim");
    EXPECT_EQ(KesBrace().Resim.GetFont(), chosen);
    EXPECT_EQ(DrawingTextColor, blue);
}

TEST_F(CommandsTest, ConfigurationChangeKeepsAChangedJointWhenNewIsCancelled) {
    LoadTables();
    DefaultJoint();
    member[0].Section = "W14X90";
    bool ask = false;
    CheckIfSaved(1, ask);
    // A change since the snapshot.
    member[3].Section = "W12X53";
    prompts_.AnswerMessage(platform::kAnswerCancel);
    KesBrace_ConfigType_Click(1);
    EXPECT_TRUE(Said("Save Current File ?"));
    EXPECT_EQ(JointConfiguration, 0);
    EXPECT_EQ(member[3].Section, "W12X53");
    // A batch run does not stop at the question: the new configuration
    // starts from the clean state.
    prompts_.Clear();
    InterfaceRun = -1;
    KesBrace_ConfigType_Click(1);
    EXPECT_FALSE(Said("Save Current File ?"));
    EXPECT_EQ(JointConfiguration, 1);
    EXPECT_EQ(member[3].Section, "");
}

} // namespace
